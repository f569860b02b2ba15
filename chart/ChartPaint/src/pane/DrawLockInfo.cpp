// The bars where the price series was adjusted (rights, dividends, splits): an arrow at the
// bar and the event's name with the size of the adjustment in percent.
#include "DrawBlock.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/FontSizes.h"
#include "ChartKernel/PacketMemory.h"
#include "platform/GdiPen.h"

QString CDrawBlock::LockInfoText(const tagRATEModifyInfo& info)
{
    // Without a rate there is no size to show: the name alone, never a division by zero.
    if (info.dValue == 0.0 || info.dValue == DBL_MAX)
        return info.strText;
    // A rate of 0.5 gives 100 / 0.5 - 100, shown as (100.00%), and a rate of 1.25 gives (-20.00%).
    // The UTF-8 copy of the name lives until the call returns, which is long enough for the
    // formatting.
    return QString::asprintf("%s(%.2lf%%)", info.strText.toUtf8().constData(), 100.0 / info.dValue - 100.0);
}

// Each adjustment on a visible bar gets its mark on one side of the bar: the half of the range the
// close lies in proposes the side, and the room left in the block can overrule it.
void CDrawBlock::DrawLockInfo(CObjectIndex* pObj)
{
    if (!pObj || !m_pDC)
        return;
    RendererRange range = GetRendererRange(pObj);
    if (range.max == range.min || !range.IsDrawable())
        return;
    const bool isPrice = pObj->GetObjectKindType() == OBJECT_KIND_PRICE;
    const double base = isPrice ? m_dCompareBaseValue : pObj->GetBaseRatioValue();
    // Without a usable base the values stay as they are, since a percentage of zero or of an empty
    // value means nothing.
    const bool convert = range.percent == 1 && base != 0.0 && base != DBL_MAX;
    CObjectElement* element = pObj->GetObjElement(0);
    if (!element || element->GetLineStyle() == LINE_STYLE_HIDDEN)
        return;
    CPacketMemory* store = isPrice ? m_pBasicBlock->GetPacket(0) : element->GetElementPacket();
    if (!store)
        return;
    if (!isPrice) {
        const int scale = m_pBasicBlock->GetCompareScaleType();
        // Here the object is measured against its own closes instead of the renderer's range. This
        // has to come before mid is taken, which depends on the final range.
        if (scale == 1 || (scale == 0 && (base == DBL_MAX || base == 0.0)))
            store->GetMaxMinValue(0, -1, PDT_CLOSE, range.max, range.min, 0, 0);
    }
    const int count = isPrice ? m_pBasicBlock->GetAdjustPriceCount() : pObj->GetAdjustPriceCount();
    if (count <= 0)
        return;

    const double mid = (range.max + range.min) * 0.5;
    const bool lineType = IsLineTypeStyle() == 1;
    const int start = m_pBasicBlock->GetStartIndex();
    const int end = m_pBasicBlock->GetEndIndex();
    const COLORREF textColour = m_pBasicBlock->GetBlockTextColor();
    SetTextColor(m_pDC, textColour);
    SetBkColor(m_pDC, m_pBasicBlock->GetBlockBGColor());
    RendererDC dc(*this);
    dc.Select(dc.MakePen(PS_SOLID, 1, textColour));
    dc.Select(dc.MakeBrush(textColour));
    const int h = GetTextHeight(m_pDC, QStringLiteral("텍스트"));
    const int s = GetSignalSizeOfItemWidth(CalcXWidth(start));
    // Half the width of the arrow's stem: a size of 9 gives 3 pixels to either side of the centre.
    const int t = int(s / 3.0);
    const int x0 = CalcXCenterPos(0, 0);
    const int iw = int(CalcXWidth(0));
    const auto shown = [&](double v) { return convert ? ToPercentOfBase(v, base) : v; };

    int yHigh = -1, yLow = -1;
    for (int i = 0; i < count; ++i) {
        const tagRATEModifyInfo info = isPrice ? m_pBasicBlock->GetAdjustPriceContent(i) : pObj->GetAdjustPriceContent(i);
        const int bar = info.nIndex;
        if (bar < start || bar > end)
            continue;
        const double vc = shown(store->GetValue(PDT_CLOSE, bar));
        double low = vc, high = vc;
        // On a plain price scale the mark stands clear of the whole bar, from its high to its low.
        // A line chart shows only closes, so there the mark keeps to the close.
        if (isPrice && range.percent != 1) {
            low = store->GetValue(lineType ? PDT_CLOSE : PDT_LOW, bar);
            high = store->GetValue(lineType ? PDT_CLOSE : PDT_HIGH, bar);
        }
        // 1 puts the mark below the bar and -1 above it. With a range of 100 to 200 a close of 120
        // is marked below and one of 180 above, away from the middle of the block.
        int side = vc < mid ? 1 : -1;
        // On an inverted scale the larger value lies lower on the screen. After the swap, high
        // again means the upper end as drawn, and the mark still points away from the middle.
        if (m_bInvertScale == 1) {
            std::swap(high, low);
            side = -side;
        }
        const int rel = bar - start;
        const int x = IsFixedBarStep() ? x0 + (iw + 1) * rel : CalcXCenterPos(rel, 0);
        // Keep the label inside the block: below when it would rise past the top, above when
        // it would sink past the bottom.
        if (high != DBL_MAX) {
            yHigh = CalcYPosInRange(high, range.max, range.min, 0);
            if (yHigh - 5 * s / 2 - h < m_rcBlock.top)
                side = 1;
        }
        // This test comes second and so has the last word: where neither side has room, the mark
        // goes above. With s = 8 and h = 12 a mark needs 20 + 12 pixels beyond the bar's end.
        if (low != DBL_MAX) {
            yLow = CalcYPosInRange(low, range.max, range.min, 0);
            if (yLow + 5 * s / 2 + h >= m_rcBlock.bottom)
                side = -1;
        }
        const QString text = LockInfoText(info);
        CRect stem, label;
        if (side == 1) {
            const int y = yLow + 2;
            DrawSignalArrow(x, y, s, 1);
            // The stem is not drawn from this rectangle; it only gives the label its place beyond
            // the arrow.
            stem = CRect(x - t, y + s, x + t, y + 5 * s / 2);
            label = CRect(stem.left, stem.bottom + 1, stem.right, stem.bottom + h);
        } else {
            const int y = yHigh - 2;
            DrawSignalArrow(x, y, s, 0);
            stem = CRect(x - t, y - 5 * s / 2, x + t, y - s);
            label = CRect(stem.left, stem.top - h, stem.right, stem.top);
        }
        const int w = GetTextWidth(m_pDC, text);
        // Centred on the stem: a stem from 97 to 103 and a text 40 wide give a left edge of 80. A
        // label that would cross the block's left edge starts at the stem instead.
        label.left = (stem.left + stem.right) / 2 - w / 2;
        if (label.left <= m_rcBlock.left)
            label.left = stem.left;
        label.right = label.left + w + 1;
        // A label reaching the right edge is moved to end at the stem: with the same numbers it
        // runs from 63 to 102.
        if (label.right >= m_rcBlock.right) {
            label.right = stem.right - 1;
            label.left = stem.right - w;
        }
        DrawTextW(m_pDC, text, &label, 4);
    }
}
