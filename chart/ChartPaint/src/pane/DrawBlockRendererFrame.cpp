// What every renderer of the block shares: the range it draws against, values turned into
// pixels, the bar stepping, the background rules for colours and fills, and the pens and
// brushes of one call.
#include "DrawBlock.h"

#include "ChartKernel/ColorUtil.h"
#include "ChartKernel/GlobalMemDC.h"

#include <cmath>

bool CDrawBlock::IsDrawableRange(double max, double min)
{
    return max != DBL_MAX && min != DBL_MAX && max != CHART_UNSET_MAXIMUM;
}

CDrawBlock::RendererRange CDrawBlock::GetRendererRange(const CObjectIndex* object) const
{
    // Values are drawn as percentages exactly when the range is the percent scale.
    RendererRange range;
    range.percent = GetObjYScaleMaxMin(object, range.max, range.min);
    return range;
}

double CDrawBlock::ToPercentOfBase(double v, double base)
{
    if (v == DBL_MAX || base == 0.0 || base == DBL_MAX)
        return v;
    return (v - base) / std::fabs(base) * 100.0;
}

double CDrawBlock::ToRendererValue(double v, int percent) const
{
    return percent == 1 ? ToPercentOfBase(v, m_dCompareBaseValue) : v;
}

int CDrawBlock::RendererYPos(double v, double max, double min, int bottom) const
{
    if (v == DBL_MAX)
        return -1;
    if (max == min)
        return BlockMiddleY();
    return CalcYPosInRange(v, max, min, bottom);
}

int CDrawBlock::NextBarCenter(int x, int rel) const
{
    if (IsFixedBarStep())
        return x + int(m_dBarWidth) + 1;
    return CalcXCenterPos(rel + 1, 0);
}

COLORREF CDrawBlock::AvoidBackgroundOf(const CBasicBlock& pane, COLORREF color)
{
    if (pane.GetBackGroundType() == 0 && color == pane.GetBlockBGColor())
        return InvertColor(color);
    return color;
}

int CDrawBlock::IsXORFillBackground() const
{
    const int type = m_pBasicBlock->GetBackGroundType();
    return type != 1 && type != 2 ? 1 : 0;
}

COLORREF CDrawBlock::XORFillColor(COLORREF color) const
{
    return ChangeXORColor(color, m_pBasicBlock->GetBlockBGColor());
}

CDrawBlock::RendererDC::RendererDC(CDrawBlock& block, bool copyMode)
    : RendererObjects(block, block.m_pMemDC, block.m_pDC, copyMode)
{
}
