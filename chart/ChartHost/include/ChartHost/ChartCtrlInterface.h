#pragma once

#include "ChartHost/ChartHostTypes.h"
#include "ChartHost/CommRequest.h"
#include "ChartHost/RealRecord.h"

#include "ChartDataStore/ObjectTypes.h"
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

class CCharTotProperty;
struct tagMarketObjInfo;
// Order notices and trade marks (the pane's records).
struct CTradeItem;
struct tagOrderLinkInfo;
// A formula's parameters (the formula library's record).
struct tagFuctionParam;

// The one contract through which a host drives a chart control. Hosts call the operations
// by their place, so the order below is the interface: all 399 operations, none ever
// moved. There is no destructor: the host hands the pointer back to DeleteChartCtrl.
//
// "frame id" names a frame by its window id (100, 101, ...); an index is a place in the
// control's frame list.
class KAVRA_EXPORT IChartCtrl {
public:
    virtual void InitChartCtrl(int unused) = 0;
    virtual void InitMiniChartCtrl(ENTopBarStatus top, ENTaskBarPos task, ENToolBarPos tool, int load) = 0;
    virtual void ShowDataGridDlgs(int show) = 0;
    virtual void SetValueNames(int frameId, const QString& close, const QString& volume) = 0;
    virtual void SetValueNames(const QString& close, const QString& volume) = 0;
    virtual void SetChartDesignMode(int design) = 0;
    // for outside callers: a form designer's chart host, for its built-in sample bars
    virtual int LoadDesignSampleData(int kind) = 0;
    virtual int IsUseFormChartInit() = 0;
    // for outside callers: a chart host whose form sets its charts back itself
    virtual void SetUseFormChartInit(int use) = 0;
    // for outside callers: a chart host whose form keeps the chart's state itself
    virtual void SetForm_NeedSaveLoad(int need) = 0;
    virtual int IsChangedChartProperty(int) = 0;
    virtual void SetChangedChartProperty(int changed) = 0;
    // Workspaces: the save folder emptied of its files.
    virtual void InitChartGlobalProperty() = 0;
    // Workspaces: restore (mode 1) or save (mode 0).
    virtual int SerializeChart(const char16_t* name, short mode, int place, int mustExist) = 0;
    virtual bool SaveTotChartProperty(const QString& path, int count, const CProperty_BASE* records,
                                      const QString& comment) = 0;
    virtual void CreateDlgBars(ENTopBarStatus top, ENTaskBarPos task, ENToolBarPos tool) = 0;
    virtual void SetPathChtUserRoot(QString path) = 0;
    virtual QString GetPathChtUser() = 0;
    virtual void SetPathChtUser(QString path) = 0;
    virtual void SetChartTRNumber(QString number) = 0;
    virtual void SetPathMainExe(QString path) = 0;
    virtual void SetPathChtSys(QString path) = 0;
    virtual void SetPathChtCommon(QString path) = 0;
    // for outside callers: a chart host with several charts that keep workspaces of their own
    virtual void SetControlName(QString name) = 0;
    // Workspaces: the folder of this control's workspaces.
    virtual QString GetLinkPath_Local_Save() = 0;
    virtual int GetCurrentChartID() = 0;
    virtual void DoCurrentChartFocus(int frameId) = 0;
    virtual int GetCurrentChartIndex() = 0;
    virtual void SetCurrentChartIndex(int index) = 0;
    virtual tagCommRequest GetCurrentCommInfo() = 0;
    virtual int StartRequestCtrl(int frameId, const QString& code, const QString& name, int market, int kind,
                                 int startKind) = 0;
    virtual void MatchCurrentDateTime(double dateTime, int value) = 0;
    virtual void SetCurrentDateTime(double dateTime) = 0;
    // for outside callers: a chart host that feeds a frame's data itself
    virtual void UpdateDeriveExtraData(tagPacketCoreDataExtra extra, int position) = 0;
    virtual QString GetChartBaseCode(int index) = 0;
    virtual QString GetChartBaseName(int index) = 0;
    virtual int GetChartBasePeriod(int index) = 0;
    virtual int SetBaseMarketStatus(int index, int status) = 0;
    virtual void SetBaseMarketStartDT(int frameId, double time) = 0;
    virtual void SetBaseMarketEndDT(int frameId, double time) = 0;
    virtual void SetBaseMarketDSHogaDT(int frameId, double time) = 0;
    virtual void SetLoginToDate(int date) = 0;
    virtual QString GetBaseRealKey(int frameId) = 0;
    virtual void ClearHeadQueryData(int frameId) = 0;
    // for outside callers: a chart host that feeds a frame's currency rates itself
    virtual void ClearCurrencyQueryData(int frameId) = 0;
    // for outside callers: a chart host that holds a frame's paint over its query
    virtual void SetQueryEvent(int frameId, int hold) = 0;
    virtual int ReceiveHeadQuery(int frameId, const char16_t* a, int b, const char16_t* c) = 0;
    virtual int RegisterRealKey(int frameId, const char16_t* code, const char16_t* name, const char16_t* key, int market,
                                short kind) = 0;
    virtual int ReceiveReal(const char16_t* key, tagRealRecvData_NUM* records, int count, int value,
                            const char16_t* text) = 0;
    virtual int ReceiveRealMarket(const char16_t* key, tagRealRecvData_NUM* records, int count, int kind) = 0;
    virtual int ReceiveQuery(int frameId, const char16_t* code, const char16_t* name, const char16_t* realKey,
                             int market, short kind, void* data, void* series1, void* series2, void* series3,
                             int more, int last) = 0;
    virtual void SetMainQueryRecieved(int frameId, int received) = 0;
    virtual void SetInitMAIndExist(int frameId, int exist) = 0;
    virtual void ChangeSkinColors(unsigned long colour, int style, int slot, int rebuild, int apply, int redraw) = 0;
    virtual void ChangeSkinColors(unsigned long c1, unsigned long c2, unsigned long c3, unsigned long c4,
                                  unsigned long c5, unsigned long c6, unsigned long c7, int redraw) = 0;
    // for outside callers: a chart host that keeps a space right of the newest bar
    virtual void SetXSpaceSizeInfo(int frameId, int type, int bars, int pixels) = 0;
    // for outside callers: a chart host that knows its exchange's time zone (the sample's
    // screens show the double's own times)
    virtual void SetMainGMTBaseTime(int frameId, int base) = 0;
    virtual void SetMainDecimalScale(int frameId, int scale) = 0;
    virtual int GetMainDecimalScale(int frameId) = 0;
    // News marks: the frame's news emptied, and news items given to a frame's news list (the
    // sample's trading double serves no news).
    // for outside callers: a host screen that feeds headlines
    virtual void InitNewsContents(int frameId) = 0;
    // for outside callers: a host screen that feeds headlines
    virtual int AddNewsContents(int frameId, double dateTime, const QString& text) = 0;
    // for outside callers: a host screen that feeds headlines
    virtual int AddNewsContents(const QString& code, double dateTime, const QString& text) = 0;
    // Task bar lists: a row of the quote page (-1 without the bar or its page).
    // for outside callers: a chart host that gives the task bar's quote page its code lists
    virtual int AddSiseCodeList(int category, const QString& code, const QString& name) = 0;
    virtual void SetRealCommStatus(int frameId, int state) = 0;
    virtual void SetYLastDataInfo(long frameId, int value, int percent, int change) = 0;
    virtual int SetYLayerExist(long frameId, int type, int resize, int redraw) = 0;
    virtual int GetSubPriceType(long frameId) = 0;
    virtual int SetObjPriceType(long frameId, int kind) = 0;
    virtual void SetTitlePriceLines(int frameId, int lines, int redraw) = 0;
    virtual void SetTitleBlockLines(int frameId, int lines, int redraw) = 0;
    virtual void SetSubVOLExist(long frameId, int exist) = 0;
    virtual void SetMainFloatPoint(long frameId, long value) = 0;
    virtual int GetMainFloatPoint(long frameId) = 0;
    // for outside callers: a chart host that sets the decimals of the date axis's values
    virtual void SetXLayerFloatPoint(long frameId, long value) = 0;
    // for outside callers: a chart host that renames an object in a frame's title
    virtual void ChangeTitleName(int frameId, long mode, long block, long object, const QString& name) = 0;
    // for outside callers: a chart host that re-codes an object in a frame
    virtual void ChangeObjectCode(int frameId, long mode, long block, long object, const QString& code,
                                  const QString& name, int market, int division) = 0;
    virtual void SetObjectFloatPoint(long frameId, long selector, long block, long object, long decimals) = 0;
    virtual int IsModifiedPrcData(int frameId) = 0;
    virtual int GetCurrencyDataType(long frameId) = 0;
    virtual void SetToolTipTitle(long frameId, QString first, QString second) = 0;
    // for outside callers: a chart host that cancels its queries
    virtual void CancelRequest(int frameId, int reserved) = 0;
    virtual double GetStartDateTime(int frameId, int kind, int inView) = 0;
    virtual double GetEndDateTime(int frameId, int kind, int inView) = 0;
    virtual void RequestAllChart(int frameId, ENChartDataEventType event, tagCommRequest request) = 0;
    virtual void RequestAllChart(int frameId) = 0;
    virtual int GetChartFrameSize() = 0;
    virtual int GetSyncFrameSize() = 0;
    virtual int GetIsSyncFrame(int index) = 0;
    virtual int GetChartID(int index) = 0;
    virtual int GetChartIndex(int frameId) = 0;
    virtual void SetPrice_PropertyInfo(short frameId, int code, int value) = 0;
    virtual void SetObject_PropertyInfo(short frameId, int block, int object, int element, int code, int value) = 0;
    virtual void SetObject_PropertyInfo(short frameId, QString name, int element, int code, int value) = 0;
    virtual void SetYLayer_PropertyInfo(short frameId, int block, int code, double value) = 0;
    // for outside callers: a chart host that shows or hides the date axis
    virtual void ChangeShowXLayer(short frameId, int show) = 0;
    virtual void SetPriceDependYScale(short frameId, int value) = 0;
    virtual void SetPriceTopMost(short frameId, int value) = 0;
    virtual void SetBlockDivLine(short frameId, int value) = 0;
    virtual void SetXLayerGridShow(short frameId, int value) = 0;
    virtual void SetBaseCodeName(short frameId, const char16_t* name) = 0;
    virtual void SetPriceGradation(short frameId, int value) = 0;
    virtual void SetShowPriceMaxMin(short frameId, int value) = 0;
    virtual void DeleteBasicBlockAll(short frameId, int type) = 0;
    virtual tagCommRequest GetChartCommInfoByIndex(int index) = 0;
    virtual tagCommRequest GetChartCommInfoByID(int frameId) = 0;
    virtual void SetCommRequestByID(int frameId, tagCommRequest request, ENChartDataEventType event) = 0;
    virtual int AddChartFrame(int copyCurrent) = 0;
    virtual void ChangeFrameSize(int layoutCode, int mode, int arg) = 0;
    // Workspaces: the tied frames follow the focused one (kinds 28-32); 1 when it ran.
    virtual int MakeSameAllConfig(ENChartDataEventType kind) = 0;
    virtual int GetPacketViewSize(int frameId) = 0;
    virtual int SetPacketViewSize(int frameId, int count) = 0;
    virtual int GetPacketTotSize(int frameId) = 0;
    virtual int GetRealPacketTotSize(int frameId) = 0;
    virtual int GetRealPacketMemSize(int frameId, int which) = 0;
    virtual void SetShowAllStatus(int frameId, int showAll) = 0;
    virtual int ChangeViewSize(int frameId, int viewSize) = 0;
    virtual int SetForceSpaceSize(int frameId, int size) = 0;
    virtual int GetChartFrameStatus() = 0;
    virtual void DisplayUserMessage(const QString& text, int milliseconds) = 0;
    // Chart settings and the configuration dialogs.
    virtual void ChangeDataPeriodInfo(int frameId, int period, int value, int keep, int fxBuySell) = 0;
    virtual void SetDataPeriodValue(int period, int value) = 0;
    virtual int GetDataPeriodValue(int period) = 0;
    // Chart settings and the configuration dialogs.
    virtual void ChangeMainPropertyType(ENMainPropertyType type, int value, int resize) = 0;
    // for outside callers: a chart host that feeds a frame's data itself
    virtual int AdjustMarketDTList(int frameId, const QString& name, int redraw) = 0;
    // for outside callers: a chart host that feeds a frame's data itself
    virtual int AdjustDTList(int frameId, int block, int object, int element, int redraw) = 0;
    // for outside callers: a chart host that feeds a frame's data itself
    virtual int AdjustAllDTList(int frameId, int a, int b) = 0;
    virtual int GetChartNavigate() = 0;
    virtual void SetChartNavigate(int mode) = 0;
    virtual void ResizeChart(const CRect& rect) = 0;
    virtual CRect GetChartCtrlWndRect() = 0;
    virtual void SetChartCtrlWndRect(CRect rect) = 0;
    virtual int SwapChartFrame(int index1, int index2, int relayout) = 0;
    virtual void RedrawChart() = 0;
    virtual void CalculateChart() = 0;
    virtual void InvalidateChart() = 0;
    // Workspaces: a frame's drawings saved (the key) and reloaded.
    virtual QString SaveAutoAnalList(int frameId) = 0;
    virtual void LoadAutoAnalList(int frameId, QString name, int flag) = 0;
    // Workspaces: a new record the host deletes; the frames rebuilt from a record.
    virtual CCharTotProperty* GetChartTotProperty(int refresh) = 0;
    virtual void ChangeChartTotProperty(CCharTotProperty* record, int resize) = 0;
    // Chart settings and the configuration dialogs: a negative frame id gives a new default
    // setting the caller deletes; otherwise the frame's own (null without the frame).
    virtual CProperty_BASE* GetChartGlobalProperty(int frameId, int refresh, int withHistory) = 0;
    virtual CProperty_YLAYER* GetChartGlobalProperty_YLayer(int frameId, int layer) = 0;
    virtual void ChangeChartGlobalProperty(int frameId, CProperty_BASE* record) = 0;
    virtual void ChangeChartTemplProperty(int frameId, CProperty_BASE* record) = 0;
    virtual void SetChartBlockSize(CProperty_BASE* record, int blockCount) = 0;
    virtual void SetChartBlockObjSize(CProperty_BASE* record, int block, int kind, int count) = 0;
    virtual void AddChartBlockObj(CProperty_BASE* record, int layer, int kind, const QString& name,
                                  const QString& second, int value, int slot) = 0;
    virtual int OnImpFrameResize(ENResizeObjectList kind, int param) = 0;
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
    virtual void SetLinkFormMenu(int link) = 0;
    virtual void InitFormLinkInfo() = 0;
    virtual int AddFormLinkInfo(tagFormLinkInfo info) = 0;
    // for outside callers: a chart host that takes back one of its screen links
    virtual int DelFormLinkInfo(int commandId) = 0;
    // for outside callers: a chart host that renames one of its screen links (nothing changes)
    virtual int ChangeFormLinkInfo(int commandId, QString text) = 0;
    // Form menus: the settings menu (0) or the workspace menu (1) at a host client point.
    virtual void ShowFormMenu(int kind, CPoint point) = 0;
    virtual int DoCycleSetDlg(int* minutes, int* ticks) = 0;
    virtual int IsFrameSyncEvent() = 0;
    virtual void SetFrameSyncEvent(int sync) = 0;
    virtual void SetEachPeriodProperty(int each) = 0;
    // for outside callers: a chart host that reads the bar under a frame's tool tip
    virtual double GetTooltipDate(int frameId, int exact) = 0;
    // for outside callers: a chart host that reads the bar under a frame's tool tip
    virtual int GetTooltipIndex(int frameId, int exact) = 0;
    // for outside callers: a chart host that shows the chart's text tip at once
    virtual int SetForceTextTooltip(int frameId) = 0;
    // Task bar folders: the pages asked for are held until the task bar exists.
    virtual void InitTaskFolderPage() = 0;
    virtual int AddTaskFolderPage(int page) = 0;
    // for outside callers: a chart host that counts the folders it asked for
    virtual int GetTaskFolderSize() const = 0;
    // for outside callers: a chart host that lays out its own controls beside the task bar
    virtual int GetTaskBarSize() const = 0;
    // for outside callers: a chart host that opens a task bar folder itself
    virtual void DoFolderChange(int page) = 0;
    // for outside callers: a chart host that gives the auto-query folder its market
    virtual void ChangeTaskAutoMarket(const QString& market) = 0;
    virtual void ClearAllChartData(int frameId, int redraw) = 0;
    // for outside callers: a chart host that clears a frame's drawings
    virtual void ClearAllANALData(int frameId, int a, int b) = 0;
    virtual void ChangeANALToolType(ENANALToolType kind, int param, int arg) = 0;
    virtual int GetANALToolType(int frameId) = 0;
    virtual int IsDataShowAll(int frameId) = 0;
    // for outside callers: a chart host that shows or hides one frame's bars
    virtual void ReShowScrollBar(int index, int show) = 0;
    // for outside callers: a chart host that shows or hides one frame's bars
    virtual void ReShowTitleBar(int index, int show) = 0;
    virtual void SetEmptyChartKind(int frameId, int kind) = 0;
    virtual void SetEmptyDateTime(int frameId, double start, double end) = 0;
    virtual void SetEmptyFillCount(int frameId, int before, int after) = 0;
    virtual void RunOptimizeDlg(int frameId, int unused, CPoint point) = 0;
    virtual void RunIBEditorDlg(int unused1, int unused2, CPoint point) = 0;
    virtual void SetChartFrameType(int frameId, ENChartFrameType type) = 0;
    virtual ENChartFrameType GetChartFrameType() = 0;
    virtual void ChangeCompareScaleType(int frameId, int type, double value) = 0;
    virtual void ChangeComparePosType(int frameId, int type, double value) = 0;
    virtual double GetComparePosDateTime(int frameId) = 0;
    virtual int GetComparePosIndex(int frameId) = 0;
    virtual void SetCompareDrawCandle(int frameId, int candle) = 0;
    virtual int IsCompareDrawCandle(int frameId) = 0;
    virtual void SetCompareZeroLine(int frameId, int zeroLine) = 0;
    virtual int IsCompareZeroLine(int frameId) = 0;
    virtual void SetCompareBaseScale(int frameId, int type) = 0;
    virtual void ChangeFUNCToolType(int tool, int value, int onlyCurrent) = 0;
    virtual void DoHideChartFuncion(int id) = 0;
    virtual int IsHideChartFuncion(int id) = 0;
    // for outside callers: a chart host that clears a frame's objects by kind
    virtual void DeleteChartObjKind(int frameId, int type) = 0;
    virtual int GetChartBlockCount(int frameId) = 0;
    virtual int GetChartCompareCount(int frameId) = 0;
    virtual QString GetCompareSubName(int frameId, int index) = 0;
    virtual QString GetCompareSubCode(int frameId, int index) = 0;
    virtual QString SetCompareSubName(int frameId, int index, const QString& name) = 0;
    virtual QString SetCompareSubCode(int frameId, int index, const QString& code) = 0;
    virtual int GetChartKindObjCount(int frameId, ENObjectKindType kind, int priceBlockOnly) = 0;
    virtual QString GetChartKindObjName(int frameId, ENObjectKindType kind, int n) = 0;
    virtual int GetFMIndicaElmSize(int frameId, const QString& name, int byPosition) = 0;
    virtual QString GetFMIndicaElmName(int frameId, const QString& name, int n, int& element, int byPosition) = 0;
    virtual int GetFMIndicaFloatPoint(int frameId, int block, int position) = 0;
    virtual int GetChartObjectCount(int frameId, int block) = 0;
    virtual int AddChartCompareObject(int frameId, const QString& name, int block, const QString& code, int market,
                                      int division) = 0;
    // The look of one object, a price colour group, one element, an object's draw type, set
    // from the host's own settings screen.
    // for outside callers: a host screen that restyles the chart's objects
    virtual int ChangeObjectProperty(int frameId, int kind, const QString& name, unsigned long colour, int style,
                                     int width) = 0;
    // for outside callers: a host screen that restyles the chart's objects
    virtual int ChangeObjectProperty(int frameId, int kind, int block, int object, unsigned long colour, int style,
                                     int width) = 0;
    virtual int MoveChartCompareIndex(int frameId, int kind, int source, int object, float target, int relayout) = 0;
    virtual void SetCompareEventType(int frameId, int type) = 0;
    virtual int GetCompareEventType(int frameId) = 0;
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
    virtual void AddFMChartObject(int frameId, int kind, int yScale, const QString& name,
                                  int option) = 0;
    // for outside callers: a chart host that shows market-data indicators
    virtual void AddMarketChartObject(int frameId, const QString& name, int block, ENObjectIndicaType drawType,
                                      unsigned long colour, int style, int weight, int notify, int option) = 0;
    // for outside callers: a chart host that shows market-data indicators
    virtual void AddMarketChartObject(int frameId, const QString& name, int notify, int option) = 0;
    // for outside callers: a chart host that re-classifies a market-data object
    virtual void ChangeMarketChartObject(int frameId, const QString& name, const QString& division, int value,
                                         int notify) = 0;
    // Market objects: the record of one by name (ChartPaint/PaneRecords.h), and removal by
    // name or "All".
    virtual tagMarketObjInfo GetMarketChartObject(int frameId, const QString& name) = 0;
    // for outside callers: a chart host that shows market-data indicators
    virtual void DelMarKetChartObject(int frameId, const QString& name, int resize) = 0;
    // for outside callers: a chart host that shows a market series as the price object
    virtual void ChangeMarketPriceObject(int frameId, const QString& name, int block, ENObjectIndicaType drawType,
                                         unsigned long colour, int style, int weight, int notify, int option) = 0;
    // for outside callers: a chart host that feeds user chart objects itself
    virtual void DelUserChartObject(int frameId, const QString& name, ENObjectKindType kind, int resize) = 0;
    // for outside callers: a chart host that feeds user chart objects itself
    virtual void AddUserChartObject(int frameId, const QString& name, ENObjectKindType kind,
                                    ENObjectYScaleType yScale, int block, ENObjectIndicaType drawType,
                                    unsigned long colour, int style, int weight, int option) = 0;
    // for outside callers: a chart host that adds its own indicator objects
    virtual void AddFMChartObjectIndex(int frameId, const QString& name, ENObjectKindType kind,
                                       ENObjectYScaleType yScale, int block, int key, ENObjectIndicaType drawType,
                                       unsigned long colour, int style, int weight, int a, int b,
                                       tagFuctionParam* params) = 0;
    // for outside callers: a chart host that adds its own indicator objects
    virtual void DelFMChartObjectIndex(int frameId, const QString& name, ENObjectKindType kind, int key,
                                       int unused) = 0;
    // for outside callers: a host screen that restyles the chart's objects
    virtual int ChangeFMObjectPropertyIndex(int frameId, int unused, const QString& name, int key,
                                            unsigned long colour, int style, int weight, int redraw,
                                            tagFuctionParam* params) = 0;
    virtual int GetFMObjectPropertyIndex(int frameId, int unused, const QString& name, int calcType,
                                         unsigned long& colour, int& style, int& weight, int& value,
                                         tagFuctionParam* params) = 0;
    // for outside callers: a chart host that feeds user chart objects itself
    virtual void AddUserObjectElement(int frameId, const QString& name, ENObjectKindType kind, int block,
                                      int position, int addToExisting, const QString& element,
                                      ENObjectIndicaType drawType, int a, int b, int c, int d, int e) = 0;
    // for outside callers: a chart host that finds the pane and place of a chart object
    virtual int GetObjectBlockIndex(int frameId, ENObjectKindType kind, const QString& name, int& block,
                                    int& object) = 0;
    virtual ENObjectKindType GetUserDataPacket(int frameId, const QString& name, int& block, int& object) = 0;
    // for outside callers: a chart host that feeds a frame's data itself
    virtual void ClearUserDataPacket(int frameId, const QString& name) = 0;
    virtual void SetXAxisDataFormat(int frameId, int value) = 0;
    virtual void SetXAxisDspType(int frameId, int vertical, int stacked, int maxLength) = 0;
    virtual int AddUserXDTString(int frameId, const QString& text, int front) = 0;
    // for outside callers: a chart host that feeds a frame's data itself
    virtual int GetUserXDTString(int frameId, const QString& text) = 0;
    // for outside callers: a chart host that feeds a frame's data itself
    virtual int AddUserSameXDTString(int frameId) = 0;
    // for outside callers: a chart host that feeds a frame's data itself
    virtual int UpdateUserXDTString(int frameId, const QString& text, int index) = 0;
    // for outside callers: a chart host that feeds a frame's data itself
    virtual int AddUserSameDataPrcBasic(int frameId, int a, int b, int c, int d) = 0;
    // for outside callers: a chart host that feeds a frame's data itself
    virtual int AddUserDataPrcBasic(int frameId, tagPacketCoreData record, int a, int b, int c, int d) = 0;
    // for outside callers: a chart host that feeds a frame's data itself
    virtual int AddUserDataRQType(int frameId, int query, tagPacketCoreData record, int a, int b, int c) = 0;
    // for outside callers: a chart host that feeds a frame's data itself
    virtual int AddUserSameDataBasic(int frameId, int block, int object, int element, int reverse, int position,
                                     int recalc) = 0;
    // for outside callers: a chart host that feeds a frame's data itself
    virtual int AddUserSameDataBasic(int frameId, const QString& name, int element, int reverse, int position,
                                     int recalc) = 0;
    // for outside callers: a chart host that feeds a frame's data itself
    virtual int AddUserDataBasic(int frameId, int block, int object, int element, tagPacketCoreData record,
                                 int reverse, int position, int recalc) = 0;
    // for outside callers: a chart host that feeds a frame's data itself
    virtual int AddUserDataBasic(int frameId, const QString& name, int element, tagPacketCoreData record,
                                 int reverse, int position, int recalc) = 0;
    // for outside callers: a chart host that feeds a frame's data itself
    virtual int AddMarketDataBasic(int frameId, int block, int object, int unused, tagPacketCoreData record,
                                   int reverse, int position, int recalc) = 0;
    // for outside callers: a chart host that feeds a frame's data itself
    virtual int AddDeriveDataBasic(int frameId, tagPacketCoreData record, int a, int b, int c) = 0;
    // for outside callers: a chart host that feeds a frame's data itself
    virtual int InsertDeriveDataBasic(int frameId, int index, tagPacketCoreData record, int a, int b) = 0;
    // for outside callers: a chart host that feeds a frame's data itself
    virtual int AddUserDataValue(int frameId, const QString& name, int element, double value, int reverse,
                                 int position, int recalc) = 0;
    // for outside callers: a chart host that feeds a frame's data itself
    virtual int InsertUserPrcBasic(int frameId, int index, tagPacketCoreData record, int a, int b) = 0;
    // for outside callers: a chart host that feeds a frame's data itself
    virtual int InsertUserDataBasic(int frameId, int block, int object, int element, int index,
                                    tagPacketCoreData record, int calc) = 0;
    // for outside callers: a chart host that feeds a frame's data itself
    virtual int InsertUserDataBasic(int frameId, const QString& name, int element, int index,
                                    tagPacketCoreData record, int calc) = 0;
    // for outside callers: a chart host that feeds a frame's data itself
    virtual int InsertMarketDataBasic(int frameId, int block, int object, int countElement, int index,
                                      tagPacketCoreData record, int calc) = 0;
    // for outside callers: a chart host that feeds a frame's data itself
    virtual int InsertUserDataValue(int frameId, const QString& name, int element, int index, double value,
                                    int calc) = 0;
    // for outside callers: a chart host that feeds a frame's data itself
    virtual void UpdateUserPrcBasic(int frameId, tagPacketCoreData record, int a) = 0;
    // for outside callers: a chart host that feeds a frame's data itself
    virtual void UpdateUserPrcValue(int frameId, double value, ENPacketDataType column, int a) = 0;
    // for outside callers: a chart host that feeds a frame's data itself
    virtual void UpdateUserDataValue(int frameId, int block, int object, int element, double value,
                                     ENPacketDataType column, int index) = 0;
    // for outside callers: a chart host that feeds a frame's data itself
    virtual void UpdateUserDataValue(int frameId, const QString& name, int element, double value,
                                     ENPacketDataType column, int index) = 0;
    // for outside callers: a chart host that feeds a frame's data itself
    virtual void UpdateUserDataBasic(int frameId, const QString& name, int element, tagPacketCoreData record,
                                     int index) = 0;
    // for outside callers: a chart host that feeds a frame's data itself
    virtual void UpdateUserDataBasic(int frameId, int block, int object, int element, tagPacketCoreData record,
                                     int index) = 0;
    // for outside callers: a chart host that feeds a frame's data itself
    virtual void UpdateMarketDataBasic(int frameId, int block, int object, int unused, tagPacketCoreData record,
                                       int index) = 0;
    // for outside callers: a chart host that feeds a frame's data itself
    virtual int GetUserDataPacketSize(int frameId, const QString& name, int element, ENPacketDataType column) = 0;
    // for outside callers: a chart host that feeds a frame's data itself
    virtual int GetUserDataPacketSize(int frameId, int block, int object, int element, ENPacketDataType column) = 0;
    // for outside callers: a chart host that feeds a frame's data itself
    virtual double GetUserDataValue(int frameId, int block, int object, int element, ENPacketDataType column,
                                    int index, int last) = 0;
    // for outside callers: a chart host that feeds a frame's data itself
    virtual tagPacketCoreData GetUserDataBasic(int frameId, int block, int object, int element, int index,
                                               int last) = 0;
    // for outside callers: a chart host that feeds a frame's data itself
    virtual double GetUserPrcValue(int frameId, ENPacketDataType column, int a, int b) = 0;
    // for outside callers: a chart host that feeds a frame's data itself
    virtual tagPacketCoreData GetUserPrcBasic(int frameId, int a, int b) = 0;
    virtual int IsCompareAutoRotate(int frameId) = 0;
    virtual void StopCompareAutoRotate(int frameId) = 0;
    virtual void RestartCompareAutoRotate(int frameId) = 0;
    virtual int ReposCompareLists(int frameId, int split, int resize) = 0;
    virtual int ReposCurrencyLists(int frameId, int separate, int block, int resize) = 0;
    virtual void ResizeChartBlock(int frameId, int value) = 0;
    virtual void SetShowBlockExBtn(int frameId, int show, int redraw) = 0;
    virtual void SetShowTitleName(int frameId, int show, int redraw) = 0;
    virtual void SetShowMaxMin(int frameId, long kind, long block, long object, short show) = 0;
    virtual void SetTitleDspType(int frameId, int type, int redraw) = 0;
    virtual void SetTitleDirectType(int frameId, int type, int redraw) = 0;
    virtual void SetChartBlockRatio(int frameId, int block, double first, double second, int resize) = 0;
    virtual void SetChartYScaleRatio(int frameId, int block, double ratio) = 0;
    // for outside callers: a chart host that keeps the comparison top bar's flag
    virtual void SetShowCompareTopBar(int show) = 0;
    virtual int IsShowCompareTopBar() = 0;
    // for outside callers: a chart host whose task bar offers the sector indicators
    virtual void AddIndicaCateIndustry() = 0;
    // for outside callers: a chart host whose task bar offers the derivative indicators
    virtual void AddIndicaCateDerive() = 0;
    virtual void Init_I_F_EnableMinTickList() = 0;
    virtual int Add_I_F_EnableMinTickList(QString code) = 0;
    virtual void ChangeSync(int code, int period) = 0;
    virtual void SetCodeSync(int sync) = 0;
    virtual void SetPeriodSync(int sync) = 0;
    virtual int GetCodeSync() = 0;
    virtual int GetPeriodSync() = 0;
    virtual void SetLastViewSize(int frameId, int count) = 0;
    // Chart settings and the configuration dialogs.
    virtual void ChangeColorTbl(int index) = 0;
    // for outside callers: an FX chart screen's host, with the sell side's prices of the day
    virtual void SetTodayOHL_Sell(int frameId, const char16_t* code, short kind, double open, double high,
                                  double low) = 0;
    // for outside callers: an FX chart screen's host, with the sell side's previous prices
    virtual void SetPrevOHLC_Sell(int frameId, const char16_t* code, short kind, double open, double high,
                                  double low, double close) = 0;
    // for outside callers: an FX chart host that switches the bid and ask side
    virtual int Change_FX_Buy_Sell(int frameId, EnFXBuySellType side, int notify, int redraw) = 0;
    virtual void SetMultiChart(int layoutCode) = 0;
    virtual void AddAccountList(QString account, int kind) = 0;
    virtual int GetAccountSize(int kind) = 0;
    virtual QString GetAccountList(int kind, int position) = 0;
    virtual QString GetAccountInfoList(QString text) = 0;
    virtual void SetOrderAccount(int frameId, QString account) = 0;
    virtual void SetOrderPassword(int frameId, QString password) = 0;
    virtual void SetOrderPosition(int frameId, unsigned char position) = 0;
    // Order notices from the trading side.
    virtual void DoOrderErrorEvent(int frameId, int code) = 0;
    virtual void DoOrderAcceptEvent(int frameId, int code, QString key) = 0;
    virtual void ChangeOrderStatus(int status) = 0;
    // Order notices from the trading side.
    virtual void DoOrderDeleteEvent(int frameId, int mode) = 0;
    virtual int DoOrderAddEvent(QString code, tagOrderLinkInfo info) = 0;
    virtual void DoOrderAcceptReal(tagOrderLinkInfo info) = 0;
    virtual void SetHogaOrderPrice(int frameId, int which, double price, double unit) = 0;
    virtual void SetFX_Order_Chart(int mode) = 0;
    // for outside callers: a global-markets chart screen's host
    virtual void SetGlobalDUVChart(int global) = 0;
    virtual HWND GetChartHandle() = 0;
    // for outside callers: an FX chart screen's host, for the task bar's FX item page
    virtual void SetFxItemList(QString list) = 0;
    virtual void CreateDirectoryW() = 0;
    // for outside callers: a chart host that titles a frame itself
    virtual void ChangeChartTitle(int frameId, QString title, QString code, int periodType, int periodValue) = 0;
    virtual tagSIRegionData GetSIRegionData(int frameId) = 0;
    virtual void SetSI_DataRegion(int frameId, int back, int end, unsigned long colour, int style) = 0;
    virtual void SetSI_DataRegion(int frameId, double start, double end, unsigned long colour, int style) = 0;
    virtual void SetSI_DataRegionString(int frameId, const QString& start, const QString& end, unsigned long colour,
                                        int style) = 0;
    virtual void SetSI_DataPosition(int frameId, int bar, unsigned long colour, int style, int weight) = 0;
    virtual void SetSI_DataPosition(int frameId, double dateTime, unsigned long colour, int style, int weight) = 0;
    virtual void SetSI_NeedDragRegion(int frameId, int need) = 0;
    virtual void SetRiseFallBaseType(int frameId, int value) = 0;
    // Chart settings and the configuration dialogs.
    virtual void DoConfigPropertyEvent(ENConfigProperty what, int frameIndex, QString name, ENSelectObjKindType kind,
                                       int pane, int object, int element) = 0;
    virtual void DoConfigPropertyBinding(ENConfigProperty what, QStringList& items) = 0;
    virtual void DoQueryEventComplete(int frameId, int a, int b, int c, int d, ENDataParsingType parsing, int e) = 0;
    virtual void DoQueryEventPrepare(int frameId, int a, int b, int c, int d) = 0;
    // for outside callers: a chart host that switches a frame's mouse and key actions off
    virtual void InitDisableChartEvent(int frameId) = 0;
    // for outside callers: a chart host that switches a frame's mouse and key actions off
    virtual int AddDisableChartEvent(int frameId, int event) = 0;
    // for outside callers: a chart host that switches a frame's mouse and key actions off
    virtual int IsDisableChartEvent(int frameId, int event) = 0;
    virtual void SetMaxDataSize(int frameId, int count) = 0;
    virtual int GetMaxDataSize(int frameId) = 0;
    // for outside callers: a chart host that hands a frame the keys it pre-translates itself
    virtual void DoTranslateMessage(int frameId, MSG* message) = 0;
    // Task bar lists: the watch-list and search groups and their items.
    // for outside callers: a chart host that gives the item-search page its results
    virtual int AddSearchGroup(const QString& name, int data) = 0;
    // for outside callers: a chart host that gives the item-search page its results
    virtual int AddSearchSubItem(int group, const QString& code, const QString& name) = 0;
    virtual int AddConcernGroup(const QString& name, int data) = 0;
    virtual int AddConcernSubItem(int group, const QString& code, const QString& name) = 0;
    virtual void SetLineHideProperty(long frameId, long object, long block, long line, int hide) = 0;
    virtual void SetFirstYScaleObj(int frameId, int value) = 0;
    virtual void SetLastYScaleObj(int frameId, int value) = 0;
    // for outside callers: a chart host that feeds a frame's data itself
    virtual void ClearChartObjData(int frameId, long blockFlag, int block, int position, int redraw) = 0;
    virtual void SetCurrentPriceIndex(int frameId, int index) = 0;
    virtual void SetHorzBaseLine(int frameId, double value, long colour, long style, long weight) = 0;
    virtual void SetVertBaseLine(int frameId, double value, long colour, long style, long weight, short extend) = 0;
    virtual void SetShowWeekDate(int frameId, int show) = 0;
    // Trade marks.
    virtual void InitTradeListInfo(int frameId, int list, int redraw) = 0;
    virtual void SetTradeArray(int frameId, QList<CTradeItem>& list, double from, int mode, int which) = 0;
    virtual void SetTradeArray(int frameId, QList<CTradeItem>& list0, QList<CTradeItem>& list1) = 0;
    virtual void AddTradeItem(int frameId, CTradeItem item, int list) = 0;
    // The six buy and sell figures a trading screen keeps with the chart, given back in order.
    // for outside callers: a trading screen's host that keeps its buy and sell figures with the chart
    virtual void SetTradeBuySelInfo(double a, double b, double c, double d, double e, double f) = 0;
    // for outside callers: a trading screen's host that keeps its buy and sell figures with the chart
    virtual int GetTradeBuySelInfo(double& a, double& b, double& c, double& d, double& e, double& f) = 0;
    virtual int GetTradeArray(int frameId, int list, QList<CTradeItem>& out) = 0;
    // for outside callers: a chart host that adds texts to a frame's context menu
    virtual void AddFormMenuItem(int frameId, const QString& text) = 0;
    // for outside callers: a chart host that takes texts out of a frame's context menu
    virtual void DelFormMenuItem(int frameId, const QString& text) = 0;
    virtual void SetEmptyFillDataType(int frameId, EnNADataFillType type) = 0;
    virtual void SetSysTrdUserAccept(int accept) = 0;
    virtual int IsSysTrdUserAccept() = 0;
    virtual int GetFuncToolType(int unused, int tool) = 0;
    // for outside callers: a chart host that redraws the moving-average region box
    virtual void ChangeMARegionBox(int frameId, int redraw) = 0;
    virtual void SetMAPriceBoxHighLow(int frameId, int value) = 0;
    virtual void SetMultiPeriodHighLow(int frameId, int value) = 0;
    // for outside callers: a chart host that redraws the multi-period marks
    virtual void ChangeMultiPeriodInfo(int frameId, int redraw) = 0;
    virtual void LoadChartTemplEvent(int frameId, const QString& name, ENChartDataEventType event, int value) = 0;
    virtual void SetLogoWallPaper(int logo) = 0;
    virtual void SetLogoPathWallPaper(const QString& path) = 0;
    virtual double GetBaseLineValue(long frameId, int type, int head) = 0;
    virtual void LoadAdjustDataInfo() = 0;
    virtual void SetTradeAlert(int alert) = 0;
    // Chart settings and the configuration dialogs.
    virtual void ChangeFrameSkinType() = 0;
    virtual void InitUserLineInfo(int frameId) = 0;
    // for outside callers: a chart host that draws its own reference lines
    virtual int AddUserSubLine(int frameId, int id, const QString& name, double value, unsigned long colour,
                               int style, int weight, int flag) = 0;
    virtual void SetUserLineInfo(int frameId, int id, const QString& name, double value, unsigned long colour,
                                 int style, int weight, int flag) = 0;
    virtual tagUserLineInfo GetUserLineInfo(int frameId, int id) = 0;
    // for outside callers: a chart host that draws its own reference lines
    virtual int DelUserLineInfo(int frameId, int id) = 0;
    virtual int GetUserLineInfoCount(int frameId) = 0;
    virtual void SetDelUserLineMode(int frameId, int mode) = 0;
    // for outside callers: a chart host that names each frame's market before its real-time
    // data (a frame nobody names it to stamps its bars with their end, the domestic default)
    virtual void SetTimerLogicMode(int frameId, int market) = 0;
    // The value of one price point of the frame's item, for orders from the chart.
    virtual void SetAmount1PointValue(int frameId, double value) = 0;

protected:
    ~IChartCtrl() = default;
};
