// Link information and kept values of the control base. A control publishes a value under
// its link keys through the nearest container, which distributes it; kept values are
// properties that a form writes when it closes and sets back when it opens again.
#include "FormControls/CtrlBase.h"

#include "CommonKit/TypeInfo.h"
#include "CommonKit/UtilFunc.h"
#include "CommonKit/XMLData.h"
#include "FormControls/CommonUtil.h"

namespace {

// Scope 4 (other forms of the group) is kept as the group scope.
int storedScope(int scope)
{
    return scope == 4 ? LINKINFO_SCOPE_GROUP : scope;
}

} // namespace

// ---- link information

int CCtrlBase::getLinkInfoScope(QString& out)
{
    return ReturnInt(out, storedScope(m_nLinkScope));
}

int CCtrlBase::setLinkInfoScope(const QString& text)
{
    m_nLinkScope = storedScope(CUtilFunc::ToInt(text));
    return 1;
}

int CCtrlBase::getLinkInfoKey(QString& out)
{
    return ReturnStr(out, m_strLinkKey);
}

int CCtrlBase::setLinkInfoKey(const QString& text)
{
    // Keys of earlier texts stay: a control listens to every key it was ever given.
    m_strLinkKey = text;
    QStringList keys;
    CCommonUtil::GetInstance().Split(text, QStringLiteral(","), keys);
    for (const QString& key : keys)
        m_mapLinkKey.insert(key, '1');
    return 1;
}

int CCtrlBase::getLinkIOType(QString& out)
{
    return ReturnInt(out, m_nLinkIOType);
}

int CCtrlBase::setLinkIOType(const QString& text)
{
    m_nLinkIOType = CUtilFunc::ToInt(text);
    return 1;
}

int CCtrlBase::CheckLinkInfoKey(const QString& key)
{
    return m_mapLinkKey.contains(key) ? 1 : 0;
}

void CCtrlBase::BroadLinkInfo(_enum_LINKINFO_SCOPE scope, CCtrlBase*, QString& value)
{
    if (scope == LINKINFO_SCOPE_NONE || value.isEmpty())
        return;
    CCtrlBase* target = m_pParentCtrl;
    while (target) {
        const QString tag = target->GetTag();
        if ((target->GetControlType() & CTL_TYPE_CONTAINER) || tag == QLatin1String("subform")
            || tag == QLatin1String("compositeScr"))
            break;
        if (tag == QLatin1String("window")) {
            // A window ends a form's reach; wider scopes go on through it.
            if (scope == LINKINFO_SCOPE_FORM)
                return;
            if (scope == LINKINFO_SCOPE_COMPOSITEFORM || scope == LINKINFO_SCOPE_GROUP)
                break;
        }
        target = target->GetParentControl();
    }
    if (target)
        target->BroadLinkInfo(scope, this, value);
}

// ---- kept values

void CCtrlBase::AddKeepValue(const QString& property)
{
    m_arrKeepValue.append(property);
}

int CCtrlBase::OnLoadKeepValue(const CXmlNode&, int)
{
    return 1;
}

int CCtrlBase::OnLoadKeepValue(const QString& property, const QString& value, int)
{
    if (!m_bKeepValue)
        return 0;
    CTypeInfo* info = GetTypeInfo(property);
    if (info && info->IsProperty())
        info->setPropAsString(this, value);
    return 1;
}

int CCtrlBase::OnSaveKeepValue(const QString&, QString&, int)
{
    return 0;
}

int CCtrlBase::OnSaveKeepValue(QIODevice& file, int indent, int arg)
{
    if (!m_bKeepValue)
        return 0;
    if (m_arrKeepValue.isEmpty())
        return 1;
    // One line: the name, then every kept property that exists, in the order added.
    QString line = QStringLiteral("<control Name=\"%1\"").arg(CXMLData::Escape(GetName()));
    for (const QString& name : std::as_const(m_arrKeepValue)) {
        QString value;
        if (!OnSaveKeepValue(name, value, arg)) {
            const CTypeInfo* info = GetTypeInfo(name);
            if (!info || !info->IsProperty())
                continue;
            value = info->getPropAsString(this);
        }
        line += QStringLiteral(" %1=\"%2\"").arg(name, CXMLData::Escape(value));
    }
    line += QStringLiteral("></control>\n");
    return CXMLData::WriteString(file, line, indent) ? 1 : 0;
}
