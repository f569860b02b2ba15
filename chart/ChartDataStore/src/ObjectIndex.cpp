/*
 * Keeps the elements of one chart object and the settings that go with them. Elements are owned
 * through raw pointers in m_arrElement, and their position there is the number that callers use to
 * reach them. The signal element is held apart and has no such number. Price style slots are
 * mirrored into the first element of a price object, while the sell side and the volume slots live
 * in arrays alone. DeleteObjectIndex frees the elements, and the destructor ends there too.
 */
#include "ChartDataStore/ObjectIndex.h"

#include "DataStoreLog.h"

#include <algorithm>

Q_LOGGING_CATEGORY(lcChartDataStore, "kavra.chart.datastore")

CObjectIndex::CObjectIndex() = default;

CObjectIndex::CObjectIndex(ENObjectKindType kind, int yScale, const QString& logicName)
    : m_ObjectKindType(kind), m_ObjYScaleType(ENObjectYScaleType(yScale)), m_ObjLogicName(logicName)
{
}

CObjectIndex::~CObjectIndex()
{
    DeleteObjectIndex();
}

CObjectElement* CObjectIndex::AddObjElement(const QString& name, ENPacketStructType structType)
{
    auto* element = new CObjectElement();
    element->SetElmLogicName(name);
    element->SetElmLogicORGName(name);
    element->CreateElementPacket(structType);
    m_arrElement.append(element);
    return element;
}

// Adds an element without calling CreateElementPacket, unlike AddObjElement, so the caller has to
// create the series before data can be added.
CObjectElement* CObjectIndex::AddObjEmptyElement()
{
    auto* element = new CObjectElement();
    m_arrElement.append(element);
    return element;
}

CObjectElement* CObjectIndex::AddObjSigElement(COLORREF colour)
{
    // Made on the first call only. Later calls keep the element and its data and change just the
    // colour. As it isn't in m_arrElement, it doesn't shift the numbers of the other elements.
    if (!m_pSigElement) {
        m_pSigElement = new CObjectElement();
        m_pSigElement->SetElmLogicName(QStringLiteral("Signal"));
        m_pSigElement->CreateElementPacket(PST_CLOSE);
    }
    m_pSigElement->SetLineColor(colour);
    return m_pSigElement;
}

int CObjectIndex::IsElmLineHided() const
{
    // An object without elements counts as not hidden. Otherwise one element with a style other
    // than LINE_STYLE_HIDDEN is enough to return 0, and null entries are passed over.
    if (m_arrElement.isEmpty())
        return 0;
    for (const CObjectElement* element : m_arrElement)
        if (element && element->GetLineStyle() != LINE_STYLE_HIDDEN)
            return 0;
    return 1;
}

CObjectElement* CObjectIndex::GetObjElement(int element) const
{
    return element >= 0 && element < m_arrElement.size() ? m_arrElement.at(element) : nullptr;
}

// Returns the first match, so with duplicate names the element added earlier is found.
// AddObjElement gives both names the same text, and they differ only once one of them is set anew.
int CObjectIndex::GetObjElmNameIndex(const QString& name, int byOriginalName) const
{
    for (int i = 0; i < m_arrElement.size(); ++i) {
        const CObjectElement* element = m_arrElement.at(i);
        if ((byOriginalName ? element->GetElmLogicORGName() : element->GetElmLogicName()) == name)
            return i;
    }
    return -1;
}

QString CObjectIndex::GetElmLineName(int element) const
{
    const CObjectElement* found = GetObjElement(element);
    return found ? found->GetElmLogicName() : QString();
}

int CObjectIndex::GetElmLineStyle(int element) const
{
    const CObjectElement* found = GetObjElement(element);
    return found ? found->GetLineStyle() : -1;
}

QString CObjectIndex::GetObjLogicFormular(int element) const
{
    const CObjectElement* found = GetObjElement(element);
    return found ? found->GetLogicFormular() : QString();
}

void CObjectIndex::ChangeMARegionBox(int highLow, int mode)
{
    // A box number packs a line and a range as line * 2 + range, with range 0 for highLow 1 and
    // range 1 for anything else. A negative box means that none is chosen.
    const int range = highLow == 1 ? 0 : 1;
    const int box = GetMARegionBox();
    if (mode == 1) {
        if (box >= 0)
            SetMARegionBox(box / 2 * 2 + range);
        return;
    }
    if (mode != 0)
        return;
    const int line = box < 0 ? 0 : box / 2 + 1;
    SetMARegionBox(line < std::max(GetObjElementCount(), 1) ? line * 2 + range : -1);
}

void CObjectIndex::DeleteObjectIndex()
{
    // Pointers handed out by the Add and Get methods die here. The list is cleared and the signal
    // pointer set to null, so a second call, such as the one from the destructor, finds nothing to
    // free.
    qDeleteAll(m_arrElement);
    m_arrElement.clear();
    delete m_pSigElement;
    m_pSigElement = nullptr;
}

void CObjectIndex::DeleteAllObjectIndex(int withParams)
{
    DeleteObjectIndex();
    // Without withParams only the elements go, and the parameters, candles and base lines stay
    // with their counts. With it, arrays and counts are reset together, since a count tells how
    // many leading entries are in use.
    if (!withParams)
        return;
    m_LogicFuncParams.fill(tagFuctionParam());
    m_LogicVarCount = 0;
    m_LogicCandlePTs.fill(tagCANDLEPTINFO());
    m_LogicPatternCount = 0;
    m_LogicBaseParams.fill(tagBaseParam());
    m_LogicBaseCount = 0;
}

// Empties the series and signal marks but keeps the element objects, so element numbers, pointers
// to elements, names and drawing settings stay valid.
void CObjectIndex::ClearAllObjPacket()
{
    for (CObjectElement* element : std::as_const(m_arrElement))
        element->ClearElementPacket();
    if (m_pSigElement)
        m_pSigElement->ClearElementPacket();
}

namespace {

// The price style slots that are the price element's own drawing settings: its colour sets
// (outline, body, fill), the unchanged colour, the line and the gradient. Slot 14 (the
// scatter drawing) and the slots past 20 are the object's alone.
struct ElementSlot {
    // At most one pair is set, either the colour pair or the int pair. With all four null, the
    // slot has no counterpart in the element.
    COLORREF (CObjectElement::*getColour)() const = nullptr;
    void (CObjectElement::*setColour)(COLORREF) = nullptr;
    int (CObjectElement::*getInt)() const = nullptr;
    void (CObjectElement::*setInt)(int) = nullptr;
};

ElementSlot ColourSlot(COLORREF (CObjectElement::*get)() const, void (CObjectElement::*set)(COLORREF))
{
    return {get, set, nullptr, nullptr};
}

ElementSlot IntSlot(int (CObjectElement::*get)() const, void (CObjectElement::*set)(int))
{
    return {nullptr, nullptr, get, set};
}

ElementSlot ElementSlotOf(int slot)
{
    using E = CObjectElement;
    switch (slot) {
    case 0: return ColourSlot(&E::GetUpOutSideColor, &E::SetUpOutSideColor);
    case 1: return ColourSlot(&E::GetUpInSideColor, &E::SetUpInSideColor);
    case 2: return IntSlot(&E::IsUpInSideFill, &E::SetUpInSideFill);
    case 3: return ColourSlot(&E::GetDnOutSideColor, &E::SetDnOutSideColor);
    case 4: return ColourSlot(&E::GetDnInSideColor, &E::SetDnInSideColor);
    case 5: return IntSlot(&E::IsDnInSideFill, &E::SetDnInSideFill);
    case 6: return ColourSlot(&E::GetOffOutSideColor, &E::SetOffOutSideColor);
    case 7: return ColourSlot(&E::GetOffInSideColor, &E::SetOffInSideColor);
    case 8: return IntSlot(&E::IsOffInSideFill, &E::SetOffInSideFill);
    case 9: return ColourSlot(&E::GetSameLineColor, &E::SetSameLineColor);
    case 10: return ColourSlot(&E::GetLineColor, &E::SetLineColor);
    case 11: return IntSlot(&E::GetLineStyle, &E::SetLineStyle);
    case 12: return IntSlot(&E::GetLineWeight, &E::SetLineWeight);
    case 13: return IntSlot(&E::IsShowGradient, &E::SetShowGradient);
    case 15: return ColourSlot(&E::GetUpDnOutSideColor, &E::SetUpDnOutSideColor);
    case 16: return ColourSlot(&E::GetUpDnInSideColor, &E::SetUpDnInSideColor);
    case 17: return IntSlot(&E::IsUpDnInSideFill, &E::SetUpDnInSideFill);
    case 18: return ColourSlot(&E::GetDnUpOutSideColor, &E::SetDnUpOutSideColor);
    case 19: return ColourSlot(&E::GetDnUpInSideColor, &E::SetDnUpInSideColor);
    case 20: return IntSlot(&E::IsDnUpInSideFill, &E::SetDnUpInSideFill);
    // Slot 14, slots past 20 and negative ones get four null pointers, which sends the caller to
    // the object's own array.
    default: return {};
    }
}

} // namespace

CObjectElement* CObjectIndex::PriceStyleElement() const
{
    // value(0) gives null for an empty list, so a price object that has no element yet works from
    // its array alone.
    return m_ObjectKindType == OBJECT_KIND_PRICE ? m_arrElement.value(0) : nullptr;
}

void CObjectIndex::SetPrice_ObjPropertyInfo(int slot, int value)
{
    if (slot < 0 || slot >= int(m_arrPriceProperty.size()))
        return;
    // The array is written even when the slot is linked to the element. It therefore holds a value
    // to return while there is no price element.
    m_arrPriceProperty[slot] = value;
    // The price chart draws with its element's settings: a style slot is that setting.
    if (CObjectElement* element = PriceStyleElement()) {
        const ElementSlot link = ElementSlotOf(slot);
        if (link.setColour)
            (element->*link.setColour)(COLORREF(value));
        else if (link.setInt)
            (element->*link.setInt)(value);
    }
}

int CObjectIndex::GetPrice_ObjPropertyInfo(int slot) const
{
    if (slot < 0 || slot >= int(m_arrPriceProperty.size()))
        return -1;
    // For a linked slot the element is asked first, because its setters can also be called
    // directly and the array would then be behind. Slot 10, for example, returns the element's
    // current line colour.
    if (const CObjectElement* element = PriceStyleElement()) {
        const ElementSlot link = ElementSlotOf(slot);
        if (link.getColour)
            return int((element->*link.getColour)());
        if (link.getInt)
            return (element->*link.getInt)();
    }
    return m_arrPriceProperty[slot];
}

void CObjectIndex::SetPrice_ObjPropertyInfo(int slot, int value, int side)
{
    // Side 1 has its own array, which isn't linked to the element. Other side values go through
    // the two-argument form and so may change the element's drawing settings.
    if (side != 1)
        SetPrice_ObjPropertyInfo(slot, value);
    else if (slot >= 0 && slot < int(m_arrPricePropertySell.size()))
        m_arrPricePropertySell[slot] = value;
}

int CObjectIndex::GetPrice_ObjPropertyInfo(int slot, int side) const
{
    if (side != 1)
        return GetPrice_ObjPropertyInfo(slot);
    return slot >= 0 && slot < int(m_arrPricePropertySell.size()) ? m_arrPricePropertySell[slot] : -1;
}

void CObjectIndex::SetVolume_ObjPropertyInfo(int slot, int value)
{
    if (slot >= 0 && slot < int(m_arrVolumeProperty.size()))
        m_arrVolumeProperty[slot] = value;
}

int CObjectIndex::GetVolume_ObjPropertyInfo(int slot) const
{
    // Outside the array the answer is -1, which a caller can't tell from a slot that holds -1.
    return slot >= 0 && slot < int(m_arrVolumeProperty.size()) ? m_arrVolumeProperty[slot] : -1;
}
