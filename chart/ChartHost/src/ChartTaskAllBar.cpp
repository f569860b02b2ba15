/*
 * Runs the side bar that offers chart types, indicators, signals and item lists in folders, with a
 * search box above them. Folder kinds registered through AddTaskFolderPage become folders and
 * pages in CreateTaskDlg, so the kinds, paths and flags have to be set before it. DoFolderChange
 * has RunPageInit load a page as its folder opens. Search hits are kept as a name and a kind, and
 * are resolved again to show the item in a page's tree or to add it to the focused chart. Size,
 * side and favourite changes go to the chart control as window messages.
 */
#include "ChartTaskAllBar.h"

#include "ChartHostLog.h"
#include "TaskChartTypeRows.h"
#include "TaskIndicaMarks.h"
#include "TaskIndicaNames.h"
#include "TaskIndicaUser.h"
#include "TaskSubAnaly.h"
#include "TaskSubItems.h"
#include "TaskSubZones.h"

#include "ChartHost/ChartFrame.h"

#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/OutlookTLCtrl.h"
#include "ChartKernel/TrackerOverlay.h"

#include "CommonKit/UtilFunc.h"

#include "platform/WinMessages.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// Indexed by folder kind, so the order has to agree with the case numbers in MakePage and
// RunPageInit. DoFolderChange also goes back from a name to its kind, which needs the names to
// stay distinct.
const char16_t* const kFolderNames[] = {u"차트유형",     u"기술적지표", u"기술적신호", u"기술적구간", u"시스템트레이딩",
                                        u"투자자동향",   u"관심종목",   u"시세분석",   u"종목검색",   u"GMT시간",
                                        u"사용자분석",   u"해외선물관심종목", u"FX종목", u"자동조회"};
// Has to equal the number of names above, as it bounds each lookup in the table. Pages exist only
// for the kinds 1 to 12.
constexpr int kTaskFolderCount = 14;
constexpr UINT kFolderIcon = 28442, kFolderIconOpen = 28441;
constexpr int kTaskSplitterWidth = 3;
constexpr int kLeastTaskBarWidth = 10;
// At this height or below, Layout gives the whole bar to the folders and drops the search row.
constexpr int kHideSearchHeight = 200;
constexpr int kSearchRowHeight = 21;
constexpr int kFolderButtonHeight = 23;
constexpr int kTrackerWidth = 5;
constexpr WPARAM kBarResizeTask = 1;
// Shares the lParam of WM_CHART_BAR_RESIZE with the side, which is 0 or 1, so it has to stay clear
// of those two values.
constexpr LPARAM kBarWidthChanged = 4;
constexpr WPARAM kBarSideToggle = 17;
constexpr UINT kFavouriteCommand = 32771;
constexpr UINT kApplyItemsCommand = 2001;
const QString kFavouritesFolder = QStringLiteral("즐겨찾기");
constexpr WPARAM kCtrlEventFavourite = 7;
const QString kListClosedMark = QStringLiteral("▾");
const QString kListOpenMark = QStringLiteral("▴");

} // namespace

QString TaskFolderName(ENTaskFoldPageInfo id)
{
    return id >= 0 && id < kTaskFolderCount ? QString::fromUtf16(kFolderNames[id]) : QString();
}

CChartTaskAllBar::CChartTaskAllBar(ITaskPageControl* control, QWidget* parent) : QWidget(parent), m_pCtrl(control)
{
    m_hWnd = RegisterWindow(this, this);
}

CChartTaskAllBar::~CChartTaskAllBar()
{
    // DrawSplitBar makes the tracker a child of the host window, not of this bar, so it does not
    // go with the bar's own children.
    delete m_pTracker;
    UnregisterWindow(m_hWnd);
}

bool CChartTaskAllBar::CreateTaskDlg()
{
    // The folder control stands for the whole bar: once it exists, a repeated call changes nothing
    // and reports success.
    if (m_pFolderCtrl)
        return true;
    m_pSearchEdit = new QLineEdit(this);
    // The edit's and the list's keys pass through eventFilter first, which gives Enter, Escape and
    // the arrows their meaning for the search.
    m_pSearchEdit->installEventFilter(this);
    QObject::connect(m_pSearchEdit, &QLineEdit::textChanged, this, [this] { OnChangeSearchEdit(); });
    m_pResultList = new QListWidget(this);
    m_pResultList->setSortingEnabled(true);
    m_pResultList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pResultList->setContextMenuPolicy(Qt::CustomContextMenu);
    m_pResultList->installEventFilter(this);
    m_pResultList->hide();
    m_nListHeight = 122;
    QObject::connect(m_pResultList, &QListWidget::itemClicked, this, [this] { OnClickList(); });
    QObject::connect(m_pResultList, &QListWidget::itemDoubleClicked, this, [this] { OnDblclkList(); });
    QObject::connect(m_pResultList, &QWidget::customContextMenuRequested, this,
                     [this](const QPoint& pos) { OnRclickList(pos); });
    m_pSideButton = new QPushButton(QStringLiteral("↔"), this);
    // Stays hidden; the side can also be changed by the kBarSideToggle message, which ends in the
    // same OnSideButton.
    m_pSideButton->hide();
    QObject::connect(m_pSideButton, &QPushButton::clicked, this, [this] { OnSideButton(); });
    m_pDetailButton = new QPushButton(this);
    m_pDetailButton->setToolTip(QStringLiteral("자세히"));
    // The button's picture is none of the installation's: a mark shows whether it opens or
    // closes the list.
    m_pDetailButton->setText(kListClosedMark);
    QObject::connect(m_pDetailButton, &QPushButton::clicked, this, [this] { OnDetailButton(); });

    m_pFolderCtrl = new COutlookTLCtrl;
    m_pFolderCtrl->SetParentCtrl(m_pCtrl ? m_pCtrl->ControlHwnd() : 0);
    if (!m_pFolderCtrl->Create(this, 100)) {
        qCWarning(lcChartHost) << "the task bar's folders could not be made";
        delete m_pFolderCtrl;
        // Back to null, because the other methods take a non-null folder control as one that can
        // be used.
        m_pFolderCtrl = nullptr;
        return false;
    }
    m_pFolderCtrl->SetFolderRepos(1);
    m_pFolderCtrl->EnableResizing(0);
    m_pFolderCtrl->ShowFolderAnimation(0);
    m_pFolderCtrl->SetSkinOverMode(1);
    m_pFolderCtrl->m_nButtonHeight = kFolderButtonHeight;
    // Needs the result list and the detail button made above, since it ends by hiding the list and
    // setting the button's mark.
    BuildTaskFolders(true);
    // Comes after the pages are made, because the skin's colours are also written into the views
    // inside them.
    ChangeFrameSkinType(0, -1);
    Layout();
    return true;
}

// Only records the kind; BuildTaskFolders later makes the folders in this order. The result is the
// kind's position in the list: after the kinds 0, 1 and 6 have been added, the next call returns
// 3.
int CChartTaskAllBar::AddTaskFolderPage(ENTaskFoldPageInfo id)
{
    m_arFolders.append(id);
    return int(m_arFolders.size()) - 1;
}

// Empties the list of kinds and the folder control but leaves the entries of m_arPages alone, so a
// later build can put the same pages into new folders.
void CChartTaskAllBar::InitTaskFolderPage()
{
    m_arFolders.clear();
    if (m_pFolderCtrl)
        m_pFolderCtrl->DestroyOutlokCtrl();
}

void CChartTaskAllBar::SetCurFolder(int index)
{
    if (m_pFolderCtrl)
        m_pFolderCtrl->SetCurFolder(index, false);
}

void CChartTaskAllBar::MakePage(ENTaskFoldPageInfo id)
{
    // Kind 0 consists of rows and has no page. A page that is already there is kept, so making a
    // kind twice does not replace it.
    if (id < 1 || id > 12 || m_arPages[id])
        return;
    CTaskPage* page = nullptr;
    switch (id) {
    case 1: {
        auto* names = new CTaskIndicaNames(m_pFolderCtrl);
        names->m_nFXOrderChart = m_nFXOrderChart;
        names->m_bGlobalDUVChart = m_bGlobalDUVChart;
        // Any value other than 1 reaches the page as 0.
        names->m_bIndustryCate = m_bIndustryCate == 1 ? 1 : 0;
        names->m_bDeriveCate = m_bDeriveCate == 1 ? 1 : 0;
        page = names;
        break;
    }
    case 2:
        page = new CTaskSubAnalySignal(m_pFolderCtrl);
        static_cast<CTaskSubAnalySignal*>(page)->m_nFXOrderChart = m_nFXOrderChart;
        break;
    case 3:
        page = new CTaskSubAnalyRegion(m_pFolderCtrl);
        static_cast<CTaskSubAnalyRegion*>(page)->m_nFXOrderChart = m_nFXOrderChart;
        break;
    case 4:
        page = new CTaskSubAnalyOptimize(m_pFolderCtrl);
        static_cast<CTaskSubAnalyOptimize*>(page)->m_nFXOrderChart = m_nFXOrderChart;
        break;
    case 5:
        page = new CTaskIndicaMarks(m_pFolderCtrl);
        break;
    case 6:
        page = new CTaskSubItemConc(m_pFolderCtrl);
        static_cast<CTaskSubItemConc*>(page)->m_strCommonPath = m_strCommonPath;
        break;
    case 7:
        page = new CTaskSubItemSise(m_pFolderCtrl);
        break;
    case 8:
        page = new CTaskSubItemFind(m_pFolderCtrl);
        break;
    case 9:
        page = new CTaskSubGMT(m_pFolderCtrl);
        break;
    case 10:
        page = new CTaskIndicaUser(m_pFolderCtrl);
        break;
    case 11: {
        auto* overseas = new CTaskSubItemConcF(m_pFolderCtrl);
        overseas->m_strCommonPath = m_strCommonPath;
        overseas->m_strMainExePath = m_strMainExePath;
        page = overseas;
        break;
    }
    case 12:
        page = new CTaskSubFX(m_pFolderCtrl);
        static_cast<CTaskSubFX*>(page)->m_strFXItemList = m_strFxItemList;
        break;
    }
    // The range check at the top and the twelve cases together guarantee a page here. The paths
    // are handed over at this point, so they must be on the bar before; the frame is renewed later
    // by ChangeFrameWnd.
    page->m_pChartCtrl = m_pCtrl;
    page->m_strSysPath = m_strSysPath;
    page->m_strUserPath = m_strUserPath;
    page->m_strTRNumber = m_strTRNumber;
    page->m_pChartWnd = m_pChartWnd;
    m_arPages[id] = page;
}

void CChartTaskAllBar::FillFirstPage(ENTaskFoldPageInfo id)
{
    // The quote and GMT pages are not filled here; the others as their folders open.
    if (id != 7 && id != 9)
        RunPageInit(id);
}

// With first set, the pages are made along with their folders. Without it the folders are built
// around the pages that exist already, as ReloadTaskList does for 100 after it has destroyed the
// old folders.
void CChartTaskAllBar::BuildTaskFolders(bool first)
{
    if (!m_pFolderCtrl)
        return;
    JoinChildView();
    for (int p = 0; p < m_arFolders.size(); ++p) {
        const ENTaskFoldPageInfo id = m_arFolders.at(p);
        // Kind 13 has a name but neither rows nor a page, so it gets no folder.
        if (id < 0 || id > 12)
            continue;
        m_pFolderCtrl->AddFolderRes(TaskFolderName(id), kFolderIcon, kFolderIconOpen, 0);
        if (id == 0) {
            int row = 0;
            for (const TaskChartTypeRow& type : TaskChartTypeRows(m_nFXOrderChart, CUtilFunc::ToInt(m_strTRNumber))) {
                // The names keep the doubled ampersand of menu texts ("P&&F차트"); the folder
                // control writes its rows as they are, so a row shows one.
                const QString text = QString(type.text).replace(QStringLiteral("&&"), QStringLiteral("&"));
                // An entry without a command goes in as a folder item, the others as sub items
                // that carry their command id. The row number counts only the sub items and runs
                // on across folder items: one folder item, two commands, another folder item and
                // one command give the rows 0, 1 and 2.
                if (type.commandId == 0)
                    m_pFolderCtrl->AddFolderItem(text, 0, 0, -1);
                else
                    m_pFolderCtrl->AddSubItem(text, UINT(0), 1, row++, 0, -1, DWORD(type.commandId));
            }
            continue;
        }
        m_pFolderCtrl->AddFolderItem(QString(), 0, 0, -1);
        if (first) {
            MakePage(id);
            if (p == 0)
                FillFirstPage(id);
        }
        // A page whose folder was not listed when the bar was made has no window: an empty row.
        if (m_arPages[id])
            m_pFolderCtrl->AddSubItem(m_arPages[id], 1, true, -1, -1);
    }
    m_pFolderCtrl->CalcMaxItemIndex();
    if (m_pResultList)
        ShowResultList(false, false);
}

// Null for kind 0, for numbers outside 1 to 12 and for a page not made. The static_casts on the
// result rely on MakePage having put the matching class at each index.
CTaskPage* CChartTaskAllBar::PageOf(ENTaskFoldPageInfo id) const
{
    return id >= 1 && id <= 12 ? m_arPages[id] : nullptr;
}

// InitTaskPage differs in its parameters from page to page, so each kind is cast to its own class;
// the kinds 2 and 3 share a base. Kind 7 does nothing here, as its codes come in through
// AddSiseCodeList.
void CChartTaskAllBar::RunPageInit(ENTaskFoldPageInfo kind)
{
    CTaskPage* page = PageOf(kind);
    if (!page)
        return;
    switch (kind) {
    case 1:
        static_cast<CTaskIndicaNames*>(page)->InitTaskPage(true);
        break;
    case 2:
    case 3:
        static_cast<CTaskSubAnalyTree*>(page)->InitTaskPage(true);
        break;
    case 4:
        static_cast<CTaskSubAnalyOptimize*>(page)->InitTaskPage();
        break;
    case 5:
        static_cast<CTaskIndicaMarks*>(page)->InitTaskPage();
        break;
    case 6:
        static_cast<CTaskSubItemConc*>(page)->InitTaskPage(true);
        break;
    case 8:
        static_cast<CTaskSubItemFind*>(page)->InitTaskPage(true);
        break;
    case 9:
        static_cast<CTaskSubGMT*>(page)->InitTaskPage();
        break;
    case 10:
        static_cast<CTaskIndicaUser*>(page)->InitTaskPage(true);
        break;
    case 11:
        static_cast<CTaskSubItemConcF*>(page)->InitTaskPage(true);
        break;
    case 12:
        // The same condition guards this page in ChangeFrameWnd, and the two have to be changed
        // together.
        if (m_nFXOrderChart == 0 || m_nFXOrderChart == 1)
            static_cast<CTaskSubFX*>(page)->InitTaskPage();
        break;
    default:
        break;
    }
}

// The folder is known here by its title, so the kind is found by comparing the title with the name
// table; the title at index 6, for example, initialises page 6. A title that is not in the table
// leaves the current kind as it was, while the index is taken over in either case.
int CChartTaskAllBar::DoFolderChange(int index, const QString& name)
{
    for (int kind = 0; kind < kTaskFolderCount; ++kind) {
        if (name != TaskFolderName(kind))
            continue;
        RunPageInit(kind);
        m_nCurFolderKind = kind;
        break;
    }
    m_nCurFolderIndex = index;
    return 1;
}

void CChartTaskAllBar::ChangeFrameWnd(ChartFrameWindow* wnd, int redraw)
{
    // A null window keeps the former frame everywhere; with redraw 1 such a call still refreshes
    // the check marks.
    if (wnd) {
        m_pChartWnd = wnd;
        m_childView.m_pChartWnd = wnd;
        for (int id = 1; id <= 12; ++id)
            if (m_arPages[id] && (id != 12 || m_nFXOrderChart == 0 || m_nFXOrderChart == 1))
                m_arPages[id]->m_pChartWnd = wnd;
    }
    if (redraw == 1) {
        // The chart-type rows' check marks follow the focused frame.
        m_childView.RefreshPriceKind();
        if (m_pFolderCtrl)
            m_pFolderCtrl->update();
    }
}

void CChartTaskAllBar::ChangeTheme(int)
{
    if (m_pFolderCtrl)
        m_pFolderCtrl->update();
    update();
}

// The argument has a numbering of its own and is no folder kind: 0 reloads page 1, 1 page 4, 2 and
// 3 page 2, and 4 page 3. Each of these, and 100, goes on to reload the user page at the end; any
// other number returns before that.
void CChartTaskAllBar::ReloadTaskList(int kind)
{
    switch (kind) {
    case 0:
        if (auto* page = static_cast<CTaskIndicaNames*>(PageOf(1)))
            page->ReloadTaskPage();
        break;
    case 1:
        if (auto* page = static_cast<CTaskSubAnalyOptimize*>(PageOf(4)))
            page->ReloadTaskPage();
        break;
    case 2:
    case 3:
        if (auto* page = static_cast<CTaskSubAnalyTree*>(PageOf(2)))
            page->ReloadTaskPage();
        break;
    case 4:
        if (auto* page = static_cast<CTaskSubAnalyTree*>(PageOf(3)))
            page->ReloadTaskPage();
        break;
    case 100:
        if (m_pFolderCtrl) {
            // The old folders go first, as BuildTaskFolders adds a folder for each listed kind and
            // would otherwise append a second set.
            m_pFolderCtrl->DestroyOutlokCtrl();
            BuildTaskFolders(false);
            m_pFolderCtrl->update();
        }
        if (auto* page = static_cast<CTaskIndicaNames*>(PageOf(1)))
            page->ReloadTaskPage();
        break;
    default:
        return;
    }
    if (auto* page = static_cast<CTaskIndicaUser*>(PageOf(10)))
        page->ReloadTaskPage();
}

void CChartTaskAllBar::ChangeTaskAutoMarket(const QString& market)
{
    if (market != m_strAutoMarket)
        m_strAutoMarket = market;
}

void CChartTaskAllBar::ChangeFrameSkinType(int redraw, int skin)
{
    m_skin = chart_host::ReadTaskSkin(m_strSysPath, m_strUserPath, skin);
    if (m_pFolderCtrl)
        m_pFolderCtrl->SetFrameSkinColors({m_skin.normalStart, m_skin.normalEnd, m_skin.normalText, m_skin.hotStart,
                                           m_skin.hotEnd, m_skin.hotText, m_skin.sect, m_skin.sectText,
                                           m_skin.normalBorder, m_skin.hotBorder, m_skin.text, m_skin.back});
    // A COLORREF has red in its lowest byte: 0x00332211 gives red 0x11, green 0x22 and blue 0x33.
    const auto colour = [](COLORREF c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); };
    for (CTaskPage* page : m_arPages) {
        if (!page)
            continue;
        // findChildren searches at all depths, so nested trees and lists get the colours too. A
        // view that a page creates afterwards is not covered until the skin is applied again.
        for (QAbstractItemView* view : page->findChildren<QAbstractItemView*>()) {
            QPalette palette = view->palette();
            palette.setColor(QPalette::Base, colour(m_skin.back));
            palette.setColor(QPalette::Text, colour(m_skin.text));
            view->setPalette(palette);
        }
    }
    if (redraw == 1) {
        // The chart-type rows' check marks follow the focused frame.
        m_childView.RefreshPriceKind();
        if (m_pFolderCtrl)
            m_pFolderCtrl->update();
    }
}

void CChartTaskAllBar::RedrawControls()
{
    if (m_pResultList && m_pResultList->isVisible())
        m_pResultList->update();
    for (QWidget* control : {static_cast<QWidget*>(m_pSearchEdit), static_cast<QWidget*>(m_pDetailButton),
                             static_cast<QWidget*>(m_pFolderCtrl)})
        if (control)
            control->update();
    update();
}

// Callers get a number instead of the tree row itself. Both item pages draw from one counter, so a
// handle stands for one group across the two. A null page fails the dynamic_cast like a page of
// another class, and both give -1.
int CChartTaskAllBar::AddGroupTo(CTaskPage* page, const QString& name, int data)
{
    auto* items = dynamic_cast<CTaskSubItemPage*>(page);
    if (!items)
        return -1;
    const int handle = m_nNextGroup++;
    m_mapGroups.insert(handle, items->AddGroup(name, data));
    return handle;
}

int CChartTaskAllBar::AddItemTo(CTaskPage* page, int group, const QString& code, const QString& name)
{
    auto* items = dynamic_cast<CTaskSubItemPage*>(page);
    if (!items)
        return -1;
    // A group the page no longer holds (reset since) takes nothing.
    QTreeWidgetItem* root = m_mapGroups.value(group);
    // This also turns down a handle that was made for the other item page, as its row is not in
    // this tree.
    if (!root || items->Tree()->indexOfTopLevelItem(root) < 0)
        return -1;
    return items->AddItem(root, code, name);
}

int CChartTaskAllBar::AddConcernGroup(const QString& name, int data) { return AddGroupTo(PageOf(6), name, data); }
int CChartTaskAllBar::AddConcernSubItem(int group, const QString& code, const QString& name)
{
    return AddItemTo(PageOf(6), group, code, name);
}
int CChartTaskAllBar::AddSearchGroup(const QString& name, int data) { return AddGroupTo(PageOf(8), name, data); }
int CChartTaskAllBar::AddSearchSubItem(int group, const QString& code, const QString& name)
{
    return AddItemTo(PageOf(8), group, code, name);
}

int CChartTaskAllBar::AddSiseCodeList(int category, const QString& code, const QString& name)
{
    auto* page = static_cast<CTaskSubItemSise*>(PageOf(7));
    return page ? page->AddCodeList(category, code, name) : -1;
}

// -1 says that the page was not made; otherwise the page's own count is given.
int CChartTaskAllBar::GetConcPageState() const
{
    auto* page = static_cast<CTaskSubItemConc*>(PageOf(6));
    return page ? page->GetItemCount() : -1;
}

void CChartTaskAllBar::ResetConcernPage()
{
    if (auto* page = static_cast<CTaskSubItemConc*>(PageOf(6)))
        page->ResetPage();
}

void CChartTaskAllBar::AddFavoriteIndica(const QString& entry)
{
    if (auto* page = static_cast<CTaskIndicaNames*>(PageOf(1)))
        page->AddFavorite(entry);
}

void CChartTaskAllBar::RemoveFavoriteIndica(const QString& entry)
{
    if (auto* page = static_cast<CTaskIndicaNames*>(PageOf(1)))
        page->RemoveFavorite(entry);
}

// Filled anew for each use, so that searching, locating and applying work with the folders and
// flags the bar has at that moment.
TaskSearchScope CChartTaskAllBar::Scope() const
{
    TaskSearchScope scope;
    scope.sysPath = m_strSysPath;
    scope.userPath = m_strUserPath;
    scope.trNumber = CUtilFunc::ToInt(m_strTRNumber);
    scope.fxOrder = m_nFXOrderChart;
    scope.industry = m_bIndustryCate;
    scope.derive = m_bDeriveCate;
    scope.folders = m_arFolders;
    return scope;
}

// Adds to what the list already holds, so callers start from an empty list. Only the name and the
// kind are stored with a row, which is why locating and applying have to call ResolveTaskItem
// again.
void CChartTaskAllBar::SearchTaskItems(const QString& text)
{
    for (const TaskSearchRow& row : ::SearchTaskItems(Scope(), text)) {
        auto* item = new QListWidgetItem(row.name);
        item->setData(Qt::UserRole, row.kind);
        m_pResultList->addItem(item);
    }
}

void CChartTaskAllBar::OnChangeSearchEdit()
{
    const QString text = m_pSearchEdit->text();
    m_pResultList->clear();
    // A text made of spaces counts as blank and closes the list; for other texts the search gets
    // the spaces as typed.
    if (QString(text).remove(QLatin1Char(' ')).isEmpty()) {
        if (m_bListShown)
            ShowResultList(false, true);
        return;
    }
    m_nListCursor = -1;
    SearchTaskItems(text);
    if (!m_bListShown)
        ShowResultList(true, true);
    if (m_pResultList->count() > 0) {
        // The first row becomes current, so Enter works without an arrow key. The list is sorted,
        // so this is the first row in sort order and not necessarily the first hit found.
        m_nListCursor = 0;
        m_pResultList->setCurrentRow(0);
    }
}

void CChartTaskAllBar::MoveListCursor(int step)
{
    if (!m_bListShown || m_pResultList->count() < 2)
        return;
    // The ends hold the cursor instead of wrapping: with 5 rows, a step down from row 4 stays on
    // row 4.
    m_nListCursor = std::clamp(m_nListCursor + step, 0, m_pResultList->count() - 1);
    m_pResultList->setCurrentRow(m_nListCursor);
    m_pResultList->scrollToItem(m_pResultList->currentItem());
}

// Gives the row that follows in reading order, or null after the last. A top-level folder is
// entered even while collapsed, except for the favourites folder, which like the deeper rows is
// entered only while expanded. Names inside a closed favourites folder are therefore passed over.
QTreeWidgetItem* CChartTaskAllBar::NextSearchItem(QTreeWidgetItem* item)
{
    const bool descend = item->parent() ? item->isExpanded() : item->text(0) != kFavouritesFolder || item->isExpanded();
    if (descend && item->childCount() > 0)
        return item->child(0);
    // Up to the first ancestor with a following sibling.
    for (QTreeWidgetItem* at = item; at; at = at->parent()) {
        QTreeWidgetItem* parent = at->parent();
        QTreeWidget* tree = at->treeWidget();
        // A top-level item has no parent, so its position and the number of its siblings come from
        // the tree.
        const int index = parent ? parent->indexOfChild(at) : tree->indexOfTopLevelItem(at);
        const int count = parent ? parent->childCount() : tree->topLevelItemCount();
        if (index + 1 < count)
            return parent ? parent->child(index + 1) : tree->topLevelItem(index + 1);
    }
    return nullptr;
}

// Looks for the name by walking the rows with NextSearchItem, and on success leaves only the
// folder of the found row open, with that row current and in view. The result is false for a null
// tree and for a name that is not met on the walk.
bool CChartTaskAllBar::SelectInTree(QTreeWidget* tree, const QString& name, bool marketName)
{
    if (!tree)
        return false;
    QTreeWidgetItem* found = nullptr;
    QTreeWidgetItem* item = tree->topLevelItemCount() > 0 ? tree->topLevelItem(0) : nullptr;
    while (item && !found) {
        item = NextSearchItem(item);
        if (!item)
            break;
        // With marketName a child is compared together with its parent's text, as the same child
        // text may occur under several parents: B under A is found as "A_B".
        const QString text = marketName && item->parent() ? item->parent()->text(0) + QLatin1Char('_') + item->text(0)
                                                          : item->text(0);
        if (text == name)
            found = item;
    }
    // The walk above depends on which rows are expanded, so the folders may be closed only once it
    // has ended. They are closed even when nothing was found.
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        tree->topLevelItem(i)->setExpanded(false);
    if (!found)
        return false;
    if (found->parent())
        found->parent()->setExpanded(true);
    tree->setCurrentItem(found);
    tree->scrollToItem(found);
    return true;
}

// Kinds without a tree to select in give null, which SelectInTree answers with false.
QTreeWidget* CChartTaskAllBar::PageTree(ENTaskFoldPageInfo id) const
{
    CTaskPage* page = PageOf(id);
    if (!page)
        return nullptr;
    switch (id) {
    case 1:
        return static_cast<CTaskIndicaNames*>(page)->Tree();
    case 2:
    case 3:
        return static_cast<CTaskSubAnalyTree*>(page)->Tree();
    case 5:
        return static_cast<CTaskIndicaMarks*>(page)->Tree();
    case 10:
        return static_cast<CTaskIndicaUser*>(page)->Tree();
    default:
        return nullptr;
    }
}

bool CChartTaskAllBar::SelectIndicaItem(const QString& name) { return SelectInTree(PageTree(1), name, false); }
bool CChartTaskAllBar::SelectSignalItem(const QString& name) { return SelectInTree(PageTree(2), name, false); }
bool CChartTaskAllBar::SelectRegionItem(const QString& name) { return SelectInTree(PageTree(3), name, false); }
bool CChartTaskAllBar::SelectMarketItem(const QString& name) { return SelectInTree(PageTree(5), name, true); }
bool CChartTaskAllBar::SelectUserItem(const QString& name) { return SelectInTree(PageTree(10), name, false); }

void CChartTaskAllBar::OnClickList()
{
    LocateSelectedItem();
}

// A double click is preceded by a single one, so OnClickList has already shown the item and only
// the adding is left.
void CChartTaskAllBar::OnDblclkList()
{
    OnApplyItems();
}

void CChartTaskAllBar::LocateSelectedItem()
{
    const QListWidgetItem* row = m_pResultList ? m_pResultList->currentItem() : nullptr;
    if (!row)
        return;
    const int kind = row->data(Qt::UserRole).toInt();
    const QString text = row->text();
    QString name;
    // Market rows are handled without ResolveTaskItem, since they belong to page 5 whatever the
    // user flag would be.
    if (kind == OBJECT_KIND_MARKET) {
        const int folder = FindKindFolder(m_arFolders, kind, 0, &name);
        if (folder < 0)
            return;
        SetCurFolder(folder);
        // Has to come before the selection, because it is the call that initialises the page whose
        // tree is searched next.
        DoFolderChange(folder, TaskFolderName(5));
        SelectMarketItem(text);
        return;
    }
    // Trading strategies and anything else have no tree to show the row in.
    if (kind != OBJECT_KIND_INDICATOR && kind != OBJECT_KIND_SIGNAL && kind != OBJECT_KIND_PATTERN
        && kind != OBJECT_KIND_REGION && kind != OBJECT_KIND_FILL)
        return;
    int user = 0;
    // Called only for the user flag, which decides between the user folder and the folder of the
    // kind; the number it returns is not needed to find a row by name.
    ResolveTaskItem(Scope(), kind, text, &user);
    const int folder = FindKindFolder(m_arFolders, kind, user, &name);
    if (folder < 0)
        return;
    SetCurFolder(folder);
    if (user == 1) {
        DoFolderChange(folder, TaskFolderName(10));
        SelectUserItem(text);
        return;
    }
    // The name was filled in by FindKindFolder, and DoFolderChange turns it back into the kind of
    // page to initialise.
    DoFolderChange(folder, name);
    if (kind == OBJECT_KIND_INDICATOR)
        SelectIndicaItem(text);
    else if (kind == OBJECT_KIND_SIGNAL || kind == OBJECT_KIND_PATTERN)
        SelectSignalItem(text);
    else
        SelectRegionItem(text);
}

void CChartTaskAllBar::OnApplyItems()
{
    const QListWidgetItem* row = m_pResultList ? m_pResultList->currentItem() : nullptr;
    if (!row || !m_pChartWnd)
        return;
    int kind = row->data(Qt::UserRole).toInt();
    int user = 0;
    const int number = ResolveTaskItem(Scope(), kind, row->text(), &user);
    // An indicator or a fill is not added without a number; the other kinds go on even when the
    // number is negative.
    if ((kind == OBJECT_KIND_INDICATOR || kind == OBJECT_KIND_FILL) && number < 0)
        return;
    // Market rows go to the chart as indicators. The kind is changed only after ResolveTaskItem
    // has seen the real one and after the check above, so a negative number does not stop a market
    // row.
    if (kind == OBJECT_KIND_MARKET) {
        kind = OBJECT_KIND_INDICATOR;
        user = 0;
    }
    CTaskPage::AddToChart(m_pCtrl, m_pChartWnd, kind, number, row->text(), user, true);
}

bool CChartTaskAllBar::AddSelectedToFavourites()
{
    const QListWidgetItem* row = m_pResultList ? m_pResultList->currentItem() : nullptr;
    if (!row || !m_pCtrl)
        return false;
    int user = 0;
    const int number = ResolveTaskItem(Scope(), OBJECT_KIND_INDICATOR, row->text(), &user);
    // An item "ABC" with the number 12 becomes "ABC@12". The message carries a pointer into this
    // local string, so it has to be sent and not posted: the text must live until the control has
    // handled it.
    const QString entry = QStringLiteral("%1@%2").arg(row->text()).arg(number);
    ::SendMessage(m_pCtrl->ControlHwnd(), WM_CHART_CTRL_EVENT, kCtrlEventFavourite,
                  reinterpret_cast<LPARAM>(entry.utf16()));
    return true;
}

void CChartTaskAllBar::OnRclickList(const QPoint& at)
{
    const QListWidgetItem* row = m_pResultList->currentItem();
    if (!row || row->data(Qt::UserRole).toInt() != OBJECT_KIND_INDICATOR)
        return;
    QMenu menu;
    QAction* add = menu.addAction(QStringLiteral("즐겨찾기로 추가"));
    // exec gives null when the menu is dismissed, which never equals the action.
    if (menu.exec(m_pResultList->viewport()->mapToGlobal(at)) == add)
        AddSelectedToFavourites();
}

void CChartTaskAllBar::OnSideButton()
{
    // Swaps 0 and 1: on side 0 the splitter is at the bar's right edge, on side 1 at its left.
    m_nSide = 1 - m_nSide;
    if (m_pCtrl)
        ::SendMessage(m_pCtrl->ControlHwnd(), WM_CHART_BAR_RESIZE, kBarResizeTask, LPARAM(m_nSide));
    // Runs after the message has been handled, so any size the control gives the bar in answer is
    // already the one laid out.
    Layout();
}

void CChartTaskAllBar::OnDetailButton()
{
    // Opened by the button, the list shows what the search text finds, every item of the
    // folders for a blank text (an empty search matches everything), not an empty panel.
    if (!m_bListShown && m_pResultList->count() == 0)
        SearchTaskItems(m_pSearchEdit->text());
    ShowResultList(!m_bListShown, true);
}

// Flag, widget and button mark change together, because the layout, the cursor keys and Enter go
// by the flag.
void CChartTaskAllBar::ShowResultList(bool shown, bool relayout)
{
    m_bListShown = shown;
    m_pResultList->setVisible(shown);
    m_pDetailButton->setText(shown ? kListOpenMark : kListClosedMark);
    if (relayout)
        Layout();
}

void CChartTaskAllBar::Layout()
{
    // Resize events can arrive before CreateTaskDlg has made the controls.
    if (width() < 1 || !m_pFolderCtrl)
        return;
    const int w = width(), h = height();
    // For a width of 200, side 0 puts the strip at x 197 to 199 and the content from 0; side 1
    // puts the strip at 0 to 2 and the content from 3. Both leave 197 pixels usable.
    m_rcSplitter = m_nSide == 0 ? QRect(w - kTaskSplitterWidth, 0, kTaskSplitterWidth, h) : QRect(0, 0, kTaskSplitterWidth, h);
    const int left = m_nSide == 1 ? kTaskSplitterWidth : 0;
    const int usable = w - kTaskSplitterWidth;
    int top = 0;
    if (h <= kHideSearchHeight) {
        // Shrunk to nothing instead of hidden, so that their visibility and m_bListShown still
        // hold when the bar grows again.
        for (QWidget* control : {static_cast<QWidget*>(m_pSearchEdit), static_cast<QWidget*>(m_pResultList),
                                 static_cast<QWidget*>(m_pSideButton), static_cast<QWidget*>(m_pDetailButton)})
            control->setGeometry(0, 0, 0, 0);
    } else {
        // The 22 pixels are the button's 21 and a gap of 1. On side 0 with a width of 200 the edit
        // is 175 wide and covers x 1 to 175, and the button covers 176 to 196, right up to the
        // splitter.
        const int editWidth = (m_nSide == 1 ? left + usable : usable) - 22;
        m_pSearchEdit->setGeometry(m_nSide == 1 ? left : 1, 0, editWidth, kSearchRowHeight);
        m_pDetailButton->setGeometry(editWidth + 1, 0, kSearchRowHeight, kSearchRowHeight);
        top = kSearchRowHeight;
        // isVisibleTo asks whether the list would show if the bar did, so the layout also comes
        // out right while the bar itself is still hidden.
        if (m_bListShown && m_pResultList->isVisibleTo(this)) {
            m_pResultList->setGeometry(left, kSearchRowHeight, usable, m_nListHeight);
            top += m_nListHeight;
        }
    }
    // The folders take what is left: with a list of 122 pixels open they start at 21 + 122 = 143.
    m_pFolderCtrl->setGeometry(left, top, usable, std::max(0, h - top));
    m_pFolderCtrl->update();
    update();
}

void CChartTaskAllBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Layout();
}

void CChartTaskAllBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(m_rcSplitter, Qt::white);
    if (m_nSide == 0) {
        painter.setPen(QPen(QColor(0xA9, 0xA9, 0xA9), 2));
        painter.drawLine(m_rcSplitter.right(), m_rcSplitter.top(), m_rcSplitter.right(), m_rcSplitter.bottom());
    }
}

void CChartTaskAllBar::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    m_ptDragStart = p;
    if (event->button() == Qt::LeftButton && m_rcSplitter.contains(p)) {
        setCursor(Qt::SplitHCursor);
        // The distance from the pointer to the right edge, so that the outline keeps its place
        // under the pointer: a press at 198 in a width of 200 gives 2.
        m_nDragOffset = width() - p.x();
        m_bDragging = true;
        // Keeps the moves and the release coming to the bar when the pointer leaves it, as it does
        // whenever the bar is widened.
        grabMouse();
        setFocus();
        m_rcTracker = m_rcSplitter;
        // Each outline drawn has to be drawn a second time at the same place to go away; the moves
        // and the release below keep these pairs.
        DrawSplitBar(m_rcTracker);
    }
}

void CChartTaskAllBar::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    if (m_rcSplitter.contains(p) || m_bDragging)
        setCursor(Qt::SplitHCursor);
    else
        unsetCursor();
    if (!m_bDragging || !(event->buttons() & Qt::LeftButton))
        return;
    const int x = m_nSide == 0 ? p.x() + m_nDragOffset : p.x();
    // Both corners of this QRect are inclusive, which makes it 5 wide: with the pointer at 250 and
    // an offset of 2, x is 252 and the outline covers 247 to 251.
    const QRect tracker(QPoint(x - kTrackerWidth, m_rcSplitter.top()), QPoint(x - 1, m_rcSplitter.bottom()));
    // The first call takes the old outline away and the second shows the new one. Without the
    // comparison, a move that leaves the outline in place would redraw it for nothing.
    if (tracker != m_rcTracker) {
        DrawSplitBar(m_rcTracker);
        m_rcTracker = tracker;
        DrawSplitBar(m_rcTracker);
    }
}

void CChartTaskAllBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_bDragging)
        return;
    // Takes the last outline away while m_rcTracker still says where it is.
    DrawSplitBar(m_rcTracker);
    m_rcTracker = QRect();
    releaseMouse();
    const int x = event->position().toPoint().x();
    // A press and release without sideways movement changes no size and sends nothing.
    if (x != m_ptDragStart.x()) {
        const QRect frame = geometry();
        if (m_nSide == 0) {
            // The release position becomes the width, as the left edge stays where it is; a
            // release at 4 gives the least width of 10.
            const int newWidth = std::max(kLeastTaskBarWidth, x);
            if (newWidth != width())
                setGeometry(frame.left(), frame.top(), newWidth, frame.height());
        } else {
            // On side 1 the right edge stays and the left one moves. In a bar 200 wide, a release
            // at -30 moves it 30 to the left for a width of 230, while one at 195 is held to 190
            // and leaves a width of 10.
            const int narrower = std::min(x, width() - kLeastTaskBarWidth);
            if (narrower != 0)
                setGeometry(frame.left() + narrower, frame.top(), width() - narrower, frame.height());
        }
        if (m_pCtrl)
            ::PostMessage(m_pCtrl->ControlHwnd(), WM_CHART_BAR_RESIZE, kBarResizeTask, kBarWidthChanged);
    }
    m_bDragging = false;
    m_ptDragStart = QPoint(-1, -1);
}

void CChartTaskAllBar::contextMenuEvent(QContextMenuEvent* event)
{
    // The bar has no menu of its own, and the chart control's must not open over it.
    event->accept();
}

void CChartTaskAllBar::DrawSplitBar(const QRect& rect)
{
    if (rect.isEmpty())
        return;
    // The outline goes on the chart control, or else on the parent, because a widening drag takes
    // it beyond the bar, where the bar's own painting would be cut off.
    QWidget* host = m_pCtrl ? qobject_cast<QWidget*>(WindowOwner(m_pCtrl->ControlHwnd())) : nullptr;
    if (!host)
        host = parentWidget();
    if (!host)
        return;
    // An overlay belongs to the window it was made for, so a change of host needs a new one.
    if (!m_pTracker || m_pTracker->parentWidget() != host) {
        delete m_pTracker;
        m_pTracker = new CTrackerOverlay(host);
    }
    // Goes by way of screen coordinates, since the host need not be the bar's direct parent.
    const QRect onHost(host->mapFromGlobal(mapToGlobal(rect.topLeft())), rect.size());
    // Inverting the same rectangle twice gives the window back.
    if (m_pTracker->Shown() == onHost)
        m_pTracker->hide();
    else
        m_pTracker->ShowAt(onHost);
}

QRect CChartTaskAllBar::TrackerRect() const
{
    return m_pTracker ? m_pTracker->Shown() : QRect();
}

bool CChartTaskAllBar::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == m_pSearchEdit || watched == m_pResultList) && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Escape:
            // Swallowed here, so that Escape reaches neither the edit or the list nor the windows
            // around the bar.
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (m_bListShown && m_pResultList->count() > 0) {
                // Shows the item in its folder first and then adds it to the chart; both steps
                // read the list's current row. Enter is swallowed even when the list is closed or
                // empty.
                LocateSelectedItem();
                OnApplyItems();
            }
            return true;
        case Qt::Key_Down:
            // Lets the user go through the hits while the focus stays in the search edit.
            MoveListCursor(1);
            return false;
        case Qt::Key_Up:
            MoveListCursor(-1);
            return false;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

LRESULT CChartTaskAllBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND) {
        // The command id is in the low word. The two ids of the search list are handled here and
        // the rest go on to OnRowCommand.
        const int id = LOWORD(DWORD(wParam));
        if (id == int(kFavouriteCommand))
            return AddSelectedToFavourites() ? 1 : 0;
        if (id == int(kApplyItemsCommand)) {
            OnApplyItems();
            return 1;
        }
        return OnRowCommand(id);
    }
    if (message == WM_CHART_BAR_RESIZE)
        return OnBarResize(wParam, lParam);
    return 0;
}

// The answer to messages that come to the bar. With kBarResizeTask the lParam is the wanted width,
// unlike in the messages the bar sends, where it is a side or 4. Widths of 0 or less and the
// present width change nothing, and the result is 1 in any case. A 250 sent to a bar of 200 sets
// the width to 250 at x 0, and resizeEvent then lays out the controls.
LRESULT CChartTaskAllBar::OnBarResize(WPARAM wParam, LPARAM lParam)
{
    if (wParam == kBarSideToggle)
        OnSideButton();
    else if (wParam == kBarResizeTask && lParam != width() && lParam > 0)
        setGeometry(0, y(), int(lParam), height());
    return 1;
}
