#pragma once

#include "LiveOrders/OrderGridViews.h"
#include "RuntimeInterfaces/IField.h"
#include "RuntimeInterfaces/RecordInfo.h"

// A notice shorter than the view reads: its handling stops there.
struct ShortNotice {
    int index;
    int count;
};

// Record 0 of a notice, read by field position.
class COrderGridViews::Notice {
public:
    explicit Notice(QList<CRecordInfo*>* records)
        : m_records(records)
        , m_first(records && !records->isEmpty() ? records->first() : nullptr)
    {
    }
    // The formatted value at index 0 of the field, trimmed.
    QString Text(int index) const { return Field(index)->GetFmtAt(0).trimmed(); }
    long long Number(int index) const { return COrderGridViews::LeadingNumber(Field(index)->GetFmtAt(0)); }
    QList<CRecordInfo*> Records() const { return m_records ? *m_records : QList<CRecordInfo*>(); }

private:
    IField* Field(int index) const
    {
        const int count = m_first ? m_first->GetFieldCount() : 0;
        IField* field = m_first ? m_first->GetField(index) : nullptr;
        if (index >= count || !field)
            throw ShortNotice{index, count};
        return field;
    }

    QList<CRecordInfo*>* m_records;
    CRecordInfo* m_first;
};

