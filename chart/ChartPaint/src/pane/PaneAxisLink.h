#pragma once

#include "axes/AxisPane.h"

class CBasicBlock;

// What the value and time axes read of their pane, answered by the pane. Where the pane
// keeps nothing yet (bands, date changes, special-chart formats) the answer is neutral.
class PaneAxisLink : public AxisPane {
public:
    explicit PaneAxisLink(CBasicBlock& pane) : m_pane(pane) {}

    int IsAnalysisChart() const override;
    int IsBlockOverlap() const override;
    int GetBlockCount() const override;
    AxisBlock* GetDrawBlock(int index) const override;
    AxisBlock* GetCalcBlock(int index) const override;
    int GetObjPriceType() const override;
    int GetYLayerExist() const override;
    int IsYLayerLeft_Auto() const override;
    int GetYLayerWidth(int side) const override;
    int GetXLayerSize() const override;
    CRect GetBasicBlockRegion(CPoint point) const override;
    CRect GetGraphRect() const override;
    int GetBlockArrange() const override;
    int GetFrameMargin() const override;
    COLORREF GetBlockTextColor() const override;
    int GetBackGroundType() const override;
    COLORREF GetBlockHBandColor() const override;
    COLORREF GetBlockVBandColor() const override;
    int GetChartFrameType() const override;
    int GetPacketPeriodType() const override;
    double GetPacketFreqValue() const override;
    QString GetBaseCodeMarket() const override;
    int GetCurrencyScaleType() const override;
    double GetUserCurrencyValue() const override;
    QString GetUserCurrencyName() const override;
    int GetFirstYScaleObj() const override;
    int GetLastYScaleObj() const override;
    int GetYAxisDataFormat() const override;
    int GetUserYDTCount() const override;
    QString GetUserYDTString(int index) const override;
    QString GetUserXDTString(int index) const override;
    double GetPacketValue(int memoryType, int dataType, int row) const override;
    const double* PacketColumn(int memoryType, int dataType, int& readable) const override;
    int GetPacketTotSize() const override;
    int GetStartIndex() const override;
    int GetEndIndex() const override;
    int GetPacketViewSize() const override;
    int GetFastModeViewSize() const override;
    int GetDateChangeSize() const override;
    int GetDateChangeIndex(int j) const override;
    int CalcXPos(int relativeIndex) const override;
    int CalcXPos(double value, double max, double min) const override;
    int CalcXCenter_EquiItem(int index) const override;
    double CalcXWidth(int index) const override;
    int CalcXIdx(int x) const override;
    int GetEquiItemWidthType() const override;
    int IsFullSizeStatus() const override;
    int IsVolumeCandle() const override;
    int IsShowWeekDate() const override;
    int GetXLayerFloatingPoint() const override;
    int GetSpecialPowerScale() const override;
    int GetSpecialValueFormat() const override;
    double GetPriceXMaxValue() const override;
    double GetPriceXMinValue() const override;
    int GetRightSpacePixelSize() const override;
    int IsZeroPosCenter() const override;
    int GetRiseFallBaseType() const override;
    double GetBaseLineValue(int type, int index) const override;
    int IsFirstRealFastDraw() const override;
    int GetCurrentPriceIndex() const override;
    double GetPrevCloseValue(int record) const override;
    int IsFX1TickBuySellType() const override;
    int GetFXBuySellType() const override;
    double GetPrevClose() const override;
    double GetPrevClose_Sell() const override;
    int GetYLastRatioType() const override;
    int IsDrawEmptyData() const override;
    int IsDspForecastClose() const override;
    double GetForecastClose() const override;
    int IsYLastGradation() const override;
    int Is3DGraphDraw() const override;
    double Get3DDepthRatio() const override;
    int Is3DDepthRatio_Pixel() const override;
    int Get3DDepthYAxisPixel() const override;
    int Get3DDepthXAxisPixel() const override;
    int Is3DYAxisBkFill() const override;
    COLORREF Get3DYAxisBkColor() const override;
    int Is3DXAxisBkFill() const override;
    COLORREF Get3DXAxisBkColor() const override;
    void MessageDisplay(const QString& text, int time) const override;

private:
    CBasicBlock& m_pane;
};
