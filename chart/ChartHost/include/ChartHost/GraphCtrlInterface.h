#pragma once

#include "ChartHost/ChartHostTypes.h"
#include "ChartHost/CommRequest.h"
#include "ChartHost/RealRecord.h"

#include "ChartDataStore/ObjectTypes.h"
#include "ChartDialogs/MarkRecords.h"
#include "ChartKernel/ChartTypes.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartPaint/PaneRecords.h"

#include "platform/Export.h"
#include "platform/WinGeometry.h"
#include "platform/WinMessages.h"

#include <QString>
#include <QStringList>

class CProperty_BASE;
class CProperty_YLAYER;
// A formula's parameters (the formula library's record).
struct tagFuctionParam;

// The graph control's contract, in its own order (the operations that are still to come
// are added in their places between these). Operations of the same name behave as the
// chart control's. No destructor: the host hands the pointer back to DeleteGraphCtrl.
class KAVRA_EXPORT IGraphCtrl {
public:
    virtual void CreateDlgBars(ENTopBarStatus top, ENTaskBarPos task, ENToolBarPos tool) = 0;
    virtual void SetPathChtUserRoot(QString path) = 0;
    virtual QString GetPathChtUser() = 0;
    virtual void SetPathChtUser(QString path) = 0;
    virtual void SetChartTRNumber(QString number) = 0;
    virtual void SetPathMainExe(QString path) = 0;
    virtual void SetPathChtSys(QString path) = 0;
    virtual void SetPathChtCommon(QString path) = 0;
    virtual int GetCurrentChartID() = 0;
    virtual void DoCurrentChartFocus(int frameId) = 0;
    virtual int GetCurrentChartIndex() = 0;
    virtual void SetCurrentChartIndex(int index) = 0;
    virtual int GetChartID(int index) = 0;
    virtual int GetChartIndex(int frameId) = 0;
    virtual void SetBaseCodeMarket(short frameId, const char16_t* market) = 0;
    virtual void SetBaseCodeName(short frameId, const char16_t* name) = 0;
    virtual void SetPriceGradation(short frameId, int value) = 0;
    virtual void SetBongMargin(short frameId, int value) = 0;
    virtual void SetBongSubMarginRatio(short frameId, double value) = 0;
    virtual void SetBlockDivLine(short frameId, int value) = 0;
    virtual void SetPrice_PropertyInfo(short frameId, int code, int value) = 0;
    virtual void SetObject_PropertyInfo(short frameId, int block, int object, int element, int code, int value) = 0;
    virtual void SetObject_PropertyInfo(short frameId, QString name, int element, int code, int value) = 0;
    virtual void SetYLayer_PropertyInfo(short frameId, int block, int code, double value) = 0;
    // for outside callers: a chart host that shows or hides the date axis
    virtual void ChangeShowXLayer(short frameId, int show) = 0;
    virtual void SetPriceDependYScale(short frameId, int value) = 0;
    virtual void SetPriceTopMost(short frameId, int value) = 0;
    virtual void SetShowSubLabelText(short frameId, int value) = 0;
    virtual void SetPriceMaxMinValue(short frameId, double maximum, double minimum) = 0;
    virtual void SetPriceXMaxMinValue(short frameId, double maximum, double minimum) = 0;
    virtual void SetBaseLineValue(short frameId, int type, double value, int side) = 0;
    virtual void SetShowPriceMaxMin(short frameId, int value) = 0;
    virtual void DeleteBasicBlockAll(short frameId, int type) = 0;
    virtual void SetCommRequestByID(int frameId, tagCommRequest request, ENChartDataEventType event) = 0;
    virtual void SetBlockFontName(short frameId, QString value) = 0;
    virtual void SetBlockFontSize(short frameId, int value) = 0;
    virtual void SetBlockFontWeight(short frameId, int value) = 0;
    virtual void SetBlockFontItalic(short frameId, int value) = 0;
    virtual void SetRiseFallBaseType(int frameId, int value) = 0;
    // for outside callers: a graph host that switches a frame's mouse and key actions off
    virtual void InitDisableChartEvent(int frameId) = 0;
    // for outside callers: a graph host that switches a frame's mouse and key actions off
    virtual int AddDisableChartEvent(int frameId, int event) = 0;
    // for outside callers: a graph host that switches a frame's mouse and key actions off
    virtual int IsDisableChartEvent(int frameId, int event) = 0;
    virtual void SetMaxDataSize(int frameId, int count) = 0;
    virtual int GetMaxDataSize(int frameId) = 0;
    // for outside callers: a graph host that hands a frame the keys it pre-translates itself
    virtual void DoTranslateMessage(int frameId, MSG* message) = 0;
    virtual void SetVerticalXLayer(short frameId, int value) = 0;
    virtual void SetShowLabelText(short frameId, int value) = 0;
    virtual void SetShowTitleName(int frameId, int show, int redraw) = 0;
    virtual void SetShowMaxMin(int frameId, long kind, long block, long object, short show) = 0;
    virtual void SetTitleDspType(int frameId, int type, int redraw) = 0;
    virtual void SetTitleDirectType(int frameId, int type, int redraw) = 0;
    virtual void SetTitlePriceLines(int frameId, int lines, int redraw) = 0;
    virtual void SetTitleBlockLines(int frameId, int lines, int redraw) = 0;
    virtual void SetRealCommStatus(int frameId, int state) = 0;
    virtual void SetYLastDataInfo(long frameId, int value, int percent, int change) = 0;
    virtual int SetYLayerExist(long frameId, int type, int resize, int redraw) = 0;
    virtual int SetYLayerWidth(long frameId, int left, int right, int resize, int redraw) = 0;
    virtual int GetSubPriceType(long frameId) = 0;
    virtual int SetObjPriceType(long frameId, int kind) = 0;
    virtual void SetSubVOLExist(long frameId, int exist) = 0;
    virtual void SetMainFloatPoint(long frameId, long value) = 0;
    // for outside callers: a chart host that sets the decimals of the date axis's values
    virtual void SetXLayerFloatPoint(long frameId, long value) = 0;
    // for outside callers: a graph host that renames an object in a frame's title
    virtual void ChangeTitleName(int frameId, long mode, long block, long object, const QString& name) = 0;
    virtual void SetLineHideProperty(long frameId, long object, long block, long line, int hide) = 0;
    virtual void SetObjectFloatPoint(long frameId, long selector, long block, long object, long decimals) = 0;
    virtual void SetToolTipTitle(long frameId, QString first, QString second) = 0;
    virtual void SetGroupDataCount(short frameId, long value) = 0;
    virtual void SetGroupBodyFill(short frameId, int group, int value) = 0;
    virtual void SetGroupBodyColor(short frameId, int group, unsigned long value) = 0;
    virtual void SetGroupLineColor(short frameId, int group, unsigned long value) = 0;
    virtual void SetGroupTextColor(short frameId, int group, unsigned long value) = 0;
    virtual void SetGradient_ToPos(short frameId, int group, int value) = 0;
    virtual void SetGradient_To(short frameId, int group, unsigned long value) = 0;
    virtual void SetGradientType(short frameId, int value) = 0;
    virtual void SetFirstYScaleObj(int frameId, int value) = 0;
    virtual void SetLastYScaleObj(int frameId, int value) = 0;
    // for outside callers: a chart host that feeds a frame's data itself
    virtual void ClearChartObjData(int frameId, long blockFlag, int block, int position, int redraw) = 0;
    virtual void SetCurrentPriceIndex(int frameId, int index) = 0;
    virtual void SetHorzBaseLine(int frameId, double value, long colour, long style, long weight) = 0;
    virtual void SetVertBaseLine(int frameId, double value, long colour, long style, long weight, short extend) = 0;
    virtual void SetShowWeekDate(int frameId, int show) = 0;
    virtual void SetEmptyFillDataType(int frameId, EnNADataFillType type) = 0;
    virtual void SetChartFrameType(int frameId, ENChartFrameType type) = 0;
    virtual ENChartFrameType GetChartFrameType() = 0;
    virtual void ChangeCompareScaleType(int frameId, int type, double value) = 0;
    virtual void ChangeComparePosType(int frameId, int type, double value) = 0;
    virtual double GetComparePosDateTime(int frameId) = 0;
    virtual int GetComparePosIndex(int frameId) = 0;
    virtual void SetZeroPosCenter(int frameId, int value) = 0;
    virtual void SetZeroPosBottom(int frameId, int value) = 0;
    virtual void SetShowRatioRadar(short frameId, int value) = 0;
    virtual void SetShowCircleRadar(short frameId, int value) = 0;
    virtual void SetPieSliceIndex(short frameId, int value) = 0;
    virtual void SetPieSliceRadius(short frameId, int value) = 0;
    virtual void SetPieRadarFixCircle(short frameId, int value) = 0;
    virtual void SetPieTextFix(short frameId, int value) = 0;
    virtual void SetYAxisDataFormat(short frameId, int format, int unused) = 0;
    virtual int AddUserYDTString(short frameId, const QString& text, int front) = 0;
    virtual void SetXLayerGridShow(short frameId, int value) = 0;
    virtual void SetXGridDspPos(short frameId, int value) = 0;
    virtual void AddPacket(short frameId, int kind, tagPacketCoreData record) = 0;
    virtual void SetLineDotDraw(short frameId, int value) = 0;
    virtual void SetShowScatterLastPos(short frameId, int value) = 0;
    virtual void SetShowScatterLinearLine(short frameId, int value) = 0;
    virtual void SetBlockBGColor(short frameId, unsigned long value) = 0;
    virtual void SetBlockTextColor(short frameId, unsigned long value) = 0;
    virtual void Set3DGraphDraw(short frameId, int value) = 0;
    virtual void Set3DDepthRatio(short frameId, double value) = 0;
    virtual void Set3DDepthRatio_Pixel(short frameId, int value) = 0;
    virtual void Set3DDepthXAxisPixel(short frameId, int value) = 0;
    virtual void Set3DDepthYAxisPixel(short frameId, int value) = 0;
    virtual void Set3DHorzDepthUpDn(short frameId, int value) = 0;
    virtual void Set3DYAxisBkFill(short frameId, int value) = 0;
    virtual void Set3DXAxisBkFill(short frameId, int value) = 0;
    virtual void Set3DYAxisBkColor(short frameId, unsigned long value) = 0;
    virtual void Set3DXAxisBkColor(short frameId, unsigned long value) = 0;
    virtual void SetValueNames(int frameId, const QString& close, const QString& volume) = 0;
    virtual void SetValueNames(const QString& close, const QString& volume) = 0;
    virtual void SetChartDesignMode(int design) = 0;
    // for outside callers: a form designer's chart host, for its built-in sample bars
    virtual int LoadDesignSampleData(int kind) = 0;
    virtual void SetShowBlockExBtn(int frameId, int show, int redraw) = 0;
    virtual QString GetChartBaseCode(int index) = 0;
    virtual QString GetChartBaseName(int index) = 0;
    virtual int GetChartBasePeriod(int index) = 0;
    virtual void SetLoginToDate(int date) = 0;
    virtual void ChangeSkinColors(unsigned long colour, int style, int slot, int rebuild, int apply, int redraw) = 0;
    virtual void ChangeSkinColors(unsigned long c1, unsigned long c2, unsigned long c3, unsigned long c4,
                                  unsigned long c5, unsigned long c6, unsigned long c7, int redraw) = 0;
    // for outside callers: a chart host that keeps a space right of the newest bar
    virtual void SetXSpaceSizeInfo(int frameId, int type, int bars, int pixels) = 0;
    virtual void SetChartBlockRatio(int frameId, int block, double first, double second, int resize) = 0;
    virtual void SetChartYScaleRatio(int frameId, int block, double ratio) = 0;
    virtual void SetShowAllStatus(int frameId, int showAll) = 0;
    virtual double GetStartDateTime(int frameId, int kind, int inView) = 0;
    virtual double GetEndDateTime(int frameId, int kind, int inView) = 0;
    virtual int GetPacketViewSize(int frameId) = 0;
    virtual int SetPacketViewSize(int frameId, int count) = 0;
    virtual int GetPacketTotSize(int frameId) = 0;
    virtual int IsDataShowAll(int frameId) = 0;
    virtual int ChangeViewSize(int frameId, int viewSize) = 0;
    virtual int SetForceSpaceSize(int frameId, int size) = 0;
    virtual void DisplayUserMessage(const QString& text, int milliseconds) = 0;
    // Chart settings and the configuration dialogs.
    virtual void ChangeDataPeriodInfo(int frameId, int period, int value, int keep, int fxBuySell) = 0;
    virtual void ChangeMainPropertyType(ENMainPropertyType type, int value, int resize) = 0;
    virtual int AdjustMarketDTList(int frameId, const QString& name, int redraw) = 0;
    virtual int AdjustDTList(int frameId, int block, int object, int element, int redraw) = 0;
    virtual int AdjustAllDTList(int frameId, int a, int b) = 0;
    virtual int OnImpFrameResize(ENResizeObjectList kind, int param) = 0;
    // Chart settings and the configuration dialogs (as the chart control's).
    virtual CProperty_BASE* GetChartGlobalProperty(int frameId, int refresh, int withHistory) = 0;
    virtual CProperty_YLAYER* GetChartGlobalProperty_YLayer(int frameId, int layer) = 0;
    virtual void ChangeChartGlobalProperty(int frameId, CProperty_BASE* record) = 0;
    virtual void ChangeChartTemplProperty(int frameId, CProperty_BASE* record) = 0;
    // for outside callers: a chart host that moves or hides the task bar
    virtual void ResizeTaskBar(ENTaskBarPos state) = 0;
    virtual void ResizeToolBar(ENToolBarPos state) = 0;
    virtual void ResizeEventBar(int state) = 0;
    // for outside callers: a chart host that keeps the frames' top bar state
    virtual void SetTopBarStatus(ENTopBarStatus status) = 0;
    // for outside callers: a chart host that keeps the bars' states
    virtual void SetTaskBarStatus(ENTaskBarPos status) = 0;
    // for outside callers: a chart host that keeps the bars' states
    virtual void SetToolBarStatus(ENToolBarPos status) = 0;
    // for outside callers: a chart host that keeps the event bar's state
    virtual void SetShowEventBar(int show) = 0;
    virtual void SetExistEventBar(int exist) = 0;
    // for outside callers: a chart host that keeps the frames' top bar state
    virtual ENTopBarStatus GetTopBarStatus() = 0;
    virtual ENTaskBarPos GetTaskBarStatus() = 0;
    virtual ENTaskBarPos GetTaskBarPrevStatus() = 0;
    virtual ENToolBarPos GetToolBarStatus() = 0;
    virtual ENToolBarPos GetToolBarPrevStatus() = 0;
    virtual int IsShowEventBar() = 0;
    virtual void InitGraphCtrl(int unused) = 0;
    virtual void InitMiniGraphCtrl(ENTopBarStatus top, ENTaskBarPos task, ENToolBarPos tool, int load) = 0;
    virtual void ResizeChartBlock(int frameId, int value) = 0;
    virtual void ResizeChart(const CRect& rect) = 0;
    virtual CRect GetGraphCtrlWndRect() = 0;
    virtual void SetGraphCtrlWndRect(CRect rect) = 0;
    virtual void RedrawChart() = 0;
    virtual void ClearAllChartData(int frameId, int redraw) = 0;
    virtual void ChangeFUNCToolType(int tool, int value) = 0;
    // for outside callers: a chart host that clears a frame's objects by kind
    virtual void DeleteChartObjKind(int frameId, int type) = 0;
    virtual int GetChartBlockCount(int frameId) = 0;
    virtual int GetChartCompareCount(int frameId) = 0;
    virtual QString GetCompareSubName(int frameId, int index) = 0;
    virtual QString GetCompareSubCode(int frameId, int index) = 0;
    virtual QString SetCompareSubName(int frameId, int index, const QString& name) = 0;
    virtual QString SetCompareSubCode(int frameId, int index, const QString& code) = 0;
    virtual int GetChartKindObjCount(int frameId, ENObjectKindType kind, int priceBlockOnly) = 0;
    virtual int GetChartObjectCount(int frameId, int block) = 0;
    virtual int AddChartCompareObject(int frameId, const QString& name, int block, const QString& code, int market,
                                      int division) = 0;
    // for outside callers: a host screen that restyles the chart's objects
    virtual int ChangeObjectProperty(int frameId, int kind, const QString& name, unsigned long colour, int style,
                                     int width) = 0;
    // for outside callers: a host screen that restyles the chart's objects
    virtual int ChangeObjectProperty(int frameId, int kind, int block, int object, unsigned long colour, int style,
                                     int width) = 0;
    // for outside callers: a host screen that restyles the chart's objects
    virtual int ChangePrcProperty(int frameId, long kind, unsigned long colour1, unsigned long colour2, int value) = 0;
    // for outside callers: a host screen that restyles the chart's objects
    virtual int ChangeElmProperty(int frameId, long kind, long block, long object, long element, long drawType,
                                  unsigned long colour, long style, long weight, long a, long b, int redraw) = 0;
    // for outside callers: a host screen that restyles the chart's objects
    virtual int ChangeObjDrawType(int frameId, int block, int object, int drawType, int a, int b, int c,
                                  unsigned long colour1, unsigned long colour2) = 0;
    virtual int GetObjectIndexProperty(int frameId, int block, int position, unsigned long& colour, int& style,
                                       int& weight) = 0;
    virtual int GetObjectProperty(int frameId, int kind, const QString& name, unsigned long& colour, int& style,
                                  int& weight) = 0;
    virtual int DelChartCompareObject(int frameId, const QString& name, int flag) = 0;
    virtual int DelCompareChartIndex(int frameId, int block, int ordinal) = 0;
    virtual int GetObjectCommInfo(int frameId, int block, int position, QString& name, QString& code, int& market,
                                  int& gubun) = 0;
    // for outside callers: a chart host that re-points a compared item
    virtual int ChangeChartCompareObject(int frameId, int block, int n, const QString& name, const QString& code,
                                         int market, int redraw) = 0;
    virtual int ReceiveQuery(int frameId, const char16_t* code, const char16_t* name, short market, short kind,
                             void* data, int last) = 0;
    // for outside callers: a chart host that feeds user chart objects itself
    virtual void DelUserChartObject(int frameId, const QString& name, ENObjectKindType kind, int resize) = 0;
    // for outside callers: a chart host that feeds user chart objects itself
    virtual void AddUserChartObject(int frameId, const QString& name, ENObjectKindType kind,
                                    ENObjectYScaleType yScale, int block, ENObjectIndicaType drawType,
                                    unsigned long colour, int style, int weight, int option) = 0;
    virtual void SetObjLabelTextPos(int frameId, QString name, int position) = 0;
    virtual void SetObjLineDotProperty(int frameId, const QString& name, int element, unsigned long outside,
                                       unsigned long inside, int fill) = 0;
    // for outside callers: a chart host that feeds user chart objects itself
    virtual void AddUserObjectElement(int frameId, const QString& name, ENObjectKindType kind, int block,
                                      int position, int addToExisting, const QString& element,
                                      ENObjectIndicaType drawType, int a, int b, int c, int d, int e) = 0;
    // for outside callers: a chart host that finds the pane and place of a chart object
    virtual int GetObjectBlockIndex(int frameId, ENObjectKindType kind, const QString& name, int& block,
                                    int& object) = 0;
    virtual ENObjectKindType GetUserDataPacket(int frameId, const QString& name, int& block, int& object) = 0;
    virtual void ClearUserDataPacket(int frameId, const QString& name) = 0;
    virtual void SetXAxisDataFormat(int frameId, int value) = 0;
    virtual void SetXAxisDspType(int frameId, int vertical, int stacked, int maxLength) = 0;
    virtual int AddUserXDTString(int frameId, const QString& text, int front) = 0;
    virtual int GetUserXDTString(int frameId, const QString& text) = 0;
    virtual int AddUserSameXDTString(int frameId) = 0;
    virtual int UpdateUserXDTString(int frameId, const QString& text, int index) = 0;
    virtual int AddUserSameDataPrcBasic(int frameId, int a, int b, int c, int d) = 0;
    virtual int AddUserDataPrcBasic(int frameId, tagPacketCoreData record, int a, int b, int c, int d) = 0;
    virtual int AddUserDataRQType(int frameId, int query, tagPacketCoreData record, int a, int b, int c) = 0;
    virtual int AddUserSameDataBasic(int frameId, int block, int object, int element, int reverse, int position,
                                     int recalc) = 0;
    virtual int AddUserSameDataBasic(int frameId, const QString& name, int element, int reverse, int position,
                                     int recalc) = 0;
    virtual int AddUserDataBasic(int frameId, int block, int object, int element, tagPacketCoreData record,
                                 int reverse, int position, int recalc) = 0;
    virtual int AddUserDataBasic(int frameId, const QString& name, int element, tagPacketCoreData record,
                                 int reverse, int position, int recalc) = 0;
    virtual int AddMarketDataBasic(int frameId, int block, int object, int unused, tagPacketCoreData record,
                                   int reverse, int position, int recalc) = 0;
    virtual int AddDeriveDataBasic(int frameId, tagPacketCoreData record, int a, int b, int c) = 0;
    virtual int InsertDeriveDataBasic(int frameId, int index, tagPacketCoreData record, int a, int b) = 0;
    virtual int AddUserDataValue(int frameId, const QString& name, int element, double value, int reverse,
                                 int position, int recalc) = 0;
    virtual int InsertUserPrcBasic(int frameId, int index, tagPacketCoreData record, int a, int b) = 0;
    virtual int InsertUserDataBasic(int frameId, int block, int object, int element, int index,
                                    tagPacketCoreData record, int calc) = 0;
    virtual int InsertUserDataBasic(int frameId, const QString& name, int element, int index,
                                    tagPacketCoreData record, int calc) = 0;
    virtual int InsertMarketDataBasic(int frameId, int block, int object, int countElement, int index,
                                      tagPacketCoreData record, int calc) = 0;
    virtual int InsertUserDataValue(int frameId, const QString& name, int element, int index, double value,
                                    int calc) = 0;
    virtual void UpdateUserPrcBasic(int frameId, tagPacketCoreData record, int a) = 0;
    virtual void UpdateUserPrcValue(int frameId, double value, ENPacketDataType column, int a) = 0;
    virtual void UpdateUserDataValue(int frameId, int block, int object, int element, double value,
                                     ENPacketDataType column, int index) = 0;
    virtual void UpdateUserDataValue(int frameId, const QString& name, int element, double value,
                                     ENPacketDataType column, int index) = 0;
    virtual void UpdateUserDataBasic(int frameId, int block, int object, int element, tagPacketCoreData record,
                                     int index) = 0;
    virtual void UpdateMarketDataBasic(int frameId, int block, int object, int unused, tagPacketCoreData record,
                                       int index) = 0;
    virtual int GetUserDataPacketSize(int frameId, int block, int object, int element, ENPacketDataType column) = 0;
    virtual double GetUserDataValue(int frameId, int block, int object, int element, ENPacketDataType column,
                                    int index, int last) = 0;
    virtual tagPacketCoreData GetUserDataBasic(int frameId, int block, int object, int element, int index,
                                               int last) = 0;
    virtual double GetUserPrcValue(int frameId, ENPacketDataType column, int a, int b) = 0;
    virtual tagPacketCoreData GetUserPrcBasic(int frameId, int a, int b) = 0;
    virtual void CreateDirectoryW() = 0;
    // Chart settings and the configuration dialogs.
    virtual void DoConfigPropertyEvent(ENConfigProperty what, int frameIndex, QString name, ENSelectObjKindType kind,
                                       int pane, int object) = 0;
    virtual void DoConfigPropertyBinding(ENConfigProperty what, QStringList& items) = 0;
    virtual void DoQueryEventComplete(int frameId, int a, int b, int c, int d, ENDataParsingType parsing, int e) = 0;
    virtual void DoQueryEventPrepare(int frameId, int a, int b, int c, int d) = 0;
    virtual void SetPriceSelectEvent(int frameId, int value) = 0;
    // for outside callers: a market-map host with its own settings screen
    virtual void ChangeMarketMapInfo(int frameId, const QString& name, int weightRegion, int redraw) = 0;
    // Chart settings: the market-map settings of the frame's main pane (the defaults
    // without the frame).
    virtual tagMarketMapConfigInfo GetMMConfigProperty(int frameId) = 0;
    // for outside callers: a market-map host with its own settings screen
    virtual void ChangeMMConfigProperty(int frameId, tagMarketMapConfigInfo* record) = 0;

protected:
    ~IGraphCtrl() = default;
};
