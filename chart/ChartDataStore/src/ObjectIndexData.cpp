/*
 * Passes data calls on an object through to the series of one of its elements. Most methods take
 * an element number, fetch the packet with ElementPacket and forward to it, with PDT_CLOSE as the
 * column where none is given. Failure shows in the result: -1 for counts and positions, DBL_MAX
 * for values, and a default bar for whole bars. The signal element has its own set of calls, as it
 * has no number. The rest handles valid ranges, shifts, the previous close and the values
 * remembered for events.
 */
#include "ChartDataStore/ObjectIndex.h"

#include "DataStoreLog.h"

#include <algorithm>

// The element's series; a missing element or series is logged (a caller's slip) and null.
CPacketMemory* CObjectIndex::ElementPacket(int element, const char* operation) const
{
    const CObjectElement* found = GetObjElement(element);
    if (!found) {
        qCWarning(lcChartDataStore) << operation << "of element" << element << "of" << m_ObjLogicName << "which has"
                                    << m_arrElement.size() << "elements";
        return nullptr;
    }
    // An element that exists but has no series returns null from here without a log line, so
    // callers test the pointer in either case.
    return found->GetElementPacket();
}

int CObjectIndex::AddObjLogicData(int element, double value)
{
    return AddObjLogicData(element, PDT_CLOSE, value);
}

int CObjectIndex::AddObjLogicData(int element, ENPacketDataType column, double value)
{
    CPacketMemory* packet = ElementPacket(element, "AddObjLogicData");
    return packet ? packet->Add(column, value, 1) : -1;
}

int CObjectIndex::AddObjLogicValues(int element, const double* values, int count)
{
    CPacketMemory* packet = ElementPacket(element, "AddObjLogicValues");
    return packet ? packet->AddValues(PDT_CLOSE, values, count) : -1;
}

int CObjectIndex::AddObjLogicBasicData(int element, const tagPacketCoreData& bar)
{
    CPacketMemory* packet = ElementPacket(element, "AddObjLogicBasicData");
    return packet ? packet->AddBasic(bar) : -1;
}

int CObjectIndex::InsertObjLogicData(int element, int index, double value)
{
    CPacketMemory* packet = ElementPacket(element, "InsertObjLogicData");
    return packet ? packet->Insert(PDT_CLOSE, index, value, 1) : -1;
}

int CObjectIndex::InsertObjLogicBasicData(int element, int index, const tagPacketCoreData& bar)
{
    CPacketMemory* packet = ElementPacket(element, "InsertObjLogicBasicData");
    return packet ? packet->InsertBasic(index, bar, 0) : -1;
}

int CObjectIndex::UpdateObjLogicData(int element, double value)
{
    CPacketMemory* packet = ElementPacket(element, "UpdateObjLogicData");
    return packet ? packet->Update(PDT_CLOSE, value) : -1;
}

int CObjectIndex::UpdateObjLogicData(int element, ENPacketDataType column, int index, double value)
{
    CPacketMemory* packet = ElementPacket(element, "UpdateObjLogicData");
    if (!packet)
        return -1;
    // A negative index picks the Update form without a position. The two forms also differ in
    // argument order: column first without a position, position first with one.
    return index < 0 ? packet->Update(column, value) : packet->Update(index, column, value);
}

int CObjectIndex::UpdateAddObjLogicData(int element, ENPacketDataType column, double value, int index)
{
    CPacketMemory* packet = ElementPacket(element, "UpdateAddObjLogicData");
    if (!packet)
        return -1;
    // A negative index stands for the last row, taken from the packet size: with 50 rows it
    // becomes 49.
    return packet->UpdateAdd(column, index < 0 ? packet->GetPacketSize() - 1 : index, value);
}

int CObjectIndex::UpdateObjLogicBasicData(int element, const tagPacketCoreData& bar)
{
    CPacketMemory* packet = ElementPacket(element, "UpdateObjLogicBasicData");
    return packet ? packet->UpdateBasic(bar) : -1;
}

int CObjectIndex::AddShiftObjLogicData(int element, double value)
{
    CPacketMemory* packet = ElementPacket(element, "AddShiftObjLogicData");
    if (!packet)
        return -1;
    // Appending one value and then dropping one on the left keeps the length of the series, so the
    // chart window moves on by one bar. Positions of the older rows go down by one, and indices
    // that a caller has kept no longer match.
    packet->Add(PDT_CLOSE, value, 1);
    packet->RemoveLeftBasic(1);
    return packet->GetPacketSize();
}

int CObjectIndex::AddShiftObjLogicData(int element, ENPacketDataType column, double value)
{
    CPacketMemory* packet = ElementPacket(element, "AddShiftObjLogicData");
    if (!packet)
        return -1;
    // Here the packet shifts the named column itself through AddShift, where the form without a
    // column appends to the close column and then calls RemoveLeftBasic.
    packet->AddShift(column, value, 1);
    return packet->GetPacketSize();
}

int CObjectIndex::AddShiftObjLogicBasicData(int element, const tagPacketCoreData& bar)
{
    CPacketMemory* packet = ElementPacket(element, "AddShiftObjLogicBasicData");
    if (!packet)
        return -1;
    // The same append and drop as for single values, but with a whole bar. The result is the size
    // of the series afterwards, not the position that AddBasic returned.
    packet->AddBasic(bar);
    packet->RemoveLeftBasic(1);
    return packet->GetPacketSize();
}

int CObjectIndex::AddObjLogicSameLastData(int element)
{
    CPacketMemory* packet = ElementPacket(element, "AddObjLogicSameLastData");
    return packet ? packet->AddSameLast(PDT_CLOSE, 1) : -1;
}

int CObjectIndex::AddObjLogicSameLastBasic(int element)
{
    CPacketMemory* packet = ElementPacket(element, "AddObjLogicSameLastBasic");
    if (!packet)
        return -1;
    // The result of AddLastBasic isn't used. The caller gets the new size of the series.
    packet->AddLastBasic();
    return packet->GetPacketSize();
}

int CObjectIndex::AddObjLogicLastAvailData(int element, double value)
{
    CPacketMemory* packet = ElementPacket(element, "AddObjLogicLastAvailData");
    return packet ? packet->AddLastAvail(PDT_CLOSE, value, 1) : -1;
}

int CObjectIndex::UpdateObjLogicLastAvailData(int element, double value)
{
    CPacketMemory* packet = ElementPacket(element, "UpdateObjLogicLastAvailData");
    return packet ? packet->UpdateLastAvail(PDT_CLOSE, value) : -1;
}

int CObjectIndex::AddObjLogicTimerSameBasic(int element, double dateTime)
{
    CPacketMemory* packet = ElementPacket(element, "AddObjLogicTimerSameBasic");
    if (!packet)
        return -1;
    // The last bar is copied whole and only its time is replaced, so all its other fields are
    // repeated in the new bar too.
    tagPacketCoreData bar = packet->GetLastBasic();
    bar.dDateTime = dateTime;
    return packet->AddBasic(bar);
}

int CObjectIndex::AddObjLogicTimerFillValue(int element, double dateTime, double value)
{
    CPacketMemory* packet = ElementPacket(element, "AddObjLogicTimerFillValue");
    if (!packet)
        return -1;
    tagPacketCoreData bar;
    bar.dDateTime = dateTime;
    // The four prices get the same value, which makes a flat bar. Fields other than these and the
    // time keep the defaults of tagPacketCoreData.
    bar.dOpen = bar.dHigh = bar.dLow = bar.dClose = value;
    return packet->AddBasic(bar);
}

double CObjectIndex::GetObjLogicData(int element, int index) const
{
    return GetObjLogicData(element, PDT_CLOSE, index);
}

double CObjectIndex::GetObjLogicData(int element, ENPacketDataType column, int index) const
{
    const CPacketMemory* packet = ElementPacket(element, "GetObjLogicData");
    // DBL_MAX stands for no value here, so a caller has to test for it before it calculates or
    // scales with the result. A negative index asks for the last value of the column.
    if (!packet)
        return DBL_MAX;
    return index < 0 ? packet->GetLastValue(column) : packet->GetValue(column, index);
}

tagPacketCoreData CObjectIndex::GetObjLogicBasicData(int element, int index) const
{
    const CPacketMemory* packet = ElementPacket(element, "GetObjLogicBasicData");
    if (!packet)
        return {};
    return index < 0 ? packet->GetLastBasic() : packet->GetBasic(index);
}

int CObjectIndex::GetObjPacketCount(int element, ENPacketDataType column) const
{
    const CPacketMemory* packet = ElementPacket(element, "GetObjPacketCount");
    return packet ? packet->GetPacketSize(column) : -1;
}

int CObjectIndex::GetObjLogicAvailIndex(int element, ENPacketDataType column) const
{
    const CPacketMemory* packet = ElementPacket(element, "GetObjLogicAvailIndex");
    return packet ? packet->GetLastAvailIndex(column) : -1;
}

void CObjectIndex::SetBaseRatioValue(int element, int index, ENPacketDataType column)
{
    // The lookup result is stored as it comes. If the element has no series, the base becomes
    // DBL_MAX, which means no base value.
    m_BaseRatioValue = GetObjLogicData(element, column, index);
}

// Finds the close that a bar's change is measured against, always from element 0. Ratio type 1
// takes the bar before, type 0 chooses by period, and any other type gives DBL_MAX.
double CObjectIndex::GetObjCompPrevClose(ENPacketPeriodType period, int index, int ratioType) const
{
    const CPacketMemory* packet = ElementPacket(0, "GetObjCompPrevClose");
    if (!packet || (ratioType != 0 && ratioType != 1))
        return DBL_MAX;
    const int last = packet->GetPacketSize() - 1;
    // A negative index or one past the end means the last bar. With ten bars, index -1 and index
    // 25 both become 9, and the close of bar 8 is the one before. Bar 0 has none before it, so it
    // gets DBL_MAX.
    const int bar = index < 0 || index > last ? last : index;
    const double before = bar >= 1 ? packet->GetValue(PDT_CLOSE, bar - 1) : DBL_MAX;
    if (ratioType == 1)
        return before;
    // Periods that come before PPT_DAY in the enum use the stored close for every bar, as the bar
    // before would usually belong to the same day.
    if (period < PPT_DAY)
        return m_ObjCompPrevClose;
    // A longer period's last bar is still open: it is measured from the stored close.
    if (period > PPT_DAY && bar == last)
        return m_ObjCompPrevClose;
    // Reached by day bars and by the earlier bars of longer periods. The first bar, or one whose
    // predecessor has no value, falls back to the stored close.
    return before != DBL_MAX ? before : m_ObjCompPrevClose;
}

int CObjectIndex::CopyObjLogicData(int element, const CPacketMemory* source)
{
    CPacketMemory* packet = ElementPacket(element, "CopyObjLogicData");
    // A missing source gives -1 just like a missing series, but only a missing element is logged.
    return packet && source ? packet->CopyPacket(source) : -1;
}

int CObjectIndex::AddObjSigLogicData(double value)
{
    // The signal element is optional, so its absence returns -1 quietly, without the warning that
    // ElementPacket writes. AddObjSigElement has to come first for values to be kept.
    return m_pSigElement && m_pSigElement->GetElementPacket() ? m_pSigElement->GetElementPacket()->Add(PDT_CLOSE, value, 1)
                                                              : -1;
}

int CObjectIndex::UpdateObjSigLogicData(double value)
{
    return m_pSigElement && m_pSigElement->GetElementPacket() ? m_pSigElement->GetElementPacket()->Update(PDT_CLOSE, value)
                                                              : -1;
}

int CObjectIndex::AddShiftObjSigLogicData(double value)
{
    CPacketMemory* packet = m_pSigElement ? m_pSigElement->GetElementPacket() : nullptr;
    if (!packet)
        return -1;
    // Moves the signal series on by one bar. It has to be called in step with the shifts of the
    // other elements, or its values end up under the wrong bars.
    packet->Add(PDT_CLOSE, value, 1);
    packet->RemoveLeftBasic(1);
    return packet->GetPacketSize();
}

double CObjectIndex::GetObjSigLogicData(int index) const
{
    const CPacketMemory* packet = m_pSigElement ? m_pSigElement->GetElementPacket() : nullptr;
    if (!packet)
        return DBL_MAX;
    return index < 0 ? packet->GetLastValue(PDT_CLOSE) : packet->GetValue(PDT_CLOSE, index);
}

void CObjectIndex::SetObjSigValidStart(int index)
{
    if (m_pSigElement)
        m_pSigElement->SetValidStart(index);
}

int CObjectIndex::GetObjValidStart(int element) const
{
    const CObjectElement* found = GetObjElement(element);
    // The -1 marks a missing element. GetObjShiftXSize returns 0 in that case instead, which reads
    // as no shift.
    return found ? found->GetValidStart() : -1;
}

void CObjectIndex::SetObjValidStart(int element, int index)
{
    if (CObjectElement* found = GetObjElement(element))
        found->SetValidStart(index);
}

int CObjectIndex::GetObjValidEnd(int element) const
{
    const CObjectElement* found = GetObjElement(element);
    return found ? found->GetValidEnd() : -1;
}

void CObjectIndex::SetObjValidEnd(int element, int index)
{
    if (CObjectElement* found = GetObjElement(element))
        found->SetValidEnd(index);
}

int CObjectIndex::GetObjShiftXSize(int element) const
{
    const CObjectElement* found = GetObjElement(element);
    return found ? found->GetShiftXSize() : 0;
}

void CObjectIndex::SetObjShiftXSize(int element, int bars)
{
    // The element passes the shift on to its packet, so both stay equal. A wrong element number is
    // ignored here without a warning.
    if (CObjectElement* found = GetObjElement(element))
        found->SetShiftXSize(bars);
}

int CObjectIndex::CalcObjShiftXSize() const
{
    // Starting from 0 means that negative shifts never count: 0, -3 and 26 give 26, while -3 alone
    // gives 0.
    int shift = 0;
    for (const CObjectElement* element : m_arrElement)
        shift = std::max(shift, element->GetShiftXSize());
    return shift;
}

ENObjectIndicaType CObjectIndex::GetLogicObjDrawType(int element) const
{
    const CObjectElement* found = GetObjElement(element);
    return found ? found->GetElmIndicaType() : 0;
}

void CObjectIndex::SetLogicObjDrawType(int element, ENObjectIndicaType type)
{
    if (CObjectElement* found = GetObjElement(element))
        found->SetElmIndicaType(type);
}

double CObjectIndex::GetElmEventPrevValues(int element, int valueType, double value, int direction) const
{
    // Element, value type, value and direction together form the key, and the doubles must be
    // exactly equal. A caller has to pass the same value it stored, not one calculated again with
    // a different rounding. DBL_MAX tells that nothing has been remembered for the key yet.
    for (const EventPrevValue& kept : m_arrEventPrev)
        if (kept.element == element && kept.valueType == valueType && kept.value == value
            && kept.direction == direction)
            return kept.last;
    return DBL_MAX;
}

void CObjectIndex::SetElmEventPrevValues(int element, int valueType, double value, int direction, double current)
{
    for (EventPrevValue& kept : m_arrEventPrev)
        if (kept.element == element && kept.valueType == valueType && kept.value == value
            && kept.direction == direction) {
            // An existing entry is overwritten, which keeps one entry for each key. The list grows
            // only when a new combination appears.
            kept.last = current;
            return;
        }
    m_arrEventPrev.append({element, valueType, value, direction, current});
}
