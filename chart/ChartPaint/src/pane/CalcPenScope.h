#pragma once

#include "ChartKernel/GlobalMemDC.h"

#include "platform/GdiRaster.h"

// The pens and brushes of one drawing call of a special-chart block, made on the pane's
// surface: when the call ends the surface's former pen and brush are selected again and the
// mix mode is copy.
class CalcPenScope {
public:
    explicit CalcPenScope(CGlobalMemDC* memDC) : m_memDC(memDC) {}
    ~CalcPenScope()
    {
        if (!m_memDC)
            return;
        m_memDC->ReleaseMemDCPen();
        m_memDC->ReleaseMemDCBrush();
        if (QPainter* dc = m_memDC->GetDibCDC())
            SetROP2(dc, R2_COPYPEN);
    }
    CalcPenScope(const CalcPenScope&) = delete;
    CalcPenScope& operator=(const CalcPenScope&) = delete;

    void Pen(int style, int width, COLORREF colour)
    {
        if (m_memDC)
            m_memDC->SetMemDCPen(style, width, colour);
    }
    void Brush(COLORREF colour)
    {
        if (m_memDC)
            m_memDC->SetMemDCBrush(colour);
    }

private:
    CGlobalMemDC* m_memDC;
};
