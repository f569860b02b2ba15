#include "ChartHost/ChartFrame.h"

#include <utility>

ChartFrameWindow::~ChartFrameWindow() = default;
ChartFrame::~ChartFrame() = default;

namespace {

ChartFrameFactory& Factory()
{
    static ChartFrameFactory factory;
    return factory;
}

} // namespace

ChartFrameFactory SetChartFrameFactory(ChartFrameFactory factory)
{
    return std::exchange(Factory(), std::move(factory));
}

ChartFrame* MakeChartFrame()
{
    return Factory() ? Factory()() : nullptr;
}
