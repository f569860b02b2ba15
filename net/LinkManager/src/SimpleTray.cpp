#include "SimpleTray.h"

#include "platform/Window.h"

#include <QCoreApplication>
#include <QSystemTrayIcon>

CSimpleTray::CSimpleTray(HWND notifyWindow)
    : m_notifyWindow(notifyWindow)
{
}

CSimpleTray::~CSimpleTray()
{
    Remove();
}

void CSimpleTray::SetTip(const QString& tip)
{
    m_tip = tip;
    if (m_shown && m_tray)
        m_tray->setToolTip(ShownTip());
}

void CSimpleTray::SetIcon(const QIcon& icon)
{
    if (icon.isNull())
        return;
    m_icon = icon;
    if (m_shown && m_tray)
        m_tray->setIcon(m_icon);
}

void CSimpleTray::Add()
{
    if (m_icon.isNull() || m_shown)
        return;
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        m_tray = std::make_unique<QSystemTrayIcon>(m_icon);
        m_tray->setToolTip(ShownTip());
        const HWND notify = m_notifyWindow;
        QObject::connect(m_tray.get(), &QSystemTrayIcon::activated, m_tray.get(),
                         [notify](QSystemTrayIcon::ActivationReason reason) {
                             if (reason == QSystemTrayIcon::DoubleClick)
                                 PostMessage(notify, kCallbackMessage, kIconId, WM_LBUTTONDBLCLK);
                         });
        m_tray->show();
    }
    m_shown = true;
}

void CSimpleTray::Remove()
{
    if (!m_shown)
        return;
    m_tray.reset();
    m_shown = false;
    if (QCoreApplication* app = QCoreApplication::instance()) {
        QMetaObject::invokeMethod(app, [] { QCoreApplication::exit(kQuitCode); }, Qt::QueuedConnection);
    }
}
