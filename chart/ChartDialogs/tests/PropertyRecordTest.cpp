/*
 * Checks that the property record classes listed here can be made at run time from their class
 * names alone. Each row pairs a name with the class's own runtime class and the name of a
 * reference image. The loop looks the name up, creates an object through the class it found, and
 * compares the stored bytes with the image that the record harness supplies.
 */
#include "RecordHarness.h"

#include "ChartDialogs/PropertyANAL.h"
#include "ChartDialogs/PropertyDATA.h"
#include "ChartDialogs/PropertyDRAW.h"
#include "ChartDialogs/PropertyEVENT.h"
#include "ChartDialogs/PropertyFILL.h"
#include "ChartDialogs/PropertyFRAME.h"
#include "ChartDialogs/PropertyINDICA.h"
#include "ChartDialogs/PropertyOPTIMIZE.h"
#include "ChartDialogs/PropertyPATTERN.h"
#include "ChartDialogs/PropertyREGION.h"
#include "ChartDialogs/PropertySIGNAL.h"
#include "ChartDialogs/PropertyVOLUME.h"
#include "ChartDialogs/PropertyXLAYER.h"

#include <memory>
#include <type_traits>

// is_same_v looks through aliases, so this holds only when the nested names denote one type.
// Separate structs with equal members would stop the build.
static_assert(std::is_same_v<CProperty_INDICA::CProperty_INDICA_Param, CProperty_SIGNAL::CProperty_SIGNAL_Param> &&
                  std::is_same_v<CProperty_PATTERN::CProperty_PATTERN_Param, CProperty_REGION::CProperty_REGION_Param> &&
                  std::is_same_v<CProperty_FILL::CProperty_FILL_Param, CProperty_SIGNAL::CProperty_SIGNAL_Param>,
              "the formula objects share one variable element");

TEST(PropertyRecord, EveryRecordIsASerialClassMadeByItsName)
{
    struct Row {
        const char* className;
        const CRuntimeClass* runtimeClass;
        const char* image;
    };
    const Row rows[] = {
        {"CProperty_DATA", CProperty_DATA::GetThisClass(), "data_default"},
        {"CProperty_DRAW", CProperty_DRAW::GetThisClass(), "draw_default"},
        {"CProperty_EVENT", CProperty_EVENT::GetThisClass(), "event_default"},
        {"CProperty_FRAME", CProperty_FRAME::GetThisClass(), "frame_default"},
        {"CProperty_XLAYER", CProperty_XLAYER::GetThisClass(), "xlayer_default"},
        {"CProperty_ANAL", CProperty_ANAL::GetThisClass(), "anal_default"},
        {"CProperty_VOLUME", CProperty_VOLUME::GetThisClass(), "volume_default"},
        {"CProperty_INDICA", CProperty_INDICA::GetThisClass(), "indica_default"},
        {"CProperty_OPTIMIZE", CProperty_OPTIMIZE::GetThisClass(), "optimize_default"},
        {"CProperty_PATTERN", CProperty_PATTERN::GetThisClass(), "pattern_default"},
        {"CProperty_SIGNAL", CProperty_SIGNAL::GetThisClass(), "signal_default"},
        {"CProperty_REGION", CProperty_REGION::GetThisClass(), "region_default"},
        {"CProperty_FILL", CProperty_FILL::GetThisClass(), "fill_default"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.className);
        const CRuntimeClass* found = CRuntimeClass::FromName(row.className);
        // Compares addresses, so the lookup must give the very object GetThisClass returns. The
        // assertion leaves the whole test on a mismatch, which keeps a null result from being
        // dereferenced below; later rows are then not run.
        ASSERT_EQ(found, row.runtimeClass);
        EXPECT_EQ(found->m_wSchema, 0u);
        EXPECT_EQ(found->m_pBaseClass, &CObject::classCObject);
        // The caller owns what CreateObject returns, so the pointer deletes it at the end of each
        // pass.
        const std::unique_ptr<CObject> made(found->CreateObject());
        ASSERT_TRUE(made);
        EXPECT_EQ(made->GetRuntimeClass(), found);
        EXPECT_TRUE(made->IsSerializable());
        // A record made by name is a default record.
        EXPECT_EQ(record_tests::Hex(record_tests::Stored(*made)), record_tests::Hex(record_tests::Image(row.image)));
    }
}
