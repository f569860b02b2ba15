#pragma once

// Rules the level tools (retracements, Fibonacci, speed lines, targets, time zones) share:
// the walk over the shown entries, the ratio label, a level's pixel from a ratio, and the
// memory that keeps a run of labels from overlapping.
#include "ChartPaint/ToolSettings.h"

#include "ChartKernel/ValueRules.h"
#include "platform/WinGeometry.h"

#include <QPainter>
#include <QPen>
#include <QString>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <optional>

// Pixels this far from the pane are beyond any screen and still leave room for the 10000
// pixels of an extended line.
constexpr int ANAL_LEVEL_PIXEL_LIMIT = 1 << 28;

// Whether an entry's ratio is a number a level can be placed at: the no-value marker (the
// largest double) and non-finite ratios from an edited settings file are not.
inline bool IsANALLevelRatio(double ratio)
{
    return std::isfinite(ratio) && ratio != DBL_MAX && ratio != -DBL_MAX;
}

// "23.60%" for 0.236; "N/A%" for a ratio that is no number.
inline QString ANALRatioText(double ratio)
{
    return IsANALLevelRatio(ratio) ? QString::asprintf("%.2f%%", ratio * 100.0) : QStringLiteral("N/A%");
}

// base + trunc(offset), or nothing when the offset is no number or the pixel would lie
// beyond ANAL_LEVEL_PIXEL_LIMIT.
inline std::optional<int> ANALOffsetPixel(int base, double offset)
{
    if (!std::isfinite(offset) || std::fabs(offset) >= double(ANAL_LEVEL_PIXEL_LIMIT))
        return std::nullopt;
    const long long pixel = static_cast<long long>(base) + TruncateToInt32(offset);
    if (pixel <= -ANAL_LEVEL_PIXEL_LIMIT || pixel >= ANAL_LEVEL_PIXEL_LIMIT)
        return std::nullopt;
    return static_cast<int>(pixel);
}

// The distance of two pixels, in double precision.
inline double ANALPixelDistance(CPoint a, CPoint b)
{
    const double dx = double(b.x) - a.x, dy = double(b.y) - a.y;
    return std::sqrt(dx * dx + dy * dy);
}

// The square about centre with the radius trunc(radius), or nothing when it reaches beyond
// any screen.
inline std::optional<CRect> ANALCircleBox(CPoint centre, double radius)
{
    const std::optional<int> r = ANALOffsetPixel(0, radius);
    if (!r)
        return std::nullopt;
    const std::optional<int> left = ANALOffsetPixel(centre.x, -*r), right = ANALOffsetPixel(centre.x, *r);
    const std::optional<int> top = ANALOffsetPixel(centre.y, -*r), bottom = ANALOffsetPixel(centre.y, *r);
    if (!left || !right || !top || !bottom)
        return std::nullopt;
    return CRect(*left, *top, *right, *bottom);
}

// The last label drawn in a run of labels along one axis; -1 before the first. A run moves
// forward (to larger coordinates) or backward; a label reaching into the last one is
// skipped. With touching false, a label that only touches the last one is skipped too.
class ANALLabelRun {
public:
    ANALLabelRun(bool forward, bool touching) : m_forward(forward), m_touching(touching) {}

    // Whether the label spanning low..high is drawn; when it is, it becomes the last one.
    bool Admit(int low, int high)
    {
        if (m_last != -1) {
            const bool overlaps = m_forward ? (m_touching ? m_last > low : m_last >= low)
                                            : (m_touching ? m_last < high : m_last <= high);
            if (overlaps)
                return false;
        }
        m_last = m_forward ? high : low;
        return true;
    }

private:
    bool m_forward;
    bool m_touching;
    int m_last = -1;
};

// Selects a pen for the lines of one level and puts the previous pen back at the end of
// the scope, before the level's labels.
class ANALPenScope {
public:
    ANALPenScope(QPainter* dc, const QPen& pen) : m_dc(dc), m_previous(dc->pen()) { dc->setPen(pen); }
    ~ANALPenScope() { m_dc->setPen(m_previous); }
    ANALPenScope(const ANALPenScope&) = delete;
    ANALPenScope& operator=(const ANALPenScope&) = delete;

private:
    QPainter* m_dc;
    QPen m_previous;
};

// Calls level(i, ratio) for each shown entry of a tool's line table from first on, in
// table order.
template <typename Level>
void ForEachShownANALLevel(const CANALToolSettings& settings, int first, Level&& level)
{
    const int count = std::min(settings.m_nElementCount, int(ANAL_LINE_COUNT_MAX));
    for (int i = first; i < count; ++i) {
        if (settings.m_elements[i].nShow)
            level(i, settings.m_elements[i].dRatio);
    }
}
