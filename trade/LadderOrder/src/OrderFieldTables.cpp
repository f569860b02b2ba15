// The request field tables of stock and derivative orders and the checks made before one
// goes out.
#include "LadderOrder/OrderFieldTables.h"

#include "LadderGrid/SetOrder.h"
#include "RuntimeInterfaces/IField.h"

#include <QLocale>

#include <algorithm>

namespace {

QString numberText(int value)
{
    return QString::number(value);
}

// The derivative order's two type fields for its price-type code; a code the server does
// not take gets empty texts, so that nothing of an earlier order stays in them.
std::pair<QString, QString> derivTypeCodes(const CSet_Order& record)
{
    // Code "2" gives the pair "2" and "0", code "4" gives "1" and "3".
    const QString code = record.GetPriceTypeCode(0);
    if (code == QLatin1String("2"))
        return {QStringLiteral("2"), QStringLiteral("0")};
    if (code == QLatin1String("4"))
        return {QStringLiteral("1"), QStringLiteral("3")};
    return {};
}

// Hands out the text's own buffer without copying it. The QString must outlive every use of the
// pointer, so a temporary must not be passed.
void* textValue(const QString& text)
{
    return const_cast<char16_t*>(reinterpret_cast<const char16_t*>(text.utf16()));
}

// The number itself travels as the pointer's value; it is not an address to read from.
void* numberValue(qintptr value)
{
    return reinterpret_cast<void*>(value);
}

} // namespace

// The list's order matters: "ordpri" appears twice, first empty and later with the price.
// WriteOrderFields writes entries in turn to the same field, so the price is what remains.
// Swapping the two would send an empty price.
OrderFieldList StockOrderFields(const CSet_Order& record, const StockOrderContext& context)
{
    // The last two characters of the account are its sub-number: "1234567801" splits into
    // "12345678" and "01". An account of one character gives an empty main part, since the length
    // is held at 0 or more.
    const QString account = record.m_strAccount;
    const bool isNew = record.GetProcessCode() == QLatin1String("1");
    // The first field carries the side code for a new order but the process code for a change or
    // cancel. An empty bank account is sent as "!!".
    return {
        {QStringLiteral("tabflag"), isNew ? record.GetSideCode(0) : record.GetProcessCode()},
        {QStringLiteral("account"), account.left(std::max<qsizetype>(0, account.size() - 2))},
        {QStringLiteral("subno"), account.right(2)},
        {QStringLiteral("passwd"), record.m_strPassword},
        {QStringLiteral("stkcd"), record.m_strCode},
        {QStringLiteral("ordtp"), record.GetPriceTypeCode(0)},
        {QStringLiteral("ordqty"), numberText(record.m_nQty)},
        {QStringLiteral("ordpri"), QString()},
        {QStringLiteral("stoppri"), QStringLiteral("0")},
        {QStringLiteral("ordpri"), record.m_strPrice},
        {QStringLiteral("stktp"), context.stockType},
        {QStringLiteral("bnhcd"), context.branch},
        {QStringLiteral("bnkcd"), record.m_strBankCode},
        {QStringLiteral("bnkaccount"), record.m_strBankAccount.isEmpty() ? QStringLiteral("!!") : record.m_strBankAccount},
        {QStringLiteral("ordno"), record.m_strRefOrderNo},
        {QStringLiteral("phnordtp"), QStringLiteral("0")},
        {QStringLiteral("autopia"), QStringLiteral("N")},
        {QStringLiteral("topqty"), QStringLiteral("0")},
        {QStringLiteral("marketype"), context.marketType},
    };
}

// Here too "orderpri" is listed empty first and then with the price, so the later entry stands.
// The date comes from the caller, which keeps the table independent of the clock.
OrderFieldList DerivNewOrderFields(const CSet_Order& record, const QDate& today)
{
    const auto [orderType, orderCode] = derivTypeCodes(record);
    return {
        {QStringLiteral("account"), record.m_strAccount},
        {QStringLiteral("passwd"), record.m_strPassword},
        {QStringLiteral("code"), record.m_strCode},
        {QStringLiteral("sbtype"), record.GetSideCode(0)},
        {QStringLiteral("ordertp"), orderType},
        {QStringLiteral("ordercod"), orderCode},
        {QStringLiteral("orderqty"), numberText(record.m_nQty)},
        {QStringLiteral("orderpri"), QString()},
        {QStringLiteral("stoppri"), QStringLiteral("0")},
        {QStringLiteral("orderpri"), record.m_strPrice},
        {QStringLiteral("dt"), today.toString(QStringLiteral("yyyyMMdd"))},
        {QStringLiteral("regyn"), QStringLiteral("N")},
        {QStringLiteral("hegyn"), QStringLiteral("0")},
        {QStringLiteral("minqty"), QStringLiteral("0")},
    };
}

OrderFieldList AmendCancelOrderFields(const CSet_Order& record)
{
    // The second type code, sent as "ordercod" for a new order, goes out here as "ordvail".
    const auto [orderType, validity] = derivTypeCodes(record);
    // With 10 unmatched and 4 in the record's quantity, "orderqty" carries "10" and "unmatchqty"
    // carries "4".
    return {
        {QStringLiteral("account"), record.m_strAccount},
        {QStringLiteral("password"), record.m_strPassword},
        {QStringLiteral("mctype"), record.GetProcessCode()},
        {QStringLiteral("orgordno"), record.m_strRefOrderNo},
        {QStringLiteral("code"), record.m_strCode},
        {QStringLiteral("ordertp"), orderType},
        {QStringLiteral("ordvail"), validity},
        // The server reads the unmatched quantity of the original order first.
        {QStringLiteral("orderqty"), numberText(record.m_nUnmatchQty)},
        {QStringLiteral("unmatchqty"), numberText(record.m_nQty)},
        {QStringLiteral("orderpri"), QString()},
        {QStringLiteral("stoppri"), QStringLiteral("0")},
        {QStringLiteral("orderpri"), record.m_strPrice},
        {QStringLiteral("regyn"), QStringLiteral("N")},
        {QStringLiteral("hegyn"), QStringLiteral("0")},
    };
}

// Gives the quantities to send, one for each request; together they add up to the record's
// quantity.
QList<int> StockOrderParts(const CSet_Order& record, const QString& marketType)
{
    const int qty = record.m_nQty;
    // Only a new order of market type "1" above the limit is split. Changes and cancels stay
    // whole, and a quantity of 0 or less comes back as a single part.
    if (qty <= kOrderSplitQty || marketType != QLatin1String("1") || record.GetProcessCode() != QLatin1String("1"))
        return {qty};
    QList<int> parts;
    // Each pass takes a full part until less is left: two and a half times the limit gives two
    // full parts and one half part.
    for (int remaining = qty; remaining > 0; remaining -= kOrderSplitQty)
        parts.append(std::min(remaining, kOrderSplitQty));
    return parts;
}

// Works on its own copy, so the caller's table keeps its values and can serve for the next part of
// a split order.
OrderFieldList WithFieldValue(OrderFieldList fields, const QString& name, const QString& value)
{
    for (OrderField& field : fields) {
        // The loop goes on after a match, so a name listed twice, like the price, changes in both
        // places. An unknown name changes nothing.
        if (field.name == name)
            field.value = value;
    }
    return fields;
}

// An empty result means a plain order; otherwise the text names the first condition found.
QString ConditionalOrderKind(const CSet_Order& record)
{
    // A cancel counts as plain whatever conditions its record still carries, so this test must
    // stay ahead of the others.
    if (record.m_nProcess == 2)
        return {};
    if (record.m_nOmsKind != 0)
        return QStringLiteral("a conditional order (kind %1)").arg(record.m_nOmsKind);
    if (record.m_bIfd || record.m_nIfdKind != 0 || !record.m_strIfdPrice1.isEmpty() || !record.m_strIfdPrice2.isEmpty())
        return QStringLiteral("an order with take-profit/stop-loss legs");
    if (record.m_nPriceType == 5 || record.m_nPriceType == 6)
        return QStringLiteral("an order of price type %1").arg(record.m_nPriceType);
    return {};
}

// Process 0 is named by its side, 1 is a modify and every other value reads as a cancel. A buy of
// 1500 reads as the item followed by "buy 1,500".
QString DescribeOrder(const CSet_Order& record, const QString& itemName)
{
    QString action;
    switch (record.m_nProcess) {
    case 0:
        action = record.m_nSide == 1 ? QStringLiteral("buy") : QStringLiteral("sell");
        break;
    case 1:
        action = QStringLiteral("modify");
        break;
    default:
        action = QStringLiteral("cancel");
        break;
    }
    const QString item = itemName.isEmpty() ? record.m_strCode : itemName;
    return QStringLiteral("%1 %2 %3").arg(item, action, QLocale(QLocale::English).toString(record.m_nQty));
}

void ApplyOrderRequestOptions(IDataSource* source, const CSet_Order& record)
{
    if (!source)
        return;
    // Both texts are named locals because textValue passes pointers into them; they have to live
    // through the SetDSData calls below.
    const QString trCode = record.GetTrCode();
    const QString service = QStringLiteral("SERV");
    source->SetDSData(QStringLiteral("customparsing"), numberValue(1));
    source->SetDSData(QStringLiteral("routing"), textValue(trCode));
    source->SetDSData(QStringLiteral("service"), textValue(service));
    source->SetDSData(QStringLiteral("server"), numberValue(1));
    source->SetDSData(QStringLiteral("busy"), numberValue(0));
    source->SetDSData(QStringLiteral("usecomhead"), numberValue(1));
    source->SetSeqNo(record.m_nAcctIndex);
}

// Returns how many entries found a field, so a caller can compare it with the list's size. A null
// source gives 0.
int WriteOrderFields(IDataSource* source, const OrderFieldList& fields)
{
    if (!source)
        return 0;
    // Field names are qualified by the source: "account" is looked up as the source's name
    // followed by ".Inbound0.account".
    const QString prefix = source->GetDataSourceName() + QStringLiteral(".Inbound0.");
    int written = 0;
    for (const OrderField& field : fields) {
        if (IField* target = source->GetField(prefix + field.name)) {
            // Writes row 0 each time, so a repeated name overwrites the earlier value and is
            // counted twice.
            target->SetAt(0, field.value);
            ++written;
        }
    }
    return written;
}
