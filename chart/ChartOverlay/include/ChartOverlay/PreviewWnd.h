#pragma once

#include "ChartOverlay/PreviewRandom.h"

#include "ChartDialogs/PreviewChart.h"
#include "ChartPaint/PaneRecords.h"

#include "platform/Export.h"
#include "platform/WinGeometry.h"
#include "platform/WinTypes.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>
#include <memory>

class CBasicBlock;
class CBlockChain;
class ChartAreaWindow;

// The preview chart of the configuration dialogs and the optimizer report: a child window
// that owns a whole chart area (a CBlockChain and its main pane) and is the area's parent,
// so that the area's notifications end in it and never reach the dialog. It shows built-in
// sample data or what its owner feeds it; it never asks a server for data and sends its
// owner nothing.
//
// Owners make it in this order: Create, CreateBlockChain, the setters, LoadTempData (for
// sample data), InitPreviewWnd, SetChartGlobalProperty. The setters of the first group only
// store; nothing takes effect before InitPreviewWnd reads them. Every operation but those
// and LoadTempData needs the chart area. The definitions are split by concern:
// PreviewWnd.cpp (window, set-up, settings exchange, price kind), PreviewWndObjects.cpp,
// PreviewWndFeed.cpp (data and view), PreviewWndGraph.cpp (graph settings),
// PreviewWndSamples.cpp (sample data and graph samples).
class KAVRA_EXPORT CPreviewWnd : public IPreviewChart {
public:
    CPreviewWnd();
    // Deletes the chart area, then the window (when its parent has not deleted it already).
    ~CPreviewWnd() override;
    CPreviewWnd(const CPreviewWnd&) = delete;
    CPreviewWnd& operator=(const CPreviewWnd&) = delete;

    // ===== Window and set-up.
    QWidget* GetWindow() const override;
    // A child window with the parent at rect (WS_VISIBLE shows it); FALSE without a parent
    // or when the window exists already.
    BOOL Create(DWORD style, const QRect& rect, QWidget* parent, UINT id) override;
    BOOL CreateEx(DWORD exStyle, DWORD style, const QRect& rect, QWidget* parent, UINT id);
    // The chart area over the window's client area with the pane's stores (0, 4), (7, 5),
    // (6, 3), (4, 3), (5, 2), (1, 0), (2, 0) and the frame type: 1; 0 when it exists.
    int CreateBlockChain(int chartFrameType) override;
    CBlockChain* GetBlockChain() const { return m_pChain.get(); }
    CBasicBlock* GetBasicBlock() const { return m_pBlock; }
    HWND GetSafeHwnd() const;

    void SetMarketCateType(int marketCategory) override { m_nMarketCateType = marketCategory; }
    int GetMarketCateType() const { return m_nMarketCateType; }
    void SetGraphBindingType(int graphBinding) override { m_nGraphBindingType = graphBinding; }
    int GetGraphBindingType() const { return m_nGraphBindingType; }
    void SetPacketPeriodType(int periodType) override { m_nPacketPeriodType = periodType; }
    int GetPacketPeriodType() const { return m_nPacketPeriodType; }
    void SetPathChtSys(const QString& path) override { m_strPathChtSys = path; }
    void SetPathChtUser(const QString& path) override { m_strPathChtUser = path; }
    // Kept for the owner; the preview's operations do not read it.
    void SetChtTRNumber(const QString& trNumber) override { m_strChtTRNumber = trNumber; }
    QString GetChtTRNumber() const { return m_strChtTRNumber; }
    void SetPacketFloatingPoint(int decimals) override { m_nPacketFloatingPoint = decimals; }
    void SetFXBuySell(int fxBuySell) override { m_nFXBuySellType = fxBuySell; }
    // The pane's design-mode flag (stored at once).
    void SetChartDesignMode(int designMode) override;

    // The stored settings, the sample's previous close 26600 and today's high and low
    // (26850 and 2400 intraday, 1725 and 1275 else) to the pane; the window becomes the
    // area's parent. No redraw.
    void InitPreviewWnd() override;

    // ===== Settings exchange.
    // The record applied in full; then (not in graph mode) the market text, the layout, the
    // bar width, a special chart's calculation, the view over the shown store and a redraw.
    void SetChartGlobalProperty(CProperty_BASE* property, int a, int b) override;
    // The preview's settings and objects written into the record; the chart area's 1.
    int GetChartGlobalProperty(CProperty_BASE* property, int unused) override;
    // A default record applied; frame type 6 adds the two profit indicators. No redraw.
    void InitChartGlobalProperty() override;

    // ===== Price kind.
    int ChangePriceKindType(int priceKind) override;
    int GetObjPriceType() override;
    int SetObjPriceType(int priceKind) override;

    // ===== Chart objects (PreviewWndObjects.cpp).
    void InitFMChartProperty(int yLayerExist) override;
    void AddFMChartObj(int objectKind, int placement, const QString& name, int a, int b) override;
    int DeleteFMChartObj(int blockIndex, int objectIndex) override;
    int DeleteFMKindObj(int objectKind, int blockIndex, int objectIndex) override;
    int MoveFMChartObj(int source, int object, int target, int targetObject) override;
    int FindFmChartObj(const QString& name, int& blockIndex, int& objectIndex) override;
    int GetBlockObjectSize(int blockIndex, int objectKind) override;
    int GetBlockObjectIndex(int blockIndex, const QString& name, int objectKind, int n) override;
    int GetBlockObjectTotIndex(int blockIndex, const QString& name, int objectKind, int n) override;
    void AddUserChartObj(int blockIndex, tagUserIndicaDB record) override;
    void SetUserChartObj(int objectKind, int blockIndex, int objectIndex, tagUserIndicaDB record) override;
    void AddUserChartObject(const QString& name, int objectKind, int yScale, int block, int indicaType,
                            COLORREF colour, int style, int weight, int decimals) override;
    void DelUserChartObject(const QString& name, int objectKind, int resize) override;
    void ChangeObjectCode(long kind, long block, long object, const QString& code, const QString& name, int market,
                          int gubun) override;
    int ChangeObjectProperty_NAME(int kind, const QString& name, const QString& newName) override;
    void ChangeTitleName(long kind, long block, long object, const QString& name) override;
    void DeleteBasicBlockAll(int deleteType) override;
    int AddDisableChartEvent(int event) override;
    void InitDisableChartEvent() override;
    int IsDisableChartEvent(int event) override;
    void ChangeShowXLayer(int show) override;
    int IsVolumeShow() override;
    void ChangeVolumeShow(int show) override;
    int ResetChartFrame(int chartFrameType) override;

    // ===== Drawing.
    void RedrawChart() override;
    void ResizeChartBlock(int a) override;

    // ===== Data and view (PreviewWndFeed.cpp).
    void AddBasicPacket(const tagPacketCoreData& bar) override;
    void InsertBasicPacket(const tagPacketCoreData& bar, int index) override;
    void AddPacket(int store, const tagPacketCoreData& bar) override;
    void AddPacket(int store, double value, int grow) override;
    void AddPacket(int block, int object, int column, double value, int grow) override;
    void InsertPacket(int block, int object, int column, double value, int index, int grow) override;
    int AddUserDataBasic(int block, int object, int element, const tagPacketCoreData& bar, int reverse, int at,
                         int adjust) override;
    int AddUserDataBasic(const QString& name, int element, const tagPacketCoreData& bar, int reverse, int at,
                         int adjust) override;
    int AddUserDataPrcBasic(const tagPacketCoreData& bar, int reverse, int position, int, int) override;
    int AddUserSameDataPrcBasic(int reverse, int position, int, int) override;
    int ProcessQuery(const QString& objectName, const QString& formulaName, int, int mode, const CPacketMemory* data,
                     int) override;
    void ClearAllChartData(int redraw) override;
    void ClearChartObjData(long block, int object, int c, int redraw) override;
    void ClearUserDataPacket(const QString& name) override;
    int AddUserXDTString(const QString& label, int front) override;
    int AddUserYDTString(const QString& label, int front) override;
    int GetUserXDTString(const QString& label) override;
    int UpdateUserXDTString(const QString& label, int index) override;
    int AddUserSameXDTString() override;
    void InitDataStatus(int parsing, int viewSize, int b, int redraw) override;
    int GetPacketViewSize() override;
    void SetPacketViewSize(int size) override;
    int GetPacketTotSize() override;
    int GetPacketIndex(int store, int column, double value) override;
    int ChangeViewSize(int n) override;
    void DoZoomChange(int zoomType, int a, int b) override;
    void CalcEquiXWidthSize(int n) override;
    int IsDataShowAll() override;
    void SetShowAllStatus(int status) override;
    // The full-size status SetShowAllStatus recorded for a period type (0-8); 0 outside.
    int GetPeriodShowAllStatus(int periodType) const;

    // ===== Sample data (PreviewWndSamples.cpp).
    // Rows 40 to 40 + count - 1 of the sample table of the period (daily, minute or tick)
    // into the price data, after the two previous days for intraday periods; 1, or 0
    // without a chart area.
    int LoadTempData(int count) override;
    void ChangeGraphPreview(int priceKind) override;
    // A value at least the smaller and below the larger bound (the bound when both are
    // equal), from the preview's generator.
    double GetRandomValue(double a, double b);

    // ===== Graph settings (PreviewWndGraph.cpp).
    void InitGraphProperty(int priceKind, const QString& title, int margin, int decimals, int, int) override;
    void Set3DDepthRatio(double ratio) override;
    void Set3DDepthRatio_Pixel(int pixel) override;
    void Set3DDepthXAxisPixel(int pixel) override;
    void Set3DDepthYAxisPixel(int pixel) override;
    void Set3DGraphDraw(int draw) override;
    void Set3DHorzDepthUpDn(int upDown) override;
    void Set3DXAxisBkColor(COLORREF colour) override;
    void Set3DXAxisBkFill(int fill) override;
    void Set3DYAxisBkColor(COLORREF colour) override;
    void Set3DYAxisBkFill(int fill) override;
    void SetBlockBGColor(COLORREF colour) override;
    void SetBlockDivLine(int line) override;
    void SetBlockFontItalic(int italic) override;
    void SetBlockFontName(const QString& name) override;
    void SetBlockFontSize(int size) override;
    void SetBlockFontWeight(int weight) override;
    void SetBlockTextColor(COLORREF colour) override;
    void SetBongMargin(int margin) override;
    void SetBongSubMarginRatio(double ratio) override;
    void SetEmptyFillDataType(int type) override;
    void SetForceSpaceSize(int size) override;
    void SetGradientType(int type) override;
    void SetGroupDataCount(long count) override;
    void SetLineDotDraw(int draw) override;
    void SetOnlyCloseExist(int only) override;
    void SetPieRadarFixCircle(int fix) override;
    void SetPieSliceIndex(int index) override;
    void SetPieSliceRadius(int radius) override;
    void SetPieTextFix(int fix) override;
    void SetPrevClose(double close) override;
    void SetPriceDependYScale(int depend) override;
    void SetPriceMaxMinValue(double max, double min) override;
    void SetPriceTopMost(int topMost) override;
    void SetPriceXMaxMinValue(double max, double min) override;
    void SetRiseFallBaseType(int type) override;
    void SetShowCircleRadar(int show) override;
    void SetShowLabelText(int show) override;
    void SetShowLastPrevLine(int show) override;
    void SetShowRatioRadar(int show) override;
    void SetShowScatterLastPos(int show) override;
    void SetShowScatterLinearLine(int show) override;
    void SetShowSubLabelText(int show) override;
    void SetXLayerFloatPoint(long decimals) override;
    void SetYAxisDataFormat(int format) override;
    void SetZeroPosBottom(int bottom) override;
    void SetZeroPosCenter(int centre) override;
    void SetBaseCodeMarket(const QString& market) override;
    void SetBaseCodeName(const QString& name) override;
    void SetBaseLineValue(int type, double value, int side) override;
    void SetHorzBaseLine(double y, long colour, long style, long weight) override;
    void SetVertBaseLine(double x, long colour, long style, long weight, short extend) override;
    void SetLineHideProperty(long bObject, long block, long object, int hide) override;
    void SetObjLabelTextPos(const QString& name, int position) override;
    void SetObjLineDotProperty(const QString& name, int element, unsigned long outside, unsigned long inside,
                               int fill) override;
    void SetPriceGradation(int gradation) override;
    void SetPrice_PropertyInfo(int code, int value) override;
    void SetShowMaxMin(long kind, long block, long object, short show) override;
    void SetShowPriceMaxMin(int show) override;
    void SetVerticalXLayer(int vertical) override;
    void SetXAxisDataFormat(int format) override;
    void SetXAxisDspType(int vertical, int stacked, int maxLength) override;
    void SetXLayerGridShow(int show) override;
    void SetYLastDataInfo(int value, int percent, int change) override;
    void SetYLayer_PropertyInfo(int block, int code, double value) override;
    void SetGroupBodyColor(int index, COLORREF colour) override;
    void SetGroupBodyFill(int index, int fill) override;
    void SetGroupLineColor(int index, COLORREF colour) override;
    void SetGroupTextColor(int index, COLORREF colour) override;
    void SetGradient_To(int index, COLORREF colour) override;
    void SetGradient_ToPos(int index, int position) override;
    void SetMainFloatPoint(long decimals) override;
    void SetObjectFloatPoint(long a, long, long, long decimals) override;
    void SetValueNames(const QString& close, const QString& volume) override;
    void SetChartYScaleRatio(int block, double ratio) override;
    void SetChartBlockRatio(int block, double top, double bottom, int resize) override;
    void SetExistVolumeData(int exist) override;
    void SetSubVOLExist(int exist) override;
    void SetShowBlockExBtn(int show, int redraw) override;
    void SetTitleDspType(int type, int redraw) override;
    void SetTitleDirectType(int type, int redraw) override;
    void SetShowTitleName(int show, int redraw) override;
    int SetYLayerExist(int type, int resize, int redraw) override;
    int SetYLayerWidth(int left, int right, int resize, int redraw) override;

private:
    friend class ChartAreaWindow;

    // The FX market: its charts carry a buy/sell type and have no volume.
    static constexpr int kFxMarket = 1193;

    // The size of a store of the pane; 0 without it.
    int StoreSize(int store) const;
    // The view over a store: the chart area sized for it with the bar width, and the
    // pane's view size.
    void ShowStore(int store);
    // Redraws when redraw is 1.
    void RedrawIf(int redraw);
    // The whole sub-block removed (and the area laid out) when no object is named or the
    // sub-block holds fewer than two; false when the object alone is to go.
    bool DeleteWholeBlock(int blockIndex, int objectIndex);

    std::unique_ptr<CBlockChain> m_pChain;
    CBasicBlock* m_pBlock = nullptr;
    int m_nMarketCateType = -1;
    int m_nGraphBindingType = 0;
    int m_nPacketPeriodType = 4;
    std::array<int, 9> m_arShowAllStatus{};
    QString m_strPathChtSys;
    QString m_strPathChtUser;
    QString m_strChtTRNumber;
    int m_nPacketFloatingPoint = -1;
    double m_dPrevClose = 26600.0;
    int m_nFXBuySellType = 0;
    QPointer<ChartAreaWindow> m_pWindow;
    PreviewRandom m_random;
};
