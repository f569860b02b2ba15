// The chart window's function tools: the one-click functions of the function tool bar and
// the scroll bar's tool buttons, and those the control hands down to its frames.
#include "ChartWnd.h"

#include "ChartHostLog.h"
#include "ChartToolKinds.h"

#include "ChartPaint/BasicBlock.h"

#include "ChartHost/ChartCtrl.h"

#include "ChartDialogs/IBEditorMainFrameDlg.h"
#include "ChartKernel/ChartMessages.h"

#include "platform/Window.h"

#include <QApplication>
#include <QClipboard>
#include <QPixmap>

#include <cfloat>

namespace {

constexpr int kFormulaManagerTool = 103;
constexpr int kOptionNoticeCode = 26;
constexpr int kMessageMs = 1500;

// The chart's picture on the clipboard; false when there was nothing to put there.
bool CopyChartImage(QWidget& wnd)
{
    const QPixmap picture = wnd.grab();
    QClipboard* clipboard = QApplication::clipboard();
    if (picture.isNull() || !clipboard)
        return false;
    clipboard->setPixmap(picture);
    return !clipboard->pixmap().isNull();
}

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

void CChartWnd::NoticeOptionChange()
{
    // The control's tool bars show the new option state.
    if (m_bFrameFocus != 1 || m_nFrameType != 0)
        return;
    if (const HWND owner = WindowFromObject(m_pOwnerCtrl))
        SendMessage(owner, WM_CHART_CTRL_EVENT, kOptionNoticeCode, 0);
}

void CChartWnd::ChangeFUNCToolType(int tool, int value, double number)
{
    if (!m_pBasicBlock || !m_pBlockChain)
        return;
    CBasicBlock& pane = *m_pBasicBlock;
    CBlockChain& chain = *m_pBlockChain;
    switch (tool) {
    case kFormulaManagerTool:
        RunFunctionTool(tool);
        return;
    case 106:
        ChangeShowDataGridDlg(value);
        return;
    case 107:
    case 108:
    case 109:
        chain.SetShowToolTipWnd(value == 1 ? tool - 106 : 0);
        NoticeOptionChange();
        return;
    case 110:
        pane.DoMouseRegionExpand(value);
        NoticeOptionChange();
        return;
    case 117:
    case 118:
    case 119:
        if (tool == 117)
            pane.SetShowPriceMaxMin(value);
        else if (tool == 118)
            pane.SetShowPriceMaxMinLine(value);
        else
            pane.SetShowPriceUpperLower(value);
        RedrawChart();
        NoticeOptionChange();
        return;
    case 121:
        // The user is told to paste only when the picture is on the clipboard.
        if (CopyChartImage(*this))
            ShowChartMessage(QStringLiteral("이미지가 저장되었습니다 엑셀등 다른 프로그램에서 'Ctrl+V/붙여넣기'를 하세요"),
                             kMessageMs);
        else
            ShowChartMessage(QStringLiteral("이미지를 클립보드에 저장하지 못했습니다"), kMessageMs);
        return;
    case 128:
        if (value == m_bShowTitleBar)
            return;
        m_bShowTitleBar = value;
        NoticeOptionChange();
        return;
    case 134:
        if (value == pane.IsShowXLayer())
            return;
        ChangeShowXLayer(value);
        ResizeBlockChain(0);
        RedrawChart();
        NoticeOptionChange();
        return;
    case 140:
        ChangeANALToolType(ANAL_TOOL_ORDER_LINE, value);
        return;
    case 142:
        pane.SetCompareBaseScale(value, 1);
        if (number != 100.0 && m_nFrameType == 2) {
            pane.InitMiniScaleObjLists(value);
            ResizeBlockChain(1);
        }
        RedrawChart();
        return;
    case 143:
        pane.SetCompareBasePos(value, DBL_MAX);
        RedrawChart();
        return;
    case 154:
        pane.ChangeMultiPeriodInfo(0);
        RedrawChart();
        return;
    case 156:
    case 157:
        SendMessage(m_hWnd.Get(), WM_CHART_ZOOM, WPARAM(tool == 156 ? 1 : -1), 0);
        return;
    // The control's own tools: nothing here.
    case 101: case 102: case 111: case 127: case 130: case 131: case 132: case 133:
    case 136: case 137: case 138: case 141: case 144: case 145: case 150: case 158:
        return;
    default:
        qCInfo(lcChartHost) << "function tool" << tool << "is not available in the chart window yet";
        return;
    }
}
