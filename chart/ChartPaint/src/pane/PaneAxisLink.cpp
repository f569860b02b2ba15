#include "PaneAxisLink.h"

#include "BlockAxisLink.h"
#include "CalcBlock.h"
#include "CalcBlockAxisLink.h"
#include "DrawBlock.h"

#include "ChartKernel/PacketMemory.h"

int PaneAxisLink::IsAnalysisChart() const
{
    return m_pane.IsAnalysisChart();
}

int PaneAxisLink::IsBlockOverlap() const
{
    return m_pane.IsBlockOverlap();
}

int PaneAxisLink::GetBlockCount() const
{
    return m_pane.GetBlockCount();
}

AxisBlock* PaneAxisLink::GetDrawBlock(int index) const
{
    const CDrawBlock* block = m_pane.GetDrawBlock(index);
    return block ? block->GetAxisLink() : nullptr;
}

AxisBlock* PaneAxisLink::GetCalcBlock(int index) const
{
    const CCalcBlock* block = m_pane.GetCalcBlock(index);
    return block ? block->GetAxisLink() : nullptr;
}

int PaneAxisLink::GetObjPriceType() const
{
    return m_pane.GetObjPriceType();
}

int PaneAxisLink::GetYLayerExist() const
{
    return m_pane.GetYLayerExist();
}

int PaneAxisLink::IsYLayerLeft_Auto() const
{
    return m_pane.IsYLayerLeft_Auto();
}

int PaneAxisLink::GetYLayerWidth(int side) const
{
    return m_pane.GetYLayerWidth(side);
}

int PaneAxisLink::GetXLayerSize() const
{
    return m_pane.GetXLayerSize();
}

CRect PaneAxisLink::GetBasicBlockRegion(CPoint point) const
{
    return m_pane.GetBasicBlockRegion(point);
}

CRect PaneAxisLink::GetGraphRect() const
{
    return m_pane.GetBasicBlockRegion();
}

int PaneAxisLink::GetBlockArrange() const
{
    return m_pane.GetBlockArrange();
}

int PaneAxisLink::GetFrameMargin() const
{
    return m_pane.GetFrameMargin();
}

COLORREF PaneAxisLink::GetBlockTextColor() const
{
    return m_pane.GetBlockTextColor();
}

int PaneAxisLink::GetBackGroundType() const
{
    return m_pane.GetBackGroundType();
}

COLORREF PaneAxisLink::GetBlockHBandColor() const
{
    return m_pane.GetBlockHBandColor();
}

COLORREF PaneAxisLink::GetBlockVBandColor() const
{
    return m_pane.GetBlockVBandColor();
}

int PaneAxisLink::GetChartFrameType() const
{
    return m_pane.GetChartFrameType();
}

int PaneAxisLink::GetPacketPeriodType() const
{
    return m_pane.GetPacketPeriodType();
}

double PaneAxisLink::GetPacketFreqValue() const
{
    return m_pane.GetPacketFreqValues(m_pane.GetPacketPeriodType());
}

QString PaneAxisLink::GetBaseCodeMarket() const
{
    return m_pane.GetBaseCodeMarket();
}

int PaneAxisLink::GetCurrencyScaleType() const
{
    return m_pane.GetCurrencyScaleType();
}

double PaneAxisLink::GetUserCurrencyValue() const
{
    return m_pane.GetUserCurrencyValue();
}

QString PaneAxisLink::GetUserCurrencyName() const
{
    return m_pane.GetUserCurrencyName();
}

int PaneAxisLink::GetFirstYScaleObj() const
{
    return m_pane.GetFirstYScaleObj();
}

int PaneAxisLink::GetLastYScaleObj() const
{
    return m_pane.GetLastYScaleObj();
}

int PaneAxisLink::GetYAxisDataFormat() const
{
    return m_pane.GetYAxisDataFormat();
}

int PaneAxisLink::GetUserYDTCount() const
{
    return m_pane.GetUserYDTCount();
}

QString PaneAxisLink::GetUserYDTString(int index) const
{
    return m_pane.GetUserYDTString(index);
}

QString PaneAxisLink::GetUserXDTString(int index) const
{
    return m_pane.GetUserXDTString(index);
}

double PaneAxisLink::GetPacketValue(int memoryType, int dataType, int row) const
{
    const CPacketMemory* store = m_pane.GetPacket(memoryType);
    return store ? store->GetValue(ENPacketDataType(dataType), row) : DBL_MAX;
}

const double* PaneAxisLink::PacketColumn(int memoryType, int dataType, int& readable) const
{
    readable = 0;
    const CPacketMemory* store = m_pane.GetPacket(memoryType);
    return store ? store->ColumnValues(ENPacketDataType(dataType), &readable) : nullptr;
}

int PaneAxisLink::GetPacketTotSize() const
{
    return m_pane.GetPacketTotSize();
}

int PaneAxisLink::GetStartIndex() const
{
    return m_pane.GetStartIndex();
}

int PaneAxisLink::GetEndIndex() const
{
    return m_pane.GetEndIndex();
}

int PaneAxisLink::GetPacketViewSize() const
{
    return m_pane.GetPacketViewSize();
}

int PaneAxisLink::GetFastModeViewSize() const
{
    return m_pane.GetFastModeViewSize();
}

int PaneAxisLink::GetDateChangeSize() const
{
    return m_pane.GetDateChangeSize();
}

int PaneAxisLink::GetDateChangeIndex(int j) const
{
    return m_pane.GetDateChangeIndex(j);
}

int PaneAxisLink::CalcXPos(int relativeIndex) const
{
    return m_pane.CalcXPos(relativeIndex);
}

int PaneAxisLink::CalcXPos(double value, double max, double min) const
{
    return m_pane.CalcXPos(value, max, min);
}

int PaneAxisLink::CalcXCenter_EquiItem(int index) const
{
    return m_pane.CalcXCenter_EquiItem(index);
}

double PaneAxisLink::CalcXWidth(int index) const
{
    return m_pane.CalcXWidth(index);
}

int PaneAxisLink::CalcXIdx(int x) const
{
    return m_pane.CalcXIdx(x);
}

int PaneAxisLink::GetEquiItemWidthType() const
{
    return m_pane.GetEquiWidthType();
}

int PaneAxisLink::IsFullSizeStatus() const
{
    return m_pane.IsFullSizeStatus();
}

int PaneAxisLink::IsVolumeCandle() const
{
    return m_pane.IsVolumeCandle();
}

int PaneAxisLink::IsShowWeekDate() const
{
    return m_pane.IsShowWeekDate();
}

int PaneAxisLink::GetXLayerFloatingPoint() const
{
    return m_pane.GetXLayerFloatingPoint();
}

int PaneAxisLink::GetSpecialPowerScale() const
{
    // The special-chart block's volume format: the power of ten its volumes are shown in.
    const CCalcBlock* special = m_pane.IsAnalysisChart() ? m_pane.GetCalcBlock(0) : nullptr;
    return special ? special->m_nVolFmtOption : 0;
}

int PaneAxisLink::GetSpecialValueFormat() const
{
    // The special-chart block's thousands separators (a volume axis of millions is read so).
    const CCalcBlock* special = m_pane.IsAnalysisChart() ? m_pane.GetCalcBlock(0) : nullptr;
    return special ? special->m_nPriceFmtOption : 0;
}

double PaneAxisLink::GetPriceXMaxValue() const
{
    return m_pane.GetPriceXMaxValue();
}

double PaneAxisLink::GetPriceXMinValue() const
{
    return m_pane.GetPriceXMinValue();
}

int PaneAxisLink::GetRightSpacePixelSize() const
{
    return m_pane.GetRightSpacePixelSize();
}

int PaneAxisLink::IsZeroPosCenter() const
{
    return m_pane.IsZeroPosCenter();
}

int PaneAxisLink::GetRiseFallBaseType() const
{
    return m_pane.GetRiseFallBaseType();
}

double PaneAxisLink::GetBaseLineValue(int type, int index) const
{
    return m_pane.GetBaseLineValue(type, index);
}

int PaneAxisLink::IsFirstRealFastDraw() const
{
    return m_pane.IsFirstRealFastDraw();
}

int PaneAxisLink::GetCurrentPriceIndex() const
{
    return m_pane.GetCurrentPriceIndex();
}

double PaneAxisLink::GetPrevCloseValue(int record) const
{
    return m_pane.GetPrevCloseValue(record);
}

int PaneAxisLink::IsFX1TickBuySellType() const
{
    return m_pane.IsOneTickChart();
}

int PaneAxisLink::GetFXBuySellType() const
{
    return m_pane.GetFXBuySellType();
}

double PaneAxisLink::GetPrevClose() const
{
    return m_pane.GetPrevClose();
}

double PaneAxisLink::GetPrevClose_Sell() const
{
    return m_pane.GetPrevClose_Sell();
}

int PaneAxisLink::GetYLastRatioType() const
{
    return m_pane.GetYLastRatioType();
}

int PaneAxisLink::IsDrawEmptyData() const
{
    return m_pane.IsDrawEmptyData();
}

int PaneAxisLink::IsDspForecastClose() const
{
    return m_pane.IsDspForecastClose();
}

double PaneAxisLink::GetForecastClose() const
{
    return m_pane.GetForecastClose();
}

int PaneAxisLink::IsYLastGradation() const
{
    return m_pane.IsYLastGradation();
}

int PaneAxisLink::Is3DGraphDraw() const
{
    return m_pane.Is3DGraphDraw();
}

double PaneAxisLink::Get3DDepthRatio() const
{
    return m_pane.Get3DDepthRatio();
}

int PaneAxisLink::Is3DDepthRatio_Pixel() const
{
    return m_pane.Is3DDepthRatio_Pixel();
}

int PaneAxisLink::Get3DDepthYAxisPixel() const
{
    return m_pane.Get3DDepthYAxisPixel();
}

int PaneAxisLink::Get3DDepthXAxisPixel() const
{
    return m_pane.Get3DDepthXAxisPixel();
}

int PaneAxisLink::Is3DYAxisBkFill() const
{
    return m_pane.Is3DYAxisBkFill();
}

COLORREF PaneAxisLink::Get3DYAxisBkColor() const
{
    return m_pane.Get3DYAxisBkColor();
}

int PaneAxisLink::Is3DXAxisBkFill() const
{
    return m_pane.Is3DXAxisBkFill();
}

COLORREF PaneAxisLink::Get3DXAxisBkColor() const
{
    return m_pane.Get3DXAxisBkColor();
}

void PaneAxisLink::MessageDisplay(const QString& text, int time) const
{
    m_pane.MessageDisplay(text, time);
}
