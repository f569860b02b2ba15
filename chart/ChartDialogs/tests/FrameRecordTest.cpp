#include "RecordHarness.h"

#include "ChartDialogs/PropertyFRAME.h"
#include "records/FRAMEFields.h"

PROPERTY_RECORD_CONTRACT(FrameRecord, CProperty_FRAME, "frame", "top query area", "code combo", "day button",
                         "week button", "month button", "year button", "minute button", "second button",
                         "tick button", "period combo", "count setting", "overlap button", "property button",
                         "top area value", "extra-data button", "bottom area value")

TEST(FrameRecord, VersionZeroEndsBeforeTheTopAreaFields)
{
    CProperty_FRAME record;
    ASSERT_EQ(record_tests::Load(record, record_tests::Image("frame_v0")).status, CArchive::ok);
    EXPECT_EQ(record.m_version, 1);
    // The margin is stored before the sync.
    EXPECT_EQ(record.m_frameMargin, 2);
    EXPECT_EQ(record.m_frameSync, 1);
    const CProperty_FRAME defaults;
    EXPECT_EQ(record.m_weekButton, defaults.m_weekButton);
    EXPECT_EQ(record.m_topAreaValue, defaults.m_topAreaValue);
    EXPECT_EQ(record.m_bottomAreaValue, defaults.m_bottomAreaValue);
}
