// The X-axis record loaded from arbitrary bytes (ChartRecordFuzzSupport.h).
// Seeds: the reference images of the ChartDialogs tests, written by
// chart/ChartDialogs/tests/property_images.py --write corpus.
#include "ChartRecordFuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    chart_record_fuzz::QuietBoxes();
    chart_record_fuzz::checkRecord<CProperty_XLAYER>(FuzzBytes(data, size));
    return 0;
}
