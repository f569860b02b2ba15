/*
 * Checks the functions that classify numeric market codes and take instrument codes apart, mostly
 * by listing inputs beside the expected results. For the predicates, marketsWhere collects the
 * accepted codes into a set, so a code accepted by mistake fails a test just as a missing one
 * does. Most table loops print the row's input on failure. The tests share no state and can run in
 * any order.
 */
#include "ChartKernel/MarketCodes.h"

#include "TestText.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

// The markets, among every code from 0 to 2000, for which a predicate holds.
std::set<int> marketsWhere(const std::function<int(int)>& predicate)
{
    std::set<int> result;
    // Both ends are included. A code above 2000 is not tried unless the caller adds an offset.
    for (int market = 0; market <= 2000; ++market) {
        // The predicates return int, and any value other than zero counts as yes.
        if (predicate(market))
            result.insert(market);
    }
    return result;
}

} // namespace

TEST(MarketCodes, MarketAndScreenPredicates)
{
    using Set = std::set<int>;
    EXPECT_EQ(marketsWhere(IsStockCodeMarket), (Set{1001, 1002}));
    EXPECT_EQ(marketsWhere(IsIndustryMarket), (Set{1003, 1004}));
    EXPECT_EQ(marketsWhere(IsGlobalMarket), (Set{111, 112}));
    EXPECT_EQ(marketsWhere(IsUSAMarket), (Set{1087, 1088, 1089}));
    EXPECT_EQ(marketsWhere(IsFutureDomesticMarket), (Set{14, 15, 16, 44, 124, 1007}));
    EXPECT_EQ(marketsWhere(IsOptionDomesticMarket), (Set{25, 26, 34, 134}));
    // With the three flags off, the basic set remains; turning them all on adds 15, 16, 25, 26,
    // 111 and 112. The single calls below show that 15 follows the first flag, whatever the others
    // say, and that the second is enough for 26.
    EXPECT_EQ(marketsWhere([](int m) { return IsF_O_DomesticMarket(m, 0, 0, 0); }), (Set{14, 34, 44, 124, 134, 1007}));
    EXPECT_EQ(marketsWhere([](int m) { return IsF_O_DomesticMarket(m, 1, 1, 1); }),
              (Set{14, 15, 16, 25, 26, 34, 44, 111, 112, 124, 134, 1007}));
    EXPECT_EQ(IsF_O_DomesticMarket(15, 0, 1, 1), 0);
    EXPECT_EQ(IsF_O_DomesticMarket(15, 1, 0, 0), 1);
    EXPECT_EQ(IsF_O_DomesticMarket(26, 0, 1, 0), 1);
    EXPECT_EQ(marketsWhere([](int m) { return IsHugangtongMarket(m, 0); }), (Set{1070, 1071, 1078}));
    // The flag adds the three codes that IsUSAMarket accepts.
    EXPECT_EQ(marketsWhere([](int m) { return IsHugangtongMarket(m, 1); }), (Set{1070, 1071, 1078, 1087, 1088, 1089}));
    EXPECT_EQ(marketsWhere([](int m) { return IsNightMarket(m, 0, 0); }), (Set{44, 54, 111, 112, 126, 1025, 1193}));
    EXPECT_EQ(IsNightMarket(14, 0, 0), 0);
    // Market 14 counts as a night market only through the second argument, and 1088 is let in by
    // the third.
    EXPECT_EQ(IsNightMarket(14, 1, 0), 1);
    EXPECT_EQ(IsNightMarket(1088, 0, 1), 1);
    // The offset moves the searched range to 1000 to 3000, so 411 in the result means screen 1411.
    // The next line searches 2000 to 4000, where 1401 means 3401; 3402 is left out.
    EXPECT_EQ(marketsWhere([](int screen) { return IsCMEDUVScreen(screen + 1000); }), (Set{411, 412, 413, 414}));
    EXPECT_EQ(marketsWhere([](int screen) { return IsGlobalDUVScreen(screen + 2000); }), (Set{1401, 1403, 1404, 1405}));
}

TEST(MarketCodes, TextsAndCodes)
{
    EXPECT_EQ(GetMarketCateInfo(1001), QStringLiteral("-[거래소]"));
    EXPECT_EQ(GetMarketCateInfo(1002), QStringLiteral("-[코스닥]"));
    EXPECT_EQ(GetMarketCateInfo(1070), QStringLiteral("-[홍콩]"));
    EXPECT_EQ(GetMarketCateInfo(1071), QStringLiteral("-[상해]"));
    EXPECT_EQ(GetMarketCateInfo(1078), QStringLiteral("-[심천]"));
    EXPECT_EQ(s(GetMarketCateInfo(1088)), "-[NASDAQ]");
    EXPECT_TRUE(GetMarketCateInfo(14).isEmpty());

    // The first characters select the replacement, but only in a fitting market: 175 becomes USD_F
    // in 16 and stays as it is in 15. An unlisted start such as 199 and the bare three characters
    // "175" also come back unchanged. Market 111 turns ESZ17 into ES.1, while 112 keeps it.
    const struct {
        const char* code;
        int market;
        const char* continuous;
    } continuous[] = {
        {"101Q3000", 14, "KOSPI_F"}, {"101Q3000", 44, "KOSPI_F"}, {"105Q3000", 124, "MKOSPI_F"},
        {"175Q3000", 16, "USD_F"},   {"165Q3000", 16, "NKTB_F"},  {"167Q3000", 16, "NLKTB_F"},
        {"177Q3000", 16, "EUR_F"},   {"176Q3000", 16, "JPY_F"},   {"166Q3000", 16, "N5TB_F"},
        {"188Q3000", 16, "KGLD_F"},  {"186Q3000", 16, "LH_F"},    {"199Q3000", 16, "199Q3000"},
        {"175", 16, "175"},          {"175Q3000", 15, "175Q3000"}, {"ESZ17", 111, "ES.1"},
        {"ESZ17", 112, "ESZ17"},
    };
    for (const auto& c : continuous)
        EXPECT_EQ(s(GetContinueCode(QString::fromLatin1(c.code), c.market)), c.continuous) << c.code << " " << c.market;

    // ESZ17 loses its last three characters. ES1 would have nothing left, so it stays whole. With
    // an underscore, the part before it is shortened: OESZ17_P2500 gives OES, but OES_P2500 is too
    // short for that. OESZ17 without an underscore is not shortened either.
    EXPECT_EQ(s(GetGlobalItemCode(QStringLiteral("ESZ17"))), "ES");
    EXPECT_EQ(s(GetGlobalItemCode(QStringLiteral("ES1"))), "ES1");
    EXPECT_EQ(s(GetGlobalItemCode(QStringLiteral("OESZ17_P2500"))), "OES");
    EXPECT_EQ(s(GetGlobalItemCode(QStringLiteral("OES_P2500"))), "OES_P2500");
    EXPECT_EQ(s(GetGlobalItemCode(QStringLiteral("OESZ17"))), "OESZ17");
    // The type is the character after the underscore. "C" is the answer when there is no
    // underscore or nothing follows it.
    EXPECT_EQ(s(GetGlobalCodeOPType(QStringLiteral("OESZ17_P2500"))), "P");
    EXPECT_EQ(s(GetGlobalCodeOPType(QStringLiteral("ESZ17"))), "C");
    EXPECT_EQ(s(GetGlobalCodeOPType(QStringLiteral("OESZ17_"))), "C");

    // The prefix is matched in either case, but a prefix with nothing after it gives 0.
    EXPECT_EQ(GetHugangtongMarket(QStringLiteral("hhk@00700")), 1070);
    EXPECT_EQ(GetHugangtongMarket(QStringLiteral("HSH@600000")), 1071);
    EXPECT_EQ(GetHugangtongMarket(QStringLiteral("SCS@000001")), 1078);
    EXPECT_EQ(GetHugangtongMarket(QStringLiteral("HHK@")), 0);
    EXPECT_EQ(GetHugangtongMarket(QStringLiteral("AAPL")), 0);
    // A code that already has a prefix is kept, even though HSH@ belongs to 1071 and not to the
    // 1070 passed in.
    EXPECT_EQ(s(GetHugangtongCode(QStringLiteral("HSH@600000"), 1070)), "HSH@600000");
    EXPECT_EQ(s(GetHugangtongCode(QStringLiteral("600000"), 1071)), "HSH@600000");
    EXPECT_EQ(s(GetHugangtongCode(QStringLiteral("600000"), 1001)), "600000");
    // The H after the prefix is dropped for HHK@ but kept for SCS@.
    EXPECT_EQ(s(GetOriginalCode(QStringLiteral("HHK@H0700"))), "0700");
    EXPECT_EQ(s(GetOriginalCode(QStringLiteral("HHK@00700"))), "00700");
    EXPECT_EQ(s(GetOriginalCode(QStringLiteral("SCS@H00001"))), "H00001");
    EXPECT_EQ(s(GetOriginalCode(QStringLiteral("005930"))), "005930");

    EXPECT_EQ(GetOptionPacketIndex(QStringLiteral("미결제약정")), 4);
    EXPECT_EQ(GetOptionPacketIndex(QStringLiteral("거래량")), -1);
}

TEST(MarketCodes, PeriodsAMarketRefuses)
{
    // Period types: 0 tick, 1 second, 2 minute, 3 hour, 4 day, 5 week, 6 month, 7 quarter, 8 year.
    const struct {
        int market;
        const char* allowed; // one character per period type, '1' where the market allows it
        const char* message;
    } markets[] = {
        {1011, "000000000", "ECN 시장은 데이터를 제공하지 않습니다"},
        {1000, "000000000", "비상장 주식 시장은 데이터를 제공하지 않습니다"},
        {1012, "000000000", "장외 시장은 데이터를 제공하지 않습니다"},
        {1057, "000000000", "주식선물 스프레드 시장은 데이터를 제공하지 않습니다"},
        {15, "111111110", "주식 선물 시장은 년 데이터를 제공하지 않습니다"},
        {1014, "111110000", "ELW 시장은 주/월/년 데이터를 제공하지 않습니다"},
        {1015, "000010000", "채권 시장은 일/1틱 데이터만 제공합니다"},
        {1016, "000011110", "신주인수권 시장은 년/분/틱/초 데이터를 제공하지 않습니다"},
        {1001, "111111111", ""},
    };
    for (const auto& m : markets) {
        for (int period = 0; period <= 8; ++period) {
            // Starting with text in the message shows that an allowed period clears it, so callers
            // may reuse one string.
            QString message = QStringLiteral("left over");
            // The 5 is the number of units per bar. It matters for market 1015, which takes ticks
            // only one at a time, so its row shows 0 for ticks here.
            const int allowed = IsValidMarket_Period(m.market, period, 5, message);
            EXPECT_EQ(allowed, m.allowed[period] == '1' ? 1 : 0) << m.market << " " << period;
            EXPECT_EQ(message, allowed ? QString() : QString::fromUtf8(m.message)) << m.market << " " << period;
        }
    }
    QString message = QStringLiteral("left over");
    // The same market and period type as in the table, now with 1 unit, are accepted.
    EXPECT_EQ(IsValidMarket_Period(1015, 0, 1, message), 1);
    EXPECT_TRUE(message.isEmpty());
}

TEST(MarketCodes, MarketIndicatorAvailability)
{
    EXPECT_EQ(HasDataForCompression(403003, 0), 1);
    EXPECT_EQ(HasDataForCompression(403003, 5), 0);
    EXPECT_EQ(HasDataForCompression(403005, 8), 1);
    EXPECT_EQ(HasDataForCompression(403001, 1), 0);
    // The same number is refused with 3 and accepted with 2, so the second argument can decide the
    // answer by itself.
    EXPECT_EQ(HasDataForCompression(999999, 3), 0);
    EXPECT_EQ(HasDataForCompression(999999, 2), 1);
    EXPECT_EQ(HasDataForCompression(400012, 4), 1);
    EXPECT_EQ(HasDataForCompression(400012, 2), 0);
    EXPECT_EQ(HasDataForCompression(367023, 1), 1);
    EXPECT_EQ(HasDataForCompression(367023, 4), 0);

    // These three calls differ only in the last two arguments: market 14 needs 5304 as the last
    // one, whereas market 25 is accepted with 1000.
    EXPECT_EQ(HasDataForMarket(400007, 4, 14, 5304), 1);
    EXPECT_EQ(HasDataForMarket(400007, 4, 14, 1000), 0);
    EXPECT_EQ(HasDataForMarket(400007, 4, 25, 1000), 1);
    EXPECT_EQ(HasDataForMarket(367014, 2, 26, 1000), 1);
    // Here only the second argument changes, and 9 turns the refusal into an acceptance.
    EXPECT_EQ(HasDataForMarket(378014, 0, 34, 1000), 0);
    EXPECT_EQ(HasDataForMarket(378014, 9, 34, 1000), 1);
    EXPECT_EQ(HasDataForMarket(323007, 0, 1002, 0), 1);
    EXPECT_EQ(HasDataForMarket(323007, 0, 14, 0), 0);
    EXPECT_EQ(HasDataForMarket(711005, 0, 124, 0), 1);
    EXPECT_EQ(HasDataForMarket(401023, 0, 1004, 0), 1);
    EXPECT_EQ(HasDataForMarket(401011, 0, 1013, 0), 0);
    EXPECT_EQ(HasDataForMarket(401011, 0, 14, 0), 1);
    EXPECT_EQ(HasDataForMarket(402003, 0, 1003, 0), 0);
    EXPECT_EQ(HasDataForMarket(403002, 0, 1007, 0), 1);
    EXPECT_EQ(HasDataForMarket(403003, 0, 14, 0), 0);
    // Market 1003 is refused for 402003 above but accepted for this number, so the refusal is not
    // general to the market.
    EXPECT_EQ(HasDataForMarket(123456, 0, 1003, 0), 1);
}

TEST(MarketCodes, TicksLimitsAndPointValues)
{
    // Prices sit on both sides of a step because a band includes its lower bound: in table 0,
    // 999.99 still gives 1 and 1000 gives 5. Table 1 stays at 100 even at 500000, and table 2
    // answers 0, meaning no grid.
    const struct {
        int table;
        double price;
        double tick;
    } ticks[] = {{0, 999.99, 1},  {0, 1000, 5},     {0, 4999, 5},      {0, 5000, 10},   {0, 10000, 50},
                 {0, 50000, 100}, {0, 100000, 500}, {0, 500000, 1000}, {1, 49999, 50},  {1, 50000, 100},
                 {1, 500000, 100}, {2, 100, 0}};
    for (const auto& t : ticks)
        EXPECT_EQ(GetTickValue(t.table, t.price), t.tick) << t.table << " " << t.price;

    // The limit lies 30 percent away, and the last argument picks the side: 10000 gives 13000
    // upward and 7000 downward.
    EXPECT_EQ(CalcHighestLowest(0, 10000.0, 1), 13000.0);
    EXPECT_EQ(CalcHighestLowest(0, 10000.0, 0), 7000.0);
    EXPECT_EQ(CalcHighestLowest(0, 1250.0, 1), 1625.0);
    // The limit lands on the grid of its own price band.
    EXPECT_EQ(CalcHighestLowest(0, 45000.0, 1), 58500.0);
    // 4990 * 1.3 is 6487. Prices from 5000 up move in steps of 10, so the limit is cut down to
    // 6480; the step of 5 that applies to 4990 itself would have given 6485.
    EXPECT_EQ(CalcHighestLowest(0, 4990.0, 1), 6480.0);
    // No tick grid: the plain limit.
    EXPECT_DOUBLE_EQ(CalcHighestLowest(2, 1000.0, 1), 1300.0);

    // Markets without a value of their own, such as 1001 and 0, give 1, which leaves a product
    // unchanged.
    const struct {
        int market;
        double value;
    } points[] = {{14, 500000}, {16, 500000}, {44, 500000}, {124, 500000}, {15, 10},  {25, 10},
                  {26, 500},    {34, 500},    {134, 500},   {1007, 10000}, {1001, 1}, {0, 1}};
    for (const auto& p : points)
        EXPECT_EQ(GetMarketPointValue(p.market), p.value) << p.market;
}
