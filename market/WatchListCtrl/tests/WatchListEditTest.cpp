// The list commands: what the user is asked, what the script hears, and the list after
// the script's ItemChanged; SetItems; the view request of a double click.
#include "WatchListFixture.h"

#include "CommonKit/ContextMenu.h"

#include <QTest>

namespace {

class Editing : public WatchListFixture {
protected:
    // Opens the context menu over a row of a page and chooses the command.
    void Choose(int page, int row, int command)
    {
        CInterestGrid* grid = ctrl->GetPage(page)->GetGrid();
        QRect rect;
        grid->GetCellRect(0, row, &rect);
        const QPoint global = grid->GetDataWindow()->mapToGlobal(rect.center());
        CPoint point(global.x(), global.y());
        CContextMenu menu;
        ctrl->OnContextMenu(&menu, point);
        lastMenu.clear();
        for (int i = 0; i < menu.GetCount(); ++i)
            lastMenu << QString::number(menu.GetCommand(i));
        ctrl->OnListCommand(command, QString(), point);
    }
    QStringList lastMenu;
};

TEST_F(Editing, SetItemsSplitsAtTheBarAndAsksOnlyForCodes)
{
    EXPECT_EQ(Call("SetItems", {3, QStringLiteral("AAA||BBB")}), 1);
    EXPECT_EQ(ctrl->GetCodes(), (QStringList{"AAA", "", "BBB"}));
    EXPECT_EQ(link.requests, QStringList{QStringLiteral("100012 AAA         BBB         ")});
    EXPECT_EQ(link.unregisterAll, 1);
    // A count past the pieces gives blank rows; a new list drops the old registrations.
    link.requests.clear();
    EXPECT_EQ(Call("SetItems", {4, QStringLiteral("CCC")}), 1);
    EXPECT_EQ(ctrl->GetCodes(), (QStringList{"CCC", "", "", ""}));
    EXPECT_EQ(link.unregisterAll, 2);
    EXPECT_EQ(Call("SetItems", {0, QString()}), 1);
    EXPECT_TRUE(ctrl->GetCodes().isEmpty());
    EXPECT_EQ(link.requests, QStringList{QStringLiteral("100012 CCC         ")});
    // Arguments that do not unpack.
    EXPECT_EQ(Call("SetItems", {QStringLiteral("x")}), 0);
}

TEST_F(Editing, CommandsAskConfirmRaiseTheirEventAndApplyOnItemChanged)
{
    struct Case {
        const char* name;
        int row;
        int command;
        const char* searched;
        int answer;
        const char* text;
        const char* title;
        UINT type;
        const char* event;
        QStringList after;
    };
    const UINT yesNo = MB_YESNO | MB_ICONQUESTION;
    const UINT okCancel = MB_OKCANCEL | MB_ICONQUESTION;
    const Case cases[] = {
        {"insert at the front", 0, 1001, "XXX", IDYES, "Do you want to insert [XXX] at front?", "Stock Insert", yesNo,
         "OnInsertItem(-1,XXX)", {"XXX", "AAA", "BBB"}},
        {"insert past the end", 5, 1001, "XXX", IDYES, "Do you want to insert [XXX] at end?", "Stock Insert", yesNo,
         "OnInsertItem(1,XXX)", {"AAA", "BBB", "XXX"}},
        {"insert between, names from the local table", 1, 1001, "XXX", IDYES,
         "Do you want to insert [Alpha Corp] to [XXX]?", "Stock Insert", yesNo, "OnInsertItem(0,XXX)",
         {"AAA", "XXX", "BBB"}},
        {"change", 0, 1002, "XXX", IDYES, "Do you want to change [Alpha Corp] to [XXX]?", "Stock Change", yesNo,
         "OnChangeItem(0,XXX)", {"XXX", "BBB"}},
        {"delete", 1, 1003, "", IDOK, "Do you want to delete [BBB]?", "Stock Delete", okCancel, "OnDeleteItem(1)",
         {"AAA"}},
        {"insert a blank", 1, 1004, "", IDOK, "Do you want to insert BLANK to [AAA]?", "Blank Insert", okCancel,
         "OnInsertBlank(0)", {"AAA", "", "BBB"}},
        {"insert a blank at the front", 0, 1004, "", IDOK, "Do you want to insert BLANK at front?", "Blank Insert",
         okCancel, "OnInsertBlank(-1)", {"", "AAA", "BBB"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Call("SetItems", {2, QStringLiteral("AAA|BBB")});
        link.registered.clear();
        link.unregistered.clear();
        script.calls.clear();
        boxes.clear();
        searchDialog.strings.insert(QStringLiteral("ReturnValue"), QString::fromLatin1(c.searched));
        Answer({c.answer});
        Choose(0, c.row, c.command);
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_EQ(boxes[0].text, QString::fromLatin1(c.text));
        EXPECT_EQ(boxes[0].caption, QString::fromLatin1(c.title));
        EXPECT_EQ(boxes[0].type, c.type);
        EXPECT_EQ(Events(), QStringList{QString::fromLatin1(c.event)});
        EXPECT_EQ(Call("ItemChanged", {0, QString()}), 1);
        EXPECT_EQ(ctrl->GetCodes(), c.after);
    }
    // The code search opened the configured form with the place of the menu.
    EXPECT_TRUE(application->dialogFiles.last().endsWith(QStringLiteral("/CodeGrid.xml")));
    EXPECT_EQ(searchDialog.strings.value(QStringLiteral("Args")), QStringLiteral("2"));
    EXPECT_EQ(searchDialog.longs.value(QStringLiteral("CodeDlg")), 1);
}

TEST_F(Editing, RefusalsAndTheCodeRegistrations)
{
    Call("SetItems", {3, QStringLiteral("AAA|BBB|AAA")});
    // Inserting a code the list holds is refused with a message and no question.
    searchDialog.strings.insert(QStringLiteral("ReturnValue"), QStringLiteral("BBB"));
    script.calls.clear();
    Choose(0, 1, 1001);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].text, QStringLiteral("InterestGroup_code_already_exists_in_the_interest_group"));
    EXPECT_TRUE(Events().isEmpty());
    // A cancelled search asks nothing.
    boxes.clear();
    searchDialog.modalResult = 2;
    Choose(0, 0, 1002);
    EXPECT_TRUE(boxes.isEmpty());
    searchDialog.modalResult = 1;
    // A "No" raises nothing.
    Answer({IDNO});
    Choose(0, 1, 1003);
    EXPECT_TRUE(Events().isEmpty());

    // Changing one of two AAA rows keeps AAA registered; changing the only BBB drops it.
    searchDialog.strings.insert(QStringLiteral("ReturnValue"), QStringLiteral("XXX"));
    Answer({IDYES});
    Choose(0, 0, 1002);
    Call("ItemChanged", {0, QString()});
    EXPECT_EQ(ctrl->GetCodes(), (QStringList{"XXX", "BBB", "AAA"}));
    EXPECT_TRUE(link.unregistered.isEmpty());
    EXPECT_TRUE(link.requests.last().startsWith(QStringLiteral("100012 XXX")));
    Answer({IDYES});
    searchDialog.strings.insert(QStringLiteral("ReturnValue"), QStringLiteral("YYY"));
    Choose(0, 1, 1002);
    Call("ItemChanged", {0, QString()});
    EXPECT_EQ(link.unregistered, (QStringList{"17 BBB", "18 BBB"}));
    EXPECT_EQ(ctrl->FindItem(QStringLiteral("BBB")), nullptr);

    // On a page whose rows are all empty the first row has no menu row: nothing happens.
    Call("SetItems", {0, QString()});
    boxes.clear();
    script.calls.clear();
    Choose(0, 0, 1003);
    EXPECT_EQ(ctrl->GetPending().index, -1);
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_TRUE(lastMenu.contains(QStringLiteral("1003")));
}

TEST_F(Editing, ViewAndSettingsCommands)
{
    Call("SetItems", {2, QStringLiteral("AAA|BBB")});
    Choose(0, 1, 1005);
    EXPECT_EQ(Events(), QStringList{QStringLiteral("OnViewItem(1)")});
    EXPECT_TRUE(boxes.isEmpty());
    Choose(0, 1, 1011);
    Choose(0, 1, 1014);
    EXPECT_EQ(application->opened, (QStringList{"0001 1008,Screen Settings", "0001 1007,ShortKey"}));
}

TEST_F(Editing, ADoubleClickReportsTheListPosition)
{
    SetProperty("RowCount", QStringLiteral("3"));
    SetProperty("GridCount", QStringLiteral("2"));
    Call("SetItems", {5, QStringLiteral("A1|A2|A3|B1|B2")});
    // Names come with the snapshot; a row without them is empty and reports nothing.
    for (int row = 0; row < 2; ++row)
        ctrl->GetPage(1)->GetGrid()->QuickSetText(0, row, QStringLiteral("name"));
    QApplication::processEvents();
    script.calls.clear();
    CInterestGrid* grid = ctrl->GetPage(1)->GetGrid();
    QRect rect;
    grid->GetCellRect(0, 1, &rect);
    QTest::mouseDClick(grid->GetDataWindow(), Qt::LeftButton, {}, rect.center());
    EXPECT_TRUE(Events().contains(QStringLiteral("OnViewItem(4)"))) << Events().join(' ').toStdString();
}

} // namespace
