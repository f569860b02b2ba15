// The pane's live state written into a chart's property record: one Y-layer record per
// block (the price block's into the price record), each with its axis settings, its volume
// record, its analysis tools and its chart objects.
#include "CalcBlock.h"
#include "DrawBlock.h"

#include "axes/YLayer.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartDialogs/PropertyBASE.h"
#include "ChartPaint/ANALDraw.h"

namespace {

// The setting of the left axis, else of the right one, else the default.
template <class T, class Block, class Read> T AxisValue(const Block& block, T fallback, Read read)
{
    // The left axis wins when both exist. T is deduced from the fallback, and what the reader
    // returns is converted to it.
    if (block.m_pLeftYLayer)
        return T(read(*block.m_pLeftYLayer));
    if (block.m_pRightYLayer)
        return T(read(*block.m_pRightYLayer));
    return fallback;
}

// A block whose objects are all compare analyses (a block with objects).
bool HoldsOnlyCompareAnalyses(const CDrawBlock& block)
{
    // An empty block has to answer false: the loop below would run zero times and end in true, and
    // without the full flag the block would then be left out of the record.
    if (block.m_arrObject.isEmpty())
        return false;
    for (const CObjectIndex* object : block.m_arrObject)
        if (object->GetObjectKindType() != OBJECT_KIND_COMPARE_ANALYSIS)
            return false;
    return true;
}

// The tools of a block a mode saves: in mode 8 the order lines of the price block only, in
// the others every tool but the order lines.
bool SavesTool(const CANALDraw& tool, ENPropertyChgType mode, bool priceBlock)
{
    const bool order = tool.m_eANALToolType == ANAL_TOOL_ORDER_LINE;
    // This groups as mode 8 ? (order && priceBlock) : !order. An order line of the price block is
    // saved in mode 8 and skipped in mode 7; priceBlock has no effect outside mode 8.
    return mode == 8 ? order && priceBlock : !order;
}

} // namespace

// Counts what a block holds, then passes each helper the count with the block's index. The price
// record is reused, not built anew, so its tool and indicator lists are emptied before they are
// filled. A null record is ignored.
void CBasicBlock::GetChartProperty_YLayer(CProperty_BASE* record, ENPropertyChgType mode, int full)
{
    if (!record)
        return;
    record->m_yLayers.clear();
    // -1 marks the price record as not yet taken. The price test in the block loop reads it, so
    // without this reset a number left by an earlier save would send the first price block to
    // m_yLayers.
    record->m_price.m_layerId = -1;
    if (m_AnalysisChart) {
        // Each special-chart block fills the price record: its axes, its drawings (every
        // one but the order lines) and its indicator and market objects.
        for (int b = 0; b < m_CalcBlockCount && b < int(m_CalcBlocks.size()); ++b) {
            CCalcBlock* special = m_CalcBlocks[size_t(b)];
            if (!special)
                continue;
            CProperty_YLAYER& layer = record->m_price;
            // The number is fixed here, not counted: a special chart writes no other layer, and
            // m_yLayers stays empty as cleared above.
            layer.m_layerId = 0;
            layer.m_paneKind = OBJECT_KIND_PRICE;
            GetCalcProperty_YLayerAxis(*special, layer);
            // Mode 7 replaces the caller's mode, so order lines stay out even when mode 8 was
            // asked for. The count and the helper need the same mode, since the count is the
            // helper's upper limit.
            int tools = 0;
            for (const CANALDraw* tool : std::as_const(special->m_arrTool))
                tools += SavesTool(*tool, ENPropertyChgType(7), true) ? 1 : 0;
            layer.m_analTools.clear();
            if (tools > 0)
                GetChartProperty_YLayer_ANALs(b, tools, &layer, ENPropertyChgType(7));
            const int indicators = special->GetKindObjCount(OBJECT_KIND_INDICATOR, YSCALE_ANY)
                                   + special->GetKindObjCount(OBJECT_KIND_MARKET, YSCALE_ANY);
            layer.m_indicators.clear();
            if (indicators > 0)
                GetCalcProperty_YLayer_INDICAs(special, b, indicators, &layer, full);
        }
        return;
    }
    // One record per block written, numbered in block order; a block of compare analyses
    // alone is left out without the full flag and takes no number. The first price block is
    // the price record; another (a layer of the price kind a record gave) is a layer of its
    // own, as it was read.
    int number = 0;
    for (int b = 0; b < GetBlockCount(); ++b) {
        CDrawBlock* block = GetDrawBlock(b);
        if (!block)
            continue;
        // True until the price record gets its number a few lines down. Blocks of kinds price,
        // indicator, price give m_price number 0 and two entries in m_yLayers, numbered 1 and 2.
        const bool price = block->GetFirstObjKindType() == OBJECT_KIND_PRICE && record->m_price.m_layerId < 0;
        // Skipping before the number is taken keeps the numbers without gaps. With full 0, a price
        // block, a compare-only block and an indicator block get 0, none and 1, so m_layerId can
        // differ from the block index b that the helpers are given.
        if (!price && full == 0 && HoldsOnlyCompareAnalyses(*block))
            continue;
        CProperty_YLAYER& layer = price ? record->m_price : record->m_yLayers.append();
        layer.m_layerId = number++;
        layer.m_paneKind = block->GetFirstObjKindType();
        GetChartProperty_YLayerAxis(b, *block, layer);

        const int volume = block->GetVolumeObjIndex();
        // A volume record already present is reused, and it is not released when the block has no
        // volume. m_hasVolume is therefore what tells whether m_volume belongs to this save.
        layer.m_hasVolume = volume >= 0 ? 1 : 0;
        if (volume >= 0) {
            if (!layer.m_volume)
                layer.m_volume.make();
            GetChartProperty_YLayer_VOLUME(b, layer.m_volume.get());
        }

        // For a second price block price is false, so in mode 8 its order lines count as zero and
        // the helper is not called. The helper's own price test looks at the block's kind alone
        // and would accept them.
        int tools = 0;
        for (const CANALDraw* tool : std::as_const(block->m_arrTool))
            tools += SavesTool(*tool, mode, price) ? 1 : 0;
        // The helper clears this list too, but it is not called for a count of zero, and old tools
        // would then stay in a reused price record.
        layer.m_analTools.clear();
        if (tools > 0)
            GetChartProperty_YLayer_ANALs(b, tools, &layer, mode);

        const int indicators = block->GetKindObjCount(OBJECT_KIND_INDICATOR, YSCALE_ANY)
                               + block->GetKindObjCount(OBJECT_KIND_CYCLE, YSCALE_ANY)
                               + block->GetKindObjCount(OBJECT_KIND_COMPARE, YSCALE_ANY)
                               + block->GetKindObjCount(OBJECT_KIND_MARKET, YSCALE_ANY)
                               + block->GetKindObjCount(OBJECT_KIND_COMPARE_ANALYSIS, YSCALE_ANY);
        layer.m_indicators.clear();
        if (indicators > 0)
            GetChartProperty_YLayer_INDICAs(block, b, indicators, &layer, full);
        // Unlike the tools and indicators, the kinds from here on are handed over even with a
        // count of zero, and their lists are not cleared here first.
        GetChartProperty_YLayer_OPTIMIs(block, b, block->GetKindObjCount(OBJECT_KIND_STRATEGY, YSCALE_ANY), &layer,
                                        full);
        GetChartProperty_YLayer_REGIONs(block, b, block->GetKindObjCount(OBJECT_KIND_REGION, YSCALE_ANY), &layer,
                                        full);
        GetChartProperty_YLayer_FILLs(block, b, block->GetKindObjCount(OBJECT_KIND_FILL, YSCALE_ANY), &layer, full);
        GetChartProperty_YLayer_SIGNALs(block, b, block->GetKindObjCount(OBJECT_KIND_SIGNAL, YSCALE_ANY), &layer,
                                        full);
        GetChartProperty_YLayer_PATTERNs(block, b, block->GetKindObjCount(OBJECT_KIND_PATTERN, YSCALE_ANY), &layer,
                                         full);
    }
}

// The font is read through the pane by index and the rest from the block itself, so index must be
// the position of that same block.
void CBasicBlock::GetChartProperty_YLayerAxis(int index, const CDrawBlock& block, CProperty_YLAYER& layer) const
{
    layer.m_fontName = GetYLayerFontName(index);
    layer.m_fontSize = GetYLayerFontSize(index);
    layer.m_fontWeight = GetYLayerFontWeight(index);
    layer.m_italic = IsYLayerFontItalic(index);
    layer.m_textColor = block.GetYLayerTickColor();
    // Without an axis on either side the back colour is saved as 0, which is black.
    layer.m_backColor = AxisValue(block, COLORREF(0), [](const CYLayer& a) { return a.m_clrBack; });
    layer.m_gridColor = block.GetYLayerGridColor();
    layer.m_gridStyle = block.GetYLayerGridStyle();
    layer.m_gridWeight = block.GetYLayerGridWeight();
    layer.m_horizontalGrid = block.GetYLayerShowGrid();
    layer.m_minorTicks = block.GetYLayerSubTick();
    layer.m_valuePosition = block.GetYLayerExistType();
    layer.m_autoUnitAbbreviation = block.GetYLayerAutoUnit();
    // Saved as a percentage: a fill ratio of 0.75 becomes 75. Code that reads the record back has
    // to divide by 100.
    layer.m_displayRatio = block.m_dFillRatio * 100.0;
    layer.m_topMargin = block.m_nTitleExtra;
    layer.m_thousandsSeparator = block.m_nValueFormat;
    layer.m_abbreviationValue = block.m_nDepressUnit;
    layer.m_decimals = block.m_nForcedDecimals;
    layer.m_maxMinMode = block.m_nYScaleMode;
    layer.m_userMaximum = block.m_dUserYMax;
    layer.m_userMinimum = block.m_dUserYMin;
    // Value 1 is the maximum and value 2 the minimum. They are saved beside the user's own limits
    // above, whatever the scale mode is.
    layer.m_scaleValue1 = block.GetYMaxValue();
    layer.m_scaleValue2 = block.GetYMinValue();
    layer.m_inverted = block.m_bInvertScale;
    layer.m_logarithmic = block.m_bLogScale;
    layer.m_colorInversion = block.m_bSwapUpDown;
    layer.m_autoLabelCount = block.GetYLayerAutoDivide();
    layer.m_labelCount = block.GetYLayerDivideCount();
}

// Fills the same record fields as GetChartProperty_YLayerAxis, but from the differently named
// members of a special-chart block. A setting added to one of the two usually needs its
// counterpart in the other.
void CBasicBlock::GetCalcProperty_YLayerAxis(const CCalcBlock& block, CProperty_YLAYER& layer) const
{
    const CYLayer* axis = block.m_pLeftYLayer ? block.m_pLeftYLayer : block.m_pRightYLayer;
    // Without an axis the four font fields keep what the record held before, while the text and
    // back colours below are set to 0.
    if (axis) {
        layer.m_fontName = axis->m_strFontName;
        layer.m_fontSize = axis->m_nFontSize;
        layer.m_fontWeight = axis->m_nFontWeight;
        layer.m_italic = axis->m_bFontItalic;
    }
    // Every setting the pane's numbered set writes into the block comes back, so that the
    // saved status and the settings pages show what the block draws with.
    layer.m_textColor = axis ? block.GetYLayerTextColor() : COLORREF(0);
    layer.m_backColor = axis ? block.GetYLayerBGColor() : COLORREF(0);
    layer.m_horizontalGrid = block.IsYLayerHorzGrid();
    layer.m_gridColor = block.GetYLayerGridColor();
    layer.m_gridStyle = block.GetYLayerGridStyle();
    layer.m_gridWeight = block.GetYLayerGridWeight();
    layer.m_minorTicks = block.IsYLayerMinorTick();
    layer.m_autoUnitAbbreviation = block.IsYLayerAutoUnit();
    layer.m_autoLabelCount = block.IsYLayerAutoDivision();
    layer.m_labelCount = block.GetYLayerDivisionCount();
    layer.m_valuePosition = block.m_nYLayerMode;
    layer.m_displayRatio = block.m_dDrawRatio * 100.0;
    layer.m_topMargin = block.m_nTopMargin;
    layer.m_thousandsSeparator = block.m_nPriceFmtOption;
    layer.m_abbreviationValue = block.m_nVolFmtOption;
    layer.m_decimals = block.m_nFloatPoint;
    layer.m_maxMinMode = block.m_nYScaleMode;
    layer.m_userMaximum = block.m_dUserYMax;
    layer.m_userMinimum = block.m_dUserYMin;
    layer.m_scaleValue1 = block.GetYMaxValue();
    layer.m_scaleValue2 = block.GetYMinValue();
    layer.m_inverted = block.m_bInvertScale;
    layer.m_logarithmic = block.m_bLogScale;
    layer.m_colorInversion = block.m_bInvertColor;
}

// count is an upper limit, taken by the caller with the same filter. A null layer or a block
// without a tool list leaves the record untouched.
void CBasicBlock::GetChartProperty_YLayer_ANALs(int block, int count, CProperty_YLAYER* layer, ENPropertyChgType mode)
{
    const QList<CANALDraw*>* tools = ToolsOfBlock(block);
    if (!layer || !tools)
        return;
    layer->m_analTools.clear();
    const CDrawBlock* target = m_AnalysisChart ? nullptr : GetDrawBlock(block);
    const bool price = m_AnalysisChart || (target && target->GetFirstObjKindType() == OBJECT_KIND_PRICE);
    for (int i = 0; i < tools->size() && layer->m_analTools.size() < count; ++i) {
        const CANALDraw& tool = *tools->at(i);
        if (!SavesTool(tool, mode, price))
            continue;
        CProperty_ANAL& saved = layer->m_analTools.append();
        // This is the position in the block's full list, not among the saved tools: with an order
        // line at position 1 of three, mode 7 saves indexes 0 and 2. FillANALRecord gets the same
        // position.
        saved.m_toolIndex = i;
        saved.m_toolKind = tool.m_eANALToolType;
        saved.m_pointKind = GetANALPointCount(tool.m_eANALToolType);
        FillANALRecord(saved, block, i);
    }
}

void CBasicBlock::GetChartProperty_YLayer_VOLUME(int block, CProperty_VOLUME* volume)
{
    if (!volume)
        return;
    CProperty_VOLUME& r = *volume;
    // The option names do not follow the item numbers: item 14 goes to option 11, 15 to 7 and 18
    // to 9. Items 16 and 17, inversion and log scale, are not read here because the axis settings
    // carry them.
    r.m_volumeOption2 = GetVolume_PropertyInfo(0);
    r.m_volumeOption3 = GetVolume_PropertyInfo(1);
    r.m_barGroup1OutlineColor = COLORREF(GetVolume_PropertyInfo(2));
    r.m_barGroup1InsideColor = COLORREF(GetVolume_PropertyInfo(3));
    r.m_barGroup1Fill = GetVolume_PropertyInfo(4);
    r.m_barGroup2OutlineColor = COLORREF(GetVolume_PropertyInfo(5));
    r.m_barGroup2InsideColor = COLORREF(GetVolume_PropertyInfo(6));
    r.m_barGroup2Fill = GetVolume_PropertyInfo(7);
    r.m_barGroup3OutlineColor = COLORREF(GetVolume_PropertyInfo(8));
    r.m_barGroup3InsideColor = COLORREF(GetVolume_PropertyInfo(9));
    r.m_barGroup3Fill = GetVolume_PropertyInfo(10);
    r.m_volumeOption4 = GetVolume_PropertyInfo(11);
    r.m_volumeOption5 = GetVolume_PropertyInfo(12);
    r.m_volumeOption6 = GetVolume_PropertyInfo(13);
    r.m_volumeOption11 = GetVolume_PropertyInfo(14);
    r.m_volumeOption7 = GetVolume_PropertyInfo(15);
    r.m_volumeOption9 = GetVolume_PropertyInfo(18);
    r.m_volumeOption12 = GetVolume_PropertyInfo(19);
    r.m_volumeOption13 = GetVolume_PropertyInfo(21);
    // The merge settings come from the given block's own volume object, whereas the numbered items
    // look up the volume block themselves. Without such an object the three fields stay as they
    // were.
    const CDrawBlock* target = GetDrawBlock(block);
    if (const CObjectIndex* object = target ? target->GetVolumeObject() : nullptr) {
        r.m_mergeYScaleType = object->GetMergyYScaleType();
        r.m_mergeYScaleName = object->GetMergyYScaleName();
        r.m_mergeSameIndex = object->GetMergySameIndex();
    }
    // The bindings belong to the pane, not to the block. Clearing first keeps a reused record from
    // doubling them, and the brace list is positional, with nThird last, after both strings.
    r.m_bindings.clear();
    for (const tagDataBindingInfo& binding : std::as_const(m_VolumeBindings))
        r.m_bindings.append({binding.nFirst, binding.nSecond, binding.strFirst, binding.strSecond, binding.nThird});
}

// Answers from the first block that holds a volume, found anew on each call. The result is -1
// without a volume and for an item outside 0 to 21, so -1 alone does not tell which.
int CBasicBlock::GetVolume_PropertyInfo(int item) const
{
    const CDrawBlock* block = nullptr;
    for (int b = 0; b < GetBlockCount() && !block; ++b)
        if (const CDrawBlock* candidate = GetDrawBlock(b); candidate && candidate->GetVolumeObjIndex() >= 0)
            block = candidate;
    const CObjectIndex* volume = block ? block->GetVolumeObject() : nullptr;
    if (!volume)
        return -1;
    switch (item) {
    case 0:
        return volume->GetObjVolumeType();
    case 1:
        return volume->GetObjectVolBarType();
    case 15:
        return volume->IsShowMaxMinData();
    case 16:
        return block->m_bInvertScale;
    case 17:
        return block->m_bLogScale;
    case 18:
        return volume->IsShowTitleName();
    case 19:
        return block->GetYLastDataInfo_1();
    case 20:
        return 1;
    case 21:
        return block->GetVolumeObjIndex();
    default:
        // Items 2 to 14 map to the volume object's own properties 0 to 12; item 4, for example,
        // reads property 2. Items 0 and 1 never get here, having cases of their own.
        return item >= 2 && item <= 14 ? volume->GetVolume_ObjPropertyInfo(item - 2) : -1;
    }
}
