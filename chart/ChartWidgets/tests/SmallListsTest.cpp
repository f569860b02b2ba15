// The number edit with real key events by kind, the cell edit's notifications and its
// growth, the row-coloured list's colours and column spans, and the alternating-colour
// list: sorting by text and number, the heading clicks, in-place edits, row colours.
#include "ChartWidgets/InListEdit.h"
#include "ChartWidgets/KSListCtrl.h"
#include "ChartWidgets/ListNotify.h"
#include "ChartWidgets/NumberEditBox.h"
#include "ChartWidgets/OddColorListCtrl.h"
#include "WidgetTestSupport.h"

#include "platform/DlgCtrlId.h"
#include "platform/GdiColor.h"

#include <QHeaderView>
#include <QImage>
#include "TestMain/QtTry.h"

namespace {

// The parent's spy keeps each end-of-edit record while it is valid.
class EditSpy : public RecordingWindow {
public:
    // A copy of the record's fields, because the pointers in the notification need not outlive the
    // call. hasText keeps a null text apart from an empty one, which a QString alone would blur.
    struct Ended {
        int id;
        int item;
        int subItem;
        bool hasText;
        QString text;
    };
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_NOTIFY) {
            // Each WM_NOTIFY record begins with the same header, so the code is tested before the
            // item fields are read; other notifications may carry a shorter record.
            const auto* info = reinterpret_cast<const NMLVDISPINFO*>(lParam);
            // cchTextMax is taken as the length of the text here, not as the size of a buffer.
            if (info->hdr.code == LVN_ENDLABELEDITW)
                ended.append({int(info->hdr.idFrom), info->item.iItem, info->item.iSubItem, info->item.pszText != nullptr,
                              info->item.pszText ? QString::fromUtf16(info->item.pszText, info->item.cchTextMax) : QString()});
        }
        // Passing the message on lets the base class log it too, which the later look-up of the
        // last WM_NOTIFY relies on.
        return RecordingWindow::WindowProc(message, wParam, lParam);
    }
    QList<Ended> ended;
};

TEST(NumberEditBox, KeysByKind)
{
    struct Case {
        int kind;
        const char* keys; // '-' the minus key, '<' Left, 'x' a letter, '^' Ctrl+V
        const char* text;
        int cursor;
    };
    // A minus key toggles the sign wherever the cursor stands, and the cursor shifts with the
    // text: "12" with the cursor at 2 becomes "-12" at 3, and a second minus brings back "12" at
    // 2. After Left the cursor is at 1, so the sign moves it to 2. Kind 1 takes sign and one
    // point, kind 0 only the sign, kind 3 only the point and kind 2 neither. Letters and Ctrl+V
    // add nothing.
    const Case cases[] = {
        {1, "1.5.", "1.5", 3},  {1, "12-", "-12", 3},  {1, "12--", "12", 2}, {0, "1.2", "12", 2},
        {0, "12<-", "-12", 2},  {2, "-1.2", "12", 2},  {3, "-1.2.", "1.2", 3}, {1, "1x^2", "12", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " keys " << c.keys);
        QWidget host;
        CNumberEditBox edit(&host);
        // Kind 1 is the default, so it is checked before the case sets its own.
        EXPECT_EQ(edit.GetType(), 1);
        edit.SetType(c.kind);
        ShowActive(&host);
        edit.setFocus();
        for (const char* k = c.keys; *k; ++k) {
            switch (*k) {
            case '-':
                QTest::keyClick(&edit, Qt::Key_Minus);
                break;
            case '<':
                QTest::keyClick(&edit, Qt::Key_Left);
                break;
            case '^':
                QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
                break;
            case '.':
                QTest::keyClick(&edit, Qt::Key_Period);
                break;
            default:
                QTest::keyClick(&edit, *k);
                break;
            }
        }
        EXPECT_EQ(edit.text(), QString::fromLatin1(c.text));
        EXPECT_EQ(edit.cursorPosition(), c.cursor);
    }
}

class CellEdit : public ::testing::Test {
protected:
    // Builds a list of two rows and two columns. The control id 55 is what the parent should later
    // see as the wParam of the list's notifications.
    void SetUp() override
    {
        parent.resize(300, 200);
        list = new CKSListCtrl(&parent);
        SetDlgCtrlID(list, 55);
        list->setGeometry(0, 0, 280, 180);
        list->InsertColumn(0, QStringLiteral("A"), LVCFMT_LEFT, 80);
        list->InsertColumn(1, QStringLiteral("B"), LVCFMT_RIGHT, 80);
        list->InsertItem(0, QStringLiteral("a0"));
        list->SetItemText(0, 1, QStringLiteral("b0"));
        list->InsertItem(1, QStringLiteral("a1"));
        list->SetItemText(1, 1, QStringLiteral("b1"));
        ShowActive(&parent);
    }
    // Opens an edit over a cell with the cell's present text and id 77. It is 40 pixels wide, half
    // the column, so that growth can be measured. The edit is expected to delete itself when
    // editing ends, so callers hold it in a QPointer.
    CInListEdit* Edit(int row, int column)
    {
        auto* edit = new CInListEdit(list, row, column, list->GetItemText(row, column), 77);
        const CRect cell = list->GetSubItemRect(row, column);
        edit->setGeometry(cell.left, cell.top, 40, cell.Height());
        edit->show();
        edit->setFocus();
        return edit;
    }

    EditSpy parent;
    CKSListCtrl* list = nullptr;
};

TEST_F(CellEdit, EnterReportsTheTextEscapeANullTextAndTypingWidensTheBox)
{
    QPointer<CInListEdit> edit = Edit(0, 1);
    edit->setText(QStringLiteral("new"));
    QTest::keyClick(edit, Qt::Key_Return);
    // The edit may go away only once events are processed, so the test waits for the guarded
    // pointer to clear instead of checking at once.
    QTRY_VERIFY(edit.isNull());
    ASSERT_EQ(parent.ended.size(), 1);
    EXPECT_EQ(parent.ended[0].id, 77);
    EXPECT_EQ(parent.ended[0].item, 0);
    EXPECT_EQ(parent.ended[0].subItem, 1);
    EXPECT_EQ(parent.ended[0].text, QStringLiteral("new"));
    // The message carries the list's id, while the record inside carries the edit's id 77.
    EXPECT_EQ(parent.Last(WM_NOTIFY)->wParam, WPARAM(55));

    edit = Edit(1, 0);
    // These 52 characters cannot fit in 40 pixels. The box must widen, yet stop at the right edge
    // of the list's viewport.
    QTest::keyClicks(edit, QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnop"));
    EXPECT_GT(edit->width(), 40);
    EXPECT_LE(edit->x() + edit->width(), list->viewport()->width());
    QTest::keyClick(edit, Qt::Key_Escape);
    QTRY_VERIFY(edit.isNull());
    ASSERT_EQ(parent.ended.size(), 2);
    // Escape still sends the end-of-edit record; the null text is how the receiver tells a
    // cancelled edit from one that was emptied.
    EXPECT_FALSE(parent.ended[1].hasText);
}

TEST_F(CellEdit, RowColouredListDrawsRowsByParityAndColumnsInTheirSpans)
{
    // Odd and even go by the zero-based index: row 0 takes the even colours and row 1 the odd
    // ones.
    list->SetOddRowColor(RGB(200, 220, 240));
    list->SetItemOddTextColor(RGB(255, 0, 0));
    list->SetEvenRowColor(RGB(250, 250, 210));
    list->SetItemText(0, 0, QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWWWWWW"));
    list->SetItemText(0, 1, QStringLiteral("1"));
    list->InsertColumn(2, QStringLiteral("C"), LVCFMT_LEFT, 80);
    list->SetItemText(0, 2, QStringLiteral("2"));
    const QImage picture = list->viewport()->grab().toImage();
    const CRect row0 = list->GetItemRect(0, LVIR_BOUNDS);
    const CRect row1 = list->GetItemRect(1, LVIR_BOUNDS);
    EXPECT_EQ(row0.Height(), list->fontMetrics().height() + 4);
    // The three columns end at 3 * 80 = 240, so x = 250 shows that the row colour continues past
    // the last column.
    EXPECT_EQ(picture.pixelColor(250, row0.top + 1), QColor(250, 250, 210));
    EXPECT_EQ(picture.pixelColor(250, row1.top + 1), QColor(200, 220, 240));
    int red = 0;
    // The limits allow for smoothed glyph edges and still exclude the row's background, whose red
    // is exactly 200 and whose green is 220.
    for (int x = 0; x < 80; ++x)
        for (int y = row1.top; y < row1.bottom; ++y)
            red += picture.pixelColor(x, y).red() > 200 && picture.pixelColor(x, y).green() < 120;
    EXPECT_GT(red, 3); // the odd text colour
    // The right-aligned "1" of column 1 stands at that column's right end, the long label
    // stays in column 0 (no text right of column 0's ellipsis up to column 1's text).
    int darkLeftOfOne = 0;
    // Column 1 covers x 80 to 159. Its short right-aligned text should lie in the last 20 pixels,
    // so dark pixels from 82 to 139 would mean that the long label had run over from column 0.
    for (int x = 82; x < 140; ++x)
        for (int y = row0.top; y < row0.bottom; ++y)
            darkLeftOfOne += picture.pixelColor(x, y).lightness() < 100;
    EXPECT_EQ(darkLeftOfOne, 0);
    int darkAtOne = 0;
    for (int x = 140; x < 160; ++x)
        for (int y = row0.top; y < row0.bottom; ++y)
            darkAtOne += picture.pixelColor(x, y).lightness() < 100;
    EXPECT_GT(darkAtOne, 3);
    int darkAtTwo = 0; // column 2's left-aligned text at its own start
    for (int x = 160; x < 180; ++x)
        for (int y = row0.top; y < row0.bottom; ++y)
            darkAtTwo += picture.pixelColor(x, y).lightness() < 100;
    EXPECT_GT(darkAtTwo, 3);
}

class OddColorList : public ::testing::Test {
protected:
    // The columns take up 90 + 90 + 150 = 330 pixels of a 380 pixel list, which leaves bare row
    // area on the right for the colour checks.
    void SetUp() override
    {
        parent.resize(400, 300);
        list = new COddColorListCtrl(&parent);
        list->setGeometry(0, 0, 380, 280);
        list->InsertColumn(0, QStringLiteral("날짜"), LVCFMT_LEFT, 90);
        list->InsertColumn(1, QStringLiteral("값"), LVCFMT_RIGHT, 90);
        list->InsertColumn(2, QStringLiteral("이벤트 내용"), LVCFMT_LEFT, 150);
        ShowActive(&parent);
    }
    // Column 0 gets "r" and the original row number, so that a row can still be recognised after
    // sorting.
    void Fill(const QStringList& values)
    {
        list->DeleteAllItems();
        for (int i = 0; i < values.size(); ++i) {
            list->InsertItem(i, QStringLiteral("r%1").arg(i));
            list->SetItemText(i, 1, values[i]);
        }
    }
    QStringList Column(int column) const
    {
        QStringList texts;
        for (int row = 0; row < list->GetItemCount(); ++row)
            texts << list->GetItemText(row, column);
        return texts;
    }
    // Ten pixels into the section stays clear of its border, where QHeaderView may take a press as
    // the start of a resize. The event goes to the header's viewport, which is the widget that
    // receives the mouse.
    void ClickHeading(int column)
    {
        const QPoint point(list->header()->sectionViewportPosition(column) + 10, list->header()->height() / 2);
        QTest::mouseClick(list->header()->viewport(), Qt::LeftButton, Qt::NoModifier, point);
    }

    EditSpy parent;
    COddColorListCtrl* list = nullptr;
};

TEST_F(OddColorList, SortsAsTextOrNumbersKeepingEqualRowsInOrder)
{
    struct Case {
        bool numeric;
        bool ascending;
        QStringList values;
        QStringList sorted;
    };
    // The same values sort differently by mode. As numbers the comma is ignored, so "1,000" is
    // 1000 and comes last; as text the first characters decide, giving "1,000", "5", "999".
    const Case cases[] = {
        {true, true, {"1,000", "999", "5"}, {"5", "999", "1,000"}},
        {false, true, {"1,000", "999", "5"}, {"1,000", "5", "999"}},
        {true, false, {"1,000", "-2", "999"}, {"1,000", "999", "-2"}},
        {false, false, {"b", "a", "c"}, {"c", "b", "a"}},
    };
    for (const Case& c : cases) {
        Fill(c.values);
        list->SetNumericSorting(c.numeric);
        EXPECT_TRUE(list->SortTextItems(1, c.ascending));
        EXPECT_EQ(Column(1), c.sorted) << c.numeric << c.ascending;
    }
    // Equal values keep their order; the other columns move with their rows.
    Fill({"2", "1", "2", "1"});
    list->SetNumericSorting(TRUE);
    EXPECT_TRUE(list->SortTextItems(1, TRUE));
    // The two ones come from rows 1 and 3 and the twos from rows 0 and 2; each pair stays in its
    // former order.
    EXPECT_EQ(Column(0), (QStringList{"r1", "r3", "r0", "r2"}));
    // Columns run from 0 to 2, so column 3 is refused.
    EXPECT_FALSE(list->SortTextItems(3, TRUE));
    // A range from row 2 to row 2 holds a single row, and the sort reports false.
    EXPECT_FALSE(list->SortTextItems(1, TRUE, 2, 2));
}

TEST_F(OddColorList, HeadingClicksSortOnlyWhenAllowed)
{
    Fill({"3", "1", "2"});
    list->SetNumericSorting(TRUE);
    ClickHeading(1);
    EXPECT_EQ(Column(1), (QStringList{"3", "1", "2"})); // not sortable
    list->SetRequireSortColumn(TRUE);
    // The first accepted click sorts upwards and the next click on the same heading reverses the
    // order.
    ClickHeading(1);
    EXPECT_EQ(Column(1), (QStringList{"1", "2", "3"}));
    ClickHeading(1);
    EXPECT_EQ(Column(1), (QStringList{"3", "2", "1"}));
    EXPECT_FALSE(list->IsSortAscending());
    // Had column 1 stayed sortable, the third click would have turned the order back to 1, 2, 3.
    list->SetDisableSortCol(1, 1);
    ClickHeading(1);
    EXPECT_EQ(Column(1), (QStringList{"3", "2", "1"}));
    EXPECT_EQ(list->SetHighlightType(3), COddColorListCtrl::HIGHLIGHT_NORMAL);
}

TEST_F(OddColorList, CellsAreEditedInPlaceUpToTheLastEditableColumn)
{
    Fill({"10", "20"});
    list->SetItemText(0, 2, QStringLiteral("이벤트"));
    const auto click = [&](int row, int column) {
        const CRect cell = list->GetSubItemRect(row, column);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, CentreOf(cell));
    };
    // Finds the visible edit among the viewport's children. Hidden ones are passed over, since an
    // edit that has ended may remain a child until it is deleted.
    const auto openEdit = [&]() -> CInListEdit* {
        for (QObject* child : list->viewport()->children())
            if (auto* edit = dynamic_cast<CInListEdit*>(child); edit && !edit->isHidden())
                return edit;
        return nullptr;
    };
    // Not editable: no edit.
    click(0, 1);
    EXPECT_EQ(openEdit(), nullptr);

    list->SetEditable(5);
    // The limit is inclusive: column 1 can be edited and column 2 cannot.
    list->SetLastEditableColumn(1);
    click(0, 0);
    EXPECT_EQ(openEdit(), nullptr); // column 0 is never edited
    // The click that opens no edit still selects its row.
    EXPECT_TRUE(list->GetItemState(0, LVIS_SELECTED));
    click(0, 2);
    EXPECT_EQ(openEdit(), nullptr); // past the last editable column
    click(0, 1);
    CInListEdit* edit = openEdit();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(GetDlgCtrlID(edit), COddColorListCtrl::kEditId);
    edit->setText(QStringLiteral("15"));
    QTest::keyClick(edit, Qt::Key_Return);
    // From here the old edit pointer may dangle, so it is not used again until openEdit supplies a
    // new one.
    QTRY_VERIFY(openEdit() == nullptr);
    // The list stores the new text itself, although the notification also reaches the parent, as
    // the next check shows.
    EXPECT_EQ(list->GetItemText(0, 1), QStringLiteral("15"));
    ASSERT_EQ(parent.ended.size(), 1);

    click(1, 1);
    edit = openEdit();
    ASSERT_NE(edit, nullptr);
    edit->setText(QStringLiteral("99"));
    QTest::keyClick(edit, Qt::Key_Escape);
    QTRY_VERIFY(openEdit() == nullptr);
    // A cancelled edit leaves the stored text alone, even though 99 was already in the box.
    EXPECT_EQ(list->GetItemText(1, 1), QStringLiteral("20"));
}

TEST_F(OddColorList, OddRowsAndTheSelectedRowTakeTheirColours)
{
    Fill({"1", "2", "3"});
    list->SetItemState(2, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    list->setFocus();
    QImage picture = list->viewport()->grab().toImage();
    // The picture is captured by reference, so the lambda reads the new grab once the variable is
    // reassigned below.
    const auto at = [&](int row, int x) {
        return picture.pixelColor(x, list->GetItemRect(row, LVIR_BOUNDS).top + 2);
    };
    // x = 350 lies beyond the last column, which ends at 330, so only the row's background is
    // sampled.
    EXPECT_EQ(at(0, 350), ColorFromRef(GetSysColor(COLOR_WINDOW)));
    EXPECT_EQ(at(1, 350), ColorFromRef(0xEBEBEB));
    // The normal highlight marks the label; the whole-row one reaches the right edge.
    EXPECT_EQ(at(2, 85), ColorFromRef(0xD2ECD2));
    // Row 2 has an even index, so outside its highlighted label it shows the plain window colour.
    EXPECT_EQ(at(2, 350), ColorFromRef(GetSysColor(COLOR_WINDOW)));
    // The call hands back the normal type while switching to whole-row marking, so its result is
    // not the type just set.
    EXPECT_EQ(list->SetHighlightType(COddColorListCtrl::HIGHLIGHT_ROW), COddColorListCtrl::HIGHLIGHT_NORMAL);
    picture = list->viewport()->grab().toImage();
    EXPECT_EQ(at(2, 350), ColorFromRef(0xD2ECD2));
}

} // namespace
