// Horizontal stick bars and horizontal two-side bars: one band per stored record down the
// block, the values running along X, with labels inside or beside the bars.
#include "DrawBlock.h"

#include "BandPlacing.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/ColorUtil.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/ValueFormat.h"
#include "platform/GdiPen.h"
#include "platform/GdiText.h"

#include <algorithm>
#include <array>

namespace {

// The faces of 3D bars are this much darker or lighter per component.
constexpr int kFaceShade = 35;
constexpr COLORREF kGradientWhite = 0xFFFFFF;
constexpr COLORREF kGradientGrey = 0xA9A9A9;

// The pair a gradient runs through: the target colour at the end the pane names, the body
// colour at the other; white to grey when no end is named.
std::array<COLORREF, 2> GradientPair(COLORREF body, COLORREF target, int position)
{
    // White and grey remain for a position other than 0 or 1, and body and target then go unused.
    // Position 0 gives target, body; position 1 gives body, target.
    std::array<COLORREF, 2> pair{kGradientWhite, kGradientGrey};
    if (position == 0 || position == 1) {
        pair[size_t(position)] = target;
        pair[size_t(1 - position)] = body;
    }
    return pair;
}

} // namespace

// Draws one bar per record from the left edge. On a value axis the volume column sets the length
// within the price-volume range; otherwise the close does, as a share of the largest close. Each
// record goes through band, body, 3D faces and label in that order.
void CDrawBlock::DrawHorzStickBarChart(CObjectIndex* pObj, int)
{
    const CObjectElement* element = pObj ? pObj->GetObjElement(0) : nullptr;
    const CBasicBlock& pane = *m_pBasicBlock;
    const CPacketMemory* store = pane.GetPacket(0);
    const int records = pane.GetPacketTotSize();
    if (!element || !store || !m_pDC || records <= 0)
        return;
    const bool valueAxis = IsValueXAxis();
    if (valueAxis && !IsDrawableRange(m_dPriceVolMax, m_dPriceVolMin))
        return;
    double bandMax = DBL_MAX;
    double bandMin = DBL_MAX;
    StoredCloseExtremes(bandMax, bandMin);
    double largest = 0.0;
    for (int i = 0; i < records; ++i) {
        const double close = store->GetValue(PDT_CLOSE, i);
        if (close != 0.0 && close != DBL_MAX)
            largest = std::max(largest, close);
    }
    // Without a close above zero the lengths have no measure.
    if (!valueAxis && largest <= 0.0)
        return;

    RendererDC dc(*this);
    const int textHeight = SetStyleTextColours(QStringLiteral("텍스트"));
    const COLORREF outline = element->GetOffOutSideColor();
    const COLORREF body = element->GetOffInSideColor();
    const bool filled = element->IsOffInSideFill() == 1;
    const bool gradients = element->IsShowGradient() == 1;
    const std::array<COLORREF, 2> gradient = GradientPair(body, pane.GetGradient_To(0), pane.GetGradient_ToPos(0));
    CPen* pen = dc.MakePen(PS_SOLID, 1, outline);
    // A null brush stands for an unfilled bar; selectMain reads it that way.
    CBrush* brush = filled ? dc.MakeBrush(body) : nullptr;
    const auto selectMain = [&] {
        dc.Select(pen);
        if (brush)
            dc.Select(brush);
        else
            dc.HollowBrush();
    };
    selectMain();

    const bool faces = m_n3DDepthX > 0 && m_n3DDepthY > 0;
    CPen* darkPen = nullptr;
    CPen* lightPen = nullptr;
    CBrush* darkBrush = nullptr;
    CBrush* lightBrush = nullptr;
    if (faces) {
        darkPen = dc.MakePen(element->GetLineStyle(), element->GetLineWeight(), ShiftColour(outline, -kFaceShade));
        lightPen = dc.MakePen(element->GetLineStyle(), element->GetLineWeight(), ShiftColour(outline, kFaceShade));
        darkBrush = dc.MakeBrush(ShiftColour(body, -kFaceShade));
        lightBrush = dc.MakeBrush(ShiftColour(body, kFaceShade));
    }
    const bool topDown = pane.Is3DHorzDepthUpDn() == 1;
    const int margin = pane.GetBongMargin();
    const int width = m_rcBlock.right - m_rcBlock.left - pane.GetRightSpacePixelSize();
    const bool labels = pane.IsShowLabelText() == 1;
    const int decimals = pane.GetPacketFloatingPoint();

    for (int i = 0; i < records; ++i) {
        const double close = store->GetValue(PDT_CLOSE, i);
        // A missing close ends the chart even on a value axis, where the volume is what gets
        // measured. A missing volume skips just its own record.
        if (close == DBL_MAX)
            break;
        // The faces of the previous bar may have left their own pen and brush selected.
        if (faces)
            selectMain();
        // Without the top-down setting the order is reversed: of 5 records, record 0 takes band 4.
        const auto [y1, y2] = RecordBandRows(topDown ? i : records - 1 - i, records, bandMax, bandMin);
        double value = close;
        int right = 0;
        if (valueAxis) {
            value = store->GetValue(PDT_VOLUME, i);
            if (value == DBL_MAX)
                continue;
            // Adding both edges and subtracting mirrors the ratio within the block: in a block
            // from 100 to 500, a ratio of 180 becomes x 420.
            right = m_rcBlock.left + m_rcBlock.right - CalcValueRatio(value, m_dPriceVolMax, m_dPriceVolMin);
        } else {
            right = m_rcBlock.left + ClampPixel(width * close / largest);
        }
        const CRect bar =
            NormalizedRect(CRect(m_rcBlock.left + 2, std::min(y1, y2) + margin, right, std::max(y1, y2) - margin));
        // A true result means the bar has already been drawn as lines, so body and faces are left
        // out; the label below still follows.
        if (!DrawThinBarAsLines(bar)) {
            if (gradients)
                FillGradientRect(m_pDC, pane.GetGradientType(), &bar, gradient.data());
            else
                Rectangle(m_pDC, bar);
            if (faces && bar.Height() > m_n3DDepthY + 2) {
                // The faces hang below the bar, or rise above it with the records top down.
                const int edge = topDown ? bar.top : bar.bottom;
                // The two faces share the slanted edge at the bar's right end. With a bar from
                // (100, 50) to (200, 70), dx 4 and depth 6, both contain the points (200, 70) and
                // (204, 76).
                const int depth = topDown ? -m_n3DDepthY : m_n3DDepthY;
                const int dx = m_n3DDepthX;
                dc.Select(darkPen);
                if (filled)
                    dc.Select(darkBrush);
                else
                    dc.HollowBrush();
                POINT side[4] = {{bar.left, edge}, {bar.left + dx, edge + depth}, {bar.right + dx, edge + depth},
                                 {bar.right, edge}};
                Polygon(m_pDC, side, 4, 0);
                dc.Select(lightPen);
                // No else is needed: for an unfilled bar the hollow brush of the first face is
                // still selected.
                if (filled)
                    dc.Select(lightBrush);
                POINT end[4] = {{bar.right, bar.top}, {bar.right + dx, bar.top + depth},
                                {bar.right + dx, bar.bottom + depth}, {bar.right, bar.bottom}};
                Polygon(m_pDC, end, 4, 0);
            }
        }
        if (labels) {
            const QString text = GetYPacketStringOfFormat(value, decimals, 1) + u' ';
            CRect label = LabelAtBarEnd(bar, GetTextWidth(m_pDC, text), textHeight);
            DrawTextW(m_pDC, text, &label, DT_RIGHT | DT_VCENTER);
        }
    }
}

// Makes two passes over the records, one for highs above the base and one for lows below it.
// Without a value axis the base stands mid-block, highs run right, lows run left, and each side
// has its own scale.
void CDrawBlock::DrawHorzTwoSideBarChart(CObjectIndex* pObj, int)
{
    const CBasicBlock& pane = *m_pBasicBlock;
    StyleFrame frame;
    if (!BeginStyleFrame(pObj, true, frame))
        return;
    const int records = pane.GetPacketTotSize();
    const auto& [element, store, max, min] = frame;

    const bool valueAxis = IsValueXAxis();
    double base = 0.0;
    if (pane.GetRiseFallBaseType() != -1) {
        base = pane.GetBaseLineValue(ENBaseLineType(pane.GetRiseFallBaseType()), 0);
        if (base == DBL_MAX)
            base = 0.0;
    }
    const int middle = (m_rcBlock.left + m_rcBlock.right) / 2;
    const int half = (m_rcBlock.right - m_rcBlock.left) / 2;
    const int baseX = valueAxis ? m_rcBlock.left + m_rcBlock.right - CalcValueRatio(base, max, min) : middle;
    double highest = CHART_UNSET_MAXIMUM;
    // This stays at DBL_MAX when no low counts. base - lowest is then negative, and without a
    // value axis the low side is skipped.
    double lowest = DBL_MAX;
    for (int i = 0; i < records; ++i) {
        const double high = store->GetValue(PDT_HIGH, i);
        if (high == 0.0 || high == DBL_MAX)
            continue;
        highest = std::max(highest, high);
        const double low = store->GetValue(PDT_LOW, i);
        if (low != 0.0 && low != DBL_MAX)
            lowest = std::min(lowest, low);
    }

    RendererDC dc(*this);
    const COLORREF textColour = pane.GetBlockTextColor();
    // Labels beside a bar stand on the background, so a text colour equal to it is inverted for
    // them.
    const COLORREF outsideColour = pane.GetBlockBGColor() == textColour ? InvertColor(textColour) : textColour;
    const int textHeight = SetStyleTextColours(QStringLiteral("텍스트"));
    const int margin = pane.GetBongMargin();
    const bool labels = pane.IsShowLabelText() == 1;
    const bool gradients = element->IsShowGradient() == 1;
    const int decimals = pane.GetPacketFloatingPoint();

    struct Side {
        ENPacketDataType column;
        COLORREF outline, body;
        int fill;
        bool upper;
    };
    const Side sides[] = {
        {PDT_HIGH, element->GetUpOutSideColor(), element->GetUpInSideColor(), element->IsUpInSideFill(), true},
        {PDT_LOW, element->GetDnOutSideColor(), element->GetDnInSideColor(), element->IsDnInSideFill(), false},
    };
    // s also picks the pane's group and gradient colours, so the high side must stay first in
    // sides.
    for (int s = 0; s < 2; ++s) {
        const Side& side = sides[s];
        // The length a side's largest value reaches from the base: half the block each way.
        const double extent = side.upper ? highest - base : base - lowest;
        // On a value axis the range gives the scale and extent is not used.
        if (!valueAxis && !(extent > 0.0 && extent < DBL_MAX))
            continue;
        dc.Select(dc.MakePen(element->GetLineStyle(), 1, side.outline));
        if (side.fill == 1)
            dc.Select(dc.MakeBrush(side.body));
        else
            dc.HollowBrush();
        const std::array<COLORREF, 2> gradient =
            GradientPair(pane.GetGroupBodyColor(s), pane.GetGradient_To(s), pane.GetGradient_ToPos(s));
        for (int i = 0; i < records; ++i) {
            const double v = store->GetValue(side.column, i);
            // A missing value ends this side's pass, not just the record.
            if (v == DBL_MAX)
                break;
            // A value on the base draws neither bar nor label. Written as a negated test, this
            // also drops a NaN.
            if (side.upper ? !(v > base) : !(v < base))
                continue;
            // In a block from 0 to 400 with base 100, highest 300 and lowest 50, and no value
            // axis, a high of 150 ends at 200 + 200 * 50 / 200 = 250, and a low of 75 at 200 - 200
            // * 25 / 50 = 100.
            int end = 0;
            if (valueAxis)
                end = m_rcBlock.left + m_rcBlock.right - CalcValueRatio(v, max, min);
            else if (side.upper)
                end = middle + ClampPixel(half * (v - base) / extent);
            else
                end = middle - ClampPixel(half * (base - v) / extent);
            const auto [y1, y2] = RecordBandRows(i, records, max, min);
            const CRect bar = NormalizedRect(CRect(baseX, std::min(y1, y2) + margin, end, std::max(y1, y2) - margin));
            if (!DrawThinBarAsLines(bar)) {
                if (gradients)
                    FillGradientRect(m_pDC, pane.GetGradientType(), &bar, gradient.data());
                else
                    Rectangle(m_pDC, bar);
            }
            if (!labels)
                continue;
            const QString text = GetYPacketStringOfFormat(v, decimals, 1) + u' ';
            const int tw = GetTextWidth(m_pDC, text);
            CRect label = bar;
            // Centres the text on the bar's height: 12-pixel text starts 4 rows below the top of a
            // 20-pixel bar, and 2 rows above the top of an 8-pixel one.
            label.top = bar.top - int(textHeight * 0.5 - bar.Height() * 0.5);
            bool outside = false;
            if (side.upper) {
                // The number goes inside if it fits between the base and the bar's end. For a bar
                // from 200 to 230 and a 40-pixel text, 230 - 40 - 2 = 188 lies left of the base,
                // so the label takes 232 to 272.
                outside = bar.right - tw - 2 < baseX;
                if (outside) {
                    label.left = bar.right + 2;
                    label.right = bar.right + 2 + tw;
                } else {
                    label.right = bar.right - 2;
                }
            } else {
                outside = bar.left + tw - 2 > baseX;
                if (outside) {
                    label.left = bar.left - 2 - tw;
                    label.right = bar.left - 2;
                } else {
                    label.right = bar.left + tw + 2;
                }
            }
            SetTextColor(m_pDC, outside ? outsideColour : textColour);
            DrawTextW(m_pDC, text, &label, DT_RIGHT | DT_VCENTER);
        }
    }
    // The last label drawn may have left outsideColour selected.
    SetTextColor(m_pDC, textColour);
}
