#pragma once

#include "platform/Export.h"
#include "platform/WinGeometry.h"
#include "platform/WinTypes.h"

#include <QImage>
#include <QRegion>

#include <functional>
#include <memory>

class QPainter;
class QWidget;

// What a chart window shows on the screen: a persistent RGB32 picture of its client area.
// The chart area copies its finished drawing onto it and the pane draws its cross-hair and
// region band onto it exclusive-or, so that drawing them twice takes them off again; the
// host window's paint event shows it. A DC taken outside a paint event is a painter on the
// picture, and giving it back asks the window to repaint; inside a paint event the window
// shows the picture when the drawing is done.
class KAVRA_EXPORT ChartWindowSurface {
public:
    ChartWindowSurface();
    ~ChartWindowSurface();
    ChartWindowSurface(const ChartWindowSurface&) = delete;
    ChartWindowSurface& operator=(const ChartWindowSurface&) = delete;

    // The window shown: its widget sizes the picture and gets the repaints. Without a
    // widget (a message-only window) the picture takes the size given to Fit.
    void SetWindow(HWND window);
    HWND GetWindow() const { return m_hWnd; }
    // Makes the picture at least cx by cy (the window's size when it has a widget); what
    // was drawn stays where it fits.
    void Fit(int cx, int cy);

    // The part of the window that drawing can reach, as GetClipBox of a window DC: the
    // exposed region inside a paint event, else the visible part of the window (empty for
    // a hidden one), or the whole picture for a window without a widget.
    CRect GetClipBox() const;
    // 1 when the window's drawing can reach nothing (NULLREGION).
    bool IsClipEmpty() const;

    // A painter on the picture for the window's client area, given back by ReleaseDC.
    QPainter* GetDC();
    void ReleaseDC(QPainter* dc);

    // The host's paint event: drawing between the two calls sees the exposed region as its
    // clip box and asks for no repaint; then Paint shows the picture on the widget.
    void BeginPaint(const QRegion& exposed);
    void EndPaint();
    bool IsPainting() const { return m_bPainting; }
    void Paint(QPainter& widgetPainter, const QRect& rect) const;

    const QImage& Image() const;

    // The chart area's finished drawing: its memory picture copied onto the window's picture
    // over `rect` as BitBlt copies it (SRCCOPY). The copy is put off: the window shows the
    // memory picture itself there until something needs the window's own (a DC handed out,
    // Image(), a size change, the next copy), which then takes the copy. A full draw's copy is
    // a pass over every pixel that the window mostly shows at once unchanged. `picture`
    // answers the memory picture as it stands (null: none).
    void CopyPicture(std::function<const QImage*()> picture, const CRect& rect);
    // A partial redraw's copy: only the pixels of `part` changed in the memory picture since
    // its last copy. While that copy is still put off and covers the part, the window already
    // shows the memory picture there and is only asked to repaint the part; otherwise the
    // part's rectangles are copied.
    void CopyPicturePart(const std::function<const QImage*()>& picture, const QRegion& part);

private:
    QWidget* widget() const;
    // The copy put off, taken now.
    void TakeCopy() const;

    HWND m_hWnd = 0;
    mutable QImage m_image;
    // The memory picture the window shows while its copy is put off (empty: none).
    mutable std::function<const QImage*()> m_source;
    QRect m_sourceArea;
    QRegion m_exposed;
    bool m_bPainting = false;
    // The painters handed out and not yet given back.
    std::unique_ptr<QPainter> m_pDC;
    int m_nDCUsers = 0;
};
