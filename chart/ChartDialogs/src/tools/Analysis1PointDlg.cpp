/*
 * Moves the settings of a one-point chart tool between the record m_ANALOnePointInfo and the
 * dialog's controls. InitOnePointDlg binds the controls, fills them from the record and then
 * enables, disables or relabels them according to m_nANALToolType, so both members must be set
 * before it runs. SaveANAL1PointInfo goes the other way through the control pointers which that
 * step stored. The colour, time, price and watch controls are handled by shared helpers, and this
 * class adds the option checks and the angle radios.
 */
#include "ChartDialogs/Analysis1PointDlg.h"

#include "ChartDialogs/LineToolDialogIds.h"
#include "ChartDialogs/ToolDialogIds.h"
#include "ChartDialogs/ToolDialogRules.h"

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

namespace {

// An option check offered (0 or 1) or not (-1, disabled).
void showOption(QCheckBox* check, int value)
{
    // The pointer is null when the dialog has no check box with that id. A value of -1 leaves the
    // check mark alone, and a value other than 1 clears it.
    if (!check)
        return;
    if (value < 0)
        check->setEnabled(false);
    else
        check->setChecked(value == 1);
}

void readOption(const QCheckBox* check, int& value)
{
    // The -1 is kept, so an option that is not offered for this tool is still not offered the next
    // time the record is shown.
    if (check && value != -1)
        value = check->isChecked() ? 1 : 0;
}

} // namespace

CAnalysis1PointDlg::CAnalysis1PointDlg(QWidget* parent) : CAnalysisToolDlg(ltool::IDD_ANALYSIS_1POINT, parent)
{
    m_bPickOnlyWhenChanged = true;
    m_eSpinRule = ToolSpinRule::IndexAlwaysValueWhenSet;
}

CAnalysis1PointDlg::~CAnalysis1PointDlg() = default;

UINT CAnalysis1PointDlg::ApplyMessage() const
{
    return WM_CHART_ANAL_ONEPOINT_APPLY;
}

bool CAnalysis1PointDlg::YEditAllowed() const
{
    // A vertical line has no price, a candle line takes the bar's centre.
    return m_nANALToolType != ANAL_TOOL_VERT_LINE && m_nANALToolType != ANAL_TOOL_CANDLE_LINE;
}

void CAnalysis1PointDlg::InitOnePointDlg()
{
    const int kind = m_nANALToolType;
    tagANALOnePointInfo& record = m_ANALOnePointInfo;

    BindLineControls(tdlg::IDC_TOOL_COLOUR, ltool::IDC_LINE_STYLE, ltool::IDC_LINE_WIDTH);
    ShowLineControls(record.crColor, record.nStyle, record.nWidth);

    BindXEditor(tdlg::IDC_TOOL_X_PICKER, ltool::IDC_X_TEXT, ltool::IDC_X_SPIN, ltool::IDC_X_BUDDY);
    SetupXEditor();
    if (m_pXText)
        m_pXText->setEnabled(false);
    if (kind == ANAL_TOOL_HORZ_LINE)
        EnableXEditor(false); // a horizontal line has no time
    else
        SetXDateTime();

    BindYEditor(tdlg::IDC_TOOL_Y_EDIT, {tdlg::IDC_TOOL_SNAP_SELECT, tdlg::IDC_TOOL_SNAP_OPEN, tdlg::IDC_TOOL_SNAP_CLOSE, tdlg::IDC_TOOL_SNAP_HIGH,
                                  tdlg::IDC_TOOL_SNAP_LOW, tdlg::IDC_TOOL_SNAP_MAX, tdlg::IDC_TOOL_SNAP_MIN});
    // The same two kinds that YEditAllowed refuses get no price shown.
    if (kind != ANAL_TOOL_VERT_LINE && kind != ANAL_TOOL_CANDLE_LINE)
        ShowYValue();
    if (kind == ANAL_TOOL_CANDLE_LINE && m_pSnapRadios[tool_dialogs::kSnapSelect])
        m_pSnapRadios[tool_dialogs::kSnapSelect]->setText(QStringLiteral("봉중심"));
    CheckSnapRadio();
    // These tests overlap on purpose of kind and pane: a vertical line meets all three, which
    // together name every snap radio except Select. A candle line on a price pane meets only the
    // last and keeps Open, Close, High and Low.
    if (!m_bPriceProperty || kind == ANAL_TOOL_VERT_LINE)
        DisableSnapRadios({tool_dialogs::kSnapOpen, tool_dialogs::kSnapHigh, tool_dialogs::kSnapLow});
    if (kind == ANAL_TOOL_VERT_LINE)
        DisableSnapRadios({tool_dialogs::kSnapOpen, tool_dialogs::kSnapClose});
    if (kind == ANAL_TOOL_VERT_LINE || kind == ANAL_TOOL_CANDLE_LINE)
        DisableSnapRadios({tool_dialogs::kSnapMax, tool_dialogs::kSnapMin});
    ApplySnapRadioRules();

    m_pLeftRatio = qobject_cast<QCheckBox*>(GetDlgItem(ltool::IDC_ONE_LEFT_RATIO));
    m_pRightValue = qobject_cast<QCheckBox*>(GetDlgItem(ltool::IDC_ONE_RIGHT_VALUE));
    m_pFullExtend = qobject_cast<QCheckBox*>(GetDlgItem(ltool::IDC_FULL_EXTEND));
    // The ids run on from IDC_ANGLE_FIRST without a gap, and the button ids of the group are the
    // values that nLineAngle holds.
    m_pAngles = GroupRadios({ltool::IDC_ANGLE_FIRST, ltool::IDC_ANGLE_FIRST + 1, ltool::IDC_ANGLE_FIRST + 2, ltool::IDC_ANGLE_FIRST + 3,
                             ltool::IDC_ANGLE_FIRST + 4, ltool::IDC_ANGLE_FIRST + 5});
    // A negative angle means the diagonal line has no preset angle, and the radios are then not
    // shown. An angle without a button checks none of them, because button() returns null for it.
    if (kind == ANAL_TOOL_DIAGONAL_LINE && record.nLineAngle >= 0) {
        for (QAbstractButton* angle : m_pAngles->buttons())
            angle->show();
        if (QAbstractButton* checked = m_pAngles->button(record.nLineAngle))
            checked->setChecked(true);
        // The disabling lasts through the showOption calls further down, since showOption never
        // enables a check; it may still set the check mark.
        if (m_pRightValue)
            m_pRightValue->setEnabled(false);
        if (m_pFullExtend)
            m_pFullExtend->setEnabled(false);
    }
    // One check box serves a different option for each kind of tool, so its label is chosen here.
    // Kinds without a case keep the text they already have.
    if (m_pLeftRatio) {
        switch (kind) {
        case ANAL_TOOL_VERT_LINE:
        case ANAL_TOOL_CROSS_LINE: m_pLeftRatio->setText(QStringLiteral("일시")); break;
        case ANAL_TOOL_ILMOK_TIME_ZONE: m_pLeftRatio->setText(QStringLiteral("시간표시")); break;
        case ANAL_TOOL_DIAGONAL_LINE: m_pLeftRatio->setText(QStringLiteral("각도")); break;
        case ANAL_TOOL_LEVEL_LINE: m_pLeftRatio->setText(QStringLiteral("우측기준")); break;
        default: break;
        }
        if (kind == ANAL_TOOL_CANDLE_LINE)
            m_pLeftRatio->setEnabled(false);
        else
            showOption(m_pLeftRatio, record.nLeftRatio);
    }
    if (m_pRightValue) {
        if (kind == ANAL_TOOL_CROSS_LINE)
            m_pRightValue->setText(QStringLiteral("값"));
        else if (kind == ANAL_TOOL_ILMOK_TIME_ZONE)
            m_pRightValue->setText(QStringLiteral("좌측확장"));
        showOption(m_pRightValue, record.nRightValue);
    }
    if (m_pFullExtend) {
        if (kind == ANAL_TOOL_HORZ_LINE || kind == ANAL_TOOL_CANDLE_LINE)
            m_pFullExtend->setEnabled(false);
        else
            showOption(m_pFullExtend, record.nFullExtend);
    }

    // The same condition guards SaveWatchPart, so the alert part of the record is read back only
    // for a tool whose watch part was filled.
    if (isHorizontalLine())
        InitWatchPart(m_ANALOnePointInfo.alert);
    OnDetail();
}

void CAnalysis1PointDlg::SaveANAL1PointInfo()
{
    tagANALOnePointInfo& record = m_ANALOnePointInfo;
    // The tool has a single point, so index 0 is made current before the price is read.
    m_nCurPoint = 0;
    ReadYEdit();
    ReadLineControls(record.crColor, record.nStyle, record.nWidth);
    // checkedId() is -1 when no radio is checked, and the stored angle is then kept. A negative
    // stored angle is kept as well, because its radios were not offered.
    if (m_pAngles && m_nANALToolType == ANAL_TOOL_DIAGONAL_LINE && record.nLineAngle >= 0
        && m_pAngles->checkedId() >= 0)
        record.nLineAngle = m_pAngles->checkedId();
    readOption(m_pLeftRatio, record.nLeftRatio);
    readOption(m_pRightValue, record.nRightValue);
    readOption(m_pFullExtend, record.nFullExtend);
    if (isHorizontalLine())
        SaveWatchPart(m_ANALOnePointInfo.alert);
}

void CAnalysis1PointDlg::ResizeDetail()
{
    // Only a horizontal line on a price pane shows its watch part.
    ResizeAboveWatchPart(ltool::IDC_ONE_POSITION_GROUP, 5, isHorizontalLine() && m_bPriceProperty == 1);
}
