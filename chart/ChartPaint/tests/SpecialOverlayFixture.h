#pragma once

#include "BarPaintFixture.h"
#include "PaintSupport.h"

#include "FixedMetricsFont.h"
#include "PaintRecorder.h"

#include "ChartKernel/PacketMemory.h"
#include "ChartPaint/BasicBlock.h"

#include <QPainter>

#include <vector>

// The Kagi line's own colour, apart from the up and down colours.
constexpr COLORREF kSpecialLineColour = 0x808800;

// A price block of bars dated 1, 2, ... on the scale 0..100 (a value v on row 110 - v; the
// block is 100 pixels high from y = 10 and starts at x = 10, a bar every pitch pixels),
// with a special series the test writes record by record and the pane's calculation price
// kind set to the overlay under test. What the overlay draws is recorded.
struct OverlayBlock : BarBlock {
    explicit OverlayBlock(int kind, int bars = 10, double pitch = 10.0) : BarBlock(FlatBars(bars), pitch)
    {
        pane.SetCalcPriceKind(kind);
        special = pane.CreatePacketType(7, PST_OHLCV_EXTRA);
        element->SetLineColor(kSpecialLineColour);
        block().m_dBarWidth = block().CalcXWidth(0);
    }

    static std::vector<Ohlc> FlatBars(int n) { return std::vector<Ohlc>(size_t(n), Ohlc{50, 50, 50, 50}); }

    // One record of the special series: the date-time of the bar that completed it, where it
    // starts and where it ends (and a volume, for the counter-clockwise curve).
    void Record(double dateTime, double open, double close, double volume = DBL_MAX)
    {
        tagPacketCoreData r;
        r.dDateTime = dateTime;
        r.dOpen = open;
        r.dHigh = std::max(open, close);
        r.dLow = std::min(open, close);
        r.dClose = close;
        r.dVolume = volume;
        special->AddBasic(r);
    }
    // The price series anew: bars dated 1, 2, ... of these opens, closes and volumes, every
    // one in view.
    void Prices(const std::vector<double>& opens, const std::vector<double>& closes, const std::vector<double>& volumes)
    {
        QList<tagPacketCoreData> bars;
        for (size_t i = 0; i < closes.size(); ++i) {
            tagPacketCoreData bar;
            bar.dDateTime = double(i + 1);
            bar.dOpen = opens[i];
            bar.dClose = closes[i];
            bar.dHigh = bar.dLow = closes[i];
            bar.dVolume = volumes[i];
            bars.append(bar);
        }
        Store(bars);
        block().m_dBarWidth = block().CalcXWidth(0);
    }
    // The texts of the last drawing and the boxes they were laid out in.
    QStringList Texts() const
    {
        QStringList out;
        for (const PaintRecord& r : drawn)
            if (r.kind == PaintRecord::Text)
                out << r.text;
        return out;
    }
    QList<QRect> TextBoxes() const
    {
        QList<QRect> out;
        for (const PaintRecord& r : drawn)
            if (r.kind == PaintRecord::Text)
                out << r.rect;
        return out;
    }

    // The bars in view, start to end.
    void View(int start, int end)
    {
        pane.SetStartIndex(start);
        pane.SetEndIndex(end);
        pane.SetPacketViewSize(end - start + 1);
        block().m_dBarWidth = block().CalcXWidth(0);
    }
    int X(int bar) { return block().CalcXPos(bar - pane.GetStartIndex(), 0); }

    // What the overlay draws: each shape with its pen's width (a 1-pixel pen is a cosmetic
    // one to the painter) and colour ("up", "down", "line"
    // for the line colour, "tick" for the inverted background, else the hex value).
    // With throughPrice, the block's price dispatch draws the price and lays the overlay
    // over it.
    QStringList Draw(bool throughPrice = false)
    {
        RecordingPaintDevice device{QSize(400, 200)};
        QPainter painter(&device);
        // Texts 6 pixels a character and 12 high.
        QFont font(FixedMetricsFontFamily());
        font.setPixelSize(12);
        painter.setFont(font);
        block().m_pDC = &painter;
        if (throughPrice)
            block().DrawFMPrice(price, 0);
        else
            block().DrawExCalcChart(price);
        painter.end();
        drawn = device.records;
        QStringList out;
        for (const PaintRecord& r : drawn) {
            if (r.kind == PaintRecord::Text)
                continue;
            out << r.Describe() + QStringLiteral(" %1 %2").arg(std::max(1, r.pen.width())).arg(Colour(r));
        }
        return out;
    }
    static QString Colour(const PaintRecord& r)
    {
        const COLORREF c = RefFromColor(r.pen.color());
        if (c == kUpColour)
            return QStringLiteral("up");
        if (c == kDnColour)
            return QStringLiteral("down");
        if (c == kSpecialLineColour)
            return QStringLiteral("line");
        if (c == 0x000000)
            return QStringLiteral("black");
        return QString::number(c, 16);
    }

    CPacketMemory* special = nullptr;
    QList<PaintRecord> drawn;
};

// The lines and shapes of one description list whose pen is the given colour.
inline QStringList InColour(const QStringList& drawn, const QString& colour)
{
    QStringList out;
    for (const QString& d : drawn)
        if (d.endsWith(QLatin1Char(' ') + colour))
            out << d;
    return out;
}
