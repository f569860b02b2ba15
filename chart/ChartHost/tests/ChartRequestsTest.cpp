/*
 * Checks which data requests a chart control sends to its host, what they carry, and which calls
 * must send none. The frames hold fake windows that log calls as text, such as "get 100", and the
 * host keeps the notices it receives, so a test calls the control and then compares notices, logs
 * and titles. Where a test loops over cases with a control in each, the control is released,
 * m_chart nulled and the notices emptied before the next case. DataEventWParam is checked on its
 * own, without a control.
 */
#include "ControlFixture.h"

#include "ChartCtrlRequests.h"

#include <QDate>

namespace {

class ChartRequests : public ChartControlTest {
protected:
    // A chart control with frames 100, 101, 102; frame i shows "CODE<i>" on a minute chart.
    CChartCtrl* MakeThreeFrames()
    {
        CChartCtrl* chart = MakeChart();
        chart->InitChartCtrl(0);
        chart->AddChartFrame(0);
        chart->AddChartFrame(0);
        // Ids follow the order of creation, so index 1 is frame 101 and index 2 is frame 102;
        // tests that mix ids and indexes rely on this.
        for (int id : {100, 101, 102}) {
            FakeChartWindow& wnd = Frame(id)->window;
            wnd.request.strCode = QStringLiteral("CODE%1").arg(id);
            wnd.request.strName = QStringLiteral("NAME%1").arg(id);
            wnd.request.nPeriodType = PPT_MINUTE;
            wnd.request.nPrdValue[PPT_MINUTE] = 5;
        }
        // Emptied last, so that a test counts what its own calls send and an empty list afterwards
        // means nothing was sent.
        host.notices.clear();
        return chart;
    }
    QList<int> RequestedIds() const
    {
        // Arrival order and duplicates are kept, so one comparison shows which frames were asked,
        // in what order, and that none was asked twice.
        QList<int> ids;
        for (const HostWindow::Notice& notice : host.Of(CHART_HOST_REQUEST))
            ids.append(notice.frameId);
        return ids;
    }
};

} // namespace

// Both -1 and -2 name all frames; they differ in the middle flag with which the window's record is
// read, "get 100" against "get 110". An unknown id such as 999 sends nothing, so the loop over
// notices does not run and its empty flags text is never compared.
TEST_F(ChartRequests, RequestAllChartSendsEachNamedFramesRecordInFrameOrder)
{
    struct Case {
        int id;
        QList<int> sent;
        QString flags;
    };
    for (const Case& c : {Case{-1, {100, 101, 102}, "get 100"}, Case{-2, {100, 101, 102}, "get 110"},
                          Case{101, {101}, "get 100"}, Case{999, {}, ""}}) {
        SCOPED_TRACE(c.id);
        CChartCtrl* chart = MakeThreeFrames();
        chart->RequestAllChart(c.id);
        EXPECT_EQ(RequestedIds(), c.sent);
        for (const HostWindow::Notice& notice : host.Of(CHART_HOST_REQUEST)) {
            // Each frame's own record, its data reset for the answer and its title set.
            EXPECT_EQ(notice.request.strCode, QStringLiteral("CODE%1").arg(notice.frameId));
            FakeChartFrame* frame = Frame(notice.frameId);
            // The exact list fixes the order too: the record is read before the window is reset,
            // and each happens once.
            EXPECT_EQ(frame->window.calls, QStringList({c.flags, "reinit 0 -1 -1"}));
            EXPECT_TRUE(frame->title.startsWith(QStringLiteral("NAME%1").arg(notice.frameId)));
            EXPECT_TRUE(frame->title.endsWith(QStringLiteral("|CODE%1|2|5").arg(notice.frameId)));
        }
        // The next case expects a new control with frames 100 to 102. gtest runs TearDown again
        // after the test body, so m_chart must not still point to the released control.
        TearDown();
        m_chart = nullptr;
        host.notices.clear();
    }
}

// A daily cycle of n years starts on 1 January of the current year minus n - 1: in year Y, 5 gives
// (Y - 4) * 10000 + 101, and 0 is taken as 2 and gives Y - 1. The intraday count is raised from 1
// to 2, while 3 stays 3.
TEST_F(ChartRequests, ACycleChartAsksForWholeYearsOrWholeDays)
{
    const QDate today = QDate::currentDate();
    const double todayKey = today.year() * 10000.0 + today.month() * 100 + today.day();
    struct Case {
        int period;
        int dailyCycle, intradayCycle;
        double start, end;
        int tot, sentIntraday, frameIntraday;
    };
    const Case cases[] = {
        // No daily count counts as two years.
        {PPT_DAY, 0, 2, (today.year() - 1) * 10000.0 + 101, todayKey, 0, 2, 2},
        {PPT_MONTH, 5, 2, (today.year() - 4) * 10000.0 + 101, todayKey, 0, 2, 2},
        // Intraday: open dates, no total, at least two days.
        {PPT_MINUTE, 2, 1, 0.0, 0.0, 0, 2, 2},
        {PPT_HOUR, 2, 3, 0.0, 0.0, 0, 3, 3},
        // Ticks are no cycle period: the record goes as it is.
        {PPT_TICK, 2, 1, 0.0, 99999999.0, 300, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.period);
        CChartCtrl* chart = MakeThreeFrames();
        FakeChartWindow& wnd = Frame(101)->window;
        wnd.priceType = 17;
        wnd.request.nPeriodType = c.period;
        wnd.dailyCycle = c.dailyCycle;
        wnd.intradayCycle = c.intradayCycle;
        chart->RequestAllChart(101);
        ASSERT_EQ(host.Of(CHART_HOST_REQUEST).size(), 1);
        // Taken as a copy, so the record does not depend on how long the list returned by Of()
        // lives.
        const tagCommRequest sent = host.Of(CHART_HOST_REQUEST).first().request;
        EXPECT_EQ(sent.dStartDate[c.period], c.start);
        EXPECT_EQ(sent.dEndDate[c.period], c.end);
        EXPECT_EQ(sent.nTot[c.period], c.tot);
        EXPECT_EQ(sent.nIntradayCycle, c.sentIntraday);
        // The raised count is written back to the window as well: the minute row turns its 1 into
        // 2. The tick row keeps 1 in the window although the sent record carries 2.
        EXPECT_EQ(wnd.intradayCycle, c.frameIntraday);
        TearDown();
        m_chart = nullptr;
        host.notices.clear();
    }
}

// An id without a frame, 999 here, is ignored. The RequestAllChart overload that takes an event
// and a record stores the record and sends nothing; the event number decides what else happens to
// the frame.
TEST_F(ChartRequests, ARecordAppliedToAFrameIsTakenAsItsEventSaysAndNothingIsSent)
{
    CChartCtrl* chart = MakeThreeFrames();
    tagCommRequest incoming;
    incoming.strCode = QStringLiteral("NEW");
    incoming.nPeriodType = PPT_DAY;
    incoming.nPrdValue[PPT_DAY] = 3;
    chart->SetCommRequestByID(101, incoming, 5);
    chart->SetCommRequestByID(999, incoming, 0);
    EXPECT_EQ(Frame(101)->window.request.strCode, QStringLiteral("NEW"));
    EXPECT_EQ(Frame(100)->window.calls, QStringList());
    // A new period value resets the frame's event observation; it is not sent either.
    chart->RequestAllChart(102, 10, incoming);
    EXPECT_EQ(Frame(102)->window.calls, QStringList({"set 10", "history", "trading"}));
    EXPECT_EQ(Frame(102)->window.request.nPrdValue[PPT_DAY], 3);
    EXPECT_EQ(Frame(102)->observe, 0);
    // The view sizes' event reads the focused frame's request and does nothing more.
    Frame(100)->window.calls.clear();
    chart->RequestAllChart(100, 13, incoming);
    EXPECT_EQ(Frame(100)->window.calls, QStringList({"set 13", "get 100"}));
    // Still -1, where event 10 above set it to 0: event 13 leaves the observation as it was.
    EXPECT_EQ(Frame(100)->observe, -1);
    EXPECT_TRUE(host.Of(CHART_HOST_REQUEST).isEmpty());
}

// The event goes in the high 16 bits and 3 in the low ones. Event 10 with the today flag on a
// minute record becomes 17, so the result is 17 * 65536 + 3 = 1114115; without the flag it stays
// 10, giving 655363. Event 9 passes unchanged even with the flag.
TEST_F(ChartRequests, ANewPeriodValueWithTodayOnlyRaisesTheTodayEvent)
{
    struct Case {
        int event, period, today, raised;
    };
    for (const Case& c : {Case{10, PPT_MINUTE, 1, 17}, Case{10, PPT_MINUTE, 0, 10}, Case{10, PPT_DAY, 0, 10},
                          Case{9, PPT_MINUTE, 1, 9}, Case{10, -1, 1, 10}}) {
        tagCommRequest req;
        req.nPeriodType = c.period;
        // nToday is indexed by period type and one row uses -1, so the flag is written for
        // intraday types only.
        if (IsIntradayPeriod(c.period))
            req.nToday[c.period] = c.today;
        EXPECT_EQ(chart_host_requests::DataEventWParam(c.event, req), WPARAM((c.raised << 16) | 3));
    }
}

TEST_F(ChartRequests, RecordsAreReadByIdIndexOrFocusAndDefaultWithoutAFrame)
{
    CChartCtrl* chart = MakeThreeFrames();
    EXPECT_EQ(chart->GetChartCommInfoByID(101).strCode, QStringLiteral("CODE101"));
    EXPECT_EQ(chart->GetChartCommInfoByIndex(2).strCode, QStringLiteral("CODE102"));
    // A single entry shows that the read by id asked the window once and that the read by index 2
    // went elsewhere.
    EXPECT_EQ(Frame(101)->window.calls, QStringList({"get 100"}));
    chart->SetCurrentChartIndex(1);
    EXPECT_EQ(chart->GetCurrentCommInfo().strCode, QStringLiteral("CODE101"));
    // A focus outside the list reads the first frame.
    chart->m_nCurrentChartIndex = 7;
    EXPECT_EQ(chart->GetCurrentCommInfo().strCode, QStringLiteral("CODE100"));
    // Three frames have indexes 0 to 2, so 3 is just past the end and -1 just before the start.
    // Unlike a wrong focus, a wrong id or index does not fall back to the first frame: it gives a
    // default record with period type -1.
    for (const tagCommRequest& r : {chart->GetChartCommInfoByID(999), chart->GetChartCommInfoByIndex(3),
                                    chart->GetChartCommInfoByIndex(-1)}) {
        EXPECT_TRUE(r.strCode.isEmpty());
        EXPECT_EQ(r.nPeriodType, -1);
        EXPECT_EQ(r.nQueryType, 1);
    }
    // InitGraphCtrl is not called on this control, so the read meets no frame and gives the
    // default record.
    CGraphCtrl* graph = MakeGraph();
    EXPECT_EQ(graph->GetCurrentCommInfo().nPeriodType, -1);
    EXPECT_EQ(graph->GetCurrentCommInfo().nDailyCycle, 2);
}

// Codes are separated by "@". One at the end adds no code, but two in a row give an empty code
// that still gets its own frame and request.
TEST_F(ChartRequests, RequestLinksRebuildsTheFramesOnePerCode)
{
    struct Case {
        QString codes;
        QStringList requested;
    };
    // Thirteen codes, C0 to C12, but only C0 to C11 are expected: the list is cut at twelve
    // frames.
    QString thirteen;
    QStringList twelve;
    for (int i = 0; i < 13; ++i) {
        thirteen += QStringLiteral("C%1@").arg(i);
        if (i < 12)
            twelve.append(QStringLiteral("C%1").arg(i));
    }
    for (const Case& c : {Case{"A@B@", {"A", "B"}}, Case{"A@B", {"A", "B"}}, Case{"A@@B", {"A", "", "B"}},
                          Case{thirteen, twelve}}) {
        SCOPED_TRACE(c.codes.toStdString());
        CChartCtrl* chart = MakeThreeFrames();
        // utf16() points into the case's own string, which outlives the call. The cast is needed
        // because Qt returns a 16-bit type other than char16_t.
        chart->RequestLinks(reinterpret_cast<const char16_t*>(c.codes.utf16()), PPT_DAY, 1, 0);
        // The old frames are released first.
        const QList<HostWindow::Notice> released = host.Of(CHART_HOST_FRAME_RELEASE);
        ASSERT_EQ(released.size(), 3);
        EXPECT_EQ(released.first().text, QStringLiteral("ALL"));
        QStringList requested;
        for (const HostWindow::Notice& notice : host.Of(CHART_HOST_REQUEST)) {
            requested.append(notice.request.strCode);
            EXPECT_EQ(notice.request.nPeriodType, PPT_DAY);
            FakeChartFrame* frame = Frame(notice.frameId);
            ASSERT_TRUE(frame);
            EXPECT_EQ(frame->window.calls.last(), QStringLiteral("start %1 1 1 -1").arg(notice.request.strCode));
            EXPECT_TRUE(frame->title.endsWith(QStringLiteral("|%1|4|1").arg(notice.request.strCode)));
        }
        EXPECT_EQ(requested, c.requested);
        EXPECT_EQ(chart->GetChartFrameSize(), c.requested.size());
        // The focus ends on the last new frame: index 1 for two codes, 11 for the list cut at
        // twelve.
        EXPECT_EQ(chart->GetCurrentChartIndex(), c.requested.size() - 1);
        TearDown();
        m_chart = nullptr;
        host.notices.clear();
    }
}

// Empty and null text end the call before the old frames are released, which is why the host hears
// nothing at all.
TEST_F(ChartRequests, AnEmptyCodeListKeepsTheFramesAndSaysSo)
{
    CChartCtrl* chart = MakeThreeFrames();
    WarningCapture warnings;
    chart->RequestLinks(u"", PPT_DAY, 1, 0);
    chart->RequestLinks(nullptr, PPT_DAY, 1, 0);
    EXPECT_EQ(warnings.texts, QStringList({"[ERROR]Code List Is Null", "[ERROR]Code List Is Null"}));
    EXPECT_EQ(chart->GetChartFrameSize(), 3);
    EXPECT_TRUE(host.notices.isEmpty());
}

TEST_F(ChartRequests, AHostSetsAFramesTitleWithoutARequestOnEitherControl)
{
    // Through the interface of the chart control: that frame only, nothing is sent.
    CChartCtrl* chart = MakeThreeFrames();
    IChartCtrl* face = chart;
    face->ChangeChartTitle(101, QStringLiteral("Vingroup"), QStringLiteral("VIC"), PPT_DAY, 1);
    face->ChangeChartTitle(999, QStringLiteral("nobody"), QStringLiteral("X"), PPT_DAY, 1);
    // The title is name, code, period type and period value joined by "|"; PPT_DAY prints as 4 and
    // PPT_WEEK below as 5.
    EXPECT_EQ(Frame(101)->title, QStringLiteral("Vingroup|VIC|4|1"));
    EXPECT_TRUE(Frame(100)->title.isEmpty());
    EXPECT_TRUE(Frame(102)->title.isEmpty());
    EXPECT_TRUE(host.Of(CHART_HOST_REQUEST).isEmpty());

    // The graph control's class operation and the library's export for hosts that load it
    // by name; the market name is never added.
    CGraphCtrl* graph = MakeGraph();
    graph->InitGraphCtrl(0);
    const int id = graph->GetChartID(0);
    graph->ChangeChartTitle(id, QStringLiteral("Vingroup"), QStringLiteral("VIC"), PPT_WEEK, 2);
    EXPECT_EQ(Frame(id)->title, QStringLiteral("Vingroup|VIC|5|2"));
    ChangeGraphCtrlTitle(graph, id, u"Hoa Phat", nullptr, PPT_DAY, 1);
    // A null code leaves its part empty but keeps both separators, so the later parts stay in
    // place.
    EXPECT_EQ(Frame(id)->title, QStringLiteral("Hoa Phat||4|1"));
    // A null control is ignored, and the title set before stays.
    ChangeGraphCtrlTitle(nullptr, id, u"x", u"y", PPT_DAY, 1);
    EXPECT_EQ(Frame(id)->title, QStringLiteral("Hoa Phat||4|1"));
}
