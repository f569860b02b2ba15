#pragma once

#include "PaneLog.h"

#include <vector>

// A swing-point scan or walk that runs this far stops: the swing points are found and drawn
// on the user-interface thread and a runaway loop must not hold it up.
constexpr int kSwingScanLimit = 10000;

// Stops a scan past the limit, with one warning per calculation or drawing call. A move that
// names itself (1 and up) is kept among the stopped ones, for its message to the user.
class SwingScanGuard {
public:
    bool Stops(int index, int move = 0)
    {
        if (index <= kSwingScanLimit)
            return false;
        if (!m_warned)
            qCWarning(lcChartPane) << "swing points: the scan stops past index" << kSwingScanLimit;
        m_warned = true;
        if (move > 0)
            m_stopped.push_back(move);
        return true;
    }
    // The named moves that stopped, in the order they did.
    const std::vector<int>& Stopped() const { return m_stopped; }

private:
    bool m_warned = false;
    std::vector<int> m_stopped;
};
