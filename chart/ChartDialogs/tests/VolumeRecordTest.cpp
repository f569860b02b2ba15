/*
 * Checks what the volume record stores and loads against fixed byte images: bindings, version,
 * trailing value and the object name. Loading has to replace whatever the record held before, so
 * the tests fill fields first.
 */
#include "RecordHarness.h"

#include "ChartDialogs/PropertyINDICA.h"
#include "ChartDialogs/PropertyVOLUME.h"
#include "records/VOLUMEFields.h"

#include <type_traits>

using record_tests::Image;
using record_tests::Load;

PROPERTY_RECORD_CONTRACT(VolumeRecord, CProperty_VOLUME, "volume", "trailing value")
PROPERTY_RECORD_COUNTS(VolumeRecord, CProperty_VOLUME)

static_assert(std::is_same_v<CProperty_VOLUME::CProperty_DATA_Binding, CProperty_INDICA::CProperty_DATA_Binding>,
              "the volume and indicator records share one binding element");

TEST(VolumeRecord, VersionZeroHasNoBindings)
{
    CProperty_VOLUME record;
    // This binding must be gone after loading; without it, an empty list would prove nothing.
    record.m_bindings.append(CProperty_DATA_Binding{});
    ASSERT_EQ(Load(record, Image("volume_v0")).status, CArchive::ok);
    EXPECT_EQ(record.m_version, 1);
    EXPECT_TRUE(record.m_bindings.isEmpty());
    EXPECT_EQ(record.m_mergeSameIndex, 3);
    EXPECT_EQ(record.m_trailingValue, 9);
}

TEST(VolumeRecord, TheObjectNameIsNeverStored)
{
    CProperty_VOLUME record;
    record.m_objectName = QStringLiteral("Volume");
    EXPECT_EQ(record.GetName(), QStringLiteral("거래량"));
    // The changed name leaves the stored bytes equal to the default image, and loading puts the
    // fixed name back.
    EXPECT_EQ(record_tests::Hex(record_tests::Stored(record)), record_tests::Hex(Image("volume_default")));
    ASSERT_EQ(Load(record, Image("volume_bindings")).status, CArchive::ok);
    EXPECT_EQ(record.m_objectName, QStringLiteral("거래량"));
    ASSERT_EQ(record.m_bindings.size(), 2);
    EXPECT_EQ(record.m_bindings[0].m_text1, QStringLiteral("volume"));
    EXPECT_EQ(record.m_bindings[1].m_text2, QStringLiteral("거래량"));
}
