/*
 * Checks the three steps an incoming record passes before it becomes a screen row: the filter that
 * accepts or rejects it, the helpers that make room at the top of the target rows, and the ring
 * that picks the row and may ask a handler first. Record builds the input for these tests, with
 * plain pointers from its list to its info and on to its fields. FilterRecord and Filter put
 * values at the positions the filter reads, so a test names just the values it cares about.
 * RowsFlagSource adds a working busy flag to the fake data source.
 */
#include "LiveUpdates/RealInsertFilter.h"
#include "LiveUpdates/RealInsertRows.h"
#include "LiveUpdates/RealRollingRing.h"
#include "FakeDataSource.h"
#include "FakeField.h"
#include "LogCapture.h"
#include "RuntimeInterfaces/RecordInfo.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// An incoming record of fields 0..n-1, each holding one value (null values: no value).
class Record {
public:
    explicit Record(const QStringList& values)
    {
        for (int i = 0; i < values.size(); ++i) {
            auto field = std::make_unique<FakeField>(QStringLiteral("F%1").arg(i));
            field->SetBindingName(QStringLiteral("B%1").arg(i));
            // A null string leaves the field without a value, while an empty but non-null string
            // would count as one value. The ring tests rely on this difference.
            if (!values.at(i).isNull())
                field->values = {values.at(i)};
            field->SetRecordInfo(&info);
            // The info keeps a plain pointer; the unique_ptr moved into the vector on the next
            // line still owns the same object, so the pointer stays valid while this Record lives.
            info.m_arrFields.append(field.get());
            fields.push_back(std::move(field));
        }
        list.append(&info);
    }
    FakeField* field(int i) { return fields.at(size_t(i)).get(); }

    CRecordInfo info;
    std::vector<std::unique_ptr<FakeField>> fields;
    QList<CRecordInfo*> list;
};

// A record of 27 fields with the filter's positions set: 13, 15, 17 (Cur selectors), 19
// (VND and Cur) and 26 (Tick).
Record FilterRecord(const QString& f13, const QString& f15, const QString& f17, const QString& f19,
                    const QString& f26)
{
    QStringList values;
    // 27 fields is the smallest record that reaches position 26, the highest one the filter tests
    // set.
    for (int i = 0; i < 27; ++i)
        values.append(QStringLiteral("0"));
    values[13] = f13;
    values[15] = f15;
    values[17] = f17;
    values[19] = f19;
    values[26] = f26;
    // Returned as a temporary, so C++17 builds it directly in the caller's variable. That matters
    // because list and the fields hold the address of info, and a moved Record would still point
    // into the old object.
    return Record(values);
}

// Builds the eleven texts of a filter: market, code list, then three checks of three texts each
// (on, operation, setting). VND takes positions 2 to 4, Tick 5 to 7 and Cur 8 to 10. Positions not
// given become "0", which leaves their check off.
QStringList Filter(const QString& market, const QString& codes, const QStringList& checks = {})
{
    QStringList arguments{market, codes};
    arguments += checks;
    while (arguments.size() < 11)
        arguments.append(QStringLiteral("0"));
    return arguments;
}

// Keeps the rows-change flag in a plain int, so a test can see it being set and cleared.
class RowsFlagSource : public FakeDataSource {
public:
    int IsRowsChange() override { return rowsChange; }
    void SetRowsChange(int on) override { rowsChange = on; }
    int rowsChange = 0;
};

} // namespace

TEST(InsertFilter, ComparisonsAndLeadingIntegers)
{
    // Operation 0 is >=, 1 is >, 2 is ==, 3 is < and 4 is <=. Each has a passing and a failing
    // pair around 5. Numbers outside that range, here 7 and -1, let any of the tried values pass.
    struct Case {
        int operation;
        long value, setting;
        bool passes;
    } cases[] = {
        {0, 5, 5, true},  {0, 4, 5, false}, {1, 5, 5, false}, {1, 6, 5, true}, {2, 5, 5, true},
        {2, 4, 5, false}, {3, 4, 5, true},  {3, 5, 5, false}, {4, 5, 5, true}, {4, 6, 5, false},
        {7, 0, 99, true}, {-1, 99, 0, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CRealInsertFilter::Compare(c.operation, c.value, c.setting), c.passes)
            << c.operation << " " << c.value << " " << c.setting;

    // Parsing skips leading blanks, takes a sign and stops at the first character that is no
    // digit, so a thousands comma cuts "1,200" down to 1. Text without a number gives 0 rather
    // than an error.
    EXPECT_EQ(CRealInsertFilter::LeadingInteger(QStringLiteral("1234.5")), 1234);
    EXPECT_EQ(CRealInsertFilter::LeadingInteger(QStringLiteral("  -42x")), -42);
    EXPECT_EQ(CRealInsertFilter::LeadingInteger(QStringLiteral("1,200")), 1);
    EXPECT_EQ(CRealInsertFilter::LeadingInteger(QStringLiteral("abc")), 0);
    EXPECT_EQ(CRealInsertFilter::LeadingInteger(QString()), 0);
}

TEST(InsertFilter, MarketAndCodeSet)
{
    Record record = FilterRecord(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"),
                                 QStringLiteral("1"));
    CRealInsertFilter filter;
    EXPECT_TRUE(filter.Accepts(QStringLiteral("005930"), &record.list)) << "no RealFilter yet: everything passes";

    EXPECT_FALSE(filter.Set({QStringLiteral("K")})) << "too few texts";
    EXPECT_FALSE(filter.IsOn());

    ASSERT_TRUE(filter.Set(Filter(QStringLiteral("K"), QString())));
    EXPECT_FALSE(filter.Accepts(QStringLiteral("005930"), &record.list)) << "empty code list rejects all";

    // The doubled comma leaves an empty piece between the codes, which is dropped: two codes
    // remain, not three.
    ASSERT_TRUE(filter.Set(Filter(QStringLiteral("K"), QStringLiteral("005930,,000660"))));
    EXPECT_EQ(filter.Codes().size(), 2);
    EXPECT_TRUE(filter.Accepts(QStringLiteral("000660"), &record.list));
    EXPECT_FALSE(filter.Accepts(QStringLiteral("035720"), &record.list));

    // "A" takes every market and ignores the code list.
    ASSERT_TRUE(filter.Set(Filter(QStringLiteral("A"), QStringLiteral("005930"))));
    EXPECT_TRUE(filter.Codes().isEmpty());
    EXPECT_TRUE(filter.Accepts(QStringLiteral("035720"), &record.list));
}

TEST(InsertFilter, ChecksOnRecordPositions)
{
    const QString one = QStringLiteral("1");
    CRealInsertFilter filter;

    // VND: field 19 >= 1000.
    ASSERT_TRUE(filter.Set(Filter(QStringLiteral("A"), {}, {one, QStringLiteral("0"), QStringLiteral("1000")})));
    // Only field 19 differs between the two records, one below the setting and one exactly on it,
    // so the pair pins the >= boundary.
    Record small = FilterRecord(one, one, one, QStringLiteral("999"), one);
    Record large = FilterRecord(one, one, one, QStringLiteral("1000"), one);
    EXPECT_FALSE(filter.Accepts(QStringLiteral("X"), &small.list));
    EXPECT_TRUE(filter.Accepts(QStringLiteral("X"), &large.list));

    // Tick: field 26 == 3.
    ASSERT_TRUE(filter.Set(Filter(QStringLiteral("A"), {},
                                  {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), one,
                                   QStringLiteral("2"), QStringLiteral("3")})));
    Record tick3 = FilterRecord(one, one, one, one, QStringLiteral("3"));
    Record tick4 = FilterRecord(one, one, one, one, QStringLiteral("4"));
    EXPECT_TRUE(filter.Accepts(QStringLiteral("X"), &tick3.list));
    EXPECT_FALSE(filter.Accepts(QStringLiteral("X"), &tick4.list));

    // Cur, selector 1: field 19 > the same record's field 15.
    QStringList cur = Filter(QStringLiteral("A"), {});
    // Switches on the last check by position: 8 turns it on, 9 picks operation 1 (>), and 10 is
    // the selector, which names a field to compare with or is itself the number.
    cur[8] = one;
    cur[9] = QStringLiteral("1");
    cur[10] = QStringLiteral("1");
    ASSERT_TRUE(filter.Set(cur));
    // The values tell field 15 from its neighbours: 600 > 500 passes, but would fail against the
    // 900 in fields 13 and 17. The next record turns this round, as 600 > 700 fails but 600 > 100
    // would pass.
    Record above = FilterRecord(QStringLiteral("900"), QStringLiteral("500"), QStringLiteral("900"),
                                QStringLiteral("600"), one);
    Record below = FilterRecord(QStringLiteral("100"), QStringLiteral("700"), QStringLiteral("100"),
                                QStringLiteral("600"), one);
    EXPECT_TRUE(filter.Accepts(QStringLiteral("X"), &above.list));
    EXPECT_FALSE(filter.Accepts(QStringLiteral("X"), &below.list));

    // Cur, selector 5000: a fixed value.
    cur[10] = QStringLiteral("5000");
    ASSERT_TRUE(filter.Set(cur));
    // The comparison is strict, so 5001 passes and 5000 does not.
    Record over = FilterRecord(one, one, one, QStringLiteral("5001"), one);
    Record equal = FilterRecord(one, one, one, QStringLiteral("5000"), one);
    EXPECT_TRUE(filter.Accepts(QStringLiteral("X"), &over.list));
    EXPECT_FALSE(filter.Accepts(QStringLiteral("X"), &equal.list));

    // A check whose field the record lacks rejects, as does an empty record list.
    Record shortRecord({one, one, one});
    QList<CRecordInfo*> none;
    // The Cur check set above is still on and needs field 19, but this record ends at field 2.
    EXPECT_FALSE(filter.Accepts(QStringLiteral("X"), &shortRecord.list));
    EXPECT_FALSE(filter.Accepts(QStringLiteral("X"), &none));
}

TEST(InsertRows, MaxRowsBoundsTheTargetAtOneMore)
{
    // Null strings start both fields empty, so the loop below fills exactly 200 rows numbered 0 to
    // 199.
    Record target({QString(), QString()});
    for (int i = 0; i < 200; ++i) {
        target.field(0)->values.append(QString::number(i));
        target.field(1)->values.append(QString::number(i));
    }
    RealInsertRows::InsertTopRow(&target.info, 200);
    EXPECT_EQ(target.field(0)->values.size(), 201);
    EXPECT_EQ(target.field(0)->values.first(), QString());
    EXPECT_EQ(target.field(0)->values.last(), QStringLiteral("199"));
    // The bound applies to the rows already there, and the new row comes on top. The first insert
    // finds 200 rows and drops none, giving 201; this one drops "199" and adds a row, so the size
    // stays at 201.
    RealInsertRows::InsertTopRow(&target.info, 200);
    EXPECT_EQ(target.field(1)->values.size(), 201);
    EXPECT_EQ(target.field(1)->values.last(), QStringLiteral("198")) << "the oldest rows leave";

    Record unbounded({QStringLiteral("a")});
    // A maximum of -1 means no bound: the one starting row plus 300 inserts makes 301.
    for (int i = 0; i < 300; ++i)
        RealInsertRows::InsertTopRow(&unbounded.info, -1);
    EXPECT_EQ(unbounded.field(0)->values.size(), 301);
}

TEST(InsertRows, TimeColonsLeaveOnlyRecordsOfMoreThanTwoFields)
{
    Record three({QStringLiteral("005930"), QStringLiteral("09:30:15"), QStringLiteral("71000")});
    Record two({QStringLiteral("005930"), QStringLiteral("09:30:15")});
    // The time is taken by position, field 1, in both records. Only the number of fields decides
    // whether its colons go.
    RealInsertRows::StripTimeColons(&three.list);
    RealInsertRows::StripTimeColons(&two.list);
    EXPECT_EQ(three.field(1)->values.first(), QStringLiteral("093015"));
    EXPECT_EQ(two.field(1)->values.first(), QStringLiteral("09:30:15"));
}

TEST(InsertRows, ABusyTargetSkipsTheRecordAndLogsInsteadOfWaiting)
{
    RowsFlagSource source;
    EXPECT_TRUE(RealInsertRows::BeginRowsChange(&source));
    EXPECT_EQ(source.rowsChange, 1);

    // The flag is still held (by a writer on this same thread): no wait, a skip.
    LogCapture log;
    // The capture starts after the first, successful call, so the single text it holds comes from
    // this refusal.
    EXPECT_FALSE(RealInsertRows::BeginRowsChange(&source));
    const QStringList texts = log.Texts(QStringLiteral("LiveUpdatesManager"));
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts.first().contains(QStringLiteral("skipped")));

    // Clearing the flag is what lets the next writer in. A writer that got true and never called
    // EndRowsChange would have later records skipped.
    RealInsertRows::EndRowsChange(&source);
    EXPECT_EQ(source.rowsChange, 0);
    EXPECT_TRUE(RealInsertRows::BeginRowsChange(&source));
}

TEST(RollingRing, CountBelowOneIsRefused)
{
    CRealRollingRing ring;
    EXPECT_EQ(ring.GetRollingCount(), 20);
    // A refused count changes nothing, as the check after the loop shows: the count is still the
    // initial 20.
    for (int refused : {0, -1, -20})
        EXPECT_FALSE(ring.SetRollingCount(refused)) << refused;
    EXPECT_EQ(ring.GetRollingCount(), 20);
    EXPECT_TRUE(ring.SetRollingCount(1));
    EXPECT_EQ(ring.CurrentRow(), 0);
}

TEST(RollingRing, TakenRecordsGoRoundTheRing)
{
    CRealRollingRing ring;
    ASSERT_TRUE(ring.SetRollingCount(3));
    Record record({QStringLiteral("005930"), QStringLiteral("71000")});
    QList<int> rows;
    for (int i = 0; i < 5; ++i) {
        // The row is read before Take, because an accepted record moves the ring on to the next
        // row.
        rows.append(ring.CurrentRow());
        EXPECT_TRUE(ring.Take(&record.info, {})) << "no handler: taken";
    }
    EXPECT_EQ(rows, (QList<int>{0, 1, 2, 0, 1}));
    EXPECT_EQ(ring.Accepted(), 5);

    // A new count keeps the accepted count.
    ASSERT_TRUE(ring.SetRollingCount(4));
    // The row is the accepted count modulo the ring's size, so five records in a ring of 4 point
    // at row 1.
    EXPECT_EQ(ring.CurrentRow(), 1);
}

TEST(RollingRing, OnFilterAsksFieldsInOrder)
{
    // A record is taken at the first field whose answer is not a refusal. "1", "True", an empty
    // answer and a failed call all take it, while "0", "false" and the lower-case "true" refuse,
    // so the comparison is case-sensitive.
    struct Case {
        const char* name;
        QStringList answers; // per asked field; "fail" for a failed event call
        int expectedAsked;
        bool taken;
    } cases[] = {
        {"no, then yes", {QStringLiteral("0"), QStringLiteral("1")}, 2, true},
        {"True", {QStringLiteral("True")}, 1, true},
        {"empty answer", {QString()}, 1, true},
        {"failed call", {QStringLiteral("fail")}, 1, true},
        {"all refused", {QStringLiteral("0"), QStringLiteral("false"), QStringLiteral("true")}, 3, false},
    };
    for (const Case& c : cases) {
        CRealRollingRing ring;
        // The middle field has no value and is never asked.
        Record record({QStringLiteral("005930"), QString(), QStringLiteral("71000"), QStringLiteral("12")});
        QStringList asked;
        const bool taken = ring.Take(&record.info, [&](const QString& name, const QString& value) -> std::optional<QString> {
            asked.append(name + u'=' + value);
            // Answers past the end of the list read as "0". If the ring asked more fields than
            // expected, it would get refusals and the asked count would show it.
            const QString answer = c.answers.value(asked.size() - 1, QStringLiteral("0"));
            if (answer == QLatin1String("fail"))
                return std::nullopt;
            return answer;
        });
        EXPECT_EQ(taken, c.taken) << c.name;
        EXPECT_EQ(asked.size(), c.expectedAsked) << c.name;
        EXPECT_EQ(asked.first(), QStringLiteral("B0=005930")) << c.name;
        // The second question goes to B2, not B1, since field 1 is empty. In the first case B2
        // answers "1" and B3 is never asked.
        if (asked.size() > 1) {
            EXPECT_EQ(asked.at(1), QStringLiteral("B2=71000")) << c.name;
        }
        // Only a taken record counts, so a refused one leaves the ring on the same row.
        EXPECT_EQ(ring.Accepted(), c.taken ? 1 : 0) << c.name;
    }

    // A record with no values raises no event and is dropped.
    CRealRollingRing ring;
    Record empty({QString(), QString()});
    int events = 0;
    // With a handler present, a record needs one field that is not refused, and here there is none
    // to ask. Without a handler a record is taken outright, as the ring test above shows.
    EXPECT_FALSE(ring.Take(&empty.info, [&](const QString&, const QString&) -> std::optional<QString> {
        ++events;
        return QString();
    }));
    EXPECT_EQ(events, 0);
}
