// Editing through the indicator tree list: the list files before and after an add, a copy,
// a delete, a rename and a scale change, in code page 949 and in UTF-16, as Python's
// configparser reads them; every result code of an add; label edits and the Delete and F2
// keys on user items only; and the records found by tree node, so that a user item named
// like a system item is edited in the user's own file.
#include "TreeListTestSupport.h"

#include "platform/Profile.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>

#include <functional>

namespace {

QTreeWidgetItem* ItemNamed(const QTreeWidget* tree, const QString& root, const QString& name)
{
    const QTreeWidgetItem* parent = RootNamed(tree, root);
    for (int i = 0; parent && i < parent->childCount(); ++i) {
        if (parent->child(i)->text(0) == name)
            return parent->child(i);
    }
    return nullptr;
}

tagOUTBARTREEINFO* RecordOf(const CTreeListCtrl& list, const QString& root, const QString& name)
{
    return list.GetPosTreeInfo(ItemNamed(list.GetTreeCtrl(list.GetCurFolder()), root, name));
}

struct EditCase {
    const char* what;
    const char* caption;
    int kind;
    QStringList before; // the user list
    std::function<void(CTreeListCtrl&, TreeListHost&)> edit;
    IniKeys after;
};

TEST(TreeList, EditsRewriteTheUserListAsConfigparserReadsItInBothEncodings)
{
    const EditCase cases[] = {
        {"a user signal added to a list of four: no scale key",
         "시그널",
         9,
         {"[User]", "Count=4", "Name0=하나", "Name1=둘", "Name2=셋", "Name3=넷"},
         [](CTreeListCtrl& list, TreeListHost&) {
             EXPECT_EQ(list.AddNode(0, QStringLiteral("골든크로스"), 1, 9, 0, 0), 0);
             EXPECT_EQ(list.GetCurNodeInfo()->strName, QStringLiteral("골든크로스")) << "the new item is selected";
         },
         {{"Count", "5"}, {"Name0", "하나"}, {"Name1", "둘"}, {"Name2", "셋"}, {"Name3", "넷"}, {"Name4", "골든크로스"}}},
        {"a user pattern added: its scale written",
         "캔들패턴",
         10,
         {"[User]", "Count=0"},
         [](CTreeListCtrl& list, TreeListHost&) { EXPECT_EQ(list.AddNode(0, QStringLiteral("망치형"), 1, 10, 3, 1), 0); },
         {{"Count", "1"}, {"Name0", "망치형"}, {"Scale0", "3"}}},
        {"a copy while NEW_X and NEW_X(2) exist",
         "지표",
         2,
         {"[User]", "Count=3", "Name0=X", "Scale0=10", "Name1=NEW_X", "Scale1=10", "Name2=NEW_X(2)", "Scale2=10"},
         [](CTreeListCtrl& list, TreeListHost&) {
             EXPECT_EQ(list.CopyNode(RecordOf(list, "User", "X")), QStringLiteral("NEW_X(3)"));
         },
         {{"Count", "4"},
          {"Name0", "X"},
          {"Scale0", "10"},
          {"Name1", "NEW_X"},
          {"Scale1", "10"},
          {"Name2", "NEW_X(2)"},
          {"Scale2", "10"},
          {"Name3", "NEW_X(3)"},
          {"Scale3", "10"}}},
        {"entry 1 of 3 deleted: the later keys move up",
         "지표",
         2,
         {"[User]", "Count=3", "Name0=가", "Scale0=1", "Name1=나", "Scale1=2", "Name2=다", "Scale2=3"},
         [](CTreeListCtrl& list, TreeListHost& host) {
             EXPECT_EQ(list.DeleteNode(RecordOf(list, "User", "나")), 1);
             ASSERT_EQ(host.Of(TREELIST_NOTIFY_DELETE).size(), 1);
             EXPECT_EQ(host.Of(TREELIST_NOTIFY_DELETE)[0].name, QStringLiteral("나"));
             EXPECT_EQ(ChildTexts(RootNamed(list.GetTreeCtrl(0), "User")), (QStringList{"가", "다"}));
         },
         {{"Count", "2"}, {"Name0", "가"}, {"Scale0", "1"}, {"Name1", "다"}, {"Scale1", "3"}}},
        {"a rename: the name key moves to the end, its scale stays",
         "지표",
         2,
         {"[User]", "Count=3", "Name0=가", "Scale0=1", "Name1=나", "Scale1=2", "Name2=다", "Scale2=3"},
         [](CTreeListCtrl& list, TreeListHost&) {
             tagOUTBARTREEINFO* record = RecordOf(list, "User", "나");
             EXPECT_EQ(list.RenameItem(record, QStringLiteral("하")), 1);
             EXPECT_EQ(record->strName, QStringLiteral("하"));
             EXPECT_EQ(ChildTexts(RootNamed(list.GetTreeCtrl(0), "User")), (QStringList{"가", "다", "하"}));
         },
         {{"Count", "3"},
          {"Name0", "가"},
          {"Scale0", "1"},
          {"Scale1", "2"},
          {"Name2", "다"},
          {"Scale2", "3"},
          {"Name1", "하"}}},
        {"a scale changed in place",
         "지표",
         2,
         {"[User]", "Count=2", "Name0=가", "Scale0=1", "Name1=나", "Scale1=2"},
         [](CTreeListCtrl& list, TreeListHost&) {
             tagOUTBARTREEINFO* record = RecordOf(list, "User", "나");
             EXPECT_EQ(list.ResetYScale(record, QStringLiteral("4,7")), 1);
             EXPECT_EQ(record->strScale, QStringLiteral("4,7"));
             EXPECT_EQ(list.ResetYScale(RecordOf(list, "User", "가"), 9), 1);
         },
         {{"Count", "2"}, {"Name0", "가"}, {"Scale0", "9"}, {"Name1", "나"}, {"Scale1", "4,7"}}},
    };
    for (const ListEncoding encoding : {ListEncoding::Cp949, ListEncoding::Utf16}) {
        for (const EditCase& c : cases) {
            const std::string what = std::string(c.what) + ", " + EncodingName(encoding);
            TreeLibrary library;
            const QString path = library.userFile(CTreeListCtrl::GetIniFileName(c.kind));
            WriteListFile(path, c.before, encoding);
            TreeListHost host;
            auto* list = new CTreeListCtrl(&host);
            ASSERT_EQ(list->AddTree(QString::fromUtf8(c.caption), library.system(), library.user(), c.kind, -1, 1), 1);
            list->InitializeOutBar();
            c.edit(*list, host);
            QString error;
            const IniTable after = ReadWithConfigparser(path, encoding, &error);
            EXPECT_EQ(after, (IniTable{{"User", c.after}})) << what << "\n" << Describe(after) << error.toStdString();
            EXPECT_EQ(FileStart(path, 2) == QByteArray("\xFF\xFE", 2), encoding == ListEncoding::Utf16)
                << what << ": the file keeps its encoding";
        }
    }
}

TEST(TreeList, AddAnswersEachResultCode)
{
    TreeLibrary library;
    WriteListFile(library.systemFile("New_pattern.dat"), {"[System]", "Count=1", "Name0=Hammer", "Scale0=0"},
                  ListEncoding::Cp949);
    AnsweredMessageBoxes boxes;
    CTreeListCtrl list;
    list.AddTree(QStringLiteral("캔들패턴"), library.system(), library.user(), 10, -1, 0);
    // A folder whose user list cannot be written: its folder does not exist.
    list.AddTree(QStringLiteral("시그널"), library.system(), library.dir.path() + QStringLiteral("/missing/"), 9, -1, 0);
    list.InitializeOutBar();
    const QString userPath = library.userFile("New_pattern.dat");
    const QByteArray untouched = FileStart(userPath, 1000);

    struct Case {
        const char* what;
        int folder;
        QString name;
        int section;
        int scale;
        int check;
        int result;
    };
    const Case cases[] = {
        {"no such folder", -1, "A", 1, 0, 0, 241},
        {"a folder past the last", 2, "A", 1, 0, 0, 241},
        {"an empty name", 0, "", 1, 0, 0, 242},
        {"a name that exists in other letter case", 0, "HAMMER", 1, 0, 1, 2},
        {"a system pattern scale without a root", 0, "Nine", 0, 9, 0, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(list.AddNode(c.folder, c.name, c.section, 10, c.scale, c.check), c.result) << c.what;
        EXPECT_EQ(list.AddNodeIndica(c.folder, c.name, c.section, 10, QString::number(c.scale), c.check), c.result)
            << c.what;
    }
    EXPECT_EQ(boxes.texts, (QStringList{"지정한 이름이 이미 있습니다", "지정한 이름이 이미 있습니다"}));
    EXPECT_EQ(FileStart(userPath, 1000), untouched) << "refused adds change nothing";
    EXPECT_EQ(list.RecordsOfKind(10)->size(), 8 + 1);

    list.SetCurFolder(1);
    EXPECT_EQ(list.AddNode(1, QStringLiteral("Lost"), 1, 9, 0, 0), 5);
    EXPECT_EQ(ChildTexts(RootNamed(list.GetTreeCtrl(1), "User")), QStringList{"Lost"}) << "the node stays";
    EXPECT_TRUE(list.GetPosTreeInfo(QStringLiteral("Lost")));

    list.SetCurFolder(0);
    EXPECT_EQ(list.AddNode(0, QStringLiteral("Star"), 0, 10, 5, 1), 0);
    EXPECT_EQ(ChildTexts(RootNamed(list.GetTreeCtrl(0), "박스장세패턴")), QStringList{"Star"});
    const IniTable system = ReadWithConfigparser(library.systemFile("New_pattern.dat"), ListEncoding::Cp949);
    EXPECT_EQ(system, (IniTable{{"System", {{"Count", "2"}, {"Name0", "Hammer"}, {"Scale0", "0"}, {"Name1", "Star"},
                                            {"Scale1", "5"}}}}))
        << Describe(system);
    list.EnableAdd(0);
    EXPECT_EQ(list.AddNode(0, QStringLiteral("Off"), 1, 10, 0, 0), 1);
    EXPECT_EQ(list.AddNodeIndica(0, QStringLiteral("Off"), 1, 10, QStringLiteral("0"), 0), 1);
}

TEST(TreeList, IndicatorAddedWithCodesIsPlacedUnderEachCategory)
{
    TreeLibrary library;
    CTreeListCtrl list;
    list.AddTree(QStringLiteral("지표"), library.system(), library.user(), 2, -1, 1);
    list.InitializeOutBar();
    const QTreeWidget* tree = list.GetTreeCtrl(0);
    EXPECT_EQ(list.AddNodeIndica(0, QStringLiteral("Mix"), 0, 2, QStringLiteral("4,7"), 0), 0);
    EXPECT_EQ(ChildTexts(RootNamed(tree, "모멘텀지표")), QStringList{"Mix"});
    EXPECT_EQ(ChildTexts(RootNamed(tree, "추세지표")), QStringList{"Mix"});
    const tagOUTBARTREEINFO* record = list.GetCurNodeInfo();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->hItem->parent()->text(0), QStringLiteral("추세지표"));
    EXPECT_EQ(list.GetPosTreeInfo(RootNamed(tree, "모멘텀지표")->child(0)), record);
    EXPECT_EQ(list.AddNodeIndica(0, QStringLiteral("Two"), 1, 2, QStringLiteral("4,7"), 0), 0);
    EXPECT_EQ(ChildTexts(RootNamed(tree, "User")), (QStringList{"Two", "Two"})) << "every code gives the user root";
    EXPECT_EQ(list.AddNodeIndica(0, QStringLiteral("Nowhere"), 0, 2, QStringLiteral("2"), 0), 3);
    // Deleting the entry takes every node it placed.
    tagOUTBARTREEINFO* mix = list.GetPosTreeInfo(QStringLiteral("Mix"));
    EXPECT_EQ(list.DeleteNode(mix), 1);
    EXPECT_EQ(ChildTexts(RootNamed(tree, "모멘텀지표")), QStringList{});
    EXPECT_EQ(ChildTexts(RootNamed(tree, "추세지표")), QStringList{});
    const IniTable system = ReadWithConfigparser(library.systemFile("New_indica.dat"), ListEncoding::Cp949);
    EXPECT_EQ(system, (IniTable{{"System", {{"Count", "0"}}}})) << Describe(system);
}

// A key as the user presses it; a closed editor is gone afterwards.
void PressKey(QWidget* widget, Qt::Key key)
{
    QTest::keyClick(widget, key);
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A double click as it arrives: press, release, double click, release.
void DoubleClick(QWidget* widget, QPoint at)
{
    const QPointF global = widget->mapToGlobal(QPointF(at));
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                    QEvent::MouseButtonRelease}) {
        const bool down = type != QEvent::MouseButtonRelease;
        QMouseEvent event(type, QPointF(at), global, Qt::LeftButton, down ? Qt::LeftButton : Qt::NoButton, {});
        QApplication::sendEvent(widget, &event);
    }
}

// A system MACD and a user MACD, a system RSI and a user RSI.
struct TwinLists {
    TwinLists()
    {
        WriteListFile(library.systemFile("New_indica.dat"),
                      {"[System]", "Count=2", "Name0=MACD", "Scale0=4", "Name1=RSI", "Scale1=4"}, ListEncoding::Cp949);
        WriteListFile(library.userFile("New_indica.dat"), {"[User]", "Count=2", "Name0=MACD", "Name1=RSI"},
                      ListEncoding::Cp949);
        host.resize(300, 500);
        list = new CTreeListCtrl(&host);
        list->setGeometry(0, 0, 250, 480);
        list->AddTree(QStringLiteral("지표"), library.system(), library.user(), 2, -1, 1);
        list->InitializeOutBar();
        tree = list->GetTreeCtrl(0);
        RootNamed(tree, "User")->setExpanded(true);
        RootNamed(tree, "모멘텀지표")->setExpanded(true);
    }
    IniTable System() const { return ReadWithConfigparser(library.systemFile("New_indica.dat"), ListEncoding::Cp949); }
    IniTable User() const { return ReadWithConfigparser(library.userFile("New_indica.dat"), ListEncoding::Cp949); }

    TreeLibrary library;
    TreeListHost host;
    CTreeListCtrl* list = nullptr;
    QTreeWidget* tree = nullptr;
};

TEST(TreeList, UserItemNamedLikeASystemItemIsDeletedAndRenamedInTheUsersOwnFile)
{
    TwinLists twins;
    ShowActive(&twins.host);
    const IniTable system = twins.System();
    twins.tree->setFocus();
    twins.tree->setCurrentItem(ItemNamed(twins.tree, "User", "MACD"));
    ASSERT_FALSE(twins.host.Of(TREELIST_NOTIFY_SELCHANGE).isEmpty());
    EXPECT_EQ(twins.host.Of(TREELIST_NOTIFY_SELCHANGE).last().section, 1) << "the user item's own record";
    const tagOUTBARTREEINFO* user = twins.list->GetCurNodeInfo();
    PressKey(twins.tree, Qt::Key_Delete);
    ASSERT_EQ(twins.host.Of(TREELIST_NOTIFY_DELETE).size(), 1);
    EXPECT_EQ(twins.host.Of(TREELIST_NOTIFY_DELETE)[0].section, 1);
    EXPECT_EQ(twins.System(), system) << "the system list is untouched";
    // The entry after it moved up; its missing scale was copied as an empty text.
    EXPECT_EQ(twins.User(), (IniTable{{"User", {{"Count", "1"}, {"Name0", "RSI"}, {"Scale0", ""}}}}))
        << Describe(twins.User());
    EXPECT_FALSE(twins.list->RecordsOfKind(2)->contains(user)) << "the deleted item's record is dropped";
    EXPECT_TRUE(ItemNamed(twins.tree, "모멘텀지표", "MACD"));

    // F2 on the user RSI opens an edit; the new name goes to the user's file.
    twins.tree->setCurrentItem(ItemNamed(twins.tree, "User", "RSI"));
    PressKey(twins.tree, Qt::Key_F2);
    ASSERT_TRUE(twins.list->IsLabelEditing());
    auto* editor = twins.tree->findChild<QLineEdit*>();
    ASSERT_TRUE(editor);
    editor->setText(QStringLiteral("MyRSI"));
    PressKey(editor, Qt::Key_Return);
    EXPECT_FALSE(twins.list->IsLabelEditing());
    ASSERT_EQ(twins.host.Of(TREELIST_NOTIFY_LABELEDIT).size(), 1);
    EXPECT_EQ(twins.host.Of(TREELIST_NOTIFY_LABELEDIT)[0].section, 1);
    EXPECT_EQ(twins.User(), (IniTable{{"User", {{"Count", "1"}, {"Scale0", ""}, {"Name0", "MyRSI"}}}}))
        << Describe(twins.User());
    EXPECT_EQ(twins.System(), system);
    EXPECT_TRUE(ItemNamed(twins.tree, "모멘텀지표", "RSI"));
    EXPECT_TRUE(ItemNamed(twins.tree, "User", "MyRSI"));

    // A double click on an item tells the host which one; on a root it tells nothing.
    QWidget* viewport = twins.tree->viewport();
    DoubleClick(viewport, twins.tree->visualItemRect(ItemNamed(twins.tree, "User", "MyRSI")).center());
    ASSERT_EQ(twins.host.Of(TREELIST_NOTIFY_DBLCLICK).size(), 1);
    EXPECT_EQ(twins.host.Of(TREELIST_NOTIFY_DBLCLICK)[0].name, QStringLiteral("MyRSI"));
    EXPECT_EQ(twins.host.Of(TREELIST_NOTIFY_DBLCLICK)[0].section, 1);
    DoubleClick(viewport, twins.tree->visualItemRect(RootNamed(twins.tree, "User")).center());
    EXPECT_EQ(twins.host.Of(TREELIST_NOTIFY_DBLCLICK).size(), 1);
}

TEST(TreeList, LabelEditsAndKeysActOnUserItemsOnly)
{
    TwinLists twins;
    AnsweredMessageBoxes boxes;
    ShowActive(&twins.host);
    twins.tree->setFocus();
    const IniTable system = twins.System();
    const IniTable user = twins.User();

    // A system item: F2 opens nothing, Delete deletes nothing, a root cannot be deleted.
    twins.tree->setCurrentItem(ItemNamed(twins.tree, "모멘텀지표", "RSI"));
    PressKey(twins.tree, Qt::Key_F2);
    EXPECT_FALSE(twins.list->IsLabelEditing());
    EXPECT_FALSE(twins.tree->findChild<QLineEdit*>());
    PressKey(twins.tree, Qt::Key_Delete);
    EXPECT_TRUE(ItemNamed(twins.tree, "모멘텀지표", "RSI"));
    EXPECT_EQ(twins.System(), system);
    EXPECT_EQ(twins.list->DeleteNode(twins.list->GetPosTreeInfo(RootNamed(twins.tree, "User"))), 0);
    EXPECT_TRUE(twins.host.Of(TREELIST_NOTIFY_DELETE).isEmpty());

    // Delete while an edit is open deletes nothing; Escape ends it without a notice.
    twins.tree->setCurrentItem(ItemNamed(twins.tree, "User", "RSI"));
    PressKey(twins.tree, Qt::Key_F2);
    ASSERT_TRUE(twins.list->IsLabelEditing());
    PressKey(twins.tree, Qt::Key_Delete);
    auto* editor = twins.tree->findChild<QLineEdit*>();
    ASSERT_TRUE(editor);
    editor->setText(QStringLiteral("Other"));
    PressKey(editor, Qt::Key_Escape);
    EXPECT_FALSE(twins.list->IsLabelEditing());
    EXPECT_TRUE(twins.host.Of(TREELIST_NOTIFY_DELETE).isEmpty());
    EXPECT_TRUE(twins.host.Of(TREELIST_NOTIFY_LABELEDIT).isEmpty());
    EXPECT_EQ(twins.User(), user);

    // A name another item has, in other letter case: refused with the message, still told.
    PressKey(twins.tree, Qt::Key_F2);
    editor = twins.tree->findChild<QLineEdit*>();
    ASSERT_TRUE(editor);
    editor->setText(QStringLiteral("macd"));
    PressKey(editor, Qt::Key_Return);
    EXPECT_EQ(boxes.texts, QStringList{"지정한 이름이 이미 있습니다."});
    ASSERT_EQ(twins.host.Of(TREELIST_NOTIFY_LABELEDIT).size(), 1);
    EXPECT_EQ(twins.host.Of(TREELIST_NOTIFY_LABELEDIT)[0].name, QStringLiteral("RSI"));
    EXPECT_EQ(twins.User(), user);

    // After an add with the edit-new-item flag, the edit that opens reports 2189 once.
    twins.list->SetEditNewItem(1);
    EXPECT_EQ(twins.list->AddNode(0, QStringLiteral("Fresh"), 1, 2, 10, 1), 0);
    ASSERT_TRUE(twins.list->IsLabelEditing());
    editor = twins.tree->findChild<QLineEdit*>();
    ASSERT_TRUE(editor);
    editor->setText(QStringLiteral("Named"));
    PressKey(editor, Qt::Key_Return);
    ASSERT_EQ(twins.host.Of(TREELIST_NOTIFY_NEWLABELEDIT).size(), 1);
    EXPECT_EQ(twins.host.Of(TREELIST_NOTIFY_NEWLABELEDIT)[0].name, QStringLiteral("Named"));
    PressKey(twins.tree, Qt::Key_F2);
    editor = twins.tree->findChild<QLineEdit*>();
    ASSERT_TRUE(editor);
    editor->setText(QStringLiteral("Again"));
    PressKey(editor, Qt::Key_Return);
    EXPECT_EQ(twins.host.Of(TREELIST_NOTIFY_NEWLABELEDIT).size(), 1);
    EXPECT_EQ(twins.host.Of(TREELIST_NOTIFY_LABELEDIT).size(), 2);
    EXPECT_EQ(twins.User(), (IniTable{{"User", {{"Count", "3"}, {"Name0", "MACD"}, {"Name1", "RSI"}, {"Scale2", "10"},
                                                {"Name2", "Again"}}}}))
        << Describe(twins.User());
    // The same name in other letter case is no clash with itself.
    EXPECT_EQ(twins.list->RenameItem(twins.list->GetCurNodeInfo(), QStringLiteral("AGAIN")), 1);

    // Deleting switched off: the key deletes nothing.
    twins.list->EnableDelete(0);
    PressKey(twins.tree, Qt::Key_Delete);
    EXPECT_TRUE(twins.host.Of(TREELIST_NOTIFY_DELETE).isEmpty());
    EXPECT_EQ(twins.System(), system);
}

} // namespace

namespace {

// A damaged "Count": below 0 it is an empty list that the add starts again; at the largest
// number no entry fits, and the add says that the name could not be written.
// A damaged list numbers its last name two billion: deleting an entry before the gap moves
// the entries the file holds and leaves the gap as it is (every number of it written as an
// empty entry took billions of keys).
TEST(TreeList, DeletingBeforeAGapInTheNumbersMovesOnlyTheEntriesThere)
{
    TreeLibrary library;
    const QString path = library.userFile("New_signal.dat");
    WriteListFile(path,
                  {"[User]", "Count=2000000000", "Name0=A", "Scale0=1", "Name1=Twin", "Scale1=2", "Name5=C", "Scale5=3",
                   "Name1999999999=Twin"},
                  ListEncoding::Cp949);
    CTreeListCtrl list;
    list.AddTree(QStringLiteral("시그널"), library.system(), library.user(), 9, -1, 0);
    list.InitializeOutBar();
    tagOUTBARTREEINFO* twin = nullptr;
    for (tagOUTBARTREEINFO* record : *list.RecordsOfKind(9))
        if (record->nSection == 1 && record->strName == QStringLiteral("Twin"))
            twin = record;
    ASSERT_NE(twin, nullptr);
    ASSERT_EQ(list.DeleteNode(twin), 1);
    IniTable after = ReadWithConfigparser(path, ListEncoding::Cp949);
    IniKeys keys = after.value("User");
    std::sort(keys.begin(), keys.end());
    // The last entry's keys go (the list ends there now).
    IniKeys expected{{"Count", "1999999999"},   {"Name0", "A"}, {"Scale0", "1"},      {"Name1", ""},
                     {"Scale1", ""},             {"Name4", "C"}, {"Scale4", "3"},      {"Name5", ""},
                     {"Scale5", ""},             {"Name1999999998", "Twin"},           {"Scale1999999998", ""}};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(keys, expected) << Describe(after);
}

// A new user item is brought into view: in a list on screen at once, in a hidden list when
// it is shown, its root opened and the item current either way (the user list holds more
// items than the tree's height shows, the new one sorted last).
TEST(TreeList, AnAddedItemIsInViewOnceItsTreeShows)
{
    for (const bool shownFirst : {true, false}) {
        SCOPED_TRACE(shownFirst ? "shown before the add" : "hidden until after the add");
        TreeLibrary library;
        QStringList lines{"[User]", "Count=40"};
        for (int i = 0; i < 40; ++i)
            lines << QStringLiteral("Name%1=A%2").arg(i).arg(i, 2, 10, QLatin1Char('0'));
        WriteListFile(library.userFile("New_signal.dat"), lines, ListEncoding::Cp949);
        TreeListHost host;
        host.resize(300, 200);
        auto* list = new CTreeListCtrl(&host);
        list->setGeometry(0, 0, 250, 180);
        list->AddTree(QStringLiteral("시그널"), library.system(), library.user(), 9, -1, 0);
        list->InitializeOutBar();
        if (shownFirst)
            ShowActive(&host);
        QTreeWidget* tree = list->GetTreeCtrl(0);
        ASSERT_EQ(list->AddNode(0, QStringLiteral("Z new"), 1, 9, 0, 0), 0);
        QTreeWidgetItem* added = ItemNamed(tree, "User", "Z new");
        ASSERT_TRUE(added);
        EXPECT_EQ(tree->currentItem(), added);
        EXPECT_TRUE(added->parent()->isExpanded());
        if (!shownFirst)
            ShowActive(&host);
        const QRect shown = tree->visualItemRect(added);
        EXPECT_FALSE(shown.isEmpty());
        EXPECT_TRUE(tree->viewport()->rect().contains(shown)) << shown.y() << " in " << tree->viewport()->height();
        EXPECT_GT(tree->verticalScrollBar()->value(), 0) << "the tree scrolled to reach it";
    }
}

TEST(TreeList, AddToAListWithADamagedCountKeepsTheListReadable)
{
    struct Case {
        const char* count;
        int result;
        IniKeys after;
    };
    const Case cases[] = {
        {"-5", 0, {{"Count", "1"}, {"Name0", "Added"}}},
        {"2147483647", 5, {{"Count", "2147483647"}}},
    };
    for (const Case& c : cases) {
        TreeLibrary library;
        const QString path = library.userFile("New_signal.dat");
        WriteListFile(path, {"[User]", QStringLiteral("Count=") + c.count}, ListEncoding::Cp949);
        CTreeListCtrl list;
        list.AddTree(QStringLiteral("시그널"), library.system(), library.user(), 9, -1, 0);
        list.InitializeOutBar();
        EXPECT_EQ(list.AddNode(0, QStringLiteral("Added"), 1, 9, 0, 0), c.result) << c.count;
        const IniTable after = ReadWithConfigparser(path, ListEncoding::Cp949);
        EXPECT_EQ(after, (IniTable{{"User", c.after}})) << c.count << " " << Describe(after);
    }
}

} // namespace

namespace {

// The host edits an item of a folder that is not open: the copy is numbered against that
// folder's items, and the delete finds the item's root there.
TEST(TreeList, EditsOfAnItemInAFolderNotOpenUseThatFoldersRecords)
{
    TreeLibrary library;
    WriteListFile(library.userFile("New_indica.dat"), {"[User]", "Count=1", "Name0=X", "Scale0=10"},
                  ListEncoding::Utf16);
    CTreeListCtrl list;
    list.AddTree(QStringLiteral("지표"), library.system(), library.user(), 2, -1, 1);
    list.AddTree(QStringLiteral("시그널"), library.system(), library.user(), 9, -1, 1);
    list.InitializeOutBar();
    tagOUTBARTREEINFO* x = RecordOf(list, "User", "X");
    ASSERT_TRUE(x);
    list.SetCurFolder(1);
    EXPECT_EQ(list.CopyNode(x), QStringLiteral("NEW_X"));
    EXPECT_EQ(list.CopyNode(x), QStringLiteral("NEW_X(2)"));
    EXPECT_EQ(list.DeleteNode(x), 1);
    EXPECT_EQ(ChildTexts(RootNamed(list.GetTreeCtrl(0), "User")), (QStringList{"NEW_X", "NEW_X(2)"}));
    const IniTable user = ReadWithConfigparser(library.userFile("New_indica.dat"), ListEncoding::Utf16);
    EXPECT_EQ(user, (IniTable{{"User", {{"Count", "2"}, {"Name0", "NEW_X"}, {"Scale0", "10"}, {"Name1", "NEW_X(2)"},
                                        {"Scale1", "10"}}}}))
        << Describe(user);
}

// A folder's two lists, in one encoding.
struct ListPair {
    const char* what;
    const char* caption;
    int kind;
    QStringList system, user;
    ListEncoding encoding;
};

// Edits made inside a reading of the settings files (each list read from the disk once, and
// again after each of its writes) leave the folder's nodes and records and the list files
// as the same edits leave them without one: a load, an add, a reload, a rename (two writes),
// a delete of the added item and a reload.
TEST(TreeList, EditsInsideAReadingLeaveTheNodesAndFilesOfTheSameEditsWithoutOne)
{
    const ListPair cases[] = {
        {"indicators", "지표", 2, {"[System]", "Count=2", "Name0=MACD", "Scale0=4,7", "Name1=OBV", "Scale1=1"},
         {"[User]", "Count=2", "Name0=Mine", "Scale0=4", "Name1=Other", "Scale1=2"}, ListEncoding::Utf16},
        {"patterns, an earlier item of the added name", "캔들패턴", 10, {"[System]", "Count=1", "Name0=Doji", "Scale0=1"},
         {"[User]", "Count=2", "Name0=Added", "Scale0=0", "Name1=Own", "Scale1=0"}, ListEncoding::Cp949},
        {"functions, a count beyond the names", "기본함수", 13, {"[System]", "Count=1", "Name0=Avg"},
         {"[User]", "Count=5", "Name0=F", "Name2=G"}, ListEncoding::Cp949},
    };
    for (const ListPair& c : cases) {
        SCOPED_TRACE(c.what);
        const QString file = CTreeListCtrl::GetIniFileName(c.kind);
        TreeLibrary plain;
        TreeLibrary read;
        for (const TreeLibrary* library : {&plain, &read}) {
            WriteListFile(library->systemFile(file), c.system, c.encoding);
            WriteListFile(library->userFile(file), c.user, c.encoding);
        }
        // Each step on both lists, then what they show and the user files compared.
        QStringList steps[2];
        QByteArray files[2];
        const auto run = [&](const TreeLibrary& library, QStringList& shown, QByteArray& written) {
            CTreeListCtrl list;
            ASSERT_EQ(list.AddTree(QString::fromUtf8(c.caption), library.system(), library.user(), c.kind, -1, 1), 1);
            list.InitializeOutBar();
            const auto note = [&] {
                shown << FolderText(list, 0, c.kind) << QStringLiteral("--");
                written += FileStart(library.userFile(file), 1 << 16) + "--";
            };
            note();
            const int added = c.kind == 2 ? list.AddNodeIndica(0, QStringLiteral("Added"), 1, c.kind, QStringLiteral("1"), 0)
                                          : list.AddNode(0, QStringLiteral("Added"), 1, c.kind, -1, 0);
            ASSERT_EQ(added, 0);
            note();
            ASSERT_EQ(list.ReloadFolder(0), 1);
            note();
            const auto userRecord = [&](const QString& name) -> tagOUTBARTREEINFO* {
                tagOUTBARTREEINFO* found = nullptr;
                for (tagOUTBARTREEINFO* record : *list.RecordsOfKind(c.kind)) {
                    if (record->nSection == 1 && record->hParentItem && record->strName == name)
                        found = record;
                }
                return found;
            };
            tagOUTBARTREEINFO* own = nullptr;
            for (tagOUTBARTREEINFO* record : *list.RecordsOfKind(c.kind)) {
                if (!own && record->nSection == 1 && record->hParentItem && record->strName != QStringLiteral("Added"))
                    own = record;
            }
            ASSERT_TRUE(own);
            EXPECT_EQ(list.RenameItem(own, QStringLiteral("Renamed")), 1);
            note();
            tagOUTBARTREEINFO* last = userRecord(QStringLiteral("Added"));
            ASSERT_TRUE(last);
            EXPECT_EQ(list.DeleteNode(last), 1);
            note();
            ASSERT_EQ(list.ReloadFolder(0), 1);
            note();
        };
        run(plain, steps[0], files[0]);
        {
            const ProfileFilesReading reading;
            run(read, steps[1], files[1]);
        }
        EXPECT_EQ(steps[1], steps[0]);
        EXPECT_EQ(files[1], files[0]);
        EXPECT_EQ(steps[0].count(QStringLiteral("--")), 6);
    }
}

} // namespace
