// The market item files and the item records of the objects page: shipped files written by
// Python's codecs (UTF-16LE with its mark and code page 949), saved copies read back by
// Python's configparser, real numbers written and read under a German locale, refused
// names, and failures that leave records and files as they were.
#include "DialogTestSupport.h"

#include "ChartDialogs/ItemFiles.h"
#include "ChartDialogs/MarketItemFile.h"

#include "TestMain/FileSizeLimit.h"
#include "TestMain/GermanNumbers.h"

#include "ChartKernel/ChartPaths.h"
#include "ChartKernel/DBSubINDICA.h"
#include "platform/Archive.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QTemporaryDir>


namespace {

// A system and a user chart folder with their Market and Indica folders.
class MarketFolders {
public:
    MarketFolders()
    {
        EXPECT_TRUE(m_dir.isValid());
        for (const char* folder : {"sys/Logic/Market", "sys/Logic/Indica", "user/Logic/Market"})
            QDir().mkpath(m_dir.filePath(QString::fromLatin1(folder)));
    }
    QString Sys() const { return m_dir.filePath(QStringLiteral("sys")); }
    QString User() const { return m_dir.filePath(QStringLiteral("user")); }
    QString Shipped(const QString& name) const { return Sys() + QStringLiteral("/Logic/Market/") + name + ".ind"; }
    QString Copy(const QString& name) const { return User() + QStringLiteral("/Logic/Market/New_") + name + ".ind"; }
    QString UserMarket() const { return User() + QStringLiteral("/Logic/Market"); }

    static void Write(const QString& path, const QString& text, const char* encoding)
    {
        ASSERT_TRUE(dialog_tests::WriteTextWithPython(path, text, encoding)) << path.toStdString();
    }
    static QByteArray Bytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QTemporaryDir m_dir;
};

const QString kInvestor = QStringLiteral("투자자별_개인");
const QString kTrades = QStringLiteral("매매_내역");
constexpr int kCompareScale = 4;

// Two lines and two base lines that differ from every default.
MarketItemSettings EditedSettings()
{
    MarketItemSettings s;
    s.nDataGubun = 5;
    s.nUseGubun = 1;
    s.nEtcGubun = 2;
    s.nFloatPoint = 3;
    s.bTitle = 0;
    s.nTitleObjDsp = 2;
    for (int i = 0; i < 2; ++i) {
        MarketItemLine line;
        line.crColor = COLORREF(0x123456 + i);
        line.nStyle = 1 + i;
        line.nWeight = 2 + i;
        line.nDrawType = 3 + i;
        line.nSubType = 4 + i;
        line.nSubType2 = 5 + i;
        line.nSubType3 = 6 + i;
        line.nSubType4 = 7 + i;
        line.nSubType5 = 8 + i;
        s.lines << line;
    }
    s.bases << MarketItemBase{1, 12.5, 2, 0x00FF00, 0, 3} << MarketItemBase{0, -0.25, 0, 0x7F7F7F, 2, 1};
    return s;
}

bool SameLines(const QList<MarketItemLine>& a, const QList<MarketItemLine>& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const MarketItemLine &x = a.at(i), &y = b.at(i);
        if (x.crColor != y.crColor || x.nStyle != y.nStyle || x.nWeight != y.nWeight || x.nDrawType != y.nDrawType
            || x.nSubType != y.nSubType || x.nSubType2 != y.nSubType2 || x.nSubType3 != y.nSubType3
            || x.nSubType4 != y.nSubType4 || x.nSubType5 != y.nSubType5)
            return false;
    }
    return true;
}

// The shipped file: another section, and the object's section with base lines and a key the
// save never writes.
QString ShippedText()
{
    return QStringLiteral("[LOGIC_YSCALE]\r\nDataGubun=1\r\nOther=keep\r\n\r\n[COMPARE_YSCALE]\r\nDataGubun=3\r\n"
                          "UseGubun=2\r\nFloatPoint=2\r\nSUBDB_Color1=100\r\nBASE_CNT=3\r\nBASE_Value1=1.000000\r\n"
                          "BASE_Value2=2.000000\r\nBASE_Value3=3.000000\r\nUntouched=그대로\r\n");
}

} // namespace

TEST(ItemLibraryFiles, SavedCopiesKeepTheShippedFileAndWriteTheSectionInAnyLocale)
{
    GermanNumbers german;
    EXPECT_TRUE(GermanNumbers::Active()) << "no German locale here: the numbers are written in the C locale anyway";

    const struct {
        const char* encoding; // of the shipped file, which the copy keeps
        const char* pythonEncoding;
        bool mark;
    } encodings[] = {{"utf-16-le", "utf-16", true}, {"cp949", "cp949", false}};
    for (const auto& e : encodings) {
        SCOPED_TRACE(e.encoding);
        MarketFolders f;
        MarketFolders::Write(f.Shipped(kInvestor), ShippedText(), e.encoding);
        // A read-only shipped file still gives a writable copy.
        QFile::setPermissions(f.Shipped(kInvestor), QFileDevice::ReadOwner | QFileDevice::ReadGroup);
        const CMarketItemFile files(f.Sys(), f.User());

        ASSERT_EQ(files.SaveItem(kInvestor, kCompareScale, EditedSettings()), ItemFileStatus::Ok);
        const QJsonObject saved = dialog_tests::ReadIniWithPython(f.Copy(kInvestor), e.pythonEncoding);
        const QJsonObject section = saved.value(QStringLiteral("COMPARE_YSCALE")).toObject();
        const struct {
            const char* key;
            const char* value;
        } keys[] = {
            {"ETCGubun", "2"},         {"UseGubun", "1"},         {"DataGubun", "5"},       {"FloatPoint", "3"},
            {"Title", "0"},            {"TitleObjDsp", "2"},      {"SUBDB_Color1", "1193046"}, {"SUBDB_Style1", "1"},
            {"SUBDB_Weight1", "2"},    {"SUBDB_DrawType1", "3"},  {"SUBDB_SubType1", "4"},  {"SUBDB_SubType21", "5"},
            {"SUBDB_SubType31", "6"},  {"SUBDB_SubType41", "7"},  {"SUBDB_SubType51", "8"}, {"SUBDB_Color2", "1193047"},
            {"SUBDB_SubType52", "9"},  {"BASE_CNT", "2"},         {"BASE_Type1", "1"},      {"BASE_Value1", "12.500000"},
            {"BASE_Calc1", "2"},       {"BASE_Color1", "65280"},  {"BASE_Style1", "0"},     {"BASE_Weight1", "3"},
            {"BASE_Value2", "-0.250000"},
            // Kept as shipped: the surplus base line and the key the save never writes.
            {"BASE_Value3", "3.000000"}, {"Untouched", "그대로"},
        };
        for (const auto& k : keys)
            EXPECT_EQ(section.value(QLatin1String(k.key)).toString(), QString::fromUtf8(k.value)) << k.key;
        EXPECT_EQ(saved.value(QStringLiteral("LOGIC_YSCALE")).toObject(),
                  (QJsonObject{{"DataGubun", "1"}, {"Other", "keep"}}));
        EXPECT_EQ(MarketFolders::Bytes(f.Copy(kInvestor)).startsWith("\xFF\xFE"), e.mark);
        EXPECT_TRUE(QFileInfo(f.Copy(kInvestor)).permissions() & QFileDevice::WriteOwner);
        EXPECT_EQ(QDir(f.UserMarket()).entryList(QDir::Files), QStringList{"New_" + kInvestor + ".ind"});

        // Read back under the German locale, the copy as an item of its own.
        MarketItemSettings back;
        ASSERT_EQ(CMarketItemFile(f.User(), f.User()).ReadItem("New_" + kInvestor, kCompareScale, 2, back),
                  ItemFileStatus::Ok);
        EXPECT_EQ(back.nDataGubun, 5);
        EXPECT_EQ(back.bTitle, 0);
        EXPECT_TRUE(SameLines(back.lines, EditedSettings().lines));
        ASSERT_EQ(back.bases.size(), 2);
        EXPECT_EQ(back.bases.at(0).dValue, 12.5);
        EXPECT_EQ(back.bases.at(0).crColor, 0x00FF00u);
        EXPECT_EQ(back.bases.at(1).dValue, -0.25);

        // Saved again without base lines: no count, the shipped base lines still there unread.
        MarketItemSettings plain = EditedSettings();
        plain.bases.clear();
        ASSERT_EQ(files.SaveItem(kInvestor, kCompareScale, plain), ItemFileStatus::Ok);
        const QJsonObject again =
            dialog_tests::ReadIniWithPython(f.Copy(kInvestor), e.pythonEncoding).value("COMPARE_YSCALE").toObject();
        EXPECT_FALSE(again.contains(QStringLiteral("BASE_CNT")));
        EXPECT_EQ(again.value(QStringLiteral("BASE_Value1")).toString(), QStringLiteral("1.000000"));
        ASSERT_EQ(CMarketItemFile(f.User(), f.User()).ReadItem("New_" + kInvestor, kCompareScale, 2, back),
                  ItemFileStatus::Ok);
        EXPECT_TRUE(back.bases.isEmpty());
    }
}

// A section holding its base-line count twice reads the first; saved without base lines,
// no count is left behind to bring the shipped base lines back.
TEST(ItemLibraryFiles, SavingWithoutBaseLinesLeavesNoSecondCount)
{
    MarketFolders f;
    const CMarketItemFile files(f.Sys(), f.User());
    MarketFolders::Write(f.Shipped(kInvestor),
                         QStringLiteral("[PRICE_YSCALE]\r\nBASE_CNT=x\r\nbase_cnt=3\r\nBASE_Value1=2.5\r\n"),
                         "utf-16-le");
    MarketItemSettings read;
    ASSERT_EQ(files.ReadItem(kInvestor, 0, 1, read), ItemFileStatus::Ok);
    EXPECT_TRUE(read.bases.isEmpty());
    ASSERT_EQ(files.SaveItem(kInvestor, 0, read), ItemFileStatus::Ok);
    MarketItemSettings back;
    ASSERT_EQ(CMarketItemFile(f.User(), f.User()).ReadItem("New_" + kInvestor, 0, 1, back), ItemFileStatus::Ok);
    EXPECT_TRUE(back.bases.isEmpty());
}

TEST(ItemLibraryFiles, SavingTheShippedValuesKeepsTheFileAndTheTradeHistorySavesItsText)
{
    MarketFolders f;
    const CMarketItemFile files(f.Sys(), f.User());

    // A shipped file whose section already holds every key the save writes, with the same
    // values: the copy is the shipped file, time stamp included.
    MarketItemSettings s;
    s.lines << MarketItemLine{};
    const QString same = QStringLiteral(
        "[NEWSNOTICE_YSCALE]\r\nETCGubun=0\r\nUseGubun=0\r\nDataGubun=1\r\nFloatPoint=-1\r\nTitle=1\r\n"
        "TitleObjDsp=0\r\nSUBDB_Color1=255\r\nSUBDB_Style1=0\r\nSUBDB_Weight1=1\r\nSUBDB_DrawType1=0\r\n"
        "SUBDB_SubType1=1\r\nSUBDB_SubType21=16711680\r\nSUBDB_SubType31=16711680\r\nSUBDB_SubType41=16711680\r\n"
        "SUBDB_SubType51=16711680\r\nMarket=그대로\r\n");
    MarketFolders::Write(f.Shipped(kInvestor), same, "utf-16-le");
    const QDateTime shippedTime(QDate(2009, 3, 4), QTime(5, 6, 7));
    {
        QFile shipped(f.Shipped(kInvestor));
        ASSERT_TRUE(shipped.open(QIODevice::ReadWrite));
        ASSERT_TRUE(shipped.setFileTime(shippedTime, QFileDevice::FileModificationTime));
    }
    ASSERT_EQ(files.SaveItem(kInvestor, 7, s), ItemFileStatus::Ok);
    EXPECT_EQ(MarketFolders::Bytes(f.Copy(kInvestor)), MarketFolders::Bytes(f.Shipped(kInvestor)));
    EXPECT_EQ(QFileInfo(f.Copy(kInvestor)).lastModified(), shippedTime);

    // The trade history's account text replaces the integer.
    MarketFolders::Write(f.Shipped(kTrades), QString(same).replace("ETCGubun=0", "ETCGubun=12345-01"), "utf-16-le");
    s.strEtcText = QStringLiteral("999-88");
    ASSERT_EQ(files.SaveItem(kTrades, 7, s), ItemFileStatus::Ok);
    EXPECT_EQ(dialog_tests::ReadIniWithPython(f.Copy(kTrades), "utf-16")
                  .value("NEWSNOTICE_YSCALE")
                  .toObject()
                  .value("ETCGubun")
                  .toString(),
              QStringLiteral("999-88"));
    MarketItemSettings back;
    ASSERT_EQ(files.ReadItem(kTrades, 7, 1, back), ItemFileStatus::Ok);
    EXPECT_EQ(back.strEtcText, QStringLiteral("12345-01")) << "the reset reads the shipped file";
    EXPECT_EQ(back.nEtcGubun, 12345) << "its leading number";
    // An empty account text stays a key with an empty value.
    s.strEtcText = QString();
    ASSERT_EQ(files.SaveItem(kTrades, 7, s), ItemFileStatus::Ok);
    const QJsonObject emptied =
        dialog_tests::ReadIniWithPython(f.Copy(kTrades), "utf-16").value("NEWSNOTICE_YSCALE").toObject();
    EXPECT_TRUE(emptied.contains(QStringLiteral("ETCGubun")));
    EXPECT_EQ(emptied.value(QStringLiteral("ETCGubun")).toString(), QString());

    // Only a shipped item can be saved; one that only the user folder holds is missing.
    MarketFolders::Write(f.User() + QStringLiteral("/Logic/Market/Mine.ind"), QStringLiteral("[PRICE_YSCALE]\r\n"),
                         "cp949");
    EXPECT_EQ(files.SaveItem(QStringLiteral("Mine"), 0, s), ItemFileStatus::Missing);
    EXPECT_EQ(files.ReadItem(QStringLiteral("Mine"), 0, 0, back), ItemFileStatus::Ok);
}

TEST(ItemLibraryFiles, ReadingGivesTheDefaultsAndRefusedOrDamagedFilesChangeNothing)
{
    MarketFolders f;
    const CMarketItemFile files(f.Sys(), f.User());
    MarketFolders::Write(f.Shipped(kInvestor),
                         QStringLiteral("[INDUSTRY_YSCALE]\r\nBASE_CNT=2\r\nBASE_Value1=12.500000\r\nBASE_Value2=\r\n"
                                        "SUBDB_Color1=7\r\n[DERIVE_YSCALE]\r\nBASE_CNT=100000\r\n"
                                        "[PRICE_YSCALE]\r\nBASE_CNT=-4\r\nDataGubun=abc\r\n"),
                         "cp949");

    // A section the file lacks: all defaults.
    MarketItemSettings s;
    ASSERT_EQ(files.ReadItem(kInvestor, 2, 1, s), ItemFileStatus::Ok);
    EXPECT_EQ(s.nDataGubun, 1);
    EXPECT_EQ(s.nFloatPoint, -1);
    EXPECT_EQ(s.bTitle, 1);
    ASSERT_EQ(s.lines.size(), 1);
    EXPECT_EQ(s.lines.at(0).crColor, 255u);
    EXPECT_EQ(s.lines.at(0).nSubType2, 0xFF0000);
    EXPECT_TRUE(s.bases.isEmpty());
    // Type 3's section: "12.500000" and nothing after the sign; a line past the file's.
    ASSERT_EQ(files.ReadItem(kInvestor, 3, 2, s), ItemFileStatus::Ok);
    ASSERT_EQ(s.bases.size(), 2);
    EXPECT_EQ(s.bases.at(0).dValue, 12.5);
    EXPECT_EQ(s.bases.at(1).dValue, 0.0);
    EXPECT_EQ(s.bases.at(1).crColor, 0x7F7F7Fu);
    EXPECT_EQ(s.lines.at(0).crColor, 7u);
    EXPECT_EQ(s.lines.at(1).crColor, 255u);
    // Counts beyond the chart's room and below zero; a number that is none.
    ASSERT_EQ(files.ReadItem(kInvestor, 5, 0, s), ItemFileStatus::Ok);
    EXPECT_EQ(s.bases.size(), CMarketItemFile::kBaseRoom);
    ASSERT_EQ(files.ReadItem(kInvestor, 0, 0, s), ItemFileStatus::Ok);
    EXPECT_TRUE(s.bases.isEmpty());
    EXPECT_EQ(s.nDataGubun, 0);

    // Failures leave the record as it was.
    MarketItemSettings kept;
    kept.nDataGubun = 42;
    const auto unchanged = [&] { return kept.nDataGubun == 42 && kept.lines.isEmpty(); };
    EXPECT_EQ(files.ReadItem(kInvestor, 16, 1, kept), ItemFileStatus::OpenError);
    EXPECT_EQ(files.ReadItem(QStringLiteral("없음"), 4, 1, kept), ItemFileStatus::Missing);
    EXPECT_TRUE(unchanged());
    for (const char* refused : {"../Market/투자자별_개인", "..\\Market\\투자자별_개인", "Market/x", "..", "C:x", ""}) {
        const QString name = QString::fromUtf8(refused);
        EXPECT_EQ(files.ReadItem(name, 4, 1, kept), ItemFileStatus::Missing) << refused;
        EXPECT_EQ(files.SaveItem(name, 4, EditedSettings()), ItemFileStatus::Missing) << refused;
        EXPECT_TRUE(files.FindItemFile(name).isEmpty()) << refused;
        EXPECT_TRUE(files.DefaultCopy(name).isEmpty()) << refused;
    }
    EXPECT_TRUE(unchanged());
    EXPECT_TRUE(QDir(f.UserMarket()).isEmpty());
    EXPECT_EQ(ItemFileMessage(ItemFileStatus::Missing), QStringLiteral("해당 파일이 존재하지 않습니다"));
    EXPECT_EQ(ItemFileMessage(ItemFileStatus::OpenError), QStringLiteral("파일 열기 오류"));

    // The comparison defaults by value scale: type 12 reads "comp_R2Coef.ind", section R2_YSCALE.
    EXPECT_TRUE(files.CompFile(8).isEmpty());
    EXPECT_TRUE(files.CompFile(12).endsWith(QStringLiteral("\\Logic\\Indica\\comp_R2Coef.ind")));
    MarketItemSettings comp;
    ASSERT_EQ(files.ReadComp(12, 2, comp), ItemFileStatus::Ok) << "a missing file gives the defaults";
    EXPECT_EQ(comp.lines.at(0).crColor, 0u);
    EXPECT_EQ(comp.lines.at(0).nSubType2, 0xFF0000);
    MarketFolders::Write(f.Sys() + QStringLiteral("/Logic/Indica/COMP_r2coef.IND"),
                         QStringLiteral("[R2_YSCALE]\r\nSUBDB_Name1=결정계수%기간%아주아주아주아주아주아주아주아주아주아주아주아주\r\n"
                                        "SUBDB_Color1=255\r\nFloatPoint=2\r\nVAR_CNT=2\r\nVAR_Name1=기간\r\nVAR_Data1=0\r\n"
                                        "VAR_Value1=20.000000\r\nVAR_Name2=가격\r\nVAR_Data2=3\r\nVAR_Value2=1\r\n"
                                        "[SPREAD_YSCALE]\r\nSUBDB_Color1=9\r\n"),
                         "utf-16-le");
    ASSERT_EQ(files.ReadComp(12, 2, comp), ItemFileStatus::Ok);
    EXPECT_EQ(comp.lines.at(0).strName.size(), 29);
    EXPECT_EQ(comp.lines.at(0).crColor, 255u);
    EXPECT_EQ(comp.lines.at(1).crColor, 0u);
    EXPECT_EQ(comp.nFloatPoint, 2);
    ASSERT_EQ(comp.vars.size(), 2);
    EXPECT_EQ(comp.vars.at(0).strName, QStringLiteral("기간"));
    EXPECT_EQ(comp.vars.at(0).dValue, 20.0);
    EXPECT_EQ(comp.vars.at(1).nData, 3);
    // A comparison file that is there but cannot be read (a folder of its name) is refused.
    ASSERT_TRUE(QDir().mkpath(f.Sys() + QStringLiteral("/Logic/Indica/comp_BetaCoef.ind")));
    EXPECT_EQ(files.ReadComp(13, 2, kept), ItemFileStatus::OpenError);
    EXPECT_TRUE(unchanged());

    // A short indicator item file loads into nothing: the record stays as it was.
    CDBSubINDICA item;
    item.m_category = 2;
    item.m_decimalPlaces = 3;
    ASSERT_TRUE(WriteArchiveFile(f.Sys() + QStringLiteral("/Logic/Indica/Whole.ind"), item));
    QByteArray bytes = MarketFolders::Bytes(f.Sys() + QStringLiteral("/Logic/Indica/Whole.ind"));
    QFile cut(f.Sys() + QStringLiteral("/Logic/Indica/Short.ind"));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    cut.write(bytes.left(bytes.size() / 2));
    cut.close();
    const QString found =
        FindItemFile(&GetPath_Logic_Indica, f.Sys(), f.User(), QStringLiteral("short"), QStringLiteral(".ind"));
    ASSERT_FALSE(found.isEmpty());
    CDBSubINDICA shown;
    shown.m_category = 9;
    EXPECT_EQ(LoadItemRecord(found, shown), ItemFileStatus::OpenError);
    EXPECT_EQ(shown.m_category, 9);
    EXPECT_EQ(shown.m_decimalPlaces, -1);
    EXPECT_EQ(LoadItemRecord(f.Sys() + QStringLiteral("/Logic/Indica/Whole.ind"), shown), ItemFileStatus::Ok);
    EXPECT_EQ(shown.m_decimalPlaces, 3);
    EXPECT_EQ(LoadItemRecord(QString(), shown), ItemFileStatus::Missing);
    EXPECT_TRUE(DefaultCopyFile(&GetPath_Logic_Indica, f.User(), QStringLiteral("../x"), QStringLiteral(".ind")).isEmpty());
}

TEST(ItemLibraryFiles, AFailedSaveKeepsTheEarlierCopyWhole)
{
    MarketFolders f;
    const CMarketItemFile files(f.Sys(), f.User());
    MarketFolders::Write(f.Shipped(kInvestor), QStringLiteral("[COMPARE_YSCALE]\r\nDataGubun=1\r\n"), "cp949");
    const QByteArray earlier("[COMPARE_YSCALE]\r\nDataGubun=4\r\n");
    {
        QFile copy(f.Copy(kInvestor));
        ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
        copy.write(earlier);
    }
    MarketItemSettings s = EditedSettings();
    for (int i = 0; i < 20; ++i)
        s.lines << MarketItemLine{};

    // Files of this process may grow to 600 bytes: the copy is made, a later write fails.
    ItemFileStatus status = ItemFileStatus::Ok;
    {
        const FileSizeLimit limit(600);
        ASSERT_TRUE(limit.IsSet());
        status = files.SaveItem(kInvestor, kCompareScale, s);
    }

    EXPECT_EQ(status, ItemFileStatus::SaveError);
    EXPECT_EQ(ItemFileMessage(status), QStringLiteral("파일 저장 오류"));
    EXPECT_EQ(MarketFolders::Bytes(f.Copy(kInvestor)), earlier);
    EXPECT_EQ(QDir(f.UserMarket()).entryList(QDir::Files | QDir::Hidden), QStringList{"New_" + kInvestor + ".ind"})
        << "no temporary file is left";

    // Without the limit the same save replaces the copy; an item record saved into a folder
    // that is not there fails without a file.
    EXPECT_EQ(files.SaveItem(kInvestor, kCompareScale, s), ItemFileStatus::Ok);
    EXPECT_NE(MarketFolders::Bytes(f.Copy(kInvestor)), earlier);
    CDBSubINDICA record;
    EXPECT_EQ(SaveItemRecord(f.User() + QStringLiteral("/Logic/None/New_x.ind"), record), ItemFileStatus::SaveError);
    EXPECT_FALSE(QFileInfo::exists(f.User() + QStringLiteral("/Logic/None")));
}
