// Tied frames take the focused frame's item, period or visible dates: which frames change,
// what each is told and what the host hears, and the one message a refused call shows.
#include "ChartTabBar.h"
#include "ControlFixture.h"

#include <QTabBar>
#include <QTemporaryDir>

#include <functional>

namespace {

// Drives MakeSameAllConfig, which hands one aspect of the focused frame to the other frames whose
// sync is set. The kind picks the aspect: 28 the item, 29 the period, 30 the look, 31 the visible
// dates, 32 the drawings. The focused frame must be tied itself, or the call returns 0 and changes
// nothing.
class ChartWorkspaceSameConfig : public ChartControlTest {
public:
    // Three frames: the focused frame 0 shows 005930 on 5 minutes, frame 1 000660 and
    // frame 2 035420 by day; frames 0 and 1 are tied.
    CChartCtrl* ThreeFrames()
    {
        CChartCtrl* chart = MakeChart();
        chart->SetPathChtUserRoot(dir.path());
        chart->SetPathChtUser(dir.path() + QStringLiteral("/kim"));
        chart->SetChartTRNumber(QStringLiteral("0501"));
        chart->InitChartCtrl(0);
        chart->ChangeFrameSize(10, 0, 0);
        const char* codes[] = {"005930", "000660", "035420"};
        // Indexes 0 to 2 are used without a check, so the frame size chosen above must give at
        // least three frames. The daily frames also get 5 as their value for period type 2, so the
        // frames agree on that value from the start.
        for (int i = 0; i < 3; ++i) {
            FakeChartFrame* frame = At(chart, i);
            tagCommRequest& r = frame->window.request;
            r.strCode = QString::fromLatin1(codes[i]);
            r.strName = QStringLiteral("item %1").arg(i);
            r.nMarket = 1;
            r.nPeriodType = i == 0 ? 2 : 4;
            r.nPrdValue[2] = 5;
            frame->sync = i < 2 ? 1 : 0;
        }
        // The focused frame is the source of what is handed on, so the tests need index 0 focused
        // whatever frame creation left behind.
        chart->SetCurrentChartIndex(0);
        return chart;
    }
    static FakeChartFrame* At(CChartCtrl* chart, int index)
    {
        // The cast is unchecked and holds because the frames here are fakes. An index past the end
        // gives a null pointer, which callers do not test for.
        return static_cast<FakeChartFrame*>(chart->m_arChartManager.value(index));
    }
    // The host's notices for a frame, as "code" or "code text".
    QStringList NoticesOf(int frameId) const
    {
        // Arrival order is kept, so comparing the list also checks it: a release followed by a
        // request reads "8 ALL", "3". Focus notices are left out.
        QStringList out;
        for (const HostWindow::Notice& n : host.notices)
            if (n.frameId == frameId && n.code != CHART_HOST_FRAME_FOCUS)
                out << (n.text.isEmpty() ? QString::number(n.code) : QStringLiteral("%1 %2").arg(n.code).arg(n.text));
        return out;
    }

    // gtest builds a fixture object per test, so each test has its own folder, removed with the
    // object; the cases of one table share it.
    QTemporaryDir dir;
};

} // namespace

// A result of 1 does not mean that a frame changed: several rows expect 1 with no calls and no
// notices. A frame that does change gets its new record first and is then reset, while the host
// hears the release before the request.
TEST_F(ChartWorkspaceSameConfig, TiedFramesFollowTheFocusedFrame)
{
    struct Case {
        const char* what;
        int kind;
        std::function<void(CChartCtrl*)> setUp;
        int result;
        QStringList frame1Calls;   // the "set"/"reinit" calls frame 1 received
        QStringList frame1Notices; // what the host heard of frame 1
        QString frame1Code;
        int frame1Period;
        int messages; // timed messages shown
    };
    const auto none = [](CChartCtrl*) {};
    const Case cases[] = {
        {"item", 28, none, 1, {"set 5", "reinit 0 -1 0"}, {"8 ALL", "3"}, "005930", 4, 0},
        {"item shown already", 28, [](CChartCtrl* c) { At(c, 1)->window.overlapCodes << "005930/1"; }, 1, {}, {},
         "000660", 4, 0},
        {"period", 29, none, 1, {"set 8", "reinit 0 -1 0"}, {"8 ALL", "3"}, "000660", 2, 0},
        {"period of a listed-intraday market refused once",
         29,
         [](CChartCtrl* c) {
             // Both other frames are tied and in this market, so two frames refuse the minute
             // period while one message is expected: it is shown once a call, not once a frame.
             for (int i = 1; i < 3; ++i) {
                 At(c, i)->window.request.nMarket = 1013;
                 At(c, i)->sync = 1;
             }
         },
         1, {}, {}, "000660", 4, 1},
        {"a listed item takes the minute period",
         29,
         [](CChartCtrl* c) {
             // Same market as in the refused row, but the item's code is on the control's list,
             // which is enough to let the minute period through.
             At(c, 1)->window.request.nMarket = 1013;
             c->m_arEnableMinTickCode << QStringLiteral("000660");
         },
         1, {"set 8", "reinit 0 -1 0"}, {"8 ALL", "3"}, "000660", 2, 0},
        {"a listed item is found as the intraday list compares codes",
         29,
         [](CChartCtrl* c) {
             // The code and the list entry differ only in letter case and must still match. The
             // frame keeps its own lower-case spelling.
             At(c, 1)->window.request.nMarket = 1013;
             At(c, 1)->window.request.strCode = QStringLiteral("vn30f1m");
             c->m_arEnableMinTickCode << QStringLiteral("VN30F1M");
         },
         1, {"set 8", "reinit 0 -1 0"}, {"8 ALL", "3"}, "vn30f1m", 2, 0},
        {"dates between different periods refused once",
         31,
         [](CChartCtrl* c) { At(c, 2)->sync = 1; },
         1, {}, {}, "000660", 4, 1},
        {"dates with equal counts change nothing",
         31,
         [](CChartCtrl* c) { At(c, 1)->window.request.nPeriodType = 2; },
         1, {}, {}, "000660", 2, 0},
        {"the focused frame not tied", 28, [](CChartCtrl* c) { At(c, 0)->sync = 0; }, 0, {}, {}, "000660", 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CChartCtrl* chart = ThreeFrames();
        c.setUp(chart);
        FakeChartFrame* frame1 = At(chart, 1);
        frame1->window.calls.clear();
        host.notices.clear();
        WarningCapture warnings;
        // For the dates, period types must agree: type 2 against two tied frames of type 4 gives
        // one message and no change. With frame 1 on type 2 as well there is neither a message nor
        // a reset.
        EXPECT_EQ(chart->MakeSameAllConfig(ENChartDataEventType(c.kind)), c.result);
        // Other logged calls, such as reads, are dropped, so a row depends only on records set and
        // windows reset.
        QStringList calls;
        for (const QString& call : std::as_const(frame1->window.calls))
            if (call.startsWith(QStringLiteral("set")) || call.startsWith(QStringLiteral("reinit")))
                calls << call;
        EXPECT_EQ(calls, c.frame1Calls);
        EXPECT_EQ(NoticesOf(frame1->id), c.frame1Notices);
        EXPECT_EQ(frame1->window.request.strCode, c.frame1Code);
        EXPECT_EQ(frame1->window.request.nPeriodType, c.frame1Period);
        // The untied frame 2 is never asked for data unless it was tied.
        EXPECT_TRUE(host.Of(CHART_HOST_REQUEST).size() <= 1);
        EXPECT_EQ(warnings.texts.size(), c.messages) << warnings.texts.join(QLatin1Char('|')).toStdString();
        // Each case has its own control. m_chart is nulled so that the fixture's teardown does not
        // meet the deleted one.
        DeleteChartCtrl(m_chart);
        m_chart = nullptr;
    }
}

TEST_F(ChartWorkspaceSameConfig, ATodayFlagTakenIsToldToTheHost)
{
    CChartCtrl* chart = ThreeFrames();
    // Both frames now have period type 2 with value 5, so the today flag is the one period setting
    // this test makes differ. That alone must lead to a release, a new request and the notice 43.
    At(chart, 0)->window.request.nToday[2] = 1;
    At(chart, 1)->window.request.nPeriodType = 2;
    host.notices.clear();
    EXPECT_EQ(chart->MakeSameAllConfig(ENChartDataEventType(29)), 1);
    const auto today = host.Of(43);
    ASSERT_EQ(today.size(), 1);
    EXPECT_EQ(today[0].frameId, At(chart, 1)->id);
    // 1 in the high 16 bits and 6 in the low ones, 65542 in all.
    EXPECT_EQ(today[0].lParam, LPARAM((1 << 16) | 6));
    // The release comes before the request that carries the new record.
    const QStringList order = NoticesOf(At(chart, 1)->id);
    EXPECT_EQ(order, QStringList({QStringLiteral("8 ALL"), QStringLiteral("3"), QStringLiteral("43")}));
    EXPECT_EQ(host.Of(CHART_HOST_REQUEST).value(0).request.nToday[2], 1);
}

TEST_F(ChartWorkspaceSameConfig, TheLookAndTheDrawingsReachTheTiedFramesOnly)
{
    // The source's two rules; the tied frame 1 takes them as its own (its index, 1).
    const auto twoRules = [](CChartCtrl* c) {
        // The rules carry the source's index 0. A plain copy would leave frame 1 with rules for
        // another frame, so the loop further down expects index 1 in each of them.
        FakeChartWindow& source = At(c, 0)->window;
        source.rulesOrder = 2;
        for (int kind : {26, 30}) {
            tagEventHistoryInfo rule;
            rule.nChartIndex = 0;
            rule.nEventKind = kind;
            source.rules.append(rule);
        }
    };
    // Frame 2 gets the same code but stays untied, so only the missing tie can keep the drawings
    // from it. The period is captured by value because the returned function outlives this call.
    const auto sameItem = [](int period) {
        return [period](CChartCtrl* c) {
            for (int i = 1; i < 3; ++i)
                At(c, i)->window.request.strCode = QStringLiteral("005930");
            At(c, 1)->window.request.nPeriodType = period;
        };
    };
    struct Case {
        const char* what;
        int kind;
        std::function<void(CChartCtrl*)> setUp;
        QStringList sourceCalls; // the source's template and drawings calls
        QStringList frame1Calls; // the tied frame's
        QStringList frame1Notices;
        QList<int> frame1Rules; // the event kinds it watches afterwards
        int frame1Observe;
        int result = 1;
    };
    const QStringList lookOut{"templ save SameConfig|", "templ delete SameConfig"};
    const QStringList lookIn{"history", "trading", "templ load SameConfig 30 0"};
    const Case cases[] = {
        {"the look with the event rules", 30, twoRules, lookOut, lookIn, {"8 ALL"}, {26, 30}, 1},
        {"the look without rules leaves watching off", 30, [](CChartCtrl*) {}, lookOut, lookIn, {"8 ALL"}, {}, 0},
        {"a look that could not be saved changes no frame", 30,
         [&](CChartCtrl* c) {
             twoRules(c);
             // With the save failing, the result is 0 and the source logs the save alone: no
             // delete follows, and frame 1 is neither loaded nor released.
             At(c, 0)->window.templResult = false;
         },
         {"templ save SameConfig|"}, {}, {}, {}, -1, 0},
        {"drawings to a daily frame of the same item", 32, sameItem(4), {"drawings save SameANAL"},
         {"drawings load SameANAL", "drawings reset 0 1"}, {}, {}, -1},
        {"drawings to a tick frame of the same item", 32, sameItem(0), {"drawings save SameANAL"},
         {"drawings load SameANAL", "drawings reset 1 1"}, {}, {}, -1},
        {"drawings never reach another item", 32, [](CChartCtrl*) {}, {"drawings save SameANAL"}, {}, {}, {}, -1},
    };
    // Keeps the order of the calls, so a row also checks that the source saves before it deletes
    // and that a tied frame loads drawings before resetting them.
    const auto persistence = [](const QStringList& calls) {
        QStringList out;
        for (const QString& call : calls)
            if (call.startsWith(QStringLiteral("templ")) || call.startsWith(QStringLiteral("drawings")) ||
                call == QStringLiteral("history") || call == QStringLiteral("trading"))
                out << call;
        return out;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CChartCtrl* chart = ThreeFrames();
        c.setUp(chart);
        FakeChartFrame* frame1 = At(chart, 1);
        FakeChartFrame* frame2 = At(chart, 2);
        // A start value that tells three outcomes apart: 1 when rules were taken, 0 when the look
        // came without rules, and -1 when the frame was not touched.
        frame1->observe = -1;
        for (int i = 0; i < 3; ++i)
            At(chart, i)->window.calls.clear();
        host.notices.clear();
        EXPECT_EQ(chart->MakeSameAllConfig(ENChartDataEventType(c.kind)), c.result);
        EXPECT_EQ(persistence(At(chart, 0)->window.calls), c.sourceCalls);
        EXPECT_EQ(persistence(frame1->window.calls), c.frame1Calls);
        EXPECT_EQ(NoticesOf(frame1->id), c.frame1Notices);
        QList<int> kinds;
        for (const tagEventHistoryInfo& rule : std::as_const(frame1->window.rules)) {
            kinds << rule.nEventKind;
            EXPECT_EQ(rule.nChartIndex, 1);
        }
        EXPECT_EQ(kinds, c.frame1Rules);
        // The order is compared only where rules were taken; the other rows say nothing about it.
        if (!c.frame1Rules.isEmpty())
            EXPECT_EQ(frame1->window.rulesOrder, 2);
        EXPECT_EQ(frame1->observe, c.frame1Observe);
        // Neither the look nor the drawings nor a request reach the untied frame.
        EXPECT_TRUE(persistence(frame2->window.calls).isEmpty());
        EXPECT_TRUE(NoticesOf(frame2->id).isEmpty());
        // The look releases the tied frame's data at the host, "8 ALL", yet asks for none; the
        // drawings cause no notice for it.
        EXPECT_TRUE(host.Of(CHART_HOST_REQUEST).isEmpty());
        DeleteChartCtrl(m_chart);
        m_chart = nullptr;
    }
}

// The tab bar is handled after the tied frames have taken the look but before the template is
// deleted. A failure there therefore returns 0 with frame 1 already changed and the template still
// in place.
TEST_F(ChartWorkspaceSameConfig, AMaximisedControlRefillsItsTabsOrEndsWithZeroWithoutATabBar)
{
    CChartCtrl* chart = ThreeFrames();
    chart->m_bChartFrameMax = TRUE;
    chart->m_bShowTabBar = 0;
    // Without a bar the next call has to create one, which is the step made to fail below.
    chart->DestroyTabBar();

    // No tab bar can be made: the frames changed already, the look's template stays.
    CChartTabBar::FailNextCreates(1);
    EXPECT_EQ(chart->MakeSameAllConfig(ENChartDataEventType(30)), 0);
    // The setting belongs to the class, not to one bar, so it is put back to 0 before the call
    // that must succeed.
    CChartTabBar::FailNextCreates(0);
    EXPECT_EQ(chart->m_pTabBar, nullptr);
    EXPECT_TRUE(At(chart, 1)->window.calls.contains(QStringLiteral("templ load SameConfig 30 0")));
    EXPECT_FALSE(At(chart, 0)->window.calls.contains(QStringLiteral("templ delete SameConfig")));

    // With the bar: shown, a tab per frame, the focused frame's selected.
    for (int i = 0; i < 3; ++i)
        At(chart, i)->chartTitle = QStringLiteral("title %1").arg(i);
    // Frame 1 is tied, so it can be the source. An index other than 0 also shows that the selected
    // tab follows the focus.
    chart->SetCurrentChartIndex(1);
    EXPECT_EQ(chart->MakeSameAllConfig(ENChartDataEventType(30)), 1);
    ASSERT_NE(chart->m_pTabBar, nullptr);
    EXPECT_EQ(chart->m_bShowTabBar, 1);
    EXPECT_EQ(chart->m_pTabBar->GetTabTexts(), (QStringList{"title 0", "title 1", "title 2"}));
    EXPECT_EQ(chart->m_pTabBar->GetTabCtrl()->currentIndex(), 1);

    // The drawings leave the tabs alone.
    At(chart, 0)->chartTitle = QStringLiteral("renamed");
    // The title changed just before, so a refill would show "renamed" on the first tab; the old
    // text proves that kind 32 does not refill.
    chart->MakeSameAllConfig(ENChartDataEventType(32));
    EXPECT_EQ(chart->m_pTabBar->GetTabTexts().value(0), QStringLiteral("title 0"));
}
