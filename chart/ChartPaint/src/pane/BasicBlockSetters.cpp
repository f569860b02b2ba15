// Settings of the pane's time axis, its blocks' value axes and its price object, one value
// at a time; the chart window redraws afterwards.
#include "ChartPaint/BasicBlock.h"

#include "axes/XLayer.h"
#include "axes/YLayer.h"
#include "pane/CalcBlock.h"
#include "pane/DrawBlock.h"

#include "ChartDataStore/ObjectIndex.h"

namespace {

// The axes of one block, or of every block for a negative index; in a pane of special
// charts those of the special-chart blocks in use.
template <class Change>
void ForEachYLayer(bool special, const std::array<CCalcBlock*, 2>& calcBlocks, const QList<CDrawBlock*>& blocks,
                   int block, Change change)
{
    // A block may lack either axis, so the change is applied only to those present.
    auto both = [&](CYLayer* left, CYLayer* right) {
        for (CYLayer* axis : {left, right})
            if (axis)
                change(*axis);
    };
    if (special) {
        // Block 1 reaches only slot 1 and -1 reaches both slots, leaving out null ones.
        for (int slot = 0; slot < int(calcBlocks.size()); ++slot)
            if (CCalcBlock* calc = calcBlocks[size_t(slot)]; calc && (block < 0 || block == slot))
                both(calc->m_pLeftYLayer, calc->m_pRightYLayer);
        return;
    }
    // The index is compared and not used for access, so an index beyond the last block changes
    // nothing and raises no error: 5 in a pane of three blocks matches none.
    for (int i = 0; i < blocks.size(); ++i)
        if (block < 0 || block == i)
            both(blocks.at(i)->m_pLeftYLayer, blocks.at(i)->m_pRightYLayer);
}

} // namespace

// This setter and those after it only store the value in the time axis, and the value is lost when
// the pane has no such axis. Nothing is redrawn here.
void CBasicBlock::SetXLayerFontWeight(int weight) { if (m_pXLayer) m_pXLayer->m_nFontWeight = weight; }
void CBasicBlock::SetXLayerFontSize(int size) { if (m_pXLayer) m_pXLayer->m_nFontSize = size; }
void CBasicBlock::SetXLayerFontName(const QString& name) { if (m_pXLayer) m_pXLayer->m_strFontName = name; }
void CBasicBlock::SetXLayerFontItalic(int italic) { if (m_pXLayer) m_pXLayer->m_bFontItalic = italic; }
void CBasicBlock::SetXLayerGridColor(COLORREF colour) { if (m_pXLayer) m_pXLayer->m_clrGrid = colour; }
void CBasicBlock::SetXLayerGridStyle(unsigned style) { if (m_pXLayer) m_pXLayer->m_nGridStyle = style; }
void CBasicBlock::SetXLayerGridWeight(unsigned weight) { if (m_pXLayer) m_pXLayer->m_nGridWeight = weight; }
void CBasicBlock::SetXLayerGridShow(int show) { if (m_pXLayer) m_pXLayer->m_bGridShow = show; }
void CBasicBlock::SetXLayerBGColor(COLORREF colour) { if (m_pXLayer) m_pXLayer->m_clrBack = colour; }
void CBasicBlock::SetXLayerTextColor(COLORREF colour) { if (m_pXLayer) m_pXLayer->m_clrText = colour; }
void CBasicBlock::SetXLayerCateColor(COLORREF colour) { if (m_pXLayer) m_pXLayer->m_clrCate = colour; }
void CBasicBlock::SetXLayerCateShow(int show) { if (m_pXLayer) m_pXLayer->m_bCateShow = show; }
void CBasicBlock::SetXLayerWeekShow(int show) { if (m_pXLayer) m_pXLayer->m_bWeekShow = show; }
void CBasicBlock::SetXGridDspPos(int position) { if (m_pXLayer) m_pXLayer->m_nGridPos = position; }
void CBasicBlock::SetVerticalXLayer(int vertical) { if (m_pXLayer) m_pXLayer->m_bVertical = vertical; }

void CBasicBlock::SetXAxisDspType(int vertical, int stacked, int maxLength)
{
    if (!m_pXLayer)
        return;
    m_pXLayer->m_bVertical = vertical;
    m_pXLayer->m_bStacked = stacked;
    m_pXLayer->m_nMaxLength = maxLength;
}

void CBasicBlock::SetXLayerSectType(int type, ENPacketPeriodType period)
{
    // The axis keeps two formats, and the period decides which one is written: period 4 and above
    // sets the daily format, period 3 and below the intraday one. The other format keeps its
    // value.
    if (m_pXLayer)
        (period >= 4 ? m_pXLayer->m_nDailyFormat : m_pXLayer->m_nIntraFormat) = type;
}

// Without a time axis this query and the four below answer 0, which a caller cannot tell from a
// setting that is off.
int CBasicBlock::IsVerticalXLayer() const { return m_pXLayer ? m_pXLayer->m_bVertical : 0; }
int CBasicBlock::IsXLayerCateShow() const { return m_pXLayer ? m_pXLayer->m_bCateShow : 0; }
int CBasicBlock::IsXLayerFontItalic() const { return m_pXLayer ? m_pXLayer->m_bFontItalic : 0; }
int CBasicBlock::IsXLayerGridShow() const { return m_pXLayer ? m_pXLayer->m_bGridShow : 0; }
int CBasicBlock::IsXLayerWeekShow() const { return m_pXLayer ? m_pXLayer->m_bWeekShow : 0; }

// This and the following value-axis setters share ForEachYLayer: a negative block means every
// block, and both axes of a block get the same value. The lambda may capture its argument by
// reference because it runs only during the call.
void CBasicBlock::SetYLayerFontWeight(int weight, int block)
{
    ForEachYLayer(m_AnalysisChart, m_CalcBlocks, m_DrawBlocks, block, [&](CYLayer& a) { a.m_nFontWeight = weight; });
}

void CBasicBlock::SetYLayerFontSize(int size, int block)
{
    ForEachYLayer(m_AnalysisChart, m_CalcBlocks, m_DrawBlocks, block, [&](CYLayer& a) { a.m_nFontSize = size; });
}

void CBasicBlock::SetYLayerFontItalic(int italic, int block)
{
    ForEachYLayer(m_AnalysisChart, m_CalcBlocks, m_DrawBlocks, block, [&](CYLayer& a) { a.m_bFontItalic = italic; });
}

void CBasicBlock::SetYLayerFontName(const QString& name, int block)
{
    ForEachYLayer(m_AnalysisChart, m_CalcBlocks, m_DrawBlocks, block, [&](CYLayer& a) { a.m_strFontName = name; });
}

void CBasicBlock::SetYLayerGridColor(COLORREF colour, int block)
{
    ForEachYLayer(m_AnalysisChart, m_CalcBlocks, m_DrawBlocks, block, [&](CYLayer& a) { a.m_clrGrid = colour; });
}

void CBasicBlock::SetYLayerBGColor(COLORREF colour, int block)
{
    ForEachYLayer(m_AnalysisChart, m_CalcBlocks, m_DrawBlocks, block, [&](CYLayer& a) { a.m_clrBack = colour; });
}

void CBasicBlock::SetYLayerTextColor(COLORREF colour, int block)
{
    ForEachYLayer(m_AnalysisChart, m_CalcBlocks, m_DrawBlocks, block, [&](CYLayer& a) { a.m_clrText = colour; });
}

// Unlike the setter, this needs one definite block; a negative index does not mean every block
// here.
int CBasicBlock::IsYLayerFontItalic(int block) const
{
    CYLayer* left = nullptr;
    CYLayer* right = nullptr;
    if (m_AnalysisChart) {
        const CCalcBlock* calc = GetCalcBlock(block);
        left = calc ? calc->m_pLeftYLayer : nullptr;
        right = calc ? calc->m_pRightYLayer : nullptr;
    } else if (CheckBlockIndex(block, "IsYLayerFontItalic")) {
        left = m_DrawBlocks.at(block)->m_pLeftYLayer;
        right = m_DrawBlocks.at(block)->m_pRightYLayer;
    }
    // The left axis answers for the block and the right one only when there is no left, which fits
    // a setter that writes both alike.
    return left ? left->m_bFontItalic : right ? right->m_bFontItalic : 0;
}

int CBasicBlock::IsBlockScaleLog(int block) const
{
    if (m_AnalysisChart) {
        // The slot must also lie below m_CalcBlockCount, not just within the array; otherwise the
        // result is 0.
        const CCalcBlock* special = block >= 0 && block < m_CalcBlockCount ? GetCalcBlock(block) : nullptr;
        return special ? special->m_bLogScale : 0;
    }
    if (!CheckBlockIndex(block, "IsBlockScaleLog"))
        return 0;
    return m_DrawBlocks.at(block)->m_bLogScale;
}

namespace {

CObjectIndex* PaneSpecialPrice(const std::array<CCalcBlock*, 2>& calcBlocks)
{
    // The price object of a special pane is looked for in slot 0 only.
    return calcBlocks[0] ? calcBlocks[0]->GetPriceObject() : nullptr;
}

// A price slot of the special-chart price object and of the price object, where present.
void SetBothPriceSlots(const std::array<CCalcBlock*, 2>& calcBlocks, const CDrawBlock* block, int slot, int value)
{
    // m_AnalysisChart is not consulted: both price objects get the value whichever kind the pane
    // shows, so the two stay in step.
    if (CObjectIndex* special = PaneSpecialPrice(calcBlocks))
        special->SetPrice_ObjPropertyInfo(slot, value, 0);
    if (CObjectIndex* price = block ? block->GetPriceObject() : nullptr)
        price->SetPrice_ObjPropertyInfo(slot, value, 0);
}

} // namespace

void CBasicBlock::SetPriceGradation(int gradation)
{
    // The slot numbers in these calls are positions in the price object's property record: 13
    // takes the gradation, 2 the fill of rising bars and 11 the line style.
    SetBothPriceSlots(m_CalcBlocks, GetPriceChtBlock(0), 13, gradation);
}

void CBasicBlock::SetPriceUpFill(int fill)
{
    SetBothPriceSlots(m_CalcBlocks, GetPriceChtBlock(0), 2, fill);
}

void CBasicBlock::SetComparePrcLineStyle(int style)
{
    // Only the ordinary price object is written. SetLineHideProperty uses the same slot 11, so for
    // the price object the later of the two calls wins.
    if (const CDrawBlock* block = GetPriceChtBlock(0))
        if (CObjectIndex* price = block->GetPriceObject())
            price->SetPrice_ObjPropertyInfo(11, style, 0);
}

// Returns 1 when the property was written and 0 when no object was found. A negative block or
// object index also gives 1, although nothing is changed.
int CBasicBlock::SetLineHideProperty(long bObject, long block, long obj, int hide)
{
    if (block < 0 || obj < 0)
        return 1;
    // A block index equal to the count names no block either.
    if (block >= m_DrawBlocks.size())
        return 0;
    CObjectIndex* target = nullptr;
    // With bObject set, block and obj name the object. Otherwise the price object is meant, and
    // the two indices serve only the range checks above.
    if (bObject)
        target = m_DrawBlocks.at(int(block))->GetIndexObject(int(obj));
    else if (const CDrawBlock* price = GetPriceChtBlock(0))
        target = price->GetPriceObject();
    if (!target)
        return 0;
    // Hiding writes style 5. Any value of hide other than 1 writes 0, whatever style stood there
    // before.
    target->SetPrice_ObjPropertyInfo(11, hide == 1 ? 5 : 0, 0);
    return 1;
}

void CBasicBlock::SetPriceLogYScale(int logScale)
{
    // In a special pane the scale belongs to slot 0; the price block's own flag stays untouched.
    if (m_AnalysisChart) {
        if (CCalcBlock* special = GetCalcBlock(0))
            special->m_bLogScale = logScale;
        return;
    }
    if (CDrawBlock* block = GetPriceChtBlock(0))
        block->m_bLogScale = logScale;
}

void CBasicBlock::SetShowPriceMaxMin(int show)
{
    if (const CDrawBlock* block = GetPriceChtBlock(0))
        if (CObjectIndex* price = block->GetPriceObject())
            price->SetShowMaxMinData(show);
}

// The kind matters only in an ordinary pane. There block and obj are used only when the kind is
// neither price nor volume; a special pane ignores all three and takes its price object.
void CBasicBlock::SetShowMaxMin(long kind, long block, long obj, short show)
{
    CObjectIndex* target = nullptr;
    if (m_AnalysisChart)
        target = PaneSpecialPrice(m_CalcBlocks);
    else if (kind == OBJECT_KIND_PRICE)
        target = GetPriceChtBlock(0) ? GetPriceChtBlock(0)->GetPriceObject() : nullptr;
    else if (kind == OBJECT_KIND_VOLUME)
        target = GetVolumeChtBlock() ? GetVolumeChtBlock()->GetIndexObject(GetVolumeChtBlock()->GetVolumeObjIndex())
                                     : nullptr;
    else
        target = GetObjectIndex(int(block), int(obj));
    // Each branch can end with a null target, and the request is then dropped.
    if (target)
        target->SetShowMaxMinData(show);
}

void CBasicBlock::SetShowPriceUpperLower(int show)
{
    // One switch: the high/low label and the price-limit bands of the price block.
    if (CDrawBlock* block = GetPriceChtBlock(0)) {
        // IsHighLowestDrawing compares this flag with 1, so another nonzero value would not make
        // the label react to the mouse.
        block->m_bShowHighLow = show;
        block->m_bShowUpperLower = show;
    }
}

void CBasicBlock::SetShowTitleName(int show)
{
    // The pane keeps the value even when there is no price object to receive it.
    m_ShowTitleCodeName = show;
    if (const CDrawBlock* block = GetPriceChtBlock(0))
        if (CObjectIndex* price = block->GetPriceObject())
            price->SetShowTitleName(show);
}

int CBasicBlock::IsShowPriceMaxMin() const
{
    const CObjectIndex* price = m_AnalysisChart ? PaneSpecialPrice(m_CalcBlocks)
                                : GetPriceChtBlock(0)          ? GetPriceChtBlock(0)->GetPriceObject()
                                                               : nullptr;
    return price ? price->IsShowMaxMinData() : 0;
}

int CBasicBlock::IsShowPriceUpperLower() const
{
    const CDrawBlock* block = m_AnalysisChart ? nullptr : GetPriceChtBlock(0);
    // One flag answers for both, since SetShowPriceUpperLower writes the two together.
    return block ? block->m_bShowHighLow : 0;
}

void CBasicBlock::SetYLayerExist(ENYLayerExistType type)
{
    // A special-chart block has both axes always; the mode decides which show.
    if (m_AnalysisChart) {
        for (CCalcBlock* special : m_CalcBlocks)
            if (special)
                special->m_nYLayerMode = type;
        return;
    }
    for (CDrawBlock* block : std::as_const(m_DrawBlocks))
        block->AddMissingYLayers(type);
}

// The three values go to numbered setters in a fixed order: value to 1, percent to 2, change to 3.
// A special pane passes them to every block it has, an ordinary one only to its price block.
void CBasicBlock::SetYLastDataInfo(int value, int percent, int change)
{
    if (m_AnalysisChart) {
        for (CCalcBlock* special : m_CalcBlocks) {
            if (!special)
                continue;
            special->SetYLastDataInfo_1(value);
            special->SetYLastDataInfo_2(percent);
            special->SetYLastDataInfo_3(change);
        }
        return;
    }
    CDrawBlock* block = GetPriceChtBlock(0);
    if (!block)
        return;
    block->SetYLastDataInfo_1(value);
    block->SetYLastDataInfo_2(percent);
    block->SetYLastDataInfo_3(change);
}

// The limits are taken only while the block's scale mode is 3. In another mode they are dropped
// and not kept for later, so the mode must be set before this call.
void CBasicBlock::SetYScaleUserMaxMin(double max, double min, int block)
{
    if (m_AnalysisChart) {
        CCalcBlock* special = block >= 0 && block < m_CalcBlockCount ? GetCalcBlock(block) : nullptr;
        if (special && special->m_nYScaleMode == 3) {
            special->SetYMaxValue(max);
            special->SetYMinValue(min);
        }
        return;
    }
    // A negative index does not mean every block here, because one block is accessed directly.
    if (!CheckBlockIndex(block, "SetYScaleUserMaxMin"))
        return;
    CDrawBlock& target = *m_DrawBlocks.at(block);
    if (target.m_nYScaleMode != 3)
        return;
    target.SetYMaxValue(max);
    target.SetYMinValue(min);
}

void CBasicBlock::SetShowPriceMaxMinLine(int show)
{
    // A special pane ignores the switch, and the query below then answers 0.
    if (CDrawBlock* block = m_AnalysisChart ? nullptr : GetPriceChtBlock(0))
        block->m_bShowMaxMinLine = show;
}

int CBasicBlock::IsShowPriceMaxMinLine() const
{
    const CDrawBlock* block = m_AnalysisChart ? nullptr : GetPriceChtBlock(0);
    return block ? block->m_bShowMaxMinLine : 0;
}

// Any value of which other than 1 is treated as 0. In a special pane the call ends at once:
// neither the pane's copies nor the picture change.
void CBasicBlock::SetHogaOrderPrice(int which, double price, double unit)
{
    if (m_AnalysisChart)
        return;
    if (CDrawBlock* block = GetPriceChtBlock(0))
        block->SetHogaOrderPrice(which == 1 ? 1 : 0, price);
    // The pane's copies are updated even without a price block, and before the redraw at the end,
    // so that drawing finds the new values.
    m_OrderHogaPrice = price;
    m_HogaPriceUnit = unit;
    // The moved order line shows at once.
    RedrawBlockChain();
}

int CBasicBlock::IsExistPivotDemarkBase() const
{
    const CDrawBlock* block = m_AnalysisChart ? nullptr : GetPriceChtBlock(0);
    return block ? block->m_bPivotDemarkBase : 0;
}
