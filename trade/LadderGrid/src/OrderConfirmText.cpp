/*
 * Turns queued orders into key and value records for confirmation, and interprets the reply.
 * BuildConfirmSet sorts a copy of the queue, adds one record per entry, fills it in the stock or
 * the derivatives layout according to the market mode, and then adds the notices. The password
 * enters a record only as a mask.
 */
#include "LadderGrid/OrderConfirmText.h"

#include "LadderGrid/ParseMulti.h"
#include "LadderGrid/ParseProperty.h"
#include "LadderGrid/SetOrder.h"
#include "Memory/MemoryImpl.h"

#include "CrtNumbers.h"

#include <algorithm>

namespace {

// The mask has a fixed length, so the record does not reveal how long the password is. An empty
// password stays empty, which keeps the two cases distinguishable.
QString maskedPassword(const CSet_Order& order)
{
    return order.m_strPassword.isEmpty() ? QString() : QStringLiteral("****");
}

// In mode 1 the kinds 4 and 6 both become "10". The two layouts pass their own fixed mode, not the
// caller's, so this rule applies to stock records alone.
QString orderKindCode(const CSet_Order& order, int marketMode)
{
    if (marketMode == 1 && (order.m_nOmsKind == 4 || order.m_nOmsKind == 6))
        return QStringLiteral("10");
    return order.GetOmsKindCode(2);
}

// For an order outside a group these keys are not set at all, rather than set to empty text.
void fillGroupKeys(CParseProperty& record, const CSet_Order& order)
{
    if (!order.m_bGroupOrder)
        return;
    record.SetValue(QStringLiteral("_GROUP_NM_"), order.m_strAux3);
    record.SetValue(QStringLiteral("_CHE_TP_"), order.GetExeTypeCode());
}

void fillDerivRecord(CParseProperty& record, const CSet_Order& order, const ConfirmItemInfo& item)
{
    const QString priceType = order.GetPriceTypeCode(0);
    const QString action = order.GetProcessSideCode();
    record.SetValue(QStringLiteral("_ORGORDERTYPE_"), orderKindCode(order, 2));
    fillGroupKeys(record, order);
    record.SetValue(QStringLiteral("_SRC_PASSWORD_"), maskedPassword(order));
    record.SetValue(QStringLiteral("_ACCOUNT_NO_"), order.m_strAccount.left(10));
    record.SetValue(QStringLiteral("_ACCT_NM_"), order.m_strAcctName);
    record.SetValue(QStringLiteral("_CODE_"), order.m_strCode);
    record.SetValue(QStringLiteral("_MARKET_TYPE_"), item.marketType);
    record.SetValue(QStringLiteral("_ORDER_PRICE_"), order.m_strPrice);
    record.SetValue(QStringLiteral("_ORDER_QTY_"), order.GetQtyText());
    record.SetValue(QStringLiteral("_STOCK_TYPE_"), item.stockType);
    record.SetValue(QStringLiteral("_ORDER_KIND_"), QStringLiteral("01"));
    record.SetValue(QStringLiteral("_PRICE_TYPE_"), priceType);
    record.SetValue(QStringLiteral("_SB_TYPE_"), action);
    record.SetValue(QStringLiteral("_BUYSELL_"), order.GetSideFlag());
    record.SetValue(QStringLiteral("_TYPE_"), action);
    // Price type 2 gives 01, 2 and 0, and type 4 gives 04, 1 and 3. For other price types the
    // pointers stay null and none of the three keys is set.
    const char* types[3] = {nullptr, nullptr, nullptr};
    if (priceType == QLatin1String("2"))
        types[0] = "01", types[1] = "2", types[2] = "0";
    else if (priceType == QLatin1String("4"))
        types[0] = "04", types[1] = "1", types[2] = "3";
    if (types[0]) {
        record.SetValue(QStringLiteral("_ORDER_TYPE_"), QLatin1String(types[0]));
        record.SetValue(QStringLiteral("_ORDER_TYPE2_"), QLatin1String(types[1]));
        record.SetValue(QStringLiteral("_ORDER_COND_TYPE_"), QLatin1String(types[2]));
    }
}

void fillStockRecord(CParseProperty& record, const CSet_Order& order, const ConfirmItemInfo& item)
{
    const QString priceType = order.GetPriceTypeCode(0);
    const QString action = order.GetProcessSideCode();
    record.SetValue(QStringLiteral("_ORGORDERTYPE_"), orderKindCode(order, 1));
    fillGroupKeys(record, order);
    record.SetValue(QStringLiteral("_TYPE_"), action);
    record.SetValue(QStringLiteral("_ACCT_NM_"), order.m_strAcctName);
    record.SetValue(QStringLiteral("_SERIES_"), order.m_strCode);
    record.SetValue(QStringLiteral("_PRICE_TYPE_"), priceType);
    record.SetValue(QStringLiteral("_ACCOUNT_NO_"), order.m_strAccount.left(10));
    // A twelve-character account splits into its first ten and last two characters. With eleven,
    // the tenth would appear in both values.
    record.SetValue(QStringLiteral("_SUB_NO_"), order.m_strAccount.right(2));
    record.SetValue(QStringLiteral("_SRC_PASSWORD_"), maskedPassword(order));
    record.SetValue(QStringLiteral("_CODE_"), order.m_strCode);
    record.SetValue(QStringLiteral("_STOCK_TYPE_"), item.stockType);
    record.SetValue(QStringLiteral("_ORDER_KIND_"), QStringLiteral("01"));
    record.SetValue(QStringLiteral("_ORDER_PRICE_"), order.m_strPrice);
    record.SetValue(QStringLiteral("_ORDER_QTY_"), order.GetQtyText());
    record.SetValue(QStringLiteral("_ORDER_TYPE_"), priceType);
    record.SetValue(QStringLiteral("_SB_TYPE_"), action);
    record.SetValue(QStringLiteral("_BUYSELL_"), order.GetSideFlag());
    // Set only for process 0 with price type 1, and only when the price is known, so whoever reads
    // the record must cope with the key being absent.
    if (order.m_nProcess == 0 && order.m_nPriceType == 1 && !item.currentRowPrice.isEmpty())
        record.SetValue(QStringLiteral("_CUR_PRC_"), item.currentRowPrice);
    record.SetValue(QStringLiteral("_GAIN_"), order.m_strPrice);
    record.SetValue(QStringLiteral("_LOSS_"), order.m_strStopPrice);
    record.SetValue(QStringLiteral("_TICK_"), order.GetTrailTickText());
    record.SetValue(QStringLiteral("_ORD_NO_"), order.m_strRefOrderNo);
}

// Sort key for SortForConfirm. A null order counts as 0 and so lands behind the positive numbers.
long long targetNumber(const CSet_Order* order)
{
    return order ? static_cast<long long>(kavra::fieldtypes::ReadLeadingDouble(order->m_strRefOrderNo)) : 0;
}

} // namespace

// The number goes in after translation, because the lookup needs the text with its placeholder.
// Only the first placeholder found is filled, with %d tried before %s: "into %s orders." with 3
// becomes "into 3 orders." A translation that has neither comes back without the number.
QString TranslatedWithNumber(const char* text, qint64 number)
{
    QString translated = CMemoryImpl::I18NScreen(QString::fromUtf8(text));
    const QString value = QString::number(number);
    for (const QLatin1String placeholder : {QLatin1String("%d"), QLatin1String("%s")}) {
        const qsizetype at = translated.indexOf(placeholder);
        if (at >= 0)
            return translated.replace(at, 2, value);
    }
    return translated;
}

// Only mode 1 selects the stock layout; every other value falls to the derivatives one.
void FillConfirmRecord(CParseProperty& record, const CSet_Order& order, int marketMode, const ConfirmItemInfo& item)
{
    if (marketMode == 1)
        fillStockRecord(record, order, item);
    else
        fillDerivRecord(record, order, item);
}

void AddConfirmNotices(CParseProperty& record, const CSet_Order& order, int count)
{
    // The count covers the whole set, so each of four orders announces 3 others.
    if (count > 1)
        record.SetValue(QStringLiteral("_POP_MSG_"), TranslatedWithNumber("There are %d other cases", count - 1));
    if (order.m_nQty > kOrderPieceQuantity) {
        // Division rounded up: two full pieces and one unit over make 3. Widening before the
        // addition keeps a quantity near the int limit from overflowing.
        const qint64 pieces = (qint64(order.m_nQty) + kOrderPieceQuantity - 1) / kOrderPieceQuantity;
        record.SetValue(QStringLiteral("_POP_MSG_"),
                        CMemoryImpl::I18NScreen(QStringLiteral("Notice: Your Order will be splitted")));
        record.SetValue(QStringLiteral("_POP_MSG1_"), TranslatedWithNumber("into %s orders.", pieces));
        // The volume is part of the text that is looked up, so it does not follow a change to
        // kOrderPieceQuantity.
        record.SetValue(QStringLiteral("_POP_MSG2_"),
                        CMemoryImpl::I18NScreen(QStringLiteral("Each order volume is 500000.")));
    }
}

// The queue itself keeps its order; only the pointers are copied, not the orders. Higher reference
// numbers come first, and equal ones stay in queue order because the sort is stable. A queue
// longer than kConfirmSortLimit is returned unsorted.
std::vector<CSet_Order*> SortForConfirm(const std::vector<CSet_Order*>& queue)
{
    std::vector<CSet_Order*> sorted = queue;
    if (int(sorted.size()) <= kConfirmSortLimit) {
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const CSet_Order* a, const CSet_Order* b) { return targetNumber(a) > targetNumber(b); });
    }
    return sorted;
}

void BuildConfirmSet(CParseMulti& set, const std::vector<CSet_Order*>& queue, int marketMode,
                     const ConfirmItemInfo& item)
{
    const std::vector<CSet_Order*> sorted = SortForConfirm(queue);
    const int count = int(sorted.size());
    for (const CSet_Order* order : sorted) {
        // The item is added before the null test, so the set has one item per queue entry and a
        // null order leaves an empty one.
        CParseProperty* record = set.AddItem();
        if (!order)
            continue;
        FillConfirmRecord(*record, *order, marketMode, item);
        AddConfirmNotices(*record, *order, count);
    }
}

// The parts add up without clashing, so each combination has its own number: a group order in mode
// 2 without the confirm option gives 2 + 10 + 200 = 212.
int ConfirmEventNumber(int groupOrder, int confirmOption, int marketMode)
{
    int event = confirmOption ? 1 : 2;
    if (marketMode == 2)
        event += 10;
    if (groupOrder)
        event += 200;
    return event;
}

// The match is exact and case-sensitive, so an empty reply or "ok" counts as a refusal.
bool ConfirmAccepted(const QString& reply)
{
    return reply == QLatin1String("OK");
}
