// The account combo in local mode: accounts come from the account table.
#include "AcctFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>

namespace {

using AcctLocal = AcctFixture;

TEST_F(AcctLocal, AnUnknownNumberEmptiesFieldAndBindingWithoutAnEventOrHistory)
{
    Start();
    ASSERT_EQ(acct.SetAccount(QStringLiteral("123-4-567890-12")), 1);
    const QStringList history = HistoryNumbers();
    script.calls.clear();
    EXPECT_EQ(acct.SetAccount(QStringLiteral("999999999999")), 0);
    EXPECT_TRUE(Edit()->Input().trimmed().isEmpty());
    EXPECT_TRUE(bound.GetAtStr(0).isEmpty());
    EXPECT_TRUE(Text(label).isEmpty());
    for (const QString& event : Events())
        EXPECT_FALSE(event.startsWith(QLatin1String("OnSelchange"))) << event.toStdString();
    EXPECT_EQ(HistoryNumbers(), history);
}

TEST_F(AcctLocal, PasswordEditKeepsItsTextForTheSameAccountAndFollowsPwdYn)
{
    Start();
    acct.SetAccount(QStringLiteral("123456789012"));
    // pwd_yn "Y": the stored hash is shown in the edit and its focus moves there.
    EXPECT_EQ(Text(password), QStringLiteral("ab#secret"));
    password.GetTypeInfo(QStringLiteral("Text"))->setPropAsString(&password, QStringLiteral("typed"));
    acct.SetAccount(QStringLiteral("123456789012"));
    EXPECT_EQ(Text(password), QStringLiteral("ab#secret"));
    password.GetTypeInfo(QStringLiteral("Text"))->setPropAsString(&password, QStringLiteral("typed"));
    // Another account (pwd_yn "N"): the edit is cleared and stays empty.
    acct.SetAccount(QStringLiteral("555000000101"));
    EXPECT_TRUE(Text(password).isEmpty());
}

TEST_F(AcctLocal, CheckPasswordReportsTheOutcomeToTheServer)
{
    Start();
    acct.SetAccount(QStringLiteral("123456789012"));
    acct.requests.clear();
    const struct {
        const char* entered;
        const char* answer;
        const char* code;
    } cases[] = {{"secret", "1", "I"}, {"wrong", "0", "E"}, {"", "0", "E"}};
    for (const auto& c : cases) {
        password.GetTypeInfo(QStringLiteral("Text"))->setPropAsString(&password, QString::fromLatin1(c.entered));
        EXPECT_EQ(Call("CheckPassword"), QString::fromLatin1(c.answer)) << c.entered;
        ASSERT_FALSE(acct.requests.isEmpty());
        EXPECT_EQ(acct.requests.last().tr, QStringLiteral("990090"));
        EXPECT_EQ(acct.requests.last().record.mid(2, 1), QByteArray(c.code)) << c.entered;
        EXPECT_TRUE(acct.requests.last().record.endsWith("\x00\x04pswd\x00\x0c" "123456789012"));
    }
    // Without a password edit nothing is sent.
    acct.requests.clear();
    acct.m_strPassNoEdit = QStringLiteral("nosuchedit");
    EXPECT_EQ(Call("CheckPassword"), QStringLiteral("0"));
    EXPECT_TRUE(acct.requests.isEmpty());
}

TEST_F(AcctLocal, GetMethodsAnswerTheFieldsAccountInItsGroupings)
{
    Start();
    acct.SetAccount(QStringLiteral("123456789012"));
    EXPECT_EQ(Call("GetAcctAllNo"), QStringLiteral("123456789012"));
    EXPECT_EQ(Call("GetAcctAllNo", {1}), QStringLiteral("123-4-567890-12"));
    EXPECT_EQ(Call("GetAcctMainNo", {1}), QStringLiteral("123-4-567890"));
    EXPECT_EQ(Call("GetAcctSubNo"), QStringLiteral("01"));
    EXPECT_EQ(Call("GetAcctName"), QStringLiteral("Hana Kim"));
    EXPECT_EQ(Call("GetEncPassWord"), QStringLiteral("ab#secret"));
    EXPECT_EQ(Call("GetAcctAllNo", {QStringLiteral("not a flag")}), QStringLiteral("(failed)"));
    EXPECT_EQ(Call("InitValues"), QStringLiteral("1"));
    EXPECT_TRUE(Call("GetAcctAllNo").isEmpty());
    EXPECT_TRUE(Text(label).isEmpty());
}

TEST_F(AcctLocal, HistoryListsNewestFirstInTheKindsGrouping)
{
    const struct {
        int kind;
        QStringList listed;
    } cases[] = {
        {0, {QStringLiteral("555-0-000001-01"), QStringLiteral("123-4-567890-12")}},
        {1, {QStringLiteral("123-4-567890")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        app.ExecSql16(QStringLiteral("DROP TABLE IF EXISTS HistoryAcct"), nullptr, nullptr);
        TestAcctCtrl combo;
        combo.SetName(QStringLiteral("acct2"));
        combo.m_rcReal = CRealRect(10, 50, 180, 73);
        combo.m_nStockType = c.kind;
        combo.InitTypeLibrary();
        ASSERT_EQ(combo.Create(holder.hwnd, &form, 110), 1);
        if (c.kind == 0) {
            combo.SetAccount(QStringLiteral("123456789012"));
            combo.SetAccount(QStringLiteral("555000000101"));
        } else {
            combo.SetAccount(QStringLiteral("1234567890"));
        }
        combo.OnDropDown();
        QStringList listed;
        for (int i = 0; i < combo.ComboWnd()->count(); ++i)
            listed << combo.ComboWnd()->itemText(i);
        EXPECT_EQ(listed, c.listed);
    }
}

TEST_F(AcctLocal, ChoosingAgainMovesTheAccountToTheTopOfTheHistory)
{
    Start();
    acct.SetAccount(QStringLiteral("123456789012"));
    acct.SetAccount(QStringLiteral("555000000101"));
    acct.SetAccount(QStringLiteral("123456789012"));
    acct.OnDropDown();
    ASSERT_EQ(acct.ComboWnd()->count(), 2);
    EXPECT_EQ(acct.ComboWnd()->itemText(0), QStringLiteral("123-4-567890-12"));
    // Choosing a listed item sets that account.
    script.calls.clear();
    acct.OnSelendok(1);
    EXPECT_EQ(Events().last(), QStringLiteral("OnSelchange(555000000101,O'Brien)"));
}

TEST_F(AcctLocal, StartUpTakesTheConfiguredAccountOverTheHistoryAndTheHistoryOverTheDefault)
{
    const QString config = QStringLiteral("MainConfig");
    const QString key = QStringLiteral("BasicConfig::DefAcctNo");
    const struct {
        const char* configured;
        const char* history;
        const char* expected;
    } cases[] = {
        {"", "", "555000000101"},                       // the table's default (acct_tp 00)
        {"", "123456789012", "123456789012"},           // the newest history account
        {"555000000101", "123456789012", "555000000101"}, // the configured one wins
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        CMemoryImpl::SetConfig(config, key, QString::fromLatin1(c.configured));
        app.ExecSql16(QStringLiteral("DROP TABLE IF EXISTS HistoryAcct"), nullptr, nullptr);
        app.ExecSql16(QStringLiteral("CREATE TABLE HistoryAcct(acct_no TEXT, acct_tp TEXT, cur_time TEXT)"), nullptr,
                      nullptr);
        if (*c.history)
            app.ExecSqlBound(QStringLiteral("INSERT INTO HistoryAcct VALUES (?, '01', '2026-01-01')"),
                             {QString::fromLatin1(c.history)}, nullptr, nullptr);
        TestAcctCtrl combo;
        combo.SetName(QStringLiteral("acct3"));
        combo.m_rcReal = CRealRect(10, 50, 180, 73);
        combo.SetScript(&script);
        combo.InitTypeLibrary();
        ASSERT_EQ(combo.Create(holder.hwnd, &form, 111), 1);
        combo.AfterLoad();
        EXPECT_EQ(combo.m_strAcctText, QString::fromLatin1(c.expected));
    }
    CMemoryImpl::SetConfig(config, key, QString());
}

TEST_F(AcctLocal, FieldCopiesWithoutDashesUpperCasesLettersAndSwallowsTheWheel)
{
    CMemoryImpl::SetValue(QStringLiteral("Login"), QStringLiteral("USERTP"), QStringLiteral("0"));
    Start(0, true);
    TypeInto(QStringLiteral("123a567890ab"));
    EXPECT_EQ(Edit()->FullText(), QStringLiteral("123-A-567890-AB"));
    Edit()->selectAll();
    QTest::keySequence(Edit(), QKeySequence::Copy);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("123A567890AB"));

    const QString before = Edit()->FullText();
    acct.ComboWnd()->addItem(QStringLiteral("555-0-000001-01"));
    QWheelEvent wheel(QPointF(5, 5), acct.ComboWnd()->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Edit(), &wheel);
    QApplication::sendEvent(acct.ComboWnd(), &wheel);
    EXPECT_EQ(Edit()->FullText(), before);
    EXPECT_EQ(acct.ComboWnd()->currentIndex(), 0);
}

TEST_F(AcctLocal, ReadOnlyFieldIgnoresClicksTypingAndCut)
{
    Start();
    acct.SetAccount(QStringLiteral("123456789012"));
    Edit()->setFocus();
    Edit()->setSelection(0, 0);
    QTest::mouseClick(Edit(), Qt::LeftButton, Qt::NoModifier, QPoint(40, Edit()->height() / 2));
    EXPECT_FALSE(Edit()->hasSelectedText());
    Edit()->selectAll();
    QTest::keySequence(Edit(), QKeySequence::Cut);
    QTest::keyClicks(Edit(), QStringLiteral("9"));
    EXPECT_EQ(Edit()->FullText(), QStringLiteral("123-4-567890-12"));
}

TEST_F(AcctLocal, LeftAndRightMoveByGroupsAndStopAtTheEnds)
{
    Start();
    acct.SetAccount(QStringLiteral("123456789012"));
    Edit()->setFocus();
    Edit()->setSelection(0, 3);
    const char* expected[] = {"4", "567890", "12", "12"};
    for (const char* group : expected) {
        QTest::keyClick(Edit(), Qt::Key_Right);
        EXPECT_EQ(Edit()->selectedText(), QString::fromLatin1(group));
    }
    const char* back[] = {"567890", "4", "123", "123"};
    for (const char* group : back) {
        QTest::keyClick(Edit(), Qt::Key_Left);
        EXPECT_EQ(Edit()->selectedText(), QString::fromLatin1(group));
    }
}

TEST_F(AcctLocal, LinkOutputBroadcastsTheConfirmedNumberAndLinkInputConfirmsWithoutLookup)
{
    acct.m_nLinkIOType = 3;
    acct.m_strLinkKey = QStringLiteral("ACCT");
    acct.m_nLinkScope = 2;
    Start();
    acct.SetAccount(QStringLiteral("123456789012"));
    ASSERT_FALSE(form.linkBroadcasts.isEmpty());
    EXPECT_EQ(form.linkBroadcasts.last().text, QStringLiteral("ACCT\t123456789012\n"));
    EXPECT_EQ(form.linkBroadcasts.last().scope, 2);
    QString value = QStringLiteral("555-0-000001-01");
    acct.ApplyLinkInfo(LINKINFO_SCOPE_FORM, value);
    EXPECT_EQ(acct.m_strAcctText, QStringLiteral("555000000101"));
    // The record was not looked up again: the name stays the previous account's.
    EXPECT_EQ(Text(label), QStringLiteral("Hana Kim"));
}

TEST_F(AcctLocal, EnterOnAnEmptyFieldAppliesNothingButStillFiresOnEnter)
{
    Start();
    acct.SetAccount(QString());
    script.calls.clear();
    Edit()->setFocus();
    QTest::keyClick(Edit(), Qt::Key_Return);
    EXPECT_TRUE(Edit()->Input().trimmed().isEmpty());
    EXPECT_TRUE(bound.GetAtStr(0).isEmpty());
    EXPECT_EQ(Events().last(), QStringLiteral("OnEnter()"));
    for (const QString& event : Events())
        EXPECT_FALSE(event.startsWith(QLatin1String("OnSelchange"))) << event.toStdString();
}

} // namespace
