#pragma once

#include <cfloat>

// The kinds of a query answer that both the chart and the graph intake tell apart.
namespace chart_answer {

// The main series: -100 a reset, 0 new, 1 and -1 older records in front.
inline bool IsMainQuery(int type)
{
    return type == -100 || type == -1 || type == 0 || type == 1;
}

inline bool IsContinuation(int type)
{
    return type == -1 || type == 1;
}

// A record that traded: a volume that is neither 0 nor missing.
inline bool HasVolume(double volume)
{
    return volume != 0.0 && volume != DBL_MAX;
}

} // namespace chart_answer
