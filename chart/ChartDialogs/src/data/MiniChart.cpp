/*
 * Holds one shared maker function, which must be set before CreateMiniChart can return anything
 * but null.
 */
#include "ChartDialogs/MiniChart.h"

namespace {

MiniChartMaker& Maker()
{
    static MiniChartMaker maker = nullptr;
    return maker;
}

} // namespace

void SetMiniChartMaker(MiniChartMaker maker)
{
    Maker() = maker;
}

IMiniChart* CreateMiniChart()
{
    return Maker() ? Maker()() : nullptr;
}
