// The counter-clockwise curve over the price block: price on the block's scale against
// volume on an axis laid across the block, joined bar by bar, coloured anew and dated at
// every change of period; with the scatter chart it shares the volume axis, the
// least-squares line of price on volume and the volume range at the bottom corners.
#include "CycleColorTable.h"
#include "DrawBlockExCalcAxis.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/ValueFormat.h"
#include "ChartPaint/BasicBlock.h"
#include "platform/GdiPen.h"
#include "platform/GdiText.h"

#include <algorithm>
#include <array>

namespace {

// Date-times as dates, or dates and times of day.
constexpr int DATE_LAYOUT = 18;

} // namespace

// Finds the volume extremes of the bars in view. Equal extremes are refused too, since an axis
// needs two different volumes to spread over. When the pane has no bars, max and min are left
// untouched.
bool CDrawBlock::GetExCalcVolumeRange(CPacketMemory& series, double& max, double& min) const
{
    const CBasicBlock& pane = *m_pBasicBlock;
    if (pane.GetPacketViewSize() <= 0 || pane.GetPacketTotSize() <= 0)
        return false;
    max = CHART_NO_MAXIMUM;
    min = DBL_MAX;
    series.GetMaxMinValue(pane.GetStartIndex(), pane.GetEndIndex(), PDT_VOLUME, max, min, 1, 0);
    return IsDrawableRange(max, min) && max != min;
}

int CDrawBlock::ExCalcVolumeX(double volume, double max, double min) const
{
    // The axis puts the largest volume left; mirrored, the smallest lies left.
    return m_rcBlock.left + m_rcBlock.right - CalcValueRatio(volume, max, min);
}

// Points carry raw volume and raw price; only the two end points are turned into pixels. For (1,
// 10) and (3, 14) the means are 2 and 12, covariance 4 and variance 2, giving slope 2 and
// intercept 8.
void CDrawBlock::DrawExCalcRegression(const ExCalcAxis& axis, const QList<QPointF>& points, double volMax,
                                      double volMin)
{
    // The least-squares line of price (y) on volume (x) through the points drawn.
    if (points.isEmpty())
        return;
    double sumPrice = 0.0, sumVolume = 0.0;
    for (const QPointF& p : points) {
        sumVolume += p.x();
        sumPrice += p.y();
    }
    const double meanVolume = sumVolume / points.size();
    const double meanPrice = sumPrice / points.size();
    double covariance = 0.0, variance = 0.0;
    for (const QPointF& p : points) {
        covariance += (p.y() - meanPrice) * (p.x() - meanVolume);
        variance += (p.x() - meanVolume) * (p.x() - meanVolume);
    }
    // A single point, or points that share one volume, have no spread to fit and would divide by
    // zero.
    if (variance == 0.0)
        return;
    const double slope = covariance / variance;
    const double intercept = meanPrice - slope * meanVolume;
    RendererDC dc(*this);
    dc.Select(dc.MakePen(PS_SOLID, 1, m_pBasicBlock->GetBlockTextColor()));
    // The fitted price at either volume extreme can lie beyond the price scale, so the line is cut
    // at the block's edges.
    ClipToBlock();
    Line(m_pDC, ExCalcVolumeX(volMin, volMax, volMin), axis.Row(slope * volMin + intercept),
         ExCalcVolumeX(volMax, volMax, volMin), axis.Row(slope * volMax + intercept));
    Unclip();
}

// The low volume goes to the bottom left corner and the high one to the bottom right, matching the
// mirrored axis of ExCalcVolumeX.
void CDrawBlock::DrawExCalcVolumeLabels(double volMax, double volMin)
{
    const auto text = [this](double v) {
        if (m_nDepressUnit != 0)
            v = GetDepressedValue(v, m_nDepressUnit);
        return GetYPacketStringOfFormat(v, 0, m_nValueFormat);
    };
    const QString low = text(volMin);
    const QString high = text(volMax);
    // The height comes from a fixed sample, so both labels stand on the same row whatever their
    // digits.
    const int th = GetTextHeight(m_pDC, QStringLiteral("텍스트"));
    const COLORREF oldColour = SetTextColor(m_pDC, m_pBasicBlock->GetBlockTextColor());
    RECT left{m_rcBlock.left + 1, m_rcBlock.bottom - th - 1, m_rcBlock.left + 1 + GetTextWidth(m_pDC, low),
              m_rcBlock.bottom - 1};
    DrawTextW(m_pDC, low, &left, DT_LEFT);
    RECT right{m_rcBlock.right - GetTextWidth(m_pDC, high) - 1, m_rcBlock.bottom - th - 1, m_rcBlock.right - 1,
               m_rcBlock.bottom - 1};
    DrawTextW(m_pDC, high, &right, DT_RIGHT);
    SetTextColor(m_pDC, oldColour);
}

// The series is read by the pane's bar index, so its rows run parallel to the bars in view. Every
// check comes before the first drawing call, and a flat price scale is refused because Row is
// called here without its flat-middle option.
void CDrawBlock::DrawExCalcCounterClockwise(const CObjectIndex& price)
{
    const CBasicBlock& pane = *m_pBasicBlock;
    const ExCalcAxis axis(*this, price);
    CPacketMemory* series = pane.GetPacket(7);
    double volMax = CHART_NO_MAXIMUM, volMin = DBL_MAX;
    if (!series || series->GetPacketSize() < 2 || !axis.IsUsable() || axis.Max() == axis.Min()
        || !GetExCalcVolumeRange(*series, volMax, volMin))
        return;
    const CObjectElement& element = *price.GetObjElement(0);
    const int start = pane.GetStartIndex();
    const int end = pane.GetEndIndex();
    // Starts at the later of the view's first bar and the first close available; if that lies
    // after the view there is nothing to draw.
    const int first = std::max(start, series->GetFirstAvailIndex(PDT_CLOSE));
    if (first < 0 || first > end)
        return;
    // Half the side of a period mark follows the bar width within 3 to 5 pixels: a width of 4
    // gives 3, 8 gives 4 and 20 gives 5.
    const int half = std::clamp(int(m_dBarWidth / 2), 3, 5);
    const int th = GetTextHeight(m_pDC, QStringLiteral("텍스트"));
    const int middleX = (m_rcBlock.left + m_rcBlock.right) / 2;

    RendererDC dc(*this);
    const COLORREF oldColour = SetTextColor(m_pDC, pane.GetBlockTextColor());
    int colour = 0;
    // Reads the current colour index, so it has to be called again after each change of that index
    // for lines and marks to follow.
    const auto usePeriodColour = [&] {
        dc.Select(dc.MakePen(element.GetLineStyle(), element.GetLineWeight(), CycleColorTable[size_t(colour)]));
        dc.Select(dc.MakeBrush(CycleColorTable[size_t(colour)]));
    };
    // The box begins half a text height above y, which centres the text on the point's row; its
    // 100 pixels of height leave ample room below.
    const auto label = [&](const QString& text, int left, int right, int y, UINT format) {
        RECT box{left, y - th / 2, right, y - th / 2 + 100};
        DrawTextW(m_pDC, text, &box, format);
    };
    const auto dateText = [](double dateTime) { return GetXPacketStringOfFormat(dateTime, DATE_LAYOUT, 0, 0); };

    // Collects volume as x and price as y for the regression, unscaled.
    QList<QPointF> points;
    double p = series->GetValue(PDT_CLOSE, first);
    double v = series->GetValue(PDT_VOLUME, first);
    int x = ExCalcVolumeX(v, volMax, volMin);
    int y = axis.Row(p);
    points.append(QPointF(v, p));
    usePeriodColour();
    const QString startText = QStringLiteral("[Start:%1]").arg(dateText(series->GetValue(PDT_DATETIME, first)));
    label(startText, x + 1, x + 1 + GetTextWidth(m_pDC, startText), y, DT_LEFT);
    Rectangle(m_pDC, x - half, y - half, x + half, y + half);
    for (int i = first + 1; i <= end; ++i) {
        p = series->GetValue(PDT_CLOSE, i);
        v = series->GetValue(PDT_VOLUME, i);
        // A skipped bar leaves x and y at the last point drawn, so the next line bridges the gap.
        if (p == DBL_MAX || v == DBL_MAX)
            continue;
        // The scale limits are in displayed units, percentages on the percent scale, so the price
        // is converted before the comparison; volume is compared raw.
        const double shown = axis.Shown(p);
        if (shown > axis.Max() || shown < axis.Min() || v > volMax || v < volMin)
            continue;
        // Added only after the range checks, so bars left out of the curve do not influence the
        // fitted line either.
        points.append(QPointF(v, p));
        const int nx = ExCalcVolumeX(v, volMax, volMin);
        const int ny = axis.Row(p);
        if (nx != x || ny != y)
            Line(m_pDC, x, y, nx, ny);
        // Moved on before the period test, so the mark and date below stand at the new point,
        // while the line leading to it keeps the old period's colour.
        x = nx;
        y = ny;
        const double before = series->GetValue(PDT_DATETIME, i - 1);
        const double now = series->GetValue(PDT_DATETIME, i);
        // An empty answer means that both bars belong to the same period, and the curve simply
        // goes on in its colour.
        if (before == DBL_MAX || now == DBL_MAX || pane.GetPeriodDifference(before, now, i == end ? 1 : 0).isEmpty())
            continue;
        // A new period: the next colour, a mark and the date beside the point, away from
        // the block's nearer edge.
        colour = (colour + 1) % int(CycleColorTable.size());
        // Selected before the mark is drawn, so the mark already has the new period's colour.
        usePeriodColour();
        Rectangle(m_pDC, x - half, y - half, x + half, y + half);
        const QString date = dateText(now);
        const int width = GetTextWidth(m_pDC, date);
        if (x < middleX)
            label(date, x, x + width, y, DT_LEFT);
        else
            label(date, x - width - 1, x, y, DT_RIGHT);
    }
    SetTextColor(m_pDC, oldColour);
    // Waits for the loop to end because the fit needs the complete set of points; the line and the
    // corner volumes are then drawn over the curve.
    DrawExCalcRegression(axis, points, volMax, volMin);
    DrawExCalcVolumeLabels(volMax, volMin);
}
