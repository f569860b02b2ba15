#pragma once

#include "ChartDialogs/DialogResources.h"

#include "platform/Export.h"

#include <functional>

namespace chart_host {

// ChartHost's resource module ("ChartHost.dll"), in the resource chain from the library's
// load on.
KAVRA_EXPORT chart_dialogs::ResourceModule& ChartHostResources();

// For its lifetime makes ChartHost's module the resource handle, then puts the previous
// one back (also when the scope is left by an exception). Everything ChartHost creates
// (controls, frames, bars, dialogs) is made inside one.
class KAVRA_EXPORT DllInstanceSwitcher {
public:
    DllInstanceSwitcher();
    ~DllInstanceSwitcher();
    DllInstanceSwitcher(const DllInstanceSwitcher&) = delete;
    DllInstanceSwitcher& operator=(const DllInstanceSwitcher&) = delete;

private:
    chart_dialogs::HINSTANCE m_saved;
};

// The bitmap caches shared process-wide: the data grid's caption-button bitmaps (the skin
// buttons draw their pictures per button and share none). The controls release them when
// the last control of both kinds is gone, since only the controls' chart windows show grids;
// a grid made later fills its cache again. A registered release runs after the grid's.
using StaticGdiRelease = std::function<void()>;
// test seam
KAVRA_EXPORT void AddStaticGdiRelease(StaticGdiRelease release);
// test seam
KAVRA_EXPORT void ClearStaticGdiReleases();
// Empties the data grid's bitmap cache, then runs every registered release in order.
KAVRA_EXPORT void ReleaseStaticGdi();

} // namespace chart_host
