// The answer's day summary as the chart's head record: each number in its fixed-width field
// as the chart reads it back, and the record handed to the frame before the answer's
// records.
#include "ShChartFixture.h"

#include "ChartHead.h"

#include "FakeChartFrame.h"

#include "ChartHost/HeadRecord.h"
#include "ChartHost/RealRecord.h"

namespace {

// The field's text as the record holds it, blanks around it dropped.
QString FieldText(const std::u16string& record, ENHeadField field)
{
    const tagHeadField f = kHeadRecordFields[field];
    return QString::fromUtf16(record.data() + f.offset, f.width).trimmed();
}

chartbox::ChartTrAnswer AnswerWith(int decimals, const chartbox::ChartTrHead& head)
{
    chartbox::ChartTrAnswer answer;
    answer.ok = true;
    answer.code = QStringLiteral("VIC");
    answer.periodType = 4;
    answer.periodValue = 1;
    answer.decimals = decimals;
    answer.head = head;
    return answer;
}

} // namespace

TEST(ChartHead, TheDaySummaryFillsTheHeadRecordsFields)
{
    struct Case {
        const char* what;
        int decimals;
        chartbox::ChartTrHead head;
        // Field by field: price format, today's open, high, low, the day before's open, high,
        // low, close, ratio, upper limit, lower limit.
        QStringList fields;
    };
    const Case cases[] = {
        {"a stock in whole units", 0,
         {QStringLiteral("0"), 42100, 42600, 41900, 41500, 42300, 41400, 42000, 125.5, 48300, 35700},
         {"0", "42100", "42600", "41900", "41500", "42300", "41400", "42000", "125.50", "48300", "35700"}},
        {"a derivative with two decimals and no limits", 2,
         {QStringLiteral("2"), 1300.5, 1305, 1299, 1290, 1301, 1288, 1300, 1300, 0, 0},
         {"2", "1300.50", "1305.00", "1299.00", "1290.00", "1301.00", "1288.00", "1300.00", "1300.00", "0.00",
          "0.00"}},
        {"no price format: the decimals; falling prices keep their sign", 1,
         {QString(), -0.5, 0, 0, 0, 0, 0, -0.3, -2.5, 0, -2},
         {"1", "-0.5", "0.0", "0.0", "0.0", "0.0", "0.0", "-0.3", "-2.50", "0.0", "-2.0"}},
        // A limit cut to nine characters would be another price: the field stays blank.
        {"a limit wider than its field, a format longer than its field", 2,
         {QStringLiteral("ABCDEFG"), 1, 2, 3, 4, 5, 6, 7, 8, 1234567.5, 999999.99},
         {"ABCDE", "1.00", "2.00", "3.00", "4.00", "5.00", "6.00", "7.00", "8.00", "", "999999.99"}},
        {"a control character of the format goes as a blank", 0,
         {QStringLiteral("\t\0002"), 1, 1, 1, 1, 1, 1, 1, 0, 0, 0},
         {"2", "1", "1", "1", "1", "1", "1", "1", "0.00", "0", "0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::u16string record = chartbox::HeadRecordFromAnswer(AnswerWith(c.decimals, c.head));
        ASSERT_EQ(record.size(), size_t(HEAD_RECORD_UNITS));
        // The chart reads the block up to a zero: none may end it early.
        EXPECT_EQ(record.find(u'\0'), std::u16string::npos);
        QStringList fields;
        for (int f = 0; f < HEAD_FIELD_COUNT; ++f)
            fields.append(FieldText(record, ENHeadField(f)));
        EXPECT_EQ(fields, c.fields);
        // Each number reads back as the chart reads it.
        const tagHeadField close = kHeadRecordFields[HEAD_PREV_CLOSE];
        EXPECT_DOUBLE_EQ(RealTextNumber(record.data() + close.offset, close.width), c.head.prevClose);
    }
}

using ChartHeadFrame = ShChartFixture;

// A new answer's first page brings the frame the item's head record, for the item and the
// chart's market, before its records; the fields hold the answer's summary.
TEST_F(ChartHeadFrame, ANewAnswerHandsTheFrameTheItemsHeadRecordFirst)
{
    FrameRecorder frames;
    RecordingShChart box;
    PlaceOwn(box);
    ASSERT_EQ(frames.alive.size(), 1);
    FakeChartWindow& window = frames.alive.first()->window;
    window.request.strCode = QStringLiteral("VIC");
    window.request.nMarket = 1001;
    window.request.nPeriodType = 4;
    window.request.nTot[4] = 300;
    box.GetChart()->RequestAllChart(100);
    window.calls.clear();

    chartbox::ChartTrAnswer answer = AnswerWith(0, {QStringLiteral("0"), 42100, 42600, 41900, 41500, 42300, 41400, 42000, 98, 48300, 35700});
    answer.name = QStringLiteral("Vingroup");
    answer.rows.append({20240628, 42000, 42600, 41900, 42100, 1000});
    box.OnTrAnswer(QStringLiteral("420010"), box.LastSeq(), chartbox::EncodeChartAnswer(answer));

    QStringList order;
    QString record;
    for (const QString& call : std::as_const(window.calls)) {
        const QString kind = call.section(u' ', 0, 0);
        if (kind == u"head" || kind == u"query" || kind == u"prepare")
            order.append(kind);
        if (kind == u"head") {
            EXPECT_EQ(call.section(u' ', 1, 2), QStringLiteral("VIC 1001"));
            record = call.section(u' ', 3);
        }
    }
    EXPECT_EQ(order, (QStringList{"prepare", "head", "query"}));
    ASSERT_EQ(record.size(), HEAD_RECORD_UNITS);
    const std::u16string units(reinterpret_cast<const char16_t*>(record.utf16()), size_t(record.size()));
    EXPECT_EQ(FieldText(units, HEAD_PREV_CLOSE), QStringLiteral("42000"));
    EXPECT_EQ(FieldText(units, HEAD_UPPER_LIMIT), QStringLiteral("48300"));
    EXPECT_EQ(FieldText(units, HEAD_RATIO), QStringLiteral("98.00"));
}
