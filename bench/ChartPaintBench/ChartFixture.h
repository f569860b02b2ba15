#pragma once

#include "ChartAreaHost.h"

#include <QTemporaryDir>

#include <memory>

// A chart window offscreen over seeded minute bars: candles in the price block, volume below,
// and five indicators added by name from a system folder of their own (two moving averages
// and Bollinger's bands on the price scale, MACD and RSI in blocks of their own).
class ChartFixture {
public:
    // A store of `bars` bars in a window of that size, showing its last `view` bars.
    ChartFixture(int bars, int view, int width = 1600, int height = 900);
    ~ChartFixture();
    ChartFixture(const ChartFixture&) = delete;
    ChartFixture& operator=(const ChartFixture&) = delete;

    ChartAreaHost& Host() { return *m_pHost; }
    CBlockChain& Chain() { return m_pHost->Chain(); }
    CBasicBlock& Pane() { return m_pHost->Pane(); }

    // Shows `view` bars from the first one given (drawn).
    void ShowBars(int first, int view);
    // The indicators that were added (five when every definition was read).
    int Indicators() const { return m_nIndicators; }

private:
    void WriteDefinitions();

    QTemporaryDir m_system;
    QTemporaryDir m_user;
    std::unique_ptr<ChartAreaHost> m_pHost;
    int m_nIndicators = 0;
};

// One chart per store size and first view, made on first use and kept for every case; the
// charts go with ReleaseCharts, which must run before the application object goes.
ChartFixture& SharedChart(int bars, int view);
void ReleaseCharts();
