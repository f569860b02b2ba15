/*
 * Holds the quote of one code and settles how its prices and name are shown. The constructor fixes
 * the number of decimals from the code, SetName derives the display name, and CopyQuote takes over
 * the figures of another item without touching what belongs to the target.
 */
#include "WatchListCtrl/WatchItem.h"

CItem::CItem(const QString& itemCode) : code(itemCode)
{
    // For a null sign SignSymbol gives a blank and SignColorId gives 292.
    for (WatchValueSlot& slot : further)
        slot.sign = QChar();
    const int decimal = IsFuturesCode(code) ? 1 : 0;
    for (WatchValueSlot* slot : {&last, &change, &open, &high, &low})
        slot->decimal = decimal;
    for (int i = 0; i < 3; ++i) {
        bidPrice[i].decimal = decimal;
        offerPrice[i].decimal = decimal;
    }
    // A futures code shows itself until its snapshot names it.
    if (decimal) {
        name = code;
        displayName = code;
    }
}

// At least one character must follow the prefix, so "VN30F" alone is not a futures code.
bool CItem::IsFuturesCode(const QString& code)
{
    return code.size() > 5 && code.startsWith(QLatin1String("VN30F"));
}

void CItem::SetName(const QString& text)
{
    name = text;
    // A name such as "ABC/ / *" has its last character moved to the front, giving "* ABC", the
    // form CUGSymbolCellType splits into marker and name. Without the separator, or with it at the
    // very start, the text is shown unchanged.
    const qsizetype split = text.indexOf(QLatin1String("/ /"));
    if (split > 0)
        displayName = text.right(1) + QLatin1Char(' ') + text.left(split);
    else
        displayName = text;
}

// Only values, signs and the rate are copied. The changed flags, decimals, names and positions of
// the target stay as they are.
void CItem::CopyQuote(const CItem& from)
{
    const auto copyValue = [](WatchValueSlot& to, const WatchValueSlot& src) {
        to.sign = src.sign;
        to.value = src.value;
    };
    copyValue(last, from.last);
    copyValue(change, from.change);
    rate = from.rate;
    volume.value = from.volume.value;
    amount.value = from.amount.value;
    for (int i = 0; i < 4; ++i)
        copyValue(further[i], from.further[i]);
    copyValue(open, from.open);
    copyValue(high, from.high);
    copyValue(low, from.low);
    foreignBuy.value = from.foreignBuy.value;
    foreignSell.value = from.foreignSell.value;
    for (int i = 0; i < 4; ++i)
        orderStatus[i].value = from.orderStatus[i].value;
    for (int i = 0; i < 3; ++i) {
        copyValue(bidPrice[i], from.bidPrice[i]);
        copyValue(offerPrice[i], from.offerPrice[i]);
        bidQty[i].value = from.bidQty[i].value;
        offerQty[i].value = from.offerQty[i].value;
    }
}
