#pragma once

#include "ChartDialogs/UserIndicaDB.h"

#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <QRect>
#include <QString>

class CPacketMemory;
class CProperty_BASE;
class QWidget;
struct tagPacketCoreData;

// The live sample chart the configuration dialogs show beside their pages: a child window
// with a chart area of its own, filled with built-in sample data or with what its owner
// feeds it, to which a page pushes the record it edits after every change. The dialogs
// only know this interface: the chart library above them makes the window (the preview
// owns its chart area and is its parent, so the area's notifications stay inside it) and
// registers its maker when it loads. Without a maker no preview is made, and a dialog
// that needs one shows none.
//
// The kinds are the chart engine's numbers: a price kind (0-9 ordinary, 10-18, 36 and 42
// special, 20-39 graph kinds in graph mode), a chart frame type, a packet period type
// (4 day; 3 and below intraday), an object kind (0 price, 1 volume, 2 indicator ...), a
// store of the pane (0 the price data, 5 a further series, 6 the previous days, 7 the
// special chart's bars) and a store column (0 date-time, 1 open ... 4 close, 5 volume).
//
// Everything but Create, CreateBlockChain, the setters that only store and LoadTempData
// needs the chart area: owners call it after a successful CreateBlockChain.
class KAVRA_EXPORT IPreviewChart {
public:
    // Deleting the preview deletes its window and chart area (in the library that made it).
    virtual ~IPreviewChart() = default;

    // The preview's window (null before Create); owners move, show and re-parent it.
    virtual QWidget* GetWindow() const = 0;
    // Makes the child window on the parent at rect; FALSE when it cannot be made.
    virtual BOOL Create(DWORD style, const QRect& rect, QWidget* parent, UINT id) = 0;
    // Makes the chart area once: 1, or 0 when it exists already (which is kept).
    virtual int CreateBlockChain(int chartFrameType) = 0;

    // Settings read by LoadTempData and InitPreviewWnd (they only store).
    virtual void SetPacketPeriodType(int periodType) = 0;
    virtual void SetPacketFloatingPoint(int decimals) = 0;
    virtual void SetPathChtSys(const QString& path) = 0;
    virtual void SetPathChtUser(const QString& path) = 0;
    virtual void SetChtTRNumber(const QString& trNumber) = 0;
    virtual void SetMarketCateType(int marketCategory) = 0;
    virtual void SetGraphBindingType(int graphBinding) = 0;
    virtual void SetFXBuySell(int fxBuySell) = 0;
    virtual void SetChartDesignMode(int designMode) = 0;

    // Fills the chart area with count rows of built-in sample data for the stored period;
    // 0 without a chart area.
    virtual int LoadTempData(int count) = 0;
    // Hands the stored settings and the sample's previous close and day range to the pane.
    virtual void InitPreviewWnd() = 0;

    // Applies the record being edited and redraws (pages pass 0, 1).
    virtual void SetChartGlobalProperty(CProperty_BASE* property, int a, int b) = 0;
    // Writes the preview's current settings (objects included) back into the record.
    virtual int GetChartGlobalProperty(CProperty_BASE* property, int unused) = 0;
    // Applies a default record.
    virtual void InitChartGlobalProperty() = 0;

    // Shows another price kind; returns the kind shown before (the new one in graph mode).
    virtual int ChangePriceKindType(int priceKind) = 0;
    virtual int GetObjPriceType() = 0;
    // Sets the kind without recalculation or redraw; returns the previous kind.
    virtual int SetObjPriceType(int priceKind) = 0;

    virtual void RedrawChart() = 0;
    virtual void ResizeChartBlock(int a) = 0;

    // The members from here on do nothing and answer "nothing done" (0, -1) unless the
    // preview overrides them; the chart library's preview overrides every one, a stand-in
    // of a test needs only the members above.

    // ===== Chart objects of the main pane (block indexes are its sub-blocks). None redraws
    // but InitFMChartProperty and DelUserChartObject "All".
    // The starting objects for the Y-axis placement: the price with its moving average, and
    // a volume block unless the market is the FX market (1193); then a redraw.
    virtual void InitFMChartProperty(int yLayerExist) {}
    // Placement 6 or 7 adds market data by name; any other a formula object of the kind.
    virtual void AddFMChartObj(int objectKind, int placement, const QString& name, int a, int b) {}
    // The object, or the whole sub-block when objectIndex < 0 or it holds fewer than two
    // objects; 1.
    virtual int DeleteFMChartObj(int blockIndex, int objectIndex) { return 0; }
    virtual int DeleteFMKindObj(int objectKind, int blockIndex, int objectIndex) { return 0; }
    virtual int MoveFMChartObj(int source, int object, int target, int targetObject) { return 0; }
    // The kind of the object of that name (-1 none) with its sub-block and position.
    virtual int FindFmChartObj(const QString& name, int& blockIndex, int& objectIndex) { return -1; }
    virtual int GetBlockObjectSize(int blockIndex, int objectKind) { return 0; }
    virtual int GetBlockObjectIndex(int blockIndex, const QString& name, int objectKind, int n) { return -1; }
    virtual int GetBlockObjectTotIndex(int blockIndex, const QString& name, int objectKind, int n) { return -1; }
    virtual void AddUserChartObject(const QString& name, int objectKind, int yScale, int block, int indicaType,
                                    COLORREF colour, int style, int weight, int decimals) {}
    // A new user object of the record's kind (nSettings[0]) in the sub-block.
    virtual void AddUserChartObj(int blockIndex, tagUserIndicaDB record) {}
    // The record applied to one object: for the price (0) and the volume (1) their data
    // bindings, and the price's name; for another kind the objectIndex-th object of that kind
    // in the sub-block (counted among that kind only) takes the record's name, display and
    // first-line settings, bindings and base lines.
    virtual void SetUserChartObj(int objectKind, int blockIndex, int objectIndex, tagUserIndicaDB record) {}
    // "All" in any letter case removes every indicator of every sub-block and redraws.
    virtual void DelUserChartObject(const QString& name, int objectKind, int resize) {}
    virtual void ChangeObjectCode(long kind, long block, long object, const QString& code, const QString& name,
                                  int market, int gubun) {}
    virtual int ChangeObjectProperty_NAME(int kind, const QString& name, const QString& newName) { return 0; }
    virtual void ChangeTitleName(long kind, long block, long object, const QString& name) {}
    virtual void DeleteBasicBlockAll(int deleteType) {}
    virtual int AddDisableChartEvent(int event) { return -1; }
    virtual void InitDisableChartEvent() {}
    virtual int IsDisableChartEvent(int event) { return 0; }
    virtual void ChangeShowXLayer(int show) {}
    virtual int IsVolumeShow() { return 0; }
    virtual void ChangeVolumeShow(int show) {}
    // 0 without a chart area, else the frame type is set and 1.
    virtual int ResetChartFrame(int chartFrameType) { return 0; }

    // ===== Data the owner feeds.
    virtual void AddBasicPacket(const tagPacketCoreData& bar) {}
    virtual void InsertBasicPacket(const tagPacketCoreData& bar, int index) {}
    virtual void AddPacket(int store, const tagPacketCoreData& bar) {}
    // One close into a store.
    virtual void AddPacket(int store, double value, int grow) {}
    // One value of a chart object's series.
    virtual void AddPacket(int block, int object, int column, double value, int grow) {}
    virtual void InsertPacket(int block, int object, int column, double value, int index, int grow) {}
    virtual int AddUserDataBasic(int block, int object, int element, const tagPacketCoreData& bar, int reverse,
                                 int at, int adjust) { return 0; }
    virtual int AddUserDataBasic(const QString& name, int element, const tagPacketCoreData& bar, int reverse, int at,
                                 int adjust) { return 0; }
    // A bar of the price data, in reverse order at position with reverse 1; 1.
    virtual int AddUserDataPrcBasic(const tagPacketCoreData& bar, int reverse, int position, int, int) { return 0; }
    // The last price bar once more; 1.
    virtual int AddUserSameDataPrcBasic(int reverse, int position, int, int) { return 0; }
    // Copies the rows of data: mode 0 appended, 1 or -1 in front of the price data, 2 into
    // the chart object of objectName, 3 into the formula object of formulaName. The rows
    // copied, -1 when the object is not there.
    virtual int ProcessQuery(const QString& objectName, const QString& formulaName, int, int mode,
                             const CPacketMemory* data, int) { return -1; }
    virtual void ClearAllChartData(int redraw) {}
    virtual void ClearChartObjData(long block, int object, int c, int redraw) {}
    virtual void ClearUserDataPacket(const QString& name) {}

    // ===== Labels under the X axis (X) and of a horizontal graph's category axis (Y).
    virtual int AddUserXDTString(const QString& label, int front) { return -1; }
    virtual int AddUserYDTString(const QString& label, int front) { return -1; }
    virtual int GetUserXDTString(const QString& label) { return -1; }
    virtual int UpdateUserXDTString(const QString& label, int index) { return -1; }
    // The last X label once more; -1 with fewer than two labels.
    virtual int AddUserSameXDTString() { return -1; }

    // ===== View and data state.
    // What the chart redoes after the data changed: 0 all data loaded, 1 and 4 a bar added
    // or updated, 2 data reloaded, 3 the tools' data indexes.
    virtual void InitDataStatus(int parsing, int viewSize, int b, int redraw) {}
    virtual int GetPacketViewSize() { return 0; }
    virtual void SetPacketViewSize(int size) {}
    virtual int GetPacketTotSize() { return 0; }
    // The bar of the price data whose column holds value; -1 without a chart area.
    virtual int GetPacketIndex(int store, int column, double value) { return -1; }
    // Shows n bars (n < 0: all); 0.
    virtual int ChangeViewSize(int n) { return 0; }
    virtual void DoZoomChange(int zoomType, int a, int b) {}
    virtual void CalcEquiXWidthSize(int n) {}
    virtual int IsDataShowAll() { return 0; }
    virtual void SetShowAllStatus(int status) {}

    // ===== The general graph (graph binding 1).
    // The pane made a bare general graph of that kind with the title.
    virtual void InitGraphProperty(int priceKind, const QString& title, int margin, int decimals, int, int) {}
    // The sample data and settings of a graph kind, drawn.
    virtual void ChangeGraphPreview(int priceKind) {}

    // Pane settings that only store (owners finish a batch with RedrawChart).
    virtual void Set3DDepthRatio(double ratio) {}
    virtual void Set3DDepthRatio_Pixel(int pixel) {}
    virtual void Set3DDepthXAxisPixel(int pixel) {}
    virtual void Set3DDepthYAxisPixel(int pixel) {}
    virtual void Set3DGraphDraw(int draw) {}
    virtual void Set3DHorzDepthUpDn(int upDown) {}
    virtual void Set3DXAxisBkColor(COLORREF colour) {}
    virtual void Set3DXAxisBkFill(int fill) {}
    virtual void Set3DYAxisBkColor(COLORREF colour) {}
    virtual void Set3DYAxisBkFill(int fill) {}
    virtual void SetBlockBGColor(COLORREF colour) {}
    virtual void SetBlockDivLine(int line) {}
    virtual void SetBlockFontItalic(int italic) {}
    virtual void SetBlockFontName(const QString& name) {}
    virtual void SetBlockFontSize(int size) {}
    virtual void SetBlockFontWeight(int weight) {}
    virtual void SetBlockTextColor(COLORREF colour) {}
    virtual void SetBongMargin(int margin) {}
    virtual void SetBongSubMarginRatio(double ratio) {}
    virtual void SetEmptyFillDataType(int type) {}
    virtual void SetForceSpaceSize(int size) {}
    virtual void SetGradientType(int type) {}
    virtual void SetGroupDataCount(long count) {}
    virtual void SetLineDotDraw(int draw) {}
    virtual void SetOnlyCloseExist(int only) {}
    virtual void SetPieRadarFixCircle(int fix) {}
    virtual void SetPieSliceIndex(int index) {}
    virtual void SetPieSliceRadius(int radius) {}
    virtual void SetPieTextFix(int fix) {}
    virtual void SetPrevClose(double close) {}
    virtual void SetPriceDependYScale(int depend) {}
    virtual void SetPriceMaxMinValue(double max, double min) {}
    virtual void SetPriceTopMost(int topMost) {}
    virtual void SetPriceXMaxMinValue(double max, double min) {}
    virtual void SetRiseFallBaseType(int type) {}
    virtual void SetShowCircleRadar(int show) {}
    virtual void SetShowLabelText(int show) {}
    virtual void SetShowLastPrevLine(int show) {}
    virtual void SetShowRatioRadar(int show) {}
    virtual void SetShowScatterLastPos(int show) {}
    virtual void SetShowScatterLinearLine(int show) {}
    virtual void SetShowSubLabelText(int show) {}
    virtual void SetXLayerFloatPoint(long decimals) {}
    virtual void SetYAxisDataFormat(int format) {}
    virtual void SetZeroPosBottom(int bottom) {}
    virtual void SetZeroPosCenter(int centre) {}
    virtual void SetBaseCodeMarket(const QString& market) {}
    virtual void SetBaseCodeName(const QString& name) {}
    // Pane operations of the same name.
    virtual void SetBaseLineValue(int type, double value, int side) {}
    virtual void SetHorzBaseLine(double y, long colour, long style, long weight) {}
    virtual void SetVertBaseLine(double x, long colour, long style, long weight, short extend) {}
    virtual void SetLineHideProperty(long bObject, long block, long object, int hide) {}
    virtual void SetObjLabelTextPos(const QString& name, int position) {}
    virtual void SetObjLineDotProperty(const QString& name, int element, unsigned long outside, unsigned long inside,
                                       int fill) {}
    virtual void SetPriceGradation(int gradation) {}
    virtual void SetPrice_PropertyInfo(int code, int value) {}
    virtual void SetShowMaxMin(long kind, long block, long object, short show) {}
    virtual void SetShowPriceMaxMin(int show) {}
    virtual void SetVerticalXLayer(int vertical) {}
    virtual void SetXAxisDataFormat(int format) {}
    virtual void SetXAxisDspType(int vertical, int stacked, int maxLength) {}
    virtual void SetXLayerGridShow(int show) {}
    virtual void SetYLastDataInfo(int value, int percent, int change) {}
    virtual void SetYLayer_PropertyInfo(int block, int code, double value) {}
    // The group settings of series 0-9; another index is refused (nothing stored).
    virtual void SetGroupBodyColor(int index, COLORREF colour) {}
    virtual void SetGroupBodyFill(int index, int fill) {}
    virtual void SetGroupLineColor(int index, COLORREF colour) {}
    virtual void SetGroupTextColor(int index, COLORREF colour) {}
    virtual void SetGradient_To(int index, COLORREF colour) {}
    virtual void SetGradient_ToPos(int index, int position) {}
    virtual void SetMainFloatPoint(long decimals) {}
    // Only for a = 0: the pane's decimals.
    virtual void SetObjectFloatPoint(long a, long, long, long decimals) {}
    // The close's and the volume object's titles.
    virtual void SetValueNames(const QString& close, const QString& volume) {}
    virtual void SetChartYScaleRatio(int block, double ratio) {}
    virtual void SetChartBlockRatio(int block, double top, double bottom, int resize) {}
    virtual void SetExistVolumeData(int exist) {}
    virtual void SetSubVOLExist(int exist) {}
    virtual void SetShowBlockExBtn(int show, int redraw) {}
    virtual void SetTitleDspType(int type, int redraw) {}
    virtual void SetTitleDirectType(int type, int redraw) {}
    virtual void SetShowTitleName(int show, int redraw) {}
    // The previous Y-layer type.
    virtual int SetYLayerExist(int type, int resize, int redraw) { return -1; }
    // Widths below 0 are kept; 1.
    virtual int SetYLayerWidth(int left, int right, int resize, int redraw) { return 0; }
};

// The maker the chart library registers (null: none); CreatePreviewChart returns a new
// preview without a window, or null when no maker is registered.
using PreviewChartMaker = IPreviewChart* (*)();
KAVRA_EXPORT void SetPreviewChartMaker(PreviewChartMaker maker);
KAVRA_EXPORT IPreviewChart* CreatePreviewChart();
