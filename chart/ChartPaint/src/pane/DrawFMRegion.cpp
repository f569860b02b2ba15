// A region object: the stretches of bars where its condition is exactly 1.0, drawn as bands
// over the whole pane or as ellipses or rectangles around their prices, labelled with the
// object's name; the drawn rectangles are kept in the first element for hit tests.
#include "DrawBlock.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/ColorUtil.h"
#include "ChartKernel/PacketMemory.h"
#include "platform/GdiPen.h"

#include <algorithm>

namespace {

// The region draw types (the first element's first sub-setting).
constexpr int REGION_BAND = 0;
constexpr int REGION_ELLIPSE = 1;
constexpr int REGION_RECTANGLE = 2;
// Fills (the second sub-setting): solid, outline only, else a hatch style.
constexpr int REGION_FILL_SOLID = -1;
constexpr int REGION_FILL_HOLLOW = 100;
// Ellipses and rectangles reach this far above the high and below the low.
constexpr int REGION_PRICE_MARGIN = 5;
// Labels keep this far from the block's edges and from their band.
constexpr int REGION_LABEL_INSET = 2;
const QString REGION_LABEL_HEIGHT_SAMPLE = QStringLiteral("가");

} // namespace

// Sets up font, pen and brush, then has DrawRegionShapes find the regions and store a rectangle
// for each in the first element. DrawRegionLabels reads those rectangles back, so the shapes must
// come first. A return in the checks below leaves the rectangles of the previous draw in place.
void CDrawBlock::DrawFMRegion(CObjectIndex* obj, int bSelected)
{
    if (!obj || !m_pDC || !m_pBasicBlock || obj->GetObjElementCount() < 1)
        return;
    const CBasicBlock& pane = *m_pBasicBlock;
    CObjectElement* first = obj->GetObjElement(0);
    const CPacketMemory* condition = first ? first->GetElementPacket() : nullptr;
    if (!condition || pane.GetPacketTotSize() <= 0 || obj->GetObjSignalCount() <= 0)
        return;
    const int drawType = first->GetSubInfo1();
    if (drawType != REGION_BAND && drawType != REGION_ELLIPSE && drawType != REGION_RECTANGLE)
        return;
    const RendererRange range = GetRendererRange(obj);
    const bool aroundPrices = drawType != REGION_BAND;
    // Ellipses and rectangles turn prices into rows, which a range of no height cannot do. Bands
    // span the pane from top to bottom and need no range.
    if (aroundPrices && (!range.IsDrawable() || range.max == range.min))
        return;

    SetChtDCFont(m_pDC, pane.GetBlockFontName(), pane.GetBlockFontSize(), pane.GetBlockFontWeight());
    const COLORREF oldText = SetTextColor(m_pDC, pane.GetBlockTextColor());
    const COLORREF oldBack = SetBkColor(m_pDC, pane.GetBlockBGColor());
    // DrawRegionShapes numbers its rectangles from 0 again, so old ones kept here could outlast a
    // draw that finds fewer regions.
    first->RemoveAllSignal();
    {
        RendererDC dc(*this, false);
        COLORREF colour = first->GetLineColor();
        if (aroundPrices) {
            colour = ChangeXORColor(colour, pane.GetBlockBGColor());
            dc.XOR();
        }
        const int fill = first->GetSubInfo2();
        int weight = first->GetLineWeight();
        if (drawType == REGION_ELLIPSE && fill == REGION_FILL_SOLID && first->GetLineStyle() == PS_SOLID && weight == 1)
            weight = 2;
        dc.Select(dc.MakePen(first->GetLineStyle(), weight, colour));
        if (fill == REGION_FILL_SOLID)
            dc.Select(dc.MakeBrush(colour));
        else if (fill == REGION_FILL_HOLLOW)
            dc.HollowBrush();
        else
            dc.Select(dc.MakeHatchBrush(fill, colour));
        DrawRegionShapes(*obj, *first, range);
        dc.Copy();
    }
    if (obj->IsIchimokuFiilBand() == 1)
        DrawRegionLabels(*obj, *first, bSelected);
    // Undoes the font and colour changes made before the block above. Nothing in between returns,
    // and a return added there would leave them on the device context.
    SetBkColor(m_pDC, oldBack);
    SetTextColor(m_pDC, oldText);
    SetChtDCOldFont(m_pDC);
}

// Walks the bars in view once, joins neighbouring bars where the condition holds into a region,
// draws it with the pen and brush the caller selected and stores its rectangle.
void CDrawBlock::DrawRegionShapes(const CObjectIndex& obj, CObjectElement& first, const RendererRange& range)
{
    const CBasicBlock& pane = *m_pBasicBlock;
    const CPacketMemory* condition = first.GetElementPacket();
    const CPacketMemory* prices = pane.GetPacket(0);
    const int drawType = first.GetSubInfo1();
    const bool aroundPrices = drawType != REGION_BAND;
    // A line-type block has one price a bar: the close, or the emphasised side's column.
    ENPacketDataType highColumn = PDT_HIGH;
    ENPacketDataType lowColumn = PDT_LOW;
    // With both columns the same, the shape encloses the line's own values. A one-bar region at
    // row 200 then runs from row 195 to 205, the margin alone giving it height.
    if (IsLineTypeStyle()) {
        highColumn = lowColumn = PDT_CLOSE;
        if (pane.GetFXBuySellType() == 0 && obj.Get1TickBSImpType() == FXBS_BUY)
            highColumn = lowColumn = PDT_HIGH;
        else if (pane.GetFXBuySellType() == 0 && obj.Get1TickBSImpType() == FXBS_SELL)
            highColumn = lowColumn = PDT_LOW;
    }
    const int start = pane.GetStartIndex();
    const int end = pane.GetEndIndex() + first.GetShiftXSize();
    const int pitch = int(IndicaBarWidth());
    const int x0 = CalcXCenterPos(0, 0);
    // With a fixed step the bars lie pitch + 1 pixels apart: at a pitch of 6 the third bar after
    // start begins at x0 + 21.
    const auto leftOf = [&](int i) {
        return IsFixedBarStep() ? x0 + (i - start) * (pitch + 1) : CalcXPos(i - start, 0);
    };
    const auto inRegion = [&](int i) { return condition->GetValue(PDT_CLOSE, i) == 1.0; };
    const CRect paneArea = pane.GetBasicBlockRegion();
    const int columns = pane.GetMarketMapSize();
    const int columnWidth = columns > 1 ? (pane.GetBlockRegion().right - pane.GetBlockRegion().left) / columns : 0;
    int number = 0;
    for (int i = start; i <= end; ++i) {
        if (!inRegion(i))
            continue;
        // If the condition holds on bars 12 to 14, i stops at 12 and last moves to 14. The test
        // against end comes first so that no bar past the walk is read.
        int last = i;
        while (last < end && inRegion(last + 1))
            ++last;
        // Both keep these values when prices is null or no bar of the region has a price, and the
        // test further down relies on that.
        double high = -DBL_MAX;
        double low = DBL_MAX;
        if (aroundPrices && prices) {
            for (int k = i; k <= last; ++k) {
                const double h = prices->GetValue(highColumn, k);
                const double l = prices->GetValue(lowColumn, k);
                if (h != DBL_MAX)
                    high = std::max(high, h);
                if (l != DBL_MAX)
                    low = std::min(low, l);
            }
        }
        const int xL = leftOf(i);
        // A region ends where the next bar begins. One that reaches end has no next bar in the
        // walk, so the bar's own width closes it.
        const int xR = last < end ? leftOf(last + 1) : leftOf(end) + pitch;
        CRect shape;
        if (!aroundPrices) {
            shape = CRect(xL, paneArea.top, xR, paneArea.bottom);
            Rectangle(m_pDC, shape);
            for (int k = 1; k < columns; ++k)
                Rectangle(m_pDC, xL + k * columnWidth, shape.top, xR + k * columnWidth, shape.bottom);
        } else {
            // A region without a price has nothing to stand around.
            if (high == -DBL_MAX || low == DBL_MAX) {
                i = last + 1;
                continue;
            }
            if (range.percent) {
                high = ToPercentOfBase(high, m_dCompareBaseValue);
                low = ToPercentOfBase(low, m_dCompareBaseValue);
            }
            shape = CRect(xL, CalcYPosInRange(high, range.max, range.min, 0) - REGION_PRICE_MARGIN, xR,
                          CalcYPosInRange(low, range.max, range.min, 0) + REGION_PRICE_MARGIN);
            if (drawType == REGION_ELLIPSE)
                Ellipse(m_pDC, shape);
            else
                Rectangle(m_pDC, shape);
        }
        // For a band repeated over columns only the first column's rectangle is stored. Regions
        // skipped for want of a price take no number, so the numbering has no gaps.
        first.SetSignal(number++, shape);
        // The bar after the region is known not to be in one.
        i = last + 1;
    }
}

// Writes the name at the stored rectangles in their stored order and, for a selected object, adds
// handles. The hollow brush chosen here keeps the handles open.
void CDrawBlock::DrawRegionLabels(const CObjectIndex& obj, const CObjectElement& first, int bSelected)
{
    const CBasicBlock& pane = *m_pBasicBlock;
    const bool band = first.GetSubInfo1() == REGION_BAND;
    RendererDC dc(*this, false);
    if (bSelected == 1) {
        dc.Select(dc.MakePen(PS_SOLID, 1, pane.GetBlockTextColor()));
        dc.HollowBrush();
    }
    const QString name = obj.GetObjLogicName();
    const int width = GetTextWidth(m_pDC, name);
    const int height = GetTextHeight(m_pDC, REGION_LABEL_HEIGHT_SAMPLE);
    int lastRight = 0;
    for (int k = 0; k < first.GetSignalSize(); ++k) {
        const CRect r = first.GetSignal(k);
        // A region that ends under the last label is passed over, handles included. With a
        // 40-pixel name, a band starting at x 100 is labelled from 102 to 142, and following bands
        // ending at 142 or before get nothing.
        if (r.right <= lastRight)
            continue;
        CRect box;
        if (band) {
            box.left = r.left + REGION_LABEL_INSET;
            box.bottom = m_rcBlock.bottom;
            box.top = box.bottom - height - REGION_LABEL_INSET;
        } else {
            box.left = (r.left + r.right) / 2 - width / 2;
            box.bottom = r.top - 1;
            box.top = box.bottom - height;
        }
        box.right = box.left + width;
        if (box.left < m_rcBlock.left) {
            box.left = m_rcBlock.left + REGION_LABEL_INSET;
            box.right = box.left + width;
        }
        // This correction runs last, so it wins when the name is wider than the block. In a block
        // ending at 300, a 40-pixel label at 280 to 320 moves to 258 to 298.
        if (box.right > m_rcBlock.right) {
            box.right = m_rcBlock.right - REGION_LABEL_INSET;
            box.left = box.right - width;
        }
        DrawTextW(m_pDC, name, &box, 0);
        lastRight = box.right;
        if (bSelected != 1)
            continue;
        const int middle = band ? BlockMiddleY() : (r.top + r.bottom) / 2;
        // Two handles reach 4 pixels to either side of their edge. At a width of 9 only one pixel
        // would be left between them, so narrow regions get a single frame.
        if (r.Width() <= 9) {
            Rectangle(m_pDC, r.left - 1, middle - 4, r.right + 1, middle + 4);
        } else {
            Rectangle(m_pDC, r.left - 4, middle - 4, r.left + 4, middle + 4);
            Rectangle(m_pDC, r.right - 4, middle - 4, r.right + 4, middle + 4);
        }
    }
}
