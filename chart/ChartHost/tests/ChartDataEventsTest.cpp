/*
 * Sends chart data events to a real control with two frames and checks the three places an event
 * shows up: the message result, the calls recorded by the fake chart windows, and the notices the
 * host received. The event number travels in the high word of wParam, a frame id or a code to pass
 * on in the low word, and the request record in lParam. Each test starts from MakeTwoFrames, which
 * empties the recorded calls and notices, so what is compared afterwards belongs to the event
 * alone. Tables of cases build and end a control per case, because an event can leave changed
 * requests, timers or focus behind.
 */
#include "ControlFixture.h"
#include "RequestRecords.h"

#include "ChartTabBar.h"

#include <QDate>

namespace {

// A chart control with frames 100 and 101 (focus on 100), each on a day chart of its own
// item; the host's notices and the frames' calls are cleared.
class ChartDataEvents : public ChartControlTest {
protected:
    // Adding a frame is followed by SetCurrentChartIndex(0), so the focus is on 100 whatever the
    // adding did to it. The clearing comes last because building the frames can itself record
    // calls and notices.
    CChartCtrl* MakeTwoFrames()
    {
        CChartCtrl* chart = MakeChart();
        chart->InitChartCtrl(0);
        chart->AddChartFrame(0);
        chart->SetCurrentChartIndex(0);
        // Code and name carry the frame id, so an expected text such as "101:8 CODE101" also
        // proves which frame's request was read.
        for (int id : {100, 101}) {
            FakeChartWindow& wnd = Frame(id)->window;
            wnd.request.strCode = QStringLiteral("CODE%1").arg(id);
            wnd.request.strName = QStringLiteral("NAME%1").arg(id);
            wnd.request.nMarket = 1;
            wnd.request.nPeriodType = PPT_DAY;
            wnd.calls.clear();
        }
        host.notices.clear();
        return chart;
    }
    // Packs event and low into one wParam: event 24 with low 101 gives (24 << 16) | 101.
    // SendMessage returns only after the control has handled the event, so the caller may pass a
    // record from its own stack and compare the results at once.
    LRESULT Send(CChartCtrl* chart, int event, int low, const tagCommRequest* req)
    {
        return SendMessage(chart->GetSafeHwnd(), WM_CHART_DATA_EVENT, (WPARAM(event) << 16) | WPARAM(low),
                           reinterpret_cast<LPARAM>(req));
    }
    // Flattens the notices to "frame:code", with the text after a blank when there is one: frame
    // 100, code 8, text CODE100 becomes "100:8 CODE100". The order of arrival is kept, so
    // comparing the list also checks the order.
    QStringList Notices() const
    {
        QStringList texts;
        for (const HostWindow::Notice& n : host.notices)
            texts.append(QStringLiteral("%1:%2%3").arg(n.frameId).arg(n.code).arg(n.text.isEmpty() ? QString() : " " + n.text));
        return texts;
    }
};

// The market is fixed at 1, the same as that of both frames' requests, so a case differs from its
// frame by code and period only.
tagCommRequest Record(const QString& code, int period)
{
    return ItemRecord(code, 1, period);
}

} // namespace

TEST_F(ChartDataEvents, EarlyAndPassedOnEventsNeedNoRequestRecordOfTheirFrame)
{
    struct Case {
        int event, low;
        LPARAM value;
        QStringList calls;
        QStringList notices;
    };
    // Low has two meanings in this table: for 19, 20 and 21 it is not a frame id and the focused
    // frame 100 is concerned, while for 35 it names the frame.
    const Case cases[] = {
        {19, 3, 0, {"rerequest 0 19 -1 -1"}, {}},
        {20, 8, 0, {}, {"100:8"}},
        {21, 5, 0, {"real 0"}, {"100:5"}},
        {35, 101, 0, {}, {"101:37"}},
        // A frame id no frame has.
        {35, 555, 0, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        CChartCtrl* chart = MakeTwoFrames();
        chart->AddTimerID(100);
        const LRESULT result = SendMessage(chart->GetSafeHwnd(), WM_CHART_DATA_EVENT, (WPARAM(c.event) << 16) | c.low, c.value);
        // These events answer -1 even when they were carried out, so only the calls and notices
        // tell a handled event from an ignored one.
        EXPECT_EQ(result, -1);
        EXPECT_EQ(Frame(100)->window.calls + Frame(101)->window.calls, c.calls);
        EXPECT_EQ(Notices(), c.notices);
        // The focused frame leaves the timer list on 19, 20 and 21.
        EXPECT_EQ(chart->m_arTimerID.contains(100), c.event == 35);
        // The control is ended inside the loop so the next case gets fresh frames numbered 100 and
        // 101 again. The pointer is cleared with it, since gtest runs TearDown once more after the
        // test body.
        TearDown();
        m_chart = nullptr;
    }
    // Event 22 switches the navigation mode and remembers the one before.
    CChartCtrl* chart = MakeTwoFrames();
    // The new mode comes in lParam and the low word stays 0. The expected 1 in m_nChartNavigateNow
    // is the mode the control had before the event.
    EXPECT_EQ(SendMessage(chart->GetSafeHwnd(), WM_CHART_DATA_EVENT, WPARAM(22) << 16, 2), -1);
    EXPECT_EQ(chart->m_nChartNavigate, 2);
    EXPECT_EQ(chart->m_nChartNavigateNow, 1);
    // The host's mode replaces both copies, through the interface it drives.
    static_cast<IChartCtrl*>(chart)->SetChartNavigate(0);
    EXPECT_EQ(chart->m_nChartNavigate, 0);
    EXPECT_EQ(chart->m_nChartNavigateNow, 0);
    EXPECT_EQ(static_cast<IChartCtrl*>(chart)->GetChartNavigate(), 0);
    // Event 34 hands its value on to the host under the code of its low word.
    host.notices.clear();
    // Here lParam is a plain value and not a record address; it has to arrive at the host
    // unchanged, and the answer is 1 instead of -1.
    EXPECT_EQ(SendMessage(chart->GetSafeHwnd(), WM_CHART_DATA_EVENT, (WPARAM(34) << 16) | 41, 0x1234), 1);
    ASSERT_EQ(host.notices.size(), 1);
    EXPECT_EQ(host.notices[0].code, 41);
    EXPECT_EQ(host.notices[0].lParam, LPARAM(0x1234));
    // No frame: nothing at all. The frames come back for the control to end them.
    const auto frames = chart->m_arChartManager;
    // The frame list and the frame count are separate fields, so both are emptied and both are put
    // back.
    const int size = chart->m_nChartFrameSize;
    chart->m_arChartManager.clear();
    chart->m_nChartFrameSize = 0;
    EXPECT_EQ(Send(chart, 5, 3, nullptr), -1);
    chart->m_arChartManager = frames;
    chart->m_nChartFrameSize = size;
}

TEST_F(ChartDataEvents, RequestsPassedOnMergeTheRecordIntoTheFramesRequest)
{
    struct Case {
        const char* name;
        int event, low, period;
        QStringList notices;
        std::function<void(const tagCommRequest&)> check;
        // The item starts the frame of the notices makes (the event itself as the first value).
        QStringList starts;
    };
    // For events 2, 4 and 30 low is the frame id, so the notice goes to 100 or 101 as named. For
    // event 1 low is the code to pass on: low 3 gives "100:3" on the focused frame.
    const Case cases[] = {
        {"a comparison item on a tick chart asks for the open range", 2, 101, PPT_TICK, {"101:3"},
         [](const tagCommRequest& r) {
             EXPECT_EQ(r.strCode, QStringLiteral("NEW"));
             // The record arrives with start date 20240101 and query type 9; on a tick chart both
             // are replaced, the dates by the range 0 to 99999999 and the type by 2.
             EXPECT_EQ(r.dStartDate[PPT_TICK], 0.0);
             EXPECT_EQ(r.dEndDate[PPT_TICK], 99999999.0);
             EXPECT_EQ(r.nQueryType, 2);
         }},
        {"a comparison item on a day chart keeps its dates", 2, 100, PPT_DAY, {"100:3"},
         [](const tagCommRequest& r) {
             EXPECT_EQ(r.dStartDate[PPT_DAY], 20240101);
             EXPECT_EQ(r.nTot[PPT_DAY], 77);
         }},
        {"a merged request goes out under code 5 without real time", 4, 101, PPT_MINUTE, {"101:5"},
         [](const tagCommRequest& r) {
             EXPECT_EQ(r.nPeriodType, PPT_MINUTE);
             EXPECT_EQ(r.nRealComm, 0);
             EXPECT_EQ(r.nQueryType, 9);
         }},
        {"a range request for a named frame names its outgoing item first", 30, 101, PPT_DAY, {"101:8 CODE101", "101:3"},
         [](const tagCommRequest& r) {
             EXPECT_EQ(r.strCode, QStringLiteral("NEW"));
             EXPECT_EQ(r.dStartDate[PPT_DAY], 20240101);
         },
         {"start NEW 30 1 -1"}},
        {"an item for the focused frame starts it and asks under the forwarded code", 1, 3, PPT_DAY, {"100:3"},
         [](const tagCommRequest& r) {
             EXPECT_EQ(r.strCode, QStringLiteral("NEW"));
             EXPECT_EQ(r.nTot[PPT_DAY], 77);
         },
         {"start NEW 1 1 -1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CChartCtrl* chart = MakeTwoFrames();
        tagCommRequest req = Record(QStringLiteral("NEW"), c.period);
        // Marker values: a check that finds 20240101, 77 or 9 in the outgoing request knows that
        // it came from this record.
        req.dStartDate[c.period] = 20240101;
        req.nTot[c.period] = 77;
        req.nQueryType = 9;
        EXPECT_EQ(Send(chart, c.event, c.low, &req), 1);
        EXPECT_EQ(Notices(), c.notices);
        if (!host.notices.isEmpty()) {
            // The last notice is the request itself; event 30 sends the code 8 notice for the
            // outgoing item before it.
            c.check(host.notices.last().request);
            EXPECT_EQ(Frame(host.notices.last().frameId)->window.calls.filter(QStringLiteral("start ")), c.starts);
        }
        TearDown();
        m_chart = nullptr;
    }
}

TEST_F(ChartDataEvents, ANewItemIsRefusedWhenTheFrameShowsItAndNavigationModeOneOverlaysIt)
{
    struct Case {
        int navigate;
        bool shown;
        int priceKind, compares;
        LRESULT result;
        QStringList notices;
        QStringList calls;
    };
    // With mode 1 a plain chart starts the item and the host is asked under code 3. With price
    // kind 3 and two comparison items there is no start and no code 3 notice; the frame requests
    // again by itself.
    const Case cases[] = {
        // Mode 0 shows the item in a new frame (102), announced by the outgoing code first.
        {0, true, 0, 0, 1, {"102:3"}, {"get 100"}},
        {1, true, 0, 0, -1, {}, {"get 100"}},
        {2, true, 0, 0, -1, {}, {"get 100"}},
        {1, false, 0, 0, 1, {"100:8 CODE100", "100:3"}, {"get 100", "start NEW 1 0 -1", "set 5"}},
        // An overlap chart with comparison items takes the item as one of them.
        {1, false, 3, 2, 1, {"100:8 CODE100"}, {"get 100", "set 5", "rerequest 0 -1 -1 -1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("mode %1 shown %2 kind %3").arg(c.navigate).arg(c.shown).arg(c.priceKind).toStdString());
        CChartCtrl* chart = MakeTwoFrames();
        chart->m_nChartNavigate = c.navigate;
        FakeChartWindow& wnd = Frame(100)->window;
        // Entries have the form code/market, so "NEW/1" matches the record's code NEW on market 1.
        if (c.shown)
            wnd.overlapCodes.append(QStringLiteral("NEW/1"));
        wnd.priceType = c.priceKind;
        wnd.compareCount = c.compares;
        WarningCapture warnings;
        tagCommRequest req = Record(QStringLiteral("NEW"), PPT_DAY);
        EXPECT_EQ(Send(chart, 5, 3, &req), c.result);
        // The message that the item already exists must appear exactly in the refused cases, so an
        // accepted item that still warns fails too.
        EXPECT_EQ(warnings.texts.contains(QString::fromUtf8("이미 존재하는 종목입니다")), c.result == -1);
        EXPECT_EQ(wnd.calls, c.calls);
        if (c.navigate == 0) {
            ASSERT_NE(Frame(102), nullptr);
            EXPECT_EQ(Frame(102)->window.calls.mid(0, 1), QStringList({"start NEW 1 200 -1"}));
            // Only the last notice is compared, as opening frame 102 may send the host others
            // before it.
            EXPECT_EQ(Notices().mid(Notices().size() - 1), c.notices);
        } else {
            EXPECT_EQ(Notices(), c.notices);
        }
        TearDown();
        m_chart = nullptr;
    }
}

TEST_F(ChartDataEvents, MoreDataStopsAtTheMaximumCountAndElseAsksBeforeTheLoadedRange)
{
    struct Case {
        int continuation, tot;
        LRESULT result;
        bool limitMessage;
        QStringList notices;
        QStringList calls;
    };
    // The limit is tested against the count in the frame's request: 100000 is refused, 99999 still
    // asks for a page. With continuation state 0 the host is not asked; the frame takes the record
    // and requests again.
    const Case cases[] = {
        {1, 100000, -1, true, {}, {"get 100"}},
        {1, 99999, 1, false, {"100:3"}, {"get 100", "holdpaint 1"}},
        {0, 500, 1, false, {}, {"get 100", "set 11", "rerequest 0 11 -1 -1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tot);
        CChartCtrl* chart = MakeTwoFrames();
        FakeChartWindow& wnd = Frame(100)->window;
        wnd.request.nTot[PPT_DAY] = c.tot;
        wnd.request.dStartDate[PPT_DAY] = 20230301;
        WarningCapture warnings;
        tagCommRequest req = Record(QStringLiteral("CODE100"), PPT_DAY);
        req.nContinueState = c.continuation;
        req.nTot[PPT_DAY] = 500;
        EXPECT_EQ(Send(chart, 11, 3, &req), c.result);
        EXPECT_EQ(warnings.texts.contains(QString::fromUtf8("최대 데이터 갯수인 100000를 초과 할수 없습니다")), c.limitMessage);
        EXPECT_EQ(Notices(), c.notices);
        EXPECT_EQ(wnd.calls, c.calls);
        if (!host.notices.isEmpty()) {
            // The next page ends where the loaded data starts and asks the default count.
            const tagCommRequest sent = host.notices.last().request;
            EXPECT_EQ(sent.dEndDate[PPT_DAY], 20230301);
            EXPECT_EQ(sent.dStartDate[PPT_DAY], 0.0);
            // Neither the record's 500 nor the frame's 99999 is sent on.
            EXPECT_EQ(sent.nTot[PPT_DAY], 300);
        }
        TearDown();
        m_chart = nullptr;
    }
}

TEST_F(ChartDataEvents, FrameEventsTakeTheRecordStopTheTimerAndRequestAgain)
{
    struct Case {
        int event;
        int period, today, priceKind;
        QStringList calls;
    };
    // The event value 42 reaches the new request for events 9 and 10 only; the others pass -1.
    // Event 17 with the today flag set skips the "set" call but still requests again.
    const Case cases[] = {
        {9, PPT_MINUTE, 0, 0, {"get 000", "set 9", "rerequest 0 9 -1 42"}},
        // A cycle chart's new period is a new cycle count.
        {9, PPT_MINUTE, 0, 17, {"get 000", "set 18", "rerequest 0 18 -1 42"}},
        {10, PPT_DAY, 0, 0, {"get 100", "set 10", "rerequest 0 10 -1 42"}},
        {14, PPT_DAY, 0, 0, {"get 100", "set 14", "rerequest 0 14 -1 -1"}},
        {15, PPT_DAY, 0, 0, {"get 100", "set 15", "rerequest 0 15 -1 -1"}},
        {16, PPT_DAY, 0, 0, {"get 100", "set 16", "rerequest 0 16 -1 -1"}},
        {17, PPT_MINUTE, 0, 0, {"get 100", "space 0", "set 17", "rerequest 0 17 -1 -1"}},
        {17, PPT_MINUTE, 1, 0, {"get 100", "space 0", "rerequest 0 17 -1 -1"}},
        {18, PPT_DAY, 0, 0, {"get 100", "set 18", "rerequest 0 18 -1 -1"}},
        // Events without an action read the request and answer 1.
        {13, PPT_DAY, 0, 0, {"get 100"}},
        {120, PPT_DAY, 0, 0, {"get 100"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 kind %2 today %3").arg(c.event).arg(c.priceKind).arg(c.today).toStdString());
        CChartCtrl* chart = MakeTwoFrames();
        chart->AddTimerID(100);
        FakeChartWindow& wnd = Frame(100)->window;
        wnd.priceType = c.priceKind;
        tagCommRequest req = Record(QStringLiteral("CODE100"), c.period);
        req.nEventValue = 42;
        // Day cases leave the today flag as the record was made with it.
        if (IsIntradayPeriod(c.period))
            req.nToday[c.period] = c.today;
        EXPECT_EQ(Send(chart, c.event, 3, &req), 1);
        EXPECT_EQ(wnd.calls, c.calls);
        EXPECT_TRUE(host.notices.isEmpty());
        // The number of calls tells whether the event acted: those without an action record one
        // call and keep the timer, the others record at least three, as event 17 with today 1
        // does.
        EXPECT_EQ(chart->m_arTimerID.contains(100), c.calls.size() < 3);
        TearDown();
        m_chart = nullptr;
    }
}

TEST_F(ChartDataEvents, AnItemDroppedOnAnotherFrameFocusesItFirst)
{
    CChartCtrl* chart = MakeTwoFrames();
    // In mode 1 the item goes into the frame it was dropped on; mode 0 would open a new frame and
    // the expected notices would differ.
    chart->m_nChartNavigate = 1;
    tagCommRequest req = Record(QStringLiteral("NEW"), PPT_DAY);
    EXPECT_EQ(Send(chart, 24, 101, &req), 1);
    EXPECT_EQ(chart->GetCurrentChartID(), 101);
    EXPECT_EQ(Frame(100)->window.calls, QStringList());
    // The host hears the focus change before the outgoing item and the request.
    EXPECT_EQ(Notices(), QStringList({"101:2", "101:8 CODE101", "101:3"}));
    EXPECT_EQ(Send(chart, 24, 555, &req), -1);
    // A record whose period lies outside the tables is refused, not written out of range.
    WarningCapture warnings;
    // The warnings are captured only from here on, so the single one expected below belongs to
    // this record.
    tagCommRequest bad = Record(QStringLiteral("NEW"), 12);
    EXPECT_EQ(Send(chart, 9, 3, &bad), -1);
    EXPECT_EQ(warnings.texts.size(), 1);
}

TEST_F(ChartDataEvents, AnItemStartThatEndsWithoutAFrameRequestsNothing)
{
    // Maximised frames show tabs; while no tab bar can be made the start ends with -1.
    CChartCtrl* chart = MakeTwoFrames();
    // Mode 0 makes the item open a new frame, which needs the tab bar while frames are maximised.
    // The existing bar is destroyed first so that a new one has to be created, and that creation
    // is made to fail.
    chart->m_nChartNavigate = 0;
    chart->m_bChartFrameMax = TRUE;
    chart->DestroyTabBar();
    CChartTabBar::FailNextCreates(1);
    WarningCapture warnings;
    tagCommRequest req = Record(QStringLiteral("NEW"), PPT_DAY);
    EXPECT_EQ(Send(chart, 5, 3, &req), -1);
    // The setting belongs to the class and not to this control, so it is reset before it can reach
    // a later test.
    CChartTabBar::FailNextCreates(0);
    // 0xFFFF is what -1 becomes in a 16-bit word, so a request sent for the failed start would
    // carry it as its frame id.
    for (const HostWindow::Notice& notice : host.Of(CHART_HOST_REQUEST))
        EXPECT_NE(notice.frameId, 0xFFFF);
    EXPECT_TRUE(host.Of(CHART_HOST_REQUEST).isEmpty());
    // The bar that could not be made, then the start that ended.
    EXPECT_EQ(warnings.texts.size(), 2);
}
