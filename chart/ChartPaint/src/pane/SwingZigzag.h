#pragma once

#include "platform/WinGeometry.h"

#include <QString>

#include <utility>
#include <vector>

class SwingScanGuard;

// The high-low connection of the swing points on screen: a zigzag that joins the visible
// peaks H and troughs L (pixel points in increasing x) alternately, taking the last peak
// before each next trough and the last trough before each next peak, with the highest peak
// and the lowest trough it meets.
struct SwingZigzag {
    // The legs in drawing order, each from its first point to its second.
    std::vector<std::pair<CPoint, CPoint>> legs;
    // The peaks and troughs the zigzag joins, one of each per step.
    std::vector<CPoint> joinedPeaks, joinedTroughs;
    // The highest peak and the lowest trough (y 9999 and -9999 while none), and their
    // positions in joinedPeaks and joinedTroughs (one past the end when met after the last
    // step's entries).
    CPoint high{0, 9999}, low{0, -9999};
    int highIndex = 0, lowIndex = 0;
};

// The walk; rightEdge stands for the x of the peak (trough) after the last one. Every move
// along a list stops at its end and past the guard's limit, which keeps the moves that
// stopped: 1 and 2 the start (peak first, trough first), 3-7 the moves of a step led by a
// peak, 8-12 those of a step led by a trough.
SwingZigzag BuildSwingZigzag(const std::vector<CPoint>& peaks, const std::vector<CPoint>& troughs, int rightEdge,
                             SwingScanGuard& guard);

// What the user is told when move n (1 to 12) of the walk ran past the guard's limit.
inline QString SwingLoopGuardText(int move)
{
    return QStringLiteral("무한루프%1").arg(move);
}

// One fan line: the segment from one extreme towards the other, ending at the other's x, or
// (extend) the line through a joined point run out beyond it.
struct SwingFanLine {
    CPoint from, to;
    bool extend = false;
};

// The fan lines of the zigzag: from the highest peak to the flattest joined peak on each side,
// from the lowest trough to the flattest joined trough on each side. A partner in the
// extreme's own column has no slope and is passed over.
std::vector<SwingFanLine> SwingFanLines(const SwingZigzag& zigzag);
