// The order-notice window: its requests and registrations as it is made, and the groups of
// the server's answers (made by a Python script) as the sqlite3 program reads them back.
#include "ProcWndFixture.h"

#include "BuildPaths.h"
#include "ExternalTool.h"

#include <QCoreApplication>

namespace {

QByteArray answerBytes(const char* name)
{
    static const QMap<QByteArray, QByteArray> answers = [] {
        QByteArray error;
        const auto map = runReferenceScript(SourceFile(QStringLiteral("proc_group_answers.py")), &error);
        EXPECT_FALSE(map.isEmpty()) << error.toStdString();
        return map;
    }();
    return answers.value(name);
}

} // namespace

class ProcWnd : public ProcWndFixture {
protected:
    void SetUp() override
    {
        ProcWndFixture::SetUp();
        // The table as the installation's master load makes it.
        ASSERT_TRUE(app->ExecSql16(QStringLiteral("CREATE TABLE InterestCategories(grp_no TEXT, grp_nm TEXT, "
                                                  "item_no TEXT, item_code TEXT, item_name TEXT)"),
                                   nullptr, nullptr));
    }
    QStringList sqlite(const char* sql) const
    {
        const ToolRun run =
            runExternalTool(QStringLiteral("sqlite3"), {dbDir.filePath(QStringLiteral("local.db")), QString::fromLatin1(sql)});
        EXPECT_TRUE(run.ok()) << run.err.toStdString();
        return QString::fromUtf8(run.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    QStringList categories() const
    {
        return sqlite("SELECT grp_no, grp_nm, item_no, item_code, item_name FROM InterestCategories ORDER BY rowid");
    }
    QStringList accountGroups() const
    {
        return sqlite("SELECT group_nm, acct_no, acct_tp, acct_nm FROM AcntTbl_ByGroup ORDER BY rowid");
    }
    int storedNotices() const
    {
        QCoreApplication::processEvents();
        return int(parent->messages.count(CProcWnd::WM_INTEREST_GROUPS_STORED));
    }
};

TEST_F(ProcWnd, CreationRequestsBothGroupListsAndRegistersTheOrderNotices)
{
    ASSERT_TRUE(MakeWindow());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("ProcWnd"));
    EXPECT_EQ(window->GetDlgCtrlID(), 10004u);
    EXPECT_FALSE(window->isVisible());
    // The user id's length as a word, then the id; each kind released before it is registered.
    const QString record = QStringLiteral("00 06 74 65 73 74 69 64");
    EXPECT_EQ(journal->calls, QStringList({QStringLiteral("request 100010 ") + record,
                                           QStringLiteral("unregister A * 1"), QStringLiteral("register A * 0"),
                                           QStringLiteral("unregister M * 1"), QStringLiteral("register M * 0"),
                                           QStringLiteral("unregister R * 1"), QStringLiteral("register R * 0"),
                                           QStringLiteral("request 100020 ") + record}));
}

TEST_F(ProcWnd, WithoutAUserNothingIsAskedAndNoSoundPlays)
{
    CMemoryImpl::SetValue(QStringLiteral("Login"), QStringLiteral("USERID"), QString());
    SetAlarm("Match", QStringLiteral("1"));
    ASSERT_TRUE(MakeWindow());
    EXPECT_TRUE(journal->calls.isEmpty());
    Notice(QStringLiteral("M"), QByteArray(300, '0'));
    EXPECT_TRUE(played.isEmpty());
}

TEST_F(ProcWnd, InterestCategoriesAreStoredAsAnswered)
{
    ASSERT_TRUE(MakeWindow());
    Answer(QStringLiteral("100010"), answerBytes("categories"));
    // Group rows carry number and name only; item rows are numbered from "00", a blank slot
    // is stored empty, and a group without a number gets no item rows.
    EXPECT_EQ(categories(), QStringList({QStringLiteral("01|관심종목|||"),
                                         QStringLiteral("01|관심종목|00|005930|삼성전자"),
                                         QStringLiteral("01|관심종목|01|000660|SK hynix"),
                                         QStringLiteral("01|관심종목|02|035420|"),
                                         QStringLiteral("02|O'Brien's picks|||"),
                                         QStringLiteral("02|O'Brien's picks|00|VN30F2412|"),
                                         QStringLiteral("02|O'Brien's picks|01||"),
                                         QStringLiteral("|No number|||")}));
    EXPECT_EQ(app->lookups.first(), QStringLiteral("005930/0"));
    EXPECT_EQ(storedNotices(), 1);
}

TEST_F(ProcWnd, AccountGroupsAreStoredAsAnswered)
{
    ASSERT_TRUE(MakeWindow());
    Answer(QStringLiteral("100020"), answerBytes("accounts"));
    EXPECT_EQ(accountGroups(), QStringList({QStringLiteral("기본 그룹|0001234567|기본 그룹|tmp"),
                                            QStringLiteral("기본 그룹|0007654321|기본 그룹|tmp"),
                                            QStringLiteral("It's mine|0001112223|It's mine|tmp")}));
    // Only the interest categories tell the frame.
    EXPECT_EQ(storedNotices(), 0);
}

TEST_F(ProcWnd, AnswersAreReadOnlyAsFarAsTheirBytesGo)
{
    struct Case {
        const char* name;
        QStringList rows;
    };
    const Case cases[] = {
        {"empty", {}},
        // Three codes announced, two carried.
        {"short_codes",
         {QStringLiteral("03|Short|||"), QStringLiteral("03|Short|00|005930|삼성전자"),
          QStringLiteral("03|Short|01|000660|SK hynix")}},
        // The second group ends inside its name: only the whole first one is stored.
        {"cut", {QStringLiteral("04|Whole|||"), QStringLiteral("04|Whole|00|005930|삼성전자")}},
        // A name of 300 bytes is taken whole, and the next group is read from its own start.
        {"long_name",
         {QStringLiteral("06|%1|||").arg(QString(100, QChar(0xAC00))),
          QStringLiteral("06|%1|00|005930|삼성전자").arg(QString(100, QChar(0xAC00))),
          QStringLiteral("07|After|||"), QStringLiteral("07|After|00|000660|SK hynix")}},
    };
    ASSERT_TRUE(MakeWindow());
    int notices = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app->ExecSql16(QStringLiteral("DELETE FROM InterestCategories"), nullptr, nullptr);
        Answer(QStringLiteral("100010"), answerBytes(c.name));
        EXPECT_EQ(categories(), c.rows);
        // Every answer, also an empty one, tells the frame.
        EXPECT_EQ(storedNotices(), ++notices);
    }
    // An answer to another request is not read.
    Answer(QStringLiteral("100099"), answerBytes("categories"));
    EXPECT_EQ(storedNotices(), notices);
}
