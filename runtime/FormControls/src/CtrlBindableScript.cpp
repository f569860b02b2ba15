// The binding properties and methods of bindable controls, and their form-file element.
#include "FormControls/CtrlBindableBase.h"

#include "CommonKit/UtilFunc.h"
#include "CommonKit/XMLData.h"
#include "CommonKit/XmlNode.h"
#include "ControlLog.h"
#include "RuntimeInterfaces/IField.h"
#include "RuntimeInterfaces/IFormCtrl.h"

#include <QIODevice>
#include <QVariantList>

namespace {

// The designer's editor kinds of properties.
using enum CTypeInfo::EditKind;

// The designer's editor kind of a record choice.
constexpr int kRecordChoice = 4;

} // namespace

// Adds the binding properties and methods to those of the base class, which are registered first.
// BindType travels as the number in m_nBindType, although the designer offers it by name.
void CCtrlBindableBase::InitTypeLibrary()
{
    CCtrlBase::InitTypeLibrary();
    const QString binding = QStringLiteral("Binding");
    AddProperty(QStringLiteral("BindType"), binding, QStringLiteral("i"), EditChoice,
                QStringLiteral("byField\nbyRecord"), QString(), &CCtrlBindableBase::getBindType,
                &CCtrlBindableBase::setBindType);
    AddProperty(QStringLiteral("DataSource"), binding, QStringLiteral("s"), EditPlain,
                &CCtrlBindableBase::getDataSource, &CCtrlBindableBase::setDataSource);
    AddProperty(QStringLiteral("Record"), binding, QStringLiteral("i"), kRecordChoice, &CCtrlBindableBase::getRecord,
                &CCtrlBindableBase::setRecord);
    AddMethod(QStringLiteral("RemoveAllBinds"), QStringLiteral("()"), QString(), &CCtrlBindableBase::fnRemoveAllBinds,
              QStringLiteral("Delete all bindings."));
    AddMethod(QStringLiteral("AppendBind"), QStringLiteral("(strKey, strValue)"), QStringLiteral("ss"),
              &CCtrlBindableBase::fnAppendBind, QStringLiteral("Add the specified binding."));
    AddMethod(QStringLiteral("AttachDataSource"), QStringLiteral("()"), QString(), &CCtrlBindableBase::fnAttachDS,
              QStringLiteral("Associate the binding information with the data source."));
}

// Only gathers names: each bind element adds one key and one value, and nothing is bound until
// FindBindables runs. Both lists grow together, even for an absent attribute, because
// FindBindables pairs them by index.
int CCtrlBindableBase::LoadXMLChild(const CXmlNode& node)
{
    const int loaded = CCtrlBase::LoadXMLChild(node);
    const CXmlNode binds = node.GetChild(QStringLiteral("binds"));
    for (const CXmlNode& bind : binds.GetChildNodes()) {
        if (!bind.IsElement())
            continue;
        m_arrBindKey.append(bind.GetAttribute(QStringLiteral("key")));
        m_arrBindValue.append(bind.GetAttribute(QStringLiteral("value")));
    }
    // The base class alone decides the result; the bind elements do not change it.
    return loaded;
}

// Writes the live field bindings, taken from GetBind, not the key and value lists that loading
// filled. Any failed write ends the method with 0, and what was written before it stays in the
// file.
int CCtrlBindableBase::SaveXMLChild(QIODevice& file, int depth)
{
    if (!CCtrlBase::SaveXMLChild(file, depth))
        return 0;
    // A record binding lives in the "DataSource" and "Record" properties.
    if (m_nBindType != BindByField || m_arrBindable.isEmpty())
        return 1;
    if (!CXMLData::WriteString(file, QStringLiteral("<binds>\r\n"), depth))
        return 0;
    // Unbound items write nothing, so a control with no bound item still gets the outer element,
    // but an empty one. Both names go into one arg call, which replaces in a single pass, so a
    // "%2" inside an item name is not taken for a placeholder.
    for (const QString& item : std::as_const(m_arrBindable)) {
        IField* field = GetBind(item);
        if (!field)
            continue;
        // Names are escaped so that no name can break the element.
        const QString line = QStringLiteral("<bind key=\"%1\" value=\"%2\" />\n")
                                 .arg(CXMLData::Escape(item), CXMLData::Escape(field->GetFieldFullName()));
        if (!CXMLData::WriteString(file, line, depth + 1))
            return 0;
    }
    return CXMLData::WriteString(file, QStringLiteral("</binds>\r\n"), depth) ? 1 : 0;
}

int CCtrlBindableBase::getBindType(QString& out)
{
    return ReturnInt(out, m_nBindType);
}

// Stores the mode without binding anything; the next FindBindables reads it to choose between the
// record and the field path.
int CCtrlBindableBase::setBindType(const QString& text)
{
    m_nBindType = CUtilFunc::ToInt(text);
    return 1;
}

int CCtrlBindableBase::getDataSource(QString& out)
{
    return ReturnStr(out, m_strDataSource);
}

int CCtrlBindableBase::setDataSource(const QString& text)
{
    // Must come before the assignment, because in record mode clearing a bound data source also
    // empties m_strDataSource and m_strRecord. For the same reason a script that changes both sets
    // DataSource first and Record after it.
    ClearAllBinding();
    m_strDataSource = text;
    // While the form loads only the name is kept, and the lookup is left to FindBindables.
    if (m_pFormCtrl && !m_pFormCtrl->IsLoading())
        CreateDataSource();
    return 1;
}

int CCtrlBindableBase::getRecord(QString& out)
{
    return ReturnStr(out, m_strRecord);
}

// Keeps the name only; GetRecord compares against it the next time a record is bound.
int CCtrlBindableBase::setRecord(const QString& text)
{
    m_strRecord = text;
    return 1;
}

int CCtrlBindableBase::fnRemoveAllBinds(void*, const QString&, void*&)
{
    ClearAllBinding();
    // The stored pairs go as well, otherwise the next AttachDataSource would bring the removed
    // field bindings back.
    m_arrBindKey.clear();
    m_arrBindValue.clear();
    return 1;
}

// Queues a pair for FindBindables and binds nothing yet. Example: AppendBind with "Text" and
// "ds1.name" takes effect when AttachDataSource is called. Arguments that do not parse as two
// strings answer 0 and add nothing.
int CCtrlBindableBase::fnAppendBind(void* args, const QString&, void*&)
{
    QVariantList values;
    if (!ParseArgs(args, QStringLiteral("ss"), values, kBindableLogSource) || values.size() < 2)
        return 0;
    m_arrBindKey.append(values.at(0).toString());
    m_arrBindValue.append(values.at(1).toString());
    return 1;
}

int CCtrlBindableBase::fnAttachDS(void*, const QString&, void*&)
{
    // Can be repeated: field mode releases an item's previous field before taking the new one, and
    // record mode releases the old source first, so counts do not pile up. The answer is 1 even if
    // some names lead nowhere.
    FindBindables();
    return 1;
}
