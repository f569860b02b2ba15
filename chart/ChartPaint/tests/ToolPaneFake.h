#pragma once

// A pane for the drawing-tool tests: white background, black text, folders as given.
#include "ChartPaint/ANALToolPane.h"
#include "ChartPaint/ToolSettings.h"

#include "ChartKernel/ValueRules.h"

#include <QStringList>

#include <cmath>

class FakeToolPane : public ANALToolPane {
public:
    int GetBackGroundType() const override { return backgroundType; }
    double Get1StepYValue(int blockIndex) const override { return blockIndex == 1 ? 0.5 : 100.0; }
    QString GetPathChtUser() const override { return environment.userFolder; }
    QString GetPathChtSys() const override { return environment.systemFolder; }
    int GetBaseMarket() const override { return environment.baseMarket; }
    int Get1TickBSImpType() const override { return 2; }
    QString GetBlockFontName() const override { return QStringLiteral("Sans"); }
    int GetBlockFontSize() const override { return 9; }
    int GetBlockFontWeight() const override { return 400; }
    COLORREF GetBlockBGColor() const override { return background; }
    COLORREF GetBlockTextColor() const override { return 0; }
    int GetBlockFirstFloatPoint(int) const override { return 2; }
    QString GetXDateString(int index) const override { return QStringLiteral("2026/12/%1").arg(index + 1); }
    int IsExistPriceRegion(CPoint point) const override { return point.y >= 0 && point.y < 200; }
    int GetPacketTotSize() const override { return 30; }
    int IsScrollLastPos() const override { return scrollLast; }
    int GetEndIndex() const override { return endIndex; }
    // Bars 10 pixels apart; a value is 200 less the pixel.
    int CalcXCenter_EquiItem(int index) const override { return index * 10; }
    double CalcYVal(double y, int) const override { return 200.0 - y; }
    double GetLastRealClose() const override { return previousClose; }
    double GetLastClose() const override { return newestClose; }
    void MessageDisplay(const QString& text, int) override { messages << text; }
    HWND GetChartWindow() const override { return 0; }

    // Cross, extended cross, angle and connected lines.

    // Retracement, Fibonacci, speed, target and time-zone tools.
    // With logScale 1, values 1 to 10000 span the pixels 200 to 0 by their logarithm.
    int IsBlockScaleLog(int) const override { return logScale; }
    int CalcYPos(int, double value) const override
    {
        return logScale ? TruncateToInt32(200.0 - 50.0 * std::log10(value)) : TruncateToInt32(200.0 - value);
    }
    int logScale = 0;

    // Gann, pitchfork, time-cycle, candle, swing and projection tools.

    // Measuring, information, trade-signal and order-line tools.

    // Same-distance, shape, regression, stop-loss, Elliott-wave, text and symbol tools.


    int backgroundType = 0;
    COLORREF background = 0xFFFFFF;
    ANALToolEnvironment environment;
    int scrollLast = 1;
    int endIndex = 20;
    double previousClose = CHART_EMPTY_VALUE;
    double newestClose = CHART_EMPTY_VALUE;
    QStringList messages;
};
