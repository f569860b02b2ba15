/*
 * Hosts a chart area in a child widget. Qt events and the window messages sent to its handle end
 * in the same chart calls: size goes through OnSize, the left button and mouse moves go straight
 * to the chart. The chart is asked for through m_chain on each event and never kept, so it may
 * appear after the window or go before it; events that find none do nothing. Painting runs in two
 * steps, the chart into its own surface and then the surface onto the widget.
 */
#include "ChartAreaWindow.h"

#include "ChartPaint/BlockChain.h"

#include "platform/DlgCtrlId.h"
#include "platform/InputMessages.h"
#include "platform/WinStyles.h"
#include "platform/WinMessages.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace {

CPoint PointOf(const QMouseEvent* event)
{
    // The event's position is fractional; the casts drop the fraction, so 12.7 becomes 12.
    return CPoint(int(event->position().x()), int(event->position().y()));
}

// The client point of a mouse message: two signed 16-bit co-ordinates.
CPoint PointOf(LPARAM lParam)
{
    // The step through short keeps the sign: a low word of 0xFFF6 is 65526 unsigned but -10 here,
    // a point left of the window during a drag.
    return CPoint(int(short(LOWORD(DWORD_PTR(lParam)))), int(short(HIWORD(DWORD_PTR(lParam)))));
}

} // namespace

ChartAreaWindow::ChartAreaWindow(ChainSource chain, QWidget* parent) : QWidget(parent), m_chain(std::move(chain))
{
    // The chart area paints the whole client area: no background is erased first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    // A constructor cannot return a failure, so Make tests the handle afterwards.
    m_hWnd.Create(this, this);
}

ChartAreaWindow::~ChartAreaWindow() = default;

ChartAreaWindow* ChartAreaWindow::Make(ChainSource chain, DWORD style, const QRect& rect, QWidget* parent, UINT id)
{
    auto* window = new ChartAreaWindow(std::move(chain), parent);
    if (!window->Handle()) {
        // Deleting the widget also takes it off its parent's list of children.
        delete window;
        return nullptr;
    }
    window->setGeometry(rect);
    SetDlgCtrlID(window, int(id));
    if (style & WS_VISIBLE)
        window->show();
    return window;
}

CRect ChartAreaWindow::ChainRect(const QWidget* window)
{
    CRect client = window ? CRect(0, 0, window->width(), window->height()) : CRect();
    // A null window also ends here, since its rectangle is empty.
    return client.IsRectEmpty() ? CRect(0, 0, 1, 1) : client;
}

LRESULT ChartAreaWindow::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ERASEBKGND:
        return 0;
    case WM_SIZE:
        OnSize(LOWORD(DWORD_PTR(lParam)), HIWORD(DWORD_PTR(lParam)));
        return 0;
    case WM_LBUTTONDOWN:
        if (CBlockChain* chain = m_chain())
            chain->OnLButtonDown(UINT(wParam), PointOf(lParam));
        return 0;
    case WM_LBUTTONUP:
        if (CBlockChain* chain = m_chain())
            chain->OnLButtonUp(UINT(wParam), PointOf(lParam));
        return 0;
    case WM_MOUSEMOVE:
        if (CBlockChain* chain = m_chain())
            chain->OnMouseMove(UINT(wParam), PointOf(lParam));
        return 0;
    default:
        return DefWindowProc(Handle(), message, wParam, lParam);
    }
}

void ChartAreaWindow::paintEvent(QPaintEvent* event)
{
    CBlockChain* chain = m_chain();
    if (!chain)
        return;
    ChartWindowSurface& surface = chain->GetWindowSurface();
    surface.BeginPaint(event->region());
    if (isVisible())
        chain->DrawBlockChain(ENDataParsingType(0));
    surface.EndPaint();
    // The painter opens only after EndPaint, when the chart has finished drawing into its surface.
    QPainter painter(this);
    surface.Paint(painter, event->rect());
}

void ChartAreaWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    OnSize(width(), height());
}

void ChartAreaWindow::OnSize(int cx, int cy)
{
    CBlockChain* chain = m_chain();
    // An empty size is dropped, so the chart keeps the last usable one.
    if (!chain || cx <= 0 || cy <= 0)
        return;
    chain->ResizeMemDC(cx, cy);
    chain->ResizeBlockChain(0);
}

void ChartAreaWindow::mousePressEvent(QMouseEvent* event)
{
    CBlockChain* chain = m_chain();
    // button() is the button that caused the event, not those held down; other buttons are ignored
    // here.
    if (chain && event->button() == Qt::LeftButton)
        chain->OnLButtonDown(MouseKeyState(event), PointOf(event));
}

void ChartAreaWindow::mouseReleaseEvent(QMouseEvent* event)
{
    CBlockChain* chain = m_chain();
    if (chain && event->button() == Qt::LeftButton)
        chain->OnLButtonUp(MouseKeyState(event), PointOf(event));
}

void ChartAreaWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (CBlockChain* chain = m_chain())
        chain->OnMouseMove(MouseKeyState(event), PointOf(event));
}
