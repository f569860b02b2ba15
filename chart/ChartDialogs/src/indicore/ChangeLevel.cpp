/*
 * Merges the code of a new change into the one already pending, by table for the objects page and
 * by the larger value elsewhere.
 */
#include "ChartDialogs/IndicatorCore.h"

#include <algorithm>

namespace indicator_core {

namespace {

// The objects page's table: the first row that fits gives the result.
int MergeOnPage(int pending, int code)
{
    if (code == pending || code == -1)
        return code == pending ? pending : -1;
    if (pending == -1)
        return code;
    if (pending != 0 && code == 0)
        return pending;
    // By now the code is neither -1 nor the pending one: pending 1 with 2 gives 3, and with 5
    // gives 6.
    switch (pending) {
    case 1: return code == 2 ? 3 : (code == 5 || code == 6) ? 6 : 1;
    case 2: return code == 1 ? 3 : code == 5 ? 5 : code == 6 ? 6 : 2;
    case 5: return (code == 1 || code == 6) ? 6 : 5;
    default: return code;
    }
}

} // namespace

int MergeChangeLevel(ChangeLevelRule rule, int pending, int code)
{
    if (rule == ChangeLevelRule::ObjectsPage)
        return MergeOnPage(pending, code);
    if (code == 0)
        return pending < 0 ? 0 : pending;
    return std::max(pending, code);
}

} // namespace indicator_core
