/*
 * Folds incoming ticks into a table of time periods whose newest period is row 0. Apply gets the
 * period start of each tick from BucketTime and compares it with m_strCurrentPeriod: a changed
 * start goes to InsertPeriod, which pushes a new row onto the columns, and an unchanged one goes
 * to UpdatePeriod, which rewrites row 0. Both work out the period's quantity as the cumulative
 * quantity less m_nQtyBase. The current period and the base carry over from one Apply to the next,
 * until Reset makes the following Apply read them from the table again.
 */
#include "LiveUpdates/RealPeriodTable.h"

#include "LiveUpdates/RealPeriodTime.h"
#include "LiveUpdatesLog.h"
#include "RuntimeInterfaces/IDataSource.h"
#include "RuntimeInterfaces/IField.h"
#include "RuntimeInterfaces/RecordInfo.h"

namespace {

bool PeriodHasValues(IField* field)
{
    return field && field->GetCount() > 0;
}

double PeriodNewest(IField* field)
{
    return PeriodHasValues(field) ? field->GetAtDouble(0) : 0.0;
}

QString PeriodQtyText(IField* qty, int row, long base)
{
    return QString::asprintf("%ld", long(qty->GetAtLong(row)) - base);
}

} // namespace

// An empty period and a zero base both stand for "not known yet", which Apply tests before it
// reads row 0.
void CRealPeriodTable::Reset()
{
    m_strCurrentPeriod.clear();
    m_nQtyBase = 0;
}

int CRealPeriodTable::Apply(const CRealPeriodInput& input, const CRealPeriodFields& fields,
                            const QList<CRecordInfo*>& records, const Context& context)
{
    if (!input.time || !fields.time || !PeriodHasValues(input.time))
        return 0;
    if (m_strCurrentPeriod.isEmpty() && PeriodHasValues(fields.time))
        m_strCurrentPeriod = fields.time->GetAtStr(0);
    // With a cumulative quantity of 1500 in row 0, of which 200 belong to its period, the base is
    // 1300, and a later cumulative 1550 shows as 250.
    if (m_nQtyBase == 0 && input.qty && PeriodHasValues(fields.qty)) {
        m_nQtyBase = fields.qty->GetAtLong(0);
        if (PeriodHasValues(fields.periodQty))
            m_nQtyBase -= fields.periodQty->GetAtLong(0);
    }
    CRecordInfo* target = fields.time->GetRecordInfo();
    for (int i = 0; i < input.time->GetCount() && i < records.size(); ++i) {
        // With 5-minute periods and a current start of 093000, a tick at 093212 gives 093000 again
        // and one at 093712 gives 093500. While no period is known, the tick's own time comes back
        // and opens the first one.
        const QString start = BucketTime(m_strCurrentPeriod, input.time->GetAtStr(i), context.period);
        input.time->SetAt(i, start);
        if (start != m_strCurrentPeriod) {
            m_strCurrentPeriod = start;
            InsertPeriod(input, fields, records.at(i), i, target, context);
        } else {
            UpdatePeriod(input, fields, records.at(i), i, context);
        }
    }
    return 1;
}

void CRealPeriodTable::InsertPeriod(const CRealPeriodInput& input, const CRealPeriodFields& fields,
                                    CRecordInfo* record, int row, CRecordInfo* target, const Context& context)
{
    // Rows change on this thread only: a flag still set here would never clear, so the
    // period is not inserted rather than waited for.
    IDataSource* rows = input.time->GetDataSource();
    if (rows && rows->IsRowsChange()) {
        LiveUpdatesLog(__LINE__, CLog::LOG_ERROR, "Period %s skipped: rows are changing", m_strCurrentPeriod);
        return;
    }
    if (rows)
        rows->SetRowsChange(1);
    for (int f = 0; target && f < target->GetFieldCount(); ++f) {
        IField* field = target->GetField(f);
        if (!field)
            continue;
        // The cut comes before the insert: with maxRows 3, a column of four rows drops to three
        // and ends at four again. -1 sets no limit.
        while (context.maxRows != -1 && field->GetCount() > context.maxRows)
            field->RemoveAt(context.maxRows, 1);
        field->InsertAt(0, QString());
    }
    // Has to follow the insert, as these writes to row 0 would otherwise land on the previous
    // period.
    for (int f = 0; record && context.bound && f < record->GetFieldCount(); ++f) {
        IField* field = record->GetField(f);
        if (IField* bound = field ? context.bound(field->GetBindingName()) : nullptr)
            bound->SetAt(0, field->GetAtStr(row));
    }
    if (input.price && fields.open && fields.high && fields.low) {
        const QString price = input.price->GetAtStr(row);
        fields.open->SetAt(0, price);
        fields.high->SetAt(0, price);
        fields.low->SetAt(0, price);
    }
    if (input.cprice && fields.cOpen && fields.cHigh && fields.cLow) {
        const QString price = input.cprice->GetAtStr(row);
        fields.cOpen->SetAt(0, price);
        fields.cHigh->SetAt(0, price);
        fields.cLow->SetAt(0, price);
    }
    // The previous period's last cumulative quantity is where this period counts from.
    if (fields.qty && fields.qty->GetCount() > 1)
        m_nQtyBase = fields.qty->GetAtLong(1);
    // With 1500 in row 1, a tick at cumulative 1520 gives 20. When the table has no row 1, the
    // earlier base stays in use.
    if (input.qty && fields.periodQty)
        fields.periodQty->SetAt(0, PeriodQtyText(input.qty, row, m_nQtyBase));
    if (rows)
        rows->SetRowsChange(0);
    if (context.keySource)
        context.keySource->SetIsNeedFullUpdate(1);
    m_bInserted = 1;
}

void CRealPeriodTable::UpdatePeriod(const CRealPeriodInput& input, const CRealPeriodFields& fields,
                                    CRecordInfo* record, int row, const Context& context)
{
    for (int f = 0; record && context.bound && f < record->GetFieldCount(); ++f) {
        IField* field = record->GetField(f);
        if (IField* bound = field ? context.bound(field->GetBindingName()) : nullptr)
            bound->SetAtReal(0, field->GetAtStr(row));
    }
    if (input.price && fields.high && fields.low) {
        const QString price = input.price->GetAtStr(row);
        const double value = price.toDouble();
        const bool colour = input.cprice && fields.cHigh && fields.cLow;
        // An empty column counts as 0 here, so a positive price then sets the high but not the
        // low.
        if (value > PeriodNewest(fields.high)) {
            fields.high->SetAtReal(0, price);
            if (colour)
                fields.cHigh->SetAtReal(0, input.cprice->GetAtStr(row));
        }
        if (PeriodNewest(fields.low) > value) {
            fields.low->SetAtReal(0, price);
            if (colour)
                fields.cLow->SetAtReal(0, input.cprice->GetAtStr(row));
        }
    }
    if (input.qty && fields.periodQty)
        fields.periodQty->SetAtReal(0, PeriodQtyText(input.qty, row, m_nQtyBase));
    m_bInserted = 0;
}
