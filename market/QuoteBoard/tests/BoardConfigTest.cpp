// "board.cfg": the user's copy of the installation's default, the lists and the column mask
// read per board type, and the pinned list written back (read here by Python's configparser).
#include "BoardTestSupport.h"

#include "ExternalTool.h"
#include "LogCapture.h"
#include "QuoteBoard/BoardConfig.h"
#include "Memory/MemoryImpl.h"

#include <QFile>

namespace {

class BoardConfigFile : public BoardFixture {};

// A file that cannot be opened reads as an empty array, just as an empty file does.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(BoardConfigRules, SectionsCodeListsAndMasksFollowTheFileRules)
{
    const BoardSections scroll = BoardSectionsOf(1);
    EXPECT_EQ(scroll.board, QStringLiteral("HSXSCROLLBOARD"));
    EXPECT_EQ(scroll.pinned, QStringLiteral("HSXFIX")) << "a scroll board shares the lists of its exchange";
    EXPECT_EQ(scroll.filter, QStringLiteral("HSXUNSEL"));
    EXPECT_EQ(BoardSectionsOf(9).filter, QStringLiteral("UPCOMPREMIUMUNSEL"));
    EXPECT_EQ(BoardSectionsOf(10).board, QStringLiteral("DERIVATIVESBOARD"));
    // Type 11 has no board of its own and yields an empty section name rather than that of another
    // type.
    EXPECT_TRUE(BoardSectionsOf(11).board.isEmpty());

    // Blanks and '@' both separate codes, and empty pieces between them are dropped, so "@@ AAA @"
    // gives one code. Case is kept: "aaa" and "AAA" stay two codes.
    const struct {
        const char* text;
        QStringList codes;
    } lists[] = {
        {"AAA  BBB@CCC", {"AAA", "BBB", "CCC"}},
        {"@@ AAA @", {"AAA"}},
        {"", {}},
        {"aaa AAA", {"aaa", "AAA"}},
    };
    for (const auto& c : lists)
        EXPECT_EQ(SplitBoardCodes(QString::fromLatin1(c.text)), c.codes) << c.text;
}

TEST_F(BoardConfigFile, AGuestReadsACopyOfTheDefaultAndItsPinsAreNeverWritten)
{
    // A user id of blanks counts as no login, which sends the board to the Guest directory. It has
    // to be set before MakeBoard, because the guest's file is expected as soon as that returns.
    CMemoryImpl::SetValue(QStringLiteral("Login"), QStringLiteral("USERID"), QStringLiteral("  "));
    WriteDefaultConfig("[HSXUNSEL]\r\nCOUNT=1\r\nStocklist=AAA BBB\r\n[HSXFIX]\r\nCOUNT=1\r\nStocklist=BBB ZZZ\r\n");
    ASSERT_TRUE(MakeBoard(2));
    const QString guestFile = install.path(QStringLiteral("UserData/Guest/board.cfg"));
    EXPECT_EQ(ReadFile(guestFile), ReadFile(install.path(QStringLiteral("Data/boarddefault.cfg"))));
    EXPECT_EQ(Board()->GetFilterList(), QStringList({"AAA", "BBB"}));
    EXPECT_EQ(Board()->GetPinnedList(), QStringList({"BBB"})) << "a pin outside the filter is dropped";

    // The click needs rows to act on, so the board is filled first. Pinned BBB takes row 0 and AAA
    // row 1; clicking column 0 of row 1 pins AAA ahead of BBB.
    Call("SetItemCode", {QStringLiteral("1"), QStringLiteral("0")});
    Respond("110011", StockListAnswer({{QStringLiteral("AAA"), 10000}, {QStringLiteral("BBB"), 20000}}));
    Board()->OnBoardClick(0, 1);
    EXPECT_EQ(Board()->GetPinnedList(), QStringList({"AAA", "BBB"}));
    EXPECT_EQ(ReadFile(guestFile), ReadFile(install.path(QStringLiteral("Data/boarddefault.cfg"))))
        << "a guest's pins are not saved";
}

TEST_F(BoardConfigFile, PinsAreWrittenWithATrailingBlankThatConfigparserReadsBack)
{
    WriteUserConfig("[HNXUNSEL]\r\nCOUNT=3\r\nStocklist=CCC BBB AAA\r\n[HNXBOARD]\r\ncolsetting=111\r\n");
    ASSERT_TRUE(MakeBoard(4));
    EXPECT_EQ(Board()->GetColumnMask(), QString::fromLatin1(kDefaultColumnMask)) << "a mask of three is replaced";
    Call("SetItemCode", {QStringLiteral("4"), QStringLiteral("0")});
    Respond("110011", StockListAnswer({{QStringLiteral("CCC")}, {QStringLiteral("BBB")}, {QStringLiteral("AAA")}}));
    ASSERT_EQ(CodesShown(), QStringList({"AAA", "BBB", "CCC"}));
    // Each click puts the code at the front of the pins and redraws. The rows AAA, BBB, CCC become
    // BBB, AAA, CCC, so the second click on row 1 hits AAA.
    Board()->OnBoardClick(0, 1); // BBB
    Board()->OnBoardClick(0, 1); // AAA, now below the pinned BBB
    ASSERT_EQ(Board()->GetPinnedList(), QStringList({"AAA", "BBB"}));

    const QByteArray bytes = ReadFile(UserConfigPath());
    // The raw bytes are checked as well because configparser strips the blank at the end of a
    // value and would not show whether it was written.
    EXPECT_TRUE(bytes.contains("Stocklist=AAA BBB \r\n")) << bytes.constData();
    // The output joins the count, the pins and the filter list. HNXFIX is not in the file at the
    // start, so saving has to add it and leave HNXUNSEL as it was. configparser's read() skips a
    // file it cannot open; the section lookup then raises and the run fails.
    const QString script = QStringLiteral(
        "import configparser, sys\n"
        "c = configparser.ConfigParser()\n"
        "c.read(sys.argv[1], encoding='cp949')\n"
        "print(c['HNXFIX']['COUNT'] + '|' + c['HNXFIX']['Stocklist'] + '|' + c['HNXUNSEL']['Stocklist'])\n");
    const ToolRun run = runExternalTool(QStringLiteral("python3"), {QStringLiteral("-c"), script, UserConfigPath()});
    ASSERT_TRUE(run.ok()) << run.err.constData();
    EXPECT_EQ(run.out.trimmed(), QByteArray("2|AAA BBB|CCC BBB AAA"));
}

TEST_F(BoardConfigFile, ACountOfZeroIgnoresTheListAndAFailedCopyIsLogged)
{
    WriteDefaultConfig("[VN30UNSEL]\r\nCOUNT=0\r\nStocklist=AAA BBB\r\n");
    ASSERT_TRUE(MakeBoard(7));
    EXPECT_TRUE(Board()->GetFilterList().isEmpty());

    // With both the user's copy and the default gone, the reload has nothing to copy from. The
    // capture starts just before the call, so the single line expected below comes from this
    // reload.
    QFile::remove(UserConfigPath());
    QFile::remove(install.path(QStringLiteral("Data/boarddefault.cfg")));
    LogCapture log;
    Call("LoadProperty", {QStringLiteral("CHANGE")});
    const QStringList lines = log.Texts(QStringLiteral("QuoteBoardBase"));
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines.first().startsWith(QStringLiteral("Failed to copy "))) << lines.first().toStdString();
    EXPECT_TRUE(Board()->GetFilterList().isEmpty());
}

} // namespace
