/*
 * Exercises a tree control through its script methods, data binding, mouse and keyboard input, and
 * the sources it can fill itself from: bound fields, a database and the main menu. Items are named
 * to scripts by integer handles, which the tests get from the insert calls and turn back into
 * widget items with ItemOf. Most script methods work on the selected item, so the selection left
 * by one step decides what the next one does. Structure is compared as one line of text built by
 * Shape.
 */
#include "FormControls/StdTreeCtrl.h"

#include "DataKeeper/MenuStore.h"
#include "FakeField.h"
#include "SqliteFileApplication.h"
#include "StdControlFixture.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace {

class StdTreeCtrlTest : public StdControlFixture {
protected:
    // Name, place and script are set before the window exists; creation is left to each test,
    // since some set an application or bound data first.
    StdTreeCtrlTest()
    {
        tree.SetName(QStringLiteral("tree1"));
        tree.m_rcReal = CRealRect(10, 10, 260, 290);
        tree.SetScript(&script);
    }

    // Returns nothing because a fatal assertion needs a void function; a failure leaves this
    // helper only, not the calling test.
    void Create() { ASSERT_EQ(tree.Create(parent.hwnd(), &form, 301), 1); }
    // Calls a script method; the value it hands back (invalid when it hands none).
    QVariant Call(const char* name, QVariantList args = {}, int* answer = nullptr)
    {
        CTypeInfo* info = tree.GetTypeInfo(QString::fromLatin1(name));
        EXPECT_TRUE(info) << name;
        void* result = nullptr;
        // The return value of doFunction and the value handed back are separate: an empty tree's
        // GetAllKeyList answers 0 and yields an empty text. A null result becomes an invalid
        // QVariant.
        const int ran = info ? info->doFunction(&tree, &args, info->GetFormat(), result) : 0;
        if (answer)
            *answer = ran;
        return result ? FakeScript::ValueOf(result) : QVariant();
    }
    // A call that hands back nothing turns into 0, the same number that stands for no item.
    int Handle(const char* name, QVariantList args) { return Call(name, std::move(args)).toInt(); }
    // The tree as "text(children),...", depth first.
    QString Shape(QTreeWidgetItem* item = nullptr) const
    {
        QStringList parts;
        // A null item means the top level, so the recursion starts from the whole tree.
        const int count = item ? item->childCount() : tree.GetTreeWindow()->topLevelItemCount();
        for (int i = 0; i < count; ++i) {
            QTreeWidgetItem* child = item ? item->child(i) : tree.GetTreeWindow()->topLevelItem(i);
            // Brackets appear only round children: A with B and C, then D with E, gives
            // A(B,C),D(E).
            parts << child->text(0) + (child->childCount() ? QStringLiteral("(%1)").arg(Shape(child)) : QString());
        }
        return parts.join(QLatin1Char(','));
    }
    // Text of the selected item, empty when nothing is selected.
    QString Selected() const
    {
        QTreeWidgetItem* item = tree.SelectedItem();
        return item ? item->text(0) : QString();
    }

    // Bound fields outlive the control, as their data sources do.
    FakeField levels{QStringLiteral("lvl")};
    FakeField values{QStringLiteral("txt")};
    // Must stay the last member: members are destroyed in reverse order, so the control goes
    // before the fields it is bound to.
    CStdTreeCtrl tree;
};

TEST_F(StdTreeCtrlTest, BoundLevelsNestRowsUnderTheRowAbove)
{
    // Each row pairs a level with a text. B and C at 2 go under A, D at 1 starts a new top item,
    // and E at 3 hangs directly under D although no row has level 2 between them.
    levels.values = QStringList{"1", "2", "2", "1", "3"};
    values.values = QStringList{"A", "B", "C", "D", "E"};
    Create();
    ASSERT_EQ(tree.SetBind(QStringLiteral("Levels"), &levels), 1);
    ASSERT_EQ(tree.SetBind(QStringLiteral("Values"), &values), 1);
    // The bindings are looked up before Update reads rows from them.
    tree.FindBindables();
    tree.Update();
    EXPECT_EQ(Shape(), QStringLiteral("A(B,C),D(E)")) << "a deeper level than the next is simply a child";

    // The first row has level 2 but no row above it, so it lands at the top like the others.
    levels.values = QStringList{"2", "1", "1"};
    values.values = QStringList{"x", "y", "z"};
    tree.Update();
    EXPECT_EQ(Shape(), QStringLiteral("x,y,z")) << "new data replace the items";
    EXPECT_EQ(Call("GetAllKeyList").toString(), QString()) << "built items have no record";
}

TEST_F(StdTreeCtrlTest, InsertRulesFollowTheSelectedItemsType)
{
    Create();
    int answer = -1;
    EXPECT_EQ(Call("GetAllKeyList", {}, &answer).toString(), QString());
    EXPECT_EQ(answer, 0) << "an empty tree has no key list";
    // With nothing selected there is no parent either, shown by handle 0.
    EXPECT_EQ(Handle("GetParentItem", {}), 0);

    // The new folder also becomes the selected item, which is why the next insert goes inside it.
    // The type X given here is replaced by F.
    const int folder = Handle("InsertFolder", {"X", "K1", "Stocks"});
    EXPECT_EQ(Call("GetCurItemType").toString(), QStringLiteral("F")) << "a folder whatever the type";
    Handle("InsertAdd", {"T", "VNM", "Vinamilk"});
    EXPECT_EQ(Shape(), QStringLiteral("Stocks(Vinamilk)")) << "into the selected folder";
    const int fpt = Handle("InsertAdd", {"T", "FPT", "FPT Corp"});
    // InsertAdd does not move the selection, so the plain item has to be selected by its handle
    // first.
    ASSERT_EQ(Handle("SelectItem", {fpt}), fpt);
    Handle("InsertAdd", {"T", "SSI", "SSI"});
    EXPECT_EQ(Shape(), QStringLiteral("Stocks(Vinamilk,FPT Corp,SSI)")) << "after a plain item, as its sibling";
    ASSERT_EQ(Handle("SelectItem", {folder}), folder);
    Handle("InsertAdd", {"F", "K2", "Funds"});
    EXPECT_EQ(Shape(), QStringLiteral("Stocks(Vinamilk,FPT Corp,SSI,Funds)"));
    ASSERT_EQ(Handle("SelectItem", {folder}), folder);
    // The fourth argument overrides the rule for folders: Bonds is placed beside Stocks instead of
    // inside it.
    Handle("InsertAdd", {"F", "K3", "Bonds", 1});
    EXPECT_EQ(Shape(), QStringLiteral("Stocks(Vinamilk,FPT Corp,SSI,Funds),Bonds")) << "add: always a sibling";
    ASSERT_EQ(Handle("SelectItem", {fpt}), fpt);
    // The item selected is FPT Corp, yet ACB goes after Funds, at the end of the shared parent,
    // not right behind FPT Corp.
    Handle("InsertBelow", {"T", "ACB", "ACB"});
    EXPECT_EQ(Shape(), QStringLiteral("Stocks(Vinamilk,FPT Corp,SSI,Funds,ACB),Bonds")) << "below: the parent's last";
    EXPECT_EQ(Call("GetParentItemText").toString(), QStringLiteral("Stocks"));
    EXPECT_EQ(Handle("GetParentItem", {}), folder);

    // A record is type, key and text, closed by a hash. A folder's children follow it and a
    // further hash closes them, hence the two after ACB; Funds has no children and so gets just
    // one.
    EXPECT_EQ(Call("GetAllKeyList").toString(),
              QStringLiteral("F,K1,Stocks#T,VNM,Vinamilk#T,FPT,FPT Corp#T,SSI,SSI#F,K2,Funds#T,ACB,ACB##F,K3,Bonds#"));
    ASSERT_EQ(Handle("SelectItem", {fpt}), fpt);
    // The argument plays no part: the selected item is the one deleted.
    Call("DeleteItem", {"ignored"});
    EXPECT_EQ(tree.ItemOf(fpt), nullptr) << "a deleted item's handle names nothing";
    // The stale handle is refused with false rather than reaching another item.
    EXPECT_EQ(Call("SetItemData", {fpt, "T", "x", "y"}).toBool(), false);
    Call("DeleteAll");
    EXPECT_EQ(Shape(), QString());
}

TEST_F(StdTreeCtrlTest, SearchesByTextAndKeyStayWithinTheTree)
{
    Create();
    Handle("InsertFolder", {"F", "G1", "Group"});
    Handle("InsertAdd", {"T", "ab1", "alpha"});
    Handle("InsertAdd", {"T", "AB1", "Beta"});
    Handle("InsertAdd", {"T", "C1", "gamma alpha"});
    // -1 clears the selection, so the search that follows has no starting item.
    Handle("SelectItem", {-1});

    // The search text is upper-cased but the stored key is not, so "ab" becomes AB, misses ab1 and
    // matches the start of AB1.
    EXPECT_EQ(Call("FindKey", {"ab"}).toString(), QStringLiteral("AB1"));
    EXPECT_EQ(Selected(), QStringLiteral("Beta")) << "the stored key is compared as it stands";
    // Without a match the method still hands back a key, so the text alone does not prove a hit;
    // the selection, still on Beta, does.
    EXPECT_EQ(Call("FindKey", {"zz"}).toString(), QStringLiteral("C1")) << "the last key examined";
    EXPECT_EQ(Selected(), QStringLiteral("Beta"));
    Handle("SelectItem", {-1});
    EXPECT_EQ(Call("FindKey", {"zz", 0}).toString(), QStringLiteral("G1"))
        << "upwards the walk wraps round and ends at its start";

    struct Case {
        const char* what;
        const char* text;
        int down;
        const char* from;
        const char* found;
        const char* selected;
    };
    // Each case gives the start item, the direction (1 down, 0 up), the text handed back and the
    // item selected afterwards. A hit comes back upper-cased, and the start item is not taken
    // first: from alpha, the search for "alpha" goes on to gamma alpha.
    const Case cases[] = {
        {"blank text", "  ", 1, "Beta", "", "Beta"},
        {"down from the middle", "alpha", 1, "alpha", "GAMMA ALPHA", "gamma alpha"},
        {"down never looks above the start", "group", 1, "Beta", "", "Beta"},
        {"up wraps to the last item", "alpha", 0, "Group", "GAMMA ALPHA", "gamma alpha"},
        {"up without a match ends", "nothing", 0, "Beta", "", "Beta"},
    };
    for (const Case& c : cases) {
        // The second argument true selects the item found, which sets the starting point; a handle
        // above 0 means it exists.
        ASSERT_GT(tree.FindOneItem(QString::fromUtf8(c.from), true), 0) << c.what;
        EXPECT_EQ(Call("FindItem", {QString::fromUtf8(c.text), c.down}).toString(), QString::fromUtf8(c.found))
            << c.what;
        EXPECT_EQ(Selected(), QString::fromUtf8(c.selected)) << c.what;
    }
    // Down with the last item selected: from the first item, the selected one last.
    ASSERT_GT(tree.FindOneItem(QStringLiteral("gamma alpha"), true), 0);
    EXPECT_EQ(Call("FindItem", {"gamma"}).toString(), QStringLiteral("GAMMA ALPHA"));

    // A second argument of 0 finds without selecting; script call and direct call must name the
    // same handle.
    EXPECT_EQ(Call("FindOneItem", {"alpha", 0}).toInt(), tree.FindOneItem(QStringLiteral("alpha"), false));
    EXPECT_EQ(Call("FindOneItem", {"Alpha"}).toInt(), 0) << "exact and case-sensitive";
    // Partial matches count here, unlike in FindOneItem, and are joined by bars in tree order.
    EXPECT_EQ(Call("FindAllItem", {"alpha"}).toString(), QStringLiteral("alpha|gamma alpha"));
}

TEST_F(StdTreeCtrlTest, LoadMasterListsTenGroupsAndTheIndexMembersOfTheDatabase)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("master.db"));
    RunSqlite(path, QStringLiteral(
                        "CREATE TABLE RaziZadiro(MarketType TEXT, ProductCode TEXT, SubType TEXT, StockCode TEXT, "
                        "ShortCode TEXT, Name TEXT, NameEng TEXT, PRIMARY KEY(ProductCode, StockCode));"
                        "INSERT INTO RaziZadiro VALUES('0','0009','Y','VNINDEX','','VN-Index','');"
                        "INSERT INTO RaziZadiro VALUES('0','0009','Y','VN100','','VN100','');"
                        "INSERT INTO RaziZadiro VALUES('1','0009','Y','HNXINDEX','','HNX-Index','');"
                        "INSERT INTO RaziZadiro VALUES('0','0009','N','VNXALL','','Not listed','');"
                        "INSERT INTO RaziZadiro VALUES('0','0001','Y','VNM','','Vinamilk','');"));
    SqliteFileApplication application(path);
    form.application = &application;
    Create();
    // A leftover item, to show that LoadMaster replaces what the tree held.
    Handle("InsertFolder", {"F", "old", "Old"});
    Call("LoadMaster", {3});
    // Only rows with product code 0009 and subtype Y become children, which leaves out Not listed
    // and Vinamilk. Market type 0 goes under HOSE INDEX and 1 under HNX INDEX. VN100 precedes
    // VN-Index although it was inserted later.
    EXPECT_EQ(Shape(), QStringLiteral("ALL,HOSE,HNX,UPCOM,VN30,HNX30,HOSE INDEX(VN100,VN-Index),HNX INDEX(HNX-Index),"
                                      "FUND,ETF"));
    // Index 6 is the HOSE INDEX group, not the plain HOSE group at index 1.
    QTreeWidgetItem* hose = tree.GetTreeWindow()->topLevelItem(6);
    EXPECT_EQ(CStdTreeCtrl::TypeOf(hose), QStringLiteral("F"));
    EXPECT_EQ(CStdTreeCtrl::TypeOf(hose->child(0)), QStringLiteral("T"));
    // The key of a member is its name, not its stock code VNINDEX.
    EXPECT_EQ(CStdTreeCtrl::KeyOf(hose->child(1)), QStringLiteral("VN-Index"));

    // Without the table the groups stay empty.
    SqliteFileApplication empty(dir.filePath(QStringLiteral("empty.db")));
    // No table was ever created in this second file, so the query has nothing to read.
    form.application = &empty;
    Call("LoadMaster");
    EXPECT_EQ(Shape(), QStringLiteral("ALL,HOSE,HNX,UPCOM,VN30,HNX30,HOSE INDEX,HNX INDEX,FUND,ETF"));
}

TEST_F(StdTreeCtrlTest, MouseAndKeysRaiseTheItemEvents)
{
    Create();
    ShowActive();
    const int folder = Handle("InsertFolder", {"F", "G", "Group"});
    const int child = Handle("InsertAdd", {"T", "C", "Child"});
    // Drops what the inserts may have raised, so that only events caused by the input below are
    // compared.
    script.calls.clear();
    QTreeWidget* window = tree.GetTreeWindow();
    QTreeWidgetItem* item = tree.ItemOf(child);
    // visualItemRect answers in viewport coordinates, so the mouse events must go to the viewport
    // and not to the tree widget.
    const QPoint at = window->visualItemRect(item).center();

    QTest::mouseClick(window->viewport(), Qt::LeftButton, {}, at);
    // The selection changes before the click is reported, so a script's OnClick already finds the
    // new item selected.
    EXPECT_EQ(Events(), (QStringList{QStringLiteral("OnSelchange"), QStringLiteral("OnClick")}));
    // Old handle, new handle, old text, new text; the old item is the folder, which its insertion
    // had selected.
    EXPECT_EQ(ArgsOf(QStringLiteral("OnSelchange")),
              (QVariantList{folder, child, QStringLiteral("Group"), QStringLiteral("Child")}));
    // For the click events the third value is the parent's text.
    EXPECT_EQ(ArgsOf(QStringLiteral("OnClick")), (QVariantList{child, QStringLiteral("Child"), QStringLiteral("Group")}));

    QTest::mouseDClick(window->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(ArgsOf(QStringLiteral("OnDblClick")),
              (QVariantList{child, QStringLiteral("Child"), QStringLiteral("Group")}));
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_EQ(ArgsOf(QStringLiteral("OnEnter")), (QVariantList{child, QStringLiteral("Child"), QStringLiteral("Group")}));

    // Check marks: a folder's mark reaches its children once the posted change runs.
    ASSERT_TRUE(tree.GetTypeInfo(QStringLiteral("CheckBox"))->setPropAsString(&tree, QStringLiteral("1")));
    // The items are made anew after check boxes were switched on.
    Call("DeleteAll");
    const int box = Handle("InsertFolder", {"F", "G", "Box"});
    Handle("InsertAdd", {"T", "C", "Inside"});
    tree.ItemOf(box)->setCheckState(0, Qt::Checked);
    // The change is posted, so the event loop has to run before the child follows; qWaitFor runs
    // it until the condition holds or time is up.
    EXPECT_TRUE(QTest::qWaitFor([&] { return tree.ItemOf(box)->child(0)->checkState(0) == Qt::Checked; }));
}

TEST_F(StdTreeCtrlTest, TheMainMenuIsSearchedByTitleAndTrCode)
{
    CMenuStore menu;
    ASSERT_TRUE(menu.LoadFromText(
        "<Menu><Item name=\"Market\">"
        "<Item screen=\"0101\" tr=\"q0101\" name=\"Quote\" file=\"Quote.xml\" type=\"1\" kind=\"1\"/>"
        "<Item screen=\"0102\" tr=\"q0102\" name=\"Code Lookup\" file=\"CodeLookup.xml\" type=\"1\" kind=\"1\"/>"
        "</Item></Menu>"));
    FakeApplication application;
    application.menuStore = &menu;
    form.application = &application;
    Create();
    Call("LoadMainMenu");
    ASSERT_EQ(tree.GetTreeWindow()->topLevelItemCount(), 1);
    // The Market folder and its two screens.
    EXPECT_EQ(tree.ItemCount(), 3);
    Call("SelectItem", {-1});
    // The key comes from the tr attribute, not from the screen number: q0102 is stored as Q0102.
    EXPECT_EQ(Call("FindKey", {"Q0102"}).toString(), QStringLiteral("Q0102")) << "the TR code, upper-cased";
    Call("SelectItem", {-1});
    // The search ignores case, but a title from the menu is handed back unchanged, unlike the
    // upper-cased text of inserted items.
    EXPECT_EQ(Call("FindItem", {"lookup"}).toString(), QStringLiteral("Code Lookup")) << "the title as it stands";
    EXPECT_EQ(Call("FindAllItem", {"o"}).toString(), QStringLiteral("Quote|Code Lookup"));
}

TEST_F(StdTreeCtrlTest, MarksOfTheMainMenuAreKeptByTheMenuTableAndShownAgain)
{
    CMenuStore menu;
    ASSERT_TRUE(menu.LoadFromText(
        "<Menu><Item name=\"Market\">"
        "<Item screen=\"0101\" tr=\"q0101\" name=\"Quote\" file=\"Quote.xml\" type=\"1\" kind=\"1\"/>"
        "<Item screen=\"0102\" tr=\"q0102\" name=\"Code Lookup\" file=\"CodeLookup.xml\" type=\"1\" kind=\"1\"/>"
        "</Item><Item screen=\"0201\" tr=\"q0201\" name=\"Order\" file=\"Order.xml\" type=\"1\" kind=\"1\"/>"
        "</Menu>"));
    FakeApplication application;
    application.menuStore = &menu;
    form.application = &application;
    // Marked before the tree is filled, so the check can only come from the table.
    menu.FindByScreenNo(QStringLiteral("0201"))->SetMarked(true);
    Create();
    // Check boxes must be on before the menu is loaded for its marks to be shown.
    ASSERT_TRUE(tree.GetTypeInfo(QStringLiteral("CheckBox"))->setPropAsString(&tree, QStringLiteral("1")));
    Call("LoadMainMenu");
    QTreeWidget* window = tree.GetTreeWindow();
    ASSERT_EQ(window->topLevelItemCount(), 2);
    QTreeWidgetItem* market = window->topLevelItem(0);
    QTreeWidgetItem* order = window->topLevelItem(1);
    EXPECT_EQ(order->checkState(0), Qt::Checked) << "the table's mark is shown";
    EXPECT_EQ(market->checkState(0), Qt::Unchecked);

    // Marking a folder marks its screens, and the table keeps every new mark.
    market->setCheckState(0, Qt::Checked);
    // Waits on the second screen, then checks the first directly, so both children must have been
    // reached.
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu.FindByScreenNo(QStringLiteral("0102"))->IsMarked(); }));
    EXPECT_TRUE(menu.FindByScreenNo(QStringLiteral("0101"))->IsMarked());
    order->setCheckState(0, Qt::Unchecked);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !menu.FindByScreenNo(QStringLiteral("0201"))->IsMarked(); }));

    // Loaded again, the tree shows what the table kept.
    Call("LoadMainMenu");
    // Loading replaces the items, so the earlier pointers must not be used again and are fetched
    // afresh.
    market = window->topLevelItem(0);
    EXPECT_EQ(market->child(0)->checkState(0), Qt::Checked);
    EXPECT_EQ(market->child(1)->checkState(0), Qt::Checked);
    EXPECT_EQ(window->topLevelItem(1)->checkState(0), Qt::Unchecked);
}

TEST_F(StdTreeCtrlTest, ItemsShowTheirCellsOfTheImageList)
{
    QTemporaryDir dir;
    // Two cells of 16 by 16 pixels: cell 0 stays red, and the loop below paints cell 1 green.
    QImage strip(32, 16, QImage::Format_RGB32);
    strip.fill(Qt::red);
    for (int y = 0; y < 16; ++y) {
        for (int x = 16; x < 32; ++x)
            strip.setPixelColor(x, y, Qt::green);
    }
    const QString path = dir.filePath(QStringLiteral("nodes.png"));
    ASSERT_TRUE(strip.save(path));
    Create();
    ASSERT_TRUE(tree.GetTypeInfo(QStringLiteral("NormalImage"))->setPropAsString(&tree, path));
    // The last two numbers are the cells for the normal and the selected state, here green and
    // red.
    const int folder = Handle("InsertItem", {"F", "k", "Folder", 1, 0});
    // The strip has only the cells 0 and 1, so 5 lies past its end.
    const int plain = Handle("InsertItem", {"T", "k", "Plain", 5, 5});
    const QImage shown = tree.ItemOf(folder)->icon(0).pixmap(16, 16).toImage();
    // The centre pixel is taken to stay clear of the cell's edges.
    EXPECT_EQ(shown.pixelColor(8, 8), QColor(Qt::green));
    // Asks the same icon for its selected mode, which must come from cell 0.
    const QImage selected = tree.ItemOf(folder)->icon(0).pixmap(QSize(16, 16), QIcon::Selected).toImage();
    EXPECT_EQ(selected.pixelColor(8, 8), QColor(Qt::red)) << "the selected image is its own cell";
    EXPECT_TRUE(tree.ItemOf(plain)->icon(0).isNull()) << "a cell past the strip shows nothing";
}

} // namespace
