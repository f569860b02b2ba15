#pragma once

#include <QFont>
#include <QImage>

#include <vector>

// The bars and the indicator series the reference chart draws, computed once before timing.
struct ReferenceSeries {
    std::vector<double> dateTime, open, high, low, close, volume;
    std::vector<double> sma20, sma60, bandUp, bandMid, bandDn, macd, signal, rsi; // NaN: no value
    int size() const { return int(close.size()); }
};

// The bench chart's bars (the fixture's seeded walk) with its indicators: the averages of 20 and
// 60 bars, Bollinger's bands of 20 bars at 2 deviations, MACD 12/26 with its signal of 9 and RSI 14.
ReferenceSeries MakeReferenceSeries(int bars);

// The bench chart drawn the straightforward way with QPainter, as an application that plots
// with QPainter would draw it, written apart from the chart engine: four panes (price with two
// averages and the bands, volume, MACD with its signal, RSI) over a time axis, each with its
// frame, title texts, dotted grid at its value labels, labels on both value axes and the last
// values marked on the right axis; candles and volume bars batched per colour, each indicator
// one polyline. Every frame computes its value ranges, label steps and texts afresh.
//
// `perColumn` draws views denser than the plotting width one pixel column at a time, as lean as
// a straightforward drawing of them can be: the bars that share a column are reduced to what
// the column shows (the candle as one line from the lowest low to the highest high and one box
// from the first open to the last close, the highest volume as one bar, each line as one span
// from its lowest to its highest value there, joined to the column before), each drawn once as
// a one-pixel-wide filled rectangle; the value ranges come from the columns, and the dotted
// grid and the texts are drawn once.
class ReferenceChart {
public:
    ReferenceChart(const ReferenceSeries& series, QFont font);

    // Draws the bars first .. first + view - 1 over the whole picture.
    void Draw(QImage& picture, int first, int view, bool perColumn) const;

private:
    const ReferenceSeries& m_series;
    QFont m_font;
};
