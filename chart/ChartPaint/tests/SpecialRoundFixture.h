#pragma once

#include "FixedMetricsFont.h"
#include "PaintRecorder.h"
#include "PixelCanvas.h"

#include "pane/CalcBlock.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/GlobalMemDC.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartPaint/BasicBlock.h"

#include <QPainter>

#include <functional>
#include <vector>

// Ten group colours that tell the slices and polygons apart in a picture.
constexpr COLORREF kRoundColours[10] = {0x0000C0, 0x00C000, 0xC00000, 0x00C0C0, 0xC000C0,
                                        0xC0C000, 0x004080, 0x408000, 0x800040, 0x808080};

// A special-chart block filling a pane region of the given size at (0, 0) (no margins, no
// title line), a price object with one element, and the pane's price series and items the
// test writes. Pictures are painted on a white canvas; texts are recorded (the fixed-metrics
// font of 12 pixels: 6 a character, 12 a line, and it paints no pixel).
struct SpecialRoundBlock {
    explicit SpecialRoundBlock(int width = 200, int height = 200)
        : size(width, height)
    {
        prices = pane.CreatePacketType(0, PST_OHLCV_EXTRA);
        block = pane.CreateCalcBlock(0, 0);
        pane.SetBlockRegion(CRect(0, 0, width, height), CRect(0, 0, width, height));
        pane.SetTitleDspType(-1);
        block->m_rcBlock = CRect(0, 0, width, height);
        block->m_dDrawRatio = 1.0;
        for (int i = 0; i < 10; ++i) {
            pane.SetGroupBodyColor(kRoundColours[i], i);
            pane.SetGroupLineColor(kRoundColours[i], i);
        }
        price = new CObjectIndex(OBJECT_KIND_PRICE, 0, QStringLiteral("가격차트"));
        element = price->AddObjEmptyElement();
        block->AddChartObject(price);
    }

    // One record per row: columns 1 to 6 (open, high, low, close, volume, extra) as given (DBL_MAX
    // stays empty), named "I0", "I1" ... in the item list.
    void Records(const std::vector<std::vector<double>>& columns)
    {
        prices->ClearPacket();
        for (const std::vector<double>& c : columns) {
            tagPacketCoreData d;
            d.dDateTime = prices->GetPacketSize() + 1.0;
            for (int column = 1; column <= 6; ++column)
                d.field(column) = size_t(column) <= c.size() ? c[column - 1] : DBL_MAX;
            prices->AddBasic(d);
            pane.AddUserXDTString(QStringLiteral("I%1").arg(prices->GetPacketSize() - 1));
        }
    }
    // Records whose closes are the values (the pie's data).
    void Closes(const std::vector<double>& values)
    {
        std::vector<std::vector<double>> columns;
        for (double v : values)
            columns.push_back({0, 0, 0, v});
        Records(columns);
    }

    static QFont Font()
    {
        QFont font(FixedMetricsFontFamily());
        font.setPixelSize(12);
        return font;
    }

    QImage Painted(const std::function<void()>& draw)
    {
        PixelCanvas canvas(size.width(), size.height(), kWhite);
        canvas.painter.setFont(Font());
        block->m_pDC = &canvas.painter;
        draw();
        block->m_pDC = nullptr;
        return canvas.Done().copy();
    }
    static COLORREF At(const QImage& image, int x, int y) { return RefFromColor(image.pixelColor(x, y)); }

    QList<PaintRecord> Recorded(const std::function<void()>& draw)
    {
        RecordingPaintDevice device{size};
        QPainter painter(&device);
        painter.setFont(Font());
        block->m_pDC = &painter;
        draw();
        painter.end();
        block->m_pDC = nullptr;
        return device.records;
    }
    static QStringList Texts(const QList<PaintRecord>& records)
    {
        QStringList out;
        for (const PaintRecord& r : records)
            if (r.kind == PaintRecord::Text)
                out << r.text;
        return out;
    }

    QSize size;
    CGlobalMemDC memDC{nullptr, CRect(0, 0, 600, 400)};
    CBasicBlock pane{nullptr, &memDC};
    CCalcBlock* block = nullptr;
    CPacketMemory* prices = nullptr;
    CObjectIndex* price = nullptr;
    CObjectElement* element = nullptr;
};
