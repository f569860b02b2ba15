#include "ChartPaint/PaneBuilds.h"

#include <atomic>

namespace {

std::atomic<unsigned> paneBuilds{0};

} // namespace

unsigned PaneBuildCount()
{
    return paneBuilds.load(std::memory_order_relaxed);
}

void CountPaneBuild()
{
    paneBuilds.fetch_add(1, std::memory_order_relaxed);
}
