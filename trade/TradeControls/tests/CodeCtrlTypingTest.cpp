// The code combo driven by real keys: typing, Enter and the chain that makes a code
// current, in the order the screen's script sees it.
#include "CodeCtrlFixture.h"

#include "RuntimeInterfaces/MainWindowMessages.h"

namespace {

using CodeCtrlTyping = CodeCtrlFixture;

// Typing changes nothing but the edit. Return runs the chain that sets label, bound field and
// history, and OnSelchange reaches the script before OnEnter.
TEST_F(CodeCtrlTyping, TypedCodeIsUpperCasedAppliedAndAnnounced)
{
    Start();
    Type(QStringLiteral("vnm"));
    EXPECT_EQ(Edit()->text(), QStringLiteral("VNM"));
    EXPECT_TRUE(Events().isEmpty());
    Press(Qt::Key_Return);
    EXPECT_EQ(Events(), QStringList({"OnSelchange VNM Sua Viet Nam", "OnEnter"}));
    EXPECT_EQ(LabelText(), QStringLiteral("Vinamilk"));
    EXPECT_EQ(field.values.value(0), QStringLiteral("VNM"));
    QString text;
    code.getText(text);
    EXPECT_EQ(text, QStringLiteral("VNM"));
    EXPECT_EQ(HistoryRows(), QStringList({"VNM"}));
    // The main window's notice comes through the event loop, so it is waited for, unlike the
    // checks above.
    ASSERT_TRUE(QTest::qWaitFor([&] { return mainWindow.Count(WM_MAINFRAME_NOTIFY) == 1; }));
    EXPECT_EQ(mainWindow.Last(WM_MAINFRAME_NOTIFY)->wParam, WPARAM(0));
    EXPECT_EQ(mainWindow.Last(WM_MAINFRAME_NOTIFY)->lParam, LPARAM(0));
}

// The edit holds twelve characters: the typed m is dropped and L stays last. A hyphen is accepted
// as it is.
TEST_F(CodeCtrlTyping, ThirteenthCharacterIsRefusedAndOthersPassUnchanged)
{
    Start();
    Type(QStringLiteral("abcdefghijklm"));
    EXPECT_EQ(Edit()->text(), QStringLiteral("ABCDEFGHIJKL"));
    Edit()->clear();
    Type(QStringLiteral("a-b"));
    EXPECT_EQ(Edit()->text(), QStringLiteral("A-B"));
}

// An unescaped quote would break the lookup or the history insert. Both the event's name and the
// stored row show that it went through each as part of the code.
TEST_F(CodeCtrlTyping, QuoteInACodeIsLookedUpAsData)
{
    Start();
    Type(QStringLiteral("o'k"));
    Press(Qt::Key_Return);
    EXPECT_EQ(Events(), QStringList({"OnSelchange O'K Quote", "OnEnter"}));
    EXPECT_EQ(HistoryRows(), QStringList({"O'K"}));
    QString market;
    EXPECT_EQ(Call("GetCodeMarket", {1}, &market), 1);
    EXPECT_EQ(market, QStringLiteral("2"));
}

TEST_F(CodeCtrlTyping, UnknownCodeClearsButStillFiresOnEnter)
{
    Start();
    Type(QStringLiteral("vnm"));
    Press(Qt::Key_Return);
    script.calls.clear();
    // With the text selected, the first z replaces VNM. Otherwise the edit would hold VNMZZZ and
    // the test would look up another code.
    Edit()->selectAll();
    Type(QStringLiteral("zzz"));
    Press(Qt::Key_Return);
    EXPECT_EQ(Events(), QStringList({"OnEnter"}));
    EXPECT_EQ(Edit()->text(), QString());
    EXPECT_EQ(field.values.value(0), QString());
    EXPECT_EQ(LabelText(), QString());
}

// Four calls give three events, because the second FPT is already current. Choosing VNM again
// moves its one history row to the top instead of adding another, and the main window gets one
// notice for each event.
TEST_F(CodeCtrlTyping, SameCodeTwiceFiresOnceAndHistoryRowMovesUp)
{
    Start();
    for (const char* each : {"VNM", "FPT", "FPT", "VNM"})
        code.setText(QString::fromLatin1(each));
    EXPECT_EQ(Events(), QStringList({"OnSelchange VNM Sua Viet Nam", "OnSelchange FPT Cong nghe FPT",
                                     "OnSelchange VNM Sua Viet Nam"}));
    EXPECT_EQ(HistoryRows(), QStringList({"VNM", "FPT"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return mainWindow.Count(WM_MAINFRAME_NOTIFY) == 3; }));
}

// The label shows the Vietnamese name for "vi" in either case and the other name for the remaining
// languages. The event's name stays the same throughout.
TEST_F(CodeCtrlTyping, LabelFollowsLanguageInAnyCaseAndEventCarriesName)
{
    const struct {
        const char* language;
        const char* label;
    } cases[] = {{"vi", "Sua Viet Nam"}, {"VI", "Sua Viet Nam"}, {"en", "Vinamilk"}, {"ko", "Vinamilk"}};
    Start();
    for (const auto& c : cases) {
        SetLanguage(QString::fromLatin1(c.language));
        // Moves away from VNM first. Setting a code that is already current does nothing, so the
        // later rounds would otherwise see no event and an old label.
        code.setText(QStringLiteral("FPT"));
        script.calls.clear();
        code.setText(QStringLiteral("VNM"));
        EXPECT_EQ(LabelText(), QString::fromLatin1(c.label)) << c.language;
        EXPECT_EQ(Events(), QStringList({"OnSelchange VNM Sua Viet Nam"})) << c.language;
    }
}

TEST_F(CodeCtrlTyping, PopupChoiceArrivesAsHeapStringAndIsApplied)
{
    Start();
    // The message carries a pointer to a string on the heap. The sender keeps no copy of the
    // pointer, so ownership goes with the message.
    SendMessage(code.m_hWnd, WM_USER + 27, WPARAM(new QString(QStringLiteral("FPT"))), 0);
    EXPECT_EQ(Edit()->text(), QStringLiteral("FPT"));
    EXPECT_EQ(Events(), QStringList({"OnSelchange FPT Cong nghe FPT"}));
    // A blank choice changes nothing.
    EXPECT_EQ(SendMessage(code.m_hWnd, WM_USER + 27, WPARAM(new QString(QStringLiteral("  "))), 0), LRESULT(1));
    EXPECT_EQ(Edit()->text(), QStringLiteral("FPT"));
}

TEST_F(CodeCtrlTyping, ProductFilterRefusesCodesOfOtherKinds)
{
    code.setCodeDlgType(QStringLiteral("4"));
    Start();
    code.setText(QStringLiteral("VNM"));
    EXPECT_EQ(Edit()->text(), QString());
    code.setText(QStringLiteral("VN30F1M"));
    EXPECT_EQ(Edit()->text(), QStringLiteral("VN30F1M"));
    // The item filter takes the place of the type: the type is still 4, yet the stock FPT is now
    // accepted.
    code.setCodeDlgItem(QStringLiteral("S"));
    code.setText(QStringLiteral("FPT"));
    EXPECT_EQ(Edit()->text(), QStringLiteral("FPT"));
}

// A received code is applied when it fits the type. Scope 5 is special: the code is sent on under
// the control's own key and scope even when the combo itself refuses it.
TEST_F(CodeCtrlTyping, LinksApplyOnlyCodesOfTheTypeAndPassScopeFiveOn)
{
    code.m_nLinkIOType = LINKIO_SEND | LINKIO_RECV;
    code.m_strLinkKey = QStringLiteral("code");
    code.m_nLinkScope = 1;
    code.setCodeDlgType(QStringLiteral("5"));
    Start();
    QString linked = QStringLiteral("FPT");
    code.ApplyLinkInfo(LINKINFO_SCOPE_FORM, linked);
    EXPECT_EQ(Edit()->text(), QStringLiteral("FPT"));
    EXPECT_EQ(Events(), QStringList({"OnSelchange FPT Cong nghe FPT"}));
    // Applying a link neither publishes the code again nor tells the main window.
    EXPECT_TRUE(form.linkBroadcasts.isEmpty());
    // Leaves time for a posted notice to arrive, so that the count of zero means something.
    QTest::qWait(20);
    EXPECT_EQ(mainWindow.Count(WM_MAINFRAME_NOTIFY), 0);

    QString futures = QStringLiteral("VN30F1M");
    code.ApplyLinkInfo(_enum_LINKINFO_SCOPE(5), futures);
    // Type 5 refuses the futures code, so FPT stays current while VN30F1M is passed on.
    EXPECT_EQ(Edit()->text(), QStringLiteral("FPT"));
    ASSERT_EQ(form.linkBroadcasts.size(), 1);
    EXPECT_EQ(form.linkBroadcasts[0].text, QStringLiteral("code\tVN30F1M\n"));
    EXPECT_EQ(form.linkBroadcasts[0].scope, 1);

    // A code the user chooses is published.
    code.setText(QStringLiteral("VNM"));
    ASSERT_EQ(form.linkBroadcasts.size(), 2);
    EXPECT_EQ(form.linkBroadcasts[1].text, QStringLiteral("code\tVNM\n"));
}

// Without a current code these readers return 1 with empty text, unlike GetPriceByTick, which
// returns 0. The optional number selects another form of the same value, such as type "0001" or
// "1".
TEST_F(CodeCtrlTyping, ScriptMethodsReadTheCurrentCode)
{
    Start();
    QString text;
    EXPECT_EQ(Call("GetCodeName", {}, &text), 1);
    EXPECT_EQ(text, QString());
    code.setText(QStringLiteral("VNM"));
    const struct {
        const char* method;
        QVariantList args;
        const char* expected;
    } cases[] = {
        {"GetCodeName", {2}, "Vinamilk"},  {"GetCodeType", {}, "0001"},   {"GetCodeType", {1}, "1"},
        {"GetCodeMarket", {}, "0"},       {"GetCodeMarket", {1}, "1"},    {"GetCodeCredit", {}, "Y"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Call(c.method, c.args, &text), 1) << c.method;
        EXPECT_EQ(text, QString::fromLatin1(c.expected)) << c.method;
    }
    EXPECT_EQ(Call("SetSel", {}), 1);
    EXPECT_EQ(Edit()->selectedText(), QStringLiteral("VNM"));
    EXPECT_EQ(Call("ClearCode", {}), 1);
    EXPECT_EQ(Edit()->text(), QString());
    EXPECT_EQ(field.values.value(0), QString());
    // ClearCode also drops the data behind the code: the credit flag, "Y" before, is now empty.
    EXPECT_EQ(Call("GetCodeCredit", {}, &text), 1);
    EXPECT_EQ(text, QString());
}

} // namespace
