/*
 * Host calls that name a frame by id are turned into calls on that frame's main pane. FramePane
 * resolves the id afresh on each call, so a plain setter is a lookup, a null test and a forward.
 * Setters for a group also pass their index through IsPaneGroup before the pane sees it. The later
 * operations do more: they may copy the value into the frame's property record, lay out the block
 * chain again and then repaint through RedrawFrame, in that order. Changing the price type also
 * reaches state shared by the whole control, namely the scroll bar flag and the task bar.
 */
#pragma once

// The display settings a host sets on a frame's main pane, named by the frame's id: without
// the frame nothing changes and a getter gives its failure value; nothing is redrawn or laid
// out unless the operation says so. Compiled once for both controls by
// ChartCtrlInstances.cpp.

#include "ChartHost/ChartCtrlBase.h"

#include "ChartHostLog.h"
#include "ChartTaskAllBar.h"

#include "ChartDialogs/PropertyBASE.h"
#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/BlockChain.h"

#include <cfloat>

// A non-null pane proves that FrameWindow found a window for the same id. SetYLayerExist and
// SetYLayerWidth rely on this when they call through FrameWindow(frameId) without testing it
// again, so the lookup here must keep going through FrameWindow.
template <class Interface> CBasicBlock* CChartCtrlBase<Interface>::FramePane(int frameId)
{
    ChartFrameWindow* wnd = FrameWindow(frameId);
    return wnd ? wnd->GetBasicBlock() : nullptr;
}

// Accepts 0 to 9. An index of -1 or 10 is refused and logged under the operation's name, and the
// setter then drops the whole call instead of clamping the index to a neighbouring group.
template <class Interface> bool CChartCtrlBase<Interface>::IsPaneGroup(const char* operation, int group)
{
    // The pane keeps ten entries of each group setting.
    if (group >= 0 && group < 10)
        return true;
    qCWarning(lcChartHost) << operation << ": group" << group << "ignored";
    return false;
}

template <class Interface> void CChartCtrlBase<Interface>::Set3DGraphDraw(short frameId, int value)
{
    if (CBasicBlock* pane = FramePane(frameId))
        pane->Set3DGraphDraw(value);
}

template <class Interface> void CChartCtrlBase<Interface>::Set3DDepthRatio(short frameId, double value)
{
    if (CBasicBlock* pane = FramePane(frameId))
        pane->Set3DDepthRatio(value);
}

template <class Interface> void CChartCtrlBase<Interface>::Set3DDepthRatio_Pixel(short frameId, int value)
{
    if (CBasicBlock* pane = FramePane(frameId))
        pane->Set3DDepthRatio_Pixel(value);
}

template <class Interface> void CChartCtrlBase<Interface>::Set3DDepthXAxisPixel(short frameId, int value)
{
    if (CBasicBlock* pane = FramePane(frameId))
        pane->Set3DDepthXAxisPixel(value);
}

template <class Interface> void CChartCtrlBase<Interface>::Set3DDepthYAxisPixel(short frameId, int value)
{
    if (CBasicBlock* pane = FramePane(frameId))
        pane->Set3DDepthYAxisPixel(value);
}

template <class Interface> void CChartCtrlBase<Interface>::Set3DHorzDepthUpDn(short frameId, int value)
{
    if (CBasicBlock* pane = FramePane(frameId))
        pane->Set3DHorzDepthUpDn(value);
}

template <class Interface> void CChartCtrlBase<Interface>::Set3DXAxisBkColor(short frameId, unsigned long value)
{
    if (CBasicBlock* pane = FramePane(frameId))
        pane->Set3DXAxisBkColor(value);
}

template <class Interface> void CChartCtrlBase<Interface>::Set3DXAxisBkFill(short frameId, int value)
{
    if (CBasicBlock* pane = FramePane(frameId))
        pane->Set3DXAxisBkFill(value);
}

template <class Interface> void CChartCtrlBase<Interface>::Set3DYAxisBkColor(short frameId, unsigned long value)
{
    if (CBasicBlock* pane = FramePane(frameId))
        pane->Set3DYAxisBkColor(value);
}

template <class Interface> void CChartCtrlBase<Interface>::Set3DYAxisBkFill(short frameId, int value)
{
    if (CBasicBlock* pane = FramePane(frameId))
        pane->Set3DYAxisBkFill(value);
}

template <class Interface> void CChartCtrlBase<Interface>::SetBlockBGColor(short frameId, unsigned long value)
{
    if (CBasicBlock* pane = FramePane(frameId))
        pane->SetBlockBGColor(value);
}

template <class Interface> void CChartCtrlBase<Interface>::SetBlockTextColor(short frameId, unsigned long value)
{
    if (CBasicBlock* pane = FramePane(frameId))
        pane->SetBlockTextColor(value);
}

template <class Interface> void CChartCtrlBase<Interface>::SetBlockDivLine(short frameId, int value)
{
    if (CBasicBlock* pane = FramePane(frameId))
        pane->SetBlockDivLine(value);
}

template <class Interface> void CChartCtrlBase<Interface>::SetBlockFontName(short frameId, QString value)
{
    if (CBasicBlock* pane = FramePane(frameId))
        pane->SetBlockFontName(value);
}

template <class Interface> void CChartCtrlBase<Interface>::SetBlockFontSize(short frameId, int value)
{
    if (CBasicBlock* pane = FramePane(frameId))
        pane->SetBlockFontSize(value);
}

template <class Interface> void CChartCtrlBase<Interface>::SetBlockFontWeight(short frameId, int value)
{
    if (CBasicBlock* pane = FramePane(frameId))
        pane->SetBlockFontWeight(value);
}

template <class Interface> void CChartCtrlBase<Interface>::SetBlockFontItalic(short frameId, int value)
{
    if (CBasicBlock* pane = FramePane(frameId))
        pane->SetBlockFontItalic(value);
}

template <class Interface> void CChartCtrlBase<Interface>::SetBongMargin(short frameId, int value)
{
    if (CBasicBlock* pane = FramePane(frameId))
        pane->SetBongMargin(value);
}

template <class Interface> void CChartCtrlBase<Interface>::SetGradientType(short frameId, int value)
{
    if (CBasicBlock* pane = FramePane(frameId))
        pane->SetGradientType(value);
}

template <class Interface> void CChartCtrlBase<Interface>::SetGroupDataCount(short frameId, long value)
{
    if (CBasicBlock* pane = FramePane(frameId))
        pane->SetGroupDataCount(value);
}

template <class Interface> void CChartCtrlBase<Interface>::SetLineDotDraw(short frameId, int value)
{
    if (CBasicBlock* pane = FramePane(frameId))
        pane->SetLineDotDraw(value);
}

template <class Interface> void CChartCtrlBase<Interface>::SetPieSliceIndex(short frameId, int value)
{
    if (CBasicBlock* pane = FramePane(frameId))
        pane->SetPieSliceIndex(value);
}

template <class Interface> void CChartCtrlBase<Interface>::SetPieSliceRadius(short frameId, int value)
{
    if (CBasicBlock* pane = FramePane(frameId))
        pane->SetPieSliceRadius(value);
}

template <class Interface> void CChartCtrlBase<Interface>::SetPieRadarFixCircle(short frameId, int value)
{
    if (CBasicBlock* pane = FramePane(frameId))
        pane->SetPieRadarFixCircle(value);
}

template <class Interface> void CChartCtrlBase<Interface>::SetPieTextFix(short frameId, int value)
{
    if (CBasicBlock* pane = FramePane(frameId))
        pane->SetPieTextFix(value);
}

template <class Interface> void CChartCtrlBase<Interface>::SetShowCircleRadar(short frameId, int value)
{
    if (CBasicBlock* pane = FramePane(frameId))
        pane->SetShowCircleRadar(value);
}

template <class Interface> void CChartCtrlBase<Interface>::SetShowRatioRadar(short frameId, int value)
{
    if (CBasicBlock* pane = FramePane(frameId))
        pane->SetShowRatioRadar(value);
}

template <class Interface> void CChartCtrlBase<Interface>::SetShowLabelText(short frameId, int value)
{
    if (CBasicBlock* pane = FramePane(frameId))
        pane->SetShowLabelText(value);
}

template <class Interface> void CChartCtrlBase<Interface>::SetShowSubLabelText(short frameId, int value)
{
    if (CBasicBlock* pane = FramePane(frameId))
        pane->SetShowSubLabelText(value);
}

template <class Interface> void CChartCtrlBase<Interface>::SetShowScatterLastPos(short frameId, int value)
{
    if (CBasicBlock* pane = FramePane(frameId))
        pane->SetShowScatterLastPos(value);
}

template <class Interface> void CChartCtrlBase<Interface>::SetShowScatterLinearLine(short frameId, int value)
{
    if (CBasicBlock* pane = FramePane(frameId))
        pane->SetShowScatterLinearLine(value);
}

template <class Interface> void CChartCtrlBase<Interface>::SetPriceDependYScale(short frameId, int value)
{
    if (CBasicBlock* pane = FramePane(frameId))
        pane->SetPriceDependYScale(value);
}

template <class Interface> void CChartCtrlBase<Interface>::SetPriceTopMost(short frameId, int value)
{
    if (CBasicBlock* pane = FramePane(frameId))
        pane->SetPriceTopMost(value);
}

template <class Interface> void CChartCtrlBase<Interface>::SetFirstYScaleObj(int frameId, int value)
{
    if (CBasicBlock* pane = FramePane(frameId))
        pane->SetFirstYScaleObj(value);
}

template <class Interface> void CChartCtrlBase<Interface>::SetLastYScaleObj(int frameId, int value)
{
    if (CBasicBlock* pane = FramePane(frameId))
        pane->SetLastYScaleObj(value);
}

template <class Interface> void CChartCtrlBase<Interface>::SetRiseFallBaseType(int frameId, int value)
{
    if (CBasicBlock* pane = FramePane(frameId))
        pane->SetRiseFallBaseType(value);
}

template <class Interface> void CChartCtrlBase<Interface>::SetZeroPosCenter(int frameId, int value)
{
    if (CBasicBlock* pane = FramePane(frameId))
        pane->SetZeroPosCenter(value);
}

template <class Interface> void CChartCtrlBase<Interface>::SetZeroPosBottom(int frameId, int value)
{
    if (CBasicBlock* pane = FramePane(frameId))
        pane->SetZeroPosBottom(value);
}

// This is the same pane value that GetMainFloatPoint reads back and that SetObjectFloatPoint
// writes when its selector is 0, so the last of these setters to run wins.
template <class Interface> void CChartCtrlBase<Interface>::SetMainFloatPoint(long frameId, long value)
{
    if (CBasicBlock* pane = FramePane(frameId))
        pane->SetPacketFloatingPoint(value);
}

// Goes to a setting of its own on the pane, apart from the one SetMainFloatPoint writes.
template <class Interface> void CChartCtrlBase<Interface>::SetXLayerFloatPoint(long frameId, long value)
{
    if (CBasicBlock* pane = FramePane(frameId))
        pane->SetXLayerFloatingPoint(value);
}

template <class Interface> void CChartCtrlBase<Interface>::SetPriceGradation(short frameId, int value)
{
    if (CBasicBlock* pane = FramePane(frameId))
        pane->SetPriceGradation(value);
}

template <class Interface> void CChartCtrlBase<Interface>::SetShowPriceMaxMin(short frameId, int value)
{
    if (CBasicBlock* pane = FramePane(frameId))
        pane->SetShowPriceMaxMin(value);
}

template <class Interface> void CChartCtrlBase<Interface>::SetVerticalXLayer(short frameId, int value)
{
    if (CBasicBlock* pane = FramePane(frameId))
        pane->SetVerticalXLayer(value);
}

template <class Interface> void CChartCtrlBase<Interface>::SetXLayerGridShow(short frameId, int value)
{
    if (CBasicBlock* pane = FramePane(frameId))
        pane->SetXLayerGridShow(value);
}

template <class Interface> void CChartCtrlBase<Interface>::SetXAxisDataFormat(int frameId, int value)
{
    if (CBasicBlock* pane = FramePane(frameId))
        pane->SetXAxisDataFormat(value);
}

template <class Interface> void CChartCtrlBase<Interface>::SetBongSubMarginRatio(short frameId, double value)
{
    if (CBasicBlock* pane = FramePane(frameId))
        pane->SetBongSubMarginRatio(value);
}

template <class Interface> void CChartCtrlBase<Interface>::SetPriceSelectEvent(int frameId, int value)
{
    if (CBasicBlock* pane = FramePane(frameId))
        pane->SetPriceSelectEvent(value);
}

template <class Interface> void CChartCtrlBase<Interface>::SetXGridDspPos(short frameId, int value)
{
    if (CBasicBlock* pane = FramePane(frameId))
        pane->SetXGridDspPos(value);
}

template <class Interface> void CChartCtrlBase<Interface>::SetMAPriceBoxHighLow(int frameId, int value)
{
    if (CBasicBlock* pane = FramePane(frameId))
        pane->SetMAPriceBoxHighLow(value);
}

// The frame is looked up twice because the two steps need different objects: the pane changes the
// box, and the window that holds the pane repaints.
template <class Interface> void CChartCtrlBase<Interface>::ChangeMARegionBox(int frameId, int redraw)
{
    CBasicBlock* pane = FramePane(frameId);
    if (!pane)
        return;
    // The pane is passed a fixed 0, whatever the caller asked for. The caller's redraw flag is
    // handled below, after the change, and only the value 1 counts.
    pane->ChangeMARegionBox(0);
    if (redraw == 1)
        if (ChartFrameWindow* window = FrameWindow(frameId))
            window->RedrawChart();
}

template <class Interface> void CChartCtrlBase<Interface>::SetMultiPeriodHighLow(int frameId, int value)
{
    if (CBasicBlock* pane = FramePane(frameId))
        pane->SetMultiPeriodHighLow(value);
}

template <class Interface> void CChartCtrlBase<Interface>::SetGradient_To(short frameId, int group, unsigned long value)
{
    // The pane is tested first, so an unknown frame stays silent and a bad group is logged only
    // when there is a pane to set. The pane takes the value before the group, the reverse of this
    // method's own parameters.
    if (CBasicBlock* pane = FramePane(frameId); pane && IsPaneGroup("SetGradient_To", group))
        pane->SetGradient_To(value, group);
}

template <class Interface> void CChartCtrlBase<Interface>::SetGradient_ToPos(short frameId, int group, int value)
{
    // Value and group are both ints, so the compiler would accept them in the wrong order. A call
    // with group 2 and value 50 must arrive as (50, 2).
    if (CBasicBlock* pane = FramePane(frameId); pane && IsPaneGroup("SetGradient_ToPos", group))
        pane->SetGradient_ToPos(value, group);
}

template <class Interface> void CChartCtrlBase<Interface>::SetGroupBodyColor(short frameId, int group, unsigned long value)
{
    // The colour goes first and the group second. Integer conversions would let a swapped pair
    // compile, and the colour would then be used as the group index that IsPaneGroup has just
    // checked.
    if (CBasicBlock* pane = FramePane(frameId); pane && IsPaneGroup("SetGroupBodyColor", group))
        pane->SetGroupBodyColor(value, group);
}

template <class Interface> void CChartCtrlBase<Interface>::SetGroupBodyFill(short frameId, int group, int value)
{
    // Two ints again: the fill value first, then the checked group.
    if (CBasicBlock* pane = FramePane(frameId); pane && IsPaneGroup("SetGroupBodyFill", group))
        pane->SetGroupBodyFill(value, group);
}

template <class Interface> void CChartCtrlBase<Interface>::SetGroupLineColor(short frameId, int group, unsigned long value)
{
    if (CBasicBlock* pane = FramePane(frameId); pane && IsPaneGroup("SetGroupLineColor", group))
        pane->SetGroupLineColor(value, group);
}

template <class Interface> void CChartCtrlBase<Interface>::SetGroupTextColor(short frameId, int group, unsigned long value)
{
    if (CBasicBlock* pane = FramePane(frameId); pane && IsPaneGroup("SetGroupTextColor", group))
        pane->SetGroupTextColor(value, group);
}

template <class Interface>
void CChartCtrlBase<Interface>::SetPriceMaxMinValue(short frameId, double maximum, double minimum)
{
    // Maximum comes before minimum here and in SetPriceXMaxMinValue. Both are doubles, so a caller
    // that swaps them gets no compile error, and the pair is not compared or reordered here.
    if (CBasicBlock* pane = FramePane(frameId))
        pane->SetPriceMaxMinValue(maximum, minimum);
}

template <class Interface>
void CChartCtrlBase<Interface>::SetPriceXMaxMinValue(short frameId, double maximum, double minimum)
{
    if (CBasicBlock* pane = FramePane(frameId))
        pane->SetPriceXMaxMinValue(maximum, minimum);
}

// The last parameter is unnamed and has no effect; only the format reaches the pane. It stays in
// the signature, so callers still have to pass a third value.
template <class Interface> void CChartCtrlBase<Interface>::SetYAxisDataFormat(short frameId, int format, int)
{
    if (CBasicBlock* pane = FramePane(frameId))
        pane->SetYAxisDataFormat(format);
}

template <class Interface> void CChartCtrlBase<Interface>::SetToolTipTitle(long frameId, QString first, QString second)
{
    if (CBasicBlock* pane = FramePane(frameId))
        pane->SetToolTipTitle(first, second);
}

template <class Interface>
void CChartCtrlBase<Interface>::SetBaseLineValue(short frameId, int type, double value, int side)
{
    if (CBasicBlock* pane = FramePane(frameId))
        pane->SetBaseLineValue(type, value, side);
}

template <class Interface> double CChartCtrlBase<Interface>::GetBaseLineValue(long frameId, int type, int head)
{
    // Without the frame: no value, as the other value getters.
    CBasicBlock* pane = FramePane(frameId);
    // DBL_MAX is the marker for no value. A caller should compare with it before doing arithmetic,
    // since it is an ordinary finite double and would pass through a calculation as a huge number.
    return pane ? pane->GetBaseLineValue(type, head) : DBL_MAX;
}

template <class Interface>
void CChartCtrlBase<Interface>::SetHorzBaseLine(int frameId, double value, long colour, long style, long weight)
{
    if (CBasicBlock* pane = FramePane(frameId))
        pane->SetHorzBaseLine(value, colour, style, weight);
}

template <class Interface>
void CChartCtrlBase<Interface>::SetVertBaseLine(int frameId, double value, long colour, long style, long weight,
                                                short extend)
{
    if (CBasicBlock* pane = FramePane(frameId))
        pane->SetVertBaseLine(value, colour, style, weight, extend);
}

template <class Interface>
void CChartCtrlBase<Interface>::SetLineHideProperty(long frameId, long object, long block, long line, int hide)
{
    CBasicBlock* pane = FramePane(frameId);
    if (!pane)
        return;
    // The block index is checked against the pane's current count, which can differ from frame to
    // frame. With three blocks, 0 to 2 are accepted, while -1 and 3 are logged and dropped. The
    // object and line numbers are handed on as they came.
    if (block < 0 || block >= pane->GetBlockCount()) {
        qCWarning(lcChartHost) << "SetLineHideProperty: block" << block << "ignored";
        return;
    }
    pane->SetLineHideProperty(object, block, line, hide);
}

template <class Interface> void CChartCtrlBase<Interface>::SetObjLabelTextPos(int frameId, QString name, int position)
{
    if (CBasicBlock* pane = FramePane(frameId))
        pane->SetObjLabelTextPos(name, position);
}

// This overload finds its target by block and object number; the one below finds it by name.
// Element, code and value are passed on in the same order in both.
template <class Interface>
void CChartCtrlBase<Interface>::SetObject_PropertyInfo(short frameId, int block, int object, int element, int code,
                                                       int value)
{
    if (CBasicBlock* pane = FramePane(frameId))
        pane->SetObject_PropertyInfo(block, object, element, code, value);
}

template <class Interface>
void CChartCtrlBase<Interface>::SetObject_PropertyInfo(short frameId, QString name, int element, int code, int value)
{
    if (CBasicBlock* pane = FramePane(frameId))
        pane->SetObject_PropertyInfo(name, element, code, value);
}

template <class Interface> void CChartCtrlBase<Interface>::SetPrice_PropertyInfo(short frameId, int code, int value)
{
    if (CBasicBlock* pane = FramePane(frameId))
        pane->SetPrice_PropertyInfo(code, value);
}

template <class Interface>
void CChartCtrlBase<Interface>::SetShowMaxMin(int frameId, long kind, long block, long object, short show)
{
    if (CBasicBlock* pane = FramePane(frameId))
        pane->SetShowMaxMin(kind, block, object, show);
}

template <class Interface>
void CChartCtrlBase<Interface>::SetXAxisDspType(int frameId, int vertical, int stacked, int maxLength)
{
    if (CBasicBlock* pane = FramePane(frameId))
        pane->SetXAxisDspType(vertical, stacked, maxLength);
}

template <class Interface> void CChartCtrlBase<Interface>::SetYLastDataInfo(long frameId, int value, int percent, int change)
{
    if (CBasicBlock* pane = FramePane(frameId))
        pane->SetYLastDataInfo(value, percent, change);
}

template <class Interface>
void CChartCtrlBase<Interface>::SetYLayer_PropertyInfo(short frameId, int block, int code, double value)
{
    if (CBasicBlock* pane = FramePane(frameId))
        pane->SetYLayer_PropertyInfo(block, code, value);
}

template <class Interface> int CChartCtrlBase<Interface>::GetSubPriceType(long frameId)
{
    CBasicBlock* pane = FramePane(frameId);
    // Reads the same pane value that SetObjPriceType returns as the previous kind. Here -1 means
    // that the frame or its pane was not found.
    return pane ? pane->GetObjPriceType() : -1;
}

template <class Interface> int CChartCtrlBase<Interface>::GetMainFloatPoint(long frameId)
{
    CBasicBlock* pane = FramePane(frameId);
    // Reads what SetMainFloatPoint stored; the figure for the x layer is not reported by this
    // getter.
    return pane ? pane->GetPacketFloatingPoint() : -1;
}

// ===== Settings with a step of their own

template <class Interface> void CChartCtrlBase<Interface>::RedrawFrame(int frameId, int redraw)
{
    // The flag must be exactly 1; 0, 2 or -1 leave the picture alone. Callers set the pane first
    // and call this last, so that the repaint shows the new value.
    if (redraw == 1)
        if (ChartFrameWindow* wnd = FrameWindow(frameId))
            wnd->RedrawChart();
}

template <class Interface> void CChartCtrlBase<Interface>::SetShowTitleName(int frameId, int show, int redraw)
{
    // The redraw sits inside the pane test, so a call that could not change anything does not
    // repaint either. The other title setters below follow the same pattern.
    if (CBasicBlock* pane = FramePane(frameId)) {
        pane->SetShowTitleName(show);
        RedrawFrame(frameId, redraw);
    }
}

template <class Interface> void CChartCtrlBase<Interface>::SetTitleBlockLines(int frameId, int lines, int redraw)
{
    if (CBasicBlock* pane = FramePane(frameId)) {
        pane->SetTitleBlockLines(lines);
        RedrawFrame(frameId, redraw);
    }
}

template <class Interface> void CChartCtrlBase<Interface>::SetTitlePriceLines(int frameId, int lines, int redraw)
{
    if (CBasicBlock* pane = FramePane(frameId)) {
        pane->SetTitlePriceLines(lines);
        RedrawFrame(frameId, redraw);
    }
}

template <class Interface> void CChartCtrlBase<Interface>::SetTitleDirectType(int frameId, int type, int redraw)
{
    if (CBasicBlock* pane = FramePane(frameId)) {
        pane->SetTitleDirectType(type);
        RedrawFrame(frameId, redraw);
    }
}

template <class Interface> void CChartCtrlBase<Interface>::SetTitleDspType(int frameId, int type, int redraw)
{
    if (CBasicBlock* pane = FramePane(frameId)) {
        pane->SetTitleDspType(type);
        RedrawFrame(frameId, redraw);
    }
}

template <class Interface> void CChartCtrlBase<Interface>::SetSubVOLExist(long frameId, int exist)
{
    CBasicBlock* pane = FramePane(frameId);
    // An unchanged value returns early and spares a new layout. The test compares the ints
    // themselves, so a stored 1 and a passed 2 count as a change.
    if (!pane || pane->IsExistVolumeData() == exist)
        return;
    // The flag is stored before the chain is resized, so that the layout works with the new state.
    // A pane without a chain just keeps the flag.
    pane->SetExistVolumeData(exist);
    if (CBlockChain* chain = pane->GetBlockChain())
        chain->ResizeBlockChain(1);
}

// Returns the axis setting from before the call, which lets a host put it back later with a second
// call. Without the frame it returns -1.
template <class Interface>
int CChartCtrlBase<Interface>::SetYLayerExist(long frameId, int type, int resize, int redraw)
{
    CBasicBlock* pane = FramePane(frameId);
    if (!pane)
        return -1;
    // Must be read before the writes below; afterwards the old value would be lost to the caller.
    const int previous = pane->GetYLayerExist();
    // The frame's settings copy keeps the axes for its next save.
    if (CProperty_BASE* record = FrameWindow(frameId)->GetChartGlobalProperty(0, 0))
        record->m_frame.m_yAxisPresence = type;
    // When the pane belongs to a chain the setting goes through the chain, and only a pane without
    // one is set directly. The resize flag therefore has an effect only in the first case.
    CBlockChain* chain = pane->GetBlockChain();
    if (chain) {
        // The type is set before the resize, so the new layout is worked out with the new axes.
        chain->SetYLayerExist(type);
        if (resize == 1)
            chain->ResizeBlockChain(0);
    } else {
        pane->SetYLayerExist(type);
    }
    // The repaint comes after any resize; done earlier it would draw the old layout.
    RedrawFrame(frameId, redraw);
    return previous;
}

template <class Interface> int CChartCtrlBase<Interface>::SetYLayerWidth(long frameId, int left, int right, int resize,
                                                                         int redraw)
{
    CBasicBlock* pane = FramePane(frameId);
    if (!pane)
        return -1;
    // A negative width leaves its side as it is; the settings copy takes what the pane takes.
    CProperty_BASE* record = FrameWindow(frameId)->GetChartGlobalProperty(0, 0);
    // Zero is a real width and is stored; only negative values are skipped. With left 60 and right
    // -1, the pane and the settings copy both get a left width of 60, and the right side stays as
    // it was in both.
    if (left >= 0) {
        pane->SetYLayerLeftWidth(left);
        // The settings copy may be missing. The pane still takes the width then, so the record is
        // not a condition for the change.
        if (record)
            record->m_frame.m_leftYAxisWidth = left;
    }
    if (right >= 0) {
        pane->SetYLayerRightWidth(right);
        if (record)
            record->m_frame.m_rightYAxisWidth = right;
    }
    // One resize after both sides are set saves a second layout. It depends on the flag alone, so
    // it also runs when both widths were negative.
    if (resize == 1)
        if (CBlockChain* chain = pane->GetBlockChain())
            chain->ResizeBlockChain(0);
    RedrawFrame(frameId, redraw);
    // Means that the frame was found, not that a width changed: two negative widths give 1 as
    // well.
    return 1;
}

template <class Interface> void CChartCtrlBase<Interface>::SetXSpaceSizeInfo(int frameId, int type, int bars, int pixels)
{
    CBasicBlock* pane = FramePane(frameId);
    if (!pane)
        return;
    // The type picks which size counts, and the other argument is ignored. Type 0 with bars 5 and
    // pixels 20 sets a space of 5 bars; type 1 with the same arguments sets 20 pixels. A negative
    // size for the chosen type, or another type, changes nothing.
    if (type == 0 && bars >= 0)
        pane->SetSpaceViewSize(bars);
    else if (type == 1 && pixels >= 0)
        pane->SetSpacePixelSize(pixels);
}

template <class Interface> int CChartCtrlBase<Interface>::SetForceSpaceSize(int frameId, int size)
{
    ChartFrameWindow* wnd = FrameWindow(frameId);
    // Only the frame's window is needed here, so the call works without asking for a main pane.
    // Success is 0, unlike SetYLayerWidth, which answers 1.
    if (!wnd)
        return -1;
    wnd->SetForceSpaceSize(size);
    return 0;
}

template <class Interface>
void CChartCtrlBase<Interface>::SetObjectFloatPoint(long frameId, long selector, long block, long object, long decimals)
{
    CBasicBlock* pane = FramePane(frameId);
    if (!pane)
        return;
    // Selector 0 sets the pane's general figure and ignores block and object. Another selector
    // sets a single object: (1, 0, 2, 3) gives three decimals to object 2 of block 0. A negative
    // block or object then makes the call do nothing.
    if (selector == 0)
        pane->SetPacketFloatingPoint(int(decimals));
    else if (block >= 0 && object >= 0)
        pane->SetPacketFloatingPoint(int(block), int(object), int(decimals));
}

template <class Interface> int CChartCtrlBase<Interface>::SetObjPriceType(long frameId, int kind)
{
    ChartFrameWindow* wnd = FrameWindow(frameId);
    // Both are required: the pane tells the present kind, and the window carries out the switch.
    CBasicBlock* pane = wnd ? wnd->GetBasicBlock() : nullptr;
    if (!pane)
        return -1;
    // Taken before the switch, because the scroll bar test, the task bar test and the return value
    // all compare with or report the old kind.
    const int previous = pane->GetObjPriceType();
    // These kinds have no time axis to scroll: the frames hide their scroll bars meanwhile.
    const auto scrollLess = [](int each) { return each == 24 || each == 25 || (!IsGraph && each == 39); };
    // Acts only when the change crosses between the two groups. From 1 to 24 the bars are hidden,
    // from 24 to 1 they come back, and from 24 to 25 nothing is sent. Kind 39 belongs to the group
    // without scrolling in the chart control only; in the graph control it keeps the bars.
    if (scrollLess(kind) != scrollLess(previous)) {
        // The flag is a member of the control, not of the frame, so one frame's change of kind
        // sets it for the whole control. It is stored first and then passed on by the next call.
        m_bShowScrollBar = scrollLess(kind) ? 0 : 1;
        ChangeMainPropertyType(2, m_bShowScrollBar, 1);
    }
    // Runs even when the kind is unchanged, so the window is handed the kind on each call that
    // finds a pane.
    wnd->SetObjPriceType(kind);
    // The task bar's chart-type page marks the kind the frame now shows.
    if (kind != previous && m_pTaskBar)
        m_pTaskBar->ChangeFrameWnd(nullptr, 1);
    return previous;
}

template <class Interface> void CChartCtrlBase<Interface>::SetInitMAIndExist(int frameId, int exist)
{
    // This setting and the decimal scale below are kept by the frame's window, so they go to it
    // directly and do not depend on a main pane.
    if (ChartFrameWindow* wnd = FrameWindow(frameId))
        wnd->SetInitMAIndExist(exist);
}

template <class Interface> void CChartCtrlBase<Interface>::SetMainDecimalScale(int frameId, int scale)
{
    if (ChartFrameWindow* wnd = FrameWindow(frameId))
        wnd->SetMainDecimalScale(scale);
}

template <class Interface> int CChartCtrlBase<Interface>::GetMainDecimalScale(int frameId)
{
    ChartFrameWindow* wnd = FrameWindow(frameId);
    // Without the frame the answer is 10, not the -1 of GetMainFloatPoint, so a caller that has to
    // know whether the frame exists must find out another way.
    return wnd ? wnd->GetMainDecimalScale() : 10;
}
