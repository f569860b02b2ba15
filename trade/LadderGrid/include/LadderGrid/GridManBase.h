#pragma once

#include "LadderGrid/AccountInfo.h"
#include "LadderGrid/CellHost.h"
#include "LadderGrid/GridWindowManager.h"
#include "LadderGrid/HOGridBase.h"
#include "LadderGrid/ItemInfo.h"
#include "LadderGrid/MapHogaRow.h"
#include "LadderGrid/ShortKeyMan.h"
#include "ResourceStore/BitmapRes.h"
#include "ResourceStore/ColorRes.h"
#include "platform/Export.h"
#include "platform/WinGeometry.h"
#include "platform/WinTypes.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <QDateTime>
#include <QPointer>

#include <functional>
#include <memory>

class CDNCell_Base;
class CDNCellClass;
class CGridPanelBase;
class CGridPanelClass;
class CInHogaMan;
class CInShowerMan;
class CParseProperty;
class CSet_Order;
class ILadderControl;
class QPainter;

using CDC = QPainter;

// One of the three alert prices: the price, 1 when it was at or above the current price
// when set, and whether it is still waiting to fire.
struct SAlertPrice {
    double m_dPrice = 0.0;
    int m_nDirection = 0;
    int m_bArmed = 0;
};

// The model and controller behind one quote ladder. The ladder control creates one for
// its layout (the layouts derive from it) and hands it everything that happens: item
// data, quotes, own-order notices, properties, keys and resizing. It owns the grid window
// with its five panels (0 titles and input, 1 upper band, 2 price rows, 3 lower band,
// 4 totals), keeps the column layout and the price rows, the item's quote record, the
// account list, the option array, the colours and the queue of orders of one user action,
// and answers what the grid window and the cells ask of it.
//
// Column kinds run from 0 to 90: odd kinds sell side, even kinds buy side, mirrored around
// the price column (19). A kind the layout did not add has column index -1 and every
// operation on it is skipped.
class KAVRA_EXPORT CGridManBase : public ICellGridManager, public IGridWindowManager {
public:
    enum { KINDS = 91, PANELS = 5, OPTIONS = 40, COLORS = 35, BITMAPS = 9, MAX_DEPTH = 10 };
    enum { PRICE_KIND = 19, RATE_KIND = 20, SCROLL_WIDTH = 13, GRID_ID = 1100 };
    static constexpr double kEpsilon = 5e-9;

    CGridManBase(ILadderControl* control, CInShowerMan* showerMan, CInHogaMan* hogaMan);
    CGridManBase(const CGridManBase&) = delete;
    CGridManBase& operator=(const CGridManBase&) = delete;

    // ---- virtual operations, in slot order
    ~CGridManBase() override;
    void RecalcPanels() override;
    virtual void ApplyColumns();
    virtual void OnGridHeightChanged(int dy);
    virtual void DistributeColumnWidths();
    virtual void InitGrid(int reapply);
    virtual void LoadColors(int reapply);
    virtual void ApplyColors(int panel, int arg);
    virtual void ApplyProperties(CParseProperty* bag);
    virtual void Release();
    void TrackDrag(int button, CCellXY* pressed, int x, int y) override;
    int OnCellAction(int button, CCellXY* pressed, int x, int y, int dragState, int single) override;
    void TrackHover(int x, int y, int reset) override;
    void ClearHover() override;
    virtual int BuildPriceRows(SItemInfo* info);
    virtual void ClearData();
    void OnInputCellChanged(CDNCell_Base* cell) override;
    virtual void OnSize(int cx, int cy);
    virtual int OnShortKey(int key);
    virtual void InitOrderCell(CDNCell_Base* cell);
    virtual void UpdateDepth(int which);
    virtual void UpdateTotals();
    virtual void PlaceOrder(CCellXY* cell, int click, int atMarket);
    virtual void ModifyOrdersInCell(CCellXY* from, CCellXY* to);
    virtual void ModifyOrder(QString key, int type, CCellXY* to);
    virtual void ModifyOrdersToPrice(int type, int side, double price);
    virtual void CancelOrdersInCell(CCellXY* cell);
    virtual void CancelOrderAt(QString key, int type, CCellXY* cell);
    virtual void CancelOrder(QString key, int type);
    virtual void ExitPositionsInCell(CCellXY* cell);
    virtual void ExitPosition(QString key, int type);
    virtual void ExitPositions(int type, int side);
    virtual void CancelOrdersInColumn(int type, int side, int kind);
    virtual void CancelOrders(int type, int side);
    virtual void CancelOrdersInCellSorted(CCellXY* cell);
    virtual void OnOrderAdded(CSet_Order* notice);
    virtual void OnOrderChanged(CSet_Order* notice);
    virtual void OnOrderRemoved(CSet_Order* notice);
    virtual void UpdateOrderTotals();
    // The own orders' totals written now, or once as the batch running ends.
    void RefreshOrderTotals();
    // Notices given to the grid in the guard's life (an open-order page, each order added
    // again) have the totals written once, at its end: writing them walks every marker.
    class OrderTotalsBatch {
    public:
        explicit OrderTotalsBatch(CGridManBase* grid);
        ~OrderTotalsBatch();
        OrderTotalsBatch(const OrderTotalsBatch&) = delete;
        OrderTotalsBatch& operator=(const OrderTotalsBatch&) = delete;

    private:
        CGridManBase* m_grid;
    };
    virtual int IsGroupOrder();
    virtual void SetCodeMode(int mode);
    void OnPanelScrolled(int panel, int oldFirst, int newFirst, int oldLast, int newLast) override;
    void DrawOverlay(CDC* dc) override;
    void DrawOrderPreview(CDC* dc) override;
    virtual int SubmitOrders();
    virtual void SetOptionV(int id, int value);
    virtual int GetOptionV(int id);
    virtual void ApplyGridColors();
    // Whether ApplyGridColors colours the price rows as ApplyColors(2, 0) does, after it
    // loads the theme's colours: a snapshot's new rows then take their colours from it alone.
    virtual bool ThemePassColorsPriceRows() const { return false; }
    // Snapshots colour their rows before the theme pass as well, for the tests that compare.
    static void ColorRowsBeforeThemePass(bool always); // test seam
    // The bag pass of a snapshot's theme pass writes the book's levels and marks as well,
    // which the snapshot writes once its rows are laid out: the tests compare both ways.
    static void WriteDepthInSnapshotThemePass(bool always); // test seam
    virtual void OnOrdersChanged();
    virtual void WriteLog(const char* data, int length, int plain);

    // ---- columns
    int AddColumn(int kind, int weight);
    int GetColIndex(int kind) const override;
    int GetColKindAt(int column) const override;
    int GetColCount() const override { return int(m_arrColKinds.size()); }
    int GetColWeight(int kind) const;
    void SetColWeight(int kind, int weight);
    int GetColWidth(int kind) const override;
    int IsColVisible(int kind) const;
    void ShowColumn(int kind, int visible);
    // A kind of -1 is skipped.
    void ShowColumns(int kind1, int kind2, int visible);
    int GetScaledColWidth(int kind) const override;

    // ---- panels and cells
    void AddPanel(int index, const CGridPanelClass* panelClass, int height);
    void SetPanelHeight(int index, int height) override;
    int GetPanelHeight(int index) const;
    CGridPanelBase* GetPanel(int index) const;
    CDNCell_Base* GetCell(CCellXY* address) const override;
    CDNCell_Base* GetCellAt(int panel, int row, int column) const;
    CDNCell_Base* GetPanelCell(int panel, int row, int column) const override { return GetCellAt(panel, row, column); }
    void ForPriceRows(quint64 key, int from, int to, const std::function<void(int row)>& change) override;
    CDNCell_Base* GetCellAtPrice(int panel, double price, int kind) const override;
    HWND GetGridHwnd() const;
    CHOGridBase* GetGrid() const { return m_pGrid; }
    void Invalidate();
    // Repaints one panel when it exists.
    void InvalidatePanel(int panel);
    void SetKindBackColor(int kind, COLORREF color);
    void SetKindTextColor(int kind, COLORREF color);
    int GetRowHeight() const override { return m_nRowHeight; }

    // ---- rows and marks, depth
    int GetRowMark(int index) const override;
    void SetRowMark(int index, int value);
    // The depth is kept within 1..10 (the quote tables hold ten levels).
    void SetDepth(int levels, int columnA, int columnB);
    int GetDepth() const { return m_nDepth; }

    // ---- blinking
    int IsBlinkOn() const { return m_bBlinkOn; }
    void SetBlinkOn(int on) { m_bBlinkOn = on; }
    int IsBlinkSuppressed() const override { return m_bBlinkSuppressed; }
    void SetBlinkSuppressed(int on) { m_bBlinkSuppressed = on; }
    int IsBlinkEnabled() const override { return m_bBlinkOn; }

    // ---- state
    SItemInfo* GetItemInfo() { return &m_itemInfo; }
    const SItemInfo* GetItemInfo() const { return &m_itemInfo; }
    CAccountInfo* GetAccountInfo() { return &m_accountInfo; }
    CInShowerMan* GetShowerMan() const override { return m_pShowerMan; }
    CInHogaMan* GetHogaMan() const { return m_pHogaMan; }
    CMapHogaRow* GetMapHogaRow() const override { return const_cast<CMapHogaRow*>(&m_mapRow); }
    ILadderControl* GetControl() const { return m_pCtrl; }
    CShortKeyMan* GetShortKeyMan() { return &m_shortKeyMan; }
    int GetMarketMode() const { return m_nMarketMode; }
    // 2 for the derivatives dialect, 1 for stocks; in mode 1 the control's bag gets
    // "_DISABLE_USESTOP_" = "1".
    void SetMarketMode(int mode);
    int GetOption(int index) const override;
    void SetOption(int index, int value);
    COLORREF GetColor(int index) const override;
    void LoadBitmaps();
    // The bitmap while the icon option (36) is on, else null.
    const QPixmap* GetBitmap(int index) const;
    BOOL IsBitmapListEnabled() const override { return GetOption(36) ? TRUE : FALSE; }
    const QPixmap* GetLayerBitmap(int index) const override { return GetBitmap(index); }
    const QFont* const* GetFontTable() const override;
    const SHogaBook* GetBook() const override;
    ICellGridManager* GetCellGridManager() const override { return const_cast<CGridManBase*>(this); }

    // ---- script-set values
    void SetGroupName(const QString& name) { m_strGroupName = name; }
    const QString& GetGroupName() const { return m_strGroupName; }
    // Stores the order quantity; with exactly one account that account's own quantity too.
    void SetQuantity(int quantity);
    int GetQuantity() const { return m_nOrderQty; }
    void SetCondEntryMode(int on) { m_nCondEntry = on; }
    int GetCondEntryMode() const { return m_nCondEntry; }
    int GetOrderKind() const { return m_nOrderKind; }
    int GetTicks(int index) const { return index >= 0 && index < 3 ? m_nTicks[index] : 0; }
    const QString& GetSavedCode(int index) const;

    // ---- ticks and prices
    void ClearTickBands();
    void AddTickBand(const QString& lower, const QString& upper, const QString& tick);
    int GetTickBandCount() const { return int(m_arrTick.size()); }
    int GetBaseTick(double* out) const;
    double GetTickAt(double price) const;
    double StepPrice(double price, int up) const;
    double StepPriceN(double price, int up, int n) const;
    int CountTicks(double a, double b) const;
    int RowDistance(double a, double b, int side) const override;
    QString PriceTextOffset(const QString& priceText, int n, int side) const;
    double PriceForShortKey(int side, int choice) const;
    void CenterOnPrice(int index);
    void ColorPriceCells();
    // "%0.*f" with "." whatever the locale, and never "-0".
    static QString FormatPrice(double price, int decimals);
    // FormatPrice(price, decimals).toDouble(), without the text where it can: every price
    // step of a snapshot's rows is rounded so.
    static double RoundPrice(double price, int decimals);

    // ---- order entry (filled in by the order-entry files)
    void PlaceOrderAtPrice(double price, int side, int atMarket);
    void CancelOrdersOfSide(int type, int side);
    void ExitPositionsOfSide(int type, int side);
    void ChooseOrders(CCellXY* pressed, int x, int y, int action, int click);
    void SetOrderKind(int kind);
    void SetTicks(int index, int value);
    void QueueOrder(CSet_Order* record);
    void ClearQueue();
    QVector<CSet_Order*>& GetQueue() { return m_arrQueue; }
    int ConfirmOrders(QVector<CSet_Order*>& queue, int noConfirm);
    void SetAlertPrice(const QString& which, const QString& priceText);
    int CheckAlert(int index);
    const SAlertPrice& GetAlert(int index) const { return m_alerts[qBound(0, index, 2)]; }

    // ---- host events: CallOnUserEvent of the control's form; empty without a form
    QString RaiseEvent(int event, const QString& text);

    // ---- daily log
    int IsLogOn() const { return m_bLog; }
    const QString& GetLogFolder() const { return m_strLogFolder; }
    // Reads the switch from "setup.ini" in the folder (section "SPEED", key "Log") and,
    // when it is on, creates the "log" folder there and writes its path back.
    void InitLog(const QString& programFolder);
    // The local clock the log stamps with; tests set their own.
    void SetLogClock(std::function<QDateTime()> clock); // test seam

    // ---- names the derivatives family uses for the same operations
    int ApplyQuote(SItemInfo* info) { return BuildPriceRows(info); }
    void SetLevels(int levels, int a, int b) { SetDepth(levels, a, b); }
    int GetLevelCount() const { return m_nDepth; }
    void CreatePanel(int index, const CGridPanelClass* cls, int height) { AddPanel(index, cls, height); }
    void SetColumnVisible(int kind, int visible) { ShowColumn(kind, visible); }
    void LayoutColumns() { DistributeColumnWidths(); }
    void BuildLayout(int reapply) { InitGrid(reapply); }
    void ApplyColumnWidths() { ApplyColumns(); }
    void Resize(int cx, int cy) { OnSize(cx, cy); }
    void ReleaseGrid() { Release(); }
    void ApplyPanelColors(int panel, int arg) { ApplyColors(panel, arg); }
    void LoadProperties(CParseProperty* bag) { ApplyProperties(bag); }
    void LoadResources() { LoadBitmaps(); }
    void SetFlash(int on) { SetBlinkOn(on); }
    void SetUpdating(int on) { SetBlinkSuppressed(on); }
    void SetMarketKind(int kind) { SetMarketMode(kind); }
    int GetMarketKind() const { return m_nMarketMode; }
    void SetAlarm(const QString& key, const QString& price) { SetAlertPrice(key, price); }
    void SetDefaultOrderQty(int quantity) { SetQuantity(quantity); }
    void WriteSpeedLog(const char* data, int length, int plain) { WriteLog(data, length, plain); }
    // A key held down repeats its press; a repeat of a bound key is taken (1, so that it
    // goes no further) but runs nothing: only a fresh press places or cancels orders.
    int HandleShortKey(int key, int repeated = 0);
    int SendOrders() { return SubmitOrders(); }
    void CenterRow(int index) { CenterOnPrice(index); }
    int GetFirstTick(double* out) const { return GetBaseTick(out); }
    int OnCellClick(int button, CCellXY* cell, int x, int y, int dragState, int single)
    {
        return OnCellAction(button, cell, x, y, dragState, single);
    }
    void SetNameTextMode(int mode) { SetCodeMode(mode); }
    SItemInfo* GetQuoteBlock() { return GetItemInfo(); }
    int FindAccount(const QString& account) const { return m_accountInfo.IndexOf(account); }
    void Redraw() { Invalidate(); }

    // The default of a colour, and the theme id it is loaded from (-1: not loaded).
    static COLORREF DefaultColor(int index);
    static int ColorResourceId(int index); // test seam

    // How many times the bag was applied (ApplyProperties, the layouts' through the base's):
    // a caller that needs the bag applied after a pass that may have applied it asks.
    int GetPropertyPasses() const { return m_nPropertyPasses; }

    // ---- the state set-up starts from (GridManSetUp.cpp)
    // Keeps, the first time it is called, the values the layout's creation gave the grid
    // manager: the ladder calls it as its set-up starts.
    void KeepSetUpValues();
    // Back to the values kept: no item, price rows, ticks, marks, markers, queued orders,
    // accounts, alerts or values a script set; the options, colours and columns as set-up
    // found them. The panels keep their cells until the layout's InitGrid builds them
    // again, which the ladder's set-up then does.
    void ReturnToSetUpValues();
    // Keeps the state the set-up left, the values and every panel's cells, for the ladder's
    // reset to return to without a set-up pass; false, keeping nothing, when a panel cannot
    // keep its cells or the set-up left rows mapped to prices. The ladder calls it as its
    // set-up ends.
    bool KeepReadyState();
    // Back to the state kept: no item, rows, marks, markers, queued orders or script-set
    // values, every cell as the set-up left it and the view where it was. False when
    // nothing is kept or a panel's rows changed shape: the ladder's set-up then builds the
    // grid again from the values kept at its start (ReturnToSetUpValues).
    bool ReturnToReadyState();
    // Whether every value the layout's set-up gives lies in the base's members, which the
    // states above keep (the common layout); a layout with members of its own is set up
    // again at a reset.
    virtual bool KeepsLayoutInBase() const { return false; }

protected:
    // Whether the row map holds a price's row (0 when not).
    const SHogaRowEntry* RowOf(double price) const;
    // Empties panels 1 and 3 and has both input managers forget what they wrote.
    void ClearBandsAndMarkers();

    CInShowerMan* m_pShowerMan = nullptr;
    CInHogaMan* m_pHogaMan = nullptr;
    CMapHogaRow m_mapRow;
    ILadderControl* m_pCtrl = nullptr;
    // Guarded: a control widget destroyed first takes the grid window with it.
    QPointer<CHOGridBase> m_pGrid;
    int m_nDepth = 3;
    int m_nMarketMode = 1;
    int m_nColIndex[KINDS];
    QVector<unsigned> m_arrColKinds;
    int m_nPanelHeight[PANELS] = {};
    SItemInfo m_itemInfo;
    CAccountInfo m_accountInfo;
    QString m_strGroupName;
    int m_nBalanceRow[3] = {-1, -1, -1};
    int m_nOption[OPTIONS] = {};
    CBitmapRes m_bitmaps[BITMAPS];
    CColorRes m_colors[COLORS];
    // The entries of the colour set the theme of that generation has no colour for.
    bool m_themeLacks[COLORS] = {};
    bool m_bThemeLacksKnown = false;
    int m_nThemeLacksGeneration = 0;
    int m_nOrderQty = 0;
    int m_nOrderKind = 0;
    CCellXY m_hover;
    int m_nTicks[3] = {};
    QVector<CSet_Order*> m_arrQueue;
    CShortKeyMan m_shortKeyMan;
    int m_nRowMark[3] = {-1, -1, 0};
    double m_dRowMarkValue[4] = {};
    SAlertPrice m_alerts[3];
    int m_bBlinkOn = 0;
    int m_bBlinkSuppressed = 0;
    int m_nCondEntry = 0;
    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_nColWidth[KINDS] = {};
    int m_nColWeight[KINDS] = {};
    int m_nColVisible[KINDS] = {};
    int m_nRowHeight = 17;
    CRect m_rcClient;
    int m_nDeltaW = 0;
    int m_nDeltaH = 0;
    int m_nDepthColA = 19;
    int m_nDepthColB = 19;
    QStringList m_arrTickLower;
    QStringList m_arrTickUpper;
    QStringList m_arrTick;
    // The bands' numbers, read once as a band is added: every price step looks them up.
    QVector<double> m_tickLowerValues;
    QVector<double> m_tickUpperValues;
    QVector<double> m_tickValues;
    QString m_strSavedCode[6];
    CPoint m_ptDrag;
    int m_bLog = 0;
    QString m_strLogFolder;
    std::function<QDateTime()> m_logClock;

    // The projected price last marked in the price column (cleared when the flag drops).
    double m_dProjectedShown = 0.0;
    // Set while a confirmation event runs: ladder actions are refused meanwhile.
    int m_bConfirming = 0;
    // Whether the conditional-order preview is drawn.
    int m_bShowPreview = 0;
    mutable SHogaBook m_book;
    // The cell class of the price rows; the layouts choose theirs (null: quote cells).
    const CDNCellClass* m_pBodyCellClass = nullptr;

private:
    int m_nPropertyPasses = 0;
    // Open OrderTotalsBatch guards, and whether a notice in them left the totals to write.
    int m_nTotalsBatches = 0;
    bool m_bTotalsPending = false;
    // Set while a snapshot runs its theme pass, and while its bag pass leaves the book's
    // cells to the snapshot's own writing of them (UpdateDepth writes no cells then).
    bool m_bSnapshotThemePass = false;
    bool m_bDepthCellsHeld = false;
    struct SetUpValues;
    std::shared_ptr<const SetUpValues> m_setUp;
    std::shared_ptr<const SetUpValues> m_ready;
    std::shared_ptr<SetUpValues> TakeSetUpValues() const;
    void PutSetUpValues(const SetUpValues& kept);
    // What an item, a record or an order left beyond the values: queued orders, bands,
    // markers, the row map, the hover and a drag.
    void ForgetInputs();
};
