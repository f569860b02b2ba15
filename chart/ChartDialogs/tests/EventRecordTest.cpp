/*
 * Loads event records from stored images and stores one back, following the format marker that
 * ends the data and its effect on the window switch.
 */
#include "RecordHarness.h"

#include "ChartDialogs/PropertyEVENT.h"
#include "records/EVENTFields.h"

#include <array>

using record_tests::Image;
using record_tests::Load;

PROPERTY_RECORD_CONTRACT(EventRecord, CProperty_EVENT, "event", "format marker")

TEST(EventRecord, DisabledEventsFromVersionOneAndTheMarkerTurnsTheSwitchOn)
{
    struct Row {
        const char* image;
        BOOL windowSwitch;
        // Five fixed slots; -1 marks an unused one, as in an image that holds no disabled events.
        std::array<qint32, 5> disabled;
    };
    // Both images store the window switch 0; the version-0 one has the marker -1.
    const Row rows[] = {
        {"event_v0", 1, {-1, -1, -1, -1, -1}},
        {"event_disabled", 0, {3, 5, -1, -1, -1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.image);
        CProperty_EVENT record;
        ASSERT_EQ(Load(record, Image(row.image)).status, CArchive::ok);
        EXPECT_EQ(record.m_version, 1);
        EXPECT_EQ(record.m_windowSwitch, row.windowSwitch);
        EXPECT_EQ(record.m_disabledEvents, row.disabled);
    }
}

TEST(EventRecord, StoringSetsTheFormatMarkerToZero)
{
    CProperty_EVENT record;
    record.m_formatMarker = -5;
    const QByteArray stored = record_tests::Stored(record);
    EXPECT_EQ(record.m_formatMarker, 0);
    // The marker is the last four bytes stored, so both the record and its bytes must have lost
    // the -5.
    EXPECT_EQ(qFromLittleEndian<qint32>(stored.constData() + stored.size() - 4), 0);
}
