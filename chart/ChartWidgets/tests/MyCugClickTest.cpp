// The chart grid's clicks: a single click is confirmed 250 ms after its release unless a
// double click comes first, a heading click 180 ms after, the read-only reports go to the
// grandparent, Delete is the owner's, and the cell types report their own clicks.
#include "MyCugTestSupport.h"
#include "TestMain/QtTry.h"

namespace {

using Pairs = std::vector<std::pair<WPARAM, LPARAM>>;

// A message matches as a wParam and lParam pair, so the order and the number of the presses count
// too. The two flags are independent: a multi-cell reports its clicks even when notify mode is
// off.
struct ClickCase {
    const char* name;
    bool clickNotify;
    bool multiCell;
    int gesture; // 0 click, 1 double click, 2 press, move off, release elsewhere
    Pairs pressed;   // 1005 with wParam 1 at once
    bool confirmed;  // 1005 with wParam 0 once timer 2 fires
    int doubles;     // 1006
};

// GoogleTest calls this overload to print the parameter of a failing case; without it the struct
// would appear as raw bytes.
void PrintTo(const ClickCase& c, std::ostream* os)
{
    *os << c.name;
}

class MyCugClickTimingTest : public MyCugFixture, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(MyCugClickTimingTest, SingleClickWaitsForTheDoubleClickTime)
{
    const ClickCase& c = GetParam();
    grid->m_bClickNotify = c.clickNotify;
    // The cell type has to be set before the gesture, because the grid decides from it whether the
    // press is reported.
    if (c.multiCell)
        grid->QuickSetCellType(1, 2, grid->m_nMultiIndex);
    if (c.gesture == 0) {
        Click(1, 2);
    } else if (c.gesture == 1) {
        DoubleClick(1, 2);
    } else {
        // The release lands on another cell than the press, so the press is still reported but no
        // confirmation may follow.
        Send(QEvent::MouseButtonPress, 1, 2, Qt::LeftButton);
        Send(QEvent::MouseMove, 2, 3, Qt::LeftButton);
        Send(QEvent::MouseButtonRelease, 2, 3, Qt::NoButton);
    }
    // Collecting the messages with wParam 1 separately lets the next check work: if their number
    // equals the total, no confirmation with wParam 0 has slipped in early.
    Pairs pressed;
    for (const auto& m : Got(*placeholder, WM_MYCUG_CELL_CLICKED))
        if (m.first == 1)
            pressed.push_back(m);
    EXPECT_EQ(pressed, c.pressed);
    // Nothing is confirmed before the timer fires.
    EXPECT_EQ(Got(*placeholder, WM_MYCUG_CELL_CLICKED).size(), pressed.size());
    // The assertion guards the call to back() on an empty list. The last timer started has to be
    // the click timer, with its full 250 ms.
    if (c.confirmed) {
        ASSERT_FALSE(timers.started.empty());
        EXPECT_EQ(timers.started.back(), std::make_pair(UINT(MYCUG_TIMER_CLICK), 250));
    }
    // Firing by hand replaces the wait, so the test does not depend on real time. After a double
    // click or a release elsewhere the result must be false, which shows that no confirmation was
    // left pending.
    EXPECT_EQ(Fire(MYCUG_TIMER_CLICK), c.confirmed);
    const Pairs after = Got(*placeholder, WM_MYCUG_CELL_CLICKED);
    EXPECT_EQ(after.size(), pressed.size() + (c.confirmed ? 1 : 0));
    if (c.confirmed) {
        EXPECT_EQ(after.back(), std::make_pair(WPARAM(0), Cell(1, 2)));
    }
    // One shot: it does not come again.
    EXPECT_FALSE(Fire(MYCUG_TIMER_CLICK));
    // Two reported presses do not imply a double-click message: a multi-cell without notify mode
    // sends the presses but no 1006.
    EXPECT_EQ(int(Got(*placeholder, WM_MYCUG_CELL_DBLCLICKED).size()), c.doubles);
    EXPECT_TRUE(Got(dialog, WM_MYCUG_CELL_CLICKED).empty()) << "clicks go to the parent only";
}

// The lParam packs the column into the low word and the row into the high word, so column 1, row 2
// is 0x00020001. A double click reports its press twice.
const Pairs kPressedOnce{{1, MAKELPARAM(1, 2)}};
const Pairs kPressedTwice{{1, MAKELPARAM(1, 2)}, {1, MAKELPARAM(1, 2)}};

// The last argument turns the case's name into part of the test's name, so names must be unique
// and consist of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, MyCugClickTimingTest,
    ::testing::Values(ClickCase{"MultiCellClick", false, true, 0, kPressedOnce, true, 0},
                      ClickCase{"NotifyModeClick", true, false, 0, kPressedOnce, true, 0},
                      ClickCase{"NotifyModeDoubleClick", true, false, 1, kPressedTwice, false, 1},
                      ClickCase{"MultiCellDoubleClickWithoutNotifyMode", false, true, 1, kPressedTwice, false, 0},
                      ClickCase{"MovedOffBeforeTheRelease", true, false, 2, kPressedOnce, false, 0},
                      ClickCase{"PlainCellWithoutNotifyMode", false, false, 0, {}, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MyCugFixture, MyCugOwnTimersConfirmAClickAfterTheRelease)
{
    // Without the test's timer source the grid falls back on its own timers, so this is the test
    // here that waits for real time. The limit of 5000 ms is far above the 250 ms delay, to leave
    // room for a slow machine.
    grid->SetTimerSource(nullptr);
    grid->m_bClickNotify = 1;
    Click(3, 1);
    EXPECT_EQ(Got(*placeholder, WM_MYCUG_CELL_CLICKED), Pairs({{1, Cell(3, 1)}}));
    QTRY_COMPARE_WITH_TIMEOUT(Got(*placeholder, WM_MYCUG_CELL_CLICKED).size(), size_t(2), 5000);
    EXPECT_EQ(Got(*placeholder, WM_MYCUG_CELL_CLICKED).back(), std::make_pair(WPARAM(0), Cell(3, 1)));
}

// The two reports exclude each other in these cases: notify mode answers late and to the parent,
// read-only mode at once and to the grandparent.
struct HeadingCase {
    const char* name;
    bool clickNotify;
    bool readOnlyNotify;
    bool sortable;
    bool timed;      // 1008 to the parent once timer 3 fires (180 ms)
    bool toDialog;   // 3002 to the grandparent at once
};

void PrintTo(const HeadingCase& c, std::ostream* os)
{
    *os << c.name;
}

class MyCugHeadingClickTest : public MyCugFixture, public ::testing::WithParamInterface<HeadingCase> {};

TEST_P(MyCugHeadingClickTest, SortableHeadingsReportByMode)
{
    const HeadingCase& c = GetParam();
    grid->m_bClickNotify = c.clickNotify;
    grid->m_bReadOnlyNotify = c.readOnlyNotify;
    // Row -1 is the heading, and this parameter is what makes a heading sortable. Without it
    // neither mode reports the click.
    if (c.sortable)
        grid->QuickSetParam(2, -1, MYCUG_PARAM_SORT);
    Click(2, -1);
    EXPECT_TRUE(Got(*placeholder, WM_MYCUG_HEAD_CLICKED).empty());
    // A heading report carries the column in wParam and the row, -1, in lParam, unlike the cell
    // clicks, which pack both into lParam.
    EXPECT_EQ(Got(dialog, WM_MYCUG_HEAD_RELEASED), c.toDialog ? Pairs({{2, LPARAM(-1)}}) : Pairs());
    if (c.timed) {
        EXPECT_EQ(timers.started.back(), std::make_pair(UINT(MYCUG_TIMER_SORT), 180));
    }
    EXPECT_EQ(Fire(MYCUG_TIMER_SORT), c.timed);
    EXPECT_EQ(Got(*placeholder, WM_MYCUG_HEAD_CLICKED), c.timed ? Pairs({{2, LPARAM(-1)}}) : Pairs());
}

INSTANTIATE_TEST_SUITE_P(Cases, MyCugHeadingClickTest,
                         ::testing::Values(HeadingCase{"ClickNotify", true, false, true, true, false},
                                           HeadingCase{"ReadOnlyNotify", false, true, true, false, true},
                                           HeadingCase{"NoMode", false, false, true, false, false},
                                           HeadingCase{"NotSortable", true, true, false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MyCugFixture, MyCugHeadingDoubleClickCancelsTheHeadingClick)
{
    grid->m_bClickNotify = 1;
    grid->QuickSetParam(1, -1, MYCUG_PARAM_SORT);
    DoubleClick(1, -1);
    // The double-click message, in contrast, packs column and row into lParam and sends 0 as
    // wParam.
    EXPECT_EQ(Got(*placeholder, WM_MYCUG_HEAD_DBLCLICKED), Pairs({{0, Cell(1, -1)}}));
    EXPECT_FALSE(Fire(MYCUG_TIMER_SORT));
    EXPECT_TRUE(Got(*placeholder, WM_MYCUG_HEAD_CLICKED).empty());
}

TEST_F(MyCugFixture, MyCugReadOnlyPressesGoToTheGrandparentAndEditableCellsStartEditing)
{
    grid->m_bReadOnlyNotify = 1;
    // The read-only setting covers row 3, so the click on column 0 of that row is reported and
    // opens no editor, while row 1 stays editable.
    grid->GridCellRowReadOnly(1, 3);
    Click(0, 3);
    EXPECT_EQ(Got(dialog, WM_MYCUG_READONLY_PRESSED), Pairs({{1, Cell(0, 3)}}));
    EXPECT_TRUE(Got(*placeholder, WM_MYCUG_READONLY_PRESSED).empty());
    EXPECT_FALSE(grid->IsEditing());
    Click(0, 1);
    EXPECT_TRUE(grid->IsEditing());
    // The open edit has to end first, so that the refusal below comes from the cell type and not
    // from an edit still in progress.
    grid->EndEdit(true);
    // A drop-list cell refuses the edit.
    grid->QuickSetCellType(2, 1, UGCT_DROPLIST);
    EXPECT_EQ(grid->StartEdit(2, 1), UG_ERROR);
}

TEST_F(MyCugFixture, MyCugDeleteKeyIsTheOwnersAndATypedKeyStartsEditing)
{
    grid->GotoCell(2, 3);
    grid->QuickSetText(2, 3, QStringLiteral("kept"));
    // The key press is reported with the column in wParam and the row in lParam, and the grid
    // leaves the text alone: clearing the cell is up to the owner.
    QTest::keyClick(grid->GetDataWindow()->parentWidget(), Qt::Key_Delete);
    EXPECT_EQ(Got(*placeholder, WM_MYCUG_DELETE_KEY), Pairs({{2, LPARAM(3)}}));
    EXPECT_EQ(grid->QuickGetText(2, 3), QStringLiteral("kept"));
    // Delete works from the heading's window as well. The messages add up over the test, so the
    // expected count is 2.
    QTest::keyClick(grid->GetHeadingWindow()->parentWidget(), Qt::Key_Delete);
    EXPECT_EQ(Got(*placeholder, WM_MYCUG_DELETE_KEY).size(), 2u);

    // The typed character replaces the old text instead of being appended, so the editor holds "7"
    // and not "kept7". Ending the edit with false then stores it in the cell.
    QTest::keyClick(grid->GetDataWindow()->parentWidget(), Qt::Key_7);
    ASSERT_TRUE(grid->IsEditing());
    EXPECT_EQ(grid->GetEditBox()->text(), QStringLiteral("7"));
    grid->EndEdit(false);
    EXPECT_EQ(grid->QuickGetText(2, 3), QStringLiteral("7"));

    // Without a parent window nothing is sent and nothing breaks.
    MyCug alone;
    alone.SetNumberCols(1);
    alone.SetNumberRows(1);
    // The key is passed by pointer so that the handler can change it; Delete must come back as 0
    // even when there is nobody to tell.
    int key = Qt::Key_Delete;
    alone.OnKeyDown(&key, 0);
    EXPECT_EQ(key, 0);
}

TEST_F(MyCugFixture, MyCugCheckBoxesButtonsAndTheMenuReportWithTheirParameters)
{
    grid->QuickSetCellType(0, 1, UGCT_CHECKBOX);
    grid->QuickSetParam(0, 1, MYCUG_PARAM_CHECK);
    grid->QuickSetCellType(0, 2, UGCT_CHECKBOX); // no parameter: not reported
    grid->QuickSetCellType(1, 1, grid->m_nButtonIndex);
    grid->QuickSetParam(1, 1, MYCUG_PARAM_BUTTON);
    // All three clicks come before the comparisons, so the exact lists also prove that the check
    // box without a parameter added nothing.
    Click(0, 1);
    Click(0, 2);
    Click(1, 1);
    EXPECT_EQ(Got(*placeholder, WM_MYCUG_CHECK_CHANGED), Pairs({{1, Cell(0, 1)}}));
    EXPECT_EQ(Got(*placeholder, WM_MYCUG_BUTTON_CLICKED), Pairs({{0, Cell(1, 1)}}));
    // The report command is passed on with its cell, while the 7 that follows must leave no
    // message.
    grid->OnMenuCommand(3, 4, UG_GRID, MYCUG_MENU_REPORT);
    grid->OnMenuCommand(3, 4, UG_GRID, 7);
    EXPECT_EQ(Got(*placeholder, WM_MYCUG_MENU_COMMAND), Pairs({{MYCUG_MENU_REPORT, Cell(3, 4)}}));
    QString hint;
    // The hint is written through the pointer, and the result of true says that there is one to
    // show.
    EXPECT_TRUE(grid->OnHint(3, 12, UG_GRID, &hint));
    EXPECT_EQ(hint, QStringLiteral("Col:3 Row:12"));
}

} // namespace
