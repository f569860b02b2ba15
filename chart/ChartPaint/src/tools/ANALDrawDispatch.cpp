// Drawing a tool: the DC prepared (font, raster operation, tool pen, colours), the hit
// geometry emptied, then the renderer of the tool's kind in its pass.
#include "ChartPaint/ANALDraw.h"
#include "KindSets.h"

#include "ChartKernel/GlobalMemDC.h"
#include "platform/GdiPen.h"
#include "platform/GdiRaster.h"
#include "platform/GdiText.h"

#include <QPainter>

#include <array>

namespace {

std::array<ANALRenderer, ANAL_TOOL_LAST + 1>& renderers()
{
    static std::array<ANALRenderer, ANAL_TOOL_LAST + 1> table = [] {
        std::array<ANALRenderer, ANAL_TOOL_LAST + 1> built{};
        built[ANAL_TOOL_TREND_LINE] = [](CANALDraw& tool, QPainter* dc) { tool.DrawLineTrend(dc); };
        built[ANAL_TOOL_HORZ_LINE] = [](CANALDraw& tool, QPainter* dc) { tool.DrawLineHorz(dc); };
        built[ANAL_TOOL_VERT_LINE] = [](CANALDraw& tool, QPainter* dc) { tool.DrawLineVert(dc); };
        built[ANAL_TOOL_LEVEL_LINE] = [](CANALDraw& tool, QPainter* dc) { tool.DrawLevelLine(dc); };
        built[ANAL_TOOL_FREE_LINE] = [](CANALDraw& tool, QPainter* dc) { tool.DrawLineFree(dc); };
        built[ANAL_TOOL_DIAGONAL_LINE] = [](CANALDraw& tool, QPainter* dc) { tool.DrawLineDiagonal(dc); };

        // Cross, extended cross, angle and connected lines.

        // Retracement, Fibonacci, speed, target and time-zone tools.

        // Gann, pitchfork, time-cycle, candle, swing and projection tools.

        // Measuring, information, trade-signal and order-line tools.
        built[17] = [](CANALDraw& tool, QPainter* dc) { tool.DrawDiffCross(dc); };
        built[18] = [](CANALDraw& tool, QPainter* dc) { tool.DrawDiffValue(dc); };
        built[ANAL_TOOL_PRICE_CHANGE] = [](CANALDraw& tool, QPainter* dc) { tool.DrawDiffTime(dc); };
        built[ANAL_TOOL_POSITION_INFO] = [](CANALDraw& tool, QPainter* dc) { tool.DrawInfoValue(dc); };
        built[ANAL_TOOL_REGION_INFO] = [](CANALDraw& tool, QPainter* dc) { tool.DrawInfoRegion(dc); };
        built[ANAL_TOOL_SIGNAL] = [](CANALDraw& tool, QPainter* dc) { tool.DrawInfoSignal(dc); };
        for (int kind = ANAL_TOOL_ARROW_UP; kind <= ANAL_TOOL_ARROW_RIGHT; ++kind)
            built[size_t(kind)] = [](CANALDraw& tool, QPainter* dc) { tool.DrawInfoArrow(dc); };
        built[ANAL_TOOL_ORDER_LINE] = [](CANALDraw& tool, QPainter* dc) { tool.DrawOrderSignal(dc); };

        // Same-distance, shape, regression, stop-loss, Elliott-wave, text and symbol tools.

        return built;
    }();
    return table;
}

// The kinds drawn with the tool pen selected; the others make their own pens.
bool isFirstPass(int kind)
{
    return IsANALKindOneOf(kind, {4, 5, 6, 7, 9, 10, 11, 12, 17, 18, 19, 24, 26, 27, 28, 29, 40, 41, 42, 43, 44, 45, 50, 55,
                          64});
}

bool isSecondPass(int kind)
{
    return IsANALKindOneOf(kind, {8, 13, 14, 15, 16, 20, 21, 22, 23, 25, 46, 47, 48, 49, 51, 53, 54}) || (kind >= 30 && kind <= 39)
           || (kind >= 56 && kind <= 63) || (kind >= 65 && kind <= 70);
}

} // namespace

void RegisterANALRenderer(int kind, ANALRenderer renderer)
{
    if (kind >= ANAL_TOOL_TREND_LINE && kind <= ANAL_TOOL_LAST)
        renderers()[size_t(kind)] = renderer;
}

void CANALDraw::DrawANALTool(int drawMode, QPainter* dc)
{
    if (m_bANALHide)
        return;
    const bool fontSelected = dc != nullptr;
    if (!dc)
        dc = m_pDibCDC;
    if (!dc)
        return;
    if (fontSelected && m_pParentBlock)
        SetChtDCFont(dc, m_pParentBlock->GetBlockFontName(), m_pParentBlock->GetBlockFontSize(),
                     m_pParentBlock->GetBlockFontWeight(), 0);

    m_nDrawMode = drawMode;
    const int previousRop = SetROP2(dc, drawMode);
    m_pANALElement->RemoveAllToolElements();

    const COLORREF background = m_pParentBlock ? m_pParentBlock->GetBlockBGColor() : 0xFFFFFF;
    const tagANALElementProperty& pen = m_elements[0];
    const QPen previousPen = dc->pen();
    dc->setPen(MakePen(pen.nStyle, pen.nWidth, ChangeANALColor(pen.crColor, background, 0)));
    if (m_nDrawMode != ANAL_DRAW_NOT_XOR && m_pParentBlock) {
        SetTextColor(dc, m_pParentBlock->GetBlockTextColor());
        SetBkColor(dc, background);
        SetBkMode(dc, TRANSPARENT);
    }

    const int kind = m_eANALToolType;
    const ANALRenderer renderer = kind >= 0 && kind <= ANAL_TOOL_LAST ? renderers()[size_t(kind)] : nullptr;
    if (renderer && isFirstPass(kind))
        renderer(*this, dc);
    dc->setPen(previousPen);
    if (renderer && isSecondPass(kind))
        renderer(*this, dc);

    SetROP2(dc, previousRop);
    if (fontSelected && m_pParentBlock)
        SetChtDCOldFont(dc);
}

void CANALDraw::drawLabel(QPainter* dc, CRect rect, QString text, UINT format)
{
    const COLORREF background = m_pParentBlock ? m_pParentBlock->GetBlockBGColor() : 0xFFFFFF;
    const COLORREF textColor = m_pParentBlock ? m_pParentBlock->GetBlockTextColor() : 0;
    drawColorLabel(dc, rect, text, format, textColor, background, m_nDrawMode != ANAL_DRAW_NOT_XOR);
}
