/*
 * Adds a live record to a bound table whose row 0 is the newest. The caller brackets the steps
 * with BeginRowsChange and EndRowsChange, and InsertTopRow has to make the blank row before
 * WriteTopRow overwrites row 0.
 */
#include "LiveUpdates/RealInsertRows.h"

#include "LiveUpdatesLog.h"
#include "RuntimeInterfaces/IBindable.h"
#include "RuntimeInterfaces/IDataSource.h"
#include "RuntimeInterfaces/IField.h"
#include "RuntimeInterfaces/RecordInfo.h"

namespace RealInsertRows {

bool BeginRowsChange(IDataSource* target)
{
    if (!target)
        return true;
    if (target->IsRowsChange()) {
        LiveUpdatesLog(__LINE__, CLog::LOG_WARNING, "Rows of the insert target are changing; record skipped");
        // A caller that gets false must not call EndRowsChange, which would clear the mark of the
        // change still under way.
        return false;
    }
    target->SetRowsChange(1);
    return true;
}

void EndRowsChange(IDataSource* target)
{
    if (target)
        target->SetRowsChange(0);
}

void InsertTopRow(CRecordInfo* target, int maxRows)
{
    if (!target)
        return;
    for (IField* field : target->m_arrFields) {
        if (!field)
            continue;
        if (maxRows != -1) {
            while (field->GetCount() > maxRows)
                field->RemoveAt(maxRows, 1);
        }
        // Each field of the target gets the blank, also one for which the record brings no value,
        // so the columns move down together.
        field->InsertAt(0, QString());
    }
}

void WriteTopRow(const QList<CRecordInfo*>* records, IBindable* control)
{
    if (!records || !control)
        return;
    for (CRecordInfo* record : *records) {
        if (!record)
            continue;
        for (IField* field : std::as_const(record->m_arrFields)) {
            if (!field)
                continue;
            if (IField* bound = control->GetBind(field->GetBindingName()))
                bound->SetAt(0, field->GetAtStr(0));
        }
    }
}

void StripTimeColons(const QList<CRecordInfo*>* records)
{
    if (!records)
        return;
    for (CRecordInfo* record : *records) {
        if (!record || record->GetFieldCount() <= 2)
            continue;
        // The time is taken by position, as the second field: "09:15:30" becomes "091530".
        IField* time = record->GetField(1);
        if (!time || time->GetCount() < 1)
            continue;
        QString value = time->GetAtStr(0);
        if (value.contains(u':'))
            time->SetAt(0, value.remove(u':'));
    }
}

} // namespace RealInsertRows
