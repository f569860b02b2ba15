#include "ChartPaint/ChartWindowSurface.h"

#include "platform/Window.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>

ChartWindowSurface::ChartWindowSurface() = default;

ChartWindowSurface::~ChartWindowSurface()
{
    if (m_pDC)
        m_pDC->end();
}

void ChartWindowSurface::SetWindow(HWND window)
{
    m_hWnd = window;
    if (QWidget* host = widget())
        Fit(host->width(), host->height());
}

QWidget* ChartWindowSurface::widget() const
{
    return m_hWnd ? qobject_cast<QWidget*>(WindowOwner(m_hWnd)) : nullptr;
}

void ChartWindowSurface::Fit(int cx, int cy)
{
    if (m_nDCUsers > 0)
        return; // a painter is out: the picture keeps its size until it comes back
    if (QWidget* host = widget()) {
        cx = std::max(cx, host->width());
        cy = std::max(cy, host->height());
    }
    cx = std::max(cx, 1);
    cy = std::max(cy, 1);
    if (!m_image.isNull() && m_image.width() >= cx && m_image.height() >= cy)
        return;
    QImage grown(std::max(cx, m_image.width()), std::max(cy, m_image.height()), QImage::Format_RGB32);
    grown.fill(Qt::white);
    if (!m_image.isNull()) {
        QPainter copy(&grown);
        copy.drawImage(0, 0, m_image);
    }
    m_image = std::move(grown);
}

CRect ChartWindowSurface::GetClipBox() const
{
    if (m_bPainting) {
        const QRect r = m_exposed.boundingRect();
        return CRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
    }
    if (QWidget* host = widget()) {
        const QRect r = host->isVisible() ? host->visibleRegion().boundingRect() : QRect();
        return CRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
    }
    if (m_hWnd && !IsWindow(m_hWnd))
        return CRect();
    return CRect(0, 0, m_image.width(), m_image.height());
}

bool ChartWindowSurface::IsClipEmpty() const
{
    const CRect box = GetClipBox();
    return box.Width() <= 0 || box.Height() <= 0;
}

QPainter* ChartWindowSurface::GetDC()
{
    if (m_nDCUsers == 0) {
        Fit(1, 1);
        m_pDC = std::make_unique<QPainter>(&m_image);
    }
    ++m_nDCUsers;
    return m_pDC.get();
}

void ChartWindowSurface::ReleaseDC(QPainter* dc)
{
    if (!dc || dc != m_pDC.get() || m_nDCUsers == 0)
        return;
    if (--m_nDCUsers > 0)
        return;
    m_pDC->end();
    m_pDC.reset();
    // Inside the window's paint event the picture is shown when the drawing ends.
    if (!m_bPainting)
        if (QWidget* host = widget())
            host->update();
}

void ChartWindowSurface::BeginPaint(const QRegion& exposed)
{
    m_exposed = exposed;
    m_bPainting = true;
}

void ChartWindowSurface::EndPaint()
{
    m_bPainting = false;
    m_exposed = QRegion();
}

void ChartWindowSurface::Paint(QPainter& widgetPainter, const QRect& rect) const
{
    widgetPainter.drawImage(rect.topLeft(), m_image, rect);
}
