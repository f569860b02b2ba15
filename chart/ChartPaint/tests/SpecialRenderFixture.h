#pragma once

#include "SpecialBoxesFixture.h"
#include "SpecialBuildFixture.h"
#include "TextRecordingWindow.h"

#include <map>

// The line colour of the price element (Kagi lines, the polyline's start colour) and the
// pane's text colour (the point-and-figure price marker).
constexpr COLORREF kSeriesLine = 0x008000, kMarkerText = 0x404040;

// The special-chart block of SpecialBoxesBlock drawing a price series of packet 7 (point
// and figure, Kagi, polyline): value v on row 110 - v, the block's messages to a recording
// chart window, and what a renderer draws described as lines ("line (x1,y1)-(x2,y2) colour"),
// crosses (the two diagonals of Cross joined: "cross l,t-r,b colour") and circles ("circle
// l,t,r,b colour", right and bottom excluded as given to Ellipse). Colours are "up",
// "down", "line", "marker", "tick" (the inverse of the white background) or hex, a width
// above one after a "/".
struct SpecialSeriesBlock : SpecialBoxesBlock {
    SpecialSeriesBlock()
    {
        pane.SetParentWnd(window.hwnd);
        pane.SetBlockTextColor(kMarkerText);
        element->SetLineColor(kSeriesLine);
    }

    // Closes only (Kagi and polyline read nothing else); the opens equal them.
    void Closes(const std::vector<double>& closes, double width)
    {
        std::vector<Rec> records;
        for (double c : closes)
            records.push_back({c, c, 0});
        Records(records, width);
    }

    template <class Draw>
    QStringList Drawn(Draw draw)
    {
        RecordingPaintDevice device{QSize(200, 200)};
        QPainter painter(&device);
        block->m_pDC = &painter;
        draw();
        painter.end();
        block->m_pDC = nullptr;
        QStringList out;
        const QList<PaintRecord>& records = device.records;
        for (qsizetype i = 0; i < records.size(); ++i) {
            const PaintRecord& r = records.at(i);
            const QString colour = Colour(r.pen.color(), r.pen.widthF());
            if (r.kind == PaintRecord::Line) {
                const QPoint a = r.points.value(0), b = r.points.value(1);
                // Cross draws (left,top)-(right,bottom), then (right,top)-(left,bottom).
                if (i + 1 < records.size() && records.at(i + 1).kind == PaintRecord::Line) {
                    const QPoint c = records.at(i + 1).points.value(0), d = records.at(i + 1).points.value(1);
                    if (a.x() < b.x() && a.y() < b.y() && c == QPoint(b.x(), a.y()) && d == QPoint(a.x(), b.y())) {
                        out << QStringLiteral("cross %1,%2-%3,%4 %5").arg(a.x()).arg(a.y()).arg(b.x()).arg(b.y()).arg(colour);
                        ++i;
                        continue;
                    }
                }
                out << QStringLiteral("line (%1,%2)-(%3,%4) %5").arg(a.x()).arg(a.y()).arg(b.x()).arg(b.y()).arg(colour);
            } else if (r.kind == PaintRecord::Ellipse) {
                out << QStringLiteral("circle %1,%2,%3,%4 %5 %6")
                           .arg(r.rect.left())
                           .arg(r.rect.top())
                           .arg(r.rect.left() + r.rect.width() + 1)
                           .arg(r.rect.top() + r.rect.height() + 1)
                           .arg(colour, r.brush.style() == Qt::NoBrush ? QStringLiteral("hollow")
                                                                       : QStringLiteral("filled"));
            } else {
                out << r.Describe();
            }
        }
        return out;
    }
    static QString Colour(const QColor& colour, double width)
    {
        const COLORREF c = RefFromColor(colour);
        QString name = c == kSeriesLine ? QStringLiteral("line")
                     : c == kMarkerText ? QStringLiteral("marker")
                     : c == 0x000000    ? QStringLiteral("tick")
                                        : SpecialBoxesBlock::Colour(colour, 1.0);
        return width > 1.0 ? name + QStringLiteral("/%1").arg(width) : name;
    }
    // The messages the block told the chart window.
    QStringList Messages() const { return window.Texts(WM_CHART_USER_MESSAGE); }

    TextRecordingWindow window;
};

// A pane whose special series the block's own builder made from price closes, painted by the
// block's whole drawing pass on the pane's memory DC (block (20, 20) - (420, 320), no axes,
// no texts).
struct SpecialRenderPass : SpecialBuildPane {
    explicit SpecialRenderPass(ENPriceKindType kind) : SpecialBuildPane(kind)
    {
        CObjectElement* element = price->AddObjEmptyElement();
        element->SetUpOutSideColor(kBoxUpLine);
        element->SetDnOutSideColor(kBoxDownLine);
        element->SetLineColor(kSeriesLine);
        element->SetLineWeight(3);
        block->m_rcBlock = CRect(20, 20, 420, 320);
        block->m_nYLayerMode = -1;
        // No title line and no range labels: their texts come in the same colours.
        pane.SetTitleDspType(-1);
        block->m_bShowLHLabel = block->m_bShowLCLabel = block->m_bShowHCLabel = 0;
    }
    // The user's box and reversal count (point and figure), the user's reversal value (Kagi,
    // polyline).
    void UserBox(double box, int count)
    {
        price->SetCalcObj_Type(15);
        price->SetCalcObjD_Info(box);
        price->SetCalcObjI_Info(count);
    }
    void UserReversal(double value)
    {
        price->SetCalcObjI_Info(0);
        price->SetCalcObj_Type(12);
        price->SetCalcObj_Value(value);
    }
    // Builds the series from the closes and paints the pass on white; the pixels of each
    // colour inside the block.
    std::map<COLORREF, int> Painted(const std::vector<double>& closes)
    {
        Closes(closes);
        Build();
        const int n = pane.GetPacket(7)->GetPacketSize();
        pane.SetPacketFullSize(n);
        pane.SetPacketViewSize(n);
        pane.SetStartIndex(0);
        pane.SetEndIndex(n - 1);
        memDC.GetDibCDC()->fillRect(QRect(0, 0, 600, 400), Qt::white);
        block->DrawCalcBlock(0);
        std::map<COLORREF, int> counts;
        const QImage& image = *memDC.GetMemDCHBitmap();
        for (int y = 21; y < 320; ++y)
            for (int x = 21; x < 420; ++x)
                ++counts[RefFromColor(image.pixelColor(x, y))];
        return counts;
    }
};
