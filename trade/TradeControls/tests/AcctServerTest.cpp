// The account combo in editable mode (users of type "0"): numbers are typed and the server
// answers TR 690090.
#include "AcctFixture.h"
#include "AcctRecordBytes.h"
#include "LogCapture.h"

#include "RuntimeInterfaces/FormMessages.h"

#include <QCoreApplication>

namespace {

// Each test begins with a started combo of kind 0 in editable mode and an empty request list, so a
// count or last() covers just what the test itself caused.
class AcctServer : public AcctFixture {
protected:
    void SetUp() override
    {
        Start(0, true);
        // The start-up account's request is not the tests' business.
        acct.requests.clear();
    }
    // Hands the combo an answer and lets its posted confirmation run.
    void Deliver(const QByteArray& record, const char* tr = "690090")
    {
        acct.OnTrAnswer(QString::fromLatin1(tr), record);
        QCoreApplication::processEvents();
    }
};

// Follows one number through the whole exchange: typed places, the normalised request, then the
// answer that fills the label, the bound field, the history and the script getters.
TEST_F(AcctServer, TabSendsTheNormalisedNumberAndTheAnswerConfirmsItInOrder)
{
    // 123, 1 and 45 typed group by group; the caret stays after 45.
    TypeInto(QStringLiteral("12314"));
    QTest::keyClicks(Edit(), QStringLiteral("5"));
    // In ###-A-AAAAAA-## the digits 123 take places 0 to 2, 1 takes place 4 and 45 takes 6 and 7.
    // The caret is therefore at 8, which is where normalising ends the third group.
    ASSERT_EQ(Edit()->cursorPosition(), 8);
    script.calls.clear();
    QTest::keyClick(Edit(), Qt::Key_Tab);

    EXPECT_EQ(Edit()->FullText(), QStringLiteral("123-1-000045-00"));
    ASSERT_FALSE(acct.requests.isEmpty());
    EXPECT_EQ(acct.requests.last().tr, QStringLiteral("690090"));
    // 123 and 1 are full groups, 45 is padded to 000045 and the untouched last group becomes 00,
    // which joins to 123100004500.
    EXPECT_EQ(acct.requests.last().record, Counted("123100004500"));
    EXPECT_EQ(Events().last(), QStringLiteral("OnTab()"));
    // Tab leaves the group before the caret's selected.
    EXPECT_EQ(Edit()->selectedText(), QStringLiteral("1"));

    // Drops the events of the typing and the Tab, so that the OnSelchange found below can only
    // come from the answer.
    script.calls.clear();
    Deliver(AcctAnswer("123100004500", "Short Typist"));
    EXPECT_EQ(Text(label), QStringLiteral("Short Typist"));
    EXPECT_EQ(bound.GetAtStr(0), QStringLiteral("123100004500"));
    EXPECT_EQ(HistoryNumbers(), QStringList{QStringLiteral("123100004500")});
    EXPECT_TRUE(Events().contains(QStringLiteral("OnSelchange(123100004500,Short Typist)")));
    EXPECT_EQ(Call("GetAcctAllNo", {1}), QStringLiteral("123-1-000045-00"));
    // The sub number is the last two digits of the twelve.
    EXPECT_EQ(Call("GetAcctSubNo"), QStringLiteral("00"));
}

TEST_F(AcctServer, OnlyTheAnswerToTheLastRequestCounts)
{
    acct.SetAccount(QStringLiteral("111111111111"));
    acct.SetAccount(QStringLiteral("222222222222"));
    ASSERT_EQ(acct.requests.size(), 2);
    // This answer is well formed but arrives after the second number was requested, so neither the
    // label nor the script's number may change.
    Deliver(AcctAnswer("111111111111", "First"));
    EXPECT_TRUE(Text(label).isEmpty());
    EXPECT_EQ(Call("GetAcctAllNo"), QString());
    Deliver(AcctAnswer("222222222222", "Second"));
    EXPECT_EQ(Text(label), QStringLiteral("Second"));
    EXPECT_EQ(acct.m_strAcctText, QStringLiteral("222222222222"));
    // A blank number sends nothing.
    EXPECT_EQ(acct.SetAccount(QStringLiteral("   ")), 0);
    // The count is still the two from above, so the blank number added no request although the
    // call returned 0.
    EXPECT_EQ(acct.requests.size(), 2);
}

TEST_F(AcctServer, AnEmptyNameShowsTheMessageOnlyWhenTheFieldHoldsANumber)
{
    // The record ends right after the empty name, which is a complete answer. The field is still
    // blank here, so no box may appear.
    Deliver(Counted("999999999999") + Counted(""));
    EXPECT_TRUE(app.boxes.isEmpty());

    TypeInto(QStringLiteral("999999999999"));
    acct.SetAccount(QStringLiteral("999999999999"));
    Deliver(Counted("999999999999") + Counted(""));
    ASSERT_EQ(app.boxes.size(), 1);
    EXPECT_EQ(app.boxes.first(), QStringLiteral("Kavra|Pleas input correct account number.|type=ok"));
    EXPECT_TRUE(Text(label).isEmpty());
    EXPECT_TRUE(acct.m_strAcctText.isEmpty());
}

TEST_F(AcctServer, BankGroupsWithATextGoToTheBankTable)
{
    acct.SetAccount(QStringLiteral("123456789012"));
    Deliver(AcctAnswer("123456789012", "Hana"));
    // The answer carries three bank groups and the middle one is all empty texts, so two rows are
    // stored: 004 and 088.
    const MASTER_RESULT rows = app.Rows(QStringLiteral("SELECT * FROM AcntBankCode ORDER BY rowid"));
    ASSERT_EQ(rows.size(), 2);
    // A row holds the account number, its last two digits, the bank code, the bank name and the
    // bank account.
    EXPECT_EQ(rows[0], (QStringList{QStringLiteral("123456789012"), QStringLiteral("12"), QStringLiteral("004"),
                                    QStringLiteral("KB Bank"), QStringLiteral("111-22")}));
    EXPECT_EQ(rows[1].value(2), QStringLiteral("088"));
    // A bank code with a quote is a value like any other.
    acct.SetAccount(QStringLiteral("123456789012"));
    Deliver(AcctAnswer("123456789012", "Hana", "0'4); DROP TABLE AcntTbl; --"));
    // The table can still be counted and has its three rows, which shows that the DROP inside the
    // bank code was stored as text and not run.
    EXPECT_EQ(app.Rows(QStringLiteral("SELECT count(*) FROM AcntTbl")).value(0).value(0), QStringLiteral("3"));
}

TEST_F(AcctServer, AnAnswerThatDoesNotFitIsDroppedWithALogLineAndNoSecret)
{
    acct.SetAccount(QStringLiteral("123456789012"));
    QByteArray lying = AcctAnswer("123456789012", "Hana");
    // The last text, 333-44, still claims six bytes but only two are left, so reading it would run
    // past the end.
    lying.truncate(lying.size() - 4);
    LogCapture log;
    Deliver(lying);
    Deliver(AcctAnswer("123456789012", QByteArray(300, 'n')));
    Deliver(AcctAnswer("123456789012", "Hana"), "123456"); // another TR: not ours
    EXPECT_TRUE(Text(label).isEmpty());
    const QStringList lines = log.Texts(QStringLiteral("AcctCtrl"));
    // Three answers were delivered but two lines are expected: the cut record and the 300-byte
    // name are logged, the answer with another TR code is passed over silently.
    ASSERT_EQ(lines.size(), 2);
    for (const QString& line : lines)
        EXPECT_FALSE(line.contains(QLatin1String("ab#secret"))) << line.toStdString();
}

TEST_F(AcctServer, FillingTheLastPlaceAppliesAtOnceAndLeavingTheFieldAppliesWhatIsTyped)
{
    // Eleven of the twelve places are filled, so nothing is sent until the next key.
    TypeInto(QStringLiteral("12345678901"));
    EXPECT_TRUE(acct.requests.isEmpty());
    QTest::keyClicks(Edit(), QStringLiteral("2"));
    ASSERT_EQ(acct.requests.size(), 1);
    EXPECT_EQ(acct.requests.last().record, Counted("123456789012"));

    // A partly typed number applies when the focus goes elsewhere.
    Edit()->SetInputData(QString());
    // Emptying the list here keeps the request of the full number from being taken for the one
    // that the focus change causes.
    acct.requests.clear();
    TypeInto(QStringLiteral("7"));
    password.GetCtrlWindow()->setFocus();
    QCoreApplication::processEvents();
    ASSERT_FALSE(acct.requests.isEmpty());
    // The single 7 is right-aligned in its group of three as 007, and the other groups become
    // zeros.
    EXPECT_EQ(acct.requests.last().record, Counted("007000000000"));
}

TEST_F(AcctServer, EscapeInTheFieldGoesToTheForm)
{
    TypeInto(QStringLiteral("123"));
    QTest::keyClick(Edit(), Qt::Key_Escape);
    // The form's window gets the message once, and the check after it shows that Escape leaves the
    // typed digits in place.
    EXPECT_EQ(holder.Count(WM_FORM_ESCAPE), 1);
    EXPECT_EQ(Edit()->FullText(), QStringLiteral("123- -      -  "));
}

using AcctFutures = AcctFixture;

// Uses the plain fixture because the SetUp of AcctServer would already have started the combo with
// kind 0.
TEST_F(AcctFutures, TheTenthPlaceOfAFuturesNumberAppliesAtOnce)
{
    Start(1, true);
    acct.requests.clear();
    EXPECT_EQ(Edit()->FullText(), QStringLiteral("   - -      "));
    TypeInto(QStringLiteral("1234567890"));
    ASSERT_EQ(acct.requests.size(), 1);
    EXPECT_EQ(acct.requests.last().record, Counted("1234567890"));
    acct.OnTrAnswer(QStringLiteral("690090"), AcctAnswer("1234567890", "Futures One"));
    QCoreApplication::processEvents();
    // The futures number has ten digits and no sub part of its own, so the getter gives the fixed
    // 80.
    EXPECT_EQ(Call("GetAcctSubNo"), QStringLiteral("80"));
    EXPECT_EQ(Call("GetAcctMainNo", {1}), QStringLiteral("123-4-567890"));
}

} // namespace
