// Link information on the form: the form's own event for what reaches it, publications
// that leave the screen for the other screens of its group through the application, and
// the script members that publish or address the areas of a composite screen around it.
#include "FormContainers/StdFormContainer.h"

#include "FormMethodArgs.h"

#include "LogService/Log.h"
#include "RuntimeInterfaces/IApplication.h"
#include "RuntimeInterfaces/ICompositeForm.h"
#include "RuntimeInterfaces/IScript.h"

using formcontainers::UnpackArgs;

void CStdFormContainer::CallOnApplyLinkInfo(int scope, const QString& text)
{
    EventCall(QStringLiteral("OnApplyLinkInfo"), nullptr, QStringLiteral("is"), scope, text);
}

void CStdFormContainer::ApplyLinkInfo(CCtrlBase* sender, _enum_LINKINFO_SCOPE scope, QString& text)
{
    CallOnApplyLinkInfo(int(scope), text);
    CCtrlContainerBase::ApplyLinkInfo(sender, scope, text);
}

void CStdFormContainer::ApplyLinkInfo(CCtrlBase* sender, int scope, QString& text)
{
    ApplyLinkInfo(sender, _enum_LINKINFO_SCOPE(scope), text);
}

void CStdFormContainer::BroadLinkInfo(_enum_LINKINFO_SCOPE scope, CCtrlBase* sender, QString& text)
{
    if (scope == LINKINFO_SCOPE_NONE || text.isEmpty())
        return;
    CCtrlContainerBase::BroadLinkInfo(scope, sender, text);
    // A screen of its own hands group-wide publications to the other open screens.
    if (!m_pParentCtrl && int(scope) >= int(LINKINFO_SCOPE_GROUP) && m_pApplication)
        m_pApplication->BroadLinkInfo(this, int(scope), QString::number(m_nFormGroup), text);
}

void CStdFormContainer::BroadLinkInfo(int scope, CCtrlBase* sender, QString& text)
{
    BroadLinkInfo(_enum_LINKINFO_SCOPE(scope), sender, text);
}

ICompositeForm* CStdFormContainer::CompositeAround()
{
    for (CCtrlBase* parent = m_pParentCtrl; parent; parent = parent->GetParentControl()) {
        if (parent->GetTag() == QLatin1String("compositeScr"))
            return dynamic_cast<ICompositeForm*>(parent);
    }
    return nullptr;
}

int CStdFormContainer::fnBroadLinkInfo(void* args, const QString&, void*&)
{
    QVariantList values;
    if (!UnpackArgs(*this, args, QStringLiteral("is"), CLog::LOG_ERROR, values))
        return 0;
    QString text = values.at(1).toString();
    BroadLinkInfo(_enum_LINKINFO_SCOPE(values.at(0).toInt()), this, text);
    return 1;
}

int CStdFormContainer::fnCFApplyLinkInfo(void* args, const QString&, void*& result)
{
    QVariantList values;
    if (!UnpackArgs(*this, args, QStringLiteral("ss"), CLog::LOG_WARNING, values))
        return 0;
    ICompositeForm* composite = CompositeAround();
    if (composite) {
        // The second argument is the link text itself, delivered as the script gave it.
        QString text = values.at(1).toString();
        composite->LocalApplyLinkInfo(values.at(0).toString(), text);
    }
    if (IScript* script = GetScript())
        script->SetBool(composite ? 1 : 0, result);
    return 1;
}

int CStdFormContainer::fnCFDoCommand(void* args, const QString&, void*& result)
{
    QVariantList values;
    if (!UnpackArgs(*this, args, QStringLiteral("ssss"), CLog::LOG_WARNING, values))
        return 0;
    if (ICompositeForm* composite = CompositeAround()) {
        const QString answer = composite->LocalDoCommand(values.at(0).toString(), values.at(1).toString(),
                                                         values.at(2).toString(), values.at(3).toString());
        SetResultText(answer, result);
    }
    return 1;
}
