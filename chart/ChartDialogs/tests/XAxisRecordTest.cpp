/*
 * Runs the shared record contract on the X axis record and checks that a narrow font name loads as
 * the default wide one.
 */
#include "RecordHarness.h"

#include "ChartDialogs/PropertyXLAYER.h"
#include "records/XLAYERFields.h"

PROPERTY_RECORD_CONTRACT(XAxisRecord, CProperty_XLAYER, "xlayer", "axis value")

TEST(XAxisRecord, ANarrowFontNameReadsAsTheWideOne)
{
    CProperty_XLAYER record;
    ASSERT_EQ(record_tests::Load(record, record_tests::Image("xlayer_narrow")).status, CArchive::ok);
    EXPECT_EQ(record.m_fontName, QStringLiteral("굴림"));
    const CProperty_XLAYER defaults;
    EXPECT_EQ(record.CompareProperty(&defaults), 0);
}
