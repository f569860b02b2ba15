/*
 * Fills three task-bar pages from the system lists that CItemLibrary reads and puts the chosen
 * definition on a chart. The two tree pages share one cycle: InitTaskPage calls the page's
 * FillTree, which makes the folders and files under them the names ReadKept lets through, then
 * sorts inside each folder. The kind stored on an entry, with the folder's number for a fill, is
 * what a click or drop later hands to the chart. The strategy page does the same with a flat list.
 * m_nFXOrderChart is read while filling, so a later change shows only after ReloadTaskPage.
 */
#include "TaskSubAnaly.h"

#include "TaskPageFilters.h"

#include "ChartHost/ChartFrame.h"

#include "ChartDialogs/ItemLibrary.h"

#include "ChartKernel/ChartMessages.h"

#include "CommonKit/UtilFunc.h"

#include "platform/Window.h"

#include <QEvent>
#include <QListWidget>
#include <QTreeWidget>

#include <algorithm>

namespace filters = task_page_filters;

namespace {

// The position in these two arrays is the folder number that a scale names, so reordering the
// names would move entries to other folders.
const char16_t* const kSignalFolders[] = {u"기술적분석신호", u"전략매매신호"};
const char16_t* const kPatternFolders[] = {u"상승반전패턴", u"상승지속패턴", u"하락반전패턴", u"하락지속패턴",
                                           u"횡보구간패턴", u"박스장세패턴", u"추세패턴"};
// The number is stored as the folder's item data, compared with FillScaleFolder and passed to the
// chart with a fill. It is not the position: the third folder has number 4.
struct FillFolder {
    const char16_t* name;
    int number;
};
const FillFolder kFillFolders[] = {{u"가격영역채움", 0}, {u"거래량영역채움", 1}, {u"분석영역채움", 4}};

// Adds the entries of one list under the folders their scales name.
void FileByScale(const QList<QPair<QString, QString>>& entries, const QList<QTreeWidgetItem*>& folders, int kind)
{
    // An entry gets one row for each folder its scale names and no row when it names none. Passing
    // the folder count keeps every index within the list.
    for (const auto& [name, scale] : entries)
        for (int folder : AnalysisScaleFolders(scale, int(folders.size())))
            task_page::AddEntry(folders.at(folder), name, kind);
}

} // namespace

// With 7 folders, "3" gives {3}, "0,2" gives {0, 2} and "7" gives nothing.
QList<int> AnalysisScaleFolders(const QString& scale, int folderCount)
{
    QList<int> folders;
    if (!scale.contains(QLatin1Char(','))) {
        const int folder = CUtilFunc::ToInt(scale);
        if (folder >= 0 && folder < folderCount)
            folders.append(folder);
        return folders;
    }
    // The first piece out of range ends the reading instead of being skipped: with 7 folders
    // "1,9,2" gives {1}, and the 2 is not reached.
    for (const QString& piece : scale.split(QLatin1Char(','))) {
        const int folder = CUtilFunc::ToInt(piece);
        if (folder < 0 || folder >= folderCount)
            break;
        // A repeated piece (or an empty one after "0,") lists the entry once.
        if (!folders.contains(folder))
            folders.append(folder);
    }
    return folders;
}

int FillScaleFolder(const QString& scale)
{
    const int number = CUtilFunc::ToInt(scale);
    return number == 0 || number == 1 || number == 4 ? number : -1;
}

CTaskSubAnalyTree::CTaskSubAnalyTree(QWidget* parent) : CTaskPage(parent)
{
    m_pTree = task_page::MakeTree(this);
    // Moves without a button count too: the chart hides its trace while the mouse is here.
    m_pTree->viewport()->setMouseTracking(true);
}

// Called from the derived constructors because the margins belong to the derived class, and the
// object is not yet of that class while the base constructor runs.
void CTaskSubAnalyTree::PlaceTree() { SetMainControl(m_pTree, QSize(155, 87), QRect(0, 0, 155, 87)); }

CTaskSubAnalySignal::CTaskSubAnalySignal(QWidget* parent) : CTaskSubAnalyTree(parent) { PlaceTree(); }

CTaskSubAnalyRegion::CTaskSubAnalyRegion(QWidget* parent) : CTaskSubAnalyTree(parent) { PlaceTree(); }

void CTaskSubAnalyTree::InitTaskPage(bool bFirst)
{
    // FillTree adds its folders even when the lists are empty, so after one fill this check stops
    // further calls until the tree is cleared.
    if (m_pTree->topLevelItemCount() > 0)
        return;
    if (bFirst)
        m_pTree->setFrameShape(QFrame::StyledPanel);
    FillTree();
    // Sorting runs after the fill and touches the entries inside each folder; the folders
    // themselves keep the order in which FillTree added them.
    for (int i = 0; i < m_pTree->topLevelItemCount(); ++i)
        task_page::SortChildren(m_pTree->topLevelItem(i));
}

void CTaskSubAnalyTree::ReloadTaskPage()
{
    m_pTree->clear();
    InitTaskPage(false);
}

// Names are dropped when both the chart is an FX order chart and the caller asks for the filter.
// Signals and regions have a skip list; other kinds pass whole even with the filter on. The order
// of ReadSystem is kept.
QList<QPair<QString, QString>> CTaskSubAnalyTree::ReadKept(int kind, bool fxFiltered) const
{
    const bool fx = m_nFXOrderChart == 0 || m_nFXOrderChart == 1;
    QList<QPair<QString, QString>> kept;
    for (const ItemLibraryEntry& entry : CItemLibrary(m_strSysPath, QString()).ReadSystem(kind)) {
        if (fx && fxFiltered) {
            const bool left = kind == OBJECT_KIND_SIGNAL   ? filters::Contains(filters::kSignalFxSkipped, entry.name)
                              : kind == OBJECT_KIND_REGION ? filters::Contains(filters::kRegionFxSkipped, entry.name)
                                                           : false;
            if (left)
                continue;
        }
        kept.append({entry.name, entry.scale});
    }
    return kept;
}

// A fill reads the number from its parent, so it must sit under a folder: one under the folder
// with data 4 gives 4.
int CTaskSubAnalyTree::EntryNumber(const QTreeWidgetItem* item)
{
    return task_page::ItemData(item) == OBJECT_KIND_FILL ? task_page::ItemData(item->parent()) : -1;
}

void CTaskSubAnalyTree::OnClickItem(QTreeWidgetItem* item)
{
    AddToChart(m_pChartCtrl, m_pChartWnd, task_page::ItemData(item), EntryNumber(item), item->text(0), 0, true);
}

void CTaskSubAnalyTree::OnDropItem(QTreeWidgetItem* item, ChartFrameWindow* target)
{
    target->AddFMChartObject(task_page::ItemData(item), EntryNumber(item), item->text(0), 0);
}

bool CTaskSubAnalyTree::eventFilter(QObject* watched, QEvent* event)
{
    constexpr WPARAM kHideTraceOverPage = 6;
    // The message is posted, so the mouse move does not wait for the chart, and the event still
    // goes on to the base class.
    if (event->type() == QEvent::MouseMove && watched == m_pTree->viewport())
        if (HWND chart = WindowFromObject(dynamic_cast<QWidget*>(m_pChartWnd)))
            ::PostMessage(chart, WM_CHART_HIDE_TRACE, kHideTraceOverPage, 0);
    return CTaskPage::eventFilter(watched, event);
}

void CTaskSubAnalySignal::FillTree()
{
    AddSignalTree();
    AddPatternTree();
}

void CTaskSubAnalySignal::AddSignalTree()
{
    QList<QTreeWidgetItem*> folders;
    for (const char16_t* name : kSignalFolders)
        folders.append(task_page::AddFolder(m_pTree, QString::fromUtf16(name), 0));
    FileByScale(ReadKept(OBJECT_KIND_SIGNAL, true), folders, OBJECT_KIND_SIGNAL);
}

void CTaskSubAnalySignal::AddPatternTree()
{
    QList<QTreeWidgetItem*> folders;
    for (const char16_t* name : kPatternFolders)
        folders.append(task_page::AddFolder(m_pTree, QString::fromUtf16(name), 0));
    // Patterns are read without the FX filter, so an FX order chart lists the same ones as a
    // normal chart.
    FileByScale(ReadKept(OBJECT_KIND_PATTERN, false), folders, OBJECT_KIND_PATTERN);
}

void CTaskSubAnalyRegion::FillTree()
{
    AddRegionTree();
    AddFillTree();
}

void CTaskSubAnalyRegion::AddRegionTree()
{
    QTreeWidgetItem* regions = task_page::AddFolder(m_pTree, QStringLiteral("강세/약세구간"), 0);
    // There is one folder for regions, so their scale is not looked at.
    for (const auto& entry : ReadKept(OBJECT_KIND_REGION, true))
        task_page::AddEntry(regions, entry.first, OBJECT_KIND_REGION);
}

void CTaskSubAnalyRegion::AddFillTree()
{
    QList<QTreeWidgetItem*> fills;
    for (const FillFolder& folder : kFillFolders)
        fills.append(task_page::AddFolder(m_pTree, QString::fromUtf16(folder.name), folder.number));
    for (const auto& [name, scale] : ReadKept(OBJECT_KIND_FILL, false)) {
        // Folders are matched by their stored number, not by index: scale 4 finds the third
        // folder, while 2 or 3 becomes -1 and the fill is not listed.
        const int number = FillScaleFolder(scale);
        for (QTreeWidgetItem* folder : fills)
            if (number >= 0 && task_page::ItemData(folder) == number)
                task_page::AddEntry(folder, name, OBJECT_KIND_FILL);
    }
}

CTaskSubAnalyOptimize::CTaskSubAnalyOptimize(QWidget* parent) : CTaskPage(parent)
{
    m_pList = new QListWidget(this);
    m_pList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pList->setSortingEnabled(true);
    SetMainControl(m_pList, QSize(116, 87), QRect(0, 0, 116, 87));
}

void CTaskSubAnalyOptimize::InitTaskPage()
{
    // Unlike the trees, this list has no fixed rows, so when no strategy was kept the next call
    // reads the library again.
    if (m_pList->count() > 0)
        return;
    const bool fx = m_nFXOrderChart == 0 || m_nFXOrderChart == 1;
    int row = 0;
    for (const ItemLibraryEntry& entry : CItemLibrary(m_strSysPath, QString()).ReadSystem(OBJECT_KIND_STRATEGY))
        if (!fx || !filters::Contains(filters::kFxStrategies, entry.name))
            SetListItem(row++, entry.name);
}

void CTaskSubAnalyOptimize::SetListItem(int row, const QString& text)
{
    // The sorted list places the row by its text; the number only counts the rows inserted.
    m_pList->insertItem(std::clamp(row, 0, m_pList->count()), text);
}

void CTaskSubAnalyOptimize::ReloadTaskPage()
{
    m_pList->clear();
    InitTaskPage();
}

void CTaskSubAnalyOptimize::OnClickRow(int)
{
    // Every selected row goes to the focused chart window; no synchronised frames.
    if (!m_pChartWnd)
        return;
    for (const QListWidgetItem* item : m_pList->selectedItems())
        m_pChartWnd->AddFMChartObject(OBJECT_KIND_STRATEGY, -1, item->text(), 0);
}

void CTaskSubAnalyOptimize::OnDropRow(int row, ChartFrameWindow* target)
{
    if (const QListWidgetItem* item = m_pList->item(row))
        target->AddFMChartObject(OBJECT_KIND_STRATEGY, -1, item->text(), 0);
}
