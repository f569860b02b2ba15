#pragma once

#include "ChartPaint/BasicBlock.h"

#include "platform/GdiTypes.h"

#include <cstdlib>

class QPainter;

// The DC of the pane's parent window for drawing straight on the chart window while a tool
// is placed or dragged: taken when first needed, given back however the handler returns.
class ParentWndDC {
public:
    explicit ParentWndDC(CBasicBlock* pane) : m_pane(pane) {}
    ~ParentWndDC()
    {
        if (m_dc)
            m_pane->ReleaseParentWndDC(m_dc);
    }
    ParentWndDC(const ParentWndDC&) = delete;
    ParentWndDC& operator=(const ParentWndDC&) = delete;
    QPainter* get()
    {
        if (!m_dc && m_pane)
            m_dc = m_pane->GetParentWndDC();
        return m_dc;
    }
    bool taken() const { return m_dc != nullptr; }

private:
    CBasicBlock* m_pane;
    QPainter* m_dc = nullptr;
};

// A release within one pixel of the press on both axes: a tool of one spot, or no move.
inline bool IsWithinOnePixel(CPoint a, CPoint b)
{
    return std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1;
}
