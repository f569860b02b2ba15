// The special-chart block's value axes: where the block and its axes go in the pane, the
// axis settings (written to both axes, read back from the left one, else the right one,
// else a default) and the pane's numbered axis settings.
#include "BlockAxisSides.h"
#include "CalcBlock.h"

#include "axes/YLayer.h"

#include "ChartKernel/ValueRules.h"

#include <type_traits>

namespace {

// The axis a setting is read from: the left one, else the right one.
const CYLayer* CalcAxisToRead(const CCalcBlock& block)
{
    return block.m_pLeftYLayer ? block.m_pLeftYLayer : block.m_pRightYLayer;
}

// The field is a pointer to a CYLayer member, and the value is cast to that member's own type, so
// one helper serves flags, widths and colours. A missing axis is skipped; with neither axis the
// setting is kept nowhere, and a later read gives the default.
template <class Field>
void SetOnBothCalcAxes(CCalcBlock& block, Field field, int value)
{
    for (CYLayer* axis : {block.m_pLeftYLayer, block.m_pRightYLayer})
        if (axis)
            axis->*field = static_cast<std::remove_reference_t<decltype(axis->*field)>>(value);
}

// The type of the fallback is also the type returned, which is why the colour getters wrap theirs
// in COLORREF. The right axis is not looked at while a left one exists, so a setting written to
// the right axis alone would not be seen here.
template <class Field, class Value>
Value ReadCalcAxis(const CCalcBlock& block, Field field, Value fallback)
{
    const CYLayer* axis = CalcAxisToRead(block);
    return axis ? static_cast<Value>(axis->*field) : fallback;
}

} // namespace

void CCalcBlock::ResizeBlock(CRect rect)
{
    // A rectangle without width but with differing top and bottom means the block keeps its
    // present place and only its axes are laid out again. One whose top equals its bottom goes
    // through as given: (0, 0, 0, 100) is replaced, (0, 50, 300, 50) is not.
    if (rect.IsRectEmpty() && rect.top != rect.bottom)
        rect = m_rcBlock;
    // The block keeps the rectangle that PlaceAxes returns, not the one passed in.
    m_rcBlock = BlockAxisSides::PlaceAxes(*m_pBasicBlock, m_nYLayerMode, m_pLeftYLayer, m_pRightYLayer, rect);
}

// Whether the left axis is shown is asked of the pane as well as the layer mode; for the right
// axis the layer mode alone decides.
void CCalcBlock::SetBlockMargins(int mode, int a, int b, int c, int d)
{
    BlockAxisSides::MoveMargins(m_rcBlock, m_pLeftYLayer, m_pRightYLayer,
                                BlockAxisSides::IsLeftShown(*m_pBasicBlock, m_nYLayerMode),
                                BlockAxisSides::IsRightShown(m_nYLayerMode), mode, a, b, c, d);
}

void CCalcBlock::SetYLayerHorzGrid(int value) { SetOnBothCalcAxes(*this, &CYLayer::m_bShowGrid, value); }
// Colours arrive as int, as they do from SetYLayerProperty, and are cast back to the axis's colour
// type in the helper.
void CCalcBlock::SetYLayerGridColor(int value) { SetOnBothCalcAxes(*this, &CYLayer::m_clrGrid, value); }
void CCalcBlock::SetYLayerGridStyle(int value) { SetOnBothCalcAxes(*this, &CYLayer::m_nGridStyle, value); }
void CCalcBlock::SetYLayerGridWeight(int value) { SetOnBothCalcAxes(*this, &CYLayer::m_nGridWidth, value); }
void CCalcBlock::SetYLayerTextColor(int value) { SetOnBothCalcAxes(*this, &CYLayer::m_clrText, value); }
void CCalcBlock::SetYLayerBGColor(int value) { SetOnBothCalcAxes(*this, &CYLayer::m_clrBack, value); }
void CCalcBlock::SetYLayerMinorTick(int value) { SetOnBothCalcAxes(*this, &CYLayer::m_bShowMinorTicks, value); }
void CCalcBlock::SetYLayerAutoUnit(int value) { SetOnBothCalcAxes(*this, &CYLayer::m_bAutoUnit, value); }
void CCalcBlock::SetYLayerAutoDivision(int value) { SetOnBothCalcAxes(*this, &CYLayer::m_bAutoDivisions, value); }
void CCalcBlock::SetYLayerDivisionCount(int value) { SetOnBothCalcAxes(*this, &CYLayer::m_nDivisionCount, value); }
// The suffix picks the mark on the last value: _2 the percent mark, _3 the change mark. The _1
// getter below reads the plain value mark.
void CCalcBlock::SetYLastDataInfo_2(int value) { SetOnBothCalcAxes(*this, &CYLayer::m_bLastPercentMark, value); }
void CCalcBlock::SetYLastDataInfo_3(int value) { SetOnBothCalcAxes(*this, &CYLayer::m_bLastChangeMark, value); }

void CCalcBlock::SetYLayerValueSide(int side)
{
    BlockAxisSides::SetValueSides(m_pLeftYLayer, m_pRightYLayer, side);
}

// In this group the defaults stand in only when the block has neither axis. A stored 0 is returned
// as 0 and is not replaced by the default.
COLORREF CCalcBlock::GetYLayerGridColor() const { return ReadCalcAxis(*this, &CYLayer::m_clrGrid, COLORREF(0x7F7F7F)); }
int CCalcBlock::GetYLayerGridStyle() const { return ReadCalcAxis(*this, &CYLayer::m_nGridStyle, 0); }
int CCalcBlock::GetYLayerGridWeight() const { return ReadCalcAxis(*this, &CYLayer::m_nGridWidth, 1); }
// Without axes the colours of a new axis.
COLORREF CCalcBlock::GetYLayerBGColor() const { return ReadCalcAxis(*this, &CYLayer::m_clrBack, COLORREF(0xFFFFFF)); }
COLORREF CCalcBlock::GetYLayerTextColor() const { return ReadCalcAxis(*this, &CYLayer::m_clrText, COLORREF(0x000000)); }
int CCalcBlock::GetYLayerDivisionCount() const { return ReadCalcAxis(*this, &CYLayer::m_nDivisionCount, 10); }
int CCalcBlock::GetYLastDataInfo_1() const { return ReadCalcAxis(*this, &CYLayer::m_bLastValueMark, 1); }
int CCalcBlock::GetYLastDataInfo_2() const { return ReadCalcAxis(*this, &CYLayer::m_bLastPercentMark, 1); }
int CCalcBlock::GetYLastDataInfo_3() const { return ReadCalcAxis(*this, &CYLayer::m_bLastChangeMark, 0); }
int CCalcBlock::IsYLayerHorzGrid() const { return ReadCalcAxis(*this, &CYLayer::m_bShowGrid, 1); }
int CCalcBlock::IsYLayerAutoUnit() const { return ReadCalcAxis(*this, &CYLayer::m_bAutoUnit, 0); }
int CCalcBlock::IsYLayerAutoDivision() const { return ReadCalcAxis(*this, &CYLayer::m_bAutoDivisions, 1); }
int CCalcBlock::IsYLayerMinorTick() const { return ReadCalcAxis(*this, &CYLayer::m_bShowMinorTicks, 1); }

// Worked out from the left axis's label flag alone, not through ReadCalcAxis: 0 when that axis
// shows its labels or does not exist, 2 when its labels are off, and -1 for any other flag value.
// The right axis is not consulted.
int CCalcBlock::GetYLayerValueSide() const
{
    if (!m_pLeftYLayer)
        return 0;
    if (m_pLeftYLayer->m_bShowLabels == 1)
        return 0;
    return m_pLeftYLayer->m_bShowLabels == 0 ? 2 : -1;
}

// One entry point for settings sent as a number and a double. Some ids go to both axes through the
// setters above, others to the block's own fields, which hold even when the block has no axis. An
// id without a case is ignored silently.
void CCalcBlock::SetYLayerProperty(int id, double value)
{
    // Only the fill ratio and the range ends keep the double; the rest are whole numbers.
    const int whole = id == 9 || id == 22 || id == 23 ? 0 : TruncateToInt32(value);
    switch (id) {
    case 0: SetYLayerHorzGrid(whole); break;
    case 1: SetYLayerGridColor(whole); break;
    case 2: SetYLayerGridStyle(whole); break;
    case 3: SetYLayerGridWeight(whole); break;
    case 4: SetYLayerTextColor(whole); break;
    case 5: SetYLayerBGColor(whole); break;
    case 6: SetYLayerMinorTick(whole); break;
    // The ids 22 and 23 depend on the mode in force when they arrive. To set a fixed range, the
    // mode has to be 3 before its ends are sent; an end sent earlier is dropped and not
    // remembered.
    case 7: SetYScaleMode(whole); break;
    case 8: m_nTopMargin = whole; break;
    // A percentage becomes a fraction rounded to float precision: 80 is stored as about
    // 0.80000001, so comparing it exactly with the double 0.8 fails.
    case 9: m_dDrawRatio = static_cast<double>(static_cast<float>(value / 100.0)); break;
    case 10: SetYLayerValueSide(whole); break;
    case 11: m_nPriceFmtOption = whole; break;
    case 12: SetYLayerAutoUnit(whole); break;
    case 13: m_nVolFmtOption = whole; break;
    case 14: m_nFloatPoint = whole; break;
    case 15: SetYLayerAutoDivision(whole); break;
    case 16: SetYLayerDivisionCount(whole); break;
    case 19: m_bLogScale = whole; break;
    case 20: m_bInvertScale = whole; break;
    case 21: m_bInvertColor = whole; break;
    // A dragged range's ends count only on a fixed range.
    case 22:
        if (m_nYScaleMode == 3)
            SetYMaxValue(value);
        break;
    case 23:
        // Each end is tested and set on its own, so sending one leaves the other as it was.
        if (m_nYScaleMode == 3)
            SetYMinValue(value);
        break;
    default: break; // 17 and 18, the band ratios, do nothing here
    }
}
