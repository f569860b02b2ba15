/*
 * Loads stored analysis tool images into CProperty_ANAL and checks where their values land, after
 * two shared macros have applied the record tests common to such records.
 */
#include "RecordHarness.h"

#include "ChartDialogs/PropertyANAL.h"
#include "records/ANALFields.h"

using record_tests::Image;
using record_tests::Load;

PROPERTY_RECORD_CONTRACT(AnalysisToolRecord, CProperty_ANAL, "anal", "tool mark")
PROPERTY_RECORD_COUNTS(AnalysisToolRecord, CProperty_ANAL)

TEST(AnalysisToolRecord, LinesAnchorPointsAndPointBlockLandInPlace)
{
    CProperty_ANAL record;
    ASSERT_EQ(Load(record, Image("anal_elements")).status, CArchive::ok);
    // Fatal on a mismatch, since the lines below index both elements.
    ASSERT_EQ(record.m_lines.size(), 2);
    EXPECT_EQ(record.m_lines[0].m_ratio, 0.382);
    EXPECT_EQ(record.m_lines[0].m_penStyle, 2);
    EXPECT_EQ(record.m_lines[1].m_ratio, CHART_EMPTY_VALUE);
    EXPECT_EQ(record.m_pointBlock, CPoint(10, -20));
    ASSERT_EQ(record.m_snapPoints.size(), 2);
    EXPECT_EQ(record.m_snapPoints[0].m_barIndex, 5);
    EXPECT_EQ(record.m_snapPoints[1].m_secondValue, 20240306.0);
    EXPECT_EQ(record.m_toolValue, 1234.5);
    EXPECT_EQ(record.m_text, QStringLiteral("추세선"));
}

TEST(AnalysisToolRecord, NarrowTextsReadAsTheWideOnes)
{
    CProperty_ANAL record;
    ASSERT_EQ(Load(record, Image("anal_narrow")).status, CArchive::ok);
    EXPECT_EQ(record.m_referenceItem, QStringLiteral("기준종목"));
    const CProperty_ANAL defaults;
    EXPECT_EQ(record.CompareProperty(&defaults), 0);
    // The narrow form is only read: once loaded, the record stores the bytes of the default image,
    // so a load followed by a store converts it.
    EXPECT_EQ(record_tests::Hex(record_tests::Stored(record)), record_tests::Hex(Image("anal_default")));
}
