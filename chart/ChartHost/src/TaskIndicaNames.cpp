/*
 * Files the shipped indicators into category folders, adds the favourites and acts on clicks,
 * drops and favourites commands. FileIndicaNames works out folders and entries without a widget;
 * InitTaskPage turns them into tree items, appends the merged favourites and sorts each folder.
 * The favourites commands do not touch the tree: they go as events to the chart control, while
 * AddFavorite and RemoveFavorite are what change the folder. The paths, TR number and option
 * members must be set before the fill. Two raw item pointers, the favourites root and the menu
 * target, must be reset whenever their items are deleted.
 */
#include "TaskIndicaNames.h"

#include "ChartHostLog.h"
#include "ConcernIndicaRegistry.h"
#include "TaskPageFilters.h"

#include "ChartHost/ChartFrame.h"

#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/ChartPaths.h"
#include "ChartKernel/MarketCodes.h"

#include "platform/Paths.h"
#include "platform/Profile.h"
#include "platform/Window.h"

#include <QAction>
#include <QMenu>
#include <QTreeWidget>

namespace {

namespace filters = task_page_filters;

// These are row positions in kTaskFolders. Moving a row means changing them, the cases in IsShown
// and the folder constants in the header together.
constexpr int kFavourites = 0;
constexpr int kCompare = 2;
constexpr int kSector = 10;
// The fixed entries carry 9 to 15; below that a number is looked up in the indicator's file.
constexpr int kFirstFixedNumber = 9;

struct FolderRow {
    const char16_t* text;
    int category; // the scale number filed under the folder; -1 for none
};
// A row's position is the folder's identity and its display order; the category is a separate
// number. Scale number 4, for example, is filed under row 3, and scale number 2 under row 10.
constexpr FolderRow kTaskFolders[] = {
    {u"즐겨찾기", -1},  {u"가격지표", 0},   {u"비교분석지표", -1}, {u"모멘텀지표", 4},
    {u"변동성지표", 5}, {u"채널지표", 6},   {u"추세지표", 7},      {u"시장강도지표", 8},
    {u"거래량지표", 1}, {u"기타지표", 9},   {u"업종분석지표", 2},  {u"파생분석지표", 3},
};
constexpr int kTaskFolderCount = int(std::size(kTaskFolders));

bool IsFxChart(const IndicaNamesOptions& options)
{
    return options.fxOrderChart == 0 || options.fxOrderChart == 1;
}

// Decides by table position. An FX chart loses folders 2, 8, 10 and 11 and so shows 8 of the 12;
// with industry and derive both 1 on a chart that is neither FX nor on a global screen, all 12 are
// shown.
bool IsShown(int folder, const IndicaNamesOptions& options)
{
    const bool fx = IsFxChart(options);
    switch (folder) {
    case 2:
    case 8:
        return !fx;
    case 10:
        return options.industry == 1 && !fx;
    case 11:
        return options.derive == 1 && IsGlobalDUVScreen(options.trNumber) != 1 && !fx;
    default:
        return folder >= 0 && folder < kTaskFolderCount;
    }
}

// The folder that files a scale number; -1 for a number no folder takes (10 among them).
int FolderOfCategory(int category)
{
    // The test for a category of at least 0 keeps the rows marked -1 from matching a category of
    // -1.
    for (int i = 0; i < kTaskFolderCount; ++i)
        if (kTaskFolders[i].category >= 0 && kTaskFolders[i].category == category)
            return i;
    return -1;
}

bool IsSkipped(const QString& name, const IndicaNamesOptions& options)
{
    if (filters::Contains(filters::kIndicaAlwaysSkipped, name))
        return true;
    if (IsGlobalDUVScreen(options.trNumber) == 1 && filters::Contains(filters::kIndicaGlobalSkipped, name))
        return true;
    return IsFxChart(options) && filters::Contains(filters::kIndicaFxSkipped, name);
}

} // namespace

QList<IndicaNamesFolder> FileIndicaNames(const QList<ItemLibraryEntry>& system, const IndicaNamesOptions& options)
{
    return FileIndicaNames(system, options, int(system.size()));
}

QList<IndicaNamesFolder> FileIndicaNames(const QList<ItemLibraryEntry>& system, const IndicaNamesOptions& options,
                                         int count)
{
    QList<IndicaNamesFolder> shown;
    // Maps a table position to a position in the shown list, which differ once a folder is hidden.
    // On an FX chart folder 2 is hidden, so folder 3 sits in slot 2.
    int slotOf[kTaskFolderCount];
    for (int i = 0; i < kTaskFolderCount; ++i) {
        slotOf[i] = -1;
        if (IsShown(i, options)) {
            slotOf[i] = int(shown.size());
            shown.append({i, QString::fromUtf16(kTaskFolders[i].text), {}});
        }
    }
    // This return comes before the fixed comparison entries, so an empty list gets bare folders.
    if (count <= 0)
        return shown;
    // A shown folder's slot for a scale number; -1 when the number's folder is none or hidden.
    const auto slotFor = [&](int category) {
        const int folder = FolderOfCategory(category);
        return folder < 0 ? -1 : slotOf[folder];
    };
    for (const ItemLibraryEntry& entry : system) {
        if (IsSkipped(entry.name, options))
            continue;
        const QList<int> numbers = CItemLibrary::ScaleGroups(entry.scale);
        const bool several = entry.scale.contains(QLatin1Char(','));
        // Every number before the last comma files the name until one is negative or hidden.
        bool stopped = false;
        // Numbers 0, 4, 7 file the name under folders 1 and 3 here and under folder 6 below. With
        // 0, 2, 7 and the sector folder hidden, the name goes under folder 1, then the 2 stops it
        // and the 7 is not reached.
        for (qsizetype i = 0; several && i + 1 < numbers.size(); ++i) {
            const int slot = numbers[i] < 0 ? -1 : slotFor(numbers[i]);
            if (slot < 0) {
                stopped = true;
                break;
            }
            shown[slot].entries.append({entry.name, -1});
        }
        // The empty test must come before last(), which needs at least one number.
        if (stopped || numbers.isEmpty())
            continue;
        // The single (or last) number, with the sector folder's exclusions.
        const int last = numbers.last();
        const int slot = last < 0 ? -1 : slotFor(last);
        if (slot < 0)
            continue;
        if (shown[slot].index == kSector && filters::Contains(filters::kIndicaSectorSkipped, entry.name))
            continue;
        // The -1 is below kFirstFixedNumber, so a click looks the class code up in the indicator's
        // file.
        shown[slot].entries.append({entry.name, -1});
    }
    if (slotOf[kCompare] >= 0)
        for (const filters::FixedEntry& fixed : filters::kIndicaCompareEntries)
            shown[slotOf[kCompare]].entries.append({QString::fromUtf16(fixed.name), fixed.number});
    return shown;
}

QList<int> IndicaFoldersOfScale(const QString& scale)
{
    QList<int> folders;
    // No options are taken, so folders hidden on some charts are reported too. A folder appears
    // once even if its number repeats.
    for (const int number : CItemLibrary::ScaleGroups(scale))
        if (const int folder = number < 0 ? -1 : FolderOfCategory(number); folder >= 0 && !folders.contains(folder))
            folders.append(folder);
    return folders;
}

QStringList MergeFavourites(const QStringList& shared, const QStringList& own)
{
    QStringList merged = shared;
    // Lines are compared exactly, case included. Shared A, B with own B, C gives A, B, C.
    for (const QString& line : own)
        if (!shared.contains(line))
            merged.append(line);
    return merged;
}

CTaskIndicaNames::CTaskIndicaNames(QWidget* parent) : CTaskPage(parent)
{
    m_pTree = task_page::MakeTree(this);
    SetMainControl(m_pTree, QSize(155, 87), QRect(0, 0, 155, 87));
}

void CTaskIndicaNames::InitTaskPage(bool bFirst)
{
    if (m_pTree->topLevelItemCount() > 0)
        return;
    if (bFirst)
        m_pTree->setFrameShape(QFrame::StyledPanel);
    const IndicaNamesOptions options{m_nFXOrderChart, m_bIndustryCate, m_bDeriveCate, TRNumber()};
    const CItemLibrary library(m_strSysPath, m_strUserPath);
    const QList<ItemLibraryEntry> system = library.ReadSystem(OBJECT_KIND_INDICATOR);
    // The list's own count decides whether more than the folders is shown (its first name
    // may be empty).
    const int count = CProfileFileReader(library.LibraryFile(OBJECT_KIND_INDICATOR, 0))
                          .GetInt(QStringLiteral("System"), QStringLiteral("Count"), 0);
    QList<QTreeWidgetItem*> folders;
    for (const IndicaNamesFolder& folder : FileIndicaNames(system, options, count)) {
        QTreeWidgetItem* item = task_page::AddFolder(m_pTree, folder.text);
        // Folder 0 is shown under all options, so the root is set before the favourites below are
        // added to it.
        if (folder.index == kFavourites)
            m_hFavoriteRoot = item;
        for (const IndicaNamesEntry& entry : folder.entries)
            task_page::AddEntry(item, entry.name, entry.number);
        folders.append(item);
    }
    if (count <= 0)
        return;
    const QString file = QString::fromUtf16(concern_registry::kFileName);
    // The same file name is read twice, first with an empty screen part for the shared lines, then
    // with the TR number for the screen's own.
    const QStringList shared = concern_registry::ReadEntries(GetPath_Local(m_strUserPath, QString()) + file);
    const QStringList own = concern_registry::ReadEntries(GetPath_Local(m_strUserPath, m_strTRNumber) + file);
    for (const QString& favourite : MergeFavourites(shared, own))
        task_page::AddEntry(m_hFavoriteRoot, favourite, 0);
    // Sorting comes last so that it covers the favourites and the fixed comparison entries, which
    // were both appended after the rest.
    for (QTreeWidgetItem* folder : folders)
        task_page::SortChildren(folder);
}

void CTaskIndicaNames::ReloadTaskPage()
{
    // Clearing the tree deletes its items, so both pointers are dropped first and the refill sets
    // the root anew.
    m_pMenuTarget = nullptr;
    m_hFavoriteRoot = nullptr;
    m_pTree->clear();
    InitTaskPage(false);
}

void CTaskIndicaNames::AddFavorite(const QString& text)
{
    if (!m_hFavoriteRoot)
        return;
    // The entry goes to the end of the folder, unsorted until the next reload. Its 0 makes a click
    // look the class code up.
    task_page::AddEntry(m_hFavoriteRoot, text, 0);
    m_hFavoriteRoot->setExpanded(true);
}

void CTaskIndicaNames::RemoveFavorite(const QString& text)
{
    if (!m_hFavoriteRoot)
        return;
    const bool all = text.compare(QStringLiteral("All"), Qt::CaseInsensitive) == 0;
    // Counting down keeps the remaining indexes valid while children are taken out.
    for (int i = m_hFavoriteRoot->childCount() - 1; all && i >= 0; --i) {
        // An open menu may still refer to this item; without the reset OnCmdMsg would read a
        // deleted one.
        if (m_pMenuTarget == m_hFavoriteRoot->child(i))
            m_pMenuTarget = nullptr;
        delete m_hFavoriteRoot->takeChild(i);
    }
    for (int i = 0; !all && i < m_hFavoriteRoot->childCount(); ++i) {
        if (m_hFavoriteRoot->child(i)->text(0).compare(text, Qt::CaseInsensitive) == 0) {
            if (m_pMenuTarget == m_hFavoriteRoot->child(i))
                m_pMenuTarget = nullptr;
            // takeChild passes ownership to the caller, so the item has to be deleted here.
            delete m_hFavoriteRoot->takeChild(i);
            break;
        }
    }
}

int CTaskIndicaNames::ReadIndicaType(const QString& name) const
{
    return CItemLibrary(m_strSysPath, m_strUserPath).GetIndicaClassCode(name, 0);
}

void CTaskIndicaNames::OnClickItem(QTreeWidgetItem* item)
{
    // A stored 9 or more is used as it is; the -1 of a filed indicator and the 0 of a favourite
    // are replaced by the code from the file.
    int number = task_page::ItemData(item);
    if (number < kFirstFixedNumber)
        number = ReadIndicaType(item->text(0));
    AddToChart(m_pChartCtrl, m_pChartWnd, OBJECT_KIND_INDICATOR, number, item->text(0), 0, true);
}

void CTaskIndicaNames::OnDropItem(QTreeWidgetItem* item, ChartFrameWindow* target)
{
    // The order is the reverse of a click: the file is asked first, and the stored number serves
    // only when the lookup gives a negative code.
    int number = ReadIndicaType(item->text(0));
    if (number < 0)
        number = task_page::ItemData(item);
    target->AddFMChartObject(OBJECT_KIND_INDICATOR, number, item->text(0), 0);
}

QMenu* CTaskIndicaNames::MakeItemMenu(QTreeWidgetItem* item)
{
    // Folders have no parent and end here, as does a null item. The comparison folder is
    // recognised by its text, because no pointer to it is kept.
    QTreeWidgetItem* folder = item ? item->parent() : nullptr;
    if (!folder || folder->text(0) == QString::fromUtf16(kTaskFolders[kCompare].text))
        return nullptr;
    // The command runs later, when an action is triggered, so the entry is remembered here. If a
    // reload happens in between, the target is null and the command is refused.
    m_pMenuTarget = item;
    auto* menu = new QMenu(this);
    const auto add = [menu, this](const QString& text, int id) {
        QAction* action = menu->addAction(text);
        action->setData(id);
        QObject::connect(action, &QAction::triggered, this, [this, id] { OnCmdMsg(id); });
    };
    if (folder == m_hFavoriteRoot) {
        add(QStringLiteral("즐겨찾기에서 삭제"), kCmdRemoveFavourite);
        add(QStringLiteral("전체 삭제"), kCmdRemoveAll);
    } else {
        add(QStringLiteral("즐겨찾기로 추가"), kCmdAddFavourite);
    }
    return menu;
}

void CTaskIndicaNames::OnRClickItem(QTreeWidgetItem* item, const QPoint& globalPos)
{
    if (QMenu* menu = MakeItemMenu(item)) {
        // The menu is a child of the page, so without this attribute each right click would leave
        // one behind until the page is destroyed.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(globalPos);
    }
}

bool CTaskIndicaNames::OnCmdMsg(int id)
{
    switch (id) {
    case kCmdAddFavourite:
    case kCmdRemoveFavourite:
        if (!m_pMenuTarget)
            return false;
        // Code 7 registers the entry and 8 removes it; both carry the entry's text.
        SendCtrlEvent(id == kCmdAddFavourite ? 7 : 8, m_pMenuTarget->text(0));
        return true;
    case kCmdRemoveAll:
        // "All" is the word RemoveFavorite takes for every favourite. No menu target is needed, so
        // this works even after the entry has gone.
        SendCtrlEvent(8, QStringLiteral("All"));
        return true;
    default:
        return false;
    }
}

void CTaskIndicaNames::SendCtrlEvent(int code, const QString& text)
{
    if (!m_pChartCtrl) {
        qCInfo(lcChartHost) << "favourites command without a chart control:" << code << text;
        return;
    }
    // The text lives for the call; the control copies what it keeps.
    const QString entry = text;
    SendMessage(m_pChartCtrl->ControlHwnd(), WM_CHART_CTRL_EVENT, WPARAM(code),
                reinterpret_cast<LPARAM>(entry.utf16()));
}
