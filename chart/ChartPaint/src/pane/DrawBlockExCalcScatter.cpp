// The scatter chart over the price block: one mark a visible bar at its close against its
// volume, in the up or down colours by the bar's direction and larger at the last bar, with
// the least-squares line and the volume range of the counter-clockwise curve.
#include "DrawBlockExCalcAxis.h"
#include "ScatterMarks.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartPaint/BasicBlock.h"
#include "platform/GdiPen.h"

// Bars outside the value range, outside the volume range or without a close or volume leave no
// mark and take no part in the regression, since only plotted points are collected. Nothing is
// drawn when the value range is undrawable or has no height, or when no volume range can be found.
void CDrawBlock::DrawExCalcScatter(const CObjectIndex& price)
{
    const CBasicBlock& pane = *m_pBasicBlock;
    const ExCalcAxis axis(*this, price);
    CPacketMemory* series = pane.GetPacket(0);
    double volMax = CHART_NO_MAXIMUM, volMin = DBL_MAX;
    if (!series || !IsDrawableRange(axis.Max(), axis.Min()) || axis.Max() == axis.Min()
        || !GetExCalcVolumeRange(*series, volMax, volMin))
        return;
    const CObjectElement& element = *price.GetObjElement(0);
    const int style = element.GetLineStyle();
    const int weight = element.GetLineWeight();
    // Swapping exchanges the roles of the up and down colours only; the direction test for each
    // bar below stays the same.
    const bool swap = m_bSwapUpDown == 1;
    RendererDC dc(*this);
    CPen* upPen = dc.MakePen(style, weight, swap ? element.GetDnOutSideColor() : element.GetUpOutSideColor());
    CPen* downPen = dc.MakePen(style, weight, swap ? element.GetUpOutSideColor() : element.GetDnOutSideColor());
    CPen* lastPen = dc.MakePen(style, weight + 2, element.GetOffOutSideColor());
    CBrush* upBrush = dc.MakeBrush(swap ? element.GetDnInSideColor() : element.GetUpOutSideColor());
    CBrush* downBrush = dc.MakeBrush(swap ? element.GetUpInSideColor() : element.GetDnOutSideColor());
    CBrush* lastBrush = dc.MakeBrush(element.GetOffOutSideColor());
    const int half = ScatterMarkHalfSize(m_dBarWidth);
    // The width is truncated, so 1.9 gives hollow marks and 2.0 filled ones. The hollow brush is
    // selected once and stays until the last bar, which takes its own brush at any width.
    const bool filled = int(m_dBarWidth) > 1;
    if (!filled)
        dc.HollowBrush();
    const int shape = element.GetSubInfo1();
    const int start = pane.GetStartIndex();
    const int end = pane.GetEndIndex();

    QList<QPointF> points;
    CPen* current = nullptr;
    for (int i = start; i <= end; ++i) {
        const double close = series->GetValue(PDT_CLOSE, i);
        const double volume = series->GetValue(PDT_VOLUME, i);
        if (close == DBL_MAX || volume == DBL_MAX)
            continue;
        // The range test compares the shown value, as the axis limits do, while Row and the
        // regression points take the raw close.
        const double shown = axis.Shown(close);
        if (shown > axis.Max() || shown < axis.Min() || volume > volMax || volume < volMin)
            continue;
        const int x = ExCalcVolumeX(volume, volMax, volMin);
        const int y = axis.Row(close);
        if (i == end) {
            dc.Select(lastPen);
            dc.Select(lastBrush);
            DrawScatterMarkShape(*this, m_pDC, shape, x, y, half + 2);
        } else {
            // A bar that closes at its open counts as up.
            const bool up = shown >= axis.Shown(series->GetValue(PDT_OPEN, i));
            CPen* pen = up ? upPen : downPen;
            // Pen and brush change together and only when the direction flips; the last bar may
            // bypass this tracking because no bar follows it.
            if (pen != current) {
                dc.Select(current = pen);
                if (filled)
                    dc.Select(up ? upBrush : downBrush);
            }
            DrawScatterMarkShape(*this, m_pDC, shape, x, y, half);
        }
        points.append(QPointF(volume, close));
    }
    DrawExCalcRegression(axis, points, volMax, volMin);
    DrawExCalcVolumeLabels(volMax, volMin);
}
