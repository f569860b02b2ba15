/*
 * Shows and stores the settings of a comparison chart: its basis, where the comparison starts, how
 * the start is marked, and the candle option. OnInitDialog binds the controls and then loads the
 * chart's values into members and widgets. Radio clicks and date picks write to the chart at once,
 * while the other controls wait for SavePropertyInfo, which reads the widgets again and stores
 * each value together with that of the reference chart. A showing flag keeps the date handler
 * quiet while values are loaded. Which controls can be used follows from basis, start and mark, so
 * those members must be current before arrange runs.
 */
#include "ChartDialogs/ConfigSubChartTypeComp.h"

#include "config/NumberSpinCtrl.h"
#include "config/charttype/ChartTypeFields.h"
#include "config/charttype/ChartTypePaneTemplates.h"
#include "config/charttype/ChartTypePanes.h"

#include "ChartDialogs/ConfigSubChartType.h"
#include "ChartDialogs/ConfigSubChartTypePaneIds.h"
#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/PricePropertyKeys.h"
#include "ChartWidgets/ColourPicker.h"
#include "ChartWidgets/FlatDateTimeCtrl.h"
#include "ChartWidgets/LineStyleComboBox.h"
#include "ChartWidgets/LineThickComboBox.h"

#include "platform/Window.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QScopedValueRollback>

#include <cfloat>

namespace chart_type_comp {

using namespace chart_type_pane::comp;

// The radios of each choice, by the value they stand for.
constexpr UINT kBasisRadios[] = {IDC_BASIS_RATE, IDC_BASIS_RELATIVE, IDC_BASIS_CLOSE};
// The position in the array is the value stored in the chart, so the order must not change:
// IDC_START_DATE is at index 2, which kStartOnDate relies on.
constexpr UINT kStartRadios[] = {IDC_START_WHOLE, IDC_START_SECTION, IDC_START_DATE};
// Index 0 goes with the line style and weight controls, and indexes 1 and 2 with the symbol list;
// arrange tests for these numbers.
constexpr UINT kMarkRadios[] = {IDC_MARK_DATE_LINE, IDC_MARK_AT_VALUE, IDC_MARK_AT_BOTTOM};
// The controls of the start mark, which the cycle chart has none of.
constexpr UINT kMarkControls[] = {IDC_MARK_DATE_LINE, IDC_MARK_AT_VALUE, IDC_MARK_AT_BOTTOM, IDC_SYMBOL,
                                  IDC_COLOUR_LABEL,   IDC_STYLE_LABEL,   IDC_WEIGHT_LABEL,   IDC_MARK_COLOUR,
                                  IDC_LINE_STYLE,     IDC_LINE_WEIGHT,   IDC_DATE_LINE_EXT};
constexpr int kStartOnDate = 2;

// Each radio gets its array index as button id, so checkedId() returns the value to store without
// a lookup. A radio that is not found is skipped and the others keep their ids. The group is a
// child of the pane and is deleted with it.
QButtonGroup* RadioGroup(CDialog& pane, const UINT (&radios)[3])
{
    auto* group = new QButtonGroup(&pane);
    for (int value = 0; value < 3; ++value) {
        if (auto* radio = qobject_cast<QAbstractButton*>(pane.GetDlgItem(radios[value])))
            group->addButton(radio, value);
    }
    return group;
}

// A value without a button, such as 3, leaves the present selection as it is.
void CheckRadio(QButtonGroup* group, int value)
{
    if (QAbstractButton* radio = group->button(value))
        radio->setChecked(true);
}

// Turns a control id back into the stored value: IDC_START_DATE looked up in kStartRadios gives 2.
// The result is -1 for an id outside the set, which lets OnCommand try one set after the other.
int ValueOfRadio(const UINT (&radios)[3], UINT id)
{
    for (int value = 0; value < 3; ++value) {
        if (radios[value] == id)
            return value;
    }
    return -1;
}

} // namespace chart_type_comp


CConfigSubChartTypeComp::CConfigSubChartTypeComp(QWidget* parent) : CConfigSubChartTypePane(kPaneId, parent) {}

CConfigSubChartTypeComp::~CConfigSubChartTypeComp() = default;

// Once the pane exists the member answers, because a click on the candle box changes only
// m_bCandle and the chart follows in SavePropertyInfo. Before that the chart's own value is used,
// and 1 when there is no chart.
int CConfigSubChartTypeComp::IsCompareCandle() const
{
    if (IsCreated())
        return m_bCandle;
    return GetChart() ? chart_type::CompareCandle(*GetChart()) : 1;
}

// Period types below 4 count as intraday. Without a chart the answer is false, the same as for
// daily and longer periods.
bool CConfigSubChartTypeComp::isIntraday() const
{
    return GetChart() && chart_type::PeriodType(*GetChart()) < 4;
}


BOOL CConfigSubChartTypeComp::OnInitDialog()
{
    CConfigSubChartTypePane::OnInitDialog();
    // Binding has to come before ShowChartValues, which uses the three radio groups without a null
    // check.
    bindControls();
    ShowChartValues();
    return TRUE;
}

void CConfigSubChartTypeComp::bindControls()
{
    using namespace chart_type_pane::comp;
    m_pBasisGroup = chart_type_comp::RadioGroup(*this, chart_type_comp::kBasisRadios);
    m_pStartGroup = chart_type_comp::RadioGroup(*this, chart_type_comp::kStartRadios);
    m_pMarkGroup = chart_type_comp::RadioGroup(*this, chart_type_comp::kMarkRadios);
    m_pColour = BindDlgItem<CColourPicker>(IDC_MARK_COLOUR);
    // In a Qt dialog an auto-default push button can be triggered by Enter, which would open the
    // picker unasked.
    if (m_pColour)
        m_pColour->setAutoDefault(false);
    m_pLineStyle = BindDlgItem<CLineStyleComboBox>(IDC_LINE_STYLE);
    m_pLineWeight = BindDlgItem<CLineThickComboBox>(IDC_LINE_WEIGHT);
    // The line lists are filled here so that ShowChartValues has entries to select from.
    chart_type::FillLineCombos(m_pLineStyle, m_pLineWeight);
    m_pSymbol = BindDlgItem<QComboBox>(IDC_SYMBOL);
    if (m_pSymbol)
        m_pSymbol->addItems(chart_dialogs::ChartTypeCompareSymbols());
    m_pDate = BindDlgItem<CFlatDateTimeCtrl>(IDC_DATE_PICKER);
    if (m_pDate) {
        m_pDate->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        m_pDate->setCalendarPopup(true);
        // Today is set before the signal is connected, so this default does not reach onDatePicked
        // and replace the chart's start date. It stays visible when the chart holds no usable
        // date.
        m_pDate->setDate(QDate::currentDate());
        QObject::connect(m_pDate, &QDateTimeEdit::dateChanged, this, [this](const QDate& day) {
            if (!m_bShowing)
                onDatePicked(day);
        });
    }
    if (auto* text = Item<QLineEdit>(IDC_DATE_TEXT))
        text->setReadOnly(true);
    if (auto* spin = BindDlgItem<CNumberSpinCtrl>(IDC_POS_SPIN)) {
        spin->SetBuddy(Item<QLineEdit>(IDC_POS_EDIT));
        spin->SetRange32(0, 10000);
    }
}

// Copies the chart's settings into the members first and then into the widgets. It can be called
// again at a later time, and does nothing while there is no chart or the pane is not created.
void CConfigSubChartTypeComp::ShowChartValues()
{
    using namespace chart_type_pane::comp;
    CProperty_BASE* chart = GetChart();
    if (!chart || !IsCreated())
        return;
    m_nBasis = chart_type::CompareBasis(*chart);
    m_nStart = chart_type::CompareStart(*chart);
    m_nMark = chart_type::CompareMark(*chart);
    m_bZeroLine = chart_type::CompareZeroLine(*chart);
    m_bDateLineExt = chart_type::CompareDateLineExt(*chart);
    m_bCandle = chart_type::CompareCandle(*chart);
    // Without this flag the date set by showStartDate would come back as a user's pick and reset
    // the start position to -1. The old value returns when the function ends.
    const QScopedValueRollback showing(m_bShowing, true);
    showKindControls(chart_type::PriceKind(*chart));
    if (m_pColour)
        m_pColour->SetColour(COLORREF(chart_type::CompareMarkColour(*chart)));
    if (m_pLineStyle)
        m_pLineStyle->SetCurLineStyle(DWORD(chart_type::CompareLineStyle(*chart)));
    if (m_pLineWeight)
        m_pLineWeight->SetCurLineThick(chart_type::CompareLineThick(*chart));
    chart_type_comp::CheckRadio(m_pBasisGroup, m_nBasis);
    chart_type_comp::CheckRadio(m_pMarkGroup, m_nMark);
    chart_type_comp::CheckRadio(m_pStartGroup, m_nStart);
    SetChecked(IDC_ZERO_LINE, m_bZeroLine != 0);
    SetChecked(IDC_DATE_LINE_EXT, m_bDateLineExt != 0);
    SetChecked(IDC_CANDLE, m_bCandle != 0);
    // An index outside the list leaves the combo box with no selection; SavePropertyInfo then
    // skips the symbol and the chart keeps its own.
    if (m_pSymbol)
        m_pSymbol->setCurrentIndex(chart_type::CompareSymbol(*chart));
    // A daily chart picks its start day, an intraday chart shows its start date-time.
    const bool intraday = isIntraday();
    ShowItem(IDC_DATE_PICKER, !intraday);
    ShowItem(IDC_DATE_TEXT, intraday);
    ShowItem(IDC_POS_SPIN, intraday);
    // The edit is the spin control's buddy but stays hidden for both period types.
    ShowItem(IDC_POS_EDIT, false);
    showStartDate();
    arrange();
}

// The group takes the kind's name; the cycle chart marks no start.
void CConfigSubChartTypeComp::showKindControls(int priceKind)
{
    using namespace chart_type_pane::comp;
    if (auto* group = Item<QGroupBox>(IDC_GROUP))
        group->setTitle(PriceProperty::KindName(priceKind));
    // The loop shows as well as hides, so the mark controls come back when the pane moves from
    // kind 17 to another kind.
    for (const UINT id : chart_type_comp::kMarkControls)
        ShowItem(id, priceKind != 17);
}

// Expects a chart, which its caller has checked. DBL_MAX and values of 0 or below mean that no
// date is set, and the controls then keep what they show.
void CConfigSubChartTypeComp::showStartDate()
{
    using namespace chart_type_pane::comp;
    const double date = chart_type::CompareStartDate(*GetChart());
    if (date == DBL_MAX || date <= 0)
        return;
    // The date is a number whose decimal digits are the fields: 20240315 is a day and
    // 20240315093000 a day with its time. Printing it without decimals lets the fields be cut out
    // by position. The daily branch needs only the first eight digits, so it reads both forms.
    const QString digits = QString::asprintf("%.f", date);
    if (!isIntraday()) {
        const QDate day(digits.left(4).toInt(), digits.mid(4, 2).toInt(), digits.mid(6, 2).toInt());
        if (day.isValid() && m_pDate)
            m_pDate->setDateTime(QDateTime(day, QTime(0, 0)));
    } else if (date > 1e9) {
        // A bare day has eight digits and stays below 1e9, so only values with a time part get
        // here. 20240315093000 becomes 2024/03/15-09:30:00.
        if (auto* text = Item<QLineEdit>(IDC_DATE_TEXT))
            text->setText(QStringLiteral("%1/%2/%3-%4:%5:%6")
                              .arg(digits.left(4), digits.mid(4, 2), digits.mid(6, 2), digits.mid(8, 2),
                                   digits.mid(10, 2), digits.mid(12, 2)));
    }
}

// Only the rate-of-change comparison has a start and a mark to choose; a start on a given
// date shows the day to pick (daily and longer) or the date-time the chart holds (intraday).
void CConfigSubChartTypeComp::arrange()
{
    using namespace chart_type_pane::comp;
    // Everything that depends on a choice is disabled first and enabled again step by step, so
    // each early return leaves the later controls disabled. The basis radios are not in the list,
    // so the user can still switch back.
    for (const UINT id : {IDC_MARK_DATE_LINE, IDC_MARK_AT_VALUE, IDC_MARK_AT_BOTTOM, IDC_START_WHOLE, IDC_START_SECTION,
                          IDC_START_DATE, IDC_ZERO_LINE, IDC_DATE_LINE_EXT, IDC_DATE_PICKER, IDC_MARK_COLOUR,
                          IDC_LINE_STYLE, IDC_LINE_WEIGHT, IDC_SYMBOL, IDC_DATE_TEXT, IDC_POS_EDIT, IDC_POS_SPIN})
        EnableItem(id, false);
    if (m_nBasis != 0)
        return;
    for (const UINT id : {IDC_ZERO_LINE, IDC_DATE_LINE_EXT, IDC_START_WHOLE, IDC_START_SECTION, IDC_START_DATE})
        EnableItem(id, true);
    if (m_nStart != chart_type_comp::kStartOnDate)
        return;
    EnableItem(IDC_MARK_COLOUR, true);
    EnableItem(isIntraday() ? IDC_POS_SPIN : IDC_DATE_PICKER, true);
    for (const UINT id : chart_type_comp::kMarkRadios)
        EnableItem(id, true);
    // With basis 0, start 2 and mark 1 the symbol list is usable and the line controls are not;
    // mark 0 turns this round.
    EnableItem(IDC_SYMBOL, m_nMark == 1 || m_nMark == 2);
    EnableItem(IDC_LINE_STYLE, m_nMark == 0);
    EnableItem(IDC_LINE_WEIGHT, m_nMark == 0);
}

// The chart_type accessors return references, so assigning to them changes the chart itself. After
// a radio click arrange must run, since the choice decides which controls can be used. Ids not
// handled here go to the base class.
void CConfigSubChartTypeComp::OnCommand(UINT id)
{
    using namespace chart_type_pane::comp;
    CProperty_BASE* chart = GetChart();
    if (!chart) {
        CConfigSubChartTypePane::OnCommand(id);
        return;
    }
    // 0 is a valid choice, so the test is for 0 or above and not for a nonzero value.
    if (const int basis = chart_type_comp::ValueOfRadio(chart_type_comp::kBasisRadios, id); basis >= 0) {
        m_nBasis = chart_type::CompareBasis(*chart) = basis;
        arrange();
    } else if (const int start = chart_type_comp::ValueOfRadio(chart_type_comp::kStartRadios, id); start >= 0) {
        m_nStart = chart_type::CompareStart(*chart) = start;
        arrange();
    } else if (const int mark = chart_type_comp::ValueOfRadio(chart_type_comp::kMarkRadios, id); mark >= 0) {
        m_nMark = chart_type::CompareMark(*chart) = mark;
        arrange();
    } else if (id == IDC_CANDLE) {
        // The member is set before the message is sent, so a receiver that asks IsCompareCandle
        // gets the new state.
        m_bCandle = IsChecked(IDC_CANDLE) ? 1 : 0;
        // The pane lies in the page's pane stack: the page hears of it through its own window.
        QWidget* page = GetChartTypePage() ? static_cast<QWidget*>(GetChartTypePage()) : GetParentWnd();
        if (const HWND target = WindowFromObject(page))
            SendMessage(target, WM_COMPARE_CANDLE_CHANGE, WPARAM(m_bCandle), 0);
    } else {
        CConfigSubChartTypePane::OnCommand(id);
    }
}

void CConfigSubChartTypeComp::onDatePicked(const QDate& day)
{
    CProperty_BASE* chart = GetChart();
    if (!chart || !day.isValid())
        return;
    // Zero padding keeps the fields where showStartDate cuts them: 5 March 2024 becomes 20240305,
    // where unpadded digits would give 202435.
    chart_type::CompareStartDate(*chart) = QString::asprintf("%04d%02d%02d", day.year(), day.month(), day.day()).toDouble();
    // A position kept from an earlier start would not belong to the new day, so it is set to -1
    // along with the date.
    chart_type::CompareStartPos(*chart) = -1;
}

// The reference chart's values are passed along because radio clicks and date picks have already
// changed the edited chart, which alone no longer shows what differs. A reference chart must exist
// whenever there is an edited one.
void CConfigSubChartTypeComp::SavePropertyInfo(int)
{
    using namespace chart_type_pane::comp;
    CProperty_BASE* chart = GetChart();
    if (!chart || !IsCreated())
        return;
    CProperty_BASE& reference = *GetORGChart();
    // checkedId() is -1 when no radio is checked; qMax turns that into choice 0.
    m_nBasis = qMax(0, m_pBasisGroup->checkedId());
    m_nStart = qMax(0, m_pStartGroup->checkedId());
    m_nMark = qMax(0, m_pMarkGroup->checkedId());
    m_bZeroLine = IsChecked(IDC_ZERO_LINE) ? 1 : 0;
    m_bDateLineExt = IsChecked(IDC_DATE_LINE_EXT) ? 1 : 0;
    m_bCandle = IsChecked(IDC_CANDLE) ? 1 : 0;

    StoreCompared(chart_type::CompareBasis(*chart), chart_type::CompareBasis(reference), m_nBasis, 0);
    StoreCompared(chart_type::CompareZeroLine(*chart), chart_type::CompareZeroLine(reference), m_bZeroLine, 0);
    StoreCompared(chart_type::CompareDateLineExt(*chart), chart_type::CompareDateLineExt(reference), m_bDateLineExt, 0);
    StoreCompared(chart_type::CompareCandle(*chart), chart_type::CompareCandle(reference), m_bCandle, 0);
    StoreCompared(chart_type::CompareMark(*chart), chart_type::CompareMark(reference), m_nMark, 0);
    if (m_pSymbol && m_pSymbol->currentIndex() >= 0)
        StoreCompared(chart_type::CompareSymbol(*chart), chart_type::CompareSymbol(reference), m_pSymbol->currentIndex(), 0);
    if (m_pColour)
        StoreCompared(chart_type::CompareMarkColour(*chart), chart_type::CompareMarkColour(reference),
                      qint32(m_pColour->GetColour()), 0);
    StoreCompared(chart_type::CompareStart(*chart), chart_type::CompareStart(reference), m_nStart, 0);
    // The mark's line reports its change too, so that the chart takes it.
    if (m_pLineStyle)
        StoreCompared(chart_type::CompareLineStyle(*chart), chart_type::CompareLineStyle(reference),
                      qint32(m_pLineStyle->GetCurLineStyle()), 0);
    if (m_pLineWeight)
        StoreCompared(chart_type::CompareLineThick(*chart), chart_type::CompareLineThick(reference),
                      m_pLineWeight->GetCurLineThick(), 0);
    // The stored date is replaced only when the picker is the control in use; intraday charts and
    // other starts keep theirs. The picker is read directly because a day left as shown sends no
    // change signal, so onDatePicked may never have run.
    if (m_nBasis == 0 && m_nStart == chart_type_comp::kStartOnDate && !isIntraday() && m_pDate) {
        const QDate day = m_pDate->date();
        const double date = QString::asprintf("%04d%02d%02d", day.year(), day.month(), day.day()).toDouble();
        StoreCompared(chart_type::CompareStartDate(*chart), chart_type::CompareStartDate(reference), date, 0);
        StoreCompared(chart_type::CompareStartPos(*chart), chart_type::CompareStartPos(reference), -1, 0);
    }
}
