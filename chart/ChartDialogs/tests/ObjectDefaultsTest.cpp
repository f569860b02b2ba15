// An item's defaults as the objects page and the object dialogs keep and restore them: the
// field sets of each variant, lists paired over their common part, and the files (found in
// the system chart folder first, written atomically, the stale system copy removed unless
// it is the copy just written, damaged definitions refused).
#include "LogicObjectsSupport.h"

#include "ChartDialogs/ObjectDefaults.h"
#include "ChartDialogs/ObjectFieldNames.h"

#include "TestMain/FileSizeLimit.h"

#include "ChartKernel/ChartPaths.h"
#include "platform/Archive.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>

// A named namespace keeps the namespaces used below out of the files compiled with this one.
namespace object_defaults_test {

using namespace object_defaults;
using namespace object_fields;

// Every test of the suite, the page's and the files' alike, shares one fixture class.
using ObjectDefaults = logic_tests::DefaultsPage;

using logic_tests::Bytes;
using logic_tests::EditIndicator;
using logic_tests::Image;

// A definition of lines lines and two variables, every setting at its default.
void Define(CDBSubINDICA& d, int lines)
{
    // The names def0, def1 tell these lines apart from the edited object's obj0, obj1, obj2, so a
    // later check can say which side a line came from. The formula "C" marks a line of the
    // definition in the same way: a line rebuilt from the object has no formula.
    for (int i = 0; i < lines; ++i) {
        CDBSubINDICA_ELM& line = d.m_lines.emplace_back();
        line.m_lineName = QStringLiteral("def%1").arg(i);
        line.m_formula = QStringLiteral("C");
    }
    // Two variables stand against the object's three values, and one base line against its two.
    // The unequal lengths are what let the tests tell pairing over the common part from replacing
    // a list.
    d.m_variables.append({QStringLiteral("단기"), 0, 12});
    d.m_variables.append({QStringLiteral("장기"), 0, 26});
    d.m_baseLines.append({0, 50.0, 0, 0x7F7F7F, 0, 1});
}

// The object edited by EditIndicator has three lines and the stored definition two. A variant that
// rebuilds the lines therefore ends with 3, and one that pairs them by position ends with 2. The
// case's line count serves below as the mark of which of the two happened.
TEST_F(ObjectDefaults, EachSaveVariantCopiesItsFieldSet)
{
    struct Case {
        const char* variant;
        IndicaSaveFields fields;
        const char* name;
        int lines;         // lines of the saved definition
        bool drawOption3;  // the third draw option and the bar colours saved
        bool colourBases;
        bool bandColours;
        bool signal;
    };
    // The same name can give different results under different variants. The net indicator is
    // rebuilt to three lines by the page and the average dialog, but paired down to two by the
    // indicator dialog and the frame. A change to one field set has to be checked against each of
    // its rows here.
    const Case cases[] = {
        {"page, one-line indicator", kPageIndicaSave, "MACD", 2, true, true, true, true},
        {"page, averages", kPageIndicaSave, "가격이동평균", 3, true, true, true, false},
        {"page, net", kPageIndicaSave, "이평그물지표", 3, true, true, true, false},
        {"dialog, indicator", kDialogIndicaSave, "MACD", 2, false, false, false, true},
        {"dialog, averages", kDialogIndicaSave, "거래량이동평균", 3, false, false, false, true},
        {"dialog, net pairs its lines", kDialogIndicaSave, "이평그물지표", 2, false, false, false, true},
        {"frame, averages", kFrameIndicaSave, "가격이동평균", 3, true, true, false, true},
        {"frame, net pairs its lines", kFrameIndicaSave, "이평그물지표", 2, true, true, false, true},
        {"average dialog, net", kAverageDialogSave, "이평그물지표", 3, false, false, false, false},
        {"average dialog, indicator", kAverageDialogSave, "MACD", 2, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant);
        CProperty_INDICA object;
        EditIndicator(object, QString::fromUtf8(c.name));
        // The second record gets the same definition but is not stored into. It gives the expected
        // value wherever a variant must leave a setting as it was.
        CDBSubINDICA saved, read;
        Define(saved, 2);
        Define(read, 2);
        StoreIndicaDefaults(object, saved, c.fields);

        // These five settings are expected under each variant in the table, so they have no column
        // of their own. The expected values are the object's, not the definition's defaults.
        EXPECT_EQ(saved.m_decimalPlaces, 3);
        EXPECT_EQ(saved.m_showTitle, 0);
        EXPECT_EQ(TitleObjDsp(saved), 4);
        EXPECT_EQ(FillBand(saved), 1);
        EXPECT_EQ(PeriodSignal(saved), 1);
        // A field outside the variant's set must keep the definition's own value. With band
        // colours saved, the result is the object's 0x111111; without them it equals the untouched
        // record.
        EXPECT_EQ(BandUp(saved), c.bandColours ? 0x111111u : BandUp(read));
        EXPECT_EQ(SignalPeriod(saved), c.signal ? 9 : SignalPeriod(read));
        EXPECT_EQ(SignalYValue(saved), c.signal ? 1 : 0);
        ASSERT_EQ(saved.m_lines.size(), c.lines);
        for (int i = 0; i < c.lines; ++i) {
            const CDBSubINDICA_ELM& line = saved.m_lines.at(i);
            EXPECT_EQ(line.m_lineName, QStringLiteral("obj%1").arg(i));
            EXPECT_EQ(line.m_color, COLORREF(0x10 + i));
            EXPECT_EQ(DrawOption2(line), 6);
            EXPECT_EQ(ShowYValue(line), 1);
            // A rebuilt line has nothing but the saved settings; a paired one keeps the rest.
            const CDBSubINDICA_ELM kept = c.lines == 3 ? CDBSubINDICA_ELM{} : read.m_lines.at(i);
            // The object carries no formula, so a rebuilt line loses the definition's "C" while a
            // paired line keeps it. This is the visible price of rebuilding and the reason the two
            // ways must not be swapped.
            EXPECT_EQ(line.m_formula, c.lines == 3 ? QString() : QStringLiteral("C"));
            EXPECT_EQ(DrawOption3(line), c.drawOption3 ? 7 : (c.lines == 3 ? 0 : DrawOption3(kept)));
            EXPECT_EQ(Bar2(line), c.drawOption3 ? 9u : (c.lines == 3 ? 0u : Bar2(kept)));
            EXPECT_EQ(ColorBase(line), c.colourBases ? 10 : (c.lines == 3 ? 0 : ColorBase(kept)));
        }
        // Values by position over the common part; names stay; bases replaced.
        ASSERT_EQ(saved.m_variables.size(), 2);
        EXPECT_EQ(saved.m_variables.at(1).m_name, QStringLiteral("장기"));
        EXPECT_EQ(saved.m_variables.at(1).m_type, 0);
        // The object's values run 100, 101, 102. With two variables in the definition, the second
        // takes 101 and the third value has no place to go, so the list stays at two entries.
        EXPECT_EQ(saved.m_variables.at(1).m_value, 101.0);
        ASSERT_EQ(saved.m_baseLines.size(), 2);
        EXPECT_EQ(saved.m_baseLines.at(1), (CDBSubINDICA_BASE{2, 30.0, 1, 0x444444, 3, 1}));
    }
}

// The lengths now work the other way: a definition of two lines is laid over an object of three.
// Pairing leaves the third line of the object standing, while rebuilding shortens the object to
// the definition's two.
TEST_F(ObjectDefaults, EachResetVariantCopiesItsFieldSetOverTheCommonPart)
{
    struct Case {
        const char* variant;
        IndicaResetFields fields;
        int objectLines; // the object's lines after the reset
        bool colourBases;
        bool bandColours;
    };
    const Case cases[] = {
        {"page", kPageIndicaReset, 3, true, true},
        {"dialogs", kDialogIndicaReset, 3, true, false},
        {"average dialog rebuilds the lists", kAverageDialogReset, 2, false, false},
    };
    CDBSubINDICA definition;
    Define(definition, 2);
    // These settings are moved off their defaults so that a copied value can be told from a field
    // that was not touched. The line styles and colour bases below are set for the same reason.
    BandUp(definition) = 0xABCDEF;
    SignalPeriod(definition) = 21;
    SignalBarColorBase(definition) = 3;
    for (CDBSubINDICA_ELM& line : definition.m_lines) {
        line.m_lineStyle = 1;
        ColorBase(line) = 2;
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant);
        CProperty_INDICA object;
        EditIndicator(object, QStringLiteral("MACD"));
        ApplyIndicaDefinition(definition, object, c.fields);

        // The edited object starts with other values here, as the save test shows by storing 3
        // decimal places and a filled band from it. Finding -1 and 0 therefore proves that the
        // definition's defaults were copied over.
        EXPECT_EQ(object.m_floatingPoint, -1);
        EXPECT_EQ(FillBand(object), 0);
        EXPECT_EQ(BandUp(object), c.bandColours ? 0xABCDEFu : 0x111111u);
        EXPECT_EQ(object.m_signalPeriod, 21);
        EXPECT_EQ(SignalBarColorBase(object), 3);
        ASSERT_EQ(object.m_lines.size(), c.objectLines);
        EXPECT_EQ(object.m_lines.at(1).m_lineName, QStringLiteral("def1"));
        EXPECT_EQ(object.m_lines.at(1).m_style, 1);
        // In the rebuilt case the line is new and this variant does not copy the colour base, so
        // it reads 0 although the definition holds 2. The two pairing variants copy the 2.
        EXPECT_EQ(ColorBase(object.m_lines.at(1)), c.colourBases ? 2 : 0);
        if (c.objectLines == 3) {
            EXPECT_EQ(object.m_lines.at(2).m_lineName, QStringLiteral("obj2")) << "past the definition's lines";
        }
        // Paired values keep the object's names and types; a rebuilt list takes the definition's.
        const bool rebuilt = c.fields.rebuildLists;
        ASSERT_EQ(object.m_params.size(), rebuilt ? 2 : 3);
        EXPECT_EQ(object.m_params.at(1).m_value, 26.0);
        EXPECT_EQ(object.m_params.at(1).m_name, rebuilt ? QStringLiteral("장기") : QStringLiteral("v1"));
        EXPECT_EQ(object.m_params.at(1).m_data, rebuilt ? 0 : 1);
        if (!rebuilt) {
            EXPECT_EQ(object.m_params.at(2).m_value, 102.0);
        }
        // Base lines are replaced in all three variants, even where lines and values are paired:
        // the object's two become the definition's single line at 50.
        ASSERT_EQ(object.m_baseLines.size(), 1);
        EXPECT_EQ(object.m_baseLines.at(0).m_value, 50.0);
    }
}

TEST_F(ObjectDefaults, LogicKindsCopyTheirFieldsEachWayOverTheCommonPart)
{
    // A strategy of two entries against a definition of four rules, both ways.
    CDBSubOPTIMIZE strategyItem;
    // The values are derived from the index so that each rule can be recognised. Rule 1 has colour
    // 0x101, signal type 5 and position 1, which are the numbers expected in the object's entry 1
    // after the reset.
    for (int k = 0; k < 4; ++k)
        strategyItem.m_rules.append({k, COLORREF(0x100 + k), 4 + k, k % 3, QStringLiteral("f")});
    strategyItem.m_variables.append({QStringLiteral("기간"), 4, 14.0, 5.0, 30.0, 1.0});
    strategyItem.m_riseColor = 0x0000AA;
    CProperty_OPTIMIZE strategy;
    strategy.m_lines.resize(2);
    strategy.m_params.resize(1);
    RiseColor(strategy) = 0x0000BB;
    for (const LogicFields set : {LogicFields::ObjectsPage, LogicFields::ObjectDialogs}) {
        SCOPED_TRACE(set == LogicFields::ObjectsPage ? "page" : "dialogs");
        CProperty_OPTIMIZE reset;
        // Each pass resets a fresh copy, so what the page's field set wrote cannot hide a field
        // that the dialogs' set leaves out. The saved record below is copied anew for the same
        // reason.
        reset.CopyProperty(&strategy);
        ApplyLogicDefinition(strategyItem, reset, set);
        ASSERT_EQ(reset.m_lines.size(), 2);
        EXPECT_EQ(reset.m_lines.at(1).m_color, 0x101u);
        EXPECT_EQ(SignalType(reset.m_lines.at(1)), 5);
        EXPECT_EQ(SignalPos(reset.m_lines.at(1)), 1);
        EXPECT_EQ(reset.m_params.at(0).m_furtherValue2, 30.0);
        EXPECT_EQ(RiseColor(reset), set == LogicFields::ObjectsPage ? 0x0000AAu : 0x0000BBu);
        CDBSubOPTIMIZE saved;
        saved.CopyDataBase(&strategyItem);
        StoreLogicDefaults(strategy, saved, set);
        ASSERT_EQ(saved.m_rules.size(), 4);
        // The object's two entries have default colours, so rules 0 and 1 lose theirs. Rules 2 and
        // 3 have no partner and keep their own, and the formula stays in every case because an
        // object's entry does not supply one.
        EXPECT_EQ(saved.m_rules.at(1).m_color, 0u);
        EXPECT_EQ(saved.m_rules.at(3).m_color, 0x103u) << "past the object's entries";
        EXPECT_EQ(saved.m_rules.at(1).m_formula, QStringLiteral("f"));
    }

    // A pattern: its line values win over the candles' fourth values; its variables go into
    // the object in the page's reset and into the definition in the dialogs' save only.
    CDBSubPATTERN patternItem;
    patternItem.m_candles.append(CDBSubPATTERN_BONG{{10, 25, 0, 15}});
    patternItem.m_linePoints.append(CDBSubPATTERN_LINE{40});
    patternItem.m_variables.append({QStringLiteral("n"), 0, 3.0});
    patternItem.m_lineStyle = 2;
    patternItem.m_patternKind = 1;
    CProperty_PATTERN pattern;
    pattern.m_candles.resize(2);
    pattern.m_candles[1].m_candleValue4 = 99;
    pattern.m_params.append({QStringLiteral("n"), 0, 7.0});
    for (const LogicFields set : {LogicFields::ObjectsPage, LogicFields::ObjectDialogs}) {
        const bool page = set == LogicFields::ObjectsPage;
        SCOPED_TRACE(page ? "page" : "dialogs");
        CProperty_PATTERN reset;
        reset.CopyProperty(&pattern);
        ApplyLogicDefinition(patternItem, reset, set);
        EXPECT_EQ(reset.m_candles.at(0).m_candleValue2, 25);
        // The definition's first candle has 15 as its fourth value and its first line point is 40;
        // 40 is the one that arrives. The object's second candle has no partner in the definition
        // and keeps its 99.
        EXPECT_EQ(reset.m_candles.at(0).m_candleValue4, 40);
        EXPECT_EQ(reset.m_candles.at(1).m_candleValue4, 99);
        EXPECT_EQ(PatternOption(reset), 1);
        EXPECT_EQ(reset.m_style, page ? 2 : 0);
        EXPECT_EQ(reset.m_params.at(0).m_value, page ? 3.0 : 7.0);
        CDBSubPATTERN saved;
        saved.CopyDataBase(&patternItem);
        StoreLogicDefaults(pattern, saved, set);
        // The object's first candle is still at its defaults, so saving replaces 10, 25, 0, 15
        // with zeros, and the line point 40 with 0, under both field sets.
        EXPECT_EQ(saved.m_candles.at(0).m_values, (std::array<qint32, 4>{0, 0, 0, 0}));
        EXPECT_EQ(saved.m_linePoints.at(0).m_value, 0);
        EXPECT_EQ(saved.m_lineStyle, page ? 0 : 2);
        EXPECT_EQ(saved.m_variables.at(0).m_value, page ? 3.0 : 7.0);
    }

    // A fill's decimal places are the page's only.
    CDBSubFILL fillItem;
    fillItem.m_decimalPlaces = 2;
    fillItem.m_areaStyle = 3;
    for (const LogicFields set : {LogicFields::ObjectsPage, LogicFields::ObjectDialogs}) {
        CProperty_FILL fill;
        ApplyLogicDefinition(fillItem, fill, set);
        // Without the page's field set the fill keeps -1, the value it was created with. The area
        // style is copied by both sets, so 3 is expected either way.
        EXPECT_EQ(FloatPoint(fill), set == LogicFields::ObjectsPage ? 2 : -1);
        EXPECT_EQ(RectStyle(fill), 3);
    }
}

TEST_F(ObjectDefaults, NetRangesAndOpenErrorTexts)
{
    const QString endFirst = QStringLiteral("시작값이 종료값보다 클수 없습니다! 시작 종료값이 저장되지 않습니다");
    const QString stepNext = QStringLiteral("중가값이 0보다 적을수 없습니다! 시작 종료값이 저장되지 않습니다");
    struct Range {
        NetRange range;
        QStringList problems;
    };
    // Equal ends count as a problem, as 20 to 20 shows, and so does a step of zero. When both
    // rules are broken the texts come in a fixed order, the range's first and the step's second.
    const Range ranges[] = {
        {{5, 60, 2}, {}},
        {{20, 20, 5}, {endFirst}},
        {{5, 60, 0}, {stepNext}},
        {{60, 5, -1}, {endFirst, stepNext}},
    };
    for (const Range& r : ranges)
        EXPECT_EQ(NetRangeProblems(r.range), r.problems) << r.range.start << ' ' << r.range.end << ' ' << r.range.step;

    struct Text {
        int kind;
        Operation operation;
        const char* text;
    };
    // The two texts differ by a single space, and which one applies depends on both the kind and
    // the operation: kind 9 has the space on a reset and lacks it on a save. The comparison is
    // exact, so the spacing must be kept.
    const Text texts[] = {
        {2, Operation::Reset, "파일 열기 오류"}, {8, Operation::Save, "파일 열기 오류"},
        {9, Operation::Reset, "파일 열기 오류"}, {9, Operation::Save, "파일 열기오류"},
        {10, Operation::Reset, "파일 열기오류"}, {10, Operation::Save, "파일 열기오류"},
        {11, Operation::Save, "파일 열기 오류"}, {12, Operation::Reset, "파일 열기 오류"},
    };
    for (const Text& t : texts)
        EXPECT_EQ(OpenErrorText(t.kind, t.operation), QString::fromUtf8(t.text)) << t.kind;
}

// A system and a user chart folder with their signal folders.
class ChartFolders {
public:
    // Both trees are created even when one folder is to serve as both. The temporary directory
    // belongs to this object and goes with it, so the paths it hands out hold only while it lives.
    explicit ChartFolders(bool oneFolder = false) : m_oneFolder(oneFolder)
    {
        for (const char* folder : {"sys/Logic/Signal", "user/Logic/Signal"})
            QDir().mkpath(m_dir.filePath(QString::fromLatin1(folder)));
    }
    QString Sys() const { return m_dir.filePath(QStringLiteral("sys")); }
    QString User() const { return m_oneFolder ? Sys() : m_dir.filePath(QStringLiteral("user")); }
    static QString Signal(const QString& root, const char* file)
    {
        return root + QStringLiteral("/Logic/Signal/") + QString::fromUtf8(file);
    }

private:
    QTemporaryDir m_dir;
    bool m_oneFolder;
};

// The description is the mark by which a test sees which file was read, or that the record was
// left alone. Each call also appends a variable, so it is meant to be used once on a record.
void Describe(CDBSubSIGNAL& item, const char* description)
{
    item.m_description = QString::fromUtf8(description);
    item.m_variables.append({QStringLiteral("기간"), 0, 9.0});
}

TEST_F(ObjectDefaults, DefinitionsAreFoundSystemFirstAndReadWhole)
{
    ChartFolders f;
    CDBSubSIGNAL both, userOnly;
    Describe(both, "system");
    Describe(userOnly, "user");
    ASSERT_TRUE(WriteArchiveFile(ChartFolders::Signal(f.Sys(), "Cross.sgl"), both));
    ASSERT_TRUE(WriteArchiveFile(ChartFolders::Signal(f.User(), "Cross.sgl"), userOnly));
    ASSERT_TRUE(WriteArchiveFile(ChartFolders::Signal(f.User(), "Mine.sgl"), userOnly));

    struct Case {
        const char* name;
        Search search;
        ItemFileStatus status;
        const char* description;
    };
    // The name is matched without regard to case, since "cross" finds Cross.sgl. The path
    // "../Signal/Cross" leads back to a file that exists, yet it counts as missing because a name
    // may not carry a path.
    const Case cases[] = {
        {"cross", Search::SystemThenUser, ItemFileStatus::Ok, "system"},
        {"Mine", Search::SystemThenUser, ItemFileStatus::Ok, "user"},
        {"Mine", Search::SystemOnly, ItemFileStatus::Missing, "kept"},
        {"None", Search::SystemThenUser, ItemFileStatus::Missing, "kept"},
        {"../Signal/Cross", Search::SystemThenUser, ItemFileStatus::Missing, "kept"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CItemDefaults files(9, f.Sys(), f.User(), QString::fromUtf8(c.name), c.search);
        CDBSubSIGNAL read;
        // The record is filled before the read so that a failed one can be checked to have changed
        // nothing: "kept" must still be there whenever the status is not Ok.
        Describe(read, "kept");
        EXPECT_EQ(files.Read(read), c.status);
        EXPECT_EQ(read.m_description, QString::fromUtf8(c.description));
    }
    EXPECT_TRUE(CItemDefaults(9, f.Sys(), f.User(), QStringLiteral("../x")).UserDefault().isEmpty());
    EXPECT_TRUE(CItemDefaults(1, f.Sys(), f.User(), QStringLiteral("Cross")).Definition().isEmpty());

    // A definition cut short is refused: the record keeps what it held.
    const QByteArray whole = Bytes(ChartFolders::Signal(f.Sys(), "Cross.sgl"));
    QFile cut(ChartFolders::Signal(f.Sys(), "Cut.sgl"));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    // The last six bytes are left off, so the beginning of the file is still valid. The reader has
    // to notice the early end before it hands anything over to the caller's record.
    cut.write(whole.left(whole.size() - 6));
    cut.close();
    CDBSubSIGNAL read;
    Describe(read, "kept");
    EXPECT_EQ(CItemDefaults(9, f.Sys(), f.User(), QStringLiteral("Cut")).Read(read), ItemFileStatus::OpenError);
    EXPECT_EQ(read.m_description, QStringLiteral("kept"));
}

TEST_F(ObjectDefaults, TheUserCopyIsWrittenWholeAndTheStaleSystemCopyGoes)
{
    CDBSubSIGNAL saved;
    Describe(saved, "saved");
    const QByteArray image = Image(saved);
    const QByteArray earlier("earlier copy");
    // A failed assertion inside the lambda leaves the lambda and not the test. The file is closed
    // when the lambda returns, so the bytes are on disk before the next step reads them.
    const auto write = [](const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };

    // Two folders: the copy is written and the system folder's stale copy deleted.
    {
        ChartFolders f;
        write(ChartFolders::Signal(f.User(), "New_Cross.sgl"), earlier);
        write(ChartFolders::Signal(f.Sys(), "New_Cross.sgl"), earlier);
        const CItemDefaults files(9, f.Sys(), f.User(), QStringLiteral("Cross"));
        EXPECT_EQ(files.WriteUserDefault(saved), ItemFileStatus::Ok);
        EXPECT_EQ(Bytes(ChartFolders::Signal(f.User(), "New_Cross.sgl")), image);
        EXPECT_FALSE(QFileInfo::exists(ChartFolders::Signal(f.Sys(), "New_Cross.sgl")));
        files.DropUserDefault();
        EXPECT_FALSE(QFileInfo::exists(ChartFolders::Signal(f.User(), "New_Cross.sgl")));
        // The second call finds no file to remove. Dropping a default that does not exist must be
        // harmless.
        files.DropUserDefault();
    }
    // One folder named as both: the copy just written stays.
    {
        ChartFolders f(true);
        // The trailing slash makes the two folder names differ as text while they mean the same
        // place. If the stale copy were judged by comparing the names as given, the file just
        // written would be deleted.
        const CItemDefaults files(9, f.Sys(), f.Sys() + QStringLiteral("/"), QStringLiteral("Cross"));
        EXPECT_EQ(files.WriteUserDefault(saved), ItemFileStatus::Ok);
        EXPECT_EQ(Bytes(ChartFolders::Signal(f.Sys(), "New_Cross.sgl")), image);
    }
    // A write that fails keeps the earlier copy and the system folder's.
    {
        ChartFolders f;
        write(ChartFolders::Signal(f.User(), "New_Cross.sgl"), earlier);
        write(ChartFolders::Signal(f.Sys(), "New_Cross.sgl"), earlier);
        const CItemDefaults files(9, f.Sys(), f.User(), QStringLiteral("Cross"));
        ItemFileStatus status = ItemFileStatus::Ok;
        {
            // The limit of 16 bytes leaves room for the earlier copy's 12 but not for the new
            // image. The inner block ends the limit's life before the files are checked, which is
            // why the status is declared outside it.
            const FileSizeLimit limit(16);
            ASSERT_TRUE(limit.IsSet());
            status = files.WriteUserDefault(saved);
        }
        EXPECT_EQ(status, ItemFileStatus::SaveError);
        EXPECT_EQ(Bytes(ChartFolders::Signal(f.User(), "New_Cross.sgl")), earlier);
        EXPECT_EQ(Bytes(ChartFolders::Signal(f.Sys(), "New_Cross.sgl")), earlier);
        // Hidden files are listed too, so that a leftover temporary file with a dot name would be
        // counted. The one entry expected is the earlier copy.
        EXPECT_EQ(QDir(f.User() + QStringLiteral("/Logic/Signal")).entryList(QDir::Files | QDir::Hidden).size(), 1)
            << "no temporary file is left";
    }
}

} // namespace object_defaults_test
