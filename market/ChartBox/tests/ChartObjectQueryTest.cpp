// The data of comparison items and market objects: the frame's request goes out as a chart
// TR, the trading-server double's chart generator answers it, and the frame takes the
// answer as its comparison (kind 2) or market object (kind 3).
#include "ShChartFixture.h"

#include "ChartHead.h"
#include "ChartService.h"

#include "ChartHost/ChartHostTypes.h"
#include "ChartPaint/PaneRecords.h"

namespace object_query_test {

// The double's page for what the box sent last.
ChartService::Page DoubleAnswer(const chartbox::ChartTrRequest& sent)
{
    ChartService::Request request;
    request.marketCode = sent.marketCode;
    request.code = sent.code;
    request.periodType = sent.periodType;
    request.periodValue = sent.periodValue;
    request.count = sent.count;
    request.endDate = sent.endDate;
    request.nextKey = sent.nextKey;
    return ChartService::Answer(request, nullptr, 1, QDateTime(QDate(2026, 12, 18), QTime(10, 0)));
}

using ChartObjectQuery = ShChartFixture;

TEST_F(ChartObjectQuery, TheDoublesBarsOfAComparedItemComeBackAsTheComparison)
{
    struct Case {
        int kind;
        int period;
    };
    const Case cases[] = {{2, 4}, {14, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        FrameRecorder frames;
        RecordingShChart host;
        FakeChartWindow* window = RecordedWindow(host, frames);
        ASSERT_TRUE(window);
        window->request.strCode = QStringLiteral("005930");
        window->request.strName = QStringLiteral("Samsung");
        window->request.nQueryType = c.kind;
        window->request.nPeriodType = c.period;
        window->request.nPrdValue[c.period] = 1;
        window->request.nTot[c.period] = 40;
        host.GetChart()->RequestAllChart(100);
        ASSERT_EQ(host.sent.size(), 1);
        EXPECT_EQ(host.sent.last().code, QStringLiteral("005930"));
        EXPECT_EQ(host.sent.last().periodType, c.period);
        EXPECT_EQ(host.sent.last().count, 40);
        const ChartService::Page page = DoubleAnswer(host.sent.last());
        ASSERT_EQ(page.rows, 40);
        window->calls.clear();
        host.OnTrAnswer(QStringLiteral("420010"), host.LastSeq(), page.record);
        // The first bars of the item (kind 2) come after its day summary and give the frame its
        // real-time key: its trades follow.
        QStringList expected{QStringLiteral("query 005930 Samsung 005930 1001 data %1 0 0").arg(c.kind)};
        if (c.kind == 2)
            expected = QStringList{QStringLiteral("head 005930 1001 ")
                                   + QString::fromStdU16String(chartbox::HeadRecordFromAnswer(
                                       chartbox::DecodeChartAnswer(page.record.constData(), long(page.record.size()))))}
                       + expected << QStringLiteral("realkey 005930 005930 2");
        EXPECT_EQ(window->calls, expected);
        EXPECT_EQ(window->lastRows, 40);
        // A second answer of the same request is no one's.
        window->calls.clear();
        host.OnTrAnswer(QStringLiteral("420010"), host.LastSeq(), page.record);
        EXPECT_TRUE(window->calls.isEmpty());
    }
}

TEST_F(ChartObjectQuery, AMarketObjectIsAskedByItsNameInTheFramesPeriod)
{
    FrameRecorder frames;
    RecordingShChart host;
    FakeChartWindow* window = RecordedWindow(host, frames);
    ASSERT_TRUE(window);
    window->request.nPeriodType = 2;
    window->request.nPrdValue[2] = 5;
    window->request.nTot[2] = 30;
    tagMarketObjInfo object;
    object.strName = QStringLiteral("KOSPI200");
    object.nIndex1 = 3;
    host.WindowProc(WM_CHART_HOST_NOTIFY, WPARAM((100u << 16) | CHART_HOST_MARKET_OBJECT), LPARAM(&object));
    ASSERT_EQ(host.sent.size(), 1);
    EXPECT_EQ(host.sent.last().code, QStringLiteral("KOSPI200"));
    EXPECT_EQ(host.sent.last().periodType, 2);
    EXPECT_EQ(host.sent.last().periodValue, 5);
    EXPECT_EQ(host.sent.last().count, 30);
    const ChartService::Page page = DoubleAnswer(host.sent.last());
    window->calls.clear();
    host.OnTrAnswer(QStringLiteral("420010"), host.LastSeq(), page.record);
    ASSERT_EQ(window->calls.size(), 1);
    EXPECT_EQ(window->calls.first(), QStringLiteral("query KOSPI200 KOSPI200 KOSPI200 1001 data 3 0 0"));
    EXPECT_EQ(window->lastRows, page.rows);
    // A record without a name asks for nothing, nor does the news list (its scale 7): the
    // double's bars under its name are no news counts.
    object.strName.clear();
    host.WindowProc(WM_CHART_HOST_NOTIFY, WPARAM((100u << 16) | CHART_HOST_MARKET_OBJECT), LPARAM(&object));
    EXPECT_EQ(host.sent.size(), 1);
    object.strName = QStringLiteral("뉴스_종합");
    object.nKind = 7;
    host.WindowProc(WM_CHART_HOST_NOTIFY, WPARAM((100u << 16) | CHART_HOST_MARKET_OBJECT), LPARAM(&object));
    EXPECT_EQ(host.sent.size(), 1);
}

} // namespace object_query_test
