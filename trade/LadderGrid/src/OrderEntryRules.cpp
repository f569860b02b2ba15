/*
 * Decides what a click on the ladder becomes: FillClickOrder writes prices, price type and legs
 * into the order according to the clicked column and the options in the context. The side must
 * already be in the record, since the offsets and the stop test read it and nothing here sets it.
 * Price comparisons allow 5e-9 of rounding noise.
 */
#include "LadderGrid/OrderEntryRules.h"

#include "LadderGrid/SetOrder.h"

#include "CrtNumbers.h"

namespace {

constexpr int kMarketRows = 99989;

// Without an offset callback the price text comes back empty.
QString offsetFrom(const OrderClickContext& context, const QString& base, int rows, int side)
{
    return context.offset ? context.offset(base, rows, side) : QString();
}

// The take-profit and stop-loss legs of a new order in conditional-entry mode.
void fillLegs(CSet_Order& record, const OrderClickContext& context, const QString& base)
{
    // Kinds 2, 5 and 6 get the first price, 3 to 6 the second, and 4 and 6 the trailing ticks, so
    // kind 6 gets all three.
    const int side = record.m_nSide;
    const int kind = context.orderKind;
    if (kind == 2 || kind == 5 || kind == 6)
        record.m_strIfdPrice1 = offsetFrom(context, base, context.takeProfitTicks, side);
    if (kind >= 3 && kind <= 6)
        record.m_strIfdPrice2 = offsetFrom(context, base, -context.stopLossTicks, side);
    if (kind == 4 || kind == 6)
        record.m_nTrailTick = context.trailingTicks;
}

void fillStopColumn(CSet_Order& record, const OrderClickContext& context)
{
    const int side = record.m_nSide;
    const QString& row = context.rowPrice;
    record.m_nOmsKind = context.orderKind;
    switch (context.orderKind) {
    case 1:
        // This value of mitRows is not a distance: it selects price type 2 and leaves the stop
        // price alone.
        if (context.mitRows == kMarketRows) {
            record.m_nPriceType = 2;
            record.m_strPrice = row;
        } else {
            record.m_nPriceType = 1;
            record.m_strPrice = row;
            record.m_strStopPrice = offsetFrom(context, row, context.mitRows, side);
        }
        record.m_nTrailTick = 0;
        // Reads the price set just above, so it has to come after both branches.
        record.m_nEqualComp = MitDirection(record.m_strPrice, context.currentPrice);
        break;
    case 2:
        // Ticks carry the opposite sign to fillLegs: a take profit of 5 is offset by +5 there and
        // by -5 here.
        record.m_strPrice = offsetFrom(context, row, -context.takeProfitTicks, side);
        record.m_nPriceType = 2;
        break;
    case 3:
    case 4:
        record.m_strStopPrice = offsetFrom(context, row, context.stopLossTicks, side);
        record.m_nPriceType = 2;
        if (context.orderKind == 4)
            record.m_nTrailTick = context.trailingTicks;
        break;
    case 5:
    case 6:
        record.m_strPrice = offsetFrom(context, row, -context.takeProfitTicks, side);
        record.m_strStopPrice = offsetFrom(context, row, context.stopLossTicks, side);
        record.m_nPriceType = 2;
        if (context.orderKind == 6)
            record.m_nTrailTick = context.trailingTicks;
        break;
    default:
        break;
    }
}

void fillOrderColumn(CSet_Order& record, const OrderClickContext& context)
{
    record.m_strPrice = context.rowPrice;
    record.m_nPriceType = 1;
    record.m_nOmsKind = 0;
    record.m_nTrailTick = 0;
    if (context.conditionalEntry) {
        record.m_bIfd = 1;
        fillLegs(record, context, context.rowPrice);
    }
    if (context.marketMode == 2 && context.stopOrderOption) {
        const double price = ReadPriceText(context.rowPrice);
        // With a current price of 100, side 1 at 101 or side 2 at 99 qualifies. The row price then
        // becomes the stop price and the order price is emptied; legs filled above stay based on
        // the row price.
        const bool through = (record.m_nSide == 1 && price > context.currentPrice + 5e-9)
            || (record.m_nSide == 2 && price < context.currentPrice - 5e-9);
        if (through) {
            record.m_strStopPrice = context.rowPrice;
            record.m_strPrice.clear();
            record.m_nPriceType = 5;
        }
    }
}

} // namespace

double ReadPriceText(const QString& text)
{
    QString plain = text;
    plain.remove(QLatin1Char(','));
    return kavra::fieldtypes::ReadLeadingDouble(plain);
}

// For a given oneClick setting, exactly one of zero and nonzero click passes.
bool OrderClickPasses(int oneClick, int click, int atMarket)
{
    if (atMarket)
        return true;
    return oneClick ? click != 0 : click == 0;
}

// Equal prices give 1; only an order price clearly below the current one gives 2.
int MitDirection(const QString& orderPrice, double currentPrice)
{
    return ReadPriceText(orderPrice) < currentPrice - 5e-9 ? 2 : 1;
}

void FillClickOrder(CSet_Order& record, const OrderClickContext& context, int atMarket)
{
    if (atMarket) {
        record.m_nPriceType = 2;
        record.m_nOmsKind = 0;
        // The legs need a base price, so without a current row price the order goes on without
        // them.
        if (context.conditionalEntry && !context.currentRowPrice.isEmpty()) {
            record.m_bIfd = 1;
            record.m_strPrice.clear();
            record.m_nTrailTick = 0;
            fillLegs(record, context, context.currentRowPrice);
        }
        return;
    }
    // Without a row the record is left untouched.
    if (!context.hasRow)
        return;
    switch (context.columnKind) {
    case 3:
    case 4:
        fillStopColumn(record, context);
        break;
    case 5:
    case 6:
        fillOrderColumn(record, context);
        break;
    case 1:
    case 2:
        record.m_strPrice = context.rowPrice;
        record.m_nOmsKind = 7;
        record.m_nAux4 = context.stopResidual;
        break;
    default:
        break;
    }
}
