/*
 * Decides which value range an object or axis is drawn against and converts that range to values
 * per pixel. The block holds separate ranges for price, volume, other scales and the left ratio
 * axis, while objects carry their own; the getters choose between them by scale type, object kind
 * and scale mode. GetYLayerMaxMin does this for the axis and keeps its result in m_dAxisYMax and
 * m_dAxisYMin. Unset ends are marked by sentinels, which must be tested before any arithmetic. The
 * setters write back to the same ranges and also record the user's range.
 */
#include "DrawBlock.h"
#include "BlockAxisSides.h"

#include "ValueRange.h"

#include "axes/YLayer.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/PacketMemory.h"

#include <cmath>

namespace {

bool IsScaleMode(int mode)
{
    return mode == 2 || mode == 3;
}

// An end equal to either sentinel reads as the sentinel of its own side.
double MaximumOrUnset(double value)
{
    return value == CHART_NO_MAXIMUM || value == CHART_EMPTY_VALUE ? CHART_NO_MAXIMUM : value;
}

double MinimumOrUnset(double value)
{
    return value == CHART_NO_MAXIMUM || value == CHART_EMPTY_VALUE ? CHART_EMPTY_VALUE : value;
}

// One unset end is enough to make the range unusable.
bool IsUnsetRange(double max, double min)
{
    return max == CHART_NO_MAXIMUM || min == CHART_EMPTY_VALUE;
}

bool ShowsFirstElement(const CObjectIndex* object)
{
    return IsVisibleElement(object->GetObjElement(0));
}

// A compare chart's derived axis with a hidden first line follows the first object, else
// the last compared series whose first line shows (the first object when there is none).
const CObjectIndex* VisibleDeriveAxisObject(const QList<CObjectIndex*>& objects, const CObjectIndex* axis)
{
    if (ShowsFirstElement(axis))
        return axis;
    if (ShowsFirstElement(objects.first()))
        return objects.first();
    for (int i = int(objects.size()) - 1; i >= 0; --i)
        if (objects.at(i)->GetObjectKindType() == OBJECT_KIND_COMPARE && ShowsFirstElement(objects.at(i)))
            return objects.at(i);
    return objects.first();
}

} // namespace

// Tells whether the object is read as a ratio to a base value; a null object means the price
// object. This is only the scale's kind: callers test separately that a usable base exists.
int CDrawBlock::IsBaseRatioScale(const CObjectIndex* object) const
{
    if (!object)
        object = GetPriceObject();
    if (!object)
        return 0;
    const ENObjectKindType kind = object->GetObjectKindType();
    const int scale = object->GetObjYScaleType();
    // The answer for charts without a ratio type: price or derived scales of a compare object, or
    // of a block with price kind 3, while the first compare setting is 0.
    int r = (m_nPriceKind == 3 || kind == OBJECT_KIND_COMPARE) && (scale == YSCALE_PRICE || scale == blockscale::Derive)
                    && m_CompareBase[0] == 0
                ? 1
                : 0;
    const int ratioType = m_pBasicBlock->GetRatioScaleType();
    const bool ownData = object->GetObjDataKindType() == 6 && m_arrObject.size() > 1;
    if (m_pBasicBlock->GetChartFrameType() == 0) {
        // In frame type 0, a block of price kind 3 without a price turns the answer off for other
        // kinds of object. The ratio-type test after it can still return 1.
        if (m_nPriceKind == 3 && !m_bHasPrice && kind != OBJECT_KIND_PRICE && kind != OBJECT_KIND_COMPARE)
            r = 0;
        if (ratioType != -1 && (ownData || (m_bHasPrice && scale == YSCALE_PRICE)))
            return 1;
    } else if (ratioType != -1 && (ownData || m_bHasPrice)) {
        return 1;
    }
    return r;
}

// Adds the base test to IsBaseRatioScale: a compare object brings its own base, other objects
// share the block's. A zero or unset base gives 0 because no ratio can be formed from it.
int CDrawBlock::IsCompareRateScale(const CObjectIndex* object) const
{
    if (!object)
        object = m_arrObject.value(0);
    if (!object)
        return 0;
    const double base =
        object->GetObjectKindType() == OBJECT_KIND_COMPARE ? object->GetBaseRatioValue() : m_dCompareBaseValue;
    return IsBaseRatioScale(object) && base != 0.0 && base != CHART_EMPTY_VALUE ? 1 : 0;
}

// Price and volume objects share the block's range, so they line up with each other; other scales
// use the object's own. The pair is ordered maximum, then minimum.
std::pair<double, double> CDrawBlock::ObjScaleEnds(int position) const
{
    const CObjectIndex* object = m_arrObject.value(position);
    if (!object)
        return {CHART_UNSET_MAXIMUM, DBL_MAX};
    switch (object->GetObjYScaleType()) {
    case YSCALE_PRICE: return {m_dPriceYMax, m_dPriceYMin};
    case YSCALE_VOLUME: return {m_dVolYMax, m_dVolYMin};
    default: return {object->GetObjMaxValue(), object->GetObjMinValue()};
    }
}

double CDrawBlock::GetObjYMaxValue(int position) const
{
    return ObjScaleEnds(position).first;
}

double CDrawBlock::GetObjYMinValue(int position) const
{
    return ObjScaleEnds(position).second;
}

// The element index is checked here, but the row is passed on unchecked. A missing object or
// element reads DBL_MAX.
double CDrawBlock::GetObjElementValue(int position, int element, int row) const
{
    const CObjectIndex* object = GetIndexObject(position);
    return object && element >= 0 && element < object->GetObjElementCount() ? object->GetObjLogicData(element, row)
                                                                             : DBL_MAX;
}

// Falls back to the last object with a scale when nothing valid is selected; it may still be null,
// which the two callers below handle.
const CObjectIndex* CDrawBlock::GetSelObjYScaleObject() const
{
    const CObjectIndex* selected = GetIndexObject(m_nSelObject);
    return selected ? selected : GetLastScaleObject();
}

void CDrawBlock::GetSelObjYMaxMin(double& max, double& min) const
{
    const CObjectIndex* object = GetSelObjYScaleObject();
    if (!object) {
        max = CHART_UNSET_MAXIMUM;
        min = DBL_MAX;
        return;
    }
    GetObjYScaleMaxMin(object, max, min);
}

int CDrawBlock::GetSelObjYScaleType() const
{
    const CObjectIndex* object = GetSelObjYScaleObject();
    return object ? object->GetObjYScaleType() : -1;
}

// Returns 1 when the left ratio axis applies and 0 otherwise. Some paths returning 0 leave max and
// min unwritten, such as an empty block or a first scale without a case, so a caller should set
// them beforehand, as Get1StepYValue does.
int CDrawBlock::GetObjYScaleMaxMin(const CObjectIndex* object, double& max, double& min) const
{
    if (!object)
        object = m_arrObject.value(0);
    if (IsScaleMode(m_nYScaleMode)) {
        // The user's and the dragged range hold for every object of the block.
        switch (m_nFirstYScale) {
        case YSCALE_PRICE: max = m_dPriceYMax; min = m_dPriceYMin; break;
        case YSCALE_VOLUME: max = m_dVolYMax; min = m_dVolYMin; break;
        case blockscale::Compare: max = m_dEtcYMax; min = m_dEtcYMin; break;
        default: break;
        }
        return 0;
    }
    if (!object)
        return 0;
    const ENObjectKindType kind = object->GetObjectKindType();
    const double base = kind == OBJECT_KIND_COMPARE ? object->GetBaseRatioValue() : m_dCompareBaseValue;
    // Tested before the scale type, so a ratio object takes the left range even when its scale is
    // price or volume.
    if (IsBaseRatioScale(object) && base != 0.0 && base != CHART_EMPTY_VALUE) {
        max = m_dLeftYMax;
        min = m_dLeftYMin;
        return 1;
    }
    const int scale = object->GetObjYScaleType();
    // A block of price kind 3 with compare setting 1 and no price has no common price range; a
    // price-scaled object then drops to the last branch and uses its own values.
    const bool ownRange = m_nPriceKind == 3 && m_CompareBase[0] == 1;
    if (scale == YSCALE_PRICE && (m_bHasPrice || !ownRange)) {
        max = m_dPriceYMax;
        min = m_dPriceYMin;
    } else if (scale != YSCALE_PRICE && kind >= OBJECT_KIND_STRATEGY && kind <= OBJECT_KIND_REGION) {
        // Marks are placed on the prices they mark.
        max = m_dPriceYMax;
        min = m_dPriceYMin;
    } else if (scale == YSCALE_VOLUME) {
        max = m_dVolYMax;
        min = m_dVolYMin;
    } else {
        // Starts from the object's own range; the merge with other objects makes sense only when
        // there are at least two.
        max = object->GetObjMaxValue();
        min = object->GetObjMinValue();
        if (m_arrObject.size() >= 2)
            GetMergyYScaleMaxMin(object, max, min);
    }
    return 0;
}

// Follows the first object's scale, with -1 meaning there is none. Price and volume ends are
// normalised to the maximum's sentinel so that IsUnsetRange recognises them; the other range is
// returned as stored.
double CDrawBlock::GetYMaxValue() const
{
    switch (GetFirstObjYScaleType()) {
    case -1: return CHART_NO_MAXIMUM;
    case YSCALE_PRICE: return MaximumOrUnset(m_dPriceYMax);
    case YSCALE_VOLUME: return MaximumOrUnset(m_dVolYMax);
    default: return m_dEtcYMax;
    }
}

double CDrawBlock::GetYMinValue() const
{
    switch (GetFirstObjYScaleType()) {
    case -1: return CHART_EMPTY_VALUE;
    case YSCALE_PRICE: return MinimumOrUnset(m_dPriceYMin);
    case YSCALE_VOLUME: return MinimumOrUnset(m_dVolYMin);
    default: return m_dEtcYMin;
    }
}

// Writes the end into the range the first scale reads from, and into the user's range in any case.
// Price kind 3 leaves the price range alone and records only the user's value. Without a scale
// nothing is stored.
void CDrawBlock::SetYMaxValue(double value)
{
    const int type = GetFirstObjYScaleType();
    if (type == -1)
        return;
    if (type == YSCALE_VOLUME)
        m_dVolYMax = value;
    else if (type == YSCALE_PRICE && m_nPriceKind != 3)
        m_dPriceYMax = value;
    else if (type == blockscale::Compare)
        m_dEtcYMax = value;
    m_dUserYMax = value;
}

void CDrawBlock::SetYMinValue(double value)
{
    const int type = GetFirstObjYScaleType();
    if (type == -1)
        return;
    if (type == YSCALE_VOLUME)
        m_dVolYMin = value;
    else if (type == YSCALE_PRICE && m_nPriceKind != 3)
        m_dPriceYMin = value;
    else if (type == blockscale::Compare)
        m_dEtcYMin = value;
    m_dUserYMin = value;
}

void CDrawBlock::SetYScaleMode(int mode)
{
    m_nYScaleMode = mode;
    // Entering mode 2 passes the current ends through the setters, so the user's range starts at
    // what is on screen instead of at old numbers. Other modes leave the ranges as they are.
    if (mode == 2) {
        SetYMaxValue(GetYMaxValue());
        SetYMinValue(GetYMinValue());
    }
}

// CHART_EMPTY_VALUE keeps the present ratio, so one edge can be moved without knowing the other.
void CDrawBlock::SetBlockRatio(double top, double bottom)
{
    if (top != CHART_EMPTY_VALUE)
        m_dStartRatio = top;
    if (bottom != CHART_EMPTY_VALUE)
        m_dEndRatio = bottom;
}

// Chooses the same ranges as GetObjYMaxValue but answers an invalid position with
// CHART_NO_MAXIMUM, the sentinel that IsUnsetRange tests for.
double CDrawBlock::GetObjYScaleMax(int position) const
{
    const CObjectIndex* object = position >= 0 && position < m_arrObject.size() ? m_arrObject.at(position) : nullptr;
    if (!object)
        return CHART_NO_MAXIMUM;
    switch (object->GetObjYScaleType()) {
    case YSCALE_PRICE: return m_dPriceYMax;
    case YSCALE_VOLUME: return m_dVolYMax;
    default: return object->GetObjMaxValue();
    }
}

double CDrawBlock::GetObjYScaleMin(int position) const
{
    const CObjectIndex* object = position >= 0 && position < m_arrObject.size() ? m_arrObject.at(position) : nullptr;
    if (!object)
        return CHART_EMPTY_VALUE;
    switch (object->GetObjYScaleType()) {
    case YSCALE_PRICE: return m_dPriceYMin;
    case YSCALE_VOLUME: return m_dVolYMin;
    default: return object->GetObjMinValue();
    }
}

// Picks the object the axis stands for, then its range, and returns the base value for ratios or
// CHART_EMPTY_VALUE. The branch order is part of the rule, since an object can satisfy several
// tests and the first one wins.
double CDrawBlock::GetYLayerMaxMin(double& max, double& min)
{
    // Outputs and members start unset, so the early return below and branches that find no data
    // report an empty axis, not the previous one.
    max = m_dAxisYMax = CHART_NO_MAXIMUM;
    min = m_dAxisYMin = CHART_EMPTY_VALUE;
    double base = CHART_EMPTY_VALUE;
    if (m_arrObject.isEmpty() || m_nSelObject >= m_arrObject.size())
        return base;
    // A mark's axis follows the last object with a scale of its own; without a selection an
    // indicator on a multi-frame pane (frame types 7 and 8) follows the last visible object.
    const CObjectIndex* axis = m_nSelObject >= 0 ? m_arrObject.at(m_nSelObject) : m_arrObject.last();
    if (IsMarkTypeObject(axis))
        axis = GetLastScaleObject();
    const int frameType = m_pBasicBlock->GetChartFrameType();
    if (m_nSelObject < 0 && axis->GetObjectKindType() == OBJECT_KIND_INDICATOR && m_arrObject.size() > 1
        && (frameType == 7 || frameType == 8)) {
        const int visible = GetLastVisibleObjIndex();
        if (visible >= 0)
            axis = m_arrObject.at(visible);
    }
    const int scale = axis->GetObjYScaleType();
    const int compareType = m_CompareBase[0];
    // A price scale with compare setting 1 and no price in the block fails this test and goes on
    // to the branches below, ending with the object's own range unless one of them applies.
    if (scale == YSCALE_PRICE && (compareType != 1 || m_bHasPrice)) {
        max = m_dPriceYMax;
        min = m_dPriceYMin;
        if (m_nPriceKind == 3 && GetKindObjCount(OBJECT_KIND_COMPARE, YSCALE_ANY) > 0)
            base = m_dCompareBaseValue;
    } else if (scale == blockscale::Derive) {
        // Compare setting 2 puts derived values on the price range; otherwise they use an object's
        // own range.
        if (compareType == 2) {
            max = m_dPriceYMax;
            min = m_dPriceYMin;
        } else {
            if (frameType == 2)
                axis = VisibleDeriveAxisObject(m_arrObject, axis);
            // The axis object may have been replaced just above, so range and base both come from
            // the object whose line is visible.
            max = axis->GetObjMaxValue();
            min = axis->GetObjMinValue();
        }
        if (m_nFirstYScale != blockscale::Financial)
            base = axis->GetBaseRatioValue();
    } else if (axis->GetObjectKindType() == OBJECT_KIND_MARKET && axis->GetCalcObjI_Info() == 1) {
        max = axis->GetLeftObjMaxValue();
        min = axis->GetLeftObjMinValue();
    } else if (scale == YSCALE_VOLUME) {
        max = m_dVolYMax;
        min = m_dVolYMin;
    } else if (scale == blockscale::SecondElement) {
        // The second element's series supplies the range here; without that element or its series
        // the ends stay unset.
        const CObjectElement* second = axis->GetObjElement(1);
        if (const CPacketMemory* series = second ? second->GetElementPacket() : nullptr)
            series->GetMaxMinValue(PDT_CLOSE, max, min, 0);
    } else if (IsScaleMode(m_nYScaleMode) && !IsUnsetRange(m_dEtcYMax, m_dEtcYMin)) {
        max = m_dEtcYMax;
        min = m_dEtcYMin;
    } else {
        max = axis->GetObjMaxValue();
        min = axis->GetObjMinValue();
        if (!IsScaleMode(m_nYScaleMode) && m_arrObject.size() > 1)
            GetMergyYScaleMaxMin(axis, max, min);
    }
    // The members are updated only at the end, after a merge may have changed the ends.
    m_dAxisYMax = max;
    m_dAxisYMin = min;
    return base;
}

// The title is taken off the block's height first: a block from 80 to 500 with a title of 20
// leaves 400 pixels, so a range of 1000 to 1200 gives 0.5 per pixel. Zero height or an unset range
// stores CHART_EMPTY_VALUE, which users must test before multiplying.
void CDrawBlock::CalcYValuePerPixel()
{
    const int height = m_rcBlock.bottom - m_nTitleHeight - m_rcBlock.top;
    const double max = GetYMaxValue();
    const double min = GetYMinValue();
    m_dUnitPixelValue = height == 0 || IsUnsetRange(max, min) ? CHART_EMPTY_VALUE : (max - min) / height;
}

double CDrawBlock::Get1StepYValue() const
{
    if (m_arrObject.isEmpty())
        return 0.0;
    double max = CHART_NO_MAXIMUM;
    double min = CHART_EMPTY_VALUE;
    GetObjYScaleMaxMin(m_arrObject.first(), max, min);
    if (max == min || IsUnsetRange(max, min))
        return 0.0;
    const int height = m_rcBlock.bottom - m_nTitleHeight - m_rcBlock.top;
    // Only the filled part of the height carries the range: 200 over 400 pixels at a fill ratio of
    // 0.8 is 200 / 320 = 0.625, more than the plain value per pixel.
    return std::fabs(max - min) / (height * m_dFillRatio);
}

// Widens the block to the outer edges of its axes. Mode 0 takes both, 1 the left, 2 the right, and
// 3 the right plus the left when leftAuto is 1. A missing layer leaves that side at the block's
// own edge; top and bottom never change.
CRect CDrawBlock::ChartRectWithAxes(const CRect& block, int mode, const CYLayer* left, const CYLayer* right,
                                    int leftAuto)
{
    CRect rect = block;
    if ((mode == 0 || mode == 2 || mode == 3) && right)
        rect.right = right->m_rcLayer.right;
    if ((mode == 0 || mode == 1 || (mode == 3 && leftAuto == 1)) && left)
        rect.left = left->m_rcLayer.left;
    return rect;
}

void CDrawBlock::GetChartRect(CRect& rect) const
{
    rect = ChartRectWithAxes(m_rcBlock, m_nYLayerExist, m_pLeftYLayer, m_pRightYLayer,
                             m_pBasicBlock->IsYLayerLeft_Auto());
}

// The block's rectangle and both axis layers go into one call so that they move together; changing
// m_rcBlock alone would leave the axes at their old place.
void CDrawBlock::SetBlockMargins(int mode, int a, int b, int c, int d)
{
    BlockAxisSides::MoveMargins(m_rcBlock, m_pLeftYLayer, m_pRightYLayer, true, true, mode, a, b, c, d);
}
