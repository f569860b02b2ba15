/*
 * Gives the signal list its grid; with no check column (-1), every column is read-only.
 */
#include "ConditionWatch/CSCtrlSignal.h"

#include "ConditionWatch/CSGrid.h"

void CCSCtrlSignal::SetupGrid()
{
    delete m_pGrid;
    m_pGrid = new CCSGrid(this);
    if (!m_pGrid->Create(this)) {
        delete m_pGrid;
        m_pGrid = nullptr;
        return;
    }
    m_pGrid->SetColumns(ConditionWatch::SignalColumns(), -1);
}
