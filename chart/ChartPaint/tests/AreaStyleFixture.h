#pragma once

#include "BarPaintFixture.h"

#include "PaintRecorder.h"

#include <QPainter>

#include <functional>

// The colours of the area styles' sets, each its own.
// An empty value in a test series.
constexpr double kAreaNoValue = DBL_MAX;

constexpr COLORREF kAreaOutline = 0x204080;
constexpr COLORREF kAreaInside = 0x40C0FF;
constexpr COLORREF kMarkOutline = 0x008000;
constexpr COLORREF kMarkInside = 0x80FF80;

// Price bars of pitch pixels from x = 10 on the scale 0..100 of rows 110 - v (BarBlock), so
// that bar k's centre is at 15 + 10k with the default pitch; the Off set outlines and fills
// the areas, the Up set the circles on their points.
struct AreaBlock : BarBlock {
    explicit AreaBlock(const std::vector<Ohlc>& bars, double pitch = 10.0, COLORREF background = kWhite)
        : BarBlock(bars, pitch, background)
    {
        // A bar a pixel narrower than its pitch, as with the gap between bars.
        block().m_dBarWidth = pitch - 1.0;
        element->SetOffOutSideColor(kAreaOutline);
        element->SetOffInSideColor(kAreaInside);
        element->SetUpOutSideColor(kMarkOutline);
        element->SetUpInSideColor(kMarkInside);
        element->SetLineColor(kAreaOutline);
        element->SetLineStyle(0);
        element->SetLineWeight(1);
    }

    // Bars whose four prices are the close; DBL_MAX empties a bar's every price.
    static std::vector<Ohlc> Closes(const std::vector<double>& closes)
    {
        std::vector<Ohlc> bars;
        for (double c : closes)
            bars.push_back({c, c, c, c});
        return bars;
    }

    // What the call paints, on a recording device in place of the canvas.
    QList<PaintRecord> Record(const std::function<void()>& draw)
    {
        RecordingPaintDevice device(canvas.image.size());
        QPainter painter(&device);
        block().m_pDC = &painter;
        draw();
        painter.end();
        block().m_pDC = &canvas.painter;
        return device.records;
    }

    // The rectangle a shape was drawn on, as its GDI corners: "l,t,r,b".
    static QString Box(const PaintRecord& r)
    {
        return QStringLiteral("%1,%2,%3,%4").arg(r.rect.left()).arg(r.rect.top()).arg(r.rect.right() + 2).arg(r.rect.bottom() + 2);
    }
    static QStringList Boxes(const QList<PaintRecord>& records, PaintRecord::Kind kind)
    {
        QStringList out;
        for (const PaintRecord& r : records)
            if (r.kind == kind)
                out << Box(r);
        return out;
    }

    static QStringList Describe(const QList<PaintRecord>& records, PaintRecord::Kind kind)
    {
        QStringList out;
        for (const PaintRecord& r : records)
            if (r.kind == kind)
                out << r.Describe();
        return out;
    }
};
