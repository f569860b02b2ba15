// The factory that opens ChartDialogs' own dialogs for the chart panes: the tool dialogs
// (the interface's own opening) and the order line's dialogs.
#include "ChartDialogs/ChartDialogFactory.h"

#include "tools/ToolDialogRunners.h"

namespace {

class ChartDialogsFactory final : public IChartDialogFactory {
public:
    int RunOrderDialog(const ChartOrderDialogRequest& request) override
    {
        return tool_dialogs::RunOrderLineDialog(request);
    }
    int RunOrderPayoffDialog(const ChartOrderDialogRequest& request) override
    {
        return tool_dialogs::RunOrderPayoffDialog(request);
    }
    // The object dialogs join here as they are built.
    void RunObjectDialog(const ChartObjectDialogRequest&) override {}
};

} // namespace

IChartDialogFactory& ChartDialogsOwnFactory()
{
    static ChartDialogsFactory factory;
    return factory;
}

void InstallChartDialogFactory()
{
    if (!GetChartDialogFactory())
        SetChartDialogFactory(&ChartDialogsOwnFactory());
}
