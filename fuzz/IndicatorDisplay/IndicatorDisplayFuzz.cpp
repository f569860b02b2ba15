// The objects page's indicator display over an indicator's item file (".ind") of any bytes,
// shown on a real page for an indicator made from whatever the file gave (every other input
// after a spread without comparison defaults; IndicatorDisplayFuzzSupport.h says what is
// checked). Seeds: item files of versions 0 and 7, one with variables, one with placeholders
// in its line names, and a spread's comparison defaults.
#include "IndicatorDisplayFuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace indicator_display_fuzz;
    ShowInput(FuzzBytes(data, size), Object::Indicator);
    return 0;
}
