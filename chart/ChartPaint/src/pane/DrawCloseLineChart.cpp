// The close-line chart: the closes joined bar to bar, from the start of the last trading day
// coloured by their side of the previous close with the colour switched exactly at its level,
// a line effect beneath, the dotted previous-close line, and the last segment kept for the
// real-time extension.
#include "DrawBlock.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/AnalGeometry.h"
#include "ChartKernel/ColorUtil.h"
#include "ChartKernel/PacketMemory.h"
#include "platform/GdiPen.h"

#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <cstdlib>

namespace {

// Periods shorter than a day look up where the last day begins.
constexpr int CLOSE_LINE_DAY_PERIOD = 4;
// Effects need a line heavier than this.
constexpr int CLOSE_LINE_EFFECT_MIN_WEIGHT = 3;

enum class CloseLinePen { Main, Up, Down };

// The pen width, colour and offset of the line effect beneath the close line.
struct CloseLineEffect {
    int width;
    COLORREF colour;
    int dx, dy;
};

CloseLineEffect CloseLineEffectOf(int type, int weight, COLORREF effectColour)
{
    const int h = weight / 2;
    switch (type) {
    case 0: return {weight + 6, CDrawBlock::LINE_EFFECT_GREY, 0, 0};
    case 1: return {weight, effectColour, h, h + std::max(h, 1)};
    case 2: return {weight < 6 ? weight + 2 : weight + 4, effectColour, 0, 0};
    default: return {weight + 2, effectColour, 0, 0};
    }
}

} // namespace

void CDrawBlock::DrawCloseLineChart(CObjectIndex* pObj, int bSelected)
{
    const CObjectElement* element = pObj ? pObj->GetObjElement(0) : nullptr;
    CPacketMemory* store = m_pBasicBlock ? m_pBasicBlock->GetPacket(0) : nullptr;
    if (!element || element->GetLineStyle() == PS_NULL || !store || !m_pDC)
        return;
    CBasicBlock& pane = *m_pBasicBlock;
    const int start = pane.GetStartIndex();
    const int end = pane.GetEndIndex();
    if (start < 0 || start > end)
        return;
    const int weight = pane.GetWeightDataSize();
    const int column = GetHighPacketType(0, 0);
    // The block's price range as the drawing pass left it; the close line has no percent mode.
    const double max = m_dPriceYMax;
    const double min = m_dPriceYMin;
    auto y = [&](double v) { return RendererYPos(v, max, min, 0); };
    const double w = CalcXWidth(0);
    const int pitch = int(w) + 1;
    const bool fixedPitch = IsFixedBarStep() == 1;
    const bool volumeCandle = m_bVolumeCandle == 1;

    const double prevClose = pane.GetPrevClose();
    const int yPrev = y(prevClose);
    // Colours switch only while the previous close lies within the values in view.
    int side = 0;
    if (prevClose > m_dHighValue)
        side = -1;
    if (prevClose < m_dLowValue)
        side = 1;
    int todayStart = -1;
    if (pane.GetPacketPeriodType() < CLOSE_LINE_DAY_PERIOD && pane.GetDateChangeSize() > 0)
        todayStart = pane.GetDateChangeIndex(pane.GetDateChangeSize() - 1);

    store->SetPacketDataType(ENPacketDataType(column));
    const CPacketMemory& values = *store;
    // Segment k joins position k - 1 to k; right of the last bar the line runs on level at
    // the last value through the weight positions.
    auto walk = [&](auto&& visit) {
        int xPrev = CalcXCenterPos(0, 0);
        for (int k = 1; start + k - 1 <= end + weight - 1; ++k) {
            const int x = k == 1 || !fixedPitch ? CalcXCenterPos(k, 0) : xPrev + pitch;
            const int i = start + k - 1;
            const bool extension = i > end - 1;
            const double p = extension ? values[end] : values[i];
            const double q = extension ? values[end] : values[i + 1];
            visit(k, i, CPoint(xPrev, 0), x, p, q, extension);
            xPrev = x;
        }
    };

    const int lineWeight = element->GetLineWeight();
    const int effectType = pane.GetLineEffectType();
    if (effectType != -1 && m_dBarWidth > 0.1 && lineWeight > CLOSE_LINE_EFFECT_MIN_WEIGHT) {
        const CloseLineEffect effect = CloseLineEffectOf(effectType, lineWeight, pane.GetLineEffectColor());
        RendererDC dc(*this);
        dc.Select(dc.MakePen(PS_SOLID, effect.width, effect.colour));
        walk([&](int, int, CPoint from, int x, double p, double q, bool) {
            if (p == DBL_MAX || q == DBL_MAX)
                return;
            const CPoint a(from.x + effect.dx, y(p) + effect.dy);
            const CPoint b(x + effect.dx, y(q) + effect.dy);
            if (a != b)
                Line(m_pDC, a.x, a.y, b.x, b.y);
        });
    }

    {
        RendererDC dc(*this);
        if (volumeCandle)
            pane.ResetVolCandle(pane.GetPacketViewSize());
        const int style = element->GetLineStyle();
        CPen* mainPen = dc.MakePen(style, lineWeight, AvoidBackground(element->GetLineColor()));
        CPen* upPen = dc.MakePen(style, lineWeight, element->GetUpOutSideColor());
        CPen* downPen = dc.MakePen(style, lineWeight, element->GetDnOutSideColor());
        auto clipTo = [&](const CRect& rect) {
            const QRegion region(rect.ToQRect());
            SelectClipRgn(m_pDC, &region);
        };
        clipTo(m_rcBlock);
        CloseLinePen pen = CloseLinePen::Main;
        if (!((todayStart >= 0 && todayStart > start) || prevClose == DBL_MAX))
            pen = EndsAboveLevel(values[start], values[start + 1], prevClose) ? CloseLinePen::Up : CloseLinePen::Down;
        dc.Select(pen == CloseLinePen::Main ? mainPen : pen == CloseLinePen::Up ? upPen : downPen);

        bool cut = true;   // the next segment starts the line afresh with a move
        CPoint current;    // where the line stands: the end of the last segment drawn
        auto draw = [&](int k, int i, CPoint from, CPoint to) {
            if (cut) {
                LineToMove(m_pDC, from);
                if (from != to)
                    LineToLine(m_pDC, to);
                current = to;
                cut = false;
                return;
            }
            if (volumeCandle && i <= end)
                pane.SetVolumeCandle(k - 1, CRect(from.x, current.y, to.x, to.y));
            if (current != to && (m_dBarWidth > 0.1 || current.x != to.x || std::abs(current.y - to.y) > 1)) {
                m_nMarkFirst1 = current.y;
                m_nMarkCount1 = to.y;
                LineToLine(m_pDC, to);
                current = to;
            }
        };
        walk([&](int k, int i, CPoint from, int x, double p, double q, bool extension) {
            if (p == DBL_MAX || q == DBL_MAX) {
                cut = true;
                return;
            }
            from.y = y(p);
            const CPoint to(x, y(q));
            const bool coloured = !extension && side == 0 && !(todayStart >= 0 && todayStart > start + k);
            if (coloured) {
                // The segment that enters today is line-coloured up to its midpoint.
                const bool entering = start + k == todayStart;
                if (entering) {
                    const CPoint c = GetCenterPoint(from, to);
                    draw(k, i, from, c);
                    LineToMove(m_pDC, c);
                    current = c;
                    cut = false;
                }
                if (q > prevClose && pen != CloseLinePen::Up) {
                    if (!entering && p < prevClose) {
                        draw(k, i, from, to);
                        cut = true;
                    }
                    clipTo(CRect(m_rcBlock.left, m_rcBlock.top, m_rcBlock.right, yPrev));
                    pen = CloseLinePen::Up;
                    dc.Select(upPen);
                } else if (q < prevClose && pen != CloseLinePen::Down) {
                    if (!entering && p >= prevClose) {
                        draw(k, i, from, to);
                        cut = true;
                    }
                    clipTo(CRect(m_rcBlock.left, yPrev, m_rcBlock.right, m_rcBlock.bottom));
                    pen = CloseLinePen::Down;
                    dc.Select(downPen);
                }
            }
            draw(k, i, from, to);
        });

        if (end + weight <= start) {
            // One bar: a dash one bar wide at the block's middle.
            const int x = CalcXPos(0, 0);
            const int middle = BlockMiddleY();
            Line(m_pDC, x, middle, x + int(w), middle);
            m_nMarkFirst1 = m_nMarkCount1 = middle;
        }
        SelectClipRgn(m_pDC, nullptr);
    }

    if (yPrev > m_rcBlock.top && yPrev < m_rcBlock.bottom) {
        RendererDC dc(*this);
        dc.Select(dc.MakePen(PS_DOT, 1, InvertColor(pane.GetBlockBGColor())));
        Line(m_pDC, m_rcBlock.left, yPrev, m_rcBlock.right, yPrev);
    }
    if (bSelected == 1)
        DrawBasicSelectMark(column, max, min, w, 1);
}
