#pragma once

#include "platform/Export.h"

// Registers the library's makers with the chart dialogs (the preview chart of
// CreatePreviewChart, the tooltip's mini chart of CreateMiniChart). The library registers
// them itself when it is loaded; a host or a test program calls this once as well, which
// also keeps the linker from dropping a library nothing else of it is referenced from.
// Calling it again does no harm.
KAVRA_EXTERN_C void InstallChartOverlay();
