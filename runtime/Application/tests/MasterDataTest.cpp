// Master data, histories and lookups on the private database. The master files come
// from the sample's generator script, which also writes, from the same rows, the INSERT
// statements the sqlite3 program loads for comparison.
#include "ApplicationFixture.h"

#include "AppImpl.h"
#include "BuildPaths.h"
#include "ExternalTool.h"
#include "LogCapture.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IScript.h"
#include "platform/CodePage.h"

#include <QDir>
#include <QFile>

namespace {

// Starts the application on the sample's own config.xml, so table statements and master file names
// are those of the sample. The tests work on CAppImpl itself and call its loaders directly.
class MasterDataBase : public ApplicationFixture {
protected:
    void SetUp() override
    {
        ApplicationFixture::SetUp();
        QFile sample(RootFile(QStringLiteral("sample/Data/config.xml")));
        ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
        // The configuration has to be written before CreateApplication, which is given its name.
        writeConfig(sample.readAll());
        installFakeLinkManager();
        app = static_cast<CAppImpl*>(CreateApplication(u"config.xml"));
        ASSERT_NE(app->GetDatabase(), nullptr);
    }
    void TearDown() override
    {
        DestroyApplication(app);
        ApplicationFixture::TearDown();
    }

    // The generator's master files in the installation's Data/Master.
    void generate(bool fixtures, const QString& sqlPath = QString())
    {
        QStringList args{RootFile(QStringLiteral("scripts/make_sample_masters.py")), install.path(QStringLiteral("Data"))};
        if (fixtures)
            args << QStringLiteral("--fixtures");
        // With a path, the script also writes its rows as INSERT statements there, for comparison
        // with the sqlite3 program.
        if (!sqlPath.isEmpty())
            args << QStringLiteral("--sql") << sqlPath;
        const ToolRun run = runExternalTool(QStringLiteral("python3"), args);
        // A failed generator run ends only this helper. The calling test continues and then fails
        // when it loads the files.
        ASSERT_TRUE(run.ok()) << run.err.toStdString();
    }
    bool load(const char* tag)
    {
        QString name = QString::fromLatin1(tag);
        return app->LoadMaster(name) != FALSE;
    }
    QString masterPath(const QString& file) const { return install.path(QStringLiteral("Data/Master/") + file); }
    // Values can be bound, so tests look up texts containing quotes without escaping them. A
    // failed query is reported as a test failure, and the caller still gets a list.
    MASTER_RESULT select(const QString& sql, const QVariantList& values = {})
    {
        MASTER_RESULT rows;
        QString error;
        EXPECT_TRUE(app->ExecSqlBound(sql, values, &error, &rows)) << error.toStdString();
        return rows;
    }
    // Every row of a table as one text of SQL-quoted values, in insertion order.
    QStringList quotedRows(const QString& table)
    {
        QStringList columns;
        for (const QStringList& row : select(QStringLiteral("PRAGMA table_info(%1)").arg(table)))
            columns << QStringLiteral("quote(%1)").arg(row.at(1));
        QStringList rows;
        for (const QStringList& row :
             select(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(columns.join(QStringLiteral("||','||")), table)))
            rows << row.first();
        return rows;
    }
    // The comparison with sqlite_master is case-sensitive, so the name must be spelled as in the
    // statement that created the table.
    bool tableExists(const QString& table)
    {
        return !select(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?"), {table})
                    .isEmpty();
    }

    CAppImpl* app = nullptr;
};

// The three empty classes only give the tests separate suite names, so files, histories and
// lookups can be run by filter.
class MasterDataFiles : public MasterDataBase {};
class MasterDataHistory : public MasterDataBase {};
class MasterDataLookups : public MasterDataBase {};

// The creating statement of a table the configuration names.
QString createStatement(const QString& key)
{
    return CMemoryImpl::GetValue2(QStringLiteral("SQL_TABLE"), key);
}

// The columns have no declared type, so SQLite applies no conversion and each value keeps the type
// its literal had in the file. The typeof() check below depends on this.
const QString kLiteralMixTable = QStringLiteral("CREATE TABLE LiteralMix(a, b, c, d)");

// Loads the generated files through the application and the generator's INSERT statements through
// the sqlite3 program, then compares the tables row by row. Agreement means the loader reads
// literals as SQLite itself does.
TEST_F(MasterDataFiles, LoadLikeTheSqliteProgramReadingTheSameRows)
{
    const QString sql = install.path(QStringLiteral("expected.sql"));
    generate(true, sql);
    // The test registers LiteralMix itself: load() is given just the tag, so both the file name
    // and the creating statement have to be found under it.
    CMemoryImpl::SetValue(QStringLiteral("Master"), QStringLiteral("LiteralMix"), QStringLiteral("LiteralMix.dat"));
    CMemoryImpl::SetValue(QStringLiteral("SQL_TABLE"), QStringLiteral("LiteralMix"), kLiteralMixTable);
    for (const char* tag : {"RaziZadiro", "TickSizeMst", "AcntTbl", "AcntBankCode", "LiteralMix"})
        EXPECT_TRUE(load(tag)) << tag;
    // Every load leaves the per-run tables and the history tables behind.
    for (const char* table : {"InterestCategories", "Newshistory", "Messagehistory", "HistoryCode", "HistoryAcct"})
        EXPECT_TRUE(tableExists(QString::fromLatin1(table))) << table;

    // The sqlite3 program creates the same tables and runs the generator's statements.
    QByteArray script;
    for (const char* key : {"RaziZadiro", "TickSizeMst", "AcntTbl", "AcntBankCode"})
        script += CMemoryImpl::GetValue2(QStringLiteral("SQL_TABLE"), QString::fromLatin1(key)).toUtf8() + ";\n";
    // .read makes the program execute the generator's file after the tables exist. All five tables
    // are created because that one file fills them all.
    script += kLiteralMixTable.toUtf8() + ";\n.read " + sql.toUtf8() + "\n";
    for (const char* table : {"RaziZadiro", "TickSizeMst", "AcntTbl", "AcntBankCode", "LiteralMix"}) {
        SCOPED_TRACE(table);
        const QStringList ours = quotedRows(QString::fromLatin1(table));
        QStringList columns;
        for (const QStringList& row : select(QStringLiteral("PRAGMA table_info(%1)").arg(QString::fromLatin1(table))))
            columns << QStringLiteral("quote(%1)").arg(row.at(1));
        const QByteArray statement = QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid;\n")
                                         .arg(columns.join(QStringLiteral("||','||")), QString::fromLatin1(table))
                                         .toUtf8();
        // Every round starts a new in-memory database and replays the whole script, followed by
        // one SELECT. Its output is then split at line feeds, so the compared values must not
        // contain any.
        const ToolRun cli = runExternalTool(QStringLiteral("sqlite3"), {QStringLiteral(":memory:")}, script + statement);
        ASSERT_TRUE(cli.ok()) << cli.err.toStdString();
        const QStringList theirs = QString::fromUtf8(cli.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        EXPECT_EQ(ours, theirs);
        // Two empty lists would also be equal, so this makes sure that rows were really compared.
        EXPECT_FALSE(ours.isEmpty());
    }
    // The hostile texts stayed data: every table is still there, the names are values.
    EXPECT_EQ(select(QStringLiteral("SELECT Name FROM RaziZadiro WHERE StockCode = ?"),
                     {QStringLiteral("'); DROP TABLE x;--")}),
              MASTER_RESULT{{QStringLiteral("'); DROP TABLE RaziZadiro; --")}});
    // The short last record and the name cut inside a letter.
    EXPECT_EQ(select(QStringLiteral("SELECT Name, NameEng FROM RaziZadiro WHERE StockCode = 'CUT'")),
              (MASTER_RESULT{{QStringLiteral("Bản ghi ngắn"), QString()}}));
    // Only whole letters remain: 49 times Đ, with no replacement character where the cut went
    // through the next one.
    EXPECT_EQ(select(QStringLiteral("SELECT Name FROM RaziZadiro WHERE StockCode = 'LONG'")),
              MASTER_RESULT{{QString(49, QChar(0x0110))}});
    // One row per record, one column per literal. The same column holds different types from row
    // to row, which works only because the table declares none.
    EXPECT_EQ(select(QStringLiteral("SELECT typeof(a), typeof(b), typeof(c), typeof(d) FROM LiteralMix")),
              (MASTER_RESULT{{"integer", "real", "blob", "null"},
                             {"text", "integer", "real", "text"},
                             {"text", "integer", "real", "blob"},
                             {"text", "real", "text", "real"}}));
}

// A line that is not a plain list of values refuses the whole file: nothing of it is
// loaded, it is deleted and logged, so that the next start fetches it again.
TEST_F(MasterDataFiles, ALineOfAnythingButValuesRejectsTheFile)
{
    // The table is created first so that a refusal comes from the file and the SELECT below has
    // something to read.
    ASSERT_TRUE(app->ResetTable(QStringLiteral("AcntTbl"), createStatement(QStringLiteral("AcntTbl"))));
    // Each line breaks the rule in its own way: a closed bracket with a second statement, a
    // subquery, an operator, a function call, an open quote, a missing value, a blob with an odd
    // number of hex digits, a number running into letters, an empty line and a leading zero byte.
    // The last one is given its length of 21, because a plain C string would end at the zero and
    // repeat the empty case.
    const QByteArray hostile[] = {
        "'1', 'a'); DROP TABLE AcntTbl; --', '', '', ''",
        "'1', (SELECT 2), '', '', ''",
        "'1', 'a' || 'b', '', '', ''",
        "'1', abs(1), '', '', ''",
        "'1', 'unterminated, '', '', ''",
        "'1',, '', '', ''",
        "'1', X'0', '', '', ''",
        "'1', 12abc, '', '', ''",
        "",
        QByteArray("\0'1', '2', '', '', ''", 21),
    };
    for (const QByteArray& line : hostile) {
        SCOPED_TRACE(line.toStdString());
        LogCapture log;
        // The header holds a single open quote. Lines starting with "=" are passed over, so it
        // must not affect how the following lines are read.
        const QByteArray bytes = "='header\r\n'0001', 'first', '', '', '0'\r\n" + line + "\r\n'0002', 'last', '', '', '0'\r\n";
        // The file is written anew in each round because the refusal deletes it.
        ASSERT_TRUE(install.writeFile(QStringLiteral("Data/Master/AcntTbl.dat"), bytes));
        EXPECT_FALSE(app->LoadMasterFile(QStringLiteral("AcntTbl"), masterPath(QStringLiteral("AcntTbl.dat"))));
        EXPECT_FALSE(QFile::exists(masterPath(QStringLiteral("AcntTbl.dat"))));
        EXPECT_TRUE(tableExists(QStringLiteral("AcntTbl")));
        EXPECT_TRUE(select(QStringLiteral("SELECT * FROM AcntTbl")).isEmpty());
        // This text tells the refusal of a line from a refusal by the table, which is logged as
        // "Master data loading error" and leaves the file in place.
        EXPECT_TRUE(log.Texts(QStringLiteral("Applmpl")).join('|').contains(QStringLiteral("Invalid Master File")));
    }

    // Quotes inside values, "=" lines, LF or CR LF line ends, and a last line without one
    // that keeps its last character.
    ASSERT_TRUE(install.writeFile(QStringLiteral("Data/Master/AcntTbl.dat"),
                                  ToAnsi(QStringLiteral("=acct_no\n'1', 'O''Neil', '김', '', '0', '', '', 'N'\r\n"
                                                        "'2', ' ''); DROP TABLE AcntTbl; --', '', '', '1', '01', 'pw', 'Y'"))));
    EXPECT_TRUE(app->LoadMasterFile(QStringLiteral("AcntTbl"), masterPath(QStringLiteral("AcntTbl.dat"))));
    // Doubled quotes become single ones, so 'O''Neil' is stored as O'Neil, and the DROP text in
    // the second row is an ordinary name. The final Y shows that the last line was read to its
    // end.
    EXPECT_EQ(select(QStringLiteral("SELECT * FROM AcntTbl ORDER BY acct_no")),
              (MASTER_RESULT{{"1", "O'Neil", QStringLiteral("김"), "", "0", "", "", "N"},
                             {"2", " '); DROP TABLE AcntTbl; --", "", "", "1", "01", "pw", "Y"}}));

    // A row the table refuses loads nothing of the file (one transaction); the load is
    // still answered as done and the file kept.
    ASSERT_TRUE(app->ResetTable(QStringLiteral("AcntTbl"), QString()));
    // Both lines are plain lists of values, so the file passes the line check; it is the table
    // that refuses. That is why the file stays, while in the loop above it was deleted.
    ASSERT_TRUE(install.writeFile(QStringLiteral("Data/Master/AcntTbl.dat"), "'1', 'a', '', '', '0'\n'2', 'b'\n"));
    LogCapture log;
    EXPECT_TRUE(app->LoadMasterFile(QStringLiteral("AcntTbl"), masterPath(QStringLiteral("AcntTbl.dat"))));
    EXPECT_TRUE(select(QStringLiteral("SELECT * FROM AcntTbl")).isEmpty());
    EXPECT_TRUE(QFile::exists(masterPath(QStringLiteral("AcntTbl.dat"))));
    EXPECT_TRUE(log.Texts(QStringLiteral("Applmpl")).join('|').contains(QStringLiteral("Master data loading error")));

    // Missing and empty files.
    EXPECT_FALSE(app->LoadMasterFile(QStringLiteral("AcntTbl"), masterPath(QStringLiteral("none.dat"))));
    // An empty file is refused like a missing one, and the loaders for tick sizes and RaziZadiro
    // answer FALSE in the same way as the general one.
    ASSERT_TRUE(install.writeFile(QStringLiteral("Data/Master/Empty.dat"), QByteArray()));
    EXPECT_FALSE(app->LoadMasterFile(QStringLiteral("AcntTbl"), masterPath(QStringLiteral("Empty.dat"))));
    EXPECT_FALSE(app->LoadTickSizeMaster(masterPath(QStringLiteral("Empty.dat"))));
    EXPECT_FALSE(app->LoadRaziZadiro(masterPath(QStringLiteral("none.dat"))));
}

TEST_F(MasterDataFiles, ResetTableEmptiesOrCreatesOnlyPlainNamedTables)
{
    // The first call finds no table and runs the statement; the second one below finds T and needs
    // none.
    ASSERT_TRUE(app->ResetTable(QStringLiteral("T"), QStringLiteral("CREATE TABLE T(a TEXT, b INTEGER)")));
    ASSERT_TRUE(app->ExecSqlBound(QStringLiteral("INSERT INTO T VALUES('x', 1)"), {}, nullptr, nullptr));
    // An existing table is emptied and keeps its columns; the statement is not needed.
    EXPECT_TRUE(app->ResetTable(QStringLiteral("T"), QString()));
    EXPECT_TRUE(select(QStringLiteral("SELECT * FROM T")).isEmpty());
    // Both columns are still there in their order although no statement was passed, so the table
    // was not rebuilt from one.
    EXPECT_EQ(select(QStringLiteral("SELECT name FROM pragma_table_info('T')")), (MASTER_RESULT{{"a"}, {"b"}}));

    LogCapture log;
    // A statement of blanks counts as not defined and is logged with the table's name. The next
    // one is passed to SQLite and fails there, which gives the other log text.
    EXPECT_FALSE(app->ResetTable(QStringLiteral("Missing"), QStringLiteral("  ")));
    EXPECT_FALSE(app->ResetTable(QStringLiteral("Broken"), QStringLiteral("CREATE TABLE Broken(")));
    // The name would become part of an SQL text, so anything but a plain name is refused. T must
    // survive the call.
    EXPECT_FALSE(app->ResetTable(QStringLiteral("T; DROP TABLE T"), QString()));
    EXPECT_TRUE(tableExists(QStringLiteral("T")));
    const QString texts = log.Texts(QStringLiteral("Applmpl")).join('|');
    EXPECT_TRUE(texts.contains(QStringLiteral("QUERY for creating table is not defined.('Missing')")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Table create failed: ")));

    // A tag the configuration does not name loads nothing.
    EXPECT_FALSE(load("NoSuchMaster"));
}

TEST_F(MasterDataHistory, SavedHistoriesLoadBackRowForRow)
{
    // The configuration keeps the creating statement under a key that differs from the table's
    // name: CreateAcctHistory for HistoryAcct, CreateCodeHistory for HistoryCode.
    ASSERT_TRUE(app->ResetTable(QStringLiteral("HistoryAcct"), createStatement(QStringLiteral("CreateAcctHistory"))));
    ASSERT_TRUE(app->ResetTable(QStringLiteral("HistoryCode"), createStatement(QStringLiteral("CreateCodeHistory"))));
    // The first number has 15 characters and comes back as the 12 of "0001-1234567". The second is
    // exactly 12 long, quote and bracket included, so it must return unchanged.
    const QVariantList accounts[] = {
        {QStringLiteral("0001-1234567890"), QStringLiteral("D"), QStringLiteral("20241201093000")},
        {QStringLiteral("0002'); DROP"), QStringLiteral("김"), QStringLiteral("t")},
    };
    for (const QVariantList& row : accounts)
        ASSERT_TRUE(app->ExecSqlBound(QStringLiteral("INSERT INTO HistoryAcct VALUES(?, ?, ?)"), row, nullptr, nullptr));
    // The second row has a single quote, a quote already doubled, one at the end of a value and a
    // trailing blank. Each is lost or changed if the saved statement is escaped or trimmed
    // wrongly.
    const QVariantList codes[] = {
        {QStringLiteral("0001"), QStringLiteral("VNM"), QStringLiteral("Sữa Việt Nam"), QStringLiteral("Vinamilk"),
         QStringLiteral("1")},
        {QStringLiteral("0001"), QStringLiteral("Q'T"), QStringLiteral("O''Brien'"), QStringLiteral("한글 x"),
         QStringLiteral("2 ")},
    };
    for (const QVariantList& row : codes)
        ASSERT_TRUE(
            app->ExecSqlBound(QStringLiteral("INSERT INTO HistoryCode VALUES(?, ?, ?, ?, ?)"), row, nullptr, nullptr));
    // Taken before saving, as the reference for what loading must restore.
    const MASTER_RESULT codeRows = select(QStringLiteral("SELECT * FROM HistoryCode"));

    app->SaveHistories();
    const QString folder = CMemoryImpl::GetPrivateUserDataDir();
    QFile codeFile(folder + QStringLiteral("/CodeHistory.dat"));
    ASSERT_TRUE(codeFile.open(QIODevice::ReadOnly));
    const QByteArray code = codeFile.readAll();
    // UTF-16LE, every record starting with its byte-order mark and ending in a line feed.
    EXPECT_TRUE(code.startsWith("\xFF\xFE"));
    // Two rows were saved, so there is one mark for each record and not one for the file.
    EXPECT_EQ(code.count(QByteArray("\xFF\xFE", 2)), 2);
    // The length is needed because the pattern ends in a zero byte; as a plain C string it would
    // match the line feed alone.
    EXPECT_EQ(code.count(QByteArray("\n\0", 2)), 2);
    QFile acctFile(folder + QStringLiteral("/AcctHistory.dat"));
    ASSERT_TRUE(acctFile.open(QIODevice::ReadOnly));
    // Unpacked, the file would show its INSERT statements as readable text.
    EXPECT_FALSE(acctFile.readAll().contains("INSERT")); // packed between uses

    app->LoadCodeHistory();
    app->LoadAcctHistory();
    // The test does not empty the tables between saving and loading, so finding the same two rows
    // again shows that they are replaced and not added a second time.
    EXPECT_EQ(select(QStringLiteral("SELECT * FROM HistoryCode")), codeRows);
    // Account numbers are kept cut to 12 characters.
    EXPECT_EQ(select(QStringLiteral("SELECT * FROM HistoryAcct ORDER BY acct_no")),
              (MASTER_RESULT{{"0001-1234567", "D", "20241201093000"}, {"0002'); DROP", QStringLiteral("김"), "t"}}));
    // Loading leaves the account history packed again.
    ASSERT_TRUE(acctFile.seek(0));
    EXPECT_FALSE(acctFile.readAll().contains("INSERT"));
}

// The histories as the terminal writes them read back as written: loaded and saved again,
// both files hold the same bytes (the account history packed the same way).
TEST_F(MasterDataHistory, SavedHistoriesSaveWhatTheyLoaded)
{
    ASSERT_TRUE(app->ResetTable(QStringLiteral("HistoryAcct"), createStatement(QStringLiteral("CreateAcctHistory"))));
    ASSERT_TRUE(app->ResetTable(QStringLiteral("HistoryCode"), createStatement(QStringLiteral("CreateCodeHistory"))));
    // The account number already has 12 characters, so the cut cannot change it between rounds.
    ASSERT_TRUE(app->ExecSqlBound(QStringLiteral("INSERT INTO HistoryAcct VALUES(?, ?, ?)"),
                                  {QStringLiteral("0001-1234567"), QStringLiteral("김"), QStringLiteral("20241201093000")},
                                  nullptr, nullptr));
    ASSERT_TRUE(app->ExecSqlBound(QStringLiteral("INSERT INTO HistoryCode VALUES(?, ?, ?, ?, ?)"),
                                  {QStringLiteral("0001"), QStringLiteral("VNM"), QStringLiteral("Sữa Việt Nam"),
                                   QStringLiteral("O'Brien"), QStringLiteral("1")},
                                  nullptr, nullptr));
    const QString folder = CMemoryImpl::GetPrivateUserDataDir();
    // Opens the file anew for every call and so returns what is on disk at that moment.
    const auto bytes = [&](const char* name) {
        QFile file(folder + QLatin1Char('/') + QLatin1String(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
    };
    app->SaveHistories();
    // The first save sets the bytes that every later round must reproduce.
    const QByteArray code = bytes("CodeHistory.dat"), acct = bytes("AcctHistory.dat");
    // The second round loads a file that was itself saved after a load, so a change that builds
    // up, such as quotes doubled again, would show. Equal account bytes also require that packing
    // the same text gives the same result each time.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        app->LoadCodeHistory();
        app->LoadAcctHistory();
        app->SaveHistories();
        EXPECT_EQ(bytes("CodeHistory.dat"), code);
        EXPECT_EQ(bytes("AcctHistory.dat"), acct);
    }
}

// History lines are taken as INSERTs into their own table in any case and spacing, with
// or without columns; any other line is skipped and logged, the rest still load.
TEST_F(MasterDataHistory, OnlyInsertsIntoTheOwnTableAreTaken)
{
    // The test writes the files itself and does not go through SaveHistories, so it makes sure
    // that the folder exists.
    const QString folder = CMemoryImpl::GetPrivateUserDataDir();
    QDir().mkpath(folder);
    // Four of the ten lines are taken: A, B, C and E. The other six carry a second statement, name
    // the other table, delete, name an unknown column, give a number where a quoted text is
    // required, or take their values from a SELECT.
    const QStringList lines{
        QStringLiteral("insert into historycode values('0001','A','n','e','t')"),
        QStringLiteral("INSERT   INTO  HistoryCode ( StockCode , Name ) VALUES ( 'B' , 'x''y' ) ;"),
        QStringLiteral("INSERT OR REPLACE INTO HistoryCode(stockcode) VALUES('C')"),
        QStringLiteral("INSERT INTO HistoryCode VALUES('1','2','3','4','5'); DROP TABLE HistoryCode"),
        QStringLiteral("INSERT INTO HistoryAcct VALUES('1','2','3')"),
        QStringLiteral("DELETE FROM HistoryCode"),
        QStringLiteral("INSERT INTO HistoryCode(StockCode, evil) VALUES('D','b')"),
        QStringLiteral("INSERT INTO HistoryCode(StockCode) VALUES(1)"),
        QStringLiteral("INSERT INTO HistoryCode(StockCode) SELECT name FROM sqlite_master"),
        QStringLiteral("INSERT INTO HistoryCode(StockCode, Name) VALUES('E', 'last')"),
    };
    QByteArray code;
    for (const QString& line : lines) {
        // Builds the format SaveHistories writes: the mark, then each character with its low byte
        // first, so "A" becomes 41 00 in hex.
        code += QByteArray("\xFF\xFE", 2);
        for (QChar c : line + u'\n')
            code += char(c.unicode() & 0xFF), code += char(c.unicode() >> 8);
    }
    code.chop(2); // the last record without its line feed keeps its last character
    QFile codeFile(folder + QStringLiteral("/CodeHistory.dat"));
    ASSERT_TRUE(codeFile.open(QIODevice::WriteOnly));
    codeFile.write(code);
    // Closing flushes the data, so the loader sees the complete file.
    codeFile.close();

    LogCapture log;
    // This test makes no ResetTable call, so the application has to provide the table itself.
    app->LoadCodeHistory();
    // Row C named only its code, so its name is NULL and shows as "-". In row B the doubled quote
    // has become one. E comes last, which shows that skipped lines do not stop the load.
    EXPECT_EQ(select(QStringLiteral("SELECT StockCode, IFNULL(Name, '-') FROM HistoryCode ORDER BY rowid")),
              (MASTER_RESULT{{"A", "n"}, {"B", "x'y"}, {"C", "-"}, {"E", "last"}}));
    EXPECT_EQ(log.Texts(QStringLiteral("Applmpl")).filter(QStringLiteral("History line skipped")).size(), 6);

    // The account file of an older version: plain CR LF lines, packed.
    const QString acct = folder + QStringLiteral("/AcctHistory.dat");
    QFile acctFile(acct);
    ASSERT_TRUE(acctFile.open(QIODevice::WriteOnly));
    // The second line begins with a valid INSERT but is skipped as a whole because of the DELETE
    // behind it, so account 2 is absent below and account 1 is not deleted.
    acctFile.write(ToAnsi(QStringLiteral("INSERT INTO HistoryAcct(acct_no, acct_tp, cur_time) VALUES('1', '김', 't');\r\n"
                                         "INSERT INTO HistoryAcct VALUES('2', 'a', 'b'); DELETE FROM HistoryAcct\r\n"
                                         "INSERT INTO HistoryAcct VALUES('3', 'a', 'b')\r\n")));
    // Must be closed before EncryptFile2, which works on the path, so that everything is on disk.
    acctFile.close();
    ASSERT_TRUE(app->EncryptFile2(acct));
    app->LoadAcctHistory();
    EXPECT_EQ(select(QStringLiteral("SELECT * FROM HistoryAcct ORDER BY acct_no")),
              (MASTER_RESULT{{"1", QStringLiteral("김"), "t"}, {"3", "a", "b"}}));
}

TEST_F(MasterDataLookups, CodesAndAccountsOfTheSampleMasters)
{
    generate(true);
    for (const char* tag : {"RaziZadiro", "AcntTbl"})
        ASSERT_TRUE(load(tag)) << tag;

    // Option 0 follows the configured language, option 1 gives the Vietnamese name and option 2
    // the other one, whatever the language. Blanks around a code are ignored. A code that is
    // unknown, blank or made of SQL text gives an empty name; the row with code "'); DROP TABLE
    // x;--" is found because that code is really in the master.
    const struct {
        const char* code;
        int option;
        const char* language;
        const char* name;
    } names[] = {
        {"VNM", 0, "en", "Vietnam Dairy Products"},
        {"  VNM ", 0, "vi", "Công ty Cổ phần Sữa Việt Nam"},
        {"VNM", 1, "en", "Công ty Cổ phần Sữa Việt Nam"},
        {"VNM", 2, "vi", "Vietnam Dairy Products"},
        {"SSI", 2, "en", "SSI 증권"},
        {"DLS", 0, "en", ""}, // market 8 has no name to show
        {"NONE", 0, "en", ""},
        {"   ", 1, "en", ""},
        {"' OR '1'='1", 2, "en", ""},
        {"'); DROP TABLE x;--", 2, "en", "'' OR 1=1"},
    };
    for (const auto& c : names) {
        SCOPED_TRACE(c.code);
        // Set in every round because the language is looked up at the call: the first two cases
        // get different names for VNM without the master being loaded again.
        CMemoryImpl::SetConfig(QStringLiteral("IPconfig"), QStringLiteral("SERVER_INFO::Language"),
                               QString::fromLatin1(c.language));
        EXPECT_EQ(app->GetCodeName(QString::fromUtf8(c.code), c.option), QString::fromUtf8(c.name));
    }

    // Type 0 accepts a code of any kind listed here, and so does 99 for VNM, while 3 and 1 reject
    // codes that 5 and 4 accept. The item is a set of letters of which one match is enough:
    // E1VFVN30 passes with "ZU" but not with "S". SQL text in either argument finds nothing.
    const struct {
        const char* code;
        int type;
        const char* item;
        bool valid;
    } valid[] = {
        {"VNM", 0, "", true},          {" VNM ", 5, "", true},      {"VNM", 3, "", false},
        {"VN30F2412", 4, "", true},    {"VN30F2412", 1, "", false}, {"E1VFVN30", 6, "", true},
        {"E1VFVN30", 0, "S", false},   {"E1VFVN30", 0, "ZU", true}, {"VNM", 0, "Z", false},
        {"VNM", 99, "", true},         {"", 0, "", false},          {"' OR 1=1 --", 0, "", false},
        {"VNM", 0, "') OR 1=1 --", false},
    };
    for (const auto& c : valid) {
        // The trace joins all three inputs because the same code appears in several cases.
        SCOPED_TRACE(std::string(c.code) + " " + std::to_string(c.type) + " " + c.item);
        EXPECT_EQ(app->IsValidCode(QString::fromUtf8(c.code), c.type, QString::fromUtf8(c.item)) != FALSE, c.valid);
    }

    EXPECT_TRUE(app->IsFuturesCode(QStringLiteral(" VN30F2412 ")));
    EXPECT_FALSE(app->IsFuturesCode(QStringLiteral("VNM")));
    EXPECT_EQ(app->GetInputCode(QStringLiteral("VNM")), QStringLiteral("11"));
    EXPECT_EQ(app->GetInputCode(QStringLiteral("VN30F2412")), QStringLiteral("35"));
    EXPECT_EQ(app->GetInputCode(QStringLiteral("E1VFVN30")), QStringLiteral("13"));
    // An unknown code gives an empty string, not a default number.
    EXPECT_EQ(app->GetInputCode(QStringLiteral("NONE")), QString());

    EXPECT_EQ(app->GetAccountName(QStringLiteral("0001-1234567")), QStringLiteral("김민수"));
    EXPECT_EQ(app->GetAccountName(QStringLiteral("0001-1234580")), QStringLiteral("Futures"));
    EXPECT_EQ(app->GetAccountName(QStringLiteral("0002-7654321")), QStringLiteral("O'Neil Park"));
    // Placed unbound in a condition, this text would match every account with a name; it must give
    // none.
    EXPECT_EQ(app->GetAccountName(QStringLiteral("' OR ''='")), QString());
    EXPECT_EQ(app->GetAccountName(QStringLiteral("0003-0000001")), QStringLiteral("it's"));
    EXPECT_TRUE(app->IsHegAccount(QStringLiteral("0001-1234580")));
    EXPECT_FALSE(app->IsHegAccount(QStringLiteral("0002-7654321"))); // in a group
    EXPECT_FALSE(app->IsHegAccount(QStringLiteral("0001-1234567")));
}

TEST_F(MasterDataLookups, StockCodeTableOfTheSampleMaster)
{
    // Before the master is loaded there is nothing to give, and nothing is kept.
    QStringList codes, names;
    // The failed call must not be remembered: the same request succeeds below once the master is
    // loaded.
    EXPECT_EQ(app->GetCodeTable(QStringLiteral("stock"), &codes, &names, nullptr), -1);

    generate(false);
    ASSERT_TRUE(load("RaziZadiro"));
    // The language is set before loading because the finished table holds names in one language
    // only.
    CMemoryImpl::SetConfig(QStringLiteral("IPconfig"), QStringLiteral("SERVER_INFO::Language"), QStringLiteral("en"));
    // The answer is the number of entries. The longest code, E1VFVN30, has 8 characters, so VNM
    // gets five blanks. Names stand at the same positions as their codes. The assertion is fatal
    // because first() and last() need a list that is not empty.
    ASSERT_EQ(app->GetCodeTable(QStringLiteral("stock"), &codes, &names, nullptr), 6);
    // Futures, indexes and market 8 are left out; codes padded to the longest, ascending.
    EXPECT_EQ(codes, (QStringList{"ACB     ", "E1VFVN30", "FPT     ", "SSI     ", "VIC     ", "VNM     "}));
    EXPECT_EQ(names.first(), QStringLiteral("Asia Commercial Bank"));
    EXPECT_EQ(names.last(), QStringLiteral("Vietnam Dairy Products"));
    // A table name that is not known answers -1, just as a master not yet loaded does.
    EXPECT_EQ(app->GetCodeTable(QStringLiteral("futures"), &codes, &names, nullptr), -1);

    // A new master (here in the other language) is read again on the next use.
    CMemoryImpl::SetConfig(QStringLiteral("IPconfig"), QStringLiteral("SERVER_INFO::Language"), QStringLiteral("vi"));
    // Loading is what makes the kept table invalid, so the new language shows in the names from
    // here on.
    ASSERT_TRUE(load("RaziZadiro"));
    // Both lists are cleared so that the names checked below can only come from the second call.
    codes.clear();
    names.clear();
    ASSERT_EQ(app->GetCodeTable(QStringLiteral("stock"), &codes, &names, nullptr), 6);
    EXPECT_EQ(names.last(), QStringLiteral("Công ty Cổ phần Sữa Việt Nam"));
}

TEST_F(MasterDataLookups, ProductCodeListsByTypeAndByFlags)
{
    // The result is a bracketed list ready for an SQL IN condition and is compared as exact text,
    // including the two blanks before '0009' for type 0. Type 0 leaves out '0008', while 12 and -1
    // give all nine codes. Option 1 gives an empty text. No master is loaded, so the lists do not
    // depend on one.
    const struct {
        int type;
        int option;
        const char* list;
    } types[] = {
        {0, 0, "('0001', '0002', '0003', '0004', '0005', '0006', '0007',  '0009')"},
        {3, 0, "('0009')"},
        {11, 0, "('0001', '0002', '0003', '0004', '0007')"},
        {12, 0, "('0001', '0002', '0003', '0004', '0005', '0006', '0007', '0008', '0009')"},
        {-1, 0, "('0001', '0002', '0003', '0004', '0005', '0006', '0007', '0008', '0009')"},
        {1, 1, ""},
    };
    for (const auto& c : types)
        EXPECT_EQ(app->GetQueryProductCode(c.type, c.option), QString::fromLatin1(c.list)) << c.type;

    // Each known letter adds its own bracketed code in the order of the letters, so "CBI" gives
    // 0007, 0002, 0009. Unknown and lower-case letters add nothing, and when none is known the
    // result is empty, without outer brackets.
    const struct {
        const char* flags;
        const char* list;
    } flags[] = {
        {"S", "(('0001'))"},
        {"SZ", "(('0001'))"},
        {"Z", ""},
        {"", ""},
        {"CBI", "(('0007'),('0002'),('0009'))"},
        {"s", ""},
    };
    for (const auto& c : flags)
        EXPECT_EQ(app->GetQueryProductCodeFlag(QString::fromLatin1(c.flags)), QString::fromLatin1(c.list)) << c.flags;
}

// The lookup methods of the script object "Application", as a screen script calls them.
TEST_F(MasterDataLookups, ScriptMethodsAnswerFromTheMasters)
{
    generate(false);
    for (const char* tag : {"RaziZadiro", "AcntTbl"})
        ASSERT_TRUE(load(tag)) << tag;
    IScript* engine = app->CreateScriptEngine(QStringLiteral("Python"));
    ASSERT_TRUE(engine);
    // One function makes all the calls and returns repr() of the list, so a single text shows both
    // the values and their Python types. The calls with fewer arguments also check the defaults:
    // GetQueryProductCode() must answer like type 0.
    engine->SetScriptText(QStringLiteral(
        "def f():\n"
        "    A = Application\n"
        "    return repr([A.GetCodeName('VNM', 2), A.GetCodeName(' FPT '), A.IsValidCode('VNM'),\n"
        "                 A.IsValidCode('VNM', 3), A.IsValidCode('E1VFVN30', 0, 'U'), A.IsFuturesCode('VN30F2412'),\n"
        "                 A.IsFuturesCode('NONE'), A.GetInputCode('VN30F2412'), A.GetQueryProductCode(),\n"
        "                 A.GetQueryProductCode(4), A.GetQueryProductCode(4, 1), A.GetQueryProductCodeFlag('SF'),\n"
        "                 A.GetAccountName('0001-1234580')])\n"));
    // Running the text is what defines f; CallFunction can find it only afterwards.
    engine->Run(0, QString());
    // The capture starts before the call because the log line checked at the end is written while
    // f runs.
    LogCapture log;
    void* result = nullptr;
    ASSERT_TRUE(engine->CallFunction(QStringLiteral("f"), QString(), result, u""));
    // IsFuturesCode('NONE') gives None and not False, so a script can tell an invalid code from
    // one that is simply no futures code. Python puts the product lists in double quotes because
    // they contain single ones.
    EXPECT_EQ(engine->ValueToString(result),
              QStringLiteral("['Vietnam Dairy Products', 'FPT Corporation', True, False, True, True, None, '35', "
                             "\"('0001', '0002', '0003', '0004', '0005', '0006', '0007',  '0009')\", \"('0005')\", '', "
                             "\"(('0001'),('0005'))\", 'Futures']"));
    // The caller has to release the result, through the engine that produced it and before that
    // engine is destroyed.
    engine->FreeValue(result);
    // A code that is not valid fails the futures test with a log line.
    EXPECT_TRUE(log.Texts(QStringLiteral("ApplicationType")).contains(QStringLiteral("Invalid code")));
    // The engine comes from the application, so it is destroyed here, before TearDown destroys the
    // application.
    app->DestroyScriptEngine(engine, QStringLiteral("Python"));
}

} // namespace
