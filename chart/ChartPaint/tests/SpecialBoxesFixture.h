#pragma once

#include "PaintSupport.h"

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
#include <QRegularExpression>

#include <algorithm>
#include <vector>

// The rising and falling outline and inside colours of the price element, and the volume's.
constexpr COLORREF kBoxUpLine = 0x0000FF, kBoxUpFill = 0x8080FF;
constexpr COLORREF kBoxDownLine = 0xFF0000, kBoxDownFill = 0xFF8080;
constexpr COLORREF kVolumeLine = 0x008080, kVolumeFill = 0x80C0C0;

// A special-chart block of 100 x 100 pixels from (10, 10) whose data takes the whole height
// (a value v of the price range 0..100 on row 110 - v, upside down on 10 + v; the left-axis
// range 0..100 likewise), a price object and a volume object, and the special series the
// test writes record by record, every record in view.
struct SpecialBoxesBlock {
    SpecialBoxesBlock()
    {
        pane.SetAnalysisChart(1);
        pane.SetRightSpacePixelSize(0);
        pane.SetExtrDataSize(0);
        series = pane.CreatePacketType(7, PST_OHLCV_EXTRA);
        pane.CreatePacketType(0, PST_OHLCV_EXTRA);
        block = pane.CreateCalcBlock(0, 0);
        block->m_rcBlock = CRect(10, 10, 110, 110);
        block->m_dDrawRatio = 1.0;
        block->m_dYMax = block->m_dLeftYMax = 100;
        block->m_dYMin = block->m_dLeftYMin = 0;
        block->m_nPriceKind = 13;
        price = new CObjectIndex(OBJECT_KIND_PRICE, 0, QStringLiteral("가격차트"));
        element = price->AddObjEmptyElement();
        element->SetUpOutSideColor(kBoxUpLine);
        element->SetUpInSideColor(kBoxUpFill);
        element->SetUpInSideFill(1);
        element->SetDnOutSideColor(kBoxDownLine);
        element->SetDnInSideColor(kBoxDownFill);
        element->SetDnInSideFill(1);
        block->AddChartObject(price);
        volume = new CObjectIndex(OBJECT_KIND_VOLUME, 1, QStringLiteral("거래량"));
        volumeElement = volume->AddObjEmptyElement();
        volumeElement->SetOffOutSideColor(kVolumeLine);
        volumeElement->SetOffInSideColor(kVolumeFill);
        volumeElement->SetOffInSideFill(1);
        volumeElement->SetLineColor(kVolumeLine);
        block->AddChartObject(volume);
    }

    struct Rec {
        double open, close, volume;
    };
    // The special series anew, dated 1, 2, ..., all in view, columns w pixels wide.
    void Records(const std::vector<Rec>& records, double width)
    {
        series->ClearPacket();
        for (const Rec& r : records) {
            tagPacketCoreData d;
            d.dDateTime = series->GetPacketSize() + 1.0;
            d.dOpen = r.open;
            d.dClose = r.close;
            d.dHigh = std::max(r.open, r.close);
            d.dLow = std::min(r.open, r.close);
            d.dVolume = r.volume;
            series->AddBasic(d);
        }
        const int n = int(records.size());
        pane.SetPacketFullSize(n);
        pane.SetPacketViewSize(n);
        pane.SetStartIndex(0);
        pane.SetEndIndex(n - 1);
        block->m_dColumnWidth = width;
    }

    // What a renderer draws, recorded: lines, and boxes by their GDI edges (left, top, right
    // and bottom excluded) with their outline ("up", "down", "volume" or the hex colour) and
    // "filled" or "hollow"; gradients as "gradient left,right,top,bottom".
    // What draw paints on a recording device of 200 x 200 pixels in a 12-pixel font, kept in
    // drawn.
    template <class Draw>
    void Record(Draw draw)
    {
        RecordingPaintDevice device{QSize(200, 200)};
        QPainter painter(&device);
        QFont font(FixedMetricsFontFamily());
        font.setPixelSize(12);
        painter.setFont(font);
        block->m_pDC = &painter;
        draw();
        painter.end();
        block->m_pDC = nullptr;
        drawn = device.records;
    }
    template <class Draw>
    QStringList Recorded(Draw draw)
    {
        Record(draw);
        QStringList out;
        for (const PaintRecord& r : drawn) {
            if (r.kind == PaintRecord::Line)
                out << QStringLiteral("line (%1,%2)-(%3,%4) %5")
                           .arg(r.points.value(0).x())
                           .arg(r.points.value(0).y())
                           .arg(r.points.value(1).x())
                           .arg(r.points.value(1).y())
                           .arg(Colour(r.pen.color(), r.pen.widthF()));
            else if (r.kind == PaintRecord::Rect && r.pen.style() == Qt::NoPen)
                AddFill(out, r.rect);
            else if (r.kind == PaintRecord::Rect)
                out << QStringLiteral("box %1,%2,%3,%4 %5 %6")
                           .arg(r.rect.left())
                           .arg(r.rect.top())
                           .arg(r.rect.left() + r.rect.width() + 1)
                           .arg(r.rect.top() + r.rect.height() + 1)
                           .arg(Colour(r.pen.color(), r.pen.widthF()),
                                r.brush.style() == Qt::NoBrush ? QStringLiteral("hollow") : QStringLiteral("filled"));
            else if (r.kind != PaintRecord::Text)
                out << r.Describe();
        }
        return out;
    }
    // Fills without an outline, column by column as a gradient paints them, joined into one
    // "gradient" box while they stay side by side on the same rows.
    static void AddFill(QStringList& out, const QRect& r)
    {
        const QString rows = QStringLiteral(",%1,%2").arg(r.top()).arg(r.bottom() + 1);
        static const QRegularExpression last(QStringLiteral("^gradient (\\d+),(\\d+)(,\\d+,\\d+)$"));
        const QRegularExpressionMatch m = out.isEmpty() ? QRegularExpressionMatch() : last.match(out.last());
        if (m.hasMatch() && m.captured(2).toInt() == r.left() && m.captured(3) == rows) {
            out.last() = QStringLiteral("gradient %1,%2%3").arg(m.captured(1)).arg(r.right() + 1).arg(rows);
            return;
        }
        out << QStringLiteral("gradient %1,%2%3").arg(r.left()).arg(r.right() + 1).arg(rows);
    }
    static QString Colour(const QColor& colour, double width)
    {
        const COLORREF c = RefFromColor(colour);
        QString name = c == kBoxUpLine     ? QStringLiteral("up")
                     : c == kBoxDownLine   ? QStringLiteral("down")
                     : c == kVolumeLine    ? QStringLiteral("volume")
                                           : QString::number(c, 16);
        return width > 1.0 ? name + QStringLiteral("/%1").arg(width) : name;
    }

    // The texts of the last recording and their boxes.
    QStringList Texts() const
    {
        QStringList out;
        for (const PaintRecord& r : drawn)
            if (r.kind == PaintRecord::Text)
                out << r.text;
        return out;
    }

    // The block painting onto a white (or the given) canvas of 120 x 120 pixels.
    QImage Painted(const std::function<void()>& draw, COLORREF background = kWhite)
    {
        PixelCanvas canvas(120, 120, background);
        block->m_pDC = &canvas.painter;
        draw();
        block->m_pDC = nullptr;
        return canvas.Done().copy();
    }

    CGlobalMemDC memDC{nullptr, CRect(0, 0, 600, 400)};
    CBasicBlock pane{nullptr, &memDC};
    CCalcBlock* block = nullptr;
    CPacketMemory* series = nullptr;
    CObjectIndex* price = nullptr;
    CObjectElement* element = nullptr;
    CObjectIndex* volume = nullptr;
    CObjectElement* volumeElement = nullptr;
    QList<PaintRecord> drawn;
};
