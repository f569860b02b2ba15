// The chart gallery's second widgets page run as a user runs it, offscreen: the title tip
// shows its labels, a caption button reports its caption, heading clicks sort the result
// grid (the second click on a heading turns the order round), a row click highlights the
// row, and the grid exported as .xls reads back in xlrd while the page printed to PDF
// shows the grid on its page.
#include "BuildPaths.h"
#include "ExternalTool.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

namespace {

QString PythonWithXlrd()
{
    for (const QString& python : {QStringLiteral("python3"), QStringLiteral("/usr/bin/python3")}) {
        if (QProcess::execute(python, {QStringLiteral("-c"), QStringLiteral("import xlrd")}) == 0)
            return python;
    }
    return QString();
}

TEST(ChartGallery, ControlsPageSortsItsGridExportsItAndPrintsItself)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray oldConfig = qgetenv("KAVRA_CONFIG_DIR");
    qputenv("KAVRA_CONFIG_DIR", QFile::encodeName(dir.filePath(QStringLiteral("config"))));
    const QString xls = dir.filePath(QStringLiteral("results.xls"));
    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
    const QString png = dir.filePath(QStringLiteral("controls.png"));
    const ToolRun run = runExternalTool(
        ProgramFile(QStringLiteral("ChartGallery")),
        {QStringLiteral("--controls-page"), QStringLiteral("--show-tip"), QStringLiteral("--click-button"),
         QStringLiteral("시스템지표"), QStringLiteral("--sort-grid"), QStringLiteral("2"), QStringLiteral("--sort-grid"),
         QStringLiteral("1"), QStringLiteral("--sort-grid"), QStringLiteral("1"), QStringLiteral("--click-grid-row"),
         QStringLiteral("2"), QStringLiteral("--export-xls"), xls, QStringLiteral("--print-pdf"), pdf,
         QStringLiteral("--save-controls"), png},
        {}, 60000);
    qputenv("KAVRA_CONFIG_DIR", oldConfig);
    ASSERT_TRUE(run.ok()) << run.out.toStdString() << run.err.toStdString();
    const QStringList lines = QString::fromUtf8(run.out).split(u'\n', Qt::SkipEmptyParts);
    const QStringList expected{
        QStringLiteral("TIP 매수|일자|종가|거래량"),
        QStringLiteral("BUTTON 시스템지표"),
        QStringLiteral("SORT 2 ASC"),
        QStringLiteral("COLUMN 2 7|12|34|40|51|88"),
        QStringLiteral("SORT 1 ASC"),
        QStringLiteral("COLUMN 1 -1.3%|0.95%|3.4%|8.2%|12.5%|21%"),
        QStringLiteral("SORT 1 DESC"),
        QStringLiteral("COLUMN 1 21%|12.5%|8.2%|3.4%|0.95%|-1.3%"),
        QStringLiteral("ROW 2"),
        QStringLiteral("EXPORTED ") + xls + QStringLiteral(" 7"),
        QStringLiteral("PRINTED ") + pdf,
        QStringLiteral("SAVED ") + png,
    };
    EXPECT_EQ(lines, expected) << run.out.toStdString();

    const QString python = PythonWithXlrd();
    if (python.isEmpty())
        GTEST_SKIP() << "python3-xlrd is not installed (scripts/install-deps.sh)";
    const QString script = QStringLiteral(
        "import sys, xlrd\n"
        "sheet = xlrd.open_workbook(sys.argv[1], encoding_override='cp949').sheet_by_index(0)\n"
        "for r in range(sheet.nrows):\n"
        "    print('|'.join(str(sheet.cell_value(r, c)) for c in range(sheet.ncols)))\n");
    const ToolRun read = runExternalTool(python, {QStringLiteral("-c"), script, xls});
    ASSERT_TRUE(read.ok()) << read.err.toStdString();
    // The trades are numbers; the percentages stay texts.
    const QStringList rows = QString::fromUtf8(read.out).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), 7) << read.out.toStdString();
    EXPECT_EQ(rows[0], QStringLiteral("Strategy|Profit|Trades"));
    EXPECT_EQ(rows[1], QStringLiteral("Stochastic|21%|40.0"));
    EXPECT_EQ(rows[6], QStringLiteral("Bollinger|-1.3%|12.0"));

    if (QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-v")}) < 0)
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    const QString prefix = dir.filePath(QStringLiteral("printed"));
    ASSERT_EQ(QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("30"),
                                                             QStringLiteral("-png"), QStringLiteral("-singlefile"),
                                                             pdf, prefix}),
              0);
    const QImage page(prefix + QStringLiteral(".png"));
    ASSERT_FALSE(page.isNull());
    EXPECT_GT(page.width(), page.height()) << "landscape";
    // The highlighted row's light green is on the printed page.
    int green = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            green += c.green() > 200 && c.red() > 120 && c.red() < 170 && c.blue() > 120 && c.blue() < 170;
        }
    EXPECT_GT(green, 20);
}

} // namespace
