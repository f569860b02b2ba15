#include "ChartDialogs/AnalysisOrderDlgs.h"

#include "ChartDialogs/AnalysisOrderIds.h"
#include "ChartDialogs/ChartDialogFactory.h"

CAnalysisOrderBaseDlg::CAnalysisOrderBaseDlg(UINT templateId, QWidget* parent) : CAnalysisToolDlg(templateId, parent)
{
}

CAnalysisOrderBaseDlg::~CAnalysisOrderBaseDlg() = default;

void CAnalysisOrderBaseDlg::OnCommand(UINT id)
{
    // Not the frame's row: these dialogs neither apply nor send.
    if (id == order_dialog_ids::IDC_ORDER_OK)
        OnOK();
    else if (id == order_dialog_ids::IDC_ORDER_CLOSE)
        OnCancel();
    else
        CKDialog::OnCommand(id);
}

void CAnalysisOrderBaseDlg::SetFromOrderRequest(const ChartOrderDialogRequest& request)
{
    SetParentWnd(request.parent);
    if (request.record) {
        m_ANALOrderInfo = *request.record;
        m_ANALOrderInfo.strPassword.clear();
    }
    SetFloatingValue(request.valueStep);
    SetPathChtInfo(request.userFolder);
    SetChtTRNumber(request.trNumber);
}
