/*
 * Edits an information box on the chart, either for a single position or for a range between two
 * points. InitTextDlg fills the controls from m_ANALValueInfo and adapts captions and enabled
 * states to the kind, the price scale and the chart type. On apply or save, sendChecked stores the
 * controls with SaveControls, asks blockingMessage whether a position box would have something to
 * show, and only then sends the record to the parent window. The current point, m_nCurPoint,
 * selects which of the two X values is shown and written.
 */
#include "ChartDialogs/AnalysisMarkDlgs.h"

#include "ChartDialogs/MarkToolDialogIds.h"
#include "ChartDialogs/ToolDialogIds.h"
#include "ChartDialogs/ToolDialogRules.h"
#include "ChartDialogs/ToolKinds.h"
#include "tools/MarkToolControls.h"
#include "tools/MarkToolRules.h"
#include "compact/SpinButtonCtrl.h"

#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/PacketMemory.h"

#include "ChartWidgets/ColourPicker.h"
#include "ChartWidgets/FlatDateTimeCtrl.h"

#include "platform/MessageBox.h"
#include "platform/Window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

using namespace tool_dialog_ids;

namespace info_dlg {

// The six display checks in the order of the record's bytes.
constexpr std::array<UINT, 6> kItemChecks = {mark_ids::IDC_SHOW_DATE,  mark_ids::IDC_SHOW_CHANGE,
                                             mark_ids::IDC_SHOW_RATE,  mark_ids::IDC_SHOW_LAST,
                                             mark_ids::IDC_SHOW_CLOSE, mark_ids::IDC_SHOW_VOLUME};
// Indexes into both kItemChecks and the record's bItem, so the order must change in all three
// together.
enum Item { kDate = 0, kChange = 1, kRate = 2, kLast = 3, kClose = 4, kVolume = 5 };

// The fixed height the detail toggle shows and hides, in pixels.
constexpr int kDetailHeight = 130;

const QString kBaseItem = QStringLiteral("기준종목");

} // namespace info_dlg

CAnalysisInfoDlg::CAnalysisInfoDlg(QWidget* parent) : CAnalysisToolDlg(mark_ids::IDD_ANALYSIS_INFO_DLG, parent)
{
    // Starts on the second point, matching the radio that InitTextDlg checks before it calls
    // showPoint.
    m_nCurPoint = 1;
    m_eSpinRule = ToolSpinRule::OnlyWhenValue;
    m_arrCompareNames << info_dlg::kBaseItem;
}

UINT CAnalysisInfoDlg::ApplyMessage() const
{
    return WM_CHART_ANAL_VALUE_APPLY;
}

int CAnalysisInfoDlg::AddCompareItemName(const QString& name)
{
    // Returns the new name's index, or -1 for a name already listed. With only the base item
    // present, adding "A" gives 1 and adding "A" again gives -1. The match is case-sensitive, so
    // "a" would still be added.
    if (m_arrCompareNames.contains(name, Qt::CaseSensitive))
        return -1;
    m_arrCompareNames << name;
    return int(m_arrCompareNames.size() - 1);
}

void CAnalysisInfoDlg::InitCompareItemNames()
{
    // Removes the base item that the constructor put in as well, so the next name added gets index
    // 0.
    m_arrCompareNames.clear();
}

void CAnalysisInfoDlg::InitTextDlg()
{
    tagANALValueInfo& r = m_ANALValueInfo;
    const bool position = r.nKind == ANAL_TOOL_POSITION_INFO;
    BindFontPart(IDC_TOOL_FONT_NAME, IDC_TOOL_FONT_STYLE, IDC_TOOL_FONT_SIZE, true);
    ShowFont(r.font);
    mark_ctl::ShowLabelBox(*this, r.crTextColor, r.crBackColor, r.crBorderColor, r.nFillBack, r.nBorderShow);

    BindXEditor(IDC_TOOL_X_PICKER, mark_ids::IDC_X_TEXT, mark_ids::IDC_X_SPIN, mark_ids::IDC_X_BUDDY);
    SetupXEditor(10000);
    m_pYEdit = qobject_cast<QLineEdit*>(GetDlgItem(IDC_TOOL_Y_EDIT));
    if (m_pYEdit)
        m_pYEdit->setEnabled(false);

    mark_ctl::SetChecked(*this, mark_ids::IDC_LINE_MARK, r.nTextMemo != 0);
    mark_ctl::SetChecked(*this, mark_ids::IDC_FIX_POSITION, r.nFixPosition != 0);
    // The line mark and the fixed position belong to position boxes, so a range box shows them
    // greyed.
    if (!position) {
        mark_ctl::SetEnabled(*this, mark_ids::IDC_LINE_MARK, false);
        mark_ctl::SetEnabled(*this, mark_ids::IDC_FIX_POSITION, false);
    }

    mark_ctl::SetChecked(*this, mark_ids::IDC_POINT_SECOND, true);
    showPoint();

    // A range box gives the same six bytes other meanings: the rate byte is the maximum, the last
    // byte the minimum and the close byte the average.
    if (r.nKind == ANAL_TOOL_REGION_INFO) {
        mark_ctl::SetVisible(*this, mark_ids::IDC_POINT_FIRST, true);
        mark_ctl::SetVisible(*this, mark_ids::IDC_POINT_SECOND, true);
        mark_ctl::SetText(*this, mark_ids::IDC_SHOW_DATE, QStringLiteral("구간날짜"));
        mark_ctl::SetText(*this, mark_ids::IDC_SHOW_CHANGE, QStringLiteral("가격변화"));
        mark_ctl::SetText(*this, mark_ids::IDC_SHOW_RATE, QStringLiteral("최대값"));
        mark_ctl::SetText(*this, mark_ids::IDC_SHOW_LAST, QStringLiteral("최소값"));
        mark_ctl::SetText(*this, mark_ids::IDC_SHOW_CLOSE, QStringLiteral("평균값"));
        // A range's box is always framed.
        mark_ctl::SetChecked(*this, mark_ids::IDC_BORDER_SHOW, true);
    }
    if (position && !m_bPriceProperty) {
        mark_ctl::SetEnabled(*this, mark_ids::IDC_SHOW_RATE, false);
        mark_ctl::SetEnabled(*this, mark_ids::IDC_SHOW_LAST, false);
        mark_ctl::SetEnabled(*this, mark_ids::IDC_SHOW_CHANGE, false);
        if (m_nYScaleType == 1) {
            mark_ctl::SetText(*this, mark_ids::IDC_SHOW_CLOSE, QStringLiteral("거래량"));
            mark_ctl::SetEnabled(*this, mark_ids::IDC_SHOW_VOLUME, false);
        }
    }
    // An FX chart has no volume.
    if (m_nFXOrderChart == 0 || m_nFXOrderChart == 1)
        mark_ctl::SetVisible(*this, mark_ids::IDC_SHOW_VOLUME, false);

    for (size_t i = 0; i < info_dlg::kItemChecks.size(); ++i)
        mark_ctl::SetChecked(*this, info_dlg::kItemChecks[i], r.bItem[i] != 0);
    mark_ctl::SetChecked(*this, mark_ids::IDC_USER_TEXT_SHOW, r.bExtra != 0);
    if (auto* text = qobject_cast<QLineEdit*>(GetDlgItem(mark_ids::IDC_USER_TEXT)))
        text->setText(r.strComment);

    if (position) {
        // Runs once by hand so the X editor starts in the right state; it reads the last-value
        // check, which the loop above must have set first.
        followShowLast();
        if (QCheckBox* last = mark_ctl::CheckBoxOf(*this, mark_ids::IDC_SHOW_LAST))
            connect(last, &QAbstractButton::clicked, this, [this] { followShowLast(); });
    }
    for (const UINT id : {mark_ids::IDC_POINT_FIRST, mark_ids::IDC_POINT_SECOND}) {
        if (auto* radio = qobject_cast<QRadioButton*>(GetDlgItem(id)))
            connect(radio, &QAbstractButton::clicked, this,
                    [this, id] { choosePoint(id == mark_ids::IDC_POINT_FIRST ? 0 : 1); });
    }

    if (QComboBox* items = BindComboBox(mark_ids::IDC_ITEM_NAME)) {
        items->addItems(m_arrCompareNames);
        items->setEnabled(m_arrCompareNames.size() > 1);
        // A stored name that is not in the list gives -1 and falls back to the first item.
        const int shown = int(m_arrCompareNames.indexOf(r.strItemName));
        items->setCurrentIndex(shown >= 0 ? shown : 0);
    }
    OnDetail();
}

// The X editor is the user's only while the box does not follow the last value.
void CAnalysisInfoDlg::followShowLast()
{
    const bool free = !mark_ctl::IsChecked(*this, mark_ids::IDC_SHOW_LAST);
    // Period types below 4 use the text field and spin button, the others the date picker.
    // showPoint and SaveControls split at the same figure, so the three must agree.
    if (m_nPacketPeriodType < 4) {
        if (m_pXText)
            m_pXText->setEnabled(free);
        if (m_pXSpin)
            m_pXSpin->setEnabled(free);
        mark_ctl::SetVisible(*this, mark_ids::IDC_X_BUDDY, false);
    } else if (m_pXPicker) {
        m_pXPicker->setEnabled(free);
    }
}

void CAnalysisInfoDlg::showPoint()
{
    ShowYValue();
    const double value = m_ANALValueInfo.points.dXValue[m_nCurPoint];
    if (m_nPacketPeriodType < 4 && m_pXText) {
        // A plain date among intraday bars reads with the fixed time of the day's start.
        const QString text = mark_rules::InfoXDateTimeText(value);
        // An empty result leaves the text that is already in the field.
        if (!text.isEmpty())
            m_pXText->setText(text);
        return;
    }
    SetXDateTime();
}

void CAnalysisInfoDlg::choosePoint(int point)
{
    m_nCurPoint = point;
    showPoint();
}

void CAnalysisInfoDlg::ResizeDetail()
{
    // Adds or takes off a fixed 130 pixels: an open window of 400 goes to 270 and back. The flag
    // must flip after the resize, which reads the old state.
    SetWindowHeight(m_bCollapsed ? height() + info_dlg::kDetailHeight : height() - info_dlg::kDetailHeight);
    m_bCollapsed = !m_bCollapsed;
}

void CAnalysisInfoDlg::SaveControls()
{
    tagANALValueInfo& r = m_ANALValueInfo;
    ReadYEdit();
    mark_ctl::ReadLabelBox(*this, r.crTextColor, r.crBackColor, r.crBorderColor, r.nFillBack, r.nBorderShow);
    ReadFont(r.font);
    for (size_t i = 0; i < info_dlg::kItemChecks.size(); ++i)
        r.bItem[i] = mark_ctl::IsChecked(*this, info_dlg::kItemChecks[i]) ? 1 : 0;
    r.bExtra = mark_ctl::IsChecked(*this, mark_ids::IDC_USER_TEXT_SHOW) ? 1 : 0;
    r.nTextMemo = mark_ctl::IsChecked(*this, mark_ids::IDC_LINE_MARK) ? 1 : 0;
    r.nFixPosition = mark_ctl::IsChecked(*this, mark_ids::IDC_FIX_POSITION) ? 1 : 0;
    if (auto* text = qobject_cast<QLineEdit*>(GetDlgItem(mark_ids::IDC_USER_TEXT)))
        r.strComment = text->text();
    if (auto* items = qobject_cast<QComboBox*>(GetDlgItem(mark_ids::IDC_ITEM_NAME)))
        r.strItemName = items->currentText();

    // A position box that follows the last value leaves its time to the chart; the range
    // info's same byte is its minimum figure and does not.
    if (r.nKind == ANAL_TOOL_POSITION_INFO && r.bItem[info_dlg::kLast])
        return;
    const int point = m_nCurPoint;
    if (m_nPacketPeriodType < 4) {
        // The time is looked up from the point's bar index, not parsed from the text field. With
        // no packet memory, or an empty or non-positive value, the stored time stays.
        const double value =
            m_pPacketMemory ? m_pPacketMemory->GetValue(PDT_DATETIME, r.points.nXIndex[point]) : CHART_EMPTY_VALUE;
        if (value != CHART_EMPTY_VALUE && value > 0.0)
            r.points.dXValue[point] = value;
        return;
    }
    if (!m_pXPicker)
        return;
    const double picked = tool_dialogs::XValueOfDate(m_pXPicker->date());
    const int index = GetXIndexFromValue(picked);
    // The picked date has no bar on the chart. Value and index both keep their former contents, so
    // they still describe the same bar.
    if (index < 0) {
        MessageBox(this, QStringLiteral("잘못된 날짜 설정 입니다"), windowTitle(), MB_OK | MB_ICONINFORMATION);
        return;
    }
    r.points.dXValue[point] = picked;
    r.points.nXIndex[point] = index;
}

// Returns the reason a position box cannot be sent, or an empty string. It reads the record, not
// the controls, so SaveControls must run first. With only the last-value check set, bExtra
// decides: 0 asks for a selection, 1 with an empty comment asks for text, and 1 with "abc" passes.
// Range boxes are not checked.
QString CAnalysisInfoDlg::blockingMessage() const
{
    const tagANALValueInfo& r = m_ANALValueInfo;
    if (r.nKind != ANAL_TOOL_POSITION_INFO)
        return QString();
    // Following the last value shows no figure of its own.
    for (const int item : {info_dlg::kDate, info_dlg::kChange, info_dlg::kRate, info_dlg::kClose, info_dlg::kVolume}) {
        if (r.bItem[item])
            return QString();
    }
    if (!r.bExtra)
        return QStringLiteral("최소한 한개이상은 선택을 하셔야 합니다");
    if (r.strComment.isEmpty())
        return QStringLiteral("사용자 텍스트를 입력하세요");
    return QString();
}

void CAnalysisInfoDlg::sendChecked(WPARAM wParam)
{
    // The changed flag and the record are updated even when the message below stops the sending,
    // and the window then stays open for the user to correct the entry.
    m_bChanged = 1;
    SaveControls();
    const QString message = blockingMessage();
    if (!message.isEmpty()) {
        MessageBox(this, message, windowTitle(), MB_OK | MB_ICONINFORMATION);
        return;
    }
    if (m_pParentWnd)
        SendMessage(m_pParentWnd, ApplyMessage(), wParam, RecordParam());
    // A wParam of 1 means save and close, 0 means apply and stay open; the parent window receives
    // the same figure.
    if (wParam == 1)
        EndDialog(IDOK);
}

void CAnalysisInfoDlg::OnCommand(UINT id)
{
    switch (id) {
    case IDC_TOOL_APPLY: sendChecked(0); return;
    case IDC_TOOL_SAVE:
    case UINT(IDOK): sendChecked(1); return;
    default: CAnalysisToolDlg::OnCommand(id);
    }
}
