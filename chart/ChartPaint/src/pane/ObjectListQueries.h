#pragma once

#include "ChartDataStore/ObjectTypes.h"

#include <QList>
#include <QString>

class CObjectIndex;

// The named-position and selection counts a chart-object block and a special-chart block
// answer alike over their object lists.
namespace ObjectListQueries {

// The position of the first object of the kind, -1 when none.
int FirstOfKind(const QList<CObjectIndex*>& objects, ENObjectKindType kind);
// The selection moved to position: giving it up (a negative position) also clears the
// element selection of the object selected so far; moving it on keeps that. Returns position.
int MoveSelection(CObjectIndex* selected, int position);
// The selected object's element and value scale; -1 without a selection.
int SelectedElmIndex(const CObjectIndex* selected);
int SelectedYScale(const CObjectIndex* selected);
// The selected object's elements not hidden (line style 5); -1 without a selection.
int VisibleElmCount(const CObjectIndex* selected);
// Hides the selected object's selected element: 0, or -1 when there is none or it is
// hidden already.
int HideSelectedElement(const CObjectIndex* selected);
// The number of objects in the selected object's kind group ({0}, {1}, {2-6}, {8}, {9},
// {10}, {11}, {12}); -1 without a selection or for a kind outside the groups.
int KindSelectedIndex(const QList<CObjectIndex*>& objects, const CObjectIndex* selected);
// The n-th object of the kind named name (case ignored): its position among the objects
// of the kind (kinds 2, 3, 4 and 6 counted together), else the number of matches.
int BlockTypeIndex(const QList<CObjectIndex*>& objects, const QString& name, ENObjectKindType kind, int n);
// The list position of the n-th object of the kind when it is named name, else the
// number of objects of the kind.
int BlockTypeTotIndex(const QList<CObjectIndex*>& objects, const QString& name, ENObjectKindType kind, int n);
// The special-chart block's lookups, where only objects of exactly the kind count: the n-th
// (from 0) of them named name (case ignored), its position among the objects of the kind
// (wholeList false) or in the whole list (true); the number of matches when the list ends
// first.
int KindNameIndex(const QList<CObjectIndex*>& objects, const QString& name, ENObjectKindType kind, int n,
                  bool wholeList);

} // namespace ObjectListQueries
