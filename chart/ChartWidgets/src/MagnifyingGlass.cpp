/*
 * Shows a magnifying lens over the whole screen while the left button is held. The window starts
 * transparent; a press takes a screenshot, makes the window opaque and draws the lens, moves
 * redraw it, and the release drops the picture and makes the window transparent again. The
 * screenshot stays untouched while the lens is painted into a second image, the canvas, so the
 * place the lens leaves can be restored from it. The right button or Escape closes the window.
 */
#include "ChartWidgets/MagnifyingGlass.h"

#include "ScreenGrab.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

CMagnifyingGlass::CMagnifyingGlass() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setMouseTracking(true);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        m_nScreenWidth = screen->geometry().width();
        m_nScreenHeight = screen->geometry().height();
    }
}

CMagnifyingGlass::~CMagnifyingGlass() = default;

BOOL CMagnifyingGlass::Create()
{
    m_nLensSize = 500;
    m_nFactor = 4;
    m_bCircle = 1;
    m_bBorder = 1;
    m_nSourceMode = 1;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->geometry());
    SetTransparentStyle(1);
    showFullScreen();
    update();
    raise();
    activateWindow();
    return TRUE;
}

BOOL CMagnifyingGlass::DestroyWindow()
{
    DestroyScreenshot();
    m_bCapturing = 0;
    close();
    return TRUE;
}

BOOL CMagnifyingGlass::MakeScreenshot()
{
    const QImage picture = GrabScreen(QRect());
    // A null picture means the screen could not be read; any earlier screenshot is then kept.
    if (picture.isNull())
        return FALSE;
    SetScreenshot(picture);
    return TRUE;
}

void CMagnifyingGlass::SetScreenshot(const QImage& picture)
{
    m_screenshot = picture.convertToFormat(QImage::Format_RGB32);
    // A deep copy, since painting the lens must not change the picture it is restored from.
    m_canvas = m_screenshot.copy();
    // Old lens positions belong to the previous picture and must not be restored on this one.
    m_rcLens = CRect();
    m_rcPrevLens = CRect();
}

void CMagnifyingGlass::DestroyScreenshot()
{
    m_screenshot = QImage();
    m_canvas = QImage();
}

void CMagnifyingGlass::SetTransparentStyle(int on)
{
    // Transparent, the window shows the screen beneath it; otherwise the screenshot.
    m_bTransparent = on != 0;
    update();
}

QRegion CMagnifyingGlass::LensRegion(const CRect& rect) const
{
    // Rectangles are taken one pixel wider at the right and bottom, as filled areas are.
    const QRect area(rect.left, rect.top, rect.Width() + 1, rect.Height() + 1);
    return m_bCircle ? QRegion(area, QRegion::Ellipse) : QRegion(area);
}

void CMagnifyingGlass::MakeMagnification(int x, int y, int force)
{
    if (m_canvas.isNull())
        return;
    const int half = m_nLensSize / 2;
    // Right and bottom are the last pixels inside: at x = 1000 with a size of 500 the lens runs
    // from 750 to 1249.
    const CRect lens(x - half, y - half, x - half + m_nLensSize - 1, y - half + m_nLensSize - 1);
    if (!force && lens == m_rcLens)
        return;
    m_rcLens = lens;
    m_nX = x;
    m_nY = y;
    QPainter dc(&m_canvas);
    // The order matters: restoring compares the previous lens with the new one, so the new one is
    // set before and the previous one is replaced only after drawing.
    RestorePreviousRegion(&dc);
    DrawCurrentRegion(&dc);
    if (m_bBorder)
        DrawBorder(&dc);
    m_rcPrevLens = m_rcLens;
    update();
}

void CMagnifyingGlass::RestorePreviousRegion(QPainter* dc)
{
    if (m_rcPrevLens.IsRectEmpty())
        return;
    // Just the part the new lens leaves free is restored; the rest is painted over next.
    const QRegion uncovered = LensRegion(m_rcPrevLens) - LensRegion(m_rcLens);
    dc->save();
    dc->setClipRegion(uncovered);
    dc->drawImage(QPoint(0, 0), m_screenshot);
    dc->restore();
}

void CMagnifyingGlass::DrawCurrentRegion(QPainter* dc)
{
    dc->save();
    dc->setClipRegion(LensRegion(m_rcLens));
    dc->setRenderHint(QPainter::SmoothPixmapTransform);
    // Keeps the division below valid if the factor is zero.
    const int factor = qMax(1, m_nFactor);
    if (m_nSourceMode == 1) {
        // A patch of the lens size divided by the factor is stretched over the lens: 500 / 4 takes
        // 125 pixels around the mouse.
        const int side = qMax(1, m_nLensSize / factor);
        const QRect source(m_nX - side / 2, m_nY - side / 2, side, side);
        dc->drawImage(QRect(m_rcLens.left, m_rcLens.top, m_rcLens.Width(), m_rcLens.Height()), m_screenshot, source);
    } else {
        // The whole screen scaled by the factor about the mouse.
        const QRect target(m_nX - m_nX * factor, m_nY - m_nY * factor, m_screenshot.width() * factor,
                           m_screenshot.height() * factor);
        dc->drawImage(target, m_screenshot);
    }
    dc->restore();
}

void CMagnifyingGlass::DrawBorder(QPainter* dc)
{
    dc->save();
    dc->setBrush(Qt::NoBrush);
    const QRect lens(m_rcLens.left, m_rcLens.top, m_rcLens.Width(), m_rcLens.Height());
    // Black one pixel inside the lens (on the lens itself when square), white two inside.
    dc->setPen(QColor(Qt::black));
    if (m_bCircle)
        dc->drawEllipse(lens.adjusted(1, 1, -1, -1));
    else
        dc->drawRect(lens.adjusted(0, 0, -1, -1));
    dc->setPen(QColor(Qt::white));
    if (m_bCircle)
        dc->drawEllipse(lens.adjusted(2, 2, -2, -2));
    else
        dc->drawRect(lens.adjusted(2, 2, -3, -3));
    dc->restore();
}

void CMagnifyingGlass::EndCapture()
{
    SetTransparentStyle(1);
    m_bCapturing = 0;
    m_rcLens = CRect();
    m_rcPrevLens = CRect();
    // With the picture gone, the next press grabs the screen as it is then.
    DestroyScreenshot();
    unsetCursor();
}

void CMagnifyingGlass::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Where the screen cannot be read there is nothing to magnify.
    if (!HasScreenshot() && !MakeScreenshot())
        return;
    // Opaque only after the grab, so that the grab sees the screen through the window.
    SetTransparentStyle(0);
    m_bCapturing = 1;
    setCursor(Qt::BlankCursor);
    const QPoint at = event->position().toPoint();
    MakeMagnification(at.x(), at.y(), 1);
}

void CMagnifyingGlass::mouseMoveEvent(QMouseEvent* event)
{
    // Mouse tracking also delivers moves without a button; those draw nothing.
    if (m_bCapturing) {
        const QPoint at = event->position().toPoint();
        MakeMagnification(at.x(), at.y(), 0);
    }
}

void CMagnifyingGlass::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_bCapturing)
        EndCapture();
    else if (event->button() == Qt::RightButton)
        DestroyWindow();
}

void CMagnifyingGlass::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        DestroyWindow();
    else
        QWidget::keyPressEvent(event);
}

void CMagnifyingGlass::paintEvent(QPaintEvent*)
{
    if (m_bTransparent || m_canvas.isNull())
        return;
    QPainter dc(this);
    dc.drawImage(QPoint(0, 0), m_canvas);
}
