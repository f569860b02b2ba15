/*
 * Applies an order notice to the grid fields bound to an order control, with one set of rules per
 * view. A view first binds the field that identifies its rows, the order number or for sellable
 * quantities the code, and returns if there is none. The type string then separates executions,
 * "M", from order notices such as "A". Rows already shown are rewritten or removed, and a row made
 * by InsertRow is completed at index 0, so the insert has to succeed before those writes. Refresh
 * comes after the cell writes. A field index past the end of the notice throws ShortNotice from
 * Notice, which ends the view where it stands.
 */
#include "LiveOrders/OrderGridViews.h"

#include "OrderNotice.h"

#include "RuntimeInterfaces/IField.h"
#include "RuntimeInterfaces/RecordInfo.h"

// The five views. Cells the view writes only when their binding exists are skipped
// when it is missing; a code outside a text table leaves its cell unchanged.

namespace {

const QString kOrderCode = QStringLiteral("Code");
const QString kOrderUnmatch = QStringLiteral("UnmatchQty");
const QString kOrderStockType = QStringLiteral("StockOrderType");
const QString kOrderTradeType = QStringLiteral("TradeType");
const QString kOrderMatchedPrice = QStringLiteral("MatchedPrice");
const QString kOrderQuantity = QStringLiteral("OrderQuantity");
const QString kOrderMatchedQuantity = QStringLiteral("MatchedQuantiy");

// The comparison is exact and case-sensitive, so "a" is not taken for "A".
bool isType(const QString& type, const char* name)
{
    return type == QLatin1String(name);
}

// The bound field of a notice field, when it exists and holds values.
template <typename Bind>
IField* boundWithValues(const Bind& bind, IField* field)
{
    // Null entries in a record's field list are tolerated here, so callers can pass them straight
    // in.
    if (!field)
        return nullptr;
    // A binding with no values has no row to overwrite, so it is treated like a missing one.
    IField* binding = bind(field->GetBindingName());
    return binding && binding->GetCount() > 0 ? binding : nullptr;
}

} // namespace

// Copies the first value of each notice field into one row, matching notice fields to grid fields
// by binding name. The caller chooses the row; no row is added here.
void COrderGridViews::WriteExecution(const Notice& notice, int row, bool matchedView)
{
    // The matched view writes also into bindings without values, and trims.
    for (CRecordInfo* record : notice.Records()) {
        // A null record counts as one without fields, so the loop passes over it.
        for (IField* field : record ? record->m_arrFields : QList<IField*>()) {
            IField* binding = field ? Bind(field->GetBindingName()) : nullptr;
            if (!binding || (!matchedView && binding->GetCount() <= 0))
                continue;
            // The unmatched quantity is computed rather than copied: 500 in field 4 and 200 in
            // field 8 write 300. Both numbers come from record 0, even while a later record is
            // being walked.
            if (field->GetBindingName() == kOrderUnmatch)
                binding->SetAt(row, QString::number(notice.Number(4) - notice.Number(8)));
            else
                binding->SetAt(row, matchedView ? field->GetAtStr(0).trimmed() : field->GetAtStr(0));
        }
    }
}

void COrderGridViews::ViewAll(const QString& type, const Notice& notice)
{
    IField* orderNumbers = Bind(m_strOrderNumberBinding);
    if (!orderNumbers)
        return;
    // An execution updates the first row of its order. When the order has no row yet, one is
    // inserted and its unmatched quantity is computed the same way as for an update.
    if (isType(type, "M")) {
        const QList<int> rows = RowsOf(orderNumbers, int(notice.Number(0)));
        if (!rows.isEmpty()) {
            WriteExecution(notice, rows.first(), false);
            Refresh(orderNumbers);
        } else if (InsertRow(type, notice)) {
            Write(kOrderUnmatch, 0, QString::number(notice.Number(4) - notice.Number(8)));
            Refresh(orderNumbers);
        }
        return;
    }
    // Types other than "M" and "A" leave the view without a refresh.
    if (!isType(type, "A"))
        return;
    const QString letter = StatusLetter(type, notice.Text(9), notice.Text(5));
    // Only these two letters add a row; with any other letter the grid is just refreshed.
    if (letter == QLatin1String("A") || letter == QLatin1String("N")) {
        if (!InsertRow(type, notice))
            return;
        // For an order notice the unmatched quantity is field 7 as it stands, with no subtraction:
        // 500 there shows as 500.
        Write(kOrderUnmatch, 0, notice.Text(7));
        const QString orderType = OrderTypeText(notice.Text(10), true);
        if (!orderType.isEmpty())
            Write(kOrderStockType, 0, orderType);
        // A status other than "3" or "X" leaves the cell as the insert left it.
        const QString status = notice.Text(5);
        if (status == QLatin1String("3"))
            Write(QStringLiteral("OrderStatus"), 0, QStringLiteral("ReceiptConfirm"));
        else if (status == QLatin1String("X"))
            Write(QStringLiteral("OrderStatus"), 0, QStringLiteral("Rejected"));
        const QString trade = TradeTypeText(notice.Text(11));
        if (!trade.isEmpty())
            Write(kOrderTradeType, 0, trade);
    }
    Refresh(orderNumbers);
}

// Keeps a row per run of executions at one price. Fills of one order at 20, 20 and 21 give two
// rows, the second fill updating the first row; a further fill at 20 adds a third, because the
// newest row then holds 21.
void COrderGridViews::ViewMatched(const QString& type, const Notice& notice)
{
    IField* orderNumbers = Bind(m_strOrderNumberBinding);
    if (!orderNumbers || !isType(type, "M"))
        return;
    const QList<int> rows = RowsOf(orderNumbers, int(notice.Number(0)));
    // Row 0 is right for an inserted row; the update branch replaces it with the row found.
    int target = 0;
    bool inserted = false;
    // Without a bound price no row can compare equal, so each execution is inserted. Prices are
    // compared as trimmed text, which makes "20.5" and "20.50" different.
    IField* matchedPrice = Bind(kOrderMatchedPrice);
    // Only the first matching row (the newest) is compared: an execution at another
    // price is a row of its own.
    const bool samePrice =
        !rows.isEmpty() && matchedPrice && matchedPrice->GetAtStr(rows.first()).trimmed() == notice.Text(6);
    if (rows.isEmpty() || !samePrice) {
        inserted = InsertRow(type, notice);
        if (!inserted)
            return;
    } else {
        target = rows.first();
        WriteExecution(notice, target, true);
    }
    // The computed quantity is written here only for an order that had no row before. The update
    // branch has already written it through WriteExecution.
    if (inserted && rows.isEmpty())
        Write(kOrderUnmatch, 0, QString::number(notice.Number(4) - notice.Number(8)));
    // The order and trade types go to the row the execution was written to.
    const QString orderType = OrderTypeText(notice.Text(16), false);
    if (!orderType.isEmpty())
        Write(kOrderStockType, target, orderType);
    const QString trade = TradeTypeText(notice.Text(10));
    if (!trade.isEmpty())
        Write(kOrderTradeType, target, trade);
    Refresh(orderNumbers);
}

// Shows orders that still have something open. Executions lower the remaining quantity and remove
// the order's rows at zero, while order notices add, change or remove rows according to their
// status letter.
void COrderGridViews::ViewUnMatched(const QString& type, const Notice& notice)
{
    IField* orderNumbers = Bind(m_strOrderNumberBinding);
    if (!orderNumbers)
        return;
    // Lets the free helper boundWithValues use the member lookup Bind.
    const auto bind = [this](const QString& name) { return Bind(name); };
    if (isType(type, "M")) {
        const QList<int> rows = RowsOf(orderNumbers, int(notice.Number(0)));
        // An execution for an order not shown here is ignored; this view inserts rows only for
        // order notices.
        if (rows.isEmpty())
            return;
        // The order quantity binding acts as a switch: without it no cell is written or row
        // removed, but the refreshes below still run.
        if (Bind(kOrderQuantity)) {
            // Tells a real remainder of zero from the starting value. Without this flag, a notice
            // that has no unmatched field would remove the rows.
            bool computed = false;
            long long remaining = 0;
            for (CRecordInfo* record : notice.Records()) {
                for (IField* field : record ? record->m_arrFields : QList<IField*>()) {
                    IField* binding = boundWithValues(bind, field);
                    if (!binding)
                        continue;
                    const QString name = field->GetBindingName();
                    if (rows.size() == 1 && field->GetCount() > 1) {
                        for (int i = 0; i < int(field->GetCount()); ++i)
                            binding->SetAt(i, field->GetFmtAt(i));
                        continue;
                    }
                    // The remainder goes to the order's first row only, while the other fields
                    // below are written to all of its rows.
                    if (name == kOrderUnmatch) {
                        remaining = notice.Number(4) - notice.Number(8);
                        computed = true;
                        binding->SetAt(rows.first(), QString::number(remaining));
                        continue;
                    }
                    for (const int row : rows) {
                        if (name == kOrderStockType) {
                            const QString orderType = OrderTypeText(notice.Text(16), false);
                            if (!orderType.isEmpty())
                                binding->SetAt(row, orderType);
                        } else {
                            binding->SetAt(row, field->GetFmtAt(0));
                        }
                    }
                }
                // A later record is read only while a positive remainder has been computed.
                if (!computed || remaining <= 0)
                    break;
            }
            // With 500 in field 4 and 500 in field 8 the remainder is 0 and the order's rows go.
            // With 300 in field 8 they stay and show 200.
            if (computed && remaining == 0)
                RemoveRowsOfRecord(Bind(kOrderCode), rows);
        }
        Refresh(Bind(kOrderCode));
        Refresh(orderNumbers);
        return;
    }
    if (!isType(type, "A"))
        return;
    const QString letter = StatusLetter(type, notice.Text(9), notice.Text(5));
    if (letter == QLatin1String("A")) {
        if (!InsertRow(type, notice))
            return;
        Write(kOrderUnmatch, 0, notice.Text(7));
        Write(QStringLiteral("MatchQty"), 0, QStringLiteral("0"));
        const QString orderType = OrderTypeText(notice.Text(10), true);
        if (!orderType.isEmpty())
            Write(kOrderStockType, 0, orderType);
        const QString status = notice.Text(5);
        // The status text passes through Tr in this view, and futures get a wording of their own.
        if (status == QLatin1String("3"))
            Write(QStringLiteral("OrderStatus"), 0, Tr(m_nOrderType == Futures ? QStringLiteral("New Order")
                                                                              : QStringLiteral("ReceiptConfirm")));
        else if (status == QLatin1String("X"))
            Write(QStringLiteral("OrderStatus"), 0, Tr(QStringLiteral("Rejected")));
        const QString trade = TradeTypeText(notice.Text(11));
        if (!trade.isEmpty())
            Write(kOrderTradeType, 0, trade);
        Refresh(orderNumbers);
    } else if (letter == QLatin1String("C") || letter == QLatin1String("R")) {
        // The rows are looked up by the order number in field 2 for "C" and in field 1 for "R",
        // not by field 0 as for executions.
        const QList<int> rows = RowsOf(orderNumbers, int(notice.Number(letter == QLatin1String("C") ? 2 : 1)));
        if (rows.isEmpty())
            return;
        RemoveRowsOfRecord(Bind(kOrderCode), rows);
        Refresh(Bind(kOrderCode));
        Refresh(orderNumbers);
    } else if (letter == QLatin1String("N")) {
        const QList<int> rows = RowsOf(orderNumbers, int(notice.Number(2)));
        if (rows.isEmpty() || !Bind(kOrderQuantity) || !Bind(kOrderMatchedQuantity))
            return;
        const QList<CRecordInfo*> records = notice.Records();
        // Only record 0 is applied; an empty list or a null first record gives no fields to walk.
        for (IField* field : records.isEmpty() || !records.first() ? QList<IField*>() : records.first()->m_arrFields) {
            if (IField* binding = boundWithValues(bind, field)) {
                for (const int row : rows)
                    binding->SetAt(row, field->GetFmtAt(0));
            }
        }
        RemoveRowsOfRecord(orderNumbers, rows);
        Refresh(orderNumbers);
    }
}

// Works as a running list: existing rows are never searched, so several notices for one order give
// several rows, each labelled with what happened.
void COrderGridViews::ViewOrderList(const QString& type, const Notice& notice)
{
    IField* orderNumbers = Bind(m_strOrderNumberBinding);
    if (!orderNumbers)
        return;
    if (isType(type, "M")) {
        if (InsertRow(type, notice))
            Write(QStringLiteral("CorrectCanceltype"), 0, Tr(QStringLiteral("Matched")));
    } else if (isType(type, "A") || isType(type, "R")) {
        const QString letter = StatusLetter(type, notice.Text(9), notice.Text(5));
        if (InsertRow(type, notice)) {
            // Stays empty for a letter not handled below, and the label cell is then not written.
            QString text;
            if (letter == QLatin1String("A"))
                text = QStringLiteral("Accepted");
            else if (letter == QLatin1String("N"))
                text = QStringLiteral("Correct");
            else if (letter == QLatin1String("C"))
                text = QStringLiteral("Cancel");
            else if (letter == QLatin1String("R"))
                text = QStringLiteral("Reject");
            if (!text.isEmpty())
                Write(QStringLiteral("CorrectCanceltype"), 0, Tr(text));
        }
    }
    // Runs for any type and also after a failed insert, as long as the order number is bound.
    Refresh(orderNumbers);
}

// Keeps quantities per code rather than per order. Order notices change only the sellable
// quantity, and futures skip them; executions change the waiting quantities and, for futures, the
// sellable and unmatched quantities and the profit.
void COrderGridViews::ViewSellable(const QString& type, const Notice& notice)
{
    IField* codes = Bind(kOrderCode);
    if (!codes)
        return;
    const bool execution = isType(type, "M");
    if (!execution && !(isType(type, "A") && m_nOrderType != Futures))
        return;
    // The two kinds of notice place the code and the side at different indexes; the quantity is in
    // field 7 for both.
    const QString code = notice.Text(execution ? 14 : 3);
    const long long quantity = notice.Number(7);
    const QString side = notice.Text(execution ? 10 : 11);
    // Stays -1 when no row holds the code; otherwise the first such row is used.
    int row = -1;
    for (int i = 0; i < int(codes->GetCount()); ++i) {
        if (codes->GetAtStr(i).trimmed() == code) {
            row = i;
            break;
        }
    }
    const auto bind = [this](const QString& name) { return Bind(name); };
    // An execution for a new code inserts its row and stops, so the additions below apply only to
    // codes already listed.
    if (execution && row < 0) {
        if (InsertRow(type, notice))
            Refresh(codes);
        return;
    }
    if (row < 0) {
        Refresh(codes);
        return;
    }
    const bool sell = side == QLatin1String("8");
    const bool buy = side == QLatin1String("4");
    const QString letter = execution ? QString() : StatusLetter(type, notice.Text(9), notice.Text(5));
    for (CRecordInfo* record : notice.Records()) {
        for (IField* field : record ? record->m_arrFields : QList<IField*>()) {
            IField* binding = boundWithValues(bind, field);
            if (!binding)
                continue;
            const QString name = field->GetBindingName();
            // A sell order for 200 passes -200 to AddTo, and the same order with letter "C" passes
            // +200. Buy orders change nothing here.
            if (!execution) {
                if (name == QLatin1String("SellAbleQty") && sell)
                    AddTo(name, row, letter == QLatin1String("C") ? quantity : -quantity);
                continue;
            }
            if (name == QLatin1String("WaitBuy") && buy && (m_nOrderType == Futures || m_nOrderType == Stock))
                AddTo(name, row, quantity);
            else if (name == QLatin1String("WaitSell") && sell && (m_nOrderType == Futures || m_nOrderType == Stock))
                AddTo(name, row, quantity);
            // The columns from here on are maintained for futures only.
            if (m_nOrderType != Futures)
                continue;
            IField* tradeField = Bind(kOrderTradeType);
            // The cell can carry a colour prefix, as in "{{FF000000}}Sell", so the plain text is
            // taken before comparing.
            const QString trade = tradeField ? PlainTradeText(tradeField->GetAtStr(row)) : QString();
            if (name == QLatin1String("SellAbleQty")) {
                // The quantity is added only when the execution's side agrees with the trade type
                // shown in the row.
                if ((sell && trade == QLatin1String("Sell")) || (buy && trade == QLatin1String("Buy")))
                    AddTo(name, row, quantity);
            } else if (name == kOrderUnmatch) {
                AddTo(name, row, quantity);
            } else if (name == QLatin1String("Profit")) {
                // The held quantity is read from the grid at this moment, so the order of fields
                // matters: an unmatched field earlier in the notice has already changed it, a
                // later one has not.
                IField* average = Bind(QStringLiteral("AveragePrice"));
                IField* current = Bind(QStringLiteral("Current"));
                IField* unmatched = Bind(kOrderUnmatch);
                if (!average || !current || !tradeField || !unmatched)
                    continue;
                // Single precision throughout, as the position columns are kept.
                const float held = float(LeadingNumber(unmatched->GetAtStr(row)));
                const float avg = average->GetAtStr(row).trimmed().toFloat();
                const float cur = current->GetAtStr(row).trimmed().toFloat();
                float profit = 0.0f;
                // A "Buy" row with average 1200.5, current 1201.5 and 2 held gives 1 * 2 * 10000 =
                // 20000; a "Sell" row with the same numbers gives -20000. Any other trade text
                // leaves the cell unchanged.
                if (trade == QLatin1String("Buy"))
                    profit = (cur - avg) * held * 10000.0f;
                else if (trade == QLatin1String("Sell"))
                    profit = (avg - cur) * held * 10000.0f;
                else
                    continue;
                // The cast drops the fraction toward zero, so 1234.5 shows as 1234 and -1234.5 as
                // -1234.
                binding->SetAt(row, QString::number(static_cast<long long>(profit)));
            }
        }
    }
    Refresh(codes);
}
