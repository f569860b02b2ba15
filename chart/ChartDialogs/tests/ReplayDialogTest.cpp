// The replay panel: the requests its buttons post to the chart window in each state, the
// user's own interval, the end of a replay, and closing it.
#include "DataRulesTestSupport.h"
#include "RecordingWindow.h"

#include "ChartDialogs/DataRepeatDlg.h"
#include "ChartDialogs/DataRepeatIds.h"

#include "ChartKernel/ChartMessages.h"

#include "TestMain/QtTry.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace data_repeat;

namespace {

// A chart window with the panel made as the chart window makes it.
struct ReplayPanel {
    // The chart is declared before the panel, so it is built first and destroyed last; the panel
    // holds a pointer to it from construction on.
    RecordingWindow chart;
    CDataRepeatDlg panel{&chart};

    ReplayPanel()
    {
        chart.resize(400, 300);
        // Moved off the screen's origin so that a panel left at (0, 0) could not pass the position
        // check in the first test.
        chart.move(120, 80);
        chart.show();
        panel.CreateDataRepeatDlg(&chart);
        panel.show();
    }
    // The requests that reached the chart window since the last look, as (interval, request).
    QList<std::pair<WPARAM, LPARAM>> Posted()
    {
        // Posted messages wait in the event queue until it is processed, so without this a request
        // just made would be missing. Clearing the record afterwards makes each call report only
        // what came since the previous one.
        QCoreApplication::processEvents();
        QList<std::pair<WPARAM, LPARAM>> requests;
        for (const RecordingWindow::Message& m : chart.messages) {
            if (m.message == WM_CHART_REPLAY_CONTROL)
                requests.append({m.wParam, m.lParam});
        }
        chart.messages.clear();
        return requests;
    }
    // Only clicks: the request stays queued until events are processed, which lets a test look at
    // the chart window before it arrives.
    void Press(UINT id) { QTest::mouseClick(qobject_cast<QPushButton*>(panel.GetDlgItem(id)), Qt::LeftButton); }
    bool Enabled(UINT id) const { return panel.GetDlgItem(id)->isEnabled(); }
    std::array<bool, 3> Buttons() const
    {
        return {Enabled(IDC_REPEAT_PLAY), Enabled(IDC_REPEAT_PAUSE), Enabled(IDC_REPEAT_STOP)};
    }
    QComboBox* Speed() const { return qobject_cast<QComboBox*>(panel.GetDlgItem(IDC_REPEAT_SPEED)); }
    QLineEdit* Interval() const { return qobject_cast<QLineEdit*>(panel.GetDlgItem(IDC_REPEAT_INTERVAL)); }
};

using ReplayRequest = std::pair<WPARAM, LPARAM>;
using ReplayRequests = QList<ReplayRequest>;

} // namespace

TEST(ReplayDialog, ButtonsPostTheRequestOfEachState)
{
    ReplayPanel r;
    EXPECT_EQ(r.panel.pos(), r.chart.mapToGlobal(QPoint(0, 0))) << "the panel sits on the chart's corner";
    EXPECT_EQ(r.Buttons(), (std::array<bool, 3>{true, false, false}));
    EXPECT_EQ(r.Speed()->currentText(), QStringLiteral("0.1초"));
    data_rules_tests::ChooseEntry(r.Speed(), 8);
    ASSERT_EQ(r.Speed()->currentText(), QStringLiteral("3초"));

    // The steps run in order on one panel, each starting from the state the one before left. The
    // request number is 0 for start, 1 for pause, 2 for stop, 3 for resume and 4 for close; only
    // start and resume carry the interval, here 3000. Play therefore sends 3 from state 0 (paused)
    // but 0 from state -1 (stopped). Close leaves the state and the buttons as they were.
    const struct {
        UINT button;
        ReplayRequests posted;
        int state;
        std::array<bool, 3> buttons;
    } steps[] = {
        {IDC_REPEAT_PLAY, {{3000, 0}}, 1, {false, true, true}},
        {IDC_REPEAT_PAUSE, {{0, 1}}, 0, {true, false, true}},
        {IDC_REPEAT_PLAY, {{3000, 3}}, 1, {false, true, true}},
        {IDC_REPEAT_STOP, {{0, 2}}, -1, {true, false, false}},
        {IDC_REPEAT_PLAY, {{3000, 0}}, 1, {false, true, true}},
        {IDC_REPEAT_CLOSE, {{0, 4}}, 1, {false, true, true}},
    };
    int step = 0;
    for (const auto& s : steps) {
        r.Press(s.button);
        EXPECT_EQ(r.Posted(), s.posted) << "step " << step;
        EXPECT_EQ(r.panel.m_nRepeatState, s.state) << "step " << step;
        EXPECT_EQ(r.Buttons(), s.buttons) << "step " << step;
        ++step;
    }
    // Play while running posts nothing (the button is off; its command is what it would do).
    r.panel.OnPlay();
    EXPECT_EQ(r.Posted(), ReplayRequests{});
    // The request is posted: the chart window has it only after the button returned.
    r.Press(IDC_REPEAT_PAUSE);
    // Counted directly, because Posted() would process events first and hide whether the request
    // had been waiting in the queue.
    EXPECT_EQ(r.chart.Count(WM_CHART_REPLAY_CONTROL), 0);
    QTRY_COMPARE(r.chart.Count(WM_CHART_REPLAY_CONTROL), 1);
}

TEST(ReplayDialog, UserIntervalIsTypedInMilliseconds)
{
    // Made before the first Play, so that the message about the empty interval is collected for
    // the check below.
    data_rules_tests::DialogBoxes boxes;
    ReplayPanel r;
    EXPECT_FALSE(r.Interval()->isEnabled());
    data_rules_tests::ChooseEntry(r.Speed(), CDataRepeatDlg::kUserSpeed);
    EXPECT_TRUE(r.Interval()->isEnabled());
    // Entry 9 is the last fixed speed; choosing it must turn the interval field off again.
    data_rules_tests::ChooseEntry(r.Speed(), 9);
    EXPECT_FALSE(r.Interval()->isEnabled());
    data_rules_tests::ChooseEntry(r.Speed(), CDataRepeatDlg::kUserSpeed);

    r.Press(IDC_REPEAT_PLAY);
    EXPECT_EQ(boxes.Texts(), QStringList{"시간을 입력하세요"});
    // A refused Play changes nothing: no request goes out, the state stays -1 and the button stays
    // on for another try.
    EXPECT_EQ(r.Posted(), ReplayRequests{});
    EXPECT_EQ(r.panel.m_nRepeatState, -1);
    EXPECT_TRUE(r.Enabled(IDC_REPEAT_PLAY));

    // The letter and the minus sign are dropped as they are typed, so 7, 5 and 0 remain and Play
    // posts 750 as the interval.
    QTest::keyClicks(r.Interval(), QStringLiteral("7a5-0"));
    EXPECT_EQ(r.Interval()->text(), QStringLiteral("750")) << "digits only";
    r.Press(IDC_REPEAT_PLAY);
    EXPECT_EQ(r.Posted(), (ReplayRequests{{750, 0}}));

    // Every entry's interval.
    const int intervals[] = {100, 200, 300, 500, 700, 1000, 1500, 2000, 3000, 5000};
    for (int i = 0; i < 10; ++i) {
        // Stopping first makes the next Play a start with request 0; while running, Play would
        // post nothing. The first pass ends the 750 ms replay from above. Posted() then discards
        // the stop request, leaving only the start to compare.
        r.Press(IDC_REPEAT_STOP);
        r.Posted();
        data_rules_tests::ChooseEntry(r.Speed(), i);
        r.Press(IDC_REPEAT_PLAY);
        EXPECT_EQ(r.Posted(), (ReplayRequests{{WPARAM(intervals[i]), 0}})) << r.Speed()->currentText().toStdString();
    }
}

TEST(ReplayDialog, AFinishedReplayStartsAfreshAndClosingAsksTheChartWindow)
{
    ReplayPanel r;
    data_rules_tests::ChooseEntry(r.Speed(), 5);
    r.Press(IDC_REPEAT_PLAY);
    r.Press(IDC_REPEAT_PAUSE);
    r.Posted();
    // The replay is paused here, so a plain Play would resume with request 3. Completing it
    // returns the buttons to the stopped set, and the next Play sends 0 with entry 5's 1000 ms.
    r.panel.SetCompleteRepeat();
    EXPECT_EQ(r.Posted(), ReplayRequests{}) << "the end of a replay sends nothing";
    EXPECT_EQ(r.Buttons(), (std::array<bool, 3>{true, false, false}));
    r.Press(IDC_REPEAT_PLAY);
    EXPECT_EQ(r.Posted(), (ReplayRequests{{1000, 0}})) << "a fresh start, not a resume";

    // Enter and Escape press nothing; the close box asks at once and the panel stays.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape})
        QTest::keyClick(&r.panel, key);
    EXPECT_EQ(r.Posted(), ReplayRequests{});
    EXPECT_TRUE(r.panel.isVisible());
    r.panel.close();
    // Read before any event processing, so a count of 1 can only come from a direct send. Posted()
    // must come after it, since it clears the record.
    EXPECT_EQ(r.chart.Count(WM_CHART_REPLAY_CONTROL), 1) << "sent, not posted";
    EXPECT_EQ(r.Posted(), (ReplayRequests{{0, 4}}));
    EXPECT_TRUE(r.panel.isVisible());
    EXPECT_TRUE(r.panel.IsCreated());

    // The panel still has entry 5 chosen from the run above, so both the state and the speed list
    // have something to reset.
    r.panel.InitDataRepeatInfo();
    EXPECT_EQ(r.panel.m_nRepeatState, -1);
    EXPECT_EQ(r.Speed()->currentIndex(), 0);
}
