#pragma once

// The rules of the chart type page that depend on nothing but numbers: which kinds the tree
// offers, what a change of kind asks the chart to redo, which pane a kind shows and which
// controls a kind uses.
#include "platform/WinTypes.h"

#include <QList>
#include <QSet>

namespace chart_type {

// The kinds of the tree, in order. Graph mode is design mode 1, or design mode 0 with the
// configuration kind 10; an exchange order chart (0 or 1) offers no kind 4, 5, 12, 15, 18.
QList<int> TreeKinds(int designMode, int configProperty, int graphBinding, int fxOrderChart);

// 5 when exactly one of the kinds is a comparison kind (3, 17); else 2 when one is an
// ordinary kind (below 10) and the other is not; else 0 when they differ; -1 for no change.
int KindChangeAfterEvent(int oldKind, int newKind);

// The pane of a kind (0: none): 25121 comparison and cycle, 25235 point and figure, 25250
// counter-clockwise curve, 25251 the other special charts, 25234 market profile.
UINT PaneOfKind(int priceKind);

// What the control rules of a kind look at.
struct KindControlInput {
    int priceKind = 0;
    // A one-tick exchange chart of an ordinary kind: handled as kind 8.
    bool oneTick = false;
    int compareCandle = 1;
    int unchangedMode = 1;
};
// The colour buttons, fill checks, line controls, unchanged controls and rise/fall radios the
// rules decide on.
const QList<UINT>& RuleControls();
// Those of them the kind leaves disabled; the own colour of unchanged candles is disabled
// outside unchanged mode 2 for every kind.
QSet<UINT> DisabledControls(const KindControlInput& input);

} // namespace chart_type
