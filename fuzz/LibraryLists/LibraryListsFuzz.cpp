// The formula library's lists from outside: texts dropped onto a chart window from another
// program, and "New_*.dat" item lists loaded into the indicator tree list.
// Dropped texts, read as UTF-16 units and as UTF-8, through the drop target's conversion:
// no tab is left, every line ends with "\r\n" and no line break stands alone, the lines are
// the dropped lines with their tabs as commas, and converting the result again changes
// nothing.
// Item lists: the same bytes are the system and the user list of one kind (the first byte
// picks it, the second the order-chart mode), loaded into the tree (a list of each kind kept
// for the process and taken back to the files): every record's node is
// in the tree with the record's name, never empty nor over 99 characters, and the user items
// are the names the list reader finds. An added user item raises "Count" by one and is its
// last name; a reload shows it; deleting it lowers "Count" again and leaves the other names
// as they were; a reload shows the names the reader finds.
// Seeds: the drop target tests' texts (code lists with tabs, CR LF and bare LF lines) and
// the tree list tests' lists (both encodings, empty names, lists of codes).
#include "FuzzSupport.h"

#include "ChartWidgets/ChartCodeDropTarget.h"
#include "ChartWidgets/TreeListCtrl.h"

#include "ChartKernel/NameListFile.h"

#include "platform/MessageBox.h"
#include "platform/Profile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <algorithm>
#include <string>
#include <vector>

#include <unistd.h>
#include <limits>

namespace {

void checkConversion(const QString& dropped)
{
    const QString delivered = CDropTarget::ConvertDroppedText(dropped);
    FUZZ_CHECK(!delivered.contains(QLatin1Char('\t')));
    FUZZ_CHECK(delivered.isEmpty() == dropped.isEmpty());
    FUZZ_CHECK(delivered.isEmpty() || delivered.endsWith(QStringLiteral("\r\n")));
    for (qsizetype i = 0; i < delivered.size(); ++i) {
        if (delivered[i] == QLatin1Char('\n'))
            FUZZ_CHECK(i > 0 && delivered[i - 1] == QLatin1Char('\r'));
    }
    QStringList lines = dropped.split(QLatin1Char('\n'));
    if (dropped.endsWith(QLatin1Char('\n')))
        lines.removeLast();
    QStringList deliveredLines = delivered.split(QStringLiteral("\r\n"));
    deliveredLines.removeLast(); // after the last line's end
    if (dropped.isEmpty())
        lines.clear();
    FUZZ_CHECK(lines.size() == deliveredLines.size());
    for (qsizetype i = 0; i < lines.size() && i < deliveredLines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        line.replace(QLatin1Char('\t'), QLatin1Char(','));
        FUZZ_CHECK(line == deliveredLines[i]);
    }
    FUZZ_CHECK(CDropTarget::ConvertDroppedText(delivered) == delivered);
}

struct ListKind {
    int kind;
    const char16_t* caption;
};
// The analysis task page's folders first (their kinds reload as folder + 9), then the rest.
const ListKind kListKinds[] = {{9, u"시그널"}, {10, u"캔들패턴"}, {11, u"강세/약세"}, {12, u"채움"},
                               {2, u"지표"},   {8, u"시스템트레이딩"}, {13, u"기본함수"}};
const QString kAdded = QStringLiteral("FuzzAddedItem");

struct TreeLists {
    QTemporaryDir dir;
    QString system() const { return dir.path() + QStringLiteral("/S/"); }
    QString user() const { return dir.path() + QStringLiteral("/U/"); }
};

// The lists are the process's (making their trees was most of an input's time): the
// analysis page's four folders in one list, the other kinds a list each. Each input takes
// its list back to the files, as a list made over them loads them.
CTreeListCtrl& keptTree(const TreeLists& lists, int pick)
{
    // (Kept for the process: widgets must not outlive the application at exit.)
    static CTreeListCtrl* kept[4] = {};
    CTreeListCtrl*& list = kept[pick < 4 ? 0 : pick - 3];
    if (!list) {
        list = new CTreeListCtrl;
        const int folders = pick < 4 ? 4 : 1;
        for (int f = 0; f < folders; ++f) {
            const ListKind& kind = kListKinds[pick < 4 ? f : pick];
            FUZZ_CHECK(list->AddTree(QString::fromUtf16(kind.caption), lists.system(), lists.user(), kind.kind, -1, 1) == 1);
        }
        list->InitializeOutBar();
    }
    return *list;
}

CTreeListCtrl& loadTree(const TreeLists& lists, int pick, int fxOrderChart)
{
    CTreeListCtrl& list = keptTree(lists, pick);
    list.SetFX_Order_Chart(fxOrderChart);
    const int folder = pick < 4 ? pick : 0;
    list.SetCurFolder(folder);
    FUZZ_CHECK(list.GetCurFolder() == folder);
    FUZZ_CHECK(list.ReloadFolder(folder) == 1);
    return list;
}

// A reload from the files: the analysis page's own, else the list back to its files.
void reloadTree(CTreeListCtrl& list, int pick)
{
    FUZZ_CHECK((pick < 4 ? list.ReloadTree(pick) : list.ReloadFolder(0)) == 1);
}

// The user items the list reader finds (the filters may leave some of them out of the tree).
QStringList userNames(const QString& path)
{
    NameListOptions options;
    options.sections = {QStringLiteral("User")};
    options.emptyName = NameListOptions::Skipped;
    return ReadNameList(path, options);
}

// The records of the open folder's kind hold live nodes of its tree with their names.
QStringList checkRecords(const CTreeListCtrl& list, int kind, int section)
{
    const QTreeWidget* tree = list.GetTreeCtrl(list.GetCurFolder());
    QStringList names;
    for (const tagOUTBARTREEINFO* record : *list.RecordsOfKind(kind)) {
        if (record->nFolder != list.GetCurFolder())
            continue;
        FUZZ_CHECK(record->hItem && record->hItem->treeWidget() == tree);
        FUZZ_CHECK(record->hItem->text(0) == record->strName);
        FUZZ_CHECK(record->hParentItem == record->hItem->parent());
        for (const HTREEITEM other : record->otherItems)
            FUZZ_CHECK(other && other->treeWidget() == tree && other->text(0) == record->strName);
        if (!record->hParentItem)
            continue;
        FUZZ_CHECK(!record->strName.isEmpty() && record->strName.size() <= 99);
        if (record->nSection == section)
            names << record->strName;
    }
    return names;
}

void checkLists(const QByteArray& bytes, int pick, int fxOrderChart)
{
    const int kind = kListKinds[pick].kind;
    // The folders are the process's; each input writes its lists anew.
    static TreeLists* const kept = new TreeLists;
    const TreeLists& lists = *kept;
    static const bool made = QDir().mkpath(lists.system()) && QDir().mkpath(lists.user());
    FUZZ_CHECK(lists.dir.isValid() && made);
    // Only this input's lists are there, as in new folders (removed by their native paths,
    // made once: most are not there).
    static const std::vector<std::string> everyList = [&lists] {
        std::vector<std::string> paths;
        for (const ListKind& other : kListKinds) {
            for (const QString& folder : {lists.system(), lists.user()})
                paths.push_back(QFile::encodeName(folder + CTreeListCtrl::GetIniFileName(other.kind)).toStdString());
        }
        return paths;
    }();
    for (const std::string& path : everyList)
        ::unlink(path.c_str());
    const QString file = CTreeListCtrl::GetIniFileName(kind);
    const QString userPath = lists.user() + file;
    for (const QString& path : {lists.system() + file, userPath}) {
        QFile out(path);
        FUZZ_CHECK(out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size());
    }
    CTreeListCtrl* list = &loadTree(lists, pick, fxOrderChart);
    checkRecords(*list, kind, 0);
    const QStringList before = userNames(userPath);
    const QStringList shown = checkRecords(*list, kind, 1);
    FUZZ_CHECK(shown.size() <= before.size());
    const auto count = [&userPath] { return GetPrivateProfileInt(QStringLiteral("User"), QStringLiteral("Count"), 0, userPath); };
    const int n = std::max(0, count());
    if (n == std::numeric_limits<int>::max())
        return;
    const int scale = kind == 10 || kind == 12 ? 0 : -1;
    const int added = kind == 2 ? list->AddNodeIndica(list->GetCurFolder(), kAdded, 1, kind, QStringLiteral("1"), 0)
                                : list->AddNode(list->GetCurFolder(), kAdded, 1, kind, scale, 0);
    FUZZ_CHECK(added == 0);
    FUZZ_CHECK(count() == n + 1);
    FUZZ_CHECK(GetPrivateProfileString(QStringLiteral("User"), QStringLiteral("Name%1").arg(n), QString(), userPath) ==
               kAdded);

    // A reload from the files shows the added item as its own record.
    reloadTree(*list, pick);
    QStringList names = checkRecords(*list, kind, 1);
    FUZZ_CHECK(names.contains(kAdded));
    tagOUTBARTREEINFO* record = nullptr;
    for (tagOUTBARTREEINFO* candidate : *list->RecordsOfKind(kind)) {
        if (candidate->nSection == 1 && candidate->strName == kAdded && candidate->nFolder == list->GetCurFolder())
            record = candidate;
    }
    FUZZ_CHECK(record);
    const bool earlierTwin = before.contains(kAdded, Qt::CaseInsensitive);
    FUZZ_CHECK(list->DeleteNode(record) == 1);
    FUZZ_CHECK(count() == n);
    if (!earlierTwin) {
        // The added entry was the last: nothing else moved.
        FUZZ_CHECK(userNames(userPath) == before);
    }
    FUZZ_CHECK(!list->RecordsOfKind(kind)->contains(record));

    reloadTree(*list, pick);
    names = checkRecords(*list, kind, 1);
    const QStringList after = userNames(userPath);
    FUZZ_CHECK(names.size() <= after.size());
    for (const QString& name : names)
        FUZZ_CHECK(after.contains(name));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzApplication<QApplication>();
    // Refusals answer their message box at once.
    static const MessageBoxHook previous = SetMessageBoxHook([](QWidget*, const QString&, const QString&, UINT) { return IDOK; });
    Q_UNUSED(previous);
    const QByteArray bytes = FuzzBytes(data, size);
    checkConversion(QString::fromUtf8(bytes));
    checkConversion(QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2));
    const int pick = size > 0 ? data[0] % 7 : 0;
    const int fxOrderChart = size > 1 ? int(data[1] % 3) - 1 : -1;
    checkLists(bytes, pick, fxOrderChart);
    return 0;
}
