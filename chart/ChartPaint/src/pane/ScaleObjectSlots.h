#pragma once

#include <QList>

class CBasicBlock;
class CObjectIndex;

// The objects a value axis labels, as the ordinary and the special-chart block both count
// them: kinds 0-6 (price, volume, indicator, compare, cycle, market, compare analysis) own a
// value scale; the marks of kinds 7 and up are drawn over another object's.
bool IsScaleObject(const CObjectIndex* object);
int CountScaleObjects(const QList<CObjectIndex*>& objects);
// The list position of scale object number n: the first object before which exactly n scale
// objects stand (a mark right after a scale object takes the next number's place); -1 when
// the list ends first.
int ScaleSlotPosition(const QList<CObjectIndex*>& objects, int n);
// The last-value labels of a scale object (null: none, -1): 1 for a price object, else its
// elements that show their last value, plus the signal element of a one-element object
// when that shows its value.
int LastValueLabelCount(const CObjectIndex* object);
// The close at the data index of label number label; DBL_MAX without object or label.
double LastValueLabelValue(const CObjectIndex* object, int label, int index);
// A value axis' data index: -1 the pane's last visible bar, -2 the one before it, any other
// the index itself.
int AxisDataIndex(const CBasicBlock& pane, int dataIndex);
