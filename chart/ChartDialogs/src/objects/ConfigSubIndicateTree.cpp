// The objects page's tree: one root per pane (its data the pane's index), under it the
// pane's objects (data: position in the pane × 100 + kind), rebuilt from the edited chart,
// and the additions and deletions made on the preview and patched into the tree.
#include "ChartDialogs/ConfigSubIndicate.h"
#include "ChartDialogs/IndicatorCore.h"

#include "objects/IndicateObjectTree.h"
#include "objects/IndicatePageTemplate.h"

#include "ChartDialogs/ConfigSubIndicateIds.h"
#include "ChartDialogs/PreviewChart.h"
#include "ChartDialogs/PropertyBASE.h"
#include "ChartKernel/MarketCodes.h"

#include "platform/MessageBox.h"
#include "platform/Sound.h"

#include <QSignalBlocker>
#include <QTreeWidget>

#include <algorithm>

namespace indicate_tree {

constexpr int kDataRole = Qt::UserRole;
// The image number is kept beside the icon because a QIcon can't be turned back into its number;
// ItemImage reads it from here. Writing an icon without this role would leave the two out of step,
// so SetImage sets both together.
constexpr int kImageRole = Qt::UserRole + 1;

// The three objects whose item files are families of moving averages: no reset of their own.
using indicator_core::IsAverageFamily;

void SetImage(QTreeWidgetItem* item, int image)
{
    item->setData(0, kImageRole, image);
    item->setIcon(0, chart_dialogs::IndicateTreeImage(image));
}

// The position of the record whose own position in the pane is objectIndex, or -1.
template <class Record, class Position>
int FindByPosition(const CPropertyList<Record>& list, int objectIndex, Position position)
{
    for (qsizetype j = 0; j < list.size(); ++j) {
        if (position(list[j]) == objectIndex)
            return int(j);
    }
    return -1;
}

int ListPosition(const auto& record)
{
    return record.m_listPosition;
}

// Strategies keep their pane position in m_strategyOption3, not in m_listPosition like the other
// listed records, so they need an accessor of their own wherever a position is read.
int StrategyPosition(const CProperty_OPTIMIZE& record)
{
    return record.m_strategyOption3;
}

void Refuse(const char* text, bool beep = true)
{
    if (beep)
        MessageBeep(0xFFFFFFFF);
    AfxMessageBox(QString::fromUtf8(text), MB_OK);
}

} // namespace indicate_tree

int CConfigSubIndicate::ItemData(const QTreeWidgetItem* item)
{
    // A null item reads as -1, which ItemKind turns into 99 and ItemObjectIndex into -1, so
    // neither can be mistaken for a real object.
    return item ? item->data(0, indicate_tree::kDataRole).toInt() : -1;
}

int CConfigSubIndicate::ItemImage(const QTreeWidgetItem* item)
{
    return item ? item->data(0, indicate_tree::kImageRole).toInt() : -1;
}

int CConfigSubIndicate::ItemKind(const QTreeWidgetItem* item)
{
    // Decoded downwards, so that a position of -1 (a volume never numbered) still gives kind 1.
    const int data = ItemData(item);
    // C++ remainders take the sign of the dividend, hence the second step. 308 gives 8 directly; a
    // volume at position -1 is stored as -99, whose remainder -99 becomes 1 after adding 100. The
    // last modulo brings non-negative data back below 100.
    return ((data % 100) + 100) % 100;
}

int CConfigSubIndicate::ItemObjectIndex(const QTreeWidgetItem* item)
{
    // Subtracting the kind first makes the division exact, so rounding toward zero can't spoil
    // negative positions: 308 gives (308 - 8) / 100 = 3, and -99 gives (-99 - 1) / 100 = -1.
    return (ItemData(item) - ItemKind(item)) / 100;
}

// Defines what a pane index means throughout the page: tree roots, PaneAt and the requested layer
// all count in this list. The list is built afresh on each call, so an index obtained before the
// chart changed may name another pane afterwards.
QList<CProperty_YLAYER*> CConfigSubIndicate::ListedPanes() const
{
    QList<CProperty_YLAYER*> panes;
    CProperty_BASE* chart = GetChart();
    if (!chart)
        return panes;
    for (int i = 0; i < chart->GetYLayerSize(); ++i) {
        CProperty_YLAYER* pane = chart->GetYLayer(i);
        // Stopping, rather than skipping, keeps an index in this list equal to the chart's own
        // layer index. With named panes at 0 and 1, an unnamed one at 2 and a named one at 3, only
        // 0 and 1 are listed. The repeat test ends the walk if the chart hands out the same pane
        // twice.
        if (!pane || pane->GetName().isEmpty() || panes.contains(pane))
            break;
        panes.append(pane);
    }
    return panes;
}

CProperty_YLAYER* CConfigSubIndicate::PaneAt(int layer) const
{
    const QList<CProperty_YLAYER*> panes = ListedPanes();
    return layer >= 0 && layer < panes.size() ? panes[layer] : nullptr;
}

int CConfigSubIndicate::GetVolumeBlockIndex() const
{
    const QList<CProperty_YLAYER*> panes = ListedPanes();
    for (int i = 0; i < panes.size(); ++i) {
        if (panes[i]->m_hasVolume == 1)
            return i;
    }
    return -1;
}

int CConfigSubIndicate::pricePaneIndex() const
{
    const CProperty_BASE* chart = GetChart();
    // The cast only matches the list's non-const pointer type; the price pane is found by address
    // and not modified. The result is -1 without a chart, or when the price pane isn't among the
    // listed ones.
    return chart ? int(ListedPanes().indexOf(const_cast<CProperty_PRICE*>(&chart->m_price))) : -1;
}

int CConfigSubIndicate::lastPaneIndex() const
{
    return int(ListedPanes().size()) - 1;
}

namespace indicate_tree {

// Shared range check of the GetProperty_ accessors. A missing pane arrives as a null list and a
// bad index yields null, so callers have one case to test. The pointer refers to the element
// inside the pane's list, so writing through it edits the chart record itself.
template <class Record> Record* At(CPropertyList<Record>* list, int index)
{
    return list && index >= 0 && index < list->size() ? &(*list)[index] : nullptr;
}

} // namespace indicate_tree

CProperty_INDICA* CConfigSubIndicate::GetProperty_Indica(int layer, int index) const
{
    CProperty_YLAYER* pane = PaneAt(layer);
    return indicate_tree::At(pane ? &pane->m_indicators : nullptr, index);
}

CProperty_OPTIMIZE* CConfigSubIndicate::GetProperty_Optmi(int layer, int index) const
{
    CProperty_YLAYER* pane = PaneAt(layer);
    return indicate_tree::At(pane ? &pane->m_strategies : nullptr, index);
}

CProperty_SIGNAL* CConfigSubIndicate::GetProperty_Signal(int layer, int index) const
{
    CProperty_YLAYER* pane = PaneAt(layer);
    return indicate_tree::At(pane ? &pane->m_signals : nullptr, index);
}

CProperty_PATTERN* CConfigSubIndicate::GetProperty_Pattern(int layer, int index) const
{
    CProperty_YLAYER* pane = PaneAt(layer);
    return indicate_tree::At(pane ? &pane->m_patterns : nullptr, index);
}

CProperty_REGION* CConfigSubIndicate::GetProperty_Region(int layer, int index) const
{
    CProperty_YLAYER* pane = PaneAt(layer);
    return indicate_tree::At(pane ? &pane->m_regions : nullptr, index);
}

CProperty_FILL* CConfigSubIndicate::GetProperty_Fill(int layer, int index) const
{
    CProperty_YLAYER* pane = PaneAt(layer);
    return indicate_tree::At(pane ? &pane->m_fills : nullptr, index);
}

// Constructing the item with the tree as parent appends it and gives the tree ownership;
// m_arrPaneItem holds a plain pointer to it. Panes have to be appended in layer order, because
// AddObjectTreeList uses a layer number as an index into that array.
QTreeWidgetItem* CConfigSubIndicate::appendPane(int layer, const QString& label)
{
    auto* root = new QTreeWidgetItem(m_pTree, QStringList{label});
    root->setData(0, indicate_tree::kDataRole, layer);
    indicate_tree::SetImage(root, 0);
    m_arrPaneItem.append(root);
    return root;
}

QTreeWidgetItem* CConfigSubIndicate::appendObject(QTreeWidgetItem* pane, const QString& label, int data)
{
    auto* item = new QTreeWidgetItem(pane, QStringList{label});
    item->setData(0, indicate_tree::kDataRole, data);
    indicate_tree::SetImage(item, 2);
    return item;
}

void CConfigSubIndicate::setButtons(int kind, const QString& name)
{
    using namespace indicate_page;
    const bool offered = kind == 2 || kind == 4 || kind == 8 || kind == 9 || kind == 11 || kind == 12;
    // A moving-average family can still be saved as the default, but is never offered a reset, so
    // the two buttons are set separately.
    showControls({IDC_RESET_OBJECT}, offered && !indicate_tree::IsAverageFamily(name));
    showControls({IDC_SAVE_DEFAULT}, offered);
}

// Rebuilds every item from the chart records and, on the way, looks for the object described by
// m_nSelKind, m_nReqLayer, m_nReqObjIndex and m_strSelName. The first match has its controls
// loaded. A nonzero select also makes it the tree's current item and updates the buttons; with
// zero, the tree only unfolds around it.
void CConfigSubIndicate::ReloadObjectTreeList(QTreeWidgetItem*, int select)
{
    using namespace indicate_tree;
    if (!m_pTree)
        return;
    QTreeWidgetItem* matched = nullptr;
    {
        // Clearing and refilling would otherwise send selection and item signals while the tree
        // and the page's members disagree. The blocker ends with this block, before the final
        // selection is made.
        const QSignalBlocker blocker(m_pTree);
        m_pTree->clear();
        // clear() has just destroyed the items, so the stored pointers to them have to go before
        // anything reads them.
        m_arrPaneItem.clear();
        m_hSelItem = nullptr;
        CProperty_BASE* chart = GetChart();
        const QList<CProperty_YLAYER*> panes = ListedPanes();
        for (int i = 0; i < panes.size(); ++i) {
            CProperty_YLAYER& pane = *panes[i];
            QTreeWidgetItem* root = appendPane(i, pane.GetName());
            const auto take = [&](QTreeWidgetItem* item) {
                if (!matched)
                    matched = item;
            };
            if (chart && &pane == &chart->m_price) {
                QTreeWidgetItem* price = appendObject(root, chart->m_price.GetName(), 0);
                if (m_nSelKind == 0 && m_nReqObjIndex == 0)
                    take(price);
            }
            if (pane.m_hasVolume == 1 && pane.m_volume) {
                const int position = pane.m_volume->m_volumeOption13;
                QTreeWidgetItem* volume = appendObject(root, pane.m_volume->GetName(), position * 100 + 1);
                if (!matched && m_nSelKind == 1 && m_nReqObjIndex == position) {
                    take(volume);
                    LoadVolume_Ctrl();
                }
            }
            const auto sameName = [this](const QString& name) {
                return name.compare(m_strSelName, Qt::CaseInsensitive) == 0;
            };
            for (qsizetype j = 0; j < pane.m_indicators.size(); ++j) {
                CProperty_INDICA& object = pane.m_indicators[j];
                // Indicators take the kind from their own record, since several kinds share this
                // list; the lists below have one fixed kind each. An indicator at position 3 of
                // kind 4 is stored as 304.
                QTreeWidgetItem* item =
                    appendObject(root, object.m_logicName, object.m_listPosition * 100 + object.m_objectKind);
                // The name counts only when select is nonzero; otherwise layer and position alone
                // identify an indicator. The selected kind need only be one of the indicator
                // kinds, not equal to this record's own.
                if (!matched && IsIndicaTypeObject(m_nSelKind) && m_nReqLayer == i
                    && (!select || sameName(object.m_logicName)) && m_nReqObjIndex == object.m_listPosition) {
                    take(item);
                    m_hSelItem = item;
                    // This is the index within the indicator list, which GetProperty_Indica
                    // expects, and not the position in the pane held in m_nReqObjIndex.
                    m_nSelIndex = int(j);
                    m_nSelLayer = i;
                    LoadIndicaDB_Ctrl(object.m_logicName, &object);
                }
            }
            // The logic objects: the kind must be the current one and the name always matches.
            const auto listKind = [&](auto& list, int kind, auto position, auto show) {
                for (qsizetype j = 0; j < list.size(); ++j) {
                    auto& object = list[j];
                    QTreeWidgetItem* item = appendObject(root, object.m_logicName, position(object) * 100 + kind);
                    if (!matched && m_nSelKind == kind && m_nReqLayer == i && sameName(object.m_logicName)
                        && m_nReqObjIndex == position(object)) {
                        take(item);
                        m_hSelItem = item;
                        m_nSelIndex = int(j);
                        m_nSelLayer = i;
                        show(object);
                    }
                }
            };
            listKind(pane.m_strategies, 8, StrategyPosition,
                     [&](CProperty_OPTIMIZE& o) { LoadOptimiDB_Ctrl(o.m_logicName, &o); });
            listKind(pane.m_signals, 9, [](const CProperty_SIGNAL& o) { return ListPosition(o); },
                     [&](CProperty_SIGNAL& o) { LoadSignalDB_Ctrl(o.m_logicName, &o); });
            listKind(pane.m_patterns, 10, [](const CProperty_PATTERN& o) { return ListPosition(o); },
                     [&](CProperty_PATTERN& o) { LoadPatternDB_Ctrl(o.m_logicName, &o); });
            listKind(pane.m_regions, 11, [](const CProperty_REGION& o) { return ListPosition(o); },
                     [&](CProperty_REGION& o) { LoadRegionDB_Ctrl(o.m_logicName, &o); });
            listKind(pane.m_fills, 12, [](const CProperty_FILL& o) { return ListPosition(o); },
                     [&](CProperty_FILL& o) { LoadFillDB_Ctrl(o.m_logicName, &o); });
        }
    }
    if (!matched) {
        if (QTreeWidgetItem* first = m_pTree->topLevelItem(0))
            first->setExpanded(true);
    } else {
        if (select) {
            matched->setSelected(true);
            m_pTree->setCurrentItem(matched);
            m_pTree->setFocus();
        }
        if (matched->parent())
            matched->parent()->setExpanded(true);
    }
    if (select)
        setButtons(m_nSelKind, m_strSelName);
}

// Repaints the whole tree's icons from scratch: 1 marks the given pane, 3 the given item, 0 and 2
// the other panes and objects. Since every item is rewritten, no earlier mark has to be
// remembered, and passing null for the item simply leaves no object marked.
void CConfigSubIndicate::InitSelectState(QTreeWidgetItem* item, QTreeWidgetItem* pane)
{
    if (!m_pTree)
        return;
    for (int r = 0; r < m_pTree->topLevelItemCount(); ++r) {
        QTreeWidgetItem* root = m_pTree->topLevelItem(r);
        indicate_tree::SetImage(root, root == pane ? 1 : 0);
        for (int c = 0; c < root->childCount(); ++c)
            indicate_tree::SetImage(root->child(c), root->child(c) == item ? 3 : 2);
    }
    if (item && pane)
        pane->setExpanded(true);
    m_pTree->viewport()->update();
}

void CConfigSubIndicate::SelectTreeItemInfo(QTreeWidgetItem* item)
{
    using namespace indicate_page;
    QTreeWidgetItem* pane = item ? item->parent() : nullptr;
    // An item without a parent is a pane root. Only the icons change then; the selected kind, name
    // and index keep describing the last object.
    if (!pane) {
        InitSelectState(nullptr, item);
        return;
    }
    InitSelectState(item, pane);
    m_strSelName = item->text(0);
    m_nSelKind = ItemKind(item);
    const int objectIndex = ItemObjectIndex(item);
    // Both buttons start hidden and are shown again further down only once the record has been
    // found, so an item without a matching record offers neither.
    showControls({IDC_RESET_OBJECT, IDC_SAVE_DEFAULT}, false);
    if (m_nSelKind == 0) {
        ShowAllCtrlList();
        return;
    }
    if (m_nSelKind == 1) {
        LoadVolume_Ctrl();
        return;
    }
    // Dropped before the lookup, so that a failed search can't leave the page pointing at the
    // previously selected object.
    m_pCurOptimize = nullptr;
    m_pCurIndica = nullptr;
    const int layer = ItemData(pane);
    m_nSelLayer = layer;
    // Remembered here and put back at the end, so whatever loading the controls does to
    // m_eAfterEvent, picking an item on this path leaves the pending event as it was.
    const int pending = m_eAfterEvent;
    CProperty_YLAYER* record = PaneAt(layer);
    if (record) {
        using namespace indicate_tree;
        const auto found = [&](int j) {
            m_hSelItem = item;
            m_nSelIndex = j;
        };
        int j = -1;
        if (IsIndicaTypeObject(m_nSelKind)) {
            // The item stores the position in the pane while the record is reached by list index,
            // so each kind has to be searched in its own list. j stays -1 when nothing is found,
            // and then no control is loaded.
            j = FindByPosition(record->m_indicators, objectIndex, [](const CProperty_INDICA& o) { return ListPosition(o); });
            if (j >= 0) {
                found(j);
                CProperty_INDICA& object = record->m_indicators[j];
                LoadIndicaDB_Ctrl(object.m_logicName, &object);
                const bool own = object.m_objectKind == 2;
                showControls({IDC_SAVE_DEFAULT}, own);
                showControls({IDC_RESET_OBJECT}, own && !IsAverageFamily(m_strSelName));
            }
        } else {
            switch (m_nSelKind) {
            case 8:
                if ((j = FindByPosition(record->m_strategies, objectIndex, StrategyPosition)) >= 0) {
                    found(j);
                    LoadOptimiDB_Ctrl(m_strSelName, &record->m_strategies[j]);
                }
                break;
            case 9:
                if ((j = FindByPosition(record->m_signals, objectIndex, [](const CProperty_SIGNAL& o) { return ListPosition(o); })) >= 0) {
                    found(j);
                    LoadSignalDB_Ctrl(m_strSelName, &record->m_signals[j]);
                }
                break;
            case 10:
                if ((j = FindByPosition(record->m_patterns, objectIndex, [](const CProperty_PATTERN& o) { return ListPosition(o); })) >= 0) {
                    found(j);
                    LoadPatternDB_Ctrl(m_strSelName, &record->m_patterns[j]);
                }
                break;
            case 11:
                if ((j = FindByPosition(record->m_regions, objectIndex, [](const CProperty_REGION& o) { return ListPosition(o); })) >= 0) {
                    found(j);
                    LoadRegionDB_Ctrl(m_strSelName, &record->m_regions[j]);
                }
                break;
            case 12:
                if ((j = FindByPosition(record->m_fills, objectIndex, [](const CProperty_FILL& o) { return ListPosition(o); })) >= 0) {
                    found(j);
                    LoadFillDB_Ctrl(m_strSelName, &record->m_fills[j]);
                }
                break;
            default:
                break;
            }
            // Strategies, signals, regions and fills offer both buttons; patterns neither.
            if (j >= 0 && m_nSelKind != 10)
                showControls({IDC_RESET_OBJECT, IDC_SAVE_DEFAULT}, true);
        }
    }
    m_eAfterEvent = pending;
}

// Checks the rules in order and tells the user about the first one broken, returning false. The
// chart and the preview are used without a test, so the caller has to make sure of both, as
// AddChartObject does.
bool CConfigSubIndicate::admitsObject(int kind, int code, const QString& name)
{
    using indicate_tree::Refuse;
    const CProperty_BASE* chart = GetChart();
    int block = -1;
    int position = -1;
    // Duplicate names are turned away only while m_bTradeAlert is set, and this is the one refusal
    // made without a beep.
    if (m_bTradeAlert && m_pPreview->FindFmChartObj(name, block, position) != -1) {
        Refuse("동일명의 지표를 추가할수 없습니다", false);
        return false;
    }
    const int priceKind = chart->m_price.m_priceOption1;
    if (priceKind == 12 || priceKind == 15 || priceKind == 17 || priceKind == 18) {
        Refuse("현재차트에서는 지표를 추가할수 없습니다");
        return false;
    }
    // Kinds 12, 15, 17 and 18 have already been refused outright above. The remaining price kinds
    // from 10 up accept only an object of kind 2 with code 0; below 10 this test doesn't apply.
    if (priceKind >= 10 && !(kind == 2 && code == 0)) {
        Refuse("현재차트에서는 가격지표만 추가할수 있습니다");
        return false;
    }
    // toInt gives 0 for empty or non-numeric text, so a missing market is treated as market 0 by
    // the tests below. Design mode waives both of those market tests, but none of the earlier
    // ones.
    const int market = chart->m_data.m_itemText3.trimmed().toInt();
    if (code == 2 && !IsIndustryMarket(market) && !m_bDesignMode) {
        Refuse("현재 시장이 업종일때만 지원 가능합니다");
        return false;
    }
    if (code == 3 && !IsF_O_DomesticMarket(market, 0, 0, 0) && market != 1014 && !m_bDesignMode) {
        Refuse("현재 시장이 선물/옵션일때만 지원 가능합니다");
        return false;
    }
    return true;
}

// Takes a point in the page's coordinates and returns the pane whose row, or one of whose visible
// object rows, lies under it. Dropping on an object therefore counts as dropping on its pane.
// Empty space gives -1, which AddChartObject treats like having no target.
int CConfigSubIndicate::paneAtPagePoint(const QPoint& point) const
{
    if (!m_pTree)
        return -1;
    // visualItemRect works in viewport coordinates, so the point has to be converted first.
    // mapFrom requires the page to be an ancestor of the viewport.
    const QPoint inView = m_pTree->viewport()->mapFrom(this, point);
    for (QTreeWidgetItem* root : m_arrPaneItem) {
        if (m_pTree->visualItemRect(root).contains(inView))
            return ItemData(root);
        for (int c = 0; c < root->childCount(); ++c) {
            QTreeWidgetItem* child = root->child(c);
            if (!child->isHidden() && root->isExpanded() && m_pTree->visualItemRect(child).contains(inView))
                return ItemData(root);
        }
    }
    return -1;
}

// Changes the preview first, then refreshes the edited chart from it, and only then works out
// where the object landed and patches the tree. The pane lookups read the edited chart, so doing
// them before the refresh would use the old panes.
void CConfigSubIndicate::AddChartObject(int kind, int code, const QString& name, int x, int y, int user)
{
    using namespace indicate_page;
    CProperty_BASE* chart = GetChart();
    if (!chart || !m_pPreview || !admitsObject(kind, code, name))
        return;
    const bool volume = code == 1 && name == QStringLiteral("거래량");
    int target = -1;
    if (volume) {
        // A pane can't show the volume twice, so a repeated request ends here before any event is
        // recorded or the tree is touched.
        if (m_pPreview->IsVolumeShow() == 1)
            return;
        m_eAfterEvent = UnionPropertyEvent(4);
        m_pPreview->ChangeVolumeShow(1);
    } else {
        // Only -1 for both coordinates means that there is no drop point. Otherwise the screen
        // point is mapped to the page and then to a pane, which can still turn out to be -1.
        if (x != -1 || y != -1)
            target = paneAtPagePoint(mapFromGlobal(QPoint(x, y)));
        m_eAfterEvent = UnionPropertyEvent(4);
        m_pPreview->AddFMChartObj(kind, code, name, target, user);
    }
    m_pPreview->GetChartGlobalProperty(chart, 1);
    // Volume is recorded as kind 1 whatever kind was passed in, because the tree and the selection
    // code recognise it by that number.
    m_nSelKind = volume ? 1 : kind;

    // Without a drop target the pane the preview put the object in.
    int pane = target;
    if (pane < 0) {
        // Code 0 and the logic kinds 8 to 12 are looked for in the price pane, code 1 in the
        // volume pane if there is one, and the rest in the last pane.
        if (code == 0 || (kind >= 8 && kind <= 12)) {
            pane = pricePaneIndex();
        } else if (code == 1) {
            pane = GetVolumeBlockIndex();
            if (pane < 0)
                pane = lastPaneIndex();
        } else {
            pane = lastPaneIndex();
        }
    }
    // The new object is taken to be the last in its pane: with three objects there after the
    // addition, its position is 2.
    const int objectIndex = m_pPreview->GetBlockObjectSize(pane, -1) - 1;
    if (kind == 4) {
        showControls({IDC_RESET_OBJECT, IDC_SAVE_DEFAULT}, false);
    } else {
        showControls({IDC_SAVE_DEFAULT}, true);
        if (!indicate_tree::IsAverageFamily(name))
            showControls({IDC_RESET_OBJECT}, true);
    }
    // The order matters: AddObjectTreeList takes no arguments and reads the pane, position and
    // kind from m_nReqLayer, m_nReqObjIndex and m_nSelKind, so the request has to be made first.
    DoSelectChartObject(m_nSelKind, name, pane, objectIndex);
    AddObjectTreeList();
}

// Adds one item for the newest object instead of rebuilding, so the other items and their pointers
// stay valid. It relies on the new record being the last in its kind's list, and on a new pane
// coming after the existing ones.
void CConfigSubIndicate::AddObjectTreeList()
{
    CProperty_YLAYER* pane = PaneAt(m_nReqLayer);
    if (!m_pTree || !m_pPreview || !pane || pane->GetName().isEmpty())
        return;
    // PaneAt has already ruled out a negative layer. A layer past the known roots means the object
    // opened a new pane, which gets its root here.
    QTreeWidgetItem* root = m_nReqLayer < m_arrPaneItem.size() ? m_arrPaneItem[m_nReqLayer]
                                                               : appendPane(m_nReqLayer, pane->GetName());
    QTreeWidgetItem* added = nullptr;
    const auto addLast = [&](auto& list, int kind, auto show) {
        if (list.isEmpty())
            return;
        // The position counts objects of all kinds in the pane, whereas j counts this list only.
        // For a second strategy that is the pane's fourth object, the position is 3, j is 1 and
        // the item's data is 308.
        m_nReqObjIndex = m_pPreview->GetBlockObjectSize(m_nReqLayer, -1) - 1;
        const int j = int(list.size()) - 1;
        auto& object = list[j];
        added = appendObject(root, object.m_logicName, m_nReqObjIndex * 100 + kind);
        m_nSelIndex = j;
        m_nSelLayer = m_nReqLayer;
        m_hSelItem = added;
        show(object);
    };
    {
        const QSignalBlocker blocker(m_pTree);
        if (m_nSelKind == 1) {
            if (pane->m_hasVolume == 1
                && m_nReqObjIndex == m_pPreview->GetBlockObjectIndex(m_nReqLayer, QStringLiteral("거래량"), 1, 0)) {
                added = appendObject(root, QStringLiteral("거래량"), 1);
                m_hSelItem = added;
                LoadVolume_Ctrl();
            }
        } else if (IsIndicaTypeObject(m_nSelKind) && !pane->m_indicators.isEmpty()) {
            CProperty_INDICA& last = pane->m_indicators[pane->m_indicators.size() - 1];
            addLast(pane->m_indicators, last.m_objectKind,
                    [&](CProperty_INDICA& o) { LoadIndicaDB_Ctrl(o.m_logicName, &o); });
        } else if (m_nSelKind == 8) {
            addLast(pane->m_strategies, 8, [&](CProperty_OPTIMIZE& o) { LoadOptimiDB_Ctrl(o.m_logicName, &o); });
        } else if (m_nSelKind == 11) {
            addLast(pane->m_regions, 11, [&](CProperty_REGION& o) { LoadRegionDB_Ctrl(o.m_logicName, &o); });
        } else if (m_nSelKind == 12) {
            addLast(pane->m_fills, 12, [&](CProperty_FILL& o) { LoadFillDB_Ctrl(o.m_logicName, &o); });
        } else if (m_nSelKind == 9) {
            addLast(pane->m_signals, 9, [&](CProperty_SIGNAL& o) { LoadSignalDB_Ctrl(o.m_logicName, &o); });
        } else if (m_nSelKind == 10) {
            addLast(pane->m_patterns, 10, [&](CProperty_PATTERN& o) { LoadPatternDB_Ctrl(o.m_logicName, &o); });
        }
    }
    if (!m_hSelItem) {
        if (QTreeWidgetItem* first = m_pTree->topLevelItem(0))
            first->setExpanded(true);
        return;
    }
    InitSelectState(m_hSelItem, m_hSelItem->parent());
}

void CConfigSubIndicate::clearCurrentObject()
{
    ShowAllCtrlList();
    m_nSelLayer = -1;
    m_nSelIndex = -1;
    m_nSelKind = -1;
    m_hSelItem = nullptr;
}

// Acts on the tree's current item and decides between removing one object and removing a whole
// pane.
void CConfigSubIndicate::DeleteChartObject()
{
    unsetCursor();
    QTreeWidgetItem* selected = m_pTree ? m_pTree->currentItem() : nullptr;
    if (!selected || !m_pPreview || !GetChart())
        return;
    // Deleting the only object of a pane is turned into deleting the pane, so no empty pane is
    // left. If that object is the price chart, deletePane refuses it through its own check of the
    // children.
    if (selected->parent() && m_pPreview->GetBlockObjectSize(ItemData(selected->parent()), -1) == 1)
        selected = selected->parent();
    if (selected->parent())
        deleteObject(selected);
    else
        deletePane(selected);
}

void CConfigSubIndicate::deletePane(QTreeWidgetItem* pane)
{
    for (int c = 0; c < pane->childCount(); ++c) {
        if (ItemKind(pane->child(c)) == 0) {
            indicate_tree::Refuse("가격차트는 삭제할수 없습니다");
            return;
        }
    }
    const int layer = ItemData(pane);
    if (m_pPreview->DeleteFMChartObj(layer, -1)) {
        m_pPreview->GetChartGlobalProperty(GetChart(), 1);
        // The kind has to be read now, as the children are destroyed together with the pane item
        // further down.
        const QTreeWidgetItem* last = pane->childCount() > 0 ? pane->child(pane->childCount() - 1) : nullptr;
        m_eAfterEvent = UnionPropertyEvent(last && ItemKind(last) == 3 ? 5 : 4);
        if (layer > 0)
            DoSelectChartObject(m_nSelKind, QString(), layer, 0);
        m_hSelItem = nullptr;
        const qsizetype at = m_arrPaneItem.indexOf(pane);
        {
            const QSignalBlocker blocker(m_pTree);
            if (at >= 0)
                m_arrPaneItem.removeAt(at);
            // Destroying the item also removes it and its children from the tree. Its pointer was
            // taken out of m_arrPaneItem just before, so the array never holds a destroyed root.
            delete pane;
        }
        // The later panes move up one place.
        for (qsizetype r = at; r >= 0 && r < m_arrPaneItem.size(); ++r)
            m_arrPaneItem[r]->setData(0, indicate_tree::kDataRole, ItemData(m_arrPaneItem[r]) - 1);
    }
    clearCurrentObject();
}

void CConfigSubIndicate::deleteObject(QTreeWidgetItem* object)
{
    m_hSelItem = object;
    const int kind = ItemKind(object);
    if (kind == 0) {
        indicate_tree::Refuse("가격차트는 삭제할수 없습니다");
        return;
    }
    if (kind == 5) {
        indicate_tree::Refuse("주기차트는 삭제할수 없습니다");
        return;
    }
    QTreeWidgetItem* pane = object->parent();
    const int layer = ItemData(pane);
    // Position and count are taken before the preview deletes anything. The label and the
    // renumbering below depend on these old values.
    const int position = ItemObjectIndex(object);
    const int count = m_pPreview->GetBlockObjectSize(layer, -1);
    if (!m_pPreview->DeleteFMChartObj(layer, position))
        return;
    m_pPreview->GetChartGlobalProperty(GetChart(), 1);
    m_eAfterEvent = UnionPropertyEvent(kind == 3 ? 5 : 4);

    QString label;
    // The price pane keeps its fixed title. Other panes are titled after their first object plus
    // the number of further ones, so the title has to follow a deletion.
    if (pane->text(0) != QStringLiteral("가격차트") && count > 1) {
        QString base;
        // When the first object goes, the next child's name becomes the title. Otherwise the
        // present title is reused up to its last bracket; without a bracket the base is empty and
        // the title stays unchanged.
        if (position == 0) {
            const int at = pane->indexOfChild(object);
            base = at + 1 < pane->childCount() ? pane->child(at + 1)->text(0) : QString();
        } else {
            const QString current = pane->text(0);
            const qsizetype bracket = current.lastIndexOf(QLatin1Char('('));
            base = bracket < 0 ? QString() : current.left(bracket);
        }
        // count still includes the deleted object. With 4 before, 3 remain: the one named and 2
        // others, so the suffix says 2. With 2 before, a single object remains and the bare name
        // is used.
        label = count < 3 || base.isEmpty() ? base : QStringLiteral("%1(외 %2)").arg(base).arg(count - 2);
    }
    QTreeWidgetItem* next = nullptr;
    QTreeWidgetItem* lastOther = nullptr;
    {
        const QSignalBlocker blocker(m_pTree);
        for (int c = 0; c < pane->childCount(); ++c) {
            QTreeWidgetItem* child = pane->child(c);
            if (child == object)
                continue;
            lastOther = child;
            if (ItemObjectIndex(child) > position) {
                // One position down is 100 less, which leaves the kind intact: 308 becomes 208.
                // Without this, later clicks would look for positions the records no longer have.
                child->setData(0, indicate_tree::kDataRole, ItemData(child) - 100);
                if (!next)
                    next = child;
            }
        }
        m_hSelItem = nullptr;
        // Deleted only after the loop, since removing a child during it would shift the indices
        // being walked.
        delete object;
        if (!label.isEmpty())
            pane->setText(0, label);
        // The selection passes to the first remaining child, in tree order, that had a higher
        // position, or else to the last remaining child.
        if (!next)
            next = lastOther;
        if (next)
            m_pTree->setCurrentItem(next);
    }
    if (next) {
        // The current item was changed with signals blocked, so the controls are loaded by an
        // explicit call. It runs after the renumbering, because it finds the record through the
        // item's new position.
        SelectTreeItemInfo(next);
        return;
    }
    clearCurrentObject();
    m_strSelName.clear();
    m_nReqLayer = -1;
    m_nReqObjIndex = -1;
}
