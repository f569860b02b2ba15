// The special-chart block as its value axes see it: its rectangle, its objects and the
// ranges its drawing pass measured (the price range, the left range of the volume, the
// cycle chart's percent and view ranges).
#include "CalcBlockAxisLink.h"

#include "CalcBlock.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/ChartTypes.h"

#include <algorithm>

CRect CalcBlockAxisLink::GetBlockRect() const
{
    return m_block.m_rcBlock;
}

int CalcBlockAxisLink::IsInvertYAxis() const
{
    return m_block.m_bInvertScale;
}

int CalcBlockAxisLink::HasPriceObject() const
{
    return m_block.GetPriceObject() ? 1 : 0;
}

int CalcBlockAxisLink::HasVolumeObject() const
{
    return m_block.GetVolumeObject() ? 1 : 0;
}

int CalcBlockAxisLink::GetFirstFloatPoint() const
{
    return m_block.GetFirstFloatPoint();
}

double CalcBlockAxisLink::GetFirstFloatingValue() const
{
    return m_block.GetFirstFloatingValue();
}

int CalcBlockAxisLink::GetSelObjFloatPoint() const
{
    return m_block.GetSelObjFloatPoint();
}

double CalcBlockAxisLink::GetSelObjFloatingValue() const
{
    return m_block.GetSelObjFloatingValue();
}

int CalcBlockAxisLink::GetIndexFloatPoint(int position) const
{
    const CObjectIndex* object = m_block.m_arrObject.value(position);
    return object ? m_block.GetObjFloatPoint(object) : 0;
}

double CalcBlockAxisLink::GetIndexFloatingValue(int position) const
{
    const CObjectIndex* object = m_block.m_arrObject.value(position);
    return object ? CCalcBlock::GetFloatingValue(m_block.GetObjFloatPoint(object)) : 1.0;
}

int CalcBlockAxisLink::IsCommaValue() const
{
    return m_block.m_nPriceFmtOption != 0 ? 1 : 0;
}

int CalcBlockAxisLink::GetUnitExponent() const
{
    return m_block.m_nVolFmtOption;
}

int CalcBlockAxisLink::GetFirstObjYScaleType() const
{
    return m_block.GetFirstObjYScaleType();
}

int CalcBlockAxisLink::GetFirstObjKind() const
{
    const CObjectIndex* first = m_block.GetIndexObject(0);
    return first ? first->GetObjectKindType() : -1;
}

int CalcBlockAxisLink::GetPriceKind() const
{
    return m_block.m_nPriceKind;
}

int CalcBlockAxisLink::IsCompareRateScale() const
{
    return 0;
}

int CalcBlockAxisLink::GetCompareMode() const
{
    return m_block.m_nCompareBaseType;
}

int CalcBlockAxisLink::IsZeroBaseScale() const
{
    return 0;
}

void CalcBlockAxisLink::GetYRange(int which, double& max, double& min) const
{
    switch (which) {
    case 0: max = m_block.m_dYMax; min = m_block.m_dYMin; break;
    case 1: max = m_block.m_dLeftYMax; min = m_block.m_dLeftYMin; break;
    case 2: max = m_block.m_dCalcMax; min = m_block.m_dCalcMin; break;
    default: max = m_block.m_dIndMax; min = m_block.m_dIndMin; break;
    }
}

double CalcBlockAxisLink::GetObjYMaxValue(int position) const
{
    const CObjectIndex* object = m_block.GetIndexObject(position);
    return object ? object->GetObjMaxValue() : CHART_UNSET_MAXIMUM;
}

double CalcBlockAxisLink::GetObjYMinValue(int position) const
{
    const CObjectIndex* object = m_block.GetIndexObject(position);
    return object ? object->GetObjMinValue() : DBL_MAX;
}

void CalcBlockAxisLink::GetSelObjYMaxMin(double& max, double& min) const
{
    const CObjectIndex* selected = m_block.GetSelectedObject();
    if (selected && selected->GetObjYScaleType() == 1) {
        GetYRange(1, max, min);
    } else {
        GetYRange(0, max, min);
    }
}

int CalcBlockAxisLink::GetSelObjYScaleType() const
{
    const CObjectIndex* selected = m_block.GetSelectedObject();
    return selected ? selected->GetObjYScaleType() : GetFirstObjYScaleType();
}

int CalcBlockAxisLink::CalcYPosInRange(double value, double max, double min, int volumeScale) const
{
    return m_block.CalcYPosInRange(value, max, min, volumeScale);
}

// The axis marks the block's scale objects (number n is the one after n value-carrying
// objects) and, of each, the labels that show their last value.
int CalcBlockAxisLink::GetObjectCount() const
{
    return m_block.GetYScaleObjCount();
}

int CalcBlockAxisLink::GetObjectKind(int position) const
{
    return m_block.GetYScaleObjKind(position);
}

int CalcBlockAxisLink::GetObjectElementCount(int position) const
{
    return std::max(0, m_block.GetYLastDataCount(position));
}

double CalcBlockAxisLink::GetObjElementValue(int position, int element, int row) const
{
    return m_block.GetYLastDataValue(position, element, row);
}

double CalcBlockAxisLink::GetLastPriceMark() const
{
    return m_block.GetYLastValue();
}

int CalcBlockAxisLink::GetYLastDataInfo_1() const
{
    return m_block.GetYLastDataInfo_1();
}

void CalcBlockAxisLink::GetCycleRange(double& max, double& min, double& base) const
{
    // The cycle chart's left axis: the range of the object it shows, kept by the block for
    // reading values back off that axis, and the base its rates are measured from.
    base = m_block.GetCycleYScaleMaxMin(max, min);
}

int CalcBlockAxisLink::GetRateFlag() const
{
    // Rates (0) when the cycle chart compares against its base.
    return m_block.m_nCompareBaseType == 0 ? 0 : 1;
}

int CalcBlockAxisLink::GetProfileRowMode() const
{
    return m_block.GetProfileRowMode();
}

int CalcBlockAxisLink::GetHighPacketType() const
{
    return PDT_HIGH;
}

COLORREF CalcBlockAxisLink::GetCandleColor(int direction) const
{
    return m_block.GetPriceUpDnColor(direction);
}
