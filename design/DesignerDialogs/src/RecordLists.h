#pragma once

#include <QString>

class CTreeListCtrl;
class IDataSource;

// The records and fields of a data source as the design lists show them: per input
// record, then per output record, a top-level row ("input record" / "output record" and
// the record's name) followed by one row per field.
namespace recordlists {

inline const QString kInputRecord = QStringLiteral("input record");
inline const QString kOutputRecord = QStringLiteral("output record");
// Images of the rows: a record, a field.
constexpr int kTopImage = 1;
constexpr int kChildImage = 2;

enum Naming {
    // Field rows: "binding[field]" and the field's full name (source.record.field).
    FullNames,
    // Field rows: the binding name and "record.field".
    RecordNames,
};

void Fill(CTreeListCtrl* list, IDataSource* source, Naming naming);

} // namespace recordlists
