/*
 * Answers questions about a pane's object list and its selected object: where an object of a kind
 * or name stands, how many share a kind group, and which lines are shown. Most functions only
 * read; MoveSelection and HideSelectedElement change the selected object. The name searches differ
 * in what n counts, which kinds they step over and whether the result is a place in the whole
 * list.
 */
#include "ObjectListQueries.h"

#include "ChartDataStore/ObjectIndex.h"

namespace {

// Indicators, compared series, market series and compare analyses share one count of
// named objects.
bool IsNamedObjectKind(ENObjectKindType kind)
{
    return kind == OBJECT_KIND_INDICATOR || kind == OBJECT_KIND_COMPARE || kind == OBJECT_KIND_MARKET
           || kind == OBJECT_KIND_COMPARE_ANALYSIS;
}

// The kind groups the selection is counted in: {0}, {1}, {2-6}, {8}, {9}, {10}, {11}, {12}.
int KindGroup(ENObjectKindType kind)
{
    if (kind >= OBJECT_KIND_INDICATOR && kind <= OBJECT_KIND_COMPARE_ANALYSIS)
        return OBJECT_KIND_INDICATOR;
    if (kind == OBJECT_KIND_PRICE || kind == OBJECT_KIND_VOLUME || (kind >= OBJECT_KIND_STRATEGY && kind <= OBJECT_KIND_FILL))
        return kind;
    return -1;
}

} // namespace

namespace ObjectListQueries {

int FirstOfKind(const QList<CObjectIndex*>& objects, ENObjectKindType kind)
{
    for (int i = 0; i < objects.size(); ++i)
        if (objects.at(i)->GetObjectKindType() == kind)
            return i;
    return -1;
}

int MoveSelection(CObjectIndex* selected, int position)
{
    // Only a negative position clears the element selection; any other passes through and leaves
    // the object alone.
    if (position < 0 && selected)
        selected->SetElmSelectedIndex(-1);
    return position;
}

int SelectedElmIndex(const CObjectIndex* selected)
{
    return selected ? selected->GetElmSelectedIndex() : -1;
}

int SelectedYScale(const CObjectIndex* selected)
{
    return selected ? selected->GetObjYScaleType() : -1;
}

int VisibleElmCount(const CObjectIndex* selected)
{
    if (!selected)
        return -1;
    int count = 0;
    for (int e = 0; e < selected->GetObjElementCount(); ++e)
        if (selected->GetObjElement(e)->GetLineStyle() != LINE_STYLE_HIDDEN)
            ++count;
    return count;
}

int HideSelectedElement(const CObjectIndex* selected)
{
    CObjectElement* element = selected ? selected->GetObjElement(selected->GetElmSelectedIndex()) : nullptr;
    // 0 is returned only when a shown line was just hidden; no element, or one already hidden,
    // gives -1.
    if (!element || element->GetLineStyle() == LINE_STYLE_HIDDEN)
        return -1;
    element->SetLineStyle(LINE_STYLE_HIDDEN);
    return 0;
}

int KindSelectedIndex(const QList<CObjectIndex*>& objects, const CObjectIndex* selected)
{
    if (!selected)
        return -1;
    const int group = KindGroup(selected->GetObjectKindType());
    // Kinds in no group all map to -1, so without this return such a selection would count the
    // other ungrouped objects.
    if (group < 0)
        return -1;
    int count = 0;
    for (const CObjectIndex* object : objects)
        if (KindGroup(object->GetObjectKindType()) == group)
            ++count;
    // The result is the size of the selection's group, not a place in it: with a price, an
    // indicator and a selected compare series listed, it is 2.
    return count;
}

int BlockTypeIndex(const QList<CObjectIndex*>& objects, const QString& name, ENObjectKindType kind, int n)
{
    const bool named = IsNamedObjectKind(kind);
    int position = 0;
    int matches = 0;
    for (const CObjectIndex* object : objects) {
        const ENObjectKindType own = object->GetObjectKindType();
        if (named ? !IsNamedObjectKind(own) : own != kind)
            continue;
        // matches grows only on an equal name, so n counts same-named objects from 0. For the
        // named kinds MA, X, MA and n = 1, the second MA returns position 2.
        if (object->GetObjLogicName().compare(name, Qt::CaseInsensitive) == 0 && matches++ == n)
            return position;
        ++position;
    }
    // With no nth match the result is the number of same-named objects, not -1.
    return matches;
}

int BlockTypeTotIndex(const QList<CObjectIndex*>& objects, const QString& name, ENObjectKindType kind, int n)
{
    int count = 0;
    for (int i = 0; i < objects.size(); ++i) {
        const CObjectIndex* object = objects.at(i);
        if (object->GetObjectKindType() != kind)
            continue;
        // Here n is the place among objects of this exact kind, and the name must match at that
        // place. For a price, then indicators MA and RSI, n = 1 with "RSI" returns list index 2.
        if (count == n && object->GetObjLogicName().compare(name, Qt::CaseInsensitive) == 0)
            return i;
        ++count;
    }
    return count;
}
int KindNameIndex(const QList<CObjectIndex*>& objects, const QString& name, ENObjectKindType kind, int n,
                  bool wholeList)
{
    int ofKind = 0;
    int matches = 0;
    for (int i = 0; i < objects.size(); ++i) {
        const CObjectIndex* object = objects.at(i);
        if (object->GetObjectKindType() != kind)
            continue;
        // Unlike BlockTypeIndex, only the exact kind is counted. For a price, then indicators MA,
        // RSI, MA, n = 1 with "MA" gives 3 in the whole list or 2 within the kind.
        if (object->GetObjLogicName().compare(name, Qt::CaseInsensitive) == 0 && matches++ == n)
            return wholeList ? i : ofKind;
        ++ofKind;
    }
    return matches;
}

} // namespace ObjectListQueries
