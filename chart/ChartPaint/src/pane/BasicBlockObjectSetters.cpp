// Settings of the pane's chart objects (compared items, market and news data, the
// special-chart price object), of the pane's state, and the queries read back with them.
#include "ChartPaint/BasicBlock.h"

#include "pane/CalcBlock.h"
#include "pane/DrawBlock.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/PacketMemory.h"

#include <cfloat>

namespace {

// The element draw type of a line with dots at its values.
constexpr int LINE_DOT_DRAW_TYPE = 10;

// The first object, blocks and objects in order, that the test accepts.
template <class Test>
CObjectIndex* FirstObject(const QList<CDrawBlock*>& blocks, Test test)
{
    // The search stops at the first match, so where two objects share a logic name the later one
    // is never reached. Null entries in an object list are skipped before the test runs. The
    // pointer returned still belongs to its block, and null means that nothing matched.
    for (const CDrawBlock* block : blocks)
        for (CObjectIndex* object : block->m_arrObject)
            if (object && test(*object))
                return object;
    return nullptr;
}

// DBL_MAX and 0.0 both stand for a price that has not arrived yet, so a stored price of exactly
// zero is replaced by the next value given.
bool IsUnsetOrZero(double value)
{
    return value == DBL_MAX || value == 0.0;
}

} // namespace

void CBasicBlock::SetCompareObjLineStyle(int obj, int style)
{
    const CDrawBlock* block = GetPriceChtBlock(0);
    // An index outside the list gives a null pointer here instead of an out-of-range access, so a
    // wrong obj ends in no change. The style goes to the object's element 0 alone.
    const CObjectIndex* object = block ? block->m_arrObject.value(obj) : nullptr;
    if (CObjectElement* first = object ? object->GetObjElement(0) : nullptr)
        first->SetLineStyle(style);
}

// Swaps the code and hands back the one it replaced, so a caller can restore it. An empty result
// can mean that item i does not exist or that its code was empty before.
QString CBasicBlock::SetCompareSubCode(int i, const QString& code)
{
    CObjectIndex* object = GetCompareSubObject(i);
    if (!object)
        return {};
    const QString previous = object->GetObjCompCode();
    object->SetObjCompCode(code);
    return previous;
}

// Works as SetCompareSubCode does, but on the logic name. That name is also what
// SetObjLabelTextPos and SetObjLineDotProperty search by, so they must use the new name
// afterwards.
QString CBasicBlock::SetCompareSubName(int i, const QString& name)
{
    CObjectIndex* object = GetCompareSubObject(i);
    if (!object)
        return {};
    const QString previous = object->GetObjLogicName();
    object->SetObjLogicName(name);
    return previous;
}

void CBasicBlock::SetCompPrevCloseValue(int block, int obj, double close)
{
    if (CObjectIndex* object = GetObjectIndex(block, obj))
        object->SetObjCompPrevClose(close);
}

void CBasicBlock::SetCompPrevCloseValue_Sell(int block, int obj, double close)
{
    if (CObjectIndex* object = GetObjectIndex(block, obj))
        object->SetObjCompPrevClose_Sell(close);
}

void CBasicBlock::SetCompStartEndTime(int block, int obj, int start, int end)
{
    if (CObjectIndex* object = GetObjectIndex(block, obj)) {
        object->SetCompareStartTime(start);
        object->SetCompareEndTime(end);
    }
}

// The first real open wins. With nothing stored, 101.5 is taken, and a later 102.0 is ignored
// because m_TodayOpen is no longer unset or zero.
void CBasicBlock::SetCompareTodayOpen(double open)
{
    if (open != DBL_MAX && IsUnsetOrZero(m_TodayOpen))
        m_TodayOpen = open;
}

// Keeps a running maximum. From unset, 105 is stored as it is, then 103 leaves 105 and 110
// replaces it. The unset test has to come first, since std::max against a stored DBL_MAX would
// keep DBL_MAX for good.
void CBasicBlock::SetCompareTodayHigh(double high)
{
    if (high != DBL_MAX)
        m_TodayHigh = IsUnsetOrZero(m_TodayHigh) ? high : std::max(m_TodayHigh, high);
}

// The running minimum that mirrors SetCompareTodayHigh. Without the unset test a stored 0.0 would
// beat any positive low, and the first real low would never get in.
void CBasicBlock::SetCompareTodayLow(double low)
{
    if (low != DBL_MAX)
        m_TodayLow = IsUnsetOrZero(m_TodayLow) ? low : std::min(m_TodayLow, low);
}

// This and the following SetCalcObj methods act on the price object of calculation block 0, and do
// nothing when that block or its price object is absent. They store the setting and start no
// recalculation themselves.
void CBasicBlock::SetCalcObj_Type(int type)
{
    if (CObjectIndex* price = m_CalcBlocks[0] ? m_CalcBlocks[0]->GetPriceObject() : nullptr)
        price->SetCalcObj_Type(type);
}

void CBasicBlock::SetCalcObjI_Info(int info)
{
    if (CObjectIndex* price = m_CalcBlocks[0] ? m_CalcBlocks[0]->GetPriceObject() : nullptr)
        price->SetCalcObjI_Info(info);
}

void CBasicBlock::SetCalcObjD_Info(double info)
{
    if (CObjectIndex* price = m_CalcBlocks[0] ? m_CalcBlocks[0]->GetPriceObject() : nullptr)
        price->SetCalcObjD_Info(info);
}

void CBasicBlock::SetCalcObjD_Value(double value)
{
    if (CObjectIndex* price = m_CalcBlocks[0] ? m_CalcBlocks[0]->GetPriceObject() : nullptr)
        price->SetCalcObj_Value(value);
}

void CBasicBlock::SetCalcObj_KagiSwing(int kagi)
{
    if (CObjectIndex* price = m_CalcBlocks[0] ? m_CalcBlocks[0]->GetPriceObject() : nullptr)
        price->SetObjectKagiDraw(kagi);
}

// A missing price object reads as 0, the same answer as an object whose Kagi setting is 0.
int CBasicBlock::IsCalcObj_KagiSwing() const
{
    const CObjectIndex* price = m_CalcBlocks[0] ? m_CalcBlocks[0]->GetPriceObject() : nullptr;
    return price ? price->IsObjectKagiDraw() : 0;
}

// The scatter setting has no setter of its own on the price object. It travels as property 14,
// with the value in the second argument and 0 in the third.
void CBasicBlock::SetCalcObj_Scatter(int scatter)
{
    if (CObjectIndex* price = m_CalcBlocks[0] ? m_CalcBlocks[0]->GetPriceObject() : nullptr)
        price->SetPrice_ObjPropertyInfo(14, scatter, 0);
}

void CBasicBlock::SetPacketFloatingPoint(int block, int obj, int decimals)
{
    if (block < 0 || block >= m_DrawBlocks.size())
        return;
    if (CObjectIndex* object = m_DrawBlocks.at(block)->GetIndexObject(obj))
        object->SetObjFloatPoint(decimals);
}

void CBasicBlock::SetObjLabelTextPos(const QString& name, int position)
{
    if (CObjectIndex* object =
            FirstObject(m_DrawBlocks, [&](const CObjectIndex& o) { return o.GetObjLogicName() == name; }))
        object->SetLabelTextDirect(position);
}

// The name picks the object and element picks one line inside it. The colours and the fill are
// applied just when that line is already drawn as a line with dots, so the draw type has to be set
// before this call.
void CBasicBlock::SetObjLineDotProperty(const QString& name, int element, unsigned long outside,
                                        unsigned long inside, int fill)
{
    CObjectIndex* object =
        FirstObject(m_DrawBlocks, [&](const CObjectIndex& o) { return o.GetObjLogicName() == name; });
    CObjectElement* target = object ? object->GetObjElement(element) : nullptr;
    if (!target || target->GetElmIndicaType() != LINE_DOT_DRAW_TYPE)
        return;
    target->SetOffOutSideColor(COLORREF(outside));
    target->SetOffInSideColor(COLORREF(inside));
    target->SetOffInSideFill(fill);
}

void CBasicBlock::SetObjRealTRKey(int block, int obj, const QString& key)
{
    if (!CheckBlockIndex(block, "SetObjRealTRKey"))
        return;
    CObjectIndex* object = m_DrawBlocks.at(block)->GetIndexObject(obj);
    // Price and volume objects are refused, so their real key cannot be changed through this
    // method.
    if (object && object->GetObjectKindType() != OBJECT_KIND_PRICE && object->GetObjectKindType() != OBJECT_KIND_VOLUME)
        object->SetObjRealKey(key);
}

// Here n counts market objects across all the blocks, from zero, and not positions in a block. A
// negative n could never match and is turned away at once.
void CBasicBlock::SetMarketSubCode(int n, const QString& code)
{
    if (n < 0)
        return;
    int seen = 0;
    if (CObjectIndex* object = FirstObject(m_DrawBlocks, [&](const CObjectIndex& o) {
            // The kind test must stay on the left of the &&, because seen may advance only on
            // market objects. With n = 1 the first market object compares 0 with 1 and moves seen
            // to 1, and the second compares 1 with 1 and is taken.
            return o.GetObjectKindType() == OBJECT_KIND_MARKET && seen++ == n;
        }))
        object->SetObjCompCode(code);
}

// Places one news value on the bar that carries exactly this date and time, and returns that bar,
// or -1 when nothing was written. The main packet supplies the times, and the value goes into the
// close data of the object's element 0.
int CBasicBlock::SetNewsData(int block, int obj, double dateTime, double value, int from)
{
    const CPacketMemory* main = GetPacket(0);
    if (!CheckBlockIndex(block, "SetNewsData") || !main || from < 0 || from >= m_PacketTotSize)
        return -1;
    CObjectIndex* object = m_DrawBlocks.at(block)->GetIndexObject(obj);
    if (!object || object->GetObjElementCount() == 0)
        return -1;
    for (int bar = from; bar < main->GetPacketSize(); ++bar) {
        // This is an exact comparison of doubles with no nearest-bar search, so dateTime must have
        // the same form as the packet's own values. The first match at or after from wins.
        if (main->GetValue(PDT_DATETIME, bar) == dateTime) {
            object->UpdateObjLogicData(0, PDT_CLOSE, bar, value);
            return bar;
        }
    }
    return -1;
}

void CBasicBlock::SetBlockCount(unsigned char count)
{
    // Just the counter changes here, and no block is created or deleted. The mode chooses which
    // counter, so m_AnalysisChart must already be right when this is called.
    if (m_AnalysisChart)
        m_CalcBlockCount = count;
    else
        m_DrawBlockCount = count;
}

int CBasicBlock::SetStartDTIndex(double dateTime)
{
    // A negative result means the time was not found. The start index then stays as it was, and
    // the caller still receives the negative value. SetEndDTIndex treats the end index in the same
    // way.
    const int bar = FindDateTimeIndex(dateTime, 0, 2, 0);
    if (bar >= 0)
        m_StartIndex = bar;
    return bar;
}

int CBasicBlock::SetEndDTIndex(double dateTime)
{
    const int bar = FindDateTimeIndex(dateTime, 0, 2, 0);
    if (bar >= 0)
        m_EndIndex = bar;
    return bar;
}

int CBasicBlock::IsDisableChartEvent(int type) const
{
    // A type of -1 is answered with 0 before the set is consulted, so it never counts as disabled,
    // even if -1 were in the set.
    return type != -1 && m_DisabledEvents.contains(type) ? 1 : 0;
}

int CBasicBlock::IsExistUserDataIndica() const
{
    if (m_AnalysisChart)
        return 0;
    return FirstObject(m_DrawBlocks, [](const CObjectIndex& o) { return o.GetObjDataKindType() == 6; }) ? 1 : 0;
}

int CBasicBlock::IsExistVolumeChart() const
{
    return GetVolumeBlockIndex() >= 0 ? 1 : 0;
}

int CBasicBlock::IsFX1TickBuySellType() const
{
    return m_PacketPeriodType == 0 && GetPacketFreqValues(0) == 1 ? 1 : 0;
}

int CBasicBlock::IsScrollLastPos() const
{
    // Indexes start at zero, so with 200 bars the view is at its last position when m_EndIndex is
    // 199.
    return m_EndIndex == m_PacketTotSize - 1 ? 1 : 0;
}

void CBasicBlock::SetChartFrameType(int type)
{
    // The type is stored first, and the adjustments follow from it: type 5 turns the price maximum
    // and minimum display off, and types 4 and 5 both set volume property 15 to 0. Going back to
    // another type does not restore either setting here.
    m_ChartFrameType = type;
    if (type == 5)
        SetShowPriceMaxMin(0);
    if (type == 4 || type == 5)
        SetVolume_PropertyInfo(15, 0);
}

void CBasicBlock::SetFXBuySellType(EnFXBuySellType type)
{
    m_FXBuySellType = type;
    // Type 0 needs a one-tick choice of 1 or 2. Anything else falls back to 1, while a valid
    // choice already made is kept.
    if (type == 0 && m_OneTickBSImpType != 1 && m_OneTickBSImpType != 2)
        m_OneTickBSImpType = EnFXBuySellType(1);
    // The flag is worked out from the period at this moment and copied into the blocks. A later
    // change of period reaches m_bFX1Tick only when it is set again.
    const int oneTick = type == 0 && IsFX1TickBuySellType() ? 1 : 0;
    for (CDrawBlock* block : std::as_const(m_DrawBlocks))
        block->m_bFX1Tick = oneTick;
}

void CBasicBlock::SetCompareBasePos(int positionType, double dateTime)
{
    // The position type is kept on the pane in both modes, but an analysis chart has no price draw
    // block to pass it to, so block stays null there and both block steps are skipped.
    m_ComparePosition = positionType;
    CDrawBlock* block = m_AnalysisChart ? nullptr : GetPriceChtBlock(0);
    if (block)
        block->m_CompareBase[1] = positionType;
    // DBL_MAX means that no base time was given: the position type changes and the earlier base
    // bar stays.
    if (dateTime == DBL_MAX)
        return;
    // A date alone is that day at midnight.
    const double at = dateTime < 100000000.0 ? dateTime * 1000000.0 : dateTime;
    // A value below 100000000 has at most eight digits, as in YYYYMMDD, and the multiplication
    // turns it into YYYYMMDD000000. The search therefore always gets the long form, whichever one
    // the caller used.
    const int bar = FindDateTimeIndex(at, 0, 2, 0);
    m_CompareBaseIndex = bar;
    if (block)
        block->SetCompareBasePos(bar);
}

void CBasicBlock::SetCompareBaseScale(int scaleType, int resize)
{
    if (m_AnalysisChart) {
        m_CompareScale = scaleType; // the special-chart block takes it with the special charts
        return;
    }
    // The old scale has to be read before it is overwritten, because the resize decision below
    // compares the two.
    const int before = m_CompareScale;
    if (scaleType == before)
        return;
    m_CompareScale = scaleType;
    if (CDrawBlock* block = GetPriceChtBlock(0))
        block->SetCompareBaseScale(scaleType);
    // A resize is needed only when the change goes into or out of scale 2. From 1 to 2 the two
    // tests differ and the pane may be resized; from 0 to 1 both are false and the layout stays.
    // The caller must also ask for it with resize equal to 1, and GetYLayerExist must return 3.
    if (resize == 1 && (before == 2) != (scaleType == 2) && GetYLayerExist() == 3)
        ResizeBasicBlock(CRect(), 1);
    // The compare-analysis objects below the price block are reloaded with the pane's
    // compare-analysis list.
}

void CBasicBlock::SetCompareDrawCandle(int candle)
{
    if (CDrawBlock* block = GetPriceChtBlock(0))
        block->m_CompareBase[COMPARE_DRAW_CANDLE] = candle;
}

void CBasicBlock::SetCompareZeroLine(int zeroLine)
{
    if (CDrawBlock* block = GetPriceChtBlock(0))
        block->m_CompareBase[COMPARE_ZERO_LINE] = zeroLine;
}

int CBasicBlock::IsCompareDrawCandle() const
{
    // Without a price block the answer is 0, so a caller cannot tell a setting that is off from a
    // pane with no price chart. IsCompareZeroLine answers in the same way.
    const CDrawBlock* block = GetPriceChtBlock(0);
    return block ? block->m_CompareBase[COMPARE_DRAW_CANDLE] : 0;
}

int CBasicBlock::IsCompareZeroLine() const
{
    const CDrawBlock* block = GetPriceChtBlock(0);
    return block ? block->m_CompareBase[COMPARE_ZERO_LINE] : 0;
}

void CBasicBlock::SetUserChartObj(ENObjectKindType kind, int block, int obj, const tagUserIndicaDB& record)
{
    // Price and volume bindings belong to the pane, so for these two kinds block and obj are
    // ignored and the whole list is replaced. Other kinds are passed on to the block named by the
    // index.
    if (kind == OBJECT_KIND_PRICE || kind == OBJECT_KIND_VOLUME) {
        QList<tagDataBindingInfo>& bindings = kind == OBJECT_KIND_PRICE ? m_PriceBindings : m_VolumeBindings;
        bindings = record.arrBinding;
        // Volume is finished once its bindings are stored. For price, an unchanged name also ends
        // the work, and the price object is not renamed.
        if (kind == OBJECT_KIND_VOLUME || record.strName == m_BaseCodeName)
            return;
        const CDrawBlock* priceBlock = GetPriceChtBlock(0);
        CObjectIndex* price = priceBlock ? priceBlock->m_arrObject.value(priceBlock->GetPriceObjIndex()) : nullptr;
        if (!price)
            return;
        // The base name is updated only after the price object has been found. If it was missing,
        // the names still differ at the next call and the rename is tried again.
        m_BaseCodeName = record.strName;
        price->SetObjLogicName(record.strName);
        return;
    }
    if (!CheckBlockIndex(block, "SetUserChartObj"))
        return;
    m_DrawBlocks.at(block)->SetUserChartObj(kind, obj, record);
}
