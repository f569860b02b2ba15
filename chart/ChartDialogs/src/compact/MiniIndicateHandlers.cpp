// The single-page object dialog's handlers of the variables, the signal line, the title and
// decimals, the flags, the spread, the marks of the logic kinds and the volume: each writes
// the edited record at once and raises the change level where the chart must calculate again.
#include "ChartDialogs/ConfigMiniChartIndicate.h"

#include "compact/MiniIndicateSupport.h"
#include "objects/IndicaControls.h"

#include "ChartDialogs/ItemFiles.h"
#include "ChartDialogs/ObjectFieldNames.h"
#include "ChartDialogs/PropertyBASE.h"
#include "ChartKernel/TextUtil.h"
#include "ChartWidgets/RectStyleComboBox.h"
#include "ChartWidgets/RegionDrawComboBox.h"
#include "ChartWidgets/SignalTypeComboBox.h"

#include "platform/Sound.h"

namespace mini_indicate_handlers {

using namespace mini_indicate;

// Gives a pointer into params itself, so that the caller can write through it, or null for a row
// outside the parameters. With 3 parameters, rows 0 to 2 give a pointer and row 3 gives null. Use
// it before the parameters are added to or removed.
template <class Params> double* ValueOf(Params& params, int k)
{
    return k >= 0 && k < params.size() ? &params[k].m_value : nullptr;
}

// The record the controls show, when it is the selected one.
template <class Record> Record* Shown(Record* current, Record* selected)
{
    // The addresses are compared, not the contents: two objects with equal settings are still
    // different targets. Null on either side gives null.
    return current && current == selected ? current : nullptr;
}

} // namespace mini_indicate_handlers

// Covers each kind that IsIndicaTypeObject accepts, not just kIndicator. Handlers meant for a
// single kind therefore test m_enSelKind themselves before they call this.
CProperty_INDICA* CConfigMiniChartIndicate::selectedIndica() const
{
    if (!hasSelection() || !IsIndicaTypeObject(m_enSelKind))
        return nullptr;
    // Edits go only to the indicator the controls show.
    CProperty_INDICA* record = GetProperty_Indica(m_nSelYLayer, m_nSelObject);
    return record && record == m_pCurIndica ? record : nullptr;
}

CProperty_OPTIMIZE* CConfigMiniChartIndicate::selectedStrategy() const
{
    if (!hasSelection() || m_enSelKind != mini_indicate::kStrategy)
        return nullptr;
    // The chart is asked again on each call, so m_pCurOptimize is used only while it is still what
    // the chart holds at the selected place.
    CProperty_OPTIMIZE* record = GetProperty_Optmi(m_nSelYLayer, m_nSelObject);
    return record && record == m_pCurOptimize ? record : nullptr;
}

CProperty_SIGNAL* CConfigMiniChartIndicate::selectedSignal() const
{
    const bool selected = hasSelection() && m_enSelKind == mini_indicate::kSignal;
    // The chart lookup is made only when the kind fits. Otherwise null goes in as the selected
    // record, and Shown answers null whatever m_pCurSignal holds.
    return mini_indicate_handlers::Shown(m_pCurSignal, selected ? GetProperty_Signal(m_nSelYLayer, m_nSelObject) : nullptr);
}

CProperty_PATTERN* CConfigMiniChartIndicate::selectedPattern() const
{
    const bool selected = hasSelection() && m_enSelKind == mini_indicate::kPattern;
    return mini_indicate_handlers::Shown(m_pCurPattern, selected ? GetProperty_Pattern(m_nSelYLayer, m_nSelObject) : nullptr);
}

CProperty_REGION* CConfigMiniChartIndicate::selectedRegion() const
{
    const bool selected = hasSelection() && m_enSelKind == mini_indicate::kRegion;
    return mini_indicate_handlers::Shown(m_pCurRegion, selected ? GetProperty_Region(m_nSelYLayer, m_nSelObject) : nullptr);
}

CProperty_FILL* CConfigMiniChartIndicate::selectedFill() const
{
    const bool selected = hasSelection() && m_enSelKind == mini_indicate::kFill;
    return mini_indicate_handlers::Shown(m_pCurFill, selected ? GetProperty_Fill(m_nSelYLayer, m_nSelObject) : nullptr);
}

// Finds where the number of a variable row is stored, whichever kind is selected. The selected...
// functions each demand their own kind, so at most one branch can find a record. A pattern, a
// volume or a row past the parameters gives null, and callers must test for it.
double* CConfigMiniChartIndicate::variableValue(int row) const
{
    using namespace mini_indicate_handlers;
    // Only indicators, signals, strategies, regions and fills take their variables here.
    if (CProperty_INDICA* record = m_enSelKind == kIndicator ? selectedIndica() : nullptr)
        return ValueOf(record->m_params, row);
    if (CProperty_SIGNAL* record = selectedSignal())
        return ValueOf(record->m_params, row);
    if (CProperty_OPTIMIZE* record = selectedStrategy())
        return ValueOf(record->m_params, row);
    if (CProperty_REGION* record = selectedRegion())
        return ValueOf(record->m_params, row);
    if (CProperty_FILL* record = selectedFill())
        return ValueOf(record->m_params, row);
    return nullptr;
}

// The volume is reached through its layer, m_nOrgYLayer, and not through the selected object as
// the other kinds are. The layer keeps ownership of the record, so the pointer is for use within
// the handler and not for keeping.
CProperty_VOLUME* CConfigMiniChartIndicate::volumeRecord() const
{
    if (m_enSelKind != mini_indicate::kVolume || !m_pChart || m_nOrgYLayer < 0)
        return nullptr;
    CProperty_YLAYER* layer = m_pChart->GetYLayer(m_nOrgYLayer);
    return layer && layer->m_hasVolume == 1 ? layer->m_volume.get() : nullptr;
}

// Guards the edit handlers: while m_nFilling is not 0 or the dialog is hidden, a change of text is
// not taken as the user's and must not reach the record.
bool CConfigMiniChartIndicate::acceptsEdits() const
{
    return m_nFilling == 0 && isVisible();
}

// Combines level with the one already pending under the RaiseOnly rule. Assigning
// m_enPropertyAfter directly would lose a stronger request made by an earlier edit.
void CConfigMiniChartIndicate::raise(int level)
{
    m_enPropertyAfter = EnPropertyAfterType(
        indicator_core::MergeChangeLevel(indicator_core::ChangeLevelRule::RaiseOnly, m_enPropertyAfter, level));
}

void CConfigMiniChartIndicate::tellFileTrouble(const QString& text)
{
    DisplayUserMessage(text, kMessageTime);
    // In the Win32 convention 0xFFFFFFFF asks for the simple beep and not for a sound tied to a
    // message icon.
    MessageBeep(0xFFFFFFFF);
}

// Takes the typed text of one variable. row indexes IDC_VAR_EDIT before anything is checked, so it
// must be a valid row of that table. An empty edit leaves the old value in place, so clearing the
// field to type a new number does not store a 0 on the way.
void CConfigMiniChartIndicate::OnChangeConfigIndEditVar(int row)
{
    using namespace mini_indicate_handlers;
    const QString text = indica_controls::EditText(*this, IDC_VAR_EDIT[row]);
    if (text.isEmpty() || !acceptsEdits() || !hasSelection())
        return;
    // The level is raised before the value is looked up, so it goes up even when the selected kind
    // has no variable in this row.
    raise(2);
    double* value = variableValue(row);
    if (!value)
        return;
    *value = GetLeadingNumber(text);
    // Only now does the record hold the new number, which ChangeIndicaVarElm reads to rebuild the
    // line names.
    if (m_enSelKind == kIndicator)
        ChangeIndicaVarElm();
}

// Stores a choice from one of the two combos a variable row can have, the method or the price. The
// combo's row number itself becomes the value, so the third entry, index 2, is stored as 2.0; the
// order of the entries must therefore stay in step with what the calculation expects.
void CConfigMiniChartIndicate::onVariableChosen(int row, bool method)
{
    using namespace mini_indicate_handlers;
    const int index = indica_controls::ComboIndex(*this, method ? IDC_VAR_METHOD[row] : IDC_VAR_PRICE[row]);
    if (index < 0 || !isVisible() || !hasSelection())
        return;
    raise(2);
    double* value = variableValue(row);
    if (value)
        *value = double(index);
}

void CConfigMiniChartIndicate::OnSelchangeConfigIndComboMaPrc()
{
    using namespace mini_indicate;
    const int index = indica_controls::ComboIndex(*this, IDC_GRID_PRICE);
    raise(2);
    CProperty_INDICA* record = m_enSelKind == kIndicator ? selectedIndica() : nullptr;
    if (!record || index < 0)
        return;
    // Only these two logic names take their price from this combo. The level has been raised by
    // now, so for other indicators the record stays as it is but the raised level remains.
    if (record->m_logicName != QStringLiteral("가격이동평균") && record->m_logicName != QStringLiteral("이평그물지표"))
        return;
    for (CProperty_INDICA::CProperty_INDICA_Param& param : record->m_params) {
        // Each parameter with m_data 3 gets the choice, not just the first. With m_data of 1, 3, 3
        // and index 2, the last two become 2.0 and the first keeps its value.
        if (param.m_data == 3)
            param.m_value = double(index);
    }
}

// The combo has two meanings: the average type of a signal line, kept in a field of its own, or
// the method of an average indicator, kept among its parameters. The signal line is tested first,
// and a choice taken there does not touch the parameters.
void CConfigMiniChartIndicate::OnSelchangeLogicComboSignalCalc()
{
    using namespace mini_indicate;
    const int index = indica_controls::ComboIndex(*this, IDC_SIGNAL_CALC);
    raise(2);
    CProperty_INDICA* record = m_enSelKind == kIndicator ? selectedIndica() : nullptr;
    if (!record || index < 0)
        return;
    // Applies when the record has exactly one line and m_nCurLine is 1. A record of two or more
    // lines goes on to the average family test, even with m_nCurLine at 1.
    if (record->m_lines.size() == 1 && m_nCurLine == 1) {
        record->m_signalMAType = index;
        return;
    }
    if (!indicator_core::IsAverageFamily(record->m_logicName))
        return;
    for (CProperty_INDICA::CProperty_INDICA_Param& param : record->m_params) {
        // Parameters with m_data 2 take the method, while the price combo's handler writes those
        // with m_data 3, so the two choices do not overwrite each other.
        if (param.m_data == 2)
            param.m_value = double(index);
    }
}

// The period is kept in m_signalPeriod and not among the parameters, so no variable row changes
// and no line name has to be rebuilt. An empty edit keeps the earlier period.
void CConfigMiniChartIndicate::OnChangeLogicEditSignalPeriod()
{
    using namespace mini_indicate;
    const QString text = indica_controls::EditText(*this, IDC_SIGNAL_PERIOD);
    if (text.isEmpty() || !acceptsEdits() || !hasSelection())
        return;
    raise(2);
    if (CProperty_INDICA* record = m_enSelKind == kIndicator ? selectedIndica() : nullptr)
        record->m_signalPeriod = indica_controls::WholeNumber(text);
}

// averages picks which of two sets of controls is read; both write the same m_floatingPoint. The
// change level is not raised here.
void CConfigMiniChartIndicate::onDecimalsEdited(bool averages)
{
    using namespace mini_indicate;
    const QString text = indica_controls::EditText(*this, averages ? IDC_NAME_DECIMALS : IDC_DECIMALS);
    if (text.isEmpty() || !acceptsEdits())
        return;
    if (CProperty_INDICA* record = selectedIndica()) {
        const bool standard = indica_controls::IsChecked(*this, averages ? IDC_NAME_DEFAULT_DECIMALS : IDC_DEFAULT_DECIMALS);
        // The check wins over the text: "3" is stored as 3 with the check off, but as -1 with it
        // on.
        record->m_floatingPoint = standard ? -1 : indica_controls::WholeNumber(text);
    }
}

void CConfigMiniChartIndicate::onDefaultDecimalsClicked(bool averages)
{
    using namespace mini_indicate;
    const bool standard = indica_controls::IsChecked(*this, averages ? IDC_NAME_DEFAULT_DECIMALS : IDC_DEFAULT_DECIMALS);
    // The up-down follows the check even when no indicator is selected, so the enabling must stay
    // ahead of the record test.
    enableItems({averages ? IDC_NAME_DECIMALS_SPIN : IDC_DECIMALS_SPIN}, !standard);
    if (CProperty_INDICA* record = selectedIndica()) {
        const QString text = indica_controls::EditText(*this, averages ? IDC_NAME_DECIMALS : IDC_DECIMALS);
        // Turning the check off brings back the number still standing in the edit: with "2" there,
        // the field goes from -1 to 2 without any typing.
        record->m_floatingPoint = standard ? -1 : indica_controls::WholeNumber(text);
    }
}

// Stores the title check in the record of the selected kind. Indicator kinds are served first and
// leave at once; the others are then told apart by m_enSelKind.
void CConfigMiniChartIndicate::onTitleClicked(bool averages)
{
    using namespace mini_indicate;
    const BOOL shown = indica_controls::IsChecked(*this, averages ? IDC_NAME : IDC_TITLE) ? 1 : 0;
    if (CProperty_INDICA* record = selectedIndica()) {
        record->m_showTitle = shown;
        return;
    }
    // The averages set of controls is for indicators only, so without such a record its click ends
    // here and does not reach another kind's title flag.
    if (averages || !hasSelection())
        return;
    switch (m_enSelKind) {
    case kVolume:
        // The volume has no m_showTitle in use here; its title flag is m_volumeOption9.
        if (CProperty_VOLUME* volume = volumeRecord())
            volume->m_volumeOption9 = shown;
        break;
    case kStrategy:
        if (CProperty_OPTIMIZE* record = selectedStrategy())
            record->m_showTitle = shown;
        break;
    case kSignal:
        if (CProperty_SIGNAL* record = selectedSignal())
            record->m_showTitle = shown;
        break;
    case kPattern:
        if (CProperty_PATTERN* record = selectedPattern())
            record->m_showTitle = shown;
        break;
    case kRegion:
        if (CProperty_REGION* record = selectedRegion())
            record->m_showTitle = shown;
        break;
    case kFill:
        if (CProperty_FILL* record = selectedFill())
            record->m_showTitle = shown;
        break;
    default:
        break;
    }
}

void CConfigMiniChartIndicate::onTitleDisplayChosen(bool averages)
{
    using namespace mini_indicate;
    const int index = indica_controls::ComboIndex(*this, averages ? IDC_NAME_DISPLAY : IDC_TITLE_DISPLAY);
    // Only indicator kinds keep a title display type. An index below 0 means that no entry is
    // chosen, and the stored type then stays.
    if (CProperty_INDICA* record = selectedIndica(); record && index >= 0)
        record->m_titleDisplayType = index;
}

// Shared end of the check boxes: the control's id selects the field, and the selected record
// decides whether that id counts. The records are tried in the order indicator, volume, logic
// kinds, and the first group that matches ends the method even when it has no field for the id.
void CConfigMiniChartIndicate::onFlagClicked(UINT id)
{
    using namespace mini_indicate;
    const int state = indica_controls::IsChecked(*this, id) ? 1 : 0;
    if (CProperty_INDICA* record = selectedIndica()) {
        // The band fill and the buy/sell flag apply to each indicator kind, the period signal and
        // the close ratio to kIndicator alone.
        const bool indicator = m_enSelKind == kIndicator;
        if (id == IDC_FILL_BAND)
            object_fields::FillBand(*record) = state;
        else if (id == IDC_SIGNAL_BUY_SELL)
            record->m_signalBuySell = state;
        else if (id == IDC_PERIOD_SIGNAL && indicator)
            object_fields::PeriodSignal(*record) = state;
        else if (id == IDC_CLOSE_RATIO && indicator)
            object_fields::MARatio(*record) = state;
        // An id with no branch above, such as IDC_SIGNAL_NAME, is dropped for an indicator and not
        // passed on to the kinds below.
        return;
    }
    if (CProperty_VOLUME* volume = volumeRecord()) {
        switch (id) {
        case IDC_MAX_MIN: volume->m_volumeOption7 = state; break;
        case IDC_VOLUME_3D: volume->m_volumeOption11 = state; break;
        case IDC_VOLUME_LAST_VALUE: volume->m_volumeOption12 = state; break;
        case IDC_VOLUME_UP_FILL: volume->m_barGroup1Fill = state; break;
        case IDC_VOLUME_DOWN_FILL: volume->m_barGroup2Fill = state; break;
        case IDC_VOLUME_SAME_FILL: volume->m_barGroup3Fill = state; break;
        default: break;
        }
        return;
    }
    // From here on only the signal name check has a meaning, so the five logic kinds need no test
    // of the id.
    if (id != IDC_SIGNAL_NAME || !hasSelection())
        return;
    if (CProperty_SIGNAL* record = selectedSignal())
        object_fields::ShowSignalName(*record) = state;
    else if (CProperty_REGION* region = selectedRegion())
        object_fields::ShowSignalName(*region) = state;
    else if (CProperty_FILL* fill = selectedFill())
        object_fields::ShowSignalName(*fill) = state;
    else if (CProperty_PATTERN* pattern = selectedPattern())
        object_fields::ShowSignalName(*pattern) = state;
    else if (CProperty_OPTIMIZE* strategy = selectedStrategy())
        object_fields::ShowSignalName(*strategy) = state;
}

void CConfigMiniChartIndicate::OnLogicCheckFillband()
{
    onFlagClicked(mini_indicate::IDC_FILL_BAND);
}

void CConfigMiniChartIndicate::OnLogicCheckPeriodSignal()
{
    onFlagClicked(mini_indicate::IDC_PERIOD_SIGNAL);
}

void CConfigMiniChartIndicate::OnLogicCheckMARatio()
{
    onFlagClicked(mini_indicate::IDC_CLOSE_RATIO);
}

void CConfigMiniChartIndicate::OnLogicCheckSignalBuysell()
{
    onFlagClicked(mini_indicate::IDC_SIGNAL_BUY_SELL);
}

void CConfigMiniChartIndicate::OnLogicCheckMaxmin()
{
    onFlagClicked(mini_indicate::IDC_MAX_MIN);
}

// The method's name speaks of a right value, but the check it passes on is the signal name, which
// onFlagClicked stores for the five logic kinds.
void CConfigMiniChartIndicate::OnSwingPointCheckRightvalue()
{
    onFlagClicked(mini_indicate::IDC_SIGNAL_NAME);
}

// Ends in m_volumeOption11. Like the other volume checks, it changes nothing unless volumeRecord
// finds a volume.
void CConfigMiniChartIndicate::OnPropVolumeCheckGradient()
{
    onFlagClicked(mini_indicate::IDC_VOLUME_3D);
}

void CConfigMiniChartIndicate::OnPropVolumeCheckShowLastvalue()
{
    onFlagClicked(mini_indicate::IDC_VOLUME_LAST_VALUE);
}

void CConfigMiniChartIndicate::OnPropVolumeCheckUpFill()
{
    onFlagClicked(mini_indicate::IDC_VOLUME_UP_FILL);
}

void CConfigMiniChartIndicate::OnPropVolumeCheckDnFill()
{
    onFlagClicked(mini_indicate::IDC_VOLUME_DOWN_FILL);
}

void CConfigMiniChartIndicate::OnPropVolumeCheckSameFill()
{
    onFlagClicked(mini_indicate::IDC_VOLUME_SAME_FILL);
}

// which is 1 for the first spread number; any other value means the second. Only kCompareAnalysis
// takes it, so the same edit changes nothing for the other indicator kinds.
void CConfigMiniChartIndicate::onSpreadEdited(int which)
{
    using namespace mini_indicate;
    const QString text = indica_controls::EditText(*this, which == 1 ? IDC_SPREAD1 : IDC_SPREAD2);
    CProperty_INDICA* record = m_enSelKind == kCompareAnalysis ? selectedIndica() : nullptr;
    if (text.isEmpty() || !acceptsEdits() || !record)
        return;
    (which == 1 ? record->m_calculationValue1 : record->m_calculationValue2) = GetLeadingNumber(text);
}

void CConfigMiniChartIndicate::OnSelchangeLogicComboSpread()
{
    using namespace mini_indicate;
    const int index = indica_controls::ComboIndex(*this, IDC_SPREAD_OPERATOR);
    // The operator's row number is stored as it is, so the combo's entries must keep the order
    // that m_calculationInfo stands for.
    if (CProperty_INDICA* record = m_enSelKind == kCompareAnalysis ? selectedIndica() : nullptr; record && index >= 0)
        record->m_calculationInfo = index;
}

// Stores a choice from one of the mark combos. The id decides which field is meant, and the
// selected kind decides whose field it is; a pair that does not fit, such as the pattern symbol
// with a signal selected, changes nothing.
void CConfigMiniChartIndicate::onMarkChosen(UINT id)
{
    using namespace mini_indicate;
    if (!hasSelection())
        return;
    const int index = indica_controls::ComboIndex(*this, id);
    int signalType = index;
    // The signal type is taken from the combo's own style and not from its row, as the two need
    // not be the same number. The row is the fallback when the control is not found as that type.
    if (const auto* type = indica_controls::Item<CSignalTypeComboBox>(*this, IDC_SIGNAL_TYPE); type && id == IDC_SIGNAL_TYPE)
        signalType = int(type->GetCurSignalStyle());
    if (index < 0)
        return;
    CProperty_OPTIMIZE* strategy = selectedStrategy();
    // A strategy keeps its marks per line, so the choice goes to the line at m_nCurOptimizeLine.
    // An index outside the lines leaves mark null, and the strategy is then not changed.
    CProperty_OPTIMIZE::CProperty_OPTIMIZE_SubDB* mark =
        strategy && m_nCurOptimizeLine >= 0 && m_nCurOptimizeLine < strategy->m_lines.size()
            ? &strategy->m_lines[m_nCurOptimizeLine]
            : nullptr;
    CProperty_SIGNAL* signal = selectedSignal();
    CProperty_PATTERN* pattern = selectedPattern();
    CProperty_REGION* region = selectedRegion();
    CProperty_FILL* fill = selectedFill();
    switch (id) {
    case IDC_SIGNAL_TYPE:
        if (signal)
            object_fields::SignalType(*signal) = signalType;
        else if (mark)
            object_fields::SignalType(*mark) = signalType;
        break;
    // The position is the one mark setting shared by three kinds: signal, pattern and the
    // strategy's current line. The row number is stored directly.
    case IDC_SIGNAL_POSITION:
        if (signal)
            object_fields::SignalPos(*signal) = index;
        else if (pattern)
            object_fields::SignalPos(*pattern) = index;
        else if (mark)
            object_fields::SignalPos(*mark) = index;
        break;
    case IDC_PATTERN_SYMBOL:
        if (pattern)
            object_fields::PatternDraw(*pattern) = index;
        break;
    case IDC_RECT_STYLE: {
        const auto* rect = indica_controls::Item<CRectStyleComboBox>(*this, IDC_RECT_STYLE);
        // As with the signal type, the typed combo supplies the style and the plain row number
        // stands in without it. Region and fill share this control, and only the selected one can
        // be non-null.
        const int style = rect ? int(rect->GetCurRectStyle()) : index;
        if (region)
            object_fields::RectStyle(*region) = style;
        else if (fill)
            object_fields::RectStyle(*fill) = style;
        break;
    }
    case IDC_REGION_DRAW: {
        const auto* draw = indica_controls::Item<CRegionDrawComboBox>(*this, IDC_REGION_DRAW);
        const int type = draw ? draw->GetCurDrawType() : index;
        if (region)
            object_fields::RegionDraw(*region) = type;
        else if (fill)
            object_fields::RegionDraw(*fill) = type;
        break;
    }
    default:
        break;
    }
}

// type tells the volume type combo from the condition combo, which are kept in m_volumeOption2 and
// m_volumeOption3.
void CConfigMiniChartIndicate::onVolumeChosen(bool type)
{
    using namespace mini_indicate;
    const int index = indica_controls::ComboIndex(*this, type ? IDC_VOLUME_TYPE : IDC_VOLUME_CONDITION);
    if (CProperty_VOLUME* volume = volumeRecord(); volume && index >= 0)
        (type ? volume->m_volumeOption2 : volume->m_volumeOption3) = index;
    // Runs after the store, and also when nothing was stored, so the call does not depend on a
    // volume record being found.
    showVolumeTypeRules();
}
