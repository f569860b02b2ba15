// An indicator element as a line with a dot on every value and labels: the first value of
// every run always, the others when the pane shows sub-labels.
#include "DrawBlock.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/FontSizes.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/ValueFormat.h"
#include "platform/GdiPen.h"

#include <utility>

namespace {

// A label is as high as this sample in the DC's font.
const QString LABEL_SAMPLE = QStringLiteral("가");
// Labels below the dot (else above it).
constexpr int LABEL_BELOW = 1;

// The dot radius for the bar width: the signal mark's size, halved on narrow bars, a third
// up to 8 pixels, a quarter beyond.
int DotRadius(double barWidth)
{
    const int size = GetSignalSizeOfItemWidth(barWidth);
    if (barWidth < 4.0)
        return size / 2;
    if (barWidth <= 8.0)
        return size / 3;
    return size / 4;
}

} // namespace

void CDrawBlock::DrawIndicaLineDot(CObjectIndex* obj, CObjectElement* elm, int bSelected)
{
    if (!obj || !elm || !elm->GetElementPacket() || !m_pDC)
        return;
    const RendererRange range = GetRendererRange(obj);
    if (!range.IsDrawable())
        return;
    const CBasicBlock& pane = *m_pBasicBlock;
    const IndicaSpan span = GetIndicaSpan(*elm, true);
    const int anchor = obj->GetObjYScaleType() == YSCALE_VOLUME && m_bHasVolume ? 1 : 0;
    const IndicaSource source = GetIndicaSource(*obj, *elm, false);
    if (source.IsEmpty())
        return;
    const double base = IndicaPercentBase(*obj);
    const auto shown = [&](double v) { return range.percent == 1 ? ToPercentOfBase(v, base) : v; };
    const auto yOf = [&](double v) { return RendererYPos(shown(v), range.max, range.min, anchor); };
    const double w = IndicaBarWidth();
    // The x of bar i and of bar i + 1 for the segment from i: data-bar centres up to the bar
    // before the last but one, then from the first bar's centre at the bar width; in the
    // fixed layout at the whole-pixel pitch.
    const int x0 = CalcXCenterPos(0, 0);
    const auto xPair = [&](int i) {
        const int rel = i - span.first;
        if (IsFixedBarStep())
            return std::pair{x0 + rel * (int(w) + 1), x0 + (rel + 1) * (int(w) + 1)};
        if (i < span.last - 1)
            return std::pair{CalcXCenterPos(rel, 0), CalcXCenterPos(rel + 1, 0)};
        return std::pair{x0 + int(rel * w), x0 + int((rel + 1) * w)};
    };

    RendererDC dc(*this);
    dc.Select(MakeIndicaPen(dc, *elm, bSelected));
    if (elm->IsOffInSideFill() == 1)
        dc.Select(dc.MakeBrush(elm->GetOffInSideColor()));
    const int radius = DotRadius(w);
    const int textHeight = GetTextHeight(m_pDC, LABEL_SAMPLE);

    for (int i = span.first; i <= span.end; ++i) {
        const double v = source.Value(i);
        const double next = source.Value(i + 1);
        if (v != DBL_MAX && next != DBL_MAX) {
            const auto [x1, x2] = xPair(i);
            Line(m_pDC, x1, yOf(v), x2, yOf(next));
        }
    }

    dc.Select(dc.MakePen(PS_SOLID, elm->GetLineWeight() + (bSelected == 1 ? 1 : 0), elm->GetOffOutSideColor()));
    const int decimals = obj->GetObjFloatingPoint();
    const auto dot = [&](int x, double v, bool label) {
        const int y = yOf(v);
        Ellipse(m_pDC, x - radius, y - radius, x + radius, y + radius);
        if (!label)
            return;
        const QString text = GetYPacketStringOfFormat(shown(v), decimals, 1);
        const int width = GetTextWidth(m_pDC, text);
        RECT box;
        box.left = x - width / 2 + 1;
        box.right = box.left + width + 1;
        if (obj->GetLabelTextDirect() == LABEL_BELOW) {
            box.top = y + radius + 1;
            box.bottom = box.top + textHeight;
        } else {
            box.bottom = y - radius - 1;
            box.top = box.bottom - textHeight;
        }
        DrawTextW(m_pDC, text, &box, 0);
    };
    const bool subLabels = pane.IsShowSubLabelText() == 1;
    for (int i = span.first; i <= span.end; ++i) {
        const double v = source.Value(i);
        if (v == DBL_MAX)
            continue;
        const std::pair<int, int> x = xPair(i);
        if (i == span.first || source.Value(i - 1) == DBL_MAX)
            dot(x.first, v, true);
        const double next = source.Value(i + 1);
        if (next != DBL_MAX)
            dot(x.second, next, subLabels);
    }
    if (bSelected == 1)
        DrawIndicaSelectMarks(obj, elm, range.max, range.min, w, 0);
}
