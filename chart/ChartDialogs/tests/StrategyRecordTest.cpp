/*
 * Loads stored images of the strategy record, including two older layouts, and checks that fields
 * an older layout lacks keep the values of a freshly constructed object.
 */
#include "RecordHarness.h"

#include "ChartDialogs/PropertyOPTIMIZE.h"
#include "records/OPTIMIZEFields.h"

using record_tests::Image;
using record_tests::Load;

PROPERTY_RECORD_CONTRACT(StrategyRecord, CProperty_OPTIMIZE, "optimize", "trailing value")
PROPERTY_RECORD_COUNTS(StrategyRecord, CProperty_OPTIMIZE)

TEST(StrategyRecord, OlderVersionsLeaveTheLaterFieldsAtTheirDefaults)
{
    const CProperty_OPTIMIZE defaults;
    CProperty_OPTIMIZE v0;
    ASSERT_EQ(Load(v0, Image("optimize_v0")).status, CArchive::ok);
    EXPECT_EQ(v0.m_version, 2);
    EXPECT_EQ(v0.m_startValue, 3);
    EXPECT_EQ(v0.m_endValue, 4);
    // Compared with a default object rather than a literal, so a changed default does not break
    // the test.
    EXPECT_EQ(v0.m_compareTimeSeries, defaults.m_compareTimeSeries);
    EXPECT_EQ(v0.m_profitLineColor, defaults.m_profitLineColor);
    ASSERT_EQ(v0.m_lines.size(), 1);
    EXPECT_EQ(v0.m_lines[0].m_subType, 2);
    // This value follows the skipped fields, so getting 9 shows that loading consumed no bytes on
    // their behalf.
    EXPECT_EQ(v0.m_trailingValue, 9);

    CProperty_OPTIMIZE v1;
    ASSERT_EQ(Load(v1, Image("optimize_v1")).status, CArchive::ok);
    EXPECT_EQ(v1.m_specialIndicator, 5);
    EXPECT_EQ(v1.m_typeName, QStringLiteral("T"));
    EXPECT_EQ(v1.m_compareClass, QStringLiteral("C"));
    EXPECT_EQ(v1.m_entryExitLineWeight, defaults.m_entryExitLineWeight);
    EXPECT_EQ(v1.m_lossLineColor, defaults.m_lossLineColor);
    EXPECT_EQ(v1.m_trailingValue, 9);
}
