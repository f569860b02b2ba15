/*
 * Drives a timer control with a clock that is moved by hand, so seconds of ticking are checked
 * without waiting for them. The tests set the control's text properties, create its window,
 * advance the clock and count the OnTimer calls in the script record. Order matters:
 * script.enabled and form.loading are shared fixture state, so a test sets them before the step
 * they are meant to affect.
 */
#include "FormControls/StdTimerCtrl.h"

#include "ManualTimerClock.h"
#include "PropertyAccess.h"
#include "StdControlFixture.h"

#include <QLabel>

namespace {

class TimerCtrlTest : public StdControlFixture {
protected:
    TimerCtrlTest()
    {
        timer.SetName(QStringLiteral("timer1"));
        timer.m_rcReal = CRealRect(10, 10, 60, 30);
    }
    void Set(const char* name, const QString& value) { SetProp(timer, name, value); }
    // Counts the OnTimer calls since the record was last cleared, whichever control raised them.
    int Ticks() const { return int(Events().count(QStringLiteral("OnTimer"))); }

    // Declared before the timer, so it is built first and still exists when the timer is
    // destroyed.
    ManualTimerClock clock;
    CStdTimerCtrl timer;
};

struct CountCase {
    const char* name;
    const char* interval;
    const char* precision;
    // Null leaves the property unset, so the control's default applies.
    const char* enable;
    long long advance;
    int ticks;
};

} // namespace

TEST_F(TimerCtrlTest, TheIntervalCountsSecondsOrMillisecondsOnceEnabled)
{
    // With Precision 0 an Interval of 2 means 2000 ms, so 5000 ms hold two ticks; with Precision 1
    // it means 2 ms, so 5 ms hold two as well.
    const CountCase cases[] = {
        {"every 2 seconds", "2", "0", "1", 5000, 2},
        {"every 2 milliseconds", "2", "1", "1", 5, 2},
        {"the default Enable is off", "2", "0", nullptr, 10000, 0},
        {"Enable off in the form file", "1", "0", "0", 10000, 0},
        {"no interval, no timer", "0", "0", "1", 10000, 0},
    };
    for (const CountCase& c : cases) {
        // The record outlives each row's control, so it is emptied before the next count.
        script.calls.clear();
        CStdTimerCtrl ctrl;
        for (const auto& [name, value] : {std::pair{"Interval", c.interval}, std::pair{"Precision", c.precision},
                                          std::pair{"Enable", c.enable}}) {
            if (value)
                SetProp(ctrl, name, QString::fromLatin1(value));
        }
        ASSERT_EQ(ctrl.Create(parent.hwnd(), &form, 1), 1) << c.name;
        clock.Advance(c.advance);
        EXPECT_EQ(Ticks(), c.ticks) << c.name;
        EXPECT_FALSE(ctrl.Window()->isVisible()) << c.name << ": a running form hides the timer";
    }
}

TEST_F(TimerCtrlTest, ScriptsStartAndStopTheTimerAndLoadingFormsHearNoTicks)
{
    Set("Interval", QStringLiteral("1"));
    ASSERT_EQ(timer.Create(parent.hwnd(), &form, 1), 1);
    clock.Advance(3000);
    EXPECT_EQ(Ticks(), 0);

    Set("Enable", QStringLiteral("1"));
    EXPECT_EQ(clock.ElapseOf(timer.m_hWnd, CStdTimerCtrl::kTimerId), 1000u);
    clock.Advance(3000);
    EXPECT_EQ(Ticks(), 3);

    Set("Interval", QStringLiteral("0"));
    EXPECT_FALSE(timer.IsTimerRunning());
    clock.Advance(3000);
    EXPECT_EQ(Ticks(), 3);

    // A live interval starts the timer even with Enable off.
    Set("Enable", QStringLiteral("0"));
    Set("Interval", QStringLiteral("5"));
    EXPECT_EQ(clock.ElapseOf(timer.m_hWnd, CStdTimerCtrl::kTimerId), 5000u);
    Set("Precision", QStringLiteral("1"));
    EXPECT_EQ(clock.ElapseOf(timer.m_hWnd, CStdTimerCtrl::kTimerId), 5u);
    EXPECT_EQ(PropOf(timer, "Interval"), QStringLiteral("5"));

    form.loading = 1;
    // At 5 ms a tick these 50 ms would give ten. The later 10 ms add two to the 3 counted before,
    // so the skipped ticks are not made up.
    clock.Advance(50);
    EXPECT_EQ(Ticks(), 3) << "ticks while the form loads raise nothing";
    form.loading = 0;
    clock.Advance(10);
    EXPECT_EQ(Ticks(), 5);

    DestroyWindow(timer.m_hWnd);
    EXPECT_FALSE(timer.IsTimerRunning());
    EXPECT_TRUE(clock.timers.empty());
}

TEST_F(TimerCtrlTest, TheDesignerShowsABorderedTimerBoxThatNeverTicks)
{
    script.enabled = 0;
    Set("Enable", QStringLiteral("1"));
    ASSERT_EQ(timer.Create(parent.hwnd(), &form, 1), 1);
    ShowActive();
    QLabel* box = timer.Window();
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->text(), QStringLiteral("Timer"));
    EXPECT_EQ(box->frameShape(), QFrame::Box);
    EXPECT_FALSE(timer.IsTimerRunning());
    clock.Advance(5000);
    EXPECT_EQ(Ticks(), 0);
}
