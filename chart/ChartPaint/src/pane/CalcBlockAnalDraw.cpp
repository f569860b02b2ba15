// The special-chart block's analysis tools on every paint: each tool's data points (a bar
// and a value each) placed again in pixels by the block's own mapping, then the tool drawn
// clipped to the block; the clicks of a tool being placed marked; the cycle chart's base line
// drawn last.
#include "CalcBlock.h"
#include "PaneLog.h"
#include "BlockToolDrawing.h"

#include "ChartKernel/GlobalMemDC.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartPaint/ANALDraw.h"
#include "ChartPaint/AnalysisElement.h"

#include <QPainter>

#include <climits>
#include <cmath>
#include <exception>

namespace {

// The X marks on the clicks of a tool being placed, half their size in pixels.
constexpr int kToolClickMarkHalfSize = 5;

// The text, symbol and position-value boxes: while moved, only their frame is drawn.
bool MovesAsFrame(int kind)
{
    return kind == ANAL_TOOL_TEXT || kind == ANAL_TOOL_SYMBOL || kind == ANAL_TOOL_POSITION_INFO;
}

bool IsStatLine(int kind)
{
    return kind >= ANAL_TOOL_REGRESSION_LINE && kind <= ANAL_TOOL_STD_ERROR;
}

} // namespace

void CCalcBlock::DrawANALTools()
{
    // A tool's fault costs the tools' picture, never the paint of the pane.
    try {
        RunDrawANALTools();
    } catch (const std::exception& error) {
        qCWarning(lcChartPane, "special block %d: tool drawing stopped: %s", m_nSlot, error.what());
    } catch (...) {
        qCWarning(lcChartPane, "special block %d: tool drawing stopped on an unknown exception", m_nSlot);
    }
}

void CCalcBlock::RunDrawANALTools()
{
    if (!m_pBasicBlock)
        return;
    CBasicBlock& pane = *m_pBasicBlock;
    if ((m_nPriceKind == 18 && pane.IsMKProfie_PriceLine() == 0) || pane.GetPacketTotSize() < 1)
        return;
    m_pDC = m_pMemDC ? m_pMemDC->GetDibCDC() : nullptr;

    // The clicks of a tool being placed.
    const COLORREF mark = pane.GetBlockBGColor_Invert();
    if (m_nANALPointStep >= 1)
        DrawXMarkSymbol(m_pDC, CPoint(CalcXCenter(m_nANALPtX[0]), CalcYPos(m_dANALPtY[0])), ANAL_DRAW_COPY, mark,
                        kToolClickMarkHalfSize);
    if (m_nANALPointStep >= 2)
        DrawXMarkSymbol(m_pDC, CPoint(CalcXDataPos(m_nANALPtX[1]), CalcYPos(m_dANALPtY[1])), ANAL_DRAW_COPY, mark,
                        kToolClickMarkHalfSize);
    if (m_nANALPointStep >= 3)
        DrawXMarkSymbol(m_pDC, CPoint(CalcXCenter(m_nANALPtX[2]), CalcYPos(m_dANALPtY[2])), ANAL_DRAW_COPY, mark,
                        kToolClickMarkHalfSize);

    const bool baseLine = m_pBaseLineTool && m_nPriceKind == 17 && m_nCompareBaseType == 0 && m_nCompareBasePos == 2;
    const int listed = int(m_arrTool.size());
    const int count = listed + (baseLine ? 1 : 0);

    // A point-and-figure chart of columns wider than a pixel draws a tool's bars on the
    // columns their pixels fall in.
    const int column = m_nPriceKind == 11 && m_dColumnWidth != DBL_MAX && m_dColumnWidth > 1.0 && m_dColumnWidth < INT_MAX
                           ? int(m_dColumnWidth)
                           : 0;
    const int left = column > 1 ? CalcXPos(0, 0) : 0;
    const int start = pane.GetStartIndex();
    const std::function<int(int)> bar = [&](int x) {
        return column > 1 ? (CalcXCenter(x) - left) / (column + 1) + start : x;
    };

    for (int i = 0; i < count; ++i) {
        const bool extra = i == listed;
        CANALDraw* tool = extra ? m_pBaseLineTool : m_arrTool.at(i);
        if (!tool)
            continue;
        if (extra)
            tool->SetTextFontInfo(pane.GetBlockFontName(), pane.GetBlockFontSize(), pane.GetBlockFontWeight(), 0);
        // The tool being moved is drawn by the mouse handling.
        else if (m_nANALSelState[0] == 1 && i == m_nSelANAL)
            continue;
        ReSetANALSnapValues(tool);
        PlaceANALTool(*tool, extra ? -1 : i, bar);
        DrawANALTool(nullptr, i, ANAL_DRAW_COPY, extra ? 1 : 0);
    }
    // The in-place text editor of a text tool has no window yet, so there is nothing to
    // repaint over the chart here.
}

void CCalcBlock::PlaceANALTool(CANALDraw& tool, int nTool, const std::function<int(int)>& bar)
{
    switch (tool.m_eANALPointType) {
    case ANAL_NPOINT_ONE:
        PlaceANALOnePoint(tool, nTool, bar);
        break;
    case ANAL_NPOINT_TWO:
        PlaceANALTwoPoints(tool, nTool, bar);
        break;
    case ANAL_NPOINT_THREE:
        for (int n = CANALDraw::START; n <= CANALDraw::THIRD; ++n)
            tool.SetDataPoint(n, CPoint(CalcXCenter(bar(tool.GetDataXIndex(n))), CalcYPos(tool.GetDataYValue(n))));
        break;
    case ANAL_NPOINT_FREE: {
        CAnalysisElement* turns = tool.GetANALElement();
        for (int k = 0; turns && k < turns->GetTurnElementCount(); ++k) {
            CANALTurnElement* turn = turns->GetTurnElement(k);
            if (!turn)
                continue;
            turn->m_nX = CalcXCenter(bar(turn->m_nPointNumber));
            turn->m_nY = CalcYPos(turn->m_dYValue);
        }
        break;
    }
    default:
        break;
    }
}

double CCalcBlock::GetToolLastValue() const
{
    const CPacketMemory* bars = m_pBasicBlock->GetPacket(7);
    if (!bars || bars->GetPacketSize() < 1)
        return DBL_MAX;
    switch (GetFirstObjYScaleType()) {
    case 0:
        return bars->GetLastValue(PDT_CLOSE);
    case 1:
        return bars->GetLastValue(PDT_VOLUME);
    default:
        return DBL_MAX;
    }
}

void CCalcBlock::PlaceANALOnePoint(CANALDraw& tool, int nTool, const std::function<int(int)>& bar)
{
    const int kind = tool.m_eANALToolType;
    const int i0 = bar(tool.GetDataXIndex(CANALDraw::START));
    const CPoint p0(CalcXCenter(i0), CalcYPos(tool.GetDataYValue(CANALDraw::START)));
    switch (kind) {
    case ANAL_TOOL_HORZ_LINE:
        tool.SetDataPoint(CANALDraw::START, CPoint(m_rcBlock.left, p0.y));
        tool.SetDataPoint(CANALDraw::END, CPoint(m_rcBlock.right, p0.y));
        tool.SetDataYValue(CANALDraw::END, GetToolLastValue());
        return;
    case ANAL_TOOL_VERT_LINE:
        tool.SetDataPoint(CANALDraw::START, CPoint(p0.x, m_rcBlock.top));
        tool.SetDataPoint(CANALDraw::END, CPoint(p0.x, m_rcBlock.bottom));
        return;
    case ANAL_TOOL_TEXT:
    case ANAL_TOOL_POSITION_INFO: {
        // A bar left of the view extends the bars' spacing to the left.
        tool.SetDataPoint(CANALDraw::START, p0);
        const bool hadBox = !tool.m_rcText_Sym_Rect.IsRectEmpty();
        // The box follows its point with the size it was drawn at (point 1); without a size
        // yet the renderer measures it.
        const CPoint size = tool.GetDataPoint(CANALDraw::END);
        if (size.x > 0 && size.y > 0) {
            tool.m_rcText_Sym_Rect = kind == ANAL_TOOL_POSITION_INFO
                                         ? CRect(p0.x - size.x / 2, p0.y - size.y / 2, p0.x + size.x / 2, p0.y + size.y / 2)
                                         : CRect(p0.x, p0.y, p0.x + size.x, p0.y + size.y);
        }
        if (hadBox && tool.m_strTextString.isEmpty() && nTool >= 0)
            ChangeANALDataText(p0, i0, 1, nTool);
        if (tool.m_nTextMemo == 1 || kind == ANAL_TOOL_POSITION_INFO)
            tool.SetDataPoint(CANALDraw::THIRD, CPoint(CalcXCenter(bar(tool.GetDataXIndex(CANALDraw::THIRD))),
                                              CalcYPos(tool.GetDataYValue(CANALDraw::THIRD))));
        return;
    }
    case ANAL_TOOL_LEVEL_LINE:
    case ANAL_TOOL_CANDLE_LINE:
        // The line runs from the point to the block's right edge on the point's row.
        tool.SetDataPoint(CANALDraw::START, p0);
        tool.SetDataPoint(CANALDraw::END, CPoint(m_rcBlock.right, p0.y));
        return;
    default:
        tool.SetDataPoint(CANALDraw::START, p0);
        return;
    }
}

void CCalcBlock::PlaceANALTwoPoints(CANALDraw& tool, int nTool, const std::function<int(int)>& bar)
{
    const int kind = tool.m_eANALToolType;
    if (IsStatLine(kind) && nTool >= 0 && CalcToolStatLine(nTool) == 1.0 && kind != ANAL_TOOL_REGRESSION_LINE) {
        const double v0 = tool.GetDataYValue(CANALDraw::START);
        tool.SetDataXIndex(CANALDraw::THIRD, std::abs(CalcYPos(v0 + tool.GetDataYValue(CANALDraw::THIRD)) - CalcYPos(v0)));
    }
    const int i0 = bar(tool.GetDataXIndex(CANALDraw::START));
    const int i1 = bar(tool.GetDataXIndex(CANALDraw::END));
    const double v0 = tool.GetDataYValue(CANALDraw::START);
    double v1 = tool.GetDataYValue(CANALDraw::END);
    const int midX = (m_rcBlock.left + m_rcBlock.right) / 2;
    const int midY = (m_rcBlock.top + m_rcBlock.bottom) / 2;

    CPoint p0(kind == ANAL_TOOL_HORZ_BAND     ? midX
              : kind == ANAL_TOOL_CANDLE_DRAW ? CalcXDataPos(i0)
                                              : CalcXCenter(i0),
              kind == ANAL_TOOL_VERT_BAND ? midY : CalcYPos(v0));
    const double width = CalcXWidth(0);
    // A cycle chart's point before its series' start reads as 0.
    if (v1 == DBL_MAX && m_nPriceKind == 17 && i1 < 0)
        v1 = 0.0;
    CPoint p1(kind == ANAL_TOOL_CANDLE_DRAW ? p0.x + (width == DBL_MAX ? 0 : int(width))
              : kind == ANAL_TOOL_HORZ_BAND ? midX
                                            : CalcXCenter(i1),
              kind == ANAL_TOOL_VERT_BAND ? midY : CalcYPos(v1));
    tool.SetDataPoint(CANALDraw::START, p0);
    tool.SetDataPoint(CANALDraw::END, p1);

    const auto placeAt = [&](int n, int x) { tool.SetDataPoint(n, CPoint(x, CalcYPos(tool.GetDataYValue(n)))); };
    switch (kind) {
    case ANAL_TOOL_DOUBLE_TREND:
    case ANAL_TOOL_DOUBLE_BAND:
        placeAt(CANALDraw::THIRD, CalcXCenter(bar(tool.GetDataXIndex(CANALDraw::THIRD))));
        break;
    case ANAL_TOOL_HORZ_BAND:
        tool.SetDataYValue(CANALDraw::THIRD, GetToolLastValue());
        break;
    case ANAL_TOOL_PRICE_RANGE:
        if (nTool >= 0)
            CalcToolRangeAverage(nTool);
        break;
    case ANAL_TOOL_PRICE_DIFF:
        if (nTool >= 0)
            CalcToolDiffPoints(nTool, i1, tool.GetDataYValue(CANALDraw::END));
        break;
    case ANAL_TOOL_PRICE_CHANGE:
        if (tool.GetDataYValue(CANALDraw::THIRD) == DBL_MAX || tool.GetDataYValue(CANALDraw::FOURTH) == DBL_MAX) {
            if (nTool >= 0)
                CalcToolChangePoints(nTool, i1, tool.GetDataYValue(CANALDraw::END));
        } else {
            placeAt(CANALDraw::THIRD, std::min(p0.x, p1.x));
            placeAt(CANALDraw::FOURTH, std::max(p0.x, p1.x));
        }
        break;
    default:
        break;
    }
}

void CCalcBlock::DrawANALTool(QPainter* pDC, int nTool, int nMode, int bBaseLine)
{
    CANALDraw* tool = bBaseLine ? m_pBaseLineTool : m_arrTool.value(nTool);
    if (!tool)
        return;
    TraceDraw("DrawANALTool", QStringLiteral("%1,%2,%3").arg(nTool).arg(nMode).arg(bBaseLine));
    const int kind = tool->m_eANALToolType;

    // The connected-lines box shows no selection while it is moved or continued.
    const bool never = kind == ANAL_TOOL_POINTS_INFO
                       && (nMode == ANAL_DRAW_NOT_XOR || (m_pBasicBlock && m_pBasicBlock->IsANALContinue() == 1));
    BlockToolDraw how{m_rcBlock, m_pBasicBlock, m_pMemDC ? m_pMemDC->GetDibCDC() : nullptr};
    how.fullHeight = tool->m_nFullRegExtend == 1 && ToolRunsFullHeight(kind, true);
    how.outlineOnly = nMode == ANAL_DRAW_NOT_XOR && MovesAsFrame(kind);
    // The cycle chart's base line is selected as the slot after the listed tools.
    how.selected = !never && m_nSelANAL >= 0 && nTool == m_nSelANAL;
    how.blockIndex = m_nSlot;
    DrawBlockToolClipped(*tool, nMode, pDC, how);
}
