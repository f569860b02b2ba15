#pragma once

#include "SpecialSeriesPane.h"

#include "FixedMetricsFont.h"
#include "PaintRecorder.h"

#include "platform/GdiColor.h"

#include <QFont>
#include <QPainter>

// A special-chart block of kind K from (10, 10) to (310, 190) whose title is drawn on a
// recording device in the fixed-metrics font (a character 6 pixels wide, a line 12 high);
// the price object has one element, its value texts no decimals, and the chart's series
// three records dated 20261201-03: open 95, 105, 108; high 101, 112, 109; low 94, 104, 98;
// close 100, 110, 99.
struct SpecialTitleCanvas : SpecialSeriesPane {
    explicit SpecialTitleCanvas(ENPriceKindType kind) : SpecialSeriesPane(kind), painter(&device)
    {
        pane.SetBlockFontName(FixedMetricsFontFamily());
        pane.SetBlockFontSize(9);
        QFont font(FixedMetricsFontFamily());
        font.setPixelSize(12);
        painter.setFont(font);
        block->m_pDC = &painter;
        block->m_rcBlock = CRect(10, 10, 310, 190);
        price->AddObjElement(QStringLiteral("가격"), PST_CLOSE);
        price->SetObjFloatPoint(0);
        pane.SetBaseCodeName(QStringLiteral("KOSPI"));
        const double opens[] = {95, 105, 108}, highs[] = {101, 112, 109}, lows[] = {94, 104, 98},
                     closes[] = {100, 110, 99};
        for (int i = 0; i < 3; ++i) {
            tagPacketCoreData r;
            r.dDateTime = 20261201 + i;
            r.dOpen = opens[i];
            r.dHigh = highs[i];
            r.dLow = lows[i];
            r.dClose = closes[i];
            r.dVolume = 1000.0 * (i + 1);
            Series()->AddBasic(r);
        }
        pane.SetStartIndex(0);
        pane.SetEndIndex(2);
        pane.SetPacketViewSize(3);
        // Group colours apart from the title's: bodies 0x1000n, lines 0x2000n.
        for (int i = 0; i < 10; ++i) {
            pane.SetGroupBodyColor(0x10000 + COLORREF(i), i);
            pane.SetGroupLineColor(0x20000 + COLORREF(i), i);
        }
    }
    ~SpecialTitleCanvas()
    {
        if (painter.isActive())
            painter.end();
    }

    // One item drawn from (20, 12) with the row's wrap edge at right; its texts are kept.
    CRect Item(int object, int index, int right = 300, int* gap = nullptr)
    {
        device.Clear();
        int unused = 0;
        return block->DrawObjTitle(&painter, object, CRect(20, 12, right, 190), index, gap ? gap : &unused);
    }
    // The texts as drawn, one a call: the engine's runs of one call follow each other without
    // a gap (6 pixels a character), while each call starts a pixel past the one before.
    QList<PaintRecord> Texts() const
    {
        QList<PaintRecord> out;
        for (const PaintRecord& r : device.Of(PaintRecord::Text)) {
            if (!out.isEmpty()) {
                PaintRecord& last = out.last();
                if (last.points.value(0).y() == r.points.value(0).y()
                    && last.points.value(0).x() + 6 * int(last.text.size()) == r.points.value(0).x()) {
                    last.text += r.text;
                    continue;
                }
            }
            out << r;
        }
        return out;
    }
    // Rectangles outlined in the title's colour without a fill (the buy/sell item's box).
    int TextBoxes() const
    {
        int n = 0;
        for (const PaintRecord& r : device.Of(PaintRecord::Rect))
            n += r.brush.style() == Qt::NoBrush && RefFromColor(r.pen.color()) == pane.GetBlockTextColor();
        return n;
    }
    // The texts with their colours: "text" for the title colour, "red", "blue", else hex.
    QStringList Coloured() const
    {
        QStringList out;
        for (const PaintRecord& r : Texts()) {
            const COLORREF c = RefFromColor(r.pen.color());
            const QString name = c == pane.GetBlockTextColor() ? QStringLiteral("text")
                               : c == 0x0000FF                  ? QStringLiteral("red")
                               : c == 0xFF0000                  ? QStringLiteral("blue")
                                                                : QString::number(c, 16);
            out << r.text + QStringLiteral(" [") + name + u']';
        }
        return out;
    }
    CObjectIndex* AddObject(ENObjectKindType kind, const QString& name)
    {
        auto* object = new CObjectIndex(kind, kind == OBJECT_KIND_VOLUME ? 1 : 0, name);
        object->AddObjElement(name, PST_CLOSE);
        block->AddChartObject(object);
        return object;
    }

    RecordingPaintDevice device{QSize(400, 220)};
    QPainter painter;
};
