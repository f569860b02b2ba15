// The formula editor's completion list and function tip: the popups alone, and the key
// flows that drive them in an editor over a function folder.
#include "ChartKernel/IntelliList.h"
#include "ChartKernel/IntelliTip.h"

#include "EditWindowSupport.h"
#include "ScriptEditFixture.h"
#include "TestText.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include "TestMain/QtTry.h"

namespace {

QStringList itemsOf(const CIntelliList& list)
{
    QStringList items;
    for (int i = 0; i < list.GetItemCount(); ++i)
        items << list.GetItemText(i);
    return items;
}

void typeInto(QWidget* widget, const char* keys)
{
    for (const char* k = keys; *k; ++k)
        QTest::keyClick(widget, *k);
}

// The colour the editor gives the character at a position of a line.
QColor colourAt(CScriptEdit& edit, int line, int pos)
{
    const QTextBlock block = edit.document()->findBlockByNumber(line);
    for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
        if (pos >= range.start && pos < range.start + range.length)
            return range.format.foreground().color();
    }
    return QColor();
}

} // namespace

TEST(IntelliList, SortsPagesAndFindsPrefixes)
{
    QWidget editor;
    CIntelliList list(&editor);
    list.AddItem(QStringLiteral("sum"));
    list.AddItem(QStringLiteral("MACD"));
    list.AddItem(QStringLiteral("abs"));
    EXPECT_EQ(itemsOf(list), (QStringList{"abs", "MACD", "sum"})) << "sorted without regard to case";
    list.FindPrefix(QStringLiteral("ma"));
    EXPECT_EQ(list.GetSelectedIndex(), 1);
    EXPECT_EQ(s(list.GetPrefix()), "ma");
    list.FindPrefix(QStringLiteral("zz"));
    EXPECT_EQ(list.GetSelectedIndex(), 0);
    list.SelectPrev();
    EXPECT_EQ(list.GetSelectedIndex(), 0);

    list.DeleteAllItems();
    for (int i = 0; i < 20; ++i)
        list.AddItem(QStringLiteral("n%1").arg(i, 2, 10, QLatin1Char('0')));
    const struct {
        int from;
        void (CIntelliList::*move)();
        int to;
    } moves[] = {
        {10, &CIntelliList::SelectPageDown, 19}, {5, &CIntelliList::SelectPageDown, 15},
        {5, &CIntelliList::SelectPageUp, 0},     {12, &CIntelliList::SelectPageUp, 2},
        {19, &CIntelliList::SelectNext, 19},     {3, &CIntelliList::SelectNext, 4},
        {0, &CIntelliList::SelectLast, 19},      {7, &CIntelliList::SelectFirst, 0},
    };
    for (const auto& m : moves) {
        list.SelectFirst();
        for (int i = 0; i < m.from; ++i)
            list.SelectNext();
        ASSERT_EQ(list.GetSelectedIndex(), m.from);
        (list.*m.move)();
        EXPECT_EQ(list.GetSelectedIndex(), m.to) << m.from;
    }
    // A prefix selection without scrolling empties the chosen item.
    list.SelectPrefix(QStringLiteral("N1"));
    EXPECT_EQ(list.GetSelectedIndex(), 10);
    EXPECT_EQ(s(list.m_chosenItem), "");
    list.SelectNext();
    EXPECT_EQ(s(list.m_chosenItem), "n11");

    // Enter chooses the selected item and tells the editor; Esc chooses nothing.
    int accepted = 0, hidden = 0;
    list.onAccept = [&] { ++accepted; };
    list.onHidden = [&] { ++hidden; };
    list.HandleKey(VK_RETURN);
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(s(list.m_chosenItem), "n11");
    list.HandleKey(VK_ESCAPE);
    EXPECT_EQ(s(list.m_chosenItem), "");
    EXPECT_EQ(hidden, 1);
}

TEST(IntelliList, HidesItselfAfterItsTimeAndNeverTakesTheFocus)
{
    QWidget editor;
    CIntelliList list(&editor);
    list.AddItem(QStringLiteral("abs"));
    EXPECT_TRUE(list.windowFlags() & Qt::WindowDoesNotAcceptFocus);
    int hidden = 0;
    list.onHidden = [&] { ++hidden; };
    list.SetTimeout(20);
    list.Show();
    EXPECT_TRUE(list.isVisible());
    EXPECT_TRUE(list.IsTimerRunning());
    QTRY_VERIFY_WITH_TIMEOUT(!list.isVisible(), 10000);
    EXPECT_EQ(hidden, 1);
    list.SetPosition(10, 20);
    EXPECT_EQ(list.size(), QSize(200, 100));
    EXPECT_EQ(list.pos(), editor.mapToGlobal(QPoint(10, 20)));
}

TEST(IntelliTip, LinesSizeAndColours)
{
    QWidget editor;
    CIntelliTip tip(&editor);
    const struct {
        const char* text;
        QStringList lines;
    } cases[] = {
        {"MA(c,5)\r\naverage", {"MA(c,5)", "average"}},
        {"MA(c,5)\naverage", {"MA(c,5)", "average"}},
        {"MA(c,5)", {"MA(c,5)"}},
    };
    for (const auto& c : cases) {
        tip.SetFunction(QString::fromUtf8(c.text));
        EXPECT_EQ(tip.Lines(), c.lines) << c.text;
        EXPECT_EQ(tip.GetNumParams(), c.lines.size());
    }
    QFont font = tip.font();
    font.setPixelSize(15);
    const QSize minimum = QFontMetrics(font).size(0, QString::fromUtf16(u"테스트"));
    tip.SetFunction(QStringLiteral("x"));
    EXPECT_EQ(tip.width(), minimum.width() + 10) << "never narrower than the width of the sample plus 10";
    EXPECT_EQ(tip.height(), minimum.height() + 2);
    tip.SetFunction(QStringLiteral("a very long call form of a function(with, many, parameters)"));
    EXPECT_GT(tip.width(), minimum.width() + 10);

    const QImage image = tip.grab().toImage();
    EXPECT_EQ(image.pixelColor(0, 0), QColor(0, 0, 0)) << "a black frame";
    EXPECT_EQ(image.pixelColor(tip.width() - 2, tip.height() - 2), QColor(255, 255, 200));
    EXPECT_TRUE(tip.windowFlags() & Qt::WindowDoesNotAcceptFocus);

    tip.SetTimeout(20);
    tip.Show();
    QTRY_VERIFY_WITH_TIMEOUT(!tip.isVisible(), 10000);
}

TEST(ScriptEditCompletion, F1TypingAndDownThenParenReplacesTheWord)
{
    ScriptEditFixture f;
    CScriptEdit& edit = *f.edit;
    EXPECT_EQ(edit.List().GetItemCount(), 3 + 88);
    // F1 after "cross" selects the first base name that begins with it.
    edit.SetEditText(QStringLiteral("a=cross"), 1);
    edit.SetCursorPos(CPoint(7, 0));
    QTest::keyClick(&edit, Qt::Key_F1);
    ASSERT_TRUE(edit.IsListActive());
    EXPECT_TRUE(edit.List().isVisible());
    EXPECT_EQ(s(edit.List().GetSelectedText()), "crossdn");
    EXPECT_EQ(edit.List().m_nAnchorPos, 2);
    // Enter accepts: a base name inserts itself in place of the word.
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_FALSE(edit.IsListActive());
    EXPECT_EQ(s(edit.GetEditText()), "a=crossdn");

    // F1, MA typed, Down to the next item, '(' replaces MA by its call form, then '(' goes in.
    edit.SetEditText(QStringLiteral("x="), 1);
    edit.SetCursorPos(CPoint(2, 0));
    QTest::keyClick(&edit, Qt::Key_F1);
    typeInto(&edit, "MA");
    EXPECT_EQ(s(edit.List().GetSelectedText()), "MAfast");
    EXPECT_EQ(s(edit.List().m_chosenItem), "") << "the change emptied the chosen item";
    QTest::keyClick(&edit, Qt::Key_Down);
    EXPECT_EQ(s(edit.List().m_chosenItem), "MAUser");
    EXPECT_EQ(s(edit.GetEditText()), "x=MA") << "Down moves in the list, not the caret";
    QTest::keyClick(&edit, '(');
    EXPECT_EQ(s(edit.GetEditText()), "x=MAUser()(");
    EXPECT_FALSE(edit.IsListActive());

    // '(' right after MA, without moving in the list, only ends completion.
    edit.SetEditText(QStringLiteral("y="), 1);
    edit.SetCursorPos(CPoint(2, 0));
    QTest::keyClick(&edit, Qt::Key_F1);
    typeInto(&edit, "MA(");
    EXPECT_EQ(s(edit.GetEditText()), "y=MA(");
    EXPECT_FALSE(edit.IsListActive());

    // The popup stands one line under the caret.
    edit.SetCursorPos(CPoint(5, 0));
    QTest::keyClick(&edit, Qt::Key_F1);
    const QRect caret = edit.cursorRect();
    const QPoint expected = edit.viewport()->mapToGlobal(QPoint(caret.left(), caret.top() + edit.GetLineHeight()));
    EXPECT_EQ(edit.List().pos(), expected);
}

TEST(ScriptEditCompletion, EscAndTheTimerEndCompletionMode)
{
    ScriptEditFixture f;
    CScriptEdit& edit = *f.edit;
    edit.SetEditText(QStringLiteral("x="), 1);
    edit.SetCursorPos(CPoint(2, 0));
    QTest::keyClick(&edit, Qt::Key_F1);
    typeInto(&edit, "MA");
    QTest::keyClick(&edit, Qt::Key_Down);
    QTest::keyClick(&edit, Qt::Key_Escape);
    EXPECT_FALSE(edit.List().isVisible());
    EXPECT_FALSE(edit.IsListActive());
    // Enter now breaks the line instead of taking an item from the hidden list.
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(s(edit.GetEditText()), "x=MA\r\n");

    edit.List().SetTimeout(20);
    QTest::keyClick(&edit, Qt::Key_F1);
    ASSERT_TRUE(edit.IsListActive());
    QTRY_VERIFY_WITH_TIMEOUT(!edit.IsListActive(), 10000);
    EXPECT_FALSE(edit.List().isVisible());
    typeInto(&edit, "ab");
    EXPECT_EQ(s(edit.GetEditText()), "x=MA\r\nab");

    // A read-only editor opens no list.
    edit.SetEditable(FALSE);
    QTest::keyClick(&edit, Qt::Key_F1);
    EXPECT_FALSE(edit.IsListActive());
}

TEST(ScriptEditCompletion, F2TipOpensAndClosesByItsRules)
{
    ScriptEditFixture f;
    CScriptEdit& edit = *f.edit;
    // The call form without its leading '(' and the comment on a line of its own; the
    // file is found whatever the case of the name.
    edit.SetEditText(QStringLiteral("x=MACD("), 1);
    edit.SetCursorPos(CPoint(7, 0));
    QTest::keyClick(&edit, Qt::Key_F2);
    ASSERT_TRUE(edit.IsTipActive());
    EXPECT_TRUE(edit.Tip().isVisible());
    EXPECT_EQ(s(edit.Tip().GetFunction()), "MACD(short,long)\nmoving averages apart");
    EXPECT_EQ(edit.Tip().m_nAnchorPos, 2);
    // 12, a comma and a blank keep it open; ')' closes it.
    typeInto(&edit, "12, ");
    EXPECT_TRUE(edit.IsTipActive());
    typeInto(&edit, "26)");
    EXPECT_FALSE(edit.IsTipActive());
    EXPECT_EQ(s(edit.GetEditText()), "x=MACD(12, 26)");

    // A blank after anything but a comma closes it; a comment-less function shows its call
    // form alone; a user function its name with "()" and its comment.
    edit.SetEditText(QStringLiteral("y=RSI("), 1);
    edit.SetCursorPos(CPoint(6, 0));
    QTest::keyClick(&edit, Qt::Key_F2);
    EXPECT_EQ(s(edit.Tip().GetFunction()), "RSI(period)");
    typeInto(&edit, "9 ");
    EXPECT_FALSE(edit.IsTipActive());
    edit.SetEditText(QStringLiteral("z=MyFunc(\nw"), 1);
    edit.SetCursorPos(CPoint(9, 0));
    QTest::keyClick(&edit, Qt::Key_F2);
    EXPECT_EQ(s(edit.Tip().GetFunction()), "MyFunc(a,b)()\nadds two");
    // The caret on another line closes it.
    edit.SetCursorPos(CPoint(0, 1));
    EXPECT_FALSE(edit.IsTipActive());

    // Home and Up close it, other movement keys when the text left of the caret does not
    // hold the tip's text; Esc moves nothing, so the tip stays until its time runs out.
    const struct {
        Qt::Key key;
        bool stays;
    } keys[] = {{Qt::Key_Escape, true}, {Qt::Key_Home, false}, {Qt::Key_Up, false}, {Qt::Key_Left, false}};
    for (const auto& k : keys) {
        edit.SetEditText(QStringLiteral("w\nx=MACD("), 1);
        edit.SetCursorPos(CPoint(7, 1));
        QTest::keyClick(&edit, Qt::Key_F2);
        ASSERT_TRUE(edit.IsTipActive());
        QTest::keyClick(&edit, k.key);
        EXPECT_EQ(edit.IsTipActive(), k.stays) << k.key;
    }

    // An unknown name opens nothing; a click closes both popups.
    edit.SetEditText(QStringLiteral("foo("), 1);
    edit.SetCursorPos(CPoint(4, 0));
    QTest::keyClick(&edit, Qt::Key_F2);
    EXPECT_FALSE(edit.IsTipActive());
    edit.SetEditText(QStringLiteral("x=MACD("), 1);
    edit.SetCursorPos(CPoint(7, 0));
    QTest::keyClick(&edit, Qt::Key_F2);
    QTest::keyClick(&edit, Qt::Key_F1);
    ASSERT_TRUE(edit.IsTipActive() && edit.IsListActive());
    QTest::mouseClick(edit.viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(edit.IsTipActive());
    EXPECT_FALSE(edit.IsListActive());
    // The tip hides itself after its time while its flag stays until the editor hides it.
    edit.Tip().SetTimeout(20);
    QTest::keyClick(&edit, Qt::Key_End);
    QTest::keyClick(&edit, Qt::Key_F2);
    QTRY_VERIFY_WITH_TIMEOUT(!edit.Tip().isVisible(), 10000);
    EXPECT_TRUE(edit.IsTipActive());
}

TEST(ScriptEdit, FunctionFilesNamesAndColours)
{
    ScriptEditFixture f;
    CScriptEdit& edit = *f.edit;
    EXPECT_EQ(edit.FunctionNames(), (QStringList{"MAUser", "MyFunc", "MAfast"}));
    EXPECT_TRUE(edit.IsBasicFunction(QStringLiteral("myfuncXYZ"), 6));
    EXPECT_FALSE(edit.IsBasicFunction(QStringLiteral("myfun"), 5));
    EXPECT_EQ(s(edit.GetBasicFormular(QStringLiteral("MAUser"))), "MAUser()");
    EXPECT_EQ(s(edit.GetBasicFormular(QStringLiteral("MyFunc"))), "MyFunc(a,b)()") << "no \"()\" in the name";
    f.WriteFunction(QStringLiteral("Paren.bic"), QStringLiteral("Paren()"), QString(), QString());
    EXPECT_EQ(s(edit.GetBasicFormular(QStringLiteral("Paren"))), "Paren()");
    EXPECT_EQ(s(edit.GetBasicFormular(QString())), "");
    EXPECT_EQ(s(edit.GetBasicComment(QStringLiteral("MyFunc"))), "adds two");
    EXPECT_EQ(s(edit.GetCoreFormular(QStringLiteral("macd"))), "(MACD(short,long)");
    EXPECT_EQ(s(edit.GetCoreComment(QStringLiteral("Missing"))), "");
    // A file that is no valid record gives empty texts.
    f.WriteText(QStringLiteral("Broken.bic"), QByteArray("\x05\x00\x00\x00garbage", 11));
    EXPECT_EQ(s(edit.GetBasicFormular(QStringLiteral("Broken"))), "");
    EXPECT_EQ(s(edit.GetBasicComment(QStringLiteral("Broken"))), "");

    // The lines are coloured by class.
    edit.SetEditText(QStringLiteral("if myfunc(c) // x"), 1);
    EXPECT_EQ(colourAt(edit, 0, 0), QColor(0, 0, 255));
    EXPECT_EQ(colourAt(edit, 0, 3), QColor(165, 42, 42));
    EXPECT_EQ(colourAt(edit, 0, 10), QColor(162, 40, 202));
    EXPECT_EQ(colourAt(edit, 0, 14), QColor(0, 128, 0));

    // A second call doubles every item.
    edit.InitBasicFunctionList(f.Root(), QString(), QString(), 1);
    EXPECT_EQ(edit.List().GetItemCount(), 2 * (3 + 88));
}
