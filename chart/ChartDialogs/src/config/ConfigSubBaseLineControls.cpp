// The base-line page's controls: binding them, moving values between them and the working
// copy, their handlers and the page's key filter.
#include "ChartDialogs/ConfigSubBaseLine.h"

#include "config/BaseLineIds.h"
#include "config/BaseLineRecord.h"

#include "ChartKernel/MarketCodes.h"
#include "ChartWidgets/ColourPicker.h"
#include "ChartWidgets/ColourPopup.h"
#include "ChartWidgets/LineStyleWeightCombo.h"
#include "ChartWidgets/WidgetMessages.h"

#include "platform/PreTranslateChain.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

using namespace base_line_page;

namespace {

// The item height the style lists are drawn with.
constexpr int kStyleItemHeight = 14;

// The row of a table whose control (the member) has that id, or -1.
template <class Row, size_t N> int RowOf(const std::array<Row, N>& table, UINT Row::*control, UINT id)
{
    // The member pointer picks the column, so one search serves the check boxes, the ratio boxes
    // and the colour pickers.
    for (size_t i = 0; i < N; ++i) {
        if (table[i].*control == id)
            return int(i);
    }
    return -1;
}

bool IsPositionRadio(UINT id)
{
    return std::find(kPositionRadios.begin(), kPositionRadios.end(), id) != kPositionRadios.end();
}

// The keys a value edit takes: digits, the minus sign, one decimal point, deleting and moving
// the caret; focus moves and the page's Enter and Escape are not the edit's to refuse.
bool ValueEditTakes(const QLineEdit* edit, const QKeyEvent* key)
{
    // Goes by key code, not by the typed text, so Ctrl+C and Ctrl+V are refused as well, since C
    // and V are not listed.
    switch (key->key()) {
    case Qt::Key_0: case Qt::Key_1: case Qt::Key_2: case Qt::Key_3: case Qt::Key_4:
    case Qt::Key_5: case Qt::Key_6: case Qt::Key_7: case Qt::Key_8: case Qt::Key_9:
    case Qt::Key_Minus:
    case Qt::Key_Backspace: case Qt::Key_Delete:
    case Qt::Key_Left: case Qt::Key_Right: case Qt::Key_Home: case Qt::Key_End:
    case Qt::Key_Tab: case Qt::Key_Backtab:
    case Qt::Key_Shift: case Qt::Key_Control: case Qt::Key_Alt: case Qt::Key_Meta:
        return true;
    case Qt::Key_Period:
        // With "15" in the edit a point is taken, with "1.5" it is refused. The whole text is
        // searched, so a point inside a selection that is about to be replaced counts too.
        return !edit->text().contains(QLatin1Char('.'));
    default:
        return false;
    }
}

} // namespace

BOOL CConfigSubBaseLine::OnInitDialog()
{
    TStackedPage::OnInitDialog();
    // Binding comes before showControls, which skips the colour and style of any kind whose
    // pointer is still null.
    bindControls();
    // Keys go to the edits and not to the page, so they are caught on their way there. Only the
    // Input pass is handled; the destructor takes the filter out again.
    CPreTranslateChain::Register(this, [this](QWidget* receiver, QEvent* event, CPreTranslateChain::Pass pass) {
        return pass == CPreTranslateChain::Pass::Input && preTranslate(receiver, event);
    });
    showControls();
    return TRUE;
}

void CConfigSubBaseLine::bindControls()
{
    for (int k = 0; k < kLineKindCount; ++k) {
        const LineControls& ids = kLineControls[size_t(k)];
        m_pPickers[size_t(k)] = BindDlgItem<CColourPicker>(ids.colour);
        // A push button with auto-default on could become the one that Enter presses in a dialog.
        if (CColourPicker* picker = m_pPickers[size_t(k)])
            picker->setAutoDefault(false);
        m_pStyles[size_t(k)] = BindDlgItem<CLineStyleWeightCombo>(ids.style);
        if (CLineStyleWeightCombo* style = m_pStyles[size_t(k)]) {
            style->SetDefaultLineIndex(kStyleItemHeight);
            // activated comes from the user's choice only, not from SetCurLineIndex, but also when
            // the same item is chosen again; onStyleChosen sorts that out. The kind is captured by
            // value because k changes with the loop.
            QObject::connect(style, &QComboBox::activated, this, [this, k] { onStyleChosen(k); });
        }
    }
}

// Brings the whole working copy up to date with the window. A check box that does not exist reads
// as 0, whereas a missing picker, list or edit leaves the stored value as it was.
void CConfigSubBaseLine::readControls()
{
    const auto checked = [this](UINT id) {
        const auto* button = qobject_cast<QAbstractButton*>(GetDlgItem(id));
        return button && button->isChecked() ? 1 : 0;
    };
    for (int k = 0; k < kLineKindCount; ++k) {
        NoticeLine& line = m_work.lines[size_t(k)];
        line.m_shown = checked(kLineControls[size_t(k)].check);
        if (const CColourPicker* picker = m_pPickers[size_t(k)])
            line.m_color = picker->GetColour();
        // A negative index means that nothing is selected, and the line then keeps its style.
        if (const CLineStyleWeightCombo* style = m_pStyles[size_t(k)]; style && style->GetCurLineIndex() >= 0)
            line.m_lineStyle = ClampStyle(style->GetCurLineIndex());
    }
    // User line i is the line kind kFirstUserKind + i: the name and value texts are stored by i,
    // the ratio in the slot of that kind.
    for (int i = 0; i < kUserLineCount; ++i) {
        const UserControls& ids = kUserControls[size_t(i)];
        m_work.lines[size_t(kFirstUserKind + i)].m_ratio = checked(ids.ratio);
        if (const auto* name = qobject_cast<QLineEdit*>(GetDlgItem(ids.name)))
            m_strUserName[size_t(i)] = name->text();
        if (const auto* value = qobject_cast<QLineEdit*>(GetDlgItem(ids.value)))
            m_strUserValue[size_t(i)] = value->text();
    }
    m_work.alarmLinesShown = checked(IDC_BASELINE_ALARM_LINE);
    m_work.alarmMessage = checked(IDC_BASELINE_ALARM_MESSAGE);
    m_bValueShown = checked(IDC_BASELINE_SHOW_VALUE);
    // Without a checked radio the last position stays. It is read even while the value is hidden,
    // so showing the value again brings back the same position.
    for (size_t i = 0; i < kPositionRadios.size(); ++i) {
        if (checked(kPositionRadios[i]))
            m_nPositionRadio = int(i);
    }
}

// The reverse of readControls. It overwrites whatever is typed, so the working copy has to be
// current before the call.
void CConfigSubBaseLine::showControls()
{
    const auto check = [this](UINT id, int on) {
        if (auto* button = qobject_cast<QAbstractButton*>(GetDlgItem(id)))
            button->setChecked(on != 0);
    };
    for (int k = 0; k < kLineKindCount; ++k) {
        const NoticeLine& line = m_work.lines[size_t(k)];
        check(kLineControls[size_t(k)].check, line.m_shown);
        if (CColourPicker* picker = m_pPickers[size_t(k)])
            picker->SetColour(line.m_color);
        if (CLineStyleWeightCombo* style = m_pStyles[size_t(k)])
            style->SetCurLineIndex(ClampStyle(line.m_lineStyle));
    }
    for (int i = 0; i < kUserLineCount; ++i) {
        const UserControls& ids = kUserControls[size_t(i)];
        check(ids.ratio, m_work.lines[size_t(kFirstUserKind + i)].m_ratio);
        if (auto* name = qobject_cast<QLineEdit*>(GetDlgItem(ids.name)))
            name->setText(m_strUserName[size_t(i)]);
        if (auto* value = qobject_cast<QLineEdit*>(GetDlgItem(ids.value)))
            value->setText(m_strUserValue[size_t(i)]);
    }
    check(IDC_BASELINE_ALARM_LINE, m_work.alarmLinesShown);
    check(IDC_BASELINE_ALARM_MESSAGE, m_work.alarmMessage);
    check(IDC_BASELINE_SHOW_VALUE, m_bValueShown);
    for (size_t i = 0; i < kPositionRadios.size(); ++i)
        check(kPositionRadios[i], int(i) == m_nPositionRadio);
    // Last, because it depends on m_bValueShown and on the chart's market, and both may have
    // changed with the load.
    enableControls();
}

void CConfigSubBaseLine::enableControls()
{
    for (const UINT id : kPositionRadios) {
        if (QWidget* radio = GetDlgItem(id))
            radio->setEnabled(m_bValueShown != 0);
    }
    // Overseas markets have no price limits; the market may change with a chart switch.
    const CProperty_BASE* chart = GetChart();
    // Without a chart the limits stay enabled. Text that is not a number turns into 0 here, and
    // IsGlobalMarket decides on that.
    const bool limits = !chart || !IsGlobalMarket(chart->m_data.m_itemText3.trimmed().toInt());
    for (const int kind : {kUpperLimitKind, kLowerLimitKind}) {
        const LineControls& ids = kLineControls[size_t(kind)];
        for (const UINT id : {ids.check, ids.colour, ids.style}) {
            // Only the use of the controls is blocked: readControls still reads their state, so a
            // limit line that was shown stays shown on a save.
            if (QWidget* control = GetDlgItem(id))
                control->setEnabled(limits);
        }
    }
}

void CConfigSubBaseLine::OnCommand(UINT id)
{
    // Both searches give -1 for an id outside their table, and an id that is none of this page's
    // own goes to the base class.
    const int kind = RowOf(kLineControls, &LineControls::check, id);
    const int user = RowOf(kUserControls, &UserControls::ratio, id);
    if (kind < 0 && user < 0 && !IsPositionRadio(id) && id != IDC_BASELINE_SHOW_VALUE &&
        id != IDC_BASELINE_ALARM_LINE && id != IDC_BASELINE_ALARM_MESSAGE) {
        TStackedPage::OnCommand(id);
        return;
    }
    readControls();
    // A line or ratio box marks the page at once; for the radios and the three settings,
    // SavePropertyInfo finds out by comparing.
    if (kind >= 0 || user >= 0)
        markChanged();
    if (id == IDC_BASELINE_SHOW_VALUE)
        enableControls();
}

void CConfigSubBaseLine::onStyleChosen(int kind)
{
    const CLineStyleWeightCombo* style = m_pStyles[size_t(kind)];
    if (!style || style->GetCurLineIndex() < 0)
        return;
    NoticeLine& line = m_work.lines[size_t(kind)];
    const int chosen = ClampStyle(style->GetCurLineIndex());
    // Choosing the style the line already has is no change, and the chart need not hear of it.
    if (chosen == line.m_lineStyle)
        return;
    line.m_lineStyle = chosen;
    markChanged();
}

LRESULT CConfigSubBaseLine::onColourCloseUp(UINT pickerId)
{
    // The message names the picker by control id, which is turned back into the line kind; an id
    // from elsewhere is ignored.
    const int kind = RowOf(kLineControls, &LineControls::colour, pickerId);
    if (kind < 0 || !m_pPickers[size_t(kind)])
        return 0;
    NoticeLine& line = m_work.lines[size_t(kind)];
    const COLORREF chosen = m_pPickers[size_t(kind)]->GetColour();
    if (chosen != line.m_color) {
        line.m_color = chosen;
        markChanged();
    }
    return 0;
}

// The close-up message carries the picker's id in lParam; everything else takes the base class's
// way.
LRESULT CConfigSubBaseLine::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The picker has set its own colour to the popup's result by the time it closes up.
    if (message == WM_COLOURPICKER_CLOSEUP)
        return onColourCloseUp(UINT(lParam));
    return TStackedPage::WindowProc(message, wParam, lParam);
}

bool CConfigSubBaseLine::preTranslate(QWidget* receiver, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // True keeps the key from going any further, so Enter and Escape do nothing on this page. As
    // this comes first, ValueEditTakes never sees them.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Escape)
        return true;
    // Only the value edits are filtered. A name edit takes every other key, since its text is
    // free.
    for (const UserControls& ids : kUserControls) {
        if (const auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(ids.value)); edit && receiver == edit)
            return !ValueEditTakes(edit, key);
    }
    return false;
}
