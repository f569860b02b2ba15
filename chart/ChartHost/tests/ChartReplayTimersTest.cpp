// The chart window's one timer handler under a fake clock: the replay step (10), its pause
// mark (11), the comparison rotation step (12) and the tool tip's delayed request (100).

#include "ChartWndFixture.h"
#include "FakeChartClock.h"

#include "ChartPaint/BlockChain.h"

#include "platform/Sound.h"

#include <functional>

namespace {

class ChartReplayTimers : public ChartWndFixture {
protected:
    void Bars(int count)
    {
        for (int i = 0; i < count; ++i)
            AddBars({20260101.0 + i});
        wnd->GetBlockChain()->InitPacketSize(count, 1);
    }
    LRESULT Replay(WPARAM interval, LPARAM what)
    {
        return SendMessage(wnd->GetSafeHwnd(), WM_CHART_REPLAY_CONTROL, interval, what);
    }
    FakeChartClock clock;
    CSoundRecorder sounds;
};

TEST_F(ChartReplayTimers, EachTimerStepsUnderTheOneHandler)
{
    struct Case {
        const char* name;
        UINT_PTR id;
        int period;
        std::function<void()> start;
        // What one period did, then what a further four periods did.
        std::function<void()> afterOne, afterMore;
    } cases[] = {
        {"replay step", 10, 500,
         [this] {
             Bars(3);
             wnd->ChangeShowDataRepeatDlg(1);
             Replay(500, 0);
         },
         [this] { EXPECT_EQ(wnd->GetReplayPos(), 1); },
         [this] {
             // Three steps, then the completion kills the step timer.
             EXPECT_EQ(wnd->GetReplayPos(), 3);
             EXPECT_FALSE(wnd->IsReplayRunning());
             EXPECT_FALSE(clock.IsArmed(10));
             EXPECT_EQ(sounds.BeepCount(), 1);
         }},
        {"pause mark", 11, 1000,
         [this] {
             Bars(3);
             wnd->ChangeShowDataRepeatDlg(1);
             Replay(500, 0);
             Replay(0, 1);
         },
         [this] {
             // The mark only keeps the pause: no step while it ticks.
             EXPECT_EQ(wnd->GetReplayPos(), 0);
             EXPECT_FALSE(clock.IsArmed(10));
         },
         [this] {
             EXPECT_EQ(wnd->GetReplayPos(), 0);
             EXPECT_TRUE(wnd->IsReplayPaused());
             // Resuming goes on from the same bar at the new speed.
             Replay(200, 3);
             EXPECT_FALSE(clock.IsArmed(11));
             EXPECT_EQ(clock.Period(10), 200);
             clock.Advance(200);
             EXPECT_EQ(wnd->GetReplayPos(), 1);
         }},
        {"rotation step", 12, 1000,
         [this] {
             Bars(3);
             pane->ChangePriceKindType(3);
             for (int i = 0; i < 2; ++i)
                 wnd->AddChartCompareObject(QStringLiteral("00066%1").arg(i), QStringLiteral("Item%1").arg(i),
                                              QStringLiteral("1"), {}, {}, 0, -1);
             wnd->ChangeSpeedAutoRotate(1000);
         },
         [this] { EXPECT_EQ(wnd->GetCompareRotateIndex(), 0); },
         [this] {
             // Every item had its turn and the walk started again; the timer keeps going.
             const int items = pane->GetBlockObjectCount(-1, -1);
             ASSERT_GT(items, 1);
             EXPECT_EQ(wnd->GetCompareRotateIndex(), 5 % (items + 1) - 1);
             EXPECT_TRUE(clock.IsArmed(12));
         }},
        {"delayed request", 100, 300,
         [this] {
             Bars(3);
             pane->SetToolTipEx(1);
             control.events.clear();
             wnd->WindowProc(WM_CHART_DATATIP_EVENT, 10, 1);
             EXPECT_TRUE(control.events.isEmpty());
         },
         [this] {
             ASSERT_EQ(control.events.size(), 1);
             EXPECT_FALSE(wnd->IsReRequestPending());
         },
         [this] {
             // Once only.
             EXPECT_EQ(control.events.size(), 1);
             EXPECT_FALSE(clock.IsArmed(100));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeFrame();
        clock.armed.clear();
        sounds.Clear();
        c.start();
        ASSERT_TRUE(clock.IsArmed(c.id));
        EXPECT_EQ(clock.Period(c.id), c.period);
        clock.Advance(c.period - 1);
        clock.Advance(1);
        c.afterOne();
        clock.Advance(4 * c.period);
        c.afterMore();
        wnd->StopDataRepeat(0);
        wnd->KillCompareAutoRotate();
    }
}

TEST_F(ChartReplayTimers, AToolTipBarLeftBeforeTheDelayAsksForNothing)
{
    Bars(3);
    pane->SetToolTipEx(1);
    control.events.clear();
    wnd->WindowProc(WM_CHART_DATATIP_EVENT, 10, 1);
    clock.Advance(299);
    EXPECT_TRUE(control.events.isEmpty());
    // A negative bar drops the pending request.
    wnd->WindowProc(WM_CHART_DATATIP_EVENT, 10, LPARAM(-1));
    EXPECT_FALSE(clock.IsArmed(100));
    clock.Advance(1000);
    EXPECT_TRUE(control.events.isEmpty());
}

} // namespace
