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
        built[ANAL_TOOL_CROSS_LINE] = [](CANALDraw& tool, QPainter* dc) { tool.DrawLineCross(dc); };
        built[ANAL_TOOL_EXT_CROSS_LINE] = [](CANALDraw& tool, QPainter* dc) { tool.DrawLineCross_EX(dc); };
        built[ANAL_TOOL_ANGLE_LINE] = [](CANALDraw& tool, QPainter* dc) { tool.DrawLineAngle(dc); };
        built[ANAL_TOOL_POINTS_INFO] = [](CANALDraw& tool, QPainter* dc) { tool.DrawLinePoints(dc); };

        // Retracement, Fibonacci, speed, target and time-zone tools.
        built[ANAL_TOOL_FIBO_ARC] = [](CANALDraw& tool, QPainter* dc) { tool.DrawFiboArc(dc); };
        built[ANAL_TOOL_FIBO_FAN] = [](CANALDraw& tool, QPainter* dc) { tool.DrawFiboFan(dc); };
        built[ANAL_TOOL_FIBO_HRETRACE] = [](CANALDraw& tool, QPainter* dc) { tool.DrawFiboHRetrace(dc); };
        built[ANAL_TOOL_FIBO_VRETRACE] = [](CANALDraw& tool, QPainter* dc) { tool.DrawFiboVRetrace(dc); };
        built[ANAL_TOOL_FIBO_TIME_ZONE] = [](CANALDraw& tool, QPainter* dc) { tool.DrawFiboTimeZone(dc); };
        built[ANAL_TOOL_FIBO_TARGET] = [](CANALDraw& tool, QPainter* dc) { tool.DrawFiboTarget(dc); };
        built[ANAL_TOOL_GANN_RETRACE] = [](CANALDraw& tool, QPainter* dc) { tool.DrawGannRetrace(dc); };
        built[ANAL_TOOL_SPEED_ARC] = [](CANALDraw& tool, QPainter* dc) { tool.DrawSpeedArc(dc); };
        built[ANAL_TOOL_SPEED_FAN] = [](CANALDraw& tool, QPainter* dc) { tool.DrawSpeedFan(dc); };
        built[ANAL_TOOL_QUARTER_LINES] = [](CANALDraw& tool, QPainter* dc) { tool.DrawFiboHRetrace(dc); };
        built[ANAL_TOOL_THIRD_LINES] = [](CANALDraw& tool, QPainter* dc) { tool.DrawFiboHRetrace(dc); };
        built[ANAL_TOOL_ILMOK_TIME_ZONE] = [](CANALDraw& tool, QPainter* dc) { tool.DrawIlmokTimeZone(dc); };

        // Gann, pitchfork, time-cycle, candle, swing and projection tools.
        built[ANAL_TOOL_ANDREW_PITCHFORK] = [](CANALDraw& tool, QPainter* dc) { tool.DrawAndrewPitch(dc); };
        built[ANAL_TOOL_TIME_CYCLE] = [](CANALDraw& tool, QPainter* dc) { tool.DrawTimeCycle(dc); };
        built[ANAL_TOOL_GANN_LINE] = [](CANALDraw& tool, QPainter* dc) { tool.DrawGannLine(dc); };
        built[ANAL_TOOL_GANN_GRID] = [](CANALDraw& tool, QPainter* dc) { tool.DrawGannGrid(dc); };
        built[ANAL_TOOL_GANN_FAN] = [](CANALDraw& tool, QPainter* dc) { tool.DrawGannFan(dc); };
        built[ANAL_TOOL_CANDLE_LINE] = [](CANALDraw& tool, QPainter* dc) { tool.DrawCandleLine(dc); };
        built[ANAL_TOOL_CANDLE_DRAW] = [](CANALDraw& tool, QPainter* dc) { tool.DrawCandleRect(dc); };
        built[ANAL_TOOL_AUTO_TREND] = [](CANALDraw& tool, QPainter* dc) { tool.DrawCoreAutoTrend(dc); };
        built[ANAL_TOOL_TURN_LINE] = [](CANALDraw& tool, QPainter* dc) { tool.DrawCoreTurnLine(dc); };
        built[ANAL_TOOL_TURN_FAN] = [](CANALDraw& tool, QPainter* dc) { tool.DrawCoreTurnFan(dc); };
        built[ANAL_TOOL_SILVER_RULE] = [](CANALDraw& tool, QPainter* dc) { tool.DrawCoreSilverRule(dc); };
        built[ANAL_TOOL_DOUBLING_RULE] = [](CANALDraw& tool, QPainter* dc) { tool.DrawCoreDoubleRule(dc); };
        built[ANAL_TOOL_TARGET_ENV] = [](CANALDraw& tool, QPainter* dc) { tool.DrawCoreTarget_ENV(dc); };
        built[ANAL_TOOL_TARGET_NT] = [](CANALDraw& tool, QPainter* dc) { tool.DrawCoreTarget_NT(dc); };
        built[ANAL_TOOL_GOLDEN_RULE] = [](CANALDraw& tool, QPainter* dc) { tool.DrawCoreGoldenRule(dc); };

        // Measuring, information, trade-signal and order-line tools.
        built[ANAL_TOOL_PRICE_RANGE] = [](CANALDraw& tool, QPainter* dc) { tool.DrawDiffCross(dc); };
        built[ANAL_TOOL_PRICE_DIFF] = [](CANALDraw& tool, QPainter* dc) { tool.DrawDiffValue(dc); };
        built[ANAL_TOOL_PRICE_CHANGE] = [](CANALDraw& tool, QPainter* dc) { tool.DrawDiffTime(dc); };
        built[ANAL_TOOL_POSITION_INFO] = [](CANALDraw& tool, QPainter* dc) { tool.DrawInfoValue(dc); };
        built[ANAL_TOOL_REGION_INFO] = [](CANALDraw& tool, QPainter* dc) { tool.DrawInfoRegion(dc); };
        built[ANAL_TOOL_SIGNAL] = [](CANALDraw& tool, QPainter* dc) { tool.DrawInfoSignal(dc); };
        for (int kind = ANAL_TOOL_ARROW_UP; kind <= ANAL_TOOL_ARROW_RIGHT; ++kind)
            built[size_t(kind)] = [](CANALDraw& tool, QPainter* dc) { tool.DrawInfoArrow(dc); };
        built[ANAL_TOOL_ORDER_LINE] = [](CANALDraw& tool, QPainter* dc) { tool.DrawOrderSignal(dc); };

        // Same-distance, shape, regression, stop-loss, Elliott-wave, text and symbol tools.
        built[ANAL_TOOL_DOUBLE_TREND] = [](CANALDraw& tool, QPainter* dc) { tool.DrawSameTrend(dc); };
        built[ANAL_TOOL_HORZ_BAND] = [](CANALDraw& tool, QPainter* dc) { tool.DrawSameHorz(dc); };
        built[ANAL_TOOL_VERT_BAND] = [](CANALDraw& tool, QPainter* dc) { tool.DrawSameVert(dc); };
        built[ANAL_TOOL_DOUBLE_BAND] = [](CANALDraw& tool, QPainter* dc) { tool.DrawSameEquiv(dc); };
        built[ANAL_TOOL_SHAPE_RECT] = [](CANALDraw& tool, QPainter* dc) { tool.DrawShapeRect(dc); };
        built[ANAL_TOOL_SHAPE_ELLIPSE] = [](CANALDraw& tool, QPainter* dc) { tool.DrawShapeEllipse(dc); };
        built[ANAL_TOOL_SHAPE_CIRCLE] = [](CANALDraw& tool, QPainter* dc) { tool.DrawShapeCircle(dc); };
        built[ANAL_TOOL_SHAPE_TRIANGLE] = [](CANALDraw& tool, QPainter* dc) { tool.DrawShapeTriangle(dc); };
        built[ANAL_TOOL_TEXT] = [](CANALDraw& tool, QPainter* dc) { tool.DrawTextString(dc); };
        built[ANAL_TOOL_SYMBOL] = [](CANALDraw& tool, QPainter* dc) { tool.DrawTextSymbol(dc); };
        built[ANAL_TOOL_ELLIOTT_TWO] = [](CANALDraw& tool, QPainter* dc) { tool.DrawStatisElliot(dc); };
        built[ANAL_TOOL_ELLIOTT_THREE] = [](CANALDraw& tool, QPainter* dc) { tool.DrawStatisElliot_EX(dc); };
        built[ANAL_TOOL_REGRESSION_LINE] = [](CANALDraw& tool, QPainter* dc) { tool.DrawStatLinear(dc); };
        for (int channel : {ANAL_TOOL_REGRESSION_CHANNEL, ANAL_TOOL_STD_DEVIATION, ANAL_TOOL_STD_ERROR})
            built[size_t(channel)] = [](CANALDraw& tool, QPainter* dc) { tool.DrawStatChannel(dc); };
        built[ANAL_TOOL_TARGET_RETURN] = [](CANALDraw& tool, QPainter* dc) { tool.DrawStatTarget(dc); };
        built[ANAL_TOOL_STOP_LOSS] = [](CANALDraw& tool, QPainter* dc) { tool.DrawStatStopLoss(dc); };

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
        dc = GetDibCDC();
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
    // The label colours of a copy paint, put back at the end with the pen and the raster
    // operation, so that the pane's DC is left as the tool found it.
    const bool labelColours = m_nDrawMode != ANAL_DRAW_NOT_XOR && m_pParentBlock;
    COLORREF previousText = 0;
    COLORREF previousBack = 0;
    int previousBkMode = 0;
    if (labelColours) {
        previousText = SetTextColor(dc, m_pParentBlock->GetBlockTextColor());
        previousBack = SetBkColor(dc, background);
        previousBkMode = SetBkMode(dc, TRANSPARENT);
    }

    const int kind = m_eANALToolType;
    const ANALRenderer renderer = kind >= 0 && kind <= ANAL_TOOL_LAST ? renderers()[size_t(kind)] : nullptr;
    if (renderer && isFirstPass(kind))
        renderer(*this, dc);
    dc->setPen(previousPen);
    if (renderer && isSecondPass(kind))
        renderer(*this, dc);

    if (labelColours) {
        SetTextColor(dc, previousText);
        SetBkColor(dc, previousBack);
        SetBkMode(dc, previousBkMode);
    }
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
