/*
 * Runs the base line dialog and reports m_BaseLineInfo to the chart window. Apply reports and
 * leaves the dialog open, save reports and then closes with IDOK, and cancel closes without a
 * report.
 */
#include "ChartDialogs/NoticeLineDlg.h"

#include "ChartDialogs/DialogResources.h"
#include "ChartDialogs/ObjectDialogFrame.h"
#include "ChartDialogs/ObjectDialogIds.h"
#include "compact/CompactControls.h"

#include "ChartKernel/ChartMessages.h"

#include "ChartWidgets/ColourPicker.h"
#include "ChartWidgets/LineStyleWeightCombo.h"

#include <QComboBox>

namespace ids = object_dialog_ids;

CNoticeLineDlg::CNoticeLineDlg(QWidget* parent) : CDialog(ids::IDD_NOTICE_LINE, parent) {}

CNoticeLineDlg::~CNoticeLineDlg() = default;

int CNoticeLineDlg::DoModal()
{
    // Being a local, the switcher lasts until the modal run returns.
    chart_dialogs::DllInstanceSwitcher switcher;
    return CDialog::DoModal();
}

BOOL CNoticeLineDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    object_dialog::SwallowEnterAndEscape(*this);
    // Control ids are computed from the row, row 2 being the first id plus 2, so both id series
    // must stay consecutive for kNoticeLineRows entries.
    for (int row = 0; row < ids::kNoticeLineRows; ++row) {
        BindDlgItem<CColourPicker>(ids::IDC_NOTICE_COLOUR_FIRST + UINT(row));
        if (auto* pens = BindDlgItem<CLineStyleWeightCombo>(ids::IDC_NOTICE_PEN_FIRST + UINT(row)))
            pens->SetDefaultLineIndex(object_dialog::kPenItemHeight);
    }
    if (auto* alarm = BindDlgItem<QComboBox>(ids::IDC_NOTICE_COMBO_ALARM))
        alarm->addItems({QStringLiteral("No Alarm"), QStringLiteral("CrossOver"), QStringLiteral("CrossDown")});
    // The check shows whether the pane's base lines are shown now, so that OK alone keeps
    // them as they are.
    compact::SetChecked(*this, ids::IDC_NOTICE_CHECK_SHOW, m_BaseLineInfo.nShow == 1);
    return TRUE;
}

// Stores exactly 1 or 0, which fits OnInitDialog, where only a value of 1 sets the check.
void CNoticeLineDlg::SaveBaseLineInfo()
{
    m_BaseLineInfo.nShow = compact::IsChecked(*this, ids::IDC_NOTICE_CHECK_SHOW) ? 1 : 0;
}

void CNoticeLineDlg::OnCommand(UINT id)
{
    switch (id) {
    case ids::IDC_NOTICE_BUTTON_APPLY:
        // The check is read first because Report passes a pointer to the record, and the receiver
        // would otherwise see the old nShow.
        SaveBaseLineInfo();
        object_dialog::Report(m_pChartWnd, WM_CHART_BASELINE_APPLY, object_dialog::kApply, &m_BaseLineInfo);
        return;
    case ids::IDC_NOTICE_BUTTON_SAVE:
        SaveBaseLineInfo();
        object_dialog::Report(m_pChartWnd, WM_CHART_BASELINE_APPLY, object_dialog::kOK, &m_BaseLineInfo);
        EndDialog(IDOK);
        return;
    case ids::IDC_NOTICE_BUTTON_CANCEL:
        EndDialog(IDCANCEL);
        return;
    default:
        CDialog::OnCommand(id);
    }
}
