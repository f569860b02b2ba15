/*
 * Lists the user's own formula objects in one folder per kind and adds a chosen one to a chart.
 * ReadUserPage gathers and sorts the names without a widget; InitTaskPage builds the tree and
 * reads the types of indicators and fills from their files through ReadUserItemType. The kind is
 * stored on the folder item and the type on the entry, and clicks and drops combine the two. The
 * paths and TR number must be set before the fill.
 */
#include "TaskIndicaUser.h"

#include "ChartHostLog.h"
#include "TaskPageFilters.h"

#include "ChartHost/ChartFrame.h"

#include "ChartDialogs/ItemFiles.h"
#include "ChartDialogs/ItemLibrary.h"
#include "ChartKernel/DBSubFILL.h"
#include "ChartKernel/DBSubINDICA.h"

#include "platform/MessageBox.h"
#include "platform/Paths.h"

#include <QFile>
#include <QTreeWidget>

namespace {

struct UserFolderRow {
    const char16_t* text;
    int kind;
};
// The order here is the order of the folders on the page, and each kind selects the library to
// read.
constexpr UserFolderRow kUserFolders[] = {
    {u"지표", OBJECT_KIND_INDICATOR}, {u"전략", OBJECT_KIND_STRATEGY}, {u"신호", OBJECT_KIND_SIGNAL},
    {u"패턴", OBJECT_KIND_PATTERN},   {u"구간", OBJECT_KIND_REGION},   {u"채움", OBJECT_KIND_FILL},
};

// Gets the category by loading the whole record. A missing file, an unreadable one and a damaged
// one are told apart in that order, because they give different results.
template <class Record> int StoredType(const QString& path, const QString& name, bool reportDamage)
{
    if (path.isEmpty() || !QFile::exists(ResolvePath(path)))
        return -1;
    QFile probe(ResolvePath(path));
    // The trial open separates a file that cannot be opened from one with bad content: the first
    // yields the category of a freshly built record, the second -1 below.
    if (!probe.open(QIODevice::ReadOnly))
        return Record().m_category;
    probe.close();
    Record record;
    if (const ItemFileStatus status = LoadItemRecord(path, record); status != ItemFileStatus::Ok) {
        // A damaged file is left out of the chart's choice, not thrown out of the page; the
        // user hears of a damaged indicator (the one a chart cannot do without its type).
        qCWarning(lcChartHost).noquote() << "damaged user item file skipped:" << name << path;
        if (reportDamage)
            AfxMessageBox(ItemFileMessage(status), MB_OK);
        return -1;
    }
    return record.m_category;
}

} // namespace

int ReadUserItemType(const QString& sysPath, const QString& userPath, int kind, const QString& name)
{
    const QString path = CItemLibrary(sysPath, userPath).ItemFile(kind, name, 1);
    if (kind == OBJECT_KIND_INDICATOR)
        return StoredType<CDBSubINDICA>(path, name, true);
    if (kind == OBJECT_KIND_FILL)
        return StoredType<CDBSubFILL>(path, name, false);
    // Strategies, signals, patterns and regions have no type read from a file.
    return -1;
}

QList<UserPageFolder> ReadUserPage(const QString& sysPath, const QString& userPath, int trNumber)
{
    const CItemLibrary library(sysPath, userPath);
    const auto& screens = task_page_filters::kUserStrategyScreens;
    const bool strategies = std::find(screens.begin(), screens.end(), trNumber) != screens.end();
    QList<UserPageFolder> folders;
    for (const UserFolderRow& row : kUserFolders) {
        // On other screens the strategy folder is left out altogether, not shown empty.
        if (row.kind == OBJECT_KIND_STRATEGY && !strategies)
            continue;
        UserPageFolder folder{QString::fromUtf16(row.text), row.kind, {}};
        for (const ItemLibraryEntry& entry : library.ReadUser(row.kind))
            folder.entries.append({entry.name, -1});
        // The stable sort keeps library order for names that differ only in case.
        std::stable_sort(folder.entries.begin(), folder.entries.end(), [](const UserPageEntry& a, const UserPageEntry& b) {
            return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
        });
        folders.append(folder);
    }
    return folders;
}

CTaskIndicaUser::CTaskIndicaUser(QWidget* parent) : CTaskPage(parent)
{
    m_pTree = task_page::MakeTree(this);
    SetMainControl(m_pTree, QSize(155, 87), QRect(0, 0, 155, 86));
}

void CTaskIndicaUser::InitTaskPage(bool bFirst)
{
    if (m_pTree->topLevelItemCount() > 0)
        return;
    if (bFirst)
        m_pTree->setFrameShape(QFrame::StyledPanel);
    for (const UserPageFolder& folder : ReadUserPage(m_strSysPath, m_strUserPath, TRNumber())) {
        // The kind goes into the folder's item data, where the click and drop handlers read it
        // through the entry's parent.
        QTreeWidgetItem* item = task_page::AddFolder(m_pTree, folder.text, folder.kind);
        // Each indicator and fill has its file examined during the fill, so a damaged indicator's
        // message box appears now, and again on each reload, not on the click.
        for (const UserPageEntry& entry : folder.entries) {
            // Indicators and fills carry the type of their definition file; the rest -1.
            const int number = folder.kind == OBJECT_KIND_INDICATOR ? ReadIndicaType(entry.name)
                               : folder.kind == OBJECT_KIND_FILL    ? ReadFillType(entry.name)
                                                                    : entry.number;
            task_page::AddEntry(item, entry.name, number);
        }
    }
}

void CTaskIndicaUser::ReloadTaskPage()
{
    m_pTree->clear();
    InitTaskPage(false);
}

int CTaskIndicaUser::ReadIndicaType(const QString& name) const
{
    return ReadUserItemType(m_strSysPath, m_strUserPath, OBJECT_KIND_INDICATOR, name);
}

int CTaskIndicaUser::ReadFillType(const QString& name) const
{
    return ReadUserItemType(m_strSysPath, m_strUserPath, OBJECT_KIND_FILL, name);
}

void CTaskIndicaUser::OnClickItem(QTreeWidgetItem* item)
{
    AddToChart(m_pChartCtrl, m_pChartWnd, task_page::ItemData(item->parent()), task_page::ItemData(item),
               item->text(0), 1);
}

void CTaskIndicaUser::OnDropItem(QTreeWidgetItem* item, ChartFrameWindow* target)
{
    // The window under the pointer is passed as the chart window, but a control with frame sync on
    // still takes the object in its place.
    AddToChart(m_pChartCtrl, target, task_page::ItemData(item->parent()), task_page::ItemData(item), item->text(0), 1);
}
