// The waterfall of user data: each category floats between two levels of a running total,
// totals and the first category standing on the zero line; further series drawn narrower
// over the first.
#include "DrawBlock.h"

#include "BandPlacing.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/ValueFormat.h"
#include "platform/GdiPen.h"
#include "platform/GdiText.h"

#include <array>
#include <cmath>
#include <set>

namespace {

// The categories from the first visible one whose user X label is also a user Y label: the
// totals.
std::set<int> TotalCategories(const CBasicBlock& pane, int start)
{
    std::set<int> totals;
    if (pane.GetUserXDTCount() == 0 && pane.GetUserYDTCount() == 0)
        return totals;
    for (int j = std::max(start, 0); j < pane.GetUserXDTCount(); ++j) {
        const QString category = pane.GetUserXDTString(j);
        // The Y labels too are searched from the first visible index, so a label found only before
        // it makes no total.
        for (int y = std::max(start, 0); y < pane.GetUserYDTCount(); ++y) {
            if (category == pane.GetUserYDTString(y)) {
                totals.insert(j);
                break;
            }
        }
    }
    return totals;
}

} // namespace

// Each series is one pass with its own running level: a bar spans the row of the level before and
// the row of the level after, and the latter is carried on to the next category.
void CDrawBlock::DrawWaterfallChart(CObjectIndex* pObj, int)
{
    const CBasicBlock& pane = *m_pBasicBlock;
    const int start = pane.GetStartIndex();
    const int end = pane.GetEndIndex();
    StyleFrame frame;
    if (!BeginStyleFrame(pObj, false, frame))
        return;
    const CPacketMemory* store = frame.store;
    const double max = frame.max;
    const double min = frame.min;

    RendererDC dc(*this);
    const int textHeight = SetStyleTextColours(QStringLiteral("악"));
    const double w = CalcXWidth(0);
    const int ws = ClampPixel(w);
    const bool flat = max == min;
    const int bottomFlag = pane.IsZeroPosBottom();
    // With max equal to min there is no height to scale by, so every value maps to the middle row
    // and the bars become lines.
    const auto yOf = [&](double v) { return flat ? BlockMiddleY() : CalcYPosInRange(v, max, min, bottomFlag); };
    const int zero = yOf(0.0);
    const std::set<int> totals = TotalCategories(pane, start);
    const auto within = [this](int y) { return y >= m_rcBlock.top && y <= m_rcBlock.bottom; };

    // Position 0 or 1 names the end that takes the gradient colour. The pair outlives a pass of
    // the series loop, so a series that sets neither end fills with the colours left in it.
    std::array<COLORREF, 2> pair{0xFFFFFF, 0xA9A9A9};
    const int firstEnd = pane.GetGradient_ToPos(0);
    if (firstEnd == 0 || firstEnd == 1)
        pair[size_t(firstEnd)] = pane.GetGradient_To(0);
    const bool gradients = frame.element->IsShowGradient() == 1;
    const double ratio = pane.GetBongSubMarginRatio();
    const int margin = pane.GetBongMargin();
    const int decimals = pane.GetPacketFloatingPoint();
    const int series = GroupSeriesCount();
    const bool labels = series == 1;

    for (int k = 0; k < series; ++k) {
        // Series k loses d pixels of width and moves right by half of them, which keeps it
        // centred: with w 20 and ratio 0.25, series 2 has d 10, width 10 and a shift of 5. An
        // unset ratio gives d 0.
        const int d = ratio != DBL_MAX ? ClampPixel(std::trunc(k * w * ratio)) : 0;
        int width = ws - d;
        int x = CalcXPos(0, 0) + d / 2;
        dc.Select(dc.MakePen(PS_SOLID, 1, pane.GetGroupLineColor(k)));
        const bool filled = pane.IsGroupBodyFill(k) == 1;
        int gradientEnd = -1;
        if (filled) {
            const COLORREF body = pane.GetGroupBodyColor(k);
            dc.Select(dc.MakeBrush(body));
            if (gradients) {
                gradientEnd = pane.GetGradient_ToPos(k);
                if (gradientEnd == 0)
                    pair = {pane.GetGradient_To(k), body};
                else if (gradientEnd == 1)
                    pair = {body, pane.GetGradient_To(k)};
            }
        } else {
            dc.HollowBrush();
        }
        const bool gradientFill = gradients && w >= 2.0 && gradientEnd >= 0 && filled;

        double level = 0.0;
        int previous = zero;
        int inset = ws > 3 && margin > 1 ? margin - 1 : 0;
        for (int i = start; i <= end; ++i) {
            const int rel = i - start;
            const int right = x + width;
            const double v = store->GetValue(ENPacketDataType(k + 1), i);
            // An empty value leaves level and previous alone, so the next bar starts where the
            // last one ended; x still moves on below.
            if (v != DBL_MAX) {
                const bool total = totals.count(i) > 0;
                // Index 0 of the data (not the first visible category) and totals set the level;
                // any other value lowers it by its size, whatever its sign: 100, 30, -20 give 100,
                // 70, 50.
                level = i == 0 || total ? v : level - std::fabs(v);
                const int y = yOf(level);
                // A bar with an edge row outside the block is left out, not clipped; level and
                // previous move on all the same, or later bars would start from a stale row.
                if (within(previous) && within(y)) {
                    CRect bar;
                    if (flat) {
                        bar = CRect(x, previous, right, previous);
                        Line(m_pDC, x, previous, right, previous);
                    } else {
                        // A total stands on the zero row, or on the block's bottom edge when the
                        // level before lies there. A step that stays on its row starts one pixel
                        // higher: previous and y both 80 give a bar from 79 to 80.
                        if (total && previous == m_rcBlock.bottom)
                            bar = CRect(x + inset, m_rcBlock.bottom, right, y - 1);
                        else if (total)
                            bar = CRect(x + inset, zero, right, y);
                        else
                            bar = CRect(x + inset, y == previous ? previous - 1 : previous, right, y);
                        if (gradientFill) {
                            // A bar rising from the zero row has its top coordinate below its
                            // bottom one, so the edges are put in order first.
                            const CRect normal = NormalizedRect(bar);
                            FillGradientRect(m_pDC, pane.GetGradientType(), &normal, pair.data());
                        } else {
                            Rectangle(m_pDC, bar);
                        }
                    }
                    if (labels) {
                        const CRect r = NormalizedRect(bar);
                        const auto labelAt = [&](const QString& text, bool centred) {
                            const int tw = GetTextWidth(m_pDC, text);
                            if (!(w > tw + 1))
                                return;
                            const int left = (r.left + r.right) / 2 - tw / 2 + 1;
                            CRect label(left, r.top - textHeight - 1, left + 1 + tw, r.top - 1);
                            if (centred) {
                                const int mid = (r.top + r.bottom) / 2;
                                // Text is centred only in a bar more than 2 pixels taller than it,
                                // else it hangs from the top edge: height 12 in a bar of 14
                                // already hangs.
                                if (textHeight < r.Height() - 2)
                                    label = CRect(left, mid - textHeight / 2 - 1, left + 1 + tw, mid + textHeight / 2 + 1);
                                else
                                    label = CRect(left, r.top + 1, left + 1 + tw, r.top + 2 + textHeight);
                            }
                            DrawTextW(m_pDC, text, &label, DT_LEFT);
                        };
                        if (pane.IsShowSubLabelText() == 1 && !total)
                            labelAt(GetYPacketStringOfFormat(v, decimals, 1), true);
                        if (pane.IsShowLabelText() == 1)
                            labelAt(GetYPacketStringOfFormat(level, decimals, 1), false);
                    }
                }
                previous = y;
            }

            inset = 0;
            if (IsFixedBarStep()) {
                x += ws + 1;
            } else {
                x = CalcXPos(rel + 1, 0) + d / 2;
                // A bar starting right on the edge of the last one gives up a pixel, and the
                // margin is added to that: touching bars with margin 3 get an inset of 3.
                inset = x == right ? 1 : 0;
                if (m_bVolumeCandle == 1)
                    width = ClampPixel(std::trunc(CalcXWidth(rel + 1)));
            }
            if (width > 3 && margin > 1)
                inset += margin - 1;
        }
    }
}
