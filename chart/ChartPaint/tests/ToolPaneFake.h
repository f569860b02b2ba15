#pragma once

// A pane for the drawing-tool tests: white background, black text, folders as given.
#include "ChartPaint/ANALDraw.h"
#include "ChartPaint/ANALToolPane.h"
#include "ChartPaint/ToolSettings.h"

#include "ChartKernel/ValueRules.h"

#include <QList>
#include <QStringList>

#include <array>
#include <climits>
#include <cmath>
#include <optional>
#include <vector>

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
    QString GetTurnPointsInfo(int, int index, int previousIndex, int date, int close, int compare,
                              int volume) const override
    {
        return QStringLiteral("#%1 from %2 (%3%4%5%6)")
            .arg(index)
            .arg(previousIndex)
            .arg(date)
            .arg(close)
            .arg(compare)
            .arg(volume);
    }

    // Retracement, Fibonacci, speed, target and time-zone tools.
    int IsBlockScaleLog(int) const override { return logScale ? 1 : 0; }

    // Gann, pitchfork, time-cycle, candle, swing and projection tools.
    // A value's height: yOfZero less pixelsPerValue per unit, or per power of ten with
    // logScale (no height for a value of 0 or below there).
    int CalcYPos(int, double value) const override
    {
        if (logScale && value <= 0)
            return INT_MIN;
        return TruncateToInt32(yOfZero - pixelsPerValue * (logScale ? std::log10(value) : value));
    }
    double CalcXWidth(int) const override { return barWidth; }
    // The swing points the block would find, when given, become the tool's turn points.
    struct SwingPoint {
        int x, y, type, index;
        double value;
    };
    int CalcANALSwingPoints(CANALDraw& tool) override
    {
        ++swingCalls;
        if (!swingsFound)
            return 0;
        tool.GetANALElement()->RemoveAllTurnElements();
        for (const SwingPoint& p : swingPoints)
            tool.GetANALElement()->AddTurnElement(p.x, p.y, p.type, p.index, p.value, 0.0, 0);
        return 1;
    }
    bool logScale = false;
    double yOfZero = 200.0;
    double pixelsPerValue = 1.0;
    double barWidth = 8.0;
    bool swingsFound = false;
    std::vector<SwingPoint> swingPoints;
    int swingCalls = 0;

    // Measuring, information, trade-signal and order-line tools.
    int CalcXIdx(int x) const override { return x / 10; }
    int GetStartIndex() const override { return startIndex; }
    double GetYPosValue(int, int index) const override { return PacketValue(4, index); }
    double GetPacketValue(int column, int index) const override { return PacketValue(column, index); }
    double GetPacketLastValue(int column) const override { return PacketValue(column, int(bars.size()) - 1); }
    QString GetBaseCodeName() const override { return codeName; }
    COLORREF GetPriceCandleColor(const QString&, int) const override { return candleColor; }
    COLORREF GetPriceCandlePosColor(const QString&, int) const override { return candleColor; }
    int IsFX1TickBuySellType() const override { return fxBuySell; }
    int GetFXBuySellType() const override { return fxBuySellType; }
    int GetOrderSignalTopHide() const override { return topHidden; }
    int GetOrderSignalBottomHide() const override { return bottomHidden; }
    void IncOrderSignalTopHide() override { ++topHidden; }
    void IncOrderSignalBottomHide() override { ++bottomHidden; }
    // Columns 1 open, 2 high, 3 low, 4 close, 5 volume of a bar; none outside the bars.
    double PacketValue(int column, int index) const
    {
        if (index < 0 || index >= int(bars.size()) || column < 1 || column > 5)
            return CHART_EMPTY_VALUE;
        return bars[size_t(index)][size_t(column - 1)];
    }

    // Same-distance, shape, regression, stop-loss, Elliott-wave, text and symbol tools.
    // Block 0 above the row blockBottom, block 1 from it down.
    int GetChtBlockIndex(CPoint point, int) const override { return point.y < blockBottom ? 0 : 1; }
    // The decimals at a point; -1 takes the block's.
    int GetBlockFloatPoint(CPoint) const override { return pointDecimals; }
    // The injected fit; the range asked for is kept.
    bool GetANALRegressionFit(int, int kind, int fullRegExtend, int leftIndex, int rightIndex,
                              ANALRegressionFit& fit) const override
    {
        fitRequests << QList<int>{kind, fullRegExtend, leftIndex, rightIndex};
        if (!regressionFit)
            return false;
        fit = *regressionFit;
        return true;
    }
    int blockBottom = 1 << 30;
    int pointDecimals = -1;
    std::optional<ANALRegressionFit> regressionFit;
    mutable QList<QList<int>> fitRequests;


    int backgroundType = 0;
    COLORREF background = 0xFFFFFF;
    ANALToolEnvironment environment;
    int scrollLast = 1;
    int endIndex = 20;
    double previousClose = CHART_EMPTY_VALUE;
    double newestClose = CHART_EMPTY_VALUE;
    QStringList messages;
    int startIndex = 0;
    std::vector<std::array<double, 5>> bars; // open, high, low, close, volume
    QString codeName;
    COLORREF candleColor = 0x0000FF;
    int fxBuySell = 0;
    int fxBuySellType = 0;
    int topHidden = 0;
    int bottomHidden = 0;
};
