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
        built[20] = [](CANALDraw& tool, QPainter* dc) { tool.DrawFiboArc(dc); };
        built[21] = [](CANALDraw& tool, QPainter* dc) { tool.DrawFiboFan(dc); };
        built[22] = [](CANALDraw& tool, QPainter* dc) { tool.DrawFiboHRetrace(dc); };
        built[23] = [](CANALDraw& tool, QPainter* dc) { tool.DrawFiboVRetrace(dc); };
        built[24] = [](CANALDraw& tool, QPainter* dc) { tool.DrawFiboTimeZone(dc); };
        built[ANAL_TOOL_FIBO_TARGET] = [](CANALDraw& tool, QPainter* dc) { tool.DrawFiboTarget(dc); };
        built[31] = [](CANALDraw& tool, QPainter* dc) { tool.DrawGannRetrace(dc); };
        built[32] = [](CANALDraw& tool, QPainter* dc) { tool.DrawSpeedArc(dc); };
        built[33] = [](CANALDraw& tool, QPainter* dc) { tool.DrawSpeedFan(dc); };
        built[48] = [](CANALDraw& tool, QPainter* dc) { tool.DrawFiboHRetrace(dc); }; // quarter lines
        built[49] = [](CANALDraw& tool, QPainter* dc) { tool.DrawFiboHRetrace(dc); }; // third lines
        built[64] = [](CANALDraw& tool, QPainter* dc) { tool.DrawIlmokTimeZone(dc); };

        // Gann, pitchfork, time-cycle, candle, swing and projection tools.

        // Measuring, information, trade-signal and order-line tools.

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
    if (m_nDrawMode == ANAL_DRAW_NOT_XOR) {
        DrawTranspText(dc, rect, text, format, background == 0 ? 0xFFFFFF : background, background, 0);
        return;
    }
    const COLORREF previousText = SetTextColor(dc, m_pParentBlock ? m_pParentBlock->GetBlockTextColor() : 0);
    const COLORREF previousBack = SetBkColor(dc, background);
    const int previousMode = SetBkMode(dc, TRANSPARENT);
    DrawTextW(dc, text, &rect, format);
    SetTextColor(dc, previousText);
    SetBkColor(dc, previousBack);
    SetBkMode(dc, previousMode);
}
