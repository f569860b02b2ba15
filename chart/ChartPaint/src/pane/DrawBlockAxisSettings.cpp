/*
 * Reads and writes a block's axis settings, its compare base and the values its objects show. Axis
 * settings live in the CYLayer objects, so setters write to whichever axes exist and getters ask
 * one axis, then the other, then use a default. The compare base is held as a record plus a bar
 * index, and the index is also passed to the pane and to the base line. The value readers at the
 * end go through the block's object list and answer with a sentinel when there is nothing to read.
 */
#include "DrawBlock.h"
#include "ScaleObjectSlots.h"

#include "axes/YLayer.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartPaint/ANALDraw.h"

#include <algorithm>

namespace {

// A setting of the left axis, else of the right one, else the default.
template <class T, class Read>
T ReadAxis(const CYLayer* left, const CYLayer* right, T fallback, Read read)
{
    if (left)
        return read(*left);
    if (right)
        return read(*right);
    return fallback;
}

} // namespace

// Both axes carry every setting, so that showing a hidden one finds it as it was.
#define KAVRA_AXIS_SETTING(Type, Getter, Setter, Field, Fallback)                                \
    Type CDrawBlock::Getter() const                                                             \
    {                                                                                           \
        return ReadAxis(m_pLeftYLayer, m_pRightYLayer, Type(Fallback),                          \
                        [](const CYLayer& axis) { return Type(axis.Field); });                  \
    }                                                                                           \
    void CDrawBlock::Setter(Type value)                                                         \
    {                                                                                           \
        for (CYLayer* axis : {m_pLeftYLayer, m_pRightYLayer})                                   \
            if (axis)                                                                           \
                axis->Field = value;                                                            \
    }

// With neither axis present a getter gives its fallback, such as 10 for the division count, and a
// setter has nowhere to store its value. A caller that needs a setting to last must create the
// axes first.
KAVRA_AXIS_SETTING(int, GetYLayerShowGrid, SetYLayerShowGrid, m_bShowGrid, 1)
KAVRA_AXIS_SETTING(COLORREF, GetYLayerGridColor, SetYLayerGridColor, m_clrGrid, 0x7F7F7F)
KAVRA_AXIS_SETTING(int, GetYLayerGridStyle, SetYLayerGridStyle, m_nGridStyle, 2)
KAVRA_AXIS_SETTING(int, GetYLayerGridWeight, SetYLayerGridWeight, m_nGridWidth, 1)
KAVRA_AXIS_SETTING(COLORREF, GetYLayerBkColor, SetYLayerBkColor, m_clrBack, 0xFFFFFF)
KAVRA_AXIS_SETTING(int, GetYLayerSubTick, SetYLayerSubTick, m_bShowMinorTicks, 1)
KAVRA_AXIS_SETTING(int, GetYLayerAutoUnit, SetYLayerAutoUnit, m_bAutoUnit, 0)
KAVRA_AXIS_SETTING(int, GetYLayerAutoDivide, SetYLayerAutoDivide, m_bAutoDivisions, 1)
KAVRA_AXIS_SETTING(int, GetYLayerDivideCount, SetYLayerDivideCount, m_nDivisionCount, 10)
KAVRA_AXIS_SETTING(int, GetYLastDataInfo_1, SetYLastDataInfo_1, m_bLastValueMark, 1)
KAVRA_AXIS_SETTING(int, GetYLastDataInfo_2, SetYLastDataInfo_2, m_bLastPercentMark, 1)
KAVRA_AXIS_SETTING(int, GetYLastDataInfo_3, SetYLastDataInfo_3, m_bLastChangeMark, 0)

#undef KAVRA_AXIS_SETTING

// The ticks are drawn in the label colour; the right axis, which labels the whole block,
// answers first.
COLORREF CDrawBlock::GetYLayerTickColor() const
{
    // ReadAxis prefers its first pointer, so the axes are passed in swapped order here. The order
    // matters only when the two colours differ.
    return ReadAxis(m_pRightYLayer, m_pLeftYLayer, COLORREF(0x000000), [](const CYLayer& a) { return a.m_clrText; });
}

void CDrawBlock::SetYLayerTickColor(COLORREF colour)
{
    for (CYLayer* axis : {m_pLeftYLayer, m_pRightYLayer})
        if (axis)
            axis->m_clrText = colour;
}

// An axis is shown while it draws its labels; an absent axis counts as shown.
int CDrawBlock::GetYLayerExistType() const
{
    // Only the value 1 counts as shown. With the left labels off and no right axis, left is false
    // and right is true, so the result is 2; with no axes at all it is 0.
    const bool left = !m_pLeftYLayer || m_pLeftYLayer->m_bShowLabels == 1;
    const bool right = !m_pRightYLayer || m_pRightYLayer->m_bShowLabels == 1;
    if (left && right)
        return 0;
    if (left)
        return 1;
    if (right)
        return 2;
    return -1;
}

void CDrawBlock::SetYLayerExistType(int type)
{
    // The range is that of GetYLayerExistType, where -1 hides the labels on both sides. Type 3,
    // which AddMissingYLayers accepts, is ignored here, and m_nYLayerExist is not touched.
    if (type < -1 || type > 2)
        return;
    const int left = type == 0 || type == 1 ? 1 : 0;
    const int right = type == 0 || type == 2 ? 1 : 0;
    if (m_pLeftYLayer)
        m_pLeftYLayer->m_bShowLabels = left;
    if (m_pRightYLayer)
        m_pRightYLayer->m_bShowLabels = right;
}

void CDrawBlock::GetYLastDataInfo(int& value, int& percent, int& change) const
{
    value = GetYLastDataInfo_1();
    percent = GetYLastDataInfo_2();
    change = GetYLastDataInfo_3();
}

// The compare base record: scale type and base position type, then the base index, then
// the eight settings kept in m_CompareBase[2..9].
tagCOMPAREBaseInfo CDrawBlock::GetCompareBaseInfo() const
{
    tagCOMPAREBaseInfo info;
    info.nScaleType = m_CompareBase[0];
    info.nSecond = m_CompareBase[1];
    info.nBaseIndex = m_nCompareBaseIndex;
    std::copy(m_CompareBase.begin() + 2, m_CompareBase.end(), info.nSettings.begin());
    const CPacketMemory* main = m_pBasicBlock ? m_pBasicBlock->GetPacket(0) : nullptr;
    // DBL_MAX marks a base without a date, either because there is no main packet or because the
    // index is negative.
    info.dDateTime = main && m_nCompareBaseIndex >= 0 ? main->GetValue(PDT_DATETIME, m_nCompareBaseIndex) : DBL_MAX;
    return info;
}

void CDrawBlock::SetCompareBaseInfo(const tagCOMPAREBaseInfo& info, int redraw)
{
    // The scale type is written directly, not through SetCompareBaseScale, so a change to scale 0
    // by this route does not recentre the base.
    m_CompareBase[0] = info.nScaleType;
    m_CompareBase[1] = info.nSecond;
    std::copy(info.nSettings.begin(), info.nSettings.end(), m_CompareBase.begin() + 2);
    // The base index stays: it moves only with the base tool or the pane.
    if (redraw == 1 && m_pBasicBlock)
        m_pBasicBlock->RedrawBlockChain();
}

void CDrawBlock::SetCompareBasePos(int dataIndex)
{
    // The index is held in three places, the block, its pane and point 0 of the base line, and all
    // that exist must move together.
    m_nCompareBaseIndex = dataIndex;
    if (m_pBasicBlock)
        m_pBasicBlock->SetCompareBaseIndex(dataIndex);
    if (m_pCompareBaseLine)
        m_pCompareBaseLine->SetDataXIndex(0, dataIndex);
}

void CDrawBlock::SetCompareBaseScale(int scaleType)
{
    // Setting the same scale again must not go further, or it would move a base already placed
    // back to the middle.
    if (m_CompareBase[0] == scaleType)
        return;
    m_CompareBase[0] = scaleType;
    // Scale 0 starts with its base in the middle of the view: a start index of 100 and a view size
    // of 51 give 100 + 25 = 125.
    if (scaleType == 0 && m_pBasicBlock)
        SetCompareBasePos(m_pBasicBlock->GetStartIndex() + m_pBasicBlock->GetPacketViewSize() / 2);
}

void CDrawBlock::MoveCompareBaseTool(int dataIndex)
{
    if (!m_pCompareBaseLine)
        return;
    // A chosen base on the percent scale stays where the user put it.
    if (IsRateScaleObject(nullptr) == 1 && m_CompareBase[1] == 2)
        return;
    // Only the line moves; m_nCompareBaseIndex and the pane's base index keep their values, unlike
    // in SetCompareBasePos.
    m_pCompareBaseLine->SetDataXIndex(0, dataIndex);
}

namespace {

double ElementClose(const CObjectIndex* object, int element, int index)
{
    // A null object or an element out of range gives DBL_MAX. The data index is not checked here
    // but passed on to the object.
    if (!object || element < 0 || element >= object->GetObjElementCount())
        return DBL_MAX;
    return object->GetObjLogicData(element, PDT_CLOSE, index);
}

} // namespace

double CDrawBlock::GetObjElmValue(int position, int element, int dataIndex) const
{
    // The pane must be set, since it is dereferenced to convert dataIndex before the object is
    // looked at.
    return ElementClose(m_arrObject.value(position), element, AxisDataIndex(*m_pBasicBlock, dataIndex));
}

double CDrawBlock::GetObjElmValueLow(int position, int element, int dataIndex) const
{
    // A missing object gives CHART_UNSET_MAXIMUM here, while a bad element of an existing object
    // still gives DBL_MAX through GetObjElmValue.
    if (!m_arrObject.value(position))
        return CHART_UNSET_MAXIMUM;
    return GetObjElmValue(position, element, dataIndex);
}

double CDrawBlock::GetFirstObjValue(int element, int dataIndex) const
{
    return GetObjElmValue(0, element, dataIndex);
}

int CDrawBlock::GetLastValueElmCount(int slot) const
{
    // Takes a scale slot, not a position in the object list as GetObjElmValue does.
    // GetLastValueElmValue converts its slot the same way, so count and values for one slot come
    // from the same object.
    return LastValueLabelCount(m_arrObject.value(ScaleSlotPosition(slot)));
}

double CDrawBlock::GetLastValueElmValue(int slot, int marker, int dataIndex) const
{
    return LastValueLabelValue(m_arrObject.value(ScaleSlotPosition(slot)), marker,
                               AxisDataIndex(*m_pBasicBlock, dataIndex));
}

double CDrawBlock::GetBaseRatioValue(int firstObject) const
{
    // Exactly 1 selects the object at position 0; other values select the compare object at index
    // 0, and DBL_MAX is returned if the chosen one is absent.
    const CObjectIndex* object = firstObject == 1 ? m_arrObject.value(0) : GetKindObject(OBJECT_KIND_COMPARE, 0);
    return object ? object->GetBaseRatioValue() : DBL_MAX;
}
