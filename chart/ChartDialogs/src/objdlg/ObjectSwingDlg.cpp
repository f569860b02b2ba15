/*
 * Lets the user edit the swing settings held in m_Swing. Two pairs of settings, the down/up turns
 * and the resistance/support lines, share one set of controls per pair, and m_nCurTurn and
 * m_nCurTrendLine tell which half is on show. InitLogicProperty copies the record to the controls
 * and SaveLogicProperty copies it back, with CheckBeforeSave as the gate on the turn value. The
 * half not on show lives only in m_Swing, so a change must reach the record before the controls
 * are refilled.
 */
#include "ChartDialogs/ObjectSwingDlg.h"

#include "ChartDialogs/LogicObjectDlgs.h"
#include "compact/CompactControls.h"

#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/MarkSymbols.h"
#include "ChartKernel/TextUtil.h"

#include "ChartWidgets/ColourPicker.h"
#include "ChartWidgets/LineStyleWeightCombo.h"
#include "ChartWidgets/ListNotify.h"
#include "ChartWidgets/ReportListCtrl.h"

#include "platform/MessageBox.h"
#include "platform/Sound.h"

#include <QComboBox>
#include <QLineEdit>

#include <algorithm>
#include <cfloat>

using namespace logic_dialog_ids;

namespace {

// The position in the array is the stored value: the ratio radio is CalcType 0, the bar count
// radio CalcType 1.
constexpr UINT kSwingModeRadios[2] = {IDC_SWING_RADIO_RATIO, IDC_SWING_RADIO_COUNT};
constexpr UINT kTrendLineRadios[2] = {IDC_SWING_RADIO_RESIST, IDC_SWING_RADIO_SUPPORT};
// Index of the "User" entry in the period combo; it must follow the order in which OnInitDialog
// adds the entries.
constexpr int kSwingUserPeriod = 4;
// The mark combo's last entry: no mark.
constexpr int kSwingNoMark = CHART_MARK_SYMBOL_COUNT;

} // namespace

CObjectSwingDlg::CObjectSwingDlg(QWidget* parent) : CObjectDialog<CKDialog>(IDD_OBJECT_SWING, parent) {}

// The period type is an index into the table, so 2 gives 1.0 and 5 gives 10.0. A type outside 0 to
// 6, such as -1 or 7, gives 5.0.
double CObjectSwingDlg::DefaultTurnValue(int periodType)
{
    static const double values[] = {0.1, 0.5, 1.0, 2.0, 5.0, 10.0, 15.0};
    return periodType >= 0 && periodType < int(std::size(values)) ? values[periodType] : 5.0;
}

BOOL CObjectSwingDlg::OnInitDialog()
{
    m_turns = BindDlgItem<CReportListCtrl>(IDC_SWING_LIST_TURNS);
    m_turnColour = BindDlgItem<CColourPicker>(IDC_SWING_COLOUR_TURN);
    m_turnMark = BindDlgItem<QComboBox>(IDC_SWING_COMBO_MARK);
    m_lineColour = BindDlgItem<CColourPicker>(IDC_SWING_COLOUR_LINE);
    m_lineStyle = BindDlgItem<CLineStyleWeightCombo>(IDC_SWING_COMBO_LINESTYLE);
    m_period = BindDlgItem<QComboBox>(IDC_SWING_COMBO_PERIOD);
    compact::MakeRadioGroup(*this, kSwingModeRadios);
    compact::MakeRadioGroup(*this, kTrendLineRadios);
    if (m_turns) {
        m_turns->InsertColumn(0, QStringLiteral("항목"), LVCFMT_CENTER, m_turns->width() - 21);
        m_turns->setSelectionBehavior(QAbstractItemView::SelectRows);
        m_turns->InsertItem(0, QStringLiteral("하락전환"));
        m_turns->InsertItem(1, QStringLiteral("상승전환"));
    }
    if (m_turnMark) {
        for (int i = 0; i < CHART_MARK_SYMBOL_COUNT; ++i)
            m_turnMark->addItem(GetChartMarkSymbol(i));
        // The blank entry follows the symbols and so lands on index kSwingNoMark, which is also
        // the value stored in SwingDraw1 and SwingDraw2.
        m_turnMark->addItem(QString());
        m_turnMark->setCurrentIndex(0);
    }
    // Filled only when empty, so that entries already in the combo are not doubled.
    if (m_period && m_period->count() == 0) {
        m_period->addItems({QStringLiteral("초단기(10)"), QStringLiteral("단기(20)"), QStringLiteral("중기(60)"),
                            QStringLiteral("장기(120)"), QStringLiteral("User")});
    }
    CObjectDialog<CKDialog>::OnInitDialog();
    logic_dialog::SwallowEscapeOnly(*this);
    if (m_turns) {
        // The first row is selected before the signal is connected. The other way round, this
        // selection could run OnTurnRow and store the controls into m_Swing.
        m_turns->SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        QObject::connect(m_turns, &QTreeWidget::currentItemChanged, this,
                         [this](QTreeWidgetItem* item) { OnTurnRow(m_turns->RowOf(item)); });
    }
    if (m_lineStyle) {
        // A picked style is stored at once because a switch of the trend line radio refills the
        // combo without saving it. The activated signal comes from the user's choice only, so
        // ShowTrendLine's own update does not write back.
        QObject::connect(m_lineStyle, &QComboBox::activated, this, [this] {
            int& style = m_nCurTrendLine == 0 ? m_Swing.LineStyle1 : m_Swing.LineStyle2;
            style = m_lineStyle->GetCurLineIndex();
        });
    }
    if (m_period) {
        QObject::connect(m_period, &QComboBox::activated, this, [this](int index) {
            compact::EnableItem(*this, IDC_SWING_EDIT_USERPERIOD, index == kSwingUserPeriod);
        });
    }
    return TRUE;
}

void CObjectSwingDlg::InitLogicProperty()
{
    // Both members select by a test against 0, so they are held to 0 or 1.
    m_nCurTurn = std::clamp(m_nCurTurn, 0, 1);
    m_nCurTrendLine = std::clamp(m_nCurTrendLine, 0, 1);
    // DBL_MAX marks a turn value that was not set. It is replaced in the record itself, not just
    // on screen: period type 3 stores 2.0 and shows "2.00".
    if (m_Swing.SwingValue == DBL_MAX)
        m_Swing.SwingValue = DefaultTurnValue(m_nPeriodType);
    if (auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(IDC_SWING_EDIT_VALUE)))
        edit->setText(QString::asprintf("%.2f", m_Swing.SwingValue));
    ShowTurn();
    if (m_lineStyle)
        m_lineStyle->SetDefaultLineIndex(object_dialog::kPenItemHeight);
    ShowTrendLine();
    if (m_period)
        m_period->setCurrentIndex(m_Swing.SwingPeriod);
    if (auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(IDC_SWING_EDIT_USERPERIOD)))
        edit->setText(QString::number(m_Swing.UserPeriod));
    compact::EnableItem(*this, IDC_SWING_EDIT_USERPERIOD, m_Swing.SwingPeriod == kSwingUserPeriod);
    compact::SetRadioIndex(*this, kTrendLineRadios, 0);
    compact::SetChecked(*this, object_dialog_ids::IDC_LOGIC_CHECK_TITLE, m_Swing.SwingTitle != 0);
    compact::SetChecked(*this, IDC_SWING_CHECK_AUTOTREND, m_Swing.AutoTrend != 0);
    compact::SetChecked(*this, IDC_SWING_CHECK_VALUE, m_Swing.Value != 0);
    compact::SetChecked(*this, IDC_SWING_CHECK_RATIO, m_Swing.Ratio != 0);
    compact::SetChecked(*this, IDC_SWING_CHECK_TREND, m_Swing.Trend != 0);
    compact::SetChecked(*this, IDC_SWING_CHECK_HIGHLOW, m_Swing.HighLow != 0);
    compact::SetRadioIndex(*this, kSwingModeRadios, m_Swing.CalcType == 1 ? 1 : 0);
    // Comes last because it reads the radio and the period combo set above; in bar count mode it
    // disables the user period edit again.
    ShowMode();
}

// Reads the radio and not m_Swing.CalcType, which follows the radio only on save.
bool CObjectSwingDlg::IsBarCount() const
{
    return compact::IsChecked(*this, IDC_SWING_RADIO_COUNT);
}

// Adapts captions and enabled states to the chosen mode and leaves m_Swing alone. The text goes
// through the Qt property, so one helper serves both labels and check boxes.
void CObjectSwingDlg::ShowMode()
{
    const bool bars = IsBarCount();
    auto setText = [this](UINT id, const QString& text) {
        if (QWidget* item = GetDlgItem(id))
            item->setProperty("text", text);
    };
    setText(IDC_SWING_LABEL_VALUE, bars ? QStringLiteral("전환봉수") : QStringLiteral("전환비율"));
    compact::ShowItem(*this, IDC_SWING_LABEL_PERCENT, !bars);
    compact::EnableItem(*this, IDC_SWING_COMBO_PERIOD, !bars);
    // The user period can be edited only in ratio mode with the "User" entry selected.
    compact::EnableItem(*this, IDC_SWING_EDIT_USERPERIOD,
                        !bars && m_period && m_period->currentIndex() == kSwingUserPeriod);
    // Only the captions change: both modes use the same Trend and HighLow fields, whose meaning
    // therefore depends on CalcType.
    setText(IDC_SWING_CHECK_TREND, bars ? QStringLiteral("고저선연결") : QStringLiteral("추세/수평선"));
    setText(IDC_SWING_CHECK_HIGHLOW, bars ? QStringLiteral("고저가/종가연결") : QStringLiteral("직전고저/전환점연결"));
}

void CObjectSwingDlg::ShowTurn()
{
    const bool down = m_nCurTurn == 0;
    if (m_turnColour)
        m_turnColour->SetColour(down ? m_Swing.SwingColor1 : m_Swing.SwingColor2);
    // A stored mark above the last symbol shows as the blank entry, a negative one as the first
    // symbol.
    if (m_turnMark)
        m_turnMark->setCurrentIndex(std::clamp(down ? m_Swing.SwingDraw1 : m_Swing.SwingDraw2, 0, kSwingNoMark));
}

void CObjectSwingDlg::StoreTurn()
{
    const bool down = m_nCurTurn == 0;
    if (m_turnColour)
        (down ? m_Swing.SwingColor1 : m_Swing.SwingColor2) = m_turnColour->GetColour();
    // With no entry selected the index is -1, and the stored mark stays as it was.
    if (m_turnMark && m_turnMark->currentIndex() >= 0)
        (down ? m_Swing.SwingDraw1 : m_Swing.SwingDraw2) = m_turnMark->currentIndex();
}

void CObjectSwingDlg::OnTurnRow(int row)
{
    if (row < 0 || row > 1)
        return;
    // Stores under the old m_nCurTurn before moving on; with the order reversed, the edits of the
    // row just left would go into the new row's fields.
    StoreTurn();
    m_nCurTurn = row;
    ShowTurn();
}

void CObjectSwingDlg::ShowTrendLine()
{
    const bool resistance = m_nCurTrendLine == 0;
    if (m_lineColour)
        m_lineColour->SetColour(resistance ? m_Swing.LineColor1 : m_Swing.LineColor2);
    if (m_lineStyle)
        m_lineStyle->SetCurLineIndex(resistance ? m_Swing.LineStyle1 : m_Swing.LineStyle2);
}

// The trend line radios refill the controls without storing them first. That loses nothing, since
// OnCloseUp and the style combo's handler have already written the user's choices to the record.
void CObjectSwingDlg::OnDialogCommand(UINT id)
{
    switch (id) {
    case IDC_SWING_RADIO_RESIST:
    case IDC_SWING_RADIO_SUPPORT:
        m_nCurTrendLine = id == IDC_SWING_RADIO_RESIST ? 0 : 1;
        ShowTrendLine();
        return;
    case IDC_SWING_RADIO_RATIO:
    case IDC_SWING_RADIO_COUNT:
        ShowMode();
        return;
    default:
        CObjectDialog<CKDialog>::OnDialogCommand(id);
    }
}

// Only the line colour is stored here. The turn colour waits for StoreTurn, on a row change or on
// save.
void CObjectSwingDlg::OnCloseUp(COLORREF colour, UINT id)
{
    if (id == IDC_SWING_COLOUR_LINE)
        (m_nCurTrendLine == 0 ? m_Swing.LineColor1 : m_Swing.LineColor2) = colour;
}

// Ratio mode needs a value above 0, bar count mode one above 2: 0.1 passes as a ratio, while 2
// bars fail and 3 pass. A missing edit counts as 0 and is refused in both modes.
bool CObjectSwingDlg::CheckBeforeSave()
{
    auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(IDC_SWING_EDIT_VALUE));
    const double value = edit ? GetLeadingNumber(edit->text()) : 0.0;
    const bool bars = IsBarCount();
    if (bars ? value > 2.0 : value > 0.0)
        return true;
    MessageBeep(MB_OK);
    MessageBox(this, bars ? QStringLiteral("유효한 전환 칸수가 아닙니다") : QStringLiteral("유효한 전환 비율이 아닙니다"),
               QString());
    // Selects the refused text so that typing replaces it.
    if (edit) {
        edit->selectAll();
        edit->setFocus();
    }
    return false;
}

// Does not check the turn value itself, so CheckBeforeSave has to pass first. Only the turn and
// the line on show are read from the controls; the other halves are already in the record.
void CObjectSwingDlg::SaveLogicProperty()
{
    if (auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(IDC_SWING_EDIT_VALUE)))
        m_Swing.SwingValue = GetLeadingNumber(edit->text());
    StoreTurn();
    const bool resistance = m_nCurTrendLine == 0;
    if (m_lineColour)
        (resistance ? m_Swing.LineColor1 : m_Swing.LineColor2) = m_lineColour->GetColour();
    if (m_lineStyle && m_lineStyle->GetCurLineIndex() >= 0)
        (resistance ? m_Swing.LineStyle1 : m_Swing.LineStyle2) = m_lineStyle->GetCurLineIndex();
    m_Swing.CalcType = IsBarCount() ? 1 : 0;
    m_Swing.SwingTitle = compact::IsChecked(*this, object_dialog_ids::IDC_LOGIC_CHECK_TITLE);
    m_Swing.AutoTrend = compact::IsChecked(*this, IDC_SWING_CHECK_AUTOTREND);
    m_Swing.Value = compact::IsChecked(*this, IDC_SWING_CHECK_VALUE);
    m_Swing.Ratio = compact::IsChecked(*this, IDC_SWING_CHECK_RATIO);
    if (m_period && m_period->currentIndex() >= 0)
        m_Swing.SwingPeriod = m_period->currentIndex();
    // The fraction is cut off, so "20.7" is saved as 20. The edit is read even while it is
    // disabled, which keeps the user period when another period is chosen.
    if (auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(IDC_SWING_EDIT_USERPERIOD)))
        m_Swing.UserPeriod = int(GetLeadingNumber(edit->text()));
    m_Swing.Trend = compact::IsChecked(*this, IDC_SWING_CHECK_TREND);
    m_Swing.HighLow = compact::IsChecked(*this, IDC_SWING_CHECK_HIGHLOW);
}

UINT CObjectSwingDlg::ApplyMessage() const
{
    return WM_CHART_SWING_APPLY;
}
