#pragma once

#include <optional>

#include "axes/AxisPane.h"

#include <QList>
#include <QMap>
#include <QStringList>

#include <cfloat>
#include <cmath>

// A block of the axis tests: its rectangle, ranges and objects as plain fields, and a
// linear value-to-pixel map over the rectangle (top is the maximum, or the minimum when
// the axis is inverted).
class FakeBlock : public AxisBlock {
public:
    // Only the vertical mapping reads this rectangle; the pane's horizontal value mapping uses the
    // pane's own region, so moving one without the other shifts the two axes apart.
    CRect rect{0, 0, 400, 300};
    int inverted = 0, price = 0, volume = 0;
    int decimals = 0;
    double unit = 1.0;
    int comma = 0, exponent = 0, yScaleType = 0, firstKind = 0, priceKind = 0;
    int compareRate = 0, compareMode = 0, zeroBase = 0;
    // Each row is a maximum followed by a minimum, indexed by the which argument of SetRange and
    // GetYRange. Valid indexes are 0 to 3 and neither method checks them. Row 0 also answers the
    // per-object and selected-object range getters.
    double ranges[4][2] = {{DBL_MAX, DBL_MAX}, {DBL_MAX, DBL_MAX}, {DBL_MAX, DBL_MAX}, {DBL_MAX, DBL_MAX}};
    int lastDataInfo = 1;
    // Held in the order maximum, minimum, base, which GetCycleRange hands out unchanged.
    double cycle[3] = {DBL_MAX, DBL_MAX, DBL_MAX};
    int rateFlag = 0, profileRowMode = 0;
    // Objects: kind and, per element, its values from the oldest.
    struct Object {
        int kind;
        // The outer list is by element, the inner one by bar. Elements may differ in length,
        // because reads count back from each list's own end.
        QList<QList<double>> elements;
    };
    QList<Object> objects;

    // The maximum comes first, as in SetRange(12345, 11000). Nothing sorts the pair; turning the
    // axis over is the job of the inverted field, not of swapped arguments.
    void SetRange(double max, double min, int which = 0)
    {
        ranges[which][0] = max;
        ranges[which][1] = min;
    }

    CRect GetBlockRect() const override { return rect; }
    int IsInvertYAxis() const override { return inverted; }
    int HasPriceObject() const override { return price; }
    int HasVolumeObject() const override { return volume; }
    int GetFirstFloatPoint() const override { return decimals; }
    double GetFirstFloatingValue() const override { return unit; }
    int GetSelObjFloatPoint() const override { return decimals; }
    double GetSelObjFloatingValue() const override { return unit; }
    // Decimals and unit of single objects by list position; the block's where not given.
    QMap<int, QPair<int, double>> objectDecimals;
    // An entry in objectDecimals carries decimals and unit together, so giving an object its own
    // decimals also replaces its unit. With the entry 2 -> {3, 0.001}, position 2 answers 3 and
    // 0.001, while position 1 still answers the block's fields.
    int GetIndexFloatPoint(int position) const override { return objectDecimals.value(position, {decimals, unit}).first; }
    double GetIndexFloatingValue(int position) const override
    {
        return objectDecimals.value(position, {decimals, unit}).second;
    }
    int IsCommaValue() const override { return comma; }
    int GetUnitExponent() const override { return exponent; }
    int GetFirstObjYScaleType() const override { return yScaleType; }
    int GetFirstObjKind() const override { return firstKind; }
    int GetPriceKind() const override { return priceKind; }
    int IsCompareRateScale() const override { return compareRate; }
    int GetCompareMode() const override { return compareMode; }
    int IsZeroBaseScale() const override { return zeroBase; }
    void GetYRange(int which, double& max, double& min) const override
    {
        max = ranges[which][0];
        min = ranges[which][1];
    }
    // The position is ignored: every object reports the range in row 0, so objects with different
    // scales can't be told apart here.
    double GetObjYMaxValue(int) const override { return ranges[0][0]; }
    double GetObjYMinValue(int) const override { return ranges[0][1]; }
    void GetSelObjYMaxMin(double& max, double& min) const override { GetYRange(0, max, min); }
    int GetSelObjYScaleType() const override { return yScaleType; }
    // The last argument is ignored. The caller passes the range, so the result does not depend on
    // what SetRange stored.
    int CalcYPosInRange(double value, double max, double min, int) const override
    {
        // Comes before the range is looked at, so a set position wins for every value, even with
        // an empty range.
        if (farOffPosition)
            return *farOffPosition;
        // Avoids dividing by zero and also catches a range still at its defaults, where both ends
        // are DBL_MAX. With the default rectangle the result is row 150.
        if (max == min)
            return (rect.top + rect.bottom) / 2;
        // The share is the distance from the top edge, 0 at the top and 1 at the bottom. For the
        // range 100 to 0 in 300 rows, the value 75 gives 0.25 and row 75; inverted, it gives 0.75
        // and row 225.
        const double share = inverted ? (value - min) / (max - min) : (max - value) / (max - min);
        // Only the offset is truncated, before the top is added, so fractions are dropped towards
        // the top edge. Values outside the range are not clamped and land outside the rectangle.
        return rect.top + int(std::trunc(share * rect.Height()));
    }
    int GetObjectCount() const override { return int(objects.size()); }
    int GetObjectKind(int position) const override { return objects[position].kind; }
    int GetObjectElementCount(int position) const override { return int(objects[position].elements.size()); }
    double GetObjElementValue(int position, int element, int row) const override
    {
        const QList<double>& values = objects[position].elements[element];
        // Rows are negative and count back from the newest value: with five values, -1 reads index
        // 4 and -5 reads index 0. Row 0 or anything before the oldest falls outside the list and
        // gives DBL_MAX. The position and element are not checked, so they must exist.
        return values.value(values.size() + row, DBL_MAX);
    }
    int GetYLastDataInfo_1() const override { return lastDataInfo; }
    // Every value placed here, as a block whose range is not measured yet places them.
    std::optional<int> farOffPosition;
    int GetHighPacketType() const override { return 4; }
    void GetCycleRange(double& max, double& min, double& base) const override
    {
        max = cycle[0];
        min = cycle[1];
        base = cycle[2];
    }
    int GetRateFlag() const override { return rateFlag; }
    int GetProfileRowMode() const override { return profileRowMode; }
    // A COLORREF keeps red in its low byte, so a positive direction is red; zero and negative
    // directions are both blue.
    COLORREF GetCandleColor(int direction) const override { return direction > 0 ? 0x0000FF : 0xFF0000; }
};

// A pane of the axis tests: one block, bars at even pixel steps, settings as fields.
class FakePane : public AxisPane {
public:
    // Not owned, and null until the test sets it.
    FakeBlock* block = nullptr;
    int analysis = 0, overlap = 0, blockCount = 1, priceType = 0;
    int yLayerExist = 0, leftAuto = 0, yLayerWidth[2] = {60, 60}, xLayerSize = 20;
    CRect region{0, 0, 400, 300};
    int blockArrange = 0, frameMargin = 0, backgroundType = 0;
    COLORREF blockText = 0, hBand = 0xEEEEEE, vBand = 0xEEEEEE;
    int frameType = 0;
    int period = 4;
    double freq = 1;
    QString market = QStringLiteral("1001");
    int currency = 0;
    double userCurrency = DBL_MAX;
    QString currencyName;
    int firstYScaleObj = -1, lastYScaleObj = -1;
    int yAxisFormat = 0;
    QStringList userY, userX;
    // Date-times and closes and volumes of the bars (memory types 0 and 7 read the same).
    QList<double> dateTimes, closes, volumes;
    // The market profile's rows (memory type 4): high, low and close by row.
    QList<double> profileHighs, profileLows, profileCloses;
    // Indexes of the first and last visible bar, both inclusive. The defaults 0 and -1 describe an
    // empty view, for which GetPacketViewSize gives 0.
    int start = 0, end = -1, fastModeSize = 1000;
    QList<int> dateChanges;
    double barWidth = 5.0;
    int equiType = 2, fullSize = 0, volumeCandle = 0, showWeekDate = 0;
    int xDecimals = 0, specialScale = 0, specialFormat = 0;
    double xMax = DBL_MAX, xMin = DBL_MAX;
    int rightSpace = 0;
    int firstRealFast = 0, currentPrice = 0;
    double prevClose = DBL_MAX;
    int drawEmpty = 0, forecastShown = 0, gradation = 0;
    double forecast = DBL_MAX;
    mutable QStringList messages;
    int zeroCentre = 0, riseFallType = -1;
    double baseLine = DBL_MAX;
    int fxBuySell = 0, fxType = 0, lastRatioType = 0;
    double prevCloseBuy = DBL_MAX, prevCloseSell = DBL_MAX;
    QList<double> highs, lows;
    int depth3D = 0, ratioMode = 0, depthPixels = 0, yFill = 0, xFill = 0;
    double depthRatio = 0;
    COLORREF yFillColor = 0xC0C0C0, xFillColor = 0xC0C0C0;

    // Bars of the date-times, all visible, with a date change where the date changes.
    void SetBars(const QList<double>& bars, double width)
    {
        dateTimes = bars;
        start = 0;
        // An empty list leaves the end at -1, which again is the empty view.
        end = int(bars.size()) - 1;
        barWidth = width;
        dateChanges.clear();
        // Starts at the second bar, since a change needs a bar before it; the first bar is never
        // listed. Dividing by 1000000 drops a six-digit time: 20240102153000 and 20240103090000
        // become 20240102 and 20240103, so the later index is recorded. Day-only values such as
        // 20240102 and 20240103 both become 20 and record nothing.
        for (int i = 1; i < bars.size(); ++i)
            if (std::trunc(bars[i] / 1000000) != std::trunc(bars[i - 1] / 1000000))
                dateChanges << i;
    }

    int IsAnalysisChart() const override { return analysis; }
    int IsBlockOverlap() const override { return overlap; }
    int GetBlockCount() const override { return blockCount; }
    // Only index 0 has a block. Raising blockCount changes the reported count, but further indexes
    // still give null.
    AxisBlock* GetDrawBlock(int index) const override { return index == 0 ? block : nullptr; }
    AxisBlock* GetCalcBlock(int index) const override { return index == 0 ? block : nullptr; }
    int GetObjPriceType() const override { return priceType; }
    int GetYLayerExist() const override { return yLayerExist; }
    int IsYLayerLeft_Auto() const override { return leftAuto; }
    // The side is 0 or 1 and is used as an index unchecked.
    int GetYLayerWidth(int side) const override { return yLayerWidth[side]; }
    int GetXLayerSize() const override { return xLayerSize; }
    CRect GetBasicBlockRegion(CPoint) const override { return region; }
    CRect GetGraphRect() const override { return region; }
    int GetBlockArrange() const override { return blockArrange; }
    int GetFrameMargin() const override { return frameMargin; }
    COLORREF GetBlockTextColor() const override { return blockText; }
    int GetBackGroundType() const override { return backgroundType; }
    COLORREF GetBlockHBandColor() const override { return hBand; }
    COLORREF GetBlockVBandColor() const override { return vBand; }
    int GetChartFrameType() const override { return frameType; }
    int GetPacketPeriodType() const override { return period; }
    double GetPacketFreqValue() const override { return freq; }
    QString GetBaseCodeMarket() const override { return market; }
    int GetCurrencyScaleType() const override { return currency; }
    double GetUserCurrencyValue() const override { return userCurrency; }
    QString GetUserCurrencyName() const override { return currencyName; }
    int GetFirstYScaleObj() const override { return firstYScaleObj; }
    int GetLastYScaleObj() const override { return lastYScaleObj; }
    int GetYAxisDataFormat() const override { return yAxisFormat; }
    int GetUserYDTCount() const override { return int(userY.size()); }
    QString GetUserYDTString(int index) const override { return userY.value(index); }
    QString GetUserXDTString(int index) const override { return userX.value(index); }
    double GetPacketValue(int memoryType, int dataType, int row) const override
    {
        // Memory type 4 reads the profile lists; every other type reads the bar lists. Highs and
        // lows fall back to the closes when left empty, so a test that sets only closes gets flat
        // bars. Any data type not named here also reads the closes.
        const QList<double>& column = memoryType == 4
                                          ? (dataType == 2 ? profileHighs : (dataType == 3 ? profileLows : profileCloses))
                                          : (dataType == 0   ? dateTimes
                                             : dataType == 5 ? volumes
                                             : dataType == 2 ? (highs.isEmpty() ? closes : highs)
                                             : dataType == 3 ? (lows.isEmpty() ? closes : lows)
                                                             : closes);
        // Columns may be shorter than the date-times, or empty; such rows read as DBL_MAX instead
        // of failing.
        return row >= 0 && row < column.size() ? column[row] : DBL_MAX;
    }
    const double* PacketColumn(int memoryType, int dataType, int& readable) const override
    {
        // Only the date-time column is offered as a direct array. For the others the count is 0
        // and the pointer null, which leaves GetPacketValue as the way to read them. The pointer
        // lasts only until dateTimes is changed.
        readable = memoryType == 4 || dataType != 0 ? 0 : int(dateTimes.size());
        return readable > 0 ? dateTimes.constData() : nullptr;
    }
    int GetPacketTotSize() const override { return int(dateTimes.size()); }
    int GetStartIndex() const override { return start; }
    int GetEndIndex() const override { return end; }
    int GetPacketViewSize() const override { return end - start + 1; }
    int GetFastModeViewSize() const override { return fastModeSize; }
    int GetDateChangeSize() const override { return int(dateChanges.size()); }
    int GetDateChangeIndex(int j) const override { return dateChanges.value(j, -1); }
    // Takes an index relative to the first visible bar and gives the bar's left edge. Truncation
    // makes steps uneven for fractional widths: at 5.5 pixels, bars 1, 2 and 3 start at 5, 11 and
    // 16. The region's left edge is not added.
    int CalcXPos(int relativeIndex) const override { return int(std::trunc(relativeIndex * barWidth)); }
    int CalcXPos(double value, double max, double min) const override
    {
        // The maximum lies at x = 0 and the minimum at the full width: in the range 100 to 0 over
        // 400 pixels, the value 25 gives 300. Equal ends, including both unset, give 0 to avoid a
        // division by zero.
        return max == min ? 0 : int(std::trunc((max - value) / (max - min) * region.Width()));
    }
    // Unlike CalcXPos, this takes an absolute bar index. With start 10 and width 7, bar 12 begins
    // at 14 and its centre is 17.
    int CalcXCenter_EquiItem(int index) const override { return CalcXPos(index - start) + int(barWidth / 2); }
    double CalcXWidth(int) const override { return barWidth; }
    // Gives an index relative to the first visible bar, so start must be added for an absolute
    // one. It is not limited to the bars that exist.
    int CalcXIdx(int x) const override { return barWidth > 0 ? int(x / barWidth) : 0; }
    int GetEquiItemWidthType() const override { return equiType; }
    int IsFullSizeStatus() const override { return fullSize; }
    int IsVolumeCandle() const override { return volumeCandle; }
    int IsShowWeekDate() const override { return showWeekDate; }
    int GetXLayerFloatingPoint() const override { return xDecimals; }
    int GetSpecialPowerScale() const override { return specialScale; }
    int GetSpecialValueFormat() const override { return specialFormat; }
    double GetPriceXMaxValue() const override { return xMax; }
    double GetPriceXMinValue() const override { return xMin; }
    int GetRightSpacePixelSize() const override { return rightSpace; }
    int IsFirstRealFastDraw() const override { return firstRealFast; }
    int GetCurrentPriceIndex() const override { return currentPrice; }
    double GetPrevCloseValue(int) const override { return prevClose; }
    int IsDrawEmptyData() const override { return drawEmpty; }
    int IsDspForecastClose() const override { return forecastShown; }
    double GetForecastClose() const override { return forecast; }
    int IsYLastGradation() const override { return gradation; }
    int IsZeroPosCenter() const override { return zeroCentre; }
    int GetRiseFallBaseType() const override { return riseFallType; }
    double GetBaseLineValue(int, int) const override { return baseLine; }
    int IsFX1TickBuySellType() const override { return fxBuySell; }
    int GetFXBuySellType() const override { return fxType; }
    double GetPrevClose() const override { return prevCloseBuy; }
    double GetPrevClose_Sell() const override { return prevCloseSell; }
    int GetYLastRatioType() const override { return lastRatioType; }
    int Is3DGraphDraw() const override { return depth3D; }
    double Get3DDepthRatio() const override { return depthRatio; }
    int Is3DDepthRatio_Pixel() const override { return ratioMode; }
    int Get3DDepthYAxisPixel() const override { return depthPixels; }
    int Get3DDepthXAxisPixel() const override { return depthPixels; }
    int Is3DYAxisBkFill() const override { return yFill; }
    COLORREF Get3DYAxisBkColor() const override { return yFillColor; }
    int Is3DXAxisBkFill() const override { return xFill; }
    COLORREF Get3DXAxisBkColor() const override { return xFillColor; }
    // Texts are collected in call order for the test to inspect; the list is mutable because this
    // override is const.
    void MessageDisplay(const QString& text, int) const override { messages << text; }
};

