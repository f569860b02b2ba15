#pragma once

#include "ChartDialogs/DialogResources.h"

#include "platform/Export.h"

#include <QIcon>
#include <QStringList>

namespace chart_dialogs {

// The objects page 25606: the tree, the find box, the room of the outlook bar and the
// controls of every object kind, most of them hidden until a kind shows its group.
KAVRA_EXPORT DialogTemplate IndicatePageTemplate();
void AddIndicatePageTemplate(ResourceModule& module);

// The items a plain combo of the page starts with (empty for the combos the page fills).
QStringList IndicateComboItems(UINT id);

// The tree's pictures by image number: 0 a pane, 1 the current pane, 2 an object, 3 the
// current object.
QIcon IndicateTreeImage(int image);

} // namespace chart_dialogs
