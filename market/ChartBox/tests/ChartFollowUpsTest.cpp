// The chart box answers what a frame asks for once its main answer is in: the daily
// reference bars of an intraday chart (kind 9), request kind 23, and older bars when the
// user asks for more data, each through the real chart control and its recording frames.
#include "ShChartFixture.h"

#include "ChartHost/ChartHostTypes.h"

#include <functional>
#include <vector>

// A namespace of its own: the test files are compiled together.
namespace follow_ups_test {

// One step: the frame asks (its main data, a follow-up of a query kind through its control,
// request kind 23 straight to the box), the user asks for more data, the server answers a
// request (rows of a period, next key), or the control lets its frames go.
struct Step {
    enum Kind { Main, FollowUp, Kind23, MoreData, Answer, Release } kind = Main;
    int queryKind = 9;
    int rows = 0;
    const char* nextKey = "";
    int period = 2;
    // The request answered: 0 the last one sent, else the nth sent (from 1).
    int seq = 0;
};

Step Ask(Step::Kind kind, int queryKind = 9)
{
    Step step;
    step.kind = kind;
    step.queryKind = queryKind;
    return step;
}
Step Served(int rows, const char* nextKey = "", int period = 2, int seq = 0)
{
    Step step;
    step.kind = Step::Answer;
    step.rows = rows;
    step.nextKey = nextKey;
    step.period = period;
    step.seq = seq;
    return step;
}

struct Case {
    const char* what;
    std::vector<Step> steps;
    // "period/value count end key" of every chart TR sent, in order.
    QStringList requests;
    // What the frame was told of its answers, and the rows of each answer handed to it.
    QStringList calls;
    QList<int> rows;
};

class ChartFollowUps : public ShChartFixture {
protected:
    void Run(const Case& c)
    {
        SCOPED_TRACE(c.what);
        FrameRecorder frames;
        RecordingShChart host;
        FakeChartWindow* recorded = RecordedWindow(host, frames);
        ASSERT_TRUE(recorded);
        FakeChartWindow& window = *recorded;
        IChartCtrl* chart = host.GetChart();
        // A one-minute chart.
        window.request.nPeriodType = 2;
        window.request.nPrdValue[2] = 1;
        window.request.nTot[2] = 300;
        QList<int> rows;
        for (const Step& step : c.steps) {
            // The frame's follow-up record: a copy of its own, asking for days up to today.
            tagCommRequest followUp = window.request;
            followUp.nPeriodType = 4;
            followUp.nPrdValue[4] = -1;
            followUp.nTot[4] = 5;
            followUp.dStartDate[4] = 0.0;
            followUp.dEndDate[4] = 20241220;
            followUp.nQueryType = step.queryKind;
            switch (step.kind) {
            case Step::Main:
                chart->RequestAllChart(100);
                break;
            case Step::FollowUp:
                ::SendMessage(chart->GetChartHandle(), WM_CHART_DATA_EVENT, (WPARAM(4) << 16) | 100,
                              reinterpret_cast<LPARAM>(&followUp));
                break;
            case Step::Kind23:
                followUp = window.request;
                followUp.nQueryType = 23;
                ::SendMessage(host.m_hWnd, WM_CHART_HOST_NOTIFY, ChartHostWParam(100, 40), reinterpret_cast<LPARAM>(&followUp));
                break;
            case Step::MoreData:
                ::SendMessage(host.m_hWnd, WM_CHART_HOST_NOTIFY, 48, 0);
                break;
            case Step::Answer: {
                const int calls = int(window.calls.size());
                host.OnTrAnswer(QStringLiteral("420010"), step.seq ? step.seq : host.LastSeq(),
                                DayAnswer(step.rows, QString::fromLatin1(step.nextKey), QStringLiteral("VIC"), step.period));
                if (window.calls.mid(calls).filter(QStringLiteral("query ")).size() > 0)
                    rows.append(window.lastRows);
                break;
            }
            case Step::Release:
                ::SendMessage(host.m_hWnd, WM_CHART_HOST_NOTIFY, ChartHostWParam(100, CHART_HOST_FRAME_RELEASE),
                              reinterpret_cast<LPARAM>(u"ALL"));
                break;
            }
        }
        QStringList requests;
        for (const chartbox::ChartTrRequest& sent : host.sent) {
            requests.append(QStringLiteral("%1/%2 %3 %4 %5")
                                .arg(sent.periodType)
                                .arg(sent.periodValue)
                                .arg(sent.count)
                                .arg(sent.endDate)
                                .arg(sent.nextKey)
                                .trimmed());
            EXPECT_EQ(sent.code, QStringLiteral("VIC"));
            EXPECT_EQ(sent.marketCode, QStringLiteral("11"));
        }
        EXPECT_EQ(requests, c.requests);
        EXPECT_EQ(AnswerCalls(window.calls), c.calls);
        EXPECT_EQ(rows, c.rows);
    }
};

const QString kMain = QStringLiteral("2/1 300 99999999");
const QString kDays = QStringLiteral("4/1 5 20241220");
QString Query(int kind, int more = 0)
{
    return QStringLiteral("query VIC Vingroup VIC 1001 data %1 %2 0").arg(kind).arg(more);
}
// The last page's query finishes the answer: the box calls no separate completion.
const QStringList kMainCalls = {QStringLiteral("prepare 0 0 0 0"), QStringLiteral("head VIC 1001"), Query(0),
                                QStringLiteral("received 1")};

TEST_F(ChartFollowUps, TheDailyReferenceBarsGoOutAsDaysAndComeBackAsOneAnswerOfKind9)
{
    const Case cases[] = {
        {"the days up to the day the frame names, as many as it asks for",
         {Ask(Step::FollowUp), Served(5, "K2", 4)}, {kDays}, {Query(9)}, {5}},
        {"no day bars is an answer too", {Ask(Step::FollowUp), Served(0, "", 4)}, {kDays}, {Query(9)}, {0}},
        {"bars of another period are no answer: the frame gets none",
         {Ask(Step::FollowUp), Served(5, "", 2)}, {kDays}, {Query(9)}, {0}},
        {"a newer request replaces the one on its way",
         {Ask(Step::FollowUp), Ask(Step::FollowUp), Served(5, "", 4, 1), Served(3, "", 4, 2)}, {kDays, kDays},
         {Query(9)}, {3}},
        {"a frame let go takes no days", {Ask(Step::FollowUp), Ask(Step::Release), Served(5, "", 4)}, {kDays}, {}, {}},
        // Each answer goes to the request it answers, whichever comes first.
        {"beside the frame's main data",
         {Ask(Step::Main), Ask(Step::FollowUp), Served(5, "", 4), Served(300, "K1", 2, 1)}, {kMain, kDays},
         QStringList{Query(9)} + kMainCalls, {5, 300}},
    };
    for (const Case& c : cases)
        Run(c);
}

// One side answer of the kind: `rows` days newest first from 2024-06-28, each value the
// row's number plus 100 (the rates in hundredths).
QByteArray SideAnswer(int kind, int rows, const QString& code = QStringLiteral("VIC"), int periodType = 4)
{
    chartbox::ChartSideAnswer answer;
    answer.code = code;
    answer.kind = kind;
    answer.periodType = periodType;
    answer.decimals = kind == 24 || kind == 25 ? 2 : 0;
    for (int i = 0; i < rows; ++i) {
        const QDate day = QDate(2024, 6, 28).addDays(-i);
        chartbox::ChartTrRow row;
        row.dateTime = day.year() * 10000 + day.month() * 100 + day.day();
        row.open = row.high = row.low = row.close = 100 + i;
        row.volume = 5;
        answer.rows.append(row);
    }
    return chartbox::EncodeSideAnswer(answer);
}

// The follow-ups besides the daily reference bars: the period detail (a chart TR page up to
// its end, the days before its start left out), the FX market's second daily list, an
// industry's market data and the currency rates (the side data TR), each back as one answer
// of its kind.
TEST_F(ChartFollowUps, EveryOtherFollowUpGoesOutOnItsTrAndComesBackAsOneAnswerOfItsKind)
{
    struct Row {
        const char* what;
        unsigned short hostCode;  // 5 through the control's data event, else straight to the box
        int queryKind;
        int period;
        double start, end;
        QString sent;              // "chart P/V count end" or "side kind P count end currency"
        std::function<QByteArray()> answer;
        int answeredKind;
        int rows;                  // handed to the frame
        QString refusedBy;         // a side answer of another kind or item: handed no rows
    };
    const Row rows[] = {
        {"the minute bars of the day the tool tip shows", 5, 10, 2, 20240628, 20240628, "chart 2/1 500 20240628",
         [] { return MinuteAnswer(30); }, 10, 30},
        {"the days of a week, without the days before it", 5, 10, 4, 20240626, 20240628, "chart 4/1 500 20240628",
         [] { return DayAnswer(5, QString()); }, 10, 3},
        {"the FX market's second daily list", 5, 21, 4, 0, 20241220, "side 21 4 5 20241220",
         [] { return SideAnswer(21, 5); }, 21, 5},
        {"an industry's market data in the frame's period", 39, 4, 5, 0, 99999999, "side 4 5 5 99999999",
         [] { return SideAnswer(4, 5, QStringLiteral("VIC"), 5); }, 4, 5},
        {"the currency rates of a chart shown in dollars", 46, 0, 4, 0, 99999999, "side 24 4 5 99999999 USD",
         [] { return SideAnswer(24, 5); }, 24, 5},
        {"the rates before those held", 46, 25, 4, 0, 20240601, "side 25 4 5 20240601 USD",
         [] { return SideAnswer(25, 2); }, 25, 2},
        {"rates of another kind are no answer", 46, 0, 4, 0, 99999999, "side 24 4 5 99999999 USD",
         [] { return SideAnswer(21, 5); }, 24, 0},
        {"a list of another item is no answer", 5, 21, 4, 0, 20241220, "side 21 4 5 20241220",
         [] { return SideAnswer(21, 5, QStringLiteral("FPT")); }, 21, 0},
        {"bytes that are no answer", 39, 4, 4, 0, 99999999, "side 4 4 5 99999999", [] { return QByteArray("\x01"); }, 4, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        FrameRecorder frames;
        RecordingShChart host;
        FakeChartWindow* window = RecordedWindow(host, frames);
        ASSERT_TRUE(window);
        tagCommRequest followUp = window->request;
        followUp.nPeriodType = row.period;
        followUp.nPrdValue[row.period] = 1;
        followUp.nTot[row.period] = 5;
        followUp.dStartDate[row.period] = row.start;
        followUp.dEndDate[row.period] = row.end;
        followUp.nQueryType = row.queryKind;
        if (row.hostCode == 5)
            ::SendMessage(host.GetChart()->GetChartHandle(), WM_CHART_DATA_EVENT, (WPARAM(4) << 16) | 100,
                          reinterpret_cast<LPARAM>(&followUp));
        else
            ::SendMessage(host.m_hWnd, WM_CHART_HOST_NOTIFY, ChartHostWParam(100, row.hostCode), reinterpret_cast<LPARAM>(&followUp));

        QStringList sent;
        for (const chartbox::ChartTrRequest& tr : std::as_const(host.sent))
            sent << QStringLiteral("chart %1/%2 %3 %4").arg(tr.periodType).arg(tr.periodValue).arg(tr.count).arg(tr.endDate);
        for (const chartbox::ChartSideRequest& tr : std::as_const(host.sideSent)) {
            sent << QStringLiteral("side %1 %2 %3 %4 %5").arg(tr.kind).arg(tr.periodType).arg(tr.count).arg(tr.endDate).arg(tr.currency).trimmed();
            EXPECT_EQ(tr.code, QStringLiteral("VIC"));
            EXPECT_EQ(tr.marketCode, QStringLiteral("11"));
        }
        ASSERT_EQ(sent, QStringList{row.sent});
        window->calls.clear();
        host.OnTrAnswer(row.sent.startsWith(u's') ? QStringLiteral("420011") : QStringLiteral("420010"), host.LastSeq(),
                        row.answer());
        EXPECT_EQ(AnswerCalls(window->calls), QStringList{Query(row.answeredKind)});
        EXPECT_EQ(window->lastRows, row.rows);
        // Answered once: the same answer again is no one's.
        window->calls.clear();
        host.OnTrAnswer(QStringLiteral("420011"), host.LastSeq(), row.answer());
        host.OnTrAnswer(QStringLiteral("420010"), host.LastSeq(), row.answer());
        EXPECT_TRUE(window->calls.isEmpty());
    }
}

TEST_F(ChartFollowUps, RequestKind23AsksTheServerForNothingAndLeavesTheFramesDataRoadAsItWas)
{
    const Case cases[] = {
        {"after the main answer", {Ask(Step::Main), Served(300, "K1"), Ask(Step::Kind23)}, {kMain}, kMainCalls, {300}},
        {"while the main data is on its way",
         {Ask(Step::Main), Ask(Step::Kind23), Served(300, "K1")}, {kMain}, kMainCalls, {300}},
        {"older bars still start from the last key",
         {Ask(Step::Main), Served(300, "K1"), Ask(Step::Kind23), Ask(Step::MoreData)},
         {kMain, QStringLiteral("2/1 300 99999999 K1")}, kMainCalls, {300}},
    };
    for (const Case& c : cases)
        Run(c);
}

TEST_F(ChartFollowUps, MoreDataAsksTheFocusedFrameForTheBarsBeforeItsOldest)
{
    const QString older = QStringLiteral("2/1 300 99999999 K7");
    const Case cases[] = {
        {"from the last page's key, handed on as older bars",
         {Ask(Step::Main), Served(300, "K7"), Ask(Step::MoreData), Served(300, "K8")}, {kMain, older},
         kMainCalls + QStringList{QStringLiteral("prepare 1 0 0 0"), Query(1),
                                  QStringLiteral("received 1")},
         {300, 300}},
        {"and again from the key of the older page",
         {Ask(Step::Main), Served(300, "K7"), Ask(Step::MoreData), Served(300, "K8"), Ask(Step::MoreData),
          Served(100, "")},
         {kMain, older, QStringLiteral("2/1 300 99999999 K8")},
         kMainCalls
             + QStringList{QStringLiteral("prepare 1 0 0 0"), Query(1),
                           QStringLiteral("received 1"), QStringLiteral("prepare -1 0 0 0"), Query(-1),
                           QStringLiteral("received 1")},
         {300, 300, 100}},
        {"nothing older on the server: nothing asked", {Ask(Step::Main), Served(300, ""), Ask(Step::MoreData)},
         {kMain}, kMainCalls, {300}},
        {"the first answer still on its way: nothing asked", {Ask(Step::Main), Ask(Step::MoreData)}, {kMain}, {}, {}},
        {"no data asked for yet: nothing asked", {Ask(Step::MoreData)}, {}, {}, {}},
    };
    for (const Case& c : cases)
        Run(c);
}

} // namespace follow_ups_test
