/*
 * Passes a child widget's events to the preview it was built with. Window messages and Qt events
 * take two routes to the same preview methods, so a forwarded mouse message acts like a real
 * click. The preview is held by reference and must outlive the window. Painting brackets the
 * preview's OnPaint with the chart surface's BeginPaint and EndPaint, then puts the surface on the
 * widget.
 */
#include "PreviewWindow.h"

#include "ChartOverlay/PreviewWnd.h"

#include "ChartPaint/BlockChain.h"

#include "platform/InputMessages.h"
#include "platform/WinMessages.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace {

CPoint PointOf(const QMouseEvent* event)
{
    return CPoint(int(event->position().x()), int(event->position().y()));
}

// The client point of a mouse message: two signed 16-bit co-ordinates.
CPoint PointOf(LPARAM lParam)
{
    // Going through short keeps points left of or above the window negative: 0xFFFF gives -1, not
    // 65535.
    return CPoint(int(short(LOWORD(DWORD_PTR(lParam)))), int(short(HIWORD(DWORD_PTR(lParam)))));
}

} // namespace

PreviewWindow::PreviewWindow(CPreviewWnd& preview, QWidget* parent) : QWidget(parent), m_preview(preview)
{
    // The chart area paints the whole client area: no background is erased first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, Qt would send moves only while a button is held.
    setMouseTracking(true);
    m_hWnd.Create(this, this);
}

PreviewWindow::~PreviewWindow() = default;

LRESULT PreviewWindow::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ERASEBKGND:
        return 0;
    case WM_SIZE:
        m_preview.OnSize(LOWORD(DWORD_PTR(lParam)), HIWORD(DWORD_PTR(lParam)));
        return 0;
    case WM_LBUTTONDOWN:
        m_preview.OnLButtonDown(UINT(wParam), PointOf(lParam));
        return 0;
    case WM_LBUTTONUP:
        m_preview.OnLButtonUp(UINT(wParam), PointOf(lParam));
        return 0;
    case WM_MOUSEMOVE:
        m_preview.OnMouseMove(UINT(wParam), PointOf(lParam));
        return 0;
    default:
        return DefWindowProc(Handle(), message, wParam, lParam);
    }
}

void PreviewWindow::paintEvent(QPaintEvent* event)
{
    CBlockChain* chain = m_preview.GetBlockChain();
    // With no chart area there is no surface to draw into, so the widget paints nothing.
    if (!chain)
        return;
    ChartWindowSurface& surface = chain->GetWindowSurface();
    surface.BeginPaint(event->region());
    // Must stay between BeginPaint and EndPaint, which limit the drawing to the event's region.
    m_preview.OnPaint();
    surface.EndPaint();
    QPainter painter(this);
    surface.Paint(painter, event->rect());
}

void PreviewWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_preview.OnSize(width(), height());
}

void PreviewWindow::mousePressEvent(QMouseEvent* event)
{
    // Only the button that caused the event counts, so a right click is ignored even while the
    // left is held.
    if (event->button() == Qt::LeftButton)
        m_preview.OnLButtonDown(MouseKeyState(event), PointOf(event));
}

void PreviewWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_preview.OnLButtonUp(MouseKeyState(event), PointOf(event));
}

void PreviewWindow::mouseMoveEvent(QMouseEvent* event)
{
    m_preview.OnMouseMove(MouseKeyState(event), PointOf(event));
}
