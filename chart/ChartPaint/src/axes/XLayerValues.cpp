// The axes of panes that show no dates: a user text under each bar, or numbers on a
// horizontal value scale.
#include "AxisPane.h"
#include "XLayer.h"

#include "ChartKernel/ColorUtil.h"
#include "ChartKernel/ValueFormat.h"
#include "ChartKernel/ValueRules.h"

#include "platform/GdiPen.h"
#include "platform/GdiText.h"

#include <QPainter>

#include <cmath>

// Walks the visible items from left to right. An item with an empty user text gets nothing, not
// even a grid line. For the others the grid line comes before the overlap test, so a crowded item
// loses its tick and text but keeps its line.
void CXLayer::DrawUserXLayer(CRect r)
{
    const AxisPane& pane = *m_pPane;
    SetBkColor(m_pDC, m_clrBack);
    // Text in the background's own colour could not be seen, so on background type 0 it is
    // inverted.
    SetTextColor(m_pDC, (m_clrText == m_clrBack && pane.GetBackGroundType() == 0) ? InvertColor(m_clrText) : m_clrText);
    SetBkMode(m_pDC, TRANSPARENT);
    Objects().Pen(int(m_nGridStyle), int(m_nGridWeight), m_clrText);
    LabelFont(m_nFontWeight);

    const int start = pane.GetStartIndex(), end = pane.GetEndIndex();
    const double w = pane.CalcXWidth(0);
    m_dBarWidth = w;
    int x0 = pane.CalcXPos(0) + r.left;
    int textTop = r.top + 2;
    if (m_bVertical) {
        x0 = pane.CalcXCenter_EquiItem(start) + r.left;
        textTop = r.top + 6;
    }
    const CRect graph = pane.GetGraphRect();
    const CRect region = pane.GetBasicBlockRegion(CPoint((r.left + r.right) / 2, (graph.top + graph.bottom) / 2));
    const int equiType = pane.GetEquiItemWidthType();
    // With equal item widths the lines stand at a fixed whole-pixel pitch instead of asking the
    // pane: a width of 7.6 puts item k at x0 + 8k. The grid position setting has no say in that
    // case.
    const bool equal = (equiType == 0 || equiType == 1) && w > 1.0 && !pane.IsVolumeCandle() && !pane.IsFullSizeStatus();
    int width = -1;
    if (m_bVertical) {
        width = GetTextWidth(m_pDC, QStringLiteral("아"));
        // Vertical labels take one glyph's width. Where that is wider than the bar it is
        // stretched, so that the overlap test thins the labels: a glyph of 12 over bars of 6.4
        // becomes 21.
        if (width > TruncateToInt32(w) + 1)
            width = TruncateToInt32(width * 1.8);
    }
    const int depth = Depth3D();
    // Where the last drawn label stops blocking the next one; -1 lets the first label through at
    // any x from 0 up.
    int overlap = -1;
    int x = x0;
    for (int i = start; i <= end; ++i) {
        const int k = i - start;
        QString text = pane.GetUserXDTString(i);
        if (text.isEmpty())
            continue;
        text.remove(QLatin1Char(' '));
        // CalcXPos is given the offset k from the first visible item, CalcXCenter_EquiItem the
        // item's own index i. Mixing the two up would shift the lines as soon as start is above 0.
        if (equal)
            x = x0 + k * (TruncateToInt32(w) + 1);
        else if (m_nGridPos == 1)
            x = pane.CalcXCenter_EquiItem(i) + r.left;
        else if (m_nGridPos == 2)
            x = pane.CalcXPos(k + 1) + r.left;
        else if (m_nGridPos == 0)
            x = pane.CalcXPos(k) + r.left;
        if (m_bGridShow) {
            Objects().Pen(int(m_nGridStyle), int(m_nGridWeight), m_clrGrid);
            Line(m_pDC, x, region.top + 1, x, region.bottom);
        }
        if (!m_bVertical)
            width = GetTextWidth(m_pDC, text);
        // The label stays centred on its item wherever the grid line sits.
        if (m_nGridPos != 1)
            x = pane.CalcXCenter_EquiItem(i) + r.left;
        // This compares centres: the limit is the last centre plus that label's whole width. With
        // labels 40 wide, one centred at 100 covers 80 to 120 and sets the limit to 140, so the
        // next centre must be 141 or more.
        if (x < overlap + 1)
            continue;
        Objects().Pen(PS_SOLID, 1, m_clrText);
        // At or left of the axis' left edge the tick moves one pixel right, clear of the edge.
        const int tx = x <= r.left ? x + 1 : x;
        Line(m_pDC, tx, r.top + 1, tx, r.top + 4);
        if (m_bVertical) {
            const int at = x > r.left ? x - width / 2 + 1 : x;
            // A maximum length of 0 means no limit. The cut keeps the beginning of the text.
            if (m_nMaxLength > 0 && text.size() > m_nMaxLength)
                text = text.left(m_nMaxLength);
            // Stacked text is drawn without DT_SINGLELINE, so that its line breaks count.
            if (m_bStacked) {
                MakeVerticalText(text);
                CRect box(at, textTop, r.right, r.bottom);
                DrawTextW(m_pDC, text, box, 0);
            } else {
                // With TA_RIGHT the point passed to TextOutW is the text's right end, not its
                // left.
                SetTextAlign(m_pDC, TA_RIGHT);
                TextOutW(m_pDC, at, r.top + 6, text);
            }
        } else {
            CRect box(x - width / 2, textTop, r.right, r.bottom);
            DrawTextW(m_pDC, text, box, DT_SINGLELINE | DT_VCENTER);
        }
        overlap = x + width;
        // Carries the line on into the pane's depth, up and to the right. Items skipped by the
        // overlap test do not get here.
        if (depth > 0 && pane.Get3DDepthRatio() > 0) {
            Objects().Pen(int(m_nGridStyle), int(m_nGridWeight), m_clrGrid);
            Line(m_pDC, x, region.top + 1, x + depth, region.top - depth + 1);
        }
    }
    // Alignment, font and escapement stay set on the DC, so they are put back for whatever is
    // drawn next.
    if (m_bVertical) {
        SetTextAlign(m_pDC, 0);
        Objects().Font(m_strFontName, m_nFontSize, m_nFontWeight, m_bFontItalic, 0);
        SetTextEscapement(m_pDC, 0);
    }
}

// Finds the value range, derives a round step from it and walks from the top value down to the
// minimum, drawing a grid line and, where there is room, a label at each stop. The early returns
// come after the frame, so a pane without usable values still shows an empty axis.
void CXLayer::DrawValueXLayer()
{
    const AxisPane& pane = *m_pPane;
    m_pDC = AxisDC::DrawingDC(m_pMemDC, m_pDrawOverride);
    DrawLayerFrame(CRect());
    const CRect graph = pane.GetGraphRect();
    const CRect r = m_rcLayer;
    if (graph.IsRectEmpty() || r.IsRectEmpty() || pane.GetPacketViewSize() < 1)
        return;
    // The gap wanted between neighbouring labels, as a share of the label width.
    const double factor = m_bVertical ? 0.5 : 0.15;
    const int background = pane.GetBackGroundType();
    SetBkColor(m_pDC, m_clrBack);
    SetTextColor(m_pDC, (m_clrText == m_clrBack && background == 0) ? InvertColor(m_clrText) : m_clrText);
    SetBkMode(m_pDC, TRANSPARENT);
    const bool grid = m_bGridShow && background != 11;
    LabelFont(m_nFontWeight);
    const int textTop = r.top + (m_bVertical ? 6 : 2);

    int count;
    int width = -1;
    if (m_bVertical) {
        width = GetTextWidth(m_pDC, QStringLiteral("악"));
        const int sample = GetTextWidth(m_pDC, QStringLiteral("축텍스트"));
        count = sample > 0 ? graph.Width() / (2 * sample) : 1;
    } else {
        const int sample = GetTextWidth(m_pDC, QStringLiteral("X축텍스트"));
        // Allows two sample widths per division: a graph 600 wide with a sample of 50 gives 6.
        const int n = sample > 0 ? graph.Width() / (2 * sample) : 1;
        count = n < 1 ? 1 : (n <= 2 ? 2 : n);
    }
    // A count of 0 would make the step unbounded: at least one division.
    count = std::max(count, 1);

    const int priceType = pane.GetObjPriceType();
    // These two start values double as the marks for "no value found" and are tested again before
    // the step is worked out.
    double max = -1e30, min = DBL_MAX;
    // Types 34 and 35 take their range from the pane alone. The others scan the visible items, and
    // the pane's own limits can then widen that range but not narrow it.
    if (priceType == 34 || priceType == 35) {
        max = pane.GetPriceXMaxValue();
        min = pane.GetPriceXMinValue();
        if (max == DBL_MAX || min == DBL_MAX)
            return;
    } else {
        const int memory = priceType == 12 ? 7 : 0;
        for (int i = pane.GetStartIndex(); i <= pane.GetEndIndex(); ++i) {
            const double v = pane.GetPacketValue(memory, 5, i);
            if (v == DBL_MAX)
                continue;
            max = std::max(max, v);
            min = std::min(min, v);
        }
        if (pane.GetPriceXMaxValue() != DBL_MAX)
            max = std::max(max, pane.GetPriceXMaxValue());
        if (pane.GetPriceXMinValue() != DBL_MAX)
            min = std::min(min, pane.GetPriceXMinValue());
    }
    const bool zeroCentre = (priceType == 33 || priceType == 34) && pane.IsZeroPosCenter();
    // Makes the range symmetric around zero: 30 and -50 become 50 and -50. The marks for "no
    // value" must be kept out, or they would turn into a huge range.
    if (zeroCentre && max != -1e30 && min != DBL_MAX) {
        max = std::max(max, std::fabs(min));
        min = -max;
    }
    if (max == -1e30 || min == DBL_MAX)
        return;
    double baseValue = 0.0;
    if (pane.GetRiseFallBaseType() != -1) {
        baseValue = pane.GetBaseLineValue(pane.GetRiseFallBaseType(), 0);
        if (baseValue == DBL_MAX)
            baseValue = 0.0;
    }
    // A flat range gives 0 here and draws no labels; the negated test also stops a NaN.
    const double s = (max - min) / count;
    if (!(s > 0.0))
        return;
    const double step = TruncateToStep(s, CalcScaleUnit(s));
    if (!std::isfinite(step) || step == 0.0)
        return;
    // Starts one step above the truncated maximum, so that the maximum lies within the first
    // interval: for a step of 10 and a maximum of 47, from 50.
    double v = TruncateToStep(max, step) + step;
    if (background == 9 || background == 10)
        Objects().Brush(pane.GetBlockVBandColor());
    const int scale = pane.GetSpecialPowerScale();
    const int valueFormat = pane.GetSpecialValueFormat();
    const int decimals = pane.GetXLayerFloatingPoint();
    const int rightSpace = pane.GetRightSpacePixelSize();

    int previousX = -1, bandLeft = -1, bands = 0;
    bool drewLabel = false, atMinimum = false;
    // The cap ends the walk even where the step is tiny against the range.
    for (int stepIndex = 0; stepIndex < 50; ++stepIndex) {
        int x = pane.CalcXPos(v, max, min);
        // Mirrors the position within the graph: in a graph from 100 to 500, 120 becomes 480. A
        // centred zero line is left where CalcXPos puts it, and the types outside 32 to 35 also
        // give up the space kept free on the right.
        if (priceType >= 32 && priceType <= 35) {
            if (!(zeroCentre && v == baseValue))
                x = graph.right - x + graph.left;
        }
        else
            x = (graph.right - rightSpace) - x + graph.left;
        const double shown = scale != 0 ? GetDepressedValue(v, scale) : v;
        const QString text = GetYPacketStringOfFormat(shown, decimals, valueFormat);
        if (!m_bVertical)
            width = GetTextWidth(m_pDC, text);
        // A label cut by the axis' right end is left out as one too close to the next.
        const bool fits = (!drewLabel || previousX > x + width + factor * width) && (m_bVertical || x + 1 + width <= r.right);
        if (grid) {
            Objects().Pen(int(m_nGridStyle), int(m_nGridWeight), m_clrGrid);
            Line(m_pDC, x, graph.top + 1, x, graph.bottom);
            Objects().Pen(PS_SOLID, 1, m_clrText);
            const int tx = x <= r.left ? x + 1 : x;
            Line(m_pDC, tx, r.top + 1, tx, r.top + 6);
        }
        if (fits) {
            if (m_bVertical) {
                QString cut = text;
                // Unlike the user texts, a value that is too long keeps its last characters.
                if (m_nMaxLength > 0 && cut.size() > m_nMaxLength)
                    cut = cut.right(m_nMaxLength);
                SetTextAlign(m_pDC, TA_RIGHT);
                TextOutW(m_pDC, x > r.left ? x - width / 2 + 1 : x, textTop, cut);
                previousX = x > r.left ? x - width / 2 + 1 : x;
            } else {
                CRect box(x + 1, textTop, r.right, r.bottom);
                DrawTextW(m_pDC, text, box, DT_SINGLELINE | DT_VCENTER);
                m_drawnLabels.append(QRect(box.left, box.top, width, box.Height()));
                previousX = x + 1;
            }
            drewLabel = true;
        }
        if (atMinimum && !(priceType == 33 || priceType == 34))
            break;
        const double next = v - step;
        // A step lost below the value's precision cannot move the walk on.
        if (!std::isfinite(next) || next == v)
            break;
        v = next;
        // The step that would reach or pass the minimum lands on the minimum itself, which is
        // drawn as the last stop. From 50 by 10 down to 12 the stops are 50, 40, 30, 20 and 12.
        // Types 33 and 34 are not held to the minimum.
        if (v > min) {
            if (background == 9 || background == 10) {
                // Stops alternate between remembering an edge and filling from it to the current
                // x, which shades every second interval. The brush was chosen before the loop; the
                // null pen keeps the band free of an outline.
                if (bands++ % 2 == 1) {
                    Objects().NullPen();
                    Rectangle(m_pDC, bandLeft, graph.top, x + 2, graph.bottom);
                } else {
                    bandLeft = x;
                }
            }
        } else if (!atMinimum && !(priceType == 33 || priceType == 34)) {
            v = min;
            atMinimum = true;
        }
    }
    // An odd count means an edge was remembered but not yet filled from, so that band runs to the
    // graph's right side.
    if ((background == 9 || background == 10) && bands % 2 == 1) {
        Objects().NullPen();
        Rectangle(m_pDC, bandLeft, graph.top, graph.right, graph.bottom);
    }
    SetTextAlign(m_pDC, 0);
    if (m_bVertical) {
        Objects().Font(m_strFontName, m_nFontSize, m_nFontWeight, m_bFontItalic, 0);
        SetTextEscapement(m_pDC, 0);
    }
}
