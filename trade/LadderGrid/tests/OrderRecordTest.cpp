/*
 * Checks the order record on its own, with no grid or window. Most tests walk a table: each row
 * builds a fresh CSet_Order from market, night flag and dialect, writes its public fields, and
 * compares the codes or kinds the getters derive from them. The other direction is covered by the
 * setters that turn a server text into a field, where a start value outside the expected results
 * shows whether the field was touched. The numeric mode argument selects the direction or code
 * set, so the same field value can give different texts. The rows are independent of each other.
 */
#include "LadderGrid/SetOrder.h"

#include <gtest/gtest.h>

namespace {

constexpr LadderDialect kOrder = LadderDialect::Order;
constexpr LadderDialect kDeriv = LadderDialect::Deriv;

// Used for failure messages, so that a failing row tells which dialect it ran in.
const char* dialectName(LadderDialect dialect)
{
    return dialect == kDeriv ? "boards" : "ladder";
}

} // namespace

// Both dialects must start from the same field values; what differs is how a value is written out,
// as the two GetExeTypeCode checks show.
TEST(SetOrder, FreshRecordStartsWithItsDefaults)
{
    for (const LadderDialect dialect : {kOrder, kDeriv}) {
        const CSet_Order order(2, 1, dialect);
        EXPECT_EQ(order.m_nMarket, 2);
        EXPECT_EQ(order.m_bNight, 1);
        EXPECT_EQ(order.m_nExeType, 1);
        EXPECT_EQ(order.m_nEqualComp, 1);
        // -1 keeps a fresh record apart from one that points at index 0.
        EXPECT_EQ(order.m_nAcctIndex, -1);
        EXPECT_EQ(order.m_nOmsKind, 0);
        EXPECT_EQ(order.m_nProcess, 0);
        EXPECT_TRUE(order.m_strPrice.isEmpty());
        // The process code is the process number plus one, so the default 0 reads as "1".
        EXPECT_EQ(order.GetProcessCode(), QStringLiteral("1"));
        EXPECT_EQ(order.dialect(), dialect);
    }
    // The same m_nExeType of 1 is written with two digits here and with one digit in the Deriv
    // dialect.
    EXPECT_EQ(CSet_Order(1, 0).GetExeTypeCode(), QStringLiteral("01"));
    EXPECT_EQ(CSet_Order(1, 0, kDeriv).GetExeTypeCode(), QStringLiteral("1"));

    CSet_Order counts(1, 0);
    // A six-digit count would expose digit grouping or an exponent in the text, and the negative
    // one below shows that the sign is kept.
    counts.m_nQty = 500001;
    counts.m_nRefQty = -3;
    counts.m_nTrailTick = 2;
    EXPECT_EQ(counts.GetQtyText(), QStringLiteral("500001"));
    EXPECT_EQ(counts.GetRefQtyText(), QStringLiteral("-3"));
    EXPECT_EQ(counts.GetTrailTickText(), QStringLiteral("2"));
    EXPECT_EQ(counts.GetMarketText(), QStringLiteral("1"));
    EXPECT_EQ(counts.GetEqualCompText(), QStringLiteral("1"));
}

// The night and alternate flags matter in market 1: without the alternate flag night gives 803 and
// day 801, with it night gives 401 and day 402. Market 2 has one code for both of its rows, and
// markets 3 and 0 fall back to the plain day code of market 1, even with both flags set.
TEST(SetOrder, TrCodeFollowsMarketNightAndAlternateFlag)
{
    struct Case {
        int market;
        int night;
        int altTr;
        const char* code;
    };
    const Case cases[] = {
        {1, 1, 0, "DSBB000803"}, {1, 0, 0, "DSBB000801"}, {1, 1, 1, "DSBB000401"},
        {1, 0, 1, "DSBB000402"}, {2, 0, 0, "GSBB000201"}, {2, 1, 1, "GSBB000201"},
        {3, 1, 1, "DSBB000801"}, {0, 0, 0, "DSBB000801"},
    };
    for (const Case& c : cases) {
        CSet_Order order(c.market, c.night);
        // The alternate flag is no constructor argument and starts from the record's own default,
        // so each row sets it before asking for the code.
        order.m_bAltTr = c.altTr;
        EXPECT_EQ(order.GetTrCode(), QString::fromLatin1(c.code))
            << "market " << c.market << " night " << c.night << " alt " << c.altTr;
    }
}

// One number goes into both the price type and the side, so each row checks two separate mappings.
// Mode 0 maps by dialect and market, mode 2 writes the number itself, and modes 1 and 3 give an
// empty text.
TEST(SetOrder, PriceTypeAndSideCodesByDialectMarketAndMode)
{
    struct Case {
        LadderDialect dialect;
        int market;
        int value;
        int mode;
        const char* priceType; // m_nPriceType = value
        const char* side;      // m_nSide = value
    };
    // Value 1 in the Order dialect gives price type "01" and side "0" in market 1, but "2" and "1"
    // in market 2. An unknown price type gives "0" in market 1 and an empty text in market 2.
    // Market 3 has no price type codes, yet its sides follow market 2. In the Deriv dialect the
    // side codes are the same in all three markets.
    const Case cases[] = {
        {kOrder, 1, 1, 0, "01", "0"}, {kOrder, 1, 2, 0, "02", "1"}, {kOrder, 1, 5, 0, "0", ""},
        {kOrder, 1, 0, 0, "0", ""},   {kOrder, 2, 1, 0, "2", "1"},  {kOrder, 2, 2, 0, "4", "2"},
        {kOrder, 2, 5, 0, "", ""},    {kOrder, 3, 1, 0, "", "1"},   {kOrder, 3, 2, 0, "", "2"},
        {kOrder, 1, 2, 2, "2", "2"},  {kOrder, 2, 6, 2, "6", "6"},  {kOrder, 1, 1, 1, "", ""},
        {kOrder, 1, 1, 3, "", ""},

        {kDeriv, 1, 1, 0, "1", "1"},  {kDeriv, 1, 0, 0, "2", ""},   {kDeriv, 1, 2, 0, "", "2"},
        {kDeriv, 2, 0, 0, "1", ""},   {kDeriv, 2, 1, 0, "2", "1"},  {kDeriv, 2, 2, 0, "3", "2"},
        {kDeriv, 2, 3, 0, "4", ""},   {kDeriv, 2, 4, 0, "", ""},    {kDeriv, 2, -1, 0, "", ""},
        {kDeriv, 3, 1, 0, "", "1"},   {kDeriv, 2, 3, 2, "3", "3"},  {kDeriv, 2, 1, 1, "", ""},
    };
    for (const Case& c : cases) {
        CSet_Order order(c.market, 0, c.dialect);
        order.m_nPriceType = c.value;
        order.m_nSide = c.value;
        // The message must be held by value: the << chain returns a reference to the temporary
        // Message, which is gone after this statement.
        const auto where = testing::Message() << dialectName(c.dialect) << " market " << c.market
                                              << " value " << c.value << " mode " << c.mode;
        EXPECT_EQ(order.GetPriceTypeCode(c.mode), QString::fromLatin1(c.priceType)) << where;
        EXPECT_EQ(order.GetSideCode(c.mode), QString::fromLatin1(c.side)) << where;
    }
}

// Mode 0 folds kinds 2 to 6 into "5", while mode 2 gives 2 and 3 codes of their own. Kind 1 is "7"
// in both, and kinds 7, 8 and -1 fall to "0". Running markets 1 and 2 with the same expectations
// shows that the market plays no part.
TEST(SetOrder, OmsKindCodesByMode)
{
    struct Case {
        int kind;
        const char* mode0;
        const char* mode2;
    };
    const Case cases[] = {
        {0, "0", "0"}, {1, "7", "7"}, {2, "5", "2"}, {3, "5", "3"}, {4, "5", "5"},
        {5, "5", "5"}, {6, "5", "5"}, {7, "0", "0"}, {8, "0", "0"}, {-1, "0", "0"},
    };
    for (const Case& c : cases) {
        for (const int market : {1, 2}) {
            CSet_Order order(market, 0);
            order.m_nOmsKind = c.kind;
            EXPECT_EQ(order.GetOmsKindCode(0), QString::fromLatin1(c.mode0)) << "kind " << c.kind;
            EXPECT_EQ(order.GetOmsKindCode(2), QString::fromLatin1(c.mode2)) << "kind " << c.kind;
            EXPECT_EQ(order.GetOmsKindCode(1), QStringLiteral("0")) << "kind " << c.kind;
        }
    }
}

// The field starts at 9, which no known code yields, so a 9 afterwards means the setter left it
// alone. Unknown codes do that in mode 1, and every code does it in modes 0 and 2.
TEST(SetOrder, ServerCodesAreReadInModeOneOnly)
{
    struct Case {
        LadderDialect dialect;
        int market;
        const char* code;
        int priceType; // after SetPriceTypeFromCode from 9
    };
    // In the Order dialect reading is not the reverse of GetPriceTypeCode: in market 2 type 2 is
    // written as "4", but "4" is read as 6. The two tables can't be merged. Codes are compared as
    // whole texts, so "01" is not taken for "1".
    const Case cases[] = {
        {kOrder, 1, "1", 1}, {kOrder, 1, "2", 2}, {kOrder, 1, "3", 9}, {kOrder, 2, "2", 1},
        {kOrder, 2, "1", 2}, {kOrder, 2, "3", 5}, {kOrder, 2, "4", 6}, {kOrder, 2, "5", 9},
        {kOrder, 2, "01", 9}, {kOrder, 3, "1", 9}, {kOrder, 2, "", 9},
        {kDeriv, 1, "1", 1}, {kDeriv, 1, "2", 0}, {kDeriv, 1, "3", 9}, {kDeriv, 2, "2", 1},
        {kDeriv, 2, "1", 0}, {kDeriv, 2, "3", 2}, {kDeriv, 2, "4", 3}, {kDeriv, 2, "0", 9},
    };
    for (const Case& c : cases) {
        for (const int mode : {0, 1, 2}) {
            CSet_Order order(c.market, 0, c.dialect);
            order.m_nPriceType = 9;
            order.SetPriceTypeFromCode(mode, QString::fromLatin1(c.code));
            EXPECT_EQ(order.m_nPriceType, mode == 1 ? c.priceType : 9)
                << dialectName(c.dialect) << " market " << c.market << " code " << c.code << " mode " << mode;
        }
    }

    // Sides are read as "1" and "2" in both markets, although mode 0 of GetSideCode writes "0" and
    // "1" in market 1.
    const struct {
        const char* code;
        int side;
    } sides[] = {{"1", 1}, {"2", 2}, {"0", 7}, {"3", 7}, {"", 7}, {"12", 7}};
    for (const auto& c : sides) {
        for (const int market : {1, 2}) {
            CSet_Order order(market, 0);
            order.m_nSide = 7;
            // The mode 0 call must leave the 7 in place, which also gives the mode 1 call below a
            // known start.
            order.SetSideFromCode(0, QString::fromLatin1(c.code));
            EXPECT_EQ(order.m_nSide, 7);
            order.SetSideFromCode(1, QString::fromLatin1(c.code));
            EXPECT_EQ(order.m_nSide, c.side) << "code " << c.code << " market " << market;
        }
    }
}

// SetOmsType combines its two texts with the prices and trail tick already in the record, so those
// fields have to be filled before the call.
TEST(SetOrder, OmsTypeFromServerTexts)
{
    struct Case {
        const char* name;
        int mode;
        const char* orderType;
        const char* refType;
        const char* price;
        const char* stopPrice;
        int trailTick;
        int kind; // from 9
    };
    // Order type "5" is split by the fields: with a trail tick it is 6 or 4, with or without a
    // price; otherwise no price gives 3, a price alone 2, and both prices 5. The prices count by
    // their numeric value, not by being filled: "0.000000001" and "abc" count as none, while "
    // 100x" still reads as a price. The reference type is looked at when the order type is "0" or
    // empty, not when it is "6".
    const Case cases[] = {
        {"stop order with price only", 1, "5", "", "100", "", 0, 2},
        {"stop order without price", 1, "5", "", "", "", 0, 3},
        {"stop order with both prices", 1, "5", "", "100", "90", 0, 5},
        {"a price that reads as zero", 1, "5", "", "0.000000001", "90", 0, 3},
        {"a text price reads as zero", 1, "5", "", "abc", "90", 0, 3},
        {"a stop price that reads as zero", 1, "5", "", " 100x", "-0", 0, 2},
        {"negative prices are prices", 1, "5", "", "-1", "-2", 0, 5},
        {"trailing without price", 1, "5", "", "", "90", 2, 4},
        {"trailing with price", 1, "5", "", "100", "", 2, 6},
        {"touch order", 1, "7", "", "", "", 0, 1},
        {"reference type 1", 1, "0", "1", "", "", 0, 7},
        {"reference type 2 with empty order type", 1, "", "2", "", "", 0, 8},
        {"other reference type", 1, "0", "3", "", "", 0, 9},
        {"other order type", 1, "6", "1", "100", "90", 0, 9},
        {"mode 2 changes nothing", 2, "7", "", "", "", 0, 9},
        {"mode 0 changes nothing", 0, "5", "", "100", "", 0, 9},
    };
    for (const Case& c : cases) {
        CSet_Order order(1, 0);
        order.m_nOmsKind = 9;
        order.m_strPrice = QString::fromLatin1(c.price);
        order.m_strStopPrice = QString::fromLatin1(c.stopPrice);
        order.m_nTrailTick = c.trailTick;
        order.SetOmsType(c.mode, QString::fromLatin1(c.orderType), QString::fromLatin1(c.refType));
        EXPECT_EQ(order.m_nOmsKind, c.kind) << c.name;
    }
}

// Record kind 2 decides both results first, before the oms kind, and the oms kind comes before the
// price type: price type 5 gives cell kind 2 with oms kind 0, but 1 with oms kind 3.
TEST(SetOrder, ShowAndCellKinds)
{
    struct Case {
        LadderDialect dialect;
        int side;
        int recordKind;
        int omsKind;
        int priceType;
        int showKind;
        int cellKind;
    };
    // For the show kind, buy and sell give 18 and 17 for record kind 2, 4 and 3 for a nonzero oms
    // kind, and 6 and 5 otherwise; a side other than 1 or 2 gives 0. The price types that lead to
    // cell kind 2 depend on the dialect: 5 and 6 in Order, 2 and 3 in Deriv.
    const Case cases[] = {
        {kOrder, 1, 2, 0, 0, 18, 4}, {kOrder, 2, 2, 7, 5, 17, 4}, {kOrder, 1, 0, 1, 0, 4, 3},
        {kOrder, 2, 1, 7, 0, 3, 6},  {kOrder, 2, 0, 8, 0, 3, 7},  {kOrder, 1, 0, 3, 5, 4, 1},
        {kOrder, 1, 0, 0, 5, 6, 2},  {kOrder, 2, 0, 0, 6, 5, 2},  {kOrder, 1, 0, 0, 2, 6, 1},
        {kOrder, 0, 2, 0, 0, 0, 4},  {kOrder, 3, 0, 0, 1, 0, 1},
        {kDeriv, 1, 0, 0, 2, 6, 2},  {kDeriv, 2, 0, 0, 3, 5, 2},  {kDeriv, 1, 0, 0, 5, 6, 1},
        {kDeriv, 1, 0, 0, 1, 6, 1},
    };
    for (const Case& c : cases) {
        CSet_Order order(1, 0, c.dialect);
        order.m_nSide = c.side;
        order.m_nRecordKind = c.recordKind;
        order.m_nOmsKind = c.omsKind;
        order.m_nPriceType = c.priceType;
        const auto where = testing::Message() << dialectName(c.dialect) << " side " << c.side << " record "
                                              << c.recordKind << " oms " << c.omsKind << " price " << c.priceType;
        EXPECT_EQ(order.GetShowKind(), c.showKind) << where;
        EXPECT_EQ(order.GetCellKind(), c.cellKind) << where;
    }
}

TEST(SetOrder, ActionAndSideTexts)
{
    struct Case {
        int process;
        int side;
        const char* processCode;
        const char* processSide;
        const char* sideFlag;
        const char* processKey;
        int opposite;
    };
    // With process 0 the side picks the texts, and a side of 0 is treated as a sell, though its
    // opposite stays 0. Processes 1 and 2 have texts of their own whatever the side. Outside 0 to
    // 2 the process texts are empty, while the side flag and the opposite side still answer, as
    // they look at the side alone.
    const Case cases[] = {
        {0, 1, "1", "0", "0", "_BUY_", 2},   {0, 2, "1", "1", "1", "_SELL_", 1},
        {0, 0, "1", "1", "1", "_SELL_", 0},  {1, 1, "2", "2", "0", "_MODIFY_", 2},
        {2, 2, "3", "3", "1", "_CANCEL_", 1}, {3, 1, "", "", "0", "", 2},
        {-1, 2, "", "", "1", "", 1},
    };
    for (const Case& c : cases) {
        for (const LadderDialect dialect : {kOrder, kDeriv}) {
            CSet_Order order(1, 0, dialect);
            order.m_nProcess = c.process;
            order.m_nSide = c.side;
            const auto where = testing::Message() << dialectName(dialect) << " process " << c.process
                                                  << " side " << c.side;
            EXPECT_EQ(order.GetProcessCode(), QString::fromLatin1(c.processCode)) << where;
            EXPECT_EQ(order.GetProcessSideCode(), QString::fromLatin1(c.processSide)) << where;
            EXPECT_EQ(order.GetSideFlag(), QString::fromLatin1(c.sideFlag)) << where;
            EXPECT_EQ(order.GetProcessKey(), QString::fromLatin1(c.processKey)) << where;
            EXPECT_EQ(order.GetOppositeSide(), c.opposite) << where;
        }
    }
}
