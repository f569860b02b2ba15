/*
 * Applies the same two harness macros to four record types, then loads the stored pattern_elements
 * image into an empty pattern record. The last candle and the last variable are the ones checked,
 * so a wrong element count or reading order would show up there.
 */
#include "RecordHarness.h"

#include "records/ObjectFields.h"

// The pattern, signal, region and fill records: their element images and long texts are
// among the images each contract loads.
PROPERTY_RECORD_CONTRACT(PatternRecord, CProperty_PATTERN, "pattern", "trailing value")
PROPERTY_RECORD_COUNTS(PatternRecord, CProperty_PATTERN)
PROPERTY_RECORD_CONTRACT(SignalRecord, CProperty_SIGNAL, "signal", "trailing value")
PROPERTY_RECORD_COUNTS(SignalRecord, CProperty_SIGNAL)
PROPERTY_RECORD_CONTRACT(RegionRecord, CProperty_REGION, "region", "trailing value")
PROPERTY_RECORD_COUNTS(RegionRecord, CProperty_REGION)
PROPERTY_RECORD_CONTRACT(FillRecord, CProperty_FILL, "fill", "trailing value")
PROPERTY_RECORD_COUNTS(FillRecord, CProperty_FILL)

TEST(PatternRecord, CandlesComeBeforeTheVariables)
{
    CProperty_PATTERN record;
    ASSERT_EQ(record_tests::Load(record, record_tests::Image("pattern_elements")).status, CArchive::ok);
    // Both sizes are asserted, not just expected, because the lines after them index element 2 and
    // element 1.
    ASSERT_EQ(record.m_candles.size(), 3);
    EXPECT_EQ(record.m_candles[2].m_candleValue1, 3);
    // The negative value shows that the sign survives loading.
    EXPECT_EQ(record.m_candles[2].m_candleValue4, -3);
    ASSERT_EQ(record.m_params.size(), 2);
    EXPECT_EQ(record.m_params[1].m_name, QStringLiteral("ratio"));
    EXPECT_EQ(record.m_params[1].m_data, 2);
    EXPECT_EQ(record.m_params[1].m_value, 0.5);
}
