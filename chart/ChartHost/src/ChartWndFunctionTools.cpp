// The chart window's function tools: the one-click functions of the function tool bar and
// the scroll bar's tool buttons, and those the control hands down to its frames.
#include "ChartWnd.h"

#include "ChartHostLog.h"
#include "ChartManager.h"
#include "ChartTitleBar.h"
#include "ChartToolKinds.h"

#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/BlockChain.h"

#include "ChartHost/ChartCtrl.h"

#include "ChartDialogs/IBEditorMainFrameDlg.h"
#include "ChartDialogs/PropertyBASE.h"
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
    return CallIBEditorDlg(-1, QString(), 0);
}

int CChartWnd::CallIBEditorDlg(int kind, const QString& name, int showHelp)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    CIBEditorMainFrameDlg frame(this);
    frame.SetPathChtSys(m_strPathChtSys);
    frame.SetPathChtUser(m_strPathChtUser);
    frame.SetChtTRNumber(m_strChtTRNumber);
    frame.SetFX_Order_Chart(m_nFXOrderChart);
    frame.SetParentCtrl(m_pOwnerCtrl);
    const auto* control = dynamic_cast<const CChartCtrl*>(m_pOwnerCtrl);
    frame.SetTradeAlert(control && control->m_bTradeAlert ? 1 : 0);
    // The manager opens on the object the user chose in the chart, with its help when asked.
    frame.SetSelectedInfo(kind, name);
    if (showHelp == 1)
        frame.SetShowObjectHelp(1);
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
    // The control's tool tip goes before any tool runs (a frame of type 6 keeps it).
    if (m_nFrameType != 6)
        if (CChartCtrl* control = OwnerChartCtrl())
            control->ShowToolTipWnd(0);
    switch (tool) {
    case 100:
        ResetChartTool();
        return;
    case kFormulaManagerTool:
        RunFunctionTool(tool);
        return;
    case 104:
    case 105: {
        // The data windows open at the middle of the chart.
        const QPoint centre = mapToGlobal(rect().center());
        if (tool == 104)
            ChangeShowDataTraceDlg(value, centre.x(), centre.y(), 1);
        else
            ChangeShowDataWatchDlg(value, centre.x(), centre.y());
        return;
    }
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
    case 112:
    case 113:
        ChangeCrossHairTool(tool, value);
        NoticeOptionChange();
        return;
    case 114:
    case 115:
        // The price chart in front, or its scale first; the setting saved with the chart too.
        if (tool == 114)
            pane.SetPriceTopMost(value);
        else
            pane.SetPriceDependYScale(value);
        if (m_pGlobalProperty)
            (tool == 114 ? m_pGlobalProperty->m_draw.m_priceOnTop : m_pGlobalProperty->m_draw.m_priceLedScale) = value;
        RedrawChart();
        NoticeOptionChange();
        return;
    case 116:
        pane.SetBlockOverlap(value);
        if (value == 0 && m_nFrameType == 0)
            ResizeBlockChain(1);
        RedrawChart();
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
    case 120:
        SaveChartImage(-1);
        return;
    case 121:
        // The user is told to paste only when the picture is on the clipboard.
        if (CopyChartImage(*this))
            ShowChartMessage(QStringLiteral("이미지가 저장되었습니다 엑셀등 다른 프로그램에서 'Ctrl+V/붙여넣기'를 하세요"),
                             kMessageMs);
        else
            ShowChartMessage(QStringLiteral("이미지를 클립보드에 저장하지 못했습니다"), kMessageMs);
        return;
    case 122:
    case 123:
        SaveChartData(tool == 122 ? -1 : 3, 1);
        return;
    case 124:
        LoadFileUserData(-1);
        return;
    case 125:
        LoadClipUserData();
        return;
    case 126:
        ChangeSwingTool(value);
        return;
    case 128:
        if (value == pane.IsShowTitleBar() && value == m_bShowTitleBar)
            return;
        m_bShowTitleBar = value;
        pane.SetShowTitleBar(value);
        if (m_pGlobalProperty)
            m_pGlobalProperty->m_frame.m_titleBarShown = value;
        NoticeOptionChange();
        return;
    case 129:
        if (const HWND owner = WindowFromObject(m_pOwnerCtrl))
            SendMessage(owner, WM_CHART_BAR_RESIZE, 3, value);
        if (m_pGlobalProperty)
            m_pGlobalProperty->m_frame.m_scrollBarShown = value;
        NoticeOptionChange();
        return;
    case 134:
        if (value == pane.IsShowXLayer())
            return;
        ChangeShowXLayer(value);
        if (m_pGlobalProperty)
            m_pGlobalProperty->m_frame.m_xAxisShown = value;
        ResizeBlockChain(0);
        RedrawChart();
        NoticeOptionChange();
        return;
    case 135:
        if (ChangeYAxisTool(value))
            NoticeOptionChange();
        return;
    case 139:
        if (ChangeAdjustedPriceTool(value))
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
    case 146:
        pane.SetShowBlockExBtn(value);
        return;
    case 147:
        pane.SetRatioScaleType(value);
        RedrawChart();
        return;
    case 148:
        if (m_pParentMger)
            m_pParentMger->SetQuoteWndSwitch(value);
        pane.SetExistScrollQuote(value);
        return;
    case 149:
        pane.SetYLayer_PropertyInfo(-1, 9, double(value));
        return;
    case 151:
        pane.SetFormNightMarket(value);
        return;
    case 152:
        m_bTimeFractal = value;
        pane.SetChartTimeFractal(value);
        if (m_pParentMger)
            m_pParentMger->ShowHideCloseBtn(0);
        return;
    case 153:
        pane.ChangeMARegionBox(0);
        RedrawChart();
        return;
    case 154:
        pane.ChangeMultiPeriodInfo(0);
        RedrawChart();
        return;
    case 155:
        ShowIssueDlg();
        return;
    case 156:
    case 157:
        SendMessage(m_hWnd.Get(), WM_CHART_ZOOM, WPARAM(tool == 156 ? 1 : -1), 0);
        return;
    case 159:
        pane.SetShowSTVolume(value);
        return;
    default:
        // The control's own tools (101, 102, 111, 127, 130-133, 136-138, 141, 144, 145, 150,
        // 158) and kinds outside the table: nothing here.
        return;
    }
}
