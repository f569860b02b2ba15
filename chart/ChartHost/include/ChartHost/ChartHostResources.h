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

// The bitmap caches that every skin button and data grid of the process shares. The
// controls release them when the last control of both kinds is gone; until the caches'
// owners are linked here directly, each cache registers its release.
using StaticGdiRelease = std::function<void()>;
// test seam
KAVRA_EXPORT void AddStaticGdiRelease(StaticGdiRelease release);
// test seam
KAVRA_EXPORT void ClearStaticGdiReleases();
// Runs every registered release, in the order they were added.
KAVRA_EXPORT void ReleaseStaticGdi();

} // namespace chart_host
