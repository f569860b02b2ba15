#include "ChartPaint/ChartWindowSurface.h"

#include "platform/GdiRaster.h"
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
    TakeCopy();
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
        TakeCopy();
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
    const QImage* source = m_source ? m_source() : nullptr;
    if (source && source->rect().contains(m_sourceArea)) {
        // Where the copy put off would give the memory picture's pixels, they are shown.
        const QRect inside = rect & m_sourceArea;
        if (!inside.isEmpty())
            widgetPainter.drawImage(inside.topLeft(), *source, inside);
        for (const QRect& part : QRegion(rect) - QRegion(m_sourceArea))
            widgetPainter.drawImage(part.topLeft(), m_image, part);
        return;
    }
    TakeCopy();
    widgetPainter.drawImage(rect.topLeft(), m_image, rect);
}

const QImage& ChartWindowSurface::Image() const
{
    TakeCopy();
    return m_image;
}

void ChartWindowSurface::CopyPicture(std::function<const QImage*()> picture, const CRect& rect)
{
    const QRect area(rect.left, rect.top, rect.Width(), rect.Height());
    // A copy put off that this one covers would only be overwritten.
    if (m_source && area.contains(m_sourceArea))
        m_source = nullptr;
    TakeCopy();
    const QImage* source = picture ? picture() : nullptr;
    if (!source || source->isNull())
        return;
    // Put off only a copy that gives the window's picture the memory picture's own pixels.
    if (m_nDCUsers == 0 && !m_image.isNull() && !area.isEmpty() && m_image.rect().contains(area)
        && source->rect().contains(area) && source->format() == m_image.format()
        && source->devicePixelRatio() == 1.0) {
        m_source = std::move(picture);
        m_sourceArea = area;
        // As a DC given back: outside the window's paint event the window is asked to show it.
        if (!m_bPainting)
            if (QWidget* host = widget())
                host->update();
        return;
    }
    QPainter* dc = GetDC();
    BitBlt(dc, rect.left, rect.top, rect.Width(), rect.Height(), *source, rect.left, rect.top, SRCCOPY);
    ReleaseDC(dc);
}

void ChartWindowSurface::CopyPicturePart(const std::function<const QImage*()>& picture, const QRegion& part)
{
    if (part.isEmpty())
        return;
    if (m_source && m_sourceArea.contains(part.boundingRect())) {
        if (!m_bPainting)
            if (QWidget* host = widget())
                host->update(part);
        return;
    }
    TakeCopy();
    const QImage* source = picture ? picture() : nullptr;
    if (!source || source->isNull())
        return;
    QPainter* dc = GetDC();
    for (const QRect& r : part)
        BitBlt(dc, r.left(), r.top(), r.width(), r.height(), *source, r.left(), r.top(), SRCCOPY);
    ReleaseDC(dc);
}

void ChartWindowSurface::TakeCopy() const
{
    if (!m_source)
        return;
    const std::function<const QImage*()> source = std::move(m_source);
    m_source = nullptr;
    const QImage* picture = source();
    // A memory picture that no longer holds the area (made again at another size) has
    // nothing of the drawing put off: the window keeps its own pixels there.
    if (!picture || picture->isNull() || m_image.isNull() || !picture->rect().contains(m_sourceArea)
        || !m_image.rect().contains(m_sourceArea))
        return;
    const QRect& r = m_sourceArea;
    QPainter dc(&m_image);
    BitBlt(&dc, r.left(), r.top(), r.width(), r.height(), *picture, r.left(), r.top(), SRCCOPY);
}
