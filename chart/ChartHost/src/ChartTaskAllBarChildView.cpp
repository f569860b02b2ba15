// The task-all bar's folder rows through the child view: a clicked row's command (price
// kind, overlap kind or the row's indicator) and the check marks of the kind rows.

#include "ChartAddOwnerOf.h"
#include "ChartTaskAllBar.h"

#include "ChartKernel/OutlookRecords.h"
#include "ChartKernel/OutlookTLCtrl.h"

#include <QAction>

void CChartTaskAllBar::JoinChildView()
{
    if (!m_pAddOwner) {
        m_pAddOwner = std::make_unique<ChartAddOwnerOf<ITaskPageControl>>(m_pCtrl);
        m_childView.m_pChartCtrl = m_pAddOwner.get();
    }
    m_pFolderCtrl->SetParentTask(m_hWnd, [this](COLTLCCmdUI& ui) { OnRowUpdate(ui); });
}

LRESULT CChartTaskAllBar::OnRowCommand(int id)
{
    // The row last clicked names the object an add command refers to.
    if (m_pFolderCtrl && m_pFolderCtrl->m_pCurSubItem) {
        const COLTLSubItem* row = m_pFolderCtrl->m_pCurSubItem;
        m_childView.SetFMChartObjInfo(row->m_strName, row->m_nValueA, row->m_nDragNumber);
    }
    if (parentWidget())
        parentWidget()->setFocus();
    m_childView.OnCmdMsg(UINT(id), child_view::kCommand);
    return 1;
}

void CChartTaskAllBar::OnRowUpdate(COLTLCCmdUI& ui)
{
    // The child view marks an action; the row takes the mark only for the kind ranges.
    QAction probe;
    m_childView.OnCmdMsg(ui.m_nID, child_view::kUpdateQuery, &probe);
    if (probe.isCheckable())
        ui.SetCheck(probe.isChecked() ? 1 : 0);
}
