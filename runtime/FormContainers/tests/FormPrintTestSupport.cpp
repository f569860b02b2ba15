/*
 * Takes a print test from a form to measurable output: PrintThroughForm drives the form's print
 * steps on a QPrinter, the probe control notes what reaches it and draws one word, and the
 * resulting PDF is read back through external tools as word boxes or pixels. Script events raised
 * on the way are answered from tables that a test fills beforehand, and they are noted in the
 * engine's call list whether or not an answer exists. Word boxes and rendered parts use 600-dpi
 * pixels, the printer's own unit, so they can be compared with the rectangles the form handed out.
 */
#include "FormPrintTestSupport.h"

#include "ExternalTool.h"

#include "platform/GdiText.h"

#include <QPainter>
#include <QRegularExpression>

#include <algorithm>
#include <cstdarg>
#include <string_view>

namespace {

// PDF points per inch, and the printer's pixels per inch.
constexpr double kPointsPerInch = 72.0;
constexpr int kPrinterDpi = 600;

// A text without the marker comes back unchanged, and one with several markers gets the page
// number in each place.
QString WithPage(QString text, int page)
{
    return text.replace(QLatin1String("%1"), QString::number(page));
}

} // namespace

// ---- the print control

PrintProbe::PrintProbe()
{
    SetName(QStringLiteral("body1"));
    // No control library knows the tag, so the form leaves the probe to the test.
    SetTag(QStringLiteral("PrintProbe"));
}

void PrintProbe::PreparePrinting(CPrintInfo*)
{
    calls.append(QStringLiteral("PreparePrinting"));
}

void PrintProbe::BeginPrinting(QPainter*, CPrintInfo* info)
{
    calls.append(QStringLiteral("BeginPrinting"));
    beginRects.append(info->m_rectDraw);
    // PrintThroughForm reads the maximum only after OnBeginPrinting, so the value set here decides
    // how many pages its loop prints.
    info->SetMaxPage(pages);
    // This call is already in the list, so a count of 1 means the first job. The record is copied
    // by value, and later jobs leave it alone.
    if (info->m_lpUserData && calls.count(QStringLiteral("BeginPrinting")) == 1)
        extents = *static_cast<const CPrintExtents*>(info->m_lpUserData);
}

void PrintProbe::Print(QPainter* dc, CPrintInfo* info)
{
    calls.append(QStringLiteral("Print %1").arg(info->m_nCurPage));
    printRects.append(info->m_rectDraw);
    // DrawText takes its rectangle by pointer, so it gets a copy and the job's rectangle stays as
    // it was.
    CRect rect = info->m_rectDraw;
    DrawText(dc, QStringLiteral("content"), &rect, DT_LEFT | DT_NOPREFIX);
}

void PrintProbe::EndPrinting(QPainter*, CPrintInfo*)
{
    calls.append(QStringLiteral("EndPrinting"));
}

// ---- the script engine and the application

int PrintScript::CallFunctionArgs(const QString& function, const QString& selfName, void* args, void** result)
{
    if (function != QLatin1String("OnGetPrtInfo"))
        return FakeScript::CallFunctionArgs(function, selfName, args, result);
    const QVariantList* pack = static_cast<const QVariantList*>(args);
    // The key is the last argument of the pack; a null or empty pack gives an empty key.
    const QString key = pack && !pack->isEmpty() ? pack->constLast().toString() : QString();
    // Noted before the lookup, so a test also sees the requests that find no handler.
    calls.append({function, selfName, QString(), pack ? *pack : QVariantList()});
    if (!sections.contains(key))
        return 0;
    // The text is handed out as stored, without the page substitution that CallFunction makes. An
    // empty text still counts as an answer, unlike an absent key.
    if (result)
        *result = NewOwnedValue(sections.value(key));
    return 1;
}

int PrintScript::CallFunction(const QString& function, const QString& selfName, void*& result, LPCWSTR format, ...)
{
    va_list values;
    va_start(values, format);
    int answer = 0;
    // The variable arguments may be read here only when the format is exactly "si": a pointer to a
    // string, then an int. A null format counts as empty.
    if (function == QLatin1String("Application_OnGetPrtInfo") && std::u16string_view(format ? format : u"") == u"si") {
        const QString key = *va_arg(values, const QString*);
        const int page = va_arg(values, int);
        calls.append({function, selfName, QStringLiteral("si"), {key, page}});
        if (applicationTexts.contains(key)) {
            result = NewOwnedValue(WithPage(applicationTexts.value(key), page));
            answer = 1;
        }
    } else {
        // Nothing has been taken from the list on this path, so the base engine reads it from the
        // first argument.
        answer = CallFunctionV(function, selfName, result, format, values);
    }
    va_end(values);
    return answer;
}

PrintApplication::PrintApplication(IScript* engine)
{
    application.SetName(QStringLiteral("Application"));
    application.SetScript(engine);
}

ITypeImpl* PrintApplication::GetGlobalObject(const QString& name, const QString&)
{
    return name == QLatin1String("Application") ? &application : nullptr;
}

// The arguments come by value, so the method gets a pack of its own to work on. An unknown method
// name gives answer 0 and an invalid value.
MethodAnswer CallFormMethod(CCtrlBase* form, const char* name, QVariantList args)
{
    CTypeInfo* method = form->GetTypeInfo(QString::fromLatin1(name));
    if (!method)
        return {};
    void* result = nullptr;
    const int answer = method->doFunction(form, &args, method->GetFormat(), result);
    return {answer, FakeScript::ValueOf(result)};
}

// ---- print jobs

void SetUpPdfPrinter(QPrinter& printer, const QString& file, const QMarginsF& marginsPoints)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setResolution(kPrinterDpi);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    // The margins come last, because Qt checks them against the size and orientation of the page.
    printer.setPageMargins(marginsPoints, QPageLayout::Point);
}

void PrintThroughForm(IFormCtrl* form, QPrinter& printer)
{
    CPrintInfo info;
    form->OnPreparePrinting(&info);
    // Starting the painter opens the PDF and its first page. It is destroyed on return, which
    // completes the file, so the caller can read it straight away.
    QPainter painter(&printer);
    form->OnBeginPrinting(&painter, &info);
    // A job whose length nobody told prints one page.
    const UINT last = info.GetMaxPage() == 0xFFFF ? info.GetMinPage() : info.GetMaxPage();
    // The last page is included, and a new page is started only between pages: a job of pages 1 to
    // 3 calls newPage twice.
    for (UINT page = info.GetMinPage(); page <= last; ++page) {
        if (page != info.GetMinPage())
            printer.newPage();
        info.m_nCurPage = page;
        // Set afresh for each page, so whatever a print step took off the rectangle on one page
        // does not carry over to the next.
        info.m_rectDraw = CRect(0, 0, printer.width(), printer.height());
        form->OnPrint(&painter, &info);
    }
    form->OnEndPrinting(&painter, &info);
}

// ---- reading PDF files

QList<PdfWord> PdfWords(const QString& pdf, int page)
{
    const QString number = QString::number(page);
    const ToolRun run = runExternalTool(QStringLiteral("pdftotext"),
                                        {QStringLiteral("-bbox"), QStringLiteral("-f"), number, QStringLiteral("-l"),
                                         number, pdf, QStringLiteral("-")});
    QList<PdfWord> words;
    if (!run.ok())
        return words;
    // A word at the top edge of the sheet may start a hair above it.
    static const QRegularExpression word(QStringLiteral("<word xMin=\"(-?[\\d.]+)\" yMin=\"(-?[\\d.]+)\" "
                                                        "xMax=\"(-?[\\d.]+)\" yMax=\"(-?[\\d.]+)\">([^<]*)</word>"));
    // 600 / 72 is about 8.33 pixels per point, so a word at 72 points lands at pixel 600.
    const double toPixels = kPrinterDpi / kPointsPerInch;
    for (const QRegularExpressionMatch& m : word.globalMatch(QString::fromUtf8(run.out))) {
        words.append({m.captured(5), m.captured(1).toDouble() * toPixels, m.captured(2).toDouble() * toPixels,
                      m.captured(3).toDouble() * toPixels, m.captured(4).toDouble() * toPixels});
    }
    return words;
}

std::optional<PdfWord> FindWord(const QList<PdfWord>& words, const QString& text, const QString& after)
{
    // The match is tested before `after` is, so the word `after` itself is never the result:
    // looking for "a" after "a" gives the second "a".
    bool searching = after.isEmpty();
    for (const PdfWord& word : words) {
        if (searching && word.text == text)
            return word;
        if (word.text == after)
            searching = true;
    }
    return std::nullopt;
}

QStringList WordTexts(const QList<PdfWord>& words)
{
    QStringList texts;
    for (const PdfWord& word : words)
        texts.append(word.text);
    return texts;
}

QImage RenderPdfPart(const QString& pdf, int page, const QRect& part)
{
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("part"));
    const QString number = QString::number(page);
    // With -singlefile the tool adds no page number to the name, so the picture is exactly
    // "part.png". It is loaded into memory before the temporary folder goes away on return.
    const ToolRun run = runExternalTool(
        QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QString::number(kPrinterDpi), QStringLiteral("-f"), number, QStringLiteral("-l"), number,
         QStringLiteral("-x"), QString::number(part.x()), QStringLiteral("-y"), QString::number(part.y()),
         QStringLiteral("-W"), QString::number(part.width()), QStringLiteral("-H"), QString::number(part.height()),
         QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, prefix});
    // BoundsOfColour reads the pixels as 32-bit values, which this conversion provides. A failed
    // run gives a null image.
    return run.ok() ? QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32) : QImage();
}

QRect BoundsOfColour(const QImage& image, QRgb colour)
{
    // Each channel may be off by up to 63, which lets in slightly blended pixels: 192 matches 255,
    // but 191 does not.
    const auto near = [](int a, int b) { return std::abs(a - b) < 64; };
    // Starts as a null rectangle, which adds nothing to a union; it is also the result when no
    // pixel matches.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (near(qRed(line[x]), qRed(colour)) && near(qGreen(line[x]), qGreen(colour)) &&
                near(qBlue(line[x]), qBlue(colour)))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

::testing::AssertionResult RectsNear(const QRect& actual, const QRect& expected)
{
    // The edges are compared one by one, so the width may differ by 2 when left and right each
    // move outwards by 1.
    const auto near = [](int a, int b) { return std::abs(a - b) <= 1; };
    if (near(actual.left(), expected.left()) && near(actual.top(), expected.top()) &&
        near(actual.right(), expected.right()) && near(actual.bottom(), expected.bottom()))
        return ::testing::AssertionSuccess();
    const auto text = [](const QRect& r) {
        return QStringLiteral("%1 x %2 at (%3, %4)").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y()).toStdString();
    };
    return ::testing::AssertionFailure() << text(actual) << ", expected " << text(expected);
}

// ---- the fixture

void FormPrintTest::SetUp()
{
    FormTest::SetUp();
    ASSERT_TRUE(folder.isValid());
    form->SetApplication(&application);
    // Run mode, as a screen prints.
    Form()->SetScript(&script);
}

void FormPrintTest::LoadPrintForm(const QString& attributes)
{
    // The attributes are put into the start tag as they stand, so they must be well-formed XML
    // attributes.
    const QString xml =
        QStringLiteral(R"(<form Name="main" Left="0" Top="0" Width="400" Height="300" Font="DejaVu Sans,9,400,0,0,0" %1>
  <controls><self/></controls>
</form>)")
            .arg(attributes);
    ASSERT_TRUE(Load(xml));
    ASSERT_TRUE(Form()->AddControl(QStringLiteral("self"), &probe));
}

QString FormPrintTest::WriteBitmap(const QString& name, const QSize& size, QRgb colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = folder.filePath(name);
    // A failed save marks the test as failed but still returns the path, since an ASSERT cannot be
    // used in a function that returns a value.
    EXPECT_TRUE(image.save(path, "BMP"));
    return path;
}
