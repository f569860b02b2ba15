#pragma once

#include "LiveUpdates/RealFrameworkExport.h"

#include <QList>

class CRecordInfo;
class IBindable;
class IDataSource;

// The row work of the insert controls on their target record (the record of the field
// bound under "BaseRecordField").
namespace RealInsertRows {

// Takes the target's rows-changing flag. The flag is a cooperative flag of the data
// source; a writer that still holds it is on this same thread (everything runs on the
// user-interface thread), so waiting for it would never end: when it is set the record is
// skipped, logged, and false returned. Otherwise the flag is set and true returned.
KAVRA_REAL_EXPORT bool BeginRowsChange(IDataSource* target);
KAVRA_REAL_EXPORT void EndRowsChange(IDataSource* target);

// Cuts every field of the record to maxRows values (maxRows -1: no limit) and inserts an
// empty first row, so a field holds at most maxRows + 1 values after the insert.
KAVRA_REAL_EXPORT void InsertTopRow(CRecordInfo* target, int maxRows);

// Writes the first value of every incoming field into row 0 of the control's binding of
// the field's binding name, when it has one.
KAVRA_REAL_EXPORT void WriteTopRow(const QList<CRecordInfo*>* records, IBindable* control);

// Removes every ':' from the first value of field 1 (the time) of each incoming record
// that has more than 2 fields, in the incoming field itself.
KAVRA_REAL_EXPORT void StripTimeColons(const QList<CRecordInfo*>* records);

} // namespace RealInsertRows
