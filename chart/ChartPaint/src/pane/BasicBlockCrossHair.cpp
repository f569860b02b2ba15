// The cross-hair through the mouse and the region rectangle of a drag, drawn with not-XOR:
// every move draws the new figure and the previous one again, which takes it off, so the
// chart is never redrawn for a mouse move.
#include "ChartPaint/BasicBlock.h"

#include "CalcBlock.h"
#include "DrawBlock.h"

#include "tools/KeptPenAndBrush.h"

#include "ChartKernel/GlobalMemDC.h"
#include "ChartPaint/BlockChain.h"
#include "platform/GdiPen.h"
#include "platform/GdiRaster.h"
#include "platform/GdiShapes.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr COLORREF TRACE_GREEN = 0x008000;
constexpr COLORREF REGION_RIGHT = 0xCAFBFC; // light yellow, dragging right of the anchor
constexpr COLORREF REGION_LEFT = 0xF7F1C9;  // light blue, dragging left of it
constexpr int REGION_NO_BRUSH = 100;
constexpr int REGION_SOLID = -1;
// The horizontal line reaches this far into the value axis that shows its label.
constexpr int INTO_RIGHT_AXIS = 3;
constexpr int INTO_LEFT_AXIS = 1;
constexpr COLORREF RESIZE_BAR_GREY = 0xA9A9A9;
// The time axis' edge follows the mouse only this far from where the drag began.
constexpr int RESIZE_BAR_REACH = 100;

// Pen, brush and not-XOR set on a painter for one figure, the previous ones put back.
class NotXorPen {
public:
    NotXorPen(QPainter* dc, const QPen& pen, const QBrush& brush = Qt::NoBrush)
        : m_kept(dc), m_dc(dc), m_rop(SetROP2(dc, R2_NOTXORPEN))
    {
        dc->setPen(pen);
        dc->setBrush(brush);
    }
    ~NotXorPen() { SetROP2(m_dc, m_rop); }
    NotXorPen(const NotXorPen&) = delete;
    NotXorPen& operator=(const NotXorPen&) = delete;

private:
    KeptPenAndBrush m_kept;
    QPainter* m_dc;
    int m_rop;
};

} // namespace

QPainter* CBasicBlock::GetChartWndDC()
{
    return m_pBlockChain ? m_pBlockChain->GetChartWndDC() : nullptr;
}

void CBasicBlock::ReleaseChartWndDC(QPainter* dc)
{
    if (m_pBlockChain && dc)
        m_pBlockChain->ReleaseChartWndDC(dc);
}

void CBasicBlock::DrawTileVerticals(QPainter* dc, int x, int top, int bottom)
{
    LineSegment(dc, x, top, x, bottom);
    if (m_TileColumnCount <= 1)
        return;
    const int step = m_BlockRegion.Width() / m_TileColumnCount;
    if (step <= 0)
        return;
    for (int k = 1; k < m_TileColumnCount && x - k * step >= 0; ++k)
        LineSegment(dc, x - k * step, top, x - k * step, bottom);
    for (int k = 1; k < m_TileColumnCount && x + k * step <= m_BlockRegion.right; ++k)
        LineSegment(dc, x + k * step, top, x + k * step, bottom);
}

void CBasicBlock::DrawMouseTraceLine(CPoint point, int keep)
{
    if (m_PacketTotSize < 1 || point.x < m_BlockRegion.left || point.y < m_BlockRegion.top || m_MouseRegionHold
        || (IsMouseOverTrace() && !IsMouseRegionDrawStart()))
        return;
    QPainter* dc = GetChartWndDC();
    if (!dc)
        return;

    CRect trace = m_BasicBlockRegion;
    ENYLayerExistType axes = 2;
    if (m_MouseOnYLayer) {
        int blockAxes = -2;
        if (m_AnalysisChart) {
            if (const CCalcBlock* special = GetGraphPosBlock(point))
                blockAxes = special->m_nYLayerMode;
        } else if (const CDrawBlock* block = GetChartPosBlock(point)) {
            blockAxes = block->m_nYLayerExist;
        }
        if (blockAxes == -2 && IsMouseStartTracing()) {
            if (m_AnalysisChart && m_CalcBlocks[0])
                blockAxes = m_CalcBlocks[0]->m_nYLayerMode;
            else if (const CDrawBlock* price = GetPriceChtBlock(0))
                blockAxes = price->m_nYLayerExist;
        }
        if (blockAxes == -2) {
            ReleaseChartWndDC(dc);
            return;
        }
        axes = blockAxes;
    }
    const bool tiles = m_BlockArrangeImp == 2 && m_DrawBlocks.size() > 3;
    if (m_BlockArrangeImp == 1 || tiles)
        trace = GetBasicBlockRegion(point);
    if (m_MouseOnYLayer) {
        if (axes == 0 || axes == 2 || axes == 3)
            trace.right += INTO_RIGHT_AXIS;
        else
            trace.left -= INTO_LEFT_AXIS;
    }

    const CPoint old = m_OldMouseTracePos;
    // The old lines are taken off where they were drawn: in columns or tiles the cell the
    // mouse left, not the one it is in now.
    const CRect drawn = m_TraceRect.IsRectEmpty() ? trace : m_TraceRect;
    const bool eraseOld = drawn.PtInRect(old) && !IsMouseTraceDrawStart();
    // A point-and-figure chart of boxes wide enough to aim at: the row snaps to the box
    // grid (unless kept where it is) and the column line to the column's centre.
    CCalcBlock* boxes = m_AnalysisChart && m_PriceKind == 11 ? m_CalcBlocks[0] : nullptr;
    if (boxes && (boxes->m_dColumnWidth == DBL_MAX || boxes->m_dColumnWidth < 2.0))
        boxes = nullptr;
    int x = point.x;
    int y = point.y;
    int index = -1;
    if (boxes && keep == 0 && (m_MouseOnYLayer || m_MouseTraceType == 0 || m_MouseTraceType == 2))
        y = boxes->CalcPNFBoxYPos(point.y - boxes->m_rcBlock.top);
    if (boxes && !m_MouseOnYLayer && IsMouseTraceDrawStart() == 0 && (m_MouseTraceType == 1 || m_MouseTraceType == 2)) {
        index = CalcXIdx(point.x) + m_StartIndex;
        x = CalcXCenter_EquiItem(index);
    }
    {
        NotXorPen pen(dc, MakePen(PS_SOLID, 1, TRACE_GREEN));
        if (m_MouseOnYLayer || m_MouseTraceType == 0 || m_MouseTraceType == 2) {
            if (trace.PtInRect(CPoint(x, y)))
                LineSegment(dc, trace.left, y, trace.right, y);
            if (eraseOld)
                LineSegment(dc, drawn.left, old.y, drawn.right, old.y);
        }
        if (!m_MouseOnYLayer && (m_MouseTraceType == 1 || m_MouseTraceType == 2)) {
            const int top = tiles ? m_BasicBlockRegion.top : trace.top;
            const int bottom = tiles ? m_BasicBlockRegion.bottom : trace.bottom;
            if (trace.PtInRect(CPoint(x, y)))
                DrawTileVerticals(dc, x, top, bottom);
            if (eraseOld)
                DrawTileVerticals(dc, old.x, tiles ? m_BasicBlockRegion.top : drawn.top,
                                  tiles ? m_BasicBlockRegion.bottom : drawn.bottom);
        }
    }
    if (trace.PtInRect(CPoint(x, y)))
        DrawMouseDataWnd(dc, CPoint(x, y), axes, index);
    ReleaseChartWndDC(dc);
    m_OldMouseTracePos = CPoint(x, y);
    m_MouseTraceDrawStart = 0;
    m_TraceRect = trace;
}

int CBasicBlock::DrawXLayerResizeBar(CPoint point)
{
    if (point.x < 0 || point.y < m_BlockRegion.top)
        return 0;
    if (m_XLayerResizing) {
        const int distance = m_XLayerResizeStartY == -1 ? 1 : std::abs(point.y - m_XLayerResizeStartY);
        if (distance >= RESIZE_BAR_REACH || point.y <= m_BasicBlockRegion.top || point.y < GetLastChartTopPos())
            return 0;
    }
    DrawResizeBar(point, true);
    return 1;
}

void CBasicBlock::DrawYLayerResizeBar(CPoint point)
{
    if (point.x < 0 || point.y < m_BlockRegion.top)
        return;
    DrawResizeBar(point, false);
}

void CBasicBlock::DrawResizeBar(CPoint point, bool horizontal)
{
    QPainter* dc = GetChartWndDC();
    if (!dc)
        return;
    {
        NotXorPen pen(dc, MakePen(PS_SOLID, 2, RESIZE_BAR_GREY));
        const CRect& r = m_BasicBlockRegion;
        auto bar = [&](CPoint p) {
            if (horizontal)
                LineSegment(dc, r.left, p.y, r.right, p.y);
            else
                LineSegment(dc, p.x, r.top, p.x, r.bottom);
        };
        if (m_BlockRegion.PtInRect(point))
            bar(point);
        if (m_BlockRegion.PtInRect(m_OldMouseTracePos) && !IsMouseTraceDrawStart())
            bar(m_OldMouseTracePos);
    }
    ReleaseChartWndDC(dc);
    m_OldMouseTracePos = point;
    m_MouseTraceDrawStart = 0;
}

void CBasicBlock::DrawMouseTraceRegion()
{
    QPainter* dc = GetChartWndDC();
    if (!dc)
        return;
    {
        NotXorPen pen(dc, MakePen(PS_SOLID, 1, TRACE_GREEN));
        LineSegment(dc, m_MouseRegionAnchorX, m_BasicBlockRegion.top, m_MouseRegionAnchorX, m_BasicBlockRegion.bottom);
    }
    ReleaseChartWndDC(dc);
}

void CBasicBlock::DrawRegionRect(QPainter* dc, int x)
{
    const int left = std::min(m_MouseRegionAnchorX, x);
    const int right = std::max(m_MouseRegionAnchorX, x);
    const int top = m_BasicBlockRegion.top;
    const int bottom = m_BasicBlockRegion.bottom;
    ::Rectangle(dc, CRect(left, top, right, bottom));
    if (m_TileColumnCount < 2)
        return;
    const int step = m_BlockRegion.Width() / m_TileColumnCount;
    if (step <= 0)
        return;
    for (int k = 1; k < m_TileColumnCount && left - k * step >= 0; ++k)
        ::Rectangle(dc, CRect(left - k * step, top, right - k * step, bottom));
    for (int k = 1; k < m_TileColumnCount && right + k * step <= m_BlockRegion.right; ++k)
        ::Rectangle(dc, CRect(left + k * step, top, right + k * step, bottom));
}

void CBasicBlock::DrawMouseRegionBlock(CPoint point)
{
    m_MouseRegionHold = 0;
    const int anchor = m_MouseRegionAnchorX;
    const int oldX = m_OldMouseRegionPos.x;
    if (point.x == oldX || point.x == anchor) {
        m_MouseRegionHold = 1;
        return;
    }
    // The memory DC makes a new painter when it is resized: the one kept from the last draw
    // may be gone, so the current one is asked for.
    RefreshDibDC();
    QPainter* dc = m_pDibDC;
    if (!dc)
        return;

    auto colourFor = [&](int x) {
        if (m_SI_NeedDragRegion == 1)
            return m_SI_RegionColor;
        return x > anchor ? REGION_RIGHT : REGION_LEFT;
    };
    auto penAndBrush = [&](COLORREF colour, QPen& pen, QBrush& brush) {
        if (m_BackGroundType >= 1 && m_BackGroundType <= 7) {
            pen = MakePen(PS_SOLID, 4, m_BlockTextColor);
            brush = Qt::NoBrush;
            return;
        }
        pen = MakePen(PS_SOLID, 1, colour);
        if (m_SI_RegionStyle == REGION_NO_BRUSH)
            brush = Qt::NoBrush;
        else if (m_SI_RegionStyle == REGION_SOLID)
            brush = MakeBrush(colour);
        else
            brush = MakeHatchBrush(m_SI_RegionStyle, colour);
    };

    const bool crossed = !IsMouseRegionDrawStart() && oldX >= 0 && (oldX > anchor) != (point.x > anchor);
    if (crossed) {
        // The rectangle changes colour: the chart is drawn again without it.
        if (m_pBlockChain)
            m_pBlockChain->DrawBlockChain(DPT_WHOLE);
        SetMouseRegionDrawStart(1);
        m_MouseRegionHold = 1;
    }
    // The memory DC makes a new painter when it is resized: the one kept from the last draw
    // may be gone, so the current one is asked for.
    RefreshDibDC();
    dc = m_pDibDC;
    if (!dc)
        return;
    QPen pen;
    QBrush brush;
    penAndBrush(colourFor(point.x), pen, brush);
    {
        NotXorPen mode(dc, pen, brush);
        if (!IsMouseRegionDrawStart())
            DrawRegionRect(dc, oldX);
        DrawRegionRect(dc, point.x);
    }
    CopyMemDC();
    m_OldMouseRegionPos = point;
    SetMouseRegionDrawStart(0);
}
