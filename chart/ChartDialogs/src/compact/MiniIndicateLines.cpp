// The single-page object dialog's line editing: the current row of the line list (a
// one-line indicator's "Signal" row standing for its signal line, a strategy's rows for its
// signal marks), the target's colour, pen, draw type and the draw type's options, and the
// colours every picker of the dialog reports.
#include "ChartDialogs/ConfigMiniChartIndicate.h"

#include "compact/MiniIndicateSupport.h"
#include "objects/IndicaControls.h"

#include "ChartDialogs/IndicatorCore.h"
#include "ChartDialogs/ObjectFieldNames.h"
#include "ChartDialogs/PropertyBASE.h"
#include "ChartWidgets/ColourPicker.h"
#include "ChartWidgets/DrawTypeComboBox.h"
#include "ChartWidgets/LineStyleComboBox.h"
#include "ChartWidgets/LineThickComboBox.h"
#include "ChartWidgets/ReportListCtrl.h"
#include "ChartWidgets/SignalTypeComboBox.h"

#include <optional>

namespace mini_indicate_lines {

using namespace mini_indicate;

// The settings of the current row's target, a line or the signal line: the core's.
using indicator_core::LineTarget;

// An empty result means the row has no line behind it. Callers here then return, fall back to
// defaults or try the volume, region or fill instead, so the optional has to be tested before any
// of its pointers is used.
std::optional<LineTarget> TargetOf(CProperty_INDICA* record, int line)
{
    return indicator_core::LineTargetOfRow(record, line);
}

// The two colours of draw types 2, 6 and 9: red and blue.
bool HasOptionColours(int drawType)
{
    // For these types a line's option and option2 hold colours; types 1 and 4 use option as a flag
    // and type 3 as a marker index. The same stored number therefore means something else once the
    // draw type changes.
    return drawType == 2 || drawType == 6 || drawType == 9;
}

} // namespace mini_indicate_lines

// Reads the two options according to the draw type: a flag for 1 and 4, a combo index for 3, two
// colours for 2, 6 and 9. Types 0 and 5 have no options and end with the whole set hidden. This
// only fills controls; storing is left to the handlers below.
void CConfigMiniChartIndicate::showDrawOptions(int drawType, int option1, int option2)
{
    using namespace mini_indicate_lines;
    // Types 7 and 8 (and unknown ones) leave the options as they are.
    if (drawType == 7 || drawType == 8 || drawType < 0 || drawType > 9)
        return;
    // The whole set is hidden first because the types share controls: IDC_DRAW_FORM_LABEL serves
    // both the marker and the colours, and controls of the type shown before would otherwise stay
    // on screen.
    showItems(kDrawOptions, false);
    switch (drawType) {
    case 1:
        showItems({IDC_DRAW_FILL}, true);
        setChecked(IDC_DRAW_FILL, option1 != 0);
        break;
    case 4:
        showItems({IDC_DRAW_FILL2}, true);
        setChecked(IDC_DRAW_FILL2, option1 != 0);
        break;
    case 3:
        setText(IDC_DRAW_FORM_LABEL, QStringLiteral("형식"));
        showItems({IDC_DRAW_FORM_LABEL, IDC_MARKER}, true);
        setComboIndex(IDC_MARKER, option1);
        break;
    case 2:
    case 6:
    case 9:
        setText(IDC_DRAW_FORM_LABEL, QStringLiteral("색상"));
        showItems({IDC_DRAW_FORM_LABEL, IDC_OPTION_COLOUR1, IDC_OPTION_COLOUR2}, true);
        // COLORREF keeps red in the low byte, so an option of 0x0000FF (255) shows as red and
        // 0xFF0000 as blue.
        setColour(IDC_OPTION_COLOUR1, COLORREF(option1));
        setColour(IDC_OPTION_COLOUR2, COLORREF(option2));
        break;
    default:
        break;
    }
}

// Puts the current row's line or signal line into the pen, draw type, colour and option controls.
// It reads through m_pCurIndica, the record last loaded, while the handlers that store go through
// selectedIndica(). With no target the controls keep what they show.
void CConfigMiniChartIndicate::showLineTarget()
{
    using namespace mini_indicate_lines;
    const std::optional<mini_indicate_lines::LineTarget> target = TargetOf(m_pCurIndica, m_nCurLine);
    if (!target)
        return;
    setPen(*target->style, *target->width);
    if (auto* draw = indica_controls::Item<CDrawTypeComboBox>(*this, IDC_DRAW_TYPE))
        draw->SetCurDrawType(*target->drawType);
    // Types 7 and 8 leave the colour box as it was, just as showDrawOptions leaves their options
    // alone.
    if (*target->drawType != 7 && *target->drawType != 8)
        setColour(IDC_LINE_COLOUR, *target->colour);
    showDrawOptions(*target->drawType, *target->option, *target->option2);
}

// Moves the current row and refills the controls from it. A click on the row that is already
// current does nothing, which is why the loaders set the current row to 0 and fill the first row's
// values themselves.
void CConfigMiniChartIndicate::OnClickLogicListNames(int row)
{
    using namespace mini_indicate_lines;
    const auto* list = indica_controls::Item<CReportListCtrl>(*this, IDC_LINE_LIST);
    if (!list || list->GetItemCount() == 0 || row < 0)
        return;
    // Holds m_nFilling until the function returns, so the whole refill below happens within one
    // guard.
    const indica_controls::FillingControls filling(m_nFilling);
    if (m_enSelKind == kStrategy) {
        // A row without its signal mark shows nothing.
        if (row == m_nCurOptimizeLine || !m_pCurOptimize || row >= m_pCurOptimize->m_lines.size())
            return;
        // From here on OnCloseUp stores a chosen colour into this mark, so the index moves only
        // after the row was checked against m_lines.
        m_nCurOptimizeLine = row;
        const CProperty_OPTIMIZE::CProperty_OPTIMIZE_SubDB& mark = m_pCurOptimize->m_lines[row];
        setColour(IDC_LINE_COLOUR, mark.m_color);
        setComboIndex(IDC_SIGNAL_POSITION, object_fields::SignalPos(mark));
        if (auto* type = indica_controls::Item<CSignalTypeComboBox>(*this, IDC_SIGNAL_TYPE))
            type->SetCurSignalStyle(DWORD(object_fields::SignalType(mark)));
        return;
    }
    if ((m_enSelKind != kIndicator && m_enSelKind != kCycle) || !m_pCurIndica || row == m_nCurLine)
        return;
    // The row becomes current before its target is looked up, because showLineTarget and the
    // storing handlers find their line through m_nCurLine.
    m_nCurLine = row;
    CProperty_INDICA& record = *m_pCurIndica;
    // Only a one-line record swaps controls between its rows: row 0 is the line with the
    // variables, row 1 the "Signal" row. With several lines the rows share one set of variables,
    // and just the line's own settings change.
    if (record.m_lines.size() == 1) {
        auto* drawTypes = indica_controls::Item<CDrawTypeComboBox>(*this, IDC_DRAW_TYPE);
        const bool signalRow = row == 1;
        showItems(kSignalLine, signalRow);
        showItems({IDC_SIGNAL_BUY_SELL}, signalRow);
        if (drawTypes)
            drawTypes->SetDefaultDrawTypes(5, signalRow ? 1 : 0);
        if (signalRow) {
            setText(IDC_SIGNAL_PERIOD, QString::number(record.m_signalPeriod));
            setComboIndex(IDC_SIGNAL_CALC, record.m_signalMAType);
            setChecked(IDC_SIGNAL_BUY_SELL, record.m_signalBuySell != 0);
            // All the variable rows are hidden, not just those in use, so the signal line's period
            // and calculation controls stand alone.
            for (int k = 0; k < kVariableRows; ++k)
                showItems({IDC_VAR_LABEL[k], IDC_VAR_EDIT[k], IDC_VAR_METHOD[k], IDC_VAR_PRICE[k]}, false);
        } else {
            // Back on the line's row only labels and visibility are restored. The values need no
            // refill, since hiding the controls did not clear what LoadIndicaProperty put into
            // them.
            QList<int> types;
            QStringList names;
            // The type comes from the record and the name from the definition, and the two lists
            // may differ in length, so the loop stops at the shorter.
            for (qsizetype k = 0; k < record.m_params.size() && k < m_dbIndica.m_variables.size(); ++k) {
                types << record.m_params[k].m_data;
                names << m_dbIndica.m_variables[k].m_name;
            }
            showVariableRows(types, names);
        }
    }
    // Runs after the draw type list has been set up for the row, so that the target's own type is
    // the one left selected.
    showLineTarget();
}

// Stores the chosen draw type in the current line and resets its options, because the old ones may
// not fit the new type. Going from type 2 to type 3, a kept red (255) would be taken as marker
// index 255; the reset gives index 1.
void CConfigMiniChartIndicate::OnSelchangeLogicComboDrawtype()
{
    using namespace mini_indicate_lines;
    const auto* draw = indica_controls::Item<CDrawTypeComboBox>(*this, IDC_DRAW_TYPE);
    if (!draw)
        return;
    const int drawType = draw->GetCurDrawType();
    // Raises the same level that onPenChosen uses for a change needing recalculation. It happens
    // before the target is looked up, so it applies even when no line takes the type.
    if (drawType == 9)
        raise(2);
    const std::optional<mini_indicate_lines::LineTarget> target = TargetOf(selectedIndica(), m_nCurLine);
    const indica_controls::FillingControls filling(m_nFilling);
    if (!target) {
        // Without a line nothing is stored; the controls just show the defaults a line would have
        // been given.
        showDrawOptions(drawType, HasOptionColours(drawType) ? 0x0000FF : 1, 0xFF0000);
        return;
    }
    *target->drawType = drawType;
    // The colours go back to red and blue even when switching between two coloured types, such as
    // 2 to 6. For the other types option becomes 1, which ticks the fill box of types 1 and 4, and
    // option2 is left untouched.
    if (HasOptionColours(drawType)) {
        *target->option = 0x0000FF;
        *target->option2 = 0xFF0000;
    } else {
        *target->option = 1;
    }
    showDrawOptions(drawType, *target->option, *target->option2);
}

// Corrects the style and width as a pair, then stores them in whatever object is selected.
// styleChosen says which combo the user changed, and CorrectPen is told so, since it may force the
// other part.
void CConfigMiniChartIndicate::onPenChosen(bool styleChosen)
{
    using namespace mini_indicate_lines;
    auto* styleCombo = indica_controls::Item<CLineStyleComboBox>(*this, IDC_LINE_STYLE);
    auto* widthCombo = indica_controls::Item<CLineThickComboBox>(*this, IDC_LINE_WEIGHT);
    if (!styleCombo || !widthCombo)
        return;
    const indicator_core::PenCorrection pen =
        indicator_core::CorrectPen(styleChosen ? indicator_core::PenEdit::Style : indicator_core::PenEdit::Width,
                                   int(styleCombo->GetCurLineStyle()), widthCombo->GetCurLineThick());
    // A forced part is written back to its combo, so the dialog shows the pen that gets stored.
    if (pen.widthForced)
        widthCombo->SetCurLineThick(pen.pen.width);
    if (pen.styleForced)
        styleCombo->SetCurLineStyle(DWORD(pen.pen.style));
    // The pen's target by kind: the current line, the volume's line, a region's or fill's.
    qint32* style = nullptr;
    qint32* width = nullptr;
    bool signalLine = false;
    // An indicator line is tried first, then the volume, a region and a fill; the first found
    // takes the pen. Only the indicator branch can set signalLine.
    if (const std::optional<mini_indicate_lines::LineTarget> target = TargetOf(selectedIndica(), m_nCurLine)) {
        style = target->style;
        width = target->width;
        signalLine = target->signal;
    } else if (CProperty_VOLUME* volume = volumeRecord()) {
        style = &volume->m_volumeOption5;
        width = &volume->m_volumeOption6;
    } else if (CProperty_REGION* region = selectedRegion()) {
        style = &region->m_style;
        width = &region->m_weight;
    } else if (CProperty_FILL* fill = selectedFill()) {
        style = &fill->m_style;
        width = &fill->m_weight;
    }
    // With no such target the combos stay corrected but nothing is stored.
    if (!style || !width)
        return;
    // Compares the style still stored with the new one, so it has to run before the assignment
    // below; afterwards both would be equal.
    if (signalLine && styleChosen
        && indicator_core::StyleChangeNeedsRecalc(indicator_core::PenRecalcRule::CompactEditor,
                                                  indicator_core::PenTarget::SignalLine, *style, pen.pen.style))
        raise(2);
    // The chosen part is stored, the other only when the rule corrected it.
    if (styleChosen || pen.styleForced)
        *style = pen.pen.style;
    // Example: a chosen style that forces the width stores both parts, while one that forces
    // nothing leaves the stored width as it was.
    if (!styleChosen || pen.widthForced)
        *width = pen.pen.width;
}

// Stores the marker index or, for the other ids, the state of a fill box as 1 or 0. Both go into
// the line's option, which showDrawOptions reads back by draw type.
void CConfigMiniChartIndicate::onDrawOptionChosen(UINT id)
{
    using namespace mini_indicate_lines;
    const std::optional<mini_indicate_lines::LineTarget> target = TargetOf(selectedIndica(), m_nCurLine);
    if (!target)
        return;
    if (id == IDC_MARKER) {
        // A combo without a selection gives a negative index, and the stored marker is then kept.
        if (const int index = indica_controls::ComboIndex(*this, IDC_MARKER); index >= 0)
            *target->option = index;
        return;
    }
    *target->option = indica_controls::IsChecked(*this, id) ? 1 : 0;
}

// The LPARAM is the control id of the picker that closed. The colour goes to the indicator line if
// there is one, else to the volume, else to the object selected.
LRESULT CConfigMiniChartIndicate::OnCloseUp(WPARAM, LPARAM id)
{
    using namespace mini_indicate_lines;
    const auto* picker = indica_controls::Item<CColourPicker>(*this, UINT(id));
    if (!picker)
        return 0;
    // The picker's colour: after a cancelled palette the one it had.
    const COLORREF colour = picker->GetColour();
    if (const std::optional<mini_indicate_lines::LineTarget> target = TargetOf(selectedIndica(), m_nCurLine)) {
        if (id == IDC_LINE_COLOUR)
            *target->colour = colour;
        else if (id == IDC_OPTION_COLOUR1)
            *target->option = qint32(colour);
        else if (id == IDC_OPTION_COLOUR2)
            *target->option2 = qint32(colour);
        return 0;
    }
    if (CProperty_VOLUME* volume = volumeRecord()) {
        switch (id) {
        // The line colour is kept in a plain qint32 option, hence the cast; LoadVolume_Ctrl casts
        // it back to a COLORREF. For the bars, picker 1 of each pair is the outline and picker 2
        // the inside.
        case IDC_LINE_COLOUR: volume->m_volumeOption4 = qint32(colour); break;
        case IDC_VOLUME_UP1: volume->m_barGroup1OutlineColor = colour; break;
        case IDC_VOLUME_UP2: volume->m_barGroup1InsideColor = colour; break;
        case IDC_VOLUME_DOWN1: volume->m_barGroup2OutlineColor = colour; break;
        case IDC_VOLUME_DOWN2: volume->m_barGroup2InsideColor = colour; break;
        case IDC_VOLUME_SAME1: volume->m_barGroup3OutlineColor = colour; break;
        case IDC_VOLUME_SAME2: volume->m_barGroup3InsideColor = colour; break;
        default: break;
        }
        return 0;
    }
    // The remaining kinds take just the line colour, so the other pickers store nothing for them.
    if (id != IDC_LINE_COLOUR)
        return 0;
    // For a strategy the colour goes to the current signal mark, not the strategy itself, so the
    // row must have a mark behind it; otherwise the colour is dropped.
    if (CProperty_SIGNAL* signal = selectedSignal())
        signal->m_color = colour;
    else if (CProperty_REGION* region = selectedRegion())
        region->m_color = colour;
    else if (CProperty_FILL* fill = selectedFill())
        fill->m_color = colour;
    else if (CProperty_PATTERN* pattern = selectedPattern())
        pattern->m_color = colour;
    else if (CProperty_OPTIMIZE* strategy = selectedStrategy();
             strategy && m_nCurOptimizeLine >= 0 && m_nCurOptimizeLine < strategy->m_lines.size())
        strategy->m_lines[m_nCurOptimizeLine].m_color = colour;
    return 0;
}

// Answers 1 when an object is selected and a base line is current. Loading an indicator sets
// m_nCurBase to -1, so the answer is 0 until a base line becomes current.
LRESULT CConfigMiniChartIndicate::OnLogicBtnBaseColor(WPARAM, LPARAM)
{
    return hasSelection() && m_nCurBase >= 0 ? 1 : 0;
}
