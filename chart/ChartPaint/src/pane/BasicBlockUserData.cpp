// Data the host supplies itself: user series fed by block and position or by name, user
// objects and their lines, the free horizontal user lines and the label texts of the axes.
#include "ChartPaint/BasicBlock.h"

#include "DrawBlock.h"
#include "PaneLog.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/PacketMemory.h"

namespace {

// A user line's name holds 14 characters.
constexpr int USER_LINE_NAME = 14;

// With front set the text goes first and the new count is told, else its position.
int AddLabelText(QStringList& texts, const QString& text, int front)
{
    // The two results differ in meaning: with three texts held, a prepend returns the new count 4,
    // while an append returns the new position 3.
    if (front) {
        texts.prepend(text);
        return int(texts.size());
    }
    texts.append(text);
    return int(texts.size()) - 1;
}

} // namespace

// Searches the blocks in pane order, so with a duplicate name the first object wins. The block is
// written on a hit alone, which is why callers start their pointer at null.
CObjectIndex* CBasicBlock::FindUserDataObject(const QString& name, CDrawBlock** block) const
{
    for (CDrawBlock* each : m_DrawBlocks) {
        for (CObjectIndex* object : std::as_const(each->m_arrObject)) {
            if (object->GetObjLogicName() == name) {
                if (block)
                    *block = each;
                return object;
            }
        }
    }
    return nullptr;
}

int CBasicBlock::AfterUserData(CDrawBlock* block, CObjectIndex* object, int element, int result, int adjust)
{
    // The adjustment needs main-series rows to align with. Without them, or when it isn't asked
    // for, the result of the insert or append is passed through unchanged.
    if (adjust != 1 || m_PacketTotSize < 1 || !block)
        return result;
    // The object's rows follow the main series' dates: a row of a date the main series has
    // not is dropped, a bar without a row of the object is filled.
    block->AdjustMarketDTList(object, 0);
    // Dropped and filled rows can make the earlier result stale, so the close-value count after
    // the adjustment is returned instead.
    return object->GetObjPacketCount(element, PDT_CLOSE);
}

int CBasicBlock::AddUserDataBasic(int block, int position, int element, const tagPacketCoreData& bar, int reverse,
                                  int at, int adjust)
{
    // A negative block number does not fall back to the price block here; the bar is refused with
    // -1.
    CDrawBlock* target = block >= 0 ? GetDrawBlock(block) : nullptr;
    CObjectIndex* object = target ? target->GetIndexObject(position) : nullptr;
    if (!object)
        return -1;
    // The position in at matters for an insert; an append ignores it.
    const int result = reverse != 0 ? object->InsertObjLogicBasicData(element, at, bar)
                                    : object->AddObjLogicBasicData(element, bar);
    return AfterUserData(target, object, element, result, adjust);
}

int CBasicBlock::AddUserDataBasic(const QString& name, int element, const tagPacketCoreData& bar, int reverse, int at,
                                  int adjust)
{
    CDrawBlock* target = nullptr;
    // The search also yields the owning block, because AfterUserData aligns the dates through the
    // block and not through the object.
    CObjectIndex* object = FindUserDataObject(name, &target);
    if (!object)
        return -1;
    const int result = reverse != 0 ? object->InsertObjLogicBasicData(element, at, bar)
                                    : object->AddObjLogicBasicData(element, bar);
    return AfterUserData(target, object, element, result, adjust);
}

// The shifting variants return the object's own result directly. They skip AfterUserData, so no
// alignment to the main series' dates takes place.
int CBasicBlock::AddUserDataBasicShift(int block, int position, int element, const tagPacketCoreData& bar)
{
    CDrawBlock* target = block >= 0 ? GetDrawBlock(block) : nullptr;
    CObjectIndex* object = target ? target->GetIndexObject(position) : nullptr;
    return object ? object->AddShiftObjLogicBasicData(element, bar) : -1;
}

int CBasicBlock::AddUserDataBasicShift(const QString& name, int element, const tagPacketCoreData& bar)
{
    CObjectIndex* object = FindUserDataObject(name);
    return object ? object->AddShiftObjLogicBasicData(element, bar) : -1;
}

// Feeds one plain number where AddUserDataBasic feeds a whole bar; the lookup, the insert or
// append choice and the date alignment are the same.
int CBasicBlock::AddUserDataValue(const QString& name, int element, double value, int reverse, int at, int adjust)
{
    CDrawBlock* target = nullptr;
    CObjectIndex* object = FindUserDataObject(name, &target);
    if (!object)
        return -1;
    const int result = reverse != 0 ? object->InsertObjLogicData(element, at, value)
                                    : object->AddObjLogicData(element, value);
    return AfterUserData(target, object, element, result, adjust);
}

void CBasicBlock::ClearUserDataPacket(const QString& name)
{
    // The object's data is emptied but the object stays in its block, so it can be fed again under
    // the same name.
    if (CObjectIndex* object = FindUserDataObject(name))
        object->ClearAllObjPacket();
}

void CBasicBlock::AddUserObjectBasic(const QString& name, const tagPacketCoreData& bar)
{
    CObjectIndex* object = FindUserDataObject(name);
    if (!object)
        return;
    // The bar goes straight into the store of the first element. Further elements get nothing, and
    // the dates are not aligned afterwards.
    CObjectElement* element = object->GetObjElement(0);
    CPacketMemory* store = element ? element->GetElementPacket() : nullptr;
    if (!store) {
        qCWarning(lcChartPane) << "AddUserObjectBasic:" << name << "has no element to take the bar";
        return;
    }
    store->AddBasic(bar);
}

void CBasicBlock::AddUserObjectData(int line, double value, int front, int grow)
{
    int number = 0;
    for (CDrawBlock* block : std::as_const(m_DrawBlocks)) {
        for (CObjectIndex* object : std::as_const(block->m_arrObject)) {
            const int kind = object->GetObjectKindType();
            if (kind == OBJECT_KIND_PRICE || kind == OBJECT_KIND_VOLUME) {
                // A line that names a price or volume object ends the call without a change, so
                // the host cannot write into the main series this way. Otherwise the object's
                // number is used up and the count goes on.
                if (number++ == line)
                    return;
                continue;
            }
            const int elements = object->GetObjElementCount();
            if (line < number + elements) {
                CObjectElement* element = object->GetObjElement(line - number);
                CPacketMemory* store = element ? element->GetElementPacket() : nullptr;
                if (!store)
                    return;
                // Front puts the value at position 0 and any other setting puts it at the end;
                // both touch the close values alone.
                if (front == 1)
                    store->Insert(PDT_CLOSE, 0, value, grow);
                else
                    store->Add(PDT_CLOSE, value, grow);
                return;
            }
            number += elements;
        }
    }
}

void CBasicBlock::AddUserObjectElement(const QString& name, ENObjectKindType kind, int block, int position,
                                       int addToExisting, const QString& elementName, ENObjectIndicaType drawType,
                                       int colour1, int colour2, int style, int weight, int decimals)
{
    // Any non-zero chart kind is refused here, whereas the drawing-tool methods single out the
    // value 1.
    if (m_AnalysisChart) {
        RefuseUserIndicator();
        return;
    }
    // The callback holds references to this call's arguments, so AddToRuleBlock must run it before
    // returning and must not store it.
    AddToRuleBlock(block, false, [&](CDrawBlock& target) {
        return target.AddUserObjectElement(name, kind, position, addToExisting, elementName, drawType, colour1,
                                           colour2, style, weight, decimals);
    });
}

int CBasicBlock::AddUserSubLine(int id, const QString& name, double value, COLORREF colour, int style, int weight,
                                int flag)
{
    if (id < 0)
        return 0;
    // Ids are kept unique: a second line with a known id is refused and the first stays unchanged.
    // DelUserLineInfo can therefore stop at its first match.
    for (const tagUserLineInfo& line : std::as_const(m_UserLines))
        if (line.nLineID == id)
            return 0;
    tagUserLineInfo line;
    line.nLineID = id;
    // A longer name is cut, not refused: of 20 characters the first 14 are kept.
    line.strName.SetText(name.left(USER_LINE_NAME));
    line.crColor = colour;
    line.nStyle = style;
    line.nWeight = weight;
    line.dValue = value;
    line.nFlag = flag;
    m_UserLines.append(line);
    return 1;
}

int CBasicBlock::DelUserLineInfo(int id)
{
    for (int i = 0; i < m_UserLines.size(); ++i) {
        if (m_UserLines.at(i).nLineID == id) {
            // The removal shifts the later entries down, so the loop is left at once and does not
            // go on with an outdated index.
            m_UserLines.removeAt(i);
            return 1;
        }
    }
    return 0;
}

int CBasicBlock::AddUserXDTString(const QString& text, int front)
{
    return AddLabelText(m_UserXDTStrings, text, front);
}

int CBasicBlock::AddUserYDTString(const QString& text, int front)
{
    return AddLabelText(m_UserYDTStrings, text, front);
}
