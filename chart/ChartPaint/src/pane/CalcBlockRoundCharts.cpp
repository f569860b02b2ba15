// What the round special charts (pies, radar, time circle) share: the rectangle they fill
// and the deep pie's and the radar's angles.
#include "CalcBlock.h"

#include <algorithm>
#include <cmath>

namespace {

// The deep pie turns degrees into radians with pi taken as 3.14159.
constexpr double kDeepPieRadiansPerDegree = 0.017453277777777776;

} // namespace

CRect CCalcBlock::GetRoundChartRect(const CRect& region, int textHeight) const
{
    const double margin = (1.0 - m_dDrawRatio) * 0.5;
    const int dx = int(region.Width() * margin);
    const int dy = int(region.Height() * margin);
    CRect rect(region.left + dx, region.top + dy, region.right - dx, region.bottom - dy);
    if (m_pBasicBlock && m_pBasicBlock->GetTitleDspType() != -1)
        rect.top += textHeight + 1;
    return rect;
}

CRect CCalcBlock::SquareAtTopLeft(const CRect& rect)
{
    const int side = std::min(rect.Width(), rect.Height());
    return CRect(rect.left, rect.top, rect.left + side, rect.top + side);
}

CPoint CCalcBlock::DeepPieRimPoint(int cx, int cy, double r, double degrees)
{
    if (degrees == 360.0)
        return CPoint(int(cx - r), cy - 1);
    const double a = degrees * kDeepPieRadiansPerDegree;
    return CPoint(int(cx - std::cos(a) * r), int(cy + std::sin(a) * r));
}

int CCalcBlock::RadarDataAngle(int spoke, int spokes)
{
    return spokes > 0 ? spoke * (360 / spokes) : 0;
}
