#pragma once

#include "LadderCreateParams.h"
#include "LadderGrid/FontMan.h"
#include "LadderGrid/LadderControl.h"
#include "LadderGrid/ParseProperty.h"
#include "platform/Export.h"
#include "platform/Window.h"

#include <QByteArray>
#include <QString>
#include <QVariantList>
#include <QWidget>

class CGridManBase;
class CMyJMOmsDataCtrl;
class CSet_Order;
class IDerivDataLink;
class IFormCtrl;

// The boards' own ladder base lives in this namespace: the stock ladder's library has a
// class of the same name, and the two must never meet in one process's symbol table.
namespace LadderDeriv {

// Message numbers of the board window (the data hub's delivery messages).
constexpr UINT WM_DERIV_RQ_DATA = WM_USER + 4;   // a TR response: wParam bytes, lParam length
constexpr UINT WM_DERIV_REAL_DATA = WM_USER + 5; // a real-time record: wParam bytes, lParam length
constexpr UINT WM_DERIV_REAL_END = WM_USER + 6;  // answered with 0

// The window at the root of the futures and options boards. It owns the grid manager
// (made by the product's SetSubType) and the property bag, keeps the links the script
// type hands over (form, data window, the two order-management data controls) and the
// night flag, turns the data window's real-time message into OnRealData, and reads the
// local database (LadderLookups.cpp) and asks for a series' quote (QuoteInquiry.cpp).
// It places no orders.
class KAVRA_EXPORT CLadderOrderBase : public QWidget, public IWindowProc, public ILadderControl {
public:
    explicit CLadderOrderBase(const LadderCreateParams& params);
    ~CLadderOrderBase() override;
    CLadderOrderBase(const CLadderOrderBase&) = delete;
    CLadderOrderBase& operator=(const CLadderOrderBase&) = delete;

    // ---- virtual operations, in slot order
    // A child window of parent with the id; FALSE when there is no parent.
    virtual BOOL CreateLadder(QWidget* parent, UINT id);
    virtual void SetSubType(int subType);
    virtual void LayoutEmbeddedControls() {}
    // A TR response of `length` bytes (a zero byte follows them).
    virtual void OnReceiveData(int kind, const char* data, int length);
    // A real-time record of `length` bytes (a zero byte follows them).
    virtual void OnRealData(int kind, const char* record, int length, int overseas);
    virtual void OnLegChanged() {}

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // ---- property bag
    CParseProperty* GetPropertyBag() override { return &m_property; }
    QString GetPropertyText() const;
    void SetPropertyText(const QString& text);
    void SetPropertyValue(const QString& key, const QString& value);

    // ---- accounts and the local database (LadderLookups.cpp). Values go to the
    // statement as bound parameters ("?" in the clause), never as text.
    BOOL SelectRows(QString columns, QString table, QString clause, QString* text, int* rowCount,
                    const QVariantList& values = {});
    BOOL SelectRowsWhere(const QString& columns, QString table, const QString& where, QString* text, int* rowCount,
                         const QVariantList& values = {});
    QString QueryAccountName(const QString& account);
    QString QueryAccountPassword(const QString& account);
    void AddAccount(const QString& account, BOOL reset);
    QString GetDayNightWord() const;
    void LookupSeriesCodes(const QString& code, BOOL bySeries, QString* first, QString* second);
    QString ConvertPriceNotation(const QString& price, const QString& notation1, const QString& notation2);
    // Whether the account table marks the account as other than general: a non-empty
    // "acnt_heg_sect" other than "0" and "1". Every account is general otherwise.
    BOOL IsGeneralAccount(const QString& account);

    // ---- quote inquiry and order hand-off (QuoteInquiry.cpp)
    void RequestQuote(const QString& code, BOOL domestic);
    // These boards send no orders: 0 for every record, nothing goes out.
    int SendOrder(CSet_Order* order);

    // ---- ILadderControl
    QWidget* GetControlWidget() const override { return const_cast<CLadderOrderBase*>(this); }
    IFormCtrl* GetFormCtrl() const override { return m_pFormCtrl; }
    int GetNightMode() const override { return m_bNightMode; }
    QString GetName() const override { return QString(); }
    int GetSubType() const override { return m_nSubType; }
    const QFont* const* GetFontTable() const override { return m_fonts; }
    void SendStockOrder(CSet_Order* record) override { SendOrder(record); }
    void SendDerivNewOrder(CSet_Order* record) override { SendOrder(record); }
    void SendAmendCancelOrder(CSet_Order* record) override { SendOrder(record); }
    void Requery() override {}

    HWND GetHwnd() const { return m_hWnd; }
    CGridManBase* GetGridMan() const { return m_pGridMan; }
    IDerivDataLink* GetDataWnd() const { return m_pDataWnd; }
    // The script type destroys the data window before the board: the board forgets it
    // first, so that its destroy step does not reach a window that is gone.
    void DetachDataWnd() { m_pDataWnd = nullptr; }
    CMyJMOmsDataCtrl* GetOmsOrders() const { return m_pOmsOrders; }
    CMyJMOmsDataCtrl* GetOmsPositions() const { return m_pOmsPositions; }

    int m_bNightMode = 0;

protected:
    virtual void OnDestroyWindow();
    void resizeEvent(QResizeEvent* event) override;
    // The copy of a delivered message body with a zero byte after it; null for null data.
    static QByteArray CopyMessageBody(WPARAM wParam, LPARAM lParam);

    CGridManBase* m_pGridMan = nullptr;
    CParseProperty m_property;
    IFormCtrl* m_pFormCtrl = nullptr;
    IDerivDataLink* m_pDataWnd = nullptr;
    CMyJMOmsDataCtrl* m_pOmsOrders = nullptr;
    CMyJMOmsDataCtrl* m_pOmsPositions = nullptr;
    HWND m_hWnd = 0;
    int m_nSubType = 0;
    CFontMan m_fontMan;
    const QFont* m_fonts[20] = {};

private:
    LRESULT OnRealMessage(WPARAM wParam, LPARAM lParam);
};

// The text as 8-bit bytes of the code page (CP_THREAD_ACP: the thread's, as records and
// registrations carry it). An unknown code page gives no bytes; a character the code page
// cannot hold becomes its default character.
KAVRA_EXPORT QByteArray ToMultiByte(const QString& source, UINT codePage);

} // namespace LadderDeriv
