/*
 * Holds one column of texts as the sole store for the values: numeric reads convert the text on
 * each call, and numeric writes turn the number into text. The writes by row lead into SetAtValid,
 * the inserts into InsertAt and the appends into Add, and these set modified. The data source and
 * the record are plain pointers that are not deleted here.
 */
#pragma once

#include "RuntimeInterfaces/IField.h"

#include <QStringList>

// A field that keeps its values as a plain list of texts. Reads outside the list give an
// empty text or 0; writes with a negative row are refused.
class FakeField : public IField {
public:
    FakeField() = default;
    explicit FakeField(const QString& name) : name(name) {}
    virtual ~FakeField() = default;

    QStringList values;
    QString name;
    // Becomes 1 when a value is written, inserted, appended or removed. SetCount and Swap leave it
    // as it is, and no method but SetModified puts it back to 0.
    int modified = 0;
    IDataSource* dataSource = nullptr;
    CRecordInfo* record = nullptr;

    void SetDataSource(IDataSource* source) override { dataSource = source; }
    IDataSource* GetDataSource() override { return dataSource; }
    void SetRecordInfo(CRecordInfo* info) override { record = info; }
    CRecordInfo* GetRecordInfo() override { return record; }
    // Setting a type also overwrites the const flag: type 12 or more makes the field const and 11
    // or less takes that away, so SetConst must come after SetType to hold.
    void SetType(int t) override { type = t; isConst = t >= 12; }
    int GetType() override { return type; }
    void SetFieldName(const QString& text) override { name = text; }
    QString GetFieldName() override { return name; }
    QString GetFieldFullName() override;
    int IsRealTimeChanged(int) override { return 0; }
    void SetFieldDescription(const QString& text) override { description = text; }
    QString GetFieldDescription() override { return description; }
    void SetFieldFormat(const QString& text) override { format = text; }
    QString GetFieldFormat() override { return format; }
    void SetBindingName(const QString& text) override { bindingName = text; }
    QString GetBindingName() override { return bindingName; }
    void SetConstValue(const QString& text) override { constValue = text; }
    QString GetConstValue() override { return constValue; }
    void SetValidRE(const QString& text) override { validRE = text; }
    QString GetValidRE() override { return validRE; }
    int IsModified() override { return modified; }
    void SetModified(int on) override { modified = on; }
    LONG GetCount() override { return LONG(values.size()); }
    void SetCount(LONG count) override;
    LONG GetFieldLength() override { return length; }
    void SetFieldLength(int n) override { length = n; }
    int IsValidData(const QString&) override { return 1; }
    int SetAtValid(int row, const QString& value) override;
    int InsertAtValid(int row, const QString& value) override;
    int AddAtValid(const QString& value) override { Add(value); return 1; }
    void InsertAt(int row, const QString& value) override;
    // Takes constValue as it is at the time of the call; a later SetConstValue leaves rows already
    // inserted unchanged.
    void InsertAtConstValue(int row) override { InsertAt(row, constValue); }
    void SetAt(int row, const QString& value) override { SetAtValid(row, value); }
    void SetAtReal(int row, LONG value) override { SetAt(row, QString::number(value)); }
    void SetAtReal(int row, const QString& value) override { SetAt(row, value); }
    void ClearRealChangeFlag(int) override {}
    void Add(const QString& value) override { values.append(value); modified = 1; }
    void AddConstValue() override { Add(constValue); }
    // toInt gives 0 for text that is not a whole number, so "12.5" reads as 0 here but as 12.5
    // through GetAtDouble.
    LONG GetAtLong(int row) override { return LONG(GetAtStr(row).toInt()); }
    LONG GetAtULong(int row) override { return GetAtLong(row); }
    float GetAtFloat(int row) override { return GetAtStr(row).toFloat(); }
    double GetAtDouble(int row) override { return GetAtStr(row).toDouble(); }
    // The text and number reads all end here, so this one range check covers them; the conversions
    // then turn the empty text into 0.
    QString GetAtStr(int row) override { return row >= 0 && row < values.size() ? values.at(row) : QString(); }
    QString GetFmtAt(int row) override { return GetAtStr(row); }
    QString GetFmtValAt(int row, const QString&) override { return GetAtStr(row); }
    int IsConst() override { return isConst; }
    void SetConst(int on) override { isConst = on; }
    void RemoveAt(int row, int count) override;
    void RemoveAll() override { values.clear(); modified = 1; }
    void Swap(int a, int b) override;

    int type = 1;
    int isConst = 0;
    int length = 0;
    QString description;
    QString format;
    QString bindingName;
    QString constValue;
    QString validRE;
};
