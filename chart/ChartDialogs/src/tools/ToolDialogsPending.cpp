// Stand-ins for the tool dialog families still being built: each opens nothing and reports
// no change (an order dialog: cancelled). The branch named in a section replaces it.
#include "tools/ToolDialogRunners.h"

namespace tool_dialogs {

// ===== (branch toolmarks)
int RunArrowDialog(const ChartToolDialogRequest&)
{
    return 0;
}

int RunInfoDialog(const ChartToolDialogRequest&)
{
    return 0;
}

int RunTextDialog(const ChartToolDialogRequest&)
{
    return 0;
}

int RunSymbolDialog(const ChartToolDialogRequest&)
{
    return 0;
}

int RunZigzagDialog(const ChartToolDialogRequest&)
{
    return 0;
}

int RunSignalDialog(const ChartToolDialogRequest&)
{
    return 0;
}

int RunFreeDialog(const ChartToolDialogRequest&)
{
    return 0;
}

} // namespace tool_dialogs
