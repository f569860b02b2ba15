#pragma once

class CProperty_BASE;

// Applying one chart's edit to the screen's other charts: a setting is copied into the
// target only where the edited chart's value differs from its value before the edit, so
// that every chart keeps its own value of what the user did not change.
namespace chart_config {

// The chart-wide display settings (data options, frame, events, drawing, X axis, price
// and volume charts) and, layer by layer while all three charts have the layer, the Y
// layers. Neither the base-line list, the market code, the header nor the event history.
// (Non-const: the layers are looked up by id, which the record offers only so.)
void MatchChartSettings(CProperty_BASE& edited, CProperty_BASE& before, CProperty_BASE& target);
// The three base-line display settings only.
void MatchBaseLineSettings(const CProperty_BASE& edited, const CProperty_BASE& before, CProperty_BASE& target);

} // namespace chart_config
