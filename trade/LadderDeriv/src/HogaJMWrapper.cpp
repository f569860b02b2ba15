// The boards' script type: its window, the board it owns and the board's data window.
#include "LadderDeriv/HogaJMWrapper.h"

#include "DerivDataLink.h"
#include "LadderDerivBase.h"
#include "LadderDerivLog.h"
#include "LadderFactory.h"
#include "MyOmsDataCtrl.h"
#include "LadderDeriv/GridManJM.h"
#include "LogService/Log.h"
#include "RuntimeInterfaces/IFormCtrl.h"

#include <QPainter>
#include <QResizeEvent>

using LadderDeriv::CLadderDerivBase;
using LadderDeriv::LadderCreateParams;

namespace {

// The static lives inside the function, so it exists from the first call on, even if that happens
// during the start-up of other objects. The reference lets SetDataLinkFactory assign to it.
CHogaJMWrapper::DataLinkFactory& dataLinkFactory()
{
    static CHogaJMWrapper::DataLinkFactory factory;
    return factory;
}

// A factory that has been set takes precedence; otherwise a CDerivDataWnd is made and created
// under the given parent. The caller owns the result, and DestroyDataWnd deletes it.
IDerivDataLink* makeDataLink(HWND parent, IFormCtrl* form, int id)
{
    if (dataLinkFactory())
        return dataLinkFactory()(parent, form, id);
    auto* hub = new CDerivDataWnd;
    hub->Create(parent, form, id);
    return hub;
}

} // namespace

CHogaJMWrapper::CHogaJMWrapper()
    : m_omsOrders(std::make_unique<CMyJMOmsDataCtrl>()), m_omsPositions(std::make_unique<CMyJMOmsDataCtrl>())
{
    DefineClass(QStringLiteral("{B291D390-7FB4-49C7-B323-25191B848D37}"), QStringLiteral("Extend.LadderDeriv.1"));
}

CHogaJMWrapper::~CHogaJMWrapper()
{
    // The destroy message normally took the board; a wrapper deleted with its window
    // still up lets nothing outlive it.
    TearDownLadder();
    // Needed as well as the call above, because TearDownLadder returns at once when there is no
    // board, while a data window may still exist.
    DestroyDataWnd();
    if (m_hWnd)
        DetachWindow();
}

CGridManBase* CHogaJMWrapper::GetGridMan() const
{
    return m_pLadder ? m_pLadder->GetGridMan() : nullptr;
}

// Takes effect the next time SetControlType makes a data window; one that already exists is kept.
void CHogaJMWrapper::SetDataLinkFactory(DataLinkFactory factory)
{
    dataLinkFactory() = std::move(factory);
}

// Puts the wrapper into the parent's widget, and can be called again: a window still attached is
// detached first. If the parent has no widget, the failure is logged and FALSE returned, with the
// form already stored.
int CHogaJMWrapper::Create(HWND parent, IFormCtrl* form, int id)
{
    m_pFormCtrl = form;
    if (form)
        SetScript(form->GetScript());
    if (m_hWnd)
        DetachWindow();
    QWidget* holder = WidgetOf(parent);
    if (!holder) {
        CLog::SetInfo(__LINE__, kHogaJMWrapperLogSource, CLog::LOG_ERROR);
        CLog::Log("Cannot Create LadderDeriv");
        return FALSE;
    }
    m_hParentWnd = parent;
    SetControlId(short(id));
    setParent(holder);
    setGeometry(m_rcReal.GetRect().ToQRect());
    AttachWindow(this, this, GetClassNameW());
    // Qt hides a widget when its parent changes, so it has to be shown again.
    show();
    return TRUE;
}

void CHogaJMWrapper::OnThemeChanged()
{
    if (m_pLadder && m_pLadder->GetGridMan())
        m_pLadder->GetGridJM()->ReloadTheme();
}

// The board lets go of the data window before it is deleted, so it keeps no dangling pointer.
// Because the pointer is then cleared, a second call does nothing.
void CHogaJMWrapper::DestroyDataWnd()
{
    if (m_pLadder)
        m_pLadder->DetachDataWnd();
    delete m_pDataWnd;
    m_pDataWnd = nullptr;
}

void CHogaJMWrapper::TearDownLadder()
{
    if (!m_pLadder)
        return;
    // The data window goes first, so that no record reaches a board being taken down.
    DestroyDataWnd();
    // The board's window is destroyed while the board object still exists to handle it; only then
    // is the object deleted.
    if (m_pLadder->GetHwnd())
        DestroyWindow(m_pLadder->GetHwnd());
    delete m_pLadder;
    m_pLadder = nullptr;
}

// Replaces the current board with one of the given type. The data window is made first because the
// board receives it among its creation parameters. If the type is unknown, the wrapper stays
// without a board and keeps the new data window until the next type change or the teardown.
void CHogaJMWrapper::SetControlType(int type, int subType)
{
    TearDownLadder();
    // Also without a board: the data window of an unknown type must not be left behind.
    DestroyDataWnd();
    // The control id depends on the type: type 3 gives 1203.
    m_pDataWnd = makeDataLink(m_hWnd, m_pFormCtrl, 1200 + type);

    LadderCreateParams params;
    params.fields[LadderCreateParams::Window] = quintptr(m_hWnd);
    params.SetPointer(LadderCreateParams::Form, m_pFormCtrl);
    params.SetPointer(LadderCreateParams::DataWnd, m_pDataWnd);
    params.SetPointer(LadderCreateParams::OmsOrders, m_omsOrders.get());
    params.SetPointer(LadderCreateParams::OmsPositions, m_omsPositions.get());
    m_pLadder = LadderDeriv::CreateDerivLadder(type, params);
    if (!m_pLadder)
        return;
    if (!m_pLadder->CreateLadder(this, UINT(type)))
        return;
    m_pLadder->setGeometry(rect());
    m_pLadder->SetSubType(subType);
    // Settings saved by fnSetProperty from an earlier board are carried over to the new one.
    m_pLadder->SetPropertyText(m_strProperty);

    // The order and position controls belong to the wrapper and serve one board after another, so
    // they are pointed at the new board's grid here.
    m_omsOrders->SetNotifyTarget(m_pLadder->GetGridMan(), 1);
    m_omsPositions->SetNotifyTarget(m_pLadder->GetGridMan(), 1);
    m_omsOrders->SetDataType(OMSDATA_TYPE(2));
    m_omsPositions->SetDataType(OMSDATA_TYPE(6));
}

// Cuts the list at each semicolon. A semicolon at the end adds no empty account: "11;22;" gives
// "11" and "22". An empty list gives no accounts.
QStringList CHogaJMWrapper::SplitAccounts(const QString& list)
{
    QStringList accounts;
    QString rest = list;
    while (!rest.isEmpty()) {
        const qsizetype separator = rest.indexOf(QLatin1Char(';'));
        if (separator <= 0) {
            accounts << rest;
            break;
        }
        accounts << rest.left(separator);
        rest = rest.mid(separator + 1);
    }
    return accounts;
}

// Needs a board, so a list set before SetControlType is not kept. The order cells are emptied
// first, so that no quantities of the former accounts remain.
void CHogaJMWrapper::SetAccountList(const QString& list)
{
    if (!m_pLadder)
        return;
    if (m_pLadder->GetGridMan())
        m_pLadder->GetGridJM()->ClearOrderCells();
    const QStringList accounts = SplitAccounts(list);
    // Only the first account is added with TRUE.
    for (qsizetype i = 0; i < accounts.size(); ++i)
        m_pLadder->AddAccount(accounts[i], i == 0 ? TRUE : FALSE);
    m_omsOrders->ClearAccount();
    m_omsPositions->ClearAccount();
    m_omsOrders->SetAccount(accounts);
    m_omsPositions->SetAccount(accounts);
}

LRESULT CHogaJMWrapper::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ERASEBKGND:
        // Reports the background as erased, so no default erase happens before painting.
        return 1;
    case WM_DESTROY:
        TearDownLadder();
        DestroyDataWnd();
        return 0;
    default:
        return DefWindowProc(m_hWnd, message, wParam, lParam);
    }
}

// The grey area is drawn only while there is no board; a board is sized to cover the whole widget.
void CHogaJMWrapper::paintEvent(QPaintEvent*)
{
    if (m_pLadder)
        return;
    QPainter painter(this);
    painter.fillRect(rect(), QColor(200, 200, 200));
}

void CHogaJMWrapper::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_pLadder && m_pLadder->GetHwnd())
        m_pLadder->setGeometry(0, 0, event->size().width(), event->size().height());
}
