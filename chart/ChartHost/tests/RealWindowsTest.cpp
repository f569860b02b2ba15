// What a real-time batch brings along in a real frame besides the chart area: the open data
// windows (grid, watch, trace, data tool tip), the title's price and limit mark, the live
// sheet's rows, and the composite event once every rule fired on ticks.

#include "ChartWndFixture.h"
#include "RealRecords.h"

#include "ChartDialogs/DataGridDlg.h"
#include "ChartDialogs/DataToolTipDlg.h"
#include "ChartDialogs/DataTraceDlg.h"
#include "ChartDialogs/DataWatchDlg.h"

#include "ChartOverlay/ToolTipWnd.h"

#include "ChartPaint/BlockChain.h"

#include "ChartDialogs/PropertyBASE.h"

#include "ChartTitleBar.h"

#include "BuildPaths.h"
#include "ExternalTool.h"

#include <QCoreApplication>
#include <QCursor>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <functional>

namespace {

class RealWindows : public ChartWndFixture {
protected:
    void SetUp() override
    {
        ChartWndFixture::SetUp();
        CChartWnd::SetRealDrawClock([this] { return now; });
        wnd->SetPeriodTypeValue(4, 1);
        wnd->SetRealItem(QStringLiteral("VIC"), QStringLiteral("Vingroup"), QStringLiteral("1001"), QStringLiteral("0"));
        wnd->SetTodayDate(20240109);
        pane->AddPacket(0, RealBar(20240105, 41000, 900));
        pane->AddPacket(0, RealBar(20240108, 41500, 950));
        pane->AddPacket(0, RealBar(20240109, 42000, 1000));
        wnd->InitCalcChart(0, -1, 0, 0);
        wnd->SetMainQueryRecieved(1);
        frame->show();
    }
    void TearDown() override { CChartWnd::SetRealDrawClock(nullptr); }

    // A trade of that day at that price, 200 ms after the one before.
    void Tick(int date, double price)
    {
        now += 200;
        wnd->SetTodayDate(date);
        accVolume += 10;
        tagRealRecvData_NUM r = Rec(date, 0, price, 10, accVolume);
        ASSERT_EQ(wnd->ProcessRealData(QStringLiteral("VIC"), &r, 1, 0, QString()), 0);
    }
    // The magnifier tool tip shown with the newest bar selected; its mini chart (null when
    // the tip or the cursor cannot be placed).
    CToolTipWnd* ShowMagnifier()
    {
        pane->SetToolTipEx(3);
        const CRect r = pane->GetBasicBlockRegion();
        const QPoint inside = wnd->mapToGlobal(QPoint(r.left + r.Width() / 2, r.top + r.Height() / 2));
        QCursor::setPos(inside);
        EXPECT_EQ(QCursor::pos(), inside) << "the cursor stays elsewhere";
        wnd->WindowProc(WM_CHART_DATATIP_EVENT, 10, 2);
        CDataToolTipDlg* tip = wnd->GetDataToolTipDlg();
        EXPECT_TRUE(tip && tip->isVisible());
        return tip && tip->isVisible() ? dynamic_cast<CToolTipWnd*>(tip->MiniChart()) : nullptr;
    }
    // A point of the chart over its newest bar.
    QPoint OverNewestBar() const
    {
        const CRect region = pane->GetBasicBlockRegion();
        const int newest = pane->GetPacketTotSize() - 1;
        for (int x = region.right - 1; x > region.left; --x)
            if (pane->GetCurrentPosIndex(CPoint(x, region.top + region.Height() / 2), 0) == newest)
                return QPoint(x, region.top + region.Height() / 2);
        return QPoint(-1, -1);
    }

    qint64 now = 5000000;
    double accVolume = 1000;
};

// The newest close as each window shows it, as text.
QString Shown(const QStringList& values)
{
    return values.join(QLatin1Char('|'));
}

TEST_F(RealWindows, EveryOpenDataWindowShowsTheNewestBarAfterEachBatch)
{
    wnd->ChangeShowDataGridDlg(1);
    const QPoint centre = wnd->mapToGlobal(wnd->rect().center());
    wnd->ChangeShowDataWatchDlg(1, centre.x(), centre.y());
    wnd->ChangeShowDataTraceDlg(1, centre.x(), centre.y(), 0);
    CDataGridDlg* grid = wnd->GetDataGridDlg();
    CDataWatchDlg* watch = wnd->GetDataWatchDlg();
    CDataTraceDlg* trace = wnd->GetDataTraceDlg();
    ASSERT_TRUE(grid && watch && trace);
    ASSERT_TRUE(grid->isVisible() && watch->isVisible() && trace->isVisible());
    const QPoint mouse = OverNewestBar();
    ASSERT_NE(mouse.x(), -1);
    wnd->SetDataMousePoint(mouse);
    const int rows = int(grid->m_arrRows.size());

    struct Window {
        const char* what;
        std::function<QString()> shows;
    };
    const Window windows[] = {
        {"grid's newest row", [&] { return grid->m_arrRows.value(0); }},
        {"watch", [&] { return Shown(watch->m_arrItemValue); }},
        {"trace", [&] { return Shown(trace->m_arrItemValue); }},
    };
    // A trade moves the newest bar; a trade of the next day opens a bar.
    struct Step {
        int date;
        double price;
        const char* text;
        int rows;
    };
    const Step steps[] = {
        {20240109, 42300, "42,300", rows},
        {20240109, 42450, "42,450", rows},
        {20240110, 42600, "42,600", rows + 1},
    };
    for (const Step& step : steps) {
        Tick(step.date, step.price);
        for (const Window& window : windows)
            EXPECT_TRUE(window.shows().contains(QLatin1String(step.text)))
                << window.what << " after " << step.price << ": " << window.shows().toStdString();
        EXPECT_EQ(grid->m_arrRows.size(), step.rows);
    }
    // The row before the new bar is the day before's, as it closed.
    EXPECT_TRUE(grid->m_arrRows.value(1).contains(QStringLiteral("42,450"))) << grid->m_arrRows.value(1).toStdString();

    // Away from the newest bar the watch stays where the mouse is.
    const CRect region = pane->GetBasicBlockRegion();
    wnd->SetDataMousePoint(QPoint(region.left + 2, mouse.y()));
    const QString before = Shown(watch->m_arrItemValue);
    Tick(20240110, 42700);
    EXPECT_EQ(Shown(watch->m_arrItemValue), before);
    EXPECT_TRUE(grid->m_arrRows.value(0).contains(QStringLiteral("42,700")));
}

TEST_F(RealWindows, TheMagnifierToolTipTakesTheNewestBar)
{
    // The newest bar selected: the tip shows the bars up to it.
    CToolTipWnd* mini = ShowMagnifier();
    ASSERT_TRUE(mini && mini->GetBasicBlock());
    const CPacketMemory* bars = mini->GetBasicBlock()->GetPacket(ENPacketMemoryType(0));
    ASSERT_TRUE(bars);
    const int shown = bars->GetPacketSize();
    Tick(20240109, 42300);
    EXPECT_EQ(bars->GetLastValue(PDT_CLOSE), 42300);
    EXPECT_EQ(bars->GetPacketSize(), shown);
    Tick(20240110, 42600);
    EXPECT_EQ(bars->GetLastValue(PDT_CLOSE), 42600);
    EXPECT_EQ(bars->GetPacketSize(), shown + 1);
}

// The mini chart of the magnifier tool tip follows each batch with one repaint of its window:
// what the window shows after it is the picture a full draw of its bars gives, and it moves
// with the newest bar.
TEST_F(RealWindows, TheMagnifierMiniChartShowsEachBatchAsAFullDrawOfItsBars)
{
    CToolTipWnd* mini = ShowMagnifier();
    ASSERT_TRUE(mini && mini->GetBlockChain() && mini->GetWindow());
    QWidget* window = mini->GetWindow();
    ASSERT_TRUE(window->isVisible());
    ChartWindowSurface& surface = mini->GetBlockChain()->GetWindowSurface();
    const auto settle = [] {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    };
    const auto shown = [&] {
        return surface.Image().copy(window->rect()).convertToFormat(QImage::Format_RGB32);
    };
    settle();
    QImage before = shown();
    const struct Step {
        int date;
        double price;
    } steps[] = {{20240109, 42900}, {20240109, 40100}, {20240110, 43600}, {20240110, 39800}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.price);
        Tick(step.date, step.price);
        settle();
        const QImage now = shown();
        EXPECT_FALSE(now == before) << "the picture follows the newest bar";
        EXPECT_TRUE(now == window->grab().toImage().convertToFormat(QImage::Format_RGB32))
            << "the picture a full draw gives";
        before = now;
    }
}

TEST_F(RealWindows, TheTitleShowsTheNewestPriceAndTheLimitItReached)
{
    pane->SetTodayHighest(43000);
    pane->SetTodayLowest(41000);
    pane->SetTitleChgType(3);
    CChartTitleBar* title = frame->GetTitleBar();
    ASSERT_TRUE(title);
    struct Step {
        double price;
        int mark;
    };
    const Step steps[] = {{42500, 0}, {43000, 1}, {42900, 0}, {41000, -1}, {41100, 0}};
    for (const Step& step : steps) {
        Tick(20240109, step.price);
        EXPECT_EQ(title->GetChartTitleHighLowest(), step.mark) << step.price;
        EXPECT_EQ(title->GetPriceInfos(), pane->GetMousePosPrcDatas(CPoint(-1, -1), 1)) << step.price;
        EXPECT_TRUE(title->GetPriceInfos().contains(QString::number(step.price).insert(2, u','))) << step.price;
    }
    // Another title type keeps its own text.
    pane->SetTitleChgType(2);
    const QString kept = title->GetPriceInfos();
    Tick(20240109, 42200);
    EXPECT_EQ(title->GetPriceInfos(), kept);
}

tagEventHistoryInfo PriceRule(int kind, double value)
{
    tagEventHistoryInfo rule;
    rule.nChartIndex = 0;
    rule.nEventKind = kind;
    rule.dCommonValue1 = value;
    return rule;
}

TEST_F(RealWindows, RulesThatAllFiredOnTicksAreArmedAgainWithTheCompositeNotice)
{
    // Rules "price crosses above" (52) and "below" (53) a value, and the trades after the
    // newest close of 42000.
    struct Row {
        const char* what;
        QList<tagEventHistoryInfo> rules;
        QList<double> prices;
        bool notice;
        QList<int> fired;  // each rule's fired flag after the trades
    };
    const Row rows[] = {
        // A lone rule is armed again as soon as it fired; its own notice is the only one.
        {"one rule fired", {PriceRule(52, 42100)}, {42200}, false, {0}},
        {"both fired on one trade", {PriceRule(52, 42100), PriceRule(52, 42150)}, {42200}, true, {0, 0}},
        {"one of two fired", {PriceRule(52, 42100), PriceRule(53, 41000)}, {42200}, false, {1, 0}},
        // Each record tests every rule again: the first one's cross is over when the second fires.
        {"the second fires later", {PriceRule(52, 42100), PriceRule(53, 41900)}, {42200, 41800}, false, {0, 1}},
    };
    for (const Row& row : rows) {
        MakeFrame();
        SetUp();
        for (const tagEventHistoryInfo& rule : row.rules)
            pane->AddEventHistoryData(rule);
        control.obsTexts.clear();
        for (double price : row.prices)
            Tick(20240109, price);
        QStringList notices;
        for (const QString& text : std::as_const(control.obsTexts))
            if (text.contains(QStringLiteral("복합이벤트")))
                notices << text;
        EXPECT_EQ(!notices.isEmpty(), row.notice) << row.what << ": " << notices.join(u'\n').toStdString();
        for (int i = 0; i < row.fired.size(); ++i)
            EXPECT_EQ(pane->GetEventHistoryData(i).nExtra, row.fired[i]) << row.what << " rule " << i;
        if (row.notice && !notices.isEmpty()) {
            // time@content@frame_code_: the event bar shows the time and the content.
            const QStringList fields = notices.last().split(u'@');
            ASSERT_EQ(fields.size(), 3) << notices.last().toStdString();
            EXPECT_TRUE(fields[1].endsWith(row.rules.size() > 1 ? QStringLiteral("외 복합이벤트") : QStringLiteral(" 복합이벤트")))
                << fields[1].toStdString();
            EXPECT_EQ(fields[2], QStringLiteral("0_VIC_"));
        }
    }
}

TEST(RealCompositeText, TheFirstRulesTextWithoutItsFramePart)
{
    struct Row {
        QString text;
        int counted;
        QString expected;
    };
    const Row rows[] = {
        {QStringLiteral("10:00:00@현재가 상향돌파@1"), 1, QStringLiteral("10:00:00@현재가 상향돌파 복합이벤트@2_VIC_")},
        {QStringLiteral("10:00:00@현재가 상향돌파"), 2, QStringLiteral("10:00:00@현재가 상향돌파외 복합이벤트@2_VIC_")},
    };
    for (const Row& row : rows)
        EXPECT_EQ(CChartWnd::CompositeEventText(row.text, row.counted, 2, QStringLiteral("VIC")), row.expected);
}

TEST_F(RealWindows, TheLiveSheetTakesEachNewAndChangedBar)
{
    const CBlockChain::SheetOpener previous = CBlockChain::SetSheetOpener([](const QString&) {});
    // Newest on top (the setting's default) or last; the closes row by row below the header.
    struct Row {
        int topDown;
        QList<double> closes;
    };
    const Row rows[] = {
        {1, {42700, 42300, 41500, 41000}},
        {0, {41000, 41500, 42300, 42700}},
    };
    for (const Row& row : rows) {
        MakeFrame();
        SetUp();
        CBlockChain& area = *wnd->GetBlockChain();
        CProperty_BASE setting;
        area.GetChtGlobalProperty(&setting, ENPropertyChgType(2), 0);
        setting.m_event.m_chainValue = row.topDown;
        area.ChangeChtGlobalProperty(&setting, 0, 0, ENPropertyChgType(2));
        ASSERT_EQ(area.DoRealExcel(), 1);
        const QString file = area.GetRealExcelFile();
        Tick(20240109, 42300);
        Tick(20240110, 42600);
        Tick(20240110, 42700);
        // Closing writes the rows the pacing held back.
        area.CloseAllExcel();

        const ToolRun run = runExternalTool(QStringLiteral("python3"),
                                            {RootFile(QStringLiteral("chart/ChartPaint/tests/workbook_cells.py")), file});
        ASSERT_TRUE(run.ok()) << run.err.toStdString();
        const QJsonArray sheet = QJsonDocument::fromJson(run.out).object().value(QStringLiteral("rows")).toArray();
        QList<double> closes;
        for (qsizetype r = 1; r < sheet.size(); ++r)
            closes << sheet[r].toArray()[4].toDouble();
        EXPECT_EQ(closes, row.closes) << "top-down " << row.topDown << ": " << run.out.toStdString();
    }
    CBlockChain::SetSheetOpener(previous);
}

} // namespace
