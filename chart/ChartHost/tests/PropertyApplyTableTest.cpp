// The configuration's notice by sender, follow-up kind, frame type and screen: whether the
// window takes the edited setting and whether it asks for the data again; and the switch
// of the main pane's chart kind with its notices, refusals and re-requests.
#include "ChartDataFixture.h"
#include "RequestRecords.h"

#include "ChartTitleBar.h"
#include "ChartWndStatusFields.h"

#include "ChartHost/ChartCtrl.h"
#include "ChartHost/ChartHostExports.h"
#include "ChartHost/GraphCtrl.h"

#include "ChartDialogs/ConfigMiniFrameDlg.h"
#include "ChartDialogs/ObjectMarketMapDlg.h"

#include <QApplication>
#include <QTimer>

#include "ChartDialogs/MessageDlg.h"
#include "ChartDialogs/PropertyBASE.h"

#include "ChartKernel/ChartMessages.h"

#include "platform/Window.h"

namespace apply_table_tests {

class PropertyApply : public ChartDataFixture {
protected:
    // The frame again on another screen.
    void MakeFrameOf(const QString& screen)
    {
        frame.reset();
        frame = std::make_unique<CChartManager>();
        ASSERT_TRUE(frame->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 640, 400), &control, 100, ChartFrameOwner::Chart));
        frame->CreateDlgBars(&control, 0);
        frame->InitChartManager(system, user, screen, -1);
        wnd = frame->GetChartWindow();
        pane = wnd->GetBasicBlock();
    }
    void OnDailyItem(int period = PPT_DAY)
    {
        wnd->SetCommRequest(ItemRecord(QStringLiteral("005930"), 1, period), 0);
        wnd->SetPeriodTypeValue(period, 1);
        AddDailyBars(40);
        pane->InitPacketSize(40);
    }
    // The comparison-chart notices the control heard (lParam each).
    QList<int> CompareNotices() const
    {
        QList<int> notices;
        for (const auto& m : control.messages)
            if (m.message == WM_CHART_CTRL_EVENT && m.wParam == 12)
                notices.append(int(m.lParam));
        return notices;
    }
};

// A real control of either kind on the fixture's folders, with its first frame.
struct RealControl {
    RealControl(bool graphControl, const QString& system, const QString& user)
    {
        // Both controls take the folders alike; each makes its own first frame.
        const auto open = [&](auto* made, auto init, int firstId) {
            made->SetPathChtSys(system);
            made->SetPathChtUser(user);
            made->SetChartTRNumber(QStringLiteral("0501"));
            (made->*init)(0);
            frame = dynamic_cast<CChartManager*>(made->GetChartManger(firstId));
        };
        if (graphControl) {
            auto* made = static_cast<CGraphCtrl*>(MakeGraphCtrl(&owner));
            graph = made;
            open(made, &CGraphCtrl::InitGraphCtrl, GRAPH_FRAME_FIRST_ID);
        } else {
            auto* made = static_cast<CChartCtrl*>(MakeChartCtrl(&owner));
            chart = made;
            open(made, &CChartCtrl::InitChartCtrl, CHART_FRAME_FIRST_ID);
        }
    }
    ~RealControl()
    {
        DeleteChartCtrl(chart);
        DeleteGraphCtrl(graph);
    }
    RealControl(const RealControl&) = delete;
    RealControl& operator=(const RealControl&) = delete;

    HostStandIn owner;
    IChartCtrl* chart = nullptr;
    IGraphCtrl* graph = nullptr;
    CChartManager* frame = nullptr;
};

TEST_F(PropertyApply, SenderFollowUpFrameTypeAndScreenDecideTheApplyAndTheRequest)
{
    struct Case {
        const char* name;
        const char* screen;
        int frameType;
        int source;
        int after;
        bool flipKeepZeroVolume;  // the edited setting turns bars without volume over
        LRESULT result;
        bool applied;
        bool requested;
    };
    const Case cases[] = {
        {"cancel of a full chart's configuration", "0501", 0, 0, -1, false, 0, false, false},
        {"display change", "0501", 0, 1, 0, false, 1, true, false},
        {"mini chart's cancel re-applies", "0501", 1, 0, -1, false, 1, true, false},
        {"recalculation", "0501", 0, 8, 2, false, 1, true, false},
        {"compact recalculation", "0501", 2, 8, 4, false, 1, true, false},
        {"pane re-layout", "0501", 0, 1, 1, false, 1, true, false},
        {"data option", "0501", 0, 1, 5, false, 1, true, true},
        {"data option and re-layout", "0501", 0, 8, 6, false, 1, true, true},
        {"a screen built from the data", "5301", 0, 1, 0, false, 1, true, true},
        {"another such screen", "5803", 0, 8, 2, false, 1, true, true},
        {"such a screen's cancel is still ignored", "5141", 0, 0, -1, false, 0, false, false},
        {"bars without volume on a minute chart", "0501", 0, 1, 0, true, 1, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeFrameOf(QString::fromLatin1(c.screen));
        wnd->SetChartFrameType(ENChartFrameType(c.frameType));
        OnDailyItem(c.flipKeepZeroVolume ? PPT_MINUTE : PPT_DAY);
        CProperty_BASE* record = wnd->GetChartGlobalProperty(1, 1);
        ASSERT_NE(record, nullptr);
        record->m_event.m_crossHairKind = 2;
        if (c.flipKeepZeroVolume) {
            record->m_data.m_periodType = PPT_MINUTE;
            chart_status::RecordMarket(*record) = QStringLiteral("1");
            chart_status::RecordKeepZeroVolume(*record) = !chart_status::RecordKeepZeroVolume(*record);
        }
        ASSERT_NE(pane->GetMouseTraceType(), 2);
        control.events.clear();
        EXPECT_EQ(SendMessage(wnd->GetSafeHwnd(), WM_CHART_PROPERTY_CHANGE, WPARAM(c.source), LPARAM(c.after)), c.result);
        EXPECT_EQ(pane->GetMouseTraceType() == 2, c.applied);
        EXPECT_EQ(!control.events.isEmpty(), c.requested);
    }
}

TEST_F(PropertyApply, AChangedKindInTheSettingSwitchesThePaneAndTellsOfComparisonCharts)
{
    OnDailyItem();
    CProperty_BASE* record = wnd->GetChartGlobalProperty(1, 1);
    record->m_price.m_priceOption1 = 3;
    control.messages.clear();
    SendMessage(wnd->GetSafeHwnd(), WM_CHART_PROPERTY_CHANGE, 1, 0);
    EXPECT_EQ(pane->GetObjPriceType(), 3);
    EXPECT_EQ(CompareNotices(), QList<int>{1});

    // Leaving the comparison chart asks for the data again; an unset kind is a candle chart.
    record->m_price.m_priceOption1 = -1;
    control.messages.clear();
    control.events.clear();
    SendMessage(wnd->GetSafeHwnd(), WM_CHART_PROPERTY_CHANGE, 1, 0);
    EXPECT_EQ(pane->GetObjPriceType(), 0);
    EXPECT_EQ(record->m_price.m_priceOption1, 0);
    EXPECT_EQ(CompareNotices(), QList<int>{0});
    EXPECT_FALSE(control.events.isEmpty());
}

TEST_F(PropertyApply, AFullChartsNewKindReachesTheHostAndTheTitleAndRotationFollowTheSetting)
{
    struct Case {
        const char* what;
        int frameType;
        int kind;        // the setting's chart kind (the pane shows candles, 0)
        int titleMode;   // the setting's title change type (the pane's is 2)
        int rotationSec; // the setting's rotation interval
        bool kindTold;   // the host hears code 13 with the new kind
        bool priceText;  // the title bar shows the newest prices
        int rotationMs;  // the window's rotation interval afterwards
    };
    const Case cases[] = {
        {"a full chart's new kind", 0, 2, 2, 2, true, false, 2000},
        {"a full chart keeping its kind", 0, 0, 2, 2, false, false, 2000},
        {"a mini chart's new kind stays quiet", 1, 2, 2, 2, false, false, 2000},
        {"a bound chart's too", 7, 2, 2, 2, false, false, 2000},
        {"prices in the title", 0, 0, 3, 2, false, true, 2000},
        {"a compact chart's rotation", 2, 0, 2, 5, false, false, 5000},
        {"a full chart keeps its rotation", 0, 0, 2, 5, false, false, 2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RealControl real(false, system, user);
        CChartManager* manager = real.frame;
        ASSERT_NE(manager, nullptr);
        CChartWnd& window = *manager->GetChartWindow();
        window.SetChartFrameType(ENChartFrameType(c.frameType));
        window.ChangeSpeedAutoRotate(2000);
        window.KillCompareAutoRotate();
        CPacketMemory* price = window.GetBasicBlock()->GetPacket(ENPacketMemoryType(0));
        for (int i = 0; i < 10; ++i)
            price->AddBasic(Bar(20250101.0 + i, 100.0 + i));
        window.GetBasicBlock()->InitPacketSize(10);
        CProperty_BASE* record = window.GetChartGlobalProperty(1, 1);
        ASSERT_NE(record, nullptr);
        ASSERT_EQ(window.GetBasicBlock()->GetTitleChgType(), 2);
        record->m_price.m_priceOption1 = c.kind;
        record->m_draw.m_titleValueUpdate = c.titleMode;
        record->m_draw.m_titleValue2 = c.rotationSec;
        QList<LPARAM> told;
        real.owner.messages.clear();
        SendMessage(window.GetSafeHwnd(), WM_CHART_PROPERTY_CHANGE, 1, 0);
        for (const auto& m : real.owner.messages)
            if (m.message == WM_CHART_HOST_NOTIFY && LOWORD(DWORD(m.wParam)) == 13) {
                EXPECT_EQ(int(HIWORD(DWORD(m.wParam))), 100);
                told.append(m.lParam);
            }
        EXPECT_EQ(told, c.kindTold ? QList<LPARAM>{LPARAM(c.kind)} : QList<LPARAM>{});
        ASSERT_NE(manager->GetTitleBar(), nullptr);
        EXPECT_EQ(!manager->GetTitleBar()->GetPriceInfos().isEmpty(), c.priceText);
        EXPECT_EQ(window.GetCompareRotateTime(), c.rotationMs);
    }
}

// A changed adjusted-price option asks a mini chart for its data again and only re-sizes a
// full chart; a mini chart takes the setting's record limit, a full chart keeps its own.
TEST_F(PropertyApply, TheAdjustedPriceOptionAndTheRecordLimitFollowTheFrameType)
{
    struct Case {
        const char* what;
        int frameType;
        bool flipAdjusted; // the setting's adjusted-price option differs from the window's
        bool requested;    // the data was asked for again
        int limit;         // the window's record limit afterwards (the setting says 300)
    };
    const Case cases[] = {
        {"a full chart re-sizes without a request", 0, true, false, 100000},
        {"a mini chart asks again", 1, true, true, 300},
        {"a compact chart too", 2, true, true, 300},
        {"an unchanged option asks nothing", 1, false, false, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MakeFrameOf(QStringLiteral("0501"));
        wnd->SetChartFrameType(ENChartFrameType(c.frameType));
        OnDailyItem();
        CProperty_BASE* record = wnd->GetChartGlobalProperty(1, 1);
        ASSERT_NE(record, nullptr);
        if (c.flipAdjusted)
            chart_status::RecordDataOption(*record) = !chart_status::RecordDataOption(*record);
        chart_status::RecordMaxDataCount(*record) = 300;
        control.events.clear();
        EXPECT_EQ(SendMessage(wnd->GetSafeHwnd(), WM_CHART_PROPERTY_CHANGE, 1, 0), 1);
        EXPECT_EQ(!control.events.isEmpty(), c.requested);
        EXPECT_EQ(wnd->GetMaxPacketCount(), c.limit);
        if (c.flipAdjusted && !c.requested) {
            // The data and the view re-sized to all 40 bars, the scroll range with them.
            ASSERT_NE(frame->GetScrollBar(), nullptr);
            EXPECT_EQ(frame->GetScrollBar()->GetTotal(), 40);
            EXPECT_EQ(pane->GetPacketViewSize(), 40);
        }
    }
}

// A trade-alert screen hears of a compact setting's recalculation and re-layout (host code 9
// with 100, the frame's id in the high word), never of a display change, of the main
// configuration's apply, or without the mode.
TEST_F(PropertyApply, ATradeAlertScreenHearsOfACompactSettingsRecalculation)
{
    struct Case {
        const char* what;
        int source, after;
        bool tradeAlert;
        bool told;
    };
    const Case cases[] = {
        {"a compact recalculation", 8, 2, true, true},
        {"a compact re-layout", 8, 1, true, true},
        {"the compact apply", 8, 4, true, true},
        {"a display change", 8, 0, true, false},
        {"a new request", 8, 5, true, false},
        {"the main configuration's apply", 1, 2, true, false},
        {"without the mode", 8, 2, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RealControl real(false, system, user);
        ASSERT_NE(real.frame, nullptr);
        static_cast<CChartCtrl*>(real.chart)->SetTradeAlert(c.tradeAlert ? 1 : 0);
        CChartWnd& window = *real.frame->GetChartWindow();
        window.SetChartFrameType(ENChartFrameType(1));
        window.GetChartGlobalProperty(1, 1);
        real.owner.messages.clear();
        EXPECT_EQ(SendMessage(window.GetSafeHwnd(), WM_CHART_PROPERTY_CHANGE, WPARAM(c.source), LPARAM(c.after)), 1);
        QList<LPARAM> told;
        for (const auto& m : real.owner.messages)
            if (m.message == WM_CHART_HOST_NOTIFY && LOWORD(DWORD(m.wParam)) == 9) {
                EXPECT_EQ(int(HIWORD(DWORD(m.wParam))), real.frame->GetDlgCtrlID());
                told.append(m.lParam);
            }
        EXPECT_EQ(told, c.told ? QList<LPARAM>{100} : QList<LPARAM>{});
    }
}

TEST_F(PropertyApply, TheConfigurationEntryOpensTheCompactAndTheMarketMapDialogsItself)
{
    struct Case {
        const char* what;
        bool graph;
        int frameType;
        int kind;           // the pane's chart kind
        const char* opened; // the dialog that came up ("" none of these two)
    };
    const Case cases[] = {
        {"a compact chart", false, 2, 0, "compact"},
        {"a bound chart without a selection", false, 7, 0, "compact"},
        {"a bound graph without a selection", true, 8, 0, "compact"},
        {"a market map", true, 6, 42, "market map"},
        {"another graph chart asks the control", true, 6, 0, "other"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RealControl real(c.graph, system, user);
        CChartManager* manager = real.frame;
        ASSERT_NE(manager, nullptr);
        CChartWnd& window = *manager->GetChartWindow();
        window.SetChartFrameType(ENChartFrameType(c.frameType));
        CBasicBlock& mapPane = *window.GetBasicBlock();
        if (c.kind != 0)
            mapPane.ChangePriceKindType(ENPriceKindType(c.kind));
        tagMarketMapConfigInfo look;
        look.nEllipse = 1;
        mapPane.ChangeMMConfigProperty(&look);

        QStringList opened;
        int mapEllipse = -1;
        QTimer poll;
        poll.setInterval(20);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* dialog = dynamic_cast<CKDialog*>(widget);
                if (!dialog || !dialog->isVisible())
                    continue;
                if (dynamic_cast<CConfigMiniFrameDlg*>(widget)) {
                    opened << QStringLiteral("compact");
                } else if (auto* map = dynamic_cast<CObjectMarketMapDlg*>(widget)) {
                    opened << QStringLiteral("market map");
                    mapEllipse = map->m_Config.nEllipse;
                } else {
                    opened << QStringLiteral("other");
                }
                dialog->EndDialog(IDCANCEL);
            }
        });
        poll.start();
        window.ConfigChartProperty(-1);
        poll.stop();
        EXPECT_EQ(opened, QStringList{QString::fromLatin1(c.opened)});
        if (opened == QStringList{QStringLiteral("market map")})
            EXPECT_EQ(mapEllipse, 1);
    }
}

using PriceKindChange = PropertyApply;

TEST_F(PriceKindChange, TheCycleChartAsksForOtherDataOnlyAboveTickCharts)
{
    struct Case {
        int period;
        bool requested;
    };
    for (const Case& c : {Case{PPT_DAY, true}, Case{PPT_TICK, false}}) {
        SCOPED_TRACE(c.period);
        MakeFrame();
        OnDailyItem(c.period);
        pane->SetPacketViewSize(25);
        control.events.clear();
        EXPECT_EQ(wnd->ChangePriceKindType(17, 0), 0);
        EXPECT_EQ(pane->GetObjPriceType(), 17);
        EXPECT_EQ(!control.events.isEmpty(), c.requested);
        if (!c.requested)
            continue;
        EXPECT_EQ(wnd->GetLastViewSize(), 25);
        // Back to candles the remembered view size is the request's again.
        control.events.clear();
        EXPECT_EQ(wnd->ChangePriceKindType(0, 0), 17);
        ASSERT_FALSE(control.events.isEmpty());
        EXPECT_EQ(control.events.last().request.nViewUser[PPT_DAY], 25);
    }
}

TEST_F(PriceKindChange, RefusedAndSameKindsChangeNothingAndTheOverlayKindLiesOverTheChart)
{
    OnDailyItem();
    // The new pane's notice of its missing moving-average file runs out first: a message
    // that is up keeps the window until its time ends.
    if (CMessageDlg* notice = wnd->findChild<CMessageDlg*>())
        SendMessage(notice->GetSafeHwnd(), WM_TIMER, CMessageDlg::kTimerId, 0);
    control.events.clear();
    EXPECT_EQ(wnd->ChangePriceKindType(21, 0), 0);
    EXPECT_EQ(pane->GetObjPriceType(), 0);
    CMessageDlg* message = wnd->findChild<CMessageDlg*>();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->GetMessage(), QStringLiteral("작업중~~"));
    for (const auto& [kind, mode] : {std::pair{0, 0}, std::pair{-1, 0}, std::pair{-1, 1}}) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(wnd->ChangePriceKindType(kind, mode), 0);
        EXPECT_EQ(pane->GetObjPriceType(), 0);
    }
    EXPECT_TRUE(control.events.isEmpty());
    EXPECT_TRUE(CompareNotices().isEmpty());

    // The overlay mode sets the pane's overlay kind over the chart's own, -1 takes it off;
    // the chart's kind stays and nothing is asked for. A special kind also computes its
    // series (store 7) over the chart's bars for the overlay to draw.
    const auto specialPoints = [&] {
        const CPacketMemory* points = pane->GetPacket(ENPacketMemoryType(7));
        return points ? points->GetPacketSize() : 0;
    };
    EXPECT_EQ(specialPoints(), 0);
    for (const int overlay : {12, 4, -1}) {
        SCOPED_TRACE(overlay);
        EXPECT_EQ(wnd->ChangePriceKindType(overlay, 1), 0);
        EXPECT_EQ(int(pane->GetCalcPriceKind()), overlay);
        EXPECT_EQ(pane->GetObjPriceType(), 0);
        if (overlay == 12)
            EXPECT_GT(specialPoints(), 0);
    }
    EXPECT_TRUE(control.events.isEmpty());
}


// Back from a chart without a time axis the time chart shows as many bars as it showed
// before, the newest at the right edge.
TEST_F(PriceKindChange, BackFromASpecialChartTheNewestBarsShowAgain)
{
    for (int special : {10, 13}) {
        SCOPED_TRACE(special);
        MakeFrame();
        wnd->SetCommRequest(ItemRecord(QStringLiteral("005930"), 1, PPT_DAY), 0);
        wnd->SetPeriodTypeValue(PPT_DAY, 1);
        AddDailyBars(100);
        pane->InitPacketSize(100);
        wnd->GetBlockChain()->OnZoomChange(ENZoomEventType(2), 40, -1, 0, 0);
        ASSERT_EQ(pane->GetPacketViewSize(), 40);
        ASSERT_EQ(pane->GetEndIndex(), 99);
        EXPECT_EQ(wnd->ChangePriceKindType(special, 0), 0);
        ASSERT_TRUE(pane->IsAnalysisChart());
        EXPECT_EQ(wnd->ChangePriceKindType(0, 0), special);
        EXPECT_EQ(pane->GetPacketViewSize(), 40);
        EXPECT_EQ(pane->GetEndIndex(), 99);
        EXPECT_EQ(pane->GetStartIndex(), 60);
    }
}

} // namespace apply_table_tests
