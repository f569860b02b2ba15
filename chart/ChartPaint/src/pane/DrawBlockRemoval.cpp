/*
 * Removes chart objects from the block and clears the data of those that stay. The lists hold raw
 * pointers, so removal and deletion are separate steps, often chosen by a destroy flag. Several
 * methods read the y scale count before changing the list and pass it to CheckRelayout afterwards,
 * so the pane is laid out again only on a difference. Bulk removals also drop the selection, whose
 * index would no longer fit the list.
 */
#include "DrawBlock.h"

#include "ChartHostWindow.h"
#include "ObjectListQueries.h"

#include "ChartDataStore/ObjectIndex.h"
#include "platform/DlgCtrlId.h"
#include "platform/Window.h"

#include <QWidget>

#include <QSet>

#include <string>

namespace {

// The market-data objects whose removal the host window is told of.
const QSet<QString>& AnnouncedMarketNames()
{
    static const QSet<QString> names = {
        QStringLiteral("파생분석_이론가괴리율"), QStringLiteral("파생분석_베이시스"),   QStringLiteral("파생분석_내재변동성"),
        QStringLiteral("파생분석_시장베이시스"), QStringLiteral("파생분석_이론베이시스"), QStringLiteral("파생분석_델타"),
        QStringLiteral("파생분석_감마"),         QStringLiteral("파생분석_베가"),         QStringLiteral("파생분석_쎄타"),
        QStringLiteral("파생분석_로우"),         QStringLiteral("파생분석_이론가"),       QStringLiteral("프로그램_차익"),
        QStringLiteral("프로그램_비차익"),       QStringLiteral("프로그램_전체"),
    };
    return names;
}

// An object of this name makes DeleteAllChartObj reset the pane's trade array.
const QString kTradeHistoryName = QStringLiteral("매매_내역");

} // namespace

// scalesBefore has to be read before the list changes, or the difference is lost. The regions
// handed over are the pane's present ones.
void CDrawBlock::CheckRelayout(int scalesBefore)
{
    if (m_nYLayerExist == 3 && m_pBasicBlock && m_pBasicBlock->IsYLayerLeft_Auto() && GetYScaleCount() != scalesBefore)
        m_pBasicBlock->SetBlockRegion(m_pBasicBlock->GetBlockRegion(), m_pBasicBlock->GetBasicBlockRegion());
}

// Runs before the delete, as the message carries the object's name. The name buffer is local and
// SendMessage waits for the handler, so a receiver must copy the text to keep it. The control id
// sits above the low 16 bits: id 5 gives 0x50000 combined with the event code.
void CDrawBlock::AnnounceMarketObject(const CObjectIndex& object) const
{
    const HWND host = m_pBasicBlock ? ChartHostWindow(m_pBasicBlock->GetParentCtrl()) : HWND(0);
    if (!host)
        return;
    const int id = GetDlgCtrlID(qobject_cast<QWidget*>(WindowOwner(m_pBasicBlock->GetParentMger())));
    const std::u16string name = object.GetObjLogicName().toStdU16String();
    SendMessage(host, WM_CHART_HOST_EVENT, (WPARAM(unsigned(id)) << 16) | CHART_HOST_MARKET_DELETED,
                reinterpret_cast<LPARAM>(name.c_str()));
}

int CDrawBlock::DeleteChartObj(int index, int destroy, int relayout, int hideSignal)
{
    if (index < 0 || index >= m_arrObject.size())
        return 0;
    CObjectIndex* object = m_arrObject.at(index);
    // Only hides the signal line: the object stays in the list, and 0 means there was no signal or
    // it was hidden already.
    if (hideSignal == 1) {
        CObjectElement* signal = object->GetObjSigElement();
        if (!signal || signal->GetLineStyle() == LINE_STYLE_HIDDEN)
            return 0;
        signal->SetLineStyle(LINE_STYLE_HIDDEN);
        return 1;
    }
    const int scales = GetYScaleCount();
    if (destroy == 1) {
        if (object->GetObjectKindType() == OBJECT_KIND_PRICE)
            return 0;
        if (object->GetObjYScaleType() == YSCALE_NEWS_NOTICE && m_pBasicBlock)
            m_pBasicBlock->SetExistNews(0);
        delete object;
    }
    // With destroy other than 1 the object lives on and the caller has to own it.
    m_arrObject.removeAt(index);
    if (m_nSelObject >= m_arrObject.size())
        m_nSelObject = -1;
    if (relayout == 1)
        CheckRelayout(scales);
    return 1;
}

// A yScale of -1 matches every scale.
void CDrawBlock::DeleteKindObj(ENObjectKindType kind, ENObjectYScaleType yScale)
{
    // The two mark objects are the block's own, not in the list: they are emptied however
    // many list objects the block holds.
    if (kind == OBJECT_KIND_SWING) {
        m_SwingObject.DeleteAllObjectIndex(1);
        return;
    }
    if (kind == OBJECT_KIND_ISSUE) {
        m_IssueObject.DeleteAllObjectIndex(1);
        return;
    }
    if (m_arrObject.isEmpty())
        return;
    const int scales = GetYScaleCount();
    // Backwards, so that takeAt does not shift objects still to be visited.
    for (int i = int(m_arrObject.size()) - 1; i >= 0; --i) {
        CObjectIndex* object = m_arrObject.at(i);
        if (object->GetObjectKindType() != kind || (yScale != -1 && object->GetObjYScaleType() != yScale))
            continue;
        if (object->GetObjYScaleType() == YSCALE_NEWS_NOTICE && m_pBasicBlock)
            m_pBasicBlock->SetExistNews(0);
        delete m_arrObject.takeAt(i);
    }
    m_nSelObject = -1;
    CheckRelayout(scales);
}

// n counts from 0 among objects of the kind: in price, indicator, volume, indicator, asking for
// indicator 1 removes the last. A negative n ignores the kind and removes everything but price
// objects. The result is 1 even if nothing matched.
int CDrawBlock::DelFMKindObj(ENObjectKindType kind, int n, int destroy, int relayout)
{
    if (m_arrObject.isEmpty() || n >= m_arrObject.size())
        return 0;
    const int scales = GetYScaleCount();
    if (destroy == 1) {
        if (n < 0) {
            if (GetPriceObjIndex() < 0)
                DeleteAllChartObj(1, 0, 0);
            else
                DeleteExceptKindObj(OBJECT_KIND_PRICE);
        } else {
            int seen = 0;
            for (int i = 0; i < m_arrObject.size(); ++i) {
                if (m_arrObject.at(i)->GetObjectKindType() != kind)
                    continue;
                if (seen++ == n) {
                    delete m_arrObject.takeAt(i);
                    break;
                }
            }
        }
        m_nSelObject = -1;
    }
    if (relayout == 1)
        CheckRelayout(scales);
    return 1;
}

// With destroy other than 1 the list is emptied without deleting, so the objects need another
// owner.
void CDrawBlock::DeleteAllChartObj(int destroy, int notify, int quiet)
{
    if (m_arrObject.isEmpty())
        return;
    const int scales = GetYScaleCount();
    bool compareDestroyed = false;
    if (destroy == 1) {
        for (int i = int(m_arrObject.size()) - 1; i >= 0; --i) {
            CObjectIndex* object = m_arrObject.at(i);
            bool announced = false;
            if (notify == 1) {
                if (object->GetObjectKindType() == OBJECT_KIND_MARKET && AnnouncedMarketNames().contains(object->GetObjLogicName())) {
                    AnnounceMarketObject(*object);
                    announced = true;
                }
                if (object->GetObjectKindType() == OBJECT_KIND_COMPARE)
                    compareDestroyed = true;
            }
            // With notify 1 only market objects that were not announced take the trade history
            // test; otherwise each object does.
            const bool tested = notify != 1 || (object->GetObjectKindType() == OBJECT_KIND_MARKET && !announced);
            if (tested && object->GetObjLogicName() == kTradeHistoryName && m_pBasicBlock)
                m_pBasicBlock->InitTradeArray(1);
            delete object;
        }
    }
    m_arrObject.clear();
    m_nSelObject = -1;
    CheckRelayout(scales);
    // Sent once however many compare objects went, and only after the list is empty. The text is
    // static, so the pointer outlives the call.
    if (quiet == 0 && notify == 1 && compareDestroyed && m_pParentWnd) {
        static const char16_t kAll[] = u"ALL";
        SendMessage(m_pParentWnd, WM_CHART_DATATIP_EVENT, CHART_DATATIP_COMPARE_DELETED, reinterpret_cast<LPARAM>(kAll));
    }
}

// Leaves the layout check to the caller, as DelFMKindObj does with its own count.
void CDrawBlock::DeleteExceptKindObj(ENObjectKindType kind)
{
    for (int i = int(m_arrObject.size()) - 1; i >= 0; --i)
        if (m_arrObject.at(i)->GetObjectKindType() != kind)
            delete m_arrObject.takeAt(i);
    m_nSelObject = -1;
}

int CDrawBlock::DeleteSelElement()
{
    return ObjectListQueries::HideSelectedElement(m_nSelObject >= 0 ? GetIndexObject(m_nSelObject) : nullptr);
}

void CDrawBlock::DeleteAllObserveObj()
{
    for (int i = int(m_arrObserveObject.size()) - 1; i >= 0; --i)
        delete m_arrObserveObject.at(i);
    m_arrObserveObject.clear();
}

// Clears data, not objects: the lists and their order stay as they are.
void CDrawBlock::ClearAllBlockData()
{
    m_SwingObject.ClearAllObjPacket();
    for (int i = 0; i < m_arrObject.size(); ++i)
        ClearAdjustObjData(i);
    for (CObjectIndex* object : std::as_const(m_arrObserveObject))
        object->ClearAllObjPacket();
    m_mapReplySignal.clear();
}

// value() yields null for an index outside the list, which ends the call. Price and volume objects
// keep their packets.
void CDrawBlock::ClearAdjustObjData(int index)
{
    CObjectIndex* object = m_arrObject.value(index);
    if (!object)
        return;
    object->ClearAdjustPriceContent();
    if (object->GetObjectKindType() != OBJECT_KIND_PRICE && object->GetObjectKindType() != OBJECT_KIND_VOLUME)
        object->ClearAllObjPacket();
}
