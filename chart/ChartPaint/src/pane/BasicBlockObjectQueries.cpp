/*
 * Looks up chart objects by block, position, kind or name and reads their pens, element names,
 * parameters and data sizes, along with the fonts and colours of the axes. The pane's selection is
 * not held here as one value: it is worked out on each call by walking the blocks and reading
 * their m_nSelObject, so the first block with a hit decides. Lookups by name compare the object's
 * logic name, and the walking direction settles which of several equal names is found. Failures
 * show as -1, 0, an empty string or DBL_MAX, and axis settings fall back to defaults.
 */
#include "ChartPaint/BasicBlock.h"

#include "DrawBlock.h"
#include "PaneLog.h"

#include "axes/XLayer.h"
#include "axes/YLayer.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/ColorUtil.h"

namespace {

// The first indicator of that name, blocks from the last to the first.
const CObjectIndex* FindIndicator(const QList<CDrawBlock*>& blocks, const QString& name)
{
    // Blocks are walked backwards but the objects in a block forwards. With the same indicator in
    // blocks 1 and 3, the one in block 3 is found; twice in one block, the one at the lower
    // position. GetUserDataPacket walks from the front and can find another object for the same
    // name.
    for (int b = int(blocks.size()) - 1; b >= 0; --b)
        for (const CObjectIndex* object : blocks.at(b)->m_arrObject)
            if (object->GetObjectKindType() == OBJECT_KIND_INDICATOR && object->GetObjLogicName() == name)
                return object;
    return nullptr;
}

bool IsVisibleSignal(const CObjectIndex& object)
{
    const CObjectElement* signal = object.GetObjSigElement();
    return signal && signal->GetLineStyle() != LINE_STYLE_HIDDEN;
}

// Property slots 10, 11 and 12 hold colour, line style and weight. The colour is stored as an int
// and cast back to a DWORD.
void ReadPen(const CObjectIndex& object, DWORD& colour, int& style, int& weight)
{
    colour = DWORD(object.GetPrice_ObjPropertyInfo(10));
    style = object.GetPrice_ObjPropertyInfo(11);
    weight = object.GetPrice_ObjPropertyInfo(12);
}

} // namespace

QString CBasicBlock::GetCompareSubCode(int n) const
{
    const CObjectIndex* object = GetCompareSubObject(n);
    return object ? object->GetObjCompCode() : QString();
}

QString CBasicBlock::GetCompareSubName(int n) const
{
    const CObjectIndex* object = GetCompareSubObject(n);
    return object ? object->GetObjLogicName() : QString();
}

double CBasicBlock::GetCompareSubData(int n, ENPacketDataType column, int index) const
{
    const CObjectIndex* object = GetCompareSubObject(n);
    // The element count is checked because element 0 is read; an object without elements gives
    // DBL_MAX, like a missing object.
    return object && object->GetObjElementCount() > 0 ? object->GetObjLogicData(0, column, index) : DBL_MAX;
}

int CBasicBlock::GetBlockObjectCount(int block, ENObjectKindType kind) const
{
    // Any negative block stands for the price block. Without one the index check that follows has
    // to catch the result.
    if (block < 0)
        block = GetPriceBlockIndex();
    return CheckBlockIndex(block, "GetBlockObjectCount") ? m_DrawBlocks.at(block)->GetKindObjCount(kind, YSCALE_ANY) : 0;
}

ENObjectKindType CBasicBlock::GetFirstObjKindType(int block) const
{
    if (!CheckBlockIndex(block, "GetFirstObjKindType"))
        return -1;
    const CObjectIndex* first = m_DrawBlocks.at(block)->GetIndexObject(0);
    return first ? first->GetObjectKindType() : -1;
}

int CBasicBlock::GetObjectSelectedBlock() const
{
    for (int i = 0; i < m_DrawBlocks.size(); ++i)
        if (m_DrawBlocks.at(i)->m_nSelObject >= 0)
            return i;
    return -1;
}

// The position counts within the block GetObjectSelectedBlock returns, so the two results belong
// together.
int CBasicBlock::GetObjectSelectedIndex() const
{
    const int block = GetObjectSelectedBlock();
    return block >= 0 ? m_DrawBlocks.at(block)->m_nSelObject : -1;
}

// Within a block a selected object comes before swing-point marks, and those before issue marks.
// The block order weighs more: selected swing points in block 0 win over a selected object in
// block 1. Marks count only while they are both shown and selected.
ENObjectKindType CBasicBlock::GetObjectSelectedKind() const
{
    for (const CDrawBlock* block : m_DrawBlocks) {
        if (const CObjectIndex* selected = block->GetIndexObject(block->m_nSelObject))
            return selected->GetObjectKindType();
        if (block->m_bShowSwing && block->m_bSwingSelected)
            return OBJECT_KIND_SWING;
        if (block->m_bShowIssue && block->m_bIssueSelected)
            return OBJECT_KIND_ISSUE;
    }
    return -1;
}

// A selected price is skipped and the search goes on to later blocks, so an empty name can also
// mean that only the price is selected.
QString CBasicBlock::GetObjectSelectedName() const
{
    for (const CDrawBlock* block : m_DrawBlocks)
        if (const CObjectIndex* selected = block->GetIndexObject(block->m_nSelObject))
            if (selected->GetObjectKindType() != OBJECT_KIND_PRICE)
                return selected->GetObjLogicName();
    return {};
}

QString CBasicBlock::GetObjectSelectedCode() const
{
    for (const CDrawBlock* block : m_DrawBlocks)
        if (const CObjectIndex* selected = block->GetIndexObject(block->m_nSelObject))
            if (selected->GetObjectKindType() != OBJECT_KIND_PRICE && selected->GetObjectKindType() != OBJECT_KIND_VOLUME)
                return selected->GetObjCompCode();
    return {};
}

int CBasicBlock::GetObjectProperty(ENObjectKindType kind, const QString& name, DWORD& colour, int& style, int& weight) const
{
    // There is one price object to ask for, so the name is ignored for this kind.
    if (kind == OBJECT_KIND_PRICE) {
        const CDrawBlock* price = GetPriceChtBlock(0);
        const CObjectIndex* object = price ? price->GetPriceObject() : nullptr;
        if (!object)
            return 0;
        ReadPen(*object, colour, style, weight);
        return 1;
    }
    if ((kind == OBJECT_KIND_COMPARE && GetCompareObjCount(0) == 0) || (kind == OBJECT_KIND_MARKET && GetMarketObjCount() == 0))
        return 0;
    // The loop has no bound of its own; it ends at the first n for which no object of the kind
    // exists. A name that is not found then gives 1 with the pen parameters as the caller set
    // them.
    for (int n = 0;; ++n) {
        const CObjectIndex* object = GetChartKindObject(kind, n);
        if (!object)
            return 1;
        if (object->GetObjLogicName() == name) {
            ReadPen(*object, colour, style, weight);
            return 1;
        }
    }
}

QString CBasicBlock::GetFMIndicaElmName(const QString& name, int n, int& elementIndex, int byPosition) const
{
    // Set first so that every early return leaves -1. A real index is stored only when counting
    // visible elements, not for the signal or for byPosition.
    elementIndex = -1;
    const CObjectIndex* indicator = FindIndicator(m_DrawBlocks, name);
    if (!indicator)
        return {};
    // An indicator with a single element can carry a signal as a second entry, so n of 1 means the
    // signal here and not an element.
    if (indicator->GetObjElementCount() == 1 && n == 1)
        return IsVisibleSignal(*indicator) ? QStringLiteral("Signal") : QString();
    if (byPosition == 1)
        return indicator->GetElmLineName(n);
    int visible = 0;
    for (int e = 0; e < indicator->GetObjElementCount(); ++e) {
        if (indicator->GetObjElement(e)->GetLineStyle() == LINE_STYLE_HIDDEN)
            continue;
        // Here n counts visible elements only. With elements visible, hidden, visible and n of 1,
        // element 0 raises the count to 1, element 1 is skipped, and element 2 matches, so
        // elementIndex becomes 2.
        if (visible++ == n) {
            elementIndex = e;
            return indicator->GetElmLineName(e);
        }
    }
    return {};
}

// Matches the numbering of GetFMIndicaElmName. Three elements with one hidden give 3 by position
// and 2 otherwise; a single visible element with a visible signal gives 2 either way. An unknown
// name gives -1, not 0.
int CBasicBlock::GetFMIndicaElmSize(const QString& name, int byPosition) const
{
    const CObjectIndex* indicator = FindIndicator(m_DrawBlocks, name);
    if (!indicator)
        return -1;
    const int count = indicator->GetObjElementCount();
    const int signal = count == 1 && IsVisibleSignal(*indicator) ? 1 : 0;
    if (byPosition == 1)
        return signal ? 2 : count;
    int visible = 0;
    for (int e = 0; e < count; ++e)
        visible += indicator->GetObjElement(e)->GetLineStyle() != LINE_STYLE_HIDDEN;
    return visible + signal;
}

// The first match from the front wins, whatever its kind. On failure block and position are both
// -1.
ENObjectKindType CBasicBlock::GetUserDataPacket(const QString& name, int& block, int& position) const
{
    block = position = -1;
    for (int b = 0; b < m_DrawBlocks.size(); ++b) {
        const QList<CObjectIndex*>& objects = m_DrawBlocks.at(b)->m_arrObject;
        for (int o = 0; o < objects.size(); ++o)
            if (objects.at(o)->GetObjLogicName() == name) {
                block = b;
                position = o;
                return objects.at(o)->GetObjectKindType();
            }
    }
    return -1;
}

int CBasicBlock::GetObjPacketTotSize(const QString& name, int element, ENPacketDataType column) const
{
    int block = -1;
    int position = -1;
    if (GetUserDataPacket(name, block, position) == -1)
        return -1;
    // The object needs no null check: block and position were just taken from the list. Only the
    // caller's element index can still be out of range.
    const CObjectIndex* object = m_DrawBlocks.at(block)->GetIndexObject(position);
    return element >= 0 && element < object->GetObjElementCount() ? object->GetObjPacketCount(element, column) : -1;
}

namespace {

// The block's left value axis, else its right one; null without block or axes.
const CYLayer* FontAxis(const CDrawBlock* block)
{
    if (!block)
        return nullptr;
    return block->m_pLeftYLayer ? block->m_pLeftYLayer : block->m_pRightYLayer;
}

} // namespace

// The font getters ask one axis for the whole block, and without an axis return fixed defaults.
QString CBasicBlock::GetYLayerFontName(int block) const
{
    const CYLayer* axis = FontAxis(GetDrawBlock(block));
    return axis ? axis->m_strFontName : QStringLiteral("굴림");
}

int CBasicBlock::GetYLayerFontSize(int block) const
{
    const CYLayer* axis = FontAxis(GetDrawBlock(block));
    return axis ? axis->m_nFontSize : 9;
}

int CBasicBlock::GetYLayerFontWeight(int block) const
{
    const CYLayer* axis = FontAxis(GetDrawBlock(block));
    return axis ? axis->m_nFontWeight : 400;
}

COLORREF CBasicBlock::GetBlockBGColor_Invert() const
{
    return InvertColor(m_BlockBGColor);
}

namespace {

// The time axis' settings as a fresh axis holds them, for a pane without one.
const CXLayer& DefaultXLayer()
{
    // Built on first use and then shared, so the fallback values are those the axis constructor
    // sets and need no second list here.
    static const CXLayer axis;
    return axis;
}

} // namespace

COLORREF CBasicBlock::GetXLayerBGColor() const
{
    // Both arms are lvalues of the axis type, so the setting is read in place and no axis is
    // copied. The getters below work the same way.
    return (m_pXLayer ? *m_pXLayer : DefaultXLayer()).m_clrBack;
}

COLORREF CBasicBlock::GetXLayerTextColor() const
{
    return (m_pXLayer ? *m_pXLayer : DefaultXLayer()).m_clrText;
}

COLORREF CBasicBlock::GetXLayerCateColor() const
{
    return (m_pXLayer ? *m_pXLayer : DefaultXLayer()).m_clrCate;
}

COLORREF CBasicBlock::GetXLayerGridColor() const
{
    return (m_pXLayer ? *m_pXLayer : DefaultXLayer()).m_clrGrid;
}

QString CBasicBlock::GetXLayerFontName() const
{
    return (m_pXLayer ? *m_pXLayer : DefaultXLayer()).m_strFontName;
}

int CBasicBlock::GetXLayerFontSize() const
{
    return (m_pXLayer ? *m_pXLayer : DefaultXLayer()).m_nFontSize;
}

int CBasicBlock::GetXLayerFontWeight() const
{
    return (m_pXLayer ? *m_pXLayer : DefaultXLayer()).m_nFontWeight;
}

unsigned CBasicBlock::GetXLayerGridStyle() const
{
    return (m_pXLayer ? *m_pXLayer : DefaultXLayer()).m_nGridStyle;
}

unsigned CBasicBlock::GetXLayerGridWeight() const
{
    return (m_pXLayer ? *m_pXLayer : DefaultXLayer()).m_nGridWeight;
}

int CBasicBlock::GetObjectIndexProperty(int block, int position, DWORD& colour, int& style, int& weight) const
{
    // Only -1 stands for the price block here; other negative values go to the index check.
    if (block == -1)
        block = GetPriceBlockIndex();
    if (!CheckBlockIndex(block, "GetObjectIndexProperty"))
        return 0;
    const CObjectIndex* object = m_DrawBlocks.at(block)->GetIndexObject(position);
    if (!object)
        return 0;
    ReadPen(*object, colour, style, weight);
    return 1;
}

int CBasicBlock::GetFMObjectPropertyIndex(int, const QString& name, int calcType, DWORD& colour, int& style,
                                          int& weight, int& paramCount, tagFuctionParam* params) const
{
    for (const CDrawBlock* block : m_DrawBlocks)
        for (const CObjectIndex* object : block->m_arrObject) {
            // Name and calculation type must both match, because objects can share a name and
            // differ in type.
            if (object->GetObjLogicName() != name || object->GetCalcObj_Type() != calcType)
                continue;
            ReadPen(*object, colour, style, weight);
            // The full count is reported even when the list takes fewer. With 13 parameters
            // paramCount is 13 but only the first ten are written, so a caller must limit its own
            // loop. A null params asks for the pen and count alone.
            paramCount = object->GetLogicVarCount();
            // The list holds ten parameters; a larger count reads no further.
            for (int i = 0; params && i < paramCount && i < LOGIC_PARAM_ROOM; ++i)
                params[i] = object->GetLogicFuncParam(i);
            return 1;
        }
    return 0;
}
