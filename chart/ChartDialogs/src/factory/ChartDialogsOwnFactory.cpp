// The factory that opens ChartDialogs' own dialogs for the chart panes: the tool dialogs
// (the interface's own opening), the order line's dialogs and the chart objects' dialogs.
#include "ChartDialogs/ChartDialogFactory.h"
#include "ChartDialogs/ObjectDialogs.h"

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
    void RunObjectDialog(const ChartObjectDialogRequest& request) override
    {
        object_dialogs::RunObjectDialog(request);
    }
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
