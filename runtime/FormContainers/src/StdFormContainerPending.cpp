// Operations of the form interface that do not work yet: kept values. Each answers
// what it answers when it fails and logs once that it is not available.
#include "FormContainers/StdFormContainer.h"

#include "ContainerLog.h"


using formcontainers::LogNotAvailable;

void CStdFormContainer::SetKeepValue(const CXmlNode&)
{
    LogNotAvailable(kFormLogSource, "IFormCtrl::SetKeepValue");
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