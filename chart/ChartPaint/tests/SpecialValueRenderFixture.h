#pragma once

#include "SpecialBoxesFixture.h"

#include "ExternalTool.h"

#include "pane/CycleColorTable.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <vector>

// A special-chart block of 100 x 100 pixels from (10, 10) (SpecialBoxesBlock) on a value range
// of 0..100, a value v on row 110 - v, and a volume range of 0..100 across it for the charts
// with a value X axis (a volume v on column 10 + v), recording what a renderer draws in GDI
// edges: "line (x,y)-(x,y) colour[/width]", "rect|ellipse l,t,r,b colour[/width] fill-colour"
// and "polygon ..."; colours as hex COLORREFs, a hollow brush as "hollow".
struct SpecialRenderBlock : SpecialBoxesBlock {
    explicit SpecialRenderBlock(int kind)
    {
        block->m_nPriceKind = kind;
        block->m_dVolMax = 100;
        block->m_dVolMin = 0;
        pane.SetSpaceViewSize(0);
    }

    struct Bar {
        double open, close, volume;
    };
    // The pane's price series (packet 0), every bar in view, dated 1, 2, ...
    void Prices(const std::vector<Bar>& bars, double width)
    {
        CPacketMemory* prices = pane.GetPacket(0);
        prices->ClearPacket();
        for (const Bar& b : bars) {
            tagPacketCoreData d;
            d.dDateTime = prices->GetPacketSize() + 1.0;
            d.dOpen = b.open;
            d.dClose = b.close;
            d.dHigh = std::max(b.open, b.close);
            d.dLow = std::min(b.open, b.close);
            d.dVolume = b.volume;
            prices->AddBasic(d);
        }
        InView(int(bars.size()), width);
    }
    void InView(int n, double width)
    {
        pane.SetPacketFullSize(n);
        pane.SetPacketViewSize(n);
        pane.SetStartIndex(0);
        pane.SetEndIndex(n - 1);
        block->m_dColumnWidth = width;
    }

    static QString Hex(const QColor& colour) { return QString::number(RefFromColor(colour), 16); }
    static QString Pen(const QPen& pen)
    {
        const QString name = Hex(pen.color());
        return pen.widthF() > 1.0 ? name + QStringLiteral("/%1").arg(pen.widthF()) : name;
    }
    static QString Fill(const QBrush& brush)
    {
        return brush.style() == Qt::NoBrush ? QStringLiteral("hollow") : Hex(brush.color());
    }
    static QString Box(const QRect& r)
    {
        return QStringLiteral("%1,%2,%3,%4").arg(r.left()).arg(r.top()).arg(r.left() + r.width() + 1).arg(r.top() + r.height() + 1);
    }

    template <class Draw>
    QStringList Shapes(Draw draw)
    {
        Record(draw);
        QStringList out;
        for (const PaintRecord& r : drawn) {
            switch (r.kind) {
            case PaintRecord::Line:
                out << QStringLiteral("line (%1,%2)-(%3,%4) %5")
                           .arg(r.points.value(0).x())
                           .arg(r.points.value(0).y())
                           .arg(r.points.value(1).x())
                           .arg(r.points.value(1).y())
                           .arg(Pen(r.pen));
                break;
            case PaintRecord::Rect:
                if (r.pen.style() == Qt::NoPen)
                    AddFill(out, r.rect);
                else
                    out << QStringLiteral("rect %1 %2 %3").arg(Box(r.rect), Pen(r.pen), Fill(r.brush));
                break;
            case PaintRecord::Ellipse:
                out << QStringLiteral("ellipse %1 %2 %3").arg(Box(r.rect), Pen(r.pen), Fill(r.brush));
                break;
            case PaintRecord::Text:
                break;
            default:
                out << r.Describe() + u' ' + Pen(r.pen);
            }
        }
        return out;
    }
    // The texts of the last recording with their boxes' left and right edges (right
    // exclusive), "text@left..right".
    QStringList PlacedTexts() const
    {
        QStringList out;
        for (const PaintRecord& r : drawn)
            if (r.kind == PaintRecord::Text)
                out << QStringLiteral("%1@%2..%3").arg(r.text).arg(r.rect.left()).arg(r.rect.right() + 1);
        return out;
    }
    // Packet 7's high and low (a point's pixel) per record, "x,y" or "-" for DBL_MAX.
    QStringList Positions() const
    {
        QStringList out;
        const CPacketMemory* p = pane.GetPacket(7);
        for (int i = 0; i < p->GetPacketSize(); ++i) {
            const double x = p->GetValue(PDT_HIGH, i);
            const double y = p->GetValue(PDT_LOW, i);
            out << (x == DBL_MAX || y == DBL_MAX ? QStringLiteral("-") : QStringLiteral("%1,%2").arg(x).arg(y));
        }
        return out;
    }
};

// The block's label of the least-squares line through the points, from the fit Python's
// statistics.linear_regression computes: the line's ends at the largest and the smallest
// volume in pixels (a value v on row 10 + int(100 - v), a volume on column
// 120 - (10 + int(100 - v))) and the label's slope and offset in screen pixels.
inline QString PythonRegressionLabel(const QStringList& volumes, const QStringList& closes)
{
    const QString script = QStringLiteral(R"(
import statistics
vs = [%1]
cs = [%2]
b, a = statistics.linear_regression(vs, cs)
def X(v): return 120 - (10 + int(100 * ((100 - v) / 100) * 1.0))
def Y(c): return 10 + int(100 * ((100 - c) / 100) * 1.0 + 0.0)
p1 = (X(100), Y(a + b * 100))
p2 = (X(0), Y(a + b * 0))
s = (p1[1] - p2[1]) / (p1[0] - p2[0])
k = p1[1] - p1[0] * s
if s > 0:
    t = "y=-%.3fx+%.3f" % (abs(s), k) if k > 0 else "y=-%.3fx-%.3f" % (abs(s), abs(k)) if k < 0 else "y=-%.3fx" % abs(s)
elif s < 0:
    t = "y=%.3fx+%.3f" % (abs(s), k) if k > 0 else "y=%.3fx-%.3f" % (abs(s), abs(k)) if k < 0 else "y=%.3fx" % abs(s)
else:
    t = "y=%.3f" % k if k > 0 else "y=-%.3f" % abs(k) if k < 0 else "y=0"
print("LinearReg:" + t)
)")
                               .arg(volumes.join(u','), closes.join(u','));
    const ToolRun run = runExternalTool(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script});
    EXPECT_TRUE(run.ok()) << run.err.toStdString();
    return QString::fromUtf8(run.out.trimmed());
}
