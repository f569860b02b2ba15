// The general-graph settings of the preview: the reset to a bare graph and the pane
// setters an owner shapes a business graph with. None redraws unless it says so; owners
// finish a batch with RedrawChart.

#include "ChartOverlay/PreviewWnd.h"

#include "ChartKernel/ChartTypes.h"
#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/BlockChain.h"

#include <cmath>

// Puts the pane on the given kind and clears its data and decorations, so owners call it first and
// then feed values and set options. The last two arguments are not used, and no drawing is asked
// for.
void CPreviewWnd::InitGraphProperty(int priceKind, const QString& title, int margin, int decimals, int, int)
{
    if (!m_pChain)
        return;
    CBasicBlock& pane = *m_pBlock;
    pane.ChangePriceKindType(priceKind);
    // Drops the data already in the pane: anything fed before this call is lost.
    pane.ClearAllBlockData(1, 0);
    pane.ChangeShowXLayer(1);
    pane.SetBaseCodeName(title);
    pane.SetZeroPosCenter(0);
    pane.Set3DGraphDraw(0);
    // Codes 17 and 18 are the top and bottom that SetChartBlockRatio sets; 0.0 and 1.0 put back
    // the full span for block 0.
    pane.SetYLayer_PropertyInfo(0, 17, 0.0);
    pane.SetYLayer_PropertyInfo(0, 18, 1.0);
    pane.SetVerticalXLayer(0);
    pane.SetXAxisDataFormat(0);
    pane.SetYAxisDataFormat(0);
    pane.SetXLayerGridShow(0);
    pane.SetYLastDataInfo(0, 0, 0);
    pane.SetYLayerExist(2);
    pane.ChangeShowXLayer(1);
    // No base lines.
    pane.SetHorzBaseLine(CHART_EMPTY_VALUE, 0, 5, 1);
    // The empty value stands for "no line", and an owner can pass it to SetHorzBaseLine or
    // SetVertBaseLine to take one away.
    pane.SetVertBaseLine(CHART_EMPTY_VALUE, 0, 5, 1, 1);
    pane.SetTitleDspType(0);
    pane.SetPriceTopMost(0);
    pane.SetShowPriceMaxMin(0);
    pane.SetPriceDependYScale(0);
    pane.SetBongMargin(margin);
    pane.SetShowLabelText(0);
    pane.SetShowSubLabelText(0);
    pane.SetBlockTextColor(0);
    pane.SetShowBlockExBtn(0);
    // The same pane field that SetMainFloatPoint changes later.
    pane.SetPacketFloatingPoint(decimals);
    pane.SetRiseFallBaseType(-1);
}

// The setters that store one pane field.
#define PREVIEW_PANE_SETTER(Name, Type)                                                                                \
    void CPreviewWnd::Name(Type value)                                                                                 \
    {                                                                                                                  \
        if (m_pBlock)                                                                                                  \
            m_pBlock->Name(value);                                                                                     \
    }

// Each line below defines a whole method that hands its value to the pane's setter of the same
// name, so the name must exist in both classes and the type must match the declaration. Values set
// before CreateBlockChain are dropped, not kept for later. Neither layout nor drawing is started
// from here.
PREVIEW_PANE_SETTER(Set3DDepthRatio, double)
PREVIEW_PANE_SETTER(Set3DDepthRatio_Pixel, int)
PREVIEW_PANE_SETTER(Set3DDepthXAxisPixel, int)
PREVIEW_PANE_SETTER(Set3DDepthYAxisPixel, int)
PREVIEW_PANE_SETTER(Set3DGraphDraw, int)
PREVIEW_PANE_SETTER(Set3DHorzDepthUpDn, int)
PREVIEW_PANE_SETTER(Set3DXAxisBkColor, COLORREF)
PREVIEW_PANE_SETTER(Set3DXAxisBkFill, int)
PREVIEW_PANE_SETTER(Set3DYAxisBkColor, COLORREF)
PREVIEW_PANE_SETTER(Set3DYAxisBkFill, int)
PREVIEW_PANE_SETTER(SetBlockBGColor, COLORREF)
PREVIEW_PANE_SETTER(SetBlockDivLine, int)
PREVIEW_PANE_SETTER(SetBlockFontItalic, int)
PREVIEW_PANE_SETTER(SetBlockFontName, const QString&)
PREVIEW_PANE_SETTER(SetBlockFontSize, int)
PREVIEW_PANE_SETTER(SetBlockFontWeight, int)
PREVIEW_PANE_SETTER(SetBlockTextColor, COLORREF)
PREVIEW_PANE_SETTER(SetBongMargin, int)
PREVIEW_PANE_SETTER(SetBongSubMarginRatio, double)
PREVIEW_PANE_SETTER(SetEmptyFillDataType, int)
PREVIEW_PANE_SETTER(SetForceSpaceSize, int)
PREVIEW_PANE_SETTER(SetGradientType, int)
PREVIEW_PANE_SETTER(SetLineDotDraw, int)
PREVIEW_PANE_SETTER(SetOnlyCloseExist, int)
PREVIEW_PANE_SETTER(SetPieRadarFixCircle, int)
PREVIEW_PANE_SETTER(SetPieSliceIndex, int)
PREVIEW_PANE_SETTER(SetPieSliceRadius, int)
PREVIEW_PANE_SETTER(SetPieTextFix, int)
PREVIEW_PANE_SETTER(SetPrevClose, double)
PREVIEW_PANE_SETTER(SetPriceDependYScale, int)
PREVIEW_PANE_SETTER(SetPriceTopMost, int)
PREVIEW_PANE_SETTER(SetRiseFallBaseType, int)
PREVIEW_PANE_SETTER(SetShowCircleRadar, int)
PREVIEW_PANE_SETTER(SetShowLabelText, int)
PREVIEW_PANE_SETTER(SetShowLastPrevLine, int)
PREVIEW_PANE_SETTER(SetShowRatioRadar, int)
PREVIEW_PANE_SETTER(SetShowScatterLastPos, int)
PREVIEW_PANE_SETTER(SetShowScatterLinearLine, int)
PREVIEW_PANE_SETTER(SetShowSubLabelText, int)
PREVIEW_PANE_SETTER(SetYAxisDataFormat, int)
PREVIEW_PANE_SETTER(SetZeroPosBottom, int)
PREVIEW_PANE_SETTER(SetZeroPosCenter, int)
PREVIEW_PANE_SETTER(SetBaseCodeMarket, const QString&)
PREVIEW_PANE_SETTER(SetBaseCodeName, const QString&)
PREVIEW_PANE_SETTER(SetPriceGradation, int)
PREVIEW_PANE_SETTER(SetShowPriceMaxMin, int)
PREVIEW_PANE_SETTER(SetVerticalXLayer, int)
PREVIEW_PANE_SETTER(SetXAxisDataFormat, int)
PREVIEW_PANE_SETTER(SetXLayerGridShow, int)

#undef PREVIEW_PANE_SETTER

void CPreviewWnd::SetGroupDataCount(long count)
{
    // The pane counts in int, so the long is narrowed.
    if (m_pBlock)
        m_pBlock->SetGroupDataCount(int(count));
}

void CPreviewWnd::SetPriceMaxMinValue(double max, double min)
{
    // The maximum comes first, here and in the X version below.
    if (m_pBlock)
        m_pBlock->SetPriceMaxMinValue(max, min);
}

void CPreviewWnd::SetPriceXMaxMinValue(double max, double min)
{
    if (m_pBlock)
        m_pBlock->SetPriceXMaxMinValue(max, min);
}

void CPreviewWnd::SetXLayerFloatPoint(long decimals)
{
    // Sets the decimals of the X axis only; the price decimals go through SetMainFloatPoint.
    if (m_pBlock)
        m_pBlock->SetXLayerFloatingPoint(int(decimals));
}

void CPreviewWnd::SetBaseLineValue(int type, double value, int side)
{
    if (m_pBlock)
        m_pBlock->SetBaseLineValue(type, value, side);
}

void CPreviewWnd::SetHorzBaseLine(double y, long colour, long style, long weight)
{
    // Replaces the "no line" state left by InitGraphProperty.
    if (m_pBlock)
        m_pBlock->SetHorzBaseLine(y, colour, style, weight);
}

void CPreviewWnd::SetVertBaseLine(double x, long colour, long style, long weight, short extend)
{
    if (m_pBlock)
        m_pBlock->SetVertBaseLine(x, colour, style, weight, extend);
}

void CPreviewWnd::SetLineHideProperty(long bObject, long block, long object, int hide)
{
    // The three numbers that pick the line go to the pane unchecked.
    if (m_pBlock)
        m_pBlock->SetLineHideProperty(bObject, block, object, hide);
}

void CPreviewWnd::SetObjLabelTextPos(const QString& name, int position)
{
    if (m_pBlock)
        m_pBlock->SetObjLabelTextPos(name, position);
}

void CPreviewWnd::SetObjLineDotProperty(const QString& name, int element, unsigned long outside, unsigned long inside,
                                        int fill)
{
    if (m_pBlock)
        m_pBlock->SetObjLineDotProperty(name, element, outside, inside, fill);
}

void CPreviewWnd::SetPrice_PropertyInfo(int code, int value)
{
    if (m_pBlock)
        m_pBlock->SetPrice_PropertyInfo(code, value);
}

void CPreviewWnd::SetShowMaxMin(long kind, long block, long object, short show)
{
    if (m_pBlock)
        m_pBlock->SetShowMaxMin(kind, block, object, show);
}

void CPreviewWnd::SetXAxisDspType(int vertical, int stacked, int maxLength)
{
    if (m_pBlock)
        m_pBlock->SetXAxisDspType(vertical, stacked, maxLength);
}

void CPreviewWnd::SetYLastDataInfo(int value, int percent, int change)
{
    // InitGraphProperty sets all three to 0, so an owner that wants last-value marks calls this
    // after it.
    if (m_pBlock)
        m_pBlock->SetYLastDataInfo(value, percent, change);
}

void CPreviewWnd::SetYLayer_PropertyInfo(int block, int code, double value)
{
    // Takes a raw property code; SetChartYScaleRatio and SetChartBlockRatio wrap codes 9, 17 and
    // 18.
    if (m_pBlock)
        m_pBlock->SetYLayer_PropertyInfo(block, code, value);
}

// The pane keeps ten group slots and refuses an index outside 0-9.
void CPreviewWnd::SetGroupBodyColor(int index, COLORREF colour)
{
    // The pane takes the colour first and the index second. Both are whole numbers, so a call with
    // the two exchanged would still compile. The group and gradient setters below turn their
    // arguments round in the same way.
    if (m_pBlock)
        m_pBlock->SetGroupBodyColor(colour, index);
}

void CPreviewWnd::SetGroupBodyFill(int index, int fill)
{
    if (m_pBlock)
        m_pBlock->SetGroupBodyFill(fill, index);
}

void CPreviewWnd::SetGroupLineColor(int index, COLORREF colour)
{
    if (m_pBlock)
        m_pBlock->SetGroupLineColor(colour, index);
}

void CPreviewWnd::SetGroupTextColor(int index, COLORREF colour)
{
    if (m_pBlock)
        m_pBlock->SetGroupTextColor(colour, index);
}

void CPreviewWnd::SetGradient_To(int index, COLORREF colour)
{
    if (m_pBlock)
        m_pBlock->SetGradient_To(colour, index);
}

void CPreviewWnd::SetGradient_ToPos(int index, int position)
{
    // Position and index are both int, so the compiler cannot catch a mix-up here.
    if (m_pBlock)
        m_pBlock->SetGradient_ToPos(position, index);
}

void CPreviewWnd::SetMainFloatPoint(long decimals)
{
    if (m_pBlock)
        m_pBlock->SetPacketFloatingPoint(int(decimals));
}

void CPreviewWnd::SetObjectFloatPoint(long a, long, long, long decimals)
{
    // Only a value of 0 for a has an effect, and it then sets the same decimals as
    // SetMainFloatPoint. The two middle arguments are not used.
    if (m_pBlock && a == 0)
        m_pBlock->SetPacketFloatingPoint(int(decimals));
}

void CPreviewWnd::SetValueNames(const QString& close, const QString& volume)
{
    if (!m_pBlock)
        return;
    m_pBlock->SetPriceCloseTitle(close);
    m_pBlock->SetVolumeObjTitle(volume);
}

void CPreviewWnd::SetChartYScaleRatio(int block, double ratio)
{
    // The axis takes a whole percent.
    if (m_pBlock)
        m_pBlock->SetYLayer_PropertyInfo(block, 9, std::trunc(ratio * 100.0));
}

void CPreviewWnd::SetChartBlockRatio(int block, double top, double bottom, int resize)
{
    if (!m_pBlock)
        return;
    // Both limits are stored before the optional layout, so it sees the new pair together.
    m_pBlock->SetYLayer_PropertyInfo(block, 17, top);
    m_pBlock->SetYLayer_PropertyInfo(block, 18, bottom);
    // With any other value the new limits wait for the next layout.
    if (resize == 1)
        m_pBlock->ResizeBasicBlock(CRect(), 4);
}

void CPreviewWnd::SetExistVolumeData(int exist)
{
    // The layout belongs to the chart area, so that is what is tested; the pane exists whenever it
    // does.
    if (!m_pChain)
        return;
    m_pBlock->SetExistVolumeData(exist);
    m_pChain->ResizeBlockChain(0);
}

void CPreviewWnd::SetSubVOLExist(int exist)
{
    if (!m_pChain)
        return;
    // Sets the same pane flag as SetExistVolumeData; the two differ only in the argument given to
    // the layout, 1 here and 0 there.
    m_pBlock->SetExistVolumeData(exist);
    m_pChain->ResizeBlockChain(1);
}

void CPreviewWnd::SetShowBlockExBtn(int show, int redraw)
{
    if (!m_pBlock)
        return;
    // The new state is stored before the optional redraw, so that the drawing shows it. The three
    // title setters below keep the same order.
    m_pBlock->SetShowBlockExBtn(show);
    RedrawIf(redraw);
}

void CPreviewWnd::SetTitleDspType(int type, int redraw)
{
    if (!m_pBlock)
        return;
    m_pBlock->SetTitleDspType(type);
    RedrawIf(redraw);
}

void CPreviewWnd::SetTitleDirectType(int type, int redraw)
{
    if (!m_pBlock)
        return;
    m_pBlock->SetTitleDirectType(type);
    RedrawIf(redraw);
}

void CPreviewWnd::SetShowTitleName(int show, int redraw)
{
    if (!m_pBlock)
        return;
    m_pBlock->SetShowTitleName(show);
    RedrawIf(redraw);
}

int CPreviewWnd::SetYLayerExist(int type, int resize, int redraw)
{
    if (!m_pChain)
        return -1;
    // Read before the change, so an owner can put the old axis layout back later. -1 means there
    // was no chart.
    const int previous = m_pBlock->GetYLayerExist();
    m_pChain->SetYLayerExist(type);
    // Layout comes before drawing: a redraw without it would use the old block sizes.
    if (resize == 1)
        m_pChain->ResizeBlockChain(0);
    RedrawIf(redraw);
    return previous;
}

int CPreviewWnd::SetYLayerWidth(int left, int right, int resize, int redraw)
{
    if (!m_pChain)
        return 0;
    // A negative width leaves that side alone, so -1 and 60 change only the right axis. Zero is
    // passed on as a real width.
    if (left >= 0)
        m_pBlock->SetYLayerLeftWidth(left);
    if (right >= 0)
        m_pBlock->SetYLayerRightWidth(right);
    if (resize == 1)
        m_pChain->ResizeBlockChain(0);
    RedrawIf(redraw);
    // 1 says the chart exists, even when both widths were negative and nothing changed.
    return 1;
}
