/*
 * Loads stored images of the drawing record through the shared record harness and checks what the
 * fields hold afterwards. One test walks images of versions 0 to 2 and looks at the fields that
 * differ between them, with the closing draw value as proof that reading stayed in step. The other
 * covers the fixed-size notice labels, both as loaded and as compared.
 */
#include "RecordHarness.h"

#include "ChartDialogs/PropertyDRAW.h"
#include "records/DRAWFields.h"

using record_tests::Image;
using record_tests::Load;

PROPERTY_RECORD_CONTRACT(DrawingRecord, CProperty_DRAW, "draw", "draw value")
PROPERTY_RECORD_COUNTS(DrawingRecord, CProperty_DRAW)

TEST(DrawingRecord, OlderVersionsLeaveTheLaterFieldsAtTheirDefaults)
{
    struct Row {
        const char* image;
        BOOL baseLinesInScale;
        BOOL valueAtScrollPosition;
        qint32 compareEventType;
        BOOL lastPriceGradation;
    };
    // Each image ends with the draw value 7, read after the fields its version holds.
    const Row rows[] = {
        {"draw_v0", 1, 0, -1, 1},
        {"draw_v1", 1, 1, -1, 0},
        {"draw_v2", 0, 1, -1, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.image);
        CProperty_DRAW record;
        ASSERT_EQ(Load(record, Image(row.image)).status, CArchive::ok);
        // The record ends up with the current version 3, not the version found in the image.
        EXPECT_EQ(record.m_version, 3);
        EXPECT_EQ(record.m_baseLinesInScale, row.baseLinesInScale);
        EXPECT_EQ(record.m_valueAtScrollPosition, row.valueAtScrollPosition);
        EXPECT_EQ(record.m_compareEventType, row.compareEventType);
        EXPECT_EQ(record.m_lastPriceGradation, row.lastPriceGradation);
        EXPECT_EQ(record.m_drawValue, 7);
    }
}

TEST(DrawingRecord, NoticeLabelsKeepTenUnitsAndCompareToTheirFirstZero)
{
    CProperty_DRAW record;
    ASSERT_EQ(Load(record, Image("draw_notice")).status, CArchive::ok);
    ASSERT_EQ(record.m_noticeLines.size(), 2);
    const auto& full = record.m_noticeLines[0];
    // All ten units are in use with no closing zero, so the length is given; reading up to a zero
    // would run past the label.
    EXPECT_EQ(QString(reinterpret_cast<const QChar*>(full.m_label.data()), 10), QStringLiteral("ABCDEFGHIJ"));
    EXPECT_EQ(full.m_lineKind, 3);
    EXPECT_EQ(full.m_level, 1.5);
    EXPECT_EQ(full.m_lineValue, 2);
    EXPECT_EQ(record.m_noticeLines[1].m_ratio, 1);

    // "AB", then zeros: what follows the first zero is not part of the label.
    CProperty_DRAW other;
    other.CopyProperty(&record);
    other.m_noticeLines[1].m_label[5] = u'Z';
    // Equal records give 0 and differing ones 1; unit 5 lies behind the zero at unit 2.
    EXPECT_EQ(record.CompareProperty(&other), 0);
    other.m_noticeLines[1].m_label[1] = u'C';
    EXPECT_EQ(record.CompareProperty(&other), 1);
}
