// The objects page's option editing: each option control of the selected object (title and
// decimal places, fills and flags, the volume's appearance, signal marks, rectangles,
// pattern options, the strategy's lines, spreads, market data and the shared Y axis) writes
// its one field of the object's record.
#include "ChartDialogs/ConfigSubIndicate.h"

#include "config/charttype/ChartTypeFields.h"
#include "objects/IndicaControls.h"

#include "ChartDialogs/ConfigSubIndicateIds.h"
#include "ChartDialogs/PropertyBASE.h"
#include "ChartDialogs/PropertyFILL.h"
#include "ChartDialogs/PropertyOPTIMIZE.h"
#include "ChartDialogs/PropertyPATTERN.h"
#include "ChartDialogs/PropertyREGION.h"
#include "ChartDialogs/PropertySIGNAL.h"
#include "ChartWidgets/LineStyleComboBox.h"
#include "ChartWidgets/LineThickComboBox.h"
#include "ChartWidgets/RectStyleComboBox.h"
#include "ChartWidgets/RegionDrawComboBox.h"
#include "ChartWidgets/ReportListCtrl.h"

namespace indica_options {

using namespace indicate_page;
using namespace indica_controls;

// The kinds compared with m_nSelKind. The values 8 to 12 are the numbers the loaders pass to
// ShowANALCtrlList and readItemDefinition, so the two sets must stay equal.
constexpr int kVolume = 1;
constexpr int kIndicator = 2;
constexpr int kCompareAnalysis = 6;
constexpr int kStrategy = 8;
constexpr int kSignal = 9;
constexpr int kPattern = 10;
constexpr int kRegion = 11;
constexpr int kFill = 12;
// Not a kind but a code for noteChange, passed when a choice alters the data the chart requests.
constexpr int kChangesData = 5;

} // namespace indica_options

// Stores a check box's new state in the selected object. The record pointers are looked up first,
// each one null unless its kind is selected, and the switch then writes through whichever is set.
// A control that does not apply to the selected kind therefore changes no record.
void CConfigSubIndicate::onOptionClicked(UINT id)
{
    using namespace indica_options;
    const int checked = IsChecked(*this, id) ? 1 : 0;
    CProperty_INDICA* indicator = IsIndicaTypeObject(m_nSelKind) ? selectedIndica() : nullptr;
    CProperty_VOLUME* volume = m_nSelKind == kVolume ? volumeRecord() : nullptr;
    // The layer and index are passed to the GetProperty_ calls only when there is a selection, so
    // these calls do not run with stale positions.
    const bool selected = hasSelection();
    CProperty_OPTIMIZE* strategy = selected && m_nSelKind == kStrategy ? GetProperty_Optmi(m_nSelLayer, m_nSelIndex) : nullptr;
    CProperty_SIGNAL* signal = selected && m_nSelKind == kSignal ? GetProperty_Signal(m_nSelLayer, m_nSelIndex) : nullptr;
    CProperty_PATTERN* pattern = selected && m_nSelKind == kPattern ? GetProperty_Pattern(m_nSelLayer, m_nSelIndex) : nullptr;
    CProperty_REGION* region = selected && m_nSelKind == kRegion ? GetProperty_Region(m_nSelLayer, m_nSelIndex) : nullptr;
    CProperty_FILL* fill = selected && m_nSelKind == kFill ? GetProperty_Fill(m_nSelLayer, m_nSelIndex) : nullptr;
    switch (id) {
    // One check box serves all kinds, but a volume keeps its state in m_volumeOption9 while the
    // others use m_showTitle.
    case IDC_TITLE:
        if (indicator)
            indicator->m_showTitle = checked;
        else if (volume)
            volume->m_volumeOption9 = checked;
        else if (strategy)
            strategy->m_showTitle = checked;
        else if (signal)
            signal->m_showTitle = checked;
        else if (pattern)
            pattern->m_showTitle = checked;
        else if (region)
            region->m_showTitle = checked;
        else if (fill)
            fill->m_showTitle = checked;
        break;
    // For an indicator this is the same field IDC_TITLE writes. The page has two rows of name
    // controls over one stored flag.
    case IDC_NAME:
        if (indicator)
            indicator->m_showTitle = checked;
        break;
    case IDC_FILL_BAND:
        if (indicator)
            indicator->m_ichimokuBandFill = checked;
        break;
    // Here an indicator-type record is not enough: the selected kind must be kIndicator itself.
    // The close ratio below has the same condition.
    case IDC_PERIOD_SIGNAL:
        if (indicator && m_nSelKind == kIndicator)
            indicator->m_nmaPeriodSignal = checked;
        break;
    case IDC_CLOSE_RATIO:
        if (indicator && m_nSelKind == kIndicator)
            indicator->m_nmaPriceRatio = checked;
        break;
    case IDC_SIGNAL_BUY_SELL:
        if (indicator)
            indicator->m_signalBuySell = checked;
        break;
    case IDC_MAX_MIN:
        if (volume)
            volume->m_volumeOption7 = checked;
        break;
    case IDC_VOLUME_3D:
        if (volume)
            volume->m_volumeOption11 = checked;
        break;
    case IDC_VOLUME_UP_FILL:
        if (volume)
            volume->m_barGroup1Fill = checked;
        break;
    case IDC_VOLUME_DOWN_FILL:
        if (volume)
            volume->m_barGroup2Fill = checked;
        break;
    case IDC_VOLUME_SAME_FILL:
        if (volume)
            volume->m_barGroup3Fill = checked;
        break;
    case IDC_VOLUME_LAST_VALUE:
        if (volume)
            volume->m_volumeOption12 = checked;
        break;
    // The strategy has its own field for this flag; the signal, pattern, region and fill share the
    // name m_objectOption.
    case IDC_SIGNAL_NAME:
        if (strategy)
            strategy->m_strategyOption1 = checked;
        else if (signal)
            signal->m_objectOption = checked;
        else if (pattern)
            pattern->m_objectOption = checked;
        else if (region)
            region->m_objectOption = checked;
        else if (fill)
            fill->m_objectOption = checked;
        break;
    case IDC_OPEN_PROFIT:
        if (strategy)
            strategy->m_showUnpaidProfitLoss = checked;
        break;
    case IDC_ENTRY_EXIT:
        if (strategy)
            strategy->m_entryExitLines = checked;
        break;
    default:
        break;
    }
    // Reached for every id, so the click is noted even when no record was written.
    noteChange(0);
}

// Stores a combo's choice in the selected object. It finds the records as onOptionClicked does,
// but for a strategy it writes to the current entry, so the same type and position combos edit a
// different line as m_nCurSignalEntry changes.
void CConfigSubIndicate::onOptionChosen(UINT id)
{
    using namespace indica_options;
    // Used by the plain combos. The rectangle style and the region's draw type ignore it and ask
    // their own widget for the value.
    const int index = ComboIndex(*this, id);
    CProperty_INDICA* indicator = IsIndicaTypeObject(m_nSelKind) ? selectedIndica() : nullptr;
    const bool selected = hasSelection();
    CProperty_OPTIMIZE* strategy = selected && m_nSelKind == kStrategy ? GetProperty_Optmi(m_nSelLayer, m_nSelIndex) : nullptr;
    CProperty_SIGNAL* signal = selected && m_nSelKind == kSignal ? GetProperty_Signal(m_nSelLayer, m_nSelIndex) : nullptr;
    CProperty_PATTERN* pattern = selected && m_nSelKind == kPattern ? GetProperty_Pattern(m_nSelLayer, m_nSelIndex) : nullptr;
    CProperty_REGION* region = selected && m_nSelKind == kRegion ? GetProperty_Region(m_nSelLayer, m_nSelIndex) : nullptr;
    CProperty_FILL* fill = selected && m_nSelKind == kFill ? GetProperty_Fill(m_nSelLayer, m_nSelIndex) : nullptr;
    // The strategy's current entry: buy entry, buy exit, sell entry, sell exit.
    CProperty_OPTIMIZE::CProperty_OPTIMIZE_SubDB* entry =
        strategy && m_nCurSignalEntry >= 0 && m_nCurSignalEntry < strategy->m_lines.size()
            ? &strategy->m_lines[m_nCurSignalEntry]
            : nullptr;
    // The code reported to noteChange after the switch: 2 for the pattern option, 0 for everything
    // else.
    int code = 0;
    switch (id) {
    case IDC_TITLE_DISPLAY:
    case IDC_NAME_DISPLAY:
        if (indicator)
            indicator->m_titleDisplayType = index;
        break;
    case IDC_SIGNAL_TYPE:
        if (entry)
            entry->m_subType = index;
        else if (signal)
            signal->m_subType = index;
        break;
    // The position goes to m_subType2 for an entry, a signal and a pattern alike. m_subType holds
    // the mark's type for the first two and the symbol for a pattern.
    case IDC_SIGNAL_POSITION:
        if (entry)
            entry->m_subType2 = index;
        else if (signal)
            signal->m_subType2 = index;
        else if (pattern)
            pattern->m_subType2 = index;
        break;
    case IDC_PATTERN_SYMBOL:
        if (pattern)
            pattern->m_subType = index;
        break;
    case IDC_PATTERN_OPTION:
        code = 2;
        if (pattern)
            pattern->m_compareTimeSeries = index;
        break;
    case IDC_RECT_STYLE:
        // The same style lands in different fields: a region keeps it in m_subType2, because its
        // m_subType holds the draw type, while a fill keeps it in m_subType.
        if (auto* rect = Item<CRectStyleComboBox>(*this, id)) {
            if (region)
                region->m_subType2 = qint32(rect->GetCurRectStyle());
            else if (fill)
                fill->m_subType = qint32(rect->GetCurRectStyle());
        }
        break;
    case IDC_REGION_DRAW:
        if (auto* draw = Item<CRegionDrawComboBox>(*this, id); draw && region)
            region->m_subType = draw->GetCurDrawType();
        break;
    case IDC_SPREAD_OPERATOR:
        // Only a comparison object stores the operator; other indicator-type objects are left
        // unchanged.
        if (indicator && selected && m_nSelKind == kCompareAnalysis)
            indicator->m_calculationInfo = index;
        break;
    default:
        break;
    }
    noteChange(code);
}

// Handles both combos of the strategy's entry and exit line pen. Style and thickness are corrected
// together, shown again where the correction changed them, and then stored as a pair.
void CConfigSubIndicate::onStrategyPenChosen(bool styleChosen)
{
    using namespace indica_options;
    noteChange(0);
    auto* styleCombo = Item<CLineStyleComboBox>(*this, IDC_STRATEGY_STYLE);
    auto* widthCombo = Item<CLineThickComboBox>(*this, IDC_STRATEGY_WEIGHT);
    if (!styleCombo || !widthCombo)
        return;
    // CorrectPen gets both current values and the side the user has just edited, and returns the
    // pen to use with a flag for each side that was forced.
    const indicator_core::PenCorrection pen = indicator_core::CorrectPen(
        styleChosen ? indicator_core::PenEdit::Style : indicator_core::PenEdit::Width,
        int(styleCombo->GetCurLineStyle()), widthCombo->GetCurLineThick());
    // The combos are put right before the strategy is looked up, so they show a valid pair even
    // when there is no record to write.
    if (pen.widthForced)
        widthCombo->SetCurLineThick(1);
    if (pen.styleForced)
        styleCombo->SetCurLineStyle(indicator_core::kSolidStyle);
    CProperty_OPTIMIZE* strategy =
        hasSelection() && m_nSelKind == kStrategy ? GetProperty_Optmi(m_nSelLayer, m_nSelIndex) : nullptr;
    if (!strategy)
        return;
    // Both fields are taken from the corrected pen, whichever combo was used, because an edit of
    // one side can also change the other.
    strategy->m_entryExitLineStyle = pen.pen.style;
    strategy->m_entryExitLineWeight = pen.pen.width;
}

// Handles typing in either of the two decimal places edits; averageRow says which one. For an
// indicator both rows write the same m_floatingPoint.
void CConfigSubIndicate::onDecimalsEdited(bool averageRow)
{
    using namespace indica_options;
    const UINT editId = averageRow ? IDC_NAME_DECIMALS : IDC_DECIMALS;
    const QString text = EditText(*this, editId);
    // An empty edit is a moment in the middle of typing and must not be stored as a number. The
    // other tests drop changes that come while the page is being filled, is hidden or has nothing
    // selected.
    if (text.isEmpty() || m_nFilling > 0 || !isVisible() || !hasSelection())
        return;
    const bool standard = IsChecked(*this, averageRow ? IDC_NAME_DEFAULT_DECIMALS : IDC_DEFAULT_DECIMALS);
    // While the default box is checked the text is ignored and -1 is stored.
    const int value = standard ? -1 : WholeNumber(text);
    // Points at the field to write, or stays null when the selected kind has no decimal places. A
    // fill has only the ordinary row, so the averages' row finds nothing for it.
    qint32* field = nullptr;
    if (IsIndicaTypeObject(m_nSelKind)) {
        if (CProperty_INDICA* indicator = selectedIndica())
            field = &indicator->m_floatingPoint;
    } else if (m_nSelKind == kFill && !averageRow) {
        // A fill's decimal places ("-1" the chart's own).
        if (CProperty_FILL* fill = GetProperty_Fill(m_nSelLayer, m_nSelIndex))
            field = &fill->m_fillOption1;
    }
    // An unchanged value is not reported: with 2 stored, a "2" returns here, while a "3" is
    // written and noted.
    if (!field || *field == value)
        return;
    *field = value;
    noteChange(0);
}

// Switches between the default places, stored as -1, and a number. The two rows differ when the
// check is cleared: the averages' row stores 0, the ordinary row stores what its edit shows.
void CConfigSubIndicate::onDefaultDecimalsClicked(bool averageRow)
{
    using namespace indica_options;
    const bool standard = IsChecked(*this, averageRow ? IDC_NAME_DEFAULT_DECIMALS : IDC_DEFAULT_DECIMALS);
    // The ordinary row notes the change here, the averages' row after its write below, so each
    // click is noted once.
    if (!averageRow)
        noteChange(0);
    Enable(*this, {averageRow ? IDC_NAME_DECIMALS_SPIN : IDC_DECIMALS_SPIN}, !standard);
    if (averageRow) {
        // Clearing the check keeps 0 places until the field is edited.
        if (CProperty_INDICA* indicator = IsIndicaTypeObject(m_nSelKind) ? selectedIndica() : nullptr)
            indicator->m_floatingPoint = standard ? -1 : 0;
        noteChange(0);
        return;
    }
    // With "2" in the edit, clearing the check stores 2 and setting it stores -1.
    const int value = standard ? -1 : WholeNumber(EditText(*this, IDC_DECIMALS));
    if (CProperty_INDICA* indicator = IsIndicaTypeObject(m_nSelKind) ? selectedIndica() : nullptr)
        indicator->m_floatingPoint = value;
    else if (m_nSelKind == kFill && hasSelection())
        if (CProperty_FILL* fill = GetProperty_Fill(m_nSelLayer, m_nSelIndex))
            fill->m_fillOption1 = value;
}

// Stores one of the two spread values: 1 selects the first edit and field, any other number the
// second.
void CConfigSubIndicate::onSpreadEdited(int which)
{
    using namespace indica_options;
    const UINT id = which == 1 ? IDC_SPREAD1 : IDC_SPREAD2;
    const QString text = EditText(*this, id);
    // An empty text is skipped so that clearing the box before typing does not overwrite the
    // value, and isUserEdit filters the changes that should not count as the user's.
    if (text.isEmpty() || !isUserEdit(id) || !hasSelection())
        return;
    // The conditional in parentheses yields the field itself, not a copy, so one assignment serves
    // both edits.
    if (CProperty_INDICA* indicator = m_nSelKind == kCompareAnalysis ? selectedIndica() : nullptr)
        (which == 1 ? indicator->m_calculationValue1 : indicator->m_calculationValue2) = GetLeadingNumber(text);
    noteChange(0);
}

void CConfigSubIndicate::onSignalPeriodEdited()
{
    using namespace indica_options;
    const QString text = EditText(*this, IDC_SIGNAL_PERIOD);
    if (text.isEmpty() || m_nFilling > 0 || !isVisible() || !hasSelection())
        return;
    // Noted with code 2, as for the pattern option, and before the field is written: during this
    // call the record still holds the old period.
    noteChange(2);
    if (CProperty_INDICA* indicator = m_nSelKind == kIndicator ? selectedIndica() : nullptr)
        indicator->m_signalPeriod = WholeNumber(text);
}

void CConfigSubIndicate::onShareYAxisClicked()
{
    using namespace indica_options;
    auto* list = Item<CReportListCtrl>(*this, IDC_SHARE_LIST);
    if (!IsChecked(*this, IDC_SHARE_Y)) {
        if (list)
            list->setEnabled(false);
        return;
    }
    noteChange(0);
    if (list)
        list->setEnabled(true);
    if (CProperty_INDICA* indicator = IsIndicaTypeObject(m_nSelKind) ? selectedIndica() : nullptr) {
        // Sharing starts with index 0, the first object of a name. The name itself is written by
        // onShareListClicked.
        indicator->m_mergeYScaleType = 1;
        indicator->m_mergeSameIndex = 0;
    }
    if (list && list->GetItemCount() > 0)
        list->setCurrentItem(list->Row(0));
}

// Records which object's Y axis is shared. Objects are identified by name, and since a name can
// occur several times in the list, the number of earlier rows with the same name is stored beside
// it.
void CConfigSubIndicate::onShareListClicked(int row)
{
    using namespace indica_options;
    auto* list = Item<CReportListCtrl>(*this, IDC_SHARE_LIST);
    CProperty_INDICA* indicator = IsIndicaTypeObject(m_nSelKind) ? selectedIndica() : nullptr;
    // The row must lie inside the list, so a click on empty space, or a list without rows, changes
    // nothing.
    if (!list || list->GetItemCount() == 0 || row < 0 || row >= list->GetItemCount() || !indicator)
        return;
    const QString name = list->GetItemText(row, 0);
    // With the rows A, B, A, A a click on row 3 counts two earlier A's and stores 2; a click on
    // row 1 stores 0 for B.
    int before = 0;
    for (int r = 0; r < row; ++r)
        before += list->GetItemText(r, 0) == name ? 1 : 0;
    indicator->m_mergeYScaleName = name;
    indicator->m_mergeSameIndex = before;
    noteChange(0);
}

// Stores the choice of a market data combo and reports it only if it differs from what the record
// held, so picking the same row again does not count as a change of data.
void CConfigSubIndicate::onMarketItemChosen(UINT id)
{
    using namespace indica_options;
    const int index = ComboIndex(*this, id);
    CProperty_INDICA* indicator = IsIndicaTypeObject(m_nSelKind) ? selectedIndica() : nullptr;
    if (!indicator || index < 0)
        return;
    // A market item's data options: the account ("UseGubun" and the text of "ETCGubun"), the
    // mode ("DataGubun") and the unit ("ETCGubun") change the data the chart asks for.
    bool changed = false;
    if (id == IDC_ACCOUNT) {
        const auto* accounts = Item<QComboBox>(*this, id);
        const QString account = accounts ? accounts->itemText(index) : QString();
        // The account is kept as text and as index, and a difference in either counts. The
        // comparison must come before the two assignments, which would make it false.
        changed = indicator->m_compareClass != account || indicator->m_frequency != index;
        indicator->m_compareClass = account;
        indicator->m_frequency = index;
    } else {
        // The reference lets the mode and the unit share the compare and store steps. Any id other
        // than the account and the mode is treated as the unit.
        qint32& field = id == IDC_INVESTOR_MODE ? indicator->m_frequencyValue : indicator->m_compareTimeSeries;
        changed = field != index;
        field = index;
    }
    if (changed)
        noteChange(kChangesData);
}

void CConfigSubIndicate::OnSelchangePropVolumeComboType()
{
    // The volume shown: its controls by its own type and condition.
    if (const CProperty_VOLUME* volume = volumeRecord())
        ChangeVolumeTypeCtrl(volume->m_volumeOption2, volume->m_volumeOption3);
}

// Enables or disables the volume's controls for a type and condition. It writes no field of the
// record; the rules themselves are in VolumeControlStates.
void CConfigSubIndicate::ChangeVolumeTypeCtrl(int type, int condition)
{
    using namespace indica_options;
    noteChange(0);
    const CProperty_BASE* chart = GetChart();
    // True only when the chart's period type is 0 and its unit is 1; without a chart it is false.
    const bool oneTick = chart && chart_type::PeriodType(*chart) == 0 && chart_type::PeriodUnit(*chart) == 1;
    const indicator_core::VolumeControls states =
        indicator_core::VolumeControlStates(type, condition, oneTick, indicator_core::VolumeRule::ObjectsPage);
    Enable(*this, {IDC_VOLUME_UP_FILL, IDC_VOLUME_DOWN_FILL, IDC_VOLUME_UP1, IDC_VOLUME_UP2, IDC_VOLUME_DOWN1,
                   IDC_VOLUME_DOWN2},
           states.risingFalling);
    Enable(*this, {IDC_VOLUME_SAME1, IDC_VOLUME_SAME2, IDC_VOLUME_SAME_FILL}, states.unchanged);
    // This state and the three after it are optional. The test asks whether the rule says anything
    // at all, and the dereferenced value says which way, so a false that is present disables the
    // control while an absent state leaves it as it was.
    if (states.gradient)
        Enable(*this, {IDC_VOLUME_3D}, *states.gradient);
    if (states.condition)
        Enable(*this, {IDC_VOLUME_CONDITION}, *states.condition);
    // These pen controls are shared with the other kinds, which is why ShowANALCtrlList enables
    // them again.
    if (states.line)
        Enable(*this, {IDC_LINE_COLOUR, IDC_LINE_STYLE, IDC_LINE_WEIGHT}, *states.line);
    if (states.drawType)
        Enable(*this, {IDC_DRAW_TYPE}, *states.drawType);
}
