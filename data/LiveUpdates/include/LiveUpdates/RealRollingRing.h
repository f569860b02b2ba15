#pragma once

#include "platform/Export.h"

#include <QString>

#include <functional>
#include <optional>

class CRecordInfo;

// The ring of a rolling control: the n-th accepted record goes to row n modulo the
// rolling count. The accepted count only grows.
class KAVRA_EXPORT CRealRollingRing {
public:
    // Asks the script whether a record is taken: the field's binding name and first
    // value; nothing when the event call failed (no handler).
    using FilterEvent = std::function<std::optional<QString>(const QString& name, const QString& value)>;

    int GetRollingCount() const { return m_nRollingCount; }
    // A count below 1 is refused (false) and the count stays.
    bool SetRollingCount(int count);
    int Accepted() const { return m_nAccepted; }

    // The row the records of one dispatch go to.
    int CurrentRow() const { return m_nAccepted % m_nRollingCount; }
    // Asks the fields of the record in order (fields without values are skipped); the
    // record is taken at the first field whose event failed or answered "1", "True" or an
    // empty text. A taken record raises the accepted count.
    bool Take(CRecordInfo* record, const FilterEvent& onFilter);

private:
    int m_nRollingCount = 20;
    int m_nAccepted = 0;
};
