#pragma once

#include "PaneFixture.h"

#include "PaintRecorder.h"
#include "PixelCanvas.h"

#include "ChartDataStore/ObjectElement.h"

#include <QStringList>

#include <array>
#include <vector>

// The pane's range pass keeps the closes' extremes in the store; the fixtures do it at once.
inline void StoreCloseExtremes(CBasicBlock& pane)
{
    CPacketMemory* main = pane.GetPacket(0);
    double max = DBL_MAX;
    double min = DBL_MAX;
    main->GetMaxMinValue(0, main->GetPacketSize() - 1, PDT_CLOSE, max, min, 1, 0);
}

// The colours of three group items, outline and body alike.
constexpr std::array<COLORREF, 3> kStackItemColours{0x0000C0, 0x00A000, 0xC00000};

// Records of four values (open, high, low and close: the first four group items) on one
// block from (10, 10), 100 pixels high, pitch pixels a record, against the range 0..100, so
// that a value v lies on row 110 - v. The block paints onto a canvas or, once Record is
// called, onto a recording device.
struct StackStyleBlock : PaneFixture {
    using Row = std::array<double, 4>;

    explicit StackStyleBlock(const std::vector<Row>& rows, int pitch = 20)
        : PaneFixture(1), canvas(int(rows.size()) * pitch + 30, 130)
    {
        QList<tagPacketCoreData> bars;
        for (const Row& r : rows) {
            tagPacketCoreData bar;
            bar.dDateTime = bars.size() + 1.0;
            bar.dOpen = r[0];
            bar.dHigh = r[1];
            bar.dLow = r[2];
            bar.dClose = r[3];
            bar.dVolume = 100.0;
            bars.append(bar);
        }
        Store(bars);
        StoreCloseExtremes(pane);
        pane.SetRightSpacePixelSize(0);
        pane.SetExtrDataSize(0);
        pane.SetGroupDataCount(3);
        for (int i = 0; i < 3; ++i)
            pane.SetGroupDataInfo(i, kStackItemColours[size_t(i)], 1, kStackItemColours[size_t(i)]);
        price = Add(0, OBJECT_KIND_PRICE, 0, QStringLiteral("Price"));
        element = price->AddObjEmptyElement();
        CDrawBlock& b = Block(0);
        b.m_rcBlock = CRect(10, 10, 10 + int(rows.size()) * pitch, 110);
        b.m_dFillRatio = 1.0;
        b.m_dPriceYMax = 100;
        b.m_dPriceYMin = 0;
        b.m_pDC = &canvas.painter;
        b.m_bHasPrice = 1;
    }

    CDrawBlock& block() { return Block(0); }

    // From now on the block paints onto the recording device.
    void Record()
    {
        recorder.begin(&device);
        block().m_pDC = &recorder;
    }
    const QList<PaintRecord>& Records()
    {
        if (recorder.isActive())
            recorder.end();
        return device.records;
    }
    // The rectangles drawn, as the GDI rectangles (left, top, right, bottom) that made them.
    QStringList Rects()
    {
        QStringList rects;
        for (const PaintRecord& r : Records())
            if (r.kind == PaintRecord::Rect)
                rects << QStringLiteral("%1,%2-%3,%4")
                             .arg(r.rect.x())
                             .arg(r.rect.y())
                             .arg(r.rect.x() + r.rect.width() + 1)
                             .arg(r.rect.y() + r.rect.height() + 1);
        return rects;
    }
    QStringList Lines()
    {
        QStringList lines;
        for (const PaintRecord& r : Records())
            if (r.kind == PaintRecord::Line)
                lines << r.Describe();
        return lines;
    }
    QStringList Texts()
    {
        Records();
        return device.Texts();
    }

    PixelCanvas canvas;
    RecordingPaintDevice device{QSize(400, 200)};
    QPainter recorder;
    CObjectIndex* price = nullptr;
    CObjectElement* element = nullptr;
};
