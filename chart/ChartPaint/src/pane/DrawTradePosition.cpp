// The user's own trades on the price: buys in red under the bar, sells in blue over it, the
// first list as arrows and the second as diamonds, one mark a bar and side with the count of
// trades beside it. Each mark's rectangle is kept for the pane's hover over trades.
#include "DrawBlock.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/FontSizes.h"
#include "ChartKernel/PacketMemory.h"
#include "platform/GdiPen.h"

namespace {

// Four passes over two trade lists turn the trades into marks hung on the price bars. Within a
// pass the trades are taken in list order, those outside the visible bars are dropped, and
// neighbours with the same bar and side collapse into one mark. The anchor row comes from the low
// or high in packet 0, mapped through the price object's range, so nothing is drawn without both.
// The signal rectangles are cleared once before the passes and then added mark by mark.
constexpr COLORREF kTradeBuyColour = 0x0000FF;
// A COLORREF is laid out as 0xBBGGRR, so the high byte here is blue and the low byte of the buy
// colour is red.
constexpr COLORREF kTradeSellColour = 0xFF0000;

// Even passes draw buys, odd ones sells; an item of any other side takes part in both.
bool TakesPartInPass(int side, int pass)
{
    if (side == 1)
        return pass % 2 == 0;
    if (side == -1)
        return pass % 2 == 1;
    return true;
}

} // namespace

void CDrawBlock::DrawTradePosition()
{
    CObjectIndex* price = GetPriceObject();
    const CPacketMemory* store = m_pBasicBlock->GetPacket(0);
    if (!price || !store || !m_pDC)
        return;
    const RendererRange range = GetRendererRange(price);
    if (range.max == range.min || !range.IsDrawable())
        return;
    // The marks hang on the price bars, so none are drawn when the price itself is hidden.
    if (price->GetObjectKindType() == OBJECT_KIND_PRICE) {
        const CObjectElement* element = price->GetObjElement(0);
        if (element && element->GetLineStyle() == LINE_STYLE_HIDDEN)
            return;
    }
    // The marks below are added at the current count, so the list has to start empty or the last
    // drawing's rectangles would stay among the new ones.
    RemoveAllReplySignal();
    const double base = m_dCompareBaseValue;
    // DBL_MAX stands for an unset value, and no percentage can be taken of a zero base. Without a
    // usable base the percent scale is given the plain close.
    const bool convert = range.percent == 1 && base != 0.0 && base != DBL_MAX;
    const bool lineType = IsLineTypeStyle() == 1;
    const int start = m_pBasicBlock->GetStartIndex();
    const int end = m_pBasicBlock->GetEndIndex();
    SetTextColor(m_pDC, m_pBasicBlock->GetBlockTextColor());
    SetBkColor(m_pDC, m_pBasicBlock->GetBlockBGColor());
    const int h = GetTextHeight(m_pDC, QStringLiteral("텍스트"));
    const int s = GetSignalSizeOfItemWidth(CalcXWidth(start));
    // The kept rectangle is narrower than the diamond: s = 9 gives t = 3, a rectangle 6 wide
    // around x against the diamond's 18.
    const int t = int(s / 3.0);
    const int x0 = CalcXCenterPos(0, 0);
    const int iw = int(CalcXWidth(0));

    // An empty high or low keeps the y of the mark before.
    int yTop = -1, yBottom = -1;
    CRect mark;
    // Pass 0 is the first list's buys, 1 its sells, 2 the second list's buys and 3 its sells.
    for (int pass = 0; pass < 4; ++pass) {
        const int list = pass / 2;
        RendererDC dc(*this);
        const COLORREF colour = pass % 2 == 0 ? kTradeBuyColour : kTradeSellColour;
        dc.Select(dc.MakePen(PS_SOLID, 1, colour));
        dc.Select(dc.MakeBrush(colour));
        QList<CTradeItem> items;
        m_pBasicBlock->GetTradeArray(list, items);
        // Each trade is compared only with the last one accepted in this pass: buys at bars 5, 5,
        // 6 give two marks, but at 5, 6, 5 they give three.
        int lastBar = -1, lastSide = -1;
        for (int n = 0; n < items.size(); ++n) {
            const CTradeItem& item = items[n];
            const int bar = item.nIndex;
            if (!TakesPartInPass(item.nSide, pass) || bar < start || bar > end)
                continue;
            const auto column = [&](ENPacketDataType own) {
                // On a percent scale, as with a line-type price, high and low both come from the
                // close, so buys and sells share one anchor value.
                if (range.percent == 1) {
                    const double close = store->GetValue(PDT_CLOSE, bar);
                    return convert ? ToPercentOfBase(close, base) : close;
                }
                return store->GetValue(lineType ? PDT_CLOSE : own, bar);
            };
            double low = column(PDT_LOW);
            // Later trades of one side on the same bar share its mark and its count.
            if (bar == lastBar && item.nSide == lastSide)
                continue;
            lastBar = bar;
            lastSide = item.nSide;
            double high = column(PDT_HIGH);
            int side = item.nSide;
            // An upside-down axis has the low at the upper end of the bar, so values and side
            // change together: a buy still hangs on the low, now above the bar, and keeps its
            // colour.
            if (m_bInvertScale == 1) {
                std::swap(high, low);
                side = item.nSide == 1 ? -1 : 1;
            }
            const int rel = bar - start;
            // Fixed steps count whole pixels from the first centre, with one pixel between bars:
            // x0 = 10, iw = 6 and rel = 3 give 31.
            const int x = IsFixedBarStep() ? x0 + (iw + 1) * rel : CalcXCenterPos(rel, 0);
            if (high != DBL_MAX)
                yTop = CalcYPosInRange(high, range.max, range.min, 0);
            if (low != DBL_MAX)
                yBottom = CalcYPosInRange(low, range.max, range.min, 0);
            const QString count = m_pBasicBlock->GetTradePosCountInfo(pass, bar);
            if (side == 1) {
                const int y = yBottom = yBottom + 2;
                if (list == 0) {
                    DrawSignalArrow(x, y, s, 1);
                    // Multiplying before the integer division keeps the half: s = 9 gives a height
                    // of 22, not 20.
                    mark = CRect(x - t, y, x + t, y + 5 * s / 2);
                } else {
                    // The outline starts at the tip nearest the bar and repeats it as the fifth
                    // point to close the shape.
                    POINT diamond[5] = {{x, y}, {x - s, y + s}, {x, y + 2 * s}, {x + s, y + s}, {x, y}};
                    Polygon(m_pDC, diamond, 5, 1);
                    mark = CRect(x - t, y, x + t, y + 2 * s);
                }
            } else if (side == -1) {
                const int y = yTop = yTop - 2;
                if (list == 0) {
                    DrawSignalArrow(x, y, s, 0);
                    mark = CRect(x - t, y - 5 * s / 2, x + t, y);
                } else {
                    POINT diamond[5] = {{x, y}, {x - s, y - s}, {x, y - 2 * s}, {x + s, y - s}, {x, y}};
                    Polygon(m_pDC, diamond, 5, 1);
                    mark = CRect(x - t, y - 2 * s, x + t, y);
                }
            }
            SetReplySignal(GetReplySignalCount(), n, pass, mark);
            if (side != 0 && !count.isEmpty()) {
                RECT box;
                box.left = mark.right + 2;
                box.right = mark.right + 3 + GetTextWidth(m_pDC, count);
                // The count is centred on the mark's height: a mark from 100 to 120 with h = 12
                // gives a box from 105 to 118.
                box.top = (mark.top + mark.bottom) / 2 - h / 2 + 1;
                box.bottom = box.top + h + 1;
                DrawTextW(m_pDC, count, &box, 0);
            }
        }
    }
}
