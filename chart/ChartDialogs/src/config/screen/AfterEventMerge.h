#pragma once

// How two after-edit kinds of one chart combine: -1 never clears a pending kind, 0 gives way
// to any other, 1 and 2 make 3, 5 and 1 make 6, 2 gives way to 5 and 6, and 3, 4 and 6 keep
// what they are. The pending kind is what the chart window redoes on Apply, so a later, lesser
// kind must never drop a reload or a recalculation still to come.
namespace screen_page {

constexpr int MergeAfterEvent(int pending, int next)
{
    if (pending == next || next == -1)
        return pending;
    if (pending == -1 || pending == 0)
        return next;
    if (pending == 1)
        return next == 2 ? 3 : (next == 5 || next == 6) ? 6 : pending;
    if (pending == 2)
        return next == 1 ? 3 : (next == 5 || next == 6) ? next : pending;
    if (pending == 5)
        return (next == 1 || next == 6) ? 6 : pending;
    return pending;
}

} // namespace screen_page
