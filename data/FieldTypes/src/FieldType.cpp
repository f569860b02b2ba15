// The script type of a field: an adapter from script calls to IField.
#include "FieldTypes/FieldType.h"

#include "LogService/Log.h"
#include "RuntimeInterfaces/IDataSource.h"
#include "RuntimeInterfaces/IField.h"
#include "RuntimeInterfaces/IScript.h"
#include "platform/MessageBox.h"

namespace {

// The designer's editor kinds of properties.
using enum CTypeInfo::EditKind;

// The text goes in as an argument of "%s", so a percent sign in a field value is not read as a
// conversion.
void logAt(int line, int level, const QString& text)
{
    CLog::SetInfo(line, "FieldType", level);
    CLog::Log("%s", text);
}

} // namespace

// A null field is accepted: the name is then not set, and the members that use the field test for
// it. Field and engine are kept as plain pointers and must outlive this object.
CFieldType::CFieldType(IField* field, IScript* engine)
    : m_pField(field)
    , m_pEngine(engine)
{
    m_nFlag = 1;
    SetScript(engine);
    if (field)
        SetName(field->GetFieldName());
    SetTag(QStringLiteral("field"));
    DefineClass(QStringLiteral("{0B8D5D34-C617-49ae-B14E-9101CE841B12}"), QStringLiteral("DataSource.Field.1"));
}

// The field and the engine belong to others.
CFieldType::~CFieldType() = default;

// Registers the members scripts can use, after those of the base class. The null setters go with
// the read-only properties. The argument letters of a method must agree with the format its
// handler gives to Unpack, since the two are written separately.
void CFieldType::InitTypeLibrary()
{
    using T = CFieldType;
    CTypeImpl::InitTypeLibrary();

    AddProperty("Count", "Array Count", "", EditReadOnly, &T::getCount, nullptr, "Array Count");
    AddProperty("FullName", "GetFullName", "", EditReadOnly, &T::getFullName, nullptr, "Field Full Name");
    AddProperty("BindName", "GetBindName", "", EditReadOnly, &T::getBindName, nullptr, "Field Binding Name");
    AddProperty("FieldType", "GetFieldType", "", EditReadOnly, &T::getFieldType, nullptr, "Field Type");

    AddMethod("Add", "(value)", "s", &T::fnAdd, "Add New Item");
    AddMethod("InsertAt", "(idx, value)", "is", &T::fnInsertAt, "Insert New Item");
    AddMethod("RemoveAt", "(idx, count)", "i|i", &T::fnRemoveAt, "Remove Item");
    AddMethod("RemoveAll", "()", "", &T::fnRemoveAll, "Remove All Item");
    AddMethod("GetFmtAt", "(idx)", "i", &T::fnGetFmtAt, "Get Formated Item");
    AddMethod("GetFmtValAt", "(idx, strFmt)", "is", &T::fnGetFmtValAt, "Get Formated Item");
    AddMethod("GetIntAt", "(idx)", "i", &T::fnGetLongAt, "Get Long Item");
    AddMethod("GetDoubleAt", "(idx)", "i", &T::fnGetDoubleAt, "Get Double Item");
    AddMethod("SetFmtAt", "(idx, strFmt)", "is", &T::fnSetFmtAt, "Set Formatting info");
    AddMethod("Find", "(bIgnorCase, strVal)", "bs", &T::fnFind, "Find Field Value");
    AddMethod("Sum", "()", "", &T::fnSum, "Sum Field Value");
    // The dump reaches scripts after the field's own members, so their indexes stay.
    AddMethod("Dump", "()", "", &T::fnDump, "Dump Field Values");
}

// Reduces the type numbers to four letters; 12 to 16 repeat the letters of the lower types for
// constant fields. Numbers not listed, such as 0, 10 or 17, give an empty text.
QString CFieldType::TypeLetter(int type)
{
    switch (type) {
    case 1:
    case 12:
        return QStringLiteral("s");
    case 2:
    case 3:
    case 4:
    case 5:
    case 13:
    case 14:
        return QStringLiteral("d");
    case 6:
    case 7:
    case 15:
    case 16:
        return QStringLiteral("f");
    case 8:
    case 9:
        return QStringLiteral("c");
    default:
        return {};
    }
}

// Reads script arguments into the given pointers, which must match the format's letters in number,
// order and type. A missing engine fails here as well, so a handler that gets true may use
// m_pEngine without testing it.
template <class... Out>
bool CFieldType::Unpack(void* args, const char16_t* format, Out*... out)
{
    if (m_pEngine && m_pEngine->ParseArgs(args, format, out...))
        return true;
    logAt(__LINE__, CLog::LOG_ERROR, QStringLiteral("Argument Parsing Error"));
    return false;
}

// Also false without a field, so a caller that gets true may use m_pField directly.
bool CFieldType::HasIndex(int index)
{
    return m_pField && index >= 0 && index < m_pField->GetCount();
}

// ---- indexed access

int CFieldType::ArrGetItem(int index, QString& value)
{
    if (!m_pField)
        return 0;
    // Testing here logs a warning for the script instead of the error CField would log; the value
    // is left as it came.
    if (!HasIndex(index)) {
        logAt(__LINE__, CLog::LOG_WARNING, QStringLiteral("Invalid index"));
        return 0;
    }
    value = m_pField->GetAtStr(index);
    return 1;
}

int CFieldType::ArrSetItem(int index, const QString& value)
{
    if (!m_pField)
        return 0;
    // Only a negative index is refused; one past the end is passed on, and CField grows its list
    // to reach it.
    if (index < 0) {
        logAt(__LINE__, CLog::LOG_WARNING, QStringLiteral("Invalid index"));
        return 0;
    }
    IDataSource* source = m_pField->GetDataSource();
    // With live updates the value goes in through SetAtReal, which flags the item as changed in
    // real time and ignores an equal value. Otherwise SetAtValid decides, and a refusal is shown
    // to the user in a message box.
    if (source && source->IsLiveUpdates()) {
        m_pField->SetAtReal(index, value);
    } else if (!m_pField->SetAtValid(index, value)) {
        AfxMessageBox(QStringLiteral("Not Valid Value :") + value, MB_OK);
    }
    return 1;
}

int CFieldType::getName(QString& out)
{
    // Asks the field each time, so a later change of its name shows; the object's own name serves
    // only without a field.
    return ReturnStr(out, m_pField ? m_pField->GetFieldName() : GetName());
}

// ---- properties

int CFieldType::getCount(QString& out)
{
    return ReturnInt(out, m_pField ? int(m_pField->GetCount()) : 0);
}

int CFieldType::getFullName(QString& out)
{
    return ReturnStr(out, m_pField ? m_pField->GetFieldFullName() : QString());
}

int CFieldType::getBindName(QString& out)
{
    return ReturnStr(out, m_pField ? m_pField->GetBindingName() : QString());
}

int CFieldType::getFieldType(QString& out)
{
    return ReturnStr(out, m_pField ? TypeLetter(m_pField->GetType()) : QString());
}

// ---- methods

int CFieldType::fnAdd(void* args, const QString&, void*&)
{
    QString value;
    // A failed read ends the call with 0. Without a field the arguments are still checked, but the
    // value is dropped and the call returns 1.
    if (!Unpack(args, u"s", &value))
        return 0;
    if (m_pField)
        m_pField->Add(value);
    return 1;
}

int CFieldType::fnInsertAt(void* args, const QString&, void*&)
{
    int index = 0;
    QString value;
    if (!Unpack(args, u"is", &index, &value))
        return 0;
    // A negative index inserts nothing; one past the end grows the list with empty values.
    if (m_pField && index >= 0)
        m_pField->InsertAt(index, value);
    return 1;
}

int CFieldType::fnRemoveAt(void* args, const QString&, void*&)
{
    int index = 0;
    // Stays 1 when the script leaves out the optional count, so RemoveAt(3) removes one value.
    int count = 1;
    if (!Unpack(args, u"i|i", &index, &count))
        return 0;
    // Tests the last index to be removed, in 64 bits so that a large count cannot overflow. With 5
    // values, index 3 and count 2 give 4, which fits; count 3 gives 5, which is logged and removes
    // nothing.
    if (m_pField && index >= 0 && qint64(index) + count - 1 < m_pField->GetCount()) {
        // A count of 0 removes nothing but marks the field modified; a negative one
        // removes nothing.
        if (count >= 0)
            m_pField->RemoveAt(index, count);
    } else {
        logAt(__LINE__, CLog::LOG_ERROR, QStringLiteral("Invalid field Index "));
    }
    return 1;
}

int CFieldType::fnRemoveAll(void* args, const QString&, void*&)
{
    if (!Unpack(args, u""))
        return 0;
    if (m_pField)
        m_pField->RemoveAll();
    return 1;
}

int CFieldType::fnGetFmtAt(void* args, const QString&, void*& result)
{
    int index = 0;
    if (!Unpack(args, u"i", &index))
        return 0;
    // An index outside the field sets no result and logs nothing, and the call still returns 1.
    // The other indexed reads below do the same.
    if (HasIndex(index))
        m_pEngine->SetString(m_pField->GetFmtAt(index), result);
    return 1;
}

int CFieldType::fnGetFmtValAt(void* args, const QString&, void*& result)
{
    int index = 0;
    QString format;
    if (!Unpack(args, u"is", &index, &format))
        return 0;
    // The given format applies to this call only; the field's own format and cached texts stay.
    if (HasIndex(index))
        m_pEngine->SetString(m_pField->GetFmtValAt(index, format), result);
    return 1;
}

int CFieldType::fnGetLongAt(void* args, const QString&, void*& result)
{
    int index = 0;
    if (!Unpack(args, u"i", &index))
        return 0;
    if (HasIndex(index))
        m_pEngine->SetInt(int(m_pField->GetAtLong(index)), result);
    // Scripts know this method as GetIntAt.
    return 1;
}

int CFieldType::fnGetDoubleAt(void* args, const QString&, void*& result)
{
    int index = 0;
    if (!Unpack(args, u"i", &index))
        return 0;
    if (HasIndex(index))
        m_pEngine->SetDouble(m_pField->GetAtDouble(index), result);
    return 1;
}

int CFieldType::fnSetFmtAt(void* args, const QString&, void*& result)
{
    int index = 0; // read, but the format is the whole field's
    QString format;
    if (!Unpack(args, u"is", &index, &format))
        return 0;
    if (m_pField)
        m_pField->SetFieldFormat(format);
    // The script gets true even when there is no field to take the format.
    m_pEngine->SetBool(1, result);
    return 1;
}

int CFieldType::fnFind(void* args, const QString&, void*& result)
{
    int ignoreCase = 0;
    QString value;
    if (!Unpack(args, u"bs", &ignoreCase, &value))
        return 0;
    const Qt::CaseSensitivity sensitivity = ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive;
    // Stays -1 when no value matches; otherwise it is the index of the first match, counted from
    // 0.
    int found = -1;
    const int count = m_pField ? int(m_pField->GetCount()) : 0;
    for (int i = 0; i < count; ++i) {
        // Compares the stored text as a whole, not its formatted form, so "1234" is found and
        // "1,234" is not when the field holds "1234".
        if (m_pField->GetAtStr(i).compare(value, sensitivity) == 0) {
            found = i;
            break;
        }
    }
    m_pEngine->SetDouble(double(found), result);
    return 1;
}

int CFieldType::fnSum(void* args, const QString&, void*& result)
{
    if (!Unpack(args, u""))
        return 0;
    double sum = 0.0;
    const int count = m_pField ? int(m_pField->GetCount()) : 0;
    // GetAtDouble understands separators, so "1,000" and "2'5" add up to 1002.5. A field without
    // values gives 0.
    for (int i = 0; i < count; ++i)
        sum += m_pField->GetAtDouble(i);
    m_pEngine->SetDouble(sum, result);
    return 1;
}

int CFieldType::fnDump(void* args, const QString& format, void*& result)
{
    void* members = nullptr;
    // The base dump runs for its own effects. Its result goes into a local value, which is freed
    // here because the script receives the field's text instead.
    CTypeImpl::fnDump(args, format, members);
    if (members && m_pEngine)
        m_pEngine->FreeValue(members);
    QString text;
    if (m_pField) {
        logAt(__LINE__, CLog::LOG_INFO, QStringLiteral("Field Name : %1").arg(m_pField->GetFieldFullName()));
        const int count = int(m_pField->GetCount());
        for (int i = 0; i < count; ++i) {
            // The value is put in last, so a "%1" inside it is kept as text and not taken for a
            // place to fill.
            const QString line = QStringLiteral("[%1] : [%2]").arg(i).arg(m_pField->GetAtStr(i));
            logAt(__LINE__, CLog::LOG_INFO, QStringLiteral("    ") + line);
            text += line + QLatin1Char('\n');
        }
    }
    // The result holds the same lines that went to the log, without the indent and each ended by a
    // line feed; without a field it is empty.
    return SetResultText(text, result);
}
