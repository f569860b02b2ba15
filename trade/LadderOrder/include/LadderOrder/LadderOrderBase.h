#pragma once

#include "LadderGrid/LadderControl.h"
#include "LadderGrid/ParseProperty.h"
#include "LadderOrder/LadderDataPort.h"
#include "LadderOrder/LadderOrderRecords.h"
#include "platform/Export.h"
#include "platform/Window.h"

#include <QByteArray>
#include <QFont>
#include <QString>
#include <QVariantList>
#include <QWidget>

#include <map>
#include <memory>

class CFontMan;
class QTimer;
class CGridManBase;
class CLadderOrderSpread;
class CSet_Order;
class IApplication;
struct SItemInfo;
class LadderOrderSender;

// Deletes the order sender; defined beside the sender, whose type only its files know.
struct KAVRA_EXPORT LadderOrderSenderDeleter {
    void operator()(LadderOrderSender* sender) const;
};

// The quote-ladder window: a child of the host window that owns the grid manager of its
// layout, the property bag and the account's open orders, sends its TR requests through
// the host's data window and receives responses (1028), real-time records and order
// notices (1029) from it. The layouts derive from it and build their grid manager in
// InitLadder; everything else is shared.
//
// The grid framework reaches the ladder through ILadderControl (GetControl of the grid
// manager); the ladder hands it a small link object whose names are the framework's and
// whose calls land on the operations below.
class KAVRA_EXPORT CLadderOrderBase : public QWidget, public IWindowProc {
public:
    // Messages of the data window, and the end of a real-time pass.
    enum { WM_LADDER_RQ_DATA = 1028, WM_LADDER_REAL_DATA = 1029, WM_LADDER_REAL_END = 1030 };
    // The LinkManager's connection-state message.
    enum { WM_LADDER_CONN_STATE = 1225 };
    // The timer that asks for the open-order list once the reconnection reports have settled.
    enum { RECONNECT_TIMER = 54, RECONNECT_SETTLE_MS = 1000 };
    // A list asked for after a reconnection that gets no answer is asked for again (a request
    // made as the connection comes back can be lost with it): a list is a read, never an
    // order, so asking twice costs nothing.
    enum { RECONNECT_CHECK_TIMER = 55, RECONNECT_CHECK_MS = 3000, RECONNECT_MAX_ASKS = 3 };

    explicit CLadderOrderBase(const LadderCreateInfo& info);
    ~CLadderOrderBase() override;
    CLadderOrderBase(const CLadderOrderBase&) = delete;
    CLadderOrderBase& operator=(const CLadderOrderBase&) = delete;

    // ---- virtual operations, in slot order
    // A visible child of parent over an empty rectangle, with its window handle.
    virtual BOOL CreateLadder(QWidget* parent, int id);
    // The layouts build their grid manager first, then call this one: the grid's start-up.
    virtual void InitLadder(int argument);
    virtual void LayoutEmbeddedControls() {}
    virtual void NotifyOpenPrice(double /*price*/) {}
    virtual void OnQuoteSnapshot(int kind, const char* data, int length);
    virtual void OnOpenOrderList(int kind, const char* data, int length);
    virtual void OnRealQuote(BOOL trade, const char* data, int length, BOOL derivative);
    virtual void OnOrderReal(const QString& realType, const char* data, int length);
    // Acceptance ("A", at least 311 bytes) or execution ("M", at least 100 bytes) record.
    virtual void ApplyOrderNotice(const QString& realType, const char* accept, const char* exec);
    virtual void OnOrderNoticeExtra(const QString& /*realType*/, const char* /*accept*/, const char* /*exec*/) {}
    virtual void OnLegChanged() {}

    // The ladder as its set-up left it: no item (its real-time records released), no quote
    // kept back, no open order, no list asked for after a reconnection, no order being
    // sent in parts. The grid manager goes back to the state the set-up's end left, its
    // values and every cell (CGridManBase::ReturnToReadyState), while the property bag holds
    // the settings the set-up applied (the item it keeps aside); otherwise (the bag changed, a layout with values of its
    // own, a panel's rows of another shape) it goes back to the values its creation gave it
    // (no rows, marks, markers or accounts) and is set up again by InitLadder with the same
    // argument from the bag, which keeps the screen's settings. The grid window, its panels
    // and scroll bar are kept either way.
    void ResetLadder(); // test seam

    // ---- window
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    HWND GetSafeHwnd() const { return m_hWnd.Get(); }
    // WM_DESTROY: the grid manager is released and deleted.
    void OnDestroy();

    // ---- properties
    QString GetPropertyText();
    QString GetPropertyJson();
    void SetPropertyText(const QString& text);
    void SetPropertyValue(const QString& key, const QString& value);
    CParseProperty* GetPropertyBag() { return &m_property; }

    // ---- accounts and values from the host's script
    void SetBankAccount(const QString& account, const QString& value);
    void SetBankCode(const QString& account, const QString& value);
    // Kept in memory only (the grid's account information); never logged.
    void SetAccountPassword(const QString& account, const QString& value);
    void IgnoreTwoTexts(const QString&, const QString&) {}

    // ---- local database
    BOOL SelectRows(QString columns, QString table, QString condition, QString* text, int* rowCount);
    BOOL SelectRowsWhere(const QString& columns, const QString& table, const QString& where, QString* text,
                         int* rowCount);
    QString QueryAccountName(const QString& account);
    QString QueryAccountPassword(const QString& account);
    void QueryMarketType(const QString& code, QString* marketType);
    void SetAccount(const QString& account, BOOL reset);
    void LoadTickBands(const QString& code);

    // ---- quotes
    void RequestQuote(const QString& code, BOOL stock, const QString& marketType, const QString& stockType);
    void RequestQuoteForCurrent();

    // ---- open orders
    BOOL RequestOpenOrders();
    BOOL PushOpenOrders();
    void ApplyOrderAction(int action, CSet_Order* record);
    // The data hub reconnected: ask for the open-order list again so that every order
    // accepted meanwhile shows, once.
    void OnDataReconnected();
    // Connection states the LinkManager forwards to the ladder's window (registered as its
    // client when the window is made): a query connection that comes back asks for the
    // open-order list once, after a short settling time, and sends no order.
    void RegisterForConnState();
    void OnConnState(WPARAM channel, LPARAM state);
    // The answer to a record the LinkManager relays to its clients (WM_COPYDATA).
    LRESULT OnRelayedRecord(LPARAM copyData);
    void OnReconnectTimer();
    void OnReconnectCheckTimer();

    // ---- order sending (in the sender's files)
    BOOL SendStockOrder(CSet_Order* record);
    BOOL SendDerivNewOrder(CSet_Order* record);
    BOOL SendAmendCancelOrder(CSet_Order* record);
    void SetDataSourceOptions(IDataSource* source, CSet_Order* record);
    BOOL CanSendOrder(CSet_Order*) { return TRUE; }

    // ---- what the host and the framework read and write
    int GetCtrlType() const { return m_nCtrlType; }
    CGridManBase* GetGridMan() const { return m_pGridMan; }
    ILadderControl* GetControlLink();
    HWND GetOwnerWnd() const { return m_hOwnerWnd; }
    const QString& GetLadderName() const { return m_strName; }
    void SetLadderName(const QString& name) { m_strName = name; }
    int GetNightMode() const { return m_bNightMode; }
    void SetNightMode(int on) { m_bNightMode = on; }
    CLadderOrderBase* GetSpreadParent() const { return m_pSpreadParent; }
    int GetInitArg() const { return m_nInitArg; }
    void* GetSharedSettings() const { return m_pSharedSettings; }
    IFormCtrl* GetFormCtrl() const { return m_pFormCtrl; }
    IDataSource* GetDsOrder() const { return m_pDsOrder; }
    IDataSource* GetDsAmendCancel() const { return m_pDsAmendCancel; }
    IDataSource* GetDsMulti() const { return m_pDsMulti; }
    COpenDataWnd* GetDataWnd() const { return m_pDataWnd; }
    void* GetEmbeddedCtrls() const { return m_pEmbeddedCtrls; }
    int GetBoard() const { return m_nBoard; }
    void SetBoard(int board) { m_nBoard = board; }
    const std::map<QString, std::unique_ptr<ST_ORDERDATA>>& GetOpenOrders() const { return m_mapOpenOrder; }
    const QFont* const* GetFontTable();
    // Replaces the road to the data hub (tests record what goes out).
    void SetDataPort(std::unique_ptr<CLadderDataPort> port); // test seam
    CLadderDataPort* GetDataPort() const { return m_pDataPort.get(); }
    // The quote records (18, 41) that came and those applied: while records come in a
    // burst, only the newest quote of each display frame is applied.
    int GetQuotesReceived() const { return m_nQuotesReceived; } // test seam
    int GetQuotesApplied() const { return m_nQuotesApplied; } // test seam

protected:
    void resizeEvent(QResizeEvent* event) override;
    // WM_SIZE: the grid follows the window, then the embedded controls.
    void OnSize(int cx, int cy);
    LRESULT OnRqData(const char* data, int length);
    LRESULT OnRealData(const char* data, int length);
    // Applies the quote record kept back for the frame, if one is; a snapshot, which
    // replaces the book, calls it first.
    void ApplyPendingQuote();
    // Forgets the quote kept back (the item changes or the grid goes).
    void DropPendingQuote();
    // Releases the real-time records of the item the grid shows.
    void UnregisterQuotes();
    IApplication* GetApplication() const;
    // Removes and deletes every open order.
    void ClearOpenOrders();
    // Stores the record under its order number (field 13), replacing an entry there.
    void StoreOpenOrder(std::unique_ptr<ST_ORDERDATA> record);
    // The grid account of a record: in full for a stock grid, the first 10 characters else.
    QString GridAccount(const QString& account) const;
    // The next open-order page after kind 1 (602041) or 2 (660020).
    void RequestNextOpenOrders(int kind, const char* key, int keyLength);
    // A record of a grid order filled from an open order (code, numbers, account, price,
    // side and price type), for the grid's market kind.
    std::unique_ptr<CSet_Order> MakeGridOrder(const ST_ORDERDATA& record) const;
    void ApplyAcceptNotice(const char* accept);
    void ApplyExecNotice(const char* exec);

    int m_nCtrlType = 0;
    CGridManBase* m_pGridMan = nullptr;
    CParseProperty m_property;
    HWND m_hOwnerWnd = 0;
    QString m_strName;
    int m_bNightMode = 0;
    CLadderOrderBase* m_pSpreadParent = nullptr;
    std::map<QString, std::unique_ptr<ST_ORDERDATA>> m_mapOpenOrder;
    int m_nReconnectAsks = 0; // lists asked for since the last reconnection and not answered
    int m_nInitArg = 0;
    // Whether the grid manager kept the set-up's end, and the bag the set-up applied.
    bool m_bReadyKept = false;
    CParseProperty m_readyBag;
    void* m_pSharedSettings = nullptr;
    IFormCtrl* m_pFormCtrl = nullptr;
    IDataSource* m_pDsOrder = nullptr;
    IDataSource* m_pDsAmendCancel = nullptr;
    IDataSource* m_pDsMulti = nullptr;
    COpenDataWnd* m_pDataWnd = nullptr;
    void* m_pEmbeddedCtrls = nullptr;
    int m_nBoard = 0;
    // The kind of the item last asked for (1 stock, 2 derivative; 0 none yet): the list of
    // open orders asked for before its quote arrived follows the item, not the grid.
    int m_nQuoteKind = 0;

    // The order sender (splitting of large orders and its timer); made by the send
    // operations in their own files, null until the first order.
    std::unique_ptr<LadderOrderSender, LadderOrderSenderDeleter> m_sender;

private:
    void ApplyQuoteNow(const QByteArray& record, BOOL derivative);

    // The newest quote record of a burst not yet applied (ended by a NUL), its kind, the
    // timer that applies it at the frame's turn and when a quote was last applied.
    QByteArray m_pendingQuote;
    BOOL m_bPendingQuoteDerivative = FALSE;
    bool m_bTradeAfterPendingQuote = false;
    QTimer* m_pQuoteTimer = nullptr;
    qint64 m_nQuoteAppliedMs = -1;
    int m_nQuotesReceived = 0;
    int m_nQuotesApplied = 0;

    class ControlLink;
    CWindowHandle m_hWnd;
    std::unique_ptr<ControlLink> m_link;
    std::unique_ptr<CLadderDataPort> m_pDataPort;
    std::unique_ptr<CFontMan> m_pFontMan;
    const QFont* m_fontTable[20] = {};
};
