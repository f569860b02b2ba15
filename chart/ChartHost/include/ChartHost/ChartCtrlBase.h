#pragma once

#include "ChartHost/AdjustGapTable.h"
#include "ChartHost/ChartCtrlInterface.h"
#include "ChartHost/ChartFrame.h"
#include "ChartHost/GraphCtrlInterface.h"
// The tool bar's links to its control and to the focused chart window.
#include "ChartHost/ToolBarLinks.h"
#include "ChartHost/ChartHostTypes.h"
#include "ChartHost/ConfigDialogChoice.h"

#include "ChartDialogs/CharTotProperty.h"
#include "ChartDialogs/MarkRecords.h"
#include "ChartWidgets/TitleTipEx.h"

#include "platform/Export.h"
#include "platform/WinGeometry.h"
#include "platform/Window.h"

#include <QList>
#include <QMap>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <cfloat>
#include <memory>
#include <type_traits>

class CConfigMainFrameDlg;
class CProperty_YLAYER;
class CMessageDlg;
class CBasicBlock;
class CChartWnd;
namespace chart_host {
enum class CtrlHandler;
struct CtrlCommandRow;
}
class QMenu;

// The window classes of the control's bars and dialogs; they come with the bars.
class CChartTaskAllBar;
class ITaskPageControl;
class CChartToolBar;
class CChartEventBar;
class CChartTabBar;
class CEventAlaramDlg;
class CChartStyleDlg;

// The chart control and the graph control in one: a child window of the host holding the
// chart frames, the bars around them, the workspace settings and the per-user chart
// folders. Interface is the contract the host holds (IChartCtrl or IGraphCtrl); where the
// graph control differs, the code asks IsGraph. No member is marked override: whether a
// member implements the interface depends on the interface. Operations are declared by concern and
// defined in one ChartCtrl<Concern>.h each, compiled once for both controls.
template <class Interface> class KAVRA_EXPORT CChartCtrlBase : public QWidget, public Interface, public IWindowProc {
public:
    static constexpr bool IsGraph = std::is_same_v<Interface, IGraphCtrl>;

    CChartCtrlBase();
    virtual ~CChartCtrlBase();
    CChartCtrlBase(const CChartCtrlBase&) = delete;
    CChartCtrlBase& operator=(const CChartCtrlBase&) = delete;

    // ===== Window and life cycle
    // CreateEx with no extended style; the parent is kept only on success.
    virtual BOOL Create(DWORD style, const CRect& rect, QWidget* parent, UINT id);
    // The window (a child needs a parent), its tool tip, settings menu and menu images.
    virtual BOOL CreateEx(DWORD exStyle, DWORD style, const CRect& rect, QWidget* parent, UINT id);
    HWND GetSafeHwnd() const { return m_hWnd.Get(); }
    HWND GetChartHandle() { return m_hWnd.Get(); }
    // WM_DESTROY runs OnDestroy, WM_SIZE the geometry pass; WM_ERASEBKGND erases nothing.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    void OnDestroy();
    BOOL OnEraseBkgnd() { return FALSE; }
    QWidget* GetParentWnd() const { return m_pParentWnd; }
    CTitleTipEx& GetTitleTip() { return m_wndTitleTip; }
    QMenu* GetConfigMenu() const { return m_menuConfig.get(); }
    const QList<QPixmap>& GetMenuImages() const { return m_imgMenu; }

    // ===== Initialisation, folders and paths
    void SetPathChtSys(QString path) { m_strPathChtSys = path; }
    void SetChartTRNumber(QString number) { m_strChtTRNumber = number; }
    void SetPathChtUserRoot(QString path) { m_strPathChtUserRoot = path; }
    void SetPathMainExe(QString path) { m_strPathMainExe = path; }
    void SetPathChtUser(QString path) { m_strPathChtUser = path; }
    void SetPathChtCommon(QString path) { m_strPathChtCommon = path; }
    void SetControlName(QString name) { m_strControlName = name; }
    QString GetPathChtUser() { return m_strPathChtUser; }
    QString GetPathChtCommon() const { return m_strPathChtCommon; }
    // Makes the user's chart folders and the screen's local folders.
    void CreateDirectoryW();
    // The chart-information folder "ChartInfo" beside the program's folder, in its real case.
    QString GetWorkingDirectory();
    void SetChartDesignMode(int design);
    // for outside callers: a form designer's chart host that asks whether the chart is in design mode
    BOOL IsChartDesignMode() const { return m_bChartDesignMode; }
    int LoadDesignSampleData(int kind);
    void SetUseFormChartInit(int use) { m_bUseFormChartInit = use; }
    int IsUseFormChartInit() { return m_bUseFormChartInit; }
    void SetForm_NeedSaveLoad(int need) { m_bForm_NeedSaveLoad = need; }
    BOOL IsForm_NeedSaveLoad() const { return m_bForm_NeedSaveLoad; }
    // for outside callers: a chart host that runs the chart as a component (the flag is kept for it)
    void SetComponentExeMode(BOOL mode) { m_bComponentExeMode = mode; }

    // ===== Chart frames
    int AddChartFrame(int copyCurrent);
    int SwapChartFrame(int index1, int index2, int relayout);
    void SetCurrentChartIndex(int index);
    int GetCurrentChartIndex();
    int GetCurrentChartID();
    // A negative id names the focused frame.
    void DoCurrentChartFocus(int frameId);
    void SetChartFrameType(int frameId, ENChartFrameType type);
    ENChartFrameType GetChartFrameType() { return m_nChartFrameType; }
    // Rebuilds the frame set from scratch for a layout code.
    void SetMultiChart(int layoutCode);
    int GetChartFrameSize();
    // for outside callers: a chart host that reads the frames' layout code
    int GetChartFrameStatus() { return m_nChartFrameStatus; }
    int GetChartID(int index);
    int GetChartIndex(int frameId);
    int GetChartBlockCount(int frameId);
    void DeleteChartFrame(int index);
    // The focused frame by m_nCurrentChartIndex; bNotify 1 tells the host and the bars.
    void ChangeFrameFocus(int bNotify, LPARAM value = 0);
    // The focus follows the frame of that id, without taking the keyboard focus.
    void ChangeFrameFocusDrag(long frameId, int bNotify);
    BOOL IsChartFrameMax() const { return m_bChartFrameMax; }
    ChartFrame* GetChartManger(long frameId);
    ChartFrame* GetChartIndexManger(long index);
    ChartFrame* GetNowChartManger();

    // ===== Data requests
    // A frame's request record (a frame with data reports its range as open); a default
    // record without the frame.
    tagCommRequest GetChartCommInfoByID(int frameId);
    tagCommRequest GetChartCommInfoByIndex(int index);
    // The focused frame's (the first frame's when the focus lies outside the list).
    tagCommRequest GetCurrentCommInfo();
    // The frame takes the record as the event says; nothing is sent.
    void SetCommRequestByID(int frameId, tagCommRequest request, ENChartDataEventType event);
    // Sends the request of one frame (id >= 0) or of every frame to the host (code 3); -2
    // also applies the configured view sizes.
    void RequestAllChart(int frameId);
    // The frame takes the record and the control raises the matching chart data event.
    void RequestAllChart(int frameId, ENChartDataEventType event, tagCommRequest request);
    // One frame per item of an "@"-separated list (at most twelve), each requested; not on
    // the host interface.
    // for outside callers: a host linked to the library that opens a list of items at once
    void RequestLinks(const char16_t* codes, short periodType, short periodValue, short reserved);
    // Shows an item: in a new frame (navigation mode 0) or in the named frame; the id of the
    // frame that shows it, or -1. Nothing is sent to the host.
    int StartRequestCtrl(int frameId, const QString& code, const QString& name, int market, int kind, int startKind);
    // A frame's chart data event (message 0x828: wParam the event << 16 and a frame id or a
    // host code, lParam a request record or a value): -1 when nothing was done or a limit
    // refused it, else 1.
    LRESULT OnChartDataEvent(WPARAM wParam, LPARAM lParam);

    // ===== Private messages (the control's message table)
    // The handler of a table entry: -1 when it did nothing.
    LRESULT OnCtrlMessage(chart_host::CtrlHandler handler, WPARAM wParam, LPARAM lParam);
    // A timed message for the user: wParam how long in ms, lParam the wide text.
    LRESULT OnUserMessageDlg(WPARAM wParam, LPARAM lParam);
    // The chart control's workspace menu item "등록및삭제".
    LRESULT OnTopbarPopupWorksSl();

    // ===== Workspaces (ChartCtrlWorkspace.h)
    // Restores (mode 1) or saves (mode 0) a workspace: place -1 names a file of the save
    // folder ("" or " " the screen's last workspace), any other place a full path. 1 when
    // done (any other mode: nothing, 1); 0 when must-exist found no file or the restore read
    // nothing and left the default frame, or when a save could not be written.
    int SerializeChart(const char16_t* name, short mode, int place, int mustExist);
    // Writes the frames (refreshed first with refresh 1) as a workspace; false when it could
    // not be written (the old file then stays, logged).
    bool SaveTotChartProperty(const QString& path, const QString& comment, int refresh);
    bool SaveTotChartProperty(const QString& path, int count, const CProperty_BASE* records, const QString& comment);
    // Reads the workspace first; only a clean read with frame records tears the frames down
    // and builds the workspace's. False (the frames left as they were) otherwise.
    bool LoadTotChartProperty(const QString& path, int resize);
    // The workspace as a new record the caller deletes (FrameSync written to the screen's
    // "MainProperty.inf" as a save does).
    CCharTotProperty* GetChartTotProperty(int refresh);
    // The frames rebuilt from the record, which comes back without its frame records (the
    // caller still deletes it); the control keeps its own code and period carry-over flags.
    // A record without frames takes every frame away; a null record changes nothing.
    void ChangeChartTotProperty(CCharTotProperty* record, int resize);
    // The folder of this control's workspaces (the control's own when it has a name).
    QString GetLinkPath_Local_Save();
    // Named workspaces (0x809 / 0x80A): 1; a name that is not a plain file name is refused.
    LRESULT OnChartWorkspaceSave(WPARAM wParam, LPARAM lParam);
    LRESULT OnChartWorkspaceApply(WPARAM wParam, LPARAM lParam);
    // The named workspaces of the save folder appended to the menu (ids 3300 up, in folder
    // order) and kept in m_arFormMenuItem.
    void ResetWorkSpaceMenu(QMenu* menu);
    // "기본차트": the screen's basic workspace of the system folder; false when it was not read.
    bool LoadBasicWorkspace();
    // The tied frames follow the focused one: item 28, period 29, configuration 30, dates
    // 31, drawings 32 (ChartCtrlSameConfig.h). 0 when there was nothing to tie.
    int MakeSameAllConfig(ENChartDataEventType kind);
    // The save folder emptied of its files (the frames shown stay); the changed flag cleared
    // (ChartCtrlSaveFolder.h).
    void InitChartGlobalProperty();
    // The frame's drawings saved under its item and period: the key, empty without the frame.
    QString SaveAutoAnalList(int frameId);
    // The frame reloads the drawings of its current item (the name and flag are not read).
    void LoadAutoAnalList(int frameId, QString name, int flag);
    // A frame's chart kind for the host (code 13 with the focused frame's id).
    void ChangePriceKindTopInfo(int kind, int a, int b);
    // The template window (made once, owned by the control's window): shown or hidden.
    void DoChartTemplEvent();
    // for outside callers: a chart host that asks whether the template window is up
    BOOL IsShowChartTempl() const { return m_bShowChartTempl; }
    // 0x7F5: -1 when the window closed itself (only the flag is cleared), else it is hidden.
    LRESULT OnTemplViewDlg(WPARAM code, LPARAM);

    // ===== Answers. The frame named by id takes them; without the frame nothing happens.
    // 0 without the frame or its chart window.
    int ReceiveHeadQuery(int frameId, const char16_t* a, int b, const char16_t* c);
    // -1 without the frame or its chart window. The last part of a main answer (kind 0 or
    // -100) puts a second, minute or hour frame into the timer list; for the focused frame's
    // main answer on a price chart the result is the frame's record count.
    int ReceiveQuery(int frameId, const char16_t* code, const char16_t* name, const char16_t* realKey, int market,
                     short kind, void* data, void* series1, void* series2, void* series3, int more, int last);
    void SetQueryEvent(int frameId, int hold);
    void SetMainQueryRecieved(int frameId, int received);
    void SetRealCommStatus(int frameId, int state);
    void DoQueryEventPrepare(int frameId, int a, int b, int c, int d);
    void DoQueryEventComplete(int frameId, int a, int b, int c, int d, ENDataParsingType parsing, int e);
    // -1 without the frame.
    int GetPacketTotSize(int frameId);
    int GetPacketViewSize(int frameId);
    int SetPacketViewSize(int frameId, int count);
    // DBL_MAX without the frame.
    double GetStartDateTime(int frameId, int kind, int inView);
    double GetEndDateTime(int frameId, int kind, int inView);
    // ===== Real time and the local timer bars
    // 0 without the frame (or its chart window, with the error message).
    int RegisterRealKey(int frameId, const char16_t* code, const char16_t* name, const char16_t* key, int market,
                        short kind);
    // Every frame decides whether the records are its own; -1 for an empty key, else 1.
    int ReceiveReal(const char16_t* key, tagRealRecvData_NUM* records, int count, int value, const char16_t* text);
    int ReceiveReal(const char16_t* key, tagRealRecvData_NUM* records, int count, int value)
    {
        return ReceiveReal(key, records, count, value, u"");
    }
    int ReceiveRealMarket(const char16_t* key, tagRealRecvData_NUM* records, int count, int kind);
    // The market clock from the host (stored only while timer frames exist); the chart
    // control then makes the due empty bars.
    void MatchCurrentDateTime(double dateTime, int value);
    // for outside callers: a chart host that sets the chart's clock without matching it
    void SetCurrentDateTime(double dateTime) { m_dCurrentDateTime = dateTime; }
    // 1 when the frames evaluate their chart-event rules only while they have the focus.
    void SetEventTotChart(int focusedOnly) { m_bEventTotChart = focusedOnly; }
    int GetEventTotChart() const { return m_bEventTotChart; }
    double GetCurrentDateTime() const { return m_dCurrentDateTime; }
    // for outside callers: a chart host that reads the clock as last matched
    double GetOrgCurrentDateTime() const { return m_dOrgCurrentDateTime; }
    // ===== Roll-over gaps of continuous contracts (the chart control only; the graph
    // control's table stays empty). The host loads the user's gap file once the screen and
    // folders are set.
    void LoadAdjustDataInfo();
    const CAdjustGapTable& GetAdjustGapTable() const { return m_AdjustGaps; }
    int IsEnableAdjustGap(const QString& code) const { return m_AdjustGaps.IsEnableAdjustGap(code); }
    double GetAdjustDataSumRate(const QString& code, double date) const
    {
        return m_AdjustGaps.GetAdjustDataSumRate(code, date);
    }
    double GetAdjustDataNextSumRate(const QString& code, double date, int from, int to) const
    {
        return m_AdjustGaps.GetAdjustDataNextSumRate(code, date, from, to);
    }
    double GetAdjustNextDate(const QString& code, double date) const { return m_AdjustGaps.GetAdjustNextDate(code, date); }
    double GetAdjustPrevDate(const QString& code, double date) const { return m_AdjustGaps.GetAdjustPrevDate(code, date); }
    double GetAdjustPrevDataRate(const QString& code, double date) const
    {
        return m_AdjustGaps.GetAdjustPrevDataRate(code, date);
    }
    // Empty bars of the timer frames whose next bar began; the result counts the focused one.
    int MakeLocalTimerData(int value);
    void SetTimerLogicMode(int frameId, int market);
    void SetLoginToDate(int date);
    const QList<WORD>& GetTimerIDs() const { return m_arTimerID; }
    // The frames of the local timer bars: an id stands once, at the end after it is added;
    // a negative id empties the list.
    void AddTimerID(int frameId);
    void DeleteTimerID(int frameId);

    // ===== The frames' items and values
    // The item code, name and period type of the frame at an index; empty or -1 outside.
    QString GetChartBaseCode(int index);
    QString GetChartBaseName(int index);
    int GetChartBasePeriod(int index);
    // 1, or -1 outside the list.
    int SetBaseMarketStatus(int index, int status);
    // Empty without the frame.
    QString GetBaseRealKey(int frameId);
    // Of the focused frame; -1 when it is missing.
    int GetDataPeriodValue(int period);
    // Every frame takes the value.
    void SetDataPeriodValue(int period, int value);
    // The daily count for a period from the day on, else the intraday count.
    void SetCyclePeriodCount(int frameId, int count);
    // Every frame paints again: recalculated, or only redrawn.
    void CalculateChart();
    void RedrawChart();
    void InvalidateChart() { update(); }

    // ===== The direct data operations, handed to the frame named by id; without the frame
    // nothing happens and the getters give -1 (sizes) or 0 (states).
    void SetBaseMarketStartDT(int frameId, double time);
    void SetBaseMarketEndDT(int frameId, double time);
    void SetBaseMarketDSHogaDT(int frameId, double time);
    void ClearHeadQueryData(int frameId);
    void ClearCurrencyQueryData(int frameId);
    void SetMainGMTBaseTime(int frameId, int base);
    int IsModifiedPrcData(int frameId);
    int GetRealPacketTotSize(int frameId);
    int GetRealPacketMemSize(int frameId, int which);
    void SetShowAllStatus(int frameId, int showAll);
    void ClearAllChartData(int frameId, int redraw);
    int IsDataShowAll(int frameId);
    void SetEmptyChartKind(int frameId, int kind);
    void SetEmptyDateTime(int frameId, double start, double end);
    void SetEmptyFillCount(int frameId, int before, int after);
    void SetLastViewSize(int frameId, int count);
    void SetMaxDataSize(int frameId, int count);
    int GetMaxDataSize(int frameId);
    void SetCurrentPriceIndex(int frameId, int index);
    // Every frame with the id (every frame for a negative id) cancels with 1.
    void CancelRequest(int frameId, int reserved);
    // Records of the frame's stores; without the frame -1 (nothing added), DBL_MAX or a new
    // record.
    int AdjustAllDTList(int frameId, int a, int b);
    void ClearAllANALData(int frameId, int a, int b);
    int AddUserSameDataPrcBasic(int frameId, int a, int b, int c, int d);
    int AddUserDataPrcBasic(int frameId, tagPacketCoreData record, int a, int b, int c, int d);
    int AddDeriveDataBasic(int frameId, tagPacketCoreData record, int a, int b, int c);
    int InsertDeriveDataBasic(int frameId, int index, tagPacketCoreData record, int a, int b);
    int InsertUserPrcBasic(int frameId, int index, tagPacketCoreData record, int a, int b);
    void UpdateUserPrcBasic(int frameId, tagPacketCoreData record, int a);
    void UpdateUserPrcValue(int frameId, double value, ENPacketDataType column, int a);
    double GetUserPrcValue(int frameId, ENPacketDataType column, int a, int b);
    tagPacketCoreData GetUserPrcBasic(int frameId, int a, int b);

    // ===== Display settings of a frame's main pane, by frame id (ChartCtrlPaneSettings.h).
    // Without the frame nothing changes; getters give -1 (DBL_MAX for a value, 10 for the
    // decimal scale). Nothing is redrawn unless a redraw argument asks for it. A group index
    // outside 0-9 and a block the pane does not hold are ignored with a log line.
    void Set3DGraphDraw(short frameId, int value);
    void Set3DDepthRatio(short frameId, double value);
    void Set3DDepthRatio_Pixel(short frameId, int value);
    void Set3DDepthXAxisPixel(short frameId, int value);
    void Set3DDepthYAxisPixel(short frameId, int value);
    void Set3DHorzDepthUpDn(short frameId, int value);
    void Set3DXAxisBkColor(short frameId, unsigned long value);
    void Set3DXAxisBkFill(short frameId, int value);
    void Set3DYAxisBkColor(short frameId, unsigned long value);
    void Set3DYAxisBkFill(short frameId, int value);
    void SetBlockBGColor(short frameId, unsigned long value);
    void SetBlockTextColor(short frameId, unsigned long value);
    void SetBlockDivLine(short frameId, int value);
    void SetBlockFontName(short frameId, QString value);
    void SetBlockFontSize(short frameId, int value);
    void SetBlockFontWeight(short frameId, int value);
    void SetBlockFontItalic(short frameId, int value);
    void SetBongMargin(short frameId, int value);
    void SetGradientType(short frameId, int value);
    void SetGroupDataCount(short frameId, long value);
    void SetLineDotDraw(short frameId, int value);
    void SetPieSliceIndex(short frameId, int value);
    void SetPieSliceRadius(short frameId, int value);
    void SetPieRadarFixCircle(short frameId, int value);
    void SetPieTextFix(short frameId, int value);
    void SetShowCircleRadar(short frameId, int value);
    void SetShowRatioRadar(short frameId, int value);
    void SetShowLabelText(short frameId, int value);
    void SetShowSubLabelText(short frameId, int value);
    void SetShowScatterLastPos(short frameId, int value);
    void SetShowScatterLinearLine(short frameId, int value);
    void SetPriceDependYScale(short frameId, int value);
    void SetPriceTopMost(short frameId, int value);
    void SetFirstYScaleObj(int frameId, int value);
    void SetLastYScaleObj(int frameId, int value);
    void SetRiseFallBaseType(int frameId, int value);
    void SetZeroPosCenter(int frameId, int value);
    void SetZeroPosBottom(int frameId, int value);
    void SetMainFloatPoint(long frameId, long value);
    void SetXLayerFloatPoint(long frameId, long value);
    void SetPriceGradation(short frameId, int value);
    void SetShowPriceMaxMin(short frameId, int value);
    void SetVerticalXLayer(short frameId, int value);
    void SetXLayerGridShow(short frameId, int value);
    void SetXAxisDataFormat(int frameId, int value);
    void SetBongSubMarginRatio(short frameId, double value);
    void SetPriceSelectEvent(int frameId, int value);
    void SetXGridDspPos(short frameId, int value);
    void SetMAPriceBoxHighLow(int frameId, int value);
    // The main pane's moving-average price box steps on (the indicator added when missing).
    void ChangeMARegionBox(int frameId, int redraw);
    void SetMultiPeriodHighLow(int frameId, int value);
    void SetGradient_To(short frameId, int group, unsigned long value);
    void SetGradient_ToPos(short frameId, int group, int value);
    void SetGroupBodyColor(short frameId, int group, unsigned long value);
    void SetGroupBodyFill(short frameId, int group, int value);
    void SetGroupLineColor(short frameId, int group, unsigned long value);
    void SetGroupTextColor(short frameId, int group, unsigned long value);
    void SetPriceMaxMinValue(short frameId, double maximum, double minimum);
    void SetPriceXMaxMinValue(short frameId, double maximum, double minimum);
    // The second value is not used.
    void SetYAxisDataFormat(short frameId, int format, int unused);
    void SetToolTipTitle(long frameId, QString first, QString second);
    void SetBaseLineValue(short frameId, int type, double value, int side);
    double GetBaseLineValue(long frameId, int type, int head);
    void SetHorzBaseLine(int frameId, double value, long colour, long style, long weight);
    void SetVertBaseLine(int frameId, double value, long colour, long style, long weight, short extend);
    void SetLineHideProperty(long frameId, long object, long block, long line, int hide);
    void SetObjLabelTextPos(int frameId, QString name, int position);
    void SetObject_PropertyInfo(short frameId, int block, int object, int element, int code, int value);
    void SetObject_PropertyInfo(short frameId, QString name, int element, int code, int value);
    void SetPrice_PropertyInfo(short frameId, int code, int value);
    void SetShowMaxMin(int frameId, long kind, long block, long object, short show);
    void SetXAxisDspType(int frameId, int vertical, int stacked, int maxLength);
    void SetYLastDataInfo(long frameId, int value, int percent, int change);
    void SetYLayer_PropertyInfo(short frameId, int block, int code, double value);
    int GetSubPriceType(long frameId);
    int GetMainFloatPoint(long frameId);
    void SetShowTitleName(int frameId, int show, int redraw);
    void SetTitleBlockLines(int frameId, int lines, int redraw);
    void SetTitlePriceLines(int frameId, int lines, int redraw);
    void SetTitleDirectType(int frameId, int type, int redraw);
    void SetTitleDspType(int frameId, int type, int redraw);
    // A changed volume flag re-lays out the frame's panes; the same value changes nothing.
    void SetSubVOLExist(long frameId, int exist);
    // The previous type.
    int SetYLayerExist(long frameId, int type, int resize, int redraw);
    // A negative width keeps its side; 1.
    int SetYLayerWidth(long frameId, int left, int right, int resize, int redraw);
    // Type 0 the bars kept free right of the newest, 1 the pixels; negative values change
    // nothing.
    void SetXSpaceSizeInfo(int frameId, int type, int bars, int pixels);
    int SetForceSpaceSize(int frameId, int size);
    void SetObjectFloatPoint(long frameId, long selector, long block, long object, long decimals);
    // The previous kind; a kind without a time axis (24, 25, and 39 on a chart control)
    // hides the frames' scroll bars, leaving it shows them again.
    int SetObjPriceType(long frameId, int kind);
    void SetInitMAIndExist(int frameId, int exist);
    void SetMainDecimalScale(int frameId, int scale);
    int GetMainDecimalScale(int frameId);

    // ===== Drawing-tool links ("MainProperty.inf" [ANAL], ChartCtrlMarketObjects.h)
    // Written as "ItemLink" / "PeriodChange", kept, and handed to every shown frame: the
    // item link to its chart window, the period change to its main pane.
    void SetANALItemLink(BOOL link);
    BOOL IsANALItemLink() const { return m_bANALItemLink; }
    void SetANALPeriodChange(BOOL change);
    BOOL IsANALPeriodChange() const { return m_bANALPeriodChange; }
    // Both, as the two calls one after the other set them, the keys in one write (a
    // workspace's restore sets both as the settings file holds them).
    void SetANALLinks(BOOL itemLink, BOOL periodChange);
    BOOL IsFocusAutoScroll() const { return m_bAutoScroll; }
    BOOL IsScrollSync() const { return m_bScrollSync; }
    int IsFrameSyncEvent() { return m_bFrameSyncEvent; }
    int IsShowEventBar() { return m_nShowEventBar; }
    ENTopBarStatus GetTopBarStatus() { return m_nTopBarStatus; }
    ENTaskBarPos GetTaskBarStatus() { return m_nTaskBarStatus; }
    ENToolBarPos GetToolBarStatus() { return m_nToolBarStatus; }

    // ===== Plain settings for the host: a setter stores its value and does nothing else (no
    // bar is made, moved or hidden and nothing is laid out; the next WM_SIZE uses it).
    void SetTopBarStatus(ENTopBarStatus status) { m_nTopBarStatus = status; }
    void SetTaskBarStatus(ENTaskBarPos status) { m_nTaskBarStatus = status; }
    void SetToolBarStatus(ENToolBarPos status) { m_nToolBarStatus = status; }
    // for outside callers: a chart host that keeps the bars' states
    ENTaskBarPos GetTaskBarPrevStatus() { return m_nTaskBarPrevStatus; }
    // for outside callers: a chart host that keeps the bars' states
    ENToolBarPos GetToolBarPrevStatus() { return m_nToolBarPrevStatus; }
    void SetShowEventBar(int show) { m_nShowEventBar = show; }
    // Whether the form menu offers the event bar; the bar's own state is apart.
    void SetExistEventBar(int exist) { m_bExistEventBar = exist; }
    // for outside callers: a chart host linked to the library that works on the task bar itself
    CChartTaskAllBar* GetTaskBar() { return m_pTaskBar; }
    // for outside callers: a chart host that resizes its form with the task bar (the flag is kept for it)
    void SetTaskBarFormResize(int resize) { m_bTaskBarFormResize = resize; }
    void SetShowCompareTopBar(int show) { m_bShowCompareTopBar = show; }
    int IsShowCompareTopBar() { return m_bShowCompareTopBar; }
    // The changed flag; with askFrame, an unmarked control answers whether its focused frame
    // holds drawings (1 or 0; -1 without frames).
    int IsChangedChartProperty(int askFrame);
    void SetChangedChartProperty(int changed) { m_bChangedChartProperty = changed; }
    void SetLinkFormMenu(int link) { m_bLinkFormMenu = link; }
    int IsLinkFormMenu() const { return m_bLinkFormMenu; }
    void SetEachPeriodProperty(int each) { m_bEachPeriodProperty = each; }
    int IsEachPeriodProperty() const { return m_bEachPeriodProperty; }
    int GetChartNavigate() { return m_nChartNavigate; }
    // The host's mode: the one in force and its second copy both take it.
    void SetChartNavigate(int mode)
    {
        m_nChartNavigate = mode;
        m_nChartNavigateNow = mode;
    }
    void SetFxItemList(QString list) { m_strFxItemList = list; }
    // The frame title a host sets itself: item name, code and period in the frame's title
    // bar; nothing when no frame has the id (ChartCtrlTitle.h).
    void ChangeChartTitle(int frameId, QString title, QString code, int periodType, int periodValue);

    // ===== Commands, screen links, accounts, hidden functions and the control's dialogs
    // (ChartCtrlCommands.h).
    // Screen links: the record goes to the end (the new count); the first entry with that
    // command id, else the default record; DelFormLinkInfo removes it (1) or finds none (0).
    int AddFormLinkInfo(tagFormLinkInfo info);
    int DelFormLinkInfo(int commandId);
    int ChangeFormLinkInfo(int, QString) { return 1; }
    void InitFormLinkInfo() { m_arFormLinkInfo.clear(); }
    tagFormLinkInfo GetFormLinkInfo(int commandId) const;
    int GetFormLinkInfoCount() const { return int(m_arFormLinkInfo.size()); }
    // Accounts: list 0 for kind 0, list 1 for kinds 1 and 2.
    void AddAccountList(QString account, int kind);
    QString GetAccountList(int kind, int position);
    void GetAccountList(int kind, QStringList& accounts);
    int GetAccountSize(int kind);
    // The first entry of list 1 holding the text with its dashes removed; empty for none.
    QString GetAccountInfoList(QString text);
    // Hidden chart functions: each id once, in the order of first hiding.
    void DoHideChartFuncion(int id);
    int IsHideChartFuncion(int id);
    int GetHideFunctionCount() const { return int(m_arHideFunctionID.size()); }
    int GetHideFunctionID(int position) const;
    // The order credentials and position reach the main pane of the frame by id (a negative
    // id: every frame for the position); they stay in the pane's memory only.
    void SetOrderAccount(int frameId, QString account);
    void SetOrderPassword(int frameId, QString password);
    void SetOrderPosition(int frameId, unsigned char position);
    void SetSysTrdUserAccept(int accept) { m_bSysTrdUserAccept = accept; }
    int IsSysTrdUserAccept() { return m_bSysTrdUserAccept; }
    // The strategy optimizer of the frame by id (nothing without it); the formula manager,
    // opened through the focused frame, which the control reloads its lists after. The
    // other arguments are not used.
    void RunOptimizeDlg(int frameId, int, CPoint);
    void RunIBEditorDlg(int, int, CPoint);
    // 0 hides every frame's data grid, 1 shows again those that were shown.
    void ShowDataGridDlgs(int show);
    // The control's command routing: code -1 answers TRUE (every command is enabled); 0
    // runs the settings menu's commands, loads a saved workspace (3300-3400) and selects
    // drawing tools (10001-10079, any code but -1).
    BOOL OnCmdMsg(UINT id, int code);
    // The tool bar's place after the "우측툴바보기" toggle.
    static ENToolBarPos ToolBarPlaceAfterToggle(ENToolBarPos status, ENToolBarPos previous);
    // ----- Form menus and their commands (ChartCtrlFormMenu.h)
    // Opens the settings menu (kind 0) or the workspace menu (1) at a point of the host
    // window's client area and runs the command picked; other kinds do nothing.
    void ShowFormMenu(int kind, CPoint point);
    // The menu ShowFormMenu would open, built anew from the flags and the workspace folder
    // (null for another kind); it lives until the next build.
    QMenu* PrepareFormMenu(int kind);
    // 0x833 from a frame of screen 5122: "환경설정", "지표설정", "기본차트" at the pointer.
    LRESULT OnChartInitEvent(WPARAM, LPARAM);
    QMenu* PrepareInitEventMenu();
    // A row of the control's command table run: TRUE when the command was the control's.
    BOOL RunCtrlCommand(const chart_host::CtrlCommandRow& row);
    // The saved workspace of the workspace menu's entry; FALSE for no such entry.
    BOOL LoadFormMenuWorkspace(int index);
    // The order defaults dialog ("주문설정") and the trend-line manager, modal.
    void CallOrderConfigInfo();
    void RunTrendManager();

    // ===== Control bars, frame layout, the geometry pass, workspaces, drawing tools and
    // view sizes.
    void CreateDlgBars(ENTopBarStatus top, ENTaskBarPos task, ENToolBarPos tool);
    void CreateDlgTabBar(int show, int relayout);
    void DestroyChtCtrlBar();
    void ChangeANALToolType(ENANALToolType kind, int param, int arg);
    // The timed message window over the chart area; nothing while the control is hidden.
    void DisplayUserMessage(const QString& text, int milliseconds);

    // ===== Task bar folders and lists (ChartCtrlTaskBar.h): the folder pages asked for are
    // held until the task bar exists (then they are the bar's); the host's lists answer -1
    // without the bar or its page.
    void InitTaskFolderPage();
    int AddTaskFolderPage(int page);
    int GetTaskFolderSize() const { return int(m_arTaskFolderPage.size()); }
    void DoFolderChange(int page);
    int AddConcernGroup(const QString& name, int data);
    int AddConcernSubItem(int group, const QString& code, const QString& name);
    int AddSearchGroup(const QString& name, int data);
    int AddSearchSubItem(int group, const QString& code, const QString& name);
    int AddSiseCodeList(int category, const QString& code, const QString& name);
    void AddIndicaCateIndustry() { m_bIndicaCateIndustry = TRUE; }
    void AddIndicaCateDerive() { m_bIndicaCateDerive = TRUE; }
    void ChangeTaskAutoMarket(const QString& market);
    // Makes the task bar with the control's settings and its held folder pages (the FX item
    // list too with withFxList); false, and no bar, when its window cannot be made.
    bool MakeTaskBar(int withFxList);
    // The folder control's notice (0x89C) and a definition list's reload (0x883).
    LRESULT OnOutLookNotify(WPARAM wParam, LPARAM lParam);
    LRESULT OnTaskBarListReload(WPARAM wParam, LPARAM lParam);
    // A task page's tree list (0x888): a double-clicked indicator (0x88B) goes to every
    // synchronised frame, or to the only one.
    LRESULT OnTreeListNotify(WPARAM wParam, LPARAM lParam);
    // The window that takes the task pages' item requests.
    HWND GetTaskHostHwnd();
    // Hands the task bar the focused frame's chart window (nothing without a bar).
    void TaskBarFollowFrame();

    // ===== Favourite (concern) indicators of "ConcernIndica.inf" (ChartCtrlConcern.h); the
    // graph control keeps none (0).
    int IsRegisteredIndica(const QString& name);
    int RegisterConcIndica(const QString& name);
    int UnRegisterConcIndica(const QString& name);
    QString ConcernIndicaFile() const;
    // Task pages: the folders and the screen the control hands to its bar's pages.
    QString GetPathChtSys() const { return m_strPathChtSys; }
    QString GetChartTRNumber() const { return m_strChtTRNumber; }

    // ===== Objects and tools through the control (ChartCtrlTools.h)
    // An object added to the focused frame, or to every linked frame while the focused one
    // is linked (the task pages', tool bars' and indicator dialogs' entry).
    void AddFMChartObj(ENObjectKindType kind, int yScale, const QString& name, int option);
    void AddMKChartObj(ENObjectYScaleType yScale, const QString& name, int notify, int option);
    void AddFMChartObject(int frameId, ENObjectKindType kind, int yScale, const QString& name, int option);
    int GetANALToolType(int frameId);
    // The control's own function tools (frame sets, scroll bar, data wanted ...); every
    // other tool goes to the frames' chart windows (only the focused one when asked).
    void ChangeFUNCToolType(int tool, int value, int onlyCurrent);
    int GetFuncToolType(int unused, int tool);
    // The event bar shown (1) or hidden (0), made when missing; the state in force with a
    // bar already made changes nothing (function tool 133, command 32829).
    void ResizeEventBar(int state);
    // Sets the event bar's state and makes the bar when it is to be shown (whatever the
    // frame type); re-lays out when asked.
    void CreateDlgEventBar(int show, int relayout);
    // The main pane's object by pane and object index or by name; 0 without the frame or
    // for a pane index past the panes.
    int ChangeObjectProperty(int frameId, int kind, int block, int object, unsigned long colour, int style,
                             int width);
    int ChangeObjectProperty(int frameId, int kind, const QString& name, unsigned long colour, int style, int width);
    void ChangeTitleName(int frameId, long mode, long block, long object, const QString& name);
    void ChangeObjectCode(int frameId, long mode, long block, long object, const QString& code, const QString& name,
                          int market, int division);
    int Change_FX_Buy_Sell(int frameId, EnFXBuySellType side, int notify, int redraw);
    // Comparison items: added to the frame's main pane; the rotation and the split go to the
    // frame's chart window, which keeps them apart.
    int AddChartCompareObject(int frameId, const QString& name, int block, const QString& code, int market,
                              int division);
    int IsCompareAutoRotate(int frameId);
    void StopCompareAutoRotate(int frameId);
    void RestartCompareAutoRotate(int frameId);
    int ReposCompareLists(int frameId, int split, int resize);
    // Fills a settings record the host builds before a frame takes it: the layer's volume
    // (kind 1), an indicator, comparison or market object (2-4; "뉴스_목록" on the news
    // scale), a strategy, signal, pattern, region or fill (8-12) at the slot the host sized
    // with SetChartBlockObjSize. A layer or slot outside the record is ignored with a log line.
    void AddChartBlockObj(CProperty_BASE* record, int layer, int kind, const QString& name, const QString& second,
                          int value, int slot);
    // News items: to the frame by id, or by item code to every frame showing that item
    // (exactly, with case); the result of the last frame that took it, -1 when none did.
    int AddNewsContents(int frameId, double dateTime, const QString& text);
    int AddNewsContents(const QString& code, double dateTime, const QString& text);
    // Market objects and news by frame id (ChartCtrlMarketObjects.h): the record of the
    // object of that name (the default record, Y-scale 6, without the frame or the object),
    // the object or every market object ("All" in any case) removed, the news emptied.
    tagMarketObjInfo GetMarketChartObject(int frameId, const QString& name);
    void DelMarKetChartObject(int frameId, const QString& name, int resize);
    void InitNewsContents(int frameId);
    // The tool-set manager's message: lParam 0 applies the set wParam names (UTF-16, valid
    // during the call) to the focused frame, else the frame's drawings are saved; -1
    // without a usable focused frame.
    LRESULT OnChartANALApply(WPARAM wParam, LPARAM lParam);

    // ===== Chart-event observation, the event bar, alarms and timed messages (ChartCtrlEvents.h)
    // The event bar's window, made on first need and laid out in its area of the control.
    CChartEventBar* CreateEventBar();
    CChartEventBar* GetEventBar() const { return m_pEventBar; }
    // WM_CHART_OBS_EVENT: -1 for every code while the control has no event bar.
    LRESULT OnChartObsEvent(WPARAM code, LPARAM lParam);
    // Adds the text to the alarm list and shows it; show 0 hides the list instead.
    void DisplayEventAlarm(const QString& text, int show);
    CEventAlaramDlg* GetEventAlarmDlg() const { return m_pEventAlarmDlg; }
    CMessageDlg* GetMessageDlg() const { return m_pMessageDlg; }
    void PlaceEventBar(const CRect& area);
    // The event bar's chart window follows the focused frame.
    void FollowEventBarFrame();

    // ===== The tool bar and the bar states (ChartCtrlToolBar.h)
    // Sets the state (and previous state); makes the tool bar unless the state is -1 or 2
    // and hands it the focused chart window; relayout 1 lays the control out again.
    void CreateDlgToolBar(ENToolBarPos state, int relayout);
    // The task bar's states (its window comes with the task bar).
    void CreateDlgTaskBar(ENTaskBarPos state, int relayout);
    // Moves, hides or shows the bar; the state it already has changes nothing.
    void ResizeToolBar(ENToolBarPos state);
    void ResizeTaskBar(ENTaskBarPos state);
    // The task bar's width while it stands on the left, else 0.
    int GetTaskBarSize() const;
    // The tool bar follows the frame of that window id (the focused frame for a negative id).
    void ResetToolBarStatus(long frameWndId);
    CChartToolBar* GetToolBar() const { return m_pToolBar; }
    // The tool bar's window in its area of the control.
    void PlaceToolBar(const CRect& area);
    // The task bar's window in its area (hidden when the area is empty).
    void PlaceTaskBar(const CRect& area);
    // The focused frame's chart window handed to the tool bar.
    void ToolBarFollowFrame(ChartFrame* frame);
    // A frame about to go: the tool bar keeps no link to its chart window.
    void ToolBarForgetFrame(ChartFrame* frame);
    // After a tool change on the frames: release or refresh the tool bar's buttons.
    void ResetToolBarButtons();
    // This control's tools as a frame's scroll bar runs them.
    ToolBarOwner* FrameTools();
    // WM_CHART_USER_TOOLBAR_RELOAD: every frame's bottom bar reads its list again.
    LRESULT OnUserToolBarReload(WPARAM wParam, LPARAM lParam);
    // Commands 32830 (user tool-bar wizard) and 32819 (bottom-bar wizard).
    void RunUserToolWizard();
    void RunUserScrollWizard();

    // ===== Frame layout, resize engine, synchronisation and the geometry pass
    // The number of frames of a layout code (the frames in use for a code outside them).
    int GetChartFrameSize(int layoutCode);
    // Tiles the frames in use over the area by the count and the layout code alone.
    void ChangeRePosition(CRect area);
    // The frames' tiles in the client area as fractions of it.
    void ResetFrameRatio();
    // Fits the frame set to a layout code: mode 0 new frames start from the last chart
    // status and the frames are re-laid out, 1 from the workspace, -1 from the basic chart.
    void ChangeFrameSize(int layoutCode, int mode, int bSaveCurrent);
    // The same, making no more than most frames: a workspace whose layout code wants more
    // frames than it holds records makes those it holds (the code still tiles them).
    void ChangeFrameSize(int layoutCode, int mode, int bSaveCurrent, int most);
    // The frame shows count records (a negative count: all); -1 without the frame.
    int ChangeViewSize(int frameId, int viewSize);
    void ChangeAutoScrollBar(int bFollow, int bRelayout);
    void ChangeScrollBarPos(CPoint screenPoint);
    void ChangeScrollBarWnd(int newIndex, int oldIndex);
    CRect GetOnlyChartRect() const { return m_rcChartArea; }
    // The control window's screen rectangle when the workspace record was saved (empty for
    // a record never restored).
    CRect GetChartInitRect() const { return m_totProperty.m_windowRect; }
    CRect GetChartCtrlWndRect();
    void SetChartCtrlWndRect(CRect rect) { m_rcChartArea = rect; }
    CRect GetGraphCtrlWndRect() { return GetChartCtrlWndRect(); }
    void SetGraphCtrlWndRect(CRect rect) { m_rcChartArea = rect; }
    void ResizeChart(const CRect& rect);
    // Sizes a settings record the host builds: blockCount - 1 default Y layers besides the
    // price layer; the layer of a pane (the price layer for a negative block) with count
    // default objects of a kind. Counts beyond what a record holds and panes the record
    // does not have are refused with a log line.
    void SetChartBlockSize(CProperty_BASE* record, int blockCount);
    void SetChartBlockObjSize(CProperty_BASE* record, int block, int kind, int count);
    // Handed to the chart window of the frame with that id; nothing without the frame.
    void ChangeShowXLayer(short frameId, int show);
    void DeleteBasicBlockAll(short frameId, int type);
    void ResizeChartBlock(int frameId, int value);
    void SetChartBlockRatio(int frameId, int block, double first, double second, int resize);
    void SetChartYScaleRatio(int frameId, int block, double ratio);
    void SetShowBlockExBtn(int frameId, int show, int redraw);
    // Focus, layout, several periods, maximise, restore, close, add (see ENResizeObjectList):
    // the focused frame's id afterwards, -1 when refused.
    int OnImpFrameResize(ENResizeObjectList kind, int param);
    LRESULT OnMsgFrameResize(WPARAM wParam, LPARAM lParam);
    // The tab bar (ChartCtrlTabBar.h): made when missing (false when it cannot be), emptied and
    // given one tab per frame, frame order, every frame counted so that a tab's index is
    // always its frame's; the focused frame's tab selected.
    bool RefillTabBar();
    // The tab of the frame at index takes the frame's title (the bar made when missing);
    // false when no bar could be made.
    bool RenameFrameTab(int index);
    // The bar in its place of the layout (the empty rectangle hides it).
    void PlaceTabBar(const CRect& place);
    // Destroys and deletes the tab bar; nothing without one.
    void DestroyTabBar();
    // The linked frames take the focused frame's item (bCode 1) and period (bPeriod 1).
    void ChangeSync(int bCode, int bPeriod);
    void SetFrameSyncEvent(int bSync);
    int GetSyncFrameSize();
    int GetIsSyncFrame(int index);
    int GetSyncAvailFrameSize(int index);
    // The id of linked frame n (of any frame n with bAll 1); -1 when there are fewer.
    int GetSyncChartID(int n, int bAll);
    // for outside callers: a graph host that sets the frames' scroll synchronisation itself
    void SetScrollSync(int sync) { m_bScrollSync = sync; }
    LRESULT OnScrollSync(WPARAM wParam, LPARAM lParam);
    LRESULT OnFrameSync(WPARAM wParam, LPARAM lParam);
    void OnSize(UINT type, int cx, int cy);
    void OnChartCtrlReSize(CRect rcClient);
    void OnGraphCtrlReSize(CRect rcClient);
    LRESULT OnMsgBarResize(WPARAM wParam, LPARAM lParam);
    LRESULT OnSplitterMoved(WPARAM wParam, LPARAM lParam);
    // A frame's release (0x843): the frame under the screen point takes the focus.
    LRESULT OnUserLButtonUp(WPARAM wParam, LPARAM lParam);
    // A drop (0x82F): a title "[Frame]n" dropped on another frame swaps the two.
    LRESULT OnDataDropEvent(WPARAM wParam, LPARAM lParam);
    // A drop text the host hands to the current frame's window (ChartCtrlDrop.h).
    // for outside callers: a chart host that takes a drag itself and hands its text on
    void DoDropEvent(QString text, CPoint screen);
    // The layout's messages of the window procedure; false for any other message.
    bool OnFrameLayoutMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

    // ===== Mouse focus, keys, tool tips and drops (ChartCtrlInput.h, ChartCtrlDrop.h)
    // A frame's press (0x842): the scroll bar follows the frame under the screen point and
    // the focus moves there without telling the host; the release completes it. -1 while a
    // frame is maximised or with fewer than two frames (chart control).
    LRESULT OnUserLButtonDown(WPARAM wParam, LPARAM lParam);
    // The frames' and bars' control events (0x826); always 1.
    LRESULT OnMsgCtrlEvent(WPARAM wParam, LPARAM lParam);
    // A skinned button's tip (0x884): 1 when shown, -1 otherwise.
    LRESULT OnXSkinToolTip(WPARAM wParam, LPARAM lParam);
    // Show 0 hides the title tip; other values do nothing.
    void ShowToolTipWnd(int show);
    // The key message goes to the chart window of the frame with that id.
    void DoTranslateMessage(int frameId, MSG* message);
    // The control's look at input before its children: key presses for the focused frame's
    // chart window (true when consumed) and mouse moves that end a button's tip.
    bool PreTranslateInput(QWidget* receiver, QEvent* event);
    // Clears and hides the title tip when it shows; the tip's owner is forgotten.
    void HideTitleTip();

    // ===== Chart settings and the configuration dialogs (ChartCtrlProperty.h)
    // One chart-wide switch (ENMainPropertyType) for the control and every frame; resize 1
    // lays the control out again.
    void ChangeMainPropertyType(ENMainPropertyType type, int value, int resize);
    // A negative frame id: a new default setting the caller deletes. Otherwise the frame's
    // own setting (refreshed from the chart on refresh 1), null without the frame.
    CProperty_BASE* GetChartGlobalProperty(int frameId, int refresh, int withHistory);
    CProperty_YLAYER* GetChartGlobalProperty_YLayer(int frameId, int layer);
    // The frame applies a copy of the record; nothing without the frame or the record.
    void ChangeChartGlobalProperty(int frameId, CProperty_BASE* record);
    // The frames' title bars repaint in the current colours.
    void ChangeColorTbl(int index);
    // The frame skin the configuration chose ("FrameSkins.inf" [FRAMESKIN] Select): the
    // title bars read it again; message 0x885 does the same and answers 1.
    void ChangeFrameSkinType();
    LRESULT OnFrameSkinChange(WPARAM wParam, LPARAM lParam);
    // The market-map settings of the frame's main pane; the defaults without the frame.
    tagMarketMapConfigInfo GetMMConfigProperty(int frameId);
    void ChangeMMConfigProperty(int frameId, tagMarketMapConfigInfo* record);
    // Opens the configuration dialog that fits the control's mode and the selection, for
    // the focused frame; nothing without that frame's setting. The graph control's form
    // has no element.
    void DoConfigPropertyEvent(ENConfigProperty what, int frameIndex, QString name, ENSelectObjKindType kind,
                               int pane, int object, int element);
    void DoConfigPropertyEvent(ENConfigProperty what, int frameIndex, QString name, ENSelectObjKindType kind,
                               int pane, int object);
    // The configuration frame with the host's binding items (none: as DoConfigPropertyEvent).
    void DoConfigPropertyBinding(ENConfigProperty what, QStringList& items);
    int GetConfigOption() const { return m_nConfigOption; }
    // The dialog the last property event chose.
    ConfigDialog GetLastConfigDialog() const { return m_eLastConfigDialog; }
    // A frame's new period (frame id, period type, unit count). With keep 1, the each-period
    // flag and a real change, the old period's setting is saved to its settings file and the
    // new period's file applied, with the item's trend lines kept across.
    void ChangeDataPeriodInfo(int frameId, int period, int value, int keep, int fxBuySell);
    // The settings file of a period type in the screen's save folder.
    QString PeriodPropertyFile(int period) const;
    // The template window's save (wParam the name, lParam its text) and apply (lParam the
    // name) for the focused frame; both answer 1.
    LRESULT OnChartTemplSave(WPARAM wParam, LPARAM lParam);
    LRESULT OnChartTemplApply(WPARAM wParam, LPARAM lParam);

protected:
    // The initialisations of both controls: the start-up switches, the workspace and, when
    // that brings no frame, the first frame (mini: of a mini chart or mini graph).
    void InitControl(bool mini, ENTopBarStatus top, ENTaskBarPos task, ENToolBarPos tool, int load);
    // The first frame made, given the control's settings and put in the list; false when it
    // cannot be made (used by the initialisation and by a restore that brought no frame).
    bool AddFirstFrame(bool mini, ENTopBarStatus top, ENTaskBarPos task, ENToolBarPos tool);
    // The chart window of the focused frame (index 0 when negative), or null.
    // A new frame with the show flags and initialisation mode, its window made; null when
    // no window could be made (the counter has risen all the same).
    ChartFrame* MakeChartFrame(int showScrollBar, int showTitleBar, int mode);
    // The first frame of the initialisation (id 100 or 1000); null when it cannot be made.
    ChartFrame* MakeFirstFrame(bool mini);
    // Message 0x827 to the host window.
    LRESULT NotifyHost(int frameId, WORD code, LPARAM lParam);
    // The host is the control's parent window when a notice goes out (none: no host).
    HWND HostHwnd() const { return WindowFromObject(parentWidget()); }
    // ----- The configuration frame's set-up and run (ChartCtrlProperty.h).
    void PrepareConfigMainFrame(CConfigMainFrameDlg& dialog, ENConfigProperty what, ChartFrameWindow* window,
                                CProperty_BASE* chart);
    void FinishConfigMainFrame(CConfigMainFrameDlg& dialog, ChartFrameWindow* window, CProperty_BASE* chart);
    void RunConfigMainFrame(CConfigMainFrameDlg& dialog);
    // The focused frame's chart window for a configuration (the first frame for an index
    // outside the list), and for the template window (the first for a negative index).
    ChartFrameWindow* ConfigTargetWindow();
    ChartFrameWindow* TemplTargetWindow();
    // The chart control's trade-alert flag (0 for the graph control).
    int IsTradeAlertOn();
    static constexpr int FirstFrameId() { return IsGraph ? GRAPH_FRAME_FIRST_ID : CHART_FRAME_FIRST_ID; }
    void SendSize(LPARAM lParam);
    static void DestroyFrame(ChartFrame* frame);
    // Tells the host to release every frame, destroys them and empties the list.
    void ReleaseAllFrames();
    static tagCommRequest FrameCommInfo(ChartFrame* frame);
    // The frame's title bar: the item name (chart control: with the market's category), the
    // code and the period text.
    void SetFrameTitle(ChartFrame* frame, const tagCommRequest& req, int periodValue);
    // The chart window of the frame with that id, or null.
    ChartFrameWindow* FrameWindow(int frameId);
    // The main pane of the frame with that id, or null.
    CBasicBlock* FramePane(int frameId);
    // The frame's chart window as the chart library's window class (null without a frame).
    CChartWnd* FrameChartWnd(int frameId);
    // Whether a group index names one of the pane's ten entries (else logged).
    static bool IsPaneGroup(const char* operation, int group);
    // Redraws the frame's chart when asked (redraw 1).
    void RedrawFrame(int frameId, int redraw);
    // The chart window of the frame an answer names; null without the frame, and with the
    // beep and the message for a frame without its chart window.
    ChartFrameWindow* AnsweringWindow(int frameId);
    // The focused frame's chart window when an answer for it is a main answer on a price
    // chart (its record count is then the answer's result); else null.
    ChartFrameWindow* FocusedPriceAnswerWindow(int frameId, short kind);
    // ----- Frame layout helpers.
    // Tells the host, stops the timers and ends the frame at that list index.
    void ReleaseFrameAt(int index);
    // The new frame takes the source's view size (and the view counts of its period).
    void CopyViewSize(ChartFrame* source, ChartFrame* frame);
    CRect FrameScreenRect(ChartFrame* frame) const;
    // The first frame in use whose rectangle holds the screen point; -1 for none.
    int FrameIndexAtScreenPoint(const CPoint& point) const;
    // max(m_nCurrentChartIndex, 0), or 0 when that is not a frame in use.
    int FocusedIndexInRange() const;
    void RenumberFrameTitles();
    int ResizeCommonEnd();
    // Every frame redraws its title and scroll bars; the event, tab and task bars repaint.
    void RedrawAllFrameBars();
    static bool IsSyncFrame(ChartFrame* frame);
    // The path of "MainProperty.inf" and of the workspace of this control.
    QString MainPropertyPath() const;
    QString WorkspacePath(bool controlFolder) const;
    // ----- Workspace helpers (ChartCtrlWorkspace.h).
    // The header and one record per frame, as a save writes them.
    void FillTotProperty(CCharTotProperty& tot, const QString& comment, int refresh);
    // FrameSync of "MainProperty.inf" [FRAME], as every workspace taken from the frames sets it.
    void WriteFrameSyncKey();
    // The frames rebuilt from m_totProperty's header and records (which are freed).
    void ApplyTotProperty();
    // The default frame of a restore that brought none; false when it cannot be made.
    bool MakeDefaultWorkspaceFrame();
    // Applies a named workspace and tells the host as the workspace window expects.
    bool ApplyNamedWorkspace(const QString& path);

public:
    // Members, in the order every concern names them.
    QWidget* m_pParentWnd = nullptr;
    int m_nChartFrameSize = IsGraph ? 1 : 0;
    BOOL m_bFormLinkSerialize = FALSE;
    int m_nFrameCreateCount = 0;
    int m_nChartFrameStatus = -1;
    int m_nCurrentChartIndex = 0;
    BOOL m_bChartFrameMax = FALSE;
    QList<ChartFrame*> m_arChartManager; // owned
    CChartTaskAllBar* m_pTaskBar = nullptr;
    CChartToolBar* m_pToolBar = nullptr;
    CChartEventBar* m_pEventBar = nullptr;
    CChartTabBar* m_pTabBar = nullptr;
    CMessageDlg* m_pMessageDlg = nullptr;
    BOOL m_bTaskBarFormResize = FALSE;
    CRect m_rcChartArea;
    BOOL m_bShowCompareTopBar = FALSE;
    int m_nSavedTopBarStatus = -1;
    int m_nSavedTaskBarStatus = -1;
    int m_nSavedToolBarStatus = -1;
    ENTopBarStatus m_nTopBarStatus = 0;
    ENTopBarStatus m_nTopBarPrevStatus = 0;
    ENTaskBarPos m_nTaskBarStatus = 0;
    ENTaskBarPos m_nTaskBarPrevStatus = 0;
    ENToolBarPos m_nToolBarStatus = 1;
    ENToolBarPos m_nToolBarPrevStatus = 1;
    BOOL m_bComponentExeMode = FALSE;
    int m_nShowEventBar = 0;
    BOOL m_bExistEventBar = FALSE;
    BOOL m_bEventTotChart = FALSE;
    BOOL m_bShowTabBar = FALSE;
    BOOL m_bAutoScroll = IsGraph ? TRUE : FALSE;
    QString m_strToolTipText;
    int m_nScrollBarFrameIndex = 0;
    int m_nTaskBarWidth = 160;
    int m_nEventBarHeight = 120;
    // The tool bar's links to this control and to the focused chart window.
    std::unique_ptr<ToolBarOwner> m_pToolBarOwner;
    std::unique_ptr<ToolBarWindow> m_pToolBarWindow;
    // The frames' scroll bars reach this control's tools through it.
    std::unique_ptr<ToolBarOwner> m_pFrameTools;
    QString m_strPathChtSys;
    QString m_strChtTRNumber;
    QString m_strPathChtUserRoot;
    QString m_strPathMainExe;
    QString m_strPathChtUser;
    QString m_strPathChtCommon;
    QString m_strControlName;
    BOOL m_bFirstDateTimeMatch = TRUE;
    QList<WORD> m_arTimerID;
    double m_dCurrentDateTime = DBL_MAX;
    CAdjustGapTable m_AdjustGaps;
    double m_dOrgCurrentDateTime = DBL_MAX;
    int m_nChartNavigate = 1;
    int m_nChartNavigateNow = 1;
    CCharTotProperty m_totProperty;
    BOOL m_bShowScrollBar = TRUE;
    BOOL m_bShowTitleBar = TRUE;
    BOOL m_bScrollSync = TRUE;
    BOOL m_bFrameSyncEvent = FALSE;
    BOOL m_bANALItemLink = FALSE;
    BOOL m_bANALPeriodChange = FALSE;
    CTitleTipEx m_wndTitleTip;
    int m_nToolTipOwnerID = 0;
    QStringList m_arFormMenuItem;
    int m_nLoginDate = -1;
    QList<WORD> m_arTaskFolderPage;
    BOOL m_bEachPeriodProperty = FALSE;
    int m_nConfigOption = 0;
    QList<WORD> m_arHideFunctionID;
    QStringList m_arAccountList;
    QStringList m_arAccountInfoList;
    BOOL m_bSysTrdUserAccept = FALSE;
    double m_dSyncStartDateTime = DBL_MAX;
    double m_dSyncEndDateTime = DBL_MAX;
    BOOL m_bIndicaCateIndustry = FALSE;
    BOOL m_bIndicaCateDerive = FALSE;
    int m_nFXOrderChart = -1;
    BOOL m_bGlobalDUVChart = FALSE;
    QString m_strFxItemList;
    // Task bar: the control as its pages see it.
    std::unique_ptr<ITaskPageControl> m_pTaskPageCtrl;
    QString m_strLogInfoPath;
    CEventAlaramDlg* m_pEventAlarmDlg = nullptr;
    // The menus' check-mark images, 16 x 16 (graph control: 16 x 15).
    QList<QPixmap> m_imgMenu;
    // The settings menu (resource 23115); its items come with the commands.
    std::unique_ptr<QMenu> m_menuConfig;
    ENChartFrameType m_nChartFrameType = CHART_FRAME_TYPE_FULL;
    BOOL m_bChartDesignMode = FALSE;
    BOOL m_bUseFormChartInit = FALSE;
    BOOL m_bForm_NeedSaveLoad = TRUE;
    BOOL m_bChangedChartProperty = FALSE;
    BOOL m_bShowChartTempl = FALSE;
    CChartStyleDlg* m_pChartStyleDlg = nullptr; // owned
    BOOL m_bLinkFormMenu = FALSE;
    // Chart control only (the graph control has no logo).
    BOOL m_bLogoWallPaper = FALSE;
    QString m_strLogoPathWallPaper;
    // Chart settings and the configuration dialogs.
    ConfigDialog m_eLastConfigDialog = ConfigDialog::None;

    // Commands and screen links.
    QList<tagFormLinkInfo> m_arFormLinkInfo;
    // Form menus: the workspace menu and the popup of screen 5122 as built last.
    std::unique_ptr<QMenu> m_menuWorkSpace;
    std::unique_ptr<QMenu> m_menuInitEvent;
    // The frames whose data grid ShowDataGridDlgs(0) hid, by frame id.
    QList<int> m_arHiddenDataGrid;

    // The graph control's own settings and its two-argument function tool.
    void SetBaseCodeMarket(short frameId, const char16_t* market);
    int AddUserYDTString(short frameId, const QString& text, int front);
    void AddPacket(short frameId, int kind, tagPacketCoreData record);
    // The frame's own bars played back as ticks (the next one appended, or with mode 1 the
    // newest updated; newTime 1 stamps it one bar after the newest).
    // for outside callers: a chart host that shows a chart moving without a feed
    void AddTickDatas(int frameId, ENDataParsingType mode, int newTime);
    void SetObjLineDotProperty(int frameId, const QString& name, int element, unsigned long outside, unsigned long inside,
                               int fill);
    void ChangeMarketMapInfo(int frameId, const QString& name, int weightRegion, int redraw);
    void ChangeFUNCToolType(int tool, int value);
    // ===== Frame operations by frame id (ChartCtrlFrameOps.h): objects, comparison items,
    // user data, date lists, tool tips, selection regions, user lines, skin colours and the
    // control's carry-over and display settings.
    void SetValueNames(int frameId, const QString& close, const QString& volume);
    void SetValueNames(const QString& close, const QString& volume);
    void UpdateDeriveExtraData(tagPacketCoreDataExtra extra, int position);
    void ChangeSkinColors(unsigned long colour, int style, int slot, int rebuild, int apply, int redraw);
    void ChangeSkinColors(unsigned long c1, unsigned long c2, unsigned long c3, unsigned long c4, unsigned long c5,
                          unsigned long c6, unsigned long c7, int redraw);
    int GetCurrencyDataType(long frameId);
    void SetBaseCodeName(short frameId, const char16_t* name);
    int AdjustMarketDTList(int frameId, const QString& name, int redraw);
    int AdjustDTList(int frameId, int block, int object, int element, int redraw);
    void ChangeChartTemplProperty(int frameId, CProperty_BASE* record);
    double GetTooltipDate(int frameId, int exact);
    int GetTooltipIndex(int frameId, int exact);
    int SetForceTextTooltip(int frameId);
    void ReShowScrollBar(int index, int show);
    void ReShowTitleBar(int index, int show);
    void ChangeCompareScaleType(int frameId, int type, double value);
    void ChangeComparePosType(int frameId, int type, double value);
    double GetComparePosDateTime(int frameId);
    int GetComparePosIndex(int frameId);
    void SetCompareDrawCandle(int frameId, int candle);
    int IsCompareDrawCandle(int frameId);
    void SetCompareZeroLine(int frameId, int zeroLine);
    int IsCompareZeroLine(int frameId);
    void SetCompareBaseScale(int frameId, int type);
    void DeleteChartObjKind(int frameId, int type);
    int GetChartCompareCount(int frameId);
    QString GetCompareSubName(int frameId, int index);
    QString GetCompareSubCode(int frameId, int index);
    QString SetCompareSubName(int frameId, int index, const QString& name);
    QString SetCompareSubCode(int frameId, int index, const QString& code);
    int GetChartKindObjCount(int frameId, ENObjectKindType kind, int priceBlockOnly);
    QString GetChartKindObjName(int frameId, ENObjectKindType kind, int n);
    int GetFMIndicaElmSize(int frameId, const QString& name, int byPosition);
    QString GetFMIndicaElmName(int frameId, const QString& name, int n, int& element, int byPosition);
    int GetFMIndicaFloatPoint(int frameId, int block, int position);
    int GetChartObjectCount(int frameId, int block);
    int MoveChartCompareIndex(int frameId, int kind, int source, int object, float target, int relayout);
    void SetCompareEventType(int frameId, int type);
    int GetCompareEventType(int frameId);
    int ChangePrcProperty(int frameId, long kind, unsigned long colour1, unsigned long colour2, int value);
    int ChangeElmProperty(int frameId, long kind, long block, long object, long element, long drawType,
                          unsigned long colour, long style, long weight, long a, long b, int redraw);
    int ChangeObjDrawType(int frameId, int block, int object, int drawType, int a, int b, int c,
                          unsigned long colour1, unsigned long colour2);
    int GetObjectIndexProperty(int frameId, int block, int position, unsigned long& colour, int& style, int& weight);
    int GetObjectProperty(int frameId, int kind, const QString& name, unsigned long& colour, int& style, int& weight);
    int DelChartCompareObject(int frameId, const QString& name, int flag);
    int DelCompareChartIndex(int frameId, int block, int ordinal);
    int GetObjectCommInfo(int frameId, int block, int position, QString& name, QString& code, int& market, int& gubun);
    int ChangeChartCompareObject(int frameId, int block, int n, const QString& name, const QString& code, int market,
                                 int redraw);
    void AddMarketChartObject(int frameId, const QString& name, int block, ENObjectIndicaType drawType,
                              unsigned long colour, int style, int weight, int notify, int option);
    void AddMarketChartObject(int frameId, const QString& name, int notify, int option);
    void ChangeMarketChartObject(int frameId, const QString& name, const QString& division, int value, int notify);
    void ChangeMarketPriceObject(int frameId, const QString& name, int block, ENObjectIndicaType drawType,
                                 unsigned long colour, int style, int weight, int notify, int option);
    void DelUserChartObject(int frameId, const QString& name, ENObjectKindType kind, int resize);
    void AddUserChartObject(int frameId, const QString& name, ENObjectKindType kind, ENObjectYScaleType yScale,
                            int block, ENObjectIndicaType drawType, unsigned long colour, int style, int weight,
                            int option);
    void AddFMChartObjectIndex(int frameId, const QString& name, ENObjectKindType kind, ENObjectYScaleType yScale,
                               int block, int key, ENObjectIndicaType drawType, unsigned long colour, int style,
                               int weight, int a, int b, tagFuctionParam* params);
    void DelFMChartObjectIndex(int frameId, const QString& name, ENObjectKindType kind, int key, int unused);
    int ChangeFMObjectPropertyIndex(int frameId, int unused, const QString& name, int key, unsigned long colour,
                                    int style, int weight, int redraw, tagFuctionParam* params);
    int GetFMObjectPropertyIndex(int frameId, int unused, const QString& name, int calcType, unsigned long& colour,
                                 int& style, int& weight, int& value, tagFuctionParam* params);
    void AddUserObjectElement(int frameId, const QString& name, ENObjectKindType kind, int block, int position,
                              int addToExisting, const QString& element, ENObjectIndicaType drawType, int a, int b,
                              int c, int d, int e);
    int GetObjectBlockIndex(int frameId, ENObjectKindType kind, const QString& name, int& block, int& object);
    ENObjectKindType GetUserDataPacket(int frameId, const QString& name, int& block, int& object);
    void ClearUserDataPacket(int frameId, const QString& name);
    int AddUserXDTString(int frameId, const QString& text, int front);
    int GetUserXDTString(int frameId, const QString& text);
    int AddUserSameXDTString(int frameId);
    int UpdateUserXDTString(int frameId, const QString& text, int index);
    int AddUserDataRQType(int frameId, int query, tagPacketCoreData record, int a, int b, int c);
    int AddUserSameDataBasic(int frameId, int block, int object, int element, int reverse, int position, int recalc);
    int AddUserSameDataBasic(int frameId, const QString& name, int element, int reverse, int position, int recalc);
    int AddUserDataBasic(int frameId, int block, int object, int element, tagPacketCoreData record, int reverse,
                         int position, int recalc);
    int AddUserDataBasic(int frameId, const QString& name, int element, tagPacketCoreData record, int reverse,
                         int position, int recalc);
    int AddMarketDataBasic(int frameId, int block, int object, int unused, tagPacketCoreData record, int reverse,
                           int position, int recalc);
    int AddUserDataValue(int frameId, const QString& name, int element, double value, int reverse, int position,
                         int recalc);
    int InsertUserDataBasic(int frameId, int block, int object, int element, int index, tagPacketCoreData record,
                            int calc);
    int InsertUserDataBasic(int frameId, const QString& name, int element, int index, tagPacketCoreData record,
                            int calc);
    int InsertMarketDataBasic(int frameId, int block, int object, int countElement, int index,
                              tagPacketCoreData record, int calc);
    int InsertUserDataValue(int frameId, const QString& name, int element, int index, double value, int calc);
    void UpdateUserDataValue(int frameId, int block, int object, int element, double value, ENPacketDataType column,
                             int index);
    void UpdateUserDataValue(int frameId, const QString& name, int element, double value, ENPacketDataType column,
                             int index);
    void UpdateUserDataBasic(int frameId, const QString& name, int element, tagPacketCoreData record, int index);
    void UpdateUserDataBasic(int frameId, int block, int object, int element, tagPacketCoreData record, int index);
    void UpdateMarketDataBasic(int frameId, int block, int object, int unused, tagPacketCoreData record, int index);
    int GetUserDataPacketSize(int frameId, const QString& name, int element, ENPacketDataType column);
    int GetUserDataPacketSize(int frameId, int block, int object, int element, ENPacketDataType column);
    double GetUserDataValue(int frameId, int block, int object, int element, ENPacketDataType column, int index,
                            int last);
    tagPacketCoreData GetUserDataBasic(int frameId, int block, int object, int element, int index, int last);
    int ReposCurrencyLists(int frameId, int separate, int block, int resize);
    void SetCodeSync(int sync);
    void SetPeriodSync(int sync);
    int GetCodeSync();
    int GetPeriodSync();
    void SetTodayOHL_Sell(int frameId, const char16_t* code, short kind, double open, double high, double low);
    void SetPrevOHLC_Sell(int frameId, const char16_t* code, short kind, double open, double high, double low,
                          double close);
    void SetFX_Order_Chart(int mode);
    void SetGlobalDUVChart(int global);
    tagSIRegionData GetSIRegionData(int frameId);
    void SetSI_DataRegion(int frameId, int back, int end, unsigned long colour, int style);
    void SetSI_DataRegion(int frameId, double start, double end, unsigned long colour, int style);
    void SetSI_DataRegionString(int frameId, const QString& start, const QString& end, unsigned long colour, int style);
    void SetSI_DataPosition(int frameId, int bar, unsigned long colour, int style, int weight);
    void SetSI_DataPosition(int frameId, double dateTime, unsigned long colour, int style, int weight);
    void SetSI_NeedDragRegion(int frameId, int need);
    void InitDisableChartEvent(int frameId);
    int AddDisableChartEvent(int frameId, int event);
    int IsDisableChartEvent(int frameId, int event);
    void ClearChartObjData(int frameId, long blockFlag, int block, int position, int redraw);
    void SetShowWeekDate(int frameId, int show);
    void AddFormMenuItem(int frameId, const QString& text);
    void DelFormMenuItem(int frameId, const QString& text);
    void SetEmptyFillDataType(int frameId, EnNADataFillType type);
    void ChangeMultiPeriodInfo(int frameId, int redraw);
    void LoadChartTemplEvent(int frameId, const QString& name, ENChartDataEventType event, int value);
    void SetLogoWallPaper(int logo);
    void SetLogoPathWallPaper(const QString& path);
    void InitUserLineInfo(int frameId);
    int AddUserSubLine(int frameId, int id, const QString& name, double value, unsigned long colour, int style,
                       int weight, int flag);
    void SetUserLineInfo(int frameId, int id, const QString& name, double value, unsigned long colour, int style,
                         int weight, int flag);
    tagUserLineInfo GetUserLineInfo(int frameId, int id);
    int DelUserLineInfo(int frameId, int id);
    int GetUserLineInfoCount(int frameId);
    void SetDelUserLineMode(int frameId, int mode);

private:
    CWindowHandle m_hWnd;
};

extern template class CChartCtrlBase<IChartCtrl>;
extern template class CChartCtrlBase<IGraphCtrl>;
