#pragma once

#include "FieldTypes/FieldItem.h"
#include "RuntimeInterfaces/IField.h"
#include "platform/Export.h"

#include <QList>
#include <QString>

#include <memory>

class CFieldFormat;

// The values of a field: row i is element i. The array's own members (append, resize,
// operator[] ...) work on the items directly and never touch the modified flag; shifting
// items keeps their cached texts and flags.
using CFieldItemArray = QList<CFieldItem>;

// One column of a data-source record: its values, one per row, kept as texts, and what
// describes the column (name, type code, length, description, display format, binding
// name, constant value, validation expression).
//
// Whole-number reads follow the 32-bit range (larger numbers are clamped to it).
// An index outside the values is an invalid argument: the operation logs an error,
// changes nothing and answers 0 or an empty text.
class KAVRA_EXPORT CField : public CFieldItemArray, public IField {
public:
    CField();
    // Fields are deleted as CField by the library that keeps them.
    virtual ~CField();
    CField(const CField&) = delete;
    CField& operator=(const CField&) = delete;

    // ---- IField
    void SetDataSource(IDataSource* dataSource) override { m_pDataSource = dataSource; }
    IDataSource* GetDataSource() override { return m_pDataSource; }
    void SetRecordInfo(CRecordInfo* record) override { m_pRecordInfo = record; }
    CRecordInfo* GetRecordInfo() override { return m_pRecordInfo; }
    // Codes 12 and above are constant fields.
    void SetType(int type) override;
    int GetType() override { return m_nType; }
    void SetFieldName(const QString& name) override { m_strName = name; }
    QString GetFieldName() override { return m_strName; }
    // "<data source>.<record>.<field>"; a missing link gives an empty part.
    QString GetFieldFullName() override;
    int IsRealTimeChanged(int index) override;
    void SetFieldDescription(const QString& text) override { m_strDescription = text; }
    QString GetFieldDescription() override { return m_strDescription; }
    // An empty text never replaces one of the standard formats; "NONE()" always applies.
    // A change marks every value for formatting again and sets modified.
    void SetFieldFormat(const QString& format) override;
    QString GetFieldFormat() override { return m_strFormat; }
    void SetBindingName(const QString& name) override { m_strBindingName = name; }
    QString GetBindingName() override { return m_strBindingName; }
    void SetConstValue(const QString& value) override { m_strConstValue = value; }
    QString GetConstValue() override { return m_strConstValue; }
    void SetValidRE(const QString& expression) override { m_strValidRE = expression; }
    QString GetValidRE() override { return m_strValidRE; }
    int IsModified() override { return m_bModified; }
    void SetModified(int modified) override { m_bModified = modified; }
    LONG GetCount() override { return LONG(size()); }
    // New values are empty; a negative count is ignored. Modified stays as it is.
    void SetCount(LONG count) override;
    LONG GetFieldLength() override { return m_nLength; }
    void SetFieldLength(int length) override { m_nLength = length; }
    // 1 when the validation expression (a PCRE pattern over the texts in the ANSI code
    // page) matches anywhere in the value, or when there is none; 0 otherwise, also for an
    // expression that does not compile.
    int IsValidData(const QString& value) override;
    // These store the value as SetAt, InsertAt and Add do and answer 1.
    int SetAtValid(int index, const QString& value) override;
    int InsertAtValid(int index, const QString& value) override;
    int AddAtValid(const QString& value) override;
    // Before index; index = count appends, a larger one first grows the list.
    void InsertAt(int index, const QString& value) override;
    void InsertAtConstValue(int index) override;
    // Grows the list when index >= count.
    void SetAt(int index, const QString& value) override;
    void SetAtReal(int index, LONG value) override;
    // A real-time value: unchanged text does nothing; otherwise the value is stored and
    // marked as changed by real time. Grows the list when index >= count.
    void SetAtReal(int index, const QString& value) override;
    void ClearRealChangeFlag(int index) override;
    void Add(const QString& value) override;
    void AddConstValue() override;
    LONG GetAtLong(int index) override;
    LONG GetAtULong(int index) override;
    float GetAtFloat(int index) override;
    // Reads "1,234.5" and "1.234'5" (an apostrophe before the decimals) as 1234.5.
    double GetAtDouble(int index) override;
    QString GetAtStr(int index) override;
    // The value through the display format, made once per change of value or format.
    QString GetFmtAt(int index) override;
    // The value through a format given for this call.
    QString GetFmtValAt(int index, const QString& format) override;
    int IsConst() override { return m_bConst; }
    void SetConst(int isConst) override { m_bConst = isConst; }
    void RemoveAt(int index, int count) override;
    void RemoveAll() override;
    void Swap(int a, int b) override;

    // ---- numbers as values, appended or inserted like texts (modified is set)
    void Add(LONG value);
    void Add(ULONG value);
    void Add(float value);
    void Add(double value);
    void InsertAt(int index, LONG value);
    void InsertAt(int index, ULONG value);
    void InsertAt(int index, float value);
    void InsertAt(int index, double value);

private:
    bool CheckIndex(int index, const char* operation);
    CFieldItem& Grow(int index);

    int m_nType = 0;
    int m_nLength = 0;
    int m_bConst = 0;
    std::unique_ptr<CFieldFormat> m_pFieldFormat;
    std::unique_ptr<CFieldFormat> m_pScratchFormat;
    QString m_strName;
    QString m_strBindingName;
    QString m_strDescription;
    QString m_strFormat;
    QString m_strConstValue;
    QString m_strValidRE;
    int m_bModified = 0;
    IDataSource* m_pDataSource = nullptr;
    CRecordInfo* m_pRecordInfo = nullptr;
};
