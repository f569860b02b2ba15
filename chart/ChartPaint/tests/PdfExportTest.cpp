// The chart window's picture as a one-page PDF, read back with poppler's tools.
#include "SheetFixture.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QJsonArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>

namespace {

// A shown chart window of 1000 x 600 with bars drawn, whose save dialog answers `typed`.
struct PdfFixture : SheetFixture {
    PdfFixture()
    {
        host.Window().setFixedSize(1000, 600);
        host.show();
        QApplication::processEvents();
        QList<double> closes;
        for (int i = 0; i < 60; ++i)
            closes << 1000 + (i % 7) * 15 - i;
        Bars(closes);
        host.Chain().DrawBlockChain(ENDataParsingType(0));
        QApplication::processEvents();
        previousDialog = CBlockChain::SetExportSaveDialog([this](const QString& initial, const QString& filter, const QString& ext) {
            asked << initial << filter << ext;
            return typed;
        });
    }
    ~PdfFixture() { CBlockChain::SetExportSaveDialog(previousDialog); }
    QString Export() { return host.Chain().PrintAsPDF(host.Handle(), host.Chain().GetWindowSurface().Image()); }

    QString typed;
    QStringList asked;
    CBasicBlock::ImageSaveDialog previousDialog;
};

// The page as the reader script gives it: its box, its images (with a digest of their
// pixels) and whether it shows text.
QJsonObject PdfPage(const QString& file)
{
    const ToolRun run = runExternalTool(QStringLiteral("python3"), {SourceFile(QStringLiteral("pdf_page_image.py")), file});
    EXPECT_TRUE(run.ok()) << run.err.toStdString();
    return QJsonDocument::fromJson(run.out).object();
}

// The SHA-256 of the picture's pixels as 8-bit RGB rows.
QString RgbDigest(const QImage& picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (int y = 0; y < rgb.height(); ++y)
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(rgb.constScanLine(y)), qsizetype(rgb.width()) * 3));
    return QString::fromLatin1(hash.result().toHex());
}

QString PopplerOutput(const QString& program, const QStringList& args)
{
    const ToolRun run = runExternalTool(program, args);
    EXPECT_TRUE(run.ok()) << program.toStdString() << ": " << run.err.toStdString();
    return QString::fromUtf8(run.out);
}

TEST(PdfExport, OnePageOfTheWindowSizeHoldsThePicture)
{
    struct Row {
        const char* what;
        QString typed;
        QString saved;
    };
    const Row rows[] = {
        {"a name without extension", QStringLiteral("chart"), QStringLiteral("chart.pdf")},
        // ".pdf" always follows the typed name, as the files saved so far were named.
        {"a name ending in .pdf", QStringLiteral("chart.pdf"), QStringLiteral("chart.pdf.pdf")},
        {"a name of Korean letters and spaces", QStringLiteral("차트 그림"), QStringLiteral("차트 그림.pdf")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        PdfFixture f;
        ASSERT_EQ(f.host.Window().size(), QSize(1000, 600));
        const QImage picture = f.host.Chain().GetWindowSurface().Image().copy(0, 0, 1000, 600).convertToFormat(QImage::Format_RGB32);
        const QString folder = f.folder.path() + QStringLiteral("/out/");
        f.typed = folder + row.typed;
        const QString previous = QDir::currentPath();
        QDir::setCurrent(f.folder.path());
        const QString result = f.Export();
        QDir::setCurrent(previous);
        EXPECT_EQ(result, folder + row.saved);
        ASSERT_TRUE(QFile::exists(folder + row.saved));
        EXPECT_EQ(f.asked, (QStringList{f.folder.path() + QStringLiteral("\\Local0501\\Data\\삼성전자(1일)"),
                                         QStringLiteral("supported Formats (*.pdf)|*.pdf|"), QString()}));
        // Nothing is left in the current folder on the way.
        EXPECT_EQ(QDir(f.folder.path()).entryList(QDir::Files), QStringList());

        const QString info = PopplerOutput(QStringLiteral("pdfinfo"), {result});
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << info.toStdString();
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+1000 x 600 pts")))) << info.toStdString();
        EXPECT_EQ(PopplerOutput(QStringLiteral("pdffonts"), {result}).trimmed().split(u'\n').size(), 2) << "no font";

        // The page holds the picture whole, without loss, over the whole page, and no text.
        const QJsonObject pdf = PdfPage(result);
        EXPECT_EQ(pdf["mediabox"].toArray(), (QJsonArray{0, 0, 1000, 600}));
        EXPECT_FALSE(pdf["text"].toBool());
        ASSERT_EQ(pdf["images"].toArray().size(), 1);
        const QJsonObject image = pdf["images"].toArray()[0].toObject();
        EXPECT_EQ(image["width"].toInt(), 1000);
        EXPECT_EQ(image["height"].toInt(), 600);
        EXPECT_EQ(image["filter"].toString(), QStringLiteral("FlateDecode"));
        EXPECT_EQ(image["sha256"].toString(), RgbDigest(picture));

        // A viewer shows it at one point a pixel: the window's size, the chart's colours.
        const QString png = f.folder.path() + QStringLiteral("/page");
        PopplerOutput(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                                                   QStringLiteral("-singlefile"), result, png});
        const QImage page = QImage(png + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(page.size(), QSize(1000, 600));
        EXPECT_EQ(page.pixel(0, 0), picture.pixel(0, 0));
        EXPECT_EQ(page.pixel(999, 599), picture.pixel(999, 599));
        int drawn = 0;
        for (int y = 0; y < 600; y += 3)
            for (int x = 0; x < 1000; x += 3)
                drawn += picture.pixel(x, y) != picture.pixel(0, 0) && page.pixel(x, y) != page.pixel(0, 0);
        EXPECT_GT(drawn, 300) << "the chart drew something, and the page shows it";
    }
}

TEST(PdfExport, CancelledOrUnwritableGivesNoFile)
{
    PdfFixture f;
    // Cancelled: nothing written, nothing said.
    f.typed.clear();
    EXPECT_EQ(f.Export(), QString());
    EXPECT_TRUE(f.boxes.isEmpty());
    // A folder that is a file: an empty result, and the user is told why.
    const QString blocker = f.folder.path() + QStringLiteral("/blocker");
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    f.typed = blocker + QStringLiteral("/chart");
    EXPECT_EQ(f.Export(), QString());
    ASSERT_EQ(f.boxes.size(), 1);
    EXPECT_TRUE(f.boxes.at(0).contains(blocker + QStringLiteral("/chart.pdf")));
    EXPECT_FALSE(QFile::exists(blocker + QStringLiteral("/chart.pdf")));
    // A window without a picture.
    f.boxes.clear();
    f.typed = f.folder.path() + QStringLiteral("/empty");
    EXPECT_EQ(f.host.Chain().PrintAsPDF(0, QImage()), QString());
    EXPECT_EQ(f.boxes.size(), 1);
    EXPECT_FALSE(QFile::exists(f.typed + QStringLiteral(".pdf")));
}

} // namespace
