// Operations of the form interface that do not work yet: tab order, printing, tooltips,
// the status text, zoom and size changes, kept values, link information and the wait
// cursor. Each answers what it answers when it fails and logs once that it is not
// available.
#include "FormContainers/StdFormContainer.h"

#include "ContainerLog.h"

using formcontainers::LogNotAvailable;

namespace {

constexpr const char* kSource = "StdFormContainer";

} // namespace

void CStdFormContainer::AddLogMessage(const QString&, BYTE)
{
    LogNotAvailable(kSource, "IFormCtrl::AddLogMessage");
}

void CStdFormContainer::GoNextTab()
{
    LogNotAvailable(kSource, "IFormCtrl::GoNextTab");
}

void CStdFormContainer::GoFirstTab()
{
    LogNotAvailable(kSource, "IFormCtrl::GoFirstTab");
}

void CStdFormContainer::GoLastTab()
{
    LogNotAvailable(kSource, "IFormCtrl::GoLastTab");
}

void CStdFormContainer::AddToTabOrder(CCtrlBase*)
{
    LogNotAvailable(kSource, "IFormCtrl::AddToTabOrder");
}

void CStdFormContainer::RemoveFromTabOrder(CCtrlBase*)
{
    LogNotAvailable(kSource, "IFormCtrl::RemoveFromTabOrder");
}

void CStdFormContainer::OnPrint(QPainter*, CPrintInfo*)
{
    LogNotAvailable(kSource, "IFormCtrl::OnPrint");
}

void CStdFormContainer::OnPreparePrinting(CPrintInfo*)
{
    LogNotAvailable(kSource, "IFormCtrl::OnPreparePrinting");
}

void CStdFormContainer::OnBeginPrinting(QPainter*, CPrintInfo*)
{
    LogNotAvailable(kSource, "IFormCtrl::OnBeginPrinting");
}

void CStdFormContainer::OnEndPrinting(QPainter*, CPrintInfo*)
{
    LogNotAvailable(kSource, "IFormCtrl::OnEndPrinting");
}

void CStdFormContainer::CallOnApplyLinkInfo(int, const QString&)
{
    LogNotAvailable(kSource, "IFormCtrl::CallOnApplyLinkInfo");
}

void CStdFormContainer::AddTooltip(const QString&, const RECT*, int)
{
    LogNotAvailable(kSource, "IFormCtrl::AddTooltip");
}

void CStdFormContainer::AddTooltip(HWND, const QString&)
{
    LogNotAvailable(kSource, "IFormCtrl::AddTooltip");
}

void CStdFormContainer::SetZoomRate(CZoomRate&)
{
    LogNotAvailable(kSource, "IFormCtrl::SetZoomRate");
}

void CStdFormContainer::SetKeepValue(const CXmlNode&)
{
    LogNotAvailable(kSource, "IFormCtrl::SetKeepValue");
}

void CStdFormContainer::BroadLinkInfo(int, CCtrlBase*, QString&)
{
    LogNotAvailable(kSource, "IFormCtrl::BroadLinkInfo");
}

void CStdFormContainer::ApplyLinkInfo(CCtrlBase*, int, QString&)
{
    LogNotAvailable(kSource, "IFormCtrl::ApplyLinkInfo");
}

int CStdFormContainer::SetResize(int, int)
{
    LogNotAvailable(kSource, "IFormCtrl::SetResize");
    return 0;
}

int CStdFormContainer::OpenKeepValue(HWND, const QString&, int)
{
    LogNotAvailable(kSource, "IFormCtrl::OpenKeepValue");
    return 0;
}

int CStdFormContainer::OnSaveKeepValue(QIODevice&, int, int)
{
    LogNotAvailable(kSource, "IFormCtrl::OnSaveKeepValue");
    return 0;
}

void CStdFormContainer::SetWaitCursor()
{
    LogNotAvailable(kSource, "IFormCtrl::SetWaitCursor");
}

void CStdFormContainer::ReleaseWaitCursor()
{
    LogNotAvailable(kSource, "IFormCtrl::ReleaseWaitCursor");
}

void CStdFormContainer::ResetWaitCursor()
{
    LogNotAvailable(kSource, "IFormCtrl::ResetWaitCursor");
}

void CStdFormContainer::SetSizeType(int)
{
    LogNotAvailable(kSource, "IFormCtrl::SetSizeType");
}

void CStdFormContainer::ResetOriginRect()
{
    LogNotAvailable(kSource, "IFormCtrl::ResetOriginRect");
}
