// The chart window's picture as a one-page PDF, read back with poppler's tools.
#include "SheetFixture.h"

#include <QApplication>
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
        // No text on the page: no font at all.
        const QStringList fonts = PopplerOutput(QStringLiteral("pdffonts"), {result}).trimmed().split(u'\n');
        EXPECT_EQ(fonts.size(), 2) << fonts.join(u'\n').toStdString();

        // Drawn at one point a pixel, the page is the window's picture.
        const QString png = f.folder.path() + QStringLiteral("/page");
        PopplerOutput(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                                         QStringLiteral("-singlefile"), result, png});
        const QImage page = QImage(png + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(page.size(), QSize(1000, 600));
        long long difference = 0;
        int distinct = 0;
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 1000; ++x) {
                const QRgb a = page.pixel(x, y), b = picture.pixel(x, y);
                difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
                distinct += b != picture.pixel(0, 0);
            }
        EXPECT_GT(distinct, 1000) << "the chart drew something";
        EXPECT_LT(double(difference) / (1000 * 600 * 3), 2.0);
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
