#pragma once

#include "ChartPaint/PriceAlert.h"

#include "ChartKernel/ChartTypes.h"

#include "platform/WinGeometry.h"
#include "platform/WinTypes.h"

#include <QString>

#include <climits>

class CANALDraw;

// What a drawing tool reads of the pane that owns it. The pane answers every query (a
// query it did not answer would not compile); the tools' own tests fake it.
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

    // What the families of tools read beyond the line tools.

    // Cross, extended cross, angle and connected lines.
    // The Y block a point lies in (0 when none does; on a pane of special charts 0 inside
    // its graph area and -1 outside).
    virtual int GetChtBlockIndex(CPoint point, int mode) const = 0;
    // The text of a connected-lines box at bar index (one line each for the date, the
    // value, the change since previousIndex and the volume, as the flags ask).
    virtual QString GetTurnPointsInfo(int blockIndex, int index, int previousIndex, int date, int close, int compare,
                                      int volume) const = 0;

    // Retracement, Fibonacci, speed, target and time-zone tools.
    // 1 when a Y block's scale is logarithmic.
    virtual int IsBlockScaleLog(int blockIndex) const = 0;

    // Gann, pitchfork, time-cycle, candle, swing and projection tools.
    // The pixel height of a value in a Y block on the block's scale, linear or logarithmic;
    // INT_MIN when the value has no height.
    virtual int CalcYPos(int blockIndex, double value) const = 0;
    // The width of a bar in pixels (DBL_MAX when the pane has no block).
    virtual double CalcXWidth(int index) const = 0;
    // Rebuilds a swing tool's turn points (kinds 57-59) from the block's main series between
    // its anchor bars: 1 when rebuilt, 0 when they were left as they were.
    virtual int CalcANALSwingPoints(CANALDraw& tool) = 0;

    // Measuring, information, trade-signal and order-line tools.
    // The bar under a pixel column, counted from the first bar in view (GetStartIndex).
    virtual int CalcXIdx(int x) const = 0;
    virtual int GetStartIndex() const = 0;
    // The value of a Y block's first object at a bar (the close on the price block);
    // CHART_EMPTY_VALUE when there is none.
    virtual double GetYPosValue(int blockIndex, int index) const = 0;
    // A column of the pane's price data (2 high, 3 low, 4 close, 5 volume) at a bar, and
    // its newest value.
    virtual double GetPacketValue(int column, int index) const = 0;
    virtual double GetPacketLastValue(int column) const = 0;
    // The name of the pane's item, and the rising or falling colour of an item's candle
    // at its last bar (last 1) or at a bar.
    virtual QString GetBaseCodeName() const = 0;
    virtual COLORREF GetPriceCandleColor(const QString& item, int last) const = 0;
    virtual COLORREF GetPriceCandlePosColor(const QString& item, int index) const = 0;
    // A foreign-exchange pane showing buy and sell ticks, and which side it shows.
    virtual int IsFX1TickBuySellType() const = 0;
    virtual int GetFXBuySellType() const = 0;
    // The order lines' off-pane triangles drawn so far in this paint at the top and at the
    // bottom; the pane resets both when a paint starts.
    virtual int GetOrderSignalTopHide() const = 0;
    virtual int GetOrderSignalBottomHide() const = 0;
    virtual void IncOrderSignalTopHide() = 0;
    virtual void IncOrderSignalBottomHide() = 0;

    // Same-distance, shape, regression, stop-loss, Elliott-wave, text and symbol tools.

    // The decimals of the scale at a point; -1 takes the tool's block's decimals.
    virtual int GetBlockFloatPoint(CPoint point) const = 0;
    // The straight line a block fits by least squares to its series over a regression
    // tool's bars: the fitted values at the range's left and right bars and their pixel
    // rows, and for a channel its half-width in values (CHART_EMPTY_VALUE when not
    // computed) and in pixels.
    struct ANALRegressionFit {
        double leftValue = CHART_EMPTY_VALUE;
        double rightValue = CHART_EMPTY_VALUE;
        int leftY = 0;
        int rightY = 0;
        double halfWidth = 0.0;
        int halfWidthPixels = 0;
    };
    // The fit of a kind 42-45 tool over bars leftIndex to rightIndex (the 99 % factor of
    // the standard-error channel when fullRegExtend is 1); false when the block has no
    // series to fit, and the tool keeps the user's own line.
    virtual bool GetANALRegressionFit(int blockIndex, int kind, int fullRegExtend, int leftIndex, int rightIndex,
                                      ANALRegressionFit& fit) const = 0;
};
