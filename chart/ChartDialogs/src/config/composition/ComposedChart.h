#pragma once

class CProperty_BASE;

namespace composition_rules {

// What the work chart composed, into the chart being edited: the panes in the composed
// order with their ids, kinds, volume, objects and analysis tools, and the price object's
// name and bindings. Everything else of the chart stays as it is: the work chart is a
// hidden sample chart, and its view, scale, grid, base-line and other settings are not the
// chart's. A pane keeps the axis settings of the chart's pane that held most of its objects;
// a new pane takes those of a new layer. A composition without any pane (a special chart
// lists none) changes nothing.
void TakeComposition(CProperty_BASE& chart, const CProperty_BASE& composed);

} // namespace composition_rules
