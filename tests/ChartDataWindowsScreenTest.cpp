// The sample chart screen (0501) and the chart window's data windows: the data grid shown
// by the chart window of the running screen and saved as a comma-separated file, and the
// screen opened for editing by the design host, whose chart shows the design sample file
// that the installation's user folder ships.
#include "BuildPaths.h"
#include "ChartScreenSupport.h"
#include "ExternalTool.h"
#include "SampleRunSupport.h"
#include "TestInstall.h"

#include "ChartDialogs/DataGridDlg.h"
#include "ChartKernel/ChartMessages.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(ChartData, DesignHostChartShowsTheDailySampleFile)
{
    TestInstall install;
    ASSERT_TRUE(install.isValid());
    ASSERT_TRUE(CopySample(install));
    // The chart control's log says what the design-time chart read.
    const QByteArray rules = qgetenv("QT_LOGGING_RULES");
    qputenv("QT_LOGGING_RULES", "kavra.chart.host.info=true");
    const ToolRun run = runExternalTool(ProgramFile(QStringLiteral("DesignHost")),
                                        {install.path(QStringLiteral("Form/Chart.xml")), QStringLiteral("--key"),
                                         QStringLiteral("Left")},
                                        {}, 60000);
    qputenv("QT_LOGGING_RULES", rules);
    ASSERT_TRUE(run.ok()) << run.out.toStdString() << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("design sample \"n05930day\" records 120")) << run.err.toStdString();
}

TEST(ChartData, GridShownByTheChartWindowSavesTheBarsNewestFirst)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    const std::optional<ChartLine> line = DoublesChartLine(terminal.sample);
    ASSERT_TRUE(line) << "the double answered no day bars";

    s.window->ChangeShowDataGridDlg(1);
    CDataGridDlg* grid = s.widget->findChild<CDataGridDlg*>();
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(grid->isVisible());
    QTemporaryDir dir;
    // The same bars as comma text and as the old spreadsheet's records, each read back by a
    // real reader (Python's csv, xlrd).
    struct Saved {
        const char* file;
        const char* rowsOfFile;
    };
    const Saved saves[] = {
        {"VIC.csv", "    with open(sys.argv[1], encoding='cp949', newline='') as f:\n"
                    "        rows = [r[0] if r else '' for r in csv.reader(f)]\n"},
        {"VIC.xls", "    import xlrd\n"
                    "    sheet = xlrd.open_workbook(sys.argv[1], encoding_override='cp949').sheet_by_index(0)\n"
                    "    rows = [str(sheet.cell_value(r, 0)) for r in range(sheet.nrows)]\n"},
    };
    for (const Saved& save : saves) {
        SCOPED_TRACE(save.file);
        const QString path = dir.filePath(QString::fromUtf8(save.file));
        grid->SaveDataToExcel(path, 0);
        const QString script = QStringLiteral("import csv, json, sys\nif True:\n") + QString::fromUtf8(save.rowsOfFile)
                               + QStringLiteral("print(json.dumps([r.replace('/', '') for r in rows[1:] if r not in ('', 'N/A')]))\n");
        const ToolRun run = runExternalTool(QStringLiteral(KAVRA_PYTHON3), {QStringLiteral("-c"), script, path});
        ASSERT_TRUE(run.ok()) << run.err.constData();
        const QJsonArray dates = QJsonDocument::fromJson(run.out).array();
        ASSERT_EQ(dates.size(), line->rows);
        EXPECT_EQ(dates.first().toString().toDouble(), line->newest);
        EXPECT_EQ(dates.last().toString().toDouble(), line->oldest);
    }

    // The chart area's hide and show, then the user's close, after which a show opens it
    // again.
    EXPECT_EQ(::SendMessage(s.chartWnd, WM_CHART_DATAGRID_UPDATE, 0, MAKELONG(0, 1)), 1);
    EXPECT_FALSE(grid->isVisible());
    // A refill while it is hidden is refused.
    EXPECT_EQ(::SendMessage(s.chartWnd, WM_CHART_DATAGRID_UPDATE, 1, MAKELONG(1, 0)), -1);
    EXPECT_EQ(::SendMessage(s.chartWnd, WM_CHART_DATAGRID_UPDATE, 1, MAKELONG(0, 1)), 1);
    EXPECT_TRUE(grid->isVisible());
    grid->hide();
    EXPECT_EQ(::SendMessage(s.chartWnd, WM_CHART_DATAGRID_UPDATE, WPARAM(-1), 0), 1);
    s.window->ChangeShowDataGridDlg(1);
    EXPECT_TRUE(grid->isVisible());
}

} // namespace
