// Which drawing tool the mouse draws next, and the tool bar's management entries: undo,
// delete all, delete the selected drawing, continuous drawing and the tool-set manager.
#include "ChartWnd.h"

#include "ChartToolKinds.h"
#include "ChartHostLog.h"

#include "ChartHost/ChartCtrl.h"
#include "ChartHost/CommRequest.h"

#include "ChartManager.h"

#include "ChartPaint/BasicBlock.h"

#include "ChartDialogs/AnalysisManagerDlg.h"

#include "platform/Paths.h"

#include <QFile>

namespace {

constexpr int kDrawCursor = 14;
constexpr int kContinueOffMs = 500;

} // namespace

int CChartWnd::GetANALToolType()
{
    return m_pBasicBlock ? m_pBasicBlock->GetANALToolType() : -1;
}

int CChartWnd::ChangeANALToolType(ENANALToolType kind, int flag)
{
    using namespace chart_tools;
    if (!m_pOwnerCtrl || !m_pBasicBlock)
        return -1;
    // A tip of the control's buttons would stay over the drawing about to start.
    if (CChartCtrl* control = OwnerChartCtrl())
        control->ShowToolTipWnd(0);
    CBasicBlock& pane = *m_pBasicBlock;
    const auto arm = [&pane] {
        pane.InitANALToolDraw();
        pane.SetANALNewDraw(1);
        pane.SetANALContinue(1);
    };
    if (kind == kToolUndo) {
        arm();
        pane.EventANALTool(4, nullptr, -1);
        RedrawChart();
        return 1;
    }
    if (kind == kToolSetManager) {
        // The manager lists the screen's saved sets; applying or saving one comes back to
        // the control as WM_CHART_ANAL_SET_APPLY while the dialog is up.
        CAnalysisManagerDlg manager(this);
        manager.SetParentCtrl(m_pOwnerCtrl);
        manager.SetPathChtInfo(m_strPathChtUser);
        manager.SetChtTRNumber(m_strChtTRNumber);
        manager.DoModal();
        return 0;
    }
    const int before = pane.GetANALToolType();
    // With several frames the control tells the user once for all of them.
    if (IsThreePointTool(kind) && m_nFrameCount == 1)
        ShowChartMessage(QString::fromUtf16(ThreePointText()), kThreePointMs);
    const int selected = pane.IsANALSelected();
    if (kind == kToolDeleteAll || kind == kToolDelete) {
        // Drawings kept across periods live in every period's file of the item.
        if (pane.GetANALPeriodChange() == 1)
            DeleteANALFilesOfCode(m_strItemCode);
        if (kind == kToolDelete && selected)
            pane.DeleteANALList(0, 0);
        else
            pane.DeleteANALList(kind == kToolDeleteAll ? 1 : 0, 1);
        RedrawChart();
        // The item's trend-line file of this period goes with its last drawing.
        if (pane.GetANALToolCount() == 0)
            DeletePeriodTrendLineFile();
        return before;
    }
    if (kind != ANAL_TOOL_NONE && kind != kToolContinuous)
        arm();
    if (kind == kToolSymbol) {
        pane.SetRBlockCursor(kDrawCursor);
        pane.SetANALToolType(kToolSymbol);
    } else if (kind == kToolContinuous) {
        const int wasContinuous = pane.IsANALContinue();
        pane.SetANALContinue(flag);
        if (flag == 0 && wasContinuous) {
            if (m_pBlockChain)
                m_pBlockChain->OnRbtnReleaseContinue();
            pane.InitANALToolDraw();
            pane.SetANALNewDraw(0);
            pane.SetANALToolType(ANAL_TOOL_NONE);
            // The symbol palette closes with the continuous drawing it served.
            if (auto* control = dynamic_cast<CChartCtrl*>(m_pOwnerCtrl); control && control->IsShowSymbolDlg() == 1)
                control->SetShowSymbolDlg(0);
            if (m_nFrameCount == 1)
                ShowChartMessage(QStringLiteral("[추세선]연속그리기 해제"), kContinueOffMs);
        }
    } else if (kind == ANAL_TOOL_NONE) {
        pane.SetANALContinue(0);
        pane.SetANALToolType(ANAL_TOOL_NONE);
    } else {
        pane.SetRBlockCursor(kDrawCursor);
        pane.SetANALToolType(flag != 0 ? int(kind) : ANAL_TOOL_NONE);
    }
    return before;
}

void CChartWnd::MakeChartANALApply(const QString& key, int apply)
{
    if (!m_pBasicBlock)
        return;
    const qsizetype first = key.indexOf(QLatin1Char('_'));
    const qsizetype second = first < 0 ? -1 : key.indexOf(QLatin1Char('_'), first + 1);
    if (second < 0) {
        qCWarning(lcChartHost) << "tool set key" << key << "without market and code ignored";
        return;
    }
    m_pBasicBlock->DeleteANALList(1, 1);
    LoadAutoAnalTools(key);
    if (apply != 1)
        return;
    const QString market = key.left(first);
    const QString code = key.mid(first + 1, second - first - 1);
    QString name;
    int period = -1, unit = -1;
    const qsizetype third = key.indexOf(QLatin1Char('_'), second + 1);
    if (third < 0) {
        name = key.mid(second + 1);
    } else {
        name = key.mid(second + 1, third - second - 1);
        const qsizetype fourth = key.indexOf(QLatin1Char('_'), third + 1);
        const QString periodName = fourth < 0 ? key.mid(third + 1) : key.mid(third + 1, fourth - third - 1);
        for (int p = 0; p < PERIOD_COUNT; ++p)
            if (PeriodTypeName(p) == periodName)
                period = p;
        if (fourth >= 0) {
            bool ok = false;
            const int value = key.mid(fourth + 1).toInt(&ok);
            unit = ok ? value : -1;
        }
    }
    m_strMarketCode = market;
    m_strItemCode = code;
    m_strItemName = name;
    m_CommRequest.strCode = code;
    m_CommRequest.strName = name;
    if (!market.isEmpty())
        m_CommRequest.nMarket = market.toInt();
    // A continuous contract's set asks for the continuous contract again.
    m_CommRequest.nGubun = name.contains(QStringLiteral("(연결)")) ? 1 : 0;
    if (IsValidPeriodType(period)) {
        m_CommRequest.nPeriodType = period;
        if (unit != -1)
            m_CommRequest.nPrdValue[period] = unit;
        m_CommRequest.dStartDate[period] = 0.0;
        m_CommRequest.dEndDate[period] = 99999999.0;
        m_CommRequest.nTot[period] = GetDefTotCount(period);
        m_CommRequest.nTotUser[period] = -1;
        m_CommRequest.nView[period] = GetDefViewCount(period);
        m_CommRequest.nViewUser[period] = -1;
        m_pBasicBlock->SetPacketViewSize(GetDefViewCount(period));
    }
    if (m_pParentMger) {
        m_pParentMger->SetEventObserveStatus(0);
        m_pParentMger->SetChartTitleHighLowest(0, 0);
    }
    if (m_pBlockChain)
        m_pBlockChain->ClearAllBlockData(1, -1, 3);
    SendHostEvent(1, reinterpret_cast<LPARAM>(&m_CommRequest));
}
