// The release over a special-chart block: it ends a drawing command (the tool bar lets its
// button go), undoes a two-point tool drawn on one spot, settles the Gann tools and the text
// box's anchor, and records a move of a grabbed tool for undo.
#include "CalcBlock.h"

#include "ParentWndDC.h"
#include "ToolGannRelease.h"

#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartPaint/ANALDraw.h"
#include "platform/Window.h"

#include <cfloat>
#include <cstdlib>

namespace {

constexpr int kUndoLastStep = 4;
constexpr int kToolMoved = 3;

const QString kSamePointMessage = QStringLiteral("두점을 그리는 추세선에서 같은 위치를 허용하지 않습니다");

} // namespace

void CCalcBlock::ReleaseANALGannTool(CANALDraw* pTool)
{
    CPoint end;
    const auto snap = [](int quadrant, double sine, double* degrees) {
        return SnapAngleBySine(quadrant, sine, *degrees);
    };
    if (!GannReleaseEnd(*pTool, snap, end))
        return;
    CBasicBlock& pane = *m_pBasicBlock;
    const int index = CalcXIdx(end.x) + pane.GetStartIndex();
    pTool->SetDataPoint(1, end);
    pTool->SetDataXIndex(1, index);
    // The release always reads the special series; past the data, the dates go on.
    const CPacketMemory* bars = pane.GetPacket(7);
    double dateTime = DBL_MAX;
    if (index > pane.GetEndIndex())
        dateTime = pane.GetPostSpanDateTime(index);
    else if (bars && index >= 0 && index < bars->GetPacketSize())
        dateTime = bars->GetValue(PDT_DATETIME, index);
    pTool->SetDataXValue(1, dateTime);
    pTool->SetDataYValue(1, CalcYVal(end.y - m_rcBlock.top));
}

int CCalcBlock::OnLButtonUp(UINT, CPoint point)
{
    CBasicBlock& pane = *m_pBasicBlock;
    m_nANALSelState = {0, 0};
    m_bLButtonDown = 0;
    if ((m_nPriceKind == 18 && pane.IsMKProfie_PriceLine() == 0) || point.y < m_rcBlock.top
        || point.y > m_rcBlock.bottom || m_arrObject.isEmpty() || pane.GetPacketTotSize() < 1 || m_nSelANAL < 0
        || m_nSelANAL >= m_arrTool.size())
        return 0;

    CANALDraw* tool = m_arrTool.at(m_nSelANAL);
    const int type = tool->m_eANALToolType;
    if (pane.IsANALContinue() == 0 && type != ANAL_TOOL_SYMBOL) {
        if (pane.IsANALNewDraw() == 1) {
            PostMessage(pane.GetParentCtrl(), WM_CHART_CTRL_EVENT, CHART_CTRL_TOOL_DRAWN, 0);
            pane.SetANALNewDraw(0);
        }
        pane.SetANALToolType(ANAL_TOOL_NONE);
    }
    if (type == ANAL_TOOL_POINTS_INFO)
        return 0;

    const CPoint press = GetANALPressPoint();
    if (CBasicBlock::GetANALPointCount(ENANALToolType(type)) == ANAL_NPOINT_TWO && m_nSelANAL == m_arrTool.size() - 1
        && m_nANALHitPoint == ANAL_SELECT_END && IsWithinOnePixel(point, press)) {
        pane.MessageDisplay(kSamePointMessage, 0);
        pane.EventANALTool(kUndoLastStep, nullptr, -1);
        return 0;
    }
    if (type == ANAL_TOOL_GANN_LINE || type == ANAL_TOOL_GANN_FAN)
        ReleaseANALGannTool(tool);
    if (type == ANAL_TOOL_TEXT && (m_nANALHitPoint == ANAL_SELECT_THIRD || m_nANALHitPoint == ANAL_SELECT_BODY)) {
        // The box was dragged off its bar: it no longer hangs from one.
        tool->SetDataXIndex(2, -1);
        tool->SetDataXValue(2, DBL_MAX);
        tool->SetDataYValue(2, DBL_MAX);
        tool->SetDataPoint(2, CPoint(-1, -1));
    }
    const CPoint last = GetANALLastPoint();
    if (m_pANALBackup && last.x > 0 && last.y > 0 && std::abs(point.x - last.x) > 1 && std::abs(point.y - last.y) > 1) {
        // The history takes the copy made at the grab.
        pane.EventANALTool(kToolMoved, m_pANALBackup, m_nSlot);
        m_pANALBackup = nullptr;
    }
    return 1;
}
