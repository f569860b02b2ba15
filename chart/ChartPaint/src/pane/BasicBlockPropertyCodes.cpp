// Settings changed one at a time by number: a block's value axes and scale, the price
// object, the volume object and its block, an indicator object and its lines.
#include "ChartPaint/BasicBlock.h"

#include "axes/YLayer.h"
#include "pane/BlockAxisSides.h"
#include "pane/CalcBlock.h"
#include "pane/DrawBlock.h"
#include "pane/IndicaNames.h"
#include "pane/PaneLog.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"

#include "ChartKernel/ValueRules.h"

#include <cfloat>

namespace {

// An axis setting by code, through the block's setters, which write both of its axes.
void SetAxisCode(CDrawBlock& block, int code, int value)
{
    switch (code) {
    case 0: block.SetYLayerShowGrid(value); break;
    case 1: block.SetYLayerGridColor(COLORREF(value)); break;
    case 2: block.SetYLayerGridStyle(value); break;
    case 3: block.SetYLayerGridWeight(value); break;
    case 4: block.SetYLayerTickColor(COLORREF(value)); break;
    case 5: block.SetYLayerBkColor(COLORREF(value)); break;
    case 6: block.SetYLayerSubTick(value); break;
    case 10: block.SetYLayerExistType(value); break;
    case 12: block.SetYLayerAutoUnit(value); break;
    case 15: block.SetYLayerAutoDivide(value); break;
    case 16: block.SetYLayerDivideCount(value); break;
    default: break;
    }
}

// The codes whose value is a double; the others are truncated toward zero, and a value
// outside the range of int becomes INT_MIN.
bool IsRealCode(int code)
{
    return code == 9 || code == 17 || code == 18 || code == 22 || code == 23;
}

// A block's own fields by code; 1 when a ratio code asks for a new layout.
int SetBlockCode(CDrawBlock& block, int code, double value)
{
    const int whole = IsRealCode(code) ? 0 : TruncateToInt32(value);
    SetAxisCode(block, code, whole);
    switch (code) {
    case 7: block.SetYScaleMode(whole); break;
    case 8: block.m_nTitleExtra = whole; break;
    case 9: block.m_dFillRatio = static_cast<double>(static_cast<float>(value / 100.0)); break;
    case 11: block.m_nValueFormat = whole; break;
    case 13: block.m_nDepressUnit = whole; break;
    case 14: block.m_nForcedDecimals = whole; break;
    case 17:
    case 18: {
        if (value == DBL_MAX)
            return 1;
        double& ratio = code == 17 ? block.m_dStartRatio : block.m_dEndRatio;
        if (ratio == value)
            return 0;
        ratio = value;
        return 1;
    }
    case 19: block.m_bLogScale = whole; break;
    case 20: block.m_bInvertScale = whole; break;
    case 21: block.m_bSwapUpDown = whole; break;
    // The ends of a dragged range (mode 3) only.
    case 22:
        if (block.m_nYScaleMode == 3)
            block.SetYMaxValue(value);
        break;
    case 23:
        if (block.m_nYScaleMode == 3)
            block.SetYMinValue(value);
        break;
    default: break;
    }
    return 0;
}

} // namespace

int CBasicBlock::SetYLayer_PropertyInfo(int block, int code, double value)
{
    if (m_AnalysisChart) {
        for (int slot = 0; slot < int(m_CalcBlocks.size()); ++slot) {
            CCalcBlock* calc = m_CalcBlocks[size_t(slot)];
            if (calc && (block < 0 || block == slot))
                calc->SetYLayerProperty(code, value);
        }
        return 0;
    }
    if (block >= 0) {
        if (!CheckBlockIndex(block, "SetYLayer_PropertyInfo"))
            return 0;
        return SetBlockCode(*m_DrawBlocks.at(block), code, value);
    }
    int relayout = 0;
    for (CDrawBlock* each : std::as_const(m_DrawBlocks))
        relayout |= SetBlockCode(*each, code, value);
    return relayout;
}

void CBasicBlock::SetPrice_PropertyInfo(int code, int value)
{
    CObjectIndex* price = nullptr;
    if (m_AnalysisChart) {
        for (CCalcBlock* calc : m_CalcBlocks)
            if (!price && calc)
                price = calc->GetPriceObject();
    } else if (const CDrawBlock* block = GetPriceChtBlock(0)) {
        price = block->GetPriceObject();
    }
    if (!price || code < 0 || code > 20)
        return;
    price->SetPrice_ObjPropertyInfo(code, value, 0);
    // A one-tick FX chart draws its sell side with its own falling colours and line.
    const bool sellSide = code == 3 || code == 4 || code == 5 || code == 10 || code == 11 || code == 12;
    if (!m_AnalysisChart && sellSide && IsFX1TickBuySellType() && m_FXBuySellType != FXBS_NONE)
        price->SetPrice_ObjPropertyInfo(code, value, 1);
}

namespace {

// A volume code on the block and the volume object it holds (codes 0 to 19 but 20).
template <class Block> void SetVolumeCode(Block& block, CObjectIndex& volume, int code, int value)
{
    if (code == 0)
        volume.SetObjVolumeType(value);
    else if (code == 1)
        volume.SetObjectVolBarType(value);
    else if (code >= 2 && code <= 14)
        volume.SetVolume_ObjPropertyInfo(code - 2, value);
    else if (code == 15)
        volume.SetShowMaxMinData(value);
    else if (code == 16)
        block.m_bInvertScale = value;
    else if (code == 17)
        block.m_bLogScale = value;
    else if (code == 18)
        volume.SetShowTitleName(value);
    else if (code == 19)
        block.SetYLastDataInfo_1(value);
}

} // namespace

int CBasicBlock::SetVolume_PropertyInfo(int code, int value)
{
    if (m_AnalysisChart) {
        // The first special-chart slot holding a volume; a special chart has no volume
        // block of its own to remove or add.
        if (code == 20)
            return 0;
        for (int i = 0; i < m_CalcBlockCount && i < int(m_CalcBlocks.size()); ++i) {
            CCalcBlock* special = m_CalcBlocks[size_t(i)];
            if (CObjectIndex* volume = special ? special->GetVolumeObject() : nullptr) {
                SetVolumeCode(*special, *volume, code, value);
                return 0;
            }
        }
        return 0;
    }
    const int index = GetVolumeBlockIndex();
    if (code == 20) {
        if (value == 0 && index >= 0 && m_DrawBlocks.at(index)->m_arrObject.size() == 1) {
            DeleteBasicBlock(index, 0);
            return 1;
        }
        if (value == 0 && index >= 0) {
            // A volume that shares its block goes as the Delete key removes a selected
            // object; nothing else stays selected for it.
            for (CDrawBlock* block : std::as_const(m_DrawBlocks))
                block->SetSelectedObject(-1);
            CDrawBlock& shared = *m_DrawBlocks.at(index);
            shared.SetSelectedObject(shared.GetVolumeObjIndex());
            DeleteSelectedObject(index, indica::SelectAll);
            return 0;
        }
        if (value == 1 && index < 0) {
            // A new last block like block 0, with the pane's value axes and a volume chart.
            CDrawBlock* block = CreateDrawBlock(int(m_DrawBlocks.size()), GetYLayerExist());
            if (!block)
                return 0;
            block->AddBasicChartObj(OBJECT_KIND_VOLUME);
            return 1;
        }
        return 0;
    }
    if (index < 0)
        return 0;
    CDrawBlock& block = *m_DrawBlocks.at(index);
    CObjectIndex* volume = block.GetIndexObject(block.GetVolumeObjIndex());
    if (!volume)
        return 0;
    SetVolumeCode(block, *volume, code, value);
    return 0;
}

void CBasicBlock::SetObject_PropertyInfo(int block, int obj, int elem, int code, int value)
{
    if (m_AnalysisChart || !CheckBlockIndex(block, "SetObject_PropertyInfo"))
        return;
    CObjectIndex* object = m_DrawBlocks.at(block)->GetIndexObject(obj);
    if (!object || object->GetObjectKindType() != OBJECT_KIND_INDICATOR)
        return;
    switch (code) {
    case 0: object->SetShowTitleName(value); return;
    case 1: object->SetTitleObjDspType(value); return;
    case 2: object->SetShowMaxMinData(value); return;
    case 3: object->SetObjFloatPoint(value); return;
    case 15: object->SetObjFillDataType(value); return;
    default: break;
    }
    if (code < 4 || code > 14 || elem < 0)
        return;
    CObjectElement* element = object->GetObjElement(elem);
    if (!element) {
        qCWarning(lcChartPane) << "SetObject_PropertyInfo: no element" << elem;
        return;
    }
    switch (code) {
    case 4: element->SetElmIndicaType(value); break;
    case 5: element->SetLineColor(COLORREF(value)); break;
    case 6: element->SetLineWeight(value); break;
    case 7: element->SetLineStyle(value); break;
    case 8: element->SetShowGradient(value); break;
    case 9: element->SetShowLastValue(value); break;
    case 10: element->SetSubInfo1(value); break;
    case 11: element->SetSubInfo2(value); break;
    case 12: element->SetSubInfo3(value); break;
    case 13: element->SetSubInfo4(value); break;
    default: element->SetSubInfo5(value); break;
    }
}

void CBasicBlock::SetObject_PropertyInfo(const QString& name, int elem, int code, int value)
{
    int block = -1;
    int obj = -1;
    if (FindChartObj(name, block, obj) != -1 && block >= 0)
        SetObject_PropertyInfo(block, obj, elem, code, value);
}
