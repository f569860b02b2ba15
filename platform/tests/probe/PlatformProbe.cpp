// A module for the loader tests: one export to look up by name.
#include "platform/Export.h"

KAVRA_EXTERN_C int PlatformProbeAnswer()
{
    return 42;
}
