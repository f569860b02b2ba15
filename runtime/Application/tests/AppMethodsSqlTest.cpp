// The script methods of "Application" on the local database, as a screen script calls
// them: SQL templates of the configuration, master lookups, the menu table and the saved
// account passwords. Values from the script stay data; names and orderings that are not
// plain are refused in the "1" form and nothing reaches the database.
#include "AppMethodsFixture.h"

#include "AppImpl.h"

#include "LogCapture.h"
#include "Memory/MemoryImpl.h"

#include <QDir>
#include <QFile>

namespace {

// Templates as the configuration keeps them; "%%" is a percent sign.
const QByteArray kTemplates = R"(<SQLFUNC>
  <NameOf>SELECT name FROM Stock WHERE code = '%s'</NameOf>
  <Like>SELECT code FROM Stock WHERE name LIKE '%%%s%%' ORDER BY code</Like>
  <Prefix>SELECT name FROM Stock WHERE code = 'A%s'</Prefix>
  <Sorted>SELECT code FROM Stock ORDER BY %s DESC LIMIT %s</Sorted>
  <Two>SELECT code FROM Stock WHERE code = '%s' OR code = '%s' ORDER BY code</Two>
  <Count>SELECT COUNT(*) FROM Stock</Count>
</SQLFUNC>)";

class AppMethodsSql : public AppMethodsFixture {
protected:
    void SetUp() override
    {
        AppMethodsFixture::SetUp();
        StartWith(kTemplates);
        ASSERT_EQ(Sql(QStringLiteral("CREATE TABLE Stock(code TEXT, name TEXT); INSERT INTO Stock VALUES "
                                     "('A1', 'Alpha'), ('A11', 'Alpha Two'), ('AX1', 'Axe'), ('B2', 'O''Neil')")),
                  QStringLiteral("'0'"));
    }
};

TEST_F(AppMethodsSql, TemplatesBindQuotedValuesAndTakeOnlyNamesOrNumbersOutsideQuotes)
{
    LogCapture log;
    const Case cases[] = {
        {"Application.sqlite3_query('NameOf', 'A1')", "'0Alpha'"},
        {"Application.sqlite3_query('NameOf', 'B2')", "\"0O'Neil\""},
        // A quote in a value stays part of the value.
        {"Application.sqlite3_query('NameOf', \"x' OR '1'='1\")", "'0'"},
        {"Application.sqlite3_query('Like', 'lph')", "'0A1\\nA11'"},
        // The literal's other characters are kept around the value.
        {"Application.sqlite3_query('Prefix', 'X1')", "'0Axe'"},
        {"Application.sqlite3_query('Sorted', 'code', '2')", "'0B2\\nAX1'"},
        {"Application.sqlite3_query('Two', 'A1', 'B2')", "'0A1\\nB2'"},
        // Counting stops at the first empty value: "c" is never used, one value is missing.
        {"Application.sqlite3_query('Two', 'A1', '', 'B2')[:1]", "'1'"},
        {"Application.sqlite3_query('Sorted', 'code DESC LIMIT 1; DROP TABLE Stock; SELECT 1 FROM Stock ORDER BY 1',"
         " '1')[:1]",
         "'1'"},
        {"Application.sqlite3_query('Sorted', 'code', '1 UNION SELECT name FROM Stock')[:1]", "'1'"},
        {"Application.sqlite3_query('Sorted', 'code', '-1')[:1]", "'1'"},
        // Without values the template runs as it stands; an unknown tag runs nothing.
        {"Application.sqlite3_query('Count')", "'04'"},
        {"Application.sqlite3_query('Missing')", "'0'"},
        {"Application.sqlite3_exec(\"SELECT 'a', '\uD55C\uAE00', NULL\")", "'0a\\t\uD55C\uAE00\\tNULL'"},
        {"Application.sqlite3_exec('SELECT * FROM NoTable')", "'1no such table: NoTable'"},
        {"Application.sqlite3_query('Count')", "'04'"},
    };
    Check(cases, std::size(cases));
    int refusals = 0;
    for (const QString& text : log.Texts(QStringLiteral("ApplicationType")))
        refusals += text.startsWith(QStringLiteral("Application.sqlite3_query refused: ")) ? 1 : 0;
    EXPECT_EQ(refusals, 4);
}

TEST_F(AppMethodsSql, SearchDataBindsTheKeyAndTakesOnlyPlainNames)
{
    const Case cases[] = {
        {"Application.SearchData('Stock', 'code', 'A1', 'name')", "'0Alpha'"},
        // "_" or "%" in the key asks for LIKE.
        {"Application.SearchData('Stock', 'code', 'A_1', 'code')", "'0A11\\nAX1'"},
        {"Application.SearchData('Stock', 'code', 'B2', ' code , name ')", "\"0B2\\tO'Neil\""},
        {"Application.SearchData('Stock', 'name', \"O'Neil\", '*')", "\"0B2\\tO'Neil\""},
        {"Application.SearchData('Stock', 'code', \"' OR '1'='1\", '*')", "'0'"},
        {"Application.SearchData('Stock; DROP TABLE Stock', 'code', 'A1', 'name')[:1]", "'1'"},
        {"Application.SearchData('Stock', 'code = code OR 1', 'A1', 'name')[:1]", "'1'"},
        {"Application.SearchData('Stock', 'code', 'A1', 'name FROM Stock --')[:1]", "'1'"},
        {"Application.SearchData('Stock', 'code', 'A1', 'name,')[:1]", "'1'"},
        {"Application.SearchData('NoTable', 'code', 'A1', 'name')", "'1no such table: NoTable'"},
    };
    Check(cases, std::size(cases));
    EXPECT_EQ(Sql(QStringLiteral("SELECT COUNT(*) FROM Stock")), QStringLiteral("'04'"));
}

TEST_F(AppMethodsSql, MenuTableHoldsEachEntryOnceAndIsQueriedWithBoundValues)
{
    ASSERT_TRUE(app->GetMenu()->LoadFromText(R"(<Menu><Item name="Folder">
        <Item screen="0101" tr="0101" name="Quote" file="Quote.xml" type="1" kind="1"/>
        <Item screen="0102" tr="0102" name="Trader's Desk" file="Desk.xml" type="1" kind="1"/>
        <Item name="Inner"><Item screen="0201" tr="0201" name="Order Entry" file="Order.xml" type="1" kind="1"/>
        <Item screen="0103" tr="0101" name="Quote Again" file="Quote.xml" type="1" kind="1"/></Item>
        </Item></Menu>)"));
    // Built twice: the table is made anew, one row per TR code.
    EXPECT_EQ(Call(QStringLiteral("(Application.MakeMenuList(), Application.MakeMenuList())")),
              QStringLiteral("(None, None)"));
    EXPECT_EQ(Sql(QStringLiteral("SELECT name FROM sqlite_master WHERE tbl_name = 'MENUTBL' AND type = 'index' "
                                 "AND name NOT LIKE 'sqlite%' ORDER BY name")),
              QStringLiteral("'0MENUTBL_ID_IDX\\nMENUTBL_NAME_IDX'"));

    const Case cases[] = {
        {"Application.GetMenuList('', '', 'ORDER BY id')",
         "\"00101\\tQuote\\n0102\\tTrader's Desk\\n0201\\tOrder Entry\""},
        {"Application.GetMenuList('01%', '', 'order by ID desc')", "\"00102\\tTrader's Desk\\n0101\\tQuote\""},
        {"Application.GetMenuList('0201', 'Quote', '  Order  By id  ', 1)", "'00101\\tQuote\\n0201\\tOrder Entry'"},
        {"Application.GetMenuList('0201', 'Quote', '')", "'0'"},
        {"Application.GetMenuList('', \"Trader's Desk\", '')", "\"00102\\tTrader's Desk\""},
        {"Application.GetMenuList('', '', 'ORDER BY name ASC, id DESC LIMIT 1')", "'00201\\tOrder Entry'"},
        {"Application.GetMenuList(\"' OR 1=1 --\", '', '')", "'0'"},
        {"Application.GetMenuList('', '', 'ORDER BY id; DROP TABLE MENUTBL')[:1]", "'1'"},
        {"Application.GetMenuList('', '', 'ORDER BY (SELECT 1)')[:1]", "'1'"},
        {"Application.GetMenuList('', '', 'UNION SELECT 1, 2')[:1]", "'1'"},
        {"Application.GetMenuList('', '', 'ORDER BY id LIMIT 1 OFFSET 1')[:1]", "'1'"},
        {"Application.GetMenuName('[0102]')", "\"Trader's Desk\""},
    };
    Check(cases, std::size(cases));
    EXPECT_EQ(Sql(QStringLiteral("SELECT COUNT(*) FROM MENUTBL")), QStringLiteral("'03'"));
}

TEST_F(AppMethodsSql, SavedPasswordsAreFoundByTheAccountWithoutDashes)
{
    ASSERT_EQ(Sql(QStringLiteral("CREATE TABLE AcntTbl(acct_no, acct_nm, nick_nm, group_nm, acct_pswd, pwd_yn); "
                                 "INSERT INTO AcntTbl VALUES ('12345678', 'a', '', ' ', 'enc1', 'Y'), "
                                 "('22222222', 'b', '', 'G1', 'enc2', 'Y'), ('33333333', 'c', '', '', 'enc3', 'N')")),
              QStringLiteral("'0'"));
    const Case cases[] = {
        {"Application.GetPasswdByAcct('D', '123 - 45-678')", "'enc1'"},
        {"Application.GetPasswdByAcct('G', '99999999')", "''"},
        {"Application.GetPasswdByAcct('D', \"1' OR '1'='1\")", "''"},
        {"Application.GetPasswdByAcct('D', ' - ')", "None"},
        {"Application.IsSavePasswd('1234-5678')", "True"},
        // An account of a group, and one without a saved password.
        {"Application.IsSavePasswd('22222222')", "None"},
        {"Application.IsSavePasswd('33333333')", "False"},
        {"Application.IsSavePasswd('')", "None"},
    };
    Check(cases, std::size(cases));
    CMemoryImpl::SetValue(QStringLiteral("Login::USERTP"), QStringLiteral("f"));
    EXPECT_EQ(Call(QStringLiteral("Application.IsSavePasswd('')")), QStringLiteral("True"));
}

TEST_F(AppMethodsSql, MenuFilesStayInTheDataFolderAndChecksumsMatchZlib)
{
    const QString data = CMemoryImpl::GetDataDir();
    const QString texts = QStringLiteral("'a\\n', '\uD55C\uAE00', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j'");
    const struct {
        const char* name;
        const char* answer;
    } names[] = {
        {"MyMenu.dat", "'1'"},
        {"../Escape.dat", "'0'"},
        {"sub\\\\..\\\\..\\\\Escape.dat", "'0'"},
        {"/tmp/Escape.dat", "'0'"},
        {"C:\\\\Escape.dat", "'0'"},
        {"\\\\Escape.dat", "'0'"},
    };
    for (const auto& row : names) {
        EXPECT_EQ(Call(QStringLiteral("Application.WriteMenuFile('%1', %2)").arg(QString::fromUtf8(row.name), texts)),
                  QString::fromUtf8(row.answer))
            << row.name;
    }
    EXPECT_FALSE(QFile::exists(QDir(data).filePath(QStringLiteral("../Escape.dat"))));
    EXPECT_EQ(Call(QStringLiteral("Application.WriteMenuFile('Other.dat', '', 'x', '', '', '', '', '', '', '', '')")),
              QStringLiteral("'0'"));
    EXPECT_FALSE(QFile::exists(QDir(data).filePath(QStringLiteral("Other.dat"))));

    const QString file = QDir(data).filePath(QStringLiteral("MyMenu.dat"));
    EXPECT_EQ(Call(QStringLiteral("open(r'%1', 'rb').read() == b'\\xff\\xfe' + 'a\\n\uD55C\uAE00cdefghij'.encode("
                                  "'utf-16-le')")
                       .arg(file)),
              QStringLiteral("True"));
    EXPECT_EQ(Call(QStringLiteral("Application.GetFileCrc32(r'%1') == '%08X' % zlib.crc32(open(r'%1', 'rb').read())")
                       .arg(file)),
              QStringLiteral("True"));
    QFile empty(QDir(data).filePath(QStringLiteral("Empty.dat")));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    EXPECT_EQ(Call(QStringLiteral("(Application.GetFileCrc32(r'%1'), Application.GetFileCrc32(r'%2'))")
                       .arg(empty.fileName(), QDir(data).filePath(QStringLiteral("Missing.dat")))),
              QStringLiteral("('00000000', '00000000')"));
    EXPECT_EQ(Call(QStringLiteral("(Application.GetFullPath('Data') == r'%1', Application.GetFullPath('NoSuch'))")
                       .arg(CMemoryImpl::GetValue2(QStringLiteral("Directory"), QStringLiteral("Data")))),
              QStringLiteral("(True, '.')"));
}

TEST_F(AppMethodsSql, OldAccountBarRecordsBecomeLines)
{
    // Two whole records (kind and 80 bytes of text in code page 949) and a partial one.
    const QString file = QDir(CMemoryImpl::GetDataDir()).filePath(QStringLiteral("testid_CUSTOM.dat"));
    EXPECT_EQ(Call(QStringLiteral("open(r'%1', 'wb').write(b'A' + b'first  '.ljust(80) + b'B' + "
                                  "'\uD55C\uAE00 x'.encode('cp949').ljust(80) + b'C12')")
                       .arg(file)),
              QStringLiteral("165"));
    EXPECT_EQ(Call(QStringLiteral("Application.LoadOldAccntBarData(r'%1')").arg(file)),
              QStringLiteral("'0A\\tfirst\\nB\\t\uD55C\uAE00 x'"));
}

TEST_F(AppMethodsSql, OldAccountBarFilePickedThroughTheDialogHookWhenTheNamedOneIsMissing)
{
    const QString data = CMemoryImpl::GetDataDir();
    const QString good = QDir(data).filePath(QStringLiteral("kim_CUSTOM.dat"));
    QFile record(good);
    ASSERT_TRUE(record.open(QIODevice::WriteOnly));
    record.write(QByteArray("K") + QByteArray("picked").leftJustified(80, ' '));
    record.close();
    const QString wrong = QDir(data).filePath(QStringLiteral("other.dat"));
    const QString unreadable = QDir(data).filePath(QStringLiteral("gone_CUSTOM.dat"));

    QList<CAppImpl::SystemDialogRequest> requests;
    const struct {
        const char* name;
        bool accepted;
        QString chosen;
        QString result; // the script's answer
        QString box;    // the message box shown, or empty
    } cases[] = {
        {"cancelled", false, QString(), QStringLiteral("'1'"), QString()},
        {"the account bar's file", true, good, QStringLiteral("'0K\\tpicked'"), QString()},
        {"another file", true, wrong, QString(),
         u'[' + wrong + QStringLiteral("]is not a save filename for the account bar.")},
        {"a file that cannot be read", true, unreadable, QString(),
         QStringLiteral("LoadOldAccntBarData [") + unreadable + QStringLiteral("] Error reading file.")},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        messageBoxes.clear();
        app->SetSystemDialogHookForTests([&](const CAppImpl::SystemDialogRequest& request) {
            requests << request;
            CAppImpl::SystemDialogAnswer answer;
            answer.accepted = row.accepted;
            if (row.accepted)
                answer.files << row.chosen;
            return answer;
        });
        const QString answer =
            Call(QStringLiteral("Application.LoadOldAccntBarData(r'%1')").arg(QDir(data).filePath(QStringLiteral("missing.dat"))));
        EXPECT_EQ(answer, row.box.isEmpty() ? row.result : QStringLiteral("'1%1'").arg(row.box));
        EXPECT_EQ(messageBoxes, row.box.isEmpty() ? QStringList() : QStringList{row.box});
    }
    app->SetSystemDialogHookForTests({});
    ASSERT_EQ(requests.size(), 4);
    EXPECT_EQ(requests.first().kind, CAppImpl::SystemDialogRequest::OpenFile);
    EXPECT_EQ(requests.first().filter, QStringLiteral("Custom(*.DAT) (*.DAT *.dat)"));
}

} // namespace
