#pragma once

// A shown chart area of daily bars for the pane's seams tests: the pane's item, its view of
// every bar, and pictures of what the window shows.
#include "ChartAreaHost.h"

#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/BlockChain.h"

#include "ChartKernel/PacketMemory.h"
#include "platform/GdiColor.h"

#include <QApplication>
#include <QDate>
#include <QImage>

#include <algorithm>

namespace chart_seams {

struct DailyChart {
    explicit DailyChart(int bars = 30, const QString& sys = {}, const QString& user = {}) : host(sys, user)
    {
        QList<int> days;
        for (int i = 0; i < bars; ++i)
            days.append(i);
        Feed(days);
    }
    // Bars on these days only (numbers of days from the first).
    explicit DailyChart(std::initializer_list<int> days) { Feed(QList<int>(days)); }

    void Feed(const QList<int>& days)
    {
        host.resize(640, 480);
        host.show();
        QApplication::processEvents();
        host.Chain().SetPacketPeriodType(ENPacketPeriodType(4));
        CBasicBlock& pane = host.Pane();
        const int bars = int(days.size());
        double close = 10000.0;
        for (int i = 0; i < bars; ++i) {
            tagPacketCoreData bar;
            bar.dDateTime = Day(days.at(i));
            bar.dOpen = close;
            close += i % 3 == 2 ? -70.0 : 50.0;
            bar.dClose = close;
            bar.dHigh = std::max(bar.dOpen, bar.dClose) + 20.0;
            bar.dLow = std::min(bar.dOpen, bar.dClose) - 20.0;
            bar.dVolume = 1000.0 + 10.0 * i;
            pane.AddTimerPacket(ENPacketMemoryType(0), bar, 0);
        }
        host.Chain().InitPacketSize(bars, 1);
        pane.SetPacketFullSize(bars);
        pane.SetPacketViewSize(bars);
        pane.SetStartIndex(0);
        pane.SetEndIndex(bars - 1);
    }

    // The date of bar i (YYYYMMDD): consecutive days from 2024-01-02.
    static double Day(int i)
    {
        const QDate day = QDate(2024, 1, 2).addDays(i);
        return day.year() * 10000.0 + day.month() * 100.0 + day.day();
    }

    CBasicBlock& Pane() { return host.Pane(); }
    // What the window shows after a full drawing of the chart area.
    QImage Draw()
    {
        host.Chain().DrawBlockChain(ENDataParsingType(0));
        return Shown();
    }
    // What the window shows now, without a drawing of the test's own.
    QImage Shown() { return host.Chain().GetWindowSurface().Image().copy(); }

    ChartAreaHost host;
};

inline int Pixels(const QImage& image, const QRect& area, COLORREF colour)
{
    const QRgb wanted = ColorFromRef(colour).rgb() & 0xFFFFFF;
    int n = 0;
    const QRect within = area.intersected(image.rect());
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            n += (image.pixel(x, y) & 0xFFFFFF) == wanted;
    return n;
}

} // namespace chart_seams
