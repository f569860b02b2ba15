#pragma once

#include "FormControls/CtrlBindableBase.h"
#include "platform/Export.h"
#include "platform/Window.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class CGridManBase;
class CMyJMOmsDataCtrl;
class IDerivDataLink;

namespace LadderDeriv {
class CLadderDerivBase;
}

// The script type of the futures and options boards ("Extend.LadderDeriv.1"): a child
// window on the form that owns at most one board (chosen by SetControlType), the data
// window the board talks to the server through, and two order-management data controls
// (open orders and positions) that feed the board's quantity cells. The script reaches
// the board only through the ten members registered here.
class KAVRA_EXPORT CHogaJMWrapper : public QWidget, public CCtrlBindableBase, public IWindowProc {
public:
    // Makes the data window of a board: parent window, form, id (1200 + control type).
    using DataLinkFactory = std::function<IDerivDataLink*(HWND parent, IFormCtrl* form, int id)>;

    CHogaJMWrapper();
    ~CHogaJMWrapper() override;

    // ---- type operations replaced
    void InitTypeLibrary() override;
    int Create(HWND parent, IFormCtrl* form, int id) override;
    void OnThemeChanged() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // ---- script members
    int fnSetControlType(void* args, const QString& format, void*& result);
    int fnSetUnderlying(void* args, const QString& format, void*& result);
    int fnShowPropertyDlg(void* args, const QString& format, void*& result);
    int fnSetCurPriceMode(void* args, const QString& format, void*& result);
    int fnSetAccount(void* args, const QString& format, void*& result);
    int fnSetItemCode(void* args, const QString& format, void*& result);
    int fnShowNextIndex(void* args, const QString& format, void*& result);
    int fnSetNightMode(void* args, const QString& format, void*& result);
    int fnSetUseFlash(void* args, const QString& format, void*& result);
    int fnSetProperty(void* args, const QString& format, void*& result);

    // ---- the members' work, also for tests
    void SetControlType(int type, int subType);
    void SetAccountList(const QString& list);
    // The accounts of a list: ";" separates them; a separator at the front or a doubled
    // one starts the last account (it keeps the separator).
    static QStringList SplitAccounts(const QString& list);

    LadderDeriv::CLadderDerivBase* GetLadder() const { return m_pLadder; }
    // The board's grid manager; null without a board or before its layout.
    CGridManBase* GetGridMan() const;
    IDerivDataLink* GetDataWnd() const { return m_pDataWnd; }
    const QString& GetPropertyText() const { return m_strProperty; }
    CMyJMOmsDataCtrl& GetOmsOrders() { return *m_omsOrders; }
    CMyJMOmsDataCtrl& GetOmsPositions() { return *m_omsPositions; }
    HWND GetHwnd() const { return m_hWnd; }

    // The data windows of all wrappers made afterwards come from the factory (tests give
    // one that records); an empty factory restores the data hub's.
    static void SetDataLinkFactory(DataLinkFactory factory);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Destroys the data window and then the board's window and the board.
    void TearDownLadder();
    void DestroyDataWnd();
    bool Unpack(void* args, const QString& format, QVariantList& values);

    LadderDeriv::CLadderDerivBase* m_pLadder = nullptr;
    QString m_strProperty;
    IDerivDataLink* m_pDataWnd = nullptr;
    std::unique_ptr<CMyJMOmsDataCtrl> m_omsOrders;
    std::unique_ptr<CMyJMOmsDataCtrl> m_omsPositions;
};
