#pragma once

// The pane the terminal shows for the drawing tools' tests: the sample's daily bars in a
// chart area, tools drawn with the block's mouse handlers, and what one drawing puts on the
// screen.
#include "BuildPaths.h"
#include "ChartAreaHost.h"
#include "PaintRecorder.h"

#include "pane/DrawBlock.h"
#include "pane/PaneToolLink.h"

#include "ChartDialogs/PropertyBASE.h"

#include "ChartKernel/PacketMemory.h"
#include "ChartPaint/ANALDraw.h"
#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/BlockChain.h"
#include "platform/WinStyles.h"

#include <QApplication>
#include <QFile>
#include <QColor>
#include <QLocale>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

// A named namespace: the batched build puts other tests' helpers beside these.
namespace real_pane_tools {

struct SampleBar {
    int date = 0;
    double open = 0, high = 0, low = 0, close = 0, volume = 0;
};

// The sample's daily bars read straight from the file, apart from the chart.
inline std::vector<SampleBar> SampleBars()
{
    QFile file(RootFile(QStringLiteral("sample/Data/ChartSamples/Sample_Daily.csv")));
    std::vector<SampleBar> bars;
    if (!file.open(QIODevice::ReadOnly))
        return bars;
    file.readLine();
    while (!file.atEnd()) {
        const QList<QByteArray> f = file.readLine().trimmed().split(',');
        if (f.size() < 6)
            continue;
        bars.push_back({f[0].toInt(), f[1].toDouble(), f[2].toDouble(), f[3].toDouble(), f[4].toDouble(), f[5].toDouble()});
    }
    return bars;
}

struct RealPane {
    explicit RealPane(bool logScale = false)
    {
        host.resize(900, 560);
        host.show();
        QApplication::processEvents();
        EXPECT_TRUE(host.LoadUserData(RootFile(QStringLiteral("sample/Data/ChartSamples/Sample_Daily.csv")), 120));
        if (logScale) {
            Pane().SetYLayer_PropertyInfo(0, 19, 1);
            Redraw();
        }
    }
    CBasicBlock& Pane() { return host.Pane(); }
    const std::vector<SampleBar> bars = SampleBars();
    CDrawBlock& Price() { return *Pane().GetDrawBlock(0); }
    void Redraw() { host.Chain().DrawBlockChain(ENDataParsingType(0)); }

    // The tool of the kind drawn as a user draws it: a press, a drag and a release for one
    // or two points, a click each for three.
    CANALDraw* Draw(int kind, const std::vector<CPoint>& clicks)
    {
        CDrawBlock& block = Price();
        const int before = int(block.m_arrTool.size());
        Pane().SetANALToolType(kind);
        Pane().SetANALNewDraw(1);
        Pane().SetANALContinue(0);
        if (clicks.size() == 3) {
            for (const CPoint& p : clicks) {
                block.OnLButtonDown(MK_LBUTTON, p);
                block.OnLButtonUp(MK_LBUTTON, p);
            }
        } else {
            const CPoint a = clicks.front();
            const CPoint b = clicks.back();
            block.OnLButtonDown(MK_LBUTTON, a);
            block.OnMouseMove(MK_LBUTTON, b);
            block.OnLButtonUp(MK_LBUTTON, b);
        }
        Pane().SetANALToolType(ANAL_TOOL_NONE);
        Redraw();
        return int(block.m_arrTool.size()) > before ? block.m_arrTool.last() : nullptr;
    }
    // What one drawing of the tool puts on the screen, the tool not selected.
    QList<PaintRecord> Record(CANALDraw* tool)
    {
        Price().m_nSelTool = -1;
        tool->m_bANALSelected = 0;
        RecordingPaintDevice device(QSize(900, 560));
        {
            QPainter dc(&device);
            Price().DrawANALToolOne(&dc, int(Price().m_arrTool.indexOf(tool)), ANAL_DRAW_COPY, 0);
        }
        return device.records;
    }
    // A point in the price block at fractions of its width and height.
    CPoint At(double fx, double fy)
    {
        const CRect r = Price().m_rcBlock;
        return CPoint(r.left + int(r.Width() * fx), r.top + int(r.Height() * fy));
    }

    ChartAreaHost host;
};

// "2024/12/27" of 20241227, as the time axis writes a day.
inline QString DayText(int date)
{
    return QStringLiteral("%1/%2/%3")
        .arg(date / 10000)
        .arg(date / 100 % 100, 2, 10, QLatin1Char('0'))
        .arg(date % 100, 2, 10, QLatin1Char('0'));
}

// A whole number with thousands separators, as the value labels write prices.
inline QString Grouped(double value)
{
    return QLocale(QLocale::English).toString(qint64(std::llround(value)));
}

// The number a value label prints; NaN for a ratio ("38.20%") or another text.
inline double LabelNumber(const QString& text)
{
    // A target writes its ratio after the value: "84,681(50.00%)".
    const QString value = text.section(QLatin1Char('('), 0, 0);
    if (value.endsWith(QLatin1Char('%')))
        return std::nan("");
    bool ok = false;
    const double number = QString(value).remove(QLatin1Char(',')).toDouble(&ok);
    return ok ? number : std::nan("");
}

inline QList<int> HorizontalRows(const QList<PaintRecord>& records)
{
    QList<int> rows;
    for (const PaintRecord& r : records)
        if (r.kind == PaintRecord::Line && r.points.size() == 2 && r.points[0].y() == r.points[1].y())
            rows << r.points[0].y();
    return rows;
}

inline QStringList Texts(const QList<PaintRecord>& records)
{
    QStringList texts;
    for (const PaintRecord& r : records)
        if (r.kind == PaintRecord::Text)
            texts << r.text;
    return texts;
}

} // namespace real_pane_tools
