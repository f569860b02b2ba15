// The selection squares on a selected indicator element: white squares drawn exclusive-or at
// regular steps across the visible bars, so that drawing them again takes them away.
#include "DrawBlock.h"

#include "IndicaNames.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/PacketMemory.h"
#include "platform/GdiRaster.h"

// The result is the divisor of the bar counter in DrawIndicaSelectMarks, so it must never be zero.
// With 60 bars in view the squares fall on offsets 0, 7, 14 up to 56.
int CDrawBlock::IndicaSelectMarkStep(int visibleBars)
{
    // As the price series' squares, but every 7th bar from 50 to 99 bars in view.
    return visibleBars >= 50 && visibleBars < 100 ? 7 : SelectMarkStep(visibleBars);
}

// Erasing relies on the second call computing the same squares as the first, so the range, the bar
// width and the visible bars must not change between the two. dMax and dMin have to be in the unit
// that is drawn: percent when the values are converted below.
void CDrawBlock::DrawIndicaSelectMarks(CObjectIndex* pObj, CObjectElement* pElm, double dMax, double dMin,
                                       double dBarWidth, int bSecondary)
{
    if (!pObj || !pElm || !m_pDC || dBarWidth == DBL_MAX)
        return;
    const CPacketMemory* store = pElm->GetElementPacket();
    if (!store)
        return;
    const CBasicBlock& pane = *m_pBasicBlock;
    const ENObjectKindType kind = pObj->GetObjectKindType();
    const QString name = pObj->GetObjLogicName();
    const int scale = pObj->GetObjYScaleType();

    // A signal line of a one-line indicator is marked only where the main line has a value.
    const CObjectElement* reference = pElm == pObj->GetObjSigElement() && kind != OBJECT_KIND_MARKET
            && pObj->GetObjElementCount() == 1
        ? pObj->GetObjElement(0)
        : nullptr;
    const CPacketMemory* referenceStore = reference ? reference->GetElementPacket() : nullptr;

    const int n = pane.GetPacketViewSize();
    const int step = IndicaSelectMarkStep(n);
    const int first = pane.GetStartIndex();
    // A series shifted to the right has values beyond the last bar, and these get squares too.
    int last = pane.GetEndIndex() + store->GetShiftXSize();
    if (IsIchimokuObject(*pObj) && store->GetShiftXSize() != 0)
        last += pane.GetShiftXSize();
    const int x0 = CalcXCenterPos(0, 0);
    // A whole-pixel step: a bar width of 6.4 gives 7 pixels from centre to centre.
    const int pitch = int(dBarWidth) + 1;
    const int xLimit = int(double(pitch) * n) + x0;
    const bool fixedPitch = m_bWideBar == 1 && name != indica::BoxName;
    const int half = SelectMarkHalfSize(dBarWidth);

    const int firstDrawType = pObj->GetLogicObjDrawType(0);
    const bool standingValue = firstDrawType == indica::DrawBars || firstDrawType == indica::DrawArea;
    // A volume scale in a bottom-aligned block, or trading value drawn as bars or area, is placed
    // with the bottom flag set, and its squares have to use the same flag.
    const int bottom = (IsBottomAlign() == 1 && scale == YSCALE_VOLUME)
            || (name == indica::TradingValueName && standingValue)
        ? 1
        : 0;

    const double base = kind == OBJECT_KIND_PRICE ? m_dCompareBaseValue : IndicaPercentBase(*pObj);
    const bool percent = IsBaseRatioScale(pObj) == 1 && (scale == YSCALE_PRICE || scale == indica::DerivedScale);
    const auto shown = [&](double v) { return percent ? ToPercentOfBase(v, base) : v; };

    // Only the values may come from another column or series. The span above still follows the
    // element's own store.
    const CPacketMemory* source = store;
    ENPacketDataType column = PDT_CLOSE;
    bool twoSided = false;
    if (bSecondary == 1 && kind == OBJECT_KIND_MARKET && pObj->GetCalcObjI_Info() == 1) {
        column = PDT_VOLUME;
    } else if (m_bFX1Tick == 1 && kind == OBJECT_KIND_COMPARE) {
        column = PDT_HIGH;
        twoSided = true;
    } else if (name == indica::TradingValueName) {
        source = pane.GetPacket(indica::TradingValueStore);
        if (!source)
            return;
    }
    // A range without height would leave nothing to scale by, so its squares go to the middle of
    // the block.
    const auto yOf = [&](double v) { return dMax == dMin ? BlockMiddleY() : CalcYPosInRange(v, dMax, dMin, bottom); };

    // White squares filled without an outline, one pixel larger: an outline over its own
    // fill would cancel out in exclusive-or where the two meet.
    RendererDC dc(*this, false);
    dc.NullPen();
    dc.Select(dc.MakeBrush(0xFFFFFF));
    // Every early return lies above this line, so the old mode is always put back at the end.
    const int oldMode = SetPenMode(m_pDC, R2_XORPEN);
    const auto square = [&](int x, int y) { Rectangle(m_pDC, x - half, y - half, x + half + 1, y + half + 1); };
    bool reanchor = false;
    int x = x0;
    for (int i = first, k = 0; i <= last; ++i, ++k) {
        // k counts from the first visible bar, not from the start of the data, so the squares keep
        // their places in the view while the chart scrolls beneath them.
        if (k % step != 0) {
            reanchor = true;
            continue;
        }
        const double v = source->GetValue(column, i);
        if (v == DBL_MAX || (referenceStore && referenceStore->GetValue(PDT_CLOSE, i) == DBL_MAX)) {
            reanchor = true;
            continue;
        }
        // After a skipped bar the carried x is out of date and is computed again from k.
        if (reanchor) {
            x = fixedPitch ? pitch * k + x0 : CalcXCenterPos(k, 0);
            reanchor = false;
        }
        square(x, yOf(shown(v)));
        if (twoSided) {
            // The low is tested by itself: a bar without one keeps the square at its high.
            const double low = source->GetValue(PDT_LOW, i);
            if (low != DBL_MAX)
                square(x, yOf(shown(low)));
        }
        if (fixedPitch) {
            x = pitch * k + x0;
            if (x > xLimit)
                break;
        } else {
            // Used as it stands only with a step of 1. With a larger step the bars between set
            // reanchor, and x is computed afresh.
            x = CalcXCenterPos(k + step, 0);
        }
    }
    SetPenMode(m_pDC, oldMode);
}
