// The composition page's work chart and tree: the chart's panes and objects listed, the
// object chosen shown, and the objects added, copied, changed and deleted through the work
// chart, whose record is read back into the chart after each change.
#include "ChartDialogs/ConfigSubSetting.h"

#include "ChartDialogs/PreviewChart.h"
#include "config/composition/ComposedChart.h"
#include "config/composition/CompositionRules.h"

#include "platform/MessageBox.h"
#include "platform/WinStyles.h"

#include <QComboBox>
#include <QHeaderView>
#include <QIcon>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QTreeWidget>

#include <algorithm>
#include <utility>

namespace cpage = composition_page;
namespace rules = composition_rules;

namespace {

// The sample rows the work chart holds.
constexpr int kCompositionWorkRows = 40;

// The tree's pictures: 0 a pane, 1 the pane of the selection, 2 an object, 3 the object
// selected.
const QIcon& CompositionTreeImage(int index)
{
    // The four icons are painted once, on the first call, and shared by the later ones. QPixmap
    // needs a running QGuiApplication, so nothing may call this before the application object
    // exists, a static initialiser for instance.
    static const std::array<QIcon, 4> images = [] {
        std::array<QIcon, 4> made;
        const QColor colours[4] = {QColor(0xC0, 0x90, 0x30), QColor(0xE0, 0x60, 0x10), QColor(0x60, 0x80, 0xB0),
                                   QColor(0x10, 0x50, 0xD0)};
        for (int i = 0; i < 4; ++i) {
            QPixmap picture(16, 16);
            picture.fill(Qt::transparent);
            QPainter painter(&picture);
            painter.setPen(Qt::black);
            painter.setBrush(colours[i]);
            if (i < 2)
                painter.drawRect(1, 3, 13, 10);
            else
                painter.drawEllipse(3, 3, 9, 9);
            made[size_t(i)] = QIcon(picture);
        }
        return made;
    }();
    // An index outside 0 to 3 takes the nearest picture: 7 gives picture 3.
    return images[size_t(std::clamp(index, 0, 3))];
}

// A pane's node holds its bare pane id under this role, an object's node its position and kind
// packed by NodeData. The caller must know the node's level, which parent() tells, before it
// unpacks the value. A null item gives -1.
int NodeDataOf(const QTreeWidgetItem* item)
{
    return item ? item->data(0, rules::kNodeDataRole).toInt() : -1;
}

QTreeWidgetItem* AddObjectNode(QTreeWidgetItem* parent, const QString& text, int data)
{
    // The constructor appends the node to its parent, which owns it from then on.
    auto* node = new QTreeWidgetItem(parent, QStringList(text));
    node->setData(0, rules::kNodeDataRole, data);
    node->setIcon(0, CompositionTreeImage(2));
    return node;
}

} // namespace

// On failure m_pWorkChart stays null, and the methods that edit through it test for that first.
void CConfigSubSetting::CreateWorkChart()
{
    CProperty_BASE* chart = GetChart();
    m_pWorkChart = CreatePreviewChart();
    if (!m_pWorkChart)
        return;
    // A chart that reports success but has no window counts as failed too, because the hide()
    // below goes through GetWindow().
    if (!m_pWorkChart->Create(WS_CHILD | WS_VISIBLE, QRect(0, 0, 1, 1), this, cpage::IDC_WORK_CHART) ||
        !m_pWorkChart->GetWindow()) {
        delete m_pWorkChart;
        m_pWorkChart = nullptr;
        return;
    }
    // The work chart is never looked at: it only holds the chart being composed.
    m_pWorkChart->GetWindow()->hide();
    IPreviewChart& work = *m_pWorkChart;
    work.CreateBlockChain(0);
    work.SetPacketPeriodType(chart ? chart->m_data.m_periodType : 4);
    work.LoadTempData(kCompositionWorkRows);
    work.SetPacketFloatingPoint(chart ? chart->m_price.m_decimals : -1);
    work.SetPathChtSys(m_strPathChtSys);
    work.SetPathChtUser(m_strPathChtUser);
    work.SetChtTRNumber(m_strChtTRNumber);
    work.InitPreviewWnd();
    if (chart)
        work.SetChartGlobalProperty(chart, 0, 1);
}

// After an edit the work chart leads: its composition replaces that of the page's chart, and the
// tree is rebuilt from the result. Node and element pointers taken before this call must not be
// used after it.
void CConfigSubSetting::ReadBackWorkChart(bool select)
{
    CProperty_BASE* chart = GetChart();
    if (m_pWorkChart && chart) {
        // Only the composition comes back: the rest of the work chart is sample settings.
        CProperty_BASE composed;
        // Starting from a copy of the chart means that whatever GetChartGlobalProperty leaves
        // alone still has the chart's own value and not a constructor default.
        composed.CopyProperty(chart, 0, 1);
        m_pWorkChart->GetChartGlobalProperty(&composed, 1);
        rules::TakeComposition(*chart, composed);
    }
    FillTree(select);
}

// Panes are found by their id, not by their index in m_yLayers. The price pane is a member of its
// own outside that list, so it is tested first. A negative or unknown id gives null.
CProperty_YLAYER* CConfigSubSetting::LayerOf(int pane) const
{
    CProperty_BASE* chart = GetChart();
    if (!chart || pane < 0)
        return nullptr;
    if (chart->m_price.m_layerId == pane)
        return &chart->m_price;
    for (qsizetype i = 0; i < chart->m_yLayers.size(); ++i) {
        if (chart->m_yLayers[i].m_layerId == pane)
            return &chart->m_yLayers[i];
    }
    return nullptr;
}

// The position is the one stored in the element, which need not be its index in m_indicators. The
// pointer leads into the layer's own list, so it holds only until the composition next changes.
CProperty_INDICA* CConfigSubSetting::ElementAt(int pane, int position) const
{
    CProperty_YLAYER* layer = LayerOf(pane);
    if (!layer)
        return nullptr;
    for (qsizetype i = 0; i < layer->m_indicators.size(); ++i) {
        if (layer->m_indicators[i].m_listPosition == position)
            return &layer->m_indicators[i];
    }
    return nullptr;
}

// Turns a position in the pane into a rank among the objects of the same kind. With kinds A, B, A
// at positions 1, 2, 3, position 3 gives 1, since one other A lies before it. An object that is
// not found gives 0, the same answer as the first of its kind.
int CConfigSubSetting::KindIndexOf(int pane, int position) const
{
    const CProperty_YLAYER* layer = LayerOf(pane);
    const CProperty_INDICA* element = ElementAt(pane, position);
    if (!layer || !element)
        return 0;
    int index = 0;
    for (qsizetype i = 0; i < layer->m_indicators.size(); ++i) {
        const CProperty_INDICA& other = layer->m_indicators[i];
        if (other.m_objectKind == element->m_objectKind && other.m_listPosition < position)
            ++index;
    }
    return index;
}

// The old nodes do not survive, so the current object is found again by m_nCurKind and, for
// editable kinds, by m_work.strName. Callers must have set both before they come here.
void CConfigSubSetting::FillTree(bool select)
{
    if (!m_pTree)
        return;
    // Which panes are open is kept across the rebuild.
    if (!m_paneNodes.isEmpty()) {
        // This has to be read before clear() deletes the nodes, and it is kept as pane ids because
        // the pointers die with them. When there are no nodes yet, m_expandedPanes is used as it
        // stands.
        m_expandedPanes.clear();
        for (const QTreeWidgetItem* pane : std::as_const(m_paneNodes)) {
            if (pane->isExpanded())
                m_expandedPanes << NodeDataOf(pane);
        }
    }
    // No node of the old tree is held past the rebuild.
    m_pPressItem = m_pDragItem = m_pDropItem = nullptr;
    // The flag stays up over clear() and setCurrentItem(), both of which can make the tree send
    // selection signals while the members are only half rebuilt.
    m_bFilling = true;
    m_pTree->clear();
    m_paneNodes.clear();
    m_pCurItem = m_pPriceItem = m_pVolumeItem = nullptr;
    CProperty_BASE* chart = GetChart();
    QTreeWidgetItem* current = nullptr;
    int currentPane = -1;
    for (int id = 0; chart && id < chart->GetYLayerSize(); ++id) {
        CProperty_YLAYER* layer = LayerOf(id);
        // Pane ids are expected to run without a gap: with panes 0, 1 and 3 the list ends after 1.
        if (!layer || layer->GetName().isEmpty())
            break;
        auto* pane = new QTreeWidgetItem(m_pTree, QStringList(layer->GetName()));
        pane->setData(0, rules::kNodeDataRole, id);
        m_paneNodes << pane;
        // The pane's objects in their order in the pane.
        std::vector<std::pair<int, QTreeWidgetItem*>> objects;
        // Collects each node with its position for the sort below, and notes the node and its pane
        // if it is the current object.
        const auto take = [&](QTreeWidgetItem* node, bool isCurrent) {
            objects.emplace_back(rules::NodePosition(NodeDataOf(node)), node);
            if (isCurrent) {
                current = node;
                currentPane = id;
            }
        };
        if (layer == &chart->m_price) {
            // The price object has no list position of its own and is entered at 0.
            m_pPriceItem = AddObjectNode(pane, chart->m_price.m_objectName, rules::NodeData(0, rules::kPriceKind));
            take(m_pPriceItem, m_nCurKind == rules::kPriceKind);
        }
        if (layer->m_hasVolume) {
            const QString name = layer->m_volume ? layer->m_volume->GetName() : QStringLiteral("거래량");
            m_pVolumeItem = AddObjectNode(pane, name, rules::NodeData(rules::VolumePosition(*layer), rules::kVolumeKind));
            take(m_pVolumeItem, m_nCurKind == rules::kVolumeKind);
        }
        for (qsizetype i = 0; i < layer->m_indicators.size(); ++i) {
            const CProperty_INDICA& element = layer->m_indicators[i];
            QTreeWidgetItem* node = AddObjectNode(pane, element.m_logicName,
                                            rules::NodeData(element.m_listPosition, element.m_objectKind));
            // The name identifies the object because its position may have changed with the edit.
            // Case is ignored, as in NameTaken, so at most one object should match.
            take(node, rules::IsEditableKind(m_nCurKind) && !m_work.strName.isEmpty() &&
                           element.m_logicName.compare(m_work.strName, Qt::CaseInsensitive) == 0);
        }
        // Nodes were made in the order price, volume, indicators. With positions 0, 2, 1 and 3
        // they come out as 0, 1, 2, 3; equal positions keep the order in which they were made.
        std::stable_sort(objects.begin(), objects.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& object : objects) {
            // removeChild() hands the node back without deleting it and addChild() appends it, so
            // one pass over the sorted list puts the children in order.
            pane->removeChild(object.second);
            pane->addChild(object.second);
        }
    }

    // The current object where the rebuilt tree has it.
    if (current) {
        // Pane and position are taken from the new node, so later calls address the object where
        // it now stands.
        m_pCurItem = current;
        m_nSelPane = m_nCurPane = currentPane;
        m_nSelPos = m_nCurPos = rules::NodePosition(NodeDataOf(current));
    } else if (m_nEditMode == kEditExisting && m_nCurKind >= 0) {
        // Only an existing object under edit is given up when the tree lacks it. In the other
        // modes the kind and pane stay set, though m_pCurItem is null by now.
        ClearCurrent();
    }
    for (QTreeWidgetItem* pane : std::as_const(m_paneNodes)) {
        if (m_expandedPanes.contains(NodeDataOf(pane)))
            pane->setExpanded(true);
    }
    // The pane of the current object is opened even if it was closed before; without a current
    // object the first pane is.
    if (current)
        current->parent()->setExpanded(true);
    else if (!m_paneNodes.isEmpty())
        m_paneNodes.first()->setExpanded(true);
    if (current)
        m_pTree->setCurrentItem(current);
    m_bFilling = false;
    MarkTreeSelection();
    // Comes after m_bFilling is down and the members are consistent, since ShowTreeItem overwrites
    // m_work and the current object.
    if (select && current) {
        ShowTreeItem(current);
        m_pTree->setFocus();
    }
}

// Objects are compared by pointer, so m_pCurItem must be null or a node of the present tree. The
// pane's mark follows m_nSelPane, which ClearCurrent leaves alone, so a pane stays marked when its
// object is gone.
void CConfigSubSetting::MarkTreeSelection()
{
    for (QTreeWidgetItem* pane : std::as_const(m_paneNodes)) {
        pane->setIcon(0, CompositionTreeImage(NodeDataOf(pane) == m_nSelPane ? 1 : 0));
        for (int i = 0; i < pane->childCount(); ++i)
            pane->child(i)->setIcon(0, CompositionTreeImage(pane->child(i) == m_pCurItem ? 3 : 2));
    }
}

QTreeWidgetItem* CConfigSubSetting::PaneNode(int pane) const
{
    for (QTreeWidgetItem* node : m_paneNodes) {
        if (NodeDataOf(node) == pane)
            return node;
    }
    return nullptr;
}

QTreeWidgetItem* CConfigSubSetting::ObjectNode(int pane, int position) const
{
    QTreeWidgetItem* node = PaneNode(pane);
    for (int i = 0; node && i < node->childCount(); ++i) {
        if (rules::NodePosition(NodeDataOf(node->child(i))) == position)
            return node->child(i);
    }
    return nullptr;
}

// Looks through the names shown in the tree, pane names included, so an object may not be called
// like a pane either. The node passed as the exception is skipped, which lets an object keep its
// own name.
bool CConfigSubSetting::NameTaken(const QString& name, const QTreeWidgetItem* except) const
{
    for (const QTreeWidgetItem* pane : m_paneNodes) {
        if (pane != except && pane->text(0).compare(name, Qt::CaseInsensitive) == 0)
            return true;
        for (int i = 0; i < pane->childCount(); ++i) {
            const QTreeWidgetItem* object = pane->child(i);
            if (object != except && object->text(0).compare(name, Qt::CaseInsensitive) == 0)
                return true;
        }
    }
    return false;
}

// The last selected pane and position, m_nSelPane and m_nSelPos, and the record in m_work are
// kept.
void CConfigSubSetting::ClearCurrent()
{
    m_nCurKind = -1;
    m_nCurPane = m_nCurPos = -1;
    m_pCurItem = nullptr;
}

void CConfigSubSetting::ShowTreeItem(QTreeWidgetItem* item)
{
    if (!item)
        return;
    // Choosing a pane changes only the pane. The current object and its kind stay, so a prepared
    // object can be sent to another pane by choosing that pane and then adding.
    if (!item->parent()) {
        m_nSelPane = m_nCurPane = NodeDataOf(item);
        MarkTreeSelection();
        return;
    }
    const int data = NodeDataOf(item);
    const int kind = rules::NodeKind(data);
    const int position = rules::NodePosition(data);
    const int pane = NodeDataOf(item->parent());
    if (auto* name = qobject_cast<QLineEdit*>(GetDlgItem(cpage::IDC_OBJECT_NAME)))
        name->setText(item->text(0));
    // A fresh record keeps settings of the object shown before from leaking into this one.
    m_work = NewUserIndicaRecord();
    m_work.strName = item->text(0);
    m_nCurKind = kind;
    m_pCurItem = item;
    m_nSelPane = m_nCurPane = pane;
    m_nSelPos = m_nCurPos = position;
    auto* kindCombo = qobject_cast<QComboBox*>(GetDlgItem(cpage::IDC_OBJECT_KIND));
    if (kind == rules::kPriceKind || kind == rules::kVolumeKind) {
        // OnButtonSaveChange takes the kind from the combo's row, so the row has to follow the
        // object shown.
        if (kindCombo)
            kindCombo->setCurrentIndex(kind == rules::kPriceKind ? 1 : 3);
        HideObjectEditor();
        LoadBindings(kind, nullptr);
    } else {
        CProperty_INDICA* element = ElementAt(pane, position);
        if (element && rules::IsEditableKind(kind) && !rules::IsMovingAverage(kind, item->text(0))) {
            ShowObjectEditor(*element);
            LoadBaseLines(element);
        } else {
            // The chart's own moving averages (and objects the page does not edit).
            HideObjectEditor();
        }
        LoadBindings(kind, element);
    }
    MarkTreeSelection();
}

// m_work must be complete here, its name included: FillTree looks for the object under that name
// after the read back.
void CConfigSubSetting::ApplyWorkingRecord()
{
    if (!m_pWorkChart || m_nCurPane < 0)
        return;
    // The work chart counts an object among those of its kind in the pane.
    const int index = rules::IsEditableKind(m_nCurKind) ? KindIndexOf(m_nCurPane, m_nCurPos) : 0;
    m_pWorkChart->SetUserChartObj(m_nCurKind, m_nCurPane, index, m_work);
    ReadBackWorkChart();
}

void CConfigSubSetting::OnButtonAddExisting()
{
    if (m_nCurPane < 0) {
        AfxMessageBox(QStringLiteral("영역을 선택하세요"));
        return;
    }
    AddPreparedObject(m_nCurPane);
}

void CConfigSubSetting::OnButtonAddNew()
{
    AddPreparedObject(-1);
}

// A pane of -1 asks for a new pane. All checks come before m_work is touched, so a refused name
// leaves the record as it was.
void CConfigSubSetting::AddPreparedObject(int pane)
{
    const auto* nameEdit = qobject_cast<QLineEdit*>(GetDlgItem(cpage::IDC_OBJECT_NAME));
    const QString name = nameEdit ? nameEdit->text().trimmed() : QString();
    if (name.isEmpty()) {
        AfxMessageBox(QStringLiteral("이름을 입력하세요"));
        return;
    }
    if (NameTaken(name, nullptr)) {
        AfxMessageBox(QStringLiteral("같은 이름의 지표가존재합니다"));
        return;
    }
    const auto* kindCombo = qobject_cast<QComboBox*>(GetDlgItem(cpage::IDC_OBJECT_KIND));
    const int index = kindCombo ? kindCombo->currentIndex() : 0;
    m_work.strName = name;
    m_work.nSettings[UIS_KIND] = rules::ObjectKindOfIndex(index);
    m_work.nSettings[UIS_YSCALE_TYPE] = rules::SubKindOfIndex(index);
    AddUserObject(pane);
    m_nEditMode = kEditExisting;
}

void CConfigSubSetting::AddUserObject(int pane)
{
    if (!m_pWorkChart)
        return;
    // The negative pane used inside the page is translated to the work chart's own mark for a new
    // pane.
    m_pWorkChart->AddUserChartObj(pane < 0 ? rules::kNewPane : pane, m_work);
    RaiseAfterEvent(4);
    // Kind and mode must be set before the read back: FillTree compares by name only when the kind
    // is editable, and gives up a missing object only in this mode.
    m_nCurKind = m_work.nSettings[UIS_KIND];
    m_nEditMode = kEditExisting;
    // The new object is found again by its name, selected and shown.
    ReadBackWorkChart(true);
    if (!m_pCurItem)
        HideObjectEditor();
}

void CConfigSubSetting::OnButtonCopy()
{
    // Without a current object, the tree's current row is taken if it is an object and not a pane.
    if ((!m_pCurItem || m_nCurKind < 0) && m_pTree && m_pTree->currentItem() && m_pTree->currentItem()->parent())
        ShowTreeItem(m_pTree->currentItem());
    if (!m_pCurItem || m_nCurKind < 0) {
        AfxMessageBox(QStringLiteral("복사할 지표를 먼저 선택하세요"));
        return;
    }
    if (m_nCurKind == rules::kPriceKind) {
        AfxMessageBox(QStringLiteral("가격 지표는 복사 할수없습니다"));
        return;
    }
    // Nothing is added yet: only the name and the mode change, and the add buttons then send
    // m_work under the new name. Copying "X" proposes "Copy_X"; once that exists, NameTaken
    // refuses it until the user types another.
    if (auto* name = qobject_cast<QLineEdit*>(GetDlgItem(cpage::IDC_OBJECT_NAME)))
        name->setText(QStringLiteral("Copy_") + m_pCurItem->text(0));
    m_nEditMode = kEditCopy;
}

void CConfigSubSetting::OnButtonSaveChange()
{
    const auto* nameEdit = qobject_cast<QLineEdit*>(GetDlgItem(cpage::IDC_OBJECT_NAME));
    const QString name = nameEdit ? nameEdit->text().trimmed() : QString();
    if (name.isEmpty()) {
        AfxMessageBox(QStringLiteral("이름을 입력하세요"));
        return;
    }
    // Price and volume are reached through their kept nodes; other objects need a pane and a
    // position.
    if (m_nCurKind == rules::kPriceKind) {
        m_pCurItem = m_pPriceItem;
    } else if (m_nCurKind == rules::kVolumeKind) {
        m_pCurItem = m_pVolumeItem;
    } else if (m_nCurPane < 0 || m_nCurPos < 0) {
        AfxMessageBox(QStringLiteral("이름을 변경할 개체를 선택하세요"));
        return;
    }
    if (!m_pCurItem || !m_pCurItem->parent()) {
        AfxMessageBox(QStringLiteral("변경할 개체를 선택하세요"));
        return;
    }
    // A new name keeps the names unique.
    if (name != m_pCurItem->text(0)) {
        // The comparison above respects case and NameTaken does not, but the object's own node is
        // excepted, so "abc" can become "ABC".
        if (NameTaken(name, m_pCurItem)) {
            AfxMessageBox(QStringLiteral("같은 이름의 지표가존재합니다"));
            return;
        }
        m_work.strName = name;
    }
    const auto* kindCombo = qobject_cast<QComboBox*>(GetDlgItem(cpage::IDC_OBJECT_KIND));
    const int index = kindCombo ? kindCombo->currentIndex() : 0;
    m_work.nSettings[UIS_YSCALE_TYPE] = rules::SubKindOfIndex(index);
    m_work.nSettings[UIS_KIND] = rules::ObjectKindOfIndex(index);
    if (m_nCurPane < 0) {
        AfxMessageBox(QStringLiteral("변경할 개체의 영역을 선택하세요"));
        m_nCurPane = m_nSelPane;
    }
    if (m_nCurPos < 0) {
        AfxMessageBox(QStringLiteral("해당 영역의 변경할 개체를 선택하세요"));
        m_nCurPos = m_nSelPos;
    }
    ApplyWorkingRecord();
    RaiseAfterEvent(4);
    m_nEditMode = kEditExisting;
}

bool CConfigSubSetting::DeleteSelectedObject()
{
    // Works on the tree's current row, which need not be m_pCurItem.
    QTreeWidgetItem* node = m_pTree ? m_pTree->currentItem() : nullptr;
    if (!node)
        return false;
    // The only object of a pane goes with its pane.
    if (node->parent() && node->parent()->childCount() == 1)
        node = node->parent();
    return node->parent() ? DeleteObjectNode(node) : DeletePaneNode(node);
}

// The price object is looked for before anything is deleted, so a pane that holds it is refused
// whole.
bool CConfigSubSetting::DeletePaneNode(QTreeWidgetItem* node)
{
    bool overlapped = false;
    for (int i = 0; i < node->childCount(); ++i) {
        const int kind = rules::NodeKind(NodeDataOf(node->child(i)));
        if (kind == rules::kPriceKind) {
            AfxMessageBox(QStringLiteral("가격차트는 삭제할수 없습니다"));
            return false;
        }
        overlapped = overlapped || kind == rules::kOverlapKind;
    }
    // Position -1 stands for the whole pane.
    const bool deleted = m_pWorkChart && m_pWorkChart->DeleteFMChartObj(NodeDataOf(node), -1) == 1;
    if (deleted)
        RaiseAfterEvent(overlapped ? rules::DeleteAfterKind(rules::kOverlapKind) : rules::DeleteAfterKind(2));
    HideObjectEditor();
    // Cleared before the read back; otherwise FillTree would still search for the old object by
    // its kind and name.
    ClearCurrent();
    if (deleted)
        ReadBackWorkChart();
    return deleted;
}

bool CConfigSubSetting::DeleteObjectNode(QTreeWidgetItem* node)
{
    const int data = NodeDataOf(node);
    const int kind = rules::NodeKind(data);
    if (kind == rules::kPriceKind) {
        AfxMessageBox(QStringLiteral("가격차트는 삭제할수 없습니다"));
        return false;
    }
    // Pane and position are copied out as numbers because the read back destroys the node; they
    // are needed again to find the successor.
    const int pane = NodeDataOf(node->parent());
    const int position = rules::NodePosition(data);
    if (!m_pWorkChart || m_pWorkChart->DeleteFMChartObj(pane, position) != 1)
        return false;
    RaiseAfterEvent(rules::DeleteAfterKind(kind));
    ClearCurrent();
    ReadBackWorkChart();
    // The object that moved up into the place becomes current.
    if (QTreeWidgetItem* next = ObjectNode(pane, position))
        m_pTree->setCurrentItem(next);
    else
        HideObjectEditor();
    return true;
}

void CConfigSubSetting::OnButtonDelete()
{
    const bool deleted = DeleteSelectedObject();
    OnButtonNewIndicator();
    // The row is asked for again because a deletion has rebuilt the tree. If nothing was deleted,
    // it is the old row, and it is shown again after OnButtonNewIndicator.
    if (QTreeWidgetItem* selected = m_pTree ? m_pTree->currentItem() : nullptr) {
        ShowTreeItem(selected);
        m_nEditMode = kEditExisting;
    } else {
        m_nEditMode = kEditNothing;
    }
    if (deleted)
        RaiseAfterEvent(4);
}
