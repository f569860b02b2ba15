#pragma once

#include "platform/WinGeometry.h"
#include "platform/WinTypes.h"

#include <QFont>
#include <QString>

#include <cfloat>

// What the value and time axes read of the chart-object or special-chart block they label.
// The blocks implement it; tests fake it.
class AxisBlock {
public:
    virtual ~AxisBlock() = default;

    virtual CRect GetBlockRect() const = 0;
    virtual int IsInvertYAxis() const = 0;
    virtual int HasPriceObject() const = 0;
    virtual int HasVolumeObject() const = 0;
    // Decimals (or a notation code from 'A') and value unit of the whole block and of its
    // selected object.
    virtual int GetFirstFloatPoint() const = 0;
    virtual double GetFirstFloatingValue() const = 0;
    virtual int GetSelObjFloatPoint() const = 0;
    virtual double GetSelObjFloatingValue() const = 0;
    // The same for the object at a list position (0 and 1.0 outside the list); a block
    // without decimals of its own objects answers its whole-block values.
    virtual int GetIndexFloatPoint(int) const { return GetFirstFloatPoint(); }
    virtual double GetIndexFloatingValue(int) const { return GetFirstFloatingValue(); }
    virtual int IsCommaValue() const = 0;
    virtual int GetUnitExponent() const = 0;
    virtual int GetFirstObjYScaleType() const = 0;
    virtual int GetFirstObjKind() const = 0;
    virtual int GetPriceKind() const = 0;
    virtual int IsCompareRateScale() const = 0;
    // The base the compare-rate scale measures in percent from.
    virtual double GetCompareBaseValue() const { return DBL_MAX; }
    virtual int GetCompareMode() const = 0;
    virtual int IsZeroBaseScale() const = 0;
    // The block's ranges: 0 type 0, 1 type 1, 2 the third range, 3 the compare rate range.
    virtual void GetYRange(int which, double& max, double& min) const = 0;
    virtual double GetObjYMaxValue(int position) const = 0;
    virtual double GetObjYMinValue(int position) const = 0;
    virtual void GetSelObjYMaxMin(double& max, double& min) const = 0;
    virtual int GetSelObjYScaleType() const = 0;
    // The pixel of a value in the block on the range max..min (the volume scale from zero).
    virtual int CalcYPosInRange(double value, double max, double min, int volumeScale) const = 0;

    // The chart objects marked on the value axis: kind, element count, and the last value
    // and the one before it of an element (row -1 and -2). A special-chart block answers
    // with its scale objects and their last-value labels.
    virtual int GetObjectCount() const = 0;
    virtual int GetObjectKind(int position) const = 0;
    virtual int GetObjectElementCount(int position) const = 0;
    virtual double GetObjElementValue(int position, int element, int row) const = 0;
    virtual int GetYLastDataInfo_1() const = 0;
    // A special chart's last-price mark: its own current price or its series' close at the
    // last visible element; DBL_MAX where the price series' close at the last visible bar
    // is the mark.
    virtual double GetLastPriceMark() const { return DBL_MAX; }
    // Special charts: a cycle chart's range with its base value, its rate flag (0: values
    // shown as rates on the rate range), and the market profile's row mode.
    virtual void GetCycleRange(double& max, double& min, double& base) const = 0;
    virtual int GetRateFlag() const = 0;
    virtual int GetProfileRowMode() const = 0;
    // The price column the block draws its highs from (ENPacketDataType).
    virtual int GetHighPacketType() const = 0;
    virtual COLORREF GetCandleColor(int direction) const = 0;
};

// What the axes read of their pane. The pane implements it; tests fake it.
class AxisPane {
public:
    virtual ~AxisPane() = default;

    // Layout and kind.
    virtual int IsAnalysisChart() const = 0;
    virtual int IsBlockOverlap() const = 0;
    virtual int GetBlockCount() const = 0;
    virtual AxisBlock* GetDrawBlock(int index) const = 0;
    virtual AxisBlock* GetCalcBlock(int index) const = 0;
    virtual int GetObjPriceType() const = 0;
    virtual int GetYLayerExist() const = 0;
    virtual int IsYLayerLeft_Auto() const = 0;
    virtual int GetYLayerWidth(int side) const = 0;
    virtual int GetXLayerSize() const = 0;
    virtual CRect GetBasicBlockRegion(CPoint point) const = 0;
    virtual CRect GetGraphRect() const = 0;
    virtual int GetBlockArrange() const = 0;
    virtual int GetFrameMargin() const = 0;
    virtual COLORREF GetBlockTextColor() const = 0;
    virtual int GetBackGroundType() const = 0;
    virtual COLORREF GetBlockHBandColor() const = 0;
    virtual COLORREF GetBlockVBandColor() const = 0;
    virtual int GetChartFrameType() const = 0;

    // Market and scale settings.
    virtual int GetPacketPeriodType() const = 0;
    virtual double GetPacketFreqValue() const = 0;
    virtual QString GetBaseCodeMarket() const = 0;
    virtual int GetCurrencyScaleType() const = 0;
    virtual double GetUserCurrencyValue() const = 0;
    virtual QString GetUserCurrencyName() const = 0;
    virtual int GetFirstYScaleObj() const = 0;
    virtual int GetLastYScaleObj() const = 0;
    virtual int GetYAxisDataFormat() const = 0;
    virtual int GetUserYDTCount() const = 0;
    virtual QString GetUserYDTString(int index) const = 0;
    virtual QString GetUserXDTString(int index) const = 0;

    // Data: a column of one of the pane's stores (DBL_MAX outside it), the visible range.
    virtual double GetPacketValue(int memoryType, int dataType, int row) const = 0;
    // The same column's values in one array, `readable` of them (none where the pane keeps
    // no such array): a dense chart's axis reads tens of thousands at a draw.
    virtual const double* PacketColumn(int memoryType, int dataType, int& readable) const
    {
        (void)memoryType;
        (void)dataType;
        readable = 0;
        return nullptr;
    }
    virtual int GetPacketTotSize() const = 0;
    virtual int GetStartIndex() const = 0;
    virtual int GetEndIndex() const = 0;
    virtual int GetPacketViewSize() const = 0;
    virtual int GetFastModeViewSize() const = 0;
    virtual int GetDateChangeSize() const = 0;
    virtual int GetDateChangeIndex(int j) const = 0;

    // Coordinates of bars (Part of the pane's coordinate service).
    virtual int CalcXPos(int relativeIndex) const = 0;
    virtual int CalcXPos(double value, double max, double min) const = 0;
    virtual int CalcXCenter_EquiItem(int index) const = 0;
    virtual double CalcXWidth(int index) const = 0;
    virtual int CalcXIdx(int x) const = 0;
    virtual int GetEquiItemWidthType() const = 0;
    virtual int IsFullSizeStatus() const = 0;
    virtual int IsVolumeCandle() const = 0;
    virtual int IsShowWeekDate() const = 0;
    virtual int GetXLayerFloatingPoint() const = 0;
    virtual int GetSpecialPowerScale() const = 0;
    virtual int GetSpecialValueFormat() const = 0;
    virtual double GetPriceXMaxValue() const = 0;
    virtual double GetPriceXMinValue() const = 0;
    virtual int GetRightSpacePixelSize() const = 0;
    // Horizontal value axes with zero in the middle (price kinds 33 and 34), and the base line
    // whose value keeps its place there.
    virtual int IsZeroPosCenter() const = 0;
    virtual int GetRiseFallBaseType() const = 0;
    virtual double GetBaseLineValue(int type, int index) const = 0;

    // Last-value marks.
    virtual int IsFirstRealFastDraw() const = 0;
    virtual int GetCurrentPriceIndex() const = 0;
    virtual double GetPrevCloseValue(int record) const = 0;
    // Foreign-exchange panes that show a buy and a sell price: each has its previous close.
    virtual int IsFX1TickBuySellType() const = 0;
    virtual int GetFXBuySellType() const = 0;
    virtual double GetPrevClose() const = 0;
    virtual double GetPrevClose_Sell() const = 0;
    virtual int GetYLastRatioType() const = 0;
    virtual int IsDrawEmptyData() const = 0;
    virtual int IsDspForecastClose() const = 0;
    virtual double GetForecastClose() const = 0;
    virtual int IsYLastGradation() const = 0;

    // Drawing in 3-D: the depth as a share of the graph's height (ratio mode) or in pixels,
    // and the fills of the axes' sides.
    virtual int Is3DGraphDraw() const = 0;
    virtual double Get3DDepthRatio() const = 0;
    virtual int Is3DDepthRatio_Pixel() const = 0;
    virtual int Get3DDepthYAxisPixel() const = 0;
    virtual int Get3DDepthXAxisPixel() const = 0;
    virtual int Is3DYAxisBkFill() const = 0;
    virtual COLORREF Get3DYAxisBkColor() const = 0;
    virtual int Is3DXAxisBkFill() const = 0;
    virtual COLORREF Get3DXAxisBkColor() const = 0;

    // A message shown to the user for that many milliseconds.
    virtual void MessageDisplay(const QString& text, int time) const = 0;
};
