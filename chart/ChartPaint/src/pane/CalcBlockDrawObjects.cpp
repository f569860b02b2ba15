// What the special-chart block's pass draws of each object: the price object by the block's
// price kind, the volume object by its volume type, an indicator's cloud, base lines,
// elements, signal and moving-average marks, a cycle item's elements; the selection squares
// of the price and volume series, the pane's base value lines and the divider lines.
#include "CalcBlock.h"
#include "CalcPenScope.h"
#include "DrawBlock.h"
#include "IndicaNames.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/PacketMemory.h"

#include "platform/GdiPen.h"

#include <algorithm>

namespace {

// The price kinds whose points keep their own pixel position in the special series (its
// high and low columns hold x and y).
bool IsPlottedPointKind(int kind)
{
    return kind == 12 || kind == 15 || kind == 36;
}

// The kinds drawn against a value axis, where indicators are not drawn.
bool HasNoIndicators(int kind)
{
    // Kind 17 draws its items through DrawCycleObject instead, which runs for no other kind.
    return kind == 15 || kind == 36 || kind == 17 || kind == 18;
}

constexpr COLORREF kDividerGrey = 0x7F7F7F;
constexpr COLORREF kDividerLight = 0xD3D3D3;
constexpr const char* kPSarName = "PSar";
constexpr const char* kPSarPosition = "Position";

} // namespace

// The base lines are drawn once, and only in frame type 0: before the series when the price is
// topmost, so that the series covers them, otherwise after it. A price kind without a case draws
// nothing but these lines.
void CCalcBlock::DrawPriceObject(CObjectIndex* pObj, int bSelected)
{
    if (!pObj)
        return;
    const CBasicBlock& pane = *m_pBasicBlock;
    const bool frame0 = pane.GetChartFrameType() == 0;
    const bool baseLinesBeneath = pane.IsPriceTopMost() == 1;
    if (baseLinesBeneath && frame0) {
        TraceDraw("DrawBaseLine");
        DrawBaseLine();
    }
    const QString object = TraceObject(pObj) + u',' + QString::number(bSelected);
    // Writes the trace entry and then calls the renderer. The name and the member pointer are
    // passed separately, so they have to be kept in step by hand.
    const auto draw = [&](const char* name, void (CCalcBlock::*renderer)(CObjectIndex*, int)) {
        TraceDraw(name, object);
        (this->*renderer)(pObj, bSelected);
    };
    switch (int(m_nPriceKind)) {
    case 10:
        draw("DrawThreeLineBreakChart", &CCalcBlock::DrawThreeLineBreakChart);
        break;
    case 11:
        draw("DrawPNFChart", &CCalcBlock::DrawPNFChart);
        break;
    case 12:
        draw("DrawCounterClockwiseChart", &CCalcBlock::DrawCounterClockwiseChart);
        break;
    case 13:
        draw("DrawRenkoChart", &CCalcBlock::DrawRenkoChart);
        break;
    case 14:
        draw("DrawKagiSwingChart", &CCalcBlock::DrawKagiSwingChart);
        break;
    case 15:
    case 36:
        draw("DrawScatterChart", &CCalcBlock::DrawScatterChart);
        break;
    case 16:
        draw("DrawPolylineChart", &CCalcBlock::DrawPolylineChart);
        break;
    case 17:
        draw("DrawCycleChart", &CCalcBlock::DrawCycleChart);
        break;
    case 18: {
        // Intraday days side by side while the view shows a few date changes.
        const int changes = pane.GetDateChangeSize();
        // From 2 to 19 date changes in view, with a period type below 4, give one profile per day;
        // 1 or 20 changes fall back to the single profile.
        if (changes >= 2 && changes <= 19 && pane.GetPacketPeriodType() < 4)
            draw("DrawMarketProfileDays", &CCalcBlock::DrawMarketProfileDays);
        else
            draw("DrawMarketProfile", &CCalcBlock::DrawMarketProfile);
        break;
    }
    case 24:
        if (pane.Is3DGraphDraw())
            draw("Draw3DPieChart", &CCalcBlock::Draw3DPieChart);
        else
            draw("DrawPieChart", &CCalcBlock::DrawPieChart);
        break;
    case 25:
        draw("DrawRadarChart", &CCalcBlock::DrawRadarChart);
        break;
    case 39:
        draw("DrawTimeCircleChart", &CCalcBlock::DrawTimeCircleChart);
        break;
    default:
        break;
    }
    if (!baseLinesBeneath && frame0) {
        TraceDraw("DrawBaseLine");
        DrawBaseLine();
    }
}

// A volume type other than 0 or 1 draws nothing.
void CCalcBlock::DrawVolumeObject(CObjectIndex* pObj, int bSelected)
{
    if (!pObj)
        return;
    const QString object = TraceObject(pObj) + u',' + QString::number(bSelected);
    if (pObj->GetObjVolumeType() == 0) {
        TraceDraw("DrawVolumeBarChart", object);
        DrawVolumeBarChart(pObj, bSelected);
    } else if (pObj->GetObjVolumeType() == 1) {
        TraceDraw("DrawVolumeLineChart", object);
        DrawVolumeLineChart(pObj, bSelected);
    }
}

// The order of calls is the stacking order: cloud, first base line pass, elements, second base
// line pass, signal line, then the marks. Moving a step changes what covers what.
void CCalcBlock::DrawIndicaObject(CObjectIndex* pObj, int bSelected)
{
    if (!pObj || HasNoIndicators(m_nPriceKind))
        return;
    const QString name = pObj->GetObjLogicName();
    const bool ichimoku = CDrawBlock::IsIchimokuObject(*pObj);
    // The hatched cloud lies under the object's own lines; the filled one the pass painted
    // beneath every series.
    if (ichimoku && pObj->IsIchimokuFiilBand() == 0) {
        TraceDraw("DrawIchimokuCloud", TraceObject(pObj));
        DrawIchimokuCloud(pObj, bSelected);
    }
    const bool baseLines = pObj->GetLogicBaseCount() > 0;
    // The base lines take two passes around the elements, told apart by the last argument: 1
    // beneath them, 0 above them.
    if (baseLines) {
        TraceDraw("DrawIndicaBaseLine", TraceObject(pObj) + QStringLiteral(",1"));
        DrawIndicaBaseLine(pObj, 1);
    }
    const int selectedIndex = pObj->GetElmSelectedIndex();
    // Of a box indicator only the first element is drawn here; the minimum keeps an object without
    // elements at 0.
    const int count = name == indica::BoxName ? std::min(1, pObj->GetObjElementCount()) : pObj->GetObjElementCount();
    for (int i = 0; i < count; ++i) {
        CObjectElement* elm = pObj->GetObjElement(i);
        if (CDrawBlock::IsHiddenElement(elm))
            continue;
        // This one element of the indicator is left out of the drawing, though it stays in the
        // object's list and keeps its index.
        if (name == QLatin1String(kPSarName) && elm->GetElmLogicName() == QLatin1String(kPSarPosition))
            continue;
        // An element shows as selected only if its object is: with a selected index of 2 only
        // element 2 gets 1, with SelectAll each one does.
        const int selected = bSelected == 1 && (selectedIndex == indica::SelectAll || selectedIndex == i) ? 1 : 0;
        DrawIndicaElement(pObj, elm, selected, false);
    }
    if (baseLines) {
        TraceDraw("DrawIndicaBaseLine", TraceObject(pObj) + QStringLiteral(",0"));
        DrawIndicaBaseLine(pObj, 0);
    }
    CObjectElement* signal = pObj->GetObjSigElement();
    // The signal line is not part of the element list, so it has its own selection test. The
    // crossing marks depend on it: hiding the signal hides them too.
    if (!CDrawBlock::IsHiddenElement(signal)) {
        const int selected = bSelected == 1 && indica::IsSignalSelection(selectedIndex) ? 1 : 0;
        DrawIndicaElement(pObj, signal, selected, true);
        if (signal->GetSignalBuySell() == 1) {
            TraceDraw("DrawIndicaCrossSignal", TraceObject(pObj));
            DrawIndicaCrossSignal(pObj);
        }
    }
    const bool priceMA = name == indica::PriceMAName;
    // The period signal applies to price, volume and ribbon averages and to Ichimoku, while the
    // region box below is for the price average alone, where a negative setting means none.
    const bool movingAverage = priceMA || name == indica::VolumeMAName || name == indica::MARibbonName || ichimoku;
    if (movingAverage && pObj->IsN_MAPeriodSignal() == 1) {
        TraceDraw("DrawMAPeriodSignal", TraceObject(pObj));
        DrawMAPeriodSignal(pObj);
    }
    if (priceMA && pObj->GetMARegionBox() >= 0) {
        TraceDraw("DrawMARegionBox", TraceObject(pObj));
        DrawMARegionBox(pObj);
    }
}

// Picks the renderer by the element's drawing type; a type without a case draws nothing. The
// element is used without a null test, so callers check it with IsHiddenElement first.
void CCalcBlock::DrawIndicaElement(CObjectIndex* pObj, CObjectElement* pElm, int bSelected, bool bSignal)
{
    using Renderer = void (CCalcBlock::*)(CObjectIndex*, CObjectElement*, int);
    const auto draw = [&](const char* name, Renderer renderer) {
        TraceDraw(name, QStringLiteral("%1,%2,%3")
                            .arg(TraceObject(pObj), bSignal ? QStringLiteral("signal") : pElm->GetElmLogicName())
                            .arg(bSelected));
        (this->*renderer)(pObj, pElm, bSelected);
    };
    switch (int(pElm->GetElmIndicaType())) {
    case indica::DrawLine:
        draw("DrawIndicaLine", &CCalcBlock::DrawIndicaLine);
        break;
    case indica::DrawBars:
        draw("DrawIndicaBar", &CCalcBlock::DrawIndicaBar);
        break;
    case indica::DrawOscBars:
        draw("DrawIndicaUpDownBar", &CCalcBlock::DrawIndicaUpDownBar);
        break;
    case indica::DrawDots:
        draw("DrawIndicaDot", &CCalcBlock::DrawIndicaDot);
        break;
    case indica::DrawArea:
        draw("DrawIndicaArea", &CCalcBlock::DrawIndicaArea);
        break;
    case indica::DrawStep:
        draw("DrawIndicaStep", &CCalcBlock::DrawIndicaStep);
        break;
    case indica::DrawPeriodCandles:
        // A signal line is never drawn as candles.
        if (!bSignal)
            draw("DrawIndicaPeriodCandle", &CCalcBlock::DrawIndicaPeriodCandle);
        break;
    default:
        break;
    }
}

// Draws the items of price kind 17, whose elements can only be lines or candles; other types are
// skipped.
void CCalcBlock::DrawCycleObject(CObjectIndex* pObj, int bSelected)
{
    if (!pObj || m_nPriceKind != 17)
        return;
    const int selectedIndex = pObj->GetElmSelectedIndex();
    for (int i = 0; i < pObj->GetObjElementCount(); ++i) {
        CObjectElement* elm = pObj->GetObjElement(i);
        if (CDrawBlock::IsHiddenElement(elm))
            continue;
        const int selected = bSelected == 1 && (selectedIndex == indica::SelectAll || selectedIndex == i) ? 1 : 0;
        if (elm->GetElmIndicaType() == indica::DrawLine) {
            TraceDraw("DrawIndicaLine", QStringLiteral("%1,%2,%3").arg(TraceObject(pObj), elm->GetElmLogicName()).arg(selected));
            DrawIndicaLine(pObj, elm, selected);
        } else if (elm->GetElmIndicaType() == indica::DrawPeriodCandles) {
            TraceDraw("DrawCycleCandle", QStringLiteral("%1,%2").arg(TraceObject(pObj)).arg(bSelected));
            // The candles are drawn for the object as a whole, so they take the object's selection
            // and not the element's.
            DrawCycleCandle(pObj, bSelected);
        }
    }
}

// Marks a selected series with small squares, the price when bPrice is 1 and the volume otherwise.
// dMax and dMin must be the range the series was drawn with, or the squares miss it.
void CCalcBlock::DrawSelectMark(double dMax, double dMin, int nStart, int nEnd, double dWidth, int bPrice)
{
    const CBasicBlock& pane = *m_pBasicBlock;
    const CPacketMemory* series = pane.GetPacket(7);
    if (!m_pDC || !series || nStart < 0 || nStart > nEnd || dWidth == DBL_MAX)
        return;
    const CPacketMemory* prices = pane.GetPacket(0);
    const int step = CDrawBlock::SelectMarkStep(pane.GetPacketViewSize());
    // Square point-and-figure boxes size the mark by the box's pixels, other charts by the column
    // width.
    const bool squareBoxes = m_nPriceKind == 11 && pane.IsPNFAngleSquare() == 1 && m_nPNFBoxPixels > 0;
    int half = CDrawBlock::SelectMarkHalfSize(squareBoxes ? double(m_nPNFBoxPixels) : dWidth);
    // On columns of one pixel or less a half size of 4 is cut to 2, so that neighbouring marks
    // crowd less.
    if (half == 4 && dWidth <= 1.0)
        half = 2;
    // Percent values need a base that is set and not zero; otherwise the raw close is placed.
    const bool percent = m_nCompareBaseType == 0 && m_dCompareBaseValue != DBL_MAX && m_dCompareBaseValue != 0.0;
    const bool priceLine = m_nPriceKind == 18 && pane.IsMKProfie_PriceLine() == 1;

    // White squares from x - half to x + half, drawn exclusive-or: filled without an outline
    // (an outline painted over its own fill would cancel out where the two meet), and a fill
    // without a pen stops one pixel short of the right and bottom edges.
    CalcPenScope scope(m_pMemDC);
    m_pMemDC->SetNullDCPen();
    scope.Brush(0xFFFFFF);
    // White in exclusive-or inverts the pixels beneath, so drawing the same squares again restores
    // the picture.
    SetPenMode(m_pDC, R2_XORPEN);
    // Marks start at the first bar and need not reach the last: from 10 to 23 in steps of 5 they
    // fall on 10, 15 and 20.
    for (int i = nStart; i <= nEnd; i += step) {
        int x = CalcXCenter(i);
        // A row of -1 means no mark, so a branch that finds no value can simply leave it.
        int y = -1;
        if (bPrice != 1) {
            y = CalcYPosInRange(series->GetValue(PDT_VOLUME, i), dMax, dMin, 1);
        } else if (IsPlottedPointKind(m_nPriceKind)) {
            // The scatter kinds keep the pixels of the points in view from the view's first
            // record on, the curve at the records' own rows.
            const int row = m_nPriceKind == 12 ? i : i - nStart;
            const double px = series->GetValue(PDT_HIGH, row);
            const double py = series->GetValue(PDT_LOW, row);
            if (px == DBL_MAX || py == DBL_MAX)
                continue;
            x = int(px);
            y = int(py);
        } else if (m_nPriceKind == 11) {
            // The mark sits on the column's upper end whichever way it runs: open 10 and close 14,
            // or open 14 and close 10, both give 14.
            const double open = series->GetValue(PDT_OPEN, i);
            const double close = series->GetValue(PDT_CLOSE, i);
            if (open != DBL_MAX && close != DBL_MAX)
                y = CalcYPosInRange(std::max(open, close), dMax, dMin, 0);
        } else if (priceLine) {
            // The price line follows the plain closes of packet 0, not the special series; without
            // that packet there is no mark.
            y = prices ? CalcYPosInRange(prices->GetValue(PDT_CLOSE, i), dMax, dMin, 0) : -1;
        } else {
            const double close = series->GetValue(PDT_CLOSE, i);
            y = CalcYPosInRange(percent ? CDrawBlock::ToPercentOfBase(close, m_dCompareBaseValue) : close, dMax, dMin, 0);
        }
        if (y < 0 || x < 0)
            continue;
        // The added 2 makes up for the excluded edge and the missing pen: with x 100 and a half
        // size of 4, the call spans 96 to 106 and fills 96 to 104, which is centred on x.
        Rectangle(m_pDC, x - half, y - half, x + half + 2, y + half + 2);
    }
}

// The horizontal line is placed by the price range and the vertical one by the volume range, so
// either can be drawn without the other. A base of DBL_MAX means that line is off.
void CCalcBlock::DrawHorzVertBaseLine()
{
    const CBasicBlock& pane = *m_pBasicBlock;
    if (!m_pDC)
        return;
    // Equal limits are refused because a range without extent gives a value no position.
    const auto valid = [](double max, double min) { return CDrawBlock::IsDrawableRange(max, min) && max != min; };
    const double horizontal = pane.GetHorzBaseYValue();
    if (horizontal != DBL_MAX && valid(m_dYMax, m_dYMin)) {
        const int y = CalcYPosInRange(horizontal, m_dYMax, m_dYMin, 0);
        // The comparison is strict, so a line falling exactly on the block's edge is not drawn.
        if (y > m_rcBlock.top && y < m_rcBlock.bottom) {
            CalcPenScope scope(m_pMemDC);
            scope.Pen(pane.GetHorzBaseLineStyle(), pane.GetHorzBaseLineWeight(), pane.GetHorzBaseColor());
            Line(m_pDC, m_rcBlock.left, y, m_rcBlock.right, y);
        }
    }
    const double vertical = pane.GetVertBaseXValue();
    if (vertical != DBL_MAX && valid(m_dVolMax, m_dVolMin)) {
        // Larger values lie to the right.
        const int x = m_rcBlock.left + m_rcBlock.right - CalcXPosOfValue(vertical, m_dVolMax, m_dVolMin);
        if (x > m_rcBlock.left && x < m_rcBlock.right) {
            // An expanded line runs through the pane's whole region, otherwise it ends at this
            // block's edges.
            const CRect span = pane.IsVertBaseLineExpand() == 1 ? pane.GetBasicBlockRegion() : m_rcBlock;
            CalcPenScope scope(m_pMemDC);
            scope.Pen(pane.GetVertBaseLineStyle(), pane.GetVertBaseLineWeight(), pane.GetVertBaseColor());
            Line(m_pDC, x, span.top, x, span.bottom);
        }
    }
}

void CCalcBlock::DrawBlockDivLine()
{
    const CBasicBlock& pane = *m_pBasicBlock;
    // The device context is fetched here and not taken from an earlier step, so the dividers do
    // not depend on another drawing call having set it. It stays in m_pDC afterwards.
    m_pDC = m_pMemDC ? m_pMemDC->GetDibCDC() : nullptr;
    if (!m_pDC || pane.IsBlockOverlap())
        return;
    const CRect region = pane.GetBasicBlockRegion();
    CalcPenScope scope(m_pMemDC);
    // Only the first block draws a line along its top, and only when the frame has a margin; the
    // others are bounded by the divider of the block above.
    if (m_nSlot == 0 && pane.GetFrameMargin() != 0) {
        scope.Pen(PS_SOLID, 1, pane.GetBlockTextColor());
        Line(m_pDC, region.left, m_rcBlock.top, region.right + 1, m_rcBlock.top);
    }
    scope.Pen(PS_SOLID, 1, kDividerGrey);
    // The divider is two rows high: grey on the block's bottom row, light on the row below, which
    // lies outside m_rcBlock. Both span the pane's region and not just the block's width.
    Line(m_pDC, region.left, m_rcBlock.bottom, region.right + 1, m_rcBlock.bottom);
    scope.Pen(PS_SOLID, 1, kDividerLight);
    Line(m_pDC, region.left, m_rcBlock.bottom + 1, region.right + 1, m_rcBlock.bottom + 1);
}
