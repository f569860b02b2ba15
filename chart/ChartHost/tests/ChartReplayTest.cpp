// Chart replay driven tick by tick: the test is the clock, sending the window's timer
// messages itself, so that a replay of 100 bars at 500 ms runs without waiting 50 s.

#include "ChartWndFixture.h"

#include "ChartDialogs/DataRepeatDlg.h"
#include "ChartDialogs/MessageDlg.h"
#include "ChartPaint/BlockChain.h"

#include "platform/Sound.h"
#include "platform/Window.h"

namespace {

constexpr UINT kStep = 10;

class ChartReplay : public ChartWndFixture {
protected:
    void SetUp() override
    {
        ChartWndFixture::SetUp();
        for (int i = 0; i < 100; ++i)
            AddBars({20260101.0 + i});
        wnd->GetBlockChain()->InitPacketSize(100, 1);
        wnd->ChangeShowDataRepeatDlg(1);
        TakeMessage();
    }
    LRESULT Request(WPARAM interval, LPARAM what)
    {
        return SendMessage(wnd->GetSafeHwnd(), WM_CHART_REPLAY_CONTROL, interval, what);
    }
    // One tick of the step timer, as the clock would deliver it.
    void Tick() { SendMessage(wnd->GetSafeHwnd(), WM_TIMER, kStep, 0); }
    // Ticks until the replay stops running; the ticks it took (at most limit).
    int RunOut(int limit = 1000)
    {
        int ticks = 0;
        while (wnd->IsReplayRunning() && ticks < limit) {
            Tick();
            ++ticks;
        }
        return ticks;
    }
    // The bars the chart area holds.
    int ShownBars() const { return pane->GetPacketTotSize(); }
    // The message shown now; its time is then over, so that the next can show.
    QString TakeMessage()
    {
        CMessageDlg* message = wnd->findChild<CMessageDlg*>();
        if (!message || !message->isVisible())
            return QString();
        const QString text = message->GetMessage();
        SendMessage(message->GetSafeHwnd(), WM_TIMER, CMessageDlg::kTimerId, 0);
        return text;
    }
    CSoundRecorder sounds;
};

TEST_F(ChartReplay, HundredBarsAtHalfASecondEndAfterHundredSteps)
{
    EXPECT_EQ(Request(500, 0), 1);
    EXPECT_EQ(TakeMessage(), QStringLiteral("장중 리얼 데이터 수신이 중지됩니다"));
    // The live feed stops and the control hears of the replay: its end and the frame id.
    const RecordingWindow::Message* stop = control.Last(WM_CHART_DATA_EVENT);
    ASSERT_NE(stop, nullptr);
    EXPECT_EQ(stop->wParam, WPARAM(0x15000B));
    const RecordingWindow::Message* start = control.Last(WM_CHART_CTRL_EVENT);
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->wParam, WPARAM(4));
    EXPECT_EQ(start->lParam, LPARAM((100 << 16) | 100));
    EXPECT_EQ(wnd->GetReplayInterval(), 500);
    EXPECT_EQ(wnd->GetReplayPos(), 0);

    int steps = 0;
    while (wnd->IsReplayRunning() && steps < 200) {
        Tick();
        if (wnd->IsReplayRunning()) {
            ++steps;
            ASSERT_EQ(wnd->GetReplayPos(), steps);
            ASSERT_EQ(ShownBars(), steps);
        }
    }
    EXPECT_EQ(steps, 100);
    EXPECT_EQ(sounds.BeepCount(), 1);
    EXPECT_EQ(TakeMessage(), QStringLiteral("차트 복기가 완료되었습니다"));
    EXPECT_EQ(wnd->GetDataRepeatDlg()->m_nRepeatState, -1);
    // A late tick changes nothing and sounds nothing.
    Tick();
    EXPECT_EQ(wnd->GetReplayPos(), 100);
    EXPECT_EQ(sounds.BeepCount(), 1);

    // Run again after the end: from no bars.
    Request(300, 0);
    EXPECT_EQ(wnd->GetReplayPos(), 0);
    EXPECT_EQ(wnd->IsReplayRunning(), 1);
    EXPECT_EQ(RunOut(), 101);
}

TEST_F(ChartReplay, PauseResumeStopAndClose)
{
    Request(500, 0);
    for (int i = 0; i < 10; ++i)
        Tick();
    TakeMessage();
    Request(0, 1);
    EXPECT_EQ(TakeMessage(), QStringLiteral("차트 복기가 일시 중지됩니다"));
    EXPECT_EQ(wnd->IsReplayPaused(), 1);
    EXPECT_EQ(wnd->IsReplayRunning(), 0);
    // Paused, a tick is no step.
    Tick();
    EXPECT_EQ(wnd->GetReplayPos(), 10);

    // Resume at another speed: the same bar onwards.
    Request(200, 3);
    EXPECT_EQ(wnd->IsReplayPaused(), 0);
    EXPECT_EQ(wnd->GetReplayInterval(), 200);
    Tick();
    EXPECT_EQ(wnd->GetReplayPos(), 11);
    // A resume without an interval keeps the last one.
    Request(0, 1);
    Request(WPARAM(-1), 3);
    EXPECT_EQ(wnd->GetReplayInterval(), 200);
    TakeMessage();

    // Stop: the forced-stop message, the partial chart stays.
    Request(0, 2);
    EXPECT_EQ(TakeMessage(), QStringLiteral("차트 복기가 강제 중지됩니다"));
    EXPECT_EQ(wnd->IsReplayRunning(), 0);
    EXPECT_EQ(ShownBars(), 11);

    // Closing the panel mid-replay stops without a message and keeps the bars shown.
    Request(500, 0);
    TakeMessage();
    for (int i = 0; i < 5; ++i)
        Tick();
    Request(0, 4);
    EXPECT_EQ(TakeMessage(), QString());
    EXPECT_EQ(wnd->IsReplayRunning(), 0);
    EXPECT_FALSE(wnd->GetDataRepeatDlg()->isVisible());
    EXPECT_EQ(ShownBars(), 5);
    EXPECT_EQ(control.ctrlEvents.count(22), 2);
}

TEST_F(ChartReplay, EmptyChartOnlyStopsTheFeed)
{
    MakeFrame();
    wnd->ChangeShowDataRepeatDlg(1);
    TakeMessage();
    control.messages.clear();
    control.ctrlEvents.clear();
    Request(500, 0);
    EXPECT_EQ(control.Count(WM_CHART_DATA_EVENT), 1);
    EXPECT_EQ(wnd->IsReplayRunning(), 0);
    EXPECT_EQ(control.ctrlEvents.count(4), 0);
}

} // namespace
