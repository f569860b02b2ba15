#pragma once

#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <QString>

class CRecordInfo;
class IDataSource;

// One column of a data-source record: its values, one per row, stored as text, with what
// describes the column (name, type code, length, description, display format, binding
// name, constant value, validation expression) and the links to the data source and
// record that own it. Controls read values raw, as numbers or formatted; data sources
// write them when a response or a real-time record comes in.
//
// Rows are numbered from 0; an operation on a row outside 0 .. GetCount() - 1 fails
// unless it says that it grows the list. A field is made and destroyed by its owner's
// library, hence the protected, non-virtual destructor here. The order of the operations
// is shared by every implementation and caller.
class KAVRA_EXPORT IField {
public:
    virtual void SetDataSource(IDataSource* source) = 0;
    virtual IDataSource* GetDataSource() = 0;
    virtual void SetRecordInfo(CRecordInfo* record) = 0;
    virtual CRecordInfo* GetRecordInfo() = 0;
    // Type codes 12 and above are constant fields.
    virtual void SetType(int type) = 0;
    virtual int GetType() = 0;
    virtual void SetFieldName(const QString& name) = 0;
    virtual QString GetFieldName() = 0;
    // The data source's name, the record's name and the field name joined by "."; a
    // missing link gives an empty part.
    virtual QString GetFieldFullName() = 0;
    // The real-time flag of the row; 0 for a row past the end.
    virtual int IsRealTimeChanged(int row) = 0;
    virtual void SetFieldDescription(const QString& text) = 0;
    virtual QString GetFieldDescription() = 0;
    virtual void SetFieldFormat(const QString& format) = 0;
    virtual QString GetFieldFormat() = 0;
    virtual void SetBindingName(const QString& name) = 0;
    virtual QString GetBindingName() = 0;
    virtual void SetConstValue(const QString& value) = 0;
    virtual QString GetConstValue() = 0;
    // The validation expression.
    virtual void SetValidRE(const QString& expression) = 0;
    virtual QString GetValidRE() = 0;
    // Non-zero after a store, until SetModified(0).
    virtual int IsModified() = 0;
    virtual void SetModified(int modified) = 0;
    // The number of values (rows); 0 when the record has no data.
    virtual LONG GetCount() = 0;
    virtual void SetCount(LONG count) = 0;
    virtual LONG GetFieldLength() = 0;
    virtual void SetFieldLength(int length) = 0;
    virtual int IsValidData(const QString& value) = 0;
    // As SetAt, InsertAt and Add; 0 when the value was refused.
    virtual int SetAtValid(int row, const QString& value) = 0;
    virtual int InsertAtValid(int row, const QString& value) = 0;
    virtual int AddAtValid(const QString& value) = 0;
    virtual void InsertAt(int row, const QString& value) = 0;
    virtual void InsertAtConstValue(int row) = 0;
    // Grows the list to row + 1 values when needed (a negative row is refused), stores
    // the value and marks the field modified.
    virtual void SetAt(int row, const QString& value) = 0;
    virtual void SetAtReal(int row, LONG value) = 0;
    virtual void SetAtReal(int row, const QString& value) = 0;
    virtual void ClearRealChangeFlag(int row) = 0;
    virtual void Add(const QString& value) = 0;
    virtual void AddConstValue() = 0;
    virtual LONG GetAtLong(int row) = 0;
    virtual LONG GetAtULong(int row) = 0;
    virtual float GetAtFloat(int row) = 0;
    virtual double GetAtDouble(int row) = 0;
    // The stored (unformatted) text of the row.
    virtual QString GetAtStr(int row) = 0;
    // The row formatted with the field's own format; without a format, the raw value.
    virtual QString GetFmtAt(int row) = 0;
    virtual QString GetFmtValAt(int row, const QString& format) = 0;
    virtual int IsConst() = 0;
    virtual void SetConst(int isConst) = 0;
    virtual void RemoveAt(int row, int count) = 0;
    virtual void RemoveAll() = 0;
    virtual void Swap(int rowA, int rowB) = 0;

protected:
    ~IField() = default;
};
