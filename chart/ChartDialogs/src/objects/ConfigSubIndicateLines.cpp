// The objects page's line editing: the current line of the line list (a one-line
// indicator's "Signal" row standing for its signal line), its colour, pen, draw type and the
// draw type's options, and the colours of every picker of the page.
#include "ChartDialogs/ConfigSubIndicate.h"

#include "objects/IndicaControls.h"

#include "ChartDialogs/ConfigSubIndicateIds.h"
#include "ChartDialogs/PropertyFILL.h"
#include "ChartDialogs/PropertyOPTIMIZE.h"
#include "ChartDialogs/PropertyPATTERN.h"
#include "ChartDialogs/PropertyREGION.h"
#include "ChartDialogs/PropertySIGNAL.h"
#include "ChartDialogs/PropertyYLAYER.h"
#include "ChartWidgets/ColourPicker.h"
#include "ChartWidgets/DrawTypeComboBox.h"
#include "ChartWidgets/ListNotify.h"
#include "ChartWidgets/ReportListCtrl.h"

namespace indica_lines {

using namespace indicate_page;
using namespace indica_controls;

// Horizontal bounds of a list row's check box, both inclusive: a click at x = 14 toggles the line,
// one at x = 15 only selects it.
constexpr int kCheckBoxLeft = 2;
constexpr int kCheckBoxRight = 14;

// A line's settings or the signal line's, and the target of a line-list row: the core's.
using indicator_core::LineTarget;

// The target holds pointers to the settings, so writing through it edits the record itself. It can
// be empty, and callers have to test it before use.
std::optional<LineTarget> Target(CProperty_INDICA* record, int line)
{
    return indicator_core::LineTargetOfRow(record, line);
}

} // namespace indica_lines

// The signal row is row 1 of an indicator with exactly one line, one past the end of m_lines. With
// two or more lines, row 1 is an ordinary line.
bool CConfigSubIndicate::onSignalRow() const
{
    return m_pCurIndica && m_pCurIndica->m_lines.size() == 1 && m_nCurLine == 1;
}

// Null on the signal row too, since index 1 is outside a list of one line. The pointer leads into
// m_lines and must not be kept across a change of that list's size.
CProperty_INDICA::CProperty_INDICA_SubDB* CConfigSubIndicate::currentLine() const
{
    CProperty_INDICA* record = selectedIndica();
    if (!record || m_nCurLine < 0 || m_nCurLine >= record->m_lines.size())
        return nullptr;
    return &record->m_lines[m_nCurLine];
}

// Makes a line current and shows its settings in the page's controls, without writing to the
// record. The filling guard lives until the function returns, so it covers every control set
// below.
void CConfigSubIndicate::SelectLogicListNames(int line)
{
    using namespace indica_lines;
    if (!m_pCurIndica)
        return;
    const FillingControls filling(m_nFilling);
    auto* list = Item<CReportListCtrl>(*this, IDC_LINE_LIST);
    if (line != m_nCurLine && list) {
        m_nCurLine = line;
        // The list selects one row at a time: making the line's row current selects it alone
        // (and a line without a row, none): one change of selection, where clearing it first
        // made two.
        list->setCurrentItem(list->Row(line));
        list->viewport()->update();
    }
    CProperty_INDICA& record = *m_pCurIndica;
    const qsizetype lines = record.m_lines.size();
    // With one line, row 0 is the line and row 1 its signal. Indicators with more lines take
    // neither branch below, so their signal controls are not touched here.
    const bool signalRow = lines == 1 && m_nCurLine >= lines;
    auto* drawTypes = Item<CDrawTypeComboBox>(*this, IDC_DRAW_TYPE);
    const std::initializer_list<UINT> signalControls = {IDC_SIGNAL_CALC_LABEL, IDC_SIGNAL_CALC, IDC_SIGNAL_PERIOD,
                                                        IDC_SIGNAL_PERIOD_SPIN, IDC_SIGNAL_PERIOD_LABEL};
    if (!signalRow && lines == 1) {
        showControls(signalControls, false);
        showControls({IDC_SIGNAL_BUY_SELL}, false);
        if (drawTypes)
            drawTypes->SetDefaultDrawTypes(5, 0);
    } else if (signalRow) {
        showControls(signalControls, true);
        if (drawTypes)
            drawTypes->SetDefaultDrawTypes(5, 1);
        setText(IDC_SIGNAL_PERIOD, QString::number(record.m_signalPeriod));
        setComboIndex(IDC_SIGNAL_CALC, record.m_signalMAType);
        showControls({IDC_SIGNAL_BUY_SELL}, true);
        setChecked(IDC_SIGNAL_BUY_SELL, record.m_signalBuySell);
    }
    if (lines == 1)
        showVariableSlots(record, !signalRow);

    // Without a target the function ends with the row and signal controls already updated, and the
    // pen, colour and draw type controls as they were.
    const std::optional<LineTarget> target = Target(&record, m_nCurLine);
    if (!target)
        return;
    if (auto* style = Item<CLineStyleComboBox>(*this, IDC_LINE_STYLE))
        style->SetCurLineStyle(DWORD(*target->style));
    if (auto* weight = Item<CLineThickComboBox>(*this, IDC_LINE_WEIGHT))
        weight->SetCurLineThick(*target->width);
    // Set after SetDefaultDrawTypes above, so that the line's own type is the last thing put into
    // the combo.
    if (drawTypes)
        drawTypes->SetCurDrawType(*target->drawType);
    setColour(IDC_LINE_COLOUR, *target->colour);
    // All draw type options are hidden first and each case shows its own again; a type without a
    // case therefore ends with none.
    showControls({IDC_DRAW_BASE, IDC_BAR_BASE, IDC_DRAW_COLOUR2, IDC_DRAW_COLOUR1, IDC_MARKER, IDC_DRAW_FORM_LABEL,
                  IDC_DRAW_FILL, IDC_DRAW_FILL2},
                 false);
    // The first colour goes to the picker numbered 2 and the second to the one numbered 1.
    // OnCloseUp writes them back by the same crossing, so both places must change together.
    const auto colours = [&](COLORREF first, COLORREF second) {
        setText(IDC_DRAW_FORM_LABEL, QStringLiteral("색상"));
        showControls({IDC_DRAW_FORM_LABEL, IDC_DRAW_COLOUR2, IDC_DRAW_COLOUR1}, true);
        setColour(IDC_DRAW_COLOUR2, first);
        setColour(IDC_DRAW_COLOUR1, second);
    };
    // The option field changes meaning with the draw type: a check for types 1 and 4, a colour for
    // 2, 6 and 9, a marker index for 3. A value left from one type must not be read as another's.
    switch (*target->drawType) {
    case 1:
        // Type 1 takes its two colours from the bar fields because option already holds its fill
        // check.
        colours(COLORREF(*target->bar1), COLORREF(*target->bar2));
        showControls({IDC_BAR_BASE, IDC_DRAW_FILL}, true);
        setComboIndex(IDC_BAR_BASE, *target->barColourBase);
        setChecked(IDC_DRAW_FILL, *target->option);
        break;
    case 2:
    case 9:
        colours(COLORREF(*target->option), COLORREF(*target->option2));
        showControls({IDC_DRAW_BASE}, true);
        setComboIndex(IDC_DRAW_BASE, *target->colourBase);
        break;
    case 6:
        colours(COLORREF(*target->option), COLORREF(*target->option2));
        break;
    case 3:
        setText(IDC_DRAW_FORM_LABEL, QStringLiteral("형식"));
        showControls({IDC_DRAW_FORM_LABEL, IDC_MARKER}, true);
        setComboIndex(IDC_MARKER, *target->option);
        break;
    case 4:
        showControls({IDC_DRAW_FILL2}, true);
        setChecked(IDC_DRAW_FILL2, *target->option);
        break;
    default:
        break;
    }
    SetListVCheck(m_nCurLine, *target->yValue == 1 ? 1 : 0);
}

// For a strategy, a click picks the entry whose colour, position and type are shown. For an
// indicator or cycle it picks the line, and toggles its value check when the click falls on the
// box.
void CConfigSubIndicate::onLineListClicked(int row, int x)
{
    using namespace indica_lines;
    auto* list = Item<CReportListCtrl>(*this, IDC_LINE_LIST);
    if (!list || list->GetItemCount() == 0 || row < 0)
        return;
    if (m_nSelKind == kStrategyKind) {
        CProperty_OPTIMIZE* strategy = selectedRecords().strategy;
        if (!strategy || row == m_nCurSignalEntry)
            return;
        // A strategy of the sell side lists its two entries first.
        const int side = strategy->m_frequency;
        // Sides 0 and 2 use the row as the entry; side 1 skips two entries, so its row 1 is entry
        // 3. Any other side keeps the current entry.
        const int entry = side == 0 || side == 2 ? row : side == 1 ? row + 2 : m_nCurSignalEntry;
        // Tested before m_nCurSignalEntry is assigned, so a row without an entry leaves the
        // current one in place.
        if (entry < 0 || entry >= strategy->m_lines.size())
            return;
        m_nCurSignalEntry = entry;
        const CProperty_OPTIMIZE::CProperty_OPTIMIZE_SubDB& shown = strategy->m_lines[entry];
        setColour(IDC_LINE_COLOUR, shown.m_color);
        setComboIndex(IDC_SIGNAL_POSITION, shown.m_subType2);
        setComboIndex(IDC_SIGNAL_TYPE, shown.m_subType);
        return;
    }
    if ((m_nSelKind != kIndicatorKind && m_nSelKind != kCycleKind) || !m_pCurIndica)
        return;
    // Set here already, so SelectLogicListNames below finds the line unchanged and skips moving
    // the list's selection; it only refreshes the controls.
    m_nCurLine = row;
    if (x >= kCheckBoxLeft && x <= kCheckBoxRight) {
        // The signal row has a target as well, so its check toggles the signal line's own value
        // flag. The record changes first, and SelectLogicListNames then draws the check from it.
        if (const std::optional<LineTarget> target = Target(m_pCurIndica, row)) {
            *target->yValue = *target->yValue ? 0 : 1;
            noteChange(0);
        }
    }
    SelectLogicListNames(row);
}

// Shows the options that belong to the chosen type, then stores the type and its default options
// in the current line or signal line.
void CConfigSubIndicate::onDrawTypeChosen()
{
    using namespace indica_lines;
    noteChange(0);
    auto* drawTypes = Item<CDrawTypeComboBox>(*this, IDC_DRAW_TYPE);
    if (!drawTypes)
        return;
    const int drawType = drawTypes->GetCurDrawType();
    {
        // The options of the new type show what they showed; the record gets the type's own.
        const FillingControls filling(m_nFilling);
        showDrawTypeOptions(drawType, nullptr);
    }
    // Type 9 reports change 2 on top of the plain change 0, the same code onPenChosen uses when a
    // style needs a recalculation.
    if (drawType == 9)
        noteChange(2);
    const std::optional<LineTarget> target = Target(selectedIndica(), m_nCurLine);
    if (!target)
        return;
    *target->drawType = drawType;
    // Replaces options left from the previous type, whose shared fields would otherwise be read
    // with the new type's meaning.
    indicator_core::ApplyDrawTypeDefaults(*target, drawType);
}

// Stores the pen after the style and weight combos have been corrected against each other.
// styleChosen tells which of the two the user changed.
void CConfigSubIndicate::onPenChosen(bool styleChosen)
{
    using namespace indica_lines;
    noteChange(0);
    const std::optional<indicator_core::PenCorrection> pen =
        CorrectPenCombos(*this, IDC_LINE_STYLE, IDC_LINE_WEIGHT, styleChosen);
    if (!pen)
        return;
    // The pen of the line or signal line, of the volume, or of a region, fill or pattern.
    qint32* style = nullptr;
    qint32* width = nullptr;
    const SelectedRecords records = selectedRecords();
    // The line target is tried first, and the other records only when there is none.
    const std::optional<LineTarget> target = Target(records.indicator, m_nCurLine);
    if (target) {
        style = target->style;
        width = target->width;
    } else if (records.volume) {
        style = &records.volume->m_volumeOption5;
        width = &records.volume->m_volumeOption6;
    } else if (records.region) {
        style = &records.region->m_style;
        width = &records.region->m_weight;
    } else if (records.fill) {
        style = &records.fill->m_style;
        width = &records.fill->m_weight;
    } else if (records.pattern) {
        style = &records.pattern->m_style;
        width = &records.pattern->m_weight;
    }
    // Nothing selected has a pen, so there is nowhere to store it.
    if (!style || !width)
        return;
    // Kept before StorePen overwrites the style, because the recalculation rule compares the old
    // style with the new one.
    const int old = *style;
    StorePen(*pen, styleChosen, *style, *width);
    const indicator_core::PenTarget line =
        target && target->signal ? indicator_core::PenTarget::SignalLine : indicator_core::PenTarget::Line;
    // Only a style change on an indicator's line or signal line can ask for a recalculation.
    // Weight changes, and the pens of volumes, regions, fills and patterns, stop at the plain
    // change noted above.
    if (styleChosen && target
        && indicator_core::StyleChangeNeedsRecalc(indicator_core::PenRecalcRule::ObjectsPage, line, old, *style))
        noteChange(2);
}

// The reverse of the draw type switch in SelectLogicListNames: it writes the changed option
// control back to the current line or signal line.
void CConfigSubIndicate::onDrawOptionChosen(UINT id)
{
    using namespace indica_lines;
    noteChange(0);
    if (!IsIndicaTypeObject(m_nSelKind))
        return;
    const std::optional<LineTarget> target = Target(selectedIndica(), m_nCurLine);
    if (!target)
        return;
    // Both fill checks and the marker combo write the same option field. They do not collide,
    // because each draw type shows just one of the three.
    switch (id) {
    case IDC_DRAW_FILL:
    case IDC_DRAW_FILL2: *target->option = IsChecked(*this, id) ? 1 : 0; break;
    case IDC_MARKER: *target->option = ComboIndex(*this, id); break;
    case IDC_DRAW_BASE: *target->colourBase = ComboIndex(*this, id); break;
    case IDC_BAR_BASE: *target->barColourBase = ComboIndex(*this, id); break;
    default: break;
    }
}

// Stores the colour of the picker that has closed in the field its id stands for. Returns -1 only
// when an indicator-type object is selected but has no record; in that case no change is noted.
LRESULT CConfigSubIndicate::OnCloseUp(WPARAM, LPARAM id)
{
    using namespace indica_lines;
    const auto* picker = Item<CColourPicker>(*this, UINT(id));
    if (!picker)
        return 0;
    const COLORREF colour = picker->GetColour();
    // Bound by position, so the names must follow the order of the fields in SelectedRecords.
    const auto [record, volume, strategy, signal, pattern, region, fill] = selectedRecords();
    const std::optional<LineTarget> target = Target(record, m_nCurLine);
    switch (UINT(id)) {
    case IDC_LINE_COLOUR:
        if (IsIndicaTypeObject(m_nSelKind) && !record)
            return -1;
        // One picker serves every kind of object: the line or signal line comes first, then
        // whichever record is selected. A strategy takes the colour in its current entry, if that
        // index is valid.
        if (target)
            *target->colour = colour;
        else if (volume)
            volume->m_volumeOption4 = qint32(colour);
        else if (signal)
            signal->m_color = colour;
        else if (region)
            region->m_color = colour;
        else if (fill)
            fill->m_color = colour;
        else if (pattern)
            pattern->m_color = colour;
        else if (strategy && m_nCurSignalEntry >= 0 && m_nCurSignalEntry < strategy->m_lines.size())
            strategy->m_lines[m_nCurSignalEntry].m_color = colour;
        break;
    case IDC_DRAW_COLOUR2:
        // Draw type 1 keeps its colours in the bar fields, the other types in option and option2,
        // matching how SelectLogicListNames reads them.
        if (target)
            *(*target->drawType == 1 ? target->bar1 : target->option) = qint32(colour);
        break;
    case IDC_DRAW_COLOUR1:
        if (target)
            *(*target->drawType == 1 ? target->bar2 : target->option2) = qint32(colour);
        break;
    case IDC_BAND_UP:
        if (record)
            record->m_ichimokuUpColor = colour;
        break;
    case IDC_BAND_DOWN:
        if (record)
            record->m_ichimokuDownColor = colour;
        break;
    case IDC_VOLUME_UP1:
    case IDC_VOLUME_UP2:
    case IDC_VOLUME_DOWN1:
    case IDC_VOLUME_DOWN2:
    case IDC_VOLUME_SAME1:
    case IDC_VOLUME_SAME2:
        if (volume) {
            // The two arrays run in parallel: the position of the id selects the field.
            // IDC_VOLUME_DOWN1 is at index 2 and so sets m_barGroup2OutlineColor. A new id needs
            // its field at the same position.
            COLORREF* field[] = {&volume->m_barGroup1OutlineColor, &volume->m_barGroup1InsideColor,
                                 &volume->m_barGroup2OutlineColor, &volume->m_barGroup2InsideColor,
                                 &volume->m_barGroup3OutlineColor, &volume->m_barGroup3InsideColor};
            const UINT ids[] = {IDC_VOLUME_UP1,   IDC_VOLUME_UP2,   IDC_VOLUME_DOWN1,
                                IDC_VOLUME_DOWN2, IDC_VOLUME_SAME1, IDC_VOLUME_SAME2};
            for (size_t k = 0; k < std::size(ids); ++k) {
                if (ids[k] == UINT(id))
                    *field[k] = colour;
            }
        }
        break;
    case IDC_RISE_COLOUR:
    case IDC_FALL_COLOUR:
        if (strategy)
            (UINT(id) == IDC_RISE_COLOUR ? strategy->m_profitLineColor : strategy->m_lossLineColor) = colour;
        break;
    default:
        break;
    }
    noteChange(0);
    return 0;
}

// Looks the record up afresh at each call through the volume block's pane, and gives null when
// there is no pane or it has no volume. The pane keeps ownership, so the pointer must not outlive
// its m_volume.
CProperty_VOLUME* CConfigSubIndicate::volumeRecord() const
{
    CProperty_YLAYER* pane = PaneAt(GetVolumeBlockIndex());
    return pane && pane->m_volume ? pane->m_volume.get() : nullptr;
}
