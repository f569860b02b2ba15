/*
 * Checks that CProperty_INDICA loads stored images named for versions 1 and 0, next to the shared
 * checks that the two macros generate. Each test passes an image through Load, stops if the status
 * is not CArchive::ok, and then compares the fields with the values expected of that image.
 */
#include "RecordHarness.h"

#include "ChartDialogs/PropertyINDICA.h"
#include "records/INDICAFields.h"

using record_tests::Image;
using record_tests::Load;

PROPERTY_RECORD_CONTRACT(IndicatorRecord, CProperty_INDICA, "indica", "trailing value")
PROPERTY_RECORD_COUNTS(IndicatorRecord, CProperty_INDICA)

TEST(IndicatorRecord, VersionOneLinesHaveNoThirdValue)
{
    // A record that held a third line value before: the loaded line's is 0, not left over.
    CProperty_INDICA record;
    record.m_lines.append(CProperty_INDICA::CProperty_INDICA_SubDB{});
    record.m_lines[0].m_lineValue3 = 77;
    // Preset to 8 so that the 0 expected below has to come from the load and not from a fresh
    // record.
    record.m_signalSetting15 = 8;
    ASSERT_EQ(Load(record, Image("indica_v1")).status, CArchive::ok);
    // The record holds version 2 after an indica_v1 image, so this field does not tell which
    // layout was read.
    EXPECT_EQ(record.m_version, 2);
    EXPECT_EQ(record.m_signalSetting14, 6);
    EXPECT_EQ(record.m_signalSetting15, 0);
    ASSERT_EQ(record.m_lines.size(), 1);
    EXPECT_EQ(record.m_lines[0].m_lineName, QStringLiteral("MACD"));
    EXPECT_EQ(record.m_lines[0].m_lineValue1, 11);
    EXPECT_EQ(record.m_lines[0].m_lineValue2, 12);
    EXPECT_EQ(record.m_lines[0].m_lineValue3, 0);
    EXPECT_EQ(record.m_specialIndicator, 4);
    ASSERT_EQ(record.m_bindings.size(), 1);
    EXPECT_EQ(record.m_bindings[0].m_text1, QStringLiteral("close"));
    EXPECT_EQ(record.m_trailingValue, 9);
}

TEST(IndicatorRecord, VersionZeroReadsTheTrailingValueAfterTheBaseLines)
{
    CProperty_INDICA record;
    ASSERT_EQ(Load(record, Image("indica_v0")).status, CArchive::ok);
    ASSERT_EQ(record.m_baseLines.size(), 1);
    EXPECT_EQ(record.m_baseLines[0].m_value, 70.0);
    EXPECT_EQ(record.m_baseLines[0].m_weight, 2);
    EXPECT_TRUE(record.m_bindings.isEmpty());
    EXPECT_EQ(record.m_trailingValue, 9);
}
