// The moving-average dialog's average list: a row's check, colour, thickness and period
// edited in place (a row without a line first gets the lines up to it), the presets and
// the net's "갱신".
#include "ChartDialogs/ConfigMiniChartMA.h"

#include "compact/CompactControls.h"
#include "objects/IndicaControls.h"

#include "ChartDialogs/IndicatorCore.h"
#include "ChartDialogs/MiniIndicateFrameIds.h"
#include "ChartDialogs/PropertyINDICA.h"

#include "ChartWidgets/XListCtrl.h"
#include "ChartWidgets/XListMessages.h"

#include "platform/MessageBox.h"

namespace mini_average_grid {

using namespace mini_frame_ids;

using indicator_core::Line;

constexpr int kColourColumn = 2;
constexpr int kThicknessColumn = 3;
// The last choice of the thickness list is the dotted line; the choices before it are solid
// widths, so index 0 is width 1 and index 2 is width 3.
constexpr int kDottedChoice = indicator_core::kThicknessChoices - 1;

// The row is the low 16 bits of the cell number, so 0x00020005 gives row 5. The result lies
// between 0 and 65535, which is why the handlers check a row against the item count but not for
// being negative.
int RowOf(WPARAM cell)
{
    return int(cell & 0xFFFF);
}

} // namespace mini_average_grid

// The list's message numbers are members read at run time, so they are compared one after another;
// a message that matches none of the four goes on to the base dialog.
LRESULT CConfigMiniChartMA::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const CXListMessages& grid = XListMessages();
    if (message == grid.checkboxClicked)
        return OnXList_CheckClick(wParam, lParam);
    if (message == grid.colorChange)
        return OnXList_ColorChange(wParam, lParam);
    if (message == grid.comboSelection)
        return OnXList_ComboSelect(wParam, lParam);
    if (message == grid.endLabelEdit)
        return OnXList_EndLabelEdit(wParam, lParam);
    return CConfigMiniChartObjectDlg::WindowProc(message, wParam, lParam);
}

LRESULT CConfigMiniChartMA::OnXList_CheckClick(WPARAM cell, LPARAM state)
{
    using namespace mini_average_grid;
    CProperty_INDICA* record = m_pCurIndica;
    const int row = RowOf(cell);
    if (!record || !m_pGrid || row >= m_pGrid->GetItemCount())
        return -1;
    const int thickness = m_pGrid->GetComboLineThick(row, kThicknessColumn);
    // A new line must land at index row. With two lines and row 4, the fillers bring the list to
    // index 3 and the append below makes index 4; for row 0 nothing stands before it, so the
    // filler step is skipped.
    if (row >= record->m_lines.size()) {
        // Hidden grey lines stand for the rows before it; the row's own takes its width.
        if (row > 0 && !indicator_core::AppendFillerLines(*record, row - 1))
            return -1;
        Line line = indicator_core::FillerLine();
        line.m_weight = thickness == kDottedChoice ? 1 : thickness + 1;
        record->m_lines.append(line);
    }
    // The reference is taken after the appends, since growing the list can move its elements. A
    // line that already existed keeps its width here; its colour and style alone are set.
    Line& line = record->m_lines[row];
    line.m_color = m_pGrid->GetComboColor(row, kColourColumn);
    // Unchecking hides the line instead of removing it, so the lines after it keep the indexes of
    // their rows.
    if (state == 1)
        line.m_style = thickness == kDottedChoice ? indicator_core::kDottedStyle : indicator_core::kSolidStyle;
    else
        line.m_style = indicator_core::kHiddenStyle;
    noteChange(2);
    return 0;
}

LRESULT CConfigMiniChartMA::OnXList_ColorChange(WPARAM cell, LPARAM colour)
{
    using namespace mini_average_grid;
    CProperty_INDICA* record = m_pCurIndica;
    const int row = RowOf(cell);
    // The fillers come last in the condition, so a missing record is not dereferenced and a
    // refused row adds no lines.
    if (!record || !m_pGrid || row >= m_pGrid->GetItemCount() || !indicator_core::AppendFillerLines(*record, row))
        return -1;
    // A line the fillers have just added gets the colour but keeps its hidden style.
    record->m_lines[row].m_color = COLORREF(colour);
    return 0;
}

LRESULT CConfigMiniChartMA::OnXList_ComboSelect(WPARAM cell, LPARAM choice)
{
    using namespace mini_average_grid;
    CProperty_INDICA* record = m_pCurIndica;
    const int row = RowOf(cell);
    const std::optional<indicator_core::Pen> pen = indicator_core::PenOfThicknessIndex(int(choice));
    if (!record || !pen || !m_pGrid || row >= m_pGrid->GetItemCount())
        return -1;
    // The lines up to the row stand hidden in the colours their rows show.
    while (record->m_lines.size() <= row) {
        Line line = indicator_core::FillerLine();
        // The list's size is the index of the line about to be added, so with one line and row 3
        // the loop reads the colours of rows 1, 2 and 3.
        line.m_color = m_pGrid->GetComboColor(int(record->m_lines.size()), kColourColumn);
        record->m_lines.append(line);
    }
    Line& line = record->m_lines[row];
    // An unchecked row takes the width but stays hidden; OnXList_CheckClick works out the style
    // from the list's thickness when the row is checked.
    line.m_style = m_pGrid->GetCheckbox(row, 0) == 1 ? pen->style : indicator_core::kHiddenStyle;
    line.m_weight = pen->width;
    return 0;
}

LRESULT CConfigMiniChartMA::OnXList_EndLabelEdit(WPARAM cell, LPARAM text)
{
    using namespace mini_average_grid;
    CProperty_INDICA* record = m_pCurIndica;
    const auto* period = reinterpret_cast<const QString*>(text);
    const int row = RowOf(cell);
    if (!record || !period || !m_pGrid || row >= m_pGrid->GetItemCount())
        return -1;
    switch (indicator_core::CheckPeriodText(*period)) {
    case indicator_core::PeriodText::NotDigits:
        AfxMessageBox(QStringLiteral("숫자값만 입력가능합니다"), MB_OK);
        m_pGrid->SetCurSel(row - 1);
        return -1;
    case indicator_core::PeriodText::Empty:
    case indicator_core::PeriodText::Zero:
        return -1;
    case indicator_core::PeriodText::Ok:
        break;
    }
    // Lines are added after the text has passed, so a refused period leaves the record as it was.
    if (!indicator_core::AppendFillerLines(*record, row))
        return -1;
    record->m_lines[row].m_lineName = *period;
    noteChange(2);
    return 0;
}

void CConfigMiniChartMA::OnLogicButtonPreset(int count)
{
    CProperty_INDICA* record = m_pCurIndica;
    const std::optional<indicator_core::Preset> preset =
        indicator_core::AveragePreset(count, indicator_core::PresetRule::MovingAverageDialog);
    if (!record || !preset)
        return;
    record->m_lines = preset->lines;
    if (m_pGrid)
        m_pGrid->DeleteAllItems();
    for (int row = 0; row < preset->rows.size(); ++row) {
        const indicator_core::PeriodRow& r = preset->rows[row];
        AddXListRowInfo(row, r.drawn, r.period, r.colour, r.thickness);
    }
    noteChange(2);
}

void CConfigMiniChartMA::OnLogicButtonNetApply()
{
    using namespace mini_average_grid;
    const indicator_core::NetRule rule = indicator_core::MovingAverageDialogNet();
    // Held to the spins' ranges, the net has at most 1001 lines.
    const indicator_core::NetSpan net = indicator_core::ClampNet(
        indica_controls::WholeNumber(indica_controls::EditText(*this, IDC_MA_START)),
        indica_controls::WholeNumber(indica_controls::EditText(*this, IDC_MA_END)),
        indica_controls::WholeNumber(indica_controls::EditText(*this, IDC_MA_STEP)), rule);
    // The check follows the clamp, and its failure ends the call before the edits or the record
    // change.
    const indicator_core::NetCheck check = indicator_core::CheckNet(net.start, net.end, net.step);
    if (check != indicator_core::NetCheck::Ok) {
        AfxMessageBox(indicator_core::NetMessage(check), MB_OK);
        return;
    }
    CProperty_INDICA* record = m_pCurIndica;
    if (!record)
        return;
    {
        // The guard on m_nFilling covers the three writes and ends with this block, before the net
        // is applied. The edits then show the held values that ApplyNet gets.
        const indica_controls::FillingControls filling(m_nFilling);
        compact::SetEditInt(*this, IDC_MA_START, int(net.start));
        compact::SetEditInt(*this, IDC_MA_END, int(net.end));
        compact::SetEditInt(*this, IDC_MA_STEP, int(net.step));
    }
    indicator_core::ApplyNet(*record, net.start, net.end, net.step, rule);
    if (m_pGrid)
        m_pGrid->DeleteAllItems();
    for (int k = 0; k < record->m_lines.size(); ++k) {
        const Line& line = record->m_lines[k];
        AddXListRowInfo(k, 1, line.m_lineName, line.m_color, 0);
    }
    noteChange(2);
}
