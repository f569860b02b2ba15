/*
 * Decides which volume settings a dialog enables, from the chosen type, the condition and the
 * dialog's rule. States not assigned here keep their initial value.
 */
#include "ChartDialogs/IndicatorCore.h"

namespace indicator_core {

namespace {

constexpr int kBars = 0;
constexpr int kContour = 2;
constexpr int kNoCondition = 0;
constexpr int kTodaysOpen = 1;

} // namespace

VolumeControls VolumeControlStates(int type, int condition, bool oneTickChart, VolumeRule rule)
{
    // One tick has no open of its own to compare with.
    const bool special = oneTickChart && condition == kTodaysOpen;
    // On a one-tick chart today's open counts as no condition, which turns unchanged on and
    // risingFalling off.
    const int rowCondition = special ? kNoCondition : condition;
    // For bars, the objects page skips condition 0, while the other dialogs skip condition 1
    // unless the chart is one-tick; when skipped, both states stay unassigned.
    const bool byCondition = rule == VolumeRule::ObjectsPage ? (type == kBars && condition != kNoCondition) || special
                                                             : (type == kBars && condition != kTodaysOpen) || special;
    VolumeControls states;
    if (byCondition) {
        states.risingFalling = rowCondition != kNoCondition;
        states.unchanged = rowCondition == kNoCondition;
    }
    if (rule == VolumeRule::ObjectsPage) {
        states.gradient = type == kBars;
        if (type == kBars) {
            states.condition = true;
            states.line = false;
            states.drawType = false;
        } else if (type == 1 || type == 3) {
            states.condition = false;
            states.line = true;
        } else if (type == kContour) {
            states.condition = false;
            states.line = false;
            states.unchanged = true;
        }
        return states;
    }
    if (type == kBars) {
        states.line = false;
        states.drawType = false;
        if (rule == VolumeRule::CompactDialog)
            states.condition = true;
    } else if (type > kBars) {
        // Here type 2 counts as a line type too, unlike on the objects page.
        states.line = true;
        states.gradient = false;
        if (rule == VolumeRule::CompactDialog)
            states.condition = false;
    }
    return states;
}

} // namespace indicator_core
