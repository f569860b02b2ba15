#pragma once

// What the drag of a drawing tool shares between the chart-object blocks and the
// special-chart blocks: the kinds whose third point follows a move of the whole tool, and
// the chart window's DC taken for the step.

#include "ChartPaint/BasicBlock.h"

class CANALDraw;
class QPainter;

namespace tool_drag {

// The double trend and interval, the Fibonacci target, the pitchfork, the silver and
// doubling rules, the two target tools, the text box, a position box not extended to the
// left and a triangle moved in full.
bool MovesThirdWithBody(const CANALDraw& tool);

// The window DC of the pane, taken when first needed and given back however the step ends.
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
        if (!m_dc)
            m_dc = m_pane->GetParentWndDC();
        return m_dc;
    }
    bool taken() const { return m_dc != nullptr; }

private:
    CBasicBlock* m_pane;
    QPainter* m_dc = nullptr;
};

} // namespace tool_drag
