#pragma once

#include "ChartHost/ChartFrame.h"
#include "ChartHost/RealRecord.h"

#include "ChartPaint/BlockChain.h"

#include "ChartWidgets/ChartCodeDropTarget.h"

#include "platform/Export.h"
#include "platform/Window.h"

#include <QList>

#include <array>
#include <QMenu>
#include <QPixmap>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <cfloat>
#include <functional>
#include <memory>

class CChartManager;
class CDataGridDlg;
class CDataToolTipDlg;
class CDataTraceDlg;
class CDataWatchDlg;
class QTimer;
class CChartCtrl;
struct RealTick;
struct RealBatchMarks;
class CAdjustGapTable;
class CBasicBlock;
class CQuoteWnd;
struct tagMarketObjInfo;
class CMessageDlg;
class CDataRepeatDlg;
class CPacket;
class CPacketMemory;
class CProperty_BASE;
class CProperty_EVENT;
namespace chart_data_windows {
struct DetailToolTipBars;
}
class COptimizeMainDlg;

// The chart window of one frame: it owns the chart area (a CBlockChain whose first pane is
// the main pane), keeps the frame's item, period and display state and shows the chart
// area's picture. Mouse, keys, menus, requests and answers come with their own concerns.
class KAVRA_EXPORT CChartWnd : public QWidget, public IWindowProc, public ChartFrameWindow {
public:
    CChartWnd();
    ~CChartWnd() override;

    // The window as a child of the frame with that id; TRUE when it was made.
    BOOL Create(DWORD style, const CRect& rect, CChartManager* parent, UINT id);
    BOOL CreateEx(DWORD exStyle, DWORD style, const CRect& rect, CChartManager* parent, UINT id);
    // The chart area (1 x 1) with the ten packets of the main pane; 0 when there is one.
    int CreateBlockChain();
    HWND GetSafeHwnd() const { return m_hWnd.Get(); }
    CBlockChain* GetBlockChain() const { return m_pBlockChain.get(); }
    CChartManager* GetParentMger() const { return m_pParentMger; }

    // Registers (1) or revokes (0) the drop target; only the first frame revokes it. The
    // registration's result: -1 not registered, 0 failed, 1 registered.
    int DragDropRegister(int registerTarget);
    int GetDropRegister() const { return m_nDropRegister; }
    CDropTarget& GetDropTarget() { return m_DropTarget; }

    // The context menus (23110 full, 23113 reduced, 23117 mini; the popup filled at run time)
    // and the menus' image lists.
    QMenu* GetMenu(int which) const;
    // A popup about to open takes the window's menu look, its submenus with it.
    void OnInitMenuPopup(QMenu* popup) const;
    const QList<QPixmap>& GetMenuImages(int which) const;

    // The frame's state.
    void SetFrameIndex(int index) { m_nFrameIndex = index; }
    int GetFrameIndex() const { return m_nFrameIndex; }
    void SetFrameCount(int count);
    int GetFrameCount() const { return m_nFrameCount; }
    void SetFrameFocus(int focus);
    int GetFrameFocus() const { return m_bFrameFocus; }
    void SetPeriodTypeValue(int type, int value) override;
    int GetPeriodType() const { return m_nPeriodType; }
    int GetPrevPeriodType() const { return m_nPrevPeriodType; } // test seam
    int GetPeriodValue(int type) const { return type >= 0 && type < 9 ? m_arPeriodValue[type] : -1; }
    // While 1 a window of frame type 0 paints nothing.
    void HoldChartPaint(int hold) override { m_bHoldChartPaint = hold; }
    int IsHoldChartPaint() const { return m_bHoldChartPaint; }
    int IsContinueDraw() const { return m_bContinueDraw; }
    int GetChartFrameType() const { return m_nFrameType; }
    // Folders, owners and TR number from the frame (its initialisation).
    void SetFramePaths(const QString& system, const QString& user, const QString& number, QWidget* owner,
                       ChartFrameOwner ownerType);
    QWidget* GetOwnerCtrl() const { return m_pOwnerCtrl; }
    // The number of records of that packet kind; -1 without it. These and the cycle counts
    // keep the signatures the frame interface gives them.
    int GetPacketTotSize(int kind) const;
    // The main price object's kind.
    int GetObjPriceType();
    void SetObjPriceType(int kind) override;
    // The cycle chart's cycles for intraday (0-3) and daily (4-8) periods; 0 or less reads 2.
    int GetIntradayCycleCount() { return m_nIntradayCycle; }
    void SetIntradayCycleCount(int count) { m_nIntradayCycle = count; }
    int GetDailyCycleCount() { return m_nDailyCycle <= 0 ? 2 : m_nDailyCycle; }
    void SetDailyCycleCount(int count) { m_nDailyCycle = count; }
    // The bar width of the main pane follows the view (-1: the pane's own view size).
    void CalcEquiXWidthSize(int viewSize);
    // Times the chart area was drawn by a paint (for the frame's own checks).
    // test seam
    int PaintCount() const { return m_nPaintCount; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // ChartFrameWindow
    // The pane takes the mode too: an FX order chart's price and volume carry a sell series.
    void SetFX_Order_Chart(int mode) override;
    // ChartFrameWindow: chart kinds and indicators for the child view and the mini-chart
    // dialog (ChartWndChildView.cpp).
    int GetCalcPriceKind() override;
    int ChangePriceKind(int kind, int overlap) override;
    void ShowUserMessage(const QString& text, int milliseconds) override;
    int IsFrameSync() override;
    int CallMiniChartIndicaAdd() override;
    int RunFunctionTool(int tool) override;
    // The formula manager, modal, opened on the object of that kind and name (kind -1: on
    // nothing in particular) and with its help shown when showHelp is 1; afterwards the
    // control reloads the task-bar lists whose items changed. 1.
    int CallIBEditorDlg(int kind, const QString& name, int showHelp);
    void SetChartFrameType(ENChartFrameType type) override { m_nFrameType = type; }
    // A chart on a screen being designed shows the sample file of its period type.
    void SetChartDesignMode(BOOL design) override;
    void LoadDesignSampleData(int kind) override;
    void SetShowTopBar(int show) override { m_nShowTopBar = show; }
    void SetLoginToDate(int date) override { m_nLoginDate = date; }
    void SetLogoWallPaper(BOOL logo) override { m_bLogoWallPaper = logo; }
    void SetLogoPathWallPaper(const QString& path) override { m_strLogoPath = path; }
    int GetChartBlockCount() override;
    void SetFocus() override;
    CBasicBlock* GetBasicBlock() override { return m_pBasicBlock; }
    void ChangeShowDataGridDlg(int show) override;
    void SaveChartProperty(const QString& file) override;
    void SaveCommProperty() override;
    int GetPacketViewSize() override;
    int GetChartWidth() const override { return width(); }

    // ===== Query data reception and finish; bar-time arithmetic
    // The bar that follows dKey by nSeconds (nMode the period type), and the stamp of the bar
    // that holds dRealKey when bars of nInterval seconds follow the bar stamped dLastKey.
    double CalcNextDateTime(double dKey, int nSeconds, int nMode);
    double CalcNextDateTime(double dLastKey, double dRealKey, int nInterval, int nMode, int nMarket);
    // 1 for a market of the futures exchange's night session: market 44, or market 14 on a
    // futures-exchange screen.
    int IsCMEMarket(int nMarket);
    // One block of a query answer (records newest first) put where the query type says: the
    // main series (0 new, 1 and -1 older records in front, -100 a reset), a comparison object
    // (2, 14) or an object found by name (3, 6, 15, 18, 19, 20); the side series (4, 5, 9,
    // 10, 21, 24, 25) go to their own intake. finish 0 marks the last block: the chart is
    // then recalculated, redrawn and its follow-up requests sent. The result: the records
    // taken, -1 when the target object is not found.
    int ReceiveQuery(const QString& code, const QString& name, const QString& realKey, int market,
                     CPacketMemory* records, CPacket* derived, CPacket* adjustKinds, CPacket* adjustRates, int type,
                     int finish, int tickRest);
    // ChartFrameWindow: the control's form of the same (the stores as the host hands them).
    int ReceiveQuery(const QString& code, const QString& name, const QString& realKey, int market, void* data,
                     void* series1, void* series2, void* series3, short kind, int more, int last) override;
    // The state a tool bar shows for a function tool (104-139); -1 for a tool without one.
    int GetFUNCToolStatus(int tool);
    // A graph frame's answer, records oldest first: the main series (0 new, 1 and -1 older
    // records in front, -100 a reset; keepObjects 0 clears the chart's objects with a new
    // answer, else only the main data), a comparison item by code (2) or an object by name
    // (3). Other types store nothing and give the record count. Every answer that found its
    // target is calculated and drawn. The records taken, -1 when the object is not found.
    int ReceiveQueryGraph(const QString& code, const QString& name, int reserved, int type, CPacketMemory* records,
                          int keepObjects);
    // ChartFrameWindow: the graph control's form of the same.
    int ReceiveGraphQuery(const QString& code, const QString& name, short reserved, short kind, void* data,
                          int keepObjects) override;
    // ChartFrameWindow: the period of the frame's data (the control's timer list follows it)
    // and the host's mark that the main answer has arrived.
    int GetPacketPeriodType() override { return m_nPeriodType; }
    void SetMainQueryRecieved(int received) override { m_bMainQueryRecieved = received; }

    // ===== Recalculation and data-window refresh
    // Brings the chart area's sizes, view and scroll range in line with the main series and
    // recalculates the objects: mode 0 after a query (viewSize -1 all), 1 and 4 the last bar
    // updated, 2 a bar appended, 3 a bar appended with the tool lists reset. redraw 1 draws.
    void InitCalcChart(int mode, int viewSize, int param, int redraw);
    // The data grid (every value of the main pane) and the data watch (the values under the
    // remembered mouse point) filled again from the pane.
    void RefreshDataGrid();
    void RefreshDataWatch();
    // What the last refresh gave the data grid and the data watch; their windows read it.
    struct DataGridFill {
        int nFloatPoint = 0;
        int nStart = 0;
        QString strName, strPeriod;
        int nPeriodType = 0, nPeriodValue = 0;
        QString strTitles;
        // One value list per row, newest first.
        QStringList arRows;
    };
    struct DataWatchFill {
        QString strName, strPeriod;
        QPoint ptMouse{-1, -1};
        QString strValues;
    };
    const DataGridFill& GetDataGridFill() const { return m_DataGridFill; }
    const DataWatchFill& GetDataWatchFill() const { return m_DataWatchFill; }
    // The remembered mouse point of the data windows.
    // test seam
    void SetDataMousePoint(const QPoint& point) { m_ptMouse = point; }
    QPoint GetDataMousePoint() const { return m_ptMouse; }
    // The period text of the window: the period value and the period's name ("5분").
    QString GetPeriodText() const;

    // Design-time sample data and the data windows' exports
    // The period type set; with show 1, in design mode or on the sample screen "5001", the
    // chart shows the sample file of the period type from the user's chart folder.
    void ChangeDesignSampleData(int periodType, int show);
    // The sample file's records appended to the main series: the count, -1 without a file.
    int ReadSampleItem();
    // The data grid's messages: show, hide, close and refill (-1 without a grid window, or
    // for a refill while it is hidden), and its edits (a clicked row, an added, changed or
    // deleted bar, an html export's picture).
    LRESULT OnDataGridChange(WPARAM wParam, LPARAM lParam);
    LRESULT OnDataGridEvent(WPARAM wParam, LPARAM lParam);
    CDataGridDlg* GetDataGridDlg() const { return m_pDataGridDlg; }
    // The main pane's data written by the data grid's writers: nMode -1 asks for the file,
    // 0 csv, 1 txt, 2 html, 3 the clipboard; nOption 1 opens the written file.
    void SaveChartData(int nMode, int nOption);
    // The chart window's picture as a JPEG beside an html export (".html" becomes ".jpg").
    void SaveImageForHtml(const QString& strHtmlPath);
    // The picture of a window by scope (0 the control's host window, 1 the control, 2 the
    // frame, 3 the chart window; -1 the setting "MainProperty.inf" [IMAGE] Size, default 0):
    // to the clipboard, to the pane's image saver, or into strPath (format by extension;
    // scope 3 captures a frame larger than 400 x 300 at that size). SaveChartPDF prints the
    // chart area as a PDF document and opens it.
    void SaveClipboardImage(int nScope);
    void SaveChartImage(int nScope);
    void SaveImageToFile(const QString& strPath, int nScope, int bDeleteTemp) override;
    void SaveChartPDF(int nReserved);
    int ResolveCaptureScope(int nScope) const;
    // The data watch, trace and tool-tip windows, made on first use: shown (1) or hidden (0),
    // the watch and trace placed by (x, y) in screen pixels (trace: hidden 1 fills it
    // without showing it). The control hears codes 19 (watch) and 18 (trace) and, with the
    // focus, 26.
    void ChangeShowDataWatchDlg(int show, int x, int y);
    void ChangeShowDataTraceDlg(int show, int x, int y, int hidden);
    void ChangeShowDataToolTipDlg(int show) override;
    LRESULT OnDataWatchChange(WPARAM wParam, LPARAM lParam);
    LRESULT OnDataTraceChange(WPARAM wParam, LPARAM lParam);
    LRESULT OnDataTraceShow(WPARAM wParam, LPARAM lParam);
    // The trace window, the cross-hair and the tool tips hidden (the mouse left the chart).
    void InitTraceToolTip();
    // The chart area's requests: 10 a bar for the data tool tip (its period detail asked for
    // 300 ms later), 6 a period detail, 0 and others data again, 11 a text for the host.
    LRESULT OnChartPaneRequest(WPARAM code, LPARAM value);
    // The tool tip's bars: mode 0 all, 1 the newest changed, 2 one appended, 3 appended
    // with shift; delta the new records (-1 from a request).
    void RefreshDataToolTip(int mode, int delta);
    int IsReRequestPending() const;
    CDataWatchDlg* GetDataWatchDlg() const { return m_pDataWatchDlg; }
    CDataTraceDlg* GetDataTraceDlg() const { return m_pDataTraceDlg; }
    CDataToolTipDlg* GetDataToolTipDlg() const { return m_pDataToolTipDlg; }
    // test seam
    void SetToolTipPoint(const QPoint& screen) { m_ptToolTip = screen; }
    // The clipboard's text imported as a user-data chart; the clipboard keeps it.
    void LoadClipUserData();
    // A csv or txt file chosen through the file dialog below (nMode -1 either, 0 csv, 2 txt)
    // imported as a user-data chart.
    void LoadFileUserData(int nMode);
    // Where the export's save dialog and the import's open dialog come from (the desktop's
    // by default): the proposed path, the filter ("name|pattern|...||") and the default extension; the chosen path or
    // empty for a cancel. The former source is returned.
    using ExportFileDialog = std::function<QString(const QString& proposed, const QString& filter, const QString& ext)>;
    // test seam
    static ExportFileDialog SetExportFileDialog(ExportFileDialog dialog);
    // test seam
    static ExportFileDialog SetImportFileDialog(ExportFileDialog dialog);
    // The data folder's file named by the item and period: "...\\삼성전자(5분)".
    QString DefaultExportFileName() const;

    // The frame's data operations the control hands on: they work on the main pane and the
    // chart area. The main record count: the pane's, or for a special chart (whose pane counts
    // its own series) the main series' closes.
    int GetPacketTotSize() override;
    int SetPacketViewSize(int count) override;
    double GetStartDateTime(int kind, int inView) override;
    double GetEndDateTime(int kind, int inView) override;
    // The first and last date key of packet kind nKind (negative: the main series, the
    // special chart's own one for most special charts), of the view with the flag 1;
    // DBL_MAX without records.
    double GetPacketStartDateTime(int nKind, int bViewStart);
    double GetPacketEndDateTime(int nKind, int bViewEnd);
    QString GetBaseCode() override { return m_strItemCode; }
    QString GetBaseName() override { return m_strItemName; }
    QString GetBaseRealKey() override { return m_strRealKey; }
    // The item name of the window and of its pane.
    void SetBaseCodeName(const QString& name);
    void SetBaseMarketStatus(int status) override { m_nMarketStatus = status; }
    int GetBaseMarketStatus() const { return m_nMarketStatus; }
    int GetDataPeriodValue(int period) override { return GetPeriodValue(period); }
    void SetDataPeriodValue(int period, int value) override;
    void CalculateChart() override;
    void RedrawChart() override;
    void SetBaseMarketStartDT(double time) override { m_dMarketOpenTime = time; }
    void SetBaseMarketEndDT(double time) override { m_dEndTime = time; }
    void SetBaseMarketDSHogaDT(double time) override { m_dDSHogaTime = time; }
    double GetBaseMarketStartDT() const { return m_dMarketOpenTime; }
    double GetBaseMarketEndDT() const { return m_dEndTime; }
    double GetBaseMarketDSHogaDT() const { return m_dDSHogaTime; }
    void ClearHeadQueryData() override;
    void ClearCurrencyQueryData() override;
    int GetRealPacketTotSize() override;
    int GetRealPacketMemSize(int which) override;
    void SetShowAllStatus(int showAll) override;
    void ClearAllChartData(int redraw) override;
    int IsDataShowAll() override;
    void SetEmptyChartKind(int kind) override;
    void SetEmptyDateTime(double start, double end) override;
    // count empty bars after the empty-chart start, one period apart (unit is not used).
    void SetEmptyFillCount(int count, int unit) override;
    void SetLastViewSize(int count) override;
    void SetMaxDataSize(int count) override { m_nMaxPacketCount = count; }
    int GetMaxDataSize() override { return m_nMaxPacketCount; }
    void SetCurrentPriceIndex(int index) override;
    // Whether the bars kept free right of the newest bar (SetForceSpaceSize) are still
    // being used up by appended bars.
    int IsForceSpace() const { return m_bForceSpace; }
    int AdjustAllDTList(int a, int redraw) override;
    void ClearAllANALData(int deleteFiles, int redraw) override;
    // The host's records of the main price series and the derived series. A series that
    // holds the maximum data count shifts its oldest record out for a new one (a reverse
    // add is dropped instead, except on the price series). finish 1 ends a feed like a
    // completed query, 100 recalculates as for a real-time bar.
    void AddPacket(ENPacketMemoryType kind, const tagPacketCoreData& record);
    int AddUserSameDataPrcBasic(int reverse, int position, int query, int finish) override;
    int AddUserDataPrcBasic(tagPacketCoreData record, int reverse, int position, int query, int finish) override;
    int AddDeriveDataBasic(tagPacketCoreData record, int reverse, int position, int unused) override;
    int InsertDeriveDataBasic(int index, tagPacketCoreData record, int a, int b) override;
    int InsertUserPrcBasic(int index, tagPacketCoreData record, int query, int finish) override;
    void UpdateUserPrcBasic(tagPacketCoreData record, int position) override;
    void UpdateUserPrcValue(double value, ENPacketDataType column, int position) override;
    double GetUserPrcValue(ENPacketDataType column, int position, int last) override;
    tagPacketCoreData GetUserPrcBasic(int position, int last) override;
    double GetLastDateKey() const { return m_dLastDateKey; }
    // A side record of a query type: 9 and 21 go in front of the daily reference series,
    // stamped with the last day fed (today without one); 10 belongs to the data tooltip.
    int AddUserDataRQType(int query, tagPacketCoreData record, int a, int b, int c);
    // The frame's own price series replayed as ticks: the next of its records (mode 1 the
    // last record updated, others appended and recalculated), with newTime 1 stamped one bar
    // after the newest.
    void AddTickDatas(ENDataParsingType mode, int newTime);

private:
    // Records a day change before the record's day when the host feeds records newest first
    // (at row), and keeps the record's day key.
    void NoteFedPriceDay(double dateTime, int row);

public:
    // The host's user series, named by block, object and element or by the object's name
    // and element. Adds keep the series within the maximum data count and give 1.
    int AddUserDataBasic(int block, int object, int element, const tagPacketCoreData& record, int reverse,
                         int position, int recalc);
    int AddUserDataBasic(const QString& name, int element, const tagPacketCoreData& record, int reverse, int position,
                         int recalc);
    // The object's last record added again.
    int AddUserSameDataBasic(int block, int object, int element, int reverse, int position, int recalc);
    int AddUserSameDataBasic(const QString& name, int element, int reverse, int position, int recalc);
    int AddUserDataValue(const QString& name, int element, double value, int reverse, int position, int recalc);
    int InsertUserDataBasic(int block, int object, int element, int index, const tagPacketCoreData& record, int calc);
    int InsertUserDataBasic(const QString& name, int element, int index, const tagPacketCoreData& record, int calc);
    int InsertUserDataValue(const QString& name, int element, int index, double value, int calc);
    void UpdateUserDataBasic(int block, int object, int element, const tagPacketCoreData& record, int index);
    void UpdateUserDataBasic(const QString& name, int element, const tagPacketCoreData& record, int index);
    void UpdateUserDataValue(int block, int object, int element, double value, ENPacketDataType column, int index);
    void UpdateUserDataValue(const QString& name, int element, double value, ENPacketDataType column, int index);
    tagPacketCoreData GetUserDataBasic(int block, int object, int element, int index, int last);
    double GetUserDataValue(int block, int object, int element, ENPacketDataType column, int index, int last);
    ENObjectKindType GetUserDataPacket(const QString& name, int& block, int& object);
    int GetUserDataPacketSize(int block, int object, int element, ENPacketDataType column);
    int GetUserDataPacketSize(const QString& name, int element, ENPacketDataType column);
    void ClearUserDataPacket(const QString& name);
    // The market-data objects' records.
    int AddMarketDataBasic(int block, int object, int unused, const tagPacketCoreData& record, int reverse,
                           int position, int adjust);
    int InsertMarketDataBasic(int block, int object, int countElement, int index, const tagPacketCoreData& record,
                              int calc);
    void UpdateMarketDataBasic(int block, int object, int unused, const tagPacketCoreData& record, int index);
    // The axis texts of a user chart; AddUserSameXDTString repeats the last one (-1 with
    // fewer than two).
    int AddUserXDTString(const QString& text, int front);
    int AddUserYDTString(const QString& text, int front);
    int UpdateUserXDTString(const QString& text, int index);
    int GetUserXDTString(const QString& text);
    int AddUserSameXDTString();
    // One object's date list (0 for a negative block or object), or a market object's by
    // name (-1 when none has it), aligned with the main series.
    int AdjustDTList(int block, int object, int element, int redraw);
    int AdjustMarketDTList(const QString& name, int redraw);
    // The extra columns of the derived series' record at position on a domestic futures or
    // options chart taking real-time data; empty values are skipped.
    void UpdateDeriveExtraData(const tagPacketCoreDataExtra& extra, int position);

    // ===== The request record, item start, building requests, settings files
    // The default records to ask for and bars in view of a period for this frame's type; -1
    // for a negative period.
    int GetDefTotCount(int nPeriod);
    int GetDefViewCount(int nPeriod);
    // The frame's record refreshed from its state (the copy is kept as the record).
    tagCommRequest GetCommRequest(int bFillDates, int bResetView, int bUseData) override;
    // Takes the parts of the record that the data event names; the item's texts go to the
    // main pane as well.
    void SetCommRequest(const tagCommRequest& req, ENChartDataEventType nEvent) override;
    // test seam
    const tagCommRequest& CommRequest() const { return m_CommRequest; }
    // The five item texts handed to the main pane.
    void HandIdentityToPane();
    static QString WithoutTrailingBlanks(QString text);
    // The price kind of the cycle chart.
    static constexpr int kCyclePriceKind = 17;
    // The period type 0-8 of the frame and its chart area; other values are ignored.
    void SetPacketPeriodType(int type) override;
    QString GetItemCode() const { return m_strItemCode; }
    QString GetItemName() const { return m_strItemName; }
    QString GetMarketCode() const { return m_strMarketCode; }
    QString GetCodeGubun() const { return m_strCodeGubun; }
    QString GetRealKey() const { return m_strRealKey; }
    int GetLastViewSizeValue() const { return m_nLastViewSize; }
    int GetMaxOverlap() const { return m_nMaxOverlap; }
    int GetMaxPacketCount() const { return m_nMaxPacketCount; }
    int IsItemLink() const { return m_bItemLink; }
    int GetTimeLogicMode() const { return m_nTimeLogicMode; }
    // test seam
    void SetTodayDate(int date) { m_nTodayDate = date; }
    // test seam
    void SetSelBarIndex(int index) { m_nSelBarIndex = index; }

    // The frame shows the item (the main road) or overlays it as a comparison item.
    void StartRequestCode(const QString& strCode, const QString& strName, int nMarket, int nGubun, int bAnalLink,
                          int nEvent, int nValue) override;
    // Resets the chart for a new request (modes 0 and 1).
    void ReInitChartData(int nMode, int nViewSize, int nClear) override;
    // The real-time key of the main item (query type 1 or less), of a comparison item (2) or
    // of an object item (3, 6, 15, 19); 0 when that item does not exist.
    int RegisterRealKey(const QString& szCode, const QString& szName, const QString& szRealKey, int nMarket,
                        int nType) override;
    // Unless nKeep is 1: real-time off and every pending request of the frame cancelled.
    void CancelRequest(int nKeep) override;
    // 1 when a comparison item of that code and market is on the chart.
    int CheckCompareItem(const QString& code, int market) const;
    // The owning control's each-period property mode.
    int EachPeriodProperty() const;

    // Builds the request of a query kind for a data event and sends it to the owning control
    // (or the host for market objects and request kind 23); comparison items and market
    // objects follow the main item.
    void ReRequestCommData(int nQuery, int nEvent, int nUnused, int nEventValue) override;
    // The date range of the selected bar's period ("%04d%02d%02d" forms); empty without one.
    QString GetPeriodStartDate();
    QString GetPeriodEndDate();
    int GetCompareObjCount(int priceBlockOnly) override;
    void SetForceSpaceSize(int size) override;

    // The settings files of the screen's local folder: request sizes ("CommProperty.cfg",
    // else "MainProperty.inf" [COMMRQInfo]), frame options and the market times of the system
    // folder ("MarketOpentime.dat").
    void InitChartWnd(QWidget* pScroll, QWidget* pQuoteWnd);
    // The scroll bar's quote window, handed to the main pane.
    void SetQuoteWnd(CQuoteWnd* quote);
    void LoadCommProperty();
    void LoadAnalFrameSetting();
    // 1 when the owning chart or graph control saves and loads the form's settings.
    int OwnerSavesForm() const;
    void SetTimerLogicMode(int nMarket) override;
    double GetMarketOpenTime(int nMarket);
    double GetMarketEndTime(int nMarket);
    QString CommPropertyPath() const;
    QString MainPropertyPath() const;

    // ===== The configuration put into force
    // The frame's chart setting, with what the chart area shows now when refresh is 1 (the
    // configuration dialogs edit this record and then send WM_CHART_PROPERTY_CHANGE).
    // The window's settings record; refresh 1 brings it up to date from the live chart (the
    // item, dates, counts, periods and options of the window, the frame's bars, then the
    // chart area's panes and objects); full 1 also takes the view and total counts.
    CProperty_BASE* GetChartGlobalProperty(int refresh, int full) override;
    // The window's own items of a settings record (item, options, periods, data windows).
    void FillRecordFromWindow(CProperty_BASE& record);
    // A settings record filled from the live chart (the chart area's part, `full` as the
    // area takes it), the frame's bars and the window's own items.
    void FillRecordFromChart(CProperty_BASE& record, int full);
    // WM_CHART_PROPERTY_CHANGE (wParam the dialog's code, lParam what to redo): 0 when the
    // message is ignored (a full chart told there is nothing to redo), else 1.
    LRESULT OnChartPropertyChange(WPARAM source, LPARAM afterType);
    // Applies the chart setting to the chart area, then recalculates, re-lays out, asks for
    // the data again or redraws as the after-edit kind asks.
    void ChangeChartProperty(int source, int afterType);

    // ===== Status files and start-up property
    // The frame's chart setting: made on the first start and kept as long as the window.
    CProperty_BASE* GetChartProperty() const { return m_pGlobalProperty.get(); }
    // Builds and applies the chart setting for a start kind: 0 the built-in defaults, 1 and 2
    // a basic template of the user's template folder, 3 the screen's last status.
    void InitChartProperty(int nKind, const QString& strCode, const QString& strNumber, int bAtStart);
    // A status file (the initial chart, the last status) or the defaults applied.
    void LoadChartStatus(int bReRequest, int bUseDefaults, int bLastOnly, int bInitial);
    // The built-in defaults applied: price, a volume layer and the two moving averages.
    void InitChartStatus(int bReRequest, int nReserved, int bCalculate, int bRedraw);
    // Sets (saves) or clears (deletes) the user's initial chart.
    void DoNewChartStatus();
    // "초기차트": the user's initial chart (else the last status) at the period's default
    // view, a comparison chart ended.
    void ShowInitialChart();
    void InitRequestChart(int nKind);
    // The data tool tip and the data-trace window follow the setting once they exist.
    void ChangeToolTipSkin();
    void CreateDataTraceDlg();
    // In workspace-property mode the setting comes from the workspace: no status file is read.
    void SetChartWorkspacePropMode(int mode) override;
    int IsChartWorkspacePropMode() const { return m_bWorkspacePropMode; }
    // ----- Workspaces (ChartWndWorkspace.cpp)
    // The workspace's record becomes the window's setting and is applied to the chart area;
    // the request then follows its item and period.
    void ApplyWorkspaceProperty(const CProperty_BASE& record) override;
    // Whether a reset to the defaults adds the two moving averages.
    void SetInitMAIndExist(int exist) override { m_bInitMAIndExist = exist; }
    void SetMainDecimalScale(int scale) override { m_nMainDecimalScale = scale; }
    int GetMainDecimalScale() override { return m_nMainDecimalScale; }
    int GetDataOption() const { return m_nDataOption; }
    int GetLastViewSize() const { return m_nLastViewSize; }
    int GetReqTotCount() const { return m_nReqTotCount; }
    int IsTodayOnly() const { return m_bTodayOnly; }
    // The chart-status file of that name in the screen's save folder.
    QString GetChartStatusFile(const QString& name) const;

    // ===== Chart object management
    // An indicator, strategy, signal, pattern, region or fill added by its logic's name. The
    // first rule that applies ends it: nothing without a pane or in frame type 2; refused
    // (beep and message) during a replay and on the price kinds that take no indicators;
    // news and market scales, "거래량" (the volume pane) and a shown "미결제약정" have their
    // own ways; scales of 9 and more are compare analyses; a strategy asks its optimizer.
    void AddFMChartObject(ENObjectKindType kind, int yScale, const QString& name, int option);
    void AddFMChartObjectIndex(const QString& name, ENObjectKindType kind, ENObjectYScaleType yScale, int block,
                               int key, ENObjectIndicaType drawType, COLORREF colour, int style, int weight,
                               int decimals, int count, const tagFuctionParam* params);
    // Market-data indicators, added only when no object has the name; with notify 1 the host
    // hears of a new one (code 37 with its tagMarketObjInfo).
    void AddMKChartObj(ENObjectYScaleType type, const QString& name, int notify, int force);
    void AddMarketChartObject(ENObjectYScaleType type, const QString& name, int block, ENObjectIndicaType drawType,
                              COLORREF colour, int style, int weight, int notify, int force);
    // The news object, once a pane; the host hears of it on daily charts.
    void AddNewsObject(const QString& name, int notify);
    int AddChartCompareObject(const QString& code, const QString& name, const QString& market, const QString& task,
                              const QString& division, int timeSeries, int block);
    // 1 when the item (code, market number) is the main item or a compared one.
    int CheckOverlapCode(const QString& code, int market) override;
    // Removals: by name or "All" (any case), by kind, by index; resize 1 lays the blocks out.
    void DelMarKetChartObject(ENObjectYScaleType unused, const QString& name, int resize) override;
    void DelUserChartObject(const QString& name, ENObjectKindType kind, int resize);
    int DelChartCompareObject(const QString& code, int market);
    int DelCompareChartIndex(int block, int ordinal);
    void DelFMChartObjectIndex(const QString& name, ENObjectKindType kind, int key, int unused);
    void DeleteChartObjKind(ENBlockDeleteType type);
    // The skin colour of one slot (0-24) of the chart's setting (ChartWndSkinColors.cpp), or
    // the seven colours of a skin at once; applied and redrawn as asked.
    void ChangeSkinColors(COLORREF colour, int style, int slot, int rebuild, int apply, int redraw);
    void ChangeSkinColors(const std::array<COLORREF, 7>& colours, int redraw);
    void DeleteBasicBlockAll(ENBlockDeleteType type) override;
    // The control's pane operations by frame: the X-axis layer, a new layout of the panes,
    // the panes' extra buttons (redrawn when asked).
    void ChangeShowXLayer(int show) override;
    void ResizeBlockChain(int value) override;
    void SetShowBlockExBtn(int show, int redraw) override;
    // A pane's two size ratios (its Y-layer items 17 and 18), the panes laid out again when
    // resize is 1; its Y-scale ratio (item 9, as a percentage). Nothing for a pane the chart
    // does not have.
    void SetChartBlockRatio(int block, double first, double second, int resize) override;
    void SetChartYScaleRatio(int block, double ratio) override;
    void ClearChartObjData(int blockFlag, int block, int position, int redraw);
    // The chart window's timed message: every refusal and notice goes through it. Shown only
    // while the window can be seen and no other message is up; an empty text hides it.
    void ShowChartMessage(const QString& text, int milliseconds);
    // The form menu's entries to add and to remove, for the context menu.
    void AddFormMenuItem(const QString& text) { m_arFormMenuAdd.append(text); }
    void DelFormMenuItem(const QString& text) { m_arFormMenuDel.append(text); }
    const QStringList& GetFormMenuAdd() const { return m_arFormMenuAdd; }
    const QStringList& GetFormMenuDel() const { return m_arFormMenuDel; }
    // The strategy optimizer in its variable-setting use for a strategy's name, the trade
    // records handed in with useTrade 1: 1 on OK with trade filled, 0 cancelled.
    int DoOptimizeDlg(const QString& name, tagOptimizeTradeInfo* trade, int useTrade);
    // The strategy optimizer over the frame's item and bars ("최적화전략", command 32911),
    // modal; nothing for a graph frame or without bars (ChartWndOptimize.cpp).
    void RunOptimizeDlg() override;
    // The replay's state, which the replay keeps (ChartWndReplay.cpp); an indicator add is
    // refused while it runs or is paused. Set directly, it changes no timer.
    // test seam
    void SetDataRepeatState(int running, int paused)
    {
        m_bReplayRunning = running;
        m_bReplayPaused = paused;
    }

    // ===== Real-time record intake, bar building and the batch's refresh
    // A batch of real-time records: -1 when refused, else 0.
    int ProcessRealData(const QString& code, const tagRealRecvData_NUM* records, int count, int realFlag,
                        const QString& altCode) override;
    // The chart's time-zone shift of a date-time key.
    double GetConvertGMTDateTime(double dateTime);
    // 1 while real-time records are taken in; the frame's title bar shows it. Screens of TR
    // 5311 keep their state (the result is then 5311).
    int SetRealCommStatus(int state) override;
    int GetRealCommStatus() const { return m_nRealCommStatus; }
    // The end of the timed message window: 20 cancels the frame's requests, 21 stops its
    // real-time feed.
    LRESULT OnMessageDlgEnd(WPARAM code, LPARAM text);
    int IsMainQueryRecieved() const { return m_bMainQueryRecieved; }
    // The item the frame shows (the item start sets it with its request).
    // test seam
    void SetRealItem(const QString& code, const QString& name, const QString& market, const QString& codeGubun)
    {
        m_strItemCode = code, m_strItemName = name, m_strMarketCode = market, m_strCodeGubun = codeGubun;
    }
    int GetTickUnit() const { return m_nTickUnit; }
    int GetPendingDrawType() const { return m_nPendingDrawType; }
    // test seam
    void SetOpenTimeLoaded(int loaded) { m_bOpenTimeLoaded = loaded; }
    // test seam
    void SetMaxPacketCount(int count) { m_nMaxPacketCount = count; }
    int GetTodayDate() const { return m_nTodayDate; }
    int GetDateChangeCount() const { return m_nDateChangeCount; }
    const QString& GetDateChangeLogFile() const { return m_strLogFile; }
    // test seam
    void SetDateChangeLogFile(const QString& file) { m_strLogFile = file; }
    // test seam
    void SetGMTShift(int index, int hours) { m_nGMTIndex = index, m_nGMTDiff = hours; }
    // Time zones of the frame (ChartWndTimeZones.cpp): the host's base zone, the GMT page's
    // pick (the same entry twice does nothing; 99 returns to the base zone) and their reads.
    void SetMainGMTBaseTime(int base) override;
    void SetMainGMTTime(int index, int offset) override;
    QString GetGMTName(int index);
    int GetGMTTimeDiff(int index);
    int GetGMTIndex() const { return m_nGMTIndex; }
    int GetGMTDiff() const { return m_nGMTDiff; }
    int GetGMTBase() const { return m_nGMTBase; }
    int GetGMTCurrent() const { return m_nGMTCurrent; }
    // Timer bars: -1 when the trade belongs to the newest bar, else a bar was opened (100:
    // the closing bar at the trade's own time).
    int MakeRealTimerData(double dReal, double dClose, double dOpenInt, double dTradeAmount, double dVolume,
                          int nUnused, int nMarket);
    int MakeRealTimerObject(int nBlock, int nObject, double dReal, double dClose, double dVolume, int nUnused,
                            int nMarket);
    // ===== The head record of an answer
    // 1 when taken; 0 for an empty code or a negative market.
    int ReceiveHeadQuery(const QString& code, int market, const QString& record) override;
    double GetHeadRefValue() const { return m_dHeadRefValue; }
    // The currency rate of a chart shown in another currency, and the price notation
    // (10 decimal, 2-128 fractions).
    // test seam
    void SetCurrencyRate(double rate) { m_dCurrencyRate = rate; }
    // test seam
    void SetPriceNotation(int notation) { m_nPriceNotation = notation; }

    // ===== Host query events: a feed record by record, then the query's end
    // Before a feed of side data (types 9, 10, 21) its series is emptied.
    void DoQueryEventPrepare(int type, int, int, int) override;
    // The end of a query the host fed: recalculation, currency rates, base lines, follow-up
    // requests and the data windows (parseType other than -1 and 0: a real-time recalculation).
    void DoQueryEventComplete(int type, int viewSize, int index1, int index2, ENDataParsingType parseType,
                              int flag) override;
    int IsQueryCompleted() const { return m_bQueryCompleted; }

    // ===== Timer bars and the frame clock
    void SetServerTime(double dNow) override;
    // The control's first clock of the day: the pane's expected close is no longer known.
    void InitForecastClose() override;
    int MakeLocalTimerCompare(int nUnused, double dNow) override;
    void AddTimerBar(double dKey, double dClose, double dOpenInt, double dTradeAmount, double dVolume,
                     int bNewDay) override;
    int AddTimerObjRecord(int nBlock, int nObject, double dKey, double dClose, double dVolume);
    double GetPacketLastDateTime(int bViewEnd) override;
    QString GetBaseMarketCode() override { return m_strMarketCode; }
    void SetLastLocalBarTime(double time) override { m_dLastLocalBarTime = time; }
    double GetLastLocalBarTime() const { return m_dLastLocalBarTime; }
    int GetBaseMarketStatus() override { return m_nMarketStatus; }
    void SetMarketStatusPending(int pending) override { m_bMarketStatusPending = pending; }
    int IsMarketStatusPending() const { return m_bMarketStatusPending; }
    int IsEmptyTimerBar() override { return m_bEmptyTimerBar; }
    void SetEmptyTimerBar(int on) { m_bEmptyTimerBar = on; }
    // test seam
    void SetTimerLogicModeValue(int mode) { m_nTimeLogicMode = mode; }
    double GetServerTime() const { return m_dServerTime; }
    // The clock of the real-time redraw throttle, in ms (tests hold it; null restores it).
    // test seam
    static void SetRealDrawClock(std::function<qint64()> clock);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // The mouse, the wheel and the keys as the window's input handlers (ChartWndInput.cpp).
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    CWindowHandle m_hWnd;

    // Frame and owners.
    int m_nFrameIndex = 0;
    int m_bFrameFocus = 0;
    int m_nFrameCount = 1;
    std::unique_ptr<CBlockChain> m_pBlockChain;
    CBasicBlock* m_pBasicBlock = nullptr;
    QWidget* m_pOwnerCtrl = nullptr;
    ChartFrameOwner m_eOwnerType = ChartFrameOwner::Chart;
    CChartManager* m_pParentMger = nullptr;
    QString m_strPathChtSys, m_strPathChtUser, m_strChtTRNumber;
    int m_nFrameType = 0;

    // Item, period and request state.
    QString m_strItemCode, m_strItemName;
    QString m_strMarketCode = QStringLiteral("-1");
    QString m_strMarketTask, m_strCodeGubun, m_strRealKey;
    int m_nPeriodType = 4;
    int m_nPrevPeriodType = 4;
    int m_arPeriodValue[9] = {1, 30, 1, 1, 1, 1, 1, 1, 1};
    int m_arShowAllPrev[9] = {};
    int m_nReqTotCount = -1;
    int m_nLastViewSize = -1;
    int m_nTickUnit = 0;
    int m_bFirstRequest = 1;
    int m_bReInit = 0;
    int m_nMaxPacketCount = 100000;
    int m_nMaxOverlap = 10;
    int m_nIntradayCycle = 2, m_nDailyCycle = 2;
    int m_nRealCommStatus = 1;
    int m_nTodayDate = -1;
    double m_dMarketOpenTime = 90000, m_dEndTime = 153000, m_dEndTimeEx = 154500;
    int m_nPriceNotation = 10;
    double m_dCurrencyRate = 1.0;
    int m_nGMTIndex = -1, m_nGMTDiff = 0, m_nGMTBase = 0, m_nGMTCurrent = 0;
    int m_nEmptyChartKind = 0;
    double m_dEmptyStart = DBL_MAX, m_dEmptyEnd = DBL_MAX;
    int m_bMatchGap = 0, m_bKeepZeroVolume = 1, m_bAdjustGap = 0;

    // Display and dialog state.
    int m_bHoldChartPaint = 0;
    int m_nPendingDrawType = -1;
    // The newest real-time close while the drawing of its batch waits for the next paint:
    // the pane takes it as its last real-time close once that paint has drawn, so that the
    // drawings' price alerts compare the close before the batch with the batch's close.
    double m_dPendingRealPrice = DBL_MAX;
    int m_bContinueDraw = 1;
    int m_bGridNewestFirst = 1;
    int m_bShowDataGrid = 0, m_bShowDataWatch = 0, m_bShowDataTrace = 0, m_bShowDataToolTip = 0,
        m_bShowDataRepeat = 0;
    int m_nSelBarIndex = -1;
    QString m_strTraceKey, m_strWatchKey;
    QPoint m_ptMouse{-1, -1}, m_ptRButton{-1, -1}, m_ptDrop{-1, -1};
    int m_bRBtnANALSelected = 0, m_nSelObjKind = -1, m_nSelObjYScale = -1;
    int m_bOpenTimeLoaded = 0;
    int m_bMouseTracking = 0;
    int m_bChartDesignMode = 0;
    int m_bOnlyCloseExist = 0;
    int m_bForceSpace = 0;
    int m_nFXOrderChart = -1;
    int m_bItemLink = 1;
    LPARAM m_pPayoffDlg = 0;
    CDropTarget m_DropTarget;
    // The context menus and their images, made at their first use once the window is made
    // (most frames never show one): making them with every frame was a good part of a
    // workspace's restore.
    void MakeMenus() const;
    int m_bMenusWanted = 0;
    mutable QList<QPixmap> m_imgMenu1, m_imgMenu2, m_imgMenu3;
    mutable std::unique_ptr<QMenu> m_menuChart, m_menuChartSmall, m_menuMini, m_menuPopup;
    int m_nDropRegister = -1;

    // What the control hands down until the concerns that use it land.
    int m_nShowTopBar = -1;
    int m_nLoginDate = -1;
    int m_bLogoWallPaper = 0;
    QString m_strLogoPath;
    int m_nPaintCount = 0;

    // ===== Members of the sections above.
    int m_nFXPrevCloseDate = -1;
    double m_dLastRealPrice = DBL_MAX, m_dLastEventPrice = DBL_MAX;
    qint64 m_nLastDrawTick = 0;
    double m_dServerTime = DBL_MAX;
    double m_dHeadRefValue = 0.0;
    double m_dLastLocalBarTime = DBL_MAX;
    int m_bQueryCompleted = 0;
    int m_bMarketStatusPending = 0;
    int m_bEmptyTimerBar = 1;
    int TimerInterval() const;
    // The stamp t of the bar a trade at dReal opens after the bar stamped last: -1 none (inside
    // the current bar when insideTest, or not after it), 100 the session's closing bar at the
    // trade's own time, else 0.
    int TimerBarStamp(double last, double dReal, int interval, int nMarket, bool insideTest, double& t);
    void RedrawTimerBar(int drawType);
    int ReadRealTick(const tagRealRecvData_NUM& record, int market, RealTick& tick, RealBatchMarks& marks);
    void UpdateTradingDate(double lastKey);
    void RollNightMarketDate(const tagRealRecvData_NUM& record, int market, double& dTime);
    void RealTickAmount(int market, double dAmount, RealTick& tick);
    void RealTickDailyReference(int market, const RealTick& tick, const RealBatchMarks& marks);
    void RealBarStep(int market, RealTick& tick, RealBatchMarks& marks, int count);
    void RealMainBarIntraday(int market, RealTick& tick, RealBatchMarks& marks, int count);
    void RealMainBarDaily(int market, RealTick& tick, RealBatchMarks& marks);
    void RealObjectBar(int market, RealTick& tick, RealBatchMarks& marks, int count);
    void RealJoinNewestBar(int market, const RealTick& tick, RealBatchMarks& marks, double high, double low);
    void RealBarSideSeries(int market, const RealTick& tick, int append, int shift, int index);
    int RealAppendMain(const tagPacketCoreData& bar);
    void RealRecordRefresh(const RealTick& tick, RealBatchMarks& marks, int count);
    void FinishRealBatch(const RealTick& last, RealBatchMarks& marks, int count);
    void DrawRealChange(const RealBatchMarks& marks);
    // The batch's companions (ChartWndRealWindows.cpp): the title's limit mark after each
    // main record, the live sheet's new and changed rows, the title price and the open data
    // windows after the redraw.
    void RealTitleLimitMark(const RealTick& tick);
    void RealSheetAppend(const RealBatchMarks& marks);
    void RealSheetUpdate(const RealBatchMarks& marks);
    bool IsHiddenByMaximisedFrame() const;
    bool IsRotationShowingOther(const QString& code) const;
    void RefreshRealTitlePrice(const RealTick& last);
    void RefreshRealDataWindows(int drawType, int added);
    // The records of the main price series as they stand (the pane's own count follows
    // them only with the next recalculation).
    int MainRecordCount() { return qMax(0, GetPacketTotSize(0)); }
    // Draws at once, or within 120 ms of the last draw leaves the draw type pending for the
    // end of those 120 ms (a timer) or a paint before; the data windows follow each draw.
    void ThrottledDraw(int drawType, bool wanted);
    void DrawPendingNow();
    void OnRealDrawTimer();
    static constexpr qint64 kRealDrawGapMs = 120;
    int m_bRealDrawArmed = 0, m_bRealDrawWanted = 0;
    // The draw timers of several windows that end in one turn of the event loop draw one a
    // turn (kRealDrawSpacingMs).
    struct LastRealDrawer {
        static bool TooSoonFor(const CChartWnd* wnd);
        static void Note(const CChartWnd* wnd);
        static void Forget(const CChartWnd* wnd);
    };
    // What the batches since the data windows' last refresh did: the largest draw type (0
    // none) and the bars they added.
    int m_nRealWindowsDrawType = 0, m_nRealWindowsAdded = 0;
    int m_bRealTitleDue = 0;
    void NoteRealWindows(int drawType, int added);
    void FlushRealWindows();
    // t9-intake
    friend struct ChartWndIntakeProbe;
    // What one block of an answer left for its finish.
    struct tagQueryIntake {
        int type = 0;
        int market = -1;
        QString code;
        int finish = 0;
        int tickRest = 0;
        int kind = -1; // the object's ENObjectKindType
        int index1 = -1, index2 = -1;
        // The records taken, inserted in front, and of the main series before the block.
        int taken = 0, inserted = 0, existing = 0;
        // The newest record taken (its date-time; DBL_MAX without one).
        double newest = DBL_MAX;
        int hasVolume = 0;
        // A by-name answer of the frame's own item taken as a new main query.
        int byNameAsMain = 0;
    };
    int ReceiveMainEntry(int type, const QString& realKey);
    int FindAnswerObject(int type, const QString& code, const QString& name, const QString& realKey,
                         tagQueryIntake& intake);
    void StoreAnswerRecords(CPacketMemory* records, CPacket* derived, CPacket* adjustKinds, CPacket* adjustRates,
                            tagQueryIntake& intake);
    double AlignNewestBar(double dateTime, int market);
    // Whether a main answer of n records overflows the series' capacity (a cycle chart has
    // none).
    bool AnswerOverflows(int n, int existing);
    // A main record's prices as its chart shows them: a one-tick bar is its close (the FX
    // side's price on an FX chart), an index's newest daily bar has no zero prices.
    void CorrectMainRecord(tagPacketCoreData& record, bool newest, int market) const;
    // The accumulated amount of an index item's newest record of a new answer.
    void TakeTodayExtra(const tagPacketCoreData& record, int market);
    int FinishMainQuery(tagQueryIntake& intake);
    // The finish steps a chart and a graph frame share: a new answer's marks and reference
    // closes, the intraday dates, and the view state a new or older answer leaves.
    void FinishNewMainAnswer(const tagQueryIntake& intake);
    void NoteIntradayAnswer(const tagQueryIntake& intake);
    void SetAnswerViewState(int type, int& view);
    int FinishObjectQuery(const tagQueryIntake& intake);
    // A compared item's answer brings the time axis in line with it (finish 0 only).
    // The axis realigned to the main series merged with the compared item's dates (the
    // pane's AdjustDTList); true when the axis changed.
    bool RealignToComparedItem(const QString& code);
    void RealignCompareAxis(const tagQueryIntake& intake);
    // A graph frame's answer, in the order of ReceiveQueryGraph.
    void ReceiveGraphMainEntry(int type, int keepObjects);
    double AlignNewestGraphBar(double dateTime, int market);
    void StoreGraphRecords(CPacketMemory* records, tagQueryIntake& intake);
    int FinishGraphMainQuery(tagQueryIntake& intake);
    int FinishGraphObjectQuery(tagQueryIntake& intake);
    void ResetDateChangeLog();
    // The host window's notice (0x827) with the frame id in the high word.
    LRESULT SendHostEvent(int code, LPARAM lParam);
    // The current slot of the view sizes (the period type).
    int ViewSlot() const { return m_nPeriodType >= 0 && m_nPeriodType < 9 ? m_nPeriodType : 0; }
    // The view size the current slot asks for, else the one it saved.
    int RequestedViewSize() const
    {
        const int slot = ViewSlot();
        return m_arViewSize[slot] > 0 ? m_arViewSize[slot] : m_arSavedViewSize[slot];
    }
    // Side series of an answer (ChartWndSideAnswers.cpp) and its price adjustments
    // (ChartWndAnswerAdjust.cpp).
    int ReceiveMarketData(int market, CPacketMemory* records, int type, int finish);
    int ReceiveCurrencyRates(CPacketMemory* records, int type, int more);
    int ReceiveSideSeries(CPacketMemory* records, int type, int finish);
    void BeginAnswerAdjustments(const tagQueryIntake& intake, CPacketMemory* records);
    void AddAnswerGap(tagPacketCoreData& record, int dayKey);
    int RegisterAnswerAdjustment(const tagQueryIntake& intake, CPacket* adjustKinds, CPacket* adjustRates, int i,
                                 int j, int n, int dayKey);
    void SetRequestContinueState(int state);

    int m_nTickAddIndex = 0, m_nTickUpdateIndex = 0;
    double m_dTodayExtra = DBL_MAX;
    // The date-change log of a minute chart.
    QString m_strLogFile;
    double m_dDateChangeTime1 = DBL_MAX, m_dDateChangeAccVolume = DBL_MAX;
    int m_nDateChangeCount = 0;
    int m_nLastQueryDate = -1;
    double m_dLastBarTime = DBL_MAX, m_dPrevBarTime = DBL_MAX;
    int m_bMainQueryRecieved = 0;
    // Per period slot: the view size asked for and the one saved; the current view size and
    // whether the whole data was in view.
    int m_arViewSize[9] = {-1, -1, -1, -1, -1, -1, -1, -1, -1};
    int m_arSavedViewSize[9] = {-1, -1, -1, -1, -1, -1, -1, -1, -1};
    int m_nViewSize = -1;
    int m_bFullSize = 0;
    // t9-family
    DataGridFill m_DataGridFill;
    DataWatchFill m_DataWatchFill;
    // Design-time sample data and the data windows' exports
    // A child of the chart window: it goes with the window.
    CDataGridDlg* m_pDataGridDlg = nullptr;
    int CreateDataGridDlg();
    void FillDataGrid(CDataGridDlg& grid);
    void CollectDataGridFill();
    // The edit and fixed-row modes the user set on the grid's strip, kept in the record.
    void SaveDataGridModes(CProperty_BASE& record) const;
    // The grid's current row follows the bar under the mouse (follow 0) or under a click
    // (follow 1), as the grid's fixed-row mode says.
    void FollowGridRow(CPoint point, int follow);
    QWidget* CaptureWidget(int nScope);
    QString CaptureTempFile() const;
    void RefreshCapturePicture();
    // The window captured into the temporary bitmap ("Capture Error", "Cannot To Save
    // ImageFile" when it fails); relayout 1 lays a frame made smaller for it out again.
    int CaptureToTemp(QWidget* window, int relayout);
    CDataWatchDlg* m_pDataWatchDlg = nullptr;
    CDataTraceDlg* m_pDataTraceDlg = nullptr;
    CDataToolTipDlg* m_pDataToolTipDlg = nullptr;
    int m_bReRequestPending = 0;
    int m_nDetailIndex = -1;
    QPoint m_ptToolTip{-1, -1};
    void CreateDataToolTipDlg();
    void StartReRequestTimer();
    void StopReRequestTimer();
    void NotifyDataWindowShown(int code, int show);
    // Data tool tip and data-window flags (ChartWndToolTip.cpp)
    // The setting's tool-tip transparency (80 without a setting).
    int ToolTipTransparency() const;
    // A data window's open flag in the setting, which travels with the saved chart.
    void SetDataWindowFlag(BOOL CProperty_EVENT::*flag, int value);
    // The end of a tool tip answer (query type 10): the tip shown with the pane's decimals
    // and the setting's transparency, its bars handed to its chart.
    void FinishToolTipAnswer();
    // The comparison's drawing list after a grid edit, on a comparison chart only.
    void ReloadGridCompareList(int rebuild);
    // The detail view's daily bars around the selected bar of the main series.
    chart_data_windows::DetailToolTipBars DetailToolTipBars(const CPacketMemory& main) const;
    void NotifyToolBarState();
    QString DataWindowValues(QPoint point) const;
    QPoint ScreenCentre() const;
    int m_nMarketStatus = 0;
    double m_dDSHogaTime = DBL_MAX;
    // The day key of the price record the host fed last (YYYYMMDD, the year on daily and
    // longer charts); DBL_MAX for none.
    double m_dLastDateKey = DBL_MAX;
    // t9-request
    tagCommRequest m_CommRequest;
    // -1 until the first market names the stamping mode.
    int m_nTimeLogicMode = -1;
    // t9-status
    struct GlobalPropertyDeleter {
        void operator()(CProperty_BASE* property) const;
    };
    // The short application of a template or of the last status read directly.
    void ApplyShortChartStatus(int takeNewestFirst);
    // One status or template record read into the setting; false (the setting unchanged)
    // when the file is missing or damaged.
    bool ReadChartStatus(const QString& path);
    // The basic template a start kind takes ("basic__" names), empty for none.
    QString FindBasicTemplate(int nKind, const QString& strNumber) const;
    // Writes the current setting; false when the file could not be written.
    bool WriteChartStatus(const QString& file);
    // The setting's chart-event rules handed to the main pane, and the setting's event-bar
    // scope to the control (a chart control's frame only).
    void LoadStatusEventRules();
    // The other way: the rules the main pane watches now (none when they were cleared), its
    // notice mode and the control's event-bar scope written into a settings record, so that
    // the status file and a workspace keep what the user set while the chart was open.
    void FillRecordEventRules(CProperty_BASE& record);
    std::unique_ptr<CProperty_BASE, GlobalPropertyDeleter> m_pGlobalProperty;
    // The setting the panes were last built from by a status (its image, LoadChartStatus),
    // empty before; and the pane build count just after (PaneBuildCount): while it is still
    // that count, nothing was applied to a pane and no pane was emptied since.
    QByteArray m_statusBuildImage;
    unsigned m_statusBuildCount = 0;
    // The screen's save folder (GetChartStatusFile) and the user folder and screen it was
    // made of: made again only when either changes, not for every status read or written.
    mutable QString m_statusFolder, m_statusFolderUser, m_statusFolderScreen;
    int m_bWorkspacePropMode = 0;
    int m_nDataOption = 0;
    int m_bInitMAIndExist = 1;
    // The main data's decimal scale the host gives.
    int m_nMainDecimalScale = 10;
    int m_nStatusValue = 0;
    int m_nToolOption = 1;
    int m_bTodayOnly = 0;
    // t9-objects
    // A child of the window, which deletes it.
    CMessageDlg* m_pMessageDlg = nullptr;
    QStringList m_arFormMenuAdd, m_arFormMenuDel;
    int m_bReplayRunning = 0, m_bReplayPaused = 0;
    // One step of the replay timer; 1 when the replay completed (no default processing).
    int OnReplayStep();
    // ===== Replay, alerts and user messages (ChartWndReplay.cpp, ChartWndAlerts.cpp)
public:
    static constexpr UINT_PTR kReplayStepTimer = 10, kReplayPauseTimer = 11;
    // The tool tip's delayed detail request, once after 300 ms.
    static constexpr UINT_PTR kReRequestTimer = 100;
    // The real-time draw put off to the end of the 120 ms after the last one.
    static constexpr UINT_PTR kRealDrawTimer = 101;
    // A window whose draw timer ends in a turn of the event loop in which another window drew
    // its real-time batch tries again this much later.
    static constexpr int kRealDrawSpacingMs = 1;
    // Shows (1) or hides (0) the replay panel; hiding stops a replay.
    void ChangeShowDataRepeatDlg(int show);
    // The replay panel's requests: lParam 0 start, 1 pause, 2 stop, 3 resume, 4 hide.
    LRESULT OnDataRepeatEvent(WPARAM wParam, LPARAM lParam);
    void StartDataRepeat(int interval);
    void PauseDataRepeat(int pause, int interval);
    void StopDataRepeat(int withMessage);
    // A window timer: 10 a replay step, 12 a rotation step, 100 the delayed detail request;
    // 1 when handled without default processing.
    int OnTimer(UINT_PTR id);
    // Starts (elapse > 0) or kills (0 or below) one of the window's timers.
    void ArmChartTimer(UINT_PTR id, int elapse);
    // A test's clock for every chart window's timers: it answers true for a timer it takes
    // over; an empty function restores the window timers.
    using ChartTimerClock = std::function<bool(CChartWnd*, UINT_PTR id, int elapse)>;
    // test seam
    static void SetChartTimerClock(ChartTimerClock clock);
    int GetReplayPos() const { return m_nReplayPos; }
    int GetReplayEnd() const { return m_nReplayEnd; }
    int GetReplayInterval() const { return m_nReplayInterval; }
    int IsReplayRunning() const { return m_bReplayRunning; }
    int IsReplayPaused() const { return m_bReplayPaused; }
    CDataRepeatDlg* GetDataRepeatDlg() const { return m_pDataRepeatDlg; }
    // An alert line crossed: kind 0 up, 1 down, 2 reached; value the line's value x 100000
    // in the full pointer-sized parameter.
    LRESULT OnSignalAlert(WPARAM kind, LPARAM value);
    // A drawing's price alert asking for an order (wParam 35, lParam its tagANALAlertOrder):
    // the host gets event 35 with the frame's item; 1 when passed on.
    LRESULT OnMsgSignalAlert(WPARAM kind, LPARAM order);
    // A timed message: wParam the time in ms (1 or less: 1500), lParam a UTF-16 text.
    LRESULT OnUserMessageDlg(WPARAM time, LPARAM text);

private:
    int MainDataCount() const;
    int m_nReplayPos = -1, m_nReplayEnd = -1, m_nReplayInterval = -1;
    CDataRepeatDlg* m_pDataRepeatDlg = nullptr;

    // ===== Real-time alert rules and user-data charts
public:
    // 1 when the main pane holds a rule other than the clock's (kinds 70 and 71) and every
    // such rule has fired; 0 otherwise.
    int IsAllEventFired();
    // Once the rules of a record were stored (check 1): when every rule other than the
    // clock's fired, the pane's time-window state is brought up to date and those rules are
    // armed again; 1 when all counted. Without check 1 only IsAllEventFired's answer.
    // When every rule fired, the composite event's notice goes to the control's event bar.
    int CheckCompositeEvent(int check);
    // After a record's rules were stored: the composite check once every rule fired.
    void NotifyCompositeEvent(int allFired, int check);
    // "<first fired rule's text> 복합이벤트@<frame>_<code>_" ("...외 복합이벤트..." for several).
    static QString CompositeEventText(const QString& firstText, int counted, int frameIndex, const QString& code);
    void SendCompositeNotice(const QString& text);
    // The last step of every user-data import (0 csv file, 2 txt file, 1 and 3 text): the
    // real-time feed stops and the chart is rebuilt from the data as a user-data chart.
    void LoadChartUserData(const QString& source, const QString& text, int importType);
    // The user-data chart's title: " - UserData" for text, else " - UserData(%s)" with the
    // file's name without ".csv", ".xls" and ".txt".
    static QString UserDataTitle(const QString& source, int importType);

private:
    // Whether this frame evaluates no rules: the control evaluates them on the focused
    // frame only and this frame has not the focus.
    bool SkipsEventRules() const;
    // The owning chart control's market date-time; DBL_MAX without one.
    double ControlDateTime() const;
    // Rule i takes its text (fired when not empty, both cleared when empty) and is stored
    // back; with an order kept and the rule enabled the pane hears the text.
    void StoreRuleResult(int i, tagEventHistoryInfo& rule, const QString& text);
    // The market-data rules (kinds 26 and up but the clock's) on a main record before it
    // changes the series.
    void CheckRealCompareRules(const RealTick& tick);
    // The formula rules (kinds below 26) on the newest bar.
    void CheckFormulaRules(int drawType, double dateTime);
    // The clock's rules (70, 71) at each market time of the control.
    void CheckClockRules(double dNow);
    // The drawn tools' property dialogs (ChartWndToolDialogs.cpp).
public:
    // WM_CHART_ANAL_PROPERTY from a pane: wParam (point kind << 16) | tool kind, lParam
    // (tool << 16) | block. The main pane opens the tool's dialog with this window as its
    // receiver; 1 when the user applied it.
    LRESULT OnANALPropertyCall(WPARAM wParam, LPARAM lParam);
    // The tool dialogs' apply (result 0) and OK (1): the chart area gives the record to the
    // main pane's selected tool, which is drawn again, and with 1 keeps it as the kind's
    // defaults in the user's tool settings file; 1.
    LRESULT OnANALToolApply(UINT message, WPARAM result, LPARAM record);

    // ===== Side data: answer adjustments, market and program-trading records, object
    // changes by the host and the FX price side.
public:
    // The names of the adjustment kinds whose decimal digit of code is 1 (units digit
    // first), each followed by a blank; modifyType 31 with a name, else -1.
    static QString GetModifyRateName(int code, int& modifyType);
    // The roll-over gaps the answers use; without one set, the owning chart control's.
    // test seam
    void SetAdjustGapTable(const CAdjustGapTable* table) { m_pAdjustGaps = table; }
    // The first record of a call updates a market object found by name and kind (objKind,
    // the control's third argument), or program-trading series index (0-2): 0 done, -1
    // refused (real time off, or no such object).
    int ProcessRealMarket(const QString& key, const tagRealRecvData_NUM* records, int objKind, int market) override;
    int ProcessRealProgramTrade(int index, const tagRealRecvData_NUM* records, int objKind) override;
    // Renaming (mode 0 the item itself) and recoding an object; market objects changed by
    // name, the host told with code 37 when notify is 1.
    void ChangeTitleName(long mode, long block, long object, const QString& name);
    void ChangeObjectCode(long mode, long block, long object, const QString& code, const QString& name, int market,
                          int division);
    void ChangeMarketPriceObject(ENObjectYScaleType type, const QString& name, int block, ENObjectIndicaType drawType,
                                 COLORREF colour, int style, int weight, int notify, int force);
    void ChangeMarketChartObject(const QString& name, const QString& division, int value, int notify);
    // The price side of a one-tick FX chart; the request's classification follows it
    // (side 0, 1, 2 -> 2, 0, 1; other sides keep it). 1.
    int Change_FX_Buy_Sell(EnFXBuySellType side, int notify, int redraw);
    static int FXSideGubun(int side, int current);

private:
    const CAdjustGapTable* AdjustGaps() const;
    double RealSideKey(const tagRealRecvData_NUM& record);
    bool IsOneTickChart() const;
    void AppendSideRecord(int block, int object, const tagPacketCoreData& record);
    void SendMarketObjectEvent(const tagMarketObjInfo& info);
    // The roll-over state of one answer.
    struct AnswerGapState {
        QString code;
        bool on = false;
        double next = DBL_MAX;
        double sum = 0.0;
        int firstDay = -1, lastDay = -1;
    };
    AnswerGapState m_AnswerGap;
    const CAdjustGapTable* m_pAdjustGaps = nullptr;

    // ===== Mouse, wheel and keys (ChartWndInput.cpp)
public:
    // 1 when the main pane switched that reaction off, or every reaction (type 0).
    int IsEventDisabled(int type) const;
    void OnLButtonDown(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);
    void OnLButtonDblClk(UINT flags, CPoint point);
    void OnRButtonDblClk(UINT flags, CPoint point);
    void OnMouseMove(UINT flags, CPoint point);
    // One view step per wheel message: right for a positive delta, else left; 1 when the
    // view moved.
    int DoMouseWheel(UINT flags, short delta, CPoint screenPoint);
    // WM_MOUSEWHEEL: one view step (DoMouseWheel), then the default processing.
    void OnMouseWheel(UINT flags, short delta, CPoint screenPoint);
    // WM_RBUTTONDOWN: unless the host switched the right press off, the context menu for the
    // chart's state at the point (OnContextMenuPress).
    void OnRButtonDown(UINT flags, CPoint point);
    // The key table for a key-down message given to the window directly (a running chart's
    // keys come through the control's DoTranslateMessage): 1 when the window used the key.
    // for outside callers: a host that hands the window its key messages itself
    int PreTranslateKeyMessage(MSG* message);
    // ChartFrameWindow: the focused frame's key from the control.
    void DoTranslateMessage(MSG* message) override;
    // ChartFrameWindow: the main pane's answer, 1 when the object's logic file is the user's.
    int GetSystemChartObj(int kind, const QString& name) override;
    // ChartFrameWindow: the bar under the data tool tip, and the forced text tip.
    int GetTooltipIndex(int exact) override;
    double GetTooltipDate(int exact) override;
    int SetForceTextTooltip() override;
    // A scroll code and position for the chart area; a linked frame of a synchronised
    // control tells the control (ChartWndViewSync.cpp). 0.
    LRESULT OnChartHScroll(WPARAM code, LPARAM position);
    // ChartFrameWindow: the range between two date-times in view, as another frame's scroll
    // (its scroll code as mode) asks.
    void DoMatchViewDateTime(double start, double end, int mode, int position) override;

private:
    int TranslateChartKey(UINT key);
    LRESULT SendToControl(UINT message, WPARAM wParam, LPARAM lParam);
    // The press of a frame without the focus goes to the control, which moves the focus.
    void NotifyUnfocusedPress(UINT flags, const QPoint& screen);
    // The host's news screen (code 19, a tagFormLinkInfo of kind 3) for the item at the
    // date of the selected news bar, 99999999 when none is selected.
    void SendNewsLink();
    int m_nTranslatedKey = 0;
    // Object drags (ChartWndObjectDrag.cpp): the drag text of the selection (empty for an
    // object that stays), the frame's screen rectangle, the drag's steps, and the delete of
    // a release out of the frames area (false: the release ends at once).
    QString ObjectDragText() const;
    QRect FrameScreenRect() const;
    void TrackObjectDrag(CPoint point);
    void EndObjectDrag(CPoint point);
    bool DeleteDraggedOut();
    int m_bDragActive = 0, m_bCursorReplaced = 0;
    QString m_strDragText;
    // Drops handed to the window (ChartWndDropEvent.cpp).
public:
    void DoDropEvent(const QString& text, const QPoint& screen) override;
    void SetAmount1PointValue(double value) override { m_dAmount1PointValue = value; }
    double GetAmount1PointValue() const { return m_dAmount1PointValue; }
    // WM_CHART_DATA_DROP on the window: lParam the dropped file's wide path, loaded as user
    // data; 1.
    LRESULT OnDataDropEvent(WPARAM wParam, LPARAM lParam);

private:
    // The drag image (ChartWndDragImage.cpp): the item's name over the object's, white on
    // black, a small window under the cursor while the object is outside its frame.
public:
    // 1 when the image was made, 0 for two empty texts.
    int CreateDragImage(const QString& objectText, const QString& itemText);
    void FreeDragImage();
    const QWidget* GetDragImage() const { return m_pDragImage; }

private:
    void MoveDragImage(const QPoint& screen);
    QString DragItemText() const;
    QString DragObjectText() const;
    QWidget* m_pDragImage = nullptr; // owned, a top-level window
    double m_dAmount1PointValue = DBL_MAX;
    friend struct ChartWndDragProbe;

    // Zoom events, title following and the mouse leave (ChartWndZoom.cpp,
    // ChartWndMouseTrack.cpp).
public:
    // WM_CHART_ZOOM: the zoom event (-1 out, 0 all data on/off, 1 in, 2 and 5 a view count,
    // 4 re-check all data in view) with its value; 1.
    LRESULT OnChartZoomChange(int event, int value);
    void DoZoomChange(int kind, int count, int redraw) override;
    // WM_CHART_SCROLL_RANGE: kind 4 with a start of 1 shows all data; any other kind sets
    // the frame's scroll range (start or count in the low word, the view in the high word)
    // and the period's user view count; 1.
    LRESULT OnMsgScrollRange(WPARAM kind, LPARAM range);
    // WM_CHART_TRACE_HIDE: the region and signal task pages ask (reason 6) for the trace,
    // the tool tips and the cross-hair to go while the mouse is over them; 1.
    LRESULT OnTraceToolTipHide(WPARAM reason);
    // WM_CHART_CONTINUE_MODE: 1 lets a right click or Esc end continuous drawing at once,
    // 0 offers it in a one-item popup; 1.
    LRESULT OnAnalContinueMode(WPARAM value);
    // An item of the indicator tree list dropped on this chart: the object it names is
    // added (the drop point is not used); 1 when added, 0 for no record or a folder root.
    LRESULT OnMsgIndicaAdd(WPARAM screenPoint, LPARAM node);
    // The mouse left the window while something followed it: all of that is hidden; 0.
    LRESULT OnMouseLeave();
    int IsMouseTracking() const { return m_bMouseTracking; }

protected:
    void leaveEvent(QEvent* event) override;

private:
    void FollowTitle(int mode, CPoint point);
    void FollowTitleOnPress(CPoint point);
    void FollowTitleOnMove(CPoint point);
    void RequestMouseTracking();
    // The trace and watch windows follow the mouse over the chart (ChartWndDataWindows.cpp);
    // the first returns the value text it took at the point, for the watch.
    QString FollowTraceOnMove(CPoint point);
    void FollowWatchOnMove(CPoint point, const QString& traceText);

    // ===== Commands and context menus (ChartWndCommands.cpp, ChartWndContextMenu.cpp).
public:
    int IsShowDataGridDlg() override { return m_bShowDataGrid; }
    // The command routing: code -1 asks whether the window handles a command's state (only
    // 32783), 0 runs a command. Drawing-tool ids 10001-10079 select their tool with any
    // other code too. Nonzero when handled.
    BOOL OnCmdMsg(UINT id, int code);
    // The right press at a client point: the menu for the chart's state is built and, when
    // exec is 1, shown. The menu built (null for none); it stays valid until the next press.
    QMenu* OnContextMenuPress(const QPoint& point, int exec);
    // The general context menu edited for this press (the edits of earlier presses kept).
    QMenu* PrepareGeneralMenu();
    // 1 when the host asked for that text in a mini chart's menu (in any letter case).
    int IsFormMenuItem(const QString& text) const;
    // 1 for the screens that offer no "현재차트저장".
    static int IsUnsaveTRNumber(int number);
    // Orders from the chart (ChartWndOrders.cpp): plain hand-overs to the main pane.
    void SetOrderAccount(const QString& account) override;
    void SetOrderPassword(const QString& password) override;
    void DoOrderAcceptEvent(int event, const QString& key) override;
    void DoOrderAcceptReal(const tagOrderLinkInfo& info) override;
    int DoOrderAddEvent(const tagOrderLinkInfo& info) override;
    // The menus of a comparison frame (frame type 2; only over a comparison chart, else
    // null) and of a graph frame (type 6; the market map's own), built for this press.
    QMenu* ShowCompareFrameMenu(const QPoint& point);
    QMenu* ShowGraphFrameMenu(const QPoint& point);

private:
    CChartCtrl* OwnerChartCtrl() const;
    void EndContinuousDrawing();
    // A right press ends continuous drawing (always the continuous straight line; the other
    // tools while a right click ends it at once): true when it did, and no menu follows.
    bool EndContinuousOnRightPress();
    BOOL RunCommand(UINT id);
    BOOL RunObjectCommand(UINT id);
    // FALSE only when the row refused (an item rotation that cannot start).
    BOOL RunMainCommand(UINT id);
    void AddFavouriteIndicator(UINT id);
    void ToggleCurrencyScale();
    void RunBasicChart();
    void FillMenuResources();
    // The window's rows that open the configuration or save the chart
    // (ChartWndSettingsCommands.cpp): true when the row was one of them.
    bool RunSettingsCommand(UINT id);

    // Command rows' dialogs and print (ChartWndCommandRows.cpp, ChartWndOptimize.cpp).
public:
    // The special price chart's calculation dialog over the main pane: 1.
    int CallCalcPriceDlg();
    // The main pane's base-line dialog, modal over this window with a copy of the pane's
    // base-line record; Apply and OK come back as WM_CHART_BASELINE_APPLY. 1, or 0 without a
    // pane.
    int CallNoticeLineDlg();
    // The owning control's window printed as a picture, landscape, with the print dialog.
    void PrintChart();
    // The panes arranged 0 horizontally, 1 vertically, 2 tiled; redraw 1 shows it at once.
    void ChangeBlockArrange(int type, int redraw);
    // The selected drawing's property dialog (command 32772).
    void CallDrawingProperty();
    // The selected strategy's own settings in the optimizer; the pane takes them on OK.
    void OptimizeSelectedStrategy();

private:
    // The optimizer's inputs from the frame's item, bars and control; false without bars.
    bool FillOptimizeDlg(COptimizeMainDlg& dialog);
    std::unique_ptr<QMenu> m_menuObject;
    // The popup of a selected drawing or chart object: delete, properties, and by the
    // object's kind copy, favourite, news screen, strategy conditions, formula and help.
    void FillObjectMenu(QMenu& menu);
    int m_bMenusFilled = 0;

    // The chart objects' property dialogs (ChartWndObjectDialogs.cpp).
public:
    // WM_CHART_INDICA_APPLY and WM_CHART_MARKET_INDICA_APPLY from an object dialog (wParam 1
    // OK, 0 Apply): the chart area gives the record to the main pane's selected object and,
    // on OK, writes the user's default copy; the chart is drawn again. 0 when the indicator's
    // copy could not be written.
    LRESULT OnObjectDialogApply(UINT message, WPARAM save, LPARAM record);
    // A double click that hit an indicator, signal, pattern or region object opens the
    // object's own dialog through the chart dialog factory.
    void OnObjectDoubleClicked();

    // ===== Drawing tools, function tools, item rotation and the dialogs' apply messages
    // (ChartWndToolSelect.cpp, ChartWndFunctionTools.cpp, ChartWndCompareRotate.cpp,
    // ChartWndObjectApply.cpp).
public:
    // Arms a drawing tool or runs a management entry (0 the tool-set manager, 1 undo, 2
    // delete all, 3 delete, 100 continuous drawing): the kind in force before, 1 for undo,
    // 0 for the manager, -1 without an owning control.
    int ChangeANALToolType(ENANALToolType kind, int flag) override;
    int GetANALToolType() override;
    // One function tool (100-159); number DBL_MAX when the tool takes none.
    void ChangeFUNCToolType(int tool, int value, double number) override;
    void SetShowTitleBar(int show) override { m_bShowTitleBar = show; }
    int GetCompareScaleType() override;
    // A saved tool set named by its trend-line file key ("market_code_name_period_unit"):
    // the main pane's drawings are replaced by the set's; with apply 1 the chart also
    // switches to the set's item and period and the host is asked for them (code 1). A key
    // without market and code changes nothing.
    void MakeChartANALApply(const QString& key, int apply) override;
    // The item rotation of a comparison chart (timer 12) and its region split; the two
    // exclude each other. The toggle: 1 done, 0 refused; the split: s, or -1 refused.
    int DoCompareAutoRotate();
    void RestartCompareAutoRotate() override;
    void KillCompareAutoRotate() override;
    void ChangeSpeedAutoRotate(int milliseconds);
    void InitRotateLineStyle();
    int ReposCompareLists(int split, int resize) override;
    void RotateCompareItem();
    int IsCompareAutoRotate() const override { return m_bBlink; }
    int IsCompareSplit() const { return m_bCompareSplit; }
    int GetCompareRotateTime() const { return m_nBlinkTime; }
    int GetCompareRotateIndex() const { return m_nBlinkCount; }
    // The apply messages of the tool and object dialogs this file set handles; false for
    // any other message.
    bool OnToolObjectMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    // The special chart's calculation settings from its dialog (wParam 0 Apply, 1 OK, which
    // also writes them to the price property file); always 0.
    LRESULT OnComplexCalcChange(WPARAM wParam, LPARAM lParam);

    // The swing-point and issue dialogs of the main pane's price marks, modal; nothing on a
    // special chart (ChartWndFunctionOptions.cpp).
    void ShowSwingDlg();
    void ShowIssueDlg();
    int IsTimeFractal() const { return m_bTimeFractal; }

private:
    void NoticeOptionChange();
    // Function tools with rules of their own (ChartWndFunctionOptions.cpp): each answers
    // whether it changed something the tool bars show.
    void ChangeCrossHairTool(int tool, int value);
    bool ChangeYAxisTool(int value);
    bool ChangeAdjustedPriceTool(int value);
    void ChangeSwingTool(int value);
    void ResetChartTool();
    int m_bShowTitleBar = 1;
    int m_bBlink = 0;
    QString m_strBlinkCode;
    int m_nBlinkCount = -1;
    int m_nBlinkTime = 2000;
    int m_nBlinkScaleType = -1;
    int m_bCompareSplit = 0;
    int m_bTimeFractal = 0;
    int m_nSavedYLayer = -1;

    // The configuration: the setting a host hands in and the dialog the frame asks its
    // control for (ChartWndConfig.cpp).
public:
    // The window keeps a copy of the record as its setting.
    void SetChartGlobalProperty(const CProperty_BASE& record) override;
    // what 0: the chart's configuration, 1: the indicators', other values: the selected
    // object's (the selection's kind, pane, index and name).
    void ConfigChartProperty(int what);
    // Trend lines kept across a restart: the item's drawings saved while the item link is
    // on; those of a new item loaded with its first main answer (finish 0 or 100).
    void SaveToolsOfItemLink();
    void LoadToolsAfterFirstAnswer(int finish);
    int m_bLoadToolsAfterAnswer = 0;
    // The drawings on the chart stay when those of the new period are loaded.
    int m_bLoadToolsKeep = 0;
    // The data grid before a request: an open grid empties its rows, and the grid names the
    // item and period asked for; with create the grid is made when missing.
    void ResetDataGridFor(const QString& name, bool create);

    // Chart templates, per-period settings files, trend-line files and portfolio marks
    // (ChartWndTemplates.cpp, ChartWndPeriodFiles.cpp, ChartWndTrendLines.cpp,
    // ChartWndPortfolio.cpp).
public:
    // Writes the live chart as the user's template strName ("<name>.tmp" in the user's
    // template folder); false for a name that is not a plain file name or a failed write.
    bool SaveChartTempl(const QString& strName, const QString& strComment) override;
    // Reads a template (the user's, else the shared one) and applies it. bFullPath 1 takes
    // strName as the file itself (internal callers only); a plain name holding separators
    // or ".." is refused, and so is a damaged file: nothing is applied (false).
    bool LoadChartTemplEvent(const QString& strName, int nChangeType, int bFullPath) override;
    // Applies a template record: the chart's look and options, the item and period kept.
    void ChangeChartTemplProperty(CProperty_BASE* record, int nChangeType);
    // 1 when the user's template of that name was deleted, 0 otherwise.
    int DeleteChartTempl(const QString& strName) override;
    // Applies the user's basic template of the item's market ("BASIC__<market>").
    void InitIndustryTempl();
    // The template file of a plain name in the user's or the shared folder.
    QString TemplatePath(const QString& strName, int shared) const;

    // The live setting written to / read from a per-period settings file (full path). A
    // missing file applies the default setting; a damaged one is refused (false).
    bool SaveChartPropertyFile(const QString& strPath) override;
    bool LoadChartPropertyFile(const QString& strPath, int nReserved, int nFXBuySellType) override;

    // The trend-line key of the current item: "<market>_<code>_<name>[_<unit>_<count>]";
    // the short item form when itemKey is 1, or with -1 when the pane keeps its tools
    // across period changes.
    QString TrendLineKey(int nPeriodSel, int itemKey = -1) const;
    // The trend-line file of a key in the save folder.
    QString TrendLinePath(const QString& strKey) const;
    // The current item's drawings saved under its key (see TrendLineKey); returns the key.
    QString SaveANALToolsOfCode(int nPeriodSel) override;
    // False when the chart had no data or the file could not be written.
    bool SaveAutoAnalTools(const QString& strKey);
    void LoadAutoAnalList(const QString& strKey, int bKeepTools) override;
    // False when the file is missing, oversized or damaged (the chart keeps its tools).
    bool LoadAutoAnalTools(const QString& strKey);
    // Deletes every trend-line file of an item code (every market, period and name).
    void DeleteANALFilesOfCode(const QString& strCode);
    // Deletes the current item's trend-line file of the current period (its period key,
    // also for a pane that keeps its tools across periods): the file of a drawing the user
    // deleted last, which would bring the drawing back where it is read.
    void DeletePeriodTrendLineFile();
    void SaveFXOrderANALInfo();
    void LoadFXOrderANALInfo();

    // The buy and sell marks of the shown item from the user's "Portfolio.dat".
    void LoadConcernPortfolio();
    // The price moving average's property dialog, modal.
    void LoadFMIndicaDlg(int nUnused);

    // The request options, data-window switches and buy/sell types of a settings record
    // taken by the window and its main pane.
    void TakeRecordOptions(CProperty_BASE& p);
    // The main pane switched to chart kind `kind` (mode 0), or its overlay of a special
    // chart set (mode 1, -1 none); the pane's previous kind.
    int ChangePriceKindType(int kind, int mode);
    // After a build of a special chart's own series: the view over every element when they
    // fit the pane, else over the newest that fit, scrolled to the newest.
    void FitSpecialView();

    // Same-configuration propagation and period changes (ChartWndSameConfig.cpp).
    int GetEventHistorySize() override;
    int GetEventHistoryOrder() override;
    tagEventHistoryInfo GetEventHistoryData(int index) override;
    void SetEventHistoryOrder(int order) override;
    void AddEventHistoryData(const tagEventHistoryInfo& rule) override;
    void SetChartFrameName(const QString& title) override;
    // The rules the pane watches, all dropped.
    void InitEventHistoryData() override;
    // "<name>.sap" of the save folder: a chart without drawings leaves none; a read
    // replaces the drawings (a missing file leaves the chart without any).
    void SaveANALToolsFile(const QString& strName) override;
    void LoadANALToolsFile(const QString& strName) override;
    void ResetANALLists(int nearest, int redraw) override;
    QList<CANALDraw*>* GetANALNewObjectList() override;
    void SetANALObjectLists(QList<CANALDraw*>* list, int freeList) override;
    void DeleteANALObjectLists(QList<CANALDraw*>* list) override;
    // Reads a drawing-tool file that is there: false when it is oversized (with the
    // message) or damaged.
    bool ReadTrendLineFile(const QString& path, CProperty_BASE& record);

    // Configuration entry: the compact dialog of a mini chart (bind mode for frame type 7)
    // and the market-map settings of a special chart (ChartWndConfig.cpp).
    void RunCompactConfigDialog();
    void ShowMarketMapDlg();

    // ===== Objects, tool links and special charts asked for by the control (ChartWndCtrlObjects.cpp)
    // The main pane's market object of that name; the default record when there is none.
    tagMarketObjInfo GetMarketChartObject(const QString& name) override;
    // The control's symbol palette settings for the chart area (mode as the palette sent it).
    void ChangeANALInfo_Symbol(const tagANALSymbolInfo* record, int mode, int toSelected) override;
    // Drawings saved and loaded per item (item link) and kept across periods (period change).
    int IsANALItemLink() override { return m_bItemLink; }
    void SetANALItemLink(int link) override { m_bItemLink = link; }
    int IsANALPeriodChange() override;
    void SetANALPeriodChange(int change) override;
    // The special-chart overlay of the normal chart (10-15) computed anew; -1 (none) and
    // kinds without an overlay compute nothing.
    void AddComplexCalcObject(int kind);
};
