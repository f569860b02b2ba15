// The swing points' automatic trend lines (a resistance line over the peaks, a support line
// under the troughs) and the data-count method's zigzag through the visible turns with the fan
// lines from its highest peak and lowest trough.
#include "DrawBlock.h"

#include "SwingScanGuard.h"
#include "SwingZigzag.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartPaint/BasicBlock.h"
#include "platform/GdiPen.h"
#include "platform/MessageBox.h"

#include <QCoreApplication>

#include <cfloat>

namespace {

// Style 0 is a dotted hairline, any other a solid line that many pixels wide.
CPen* SwingTrendPen(CDrawBlock::RendererDC& dc, const CObjectElement& element)
{
    const int style = element.GetLineStyle();
    return style == 0 ? dc.MakePen(PS_DOT, 1, element.GetSameLineColor())
                      : dc.MakePen(PS_SOLID, style, element.GetSameLineColor());
}

} // namespace

void CDrawBlock::DrawSwingTrendLines(const SwingPaint& paint, RendererDC& dc)
{
    const CPacketMemory* price = m_pBasicBlock->GetPacket(0);
    if (!price)
        return;
    ClipToBlock();
    const int start = m_pBasicBlock->GetStartIndex(), end = m_pBasicBlock->GetEndIndex();
    for (int e = 0; e < 2; ++e) {
        const CObjectElement* element = m_SwingObject.GetObjElement(e);
        dc.Select(SwingTrendPen(dc, *element));
        if (paint.calcType == 0) {
            // The calculation's two trend points of this kind, base parameters 0-1 or 2-3.
            const tagBaseParam p0 = m_SwingObject.GetLogicBaseParam(2 * e);
            const tagBaseParam p1 = m_SwingObject.GetLogicBaseParam(2 * e + 1);
            const CPoint a(CalcXCenter(p0.nIndex), SwingPointY(p0.dValue, paint.percent));
            if (paint.trend == 1) {
                if (p0.dValue != DBL_MAX && p1.dValue != DBL_MAX)
                    LineExtBoth(m_pDC, a, CPoint(CalcXCenter(p1.nIndex), SwingPointY(p1.dValue, paint.percent)));
            } else if (p0.dValue != DBL_MAX) {
                Line(m_pDC, m_rcBlock.left, a.y, m_rcBlock.right, a.y);
            }
            continue;
        }
        // Consecutive turns, one of them in view: a falling pair of peaks or a rising pair of
        // troughs, drawn from the first through the second and on.
        const CPacketMemory* turns = element->GetElementPacket();
        const ENPacketDataType column = IsLineTypeStyle() == 1 ? PDT_CLOSE : (e == 0 ? PDT_HIGH : PDT_LOW);
        const int rows = turns ? turns->GetPacketSize() : 0;
        for (int n = 0; n + 1 < rows; ++n) {
            const int d0 = int(turns->GetValue(PDT_DATETIME, n)), d1 = int(turns->GetValue(PDT_DATETIME, n + 1));
            const double v0 = turns->GetValue(PDT_CLOSE, n), v1 = turns->GetValue(PDT_CLOSE, n + 1);
            const bool inView = (d0 >= start && d0 <= end) || (d1 >= start && d1 <= end);
            if (!inView || v0 == DBL_MAX || v1 == DBL_MAX || (e == 0 ? v1 > v0 : v1 < v0))
                continue;
            LineExtEnd(m_pDC, CPoint(SwingPointX(d0), SwingPointY(price->GetValue(column, d0), paint.percent)),
                       CPoint(SwingPointX(d1), SwingPointY(price->GetValue(column, d1), paint.percent)));
        }
    }
    Unclip();
}

void CDrawBlock::DrawSwingZigzag(const SwingPaint& paint, RendererDC& dc, SwingScanGuard& guard)
{
    const COLORREF text = m_pBasicBlock->GetBlockTextColor();
    dc.Select(dc.MakePen(PS_SOLID, 0, text));
    const SwingZigzag zigzag = BuildSwingZigzag(paint.peaks, paint.troughs, m_rcBlock.right, guard);
    for (const auto& [from, to] : zigzag.legs)
        Line(m_pDC, from, to);
    for (const SwingFanLine& fan : SwingFanLines(zigzag)) {
        if (fan.extend)
            LineExtEnd(m_pDC, fan.from, fan.to);
        else
            Line(m_pDC, fan.from, fan.to);
    }
    dc.Select(dc.MakePen(PS_DASHDOTDOT, 1, text));
    Line(m_pDC, zigzag.high.x, m_rcBlock.top, zigzag.high.x, m_rcBlock.bottom);
    Line(m_pDC, zigzag.low.x, m_rcBlock.top, zigzag.low.x, m_rcBlock.bottom);
    // A move that ran away is told to the user once the paint is over (a modal box inside it
    // would paint the chart again while it is half drawn), and only once for the block.
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || guard.Stopped().empty() || m_bSwingGuardTold)
        return;
    m_bSwingGuardTold = true;
    for (const int move : guard.Stopped())
        QMetaObject::invokeMethod(
            app, [text = SwingLoopGuardText(move)] { AfxMessageBox(text, MB_OK); }, Qt::QueuedConnection);
}
