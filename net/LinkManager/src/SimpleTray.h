#pragma once

#include "platform/WinTypes.h"

#include <QIcon>
#include <QString>

#include <memory>

class QSystemTrayIcon;

// The notification-area icon of the LinkManager. Where the desktop has no notification
// area (the offscreen platform, a bare window manager) the icon stays invisible, but its
// shown state, and with it the way the program ends, is the same.
class CSimpleTray {
public:
    static constexpr UINT kIconId = 100;
    static constexpr UINT kCallbackMessage = 0x8001; // WM_APP + 1, to the notify window
    static constexpr int kTipLength = 127;
    static constexpr int kQuitCode = 18;

    explicit CSimpleTray(HWND notifyWindow);
    ~CSimpleTray();
    CSimpleTray(const CSimpleTray&) = delete;
    CSimpleTray& operator=(const CSimpleTray&) = delete;

    void SetTip(const QString& tip);
    // A null icon is ignored.
    void SetIcon(const QIcon& icon);
    // Shows the icon when one is set and it is not shown yet.
    void Add();
    // When shown: removes the icon and asks the application to quit with kQuitCode.
    void Remove();
    bool IsShown() const { return m_shown; }
    // The tip as the notification area gets it.
    QString ShownTip() const { return m_tip.left(kTipLength); }

private:
    HWND m_notifyWindow;
    bool m_shown = false;
    QIcon m_icon;
    QString m_tip;
    std::unique_ptr<QSystemTrayIcon> m_tray;
};
