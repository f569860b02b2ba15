// Operations of the form interface that do not work yet: printing, tooltips,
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

void CStdFormContainer::OnPrint(QPainter*, CPrintInfo*)
{
    LogNotAvailable(kFormLogSource, "IFormCtrl::OnPrint");
}

void CStdFormContainer::OnPreparePrinting(CPrintInfo*)
{
    LogNotAvailable(kFormLogSource, "IFormCtrl::OnPreparePrinting");
}

void CStdFormContainer::OnBeginPrinting(QPainter*, CPrintInfo*)
{
    LogNotAvailable(kFormLogSource, "IFormCtrl::OnBeginPrinting");
}

void CStdFormContainer::OnEndPrinting(QPainter*, CPrintInfo*)
{
    LogNotAvailable(kFormLogSource, "IFormCtrl::OnEndPrinting");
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
