/*
 * Applies order notices to the record of a bound grid. ApplyNotice wraps the record list in a
 * Notice, checks the market and code filters and runs the view that m_nBindCtrlType selects, while
 * small helpers insert, find, change and remove rows. Cells are reached by binding name through
 * the lookup given to the constructor, and a name without a binding is passed over. Since a row is
 * one index across all fields of a record, inserts and removals must go through every field.
 */
#include "LiveOrders/OrderGridViews.h"

#include "OrderNotice.h"

#include "LogService/Log.h"
#include "RuntimeInterfaces/IDataSource.h"
#include "RuntimeInterfaces/IField.h"
#include "RuntimeInterfaces/RecordInfo.h"

#include <algorithm>

namespace {

const QString kCode = QStringLiteral("Code");

} // namespace

long long COrderGridViews::LeadingNumber(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+')))
        negative = text.at(i++) == QLatin1Char('-');
    // Stops at the first character that is not a digit: " -12abc" gives -12, while "abc" and an
    // empty text give 0.
    long long value = 0;
    for (; i < text.size() && text.at(i).isDigit(); ++i)
        value = value * 10 + text.at(i).digitValue();
    return negative ? -value : value;
}

QString COrderGridViews::PlainTradeText(const QString& text)
{
    QString plain = text.trimmed();
    if (plain.startsWith(QLatin1String("{{"))) {
        const qsizetype end = plain.indexOf(QLatin1String("}}"));
        // In "{{FF000000}}Sell" the closing braces stand at 10, so the text is kept from 12 on. A
        // tag that is never closed leaves the text whole.
        if (end >= 0)
            plain = plain.mid(end + 2);
    }
    return plain;
}

COrderGridViews::COrderGridViews(BindingLookup lookup)
    : m_lookup(std::move(lookup))
{
}

void COrderGridViews::SetFilterValue(const QString& code, const QString& marketType, const QString& tradeType)
{
    m_strCodeFilter = code.trimmed();
    m_strMarketFilter = marketType.trimmed();
    m_strTradeFilter = tradeType.trimmed();
}

QString COrderGridViews::StatusLetter(const QString& start, const QString& correction, const QString& status)
{
    // The correction code decides first, and the status counts only when that code is "0": ("A",
    // "3", "X") gives "C", ("A", "0", "X") gives "R", and ("A", "0", "5") falls through to the
    // starting "A".
    if (correction == QLatin1String("1") || correction == QLatin1String("2"))
        return QStringLiteral("N");
    if (correction == QLatin1String("3") || correction == QLatin1String("4"))
        return QStringLiteral("C");
    if (correction == QLatin1String("0")) {
        if (status == QLatin1String("3"))
            return QStringLiteral("A");
        if (status == QLatin1String("X"))
            return QStringLiteral("R");
    }
    return start;
}

QString COrderGridViews::OrderTypeText(const QString& code, bool twoDigits)
{
    // The three tables run in parallel, so an entry must be added at the same index in each and
    // the loop bound of 8 raised with them. Code "7" is MOK among the one-digit codes but unknown
    // among the two-digit ones, which have "07". The nullptr marks PLO as having no one-digit
    // code.
    static const char* const kNames[] = {"LO", "MP", "ATO", "ATC", "MOK", "MAK", "MTL", "PLO"};
    static const char* const kOneDigit[] = {"1", "2", "3", "4", "7", "8", "9", nullptr};
    static const char* const kTwoDigits[] = {"01", "02", "03", "04", "07", "08", "09", "15"};
    for (int i = 0; i < 8; ++i) {
        const char* digits = twoDigits ? kTwoDigits[i] : kOneDigit[i];
        if (digits && code == QLatin1String(digits))
            return QLatin1String(kNames[i]);
    }
    return QString();
}

QString COrderGridViews::TradeTypeText(const QString& code)
{
    if (code == QLatin1String("8"))
        return QStringLiteral("{{FF000000}}Sell");
    if (code == QLatin1String("4"))
        return QStringLiteral("{{0000FF00}}Buy");
    return QString();
}

IField* COrderGridViews::Bind(const QString& name) const
{
    // An unset lookup is tested because calling an empty std::function throws. The result can be
    // null, so every user of a binding tests it.
    return m_lookup && !name.isEmpty() ? m_lookup(name) : nullptr;
}

QString COrderGridViews::Tr(const QString& text) const
{
    return m_translate ? m_translate(text) : text;
}

bool COrderGridViews::PassesFilters(const QString& type, const Notice& notice) const
{
    // Executions and order notices carry market and code at different field positions. The
    // buy/sell filter is left to InsertRow, so a notice refused there still makes ApplyNotice
    // return 1.
    int marketIndex = -1;
    int codeIndex = -1;
    if (type == QLatin1String("M")) {
        marketIndex = 9;
        codeIndex = 14;
    } else if (type == QLatin1String("A")) {
        marketIndex = 14;
        codeIndex = 3;
    } else {
        // Other notice types pass unfiltered, since no field positions are set for them.
        return true;
    }
    // An empty filter is tested first so that its field is not read at all; a notice too short to
    // have that field can then still pass.
    if (!m_strMarketFilter.isEmpty() && notice.Text(marketIndex) != m_strMarketFilter)
        return false;
    if (!m_strCodeFilter.isEmpty() && notice.Text(codeIndex) != m_strCodeFilter)
        return false;
    return true;
}

int COrderGridViews::ApplyNotice(const QString& type, QList<CRecordInfo*>* records)
{
    const Notice notice(records);
    try {
        if (!PassesFilters(type, notice))
            return 0;
        switch (m_nBindCtrlType) {
        case All: ViewAll(type, notice); break;
        case Matched: ViewMatched(type, notice); break;
        case UnMatched: ViewUnMatched(type, notice); break;
        case OrderList: ViewOrderList(type, notice); break;
        case Sellable: ViewSellable(type, notice); break;
        // Covers None and any number outside the enum.
        default: break;
        }
    } catch (const ShortNotice& fault) {
        // Nothing is rolled back: cells and rows changed before the short field was met stay
        // changed, and the result is still 1.
        CLog::SetInfo(__LINE__, "LiveOrdersCtrl", CLog::LOG_WARNING);
        CLog::Log("Order notice %s too short: field %d read, %d fields. The rest of the notice is skipped.", type,
                  fault.index, fault.count);
    }
    return 1;
}

QList<int> COrderGridViews::RowsOf(IField* orderNumbers, int number) const
{
    QList<int> rows;
    if (!orderNumbers)
        return rows;
    // Order numbers are compared as numbers: a row written from "007" is order 7.
    const int count = int(orderNumbers->GetCount());
    for (int row = 0; row < count; ++row) {
        bool isNumber = false;
        // The whole trimmed text must be a number, so an empty cell or "12a" matches no order, not
        // even order 0. Rows are collected in ascending order, each once.
        const long long value = orderNumbers->GetAtStr(row).trimmed().toLongLong(&isNumber);
        if (isNumber && value == number)
            rows << row;
    }
    return rows;
}

bool COrderGridViews::InsertRow(const QString& type, const Notice& notice)
{
    // All refusals come before the first insert, so a false return leaves the grid as it was.
    // Filter "1" lets only code "4" (Buy) in and "2" only code "8" (Sell); any other filter text
    // lets both in.
    if (!m_strTradeFilter.isEmpty()) {
        int index = -1;
        if (type == QLatin1String("M"))
            index = 10;
        else if (type == QLatin1String("A"))
            index = 11;
        if (index >= 0) {
            const QString code = notice.Text(index);
            if (m_strTradeFilter == QLatin1String("2") && code != QLatin1String("8"))
                return false;
            if (m_strTradeFilter == QLatin1String("1") && code != QLatin1String("4"))
                return false;
        }
    }
    // The "Code" binding is the way to the grid's record, so without it no row can be added.
    IField* code = Bind(kCode);
    if (!code || !code->GetRecordInfo())
        return false;
    // Each field gets the empty row, also those the notice has no value for; otherwise the same
    // index would name different orders in different columns.
    for (IField* field : code->GetRecordInfo()->m_arrFields) {
        if (field)
            field->InsertAt(0, QString());
    }
    for (CRecordInfo* record : notice.Records()) {
        if (!record)
            continue;
        for (IField* field : record->m_arrFields) {
            if (!field)
                continue;
            // Values go over by binding name, not by position, so the grid may order its fields
            // differently. Names the grid does not bind are ignored.
            if (IField* binding = Bind(field->GetBindingName()))
                binding->SetAt(0, field->GetAtStr(0));
        }
    }
    return true;
}

// Does not ask for an update itself; a caller that uses it directly has to call Refresh
// afterwards, as DeleteRow does.
void COrderGridViews::RemoveRowsOfRecord(IField* field, const QList<int>& rows)
{
    if (!field || !field->GetRecordInfo())
        return;
    // From the bottom, so that the rows above keep their indexes.
    QList<int> sorted = rows;
    // Rows 1 and 3 are removed as 3, then 1; taking 1 first would move the old row 3 to index 2.
    std::sort(sorted.begin(), sorted.end(), std::greater<int>());
    for (IField* column : field->GetRecordInfo()->m_arrFields) {
        if (!column)
            continue;
        // An index listed twice would remove a second row, so the list must name each row once, as
        // the one from RowsOf does.
        for (const int row : std::as_const(sorted))
            column->RemoveAt(row, 1);
    }
}

void COrderGridViews::DeleteRow(int row)
{
    IField* code = Bind(kCode);
    if (!code)
        return;
    RemoveRowsOfRecord(code, {row});
    Refresh(code);
}

void COrderGridViews::Refresh(IField* field)
{
    if (field && field->GetDataSource())
        field->GetDataSource()->SetIsNeedFullUpdate(1);
}

void COrderGridViews::Write(const QString& binding, int row, const QString& value)
{
    if (IField* field = Bind(binding))
        field->SetAt(row, value);
}

void COrderGridViews::AddTo(const QString& binding, int row, long long amount)
{
    // A cell of "100" with an amount of -30 becomes "70", and an empty cell counts as 0. The cell
    // is rewritten as a bare number, so text that followed the old one is lost.
    if (IField* field = Bind(binding))
        field->SetAt(row, QString::number(LeadingNumber(field->GetAtStr(row)) + amount));
}
