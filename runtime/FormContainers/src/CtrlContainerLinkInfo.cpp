// Link information through a container: what its children publish, how a text of
// key-TAB-value lines reaches the children that take those keys, and how a publication
// spreads to the containers around it by its scope.
#include "FormContainers/CtrlContainerBase.h"

#include "ContainerChildren.h"
#include "LinkContainers.h"

#include "CommonKit/UtilFunc.h"

using formcontainers::ForEachChild;

namespace formcontainers {

// A child that holds controls of its own and passes link information on to them. The
// M-by-N form counts on delivery only.
bool IsLinkContainer(CCtrlBase* control, bool delivering)
{
    if (!control)
        return false;
    if (control->GetControlType() & CTL_TYPE_CONTAINER)
        return true;
    const QString tag = control->GetTag();
    return tag == QLatin1String("subform") || tag == QLatin1String("compositeScr")
           || (delivering && tag == QLatin1String("MbyNForm"));
}

} // namespace formcontainers

using formcontainers::IsLinkContainer;

QString CCtrlContainerBase::MakeLinkInfoData()
{
    QString text;
    ForEachChild(m_arrPane, [&text](CCtrlBase* child) {
        if (!(child->m_nLinkIOType & LINKIO_SEND))
            return;
        const QString value = child->GetLinkValue();
        if (value.isEmpty())
            return;
        text += child->GetLinkKey() + QLatin1Char('\t') + value + QLatin1Char('\n');
    });
    return text;
}

void CCtrlContainerBase::ApplyLinkInfo(CCtrlBase* sender, _enum_LINKINFO_SCOPE scope, QString& text)
{
    if (text.isEmpty())
        return;
    QStringList lines;
    CUtilFunc::GetArgs(text, &lines, QLatin1Char('\n'));
    QStringList keys;
    for (const QString& line : std::as_const(lines)) {
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        const QString keyPart = tab < 0 ? line : line.left(tab);
        QString value = tab < 0 ? line : line.mid(tab + 1);
        CUtilFunc::GetArgs(keyPart, &keys, QLatin1Char(','));
        // A line without keys ends the delivery: what follows it is not delivered either.
        if (keys.isEmpty())
            return;
        ForEachChild(m_arrPane, [&](CCtrlBase* child) {
            if (child == sender)
                return;
            const QString tag = child->GetTag();
            if ((child->GetControlType() & CTL_TYPE_CONTAINER) || tag == QLatin1String("compositeScr")) {
                child->ApplyLinkInfo(child, scope, text);
                return;
            }
            if (tag == QLatin1String("subform") || tag == QLatin1String("MbyNForm")) {
                child->ApplyLinkInfo(scope, text);
                return;
            }
            if (!(child->m_nLinkIOType & LINKIO_RECV))
                return;
            for (const QString& key : std::as_const(keys)) {
                if (child->CheckLinkInfoKey(key) == 1) {
                    QString delivered = value;
                    child->ApplyLinkInfo(scope, delivered);
                }
            }
        });
    }
}

void CCtrlContainerBase::BroadLinkInfo(_enum_LINKINFO_SCOPE scope, CCtrlBase* sender, QString& text)
{
    if (scope == LINKINFO_SCOPE_NONE || text.isEmpty())
        return;
    if (scope == LINKINFO_SCOPE_FORM) {
        // The containers around this one first, each delivering to its own children
        // except the one the publication came through; then this container's children.
        if (IsLinkContainer(m_pParentCtrl, false))
            m_pParentCtrl->BroadLinkInfo(LINKINFO_SCOPE_FORM, this, text);
        ApplyLinkInfo(sender, LINKINFO_SCOPE_FORM, text);
        return;
    }
    CCtrlBase* outer = m_pParentCtrl;
    while (outer && !IsLinkContainer(outer, false))
        outer = outer->GetParentControl();
    // A composite form applies scope 2 to its own areas; wider scopes go on up.
    if (outer && int(scope) >= int(LINKINFO_SCOPE_GROUP))
        outer->BroadLinkInfo(scope, this, text);
}
