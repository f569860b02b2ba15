/*
 * Runs the simple-print control through its script members and through whole print jobs, then
 * checks the cells it stored, the errors it logged, the pixels of its window and the PDF it wrote.
 * Building a page depends on order: SetTab has to come before TabItem, because a cell's column is
 * an index into the tabs, and BeginPaint comes first when an older page has to go. Cells gather in
 * the header, body and tail lists until the window paints or a job prints them. The PDF checks
 * write to a temporary folder and read the file back with pdfinfo and pdftotext, so both tools
 * must be installed.
 */
#include "FormControls/StdSimplePrint.h"

#include "BindableTestControls.h"
#include "ExternalTool.h"
#include "LogCapture.h"
#include "RuntimeInterfaces/PrintInfo.h"
#include "StdControlFixture.h"
#include "platform/GdiColor.h"
#include "platform/GdiText.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>
#include <optional>

namespace {

constexpr COLORREF kPrintRed = RGB(255, 0, 0);
constexpr COLORREF kPrintBlue = RGB(0, 0, 255);

// A script engine that builds the page when the control asks for it.
class PageScript : public FakeScript {
public:
    // Empty unless a test sets it; the job then prints the cells that are already in the control.
    std::function<void()> onBeginPrint;

    int CallFunctionArgs(const QString& function, const QString& selfName, void* args, void** result) override
    {
        // The base runs first, so the event is already in its list of calls when the hook starts
        // calling back into the control.
        const int ran = FakeScript::CallFunctionArgs(function, selfName, args, result);
        if (function == u"OnBeginPrint" && onBeginPrint)
            onBeginPrint();
        // The base's answer goes back unchanged, so the hook affects the job only through the
        // script members it calls.
        return ran;
    }
};

// One word of a PDF page as pdftotext places it, in points from the sheet's top left.
struct PdfWord {
    QString text;
    double top = 0;
    double bottom = 0;
};

class StdSimplePrintTest : public StdControlFixture {
protected:
    StdSimplePrintTest()
    {
        // Field items such as "ds1.out.price" find their control by name through the form, so both
        // controls are registered there; "plain" exists to be found and then refused as no data
        // source.
        form.script = &pageScript;
        form.controls.insert(QStringLiteral("ds1"), &dataSource);
        form.controls.insert(QStringLiteral("plain"), &plain);
        ctrl.SetName(QStringLiteral("print1"));
        // 300 by 100 pixels; the tests that open the window set a size of their own before Create.
        ctrl.m_rcReal = CRealRect(10, 10, 310, 110);
        ctrl.SetFormCtrl(&form);
        ctrl.SetScript(&pageScript);
    }

    // Calls a script member of the control as the form's script would.
    int Call(const char* name, QVariantList args)
    {
        // The answer -1 means that the control has no member of that name, which keeps a misspelt
        // name apart from the member's own answers, 1 for done and 0 for refused.
        CTypeInfo* info = ctrl.GetTypeInfo(QString::fromLatin1(name));
        void* result = nullptr;
        return info ? info->doFunction(&ctrl, &args, info->GetFormat(), result) : -1;
    }

    // Prints the job as the form's printing does, through the control base's print steps,
    // to an A4 PDF at 600 dpi; answers the number of pages the control asked for.
    int PrintPdf(const QString& pdf)
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setResolution(600);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::A4));
        // Puts the painter's origin at the corner of the sheet, so the margins in the PDF are the
        // control's own and word positions can be compared with the sheet's height.
        printer.setFullPage(true);
        // Declared after the printer and so destroyed before it, which ends the painting; the PDF
        // is complete when the caller hands it to a tool.
        QPainter painter(&printer);
        CCtrlBase& base = ctrl;
        CPrintInfo info;
        // These two steps come before the page range is read, because the number of pages depends
        // on cells that the script may build only once the job has begun.
        base.PreparePrinting(&info);
        base.BeginPrinting(&painter, &info);
        // The limit of 50 stops the loop if the control asks for a runaway range. The function
        // still answers the control's own last page, so a wrong count shows up in the test.
        for (UINT page = info.GetMinPage(); page <= info.GetMaxPage() && page < 50; ++page) {
            // Beginning the painter opens the first sheet, so a break is needed only before later
            // pages; one before the first would put an empty sheet in front.
            if (page != info.GetMinPage())
                printer.newPage();
            info.m_nCurPage = page;
            base.Print(&painter, &info);
        }
        base.EndPrinting(&painter, &info);
        return int(info.GetMaxPage());
    }

    // The rows a page of the PDF printer holds for the current header.
    int RowsPerPage()
    {
        const QString pdf = folder.filePath(QStringLiteral("probe.pdf"));
        auto build = pageScript.onBeginPrint;
        // With the hook in place the job would rebuild the page with the test's body rows. Without
        // it the cells built beforehand are measured, so BuildPage(0) has to run before this
        // function. The hook is put back afterwards for the real jobs.
        pageScript.onBeginPrint = nullptr;
        PrintPdf(pdf);
        pageScript.onBeginPrint = build;
        return ctrl.m_nRowsPerPage;
    }

    // Answers -1 when the output holds no page count, as when the tool could not run, so a failure
    // can't pass for an expected number.
    static int PdfPages(const QString& pdf)
    {
        const ToolRun info = runExternalTool(QStringLiteral("pdfinfo"), {pdf});
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(QString::fromUtf8(info.out));
        return m.hasMatch() ? m.captured(1).toInt() : -1;
    }

    // The text of one page (from 1) with runs of white space made single spaces.
    static QString PdfText(const QString& pdf, int page)
    {
        const QString number = QString::number(page);
        // The same number as first and last page limits the output to that page, and the final "-"
        // sends it to standard output instead of a file.
        const ToolRun run = runExternalTool(
            QStringLiteral("pdftotext"), {QStringLiteral("-f"), number, QStringLiteral("-l"), number, pdf, QStringLiteral("-")});
        EXPECT_TRUE(run.ok()) << run.err.toStdString();
        return QString::fromUtf8(run.out).simplified();
    }

    // Answers the first word that equals the whole text, so "Row4" does not find "Row40". A word
    // that is not on the page gives nullopt, which the caller has to check before it uses the
    // position.
    static std::optional<PdfWord> FindPdfWord(const QString& pdf, int page, const QString& text)
    {
        const QString number = QString::number(page);
        const ToolRun run = runExternalTool(QStringLiteral("pdftotext"),
                                            {QStringLiteral("-bbox"), QStringLiteral("-f"), number,
                                             QStringLiteral("-l"), number, pdf, QStringLiteral("-")});
        // The groups capture the word's top, its bottom and its text, in that order; the
        // horizontal positions are matched but not kept.
        static const QRegularExpression word(QStringLiteral(
            "<word xMin=\"[-\\d.]+\" yMin=\"([-\\d.]+)\" xMax=\"[-\\d.]+\" yMax=\"([-\\d.]+)\">([^<]*)</word>"));
        for (const QRegularExpressionMatch& m : word.globalMatch(QString::fromUtf8(run.out))) {
            if (m.captured(3) == text)
                return PdfWord{text, m.captured(1).toDouble(), m.captured(2).toDouble()};
        }
        return std::nullopt;
    }

    // A header line, the body rows "RowN" and the page-number box.
    void BuildPage(int bodyRows)
    {
        // Drops the cells and tabs of the page before, so a build at every job replaces the page;
        // without it a second job would hold the header and rows twice.
        Call("BeginPaint", {});
        // Two columns of 200 from offset 0, which gives tabs at 0, 200 and 400.
        Call("SetTab", {0, 0, QStringLiteral("200,200")});
        Call("SetFont", {QStringLiteral("DejaVu Sans"), 9, 0});
        Call("TabItem", {QStringLiteral("HT"), 0, 0, QStringLiteral("QuoteList")});
        for (int row = 0; row < bodyRows; ++row)
            Call("TabItem", {QStringLiteral("BT"), 0, row, QStringLiteral("Row%1").arg(row)});
        // The last argument is a column span of 2, so the box covers both columns. The
        // placeholders are filled in for each page and the text comes out in lower case: on the
        // first of two pages it reads "page 1 of 2".
        Call("TabItem", {QStringLiteral("TTB"), 0, 0, QStringLiteral("Page #PAGE of #Total"), 0, 0, 2});
    }

    // Members are destroyed in reverse order, so the control goes before the script and the two
    // controls that it reaches through the form.
    PageScript pageScript;
    TestDataSourceCtrl dataSource{QStringLiteral("ds1")};
    TestWindowlessCtrl plain;
    CStdSimplePrint ctrl;
    QTemporaryDir folder;
};

} // namespace

TEST_F(StdSimplePrintTest, TabItemPlacesCellsOnTheTabsOfItsSection)
{
    EXPECT_EQ(Call("SetTab", {10, 0, QStringLiteral("100,50,80")}), 1);
    // Running sums of the widths, from 0: 100, then 100 + 50 = 150, then 150 + 80 = 230. The
    // offset of 10 is not part of them; it is added when a cell is placed.
    EXPECT_EQ(ctrl.m_arrColPos, (QList<int>{0, 100, 150, 230}));
    EXPECT_EQ(Call("SetFont", {QStringLiteral("DejaVu Sans"), 12, 1, 1}), 1);

    struct Case {
        const char* type;
        int column;
        int columnSpan;
        // The list that has to grow by exactly one cell when the item is added.
        QList<CPrintObj>* section;
        int kind;
        int row;
        int left;
        int right;
    };
    // Left is the offset plus the column's tab; right is the offset plus the tab after the span,
    // plus 1. HT in column 1 gives 10 + 100 = 110 and 10 + 150 + 1 = 161, one pixel past the 160
    // where column 2 begins, so neighbours overlap by a pixel.
    const Case cases[] = {
        {"HT", 1, 1, &ctrl.m_arrHeader, 0, 3, 110, 161},
        {"HTB", 2, 5, &ctrl.m_arrHeader, 1, 3, 160, 241}, // the span ends at the last tab
        {"BT", 0, 0, &ctrl.m_arrBody, 0, 3, 10, 111},     // a span below 1 counts as 1
        {"BTB", 0, 3, &ctrl.m_arrBody, 1, 3, 10, 241},
        {"TT", 0, 1, &ctrl.m_arrTail, 0, 3, 10, 111},
        {"TTB", 0, 1, &ctrl.m_arrTail, 1, CStdSimplePrint::kPageNumberRow, 10, 111},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const qsizetype before = c.section->size();
        // The row argument is 3 in every case. The tail's box stores kPageNumberRow in its place,
        // while the tail's text keeps the 3.
        ASSERT_EQ(Call("TabItem", {QString::fromLatin1(c.type), c.column, 3, QStringLiteral("Text"), 1, -1,
                                   c.columnSpan, 2, QStringLiteral("#00FF00"), 0, QStringLiteral("#0000FF")}),
                  1);
        ASSERT_EQ(c.section->size(), before + 1);
        const CPrintObj& cell = c.section->last();
        EXPECT_EQ(cell.nType, c.kind);
        EXPECT_EQ(cell.nRow, c.row);
        EXPECT_EQ(cell.nLeft, c.left);
        EXPECT_EQ(cell.nRight, c.right);
        EXPECT_EQ(cell.nRowSpan, 2);
        EXPECT_EQ(cell.nColOrigin, 10);
        EXPECT_EQ(cell.nHAlign, int(DT_RIGHT));
        EXPECT_EQ(cell.nVAlign, 0) << "-1 is the top";
        EXPECT_EQ(cell.clrText, kPrintBlue);
        EXPECT_EQ(cell.clrBack, c.kind == 1 ? RGB(0, 255, 0) : RGB(255, 255, 255)) << "only boxes take a back colour";
    }

    // The font the cells were added with: 12 points, bold and underlined.
    CFontRes font;
    // A cell carries its font as a property string, so the string is parsed back before the parts
    // are compared.
    ASSERT_TRUE(font.FromPropertyString(ctrl.m_arrHeader.first().strFont));
    EXPECT_EQ(font.GetFont().pointSize(), 12);
    EXPECT_EQ(font.GetFont().weight(), QFont::Bold);
    EXPECT_TRUE(font.GetFont().underline());

    // The defaults: left, vertically centred, black text on white.
    ASSERT_EQ(Call("TabItem", {QStringLiteral("BTB"), 1, 0, QStringLiteral("Plain")}), 1);
    const CPrintObj& plainCell = ctrl.m_arrBody.last();
    EXPECT_EQ(plainCell.nHAlign, 0);
    EXPECT_EQ(plainCell.nVAlign, int(DT_VCENTER));
    EXPECT_EQ(plainCell.clrText, RGB(0, 0, 0));
    EXPECT_EQ(plainCell.clrBack, RGB(255, 255, 255));

    // A field gives one body cell per row, its formatted text in the field's row.
    dataSource.source.AddRecord(QStringLiteral("out"), {QStringLiteral("price")});
    // The values have to be in the source before TabItem runs, because the number of body cells
    // follows from them: three values, three cells.
    dataSource.source.Field(QStringLiteral("out"), QStringLiteral("price"))->values = {QStringLiteral("101"),
                                                                                     QStringLiteral("102"),
                                                                                     QStringLiteral("103")};
    const qsizetype before = ctrl.m_arrBody.size();
    ASSERT_EQ(Call("TabItem", {QStringLiteral("BFB"), 2, 7, QStringLiteral("ds1.out.price")}), 1);
    ASSERT_EQ(ctrl.m_arrBody.size(), before + 3);
    for (int i = 0; i < 3; ++i) {
        const CPrintObj& cell = ctrl.m_arrBody.at(before + i);
        EXPECT_EQ(cell.strText, QString::number(101 + i));
        EXPECT_EQ(cell.nRow, i) << "the row argument is not used";
        EXPECT_EQ(cell.nType, 1);
        EXPECT_EQ(cell.nLeft, 160);
    }

    // The tabs go together with the cells, so even column 0 is refused afterwards until SetTab is
    // called again.
    Call("BeginPaint", {});
    EXPECT_TRUE(ctrl.m_arrHeader.isEmpty() && ctrl.m_arrBody.isEmpty() && ctrl.m_arrTail.isEmpty());
    EXPECT_EQ(Call("TabItem", {QStringLiteral("BT"), 0, 0, QStringLiteral("No tabs")}), 0) << "no tabs after BeginPaint";
}

TEST_F(StdSimplePrintTest, TabItemErrorsLogTheirTextAndAddNothing)
{
    // The tabs come first so that each item below is refused for its own reason; without tabs even
    // a well-formed item answers 0.
    ASSERT_EQ(Call("SetTab", {10, 0, QStringLiteral("100,50,80")}), 1);
    dataSource.source.AddRecord(QStringLiteral("out"), {QStringLiteral("price")});
    struct Case {
        const char* name;
        QVariantList args;
        const char* log;
    };
    // The tabs hold positions at indexes 0 to 3, so 4 is the first index past them. Type names are
    // compared with their case, hence the refusal of "bt". The field cases each get one step
    // further: no control name, a name the form does not hold, a control that is no data source,
    // and a field the source lacks.
    const Case cases[] = {
        {"SetTab", {QStringLiteral("x"), 0, QStringLiteral("10")}, "Argument Parsing Error"},
        {"SetFont", {QStringLiteral("DejaVu Sans")}, "Argument Parsing Error"},
        {"TabItem", {QStringLiteral("BT"), 0}, "Argument Parsing Error"},
        {"TabItem", {QStringLiteral("BT"), 4, 0, QStringLiteral("x")}, "Invalid column index"},
        {"TabItem", {QStringLiteral("BT"), -1, 0, QStringLiteral("x")}, "Invalid column index"},
        {"TabItem", {QStringLiteral("XT"), 0, 0, QStringLiteral("x")},
         "invalid item type (use HT,BT,TT,HTB,BTB,TTB,BF,BFB)"},
        {"TabItem", {QStringLiteral("bt"), 0, 0, QStringLiteral("x")},
         "invalid item type (use HT,BT,TT,HTB,BTB,TTB,BF,BFB)"},
        {"TabItem", {QStringLiteral("BF"), 0, 0, QStringLiteral("price")}, "no control name"},
        {"TabItem", {QStringLiteral("BF"), 0, 0, QStringLiteral("missing.out.price")}, "Invalid control name"},
        {"TabItem", {QStringLiteral("BFB"), 0, 0, QStringLiteral("plain.out.price")}, "control is not datasource"},
        {"TabItem", {QStringLiteral("BF"), 0, 0, QStringLiteral("ds1.out.volume")}, "field not found"},
        {"TabItem", {QStringLiteral("BF"), 0, 0, QStringLiteral("ds1.price")}, "field not found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.log);
        // Made anew for each case, so the single record expected below comes from this call alone.
        LogCapture log;
        EXPECT_EQ(Call(c.name, c.args), 0);
        const auto records = log.Records();
        ASSERT_EQ(records.size(), 1);
        EXPECT_EQ(records[0].text, QString::fromLatin1(c.log));
        EXPECT_EQ(records[0].level, QStringLiteral("ERROR"));
        EXPECT_EQ(records[0].source, QStringLiteral("StdSimplePrint"));
    }
    EXPECT_TRUE(ctrl.m_arrHeader.isEmpty() && ctrl.m_arrBody.isEmpty() && ctrl.m_arrTail.isEmpty());
    EXPECT_EQ(ctrl.m_arrColPos, (QList<int>{0, 100, 150, 230})) << "a failed SetTab keeps the tabs";
}

TEST_F(StdSimplePrintTest, ABodyOfRowsPerPagePrintsOnTwoPagesTheSecondWithoutBody)
{
    int bodyRows = 0;
    // The row count is captured by reference, so each job builds its page with the value assigned
    // just before it.
    pageScript.onBeginPrint = [&] { BuildPage(bodyRows); };
    BuildPage(0);
    const int perPage = RowsPerPage();
    // A 9-point line of 18 pixels on an A4 sheet: some forty rows.
    ASSERT_GT(perPage, 30);
    // A row of 18 pixels at 96 to the inch is 13.5 points, so even the bare sheet of 841.89 points
    // holds only about 62 rows before margins, header and page number take their share.
    ASSERT_LT(perPage, 60);

    // The number of pages is the body rows divided by the rows per page, rounded down, plus 1. At
    // 40 a page, 39 rows give one page and 40 rows give two.
    bodyRows = perPage - 1;
    const QString onePage = folder.filePath(QStringLiteral("one.pdf"));
    EXPECT_EQ(PrintPdf(onePage), 1);
    EXPECT_EQ(PdfPages(onePage), 1);

    bodyRows = perPage;
    const QString pdf = folder.filePath(QStringLiteral("two.pdf"));
    EXPECT_EQ(PrintPdf(pdf), 2);
    ASSERT_EQ(PdfPages(pdf), 2);
    const QString first = PdfText(pdf, 1);
    EXPECT_TRUE(first.contains(QStringLiteral("Row0 ")));
    // The space after the number keeps "Row3 " from matching "Row39". It also follows the last
    // row, because the page number comes after it in the extracted text.
    EXPECT_TRUE(first.contains(QStringLiteral("Row%1 ").arg(perPage - 1)));
    EXPECT_TRUE(first.contains(QStringLiteral("page 1 of 2")));
    const QString second = PdfText(pdf, 2);
    EXPECT_FALSE(second.contains(QStringLiteral("Row"))) << second.toStdString();
    EXPECT_TRUE(second.contains(QStringLiteral("QuoteList")));
    EXPECT_TRUE(second.contains(QStringLiteral("page 2 of 2")));

    // The rows stay above the page number and the page number on the sheet.
    const auto lastRow = FindPdfWord(pdf, 1, QStringLiteral("Row%1").arg(perPage - 1));
    const auto number = FindPdfWord(pdf, 1, QStringLiteral("page"));
    ASSERT_TRUE(lastRow && number);
    EXPECT_LT(lastRow->bottom, number->top);
    const double a4HeightPoints = 841.89;
    // 40 pixels are 30 points, so the page number has to end above 811.89 points from the top of
    // the sheet.
    EXPECT_LT(number->bottom, a4HeightPoints - 40 * 72.0 / 96.0);
}

TEST_F(StdSimplePrintTest, PageNumbersCountTheJobAndTheHeaderRepeatsWithHeaderIteration)
{
    int bodyRows = 0;
    pageScript.onBeginPrint = [&] { BuildPage(bodyRows); };
    BuildPage(0);
    const int perPage = RowsPerPage();
    // Two full pages and five rows on a third: at 40 a page, 85 / 40 is 2, plus 1 is 3.
    bodyRows = 2 * perPage + 5;

    const QString pdf = folder.filePath(QStringLiteral("three.pdf"));
    EXPECT_EQ(PrintPdf(pdf), 3);
    ASSERT_EQ(PdfPages(pdf), 3);
    QStringList events;
    for (const auto& call : pageScript.calls)
        events << call.function;
    EXPECT_TRUE(events.contains(QStringLiteral("OnBeginPrint"))) << "the script builds the page for the job";
    for (int page = 1; page <= 3; ++page) {
        const QString text = PdfText(pdf, page);
        EXPECT_TRUE(text.contains(QStringLiteral("page %1 of 3").arg(page))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("QuoteList"))) << "the header on page " << page;
    }
    // Rows count from 0, so the first page ends with the row before this one and this row opens
    // the second page.
    EXPECT_TRUE(PdfText(pdf, 2).contains(QStringLiteral("Row%1 ").arg(perPage)));
    const auto withHeader = FindPdfWord(pdf, 2, QStringLiteral("Row%1").arg(perPage));
    ASSERT_TRUE(withHeader);

    // Without iteration the header is on the first page only, and the body of the later
    // pages starts at the top margin, two rows (the header's and the gap) higher.
    ASSERT_EQ(ctrl.GetTypeInfo(QStringLiteral("HeaderIteration"))->setPropAsString(&ctrl, QStringLiteral("0")), 1);
    const QString once = folder.filePath(QStringLiteral("once.pdf"));
    EXPECT_EQ(PrintPdf(once), 3);
    EXPECT_TRUE(PdfText(once, 1).contains(QStringLiteral("QuoteList")));
    EXPECT_FALSE(PdfText(once, 2).contains(QStringLiteral("QuoteList")));
    EXPECT_TRUE(PdfText(once, 3).contains(QStringLiteral("page 3 of 3")));
    const auto withoutHeader = FindPdfWord(once, 2, QStringLiteral("Row%1").arg(perPage));
    ASSERT_TRUE(withoutHeader);
    const double rowPoints = 18 * 72.0 / 96.0;
    // Two rows of 13.5 points make 27; half a point is left for rounding.
    EXPECT_NEAR(withHeader->top - withoutHeader->top, 2 * rowPoints, 0.5);
}

TEST_F(StdSimplePrintTest, TheWindowShowsTheRowsOfTheFirstPageItsHeightHolds)
{
    ctrl.m_rcReal = CRealRect(10, 10, 210, 110);
    ASSERT_EQ(ctrl.Create(parent.hwnd(), &form, 7), 1);
    QWidget* window = ctrl.GetPrintWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("SimplePrint"));
    EXPECT_EQ(window->geometry(), QRect(10, 10, 200, 100));
    ShowActive();

    // 100 pixels hold five rows of 18: the sixth row is on the second page.
    Call("SetTab", {0, 0, QStringLiteral("40")});
    // The empty text keeps glyphs out of the sampled pixels, so the inside of the box shows its
    // back colour alone.
    Call("TabItem", {QStringLiteral("BTB"), 0, 0, QString(), 0, 0, 1, 1, QStringLiteral("#FF0000")});
    Call("TabItem", {QStringLiteral("BTB"), 0, 5, QString(), 0, 0, 1, 1, QStringLiteral("#0000FF")});
    const QImage shown = window->grab().toImage();
    // Inside the red box: the page's margins put it at x 51..90 and y 71..88.
    EXPECT_EQ(RefFromColor(shown.pixelColor(70, 80)), kPrintRed);
    EXPECT_EQ(RefFromColor(shown.pixelColor(50, 80)), RGB(0, 0, 0)) << "the box's frame";
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            ASSERT_NE(RefFromColor(shown.pixelColor(x, y)), kPrintBlue) << x << "," << y;

    // A button press gives the control the focus.
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(window->hasFocus());
}

TEST_F(StdSimplePrintTest, ARowHeightOfZeroAndAWindowBelowOneRowCountAsOneRow)
{
    Call("SetTab", {0, 0, QStringLiteral("40")});
    // With a row span of 2, a box is only two pixels high once a row counts as one pixel. Its
    // frame takes up all of that, which is why the last checks look for black and not for red.
    for (int row = 0; row < 3; ++row)
        Call("TabItem", {QStringLiteral("BTB"), 0, row, QStringLiteral("x"), 0, 0, 1, 2, QStringLiteral("#FF0000")});

    // A window lower than a row paints as one row a page.
    ctrl.m_rcReal = CRealRect(10, 10, 210, 20);
    ASSERT_EQ(ctrl.Create(parent.hwnd(), &form, 7), 1);
    ShowActive();
    // Grabbing the window runs its paint code at once; the check is that painting gets through,
    // not what it draws.
    EXPECT_FALSE(ctrl.GetPrintWindow()->grab().isNull());

    // A row height of 0 lays out as 1: a finite number of rows a page, every page prints,
    // and the window shows the boxes one pixel a row.
    ASSERT_EQ(ctrl.GetTypeInfo(QStringLiteral("RowHeight"))->setPropAsString(&ctrl, QStringLiteral("0")), 1);
    // The property keeps the 0 it was given; only the layout takes it as 1.
    EXPECT_EQ(ctrl.GetTypeInfo(QStringLiteral("RowHeight"))->getPropAsString(&ctrl), QStringLiteral("0"));
    EXPECT_FALSE(ctrl.GetPrintWindow()->grab().isNull());
    // This test sets no hook, so the job prints the three boxes added above.
    const int pages = PrintPdf(folder.filePath(QStringLiteral("zero.pdf")));
    EXPECT_GT(ctrl.m_nRowsPerPage, 1000) << "a sheet holds thousands of one-pixel rows";
    EXPECT_EQ(pages, 1);
    EXPECT_EQ(PdfPages(folder.filePath(QStringLiteral("zero.pdf"))), 1);
    EXPECT_EQ(ctrl.m_dScale, 1.0) << "the scale is back after the page";

    // Back to 100 pixels high, since the boxes begin at y 71 and would lie outside a window of 10.
    ctrl.ReposWindow(CRealRect(10, 10, 210, 110));
    const QImage shown = ctrl.GetPrintWindow()->grab().toImage();
    EXPECT_EQ(RefFromColor(shown.pixelColor(51, 71)), RGB(0, 0, 0)) << "the first box's frame at the margins";
    EXPECT_EQ(RefFromColor(shown.pixelColor(70, 74)), RGB(0, 0, 0)) << "the third box's frame, two rows lower";
}
