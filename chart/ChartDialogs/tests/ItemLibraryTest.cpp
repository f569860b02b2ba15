// The item libraries of the chart folders as the objects page, its pickers and its find box
// read them: fixtures written by Python's codecs (UTF-16LE with its mark and code page 949)
// under folder and file names spelled in other letter cases than the readers ask for, and
// item files written by the kernel's own record writer.
#include "DialogTestSupport.h"

#include "ChartDialogs/ItemLibrary.h"

#include "ChartKernel/DBSubFILL.h"
#include "ChartKernel/DBSubINDICA.h"
#include "platform/Archive.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

namespace {

// A system and a user chart folder whose sub-folders and files are spelled in other letter
// cases than "\Logic\Indica\New_indica.dat" and the kinds' item names.
class LibraryFolders {
public:
    LibraryFolders()
    {
        EXPECT_TRUE(m_dir.isValid());
        for (const char* folder : {"sys/logic/INDICA", "sys/logic/fill", "sys/logic/signal", "sys/logic/market",
                                   "user/LOGIC/indica", "user/LOGIC/Fill", "user/LOGIC/Signal"})
            QDir().mkpath(m_dir.filePath(QString::fromLatin1(folder)));
    }

    QString Sys() const { return m_dir.filePath(QStringLiteral("sys")); }
    QString User() const { return m_dir.filePath(QStringLiteral("user")); }
    QString Path(const char* relative) const { return m_dir.filePath(QString::fromUtf8(relative)); }

    void Text(const char* relative, const char* encoding, const char* text) const
    {
        ASSERT_TRUE(dialog_tests::WriteTextWithPython(Path(relative), QString::fromUtf8(text), encoding))
            << relative;
    }
    template <class Record> void Item(const char* relative, int classCode) const
    {
        Record record;
        record.m_category = classCode;
        ASSERT_TRUE(WriteArchiveFile(Path(relative), record)) << relative;
    }

private:
    QTemporaryDir m_dir;
};

// The libraries and item files the lookups read.
void WriteLibraries(const LibraryFolders& f)
{
    // The system indicators: a file name of its own, a file name that would leave the folder,
    // an item without a file, a lower-case "spread" without a file, an empty file name, and
    // an empty name that ends the list before "After".
    f.Text("sys/logic/INDICA/new_INDICA.DAT", "utf-16-le",
           "[System]\r\nCount=9\r\nName0=RSI\r\nFName0=RSI2\r\nScale0=4,7\r\nName1=MACD\r\nScale1=4\r\n"
           "Name2=Broken\r\nFName2=..\\Fill\\Price\r\nName3=Gone\r\nName4=spread\r\nName5=Shadow\r\n"
           "FName5=\r\nName6=Damaged\r\nName7=\r\nName8=After\r\n");
    f.Item<CDBSubINDICA>("sys/logic/INDICA/rsi2.IND", 7);
    f.Item<CDBSubINDICA>("sys/logic/INDICA/MACD.ind", 5);
    f.Item<CDBSubINDICA>("sys/logic/INDICA/After.ind", 6);
    f.Item<CDBSubINDICA>("sys/logic/INDICA/UserSys.ind", 6);
    f.Item<CDBSubFILL>("sys/logic/fill/Price.fll", 1);
    // What "Broken" would reach.
    f.Item<CDBSubINDICA>("sys/logic/fill/Price.ind", 11);
    QFile damaged(f.Path("sys/logic/INDICA/Damaged.ind"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("\x07\x00\x00", 3);
    damaged.close();

    // The user's indicators; the "System" section of the user's file is never read.
    f.Text("user/LOGIC/indica/New_Indica.dat", "cp949",
           "[System]\r\nCount=1\r\nName0=UserSys\r\n[User]\r\nCount=3\r\nName0=내지표\r\nName1=Shadow\r\n"
           "Name2=Gone2\r\n");
    f.Item<CDBSubINDICA>("user/LOGIC/indica/내지표.ind", 8);
    f.Item<CDBSubINDICA>("user/LOGIC/indica/shadow.ind", 3);

    // Fills: the shipped fill's file is its display name for one lookup and its "FName%d" for
    // the other.
    f.Text("sys/logic/fill/NEW_FILL.dat", "cp949", "[System]\r\nCount=1\r\nName0=PriceFill\r\nFName0=PF\r\nScale0=0\r\n");
    f.Item<CDBSubFILL>("sys/logic/fill/PriceFill.fll", 1);
    f.Item<CDBSubFILL>("sys/logic/fill/pf.FLL", 0);
    f.Text("user/LOGIC/Fill/New_fill.dat", "utf-16-le", "[User]\r\nCount=1\r\nName0=내채움\r\n");
    f.Item<CDBSubFILL>("user/LOGIC/Fill/내채움.fll", 4);

    // Signals carry no class code: listed in both sections they are the user's.
    f.Text("sys/logic/signal/new_signal.dat", "utf-16-le", "[System]\r\nCount=2\r\nName0=Golden\r\nName1=Both\r\n");
    f.Text("user/LOGIC/Signal/NEW_SIGNAL.DAT", "cp949", "[User]\r\nCount=1\r\nName0=both\r\n");
}

} // namespace

TEST(ItemLibrary, LookupsFindNamesWithoutCaseAndTheirClassCodesInTheirFolders)
{
    LibraryFolders f;
    WriteLibraries(f);
    const CItemLibrary library(f.Sys(), f.User());

    enum Lookup { FindIndica, FindFill, LibraryInfo };
    const struct {
        Lookup lookup;
        int kind;
        const char* name;
        int code;
        int user;
    } cases[] = {
        {FindIndica, 2, "rsi", 7, 0},        // any case; its "FName%d" file, found in any case
        {FindIndica, 2, "MACD", 5, 0},
        {FindIndica, 2, "Broken", -1, 0},    // a file name that would leave the folder names no file
        {FindIndica, 2, "Gone", -1, 0},      // listed, no file, not the user's
        {FindIndica, 2, "Damaged", 4, 0},    // a file that cannot be read: a new record's code
        {FindIndica, 2, "spread", -1, 0},    // a library item, not the comparison indicator
        {FindIndica, 2, "Spread", 9, 0},     // the exact text is
        {FindIndica, 2, "상관계수", 10, 0},
        {FindIndica, 2, "CrossRate", 15, 0},
        {FindIndica, 2, "crossrate", -1, 0},
        {FindIndica, 2, "Shadow", 3, 1},     // shipped file missing: the user's item
        {FindIndica, 2, "내지표", 8, 1},
        {FindIndica, 2, "Gone2", -1, 1},     // the user's, without a file
        {FindIndica, 2, "After", -1, 0},     // after the empty name: not listed
        {FindIndica, 2, "UserSys", -1, 0},   // "System" only counts in the system folder
        {FindFill, 12, "pricefill", 1, 0},   // a shipped fill's file is its display name
        {FindFill, 12, "내채움", 4, 1},
        {FindFill, 12, "Nothing", -1, 0},
        {LibraryInfo, 2, "RSI", 7, 0},
        {LibraryInfo, 2, "Shadow", 3, 1},
        {LibraryInfo, 2, "Spread", 9, 0},
        {LibraryInfo, 2, "Nobody", -1, 1},   // listed nowhere: the user's
        {LibraryInfo, 12, "PriceFill", 0, 0}, // here by its "FName%d"
        {LibraryInfo, 12, "내채움", 4, 1},
        {LibraryInfo, 9, "golden", -1, 0},
        {LibraryInfo, 9, "Both", -1, 1},     // in both sections
        {LibraryInfo, 9, "Neither", -1, 1},
        {LibraryInfo, 3, "RSI", -1, 1},      // a kind without a library
    };
    for (const auto& c : cases) {
        const QString name = QString::fromUtf8(c.name);
        int user = -7;
        const int code = c.lookup == FindIndica ? library.FindIndicaClassCode(name, user)
                         : c.lookup == FindFill ? library.FindFillClassCode(name, user)
                                                : library.GetObjLibraryInfo(name, c.kind, user);
        EXPECT_EQ(code, c.code) << c.name << " kind " << c.kind;
        EXPECT_EQ(user, c.user) << c.name << " kind " << c.kind;
    }

    // The file names of shipped items; the user's items are never mapped.
    EXPECT_EQ(library.GetObjFileNameFromDBName(2, QStringLiteral("Rsi")), QStringLiteral("RSI2"));
    EXPECT_EQ(library.GetObjFileNameFromDBName(2, QStringLiteral("Shadow")), QStringLiteral("Shadow"));
    EXPECT_EQ(library.GetObjFileNameFromDBName(2, QStringLiteral("내지표")), QStringLiteral("내지표"));
    EXPECT_EQ(library.GetObjFileNameFromDBName(8, QStringLiteral("x")), QStringLiteral("x"));
}

TEST(ItemLibrary, ClassCodesOfItemFilesAndRefusedNames)
{
    LibraryFolders f;
    WriteLibraries(f);
    const CItemLibrary library(f.Sys(), f.User());

    const struct {
        bool fill;
        const char* fileName;
        int user;
        int code;
    } cases[] = {
        {false, "RSI2", 0, 7},
        {false, "macd", 0, 5},
        {false, "Missing", 0, -1},
        {false, "Damaged", 0, 4},
        {false, "MACD", 1, -1},        // the user folder has none
        {false, "내지표", 1, 8},
        {false, "../INDICA/MACD", 0, -1},
        {false, "..\\INDICA\\MACD", 0, -1},
        {false, "sub/MACD", 0, -1},
        {false, "..", 0, -1},
        {false, "C:MACD", 0, -1},
        {false, "", 0, -1},
        {true, "PF", 0, 0},
        {true, "Price", 0, 1},
        {true, "../fill/Price", 0, -1},
    };
    for (const auto& c : cases) {
        const QString name = QString::fromUtf8(c.fileName);
        EXPECT_EQ(c.fill ? library.GetFillClassCode(name, c.user) : library.GetIndicaClassCode(name, c.user), c.code)
            << c.fileName << " user " << c.user;
    }
    EXPECT_TRUE(library.ItemFile(2, QStringLiteral("../x"), 0).isEmpty());
    // A library name holding a NUL (a damaged library) names no file: it never becomes a path.
    EXPECT_TRUE(library.ItemFile(2, QStringLiteral("RSI2") + QChar(0), 0).isEmpty());
    EXPECT_EQ(library.GetIndicaClassCode(QStringLiteral("RSI2.ind") + QChar(0), 0), -1);
    EXPECT_TRUE(library.ItemFile(4, QStringLiteral("x"), 0).isEmpty());
    EXPECT_EQ(library.LibraryFile(10, 1), f.User() + QStringLiteral("\\Logic\\Pattern\\New_Pattern.dat"));

    // A file there that cannot be opened gives a new record's code (root opens anything).
    if (geteuid() != 0) {
        QFile::setPermissions(f.Path("sys/logic/INDICA/MACD.ind"), QFileDevice::WriteOwner);
        EXPECT_EQ(library.GetIndicaClassCode(QStringLiteral("MACD"), 0), 4);
    }

    const QStringList compared = CItemLibrary::CompareIndicatorNames();
    ASSERT_EQ(compared.size(), 7);
    for (int i = 0; i < compared.size(); ++i)
        EXPECT_EQ(CItemLibrary::CompareIndicatorClassCode(compared.at(i)), 9 + i) << compared.at(i).toStdString();
    EXPECT_EQ(compared.first(), QStringLiteral("Spread"));
    EXPECT_EQ(compared.last(), QStringLiteral("CrossRate"));
    EXPECT_EQ(CItemLibrary::CompareIndicatorClassCode(QStringLiteral("SPREAD")), -1);
}

TEST(ItemLibrary, SectionsEndAtTheFirstEmptyNameAndTheMarketsKeepTwentyCategories)
{
    LibraryFolders f;
    WriteLibraries(f);
    const CItemLibrary library(f.Sys(), f.User());

    const QList<ItemLibraryEntry> shipped = library.ReadSystem(2);
    QStringList names;
    for (const ItemLibraryEntry& entry : shipped)
        names << entry.name;
    EXPECT_EQ(names, (QStringList{"RSI", "MACD", "Broken", "Gone", "spread", "Shadow", "Damaged"}));
    EXPECT_EQ(shipped.at(0).fileName, QStringLiteral("RSI2"));
    EXPECT_EQ(shipped.at(0).scale, QStringLiteral("4,7"));
    EXPECT_TRUE(shipped.at(5).fileName.isEmpty());
    const QList<ItemLibraryEntry> own = library.ReadUser(2);
    ASSERT_EQ(own.size(), 3);
    EXPECT_EQ(own.at(0).name, QStringLiteral("내지표"));
    EXPECT_TRUE(library.ReadUser(10).isEmpty()); // no library at all

    // Twenty-two categories, the first with a file form and a section whose count runs past
    // its keys and holds an empty name.
    QString markets = QStringLiteral("[Category]\r\nCount=22\r\nCate0=투자자별\r\nFCate0=Investor\r\n");
    for (int i = 1; i < 22; ++i)
        markets += QStringLiteral("Cate%1=분류%1\r\n").arg(i);
    markets += QStringLiteral("[투자자별]\r\nCount=5\r\nName0=개인\r\nFName0=Private\r\nName1=\r\nName2=외국인\r\n"
                              "[분류19]\r\nCount=1\r\nName0=마지막\r\n[분류20]\r\nCount=1\r\nName0=넘침\r\n");
    f.Text("sys/logic/market/NEW_MARKETS.DAT", "cp949", markets.toUtf8().constData());
    const QList<MarketCategory> categories = library.ReadMarkets();
    ASSERT_EQ(categories.size(), CItemLibrary::kMarketCategoryRoom);
    EXPECT_EQ(categories.at(0).name, QStringLiteral("투자자별"));
    EXPECT_EQ(categories.at(0).fileName, QStringLiteral("Investor"));
    ASSERT_EQ(categories.at(0).items.size(), 3);
    EXPECT_EQ(categories.at(0).items.at(0).fileName, QStringLiteral("Private"));
    EXPECT_TRUE(categories.at(0).items.at(1).name.isEmpty());
    EXPECT_EQ(categories.at(0).items.at(2).name, QStringLiteral("외국인"));
    EXPECT_EQ(categories.at(19).name, QStringLiteral("분류19"));
    EXPECT_EQ(categories.at(19).items.at(0).name, QStringLiteral("마지막"));

    const struct {
        const char* scale;
        QList<int> groups;
    } scales[] = {
        {"4,7", {4, 7}}, {"4,-1,5", {4, -1, 5}}, {" 3x", {3}}, {"abc", {0}}, {"", {}}, {"1,,2", {1, 2}}, {"+2", {2}},
    };
    for (const auto& s : scales)
        EXPECT_EQ(CItemLibrary::ScaleGroups(QString::fromLatin1(s.scale)), s.groups) << s.scale;
}

// Each look-up reads the markets library as it is then: a library rewritten between two
// look-ups of one library object (same size, same second) gives the new names and files.
TEST(ItemLibrary, MarketLookupsReadTheLibraryAsItIsNow)
{
    LibraryFolders f;
    const CItemLibrary library(f.Sys(), f.User());
    const char* before = "[Category]\r\nCount=1\r\nCate0=AA\r\n[AA]\r\nCount=1\r\nName0=xx\r\nFName0=f1\r\n";
    const char* after = "[Category]\r\nCount=1\r\nCate0=AB\r\n[AB]\r\nCount=1\r\nName0=xy\r\nFName0=f2\r\n";
    f.Text("sys/logic/market/New_Markets.dat", "cp949", before);
    EXPECT_EQ(library.GetObjMarkFileNameFromDBName(QStringLiteral("AA_xx")), QStringLiteral("AA_f1"));
    const QList<MarketCategory> first = library.ReadMarkets();
    ASSERT_EQ(first.size(), 1);
    ASSERT_EQ(first.at(0).items.size(), 1);
    EXPECT_EQ(first.at(0).items.at(0).fileName, QStringLiteral("f1"));

    f.Text("sys/logic/market/New_Markets.dat", "cp949", after);
    EXPECT_EQ(library.GetObjMarkFileNameFromDBName(QStringLiteral("AA_xx")), QStringLiteral("AA_xx"));
    EXPECT_EQ(library.GetObjMarkFileNameFromDBName(QStringLiteral("AB_xy")), QStringLiteral("AB_f2"));
    const QList<MarketCategory> categories = library.ReadMarkets();
    ASSERT_EQ(categories.size(), 1);
    EXPECT_EQ(categories.at(0).name, QStringLiteral("AB"));
    ASSERT_EQ(categories.at(0).items.size(), 1);
    EXPECT_EQ(categories.at(0).items.at(0).name, QStringLiteral("xy"));
    EXPECT_EQ(categories.at(0).items.at(0).fileName, QStringLiteral("f2"));
}
