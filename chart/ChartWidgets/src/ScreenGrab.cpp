/*
 * Reads screen pixels into an image, after checking that the running Qt platform allows it.
 */
#include "ScreenGrab.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QScreen>

bool ScreenGrabsAllowed()
{
    const QString platform = QGuiApplication::platformName();
    // The prefix test also covers platform names such as wayland-egl.
    return !platform.startsWith(QLatin1String("wayland")) && platform != QLatin1String("offscreen")
        && platform != QLatin1String("minimal");
}

QImage GrabScreen(const QRect& area, QScreen* screen)
{
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!ScreenGrabsAllowed() || !screen)
        return QImage();
    if (area.isEmpty())
        return screen->grabWindow(0).toImage();
    // The rectangle is relative to the chosen screen.
    return screen->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
}
