/*
 * Translates an order's numeric fields into the code texts of each market and dialect, and reads
 * such codes back into the fields. The mode picks the direction and the table: the getters that
 * take one answer to modes 0 and 2, the setters act on mode 1 alone. The getters change nothing
 * and mostly answer a value outside their table with an empty text, while the setters leave the
 * field as it was for a code they do not know. SetOmsType judges the order by its prices and trail
 * ticks, so those must be set before it is called.
 */
#include "LadderGrid/SetOrder.h"

#include "CrtNumbers.h"

#include <cmath>

namespace {

QString decimal(int value)
{
    return QString::number(value);
}

// A price text counts as zero when it reads (as _wtof reads it) within 5e-9 of zero;
// an empty text is zero.
bool isZeroPrice(const QString& text)
{
    return std::fabs(kavra::fieldtypes::ReadLeadingDouble(text)) < 5e-9;
}

} // namespace

CSet_Order::CSet_Order(int market, int night, LadderDialect dialect)
    : m_nMarket(market)
    , m_bNight(night)
    , m_dialect(dialect)
{
}

CSet_Order::~CSet_Order() = default;

QString CSet_Order::GetPriceTypeCode(int mode) const
{
    // Mode 2 writes the stored number as it is, whatever the market or dialect.
    if (mode == 2)
        return decimal(m_nPriceType);
    if (mode != 0)
        return QString();
    if (m_dialect == LadderDialect::Deriv) {
        if (m_nMarket == 1) {
            switch (m_nPriceType) {
            case 1: return QStringLiteral("1");
            case 0: return QStringLiteral("2");
            }
        } else if (m_nMarket == 2 && m_nPriceType >= 0 && m_nPriceType <= 3) {
            // The boards' derivatives codes run one above the stored type: 0 gives "1" and 3 gives
            // "4", which kBoardDeriv below turns back.
            return decimal(m_nPriceType + 1);
        }
        return QString();
    }
    // On the stock market every type but 1 and 2 becomes "0", so the result is never empty here,
    // unlike market 2 below.
    if (m_nMarket == 1) {
        switch (m_nPriceType) {
        case 1: return QStringLiteral("01");
        case 2: return QStringLiteral("02");
        default: return QStringLiteral("0");
        }
    }
    // These codes are not the ones read in mode 1: type 2 is written as "4", while
    // SetPriceTypeFromCode reads "1" as type 2 and "4" as type 6.
    if (m_nMarket == 2) {
        switch (m_nPriceType) {
        case 1: return QStringLiteral("2");
        case 2: return QStringLiteral("4");
        }
    }
    return QString();
}

// Mode 0 folds kinds 2 to 6 into "5", so the code alone does not tell them apart; SetOmsType finds
// the kind again from the prices and the trail ticks. Kinds 7 and 8 give "0" in either mode.
QString CSet_Order::GetOmsKindCode(int mode) const
{
    if (mode == 0) {
        if (m_nOmsKind == 1)
            return QStringLiteral("7");
        if (m_nOmsKind >= 2 && m_nOmsKind <= 6)
            return QStringLiteral("5");
    } else if (mode == 2) {
        switch (m_nOmsKind) {
        case 1: return QStringLiteral("7");
        case 2: return QStringLiteral("2");
        case 3: return QStringLiteral("3");
        case 4:
        case 5:
        case 6: return QStringLiteral("5");
        }
    }
    return QStringLiteral("0");
}

QString CSet_Order::GetSideCode(int mode) const
{
    if (mode == 2)
        return decimal(m_nSide);
    if (mode != 0 || (m_nSide != 1 && m_nSide != 2))
        return QString();
    // The stock market codes a buy 0 and a sell 1; every other market, and every market
    // of the derivatives boards, 1 and 2.
    if (m_nMarket == 1 && m_dialect == LadderDialect::Order)
        return decimal(m_nSide - 1);
    return decimal(m_nSide);
}

QString CSet_Order::GetExeTypeCode() const
{
    if (m_dialect == LadderDialect::Deriv)
        return decimal(m_nExeType);
    // Puts one zero in front without padding to a width: 3 gives "03", 10 would give "010".
    return QLatin1Char('0') + decimal(m_nExeType);
}

QString CSet_Order::GetSideFlag() const
{
    // Any side other than 1, an unset one included, gives "1".
    return m_nSide == 1 ? QStringLiteral("0") : QStringLiteral("1");
}

QString CSet_Order::GetProcessSideCode() const
{
    // Only a new order (process 0) depends on the side; a modify is "2" and a cancel "3" for both
    // sides.
    switch (m_nProcess) {
    case 0: return GetSideFlag();
    case 1: return QStringLiteral("2");
    case 2: return QStringLiteral("3");
    default: return QString();
    }
}

QString CSet_Order::GetProcessCode() const
{
    if (m_nProcess < 0 || m_nProcess > 2)
        return QString();
    return decimal(m_nProcess + 1);
}

// The order of the tests matters: market 2 is settled before either flag counts, and on market 1
// the alternative flag comes before the plain night test. With market 1, the flag set and no
// night, the result is DSBB000402; without the flag it is DSBB000801, which any other market gets
// too.
QString CSet_Order::GetTrCode() const
{
    if (m_nMarket == 2)
        return QStringLiteral("GSBB000201");
    if (m_nMarket == 1 && m_bAltTr != 0)
        return m_bNight ? QStringLiteral("DSBB000401") : QStringLiteral("DSBB000402");
    if (m_nMarket == 1 && m_bNight)
        return QStringLiteral("DSBB000803");
    return QStringLiteral("DSBB000801");
}

QString CSet_Order::GetSideKey() const
{
    return m_nSide == 1 ? QStringLiteral("_BUY_") : QStringLiteral("_SELL_");
}

QString CSet_Order::GetProcessKey() const
{
    switch (m_nProcess) {
    case 0: return GetSideKey();
    case 1: return QStringLiteral("_MODIFY_");
    case 2: return QStringLiteral("_CANCEL_");
    default: return QString();
    }
}

QString CSet_Order::GetMarketText() const { return decimal(m_nMarket); }
QString CSet_Order::GetEqualCompText() const { return decimal(m_nEqualComp); }
QString CSet_Order::GetUnmatchQtyText() const { return decimal(m_nUnmatchQty); }
QString CSet_Order::GetQtyText() const { return decimal(m_nQty); }
QString CSet_Order::GetTrailTickText() const { return decimal(m_nTrailTick); }
QString CSet_Order::GetRefQtyText() const { return decimal(m_nRefQty); }
QString CSet_Order::GetValidTypeText() const { return decimal(m_nValidType); }

int CSet_Order::GetOppositeSide() const
{
    switch (m_nSide) {
    case 1: return 2;
    case 2: return 1;
    default: return 0;
    }
}

int CSet_Order::GetShowKind() const
{
    if (m_nSide != 1 && m_nSide != 2)
        return 0;
    const bool buy = m_nSide == 1;
    // Record kind 2 outranks the OMS kind: a buy with both gives 18, not 4. In each pair the sell
    // is one below the buy.
    if (m_nRecordKind == 2)
        return buy ? 18 : 17;
    if (m_nOmsKind != 0)
        return buy ? 4 : 3;
    return buy ? 6 : 5;
}

int CSet_Order::GetCellKind() const
{
    if (m_nRecordKind == 2)
        return 4;
    // With an OMS kind set the price type is not looked at; kinds 2 to 6 share cell kind 1 with
    // plain orders.
    if (m_nOmsKind != 0) {
        switch (m_nOmsKind) {
        case 7: return 6;
        case 8: return 7;
        case 1: return 3;
        default: return 1;
        }
    }
    // The stop-like price types: 5 and 6 on the stock ladder, 2 and 3 on the boards.
    const int firstStop = m_dialect == LadderDialect::Deriv ? 2 : 5;
    // Type 3 gives 2 on the boards (2 + 1) but 1 on the stock ladder, where only 5 and 6 count.
    return m_nPriceType == firstStop || m_nPriceType == firstStop + 1 ? 2 : 1;
}

void CSet_Order::SetSideFromCode(int mode, const QString& code)
{
    if (mode != 1)
        return;
    // Codes "1" and "2" mean buy and sell in every market here, although GetSideCode in mode 0
    // writes a stock buy as "0". Any other code keeps the side.
    if (code == QLatin1String("2"))
        m_nSide = 2;
    else if (code == QLatin1String("1"))
        m_nSide = 1;
}

void CSet_Order::SetPriceTypeFromCode(int mode, const QString& code)
{
    if (mode != 1)
        return;
    const bool deriv = m_dialect == LadderDialect::Deriv;
    // Each table is indexed by the code's digit "1" to "4"; -1 marks a code the market
    // does not read.
    static const int kOrderStock[] = {1, 2, -1, -1};
    static const int kOrderDeriv[] = {2, 1, 5, 6};
    static const int kBoardStock[] = {1, 0, -1, -1};
    static const int kBoardDeriv[] = {0, 1, 2, 3};
    const int* table = nullptr;
    if (m_nMarket == 1)
        table = deriv ? kBoardStock : kOrderStock;
    else if (m_nMarket == 2)
        table = deriv ? kBoardDeriv : kOrderDeriv;
    // The length and digit tests keep the index below within the four entries; a code such as "01"
    // is passed over and the price type stays.
    if (!table || code.size() != 1 || code[0] < QLatin1Char('1') || code[0] > QLatin1Char('4'))
        return;
    // On the boards' stock market "2" takes entry 1 and gives type 0; "3" finds -1 and changes
    // nothing.
    const int priceType = table[code[0].unicode() - '1'];
    if (priceType >= 0)
        m_nPriceType = priceType;
}

void CSet_Order::SetOmsType(int mode, const QString& omsOrderType, const QString& omsRefType)
{
    if (mode != 1)
        return;
    if (omsOrderType == QLatin1String("5")) {
        const bool noPrice = isZeroPrice(m_strPrice);
        // Trail ticks are tested first, and with them the stop price plays no part. Price 100, no
        // stop price and no trail ticks give kind 2; the same with 3 ticks gives 6.
        if (m_nTrailTick > 0)
            m_nOmsKind = noPrice ? 4 : 6;
        else if (noPrice)
            m_nOmsKind = 3;
        else if (isZeroPrice(m_strStopPrice))
            m_nOmsKind = 2;
        else
            m_nOmsKind = 5;
    } else if (omsOrderType == QLatin1String("7")) {
        m_nOmsKind = 1;
    } else if (omsOrderType.isEmpty() || omsOrderType == QLatin1String("0")) {
        // The reference type counts only when no OMS order type is given; one other than "1" or
        // "2" leaves the kind as it was.
        if (omsRefType == QLatin1String("1"))
            m_nOmsKind = 7;
        else if (omsRefType == QLatin1String("2"))
            m_nOmsKind = 8;
    }
}
