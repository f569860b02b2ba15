/*
 * Paints a chart sheet from back to front: the sheet fills its background and passes the painter
 * to its panes, and a pane draws its value and time grid, then its graphs, then their error texts
 * and its border. Painting order is stacking order, so graphs cover the grid. Graphs and the value
 * grid turn values into pixels through the same small mapping, which keeps candles, trade marks
 * and grid lines in step. Axis ranges and data counts are only read here, so they must be up to
 * date before painting starts.
 */
#include "ChartBox/SheetObjects.h"
#include "ChartBox/ShChart.h"

#include "AxisLabels.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// An empty text and a text that does not parse both give the fallback, so a caller passes the
// colour to use when the property is unset.
QColor ColorOf(const QString& text, const QColor& fallback)
{
    CColorRes color;
    if (text.isEmpty() || !color.FromPropertyString(text))
        return fallback;
    return color.GetQColor();
}

// An index outside the table is pulled to its nearest end: -1 gives a solid line, 7 gives
// dash-dot-dot. Stored property numbers can therefore be passed without a check.
Qt::PenStyle PenStyleOf(int index)
{
    static const Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                          Qt::DashDotDotLine};
    return styles[std::clamp(index, 0, 4)];
}

// A pen of width index w: 0 and 1 draw one pixel.
QPen PenOf(const QColor& color, int width, int style)
{
    QPen pen(color, std::max(1, width), PenStyleOf(style));
    // A cosmetic pen keeps its width in pixels even when the painter has a scaling transform.
    pen.setCosmetic(true);
    return pen;
}

// The geometry of a pane's shown bars: slot centres on x, values on y.
struct Mapping {
    CRect area;
    int first = 0;
    int slotCount = 1;
    double low = 0, high = 1;

    // Fractional on purpose: rounding here would add up over many slots and push the last bars
    // away from their place.
    double SlotWidth() const { return double(area.Width()) / std::max(1, slotCount); }
    // The half slot centres a bar in its slot: with left 0, width 100 and 10 slots, the first
    // shown bar lies at x 5 and the next at 15.
    double X(int index) const { return area.left + (index - first + 0.5) * SlotWidth(); }
    // Screen y grows downwards, so the lowest value lands near the bottom. Values beyond the range
    // are not limited; they fall outside the area, and the graphs rely on their clip rectangle to
    // cut them off.
    double Y(double value) const
    {
        // A range without extent would divide by zero below, so its values go to the middle of the
        // area.
        const double span = high - low;
        if (span <= 0)
            return area.top + area.Height() / 2.0;
        // Kept a few pixels inside the area, so the highest and lowest bars stay off its border.
        const int inset = area.Height() > 4 * chartbox::kValueInset ? chartbox::kValueInset : 0;
        // Without an inset, an area with bottom 100 and height 100 showing 0 to 200 puts the value
        // 50 at y 75. The inset is used only when the height exceeds four insets, so more than
        // half the height is left for values.
        return area.bottom - inset - (value - low) / span * (area.Height() - 2 * inset);
    }
};

// Uses the graph's own choice of axes, so graphs in one pane can be scaled differently. A missing
// axis leaves the defaults: first bar 0, one slot, values from 0 to 1.
Mapping MappingOf(const CGraphBase& graph, const CRect& area)
{
    Mapping map;
    map.area = area;
    if (const CXAxis* x = graph.GetXAxis()) {
        map.first = x->GetFirstShown();
        map.slotCount = std::max(1, x->GetShownSlots());
    }
    if (const CYAxis* y = graph.GetYAxis()) {
        map.low = y->GetMin();
        map.high = y->GetMax();
    }
    return map;
}

} // namespace

// Draws the shown bars as candles when the kind is candle and there are exactly four series.
// Anything else is drawn series by series, as filled bars or as a line, with the base lines on
// top. The early return comes before save(), so save and restore stay paired.
void CGraphBase::Draw(QPainter& painter, const CRect& area) const
{
    const CXAxis* xAxis = GetXAxis();
    if (!xAxis || area.Width() <= 0 || area.Height() <= 0)
        return;
    const Mapping map = MappingOf(*this, area);
    const int first = xAxis->GetFirstShown();
    const int last = xAxis->GetLastShown();
    painter.save();
    painter.setClipRect(QRect(area.left, area.top, area.Width(), area.Height()));
    // value() returns default settings when the list is shorter, so a graph without line settings
    // still draws, in red and blue.
    const CGraphLineProp line0 = m_prop.m_arrLines.value(0);
    const QColor up = line0.m_clrColor1.IsEmpty() ? QColor(255, 0, 0) : line0.m_clrColor1.GetQColor();
    const QColor down = line0.m_clrColor2.IsEmpty() ? QColor(0, 0, 255) : line0.m_clrColor2.GetQColor();
    // Six tenths of a slot leaves a gap between neighbours: a 10 pixel slot gives a 6 pixel body.
    // Very narrow slots still get one pixel.
    const double body = std::max(1.0, map.SlotWidth() * 0.6);

    if (m_nKind == kCandle && m_values.size() == 4) {
        // The series are read in the order open, high, low, close. Only the length of the first
        // limits the loop, so the other three must be at least as long.
        for (int i = std::max(0, first); i <= last && i < m_values[0].size(); ++i) {
            const double o = m_values[0][i], h = m_values[1][i], l = m_values[2][i], c = m_values[3][i];
            // A bar that closes where it opened counts as rising.
            const QColor color = c >= o ? up : down;
            const double x = map.X(i);
            painter.setPen(QPen(color, 1));
            painter.drawLine(QPointF(x, map.Y(h)), QPointF(x, map.Y(l)));
            // The larger value has the smaller y, so max() gives the top edge. Equal open and
            // close would make a body of no height, which is drawn one pixel high instead.
            const double top = map.Y(std::max(o, c)), bottom = map.Y(std::min(o, c));
            painter.fillRect(QRectF(x - body / 2, top, body, std::max(1.0, bottom - top)), color);
        }
    } else {
        for (int s = 0; s < m_values.size(); ++s) {
            const CGraphLineProp line = m_prop.m_arrLines.value(s);
            const QVector<double>& series = m_values[s];
            const QColor color = line.m_clrColor1.IsEmpty() ? QColor(255, 0, 0) : line.m_clrColor1.GetQColor();
            // A bar graph without line settings falls back to type 3, bars from the bottom. Types
            // 0 and 1 are lines, 2 and above are filled bars.
            const int drawType = m_nKind == kBar && m_prop.m_arrLines.isEmpty() ? 3 : line.m_nDrawType;
            if (drawType >= 2) {
                // Bars from zero (2, 4) or from the pane's bottom (3, 5); fills as wide bars.
                const double base = drawType == 2 || drawType == 4 ? map.Y(0) : double(area.bottom);
                // Types 4 and up take the whole slot, so neighbouring bars touch and read as one
                // filled surface.
                const double width = drawType >= 4 ? map.SlotWidth() : body;
                for (int i = std::max(0, first); i <= last && i < series.size(); ++i) {
                    if (!std::isfinite(series[i]))
                        continue;
                    const double y = map.Y(series[i]);
                    // The second colour applies only to negative values of a two-colour line; zero
                    // keeps the first colour.
                    const QColor fill = line.m_bTwoColor && series[i] < 0 ? line.m_clrColor2.GetQColor() : color;
                    painter.fillRect(QRectF(map.X(i) - width / 2, std::min(y, base), width,
                                            std::max(1.0, std::abs(base - y))),
                                     fill);
                }
                continue;
            }
            // Type 1 forces pen style 2, a dotted line, whatever line type is stored.
            QPen pen = PenOf(color, line.m_nLineWidth, drawType == 1 ? 2 : line.m_nLineType);
            painter.setPen(pen);
            QPainterPath path;
            bool open = false;
            for (int i = std::max(0, first); i <= last && i < series.size(); ++i) {
                // A value that is not finite breaks the line: for 1, 2, NaN, 4, 5 the path has two
                // pieces, and nothing bridges the gap.
                if (!std::isfinite(series[i])) {
                    open = false;
                    continue;
                }
                const QPointF p(map.X(i), map.Y(series[i]));
                if (open)
                    path.lineTo(p);
                else
                    path.moveTo(p);
                open = true;
            }
            painter.drawPath(path);
        }
    }
    for (const CBaseLineProp& base : m_prop.m_arrBaseLines) {
        painter.setPen(PenOf(base.m_clrColor.GetQColor(), base.m_nLineWidth, base.m_nLineType));
        const double y = map.Y(base.m_dValue);
        painter.drawLine(QPointF(area.left, y), QPointF(area.right, y));
    }
    painter.restore();
}

// Draws the trades of a strategy over the sheet's bars. The marks take their height from the bars'
// highs and lows, so the method needs the sheet's data as well as the axes.
void CGraphSysTrade::Draw(QPainter& painter, const CRect& area) const
{
    const CXAxis* xAxis = GetXAxis();
    const CSheet* sheet = m_pFrame ? m_pFrame->GetSheet() : nullptr;
    if (!xAxis || !sheet || area.Width() <= 0 || area.Height() <= 0)
        return;
    const QVector<ChartBar>& bars = sheet->GetDataSet().m_bars;
    const Mapping map = MappingOf(*this, area);
    // The mark follows the slot width within limits: a 5 pixel slot gives 7, a 10 pixel slot 8, a
    // 20 pixel slot 12.
    const double size = std::clamp(map.SlotWidth() * 0.8, 7.0, 12.0);
    const double gap = 3;
    const int first = std::max(0, xAxis->GetFirstShown());
    // With no bars this is -1, so the range test in mark rejects every index before bars is read.
    const int last = std::min(xAxis->GetLastShown(), int(bars.size()) - 1);
    // Buying marks red, selling marks blue, as the candles: a buy's entry is a filled
    // triangle under the bar's low, its exit a hollow one over the high; a sell's the other
    // way round. An exit one mark further out than an entry on the same side (a strategy's
    // exits are often the other side's entries), kept inside the pane.
    const auto mark = [&](int bar, const QColor& color, bool below, bool filled) {
        if (bar < first || bar > last)
            return;
        painter.setPen(QPen(color, 1.5));
        painter.setBrush(filled ? QBrush(color) : Qt::NoBrush);
        const double x = map.X(bar);
        // With size 7 an entry starts 3 pixels from the bar and ends at 10, and an exit starts at
        // 11, so both fit on the same side of one bar.
        const double away = gap + (filled ? 0 : size + 1);
        // The limit leaves room for the whole triangle: a mark below the bar has its base at most
        // one pixel above the area's bottom, and one above is held in the same way at the top.
        const double tip = below ? std::min(map.Y(bars[bar].low) + away, area.bottom - size - 1)
                                 : std::max(map.Y(bars[bar].high) - away, area.top + size + 1);
        const double base = below ? tip + size : tip - size;
        const QPointF corners[3] = {{x, tip}, {x - size / 2, base}, {x + size / 2, base}};
        painter.drawPolygon(corners, 3);
    };
    painter.save();
    painter.setClipRect(QRect(area.left, area.top, area.Width(), area.Height()));
    painter.setRenderHint(QPainter::Antialiasing);
    for (const SysTradeTrade& trade : m_trades) {
        const QColor color = trade.buy ? QColor(255, 0, 0) : QColor(0, 0, 255);
        mark(trade.entryBar, color, trade.buy, true);
        // An open trade has no exit to mark, so its exit fields are not used.
        if (trade.exit == SysTradeTrade::kOpen)
            continue;
        mark(trade.exitBar, color, !trade.buy, false);
        // The cross is drawn outside mark, so it needs its own range test.
        if (trade.exit != SysTradeTrade::kSignal && trade.exitBar >= first && trade.exitBar <= last) {
            // A stop-loss rule's exit: a cross at the price it ended the trade at.
            const double x = map.X(trade.exitBar), y = map.Y(trade.exitPrice), half = size / 2;
            painter.setPen(QPen(color, 2));
            painter.drawLine(QPointF(x - half, y - half), QPointF(x + half, y + half));
            painter.drawLine(QPointF(x - half, y + half), QPointF(x + half, y - half));
        }
    }
    painter.restore();
}

void CSubFrame::Draw(QPainter& painter) const
{
    const CRect frame = m_rect;
    if (frame.Width() <= 0 || frame.Height() <= 0)
        return;
    // The plot area without the axis bands. Only this part gets the pane's background; the bands
    // keep the sheet's.
    const CRect area = GraphRect();
    painter.fillRect(QRect(area.left, area.top, area.Width(), area.Height()),
                     ColorOf(GetPropText(QStringLiteral("GRAPHBGCOLOR")), Qt::white));
    const std::array<int, 4> sides = GetAxisVisiblity();
    // The grid and labels follow the pane's current Y axis. A graph bound to another axis is
    // scaled by that axis, so its values do not match these labels.
    const CYAxis* y = GetYAxis();
    // Value grid and labels.
    if (y && area.Height() > 0) {
        const QColor lineColor = ColorOf(y->GetPropText(QStringLiteral("LINECOLOR")), QColor(192, 192, 192));
        const QColor textColor = ColorOf(y->GetPropText(QStringLiteral("TEXTCOLOR")), Qt::black);
        Mapping map;
        map.area = area;
        map.low = y->GetMin();
        map.high = y->GetMax();
        const bool twoDecimals = y->GetPropInt(QStringLiteral("SCALETYPE")) == 3;
        const QVector<double> ticks = chartbox::ValueTicks(map.low, map.high, area.Height(),
                                                           painter.fontMetrics().height(), twoDecimals ? 0.01 : 1);
        for (const double value : ticks) {
            // One rounded y serves both the grid line and its labels, so they cannot drift apart
            // by a pixel.
            const int yy = int(std::lround(map.Y(value)));
            if (y->GetPropInt(QStringLiteral("GRID"), 1)) {
                painter.setPen(PenOf(lineColor, y->GetPropInt(QStringLiteral("LINEWIDTH"), 1),
                                     y->GetPropInt(QStringLiteral("LINETYPE"), 2)));
                painter.drawLine(area.left, yy, area.right, yy);
            }
            painter.setPen(textColor);
            const QString text = y->ScaleText(value);
            if (sides[2]) {
                // The text starts 3 pixels off the plot, so a 52 pixel axis leaves a band of 49.
                // The label is fitted to that width.
                const int band = std::max(0, frame.right - area.right - 3);
                painter.drawText(QRect(area.right + 3, yy - 8, band, 16), Qt::AlignLeft | Qt::AlignVCenter,
                                 chartbox::FitScaleText(text, value, band, painter.fontMetrics()));
            }
            if (sides[0]) {
                const int band = std::max(0, area.left - frame.left - 3);
                painter.drawText(QRect(frame.left, yy - 8, band, 16), Qt::AlignRight | Qt::AlignVCenter,
                                 chartbox::FitScaleText(text, value, band, painter.fontMetrics()));
            }
        }
    }
    // Time grid and labels (month starts), one unit's settings: MONTH.
    const CXAxis* x = GetXAxis();
    const CSheet* sheet = m_pSheet;
    if (x && sheet && area.Width() > 0) {
        const QStringList texts = x->ScaleTexts(sheet->GetDataSet().m_bars);
        const double slot = double(area.Width()) / std::max(1, x->GetShownSlots());
        const QColor lineColor = ColorOf(x->GetPropText(QStringLiteral("LINECOLORMONTH")), QColor(192, 192, 192));
        const QColor textColor = ColorOf(x->GetPropText(QStringLiteral("TEXTCOLORMONTH")), Qt::black);
        // Parallel to texts. Slots without a text keep position and width 0.
        QVector<int> centres(texts.size()), widths(texts.size());
        // Index 0 is passed over, so the leftmost slot gets neither a line nor a label.
        for (int i = 1; i < texts.size(); ++i) {
            if (texts[i].isEmpty())
                continue;
            // The texts are indexed from the first shown slot, not the first bar. The half slot
            // matches the bar centres: with slots of 12.5 pixels, i = 3 gives 43 after truncation.
            const int xx = area.left + int((i + 0.5) * slot);
            centres[i] = xx;
            widths[i] = painter.fontMetrics().horizontalAdvance(texts[i]);
            if (x->GetPropInt(QStringLiteral("GRIDMONTH"), 1)) {
                painter.setPen(PenOf(lineColor, x->GetPropInt(QStringLiteral("LINEWIDTHMONTH"), 1),
                                     x->GetPropInt(QStringLiteral("LINETYPEMONTH"), 2)));
                painter.drawLine(xx, area.top, xx, area.bottom);
            }
        }
        if (sides[3]) {
            // Every month keeps its grid line; its label only where it has room.
            painter.setPen(textColor);
            const QVector<QRect> places =
                chartbox::PlaceTimeLabels(centres, widths, frame.left, frame.right, area.bottom + 2, 16);
            for (int i = 1; i < texts.size(); ++i)
                if (!places[i].isEmpty())
                    painter.drawText(places[i], Qt::AlignCenter, texts[i]);
        }
    }
    for (const auto& graph : m_graphs)
        graph->Draw(painter, area);
    // The errors of the graphs whose Python failed, one a line at the top of the pane.
    int errorLine = 0;
    for (const auto& graph : m_graphs) {
        if (graph->GetError().isEmpty() || area.Height() <= 0)
            continue;
        const int height = painter.fontMetrics().height();
        // The counter moves on only for a graph with an error, so the messages stack without blank
        // lines.
        const QRect line(area.left + 4, area.top + 2 + errorLine++ * height, std::max(0, area.Width() - 8), height);
        painter.setPen(QColor(200, 0, 0));
        painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                         painter.fontMetrics().elidedText(graph->GetError(), Qt::ElideRight, line.width()));
    }
    if (GetPropInt(QStringLiteral("DRAWGRAPHBORDER"), 1)) {
        painter.setPen(QPen(ColorOf(GetPropText(QStringLiteral("BORDERCOLOR")), Qt::gray), 1));
        painter.setBrush(Qt::NoBrush);
        // A one pixel outline covers one pixel more than the rectangle's size, hence the -1: a
        // width of 100 is passed as 99 and stays inside the area.
        painter.drawRect(QRect(area.left, area.top, area.Width() - 1, area.Height() - 1));
    }
}

// The border comes last so that the panes cannot paint over it.
void CSheet::Draw(QPainter& painter) const
{
    painter.fillRect(QRect(m_rect.left, m_rect.top, m_rect.Width(), m_rect.Height()),
                     ColorOf(GetBgColorName(), Qt::white));
    for (const auto& frame : m_frames)
        frame->Draw(painter);
    if (m_rect.Width() > 1 && m_rect.Height() > 1) {
        painter.setPen(QPen(ColorOf(GetPropText(QStringLiteral("BORDERCOLOR")), Qt::gray), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(m_rect.left, m_rect.top, m_rect.Width() - 1, m_rect.Height() - 1));
    }
}
