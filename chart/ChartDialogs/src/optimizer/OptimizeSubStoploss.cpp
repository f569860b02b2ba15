/*
 * Lets the user edit the stop rules of an optimize run and holds them in one record,
 * m_OptimizePayoff. Opening the page binds the controls, reads the record from the run's config
 * file and fills the lists before the record is shown, because a list can select an index only
 * once it has items. Saving goes the other way, from controls to record to file. Two tables tie
 * control ids to record members, so showing and reading walk the same rows. Colours take a
 * separate path: they enter the record when a picker closes, not when the page is saved.
 */
#include "ChartDialogs/OptimizeSettingPages.h"

#include "ChartDialogs/OptimizeRunConfig.h"

#include "ChartDialogs/OptimizeIds.h"

#include "optimizer/SettingPageFields.h"

#include "ChartWidgets/ColourPicker.h"
#include "ChartWidgets/SignalTypeComboBox.h"
#include "ChartWidgets/WidgetMessages.h"

#include "platform/PreTranslateChain.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

using namespace optimize_ids;

namespace {

using P = tagOptimizePayoff;

// One value field of a row: its two values (unit 0, unit 1) and the unit that picks one.
struct ValueField {
    UINT edit;
    UINT unitList;
    double P::*first;
    double P::*second;
    int P::*unit;
};

// What the stop rows have in common: a check box, a colour button and a mark list, each paired
// with the record member it stands for. The number fields are not here because a row may have more
// than one.
struct StopRow {
    UINT check;
    int P::*flag;
    UINT colourButton;
    int P::*colour;
    UINT markList;
    int P::*mark;
};

// In screen-reading order: UpdateOptimizePayoff takes the fields in this order and stops at the
// first bad one. The giveback row has two entries, so there are six fields for five rows.
const ValueField kFields[] = {
    {IDC_STOP_MAX_LOSS_VALUE, IDC_STOP_MAX_LOSS_UNIT, &P::MaxStoploss1, &P::MaxStoploss2, &P::MaxStoplossType},
    {IDC_STOP_GIVEBACK_A, IDC_STOP_GIVEBACK_A_UNIT, &P::MaxProfit_Loss11, &P::MaxProfit_Loss12, &P::MaxProfit_LossType1},
    {IDC_STOP_GIVEBACK_B, IDC_STOP_GIVEBACK_B_UNIT, &P::MaxProfit_Loss21, &P::MaxProfit_Loss22, &P::MaxProfit_LossType2},
    {IDC_STOP_TARGET_VALUE, IDC_STOP_TARGET_UNIT, &P::MaxTargetProfit1, &P::MaxTargetProfit2, &P::MaxTargetProfitType},
    {IDC_STOP_WITHIN_VALUE, IDC_STOP_WITHIN_UNIT, &P::WithinProfitLoss1, &P::WithinProfitLoss2, &P::WithinProfitLossType},
    {IDC_STOP_TODAY_VALUE, IDC_STOP_TODAY_UNIT, &P::TodayProfitLoss1, &P::TodayProfitLoss2, &P::TodayPayOffType},
};

const StopRow kRows[] = {
    {IDC_STOP_MAX_LOSS, &P::MaxStoploss, IDC_STOP_MAX_LOSS_COLOUR, &P::MaxStoplossColor, IDC_STOP_MAX_LOSS_MARK,
     &P::MaxStoplossSignal},
    {IDC_STOP_GIVEBACK, &P::MaxProfit_Loss, IDC_STOP_GIVEBACK_COLOUR, &P::MaxProfit_LossColor, IDC_STOP_GIVEBACK_MARK,
     &P::MaxProfit_LossSignal},
    {IDC_STOP_TARGET, &P::MaxTargetProfit, IDC_STOP_TARGET_COLOUR, &P::MaxTargetProfitColor, IDC_STOP_TARGET_MARK,
     &P::MaxTargetProfitSignal},
    {IDC_STOP_WITHIN, &P::WithinData, IDC_STOP_WITHIN_COLOUR, &P::WithinProfitLossColor, IDC_STOP_WITHIN_MARK,
     &P::WithinProfitLossSignal},
    {IDC_STOP_TODAY, &P::TodayPayOff, IDC_STOP_TODAY_COLOUR, &P::TodayPayOffColor, IDC_STOP_TODAY_MARK,
     &P::TodayPayOffSignal},
};

} // namespace

COptimizeSubStoploss::COptimizeSubStoploss(QWidget* parent) : CDialog(IDD_OPTIMIZE_SUB_STOPLOSS, parent) {}

COptimizeSubStoploss::~COptimizeSubStoploss() = default;

// Relies on m_strPathChtUser and m_strChtTRNumber being set beforehand, as LoadStopLossConfig
// builds the file name from them.
BOOL COptimizeSubStoploss::OnInitDialog()
{
    CDialog::OnInitDialog();
    DoDataExchange();
    for (const ValueField& field : kFields) {
        if (auto* unit = qobject_cast<QComboBox*>(GetDlgItem(field.unitList))) {
            unit->addItems({QStringLiteral("%"), QStringLiteral("값")});
            // The activated signal comes from a user's choice, not from setCurrentIndex, so
            // SetOptimizePayoff can select a unit without running this. The choice enters the
            // record at once and the edit then shows the record's value for that unit: index 0
            // shows first, index 1 shows second. The edit's text itself is read in
            // UpdateOptimizePayoff.
            connect(unit, &QComboBox::activated, this, [this, field](int index) {
                m_OptimizePayoff.*field.unit = qBound(0, index, 1);
                if (auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(field.edit)))
                    edit->setText(optimize_config::NumberText(index == 1 ? m_OptimizePayoff.*field.second
                                                                          : m_OptimizePayoff.*field.first));
            });
        }
    }
    // In a pass other than Input the test ends before PreTranslateMessage is called, and the event
    // goes on.
    CPreTranslateChain::Register(this, [this](QWidget*, QEvent* event, CPreTranslateChain::Pass pass) {
        return pass == CPreTranslateChain::Pass::Input && PreTranslateMessage(event);
    });
    // The order matters. The record is read first, then InitStopLossControls fills the hour and
    // minute lists and binds the colour pickers, and SetOptimizePayoff comes last because it
    // selects in those lists and sets those pickers.
    LoadStopLossConfig();
    InitStopLossControls();
    SetOptimizePayoff(m_OptimizePayoff);
    return TRUE;
}

// Has to run before the unit lists are filled and before a mark list is looked up, since later
// code finds these controls by casting to the types bound here and skips one whose cast fails.
void COptimizeSubStoploss::DoDataExchange()
{
    // The page's drop-down lists; its fields and check boxes are the template's.
    for (const ValueField& field : kFields)
        BindDlgItem<QComboBox>(field.unitList);
    BindDlgItem<QComboBox>(IDC_STOP_TODAY_HOUR);
    BindDlgItem<QComboBox>(IDC_STOP_TODAY_MIN);
    for (const StopRow& row : kRows)
        BindDlgItem<CSignalTypeComboBox>(row.markList);
}

void COptimizeSubStoploss::InitStopLossControls()
{
    // A list index is the hour or minute itself.
    if (auto* hours = qobject_cast<QComboBox*>(GetDlgItem(IDC_STOP_TODAY_HOUR)))
        for (int hour = 0; hour < 24; ++hour)
            hours->addItem(QString::asprintf("%d", hour));
    if (auto* minutes = qobject_cast<QComboBox*>(GetDlgItem(IDC_STOP_TODAY_MIN)))
        for (int minute = 0; minute < 60; ++minute)
            minutes->addItem(QString::asprintf("%d", minute));
    for (const StopRow& row : kRows) {
        BindDlgItem<CColourPicker>(row.colourButton);
        if (auto* marks = dynamic_cast<CSignalTypeComboBox*>(GetDlgItem(row.markList)))
            marks->SetDefaultSignalStyles(14);
    }
}

// TRUE marks Enter and Escape as dealt with, so that they do not act as the dialog's default and
// cancel keys on a page that is part of a larger window.
BOOL COptimizeSubStoploss::PreTranslateMessage(QEvent* event)
{
    return optimize_pages::IsEnterOrEscapeDown(event) ? TRUE : FALSE;
}

void COptimizeSubStoploss::OnCommand(UINT id)
{
    if (id == IDC_STOP_SAVE) {
        SaveStopLossConfig();
        return;
    }
    CDialog::OnCommand(id);
}

LRESULT COptimizeSubStoploss::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COLOURPICKER_CLOSEUP)
        return OnColourPickerCloseUp(wParam, lParam);
    return CDialog::WindowProc(message, wParam, lParam);
}

// Matches the control id in the message against the rows' colour buttons; an id that belongs to no
// row changes nothing. The colour carried by the message serves as a fallback when the button
// cannot be found.
LRESULT COptimizeSubStoploss::OnColourPickerCloseUp(WPARAM colour, LPARAM id)
{
    // Confirmed or cancelled, the row takes the colour its button then shows.
    for (const StopRow& row : kRows) {
        if (UINT(id) != row.colourButton)
            continue;
        const auto* button = dynamic_cast<const CColourPicker*>(GetDlgItem(row.colourButton));
        m_OptimizePayoff.*row.colour = int(button ? button->GetColour() : COLORREF(colour));
    }
    return 0;
}

void COptimizeSubStoploss::LoadStopLossConfig()
{
    optimize_config::ReadPayoff(optimize_config::RunConfigFile(m_strPathChtUser, m_strChtTRNumber), m_OptimizePayoff);
}

// The record is written even when reading the controls stopped at a field without a number; that
// field then goes to the file with its earlier value.
void COptimizeSubStoploss::SaveStopLossConfig()
{
    UpdateOptimizePayoff();
    optimize_config::WritePayoff(optimize_config::RunConfigFile(m_strPathChtUser, m_strChtTRNumber),
                                 m_OptimizePayoff);
}

// Controls that are not found are skipped. Passing m_OptimizePayoff itself is allowed, as
// OnInitDialog does to show what it has just loaded.
void COptimizeSubStoploss::SetOptimizePayoff(const tagOptimizePayoff& payoff)
{
    m_OptimizePayoff = payoff;
    const tagOptimizePayoff& p = m_OptimizePayoff;
    // Holds a stored index within the list: an hour of 30 selects 23 and a negative one selects 0.
    // The list must already have items, or there is no valid range to hold it in.
    auto select = [this](UINT id, int index) {
        if (auto* combo = qobject_cast<QComboBox*>(GetDlgItem(id)))
            combo->setCurrentIndex(qBound(0, index, combo->count() - 1));
    };
    for (const StopRow& row : kRows) {
        if (auto* check = qobject_cast<QAbstractButton*>(GetDlgItem(row.check)))
            check->setChecked(p.*row.flag != 0);
        if (auto* colour = dynamic_cast<CColourPicker*>(GetDlgItem(row.colourButton)))
            colour->SetColour(COLORREF(p.*row.colour));
        // A stored mark outside 0 to 8 is shown as the nearest end, for example 12 as 8. The
        // record keeps its own number until UpdateOptimizePayoff reads the list back.
        if (auto* marks = dynamic_cast<CSignalTypeComboBox*>(GetDlgItem(row.markList)))
            marks->SetCurSignalStyle(DWORD(qBound(0, p.*row.mark, 8)));
    }
    // The unit decides which of the two stored values is shown. A stored unit of 3 counts as 1 and
    // shows second; the value of the other unit stays in the record unseen.
    for (const ValueField& field : kFields) {
        const int unit = qBound(0, p.*field.unit, 1);
        select(field.unitList, unit);
        if (auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(field.edit)))
            edit->setText(optimize_config::NumberText(unit == 1 ? p.*field.second : p.*field.first));
    }
    if (auto* bars = qobject_cast<QLineEdit*>(GetDlgItem(IDC_STOP_WITHIN_BARS)))
        bars->setText(QString::number(p.WithinDataCount));
    select(IDC_STOP_TODAY_HOUR, p.TodayPayOffHour);
    select(IDC_STOP_TODAY_MIN, p.TodayPayOffMin);
}

// Starts from the present record and overwrites what the controls supply, so a missing control
// leaves its member as it was. Colours are not read here because OnColourPickerCloseUp has already
// stored them.
void COptimizeSubStoploss::UpdateOptimizePayoff()
{
    tagOptimizePayoff& p = m_OptimizePayoff;
    // A list with nothing selected has index -1; the record's value is kept then instead of
    // storing -1.
    auto index = [this](UINT id, int fallback) {
        const auto* combo = qobject_cast<const QComboBox*>(GetDlgItem(id));
        return combo && combo->currentIndex() >= 0 ? combo->currentIndex() : fallback;
    };
    for (const StopRow& row : kRows) {
        if (const auto* check = qobject_cast<const QAbstractButton*>(GetDlgItem(row.check)))
            p.*row.flag = check->isChecked() ? 1 : 0;
        if (const auto* marks = dynamic_cast<const CSignalTypeComboBox*>(GetDlgItem(row.markList));
            marks && marks->currentIndex() >= 0)
            p.*row.mark = int(marks->GetCurSignalStyle());
    }
    // The number fields in order; the first that holds no number is told, and the fields
    // from it on keep the record's values.
    optimize_pages::NumberFields numbers(*this);
    // The unit is taken before the number, because it decides whether the number goes to first or
    // second. With unit 1 the edit fills second and first keeps its value. An early return also
    // leaves the bar count, hour and minute unread.
    for (const ValueField& field : kFields) {
        p.*field.unit = qBound(0, index(field.unitList, p.*field.unit), 1);
        if (!numbers.Take(field.edit, p.*field.unit == 1 ? p.*field.second : p.*field.first))
            return;
    }
    if (!numbers.Take(IDC_STOP_WITHIN_BARS, p.WithinDataCount))
        return;
    p.TodayPayOffHour = index(IDC_STOP_TODAY_HOUR, p.TodayPayOffHour);
    p.TodayPayOffMin = index(IDC_STOP_TODAY_MIN, p.TodayPayOffMin);
}
