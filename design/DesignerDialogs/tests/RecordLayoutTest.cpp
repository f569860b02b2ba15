/*
 * Checks the record layout functions without any dialog: the texts for types, length modes and
 * kinds, and the adding and removing of records and fields. The editing tests load a data source,
 * change its parse info through these functions and then look at the lists and at the size field
 * pointers between records. Those pointers lead from one record to a field of another, so removing
 * a field or a record has to clear them.
 */
#include "RecordLayout.h"
#include "RecordLayoutFixture.h"

#include <gtest/gtest.h>

using namespace recordlayout;

namespace {

TEST(RecordLayout, TypeTextsBecomeCodesByTheirRule)
{
    struct Case {
        const char* text;
        int committed;
        int pasted;
    };
    // Typed text must match a type name exactly, case included, and anything else becomes 0, the
    // same code as None. Pasted text is more lenient: outer spaces and a length in brackets at the
    // end are dropped, so "Double(8)" gives 7. In "Double(8)x" the bracket is not at the end, and
    // the result is 0.
    const Case cases[] = {
        {"0", 0, 0},
        {"None", 0, 0},
        {"string", 0, 0},
        {"Text", 0, 0},
        {"", 0, 0},
        {"String", 1, 1},
        {"Const Double", 16, 16},
        {"Unsigned Long", 3, 3},
        {"Double(8)", 0, 7},
        {" Unsigned Short (2) ", 0, 5},
        {"Double(8)x", 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TypeFromCommitText(QString::fromUtf8(c.text)), c.committed) << c.text;
        EXPECT_EQ(TypeFromPastedText(QString::fromUtf8(c.text)), c.pasted) << c.text;
    }
    EXPECT_EQ(TypeName(0), QStringLiteral("None"));
    EXPECT_EQ(TypeName(16), QStringLiteral("Const Double"));
    // Codes run from 0 to 16; a code outside that range has an empty name.
    EXPECT_TRUE(TypeName(17).isEmpty());
    EXPECT_TRUE(TypeName(-1).isEmpty());
    // There are 17 names but 16 choices, since None is not offered. An index in the choices is
    // therefore one less than the type code.
    EXPECT_EQ(TypeChoices().size(), 16);
    EXPECT_EQ(TypeChoices().first(), QStringLiteral("String"));
}

TEST(RecordLayout, LeadingNumbersAreReadLikeTheCRuntime)
{
    // Spaces and a sign may come first, and reading stops at the first other character. No digits
    // give 0, and a number too large for an int is held at INT_MAX or INT_MIN instead of wrapping
    // round.
    const std::pair<const char*, int> cases[] = {
        {"12abc", 12}, {"  -7", -7}, {"+3x", 3}, {"abc", 0}, {"", 0}, {"99999999999", INT_MAX}, {"-99999999999", INT_MIN},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(LeadingNumber(QString::fromUtf8(text)), value) << text;
}

TEST(RecordLayout, LengthTextsFollowTheMode)
{
    CRecordInfo record;
    const std::tuple<int, const char*, const char*> cases[] = {
        {0, "Don't Care", ""}, {2, "Fixed", "120"}, {3, "Until End", ""}, {4, "Has Len Value", ""}, {5, "", ""}, {-1, "", ""},
    };
    // The length is set for all modes, but only mode 2, Fixed, shows it as 120. The modes 5 and -1
    // are out of range and give empty texts.
    record.m_nFixedLength = 120;
    for (const auto& [mode, text, value] : cases) {
        record.m_nLengthMode = mode;
        EXPECT_EQ(LengthModeText(mode), QString::fromUtf8(text)) << mode;
        EXPECT_EQ(LengthValueText(record), QString::fromUtf8(value)) << mode;
    }
    // "Field" shows the stored name only while a size field is set.
    record.m_nLengthMode = CRecordInfo::LengthField;
    // The name is present but the field pointer is still null, so the text stays empty.
    record.m_strSizeFieldName = QStringLiteral("in0.qty");
    EXPECT_TRUE(LengthValueText(record).isEmpty());
    EXPECT_EQ(RecordKindText(0), QStringLiteral("Array"));
    EXPECT_EQ(RecordKindText(1), QStringLiteral("Single"));
    EXPECT_TRUE(RecordKindText(2).isEmpty());
}

TEST(RecordLayout, NewRecordsAreNamedByTheCountBeforeAndRemovalKeepsNames)
{
    RecordLayoutSource source;
    // Empty input and output elements give a parse info with no records, so the numbering starts
    // at 0.
    source.Load("<request name=\"e\"><input/><output/></request>");
    CParseInfo* info = source.GetParseInfo();
    CRecordInfo* in0 = AddRecord(info, false, &source);
    CRecordInfo* in1 = AddRecord(info, false, &source);
    ASSERT_TRUE(in0 && in1);
    EXPECT_EQ(in0->m_strName, QStringLiteral("in0"));
    EXPECT_EQ(in1->m_strName, QStringLiteral("in1"));
    EXPECT_EQ(in0->m_nRecordKind, 0);
    EXPECT_EQ(in0->m_nLengthMode, 0);
    EXPECT_EQ(in0->m_pOwner, &source);
    // Outputs are counted apart from inputs: two inputs exist by now, and the first output is
    // still out0.
    EXPECT_EQ(AddRecord(info, true, &source)->m_strName, QStringLiteral("out0"));

    EXPECT_TRUE(RemoveRecord(info, false, 0));
    ASSERT_EQ(info->m_arrInput.size(), 1);
    EXPECT_EQ(info->m_arrInput.at(0)->m_strName, QStringLiteral("in1"));
    // One record is left, so the new one is named by the count 1 and becomes in1, the same name as
    // the remaining record. Names are not made unique.
    EXPECT_EQ(AddRecord(info, false, &source)->m_strName, QStringLiteral("in1"));

    // Out of range: nothing changes.
    EXPECT_FALSE(RemoveRecord(info, false, 2));
    // Two records are present again, so the valid indexes are 0 and 1; both 2 and -1 are refused.
    EXPECT_FALSE(RemoveRecord(info, false, -1));
    EXPECT_EQ(info->m_arrInput.size(), 2);
    EXPECT_EQ(AddRecord(nullptr, false, &source), nullptr);
}

TEST(RecordLayout, NewAndPastedFieldsTakeTheDefaults)
{
    RecordLayoutSource source;
    source.Load();
    CRecordInfo* record = source.Output(0);
    IField* blank = AddField(record);
    // The type text goes through the paste rule, and "Unsigned Long" becomes code 3.
    IField* pasted = AddPastedField(record, QStringLiteral("qty"), QStringLiteral("Unsigned Long"));
    ASSERT_TRUE(blank && pasted);
    // New fields go to the end of the record, and the blank one has an empty name.
    EXPECT_EQ(RecordLayoutSource::FieldNames(record),
              (QStringList{QStringLiteral("name"), QStringLiteral("price"), QStringLiteral("volume"), QString(), QStringLiteral("qty")}));
    EXPECT_EQ(blank->GetType(), 0);
    EXPECT_EQ(blank->GetFieldLength(), 0);
    EXPECT_TRUE(blank->GetBindingName().isEmpty());
    EXPECT_EQ(pasted->GetType(), 3);
    // The field knows its record, which the lookup by full name below needs to reach ds.out0.qty
    // and not the qty of in0.
    EXPECT_EQ(pasted->GetRecordInfo(), record);
    // The data source finds the new field under its full name.
    EXPECT_EQ(source.GetField(QStringLiteral("ds.out0.qty")), pasted);
}

TEST(RecordLayout, RemovingAFieldNeverLeavesASizeFieldPointingAtIt)
{
    RecordLayoutSource source;
    source.Load();
    CParseInfo* info = source.GetParseInfo();
    CRecordInfo* out0 = source.Output(0);
    out0->m_nLengthMode = CRecordInfo::LengthField;
    // No data source is passed: the record's owner, set on loading, is used for the lookup.
    ASSERT_TRUE(ResolveSizeField(out0, QStringLiteral("in0.qty")));
    EXPECT_EQ(out0->m_pSizeField, source.Input(0)->GetField(1));
    EXPECT_EQ(ResolvedLengthValueText(*out0), QStringLiteral("in0.qty"));

    // in0 has two fields, so index 2 is just past the end and removes nothing.
    EXPECT_FALSE(RemoveField(info, source.Input(0), 2));
    EXPECT_TRUE(RemoveField(info, source.Input(0), 1));
    // The removed field belonged to an input and the pointer to an output, so the clearing has to
    // cover the records of both lists.
    EXPECT_EQ(out0->m_pSizeField, nullptr);
    EXPECT_TRUE(ResolvedLengthValueText(*out0).isEmpty());
    EXPECT_EQ(RecordLayoutSource::FieldNames(source.Input(0)), QStringList{QStringLiteral("code")});

    // The same through removing the record that holds it.
    ASSERT_TRUE(ResolveSizeField(out0, QStringLiteral("in1.count")));
    EXPECT_TRUE(RemoveRecord(info, false, 1));
    EXPECT_EQ(out0->m_pSizeField, nullptr);
    ClearRecords(info, true);
    EXPECT_TRUE(info->m_arrOutput.isEmpty());
}

TEST(RecordLayout, AnUnknownSizeFieldNameKeepsTheStoredName)
{
    RecordLayoutSource source;
    source.Load();
    CRecordInfo* out0 = source.Output(0);
    out0->m_nLengthMode = CRecordInfo::LengthField;
    ASSERT_TRUE(ResolveSizeField(out0, QStringLiteral("in0.qty")));
    // A failed lookup clears the pointer set by the call before, though the stored name survives.
    // The text is empty because it depends on the pointer.
    EXPECT_FALSE(ResolveSizeField(out0, QStringLiteral("in0.nothing")));
    EXPECT_EQ(out0->m_pSizeField, nullptr);
    EXPECT_EQ(out0->m_strSizeFieldName, QStringLiteral("in0.qty"));
    EXPECT_TRUE(LengthValueText(*out0).isEmpty());

    // A record without an owner looks the name up in the given data source.
    CRecordInfo loose;
    EXPECT_FALSE(ResolveSizeField(&loose, QStringLiteral("in0.code")));
    // With neither an owner nor a given source the lookup fails; the third argument alone makes it
    // succeed.
    EXPECT_TRUE(ResolveSizeField(&loose, QStringLiteral("in0.code"), &source));
}

} // namespace
