// A module for the loader tests that is loaded with global symbol binding.
#include "platform/Export.h"

KAVRA_EXTERN_C int PlatformProbeGlobalAnswer()
{
    return 43;
}
