/*
 * Offers indicators in a folder tree and in a search list, and adds the chosen one to a chart.
 * Catalog supplies the folders, the search hits and the type number of a name. A choice from the
 * list or the tree ends in AddIndicator, which sends it to the chart control or to one chart
 * window. Layout places the controls and gives the tree the room that the search list leaves free,
 * so it must run after the list is shown or hidden.
 */
#include "MiniChartIndicaAdd.h"

#include "ChartHost/ChartFrame.h"
#include "ChartHost/ChartHostResources.h"

#include "platform/WinStyles.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTreeWidget>

using namespace mini_indica;

namespace {

constexpr int kMiniIndicator = 2;
// Tags kept in the items' user data: folders carry 0, indicators in the tree -1 and search rows 2.
constexpr int kMiniFolderData = 0, kMiniItemData = -1, kMiniResultData = 2;

// Runs while static objects are initialised, so the template is registered before a dialog is
// created from it.
const bool g_template = [] {
    chart_dialogs::DialogTemplate dialog;
    dialog.units = QSize(137, 166);
    dialog.style = WS_CAPTION | WS_SYSMENU;
    dialog.caption = QStringLiteral("지표 추가");
    dialog.controls = {
        {0, QString(chart_dialogs::kStaticClass), QStringLiteral("찾기"), QRect(4, 5, 18, 8), 0, true},
        {IDC_SEARCH, QStringLiteral("Edit"), QString(), QRect(24, 3, 110, 12), 0, true},
        {IDC_RESULTS, QStringLiteral("SysListView32"), QString(), QRect(2, 18, 133, 60), 0, true},
        {IDC_TREE, QStringLiteral("SysTreeView32"), QString(), QRect(2, 80, 133, 84), 0, true},
    };
    chart_host::ChartHostResources().AddDialog(IDD, dialog);
    return true;
}();

} // namespace

CMiniChartIndicaAdd::CMiniChartIndicaAdd(QWidget* parent) : CKDialog(IDD, parent) {}

CMiniChartIndicaAdd::~CMiniChartIndicaAdd() = default;

BOOL CMiniChartIndicaAdd::Create(UINT templateId, QWidget* parent)
{
    chart_host::DllInstanceSwitcher resources;
    return CKDialog::Create(templateId, parent);
}

// Creates the window on the first run and uses it again afterwards. It returns -1 if the creation
// fails. The move comes after the creation because it needs the window's size.
int CMiniChartIndicaAdd::DoModal()
{
    if (!IsCreated() && !Create(IDD, parentWidget()))
        return -1;
    // Over the middle of the chart it adds to, not of the terminal's window.
    if (QWidget* chart = parentWidget()) {
        const QPoint centre = chart->mapToGlobal(chart->rect().center());
        move(centre - QPoint(width() / 2, height() / 2));
    }
    return CKDialog::DoModal();
}

// Builds a fresh catalogue from the current paths on each call. The paths and the number must be
// set before the dialog is created, since OnInitDialog fills the tree from them. A number text
// that does not parse counts as 0.
MiniIndicaCatalog CMiniChartIndicaAdd::Catalog() const
{
    return MiniIndicaCatalog(m_strPathChtSys, m_strPathChtUser, m_strChtTRNumber.toInt());
}

BOOL CMiniChartIndicaAdd::OnInitDialog()
{
    CKDialog::OnInitDialog();
    m_pSearch = qobject_cast<QLineEdit*>(GetDlgItem(IDC_SEARCH));
    m_pResults = BindDlgItem<QListWidget>(IDC_RESULTS);
    m_pTree = BindDlgItem<QTreeWidget>(IDC_TREE);
    if (!m_pSearch || !m_pResults || !m_pTree)
        return FALSE;
    m_pTree->setHeaderHidden(true);
    m_pTree->setRootIsDecorated(true);
    m_pResults->setSortingEnabled(true);
    m_pResults->setSelectionMode(QAbstractItemView::SingleSelection);
    InitTaskPage(true);
    // The template height is saved before the geometry is emptied; Layout uses it each time the
    // list is shown.
    m_nResultHeight = m_pResults->height();
    m_pResults->setGeometry(QRect());
    m_pResults->hide();
    connect(m_pSearch, &QLineEdit::textChanged, this, [this] { OnChangeSearchEdit(); });
    connect(m_pResults, &QListWidget::itemClicked, this, [this] { SelectTreeFromList(); });
    connect(m_pResults, &QListWidget::itemDoubleClicked, this, [this] { OnApplyIndica(); });
    connect(m_pTree, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) { OnDblclkTree(item); });
    // The filter sits on the three controls and on the dialog itself, so the keys are caught
    // whichever of them has the focus.
    for (QWidget* child : {static_cast<QWidget*>(m_pSearch), static_cast<QWidget*>(m_pResults),
                           static_cast<QWidget*>(m_pTree), static_cast<QWidget*>(this)})
        child->installEventFilter(this);
    Layout();
    return TRUE;
}

// Fills the tree once: if it already has folders, the call returns at once, so repeated calls add
// no duplicates.
void CMiniChartIndicaAdd::InitTaskPage(bool first)
{
    if (m_pTree->topLevelItemCount() > 0)
        return;
    if (first)
        m_pTree->setFrameShape(QFrame::StyledPanel);
    for (const MiniIndicaFolder& folder : Catalog().Folders()) {
        auto* node = new QTreeWidgetItem(m_pTree, {folder.name});
        node->setData(0, Qt::UserRole, kMiniFolderData);
        for (const QString& name : folder.items) {
            auto* item = new QTreeWidgetItem(node, {name});
            item->setData(0, Qt::UserRole, kMiniItemData);
        }
    }
}

// Runs on each change of the text. Blank text, spaces included, hides the list and returns its
// room to the tree. Any other text shows the list, even with no hits, and selects the first row if
// there is one. The shown flag is set before Layout, which reads it.
void CMiniChartIndicaAdd::OnChangeSearchEdit()
{
    const QString text = m_pSearch->text();
    m_pResults->clear();
    if (text.trimmed().isEmpty()) {
        if (m_bResultShown) {
            m_bResultShown = 0;
            m_pResults->hide();
            Layout();
        }
        return;
    }
    m_nCurResult = -1;
    SearchIndica(text);
    if (!m_bResultShown) {
        m_bResultShown = 1;
        m_pResults->show();
        Layout();
    }
    if (m_pResults->count() > 0) {
        m_nCurResult = 0;
        m_pResults->setCurrentRow(0);
    }
}

void CMiniChartIndicaAdd::SearchIndica(const QString& text)
{
    for (const QString& name : Catalog().Search(text)) {
        // Passing the list to the constructor inserts the row and hands it over to the list, which
        // sorts it into place.
        auto* row = new QListWidgetItem(name, m_pResults);
        row->setData(Qt::UserRole, kMiniResultData);
    }
}

// The control's own tie is asked first, then the chart window's. Without a control, even a tied
// window takes the indicator alone; with neither of the two, nothing happens.
void CMiniChartIndicaAdd::AddIndicator(int type, const QString& name, int userFlag)
{
    // Tied frames take it together, through the control; else this chart alone.
    if (m_pChartCtrl && m_pChartCtrl->IsFrameSyncEvent() == 1)
        m_pChartCtrl->AddFMChartObj(kMiniIndicator, type, name, userFlag);
    else if (m_pChartCtrl && m_pChartWnd && m_pChartWnd->IsFrameSync() == 1)
        m_pChartCtrl->AddFMChartObj(kMiniIndicator, type, name, userFlag);
    else if (m_pChartWnd)
        m_pChartWnd->AddFMChartObject(kMiniIndicator, type, name, userFlag);
}

// Serves both Enter and a double click in the list. The row must be selected as well as current,
// and a name without a type number in the catalogue is dropped.
void CMiniChartIndicaAdd::OnApplyIndica()
{
    QListWidgetItem* row = m_pResults->currentItem();
    if (m_pResults->count() < 1 || !row || !row->isSelected())
        return;
    int userFlag = 1;
    const int type = Catalog().FindIndicaType(row->text(), userFlag);
    if (type < 0)
        return;
    AddIndicator(type, row->text(), userFlag);
}

void CMiniChartIndicaAdd::OnDblclkTree(QTreeWidgetItem* item)
{
    // Folders have no parent item, so a double click on one adds nothing.
    if (!item || !item->parent())
        return;
    int userFlag = 1;
    int type = Catalog().FindIndicaType(item->text(0), userFlag);
    if (type < 0)
        type = item->data(0, Qt::UserRole).toInt();
    AddIndicator(type, item->text(0), userFlag);
}

void CMiniChartIndicaAdd::SelectTreeFromList()
{
    if (QListWidgetItem* row = m_pResults->currentItem())
        SelectTreeItemByName(row->text());
}

// Finds the first indicator of that name in folder order. The outer loop runs on after a match so
// that the remaining folders are collapsed too; the folder of the match is opened again
// afterwards. A name that is not found leaves the whole tree collapsed.
void CMiniChartIndicaAdd::SelectTreeItemByName(const QString& name)
{
    QTreeWidgetItem* found = nullptr;
    for (int i = 0; i < m_pTree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* folder = m_pTree->topLevelItem(i);
        folder->setExpanded(false);
        for (int j = 0; !found && j < folder->childCount(); ++j)
            if (folder->child(j)->text(0) == name)
                found = folder->child(j);
    }
    if (!found)
        return;
    found->parent()->setExpanded(true);
    m_pTree->setCurrentItem(found);
    m_pTree->scrollToItem(found);
}

// Holds the row inside the list: with 3 rows, a step down from row 2 stays at 2 and a step up from
// row 0 stays at 0. It needs at least one row; eventFilter calls it with two or more.
void CMiniChartIndicaAdd::MoveResult(int step)
{
    const int rows = m_pResults->count();
    m_nCurResult = qBound(0, m_nCurResult + step, rows - 1);
    m_pResults->setCurrentRow(m_nCurResult);
    m_pResults->scrollToItem(m_pResults->item(m_nCurResult));
}

bool CMiniChartIndicaAdd::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return CKDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Returning true ends the key here, so Escape does not reach the dialog and close it.
    if (key == Qt::Key_Escape)
        return true;
    // Enter is consumed even with no search rows, which keeps it from acting as the dialog's OK.
    // With rows, the tree selection is brought into line before the indicator is added.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (m_pResults->count() > 0) {
            SelectTreeFromList();
            OnApplyIndica();
        }
        return true;
    }
    if ((key == Qt::Key_Down || key == Qt::Key_Up) && m_bResultShown && m_pResults->count() > 1) {
        MoveResult(key == Qt::Key_Down ? 1 : -1);
        // The list itself does not move the row a second time.
        return watched == m_pResults;
    }
    return CKDialog::eventFilter(watched, event);
}

void CMiniChartIndicaAdd::resizeEvent(QResizeEvent* event)
{
    CKDialog::resizeEvent(event);
    Layout();
}

void CMiniChartIndicaAdd::Layout()
{
    // A resize can arrive before OnInitDialog has bound the controls.
    if (!m_pTree || !m_pSearch)
        return;
    const QRect client = ClientRect();
    // QRect's right and bottom are the last pixels inside, so 1 is added before the margin of 2
    // comes off. A client area 274 wide from 0 gives left 2 and right 272, so the tree is 270
    // wide.
    const int left = client.left() + 2, right = client.right() + 1 - 2, bottom = client.bottom() + 1 - 2;
    // The edit keeps its template place but ends inside the client area: the skinned frame
    // takes the border the template's right margin was drawn for.
    QRect search = m_pSearch->geometry();
    if (search.right() > right - 1)
        search.setRight(right - 1);
    m_pSearch->setGeometry(search);
    int top = search.bottom() + 1 + 4;
    // isVisibleTo asks whether the list would show along with the dialog, so it also answers
    // properly while the dialog is still hidden.
    if (m_bResultShown && m_pResults->isVisibleTo(this)) {
        m_pResults->setGeometry(left, top, right - left, m_nResultHeight);
        top += m_nResultHeight;
    }
    // In a very low window the height stops at 0 instead of going negative.
    m_pTree->setGeometry(left, top, right - left, qMax(bottom - top, 0));
}
