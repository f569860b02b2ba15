// The price object in the block's chart style: the renderer of each style, the base lines
// beneath or over the bars, the marks and overlays of the price, the tick and two-price
// lines, the higher-period candles and the trade marks.
#include "DrawBlock.h"

#include "CalcBlock.h"
#include "DrawPassRules.h"
#include "LeadingNumber.h"

#include "ChartDataStore/ObjectIndex.h"

#include <QScopeGuard>

#include <array>

namespace {

// The foreign-exchange market, whose ticks carry a buy and a sell quote.
constexpr int FX_MARKET = 1193;
// The value axis format on which the volume column places the bars.
constexpr int X_AXIS_VALUE_SCALE = 200;
// Swing points and issue marks need a block wider than this.
constexpr int MARKS_MIN_WIDTH = 300;
constexpr int PERIOD_DAY = 4;
// The last-bar extents of "nothing drawn".
constexpr int NO_BOTTOM_ROW = -1;
constexpr int NO_TOP_ROW = 10000;

struct StyleRenderer {
    const char* name;
    void (CDrawBlock::*draw)(CObjectIndex*, int);
};

// The renderer of each chart style 0-38; styles 1 and 3 choose theirs by a setting, the
// special charts (10-18) are drawn by the pane's special-chart block, and 21, 24, 25 and
// 36 have no renderer.
const std::array<StyleRenderer, 39> STYLE_RENDERERS = {{
    {"DrawCandleChart", &CDrawBlock::DrawCandleChart},
    {nullptr, nullptr},
    {"DrawOHLCBarChart", &CDrawBlock::DrawOHLCBarChart},
    {nullptr, nullptr},
    {"DrawCandleChart", &CDrawBlock::DrawCandleChart},
    {"DrawCandleChart", &CDrawBlock::DrawCandleChart},
    {"DrawFlowChart", &CDrawBlock::DrawFlowChart},
    {"DrawMountainChart", &CDrawBlock::DrawMountainChart},
    {"DrawStepChart", &CDrawBlock::DrawStepChart},
    {"DrawDotChart", &CDrawBlock::DrawDotChart},
    {nullptr, nullptr},
    {nullptr, nullptr},
    {nullptr, nullptr},
    {nullptr, nullptr},
    {nullptr, nullptr},
    {nullptr, nullptr},
    {nullptr, nullptr},
    {nullptr, nullptr},
    {nullptr, nullptr},
    {"DrawTriangleBarChart", &CDrawBlock::DrawTriangleBarChart},
    {"DrawUpDownLineChart", &CDrawBlock::DrawUpDownLineChart},
    {nullptr, nullptr},
    {"DrawUpDownBarChart", &CDrawBlock::DrawUpDownBarChart},
    {"DrawStickBarChart", &CDrawBlock::DrawStickBarChart},
    {nullptr, nullptr},
    {nullptr, nullptr},
    {"DrawTwoSideBarChart", &CDrawBlock::DrawTwoSideBarChart},
    {"DrawGroupBarChart", &CDrawBlock::DrawGroupBarChart},
    {"DrawStackBarChart", &CDrawBlock::DrawStackBarChart},
    {"DrawLineDotChart", &CDrawBlock::DrawLineDotChart},
    {"DrawStackMountainChart", &CDrawBlock::DrawStackMountainChart},
    {"DrawHorzMountainChart", &CDrawBlock::DrawHorzMountainChart},
    {"DrawHorzStickBarChart", &CDrawBlock::DrawHorzStickBarChart},
    {"DrawHorzOSCBarChart", &CDrawBlock::DrawHorzOSCBarChart},
    {"DrawHorzTwoSideBarChart", &CDrawBlock::DrawHorzTwoSideBarChart},
    {"DrawHorzStackBarChart", &CDrawBlock::DrawHorzStackBarChart},
    {nullptr, nullptr},
    {"DrawWaterfallChart", &CDrawBlock::DrawWaterfallChart},
    {"DrawOpenCloseBarChart", &CDrawBlock::DrawOpenCloseBarChart},
}};

} // namespace

void CDrawBlock::DrawFMPrice(CObjectIndex* pPriceObj, int bSelected)
{
    if (!pPriceObj || !m_pBasicBlock)
        return;
    if (m_dPriceYMax == DBL_MAX || m_dPriceYMax == CHART_UNSET_MAXIMUM || m_dPriceYMin == DBL_MAX)
        return;
    CBasicBlock& pane = *m_pBasicBlock;
    ClearMultiPeriodCandles();
    const int multiPeriod = pane.GetNowMultiPeriodInfo();
    if (multiPeriod != -1) {
        TraceDraw("CalcMultiPeriodCandle",
                  [&] { return QStringLiteral("%1,%2").arg(pane.GetPacketPeriodType()).arg(multiPeriod); });
        CalcMultiPeriodCandle(pane.GetPacketPeriodType(), multiPeriod);
    }
    if (pane.IsPriceTopMost()) {
        TraceDraw("DrawBaseLines");
        DrawBaseLines();
    }
    if (m_bFX1Tick || m_bLineMode)
        DrawPriceAsLine(pPriceObj, bSelected);
    else
        DrawPriceInStyle(pPriceObj, bSelected);

    if (!m_bHasPrice)
        return;
    if (multiPeriod != -1) {
        TraceDraw("DrawMultiPeriodCandle", [&] { return TraceObject(pPriceObj); });
        DrawMultiPeriodCandle(pPriceObj);
    }
    if (pane.GetTradeItemCount(0) > 0 || pane.GetTradeItemCount(1) > 0) {
        TraceDraw("DrawTradePosition");
        DrawTradePosition();
    }
}

void CDrawBlock::DrawPriceInStyle(CObjectIndex* price, int selected)
{
    CBasicBlock& pane = *m_pBasicBlock;
    m_nMarkFirst1 = m_nMarkFirst2 = NO_BOTTOM_ROW;
    m_nMarkCount1 = m_nMarkCount2 = NO_TOP_ROW;
    m_bTickLineSegment = false;
    DrawPriceStyle(price, selected);

    const int width = m_rcBlock.right - m_rcBlock.left;
    if (m_bShowSwing && width > MARKS_MIN_WIDTH) {
        TraceDraw("DrawSwingPoint");
        DrawSwingPoint();
    }
    if (m_bShowIssue && pane.GetPacketPeriodType() == PERIOD_DAY && width > MARKS_MIN_WIDTH) {
        TraceDraw("DrawIssueInfo");
        DrawIssueInfo();
    }
    DrawToolTipPointerOf(price);
    if (pane.GetCalcPriceKind() != -1) {
        // The special chart is drawn in the colours of the special-chart block's price; a
        // pane without that block or price has nothing to lay over the time axis.
        const CCalcBlock* calc = pane.GetCalcBlock(0);
        if (CObjectIndex* calcPrice = calc ? calc->GetPriceObject() : nullptr) {
            pane.SetAnalysisChart(1);
            const auto restore = qScopeGuard([&pane] { pane.SetAnalysisChart(0); });
            TraceDraw("DrawExCalcChart", [&] { return TraceObject(calcPrice); });
            DrawExCalcChart(calcPrice);
        }
    }
    if (pane.GetChartFrameType() == 0 && !pane.IsPriceTopMost()) {
        TraceDraw("DrawBaseLines");
        DrawBaseLines();
    }
}

void CDrawBlock::DrawPriceStyle(CObjectIndex* price, int selected)
{
    switch (m_nPriceKind) {
    case 1:
        if (m_pBasicBlock->GetXAxisDataFormat() == X_AXIS_VALUE_SCALE)
            DrawLineSide(price, selected, 0);
        else
            CallRenderer("DrawCloseLineChart", &CDrawBlock::DrawCloseLineChart, price, selected);
        return;
    case 3:
        if (m_CompareBase[COMPARE_DRAW_CANDLE])
            CallRenderer("DrawCandleChart", &CDrawBlock::DrawCandleChart, price, selected);
        else
            DrawLineSide(price, selected, 0);
        return;
    default:
        break;
    }
    if (m_nPriceKind < 0 || m_nPriceKind >= int(STYLE_RENDERERS.size()))
        return;
    const StyleRenderer& style = STYLE_RENDERERS[size_t(m_nPriceKind)];
    if (style.draw)
        CallRenderer(style.name, style.draw, price, selected);
}

void CDrawBlock::DrawPriceAsLine(CObjectIndex* price, int selected)
{
    CBasicBlock& pane = *m_pBasicBlock;
    const EnFXBuySellType emphasised = pane.Get1TickBSImpType();
    // In two-price mode a selected price shows its marks on the emphasised side only.
    const int sellSelected = selected && emphasised == FXBS_SELL ? 1 : 0;
    const int buySelected = selected && emphasised == FXBS_BUY ? 1 : 0;
    if (m_nPriceKind != 3 && m_nRatioScaleType == -1) {
        if (pane.GetLineEffectType() != -1 && m_dBarWidth > 0.1) {
            // Without an element there is no line weight to choose by, and nothing to draw.
            if (const CObjectElement* first = price->GetObjElement(0)) {
                if (first->GetLineWeight() > 3)
                    DrawLineSide(price, selected, 0);
                else
                    DrawTickSide(price, 0, selected);
            }
        } else if (LeadingNumber(pane.GetBaseCodeMarket()) == FX_MARKET) {
            if (m_bFX1Tick) {
                DrawTickSide(price, 1, sellSelected);
                DrawTickSide(price, 0, buySelected);
            } else if (pane.GetFXBuySellType() == FXBS_BUY) {
                DrawTickSide(price, 0, selected);
            } else if (pane.GetFXBuySellType() == FXBS_SELL) {
                DrawTickSide(price, 1, selected);
            }
        } else {
            DrawTickSide(price, 0, selected);
        }
    } else if (m_bFX1Tick) {
        DrawLineSide(price, sellSelected, 1);
        DrawLineSide(price, buySelected, 0);
    } else {
        DrawLineSide(price, selected, emphasised == FXBS_BUY || emphasised == FXBS_NONE ? 0 : 1);
    }
    DrawToolTipPointerOf(price);
    if (pane.GetCalcPriceKind() != -1) {
        TraceDraw("DrawExCalcChart", [&] { return TraceObject(price); });
        DrawExCalcChart(price);
    }
}

void CDrawBlock::DrawToolTipPointerOf(CObjectIndex* price)
{
    const CBasicBlock& pane = *m_pBasicBlock;
    if (pane.GetChartFrameType() == CHART_FRAME_TOOLTIP && pane.GetCurrentToolTipIdx() >= 0) {
        TraceDraw("DrawToolTipPointer", [&] { return TraceObject(price); });
        DrawToolTipPointer(price);
    }
}

void CDrawBlock::DrawLineSide(CObjectIndex* price, int selected, int side)
{
    TraceDraw("DrawLineChart", [&] { return QStringLiteral("%1,%2,%3").arg(TraceObject(price)).arg(selected).arg(side); });
    DrawLineChart(price, selected, side);
}

void CDrawBlock::DrawTickSide(CObjectIndex* price, int side, int selected)
{
    TraceDraw("DrawTickLineChart",
              [&] { return QStringLiteral("%1,%2,%3").arg(TraceObject(price)).arg(side).arg(selected); });
    DrawTickLineChart(price, side, selected);
}
