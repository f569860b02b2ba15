// Indicator dots: a mark of the element's shape at every value, centred on its bar and
// sized by the bar width.
#include "DrawBlock.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/PacketMemory.h"
#include "platform/GdiRaster.h"

#include <QPaintEngine>
#include <QPainter>

#include <algorithm>

namespace {

// Whether a mark drawn again just where the last one was drawn leaves the picture as it is: a
// picture of pixels (a printer or a recording keeps every mark), written opaque, copied, without
// antialiasing (a translucent or blended mark would darken what it covers again).
bool RedrawLeavesThePicture(const QPainter& dc)
{
    const QPainter::CompositionMode mode = dc.compositionMode();
    return dc.isActive() && dc.paintEngine() && dc.paintEngine()->type() == QPaintEngine::Raster
           && !dc.testRenderHint(QPainter::Antialiasing)
           && (mode == QPainter::CompositionMode_SourceOver || mode == QPainter::CompositionMode_Source)
           && dc.pen().color().alpha() == 255 && dc.brush().color().alpha() == 255
           && (dc.brush().style() == Qt::SolidPattern || dc.brush().style() == Qt::NoBrush);
}

} // namespace

void CDrawBlock::DrawIndicaDot(CObjectIndex* pObj, CObjectElement* pElm, int bSelected)
{
    if (!m_pDC)
        return;
    SetPenMode(m_pDC, R2_COPYPEN);
    const CPacketMemory* store = pElm ? pElm->GetElementPacket() : nullptr;
    const int start = m_pBasicBlock->GetStartIndex();
    if (!pObj || !store || start < 0)
        return;
    const RendererRange range = GetRendererRange(pObj);
    if (!range.IsDrawable())
        return;

    RendererDC dc(*this);
    const COLORREF colour = AvoidBackground(pElm->GetLineColor());
    dc.Select(dc.MakePen(pElm->GetLineStyle(), pElm->GetLineWeight(), colour));
    dc.Select(dc.MakeBrush(colour));
    const ElmValueSource source = GetElmValueSource(pObj, pElm, 1);
    const double base = ElmPercentBase(pObj);
    const int shape = pElm->GetSubInfo1();
    const int last = ElmLastIndex(*store);
    const bool freeLayout = m_bVolumeCandle == 1 || m_bWideBar == 0;

    int x = CalcXCenterPos(0, 0);
    double w = CalcXWidth(0);
    int h = std::max(int(w / PointMarkDivisor(w)), 2);
    // On a dense chart many bars share a pixel column and a row: a mark just where the one
    // before it went is not drawn again.
    const bool skipRepeats = RedrawLeavesThePicture(*m_pDC);
    CRect lastMark(0, 0, -1, -1);
    for (int i = start, k = 1; i <= last; ++i, ++k) {
        const double v = source.At(i);
        if (v != DBL_MAX) {
            const int y = ElmYPos(v, range, base, 0);
            const CRect mark(x - h, y - h, x + h, y + h);
            if (!skipRepeats || mark != lastMark)
                DrawPointMarkShape(*this, m_pDC, shape, mark, 0);
            lastMark = mark;
        }
        if (freeLayout) {
            x = CalcXCenterPos(k, 0);
            if (m_bVolumeCandle == 1) {
                // Bars sized by their volume may get marks down to a pixel.
                w = CalcXWidth(k);
                h = std::max(int(w / PointMarkDivisor(w)), 1);
            }
        } else {
            x += 1 + int(w);
        }
    }
    if (bSelected == 1)
        DrawIndicaSelectMarks(pObj, pElm, range.max, range.min, w, 0);
}
