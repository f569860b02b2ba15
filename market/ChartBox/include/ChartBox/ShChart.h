#pragma once

#include "ChartBox/PropertyObject.h"
#include "ChartBox/SheetObjects.h"
#include "FormControls/CtrlBase.h"
#include "platform/Export.h"
#include "platform/Window.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QSize>
#include <QWidget>

#include <memory>

class CCharTotProperty;
class COpenDataWnd;
class IChartCtrl;
struct tagCommRequest;
class IGraphCtrl;
class IApplication;
struct tagCommRequest;
class QPaintEvent;
class QTimer;
class QContextMenuEvent;

namespace chartbox {
class ChartClock;
class ChartCompareFeed;
class ChartFollowUps;
class ChartObjectQuery;
class MarketMapQuery;
class GraphFeed;
class ChartQuery;
class ChartOrders;
class ChartOrderFeed;
class ChartOpenOrders;
struct ChartTrRequest;
struct ChartSideRequest;
struct MarketMapRequest;
}

// The chart of a screen ("ChartBox.ShChart.1"): it hosts a chart control of the chart
// control library (loaded by name) that fills the box, sets up the control's folders from
// the installation's memory and the screen's number, starts the item of its properties in
// the control's first frame and answers the frames' data requests with the chart TR
// "420010" through a data hub of its own. Without the library the box stays empty.
//
// Sheet mode: created from code with the control id 1000 (as the setting dialogs make
// their previews; a form's own controls, numbered from 1000 by their container, are not
// taken for previews), or with the property SheetMode 1, the box makes no chart control: it holds
// its own object model (sheets, panes, graphs, axes; SheetObjects.h) and draws it itself.
// The chart is the model's root object ("SHCHART"): its value properties ("FONT", "RECT"),
// its sheets, its layout manager ("LAYOUTMGR") and, while shown, the objects "TOOLBAR"
// and "SHEETPAGER".
class KAVRA_EXPORT CShChart : public QWidget, public CCtrlBase, public IWindowProc, public CPropertyObject {
public:
    CShChart();
    ~CShChart() override;
    // The control's name (the form's), not the model object's "SHCHART".
    using CCtrlBase::GetName;
    // The control id that makes a sheet chart of a chart made from code.
    static constexpr int kSheetChartId = 1000;

    // ---- control base operations replaced
    int Create(HWND parent, IFormCtrl* form, int id) override;
    // At run time the item of the properties is started once the form is loaded.
    void AfterLoad() override;
    void InitTypeLibrary() override;
    // The hosted chart shows its own context menus on its frames and consumes the right
    // button there: the screen's menu stays away from the box while a chart is hosted.
    int IsIgnoreRMenu(const CPoint* point) override;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // ---- properties, in their fixed order
    // The item code; set at run time it starts the item again.
    virtual int getCode(QString& out);
    virtual int setCode(const QString& text);
    // The item's market number as the chart names markets (1001 for a stock of the exchange).
    virtual int getMarket(QString& out);
    virtual int setMarket(const QString& text);
    // 0 tick, 1 second, 2 minute, 3 hour, 4 day, 5 week, 6 month, 7 quarter, 8 year.
    virtual int getPeriodType(QString& out);
    virtual int setPeriodType(const QString& text);
    // Bars of that many units (5 for 5-minute bars).
    virtual int getPeriodValue(QString& out);
    virtual int setPeriodValue(const QString& text);
    // 0 the full chart (the default), 1 the mini chart: one frame without title bar, top
    // bar, task bar or tool bar, whose settings are the compact dialogs. Read when the box
    // makes its chart control; other values are refused and logged.
    virtual int getMiniChart(QString& out);
    virtual int setMiniChart(const QString& text);
    // The layout code of the frames (-1 one frame, the default; 26 four frames in a 2 x 2
    // grid ...): every frame shows the box's item. Codes the chart does not know are refused
    // and logged.
    virtual int getFrameLayout(QString& out);
    virtual int setFrameLayout(const QString& text);
    // 0 a chart control (the default), 1 a graph control for general graphs: one graph frame
    // fed with the item's bars by the box. Read when the box makes its control; other
    // values are refused and logged.
    virtual int getGraphCtrl(QString& out);
    virtual int setGraphCtrl(const QString& text);
    // 0 a chart of its own (the default), 1 a trade-alert chart: the chart control offers
    // indicators and user functions only (no signals, regions, patterns, fills or
    // strategies) in its formula manager and object pickers. Read when the box makes its
    // chart control; other values are refused and logged.
    virtual int getTradeAlert(QString& out);
    virtual int setTradeAlert(const QString& text);
    // -1 no FX order chart (the default), 0 or 1 an FX order chart, whose bars carry no
    // volume: the control leaves the volume-based functions and data words out of its
    // formula manager's catalogue and editors. Read when the box makes its chart control;
    // other values are refused and logged.
    virtual int getFXOrderChart(QString& out);
    virtual int setFXOrderChart(const QString& text);
    // FrameType: the kind of frame the chart shows, 0 a chart frame, 2 a comparison frame
    // (a compact comparison chart: its menu switches the item rotation, "자동전환").
    virtual int getFrameType(QString& out);
    virtual int setFrameType(const QString& text);
    // (Registered last, after the sheet mode's two.)
    // 0 a futures item as its own contract (the default), 1 as the continuous contract of
    // its months (the request's classification 1): its answers take the roll-over gaps of
    // the user's gap file when the chart's continuous-futures option is on. Read when the
    // item starts; other values are refused and logged.
    virtual int getContinuous(QString& out);
    virtual int setContinuous(const QString& text);
    // The control's host-wide settings (ShChartHostSettings.cpp). OrderStatus: 0 (the
    // default) or 1, the order mode of an FX order chart: with 1 its right-click menu offers
    // "매수주문" and "매도주문"; a script may switch it while the chart runs. Navigate: 0, 1
    // (the default) or 2, what an item dropped or chosen in a frame does (0 a new frame where
    // one is free, 1 the focused frame's item, 2 a compared item); read back from the control,
    // whose events may switch it. HideFunctions: comma-separated ids of the drawing and
    // function tools the screen hides (left out of the tool bar); read when the box makes
    // its control. MinTickCodes: comma-separated codes of market 1013 whose tick and minute
    // periods a same-configuration copy may apply. FxItemList: the FX items of the task bar's
    // "FX종목" folder (7-character codes back to back), shown on an FX order chart; read when
    // the box makes its control.
    virtual int getOrderStatus(QString& out);
    virtual int setOrderStatus(const QString& text);
    virtual int getNavigate(QString& out);
    virtual int setNavigate(const QString& text);
    virtual int getHideFunctions(QString& out);
    virtual int setHideFunctions(const QString& text);
    virtual int getMinTickCodes(QString& out);
    virtual int setMinTickCodes(const QString& text);
    virtual int getFxItemList(QString& out);
    virtual int setFxItemList(const QString& text);

    // ---- the data road
    // The hosted chart control; null without the library.
    IChartCtrl* GetChart() const { return m_pChart; }
    // The hosted graph control (GraphCtrl 1); null otherwise or without the library.
    IGraphCtrl* GetGraph() const { return m_pGraph; }
    COpenDataWnd* DataWnd() const { return m_pDataWnd; }
    chartbox::ChartQuery* Query() const { return m_pQuery.get(); }
    chartbox::ChartFollowUps* FollowUps() const { return m_pFollowUps.get(); }
    // Comparison items and market objects of the frames.
    chartbox::ChartObjectQuery* ObjectQuery() const { return m_pObjects.get(); }
    // Shows the properties' item in the first frame and asks for its data; 0 without a
    // chart control, a frame or a code.
    int StartItem();
    // Shows an item in a frame and asks for its data: in the given period (a period type of
    // -1 keeps the frame's), under the given name (or the master's); `applied` takes the
    // record the frame was given; `kind` is the request's classification (1 a continuous
    // contract). The frame's id, or -1.
    int LoadItem(int frameId, const QString& code, const QString& name, int market, int periodType, int periodValue,
                 tagCommRequest* applied = nullptr, int kind = 0);
    // Sends a chart TR request through the data hub; its sequence number, -1 without one.
    virtual int SendTr(const chartbox::ChartTrRequest& request);
    // The same for the chart side data TR (a frame's follow-ups besides prices).
    virtual int SendSideTr(const chartbox::ChartSideRequest& request);
    // The same for the market map TR (a frame shown as a market map).
    virtual int SendMarketMapTr(const chartbox::MarketMapRequest& request);
    // A TR answer of that sequence number: the chart TR's go to the frame that asked.
    void OnTrAnswer(const QString& trCode, int seq, const QByteArray& record);
    // A frame's item takes the trades of its code from now on (one item at a time: a new
    // one replaces the registration of the one before): real type 17 for a stock, 40 for a
    // derivative (a futures code of the application).
    void RegisterReal(int frameId, const QString& code, const QString& name, int market);
    // A real-time record of the data hub: a trade of the registered type and code goes to
    // the chart control, and its time sets the market clock.
    void OnRealRecord(const QString& realType, const char* bytes, int length);
    // The code whose trades the box takes (test seam: tests wait on the registration).
    QString RealCode() const { return m_strRealCode; }
    QString RealType() const { return m_strRealType; }
    // A frame's compared item has its bars: the frame's real-time key of the item (kind 2)
    // and the item's trades from the data hub (ShChartCompareFeed.cpp); ReleaseCompareReal
    // lets them go (empty code: every compared item of the frame).
    void RegisterCompareReal(int frameId, const QString& code, const QString& name, int market);
    void ReleaseCompareReal(int frameId, const QString& code = QString());
    // The compared items' trades followed (test seam: tests read which keys are held).
    chartbox::ChartCompareFeed* CompareFeed() const { return m_pCompareFeed.get(); }
    // The market clock between trade records (null in the designer).
    chartbox::ChartClock* Clock() const { return m_pClock.get(); }

    // ---- form-script operations on the focused frame (ShChartScriptOps.cpp)
    // AddIndicator(name [, value scale]): an indicator by its logic's name, in every linked
    // frame while the focused one is linked.
    int fnAddIndicator(void* args, const QString& format, void*& result);
    // AddCompareItem(code, name [, market]): the item drawn over the main item, its bars
    // asked for at once in the frame's period.
    int fnAddCompareItem(void* args, const QString& format, void*& result);
    // RemoveCompareItem(code [, market]): takes that compared item off the focused frame;
    // RemoveCompareAt(pane, n): takes the n-th compared item of the pane off (-1: the price
    // pane). Both give "1" when an item went, "0" when none did.
    int fnRemoveCompareItem(void* args, const QString& format, void*& result);
    int fnRemoveCompareAt(void* args, const QString& format, void*& result);
    // FindObject(kind, name): where the focused frame shows the object, "pane,position"
    // (the price and the volume by kind alone), "" when it does not. ObjectCount(pane): the
    // number of objects in that pane of the focused frame, -1 without the frame.
    int fnFindObject(void* args, const QString& format, void*& result);
    int fnObjectCount(void* args, const QString& format, void*& result);
    // PaneName(pane): the name the focused frame's setting gives that pane ("가격차트" for
    // the price pane, "거래량" for the volume, else its first indicator's name with "(외 n)"
    // for the others), "" when the frame has no such pane.
    int fnPaneName(void* args, const QString& format, void*& result);
    // AddTrendLine(): the next two clicks draw a trend line.
    int fnAddTrendLine(void* args, const QString& format, void*& result);
    // ShowFormMenu(kind): the control's "환경설정" menu (0) or its "차트틀" menu of named
    // workspaces (1), at the pointer; the row picked runs in the control.
    int fnShowFormMenu(void* args, const QString& format, void*& result);
    // AddOrderLine(): the next click in the price pane places an order line (its order dialog
    // first).
    int fnAddOrderLine(void* args, const QString& format, void*& result);
    // ShowReplay(): the focused frame's chart replay panel on or off (the chart window's
    // replay command).
    int fnShowReplay(void* args, const QString& format, void*& result);
    // SplitCompared(split): 1 gives every compared item of the focused frame a pane of its
    // own ("영역분할"), 0 takes them back into the price pane; what the chart answers (1 or 0,
    // -1 refused while the items rotate).
    int fnSplitCompared(void* args, const QString& format, void*& result);
    // ShowBaseLineDlg(): the focused frame's base-line dialog ("기준선 설정", modal); its
    // "Show/Hide" switches the base lines of the frame's price pane on or off.
    int fnShowBaseLineDlg(void* args, const QString& format, void*& result);
    // SetBlockRatio(nBlock, dTop, dBottom): the pane of that index (0 the price pane) of the
    // focused frame between the two fractions of the chart's height, the panes laid out
    // again. SetYScaleRatio(nBlock, dRatio): the share of the pane's height its values
    // take. Values outside 0 to 1 are refused and logged.
    int fnSetBlockRatio(void* args, const QString& format, void*& result);
    int fnSetYScaleRatio(void* args, const QString& format, void*& result);
    // The focused frame's id for a pane method of the script with at least count arguments,
    // the first a pane index; -1 (logged) without them.
    int ScriptPaneFrame(void* args, const QString& format, QVariantList& values, int count);
    // EditPeriodChoices(): the control's data-period dialog over the box's eight minute and
    // eight tick period choices; "1" when the user took the values (OK), "0" otherwise.
    // PeriodChoices(kind): the choices as "1,3,5,..." (0 minute, else tick).
    int fnEditPeriodChoices(void* args, const QString& format, void*& result);
    int fnPeriodChoices(void* args, const QString& format, void*& result);
    // ShowDataGrids(show): 0 hides every frame's data grid, 1 shows again those it hid.
    int fnShowDataGrids(void* args, const QString& format, void*& result);
    // ChangePeriod(period [, value]): the focused frame shows the period (0 tick ... 8 year,
    // value units per bar, 1 by default) and asks for its bars; with the chart's setting per
    // period on, the frame keeps the old period's look and takes the new one's.
    int fnChangePeriod(void* args, const QString& format, void*& result);
    // AccountInfo(text): the login's account entry ("number name") holding the number, dashes
    // left out; "" when none. AccountCount(kind): how many accounts the chart holds (0 the
    // numbers, else the entries).
    int fnAccountInfo(void* args, const QString& format, void*& result);
    int fnAccountCount(void* args, const QString& format, void*& result);
    // SetOrderAccount(account [, frame id]) and SetOrderPassword(password [, frame id]): the
    // account and password of the orders placed from the chart, in every frame (also those
    // made later) or in the frame of the id.
    int fnSetOrderAccount(void* args, const QString& format, void*& result);
    int fnSetOrderPassword(void* args, const QString& format, void*& result);
    chartbox::ChartOrders* Orders() const { return m_pOrders.get(); }

    // ---- form-script operations on the frames as a whole (ShChartFrameOps.cpp)
    // AddFrame(): one more frame showing the focused frame's item (at most twelve).
    int fnAddFrame(void* args, const QString& format, void*& result);
    // LinkFrames([on]): every frame's link box ticked (1, the default) or cleared (0).
    int fnLinkFrames(void* args, const QString& format, void*& result);
    // MakeSameConfig(kind): the linked frames follow the focused one: 28 its item, 29 its
    // period, 30 its whole settings, 31 its date range, 32 its drawings.
    int fnMakeSameConfig(void* args, const QString& format, void*& result);
    // SetSkinColors(background, text, grid, rising, falling, price line, off-band) and
    // SetSkinColor(colour, style, slot): every frame's chart recoloured and drawn.
    int fnSetSkinColors(void* args, const QString& format, void*& result);
    int fnSetSkinColor(void* args, const QString& format, void*& result);
    // CopyFrameSettings(): every other frame takes the focused frame's whole setting (item,
    // period, panes, objects, colours) and shows it on the data it holds.
    int fnCopyFrameSettings(void* args, const QString& format, void*& result);
    // SaveDrawings(): when the chart changed (the focused frame holds drawings), the focused
    // frame's drawings are written at once to its item's drawing file, where another chart of
    // the item finds them.
    int fnSaveDrawings(void* args, const QString& format, void*& result);
    // KeepArrangement(): the box keeps the chart's whole arrangement as it is now (the frames,
    // their layout and focus, the bars, every frame's setting) and answers the number of
    // frames kept; a later keep replaces it. RestoreArrangement(): the chart is built again
    // from the kept arrangement (its frames ask for their bars again) and the box lets the
    // record go, so a second restore needs a new keep; "0" when nothing is kept.
    int fnKeepArrangement(void* args, const QString& format, void*& result);
    int fnRestoreArrangement(void* args, const QString& format, void*& result);

    // ---- sheet mode (ShChartSheets.cpp)
    // 0 a chart control (the default), 1 the box's own sheets. Read when the box is created.
    virtual int getSheetMode(QString& out);
    virtual int setSheetMode(const QString& text);
    // The sheets' saved properties (SaveSheetProperties); set, they rebuild the sheets.
    virtual int getSheetLayout(QString& out);
    virtual int setSheetLayout(const QString& text);
    bool IsSheetMode() const { return m_bSheetMode != 0; }
    CShChart* AsShChart() override { return this; }
    int GetSheetCnt() const { return int(m_sheets.size()); }
    CSheet* GetSheet(int index) const;
    // A new sheet over the chart's rectangle (with no pane yet), its property appended.
    CSheet* AppendEmptySheet();
    // A new pane at the bottom of the sheet; null for a sheet of another chart.
    CSubFrame* AppendEmptyFrame(CSheet* sheet);
    // A new sheet under the sheet, in the lower half of its place, with its bars ("New
    // Sheet" of the append dialog); null for a sheet the chart does not hold.
    CSheet* AppendSheetBelow(CSheet* sheet);
    // A new X axis of the sheet named by its kind in upper case ("XAxisCandleVolume" gives
    // "XAXISCANDLEVOLUME", "" gives "XAXIS", another word "XAXIS" and the word); null for a
    // sheet of another chart.
    CXAxis* AppendEmptyXAxis(CSheet* sheet, const QString& kind = QString());
    CYAxis* AppendEmptyYAxis(CSheet* sheet);
    CSheetScrollBar* AppendEmptyScrollBar(CSheet* sheet);
    // Removes the sheet; 0 when it is not this chart's.
    int DeleteSheet(CSheet* sheet);
    CLayoutMgr* GetLayoutMgr() const { return m_pLayoutMgr.get(); }
    // Redraws the chart (and, in sheet mode, lays nothing out anew).
    void Invalidate();
    void ShowToolBar();
    void HideToolBar();
    void ShowPager();
    void HidePager();
    bool IsToolBarShown() const { return m_bToolBar; }
    bool IsPagerShown() const { return m_bPager; }
    // The application object of the chart's form, null without one.
    IApplication* GetApplication() const;
    // The chart's bars as its sheets' data (the sample's chart TR answers, oldest first).
    void SetSheetData(const CDataSet& data);
    // The chart's property texts as a form file's text ("[SHCHART]" section with one line per
    // property, then a section per sheet and pane), and read back from one: 0 (nothing
    // changed) for a text that is not such a file.
    QString SaveSheetProperties() const;
    int LoadSheetProperties(const QString& text);
    // What the right-click menu of a running sheet chart does for one of its entries: opens
    // the setting dialog of that type id through the application object as a host does
    // (created, given the live objects, run modally, its results taken on OK, destroyed);
    // without the dialog plug-in it logs and does nothing. Answers the dialog's end code, 0
    // without a dialog.
    int OpenSetupDialog(const QString& typeId);
    // The same for the graph given (the pane's own graph when null): the property dialog
    // edits that graph; the append dialog adds to its pane.
    int OpenSetupDialog(const QString& typeId, CGraphBase* graph);
    // The terminal's theme changed: the chart control repaints its title bars and task bar
    // with the new colours (ChangeColorTbl).
    void OnThemeChanged() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The chart control over the whole box, told its new size.
    void FitChart();
    // The control's notification 0x827: code 3 asks for data (of the main item or of a
    // comparison item), 5 and 40 follow a frame's answer, 8 lets a frame go, 37 asks for a
    // market object's data, 48 asks for older data, 60 closes the screen (the user closed
    // the chart's last frame).
    LRESULT OnChartNotify(WPARAM wParam, LPARAM lParam);

    IChartCtrl* m_pChart = nullptr;
    // Screen links: the TR codes the user linked to this screen, in the user's order.
    QStringList m_formLinks;
    IGraphCtrl* m_pGraph = nullptr;
    std::unique_ptr<chartbox::GraphFeed> m_pGraphFeed;
    int m_bGraphCtrl = 0;
    // The graph control in the host's order: folders, screen number, its folders made, its
    // initialisation.
    void CreateGraph(IFormCtrl* form);
    int StartGraphItem();
    // A property of 0 or 1: anything else is refused and logged, the value stays.
    int SetSwitch(const char* property, const QString& text, int& value);
    // The hosted control's window (chart or graph control), null without one.
    QWidget* ControlWindow() const;
    // The chart window of the chart control's focused frame, 0 without one.
    HWND FocusedChartWindow() const;
    COpenDataWnd* m_pDataWnd = nullptr;
    std::unique_ptr<chartbox::ChartQuery> m_pQuery;
    std::unique_ptr<chartbox::ChartFollowUps> m_pFollowUps;
    std::unique_ptr<chartbox::ChartObjectQuery> m_pObjects;
    std::unique_ptr<chartbox::MarketMapQuery> m_pMarketMap;
    // The orders the chart places: its account, order-line prices, confirmed new orders.
    std::unique_ptr<chartbox::ChartOrders> m_pOrders;
    // The account's order notices ("A" and "M" of the data hub) as order lines and marks.
    std::unique_ptr<chartbox::ChartOrderFeed> m_pOrderFeed;
    // The account's orders open before the chart showed its item, as order lines.
    std::unique_ptr<chartbox::ChartOpenOrders> m_pOpenOrders;
    // The arrangement KeepArrangement took from the chart (the box owns the record).
    std::unique_ptr<CCharTotProperty> m_pKeptArrangement;
    // The account or the password given: the open orders are asked for once the typing
    // pauses, not with every key.
    QTimer* m_pOpenOrdersPause = nullptr;
    // The open orders of the item (every frame's item without one), asked with the account
    // and password of the chart's orders.
    void AskOpenOrders(const QString& code = QString());
    // SetOrderAccount and SetOrderPassword: the text into the box's orders and the frames.
    int ApplyOrderSetting(void* args, const QString& format, void (chartbox::ChartOrders::*set)(const QString&));
    QString m_strCode;
    int m_nMarket = 1001;
    int m_nPeriodType = 4;
    int m_nPeriodValue = 1;
    int m_bMiniChart = 0;
    int m_bTradeAlert = 0;
    int m_nFXOrderChart = -1;
    int m_nFrameType = 0;
    int m_bOrderStatus = 0;
    int m_nNavigate = 1;
    QString m_strHideFunctions;
    QString m_strMinTickCodes;
    QString m_strFxItemList;
    int m_arMinuteChoices[8] = {1, 3, 5, 10, 15, 30, 60, 120};
    int m_arTickChoices[8] = {1, 3, 5, 10, 15, 30, 60, 120};
    // The frame takes the record (marked as a new query) and asks for its bars from the
    // newest back.
    void RequestNewestBars(int frameId, tagCommRequest& record);
    // The properties' host-wide settings into a new control, before its bars are made.
    void ApplyHostSettings();
    // The control's list of codes that may show tick and minute periods: MinTickCodes.
    void ApplyMinTickCodes();
    int m_nFrameLayout = -1;
    int m_bContinuous = 0;
    bool m_bLoaded = false;
    // The watch-list page holds groups without items, which the control keeps.
    bool m_bWatchGroupsKept = false;
    // The code whose trades the box registered with the data hub, and their real type.
    QString m_strRealCode;
    QString m_strRealType;
    // The frame of the main item's trades, and the server's day the control was handed.
    int m_nRealFrameId = -1;
    QDate m_serverDay;
    std::unique_ptr<chartbox::ChartClock> m_pClock;
    std::unique_ptr<chartbox::ChartCompareFeed> m_pCompareFeed;
    // The real type of a code's trade records: 17 for a stock, 40 for a futures code.
    QString TradeTypeOf(const QString& code) const;
    void UnregisterReal();
    // Closes the screen that holds the box, through the screen's frame.
    void CloseScreen();

    // ---- sheet mode
    int m_bSheetMode = 0;
    std::vector<std::unique_ptr<CSheet>> m_sheets;
    std::unique_ptr<CLayoutMgr> m_pLayoutMgr;
    bool m_bToolBar = false;
    bool m_bPager = false;
    // The tool bar and the sheet pager as the chart's child objects while shown.
    std::unique_ptr<CPropertyObject> m_pToolBarObj;
    std::unique_ptr<CPropertyObject> m_pPagerObj;
    // Makes the model's root properties once.
    void InitSheetModel();
    // Sheet mode's data road: the properties' item asked for as one chart TR page.
    int StartSheetItem();
    int m_nSheetSeq = -1;
    // A preview starts empty, asks the server for nothing and has no right-click menu.
    int CreateSheetChart(IFormCtrl* form, bool preview);
    bool m_bPreview = false;
    void OnSheetAnswer(int seq, const QByteArray& record);
    void FitSheets(const QSize& oldSize);
    void AddDefaultSheet();
    // The pane the right-click menu was opened over, and its sheet (pane 0 of sheet 0 when
    // none).
    CSubFrame* m_pMenuFrame = nullptr;
    CSubFrame* MenuFrame() const;
    CSheet* MenuSheet() const;
    // The saved properties set before the window existed.
    QString m_strSheetLayout;

};
