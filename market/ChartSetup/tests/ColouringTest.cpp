// The Python colouring: tokens and their colours on a text document, the lines an edit
// re-colours, the script names read from the real embedded interpreter, and the keys of
// the edit box.
#pragma push_macro("slots")
#undef slots
#define PY_SSIZE_T_CLEAN
#include <Python.h>
#pragma pop_macro("slots")

#include "ColorRichEdit.h"
#include "PythonColouring.h"
#include "PythonMainNames.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QVBoxLayout>

#include <set>

namespace {

using Token = CPythonColouring::Token;

// The colour and boldness given to one character of a document.
struct Look {
    QColor colour;
    bool bold = false;
    bool operator==(const Look& other) const { return colour == other.colour && bold == other.bold; }
};

Look LookAt(const QTextDocument& document, int position)
{
    const QTextBlock block = document.findBlock(position);
    const int offset = position - block.position();
    Look look{QColor(Qt::black), false};
    for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
        if (offset >= range.start && offset < range.start + range.length) {
            look.colour = range.format.foreground().color();
            look.bold = range.format.fontWeight() >= QFont::Bold;
        }
    }
    return look;
}

Look TokenLook(Token token)
{
    return {CPythonColouring::TokenColour(token), CPythonColouring::TokenBold(token)};
}

// The token looks of a line, one letter per character: . plain, # comment, n number,
// s string, k keyword, b built-in, f script name.
std::string Looks(const QTextDocument& document, int block)
{
    const QTextBlock line = document.findBlockByNumber(block);
    const struct {
        Token token;
        char letter;
    } letters[] = {{Token::Comment, '#'}, {Token::Number, 'n'},  {Token::String, 's'},   {Token::Keyword, 'k'},
                   {Token::BuiltIn, 'b'}, {Token::ScriptName, 'f'}, {Token::Plain, '.'}};
    std::string out;
    for (int i = 0; i < line.length() - 1; ++i) {
        const Look look = LookAt(document, line.position() + i);
        char letter = '?';
        for (const auto& l : letters) {
            if (TokenLook(l.token) == look) {
                letter = l.letter;
                break;
            }
        }
        out += letter;
    }
    return out;
}

// A colouring that records which lines it coloured.
class RecordingColouring : public CPythonColouring {
public:
    using CPythonColouring::CPythonColouring;
    std::set<int> coloured;

protected:
    void highlightBlock(const QString& text) override
    {
        coloured.insert(currentBlock().blockNumber());
        CPythonColouring::highlightBlock(text);
    }
};

TEST(PythonColouring, ColoursEachTokenKind)
{
    const struct {
        const char* line;
        const char* looks;
    } cases[] = {
        {"c close c2", "b........."},
        {"print 'a''b'", "kkkkk.ssssss"},
        {"x = \"open to the end", "....ssssssssssssssss"},
        {"a = 12 # twelve", "....nn.########"},
        {"1.5e3+0x1F-2e", "nnnnn.nnnn.n."},
        {"def f(): return len(s)", "kkk.f....kkkkkk.bbb..."},
        {"if None in range(3): pass", "kk.kkkk.kk.kkkkk.n...kkkk"},
        {"'it''s' #", "sssssss.#"},
        {"x_1 __import__", "....bbbbbbbbbb"},
    };
    for (const auto& c : cases) {
        QTextDocument document;
        CPythonColouring colouring(&document, QStringLiteral(" f "));
        document.setPlainText(QString::fromLatin1(c.line));
        EXPECT_EQ(Looks(document, 0), c.looks) << c.line;
    }
}

TEST(PythonColouring, AnOpenQuoteEndsAtItsLine)
{
    QTextDocument document;
    CPythonColouring colouring(&document, QString());
    document.setPlainText(QStringLiteral("s = \"abc\nprint 1"));
    EXPECT_EQ(Looks(document, 0), "....ssss");
    EXPECT_EQ(Looks(document, 1), "kkkkk.n");
}

TEST(PythonColouring, AnEditColoursOnlyTheLinesItTouched)
{
    QTextDocument document;
    RecordingColouring colouring(&document, QString());
    document.setPlainText(QStringLiteral("# one\nprint 'two'\n\nlast = 0"));
    const std::string first = Looks(document, 0);
    const std::string second = Looks(document, 1);
    // Typing an assignment of 12 with a comment on the third line.
    colouring.coloured.clear();
    QTextCursor cursor(document.findBlockByNumber(2));
    for (const QChar c : QStringLiteral("a = 12 # c"))
        cursor.insertText(QString(c));
    EXPECT_EQ(colouring.coloured, std::set<int>({2}));
    EXPECT_EQ(Looks(document, 2), "....nn.###");
    EXPECT_EQ(Looks(document, 0), first);
    EXPECT_EQ(Looks(document, 1), second);
    // Moving a word from the last line to the first (cut and paste in one edit)
    // colours the line it left and the line it reached, and the lines between.
    colouring.coloured.clear();
    QTextCursor move(&document);
    move.beginEditBlock();
    move.setPosition(document.findBlockByNumber(3).position());
    move.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
    move.removeSelectedText();
    move.setPosition(document.findBlockByNumber(0).position() + 5);
    move.insertText(QStringLiteral(" last"));
    move.endEditBlock();
    EXPECT_TRUE(colouring.coloured.count(0) && colouring.coloured.count(3));
    EXPECT_EQ(Looks(document, 0), "##########");
    EXPECT_EQ(Looks(document, 3), "...n");
}

// The embedded interpreter, with a function and a built-in function in its main module.
class ScriptNames : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!Py_IsInitialized())
            Py_InitializeEx(0);
        Run("import math\n"
            "def strategy_signal(x):\n    return x\n"
            "root = math.sqrt\n"
            "value = 3\n");
    }

    // Runs a script in the main module, taking the interpreter's lock: an engine an earlier
    // test of the program started may have let the lock go to other threads.
    static void Run(const char* script)
    {
        const PyGILState_STATE gil = PyGILState_Ensure();
        PyRun_SimpleString(script);
        PyGILState_Release(gil);
    }
};

TEST_F(ScriptNames, AreTheMainModulesFunctionsReadOnceWhenTheBoxIsMade)
{
    const QString names = ReadPythonMainNames();
    EXPECT_TRUE(names.startsWith(QLatin1Char(' ')));
    EXPECT_TRUE(names.contains(QStringLiteral(" strategy_signal "))) << names.toStdString();
    EXPECT_TRUE(names.contains(QStringLiteral(" root "))) << names.toStdString();
    EXPECT_FALSE(names.contains(QStringLiteral(" value ")));
    EXPECT_FALSE(names.contains(QStringLiteral(" math ")));

    CColorRichEdit edit;
    edit.InitEditorFormat();
    // A function defined after the box was made is not one of its names.
    Run("def later():\n    pass\n");
    edit.SetWindowText(QStringLiteral("strategy_signal(root(value)) + later()"));
    EXPECT_EQ(Looks(*edit.document(), 0), "fffffffffffffff.ffff..................");
    EXPECT_EQ(edit.GetWindowText(), "strategy_signal(root(value)) + later()");
}

// What the user does in the box: a text set as a whole is coloured; typed text, a word
// moved to another line, and an undo colour the lines they touched.
TEST(ColouringEdit, SetTypedMovedAndUndoneTextIsColouredWhereItChanged)
{
    CColorRichEdit edit;
    edit.InitEditorFormat();
    edit.resize(300, 200);
    edit.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
    edit.SetWindowText(QStringLiteral("# one\nprint 'two'\n\nlast = 0"));
    EXPECT_EQ(Looks(*edit.document(), 0), "#####");
    EXPECT_EQ(Looks(*edit.document(), 1), "kkkkk.sssss");
    EXPECT_EQ(Looks(*edit.document(), 3), ".......n");

    edit.setFocus();
    QTextCursor third(edit.document()->findBlockByNumber(2));
    edit.setTextCursor(third);
    QTest::keyClicks(&edit, QStringLiteral("a = 12 # c"));
    EXPECT_EQ(Looks(*edit.document(), 2), "....nn.###");
    EXPECT_EQ(Looks(*edit.document(), 1), "kkkkk.sssss");

    // A quote typed into the plain word "last" turns the rest of that line into a string.
    QTextCursor last(edit.document()->findBlockByNumber(3));
    edit.setTextCursor(last);
    QTest::keyClicks(&edit, QStringLiteral("'"));
    EXPECT_EQ(Looks(*edit.document(), 3), "sssssssss");
    edit.undo();
    EXPECT_EQ(edit.document()->findBlockByNumber(3).text(), QStringLiteral("last = 0"));
    EXPECT_EQ(Looks(*edit.document(), 3), ".......n");

    // The word "print" dragged to the end of the last line (cut and paste as one edit).
    QTextCursor move(edit.document());
    move.beginEditBlock();
    move.setPosition(edit.document()->findBlockByNumber(1).position());
    move.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
    move.removeSelectedText();
    move.movePosition(QTextCursor::End);
    move.insertText(QStringLiteral(" print"));
    move.endEditBlock();
    EXPECT_EQ(Looks(*edit.document(), 1), ".sssss");
    EXPECT_EQ(Looks(*edit.document(), 3), ".......n.kkkkk");
}

TEST(ColouringEdit, TabInsertsAndCtrlTabMovesOn)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* edit = new CColorRichEdit(&window);
    auto* next = new QLineEdit(&window);
    layout->addWidget(edit);
    layout->addWidget(next);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    edit->setFocus();
    ASSERT_TRUE(edit->hasFocus());
    QTest::keyClicks(edit, QStringLiteral("if"));
    QTest::keyClick(edit, Qt::Key_Tab);
    QTest::keyClicks(edit, QStringLiteral("1"));
    EXPECT_EQ(edit->GetWindowText(), "if\t1");
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(Looks(*edit->document(), 0), "kk.n");
    QTest::keyClick(edit, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_TRUE(next->hasFocus());
    EXPECT_EQ(edit->GetWindowText(), "if\t1");
}

} // namespace
