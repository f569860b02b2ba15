// Small changes of the block itself: its price kind, the compare base and its base line,
// the selected tool after deletions, and taking an object over from another block.
#include "DrawBlock.h"
#include "PaneToolLink.h"

#include "ChartPaint/ANALDraw.h"
#include "ChartDialogs/ToolRecords.h"

#include <cfloat>

namespace {

// The value scale of the spread compare analyses.
constexpr int SPREAD_SCALE = 9;

} // namespace

ENPriceKindType CDrawBlock::ChangePriceKindType(ENPriceKindType kind)
{
    const ENPriceKindType previous = m_nPriceKind;
    if (kind != previous) {
        m_nPriceKind = kind;
        if (CObjectIndex* price = GetPriceObject())
            price->SetObjPriceType(kind);
    }
    return previous;
}

void CDrawBlock::ChangeCompareBaseInfo(const tagCOMPAREBaseInfo* record, int redraw)
{
    if (!record || record->nScaleType < 0 || !m_pBasicBlock)
        return;
    const tagCOMPAREBaseInfo& r = *record;
    bool changed = (m_CompareBase[0] == 0) != (r.nScaleType == 0);
    m_CompareBase[0] = r.nScaleType;
    if (!m_pCompareBaseLine) {
        m_pCompareBaseLine = new CANALDraw(m_pBasicBlock->GetToolLink(), m_pMemDC, ANAL_TOOL_VERT_LINE, 0);
        m_pCompareBaseLine->SetANALPointType(ENANALNPointType(0));
        m_pCompareBaseLine->SetANALCompareBase(1);
        m_pCompareBaseLine->SetFullRegExtend(1);
        m_pCompareBaseLine->SetLeftRatio(1);
    }
    CANALDraw& line = *m_pCompareBaseLine;

    m_nCompareBaseIndex = 0;
    if (r.nScaleType == 0) {
        changed = changed || r.nSecond != m_CompareBase[1];
        if (r.nSecond == 1)
            m_nCompareBaseIndex = m_pBasicBlock->GetStartIndex();
        else if (r.nSecond == 2)
            m_nCompareBaseIndex = m_pBasicBlock->GetStartIndex() + m_pBasicBlock->GetPacketViewSize() / 2;
        line.SetDataXIndex(0, m_nCompareBaseIndex);
    }
    line.SetDataYValue(0, 0.0);
    // Settings 0-7 of the record: zero line, date-line extension, candle base, draw type,
    // symbol, colour, style, weight.
    const int drawType = r.nSettings[3];
    if (drawType == 0)
        line.m_eANALToolType = ANAL_TOOL_VERT_LINE;
    else if (drawType == 1 || drawType == 2)
        line.m_eANALToolType = ANAL_TOOL_SYMBOL;
    line.SetFullRegExtend(r.nSettings[1]);

    m_CompareBase[1] = r.nSecond;
    std::copy(r.nSettings.begin(), r.nSettings.end(), m_CompareBase.begin() + 2);
    m_pBasicBlock->SetCompareBaseIndex(m_nCompareBaseIndex);
    m_pBasicBlock->SetCompareScale(r.nScaleType);
    m_pBasicBlock->SetComparePosition(r.nSecond);

    const COLORREF colour = COLORREF(r.nSettings[5]);
    line.SetANALElmProperty(0, 1, DBL_MAX, colour, r.nSettings[6], r.nSettings[7]);
    line.m_nFullRegExtend = r.nSettings[1];
    line.SetTextFontInfo(m_pBasicBlock->GetBlockFontName(), m_pBasicBlock->GetBlockFontSize() + 2, 700, 0);
    line.m_crTextColor = colour;
    // The symbol number comes from the settings file: one outside the table names no symbol.
    line.m_strTextString = GetANALSymbolText(r.nSettings[4]);

    if (m_pBasicBlock->GetChartFrameType() == 0
        && (changed || m_pBasicBlock->GetObjBlockIndex(OBJECT_KIND_COMPARE_ANALYSIS, ENObjectYScaleType(SPREAD_SCALE)) > 0))
        m_pBasicBlock->ReloadCompareANALList(ENObjectYScaleType(SPREAD_SCALE), 1);
    if (redraw == 1)
        m_pBasicBlock->RedrawBlockChain();
}

void CDrawBlock::ChangeANALSelectLast()
{
    m_nSelTool = FindANALIndexExceptType(ANAL_TOOL_ORDER_LINE, 0);
    if (m_nSelTool < 0)
        return;
    m_bMovingTool = 0;
    m_bToolHitAtDown = 1;
    m_arrTool.at(m_nSelTool)->m_ptMousePoint = CPoint(-1, -1);
}

int CDrawBlock::MergeChartObj(CObjectIndex* object, int mustMove)
{
    if (!object || m_arrObject.contains(object) || object->GetObjectKindType() == OBJECT_KIND_PRICE)
        return 0;
    // A move the user makes (mustMove 1) may share a value axis through the overlap dialog,
    // whose cancel refuses the move; a move the pane makes itself keeps the object's own axis.
    return AddObjectIndex(object, mustMove == 1 ? 1 : 0);
}
