/*
 * Edits a two-point analysis line: its label font, line look, end points and the display options
 * that depend on the tool kind. InitNPointDlg copies m_ANALNExPointInfo into the controls,
 * SelectPoint switches the shared X and Y editors between the two ends, and SaveNPointInfo copies
 * the controls back. An option's enabled or hidden state, set while filling, later decides whether
 * saving may touch its field.
 */
#include "ChartDialogs/AnalysisDiffDlg.h"

#include "ChartDialogs/LineToolDialogIds.h"
#include "ChartDialogs/ToolDialogIds.h"

#include "ChartKernel/ChartMessages.h"

#include "ChartWidgets/ColourPicker.h"
#include "ChartWidgets/LineStyleComboBox.h"
#include "ChartWidgets/LineThickComboBox.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

namespace ltool = line_tool_ids;
namespace tdlg = tool_dialog_ids;

CAnalysisDiffDlg::CAnalysisDiffDlg(QWidget* parent) : CAnalysisToolDlg(ltool::IDD_ANALYSIS_DIFF, parent)
{
    m_eSpinRule = ToolSpinRule::IndexAndValueAlways;
}

CAnalysisDiffDlg::~CAnalysisDiffDlg() = default;

UINT CAnalysisDiffDlg::ApplyMessage() const
{
    return WM_CHART_ANAL_NEXPOINT_APPLY;
}

void CAnalysisDiffDlg::InitNPointDlg()
{
    const int kind = m_nANALToolType;
    tagANALNExPointInfo& record = m_ANALNExPointInfo;

    // The labels' size list takes no typing: a size it lacks shows nothing and stays.
    BindFontPart(tdlg::IDC_TOOL_FONT_NAME, tdlg::IDC_TOOL_FONT_STYLE, tdlg::IDC_TOOL_FONT_SIZE, false);
    ShowFont(record.font);
    BindLineControls(tdlg::IDC_TOOL_COLOUR, ltool::IDC_DIFF_STYLE, ltool::IDC_DIFF_WIDTH);
    ShowLineControls(record.crColor, record.nStyle, record.nWidth);

    BindXEditor(tdlg::IDC_TOOL_X_PICKER, ltool::IDC_DIFF_X_TEXT, ltool::IDC_DIFF_X_SPIN, ltool::IDC_DIFF_X_BUDDY);
    SetupXEditor();
    BindYEditor(tdlg::IDC_TOOL_Y_EDIT, {tdlg::IDC_TOOL_SNAP_SELECT, tdlg::IDC_TOOL_SNAP_OPEN, tdlg::IDC_TOOL_SNAP_CLOSE, tdlg::IDC_TOOL_SNAP_HIGH,
                                  tdlg::IDC_TOOL_SNAP_LOW, tdlg::IDC_TOOL_SNAP_MAX, tdlg::IDC_TOOL_SNAP_MIN});
    QButtonGroup* points = GroupRadios({ltool::IDC_DIFF_POINT_START, ltool::IDC_DIFF_POINT_END});
    connect(points, &QButtonGroup::idClicked, this, [this](int point) { SelectPoint(point); });
    // The current point has to be set before the editors are filled, because they show the point
    // it names.
    m_nCurPoint = 0;
    ShowYValue();
    SetXDateTime();
    // Checking the button from code does not emit idClicked, so SelectPoint does not run here; the
    // editors already hold point 0.
    if (QAbstractButton* start = points->button(0))
        start->setChecked(true);
    CheckSnapRadio();
    ApplySnapRadioRules();

    const auto check = [this](UINT id) { return qobject_cast<QCheckBox*>(GetDlgItem(id)); };
    m_pLeftRatio = check(ltool::IDC_LEFT_RATIO);
    m_pRightValue = check(ltool::IDC_RIGHT_VALUE);
    m_pLeftExtend = check(ltool::IDC_LEFT_EXTEND);
    m_pRightExtend = check(ltool::IDC_RIGHT_EXTEND);
    m_pFullExtend = check(ltool::IDC_FULL_EXTEND);
    if (m_pLeftRatio) {
        if (kind == ANAL_TOOL_PRICE_CHANGE)
            m_pLeftRatio->setText(QStringLiteral("일자표시"));
        else if (kind == ANAL_TOOL_ELLIOTT_TWO || kind == ANAL_TOOL_ELLIOTT_THREE)
            m_pLeftRatio->setText(QStringLiteral("좌측가격"));
        // A negative value means the option does not apply: the box is greyed and unchecked, and
        // SaveNPointInfo leaves the field alone. So -1 stays -1, 0 shows an empty box and 1 a
        // checked one.
        m_pLeftRatio->setEnabled(record.nLeftRatio >= 0);
        m_pLeftRatio->setChecked(record.nLeftRatio == 1);
    }
    if (m_pRightValue) {
        m_pRightValue->setEnabled(record.nRightValue >= 0);
        m_pRightValue->setChecked(record.nRightValue == 1);
    }
    // The price change tool reuses the three extend boxes as display options with captions of
    // their own. Showing a box here is also what makes SaveNPointInfo read it.
    if (kind == ANAL_TOOL_PRICE_CHANGE) {
        if (m_pLeftExtend) {
            m_pLeftExtend->show();
            m_pLeftExtend->setText(QStringLiteral("가격표시"));
            m_pLeftExtend->setChecked(record.nLeftExtend == 1);
        }
        // An FX chart has no volume.
        if (m_pFullExtend && m_nFXOrderChart != 0 && m_nFXOrderChart != 1) {
            m_pFullExtend->show();
            m_pFullExtend->setText(QStringLiteral("거래량표시"));
            m_pFullExtend->setChecked(record.nFullExtend == 1);
        }
        if (m_pRightExtend) {
            m_pRightExtend->show();
            m_pRightExtend->setText(QStringLiteral("H/L(%)"));
            m_pRightExtend->setChecked(record.nRightExtend == 1);
        }
    }
    OnDetail();
}

void CAnalysisDiffDlg::SelectPoint(int point)
{
    // Accepts the start (0) and the end (1) only; another id, such as the -1 of an ungrouped
    // button, changes nothing.
    if (point < 0 || point > 1)
        return;
    m_nCurPoint = point;
    ShowYValue();
    SetXDateTime();
    CheckSnapRadio();
}

void CAnalysisDiffDlg::SaveNPointInfo()
{
    tagANALNExPointInfo& record = m_ANALNExPointInfo;
    ReadYEdit();
    ReadLineControls(record.crColor, record.nStyle, record.nWidth);
    // Writes 0 or 1 from an enabled box; a missing or disabled one keeps the record's value,
    // including a negative mark.
    const auto readEnabled = [](const QCheckBox* check, int& value) {
        if (check && check->isEnabled())
            value = check->isChecked() ? 1 : 0;
    };
    readEnabled(m_pLeftRatio, record.nLeftRatio);
    readEnabled(m_pRightValue, record.nRightValue);
    // The change line's own options count only where they are shown.
    const auto readShown = [](const QCheckBox* check, int& value) {
        // isHidden looks at the box's own state. isVisible would also be false whenever the window
        // itself is not on screen, and the options would then be lost.
        if (check && !check->isHidden())
            value = check->isChecked() ? 1 : 0;
    };
    readShown(m_pLeftExtend, record.nLeftExtend);
    readShown(m_pRightExtend, record.nRightExtend);
    readShown(m_pFullExtend, record.nFullExtend);
    ReadFont(record.font);
}

void CAnalysisDiffDlg::ResizeDetail()
{
    // A negative height means not measured yet. The detail part runs from just above the start
    // radio to the bottom: with a height of 400 and the radio at 250, the cut is 400 - 250 - 2 =
    // 148, so the window toggles between 400 and 252. It is kept because measuring a collapsed
    // window would give another figure.
    if (m_nCutHeight < 0)
        m_nCutHeight = height() - ControlTop(ltool::IDC_DIFF_POINT_START) - 2;
    SetWindowHeight(m_bCollapsed ? height() + m_nCutHeight : height() - m_nCutHeight);
    m_bCollapsed = !m_bCollapsed;
}
