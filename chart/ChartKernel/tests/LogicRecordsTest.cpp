/*
 * Holds the stored form of seven record classes to hand-written golden files, so that files
 * already on disk stay readable. Builder functions fill a record with the fields one file holds,
 * and goldenCases pairs each file with its builder. The tests then send records through saved and
 * load and mostly compare the resulting bytes as hex text, which covers every stored field at
 * once. Further tests feed in cut or altered bytes and expect the record to stay as it was. The
 * builders also serve the copy, password and folder tests, so a changed value there can break a
 * test further down.
 */
#include "ChartKernel/ChartPaths.h"
#include "BuildPaths.h"
#include "ChartKernel/DBSubFILL.h"
#include "ChartKernel/DBSubFUNCT.h"
#include "ChartKernel/DBSubINDICA.h"
#include "ChartKernel/DBSubOPTIMIZE.h"
#include "ChartKernel/DBSubPATTERN.h"
#include "ChartKernel/DBSubREGION.h"
#include "ChartKernel/DBSubSIGNAL.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace {

// A hand-written golden file: hex bytes, "#" starts a comment.
QByteArray golden(const QString& name)
{
    QFile file(SourceFile(QStringLiteral("golden/") + name + QStringLiteral(".hex")));
    // The marker text makes a comparison with saved bytes fail visibly. An empty array would let
    // the truncation test pass without running its inner loop.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<missing golden file>");
    QByteArray digits;
    // Comments go before the lines are joined because fromHex skips characters that are not hex
    // digits but would take the "e" of a word such as "version" as data. Spaces between the bytes
    // need no handling for the same reason.
    for (QByteArray line : file.readAll().split('\n')) {
        const qsizetype comment = line.indexOf('#');
        if (comment >= 0)
            line.truncate(comment);
        digits += line;
    }
    return QByteArray::fromHex(digits);
}

// Text makes a failed comparison readable: the bytes of a 32-bit 7 print as "07 00 00 00".
std::string hexOf(const QByteArray& bytes)
{
    return bytes.toHex(' ').toStdString();
}

// A default-constructed archive stores into memory. The record is not const because the same
// Serialize also loads. The check is an EXPECT since ASSERT macros return void and cannot be used
// in a function with a result.
QByteArray saved(CObject& record)
{
    CArchive ar;
    record.Serialize(ar);
    EXPECT_TRUE(ar.IsOk());
    return ar.Data();
}

// An archive built from bytes makes Serialize read. The status goes back to the caller, which
// decides whether a failure should end the test.
CArchive::Status load(CObject& record, const QByteArray& bytes)
{
    CArchive ar(bytes);
    record.Serialize(ar);
    return ar.GetStatus();
}

CDBSubINDICA_VAR variable(const char* name, qint32 type, double value)
{
    CDBSubINDICA_VAR v;
    v.m_name = QString::fromUtf8(name);
    v.m_type = type;
    v.m_value = value;
    return v;
}

// Leaves the constructor's values alone, so the matching golden file pins the defaults of a new
// indicator.
void indicatorNew(CDBSubINDICA&) {}

// Runs such as 1 to 7 and 21 to 25 give neighbouring values different contents, so a changed order
// of writing shows up in the bytes. The folder test writes this same record to disk.
void indicatorV7(CDBSubINDICA& r)
{
    r.m_name = QStringLiteral("RSI");
    r.m_headValue = 2;
    r.m_headNumber = 1.5;
    r.m_headFlag = 1;
    r.m_option1 = 3;
    r.m_option2 = 4;
    r.m_category = 2;
    r.m_decimalPlaces = 2;
    r.m_showTitle = 0;
    r.m_option3 = 5;
    r.m_optionColor1 = 0x00112233;
    r.m_optionColor2 = 0x00445566;
    r.m_listChoice = 1;
    r.m_option4 = 6;
    r.m_option5 = 7;
    // Korean text checks that characters outside ASCII survive as well.
    r.m_description = QStringLiteral("지표");
    CDBSubINDICA_ELM line;
    line.m_lineName = QStringLiteral("RSI");
    line.m_color = 0x000000FF;
    line.m_lineStyle = 1;
    line.m_lineThickness = 2;
    line.m_drawType = 1;
    line.m_subType1 = 1;
    line.m_subType2 = 0;
    line.m_formula = QStringLiteral("RSI(14)");
    line.m_option = 8;
    line.m_secondColor = 0x00010203;
    line.m_thirdColor = 0x00040506;
    line.m_trailingOption1 = 9;
    line.m_trailingOption2 = 10;
    line.m_lateOption = 11;
    r.m_lines = {line};
    r.m_lineSettings = {1, 2, 3, 4, 5, 6, 7};
    r.m_zoneColors = {1, 2};
    r.m_lineStyleBlock = {21, 22, 23, 24, 25};
    r.m_lateOption = 26;
    r.m_variables = {variable("Period", 0, 14.0)};
    CDBSubINDICA_BASE base;
    base.m_type = 1;
    base.m_value = 50.0;
    base.m_calculation = 2;
    base.m_color = 0x00808080;
    base.m_lineStyle = 3;
    base.m_lineThickness = 4;
    r.m_baseLines = {base};
}

// The fields of the old "Old" indicator files.
void indicatorOld(CDBSubINDICA& r)
{
    r.m_name = QStringLiteral("Old");
    r.m_option1 = 3;
    r.m_decimalPlaces = 1;
    r.m_listChoice = 2;
    CDBSubINDICA_ELM line;
    line.m_lineName = QStringLiteral("L");
    line.m_color = 0x000000FF;
    line.m_formula = QStringLiteral("C");
    r.m_lines = {line};
}

// Builds on indicatorOld, which must have added its one line before m_lines[0] is taken here. What
// is set below is what the version 3 file holds beyond version 0; m_lateOption is in neither, so
// it stays at its default.
void indicatorV3(CDBSubINDICA& r)
{
    indicatorOld(r);
    r.m_category = 2;
    CDBSubINDICA_ELM& line = r.m_lines[0];
    line.m_option = 8;
    line.m_secondColor = 0x00010203;
    line.m_thirdColor = 0x00040506;
    line.m_trailingOption1 = 9;
    line.m_trailingOption2 = 10;
    r.m_zoneColors = {1, 2};
    r.m_lineStyleBlock = {21, 22, 23, 24, 25};
}

// The damage test finds the variable count by its distance from the end of this record's file.
// That distance depends on there being two variables with names of one character, so other names
// or another number of variables need a new offset there.
void signalV0(CDBSubSIGNAL& r)
{
    r.m_name = QStringLiteral("Cross");
    r.m_showName = 1;
    r.m_color = 0x0000FF00;
    r.m_signalType = 2;
    r.m_position = 1;
    r.m_formula = QStringLiteral("a>b");
    r.m_variables = {variable("a", 0, 5.0), variable("b", 3, 4.0)};
}

void regionV0(CDBSubREGION& r)
{
    r.m_name = QStringLiteral("Zone");
    r.m_showTitle = 0;
    r.m_showName = 1;
    r.m_lineStyle = 2;
    r.m_lineThickness = 3;
    r.m_regionDrawType = 1;
    r.m_areaStyle = 4;
    r.m_formula = QStringLiteral("C>O");
}

// Leaves m_decimalPlaces at its default, which has to equal what loading a version 0 file puts
// there.
void fillV0(CDBSubFILL& r)
{
    r.m_name = QStringLiteral("Band");
    r.m_upperFormula = QStringLiteral("H");
    r.m_lowerFormula = QStringLiteral("L");
    r.m_variables = {variable("n", 0, 20.0)};
}

void fillV1(CDBSubFILL& r)
{
    fillV0(r);
    r.m_decimalPlaces = 2;
}

// The remaining fields keep their constructor defaults. The golden test therefore passes only if
// loading fills the fields missing from the file with those same defaults.
void strategyV0(CDBSubOPTIMIZE& r)
{
    r.m_name = QStringLiteral("Old");
    r.m_showSignalNames = 1;
}

// The copy test counts on two rules, the first with formula "A", and on one variable.
void strategyV1(CDBSubOPTIMIZE& r)
{
    r.m_name = QStringLiteral("MA Cross");
    r.m_entryExitLines = 0;
    r.m_lineStyle = 1;
    r.m_lineThickness = 2;
    r.m_showOpenProfit = 0;
    CDBSubOPTIMIZE_ELM entry;
    entry.m_kind = 0;
    entry.m_color = 0x000000FF;
    entry.m_signalType = 1;
    entry.m_position = 0;
    entry.m_formula = QStringLiteral("A");
    CDBSubOPTIMIZE_ELM exit;
    exit.m_kind = 1;
    exit.m_color = 0x00FF0000;
    exit.m_signalType = 2;
    exit.m_position = 1;
    exit.m_formula = QStringLiteral("B");
    r.m_rules = {entry, exit};
    CDBSubOPTIMIZE_VAR length;
    length.m_name = QStringLiteral("len");
    length.m_value = 5.0;
    length.m_startValue = 1.0;
    length.m_endValue = 10.0;
    length.m_increment = 1.0;
    r.m_variables = {length};
}

void patternV0(CDBSubPATTERN& r)
{
    r.m_name = QStringLiteral("Hammer");
    r.m_category = 2;
    r.m_color = 0x00123456;
    r.m_showName = 1;
    r.m_signalType = 3;
    r.m_position = 0;
    r.m_patternKind = 2;
    CDBSubPATTERN_BONG candle;
    candle.m_values = {5, 10, 15, 20};
    r.m_candles = {candle};
    // One point above zero and one below check that the sign survives storing.
    CDBSubPATTERN_LINE up;
    up.m_value = 5;
    CDBSubPATTERN_LINE down;
    down.m_value = -5;
    r.m_linePoints = {up, down};
}

void patternV1(CDBSubPATTERN& r)
{
    patternV0(r);
    r.m_lineStyle = 1;
    r.m_lineThickness = 2;
}

void functionV0(CDBSubFUNCT& r)
{
    r.m_name = QStringLiteral("MyAvg(a,b)");
    r.m_formula = QStringLiteral("(a+b)/2");
}

// Its file is listed as not current, so the test reads it and compares the rewritten bytes, but
// does not expect saving to reproduce the file itself.
void functionNarrow(CDBSubFUNCT& r)
{
    r.m_name = QStringLiteral("이동평균");
    r.m_formula = QStringLiteral("C");
}

// Holds factories instead of finished records, so each test gets objects of its own that it may
// load into. Returning them as CObject lets one table cover different record classes.
struct GoldenCase {
    const char* file;
    // A fresh record of the file's class, and one holding the fields the file holds.
    std::function<std::unique_ptr<CObject>()> fresh;
    std::function<std::unique_ptr<CObject>()> expected;
    bool currentVersion; // the file is what saving the expected record writes
};

// Captures the builder as a copied function pointer, so the stored lambda stays valid after this
// call returns.
template <typename Record> GoldenCase goldenCase(const char* file, void (*build)(Record&), bool currentVersion)
{
    return {file, [] { return std::make_unique<Record>(); },
            [build] {
                auto record = std::make_unique<Record>();
                build(*record);
                return record;
            },
            currentVersion};
}

// Built on the first call and then shared by the tests, which only read it. A new stored version
// needs a new row marked true, and the row of the version before it turned to false.
const std::vector<GoldenCase>& goldenCases()
{
    static const std::vector<GoldenCase> cases = {
        goldenCase<CDBSubINDICA>("indicator_v7_new", indicatorNew, true),
        goldenCase<CDBSubINDICA>("indicator_v7", indicatorV7, true),
        goldenCase<CDBSubINDICA>("indicator_v3", indicatorV3, false),
        goldenCase<CDBSubINDICA>("indicator_v0", indicatorOld, false),
        goldenCase<CDBSubSIGNAL>("signal_v0", signalV0, true),
        goldenCase<CDBSubREGION>("region_v0", regionV0, true),
        goldenCase<CDBSubFILL>("fill_v1", fillV1, true),
        goldenCase<CDBSubFILL>("fill_v0", fillV0, false),
        goldenCase<CDBSubOPTIMIZE>("strategy_v1", strategyV1, true),
        goldenCase<CDBSubOPTIMIZE>("strategy_v0", strategyV0, false),
        goldenCase<CDBSubPATTERN>("pattern_v1", patternV1, true),
        goldenCase<CDBSubPATTERN>("pattern_v0", patternV0, false),
        goldenCase<CDBSubFUNCT>("function_v0", functionV0, true),
        goldenCase<CDBSubFUNCT>("function_v0_narrow", functionNarrow, false),
    };
    return cases;
}

} // namespace

TEST(LogicRecords, GoldenFilesReadAndWrite)
{
    for (const GoldenCase& c : goldenCases()) {
        SCOPED_TRACE(c.file);
        const QByteArray bytes = golden(QString::fromLatin1(c.file));
        const std::unique_ptr<CObject> expected = c.expected();
        const QByteArray expectedBytes = saved(*expected);
        // Saving writes the current version, so an older file can be read but not reproduced byte
        // for byte.
        if (c.currentVersion) {
            EXPECT_EQ(hexOf(expectedBytes), hexOf(bytes));
        }

        // Reading gives the fields of the file (and the defaults of fields an older file
        // lacks); writing it again gives the current version with every field.
        const std::unique_ptr<CObject> read = c.fresh();
        // A failed load ends the whole test, so the rows after it are not tried.
        ASSERT_EQ(load(*read, bytes), CArchive::ok);
        EXPECT_EQ(hexOf(saved(*read)), hexOf(expectedBytes));
    }
}

TEST(LogicRecords, OlderVersionsKeepTheDefaultsOfMissingFields)
{
    CDBSubINDICA indicator;
    indicator.m_category = 9; // a loaded record replaces every field
    ASSERT_EQ(load(indicator, golden(QStringLiteral("indicator_v0"))), CArchive::ok);
    // The version belongs to the record after loading, not to the file: a version 0 file leaves 7
    // here, and the next save writes 7.
    EXPECT_EQ(indicator.m_version, 7);
    // The file has no category. The 9 set above must give way to the default 4, otherwise a reused
    // record would carry a value over from its earlier contents.
    EXPECT_EQ(indicator.m_category, 4);
    EXPECT_EQ(indicator.m_option2, -1);
    // A COLORREF keeps red in its lowest byte, so 0x000000FF is red and 0x00FF0000 is blue.
    EXPECT_EQ(indicator.m_optionColor1, 0x000000FFu);
    EXPECT_EQ(indicator.m_optionColor2, 0x00FF0000u);
    EXPECT_EQ(indicator.m_option5, 0);
    EXPECT_EQ(indicator.m_zoneColors, (std::array<COLORREF, 2>{0x005BADFF, 0x00C09E7D}));
    EXPECT_EQ(indicator.m_lineStyleBlock, (std::array<qint32, 5>{0, 0x00FF0000, 0x000000FF, 1, 0}));
    EXPECT_EQ(indicator.m_lateOption, 0);
    ASSERT_EQ(indicator.m_lines.size(), 1);
    const CDBSubINDICA_ELM& line = indicator.m_lines[0];
    EXPECT_EQ(line.m_option, 0);
    EXPECT_EQ(line.m_secondColor, 0x00FF0000u);
    EXPECT_EQ(line.m_thirdColor, 0x000000FFu);
    EXPECT_EQ(line.m_trailingOption1, 1);
    EXPECT_EQ(line.m_trailingOption2, 0);
    EXPECT_EQ(line.m_lateOption, 0);
    // The version is the first value stored, as four bytes with the lowest first.
    EXPECT_EQ(hexOf(saved(indicator).left(4)), "07 00 00 00");

    CDBSubOPTIMIZE strategy;
    ASSERT_EQ(load(strategy, golden(QStringLiteral("strategy_v0"))), CArchive::ok);
    EXPECT_EQ(strategy.m_entryExitLines, 1);
    EXPECT_EQ(strategy.m_riseColor, 0x000000FFu);
    EXPECT_EQ(strategy.m_fallColor, 0x00FF0000u);
    EXPECT_EQ(strategy.m_lineStyle, 0);
    EXPECT_EQ(strategy.m_lineThickness, 1);
    EXPECT_EQ(strategy.m_showOpenProfit, 1);
    EXPECT_EQ(strategy.m_version, 1);

    CDBSubFILL fill;
    // Starts from a value other than the default, so the check below shows that loading resets the
    // field and does not merely leave it alone.
    fill.m_decimalPlaces = 3;
    ASSERT_EQ(load(fill, golden(QStringLiteral("fill_v0"))), CArchive::ok);
    EXPECT_EQ(fill.m_decimalPlaces, -1);

    CDBSubPATTERN pattern;
    ASSERT_EQ(load(pattern, golden(QStringLiteral("pattern_v0"))), CArchive::ok);
    EXPECT_EQ(pattern.m_lineStyle, 0);
    EXPECT_EQ(pattern.m_lineThickness, 1);
    EXPECT_EQ(pattern.m_version, 1);
}

// Cuts each file at every length short of the full one; a file of 40 bytes would be tried with 0
// to 39. For this to hold, Serialize has to notice the missing end and leave the target's stored
// fields unchanged, even when only the last value is absent.
TEST(LogicRecords, ATruncatedFileIsRefusedAndTheRecordKept)
{
    for (const GoldenCase& c : goldenCases()) {
        SCOPED_TRACE(c.file);
        const QByteArray bytes = golden(QString::fromLatin1(c.file));
        // One target serves all lengths of a file. A change would carry over into the following
        // rounds, which is why the comparison in the loop is an ASSERT.
        const std::unique_ptr<CObject> target = c.expected();
        const QByteArray before = saved(*target);
        for (qsizetype size = 0; size < bytes.size(); ++size) {
            CArchive ar(bytes.left(size));
            target->Serialize(ar);
            EXPECT_FALSE(ar.IsOk()) << size;
            ASSERT_EQ(hexOf(saved(*target)), hexOf(before)) << size;
        }
    }
}

TEST(LogicRecords, DamagedCountsAndUnknownVersionsAreRefused)
{
    const QByteArray signal = golden(QStringLiteral("signal_v0"));
    // The variable count: before two variables of 18 bytes each and the reserved value.
    const qsizetype countAt = signal.size() - 4 - 2 * (4 + 2 + 4 + 8) - 4;
    // Confirms the offset before anything is overwritten. Each variable takes 4 bytes of string
    // prefix, 2 for its one UTF-16 character, 4 for the type and 8 for the value, so the count
    // starts 4 + 36 + 4 = 44 bytes before the end.
    ASSERT_EQ(hexOf(signal.mid(countAt, 4)), "02 00 00 00");

    const struct {
        const char* name;
        qsizetype at;
        QByteArray bytes;
    } damages[] = {
        {"huge count", countAt, QByteArray::fromHex("ffffff7f")},
        {"negative count", countAt, QByteArray::fromHex("ffffffff")},
        {"newer version", 0, QByteArray::fromHex("01000000")},
        {"negative version", 0, QByteArray::fromHex("ffffffff")},
    };
    for (const auto& d : damages) {
        QByteArray damaged = signal;
        // The replacement is as long as what it replaces, so the other bytes keep their places and
        // only the chosen value is wrong.
        damaged.replace(d.at, d.bytes.size(), d.bytes);
        CDBSubSIGNAL record;
        record.m_name = QStringLiteral("kept");
        CArchive ar(damaged);
        record.Serialize(ar);
        EXPECT_EQ(ar.GetStatus(), CArchive::badFormat) << d.name;
        EXPECT_FALSE(ar.ErrorString().isEmpty()) << d.name;
        // The name precedes the variable count in the file. If Serialize assigned fields while
        // reading, the record would already be called "Cross" when the bad count is met.
        EXPECT_EQ(record.m_name, QStringLiteral("kept")) << d.name;
        EXPECT_TRUE(record.m_variables.isEmpty()) << d.name;
    }

    CDBSubINDICA indicator;
    // Puts version 8, one above the current 7, in front of an otherwise valid file by swapping its
    // first four bytes.
    CArchive ar(QByteArray::fromHex("08000000") + golden(QStringLiteral("indicator_v7_new")).mid(4));
    indicator.Serialize(ar);
    EXPECT_EQ(ar.GetStatus(), CArchive::badFormat);
    EXPECT_TRUE(ar.ErrorString().contains(QStringLiteral("8"))) << ar.ErrorString().toStdString();
}

TEST(LogicRecords, LongNamesAndEmptyArrays)
{
    CDBSubINDICA indicator;
    indicator.m_name = QString(300, u'가');
    const QByteArray bytes = saved(indicator);
    // Skips the four version bytes. ff fe ff announces UTF-16 text, the next ff says that the
    // length does not fit in one byte, and 2c 01 is that length: 0x012C, or 300.
    EXPECT_EQ(hexOf(bytes.mid(4, 6)), "ff fe ff ff 2c 01");
    CDBSubINDICA read;
    ASSERT_EQ(load(read, bytes), CArchive::ok);
    EXPECT_EQ(read.m_name, indicator.m_name);

    // A new record ends with its late option, two empty arrays and the reserved value.
    EXPECT_EQ(hexOf(bytes.right(4 * 4)), hexOf(QByteArray::fromHex("00000000 00000000 00000000 ffffffff")));
}

TEST(LogicRecords, CopyDataBaseCopiesEverythingIndependently)
{
    CDBSubOPTIMIZE source;
    strategyV1(source);
    CDBSubOPTIMIZE copy;
    copy.CopyDataBase(&source);
    // Comparing saved bytes means a field added to Serialize is checked here without a new line.
    EXPECT_EQ(hexOf(saved(copy)), hexOf(saved(source)));
    // Editing, shortening and clearing the copy must not reach the source's lists or the elements
    // in them.
    copy.m_rules[0].m_formula = QStringLiteral("changed");
    copy.m_rules.removeLast();
    copy.m_variables.clear();
    ASSERT_EQ(source.m_rules.size(), 2);
    EXPECT_EQ(source.m_rules[0].m_formula, QStringLiteral("A"));
    EXPECT_EQ(source.m_variables.size(), 1);
    // Copying from itself or from null must change nothing. One rule is left after removeLast; a
    // copy that emptied its target first would leave none.
    copy.CopyDataBase(&copy);
    copy.CopyDataBase(nullptr);
    EXPECT_EQ(copy.m_rules.size(), 1);
}

TEST(LogicRecords, PasswordsAreNeverSavedInClearText)
{
    CDBSubFUNCT record;
    functionV0(record);
    EXPECT_FALSE(record.HasPassword());
    // Without a password, the empty text is the one that matches.
    EXPECT_TRUE(record.CheckPassword(QString()));
    record.SetPassword(QStringLiteral("secret1234"));
    EXPECT_TRUE(record.HasPassword());
    EXPECT_FALSE(record.m_password.contains(QStringLiteral("secret1234")));
    EXPECT_TRUE(record.CheckPassword(QStringLiteral("secret1234")));
    EXPECT_FALSE(record.CheckPassword(QStringLiteral("secret123")));

    // A password set directly, or read from an older file, is hashed when saved.
    CDBSubFUNCT clear;
    // Plain text in the field can still be checked in memory. Saving writes the hash but leaves
    // this record's own field as it is, which is why the loaded password differs from it below.
    clear.m_password = QStringLiteral("비밀");
    EXPECT_TRUE(clear.CheckPassword(QStringLiteral("비밀")));
    const QByteArray bytes = saved(clear);
    EXPECT_FALSE(bytes.contains(QStringLiteral("비밀").toUtf8()));
    // Searches for the UTF-16 form too, two characters of two bytes each, since the archive stores
    // its strings that way.
    EXPECT_FALSE(bytes.contains(QByteArray::fromRawData(reinterpret_cast<const char*>(u"비밀"), 4)));
    CDBSubFUNCT read;
    ASSERT_EQ(load(read, bytes), CArchive::ok);
    EXPECT_NE(read.m_password, clear.m_password);
    EXPECT_TRUE(read.CheckPassword(QStringLiteral("비밀")));
    EXPECT_FALSE(read.CheckPassword(QStringLiteral("비밀번호")));
    EXPECT_FALSE(read.CheckPassword(QString()));

    // A damaged hash matches nothing.
    read.m_password = QStringLiteral("$pbkdf2-sha256$x$$");
    // Empty text matches a record that has no password, so this shows that a broken hash is not
    // treated as no password.
    EXPECT_FALSE(read.CheckPassword(QString()));
}

TEST(LogicRecords, RuntimeClassesAndFilesInTheFolderTree)
{
    const char* names[] = {"CDBSubINDICA", "CDBSubSIGNAL", "CDBSubREGION", "CDBSubFILL",
                           "CDBSubOPTIMIZE", "CDBSubPATTERN", "CDBSubFUNCT"};
    for (const char* name : names) {
        // The lookup uses the class name as text, so renaming a class breaks it even when
        // everything still compiles.
        const CRuntimeClass* runtimeClass = CRuntimeClass::FromName(name);
        ASSERT_NE(runtimeClass, nullptr) << name;
        EXPECT_EQ(runtimeClass->m_wSchema, VERSIONABLE_SCHEMA);
        // CreateObject hands over a new object, which the unique_ptr then owns.
        std::unique_ptr<CObject> object(runtimeClass->CreateObject());
        ASSERT_TRUE(object) << name;
        // Compares addresses: each class has one CRuntimeClass object, and lookup and instance
        // must both lead to it.
        EXPECT_EQ(object->GetRuntimeClass(), runtimeClass) << name;
    }
    EXPECT_EQ(CDBSubINDICA::GetThisClass(), &CDBSubINDICA::classCDBSubINDICA);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString logic = GetPath_Logic(dir.path());
    QString folder = GetPath_Logic_Indica(dir.path());
    // The Logic folder is made first because the Indica folder lies inside it.
    ASSERT_EQ(MakeDirectory(logic), 1);
    ASSERT_EQ(MakeDirectory(folder), 1);
    // No separator is added here, so the folder path must already end in one.
    const QString path = folder + QStringLiteral("RSI.ind");

    CDBSubINDICA written;
    indicatorV7(written);
    QString error;
    ASSERT_TRUE(WriteArchiveFile(path, written, &error)) << error.toStdString();
    // Opens the file by a path spelled out independently of the helpers, which pins the folder
    // names as well as the contents.
    QFile file(dir.filePath(QStringLiteral("Logic/Indica/RSI.ind")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(hexOf(file.readAll()), hexOf(golden(QStringLiteral("indicator_v7"))));
    file.close();

    CDBSubINDICA read;
    ASSERT_TRUE(ReadArchiveFile(path, read, &error)) << error.toStdString();
    EXPECT_EQ(hexOf(saved(read)), hexOf(saved(written)));
}
