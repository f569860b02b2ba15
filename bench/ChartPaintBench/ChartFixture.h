#pragma once

#include "ChartAreaHost.h"

#include <QTemporaryDir>

#include <memory>
#include <vector>

// A chart window offscreen over seeded minute bars: candles in the price block, volume below,
// and five indicators in four objects added by name from a system folder of their own (the
// moving averages of 20 and 60 bars and Bollinger's bands on the price scale, MACD and RSI
// in blocks of their own).
class ChartFixture {
public:
    // A store of `bars` bars in a window of that size, showing its last `view` bars; with
    // `indicators` false, candles and volume alone. With a `systemFolder` the window reads its
    // definitions from there (the sample's, say) instead of the program's own.
    ChartFixture(int bars, int view, int width = 1600, int height = 900, bool indicators = true,
                 const QString& systemFolder = QString());
    ~ChartFixture();
    ChartFixture(const ChartFixture&) = delete;
    ChartFixture& operator=(const ChartFixture&) = delete;

    ChartAreaHost& Host() { return *m_pHost; }
    CBlockChain& Chain() { return m_pHost->Chain(); }
    CBasicBlock& Pane() { return m_pHost->Pane(); }

    // Shows `view` bars from the first one given (drawn).
    void ShowBars(int first, int view);
    // The indicator objects that were added (four when every definition was read).
    int IndicatorObjects() const { return m_nIndicators; }

private:
    void WriteDefinitions();

    QTemporaryDir m_system;
    QTemporaryDir m_user;
    std::unique_ptr<ChartAreaHost> m_pHost;
    int m_nIndicators = 0;
};

// One chart per store size (showing its last 10,000 bars at first), made on first use and
// kept for every case; the charts go with ReleaseCharts, which must run before the
// application object goes.
ChartFixture& SharedChart(int bars);
void ReleaseCharts();

// The redraw cases' chart: a store of 20,000 bars showing its last `view` bars; views wider
// than that show the whole of a store of 100,000 bars.
constexpr int kPaintStoreBars = 20000;
constexpr int kDensePaintStoreBars = 100000;
constexpr int PaintStoreBars(int view)
{
    return view > kPaintStoreBars ? kDensePaintStoreBars : kPaintStoreBars;
}
ChartFixture& PaintChart(int view);

// The fixture's bars (the same seeded walk), column by column.
void FixtureBars(int bars, std::vector<double>& dateTime, std::vector<double>& open, std::vector<double>& high,
                 std::vector<double>& low, std::vector<double>& close, std::vector<double>& volume);
