/*
 * Grows a pane's Y axes, which m_yAxes owns; callers must not delete the returned pointer.
 */
#include "ChartBox/SheetObjects.h"

CYAxis* CSubFrame::AppendYAxis()
{
    m_yAxes.push_back(std::make_unique<CYAxis>());
    AppendProperty(m_yAxes.back().get(), 1);
    return m_yAxes.back().get();
}
