// The frame's ticker bar: the "Ticker" dialog bar along the bottom and the ticker strip it
// hosts, reloaded when the ticker configuration or the interest groups change.
#include "ScreenShell/MainFrame.h"

#include "ScreenShell/MyXTPDialogBar.h"
#include "ScreenShell/ShellGlobals.h"
#include "ScreenShell/TickerBar.h"

#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QTimer>

namespace {

constexpr int kTickerBarId = 201;

} // namespace

void CMainFrame::CreateTickerBar()
{
    if (m_pTickerBar)
        return;
    auto* ticker = new CTickerBar(nullptr);
    ticker->setGeometry(0, 0, width(), 500);
    m_pTickerToolBar = AddDialogBar(QStringLiteral("Ticker"), kTickerBarId, Qt::BottomDockWidgetArea, ticker);
    // The bottom bars lie in rows, the ticker below the quick-order bar.
    if (m_pQuickOrderToolBar)
        splitDockWidget(m_pQuickOrderToolBar, m_pTickerToolBar, Qt::Vertical);
    m_pTickerBar = ticker;
    ticker->m_pHost = m_pTickerToolBar;
    ticker->m_pApp = g_pApplication;
    // The tickers' controls belong to the hidden form, which stays open as long as the frame.
    ticker->m_pHostForm = m_pHiddenForm;
    // The masters were loaded before the bars are made.
    ticker->m_bMasterReady = 1;
    ticker->ApplyTheme();
    ticker->Reload();
    ticker->setGeometry(0, 0, width(), ticker->GetBarHeight());
    ticker->show();
}

void CMainFrame::StartTickerRefreshTimer()
{
    if (m_pTickerBar)
        m_pTickerBar->StartRefreshTimer();
}

void CMainFrame::ReloadTickerItems()
{
    if (!m_pTickerBar)
        return;
    // The reload comes at any moment (the interest groups arrive after the login): while a
    // menu is open it waits, so the menu keeps working, and the tickers' controls made again
    // leave the keyboard focus where the user had it.
    if (qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        QTimer::singleShot(200, this, [this] { ReloadTickerItems(); });
        return;
    }
    // Under another popup (a drop-down list) the reload runs as it is: the popup owns the
    // input until it closes.
    if (QApplication::activePopupWidget()) {
        m_pTickerBar->Reload();
        return;
    }
    const QPointer<QWidget> focus = QApplication::focusWidget();
    const QPointer<QWidget> active = QApplication::activeWindow();
    m_pTickerBar->Reload();
    if (active && QApplication::activeWindow() != active)
        active->activateWindow();
    if (focus && QApplication::focusWidget() != focus)
        focus->setFocus(Qt::OtherFocusReason);
}

void CMainFrame::BroadcastToTicker(CCtrlBase*, const QString& code, const QString& text1, const QString& text2)
{
    if (m_pTickerBar)
        m_pTickerBar->NotifyTickers(0, code, text1, text2);
}

int CMainFrame::PendingConditionOrderState()
{
    return m_pTickerBar ? m_pTickerBar->GetPendingOrderState() : 0;
}
