#pragma once

// Drawing helpers of the tool pictures on a 16 x 16 pixel grid: coordinates name pixels,
// and lines run through pixel centres so one-pixel strokes stay sharp at ratio 1 and 2.

#include <QColor>
#include <QPainter>
#include <QPolygonF>

#include <initializer_list>

namespace tool_strip::icon {

inline const QColor kInk(0x2B, 0x3A, 0x55);
inline const QColor kBlue(0x1F, 0x6F, 0xD1);
inline const QColor kRed(0xD0, 0x30, 0x30);
inline const QColor kGreen(0x20, 0x90, 0x40);
inline const QColor kGold(0xC0, 0x80, 0x00);
inline const QColor kGray(0x90, 0x98, 0xA4);
inline const QColor kPaper(0xFF, 0xFF, 0xFF);

class IconPen {
public:
    explicit IconPen(QPainter& painter) : p(painter) {}

    void Color(const QColor& color) { m_color = color; }
    void Line(int x1, int y1, int x2, int y2) { Stroke([&] { p.drawLine(C(x1, y1), C(x2, y2)); }); }
    void DashH(int x1, int x2, int y)
    {
        for (int x = x1; x <= x2; x += 3)
            Line(x, y, qMin(x + 1, x2), y);
    }
    void DashV(int x, int y1, int y2)
    {
        for (int y = y1; y <= y2; y += 3)
            Line(x, y, x, qMin(y + 1, y2));
    }
    // Outline through the pixels x .. x + w - 1, y .. y + h - 1.
    void Rect(int x, int y, int w, int h) { Stroke([&] { p.drawRect(QRectF(x + 0.5, y + 0.5, w - 1, h - 1)); }); }
    void Fill(int x, int y, int w, int h) { p.fillRect(QRectF(x, y, w, h), m_color); }
    void Fill(int x, int y, int w, int h, const QColor& color) { p.fillRect(QRectF(x, y, w, h), color); }
    void Dot(int x, int y) { Fill(x - 1, y - 1, 3, 3); }
    void Ellipse(int x, int y, int w, int h)
    {
        Stroke([&] { p.drawEllipse(QRectF(x + 0.5, y + 0.5, w - 1, h - 1)); });
    }
    // An arc of the ellipse in that box, angles in degrees counter-clockwise from 3 o'clock.
    void Arc(int x, int y, int w, int h, int start, int span)
    {
        Stroke([&] { p.drawArc(QRectF(x + 0.5, y + 0.5, w - 1, h - 1), start * 16, span * 16); });
    }
    void Polyline(std::initializer_list<QPoint> points)
    {
        QPolygonF line;
        for (const QPoint& point : points)
            line << C(point.x(), point.y());
        Stroke([&] { p.drawPolyline(line); });
    }
    // A filled polygon whose corners are pixel corners (not centres).
    void Solid(std::initializer_list<QPointF> points)
    {
        p.save();
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(Qt::NoPen);
        p.setBrush(m_color);
        p.drawPolygon(QPolygonF(QList<QPointF>(points)));
        p.restore();
    }
    // A candle: wick from top to bottom, body from bodyTop to bodyBottom, filled when rising.
    void Candle(int x, int top, int bodyTop, int bodyBottom, int bottom, bool rising)
    {
        const QColor color = rising ? kRed : kBlue;
        Color(color);
        Line(x + 1, top, x + 1, bottom);
        Fill(x, bodyTop, 3, bodyBottom - bodyTop + 1, rising ? color : kPaper);
        Rect(x, bodyTop, 3, bodyBottom - bodyTop + 1);
    }
    // A gear of that outer radius round the pixel centre.
    void Gear(int cx, int cy, int r)
    {
        Stroke([&] {
            const QPointF c = C(cx, cy);
            for (int i = 0; i < 8; ++i) {
                p.save();
                p.translate(c);
                p.rotate(45.0 * i);
                p.drawLine(QPointF(0, -r + 1.5), QPointF(0, -r));
                p.restore();
            }
            p.drawEllipse(c, r - 1.5, r - 1.5);
            p.drawEllipse(c, r / 3.0, r / 3.0);
        });
    }
    // A filled arrow head pointing up (0), right (1), down (2) or left (3) at the pixel.
    void Head(int x, int y, int direction, int size = 3)
    {
        const QPointF t(x + 0.5, y + 0.5);
        const double s = size;
        switch (direction) {
        case 0: Solid({t + QPointF(0, -0.5), t + QPointF(-s, s), t + QPointF(s, s)}); break;
        case 1: Solid({t + QPointF(0.5, 0), t + QPointF(-s, -s), t + QPointF(-s, s)}); break;
        case 2: Solid({t + QPointF(0, 0.5), t + QPointF(-s, -s), t + QPointF(s, -s)}); break;
        default: Solid({t + QPointF(-0.5, 0), t + QPointF(s, -s), t + QPointF(s, s)}); break;
        }
    }

    QPainter& p;

private:
    static QPointF C(int x, int y) { return QPointF(x + 0.5, y + 0.5); }
    template <typename Draw>
    void Stroke(Draw draw)
    {
        p.save();
        p.setRenderHint(QPainter::Antialiasing, true);
        QPen pen(m_color, 1.0);
        pen.setCapStyle(Qt::SquareCap);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        draw();
        p.restore();
    }
    QColor m_color = kInk;
};

// The drawing of one tool; false when the tool has none.
bool DrawAnalTool(IconPen& g, int tool);
bool DrawFuncTool(IconPen& g, int type);

} // namespace tool_strip::icon
