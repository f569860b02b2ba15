// User and host formula objects: the host's own formula objects found again by a key,
// indicators built from a settings record, user data objects, and the removals by position,
// kind and name.
#include "ChartPaint/BasicBlock.h"

#include "DrawBlock.h"
#include "LogicObjectSupport.h"
#include "PaneLog.h"

#include "ChartDataStore/ObjectIndex.h"
#include "platform/Sound.h"

#include <algorithm>

namespace {

// These are values of the record's LIS_YSCALE_TYPE setting. They decide in AddFMUserChartObj which
// existing block takes the indicator.
constexpr int VOLUME_SCALE = 1;
constexpr int PRICE_SCALE = 0;
// Pen style 5 draws nothing: a record whose signal has it asks for no signal line.
constexpr int NO_PEN = 5;

// The first object of that name and key; its block and position.
CObjectIndex* FindHostObject(const QList<CDrawBlock*>& blocks, const QString& name, int key, int& block,
                              int& position)
{
    // Name and key must both match, so one formula can be present several times under different
    // keys. The block and position are written on a hit alone; callers set them to -1 beforehand.
    for (int b = 0; b < blocks.size(); ++b) {
        const QList<CObjectIndex*>& objects = blocks.at(b)->m_arrObject;
        for (int i = 0; i < objects.size(); ++i) {
            if (objects.at(i)->GetObjLogicName() == name && objects.at(i)->GetCalcObj_Type() == key) {
                block = b;
                position = i;
                return objects.at(i);
            }
        }
    }
    return nullptr;
}

// Puts the signal settings of a record onto an element that already exists. The settings are
// stored as integers, hence the cast for the colour.
void StyleRecordSignal(CObjectElement& signal, const tagLogicIndicaDB& record)
{
    const auto& v = record.nSettings;
    signal.SetLineColor(COLORREF(v[LIS_SIGNAL_COLOR]));
    signal.SetLineStyle(v[LIS_SIGNAL_STYLE]);
    signal.SetLineWeight(v[LIS_SIGNAL_WIDTH]);
    signal.SetElmIndicaType(v[LIS_SIGNAL_DRAW_TYPE]);
    ApplySignalSettings(signal, record);
    signal.SetShowGradient(v[LIS_SIGNAL_LAST_VALUE]);
}

} // namespace

void CBasicBlock::RefuseUserIndicator() const
{
    // The value 0xFFFFFFFF asks Windows for the plain beep. The message tells the user that user
    // indicators are not supported on the current chart; callers return right after it, before any
    // block is touched.
    MessageBeep(0xFFFFFFFF);
    MessageDisplay(QStringLiteral("현재 차트에서 사용자 지표는 지원되지 않습니다!"), 0);
}

void CBasicBlock::AddFMChartObjectIndex(const QString& name, ENObjectKindType kind, ENObjectYScaleType yScale,
                                        int block, int key, ENObjectIndicaType drawType, COLORREF colour, int style,
                                        int weight, int decimals, int count, const tagFuctionParam* params)
{
    if (m_AnalysisChart) {
        RefuseUserIndicator();
        return;
    }
    // The key travels with the name because ChangeFMObjectPropertyIndex and DelFMChartObjectIndex
    // look an object up by that pair.
    AddToRuleBlock(block, false, [&](CDrawBlock& target) {
        return target.AddFMChartObjectIndex(name, kind, key, yScale, drawType, colour, style, weight, decimals, count,
                                            params);
    });
}

int CBasicBlock::ChangeFMObjectPropertyIndex(int, const QString& name, int key, COLORREF colour, int style,
                                             int weight, int count, const tagFuctionParam* params)
{
    int block = -1;
    int position = -1;
    // The block and position are needed by the search alone; the changes go through the object. An
    // unknown pair returns 0 and changes nothing.
    CObjectIndex* object = FindHostObject(m_DrawBlocks, name, key, block, position);
    if (!object)
        return 0;
    object->SetPrice_ObjPropertyInfo(10, int(colour), 0);
    object->SetPrice_ObjPropertyInfo(11, style, 0);
    object->SetPrice_ObjPropertyInfo(12, weight, 0);
    // The host's count is kept to the ten parameters a descriptor holds.
    const int n = params ? std::clamp(count, 0, LOGIC_PARAM_ROOM) : 0;
    // The count is set before the values. With null params it becomes 0 whatever count says, and
    // the loop reads nothing; a count of 14 is cut to 10, and the last four parameters are left
    // out.
    object->SetLogicVarCount(n);
    for (int i = 0; i < n; ++i)
        object->SetLogicFuncParam(i, params[i]);
    return 1;
}

// Builds an indicator from a settings record in a fixed sequence: choose the block, add the
// object, then its lines, signal, parameters and base values, and last the calculation and the
// selection. An unknown Y-scale type ends the call before anything is added.
void CBasicBlock::AddFMUserChartObj(ENObjectKindType, const tagLogicIndicaDB* record, int calculate, int select)
{
    if (!record)
        return;
    const int yScale = record->nSettings[LIS_YSCALE_TYPE];
    CDrawBlock* target = nullptr;
    bool created = false;
    if (yScale == VOLUME_SCALE)
        target = GetVolumeChtBlock();
    else if (yScale == PRICE_SCALE)
        target = GetPriceChtBlock(0);
    else if (yScale != 3 && yScale != 4)
        return;
    // A missing volume block, and the types 3 and 4, get their block from RecordTargetBlock, which
    // reports through created whether it is new. A missing price block is not replaced, so the
    // record is then dropped.
    if (!target && yScale != PRICE_SCALE)
        target = RecordTargetBlock(MAX_DRAW_BLOCK_COUNT, true, created);
    if (!target)
        return;
    target->AddLogicObj(OBJECT_KIND_INDICATOR, ENObjectYScaleType(yScale), record->strName, 0, 0, 0, 0);
    // A block made for this record is appended after AddLogicObj has been called on it, so it
    // doesn't join the chain ahead of its indicator.
    if (created)
        AppendRecordBlock(target);
    CObjectIndex* object = target->GetLastKindObject(OBJECT_KIND_INDICATOR, 0);
    if (!object)
        return;
    object->SetTitleObjDspType(record->nSettings[LIS_TITLE_MODE]);
    // The count comes from the record, so it is held between 0 and the room of the array before it
    // is used as a loop bound.
    const int lines = std::clamp(record->nLineCount, 0, int(record->lines.size()));
    for (int i = 0; i < lines; ++i)
        ApplyLine(*object->AddObjElement(record->lines[i].strName, PST_CLOSE), record->lines[i]);
    // The signal settings of the record apply to an indicator with exactly one line; with several
    // lines they are passed over.
    if (lines == 1) {
        if (!object->GetObjSigElement()) {
            if (record->nSettings[LIS_SIGNAL_STYLE] != NO_PEN)
                object->AddObjSigElement(0);
        } else {
            StyleRecordSignal(*object->GetObjSigElement(), *record);
        }
    }
    // Two limits hold at once: the room in the object's descriptor and the size of the record's
    // own array. The smaller one wins, and a negative count becomes 0.
    const int params = std::clamp(record->nParamCount, 0, std::min(LOGIC_PARAM_ROOM, int(record->params.size())));
    object->SetLogicVarCount(params);
    for (int i = 0; i < params; ++i)
        object->SetLogicFuncParam(i, record->params[i]);
    // The base values are passed as a bare pointer, so the array's size has to be applied to the
    // count here.
    ApplyBaseParams(*object, record->bases.data(), std::min(record->nBaseCount, int(record->bases.size())));
    // Calculation comes after the lines, parameters and base values are in place, since it works
    // on the object as it then stands.
    if (calculate == 1)
        CalcFMObjectPrepare(object, -1);
    if (select != 1)
        return;
    if (yScale == 3 || yScale == 4 || (yScale == VOLUME_SCALE && created)) {
        // The bound b + 1 spares the last block: with four blocks the selections of blocks 0 to 2
        // are cleared. A volume indicator that went into an existing block reaches neither branch
        // and leaves the selections as they are.
        for (int b = 0; b + 1 < m_DrawBlocks.size(); ++b)
            m_DrawBlocks.at(b)->SetSelectedObject(-1);
    } else if (yScale == PRICE_SCALE) {
        // The indicator was appended to the block, so its position is the last one.
        target->SetSelectedObject(int(target->m_arrObject.size()) - 1);
        for (int b = 1; b < m_DrawBlocks.size(); ++b)
            if (m_DrawBlocks.at(b) != target)
                m_DrawBlocks.at(b)->SetSelectedObject(-1);
    }
}

void CBasicBlock::AddUserChartObj(const QString& name, ENObjectKindType kind, ENObjectYScaleType yScale, int block,
                                  ENObjectIndicaType drawType, COLORREF colour, int style, int weight, int decimals)
{
    if (m_AnalysisChart) {
        RefuseUserIndicator();
        return;
    }
    AddToRuleBlock(block, false, [&](CDrawBlock& target) {
        return target.AddUserChartObj(name, kind, yScale, drawType, colour, style, weight, decimals);
    });
}

void CBasicBlock::AddUserChartObj(int block, tagUserIndicaDB record)
{
    if (m_AnalysisChart) {
        RefuseUserIndicator();
        return;
    }
    // The record is the method's own copy, so the callback's reference to it stays valid for the
    // whole call.
    AddToRuleBlock(block, false, [&](CDrawBlock& target) { return target.AddUserChartObj(record); });
}

// A negative number stands for the price block; any other must pass CheckBlockIndex, which is
// given the name of the calling operation. Callers must expect null.
CDrawBlock* CBasicBlock::PriceOrIndexedBlock(int block, const char* operation) const
{
    if (block < 0)
        return GetDrawBlock(GetPriceBlockIndex());
    return CheckBlockIndex(block, operation) ? m_DrawBlocks.at(block) : nullptr;
}

int CBasicBlock::DelFMChartObj(int block, int position, int recalculate)
{
    CDrawBlock* target = PriceOrIndexedBlock(block, "DelFMChartObj");
    return target ? target->DeleteChartObj(position, 1, recalculate, 0) : 0;
}

int CBasicBlock::DelFMKindObj(ENObjectKindType kind, int block, int ordinal, int relayout)
{
    // The index is worked out separately from the block pointer because DeleteBasicBlock wants a
    // number, and a negative argument has to be turned into the price block's.
    const int index = block < 0 ? GetPriceBlockIndex() : block;
    CDrawBlock* target = PriceOrIndexedBlock(block, "DelFMKindObj");
    if (!target)
        return 0;
    const int n = int(target->m_arrObject.size());
    // A block with several objects loses just the one. If its sole object is of the wanted kind,
    // the whole block goes instead, so no empty block is left behind; ordinal plays no part then.
    if (n > 1)
        return target->DelFMKindObj(kind, ordinal, 1, relayout);
    if (n == 1 && target->m_arrObject.first()->GetObjectKindType() == kind) {
        DeleteBasicBlock(index, 0);
        // The new layout is made on request, but the redraw below follows in either case because a
        // block has disappeared.
        if (relayout == 1)
            ResizeBasicBlock(CRect(), 3);
        RedrawBlockChain();
        return 1;
    }
    return 0;
}

void CBasicBlock::DelFMChartObjectIndex(const QString& name, ENObjectKindType kind, int key, int)
{
    int block = -1;
    int position = -1;
    if (!FindHostObject(m_DrawBlocks, name, key, block, position))
        return;
    int ordinal = 0;
    const QList<CObjectIndex*>& objects = m_DrawBlocks.at(block)->m_arrObject;
    // DelFMKindObj wants the place among objects of one kind, not the position in the block. With
    // a price object and two indicators, the second indicator is at position 2 but has ordinal 1.
    // The kind passed in must be that of the object found, or the count refers to other objects.
    for (int i = 0; i < position; ++i)
        if (objects.at(i)->GetObjectKindType() == kind)
            ++ordinal;
    DelFMKindObj(kind, block, ordinal, 1);
}

// The match is by name alone, and the first object found is the one removed.
void CBasicBlock::DelUserChartObj(const QString& name, ENObjectKindType, int relayout)
{
    for (int b = 0; b < m_DrawBlocks.size(); ++b) {
        CDrawBlock* block = m_DrawBlocks.at(b);
        for (int i = 0; i < block->m_arrObject.size(); ++i) {
            if (block->m_arrObject.at(i)->GetObjLogicName() != name)
                continue;
            // As in DelFMKindObj, removing the sole object of a block removes the block. Both ways
            // return at once, because the lists being walked have just changed.
            if (block->m_arrObject.size() > 1) {
                block->DeleteChartObj(i, 1, relayout, 0);
                return;
            }
            DeleteBasicBlock(b, 0);
            if (relayout == 1)
                ResizeBasicBlock(CRect(), 3);
            return;
        }
    }
}
