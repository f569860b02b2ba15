// A numbered dock widget of the main frame that asks the frame for its window when shown.
#include "ScreenShell/DockingPane.h"

#include "ScreenShell/CommandIds.h"
#include "platform/Window.h"

CXTPDockingPane::CXTPDockingPane(int id, const QString& title, QWidget* parent)
    : QDockWidget(title, parent), m_nID(id)
{
    setObjectName(QStringLiteral("Pane%1").arg(id));
}

void CXTPDockingPane::Attach(QWidget* window)
{
    if (window)
        setWidget(window);
}

void CXTPDockingPane::Select()
{
    NotifyShowing();
    show();
    raise();
}

void CXTPDockingPane::showEvent(QShowEvent* event)
{
    // A pane shown by a restored layout asks for its window as well.
    NotifyShowing();
    QDockWidget::showEvent(event);
}

void CXTPDockingPane::NotifyShowing()
{
    if (IsValid())
        return;
    if (const HWND frame = WindowFromObject(parentWidget()))
        SendMessage(frame, WM_DOCKINGPANE_NOTIFY, kActionShowWindow, LPARAM(this));
}
