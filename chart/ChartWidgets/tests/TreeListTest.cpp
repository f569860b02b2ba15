// The indicator tree list's folders and loading: up to seven folders laid out as 20-pixel
// caption buttons around the open tree, the caption clicks and the folder notices, every
// kind's entries placed under its roots by their "Scale%d" codes, the filters, a missing
// user list made with Count=0, and a folder reloaded from its files.
#include "TreeListTestSupport.h"

#include "ChartWidgets/NEWXTButton.h"

#include "platform/Profile.h"

#include <QSignalSpy>

#include <functional>

namespace {

// One folder as the tests add it: the caption and kind go to AddTree, and the file name is the
// same in the system and the user directory, so one row locates both lists.
struct FolderSpec {
    const char16_t* caption;
    int kind;
    const char16_t* file;
};

// The order matters to the first test, which takes rows 0 to 2 as its folders 0 to 2. The kinds
// have to stay distinct, because the load test looks a row up by its kind.
const FolderSpec kFolders[] = {
    {u"지표", 2, u"New_indica.dat"},   {u"시스템트레이딩", 8, u"New_optimize.dat"}, {u"시그널", 9, u"New_signal.dat"},
    {u"캔들패턴", 10, u"New_pattern.dat"}, {u"강세/약세", 11, u"New_region.dat"},   {u"채움", 12, u"New_fill.dat"},
    {u"기본함수", 13, u"New_function.dat"},
};

// Passes the library's two directories to AddTree and hands its answer back: 1 for an added
// folder. AddTree itself loads the folder, so the list files and the filter settings must be in
// place before this call. The defaults are root scale -1 and list mode 1, the mode that lists the
// moving averages.
int AddFolder(CTreeListCtrl& list, const TreeLibrary& library, const QString& caption, int kind, int rootScale = -1,
              int listMode = 1)
{
    return list.AddTree(caption, library.system(), library.user(), kind, rootScale, listMode);
}

// Two separate lists are used. The first has no parent and is filled up to the limit. The second
// sits in a host that collects its notices, so that geometry, focus and notice counts can be
// followed through one sequence of openings; each count below includes the notices of the steps
// before it.
TEST(TreeList, SevenFoldersAtMostLaidOutAroundTheOpenTreeAndOpenedByTheirCaptions)
{
    TreeLibrary library;
    // Has to exist before the eighth AddTree, whose refusal puts up a message box; the text is
    // read back from here.
    AnsweredMessageBoxes boxes;
    {
        CTreeListCtrl list;
        for (const FolderSpec& folder : kFolders)
            EXPECT_EQ(AddFolder(list, library, QString::fromUtf16(folder.caption), folder.kind), 1);
        // Kind 2 was added already, but it is the number of folders that the message names. A
        // refused folder answers 0 and leaves the count at 7.
        EXPECT_EQ(list.AddTree(QStringLiteral("여덟"), library.system(), library.user(), 2, -1, 0), 0);
        EXPECT_EQ(boxes.texts, QStringList{QStringLiteral("더이상의 폴더를 추가할수 없습니다")});
        EXPECT_EQ(list.GetFolderCount(), 7);
    }

    TreeListHost host;
    host.resize(400, 400);
    // The host owns the list as its Qt parent and deletes it at the end of the test, so there is
    // no delete here.
    auto* list = new CTreeListCtrl(&host);
    // A client area of 200 by 300 inside the two-pixel edge.
    list->setGeometry(10, 10, 204, 304);
    for (int i = 0; i < 3; ++i)
        AddFolder(*list, library, QString::fromUtf16(kFolders[i].caption), kFolders[i].kind);
    EXPECT_EQ(list->GetCurFolder(), 2) << "each added folder is made current, nothing laid out";
    // Opens folder 0 although folder 2 was current after the adds, and tells the host once with
    // the folder's number as lParam.
    EXPECT_EQ(list->InitializeOutBar(), 1);
    ASSERT_EQ(host.Of(TREELIST_NOTIFY_FOLDER).size(), 1);
    EXPECT_EQ(host.Of(TREELIST_NOTIFY_FOLDER)[0].lParam, 0);
    // Qt reports isVisible and hasFocus as true only for widgets in a shown, active window, so the
    // checks below need the host on screen first.
    ShowActive(&host);
    // The second notice: the one from InitializeOutBar came first.
    EXPECT_EQ(list->SetCurFolder(1), 1);
    struct Place {
        int folder;
        QRect button;
        int selected;
    };
    // With folder 1 open, captions 0 and 1 stack from the top at y = 0 and 20, and the caption
    // after the open folder is pushed to the bottom: 300 - 20 = 280. The select status is 1 for
    // the open folder's caption and 0 for the others.
    for (const Place& place : {Place{0, QRect(0, 0, 200, 20), 0}, Place{1, QRect(0, 20, 200, 20), 1},
                               Place{2, QRect(0, 280, 200, 20), 0}}) {
        EXPECT_EQ(list->GetFolderButton(place.folder)->geometry(), place.button) << place.folder;
        EXPECT_EQ(list->GetFolderButton(place.folder)->GetSelectStatus(), place.selected) << place.folder;
        EXPECT_EQ(list->GetFolderButton(place.folder)->height(), CTreeListCtrl::kButtonHeight);
    }
    // The tree fills the gap between caption 1, which ends at 40, and caption 2 at 280, hence 240
    // high. It starts at x = -2 and is 4 wider than the client, so its side borders fall outside
    // the visible area.
    EXPECT_EQ(list->GetTreeCtrl(1)->geometry(), QRect(-2, 40, 204, 240));
    EXPECT_TRUE(list->GetTreeCtrl(1)->isVisible());
    EXPECT_FALSE(list->GetTreeCtrl(0)->isVisible());
    EXPECT_FALSE(list->GetTreeCtrl(2)->isVisible());
    EXPECT_EQ(host.Of(TREELIST_NOTIFY_FOLDER).size(), 2);
    // Opening the folder that is open already still answers 1; the missing notice is the sole
    // difference to a real change.
    EXPECT_EQ(list->SetCurFolder(1), 1);
    EXPECT_EQ(host.Of(TREELIST_NOTIFY_FOLDER).size(), 2) << "the open folder again: no notice";

    // Taking the focus selects nothing; the focus stays with the open folder's tree.
    list->GetTreeCtrl(1)->setFocus();
    EXPECT_TRUE(list->GetTreeCtrl(1)->hasFocus());
    EXPECT_TRUE(host.Of(TREELIST_NOTIFY_SELCHANGE).isEmpty());

    // A click on a caption opens its folder through the button's own message.
    QTest::mouseClick(list->GetFolderButton(2), Qt::LeftButton, {}, QPoint(100, 10));
    // The click landed in the middle of the 200 by 20 caption. Focus was in folder 1's tree, which
    // is now hidden, and has to end up in the newly opened tree without a selection notice.
    EXPECT_EQ(list->GetCurFolder(), 2);
    EXPECT_TRUE(list->GetTreeCtrl(2)->hasFocus());
    EXPECT_TRUE(host.Of(TREELIST_NOTIFY_SELCHANGE).isEmpty());
    EXPECT_EQ(host.Of(TREELIST_NOTIFY_FOLDER).last().lParam, 2);
    // Folder 2 is the last, so no caption is left for the bottom: the three stack at 0, 20 and 40,
    // and the tree runs from 60 to 300, again 240 high.
    EXPECT_EQ(list->GetFolderButton(1)->geometry(), QRect(0, 20, 200, 20));
    EXPECT_EQ(list->GetFolderButton(2)->geometry(), QRect(0, 40, 200, 20));
    EXPECT_EQ(list->GetTreeCtrl(2)->geometry(), QRect(-2, 60, 204, 240));
    // A click on the open caption adds no notice. The three so far are from InitializeOutBar,
    // SetCurFolder(1) and the first click.
    QTest::mouseClick(list->GetFolderButton(2), Qt::LeftButton, {}, QPoint(100, 10));
    EXPECT_EQ(host.Of(TREELIST_NOTIFY_FOLDER).size(), 3);
    // A resize lays the open folder out again.
    list->resize(304, 404);
    // The new size less the two-pixel edges is 300 by 400, so captions are 300 wide and the tree
    // under the third one is 400 - 60 = 340 high.
    EXPECT_EQ(list->GetFolderButton(0)->geometry(), QRect(0, 0, 300, 20));
    EXPECT_EQ(list->GetTreeCtrl(2)->geometry(), QRect(-2, 60, 304, 340));
}

// One kind's lists and the tree the load makes: every root in order with its children.
struct LoadCase {
    const char* what;
    int kind;
    // Lines of the two list files, written as they stand, section header first.
    QStringList system;
    QStringList user;
    // Compared as a whole, so a root that is missing, extra or out of order fails, and so does a
    // child in the wrong order. Children are listed sorted, not in file order.
    QList<QPair<QString, QStringList>> roots;
    // An entry shown under two roots counts once and an entry shown nowhere does not count. In the
    // first case MACD with codes 4 and 7 has two nodes but one record; with RSI, OBV, Mine and
    // Also that makes 5 beside the 10 roots.
    int records; // roots and entries that were placed
};

// Each case gets a fresh library, writes both files, loads a single folder and compares the tree's
// roots and the number of records with the expected ones.
TEST(TreeList, EntriesArePlacedUnderTheRootsTheirCodesName)
{
    // The user root's text for the kinds here, except functions, whose user root has a caption of
    // its own.
    const QString user = QStringLiteral("User");
    // An empty name means different things in the two sections. In the second case the system list
    // stops at the empty Name1, so C is not loaded despite Count=3. In the first case the user
    // list steps over its empty Name1 and still loads Also. An empty scale, as RSI has, puts the
    // entry under the first root.
    const LoadCase cases[] = {
        {"indicators: a list of codes, an empty scale, codes naming no built category",
         2,
         {"[System]", "Count=6", "Name0=MACD", "Scale0=4,7", "Name1=RSI", "Scale1=", "Name2=업종A", "Scale2=2",
          "Name3=Ten", "Scale3=10", "Name4=Eleven", "Scale4=11", "Name5=OBV", "Scale5=1"},
         {"[User]", "Count=3", "Name0=Mine", "Name1=", "Name2=Also"},
         {{"가격지표", {"RSI"}}, {"모멘텀지표", {"MACD"}}, {"변동성지표", {}}, {"채널지표", {}}, {"추세지표", {"MACD"}},
          {"시장강도지표", {}}, {"거래량지표", {"OBV"}}, {"기타지표", {}}, {"파생분석지표", {}}, {user, {"Also", "Mine"}}},
         10 + 5},
        {"indicators: an empty system name ends the list",
         2,
         {"[System]", "Count=3", "Name0=A", "Scale0=0", "Name1=", "Name2=C", "Scale2=0"},
         {"[User]", "Count=0"},
         {{"가격지표", {"A"}}, {"모멘텀지표", {}}, {"변동성지표", {}}, {"채널지표", {}}, {"추세지표", {}},
          {"시장강도지표", {}}, {"거래량지표", {}}, {"기타지표", {}}, {"파생분석지표", {}}, {user, {}}},
         10 + 1},
        {"patterns by code 0-6, other codes nowhere",
         10,
         {"[System]", "Count=3", "Name0=Box", "Scale0=5", "Name1=Nine", "Scale1=9", "Name2=Up", "Scale2=0"},
         {"[User]", "Count=1", "Name0=MyPattern"},
         {{"상승반전패턴", {"Up"}}, {"상승지속패턴", {}}, {"하락반전패턴", {}}, {"하락지속패턴", {}}, {"횡보구간패턴", {}},
          {"박스장세패턴", {"Box"}}, {"추세패턴", {}}, {user, {"MyPattern"}}},
         8 + 3},
        {"fills by their one code; code 2 is shown nowhere",
         12,
         {"[System]", "Count=3", "Name0=Two", "Scale0=2", "Name1=Issue", "Scale1=4", "Name2=Price", "Scale2=0"},
         {"[User]", "Count=0"},
         {{"가격분석", {"Price"}}, {"거래량분석", {}}, {"종목분석", {"Issue"}}, {user, {}}},
         4 + 2},
        {"signals by codes 0 and 1",
         9,
         {"[System]", "Count=2", "Name0=Cross", "Scale0=0", "Name1=Both", "Scale1=0,1"},
         {"[User]", "Count=0"},
         {{"기술적분석신호", {"Both", "Cross"}}, {"전략매매신호", {"Both"}}, {user, {}}},
         3 + 2},
        {"strategies: one node for a single code whatever it is",
         8,
         {"[System]", "Count=1", "Name0=Turtle", "Scale0=37"},
         {"[User]", "Count=0"},
         {{"시템트레이딩", {"Turtle"}}, {user, {}}},
         2 + 1},
        {"regions: no scale read",
         11,
         {"[System]", "Count=1", "Name0=Strong"},
         {"[User]", "Count=1", "Name0=Weak"},
         {{"강세/약세구간", {"Strong"}}, {user, {"Weak"}}},
         2 + 2},
        {"functions: their own user root",
         13,
         {"[System]", "Count=2", "Name0=MA", "Scale0=0", "Name1=ABS", "Scale1=0"},
         {"[User]", "Count=1", "Name0=PivotLine"},
         {{"내장함수", {"ABS", "MA"}}, {"기본함수", {"PivotLine"}}},
         2 + 3},
    };
    for (const LoadCase& c : cases) {
        TreeLibrary library;
        const FolderSpec* spec = nullptr;
        // Goes through the whole table without stopping, so the last row of the kind would win;
        // each kind has one row.
        for (const FolderSpec& folder : kFolders)
            spec = folder.kind == c.kind ? &folder : spec;
        ASSERT_TRUE(spec);
        // Both files are written before AddFolder, since adding the folder is what reads them.
        WriteListFile(library.systemFile(QString::fromUtf16(spec->file)), c.system, ListEncoding::Cp949);
        WriteListFile(library.userFile(QString::fromUtf16(spec->file)), c.user, ListEncoding::Cp949);
        CTreeListCtrl list;
        ASSERT_EQ(AddFolder(list, library, QString::fromUtf16(spec->caption), c.kind), 1);
        list.InitializeOutBar();
        const QTreeWidget* tree = list.GetTreeCtrl(0);
        QList<QPair<QString, QStringList>> roots;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            roots.append({tree->topLevelItem(i)->text(0), ChildTexts(tree->topLevelItem(i))});
        EXPECT_EQ(roots, c.roots) << c.what;
        // Roots have records too, which is why the expected numbers are written as roots plus
        // entries.
        EXPECT_EQ(list.RecordsOfKind(c.kind)->size(), c.records) << c.what;
    }
}

// The same name stands in the system and the user file, and the system entry has two codes. This
// shows how nodes, entries and records relate: several nodes can share one record, while equal
// names in different sections do not.
TEST(TreeList, RecordsOfLoadedNodesCarryTheirSectionScaleAndEveryNodeOfTheirEntry)
{
    TreeLibrary library;
    WriteListFile(library.systemFile("New_indica.dat"), {"[System]", "Count=1", "Name0=MACD", "Scale0=4,7"},
                  ListEncoding::Utf16);
    WriteListFile(library.userFile("New_indica.dat"), {"[User]", "Count=1", "Name0=MACD", "Scale0=10"},
                  ListEncoding::Utf16);
    WriteListFile(library.systemFile("New_fill.dat"), {"[System]", "Count=1", "Name0=Vol", "Scale0=1"},
                  ListEncoding::Cp949);
    CTreeListCtrl list;
    // The root scale 77 is a value none of the categories or entries here uses, so finding it on
    // the user root shows that it came from this argument.
    AddFolder(list, library, QStringLiteral("지표"), 2, 77);
    AddFolder(list, library, QStringLiteral("채움"), 12);
    list.InitializeOutBar();
    const QTreeWidget* tree = list.GetTreeCtrl(0);
    // The codes 4,7 put MACD under the momentum root and the trend root. Each root holds a single
    // entry here, so child(0) is the MACD node.
    QTreeWidgetItem* momentum = RootNamed(tree, QStringLiteral("모멘텀지표"))->child(0);
    QTreeWidgetItem* trend = RootNamed(tree, QStringLiteral("추세지표"))->child(0);
    QTreeWidgetItem* mine = RootNamed(tree, QStringLiteral("User"))->child(0);
    // Code 4 is placed first and code 7 last, so the record's hItem ends up at the trend node, and
    // a lookup from either node has to lead to that one record.
    const tagOUTBARTREEINFO* system = list.GetPosTreeInfo(trend);
    ASSERT_TRUE(system);
    EXPECT_EQ(system->hItem, trend) << "the record holds the node of the last code";
    EXPECT_EQ(list.GetPosTreeInfo(momentum), system) << "the other node is the same entry's";
    EXPECT_EQ(system->nSection, 0);
    EXPECT_EQ(system->strScale, QStringLiteral("4,7"));
    EXPECT_EQ(system->hParentItem, trend->parent());
    // Qt::UserRole + 3 is the role under which a node keeps its data value; the user item below
    // has 0 there.
    EXPECT_EQ(trend->data(0, Qt::UserRole + 3).toInt(), -1) << "system indicators carry the data value -1";
    const tagOUTBARTREEINFO* user = list.GetPosTreeInfo(mine);
    ASSERT_TRUE(user);
    EXPECT_NE(user, system) << "a user item named like a system item has a record of its own";
    EXPECT_EQ(user->nSection, 1);
    EXPECT_EQ(mine->data(0, Qt::UserRole + 3).toInt(), 0);
    // Goes one level up, from an entry's record to its root's record. Asking again from a root
    // gives null, so a caller that climbs further has to check.
    EXPECT_EQ(list.GetParentNodeInfo(user)->strName, QStringLiteral("User"));
    EXPECT_EQ(list.GetParentNodeInfo(user)->nScale, 77) << "the user root takes the root scale";
    // This is the trend root, since the record's parent is the trend node's parent. Its scale is
    // 4, the same as its place counted from 0 among the roots, although the code that files an
    // entry there is 7. A root's nScale and an entry's code are separate numberings.
    EXPECT_EQ(list.GetParentNodeInfo(system)->nScale, 4) << "a category's own scale";
    EXPECT_EQ(list.GetParentNodeInfo(list.GetParentNodeInfo(system)), nullptr);
    // The search runs in tree order and the momentum root stands before the trend root, so it
    // returns the momentum node and not the one held by the record.
    EXPECT_EQ(list.CheckExist(0, QStringLiteral("macd")), momentum) << "the first match, in any letter case";
    EXPECT_EQ(list.CheckExist(0, QStringLiteral("모멘텀지표")), nullptr) << "roots never match";

    // Lookups by name search the open folder's kind, so the fills folder must be opened before Vol
    // can be found.
    list.SetCurFolder(1);
    const tagOUTBARTREEINFO* fill = list.GetPosTreeInfo(QStringLiteral("Vol"));
    ASSERT_TRUE(fill);
    EXPECT_EQ(fill->nScale, 1) << "a system fill keeps its category code";
    EXPECT_EQ(fill->hItem->parent()->text(0), QStringLiteral("거래량분석"));
    EXPECT_EQ(list.GetPosTreeInfo(QStringLiteral("MACD")), nullptr) << "lookups use the open folder's kind";
    // The missing user file of the fills was made with Count=0.
    const IniTable made = ReadWithConfigparser(library.userFile("New_fill.dat"), ListEncoding::Cp949);
    // The whole table is compared, so a further section or key in the created file would fail as
    // well.
    EXPECT_EQ(made, (IniTable{{"User", {{"Count", "0"}}}})) << Describe(made);

    // Finding an item by name selects it, collapsing the other roots.
    list.SetCurFolder(0);
    // Opened by hand so that there is an unrelated root for the search to collapse.
    RootNamed(tree, QStringLiteral("가격지표"))->setExpanded(true);
    // Answers 1 when the name was found and 0 when it was not.
    EXPECT_EQ(list.FindTreeItemPos(QStringLiteral("MACD")), 1);
    EXPECT_EQ(tree->currentItem(), momentum) << "the walk meets the first node of that name";
    EXPECT_TRUE(momentum->parent()->isExpanded());
    EXPECT_FALSE(RootNamed(tree, QStringLiteral("가격지표"))->isExpanded());
    // The current node is the momentum one while the record's hItem is the trend one; the lookup
    // from the current node still reaches the shared record.
    EXPECT_EQ(list.GetCurNodeInfo(), system);
    EXPECT_EQ(list.FindTreeItemPos(QStringLiteral("Nothing")), 0);
}

// Reads the nodes through the item model, the way a view does, then changes one node and counts
// the model's signals.
TEST(TreeList, NodesShowTheirImagesAndDataThroughTheModelAndTellItOfEachChange)
{
    // A system and a user indicator, the user list made by the load.
    TreeLibrary library;
    WriteListFile(library.systemFile("New_indica.dat"), {"[System]", "Count=1", "Name0=MACD", "Scale0=7"},
                  ListEncoding::Utf16);
    CTreeListCtrl list;
    ASSERT_EQ(AddFolder(list, library, QStringLiteral("지표"), 2), 1);
    // The answer for an added node is 0, where AddTree answers 1 for an added folder. The guard
    // below confirms that the node is there.
    ASSERT_EQ(list.AddNodeIndica(0, QStringLiteral("Mine"), 1, 2, QStringLiteral("10"), 1), 0);
    QTreeWidget* tree = list.GetTreeCtrl(0);
    QTreeWidgetItem* systemRoot = RootNamed(tree, QStringLiteral("추세지표"));
    QTreeWidgetItem* userRoot = RootNamed(tree, QStringLiteral("User"));
    // Checked before the table is built, because the table takes child(0) of both roots and reads
    // through the pointers.
    ASSERT_TRUE(systemRoot && userRoot && systemRoot->childCount() == 1 && userRoot->childCount() == 1);
    // The image, the selected image and the data value of each kind of node.
    struct Shown {
        QTreeWidgetItem* node;
        QString text;
        int image, selectedImage, data;
    };
    // The image pair depends on the section, 0 and 1 for system nodes, 2 and 3 for user nodes,
    // roots included. The data value does not follow it: -1 belongs to the system entry alone, and
    // its root has 0.
    const Shown shown[] = {
        {systemRoot, QStringLiteral("추세지표"), 0, 1, 0},
        {systemRoot->child(0), QStringLiteral("MACD"), 0, 1, -1},
        {userRoot, QStringLiteral("User"), 2, 3, 0},
        {userRoot->child(0), QStringLiteral("Mine"), 2, 3, 0},
    };
    const QAbstractItemModel* model = tree->model();
    for (const Shown& s : shown) {
        SCOPED_TRACE(s.text.toStdString());
        const QModelIndex index = tree->indexFromItem(s.node);
        EXPECT_EQ(model->data(index, Qt::DisplayRole).toString(), s.text);
        EXPECT_EQ(model->data(index, Qt::EditRole).toString(), s.text);
        EXPECT_EQ(model->data(index, Qt::UserRole + 1).toInt(), s.image);
        EXPECT_EQ(model->data(index, Qt::UserRole + 2).toInt(), s.selectedImage);
        EXPECT_EQ(model->data(index, Qt::UserRole + 3).toInt(), s.data);
        // A role that was not set, and an image role asked in the second column, must give an
        // invalid variant. A plain toInt would turn both into 0 and hide the difference.
        EXPECT_FALSE(model->data(index, Qt::UserRole + 4).isValid());
        EXPECT_FALSE(model->data(index.siblingAtColumn(1), Qt::UserRole + 1).isValid());
    }

    // A change of a number or of the text is the node's and the views hear of it; the same
    // value again changes nothing.
    QTreeWidgetItem* mine = userRoot->child(0);
    // Made after the nodes exist, so the counts below begin at 0 and cover just the changes made
    // here.
    QSignalSpy changed(tree->model(), &QAbstractItemModel::dataChanged);
    mine->setData(0, Qt::UserRole + 1, 7);
    EXPECT_EQ(mine->data(0, Qt::UserRole + 1).toInt(), 7);
    EXPECT_EQ(changed.size(), 1);
    // Setting the value that is there already must stay silent, so the count remains 1.
    mine->setData(0, Qt::UserRole + 1, 7);
    EXPECT_EQ(changed.size(), 1);
    // A role the tree does not use itself is stored and announced like an ordinary item role; this
    // is the second signal and the new text the third.
    mine->setData(0, Qt::UserRole + 4, QStringLiteral("kept"));
    EXPECT_EQ(mine->data(0, Qt::UserRole + 4).toString(), QStringLiteral("kept"));
    EXPECT_EQ(changed.size(), 2);
    mine->setText(0, QStringLiteral("Yours"));
    EXPECT_EQ(model->data(tree->indexFromItem(mine), Qt::DisplayRole).toString(), QStringLiteral("Yours"));
    EXPECT_EQ(changed.size(), 3);
    // The first argument of dataChanged is the top left index of the changed range; for all three
    // changes it has to be this node.
    for (const QList<QVariant>& change : changed)
        EXPECT_EQ(change.at(0).toModelIndex(), tree->indexFromItem(mine));
}

// Which items a load leaves out by the list mode, the order-chart mode and the screen.
struct FilterCase {
    const char* what;
    int kind;
    // Chooses the file that receives the lines: 0 the system file, otherwise the user file.
    int section;
    // Goes to SetFX_Order_Chart. The cases use -1 for a chart that is no order chart, and both 0
    // and 1 for order charts.
    int fxOrderChart;
    // The screen number given to SetChtTRNumber, empty where the screen plays no part.
    const char* trNumber;
    int listMode;
    // Entries in the order of their records, which is file order here and not the sorted order of
    // the tree.
    QStringList shown;
    QStringList roots; // the system roots, for indicators
};

TEST(TreeList, FiltersLeaveOutItemsByListModeOrderChartAndScreen)
{
    // The names decide as well as the codes. EOM and MACD both have code 4, yet the order chart
    // drops EOM and keeps MACD. List mode 0 drops names 0 to 3 and 7; mode 1 brings back 0 and 7.
    // Name 3 appears in the order-chart case alone.
    const QStringList indicators{"[System]",
                                 "Count=9",
                                 "Name0=가격이동평균",
                                 "Name1=거래대금",
                                 "Name2=이평그물지표",
                                 "Name3=일간누적거래대금",
                                 "Name4=미결제약정",
                                 "Scale4=3",
                                 "Name5=obv",
                                 "Scale5=1",
                                 "Name6=MACD",
                                 "Scale6=4",
                                 "Name7=거래량이동평균",
                                 "Scale7=1",
                                 "Name8=EOM",
                                 "Scale8=4"};
    const QStringList allCategories{"가격지표",   "모멘텀지표", "변동성지표", "채널지표",    "추세지표",
                                    "시장강도지표", "거래량지표", "기타지표",   "파생분석지표", "User"};
    QStringList noDerivatives = allCategories;
    noDerivatives.removeAll(QStringLiteral("파생분석지표"));
    // Starts from the list that already lacks the derivatives root, so an order chart is expected
    // to lose two roots: that one and the volume root.
    QStringList orderChart = noDerivatives;
    orderChart.removeAll(QStringLiteral("거래량지표"));
    const FilterCase cases[] = {
        {"list mode 0", 2, 0, -1, "", 0, {"미결제약정", "obv", "MACD", "EOM"}, allCategories},
        {"list mode 1 shows the moving averages", 2, 0, -1, "", 1,
         {"가격이동평균", "미결제약정", "obv", "MACD", "거래량이동평균", "EOM"}, allCategories},
        {"a global-market screen", 2, 0, -1, "3401", 1, {"가격이동평균", "obv", "MACD", "거래량이동평균", "EOM"}, noDerivatives},
        {"an order chart: no volume indicators", 2, 0, 0, "", 1, {"가격이동평균", "일간누적거래대금", "MACD"}, orderChart},
        {"order-chart functions", 13, 0, 1, "", 0, {"MA"}, {}},
        {"order-chart user signals", 9, 1, 1, "", 0, {"Cross"}, {}},
        {"user signals of another chart", 9, 1, -1, "", 0, {"거래량급증", "Cross"}, {}},
        {"order-chart user regions", 11, 1, 0, "", 0, {"Cross"}, {}},
        {"order-chart user strategies", 8, 1, 0, "", 0, {"Cross"}, {}},
    };
    for (const FilterCase& c : cases) {
        TreeLibrary library;
        const QString file = CTreeListCtrl::GetIniFileName(c.kind);
        const QString caption = c.kind == 2 ? "지표" : c.kind == 13 ? "기본함수" : c.kind == 9 ? "시그널" : c.kind == 11 ? "강세/약세" : "시스템트레이딩";
        QStringList lines = c.kind == 2 ? indicators : QStringList{};
        // Functions and the other kinds get two entries each: a volume-based one that an order
        // chart leaves out, and a neutral one that stays.
        if (c.kind == 13)
            lines = {"[System]", "Count=2", "Name0=OBV", "Name1=MA"};
        else if (c.kind != 2) {
            // The volume entry's name differs by kind, because each kind has its own names to
            // leave out. Signals are loaded once with -1 as well, to show that the same entry is
            // listed outside an order chart.
            const QString volume = c.kind == 9 ? "거래량급증" : c.kind == 11 ? "VR강세구간" : "VR기준값돌파";
            lines = {"[User]", "Count=2", "Name0=" + volume, "Name1=Cross"};
        }
        // One section's file is written per case, so the entries shown come from that section.
        WriteListFile(c.section == 0 ? library.systemFile(file) : library.userFile(file), lines, ListEncoding::Cp949);
        CTreeListCtrl list;
        // Both settings come before AddFolder, because the filters apply while the folder is being
        // read. A change made later shows up after a reload.
        list.SetFX_Order_Chart(c.fxOrderChart);
        list.SetChtTRNumber(QString::fromLatin1(c.trNumber));
        AddFolder(list, library, caption, c.kind, -1, c.listMode);
        list.InitializeOutBar();
        QStringList shown;
        for (const tagOUTBARTREEINFO* record : *list.RecordsOfKind(c.kind)) {
            // A root's record has no parent item; skipping those leaves the entries.
            if (record->hParentItem)
                shown << record->strName;
        }
        EXPECT_EQ(shown, c.shown) << c.what;
        if (c.kind == 2) {
            EXPECT_EQ(RootTexts(list.GetTreeCtrl(0)), c.roots) << c.what;
        }
    }
}

// The analysis task page's layout: signals, patterns, regions and fills in folders 0-3, the
// regions under a caption the lookups do not know.
TEST(TreeList, ReloadRebuildsAFolderFromBothFilesAsTheTaskPageKinds)
{
    // The third caption is deliberately not the regions' usual one. Loading and reloading go by
    // the folder's kind and must still work, while the lookup behind the selection notice goes by
    // the caption and finds nothing.
    TreeLibrary library;
    WriteListFile(library.systemFile("New_region.dat"), {"[System]", "Count=1", "Name0=Strong"}, ListEncoding::Utf16);
    TreeListHost host;
    auto* list = new CTreeListCtrl(&host);
    list->setGeometry(0, 0, 204, 404);
    const QStringList captions{"시그널", "캔들패턴", "구간분석", "채움"};
    // Kinds 9 to 12 in turn: signals, patterns, regions and fills, matching the folder numbers 0
    // to 3.
    for (int i = 0; i < 4; ++i)
        ASSERT_EQ(AddFolder(*list, library, captions[i], 9 + i), 1);
    list->InitializeOutBar();
    list->SetCurFolder(2);
    // This pointer is used again after the reload: the tree widget stays and its items are
    // replaced. Item pointers taken before a reload cannot be relied on in the same way.
    QTreeWidget* tree = list->GetTreeCtrl(2);
    EXPECT_EQ(RootTexts(tree), (QStringList{"강세/약세구간", "User"}));
    EXPECT_EQ(ChildTexts(tree->topLevelItem(0)), QStringList{"Strong"});
    tree->setCurrentItem(tree->topLevelItem(0)->child(0));
    // Stops the test here if no notice came, since last() needs a list that is not empty.
    ASSERT_FALSE(host.Of(TREELIST_NOTIFY_SELCHANGE).isEmpty());
    EXPECT_EQ(host.Of(TREELIST_NOTIFY_SELCHANGE).last().lParam, 0) << "a caption outside the kinds finds no record";

    WriteListFile(library.systemFile("New_region.dat"), {"[System]", "Count=2", "Name0=Strong", "Name1=Another"},
                  ListEncoding::Utf16);
    // Replaces the user file that the first load made, so the reload has to pick up changes in
    // both sections.
    WriteListFile(library.userFile("New_region.dat"), {"[User]", "Count=1", "Name0=Mine"}, ListEncoding::Utf16);
    const qsizetype before = list->RecordsOfKind(11)->size();
    EXPECT_EQ(list->ReloadTree(2), 1);
    EXPECT_EQ(RootTexts(tree), (QStringList{"강세/약세구간", "User"}));
    EXPECT_EQ(ChildTexts(tree->topLevelItem(0)), (QStringList{"Another", "Strong"}));
    EXPECT_EQ(ChildTexts(tree->topLevelItem(1)), QStringList{"Mine"});
    // Two roots and Strong. After the reload it is two roots with Another, Strong and Mine, which
    // makes 5; records left over from before would have raised it to 8.
    EXPECT_EQ(before, 3);
    EXPECT_EQ(list->RecordsOfKind(11)->size(), 5) << "the old records went with their nodes";
    // Reads through each record's node, so a record that still pointed at a removed item would be
    // caught.
    for (const tagOUTBARTREEINFO* record : *list->RecordsOfKind(11))
        EXPECT_EQ(record->hItem->treeWidget(), tree);
    EXPECT_EQ(ChildTexts(list->GetTreeCtrl(0)->topLevelItem(0)), QStringList{}) << "other folders untouched";
}

// Listens to the model during a reload. Roots have to arrive with their items already attached,
// because adding the items one by one to a root in the tree would announce an insertion for each.
TEST(TreeList, AFolderTakesEachSectionsRootsWithTheirItemsInOneInsertion)
{
    // The two files' lines, and the items each root shows after the reload.
    struct Lists {
        QStringList system;
        QStringList user;
        // One list for each root, the system root first and the user root second.
        QList<QStringList> shown;
    };
    // The second case has no user entries: its user root is still inserted, so the number of
    // insertions stays at two.
    const Lists cases[] = {
        {{"[System]", "Count=2", "Name0=Strong", "Name1=Another"}, {"[User]", "Count=1", "Name0=Mine"},
         {{"Another", "Strong"}, {"Mine"}}},
        {{"[System]", "Count=1", "Name0=Strong"}, {"[User]", "Count=0"}, {{"Strong"}, {}}},
    };
    for (const Lists& c : cases) {
        SCOPED_TRACE(c.user.join(u' ').toStdString());
        TreeLibrary library;
        // The folder starts from an empty system list. The reload then finds a changed file and
        // has to build the system roots anew; with an unchanged file it would keep the nodes it
        // has.
        WriteListFile(library.systemFile("New_region.dat"), {"[System]", "Count=0"}, ListEncoding::Utf16);
        TreeListHost host;
        auto* list = new CTreeListCtrl(&host);
        list->setGeometry(0, 0, 204, 404);
        // The captions are just numbers, so the reload cannot depend on a caption that names a
        // kind.
        for (int i = 0; i < 4; ++i)
            ASSERT_EQ(AddFolder(*list, library, QString::number(i), 9 + i), 1);
        list->InitializeOutBar();
        list->SetCurFolder(2);
        WriteListFile(library.systemFile("New_region.dat"), c.system, ListEncoding::Utf16);
        WriteListFile(library.userFile("New_region.dat"), c.user, ListEncoding::Cp949);
        QTreeWidget* tree = list->GetTreeCtrl(2);
        // Set up after the first load and right before the reload, so that it counts the reload's
        // insertions alone.
        QSignalSpy inserted(tree->model(), &QAbstractItemModel::rowsInserted);
        ASSERT_EQ(list->ReloadTree(2), 1);
        // The system roots, then the user root, each insertion of top-level rows only.
        ASSERT_EQ(inserted.size(), 2);
        // The first argument of rowsInserted is the parent index. An invalid one means the rows
        // went in at the top level.
        for (const QList<QVariant>& rows : inserted)
            EXPECT_FALSE(rows.at(0).toModelIndex().isValid());
        EXPECT_EQ(RootTexts(tree), (QStringList{"강세/약세구간", "User"}));
        EXPECT_EQ(ChildTexts(tree->topLevelItem(0)), c.shown.at(0));
        EXPECT_EQ(ChildTexts(tree->topLevelItem(1)), c.shown.at(1));
        // Roots are filled before they join the tree, so it is checked afterwards that each record
        // still agrees with the node's real tree and parent.
        for (const tagOUTBARTREEINFO* record : *list->RecordsOfKind(11)) {
            EXPECT_EQ(record->hItem->treeWidget(), tree);
            EXPECT_EQ(record->hParentItem, record->hItem->parent());
        }
    }
}

// A loaded root shows its items in the order the tree's own sort gives them in file order:
// by text without regard to case, texts equal but for case as the file lists them.
TEST(TreeList, ALoadedRootsItemsAreInTheOrderTheTreesSortGivesThemInFileOrder)
{
    // By the rule above, the first row loads as A, a, b, B, c: A comes before a and b before B
    // because the file has them that way round. The second row adds an exact duplicate, alpha, and
    // a name outside the Latin letters.
    const QStringList orders[] = {
        {"b", "A", "a", "B", "c"},
        {"Zed", "alpha", "ALPHA", "Beta", "alpha", "beta", "가", "Alpha"},
        {"x"},
    };
    for (const QStringList& names : orders) {
        SCOPED_TRACE(names.join(u' ').toStdString());
        TreeLibrary library;
        QStringList user{"[User]", QStringLiteral("Count=%1").arg(names.size())};
        // Entries are numbered from 0 without gaps, and Count is the number of names.
        for (qsizetype i = 0; i < names.size(); ++i)
            user << QStringLiteral("Name%1=%2").arg(i).arg(names[i]);
        WriteListFile(library.userFile("New_function.dat"), user, ListEncoding::Cp949);
        CTreeListCtrl list;
        ASSERT_EQ(list.AddTree(QStringLiteral("기본함수"), library.system(), library.user(), 13, -1, 1), 1);
        // (The user root is the last.)
        const QTreeWidget* tree = list.GetTreeCtrl(0);
        ASSERT_GT(tree->topLevelItemCount(), 0);
        QTreeWidgetItem* root = tree->topLevelItem(tree->topLevelItemCount() - 1);
        // The texts are copied before the nodes are taken out, as this is the order under test.
        const QStringList loaded = ChildTexts(root);
        // The same nodes put back in file order and sorted by the tree.
        QList<QTreeWidgetItem*> nodes = root->takeChildren();
        QList<QTreeWidgetItem*> inFileOrder;
        for (const QString& name : names) {
            // Matches the exact text, case included. Each hit is removed from the remaining nodes,
            // so that the two alpha entries use up two nodes instead of the same one twice.
            const auto at = std::find_if(nodes.begin(), nodes.end(), [&](const QTreeWidgetItem* n) { return n->text(0) == name; });
            ASSERT_NE(at, nodes.end());
            inFileOrder << *at;
            nodes.erase(at);
        }
        // The order before the sort matters: with equal texts the sort keeps the order it is
        // given, so the nodes must stand in file order for the comparison to mean anything.
        root->addChildren(inFileOrder);
        root->sortChildren(0, Qt::AscendingOrder);
        EXPECT_EQ(loaded, ChildTexts(root));
    }
}

// The expected result is not written out. A list that went through old files, a hand-made node and
// other settings is reloaded, and must then read the same as a list newly made over the final
// files.
TEST(TreeList, AReloadedFolderShowsWhatANewListLoadsFromTheSameFiles)
{
    struct Case {
        const char* name;
        const char16_t* caption;
        int kind;
        int listMode;
        int rootScale;
        QStringList system, user;
    };
    const Case cases[] = {
        {"indicators of list mode 1 (the moving averages listed)", u"지표", 2, 1, -1,
         {"[System]", "Count=4", "Name0=가격이동평균", "Scale0=0", "Name1=MACD", "Scale1=4,7", "Name2=OBV", "Scale2=1",
          "Name3=거래대금", "Scale3=1"},
         {"[User]", "Count=2", "Name0=Mine", "Scale0=4", "Name1=Other", "Scale1=2"}},
        {"indicators of list mode 0", u"지표", 2, 0, -1,
         {"[System]", "Count=2", "Name0=가격이동평균", "Scale0=0", "Name1=RSI", "Scale1=4"},
         {"[User]", "Count=1", "Name0=Mine", "Scale0=4"}},
        {"strategies", u"시스템트레이딩", 8, 1, 3, {"[System]", "Count=2", "Name0=Cross", "Scale0=0", "Name1=Break", "Scale1=1"},
         {"[User]", "Count=1", "Name0=Own", "Scale0=0"}},
        {"functions", u"기본함수", 13, 1, -1, {"[기본함수]", "Count=2", "Name0=Avg", "Name1=Sum"}, {"[기본함수]", "Count=1", "Name0=F"}},
        {"signals in a folder of another number", u"시그널", 9, 1, -1, {"[System]", "Count=1", "Name0=Up", "Scale0=0"},
         {"[User]", "Count=1", "Name0=Mine", "Scale0=0"}},
    };
    for (const Case& c : cases) {
        TreeLibrary library;
        const QString file = CTreeListCtrl::GetIniFileName(c.kind);
        // The list is made over other files: a folder before it, and one entry each.
        CTreeListCtrl kept;
        kept.SetFX_Order_Chart(-1);
        // A fills folder goes first so that the folder under test is number 1 and the reload has
        // to respect the folder number.
        ASSERT_EQ(kept.AddTree(QStringLiteral("채움"), library.system(), library.user(), 12, -1, c.listMode), 1);
        // Uses the case's own section line, so the old entry stands in the same section as the
        // entries that replace it.
        WriteListFile(library.systemFile(file), {c.system.first(), "Count=1", "Name0=Old", "Scale0=0"}, ListEncoding::Cp949);
        ASSERT_EQ(kept.AddTree(QString::fromUtf16(c.caption), library.system(), library.user(), c.kind, c.rootScale, c.listMode), 1);
        kept.InitializeOutBar();
        kept.SetCurFolder(1);
        // Indicators take their codes as text and have their own add call; the other kinds take a
        // single number. Both answer 0 for an added node.
        const int added = c.kind == 2 ? kept.AddNodeIndica(1, QStringLiteral("Added"), 1, c.kind, QStringLiteral("1"), 0)
                                      : kept.AddNode(1, QStringLiteral("Added"), 1, c.kind, -1, 0);
        ASSERT_EQ(added, 0) << c.name;
        // The files change and the list is for an order chart now.
        WriteListFile(library.systemFile(file), c.system, ListEncoding::Cp949);
        // Overwrites the user file after the node was added, so Added must be gone after the
        // reload like anything else the new files do not list.
        WriteListFile(library.userFile(file), c.user, ListEncoding::Utf16);
        kept.SetFX_Order_Chart(1);
        ASSERT_EQ(kept.ReloadFolder(1), 1) << c.name;
        CTreeListCtrl made;
        // Set before the folders are added, while the kept list gets it after loading and before
        // the reload; both have to end with the same filtering.
        made.SetFX_Order_Chart(1);
        made.AddTree(QStringLiteral("채움"), library.system(), library.user(), 12, -1, c.listMode);
        made.AddTree(QString::fromUtf16(c.caption), library.system(), library.user(), c.kind, c.rootScale, c.listMode);
        made.InitializeOutBar();
        EXPECT_EQ(FolderText(kept, 1, c.kind), FolderText(made, 1, c.kind)) << c.name;
        EXPECT_FALSE(FolderText(kept, 1, c.kind).join(u' ').contains(QStringLiteral("Old"))) << c.name;
    }
    CTreeListCtrl empty;
    // With no folder at all the reload answers 0.
    EXPECT_EQ(empty.ReloadFolder(0), 0);
}

// A reload keeps the system section's nodes while its file and the settings are as they were
// made from, and reads the file again once it changed, however it changed: each step shows
// what a new list shows over the same files, its roots closed and no item current.
TEST(TreeList, AReloadKeepsTheSystemSectionOnlyWhileItsFileAndSettingsAreTheSame)
{
    // The steps run on one list, one library and one set of settings, so each starts from what the
    // previous ones left: once set, the order chart and the screen number stay to the end.
    TreeLibrary library;
    const QString system = library.systemFile("New_indica.dat");
    const QString user = library.userFile("New_indica.dat");
    const QStringList systemLines{"[System]", "Count=3", "Name0=MACD", "Scale0=4,7", "Name1=OBV", "Scale1=1",
                                  "Name2=RSI", "Scale2=4"};
    WriteListFile(system, systemLines, ListEncoding::Cp949);
    WriteListFile(user, {"[User]", "Count=1", "Name0=Mine", "Scale0=4"}, ListEncoding::Cp949);
    CTreeListCtrl kept;
    ASSERT_EQ(AddFolder(kept, library, QStringLiteral("지표"), 2, -1, 0), 1);
    kept.InitializeOutBar();
    kept.SetCurFolder(0);
    QTreeWidget* tree = kept.GetTreeCtrl(0);
    // Copies of the kept list's settings. The steps assign them within the call that sets them, so
    // the comparison list can be given the same values.
    int fxOrderChart = -1;
    QString screen;

    struct Step {
        const char* name;
        // Runs just before the reload. It returns nothing, which the ASSERT macros inside it
        // require; a failed one leaves that function and not the whole test.
        std::function<void()> change;
        // Whether the first root must be the same object after the reload.
        bool systemKept;
        const char* shown; // a name the folder shows after it
    };
    const Step steps[] = {
        {"nothing changed", [] {}, true, "RSI"},
        {"a user item added", [&] { ASSERT_EQ(kept.AddNodeIndica(0, QStringLiteral("Added"), 1, 2, QStringLiteral("4"), 0), 0); },
         true, "Added"},
        {"the system file written again with the same bytes", [&] { WriteListFile(system, systemLines, ListEncoding::Cp949); },
         true, "RSI"},
        {"the system file rewritten at the same length by another program",
         [&] {
             QStringList lines = systemLines;
             // Index 6 is the Name2 line and the last line is its scale. RSI to RSJ and 4 to 5
             // change one character each, so the file keeps its length and a comparison of sizes
             // would miss the change.
             lines.last() = QStringLiteral("Scale2=5");
             lines[6] = QStringLiteral("Name2=RSJ");
             WriteListFile(system, lines, ListEncoding::Cp949);
         },
         false, "RSJ"},
        {"the system file changed by this process inside a reading",
         [&] {
             // The reload inside this scope reads the file before the write changes it. The reload
             // after the step must then show RSK and not go by what was read earlier in the scope.
             const ProfileFilesReading reading;
             ASSERT_TRUE(kept.ReloadFolder(0));
             ASSERT_TRUE(WritePrivateProfileString(QStringLiteral("System"), QStringLiteral("Name2"), QStringLiteral("RSK"), system));
         },
         false, "RSK"},
        {"an order chart now", [&] { kept.SetFX_Order_Chart(fxOrderChart = 1); }, false, "MACD"},
        {"a global screen now", [&] { kept.SetChtTRNumber(screen = QStringLiteral("3403")); }, false, "MACD"},
        {"a system item deleted", [&] { ASSERT_EQ(kept.DeleteNode(kept.GetPosTreeInfo(QStringLiteral("MACD"))), 1); }, false,
         "RSK"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // Kept for its address alone: after the reload it is compared and not read through, since
        // the item may be gone.
        const QTreeWidgetItem* firstRoot = tree->topLevelItem(0);
        // Opened so that the check for closed roots has something to undo. When the system nodes
        // are kept they would otherwise stay open, which a new list does not show.
        tree->topLevelItem(0)->setExpanded(true);
        tree->setCurrentItem(tree->topLevelItem(0)->child(0));
        step.change();
        ASSERT_EQ(kept.ReloadFolder(0), 1);
        EXPECT_EQ(tree->topLevelItem(0) == firstRoot, step.systemKept);
        // Made anew in each step, after the change and with the current settings set before its
        // folder is added, so it shows what the files give without any reuse.
        CTreeListCtrl made;
        made.SetFX_Order_Chart(fxOrderChart);
        made.SetChtTRNumber(screen);
        ASSERT_EQ(AddFolder(made, library, QStringLiteral("지표"), 2, -1, 0), 1);
        EXPECT_EQ(FolderText(kept, 0, 2), FolderText(made, 0, 2));
        // Equality alone would also hold for two empty folders; the named entry shows that the
        // step's content really arrived.
        EXPECT_TRUE(FolderText(kept, 0, 2).join(u' ').contains(QLatin1String(step.shown)));
        for (int r = 0; r < tree->topLevelItemCount(); ++r)
            EXPECT_FALSE(tree->topLevelItem(r)->isExpanded());
        EXPECT_EQ(tree->currentItem(), nullptr);
    }
}

} // namespace
