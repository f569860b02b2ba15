#pragma once

#include "PaneLog.h"

// A swing-point scan or walk that runs this far stops: the swing points are found and drawn
// on the user-interface thread and a runaway loop must not hold it up (nor stop it with a
// modal box inside a paint).
constexpr int kSwingScanLimit = 10000;

// Stops a scan past the limit, with one warning per calculation or drawing call.
class SwingScanGuard {
public:
    bool Stops(int index)
    {
        if (index <= kSwingScanLimit)
            return false;
        if (!m_warned)
            qCWarning(lcChartPane) << "swing points: the scan stops past index" << kSwingScanLimit;
        m_warned = true;
        return true;
    }

private:
    bool m_warned = false;
};
