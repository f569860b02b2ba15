/*
 * Sends a control's value to other controls through its form and answers small questions about its
 * link settings and loading state.
 */
#include "LinkPublish.h"

#include "FormControls/CtrlBase.h"
#include "RuntimeInterfaces/IFormCtrl.h"

namespace formcontrols {

void PublishLinkValue(CCtrlBase& ctrl, const QString& value)
{
    if (!ctrl.m_pFormCtrl)
        return;
    // The key "K1" with the value "5" becomes "K1", tab, "5", line feed. The value is not escaped,
    // so a tab or line feed in it would read as a separator.
    QString text = ctrl.GetLinkKey() + QLatin1Char('\t') + value + QLatin1Char('\n');
    ctrl.m_pFormCtrl->BroadLinkInfo(ctrl.m_nLinkScope, &ctrl, text);
}

bool LinkSends(const CCtrlBase& ctrl)
{
    return ctrl.m_nLinkIOType & LINKIO_SEND;
}

bool LinkReceives(const CCtrlBase& ctrl)
{
    return ctrl.m_nLinkIOType & LINKIO_RECV;
}

bool FormLoading(const CCtrlBase& ctrl)
{
    return ctrl.m_pFormCtrl && ctrl.m_pFormCtrl->IsLoading();
}

} // namespace formcontrols
