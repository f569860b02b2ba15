/*
 * Paints candles of generated prices into an off-screen memory device context, which paintEvent
 * then copies to the widget without drawing anything itself. A resize and a newly added indicator
 * each redraw the whole buffer through drawChart, so whatever changes the picture has to call
 * drawChart before the next paint. Within drawChart the order is the stacking order: background
 * and title first, then the grid, candles, average line and indicator names.
 */
#include "ChartPane.h"

#include "ChartKernel/ColorUtil.h"

#include "platform/GdiPen.h"
#include "platform/GdiRect.h"
#include "platform/GdiShapes.h"
#include "platform/GdiText.h"

#include <QPainter>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

namespace {

struct Bar {
    double open, high, low, close;
};

// Thirty days of a made-up price, the same every run.
QList<Bar> SampleBars()
{
    QList<Bar> bars;
    double close = 61000;
    // Each day opens at the previous close, so the bars join without gaps. Day 0 opens at 61000
    // and closes at 60700 (the sine is 0, the second term is -300), which gives a high of 61350
    // and a low of 60400.
    for (int day = 0; day < 30; ++day) {
        const double open = close;
        close = open + std::sin(day * 0.7) * 900 + (day % 3 - 1) * 300;
        bars.append({open, std::max(open, close) + 350 + (day % 4) * 60, std::min(open, close) - 300 - (day % 5) * 50,
                     close});
    }
    return bars;
}

constexpr COLORREF kUp = RGB(220, 40, 40);
constexpr COLORREF kDown = RGB(30, 80, 220);

} // namespace

CChartPane::CChartPane(QWidget* parent) : QWidget(parent), m_mem(nullptr, CRect(0, 0, 1, 1))
{
    setMinimumSize(120, 80);
}

void CChartPane::AddIndicator(const QString& name)
{
    m_indicators << name;
    drawChart();
    // update() only schedules a copy of the buffer, so the name must already have been drawn into
    // it by then. A name added twice is listed twice.
    update();
}

void CChartPane::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The buffer is kept at least 1 by 1 pixel even when the widget has no width or height.
    m_mem.ResizeMemDC(std::max(1, width()), std::max(1, height()));
    drawChart();
}

void CChartPane::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_mem.DrawDC(&painter, CRect(rect()), 1);
}

void CChartPane::drawChart()
{
    QPainter* dc = m_mem.GetDibCDC();
    if (!dc)
        return;
    const CRect area(0, 0, width(), height());
    FillSolidRect(dc, area, RGB(255, 255, 255));
    const CRect title(0, 0, area.right, 22);
    DrawGradientRect(dc, title, RGB(173, 216, 230), RGB(70, 130, 180), 1);
    m_mem.SetMemDCFont(QStringLiteral("굴림"), 9, 700, 0, 0, 0);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(255, 255, 255));
    CRect titleText(8, 0, area.right - 8, 22);
    DrawText(dc, QStringLiteral("삼성전자 일봉 (memory DC, 16 bits)"), titleText, DT_SINGLELINE | DT_VCENTER | DT_LEFT);

    const QList<Bar> bars = SampleBars();
    // first() needs a non-empty list; SampleBars returns thirty bars.
    double high = bars.first().high, low = bars.first().low;
    for (const Bar& bar : bars) {
        high = std::max(high, bar.high);
        low = std::min(low, bar.low);
    }
    const CRect plot(10, 32, std::max(40, area.right - 60), std::max(60, area.bottom - 14));
    // Turns a price into a pixel row, upside down because y grows downwards: the lowest low lands
    // on plot.bottom and the highest high on plot.top. The division relies on high and low being
    // different.
    const auto yOf = [&](double value) {
        return plot.bottom - int((value - low) / (high - low) * plot.Height());
    };
    // Grid lines and their prices on the right.
    m_mem.SetMemDCPen(PS_DOT, 1, RGB(200, 200, 200));
    m_mem.SetMemDCFont(QStringLiteral("굴림"), 8, 400, 0, 0, 0);
    SetTextColor(dc, RGB(90, 90, 90));
    for (int line = 0; line <= 4; ++line) {
        const int y = plot.top + line * plot.Height() / 4;
        LineSegment(dc, plot.left, y, plot.right, y);
        CRect label(plot.right + 4, y - 8, area.right, y + 8);
        const double price = high - (high - low) * line / 4;
        DrawText(dc, QString::number(qRound(price)), label, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
    }
    // Candles: red up, blue down.
    const int step = std::max(3, plot.Width() / int(bars.size()));
    QList<POINT> average;
    double sum = 0;
    for (int i = 0; i < bars.size(); ++i) {
        const Bar& bar = bars[i];
        const COLORREF colour = bar.close >= bar.open ? kUp : kDown;
        const int x = plot.left + i * step + step / 2;
        m_mem.SetMemDCPen(PS_SOLID, 1, colour);
        m_mem.SetMemDCBrush(colour);
        LineSegment(dc, x, yOf(bar.high), x, yOf(bar.low) + 1);
        const int top = yOf(std::max(bar.open, bar.close));
        // The body is at least one pixel high, so a day that closes where it opened still shows.
        const int bottom = std::max(top + 1, yOf(std::min(bar.open, bar.close)));
        Rectangle(dc, CRect(x - step / 3, top, x + step / 3 + 1, bottom + 1));
        sum += bar.close;
        // Five-day average from a running sum: at i = 4 the sum holds closes 0 to 4, then close 0
        // is taken out, so i = 5 averages closes 1 to 5. The first four days get no point, which
        // leaves 26 for the 30 bars.
        if (i >= 4) {
            average.append(POINT{x, yOf(sum / 5)});
            sum -= bars[i - 4].close;
        }
    }
    m_mem.SetMemDCPen(PS_SOLID, 2, MakeUniqueColor(RGB(0, 150, 60), 2));
    Polyline(dc, average.constData(), int(average.size()));
    // The indicators dropped from the bar.
    m_mem.SetMemDCFont(QStringLiteral("굴림"), 9, 400, 0, 0, 0);
    SetTextColor(dc, RGB(0, 0, 0));
    int y = plot.top;
    for (const QString& name : std::as_const(m_indicators)) {
        CRect label(plot.left + 4, y, plot.right, y + 16);
        DrawText(dc, QStringLiteral("+ ") + name, label, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
        y += 16;
    }
    m_mem.ReleaseMemDCPen();
    m_mem.ReleaseMemDCBrush();
    m_mem.ReleaseMemDCFont();
}
