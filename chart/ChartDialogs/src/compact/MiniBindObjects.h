#pragma once

#include "ChartDialogs/PropertyINDICA.h"
#include "ChartDialogs/UserIndicaDB.h"

class CProperty_VOLUME;
class CProperty_YLAYER;
class QTreeWidgetItem;

// The chart objects as the data binding dialog handles them: the tree item of an object, the
// object's place among its layer's objects, and the user-object record it is edited in.
namespace mini_bind {

// An object item carries index x 100 + kind (0 price, 1 volume, 2 ... indicator kinds) and
// the position of an indicator in its layer's list (-1 for the price and the volume).
void SetObjectData(QTreeWidgetItem& item, int data, int position);
struct ObjectData {
    int kind = -1;
    int index = -1;
    int position = -1;
};
ObjectData ObjectOf(const QTreeWidgetItem& item);

// The index the volume has among its layer's objects.
int VolumeIndex(const CProperty_VOLUME& volume);
// How many indicators of the same kind come before the one at position in the layer's list.
int KindLocalIndex(const CProperty_YLAYER& layer, int position);
// The n-th indicator of that kind in the layer's list; null when there is none.
const CProperty_INDICA* KindObject(CProperty_YLAYER* layer, int objectKind, int n);

// A user object with nothing chosen yet: default decimals, the title shown, a solid line one
// pixel wide, the oscillator against 0.
tagUserIndicaDB DefaultUserObject();
// The line the panel shows of an indicator: its first, or a hidden default line when it has
// none.
CProperty_INDICA::CProperty_INDICA_SubDB PanelLine(const CProperty_INDICA& indicator);
// The user object of an indicator: everything the preview applies to the object, so that an
// unchanged record leaves the object as it is.
tagUserIndicaDB UserObjectOf(const CProperty_INDICA& indicator);
// What a user object sets of an indicator, from the indicator as the preview computed it:
// the name, the display settings, the first line, the bindings and the base lines.
void TakeUserObjectFields(CProperty_INDICA& indicator, const CProperty_INDICA& computed);

} // namespace mini_bind
