/*
 * Turns sizes given in screen pixels into printer pixels for the form's page head and foot. The
 * scale and the screen font height rest on the same screen resolution when given the same window,
 * so callers multiply the two and build the print font from the product. That font then stays in
 * the painter for one scope.
 */
#include "FormPrintScale.h"

#include <QGuiApplication>
#include <QPaintDevice>
#include <QPainter>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace formcontainers {

namespace {

// A screen's pixels per logical inch when nothing tells them.
constexpr int kDefaultScreenDpi = 96;

QSize ScreenDpi(QWidget* screenWindow)
{
    if (screenWindow)
        return QSize(screenWindow->logicalDpiX(), screenWindow->logicalDpiY());
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return QSize(qRound(screen->logicalDotsPerInchX()), qRound(screen->logicalDotsPerInchY()));
    return QSize(kDefaultScreenDpi, kDefaultScreenDpi);
}

} // namespace

PrintScale PrintScaleOf(QPainter* dc, QWidget* screenWindow)
{
    PrintScale scale;
    const QPaintDevice* printer = dc ? dc->device() : nullptr;
    const QSize screen = ScreenDpi(screenWindow);
    // The scale stays 1 here, which also keeps a zero resolution out of the divisions below.
    if (!printer || screen.width() <= 0 || screen.height() <= 0)
        return scale;
    // A 600 dpi printer and a 96 dpi screen give 6.25.
    scale.x = float(printer->logicalDpiX()) / float(screen.width());
    scale.y = float(printer->logicalDpiY()) / float(screen.height());
    return scale;
}

int ScreenFontHeight(const QFont& font, QWidget* screenWindow)
{
    if (font.pixelSize() > 0)
        return font.pixelSize();
    // A font set in points has no pixel size: 12 points at 96 dpi make 16 pixels.
    return int(std::lround(font.pointSizeF() * ScreenDpi(screenWindow).height() / 72.0));
}

QFont PrintFont(const QFont& font, int height)
{
    QFont made = font;
    // Qt refuses pixel sizes below 1, and a negative height counts by its amount.
    made.setPixelSize(std::max(1, std::abs(height)));
    return made;
}

CSelectedPrintFont::CSelectedPrintFont(QPainter* dc, const QFont& font) : m_dc(dc), m_previous(dc->font())
{
    m_dc->setFont(font);
}

CSelectedPrintFont::~CSelectedPrintFont()
{
    m_dc->setFont(m_previous);
}

} // namespace formcontainers
