#include "ChartDialogs/ChartDialogFactory.h"

namespace {

// Set and read on the user-interface thread only, like every dialog.
IChartDialogFactory* g_factory = nullptr;

} // namespace

void SetChartDialogFactory(IChartDialogFactory* factory)
{
    g_factory = factory;
}

IChartDialogFactory* GetChartDialogFactory()
{
    return g_factory;
}
