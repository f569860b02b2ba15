// Changes the chart area and the chart window push into a live pane: the chart type, the
// price colour groups, and the colours, draw types, names and item codes of single objects.
#include "ChartPaint/BasicBlock.h"

#include "CalcBlock.h"
#include "DrawBlock.h"
#include "PaneLog.h"

#include "ChartDataStore/ObjectIndex.h"

#include <algorithm>
#include <array>

namespace {

// The price object's slots of the price line.
constexpr int PRICE_LINE_COLOUR_SLOT = 10;
constexpr int PRICE_LINE_STYLE_SLOT = 11;
constexpr int PRICE_LINE_WIDTH_SLOT = 12;
// The market whose volume chart goes when the pane leaves the special charts.
constexpr int VOLUMELESS_MARKET = 1193;
// Group body colours: (kind - 100) mod this, below the 10 entries.
constexpr int BODY_COLOUR_CYCLE = 18;

// The first of the three slots of price colour groups 0-4.
constexpr std::array<int, 5> kGroupFirstSlot = {0, 3, 15, 18, 6};

// Despite its name this also serves objects that are not the price object: every object keeps its
// line under the same three slots. The last argument 0 picks the main set; SetPrice_PropertyInfo
// writes the sell side of a one-tick FX chart with 1.
void SetPriceLine(CObjectIndex& price, unsigned long colour, int style, int width)
{
    price.SetPrice_ObjPropertyInfo(PRICE_LINE_COLOUR_SLOT, int(colour), 0);
    price.SetPrice_ObjPropertyInfo(PRICE_LINE_STYLE_SLOT, style, 0);
    price.SetPrice_ObjPropertyInfo(PRICE_LINE_WIDTH_SLOT, width, 0);
}

// An element colour argument: below 12 an entry of the base-line palette, else the colour.
int ElementColour(long value)
{
    // 11 is looked up as palette entry 11, while 12 is already taken as the colour value 12. Plain
    // black, 0, therefore cannot be passed as itself: it comes out as entry 0.
    return value < 12 ? int(BaseLinePaletteColor(int(value))) : int(value);
}

// Market and division are kept as decimal text on the object. Its task and time series, which
// GetCompareQueryInfo also reads, are not touched here.
void SetItem(CObjectIndex& object, const QString& code, const QString& name, int market, int gubun)
{
    object.SetObjCompCode(code);
    object.SetObjLogicName(name);
    object.SetObjCompMarket(QString::number(market));
    object.SetObjCompGubun(QString::number(gubun));
}

} // namespace

// The kinds that calc blocks draw instead of the draw blocks. The list has gaps (18 is special, 19
// is not), so a range test cannot replace the search.
bool CBasicBlock::IsSpecialPriceKind(ENPriceKindType kind)
{
    static constexpr std::array<int, 15> kSpecial = {10, 11, 12, 13, 14, 15, 16, 17, 18, 21, 24, 25, 36, 39, 42};
    return std::find(kSpecial.begin(), kSpecial.end(), int(kind)) != kSpecial.end();
}

// Switches the pane to another price kind. The mode flag is set first, then the block that draws
// the kind is told, then the layout is redone if the pane crossed between draw blocks and calc
// blocks. The base data for kinds 3 and 17 follows, once the block already has its new kind.
void CBasicBlock::ChangePriceKindType(ENPriceKindType kind)
{
    const int special = IsSpecialPriceKind(kind) ? 1 : 0;
    m_PriceKind = kind;
    m_VolumeCandle = kind == 5 ? 1 : 0;
    const bool resize = special != (m_AnalysisChart ? 1 : 0);
    if (resize) {
        m_AnalysisChart = special;
        // Reached only when a special chart is being left, because resize is set and special is 0.
        // A change between two ordinary kinds keeps the volume chart.
        if (!special && m_BaseCodeMarket.toInt() == VOLUMELESS_MARKET && IsExistVolumeChart())
            DeleteBasicChartObj(OBJECT_KIND_VOLUME);
    }
    // Looked up after the volume deletion, so that it reflects the block list as it stands by
    // then.
    CDrawBlock* priceBlock = GetPriceChtBlock(0);
    if (special) {
        if (CCalcBlock* calc = GetCalcBlock(0))
            calc->ChangePriceKindType(kind);
    } else if (priceBlock) {
        priceBlock->ChangePriceKindType(kind);
    }
    if (resize)
        ResizeBasicBlock(CRect(), 0);
    // Kind 3 measures objects against a common base. Blocks without a price object are given it
    // first, and the price block last through its own change call.
    if (kind == 3 && priceBlock) {
        const tagCOMPAREBaseInfo base = LoadCompareBaseInfo();
        for (CDrawBlock* block : std::as_const(m_DrawBlocks))
            if (block->GetPriceObjIndex() < 0)
                block->SetCompareBaseInfo(base, 0);
        priceBlock->ChangeCompareBaseInfo(&base, 0);
    }
    // 17 is in the special list, so its base goes to calc block 0 and not to the price block.
    if (kind == 17) {
        if (CCalcBlock* calc = GetCalcBlock(0)) {
            const tagCOMPAREBaseInfo base = LoadCycleBaseInfo();
            calc->ChangeCompareBaseInfo(&base, 0);
        }
    }
    if (m_ChartFrameType != 7 && m_ChartFrameType != 8)
        LoadObjBasicInfo_Price(kind);
}

// Kinds from 100 up set one group body colour from colour2 and ignore colour1 and value; kinds 0
// to 4 set a price colour group. The result is 0 only for kinds 0 to 4, when a special chart is
// shown or no price object exists. Body colours are handled before that test, so they also change
// in a special chart.
int CBasicBlock::ChangePrcProperty(long kind, unsigned long colour1, unsigned long colour2, int value)
{
    if (kind >= 100) {
        // Kind 103 gives index 3, and so does 121, since 21 mod 18 is 3. Kind 112 gives 12, which
        // is past the colours and is ignored.
        const int index = int((kind - 100) % BODY_COLOUR_CYCLE);
        // Indexes 10-17 name no group: nothing changes.
        if (index < int(m_GroupBodyColor.size()))
            SetGroupBodyColor(COLORREF(colour2), index);
        return 1;
    }
    // Must stay ahead of the table lookup below, whose at() throws on an index outside 0 to 4.
    // Such kinds count as handled, hence 1.
    if (kind < 0 || kind >= int(kGroupFirstSlot.size()))
        return 1;
    if (m_AnalysisChart)
        return 0;
    CDrawBlock* block = GetDrawBlock(GetPriceBlockIndex());
    CObjectIndex* price = block ? block->GetIndexObject(0) : nullptr;
    if (!price) {
        qCWarning(lcChartPane) << "ChangePrcProperty: the pane has no price object";
        return 0;
    }
    // Group 2 starts at slot 15, so its two colours go to 15 and 16 and the value to 17. Group 4
    // uses 6 to 8. The line's slots 10 to 12 belong to no group.
    const int first = kGroupFirstSlot.at(kind);
    price->SetPrice_ObjPropertyInfo(first, int(colour1), 0);
    price->SetPrice_ObjPropertyInfo(first + 1, int(colour2), 0);
    price->SetPrice_ObjPropertyInfo(first + 2, value, 0);
    return 1;
}

// Here kind only separates the price object (0) from the rest; a target found by position is not
// compared with it. The price object is sought among the draw blocks only, not in the calc block
// as PanePriceObject does.
int CBasicBlock::ChangeObjectProperty(int kind, int block, int object, unsigned long colour, int style, int width)
{
    CObjectIndex* target = nullptr;
    if (kind == 0) {
        const CDrawBlock* price = GetPriceChtBlock(0);
        target = price ? price->GetPriceObject() : nullptr;
    } else {
        target = FeedObject(block, object, "ChangeObjectProperty");
    }
    if (!target)
        return 0;
    SetPriceLine(*target, colour, style, width);
    return 1;
}

// Finds the first object of a kind whose logic name matches exactly, including case; a later
// object with the same name is never reached. Compare and market objects go through their own
// accessors, because GetMarketObjCount also counts a news object that a scan by kind would not
// count as a market object.
CObjectIndex* CBasicBlock::FindKindObjectNamed(int kind, const QString& name) const
{
    const auto named = [&](const CObjectIndex* o) { return o && o->GetObjLogicName() == name; };
    if (kind == OBJECT_KIND_COMPARE || kind == OBJECT_KIND_MARKET) {
        const int count = kind == OBJECT_KIND_COMPARE ? GetCompareObjCount(0) : GetMarketObjCount();
        for (int i = 0; i < count; ++i) {
            CObjectIndex* o = kind == OBJECT_KIND_COMPARE ? GetCompareSubObject(i) : GetMarketSubObject(i);
            if (named(o))
                return o;
        }
        return nullptr;
    }
    for (const CDrawBlock* block : m_DrawBlocks)
        for (CObjectIndex* o : block->m_arrObject)
            if (o->GetObjectKindType() == kind && named(o))
                return o;
    return nullptr;
}

// The price object of whichever side is in use: calc block 0 for a special chart, otherwise the
// first draw block that has one. It never creates anything and may return null.
CObjectIndex* CBasicBlock::PanePriceObject() const
{
    if (m_AnalysisChart) {
        const CCalcBlock* calc = GetCalcBlock(0);
        return calc ? calc->GetPriceObject() : nullptr;
    }
    const CDrawBlock* block = GetPriceChtBlock(0);
    return block ? block->GetPriceObject() : nullptr;
}

// More than a lookup: it renames the pane's base item and the price object, and puts the object on
// the price scale. Callers must not use it merely to read. Null means that there was no price
// object and none could be made, and then the pane's name is unchanged.
CObjectIndex* CBasicBlock::NamedPriceObject(const QString& name)
{
    CObjectIndex* price = PanePriceObject();
    // The assignment inside the condition is intended: the two settings below apply only to a
    // price object just created, so an existing one keeps its own.
    if (!price && !m_AnalysisChart && m_ChartFrameType == 2 && (price = CreateNamedPriceBlock())) {
        price->SetShowMaxMinData(0);
        price->SetObjPriceType(3);
    }
    if (!price)
        return nullptr;
    m_BaseCodeName = name;
    price->SetObjLogicName(name);
    price->SetObjYScaleType(YSCALE_PRICE);
    return price;
}

// Returns null once the pane is full, which its callers end up reporting as 0.
CObjectIndex* CBasicBlock::CreateNamedPriceBlock()
{
    // A frame of type 2 shows an item by name alone: its price block is made here.
    if (m_DrawBlocks.size() >= MAX_DRAW_BLOCK_COUNT)
        return nullptr;
    // The new block takes the axis sides of block 0 so that the two line up; the first block of an
    // empty pane starts with 0.
    const ENYLayerExistType axes = m_DrawBlocks.isEmpty() ? 0 : m_DrawBlocks.first()->m_nYLayerExist;
    // The size before the append is the new block's own index. The block gets its axes and price
    // object before it joins the list; the mouse regions, the stored count and the layout follow,
    // since they depend on the longer list.
    auto* block = new CDrawBlock(this, m_pMemDC, int(m_DrawBlocks.size()));
    block->m_pParentWnd = m_ParentWnd;
    block->CreateYLayer(axes);
    block->AddBasicChartObj(OBJECT_KIND_PRICE);
    block->m_bShowHL1 = block->m_bShowHL2 = block->m_bShowHL3 = 0;
    m_DrawBlocks.append(block);
    InitMouseRegionPos();
    m_DrawBlockCount = int(m_DrawBlocks.size());
    ResizeBasicBlock(CRect(), 2);
    return block->GetPriceObject();
}

// For kind 0 the name is not searched for but given to the price object, which may be created on
// the way. For other kinds the name selects the object, and an unknown name still returns 1.
int CBasicBlock::ChangeObjectProperty(int kind, const QString& name, unsigned long colour, int style, int width)
{
    if (kind != 0) {
        if (CObjectIndex* object = FindKindObjectNamed(kind, name))
            SetPriceLine(*object, colour, style, width);
        return 1;
    }
    CObjectIndex* price = NamedPriceObject(name);
    if (!price)
        return 0;
    SetPriceLine(*price, colour, style, width);
    return 1;
}

// For kind 0 the old name is ignored, as a pane has one base item and newName simply replaces its
// name. Other kinds return 1 whether or not an object was found.
int CBasicBlock::ChangeObjectProperty_NAME(int kind, const QString& name, const QString& newName)
{
    if (kind != 0) {
        if (CObjectIndex* object = FindKindObjectNamed(kind, name))
            object->SetObjLogicName(newName);
        return 1;
    }
    return NamedPriceObject(newName) ? 1 : 0;
}

// Kind 0 changes only the price object's line and ignores the position, draw type and values.
// Otherwise one element gets its draw type and last-value flag, and the draw type decides which of
// the other arguments are used.
int CBasicBlock::ChangeElmProperty(long kind, long block, long object, long element, long drawType,
                                   unsigned long colour, long style, long width, long value1, long value2, int showLast)
{
    if (kind == 0) {
        CDrawBlock* priceBlock = GetDrawBlock(GetPriceBlockIndex());
        CObjectIndex* price = priceBlock ? priceBlock->GetIndexObject(0) : nullptr;
        if (!price)
            return 0;
        SetPriceLine(*price, colour, int(style), int(width));
        return 1;
    }
    CObjectIndex* target = FeedObject(int(block), int(object), "ChangeElmProperty");
    CObjectElement* e = target ? target->GetObjElement(int(element)) : nullptr;
    if (!e) {
        qCWarning(lcChartPane) << "ChangeElmProperty: no element" << element << "of object" << object;
        return 0;
    }
    e->SetElmIndicaType(ENObjectIndicaType(drawType));
    e->SetShowLastValue(showLast);
    // With type 2, value1 = 3 and value2 = 255, the first sub info becomes palette entry 3 and the
    // second the colour 255. Types 1, 3 and 4 store value1 as a plain number. Colour, style and
    // width count only for types 0 and 10.
    switch (drawType) {
    case 1:
    case 3:
    case 4:
        e->SetSubInfo1(int(value1));
        break;
    case 2:
    case 6:
    case 9:
        e->SetSubInfo1(ElementColour(value1));
        e->SetSubInfo2(ElementColour(value2));
        break;
    case 0:
    case 10:
        e->SetLineColor(COLORREF(colour));
        e->SetLineStyle(int(style));
        e->SetLineWeight(int(width));
        break;
    default:
        break;
    }
    return 1;
}

// Works on element 0 only. Unlike ChangeElmProperty it stores colours as given, without the
// palette, and sets neither style nor width.
int CBasicBlock::ChangeObjDrawType(int block, int object, int drawType, int a, int b, int c, unsigned long colour1,
                                   unsigned long colour2)
{
    CObjectIndex* target = FeedObject(block, object, "ChangeObjDrawType");
    CObjectElement* e = target ? target->GetObjElement(0) : nullptr;
    if (!e)
        return 0;
    e->SetElmIndicaType(ENObjectIndicaType(drawType));
    // Each type picks its own number: b for 1, a for 4 and c for 3. A type not listed, 10
    // included, changes the draw type alone.
    switch (drawType) {
    case 1: e->SetSubInfo1(b); break;
    case 4: e->SetSubInfo1(a); break;
    case 3: e->SetSubInfo1(c); break;
    case 2:
    case 6:
    case 9:
        e->SetSubInfo1(int(colour1));
        e->SetSubInfo2(int(colour2));
        break;
    case 0: e->SetLineColor(COLORREF(colour1)); break;
    default: break;
    }
    return 1;
}

// Gives an object another item. For kind 0 the pane's base code, name and market change together
// with the price object, so that both name the same item.
int CBasicBlock::ChangeObjectCode(int kind, int block, int object, const QString& code, const QString& name,
                                  int market, int gubun)
{
    if (kind == 0) {
        const CDrawBlock* priceBlock = GetPriceChtBlock(0);
        CObjectIndex* price = priceBlock ? priceBlock->GetPriceObject() : nullptr;
        if (!price)
            return 0;
        m_BaseCode = code;
        m_BaseCodeName = name;
        m_BaseCodeMarket = QString::number(market);
        // The pane's division stays: only the object's follows the item.
        SetItem(*price, code, name, market, gubun);
        return 1;
    }
    // A negative position means there is nothing to change, which counts as success.
    if (block < 0 || object < 0)
        return 1;
    CObjectIndex* target = FeedObject(block, object, "ChangeObjectCode");
    // The kind must match the object at that position, so a stale position cannot put an item's
    // code on an object of another kind.
    if (!target || target->GetObjectKindType() != kind)
        return 0;
    SetItem(*target, code, name, market, gubun);
    return 1;
}

// Kind 0 goes through PanePriceObject, so unlike ChangeObjectProperty_NAME it never creates a
// price block. For other kinds the object's own kind is not checked.
int CBasicBlock::ChangeObjectName(int kind, int block, int object, const QString& name)
{
    if (kind == 0) {
        CObjectIndex* price = PanePriceObject();
        if (!price)
            return 0;
        m_BaseCodeName = name;
        price->SetObjLogicName(name);
        return 1;
    }
    if (block < 0 || object < 0)
        return 1;
    CObjectIndex* target = nullptr;
    // In a special chart the object position counts within calc block 0, and the block number
    // matters only for its sign.
    if (m_AnalysisChart) {
        const CCalcBlock* calc = GetCalcBlock(0);
        target = calc ? calc->GetIndexObject(object) : nullptr;
    } else {
        target = FeedObject(block, object, "ChangeObjectName");
    }
    if (!target)
        return 0;
    target->SetObjLogicName(name);
    return 1;
}

int CBasicBlock::ChangeChtGlobalSkin(CProperty_BASE*)
{
    return 1;
}
