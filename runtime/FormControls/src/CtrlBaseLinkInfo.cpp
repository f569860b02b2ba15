// Link information and kept values of the control base: the key set, the list of kept
// properties and the hooks. Publishing to containers and writing and reading kept values
// are not done here yet.
#include "FormControls/CtrlBase.h"

void CCtrlBase::AddKeepValue(const QString& property)
{
    m_arrKeepValue.append(property);
}

int CCtrlBase::OnLoadKeepValue(const CXmlNode&, int)
{
    return 1;
}

int CCtrlBase::OnLoadKeepValue(const QString&, const QString&, int)
{
    return 0;
}

int CCtrlBase::OnSaveKeepValue(const QString&, QString&, int)
{
    return 0;
}

int CCtrlBase::OnSaveKeepValue(QIODevice&, int, int)
{
    return 0;
}

int CCtrlBase::CheckLinkInfoKey(const QString& key)
{
    return m_mapLinkKey.contains(key) ? 1 : 0;
}

void CCtrlBase::BroadLinkInfo(_enum_LINKINFO_SCOPE, CCtrlBase*, QString&) {}
