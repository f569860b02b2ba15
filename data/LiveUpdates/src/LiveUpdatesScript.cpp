// The script members of the real-time controls.
#include "LiveUpdates/LiveUpdatesImpl.h"

#include "FieldTypes/FieldType.h"
#include "FormControls/CommonUtil.h"
#include "LiveUpdates/LiveUpdatesManager.h"
#include "LiveUpdatesLog.h"
#include "RuntimeInterfaces/IScript.h"
#include "RuntimeInterfaces/IField.h"
#include "RuntimeInterfaces/RecordInfo.h"

// The base class registers its members first, then this control adds its own groups. RealFilter is
// registered with eleven letters separated by commas and spaces, one for each named argument, and
// fnRealFilter strips the separators before parsing.
void CLiveUpdatesImpl::InitTypeLibrary()
{
    CCtrlBindableBase::InitTypeLibrary();
    AddRealTypeMembers();
    AddRealTimerMembers();
    AddRealEventsAndMethods();
    AddMethod(QStringLiteral("RealFilter"),
              QStringLiteral("(strMarket,strCodelist,strVND,strType,strKey,strTick,strType,strKey,strCur,strType,"
                             "strKey)"),
              QStringLiteral("s, s, s, s, s, s, s, s, s, s, s"), &CLiveUpdatesImpl::fnRealFilter,
              QStringLiteral("RealData Filter Setting"));
}

void CLiveUpdatesImpl::AddRealTypeMembers()
{
    using C = CLiveUpdatesImpl;
    AddProperty(QStringLiteral("SelectedKey"), QStringLiteral("SelectedKey"), QStringLiteral("s"), 5,
                &C::getSelectedKey, &C::setSelectedKey, QStringLiteral("Selected RealTimer"));
    // The choices of RealType are the type names known at this moment, one per line.
    // ExistingManager may answer null, and the property is then registered with an empty list
    // instead of failing.
    CLiveUpdatesManager* manager = ExistingManager();
    const QString names = manager ? manager->Types().Names().join(QLatin1Char('\n')) : QString();
    AddProperty(QStringLiteral("RealType"), m_profile.group, QStringLiteral("i"), 3, names,
                QStringLiteral("XML Files (*.xml)|*.xml|All Files (*.*)|*.*||"), &C::getRealType, &C::setRealType,
                QStringLiteral("data definition filename"));
}

void CLiveUpdatesImpl::AddRealTimerMembers()
{
    using C = CLiveUpdatesImpl;
    AddProperty(QStringLiteral("RealTimer"), m_profile.group, QStringLiteral("i"), 2, &C::getRealTimer,
                &C::setRealTimer, QStringLiteral("RealTimer Interval"));
    AddProperty(QStringLiteral("MaxRows"), m_profile.group, QStringLiteral("i"), 1, &C::getMaxRows, &C::setMaxRows,
                QStringLiteral("Specify Data Limit when Insert Mode"));
}

// Event names and help texts come from the profile, so two profiles can offer different events
// over the same three arguments. A handler that takes arguments passes its registered format, such
// as ss, to ParseArgs, so the format must match the values the handler reads by index.
void CLiveUpdatesImpl::AddRealEventsAndMethods()
{
    using C = CLiveUpdatesImpl;
    const QString eventArgs = QStringLiteral("(self, strType, strkey)");
    AddEvent(m_profile.beforeEvent, eventArgs, m_profile.beforeHelp);
    AddEvent(m_profile.updatingEvent, eventArgs, m_profile.updatingHelp);
    AddEvent(m_profile.afterEvent, eventArgs, m_profile.afterHelp);
    const QString regHelp =
        QStringLiteral("Call this function when you want to reg register to server withoout query");
    const QString unregHelp =
        QStringLiteral("Call this function when you want to un-register realtime to server withoout query");
    AddMethod(QStringLiteral("RegRealTime"), QStringLiteral("(strType, strKey)"), QStringLiteral("ss"),
              &C::fnRegRealTime, regHelp);
    AddMethod(QStringLiteral("UnRegRealTime"), QStringLiteral("(strType, strKey)"), QStringLiteral("ss"),
              &C::fnUnRegRealTime, unregHelp);
    AddMethod(QStringLiteral("RegRealTimeMulti"), QStringLiteral("(strItems)"), QStringLiteral("s"),
              &C::fnRegRealTimeMulti, regHelp);
    AddMethod(QStringLiteral("UnRegRealTimeMulti"), QStringLiteral("(strItems)"), QStringLiteral("s"),
              &C::fnUnRegRealTimeMulti, unregHelp);
    AddMethod(QStringLiteral("GetField"), QStringLiteral("(fieldName)"), QStringLiteral("s"), &C::fnGetField,
              QStringLiteral("GetField"));
    AddMethod(QStringLiteral("EnumerateField"), QStringLiteral("()"), QString(), &C::fnEnumerateField,
              QStringLiteral("GetFieldList"));
    AddMethod(QStringLiteral("RemoveAll"), QStringLiteral("()"), QString(), &C::fnRemoveAll,
              QStringLiteral("Remove All Data"));
}

// Flag 1 registers the pair for this control. The number from AddRegRealTime becomes the script's
// result as text, while the return value tells whether the arguments could be used: with fewer
// than two it is 0 and the result stays untouched.
int CLiveUpdatesImpl::fnRegRealTime(void* args, const QString& format, void*& result)
{
    QVariantList values;
    if (!ParseArgs(args, format, values, m_profile.logSource) || values.size() < 2)
        return 0;
    CLiveUpdatesManager* manager = GetManager();
    const int added = manager->AddRegRealTime(values[0].toString(), values[1].toString(), this, 1);
    // The flush carries the same flag as the request before it. It is a separate step so that
    // RegisterPairs can add many pairs and flush once.
    manager->FlushRegistrations(this, 1);
    SetResultText(QString::number(added), result);
    return 1;
}

int CLiveUpdatesImpl::fnUnRegRealTime(void* args, const QString& format, void*& result)
{
    QVariantList values;
    if (!ParseArgs(args, format, values, m_profile.logSource) || values.size() < 2)
        return 0;
    const QString type = values[0].toString();
    const QString key = values[1].toString();
    CLiveUpdatesManager* manager = GetManager();
    int answer = 0;
    // Both arguments must be a star to drop the whole control through RemoveControl. A star beside
    // a real key is passed on as an ordinary pair.
    if (type == QLatin1String("*") && key == QLatin1String("*")) {
        answer = manager->RemoveControl(this);
    } else {
        answer = manager->AddRegRealTime(type, key, this, 0);
        manager->FlushRegistrations(this, 0);
    }
    SetResultText(QString::number(answer), result);
    return 1;
}

// Items are read as type, key, type, key. The condition i + 1 < size leaves out an unpaired last
// part: with five parts the loop takes 0 and 1, then 2 and 3, and stops at 4.
int CLiveUpdatesImpl::RegisterPairs(const QString& items, int flag)
{
    QStringList parts;
    CCommonUtil::GetInstance().Split(items, QStringLiteral(","), parts);
    CLiveUpdatesManager* manager = GetManager();
    int registered = 0;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        // A pair counts when the manager answers exactly 1. Another answer does not stop the loop,
        // so the result can be lower than the number of pairs.
        if (manager->AddRegRealTime(parts.at(i), parts.at(i + 1), this, flag) == 1)
            ++registered;
    }
    manager->FlushRegistrations(this, flag);
    return registered;
}

int CLiveUpdatesImpl::RegisterPairsMethod(void* args, const QString& format, void*& result, int flag)
{
    QVariantList values;
    if (!ParseArgs(args, format, values, m_profile.logSource) || values.isEmpty())
        return 0;
    const QString items = values[0].toString();
    // An empty list answers 0 without reaching the manager. The call still succeeds, so the method
    // returns 1.
    SetResultText(QString::number(items.isEmpty() ? 0 : RegisterPairs(items, flag)), result);
    return 1;
}

int CLiveUpdatesImpl::fnRegRealTimeMulti(void* args, const QString& format, void*& result)
{
    return RegisterPairsMethod(args, format, result, 1);
}

int CLiveUpdatesImpl::fnUnRegRealTimeMulti(void* args, const QString& format, void*& result)
{
    return RegisterPairsMethod(args, format, result, 0);
}

int CLiveUpdatesImpl::fnGetField(void* args, const QString& format, void*& result)
{
    QVariantList values;
    if (!ParseArgs(args, format, values, m_profile.logSource) || values.isEmpty())
        return 0;
    IField* field = GetRecordField(values[0].toString());
    IScript* script = GetScript();
    // Both are checked before the wrapper is allocated, so an unknown field name or a control
    // without a script returns 0 with nothing created.
    if (!field || !script)
        return 0;
    // The script's value owns the wrapper: releasing it deletes the wrapper, never the field.
    return script->WrapObject(new CFieldType(field, script), 1, result) ? 1 : 0;
}

// Names are listed as record.field, output records ahead of input records, for example
// "Out.Price,In.Code". Without parse info the text is empty.
int CLiveUpdatesImpl::fnEnumerateField(void*, const QString&, void*& result)
{
    QStringList names;
    if (const CParseInfo* info = m_dataSource.GetParseInfo()) {
        for (const CRecordInfo* record : info->m_arrOutput + info->m_arrInput) {
            if (!record)
                continue;
            for (IField* field : record->m_arrFields) {
                if (field)
                    names.append(record->GetName() + QLatin1Char('.') + field->GetFieldName());
            }
        }
    }
    return SetResultText(names.join(QLatin1Char(',')), result);
}

int CLiveUpdatesImpl::fnRemoveAll(void*, const QString&, void*& result)
{
    if (m_pCurRecords) {
        for (CRecordInfo* record : std::as_const(*m_pCurRecords)) {
            if (!record)
                continue;
            for (IField* field : record->m_arrFields) {
                if (field)
                    field->RemoveAll();
            }
        }
        // The pointer is cleared after the loop that reads through it; the records themselves are
        // not deleted here. A repeated call skips the loop and still answers 1.
        m_pCurRecords = nullptr;
    }
    SetResultText(QStringLiteral("1"), result);
    return 1;
}

int CLiveUpdatesImpl::fnRealFilter(void* args, const QString& format, void*& result)
{
    QVariantList values;
    // The registered format separates its letters for the help text only.
    QString letters = format;
    // "s, s, s" becomes "sss", so ParseArgs sees one letter per argument.
    letters.remove(QLatin1Char(',')).remove(QLatin1Char(' '));
    if (!ParseArgs(args, letters, values, m_profile.logSource))
        return 0;
    // The old filter is replaced as a whole, and not before the arguments have parsed, so a failed
    // call leaves the earlier filter unchanged. The values keep the order of the arguments.
    m_arrRealFilter.clear();
    for (const QVariant& value : std::as_const(values))
        m_arrRealFilter.append(value.toString());
    SetResultText(QStringLiteral("1"), result);
    return 1;
}
