// The data binding dialog: set-up, the price panel, the hidden preview, the object tree and
// the applying of the edited object (the indicator panel is ConfigMiniChartBindPanels.cpp).
#include "ChartDialogs/ConfigMiniChartBind.h"

#include "compact/CompactControls.h"
#include "compact/MiniBindObjects.h"
#include "compact/MiniChartTypeTemplates.h"
#include "compact/MiniPricePanel.h"
#include "config/charttype/ChartTypeFields.h"

#include "ChartDialogs/MiniChartTypeIds.h"
#include "ChartDialogs/PreviewChart.h"
#include "ChartDialogs/PropertyBASE.h"

#include "ChartWidgets/LineStyleComboBox.h"
#include "ChartWidgets/LineThickComboBox.h"
#include "ChartWidgets/WidgetMessages.h"

#include "platform/MessageBox.h"
#include "platform/WinStyles.h"

#include <QLineEdit>
#include <QLoggingCategory>
#include <QTreeWidget>

namespace {

Q_LOGGING_CATEGORY(lcMiniBind, "kavra.chart.dialogs.minibind")

// Message codes of this dialog's WM_CHART_PROPERTY_CHANGE.
constexpr WPARAM kMiniBindChangeCode = 10;
constexpr LPARAM kMiniBindChangeLevel = 0;
constexpr int kMiniBindSampleBars = 40;

// One record shared by every dialog that has no chart, built at first use and kept until the
// program ends. A value written to it would show up in the next dialog without a chart.
CProperty_BASE& MiniBindDefaultChart()
{
    static CProperty_BASE chart;
    return chart;
}

} // namespace

CConfigMiniChartBind::CConfigMiniChartBind(QWidget* parent)
    : CConfigMiniChartObjectDlg(mini_type_ids::IDD_CONFIG_MINI_CHART_BIND, parent),
      m_price(std::make_unique<mini_price::PriceValues>()),
      m_pPanel(std::make_unique<mini_price::PricePanel>(*this, mini_price::Rules::DataBinding,
                                                       mini_type_ids::IDC_MB_BAND_LABEL)),
      m_edited(mini_bind::DefaultUserObject())
{
    // The panel decides when its bands change and the dialog carries it out, so both the panel's
    // own changes and ShowAllCtrlList go through VolVandShow and its test for a created window.
    // The dialog owns the panel, so the captured pointer lasts as long as the callback.
    m_pPanel->SetBandShower([this](int show) { VolVandShow(show); });
}

CConfigMiniChartBind::~CConfigMiniChartBind() = default;

// Kinds 2, 3 and 4 give 1; the price (0), the volume (1) and everything else give 0.
int CConfigMiniChartBind::IsIndicaTypeObject(int objectKind)
{
    return objectKind >= 2 && objectKind <= 4 ? 1 : 0;
}

// Gives a usable record even without a chart, by falling back to the shared default one. The
// reference is writable although the method is const, so code that stores a user's edit has to
// test m_pChart first, as the handlers do.
CProperty_BASE& CConfigMiniChartBind::chart() const
{
    return m_pChart ? *m_pChart : MiniBindDefaultChart();
}

// The chart is not owned and must outlive its use here. Its price values are copied at once, so
// that initDialogCtrl can push them into the controls later; a null chart leaves the earlier
// values in place.
void CConfigMiniChartBind::SetChart(CProperty_BASE* chart)
{
    m_pChart = chart;
    if (chart)
        m_price->Take(*chart);
}

// Only notes the target; nothing is selected yet. ReloadObjectTreeList looks for it while it
// builds the tree, so this has to be called before the tree is loaded or reloaded.
void CConfigMiniChartBind::DoSelectChartObject(int objectKind, const QString& name, int layer, int index, int)
{
    m_nTargetKind = objectKind;
    m_strTargetName = name;
    m_nTargetLayer = layer;
    m_nTargetIndex = index;
    m_nCurLayer = layer;
    m_nCurPosition = index;
}

// The order matters. Controls are bound before anything fills them, and the tree comes last:
// finding the target indicator there loads its values into the indicator panel, which
// initLogicIndicaProperty would otherwise overwrite with defaults.
BOOL CConfigMiniChartBind::OnInitDialog()
{
    CConfigMiniChartObjectDlg::OnInitDialog();
    initDialogCtrl();
    initEmptyPreviewCtrl();
    initLogicIndicaProperty();
    initObjectTreeList();
    return TRUE;
}

void CConfigMiniChartBind::initDialogCtrl()
{
    using namespace mini_type_ids;
    // Both panels are bound before the handlers are connected, because connecting needs the combo
    // boxes that binding finds.
    m_pPanel->Bind();
    bindIndicaPanel();
    connectPriceHandlers();
    connectIndicaHandlers();

    CProperty_BASE& record = chart();
    // The handlers are connected by now, but filling the controls does not count as an edit: the
    // combo boxes listen to activated, which Qt emits for the user's choices, and the band size
    // handler returns while the dialog is not visible.
    m_pPanel->PushValues(*m_price);
    m_pPanel->ShowColours(record, true);
    m_pPanel->ShowLine(record, false);
    const int kind = chart_type::PriceKind(record);
    ChangePriceControls(kind, 0);
    // The unchanged colour counts only where the unchanged mode can be chosen.
    const QWidget* sameMode = GetDlgItem(IDC_UNCHANGED_MODE);
    compact::EnableItem(*this, IDC_UNCHANGED_COLOUR, m_price->sameMode == 2 && sameMode && sameMode->isEnabled());
    // This comes after ChangePriceControls so that the disabling has the last word over what that
    // call set. A one-tick chart loses the gradation whatever its price kind is.
    const bool noGradation = kind == 1 || kind == 2 || kind == 6 || kind == 7 || kind == 8 || kind == 9 || kind == 20;
    if (noGradation || mini_price::PricePanel::IsOneTick(record))
        compact::EnableItem(*this, IDC_GRADATION, false);
}

void CConfigMiniChartBind::connectPriceHandlers()
{
    using namespace mini_type_ids;
    // Line style and weight go straight into the chart's record, unlike the fill checks, which
    // wait for SavePropertyInfo. Without a chart there is nothing to write and the dialog is not
    // marked as changed.
    QObject::connect(m_pPanel->LineStyleCombo(), &QComboBox::activated, this, [this] {
        if (!m_pChart)
            return;
        m_pPanel->OnLineStyle(*m_pChart);
        mark();
    });
    QObject::connect(m_pPanel->LineWeightCombo(), &QComboBox::activated, this, [this] {
        if (!m_pChart)
            return;
        m_pPanel->OnLineWeight(*m_pChart);
        mark();
    });
    // The mode and the band count are written only when they change the record.
    QObject::connect(m_pPanel->SameModeCombo(), &QComboBox::activated, this, [this] {
        // ReadValues refreshes m_price from the panel first, so the tests below see the new
        // choice. With mode 0 in the record, choosing 2 enables the colour, stores 2 and marks the
        // dialog; choosing 2 again changes nothing more.
        m_pPanel->ReadValues(*m_price);
        compact::EnableItem(*this, IDC_UNCHANGED_COLOUR, m_price->sameMode == 2);
        if (m_pChart && chart_type::UnchangedMode(*m_pChart) != m_price->sameMode) {
            chart_type::UnchangedMode(*m_pChart) = m_price->sameMode;
            mark();
        }
    });
    if (auto* bandSize = qobject_cast<QLineEdit*>(GetDlgItem(IDC_MT_BAND_SIZE))) {
        QObject::connect(bandSize, &QLineEdit::textChanged, this, [this] {
            // textChanged also reports text set by code, hence the test for a visible dialog. The
            // order of the tests counts: m_pChart is checked before it is read, and TypedBandSize
            // fills size before the comparison. A size equal to the record's, or text that gives
            // no size, leaves everything unmarked.
            int size = 0;
            if (!isVisible() || !m_pChart || !m_pPanel->TypedBandSize(size) || size == m_pChart->m_price.m_bandSize)
                return;
            m_price->bandSize = size;
            m_pChart->m_price.m_bandSize = size;
            mark();
        });
    }
}

// If no preview can be made or its window fails, m_pPreview stays null and the dialog goes on
// without it. Every later use has to test for that; applyIndicator, for one, then applies nothing.
void CConfigMiniChartBind::initEmptyPreviewCtrl()
{
    m_pPreview.reset(CreatePreviewChart());
    if (!m_pPreview)
        return;
    if (!m_pPreview->Create(WS_CHILD | WS_VISIBLE, QRect(0, 0, 1, 1), this, mini_type_ids::IDC_MB_PREVIEW)) {
        m_pPreview.reset();
        return;
    }
    CProperty_BASE& record = chart();
    // The sample data, decimals, paths and screen number are handed over before InitPreviewWnd,
    // and the chart's own record is shown last, on a preview that is set up.
    m_pPreview->CreateBlockChain(0);
    m_pPreview->SetPacketPeriodType(chart_type::PeriodType(record));
    m_pPreview->LoadTempData(kMiniBindSampleBars);
    m_pPreview->SetPacketFloatingPoint(record.m_price.m_decimals);
    m_pPreview->SetPathChtSys(m_strPathChtSys);
    m_pPreview->SetPathChtUser(m_strPathChtUser);
    m_pPreview->SetChtTRNumber(m_strChtTRNumber);
    m_pPreview->InitPreviewWnd();
    showChartInPreview();
}

// Without a chart the preview is left as it is: the default record is not shown in it.
void CConfigMiniChartBind::showChartInPreview()
{
    if (!m_pPreview || !m_pChart)
        return;
    // The preview settles a record it is given (the one-tick side of each object ...): it
    // gets a copy, so that the chart's record changes only by what the user edits.
    CProperty_BASE shown;
    shown.CopyProperty(m_pChart, 0, 1);
    m_pPreview->SetChartGlobalProperty(&shown, 0, 1);
}

// The preview's window is a child of this dialog, so the preview is released together with the
// window instead of waiting for the destructor. Later calls find a null pointer and return.
void CConfigMiniChartBind::OnDestroy()
{
    CConfigMiniChartObjectDlg::OnDestroy();
    m_pPreview.reset();
}

// May be called before the window exists; it then does nothing, and initDialogCtrl brings the
// controls into line once they are bound.
void CConfigMiniChartBind::ChangePriceControls(int priceKind, int)
{
    if (IsCreated())
        m_pPanel->ChangePriceControls(chart(), priceKind, m_price->sameMode);
}

void CConfigMiniChartBind::ChangeGraphControls(int priceKind)
{
    if (IsCreated())
        m_pPanel->GraphKindControls(priceKind);
}

// 1 shows the bands, any other value hides them.
void CConfigMiniChartBind::VolVandShow(int show)
{
    if (IsCreated())
        m_pPanel->ShowBands(show == 1);
}

// ===== The object tree.

void CConfigMiniChartBind::initObjectTreeList()
{
    m_pTree = BindDlgItem<QTreeWidget>(mini_type_ids::IDC_KIND_TREE);
    m_pTree->setHeaderHidden(true);
    m_pTree->setFrameShadow(QFrame::Sunken);
    m_pTree->setIconSize(QSize(16, 16));
    // Connected before the first load on purpose: the setCurrentItem at the end of
    // ReloadObjectTreeList emits this signal, and that is what shows the right panel for the
    // initial target.
    QObject::connect(m_pTree, &QTreeWidget::currentItemChanged, this,
                     [this](QTreeWidgetItem* current, QTreeWidgetItem* previous) {
                         onSelectionChanged(current, previous);
                     });
    ReloadObjectTreeList(nullptr, 1);
}

// data packs the object's index and kind as index * 100 + kind, so index 3 of kind 2 is 302; kinds
// must stay below 100. position is the place in the layer's indicator list, -1 for the price and
// the volume. Constructing the item with its parent appends it and gives the tree ownership.
QTreeWidgetItem* CConfigMiniChartBind::addObjectItem(QTreeWidgetItem* root, const QString& name, int data,
                                                     int position)
{
    auto* item = new QTreeWidgetItem(root, QStringList{name});
    mini_bind::SetObjectData(*item, data, position);
    item->setIcon(0, chart_dialogs::MiniBindTreeImage(2));
    return item;
}

// Rebuilds the tree from the record and finds the target again by kind, layer and index. With
// select 1 the indicator's name must match too, and the item found becomes the current one and
// gets the focus; with another value it is only remembered in m_pSelItem.
void CConfigMiniChartBind::ReloadObjectTreeList(QTreeWidgetItem*, int select)
{
    if (!m_pTree)
        return;
    // These hold pointers to tree items that clear() deletes, so they are emptied before it runs.
    m_rootItems.clear();
    m_pSelItem = m_pPriceItem = m_pVolumeItem = nullptr;
    {
        // The rebuild itself selects nothing: the selection is made once the tree stands.
        const QSignalBlocker quiet(m_pTree);
        m_pTree->clear();
        CProperty_BASE& record = chart();
        // The walk stops at the first missing or unnamed layer instead of skipping it. A root's
        // place in m_rootItems is therefore equal to its layer index, which AddObjectTreeList and
        // SelectTreeItemInfo rely on.
        for (int i = 0; i < record.GetYLayerSize(); ++i) {
            CProperty_YLAYER* layer = record.GetYLayer(i);
            if (!layer || layer->GetName().isEmpty())
                break;
            addLayerItems(record, *layer, i, select);
        }
    }
    // The target is not in the record: the first layer is opened and nothing is selected.
    if (!m_pSelItem) {
        if (QTreeWidgetItem* first = m_pTree->topLevelItem(0))
            first->setExpanded(true);
        return;
    }
    if (select != 1)
        return;
    // Both panels are hidden first; setCurrentItem then runs onSelectionChanged, which shows the
    // one that fits. After the rebuild there is no previous item, so that call applies no edits.
    // The item is held in a local because the handler writes m_pSelItem.
    ShowAllCtrlList(0);
    QTreeWidgetItem* selection = m_pSelItem;
    selection->setSelected(true);
    m_pTree->setCurrentItem(selection);
    m_pTree->setFocus();
    if (QTreeWidgetItem* parent = selection->parent())
        parent->setExpanded(true);
}

// Adds one layer with its price, volume and indicators, in that order, and notes the target if it
// is among them. The root carries the layer's index, which is read back whenever an object's layer
// is needed.
void CConfigMiniChartBind::addLayerItems(CProperty_BASE& record, CProperty_YLAYER& layer, int index, int select)
{
    auto* root = new QTreeWidgetItem(m_pTree, QStringList{layer.GetName()});
    root->setData(0, Qt::UserRole, index);
    root->setIcon(0, chart_dialogs::MiniBindTreeImage(0));
    m_rootItems.append(root);
    if (record.m_price.m_layerId == index) {
        // Data 0 is index 0 of kind 0, which is why the price is the target only with index 0.
        m_pPriceItem = addObjectItem(root, record.m_price.GetName(), 0, -1);
        if (m_nTargetKind == 0 && m_nTargetIndex == 0)
            m_pSelItem = m_pPriceItem;
    }
    if (layer.m_hasVolume == 1 && layer.m_volume) {
        // The volume is kind 1, so volume index 2 is stored as 201.
        const int volumeIndex = mini_bind::VolumeIndex(*layer.m_volume.get());
        m_pVolumeItem = addObjectItem(root, layer.m_volume->GetName(), volumeIndex * 100 + 1, -1);
        if (m_nTargetKind == 1 && m_nTargetIndex == volumeIndex)
            m_pSelItem = m_pVolumeItem;
    }
    for (int j = 0; j < int(layer.m_indicators.size()); ++j) {
        CProperty_INDICA& indicator = layer.m_indicators[j];
        // Two different numbers are stored: m_listPosition goes into the packed index, where list
        // position 4 of kind 3 gives 403, and j is the place in m_indicators. The target is
        // matched by m_listPosition, but the record is looked up by j.
        QTreeWidgetItem* item =
            addObjectItem(root, indicator.m_logicName, indicator.m_listPosition * 100 + indicator.m_objectKind, j);
        const bool target = IsIndicaTypeObject(m_nTargetKind) && m_nTargetLayer == index
                            && (select != 1 || m_strTargetName == indicator.m_logicName)
                            && m_nTargetIndex == indicator.m_listPosition;
        if (target) {
            // The match is loaded while signals are still blocked, so m_edited already holds the
            // target's settings when the selection is made. If several indicators match, the last
            // one stays.
            m_pSelItem = item;
            m_nCurLayer = index;
            m_nCurPosition = j;
            LoadIndicaDB_Ctrl(&indicator);
        }
    }
}

// Adds a single object of the target layer without a rebuild, so the other items and their
// expansion stay. An indicator is taken to be the last in the layer's list.
void CConfigMiniChartBind::AddObjectTreeList()
{
    if (!m_pTree || !m_pChart)
        return;
    CProperty_YLAYER* layer = m_pChart->GetYLayer(m_nTargetLayer);
    if (!layer || layer->GetName().isEmpty())
        return;
    // value() gives null for an index outside the list, and the layer then gets its root here.
    QTreeWidgetItem* root = m_rootItems.value(m_nTargetLayer);
    if (!root) {
        root = new QTreeWidgetItem(m_pTree, QStringList{layer->GetName()});
        root->setData(0, Qt::UserRole, m_nTargetLayer);
        root->setIcon(0, chart_dialogs::MiniBindTreeImage(0));
        m_rootItems.append(root);
    }
    const QString volumeName = QStringLiteral("거래량");
    if (m_nTargetKind == 1) {
        // The volume is added only if the preview finds it at the target index. Without a preview
        // the looked-up index is -1, so a target index of 0 or more adds nothing.
        const int index = m_pPreview ? m_pPreview->GetBlockObjectIndex(m_nTargetLayer, volumeName, 1, 0) : -1;
        if (layer->m_hasVolume == 1 && layer->m_volume && m_nTargetIndex == index) {
            m_pVolumeItem = addObjectItem(root, layer->m_volume->GetName(), 1, -1);
            m_pSelItem = m_pVolumeItem;
        }
    } else if (IsIndicaTypeObject(m_nTargetKind) && !layer->m_indicators.isEmpty()) {
        const int last = int(layer->m_indicators.size()) - 1;
        CProperty_INDICA& indicator = layer->m_indicators[last];
        // The new object's index is the preview's object count less one: 5 objects give 4, stored
        // as 402 for kind 2. Without a preview the record's own list position is used.
        m_nTargetIndex = m_pPreview ? m_pPreview->GetBlockObjectSize(m_nTargetLayer, -1) - 1 : indicator.m_listPosition;
        m_pSelItem = addObjectItem(root, indicator.m_logicName, m_nTargetIndex * 100 + indicator.m_objectKind, last);
        m_nCurLayer = m_nTargetLayer;
        m_nCurPosition = last;
        LoadIndicaDB_Ctrl(&indicator);
    }
    // m_pSelItem is not cleared in this method, so an earlier selection counts here as well.
    if (!m_pSelItem) {
        if (QTreeWidgetItem* first = m_pTree->topLevelItem(0))
            first->setExpanded(true);
        return;
    }
    // Only icons and expansion change. The tree's current item is not moved, so onSelectionChanged
    // does not run and no edits are applied.
    InitSelectState(m_pSelItem, m_pSelItem->parent());
}

// Redraws the icons of the whole tree: 1 for the selected layer and 0 for the others, 3 for the
// selected object and 2 for the others. A null item marks just the layer and does not open it.
void CConfigMiniChartBind::InitSelectState(QTreeWidgetItem* item, QTreeWidgetItem* root)
{
    for (QTreeWidgetItem* layer : std::as_const(m_rootItems)) {
        layer->setIcon(0, chart_dialogs::MiniBindTreeImage(layer == root ? 1 : 0));
        if (layer == root && item)
            layer->setExpanded(true);
        for (int i = 0; i < layer->childCount(); ++i) {
            QTreeWidgetItem* child = layer->child(i);
            child->setIcon(0, chart_dialogs::MiniBindTreeImage(child == item ? 3 : 2));
        }
    }
    if (m_pTree)
        m_pTree->viewport()->update();
}

// The applying has to come first: applyEditedObject finds its item through m_nTargetKind and
// m_pSelItem, which SelectTreeItemInfo then overwrites with the new object. Leaving a layer's own
// line applies nothing.
void CConfigMiniChartBind::onSelectionChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous)
{
    // Leaving an object applies what was edited on it.
    if (previous && previous->parent())
        applyEditedObject();
    SelectTreeItemInfo(current, 0);
}

void CConfigMiniChartBind::SelectTreeItemInfo(QTreeWidgetItem* item, int)
{
    if (!item || !m_pChart)
        return;
    QTreeWidgetItem* parent = item->parent();
    if (!parent) {
        InitSelectState(nullptr, item);
        // Choosing a layer moves only the layer numbers; the target's kind and the panel on show
        // stay as they were.
        if (const int position = int(m_rootItems.indexOf(item)); position >= 0)
            m_nTargetLayer = m_nCurLayer = position;
        return;
    }
    InitSelectState(item, parent);
    const mini_bind::ObjectData object = mini_bind::ObjectOf(*item);
    const int layer = parent->data(0, Qt::UserRole).toInt();
    m_nTargetKind = object.kind;
    m_strTargetName = item->text(0);
    // Price and volume have no place in the indicator list, so both numbers take the object's
    // index.
    if (object.kind == 0 || object.kind == 1) {
        m_nTargetLayer = m_nCurLayer = layer;
        m_nTargetIndex = m_nCurPosition = object.index;
        ShowAllCtrlList(object.kind == 0 ? 1 : 2);
        return;
    }
    // The panel first appears with the draw options of the object edited before; LoadIndicaDB_Ctrl
    // below replaces them with those of the new one.
    ShowAllCtrlList(3);
    m_nCurLayer = layer;
    if (!IsIndicaTypeObject(object.kind))
        return;
    // The position is checked against the record. If no indicator is there any more, the earlier
    // selection and m_edited stay.
    if (CProperty_INDICA* indicator = GetProperty_Indica(layer, object.position)) {
        m_nCurPosition = object.position;
        m_pSelItem = item;
        LoadIndicaDB_Ctrl(indicator);
    }
}

// Positions are kept, not item pointers, so the list survives a rebuild that deletes the items.
// skip leaves one layer out; -1 leaves out none.
void CConfigMiniChartBind::GetExpanItemLists(int skip)
{
    m_expandedRoots.clear();
    for (int i = 0; i < int(m_rootItems.size()); ++i) {
        if (i != skip && m_rootItems[i]->isExpanded())
            m_expandedRoots.append(i);
    }
}

void CConfigMiniChartBind::SetExpanItemLists()
{
    // Positions past the end give null and are passed over. Layers are only opened here; one that
    // is open already is not closed.
    for (const int position : std::as_const(m_expandedRoots)) {
        if (QTreeWidgetItem* root = m_rootItems.value(position))
            root->setExpanded(true);
    }
}

int CConfigMiniChartBind::GetSelectItemIndex(QTreeWidgetItem* parent, QTreeWidgetItem* item) const
{
    return parent && item ? parent->indexOfChild(item) : -1;
}

// Walks the layers with the same stopping rule as the tree, so the result is also a position in
// m_rootItems; -1 when no layer holds the volume.
int CConfigMiniChartBind::GetVolumeBlockIndex() const
{
    CProperty_BASE& record = chart();
    for (int i = 0; i < record.GetYLayerSize(); ++i) {
        const CProperty_YLAYER* layer = record.GetYLayer(i);
        if (!layer || layer->GetName().isEmpty())
            break;
        if (layer->m_hasVolume == 1)
            return i;
    }
    return -1;
}

// Null without a chart, for a negative layer or position, or past the end of the list. It reads
// m_pChart rather than chart(), so the shared default record cannot be edited through it. The
// pointer leads into the layer's list and should not be kept once that list changes.
CProperty_INDICA* CConfigMiniChartBind::GetProperty_Indica(int layer, int position) const
{
    CProperty_YLAYER* y = m_pChart && layer >= 0 ? m_pChart->GetYLayer(layer) : nullptr;
    if (!y || position < 0 || position >= y->m_indicators.size())
        return nullptr;
    return &y->m_indicators[position];
}

// Source 0 rebuilds the tree around the present target. Any other source starts over: the target
// goes back to the price of layer 0, and the preview, tree and price panel are loaded from the
// chart again.
void CConfigMiniChartBind::InitPage(int source)
{
    if (source == 0) {
        m_expandedRoots.clear();
        ReloadObjectTreeList(nullptr, 1);
        return;
    }
    m_nTargetKind = 0;
    // Set before the reload, which selects whatever the target names at that moment.
    DoSelectChartObject(0, QString(), 0, 0, 0);
    showChartInPreview();
    m_expandedRoots.clear();
    ReloadObjectTreeList(nullptr, 1);
    CProperty_BASE& record = chart();
    // State 0 becomes 1 and 2 becomes 3, while other states stay. Price kind 3 with indicators in
    // the price record gives 5, whatever the state was.
    if (chart_type::PriceKind(record) == 3 && !record.m_price.m_indicators.isEmpty())
        m_enPropertyAfter = EnPropertyAfterType(5);
    else if (m_enPropertyAfter == 0)
        m_enPropertyAfter = EnPropertyAfterType(1);
    else if (m_enPropertyAfter == 2)
        m_enPropertyAfter = EnPropertyAfterType(3);
    if (IsCreated() && m_pChart) {
        // The price values are a copy taken earlier. Without reading them again, the next
        // SavePropertyInfo would write the old panel values over the chart's new ones.
        m_price->Take(*m_pChart);
        m_pPanel->PushValues(*m_price);
        m_pPanel->ShowColours(*m_pChart, true);
        m_pPanel->ShowLine(*m_pChart, false);
        ChangePriceControls(chart_type::PriceKind(*m_pChart), 0);
    }
}

// ===== Applying.

void CConfigMiniChartBind::applyEditedObject()
{
    // The target's kind decides which remembered item is meant: price and volume have pointers of
    // their own, everything else uses m_pSelItem. With no item, or with a layer's line, the user
    // is asked to choose an object and nothing is applied.
    QTreeWidgetItem* item = m_nTargetKind == 0 ? m_pPriceItem : m_nTargetKind == 1 ? m_pVolumeItem : m_pSelItem;
    if (!item || !item->parent()) {
        MessageBox(this, QStringLiteral("변경할 개체를 선택하세요"), Caption());
        return;
    }
    // The price and the volume have nothing of the indicator panel: their own edits are in
    // the record already.
    if (IsIndicaTypeObject(mini_bind::ObjectOf(*item).kind))
        applyIndicator(item);
}

// The edits take a round trip: m_edited goes into the preview, the preview's resulting record is
// read back, and the object's fields are copied from there into the chart's indicator. Without a
// preview the record stays as it is.
void CConfigMiniChartBind::applyIndicator(QTreeWidgetItem* item)
{
    const int layer = item->parent()->data(0, Qt::UserRole).toInt();
    const int position = mini_bind::ObjectOf(*item).position;
    CProperty_INDICA* indicator = GetProperty_Indica(layer, position);
    // GetProperty_Indica returns an indicator only when there is a chart, so m_pChart needs no
    // test of its own here.
    CProperty_YLAYER* y = indicator ? m_pChart->GetYLayer(layer) : nullptr;
    if (!y || !m_pPreview)
        return;
    // The preview counts the object among its layer's objects of the same kind.
    const int kindIndex = mini_bind::KindLocalIndex(*y, position);
    // In a layer with kinds 2, 3, 2, the indicator at position 2 is index 1 of kind 2.
    m_pPreview->SetUserChartObj(indicator->m_objectKind, layer, kindIndex, m_edited);
    // Only what the record sets of the applied object is taken back: the preview does not
    // keep every setting of the chart (its price kind and styles, for one) nor of the object.
    CProperty_BASE computed;
    m_pPreview->GetChartGlobalProperty(&computed, 1);
    const CProperty_INDICA* result = mini_bind::KindObject(computed.GetYLayer(layer), indicator->m_objectKind, kindIndex);
    // The name is compared so that another object's settings are not copied in when the preview's
    // objects do not line up with the record's. On a mismatch a warning is logged and the
    // indicator stays unchanged.
    if (!result || result->m_logicName != indicator->m_logicName) {
        qCWarning(lcMiniBind) << "the preview holds no" << indicator->m_logicName << "in layer" << layer;
        return;
    }
    mini_bind::TakeUserObjectFields(*indicator, *result);
}

void CConfigMiniChartBind::SavePropertyInfo()
{
    if (!IsCreated() || !m_pChart)
        return;
    // The panel is read into m_price and stored from there. This is the step by which the fill
    // checks, which merely mark the dialog when clicked, reach the chart.
    m_pPanel->ReadValues(*m_price);
    m_pPanel->Store(*m_pChart, *m_price);
}

// Both kinds of edits are put into the record before the host is told, so the notification finds
// them there. The state is 0 while it is sent.
void CConfigMiniChartBind::OnApply(bool closing)
{
    applyEditedObject();
    SavePropertyInfo();
    m_enPropertyAfter = EnPropertyAfterType(0);
    NotifyChartWindow(kMiniBindChangeCode, kMiniBindChangeLevel);
    // An open dialog starts a new round of edits; the state of OK stays for the host.
    if (!closing)
        m_enPropertyAfter = enPropertyAfterNone;
}

void CConfigMiniChartBind::OnCommand(UINT id)
{
    using namespace mini_type_ids;
    // The base class's buttons get the id first; what they handle does not reach the switch.
    if (OnButton(id))
        return;
    switch (id) {
    case IDC_MB_APPLY_OBJECT:
        applyEditedObject();
        return;
    // The checks of the price panel are written on Apply and OK.
    case IDC_UP_FILL:
    case IDC_DN_FILL:
    case IDC_UPDN_FILL:
    case IDC_DNUP_FILL:
    case IDC_OFF_FILL:
    case IDC_GRADATION:
    case IDC_MT_MAX_BAND:
        mark();
        return;
    case IDC_MB_SHOW_TITLE:
        mark();
        if (editsIndica())
            m_edited.nSettings[UIS_SHOW_TITLE] = compact::IsChecked(*this, IDC_MB_SHOW_TITLE) ? 1 : 0;
        return;
    case IDC_MB_DEFAULT_DECIMAL:
        onDefaultDecimal();
        return;
    // Both checks share one setting, because they belong to different draw types: showDrawOptions
    // shows the bar check for type 1 and the area check for type 4.
    case IDC_MB_BAR_FILL:
    case IDC_MB_AREA_FILL:
        if (editsIndica()) {
            mark();
            m_edited.nSettings[UIS_SUB_INFO1] = compact::IsChecked(*this, id) ? 1 : 0;
        }
        return;
    default:
        CConfigMiniChartObjectDlg::OnCommand(id);
    }
}

// The picker sends its control id in lParam and the colour in wParam. The price panel is asked
// first; an id it does not take, or any id without a chart, goes on to the indicator panel, which
// ignores ids that are not its own. The message ends here and does not reach the base class.
LRESULT CConfigMiniChartBind::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COLOURPICKER_CLOSEUP) {
        const UINT id = UINT(lParam);
        if (m_pChart && m_pPanel->TakeColour(*m_pChart, id, COLORREF(wParam)))
            mark();
        else
            onIndicaColour(id, COLORREF(wParam));
        return 0;
    }
    return CConfigMiniChartObjectDlg::WindowProc(message, wParam, lParam);
}

// Moves the state only from none to 0, so a state such as the one InitPage sets is not lost when
// the user edits something.
void CConfigMiniChartBind::mark()
{
    if (m_enPropertyAfter == enPropertyAfterNone)
        m_enPropertyAfter = EnPropertyAfterType(0);
}

// The indicator handlers ask this before they write, so that m_edited stays untouched while the
// target is the price or the volume.
bool CConfigMiniChartBind::editsIndica() const
{
    return IsIndicaTypeObject(m_nTargetKind) == 1;
}

