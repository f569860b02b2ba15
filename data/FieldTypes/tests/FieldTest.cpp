#include "FieldTypes/Field.h"

#include "FakeDataSource.h"
#include "LogCapture.h"
#include "PinnedLocale.h"
#include "RuntimeInterfaces/RecordInfo.h"

#include <gtest/gtest.h>

namespace {

QStringList Values(CField& field)
{
    QStringList values;
    for (int i = 0; i < field.GetCount(); ++i)
        values += field.GetAtStr(i);
    return values;
}

TEST(FieldTest, NewFieldIsEmptyAndSetAtGrowsTheList)
{
    CField field;
    EXPECT_EQ(field.GetCount(), 0);
    EXPECT_EQ(field.IsModified(), 0);
    EXPECT_EQ(field.IsConst(), 0);
    EXPECT_EQ(field.GetFieldLength(), 0);

    field.SetAt(5, QStringLiteral("x"));
    EXPECT_EQ(Values(field), QStringList({"", "", "", "", "", "x"}));
    EXPECT_EQ(field.IsModified(), 1);

    field.SetModified(0);
    field.SetCount(2);
    EXPECT_EQ(field.GetCount(), 2);
    field.SetCount(-1);
    EXPECT_EQ(field.GetCount(), 2);
    EXPECT_EQ(field.IsModified(), 0) << "SetCount leaves modified alone";
}

TEST(FieldTest, ValueOperationsSetModified)
{
    const struct {
        const char* name;
        std::function<void(CField&)> operation;
        QStringList values;
    } cases[] = {
        {"Add", [](CField& f) { f.Add(QStringLiteral("c")); }, {"a", "b", "c"}},
        {"Add long", [](CField& f) { f.Add(LONG(-3)); }, {"a", "b", "-3"}},
        {"Add unsigned", [](CField& f) { f.Add(ULONG(4000000000u)); }, {"a", "b", "4000000000"}},
        {"Add double", [](CField& f) { f.Add(2.5); }, {"a", "b", "2.5"}},
        {"AddAtValid", [](CField& f) { EXPECT_EQ(f.AddAtValid(QStringLiteral("c")), 1); }, {"a", "b", "c"}},
        {"AddConstValue", [](CField& f) { f.AddConstValue(); }, {"a", "b", "K"}},
        {"InsertAt front", [](CField& f) { f.InsertAt(0, QStringLiteral("c")); }, {"c", "a", "b"}},
        {"InsertAt end", [](CField& f) { f.InsertAt(2, QStringLiteral("c")); }, {"a", "b", "c"}},
        {"InsertAt beyond", [](CField& f) { f.InsertAt(4, QStringLiteral("c")); }, {"a", "b", "", "", "c"}},
        {"InsertAt float", [](CField& f) { f.InsertAt(1, 0.5f); }, {"a", "0.5", "b"}},
        {"InsertAtValid", [](CField& f) { EXPECT_EQ(f.InsertAtValid(1, QStringLiteral("c")), 1); }, {"a", "c", "b"}},
        {"InsertAtConstValue", [](CField& f) { f.InsertAtConstValue(0); }, {"K", "a", "b"}},
        {"SetAt", [](CField& f) { f.SetAt(1, QStringLiteral("c")); }, {"a", "c"}},
        {"SetAtValid", [](CField& f) { EXPECT_EQ(f.SetAtValid(3, QStringLiteral("c")), 1); }, {"a", "b", "", "c"}},
        {"SetAtReal", [](CField& f) { f.SetAtReal(0, LONG(17)); }, {"17", "b"}},
        {"RemoveAt", [](CField& f) { f.RemoveAt(0, 1); }, {"b"}},
        {"RemoveAll", [](CField& f) { f.RemoveAll(); }, {}},
    };
    PinnedLocale locale(UnitedStates());
    for (const auto& c : cases) {
        CField field;
        field.SetConstValue(QStringLiteral("K"));
        field.Add(QStringLiteral("a"));
        field.Add(QStringLiteral("b"));
        field.SetModified(0);
        c.operation(field);
        EXPECT_EQ(Values(field), c.values) << c.name;
        EXPECT_EQ(field.IsModified(), 1) << c.name;
    }
}

TEST(FieldTest, RealTimeAssignmentMarksOnlyNewTexts)
{
    CField field;
    field.Add(QStringLiteral("100"));
    field.SetModified(0);

    field.SetAtReal(0, QStringLiteral("100"));
    EXPECT_EQ(field.IsRealTimeChanged(0), 0);
    EXPECT_EQ(field.IsModified(), 0);

    field.SetAtReal(0, QStringLiteral("101"));
    EXPECT_EQ(field.IsRealTimeChanged(0), 1);
    EXPECT_EQ(field.IsModified(), 1);
    field.ClearRealChangeFlag(0);
    EXPECT_EQ(field.IsRealTimeChanged(0), 0);

    field.SetAtReal(2, QStringLiteral("7"));
    EXPECT_EQ(Values(field), QStringList({"101", "", "7"}));
    EXPECT_EQ(field.IsRealTimeChanged(2), 1);
    EXPECT_EQ(field.IsRealTimeChanged(1), 0);
    EXPECT_EQ(field.IsRealTimeChanged(3), 0);
    field.ClearRealChangeFlag(9); // past the end: nothing
}

TEST(FieldTest, InsertingAndRemovingKeepTheOtherItemsWhole)
{
    CField field;
    field.SetFieldFormat(QStringLiteral("COMMA(3)"));
    for (const char* value : {"1000", "2000", "3000", "4000"})
        field.Add(QString::fromLatin1(value));
    for (int i = 0; i < 4; ++i)
        field.GetFmtAt(i);
    field.SetAtReal(2, QStringLiteral("5000"));

    // Values behind the place move along with their cached texts and flags.
    field.InsertAt(1, QStringLiteral("5"));
    EXPECT_EQ(Values(field), QStringList({"1000", "5", "2000", "5000", "4000"}));
    EXPECT_EQ(field[2].GetCachedValue(), QStringLiteral("2,000"));
    EXPECT_EQ(field[2].IsChanged(), 0);
    EXPECT_EQ(field[4].IsChanged(), 0);
    EXPECT_EQ(field.IsRealTimeChanged(3), 1);
    EXPECT_EQ(field.IsRealTimeChanged(2), 0);

    field.RemoveAt(1, 1);
    EXPECT_EQ(field[1].GetCachedValue(), QStringLiteral("2,000"));
    EXPECT_EQ(field[1].IsChanged(), 0);
    EXPECT_EQ(field[3].IsChanged(), 0);
    EXPECT_EQ(field.IsRealTimeChanged(2), 1);
    EXPECT_EQ(field.GetFmtAt(2), QStringLiteral("5,000"));

    field.Swap(0, 2);
    EXPECT_EQ(Values(field), QStringList({"5000", "2000", "1000", "4000"}));
    EXPECT_EQ(field.IsRealTimeChanged(2), 1) << "real-time flags stay in place";
    EXPECT_EQ(field.GetFmtAt(0), QStringLiteral("5,000"));
}

TEST(FieldTest, TypeCodesFrom12AreConstant)
{
    CField field;
    field.SetType(12);
    EXPECT_EQ(field.IsConst(), 1);
    EXPECT_EQ(field.GetType(), 12);
    field.SetType(11);
    EXPECT_EQ(field.IsConst(), 0);
    field.SetType(16);
    EXPECT_EQ(field.IsConst(), 1);
}

TEST(FieldTest, FullNameHasAnEmptyPartForEachMissingLink)
{
    CField field;
    field.SetFieldName(QStringLiteral("price"));
    EXPECT_EQ(field.GetFieldFullName(), QStringLiteral("..price"));
    CRecordInfo record;
    record.m_strName = QStringLiteral("out0");
    field.SetRecordInfo(&record);
    EXPECT_EQ(field.GetFieldFullName(), QStringLiteral(".out0.price"));
    FakeDataSource source(QStringLiteral("DS"));
    field.SetDataSource(&source);
    EXPECT_EQ(field.GetFieldFullName(), QStringLiteral("DS.out0.price"));
}

TEST(FieldTest, AnEmptyFormatNeverReplacesAStandardOne)
{
    CField field;
    field.Add(QStringLiteral("1234"));
    field.SetFieldFormat(QStringLiteral("COMMA(3)"));
    field.SetFieldFormat(QString());
    EXPECT_EQ(field.GetFieldFormat(), QStringLiteral("COMMA(3)"));
    EXPECT_EQ(field.GetFmtAt(0), QStringLiteral("1,234"));

    field.SetFieldFormat(QStringLiteral("COMMA(2)"));
    EXPECT_EQ(field.GetFmtAt(0), QStringLiteral("12,34"));
    field.SetFieldFormat(QString());
    EXPECT_EQ(field.GetFieldFormat(), QString());
    EXPECT_EQ(field.GetFmtAt(0), QStringLiteral("1234"));
}

TEST(FieldTest, SettingAFormatMarksValuesAndModified)
{
    CField field;
    field.Add(QStringLiteral("1234"));
    EXPECT_EQ(field.GetFmtAt(0), QStringLiteral("1234")) << "no format: the raw value";
    EXPECT_EQ(field[0].IsChanged(), 1) << "without a format nothing is cached";

    field.SetFieldFormat(QStringLiteral("COMMA(3)"));
    EXPECT_EQ(field.GetFmtAt(0), QStringLiteral("1,234"));
    EXPECT_EQ(field[0].IsChanged(), 0);

    field.SetModified(0);
    field.SetFieldFormat(QStringLiteral("COMMA(3)"));
    EXPECT_EQ(field.IsModified(), 0) << "the same format changes nothing";
    EXPECT_EQ(field[0].IsChanged(), 0);

    field.SetFieldFormat(QStringLiteral("NONE()"));
    EXPECT_EQ(field.IsModified(), 1);
    EXPECT_EQ(field.GetFmtAt(0), QStringLiteral("1234"));
    field.SetModified(0);
    field.SetFieldFormat(QStringLiteral("NONE()"));
    EXPECT_EQ(field.IsModified(), 1) << "NONE() always applies";

    field.SetAt(0, QStringLiteral("99"));
    field.SetFieldFormat(QStringLiteral("RPAD(%)"));
    EXPECT_EQ(field.GetFmtAt(0), QStringLiteral("99%"));
}

TEST(FieldTest, AFormatForOneCallLeavesTheCachedText)
{
    CField field;
    field.SetFieldFormat(QStringLiteral("COMMA(3)"));
    field.Add(QStringLiteral("20231219"));
    EXPECT_EQ(field.GetFmtAt(0), QStringLiteral("20,231,219"));
    EXPECT_EQ(field.GetFmtValAt(0, QStringLiteral("LEGO(4-2-2)")), QStringLiteral("2023-12-19"));
    EXPECT_EQ(field.GetFmtValAt(0, QStringLiteral("LEGO(4.2.2)")), QStringLiteral("2023.12.19"));
    EXPECT_EQ(field[0].GetCachedValue(), QStringLiteral("20,231,219"));
    EXPECT_EQ(field[0].IsChanged(), 0);
}

TEST(FieldTest, DoublesIgnoreThousandsSeparators)
{
    const struct {
        QString value;
        double asDouble;
        LONG asLong;
        float asFloat;
    } cases[] = {
        {"1,234,567.5", 1234567.5, 1, 1.0f},
        {"12'5", 12.5, 12, 12.0f},
        {"1.234'5", 1234.5, 1, 1.234f},
        {"-1,000", -1000.0, -1, -1.0f},
        {"abc", 0.0, 0, 0.0f},
        {"3000000000", 3000000000.0, 2147483647, 3e9f},
    };
    CField field;
    for (const auto& c : cases) {
        field.SetAt(0, c.value);
        EXPECT_DOUBLE_EQ(field.GetAtDouble(0), c.asDouble) << c.value.toStdString();
        EXPECT_EQ(field.GetAtLong(0), c.asLong) << c.value.toStdString();
        EXPECT_EQ(field.GetAtULong(0), c.asLong) << c.value.toStdString();
        EXPECT_FLOAT_EQ(field.GetAtFloat(0), c.asFloat) << c.value.toStdString();
    }
}

TEST(FieldTest, ValidationMatchesTheExpressionAnywhere)
{
    const struct {
        QString expression;
        QString value;
        int valid;
    } cases[] = {
        {"", "anything", 1},
        {"^[0-9]+$", "123", 1},
        {"^[0-9]+$", "12a", 0},
        {"^[0-9]+$", "", 0},
        {"[0-9]", "a1", 1},
        {"[0-9]", "ab", 0},
        {"(", "", 0},
        {"(", "(", 0},
        {"^\\d{6}$", "005930", 1},
        {"^\\d{6}$", "05930", 0},
        {"(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)(k)(l)", "abcdefghijkl", 1},
        // Expression and value are compared in the Korean code page: one Hangul
        // syllable is two bytes.
        {"^..$", QStringLiteral("가"), 1},
        {QStringLiteral("^가"), QStringLiteral("가나"), 1},
        {QStringLiteral("^나"), QStringLiteral("가나"), 0},
    };
    CField field;
    for (const auto& c : cases) {
        field.SetValidRE(c.expression);
        EXPECT_EQ(field.IsValidData(c.value), c.valid) << c.expression.toStdString() << " / " << c.value.toStdString();
    }
}

TEST(FieldTest, IndexesOutsideTheValuesAreRefusedAndLogged)
{
    CField field;
    field.SetFieldName(QStringLiteral("qty"));
    field.Add(QStringLiteral("5"));
    field.SetModified(0);
    LogCapture log;

    EXPECT_EQ(field.GetAtStr(-1), QString());
    EXPECT_EQ(field.GetAtStr(1), QString());
    EXPECT_EQ(field.GetAtLong(1), 0);
    EXPECT_EQ(field.GetAtDouble(-1), 0.0);
    EXPECT_EQ(field.GetFmtAt(1), QString());
    EXPECT_EQ(field.GetFmtValAt(1, QStringLiteral("COMMA(3)")), QString());
    field.SetAt(-1, QStringLiteral("x"));
    field.SetAtReal(-1, QStringLiteral("x"));
    field.InsertAt(-1, QStringLiteral("x"));
    field.RemoveAt(0, 2);
    field.RemoveAt(-1, 1);
    field.Swap(0, 1);
    field.ClearRealChangeFlag(-1);

    EXPECT_EQ(Values(field), QStringList({"5"}));
    EXPECT_EQ(field.IsModified(), 0);
    const QStringList texts = log.Texts(QStringLiteral("Field"));
    EXPECT_EQ(texts.size(), 13);
    EXPECT_TRUE(texts.value(0).contains(QStringLiteral("GetAtStr: index -1 is outside the 1 values of field 'qty'")))
        << texts.value(0).toStdString();
}

} // namespace
