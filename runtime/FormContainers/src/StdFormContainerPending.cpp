// Operations of the form interface that do not work yet: tab order, kept values and link
// information. Each answers what it answers when it fails and logs once that it is not
// available.
#include "FormContainers/StdFormContainer.h"

#include "ContainerLog.h"


using formcontainers::LogNotAvailable;

void CStdFormContainer::GoNextTab()
{
    LogNotAvailable(kFormLogSource, "IFormCtrl::GoNextTab");
}

void CStdFormContainer::GoFirstTab()
{
    LogNotAvailable(kFormLogSource, "IFormCtrl::GoFirstTab");
}

void CStdFormContainer::GoLastTab()
{
    LogNotAvailable(kFormLogSource, "IFormCtrl::GoLastTab");
}

void CStdFormContainer::AddToTabOrder(CCtrlBase*)
{
    LogNotAvailable(kFormLogSource, "IFormCtrl::AddToTabOrder");
}

void CStdFormContainer::RemoveFromTabOrder(CCtrlBase*)
{
    LogNotAvailable(kFormLogSource, "IFormCtrl::RemoveFromTabOrder");
}

void CStdFormContainer::CallOnApplyLinkInfo(int, const QString&)
{
    LogNotAvailable(kFormLogSource, "IFormCtrl::CallOnApplyLinkInfo");
}

void CStdFormContainer::SetKeepValue(const CXmlNode&)
{
    LogNotAvailable(kFormLogSource, "IFormCtrl::SetKeepValue");
}

void CStdFormContainer::BroadLinkInfo(int, CCtrlBase*, QString&)
{
    LogNotAvailable(kFormLogSource, "IFormCtrl::BroadLinkInfo");
}

void CStdFormContainer::ApplyLinkInfo(CCtrlBase*, int, QString&)
{
    LogNotAvailable(kFormLogSource, "IFormCtrl::ApplyLinkInfo");
}

int CStdFormContainer::OpenKeepValue(HWND, const QString&, int)
{
    LogNotAvailable(kFormLogSource, "IFormCtrl::OpenKeepValue");
    return 0;
}

int CStdFormContainer::OnSaveKeepValue(QIODevice&, int, int)
{
    LogNotAvailable(kFormLogSource, "IFormCtrl::OnSaveKeepValue");
    return 0;
}