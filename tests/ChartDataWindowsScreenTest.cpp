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
#include "ChartDialogs/DataWatchDlg.h"
#include "ChartDialogs/PropertyBASE.h"
#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartPaint/BasicBlock.h"
#include "platform/MessageBox.h"
#include "platform/WinStyles.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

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

// The trader opens the data grid from the chart's menu, turns on its edit mode with the
// strip's pencil, and adds a bar with the panel's "추가" (the warning answered OK) and
// "적용": the chart gets a bar after its newest and the grid a row on top. Closed with its
// strip's close button and opened again from the menu, the grid comes back in edit mode, and
// the chart's settings record holds the mode.
TEST(ChartData, TheGridsEditPanelAddsABarAndTheEditModeOutlivesAClose)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    const auto openFromMenu = [&] { ::SendMessage(s.chartWnd, WM_COMMAND, 32818, 0); }; // "데이터그리드"
    const auto clickStrip = [](CDataGridDlg* grid, int button) {
        QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier, grid->ButtonRect(button).center());
    };
    openFromMenu();
    CDataGridDlg* grid = s.widget->findChild<CDataGridDlg*>();
    ASSERT_TRUE(grid && grid->isVisible()) << "the menu showed no grid";
    ASSERT_EQ(grid->IsEditDataViewMode(), 0);
    clickStrip(grid, CDataGridDlg::BTN_EDIT);
    ASSERT_EQ(grid->IsEditDataViewMode(), 1);
    ASSERT_TRUE(grid->ApplyButton()->isVisible() && grid->AddButton()->isVisible()) << "no edit panel";

    const CPacketMemory* bars = s.pane->GetPacket(0);
    ASSERT_TRUE(bars);
    const int before = bars->GetPacketSize();
    const double newest = bars->GetValue(PDT_DATETIME, before - 1);
    QStringList asked;
    const MessageBoxHook previous = SetMessageBoxHook([&](QWidget*, const QString& text, const QString& caption, UINT) {
        asked << caption + QLatin1Char(':') + text;
        return IDOK;
    });
    QTest::mouseClick(grid->AddButton(), Qt::LeftButton);
    SetMessageBoxHook(previous);
    ASSERT_EQ(asked.size(), 1) << "추가 asked nothing";
    EXPECT_EQ(asked[0], QStringLiteral("경고:리얼 데이터 수신이 중지 됩니다 계속 진행하시겠습니까?"));
    QTest::mouseClick(grid->ApplyButton(), Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([&] { return s.pane->GetPacket(0) && s.pane->GetPacket(0)->GetPacketSize() == before + 1; }))
        << "적용 gave the chart no bar";
    bars = s.pane->GetPacket(0);
    EXPECT_GT(bars->GetValue(PDT_DATETIME, before), newest) << "the added bar follows the newest";

    clickStrip(grid, CDataGridDlg::BTN_CLOSE);
    ASSERT_TRUE(WaitUntil([&] { return !grid->isVisible(); })) << "the close button left the grid";
    openFromMenu();
    ASSERT_TRUE(grid->isVisible());
    EXPECT_EQ(grid->IsEditDataViewMode(), 1) << "the grid came back in view mode";
    EXPECT_TRUE(grid->ApplyButton()->isVisible());
    EXPECT_EQ(s.window->GetChartGlobalProperty(1, 0)->m_event.m_gridEditMode, 1);
}

// With the grid open its current row follows the bar under the mouse; after the strip's
// "데이터 고정" it stays where it is while the mouse moves and follows a click instead.
TEST(ChartData, TheGridsCurrentRowFollowsTheMouseOrWithTheFixedRowTheClicks)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    ::SendMessage(s.chartWnd, WM_COMMAND, 32818, 0); // "데이터그리드"
    CDataGridDlg* grid = s.widget->findChild<CDataGridDlg*>();
    ASSERT_TRUE(grid && grid->isVisible());
    const CRect region = s.pane->GetBasicBlockRegion();
    const QPoint left(region.left + region.Width() / 4, region.top + region.Height() / 2);
    const QPoint right(region.left + region.Width() * 3 / 4, region.top + region.Height() / 2);
    // The date of the current row and of the bar under a point, as digits.
    const auto rowDate = [&] {
        const int row = grid->m_nCurrentPosIndex;
        return row >= 0 && row < grid->m_arrRows.size() ? grid->m_arrRows.at(row).section(u'@', 0, 0).remove(u'/')
                                                        : QString();
    };
    const auto barDate = [&](QPoint at) {
        const int index = s.pane->GetCurrentPosIndex(CPoint(at.x(), at.y()), 0);
        const CPacketMemory* bars = s.pane->GetPacket(0);
        return bars && index >= 0 && index < bars->GetPacketSize()
                   ? QString::number(qint64(bars->GetValue(PDT_DATETIME, index)))
                   : QStringLiteral("(no bar)");
    };
    ASSERT_NE(barDate(left), barDate(right));

    QTest::mouseMove(s.widget, left);
    EXPECT_EQ(rowDate(), barDate(left)) << "the row does not follow the mouse";
    QTest::mouseMove(s.widget, right);
    EXPECT_EQ(rowDate(), barDate(right));

    QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier, grid->ButtonRect(CDataGridDlg::BTN_FIX).center());
    ASSERT_EQ(grid->IsFixDataViewPos(), 1);
    QTest::mouseMove(s.widget, left);
    EXPECT_EQ(rowDate(), barDate(right)) << "the fixed row followed the mouse";
    QTest::mouseClick(s.widget, Qt::LeftButton, Qt::NoModifier, left);
    EXPECT_EQ(rowDate(), barDate(left)) << "the fixed row did not follow the click";
}

// "기본수치조회창" from the chart's menu: the watch stands at the top-left corner of the chart
// area with the item and period in its caption; the trader makes it taller at its bottom
// edge and moves the mouse over the chart, where it stays; its close box hides it and turns
// the chart's watch off, and the menu shows it again.
TEST(ChartData, TheWatchOpensAtTheChartsCornerIsSizedAtItsEdgeAndClosesWithItsBox)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    ::SendMessage(s.chartWnd, WM_COMMAND, 32905, 0); // "기본수치조회창"
    // The watch among the chart's windows (its class has no meta-object of its own: a
    // lookup by class would take any of the chart's dialogs).
    CDataWatchDlg* watch = nullptr;
    for (QWidget* child : s.widget->findChildren<QWidget*>())
        if (auto* found = dynamic_cast<CDataWatchDlg*>(child))
            watch = found;
    ASSERT_TRUE(watch && watch->isVisible()) << "the menu showed no watch";
    const CRect region = s.pane->GetBasicBlockRegion();
    EXPECT_EQ(watch->pos(), s.widget->mapToGlobal(QPoint(0, region.top)) + QPoint(region.left, 0));
    EXPECT_TRUE(watch->Caption().endsWith(QStringLiteral("(1일)"))) << watch->Caption().toStdString();
    EXPECT_GT(watch->m_arrItemName.size(), 1) << "no values of the chart";

    const QRect before = watch->geometry();
    const QPoint edge(watch->width() / 2, watch->height() - 2);
    ASSERT_EQ(watch->OnNcHitTest(edge), HTBOTTOM);
    QTest::mousePress(watch, Qt::LeftButton, Qt::NoModifier, edge);
    QTest::mouseMove(watch, edge + QPoint(0, 40));
    QTest::mouseRelease(watch, Qt::LeftButton, Qt::NoModifier, edge + QPoint(0, 40));
    EXPECT_EQ(watch->geometry(), before.adjusted(0, 0, 0, 40)) << "the bottom edge did not size the watch";
    const QRect sized = watch->geometry();
    QTest::mouseMove(s.widget, QPoint(region.left + region.Width() * 3 / 4, region.top + region.Height() / 2));
    EXPECT_EQ(watch->geometry(), sized) << "the watch followed the mouse";

    const QRect box = watch->CloseBoxRect();
    QTest::mouseClick(watch, Qt::LeftButton, Qt::NoModifier, box.center());
    ASSERT_TRUE(WaitUntil([&] { return !watch->isVisible(); })) << "the close box left the watch";
    EXPECT_EQ(s.window->GetChartGlobalProperty(0, 0)->m_event.m_dataWatchWindow, 0);
    ::SendMessage(s.chartWnd, WM_COMMAND, 32905, 0);
    EXPECT_TRUE(watch->isVisible()) << "the menu did not show the watch again";
}

} // namespace

// On the frames screen the trader opens the chart's data grid, then switches the chart to
// one-minute bars: once the double's minute bars are in, the open grid carries the new period in its
// heading and a row for every minute bar.
TEST(ChartData, AnOpenGridTakesTheBarsOfTheNextAnswer)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s, QStringLiteral("0504"), QStringLiteral("Chart Frames"));
    if (HasFatalFailure())
        return;
    IFormCtrl* form = ScreenNo(*terminal.frame, QStringLiteral("0504"))->GetActiveForm();
    ASSERT_TRUE(form);
    s.window->ChangeShowDataGridDlg(1);
    const QList<CDataGridDlg*> grids = s.widget->findChildren<CDataGridDlg*>();
    ASSERT_EQ(grids.size(), 1);
    ASSERT_TRUE(grids.first()->isVisible());
    ASSERT_EQ(grids.first()->m_strPeriodText, QStringLiteral("1일"));
    ClickFormButton(form, "minuteBars");
    std::optional<ChartLine> line;
    ASSERT_TRUE(WaitUntil([&] { return (line = DoublesChartLine(terminal.sample, QStringLiteral("2/1"))).has_value(); },
                          15000));
    const auto minuteGrid = [&]() -> CDataGridDlg* {
        for (CDataGridDlg* grid : grids)
            if (grid->isVisible() && grid->m_strPeriodText == QStringLiteral("1분"))
                return grid;
        return nullptr;
    };
    ASSERT_TRUE(WaitUntil([&] { return minuteGrid() && minuteGrid()->m_arrRows.size() >= line->rows; }, 15000))
        << (minuteGrid() ? minuteGrid()->m_arrRows.size() : -1) << " rows for " << line->rows << " bars";
    CDataGridDlg* grid = minuteGrid();
    // Newest first: the top row is the newest minute bar's day and minute, the last row the
    // oldest's.
    const auto shown = [](double key) {
        const QString k = QString::number(qint64(key));
        return QStringLiteral("%1/%2/%3-%4:%5").arg(k.left(4), k.mid(4, 2), k.mid(6, 2), k.mid(8, 2), k.mid(10, 2));
    };
    EXPECT_TRUE(grid->m_arrRows.first().startsWith(shown(line->newest))) << grid->m_arrRows.first().toStdString();
    EXPECT_TRUE(grid->m_arrRows.last().startsWith(shown(line->oldest))) << grid->m_arrRows.last().toStdString();
}
