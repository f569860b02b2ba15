/*
 * Answers what a block's value axes ask about it: ranges, decimals, scale switches, objects and
 * their values. The answers that depend on the block are taken from m_block at the moment of the
 * call, from a field or by passing the question on, so nothing is cached here and a changed block
 * shows at the next call. Objects are asked for by their position in the block, and a few answers
 * are constants.
 */
#include "BlockAxisLink.h"

#include "DrawBlock.h"

#include "ChartDataStore/ObjectIndex.h"

CRect BlockAxisLink::GetBlockRect() const
{
    return m_block.m_rcBlock;
}

int BlockAxisLink::IsInvertYAxis() const
{
    return m_block.m_bInvertScale;
}

// Position 0 is a valid index, so the test is for 0 or more: a price object at position 0 gives 1,
// an index of -1 gives 0.
int BlockAxisLink::HasPriceObject() const
{
    return m_block.GetPriceObjIndex() >= 0 ? 1 : 0;
}

int BlockAxisLink::HasVolumeObject() const
{
    return m_block.GetVolumeObjIndex() >= 0 ? 1 : 0;
}

int BlockAxisLink::GetFirstFloatPoint() const
{
    return m_block.GetFirstFloatPoint();
}

double BlockAxisLink::GetFirstFloatingValue() const
{
    return m_block.GetFirstFloatingValue();
}

int BlockAxisLink::GetSelObjFloatPoint() const
{
    return m_block.GetSelObjFloatPoint();
}

double BlockAxisLink::GetSelObjFloatingValue() const
{
    return m_block.GetSelObjFloatingValue();
}

int BlockAxisLink::GetIndexFloatPoint(int position) const
{
    return m_block.GetIndexFloatPoint(position);
}

double BlockAxisLink::GetIndexFloatingValue(int position) const
{
    return m_block.GetIndexFloatingValue(position);
}

int BlockAxisLink::IsCommaValue() const
{
    // The block's thousands-separator switch (value-axis setting 11, on by default).
    return m_block.m_nValueFormat;
}

int BlockAxisLink::GetUnitExponent() const
{
    return m_block.m_nDepressUnit;
}

int BlockAxisLink::GetFirstObjYScaleType() const
{
    return m_block.GetFirstObjYScaleType();
}

// Gives -1 when nothing stands at position 0, because 0 is itself an object kind (price) and
// cannot mean none.
int BlockAxisLink::GetFirstObjKind() const
{
    const CObjectIndex* first = m_block.GetIndexObject(0);
    return first ? first->GetObjectKindType() : -1;
}

int BlockAxisLink::GetPriceKind() const
{
    return m_block.m_nPriceKind;
}

int BlockAxisLink::IsCompareRateScale() const
{
    return m_block.IsCompareRateScale();
}

double BlockAxisLink::GetCompareBaseValue() const
{
    return m_block.m_dCompareBaseValue;
}

int BlockAxisLink::GetCompareMode() const
{
    return m_block.m_CompareBase[0];
}

int BlockAxisLink::IsZeroBaseScale() const
{
    return m_block.IsZeroBaseBlock();
}

// Both ends are written whichever range is asked for. A number outside 0 to 2, negative ones
// included, falls through to the left range and is not reported.
void BlockAxisLink::GetYRange(int which, double& max, double& min) const
{
    switch (which) {
    case 0: max = m_block.m_dPriceYMax; min = m_block.m_dPriceYMin; break;
    case 1: max = m_block.m_dVolYMax; min = m_block.m_dVolYMin; break;
    case 2: max = m_block.m_dEtcYMax; min = m_block.m_dEtcYMin; break;
    default: max = m_block.m_dLeftYMax; min = m_block.m_dLeftYMin; break;
    }
}

double BlockAxisLink::GetObjYMaxValue(int position) const
{
    return m_block.GetObjYScaleMax(position);
}

double BlockAxisLink::GetObjYMinValue(int position) const
{
    return m_block.GetObjYScaleMin(position);
}

void BlockAxisLink::GetSelObjYMaxMin(double& max, double& min) const
{
    m_block.GetYLayerMaxMin(max, min);
}

int BlockAxisLink::GetSelObjYScaleType() const
{
    return m_block.GetSelObjYScaleType();
}

int BlockAxisLink::CalcYPosInRange(double value, double max, double min, int volumeScale) const
{
    return m_block.CalcYPosInRange(value, max, min, volumeScale);
}

int BlockAxisLink::GetObjectCount() const
{
    return int(m_block.m_arrObject.size());
}

int BlockAxisLink::GetObjectKind(int position) const
{
    const CObjectIndex* object = m_block.GetIndexObject(position);
    return object ? object->GetObjectKindType() : -1;
}

// A position without an object counts 0 elements, so a loop over the count does nothing there.
int BlockAxisLink::GetObjectElementCount(int position) const
{
    const CObjectIndex* object = m_block.GetIndexObject(position);
    return object ? object->GetObjElementCount() : 0;
}

double BlockAxisLink::GetObjElementValue(int position, int element, int row) const
{
    return m_block.GetObjElmValue(position, element, row);
}

int BlockAxisLink::GetYLastDataInfo_1() const
{
    return m_block.GetYLastDataInfo_1();
}

// Reports an unset range: the maximum lies far below the minimum and DBL_MAX stands for no value,
// so a caller has to test for that before scaling with it.
void BlockAxisLink::GetCycleRange(double& max, double& min, double& base) const
{
    max = CHART_UNSET_MAXIMUM;
    min = DBL_MAX;
    base = DBL_MAX;
}

int BlockAxisLink::GetRateFlag() const
{
    return 1;
}

// Constant 0, a label at the middle of its row's band; a special-chart block answers 1 while it
// holds no object.
int BlockAxisLink::GetProfileRowMode() const
{
    return 0;
}

int BlockAxisLink::GetHighPacketType() const
{
    return m_block.GetHighPacketType(0, 0);
}

COLORREF BlockAxisLink::GetCandleColor(int direction) const
{
    return m_block.GetCandleColor(direction);
}
