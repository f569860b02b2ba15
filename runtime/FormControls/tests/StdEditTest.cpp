#include "FormControls/StdEditCtrl.h"

#include "FakeField.h"
#include "LogCapture.h"
#include "StdControlFixture.h"

#include <QBuffer>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

class StdEditTest : public StdControlFixture {
protected:
    StdEditTest()
    {
        edit.SetName(QStringLiteral("edit1"));
        edit.m_rcReal = CRealRect(10, 10, 110, 33);
        // The form sets the script engine before it reads the properties.
        edit.SetScript(&script);
    }

    bool Create() { return edit.Create(parent.hwnd(), &form, 200) == 1; }
    QLineEdit* Line() { return qobject_cast<QLineEdit*>(edit.GetEditWindow()); }
    void Set(const char* property, const QString& value)
    {
        ASSERT_TRUE(edit.GetTypeInfo(QString::fromLatin1(property))->setPropAsString(&edit, value));
    }
    QString Get(const char* property) { return edit.GetTypeInfo(QString::fromLatin1(property))->getPropAsString(&edit); }
    // Creates the edit, shows it and gives it the focus.
    void CreateFocused()
    {
        ASSERT_TRUE(Create());
        ShowActive();
        edit.GetEditWindow()->setFocus();
        ASSERT_TRUE(edit.GetEditWindow()->hasFocus());
    }

    // Bound fields outlive the control, as their data sources do.
    FakeField field{QStringLiteral("code")};
    CStdEditCtrl edit;
};

const QString kFiveSyllables = QStringLiteral("가나다라마");

} // namespace

TEST_F(StdEditTest, HangulBeyondMaxLenBytesIsCutThenOnChangeThenOnMaxLen)
{
    CreateFocused();
    ASSERT_EQ(Get("MaxLen"), QStringLiteral("10"));
    TypeCharacters(Line(), kFiveSyllables);
    script.calls.clear();

    // The window takes the sixth syllable (it counts characters), the edit cuts it away.
    TypeCharacters(Line(), QStringLiteral("바"));
    EXPECT_EQ(Get("Text"), kFiveSyllables);
    EXPECT_EQ(Line()->text(), kFiveSyllables);
    EXPECT_EQ(Line()->cursorPosition(), 5) << "the caret at 10 stands at the end";
    EXPECT_EQ(Events(), (QStringList{QStringLiteral("OnChange"), QStringLiteral("OnMaxLen")}));
    EXPECT_EQ(ArgsOf(QStringLiteral("OnChange")), QVariantList{kFiveSyllables});
}

TEST_F(StdEditTest, ATwoByteCharacterTheCutWouldSplitIsLeftOutWhole)
{
    Set("MaxLen", QStringLiteral("5"));
    CreateFocused();
    TypeCharacters(Line(), QStringLiteral("ab가나"));
    EXPECT_EQ(Get("Text"), QStringLiteral("ab가")) << "4 bytes: the next syllable would need 6";
}

TEST_F(StdEditTest, EveryUserEditFiresOnChangeButTextsSetByScriptDoNot)
{
    CreateFocused();
    TypeCharacters(Line(), QStringLiteral("ab"));
    QTest::keyClick(Line(), Qt::Key_Backspace);
    EXPECT_EQ(Events(), (QStringList{QStringLiteral("OnSetFocus"), QStringLiteral("OnChange"),
                                     QStringLiteral("OnChange"), QStringLiteral("OnChange")}));
    EXPECT_EQ(ArgsOf(QStringLiteral("OnChange")), QVariantList{QStringLiteral("a")});

    script.calls.clear();
    Set("Text", QStringLiteral("xyz"));
    EXPECT_EQ(Line()->text(), QStringLiteral("xyz"));
    EXPECT_TRUE(script.calls.isEmpty());
}

TEST_F(StdEditTest, EnterTwicePublishesTheChangedTextOnceAndMovesOn)
{
    Set("LinkIOType", QStringLiteral("1"));
    Set("LinkInfoKey", QStringLiteral("CODE"));
    Set("LinkInfoScope", QStringLiteral("1"));
    CreateFocused();
    TypeCharacters(Line(), QStringLiteral("005930"));
    script.calls.clear();

    QTest::keyClick(Line(), Qt::Key_Return);
    QTest::keyClick(Line(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(Events(), (QStringList{QStringLiteral("OnEnter"), QStringLiteral("OnEnter")}));
    ASSERT_EQ(form.linkBroadcasts.size(), 1);
    EXPECT_EQ(form.linkBroadcasts[0].text, QStringLiteral("CODE\t005930\n"));
    EXPECT_EQ(form.linkBroadcasts[0].scope, 1);
    EXPECT_EQ(form.linkBroadcasts[0].sender, &edit);
    EXPECT_EQ(form.nextTabCount, 2);

    // Leaving the edit without a further change publishes nothing more.
    edit.GetEditWindow()->clearFocus();
    EXPECT_EQ(form.linkBroadcasts.size(), 1);
    EXPECT_EQ(Events().last(), QStringLiteral("OnKillFocus"));
}

TEST_F(StdEditTest, FocusLossPublishesAChangeButEditingBackToTheFocusTextDoesNot)
{
    Set("LinkIOType", QStringLiteral("3"));
    Set("LinkInfoKey", QStringLiteral("ACCT"));
    Set("Text", QStringLiteral("12"));
    CreateFocused();
    // The focus selected the text: typing replaces it, and a second edit restores it.
    TypeCharacters(Line(), QStringLiteral("1"));
    TypeCharacters(Line(), QStringLiteral("2"));
    edit.GetEditWindow()->clearFocus();
    EXPECT_TRUE(form.linkBroadcasts.isEmpty());

    edit.GetEditWindow()->setFocus();
    TypeCharacters(Line(), QStringLiteral("7"));
    edit.GetEditWindow()->clearFocus();
    ASSERT_EQ(form.linkBroadcasts.size(), 1);
    EXPECT_EQ(form.linkBroadcasts[0].text, QStringLiteral("ACCT\t7\n"));
}

TEST_F(StdEditTest, EnterInAMultiLineEditBreaksTheLineAndFiresNothing)
{
    Set("MultiLine", QStringLiteral("1"));
    CreateFocused();
    auto* text = qobject_cast<QPlainTextEdit*>(edit.GetEditWindow());
    ASSERT_NE(text, nullptr);
    TypeCharacters(text, QStringLiteral("ab"));
    script.calls.clear();
    QTest::keyClick(text, Qt::Key_Return);
    EXPECT_EQ(text->toPlainText(), QStringLiteral("ab\n"));
    EXPECT_FALSE(Events().contains(QStringLiteral("OnEnter")));
    EXPECT_EQ(form.nextTabCount, 0);
}

TEST_F(StdEditTest, KeypadStarAndSlashAppendAtTheEndExceptInAPassword)
{
    Set("Text", QStringLiteral("1234"));
    CreateFocused();
    Line()->setCursorPosition(1);
    QTest::keyClick(Line(), Qt::Key_Asterisk, Qt::KeypadModifier);
    QTest::keyClick(Line(), Qt::Key_Slash, Qt::KeypadModifier);
    EXPECT_EQ(Get("Text"), QStringLiteral("1234*/"));
    EXPECT_EQ(Line()->cursorPosition(), 6);
    // The main keyboard's "*" is typed where the caret is.
    Line()->setCursorPosition(1);
    QTest::keyClick(Line(), Qt::Key_Asterisk);
    EXPECT_EQ(Get("Text"), QStringLiteral("1*234*/"));

    CStdEditCtrl password;
    password.SetScript(&script);
    password.GetTypeInfo(QStringLiteral("Password"))->setPropAsString(&password, QStringLiteral("1"));
    password.m_rcReal = CRealRect(10, 40, 110, 63);
    ASSERT_EQ(password.Create(parent.hwnd(), &form, 201), 1);
    auto* line = qobject_cast<QLineEdit*>(password.GetEditWindow());
    line->setFocus();
    QTest::keyClick(line, Qt::Key_A);
    QTest::keyClick(line, Qt::Key_Asterisk, Qt::KeypadModifier);
    EXPECT_EQ(password.m_strText, QStringLiteral("a*")) << "typed where the caret is";
}

TEST_F(StdEditTest, PasswordShowsStarsTrimsAndKeepsNothing)
{
    Set("Password", QStringLiteral("1"));
    Set("KeepValue", QStringLiteral("1"));
    ASSERT_TRUE(Create());
    struct Case {
        QString set;
        QString stored;
        QString shown;
    };
    const Case cases[] = {
        {QStringLiteral("abc"), QStringLiteral("abc"), QStringLiteral("****")},
        {QStringLiteral(" ab "), QStringLiteral("ab"), QStringLiteral("****")},
        {QStringLiteral("   "), QString(), QString()},
    };
    for (const Case& c : cases) {
        Set("Text", c.set);
        EXPECT_EQ(Get("Text"), c.stored);
        EXPECT_EQ(Line()->text(), c.shown);
        char16_t buffer[16] = {};
        EXPECT_EQ(SendMessage(edit.GetHwnd(), WM_GETTEXT, 16, LPARAM(buffer)), c.shown.size());
        EXPECT_EQ(QString::fromUtf16(buffer), c.shown) << "the window text is the mask";
    }
    EXPECT_EQ(Line()->echoMode(), QLineEdit::Password);

    Set("Text", QStringLiteral("secret"));
    EXPECT_EQ(Get("KeepValue"), QStringLiteral("0"));
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    EXPECT_EQ(edit.OnSaveKeepValue(file, 0, 0), 0);
    EXPECT_TRUE(file.data().isEmpty());
    EXPECT_EQ(edit.OnLoadKeepValue(QStringLiteral("Text"), QStringLiteral("kept"), 0), 0);
    EXPECT_EQ(Get("Text"), QStringLiteral("secret"));
}

TEST_F(StdEditTest, WhatAUserTypesIntoAPasswordIsNotTheWindowText)
{
    Set("Password", QStringLiteral("1"));
    CreateFocused();
    TypeCharacters(Line(), QStringLiteral("pw12"));
    EXPECT_EQ(Get("Text"), QStringLiteral("pw12"));
    char16_t buffer[16] = {};
    SendMessage(edit.GetHwnd(), WM_GETTEXT, 16, LPARAM(buffer));
    EXPECT_EQ(QString::fromUtf16(buffer), QStringLiteral("****"));
}

TEST_F(StdEditTest, CaseAndInputModeShapeWhatIsTyped)
{
    Set("Case", QStringLiteral("1"));
    Set("IMEMode", QStringLiteral("2"));
    CreateFocused();
    EXPECT_FALSE(Line()->inputMethodHints() & Qt::ImhPreferLatin) << "a mode read before the window applies later";
    TypeCharacters(Line(), QStringLiteral("ab"));
    EXPECT_EQ(Get("Text"), QStringLiteral("AB"));
    Set("IMEMode", QStringLiteral("2"));
    EXPECT_TRUE(Line()->inputMethodHints() & Qt::ImhPreferLatin);
    Set("IMEMode", QStringLiteral("1"));
    EXPECT_FALSE(Line()->inputMethodHints() & Qt::ImhPreferLatin);
}

TEST_F(StdEditTest, AnOrdinaryEditKeepsItsText)
{
    Set("Text", QStringLiteral("005930"));
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    EXPECT_EQ(edit.OnSaveKeepValue(file, 0, 0), 1);
    const QByteArray bytes = file.data();
    EXPECT_EQ(QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2),
              QStringLiteral("<control Name=\"edit1\" Text=\"005930\"></control>\n"));
}

TEST_F(StdEditTest, TextOfExactlyMaxLenSetByScriptFiresOnMaxLen)
{
    // Before the window exists too; a longer text is kept whole and fires nothing.
    Set("Text", QStringLiteral("0123456789"));
    EXPECT_EQ(Events(), QStringList{QStringLiteral("OnMaxLen")});
    Set("Text", QStringLiteral("0123456789AB"));
    EXPECT_EQ(Get("Text"), QStringLiteral("0123456789AB"));
    EXPECT_EQ(Events().size(), 1);

    form.loading = 1;
    ASSERT_TRUE(Create());
    Set("Text", QStringLiteral("9876543210"));
    EXPECT_EQ(Events().size(), 1) << "no events while the form loads";
}

TEST_F(StdEditTest, ATextLongerThanMaxLenFromTheFormOrAScriptIsShownWholeButTypingStaysLimited)
{
    // From the form file, before the window exists, and by script once it does.
    Set("Text", QStringLiteral("Download\\quotes.txt.gz"));
    CreateFocused();
    EXPECT_EQ(Line()->text(), QStringLiteral("Download\\quotes.txt.gz"));
    Set("Text", QStringLiteral("Hello from JScript"));
    EXPECT_EQ(Line()->text(), QStringLiteral("Hello from JScript"));
    EXPECT_EQ(Get("Text"), QStringLiteral("Hello from JScript"));

    // The user adds nothing to it: the character is refused, as at the limit.
    script.calls.clear();
    Line()->end(false);
    TypeCharacters(Line(), QStringLiteral("!"));
    EXPECT_EQ(Line()->text(), QStringLiteral("Hello from JScript"));
    EXPECT_EQ(Events(), QStringList{QStringLiteral("OnMaxLen")});

    // A short text set afterwards limits typing to MaxLen again.
    Set("Text", QStringLiteral("abc"));
    Line()->end(false);
    TypeCharacters(Line(), QStringLiteral("defghijklm"));
    EXPECT_EQ(Line()->text(), QStringLiteral("abcdefghij"));
}

TEST_F(StdEditTest, ReadOnlyEditTakesTheFocusSilentlyButReportsLosingIt)
{
    Set("ReadOnly", QStringLiteral("1"));
    Set("Text", QStringLiteral("fixed"));
    CreateFocused();
    EXPECT_TRUE(Line()->isReadOnly());
    EXPECT_FALSE(Events().contains(QStringLiteral("OnSetFocus")));
    EXPECT_FALSE(Line()->hasSelectedText());
    edit.GetEditWindow()->clearFocus();
    EXPECT_EQ(Events(), QStringList{QStringLiteral("OnKillFocus")});
}

TEST_F(StdEditTest, AClickOnAnUnfocusedEditFocusesItKeepsTheSelectionAndFiresOnClick)
{
    Set("Text", QStringLiteral("hello"));
    ASSERT_TRUE(Create());
    ShowActive();
    // The active window gave its only child the focus: take it away first.
    Line()->clearFocus();
    script.calls.clear();
    QTest::mouseClick(Line(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
    EXPECT_TRUE(Line()->hasFocus());
    EXPECT_EQ(Line()->selectedText(), QStringLiteral("hello"));
    EXPECT_EQ(Events(), (QStringList{QStringLiteral("OnSetFocus"), QStringLiteral("OnClick")}));
    EXPECT_EQ(form.focusCtrl, edit.GetHwnd());

    // On the focused edit the click places the caret.
    QTest::mouseClick(Line(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
    EXPECT_FALSE(Line()->hasSelectedText());
    EXPECT_EQ(Events().last(), QStringLiteral("OnClick"));
}

TEST_F(StdEditTest, FieldBindingUpdateAndLinkInformation)
{
    ASSERT_TRUE(Create());
    ASSERT_EQ(edit.SetBind(QStringLiteral("TextField"), &field), 1);

    // An empty field shows the last value taken from it: empty at first.
    Set("Text", QStringLiteral("typed"));
    field.values.clear();
    edit.Update();
    EXPECT_EQ(Line()->text(), QString());

    field.values = QStringList{QStringLiteral("005930")};
    edit.Update();
    EXPECT_EQ(Get("Text"), QStringLiteral("005930"));
    EXPECT_EQ(Line()->text(), QStringLiteral("005930"));

    // Text set by script goes to the field.
    Set("Text", QStringLiteral("000660"));
    EXPECT_EQ(field.values, QStringList{QStringLiteral("000660")});

    // Received link information: only with the receive bit; scope 5 publishes it again.
    QString value = QStringLiteral("035420");
    edit.ApplyLinkInfo(LINKINFO_SCOPE_FORM, value);
    EXPECT_EQ(Get("Text"), QStringLiteral("000660"));
    Set("LinkIOType", QStringLiteral("3"));
    Set("LinkInfoKey", QStringLiteral("CODE"));
    edit.ApplyLinkInfo(_enum_LINKINFO_SCOPE(5), value);
    EXPECT_EQ(Get("Text"), QStringLiteral("035420"));
    ASSERT_EQ(form.linkBroadcasts.size(), 1);
    EXPECT_EQ(form.linkBroadcasts[0].text, QStringLiteral("CODE\t035420\n"));
}

TEST_F(StdEditTest, TextMarginsCentreTheLineAndLeaveRoomForSpinButtons)
{
    // Nothing measured yet: a text 10 + 1 pixels high, centred in 23.
    ASSERT_TRUE(Create());
    EXPECT_EQ(Line()->textMargins(), QMargins(8, 6, 8, 1));

    CStdEditCtrl spin;
    spin.SetTag(QStringLiteral("Spin"));
    spin.m_rcReal = CRealRect(10, 40, 110, 63);
    ASSERT_EQ(spin.Create(parent.hwnd(), &form, 201), 1);
    auto* line = qobject_cast<QLineEdit*>(spin.GetEditWindow());
    EXPECT_EQ(line->textMargins().right(), 8 + 23 * 3 / 4) << "three quarters of the spin width more";
}

TEST_F(StdEditTest, ColoursOfTheStates)
{
    edit.m_BackColor = RGB(250, 240, 200);
    edit.m_BorderColor = RGB(0, 0, 128);
    edit.m_Color8 = RGB(220, 220, 220);
    edit.m_Color7 = RGB(128, 0, 0);
    ASSERT_TRUE(Create());
    ShowActive();
    auto probe = [&] {
        const QImage image = edit.GetEditWindow()->grab().toImage();
        return std::pair{RefFromColor(image.pixelColor(0, 5)), RefFromColor(image.pixelColor(95, 3))};
    };
    EXPECT_EQ(probe(), std::pair(COLORREF(RGB(0, 0, 128)), COLORREF(RGB(250, 240, 200))));
    Set("Enable", QStringLiteral("0"));
    EXPECT_EQ(probe(), std::pair(COLORREF(RGB(128, 0, 0)), COLORREF(RGB(220, 220, 220))));
    Set("Enable", QStringLiteral("1"));
    Set("Border", QStringLiteral("0"));
    EXPECT_EQ(probe().first, COLORREF(RGB(250, 240, 200))) << "no frame";
}

TEST_F(StdEditTest, AWindowWithoutHolderIsRefusedWithALogEntry)
{
    LogCapture log;
    EXPECT_EQ(edit.Create(0, &form, 1), 0);
    EXPECT_EQ(edit.GetEditWindow(), nullptr);
    EXPECT_EQ(log.Texts(QStringLiteral("StdEditCtrl")), QStringList{QStringLiteral("Cannot Create StdEditCtrl")});
    Set("Text", QStringLiteral("still works"));
    EXPECT_EQ(Get("Text"), QStringLiteral("still works"));
}
