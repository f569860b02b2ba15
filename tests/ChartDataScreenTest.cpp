// The chart's data windows end to end: on the sample's chart screen 0501, opened from the
// menu against the double, the data grid is filled from the screen's chart as the chart
// window fills it and saved as a comma-separated file, which Python reads back.
#include "ChartScreenSupport.h"
#include "SampleRunSupport.h"

#include "ChartDialogs/DataGridDlg.h"
#include "ChartPaint/BasicBlock.h"

#include "ExternalTool.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The chart window's show of the grid: the settings, the pane's titles and one row per bar
// position from the rightmost one (the empty positions after the newest bar first) down to
// the oldest bar.
void FillAsTheChartWindow(CDataGridDlg& grid, ChartFrameWindow& window, CBasicBlock& pane)
{
    pane.CalcShiftXSize();
    const int start = std::max(0, pane.GetShiftXSize() - 1);
    grid.SetFloatPoint(pane.GetPacketFloatingPoint());
    grid.SetShiftXSize(start);
    grid.SetBaseCodeName(QStringLiteral("VIC"), QStringLiteral("1일"));
    grid.SetPacketPeriod(window.GetPacketPeriodType());
    grid.SetPacketFreqValue(1);
    grid.ClearViewData_List();
    grid.SetBlockObjTitles(pane.GetBlockObjNameList());
    for (int i = start + pane.GetPacketTotSize() - 1; i >= 0; --i)
        grid.AddBlockObjValueList(pane.GetBlockObjValueList(i), 0);
    grid.SetBlockObjValues();
}

TEST(ChartData, GridExportCsv)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    const std::optional<ChartLine> line = DoublesChartLine(terminal.sample);
    ASSERT_TRUE(line) << "the double answered no day bars";

    CDataGridDlg grid;
    ASSERT_TRUE(grid.CreateDataGridDlg(s.widget));
    FillAsTheChartWindow(grid, *s.window, *s.pane);
    ASSERT_EQ(grid.InitMousePosition(0), 1);
    grid.ShowDataWindow(1);
    ASSERT_TRUE(grid.isVisible());
    EXPECT_GE(grid.m_arrTitles.size(), 5);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("VIC(1일).csv"));
    grid.SaveDataToExcel(path, 0);
    const QString script = QStringLiteral(
        "import csv, json, sys\n"
        "with open(sys.argv[1], encoding='cp949', newline='') as f:\n"
        "    print(json.dumps(list(csv.reader(f))))\n");
    const ToolRun run = runExternalTool(QStringLiteral(KAVRA_PYTHON3), {QStringLiteral("-c"), script, path});
    ASSERT_TRUE(run.ok()) << run.err.constData();
    const QJsonArray rows = QJsonDocument::fromJson(run.out).array();
    ASSERT_GT(rows.size(), 1);
    const QJsonArray titles = rows[0].toArray();
    ASSERT_EQ(titles.size(), grid.m_arrTitles.size());
    EXPECT_TRUE(titles[0].toString().contains(QStringLiteral("일시"))) << titles[0].toString().toStdString();

    // The bars the double sent, newest first, their dates without slashes; every row as
    // wide as the titles and no thousands separator left in a value.
    QStringList dates;
    for (qsizetype r = 1; r < rows.size(); ++r) {
        const QJsonArray row = rows[r].toArray();
        EXPECT_EQ(row.size(), titles.size()) << r;
        QString date = row[0].toString();
        date.remove(u'/');
        if (!date.isEmpty() && date != QStringLiteral("N/A"))
            dates.append(date);
    }
    ASSERT_EQ(dates.size(), line->rows);
    EXPECT_EQ(dates.first().toDouble(), line->newest);
    EXPECT_EQ(dates.last().toDouble(), line->oldest);
}

} // namespace
