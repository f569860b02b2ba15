// The small questions the pane, the value axes and the layout ask a special-chart block:
// how many objects of a kind it holds, the current range of its first scale and the
// rectangle it covers with its axes.

#include "CalcBlock.h"
#include "DrawBlock.h"

#include "ChartKernel/PacketMemory.h"

namespace {

bool IsUnsetMaximum(double max)
{
    return max == CHART_UNSET_MAXIMUM || max == DBL_MAX;
}

bool IsUnsetMinimum(double min)
{
    return min == DBL_MAX || min == CHART_UNSET_MAXIMUM;
}

} // namespace

int CCalcBlock::GetKindObjCount(ENObjectKindType kind, ENObjectYScaleType yScale) const
{
    // Kind -1 counts every object: the Y-scale filter belongs to a kind.
    if (kind == -1)
        return int(m_arrObject.size());
    int count = 0;
    for (const CObjectIndex* object : m_arrObject)
        if (object->GetObjectKindType() == kind && (yScale == -1 || object->GetObjYScaleType() == yScale))
            ++count;
    return count;
}

double CCalcBlock::GetYMaxValue() const
{
    switch (GetFirstObjYScaleType()) {
    case 0: {
        if (!IsUnsetMaximum(m_dYMax))
            return m_dYMax;
        // A price scale not measured yet reads the closes of all price data.
        CPacketMemory* prices = m_pBasicBlock->GetPacket(0);
        return prices ? prices->GetMaxValue(0, prices->GetPacketSize() - 1, PDT_CLOSE, 1, 0) : CHART_UNSET_MAXIMUM;
    }
    case 1:
        return IsUnsetMaximum(m_dLeftYMax) ? CHART_UNSET_MAXIMUM : m_dLeftYMax;
    default:
        return CHART_UNSET_MAXIMUM;
    }
}

double CCalcBlock::GetYMinValue() const
{
    switch (GetFirstObjYScaleType()) {
    case 0: {
        if (!IsUnsetMinimum(m_dYMin))
            return m_dYMin;
        CPacketMemory* prices = m_pBasicBlock->GetPacket(0);
        return prices ? prices->GetMinValue(0, prices->GetPacketSize() - 1, PDT_CLOSE, 1, 0) : DBL_MAX;
    }
    case 1:
        return IsUnsetMinimum(m_dLeftYMin) ? DBL_MAX : m_dLeftYMin;
    default:
        return DBL_MAX;
    }
}

CRect CCalcBlock::GetChartRect() const
{
    return CDrawBlock::ChartRectWithAxes(m_rcBlock, m_nYLayerMode, m_pLeftYLayer, m_pRightYLayer,
                                         m_pBasicBlock->IsYLayerLeft_Auto());
}

double CCalcBlock::GetForcedFloatingValue() const
{
    double step = 1.0;
    for (int i = 0; i < m_nFloatPoint; ++i)
        step /= 10.0;
    return step;
}
