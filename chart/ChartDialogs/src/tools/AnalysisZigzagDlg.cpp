/*
 * Lets the user edit the text, label box, label flags and line of a tool held in m_ANALPointsInfo.
 * InitTextDlg fills the controls from that record and SaveTextInfo reads them back, so a field
 * added to one belongs in the other. Both pair the label flags with kLabelChecks by position. The
 * window folds at the font row, and the base class sends the record under the message given here.
 */
#include "ChartDialogs/AnalysisMarkDlgs.h"

#include "ChartDialogs/MarkToolDialogIds.h"
#include "ChartDialogs/ToolDialogIds.h"
#include "tools/MarkToolControls.h"

#include "ChartKernel/ChartMessages.h"

using namespace tool_dialog_ids;

namespace zigzag_dlg {

// The four label checks in the order of the record's flags.
constexpr std::array<UINT, 4> kLabelChecks = {mark_ids::IDC_SHOW_DATE, mark_ids::IDC_SHOW_CHANGE,
                                              mark_ids::IDC_SHOW_RATE, mark_ids::IDC_SHOW_LAST};

} // namespace zigzag_dlg

CAnalysisZigzagDlg::CAnalysisZigzagDlg(QWidget* parent) : CAnalysisToolDlg(mark_ids::IDD_ANALYSIS_ZIGZAG_DLG, parent) {}

UINT CAnalysisZigzagDlg::ApplyMessage() const
{
    return WM_CHART_ANAL_POINTS_APPLY;
}

void CAnalysisZigzagDlg::InitTextDlg()
{
    const tagANALPointsInfo& r = m_ANALPointsInfo;
    BindFontPart(IDC_TOOL_FONT_NAME, IDC_TOOL_FONT_STYLE, IDC_TOOL_FONT_SIZE, true);
    ShowFont(r.font);
    mark_ctl::ShowLabelBox(*this, r.crTextColor, r.crBackColor, r.crBorderColor, r.nFillBack, r.nBorderShow);
    // The order must match kLabelChecks and the pointer array in SaveTextInfo. Position decides,
    // not the name: bClose belongs to the IDC_SHOW_CHANGE check.
    const BYTE labels[4] = {r.bDateTime, r.bClose, r.bCompare, r.bVolume};
    for (size_t i = 0; i < zigzag_dlg::kLabelChecks.size(); ++i)
        mark_ctl::SetChecked(*this, zigzag_dlg::kLabelChecks[i], labels[i] != 0);
    // An FX chart has no volume.
    if (m_nFXOrderChart == 0 || m_nFXOrderChart == 1)
        mark_ctl::SetVisible(*this, mark_ids::IDC_SHOW_LAST, false);

    // The lines' style and width are free of each other.
    mark_ctl::BindColourPicker(*this, IDC_TOOL_COLOUR, r.crColor);
    mark_ctl::BindLineLists(*this, mark_ids::IDC_FREE_STYLE, mark_ids::IDC_FREE_WIDTH, r.nStyle, r.nWidth);
    // The first turn's snap in the radios nothing shows.
    if (r.pPoints && r.nPointCount > 0) {
        for (size_t i = 0; i < mark_ids::IDC_ZIGZAG_SNAPS.size(); ++i)
            mark_ctl::SetChecked(*this, mark_ids::IDC_ZIGZAG_SNAPS[i],
                                 mark_ids::kZigzagSnapCodes[i] == r.pPoints[0].nSnapType[0]);
    }
    // Toggles the detail state once and sets height and button caption together, so a dialog whose
    // m_bCollapsed starts as false opens folded.
    OnDetail();
}

void CAnalysisZigzagDlg::ResizeDetail()
{
    // Measured once at full height. With height 300 and the font row at 120 the cut is 175:
    // folding gives 125, unfolding 300 again.
    if (m_nCutHeight < 0)
        m_nCutHeight = height() - ControlTop(IDC_TOOL_FONT_NAME) - 5;
    SetWindowHeight(m_bCollapsed ? height() + m_nCutHeight : height() - m_nCutHeight);
    m_bCollapsed = !m_bCollapsed;
}

void CAnalysisZigzagDlg::SaveTextInfo()
{
    tagANALPointsInfo& r = m_ANALPointsInfo;
    ReadFont(r.font);
    mark_ctl::ReadLabelBox(*this, r.crTextColor, r.crBackColor, r.crBorderColor, r.nFillBack, r.nBorderShow);
    // Pointers let one loop write the four flags. The check hidden on an FX chart takes part too
    // and returns the state it was given from bVolume.
    BYTE* labels[4] = {&r.bDateTime, &r.bClose, &r.bCompare, &r.bVolume};
    for (size_t i = 0; i < zigzag_dlg::kLabelChecks.size(); ++i)
        *labels[i] = mark_ctl::IsChecked(*this, zigzag_dlg::kLabelChecks[i]) ? 1 : 0;
    mark_ctl::ReadColour(*this, IDC_TOOL_COLOUR, r.crColor);
    mark_ctl::ReadLineLists(*this, mark_ids::IDC_FREE_STYLE, mark_ids::IDC_FREE_WIDTH, r.nStyle, r.nWidth);
}

bool CAnalysisZigzagDlg::PreTranslateKey(QWidget*, QKeyEvent* key)
{
    // Replaces the base handling, so EnterKey() is not asked and Enter doesn't lead to OnSave from
    // here.
    return mark_ctl::IsEscape(key);
}
