// What the script methods ask of open forms and the main window: forms named by their
// window handles, raising a form's frame, and the enabled state of menu items.
#include "AppImpl.h"

#include "DataKeeper/MenuStore.h"
#include "FormControls/CtrlBase.h"
#include "platform/Window.h"

#include <QWidget>

HWND CAppImpl::FormHandleFromText(const QString& text)
{
    const QString trimmed = text.trimmed();
    bool ok = false;
    qulonglong value = 0;
    if (trimmed.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        value = trimmed.mid(2).toULongLong(&ok, 16);
    else
        value = trimmed.toULongLong(&ok, 10);
    // A number that is no open form's window names nothing a script may reach.
    if (!ok || value == 0 || value > 0xFFFFFFFFull)
        return 0;
    return FormOfHandle(HWND(value)) ? HWND(value) : HWND(0);
}

BOOL CAppImpl::RaiseFormWindow(HWND window)
{
    if (!FormOfHandle(window))
        return FALSE;
    QWidget* form = CCtrlBase::WidgetOf(window);
    QWidget* parent = form ? form->parentWidget() : nullptr;
    if (!parent)
        return FALSE;
    // The screen frame holds the form's parent; a form without a frame raises its parent.
    QWidget* frame = parent->parentWidget() ? parent->parentWidget() : parent;
    frame->raise();
    return TRUE;
}

BOOL CAppImpl::SetMenuEnabled(const QString& trCode, BOOL enable)
{
    // The menu table keeps the state: every menu made from it shows it.
    return m_dataManager.menu.EnableByTrCode(trCode, enable);
}

void CAppImpl::RefreshMainMenu()
{
    m_dataManager.menu.Refresh();
    if (m_pMainWnd)
        m_pMainWnd->update();
}
