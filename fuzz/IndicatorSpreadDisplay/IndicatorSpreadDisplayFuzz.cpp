// The objects page's indicator display over a spread's comparison defaults ("comp_Spread.ind",
// an INI) of any bytes, shown on a real page for a spread of three lines (every other input
// after an indicator without an item file; IndicatorDisplayFuzzSupport.h says what is
// checked). Seeds: IndicatorDisplay's, a spread's comparison defaults among them.
#include "IndicatorDisplayFuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace indicator_display_fuzz;
    ShowInput(FuzzBytes(data, size), Object::Spread);
    return 0;
}
