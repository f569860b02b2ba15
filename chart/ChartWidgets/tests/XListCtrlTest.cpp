// The extended list: (row, column, action) -> registered message tables with the header
// boxes following, the drop lists' commit and cancel, a colour chosen in the popup reaching
// the cell, in-place edits (digits only past column 0), the records' bounds, the thickness
// pictures and the empty-list text.
#include "ChartWidgets/ColourPopup.h"
#include "ChartWidgets/ListNotify.h"
#include "ChartWidgets/WidgetMessages.h"
#include "ChartWidgets/XComboList.h"
#include "ChartWidgets/XHeaderCtrl.h"
#include "ChartWidgets/XListCtrl.h"
#include "ChartWidgets/XListMessages.h"
#include "WidgetTestSupport.h"

#include "platform/GdiColor.h"

#include <QFocusEvent>
#include <QImage>
#include <QHelpEvent>
#include <QLineEdit>
#include <QToolTip>
#include "TestMain/QtTry.h"

namespace {

// The values are the column indexes themselves, so they must stay in step with the InsertColumn
// calls in SetUp. The enum is unscoped, which lets them pass as int.
enum Column { kName = 0, kValue = 1, kColourColumn = 2, kThickColumn = 3 };

// Three rows of a check box, a number, a colour and a thickness cell, built afresh for each test.
// Tests press cells through Click, or send the list the drop list's messages directly, then read
// the parent's recorded messages through Seen and the cell state through the list's getters.
class XListCtrl : public ::testing::Test {
protected:
    void SetUp() override
    {
        parent.resize(460, 260);
        list = new CXListCtrl(&parent);
        list->setGeometry(0, 0, 440, 240);
        // Columns come before rows because a row gets its cell records when it is inserted; a
        // column added later has none in the rows already there, as
        // CellsPastARowsRecordsAreNeitherReadNorWritten shows.
        list->SetImageCheck();
        list->InsertColumn(kName, QStringLiteral("변수"), LVCFMT_LEFT, 110);
        list->InsertColumn(kValue, QStringLiteral("값"), LVCFMT_RIGHT, 80);
        list->InsertColumn(kColourColumn, QStringLiteral("색상"), LVCFMT_LEFT, 80);
        list->InsertColumn(kThickColumn, QStringLiteral("굵기"), LVCFMT_LEFT, 100);
        for (int row = 0; row < 3; ++row) {
            list->InsertItem(row, QStringLiteral("Line%1").arg(row + 1));
            list->SetCheckbox(row, kName, 1);
            // The rows start with 10, 20 and 30, and a test that cancels an edit relies on that.
            list->SetItemText(row, kValue, QString::number(10 * (row + 1)));
            // Colour and thickness cells have no texts to choose from, so both get the empty list.
            // The last argument is the starting colour, red.
            list->SetComboBox(row, kColourColumn, CXListCtrl::kColour, &empty, 0, 0, RGB(255, 0, 0));
            list->SetComboBox(row, kThickColumn, CXListCtrl::kThickness, &empty, 5, 0, 0);
            // The thickness equals the row number, so a test can tell from the index which row a
            // drop list was opened for.
            list->SetItemLine(row, kThickColumn, row);
        }
        ShowActive(&parent);
        // Whatever arrived while the list was built and shown is dropped, so a test counts its own
        // messages from zero.
        parent.messages.clear();
    }
    void TearDown() override
    {
        // A colour popup is a top-level window and can outlive its test if a check failed while it
        // was open; left there, OpenPopup would find it in the next test. topLevelWidgets returns
        // a list of its own, so deleting inside the loop does not change what is walked.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* popup = dynamic_cast<CColourPopup*>(top))
                delete popup;
    }

    QPoint CellPoint(int row, int column) const
    {
        // The rectangle is in the viewport's coordinates, which is why the mouse events go to the
        // viewport and not to the list itself.
        CRect rect;
        list->GetSubItemRect(row, column, LVIR_BOUNDS, rect);
        return CentreOf(rect);
    }
    void Click(int row, int column)
    {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, CellPoint(row, column));
    }
    // The registered messages the parent got, as (message, wParam, lParam).
    QList<RecordingWindow::Message> Seen(UINT message) const
    {
        // Messages keep their order of arrival, so tests can match seen[row] with the row when a
        // header action reports several rows.
        QList<RecordingWindow::Message> seen;
        for (const RecordingWindow::Message& m : parent.messages)
            if (m.message == message)
                seen << m;
        return seen;
    }
    static CColourPopup* OpenPopup()
    {
        // A popup that has closed but is not yet deleted is still among the top-level widgets; the
        // visibility check keeps it from being taken for an open one.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* popup = dynamic_cast<CColourPopup*>(top); popup && popup->isVisible())
                return popup;
        return nullptr;
    }

    // The message numbers are registered at run time, so they are read from this table and cannot
    // be used as case labels.
    const CXListMessages& x = XListMessages();
    QStringList empty;
    RecordingWindow parent;
    // The parent given in SetUp owns the list and deletes it, so there is no delete here.
    CXListCtrl* list = nullptr;
};

TEST_F(XListCtrl, CheckBoxPressesReportRowAndColumn)
{
    // All three rows start checked, so the header starts in the state that agrees with them.
    list->SetHeaderCheckedState(kName, CXListCtrl::kHeaderChecked);
    struct Case {
        int row;
        int state; // after the press
        int header;
    };
    // The header is checked exactly when all rows are: rows 1 and 2 go off, row 1 comes back while
    // row 2 is still off and the header stays unchecked, then row 2 comes back and the header
    // follows.
    const Case cases[] = {{1, 0, CXListCtrl::kHeaderUnchecked}, {2, 0, CXListCtrl::kHeaderUnchecked},
                          {1, 1, CXListCtrl::kHeaderUnchecked}, {2, 1, CXListCtrl::kHeaderChecked}};
    for (const Case& c : cases) {
        parent.messages.clear();
        Click(c.row, kName);
        const auto seen = Seen(x.checkboxClicked);
        ASSERT_EQ(seen.size(), 1) << c.row;
        EXPECT_EQ(seen[0].wParam, XListCell(c.row, kName));
        EXPECT_EQ(seen[0].lParam, LPARAM(c.state));
        EXPECT_EQ(list->GetCheckbox(c.row, kName), c.state);
        EXPECT_EQ(list->GetHeaderCheckedState(kName), c.header);
    }
    // The row is in the low word and the column in the high word: row 3, column 2 gives 2 *
    // 0x10000 + 3 = 0x00020003.
    EXPECT_EQ(XListCell(3, 2), WPARAM(0x00020003));

    // A double click (press, release, double press, release) toggles once, as its first
    // press does.
    parent.messages.clear();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, CellPoint(0, kName));
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, CellPoint(0, kName));
    EXPECT_EQ(Seen(x.checkboxClicked).size(), 1);
    EXPECT_EQ(list->GetCheckbox(0, kName), 0);
    list->SetCheckbox(0, kName, 1);

    // A column without a header box keeps state 0.
    list->SetCheckbox(0, kValue, 0);
    Click(0, kValue);
    EXPECT_EQ(list->GetCheckbox(0, kValue), 1);
    EXPECT_EQ(list->GetHeaderCheckedState(kValue), CXListCtrl::kNoHeaderControl);

    // A disabled row changes nothing, not even the selection.
    list->SetCurSel(0);
    list->SetEnabled(1, FALSE);
    parent.messages.clear();
    Click(1, kName);
    // The whole message list is checked, not just the check box message, so a disabled row must
    // not report anything else either.
    EXPECT_TRUE(parent.messages.isEmpty());
    EXPECT_EQ(list->GetCheckbox(1, kName), 1);
    EXPECT_EQ(list->GetCurSel(), 0);
}

TEST_F(XListCtrl, HeaderBoxChangesOnlyRowsNotYetInTheNewState)
{
    // The start is uneven on purpose: rows 0 and 2 are checked, row 1 is not, and the header is
    // unchecked. Setting boxes from code sends no message, which the count of one below depends
    // on.
    list->SetHeaderCheckedState(kName, CXListCtrl::kHeaderUnchecked);
    list->SetCheckbox(1, kName, 0);
    list->SetCheckbox(2, kValue, 0); // another column's box is left alone
    // The point is in the header viewport's coordinates, 20 pixels into the column and 5 down,
    // where the header's box takes the press.
    const QPoint header(list->GetHeaderCtrl()->sectionViewportPosition(kName) + 20, 5);

    QTest::mouseClick(list->GetHeaderCtrl()->viewport(), Qt::LeftButton, Qt::NoModifier, header);
    EXPECT_EQ(list->GetHeaderCheckedState(kName), CXListCtrl::kHeaderChecked);
    auto seen = Seen(x.checkboxClicked);
    // Rows 0 and 2 already had the new state, so row 1 alone is changed and reported.
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen[0].wParam, XListCell(1, kName));
    EXPECT_EQ(seen[0].lParam, LPARAM(1));

    parent.messages.clear();
    QTest::mouseClick(list->GetHeaderCtrl()->viewport(), Qt::LeftButton, Qt::NoModifier, header);
    EXPECT_EQ(list->GetHeaderCheckedState(kName), CXListCtrl::kHeaderUnchecked);
    seen = Seen(x.checkboxClicked);
    // Now all three rows are checked and the header clears them, so all three report, from the top
    // row down.
    ASSERT_EQ(seen.size(), 3);
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(seen[row].wParam, XListCell(row, kName));
        EXPECT_EQ(seen[row].lParam, LPARAM(0));
    }
    EXPECT_EQ(list->GetCheckbox(2, kValue), 0);
    // There is no column 9: the getter answers -1, which differs from the state 0 of a column
    // without a box, and the setter refuses.
    EXPECT_EQ(list->GetHeaderCheckedState(9), -1);
    EXPECT_FALSE(list->SetHeaderCheckedState(9, 1));
}

TEST_F(XListCtrl, ThicknessListCommitsItsChoiceAndEscapeKeepsTheIndex)
{
    Click(1, kThickColumn);
    CXComboList* drop = list->GetDropList();
    ASSERT_NE(drop, nullptr);
    EXPECT_EQ(drop->GetDrawMode(), 2);
    EXPECT_EQ(drop->EntryCount(), 5);
    // The list opens on the cell's present thickness, which is 1 for row 1.
    EXPECT_EQ(drop->GetSelection(), 1);
    drop->SetSelection(4);
    // Choosing an entry does not commit it; this message does. It is sent to the list's handle in
    // place of a key press in the drop list.
    SendMessage(list->GetSafeHwnd(), x.comboReturn, 0, 0);
    // QTRY_COMPARE runs the event loop until the pointer is null, so the drop list may go some
    // time after the message has been handled.
    QTRY_COMPARE(list->GetDropList(), static_cast<CXComboList*>(nullptr));
    auto seen = Seen(x.comboSelection);
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen[0].wParam, XListCell(1, kThickColumn));
    EXPECT_EQ(seen[0].lParam, LPARAM(4));
    EXPECT_EQ(list->GetComboLineThick(1, kThickColumn), 4);

    Click(2, kThickColumn);
    drop = list->GetDropList();
    ASSERT_NE(drop, nullptr);
    drop->SetSelection(0);
    SendMessage(list->GetSafeHwnd(), x.comboEscape, 0, 0);
    QTRY_COMPARE(list->GetDropList(), static_cast<CXComboList*>(nullptr));
    // Entry 0 was selected but escaped, so row 2 keeps its 2 and the message count stays at the
    // one from row 1.
    EXPECT_EQ(list->GetComboLineThick(2, kThickColumn), 2);
    EXPECT_EQ(Seen(x.comboSelection).size(), 1);
}

TEST_F(XListCtrl, TextListAndHeaderListsSetCellsAndColumns)
{
    // The empty string in second place makes the drop list's indexes differ from those of the
    // choices, which the checks on entry 2 below depend on.
    const QStringList choices = {QStringLiteral("종가"), QString(), QStringLiteral("시가"), QStringLiteral("고가")};
    for (int row = 0; row < 3; ++row)
        list->SetComboBox(row, kValue, CXListCtrl::kTextList, &choices, 4, 0, 0);
    EXPECT_EQ(list->GetComboText(0, kValue), QStringLiteral("종가"));

    Click(0, kValue);
    CXComboList* drop = list->GetDropList();
    ASSERT_NE(drop, nullptr);
    EXPECT_EQ(drop->EntryCount(), 3); // the empty choice is left out
    drop->SetSelection(2);
    // Releasing the mouse button commits just as the return message does.
    SendMessage(list->GetSafeHwnd(), x.comboLButtonUp, 0, 0);
    QTRY_COMPARE(list->GetDropList(), static_cast<CXComboList*>(nullptr));
    EXPECT_EQ(list->GetComboText(0, kValue), QStringLiteral("고가"));
    // The cell stores the index among the choices, not among the entries shown: entry 2 is the
    // third non-empty text, which is choice 3 because choice 1 is empty.
    EXPECT_EQ(list->GetComboBox(0, kValue, CXListCtrl::kTextList), 3);
    ASSERT_EQ(Seen(x.comboSelection).size(), 1);
    EXPECT_EQ(Seen(x.comboSelection)[0].wParam, XListCell(0, kValue));

    // A header text list sets every row and sends nothing; a header thickness list sends
    // one message per row.
    parent.messages.clear();
    list->SetHeaderCheckedState(kValue, CXListCtrl::kHeaderArrow);
    list->SetHeaderCheckedState(kThickColumn, CXListCtrl::kHeaderArrow);
    const auto clickHeader = [&](int column) {
        const QPoint point(list->GetHeaderCtrl()->sectionViewportPosition(column) + 10, 5);
        QTest::mouseClick(list->GetHeaderCtrl()->viewport(), Qt::LeftButton, Qt::NoModifier, point);
    };
    clickHeader(kValue);
    drop = list->GetDropList();
    ASSERT_NE(drop, nullptr);
    // Entry 1 is the second non-empty text, choice 2, and it goes to all three rows.
    drop->SetSelection(1);
    SendMessage(list->GetSafeHwnd(), x.comboReturn, 0, 0);
    QTRY_COMPARE(list->GetDropList(), static_cast<CXComboList*>(nullptr));
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(list->GetComboText(row, kValue), QStringLiteral("시가"));
    EXPECT_TRUE(Seen(x.comboSelection).isEmpty());

    clickHeader(kThickColumn);
    drop = list->GetDropList();
    ASSERT_NE(drop, nullptr);
    drop->SetSelection(3);
    SendMessage(list->GetSafeHwnd(), x.comboReturn, 0, 0);
    QTRY_COMPARE(list->GetDropList(), static_cast<CXComboList*>(nullptr));
    // Unlike the text list, the thickness list reports its rows one by one, each with the same
    // index 3.
    const auto seen = Seen(x.comboSelection);
    ASSERT_EQ(seen.size(), 3);
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(seen[row].wParam, XListCell(row, kThickColumn));
        EXPECT_EQ(seen[row].lParam, LPARAM(3));
        EXPECT_EQ(list->GetComboLineThick(row, kThickColumn), 3);
    }
}

// The list's painting only draws: a text drop cell gets its initial choice when its text is
// set empty, and the press opens the drop list before any painting.
TEST_F(XListCtrl, DropCellsChangeWhereTheyAreSetAndPressedNotWherePainted)
{
    const QStringList choices = {QStringLiteral("종가"), QStringLiteral("시가"), QStringLiteral("고가")};
    // The count 3 is followed by the initial index 2, the last of the choices.
    list->SetComboBox(0, kValue, CXListCtrl::kTextList, &choices, 3, 2, 0);
    // Empty text in a text drop cell means the initial choice, so the cell reads back choice 2 at
    // once, before any painting.
    EXPECT_TRUE(list->SetItemText(0, kValue, QString()));
    EXPECT_EQ(list->GetItemText(0, kValue), QStringLiteral("고가"));
    // Grabbing the viewport forces a paint, so the two checks after it show that painting neither
    // changed the text nor opened a list.
    const QImage before = list->viewport()->grab().toImage();
    EXPECT_EQ(list->GetItemText(0, kValue), QStringLiteral("고가"));
    EXPECT_EQ(list->GetDropList(), nullptr) << "painting opens nothing";

    // Press without release, to show that the list opens on the press; the release follows further
    // down.
    QTest::mousePress(list->viewport(), Qt::LeftButton, Qt::NoModifier, CellPoint(0, kValue));
    CXComboList* drop = list->GetDropList();
    ASSERT_NE(drop, nullptr) << "the press opens the list";
    EXPECT_EQ(drop->GetSelection(), 2);
    CRect cell;
    list->GetSubItemRect(0, kValue, LVIR_BOUNDS, cell);
    // The drop list hangs directly under the cell. Its geometry is in screen coordinates, so the
    // row below the cell's bottom edge is mapped from the viewport first.
    EXPECT_EQ(drop->geometry().top(), list->viewport()->mapToGlobal(QPoint(0, cell.bottom + 1)).y());
    list->viewport()->grab();
    EXPECT_EQ(list->GetDropList(), drop) << "painting the pressed cell opens no second list";
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, Qt::NoModifier, CellPoint(0, kValue));
    SendMessage(list->GetSafeHwnd(), x.comboEscape, 0, 0);
    QTRY_COMPARE(list->GetDropList(), static_cast<CXComboList*>(nullptr));
    EXPECT_EQ(list->GetItemText(0, kValue), QStringLiteral("고가"));
}

TEST_F(XListCtrl, DropListCancelsOnItsThirdFocusLoss)
{
    // The drop list is tested here without a list control; the owner's window stands for it and
    // records what the drop list sends.
    RecordingWindow owner;
    CXComboList drop(owner.hwnd);
    drop.AddEntry(QStringLiteral("a"));
    drop.AddEntry(QStringLiteral("b"));
    drop.SetSelection(1);
    // Index 7 is past the two entries and the call answers 0. The selection is then set to 1
    // again, so that the later checks do not depend on what the refused call left behind.
    EXPECT_EQ(drop.SetSelection(7), 0);
    drop.SetSelection(1);
    // Focus-out events are sent directly, so no real focus change is needed. Losses 1 and 2 send
    // nothing, and loss 3 sends the cancel message once.
    for (int loss = 1; loss <= 3; ++loss) {
        QFocusEvent out(QEvent::FocusOut, Qt::OtherFocusReason);
        QApplication::sendEvent(&drop, &out);
        EXPECT_EQ(owner.Count(XListMessages().comboEscape), loss < 3 ? 0 : 1) << loss;
    }
    // The cancel message carries 1, the same as the index selected above.
    EXPECT_EQ(owner.Last(XListMessages().comboEscape)->wParam, WPARAM(1));
    // A start past the last entry finds nothing, although "a" is at 0: the search does not wrap. A
    // negative start is accepted and finds "b" at 1.
    EXPECT_EQ(drop.FindEntry(5, QStringLiteral("a")), -1);
    EXPECT_EQ(drop.FindEntry(-3, QStringLiteral("b")), 1);
}

TEST_F(XListCtrl, ColourChosenInTheCellPopupReachesTheList)
{
    // The second pass starts from the blue that the first one stored, so the check on the popup's
    // opening colour covers a changed cell as well as the initial red.
    for (const bool automatic : {false, true}) {
        SCOPED_TRACE(automatic ? "automatic" : "cell 13");
        parent.messages.clear();
        Click(1, kColourColumn);
        CColourPopup* popup = OpenPopup();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->GetColour(), list->GetComboColor(1, kColourColumn));
        // The automatic choice has the negative index -3 and is reached through GetCellRect like
        // an ordinary cell.
        const int cell = automatic ? -3 : 13;
        // A move with no button held makes the popup take the cell under the mouse as current;
        // Return then chooses it.
        QMouseEvent move(QEvent::MouseMove, CentreOf(popup->GetCellRect(cell)), popup->mapToGlobal(CentreOf(popup->GetCellRect(cell))),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(popup, &move);
        QTest::keyClick(popup, Qt::Key_Return);
        const COLORREF expected = automatic ? CLR_DEFAULT : RGB(0, 0, 255);
        const auto seen = Seen(x.colorChange);
        ASSERT_EQ(seen.size(), 1);
        EXPECT_EQ(seen[0].wParam, XListCell(1, kColourColumn));
        // The cast cuts lParam to the 32 bits of a COLORREF, so a value with its top byte set,
        // such as CLR_DEFAULT, compares equal whatever the wider type did with the sign.
        EXPECT_EQ(COLORREF(seen[0].lParam), expected);
        EXPECT_EQ(list->GetComboColor(1, kColourColumn), expected);
        EXPECT_EQ(list->GetComboColor(0, kColourColumn), RGB(255, 0, 0));
        // The next pass must not find this popup still open, so the loop waits until it has
        // closed.
        QTRY_VERIFY(OpenPopup() == nullptr);
    }
    // The cell shows the colour between its left edge and its button.
    list->SetItemColor(2, kColourColumn, RGB(0, 128, 0));
    const QImage picture = list->viewport()->grab().toImage();
    const QPoint centre = CellPoint(2, kColourColumn);
    // The column is 80 wide with the button at its right end, so 20 pixels left of the centre lies
    // in the colour area.
    EXPECT_EQ(picture.pixelColor(centre.x() - 20, centre.y()), QColor(0, 128, 0));
}

TEST_F(XListCtrl, CellEditsTakeDigitsPastColumnZero)
{
    // State -1 takes the box away. Without this the press on column 0 at the end of the test would
    // toggle the box and open no editor.
    list->SetCheckbox(0, kName, -1); // column 0 a plain text cell
    Click(0, kValue);
    QLineEdit* edit = list->GetEditor();
    ASSERT_NE(edit, nullptr);
    // The editor opens with the cell's 10 in it; clearing it makes the result depend on the typed
    // keys alone, of which the letter and the minus sign are rejected.
    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("1a2-"));
    EXPECT_EQ(edit->text(), QStringLiteral("12"));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(list->GetEditor(), nullptr);
    EXPECT_EQ(list->GetItemText(0, kValue), QStringLiteral("12"));
    auto seen = Seen(x.endLabelEdit);
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen[0].wParam, XListCell(0, kValue));
    // A lParam other than 0 marks a committed edit; the cancelled one below reports the same
    // message with 0.
    EXPECT_NE(seen[0].lParam, LPARAM(0));

    Click(1, kValue);
    ASSERT_NE(list->GetEditor(), nullptr);
    QTest::keyClick(list->GetEditor(), Qt::Key_Escape);
    seen = Seen(x.endLabelEdit);
    ASSERT_EQ(seen.size(), 2);
    EXPECT_EQ(seen[1].lParam, LPARAM(0));
    // Escape leaves row 1 at its starting value, 10 * (1 + 1) = 20.
    EXPECT_EQ(list->GetItemText(1, kValue), QStringLiteral("20"));

    // Column 0 is edited as the label and sends no message.
    Click(0, kName);
    edit = list->GetEditor();
    ASSERT_NE(edit, nullptr);
    edit->setText(QStringLiteral("Signal"));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(list->GetItemText(0, kName), QStringLiteral("Signal"));
    EXPECT_EQ(Seen(x.endLabelEdit).size(), 2);
}

TEST_F(XListCtrl, CellsPastARowsRecordsAreNeitherReadNorWritten)
{
    // The three rows keep the four records they were inserted with, so cell (0, 4) exists on
    // screen but has no record: setters refuse, getters answer -1 and the count skips it.
    list->InsertColumn(4, QStringLiteral("추가"), LVCFMT_LEFT, 40); // after the rows
    EXPECT_EQ(list->GetColumns(), 5);
    EXPECT_FALSE(list->SetCheckbox(0, 4, 1));
    EXPECT_EQ(list->GetCheckbox(0, 4), -1);
    EXPECT_FALSE(list->SetItemColor(0, 4, RGB(1, 2, 3)));
    EXPECT_FALSE(list->SetItemText(0, 4, QStringLiteral("x")));
    EXPECT_EQ(list->GetComboBox(0, 4, CXListCtrl::kThickness), -1);
    EXPECT_EQ(list->CountCheckedItems(4), 0);
    // A row inserted now gets records for all five columns, so the same calls succeed on it.
    const int added = list->InsertItem(3, QStringLiteral("new"));
    EXPECT_TRUE(list->SetCheckbox(added, 4, 1));
    EXPECT_EQ(list->CountCheckedItems(4), 1);

    // Bad indexes and a row without records.
    EXPECT_EQ(list->GetComboLineThick(9, 0), 0);
    EXPECT_EQ(list->GetComboLineThick(0, 9), 0);
    EXPECT_EQ(list->GetComboColor(-1, 2), COLORREF(0));
    // The base class's InsertItem adds a row without making records. Position 5 is past the end of
    // the four rows, so the row lands at index 4.
    list->CReportListCtrl::InsertItem(5, QStringLiteral("bare"));
    // The fallbacks differ: an index out of range answers 0, while an existing row without records
    // answers 1.
    EXPECT_EQ(list->GetComboLineThick(4, kThickColumn), 1);
    EXPECT_EQ(list->Records(4), nullptr);
    EXPECT_FALSE(list->SetEnabled(4, FALSE));
}

TEST_F(XListCtrl, ThicknessCellsDrawTheirLinesAndAnEmptyListItsText)
{
    struct Case {
        int thickness;
        int rows;
    };
    // Each case gives the thickness and how many pixel rows it must blacken: 3 draws four rows and
    // 5 draws six, while 0, 4, -1 and 6 draw a single one.
    const Case cases[] = {{0, 1}, {3, 4}, {4, 1}, {5, 6}, {-1, 1}, {6, 1}};
    for (const Case& c : cases) {
        list->SetItemLine(0, kThickColumn, c.thickness);
        const QImage picture = list->viewport()->grab().toImage();
        CRect rect;
        list->GetSubItemRect(0, kThickColumn, LVIR_BOUNDS, rect);
        // Counts pixel rows, not pixels: a row counts once if either of two neighbouring pixels,
        // 12 and 13 in from the cell's left edge, is pure black.
        int black = 0;
        for (int y = rect.top; y < rect.bottom; ++y)
            black += picture.pixelColor(rect.left + 12, y) == QColor(0, 0, 0)
                     || picture.pixelColor(rect.left + 13, y) == QColor(0, 0, 0);
        EXPECT_EQ(black, c.rows) << c.thickness;
    }

    list->DeleteAllItems();
    const QImage picture = list->viewport()->grab().toImage();
    int dark = 0;
    for (int y = 10; y < 40; ++y)
        for (int x = 0; x < picture.width(); ++x)
            dark += picture.pixelColor(x, y).lightness() < 100;
    // The text must lie between 10 and 40 pixels from the top; a threshold of 20 dark pixels asks
    // for real lettering, without fixing a font.
    EXPECT_GT(dark, 20); // "There are no items to show in this view."
    int above = 0;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < picture.width(); ++x)
            above += picture.pixelColor(x, y).lightness() < 100;
    // Nothing dark may appear in the top ten pixel rows, so the text cannot have moved up against
    // the header.
    EXPECT_EQ(above, 0);
    // A header arrow opens nothing without rows.
    list->SetHeaderCheckedState(kThickColumn, CXListCtrl::kHeaderArrow);
    QTest::mouseClick(list->GetHeaderCtrl()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(list->GetHeaderCtrl()->sectionViewportPosition(kThickColumn) + 10, 5));
    EXPECT_EQ(list->GetDropList(), nullptr);
}

TEST_F(XListCtrl, CellToolTipsShowTheirText)
{
    EXPECT_TRUE(list->SetItemToolTipText(1, kValue, QStringLiteral("기간")));
    // Row 7 does not exist, so the text is refused.
    EXPECT_FALSE(list->SetItemToolTipText(7, kValue, QStringLiteral("x")));
    const QPoint at = CellPoint(1, kValue);
    // The help event is sent directly, which skips the wait for the mouse to rest on the cell.
    QHelpEvent help(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
    QApplication::sendEvent(list->viewport(), &help);
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("기간"));
    list->DeleteAllToolTips();
    EXPECT_EQ(list->GetItemToolTipText(1, kValue), QString());
    // The tool tip is shared by the whole process, so it is hidden here to keep it out of later
    // tests.
    QToolTip::hideText();
}

} // namespace
