/*
 * InitLogicProperty copies the colour, draw type and three switches of m_News into the controls,
 * and SaveLogicProperty copies them back.
 */
#include "ChartDialogs/ObjectNewsDlg.h"

#include "ChartDialogs/LogicObjectDlgs.h"
#include "compact/CompactControls.h"

#include "ChartKernel/ChartMessages.h"

#include "ChartWidgets/ColourPicker.h"
#include "ChartWidgets/DrawTypeComboBox.h"

using namespace logic_dialog_ids;

CObjectNewsDlg::CObjectNewsDlg(QWidget* parent) : CObjectDialog<CDialog>(IDD_OBJECT_NEWS, parent) {}

BOOL CObjectNewsDlg::OnInitDialog()
{
    m_colour = BindDlgItem<CColourPicker>(IDC_NEWS_COLOUR);
    CObjectDialog<CDialog>::OnInitDialog();
    logic_dialog::SwallowEscapeOnly(*this);
    return TRUE;
}

void CObjectNewsDlg::InitLogicProperty()
{
    if (m_colour)
        m_colour->SetColour(m_News.crColor);
    if (CDrawTypeComboBox* drawType = m_line.DrawType()) {
        // The combo is switched to its news mode and filled before the stored type is selected,
        // since the selection needs the entries to be there.
        drawType->SetDrawTypeNews(TRUE);
        drawType->SetDefaultDrawTypes(6, 0);
        drawType->SetCurDrawType(m_News.nDrawType);
    }
    compact::SetChecked(*this, object_dialog_ids::IDC_LOGIC_CHECK_TITLE, m_News.bShowTitle != 0);
    compact::SetChecked(*this, IDC_NEWS_CHECK_COUNT, m_News.bShowCount != 0);
    compact::SetChecked(*this, IDC_NEWS_CHECK_FILL, m_News.bFill != 0);
}

void CObjectNewsDlg::SaveLogicProperty()
{
    // Without the picker the colour in m_News stays as it was, so a missing control does not
    // overwrite the record.
    if (m_colour)
        m_News.crColor = m_colour->GetColour();
    // A picker without a selection (a stored type it does not list) keeps the stored type
    // rather than sending "none" to the chart.
    if (CDrawTypeComboBox* drawType = m_line.DrawType(); drawType && drawType->GetCurDrawType() >= 0)
        m_News.nDrawType = drawType->GetCurDrawType();
    m_News.bShowTitle = compact::IsChecked(*this, object_dialog_ids::IDC_LOGIC_CHECK_TITLE);
    m_News.bShowCount = compact::IsChecked(*this, IDC_NEWS_CHECK_COUNT);
    m_News.bFill = compact::IsChecked(*this, IDC_NEWS_CHECK_FILL);
}

UINT CObjectNewsDlg::ApplyMessage() const
{
    return WM_CHART_NEWS_APPLY;
}
