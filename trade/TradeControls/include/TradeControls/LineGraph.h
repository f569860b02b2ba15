#pragma once

#include "ResourceStore/FontRes.h"
#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <QString>
#include <QStringList>

#include <vector>

class IFormCtrl;
class QPainter;

// The small two-axis line graph of the common graph control: named segments along the
// horizontal axis and named series, each with one value per segment, drawn as lines
// against the left (axis kind 0) or the right value axis (any other kind; only kind 1
// widens the right range), with value labels, segment labels and a legend. Segment and
// series ids count from 0 in the order of adding and start again after Clear. It keeps
// no window: its owner sizes it and calls Draw and DrawLegend from its paint handler.
class KAVRA_EXPORT C2DLineGraph {
public:
    struct Segment {
        int id;
        QString name;
    };
    struct Value {
        int id; // the segment's id
        double value = 0;
    };
    struct Series {
        int id;
        QString name;
        int axis;
        COLORREF color;
        int decimals;
        std::vector<Value> values;
    };

    // The positions of one drawing, all truncated to whole pixels.
    struct Geometry {
        int left;   // the left value axis, 10 % of the width
        int right;  // the right value axis, 90 % of the width
        int bottom; // the horizontal axis, 90 % of the height
        int cell;   // the width of one segment
        // The x of segment k's label and points.
        int SegmentX(int k) const { return left + cell / 2 + k * cell; }
    };

    C2DLineGraph(int width, int height);
    virtual ~C2DLineGraph();

    // The new segment's id.
    int AddSegment(const QString& name);
    // The new series' id, with one value 0 per segment; -1 (and the message "No graph
    // segments...") while there are fewer than two segments.
    int AddSeries(const QString& name, COLORREF color, int axis, int decimals);
    // Stores the value of that segment in that series; nothing when either is missing.
    void SetValue(int segmentId, int seriesId, double value);
    void Clear();

    void SetSegmentTextColor(COLORREF color) { m_clrSegmentText = color; }
    void SetLegendTextColor(COLORREF color) { m_clrLegendText = color; }
    void SetLabelTextColor(COLORREF color) { m_clrLabelText = color; }
    void SetAxisColor(COLORREF color) { m_clrAxis = color; }
    void SetSize(int width, int height);
    void ZoomFonts(IFormCtrl* form);

    // Axes, grid, value labels, segment labels and the series lines; nothing but the
    // caller's background while there are fewer than two segments.
    void Draw(QPainter& dc);
    void DrawLegend(QPainter& dc);

    Geometry GetGeometry() const;
    // The y of a value on the scale of its axis; a scale maximum of 0 puts every value on
    // the horizontal axis.
    int ValueY(double value, double scaleMaximum) const;
    // The maxima and minima of the left and right axes.
    void ComputeRanges(double& leftMax, double& leftMin, double& rightMax, double& rightMin) const;
    // The value labels Draw writes beside an axis, top to bottom (maximum, middle,
    // minimum): none while the graph has fewer than two segments, and none for an axis
    // without a scale (its maximum is 0, as when no series is on it).
    QStringList ValueLabels(bool rightAxis) const;

    // test seam
    const std::vector<Segment>& Segments() const { return m_segments; }
    const std::vector<Series>& SeriesList() const { return m_series; }
    int Width() const { return m_nWidth; }
    int Height() const { return m_nHeight; }

    COLORREF m_clrSegmentText = 0;
    COLORREF m_clrLegendText = 0;
    COLORREF m_clrLabelText = 0xFF0000;
    COLORREF m_clrAxis = 0xE7BFC8;
    CFontRes m_LabelFont, m_SegmentFont, m_LegendFont;
    CFontRes m_ZoomLabelFont, m_ZoomSegmentFont, m_ZoomLegendFont;

private:
    bool HasAxes() const { return m_segments.size() >= 2; }

    int m_nWidth;
    int m_nHeight;
    std::vector<Series> m_series;
    std::vector<Segment> m_segments;
    int m_nNextSeriesId = 0;
    int m_nNextSegmentId = 0;
};
