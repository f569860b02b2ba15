/*
 * Edits a text mark on the chart: its text, font, box colours and the two points that place it.
 * InitTextDlg loads m_ANALTextInfo, and SaveTextInfo reads the controls back into it. The two
 * point radios share one pair of X and Y editors, so choosePoint switches m_nCurPoint and then
 * shows that point's values. Two settings react at once: the fill box governs the border box, and
 * the line mark goes into the record on each click.
 */
#include "ChartDialogs/AnalysisMarkDlgs.h"

#include "ChartDialogs/MarkToolDialogIds.h"
#include "ChartDialogs/ToolDialogIds.h"
#include "tools/MarkToolControls.h"

#include "ChartKernel/ChartMessages.h"

#include "ChartWidgets/ColourPicker.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

using namespace tool_dialog_ids;

CAnalysisTextDlg::CAnalysisTextDlg(QWidget* parent) : CAnalysisToolDlg(mark_ids::IDD_ANALYSIS_TEXT_DLG, parent)
{
    m_eSpinRule = ToolSpinRule::IndexAndValueAlways;
    m_bPickOnlyWhenChanged = true;
}

UINT CAnalysisTextDlg::ApplyMessage() const
{
    return WM_CHART_ANAL_TEXT_APPLY;
}

void CAnalysisTextDlg::InitTextDlg()
{
    tagANALTextInfo& r = m_ANALTextInfo;
    BindFontPart(IDC_TOOL_FONT_NAME, IDC_TOOL_FONT_STYLE, IDC_TOOL_FONT_SIZE, true);
    ShowFont(r.font);
    mark_ctl::ShowLabelBox(*this, r.crTextColor, r.crBackColor, r.crBorderColor, r.nFillBack, r.nBorderShow);
    m_pText = BindDlgItem<QPlainTextEdit>(mark_ids::IDC_TEXT_EDIT);
    // The record's text is converted for the edit here and converted back by RecordTextOfEdit on
    // saving; the two calls belong together.
    if (m_pText)
        m_pText->setPlainText(mark_ctl::EditTextOfRecord(r.strText));

    BindXEditor(IDC_TOOL_X_PICKER, mark_ids::IDC_X_TEXT, mark_ids::IDC_X_SPIN, mark_ids::IDC_X_BUDDY);
    SetupXEditor();
    BindYEditor(IDC_TOOL_Y_EDIT, mark_ids::IDC_POINT_SNAPS);

    mark_ctl::SetChecked(*this, mark_ids::IDC_LINE_MARK, r.nTextMemo != 0);
    // clicked doesn't fire for a state set in code, so the border box is matched to the loaded
    // fill by hand.
    followFill();
    if (QCheckBox* fill = mark_ctl::CheckBoxOf(*this, mark_ids::IDC_FILL_BACK))
        connect(fill, &QAbstractButton::clicked, this, [this] { followFill(); });
    if (QCheckBox* line = mark_ctl::CheckBoxOf(*this, mark_ids::IDC_LINE_MARK))
        connect(line, &QAbstractButton::clicked, this,
                [this](bool checked) { m_ANALTextInfo.nTextMemo = checked ? 1 : 0; });

    for (const UINT id : {mark_ids::IDC_POINT_FIRST, mark_ids::IDC_POINT_SECOND}) {
        if (auto* radio = qobject_cast<QRadioButton*>(GetDlgItem(id)))
            connect(radio, &QAbstractButton::clicked, this, [this, id] {
                // Switching points leaves the Y edit as enabled or disabled as it was.
                const bool yEnabled = m_pYEdit && m_pYEdit->isEnabled();
                choosePoint(id == mark_ids::IDC_POINT_FIRST ? 0 : 1);
                if (m_pYEdit)
                    m_pYEdit->setEnabled(yEnabled);
            });
    }
    mark_ctl::SetChecked(*this, mark_ids::IDC_POINT_FIRST, true);
    // Checking the radio in code doesn't run its clicked handler either, so the first point is
    // loaded explicitly.
    choosePoint(0);
    ApplySnapRadioRules();
    // On a buy/sell chart the text may still take the open.
    if (m_bBuySellPrice == 1 && m_bPriceProperty == 1 && m_pSnapRadios[1])
        m_pSnapRadios[1]->setEnabled(true);
    OnDetail();
}

// The border is the user's to switch only while the box is unfilled; it keeps its state meanwhile.
void CAnalysisTextDlg::followFill()
{
    mark_ctl::SetEnabled(*this, mark_ids::IDC_BORDER_SHOW, !mark_ctl::IsChecked(*this, mark_ids::IDC_FILL_BACK));
}

void CAnalysisTextDlg::choosePoint(int point)
{
    // Set first, because the calls below show whichever point is current.
    m_nCurPoint = point;
    ShowYValue();
    SetXDateTime();
    // Every radio cleared first, so a code no radio has leaves none checked.
    mark_ctl::ClearRadios(m_pSnapRadios);
    CheckSnapRadio();
}

void CAnalysisTextDlg::ResizeDetail()
{
    // The cut is taken once, at full height. With a height of 420 and the label at 250 it is 168,
    // so the dialog switches between 420 and 252.
    if (m_nCutHeight < 0)
        m_nCutHeight = height() - ControlTop(mark_ids::IDC_TEXT_FONT_LABEL) - 2;
    SetWindowHeight(m_bCollapsed ? height() + m_nCutHeight : height() - m_nCutHeight);
    m_bCollapsed = !m_bCollapsed;
}

void CAnalysisTextDlg::SaveTextInfo()
{
    tagANALTextInfo& r = m_ANALTextInfo;
    ReadYEdit();
    mark_ctl::ReadLabelBox(*this, r.crTextColor, r.crBackColor, r.crBorderColor, r.nFillBack, r.nBorderShow);
    ReadFont(r.font);
    if (m_pText)
        r.strText = mark_ctl::RecordTextOfEdit(m_pText->toPlainText());
    // Read again although each click already stored it, so the record matches the box even when
    // its state was set in code.
    r.nTextMemo = mark_ctl::IsChecked(*this, mark_ids::IDC_LINE_MARK) ? 1 : 0;
}

bool CAnalysisTextDlg::PreTranslateKey(QWidget*, QKeyEvent* key)
{
    // The decision depends on the key only, whichever widget has it.
    return mark_ctl::IsEscape(key);
}
