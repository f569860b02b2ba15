#pragma once

#include "PaneFixture.h"

#include "PaintRecorder.h"
#include "PixelCanvas.h"

#include "ChartDataStore/ObjectElement.h"

#include <QList>

#include <cmath>
#include <string>
#include <vector>

// Paint records as text, for failure messages.
inline QStringList DescribeIndicaRecords(const QList<PaintRecord>& records)
{
    QStringList lines;
    for (const PaintRecord& r : records)
        lines << r.Describe();
    return lines;
}

inline std::string JoinedIndicaLines(const QStringList& lines)
{
    return lines.join(QStringLiteral("; ")).toStdString();
}

// One indicator object on the scale 0..100 in a block 100 pixels high from y = 10, so that a
// value v lies on row 110 - v; the block starts at x = 10, each bar takes pitch pixels in the
// fixed layout, and the block paints onto a white canvas of its own (or a recording device).
struct IndicaMarksBlock : PaneFixture {
    explicit IndicaMarksBlock(int bars, int pitch = 10, double max = 100, double min = 0)
        : PaneFixture(1), canvas(20 + bars * pitch, 130)
    {
        QList<tagPacketCoreData> data;
        for (int i = 0; i < bars; ++i) {
            tagPacketCoreData bar;
            bar.dDateTime = i + 1.0;
            bar.dOpen = bar.dHigh = bar.dLow = bar.dClose = 50;
            bar.dVolume = 100;
            data.append(bar);
        }
        Store(data);
        pane.SetRightSpacePixelSize(0);
        pane.SetExtrDataSize(0);
        // Bars one pixel narrower than their pitch, the gap between them.
        pane.SetEquiWidthType(0);
        object = Add(0, OBJECT_KIND_INDICATOR, YSCALE_LOGIC, QStringLiteral("Osc"));
        object->SetObjMaxValue(max);
        object->SetObjMinValue(min);
        CDrawBlock& b = block();
        b.m_rcBlock = CRect(10, 10, 10 + bars * pitch, 110);
        b.m_dFillRatio = 1.0;
        b.m_bWideBar = 1;
        b.m_dBarWidth = b.CalcXWidth(0);
        b.m_pDC = &canvas.painter;
    }

    CDrawBlock& block() { return Block(0); }
    static int Row(double v) { return 110 - int(v); }

    // A line of the object with these values, one a bar (DBL_MAX: none).
    CObjectElement* Line(const std::vector<double>& values, COLORREF colour = 0x0000FF,
                         const QString& name = QStringLiteral("line"))
    {
        const int e = object->GetObjElementCount();
        CObjectElement* element = object->AddObjElement(name, PST_CLOSE);
        element->SetLineColor(colour);
        for (double v : values)
            object->AddObjLogicData(e, v);
        return element;
    }

    // Draws into a recording device instead of the canvas from now on.
    void Record()
    {
        if (canvas.painter.isActive())
            canvas.painter.end();
        painter.begin(&device);
        block().m_pDC = &painter;
    }
    const QList<PaintRecord>& Records()
    {
        if (painter.isActive())
            painter.end();
        return device.records;
    }

    PixelCanvas canvas;
    RecordingPaintDevice device{QSize(800, 300)};
    QPainter painter;
    CObjectIndex* object = nullptr;
};
