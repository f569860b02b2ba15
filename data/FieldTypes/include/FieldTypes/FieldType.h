#pragma once

#include "CommonKit/TypeImpl.h"
#include "platform/Export.h"

#include <QString>

class IField;
class IScript;

// The script type of a field ("DataSource.Field.1"): scripts read a field's values by
// index, raw, as numbers or formatted, search and sum them, append, insert and remove
// values and change the display format. It holds no values of its own; every call goes
// to the field, which it never owns and must not outlive.
//
// Method arguments are unpacked and results handed back through the script engine given
// at construction; a handler answers 1 unless its arguments do not unpack. An index
// outside the values never raises: getters then hand back no value.
class KAVRA_EXPORT CFieldType : public CTypeImpl {
public:
    CFieldType(IField* field, IScript* engine);
    ~CFieldType() override;

    // ---- ITypeImpl
    // Writes the value at the index (a negative one is refused and logged): a real-time
    // write when the field's data source applies real-time updates, else a validated
    // write whose refusal is shown to the user. Both grow the list.
    int ArrSetItem(int index, const QString& value) override;
    // The raw value at the index; 0 (logged) outside the values.
    int ArrGetItem(int index, QString& value) override;
    // The field's name, read from the field at each call.
    int getName(QString& out) override;
    void InitTypeLibrary() override;
    // The member list, then one line per value "[i] : [value]", logged and handed back.
    int fnDump(void* args, const QString& format, void*& result) override;

    // ---- properties (read-only)
    int getCount(QString& out);
    int getFullName(QString& out);
    int getBindName(QString& out);
    // "s", "d", "f", "c" or empty, by the field's type code.
    int getFieldType(QString& out);

    // ---- methods
    int fnAdd(void* args, const QString& format, void*& result);
    int fnInsertAt(void* args, const QString& format, void*& result);
    int fnRemoveAt(void* args, const QString& format, void*& result);
    int fnRemoveAll(void* args, const QString& format, void*& result);
    int fnGetFmtAt(void* args, const QString& format, void*& result);
    int fnGetFmtValAt(void* args, const QString& format, void*& result);
    int fnSetFmtAt(void* args, const QString& format, void*& result);
    int fnFind(void* args, const QString& format, void*& result);
    int fnSum(void* args, const QString& format, void*& result);
    int fnGetLongAt(void* args, const QString& format, void*& result);
    int fnGetDoubleAt(void* args, const QString& format, void*& result);

    // The script letter of a field type code (see getFieldType).
    static QString TypeLetter(int type);

private:
    // Unpacks the call's arguments by the member's format into the output pointers;
    // logs "Argument Parsing Error" and answers false when they do not fit.
    template <class... Out>
    bool Unpack(void* args, const char16_t* format, Out*... out);
    bool HasIndex(int index);

    IField* m_pField = nullptr;
    IScript* m_pEngine = nullptr;
    // Set by the constructor, as every field object of this type has it.
    int m_nFlag = 0;
};
