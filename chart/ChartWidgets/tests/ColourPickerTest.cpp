// The colour picker and its popup: the popup's size with and without captions, its key
// moves with their wrap, the message sequences of accepting and cancelling seen by the
// parent, tracking, the automatic colour, the text-colour mode and a read-only picker.
#include "ChartWidgets/ColourPicker.h"
#include "ChartWidgets/ColourPopup.h"
#include "ChartWidgets/WidgetMessages.h"
#include "WidgetTestSupport.h"

#include "platform/DlgCtrlId.h"
#include "platform/GdiColor.h"
#include "platform/SystemMetrics.h"

#include <QMouseEvent>

#include <vector>
#include "TestMain/QtTry.h"

namespace {

// These two stand for the boxes above and below the colour cells and must equal the popup's own
// numbers. They lie below -1, which GetIndex returns for no cell, and so cannot clash with the
// cells 0 to 39.
constexpr int kAutomatic = -3;
constexpr int kOther = -2;

void SendMouse(QWidget* widget, QEvent::Type type, QPoint point, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    // The event carries the point in both widget and screen coordinates. sendEvent handles it
    // before returning, so an event on the stack is enough and the checks can follow at once.
    QMouseEvent event(type, point, widget->mapToGlobal(point), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void MoveOver(CColourPopup* popup, int cell)
{
    // No button is held: hovering alone makes a cell current, and the key and accept tests rely on
    // this to choose their starting cell.
    SendMouse(popup, QEvent::MouseMove, CentreOf(popup->GetCellRect(cell)), Qt::NoButton, Qt::NoButton);
}

class ColourPicker : public ::testing::Test {
protected:
    void SetUp() override
    {
        parent.resize(300, 200);
        // The parent widget owns the picker and deletes it, so the fixture has no TearDown.
        picker = new CColourPicker(&parent);
        // The id comes back as lParam in the picker's messages and is how the data exchange finds
        // the control.
        SetDlgCtrlID(picker, 1201);
        picker->setGeometry(10, 10, 80, 22);
        ShowActive(&parent);
    }
    CColourPopup* Open()
    {
        // Clearing first makes Sequence and Count cover this opening alone, even when a test opens
        // the popup several times.
        parent.messages.clear();
        picker->click();
        // The result is null when the click opened nothing, as with a read-only picker, so tests
        // assert on it before use.
        return picker->GetPopup();
    }
    // The picker's messages to its parent, in order.
    std::vector<UINT> Sequence() const
    {
        std::vector<UINT> sequence;
        // The filter is a number range: it relies on the drop-down, close-up and accept messages
        // being numbered between the selection change and the cancel message. A picker message
        // numbered outside that range would be left out of the sequences.
        for (const RecordingWindow::Message& m : parent.messages)
            if (m.message >= WM_COLOURPICKER_SELCHANGE && m.message <= WM_COLOURPICKER_SELENDCANCEL)
                sequence.push_back(m.message);
        return sequence;
    }

    RecordingWindow parent;
    CColourPicker* picker = nullptr;
};

TEST(ColourPopup, SizeFollowsTheCaptions)
{
    const int margin = GetSystemMetrics(SM_CXEDGE);
    CColourPopup bare(CPoint(0, 0), RGB(0, 0, 255), 0, QString(), QString());
    // The table is 8 columns by 5 rows of square boxes, with one edge width added on both sides.
    EXPECT_EQ(bare.width(), 8 * bare.GetBoxSize() + 2 * margin);
    EXPECT_EQ(bare.height(), 5 * bare.GetBoxSize() + 2 * margin);
    // Without captions the two boxes do not exist, so their numbers are answered with -1 like any
    // place off the table.
    EXPECT_EQ(bare.GetIndex(kAutomatic, 0), -1);
    EXPECT_EQ(bare.GetIndex(0, kOther), -1);
    // A cell's number is row * 8 + column: 4 * 8 + 7 = 39 is the last one, and row 5 would begin
    // at 40, past the end.
    EXPECT_EQ(bare.GetIndex(4, 7), 39);
    EXPECT_EQ(bare.GetIndex(5, 0), -1);
    EXPECT_EQ(bare.GetChosenSelection(), 13); // blue
    // The trailing space belongs to the stored name, so the comparison has to include it.
    EXPECT_EQ(CColourPopup::GetColourName(35), QStringLiteral("Pale green "));
    bare.close();

    CColourPopup boxes(CPoint(0, 0), RGB(1, 2, 3), 0, QStringLiteral("자동선택"), QStringLiteral("다른색..."));
    // Two captions add more than two text heights, since each box also needs room around its text.
    EXPECT_GT(boxes.height(), bare.height() + 2 * boxes.GetDefaultTextRect().Height());
    EXPECT_EQ(boxes.GetIndex(kAutomatic, 0), kAutomatic);
    EXPECT_EQ(boxes.GetIndex(0, kOther), kOther);
    EXPECT_EQ(boxes.GetChosenSelection(), kOther); // not in the table
    // The cells start below the automatic box.
    EXPECT_GE(boxes.GetCellRect(0).top, boxes.GetDefaultTextRect().bottom);
    boxes.close();
}

TEST(ColourPopup, KeysMoveAndWrap)
{
    struct Case {
        bool boxes;
        int from;
        Qt::Key key;
        int to;
    };
    // Without captions a move off the table lands on the far end, not in the same column: 3 - 8 is
    // below 0 and gives 39, 39 + 8 gives 0. With captions the ring runs automatic, 0 to 39, other,
    // so 36 + 8 = 44 lands on the other-colour box and one more Down on the automatic one.
    const Case cases[] = {
        {false, 3, Qt::Key_Up, 39},   {false, 39, Qt::Key_Down, 0}, {false, 0, Qt::Key_Left, 39},
        {false, 7, Qt::Key_Right, 8}, {false, 8, Qt::Key_Left, 7},  {false, 10, Qt::Key_Down, 18},
        {false, 18, Qt::Key_Up, 10},  {false, 39, Qt::Key_Right, 0},
        {true, 3, Qt::Key_Up, kAutomatic},     {true, kAutomatic, Qt::Key_Down, 0},
        {true, kAutomatic, Qt::Key_Up, kOther}, {true, kOther, Qt::Key_Up, 39},
        {true, 36, Qt::Key_Down, kOther},       {true, kOther, Qt::Key_Down, kAutomatic},
        {true, 0, Qt::Key_Left, kAutomatic},    {true, 39, Qt::Key_Right, kOther},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.boxes << " " << c.from << " key " << c.key);
        RecordingWindow owner;
        // The opening colour is picked so that the popup marks the wanted start: the cell's own
        // colour, CLR_DEFAULT for the automatic box, or a colour absent from the table for the
        // other-colour box.
        const COLORREF start = c.from >= 0 ? CColourPopup::GetColour(c.from) : c.from == kAutomatic ? CLR_DEFAULT : RGB(1, 2, 3);
        // The popup is made with new because it deletes itself after closing; the guarded pointer
        // below shows when that has happened.
        auto* popup = new CColourPopup(CPoint(0, 0), start, owner.hwnd, c.boxes ? QStringLiteral("자동선택") : QString(),
                                       c.boxes ? QStringLiteral("다른색...") : QString());
        QPointer<CColourPopup> alive(popup);
        // The opening colour marks the cell; the pointer makes it current.
        ASSERT_EQ(popup->GetChosenSelection(), c.from);
        MoveOver(popup, c.from);
        ASSERT_EQ(popup->GetCurrentSelection(), c.from);
        QTest::keyClick(popup, c.key);
        EXPECT_EQ(popup->GetCurrentSelection(), c.to);
        const RecordingWindow::Message* change = owner.Last(WM_COLOURPICKER_SELCHANGE);
        ASSERT_NE(change, nullptr);
        // Arriving on the other-colour box chooses no colour yet, so the change message repeats
        // the opening one. From 39 with Right, that is still the colour of cell 39.
        const COLORREF expected = c.to >= 0 ? CColourPopup::GetColour(c.to) : c.to == kAutomatic ? CLR_DEFAULT : start;
        EXPECT_EQ(COLORREF(change->wParam), expected);
        QTest::keyClick(popup, Qt::Key_Escape);
        // Deletion comes after the key has been handled, so the check waits for it; this also lets
        // the popup go before its owner leaves scope.
        QTRY_VERIFY(alive.isNull());
    }
}

TEST_F(ColourPicker, AcceptingSendsSelChangeThenCloseUpThenSelEndOK)
{
    picker->SetColour(RGB(255, 0, 0));
    CColourPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(picker->IsActive());
    const RecordingWindow::Message* drop = parent.Last(WM_COLOURPICKER_DROPDOWN);
    ASSERT_NE(drop, nullptr);
    EXPECT_EQ(COLORREF(drop->wParam), RGB(255, 0, 0));
    EXPECT_EQ(drop->lParam, LPARAM(1201));

    MoveOver(popup, 13);
    EXPECT_EQ(picker->GetColour(), RGB(255, 0, 0)); // not tracking
    // The release alone accepts; no press has to come before it.
    SendMouse(popup, QEvent::MouseButtonRelease, CentreOf(popup->GetCellRect(13)), Qt::LeftButton, Qt::NoButton);
    // The one selection change comes from the move, and releasing on the same cell adds no second.
    // The popup reports its closing before the result, so a parent handling the result has already
    // seen the close.
    EXPECT_EQ(Sequence(), (std::vector<UINT>{WM_COLOURPICKER_DROPDOWN, WM_COLOURPICKER_SELCHANGE, WM_COLOURPICKER_CLOSEUP,
                                             WM_COLOURPICKER_SELENDOK}));
    const RecordingWindow::Message* ok = parent.Last(WM_COLOURPICKER_SELENDOK);
    EXPECT_EQ(COLORREF(ok->wParam), RGB(0, 0, 255));
    EXPECT_EQ(ok->lParam, LPARAM(1201));
    EXPECT_EQ(picker->GetColour(), RGB(0, 0, 255));
    EXPECT_EQ(picker->GetBkColour(), RGB(0, 0, 255));
    EXPECT_FALSE(picker->IsActive());
}

TEST_F(ColourPicker, EscapeAndAClickOutsideRestoreTheOpeningColour)
{
    picker->SetTrackSelection(TRUE);
    for (const bool byKey : {true, false}) {
        SCOPED_TRACE(byKey ? "Escape" : "click outside");
        // The opening colour is set again in each pass, so the second does not depend on what the
        // first left behind.
        picker->SetColour(RGB(0, 147, 0));
        CColourPopup* popup = Open();
        ASSERT_NE(popup, nullptr);
        MoveOver(popup, 16);
        EXPECT_EQ(picker->GetColour(), RGB(255, 0, 0)); // tracking recolours at once
        // The outside click lies 30 pixels beyond the right edge but is sent to the popup itself,
        // which has to find that the point is on no cell.
        if (byKey)
            QTest::keyClick(popup, Qt::Key_Escape);
        else
            SendMouse(popup, QEvent::MouseButtonRelease, QPoint(popup->width() + 30, 5), Qt::LeftButton, Qt::NoButton);
        // Tracking had already changed the picker, so cancelling must put the colour back and not
        // merely leave it alone. The sequence below shows that no further selection change
        // announces this.
        EXPECT_EQ(picker->GetColour(), RGB(0, 147, 0));
        EXPECT_EQ(Sequence(), (std::vector<UINT>{WM_COLOURPICKER_DROPDOWN, WM_COLOURPICKER_SELCHANGE,
                                                 WM_COLOURPICKER_CLOSEUP, WM_COLOURPICKER_SELENDCANCEL}));
        EXPECT_EQ(COLORREF(parent.Last(WM_COLOURPICKER_SELENDCANCEL)->wParam), RGB(0, 147, 0));
        EXPECT_FALSE(picker->IsActive());
    }
}

TEST_F(ColourPicker, AutomaticColourAndOtherColourBox)
{
    picker->SetDefaultText(QStringLiteral("자동선택"));
    picker->SetCustomText(QStringLiteral("다른색..."));
    picker->SetColour(CLR_DEFAULT);
    CColourPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetChosenSelection(), kAutomatic);
    QTest::keyClick(popup, Qt::Key_Down);
    QTest::keyClick(popup, Qt::Key_Up); // back to the automatic box
    QTest::keyClick(popup, Qt::Key_Return);
    EXPECT_EQ(COLORREF(parent.Last(WM_COLOURPICKER_SELENDOK)->wParam), CLR_DEFAULT);
    EXPECT_EQ(picker->GetColour(), CLR_DEFAULT);
    // The swatch shows the face colour for the automatic colour.
    const QImage picture = picker->grab().toImage();
    // The point 8 pixels from the left at half height lies in the swatch. CLR_DEFAULT is a marker
    // and not a colour to paint, hence the face colour.
    EXPECT_EQ(picture.pixelColor(8, picker->height() / 2), ColorFromRef(GetSysColor(COLOR_3DFACE)));

    // The other-colour box asks the dialog; giving up there cancels.
    for (const bool chosen : {true, false}) {
        const auto previous = CColourPopup::SetOtherColourDialog([chosen](COLORREF& colour, QWidget*) {
            colour = RGB(12, 34, 56);
            return chosen;
        });
        picker->SetColour(RGB(1, 1, 1));
        popup = Open();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->GetChosenSelection(), kOther);
        QTest::keyClick(popup, Qt::Key_Left);
        QTest::keyClick(popup, Qt::Key_Right); // back to the other-colour box from 39
        ASSERT_EQ(popup->GetCurrentSelection(), kOther);
        QTest::keyClick(popup, Qt::Key_Space);
        // The former dialog is put back before the checks, so it is in place again for the next
        // pass and for later tests.
        CColourPopup::SetOtherColourDialog(previous);
        EXPECT_EQ(picker->GetColour(), chosen ? RGB(12, 34, 56) : RGB(1, 1, 1));
        EXPECT_EQ(parent.Count(chosen ? WM_COLOURPICKER_SELENDOK : WM_COLOURPICKER_SELENDCANCEL), 1);
    }
}

TEST_F(ColourPicker, TextColourModeAndReadOnly)
{
    // In mode 1 SetColour acts on the text colour, so choosing cell 0 (black) below must leave the
    // background at 9, 9, 9.
    picker->SetSelectionMode(1);
    picker->SetBkColour(RGB(9, 9, 9));
    picker->SetColour(RGB(0, 0, 255));
    EXPECT_EQ(picker->GetTextColour(), RGB(0, 0, 255));
    CColourPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    MoveOver(popup, 0);
    QTest::keyClick(popup, Qt::Key_Return);
    EXPECT_EQ(picker->GetTextColour(), RGB(0, 0, 0));
    EXPECT_EQ(picker->GetBkColour(), RGB(9, 9, 9));

    // The picker must have let go of its closed popup first; otherwise Open could return that old
    // one and the null check below would fail.
    QTRY_VERIFY(picker->GetPopup() == nullptr);
    picker->SetReadOnly(TRUE);
    EXPECT_EQ(Open(), nullptr);
    EXPECT_TRUE(parent.messages.isEmpty());
    EXPECT_FALSE(picker->IsActive());
}

TEST_F(ColourPicker, DataExchangeFollowsTheMode)
{
    COLORREF colour = RGB(4, 5, 6);
    // False copies the variable into the control and true copies the control into the variable.
    // With an id that no control has, the variable keeps its value.
    DDX_ColourPicker(false, &parent, 1201, colour);
    EXPECT_EQ(picker->GetBkColour(), RGB(4, 5, 6));
    picker->SetColour(RGB(7, 8, 9));
    DDX_ColourPicker(true, &parent, 1201, colour);
    EXPECT_EQ(colour, RGB(7, 8, 9));
    COLORREF untouched = RGB(1, 1, 1);
    DDX_ColourPicker(true, &parent, 999, untouched);
    EXPECT_EQ(untouched, RGB(1, 1, 1));
}

} // namespace
