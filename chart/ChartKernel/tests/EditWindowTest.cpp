// The formula editor's edit window: text operations and undo groups, the notifications to
// its parent, typing and the editing keys, the context menu and commands, input-method
// composition, and dropping text.
#include "ChartKernel/CrystalEditWnd.h"

#include "ChartKernel/EditFindDlg.h"

#include "EditWindowSupport.h"
#include "TestText.h"

#include "platform/InputMessages.h"
#include "platform/Registry.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>

namespace {

struct EditFixture {
    EditFixture()
    {
        parent.resize(420, 220);
        parent.editor = &window;
        window.SetDlgCtrlID(4321);
    }
    NotifyParent parent;
    TestEditWnd window{&parent};
};

std::string caretOf(const CCrystalEditWnd& w)
{
    const CPoint p = w.GetCursorPos();
    return std::to_string(p.x) + "," + std::to_string(p.y);
}

QStringList menuTexts(CCrystalEditWnd& window)
{
    QMenu menu;
    window.FillContextMenu(&menu);
    QStringList texts;
    for (const QAction* action : menu.actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

} // namespace

TEST(EditWindow, TextOperationsAndUndoGroups)
{
    EditFixture e;
    CCrystalEditWnd& w = e.window;
    w.SetEditText(QStringLiteral("a=1\nb=가2"), 1);
    EXPECT_EQ(s(w.GetEditText()), "a=1\r\nb=가2");
    EXPECT_EQ(caretOf(w), "0,0");
    // A character above U+00FF takes two columns.
    EXPECT_EQ(w.GetLineLength(1), 5);
    EXPECT_EQ(w.CharIndexOf(1, 3), 2);
    EXPECT_EQ(w.ColumnOf(1, 3), 4);

    // Typed characters merge into one undo step; the text set before is a step of its own.
    w.SetCursorPos(CPoint(3, 0));
    TypeText(&w, QStringLiteral("23"));
    EXPECT_EQ(s(w.GetEditText()), "a=123\r\nb=가2");
    EXPECT_EQ(w.GetTextBuffer()->GetUndoCount(), 2);
    w.OnCmdMsg(ID_EDIT_UNDO);
    EXPECT_EQ(s(w.GetEditText()), "a=1\r\nb=가2");
    w.OnCmdMsg(ID_EDIT_REDO);
    EXPECT_EQ(s(w.GetEditText()), "a=123\r\nb=가2");

    // ReplaceSelText puts the caret after the text; ReplaceSelection selects it.
    w.SetSelection(CPoint(2, 0), CPoint(5, 0));
    EXPECT_TRUE(w.ReplaceSelText(QStringLiteral("MA(c,5)")));
    EXPECT_EQ(s(w.GetEditText()), "a=MA(c,5)\r\nb=가2");
    EXPECT_EQ(caretOf(w), "9,0");
    EXPECT_FALSE(w.IsSelection());
    EXPECT_FALSE(w.ReplaceSelection(QStringLiteral("x")));
    w.SetSelection(CPoint(2, 1), CPoint(4, 1));
    EXPECT_TRUE(w.ReplaceSelection(QStringLiteral("xy")));
    EXPECT_EQ(s(w.GetEditText()), "a=MA(c,5)\r\nb=xy2");
    CPoint start, end;
    w.GetSelection(start, end);
    EXPECT_EQ(start, CPoint(2, 1));
    EXPECT_EQ(end, CPoint(4, 1));

    // Setting the text keeps the history unless asked; clearing drops it.
    w.SetEditText(QStringLiteral("new"), 0);
    w.OnCmdMsg(ID_EDIT_UNDO);
    EXPECT_EQ(s(w.GetEditText()), "");
    w.ClearEditText();
    EXPECT_FALSE(w.GetTextBuffer()->CanUndo());
    EXPECT_EQ(s(w.GetEditText()), "");

    // A read-only window takes no typing.
    w.SetEditText(QStringLiteral("ro"), 1);
    w.SetEditable(FALSE);
    EXPECT_FALSE(w.QueryEditable());
    TypeText(&w, QStringLiteral("x"));
    EXPECT_EQ(s(w.GetEditText()), "ro");
}

TEST(EditWindow, NotificationsReachTheParentBeforeTheChange)
{
    EditFixture e;
    CCrystalEditWnd& w = e.window;
    w.SetEditText(QStringLiteral("ab"), 1);
    w.SetCursorPos(CPoint(2, 0));
    e.parent.notes.clear();
    QTest::keyClick(&w, Qt::Key_X);
    ASSERT_FALSE(e.parent.notes.isEmpty());
    const NotifyParent::Note first = e.parent.notes.first();
    EXPECT_EQ(first.code, EWN_CHAR);
    EXPECT_EQ(first.a, 'x');
    EXPECT_EQ(s(first.textThen), "ab") << "sent before the character is inserted";
    EXPECT_EQ(first.b, 0x002D0001) << "the key data of the X key";
    const QList<UINT> codes = e.parent.Codes();
    EXPECT_TRUE(codes.contains(EWN_CARET_PLACED));
    EXPECT_EQ(codes.last(), UINT(EN_CHANGE));
    EXPECT_EQ(s(e.parent.notes.last().textThen), "abx");
    EXPECT_EQ(e.parent.notes.last().a, 4321);
    // The caret placed: column and line.
    for (const NotifyParent::Note& note : e.parent.notes) {
        if (note.code == EWN_CARET_PLACED) {
            EXPECT_EQ(note.a, 3);
        }
    }

    // A movement key asks first; an answer of 0 keeps the caret.
    e.parent.moveAnswer = 0;
    QTest::keyClick(&w, Qt::Key_Left);
    EXPECT_EQ(caretOf(w), "3,0");
    EXPECT_TRUE(e.parent.Codes().contains(EWN_MOVE_KEY));
    e.parent.moveAnswer = 1;
    QTest::keyClick(&w, Qt::Key_Left);
    EXPECT_EQ(caretOf(w), "2,0");

    // F1 and F2 are told with the key-down flags (the scan code in the low byte).
    e.parent.notes.clear();
    QTest::keyClick(&w, Qt::Key_F1);
    QTest::keyClick(&w, Qt::Key_F2);
    ASSERT_GE(e.parent.notes.size(), 2);
    EXPECT_EQ(e.parent.notes[0].a, int(VK_F1));
    EXPECT_EQ(e.parent.notes[0].b, 0x3B);
    EXPECT_EQ(e.parent.notes[1].a, int(VK_F1 + 1));
    EXPECT_EQ(e.parent.notes[1].b, 0x3C);
}

TEST(EditWindow, KeysEditTheText)
{
    EditFixture e;
    CCrystalEditWnd& w = e.window;
    // Enter repeats the previous line's indentation, as one undo step.
    w.SetEditText(QStringLiteral("\t\tx=1"), 1);
    w.SetCursorPos(CPoint(5, 0));
    QTest::keyClick(&w, Qt::Key_Return);
    EXPECT_EQ(s(w.GetEditText()), "\t\tx=1\r\n\t\t");
    EXPECT_EQ(caretOf(w), "2,1");
    w.OnCmdMsg(ID_EDIT_UNDO);
    EXPECT_EQ(s(w.GetEditText()), "\t\tx=1");
    w.SetAutoIndent(FALSE);
    w.SetCursorPos(CPoint(5, 0));
    QTest::keyClick(&w, Qt::Key_Return);
    EXPECT_EQ(s(w.GetEditText()), "\t\tx=1\r\n");

    // Overwrite mode: Enter on a middle line only moves; typing replaces a whole wide character.
    w.SetEditText(QStringLiteral("가나\nb\nc"), 1);
    w.OnCmdMsg(ID_EDIT_SWITCH_OVRMODE);
    ASSERT_TRUE(w.GetOverwriteMode());
    QTest::keyClick(&w, Qt::Key_Return);
    EXPECT_EQ(caretOf(w), "0,1");
    EXPECT_EQ(s(w.GetEditText()), "가나\r\nb\r\nc");
    w.SetCursorPos(CPoint(0, 0));
    QTest::keyClick(&w, Qt::Key_Z);
    EXPECT_EQ(s(w.GetEditText()), "z나\r\nb\r\nc");
    w.OnCmdMsg(ID_EDIT_SWITCH_OVRMODE);

    // Left at column 0 goes to the end of the line above, and stays at (0, 0); Right steps
    // over both columns of a wide character.
    w.SetCursorPos(CPoint(0, 1));
    QTest::keyClick(&w, Qt::Key_Left);
    EXPECT_EQ(caretOf(w), "3,0");
    w.SetCursorPos(CPoint(0, 0));
    QTest::keyClick(&w, Qt::Key_Left);
    EXPECT_EQ(caretOf(w), "0,0");
    QTest::keyClick(&w, Qt::Key_Right);
    QTest::keyClick(&w, Qt::Key_Right);
    EXPECT_EQ(caretOf(w), "3,0");
    QTest::keyClick(&w, Qt::Key_Left, Qt::KeypadModifier);
    EXPECT_EQ(caretOf(w), "1,0") << "the keypad's arrow moves like the grey one";

    // Backspace at column 0 joins the lines, unless switched off.
    w.SetEditText(QStringLiteral("ab\ncd"), 1);
    w.SetDisableBSAtSOL(TRUE);
    w.SetCursorPos(CPoint(0, 1));
    QTest::keyClick(&w, Qt::Key_Backspace);
    EXPECT_EQ(s(w.GetEditText()), "ab\r\ncd");
    w.SetDisableBSAtSOL(FALSE);
    QTest::keyClick(&w, Qt::Key_Backspace);
    EXPECT_EQ(s(w.GetEditText()), "abcd");
    QTest::keyClick(&w, Qt::Key_Delete);
    EXPECT_EQ(s(w.GetEditText()), "abd");

    // Tab over lines 1 to 3 with the selection ending at column 0 of line 3 indents lines 1
    // and 2 only; Untab takes a tab or up to four spaces off each.
    w.SetEditText(QStringLiteral("l0\nl1\n  l2\nl3"), 1);
    w.SetSelection(CPoint(1, 1), CPoint(0, 3));
    QTest::keyClick(&w, Qt::Key_Tab);
    EXPECT_EQ(s(w.GetEditText()), "l0\r\n\tl1\r\n\t  l2\r\nl3");
    EXPECT_EQ(w.GetTextBuffer()->GetUndoCount(), 2);
    w.OnCmdMsg(ID_EDIT_UNTAB);
    EXPECT_EQ(s(w.GetEditText()), "l0\r\nl1\r\n  l2\r\nl3");
    w.OnCmdMsg(ID_EDIT_UNTAB);
    EXPECT_EQ(s(w.GetEditText()), "l0\r\nl1\r\nl2\r\nl3");
    w.SetCursorPos(CPoint(2, 0));
    QTest::keyClick(&w, Qt::Key_Tab);
    EXPECT_EQ(s(w.GetEditText()).substr(0, 3), "l0\t");

    // Ctrl+H: a first press opens the replace dialog, a held one deletes backwards.
    w.SetEditText(QStringLiteral("abc"), 1);
    w.SetCursorPos(CPoint(3, 0));
    PressKey(&w, Qt::Key_H, Qt::ControlModifier, QString(), true);
    EXPECT_EQ(s(w.GetEditText()), "ab");
    EXPECT_EQ(w.FindDialog(), nullptr);
    PressKey(&w, Qt::Key_H, Qt::ControlModifier);
    EXPECT_NE(w.FindDialog(), nullptr);
    EXPECT_EQ(s(w.GetEditText()), "ab");
    w.FindDialog()->close();
}

TEST(EditWindow, ControlCharactersAreCommandsWhileCtrlIsHeld)
{
    EditFixture e;
    CCrystalEditWnd& w = e.window;
    w.SetEditText(QStringLiteral("abc def"), 1);
    CPoint from, to;
    PressKey(&w, Qt::Key_A, Qt::ControlModifier);
    w.GetSelection(from, to);
    EXPECT_EQ(from, CPoint(0, 0));
    EXPECT_EQ(to, CPoint(7, 0));
    PressKey(&w, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(s(QGuiApplication::clipboard()->text()), "abc def");
    w.SetSelection(CPoint(0, 0), CPoint(3, 0));
    PressKey(&w, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(s(w.GetEditText()), " def");
    EXPECT_EQ(s(QGuiApplication::clipboard()->text()), "abc");
    PressKey(&w, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(s(w.GetEditText()), "abc def");
    PressKey(&w, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(s(w.GetEditText()), " def");
    PressKey(&w, Qt::Key_F, Qt::ControlModifier);
    ASSERT_NE(w.FindDialog(), nullptr);
    w.FindDialog()->close();
    // Without Ctrl held (Shift pressed and let go alone) the same codes are neither
    // commands nor text.
    PressKey(&w, Qt::Key_Shift);
    w.SetCursorPos(CPoint(0, 0));
    w.OnChar(0x01, 0x001E0001);
    w.OnChar(0x1A, 0x002C0001);
    EXPECT_EQ(s(w.GetEditText()), " def");
    EXPECT_FALSE(w.IsSelection());
    // The editing commands by number.
    w.OnCmdMsg(ID_EDIT_DELETE);
    EXPECT_EQ(s(w.GetEditText()), "def");
    w.SetCursorPos(CPoint(3, 0));
    w.OnCmdMsg(ID_EDIT_DELETE_BACK);
    EXPECT_EQ(s(w.GetEditText()), "de");
    w.OnCmdMsg(ID_EDIT_TAB);
    EXPECT_EQ(s(w.GetEditText()), "de\t");
    EXPECT_FALSE(w.OnCmdMsg(12345));
}

TEST(EditWindow, ContextMenuCommandsAndReplaceSettings)
{
    EditFixture e;
    CCrystalEditWnd& w = e.window;
    EXPECT_EQ(menuTexts(w), QStringList{QString::fromUtf16(u"붙여넣기(Ctrl+V)")});
    w.SetEditText(QStringLiteral("abc abc"), 1);
    const QStringList full{QString::fromUtf16(u"실행취소(Ctrl+Z)"), QStringLiteral("-"),
                           QString::fromUtf16(u"복사(Ctrl+C)"),     QString::fromUtf16(u"잘라내기(Ctrl+X)"),
                           QString::fromUtf16(u"붙여넣기(Ctrl+V)"), QStringLiteral("-"),
                           QString::fromUtf16(u"모두선택(Ctrl+A)"), QStringLiteral("-"),
                           QString::fromUtf16(u"찾기(Ctrl+F)"),     QString::fromUtf16(u"바꾸기(Ctrl+H)")};
    EXPECT_EQ(menuTexts(w), full);
    w.SetEditable(FALSE);
    EXPECT_TRUE(menuTexts(w).isEmpty());
    w.SetEditable(TRUE);

    // Update requests are answered for Copy only.
    EXPECT_TRUE(w.OnCmdMsg(ID_EDIT_COPY, true));
    EXPECT_FALSE(w.OnCmdMsg(ID_EDIT_PASTE, true));

    // Ctrl+V replaces the selection by the clipboard's text in one undo step.
    QGuiApplication::clipboard()->setText(QStringLiteral("XY"));
    w.SetSelection(CPoint(0, 0), CPoint(3, 0));
    PressKey(&w, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(s(w.GetEditText()), "XY abc");
    w.OnCmdMsg(ID_EDIT_UNDO);
    EXPECT_EQ(s(w.GetEditText()), "abc abc");

    CPoint from, to;
    // The replace dialog reads and writes its settings in "CrystalEdit\Replace".
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKey(HKEY_CURRENT_USER, QStringLiteral("Software\\Kavra\\%1\\CrystalEdit\\Replace").arg(QCoreApplication::applicationName().isEmpty() ? QStringLiteral("Kavra") : QCoreApplication::applicationName()), &key), ERROR_SUCCESS);
    RegSetStringValue(key, QStringLiteral("FindWhat"), QStringLiteral("abc"));
    RegSetStringValue(key, QStringLiteral("ReplaceWith"), QStringLiteral("MA"));
    RegSetDwordValue(key, QStringLiteral("MatchCase"), 1);
    RegCloseKey(key);
    w.SetCursorPos(CPoint(0, 0));
    w.OnCmdMsg(ID_EDIT_REPLACE);
    ASSERT_NE(w.FindDialog(), nullptr);
    EXPECT_EQ(s(w.FindDialog()->FindWhat()), "abc");
    EXPECT_TRUE(w.FindDialog()->MatchCase());
    EXPECT_EQ(w.FindDialog()->ReplaceAll(), 2);
    EXPECT_EQ(s(w.GetEditText()), "MA MA");
    w.OnCmdMsg(ID_EDIT_UNDO);
    EXPECT_EQ(s(w.GetEditText()), "abc abc") << "replacing all is one undo step";
    w.FindDialog()->SetReplaceWith(QStringLiteral("Z"));
    w.FindDialog()->close();
    QString replaceWith;
    ASSERT_EQ(RegOpenKey(HKEY_CURRENT_USER, QStringLiteral("Software\\Kavra\\%1\\CrystalEdit\\Replace").arg(QCoreApplication::applicationName().isEmpty() ? QStringLiteral("Kavra") : QCoreApplication::applicationName()), &key), ERROR_SUCCESS);
    RegQueryStringValue(key, QStringLiteral("ReplaceWith"), &replaceWith);
    RegCloseKey(key);
    EXPECT_EQ(s(replaceWith), "Z");

    // Find selects the next match after the caret.
    w.SetCursorPos(CPoint(1, 0));
    w.OnCmdMsg(ID_EDIT_FIND);
    CEditFindDlg* find = w.FindDialog();
    ASSERT_NE(find, nullptr);
    find->SetFindWhat(QStringLiteral("abc"));
    EXPECT_TRUE(find->FindNext());
    w.GetSelection(from, to);
    EXPECT_EQ(from, CPoint(4, 0));
    find->close();
}

// The find dialog leaves no widget behind, the replace field it hides included.
TEST(EditWindow, TheFindAndReplaceDialogsTakeEveryFieldWithThem)
{
    EditFixture e;
    CCrystalEditWnd& w = e.window;
    w.SetEditText(QStringLiteral("abc"), 1);
    const struct {
        const char* name;
        UINT command;
    } rows[] = {
        {"find", ID_EDIT_FIND},
        {"replace", ID_EDIT_REPLACE},
    };
    for (const auto& row : rows) {
        const qsizetype before = QApplication::allWidgets().size();
        w.OnCmdMsg(row.command);
        ASSERT_NE(w.FindDialog(), nullptr) << row.name;
        delete w.FindDialog();
        EXPECT_EQ(QApplication::allWidgets().size(), before) << row.name;
    }
}

TEST(EditWindow, InputMethodComposesInPlace)
{
    EditFixture e;
    CCrystalEditWnd& w = e.window;
    w.SetEditText(QStringLiteral("x="), 1);
    w.SetCursorPos(CPoint(2, 0));
    const auto compose = [&w](const QString& preedit, const QString& commit = QString()) {
        QInputMethodEvent event(preedit, {});
        if (!commit.isEmpty())
            event.setCommitString(commit);
        QApplication::sendEvent(&w, &event);
    };
    const char16_t* steps[] = {u"ㅎ", u"하", u"한"};
    for (const char16_t* step : steps) {
        compose(QString::fromUtf16(step));
        EXPECT_EQ(s(w.GetEditText()), s(QStringLiteral("x=") + QString::fromUtf16(step)));
        EXPECT_EQ(caretOf(w), "2,0") << "the caret stays before the syllable";
    }
    compose(QString(), QString::fromUtf16(u"한"));
    EXPECT_EQ(s(w.GetEditText()), s(QString::fromUtf16(u"x=한")));
    EXPECT_EQ(caretOf(w), "4,0");
    // The finished syllable is one undo step.
    EXPECT_EQ(w.GetTextBuffer()->GetUndoCount(), 2);
    w.OnCmdMsg(ID_EDIT_UNDO);
    EXPECT_EQ(s(w.GetEditText()), "x=");

    // A composition started over a selection replaces it; in overwrite mode the first
    // syllable replaces the character under the caret.
    w.SetEditText(QStringLiteral("abcd"), 1);
    w.SetSelection(CPoint(1, 0), CPoint(3, 0));
    compose(QString::fromUtf16(u"ㄱ"));
    compose(QString(), QString::fromUtf16(u"가"));
    EXPECT_EQ(s(w.GetEditText()), s(QString::fromUtf16(u"a가d")));
    w.OnCmdMsg(ID_EDIT_SWITCH_OVRMODE);
    w.SetCursorPos(CPoint(0, 0));
    compose(QString::fromUtf16(u"ㄴ"));
    compose(QString(), QString::fromUtf16(u"나"));
    EXPECT_EQ(s(w.GetEditText()), s(QString::fromUtf16(u"나가d")));
}

TEST(EditWindow, DropsUnicodeText)
{
    EditFixture e;
    TestEditWnd& w = e.window;
    w.SetEditText(QStringLiteral("alpha beta"), 1);
    const CPoint start = w.TextToClient(CPoint(6, 0));
    QMimeData text;
    text.setText(QStringLiteral("MA"));
    EXPECT_TRUE(w.DoDropText(&text, CPoint(start.x + 1, start.y + 2)));
    EXPECT_EQ(s(w.GetEditText()), "alpha MAbeta");
    CPoint from, to;
    w.GetSelection(from, to);
    EXPECT_EQ(from, CPoint(6, 0));
    EXPECT_EQ(to, CPoint(8, 0));

    QMimeData image;
    image.setData(QStringLiteral("image/png"), QByteArray("x"));
    EXPECT_FALSE(w.DoDropText(&image, start));

    // Dragging the window's own text: a drop inside it only moves the caret.
    w.SetSelection(CPoint(0, 0), CPoint(5, 0));
    w.BeginOwnDrag();
    QMimeData own;
    own.setText(QStringLiteral("alpha"));
    const CPoint inside = w.TextToClient(CPoint(2, 0));
    EXPECT_FALSE(w.DoDropText(&own, CPoint(inside.x + 1, inside.y + 2)));
    w.EndOwnDrag(Qt::MoveAction);
    EXPECT_EQ(s(w.GetEditText()), "alpha MAbeta");
    EXPECT_EQ(caretOf(w), "2,0");

    // Moved elsewhere, the dragged text leaves its place; copied, it stays.
    w.SetSelection(CPoint(0, 0), CPoint(5, 0));
    w.BeginOwnDrag();
    const CPoint end = w.TextToClient(CPoint(12, 0));
    EXPECT_TRUE(w.DoDropText(&own, CPoint(end.x + 1, end.y + 2)));
    w.EndOwnDrag(Qt::MoveAction);
    EXPECT_EQ(s(w.GetEditText()), " MAbetaalpha");
    w.SetSelection(CPoint(0, 0), CPoint(3, 0));
    w.BeginOwnDrag();
    QMimeData copy;
    copy.setText(QStringLiteral(" MA"));
    EXPECT_TRUE(w.DoDropText(&copy, CPoint(end.x + 1, end.y + 2)));
    w.EndOwnDrag(Qt::CopyAction);
    EXPECT_EQ(s(w.GetEditText()), " MAbetaalpha MA");

    // The drop caret shows at the text position under the point and hides again; near the
    // bottom edge of a long text the window scrolls one line.
    const CPoint at = w.TextToClient(CPoint(6, 0));
    w.ShowDropIndicator(CPoint(at.x + 1, at.y + 2));
    EXPECT_TRUE(w.IsDropIndicatorShown());
    EXPECT_EQ(w.GetDropPos(), CPoint(6, 0));
    w.HideDropIndicator();
    EXPECT_FALSE(w.IsDropIndicatorShown());
    QString lines;
    for (int i = 0; i < 60; ++i)
        lines += QStringLiteral("line %1\n").arg(i);
    w.SetEditText(lines, 1);
    const int top = w.verticalScrollBar()->value();
    EXPECT_TRUE(w.DoDragScroll(CPoint(50, w.viewport()->height() - 2)));
    EXPECT_EQ(w.verticalScrollBar()->value(), top + 1);
    EXPECT_FALSE(w.DoDragScroll(CPoint(50, w.viewport()->height() / 2)));

    // A read-only window takes no drop.
    w.SetEditable(FALSE);
    EXPECT_FALSE(w.DoDropText(&text, start));
}
