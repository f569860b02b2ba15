// The zigzag through the swing points on screen and the fan lines from its extremes.
#include "SwingZigzag.h"

#include "PixelClamp.h"
#include "SwingScanGuard.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <optional>

namespace {

constexpr double kDegreesPerRadian = 57.2957795130823;

using Points = std::vector<CPoint>;

// Moves k forward while the point at k passes the test, stopping at the end of the list
// and past the guard's limit; move names the move to the guard.
template <class Test>
int MoveForward(const Points& list, int k, SwingScanGuard& guard, int move, Test passes)
{
    while (k < int(list.size()) && passes(list[k])) {
        ++k;
        if (guard.Stops(k, move))
            break;
    }
    return k;
}

// The guard's names of the moves of one step: past lastX along the leading list and along
// the other, to the last point before the leader's next, to the first leader at or after the
// point joined, to the last leader before the next of the other list.
struct StepMoves {
    int leadPast, otherPast, otherBefore, leadAfter, leadBefore;
};
constexpr StepMoves kPeakFirstMoves{3, 4, 5, 6, 7};
constexpr StepMoves kTroughFirstMoves{9, 8, 10, 11, 12};
constexpr int kPeakFirstStartMove = 1;
constexpr int kTroughFirstStartMove = 2;

int BackOne(int k)
{
    return std::max(0, k - 1);
}

class ZigzagWalk {
public:
    ZigzagWalk(const Points& peaks, const Points& troughs, int rightEdge, SwingScanGuard& guard)
        : H(peaks), L(troughs), m_right(rightEdge), m_guard(guard)
    {
    }

    SwingZigzag Run()
    {
        if (H.empty() || L.empty())
            return z;
        bool peakFirst = H[0].x < L[0].x;
        if (peakFirst)
            i = BackOne(MoveForward(H, 0, m_guard, kPeakFirstStartMove, [&](CPoint p) { return p.x < L[0].x; }));
        else
            j = BackOne(MoveForward(L, 0, m_guard, kTroughFirstStartMove, [&](CPoint p) { return p.x < H[0].x; }));
        const int maxSteps = int(H.size() + L.size());
        int lastX = -100;
        for (int steps = 0;;) {
            std::optional<int> next =
                peakFirst ? Step(H, i, L, j, lastX, kPeakFirstMoves) : Step(L, j, H, i, lastX, kTroughFirstMoves);
            if (!next || i >= int(H.size()) || j >= int(L.size()))
                break;
            ++steps;
            peakFirst = H[i].x < L[j].x;
            if (steps >= maxSteps)
                break;
            lastX = *next;
        }
        return z;
    }

private:
    // One step led by list A (index a) against list B (index b): the leg from A's point to
    // B's and the leg back to A's next; the x where the next step starts, none at the end.
    std::optional<int> Step(const Points& A, int& a, const Points& B, int& b, int lastX, const StepMoves& moves)
    {
        const int nA = int(A.size()), nB = int(B.size());
        a = MoveForward(A, a, m_guard, moves.leadPast, [&](CPoint p) { return p.x < lastX; });
        b = MoveForward(B, b, m_guard, moves.otherPast, [&](CPoint p) { return p.x < lastX; });
        if (a >= nA || b >= nB)
            return std::nullopt;
        const int nextX = a + 1 < nA ? A[a + 1].x : m_right;
        b = BackOne(MoveForward(B, b, m_guard, moves.otherBefore, [&](CPoint p) { return p.x < nextX; }));
        if (a >= nA || b >= nB)
            return std::nullopt;
        Extremes(int(z.joinedPeaks.size()), int(z.joinedTroughs.size()));
        z.joinedPeaks.push_back(H[i]);
        z.joinedTroughs.push_back(L[j]);
        z.legs.emplace_back(A[a], B[b]);

        const CPoint p1 = B[b];
        CPoint p2 = A[a];
        bool runOff = false;
        if (A[a].x < B[b].x) {
            a = MoveForward(A, a, m_guard, moves.leadAfter, [&](CPoint p) { return p.x < B[b].x; });
            runOff = a >= nA;
            p2 = runOff ? A.back() : A[a];
        }
        if (!runOff && a < nA && b + 1 < nB) {
            const int following = B[b + 1].x;
            a = BackOne(MoveForward(A, a, m_guard, moves.leadBefore, [&](CPoint p) { return p.x < following; }));
            p2 = A[a];
        }
        if (a + 1 >= nA || b + 1 >= nB)
            Extremes(int(z.joinedPeaks.size()), int(z.joinedTroughs.size()));
        z.legs.emplace_back(p1, p2);
        ++b;
        return p2.x;
    }

    // The highest peak and the lowest trough so far, with H[i] and L[j] at these positions.
    void Extremes(int peakPosition, int troughPosition)
    {
        if (i < int(H.size()) && H[i].y < z.high.y) {
            z.high = H[i];
            z.highIndex = peakPosition;
        }
        if (j < int(L.size()) && L[j].y > z.low.y) {
            z.low = L[j];
            z.lowIndex = troughPosition;
        }
    }

    const Points& H;
    const Points& L;
    int m_right;
    SwingScanGuard& m_guard;
    int i = 0, j = 0;
    SwingZigzag z;
};

// trunc(dx * rise / run) kept inside the pixel limit.
int FanRise(int dx, CPoint extreme, CPoint partner)
{
    const double t = std::trunc(double(dx) * (partner.y - extreme.y) / double(partner.x - extreme.x));
    return ClampPixel(t);
}

// The partners of one extreme among its kind's joined points: on each side the one whose
// angle the better test prefers.
struct FanPartners {
    std::optional<CPoint> left, right;
};

template <class Angle, class Better>
FanPartners FindFanPartners(const Points& joined, CPoint extreme, int ownIndex, int otherIndex, int otherX,
                            double start, Angle angle, Better better)
{
    FanPartners partners;
    double bestLeft = start, bestRight = start;
    for (int k = 0; k < int(joined.size()); ++k) {
        if (k == ownIndex || (ownIndex > otherIndex && k < otherIndex))
            continue;
        const CPoint p = joined[k];
        // The scan ends past the later of the two extremes.
        if ((extreme.x < otherX && p.x > otherX) || (extreme.x > otherX && p.x > extreme.x))
            break;
        if (p.x == extreme.x)
            continue;
        const double a = angle(std::atan(std::fabs(double(extreme.y - p.y)) / std::fabs(double(extreme.x - p.x))));
        double& best = p.x < extreme.x ? bestLeft : bestRight;
        if (better(a, best)) {
            best = a;
            (p.x < extreme.x ? partners.left : partners.right) = p;
        }
    }
    return partners;
}

} // namespace

SwingZigzag BuildSwingZigzag(const Points& peaks, const Points& troughs, int rightEdge, SwingScanGuard& guard)
{
    return ZigzagWalk(peaks, troughs, rightEdge, guard).Run();
}

std::vector<SwingFanLine> SwingFanLines(const SwingZigzag& z)
{
    std::vector<SwingFanLine> lines;
    const CPoint h = z.high, l = z.low;
    const int dx = l.x - h.x;

    // From the highest peak: a lies between 90 and 180, the flatter the larger.
    const FanPartners up = FindFanPartners(
        z.joinedPeaks, h, z.highIndex, z.lowIndex, l.x, -1.0000000150474662e30,
        [](double r) { return 180.0 - r * kDegreesPerRadian; }, [](double a, double best) { return a > best; });
    // The partner on the lowest trough's side gives the segment that ends at its x.
    const auto toTrough = [&](CPoint p) {
        lines.push_back({h, CPoint(l.x, ClampPixel(double(h.y) + FanRise(dx, h, p))), false});
    };
    if (h.x > l.x) {
        if (up.left)
            toTrough(*up.left);
        if (up.right)
            lines.push_back({h, *up.right, true});
    } else {
        if (up.left)
            lines.push_back({h, *up.left, true});
        if (up.right)
            toTrough(*up.right);
    }

    // From the lowest trough: a lies between 0 and 90, the flatter the smaller.
    const FanPartners down = FindFanPartners(
        z.joinedTroughs, l, z.lowIndex, z.highIndex, h.x, DBL_MAX, [](double r) { return r * kDegreesPerRadian; },
        [](double a, double best) { return a < best; });
    const auto toPeak = [&](CPoint p) {
        lines.push_back({l, CPoint(h.x, ClampPixel(double(l.y) - FanRise(dx, l, p))), false});
    };
    if (h.x > l.x) {
        if (down.left)
            lines.push_back({l, *down.left, true});
        if (down.right)
            toPeak(*down.right);
    } else {
        if (down.left)
            toPeak(*down.left);
        if (down.right)
            lines.push_back({l, *down.right, true});
    }
    return lines;
}
