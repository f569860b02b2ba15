/*
 * Edits the colour, style and width of a freehand line whose points travel with the record.
 * SetFreePointInfo takes a private copy of the points, and releasePoints drops it when the window
 * is destroyed, a modal run ends or the object goes. List picks reach the record at once, and
 * SaveMultiPointInfo reads all three controls again.
 */
#include "ChartDialogs/AnalysisMarkDlgs.h"

#include "ChartDialogs/MarkToolDialogIds.h"
#include "ChartDialogs/ToolDialogIds.h"

#include "ChartKernel/ChartMessages.h"

#include "ChartWidgets/ColourPicker.h"
#include "ChartWidgets/LineStyleComboBox.h"
#include "ChartWidgets/LineThickComboBox.h"

#include <QComboBox>

CAnalysisFreeDlg::CAnalysisFreeDlg(QWidget* parent) : CAnalysisToolDlg(mark_ids::IDD_ANALYSIS_FREE_DLG, parent) {}

CAnalysisFreeDlg::~CAnalysisFreeDlg()
{
    releasePoints();
}

UINT CAnalysisFreeDlg::ApplyMessage() const
{
    return WM_CHART_ANAL_FREEPOINT_APPLY;
}

void CAnalysisFreeDlg::SetFreePointInfo(const tagANALFreePointInfo& record)
{
    m_ANALFreePointInfo = record;
    m_points.clear();
    if (record.pPoints && record.nPointCount > 0)
        m_points.assign(record.pPoints, record.pPoints + record.nPointCount);
    // Count and pointer are taken from the vector, not the caller: a count of 5 with a null
    // pointer ends as 0 points and null. pPoints aims into m_points, so a change to the vector's
    // size must be followed by setting both again.
    m_ANALFreePointInfo.nPointCount = int(m_points.size());
    m_ANALFreePointInfo.pPoints = m_points.empty() ? nullptr : m_points.data();
}

// Harmless to repeat, which matters because DoModal, OnDestroy and the destructor can each reach
// it for the same object.
void CAnalysisFreeDlg::releasePoints()
{
    m_points.clear();
    m_points.shrink_to_fit();
    m_ANALFreePointInfo.pPoints = nullptr;
    m_ANALFreePointInfo.nPointCount = 0;
}

int CAnalysisFreeDlg::DoModal()
{
    // The result is kept first, since the clean-up below empties the point list. After the return
    // the record still has its colour, style and width but no points.
    const int result = CAnalysisToolDlg::DoModal();
    // The run is over: the window is gone as far as the record is concerned.
    OnDestroy();
    return result;
}

void CAnalysisFreeDlg::OnDestroy()
{
    releasePoints();
    CAnalysisToolDlg::OnDestroy();
}

void CAnalysisFreeDlg::InitMultiPointDlg()
{
    BindLineControls(tool_dialog_ids::IDC_TOOL_COLOUR, mark_ids::IDC_FREE_STYLE, mark_ids::IDC_FREE_WIDTH);
    if (m_pColour)
        m_pColour->SetColour(m_ANALFreePointInfo.crColor);
    if (m_pStyle) {
        m_pStyle->SetCurLineStyle(DWORD(m_ANALFreePointInfo.nStyle));
        // The pick itself goes into the record too, before the guard adjusts the other list.
        connect(m_pStyle, &QComboBox::activated, this,
                [this] { m_ANALFreePointInfo.nStyle = int(m_pStyle->GetCurLineStyle()); });
    }
    if (m_pWidth) {
        m_pWidth->SetCurLineThick(m_ANALFreePointInfo.nWidth);
        connect(m_pWidth, &QComboBox::activated, this,
                [this] { m_ANALFreePointInfo.nWidth = m_pWidth->GetCurLineThick(); });
    }
}

void CAnalysisFreeDlg::SaveMultiPointInfo()
{
    if (m_pColour)
        m_ANALFreePointInfo.crColor = m_pColour->GetColour();
    // A negative reading means no usable pick, so the record keeps its former style; the width
    // below follows the same rule.
    if (m_pStyle && int(m_pStyle->GetCurLineStyle()) >= 0)
        m_ANALFreePointInfo.nStyle = int(m_pStyle->GetCurLineStyle());
    if (m_pWidth && m_pWidth->GetCurLineThick() >= 0)
        m_ANALFreePointInfo.nWidth = m_pWidth->GetCurLineThick();
}

void CAnalysisFreeDlg::OnCommand(UINT id)
{
    // The pencil dialog's buttons have ids of their own.
    switch (id) {
    case mark_ids::IDC_FREE_SAVE: OnSave(); return;
    case mark_ids::IDC_FREE_APPLY: OnApply(); return;
    case mark_ids::IDC_FREE_CLOSE: OnClose(); return;
    default: CAnalysisToolDlg::OnCommand(id);
    }
}
