/*
 * Counts the chart objects that own a value scale, finds where the n-th of them stands in the
 * object list, and counts and reads the last-value labels shown for one object. The label count
 * and the label value both build on the same list of elements, so a label number means the same in
 * both. The functions keep no state and read the objects afresh on each call.
 */
#include "ScaleObjectSlots.h"

#include "ChartPaint/BasicBlock.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"

#include <algorithm>
#include <cfloat>

namespace {

// Kinds below this one own a scale, so a new scale kind must be numbered below 7.
constexpr int FIRST_MARK_KIND = 7;

} // namespace

bool IsScaleObject(const CObjectIndex* object)
{
    return object->GetObjectKindType() < FIRST_MARK_KIND;
}

int CountScaleObjects(const QList<CObjectIndex*>& objects)
{
    return int(std::count_if(objects.begin(), objects.end(), IsScaleObject));
}

int ScaleSlotPosition(const QList<CObjectIndex*>& objects, int n)
{
    int slot = 0;
    for (int i = 0; i < objects.size(); ++i) {
        // Tested before the object itself is counted, so the result may be a mark. With kinds 2,
        // 7, 0, number 0 gives position 0, number 1 gives position 1 and number 2 gives -1.
        if (slot == n)
            return i;
        if (IsScaleObject(objects.at(i)))
            ++slot;
    }
    return -1;
}

namespace {

QList<int> LastValueElements(const CObjectIndex& object, bool& extra)
{
    QList<int> shown;
    for (int e = 0; e < object.GetObjElementCount(); ++e)
        if (object.GetObjElement(e)->IsShowLastValue() == 1)
            shown.append(e);
    const CObjectElement* signal = object.GetObjSigElement();
    // The signal counts only beside a single element, whether or not that element shows its own
    // value.
    extra = object.GetObjElementCount() == 1 && signal && signal->IsShowLastValue() == 1;
    return shown;
}

} // namespace

int LastValueLabelCount(const CObjectIndex* object)
{
    if (!object)
        return -1;
    if (object->GetObjectKindType() == OBJECT_KIND_PRICE)
        return 1;
    bool extra = false;
    return int(LastValueElements(*object, extra).size()) + (extra ? 1 : 0);
}

double LastValueLabelValue(const CObjectIndex* object, int label, int index)
{
    if (!object || label < 0)
        return DBL_MAX;
    bool extra = false;
    const QList<int> shown = LastValueElements(*object, extra);
    if (label < shown.size())
        return object->GetObjLogicData(shown.at(label), PDT_CLOSE, index);
    // The signal's label comes after the elements' labels, so its number equals their count: 1
    // when the one element is shown, 0 when it is not.
    if (extra && label == shown.size())
        return object->GetObjSigLogicData(index);
    return DBL_MAX;
}

int AxisDataIndex(const CBasicBlock& pane, int dataIndex)
{
    // With an end index of 99, -1 gives 99 and -2 gives 98.
    return dataIndex == -1 ? pane.GetEndIndex() : dataIndex == -2 ? pane.GetEndIndex() - 1 : dataIndex;
}
