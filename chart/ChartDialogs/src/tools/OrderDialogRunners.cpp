// The order line's dialogs as the chart pane asks for them: a working order in the order
// line dialog, an open position in the liquidation dialog. The dialogs work on a copy of the
// pane's record without the account's password, which no dialog has any use for; what the
// user confirmed goes back into the pane's record, the password left as it was.
#include "ChartDialogs/AnalysisOrderDlgs.h"
#include "ChartDialogs/ChartDialogFactory.h"
#include "tools/ToolDialogRunners.h"

#include "platform/MessageBox.h"

namespace tool_dialogs {

int RunOrderLineDialog(const ChartOrderDialogRequest& request)
{
    if (!request.record)
        return 0;
    CAnalysisOrderDlg dialog;
    dialog.SetFromOrderRequest(request);
    if (dialog.DoModal() != IDOK)
        return 0;
    const QString password = request.record->strPassword;
    *request.record = dialog.m_ANALOrderInfo;
    request.record->strPassword = password;
    return 1;
}

int RunOrderPayoffDialog(const ChartOrderDialogRequest& request)
{
    if (!request.record)
        return 0;
    CAnalysisOrderPayoffDlg dialog;
    dialog.SetFromOrderRequest(request);
    // The current price the dialog opens with: the pane's last close.
    dialog.m_ANALOrderInfo.dLinePrice = request.lastClose;
    if (dialog.DoModal() != IDOK)
        return 0;
    // The dialog chooses only how the liquidation may be filled.
    request.record->bExtra1 = dialog.m_ANALOrderInfo.bExtra1;
    request.record->bExtra2 = dialog.m_ANALOrderInfo.bExtra2;
    return 1;
}

} // namespace tool_dialogs
