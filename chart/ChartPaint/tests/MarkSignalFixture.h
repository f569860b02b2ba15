#pragma once

#include "BarPaintFixture.h"
#include "FixedMetricsFont.h"
#include "PaintRecorder.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"

#include <QStringList>

#include <string>
#include <vector>

constexpr COLORREF kMarkColour = 0x0000FF;

// Bars of high 60, low 40 and close 50 on the price scale 0..100 (a value v on row 110 - v,
// BarBlock), each pitch pixels wide: bar widths are one pixel less, bar i centred on
// 10 + i * pitch + pitch / 2. The block font is the fixed-metrics test font (12 pixels high,
// 6 wide a character), so label boxes have known sizes on the recording device.
struct MarkSignalBlock : BarBlock {
    explicit MarkSignalBlock(int bars, int pitch = 8)
        : BarBlock(std::vector<Ohlc>(size_t(bars), Ohlc{50, 60, 40, 50}), pitch)
    {
        pane.SetEquiWidthType(0);
        pane.SetBlockFontName(FixedMetricsFontFamily());
        pane.SetBlockFontSize(9);
    }

    // A signal (kind 9) or pattern (kind 10) object with one element of these condition values.
    CObjectElement* Marks(ENObjectKindType kind, const std::vector<double>& values, int shape, int position,
                          const QString& name = QStringLiteral("Sig"))
    {
        CObjectIndex* object = Add(0, kind, YSCALE_PRICE, name);
        object->SetObjLogicName(name);
        object->SetObjSignalCount(1);
        CObjectElement* element = object->AddObjElement(name, PST_CLOSE);
        element->SetLineColor(kMarkColour);
        element->SetSubInfo1(shape);
        element->SetSubInfo2(position);
        for (double v : values)
            object->AddObjLogicData(0, v);
        objects.push_back(object);
        return element;
    }

    void Record()
    {
        if (canvas.painter.isActive())
            canvas.painter.end();
        painter.begin(&device);
        block().m_pDC = &painter;
    }
    QList<PaintRecord> Records(PaintRecord::Kind kind)
    {
        if (painter.isActive())
            painter.end();
        return device.Of(kind);
    }
    QStringList Drawn()
    {
        if (painter.isActive())
            painter.end();
        QStringList lines;
        for (const PaintRecord& r : device.records)
            lines << r.Describe();
        return lines;
    }

    RecordingPaintDevice device{QSize(800, 300)};
    QPainter painter;
    std::vector<CObjectIndex*> objects;
};

// The boxes an element keeps, in their running order.
inline std::vector<CRect> KeptBoxes(const CObjectElement& element)
{
    std::vector<CRect> boxes;
    for (int k = 0; k < element.GetSignalSize(); ++k)
        boxes.push_back(element.GetSignal(k));
    return boxes;
}

// What was drawn, for failure messages.
inline std::string JoinedMarks(const QStringList& lines)
{
    return lines.join(QStringLiteral("; ")).toStdString();
}
