// The top menu bar: its four children laid out by the display scale, the screen search
// (typing, Enter, picking from the history), the history in the local database, the
// search button, themes and the strip's reload.
#include "TopMenuFixture.h"

#include "DataKeeper/MenuStore.h"
#include "ResourceStore/MenuXP.h"
#include "ScreenShell/HBand.h"
#include "ScreenShell/IMenu.h"
#include "ScreenShell/NButton.h"
#include "ScreenShell/TMenu.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>

namespace {

using namespace topmenu;

// A top menu bar on a host window, its requests going to a recorder that stands for the
// frame, its history in a SQLite file.
class TopMenu : public TopMenuTest {
protected:
    // The bar is created and shown here, but InitMenu() is left to each test, so that a test can
    // first change the scale, the number of virtual screens or the database that the bar starts
    // from.
    void SetUp() override
    {
        TopMenuTest::SetUp();
        ASSERT_TRUE(dbDir.isValid());
        app = std::make_unique<SqliteFileApplication>(databasePath());
        setScreenConfig("VSNumDisp", QStringLiteral("3"));
        // A host away from the screen's origin makes global and bar coordinates differ, so a
        // GetPos() that returned plain bar coordinates would not pass the layout test.
        host.move(40, 30);
        host.resize(900, 100);
        top = new CTMenu(&host, frame.hwnd());
        top->SetApplication(app.get());
        top->setGeometry(0, 0, 800, 36);
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    }

    QString databasePath() const { return dbDir.filePath(QStringLiteral("local.db")); }
    // Queries go through the separate sqlite3 program, so what is compared is the content of the
    // file and not what the bar believes it wrote. The program prints columns joined by "|" and
    // one row per line; trimming takes off the last line end, so a count compares equal to "0".
    QString sqlite(const QString& sql) const
    {
        const ToolRun run = runExternalTool(QStringLiteral("sqlite3"), {databasePath(), sql});
        EXPECT_TRUE(run.ok()) << run.err.toStdString();
        return QString::fromUtf8(run.out).trimmed();
    }
    QLineEdit* edit() const { return top->GetSearchCombo()->lineEdit(); }
    // The combo's list as the drop-down shows it.
    QStringList dropDown() const
    {
        // The names are read after showPopup(), because the tests expect the opening itself to
        // bring the list up to date. The popup stays open: the caller either picks an entry in it
        // or hides it before the next opening.
        QComboBox* combo = top->GetSearchCombo();
        combo->showPopup();
        QStringList names;
        for (int i = 0; i < combo->count(); ++i)
            names << combo->itemText(i);
        return names;
    }
    static void deliverPosted()
    {
        // More than one round, so that a message whose handling posts a further one is followed
        // through as well.
        for (int round = 0; round < 3; ++round)
            QCoreApplication::processEvents();
    }

    // Members are destroyed in reverse order of declaration: the host window goes before the
    // recorder and the application, and the folder of the database goes last. Moving dbDir below
    // app would remove the folder while the application still exists.
    QTemporaryDir dbDir;
    std::unique_ptr<SqliteFileApplication> app;
    ScreenRequests frame;
    QWidget host;
    CTMenu* top = nullptr;
};

TEST_F(TopMenu, InitMenuMakesTheFourChildrenOnce)
{
    EXPECT_EQ(top->PreTranslateMsg(nullptr), 0) << "no strip yet";
    ASSERT_EQ(top->InitMenu(128, 70000), TRUE);
    // An assertion that ends the test, since the lines below dereference all four pointers.
    ASSERT_TRUE(top->GetSearchCombo() && top->GetSearchButton() && top->GetMenuBar() && top->GetBand());
    for (QWidget* child : QList<QWidget*>{top->GetSearchCombo(), top->GetSearchButton(), top->GetMenuBar(),
                                          top->GetBand()})
        EXPECT_EQ(child->parentWidget(), top);
    EXPECT_TRUE(top->GetSearchCombo()->isEditable());
    EXPECT_EQ(top->GetSearchButton()->GetId(), UINT(CTMenu::kSearchButtonId));
    EXPECT_EQ(top->GetSearchButton()->toolTip(), QStringLiteral("Search Screen"));
    EXPECT_EQ(top->GetMenuBar()->GetOwner(), frame.hwnd());
    EXPECT_EQ(top->GetBand()->windowTitle(), QStringLiteral("Virtual Screen"));
    CIMenu* strip = top->GetMenuBar();
    // A second call must refuse and leave the first children in place; the strip's pointer is
    // compared to show that it was not replaced.
    EXPECT_EQ(top->InitMenu(128, 70000), FALSE) << "the children exist";
    EXPECT_EQ(top->GetMenuBar(), strip);
    EXPECT_EQ(top->sizeHint().height(), 36);
}

// ---- layout

struct LayoutRow {
    const char* name;
    double scale;
    const char* screens; // VSNumDisp
    QSize bar;
    QRect combo; // height is the combo's own
    QRect button;
    QRect strip;
    QRect band;
};

// How the first row adds up: the button ends at 75 + 42 = 117, the left separator starts at 119
// and the strip at 121. The band starts at 800 - 154 = 646 and the strip stops two pixels before
// it, at 644, which leaves 644 - 121 = 523. In the narrow row 200 - 154 = 46 would lie under the
// button, so the band starts at 119 instead and gets 200 - 119 = 81.
const LayoutRow kLayoutRows[] = {
    // Three virtual screens at scale 1: the band is 30 + 2 x 5 + 3 x 38 = 154 wide.
    {"ThreeScreensAtScaleOne", 1.0, "3", {800, 36}, {1, 6, 74, 0}, {75, 0, 42, 36}, {121, 0, 523, 36},
     {646, 0, 154, 36}},
    // x1 = (int)(111 + 1), x2 = (int)(63 + 112), band (int)(2 x 7.5 + 3 x 57 + 45) = 231.
    {"ThreeScreensAtScaleOneAndAHalf", 1.5, "3", {1000, 54}, {1, 9, 111, 0}, {112, 0, 63, 54}, {179, 0, 588, 54},
     {769, 0, 231, 54}},
    {"NoVirtualScreens", 1.0, "0", {800, 36}, {1, 6, 74, 0}, {75, 0, 42, 36}, {121, 0, 647, 36}, {770, 0, 30, 36}},
    // Too narrow: the right separator stops at the button, the strip has no room.
    {"NarrowerThanTheBand", 1.0, "3", {200, 36}, {1, 6, 74, 0}, {75, 0, 42, 36}, {121, 0, 0, 36},
     {119, 0, 81, 36}},
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in its messages;
// without it the row would be dumped as raw bytes.
void PrintTo(const LayoutRow& row, std::ostream* os)
{
    *os << row.name;
}

class TopMenuLayout : public TopMenu, public ::testing::WithParamInterface<LayoutRow> {};

TEST_P(TopMenuLayout, PlacesComboButtonStripAndBand)
{
    const LayoutRow& row = GetParam();
    // The scale and the number of screens have to be in place before InitMenu(), so that the
    // children are made and laid out with the row's values.
    CMemoryImpl::m_fdpi = row.scale;
    setScreenConfig("VSNumDisp", QString::fromLatin1(row.screens));
    ASSERT_EQ(top->InitMenu(128, 70000), TRUE);
    top->resize(row.bar);
    // Two of the rows keep the 800 x 36 of SetUp(), for which resize() changes nothing and sends
    // no resize event. The explicit call makes the layout independent of that.
    top->ApplySetup();

    const QRect combo = top->GetSearchCombo()->geometry();
    // The height is replaced by 0 to match the rows, so position and width are compared and the
    // style's own combo height is not.
    EXPECT_EQ(QRect(combo.topLeft(), QSize(combo.width(), 0)), row.combo);
    EXPECT_EQ(top->GetSearchButton()->geometry(), row.button);
    EXPECT_EQ(top->GetMenuBar()->geometry(), row.strip);
    EXPECT_EQ(top->GetBand()->geometry(), row.band);
    // QRect::right() is left + width - 1, which is 75 + 42 - 1 = 116 in the first row, so the
    // separator starts at 119. The next check adds 1 for the same reason: the band begins on the
    // pixel after the separator.
    EXPECT_EQ(top->GetLeftSeparator().left(), row.button.right() + 3);
    EXPECT_EQ(top->GetRightSeparator().right() + 1, row.band.left());
    // The bar sits at (0, 0) of the host, so the host's mapping serves for bar coordinates. The
    // point is the lower left corner below the search button.
    EXPECT_EQ(top->GetPos(), host.mapToGlobal(QPoint(row.button.left(), row.bar.height())));

    // The background and the two separator pictures (the band covers the left one when the
    // strip has no room).
    if (row.strip.width() == 0)
        return;
    const QImage shown = top->grab().toImage();
    EXPECT_EQ(RefFromColor(shown.pixelColor(top->GetLeftSeparator().topLeft())), kSeparator);
    EXPECT_EQ(RefFromColor(shown.pixelColor(top->GetRightSeparator().topLeft())), kSeparator);
    // The same column 32 pixels further down already shows the bar's background, so the separator
    // picture must not be stretched over the full height of the bar.
    EXPECT_EQ(RefFromColor(shown.pixelColor(top->GetLeftSeparator().topLeft() + QPoint(0, 32))), kBarBack);
}

// The row names become part of the test names, so they must be unique and consist of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rows, TopMenuLayout, ::testing::ValuesIn(kLayoutRows),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- typing and Enter

struct TypingRow {
    const char* name;
    const char* typed;
    QList<int> keys; // pressed after the text
    // Compared as a whole list, so the order and repeated requests count as well as the codes.
    QStringList requests;
    QStringList boxes; // texts of the message boxes
};

// The rule runs on every change of the text. "[0101] Q" has eight characters: the first three ask
// for nothing, the fourth makes "[010", and the fifth to the eighth each ask for "0101", five
// requests in all. "01012" asks at its fourth character and shows a box at its fifth.
const TypingRow kTypingRows[] = {
    {"FewerThanFourDoNothing", "010", {Qt::Key_Return}, {}, {}},
    {"FourOpenAtOnce", "0101", {}, {"0101"}, {}},
    // The Enter after the fourth character does not open the screen again; one more does,
    // and Enter alone runs the rule once per press (not again on its release).
    {"EnterAfterTypingAsksNoMore", "0101", {Qt::Key_Return}, {"0101"}, {}},
    {"KeypadEnterToo", "0202", {Qt::Key_Enter}, {"0202"}, {}},
    {"SecondEnterAsksAgain", "0101", {Qt::Key_Return, Qt::Key_Return}, {"0101", "0101"}, {}},
    {"EnterOnTooLongShowsTheTextAgain", "01012", {Qt::Key_Return}, {"0101"}, {"01012", "01012"}},
    // "[010" is four characters: asked for as it stands; from then on the code inside.
    {"HistoryNameOpensItsCode", "[0101] Q", {}, {"[010", "0101", "0101", "0101", "0101"}, {}},
    {"FifthCharacterShowsTheText", "01012", {}, {"0101"}, {"01012"}},
    {"BackToFourAsksAgain", "01012", {Qt::Key_Backspace}, {"0101", "0101"}, {"01012"}},
};

void PrintTo(const TypingRow& row, std::ostream* os)
{
    *os << row.name;
}

class TopMenuTyping : public TopMenu, public ::testing::WithParamInterface<TypingRow> {};

TEST_P(TopMenuTyping, TurnsWhatIsTypedIntoRequests)
{
    const TypingRow& row = GetParam();
    ASSERT_EQ(top->InitMenu(128, 70000), TRUE);
    edit()->setFocus();
    // The text goes in key by key, because the requests depend on each intermediate text; setting
    // it at once would skip the four-character state of a longer input.
    QTest::keyClicks(edit(), QString::fromLatin1(row.typed));
    for (int key : row.keys)
        QTest::keyClick(edit(), Qt::Key(key));
    EXPECT_EQ(frame.requests, row.requests);
    QStringList texts;
    // A recorded box is its title and its text joined by "|". The section from index 1 on drops
    // the title, so the rows state the text alone.
    for (const QString& box : std::as_const(boxes))
        texts << box.section(QLatin1Char('|'), 1);
    EXPECT_EQ(texts, row.boxes);
}

INSTANTIATE_TEST_SUITE_P(Rows, TopMenuTyping, ::testing::ValuesIn(kTypingRows),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- history

TEST_F(TopMenu, HistoryStartsEmptyAndKeepsEachScreenOnceNewestFirst)
{
    // A previous run's rows.
    sqlite(QStringLiteral("CREATE TABLE HISTORY_MENU (menu_id VARCHAR(16), menu_name VARCHAR(64), "
                          "cur_time TIMESTAMP DEFAULT CURRENT_TIMESTAMP, PRIMARY KEY(menu_id));"
                          "INSERT INTO HISTORY_MENU (menu_id, menu_name) VALUES ('0909', '[0909] Old');"));
    // InitMenu() finds the table already there with a row in it, and has to empty it without
    // failing on the existing table.
    ASSERT_EQ(top->InitMenu(128, 70000), TRUE);
    EXPECT_EQ(sqlite(QStringLiteral("SELECT count(*) FROM HISTORY_MENU")), QStringLiteral("0"));

    // Screen 0101 is added first and again last, so it must end up as one row and move to the top.
    // The calls may fall within the same second, which is the resolution of SQLite's
    // CURRENT_TIMESTAMP, so an order taken from that column alone would not be dependable.
    EXPECT_TRUE(top->AddHistoryMenu(QStringLiteral("0101"), QStringLiteral("[0101] Quote")));
    EXPECT_TRUE(top->AddHistoryMenu(QStringLiteral("0202"), QStringLiteral("[0202] Trader's Book")));
    // The quote in this name, like the one in "Trader's Book", has to arrive in the column as
    // plain text. A name pasted into the SQL statement would end the string early.
    EXPECT_TRUE(top->AddHistoryMenu(QStringLiteral("0303"), QStringLiteral("[0303] x'); DROP TABLE HISTORY_MENU;--")));
    EXPECT_TRUE(top->AddHistoryMenu(QStringLiteral("0101"), QStringLiteral("[0101] Quote")));
    // Read by the sqlite3 program: one row per screen, the names as given.
    EXPECT_EQ(sqlite(QStringLiteral("SELECT menu_id, menu_name FROM HISTORY_MENU ORDER BY menu_id")),
              QStringLiteral("0101|[0101] Quote\n0202|[0202] Trader's Book\n0303|[0303] x'); DROP TABLE "
                             "HISTORY_MENU;--"));
    // The drop-down offers them newest first.
    const QStringList offered = dropDown();
    EXPECT_EQ(offered, (QStringList{"[0101] Quote", "[0303] x'); DROP TABLE HISTORY_MENU;--",
                                    "[0202] Trader's Book"}));
    // The combo itself is 74 pixels wide at scale 1, too narrow for the names, so the list has a
    // minimum width of its own.
    EXPECT_EQ(top->GetSearchCombo()->view()->minimumWidth(), 300);
    top->GetSearchCombo()->hidePopup();

    // A history that cannot be written or read: the result says so, the list stays.
    sqlite(QStringLiteral("DROP TABLE HISTORY_MENU"));
    EXPECT_FALSE(top->AddHistoryMenu(QStringLiteral("0404"), QStringLiteral("[0404] Lost")));
    EXPECT_EQ(dropDown(), offered);
    top->GetSearchCombo()->hidePopup();
}

TEST_F(TopMenu, PickingAHistoryEntryOpensTheFourCharactersAfterTheFirst)
{
    ASSERT_EQ(top->InitMenu(128, 70000), TRUE);
    top->AddHistoryMenu(QStringLiteral("0101"), QStringLiteral("[0101] Quote"));
    // A name without brackets shows that the code is taken by position: characters 1 to 4 of
    // "ABCDEFG" are "BCDE", just as those of "[0101] Quote" are "0101".
    top->AddHistoryMenu(QStringLiteral("X"), QStringLiteral("ABCDEFG"));
    QComboBox* combo = top->GetSearchCombo();
    // A failing ASSERT inside the lambda leaves the lambda and not the test. The popup must be
    // exposed before the click, since the entry's rectangle is taken from the laid out list, and
    // the click goes to the viewport, where an item view receives its mouse events.
    const auto pick = [&](const QString& name) {
        ASSERT_TRUE(dropDown().contains(name));
        QAbstractItemView* list = combo->view();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
        const QModelIndex index = list->model()->index(combo->findText(name), 0);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
    };
    pick(QStringLiteral("[0101] Quote"));
    EXPECT_EQ(frame.requests, QStringList{"0101"});
    // The code replaces the name in the edit line. Putting four characters there must not count as
    // typing, or the screen would be requested a second time.
    EXPECT_EQ(edit()->text(), QStringLiteral("0101"));
    frame.requests.clear();

    // Whatever the name begins with.
    pick(QStringLiteral("ABCDEFG"));
    EXPECT_EQ(frame.requests, QStringList{"BCDE"});
    EXPECT_EQ(edit()->text(), QStringLiteral("BCDE"));

    // Opening again selects the remembered entry by its beginning.
    combo->setCurrentIndex(combo->findText(QStringLiteral("[0101] Quote")));
    top->AddHistoryMenu(QStringLiteral("0202"), QStringLiteral("[0202] Orders"));
    EXPECT_EQ(dropDown(), (QStringList{"[0202] Orders", "ABCDEFG", "[0101] Quote"}));
    // The new entry on top moves "[0101] Quote" from index 1 to 2. Keeping the old index over the
    // refill would select "ABCDEFG".
    EXPECT_EQ(combo->currentText(), QStringLiteral("[0101] Quote"));
    combo->hidePopup();
}

// ---- the search button, themes, reload and queries

TEST_F(TopMenu, TheSearchButtonAsksTheFrameForTheSearchForm)
{
    ASSERT_EQ(top->InitMenu(128, 70000), TRUE);
    CNButton* button = top->GetSearchButton();
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    EXPECT_TRUE(frame.requests.isEmpty()) << "the click is posted";
    deliverPosted();
    EXPECT_EQ(frame.requests, QStringList{"search"});
    // Other button ids are not the search button's.
    SendMessage(top->GetSafeHwnd(), kNButtonClicked, 5, 0);
    EXPECT_EQ(frame.requests, QStringList{"search"});
}

TEST_F(TopMenu, MenusAndVirtualScreensReachTheChildren)
{
    ASSERT_EQ(top->InitMenu(128, 70000), TRUE);
    QMenu source;
    source.addMenu(QStringLiteral("File"))->addAction(QStringLiteral("Open"))->setData(1001);
    top->LoadMenuFromMenu(&source);
    EXPECT_EQ(top->GetMenuBar()->GetCaptions(), QStringList{"File"});
    EXPECT_EQ(top->GetCountRootMenu(), 1);

    top->load_BandItem();
    // The count is the VSNumDisp value 3 that SetUp() configured.
    ASSERT_EQ(top->GetBand()->GetItemCount(), 3);
    top->SetCurVScreen(2);
    EXPECT_EQ(top->GetBand()->GetSelectedItem(), 2);
    // A negative screen number falls back to the first screen.
    top->SetCurVScreen(-1);
    EXPECT_EQ(top->GetBand()->GetSelectedItem(), 0);
    setScreenConfig("VSNumDisp", QStringLiteral("1"));
    // Refresh() must read VSNumDisp again, as the band goes from three items to one. The group
    // change after it leaves that number alone.
    top->Refresh();
    EXPECT_EQ(top->GetBand()->GetItemCount(), 1);
    top->change_Group(4);
    EXPECT_EQ(top->GetBand()->GetItemCount(), 1);

    // The hover state goes after a command.
    QTest::mouseMove(top->GetMenuBar(), top->GetMenuBar()->GetItemRect(0).center());
    EXPECT_EQ(top->GetMenuBar()->GetHotItem(), 0);
    top->SelectedMenuItem();
    EXPECT_EQ(top->GetMenuBar()->GetHotItem(), -1);

    MSG message;
    message.message = WM_KEYDOWN;
    EXPECT_EQ(top->PreTranslateMsg(&message), 0) << "the strip filters nothing";
    top->SetActive(0);
    EXPECT_EQ(top->GetActive(), 0);
}

TEST_F(TopMenu, ThemeChangeReachesEveryChild)
{
    ASSERT_EQ(top->InitMenu(128, 70000), TRUE);
    QMenu source;
    source.addMenu(QStringLiteral("File"))->addAction(QStringLiteral("Open"))->setData(1001);
    top->LoadMenuFromMenu(&source);

    ASSERT_TRUE(writeTheme(QStringLiteral("blue.xml"), RGB(9, 8, 7)));
    // The resources are switched first and the bar is told afterwards, because its children take
    // their new colours and pictures from the loaded theme.
    ASSERT_TRUE(CResourceFactory::DoThemeChange(themeDir.filePath(QStringLiteral("blue.xml"))));
    top->DoThemeChange(QStringLiteral("Blue"));
    EXPECT_EQ(value("Directory", "Theme"), CMemoryImpl::GetImageDir() + QStringLiteral("/Blue/"));
    EXPECT_EQ(top->GetMenuColor(), kThemeMenuColor);
    EXPECT_EQ(top->GetMenuBar()->GetPopup(0)->GetBackColor(), RGB(9, 8, 7));
    // The search button shows the first picture of the theme's strip 44.
    CNButton* button = top->GetSearchButton();
    EXPECT_EQ(button->GetImage(), 44);
    // The id has to survive the new picture: clicks are recognised by it, and one with another id
    // is ignored.
    EXPECT_EQ(button->GetId(), UINT(CTMenu::kSearchButtonId));
    EXPECT_EQ(pixel(*button, {5, 5}), kSearchCell[0]);
}

TEST_F(TopMenu, ReloadMakesTheStripAloneAgain)
{
    ASSERT_EQ(top->InitMenu(128, 70000), TRUE);
    // Held by pointer so that the test can destroy the menu before the second reload.
    auto source = std::make_unique<QMenu>();
    source->addMenu(QStringLiteral("File"))->addAction(QStringLiteral("Open"))->setData(1001);
    source->addMenu(QStringLiteral("View"))->addAction(QStringLiteral("Tree"))->setData(1002);
    top->LoadMenuFromMenu(source.get());
    QComboBox* combo = top->GetSearchCombo();
    CHBand* band = top->GetBand();
    const QRect strip = top->GetMenuBar()->geometry();

    ASSERT_EQ(top->ReloadMenu(128, 70000), TRUE);
    ASSERT_TRUE(top->GetMenuBar());
    EXPECT_EQ(top->GetMenuBar()->GetCaptions(), (QStringList{"File", "View"}));
    EXPECT_EQ(top->GetMenuBar()->geometry(), strip);
    // Qt does not show a child that is added to an already visible parent by itself, so the reload
    // has to show the new strip.
    EXPECT_TRUE(top->GetMenuBar()->isVisible());
    EXPECT_EQ(top->GetSearchCombo(), combo);
    EXPECT_EQ(top->GetBand(), band);
    // Index -1 stands for the last popup, here index 1 of two.
    EXPECT_EQ(top->GetPopupMenu(-1), top->GetMenuBar()->GetPopup(1));

    // The menu it showed is gone: the new strip starts empty.
    source.reset();
    // The bar has to notice that the menu was deleted; loading again through a kept plain pointer
    // would read freed memory.
    ASSERT_EQ(top->ReloadMenu(128, 70000), TRUE);
    EXPECT_TRUE(top->GetMenuBar()->GetCaptions().isEmpty());
}

TEST_F(TopMenu, MenuQueriesAnswerFromTheScreenMenu)
{
    CMenuStore menu;
    ASSERT_TRUE(menu.LoadFromText(
        "<Menu><Item name=\"Market\"><Item screen=\"0101\" tr=\"0101\" name=\"Quote\" file=\"Quote.xml\" "
        "type=\"1\" kind=\"1\"/><Item screen=\"0102\" tr=\"0102\" name=\"Code Lookup\" file=\"Lookup.xml\" "
        "type=\"1\" kind=\"1\"/></Item></Menu>"));
    app->menuStore = &menu;
    // The store already holds 0101 at this point, so the answer depends on the strip's existence
    // too.
    EXPECT_FALSE(top->ExistMenu(QStringLiteral("0101"))) << "no strip yet";
    ASSERT_EQ(top->InitMenu(128, 70000), TRUE);

    EXPECT_TRUE(top->ExistMenu(QStringLiteral("0101")));
    EXPECT_FALSE(top->IsValidMap(QStringLiteral("0909")));
    EXPECT_EQ(top->GetMenuName(QStringLiteral("0102")), QStringLiteral("Code Lookup"));
    EXPECT_EQ(top->GetDispN(QStringLiteral("0101")), QStringLiteral("[0101] Quote"));
    EXPECT_EQ(top->GetMap(QStringLiteral("0102")), QStringLiteral("Lookup.xml"));
    EXPECT_EQ(top->GetCountMap(), 2);
    // Indexes count from 0, so 1 is the second screen and 2, equal to the count, is past the end
    // and gives an empty string.
    EXPECT_EQ(top->GetMap(1), QStringLiteral("0102"));
    EXPECT_TRUE(top->GetMap(2).isEmpty());
    QStringList found;
    // "o" occurs in both "Quote" and "Code Lookup". The matches come back in the same "[code]
    // name" form as the history's names.
    EXPECT_TRUE(top->GetSelectList(QStringLiteral("o"), found, true));
    EXPECT_EQ(found, (QStringList{"[0101] Quote", "[0102] Code Lookup"}));
    found.clear();
    EXPECT_FALSE(top->GetSelectList(QStringLiteral("zz"), found, false));
}

} // namespace
