#pragma once

#include "ChartPaint/Drawing.h"

#include "platform/GdiText.h"

#include <QBrush>
#include <QPainter>
#include <QPen>

// Puts the pen and brush a DC held back when a renderer that selects its own is done.
class KeptPenAndBrush {
public:
    explicit KeptPenAndBrush(QPainter* dc) : m_dc(dc), m_pen(dc->pen()), m_brush(dc->brush()) {}
    ~KeptPenAndBrush()
    {
        m_dc->setPen(m_pen);
        m_dc->setBrush(m_brush);
    }
    // The pen the DC held: a first-pass renderer's tool pen, which its labels take.
    const QPen& pen() const { return m_pen; }
    KeptPenAndBrush(const KeptPenAndBrush&) = delete;
    KeptPenAndBrush& operator=(const KeptPenAndBrush&) = delete;

private:
    QPainter* m_dc;
    QPen m_pen;
    QBrush m_brush;
};

// Puts the text colour, background colour and background mode back, for renderers that
// set their own.
class KeptTextColours {
public:
    KeptTextColours(CDrawing& drawing, QPainter* dc) : m_drawing(drawing), m_dc(dc)
    {
        m_text = drawing.SetTextColor(dc, 0);
        drawing.SetTextColor(dc, m_text);
        m_back = drawing.SetBkColor(dc, 0);
        drawing.SetBkColor(dc, m_back);
        m_mode = drawing.SetBkMode(dc, TRANSPARENT);
        drawing.SetBkMode(dc, m_mode);
    }
    ~KeptTextColours()
    {
        m_drawing.SetTextColor(m_dc, m_text);
        m_drawing.SetBkColor(m_dc, m_back);
        m_drawing.SetBkMode(m_dc, m_mode);
    }
    KeptTextColours(const KeptTextColours&) = delete;
    KeptTextColours& operator=(const KeptTextColours&) = delete;

private:
    CDrawing& m_drawing;
    QPainter* m_dc;
    COLORREF m_text = 0;
    COLORREF m_back = 0;
    int m_mode = 0;
};
