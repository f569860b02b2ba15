/*
 * Holds the segments and series of a line chart and draws them with two value axes. Segments are
 * the columns along the bottom, and a series holds one value for each segment that existed when it
 * was added, so segments come first. Draw works out the range of each axis from the current values
 * every time, then paints axes, labels and lines; DrawLegend is a separate call. Positions are
 * fractions of the width and height given by SetSize, so nothing needs recalculating after a
 * resize.
 */
#include "TradeControls/LineGraph.h"

#include "RuntimeInterfaces/IFormCtrl.h"
#include "platform/GdiColor.h"
#include "platform/MessageBox.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

// A text with the given corner, or centre, at (x, y), as a device context aligns it.
enum class Anchor { BottomRight, TopCentre, TopLeft };

// drawText places the baseline, so the y of the wanted edge is shifted by the font's ascent or
// descent. Text 40 wide, anchored bottom right at x = 100, starts at 60.
void WriteAt(QPainter& dc, int x, int y, const QString& text, Anchor anchor)
{
    const QFontMetrics metrics(dc.font());
    const int width = metrics.horizontalAdvance(text);
    switch (anchor) {
    case Anchor::BottomRight:
        dc.drawText(x - width, y - metrics.descent(), text);
        break;
    case Anchor::TopCentre:
        dc.drawText(x - width / 2, y + metrics.ascent(), text);
        break;
    case Anchor::TopLeft:
        dc.drawText(x, y + metrics.ascent(), text);
        break;
    }
}

} // namespace

C2DLineGraph::C2DLineGraph(int width, int height) : m_nWidth(width), m_nHeight(height)
{
    m_LabelFont.FromID(0);
    m_SegmentFont.FromID(0);
    m_LegendFont.FromID(0);
    // The zoomed fonts are the ones drawn with, so they need a value even if ZoomFonts is not
    // called.
    m_ZoomLabelFont = m_LabelFont;
    m_ZoomSegmentFont = m_SegmentFont;
    m_ZoomLegendFont = m_LegendFont;
}

C2DLineGraph::~C2DLineGraph() = default;

// Returns the new segment's id, counted from 0. Series that exist already get no value for it.
int C2DLineGraph::AddSegment(const QString& name)
{
    m_segments.push_back({m_nNextSegmentId, name});
    return m_nNextSegmentId++;
}

int C2DLineGraph::AddSeries(const QString& name, COLORREF color, int axis, int decimals)
{
    if (!HasAxes()) {
        AfxMessageBox(QStringLiteral("No graph segments..."));
        return -1;
    }
    Series series{m_nNextSeriesId, name, axis, color, decimals, {}};
    // Each value starts at 0 and carries its segment's id, by which SetValue finds it.
    for (const Segment& segment : m_segments)
        series.values.push_back({segment.id, 0});
    m_series.push_back(std::move(series));
    return m_nNextSeriesId++;
}

// An unknown segment or series id changes nothing.
void C2DLineGraph::SetValue(int segmentId, int seriesId, double value)
{
    for (Series& series : m_series) {
        if (series.id != seriesId)
            continue;
        for (Value& node : series.values) {
            if (node.id == segmentId) {
                node.value = value;
                return;
            }
        }
        return;
    }
}

// The ids restart at 0 along with the lists, so callers can number their segments and series
// afresh.
void C2DLineGraph::Clear()
{
    m_series.clear();
    m_segments.clear();
    m_nNextSeriesId = 0;
    m_nNextSegmentId = 0;
}

void C2DLineGraph::SetSize(int width, int height)
{
    m_nWidth = width;
    m_nHeight = height;
}

void C2DLineGraph::ZoomFonts(IFormCtrl* form)
{
    if (!form)
        return;
    const double zoom = form->GetFontZoom();
    m_LabelFont.GetZoomFont(m_ZoomLabelFont, zoom);
    m_SegmentFont.GetZoomFont(m_ZoomSegmentFont, zoom);
    m_LegendFont.GetZoomFont(m_ZoomLegendFont, zoom);
}

// Leaves a tenth of the width free on either side and splits the rest into equal columns: a width
// of 500 with 4 segments gives left 50, right 450 and cell 100. Without segments the cell is 0,
// which avoids a division by zero.
C2DLineGraph::Geometry C2DLineGraph::GetGeometry() const
{
    Geometry g;
    g.left = int(0.1 * m_nWidth);
    g.right = int(0.9 * m_nWidth);
    g.bottom = int(0.9 * m_nHeight);
    const int n = int(m_segments.size());
    g.cell = n > 0 ? (g.right - g.left) / n : 0;
    return g;
}

// Pixel rows grow downwards, so the value's height is subtracted from the bottom line. At a height
// of 200 and a scale maximum of 100, the value 50 lies at 180 - 70 = 110. A maximum of 0 would
// divide by zero, so such values lie on the bottom line.
int C2DLineGraph::ValueY(double value, double scaleMaximum) const
{
    const int bottom = int(0.9 * m_nHeight);
    if (scaleMaximum == 0)
        return bottom;
    return bottom - int(0.7 * m_nHeight * value / scaleMaximum);
}

void C2DLineGraph::ComputeRanges(double& leftMax, double& leftMin, double& rightMax, double& rightMin) const
{
    // The maxima start at 0, so an axis with nothing above zero keeps 0, which ValueLabels and
    // ValueY treat as having no scale.
    leftMax = leftMin = rightMax = rightMin = 0;
    for (const Series& series : m_series) {
        double* maximum = series.axis == 0 ? &leftMax : (series.axis == 1 ? &rightMax : nullptr);
        double* minimum = series.axis == 0 ? &leftMin : (series.axis == 1 ? &rightMin : nullptr);
        if (!maximum)
            continue;
        for (const Value& node : series.values) {
            if (node.value > *maximum)
                *maximum = node.value;
            if (*minimum == 0 || *minimum > node.value)
                *minimum = node.value;
        }
    }
}

// Gives either no labels or three, from the top down, in the order of the heights in Draw. A
// maximum of 30 and a minimum of 10 give "30.00", "20.00" and "10.00".
QStringList C2DLineGraph::ValueLabels(bool rightAxis) const
{
    if (!HasAxes())
        return {};
    double leftMax, leftMin, rightMax, rightMin;
    ComputeRanges(leftMax, leftMin, rightMax, rightMin);
    const double maximum = rightAxis ? rightMax : leftMax;
    const double minimum = rightAxis ? rightMin : leftMin;
    // An axis whose scale maximum is 0 has no finite scale: labels there would name values
    // no line stands for.
    if (maximum == 0)
        return {};
    QStringList labels;
    for (double value : {maximum, (maximum - minimum) * 0.5 + minimum, minimum})
        labels << QString::asprintf("%.2f", value);
    return labels;
}

void C2DLineGraph::Draw(QPainter& dc)
{
    if (!HasAxes())
        return;
    double leftMax, leftMin, rightMax, rightMin;
    ComputeRanges(leftMax, leftMin, rightMax, rightMin);
    const Geometry g = GetGeometry();
    const int w = m_nWidth;
    const int h = m_nHeight;
    const int n = int(m_segments.size());
    // Pens and fonts change below; saving the state gives the caller's painter back as it was.
    dc.save();
    const QColor axis = ColorFromRef(m_clrAxis);
    dc.setPen(QPen(axis, 1));
    dc.drawLine(0, g.bottom, w, g.bottom);
    dc.drawLine(g.left, h, g.left, 0);
    dc.drawLine(g.right, h, g.right, 0);
    dc.setPen(QPen(axis, 1, Qt::DotLine));
    // Column borders run from 1 to n - 1, since the outer two are the solid axis lines.
    for (int k = 1; k < n; ++k)
        dc.drawLine(g.left + k * g.cell, h, g.left + k * g.cell, 0);

    // Value labels with their ticks: maxima, middles and minima of each axis with a scale.
    dc.setFont(m_ZoomLabelFont.GetFont());
    // The label rows are fixed shares of the height: at 200 they lie at 40, 100 and 160. The top
    // row is where ValueY puts the maximum.
    const int heights[3] = {g.bottom - int(0.7 * h), g.bottom - int(0.4 * h), g.bottom - int(0.1 * h)};
    const QStringList left = ValueLabels(false);
    const QStringList right = ValueLabels(true);
    const int tick = int(0.02 * w);
    for (int i = 0; i < 3; ++i) {
        if (i < left.size()) {
            // Text takes its colour from the pen, so the pen is switched for the label and back
            // again for its tick.
            dc.setPen(ColorFromRef(m_clrLabelText));
            WriteAt(dc, g.left - tick, heights[i], left[i], Anchor::BottomRight);
            dc.setPen(QPen(axis, 1));
            dc.drawLine(g.left - tick, heights[i], g.left, heights[i]);
        }
        if (i < right.size()) {
            dc.setPen(ColorFromRef(m_clrLabelText));
            WriteAt(dc, int(0.98 * w), heights[i], right[i], Anchor::BottomRight);
            dc.setPen(QPen(axis, 1));
            dc.drawLine(g.right, heights[i], g.right + tick, heights[i]);
        }
    }

    dc.setFont(m_ZoomSegmentFont.GetFont());
    dc.setPen(ColorFromRef(m_clrSegmentText));
    for (int k = 0; k < n; ++k)
        WriteAt(dc, g.SegmentX(k), g.bottom + int(0.01 * h), m_segments[size_t(k)].name, Anchor::TopCentre);

    for (const Series& series : m_series) {
        const double scale = series.axis == 0 ? leftMax : rightMax;
        dc.setPen(QPen(ColorFromRef(series.color), 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        // Each line joins a value to the one before it, hence the start at 1; a series with a
        // single value draws no line.
        for (size_t k = 1; k < series.values.size(); ++k) {
            dc.drawLine(g.SegmentX(int(k - 1)), ValueY(series.values[k - 1].value, scale), g.SegmentX(int(k)),
                        ValueY(series.values[k].value, scale));
        }
    }
    dc.restore();
}

// Places the entries in one row without wrapping. At a width of 500 the first swatch is at x = 55,
// 5 wide, and its name starts at 65; a name 60 wide moves the next swatch to 55 + 5 + 60 + 10 =
// 130.
void C2DLineGraph::DrawLegend(QPainter& dc)
{
    dc.save();
    dc.setFont(m_ZoomLegendFont.GetFont());
    const QFontMetrics metrics(dc.font());
    const int w = m_nWidth;
    const int h = m_nHeight;
    int x = int(0.11 * w);
    const int y0 = int(0.1 * h);
    const int swatch = int(0.01 * w);
    for (const Series& series : m_series) {
        // QRect built from two points includes both corners, hence the - 1 on the right and
        // bottom.
        dc.fillRect(QRect(QPoint(x, y0 + int(0.03 * h) / 2), QPoint(x + swatch - 1, y0 + int(0.05 * h) - 1)),
                    ColorFromRef(series.color));
        dc.setPen(ColorFromRef(m_clrLegendText));
        WriteAt(dc, x + 2 * swatch, y0 - int(0.01 * h), series.name, Anchor::TopLeft);
        x += swatch + metrics.horizontalAdvance(series.name) + int(0.02 * w);
    }
    dc.restore();
}
