// The special-chart block's objects: the price and volume objects, the cycle chart's item
// series and their timer bars, formula objects, and the records the special-chart builders
// append to the chart's own series (the pane's store 7).
#include "CalcBlock.h"

#include "PaneLog.h"
#include "PaneObjectFactory.h"
#include "RecordObjectCopy.h"

#include "axes/YLayer.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartDialogs/PropertyINDICA.h"
#include "ChartDialogs/PropertyVOLUME.h"
#include "ChartKernel/PacketMemory.h"
#include "platform/MessageBox.h"

#include <algorithm>
#include <initializer_list>

namespace {

// Y-scale type that AddCycleCalcObj gives each cycle item it creates.
constexpr int CYCLE_ITEM_SCALE = 5;
// The same packet number that CalcPNFData writes its columns to, so records appended here land in
// the series that builder uses.
constexpr ENPacketMemoryType SPECIAL_SERIES = 7;
// A new price object shows a point-and-figure chart.
constexpr ENPriceKindType NEW_PRICE_KIND = 11;

const QString VolumeName = QStringLiteral("거래량");

// One record of the special series: the high and low are the extremes of the four values
// given, a missing value (DBL_MAX) taking part like any other.
tagPacketCoreData SpecialRecord(double dateTime, double close, double open, double value3, double value4,
                                double volume, int extra)
{
    tagPacketCoreData bar;
    bar.dDateTime = dateTime;
    bar.dOpen = open;
    // With close 10, open 12 and further values 15 and 9, the high is 15 and the low 9. If the 9
    // were DBL_MAX instead, the high would become DBL_MAX while the low would be 10, from the
    // values left.
    bar.dHigh = std::max({close, open, value3, value4});
    bar.dLow = std::min({close, open, value3, value4});
    bar.dClose = close;
    bar.dVolume = volume;
    bar.dExtra = double(extra);
    return bar;
}

} // namespace

// Accepts price and volume kinds only; another kind shows a message and leaves the block
// unchanged. The object joins the list as the last step, once its scale, name and element are set.
void CCalcBlock::AddBasicChartObj(ENObjectKindType nKind)
{
    if (nKind != OBJECT_KIND_PRICE && nKind != OBJECT_KIND_VOLUME) {
        AfxMessageBox(QStringLiteral("You can add Only Basic Object"));
        return;
    }
    auto* object = new CObjectIndex();
    object->SetObjectKindType(nKind);
    object->SetShowMaxMinData(1);
    if (nKind == OBJECT_KIND_PRICE) {
        // The block and the object each keep the price kind, so both are set from the same
        // constant to stay in agreement.
        m_nPriceKind = NEW_PRICE_KIND;
        object->SetObjPriceType(NEW_PRICE_KIND);
        object->SetObjYScaleType(YSCALE_PRICE);
        object->SetObjLogicName(QStringLiteral("가격차트"));
    } else {
        object->SetObjVolumeType(0);
        object->SetObjYScaleType(YSCALE_VOLUME);
        object->SetObjLogicName(VolumeName);
    }
    object->AddObjEmptyElement();
    object->SetObjTypeName(ChartObjectTypeName(nKind));
    m_arrObject.append(object);
}

void CCalcBlock::AddVolumeChartObj(CProperty_VOLUME* pProperty)
{
    if (!pProperty)
        return;
    CObjectIndex* object = NewPaneObject(m_pBasicBlock, OBJECT_KIND_VOLUME, VolumeName, YSCALE_VOLUME);
    object->SetShowMaxMinData(1);
    object->AddObjEmptyElement();
    ApplyVolumeRecord(*object, *pProperty);
    // This option goes to the block's axes rather than to the new object, so it also changes the
    // mark for whatever else is drawn against them.
    SetYLastDataInfo_1(pProperty->m_volumeOption12);
    m_arrObject.append(object);
}

// Returns 1 when an item was added, and 0 for a null record, an item already present or a record
// without lines. Each refusal comes before the object is created, so nothing has to be undone.
int CCalcBlock::AddCycleCalcObj(CProperty_INDICA* pProperty)
{
    if (!pProperty)
        return 0;
    const QString& item = pProperty->m_logicName;
    // A duplicate needs both the cycle kind and the same logic name; an object of another kind
    // with that name does not block the item.
    for (const CObjectIndex* object : std::as_const(m_arrObject)) {
        if (object->GetObjectKindType() == OBJECT_KIND_CYCLE && object->GetObjLogicName() == item) {
            if (m_pBasicBlock)
                m_pBasicBlock->MessageDisplay(QStringLiteral("이미 존재 하는 종목입니다"), 0);
            return 0;
        }
    }
    // The item's line is its record's first; a record without one adds nothing.
    if (pProperty->m_lines.isEmpty()) {
        qCWarning(lcChartPane) << "AddCycleCalcObj: the item record" << item << "has no line";
        return 0;
    }
    CObjectIndex* object = NewPaneObject(m_pBasicBlock, OBJECT_KIND_CYCLE, item, CYCLE_ITEM_SCALE);
    object->SetObjFloatPoint(pProperty->m_floatingPoint);
    object->SetShowTitleName(pProperty->m_showTitle);
    object->SetTitleObjDspType(pProperty->m_titleDisplayType);
    CObjectElement* element = object->AddObjElement(QString(), PST_OHLCV);
    // Taking the first line relies on the empty check above, since first() must not be called on
    // an empty list.
    StyleIndicaLine(*element, pProperty->m_lines.first());
    m_arrObject.append(object);
    return 1;
}

// Takes the kinds that AddBasicChartObj refuses. Names are not compared here, so a second call
// with the same name adds a second object.
void CCalcBlock::AddFMIndicaObj(ENObjectKindType nKind, ENObjectYScaleType nYScale, const QString& strLogicName,
                                int bLoadLogic, int nLogicParam)
{
    if (nKind == OBJECT_KIND_PRICE || nKind == OBJECT_KIND_VOLUME) {
        AfxMessageBox(QStringLiteral("You can add Only Logic Object like Indicators,Signal,.."));
        return;
    }
    CObjectIndex* object = NewPaneObject(m_pBasicBlock, nKind, strLogicName, nYScale);
    // Only the value 1 loads the stored logic; another non-zero value counts as no.
    if (bLoadLogic == 1)
        object->LoadNewObjLogicDB(1, nLogicParam, 0);
    m_arrObject.append(object);
}

// Gives each cycle item a flat bar at the new time, so its line continues at the last close. An
// item without a series is logged and skipped without stopping the others, and the result is 1
// even when no bar was added.
int CCalcBlock::AddTimerPacket(double dDateTime)
{
    for (CObjectIndex* object : std::as_const(m_arrObject)) {
        if (object->GetObjectKindType() != OBJECT_KIND_CYCLE)
            continue;
        const CObjectElement* element = object->GetObjElement(0);
        CPacketMemory* series = element ? element->GetElementPacket() : nullptr;
        if (!series) {
            qCWarning(lcChartPane) << "AddTimerPacket: the item" << object->GetObjLogicName() << "has no series";
            continue;
        }
        // The last bar is read before the append because the new one is built from it: after a
        // close of 105, open, high, low and close are all 105, with volume 0 and the extra value
        // carried over.
        const tagPacketCoreData last = series->GetLastBasic();
        tagPacketCoreData flat;
        flat.dDateTime = dDateTime;
        flat.dOpen = flat.dHigh = flat.dLow = flat.dClose = last.dClose;
        flat.dVolume = 0.0;
        flat.dExtra = last.dExtra;
        series->AddBasic(flat);
    }
    return 1;
}

// Stamps the record with the date-time of bar nIndex in packet 0, whereas AddCalcPacketDT takes
// the time from its caller. Without a pane nothing is appended.
void CCalcBlock::AddCalcPacket(int nIndex, double dClose, double dOpen, double dValue3, double dValue4,
                               double dVolume, int nExtra)
{
    if (!m_pBasicBlock)
        return;
    const CPacketMemory* prices = m_pBasicBlock->GetPacket(0);
    // When the pane has no price series the record is still appended, with DBL_MAX as its
    // date-time.
    const double dateTime = prices ? prices->GetBasic(nIndex).dDateTime : DBL_MAX;
    m_pBasicBlock->AddPacket(SPECIAL_SERIES, SpecialRecord(dateTime, dClose, dOpen, dValue3, dValue4, dVolume, nExtra));
}

void CCalcBlock::AddCalcPacketDT(double dDateTime, double dClose, double dOpen, double dValue3, double dValue4,
                                 double dVolume, int nExtra)
{
    if (m_pBasicBlock)
        m_pBasicBlock->AddPacket(SPECIAL_SERIES,
                                 SpecialRecord(dDateTime, dClose, dOpen, dValue3, dValue4, dVolume, nExtra));
}

void CCalcBlock::SetYLastDataInfo_1(int show)
{
    // Either axis may be absent, so each is tested on its own.
    for (CYLayer* axis : {m_pLeftYLayer, m_pRightYLayer})
        if (axis)
            axis->m_bLastValueMark = show;
}

CObjectIndex* CCalcBlock::GetLastKindObject(ENObjectKindType kind) const
{
    // Walks from the end so that the most recently appended object wins: with volume objects at
    // positions 1 and 3, the one at 3 is returned. The index is a signed int, so an empty list
    // starts at -1 and falls through to nullptr.
    for (int i = int(m_arrObject.size()) - 1; i >= 0; --i)
        if (m_arrObject.at(i)->GetObjectKindType() == kind)
            return m_arrObject.at(i);
    return nullptr;
}
