#pragma once

namespace chart_host {

// Lowers a count of live controls, never below 0; true when this call took it to 0.
inline bool LowerLiveCount(int& count)
{
    if (count < 1)
        return false;
    if (--count > 0)
        return false;
    count = 0;
    return true;
}

// The shared bitmap caches go when no chart control and no graph control is left: windows
// of either kind still draw with them while one lives.
void ReleaseStaticGdiIfNoControl();

} // namespace chart_host
