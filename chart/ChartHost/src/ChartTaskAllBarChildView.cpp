// The task-all bar's folder rows through the child view: a clicked row's command (price
// kind, overlap kind or the row's indicator) and the check marks of the kind rows.

#include "ChartTaskAllBar.h"

#include "ChartKernel/OutlookRecords.h"
#include "ChartKernel/OutlookTLCtrl.h"

#include <QAction>

namespace {

// The owning control as the child view uses it.
class TaskBarAddOwner final : public ChartAddOwner {
public:
    explicit TaskBarAddOwner(ITaskPageControl* control) : m_pCtrl(control) {}
    int IsFrameSyncEvent() override { return m_pCtrl ? m_pCtrl->IsFrameSyncEvent() : 0; }
    void AddFMChartObj(ENObjectKindType kind, int number, const QString& name, int userFlag) override
    {
        if (m_pCtrl)
            m_pCtrl->AddFMChartObj(kind, number, name, userFlag);
    }
    void ChangePriceKindTopInfo(int kind, int refreshA, int refreshB) override
    {
        if (m_pCtrl)
            m_pCtrl->ChangePriceKindTopInfo(kind, refreshA, refreshB);
    }

private:
    ITaskPageControl* m_pCtrl;
};

} // namespace

void CChartTaskAllBar::JoinChildView()
{
    if (!m_pAddOwner) {
        m_pAddOwner = std::make_unique<TaskBarAddOwner>(m_pCtrl);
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
