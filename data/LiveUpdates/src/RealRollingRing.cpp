/*
 * Refuses a rolling count below 1 and counts the records that pass the filter event.
 */
#include "LiveUpdates/RealRollingRing.h"

#include "RuntimeInterfaces/IField.h"
#include "RuntimeInterfaces/RecordInfo.h"

bool CRealRollingRing::SetRollingCount(int count)
{
    if (count < 1)
        return false;
    m_nRollingCount = count;
    return true;
}

bool CRealRollingRing::Take(CRecordInfo* record, const FilterEvent& onFilter)
{
    if (!record)
        return false;
    // One approved field is enough, and the first one ends the search, so a record is counted at
    // most once. A record without a filled field is not taken.
    for (IField* field : record->m_arrFields) {
        if (!field || field->GetCount() < 1)
            continue;
        const std::optional<QString> answer =
            onFilter ? onFilter(field->GetBindingName(), field->GetAtStr(0)) : std::nullopt;
        if (!answer || answer->isEmpty() || *answer == QLatin1String("1") || *answer == QLatin1String("True")) {
            ++m_nAccepted;
            return true;
        }
    }
    return false;
}
