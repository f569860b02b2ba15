// The strategy pane: the shipped strategies in a one-column list kept in ascending order.
#include "ChartDialogs/ConfigSubObjPanes.h"

#include "objects/pickers/PickerRules.h"
#include "objects/pickers/PickerViews.h"

#include "ChartDialogs/ItemLibrary.h"
#include "ChartDialogs/ObjectPickerIds.h"
#include "ChartWidgets/KSListCtrl.h"
#include "ChartWidgets/ListNotify.h"

#include "platform/GdiColor.h"

#include <QHeaderView>

namespace {

using PickerList = object_pickers::PickerView<CKSListCtrl>;

} // namespace

using namespace object_pickers;

CConfigSubObjOptimize::CConfigSubObjOptimize() : CConfigSubObjPane(object_picker::IDD_OBJ_OPTIMIZE, DragLock::Desktop)
{
}

QWidget* CConfigSubObjOptimize::BindControl()
{
    // Without the control m_pList is not set here, which is why the methods below test it before
    // use.
    auto* list = BindDlgItem<PickerList>(object_picker::IDC_PICKER_LIST);
    if (!list)
        return nullptr;
    list->setHeaderHidden(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // The list hands its mouse events back through callbacks that hold the pane's pointer, so the
    // pane must outlive their use.
    list->beginDrag = [this](const QPoint& press) { OnBeginDragList(press); };
    list->doubleClicked = [this] { OnDblclkList(); };
    m_pList = list;
    return list;
}

BOOL CConfigSubObjOptimize::OnInitDialog()
{
    // The base call runs BindControl, so m_pList can be tested and given its column only after it.
    CConfigSubObjPane::OnInitDialog();
    if (m_pList)
        m_pList->InsertColumn(0, QStringLiteral("전략명"), LVCFMT_LEFT, width() - 6);
    return TRUE;
}

void CConfigSubObjOptimize::resizeEvent(QResizeEvent* event)
{
    CConfigSubObjPane::resizeEvent(event);
    // The base class lays the control out before OnInitDialog adds the column, so a resize can
    // arrive with no column to size.
    if (width() < 1 || !m_pList || m_pList->GetColumnCount() < 1)
        return;
    m_pList->SetColumnWidth(0, width() - 6);
}

void CConfigSubObjOptimize::InitListItems()
{
    // Fills an empty list once; repeated calls add no duplicates.
    if (!IsCreated() || !m_pList || m_pList->GetItemCount() > 0)
        return;
    const PickerChart chart{m_strChtTRNumber, m_nFXOrderChart};
    const CItemLibrary library(m_strPathChtSys, m_strPathChtUser);
    for (const ItemLibraryEntry& entry : library.ReadSystem(kStrategyKind)) {
        if (IsHiddenInPane(kStrategyKind, entry.name, chart))
            continue;
        // The list keeps its rows in ascending order; equal texts in reading order.
        int row = m_pList->GetItemCount();
        // Walks up from the end past every row that sorts after the new name, ignoring case. With
        // rows "B", "D" and the new name "b", it passes "D", stops at the equal "B" and inserts at
        // row 1.
        while (row > 0 && m_pList->GetItemText(row - 1, 0).compare(entry.name, Qt::CaseInsensitive) > 0)
            --row;
        m_pList->InsertItem(row, entry.name);
    }
}

int CConfigSubObjOptimize::GetItemCount() const
{
    return m_pList ? m_pList->GetItemCount() : 0;
}

void CConfigSubObjOptimize::SetControlColors(COLORREF background, COLORREF text)
{
    if (!m_pList)
        return;
    QPalette palette = m_pList->palette();
    palette.setColor(QPalette::Base, ColorFromRef(background));
    palette.setColor(QPalette::Text, ColorFromRef(text));
    m_pList->setPalette(palette);
    // Odd and even rows get the same colours, so the list shows no stripes.
    m_pList->SetOddRowColor(background);
    m_pList->SetEvenRowColor(background);
    m_pList->SetItemOddTextColor(text);
    m_pList->SetItemEvenTextColor(text);
    m_pList->viewport()->update();
}

int CConfigSubObjOptimize::SelectedRow() const
{
    const QList<QTreeWidgetItem*> selected = m_pList ? m_pList->selectedItems() : QList<QTreeWidgetItem*>();
    // -1 stands for no selection as well as for no list.
    return selected.isEmpty() ? -1 : m_pList->RowOf(selected.first());
}

void CConfigSubObjOptimize::OnDblclkList()
{
    const int row = SelectedRow();
    if (row >= 0)
        AddChartObject(kStrategyKind, -1, m_pList->GetItemText(row, 0), -1, -1, 0);
}

void CConfigSubObjOptimize::OnBeginDragList(const QPoint& press)
{
    m_nDragItem = m_pList->RowOf(m_pList->itemAt(press));
    if (SelectedRow() < 0 || m_nDragItem < 0)
        return;
    // The hot spot is the press relative to the row's corner: a press at (30, 45) on a row
    // starting at (0, 40) gives (30, 5), so the picture stays under the pointer where it was
    // grabbed.
    const CRect bounds = m_pList->GetItemRect(m_nDragItem, LVIR_BOUNDS);
    StartDrag(m_pList->GetItemText(m_nDragItem, 0), press - QPoint(bounds.left, bounds.top),
              m_pList->viewport()->mapToGlobal(press));
}

void CConfigSubObjOptimize::OnDropItem(const QPoint&)
{
    // Adds the row recorded at the press, with the same arguments as a double click; the drop
    // position is not passed on.
    AddChartObject(kStrategyKind, -1, m_pList->GetItemText(m_nDragItem, 0), -1, -1, 0);
}
