// The value scale of a special-chart block: its decimals and steps, the fixed and the user
// range, the value of a pixel and of a box, what the value axes enumerate, the last-value
// marker and the cycle chart's axis and base.

#include "CalcBlock.h"
#include "ScaleObjectSlots.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartPaint/ANALDraw.h"

#include <climits>
#include <cmath>

namespace {

// The store slot the first object's scale type keeps its end in; null for other types.
double* ScaleEnd(CCalcBlock& block, bool maximum)
{
    // Only price and volume scales have a slot here, so callers must test the pointer before
    // writing.
    switch (block.GetFirstObjYScaleType()) {
    case YSCALE_PRICE: return maximum ? &block.m_dYMax : &block.m_dYMin;
    case YSCALE_VOLUME: return maximum ? &block.m_dLeftYMax : &block.m_dLeftYMin;
    default: return nullptr;
    }
}

double CloseAt(const CBasicBlock& pane, ENPacketMemoryType store, int index)
{
    // An absent packet reads like an absent close, DBL_MAX, so callers need only one test.
    const CPacketMemory* packet = pane.GetPacket(store);
    return packet ? packet->GetValue(PDT_CLOSE, index) : DBL_MAX;
}

} // namespace

// Two decimals give a step of 0.01; zero or a negative count skips the loop and gives 1.
double CCalcBlock::GetFloatingValue(int n)
{
    // Divided once per decimal, as the labels round; a count far past what a double holds
    // stops at 0 rather than looping on.
    double step = 1.0;
    for (int i = 0; i < n && step > 0.0; ++i)
        step /= 10.0;
    return step;
}

int CCalcBlock::GetObjFloatPoint(const CObjectIndex* object) const
{
    // A positive setting on the block overrides whatever the objects say.
    if (m_nFloatPoint > 0)
        return m_nFloatPoint;
    const int paneDefault = m_pBasicBlock->GetPacketFloatingPoint();
    if (!object)
        return paneDefault;
    const int own = object->GetObjFloatingPoint();
    // An own count of -1 falls back to the pane's, except for a volume object, which returns -1 as
    // it is; GetFloatingValue turns that into a step of 1.
    return own == -1 && object->GetObjYScaleType() != YSCALE_VOLUME ? paneDefault : own;
}

int CCalcBlock::GetFirstFloatPoint() const
{
    if (m_nFloatPoint > 0)
        return m_nFloatPoint;
    if (m_arrObject.isEmpty())
        return 0;
    const int own = m_arrObject.first()->GetObjFloatingPoint();
    // Unlike GetObjFloatPoint, this applies the pane's count to a volume object too.
    return own == -1 ? m_pBasicBlock->GetPacketFloatingPoint() : own;
}

double CCalcBlock::GetFirstFloatingValue() const
{
    return GetFloatingValue(GetFirstFloatPoint());
}

int CCalcBlock::GetSelObjFloatPoint() const
{
    if (m_nFloatPoint > 0)
        return m_nFloatPoint;
    if (m_arrObject.isEmpty())
        return 0;
    const CObjectIndex* object = GetSelectedObject();
    // With no selection the last object decides, not the first.
    return GetObjFloatPoint(object ? object : m_arrObject.last());
}

double CCalcBlock::GetSelObjFloatingValue() const
{
    return GetFloatingValue(GetSelObjFloatPoint());
}

void CCalcBlock::SetYMaxValue(double value)
{
    // The mode becomes 3 even when the first object's scale type has no slot and no value is
    // stored.
    m_nYScaleMode = 3;
    if (double* end = ScaleEnd(*this, true))
        *end = value;
}

void CCalcBlock::SetYMinValue(double value)
{
    m_nYScaleMode = 3;
    if (double* end = ScaleEnd(*this, false))
        *end = value;
}

void CCalcBlock::SetUserYMaxMin(double max, double min)
{
    // DBL_MAX means "leave this end alone", so one end can be changed without the other.
    if (max != DBL_MAX)
        m_dUserYMax = max;
    if (min != DBL_MAX)
        m_dUserYMin = min;
}

void CCalcBlock::SetYScaleMode(int mode)
{
    // The mode is stored before the ends are read. Mode 2 then copies the current range through
    // the setters, which leave m_nYScaleMode at 3.
    m_nYScaleMode = mode;
    if (mode != 2)
        return;
    // Read both ends before either is stored: the setters write the range they read.
    const double max = GetYMaxValue();
    const double min = GetYMinValue();
    SetYMaxValue(max);
    SetYMinValue(min);
}

void CCalcBlock::SetYPixelValue()
{
    const int height = m_rcBlock.bottom - m_nTopMargin - m_rcBlock.top;
    const double max = GetYMaxValue();
    const double min = GetYMinValue();
    // A usable height of 300 pixels over a range of 1200 to 1500 gives 1 per pixel. No height or
    // an unset range gives DBL_MAX, which also avoids the division by zero.
    m_dValuePerPixel = height == 0 || max == CHART_UNSET_MAXIMUM || min == DBL_MAX ? DBL_MAX : (max - min) / height;
}

int CCalcBlock::CalcUnitPixelSize(double max, double min, double step)
{
    // A flat range has no pixels per step to speak of: one pixel, not a division by zero.
    int pixels = 1;
    if (max != min) {
        const double height = m_rcBlock.bottom - m_rcBlock.top - m_nTopMargin;
        const double exact = height * m_dDrawRatio * step / std::fabs(max - min);
        // A height of 400, a draw ratio of 0.8, a step of 10 and a range of 1000 give 3.2, cut to
        // 3. The result is held between 1 and INT_MAX, since casting a larger double to int is
        // undefined.
        pixels = exact >= double(INT_MAX) ? INT_MAX : exact < 1.0 ? 1 : int(exact);
    }
    // The size is kept as well as returned, so each call replaces the stored box size.
    m_nPNFBoxPixels = pixels;
    return pixels;
}

int CCalcBlock::GetYScaleObjCount() const
{
    return CountScaleObjects(m_arrObject);
}

int CCalcBlock::GetYScaleObjKind(int n) const
{
    // value() yields a null pointer for a position outside the list, so an unknown slot ends as
    // -1.
    const CObjectIndex* object = m_arrObject.value(ScaleSlotPosition(m_arrObject, n));
    return object ? object->GetObjectKindType() : -1;
}

int CCalcBlock::GetYLastDataCount(int n) const
{
    return LastValueLabelCount(m_arrObject.value(ScaleSlotPosition(m_arrObject, n)));
}

double CCalcBlock::GetYLastDataValue(int n, int label, int index) const
{
    return LastValueLabelValue(m_arrObject.value(ScaleSlotPosition(m_arrObject, n)), label,
                               AxisDataIndex(*m_pBasicBlock, index));
}

int CCalcBlock::GetFirstObjKind() const
{
    return m_arrObject.isEmpty() ? -1 : m_arrObject.first()->GetObjectKindType();
}

COLORREF CCalcBlock::GetPriceUpDnColor(int dir) const
{
    const CObjectIndex* price = GetPriceObject();
    // The element count is checked before element 0 is asked for; without a price element the
    // colour is 0, which is black.
    const CObjectElement* element = price && price->GetObjElementCount() > 0 ? price->GetObjElement(0) : nullptr;
    if (!element)
        return 0;
    return dir > 0 ? element->GetUpInSideColor() : dir < 0 ? element->GetDnInSideColor() : element->GetSameLineColor();
}

double CCalcBlock::GetYLastValue() const
{
    const CBasicBlock& pane = *m_pBasicBlock;
    const int last = pane.GetEndIndex();
    // The order of sources matters: kind 12 takes its series close even when a real-time value
    // exists, while other kinds prefer m_dLastRealValue and turn to stored closes only without it.
    if (m_nPriceKind == 12)
        return CloseAt(pane, 7, last);
    if (m_dLastRealValue != DBL_MAX)
        return m_dLastRealValue;
    // The scatter kinds and the market profile place their marker on the price data.
    const bool onPrices = m_nPriceKind == 15 || m_nPriceKind == 36 || m_nPriceKind == 18;
    const double close = CloseAt(pane, onPrices ? 0 : 7, last);
    if (close != DBL_MAX)
        return close;
    const CPacketMemory* series = pane.GetPacket(7);
    // Kind 17 may use an earlier close when the last bar has none; for other kinds DBL_MAX tells
    // the caller there is no value.
    return m_nPriceKind == 17 && series ? series->GetLastAvailValue(PDT_CLOSE) : DBL_MAX;
}

double CCalcBlock::GetCycleYScaleMaxMin(double& max, double& min)
{
    // Outputs and members are reset first, so an empty block or another scale type leaves an unset
    // range, not the previous one.
    max = m_dLeftViewMax = CHART_UNSET_MAXIMUM;
    min = m_dLeftViewMin = DBL_MAX;
    if (m_arrObject.isEmpty())
        return DBL_MAX;
    const CObjectIndex* object = GetSelectedObject();
    // Without a selected object, the last one is used if m_nSelObject is -1 and there are at least
    // two; otherwise the first.
    if (!object)
        object = m_nSelObject == -1 && m_arrObject.size() >= 2 ? m_arrObject.last() : m_arrObject.first();
    double base = DBL_MAX;
    switch (object->GetObjYScaleType()) {
    case 0:
        max = m_dPrcMax;
        min = m_dPrcMin;
        base = m_dCompareBaseValue;
        break;
    case 5:
        // Base type 2 puts the object on the block's shared range; other types use the object's
        // own extremes. The base is the object's own in both cases.
        if (m_nCompareBaseType == 2) {
            max = m_dYMax;
            min = m_dYMin;
        } else {
            max = object->GetObjMaxValue();
            min = object->GetObjMinValue();
        }
        base = object->GetBaseRatioValue();
        break;
    default:
        break;
    }
    m_dLeftViewMax = max;
    m_dLeftViewMin = min;
    return base;
}

void CCalcBlock::SetCompareBaseScale(int type)
{
    // Setting the same type again changes nothing, so a base index already in place is not moved
    // back to the middle.
    if (m_nCompareBaseType == type)
        return;
    m_nCompareBaseType = type;
    if (type != 0)
        return;
    const CBasicBlock& pane = *m_pBasicBlock;
    // Type 0 starts its base at the middle of the view: a start index of 100 and 61 visible bars
    // give 30 + 100 = 130. The base line tool, if there is one, is moved to the same bar.
    m_nCompareBaseIdx = pane.GetPacketViewSize() / 2 + pane.GetStartIndex();
    if (m_pBaseLineTool)
        m_pBaseLineTool->SetDataXIndex(0, m_nCompareBaseIdx);
}
