// The range-label row and the marker heads shared by the chart-object and special-chart blocks.
#include "RangeMarkPieces.h"

#include "ChartPaint/Drawing.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cfloat>

namespace {

// A COLORREF keeps red in its lowest byte and blue in its third, the reverse of the usual RRGGBB
// reading.
constexpr COLORREF kRatioRed = 0x0000FF;
constexpr COLORREF kRatioBlue = 0xFF0000;

// The same double to the bit (a zero's sign, a NaN's payload): the same texts from it.
bool SameBits(double a, double b)
{
    // With == a NaN would never match itself, and its texts would be made anew on each call.
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

} // namespace

QStringList HighLowRatioLabelTexts(double high, double low, double close)
{
    // A tick redraws the row with the high and low of before and mostly one of the last few
    // closes: their texts are taken again.
    struct Made {
        double high = DBL_MAX, low = DBL_MAX, close = DBL_MAX;
        // Empty marks a slot not filled yet. Without that test a query of three DBL_MAX values
        // would match a fresh slot and return an empty list, on which the row's at(2) would fail.
        QStringList texts;
    };
    // Each thread has its own slots, so no lock is needed.
    thread_local std::array<Made, 4> made;
    thread_local size_t next = 0;
    for (const Made& m : made)
        if (!m.texts.isEmpty() && SameBits(m.high, high) && SameBits(m.low, low) && SameBits(m.close, close))
            return m.texts;
    // High 110, low 90 and close 100 give HC:-9.09% (10 / 110), LC:11.11% (10 / 90) and LH:22.22%
    // (20 / 90). The minus of HC is literal text. A high or low of 0 is a divisor here and turns
    // its labels to N/A.
    const bool highMissing = high == 0.0 || high == DBL_MAX;
    const QString hc = highMissing || close == DBL_MAX
                           ? QStringLiteral("HC:N/A%")
                           : QString::asprintf("HC:-%.2f%%", (high - close) / high * 100.0);
    const QString lc = low == 0.0 || close == DBL_MAX ? QStringLiteral("LC:N/A%")
                                                      : QString::asprintf("LC:%.2f%%", (close - low) / low * 100.0);
    const QString lh = highMissing || low == 0.0 ? QStringLiteral("LH:N/A%")
                                                 : QString::asprintf("LH:%.2f%%", (high - low) / low * 100.0);
    // The slots are filled in turn, so a fifth different set of values replaces the first.
    made[next] = {high, low, close, {hc, lc, lh}};
    next = (next + 1) % made.size();
    return {hc, lc, lh};
}

bool HighLowRatioRowAtTop(double high, double low, double close)
{
    // High 110 and low 90 have their middle at 100: a close of 95 puts the row at the top, a close
    // of exactly 100 or a missing one leaves it at the bottom.
    return close != DBL_MAX && (high + low) * 0.5 > close;
}

CRect DrawHighLowRatioRow(CDrawing& drawing, QPainter* dc, const CRect& block, double high, double low,
                          double close, const std::array<int, 3>& shown, COLORREF textColour, int titleRight)
{
    const QStringList texts = HighLowRatioLabelTexts(high, low, close);
    // Measured on a fixed sample, so the row keeps its height whichever labels are shown.
    const int h = drawing.GetTextHeight(dc, QStringLiteral("텍스트"));
    int top = block.bottom - 1 - h;
    int bottom = block.bottom - 1;
    // Labels stay inside the block, and at its top right of the title line.
    int leftLimit = block.left - 1;
    if (HighLowRatioRowAtTop(high, low, close)) {
        top = block.top + 2;
        bottom = top + h;
        // The default titleRight of INT_MIN leaves the block's edge as the limit.
        leftLimit = std::max(leftLimit, titleRight);
    }
    const COLORREF oldText = drawing.SetTextColor(dc, 0);
    struct Label {
        int shown;
        QString text;
        COLORREF color;
    };
    // The texts come as HC, LC, LH while the switches come as LH, LC, HC, hence the falling text
    // index.
    const Label labels[3] = {{shown[0], texts.at(2), textColour},
                             {shown[1], texts.at(1), kRatioRed},
                             {shown[2], texts.at(0), kRatioBlue}};
    int right = block.right - 1;
    CRect drawn;
    for (const Label& label : labels) {
        if (label.shown != 1)
            continue;
        // From right 200, a text 40 wide gets left 155, and the next label then ends at 154.
        const int left = right - drawing.GetTextWidth(dc, label.text) - 5;
        if (left <= leftLimit)
            break;
        RECT box{left, top, right, bottom};
        drawing.SetTextColor(dc, label.color);
        drawing.DrawTextW(dc, label.text, &box, 0);
        // Labels advance leftwards on one row, so the union keeps the first box's right edge and
        // takes the newest left one.
        drawn = drawn.IsRectEmpty() ? CRect(box) : CRect(left, top, drawn.right, bottom);
        right = left - 1;
    }
    drawing.SetTextColor(dc, oldText);
    return drawn;
}

void DrawMarkerArrowHead(CDrawing& drawing, QPainter* dc, int x, int y, int toward)
{
    for (int row = 0; row < 3; ++row) {
        // For a value at y 100 with toward -1 the rows lie at 96, 97 and 98, spanning x - 2 to x +
        // 3, x - 1 to x + 2 and x to x + 1, which leaves a gap before the value itself.
        const int ry = y + toward * (4 - row);
        drawing.Line(dc, x - 2 + row, ry, x + 3 - row, ry);
    }
}

void DrawMarkerStrokes(CDrawing& drawing, QPainter* dc, int x, int y, int step, int longer)
{
    // With x 50, y 100, step 1 and longer 1 the strokes run 99 to 102 at x 51, 98 to 103 at x 52
    // and 97 to 104 at x 53.
    for (int k = 1; k <= 3; ++k)
        drawing.Line(dc, x + step * k, y - k, x + step * k, y + k + longer);
}
