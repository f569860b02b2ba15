// Strategy objects: the optimizer's trades marked bar by bar on the four elements, and the
// alerts of a new entry or exit in real time: the message, the sound and the order signal.
#include "FormulaObjectSupport.h"
#include "TextRecordingWindow.h"

#include "platform/DlgCtrlId.h"
#include "platform/Sound.h"

#include <gtest/gtest.h>

namespace {

// Ten bars, rising on bar 3 only and falling on bar 7 only.
struct StrategyFixture : FormulaObjectFixture {
    StrategyFixture()
    {
        QList<tagPacketCoreData> bars;
        for (int i = 0; i < 10; ++i)
            bars.append(Bar(i));
        Store(bars);
        // The order of the four names gives the element indexes the tests read: 0 buy entry, 1 buy
        // exit, 2 sell entry, 3 sell exit.
        strategy = Object(OBJECT_KIND_STRATEGY, "Swing", {{"매수진입", ""}, {"매수청산", ""}, {"매도진입", ""}, {"매도청산", ""}}, -1);
        for (int e = 0; e < 4; ++e)
            strategy->GetObjElement(e)->CreateElementPacket(PST_OHLCV_EXTRA);
        // Only the two buy-side conditions get a formula, so the sell elements have nothing to
        // mark.
        tagOptimizeLogic logic;
        logic.strLogicName = "Swing";
        logic.Formula[tagOptimizeLogic::LONG_ENTRY].strFormula = "C > O";
        logic.Formula[tagOptimizeLogic::LONG_EXIT].strFormula = "C < O";
        strategy->SetOptimizeLogic(logic);
    }
    // Dates run from 20240301 by adding i, so i must stay within March. Bar 3 opens at 103 and
    // closes at 105 (high 106, low 102); bar 7 opens at 107 and closes at 105. Elsewhere close
    // equals open, so neither C > O nor C < O holds.
    static tagPacketCoreData Bar(int i)
    {
        tagPacketCoreData bar;
        bar.dDateTime = 20240301 + i;
        bar.dOpen = 100 + i;
        bar.dClose = i == 3 ? bar.dOpen + 2 : i == 7 ? bar.dOpen - 2 : bar.dOpen;
        bar.dHigh = std::max(bar.dOpen, bar.dClose) + 1;
        bar.dLow = std::min(bar.dOpen, bar.dClose) - 1;
        bar.dVolume = 1000;
        return bar;
    }
    CObjectIndex* strategy = nullptr;
};

TEST(StrategyMarks, TradesAreMarkedOnTheirEntryAndExitBars)
{
    StrategyFixture fx;
    EXPECT_EQ(fx.pane.CalcFMObjectPrepare(fx.strategy, -1), 1);
    // A trade is marked with 1.0 on the very bar whose condition holds, not on the next one, and
    // the other bars hold 0.0 rather than a gap.
    std::vector<double> entries(10, 0.0), exits(10, 0.0);
    entries[3] = 1.0;
    exits[7] = 1.0;
    EXPECT_EQ(FormulaObjectFixture::Series(fx.strategy, 0), entries);
    EXPECT_EQ(FormulaObjectFixture::Series(fx.strategy, 1), exits);
    EXPECT_EQ(FormulaObjectFixture::Series(fx.strategy, 2), std::vector<double>(10, 0.0)) << "no sell trades";
}

// A host that keeps a copy of each order signal (its record lives only during the call).
struct OrderHost : RecordingWindow {
    // The message still goes on to the base class, because the test also reads it through Count
    // and Last.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_CHART_HOST_EVENT && lParam)
            orders.append(*reinterpret_cast<const tagStrategyOrderInfo*>(lParam));
        return RecordingWindow::WindowProc(message, wParam, lParam);
    }
    QList<tagStrategyOrderInfo> orders;
};

// The host, the chart control within it, the chart manager and the chart window.
struct StrategyWindows {
    // This id comes back in the high word of the order signal's wParam.
    StrategyWindows() { SetDlgCtrlID(&manager, 0x21); }
    // The host must stay declared before the control, whose initialiser takes its address.
    OrderHost host;
    RecordingWindow control{&host};
    RecordingWindow manager;
    TextRecordingWindow chartWindow;
};

// Each case follows the bars up to the entry bar one at a time, after a whole calculation
// over the first three bars.
TEST(StrategyAlerts, ANewEntryIsToldByMessageSoundAndOrderSignal)
{
    struct Case {
        const char* what;
        const char* market;
        int orderMode;
        bool calculated;
        int messages, sounds, orders;
    } cases[] = {
        {"a stock with order mode 1", "1001", 1, true, 1, 1, 1},
        {"futures with order mode 2", "14", 2, true, 1, 1, 1},
        {"an industry market sends no order", "1003", 1, true, 1, 1, 0},
        {"order mode 0 sends no order", "1001", 0, true, 1, 1, 0},
        {"a strategy never calculated whole stays silent", "1001", 1, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Declared before the fixture, so the windows are destroyed after the pane that holds
        // their handles.
        StrategyWindows windows;
        CSoundRecorder sounds;
        StrategyFixture fx;
        fx.pane.SetParentWnd(windows.chartWindow.hwnd);
        fx.pane.SetParentCtrl(windows.control.hwnd);
        fx.pane.SetParentMger(windows.manager.hwnd);
        fx.pane.SetBaseCodeMarket(c.market);
        fx.pane.SetBaseCode("005930");
        fx.strategy->SetN_MAPeriodSignal(1);
        fx.strategy->SetObjFrqValue(1);
        fx.strategy->SetObjCompCode("buy.wav");
        // The order mode returns as nSignal in the order record. Mode 0 holds back only the order;
        // the message and the sound still go out.
        fx.strategy->SetSPIndicaObject(c.orderMode);
        fx.strategy->SetObjCompTimeSeries(0);
        // The fraction shows that the number is cut, not rounded: 7.9 arrives as 7 in nValue3.
        fx.strategy->SetCalcObjD_Info(7.9);
        fx.strategy->SetCompareEndTime(1);
        // Bars are dropped from the right until 0, 1 and 2 remain, none of which meets a
        // condition. The pane's full size is set by hand to match, here and again after the
        // append.
        CPacketMemory* main = fx.pane.GetPacket(0);
        while (main->GetPacketSize() > 3)
            main->RemoveRightBasic(1);
        fx.pane.SetPacketFullSize(3);
        if (c.calculated)
            fx.pane.CalcFMObjectPrepare(fx.strategy, -1);
        main->AddBasic(StrategyFixture::Bar(3));
        fx.pane.SetPacketFullSize(4);
        // The result is 1 even for the strategy that stays silent, so it does not tell whether an
        // alert went out.
        EXPECT_EQ(fx.pane.CalcFMOptimaResultReal(fx.strategy, DPT_APPENDED, 1, -1, 0), 1) << c.what;

        EXPECT_EQ(windows.chartWindow.Count(WM_CHART_USER_MESSAGE), c.messages) << c.what;
        // The list is empty in the silent case, and last() needs at least one entry.
        if (c.messages) {
            EXPECT_EQ(windows.chartWindow.texts.last(), QStringLiteral("Swing-매수 진입 신호발생")) << c.what;
        }
        EXPECT_EQ(sounds.PlayedSounds().size(), c.sounds) << c.what;
        EXPECT_EQ(windows.host.Count(WM_CHART_HOST_EVENT), c.orders) << c.what;
        if (c.calculated) {
            EXPECT_EQ(FormulaObjectFixture::Series(fx.strategy, 0), (std::vector<double>{0, 0, 0, 1})) << c.what;
        }
        if (c.orders) {
            const RecordingWindow::Message* order = windows.host.Last(WM_CHART_HOST_EVENT);
            EXPECT_EQ(order->wParam, (WPARAM(0x21) << 16) | 53) << c.what;
            const tagStrategyOrderInfo& info = windows.host.orders.last();
            EXPECT_EQ(info.nSignal, c.orderMode) << c.what;
            // Despite its name, dPrice carries the date of bar 3 here: 20240301 + 3.
            EXPECT_EQ(info.dPrice, 20240304.0) << c.what << ": the entry's date-time";
            EXPECT_EQ(info.strTexts[0], QStringLiteral("005930")) << c.what;
            EXPECT_EQ(info.strTexts[2], QStringLiteral("Swing")) << c.what;
            EXPECT_EQ(info.nValue1, QString(c.market).toInt()) << c.what;
            EXPECT_EQ(info.nValue2, 0) << c.what << ": buy entry";
            EXPECT_EQ(info.strText, QStringLiteral("매수")) << c.what;
            EXPECT_EQ(info.nQuantity, 1) << c.what << ": at least one";
            EXPECT_EQ(info.nValue3, 7) << c.what << ": the buy-side number";
        }
    }
}

} // namespace

namespace {

CTradeItem Mark(int side, int index, const char* text)
{
    CTradeItem item;
    item.nSide = side;
    item.nIndex = index;
    item.strText = text;
    return item;
}

// Sides are 1 for buy, -1 for sell and 0 for both. Queries 0 and 2 find sides 1 and 0, query 1
// finds 0 and -1, and query -1 finds nothing. The first argument of AddTradeItem does not narrow
// the result: "buy" and "both" were added under different values, yet are found together.
TEST(StrategyTradeMarks, MarksOnABarBySide)
{
    PaneFixture fx;
    fx.pane.AddTradeItem(0, Mark(1, 4, "buy"));
    fx.pane.AddTradeItem(0, Mark(-1, 5, "sell elsewhere"));
    fx.pane.AddTradeItem(1, Mark(0, 4, "both"));
    fx.pane.AddTradeItem(1, Mark(-1, 4, "sell"));
    struct Case {
        int parity;
        QStringList texts;
        QString countText;
    } cases[] = {
        {0, {"buy", "both"}, "x2"},
        {2, {"buy", "both"}, "x2"},
        {1, {"both", "sell"}, "x2"},
        {-1, {}, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fx.pane.GetTradePosIndexCount(c.parity, 4), c.texts.size()) << c.parity;
        // Marks come back in the order they were added.
        for (int n = 0; n < c.texts.size(); ++n)
            EXPECT_EQ(fx.pane.GetTradePosItem(c.parity, 4, n).strText, c.texts[n]) << c.parity;
        EXPECT_EQ(fx.pane.GetTradePosCountInfo(c.parity, 4), c.countText) << c.parity;
    }
    EXPECT_EQ(fx.pane.GetTradePosCountInfo(1, 5), QString()) << "one mark has no count text";
    // Two marks match, at positions 0 and 1, so position 2 gives a blank item, to be recognised by
    // its index of -1.
    const CTradeItem past = fx.pane.GetTradePosItem(0, 4, 2);
    EXPECT_EQ(past.nIndex, -1);
    EXPECT_EQ(past.dDateTime, DBL_MAX);

    // The result is 1 even when nothing is added, so it is no count, and the caller's list is
    // extended rather than cleared. The argument also differs from the queries above: 1 adds a
    // single mark here, while query 1 finds two on bar 4.
    QList<CTradeItem> out{Mark(1, 9, "kept")};
    EXPECT_EQ(fx.pane.GetTradeArray(2, out), 1);
    ASSERT_EQ(out.size(), 1);
    EXPECT_EQ(out[0].strText, QStringLiteral("kept"));
    EXPECT_EQ(fx.pane.GetTradeArray(1, out), 1);
    EXPECT_EQ(out.size(), 2);
}

} // namespace
