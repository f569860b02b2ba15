#pragma once

#include "ChartHost/ChartHostTypes.h"
#include "ChartHost/CommRequest.h"
#include "ChartHost/RealRecord.h"

#include "ChartDataStore/ObjectTypes.h"
#include "ChartKernel/EventHistoryInfo.h"
#include "ChartDialogs/ToolRecords.h"
#include "ChartPaint/PaneRecords.h"
#include "ChartKernel/PacketMemory.h"

#include "platform/Export.h"
#include "platform/WinGeometry.h"
#include "platform/WinTypes.h"

#include <QList>
#include <QString>

#include <cfloat>
#include <functional>

class CANALDraw;
class CBasicBlock;
class CProperty_BASE;
class QWidget;
struct MSG;

// What the chart control asks of a chart frame and of the frame's chart window. The frame
// window itself (its bars, its chart window and their drawing) is made elsewhere: it
// implements these two interfaces and installs its factory with SetChartFrameFactory, and
// tests install a double the same way. Until a factory is installed no frame can be made.

// The chart window inside a frame.
class KAVRA_EXPORT ChartFrameWindow {
public:
    virtual ~ChartFrameWindow();

    virtual void SetFX_Order_Chart(int mode) = 0;
    virtual void SetChartFrameType(ENChartFrameType type) = 0;
    virtual void SetChartDesignMode(BOOL design) = 0;
    virtual void LoadDesignSampleData(int kind) = 0;
    // Whether the window shows its own top bar (1) or not (0).
    virtual void SetShowTopBar(int show) = 0;
    virtual void SetLoginToDate(int date) = 0;
    virtual void SetLogoWallPaper(BOOL logo) = 0;
    virtual void SetLogoPathWallPaper(const QString& path) = 0;
    virtual int GetChartBlockCount() = 0;
    // Takes the keyboard focus.
    virtual void SetFocus() = 0;
    // The main pane; null while the window has none.
    virtual CBasicBlock* GetBasicBlock() = 0;
    virtual void ChangeShowDataGridDlg(int show) = 0;
    // Shows (1) or hides (0) the data tool-tip window.
    virtual void ChangeShowDataToolTipDlg(int show) {}
    // Commands: whether the data grid window is shown.
    virtual int IsShowDataGridDlg() { return 0; }
    // Writes the chart settings, drawings included, to that file of the screen's save folder.
    virtual void SaveChartProperty(const QString& file) = 0;
    // Writes the communication settings of the frame.
    virtual void SaveCommProperty() = 0;
    // The width of the window's client area in pixels.
    virtual int GetChartWidth() const { return 0; }
    // The number of records in view.
    virtual int GetPacketViewSize() = 0;
    // The picture of a window by scope (0 the control's host window, 1 the control, 2 the
    // frame, 3 the chart window, -1 the setting) written to the file by its extension; the
    // capture's bitmap ("SaveImage.bmp" of the image folder) stays unless deleteTemp is 1.
    virtual void SaveImageToFile(const QString& path, int scope, int deleteTemp) {}

    // ===== Requests. The bodies below stand until the frame window brings its own.
    // The frame's request record, refreshed from the frame's state first (the flags: fill
    // the date range, take the configured view sizes, keep the loaded range).
    virtual tagCommRequest GetCommRequest(int bFillDates, int bResetView, int bUseData) { return tagCommRequest(); }
    // Takes over the parts of the record that the event names (ApplyCommRequest).
    virtual void SetCommRequest(const tagCommRequest& request, ENChartDataEventType event) {}
    // The frame resets its data for a new request.
    virtual void ReInitChartData(int mode, int size, int unused) {}
    // The frame shows the item (start kind 1 or 200, or its own item) or overlays it.
    virtual void StartRequestCode(const QString& code, const QString& name, int market, int kind, int a,
                                  int startKind, int c)
    {
    }
    // The price kind of the main object (17: cycle chart).
    virtual int GetObjPriceType() { return 0; }
    // The main object takes the price kind (its chart type) from now on.
    virtual void SetObjPriceType(int kind) {}
    // The frame's chart setting, brought up to date from its chart area first when refresh
    // is 1 (owned by the frame; null without one). The configuration dialogs edit it.
    virtual CProperty_BASE* GetChartGlobalProperty(int refresh, int withHistory) { return nullptr; }
    // The period type of the frame's data (0-8), -1 while unset.
    virtual int GetPacketPeriodType() { return -1; }
    virtual int GetIntradayCycleCount() { return 2; }
    virtual void SetIntradayCycleCount(int count) {}
    // 0 or less means 2.
    virtual int GetDailyCycleCount() { return 2; }
    virtual void InitEventHistoryData() {}
    virtual void InitSystemTrading() {}

    // ===== What the control's chart data events ask of the frame. The bodies below stand
    // until the frame window brings its own.
    // The frame builds its request again (a query kind, the data event) and sends it.
    virtual void ReRequestCommData(int query, int event, int unused, int eventValue) {}
    // 1 when the frame shows the item already, as its main or a comparison item.
    virtual int CheckOverlapCode(const QString& code, int market) { return 0; }
    virtual int GetCompareObjCount(int priceBlockOnly) { return 0; }
    // The bars kept free right of the newest bar.
    virtual void SetForceSpaceSize(int size) {}
    // 1: the frame paints nothing until its answer arrives.
    virtual void HoldChartPaint(int hold) {}

    // ===== Answers. The bodies below stand until the frame window brings its own.
    // The item's summary of a head answer.
    virtual int ReceiveHeadQuery(const QString& a, int b, const QString& c) { return 0; }
    // One part of an answer: data a store of rows, the series aligned with them or null.
    virtual int ReceiveQuery(const QString& code, const QString& name, const QString& realKey, int market,
                             void* data, void* series1, void* series2, void* series3, short kind, int more, int last)
    {
        return 0;
    }
    // One answer of a graph frame.
    virtual int ReceiveGraphQuery(const QString& code, const QString& name, short market, short kind, void* data,
                                  int last)
    {
        return 0;
    }
    virtual void DoQueryEventPrepare(int a, int b, int c, int d) {}
    virtual void DoQueryEventComplete(int a, int b, int c, int d, ENDataParsingType parsing, int e) {}
    // While 1 the frame does not draw its chart area.
    virtual void SetQueryEvent(int hold) {}
    virtual void SetMainQueryRecieved(int received) {}
    // The frame's answer: its title bar's (-1 without one), or 5311 for a screen that keeps its state.
    virtual int SetRealCommStatus(int state) { return -1; }
    // A batch of real-time records for this frame: -1 when refused.
    virtual int ProcessRealData(const QString& code, const tagRealRecvData_NUM* records, int count, int realFlag,
                                const QString& altCode)
    {
        return -1;
    }
    // The real-time key of the item (kind 1 or below), of a comparison item (2) or of a chart
    // object found by name (3, 6, 15, 19): 0 when that object is missing, else 1.
    virtual int RegisterRealKey(const QString& code, const QString& name, const QString& key, int market, int kind)
    {
        return 1;
    }
    // Market-data and program-trading records of the chart's objects.
    virtual int ProcessRealMarket(const QString& key, const tagRealRecvData_NUM* records, int count, int kind)
    {
        return -1;
    }
    virtual int ProcessRealProgramTrade(int series, const tagRealRecvData_NUM* records, int count) { return -1; }
    // ===== The frame clock: the control hands the market time to its timer frames.
    virtual void InitForecastClose() {}
    virtual void SetServerTime(double now) {}
    virtual int MakeLocalTimerCompare(int unused, double now) { return -1; }
    virtual int GetBaseMarketStatus() { return 0; }
    virtual void SetMarketStatusPending(int pending) {}
    // 0 when the chart makes no empty bars of its own.
    virtual int IsEmptyTimerBar() { return 1; }
    virtual QString GetBaseMarketCode() { return QString(); }
    virtual double GetPacketLastDateTime(int viewEnd) { return DBL_MAX; }
    virtual void SetLastLocalBarTime(double time) {}
    virtual void AddTimerBar(double key, double close, double openInt, double amount, double volume, int newDay) {}
    virtual void SetTimerLogicMode(int market) {}
    // The number of records of the main data.
    virtual int GetPacketTotSize() { return 0; }
    // Sets the records in view; the result is the number before.
    virtual int SetPacketViewSize(int count) { return GetPacketViewSize(); }
    // The first and last date key of the frame's data; DBL_MAX without data.
    virtual double GetStartDateTime(int kind, int inView) { return DBL_MAX; }
    virtual double GetEndDateTime(int kind, int inView) { return DBL_MAX; }

    // ===== The frame's item and values. The bodies below stand until the frame window
    // brings its own.
    virtual QString GetBaseCode() { return QString(); }
    virtual QString GetBaseName() { return QString(); }
    // The key under which the item's real-time records arrive.
    virtual QString GetBaseRealKey() { return QString(); }
    virtual void SetBaseMarketStatus(int status) {}
    // The unit count of a period type (5 for 5-minute bars); -1 outside 0-8.
    virtual int GetDataPeriodValue(int period) { return -1; }
    virtual void SetDataPeriodValue(int period, int value) {}
    virtual void SetDailyCycleCount(int count) {}
    // Recalculates every indicator; redraws the chart area.
    virtual void CalculateChart() {}
    virtual void RedrawChart() {}

    // ===== The direct data operations of the host. The bodies below stand until the frame
    // window brings its own.
    // The market times of the frame (HHMMSS): opening, closing, call auction.
    virtual void SetBaseMarketStartDT(double time) {}
    virtual void SetBaseMarketEndDT(double time) {}
    virtual void SetBaseMarketDSHogaDT(double time) {}
    // Resets what the head answer (the currency answer) set.
    virtual void ClearHeadQueryData() {}
    virtual void ClearCurrencyQueryData() {}
    virtual void SetMainGMTBaseTime(int base) {}
    // Time zones: the GMT page's pick of a "GMTTime.ini" entry (0-based) and its offset.
    virtual void SetMainGMTTime(int index, int offset) {}
    // Whether the frame's price data was changed.
    virtual int IsModifiedPrcData() { return 0; }
    // The size of the main store (of the given store).
    virtual int GetRealPacketTotSize() { return 0; }
    virtual int GetRealPacketMemSize(int which) { return 0; }
    virtual void SetShowAllStatus(int showAll) {}
    // Clears all data of the frame's panes and redraws.
    virtual void ClearAllChartData(int redraw) {}
    // Whether the whole data is in view.
    virtual int IsDataShowAll() { return 0; }
    // The empty-chart settings: kind, date range and the number of empty bars.
    virtual void SetEmptyChartKind(int kind) {}
    virtual void SetEmptyDateTime(double start, double end) {}
    virtual void SetEmptyFillCount(int before, int after) {}
    // The view size to restore.
    virtual void SetLastViewSize(int count) {}
    // The frame's maximum data count.
    virtual void SetMaxDataSize(int count) {}
    virtual int GetMaxDataSize() { return 0; }
    virtual void SetCurrentPriceIndex(int index) {}
    // With 1 the frame keeps its request and real-time keys.
    virtual void CancelRequest(int mode) {}
    // Rebuilds the pane's date lists and redraws.
    virtual int AdjustAllDTList(int a, int b) { return 0; }
    // Clears the drawing tools.
    virtual void ClearAllANALData(int a, int b) {}
    // The price store of user data: a copy of the last record, a record appended, inserted or changed, and one read.
    virtual int AddUserSameDataPrcBasic(int a, int b, int c, int d) { return -1; }
    virtual int AddUserDataPrcBasic(tagPacketCoreData record, int a, int b, int c, int d) { return -1; }
    // The derived store: a record appended (or prepended or shifted in) or inserted.
    virtual int AddDeriveDataBasic(tagPacketCoreData record, int a, int b, int c) { return -1; }
    virtual int InsertDeriveDataBasic(int index, tagPacketCoreData record, int a, int b) { return -1; }
    virtual int InsertUserPrcBasic(int index, tagPacketCoreData record, int a, int b) { return -1; }
    virtual void UpdateUserPrcBasic(tagPacketCoreData record, int a) {}
    virtual void UpdateUserPrcValue(double value, ENPacketDataType column, int a) {}
    virtual double GetUserPrcValue(ENPacketDataType column, int a, int b) { return DBL_MAX; }
    virtual tagPacketCoreData GetUserPrcBasic(int a, int b) { return tagPacketCoreData(); }

    // ===== What the frame layout, the resize engine and the synchronisation ask of the
    // window. The bodies below stand until the frame window brings its own.
    // Zooms to count records (kind 2: a record count).
    virtual void DoZoomChange(int kind, int count, int redraw) {}
    // The bar width for that many records in view (-1: the records in view).
    virtual void CalcEquiXWidthSize(int viewSize) {}
    // The date key of the first (last) record, of the view when the flag is 1; DBL_MAX without data.
    virtual double GetPacketStartDateTime(int kind, int viewStart) { return DBL_MAX; }
    virtual double GetPacketEndDateTime(int kind, int viewEnd) { return DBL_MAX; }
    // Scrolls so that the range from start to end is in view.
    virtual void DoMatchViewDateTime(double start, double end, int scrollCode, int position) {}
    // Applies the kept or saved chart status.
    virtual void LoadChartStatus(int reRequest, int useDefaults, int lastOnly, int initial) {}
    virtual void ChangeDesignSampleData(int period, int redraw) {}
    // Drawings follow the item (item link) and the period (period change).
    virtual int IsANALItemLink() { return 0; }
    virtual void SetANALItemLink(int link) {}
    virtual int IsANALPeriodChange() { return 0; }
    virtual void SetANALPeriodChange(int change) {}
    // Saves the drawings under the current item and returns the item's key; loads those
    // saved for the item.
    virtual QString SaveANALToolsOfCode(int mode) { return QString(); }
    virtual void LoadAutoAnalList(const QString& name, int mode) {}
    // Ends the mouse trace and hides the quote window.
    virtual void InitTraceToolTip() {}
    // The panes: the X-axis layer shown or hidden, the panes a delete type names removed,
    // the panes laid out again, a pane's two size ratios and its Y-scale ratio, the panes'
    // extra buttons.
    virtual void ChangeShowXLayer(int show) {}
    virtual void DeleteBasicBlockAll(int type) {}
    virtual void ResizeBlockChain(int value) {}
    virtual void SetChartBlockRatio(int block, double first, double second, int resize) {}
    virtual void SetChartYScaleRatio(int block, double ratio) {}
    virtual void SetShowBlockExBtn(int show, int redraw) {}

    // ===== Function tools.
    // Runs a function tool of the chart window (103: the formula manager, modal); 0 for a
    // tool the window does not run.
    virtual int RunFunctionTool(int tool) { return 0; }
    // Commands: the strategy optimizer over the frame's item and bars (modal).
    virtual void RunOptimizeDlg() {}

    // ===== Drops and keys the control hands on. The bodies below stand until the frame
    // window brings its own.
    // 1 when the object's logic file is one of the system's.
    virtual int GetSystemChartObj(int kind, const QString& name) { return 0; }
    // A key-down message the control hands to the focused frame's window: its key table.
    virtual void DoTranslateMessage(MSG* message) {}
    // The bar under the data tool tip: its record index (one less unless exact is 1; -1
    // with none) and that record's date-time (DBL_MAX with none).
    virtual int GetTooltipIndex(int exact) { return -1; }
    virtual double GetTooltipDate(int exact) { return DBL_MAX; }
    // The chart area's text tip shown at once, the data tool-tip window hidden first: 1.
    virtual int SetForceTextTooltip() { return 0; }

    // ===== Objects and tools through the control. The bodies below stand until the frame
    // window brings its own.
    // A formula object (an indicator, strategy ...) of that name, or a market-data object.
    virtual void AddFMChartObject(ENObjectKindType kind, int yScale, const QString& name, int option) {}
    virtual void AddMKChartObj(ENObjectYScaleType yScale, const QString& name, int notify, int option) {}
    // Arms a drawing tool (or runs a management entry: undo, delete, continuous drawing);
    // the tool kind in force before, -1 without an owning control.
    virtual int ChangeANALToolType(ENANALToolType kind, int param) { return -1; }
    virtual int GetANALToolType() { return -1; }
    // Carries out a function tool (100-159); number DBL_MAX when the tool takes none.
    virtual void ChangeFUNCToolType(int tool, int value, double number) {}
    virtual void SetShowTitleBar(int show) {}
    virtual int GetCompareScaleType() { return -1; }
    // Renaming and recoding an object (mode 0 the item itself); the FX chart's price side.
    virtual void ChangeTitleName(long mode, long block, long object, const QString& name) {}
    virtual void ChangeObjectCode(long mode, long block, long object, const QString& code, const QString& name,
                                  int market, int division)
    {
    }
    virtual int Change_FX_Buy_Sell(EnFXBuySellType side, int notify, int redraw) { return 0; }
    // Applies a saved tool set (apply 1 also switches to its item and period).
    virtual void MakeChartANALApply(const QString& key, int apply) {}
    // The item rotation of a comparison chart and its region split.
    virtual void RestartCompareAutoRotate() {}
    virtual void KillCompareAutoRotate() {}
    virtual int IsCompareAutoRotate() const { return 0; }
    virtual int ReposCompareLists(int split, int resize) { return -1; }
    // Market objects, news and the symbol palette at control level: the market object of
    // that name (the default record when there is none), market objects removed by name or
    // "All", and the palette's symbol settings handed to the chart area.
    virtual tagMarketObjInfo GetMarketChartObject(const QString& name) { return tagMarketObjInfo(); }
    virtual void DelMarKetChartObject(ENObjectYScaleType unused, const QString& name, int resize) {}
    virtual void ChangeANALInfo_Symbol(const tagANALSymbolInfo* record, int mode, int toSelected) {}

    // ===== Chart settings, templates and the configuration dialogs. The bodies below stand
    // until the frame window brings its own.
    // The live chart saved as the user's template of that name; the template read and
    // applied (false when refused or not found).
    virtual bool SaveChartTempl(const QString& name, const QString& comment) { return false; }
    virtual bool LoadChartTemplEvent(const QString& name, int changeType, int fullPath) { return false; }
    // In workspace-property mode the window applies the setting it was given.
    virtual void SetChartWorkspacePropMode(int mode) {}
    // The window keeps a copy of the record as its setting.
    virtual void SetChartGlobalProperty(const CProperty_BASE& record) {}
    virtual void SetFastModeViewSize(int size) {}
    // The comparison items the window takes at most.
    virtual void SetMaxCompareCount(int count) {}
    // 1 when the main data is the user's own.
    virtual int IsUserPriceData() { return 0; }
    // The period of the frame's data and the unit count of a period type.
    virtual void SetPacketPeriodType(int type) {}
    virtual void SetPeriodTypeValue(int type, int value) {}
    // The chart's setting written to / read from one period's settings file (full path).
    virtual bool SaveChartPropertyFile(const QString& path) { return false; }
    virtual bool LoadChartPropertyFile(const QString& path, int reserved, int fxBuySell) { return false; }
    // Orders from the chart: the order credentials and the trading side's order notices,
    // handed to the main pane as they come (the window keeps none of them).
    virtual void SetOrderAccount(const QString& account) {}
    virtual void SetOrderPassword(const QString& password) {}
    virtual void DoOrderAcceptEvent(int event, const QString& key) {}
    virtual void DoOrderAcceptReal(const tagOrderLinkInfo& info) {}
    virtual int DoOrderAddEvent(const tagOrderLinkInfo& info) { return 0; }

    // The initial moving-average flag and the main decimal scale the window keeps itself.
    virtual void SetInitMAIndExist(int exist) {}
    virtual void SetMainDecimalScale(int scale) {}
    virtual int GetMainDecimalScale() { return 10; }

    // ===== Workspaces
    // Takes a workspace's chart setting (item, period, panes and objects) as its own.
    virtual void ApplyWorkspaceProperty(const CProperty_BASE& record) {}

    // ===== Same-configuration propagation and period changes. The bodies below stand
    // until the frame window brings its own.
    // The main pane's chart-event rules: their number, the order flag, one rule; a rule
    // added and the order flag set.
    virtual int GetEventHistorySize() { return 0; }
    virtual int GetEventHistoryOrder() { return -1; }
    virtual tagEventHistoryInfo GetEventHistoryData(int index) { return tagEventHistoryInfo(); }
    virtual void SetEventHistoryOrder(int order) {}
    virtual void AddEventHistoryData(const tagEventHistoryInfo& rule) {}
    // The frame's title as the main pane names its frame in the notices of fired rules.
    virtual void SetChartFrameName(const QString& title) {}
    // Removes the user's template of that name; 1 when it was removed.
    virtual int DeleteChartTempl(const QString& name) { return 0; }
    // The drawings written to / read from the save folder's "<name>.sap" (a read replaces
    // the drawings on the chart); the drawings placed on the bars again by their dates.
    virtual void SaveANALToolsFile(const QString& name) {}
    virtual void LoadANALToolsFile(const QString& name) {}
    virtual void ResetANALLists(int nearest, int redraw) {}
    // Copies of the price pane's drawings (the caller owns them; null without any), and
    // such copies added to the pane (freeList 1: the pane deletes the list afterwards).
    virtual QList<CANALDraw*>* GetANALNewObjectList() { return nullptr; }
    virtual void SetANALObjectLists(QList<CANALDraw*>* list, int freeList) {}
    // Such a list deleted unused.
    virtual void DeleteANALObjectLists(QList<CANALDraw*>* list) {}

    // ===== Drops handed to the window directly
    // A drop text at a screen point: the object it names is added when the point lies on
    // the window.
    virtual void DoDropEvent(const QString& text, const QPoint& screen) {}
    // The value of one price point of the item, kept for orders placed from the chart.
    virtual void SetAmount1PointValue(double value) {}

    // ===== Chart kinds and indicators for the bars' child view and the mini-chart dialog.
    // The main pane's overlap kind (10-15), -1 for none.
    virtual int GetCalcPriceKind() { return -1; }
    // Overlap 1: kind becomes the overlap kind (-1 none); overlap 0: the main price kind
    // changes (nothing for -1 or the kind in force). The main price kind before.
    virtual int ChangePriceKind(int kind, int overlap) { return GetObjPriceType(); }
    // A text in the chart's timed message window for that long.
    virtual void ShowUserMessage(const QString& text, int milliseconds) {}
    // 1 when the window's frame is tied to the other frames.
    virtual int IsFrameSync() { return 0; }
    // The mini-chart indicator dialog over this window, run modally; 1.
    virtual int CallMiniChartIndicaAdd() { return 0; }
};

// One chart frame: a child window of the control holding one chart window and optionally
// a title bar and a scroll bar.
class ToolBarOwner;

class KAVRA_EXPORT ChartFrame {
public:
    virtual ~ChartFrame();

    // Makes the window with the id given; the owner says whether a chart or a graph
    // control holds it (never read from the id). FALSE when the window cannot be made.
    virtual BOOL Create(DWORD style, const CRect& rect, QWidget* parent, UINT id, ChartFrameOwner owner) = 0;
    // 0 while the frame has no window.
    virtual HWND GetSafeHwnd() const = 0;
    virtual int GetDlgCtrlID() const = 0;
    virtual BOOL DestroyWindow() = 0;
    virtual ChartFrameWindow* GetChartWnd() = 0;

    // 1 shown, -1 none; stored without a layout.
    virtual void SetShowBars(int scrollBar, int titleBar) = 0;
    virtual int GetShowScrollBar() const = 0;
    virtual int GetShowTitleBar() const = 0;
    virtual void SetPathChtSys(const QString& path) = 0;
    virtual void SetPathChtUser(const QString& path) = 0;
    virtual void SetChtTRNumber(const QString& number) = 0;
    // The frame's bars, for a chart or a graph control (the int is not used).
    virtual void CreateDlgBars(QWidget* owner, int unused) = 0;
    virtual void CreateGraphDlgBars(QWidget* owner, int unused) = 0;
    // mode 0: the chart window starts from the screen's last chart status; 1: it waits for
    // the workspace's settings; -1: it starts from the basic chart.
    virtual void InitChartManager(const QString& system, const QString& user, const QString& number, int mode) = 0;
    virtual void SetFrameFocus(int focus) = 0;
    virtual void SetFrameIndex(int index) = 0;
    virtual void SetFrameCount(int count) = 0;
    virtual void SetFrameSync(int sync) = 0;
    virtual void SetFrameMaxStatus(int maximised) = 0;
    virtual void RedrawBars(int titleBar, int scrollBar) = 0;
    // The scroll bar follows the focused frame; only the holder shows it then.
    virtual void SetAutoScroll(int autoScroll) = 0;
    virtual int GetAutoScroll() const { return 0; }
    virtual void SetScrollBarHolder(int holder) = 0;
    virtual int IsScrollBarHolder() const = 0;
    // The scroll bar's trend-line buttons show the drawing tool the frame now holds.
    virtual void ChangeANALToolImage(int kind, int param) {}

    // ===== Title bar. The bodies below stand until the frame brings its own.
    // The title bar shows the title with the code and the period text ("%d%s", the unit
    // alone for a negative value).
    virtual void SetCodePeriodValue(const QString& code, const QString& title, int period, int value) {}
    // The title bar's event-watch state (its stop button shows while it is not 0): 1 when
    // the state changed, -1 without a title bar.
    virtual int SetEventObserveStatus(int status) { return -1; }
    // The frame's title made again from its item and period; empty without a title bar.
    virtual QString MakeChartTitle() { return QString(); }
    // The title bar shows the text as its warning (empty: none) and repaints.
    virtual void ShowWarningStatus(const QString& text) {}

    // ===== Layout. The frame keeps the tile the control last gave it (client coordinates
    // of the control) and its place as fractions of the control's client area.
    void SetFrameRect(const CRect& rect) { m_rcFrame = rect; }
    CRect GetFrameRect() const { return m_rcFrame; }
    void SetFrameRatio(double left, double top, double right, double bottom)
    {
        m_dRatio[0] = left;
        m_dRatio[1] = top;
        m_dRatio[2] = right;
        m_dRatio[3] = bottom;
    }
    // left, top, right, bottom; DBL_MAX until the control computes them.
    const double* GetFrameRatio() const { return m_dRatio; }
    // Moves the frame's window onto the rectangle (client coordinates of the control), keeps
    // it as the frame rectangle and lets the frame lay out its bars for the new size.
    void MoveFrame(const CRect& rect);
    // 1 while the frame is linked to the others (its title bar's sync box is ticked).
    virtual int IsFrameSync() { return 0; }
    virtual QString GetChartTitle() const { return QString(); }
    virtual void SetChartTitle(const QString& title) {}
    virtual void HideBars() {}
    // The scroll bar's range and view; notify 1 also tells the host (code 12).
    virtual void SetScrollBoundary(int type, int total, int view, int unused, int notify) {}
    // Frame skins: the title bar reads its skin again (the one "FrameSkins.inf" selects) and
    // repaints.
    virtual void ChangeTitleSkin(int redraw) {}
    // A new colour table: the title bar repaints with the current colours.
    virtual void ChangeMainTheme(int) {}
    // The control whose tools the scroll bar's trend-line, settings and more-data buttons run;
    // given before the bars are made.
    virtual void SetControlTools(ToolBarOwner* control) {}
    // The scroll bar's button-layout flag (1: its default row starts with "추가데이터"); the
    // setter reloads the bar's buttons. -1 and nothing without a scroll bar.
    virtual int GetScrollBtnLayout() const { return -1; }
    virtual void SetScrollBtnLayout(int moreData) {}

private:
    CRect m_rcFrame;
    double m_dRatio[4] = {DBL_MAX, DBL_MAX, DBL_MAX, DBL_MAX};
};

// Makes a new frame object (no window yet); null when none can be made.
using ChartFrameFactory = std::function<ChartFrame*()>;
// Installs the factory every control uses from then on; returns the one it replaces.
KAVRA_EXPORT ChartFrameFactory SetChartFrameFactory(ChartFrameFactory factory);
// A new frame from the installed factory, or null.
KAVRA_EXPORT ChartFrame* MakeChartFrame();
