// The objects page's moving-average grid: a row's drawn and Y-value checks, colour,
// thickness and period edited in place, the presets "2개" ... "10개" of the price and volume
// averages and the ribbon's "갱신".
#include "ChartDialogs/ConfigSubIndicate.h"

#include "objects/IndicaControls.h"

#include "ChartDialogs/ConfigSubIndicateIds.h"
#include "ChartDialogs/PreviewChart.h"
#include "ChartWidgets/XListCtrl.h"

#include "platform/MessageBox.h"

namespace indica_grid {

using namespace indicate_page;

// Column numbers as the grid reports them in a cell's upper half.
constexpr int kDrawnColumn = 0;
constexpr int kYValueColumn = 4;

int RowOf(WPARAM cell)
{
    // A cell packs the row into the low 16 bits and the column into the next 16: 0x00040002 is row
    // 2, column 4, the Y-value check.
    return int(cell & 0xFFFF);
}

int ColumnOf(WPARAM cell)
{
    return int((cell >> 16) & 0xFFFF);
}

bool AllDigits(const QString& text)
{
    // Only the ASCII digits pass, so a sign, a blank, a decimal point or a full-width digit is
    // refused. Empty text passes too, which is why the caller turns it away beforehand.
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

} // namespace indica_grid

void CConfigSubIndicate::pushToPreview()
{
    // Without a preview or a chart the edit stays in the record alone.
    if (m_pPreview && GetChart())
        m_pPreview->SetChartGlobalProperty(GetChart(), 0, 1);
}

// The grid's handlers answer 0 for an accepted edit and -1 for a refused one, and a refusal leaves
// the record's existing lines as they were.
LRESULT CConfigSubIndicate::OnXList_CheckClick(WPARAM cell, LPARAM state)
{
    using namespace indica_grid;
    CProperty_INDICA* record = selectedIndica();
    const int row = RowOf(cell);
    const int column = ColumnOf(cell);
    if (!record)
        return -1;
    if (row >= record->m_lines.size()) {
        // A row without a line has no value to mark.
        if (column == kYValueColumn)
            return -1;
        if (!indicator_core::AppendFillerLines(*record, row))
            return -1;
    }
    // The reference is taken only after the lines are added, because growing the list may move its
    // elements.
    CProperty_INDICA::CProperty_INDICA_SubDB& line = record->m_lines[row];
    if (column == kDrawnColumn) {
        // There is no separate flag for a drawn line: hiding is a line style. Checking the box
        // again therefore gives a solid line, whatever style it had before.
        line.m_style = state == 1 ? indicator_core::kSolidStyle : indicator_core::kHiddenStyle;
        noteChange(2);
    } else if (column == kYValueColumn) {
        line.m_lineValue3 = int(state);
        noteChange(0);
    }
    pushToPreview();
    return 0;
}

LRESULT CConfigSubIndicate::OnXList_ColorChange(WPARAM cell, LPARAM colour)
{
    using namespace indica_grid;
    CProperty_INDICA* record = selectedIndica();
    const int row = RowOf(cell);
    // Unlike the Y-value check, a colour may be given to a row without a line, which then gets
    // one.
    if (!record || !indicator_core::AppendFillerLines(*record, row))
        return -1;
    record->m_lines[row].m_color = COLORREF(colour);
    pushToPreview();
    noteChange(0);
    return 0;
}

LRESULT CConfigSubIndicate::OnXList_ComboSelect(WPARAM cell, LPARAM choice)
{
    using namespace indica_grid;
    CProperty_INDICA* record = selectedIndica();
    const int row = RowOf(cell);
    // The choice is an index into the thickness list and stands for a style and a width together.
    // An index without a pen is refused before lines are added, so it leaves nothing behind.
    const std::optional<indicator_core::Pen> pen = indicator_core::PenOfThicknessIndex(int(choice));
    if (!record || !pen || !indicator_core::AppendFillerLines(*record, row))
        return -1;
    record->m_lines[row].m_style = pen->style;
    record->m_lines[row].m_weight = pen->width;
    pushToPreview();
    noteChange(0);
    return 0;
}

LRESULT CConfigSubIndicate::OnXList_EndLabelEdit(WPARAM cell, LPARAM text)
{
    using namespace indica_grid;
    CProperty_INDICA* record = selectedIndica();
    // The message carries the address of the edited text, so it is read only during this call.
    const auto* period = reinterpret_cast<const QString*>(text);
    const int row = RowOf(cell);
    if (!record || !period || period->isEmpty())
        return -1;
    if (!AllDigits(*period)) {
        AfxMessageBox(QStringLiteral("숫자값만 입력가능합니다"), MB_OK);
        if (auto* grid = indica_controls::Item<CXListCtrl>(*this, IDC_MA_GRID))
            grid->SetCurSel(row - 1);
        return -1;
    }
    // A period of 0 is no period.
    if (period->count(QLatin1Char('0')) == period->size() || !indicator_core::AppendFillerLines(*record, row))
        return -1;
    // An average's period is stored as its line's name, as text, which is also where
    // OnLogicButtonNetApply reads it for the grid.
    record->m_lines[row].m_lineName = *period;
    pushToPreview();
    noteChange(2);
    return 0;
}

void CConfigSubIndicate::OnLogicButtonPreset(int count)
{
    CProperty_INDICA* record = selectedIndica();
    const std::optional<indicator_core::Preset> preset =
        indicator_core::AveragePreset(count, indicator_core::PresetRule::ObjectsPage);
    auto* grid = indica_controls::Item<CXListCtrl>(*this, indicate_page::IDC_MA_GRID);
    // Tested before the grid is emptied, so a count without a preset leaves the rows on show.
    if (!record || !preset)
        return;
    if (grid)
        grid->DeleteAllItems();
    // The record takes the preset's lines whole, so colours and periods edited earlier are gone.
    // The grid rows come from a list of their own in the preset.
    record->m_lines = preset->lines;
    for (int row = 0; row < preset->rows.size(); ++row) {
        const indicator_core::PeriodRow& r = preset->rows[row];
        AddXListRowInfo(row, r.drawn, r.period, r.colour, r.thickness, r.yValue);
    }
    noteChange(2);
}

void CConfigSubIndicate::OnLogicButtonNetApply()
{
    using namespace indica_grid;
    const int start = indica_controls::WholeNumber(indica_controls::EditText(*this, IDC_MA_START));
    const int end = indica_controls::WholeNumber(indica_controls::EditText(*this, IDC_MA_END));
    const int step = indica_controls::WholeNumber(indica_controls::EditText(*this, IDC_MA_STEP));
    // The three numbers are checked before the record is looked at, so a bad range is told and
    // nothing is changed.
    const indicator_core::NetCheck check = indicator_core::CheckNet(start, end, step);
    if (check != indicator_core::NetCheck::Ok) {
        AfxMessageBox(indicator_core::NetMessage(check), MB_OK);
        return;
    }
    CProperty_INDICA* record = selectedIndica();
    if (!record)
        return;
    indicator_core::ApplyNet(*record, start, end, step, indicator_core::ObjectsPageNet());
    if (auto* grid = indica_controls::Item<CXListCtrl>(*this, IDC_MA_GRID))
        grid->DeleteAllItems();
    // The rows are built from the record just changed, so the grid shows exactly the lines the net
    // produced. A row counts as drawn unless its style is the hidden one, and thickness index 0 is
    // passed for all of them.
    for (int k = 0; k < record->m_lines.size(); ++k) {
        const CProperty_INDICA::CProperty_INDICA_SubDB& line = record->m_lines[k];
        AddXListRowInfo(k, line.m_style != indicator_core::kHiddenStyle, line.m_lineName, line.m_color, 0,
                        line.m_lineValue3);
    }
    noteChange(2);
}
