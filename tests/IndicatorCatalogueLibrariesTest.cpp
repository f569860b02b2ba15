// The shipped catalogue of chart items as the chart of screen 0501 reads it: every entry of
// every item library in the chart's system folder has its definition, which its record class
// reads, and every definition file there has its entry; the formula manager's function
// library and help, and the sample user's favourites, agree with them; the names the pickers
// filter by stand in their libraries as they are spelt there.
#include "ChartScreenSupport.h"
#include "SampleRunSupport.h"

#include "ChartDialogs/ItemLibrary.h"
#include "ChartKernel/ChartPaths.h"
#include "ChartKernel/DBSubFILL.h"
#include "ChartKernel/DBSubFUNCT.h"
#include "ChartKernel/DBSubINDICA.h"
#include "ChartKernel/DBSubOPTIMIZE.h"
#include "ChartKernel/DBSubPATTERN.h"
#include "ChartKernel/DBSubREGION.h"
#include "ChartKernel/DBSubSIGNAL.h"
#include "ChartKernel/ItemFileNames.h"
#include "ChartKernel/NameListFile.h"
#include "ChartPaint/BasicBlock.h"
#include "platform/Archive.h"
#include "platform/Paths.h"
#include "platform/Profile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSet>

#include <functional>
#include <memory>

namespace {

// A definition read by its record class: its name, or why it was not read.
using RecordReader = std::function<bool(const QString& path, QString& name, QString& error)>;

template <class Record> RecordReader ReaderOf()
{
    return [](const QString& path, QString& name, QString& error) {
        Record record;
        if (!ReadArchiveFile(path, record, &error))
            return false;
        name = record.m_name;
        return true;
    };
}

struct LibraryKind {
    int kind;
    const char* what;
    RecordReader read;
};

QStringList Names(const QList<ItemLibraryEntry>& entries)
{
    QStringList names;
    for (const ItemLibraryEntry& entry : entries)
        names.append(entry.name);
    return names;
}

// The base names of the files of one extension in a folder.
QSet<QString> FileNames(const QString& folder, const QString& extension)
{
    QSet<QString> names;
    for (const QString& file : QDir(ResolvePath(folder)).entryList({QStringLiteral("*") + extension}, QDir::Files))
        names.insert(file.left(file.size() - extension.size()).toLower());
    return names;
}

TEST(IndicatorCatalogue, EveryLibraryEntryHasItsDefinitionAndEveryDefinitionItsEntry)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    const CItemLibrary library(s.pane->GetPathChtSys(), s.pane->GetPathChtUser());

    const LibraryKind kinds[] = {
        {2, "indicators", ReaderOf<CDBSubINDICA>()}, {8, "strategies", ReaderOf<CDBSubOPTIMIZE>()},
        {9, "signals", ReaderOf<CDBSubSIGNAL>()},    {10, "patterns", ReaderOf<CDBSubPATTERN>()},
        {11, "regions", ReaderOf<CDBSubREGION>()},   {12, "fills", ReaderOf<CDBSubFILL>()},
    };
    for (const LibraryKind& kind : kinds) {
        SCOPED_TRACE(kind.what);
        const ItemKindFiles* files = FindItemKindFiles(kind.kind);
        ASSERT_TRUE(files);
        const QList<ItemLibraryEntry> entries = library.ReadSystem(kind.kind);
        EXPECT_FALSE(entries.isEmpty()) << "the library " << files->library << " lists nothing";
        QSet<QString> listed;
        for (const ItemLibraryEntry& entry : entries) {
            SCOPED_TRACE(entry.name.toStdString());
            const QString fileName = library.GetObjFileNameFromDBName(kind.kind, entry.name);
            EXPECT_FALSE(listed.contains(fileName.toLower())) << "listed twice";
            listed.insert(fileName.toLower());
            QString name;
            QString error;
            EXPECT_TRUE(kind.read(ResolvePath(library.ItemFile(kind.kind, fileName, 0)), name, error))
                << "no definition read from " << library.ItemFile(kind.kind, fileName, 0).toStdString() << ": "
                << error.toStdString();
            EXPECT_EQ(name, entry.name) << "the definition names another item";
            int user = -1;
            const int classCode = library.GetObjLibraryInfo(entry.name, kind.kind, user);
            EXPECT_EQ(user, 0) << "not found as a shipped item";
            if (kind.kind == 2 || kind.kind == 12) {
                EXPECT_TRUE(classCode >= 0 && classCode <= 4) << "class code " << classCode;
            }
            // Groups: indicators 0-9, signals 0-1, patterns 0-6, fills one of 0, 1 and 4.
            const QList<int> groups = CItemLibrary::ScaleGroups(entry.scale);
            if (kind.kind == 2 || kind.kind == 9 || kind.kind == 10 || kind.kind == 12) {
                EXPECT_FALSE(groups.isEmpty()) << "filed under no group";
            }
            const int top = kind.kind == 2 ? 9 : kind.kind == 9 ? 1 : kind.kind == 10 ? 6 : 4;
            for (const int group : groups)
                EXPECT_TRUE(group >= 0 && group <= top && (kind.kind != 12 || (group != 2 && group != 3)))
                    << "group " << group;
        }
        const QSet<QString> defined = FileNames(files->folder(s.pane->GetPathChtSys()), QLatin1String(files->extension));
        for (const QString& file : defined)
            EXPECT_TRUE(listed.contains(file)) << "the definition " << file.toStdString() << files->extension
                                               << " stands in no entry of " << files->library;
    }

    // The comparison analyses are built in and stand in no library.
    const QStringList indicators = Names(library.ReadSystem(2));
    for (const QString& compared : CItemLibrary::CompareIndicatorNames())
        EXPECT_FALSE(indicators.contains(compared, Qt::CaseInsensitive)) << compared.toStdString();

    // The sample user's favourites are shipped indicators.
    QFile favourites(ResolvePath(GetPath_Local(s.pane->GetPathChtUser(), QString()) + QStringLiteral("ConcernIndica.inf")));
    ASSERT_TRUE(favourites.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromLocal8Bit(favourites.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    EXPECT_FALSE(lines.isEmpty());
    for (const QString& line : lines) {
        int user = -1;
        EXPECT_GE(library.FindIndicaClassCode(line.section(QLatin1Char('@'), 0, 0), user), 0) << line.toStdString();
        EXPECT_EQ(user, 0) << line.toStdString();
    }

    // The built-in functions of the formula manager: each with its function file.
    const QString functions = GetPath_Logic_Funct(s.pane->GetPathChtSys());
    NameListOptions system;
    system.sections = {QStringLiteral("System")};
    const QStringList functionNames = ReadNameList(functions + QStringLiteral("New_function.dat"), system);
    EXPECT_FALSE(functionNames.isEmpty());
    QSet<QString> listedFunctions;
    for (const QString& name : functionNames) {
        listedFunctions.insert(name.toLower());
        CDBSubFUNCT record;
        QString error;
        EXPECT_TRUE(ReadArchiveFile(ResolvePath(functions + name + QStringLiteral(".fct")), record, &error))
            << name.toStdString() << ": " << error.toStdString();
        EXPECT_EQ(record.m_name, name);
        EXPECT_TRUE(record.m_formula.startsWith(name + QLatin1Char('('), Qt::CaseInsensitive))
            << name.toStdString() << ": " << record.m_formula.toStdString();
    }
    for (const QString& file : FileNames(functions, QStringLiteral(".fct")))
        EXPECT_TRUE(listedFunctions.contains(file)) << file.toStdString() << ".fct stands in no entry";

    // The help of the language's six categories, each entry with its usage and meaning.
    const QString help = GetPath_Logic(s.pane->GetPathChtSys()) + QStringLiteral("LogicHelp.inf");
    for (const char* category : {"기본예약어", "데이터변수", "기본연산자", "구문함수", "연산함수", "조건문"}) {
        const QString section = QString::fromUtf8(category);
        const int count = GetPrivateProfileInt(section, QStringLiteral("Count"), 0, help);
        EXPECT_GT(count, 0) << category;
        for (int i = 1; i <= count; ++i) {
            EXPECT_FALSE(GetPrivateProfileString(section, QStringLiteral("key%1").arg(i), {}, help).isEmpty()) << category << i;
            EXPECT_FALSE(GetPrivateProfileString(section, QStringLiteral("Kmean%1").arg(i), {}, help).isEmpty()) << category << i;
        }
    }

    // The user's own items live in the user's chart folder: the installation ships no file in
    // any user's chart logic folders, so that a new release, which rewrites the system chart
    // folder, never replaces them; one saved there (as the formula manager saves it) is listed
    // beside the shipped ones, as the user's.
    QDirIterator shipped(terminal.sample.install.path(QStringLiteral("UserData")), QDir::Files,
                         QDirIterator::Subdirectories);
    while (shipped.hasNext()) {
        const QString file = shipped.next();
        EXPECT_FALSE(file.contains(QStringLiteral("/Chart/Logic/"), Qt::CaseInsensitive)) << file.toStdString();
    }
    const QString userFolder = GetPath_Logic_Indica(s.pane->GetPathChtUser());
    ASSERT_TRUE(QDir().mkpath(ResolvePath(userFolder)));
    CDBSubINDICA mine;
    mine.m_name = QStringLiteral("나의RSI");
    CDBSubINDICA_ELM line;
    line.m_lineName = QStringLiteral("RSI");
    line.m_formula = QStringLiteral("RSI(C, 9)");
    mine.m_lines.append(line);
    ASSERT_TRUE(WriteArchiveFile(ResolvePath(userFolder) + QStringLiteral("/나의RSI.ind"), mine));
    const QString userLibrary = userFolder + QStringLiteral("New_indica.dat");
    ASSERT_TRUE(WritePrivateProfileString(QStringLiteral("User"), QStringLiteral("Count"), QStringLiteral("1"), userLibrary));
    ASSERT_TRUE(WritePrivateProfileString(QStringLiteral("User"), QStringLiteral("Name0"), mine.m_name, userLibrary));
    EXPECT_EQ(Names(library.ReadUser(2)), QStringList{mine.m_name});
    EXPECT_EQ(Names(library.ReadSystem(2)), indicators) << "the shipped list changed";
    int user = -1;
    EXPECT_EQ(library.FindIndicaClassCode(mine.m_name, user), 4);
    EXPECT_EQ(user, 1);
}

// The names the pickers, the task bar's search and its FX filter know the shipped items by,
// each spelt as it stands in its library.
TEST(IndicatorCatalogue, TheNamedItemsStandInTheirLibraries)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    const CItemLibrary library(s.pane->GetPathChtSys(), s.pane->GetPathChtUser());
    const struct {
        int kind;
        QStringList names;
    } named[] = {
        {2,
         {"EOM", "PVO", "VolumeOscillator", "VolumeROC", "Volume&PriceiceInSync", "EMV", "ArmsEMV", "AccumDistribution",
          "BPDL_RelativeVolumeIndex", "ChaikinMoneyFlow", "ChaikinOscillator", "DailyVolumeIndex", "DemandIndex",
          "ForceIndex", "HPI(HerrickPayoffIndex)", "KlingerOscillator", "MoneyFlowIndex", "Morris_IntradayAccumulator",
          "MovingBalanceIndicator", "NegativeVolumeIndex", "OBV", "PVT", "가격거래결정분석", "가격거래공분산",
          "가격거래베타분석", "가격거래상관분석", "SlopeOfVolume", "Volume&&PriceAccum", "가격이동평균", "거래량이동평균",
          "이평그물지표", "일목균형지표", "Box지표", "거래대금", "일간누적거래대금", "미결제약정", "미결제증감", "MACD", "RSI"}},
        {9,
         {"거래량급감", "거래량급증", "거래량최고치갱신", "거래량최저치갱신", "무거래종목", "EOM기준선 상향돌파",
          "EOM기준선 하향돌파", "N일평균거래량M주이상", "OBV-sig와 골든크로스", "OBV-sig와 데드크로스", "MFI과열권이탈",
          "MFI과열권진입", "MFI침체권이탈", "MFI침체권진입"}},
        {11,
         {"Chaikin'sOscillator과열구간", "Chaikin'sOscillator침체구간", "EOM강세구간", "EOM약세구간",
          "MoneyFlowIndex과열구간", "MoneyFlowIndex침체구간", "NVI기준선강세구간", "NVI기준선약세구간", "PVI기준선강세구간",
          "PVI기준선약세구간", "VR강세구간", "VR약세구간", "MFI강세구간", "MFI약세구간"}},
        {8, {"Chaikin'sOscillator전략", "EOM기준값돌파", "NVI기준선교차", "PVI기준선교차", "VR기준값돌파", "GoldenCross"}},
    };
    for (const auto& kind : named) {
        const QStringList names = Names(library.ReadSystem(kind.kind));
        for (const QString& name : kind.names)
            EXPECT_TRUE(names.contains(name)) << "kind " << kind.kind << ": " << name.toStdString();
    }
}

} // namespace
