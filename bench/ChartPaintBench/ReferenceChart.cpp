/*
 * Computes indicator series from fixture bars and paints them as a four-pane chart with plain
 * QPainter calls. MakeReferenceSeries does the indicator arithmetic once, and Draw only reads the
 * results. Draw lays out the panes, finds each pane's value range, then paints axes, titles,
 * content and value marks in that order, because Pane::Y needs the final range before anything can
 * be placed. Views with more bars than pixel columns can first be reduced to one entry per column;
 * both routes share the layout, ranges, axes and marks. NaN stands for "no value" throughout.
 */
#include "ReferenceChart.h"

#include "ChartFixture.h"

#include <QLocale>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Test for this with std::isnan: NaN compares unequal even to itself.
constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

// Simple moving average by a running sum, so the cost per bar does not grow with n. The first n -
// 1 entries stay NaN: with n = 3, the values 1, 2, 3, 4 give NaN, NaN, 2, 3. The input must hold
// no NaN, since one would stay in the sum for good.
std::vector<double> Average(const std::vector<double>& x, int n)
{
    std::vector<double> out(x.size(), kNone);
    double sum = 0.0;
    for (size_t i = 0; i < x.size(); ++i) {
        sum += x[i];
        if (i >= size_t(n))
            sum -= x[i - n];
        if (i + 1 >= size_t(n))
            out[i] = sum / n;
    }
    return out;
}

// Exponential average seeded with the first value that is a number, so unlike Average it has no
// warm-up gap. NaN inputs are stepped over and leave NaN in the output without disturbing the
// average. With n = 9 the weight k is 0.2: after 10, an input of 15 gives 10 + 0.2 * 5 = 11.
std::vector<double> Exponential(const std::vector<double>& x, int n)
{
    std::vector<double> out(x.size(), kNone);
    const double k = 2.0 / (n + 1);
    double e = kNone;
    for (size_t i = 0; i < x.size(); ++i) {
        if (std::isnan(x[i]))
            continue;
        e = std::isnan(e) ? x[i] : e + k * (x[i] - e);
        out[i] = e;
    }
    return out;
}

// The layout: a time axis at the bottom, four panes above it in shares 2:1:1:1, value axes
// of 58 pixels on both sides.
constexpr int kAxisWidth = 58;
constexpr int kTimeAxisHeight = 18;
// Taken from the top of each pane's share, above its plotting area.
constexpr int kTitleHeight = 14;

const QColor kBackground(255, 255, 255);
const QColor kFrame(160, 160, 160);
const QColor kGrid(190, 190, 190);
const QColor kText(0, 0, 0);
const QColor kUp(255, 0, 0);
const QColor kDown(0, 0, 255);
const QColor kVolume(0, 100, 0);
const QColor kMark(255, 210, 90);

// A step of 1, 2, 2.5 or 5 times a power of ten of at least `raw`.
double NiceStep(double raw)
{
    // Written as a negation so that NaN is caught along with zero and negatives, before log10 sees
    // them. The result is thus positive, which the grid loop in Draw relies on to end.
    if (!(raw > 0.0))
        return 1.0;
    // For raw = 37 the power is 10, and the candidates 10, 20 and 25 fall short, so the step is
    // 50. For raw = 7 it is 10, by the last factor.
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double m : {1.0, 2.0, 2.5, 5.0, 10.0}) {
        if (m * power >= raw)
            return m * power;
    }
    return 10.0 * power;
}

// Starts inverted, low above high, so the first value added sets both ends and Valid() stays false
// until a number has arrived.
struct Range {
    double low = std::numeric_limits<double>::max();
    double high = -std::numeric_limits<double>::max();
    void Add(double v)
    {
        if (std::isnan(v))
            return;
        low = std::min(low, v);
        high = std::max(high, v);
    }
    bool Valid() const { return low <= high; }
};

// One pane: its rectangle (the plotting area between the axes) and its value range.
struct Pane {
    QRect plot;
    double low = 0.0, high = 1.0;
    // Maps high to the top row of the plot and low to its bottom row, truncating between. With top
    // 14, height 101 and a range of 0 to 200, the value 150 lands on 14 + 50 / 200 * 100 = 39. A
    // flat range divides by 1 instead of 0. Values outside the range are not clamped and fall
    // outside the plot.
    int Y(double v) const
    {
        const double span = high - low;
        return plot.top() + int((high - v) / (span > 0.0 ? span : 1.0) * (plot.height() - 1));
    }
};

// What one bar of a view shows.
struct Column {
    // The left edge of the bar's slot, not its centre.
    int x = 0;
    double open = 0.0, close = 0.0, high = 0.0, low = 0.0, volume = 0.0;
};

// The points of one line through a view, one per bar; an empty value ends a run.
void AddLinePoints(const std::vector<double>& line, const Pane& pane, int first, int view, double slot, int left,
                   std::vector<QPolygon>& runs)
{
    QPolygon run;
    // Ends the current run and starts an empty one. A run of a single point is dropped, as it has
    // no segment to draw.
    auto flush = [&] {
        if (run.size() > 1)
            runs.push_back(run);
        run.clear();
    };
    for (int i = 0; i < view; ++i) {
        const double v = line[size_t(first + i)];
        if (std::isnan(v)) {
            flush();
            continue;
        }
        // The half puts the point in the middle of the bar's slot: with left 58 and slot 4, bar 2
        // lies at 58 + 10 = 68.
        run << QPoint(left + int((i + 0.5) * slot), pane.Y(v));
    }
    // Keeps the run that reaches the last bar, which no NaN has ended.
    flush();
}

// The lines of the chart: their values, pane and colour.
struct ChartLine {
    // Points into the series that Draw reads and does not own it.
    const std::vector<double>* values;
    int pane;
    QColor colour;
};
// Sizes both the table of lines in Draw and the per-line arrays of DenseColumns; the same index
// must mean the same line in both.
constexpr int kLines = 8;

// A view denser than the plotting width, reduced to its pixel columns: per column the
// candle's extremes, where its first bar opens and its last closes, the highest volume, and
// for each line the lowest and highest of its values there, the last value of the column
// before counted in so that the spans join (NaN: no value).
struct DenseColumns {
    std::vector<double> open, close, high, low, volume;
    std::vector<double> lineLow[kLines], lineHigh[kLines];
};

// Needs view to be at least columns, so that each column gets a bar; Draw calls it only when view
// is larger. The bars from first to first + view - 1 must exist in the series and in each line.
void ReduceToColumns(const ReferenceSeries& s, const ChartLine (&lines)[kLines], int first, int view, int columns,
                     DenseColumns& out)
{
    for (std::vector<double>* column : {&out.open, &out.close, &out.high, &out.low, &out.volume})
        column->resize(size_t(columns));
    for (int k = 0; k < kLines; ++k) {
        out.lineLow[k].resize(size_t(columns));
        out.lineHigh[k].resize(size_t(columns));
    }
    int begin = 0;
    for (int c = 0; c < columns; ++c) {
        // Splits the view without gaps or overlaps, since each column begins where the last one
        // ended and the final end equals view. With 2500 bars on 1000 columns, column 0 takes bars
        // 0 and 1, and column 1 takes bars 2 to 4. The product is formed in long long because it
        // can exceed an int.
        const int end = int((long long)(c + 1) * view / columns);
        const size_t a = size_t(first + begin), b = size_t(first + end);
        double high = s.high[a], low = s.low[a], volume = s.volume[a];
        for (size_t i = a + 1; i < b; ++i) {
            high = std::max(high, s.high[i]);
            low = std::min(low, s.low[i]);
            volume = std::max(volume, s.volume[i]);
        }
        out.open[size_t(c)] = s.open[a];
        out.close[size_t(c)] = s.close[b - 1];
        out.high[size_t(c)] = high;
        out.low[size_t(c)] = low;
        out.volume[size_t(c)] = volume;
        for (int k = 0; k < kLines; ++k) {
            const std::vector<double>& line = *lines[k].values;
            double lo = kNone, hi = kNone;
            // The first column has no earlier bar in view and starts at its own. Reaching back
            // there would let a value from outside the view into the pane's range.
            for (size_t i = a > size_t(first) ? a - 1 : a; i < b; ++i) {
                const double v = line[i];
                if (std::isnan(v))
                    continue;
                // The NaN test takes the first number explicitly, since v < NaN is false and would
                // leave lo unset.
                if (std::isnan(lo) || v < lo)
                    lo = v;
                if (std::isnan(hi) || v > hi)
                    hi = v;
            }
            out.lineLow[k][size_t(c)] = lo;
            out.lineHigh[k][size_t(c)] = hi;
        }
        begin = end;
    }
}

// The one-pixel-wide rectangle of column x from row y1 to row y2 (either order).
QRect Span(int x, int y1, int y2)
{
    // QRect includes both corner points, so equal rows still give a rectangle one pixel high.
    return QRect(QPoint(x, std::min(y1, y2)), QPoint(x, std::max(y1, y2)));
}

} // namespace

// The order matters: the bands are built around sma20, and the signal line is averaged from the
// finished macd. Each array gets one entry per bar, so one index reads the same bar in all of
// them.
ReferenceSeries MakeReferenceSeries(int bars)
{
    ReferenceSeries s;
    FixtureBars(bars, s.dateTime, s.open, s.high, s.low, s.close, s.volume);
    s.sma20 = Average(s.close, 20);
    s.sma60 = Average(s.close, 60);
    s.bandMid = s.sma20;
    s.bandUp.assign(size_t(bars), kNone);
    s.bandDn.assign(size_t(bars), kNone);
    // Bar 19 is the first with 20 closes behind it, matching where sma20 starts. The deviation is
    // measured over those 20 closes against that bar's own average and divided by 20, not 19.
    for (int i = 19; i < bars; ++i) {
        double squares = 0.0;
        for (int j = i - 19; j <= i; ++j)
            squares += (s.close[size_t(j)] - s.sma20[size_t(i)]) * (s.close[size_t(j)] - s.sma20[size_t(i)]);
        const double deviation = std::sqrt(squares / 20.0);
        s.bandUp[size_t(i)] = s.sma20[size_t(i)] + 2.0 * deviation;
        s.bandDn[size_t(i)] = s.sma20[size_t(i)] - 2.0 * deviation;
    }
    const std::vector<double> fast = Exponential(s.close, 12), slow = Exponential(s.close, 26);
    s.macd.resize(size_t(bars));
    for (int i = 0; i < bars; ++i)
        s.macd[size_t(i)] = fast[size_t(i)] - slow[size_t(i)];
    s.signal = Exponential(s.macd, 9);
    // Gains and losses are smoothed separately, each bar keeping 13/14 of the old value. The
    // result is the gains' share of the two: up = 3 and down = 1 give 75. Both start at zero and
    // run from bar 1, but values appear only from bar 14, once 14 changes have gone in. If the
    // price has not moved at all, the value is 50.
    s.rsi.assign(size_t(bars), kNone);
    double up = 0.0, down = 0.0;
    for (int i = 1; i < bars; ++i) {
        const double change = s.close[size_t(i)] - s.close[size_t(i - 1)];
        up = (up * 13.0 + std::max(change, 0.0)) / 14.0;
        down = (down * 13.0 + std::max(-change, 0.0)) / 14.0;
        if (i >= 14)
            s.rsi[size_t(i)] = up + down > 0.0 ? 100.0 * up / (up + down) : 50.0;
    }
    return s;
}

ReferenceChart::ReferenceChart(const ReferenceSeries& series, QFont font) : m_series(series), m_font(std::move(font))
{
}

// Paints the whole picture for the bars from first on. perColumn only permits the reduced form; a
// view that fits the plotting width is drawn bar by bar regardless.
void ReferenceChart::Draw(QImage& picture, int first, int view, bool perColumn) const
{
    const ReferenceSeries& s = m_series;
    // Pulls the request into the series, view after first because its limit depends on it: of 100
    // bars, first 90 and view 20 become 90 and 10.
    first = std::clamp(first, 0, std::max(0, s.size() - 1));
    view = std::clamp(view, 1, s.size() - first);
    const int last = first + view - 1;
    QPainter p(&picture);
    p.setFont(m_font);
    // Clears what an earlier draw left, as callers reuse the picture.
    p.fillRect(picture.rect(), kBackground);

    // Layout.
    const int width = picture.width(), height = picture.height();
    const int left = kAxisWidth, right = width - kAxisWidth - 2;
    const int plotWidth = right - left;
    const int paneArea = height - kTimeAxisHeight;
    Pane panes[4];
    const int shares[4] = {2, 1, 1, 1};
    int top = 0;
    for (int k = 0; k < 4; ++k) {
        // The shares add up to 5. With 500 rows the panes get 200, 100, 100 and 100, and each plot
        // loses 16 of them to the title strip and the gap below.
        const int h = paneArea * shares[k] / 5;
        panes[k].plot = QRect(left, top + kTitleHeight, plotWidth, h - kTitleHeight - 2);
        top += h;
    }
    // The strict comparison also meets ReduceToColumns' need for at least one bar per column.
    const bool dense = perColumn && view > plotWidth;
    // Pixels per bar; it falls below 1 when several bars share a pixel column.
    const double slot = double(plotWidth) / view;
    // Drawn in this order, later lines over earlier ones. The pane index also decides which value
    // range a line widens.
    const ChartLine lines[kLines] = {{&s.sma20, 0, QColor(255, 0, 0)},    {&s.sma60, 0, QColor(0, 128, 0)},
                                {&s.bandUp, 0, QColor(128, 0, 128)}, {&s.bandMid, 0, QColor(0, 128, 128)},
                                {&s.bandDn, 0, QColor(128, 0, 128)}, {&s.macd, 2, QColor(0, 0, 255)},
                                {&s.signal, 2, QColor(255, 128, 0)}, {&s.rsi, 3, QColor(192, 0, 0)}};

    // Value ranges: the price pane holds the bars, the averages and the bands. A dense view
    // takes them from its columns, which hold every bar's extremes.
    Range ranges[4];
    // Only one of these two is filled: bars for the bar-by-bar form, columns for the dense one.
    std::vector<Column> bars;
    DenseColumns columns;
    if (dense) {
        ReduceToColumns(s, lines, first, view, plotWidth, columns);
        for (int c = 0; c < plotWidth; ++c) {
            ranges[0].Add(columns.high[size_t(c)]);
            ranges[0].Add(columns.low[size_t(c)]);
            ranges[1].Add(columns.volume[size_t(c)]);
            for (int k = 0; k < kLines; ++k) {
                ranges[lines[k].pane].Add(columns.lineLow[k][size_t(c)]);
                ranges[lines[k].pane].Add(columns.lineHigh[k][size_t(c)]);
            }
        }
    } else {
        bars.resize(size_t(view));
        for (int i = 0; i < view; ++i) {
            const size_t b = size_t(first + i);
            bars[size_t(i)] = {left + int(i * slot), s.open[b], s.close[b], s.high[b], s.low[b], s.volume[b]};
        }
        for (const Column& c : bars) {
            ranges[0].Add(c.high);
            ranges[0].Add(c.low);
            ranges[1].Add(c.volume);
        }
        // bandMid is left out because MakeReferenceSeries copies it from sma20, which is already
        // counted.
        for (int i = first; i <= last; ++i) {
            for (const std::vector<double>* line : {&s.sma20, &s.sma60, &s.bandUp, &s.bandDn})
                ranges[0].Add((*line)[size_t(i)]);
            ranges[2].Add(s.macd[size_t(i)]);
            ranges[2].Add(s.signal[size_t(i)]);
            ranges[3].Add(s.rsi[size_t(i)]);
        }
    }
    // Volume bars stand on zero, so zero must belong to their range even when each volume in view
    // is large.
    ranges[1].Add(0.0);
    for (int k = 0; k < 4; ++k) {
        // Happens, for instance, to the RSI pane when the view ends within the first 14 bars. The
        // fallback gives the axis something to divide.
        if (!ranges[k].Valid())
            ranges[k] = Range{0.0, 1.0};
        // Five percent of air: a range of 100 to 200 becomes 95 to 205. The volume pane gets it at
        // the top only, so 0 to 1000 becomes 0 to 1050 and the bars still touch the floor.
        const double margin = k == 1 ? 0.0 : (ranges[k].high - ranges[k].low) * 0.05;
        panes[k].low = k == 1 ? 0.0 : ranges[k].low - margin;
        panes[k].high = ranges[k].high + (k == 1 ? (ranges[k].high - ranges[k].low) * 0.05 : margin);
    }

    // The time axis: labels on whole half hours, hours or days, the first step that puts them
    // at least 55 pixels apart; a date where the day changes.
    const QLocale locale(QLocale::English);
    QPen gridPen(kGrid, 1, Qt::DotLine);
    std::vector<int> timeX;
    std::vector<QString> timeTexts;
    {
        // Steps count bars. At half a pixel per bar, 30 and 60 give 15 and 30 pixels, so 390 with
        // 195 pixels is taken. The largest step stands when none is wide enough.
        static const int steps[] = {30, 60, 390, 780, 1950, 3900, 7800};
        int step = steps[std::size(steps) - 1];
        for (const int candidate : steps) {
            if (candidate * slot >= 55.0) {
                step = candidate;
                break;
            }
        }
        // No day has this number, so the first bar in view counts as a new day.
        long long previousDay = -1;
        for (int i = first; i <= last; ++i) {
            const long long stamp = (long long)(s.dateTime[size_t(i)]);
            // The stamp's decimal digits are a date followed by hours, minutes and seconds, two
            // digits each. Minutes count from 9:00: a time part of 103000 gives (10 - 9) * 60 + 30
            // = 90, which a step of 30 labels and a step of 60 does not.
            const long long day = stamp / 1000000, minuteOfDay = (stamp / 10000 % 100 - 9) * 60 + stamp / 100 % 100;
            const bool newDay = day != previousDay;
            // Updated before the bar can be skipped, so newDay compares with the bar before and
            // not with the last labelled one.
            previousDay = day;
            // Short steps go by the clock, long ones by the first bar of a day. At step 780, a day
            // starting 500 bars into the view is passed over, while one starting at 890 is
            // labelled, since 890 % 780 = 110 is below 390.
            if (step < 390 ? minuteOfDay % step != 0 : !(newDay && (i - first) % step < 390))
                continue;
            const int x = left + int((i - first + 0.5) * slot);
            // Of two labels that would crowd each other, the earlier one stays.
            if (!timeX.empty() && x - timeX.back() < 40)
                continue;
            timeX.push_back(x);
            timeTexts.push_back(newDay ? QStringLiteral("%1/%2").arg(day / 100 % 100, 2, 10, QLatin1Char('0'))
                                                .arg(day % 100, 2, 10, QLatin1Char('0'))
                                       : QStringLiteral("%1:%2")
                                             .arg(stamp / 10000 % 100, 2, 10, QLatin1Char('0'))
                                             .arg(stamp / 100 % 100, 2, 10, QLatin1Char('0')));
        }
    }
    const int axisTop = paneArea;
    p.setPen(kText);
    for (size_t k = 0; k < timeX.size(); ++k)
        p.drawText(QRect(timeX[k] - 40, axisTop + 2, 80, kTimeAxisHeight - 2), Qt::AlignHCenter | Qt::AlignTop,
                   timeTexts[k]);

    // Each pane: frame, grid, value labels on both sides, title, content.
    for (int k = 0; k < 4; ++k) {
        const Pane& pane = panes[k];
        p.setPen(kFrame);
        p.setBrush(Qt::NoBrush);
        // The frame takes in the title strip above the plot.
        p.drawRect(pane.plot.adjusted(-1, -kTitleHeight - 1, 0, 0));
        p.setPen(gridPen);
        for (const int x : timeX)
            p.drawLine(x, pane.plot.top(), x, pane.plot.bottom());
        // Aims at one grid line per 36 rows or more. A plot 180 rows high with a range of 0 to
        // 1050 asks for 210, which NiceStep rounds up to 250, so lines fall on 0, 250, 500, 750
        // and 1000.
        const double step = NiceStep((pane.high - pane.low) / std::max(1, pane.plot.height() / 36));
        const int decimals = step >= 1.0 ? 0 : int(std::ceil(-std::log10(step)));
        // Starts at the first multiple of the step that is not below the range.
        for (double v = std::ceil(pane.low / step) * step; v <= pane.high; v += step) {
            const int y = pane.Y(v);
            p.setPen(gridPen);
            p.drawLine(pane.plot.left(), y, pane.plot.right(), y);
            p.setPen(kText);
            const QString text = locale.toString(v, 'f', decimals);
            p.drawText(QRect(0, y - 8, kAxisWidth - 4, 16), Qt::AlignRight | Qt::AlignVCenter, text);
            p.drawText(QRect(right + 4, y - 8, kAxisWidth - 4, 16), Qt::AlignLeft | Qt::AlignVCenter, text);
        }
    }

    // Titles: the last bar's values.
    const size_t z = size_t(last);
    // Shared by the titles and the axis marks, so an indicator still warming up at the last bar
    // reads N/A in its title.
    auto number = [&locale](double v, int decimals = 0) {
        return std::isnan(v) ? QStringLiteral("N/A") : locale.toString(v, 'f', decimals);
    };
    const long long stamp = (long long)(s.dateTime[z]);
    p.setPen(kText);
    p.drawText(QPoint(left + 4, panes[0].plot.top() - 3),
               QStringLiteral("%1:%2:00 종가:%3 시:%4 고:%5 저:%6")
                   .arg(stamp / 10000 % 100, 2, 10, QLatin1Char('0'))
                   .arg(stamp / 100 % 100, 2, 10, QLatin1Char('0'))
                   .arg(number(s.close[z]), number(s.open[z]), number(s.high[z]), number(s.low[z])));
    p.setPen(QColor(255, 0, 0));
    p.drawText(QPoint(left + 4, panes[0].plot.top() + 11), number(s.sma20[z]) + QLatin1Char(' ') + number(s.sma60[z]));
    p.setPen(QColor(128, 0, 128));
    p.drawText(QPoint(left + 4, panes[0].plot.top() + 25),
               number(s.bandUp[z]) + QLatin1Char(' ') + number(s.bandMid[z]) + QLatin1Char(' ') + number(s.bandDn[z]));
    p.setPen(kVolume);
    p.drawText(QPoint(left + 4, panes[1].plot.top() - 3), QStringLiteral("거래량 ") + number(s.volume[z]));
    p.setPen(QColor(0, 0, 255));
    p.drawText(QPoint(left + 4, panes[2].plot.top() - 3),
               QStringLiteral("MACD ") + number(s.macd[z]) + QStringLiteral(" Signal ") + number(s.signal[z]));
    p.setPen(QColor(192, 0, 0));
    p.drawText(QPoint(left + 4, panes[3].plot.top() - 3), QStringLiteral("RSI ") + number(s.rsi[z]));

    const QColor candleColours[2] = {kUp, kDown};
    if (dense) {
        // Each pixel column once: the candle as one line from the lowest low to the highest
        // high and one box from the first open to the last close, the volume as one bar, each
        // line as one span; the spans as one-pixel-wide rectangles filled without a pen, the
        // painter's fastest way to vertical runs of pixels.
        QVector<QRect> wicks[2], bodies[2], volumeBars, spans;
        const int volumeBottom = panes[1].plot.bottom();
        for (int c = 0; c < plotWidth; ++c) {
            const size_t k = size_t(c);
            const int x = left + c;
            // An unchanged price counts as up, here and in the bar-by-bar form.
            const int colour = columns.close[k] >= columns.open[k] ? 0 : 1;
            wicks[colour] << Span(x, panes[0].Y(columns.high[k]), panes[0].Y(columns.low[k]));
            bodies[colour] << Span(x, panes[0].Y(columns.open[k]), panes[0].Y(columns.close[k]));
            volumeBars << Span(x, panes[1].Y(columns.volume[k]), volumeBottom);
        }
        // A pen would outline each rectangle and make it wider than its one column.
        p.setPen(Qt::NoPen);
        for (int colour = 0; colour < 2; ++colour) {
            p.setBrush(candleColours[colour]);
            p.drawRects(wicks[colour]);
            p.drawRects(bodies[colour]);
        }
        p.setBrush(kVolume);
        p.drawRects(volumeBars);
        for (const ChartLine& line : lines) {
            // The table position finds this line's spans in columns, so the loop variable must
            // stay a reference into the table; a copy would have another address.
            const int k = int(&line - lines);
            spans.clear();
            for (int c = 0; c < plotWidth; ++c) {
                // ReduceToColumns sets low and high together, so testing one of them is enough.
                const double low = columns.lineLow[k][size_t(c)];
                if (!std::isnan(low))
                    spans << Span(left + c, panes[line.pane].Y(low), panes[line.pane].Y(columns.lineHigh[k][size_t(c)]));
            }
            p.setBrush(line.colour);
            p.drawRects(spans);
        }
    } else {
        // Candles and volume, batched per colour.
        const bool wide = slot >= 3.0;
        QVector<QLine> wicks[2], volumeLines;
        QVector<QRect> bodies[2], volumeBars;
        // At slot 8 this is 6, leaving a gap between neighbours, and the wick stands at c.x + 1 +
        // 3.
        const int bodyWidth = std::max(1, int(slot) - 2);
        for (const Column& c : bars) {
            const int colour = c.close >= c.open ? 0 : 1;
            const int centre = wide ? c.x + 1 + bodyWidth / 2 : c.x;
            wicks[colour] << QLine(centre, panes[0].Y(c.high), centre, panes[0].Y(c.low));
            // Below three pixels per bar there is no body: the candle is its high-to-low line and
            // the volume a single line.
            if (wide) {
                const int yo = panes[0].Y(c.open), yc = panes[0].Y(c.close);
                // One pixel narrower than bodyWidth because the pen's outline adds one on the
                // right. The minimum height of 1 keeps a body visible when open and close share a
                // row.
                bodies[colour] << QRect(c.x + 1, std::min(yo, yc), bodyWidth - 1, std::max(1, std::abs(yo - yc)));
                volumeBars << QRect(c.x + 1, panes[1].Y(c.volume), bodyWidth - 1,
                                    panes[1].plot.bottom() - panes[1].Y(c.volume));
            } else {
                volumeLines << QLine(c.x, panes[1].Y(c.volume), c.x, panes[1].plot.bottom());
            }
        }
        // Up candles are painted first, so a down candle covers an up one where the two share
        // pixels.
        for (int colour = 0; colour < 2; ++colour) {
            p.setPen(candleColours[colour]);
            p.drawLines(wicks[colour]);
            p.setBrush(candleColours[colour]);
            p.drawRects(bodies[colour]);
        }
        p.setPen(kVolume);
        p.setBrush(kVolume);
        p.drawLines(volumeLines);
        p.drawRects(volumeBars);

        // The indicators: one polyline each (one per run of values).
        p.setBrush(Qt::NoBrush);
        std::vector<QPolygon> runs;
        for (const ChartLine& line : lines) {
            // AddLinePoints appends, so without this the previous line's runs would be drawn again
            // in this colour.
            runs.clear();
            AddLinePoints(*line.values, panes[line.pane], first, view, slot, left, runs);
            p.setPen(line.colour);
            for (const QPolygon& run : runs)
                p.drawPolyline(run);
        }
    }

    // The last values marked on the right axis.
    const struct {
        double value;
        int pane;
    } marks[] = {{s.close[z], 0}, {s.volume[z], 1}, {s.macd[z], 2}, {s.signal[z], 2}, {s.rsi[z], 3}};
    for (const auto& mark : marks) {
        if (std::isnan(mark.value))
            continue;
        // The last bar is in view and its values went into the ranges, so the mark's row lies
        // within its pane's plot.
        const int y = panes[mark.pane].Y(mark.value);
        const QRect box(right + 1, y - 8, kAxisWidth, 16);
        p.fillRect(box, kMark);
        p.setPen(kText);
        // The MACD pane's two marks get two decimals, the others none.
        p.drawText(box, Qt::AlignCenter, number(mark.value, mark.pane == 2 ? 2 : 0));
    }
}
