#pragma once

#include "ChartPaint/Drawing.h"

#include "platform/GdiText.h"

#include <QPainter>

// The pen, brush, text and background colours and background mode of a DC, put back when
// a renderer that makes its own returns: the DC is left as the renderer found it.
class ToolDcScope {
public:
    ToolDcScope(CDrawing& drawing, QPainter* dc)
        : m_drawing(drawing), m_dc(dc), m_pen(dc->pen()), m_brush(dc->brush()), m_mode(GetBkMode(dc))
    {
        m_text = drawing.SetTextColor(dc, 0);
        drawing.SetTextColor(dc, m_text);
        m_back = drawing.SetBkColor(dc, 0);
        drawing.SetBkColor(dc, m_back);
    }
    ~ToolDcScope()
    {
        m_dc->setPen(m_pen);
        m_dc->setBrush(m_brush);
        m_drawing.SetTextColor(m_dc, m_text);
        m_drawing.SetBkColor(m_dc, m_back);
        m_drawing.SetBkMode(m_dc, m_mode);
    }
    // The pen and brush the renderer was given.
    const QPen& Pen() const { return m_pen; }
    const QBrush& Brush() const { return m_brush; }

    ToolDcScope(const ToolDcScope&) = delete;
    ToolDcScope& operator=(const ToolDcScope&) = delete;

private:
    CDrawing& m_drawing;
    QPainter* m_dc;
    QPen m_pen;
    QBrush m_brush;
    int m_mode;
    COLORREF m_text = 0;
    COLORREF m_back = 0;
};
