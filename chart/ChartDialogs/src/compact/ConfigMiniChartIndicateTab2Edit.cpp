// The lines tab's editing: the current row (a line, or the signal line of a one-line
// indicator), its pen by the pen rule, its draw type with the type's defaults, its extras,
// the indicator's flags, and the volume's line, colour rows and checks.
#include "ChartDialogs/ConfigMiniChartIndicateTab2.h"

#include "compact/CompactControls.h"
#include "compact/HandlerWiring.h"
#include "compact/MiniIndicateDecimals.h"
#include "compact/MiniIndicateKinds.h"
#include "framework/ListRowClicks.h"
#include "objects/IndicaControls.h"

#include "ChartDialogs/IndicatorCore.h"
#include "ChartDialogs/MiniIndicateFrameIds.h"
#include "ChartDialogs/PropertyBASE.h"

#include "ChartWidgets/ColourPicker.h"
#include "ChartWidgets/DrawTypeComboBox.h"
#include "ChartWidgets/LineStyleComboBox.h"
#include "ChartWidgets/LineThickComboBox.h"
#include "ChartWidgets/ReportListCtrl.h"
#include "ChartWidgets/WidgetMessages.h"

#include <QAbstractButton>
#include <QComboBox>

using indica_controls::Item;
using indicator_core::LineTarget;

// OnInitDialog calls this once, after the defaults are in place. A second call would create
// another ListClicks for the same list.
void CConfigMiniChartIndicateTab2::connectControls()
{
    using namespace mini_frame_ids;
    using Tab = CConfigMiniChartIndicateTab2;
    using Wiring = compact::Wiring<Tab>;
    // These handlers run on a choice in a combo. The last four pass their own id to
    // onOptionChosen, so a new combo of that sort needs a row here and a case there.
    static constexpr Wiring kLists[] = {
        {IDC_MI_LINE_STYLE, &Tab::OnSelchangeLogicComboLinestyle},
        {IDC_MI_LINE_WEIGHT, &Tab::OnSelchangeLogicComboLineweight},
        {IDC_MI_DRAW_TYPE, &Tab::OnSelchangeLogicComboDrawtype},
        {IDC_MI_TITLE_DISPLAY, &Tab::OnSelchangePropDrawComboTitleDisplay},
        {IDC_MI_MARKER, &Tab::OnSelchangeLogicComboScatDraw},
        {IDC_MI_OSC_BASE, &Tab::OnSelchangePropObjectComboOsc},
        {IDC_MI_BAR_BASE, &Tab::OnSelchangePropObjectComboBar},
    };
    // Nearly all the work behind these rows is in the switch of onChecked, which receives the id.
    // A check listed here without a case there would be clicked with no effect on the record.
    static constexpr Wiring kChecks[] = {
        {IDC_MI_DEFAULT_DECIMALS, &Tab::OnPropYlayerCheckFloating},
        {IDC_MI_TITLE, &Tab::OnLogicCheckTitleshow},
        {IDC_MI_FILL_BAR, &Tab::OnLogicCheckFillbar},
        {IDC_MI_FILL_MOUNT, &Tab::OnLogicCheckFillmount},
        {IDC_MI_SIGNAL_BUY_SELL, &Tab::OnLogicCheckSignalBuysell},
        {IDC_MI_FILL_BAND, &Tab::OnLogicCheckFillband},
        {IDC_MI_PERIOD_SIGNAL, &Tab::OnLogicCheckPeriodSignal},
        {IDC_MI_CLOSE_RATIO, &Tab::OnLogicCheckMARatio},
        {IDC_MI_MAX_MIN, &Tab::OnLogicCheckMaxmin},
        {IDC_MI_VOLUME_3D, &Tab::OnPropVolumeCheckGradient},
        {IDC_MI_LAST_VALUE, &Tab::OnPropVolumeCheckShowLastvalue},
        {IDC_MI_UP_FILL, &Tab::OnPropVolumeCheckUpFill},
        {IDC_MI_DOWN_FILL, &Tab::OnPropVolumeCheckDnFill},
        {IDC_MI_SAME_FILL, &Tab::OnPropVolumeCheckSameFill},
    };
    static constexpr Wiring kEdits[] = {{IDC_MI_DECIMALS, &Tab::OnChangeLogicEditFloatpoint}};
    compact::ConnectChoices<Tab>(*this, kLists);
    compact::ConnectClicks<Tab>(*this, kChecks);
    compact::ConnectEdits<Tab>(*this, kEdits);
    // Only the x position is passed on with the row, since the handler needs no more than that to
    // tell a click on the check box from one on the name.
    if (auto* list = Item<CReportListCtrl>(*this, IDC_MI_LINE_LIST))
        new list_rows::ListClicks(list, [this](int row, QPoint at) { OnClickLogicListNames(row, at.x()); });
}

void CConfigMiniChartIndicateTab2::OnSelchangePropDrawComboTitleDisplay()
{
    onOptionChosen(mini_frame_ids::IDC_MI_TITLE_DISPLAY);
}

void CConfigMiniChartIndicateTab2::OnSelchangeLogicComboScatDraw()
{
    onOptionChosen(mini_frame_ids::IDC_MI_MARKER);
}

void CConfigMiniChartIndicateTab2::OnSelchangePropObjectComboOsc()
{
    onOptionChosen(mini_frame_ids::IDC_MI_OSC_BASE);
}

void CConfigMiniChartIndicateTab2::OnSelchangePropObjectComboBar()
{
    onOptionChosen(mini_frame_ids::IDC_MI_BAR_BASE);
}

// The handler for this check does not store the ticked state itself: onChecked takes the number of
// decimals from ClickedDecimals.
void CConfigMiniChartIndicateTab2::OnPropYlayerCheckFloating()
{
    onChecked(mini_frame_ids::IDC_MI_DEFAULT_DECIMALS);
}

void CConfigMiniChartIndicateTab2::OnLogicCheckTitleshow()
{
    onChecked(mini_frame_ids::IDC_MI_TITLE);
}

// This check and the one for type 4 end in the same field, the option of the current line. Which
// of them is visible depends on the draw type.
void CConfigMiniChartIndicateTab2::OnLogicCheckFillbar()
{
    onChecked(mini_frame_ids::IDC_MI_FILL_BAR);
}

void CConfigMiniChartIndicateTab2::OnLogicCheckFillmount()
{
    onChecked(mini_frame_ids::IDC_MI_FILL_MOUNT);
}

void CConfigMiniChartIndicateTab2::OnLogicCheckSignalBuysell()
{
    onChecked(mini_frame_ids::IDC_MI_SIGNAL_BUY_SELL);
}

void CConfigMiniChartIndicateTab2::OnLogicCheckFillband()
{
    onChecked(mini_frame_ids::IDC_MI_FILL_BAND);
}

void CConfigMiniChartIndicateTab2::OnLogicCheckPeriodSignal()
{
    onChecked(mini_frame_ids::IDC_MI_PERIOD_SIGNAL);
}

void CConfigMiniChartIndicateTab2::OnLogicCheckMARatio()
{
    onChecked(mini_frame_ids::IDC_MI_CLOSE_RATIO);
}

void CConfigMiniChartIndicateTab2::OnLogicCheckMaxmin()
{
    onChecked(mini_frame_ids::IDC_MI_MAX_MIN);
}

void CConfigMiniChartIndicateTab2::OnPropVolumeCheckGradient()
{
    onChecked(mini_frame_ids::IDC_MI_VOLUME_3D);
}

void CConfigMiniChartIndicateTab2::OnPropVolumeCheckShowLastvalue()
{
    onChecked(mini_frame_ids::IDC_MI_LAST_VALUE);
}

void CConfigMiniChartIndicateTab2::OnPropVolumeCheckUpFill()
{
    onChecked(mini_frame_ids::IDC_MI_UP_FILL);
}

void CConfigMiniChartIndicateTab2::OnPropVolumeCheckDnFill()
{
    onChecked(mini_frame_ids::IDC_MI_DOWN_FILL);
}

void CConfigMiniChartIndicateTab2::OnPropVolumeCheckSameFill()
{
    onChecked(mini_frame_ids::IDC_MI_SAME_FILL);
}

// A closing picker sends its control id in lParam. The colour is read from the picker, not from
// the message, and an id without a picker is ignored. Either way the message counts as handled and
// does not reach the base class.
LRESULT CConfigMiniChartIndicateTab2::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COLOURPICKER_CLOSEUP) {
        if (const auto* picker = Item<CColourPicker>(*this, UINT(lParam)))
            onColour(UINT(lParam), picker->GetColour());
        return 0;
    }
    return CConfigMiniChartIndicatePane::WindowProc(message, wParam, lParam);
}

// Finds where edits of the current row go: a line, or the signal line. The result is empty when
// the selection is not of an indicator kind. Its members point into the record, so ask again for
// each edit instead of keeping it across a reload.
std::optional<LineTarget> CConfigMiniChartIndicateTab2::currentTarget() const
{
    return IsIndicaTypeObject(m_enSelKind) ? indicator_core::LineTargetOfRow(GetProperty_Indica(), m_nCurLine)
                                           : std::nullopt;
}

// A click makes the row current and shows its settings; a click on the check box also flips the
// row's tick. Nothing changes until the row, the kind and the target have all been found valid.
void CConfigMiniChartIndicateTab2::OnClickLogicListNames(int row, int x)
{
    using namespace mini_frame;
    using namespace mini_frame_ids;
    auto* list = Item<CReportListCtrl>(*this, IDC_MI_LINE_LIST);
    if (!list || list->GetItemCount() == 0 || row < 0 || row >= list->GetItemCount())
        return;
    if ((m_enSelKind != kIndicatorKind && m_enSelKind != kCycleKind) || !m_pCurIndica)
        return;
    const std::optional<LineTarget> target = indicator_core::LineTargetOfRow(m_pCurIndica, row);
    if (!target)
        return;
    const indica_controls::FillingControls filling(m_nFilling);
    // Set only after a target was found, so a click that leads nowhere leaves later edits with the
    // row they had before.
    m_nCurLine = row;
    // Both edges count as part of the box. A click elsewhere in the row only selects it. Flipping
    // turns any non-zero value into 0, and 0 into 1.
    if (x >= list_rows::kCheckBoxLeft && x <= list_rows::kCheckBoxRight)
        *target->yValue = *target->yValue ? 0 : 1;
    auto* drawTypes = Item<CDrawTypeComboBox>(*this, IDC_MI_DRAW_TYPE);
    // The signal row has its own list of draw types, loaded with 1 as the second argument. It must
    // be in place before showRow below selects the row's draw type in it.
    if (target->signal) {
        if (drawTypes)
            drawTypes->SetDefaultDrawTypes(5, 1);
        compact::ShowItem(*this, IDC_MI_SIGNAL_BUY_SELL, true);
        compact::SetChecked(*this, IDC_MI_SIGNAL_BUY_SELL, m_pCurIndica->m_signalBuySell != 0);
    } else if (m_pCurIndica->m_lines.size() == 1) {
        // Returns from the signal row's list to that of the ordinary line. Records with several
        // lines take neither branch and keep the list they were loaded with.
        if (drawTypes)
            drawTypes->SetDefaultDrawTypes(5, 0);
        compact::ShowItem(*this, IDC_MI_SIGNAL_BUY_SELL, false);
    }
    showRow(*target);
    // The tick is drawn from the stored value after a possible flip, so the list and the record
    // agree.
    SetListVCheck(row, *target->yValue == 1 ? 1 : 0);
}

// Style and width are corrected as a pair, since one choice can rule out the other. styleChosen
// says which of the two the user just changed. The corrected pair goes back to the combos and then
// to the line or the volume.
void CConfigMiniChartIndicateTab2::onPenChosen(bool styleChosen)
{
    using namespace mini_frame;
    using namespace mini_frame_ids;
    auto* styles = Item<CLineStyleComboBox>(*this, IDC_MI_LINE_STYLE);
    auto* widths = Item<CLineThickComboBox>(*this, IDC_MI_LINE_WEIGHT);
    if (!styles || !widths)
        return;
    const indicator_core::PenCorrection pen =
        indicator_core::CorrectPen(styleChosen ? indicator_core::PenEdit::Style : indicator_core::PenEdit::Width,
                                   int(styles->GetCurLineStyle()), widths->GetCurLineThick());
    // A forced width always becomes 1, and a forced style becomes solid. The combos are updated so
    // that they show what will be stored.
    if (pen.widthForced)
        widths->SetCurLineThick(1);
    if (pen.styleForced)
        styles->SetCurLineStyle(indicator_core::kSolidStyle);

    // The pointers let one piece of code store into a line or the volume. They stay null when
    // neither is selected, and then the combos are corrected but nothing is stored.
    qint32* style = nullptr;
    qint32* width = nullptr;
    const std::optional<LineTarget> target = currentTarget();
    if (target) {
        style = target->style;
        width = target->width;
    } else if (m_enSelKind == kVolumeKind) {
        if (CProperty_VOLUME* volume = volumeRecord()) {
            style = &volume->m_volumeOption5;
            width = &volume->m_volumeOption6;
        }
    }
    if (!style || !width)
        return;
    // This must come before the store below, because it compares the old style, still in *style,
    // with the new one. Changes of width and of the volume's line never ask for a recalculation
    // here.
    if (styleChosen && target
        && indicator_core::StyleChangeNeedsRecalc(indicator_core::PenRecalcRule::CompactEditor,
                                                  target->signal ? indicator_core::PenTarget::SignalLine
                                                                 : indicator_core::PenTarget::Line,
                                                  *style, pen.pen.style))
        noteChange(2);
    *style = pen.pen.style;
    *width = pen.pen.width;
}

// The new type's extras are shown first, then the type and its defaults go into the record of the
// current row.
void CConfigMiniChartIndicateTab2::onDrawTypeChosen()
{
    using namespace mini_frame_ids;
    auto* drawTypes = Item<CDrawTypeComboBox>(*this, IDC_MI_DRAW_TYPE);
    if (!drawTypes)
        return;
    const int drawType = drawTypes->GetCurDrawType();
    {
        // The extras of the new type show what they showed; the record gets the type's own.
        const indica_controls::FillingControls filling(m_nFilling);
        showDrawTypeOptions(drawType, nullptr);
    }
    // Type 9 is the only draw type that notes a change of level 2, the same level as a style
    // change that needs recalculation.
    if (drawType == 9)
        noteChange(2);
    if (const std::optional<LineTarget> target = currentTarget()) {
        *target->drawType = drawType;
        // The option fields mean different things for different types, so the old values cannot be
        // kept. A colour of 0x0000FF left from type 2 would read as a set fill flag under type 1.
        indicator_core::ApplyDrawTypeDefaults(*target, drawType);
    }
}

void CConfigMiniChartIndicateTab2::onOptionChosen(UINT id)
{
    using namespace mini_frame_ids;
    // A combo without a selection gives a negative index, which is not stored. A value that
    // setIndex could not show thus stays in the record.
    const int index = indica_controls::ComboIndex(*this, id);
    if (index < 0 || !IsIndicaTypeObject(m_enSelKind))
        return;
    // The title display belongs to the whole indicator, so it is handled before the current row is
    // looked up and works without one.
    if (id == IDC_MI_TITLE_DISPLAY) {
        if (CProperty_INDICA* record = GetProperty_Indica())
            record->m_titleDisplayType = index;
        return;
    }
    const std::optional<LineTarget> target = currentTarget();
    if (!target)
        return;
    // The marker's index goes into option, which holds colours or a fill flag for other draw
    // types. The two bases have fields of their own.
    switch (id) {
    case IDC_MI_MARKER: *target->option = index; break;
    case IDC_MI_OSC_BASE: *target->colourBase = index; break;
    case IDC_MI_BAR_BASE: *target->barColourBase = index; break;
    default: break;
    }
}

// Stores a check as 0 or 1 in the record of the selected kind. Record and volume are looked up by
// kind, so a click that does not suit the selection finds a null pointer and changes nothing.
void CConfigMiniChartIndicateTab2::onChecked(UINT id)
{
    using namespace mini_frame;
    using namespace mini_frame_ids;
    const int checked = compact::IsChecked(*this, id) ? 1 : 0;
    const bool indicator = IsIndicaTypeObject(m_enSelKind);
    CProperty_INDICA* record = indicator ? GetProperty_Indica() : nullptr;
    CProperty_VOLUME* volume = m_enSelKind == kVolumeKind ? volumeRecord() : nullptr;
    switch (id) {
    case IDC_MI_DEFAULT_DECIMALS: {
        // ClickedDecimals is called whether or not there is a record; only storing its result
        // depends on one.
        const int decimals = mini_frame::ClickedDecimals(*this);
        if (record)
            record->m_floatingPoint = decimals;
        break;
    }
    // One check serves both layouts: an indicator stores it in m_showTitle, the volume in
    // m_volumeOption9.
    case IDC_MI_TITLE:
        if (record)
            record->m_showTitle = checked;
        else if (volume)
            volume->m_volumeOption9 = checked;
        break;
    // Both fill checks write the current row's option, which is a flag for draw types 1 and 4, the
    // two types that show them.
    case IDC_MI_FILL_BAR:
    case IDC_MI_FILL_MOUNT:
        if (const std::optional<LineTarget> target = currentTarget())
            *target->option = checked;
        break;
    case IDC_MI_SIGNAL_BUY_SELL:
        if (record)
            record->m_signalBuySell = checked;
        break;
    case IDC_MI_FILL_BAND:
        if (record)
            record->m_ichimokuBandFill = checked;
        break;
    // This flag and the price ratio below ask for more than an indicator type: the selection must
    // be of kIndicatorKind itself.
    case IDC_MI_PERIOD_SIGNAL:
        if (record && m_enSelKind == kIndicatorKind)
            record->m_nmaPeriodSignal = checked;
        break;
    case IDC_MI_CLOSE_RATIO:
        if (record && m_enSelKind == kIndicatorKind)
            record->m_nmaPriceRatio = checked;
        break;
    // From here on the checks belong to the volume, and the fields are the ones LoadVolume_Ctrl
    // reads for the same ids.
    case IDC_MI_MAX_MIN:
        if (volume)
            volume->m_volumeOption7 = checked;
        break;
    case IDC_MI_VOLUME_3D:
        if (volume)
            volume->m_volumeOption11 = checked;
        break;
    case IDC_MI_LAST_VALUE:
        if (volume)
            volume->m_volumeOption12 = checked;
        break;
    case IDC_MI_UP_FILL:
        if (volume)
            volume->m_barGroup1Fill = checked;
        break;
    case IDC_MI_DOWN_FILL:
        if (volume)
            volume->m_barGroup2Fill = checked;
        break;
    case IDC_MI_SAME_FILL:
        if (volume)
            volume->m_barGroup3Fill = checked;
        break;
    default:
        break;
    }
}

// Text that gives no number leaves the record as it is. The edit also changes when the tab fills
// it on loading, so isUserEdit() must hold before a value is stored; a typed 3 then makes
// m_floatingPoint 3.
void CConfigMiniChartIndicateTab2::onDecimalsEdited()
{
    using namespace mini_frame_ids;
    const std::optional<int> decimals = mini_frame::TypedDecimals(*this);
    if (!decimals || !isUserEdit() || !hasSelection() || !IsIndicaTypeObject(m_enSelKind))
        return;
    if (CProperty_INDICA* record = GetProperty_Indica())
        record->m_floatingPoint = *decimals;
}

// Runs when a picker closes. The id decides which field gets the colour, and an id without a case
// is ignored.
void CConfigMiniChartIndicateTab2::onColour(UINT id, COLORREF colour)
{
    using namespace mini_frame;
    using namespace mini_frame_ids;
    const std::optional<LineTarget> target = currentTarget();
    CProperty_VOLUME* volume = volumeRecord();
    switch (id) {
    // The current row comes first; the volume's line takes the colour only when the volume is what
    // is selected.
    case IDC_MI_LINE_COLOUR:
        if (target)
            *target->colour = colour;
        else if (m_enSelKind == kVolumeKind && volume)
            volume->m_volumeOption4 = qint32(colour);
        break;
    // Type 1 keeps its colours in bar1 and bar2 because its option is the fill flag. Storing a
    // colour there would tick the fill for any colour but black, whose value is 0.
    case IDC_MI_EXTRA_COLOUR1:
        if (target)
            *(*target->drawType == 1 ? target->bar1 : target->option) = qint32(colour);
        break;
    case IDC_MI_EXTRA_COLOUR2:
        if (target)
            *(*target->drawType == 1 ? target->bar2 : target->option2) = qint32(colour);
        break;
    // These six pickers appear with the volume layout. They write to the same group fields that
    // LoadVolume_Ctrl reads: group 1 for up, 2 for down, 3 for same.
    case IDC_MI_UP_OUT:
        if (volume)
            volume->m_barGroup1OutlineColor = colour;
        break;
    case IDC_MI_UP_IN:
        if (volume)
            volume->m_barGroup1InsideColor = colour;
        break;
    case IDC_MI_DOWN_OUT:
        if (volume)
            volume->m_barGroup2OutlineColor = colour;
        break;
    case IDC_MI_DOWN_IN:
        if (volume)
            volume->m_barGroup2InsideColor = colour;
        break;
    case IDC_MI_SAME_OUT:
        if (volume)
            volume->m_barGroup3OutlineColor = colour;
        break;
    case IDC_MI_SAME_IN:
        if (volume)
            volume->m_barGroup3InsideColor = colour;
        break;
    default:
        break;
    }
}
