// Operations of the form interface that do not work yet: tab order, tooltips,
// the status text, zoom and size changes, kept values, link information and the wait
// cursor. Each answers what it answers when it fails and logs once that it is not
// available.
#include "FormContainers/StdFormContainer.h"

#include "ContainerLog.h"


using formcontainers::LogNotAvailable;

void CStdFormContainer::AddLogMessage(const QString&, BYTE)
{
    LogNotAvailable(kFormLogSource, "IFormCtrl::AddLogMessage");
}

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

void CStdFormContainer::AddTooltip(const QString&, const RECT*, int)
{
    LogNotAvailable(kFormLogSource, "IFormCtrl::AddTooltip");
}

void CStdFormContainer::AddTooltip(HWND, const QString&)
{
    LogNotAvailable(kFormLogSource, "IFormCtrl::AddTooltip");
}

void CStdFormContainer::SetZoomRate(CZoomRate&)
{
    LogNotAvailable(kFormLogSource, "IFormCtrl::SetZoomRate");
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

int CStdFormContainer::SetResize(int, int)
{
    LogNotAvailable(kFormLogSource, "IFormCtrl::SetResize");
    return 0;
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

void CStdFormContainer::SetWaitCursor()
{
    LogNotAvailable(kFormLogSource, "IFormCtrl::SetWaitCursor");
}

void CStdFormContainer::ReleaseWaitCursor()
{
    LogNotAvailable(kFormLogSource, "IFormCtrl::ReleaseWaitCursor");
}

void CStdFormContainer::ResetWaitCursor()
{
    LogNotAvailable(kFormLogSource, "IFormCtrl::ResetWaitCursor");
}

void CStdFormContainer::SetSizeType(int)
{
    LogNotAvailable(kFormLogSource, "IFormCtrl::SetSizeType");
}

void CStdFormContainer::ResetOriginRect()
{
    LogNotAvailable(kFormLogSource, "IFormCtrl::ResetOriginRect");
}
