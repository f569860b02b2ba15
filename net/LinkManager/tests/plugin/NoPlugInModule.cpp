// A module that a plug-in list names but that makes no plug-ins: it lacks CreatePlugIn.
#include "platform/Export.h"

KAVRA_EXTERN_C int LinkManagerNoPlugInVersion()
{
    return 1;
}
