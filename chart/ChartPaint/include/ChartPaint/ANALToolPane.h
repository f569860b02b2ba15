#pragma once

#include "ChartPaint/PriceAlert.h"

#include "ChartKernel/ChartTypes.h"

#include "platform/WinGeometry.h"
#include "platform/WinTypes.h"

#include <QString>

// What a drawing tool reads of the pane that owns it. The pane implements it; tests fake
// it.
class ANALToolPane : public ANALAlertHost {
public:
    virtual ~ANALToolPane() = default;

    // 0: a plain colour; otherwise a gradient or a picture.
    virtual int GetBackGroundType() const = 0;
    // The value of one step of a Y block's scale.
    virtual double Get1StepYValue(int blockIndex) const = 0;
    // The user's and the system's chart folders.
    virtual QString GetPathChtUser() const = 0;
    virtual QString GetPathChtSys() const = 0;
    // The market of the pane's base instrument.
    virtual int GetBaseMarket() const = 0;
    // The buy or sell side a new order line takes.
    virtual int Get1TickBSImpType() const = 0;

    // The pane's font, colours and a Y block's decimals, for the tools' labels.
    virtual QString GetBlockFontName() const = 0;
    virtual int GetBlockFontSize() const = 0;
    virtual int GetBlockFontWeight() const = 0;
    virtual COLORREF GetBlockBGColor() const = 0;
    virtual COLORREF GetBlockTextColor() const = 0;
    virtual int GetBlockFirstFloatPoint(int blockIndex) const = 0;
    // The date text of a bar, for date labels.
    virtual QString GetXDateString(int index) const = 0;

    // What a line's price alert reads: whether a point lies in the price block, the bars
    // (their count, the newest in view, the last shown), pixels to values, and the
    // previous real-time close and the newest close (CHART_EMPTY_VALUE when none).
    virtual int IsExistPriceRegion(CPoint point) const = 0;
    virtual int GetPacketTotSize() const = 0;
    virtual int IsScrollLastPos() const = 0;
    virtual int GetEndIndex() const = 0;
    virtual int CalcXCenter_EquiItem(int index) const = 0;
    virtual double CalcYVal(double y, int blockIndex) const = 0;
    virtual double GetLastRealClose() const = 0;
    virtual double GetLastClose() const = 0;

    // What the families of tools read beyond the line tools. These answer "nothing" here
    // (an empty series, no value) so that a pane which does not have a query yet still
    // builds; the pane overrides them.

    // Cross, extended cross, angle and connected lines.

    // Retracement, Fibonacci, speed, target and time-zone tools.

    // Gann, pitchfork, time-cycle, candle, swing and projection tools.

    // Measuring, information, trade-signal and order-line tools.
    // The decimals of the value scale at a point.
    virtual int GetBlockFloatPoint(CPoint) const { return 0; }
    // The bar under a pixel column, counted from the first bar in view (GetStartIndex).
    virtual int CalcXIdx(int) const { return 0; }
    virtual int GetStartIndex() const { return 0; }
    // The pixel width of a bar.
    virtual double CalcXWidth(int) const { return 0.0; }
    // The value of a Y block's first object at a bar (the close on the price block).
    virtual double GetYPosValue(int, int) const { return CHART_EMPTY_VALUE; }
    // A column of the pane's price data (2 high, 3 low, 4 close, 5 volume) at a bar, and
    // its newest value.
    virtual double GetPacketValue(int, int) const { return CHART_EMPTY_VALUE; }
    virtual double GetPacketLastValue(int) const { return CHART_EMPTY_VALUE; }
    // The name of the pane's item, and the rising or falling colour of an item's candle
    // at its last bar (last 1) or at a bar.
    virtual QString GetBaseCodeName() const { return QString(); }
    virtual COLORREF GetPriceCandleColor(const QString&, int) const { return GetBlockTextColor(); }
    virtual COLORREF GetPriceCandlePosColor(const QString&, int) const { return GetBlockTextColor(); }
    // A foreign-exchange pane showing buy and sell ticks, and which side it shows.
    virtual int IsFX1TickBuySellType() const { return 0; }
    virtual int GetFXBuySellType() const { return 0; }
    // The order lines' off-pane triangles drawn so far in this paint at the top and at the
    // bottom; the pane resets both when a paint starts.
    virtual int GetOrderSignalTopHide() const { return 0; }
    virtual int GetOrderSignalBottomHide() const { return 0; }
    virtual void IncOrderSignalTopHide() {}
    virtual void IncOrderSignalBottomHide() {}

    // Same-distance, shape, regression, stop-loss, Elliott-wave, text and symbol tools.

};
