// Up/down bars: a bar from a base to each value, in the up, down or same colours by the
// value's side; vertical over the bars in view, or horizontal, one row per stored record.
#include "DrawBlock.h"

#include "BandPlacing.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/ValueFormat.h"
#include "platform/GdiPen.h"

#include <algorithm>
#include <array>

namespace {

// The X axis format that is a value scale.
constexpr int X_AXIS_OF_VALUES = 200;
// The label the volume-at-price rows give their full band.
constexpr QLatin1String FULL_SHARE_LABEL("100.0% ");

enum UpDownSide { BAR_SIDE_UP, BAR_SIDE_DOWN, BAR_SIDE_SAME };

// The pens and brushes of the three sides and what a bar's side selects: its pen and, for
// up and down, its brush (or the hollow brush) with its gradient pair.
class UpDownSideObjects {
public:
    UpDownSideObjects(CDrawBlock::RendererDC& dc, const CObjectElement& e, const CBasicBlock& pane)
        : m_dc(dc), m_pane(pane), m_gradients(e.IsShowGradient() == 1)
    {
        const int style = e.GetLineStyle();
        m_pens = {dc.MakePen(style, 1, e.GetUpOutSideColor()), dc.MakePen(style, 1, e.GetDnOutSideColor()),
                  dc.MakePen(style, 1, pane.GetBlockTextColor())};
        m_inside = {e.GetUpInSideColor(), e.GetDnInSideColor()};
        m_fill = {e.IsUpInSideFill(), e.IsDnInSideFill()};
        m_brushes = {dc.MakeBrush(m_inside[0]), dc.MakeBrush(m_inside[1])};
        const int end = pane.GetGradient_ToPos(0);
        if (end == 0 || end == 1)
            pair[size_t(end)] = pane.GetGradient_To(0);
    }

    // withBrush false: narrow bars are lines and keep the brush as it is.
    void Select(UpDownSide side, bool withBrush)
    {
        m_dc.Select(m_pens[size_t(side)]);
        if (side == BAR_SIDE_SAME || !withBrush)
            return;
        const auto s = size_t(side);
        filled = m_fill[s] == 1;
        if (!filled) {
            m_dc.HollowBrush();
            return;
        }
        if (m_gradients)
            CDrawBlock::PlaceGradient(pair, m_pane.GetGradient_ToPos(int(s)), m_pane.GetGradient_To(int(s)),
                                      m_inside[s]);
        m_dc.Select(m_brushes[s]);
    }

    std::array<COLORREF, 2> pair{CDrawBlock::BAR_GRADIENT_FROM, CDrawBlock::BAR_GRADIENT_TO};
    bool filled = false;

private:
    CDrawBlock::RendererDC& m_dc;
    const CBasicBlock& m_pane;
    bool m_gradients;
    std::array<CPen*, 3> m_pens{};
    std::array<CBrush*, 2> m_brushes{};
    std::array<COLORREF, 2> m_inside{};
    std::array<int, 2> m_fill{};
};

UpDownSide UpDownSideOf(double value, double base)
{
    return value > base ? BAR_SIDE_UP : value < base ? BAR_SIDE_DOWN : BAR_SIDE_SAME;
}

} // namespace

void CDrawBlock::DrawUpDownBarChart(CObjectIndex* pObj, int bSelected)
{
    const BarStyleSource source = GetBarStyleSource(pObj, true);
    if (source.IsEmpty())
        return;
    const CObjectElement* element = source.element;
    CPacketMemory* store = source.store;
    CBasicBlock& pane = *m_pBasicBlock;
    const RendererRange& range = source.range;
    const double max = range.max;
    const double min = range.min;
    const bool flat = source.IsFlat();
    store->SetPacketDataType(PDT_CLOSE);

    const double base = ToRendererValue(GetBarStyleBase(max, min, true), range.percent);
    // A base below the range has the bars start at the range's bottom.
    const int baseRow = flat ? BlockMiddleY() : CalcYPosInRange(std::max(base, min), max, min, 0);

    double lastWidth = CalcXWidth(0);
    {
        RendererDC dc(*this);
        BarWalk walk(*this);
        UpDownSideObjects sides(dc, *element, pane);
        // The up fill colour stands at the end the pane's gradient colour leaves.
        const int firstEnd = pane.GetGradient_ToPos(0);
        if (firstEnd == 0 || firstEnd == 1)
            sides.pair[size_t(1 - firstEnd)] = element->GetUpInSideColor();
        const auto bodies = [&] { return m_bVolumeCandle == 1 || int(walk.w) > 1; };
        sides.Select(BAR_SIDE_UP, true);
        const bool gradients = element->IsShowGradient() == 1;
        const bool labels = pane.IsShowLabelText() == 1;
        const int textHeight = GetTextHeight(m_pDC, QStringLiteral("악"));

        for (int i = source.first; i <= source.last; ++i) {
            const double v = (*store)[i];
            if (v != DBL_MAX) {
                const double shown = ToRendererValue(v, range.percent);
                const UpDownSide side = UpDownSideOf(shown, base);
                sides.Select(side, bodies());
                const int y = RendererYPos(shown, max, min, 0);
                const bool gradient = gradients && sides.filled && walk.w >= 3.0;
                const StyleBar bar = DrawStyleBar(walk.Left(), walk.Right(), y, baseRow, walk.w, flat,
                                                  gradient ? sides.pair.data() : nullptr);
                if (labels)
                    DrawBarLabel(bar.rect, shown, textHeight, side == BAR_SIDE_DOWN);
                walk.Drawn();
            }
            lastWidth = walk.w;
            // An empty bar takes no width of its own in the volume-candle layout.
            walk.Next(i - source.first, v != DBL_MAX);
        }
    }
    if (bSelected == 1)
        DrawBasicSelectMark(GetHighPacketType(0, 0), max, min, lastWidth, 1);
}

void CDrawBlock::DrawHorzOSCBarChart(CObjectIndex* pObj, int)
{
    CBasicBlock& pane = *m_pBasicBlock;
    const int records = pane.GetPacketTotSize();
    const CObjectElement* element = pObj ? pObj->GetObjElement(0) : nullptr;
    const CPacketMemory* store = pane.GetPacket(0);
    if (records <= 0 || !element || !store || !m_pDC)
        return;
    // The rows share the height of the closes' whole range.
    double max = CHART_UNSET_MAXIMUM;
    double min = DBL_MAX;
    store->GetMaxMinValue(PDT_CLOSE, max, min, 0);
    if (!IsDrawableRange(max, min))
        return;
    const bool valueAxis = pane.GetXAxisDataFormat() == X_AXIS_OF_VALUES;
    if (valueAxis && !IsDrawableRange(m_dPriceVolMax, m_dPriceVolMin))
        return;

    RendererDC dc(*this);
    UpDownSideObjects sides(dc, *element, pane);
    sides.Select(BAR_SIDE_UP, true);
    const bool gradients = element->IsShowGradient() == 1;
    const bool labels = pane.IsShowLabelText() == 1;
    const int textHeight = GetTextHeight(m_pDC, QStringLiteral("텍스트"));
    const int margin = pane.GetBongMargin();
    const int left = m_rcBlock.left;
    const int right = m_rcBlock.right;
    const int middle = (left + right) / 2;
    // Values grow to the right: the value scale's maximum is mapped to the left.
    const auto xOfValue = [&](double v) { return left + right - CalcValueRatio(v, m_dPriceVolMax, m_dPriceVolMin); };
    const double base = GetBarStyleBase(max, min, false);
    const int baseX = valueAxis ? xOfValue(base) : middle;

    // Without a value scale a bar's length is its close against the largest non-zero close;
    // without one every bar has no length.
    double largest = 0.0;
    if (!valueAxis) {
        bool found = false;
        for (int i = 0; i < records; ++i) {
            const double c = store->GetValue(PDT_CLOSE, i);
            if (c != DBL_MAX && c != 0.0 && (!found || c > largest)) {
                largest = c;
                found = true;
            }
        }
    }

    const double step = (max - min) / records;
    for (int i = 0; i < records; ++i) {
        const double close = store->GetValue(PDT_CLOSE, i);
        if (close == DBL_MAX)
            break;
        double value = close;
        int endX = middle;
        UpDownSide side = BAR_SIDE_UP;
        if (valueAxis) {
            value = store->GetValue(PDT_VOLUME, i);
            // A row without a volume has no bar.
            if (value == DBL_MAX)
                continue;
            endX = xOfValue(value);
            side = UpDownSideOf(value, 0.0);
        } else if (largest != 0.0) {
            endX = ClampPixel(middle + double(right - left) * close / largest);
        }
        const int rowA = RendererYPos(max - i * step, max, min, 0);
        const int rowB = RendererYPos(max - (i + 1) * step, max, min, 0);
        const CRect bar = NormalizedRect(
            CRect(baseX, std::min(rowA, rowB) + margin, endX, std::max(rowA, rowB) - margin));
        sides.Select(side, true);
        const int width = bar.Width();
        const int height = bar.Height();
        if (width < 2 || height < 2) {
            Line(m_pDC, bar.left, bar.top, bar.right, bar.top);
            if (width == 1 || height == 1)
                Line(m_pDC, bar.left, bar.bottom, bar.right, bar.bottom);
        } else if (height == 2) {
            Line(m_pDC, bar.left, bar.top, bar.right, bar.top);
            Line(m_pDC, bar.left, bar.bottom, bar.right, bar.bottom);
        } else if (gradients && sides.filled && side != BAR_SIDE_SAME) {
            const RECT area = bar;
            FillGradientRect(m_pDC, pane.GetGradientType(), &area, sides.pair.data());
        } else {
            Rectangle(m_pDC, bar);
        }

        if (!labels)
            continue;
        const QString text = GetYPacketStringOfFormat(value, pane.GetPacketFloatingPoint(), 1) + u' ';
        const int textWidth = GetTextWidth(m_pDC, text);
        bool outside = true;
        CRect box;
        if (pObj->IsAutoVolBand() == 1 && text == FULL_SHARE_LABEL) {
            box = HorzBarLabelBox(bar, textWidth, textHeight, baseX, true, outside);
            box.left = bar.right + 2;
            box.right = bar.right + 4 + textWidth;
            outside = true;
        } else {
            box = HorzBarLabelBox(bar, textWidth, textHeight, baseX, value > base, outside);
        }
        if (text == FULL_SHARE_LABEL && box.right + textWidth >= m_rcBlock.right) {
            const int boxWidth = box.Width();
            box.right = m_rcBlock.right - 2;
            box.left = box.right - boxWidth;
        }
        DrawHorzBarLabel(text, box, outside);
    }
}
