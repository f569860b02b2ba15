// Operations of the form interface that do not work yet: kept values and link
// information. Each answers what it answers when it fails and logs once that it is not
// available.
#include "FormContainers/StdFormContainer.h"

#include "ContainerLog.h"


using formcontainers::LogNotAvailable;

void CStdFormContainer::CallOnApplyLinkInfo(int, const QString&)
{
    LogNotAvailable(kFormLogSource, "IFormCtrl::CallOnApplyLinkInfo");
}

void CStdFormContainer::BroadLinkInfo(int, CCtrlBase*, QString&)
{
    LogNotAvailable(kFormLogSource, "IFormCtrl::BroadLinkInfo");
}

void CStdFormContainer::ApplyLinkInfo(CCtrlBase*, int, QString&)
{
    LogNotAvailable(kFormLogSource, "IFormCtrl::ApplyLinkInfo");
}
