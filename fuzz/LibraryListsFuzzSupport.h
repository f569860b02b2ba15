#pragma once

// The indicator tree list of the formula library over item lists ("New_*.dat") of any bytes,
// for the targets that load a list (LibraryLists) and edit it (LibraryListEdits): the same
// bytes are the system and the user list of one kind (the first byte picks it, the second
// the order-chart mode), loaded into a tree list kept for the process and taken back to the
// files at every input.
#include "FuzzFileWrite.h"
#include "FuzzSupport.h"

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

#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace library_lists_fuzz {

struct ListKind {
    int kind;
    const char16_t* caption;
};
// The analysis task page's folders first (their kinds reload as folder + 9), then the rest.
inline const ListKind kListKinds[] = {{9, u"시그널"}, {10, u"캔들패턴"}, {11, u"강세/약세"}, {12, u"채움"},
                                      {2, u"지표"},   {8, u"시스템트레이딩"}, {13, u"기본함수"}};
constexpr int kKinds = int(sizeof kListKinds / sizeof kListKinds[0]);

struct TreeLists {
    QTemporaryDir dir;
    QString system() const { return dir.path() + QStringLiteral("/S/"); }
    QString user() const { return dir.path() + QStringLiteral("/U/"); }
};

// The lists are the process's (making their trees was most of an input's time): the
// analysis page's four folders in one list, the other kinds a list each. Each input takes
// its list back to the files, as a list made over them loads them.
// Set when a list was made: its load made the user lists of its kinds that were missing.
inline bool g_listsMade = true;

inline CTreeListCtrl& KeptTree(const TreeLists& lists, int pick)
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
        g_listsMade = true;
    }
    return *list;
}

// A reload from the files: the analysis page's own, else the list back to its files.
inline void ReloadTree(CTreeListCtrl& list, int pick)
{
    FUZZ_CHECK((pick < 4 ? list.ReloadTree(pick) : list.ReloadFolder(0)) == 1);
}

// The user list as the list reader finds it (the filters may leave some of its items out of
// the tree), and its "Count": one read of the file.
struct UserList {
    int count = 0;
    QStringList names;
    QString lastName; // "Name<count - 1>"
};

inline UserList ReadUserList(const QString& path)
{
    const CProfileFileReader file(path);
    UserList list;
    const QString section = QStringLiteral("User");
    list.count = file.GetInt(section, QStringLiteral("Count"), 0);
    NameListOptions options;
    options.sections = {section};
    options.emptyName = NameListOptions::Skipped;
    for (const NameListEntry& entry : ReadNameListFile(file, options))
        list.names << entry.name;
    if (list.count > 0)
        list.lastName = file.GetString(section, QStringLiteral("Name%1").arg(list.count - 1), QString());
    return list;
}

// The records of the open folder's kind hold live nodes of its tree with their names; the
// names of the section's records.
inline QStringList CheckRecords(const CTreeListCtrl& list, int kind, int section)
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

// The input's list, loaded.
struct LoadedList {
    CTreeListCtrl* list;
    int kind;
    QString userPath;
};

// Writes the bytes as the system and the user list of the kind the input picks (only this
// input's lists are in the folders, as in new folders) and loads the list's folder from them.
inline LoadedList LoadInput(const QByteArray& bytes, int pick, int fxOrderChart)
{
    FuzzApplication<QApplication>();
    // Refusals answer their message box at once.
    static const MessageBoxHook previous = SetMessageBoxHook([](QWidget*, const QString&, const QString&, UINT) { return IDOK; });
    Q_UNUSED(previous);
    const int kind = kListKinds[pick].kind;
    // The folders are the process's; each input writes its lists anew.
    static TreeLists* const kept = new TreeLists;
    const TreeLists& lists = *kept;
    static const bool made = QDir().mkpath(lists.system()) && QDir().mkpath(lists.user());
    FUZZ_CHECK(lists.dir.isValid() && made);
    // Only the files of the last input's kind can be there (a load makes a missing user
    // list), or every kind's once a list was made: removed (those of this input's kind are
    // written over), and this input's written, by their native paths, made once.
    static const std::vector<std::string> everyList = [&lists] {
        std::vector<std::string> paths;
        for (const ListKind& other : kListKinds) {
            for (const QString& folder : {lists.system(), lists.user()})
                paths.push_back(QFile::encodeName(folder + CTreeListCtrl::GetIniFileName(other.kind)).toStdString());
        }
        return paths;
    }();
    static int lastPick = -1;
    if (g_listsMade) {
        for (const std::string& path : everyList)
            ::unlink(path.c_str());
        g_listsMade = false;
    } else if (lastPick != pick) {
        for (int i = 0; i < 2; ++i)
            ::unlink(everyList[std::size_t(2 * lastPick + i)].c_str());
    }
    lastPick = pick;
    for (int i = 0; i < 2; ++i)
        FuzzWriteFile(everyList[std::size_t(2 * pick + i)].c_str(), bytes);
    const QString userPath = lists.user() + CTreeListCtrl::GetIniFileName(kind);
    CTreeListCtrl& list = KeptTree(lists, pick);
    list.SetFX_Order_Chart(fxOrderChart);
    const int folder = pick < 4 ? pick : 0;
    list.SetCurFolder(folder);
    FUZZ_CHECK(list.GetCurFolder() == folder);
    FUZZ_CHECK(list.ReloadFolder(folder) == 1);
    return {&list, kind, userPath};
}

} // namespace library_lists_fuzz
