// The objects of a block's drawing pass in their layers: the volume-at-price bars and the
// filled Ichimoku clouds beneath, then the objects in list order, the price on top when the
// pane asks for it; with the extreme-value labels and the other extras of the price.
#include "DrawBlock.h"

#include "DrawPassRules.h"

#include "ChartDataStore/ObjectIndex.h"

namespace {

// Market objects share the indicators' renderer, DrawFMIndica, so the two kinds must be layered
// together. Testing for only one of them in the early loops would leave the other undrawn, because
// DrawObjectOfList skips both kinds once they count as drawn.
bool IsIndicatorKind(ENObjectKindType kind)
{
    return kind == OBJECT_KIND_INDICATOR || kind == OBJECT_KIND_MARKET;
}

} // namespace

// Paints back to front: whatever is drawn later covers what came before. RunDrawPass calls this
// only for a block with objects and data, after the ranges and the axes are done. Each object's
// body is drawn either in an early loop or in the list loop, and the flags handed to
// DrawObjectOfList keep it from being drawn twice.
void CDrawBlock::DrawBlockObjects()
{
    const CBasicBlock& pane = *m_pBasicBlock;
    const int topMost = pane.IsPriceTopMost();
    const int keptScale = IsKeptScaleMode(m_nYScaleMode) ? 1 : 0;

    // m_bHasPrice guards the lookup: without a price object there is nothing to hand to the
    // renderer.
    if (m_nPriceKind == 4 && m_bHasPrice) {
        CObjectIndex* price = GetPriceObject();
        ClipToBlock();
        CallRenderer("DrawVolBand", &CDrawBlock::DrawVolBand, price, IsSelectedObject(price));
        Unclip();
    }
    DrawIchimokuBands();
    Calc3DDepth();

    // Shared by reference with every object of the list, and local so that each pass starts with
    // the labels on.
    int labels = 1;
    const int priceDepend =
        pane.IsPriceDependYScale() && m_bHasPrice && GetKindObjCount(OBJECT_KIND_INDICATOR, YSCALE_ANY) > 0 ? 1 : 0;
    // With the price on top, the objects it covers come first.
    if (topMost && keptScale) {
        // The clip covers compare and volume objects only. It is lifted before the indicators,
        // which get no clip from this pass in the list loop either.
        ClipToBlock();
        for (CObjectIndex* object : m_arrObject) {
            if (object->GetObjectKindType() == OBJECT_KIND_COMPARE)
                CallRenderer("DrawFMCompare", &CDrawBlock::DrawFMCompare, object, IsSelectedObject(object));
            else if (object->GetObjectKindType() == OBJECT_KIND_VOLUME)
                CallRenderer("DrawFMVolume", &CDrawBlock::DrawFMVolume, object, IsSelectedObject(object));
        }
        Unclip();
        for (CObjectIndex* object : m_arrObject)
            if (IsIndicatorKind(object->GetObjectKindType()))
                CallRenderer("DrawFMIndica", &CDrawBlock::DrawFMIndica, object, IsSelectedObject(object));
    } else if (topMost && priceDepend) {
        ClipToBlock();
        // Only indicators and market objects come early here. Volume and compare objects wait for
        // the list loop, since drawnBeneath stays 0 without a kept scale.
        for (CObjectIndex* object : m_arrObject)
            if (IsIndicatorKind(object->GetObjectKindType()))
                CallRenderer("DrawFMIndica", &CDrawBlock::DrawFMIndica, object, IsSelectedObject(object));
        Unclip();
    }

    // Kept-range modes with the price not on top draw every object here, against the range
    // the user fixed, as the automatic modes do.
    const int drawnBeneath = topMost && keptScale;
    // One running number each for strategy, signal and pattern objects. A list of signal, pattern,
    // signal numbers the signals 0 and 1 and the pattern 0.
    std::array<int, 3> ordinals{0, 0, 0};
    // Objects already drawn beneath are still visited, because their extreme-value labels and lock
    // marks are drawn from here, above the bodies.
    for (int position = 0; position < m_arrObject.size(); ++position)
        DrawObjectOfList(position, topMost, drawnBeneath, priceDepend, labels, ordinals);

    if (topMost) {
        const int frame = pane.GetChartFrameType();
        // The limits go in ahead of the price, so the price covers them; DrawPriceExtras then gets
        // 0 so as not to draw them again. With the price not on top they follow it instead.
        if (m_bShowUpperLower && frame != CHART_FRAME_OPTIMIZER_PREVIEW)
            for (const CObjectIndex* object : m_arrObject)
                if (object->GetObjectKindType() == OBJECT_KIND_PRICE) {
                    TraceDraw("DrawUpperLowerLimit");
                    DrawUpperLowerLimit();
                }
        ClipToBlock();
        for (CObjectIndex* object : m_arrObject) {
            if (object->GetObjectKindType() != OBJECT_KIND_PRICE)
                continue;
            CallRenderer("DrawFMPrice", &CDrawBlock::DrawFMPrice, object, IsSelectedObject(object));
            if (frame != CHART_FRAME_OPTIMIZER_PREVIEW)
                DrawPriceExtras(object, 0);
        }
        Unclip();
    }
}

// Draws what the early loops left over for one object, then its labels. Selection is decided by
// position here, while the early loops compare the object itself through IsSelectedObject.
void CDrawBlock::DrawObjectOfList(int position, int topMost, int drawnBeneath, int priceDepend, int& labels,
                                  std::array<int, 3>& ordinals)
{
    const CBasicBlock& pane = *m_pBasicBlock;
    CObjectIndex* object = m_arrObject.at(position);
    const int selected = m_nSelObject == position ? 1 : 0;
    // If the renderer throws, the Unclip here is skipped; the handlers in DrawGraphBlock lift the
    // clip instead.
    const auto clipped = [&](const char* name, ObjectRenderer renderer) {
        ClipToBlock();
        CallRenderer(name, renderer, object, selected);
        Unclip();
    };
    // The renderer receives the number before it is advanced, so the first object of its kind gets
    // 0.
    const auto clippedNth = [&](const char* name, OrdinalRenderer renderer, int& ordinal) {
        ClipToBlock();
        CallRenderer(name, renderer, object, selected, ordinal++);
        Unclip();
    };
    switch (object->GetObjectKindType()) {
    case OBJECT_KIND_PRICE:
        if (!topMost) {
            CallRenderer("DrawFMPrice", &CDrawBlock::DrawFMPrice, object, selected);
            if (pane.GetChartFrameType() != CHART_FRAME_OPTIMIZER_PREVIEW)
                DrawPriceExtras(object, 1);
        }
        break;
    case OBJECT_KIND_VOLUME:
        if (!drawnBeneath)
            clipped("DrawFMVolume", &CDrawBlock::DrawFMVolume);
        DrawVolumeExtremes(object);
        break;
    case OBJECT_KIND_COMPARE:
        if (!drawnBeneath)
            CallRenderer("DrawFMCompare", &CDrawBlock::DrawFMCompare, object, selected);
        if (pane.IsDspLockInfo() && object->GetAdjustPriceCount() > 0) {
            TraceDraw("DrawLockInfo", [&] { return TraceObject(object); });
            DrawLockInfo(object);
        }
        break;
    case OBJECT_KIND_INDICATOR:
    case OBJECT_KIND_MARKET:
        // Skipped only when an early loop has drawn it. With topMost 1, priceDepend 1 and
        // drawnBeneath 0 the second early loop did; with topMost 0 neither loop ran, so it is
        // always drawn here.
        if (!drawnBeneath && (!priceDepend || !topMost))
            CallRenderer("DrawFMIndica", &CDrawBlock::DrawFMIndica, object, selected);
        DrawIndicaExtremes(object, labels);
        break;
    // Uses the indicators' renderer, but inside the block's clip and without extreme-value labels.
    case OBJECT_KIND_COMPARE_ANALYSIS:
        clipped("DrawFMIndica", &CDrawBlock::DrawFMIndica);
        break;
    case OBJECT_KIND_STRATEGY:
        clippedNth("DrawFMOptimize", &CDrawBlock::DrawFMOptimize, ordinals[0]);
        break;
    case OBJECT_KIND_SIGNAL:
        clippedNth("DrawFMSignal", &CDrawBlock::DrawFMSignal, ordinals[1]);
        break;
    case OBJECT_KIND_PATTERN:
        clippedNth("DrawFMPattern", &CDrawBlock::DrawFMPattern, ordinals[2]);
        break;
    case OBJECT_KIND_REGION: {
        // A solid band is the pane's background-region step's; a region without elements
        // has nothing to draw.
        const CObjectElement* first = object->GetObjElement(0);
        // Both values must match for the region to be left out: 0 and -1 skips it, 0 and 3 draws
        // it.
        if (first && !(first->GetSubInfo1() == 0 && first->GetSubInfo2() == -1))
            clipped("DrawFMRegion", &CDrawBlock::DrawFMRegion);
        break;
    }
    case OBJECT_KIND_FILL:
        if (object->GetObjElementCount() > 0)
            clipped("DrawFMFill", &CDrawBlock::DrawFMFill);
        break;
    default:
        break;
    }
}

// Runs after DrawFMPrice, so these marks lie over the price. withLimits is 0 when the caller has
// already drawn the limits.
void CDrawBlock::DrawPriceExtras(CObjectIndex* price, int withLimits)
{
    const CBasicBlock& pane = *m_pBasicBlock;
    if (withLimits && m_bShowUpperLower) {
        TraceDraw("DrawUpperLowerLimit");
        DrawUpperLowerLimit();
    }
    if (m_bShowTodayRange) {
        TraceDraw("DrawTodayRangeBar");
        DrawTodayRangeBar();
    }
    // What the range labels take (at the block's top or bottom): this pass's only.
    m_rcRatioRow = CRect();
    if (m_bShowHL1 || m_bShowHL2 || m_bShowHL3) {
        TraceDraw("DrawHighLowRatio", [&] { return TraceObject(price); });
        DrawHighLowRatio(price);
    }
    // The price takes its count from the pane, whereas a compare object is checked against its
    // own.
    if (pane.IsDspLockInfo() && pane.GetAdjustPriceCount() > 0) {
        TraceDraw("DrawLockInfo", [&] { return TraceObject(price); });
        DrawLockInfo(price);
    }
    // With maximum and minimum equal, say both 100, the range has no height to place a mark in, so
    // both lines go without.
    const bool flat = m_dPriceYMax == m_dPriceYMin;
    const bool buy = m_nHighIndex >= 0 && m_nLowIndex >= 0 && !flat;
    const bool sell = m_bFX1Tick && m_nHighIndex2 >= 0 && m_nLowIndex2 >= 0 && !flat;
    // The price line's extremes, and the sell line's in two-price mode.
    const auto bothLines = [&](const char* name, MaxMinRenderer renderer) {
        if (buy)
            CallMaxMin(name, renderer, m_dPriceYMax, m_dPriceYMin, m_dHighValue, m_dLowValue, m_nHighIndex,
                       m_nLowIndex, price);
        if (sell)
            CallMaxMin(name, renderer, m_dPriceYMax, m_dPriceYMin, m_dHighValue2, m_dLowValue2, m_nHighIndex2,
                       m_nLowIndex2, price);
    };
    if (price->IsShowMaxMinData())
        bothLines("DrawMaxMinData", &CDrawBlock::DrawMaxMinData);
    if (m_bShowMaxMinLine)
        bothLines("DrawMaxMinLine", &CDrawBlock::DrawMaxMinLine);
}

void CDrawBlock::DrawVolumeExtremes(CObjectIndex* volume)
{
    if (volume->IsShowMaxMinData() && m_nVolHighIndex >= 0 && m_nVolLowIndex >= 0 && m_dVolYMax != m_dVolYMin)
        CallMaxMin("DrawMaxMinData", &CDrawBlock::DrawMaxMinData, m_dVolYMax, m_dVolYMin, m_dVolHigh, m_dVolLow, m_nVolHighIndex, m_nVolLowIndex,
                   volume);
}

// An object with its labels turned off leaves before the range check, so it can't switch off the
// others. For shown objects A, B, C where only B lacks a range, A keeps its label and B and C get
// none.
void CDrawBlock::DrawIndicaExtremes(CObjectIndex* object, int& labels)
{
    if (!object->IsShowMaxMinData())
        return;
    const double max = object->GetObjMaxValue();
    const double min = object->GetObjMinValue();
    const int maxIndex = object->GetObjMaxIndex();
    const int minIndex = object->GetObjMinIndex();
    // One indicator without a usable range switches the labels off for the rest of the pass.
    if (!HasKnownExtremes(*object)) {
        labels = 0;
        return;
    }
    if (!labels)
        return;
    switch (int(object->GetObjYScaleType())) {
    case YSCALE_PRICE:
        CallMaxMin("DrawMaxMinData", &CDrawBlock::DrawMaxMinData, m_dPriceYMax, m_dPriceYMin, max, min, maxIndex, minIndex, object);
        break;
    case YSCALE_VOLUME:
        CallMaxMin("DrawMaxMinData", &CDrawBlock::DrawMaxMinData, m_dVolYMax, m_dVolYMin, max, min, maxIndex, minIndex, object);
        break;
    // The object's own extremes serve as the range: 8 and 2 are passed as 8, 2, 8, 2, putting the
    // marks at its very ends. Scales not listed here get no labels.
    case YSCALE_COMPARE:
        CallMaxMin("DrawMaxMinData", &CDrawBlock::DrawMaxMinData, max, min, max, min, maxIndex, minIndex, object);
        break;
    default:
        break;
    }
}

// The scale range comes first, then the values to mark. All four are doubles, so a swapped pair
// would still compile.
void CDrawBlock::CallMaxMin(const char* name, MaxMinRenderer renderer, double max, double min, double high, double low, int highIndex,
                            int lowIndex, CObjectIndex* object)
{
    TraceDraw(name, [&] { return MaxMinTraceArguments(max, min, high, low, highIndex, lowIndex, TraceObject(object)); });
    (this->*renderer)(max, min, high, low, highIndex, lowIndex, object);
}
