// The indicator variable list: which editor a click opens by the row's type and cell, the
// end-of-edit round trip to the cell and the parent, the change listener, key moves between
// cells, the rows below the last one, the cell tables' bounds and the row colours.
#include "ChartWidgets/ListCtrlEx.h"
#include "ChartWidgets/ListCtrlExSubCombo.h"
#include "ChartWidgets/ListCtrlExSubEdit.h"
#include "ChartWidgets/ListNotify.h"
#include "ChartWidgets/WidgetMessages.h"
#include "WidgetTestSupport.h"

#include "platform/DlgCtrlId.h"
#include "platform/GdiColor.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QImage>

#include <memory>
#include "TestMain/QtTry.h"

namespace {

class ListCtrlEx : public ::testing::Test {
protected:
    void SetUp() override
    {
        host.resize(420, 300);
        list = new CListCtrlEx(QStringLiteral("Var"), &host);
        SetDlgCtrlID(list, 77);
        list->setGeometry(0, 0, 400, 280);
        list->InsertColumn(0, QStringLiteral("변수명"), LVCFMT_LEFT, 100);
        list->InsertColumn(1, QStringLiteral("값"), LVCFMT_LEFT, 120);
        list->InsertColumn(2, QStringLiteral("형식"), LVCFMT_LEFT, 120);
        list->m_saMAType = CListCtrlEx::MovingAverageNames();
        list->m_saPriceType = CListCtrlEx::PriceNames();
        ShowActive(&host);
    }

    void AddRow(const QString& name, const QString& value, const QString& type)
    {
        const int row = list->InsertItem(list->GetItemCount(), name);
        list->SetItemText(row, 1, value);
        list->SetItemText(row, 2, type);
    }
    QPoint CellPoint(int row, int column) const { return CentreOf(list->GetSubItemRect(row, column)); }
    void Click(int row, int column)
    {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, CellPoint(row, column));
    }
    template <class Editor> Editor* OpenEditor() const { return dynamic_cast<Editor*>(list->OpenEditor()); }
    // Ends the open editor as a click elsewhere would, and waits until it is gone.
    void EndEditor()
    {
        if (auto* combo = OpenEditor<CListCtrlEx_SubCombo>())
            combo->hidePopup();
        list->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(list->OpenEditor() == nullptr);
    }

    RecordingWindow host;
    CListCtrlEx* list = nullptr;
};

// A formula page's list: value in column 1, type in the last column, rows added by a click.
class FormulaPageList : public ListCtrlEx {
protected:
    void SetUp() override
    {
        ListCtrlEx::SetUp();
        list->m_bAddRow = TRUE;
        list->m_bValueInColumn1 = FALSE;
        list->SetEditLabels(TRUE);
    }
};

TEST_F(FormulaPageList, ClickOpensTheEditorOfTheRowsType)
{
    // The value is column 2 unless the value-in-column-1 flag is set; the type column here
    // is column 1, the value column 2.
    list->m_nTypeColumn = 1;
    struct Case {
        const char* type;
        const char* value;
        int column;
        bool list;
        QStringList entries;
        int selection;       // the list's, or -1 for an edit box
        const char* edited;  // the edit box's text
    };
    const QStringList ma = CListCtrlEx::MovingAverageNames();
    const QStringList price = CListCtrlEx::PriceNames();
    const QStringList types = CListCtrlEx::VariableTypeNames(false);
    const Case cases[] = {
        {"이평", "삼각이평", 2, true, ma, 5, ""},
        {"이평", "12", 2, true, ma, 2, ""},             // not a name: "단순이평"
        {"가격", "고가", 2, true, price, 2, ""},
        {"가격", "?", 2, true, price, 0, ""},           // "종가"
        {"실수형", "가격", 1, true, types, 1, ""},       // the type column offers the types
        {"???", "1", 1, true, types, 0, ""},            // an unknown type selects the first
        {"정수형", "단순이평", 2, false, {}, -1, "10"},  // a stale name starts again from 10
        {"정수형", "종가", 2, false, {}, -1, "10"},
        {"정수형", "7", 2, false, {}, -1, "7"},
        {"정수형", "7", 0, false, {}, -1, "Var1"},      // the name is edited in a box
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 column %3").arg(QString::fromUtf8(c.type), QString::fromUtf8(c.value)).arg(c.column).toStdString());
        list->DeleteAllItems();
        const int row = list->InsertItem(0, QStringLiteral("Var1"));
        list->SetItemText(row, 1, QString::fromUtf8(c.type));
        list->SetItemText(row, 2, QString::fromUtf8(c.value));
        list->SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        Click(0, c.column);
        if (c.list) {
            auto* combo = OpenEditor<CListCtrlEx_SubCombo>();
            ASSERT_NE(combo, nullptr);
            EXPECT_EQ(GetDlgCtrlID(combo), CListCtrlEx::kDropListId);
            QStringList entries;
            for (int i = 0; i < combo->count(); ++i)
                entries << combo->itemText(i);
            EXPECT_EQ(entries, c.entries);
            EXPECT_EQ(combo->currentIndex(), c.selection);
            EXPECT_EQ(combo->Column(), c.column);
        } else {
            auto* edit = OpenEditor<CListCtrlEx_SubEdit>();
            ASSERT_NE(edit, nullptr);
            EXPECT_EQ(GetDlgCtrlID(edit), CListCtrlEx::kEditBoxId);
            EXPECT_EQ(edit->text(), QString::fromUtf8(c.edited));
            EXPECT_EQ(list->GetItemText(0, c.column), QString::fromUtf8(c.edited));
        }
        EndEditor();
    }
}

TEST_F(FormulaPageList, RowWithoutTypeTakesTheListOfItsCellTable)
{
    // Without the adds-rows flag the type is unknown: the cell tables decide.
    list->m_bAddRow = FALSE;
    AddRow(QStringLiteral("a"), QStringLiteral("x"), QStringLiteral("1"));
    AddRow(QStringLiteral("b"), QStringLiteral("x"), QStringLiteral("2"));
    AddRow(QStringLiteral("c"), QStringLiteral("x"), QStringLiteral("3"));
    list->InitCellMA_PRCCombo();
    list->SetCellMA_PRCCombo(0, 2, 1);
    list->SetCellMA_PRCCombo(1, 2, 0);
    // Choices are taken up to the first empty one.
    list->m_saPriceType = QStringList{QStringLiteral("종가"), QStringLiteral("시가"), QString(), QStringLiteral("고가")};

    list->SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    Click(0, 2);
    auto* ma = OpenEditor<CListCtrlEx_SubCombo>();
    ASSERT_NE(ma, nullptr);
    EXPECT_EQ(ma->count(), 11);
    EXPECT_EQ(ma->currentText(), QStringLiteral("단순이평"));
    EndEditor();

    list->SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    Click(1, 2);
    auto* price = OpenEditor<CListCtrlEx_SubCombo>();
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->count(), 2);
    EXPECT_EQ(price->currentText(), QStringLiteral("종가"));
    EndEditor();

    // A row without a table entry gets an edit box.
    list->SetItemState(2, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    Click(2, 2);
    EXPECT_NE(OpenEditor<CListCtrlEx_SubEdit>(), nullptr);
    EndEditor();
}

TEST_F(ListCtrlEx, FirstClickSelectsInDoubleClickModeAndOneClickEditsInSingleClickMode)
{
    AddRow(QStringLiteral("a"), QStringLiteral("1"), QStringLiteral("정수형"));
    AddRow(QStringLiteral("b"), QStringLiteral("2"), QStringLiteral("정수형"));

    list->SetLBtnDownOrDbClk(0);
    list->DoEditColumn(CellPoint(1, 1));
    EXPECT_EQ(list->OpenEditor(), nullptr);
    EXPECT_TRUE(list->GetItemState(1, LVIS_FOCUSED));
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, CellPoint(1, 1));
    EXPECT_NE(OpenEditor<CListCtrlEx_SubEdit>(), nullptr);
    EndEditor();

    list->SetLBtnDownOrDbClk(1);
    Click(0, 1);
    auto* edit = OpenEditor<CListCtrlEx_SubEdit>();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->Row(), 0);
    EXPECT_EQ(edit->Column(), 1);
    EndEditor();

    list->SetListStatus(CListCtrlEx::LISTSTATUS_READ_ONLY);
    Click(1, 1);
    EXPECT_EQ(list->OpenEditor(), nullptr);
    list->SetListStatus(CListCtrlEx::LISTSTATUS_FIXED_NAMES);
    Click(1, 0);
    EXPECT_EQ(list->OpenEditor(), nullptr);
    EXPECT_EQ(list->EditSubItem(1, 0), nullptr);
}

TEST_F(ListCtrlEx, EditEndsInTheCellAndReachesTheParentAndTheListener)
{
    AddRow(QStringLiteral("a"), QStringLiteral("1"), QStringLiteral("정수형"));
    RecordingWindow listener;
    list->m_hChangeListener = listener.hwnd;

    struct Seen {
        int id;
        UINT code;
        int row;
        int column;
        bool text;
        QString value;
    };
    QList<Seen> seen;
    // The parent's spy keeps each end-of-edit record while it is valid.
    struct Spy : RecordingWindow {
        QList<Seen>* out = nullptr;
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
        {
            if (message == WM_NOTIFY) {
                const auto* info = reinterpret_cast<const NMLVDISPINFO*>(lParam);
                out->append({int(info->hdr.idFrom), info->hdr.code, info->item.iItem, info->item.iSubItem,
                             info->item.pszText != nullptr,
                             info->item.pszText ? QString::fromUtf16(info->item.pszText, info->item.cchTextMax) : QString()});
                EXPECT_EQ(wParam, WPARAM(77));
            }
            return RecordingWindow::WindowProc(message, wParam, lParam);
        }
    };
    Spy parent;
    parent.out = &seen;
    parent.resize(420, 300);
    list->setParent(&parent);
    list->show();
    ShowActive(&parent);

    auto* edit = list->EditSubItem(0, 1);
    ASSERT_NE(edit, nullptr);
    QTest::keyClicks(edit, QStringLiteral("25"));
    ASSERT_GE(listener.Count(WM_LISTCTRLEX_EDITCHANGE), 2);
    EXPECT_EQ(listener.Last(WM_LISTCTRLEX_EDITCHANGE)->wParam, WPARAM(0));
    EndEditor();
    EXPECT_EQ(list->GetItemText(0, 1), QStringLiteral("25"));
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen[0].id, CListCtrlEx::kEditBoxId);
    EXPECT_EQ(seen[0].code, LVN_ENDLABELEDITW);
    EXPECT_EQ(seen[0].row, 0);
    EXPECT_EQ(seen[0].column, 1);
    EXPECT_EQ(seen[0].value, QStringLiteral("25"));

    // Escape gives up: the cell keeps its text and the record carries no text.
    edit = list->EditSubItem(0, 1);
    ASSERT_NE(edit, nullptr);
    QTest::keyClicks(edit, QStringLiteral("99"));
    QTest::keyClick(edit, Qt::Key_Escape);
    QTRY_VERIFY(list->OpenEditor() == nullptr);
    EXPECT_EQ(list->GetItemText(0, 1), QStringLiteral("25"));
    ASSERT_EQ(seen.size(), 2);
    EXPECT_FALSE(seen[1].text);

    // A drop-down choice ends the same way with its id.
    auto* combo = list->ShowInPlaceList(0, 2, CListCtrlEx::VariableTypeNames(true), 0);
    ASSERT_NE(combo, nullptr);
    combo->setCurrentIndex(5);
    combo->hidePopup();
    QTRY_VERIFY(list->OpenEditor() == nullptr);
    EXPECT_EQ(list->GetItemText(0, 2), QStringLiteral("실수증감"));
    ASSERT_EQ(seen.size(), 3);
    EXPECT_EQ(seen[2].id, CListCtrlEx::kDropListId);
    EXPECT_EQ(seen[2].column, 2);
    list->setParent(&host);
}

TEST_F(ListCtrlEx, KeysMoveTheEditBoxBetweenCells)
{
    for (int i = 0; i < 4; ++i)
        AddRow(QStringLiteral("v%1").arg(i), QString::number(i), QStringLiteral("정수형"));
    struct Case {
        int row;
        int column;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int toRow; // -1: the box stays where it is
        int toColumn;
    };
    const Case cases[] = {
        {1, 1, Qt::Key_Tab, Qt::NoModifier, 1, 2},
        {1, 2, Qt::Key_Tab, Qt::NoModifier, 2, 0},
        {1, 1, Qt::Key_Tab, Qt::ShiftModifier, 1, 0},
        {1, 0, Qt::Key_Tab, Qt::ShiftModifier, 0, 2},
        {1, 1, Qt::Key_Return, Qt::NoModifier, 2, 0},
        {1, 1, Qt::Key_Up, Qt::NoModifier, 0, 1},
        {0, 1, Qt::Key_Up, Qt::NoModifier, -1, -1},
        {1, 1, Qt::Key_Down, Qt::NoModifier, 2, 1},
        {2, 1, Qt::Key_Home, Qt::ControlModifier, 0, 1},
        {1, 2, Qt::Key_End, Qt::ControlModifier, 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.row << "," << c.column << " key " << c.key);
        auto* edit = list->EditSubItem(c.row, c.column);
        ASSERT_NE(edit, nullptr);
        QKeyEvent key(QEvent::KeyPress, c.key == Qt::Key_Tab && c.modifiers == Qt::ShiftModifier ? Qt::Key_Backtab : c.key,
                      c.modifiers);
        QApplication::sendEvent(edit, &key);
        if (c.toRow < 0) {
            EXPECT_EQ(list->OpenEditor(), edit);
        } else {
            QTRY_VERIFY(list->OpenEditor() != nullptr && list->OpenEditor() != edit);
            auto* moved = OpenEditor<CListCtrlEx_SubEdit>();
            ASSERT_NE(moved, nullptr);
            EXPECT_EQ(moved->Row(), c.toRow);
            EXPECT_EQ(moved->Column(), c.toColumn);
        }
        EndEditor();
    }
}

TEST_F(FormulaPageList, ClickBelowTheRowsAddsOne)
{
    AddRow(QStringLiteral("a"), QStringLiteral("정수형"), QStringLiteral("1"));
    const CRect first = list->GetItemRect(0, LVIR_BOUNDS);
    int column = -1;
    EXPECT_EQ(list->HitTestEx(QPoint(30, first.bottom + first.Height() / 2), &column), 1);
    EXPECT_EQ(column, 0);
    EXPECT_EQ(list->HitTestEx(QPoint(30, first.top + 5 * first.Height() + 2), &column), 5);
    EXPECT_EQ(list->HitTestEx(QPoint(30, first.top + 30 * first.Height()), &column), 11);
    EXPECT_EQ(list->HitTestEx(QPoint(150, first.top + 2), &column), 0);
    EXPECT_EQ(column, 1);

    list->DoEditColumn(QPoint(30, first.bottom + first.Height() / 2));
    EXPECT_EQ(list->GetItemCount(), 2);
    EXPECT_EQ(list->GetItemText(1, 0), QString());
    EXPECT_TRUE(list->GetItemState(1, LVIS_SELECTED));
}

TEST_F(ListCtrlEx, CellTablesTakeRowsZeroToNineteenOnly)
{
    AnsweredMessageBoxes boxes;
    list->SetCellMA_PRCCombo(19, -1, 1);
    EXPECT_EQ(list->m_nMAColumn[19], 2); // the last column
    list->SetCellMA_PRCCombo(3, 1, 0);
    EXPECT_EQ(list->m_nPriceColumn[3], 1);
    list->SetCellMA_PRCCombo(4, 1, 7);
    EXPECT_EQ(list->m_nPriceColumn[4], -1);
    EXPECT_EQ(list->m_nMAColumn[4], -1);
    EXPECT_TRUE(boxes.texts.isEmpty());

    // Past the tables: the message, nothing stored; a negative row stores nothing either
    // (the fields around the tables stay as they were).
    const int rowCount = list->m_nRowCount;
    const int clickMode = list->m_nClickMode;
    list->SetCellMA_PRCCombo(20, 1, 1);
    EXPECT_EQ(boxes.texts, QStringList{QStringLiteral("변수 설정창 Index가 20을 넘을수 없습니다")});
    list->SetCellMA_PRCCombo(-1, 5, 1);
    list->SetCellMA_PRCCombo(-1, 5, 0);
    EXPECT_EQ(boxes.texts.size(), 1);
    EXPECT_EQ(list->m_nMAColumn[19], 2);
    EXPECT_EQ(list->m_nRowCount, rowCount);
    EXPECT_EQ(list->m_nClickMode, clickMode);
    int set = 0;
    for (int row = 0; row < CListCtrlEx::kCellTableRows; ++row)
        set += (list->m_nMAColumn[row] >= 0) + (list->m_nPriceColumn[row] >= 0);
    EXPECT_EQ(set, 2);

    list->InitCellMA_PRCCombo();
    EXPECT_EQ(list->m_nMAColumn[19], -1);
}

TEST_F(ListCtrlEx, RowsAreStripedAndTheSelectionReachesTheRightEdge)
{
    for (int i = 0; i < 3; ++i)
        AddRow(QStringLiteral("v%1").arg(i), QString(), QString());
    EXPECT_EQ(list->SetHighlightType(3), CListCtrlEx::HIGHLIGHT_ROW);
    EXPECT_EQ(list->m_nHighlight, CListCtrlEx::HIGHLIGHT_ROW);
    list->SetItemState(2, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    list->setFocus();
    const QImage picture = list->viewport()->grab().toImage();
    const auto colourAt = [&](int row, int x) {
        const CRect bounds = list->GetItemRect(row, LVIR_BOUNDS);
        return picture.pixelColor(x, (bounds.top + bounds.bottom) / 2);
    };
    EXPECT_EQ(colourAt(0, 90), ColorFromRef(RGB(245, 245, 245)));
    EXPECT_EQ(colourAt(1, 90), ColorFromRef(GetSysColor(COLOR_WINDOW)));
    EXPECT_EQ(colourAt(2, 90), ColorFromRef(GetSysColor(COLOR_HIGHLIGHT)));
    // Past the last column, to the right edge.
    EXPECT_EQ(colourAt(2, list->viewport()->width() - 2), ColorFromRef(GetSysColor(COLOR_HIGHLIGHT)));
    EXPECT_EQ(colourAt(0, list->viewport()->width() - 2), ColorFromRef(RGB(245, 245, 245)));
}

TEST_F(ListCtrlEx, InsertItemExNamesTheRowAfterTheGivenOne)
{
    EXPECT_EQ(list->InsertItemEx(-1), 0);
    EXPECT_EQ(list->InsertItemEx(0), 1);
    EXPECT_EQ(list->GetItemText(0, 0), QStringLiteral("Var0"));
    EXPECT_EQ(list->GetItemText(1, 0), QStringLiteral("Var1"));
    // The last column reaches the list's right edge.
    EXPECT_GE(list->columnViewportPosition(2) + list->GetColumnWidth(2), list->viewport()->width());
}

} // namespace
