// The chart window's function tools that open a dialog of their own.
#include "ChartWnd.h"

#include "ChartHost/ChartCtrl.h"

#include "ChartDialogs/IBEditorMainFrameDlg.h"
#include "ChartKernel/ChartMessages.h"

#include "platform/Window.h"

#include <QApplication>

namespace {

constexpr int kFormulaManagerTool = 103;

} // namespace

int CChartWnd::RunFunctionTool(int tool)
{
    if (tool != kFormulaManagerTool)
        return 0;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    CIBEditorMainFrameDlg frame(this);
    frame.SetPathChtSys(m_strPathChtSys);
    frame.SetPathChtUser(m_strPathChtUser);
    frame.SetChtTRNumber(m_strChtTRNumber);
    frame.SetFX_Order_Chart(m_nFXOrderChart);
    frame.SetParentCtrl(m_pOwnerCtrl);
    const auto* control = dynamic_cast<const CChartCtrl*>(m_pOwnerCtrl);
    frame.SetTradeAlert(control && control->m_bTradeAlert ? 1 : 0);
    frame.MakeUpIBEditorMainDlg();
    QApplication::restoreOverrideCursor();
    frame.DoModal();
    // The control reloads the lists of the kinds whose items changed.
    if (const HWND owner = WindowFromObject(m_pOwnerCtrl)) {
        for (int kind = 0; kind < CIBEditorMainFrameDlg::kFlagCount; ++kind) {
            if (frame.m_bItemListChanged[kind] == 1)
                SendMessage(owner, WM_CHART_TASKLIST_RELOAD, WPARAM(kind), 0);
        }
    }
    return 1;
}
