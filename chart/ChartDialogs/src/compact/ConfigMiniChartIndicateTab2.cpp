// The lines tab's set-up and display: the record's lines listed with their names' values,
// the first line's settings and the draw type's extras shown, or the volume's settings.
#include "ChartDialogs/ConfigMiniChartIndicateTab2.h"

#include "compact/CompactControls.h"
#include "compact/MiniIndicateDecimals.h"
#include "compact/MiniIndicateKinds.h"
#include "compact/MiniChartTypeTemplates.h"
#include "compact/SpinButtonCtrl.h"
#include "config/charttype/ChartTypeFields.h"
#include "framework/ListRowClicks.h"
#include "objects/IndicaControls.h"

#include "ChartDialogs/IndicatorCore.h"
#include "ChartDialogs/MiniIndicateFrameIds.h"
#include "ChartDialogs/PropertyBASE.h"

#include "ChartWidgets/ColourPicker.h"
#include "ChartWidgets/DrawTypeComboBox.h"
#include "ChartWidgets/LineStyleComboBox.h"
#include "ChartWidgets/LineThickComboBox.h"
#include "ChartWidgets/ListNotify.h"
#include "ChartWidgets/ReportListCtrl.h"

#include <QComboBox>
#include <QLabel>

#include <initializer_list>

namespace mini_lines {

using namespace mini_frame;
using namespace mini_frame_ids;

// The value of m_specialIndicator that makes HasBand accept a record whose logic name is not the
// one it tests for.
constexpr int kBandIndicator = 2;

// The comparison ignores case, so "BOX지표" and "box지표" match as well. LoadIndicaProperty gives such
// a record the short draw type list and locks the combo.
bool IsBox(const QString& name)
{
    return name.compare(QStringLiteral("Box지표"), Qt::CaseInsensitive) == 0;
}

// Either test is enough. The answer decides whether the band fill and period signal checks are
// shown, and whether LoadIndicaProperty fills them from the record.
bool HasBand(const CProperty_INDICA& record)
{
    return record.m_logicName == QStringLiteral("일목균형지표") || record.m_specialIndicator == kBandIndicator;
}

// The draw types' extras, hidden before a type shows its own.
constexpr std::initializer_list<UINT> kDrawExtras = {IDC_MI_FORM_LABEL, IDC_MI_EXTRA_COLOUR1, IDC_MI_EXTRA_COLOUR2,
                                                     IDC_MI_FILL_BAR,   IDC_MI_FILL_MOUNT,    IDC_MI_MARKER,
                                                     IDC_MI_OSC_BASE,   IDC_MI_BAR_BASE};
// Used for binding in OnInitDialog as well as for showing and hiding, so an id added here gets a
// colour picker and follows the volume layout without further code.
constexpr std::initializer_list<UINT> kVolumePickers = {IDC_MI_UP_OUT,   IDC_MI_UP_IN,   IDC_MI_DOWN_OUT,
                                                        IDC_MI_DOWN_IN,  IDC_MI_SAME_OUT, IDC_MI_SAME_IN};
// LoadIndicaDB_Ctrl hides these and ShowVolumeCtrlList shows them, which ties them to the volume
// layout.
constexpr std::initializer_list<UINT> kVolumeFills = {IDC_MI_UP_FILL, IDC_MI_DOWN_FILL, IDC_MI_SAME_FILL};

} // namespace mini_lines

using indica_controls::FillingControls;
using indica_controls::Item;

CConfigMiniChartIndicateTab2::CConfigMiniChartIndicateTab2(QWidget* parent)
    : CConfigMiniChartIndicatePane(mini_frame_ids::IDD_MINI_INDICATE_TAB2, parent)
{
}

CConfigMiniChartIndicateTab2::~CConfigMiniChartIndicateTab2() = default;

// The order matters: controls are bound, then the combos get their items, then the defaults select
// among those items, and the handlers are connected last so that this set-up does not run through
// them.
BOOL CConfigMiniChartIndicateTab2::OnInitDialog()
{
    using namespace mini_lines;
    CConfigMiniChartIndicatePane::OnInitDialog();
    BindDlgItem<CReportListCtrl>(IDC_MI_LINE_LIST);
    for (const UINT id : {IDC_MI_LINE_COLOUR, IDC_MI_EXTRA_COLOUR1, IDC_MI_EXTRA_COLOUR2})
        BindDlgItem<CColourPicker>(id);
    for (const UINT id : kVolumePickers)
        BindDlgItem<CColourPicker>(id);
    BindDlgItem<CLineStyleComboBox>(IDC_MI_LINE_STYLE);
    BindDlgItem<CLineThickComboBox>(IDC_MI_LINE_WEIGHT);
    BindDlgItem<CDrawTypeComboBox>(IDC_MI_DRAW_TYPE);
    for (const UINT id : {IDC_MI_MARKER, IDC_MI_OSC_BASE, IDC_MI_BAR_BASE, IDC_MI_TITLE_DISPLAY})
        BindDlgItem<QComboBox>(id);
    // The spin button works on the decimals edit as its buddy, so the two are joined here, before
    // InitLogicIndicaProperty sets up the decimals.
    if (auto* spin = BindDlgItem<CSpinButtonCtrl>(IDC_MI_DECIMALS_SPIN))
        spin->SetBuddy(Item<QLineEdit>(*this, IDC_MI_DECIMALS));
    // The items have to be in before InitIndicate runs, because setCurrentIndex on an empty
    // QComboBox leaves it at -1, with nothing selected.
    if (auto* display = Item<QComboBox>(*this, IDC_MI_TITLE_DISPLAY))
        display->addItems(chart_dialogs::MiniBindTitleDisplayItems());
    if (auto* osc = Item<QComboBox>(*this, IDC_MI_OSC_BASE))
        osc->addItems(chart_dialogs::MiniBindOscBaseItems());
    if (auto* bar = Item<QComboBox>(*this, IDC_MI_BAR_BASE))
        bar->addItems(chart_dialogs::MiniBindBarBaseItems());
    if (auto* marker = Item<QComboBox>(*this, IDC_MI_MARKER))
        marker->addItems(chart_dialogs::MiniBindMarkFormItems());
    InitIndicate();
    connectControls();
    return TRUE;
}

void CConfigMiniChartIndicateTab2::InitIndicate()
{
    InitLogicIndicaProperty();
}

// Puts the controls into a neutral state that needs no record. The loading methods later replace
// these values with those of the selected indicator or volume.
void CConfigMiniChartIndicateTab2::InitLogicIndicaProperty()
{
    using namespace mini_lines;
    // The guard lives until the method returns, so every control set below changes while the tab
    // counts as filling itself.
    const FillingControls filling(m_nFilling);
    mini_frame::InitDecimals(*this);
    compact::SetChecked(*this, IDC_MI_TITLE, true);
    if (auto* display = Item<QComboBox>(*this, IDC_MI_TITLE_DISPLAY))
        display->setCurrentIndex(0);
    if (auto* style = Item<CLineStyleComboBox>(*this, IDC_MI_LINE_STYLE))
        style->SetDefaultLineStyles(1, kPickerItemHeight);
    if (auto* weight = Item<CLineThickComboBox>(*this, IDC_MI_LINE_WEIGHT))
        weight->SetDefaultLineThicks(kPickerItemHeight);
    if (auto* drawTypes = Item<CDrawTypeComboBox>(*this, IDC_MI_DRAW_TYPE))
        drawTypes->SetDefaultDrawTypes(5, 0);
    if (auto* marker = Item<QComboBox>(*this, IDC_MI_MARKER))
        marker->setCurrentIndex(0);
    // COLORREF keeps red in the low byte, so 0x0000FF is pure red here and 0xFF0000 below is pure
    // blue.
    if (auto* first = Item<CColourPicker>(*this, IDC_MI_EXTRA_COLOUR1))
        first->SetColour(0x0000FF);
    if (auto* second = Item<CColourPicker>(*this, IDC_MI_EXTRA_COLOUR2))
        second->SetColour(0xFF0000);
    // This combo starts on its second entry, unlike the others here, which start on index 0.
    if (auto* osc = Item<QComboBox>(*this, IDC_MI_OSC_BASE))
        osc->setCurrentIndex(1);
    if (auto* bar = Item<QComboBox>(*this, IDC_MI_BAR_BASE))
        bar->setCurrentIndex(0);
    // Both base combos start hidden. showDrawTypeOptions brings one back when the draw type uses
    // it: the bar base for type 1, the other for types 2 and 9.
    compact::ShowItem(*this, IDC_MI_OSC_BASE, false);
    compact::ShowItem(*this, IDC_MI_BAR_BASE, false);
    compact::SetChecked(*this, IDC_MI_FILL_BAR, true);
    compact::SetChecked(*this, IDC_MI_FILL_MOUNT, true);
    if (auto* list = Item<CReportListCtrl>(*this, IDC_MI_LINE_LIST)) {
        // The width is taken from the viewport once, at this moment: a viewport 200 pixels wide
        // gives a column of 199.
        list->InsertColumn(0, QStringLiteral("목록"), LVCFMT_LEFT, list->viewport()->width() - 1);
        // SetListVCheck picks image 0 or 1 from this set for each row, so the set needs to hold
        // the clear box first and the ticked box second.
        list->SetSmallImages(list_rows::CheckImages(*list));
        list->SetShowSelAlways(true);
    }
}

// The current line goes back to row 0 before the base class does its part, so anything loaded from
// there starts with the first line as the one being edited.
void CConfigMiniChartIndicateTab2::InitDialogCtrl()
{
    m_nCurLine = 0;
    CConfigMiniChartIndicatePane::InitDialogCtrl();
    update();
}

// Returns 0 with no control touched when the record is null or its definition cannot be read, and
// 1 once the tab shows the record. It leaves m_nCurLine alone, so a caller that wants edits to go
// to the row selected on loading sets it to 0 first.
int CConfigMiniChartIndicateTab2::LoadIndicaDB_Ctrl(const QString& name, CProperty_INDICA* record)
{
    using namespace mini_lines;
    if (!record || !readIndicaDefinition(name, *record))
        return 0;
    const FillingControls filling(m_nFilling);
    // OnClickLogicListNames works through this pointer later, so the record has to stay alive for
    // as long as the tab lists its lines.
    m_pCurIndica = record;
    // LoadIndicaProperty only inserts rows, so without this the previous record's lines would
    // remain in the list.
    if (auto* list = Item<CReportListCtrl>(*this, IDC_MI_LINE_LIST))
        list->DeleteAllItems();
    // Everything that depends on the kind of record is hidden first and then shown where it
    // applies. Otherwise a check left by a volume or a band indicator would still be visible for
    // the next record.
    for (const UINT id : {IDC_MI_PERIOD_SIGNAL, IDC_MI_CLOSE_RATIO, IDC_MI_MAX_MIN, IDC_MI_VOLUME_3D, IDC_MI_LAST_VALUE,
                          IDC_MI_TYPE_LABEL, IDC_MI_FILL_BAND, IDC_MI_SIGNAL_BUY_SELL})
        compact::ShowItem(*this, id, false);
    for (const UINT id : kVolumeFills)
        compact::ShowItem(*this, id, false);
    for (const UINT id : kVolumePickers)
        compact::ShowItem(*this, id, false);
    // ChangeVolumeTypeCtrl may have disabled these three for a volume shown earlier, and an
    // indicator's line needs them usable again.
    for (const UINT id : {IDC_MI_LINE_COLOUR, IDC_MI_LINE_STYLE, IDC_MI_LINE_WEIGHT})
        compact::EnableItem(*this, id, true);
    // The average family skips this block. For other indicators it brings back what
    // ShowVolumeCtrlList hid, such as the list, the draw type and the decimals.
    if (!indicator_core::IsAverageFamily(record->m_logicName)) {
        if (HasBand(*record)) {
            compact::ShowItem(*this, IDC_MI_FILL_BAND, true);
            compact::ShowItem(*this, IDC_MI_PERIOD_SIGNAL, true);
        }
        for (const UINT id : {IDC_MI_LINE_LIST, IDC_MI_LINE_COLOUR, IDC_MI_LINE_STYLE, IDC_MI_LINE_WEIGHT,
                              IDC_MI_DRAW_TYPE, IDC_MI_COLOUR_LABEL, IDC_MI_STYLE_LABEL, IDC_MI_WEIGHT_LABEL,
                              IDC_MI_DRAW_LABEL, IDC_MI_TITLE, IDC_MI_DEFAULT_DECIMALS, IDC_MI_TITLE_DISPLAY,
                              IDC_MI_DECIMALS, IDC_MI_DECIMALS_SPIN})
            compact::ShowItem(*this, id, true);
    }
    // The callee sets up its own filling guard while this one is still alive, so the guards have
    // to nest.
    LoadIndicaProperty(record);
    return 1;
}

// Fills the controls in stages: the indicator's own flags, the list rows, the choice of draw
// types, and last the pen and extras of the first line. The average family leaves after the flags.
void CConfigMiniChartIndicateTab2::LoadIndicaProperty(CProperty_INDICA* record)
{
    using namespace mini_lines;
    if (!record)
        return;
    const FillingControls filling(m_nFilling);
    const QString& name = record->m_logicName;
    // A ten-row average skips this, so its m_floatingPoint is not shown and the decimals controls
    // keep what they had.
    if (!indicator_core::IsTenRowAverage(name))
        mini_frame::ShowDecimals(*this, record->m_floatingPoint);
    compact::SetChecked(*this, IDC_MI_TITLE, record->m_showTitle != 0);
    // A stored type beyond the combo's items selects nothing: with 3 items, type 2 selects the
    // last one and type 3 gives -1.
    if (auto* display = Item<QComboBox>(*this, IDC_MI_TITLE_DISPLAY))
        display->setCurrentIndex(record->m_titleDisplayType < display->count() ? record->m_titleDisplayType : -1);
    // Draw type -1 matches no case in showDrawTypeOptions, so the call hides every extra. No rows
    // are listed for these indicators.
    if (indicator_core::IsAverageFamily(name)) {
        showDrawTypeOptions(-1, nullptr);
        compact::SetChecked(*this, IDC_MI_PERIOD_SIGNAL, record->m_nmaPeriodSignal != 0);
        if (name == QStringLiteral("가격이동평균"))
            compact::SetChecked(*this, IDC_MI_CLOSE_RATIO, record->m_nmaPriceRatio != 0);
        return;
    }

    auto* list = Item<CReportListCtrl>(*this, IDC_MI_LINE_LIST);
    const qsizetype lines = record->m_lines.size();
    // Built once, ahead of the loop, because all lines of the record expand their names with the
    // same parameter values.
    const QList<indicator_core::PlaceholderVariable> variables = indicator_core::PlaceholderVariables(
        m_dbIndica.m_variables, record->m_params, indicator_core::PlaceholderValues::Record);
    for (qsizetype i = 0; i < lines; ++i) {
        const CProperty_INDICA::CProperty_INDICA_SubDB& line = record->m_lines[i];
        // A sole line without a name borrows the indicator's: one unnamed line of "RSI" is listed
        // as "RSI". With two or more lines an empty name stays empty.
        const QString& text = lines == 1 && line.m_lineName.isEmpty() ? name : line.m_lineName;
        // The row number equals the index in m_lines, and m_nCurLine later finds the line by that
        // number, so the rows must not be sorted or skipped.
        SetElmListItem(int(i), indicator_core::ExpandPlaceholders(text, variables, indicator_core::kNoLengthLimit).text,
                       line.m_lineValue3);
    }
    // The signal line is no entry of m_lines. It takes row 1, below the record's line, and its
    // tick comes from a field of the record itself.
    if (ListsSignalLine(*record))
        SetElmListItem(1, QStringLiteral("Signal"), record->m_signalSetting15);
    // Selecting row 0 matches the settings shown below, which are those of m_lines[0].
    if (list && list->GetItemCount() > 0) {
        list->setFocus();
        list->setCurrentItem(list->Row(0));
    }

    auto* drawTypes = Item<CDrawTypeComboBox>(*this, IDC_MI_DRAW_TYPE);
    if (drawTypes) {
        // Series drawn like a price offer the line and the candles only.
        if (record->m_objectKind == kCompareKind || record->m_objectKind == kMarketKind || IsBox(name)) {
            // The item count tells which list is loaded: more than two means the full one. The
            // list is rebuilt only when it has to change, and the cycle is set before the rebuild.
            if (drawTypes->count() > 2) {
                drawTypes->SetDrawTypeCycle(1);
                drawTypes->SetDefaultDrawTypes(5, 0);
            }
            // For a Box record the draw type can be seen but not changed. The other records of
            // this branch may still choose between the two entries.
            drawTypes->setEnabled(!IsBox(name));
        } else {
            // Undoes the lock that a Box record or a volume may have left. A count of exactly 2
            // means the short list is still loaded and the full one must return.
            drawTypes->setEnabled(true);
            if (drawTypes->count() == 2) {
                drawTypes->SetDrawTypeCycle(0);
                drawTypes->SetDefaultDrawTypes(5, 0);
            }
        }
    }
    if (HasBand(*record))
        compact::SetChecked(*this, IDC_MI_PERIOD_SIGNAL, record->m_nmaPeriodSignal != 0);
    // A record without lines keeps the pickers as they are and shows no extras.
    if (lines > 0) {
        const indicator_core::LineTarget first = indicator_core::TargetOfLine(record->m_lines[0]);
        showRow(first);
    } else {
        showDrawTypeOptions(-1, nullptr);
    }
    // The band fill check is not among kDrawExtras, so the showDrawTypeOptions call above does not
    // hide it again.
    if (HasBand(*record))
        compact::SetChecked(*this, IDC_MI_FILL_BAND, record->m_ichimokuBandFill != 0);
}

// Copies one row's settings into the controls. The target's members point into the record and are
// read without a null test, so pass only a complete target. Both callers hold a filling guard
// around the call.
void CConfigMiniChartIndicateTab2::showRow(const indicator_core::LineTarget& target)
{
    using namespace mini_lines;
    if (auto* colour = Item<CColourPicker>(*this, IDC_MI_LINE_COLOUR))
        colour->SetColour(*target.colour);
    if (auto* style = Item<CLineStyleComboBox>(*this, IDC_MI_LINE_STYLE))
        style->SetCurLineStyle(DWORD(*target.style));
    if (auto* weight = Item<CLineThickComboBox>(*this, IDC_MI_LINE_WEIGHT))
        weight->SetCurLineThick(*target.width);
    if (auto* drawTypes = Item<CDrawTypeComboBox>(*this, IDC_MI_DRAW_TYPE))
        drawTypes->SetCurDrawType(*target.drawType);
    // Passing the target makes the extras take the record's values. Without one, only their
    // visibility would change.
    showDrawTypeOptions(*target.drawType, &target);
}

// Hides all extras, then shows those of the given draw type. With a target they are also filled
// from it; with null they keep their present contents. A type without a case, such as 0 or -1,
// ends with no extras visible.
void CConfigMiniChartIndicateTab2::showDrawTypeOptions(int drawType, const indicator_core::LineTarget* target)
{
    using namespace mini_lines;
    for (const UINT id : kDrawExtras)
        compact::ShowItem(*this, id, false);
    const auto setColour = [this](UINT id, qint32 colour) {
        if (auto* picker = Item<CColourPicker>(*this, id))
            picker->SetColour(COLORREF(colour));
    };
    // An index past the last item selects nothing instead of leaving the former choice standing,
    // which would show a value the record does not have.
    const auto setIndex = [this](UINT id, int index) {
        if (auto* combo = Item<QComboBox>(*this, id))
            combo->setCurrentIndex(index < combo->count() ? index : -1);
    };
    // The two pointers are followed only when there is a target, which is why the callers may pass
    // null for both without one. The label is set each time because type 3 uses the same label for
    // its marker form.
    const auto showColours = [&](const qint32* first, const qint32* second) {
        if (auto* label = Item<QLabel>(*this, IDC_MI_FORM_LABEL))
            label->setText(QStringLiteral("색상"));
        for (const UINT id : {IDC_MI_FORM_LABEL, IDC_MI_EXTRA_COLOUR1, IDC_MI_EXTRA_COLOUR2})
            compact::ShowItem(*this, id, true);
        if (target) {
            setColour(IDC_MI_EXTRA_COLOUR1, *first);
            setColour(IDC_MI_EXTRA_COLOUR2, *second);
        }
    };
    // The meaning of the target's option depends on the type: a fill flag for 1 and 4, a colour
    // for 2, 6 and 9, a marker index for 3. Type 1 therefore keeps its colours apart, in bar1 and
    // bar2. onColour, onChecked and onOptionChosen must follow the same layout.
    switch (drawType) {
    case 1:
        showColours(target ? target->bar1 : nullptr, target ? target->bar2 : nullptr);
        compact::ShowItem(*this, IDC_MI_FILL_BAR, true);
        compact::ShowItem(*this, IDC_MI_BAR_BASE, true);
        if (target) {
            compact::SetChecked(*this, IDC_MI_FILL_BAR, *target->option != 0);
            setIndex(IDC_MI_BAR_BASE, *target->barColourBase);
        }
        break;
    case 2:
    case 9:
        showColours(target ? target->option : nullptr, target ? target->option2 : nullptr);
        compact::ShowItem(*this, IDC_MI_OSC_BASE, true);
        if (target)
            setIndex(IDC_MI_OSC_BASE, *target->colourBase);
        break;
    // Takes the same two colours as types 2 and 9, but has no base to choose, so that combo stays
    // hidden.
    case 6:
        showColours(target ? target->option : nullptr, target ? target->option2 : nullptr);
        break;
    case 3:
        if (auto* label = Item<QLabel>(*this, IDC_MI_FORM_LABEL))
            label->setText(QStringLiteral("형식"));
        compact::ShowItem(*this, IDC_MI_FORM_LABEL, true);
        compact::ShowItem(*this, IDC_MI_MARKER, true);
        if (target)
            setIndex(IDC_MI_MARKER, *target->option);
        break;
    case 4:
        compact::ShowItem(*this, IDC_MI_FILL_MOUNT, true);
        if (target)
            compact::SetChecked(*this, IDC_MI_FILL_MOUNT, *target->option != 0);
        break;
    default:
        break;
    }
}

// Inserts a row and then sets its tick, which needs the row to exist. A missing list or a refused
// insertion ends the call with nothing ticked.
void CConfigMiniChartIndicateTab2::SetElmListItem(int row, const QString& text, int checked)
{
    using namespace mini_lines;
    auto* list = Item<CReportListCtrl>(*this, IDC_MI_LINE_LIST);
    if (!list || list->InsertItem(row, text) < 0)
        return;
    list->SetItemText(row, 0, text);
    SetListVCheck(row, checked);
}

// Only the value 1 counts as checked; 0 or any other number shows a clear box.
void CConfigMiniChartIndicateTab2::SetListVCheck(int row, int checked)
{
    using namespace mini_lines;
    // The row's check box is its state image: 2 checked, 1 clear.
    auto* list = Item<CReportListCtrl>(*this, IDC_MI_LINE_LIST);
    if (!list)
        return;
    // The state image index sits in bits 12 to 15, so checked gives 2 << 12 = 0x2000 and clear
    // gives 0x1000. The mask keeps the row's other state bits, such as its selection, unchanged.
    list->SetItemState(row, (checked == 1 ? 2u : 1u) << 12, LVIS_STATEIMAGEMASK);
    list->SetRowImage(row, checked == 1 ? 1 : 0);
}

// The counterpart of the showing and hiding in LoadIndicaDB_Ctrl. It changes visibility only;
// values and enabled states come from LoadVolume_Ctrl and ChangeVolumeTypeCtrl.
void CConfigMiniChartIndicateTab2::ShowVolumeCtrlList()
{
    using namespace mini_lines;
    for (const UINT id : {IDC_MI_FORM_LABEL, IDC_MI_EXTRA_COLOUR2, IDC_MI_EXTRA_COLOUR1, IDC_MI_OSC_BASE,
                          IDC_MI_BAR_BASE, IDC_MI_TYPE_LABEL, IDC_MI_FILL_BAND, IDC_MI_SIGNAL_BUY_SELL,
                          IDC_MI_DRAW_TYPE, IDC_MI_LINE_LIST, IDC_MI_DRAW_LABEL, IDC_MI_DEFAULT_DECIMALS,
                          IDC_MI_TITLE_DISPLAY, IDC_MI_DECIMALS, IDC_MI_DECIMALS_SPIN})
        compact::ShowItem(*this, id, false);
    for (const UINT id : {IDC_MI_COLOUR_LABEL, IDC_MI_STYLE_LABEL, IDC_MI_WEIGHT_LABEL, IDC_MI_LINE_COLOUR,
                          IDC_MI_LINE_STYLE, IDC_MI_LINE_WEIGHT, IDC_MI_TITLE, IDC_MI_MAX_MIN, IDC_MI_VOLUME_3D,
                          IDC_MI_LAST_VALUE})
        compact::ShowItem(*this, id, true);
    for (const UINT id : kVolumeFills)
        compact::ShowItem(*this, id, true);
    for (const UINT id : kVolumePickers)
        compact::ShowItem(*this, id, true);
}

// The layout switches to the volume's controls before the record is looked up, so it has changed
// even when the result is 0. The result is 1 once the controls hold the record's values.
int CConfigMiniChartIndicateTab2::LoadVolume_Ctrl()
{
    using namespace mini_lines;
    const FillingControls filling(m_nFilling);
    ShowVolumeCtrlList();
    const int layer = GetVolumeBlockIndex();
    // A negative index means there is no volume block, and m_nSelYLayer then keeps its former
    // value.
    if (layer < 0)
        return 0;
    m_nSelYLayer = layer;
    const CProperty_VOLUME* volume = volumeRecord();
    if (!volume)
        return 0;
    const auto setColour = [this](UINT id, qint32 colour) {
        if (auto* picker = Item<CColourPicker>(*this, id))
            picker->SetColour(COLORREF(colour));
    };
    setColour(IDC_MI_LINE_COLOUR, volume->m_volumeOption4);
    if (auto* style = Item<CLineStyleComboBox>(*this, IDC_MI_LINE_STYLE))
        style->SetCurLineStyle(DWORD(volume->m_volumeOption5));
    if (auto* weight = Item<CLineThickComboBox>(*this, IDC_MI_LINE_WEIGHT))
        weight->SetCurLineThick(volume->m_volumeOption6);
    // Each check reads the field that onChecked writes for the same id, so a change to one of
    // these pairs has to be made in both places.
    compact::SetChecked(*this, IDC_MI_TITLE, volume->m_volumeOption9 != 0);
    compact::SetChecked(*this, IDC_MI_MAX_MIN, volume->m_volumeOption7 != 0);
    compact::SetChecked(*this, IDC_MI_VOLUME_3D, volume->m_volumeOption11 != 0);
    compact::SetChecked(*this, IDC_MI_LAST_VALUE, volume->m_volumeOption12 != 0);
    compact::SetChecked(*this, IDC_MI_UP_FILL, volume->m_barGroup1Fill != 0);
    compact::SetChecked(*this, IDC_MI_DOWN_FILL, volume->m_barGroup2Fill != 0);
    compact::SetChecked(*this, IDC_MI_SAME_FILL, volume->m_barGroup3Fill != 0);
    // Bar groups 1, 2 and 3 belong to the up, down and same rows, each with an outline and an
    // inside colour. The casts to qint32 and back to COLORREF leave the bits as they are.
    setColour(IDC_MI_UP_OUT, qint32(volume->m_barGroup1OutlineColor));
    setColour(IDC_MI_UP_IN, qint32(volume->m_barGroup1InsideColor));
    setColour(IDC_MI_DOWN_OUT, qint32(volume->m_barGroup2OutlineColor));
    setColour(IDC_MI_DOWN_IN, qint32(volume->m_barGroup2InsideColor));
    setColour(IDC_MI_SAME_OUT, qint32(volume->m_barGroup3OutlineColor));
    setColour(IDC_MI_SAME_IN, qint32(volume->m_barGroup3InsideColor));
    ChangeVolumeTypeCtrl(volume->m_volumeOption2, volume->m_volumeOption3);
    return 1;
}

// Sets enabled states only, by the volume's type and condition. Visibility and values are left as
// they are.
void CConfigMiniChartIndicateTab2::ChangeVolumeTypeCtrl(int volumeType, int condition)
{
    using namespace mini_lines;
    const CProperty_BASE* chart = GetChart();
    // True only for period type 0 with a unit of 1. Without a chart it is false.
    const bool oneTick = chart && chart_type::PeriodType(*chart) == 0 && chart_type::PeriodUnit(*chart) == 1;
    const indicator_core::VolumeControls states =
        indicator_core::VolumeControlStates(volumeType, condition, oneTick, indicator_core::VolumeRule::CompactFrame);
    for (const UINT id :
         {IDC_MI_UP_FILL, IDC_MI_UP_OUT, IDC_MI_UP_IN, IDC_MI_DOWN_FILL, IDC_MI_DOWN_OUT, IDC_MI_DOWN_IN})
        compact::EnableItem(*this, id, states.risingFalling);
    for (const UINT id : {IDC_MI_SAME_FILL, IDC_MI_SAME_OUT, IDC_MI_SAME_IN})
        compact::EnableItem(*this, id, states.unchanged);
    // These states are optional: an empty one leaves the controls as they were, while one holding
    // false disables them. The test is for presence, and the value is read separately.
    if (states.line) {
        for (const UINT id : {IDC_MI_LINE_COLOUR, IDC_MI_LINE_STYLE, IDC_MI_LINE_WEIGHT})
            compact::EnableItem(*this, id, *states.line);
    }
    // The draw type combo is hidden in the volume layout but keeps this state, which is why
    // LoadIndicaProperty sets it anew for an indicator.
    if (states.drawType)
        compact::EnableItem(*this, IDC_MI_DRAW_TYPE, *states.drawType);
    if (states.gradient)
        compact::EnableItem(*this, IDC_MI_VOLUME_3D, *states.gradient);
}

// Puts the indicator back to its definition and reloads the tab from the record. If the reset does
// not succeed, the list, the current row and the settings all stay as they are.
void CConfigMiniChartIndicateTab2::InitLogicIndicaInfo()
{
    if (!resetFromDefinition())
        return;
    // The list shows row 0 after the reset, and its settings are the ones edited.
    m_nCurLine = 0;
    LoadIndicaDB_Ctrl(m_strSelName, GetProperty_Indica());
}
