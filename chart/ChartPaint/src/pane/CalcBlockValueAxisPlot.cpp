// The value X axis of the counter-clockwise curve and the scatter chart, and their
// least-squares line.
#include "CalcBlockValueAxisPlot.h"

#include "CalcBlock.h"
#include "CalcBlockBarWalk.h"
#include "RendererObjects.h"

#include "ChartKernel/AnalGeometry.h"
#include "ChartKernel/PacketMemory.h"
#include "platform/GdiPen.h"

#include <cmath>

// The two flat flags are taken once, here, while X and Y read the block's ranges at each call.
// Make the object after the ranges are set, and make a new one when they change, or the flags and
// the ranges disagree.
CalcValueAxisPlot::CalcValueAxisPlot(const CCalcBlock& block)
    : m_block(block), m_flatVolume(block.m_dVolMax == block.m_dVolMin), m_flatValue(block.m_dYMax == block.m_dYMin)
{
}

bool CalcValueAxisPlot::IsUsable() const
{
    return IsCalcRangeSet(m_block.m_dYMax, m_block.m_dYMin) && IsCalcRangeSet(m_block.m_dVolMax, m_block.m_dVolMin);
}

int CalcValueAxisPlot::X(double volume) const
{
    const CRect& r = m_block.m_rcBlock;
    // A flat range has no span to scale a volume by, so each volume lands on the middle column.
    if (m_flatVolume)
        return (r.left + r.right) / 2;
    // Mirrors the column within the block: with left 10 and right 110, a position of 10 from
    // CalcXPosOfValue becomes 110.
    return r.left + r.right - m_block.CalcXPosOfValue(volume, m_block.m_dVolMax, m_block.m_dVolMin);
}

int CalcValueAxisPlot::Y(double close) const
{
    const CRect& r = m_block.m_rcBlock;
    if (m_flatValue)
        return (r.top + r.bottom) / 2;
    return m_block.CalcYPosInRange(close, m_block.m_dYMax, m_block.m_dYMin, 0);
}

bool CalcValueAxisPlot::InRange(double close, double volume) const
{
    return close != DBL_MAX && volume != DBL_MAX && m_block.m_dYMin <= close && close <= m_block.m_dYMax
        && m_block.m_dVolMin <= volume && volume <= m_block.m_dVolMax;
}

void CalcValueAxisPlot::DrawLeastSquaresLine(CCalcBlock& block, const CPacketMemory& series, int from, int to,
                                             double meanVolume, double meanClose) const
{
    // Both sums stay undivided, as the record count cancels in their ratio. Volumes 1 and 3 with
    // closes 2 and 6 have means 2 and 4: covariance 4, variance 2, so b is 2 and a is 0.
    double covariance = 0.0;
    double variance = 0.0;
    for (int i = from; i <= to; ++i) {
        const double c = series.GetValue(PDT_CLOSE, i);
        const double v = series.GetValue(PDT_VOLUME, i);
        if (c == DBL_MAX || v == DBL_MAX)
            continue;
        covariance += (c - meanClose) * (v - meanVolume);
        variance += (v - meanVolume) * (v - meanVolume);
    }
    if (variance == 0.0 || !std::isfinite(covariance / variance))
        return;
    const double b = covariance / variance;
    const double a = meanClose - b * meanVolume;
    const double volMax = block.m_dVolMax;
    const double volMin = block.m_dVolMin;
    const CPoint p1(X(volMax), Y(a + b * volMax));
    const CPoint p2(X(volMin), Y(a + b * volMin));
    {
        RendererObjects dc(block, block.m_pMemDC, block.m_pDC);
        dc.Select(dc.MakePen(PS_SOLID, 1, block.IndicaAvoidBackground(block.m_pBasicBlock->GetBlockTextColor())));
        block.LineExtBoth(block.m_pDC, p1, p2);
    }
    const QString label = LeastSquaresLabel(p1, p2);
    // An empty label leaves m_strWork as it was.
    if (!label.isEmpty())
        block.m_strWork = QStringLiteral("%1:%2").arg(QStringLiteral("LinearReg"), label);
}

QString CalcValueAxisPlot::LeastSquaresLabel(CPoint p1, CPoint p2)
{
    // Rows grow downwards, so a positive pixel slope falls on the screen and is printed with a
    // minus, while k, the row at column 0, keeps its sign. For p1 (110, 60) and p2 (10, 10), s is
    // 0.5 and k is 5: "y=-0.500x+5.000".
    const double s = GetLineSlope(p2, p1);
    if (s == DBL_MAX)
        return {};
    const double k = p1.y - p1.x * s;
    const double as = std::fabs(s);
    const double ak = std::fabs(k);
    if (s > 0) {
        if (k > 0)
            return QString::asprintf("y=-%.3fx+%.3f", as, k);
        if (k < 0)
            return QString::asprintf("y=-%.3fx-%.3f", as, ak);
        return QString::asprintf("y=-%.3fx", as);
    }
    if (s < 0) {
        if (k > 0)
            return QString::asprintf("y=%.3fx+%.3f", as, k);
        if (k < 0)
            return QString::asprintf("y=%.3fx-%.3f", as, ak);
        return QString::asprintf("y=%.3fx", as);
    }
    // Only a level line gets here, so k is simply the row of p1.
    if (k > 0)
        return QString::asprintf("y=%.3f", k);
    if (k < 0)
        return QString::asprintf("y=-%.3f", ak);
    return QStringLiteral("y=0");
}
