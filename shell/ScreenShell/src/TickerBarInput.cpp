// The ticker bar's mouse: hot cells and buttons, the hand cursor over clickable parts,
// and the clicks that open a drop-down list, a screen or the preferences.
#include "ScreenShell/TickerBar.h"

#include "ScreenShell/ShellGlobals.h"

#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IApplication.h"
#include "platform/MessageBox.h"

#include <QMouseEvent>
#include <QPainter>

// Keeps m_nHit current for the other handlers: a press acts on the code found here. The data cell
// is asked first, and the configuration cell only when the data cell reports 0.
void CTickerBar::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_bTracking) {
        m_bTracking = 1;
        m_nMouseState = 1;
    }
    // Read before the hit tests, so that if they move m_pHotTicker both the ticker left behind and
    // the new one can be repainted.
    CTickerBase* oldHot = m_pHotTicker;
    const QPoint point = event->position().toPoint();
    int hit = m_dataCell.HitTest(point);
    if (hit == 0)
        hit = m_configCell.HitTest(point);
    // Repaints only when the hit code changes and the old or the new part is clickable; moves
    // within one part cost no drawing.
    if ((IsClickable(m_nHit) || IsClickable(hit)) && hit != m_nHit) {
        if (oldHot)
            oldHot->Invalidate();
        if (m_pHotTicker)
            m_pHotTicker->Invalidate();
    }
    m_nHit = hit;
    setCursor(IsClickable(hit) ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void CTickerBar::leaveEvent(QEvent*)
{
    m_bTracking = 0;
    // The mouse state is 0 outside the bar, 1 over it and 2 while the left button is held down.
    m_nMouseState = 0;
    // If the last part was not clickable, a test with a point outside the bar takes the place of a
    // hit. Otherwise the hot ticker is repainted, now with mouse state 0.
    if (!IsClickable(m_nHit))
        m_dataCell.HitTest(QPoint(-1, -1));
    else if (m_pHotTicker)
        m_pHotTicker->Invalidate();
    // With the code back at 0, a press opens nothing until a mouse move has found a part again.
    m_nHit = 0;
}

void CTickerBar::mouseReleaseEvent(QMouseEvent*)
{
    m_nMouseState = 1;
    if (m_pHotTicker)
        m_pHotTicker->Invalidate();
}

void CTickerBar::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_dataCell.SetAllDirty(1);
}

void CTickerBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        OnLButtonDown(event->position().toPoint());
}

// Acts on the press, not the release, and chooses by m_nHit from the last mouse move; the point is
// only passed on to the drop-down.
void CTickerBar::OnLButtonDown(const QPoint& point)
{
    // Set before the drawing below, so that DrawFrame already finds the pressed state.
    m_nMouseState = 2;
    if (IsClickable(m_nHit) && m_pHotTicker) {
        // The pressed look at once.
        if (!m_bmpBack.isNull()) {
            // A paint that follows a scroll tick merely copies the buffer, so the pressed look has
            // to be drawn into the buffer itself.
            QPainter dc(&m_bmpBack);
            m_pHotTicker->DrawFrame(&dc);
        }
        m_pHotTicker->Invalidate();
    }
    IApplication* app = m_pApp ? m_pApp : g_pApplication;
    switch (m_nHit) {
    case HitTradeSession: {
        const QString screen = CMemoryImpl::GetValue2(QStringLiteral("TickerScreen"), QStringLiteral("TradeSession"),
                                                      QStringLiteral("1703"));
        // An empty screen number gets a message instead of a call, whether or not there is an
        // application.
        if (screen.isEmpty())
            AfxMessageBox(CMemoryImpl::I18NScreen(QStringLiteral(
                "There are no screen definitions for executing the transaction session in Preferences.")));
        else if (app)
            app->OpenScreen(0, screen, QString(), 0);
        break;
    }
    case HitIndex:
    case HitWatch:
    case HitNews:
    case HitOrder:
    case HitMessage:
        // Without the popup, which CreatePopup may have failed to make, the click is ignored.
        if (m_pHotTicker && m_pPopup)
            m_pHotTicker->OnDropDown(point.x(), point.y());
        break;
    case HitSettings:
        // The argument text is a number, a comma and the translated title, handed to the dialog
        // unchanged.
        OpenPreferences(QStringLiteral("MainConfig\\ConfigMain.xml"),
                        QStringLiteral("2003,") + CMemoryImpl::I18NScreen(QStringLiteral("Ticker Toolbar")));
        break;
    case HitAlarm:
        OpenPreferences(QStringLiteral("MainConfig\\ConfigMain.xml"),
                        QStringLiteral("1006,") + CMemoryImpl::I18NScreen(QStringLiteral("Alarm and Sound")));
        break;
    case HitPending:
        // No account-kind query exists here, so the domestic pending-order screen opens.
        if (app)
            app->OpenScreen(0,
                            CMemoryImpl::GetValue2(QStringLiteral("TickerScreen"), QStringLiteral("WaitOrderD"),
                                                   QStringLiteral("1325")),
                            QString(), 0);
        break;
    default:
        break;
    }
}
