#pragma once

#include <QBrush>
#include <QFont>
#include <QList>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QPolygon>
#include <QRect>
#include <QRegion>
#include <QString>

#include <memory>

// One drawing call as the paint engine received it, in device coordinates, with the state
// it was drawn in.
struct PaintRecord {
    enum Kind { Line, Rect, Polygon, Polyline, Ellipse, Path, Text, Image };
    Kind kind = Line;
    // Lines: two points a record; polygons and polylines: their points; rectangles and
    // ellipses: rect; text: the baseline origin in points[0] and the text's box in rect.
    QPolygon points;
    QRect rect;
    QString text;
    QPen pen;
    QBrush brush;
    QFont font;
    QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
    bool clipped = false;
    QRegion clip;

    // "line (5,5)-(6,5)", "rect (10,10 2x10)", "text 'abc' at (3,12)": for failure messages
    // and compact comparisons.
    QString Describe() const;
};

class RecordingPaintEngine;

// A device that draws nothing and keeps a list of what was drawn on it. Its size and its
// pixels per inch (96 unless set) are what a painter and font metrics ask it.
class RecordingPaintDevice : public QPaintDevice {
public:
    explicit RecordingPaintDevice(QSize size = QSize(800, 600), int dpi = 96);
    ~RecordingPaintDevice() override;

    QPaintEngine* paintEngine() const override;

    QList<PaintRecord> records;

    // The records of one kind, and their descriptions.
    QList<PaintRecord> Of(PaintRecord::Kind kind) const;
    QStringList Describe(PaintRecord::Kind kind) const;
    // The texts drawn, in order.
    QStringList Texts() const;
    void Clear() { records.clear(); }

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QSize m_size;
    int m_dpi;
    std::unique_ptr<RecordingPaintEngine> m_engine;
};
