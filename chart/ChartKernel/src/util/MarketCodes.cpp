/*
 * Answers questions about market numbers, item codes, chart periods and prices from fixed lists,
 * and keeps no state between calls. Yes/no answers leave as 1 or 0 through answer(), and the
 * with... flags count as set only when they equal 1. One prefix table serves the three functions
 * that recognise, add and strip an item-code prefix. The price limit is built on GetTickValue,
 * which is asked twice because the limit can lie in another price band than the price.
 */
#include "ChartKernel/MarketCodes.h"

#include "ChartKernel/ChartTypes.h"

#include <cmath>
#include <QStringList>

#include <initializer_list>

namespace {

bool isOneOf(int value, std::initializer_list<int> values)
{
    for (const int v : values) {
        if (v == value)
            return true;
    }
    return false;
}

int answer(bool value)
{
    return value ? 1 : 0;
}

struct Prefix {
    const char* text;
    int market;
};

// Item-code prefixes of the Hong Kong, Shanghai and Shenzhen markets.
constexpr Prefix kPrefixes[] = {{"HHK@", 1070}, {"HSH@", 1071}, {"SCS@", 1078}};
constexpr int kHongKong = 1070;

} // namespace

int IsStockCodeMarket(int market) { return answer(isOneOf(market, {1001, 1002})); }
int IsIndustryMarket(int market) { return answer(isOneOf(market, {1003, 1004})); }
int IsGlobalMarket(int market) { return answer(isOneOf(market, {111, 112})); }
int IsUSAMarket(int market) { return answer(isOneOf(market, {1087, 1088, 1089})); }
int IsFutureDomesticMarket(int market) { return answer(isOneOf(market, {14, 44, 124, 1007, 15, 16})); }
int IsOptionDomesticMarket(int market) { return answer(isOneOf(market, {34, 134, 25, 26})); }

int IsF_O_DomesticMarket(int market, int withStock, int withOther, int withGlobal)
{
    // Not simply the futures and options tests joined: 15, 16, 25 and 26 pass those
    // unconditionally, but here they need their flag.
    return answer(isOneOf(market, {14, 44, 34, 124, 134, 1007})
                  || (withStock == 1 && isOneOf(market, {15, 25}))
                  || (withOther == 1 && isOneOf(market, {16, 26}))
                  || (withGlobal == 1 && isOneOf(market, {111, 112})));
}

int IsHugangtongMarket(int market, int withUSA)
{
    return answer(isOneOf(market, {1070, 1071, 1078}) || (withUSA == 1 && IsUSAMarket(market)));
}

int IsNightMarket(int market, int withKospiFutures, int withUSA)
{
    return answer(isOneOf(market, {44, 126, 111, 112, 54, 1025, 1193}) || (withKospiFutures == 1 && market == 14)
                  || (withUSA == 1 && IsUSAMarket(market)));
}

int IsCMEDUVScreen(int screen) { return answer(isOneOf(screen, {1411, 1412, 1413, 1414})); }
int IsGlobalDUVScreen(int screen) { return answer(isOneOf(screen, {3401, 3403, 3404, 3405})); }

QString GetMarketCateInfo(int market)
{
    switch (market) {
    case 1001: return QStringLiteral("-[거래소]");
    case 1002: return QStringLiteral("-[코스닥]");
    case 1070: return QStringLiteral("-[홍콩]");
    case 1071: return QStringLiteral("-[상해]");
    case 1078: return QStringLiteral("-[심천]");
    case 1087: return QStringLiteral("-[NYSE]");
    case 1088: return QStringLiteral("-[NASDAQ]");
    case 1089: return QStringLiteral("-[AMEX]");
    default: return {};
    }
}

QString GetContinueCode(const QString& code, int market)
{
    switch (market) {
    case 14:
    case 44:
        return QStringLiteral("KOSPI_F");
    case 124:
        return QStringLiteral("MKOSPI_F");
    case 16: {
        // Three characters or fewer come back as they are, even a bare "175"; only a longer code
        // such as "175XX" becomes "USD_F".
        if (code.size() <= 3)
            return code;
        static const struct {
            const char* product;
            const char* continuous;
        } products[] = {{"175", "USD_F"}, {"165", "NKTB_F"}, {"167", "NLKTB_F"}, {"177", "EUR_F"},
                        {"176", "JPY_F"}, {"166", "N5TB_F"}, {"188", "KGLD_F"}, {"186", "LH_F"}};
        const QStringView product = QStringView(code).left(3);
        for (const auto& entry : products) {
            if (product == QLatin1String(entry.product))
                return QString::fromLatin1(entry.continuous);
        }
        return code;
    }
    case 111:
        // "ABCDE" is first cut to "AB" and then becomes "AB.1".
        return GetGlobalItemCode(code) + QStringLiteral(".1");
    default:
        return code;
    }
}

QString GetGlobalItemCode(const QString& code)
{
    // Without a leading "O" the last three characters go, provided at least two remain: "ABCDE"
    // gives "AB", while "ABCD" stays whole.
    if (!code.startsWith(u'O'))
        return code.size() >= 5 ? code.left(code.size() - 3) : code;
    const qsizetype underscore = code.indexOf(u'_');
    // For a leading "O" the cut takes the three characters before the first underscore and
    // everything after them: "OABCDE_X1" gives "OAB". The underscore must stand past index 3, so
    // that something is left of the code.
    if (underscore < 0 || underscore <= 3)
        return code;
    return code.left(underscore - 3);
}

QString GetGlobalCodeOPType(const QString& code)
{
    if (code.startsWith(u'O')) {
        const QStringList fields = code.split(u'_');
        // The first letter of the second field: "OAB_P350" gives "P". Codes without such a field,
        // or without the leading "O", answer "C".
        if (fields.size() > 1 && !fields[1].isEmpty())
            return fields[1].left(1);
    }
    return QStringLiteral("C");
}

int GetHugangtongMarket(const QString& code)
{
    // A bare prefix with no code behind it is not recognised. GetOriginalCode relies on this when
    // it looks at the character at index 4.
    if (code.size() <= 4)
        return 0;
    const QStringView prefix = QStringView(code).left(4);
    for (const Prefix& entry : kPrefixes) {
        if (prefix.compare(QLatin1String(entry.text), Qt::CaseInsensitive) == 0)
            return entry.market;
    }
    return 0;
}

QString GetHugangtongCode(const QString& code, int market)
{
    // A code that already has a prefix stays as it is, even when that prefix belongs to another
    // market, so a second call does not add another.
    if (GetHugangtongMarket(code) != 0)
        return code;
    for (const Prefix& entry : kPrefixes) {
        if (entry.market == market)
            return QLatin1String(entry.text) + code;
    }
    return code;
}

QString GetOriginalCode(const QString& code)
{
    const int market = GetHugangtongMarket(code);
    if (market == 0)
        return code;
    // Hong Kong codes lose an "H" right behind the prefix too: "HHK@H123" gives "123", while
    // "HSH@H123" gives "H123". The prefix matches in either case, this letter only as a capital.
    if (market == kHongKong && code.at(4) == u'H')
        return code.mid(5);
    return code.mid(4);
}

int GetOptionPacketIndex(const QString& packetName)
{
    return packetName == QStringLiteral("미결제약정") ? 4 : -1;
}

int IsValidMarket_Period(int market, int periodType, int periodValue, QString& message)
{
    message.clear();
    bool refused = false;
    // The cases set the text whether or not they refuse; it reaches message only on refusal, so an
    // accepted period leaves message empty. Each case that can refuse must set it.
    const char16_t* text = nullptr;
    switch (market) {
    case 1011:
        refused = true;
        text = u"ECN 시장은 데이터를 제공하지 않습니다";
        break;
    case 1000:
        refused = true;
        text = u"비상장 주식 시장은 데이터를 제공하지 않습니다";
        break;
    case 1012:
        refused = true;
        text = u"장외 시장은 데이터를 제공하지 않습니다";
        break;
    case 1057:
        refused = true;
        text = u"주식선물 스프레드 시장은 데이터를 제공하지 않습니다";
        break;
    case 15:
        refused = periodType == PPT_YEAR;
        text = u"주식 선물 시장은 년 데이터를 제공하지 않습니다";
        break;
    case 1014:
        // This test and the range test for 1016 depend on the numeric order of the PPT_ constants;
        // renumbering them would change which periods are refused.
        refused = periodType >= PPT_WEEK;
        text = u"ELW 시장은 주/월/년 데이터를 제공하지 않습니다";
        break;
    case 1015:
        refused = !(periodType == PPT_DAY || (periodType == PPT_TICK && periodValue == 1));
        text = u"채권 시장은 일/1틱 데이터만 제공합니다";
        break;
    case 1016:
        refused = (periodType >= PPT_TICK && periodType <= PPT_HOUR) || periodType == PPT_YEAR;
        text = u"신주인수권 시장은 년/분/틱/초 데이터를 제공하지 않습니다";
        break;
    default:
        break;
    }
    if (!refused)
        return 1;
    message = QString::fromUtf16(text);
    return 0;
}

int HasDataForCompression(int requestCode, int periodType)
{
    if (isOneOf(requestCode, {323007, 367002, 378005, 400006, 400012, 400013, 400014, 400015, 400019, 400024,
                              400026, 401007, 401011, 401022, 700005, 711005}))
        return answer(periodType == PPT_DAY);
    if (isOneOf(requestCode, {367023, 367024, 378023, 378024, 402003, 402004}))
        return answer(periodType == PPT_SECOND || periodType == PPT_MINUTE);
    if (requestCode >= 403001 && requestCode <= 403005)
        return answer(!isOneOf(periodType, {PPT_SECOND, PPT_WEEK, PPT_MONTH}));
    // Request codes in none of the groups above end here.
    return answer(isOneOf(periodType, {PPT_SECOND, PPT_MINUTE, PPT_DAY}));
}

namespace {

// The markets the derivative-indicator requests serve on screens other than 5304, by use kind.
bool derivativeRequestServes(int useKind, int market)
{
    switch (useKind) {
    case 0:
    case 1:
    case 8:
        return isOneOf(market, {14, 15, 16, 54, 124, 1007});
    case 2:
        return isOneOf(market, {14, 25, 26, 54, 124});
    case 3:
    case 5:
    case 6:
        return isOneOf(market, {14, 15, 16, 25, 26, 34, 54, 124, 134, 1007});
    case 4:
        return isOneOf(market, {25, 26, 34, 54, 134});
    // A use kind outside 0 to 8 is not restricted to certain markets.
    default:
        return true;
    }
}

} // namespace

int HasDataForMarket(int requestCode, int useKind, int market, int screen)
{
    if (isOneOf(requestCode, {323007, 400006, 400014, 400026, 700005}))
        return answer(IsStockCodeMarket(market));
    if (isOneOf(requestCode, {401007, 711005}))
        return answer(isOneOf(market, {1001, 1002, 14, 124}));
    if (isOneOf(requestCode, {401022, 401023}))
        return answer(isOneOf(market, {1001, 1002, 1003, 1004, 14, 124}));
    if (isOneOf(requestCode, {367002, 378005, 401011}))
        return answer(!isOneOf(market, {1003, 1004, 25, 4, 1013}));
    if (isOneOf(requestCode, {367023, 367024, 378023, 378024, 402003, 402004}))
        return answer(!IsIndustryMarket(market));
    if (isOneOf(requestCode, {403001, 403002}))
        return answer(isOneOf(market, {14, 15, 16, 1007}));
    if (requestCode == 403003)
        return answer(isOneOf(market, {34, 134}));
    if (isOneOf(requestCode, {367014, 378014, 400007}))
        return answer(screen == 5304 || derivativeRequestServes(useKind, market));
    return 1;
}

double GetTickValue(int priceTable, double price)
{
    // 0 tells the caller that this table has no tick grid; both known tables give at least 1.
    if (priceTable != 0 && priceTable != 1)
        return 0;
    // The upper bound of a band belongs to the next one: 1000 already has tick 5. The two tables
    // differ only from 100000 up, where table 1 stays at 100.
    if (price < 1000)
        return 1;
    if (price < 5000)
        return 5;
    if (price < 10000)
        return 10;
    if (price < 50000)
        return 50;
    if (priceTable == 1)
        return 100;
    if (price < 100000)
        return 100;
    if (price < 500000)
        return 500;
    return 1000;
}

double CalcHighestLowest(int priceTable, double price, int upper)
{
    const double tick = GetTickValue(priceTable, price);
    // Without a tick grid there is nothing to round to: the plain 30% limit.
    if (tick == 0)
        return upper == 1 ? price + price * 0.3 : price - price * 0.3;
    // 30% of the price, cut down to whole ticks. The small addend keeps a quotient that floating
    // point left just below a whole number from losing a tick. A price of 9990 in table 0 has tick
    // 10: 2997 / 10 = 299.7, so the step is 2990.
    const double step = std::trunc(price * 0.3 / tick + 0.00001) * tick;
    const double limit = upper == 1 ? price + step : price - step;
    const double limitTick = GetTickValue(priceTable, limit);
    // The limit is cut again on the grid of its own band. For 9990 the upper limit 12980 has tick
    // 50, and 12980 / 50 = 259.6 gives 12950. limitTick cannot be 0 here, since a table without a
    // grid has already returned.
    return std::trunc(limit / limitTick + 0.00001) * limitTick;
}

double GetMarketPointValue(int market)
{
    switch (market) {
    case 14:
    case 16:
    case 44:
    case 124:
        return 500000;
    case 15:
    case 25:
        return 10;
    case 26:
    case 34:
    case 134:
        return 500;
    case 1007:
        return 10000;
    default:
        return 1;
    }
}
