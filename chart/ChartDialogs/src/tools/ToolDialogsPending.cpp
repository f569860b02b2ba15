// Stand-ins for the tool dialog families still being built: each opens nothing and reports
// no change (an order dialog: cancelled). The branch named in a section replaces it.
#include "tools/ToolDialogRunners.h"

namespace tool_dialogs {

// ===== (branch toolframe)
int RunOnePointDialog(const ChartToolDialogRequest&)
{
    return 0;
}

int RunDiffDialog(const ChartToolDialogRequest&)
{
    return 0;
}

int RunNPointDialog(const ChartToolDialogRequest&)
{
    return 0;
}

// ===== (branch toolorders)
int RunOrderLineDialog(const ChartOrderDialogRequest&)
{
    return 0;
}

int RunOrderPayoffDialog(const ChartOrderDialogRequest&)
{
    return 0;
}

} // namespace tool_dialogs
