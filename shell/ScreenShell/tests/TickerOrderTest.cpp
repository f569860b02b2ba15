// The order ticker's notices: decoding of real-time order records, the filters of the
// ticker configuration, the column order and the limit of held notices.
#include "../src/OrderTickerNotices.h"

#include <gtest/gtest.h>

#include <QMap>

namespace {

using orderticker::COrderNoticeBook;

// An "A"/"R" record of 15 fields with the given values, the others blank-padded as the
// server sends them.
QStringList OrderRecord(const QMap<int, QString>& values, int size = 15)
{
    QStringList fields(size, QStringLiteral("  "));
    for (auto it = values.begin(); it != values.end(); ++it)
        fields[it.key()] = it.value();
    return fields;
}

QStringList Decoded(const QString& type, const QStringList& fields)
{
    QStringList notice;
    EXPECT_TRUE(orderticker::DecodeOrderNotice(type, fields, notice));
    return notice;
}

// An accepted buy notice of market 1 whose column n holds "cn" where it can.
QStringList Notice(const QString& kind, int side, int market, const QString& tag = QString())
{
    QStringList notice(orderticker::kNoticeEntries, QString());
    notice[0] = kind;
    notice[1] = QStringLiteral("1234567");
    notice[2] = QStringLiteral("100");
    for (int i = 3; i <= 7; ++i)
        notice[i] = QStringLiteral("c%1%2").arg(i).arg(tag);
    notice[8] = QString::number(side);
    notice[10] = QStringLiteral("c9") + tag;
    notice[15] = QString::number(market);
    return notice;
}

const QString kShowAll = QStringLiteral("S,1111,11,11111,010203040506070809,111111111");

} // namespace

TEST(TickerOrder, GroupThousandsTable)
{
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"0001234567", "1,234,567"}, {"-1234.50", "-1,234.50"}, {"000", "0"}, {"  12", "12"},
        {"+5", "+5"},                {"", ""},                  {"123", "123"}, {"1234", "1,234"},
        {"-+-12345", "-12,345"},     {".5", "0.5"},             {"-.5", "-0.5"}, {"999999.", "999,999."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GroupThousands(QString::fromLatin1(c.text), 3), QString::fromLatin1(c.expected)) << c.text;
}

TEST(TickerOrder, KindsAndOrderTypesOfOrderRecords)
{
    const struct {
        const char* name;
        const char* type;
        const char* amend;  // field 9
        const char* state;  // field 5
        const char* code;   // field 10
        const char* kind;
        const char* column0;
        const char* orderType;
    } cases[] = {
        {"accepted", "A", "0", "3", "01", "A", "Accepted", " LO"},
        {"rejected by state", "A", "0", "X", "15", "R", "Reject", "PLO"},
        {"other state keeps type", "A", "0", "1", "02", "A", "Accepted", " MP"},
        {"corrected whatever state", "A", "2", "X", "03", "N", "Correct", "ATO"},
        {"corrected 1", "R", "1", "3", "04", "N", "Correct", "ATC"},
        {"cancelled 3", "A", "3", "3", "07", "C", "Cancel", "MOK"},
        {"cancelled 4", "A", "4", "", "08", "C", "Cancel", "MAK"},
        {"unknown amend code keeps type", "R", "9", "3", "09", "R", "Reject", "MTL"},
        {"padded amend code is not trimmed", "A", " 2", "3", "1", "A", "Accepted", ""},
    };
    for (const auto& c : cases) {
        const QStringList notice = Decoded(
            QString::fromLatin1(c.type),
            OrderRecord({{9, QString::fromLatin1(c.amend)}, {5, QString::fromLatin1(c.state)},
                         {10, QString::fromLatin1(c.code)}, {11, QStringLiteral("1")}}));
        EXPECT_EQ(notice.at(0), QString::fromLatin1(c.kind)) << c.name;
        EXPECT_EQ(notice.at(6), QString::fromLatin1(c.orderType)) << c.name;
        EXPECT_EQ(orderticker::NoticeColumns(notice).at(0), QString::fromLatin1(c.column0)) << c.name;
    }
    // The match records carry one-digit codes, trimmed, and know no "15".
    EXPECT_EQ(orderticker::OrderTypeText(QStringLiteral("M"), QStringLiteral(" 3 ")), QStringLiteral("ATO"));
    EXPECT_EQ(orderticker::OrderTypeText(QStringLiteral("M"), QStringLiteral("15")), QString());
    EXPECT_EQ(orderticker::OrderTypeText(QStringLiteral("A"), QStringLiteral("3")), QString());
}

TEST(TickerOrder, DecodesOrderAndMatchRecords)
{
    const QStringList order = Decoded(
        QStringLiteral("A"),
        OrderRecord({{0, QStringLiteral("abcdefghijkl")}, {1, QStringLiteral(" VNM ")}, {3, QStringLiteral("HOSE")},
                     {5, QStringLiteral("3")}, {7, QStringLiteral("500")}, {8, QStringLiteral("1234567")},
                     {9, QStringLiteral("0")}, {10, QStringLiteral("01")}, {11, QStringLiteral("8")},
                     {12, QStringLiteral("0001")}, {13, QStringLiteral("10:01:02")}, {14, QStringLiteral("4")}}));
    EXPECT_EQ(order.mid(0, 9),
              (QStringList{"A", "1234567", "500", "abc-d-efghij-kl", "0001", "VNM", " LO", "HOSE", "8"}));
    EXPECT_EQ(order.at(15), QStringLiteral("4"));
    const QStringList columns = orderticker::NoticeColumns(order);
    EXPECT_EQ(columns,
              (QStringList{"Accepted", "1,234,567", "500", "abc-d-efghij-kl", "0001", "VNM", " LO", "HOSE", "SELL",
                           "10:01:02"}));

    QStringList fields(17, QString());
    fields[0] = QStringLiteral("FPT");
    fields[1] = QStringLiteral("  ORDER-20261218-0042");
    fields[6] = QStringLiteral("2000");
    fields[7] = QStringLiteral("98500");
    fields[9] = QStringLiteral("2");
    fields[10] = QStringLiteral("4");
    fields[11] = QStringLiteral("abcdefghij");
    fields[16] = QStringLiteral(" 2 ");
    const QStringList match = Decoded(QStringLiteral("M"), fields);
    EXPECT_EQ(match.at(3), QStringLiteral("abc-d-efghij"));
    EXPECT_EQ(match.at(9), QStringLiteral("  ORDER-20261218-0042")) << "entry 9 of a match stays untrimmed";
    const QStringList matchColumns = orderticker::NoticeColumns(match);
    EXPECT_EQ(matchColumns.at(0), QStringLiteral("Matched"));
    EXPECT_EQ(matchColumns.at(1), QStringLiteral("2,000"));
    EXPECT_EQ(matchColumns.at(6), QStringLiteral(" MP"));
    EXPECT_EQ(matchColumns.at(8), QStringLiteral("BUY"));
    EXPECT_EQ(matchColumns.at(9), QStringLiteral("218-0042")) << "last eight characters of entry 9";

    // Records short of the fields the table reads file nothing.
    QStringList notice;
    EXPECT_FALSE(orderticker::DecodeOrderNotice(QStringLiteral("A"), QStringList(14), notice));
    EXPECT_FALSE(orderticker::DecodeOrderNotice(QStringLiteral("M"), QStringList(16), notice));
    // A side other than 1, 2, 4 and 8 leaves the side column empty; an empty number stays empty.
    QStringList odd = Notice(QStringLiteral("A"), 3, 1);
    odd[1].clear();
    EXPECT_EQ(orderticker::NoticeColumns(odd).at(8), QString());
    EXPECT_EQ(orderticker::NoticeColumns(odd).at(1), QString());
}

TEST(TickerOrder, FiltersOfTheConfiguration)
{
    const struct {
        const char* name;
        const char* line;
        const char* config;
        const char* kind;
        int side;
        int market;
        bool filed;
    } cases[] = {
        {"all shown", "1,INDEX,ORDER", "S,1111,11,11111,010203040506070809,111111111", "A", 1, 1, true},
        {"hidden line", "0,INDEX,ORDER", "S,1111,11,11111,010203040506070809,111111111", "A", 1, 1, false},
        {"empty line definition", "", "S,1111,11,11111", "A", 1, 1, false},
        {"not shown", "1", "N,1111,11,11111", "A", 1, 1, false},
        {"field 0 must be exactly S", "1", "SX,1111,11,11111", "A", 1, 1, false},
        {"empty configuration", "1", "", "A", 1, 1, false},
        {"market 1 by character 0", "1", "S,0111,11,11111", "A", 1, 1, false},
        {"market 2 by character 1", "1", "S,1011,11,11111", "A", 1, 2, false},
        {"market 4 by character 2", "1", "S,1101,11,11111", "A", 1, 4, false},
        {"market 4 ignores character 3", "1", "S,1110,11,11111", "A", 1, 4, true},
        {"market 3 by character 3", "1", "S,1110,11,11111", "A", 1, 3, false},
        {"other markets pass", "1", "S,0000,11,11111", "A", 1, 7, true},
        {"sell dropped", "1", "S,1111,10,11111", "A", 2, 1, false},
        {"sell code 8 dropped", "1", "S,1111,10,11111", "A", 8, 1, false},
        {"buy code 4 passes", "1", "S,1111,10,11111", "A", 4, 1, true},
        {"buy dropped", "1", "S,1111,01,11111", "A", 1, 1, false},
        {"kind N by character 1", "1", "S,1111,11,10111", "N", 1, 1, false},
        {"kind R by character 4", "1", "S,1111,11,11110", "R", 1, 1, false},
        {"kind M passes", "1", "S,1111,11,11110", "M", 1, 1, true},
        {"only S allows all", "1", "S", "C", 2, 3, true},
    };
    for (const auto& c : cases) {
        COrderNoticeBook book;
        EXPECT_EQ(book.FileNotice(Notice(QString::fromLatin1(c.kind), c.side, c.market), QString::fromLatin1(c.line),
                                  QString::fromLatin1(c.config)),
                  c.filed)
            << c.name;
        EXPECT_EQ(book.Count(), c.filed ? 1 : 0) << c.name;
    }
}

TEST(TickerOrder, ColumnOrders)
{
    COrderNoticeBook book;
    ASSERT_TRUE(book.FileNotice(Notice(QStringLiteral("A"), 1, 1), QStringLiteral("1"), kShowAll));
    const QString natural = QStringLiteral("Accepted  1,234,567  100  c3  c4  c5  c6  c7  BUY  c9");
    EXPECT_EQ(book.GetNoticeText(0), natural);

    const struct {
        const char* name;
        const char* config;
        const char* line;
    } cases[] = {
        {"01 to 09", "S,1111,11,11111,010203040506070809,111111111", "Accepted  1,234,567  100  c3  c4  c5  c6  c7  BUY  c9"},
        {"09 to 01", "S,1111,11,11111,090807060504030201,111111111", "Accepted  c9  BUY  c7  c6  c5  c4  c3  100  1,234,567"},
        {"hidden positions", "S,1111,11,11111,090807060504030201,100000001", "Accepted  c9  1,234,567"},
        {"ten numbers keep the order", "S,1111,11,11111,09080706050403020100,000000000", "Accepted  1,234,567  100  c3  c4  c5  c6  c7  BUY  c9"},
        {"short shown field keeps the order", "S,1111,11,11111,090807060504030201,1111", "Accepted  1,234,567  100  c3  c4  c5  c6  c7  BUY  c9"},
        {"number naming no column falls back", "S,1111,11,11111,090807060504030212,111111111", "Accepted  1,234,567  100  c3  c4  c5  c6  c7  BUY  c9"},
        {"not a number falls back", "S,1111,11,11111,0908070605040302x1,011111111", "Accepted  100  c3  c4  c5  c6  c7  BUY  c9"},
        {"position 0 always shows column 0", "S,1111,11,11111,000000000000000000,111111111", "Accepted  Accepted  Accepted  Accepted  Accepted  Accepted  Accepted  Accepted  Accepted  Accepted"},
    };
    for (const auto& c : cases) {
        COrderNoticeBook ordered;
        ASSERT_TRUE(ordered.FileNotice(Notice(QStringLiteral("A"), 1, 1), QStringLiteral("1"), kShowAll));
        ordered.ApplyColumnConfig(QString::fromLatin1(c.config));
        EXPECT_EQ(ordered.GetNoticeText(0), QString::fromLatin1(c.line)) << c.name;
    }
    EXPECT_EQ(book.GetNoticeText(1), QString());
    EXPECT_EQ(book.GetNoticeText(-1), QString());
    EXPECT_EQ(book.GetNoticeSide(0), 1);
    EXPECT_EQ(book.GetNoticeSide(1), -1);
}

TEST(TickerOrder, HoldsAtMost201NoticesNewestFirst)
{
    COrderNoticeBook book;
    for (int i = 0; i < 202; ++i) {
        const int side = i % 2 ? 8 : 4;
        ASSERT_TRUE(book.FileNotice(Notice(QStringLiteral("M"), side, 1, QStringLiteral("#%1").arg(i)),
                                    QStringLiteral("1"), kShowAll));
    }
    EXPECT_EQ(book.Count(), 201);
    EXPECT_TRUE(book.GetNoticeText(0).endsWith(QStringLiteral("c9#201")));
    EXPECT_EQ(book.GetNoticeSide(0), 2);
    EXPECT_TRUE(book.GetNoticeText(200).endsWith(QStringLiteral("c9#1"))) << "the first notice went";
    EXPECT_EQ(book.GetNoticeSide(200), 2);
    EXPECT_EQ(book.Sides().size(), 201);
}

TEST(TickerOrder, SideCodesOfStoredNotices)
{
    // -1 is kept for an index outside the list: no stored notice has it.
    const struct {
        int code;
        int side;
    } cases[] = {{4, 1}, {8, 2}, {1, 1}, {5, 5}, {0, 0}, {-1, 0}, {-8, 0}};
    for (const auto& c : cases) {
        COrderNoticeBook book;
        ASSERT_TRUE(book.FileNotice(Notice(QStringLiteral("A"), c.code, 1), QStringLiteral("1"), kShowAll)) << c.code;
        EXPECT_EQ(book.GetNoticeSide(0), c.side) << c.code;
        EXPECT_EQ(book.GetNoticeSide(1), -1) << c.code;
    }
}
