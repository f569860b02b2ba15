/*
 * Finds, counts and classifies the chart objects of a block by scanning m_arrObject. The order of
 * that list carries meaning: some lookups take the first match, others the last, and
 * AddChartObject puts a new object at the end. Position lookups give -1 when nothing matches,
 * which the pointer lookups turn into null through QList::value. Marks, such as swing, issue and
 * news objects, are left out where the question is which object carries the scale. The scans read
 * every entry directly, so the list must not hold null pointers.
 */
#include "DrawBlock.h"
#include "ScaleObjectSlots.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartPaint/ANALDraw.h"

#include <QStringList>

#include <algorithm>

CObjectIndex* CDrawBlock::GetIndexObject(int position) const
{
    // Two special positions stand for objects the block holds outside the list. The cast is needed
    // because this const method hands out a pointer the caller may change through.
    if (position == SWING_OBJECT_POSITION)
        return const_cast<CObjectIndex*>(&m_SwingObject);
    if (position == ISSUE_OBJECT_POSITION)
        return const_cast<CObjectIndex*>(&m_IssueObject);
    return position >= 0 && position < m_arrObject.size() ? m_arrObject.at(position) : nullptr;
}

namespace {

constexpr int YSCALE_ISSUE = 8;
// An object of two series measured by its second element.
constexpr int YSCALE_SECOND_SERIES = 16;

bool IsMarkObject(const CObjectIndex* object)
{
    const ENObjectKindType kind = object->GetObjectKindType();
    // A range test on the enum: every kind numbered between swing and region counts as a mark, so
    // a new kind placed between them becomes one too. News is recognised by its scale, not by its
    // kind.
    return (kind >= OBJECT_KIND_SWING && kind <= OBJECT_KIND_REGION) || kind == OBJECT_KIND_ISSUE
           || object->GetObjYScaleType() == YSCALE_NEWS_NOTICE;
}

// Price, volume, indicators, compared series and the kind-4 series lead a block.
bool IsMainObjectKind(ENObjectKindType kind)
{
    return kind >= OBJECT_KIND_PRICE && kind <= 4;
}

bool HasVisibleElement(const CObjectIndex* object)
{
    for (int e = 0; e < object->GetObjElementCount(); ++e)
        if (object->GetObjElement(e)->GetLineStyle() != LINE_STYLE_HIDDEN)
            return true;
    return false;
}

template <class Match>
int FirstMatch(const QList<CObjectIndex*>& objects, Match match)
{
    for (int i = 0; i < objects.size(); ++i)
        if (match(*objects.at(i)))
            return i;
    return -1;
}

int FirstOfKind(const QList<CObjectIndex*>& objects, ENObjectKindType kind)
{
    return FirstMatch(objects, [kind](const CObjectIndex& o) { return o.GetObjectKindType() == kind; });
}

int FirstOnScale(const QList<CObjectIndex*>& objects, int yScale)
{
    return FirstMatch(objects, [yScale](const CObjectIndex& o) { return o.GetObjYScaleType() == yScale; });
}

} // namespace

// The count goes down only on objects of the right kind, because && skips n-- for the others. With
// n at 1, the second object of that kind is returned.
CObjectIndex* CDrawBlock::GetKindObject(ENObjectKindType kind, int n) const
{
    for (CObjectIndex* object : m_arrObject)
        if (object->GetObjectKindType() == kind && n-- == 0)
            return object;
    return nullptr;
}

int CDrawBlock::GetKindObjCount(ENObjectKindType kind, ENObjectYScaleType yScale) const
{
    // Kind -1 counts every object and ignores the scale.
    if (kind == -1)
        return int(m_arrObject.size());
    int count = 0;
    for (const CObjectIndex* object : m_arrObject) {
        if (object->GetObjectKindType() != kind)
            continue;
        const int scale = object->GetObjYScaleType();
        // Compare-analysis objects on the compare scale are counted whatever scale was asked for.
        if (yScale == YSCALE_ANY || scale == yScale || (kind == OBJECT_KIND_COMPARE_ANALYSIS && scale == YSCALE_COMPARE))
            ++count;
    }
    return count;
}

CObjectIndex* CDrawBlock::GetLastKindObject(ENObjectKindType kind, int fromSub) const
{
    const QList<CObjectIndex*>& objects = fromSub == 1 ? m_arrObserveObject : m_arrObject;
    for (int i = int(objects.size()) - 1; i >= 0; --i)
        if (objects.at(i)->GetObjectKindType() == kind)
            return objects.at(i);
    return nullptr;
}

int CDrawBlock::GetScaleObjCount() const
{
    return CountScaleObjects(m_arrObject);
}

int CDrawBlock::GetLogicObjCount() const
{
    // Everything except price and volume counts, marks included.
    return int(std::count_if(m_arrObject.begin(), m_arrObject.end(), [](const CObjectIndex* o) {
        return o->GetObjectKindType() != OBJECT_KIND_PRICE && o->GetObjectKindType() != OBJECT_KIND_VOLUME;
    }));
}

int CDrawBlock::GetScaleObjKindType(int n) const
{
    // A slot without an object gives a position outside the list, which GetIndexObject turns into
    // null and this method into -1.
    const CObjectIndex* object = GetIndexObject(ScaleSlotPosition(n));
    return object ? object->GetObjectKindType() : -1;
}

int CDrawBlock::ScaleSlotPosition(int n) const
{
    // The leading :: picks the free function; without it the name would resolve to this method.
    return ::ScaleSlotPosition(m_arrObject, n);
}

int CDrawBlock::GetPriceObjIndex() const
{
    return FirstOfKind(m_arrObject, OBJECT_KIND_PRICE);
}

int CDrawBlock::GetVolumeObjIndex() const
{
    return FirstOfKind(m_arrObject, OBJECT_KIND_VOLUME);
}

CObjectIndex* CDrawBlock::GetVolumeObject() const
{
    return m_arrObject.value(GetVolumeObjIndex());
}

int CDrawBlock::GetNewsObjIndex() const
{
    return FirstOnScale(m_arrObject, YSCALE_NEWS_NOTICE);
}

int CDrawBlock::GetIssueObjIndex() const
{
    return FirstOnScale(m_arrObject, YSCALE_ISSUE);
}

// Looks in this block, then in the pane's price block, and falls back on the last object only if
// there is no other price block. If that other block has no price object either, the result is
// null, not the fallback.
CObjectIndex* CDrawBlock::GetPriceObject() const
{
    if (CObjectIndex* own = m_arrObject.value(GetPriceObjIndex()))
        return own;
    const CDrawBlock* price = m_pBasicBlock ? m_pBasicBlock->GetPriceChtBlock(0) : nullptr;
    if (price && price != this)
        return price->m_arrObject.value(price->GetPriceObjIndex());
    return m_arrObject.isEmpty() ? nullptr : m_arrObject.last();
}

int CDrawBlock::GetFirstObjKindType() const
{
    return m_arrObject.isEmpty() ? -1 : m_arrObject.first()->GetObjectKindType();
}

int CDrawBlock::GetFirstObjYScaleType() const
{
    return m_arrObject.isEmpty() ? -1 : m_arrObject.first()->GetObjYScaleType();
}

QString CDrawBlock::GetFirstObjLogicName() const
{
    return m_arrObject.isEmpty() ? QString() : m_arrObject.first()->GetObjLogicName();
}

int CDrawBlock::GetLastObjKindType() const
{
    return m_arrObject.isEmpty() ? -1 : m_arrObject.last()->GetObjectKindType();
}

int CDrawBlock::GetLastObjYScaleType() const
{
    return m_arrObject.isEmpty() ? -1 : m_arrObject.last()->GetObjYScaleType();
}

CObjectIndex* CDrawBlock::GetLastScaleObject() const
{
    for (int i = int(m_arrObject.size()) - 1; i >= 0; --i) {
        CObjectIndex* object = m_arrObject.at(i);
        // An object on the second-series scale counts even when its kind is a mark. If the block
        // holds nothing but marks, the first object is returned.
        if (object->GetObjYScaleType() == YSCALE_SECOND_SERIES || !IsMarkObject(object))
            return object;
    }
    return m_arrObject.isEmpty() ? nullptr : m_arrObject.first();
}

bool CDrawBlock::IsMarkTypeObject(const CObjectIndex* object)
{
    return object && IsMarkObject(object);
}

int CDrawBlock::GetLastVisibleObjIndex() const
{
    // A hidden element is still part of its object, so an object is passed over only when all its
    // elements are hidden or it has none.
    for (int i = int(m_arrObject.size()) - 1; i >= 0; --i)
        if (!IsMarkObject(m_arrObject.at(i)) && HasVisibleElement(m_arrObject.at(i)))
            return i;
    return -1;
}

int CDrawBlock::GetMainObjYScaleType() const
{
    if (m_arrObject.isEmpty())
        return -1;
    // A position the pane forces comes with the pane's settings; until then the block's
    // own objects decide.
    const CObjectIndex* main = m_arrObject.last();
    // A single object decides the scale whatever its kind. With more, the selected object comes
    // first if its kind can lead a block, then the last object of such a kind, and then simply the
    // last one.
    if (m_arrObject.size() > 1) {
        if (m_nSelObject >= 0) {
            const CObjectIndex* selected = GetSelectedObject();
            // A selection that leads to no object gives -1 and does not fall through to the
            // search.
            if (!selected)
                return -1;
            if (IsMainObjectKind(selected->GetObjectKindType()))
                return selected->GetObjYScaleType();
        }
        for (int i = int(m_arrObject.size()) - 1; i >= 0; --i)
            if (IsMainObjectKind(m_arrObject.at(i)->GetObjectKindType())) {
                main = m_arrObject.at(i);
                break;
            }
    }
    return main->GetObjYScaleType();
}

ENObjectKindType CDrawBlock::FindChartObj(const QString& code, int& position) const
{
    position = FirstMatch(m_arrObject, [&](const CObjectIndex& o) { return o.GetObjCompCode() == code; });
    return position >= 0 ? m_arrObject.at(position)->GetObjectKindType() : -1;
}

ENObjectKindType CDrawBlock::FindChartObj(const QString& code, QChar market, const QString& task,
                                          const QString& division, int timeSeries, int& position) const
{
    position = FirstMatch(m_arrObject, [&](const CObjectIndex& o) {
        // An empty market never matches, and the test has to come first because at(0) needs at
        // least one character.
        const QString ownMarket = o.GetObjCompMarket();
        // Only a compared item answers for one time series; other objects for any.
        return !ownMarket.isEmpty() && o.GetObjCompCode() == code && ownMarket.at(0) == market
               && o.GetObjCompMkTask() == task && o.GetObjCompGubun() == division
               && (o.GetObjCompTimeSeries() == timeSeries || o.GetObjectKindType() != OBJECT_KIND_COMPARE);
    });
    return position >= 0 ? m_arrObject.at(position)->GetObjectKindType() : -1;
}

ENObjectKindType CDrawBlock::FindChartObj(const QString& code, int market, int& position) const
{
    position = FirstMatch(m_arrObject, [&](const CObjectIndex& o) {
        // The flag is needed because toInt gives 0 for text that is no number, which would
        // otherwise match market 0.
        bool number = false;
        const int ownMarket = o.GetObjCompMarket().toInt(&number, 10);
        return o.GetObjCompCode() == code && number && ownMarket == market;
    });
    return position >= 0 ? m_arrObject.at(position)->GetObjectKindType() : -1;
}

ENObjectKindType CDrawBlock::FindChartObjRealKey(const QString& key, int& position) const
{
    position = FirstMatch(m_arrObject, [&](const CObjectIndex& o) { return o.GetObjRealKey() == key; });
    return position >= 0 ? m_arrObject.at(position)->GetObjectKindType() : -1;
}

int CDrawBlock::FindLogicObjIndex(const QString& name) const
{
    return FirstMatch(m_arrObject, [&](const CObjectIndex& o) { return o.GetObjLogicName() == name; });
}

// A block with fewer than two objects has nothing to merge with. The given object itself is
// skipped by IsMergyScaleObj, and rule 0 lets empty logic names match empty merge names.
int CDrawBlock::FindMergyScaleObj(const CObjectIndex* object) const
{
    if (m_arrObject.size() < 2)
        return -1;
    return FirstMatch(m_arrObject, [&](const CObjectIndex& o) { return IsMergyScaleObj(&o, object, 0) == 1; });
}

// Walks from the last object to the first and counts the scales to be shown. Several cases end the
// walk at once with a fixed answer, so the order of the tests decides the result.
int CDrawBlock::GetYScaleGroupCount() const
{
    if (m_arrObject.isEmpty())
        return 0;
    const bool compareBlock = m_nPriceKind == 3;
    const bool comparePane = m_pBasicBlock && m_pBasicBlock->GetPriceKind() == 3;
    const int compareScale = m_CompareBase[0];
    // The extra one is for the base series: three compared items give 4. Outside compare charts it
    // is -1, which fails the test for more than one below.
    const int compareCount = compareBlock || comparePane ? GetKindObjCount(OBJECT_KIND_COMPARE, YSCALE_ANY) + 1 : -1;
    const bool volume = GetVolumeObjIndex() >= 0;
    const bool priceBlock = m_bHasPrice || GetPriceObjIndex() >= 0;
    QList<int> types;
    QStringList names;
    bool first = true;
    int count = 0;
    for (int i = int(m_arrObject.size()) - 1; i >= 0; --i) {
        const CObjectIndex* object = m_arrObject.at(i);
        const ENObjectKindType kind = object->GetObjectKindType();
        const int scale = object->GetObjYScaleType();
        if (IsMarkObject(object)) {
            // Other marks have no scale of their own, but a mark object on the second-series scale
            // settles the count at 2.
            if (scale == YSCALE_SECOND_SERIES)
                return 2;
            continue;
        }
        // With compare type 2 the compared series share the price scale, so they add none.
        if (kind == OBJECT_KIND_COMPARE && compareBlock && compareScale == 2)
            continue;
        const bool differs = std::any_of(types.begin(), types.end(), [scale](int t) { return t != scale; });
        if (differs || first) {
            if (types.size() < 10)
                types.append(scale);
            ++count;
            first = false;
            continue;
        }
        if (!compareBlock && priceBlock && scale != YSCALE_PRICE)
            return 2;
        if (volume && scale != YSCALE_VOLUME)
            return 2;
        const bool compared = (kind == OBJECT_KIND_PRICE && compareBlock) || (kind == OBJECT_KIND_COMPARE && comparePane);
        if (compared && compareScale != 2 && compareCount > 1)
            return compareCount;
        // A logic name not collected yet adds a scale even though the scale type is the same.
        // Objects on the price or volume scale never do so here.
        if ((kind == OBJECT_KIND_INDICATOR || kind == 4) && scale != YSCALE_PRICE && scale != YSCALE_VOLUME
            && !names.contains(object->GetObjLogicName())) {
            names.append(object->GetObjLogicName());
            if (types.size() < 10)
                types.append(scale);
            ++count;
        }
    }
    return count;
}

void CDrawBlock::SetObjFloatPoint(int position, int decimals)
{
    // A position outside the list gives null, and the call does nothing.
    if (CObjectIndex* object = m_arrObject.value(position))
        object->SetObjFloatPoint(decimals);
}

void CDrawBlock::SetLogicObjDrawType(const QString& name, int element, ENObjectIndicaType type)
{
    // An unknown name gives position -1 and therefore null, so nothing is changed.
    if (CObjectIndex* object = m_arrObject.value(FindLogicObjIndex(name)))
        object->SetLogicObjDrawType(element, type);
}

int CDrawBlock::FindCompareCode(const QString& code, int flag) const
{
    for (int i = 0; i < m_arrObject.size(); ++i) {
        const CObjectIndex* object = m_arrObject.at(i);
        if (object->GetObjectKindType() == OBJECT_KIND_COMPARE && object->GetObjCompCode() == code
            && (flag == 0 || object->GetObjCompTimeSeries() == flag))
            return i;
    }
    return -1;
}

int CDrawBlock::FindCompareObject(const QString& code, QChar market, const QString& task, const QString& division,
                                  int timeSeries) const
{
    int position = -1;
    // Only the position is used and the returned kind is dropped, so the object found need not be
    // a compared item.
    FindChartObj(code, market, task, division, timeSeries, position);
    return position;
}

// The new object becomes the last one, which the lookups that search from the end see first. The
// returned position holds only as long as the list keeps its order.
int CDrawBlock::AddChartObject(CObjectIndex* object)
{
    m_arrObject.append(object);
    return int(m_arrObject.size()) - 1;
}

int CDrawBlock::IsBottomAlign() const
{
    return IsZeroBaseBlock();
}

// Counts the distinct scale types of all objects, marks included, so the result can differ from
// GetYScaleGroupCount.
int CDrawBlock::GetYScaleCount() const
{
    QList<int> scales;
    for (const CObjectIndex* object : m_arrObject)
        if (!scales.contains(object->GetObjYScaleType()))
            scales.append(object->GetObjYScaleType());
    return int(scales.size());
}

int CDrawBlock::IsEnableSkipDrawing() const
{
    // Skipping is always allowed in a block without compared items; with one or more, the block's
    // own setting decides.
    return GetKindObjCount(OBJECT_KIND_COMPARE, YSCALE_ANY) == 0 ? 1 : GetEnableSkipDrawing();
}
