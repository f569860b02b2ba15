#pragma once

#include "ChartPaint/PriceAlert.h"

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
    // 1 when a Y block's scale is logarithmic; the pixel y of a value in a Y block by its
    // scale.
    virtual int IsBlockScaleLog(int /*blockIndex*/) const { return 0; }
    virtual int CalcYPos(int /*blockIndex*/, double /*value*/) const { return 0; }

    // Gann, pitchfork, time-cycle, candle, swing and projection tools.

    // Measuring, information, trade-signal and order-line tools.

    // Same-distance, shape, regression, stop-loss, Elliott-wave, text and symbol tools.

};
