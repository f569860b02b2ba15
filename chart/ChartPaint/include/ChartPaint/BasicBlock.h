#pragma once

#include "ChartPaint/Drawing.h"
#include "ChartPaint/PaneRecords.h"
#include "ChartDialogs/ToolKinds.h"
#include "ChartDialogs/ToolRecords.h"

#include "ChartDataStore/DescriptorFields.h"
#include "ChartDataStore/ObjectTypes.h"
#include "ChartKernel/ChartMessages.h"
#include "ChartWidgets/MouseWnd.h"
#include "platform/Export.h"
#include "platform/WinGeometry.h"
#include "platform/WinTypes.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QRegion>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class CANALDraw;
class CBlockChain;
class CCalcBlock;
class CCalculator;
class CLastBarFormula;
class CPacket;
class CDrawBlock;
class CGlobalMemDC;
class CObjectIndex;
class COptimizer;
class CPacketMemory;
class CProperty_ANAL;
class CProperty_BASE;
class CQuoteWnd;
class QCursor;
struct tagANALTextKillFocus;
class CProperty_FILL;
class CProperty_INDICA;
class CProperty_OPTIMIZE;
class CProperty_PATTERN;
class CProperty_REGION;
class CProperty_SIGNAL;
class CProperty_VOLUME;
class CProperty_YLAYER;
class CXLayer;
class PaneAxisLink;
class PaneToolLink;

using ENYLayerExistType = int;     // 0 both axes, 1 left, 2 right, 3 right and an automatic left
using ENYLayerPosType = int;       // 0 left, 1 right
using ENBlockDeleteType = int;     // 0, 100, 1, 2, 3, -1
using ENPacketMemoryType = int;    // the ten stores: 0 main, 5 volume candles, 7 special charts, 9 currency
using ENBaseLineType = int;
using ENLogicVarPriceType = int;

constexpr int PACKET_MEMORY_COUNT = 10;
// A pane holds at most this many chart-object blocks: indices 0-99 address blocks.
constexpr int MAX_DRAW_BLOCK_COUNT = 100;

// Messages of a pane to its parent windows.
// WM_CHART_USER_MESSAGE (ChartMessages.h): wParam the duration in ms, lParam the wide text.
// WM_CHART_HOST_EVENT (ChartMessages.h): wParam (control id << 16) | code, lParam a wide text.
constexpr UINT WM_CHART_DATATIP_EVENT = 0x880; // wParam 11 a compared item deleted, lParam "ALL"
// The data-grid, data-trace and data-watch windows refresh after the object list changed:
// WM_CHART_DATAGRID_UPDATE, WM_CHART_DATATRACE_UPDATE, WM_CHART_DATAWATCH_UPDATE
// (ChartMessages.h) with wParam 1, lParam 1.
constexpr WPARAM CHART_HOST_MARKET_DELETED = 52;
// A strategy's order signal; lParam a tagStrategyOrderInfo*, valid during the call.
constexpr WPARAM CHART_HOST_STRATEGY_ORDER = 53;
constexpr WPARAM CHART_DATATIP_COMPARE_DELETED = 11;

// How long the chart window shows a pane's message: 1 ms or less stands for 1.5 seconds.
constexpr int ChartMessageShowTime(int duration)
{
    return duration <= 1 ? 1500 : duration;
}

// One pane of the chart area: the data series of one item, the chart-object blocks (or the
// two special-chart blocks) that draw them, the time axis, the pane-wide settings and the
// item's market values. The fields keep their order; the operations are declared by concern
// and defined in one BasicBlock<Concern>.cpp each. A block index that addresses no block is
// logged and answered with the operation's "nothing done" value.
class KAVRA_EXPORT CBasicBlock : public CDrawing {
    friend class CDrawBlock;

public:
    CBasicBlock(CBlockChain* blockChain, CGlobalMemDC* memDC);
    ~CBasicBlock() override;
    CBasicBlock(const CBasicBlock&) = delete;
    CBasicBlock& operator=(const CBasicBlock&) = delete;

    // Links and owned parts.
    CGlobalMemDC* GetMemDC() const { return m_pMemDC; }
    CBlockChain* GetBlockChain() const { return m_pBlockChain; }
    KAVRA_FIELD(HWND, ParentWnd, 0)
    KAVRA_FIELD(HWND, ParentCtrl, 0)
    KAVRA_FIELD(HWND, ParentMger, 0)

    CCalcBlock* GetCalcBlock(int i) const;
    CDrawBlock* GetDrawBlock(int i) const;
    KAVRA_FLAG(AnalysisChart, 0)
    int GetBlockCount() const;
    ENYLayerExistType GetYLayerExist() const;
    int GetYLayerWidth(ENYLayerPosType side) const;

    // Regions and colours.
    KAVRA_READ_FIELD(CRect, BlockRegion, {})
    CRect GetBasicBlockRegion() const { return m_BasicBlockRegion; }
    KAVRA_READ_FIELD(CRect, NowBasicBlock, {})
    KAVRA_READ_FIELD(int, RowBlockCount, 1)
    KAVRA_READ_FIELD(int, ColumnBlockCount, 1)
    KAVRA_FIELD(COLORREF, BlockBGColor, 0xFFFFFF)
    KAVRA_FIELD(COLORREF, BlockTextColor, 0x000000)
    // The band backgrounds' colours: horizontal bands (background types 8 and 10) behind the
    // value axis' intervals, vertical bands (9 and 10) behind the time axis' intervals.
    KAVRA_FIELD(COLORREF, BlockHBandColor, 0xD3D3D3)
    KAVRA_FIELD(COLORREF, BlockVBandColor, 0x7F7F7F)
    KAVRA_FLAG(MouseTraceDrawStart, 1)
    KAVRA_READ_FIELD(CPoint, OldMouseTracePos, CPoint(-1, -1))
    KAVRA_READ_FIELD(CPoint, OldMouseRegionPos, CPoint(-1, -1))

    // Bar width, title and period.
    KAVRA_FIELD(double, EquiXWidthSize, -1.0)
    KAVRA_FIELD(int, EquiWidthType, -1)
    KAVRA_FIELD(int, TitleChgType, 2)
    KAVRA_FIELD(int, TitleDspType, 4)
    KAVRA_FIELD(int, TitleDirectType, 1)
    KAVRA_FLAG(RealPacketTitleChg, 0)
    KAVRA_FIELD(int, CurrentDataIndex, -1)
    KAVRA_FIELD(int, EmptyFillDataType, 1)
    KAVRA_FIELD(int, PacketFloatingPoint, 0)
    KAVRA_FIELD(int, XLayerFloatingPoint, 0)
    KAVRA_FIELD(int, PacketPeriodType, 4)
    int GetPacketFreqValues(int period) const;
    void SetPacketFreqValues(int period, int value);
    CPacketMemory* GetPacket(ENPacketMemoryType type) const;
    // A new store of the structure type in a slot (the old one goes); null outside the ten.
    CPacketMemory* CreatePacketType(ENPacketMemoryType type, ENPacketStructType structType);
    void AddUserXDTString(const QString& text) { m_UserXDTStrings.append(text); }
    void AddUserYDTString(const QString& text) { m_UserYDTStrings.append(text); }
    int GetUserXDTCount() const { return int(m_UserXDTStrings.size()); }
    int GetUserYDTCount() const { return int(m_UserYDTStrings.size()); }
    QString GetUserXDTString(int i) const { return m_UserXDTStrings.value(i); }
    QString GetUserYDTString(int i) const { return m_UserYDTStrings.value(i); }
    int GetUserXDTString(const QString& text) const { return int(m_UserXDTStrings.indexOf(text)); }
    int GetUserYDTString(const QString& text) const { return int(m_UserYDTStrings.indexOf(text)); }
    double GetPriceMaxValue() const { return m_PriceMaxValue; }
    double GetPriceMinValue() const { return m_PriceMinValue; }
    void SetPriceMaxMinValue(double max, double min);
    double GetPriceXMaxValue() const { return m_PriceXMaxValue; }
    double GetPriceXMinValue() const { return m_PriceXMinValue; }
    void SetPriceXMaxMinValue(double max, double min);
    KAVRA_FLAG(PriceTopMost, 0)
    KAVRA_FLAG(PriceDependYScale, 0)
    KAVRA_FLAG(IndicaBaseScale, 1)
    KAVRA_FLAG(ExistVolumeData, 1)
    KAVRA_FLAG(ExistNews, 0)

    // View window.
    int GetPacketTotSize() const { return m_PacketTotSize; }
    void SetPacketFullSize(int size) { m_PacketTotSize = size; }
    KAVRA_FIELD(int, PacketViewSize, 0)
    KAVRA_FIELD(int, SpaceViewSize, 5)
    KAVRA_FIELD(int, ForceSpaceSize, 0)
    KAVRA_FIELD(int, SpacePixelSize, 10)
    KAVRA_FIELD(int, RightSpacePixelSize, 0)
    KAVRA_FIELD(int, RightSpaceType, 1)
    KAVRA_FIELD(int, ExtrDataSize, 0)
    KAVRA_FIELD(int, ShiftXSize, 0)
    KAVRA_FIELD(int, WeightSize, 0)
    KAVRA_FIELD(int, WeightDataSize, 0)
    KAVRA_FIELD(int, StartIndex, -1)
    KAVRA_FIELD(int, EndIndex, -1)
    KAVRA_FLAG(FullSizeStatus, 0)
    KAVRA_FIELD(int, NewsDTIndex, -1)

    // Layout, item and fonts.
    KAVRA_FLAG(BlockOverlap, 0)
    KAVRA_FLAG(BlockDivLine, 1)
    KAVRA_READ_FIELD(int, LBtnBlockIndex, -1)
    int IsLButtonDownStatus() const { return m_LButtonDownStatus; }
    KAVRA_FLAG(ShowBlockExBtn, 1)
    KAVRA_FLAG(ExpandExButton, 0)
    KAVRA_FLAG(FocusChart, 0)
    KAVRA_FLAG(ShowTitleBar, 1)
    KAVRA_FLAG(ShowTitleCodeName, 0)
    KAVRA_FLAG(ShowTitlePeriod, 0)
    KAVRA_FIELD(QString, BaseCode, {})
    KAVRA_FIELD(QString, BaseCodeName, {})
    KAVRA_FIELD(QString, BaseCodeMarket, {})
    KAVRA_FIELD(QString, BaseCodeMkTask, {})
    KAVRA_FIELD(QString, BaseCodeGubun, {})
    // The system's and the user's chart folders, given to the objects and tools of the pane.
    KAVRA_FIELD(QString, PathChtSys, {})
    KAVRA_FIELD(QString, PathChtUser, {})
    // The chart window's FX order mode (-1 none): its price and volume carry a second (sell)
    // series, as on the two-sided FX market.
    KAVRA_FIELD(int, FX_Order_Chart, -1)
    KAVRA_FIELD(int, BlockFontWeight, 400)
    KAVRA_FIELD(int, BlockFontSize, 9)
    KAVRA_FIELD(QString, BlockFontName, QStringLiteral("굴림"))
    KAVRA_FLAG(BlockFontItalic, 0)
    KAVRA_FLAG(ShowXLayer, 1)
    KAVRA_FIELD(int, XLayerSize, 20)
    void SetYLayerLeftWidth(int width) { m_YLayerLeftWidth = width; }
    void SetYLayerRightWidth(int width) { m_YLayerRightWidth = width; }
    KAVRA_READ_FIELD(int, RBlockCursor, 0)
    KAVRA_FIELD(int, CloseSignType, -1)
    KAVRA_FIELD(int, BlockArrange, 0)
    KAVRA_FIELD(int, BlockArrangeImp, 0)
    // The screen number of the chart's frame (the futures-exchange screens close differently).
    KAVRA_FIELD(int, ChartScreenNumber, 0)

    // Market values.
    KAVRA_FIELD(double, TodayHighest, DBL_MAX)
    KAVRA_FIELD(double, TodayLowest, DBL_MAX)
    // The pivot and Demark levels in base-line slot order 1-8: centre, support 1, support 2,
    // resistance 2, resistance 1, Demark base, low, high.
    double GetPivotDemark(int slot) const;
    void SetPivotDemark(int slot, double value);
    KAVRA_FIELD(double, TodayOpen_Sell, DBL_MAX)
    KAVRA_FIELD(double, TodayHigh_Sell, DBL_MAX)
    KAVRA_FIELD(double, TodayLow_Sell, DBL_MAX)
    KAVRA_FIELD(double, PrevOpen_Sell, DBL_MAX)
    KAVRA_FIELD(double, PrevHigh_Sell, DBL_MAX)
    KAVRA_FIELD(double, PrevLow_Sell, DBL_MAX)
    KAVRA_FIELD(double, PrevClose_Sell, DBL_MAX)
    KAVRA_FIELD(double, TodayOpen, DBL_MAX)
    KAVRA_FIELD(double, TodayHigh, DBL_MAX)
    KAVRA_FIELD(double, TodayLow, DBL_MAX)
    KAVRA_FIELD(double, PrevOpen, DBL_MAX)
    KAVRA_FIELD(double, PrevHigh, DBL_MAX)
    KAVRA_FIELD(double, PrevLow, DBL_MAX)
    KAVRA_FIELD(double, PrevClose, DBL_MAX)
    double GetLastRealClose() const { return m_LastRealClose; }
    void SetLastRealPrice(double price) { m_LastRealClose = price; }
    KAVRA_FLAG(ShowLastPrevLine, 0)
    KAVRA_FLAG(ShowDateTimeLine, 0)
    KAVRA_FIELD(int, YLastRatioType, 0)
    KAVRA_READ_FIELD(EnFXBuySellType, FXBuySellType, FXBS_NONE)
    // Type 0 shows the one-tick buy/sell sides (every block's one-tick flag on a one-tick
    // chart); any other type turns the flags off.
    void SetFXBuySellType(EnFXBuySellType type);
    EnFXBuySellType Get1TickBSImpType() const { return m_OneTickBSImpType; }
    void Set1TickBSImpType(EnFXBuySellType side) { m_OneTickBSImpType = side; }
    KAVRA_FIELD(EnFXBuySellType, OrderPosImpType, FXBS_NONE)
    KAVRA_FIELD(int, CurrencyScaleType, 0)
    KAVRA_FIELD(double, UserCurrencyValue, 1.0)
    void SetCurrencyLastValue(double value) { m_CurrencyLastValue = value; }
    KAVRA_FIELD(QString, UserCurrencyName, {})
    KAVRA_FIELD(int, RatioScaleType, -1)
    KAVRA_FIELD(int, CurrencyApplyType, 1)

    // Background.
    KAVRA_FIELD(int, BackGroundType, 0)
    KAVRA_FIELD(int, FrameMargin, 0)
    KAVRA_FIELD(int, XAxisDataFormat, 0)
    KAVRA_FLAG(VolumeCandle, 0)

    // Fast mode, comparison, selection and point and figure.
    KAVRA_FIELD(int, FastModeViewSize, 1000)
    KAVRA_FLAG(FirstRealFastDraw, 0)
    KAVRA_FIELD(int, TitlePriceLines, 1)
    KAVRA_FIELD(int, TitleBlockLines, 1)
    KAVRA_FIELD(int, CompareBaseIndex, -1)
    int GetCompareScale() const { return m_CompareScale; }
    int GetCompareScaleType() const { return m_CompareScale; }
    void SetCompareScale(int scale) { m_CompareScale = scale; }
    KAVRA_FIELD(int, ComparePosition, 0)
    KAVRA_FIELD(int, CyclePeriodCount, 2)
    int GetChartSELKind() const { return m_ChartSELKind; }
    int GetChartSELedYIndex() const { return m_ChartSELedYIndex; }
    int GetChartSELedObjIndex() const { return m_ChartSELedObjIndex; }
    void SetChartSELKind(int kind, int yIndex, int objIndex);
    KAVRA_FLAG(PNFAngleSquare, 0)
    KAVRA_READ_FIELD(double, PNFLastDateTime, DBL_MAX)
    KAVRA_FLAG(ShowPNFDTChange, 1)
    void SetChartWorkspacePropMode(int mode) { m_ChartWorkspacePropMode = mode; }
    ENPriceKindType GetPriceKind() const { return m_PriceKind; }
    // Switches the chart type (BasicBlockPropertyChanges.cpp).
    void ChangePriceKindType(ENPriceKindType kind);
    // The special series of kind 10-14 computed anew from the prices, after the kind's
    // settings are read again when reload is 1; other kinds only read their settings
    // (BasicBlockComplexCalc.cpp).
    void AddComplexCalcObject(ENPriceKindType kind, int reload);
    tagBaseLineInfo GetBaseLineInfo() const { return m_BaseLineInfo; }
    void SetBaseLineInfo(const tagBaseLineInfo& info, int count);
    int GetBaseLineCount() const { return m_BaseLineCount; }
    KAVRA_FLAG(MKProfie_PriceLine, 1)
    KAVRA_FIELD(int, ImportEventType, 2)
    KAVRA_FLAG(DataImportSelect, 1)
    KAVRA_READ_FIELD(int, ChartFrameType, 0)
    // Frame types 4 and 5 hide the volume's maximum and minimum, 5 the price's too.
    void SetChartFrameType(int type);
    KAVRA_FLAG(OnlyCloseExist, 0)
    KAVRA_FIELD(int, ANALPeriodChange, 0)

    // Display options, orders, events and pattern search.
    KAVRA_FLAG(YLayerLeft_Auto, 0)
    KAVRA_FLAG(YLastGradation, 1)
    KAVRA_FIELD(int, LineEffectType, -1)
    KAVRA_FIELD(COLORREF, LineEffectColor, 0xA9A9A9)
    KAVRA_FLAG(ShowScrollQuote, 0)
    KAVRA_FLAG(ExistScrollQuote, 0)
    KAVRA_FIELD(ENPriceKindType, CalcPriceKind, -1)
    KAVRA_FLAG(DspLockInfo, 1)
    KAVRA_FLAG(DspForecastClose, 1)
    KAVRA_FIELD(double, ForecastClose, DBL_MAX)
    KAVRA_FLAG(EmptyFillChart, 0)
    KAVRA_FLAG(DrawEmptyData, 1)
    KAVRA_FLAG(ScrollPosForceRedraw, 0)
    KAVRA_FIELD(QString, OrderAccount, {})
    KAVRA_FIELD(QString, OrderPassword, {})
    KAVRA_READ_FIELD(double, OrderHogaPrice, DBL_MAX)
    KAVRA_READ_FIELD(double, HogaPriceUnit, DBL_MAX)
    KAVRA_FIELD(unsigned char, OrderPosition, 0)
    KAVRA_FIELD(double, CurrentBuy, DBL_MAX)
    KAVRA_FIELD(double, CurrentSell, DBL_MAX)
    KAVRA_FIELD(int, OrderSignalTopHide, 0)
    KAVRA_FIELD(int, OrderSignalBottomHide, 0)
    KAVRA_READ_FIELD(int, CheckingExStatus, -1)
    KAVRA_READ_FIELD(int, CheckingANALExStatus, -1)
    KAVRA_FIELD(int, EventHistoryOrder, -1)
    KAVRA_READ_FIELD(int, EventHistoryTimeS, -1)
    KAVRA_READ_FIELD(int, EventHistoryTimeE, -1)
    void SetEventTimeStatus(int status) { m_EventTimeStatus = status; }
    KAVRA_FIELD(double, ServeDateTime, DBL_MAX)
    KAVRA_FIELD(int, SI_NeedDragRegion, 0)
    KAVRA_READ_FIELD(COLORREF, SI_RegionColor, 0xD8D8D8)
    KAVRA_READ_FIELD(int, SI_RegionStyle, -1)
    KAVRA_READ_FIELD(COLORREF, SI_LineColor, 0xD8D8D8)
    KAVRA_READ_FIELD(int, SI_LineStyle, 2)
    KAVRA_READ_FIELD(int, SI_LineWeight, 1)
    KAVRA_READ_FIELD(int, SI_StartIndex, -1)
    KAVRA_READ_FIELD(int, SI_EndIndex, -1)
    KAVRA_READ_FIELD(int, SI_PositionIndex, -1)
    KAVRA_FIELD(int, RiseFallBaseType, -1)
    KAVRA_FIELD(int, FirstYScaleObj, -1)
    KAVRA_FIELD(int, LastYScaleObj, -1)
    KAVRA_FIELD(int, CurrentPriceIndex, 0)
    KAVRA_READ_FIELD(double, HorzBaseYValue, DBL_MAX)
    KAVRA_READ_FIELD(COLORREF, HorzBaseColor, 0x000000)
    KAVRA_READ_FIELD(int, HorzBaseLineStyle, 2)
    KAVRA_READ_FIELD(int, HorzBaseLineWeight, 1)
    KAVRA_READ_FIELD(double, VertBaseXValue, DBL_MAX)
    KAVRA_READ_FIELD(COLORREF, VertBaseColor, 0x000000)
    KAVRA_READ_FIELD(int, VertBaseLineStyle, 2)
    KAVRA_READ_FIELD(int, VertBaseLineWeight, 1)
    int IsVertBaseLineExpand() const { return m_VertBaseLineExpand; }
    KAVRA_FIELD(int, PriceSelectEvent, 0)
    KAVRA_FLAG(ChartDesignMode, 0)
    KAVRA_FIELD(int, FormNightMarket, 0)
    KAVRA_FLAG(ChartTimeFractal, 0)
    int GetMultiPeriodInfo(int period) const;
    void SetMultiPeriodInfo(int period, int value);
    int GetNowMultiPeriodInfo() const { return GetMultiPeriodInfo(m_PacketPeriodType); }
    KAVRA_FLAG(MAPriceBoxHighLow, 1)
    KAVRA_FLAG(MultiPeriodHighLow, 1)
    KAVRA_FLAG(ShowSTVolume, 1)
    double GetSameTimeVolume() const { return m_SameTimeVolume; }
    void SetSTVolume(double volume) { m_SameTimeVolume = volume; }
    KAVRA_FIELD(double, STVolumeRatio, DBL_MAX)
    KAVRA_FIELD(QString, PriceCloseTitle, QStringLiteral("종가"))
    KAVRA_FIELD(QString, VolumeObjTitle, QStringLiteral("거래량"))
    // The titles of the close and of the volume, in this order.
    void SetValueNames(const QString& close, const QString& volume)
    {
        m_PriceCloseTitle = close;
        m_VolumeObjTitle = volume;
    }
    // Whether the time axis names the weekday of its day labels.
    KAVRA_FLAG(ShowWeekDate, 0)

    // Group, scatter, pie and 3-D charts; user lines; trades. The per-series accessors
    // ignore a series outside 0-9 (a reader then answers the first entry's default).
    KAVRA_FIELD(int, GroupDataCount, -1)
    KAVRA_FLAG(ShowRatioRadar, 0)
    KAVRA_FLAG(ShowCircleRadar, 0)
    KAVRA_FLAG(ShowLabelText, 0)
    KAVRA_FLAG(ShowSubLabelText, 0)
    KAVRA_FLAG(LineDotDraw, 0)
    KAVRA_FIELD(int, GradientType, 2)
    COLORREF GetGroupLineColor(int i) const;
    void SetGroupLineColor(COLORREF colour, int i);
    int IsGroupBodyFill(int i) const;
    void SetGroupBodyFill(int fill, int i);
    COLORREF GetGroupBodyColor(int i) const;
    void SetGroupBodyColor(COLORREF colour, int i);
    COLORREF GetGradient_To(int i) const;
    void SetGradient_To(COLORREF colour, int i);
    int GetGradient_ToPos(int i) const;
    void SetGradient_ToPos(int position, int i);
    COLORREF GetGroupTextColor(int i) const;
    void SetGroupTextColor(COLORREF colour, int i);
    void SetGroupDataInfo(int i, COLORREF line, int fill, COLORREF body);
    KAVRA_FLAG(ShowScatterLastPos, 1)
    KAVRA_FLAG(ShowScatterLinearLine, 0)
    KAVRA_FIELD(int, YAxisDataFormat, 0)
    KAVRA_FIELD(int, PieSliceIndex, -1)
    KAVRA_FIELD(int, PieSliceRadius, 1)
    KAVRA_FLAG(PieRadarFixCircle, 0)
    KAVRA_FLAG(PieTextFix, 0)
    KAVRA_FLAG(3DGraphDraw, 0)
    KAVRA_FIELD(double, 3DDepthRatio, 0.0)
    KAVRA_FLAG(3DDepthRatio_Pixel, 1)
    KAVRA_FIELD(int, 3DDepthXAxisPixel, 0)
    KAVRA_FIELD(int, 3DDepthYAxisPixel, 0)
    KAVRA_FLAG(3DHorzDepthUpDn, 1)
    KAVRA_FIELD(COLORREF, 3DYAxisBkColor, 0xFFFFFF)
    KAVRA_FIELD(COLORREF, 3DXAxisBkColor, 0xFFFFFF)
    KAVRA_FLAG(3DXAxisBkFill, 0)
    KAVRA_FLAG(3DYAxisBkFill, 0)
    KAVRA_FLAG(ZeroPosCenter, 0)
    KAVRA_FLAG(ZeroPosBottom, 0)
    KAVRA_FIELD(int, CompareEventType, -1)
    QString GetToolTipXTitle() const { return m_ToolTipXTitle; }
    QString GetToolTipYTitle() const { return m_ToolTipYTitle; }
    void SetToolTipTitle(const QString& x, const QString& y);
    int GetUserLineInfoCount() const { return int(m_UserLines.size()); }
    // The line of that id gets the settings, a new one is added; the name is cut to 14
    // characters.
    void SetUserLineInfo(int id, const QString& name, double value, COLORREF colour, int style, int weight, int flag);
    void SetDelUserLineMode(int mode) { m_DelUserLineMode = mode; }
    void SetMouseValueToForm(int mode) { m_MouseValueToForm = mode; }
    KAVRA_FLAG(MMWeightRegion, 1)
    void AddMarketMapInfo(const tagMarketMapInfo& info) { m_MarketMap.append(info); }
    void AddTradeItem(int list, const CTradeItem& item);
    int GetTradeItemCount(int list) const;
    void InitTradeArray(int list);

    // Price bar colours: how a bar whose open equals its close is coloured (1 by the
    // previous close, 2 in its own colour, other values no colour of its own).
    KAVRA_FIELD(int, PrcSameColorType, 0)

    // Set-up and layout (BasicBlock.cpp).
    void InitBasicBlock(HWND parent);
    // A new pane's blocks: the price block (with its issue and swing marks), the volume block
    // and the special-chart block when there is none.
    void MakeFirstBlocks();
    void SetBlockRegion(const CRect& pane, const CRect& plotting);

    // Blocks (BasicBlockBlocks.cpp).
    CDrawBlock* CreateDrawBlock(int index, ENYLayerExistType axes);
    CCalcBlock* CreateCalcBlock(int slot, ENYLayerExistType axes);
    int CopyBlockInfo(CDrawBlock* target, CDrawBlock* source);
    int CopyYLayerInfo(CDrawBlock* target, CDrawBlock* source);
    void ClearAllMainData(int toolMode);
    void ClearAllBlockData(int toolMode, int eventMode);
    void ClearBlockData(int blockFlag, int block, int position, int mode);
    void ClearHeadQueryData();
    void ClearCurrencyQueryData();
    void DeleteBasicBlock(int index, int notify);
    void DeleteBasicBlockAll(ENBlockDeleteType type, int notify);
    void DeletePacketAllList();
    void InitEventHistoryData();
    // EventANALTool: "Drawing tools in a pane".
    int GetANALHistoryCount(int special) const;
    int GetSpecialBlockCount() const { return m_CalcBlockCount; }
    // The records of the special chart's own series its view takes after a build: all of
    // them when they fit the block at the kind's least element width, else as many as fit
    // (the newest); -1 for the kinds that keep the view of the price bars.
    int GetSpecialFitViewSize() const;
    // 1 when the pane shows a special chart of elements of its own (three-line break, point
    // and figure, Renko, Kagi swing, polyline): its view indexes those, not the bars.
    int IsElementSeriesView() const;
    int IsXLayerExist() const { return m_pXLayer != nullptr; }
    const CXLayer* GetXLayer() const { return m_pXLayer; } // test seam

    // Coordinates and calculation entry points (BasicBlockCoordinates.cpp).
    int CalcXPos(int relativeIndex) const;
    int CalcXPos(double value, double max, double min) const;
    double CalcXWidth(int relativeIndex) const;
    int CalcXCenter_EquiItem(int dataIndex) const;
    int CalcXIdx(int x) const;
    int CalcYPos(int block, double value) const;
    double CalcYVal(CPoint point, int rowOnly) const;
    double CalcLeftYVal(CPoint point) const;
    void CalcShiftXSize();
    void AllocVolumeCandle(int count);
    void CalculateVolCandle();
    void Calculate();
    void CalculateReal(ENDataParsingType type, int first, int second);
    void CalculateEventReal(ENDataParsingType type, int first);
    int CalculateNPReal(ENDataParsingType type, double dateTime, double first, double second);
    int CalculateNPReal(ENDataParsingType type, const tagPacketCoreData& bar, int flag);
    KAVRA_FLAG(MouseOnYLayer, 0)

    // Lookups (BasicBlockLookups.cpp).
    int FindChartKindObj(ENObjectKindType kind, int& block, int& object) const;
    int FindChartKindYScaleObj(ENObjectKindType kind, ENObjectYScaleType yScale, int& block, int& object) const;
    ENObjectKindType FindNewsObj(int& block, int& object) const;
    ENObjectKindType FindFmChartObj(const QString& name, int& block, int& object) const;
    ENObjectKindType FindMkChartObj(const QString& name, int frequency, int& block, int& object) const;
    ENObjectKindType FindChartObj(const QString& code, int& block, int& object) const;
    ENObjectKindType FindChartObj(const QString& code, int flag, int& block, int& object) const;
    ENObjectKindType FindChartObj(const QString& code, QChar market, const QString& task, const QString& division,
                                  int timeSeries, int& block, int& object) const;
    ENObjectKindType FindChartObjRealKey(const QString& key, int& block, int& object) const;
    ENObjectKindType FindFmChartObjFromBlock(const QString& name, int firstBlock, int& block) const;
    int FindFmChartObj(const QString& name, ENObjectYScaleType yScale, int priceBlockOnly) const;
    int FindMarketChartObj(const QString& code, QChar market, const QString& name) const;
    tagMarketMapInfo FindMarketMapInfo(const QString& key) const;
    int FindDateTimeIndex(double dateTime, int start, int mode, int backward) const;

    // Queries (BasicBlockQueries.cpp).
    int GetPriceBlockIndex() const;
    CDrawBlock* GetPriceChtBlock(int unused) const;
    int GetVolumeBlockIndex() const;
    CDrawBlock* GetVolumeChtBlock() const;
    int GetNewsBlockIndex() const;
    // The news object of the first block that has one; null.
    CObjectIndex* GetNewsObject() const;
    // The first block with a selected object, or with its swing-point or issue marks shown
    // and selected; null.
    CDrawBlock* GetSelectedObjChtBlock() const;
    // The query keys of the n-th market-data object (code, market, division, market task,
    // frequency), emptied first; 0 for a negative n, else 1 (the keys stay empty when there
    // is no such object).
    int GetMarketQueryInfo(int n, QString& code, QString& market, QString& gubun, QString& mkTask,
                           int& frequency) const;
    // The special-chart block's point-and-figure box height in pixels; -1 without one.
    int GetPNFYPixelHeight() const;
    // Where the time axis' grid lines are drawn (the axis' grid position setting).
    int GetXGridDspPos() const;
    CObjectIndex* GetObjectIndex(int block, int position) const;
    CObjectIndex* GetAllIndexObject(int n) const;
    int GetChartKindObjCount(ENObjectKindType kind, int priceBlockOnly) const;
    CObjectIndex* GetChartKindObject(ENObjectKindType kind, int n) const;
    QString GetChartKindObjName(ENObjectKindType kind, int n) const;
    int GetFmChartObjCount(ENObjectKindType kind, ENObjectYScaleType yScale) const;
    int GetObjBlockIndex(ENObjectKindType kind, ENObjectYScaleType yScale) const;
    int GetObjPriceType() const;
    int GetCompareObjCount(int priceBlockOnly) const { return GetChartKindObjCount(OBJECT_KIND_COMPARE, priceBlockOnly); }
    CObjectIndex* GetCompareSubObject(int n) const { return GetChartKindObject(OBJECT_KIND_COMPARE, n); }
    int GetCompareQueryInfo(int n, QString& code, QString& market, QString& mkTask, QString& gubun, int& timeSeries) const;
    int GetMarketObjCount() const;
    CObjectIndex* GetMarketSubObject(int n) const { return GetChartKindObject(OBJECT_KIND_MARKET, n); }
    QString GetMarketQueryDSO(const QString& values, const QString& periods) const;
    int GetMarketMapSize() const { return int(m_MarketMap.size()); }
    tagMarketMapInfo GetMarketMapParentInfo(const QString& key) const;
    tagPacketCoreData GetObjPacketBasic(int block, int position, int index) const;
    double GetObjPacketData(int block, int position, ENPacketDataType column, int index) const;
    int GetPacketSize(ENPacketMemoryType type) const;
    int GetDateChangeSize() const { return int(m_DateChanges.size()); }
    int GetDateChangeIndex(int i) const { return i >= 0 && i < m_DateChanges.size() ? m_DateChanges.at(i).nIndex : -1; }
    int GetHourChangeIndex(int i) const { return i >= 0 && i < m_HourChanges.size() ? m_HourChanges.at(i).nIndex : -1; }
    void AddDateChange(int index, double dateTime) { m_DateChanges.append(tagDATEChangeInfo{index, dateTime, 0.0}); }
    tagUserLineInfo GetUserLineIndexInfo(int i) const;
    tagUserLineInfo GetUserLineInfo(int id) const;
    int GetDisableChartEvent(int i) const;
    // -1 is ignored (and answered); any other value is kept in 16 bits, its index answered.
    int AddDisableChartEvent(int event);
    int GetNewsSelectedDTIndex() const;
    int GetSelectedObjBlockIndex() const;

    // The redraw of a real-time tick (BasicBlockSkipDrawing.cpp): 1 nothing to draw, -1 the
    // change was drawn straight into the chart window's picture, 0 a full redraw. Only a
    // pane of 501 visible bars or more skips its redraw.
    int GetEnableSkipDrawing();
    // The partial redraw of a tick on the last bar (BasicBlockLastBarPart.cpp). What the
    // picture outside the tick's part depends on: the view, the blocks' places, scales, title
    // rows, highs and lows and the label rows they keep. Equal before and after a tick's
    // drawing, the rest of the picture is still the full redraw's. Written into key, whose
    // memory a tick takes again; where blockStarts is given, the index in key where each
    // block's numbers begin (the pane's own come first).
    void LastBarPartKey(std::vector<double>& key, std::vector<int>* blockStarts = nullptr) const;
    // Where a tick changed what the picture outside its part depends on only in some blocks'
    // numbers (their scales, highs and lows, labels and title rows, not their places): those
    // blocks' bands, across the pane's whole width a few pixels above and below each, which a
    // drawing of them whole gives as the full redraw does. Empty where the pane's own numbers
    // or a block's place changed, or for a chart of elements.
    QRegion ChangedBlockBands(const std::vector<double>& before, const std::vector<int>& beforeStarts,
                              const std::vector<double>& now, const std::vector<int>& nowStarts) const;
    // Drops the plans LastBarPart made for the blocks the bands reach and the strips kept for
    // the part: a drawing of more than the part draws those blocks' title rows, region boxes
    // and value axes' marks in full. Gives those blocks' title rows with their room to grow,
    // which that drawing takes in as well.
    QRegion ForgetLastBarPlans(const QRegion& bands);
    // The pixels a tick on the last bar can change (logical coordinates of the memory DC):
    // from the bar before the last to the value area's right edge over the pane's whole
    // height (the last bars), of the right value axes only the rows whose last-value marks
    // change, of the region boxes over the newest bars only their edges where they move (the
    // plans of both are made here), the objects' title rows and the high-low ratio rows (the
    // left axes show no last values).
    QRegion LastBarPart();
    // The bars whose lines can reach the part's rectangles that lie over the blocks' data
    // (first and last index, both included, in order); a line renderer drawing the part
    // begins afresh at each, which gives the full redraw's pixels in the part.
    std::vector<std::pair<int, int>> LastBarPartBars(const QRegion& part) const;
    // The left edge of the part's columns at the newest bars.
    int LastBarPartLeft() const;
    // The pixels of the part the blocks' kept strips give back (logical): the drawing leaves
    // them out until each block writes its own back, then draws on over the whole part
    // (ReleasePartBackdrop).
    QRegion PlanPartBackdrops(const QRegion& part);
    void ReleasePartBackdrop(const QRegion& written);
    // Whether the tick's drawing kept to the part: the objects' title rows as last drawn lie
    // within it, the value axes placed the marks and the blocks drew the region boxes their
    // plans expected.
    bool DrawnWithin(const QRegion& part) const;
    // Ends the drawing the plans of LastBarPart were made for: a later drawing measures its
    // marks afresh.
    void EndLastBarPlans();
    // The bars a line renderer draws while a partial redraw runs (empty: all of them), and
    // the part they are drawn for.
    const std::vector<std::pair<int, int>>& GetPartBars() const { return m_PartBars; }
    const QRegion& GetPartRegion() const { return m_PartRegion; }
    void SetPartBars(std::vector<std::pair<int, int>> bars, const QRegion& part = QRegion())
    {
        m_PartBars = std::move(bars);
        m_PartRegion = part;
    }
    // Whether the chart window's picture carries drawing of its own over the memory
    // picture (the cross-hair, a hovered label, the mouse region), which only a full copy
    // takes away.
    bool HasWindowOverlay() const;
    // The flag that the last real-time tick kept the close (1).
    int CheckFastRealSameClose() const { return m_nFastRealSameClose; }
    void CheckFastRealSameClose(int same) { m_nFastRealSameClose = same; }
    // The DC the pane draws into outside its paint: the chart area's DC for its window (the
    // picture the window shows), or the memory DC's for a pane without a chart area; null
    // without either. Given back with ReleaseParentWndDC, never deleted.
    QPainter* GetParentWndDC() const;
    void ReleaseParentWndDC(QPainter* dc) const;
    // The last values of a real-time tick refreshed without a full redraw (BasicBlockFastRedraw.cpp):
    // the price block's title and right-axis labels, drawn into the chart window's picture.
    void DrawFastBasicBlock();

    // Compared and market series (BasicBlockMarketQueries.cpp).
    QString GetCompareObjLineStyle(int n) const;
    int GetCompareSubMarket(int block, int position) const;
    int GetCompareQueryInfo(int n, QString& code, QString& market, QString& gubun) const;
    int GetCompareQueryInfo(int n, QString& code, QString& market) const;
    tagCOMPAREBaseInfo GetCompareBaseInfo() const;
    tagMarketObjInfo GetMarketObjInfo(int n) const;
    tagMarketObjInfo GetMarketObjInfo(int block, int position) const;
    tagMarketMapInfo GetMarketMapSelectInfo() const;
    tagMarketMapConfigInfo GetMMConfigProperty() const;

    // One object's information, the selection's details and the special-chart block's
    // price object (BasicBlockObjectInfo.cpp).
    int GetBlockObjectInfo(int block, int position, QString& name, ENObjectKindType& kind, int& yScale,
                           int& system) const;
    int GetObjectIndexProperty(int block, int position, DWORD& colour, int& style, int& weight) const;
    int GetFMObjectPropertyIndex(int unused, const QString& name, int calcType, DWORD& colour, int& style, int& weight,
                                 int& paramCount, tagFuctionParam* params) const;
    tagPacketCoreData GetUserDataBasic(int block, int position, int element, int index, int byAvail) const;
    int GetBlockTypeIndex(int block, const QString& name, ENObjectKindType kind, int n) const;
    int GetBlockTypeTotIndex(int block, const QString& name, ENObjectKindType kind, int n) const;
    int GetObjectSelectedElmIndex() const;
    int GetObjectSelectedYScale() const;
    QString GetObjectSelectedGubun() const;
    QString GetObjectSelectedMarket() const;
    int GetKindSelectedIndex() const;
    int GetCalcObj_Type() const;
    int GetCalcObjI_Info() const;
    double GetCalcObjD_Info() const;
    double GetCalcObjD_Value() const;
    int GetCalcObj_Scatter() const;
    tagSwingPointInfo GetSwingPointInfo(int& shown) const;
    tagIssueInfo GetPriceIssueInfo(int& shown) const;
    // The box text of a turn point of the line-points tool, from the block (negative: the
    // price block); empty without the block, for a negative bar and on a special-chart pane.
    QString GetTurnPointsInfo(int block, int index, int prevIndex, int showDate, int showValue, int showChange,
                              int showVolume) const;

    // Object attributes and the selection (BasicBlockObjectQueries.cpp).
    QString GetCompareSubCode(int n) const;
    QString GetCompareSubName(int n) const;
    QString GetMarketSubName(int n) const { return GetCompareSubName(n); }
    double GetCompareSubData(int n, ENPacketDataType column, int index) const;
    int GetBlockObjectCount(int block, ENObjectKindType kind) const;
    ENObjectKindType GetFirstObjKindType(int block) const;
    int GetObjectSelectedBlock() const;
    int GetObjectSelectedIndex() const;
    ENObjectKindType GetObjectSelectedKind() const;
    QString GetObjectSelectedName() const;
    QString GetObjectSelectedCode() const;
    int GetObjectProperty(ENObjectKindType kind, const QString& name, DWORD& colour, int& style, int& weight) const;
    QString GetFMIndicaElmName(const QString& name, int n, int& elementIndex, int byPosition) const;
    int GetFMIndicaElmSize(const QString& name, int byPosition) const;
    ENObjectKindType GetUserDataPacket(const QString& name, int& block, int& position) const;
    int GetObjPacketTotSize(const QString& name, int element, ENPacketDataType column) const;
    QString GetYLayerFontName(int block) const;
    int GetYLayerFontSize(int block) const;
    int GetYLayerFontWeight(int block) const;
    COLORREF GetBlockBGColor_Invert() const;
    // The time axis' settings; the defaults without an axis.
    COLORREF GetXLayerBGColor() const;
    COLORREF GetXLayerTextColor() const;
    COLORREF GetXLayerCateColor() const;
    COLORREF GetXLayerGridColor() const;
    QString GetXLayerFontName() const;
    int GetXLayerFontSize() const;
    int GetXLayerFontWeight() const;
    unsigned GetXLayerGridStyle() const;
    unsigned GetXLayerGridWeight() const;

    // The pane's own lists and the attributes of one object (BasicBlockListQueries.cpp).
    void* GetBlockObjectPoint(int block, int position) const;
    int GetBlockTypeSize(int block, ENObjectKindType kind) const;
    int GetYScaleTypeObjCount(ENObjectKindType kind, ENObjectYScaleType yScale) const;
    int GetCalcObj_Type(int block, int position) const;
    int GetCalcObjI_Info(int block, int position) const;
    double GetCalcObjD_Info(int block, int position) const;
    int GetCompStartTime(int block, int position) const;
    int GetCompEndTime(int block, int position) const;
    int GetFMIndicaFloatPoint(int block, int position) const;
    int GetObjectCommInfo(int block, int position, QString& name, QString& code, int& market, int& gubun) const;
    int GetDataBindingCount(ENObjectKindType kind, int block, int position) const;
    tagDataBindingInfo GetDataBindingInfo(int n, ENObjectKindType kind, int block, int position) const;
    void AddDataBinding(ENObjectKindType kind, const tagDataBindingInfo& info);
    double GetObjPacketNewTimerDT(int block, int position) const;
    int GetObjPacketTotSize(int block, int position, int element, ENPacketDataType column) const;
    double GetUserDataValue(int block, int position, int element, ENPacketDataType column, int index, int byAvail) const;
    int GetPacketTotSize(ENPacketMemoryType type, ENPacketDataType column) const;
    int GetPacketIndex(ENPacketMemoryType type, ENPacketDataType column, double value) const;
    int GetAdjustPriceCount() const { return int(m_AdjustPrices.size()); }
    tagRATEModifyInfo GetAdjustPriceContent(int i) const;
    void AddAdjustPriceContent(const tagRATEModifyInfo& info) { m_AdjustPrices.append(info); }
    int GetConcernBuySellCount() const { return int(m_ConcernBuySell.size()); }
    tagConcernBuySell GetConcernBuySell(int n) const;
    void AddConcernBuySell(const tagConcernBuySell& entry);
    int GetDataGridEventCount() const { return int(m_ValueIndexMap.size()); }
    int GetDataGridEvent(double dateTime) const { return m_ValueIndexMap.value(dateTime, -1); }
    void AddDataGridEvent(double dateTime, int event) { m_ValueIndexMap.insert(dateTime, event); }
    int GetDateChangeIndex(double dateTime) const;
    int GetHourChangeSize() const { return int(m_HourChanges.size()); }
    int GetDisableChartEventSize() const { return int(m_DisabledEvents.size()); }
    int GetEventHistorySize() const { return int(m_EventHistory.size()); }
    void AddEventHistory(const tagEventHistoryInfo& entry) { m_EventHistory.append(entry); }
    tagEventHistoryInfo GetEventHistoryData(int i) const;
    int GetEventHistoryCOMSize() const;
    tagEventHistoryInfo GetEventHistoryCOMData(int n) const;
    int GetEventHistoryFMSize() const;
    tagEventHistoryInfo GetEventHistoryFMData(int n) const;
    void AddNewsContent(const tagNEWSContentInfo& news) { m_NewsContents.append(news); }
    QString GetNewsDateContent(double dateTime, int n) const;
    int GetPNFPacketDTValueCount() const { return int(m_PNFDateTimes.size()); }
    tagPNFPacketDateTime GetPNFPacketDTValue(int column) const { return m_PNFDateTimes.value(column); }
    void AddPNFPacketDTValue(int column, const tagPNFPacketDateTime& dates) { m_PNFDateTimes.insert(column, dates); }
    // Forgets the boxes of the columns from this one on (a real-time walk writes them again).
    void RemovePNFPacketDTValuesFrom(int column)
    {
        m_PNFDateTimes.erase(m_PNFDateTimes.lowerBound(column), m_PNFDateTimes.end());
    }
    tagMarketMapInfo GetMarketMapInfo(int i) const;
    // Overwrites item i; an index outside the items is logged and ignored.
    void SetMarketMapInfo(int i, const tagMarketMapInfo& info);

    // Positions and regions (BasicBlockPositions.cpp).
    int GetBoundaryIndex(CPoint point) const;
    CDrawBlock* GetChartPosBlock(CPoint point) const;
    CDrawBlock* GetChtBlockOfPos(CPoint point, int band) const;
    int GetChtBlockIndex(CPoint point, int band) const;
    int GetCurrentPosIndex(CPoint point, int fromEnd) const;
    CRect GetBasicBlockRegion(CPoint point) const;
    CRect GetBasicBlockRegion(int block) const;
    int GetLastChartTopPos() const;
    CCalcBlock* GetGraphPosBlock(CPoint point) const;
    int GetGrpBlockOfPos(CPoint point, int band) const;
    CRect GetCellBlockRegion(int, int) const { return m_BasicBlockRegion; }
    CRect GetColumnBlockRegion(int) const { return m_BasicBlockRegion; }
    CRect GetRowBlockRegion(int) const { return m_BasicBlockRegion; }
    int GetBlockFloatPoint(CPoint point) const;
    int GetBlockFirstFloatPoint(int block) const;
    int GetBlockFirstFloatPoint(CPoint point) const;
    int IsBlockArrangeHorz() const;

    // Reference prices and data extracts (BasicBlockReference.cpp).
    ENPacketDataType Get1TickBSPacket(ENPacketDataType column, EnFXBuySellType side) const;
    double GetBaseLineValue(ENBaseLineType type, int fromHeadQuery) const;
    double GetPrevCloseValue(int index) const;
    double GetFMEventPriceValue(ENLogicVarPriceType type, int index) const;
    double GetCurrencyLastValue(int raw) const;
    double Get1StepYValue(int block) const;
    tagSIRegionData GetSIRegionData() const;
    // The previous-last close the price block (a special chart: its block) keeps.
    double GetBasePrevLastClose() const;
    // Sets that close on the price block (a special chart: on its block).
    void SetBasePrevLastClose(double close);
    // The block's smallest value step; 1.0 without the block.
    double GetFirstFloatingValue(int block) const;
    // The price block's (a special chart: its block's) last-value label options.
    void GetYLastDataInfo(int& value, int& percent, int& change) const;
    // The highest and lowest price between two bars; max - min, DBL_MAX without a value.
    double GetRegionMaxMinValue(int block, int from, int to, double& max, double& min) const;
    // The colour of the price text for the current bar (the last record with last 1) or for
    // a bar: the up or down colour against the reference close, else the text colour.
    COLORREF GetPriceCandleColor(const QString& name, int last) const;
    COLORREF GetPriceCandlePosColor(const QString& name, int index) const;
    int IsOneTickChart() const;

    // Messages and the volume-candle table (BasicBlockMessages.cpp).
    void MessageDisplay(const QString& text, int duration) const;
    void ResetVolCandle(int count);
    void SetVolumeCandle(int index, const CRect& rect) { m_VolumeCandles.insert(index, rect); }
    CRect GetVolumeCandle(int index) const { return m_VolumeCandles.value(index); }
    void RemoveAllVolCandle() { m_VolumeCandles.clear(); }
    int LookupVolumeCandle(int index, CPoint point, int xOnly) const;
    int LookupVolumeCandle(CPoint point, int xOnly) const;

    // Feeding price data into the pane (BasicBlockFeed.cpp). The store of a slot must exist
    // for the appends; object appends take block index and object position.
    void CreatePacketAllList();
    void ClearPacketType(ENPacketMemoryType type);
    // Empties the store; with reset 1 also the sizes and the view indexes.
    void ClearBasicData(ENPacketMemoryType type, int reset);
    void DeletePacketType(ENPacketMemoryType type);
    void AddPacket(ENPacketMemoryType type, const tagPacketCoreData& bar);
    void AddPacket(ENPacketMemoryType type, ENPacketDataType column, double value, int grow);
    void AddPacketExtra(ENPacketMemoryType type, const tagPacketCoreDataExtra& bar);
    void AddPacketReverse(ENPacketMemoryType type, const tagPacketCoreData& bar, int position);
    void AddPacketReverseExtra(ENPacketMemoryType type, const tagPacketCoreDataExtra& bar, int position);
    void AddShiftPacket(ENPacketMemoryType type, const tagPacketCoreData& bar);
    void AddShiftPacket(ENPacketMemoryType type, ENPacketDataType column, double value);
    void AddShiftPacketExtra(ENPacketMemoryType type, const tagPacketCoreDataExtra& bar);
    int AddObjPacketData(int block, int position, const tagPacketCoreData& bar);
    int AddObjPacketData(int block, int position, ENPacketDataType column, double value, int grow);
    int AddObjPacketDataReverse(int block, int position, const tagPacketCoreData& bar, int at);
    int AddObjPacketSameLastData(int block, int position, ENPacketDataType column, int grow);
    int AddShiftObjPacketData(int block, int position, const tagPacketCoreData& bar);
    int AddShiftObjPacketData(int block, int position, ENPacketDataType column, double value);
    int AddShiftObjPacketSameLastData(int block, int position, ENPacketDataType column);
    // The bar goes to the first compared or market object of these keys; 0 (-1 on a
    // special-chart pane).
    int AddObjPacketData(const QString& code, QChar market, const QString& task, const QString& division,
                         int timeSeries, const tagPacketCoreData& bar);
    int AddShiftObjPacketData(const QString& code, QChar market, const QString& task, const QString& division,
                              int timeSeries, const tagPacketCoreData& bar);
    // The main trading window as HHMM; bars of the timer outside it are blanked. Equal
    // bounds blank nothing.
    void SetMainStartEndTime(int start, int end);
    // A timer bar: replaces the last bar of the same date-time or is appended, then the
    // compared, market and compare-analysis objects are filled up to the store's count.
    int AddTimerPacket(ENPacketMemoryType type, const tagPacketCoreData& bar, int shift);
    // A tick of the main item (mode 1) or of one compared object; the compared and market
    // objects follow the store.
    int AddTickCOMARKETPacket(int block, int position, ENPacketMemoryType type, const tagPacketCoreData& bar,
                              int mode, int shift);
    // The six values of the bar go to the market object's first six elements, skipping
    // empty ones; with adjust 1 the object is matched to the main series.
    int AddMarketDataBasic(int block, int position, int unused, const tagPacketCoreData& bar, int reverse, int at,
                           int adjust);
    void AddPNFPacketDTValue(int column, double first, double second);

    // Initialisation of the blocks (BasicBlockInit.cpp): InitBasicBlock above, the
    // watermark settings of the system's "MainProperty.inf" and the resets.
    int GetAlphaBlendAlpha() const { return m_AlphaBlendAlpha; }
    double GetAlphaBlendWidth() const { return m_AlphaBlendWidth; }
    double GetAlphaBlendHeight() const { return m_AlphaBlendHeight; }
    void IncOrderSignalTopHide() { ++m_OrderSignalTopHide; }
    void IncOrderSignalBottomHide() { ++m_OrderSignalBottomHide; }
    void InitANALAllSelStatus();
    void InitANALSelected();
    void InitANALToolDraw();
    void InitBaseLineInfo();
    void InitConcernBuySell() { m_ConcernBuySell.clear(); }
    void InitContinueDateChangeInfo();
    void InitDisableChartEvent() { m_DisabledEvents.clear(); }
    // Hides (type 0) or shows again the solid indicator lines under the small compare scale;
    // -1 the pane's compare scale type.
    void InitMiniScaleObjLists(int type);
    void InitMultiPeriodInfo(int all);
    void InitNewsContentData();
    void InitOldMouseTracePos() { m_OldMouseTracePos = CPoint(-1, -1); }
    void InitPNFPacketDTValue() { m_PNFDateTimes.clear(); }
    static void InitPacketMemory(tagPacketCoreData& bar);
    void InitPacketSize(int size);
    // The bands of a pane whose news block sits below the others.
    void InitRealNewsBlock();
    void InitSystemTrading();
    void InitUserLineInfo() { m_UserLines.clear(); }

    // Layout of the blocks (BasicBlockLayout.cpp). Modes: 0 keep the ratios, 1 divide anew,
    // 2 blocks added, 3 blocks removed, 4 one unset block takes the rest, 100 keep the shares
    // and stack them again. An empty rectangle keeps the current one.
    void ResizeBasicBlock(const CRect& rect, int mode);
    void ResizeBlockHorzDisplay(int mode);
    int ResizeBlockVertDisplay(int mode);
    int ResizeBlockTileDisplay(int mode);
    CRect ResizeXLayerBlock(CRect rect);
    // Every block's left (side 0) or right (side 1) value axis takes the pane's width for
    // that side, measured in from the block's chart rectangle; the second argument is not
    // used.
    void ResizeYLayerWidth(ENYLayerPosType side, int unused);
    void ResizeExBasicBlock();
    void ResizeRealNewsBlock(int show, int resize);
    void ResetBlockRatio();
    int InsertBlock(int source, float position);
    int SwapBlock(int source, float position);
    void RecalcEquiXWidthSize();
    void RecalcEquiViewSize();
    void ResizeEquiViewSize(int resize);
    int GetTileColumnCount() const { return m_TileColumnCount; }

    // Price, volume, compare and cycle property files (BasicBlockPriceProperty.cpp).
    // "PriceProperty.inf" in GetPath_Local(user folder, screen number): the price style of
    // each price kind, the calculated kinds' parameters by market, the compare and cycle
    // bases. Each operation sets an empty base type code to "-1" first. The chart screen's
    // TR number names the local settings folder (of these and of the mark settings files).
    KAVRA_FIELD(QString, ChtTRNumber, {})
    QString GetPricePropertyFile() const;
    // The kind's section read into the price object (kinds 10 and above: the special-chart
    // block's); nothing without one.
    void LoadObjBasicInfo_Price(ENPriceKindType kind);
    // The kind's keys written from the record's price part; unset values (2147483647,
    // DBL_MAX) leave the file's. Always 1.
    int SaveObjBasicInfo_Price(ENPriceKindType kind, const CProperty_BASE* record);
    // The calculation parameters alone, of the pane's calculated kind (10, 11, 13, 14, 16).
    void LoadObjBasicInfo_PriceRatio();
    int SaveObjBasicInfo_PriceRatio();
    // The volume chart keeps no file: 1, nothing written.
    int SaveObjBasicInfo_Volume(ENObjectVolumeType type, const CProperty_BASE* record);
    tagCOMPAREBaseInfo LoadCompareBaseInfo();
    tagCOMPAREBaseInfo LoadCycleBaseInfo();
    void SaveCompareBaseInfo(const tagCOMPAREBaseInfo* info);
    void SaveCycleBaseInfo(const tagCOMPAREBaseInfo* info);

    // Setters and property codes (BasicBlockSetters.cpp, BasicBlockPropertyCodes.cpp).
    // The time axis' settings (every initialised pane has the axis).
    void SetXLayerFontWeight(int weight);
    void SetXLayerFontSize(int size);
    void SetXLayerFontName(const QString& name);
    void SetXLayerFontItalic(int italic);
    void SetXLayerGridColor(COLORREF colour);
    void SetXLayerGridStyle(unsigned style);
    void SetXLayerGridWeight(unsigned weight);
    void SetXLayerGridShow(int show);
    void SetXLayerBGColor(COLORREF colour);
    void SetXLayerTextColor(COLORREF colour);
    void SetXLayerCateColor(COLORREF colour);
    void SetXLayerCateShow(int show);
    void SetXLayerWeekShow(int show);
    void SetXGridDspPos(int position);
    void SetVerticalXLayer(int vertical);
    void SetXAxisDspType(int vertical, int stacked, int maxLength);
    // The section type of periods of a day and longer (period 4 or more), else of intraday.
    void SetXLayerSectType(int type, ENPacketPeriodType period);
    int IsVerticalXLayer() const;
    int IsXLayerCateShow() const;
    int IsXLayerFontItalic() const;
    int IsXLayerGridShow() const;
    int IsXLayerWeekShow() const;
    // The value axes of a block, or of every block for a negative index.
    void SetYLayerFontWeight(int weight, int block);
    void SetYLayerFontSize(int size, int block);
    void SetYLayerFontItalic(int italic, int block);
    void SetYLayerFontName(const QString& name, int block);
    void SetYLayerGridColor(COLORREF colour, int block);
    void SetYLayerBGColor(COLORREF colour, int block);
    void SetYLayerTextColor(COLORREF colour, int block);
    int IsYLayerFontItalic(int block) const;
    int IsBlockScaleLog(int block) const;
    // Every block gets the axes the type shows where it has none, and the type.
    void SetYLayerExist(ENYLayerExistType type);
    // The price block's last-value marker: the value, its change in percent and as an amount.
    void SetYLastDataInfo(int value, int percent, int change);
    // The dragged range of a block in Y-scale mode 3; other modes keep theirs.
    void SetYScaleUserMaxMin(double max, double min, int block);
    // The price object and its block (a pane of special charts: the first special-chart block).
    void SetPriceGradation(int gradation);
    void SetPriceUpFill(int fill);
    void SetComparePrcLineStyle(int style);
    // Pen style 5 (hidden) or 0 for the price object (bObject 0) or the object (block, obj):
    // 1 without effect for a negative index, 0 for a block beyond the list or no object.
    int SetLineHideProperty(long bObject, long block, long obj, int hide);
    void SetPriceLogYScale(int logScale);
    void SetShowPriceMaxMin(int show);
    void SetShowMaxMin(long kind, long block, long obj, short show);
    void SetShowPriceUpperLower(int show);
    void SetShowTitleName(int show);
    int IsShowPriceMaxMin() const;
    int IsShowPriceUpperLower() const;
    void SetShowPriceMaxMinLine(int show);
    int IsShowPriceMaxMinLine() const;
    // The price block's order line (the last tool with which 1, else the selected one) moves
    // to the price; the pane keeps the price and its unit.
    void SetHogaOrderPrice(int which, double price, double unit);
    int IsExistPivotDemarkBase() const;
    // The comparison settings.
    // The base position type of the pane and the price block; a date other than DBL_MAX
    // (YYYYMMDD or YYYYMMDDhhmmss) puts the base on its bar.
    void SetCompareBasePos(int positionType, double dateTime);
    // A new compare scale type for the pane and the price block; with resize 1 a pane of
    // axis type 3 is laid out anew when the type goes into or out of 2.
    void SetCompareBaseScale(int scaleType, int resize);
    void SetCompareDrawCandle(int candle);
    void SetCompareZeroLine(int zeroLine);
    int IsCompareDrawCandle() const;
    int IsCompareZeroLine() const;
    void SetCompareObjLineStyle(int obj, int style);
    QString SetCompareSubCode(int i, const QString& code);
    QString SetCompareSubName(int i, const QString& name);
    void SetCompPrevCloseValue(int block, int obj, double close);
    void SetCompPrevCloseValue_Sell(int block, int obj, double close);
    void SetCompStartEndTime(int block, int obj, int start, int end);
    // Today's open, high and low of a comparison; the empty value is ignored.
    void SetCompareTodayOpen(double open);
    void SetCompareTodayHigh(double high);
    void SetCompareTodayLow(double low);
    // The special-chart price object.
    void SetCalcObj_Type(int type);
    void SetCalcObjI_Info(int info);
    void SetCalcObjD_Info(double info);
    void SetCalcObjD_Value(double value);
    void SetCalcObj_KagiSwing(int kagi);
    int IsCalcObj_KagiSwing() const;
    void SetCalcObj_Scatter(int scatter);
    // Chart objects by block and position, or by name.
    void SetPacketFloatingPoint(int block, int obj, int decimals);
    void SetObjLabelTextPos(const QString& name, int position);
    // The unchanged-bar colours of element `element` of the first object named name, when that
    // element is drawn as a line with dots (draw type 10); other draw types are left.
    void SetObjLineDotProperty(const QString& name, int element, unsigned long outside, unsigned long inside,
                               int fill);
    void SetObjRealTRKey(int block, int obj, const QString& key);
    void SetMarketSubCode(int n, const QString& code);
    // Kind 0 (1): the price (volume) data bindings, the price also taking the record's name;
    // another kind: the block's obj-th object of the kind.
    void SetUserChartObj(ENObjectKindType kind, int block, int obj, const tagUserIndicaDB& record);
    // The close of the first element at the bar of that date-time, searched upward from
    // the bar from; the bar, or -1.
    int SetNewsData(int block, int obj, double dateTime, double value, int from);
    // Pane state.
    void SetBlockCount(unsigned char count);
    void SetBlockRegionEmpty() { m_BlockRegion = CRect(); }
    // The bar of the date-time becomes the first (last) visible one; the bar or -1.
    int SetStartDTIndex(double dateTime);
    int SetEndDTIndex(double dateTime);
    // Queries.
    int IsDisableChartEvent(int type) const;
    int IsExistUserDataIndica() const;
    int IsExistVolumeChart() const;
    int IsFX1TickBuySellType() const;
    int IsScrollLastPos() const;
    // A property by its code: a block's value axes and scale (1 when the pane needs a new
    // layout), the price object, the volume object and its block, an indicator and its lines.
    int SetYLayer_PropertyInfo(int block, int code, double value);
    void SetPrice_PropertyInfo(int code, int value);
    int SetVolume_PropertyInfo(int code, int value);
    void SetObject_PropertyInfo(int block, int obj, int elem, int code, int value);
    void SetObject_PropertyInfo(const QString& name, int elem, int code, int value);

    // Image export (BasicBlockImageExport.cpp).
    // The captured chart (a BMP file) saved as a picture: the user names the file in the save
    // dialog and its extension picks the format (BMP, GIF, TGA, TIFF, PNG or JPEG at quality
    // 80); the saved file is then shown in the desktop's image viewer. 1 when saved; 0 when
    // the source cannot be read, the user cancelled or the file cannot be written (the user
    // is told so).
    int SaveChartToImageFile(const QString& source);
    void ShowImageMSPaint(const QString& path);
    // The save dialog: (initial file name, filter, default extension) -> the chosen path,
    // empty when cancelled. Hosts and tests may set their own; returns the one replaced (an
    // empty function restores the desktop's dialog).
    using ImageSaveDialog = std::function<QString(const QString& initialName, const QString& filter,
                                                  const QString& defaultExtension)>;
    static ImageSaveDialog SetImageSaveDialog(ImageSaveDialog dialog);
    // Asks for a file name through the save dialog set above (the desktop's when none);
    // the filter in the "name|pattern|" form. Empty when cancelled.
    static QString AskSaveFileName(const QString& initialName, const QString& filter, const QString& defaultExtension);
    // What shows a saved picture; the desktop's opener when empty.
    using ImageViewer = std::function<void(const QString& path)>;
    static ImageViewer SetImageViewer(ImageViewer viewer);

    // The property dialogs' records applied to the selected object (BasicBlockLogicRecords.cpp):
    // the first block with a selected object takes the record (the object index -1); the
    // block's result, 0 when no block has a selection.
    int ChangeLogicIndicaDB(const tagLogicIndicaDB* record);
    int ChangeLogicMarketDB(const tagLogicIndicaMarketDB* record);
    // The property dialog of the selected chart object, opened by the block that holds it
    // (through the chart dialog factory); the block's result, 0 when nothing is selected.
    int CallLogicProperty();
    // The selected drawing's property dialog (the chart window's "속성설정"), opened by the
    // block that holds it; the block's result, 0 when no drawing is selected.
    int CallANALProperty();
    int ChangeLogicNewsDB(const tagNewsNoticeInfo* record);
    int ChangeLogicPatternDB(const tagPatternInfo* record);
    int ChangeLogicSignalDB(const tagSignalInfo* record);
    int ChangeLogicRegionDB(const tagRegionInfo* record);
    int ChangeLogicOptimizeDB(const tagOptimizeLogic* record);
    // The price block's swing points and issue marks: show 1 applies the settings (the
    // block's result), 0 switches them off (their shown and selected flags cleared, their
    // elements removed; 1). 0 without a price block.
    int ChangeLogicSwingPoint(const tagSwingPointInfo* info, int show);
    int ChangeLogicIssueDB(const tagIssueInfo* info, int show);

    // Indicator and logic objects: definition files, adders, file names and scales
    // (BasicBlockIndicators.cpp, BasicBlockLogicFiles.cpp).
    // Reads the indicator's settings of one value scale from its ".ind" file (the user's
    // "New_" copy first, else the system's): counts above the record's room (25 lines, 10
    // variables, 20 base lines) are cut to it. Without a file, a logic name that is no file
    // name or a scale outside 0-15, the message "<name>의 DB를 찾을수 없습니다!" and an empty
    // record.
    tagLogicIndicaDB LoadFmIndicaObj(const QString& name, ENObjectYScaleType yScale) const;
    // The file name a kind's list ("New_indica.dat" ...) gives a database name; the name
    // itself when the list has none.
    QString GetObjFileNameFromDBName(ENObjectKindType kind, const QString& name) const;
    // "category_item" to "file category_file name" by "New_Markets.dat".
    QString GetObjMarkFileNameFromDBName(const QString& name) const;
    // 1 when the user chart folder holds the kind's definition file of that name.
    int GetSystemChartObj(ENObjectKindType kind, const QString& fileName) const;
    // The value scale an indicator (fill) definition of the system (user 0) or user (1)
    // folder asks for; -1 without the file.
    int GetObjYScaleFromName(const QString& fileName, int user) const;
    int GetFillYScaleFromName(const QString& fileName, int user) const;
    // The system definition's scale, else the user definition's, else -1.
    ENObjectYScaleType GetIndicaYScaleType(const QString& fileName) const;
    ENObjectYScaleType GetFillYScaleType(const QString& fileName) const;

    // Chart objects from property records and formula objects added by name
    // (BasicBlockObjectRecords.cpp, BasicBlockObjectsByName.cpp).
    // A block index of a record: below 0 the price block, 0-99 an existing block, 100 or
    // more a new block after the last (made like the first). A formula object's logic file
    // must exist (the user's "New_" copy, the system's, the user's plain one): else the
    // message "<name>의 DB를 찾을수 없습니다!" and 0. An index without a block is refused
    // with 0 and nothing changed. The adds return the first calculation's result. In a pane of
    // special charts a record goes to the first special-chart block whatever its index: price
    // and volume, indicators (AddIndicaCalcObj) and cycle-chart items (AddCycleCalcObj); the
    // result is 0.
    int AddIndicaObjToBlock(int block, CProperty_INDICA* record);
    // An indicator of the special-chart block in the slot (its logic file must exist), then
    // calculated: the calculation's result, 0 when nothing was added.
    int AddIndicaCalcObj(CProperty_INDICA* record, int slot);
    // An item of the cycle chart in the first special-chart block: 1 added, 0 refused (an item
    // the block has already: "이미 존재 하는 종목입니다").
    int AddCycleCalcObj(CProperty_INDICA* record);
    int AddFillObjToBlock(int block, CProperty_FILL* record);
    int AddOptimizeObjToBlock(int block, CProperty_OPTIMIZE* record);
    int AddPatternObjToBlock(int block, CProperty_PATTERN* record);
    int AddRegionObjToBlock(int block, CProperty_REGION* record);
    int AddSignalObjToBlock(int block, CProperty_SIGNAL* record);
    int AddIndicaChartObj(CProperty_INDICA* record, int block);
    int AddFillChartObj(CProperty_FILL* record, int block);
    int AddOptimizeChartObj(CProperty_OPTIMIZE* record, int block);
    int AddPatternChartObj(CProperty_PATTERN* record);
    int AddRegionChartObj(CProperty_REGION* record);
    int AddSignalChartObj(CProperty_SIGNAL* record);
    // 1 when one of the three logic files of the kind and name exists; a name that is no
    // file name exists nowhere.
    int CheckRecordLogicFile(ENObjectKindType kind, const QString& name) const;
    // Objects changed from property records (BasicBlockObjectChanges.cpp): the block that holds
    // the object applies the record (its n-th object of the record's kinds, named by the
    // record); nothing is calculated or redrawn here. A block index that names no block is
    // refused (logged) with 0 before anything changes; the strategy, pattern, region and signal
    // members act on the price block, the strategy's and a compare chart's with index -1 too.
    // A pane of special charts changes none of them yet: the wrappers answer -1 there, the
    // members 0.
    void ChangeIndicaObjToBlock(int block, int position, CProperty_INDICA* record, ENPropertyChgType change);
    int ChangeFillObjToBlock(int block, int position, CProperty_FILL* record);
    int ChangeOptimizeObjToBlock(int block, int position, CProperty_OPTIMIZE* record);
    int ChangePatternObjToBlock(int block, int position, CProperty_PATTERN* record);
    int ChangeRegionObjToBlock(int block, int position, CProperty_REGION* record);
    int ChangeSignalObjToBlock(int block, int position, CProperty_SIGNAL* record);
    int ChangeIndicaChartObj(CProperty_INDICA* record, int block, int position, ENPropertyChgType change);
    int ChangeMarketChartObj(CProperty_INDICA* record, int block, int position, ENPropertyChgType change);
    int ChangeCompareChartObj(CProperty_INDICA* record, int block, int position, ENPropertyChgType change);
    // Always 1 once the block exists.
    int ChangeCompareANALObj(CProperty_INDICA* record, int block, int position);
    int ChangeFillChartObj(CProperty_FILL* record, int block, int position);
    int ChangeOptimizeChartObj(CProperty_OPTIMIZE* record, int block, int position);
    int ChangePatternChartObj(CProperty_PATTERN* record, int position);
    int ChangeRegionChartObj(CProperty_REGION* record, int position);
    int ChangeSignalChartObj(CProperty_SIGNAL* record, int position);
    // Removes the volume object with the first block that holds one (kind 0: nothing, a pane
    // keeps its price); in a pane of special charts the second special-chart block's first
    // object. The caller lays the pane out.
    void DeleteBasicChartObj(ENObjectKindType kind);

    // Hands a strategy's settings to the selected strategy object (kind 8; a selected object
    // of another kind is left alone) and calculates it; 0 without one, without data or
    // without the strategy's logic file.
    int ChangeFMOptimiObj(const QString& name, const tagOptimizeTradeInfo* trade);
    // Removes the indicators (kind 2 only) of that scale and exact name: from every block, a
    // block of nothing else going with them, or with priceBlockOnly from the price block. 1
    // when a whole block went; nothing is laid out or drawn here.
    int DelFMChartObj(ENObjectKindType kind, ENObjectYScaleType yScale, const QString& name, int priceBlockOnly);
    // A formula object added by the name of its logic (user 1: the user's own logic). The
    // logic file is the user's "New_" copy or the plain file in the user's (user 1) or the
    // system's folder (user 0); a pattern has no "New_" copy. After a result of 1 the data
    // windows are told to refresh (0x7EF, 0x7F1, 0x7F6 with 1, 1); any other result posts
    // nothing. second: the value scale (indicators, fills) or the pattern category.
    void AddFMChartObj(ENObjectKindType kind, int second, const QString& name, int block, int user,
                       const tagOptimizeTradeInfo* trade, int redraw);
    // The per-kind adds; observe 1 puts the object on the observation list and skips the
    // market admission. 0 nothing added (or no object afterwards), -1 (all but indicators)
    // added without data or elements, else the first calculation's result. A block index
    // of 0 or more must name a block; below 0 the value scale chooses it (0 the price block,
    // 1 the volume block or a new one, 2-4 a new block). In a pane of special charts an
    // indicator goes to the first special-chart block, on the price scale only; the counter-
    // clockwise curve, scatter, cycle, market-profile and bubble charts compute it themselves
    // (1 without a calculation here).
    int AddFMIndicaObj(ENObjectYScaleType yScale, const QString& name, int block, int user, int observe,
                       int loadOption);
    int AddFMFillObj(ENObjectYScaleType yScale, const QString& name, int block, int user, int observe);
    int AddFMOptimiObj(const QString& name, int user, const tagOptimizeTradeInfo* trade, int observe);
    int AddFMPatternObj(ENPatternCateType category, const QString& name, int user, int observe);
    int AddFMRegionObj(const QString& name, int user, int observe);
    int AddFMSignalObj(const QString& name, int user, int observe);
    // An object the event system observes: on the observation list, the user flag from
    // where its logic lies; strategies and other kinds are not observed.
    void AddFMEventObj(ENObjectKindType kind, const QString& name, int loadOption);
    // 1 when the named logic's file exists (the candidates above), else the message
    // "<name>의 DB를 찾을수 없습니다!" and 0.
    int CheckNamedLogicFile(ENObjectKindType kind, const QString& name, int user) const;

    // Calculating formula objects, their real-time recalculation, pivot and Demark lines,
    // multi-period candles (BasicBlockCalculation.cpp, BasicBlockRealTimeCalc.cpp,
    // BasicBlockPivotDemark.cpp, BasicBlockMultiPeriod.cpp).
    // Calculates one formula object over dataCount bars (negative: all bars and the
    // weights); 0 when there is nothing to calculate.
    int CalcFMObjectPrepare(CObjectIndex* object, int dataCount);
    // Every object of every block named logicName (case counts) emptied and calculated again;
    // 1 when one was found.
    int CalcFMObjectPrepareFmName(const QString& logicName, int dataCount);
    // The results of one kind over dataCount bars with a prepared calculator; the object's
    // series were emptied before, the results are appended. 0 when nothing was calculated.
    int CalcFMIndicaResult(CObjectIndex* object, CCalculator* calc, int dataCount);
    int CalcFMFillResult(CObjectIndex* object, CCalculator* calc, int dataCount);
    int CalcFMRegionResult(CObjectIndex* object, CCalculator* calc, int dataCount);
    int CalcFMSignalResult(CObjectIndex* object, CCalculator* calc, int dataCount);
    int CalcFMPatternResult(CObjectIndex* object, CCalculator* calc, int dataCount);
    // Binds the pane's stores and settings to a calculator: slot 5 (the one-tick sell side)
    // only with withSellSide, a pane with weight bars reads a padded copy of the main store
    // that the caller keeps in padded. A block's calculation (forBlock 1) reads the open
    // interest of every market but the global ones and never the special chart's store.
    void PrepareCalculator(CCalculator& calc, CPacketMemory& padded, int withSellSide, int forBlock) const;
    // The real-time forms: only the ends of the series follow the change of the given type
    // over count bars (type 1: the last bar in place).
    int CalcFMIndicaResultReal(CObjectIndex* object, CCalculator* calc, ENDataParsingType type, int count,
                               int dataCount, int flag);
    int CalcFMGeneralResultReal(CObjectIndex* object, CCalculator* calc, ENDataParsingType type, int count,
                                int dataCount, int flag);
    int CalcFMPatternResultReal(CObjectIndex* object, CCalculator* calc, ENDataParsingType type, int count,
                                int dataCount, int flag);
    // The pivot and Demark levels from the two indicators' lines on the price block; force 0
    // only while the centre has no value; redraw 1 redraws the chart area.
    void CalcBaseLinePivotDemark(int force, int redraw);
    // The lines of "Pivot" (p + range, 2p - low, p, 2p - high, p - range with p the mean of
    // high, low and close) or "Demark" (the high target, the base, the low target) from the
    // previous bar.
    static std::vector<double> PivotDemarkLevels(const QString& logicName, const tagPacketCoreData& bar);

    // Strategy results, settings and trade marks (BasicBlockStrategies.cpp).
    // The trades of the optimizer's back-test marked on the strategy's four elements (buy
    // entry, buy exit, sell entry, sell exit); the calculator is not used. Always 1.
    int CalcFMOptimaResult(CObjectIndex* object, CCalculator* calc, int dataCount);
    // The marks of the last trade of each side brought up to the change; a new entry or exit
    // of an object marked before is told by message, sound and, on the stock, futures and
    // global markets with an order mode, an order signal to the host (0x827, code 53).
    int CalcFMOptimaResultReal(CObjectIndex* object, ENDataParsingType type, int count, int dataCount, int unused);
    // The settings of a strategy object (null: the selected object of the first block that has
    // one) as the settings dialog edits them: its display flags, lines, parameters and trade
    // side, its run setup, and the exit rules its first six base lines hold; the default
    // record without an object.
    tagOptimizeTradeInfo GetOptimizeTradeInfo(CObjectIndex* object) const;
    // The trade marks of list 0 or 1 copied into out (another list leaves it); always 1.
    int GetTradeArray(int list, QList<CTradeItem>& out) const;
    // The marks standing on a bar, list 0 first: an even parity takes the marks that are not
    // sells, an odd one those that are not buys. The n-th is a default item past the count;
    // the count text is "x<count>" from two marks on.
    int GetTradePosIndexCount(int parity, int dataIndex) const;
    CTradeItem GetTradePosItem(int parity, int dataIndex, int n) const;
    QString GetTradePosCountInfo(int parity, int dataIndex) const;

    // User, comparison, market and news objects, their admission, bindings and removal, the
    // date-time lists, user data, adjustments and marks (BasicBlockUserObjects.cpp,
    // BasicBlockCompareObjects.cpp, BasicBlockDateLists.cpp, BasicBlockUserData.cpp,
    // BasicBlockAdjustments.cpp).
    // A special-chart pane refuses the user and formula objects of the host with the beep and
    // "현재 차트에서 사용자 지표는 지원되지 않습니다!". The block of an add follows the
    // record rule (below 0 the price block, 0-99 an existing block, 100 or more a new block).
    // A formula object of the host with its logic loaded, found again by its key.
    void AddFMChartObjectIndex(const QString& name, ENObjectKindType kind, ENObjectYScaleType yScale, int block,
                               int key, ENObjectIndicaType drawType, COLORREF colour, int style, int weight,
                               int decimals, int count, const tagFuctionParam* params);
    // The first object of that name and key takes the line settings and parameters; 1, 0
    // when none has them. Nothing is recalculated.
    int ChangeFMObjectPropertyIndex(int unused, const QString& name, int key, COLORREF colour, int style, int weight,
                                    int count, const tagFuctionParam* params);
    // An indicator built from the settings record alone (no logic is loaded): the record's
    // scale picks the block (0 the price block, 1 the volume block or a new one, 3 and 4 a
    // new block, others nothing); calculate 1 calculates it, select 1 selects it.
    void AddFMUserChartObj(ENObjectKindType unused, const tagLogicIndicaDB* record, int calculate, int select);
    // A user data object (no logic file) the host fills later.
    void AddUserChartObj(const QString& name, ENObjectKindType kind, ENObjectYScaleType yScale, int block,
                         ENObjectIndicaType drawType, COLORREF colour, int style, int weight, int decimals);
    void AddUserChartObj(int block, tagUserIndicaDB record);
    // Removals: a negative block is the price block; 0 for a block that is not there.
    int DelFMChartObj(int block, int position, int recalculate);
    // The ordinal-th object of the kind (a negative ordinal: every object but the price
    // objects); a block whose only object is of the kind goes with it.
    int DelFMKindObj(ENObjectKindType kind, int block, int ordinal, int relayout);
    void DelFMChartObjectIndex(const QString& name, ENObjectKindType kind, int key, int unused);
    void DelUserChartObj(const QString& name, ENObjectKindType unused, int relayout);

    // Market-data admission and data bindings (BasicBlockMarketAdmission.cpp).
    // Whether the market-data series of that name can be had here: its definition file (the
    // user's "New_" copy, else the system's) names the request code per period; 1 allowed, 0
    // not for this period, -1 not for this market or no definition (also for a name that is
    // no file name).
    int CheckEnableAddObject(ENObjectYScaleType yScale, const QString& name) const;
    // Kind 0 (1): appended to the price (volume) bindings, the list's new length; another
    // kind: the object at block and position takes it (-1 without one).
    int AddDataBinding(ENObjectKindType kind, int first, int second, const QString& firstText,
                       const QString& secondText, int third, int block, int position);
    void ClearDataBindingInfo(ENObjectKindType kind, int block, int position);

    // Date-change lists (BasicBlockDateLists.cpp). The alignment entry points (AdjustDTList
    // and its siblings) stand with the alignment of compared series.
    // A negative row is the row the next bar of the main store takes.
    void AddDateChangeInfo(int row, double dateTime);
    void AddHourChangeInfo(int row, double dateTime);
    // Moves every date change after row 0 by the offset.
    void AddContinueDateChangeInfo(int offset);
    void ClearDateChange() { m_DateChanges.clear(); }
    void ClearHourChange() { m_HourChanges.clear(); }
    tagDATEChangeInfo GetDateChangeInfo(int i) const { return m_DateChanges.value(i); }
    tagDATEChangeInfo GetHourChangeInfo(int i) const { return m_HourChanges.value(i); }
    // The calculation settings of the pane's special price kind read from "PriceProperty.inf"
    // into the special-chart block's price object: point and figure from the section
    // "P&&F차트_<first>_<second>" with the keys of the given period, the others from the kind's
    // section with the pane's period. Nothing without that object.
    void AdjustCalcObjD_Info(const QString& first, const QString& second, ENPacketPeriodType period);

    // User series, user lines and label texts (BasicBlockUserData.cpp). Objects are found
    // by their exact logic name (case counts); -1 when none has it.
    int AddUserDataBasic(int block, int position, int element, const tagPacketCoreData& bar, int reverse, int at,
                         int adjust);
    int AddUserDataBasic(const QString& name, int element, const tagPacketCoreData& bar, int reverse, int at,
                         int adjust);
    int AddUserDataBasicShift(int block, int position, int element, const tagPacketCoreData& bar);
    int AddUserDataBasicShift(const QString& name, int element, const tagPacketCoreData& bar);
    int AddUserDataValue(const QString& name, int element, double value, int reverse, int at, int adjust);
    void ClearUserDataPacket(const QString& name);
    void AddUserObjectBasic(const QString& name, const tagPacketCoreData& bar);
    // The line number counts one per price or volume object and one per element of the
    // others, over the blocks in order; a price or volume line takes nothing.
    void AddUserObjectData(int line, double value, int front, int grow);
    void AddUserObjectElement(const QString& name, ENObjectKindType kind, int block, int position, int addToExisting,
                              const QString& elementName, ENObjectIndicaType drawType, int colour1, int colour2,
                              int style, int weight, int decimals);
    // A new line of a free id (0 for a negative or taken id), its name cut to 14 characters.
    int AddUserSubLine(int id, const QString& name, double value, COLORREF colour, int style, int weight, int flag);
    int DelUserLineInfo(int id);
    // With front set the text goes first and the new count is returned, else its position.
    int AddUserXDTString(const QString& text, int front);
    int AddUserYDTString(const QString& text, int front);

    // Price adjustments, news, the market map, trades and marks (BasicBlockAdjustments.cpp).
    // On intraday panes a second adjustment of one calendar day is not added; the count.
    int AddAdjustPriceContent(int row, const QString& text, double value, ENRateModifyType kind,
                              unsigned long setting, double ratio);
    int AddAdjustPriceContent(int block, int position, int row, const QString& text, double value,
                              ENRateModifyType kind, unsigned long setting, double ratio);
    int AddAdjustPriceContent(int block, int position, double dateTime, const QString& text, double value,
                              ENRateModifyType kind, unsigned long setting, double ratio);
    // Moves every adjustment's row by the offset; -1 for an offset of 0.
    int AddContinueAdjustProceContent(int offset);
    int AddContinueAdjustProceContent(int block, int position, int offset);
    void ClearAdjustPriceContent() { m_AdjustPrices.clear(); }
    void ClearAdjustPriceContent(int block, int position);
    // A news item on the bar of its date-time, counted in the news object's close; its
    // position in the news list, -1 when the date-time is no bar.
    int AddNewsContentData(double dateTime, const QString& text);
    // Mode 1 one 0.0 per bar of the main series, else a single 0.0 (shifted in with shift).
    void AddNewsEmptyData(int block, int position, int mode, int shift);
    void ClearObjNewsData();
    void ClearObjIssueData();
    void AddMarketMapInfo(const QString& first, const QString& second, double firstValue, double secondValue);
    void ClearMarketMap() { m_MarketMap.clear(); }
    // The trade on the bar of its date-time, the last bar for a trade after it.
    void AddTradeItem(const CTradeItem& trade, int list);
    void AddConcernBuySell(unsigned int kind, double price1, double price2, int index);
    // The order signal at a clicked point comes with the order events.
    void AddOldMouseTracePos(int dy) { m_OldMouseTracePos.y += dy; }

    // Comparison, market-data, news and issue objects (BasicBlockCompareObjects.cpp).
    // 1 whenever a block took the item (a duplicate is refused by the block with "이미 존재
    // 하는 종목입니다"), 0 without a block or on a special-chart pane.
    int AddCompareChartObj(const QString& code, const QString& name, const QString& market, const QString& task,
                           const QString& division, int timeSeries, int block);
    int ChangeChartCompareObject(int block, int n, const QString& name, const QString& code, int market,
                                 int division);
    void ChangeCompareBaseInfo(const tagCOMPAREBaseInfo* info);
    // The special-chart pane's cycle chart and market map: the first special-chart block's
    // cycle item from a record and its cycle base, and the market-map group shown with the
    // weighing of the items (items rebuilt when the weighing changes; redraw 1 redraws).
    int ChangeCycleCalcObj(CProperty_INDICA* record, int position);
    void ChangeCycleBaseInfo(const tagCOMPAREBaseInfo* info);
    void ChangeMarketMapInfo(const QString& name, int weightRegion, int redraw);
    // Removes every compared item and compare analysis; 1 when there were any.
    int DeleteCompareSubList();
    // One analysis of the scale type (9-15) per compared item, each in a new block; 1.
    int AddCompareANALObj(ENObjectYScaleType type);
    // The analyses of the compared item name (all: every analysis); 1 when a block went.
    int DelCompareANALObj(const QString& name, int all);
    // Market data: refused on special-chart panes and, unless forced, by the admission
    // check (with the beep and the message; the four-argument form silently without the
    // chart manager's window).
    int AddMarketChartObj(ENObjectYScaleType type, const QString& name, int block, int force);
    int AddMarketChartObj(ENObjectYScaleType type, const QString& name, int block, ENObjectIndicaType drawType,
                          COLORREF colour, int style, int weight, int force);
    int ChangeMarketPriceObj(ENObjectYScaleType type, const QString& name, int block, ENObjectIndicaType drawType,
                             COLORREF colour, int style, int weight, int force);
    void ChangeMarketChartObject(int block, int position, const QString& division, int timeSeries);
    int AddNewsChartObj(ENObjectYScaleType type, const QString& name);
    int AddIssueChartObj(ENObjectYScaleType type, const QString& name);
    // The name of a compare analysis of the item for the scale type (9-15); empty outside.
    static QString CompareAnalysisName(const QString& item, int type);
    // The compared item's name of a compare analysis: every "_<suffix>" taken out.
    static QString CompareAnalysisBaseName(const QString& analysis);

    // Comparison, market and volume records (BasicBlockCompareRecords.cpp): the record rule
    // with the value-axis settings only; 1 after the block's add, 0 without a block.
    int AddCompareChartObj(CProperty_INDICA* record, int block);
    int AddCompareANALObj(CProperty_INDICA* record, int block);
    int AddMarketChartObj(CProperty_INDICA* record, int block);
    // The block's volume object from the record (in a pane of special charts the special-chart
    // block's of that index); the volume bindings become the record's.
    void AddVolumeChartObj(int block, CProperty_VOLUME* record);
    void ChangeVolumeChartObj(int block, CProperty_VOLUME* record);

    // The compare-analysis reload (BasicBlockCompareReload.cpp). An analysis belongs to the
    // compared item whose name is its whole base name (its name without "_<suffix>"): "XY_Spread"
    // is not rebuilt for "X". Moving the compare lists between blocks: ReposCompareLists.
    void ReloadCompareANAL(int block, int position);
    void ReloadCompareANAL(const QString& code, unsigned short market, const QString& task, const QString& division,
                           int timeSeries);
    void ReloadCompareANALList(ENObjectYScaleType unused, int rebuild);
    void ReloadCompareANAL_Real(int append, int count, int block, int position, int shift);
    void ReloadCompareANALList_Real(int append, int count, int unused1, int unused2, int shift);

    // Charts from text and imports, dates beyond the data, rate matching, real-time store
    // updates, the compare reload and the alignment of compared series (BasicBlockChartText.cpp,
    // BasicBlockImport.cpp, BasicBlockCalendar.cpp, BasicBlockRates.cpp,
    // BasicBlockRealTimeStores.cpp, BasicBlockAlignment.cpp).
    // The alignment walks themselves are the block's (CDrawBlock::AdjustDTList and its
    // passes); the pane holds what they read.
    // Whether the pane carries derivative extra data in store 2 (kept in step by the
    // compare pass that inserts into the main series).
    KAVRA_FLAG(ExistDeriveExtra, 0)
    // 1 once compared data had to be aligned with the main series, or was imported; closing
    // or deleting a compared item then tells the chart window its code, and clears it.
    KAVRA_FLAG(CompareAligned, 0)
    // The pane's alignment entry points (BasicBlockAlignment.cpp): a whole block goes by the
    // period (below 4 the intraday union, else the daily one), one object by its own walk.
    // Each AdjustDTList sets the alignment mark. The price block once a second series there
    // has rows (the asking object's own rows do not count); 0 when nothing was aligned.
    int AdjustAllDTList(int position);
    int AdjustDTList(int block, int position, int oneObject);
    // The first block holding the compared item of these keys, aligned whole; 0 none.
    int AdjustDTList(const QString& code, QChar market, const QString& task, const QString& division,
                     int timeSeries);
    // The first block with the compared code: whole when it holds a price object and
    // oneObject is 0, else only that object; 0 none.
    int AdjustDTList(const QString& code, int flag, int oneObject);
    // Every market object of every block matched to the main series; 1.
    int AdjustMarketDTList();
    // The object's first element padded at its start or trimmed to the main row count.
    int Adjust_DataList_Count(int block, int position);

    // Charts from text (BasicBlockChartText.cpp). A frame text holds one header per block
    // ("[일시]" a price object, "[거래량]" a volume object, "<name>..." user series); a data
    // line is one bar whose fields the separator splits ("NA" and "N/A" read as no value).
    // The first string of CreateChartData and CreateIndicaData is not read.
    int CreateChartFrame(const QString& text, const QString& separators);
    void CreateUserDrawBlock(int index, const QString& header, const QString& separators);
    int CreateChartData(const QString& unused, const QString& line, const QString& separator, int front, int dateCol,
                        int timeCol, int openCol, int highCol, int lowCol, int closeCol, int changeCol, int ratioCol,
                        int volumeCol, int notation);
    int CreateIndicaData(const QString& unused, const QString& line, const QString& objectName,
                         const QString& separator, int valueCol, int dateCol, int timeCol, int fillFrom);
    // A new block at the end with a user indicator (named name, else second); 0 without blocks.
    int CreateChartIndica(const QString& name, const QString& second, int withDates);
    // A compared user series on the price block unless an object of that name exists.
    int CreateChartCompare(const QString& code, const QString& name);

    // How the chart area got the table: 0 a file (separator ","), 1 and 3 the text itself,
    // 2 a file (separator tab); the pane's imports take it unread.
    using ENDataImportType = int;
    // Importing user tables (BasicBlockImport.cpp): rows end with "\r\n" (the text form
    // reads no row after the last one), the first row names the columns. The main series
    // import returns 1 once a row was handed over; the compare and indicator imports 1 when
    // their object took the rows.
    int MakeUserDataChart(const QString& text, ENDataImportType type, int limit, const QString& separator);
    int MakeUserDataChart(const QStringList& rows, ENDataImportType type, int limit, const QString& separator);
    int MakeUserDataCompare(const QString& source, const QString& text, ENDataImportType type, int rowCount,
                            int newestFirst, const QString& name, const QString& valueKey, const QString& separator,
                            const QString& dateKey, const QString& timeKey);
    int MakeUserDataCompare(const QString& source, const QStringList& rows, ENDataImportType type, int rowCount,
                            int newestFirst, const QString& name, const QString& valueKey, const QString& separator,
                            const QString& dateKey, const QString& timeKey);
    int MakeUserDataIndica(const QString& source, const QString& text, ENDataImportType type, int rowCount,
                           int newestFirst, const QString& name, const QString& valueKey, const QString& separator,
                           const QString& dateKey, const QString& timeKey);
    int MakeUserDataIndica(const QString& source, const QStringList& rows, ENDataImportType type, int rowCount,
                           int newestFirst, const QString& name, const QString& valueKey, const QString& separator,
                           const QString& dateKey, const QString& timeKey);

    // Rate matching of the main series (BasicBlockRates.cpp); keepLast above 0 leaves that
    // many last rows alone. Currency: each row divided by the rate of its date (store 9),
    // a rate of 0 or a result that is no finite number stores no value. Gaps: with apply 1
    // each trading day moves by the gaps after it, apply 0 moves it back. Adjustments: the
    // rows before each event multiplied by its factors.
    void MatchCurrencyRates(int recalc, int keepReferences, int unused1, int redraw, int unused2);
    void MatchGapDatas(int apply, int recalc, int keepLast);
    void MatchModifyRates(int keepLast, int combine, int recalc);
    void MatchSubModifyRates(int block, int obj, int keepLast, int combine);

    // Dates beyond the data (BasicBlockCalendar.cpp): calendar steps of the period from the
    // last visible bar on or from the first bar back; -1 where no bar index is found.
    double GetPostSpanDateTime(int index) const;
    int GetPostSpanDateTimeIndex(double dateTime) const;
    int GetPreSpanDateTimeIndex(double dateTime) const;
    // The days of the month of a date or date-time (leap years counted).
    int GetMonthDateCount(double date) const;
    // The time axis label of a bar after the bar before it; empty when nothing changed
    // enough (force 1 labels a change of day or hour all the same).
    QString GetPeriodDifference(double prevDateTime, double curDateTime, int force) const;

    // Real-time store updates (BasicBlockRealTimeStores.cpp). Each store operation works on
    // the store of the slot (a slot without a store is logged and answers 0, or the empty
    // value for the sums); an index below 0 means the last record.
    int InsertPacket(ENPacketMemoryType type, int index, const tagPacketCoreData& bar);
    int InsertPacketExtra(ENPacketMemoryType type, int index, const tagPacketCoreDataExtra& bar);
    int UpdatePacket(ENPacketMemoryType type, const tagPacketCoreData& bar);
    int UpdatePacket(ENPacketMemoryType type, const tagPacketCoreData& bar, int index);
    int UpdatePacket(ENPacketMemoryType type, ENPacketDataType column, double value);
    int UpdatePacket(ENPacketMemoryType type, ENPacketDataType column, double value, int index);
    int UpdatePacketExtra(ENPacketMemoryType type, const tagPacketCoreDataExtra& bar);
    int UpdatePacketExtra(ENPacketMemoryType type, const tagPacketCoreDataExtra& bar, int index);
    int UpdatePrevPacket(ENPacketMemoryType type, const tagPacketCoreData& bar);
    int UpdatePrevPacket(ENPacketMemoryType type, ENPacketDataType column, double value);
    int UpdatePrevPacketExtra(ENPacketMemoryType type, const tagPacketCoreDataExtra& bar);
    // The running sums: the new value, the empty value without such a record.
    double UpdateSumLastPacket(ENPacketMemoryType type, ENPacketDataType column, double value);
    double UpdateSumPacket(ENPacketMemoryType type, ENPacketDataType column, double value, int index);
    double UpdateSumPrevPacket(ENPacketMemoryType type, ENPacketDataType column, double value);
    int RemovePacket(ENPacketMemoryType type, int index);
    int RemovePacketExtra(ENPacketMemoryType type, int index);
    int ReversePacket(ENPacketMemoryType type);
    int ReversePacket(ENPacketMemoryType type, ENPacketDataType column);
    // A one-tick FX chart shows the buy side (1: the high column) or the sell side (the low
    // column) as its close.
    void Set1TickCloseClone(EnFXBuySellType side);
    // Object series: element 0 of the object at a position of a block.
    int InsertObjPacket(int block, int obj, int index, const tagPacketCoreData& bar);
    int InsertObjPacketData(int block, int obj, ENPacketDataType column, int index, double value, int grow);
    void UpdateObjPacketData(int block, int obj, ENPacketDataType column, double value, int index);
    void UpdateAddObjPacketData(int block, int obj, ENPacketDataType column, double value, int index);
    int ReverseObjPacketData(int block, int obj, int element);
    int ReverseObjPacketData(int block, int obj, ENPacketDataType column);
    // A market record: each field that holds a value goes, as the close, into its own
    // element (open 0 ... extra 5). With calc 1 on a pane with bars the object is aligned
    // again and the result is the close count of element countElement.
    int InsertMarketDataBasic(int block, int obj, int countElement, int index, const tagPacketCoreData& bar, int calc);
    void UpdateMarketDataBasic(int block, int obj, int unused, const tagPacketCoreData& bar, int index);
    // User series by position or by logic name (case counts; -1 when no object has it).
    int InsertUserDataBasic(int block, int obj, int element, int index, const tagPacketCoreData& bar, int calc);
    int InsertUserDataBasic(const QString& name, int element, int index, const tagPacketCoreData& bar, int calc);
    int InsertUserDataValue(const QString& name, int element, int index, double value, int calc);
    void UpdateUserDataBasic(int block, int obj, int element, const tagPacketCoreData& bar, int index);
    void UpdateUserDataBasic(const QString& name, int element, const tagPacketCoreData& bar, int index);
    void UpdateUserDataValue(int block, int obj, int element, double value, ENPacketDataType column, int index);
    void UpdateUserDataValue(const QString& name, int element, double value, ENPacketDataType column, int index);
    void SetObjLogicNewTimerDT(int block, int obj, double dateTime);
    void SetObjPacketNewTimerDT(int block, int obj, double dateTime);
    void SetCompareSubNewTimerDT(int compareIndex, double dateTime);
    // Every adjustment record of the object (or of the pane) one bar earlier, after the
    // oldest bar was dropped.
    void RemoveAdjustIndex(int block, int obj);
    void RemoveAdjustIndex();
    // Adjustment events: intraday, an event of a day that already has one replaces it.
    int InsertAdjustPriceContent(int pos, int index, double date, const QString& text, double value,
                                 ENRateModifyType type, unsigned long setting, double ratio);
    int InsertAdjustPriceContentObj(int block, int obj, int pos, int index, double date, const QString& text,
                                    double value, ENRateModifyType type, unsigned long setting, double ratio);
    int InsertAdjustPriceContentObj(int block, int obj, int pos, double dateTime, const QString& text, double value,
                                    ENRateModifyType type, unsigned long setting, double ratio);
    // A date change at a bar; a date-time already listed only takes the new bar.
    void InsertDateChangeInfo(int pos, int index, double dateTime);
    // 1 replaced, -1 for an index past the labels.
    int UpdateUserXDTString(const QString& text, int index);
    int UpdateUserYDTString(const QString& text, int index);

    // Drawing the pane (BasicBlockDrawing.cpp).
    // The full draw into the memory DC's picture: the background, the right margin and the
    // view extension, the region objects, the search marks, the time axis (in columns for
    // side-by-side and tiled blocks), every block's drawing pass and frame, the frames of a
    // multi-chart screen and the blended logo. A pane with an empty plotting area gets its
    // background and nothing else.
    void DrawBasicBlock(ENDataParsingType parsing);
    // The background painters: the wallpaper image by the background type (3 tiled, 4
    // centred, 6 over the plotting area, 7 over the pane), the grid of tiles (spacings in
    // pixels or percent of the plotting area; a spacing of no pixel draws no lines in its
    // direction) and the image blended over the plotting area.
    void DrawWallPaperScreen();
    void DrawGridTileScreen();
    void DrawAlphaBlendScreen();
    // The pattern search's region of bars with its "검색 영역(%d봉)" label, and its position line.
    void DrawSI_PatternRegion();
    void DrawSI_PositionLine();
    // Test seam: told of the full draw's steps ("Background", "RegionObjects 0",
    // "XLayer l,r", "Block 1" ...). Unset in the product.
    void SetPaneDrawTrace(std::function<void(const QString&)> trace) { m_fnPaneDrawTrace = std::move(trace); }

    // What the axes and the drawing tools read of the pane.
    PaneAxisLink* GetAxisLink() const { return m_pAxisLink.get(); }
    PaneToolLink* GetToolLink() const { return m_pToolLink.get(); }
    // Whether the chart area is being destroyed with its host (messages are not sent then).
    void SetChartCtrlDestroy(int destroying) { m_bChartCtrlDestroy = destroying; }

    // What the block drawing pass reads of the pane beside its settings: the bar under the
    // tooltip of frame type 5, -1 none.
    KAVRA_FIELD(int, CurrentToolTipIdx, -1)
    // The gap in pixels the bar renderers keep between bars wider than 3 pixels.
    KAVRA_FIELD(int, BongMargin, 1)
    // What each further series of a waterfall loses of the bar width, as a ratio of it;
    // DBL_MAX: every series as wide as the first.
    KAVRA_FIELD(double, BongSubMarginRatio, DBL_MAX)

private:
    // A block index outside the list: logged (the caller slipped) and refused.
    bool CheckBlockIndex(int index, const char* operation) const;
    void DeleteCalcBlockSlot(int slot);
    void RemoveToolHistoryOf(int special, int block);
    void EmptyPaneLists();
    void EmptyStores();
    template <class Visit> bool ForEachObject(bool lastBlockFirst, Visit visit) const;

    CGlobalMemDC* m_pMemDC;
    QPainter* m_pDibDC;
    CBlockChain* m_pBlockChain;
    CXLayer* m_pXLayer = nullptr;
    std::array<CCalcBlock*, 2> m_CalcBlocks{nullptr, nullptr};
    QList<CDrawBlock*> m_DrawBlocks;
    std::vector<std::pair<int, int>> m_PartBars;
    QRegion m_PartRegion;
    // The pixels of the part still left out for the blocks' kept strips (logical).
    QRegion m_PartBackdrops;
    // The last few parts LastBarPart put together, each with the numbers of its pieces.
    std::array<std::pair<std::vector<int>, QRegion>, 4> m_LastBarPartsMade;
    int m_nNextLastBarPartMade = 0;
    std::array<CDrawBlock*, 2> m_ParkedBlocks{nullptr, nullptr};
    int m_DrawBlockCount = 0;
    int m_CalcBlockCount = 1;
    CRect m_BasicBlockRegion;
    int m_nPrivateRegion = -1;
    CRect m_TraceRect;
    std::array<int, 2> m_nPrivateTrace{-1, -1};
    int m_nPrivateTitle = 0;
    double m_dPrivateTitleValue = DBL_MAX;
    std::array<int, 9> m_PacketFreqValues{1, 10, 1, 1, 1, 1, 1, 1, 1};
    std::array<CPacketMemory*, PACKET_MEMORY_COUNT> m_PacketMemory{};
    QStringList m_UserXDTStrings;
    QStringList m_UserYDTStrings;
    QMap<long, tagPNFPacketDateTime> m_PNFDateTimes;
    QMap<long, tagConcernBuySell> m_ConcernBuySell;
    QMap<double, int> m_ValueIndexMap;
    double m_PriceMaxValue = DBL_MAX;
    double m_PriceMinValue = DBL_MAX;
    double m_PriceXMaxValue = DBL_MAX;
    double m_PriceXMinValue = DBL_MAX;
    QList<tagNEWSContentInfo> m_NewsContents;
    int m_PacketTotSize = 0;
    int m_nPrivatePacketCount = 0;
    std::array<int, 3> m_nPrivateView{-1, -1, -1};
    int m_nPrivateViewFlag = 0;
    int m_LButtonDownStatus = 0;
    int m_nPrivateItem = 0;
    int m_nPrivateXLayer = 0;
    int m_XLayerResizing = 0;
    int m_XLayerResizeStartY = -1;
    int m_nPrivateYLayer = 0;
    int m_YLayerLeftWidth = 58;
    int m_YLayerRightWidth = 58;
    std::array<int, 3> m_nPrivateYLayerState{-1, -1, -1};
    int m_nPrivateYLayerFlag = 0;
    std::array<double, 8> m_PivotDemark{DBL_MAX, DBL_MAX, DBL_MAX, DBL_MAX, DBL_MAX, DBL_MAX, DBL_MAX, DBL_MAX};
    double m_LastRealClose = DBL_MAX;
    std::array<double, 9> m_dPrivateMarket{DBL_MAX, DBL_MAX, DBL_MAX, DBL_MAX, DBL_MAX, DBL_MAX, DBL_MAX, DBL_MAX, DBL_MAX};
    EnFXBuySellType m_OneTickBSImpType = FXBS_NONE;
    double m_CurrencyLastValue = DBL_MAX;
    QList<tagRATEModifyInfo> m_AdjustPrices;
    double m_dPrivateFastRatio = 1.0;
    int m_CompareScale = -1;
    int m_ChartSELKind = -1;
    int m_ChartSELedYIndex = -1;
    int m_ChartSELedObjIndex = -1;
    int m_ChartWorkspacePropMode = 0;
    QList<tagDATEChangeInfo> m_HourChanges;
    QList<tagDATEChangeInfo> m_DateChanges;
    ENPriceKindType m_PriceKind = 0;
    tagBaseLineInfo m_BaseLineInfo;
    int m_BaseLineCount = -1;
    std::unique_ptr<COptimizer> m_pOptimizer;
    std::array<int, 2> m_nPrivateDisplay{-1, -1};
    int m_nPrivateEmpty = 0;
    int m_EventTimeStatus = -1;
    QList<tagEventHistoryInfo> m_EventHistory;
    QString m_SI_StartText;
    QString m_SI_EndText;
    double m_SI_StartDateTime = DBL_MAX;
    double m_SI_EndDateTime = DBL_MAX;
    int m_VertBaseLineExpand = 0;
    QList<int> m_DisabledEvents;
    QList<tagDataBindingInfo> m_PriceBindings;
    QList<tagDataBindingInfo> m_VolumeBindings;
    HWND m_QuoteWnd = 0;
    int m_nPrivateDesign = 0;
    std::array<int, 9> m_MultiPeriodInfo{-1, -1, -1, -1, -1, -1, -1, -1, -1};
    double m_SameTimeVolume = DBL_MAX;
    std::array<COLORREF, 10> m_GroupLineColor{};
    std::array<int, 10> m_GroupBodyFill{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    std::array<COLORREF, 10> m_GroupBodyColor{};
    std::array<COLORREF, 10> m_Gradient_To{};
    std::array<int, 10> m_Gradient_ToPos{};
    std::array<COLORREF, 10> m_GroupTextColor{};
    QString m_ToolTipXTitle;
    QString m_ToolTipYTitle;
    QList<tagUserLineInfo> m_UserLines;
    int m_DelUserLineMode = 1;
    int m_MouseValueToForm = 0;
    std::array<QList<CTradeItem>, 2> m_TradeLists;
    int m_TileColumnCount = 1;
    QList<tagMarketMapInfo> m_MarketMap;

    // The tool history, one pair for chart-object blocks and one for special-chart blocks:
    // the saved copies and their event codes.
    std::array<QList<CANALDraw*>, 2> m_ToolHistory;
    std::array<QList<int>, 2> m_ToolHistoryEvents;
    QHash<int, CRect> m_VolumeCandles;
    int m_nSkipLastX = -1;
    int m_nSkipRepeat = 0;
    int m_nFastRealSameClose = 0;
    int m_bChartCtrlDestroy = 0;
    std::unique_ptr<PaneAxisLink> m_pAxisLink;
    std::unique_ptr<PaneToolLink> m_pToolLink;
    CMouseWnd m_LeftValueLabel;
    CMouseWnd m_RightValueLabel;
    CMouseWnd m_TimeLabel;

    // Feeding: the main trading window (HHMM) the timer bars are checked against.
    int m_MainStartTime = -1;
    int m_MainEndTime = -1;
    // The object at a position of a block, null (logged) for a block that is not there.
    CObjectIndex* FeedObject(int block, int position, const char* operation) const;

    // Initialisation: the watermark.
    int m_AlphaBlendAlpha = 50;
    double m_AlphaBlendWidth = 0.25;
    double m_AlphaBlendHeight = 0.125;

    // Layout: the equal-width mode's saved view and width, and the placing steps.
    int m_EquiSavedStart = -1;
    int m_EquiSavedEnd = -1;
    int m_EquiLastWidth = -1;
    void ResizeSpecialHorzDisplay(const CRect& area);
    void ResizeExHorzBlock();
    void ResizeExVertBlock();
    void ResizeExTileBlock();
    int EquiReservedCount(bool special);

    // Drawing the pane: the background's settings, the multi-chart frame, the test seam.
    KAVRA_FIELD(int, FillGradationType, 3)
    KAVRA_FIELD(int, GridTileIntervalWidth, 5)
    KAVRA_FIELD(int, GridTileIntervalHeight, 5)
    KAVRA_FIELD(int, GridTileUnitWidth, 0)
    KAVRA_FIELD(int, GridTileUnitHeight, 0)
    KAVRA_FIELD(QString, WallPaperPath, {})
    KAVRA_FIELD(COLORREF, TileGridColor, 0x7F7F7F)
    KAVRA_FIELD(COLORREF, BlockSGradColor, 0xFFFFFF)
    KAVRA_FIELD(COLORREF, BlockEGradColor, 0x32CD8B)
    KAVRA_FLAG(LogoWallPaper, 0)
    KAVRA_FIELD(int, FrameChartIndex, 0)
    KAVRA_FIELD(int, FrameChartCount, 1)
    void SetLogoPathWallPaper(const QString& path) { m_LogoPathWallPaper = path; }

private:
    QString m_LogoPathWallPaper;
    std::function<void(const QString&)> m_fnPaneDrawTrace;
    void TracePaneDraw(const QString& step) const
    {
        if (m_fnPaneDrawTrace)
            m_fnPaneDrawTrace(step);
    }
    // A step whose text is composed (numbers in it) only when the drawing is traced.
    template <typename StepText>
    void TracePaneDraw(const StepText& text) const
    {
        if (m_fnPaneDrawTrace)
            m_fnPaneDrawTrace(text());
    }
    void RefreshDibDC();
    void DrawTimeAxis();
    void DrawMultiChartFrame(const CRect& region);
    // The search region's bars resolved from its bounds when they are not set yet; false
    // when a bound has no bar.
    bool ResolveSIRegion();

    // Calculating formula objects: the moving-average family's field and averaging, the
    // shared copy of the region, signal and fill results, and the pattern set-up.
    struct MovingAverageSetup {
        int type = -1;
        int selector = -1;
        int field = PDT_CLOSE;
    };
    MovingAverageSetup GetMovingAverageSetup(const CObjectIndex& object) const;
    // The result code of the average of the period into out; previousCode for a selector
    // that computes nothing.
    int CalcMovingAverage(CCalculator& calc, const MovingAverageSetup& setup, int period, CPacket& out,
                          int previousCode) const;
    int CalcMovingAverageFamily(CObjectIndex& object, CCalculator& calc);
    int CalcGeneralResult(CObjectIndex& object, CCalculator& calc, int dataCount, bool constants, bool countOnes);
    void PreparePatternCalc(const CObjectIndex& object, CCalculator& calc) const;
    // Mode 0 the pattern, 1 the formula's 1.0, else both 1.0.
    static double CombinePatternValue(int mode, double pattern, double formula);
    // Real time: the data count of a call (negative: all bars and the weights; -1 without
    // bars) and the forms of the names the pane calculates itself.
    int RealDataCount(int dataCount) const;
    int CalcPivotDemarkReal(CObjectIndex& object, ENDataParsingType type, int n, int dataCount);
    int CalcBoxIndicatorReal(CObjectIndex& object, CCalculator& calc, ENDataParsingType type, int n, int dataCount);
    int CalcMovingAverageReal(CObjectIndex& object, CCalculator& calc, ENDataParsingType type, int n, int dataCount,
                              int flag);
    void FollowZigZag(CObjectIndex& object, int element, const CPacket& result, ENDataParsingType type, int n,
                      int dataCount);
    void FollowSignalLine(CObjectIndex& object, CCalculator& calc, ENDataParsingType type, int dataCount);
    // A tick on the newest bar, or new bars after it: each line's value at the new bars from
    // the state its formula reached at the bar before (CLastBarFormula), instead of a whole
    // calculation. `key` names what the lines were made from (formulas, parameters) and
    // `compile` makes line e's formula (null: the line is not calculated); false, having
    // written nothing, when a line cannot be followed so: the caller calculates whole.
    struct LastBarLines;
    bool FollowLastBar(CObjectIndex& object, CCalculator& calc, ENDataParsingType type, int n, int dataCount,
                       const QByteArray& key, const std::function<std::unique_ptr<CLastBarFormula>(int)>& compile,
                       const std::function<bool(int)>& calculated);
    // The followed state of an object (null: of every object), after a whole calculation.
    void ForgetLastBarState(const CObjectIndex* object);
    std::shared_ptr<QHash<const CObjectIndex*, std::shared_ptr<LastBarLines>>> m_LastBarLines;
    // Values a formula turned again, written backwards from the last bar to the mark that
    // opened the leg; bars at dataCount or beyond are emptied.
    void RewriteTurnedTail(CObjectIndex& object, int element, const CPacket& series, int dataCount) const;

    // Strategy results: the back-test of the object's strategy over the pane's data (false
    // when the optimizer had nothing to evaluate) and the marks of one side (0 buy, 1 sell).
    bool RunStrategy(const CObjectIndex& object, COptimizer& optimizer, int dataCount, bool real) const;
    void MarkStrategySide(CObjectIndex& object, const COptimizer& optimizer, int side) const;
    QList<CTradeItem> TradeMarksAt(int parity, int dataIndex) const;
    // The last trade of a side followed over the change; alerts only with alert 1.
    void FollowStrategySide(CObjectIndex& object, const COptimizer& optimizer, int side, ENDataParsingType type, int n,
                            int dataCount, bool alert, tagStrategyOrderInfo& order);
    // One strategy alert: action 0 buy entry, 1 buy exit, 2 sell entry, 3 sell exit; a
    // conditional exit (exit kind 10 or more) has its own texts.
    void StrategyAlert(const CObjectIndex& object, int action, bool conditional, double signalTime, double price,
                       tagStrategyOrderInfo& order);
    // Objects from property records: the block a record's index names (created: a new block
    // the caller appends with AppendRecordBlock once the object is in it), null when none.
    CDrawBlock* RecordTargetBlock(int index, bool copyBlockSettings, bool& created);
    void AppendRecordBlock(CDrawBlock* block);
    // The first calculation of the block's last object of the kind; 0 without one.
    int CalcLastKindObject(CDrawBlock* block, ENObjectKindType kind);
    // Formula objects by name: the block a value scale and index choose (created as for
    // records), and the result of the block's last object of the kind in the list observe
    // chooses (noData when the pane has no data or the object no element).
    CDrawBlock* NamedTargetBlock(ENObjectYScaleType yScale, int index, bool& created);
    int CalcNamedObject(CDrawBlock* block, ENObjectKindType kind, int observe, int noData);
    // A region or signal by name: always on the price block.
    int AddFMPriceLogicObj(ENObjectKindType kind, const QString& name, int user, int observe);
    // User, comparison and market objects: their private steps.
    // The add run on the block the record rule gives (copying the block settings to a new
    // block or only the value-axis settings): a new block is appended when the add gave a
    // result other than 0, else dropped. -1 without a block, else the add's result.
    int AddToRuleBlock(int block, bool copyBlockSettings, const std::function<int(CDrawBlock&)>& add);
    // The refusal of a special-chart pane, with the beep.
    void RefuseUserIndicator() const;
    // The block of a market-data add: refusals shown (with the beep) unless quiet; false
    // when refused.
    bool AdmitMarketData(ENObjectYScaleType type, const QString& name, int force, bool quietWithoutManager) const;
    // The block at an index where a negative index is the price block; null when none.
    CDrawBlock* PriceOrIndexedBlock(int block, const char* operation) const;
    // The object of that exact name over all blocks; null when none.
    CObjectIndex* FindUserDataObject(const QString& name, CDrawBlock** block = nullptr) const;
    // The user-data step after a bar went in: the object matched to the main series and the
    // element's count, else the add's result.
    int AfterUserData(CDrawBlock* block, CObjectIndex* object, int element, int result, int adjust);
    // The block of a market add with drawing settings (created for 100 and more); null when
    // refused, with result the operation's 0.
    CDrawBlock* MarketSettingsBlock(int block, bool& created);
    // The reload of every analysis whose base name is the item's.
    void ReloadAnalysesOf(CObjectIndex* item, int realTime, int append, int count, int shift);
    void ReloadAnalysisList(int realTime, int rebuild, int append, int count, int shift);
    // The three data-window refresh notices.
    void PostDataWindowNotices() const;

    // Imports, calendar, rates, real-time stores and alignment: their private steps.
    // The store of a slot for an update, logged when there is none.
    CPacketMemory* UpdatedStore(ENPacketMemoryType type, const char* operation) const;
    // The rows of an element of the object at a position (null, logged, when missing).
    CPacketMemory* ObjectElementRows(int block, int obj, int element, const char* operation) const;
    // After an insert with calc 1 on a pane with bars: the object aligned with the main
    // series, then the user-data step's count.
    int AlignedAfterInsert(int block, CObjectIndex* object, int element, int result, int calc);
    // The first bar of store 0 on the YYYYMMDD of date; -1 none.
    int FirstBarOfDay(double date) const;
    // A whole block aligned by the pane's period.
    int AlignBlockByPeriod(CDrawBlock* block);
    // Imports: the rows of a text (each ended by "\r\n"), the main series from rows with
    // the text form's extra header rules or not, and the single-series imports.
    static QStringList ImportRows(const QString& text);
    int ImportChartRows(const QStringList& rows, int limit, const QString& separator, bool textForm);
    // A single series: with DataImportSelect 0 the pane first shows the import wizard, whose
    // name, value column and separator replace the caller's (source names the table, newest
    // first is the wizard box's first state, textForm tells how the sample rows are taken).
    int ImportSeriesRows(const QStringList& rows, int rowCount, QString name, QString valueKey, QString separator,
                         const QString& dateKey, const QString& timeKey, bool indicator, const QString& source,
                         int newestFirst, bool textForm);
    bool RunPaneImportWizard(const QStringList& rows, const QString& source, int newestFirst, bool textForm,
                             QString& name, QString& valueKey, QString& separator) const;
    // The price object the price section applies to: the price block's, on a special-chart
    // pane the first special-chart block's that has one; null.
    CObjectIndex* PriceSectionObject() const;
    // The price section's settings of the calculated kinds, the compare and the cycle base.
    int ChangeCalculatedPriceKind(CProperty_BASE& record, CObjectIndex* price, int result);

public:
    // ===== Order lines, order events and property dialogs
    // (BasicBlockOrderLines.cpp). The host's order events and the order signal reach the
    // price block; a special-chart pane has no order lines (0, or -1 for an added order).
    int AddOrderSignal(CPoint point, int side, int redraw);
    int DoOrderAddEvent(tagOrderLinkInfo info);
    void DoOrderAcceptEvent(int code, const QString& key);
    void DoOrderAcceptReal(tagOrderLinkInfo info);
    // Mode 1 removes every order line, any other the line of the last request.
    void DoOrderDeleteEvent(int mode);
    // Codes 0, 1, 2 and 7 undo the failed request; other codes do nothing.
    void DoOrderErrorEvent(int code);

public:
    // ===== Event history and alerts, reference lines and chart marks
    // (suggested files BasicBlockEventHistory.cpp, BasicBlockReferenceLines.cpp).
    // The event rules (BasicBlockEventHistory.cpp). A rule is appended after its admission:
    // a formula-object rule (types below 26) places its object among the price block's
    // event objects; the open-interest rules 66 and 67 need a futures or options market;
    // 70 and 71 set the watch window. The new index, -1 when refused.
    int AddEventHistoryData(tagEventHistoryInfo rule);
    // 100 when an equal rule exists, else the first with the same selection, type, object
    // kind and name, else -1.
    int CheckEventHistoryExist(const tagEventHistoryInfo& rule) const;
    // The first of the rules 0 .. count-1 equal to this one; -1 none.
    int CheckSameEventHistoryExist(const tagEventHistoryInfo& rule, int count) const;
    // 1 when a rule after index is of the same family ({60, 61} or {62, 63}) as type.
    int CheckAfterSameEventHistoryExist(int type, int index) const;
    // One market-data rule (types 26-71) against a tick that has not been applied yet: the
    // alert text (also sent to the parent control), empty when the rule does not fire.
    // storeChange 1 keeps the change against the previous close for the next tick's tests.
    QString CheckCOMEventHistory(const tagEventHistoryInfo& rule, const tagPacketCoreData& tick, const QString& text,
                                 double tradeAmount, double openInterest, double tickTime, int storeChange);
    // One formula-object rule (types 0-25), tested by the price block; empty on a special
    // chart or without a price block.
    QString CheckFMEventHistory(const tagEventHistoryInfo& rule, ENDataParsingType parsing, double value1,
                                double value2);
    // The alert prefix of a chart in a frame: "[name] " (or "[code-name] " with withCode when
    // the frame has no name); empty when the pane is in no frame.
    QString EventFramePrefix(bool withCode) const;
    // "@index" of the pane's chart in a frame of several, else empty.
    QString EventFrameSuffix() const;
    // The alert of a fired rule to the parent control: (WM_CHART_OBS_EVENT, 5, the text).
    static constexpr UINT WM_CHART_OBS_EVENT = 0x82C;
    void SendChartEvent(const QString& text) const;
    KAVRA_FIELD(QString, ChartFrameName, {})

    // Event results (BasicBlockEventResults.cpp): the chart window stores each rule back
    // after checking it, and reports a fired rule's text here when the pane keeps an order.
    // A rule's nOrderCheck is its enabled flag, its nExtra its result (fired) flag.
    void SetEventHistoryData(int i, const tagEventHistoryInfo& rule);
    // Rule i's result flag follows the text. When every enabled rule has fired, the notice
    // goes out by the order (1, 2: the text to the parent control; 3: an order notice to the
    // control's host) and, for orders 1 and 2, the number of enabled rules is returned;
    // otherwise -1 (also at once for an empty text).
    int SetEventHistoryResult(int i, const QString& text);
    // The time-window state the clock's rules leave: -1 outside, 0 after the start, 1 before
    // the end, 2 inside both.
    int GetEventTimeStatus() const { return m_EventTimeStatus; }
    // The order notice of a fired rule set to the control's host (WM_CHART_HOST_EVENT code
    // 17, lParam this record, valid during the call).
    struct tagEventOrderNotice {
        int nKind = 1;
        QString strText;
        QString strCode;
        double dValue = DBL_MAX;
        int nValue = -1;
    };
    static constexpr WPARAM CHART_HOST_EVENT_ORDER = 17;
    // The combination notice's wParam for orders 1 and 2.
    static constexpr WPARAM CHART_OBS_EVENT_COMBINED = 8, CHART_OBS_EVENT_COMBINED_ORDERED = 9;

    // Reference lines and marks (BasicBlockReferenceLines.cpp).
    // One reference value: the previous day's (0-3) and today's prices (4-6, side 1 the
    // sell side), the limits (10, 11), the pivot and Demark slots (12-19), the user base
    // lines (20-23); other types store nothing.
    void SetBaseLineValue(ENBaseLineType type, double value, int side);
    // One base-line entry (types 0-23): shown, colour, style; show 1 also shows the record.
    void SetBaseSubLine(ENBaseLineType type, unsigned long colour, int style, int show, int last);
    // A negative setting keeps the field; a colour 0-11 is a palette index.
    void SetHorzBaseLine(double y, long colour, long style, long weight);
    void SetVertBaseLine(double x, long colour, long style, long weight, short extend);
    // The search mark on a bar (negative: the last bar) or on the bar of a date-time.
    void SetSI_DataPosition(int bar, unsigned long colour, int style, int weight);
    void SetSI_DataPosition(double dateTime, unsigned long colour, int style, int weight);
    // The search region: the last back bars up to end (negative: the last bar), between two
    // date-times (or axis values on a value axis), or between two user axis labels.
    void SetSI_DataRegion(int back, int end, unsigned long colour, int style);
    void SetSI_DataRegion(double start, double end, unsigned long colour, int style);
    void SetSI_DataRegionString(const QString& start, const QString& end, unsigned long colour, int style);
    // The bounds of the search region kept for a bound without a bar (DBL_MAX, empty: none).
    double GetSI_StartValue() const { return m_SI_StartDateTime; }
    double GetSI_EndValue() const { return m_SI_EndDateTime; }
    QString GetSI_StartText() const { return m_SI_StartText; }
    QString GetSI_EndText() const { return m_SI_EndText; }
    // Both trade lists replaced and placed on their bars.
    void SetTradeArray(const QList<CTradeItem>& list0, const QList<CTradeItem>& list1);
    // One trade list refreshed from "from" on: mode 1 replaces it first, -1 places from the
    // main series' last date-time and puts late trades on the last bar.
    void SetTradeArray(const QList<CTradeItem>& list, double from, int mode, int which);

private:
    // The bar of a date-time (a date alone is its midnight), searched with rule 2 from start.
    int ReferenceDateIndex(double dateTime, int start) const;
    // The main series' last date-time, DBL_MAX without bars.
    double LastMainDateTime() const;
    // The last values the market-data rules compare a tick with (DBL_MAX none): open, high,
    // low, close and volume of the price series, the trade amount, the open interest, and
    // the stored absolute and percentage changes against the previous close.
    std::array<double, 9> m_EventLastValues{DBL_MAX, DBL_MAX, DBL_MAX, DBL_MAX, DBL_MAX,
                                            DBL_MAX, DBL_MAX, DBL_MAX, DBL_MAX};

public:

public:
    // ===== Pane to property records
    // (suggested file BasicBlockToRecords.cpp).
    // The record's Y layers replaced by one per block in block order, the price block's in the
    // price record (numbered from 0; a block of compare analyses alone is left out, and takes
    // no number, when full is 0): axis settings, volume, analysis tools (mode 8 the price
    // block's order lines alone, the other modes every tool but those) and chart objects.
    void GetChartProperty_YLayer(CProperty_BASE* record, ENPropertyChgType mode, int full);
    // The analysis-tool records of a block that the mode saves, at most count.
    void GetChartProperty_YLayer_ANALs(int block, int count, CProperty_YLAYER* layer, ENPropertyChgType mode);
    // The object records of a block by kind: indicators with compared items, market data and
    // compare analyses (the last two kinds only with full), strategies, regions, fills, signals
    // and patterns. Each keeps the first 100 objects of its kind; more beep and show the
    // kind's message.
    void GetChartProperty_YLayer_INDICAs(CDrawBlock* block, int index, int count, CProperty_YLAYER* layer, int full);
    // A special-chart block's: its axis settings, and its indicator and market objects.
    void GetCalcProperty_YLayerAxis(const CCalcBlock& block, CProperty_YLAYER& layer) const;
    void GetCalcProperty_YLayer_INDICAs(CCalcBlock* block, int index, int count, CProperty_YLAYER* layer, int full);
    void GetChartProperty_YLayer_OPTIMIs(CDrawBlock* block, int index, int count, CProperty_YLAYER* layer, int full);
    void GetChartProperty_YLayer_REGIONs(CDrawBlock* block, int index, int count, CProperty_YLAYER* layer, int full);
    void GetChartProperty_YLayer_FILLs(CDrawBlock* block, int index, int count, CProperty_YLAYER* layer, int full);
    void GetChartProperty_YLayer_SIGNALs(CDrawBlock* block, int index, int count, CProperty_YLAYER* layer, int full);
    void GetChartProperty_YLayer_PATTERNs(CDrawBlock* block, int index, int count, CProperty_YLAYER* layer,
                                          int full);
    // The volume record of the block holding the volume, and one volume setting of the pane
    // (0 type, 1 bar colours, 2-14 the object's items, 15 max/min marks, 16 inverted, 17 log,
    // 18 title, 19 last-value mark, 20 always 1, 21 the object's index); -1 without volume.
    void GetChartProperty_YLayer_VOLUME(int block, CProperty_VOLUME* volume);
    int GetVolume_PropertyInfo(int item) const;

private:
    // The axis settings of a block's record: its left axis, else its right one, else defaults.
    void GetChartProperty_YLayerAxis(int index, const CDrawBlock& block, CProperty_YLAYER& layer) const;
    // A tool's description by its family into its record (BasicBlockToolsToRecords.cpp).
    void FillANALRecord(CProperty_ANAL& record, int block, int tool) const;

public:

public:
    // ===== Analysis-tool queries
    // (BasicBlockToolQueries.cpp). A tool is addressed by its block and its position in
    // the block's list; a pane of special charts answers from its first special-chart
    // block whatever the block index. A block index that addresses no block gives the
    // record's defaults.
    tagANALArrowInfo GetANALArrowInfo(int block, int tool) const;
    tagANALFreePointInfo GetANALMPointInfo(int block, int tool) const;
    tagANALNExPointInfo GetANALNExPointInfo(int block, int tool) const;
    tagANALNPointInfo GetANALNPointInfo(int block, int tool) const;
    tagANALOnePointInfo GetANALOnePointInfo(int block, int tool) const;
    // Ordinary panes only: a pane of special charts gives the default record.
    tagANALOrderInfo GetANALOrderInfo(int block, int tool) const;
    tagANALSignalInfo GetANALSignalInfo(int block, int tool) const;
    // A new record the caller owns; null for a block index that addresses no block.
    std::unique_ptr<tagANALSymbolInfo> GetANALSymbolInfo(int block, int tool) const;
    tagANALTextInfo GetANALTextInfo(int block, int tool) const;
    tagANALPointsInfo GetANALTurnsInfo(int block, int tool) const;
    tagANALValueInfo GetANALValueInfo(int block, int tool) const;

    // The point class of a tool type (0 one point, 1 two, ... -1 none).
    static ENANALNPointType GetANALPointCount(ENANALToolType type);
    // -1 for a block index that addresses no block.
    int GetANALToolType(int block, int tool) const;
    // The block's count in the block's mode (a negative index: the price block, 0 when
    // there is none); 0 for an index that addresses no block.
    int GetANALToolCount(int block, int mode) const;
    // The tools of every block, order lines left out.
    int GetANALToolCount() const;
    // How many tools of the type a block holds (negative: every block); -1 for an index
    // beyond the blocks.
    int GetANALTypeCount(int block, ENANALToolType type) const;
    // Copies of the price block's tools (the caller owns them); null when it has none.
    QList<CANALDraw*>* GetANALNewObjectList() const;
    // The event of the last tool change recorded; -1 before any.
    int GetANALEventType() const;

    // The type of the selected tool; -1 when none is selected or it is still being drawn.
    int GetANALSelectedType() const;
    // The first block with a selected tool, and that tool; null when none.
    CDrawBlock* GetSelectedANALChtBlock() const;
    CANALDraw* GetSelectedAnalysis() const;
    // The acceptance key of the selected order line (set once the order is filled); empty
    // unless the block of the selected tool holds the price object.
    QString GetSelANALOrderACCKey() const;
    // Clears every block's tool selection but a connected-lines tool's; every block's
    // object selection; both.
    void FreeAllANALSelected();
    void FreeAllObjSelected();
    void FreeAllSelected();

    // The drawing-tool state: the kind armed for the next click (-1 none), whether one was
    // armed for a new drawing, and whether the kind stays armed after a tool is drawn.
    // (SetANALToolType and SetANALContinue: "Selection, tool state and screen refresh".)
    int GetANALToolType() const { return m_ANALToolType; }
    KAVRA_FLAG(ANALNewDraw, 0)
    int IsANALContinue() const { return m_ANALContinue; }

private:
    // The tool list a query addresses: the first special-chart block's in a pane of special
    // charts, else the block's; null when there is no such block.
    const QList<CANALDraw*>* ToolsOfBlock(int block) const;
    int m_ANALToolType = -1;
    int m_ANALContinue = 1;

public:
    // ===== Tool anchors over changing data.
    // (BasicBlockToolAnchors.cpp). After new data every block's tools find their bars again
    // by date (nearest 1: to the nearer bar), and undated points take the bar's date.
    void ReSetANALLists(int nearest);
    void InitSetANALLists(int dataIndex);
    // Every tool of every block moved by bars (direction 0 left) once, a selected one too,
    // and the date-time line when it is shown; 1.
    int MoveAllANALXIndex(int direction, int bars);
    // The selected tool of the first block with one moved by bars or by a pixel's value;
    // without one, sideways the date-time line when it is shown. 0 when nothing moved.
    int MoveANALXIndex(int direction, int bars);
    int MoveANALYValue(int direction);

public:
    // ===== Cross-hair and data texts, hover feedback
    // (suggested files BasicBlockDataTexts.cpp, BasicBlockHover.cpp).
    // The data texts of every block at the bar under the point; empty while the bar is the
    // one reported last, unless forced. Force 1 with a negative x: the newest bar.
    QString GetMousePosDatas(CPoint point, int force);
    // The value at the last mouse position, formatted with the pane's decimals.
    QString GetMousePosDatas() const;
    double GetMousePosValues() const;
    // Forgets the bar the data texts reported last, so that the next report is made anew.
    void InitMousePosDatas()
    {
        m_nLastTextIndex = -1;
        m_strLastText.clear();
    }
    // The price block's one-line price text of the bar under the point.
    QString GetMousePosPrcDatas(CPoint point, int force) const;
    // The value at pixel row y of a block (DBL_MAX none) and its text (empty none).
    double GetYPosValue(int block, int y) const;
    QString GetYValueString(int block, int y) const;
    // The full date and time of a bar; past the view the date the pane projects.
    QString GetXDateString(int index) const;
    // The tooltip of the block under the point.
    QString GetBlockTotToolTipIndex(CPoint point, int flag);
    // The data grid's column titles of every block and the cells of one bar.
    QString GetBlockObjNameList() const;
    QString GetBlockObjValueList(int index) const;
    // The tooltip text and rectangle emptied, the selectable flags and the remembered tooltip
    // bar cleared.
    void InitToolTipEx();
    void SetQuoteWnd(CQuoteWnd* quote) { m_pHoverQuoteWnd = quote; }
    // test seam
    CQuoteWnd* GetQuoteWnd() const { return m_pHoverQuoteWnd; }

    // Hover feedback of one mouse move, in the order the move runs it: the values under the
    // mouse to the host (0x827 code 57, once a bar) and to the quote window (0x82D (1, 0) on
    // every move while a scroll quote exists); the tooltip of the object under the mouse
    // (trade marks included) with the object cursor (13), then cleared when the bar changed
    // since the last one.
    void HoverMouseValues(CPoint point);
    void HoverObjectToolTip(CPoint point);
    // The same over special-chart blocks: their own hit tests (the market map's tile test)
    // compose the tooltip.
    void HoverSpecialToolTip(CPoint point);
    // The tooltip of a trade mark: the item of the trade list of its kind (0, 1 the first
    // list, 2, 3 the second), titled by the object kind the mark belongs to.
    void ShowTradeToolTip(CPoint point, int item, int tradeKind, ENObjectKindType objectKind);

private:
    // The bar under the point as the data texts read it; -1 none.
    int MouseTextIndex(CPoint point, int force) const;
    // The chart region's blocks hit-tested in order; false when none is hit. A trade mark
    // under the point is element 10000 with its list item and trade kind (-1 otherwise).
    bool HoverHitTest(CPoint point, CDrawBlock** block, int* position, int* element, int* item, int* kind) const;

    // The bar of the data text reported last and that text.
    int m_nLastTextIndex = -1;
    QString m_strLastText;
    // Bars of the last values sent to the host and to the quote window, and of the last
    // object tooltip.
    int m_nLastValueIndex = -1;
    int m_nLastQuoteIndex = -1;
    int m_nLastToolTipBar = -1;
    CQuoteWnd* m_pHoverQuoteWnd = nullptr;

public:
    // The extended tooltip the chart area shows (mode 0: none composed), and whether the mouse
    // rests on the price object or its volume band.
    KAVRA_FIELD(int, ToolTipEx, 1)
    KAVRA_FIELD(QString, ToolTipExText, QString())
    KAVRA_FIELD(CRect, ToolTipExRect, CRect())
    KAVRA_FLAG(SelectablePrice, 0)
    KAVRA_FLAG(SelectableVolBand, 0)
    // The last mouse position the pane's mouse handling recorded.
    KAVRA_FIELD(CPoint, LastMousePos, CPoint(-1, -1))

public:
    // ===== Cross-hair, value labels, region selection, selection hit testing
    // (suggested files BasicBlockCrossHair.cpp, BasicBlockHitTest.cpp).
    // Selection hit testing (BasicBlockHitTest.cpp). What a double-click at the point
    // selected: 15 the time axis, 14 a value axis (its block as the selected Y index), 13 a
    // drawing tool, 0-12 a chart object's kind, 7 the issue marks, 16 the swing points. The
    // kind found is stored; without a hit the stored kind is kept. Both answer the stored one.
    int CheckChartSELKind(CPoint point);
    // Where a dragged selected object would go: block i (a whole number), a new block just
    // before or after block i (i - 0.5, i + 0.5), before the first (-0.5), after the last
    // (100.5), or nowhere (FLT_MAX).
    float CheckSelObjBlockIndex(CPoint point) const;

    // Cross-hair, value labels and region selection (BasicBlockCrossHair.cpp), drawn with
    // not-XOR so that drawing a figure again removes it. The cross-hair goes onto the chart
    // window's surface (the chart area's; null without a chart area, and nothing is drawn),
    // given back with ReleaseChartWndDC. The region rectangle goes onto the memory DC and
    // the chart area shows it.
    QPainter* GetChartWndDC();
    void ReleaseChartWndDC(QPainter* dc);
    // The cross-hair moved to the point; keep 1 leaves a point-and-figure pane's row where it
    // is. The labels of the point: dataIndex -1 when the caller has not fixed the bar.
    void DrawMouseTraceLine(CPoint point, int keep);
    void DrawMouseDataWnd(QPainter* dc, CPoint point, ENYLayerExistType axes, int dataIndex);
    // The region selection's anchor line, and its rectangle from the anchor to the point.
    void DrawMouseRegionBlock(CPoint point);
    void DrawMouseTraceRegion();
    // The rubber bands of a drag of the time axis' top edge (a horizontal line; 0 when the
    // point is refused: 100 pixels or more from where the drag began, on or above the
    // plotting area's top or above the last chart) and of a value axis' edge (vertical).
    int DrawXLayerResizeBar(CPoint point);
    void DrawYLayerResizeBar(CPoint point);
    // The mouse handling grabs the time axis' edge at startY (resizing 1) and lets it go (0).
    void SetXLayerResizing(int resizing, int startY)
    {
        m_XLayerResizing = resizing;
        m_XLayerResizeStartY = startY;
    }
    // 0 horizontal line only, 1 vertical line only, 2 both.
    KAVRA_FIELD(int, MouseTraceType, 2)
    KAVRA_FLAG(MouseOverTrace, 1)
    // Where the region selection began (-1 none); the mouse handling sets it.
    KAVRA_FIELD(int, MouseRegionAnchorX, -1)
    // 1 when the region rectangle did not move on the last mouse move.
    int IsMouseRegionHold() const { return m_MouseRegionHold; }
    // The cross-hair's labels: left and right value, time.
    const CMouseWnd& GetLeftValueLabel() const { return m_LeftValueLabel; }
    const CMouseWnd& GetRightValueLabel() const { return m_RightValueLabel; }
    const CMouseWnd& GetTimeLabel() const { return m_TimeLabel; }

private:
    // The rectangle of the region from the anchor to x over the plotting area's height, with
    // its copies in the other tile columns.
    void DrawRegionRect(QPainter* dc, int x);
    // A vertical line at x and its copies in the other tile columns.
    void DrawTileVerticals(QPainter* dc, int x, int top, int bottom);
    // One rubber band at the point, the previous one taken off.
    void DrawResizeBar(CPoint point, bool horizontal);
    // The labels on the value axes and the one on the time axis.
    void DrawMouseValueLabels(QPainter* dc, CPoint point);
    void DrawMouseTimeLabel(QPainter* dc, CPoint point, int dataIndex);
    // The box value a point-and-figure time read-out looks up (DBL_MAX: the column's time).
    double PNFTimeValue(CCalcBlock& boxes, CPoint point);

    int m_MouseRegionHold = 0;

public:

public:
    // ===== Property and chart-type changes, layout and display switches
    // (BasicBlockPropertyChanges.cpp, BasicBlockLayoutSwitches.cpp, BasicBlockObjectMoves.cpp).
    // The object and property changes do not redraw; the callers do (and recalculate where
    // told); the time-zone shift, the market-map settings and the repositioning redraw the
    // chart area. Kind 0 names the price object; block and object are positions in the
    // block list and a block's object list. A block or object that is not there is logged
    // and answered with 0.
    // The price kinds the special-chart block draws.
    static bool IsSpecialPriceKind(ENPriceKindType kind);
    // Price colour groups 0-4 of the price object (0 refused on a special pane); 100 and
    // more the group body colour (kind - 100) mod 18 when below 10; other kinds nothing.
    int ChangePrcProperty(long kind, unsigned long colour1, unsigned long colour2, int value);
    // The line colour, style and width of an object by position, or of the first object of
    // a kind by name (no match: 1, nothing changed); and the renaming by name.
    int ChangeObjectProperty(int kind, int block, int object, unsigned long colour, int style, int width);
    int ChangeObjectProperty(int kind, const QString& name, unsigned long colour, int style, int width);
    int ChangeObjectProperty_NAME(int kind, const QString& name, const QString& newName);
    // An element's draw type and the fields that draw type reads (colours below 12 from the
    // base-line palette); kind 0 the price line's colour, style and width.
    int ChangeElmProperty(long kind, long block, long object, long element, long drawType, unsigned long colour,
                          long style, long width, long value1, long value2, int showLast);
    int ChangeObjDrawType(int block, int object, int drawType, int a, int b, int c, unsigned long colour1,
                          unsigned long colour2);
    // The item of an object (kind 0 the pane's item too); negative positions: 1, nothing.
    int ChangeObjectCode(int kind, int block, int object, const QString& code, const QString& name, int market,
                         int gubun);
    int ChangeObjectName(int kind, int block, int object, const QString& name);
    int ChangeChtGlobalSkin(CProperty_BASE* prop);
    // The price section of the chart's settings record (BasicBlockPriceSection.cpp): applied
    // to the pane, its price block and price object (1 when a setting that needs the data
    // calculated again changed; currencyChanged 1 when the currency settings changed), and
    // read back from them. A section whose fields all still hold the record's first values
    // (a record no chart filled) changes only the chart kind.
    int ChangeChartProperty_Price(CProperty_BASE* record, int& currencyChanged, ENPropertyChgType change);
    void GetChartProperty_Price(CProperty_BASE* record) const;

    // Layout and display switches (BasicBlockLayoutSwitches.cpp).
    void ChangeBlockArrange(int type);
    void ChangeBlockArrange();
    void ChangeShowXLayer(int show);
    void ChangeVerticalXLayer(int vertical);
    // The height the time axis takes at the bottom of the pane; 0 without one.
    int GetVerticalXLayerHeight() const;
    void ChangeMultiPeriodInfo(int step);
    void ChangeMouseTraceActive(int active, int copy);
    // The zoom history is emptied too (InitMouseRegionPos).
    void DoMouseRegionExpand(int on);
    // Every date-time of the price series moved back by hours (intraday periods only). The
    // whole series is checked first: a stamp that is no calendar time leaves all unchanged
    // (0); else 1. The shift does not depend on the machine's time zone.
    int ChangeMainGMTTimeDiff(int hours);
    void ChangeMMConfigProperty(const tagMarketMapConfigInfo* config);
    // The price box of every "가격이동평균" object: mode 0 steps it to the next line (the
    // indicator added when the pane has none), mode 1 takes the high-low flag into the boxes
    // shown. Other modes change nothing.
    void ChangeMARegionBox(int mode);

    // Moving objects between blocks (BasicBlockObjectMoves.cpp).
    // Separate: every object of the price block (of block) but its first into a block of
    // its own at the end; merge: the objects of the other blocks into it. The data windows
    // are told; resize 1 lays the pane out again.
    void ReposCompareLists(int separate, int resize);
    void ReposCurrencyLists(int separate, int block, int resize);

    KAVRA_FLAG(MouseStartTracing, 0)
    KAVRA_FLAG(MouseRegionExpand, 0)
    KAVRA_FLAG(MouseRegionDrawStart, 1)
    // The block whose selected object ChangeObjectBlock moves.
    KAVRA_FIELD(int, SelObjBlockIndex, -1)

    // The selected object of block SelObjBlockIndex into block target (whole number), or
    // into a new block between blocks (fraction; 100 and more after the last): -1 nothing
    // moved, 0 into a block, 1 into a new block, 2 into a block with the source removed (or
    // its value scales to rebuild), 3 into a new block with the source removed, 4 the
    // source swapped with its neighbour. The mouse handling and the repositioning call it.
    int ChangeObjectBlock(float target, int mustMove, int unused);

private:
    // The price object the by-name changes of kind 0 work on, named name with the pane's
    // item; null when there is none. On frame type 2 a pane without a price block gets
    // one (CreateNamedPriceBlock: a block with its value axes and a price object).
    CObjectIndex* NamedPriceObject(const QString& name);
    CObjectIndex* CreateNamedPriceBlock();
    // The special-chart block's price object on a special pane, else the price block's.
    CObjectIndex* PanePriceObject() const;
    // The first object of a kind named name: kind 3 among the compare objects, 4 among the
    // market objects, others over every block.
    CObjectIndex* FindKindObjectNamed(int kind, const QString& name) const;
    // Every object of every other block but keep moves into block target (blocks and their
    // objects last first); a block emptied so goes.
    void MergeBlocksInto(int target, int keep);
    // Every object of block but its first into new blocks at the end (last object first).
    void SeparateBlock(int block);
    void AfterReposition(int resize);
    // The time axis and the basic-block region for the current ShowXLayer.
    void LayOutTimeAxis();

public:
    // ===== Selection, tool state and screen refresh; drawing tools in a pane
    // (BasicBlockToolsInPane.cpp, BasicBlockToolHistory.cpp, BasicBlockSelection.cpp,
    // BasicBlockScreenRefresh.cpp). The chart area calls these.
    // Drawing tools in a pane. A tool made from a record goes into the block the record
    // names (the analysis-chart pane's special-chart tools come with the special charts):
    // loaded 0 lays the user's saved defaults over it. A block that is not there creates
    // nothing. The order line and the signal take the price block for a negative block.
    void AddANALToolArrowInfo(tagANALArrowInfo record, int loaded);
    void AddANALToolMPointInfo(tagANALFreePointInfo record, int loaded);
    void AddANALToolNExPointInfo(tagANALNExPointInfo record, int loaded);
    void AddANALToolNPointInfo(tagANALNPointInfo record, int loaded);
    void AddANALToolOnePointInfo(tagANALOnePointInfo record, int loaded);
    void AddANALToolOrderInfo(tagANALOrderInfo record, int loaded);
    void AddANALToolSignalInfo(tagANALSignalInfo record, int loaded);
    void AddANALToolSymbolInfo(tagANALSymbolInfo record, int loaded);
    void AddANALToolTextInfo(tagANALTextInfo record, int loaded);
    void AddANALToolTurnInfo(tagANALPointsInfo record, int loaded);
    // The value tool leaves its block with no tool selected.
    void AddANALToolValueInfo(tagANALValueInfo record, int loaded);
    // The record applied to the selected tool of the first block that has one; the chart
    // area redrawn when it was applied.
    void ChangeANALArrowInfo(const tagANALArrowInfo* record);
    void ChangeANALMPointInfo(const tagANALFreePointInfo* record);
    void ChangeANALNExPointInfo(const tagANALNExPointInfo* record);
    void ChangeANALNPointInfo(const tagANALNPointInfo* record);
    void ChangeANALOnePointInfo(const tagANALOnePointInfo* record);
    void ChangeANALPointsInfo(const tagANALPointsInfo* record);
    void ChangeANALSignalInfo(const tagANALSignalInfo* record);
    void ChangeANALTextInfo(const tagANALTextInfo* record);
    void ChangeANALValueInfo(const tagANALValueInfo* record);
    // apply 0: the record becomes the settings of the next symbol, no tool changes.
    void ChangeANALSymbolInfo(const tagANALSymbolInfo* record, int apply);
    tagANALSymbolInfo GetCurrentSymbolInfo() const { return m_CurrentSymbolInfo; }
    // A copy of the selected tool ten value steps and ten pixels higher, selected and
    // recorded as added; 0 when no tool is selected or it is an order line.
    int CopyANALSELTool();
    // all 1: every tool deleted (flag 1 keeps the price block's order lines) and the history
    // emptied, 0. all 0: flag 1 the last tool that is not an order line, flag 0 the selected
    // tool, of the first block that has one; 1 when one was deleted.
    int DeleteANALList(int all, int flag);
    // The same on the price block alone; with all 1 the history stays.
    int DeleteANALList_PriceBlock(int all, int flag);
    // Frees a tool list the pane handed out (its tools and the list); 1.
    int DeleteANALObjectLists(QList<CANALDraw*>* list);
    // The tool history (BasicBlockToolHistory.cpp). Events 0 added, 1 deleted, 2 about to
    // change, 3 replaced by a move record the tool (the history owns what it is given; event
    // 2 without a tool copies the selected one) and post WM_CHART_CTRL_EVENT (9, 1) to the
    // parent control; 4 undoes the newest entry. Nothing is recorded or undone when the
    // chart frame type is not 0 (a given tool is deleted). block >= 0 names the tool's block.
    void EventANALTool(int event, CANALDraw* tool, int block);
    static constexpr WPARAM CHART_CTRL_TOOL_EVENT = 9;
    // The host's event of a new current item of a compare chart; lParam the
    // tagCompareItemChange, valid during the call.
    static constexpr WPARAM CHART_HOST_COMPARE_ITEM = 25;
    struct tagCompareItemChange {
        QString strCode;
        QString strName;
        int nMarket = 0;
        int nGubun = 0;
    };

    // Selection and tool state (BasicBlockSelection.cpp).
    // The press's selection step: the object under the point selected in every block; 1
    // when the selection changed (or an issue or swing mark was hit).
    int IsObjSelectChanging(CPoint point);
    // The same over the special-chart blocks of an analysis-chart pane.
    int IsCalcObjSelectChanging(CPoint point);
    // 1 while a region drag is not in progress (0 during one).
    KAVRA_FLAG(MouseRegionMoveStart, 1)
    // Arms a tool kind; the percent adjustment (52) reads its Y snap from the user's tool
    // settings file when there is one.
    void SetANALToolType(int type);
    // Continuous drawing; turned off, a connected-lines tool being drawn loses its last
    // turn.
    void SetANALContinue(int on);
    // The tool-moving flag of the block with the selected tool.
    void SetANALSelected(int value);
    int SetANALObjectLists(QList<CANALDraw*>* list, ENANALToolType type, int freeList);
    // The in-place text editor of a tool closed; a block that is not there is refused.
    void SetANALTextKillFocus(const tagANALTextKillFocus* record);
    int IsANALObsExist() const;
    // Whether a stored tool (not one being drawn) is selected.
    int IsANALSelected() const;
    int IsOrderSignalHideSelected() const;
    // Stores the cursor type and shows its cursor on the chart window (1 and 14-20; other
    // types are only stored).
    void SetRBlockCursor(int type);
    // The cursor of a resource id: the framework's split bars (30980 horizontal, 30981
    // vertical), no-drop (30982) and four-way move (30988), -1 hidden, the chart's own ids
    // as its drawn cursors; the arrow for an unknown id. Shown on the chart window.
    static QCursor ChartCursor(int resourceId);
    void ShowChartCursor(int resourceId) const;
    // The cursor resource a cursor type shows; 0 for a type SetRBlockCursor only stores.
    static int RBlockCursorResource(int type);
    // The value the percent-adjustment tool's clicks take: 1 the open, 2 the high, 3 the
    // low, 4 the close of the clicked bar, -1 the value under the pointer.
    KAVRA_FIELD(int, ANALAjustYSnap, -1)
    // Screen refresh (BasicBlockScreenRefresh.cpp).
    int IsMouseTraceActive() const;
    // The cross-hair on the bar back from the last one.
    void ReposMouseTrace(int back);
    // The mouse left the chart window: the transient marks erased.
    void ReDrawScreenDC(int unused);
    // Puts the transient marks (cross-hair, region band) back after a full redraw.
    void ReDrawScreenDC();
    // The chart area drawn again in full (nothing without one).
    void RedrawBlockChain();
    // The chart area's stored picture copied back to the screen, erasing the cross-hair and
    // the rubber bands (nothing without a chart area).
    void CopyMemDC();
    // Whether the point is on the price block's shown high/low label.
    int IsHighLowestDrawing(CPoint point) const;
    // Whether the block under the point holds the price (1 under no block).
    int IsExistPriceRegion(CPoint point) const;
    // Empties the zoom history (the mouse-region positions).
    void InitMouseRegionPos();
    // The mouse rests on the price block's high/low label (the hover sets it), and the
    // region band was drawn by the last region drag (DrawMouseRegionBlock sets it).
    KAVRA_FLAG(HighLowLabelHover, 0)
    KAVRA_FLAG(MouseRegionDrawn, 0)
    // The zoom history: the first and last bar of every zoomed view, newest last.
    QList<int> m_MouseRegionStart;
    QList<int> m_MouseRegionEnd;

private:
    // Tells the host which compared item is now the current one (0x827 code 25).
    void SendCompareItemChange(CDrawBlock* block, int kind);
    // The first block with a tool and a selected tool index; null when none.
    CDrawBlock* FirstBlockWithSelectedTool() const;
    // A special-chart pane's: the first special-chart block with a selected tool, and one
    // deletion in a block (its selected tool, or with flag 1 its last tool but order lines).
    CCalcBlock* FirstSpecialWithSelectedTool() const;
    // The series the view's indexes date: a special chart's elements, else the bars.
    const CPacketMemory* DatedSeries() const;
    int DeleteOneSpecialTool(CCalcBlock* special, int flag);
    // The block at index (negative: the price block when priceFallback) with a new tool of
    // the kind appended; null when nothing was made.
    CDrawBlock* AddToolToBlock(int index, bool priceFallback, ENANALToolType kind, int loaded);
    template <typename Record>
    void ChangeSelectedTool(const Record* record, int (CDrawBlock::*apply)(const Record*, int));
    // A single deletion in one block: flag 1 its last tool that is not an order line, flag 0
    // its selected tool; then the selection moved to its last tool. 1 when deleted.
    int DeleteOneANALTool(CDrawBlock* block, int flag);
    void ClearToolHistory(int special);
    // The newest entry of a history undone on its block.
    void UndoToolEvent(int special);
    tagANALSymbolInfo m_CurrentSymbolInfo;
    // The tool index in its block of the saved copy of each history entry (-1 unknown).
    std::array<QList<int>, 2> m_ToolHistoryIndexes;

public:

public:
    // ===== Pane mouse interaction. The chart area forwards the window's mouse to these;
    // flags are the MK_* bits.
    void OnLButtonDown(UINT flags, CPoint point);
    void OnMouseMove(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);
    // 0 when the double click was used, 1 when the caller may go on with its selection check.
    int OnLButtonDblClk(UINT flags, CPoint point);
    void OnRButtonDblClk(UINT flags, CPoint point);
    // The host's data of the bars first..last (in either order, at most 200 from the lower).
    tagSIRegionData GetSIRegionData(int first, int last) const;

    // What the press found, read by the moves and the release of the same gesture: the point,
    // the value under it, the border under it (GetBoundaryIndex: a block border as the block
    // below it, 1000 a value axis, 2000 the time axis, 10000 the high/low label, -1 none).
    KAVRA_READ_FIELD(CPoint, PressPoint, CPoint(-1, -1))
    KAVRA_READ_FIELD(double, PressValue, DBL_MAX)
    KAVRA_READ_FIELD(int, BoundaryIndex, -1)
    // A value axis' edge grabbed: x where the left or the right one was (-1 not that side).
    KAVRA_READ_FIELD(int, YLayerResizing, 0)
    KAVRA_READ_FIELD(int, YLayerLeftDragX, -1)
    KAVRA_READ_FIELD(int, YLayerRightDragX, -1)
    // The block whose own handler took the press (negated while it runs), -1 none.
    KAVRA_READ_FIELD(int, ToolBlockIndex, -1)
    // Grab-and-pan (the host's switch) and the block, bar and row it grabbed.
    KAVRA_FLAG(CatchBlockMoving, 0)
    KAVRA_READ_FIELD(int, CatchBlockIndex, -1)
    KAVRA_READ_FIELD(int, CatchStartIndex, -1)
    KAVRA_READ_FIELD(int, CatchStartY, -1)
    // Zoom undo by a click on the region (the host's switch) and how many views it holds.
    KAVRA_FLAG(MouseRegionReExpand, 0)
    int GetZoomHistoryCount() const { return int(m_MouseRegionStart.size()); }
    // The press redrew already (the release then does not); the release must redraw.
    KAVRA_READ_FIELD(int, EventRedrawn, 0)
    KAVRA_READ_FIELD(int, ReleaseRedraw, 0)

private:
    // The chart region the gestures test: the region under the point, else the plotting area.
    void RefreshNowBasicBlock(CPoint point);
    // The cursor of a border under the mouse (press and hover alike); side as the border
    // test gives it.
    void SetBoundaryCursor(int boundary, int side);
    // The bar and the value under the point (press and axis release).
    void StorePressData(CPoint point);
    // The border test with a block border named by the block below it, and its side in the
    // overlapping layout.
    int PressBoundaryIndex(CPoint point, int* side) const;
    // The press and the moves offered to the block's own tool handling first; true when it
    // took them.
    bool OfferPressToBlock(UINT flags, CPoint point);
    // The same for a pane of special charts: the special-chart block under the point takes
    // the press, and the release and the double click go to it (BasicBlockSpecialMouse.cpp).
    bool OfferPressToCalcBlock(UINT flags, CPoint point);
    bool ReleaseToCalcBlock(UINT flags, CPoint point);
    bool OfferDblClkToCalcBlock(UINT flags, CPoint point);
    bool OfferDragToBlock(UINT flags, CPoint point);
    // Steps of the moves with the left button.
    bool DragCatchBlock(CPoint point);
    bool DragBlockBorder(CPoint point);
    bool DragAxisEdge(CPoint point);
    void DragMouseRegion(CPoint point);
    // Steps of the release.
    bool ReleaseYLayerResize(CPoint point);
    bool ReleaseXLayerResize(CPoint point);
    bool ReleaseMouseRegion(CPoint point, bool zoomCursor);
    void ReleaseRegionToHost(int first, int last, bool toRight);
    bool UndoZoom();
    void ApplyZoom(int first, int last, bool toRight);
    // Gestures on whole blocks (BasicBlockMouseBlocks.cpp): the caption buttons, a block
    // grabbed by its value axis, a selected object dragged to another block.
    bool HasCaptionButtons() const;
    bool PressCaptionButton(CPoint point);
    bool PressBlockYLayer(CPoint point);
    int SelectedObjectKind() const;
    void DragSelectedObject(CPoint point);
    // false when no object move was under way; *ended when the release goes no further.
    bool ReleaseSelectedObject(CPoint point, bool* ended);
    void ReleaseBlockYLayer(CPoint point);
    void ReleaseCaptionButton(CPoint point);
    void CloseBlockOfButton(int index);
    // The same for the special-chart blocks of an analysis-chart pane (BasicBlockCalcButtons.cpp;
    // the cursor over them in BasicBlockHoverCursors.cpp).
    bool PressCalcCaptionButton(CPoint point);
    void ReleaseCalcCaptionButton(CPoint point);
    void HoverCalcCaptionCursor(CPoint point);
    // The chart area's scroll bar set to the view.
    void UpdateHScrollRange();
    // The update messages of the data windows after the block list changed.
    void PostDataWindowUpdates() const;
    // The bar's date-time of the press (0x826 14) to the chart control.
    void PostReleaseDateTime() const;

public:
    // ===== Borders of overlapping blocks, the date-time line following clicks, the hover's
    // cursors and tooltips.
    // The border test with the side of a border in the overlapping layout: *side 1 when the
    // point is on the lower block's bottom of a pair, -1 on the upper block's bottom (side may
    // be null).
    int GetBoundaryIndex(CPoint point, int* side) const;
    // The side of the border the press grabbed in the overlapping layout: 1 a block's bottom
    // edge, -1 a block's top edge, 0 none.
    KAVRA_READ_FIELD(int, BoundarySide, 0)
    // Stores the cursor type and shows its cursor on the chart window, whatever the type:
    // what the gestures and the hover load themselves.
    void LoadRBlockCursor(int type);
    // The cursor resource a gesture's cursor type shows (-1 hidden, 0 the arrow).
    static int GestureCursorResource(int type);
    // The tool whose tooltip the hover shows, -1 none.
    int GetLastToolTipTool() const { return m_nLastToolTipTool; }

private:
    // The borders of overlapping blocks: the walk over pairs of blocks, and the drag of the
    // border the press grabbed (true: the move goes no further).
    int OverlapBoundaryIndex(CPoint point, int* side) const;
    bool DragOverlapBorder(CPoint point);
    // The price block's date-time line put on a bar (nothing for a negative one).
    void MoveDateTimeLineTo(int dataIndex);
    // The release's date-time line and the release of the block that took the press; false
    // when the release goes no further.
    bool ReleaseDateTimeLineAndTool(UINT flags, CPoint point);
    // Steps of one move's hover feedback, in the order the move runs them. A true answer ends
    // the move.
    void HoverToolToolTip(UINT flags, CPoint point);
    bool HoverBorderCursor(CPoint point);
    void HoverLeaveHighLowLabel();
    void HoverTraceLine(CPoint point);
    // The cross-hair taken off the screen (the stored picture shown again); the next one is
    // drawn afresh.
    void TakeTraceOff();
    // The tooltip emptied when the bar under the mouse (-1 none) is not the last one's.
    void ResetToolTipBar(int bar);
    void HoverCaptionCursor(CPoint point);
    int m_nLastToolTipTool = -1;
    // The tile the cross-hair was drawn in last (blocks side by side or in tiles).
    CRect m_TraceTileRect;

public:

public:
    // ===== Order lines, strategy results and the Delete key; moving tools and objects
    //.
    // The Delete key (BasicBlockDeleteKey.cpp) removes what is selected: 2 a drawing tool
    // (the caller redraws), 1 a block (it lays the pane out again), 0 an object, one of its
    // lines or the marks (it tells the data windows), -1 nothing done.
    int DeleteKeyEvent();
    // A back-test result on the chart (BasicBlockStrategyResults.cpp): on the price block
    // (asIndicator 0), or as profit lines in the block that shows them already, else in a
    // new block at the end. A special-chart pane shows none.
    void DoOptimizeApply(const QString& name, const tagOptimizeSymbolInd* result, int asIndicator);
    // The price block's strategy objects removed.
    void DoOptimizeClear();
    // Object moves by command (BasicBlockMoveCommands.cpp). The object at a position of a
    // block into block target (integral, -1 the price block) or a new block (k + 0.5 below
    // block k, negative above the first, 100 and more after the last); re-layout 1 lays the
    // pane out as the move needs. 0 when the object may not move (a price, strategy,
    // signal, pattern or region object, the target its own block), else 1.
    int MoveChartCompareIndex(ENObjectKindType kind, int source, int object, float target, int relayout);
    // The preview's move of an object into another block or a new one at the end; with both
    // object positions negative the two blocks swap. 0 when nothing moved.
    int MoveFMChartObj(int source, int object, int target, int targetObject);

private:
    // The Delete key over the chart-object blocks and over the special-chart blocks.
    int DeleteBlockSelection();
    int DeleteSpecialSelection();
    // The whole selected object of block i removed (its block with it when it is the only
    // one); 1 when a block went, else 0.
    int DeleteSelectedObject(int i, int element);
    // The object moves into block `into` (1) or a new block by target: 2 into a block
    // with the axes to rebuild, 0 without, 3 a new block, 4 swapped with a neighbour, 1 a
    // new block beside the source's other objects, -1 refused or failed. The caller has
    // selected the object in block s and checked the target.
    int PlaceObject(int s, CObjectIndex* object, float target, const std::function<bool(CDrawBlock*)>& into);
    // The price block's date-time line moved by bars (whatever tool is selected) and the
    // view's current bar set to it; the block's result, 0 without the line.
    int MoveDateTimeLine(int direction, int bars);

public:
    // ===== What the chart area's settings exchange needs of the pane
    // (BasicBlockChartSettings.cpp).
    // The price (0) or volume (1) object added to a block; in a pane of special charts to the
    // special-chart block of that index.
    void AddBasicChartObj(int block, ENObjectKindType kind);
    // The time axis' section type for periods of a day and longer (period 4 or more), else
    // for intraday periods; -1 without the axis.
    int GetXLayerSectType(ENPacketPeriodType period) const;

public:
    // ===== The drawn tools' property dialogs
    // (BasicBlockToolDialogs.cpp). The dialog of the block's tool, opened through the chart
    // dialog factory as the chart window asks for it: its record from the pane, the pane's
    // price series, price flag, format value and buy/sell mode, and what the window knows
    // (its handle, which gets the dialog's apply messages, the period, the user folder and
    // its FX mode). Then the mouse trace is forgotten and the chart redrawn; 1 when the user
    // applied the dialog (0 without a factory).
    int RunANALPropertyDialog(HWND chartWnd, int toolKind, int pointKind, int block, int tool, int periodType,
                              const QString& userFolder, int fxOrderChart);
};
