#pragma once

#include "platform/Window.h"

#include <QByteArray>
#include <QWidget>

#include <functional>
#include <memory>

class COrderSnd;
class IApplication;
class IProcDataLink;

// The hidden order-notice window of the main frame ("ProcWnd", child id 10004). Once, as
// it is made, it asks the trading server for the user's interest categories ("100010") and
// account groups ("100020") and stores them in the local database, where tickers, combos
// and screens read them; it registers for the user's order notices "A", "M" and "R" and
// plays the order sound of every notice that arrives.
class CProcWnd : public QWidget, public IWindowProc {
public:
    static constexpr UINT kChildId = 10004;
    // Sent to itself as it is made: the account groups, then (first) the interest categories.
    static constexpr UINT WM_REQUEST_ACCOUNT_GROUPS = 11022;
    static constexpr UINT WM_REQUEST_INTEREST_CATEGORIES = 11023;
    // Posted to the parent once the interest categories were handled.
    static constexpr UINT WM_INTEREST_GROUPS_STORED = 3000;

    explicit CProcWnd(QWidget* parent = nullptr);
    ~CProcWnd() override;
    CProcWnd(const CProcWnd&) = delete;
    CProcWnd& operator=(const CProcWnd&) = delete;

    // Makes the hidden window under the parent and runs its creation; false when the
    // window or its gateway cannot be made.
    bool Create(QWidget* parent, UINT id = kChildId);
    HWND GetSafeHwnd() const { return m_handle.Get(); }
    UINT GetDlgCtrlID() const { return m_nID; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // The gateway every window made from now on uses (null: the data hub); returns the
    // factory replaced.
    static std::function<std::unique_ptr<IProcDataLink>()> SetDataLinkFactory(
        std::function<std::unique_ptr<IProcDataLink>()> factory);

protected:
    int OnCreate();
    LRESULT RequestInterestCategories();
    LRESULT RequestAccountGroups();
    LRESULT OnReceiveData(WPARAM wParam, LPARAM lParam);
    LRESULT OnReceiveReal(WPARAM wParam, LPARAM lParam);
    void SaveInterestCategories(const char* data, int length);
    void SaveAccountGroups(const char* data, int length);

private:
    // The request record: the user id's length as a word, then the id; empty without a user.
    static QByteArray UserRecord();
    bool SendUserRequest(const char* trCode);
    // The two tables with their columns, made where the database lacks them.
    void PrepareTables();
    BOOL Exec(const QString& sql, const QVariantList& values);

    std::unique_ptr<IProcDataLink> m_pDataWnd;
    IApplication* m_pApp = nullptr;
    std::unique_ptr<COrderSnd> m_pOrderSnd;
    CWindowHandle m_handle;
    UINT m_nID = 0;

    friend class ProcWndTestAccess;
};
