// The single-page object dialog's period list of the moving averages: a row's check,
// colour, thickness and period edited in place (rows past the lines get filler lines
// first), the presets "2개" ... "10개" and the net's "갱신".
#include "ChartDialogs/ConfigMiniChartIndicate.h"

#include "compact/MiniIndicateSupport.h"
#include "objects/IndicaControls.h"

#include "ChartDialogs/PropertyBASE.h"
#include "ChartWidgets/XListCtrl.h"

#include "platform/MessageBox.h"

namespace mini_indicate_periods {

using namespace mini_indicate;

// The last choice of the thickness combo. Choices 0 to 3 give widths 1 to 4, while 4 gives a
// dotted line of width 1.
constexpr int kDottedChoice = 4;

int RowOf(WPARAM cell)
{
    // The row sits in the low 16 bits, so a cell of 0x00010003 gives row 3 whatever the upper bits
    // hold. The mask also keeps the row from being negative, which the handlers rely on when they
    // index the lines.
    return int(cell & 0xFFFF);
}

} // namespace mini_indicate_periods

CProperty_INDICA::CProperty_INDICA_SubDB* CConfigMiniChartIndicate::periodLine(WPARAM cell)
{
    CProperty_INDICA* record = selectedIndica();
    const int row = mini_indicate_periods::RowOf(cell);
    // The filler lines must exist before the index below is taken, since the row may lie past the
    // record's last line. Null means that no indicator is selected or that the lines could not be
    // extended; the callers then return -1.
    if (!record || !indicator_core::AppendFillerLines(*record, row))
        return nullptr;
    return &record->m_lines[row];
}

LRESULT CConfigMiniChartIndicate::OnXList_CheckClick(WPARAM cell, LPARAM state)
{
    CProperty_INDICA::CProperty_INDICA_SubDB* line = periodLine(cell);
    if (!line)
        return -1;
    // The check is kept in the style itself, so a dotted line that is unchecked and checked again
    // comes back solid. Its width, colour and period stay.
    line->m_style = state ? indicator_core::kSolidStyle : indicator_core::kHiddenStyle;
    raise(2);
    return 0;
}

LRESULT CConfigMiniChartIndicate::OnXList_ColorChange(WPARAM cell, LPARAM colour)
{
    CProperty_INDICA::CProperty_INDICA_SubDB* line = periodLine(cell);
    if (!line)
        return -1;
    line->m_color = COLORREF(colour);
    return 0;
}

LRESULT CConfigMiniChartIndicate::OnXList_ComboSelect(WPARAM cell, LPARAM choice)
{
    using namespace mini_indicate_periods;
    // The range is tested before periodLine runs, so a choice such as -1 or 5 adds no filler lines
    // to the record.
    CProperty_INDICA::CProperty_INDICA_SubDB* line = choice >= 0 && choice <= kDottedChoice ? periodLine(cell) : nullptr;
    if (!line)
        return -1;
    if (choice == kDottedChoice) {
        line->m_style = indicator_core::kDottedStyle;
        line->m_weight = 1;
    } else {
        // A width keeps the line's style.
        line->m_weight = int(choice) + 1;
    }
    return 0;
}

LRESULT CConfigMiniChartIndicate::OnXList_EndLabelEdit(WPARAM cell, LPARAM text)
{
    using namespace mini_indicate_periods;
    CProperty_INDICA* record = selectedIndica();
    const auto* period = reinterpret_cast<const QString*>(text);
    const int row = RowOf(cell);
    // A null text pointer counts as empty. Empty text returns ahead of the refusal below, with no
    // message and without rewriting the cell.
    const indicator_core::PeriodText check = period ? indicator_core::CheckPeriodText(*period) : indicator_core::PeriodText::Empty;
    if (!record || check == indicator_core::PeriodText::Empty)
        return -1;
    auto* grid = indica_controls::Item<CXListCtrl>(*this, IDC_MA_GRID);
    // A refused period leaves the line as it was, and the cell shows it again.
    const auto refuse = [&] {
        if (grid)
            grid->SetItemText(row, 1, row < record->m_lines.size() ? record->m_lines[row].m_lineName : QStringLiteral("0"));
        return LRESULT(-1);
    };
    if (check == indicator_core::PeriodText::NotDigits) {
        AfxMessageBox(QStringLiteral("숫자값만 입력가능합니다"), MB_OK);
        return refuse();
    }
    // Zero is refused without a message; the cell just goes back to the stored period, or to "0"
    // on a row that has no line yet.
    if (check == indicator_core::PeriodText::Zero)
        return refuse();
    // Lines are added only once the text has passed the checks, so a refused entry does not
    // lengthen the record.
    if (!indicator_core::AppendFillerLines(*record, row))
        return -1;
    record->m_lines[row].m_lineName = *period;
    raise(2);
    return 0;
}

void CConfigMiniChartIndicate::OnLogicButtonPreset(int count)
{
    CProperty_INDICA* record = selectedIndica();
    const std::optional<indicator_core::Preset> preset =
        indicator_core::AveragePreset(count, indicator_core::PresetRule::ObjectsPage);
    // Both tests come before the grid is cleared, so a count that has no preset leaves grid and
    // record as they were.
    if (!record || !preset)
        return;
    if (auto* grid = indica_controls::Item<CXListCtrl>(*this, mini_indicate::IDC_MA_GRID))
        grid->DeleteAllItems();
    // The preset replaces the lines as a whole, so periods and colours edited before are gone. The
    // grid is filled from the preset's own rows, not from these lines.
    record->m_lines = preset->lines;
    for (int row = 0; row < preset->rows.size(); ++row) {
        const indicator_core::PeriodRow& r = preset->rows[row];
        AddXListRowInfo(row, r.drawn, r.period, r.colour, r.thickness);
    }
    raise(2);
}

void CConfigMiniChartIndicate::OnLogicButtonNetApply()
{
    using namespace mini_indicate_periods;
    const int start = indica_controls::WholeNumber(indica_controls::EditText(*this, IDC_MA_START));
    const int end = indica_controls::WholeNumber(indica_controls::EditText(*this, IDC_MA_END));
    const int step = indica_controls::WholeNumber(indica_controls::EditText(*this, IDC_MA_STEP));
    const indicator_core::NetCheck check = indicator_core::CheckNet(start, end, step);
    // The three numbers are judged before the record is fetched, so a bad net is reported even
    // with no indicator selected, and nothing has changed by then.
    if (check != indicator_core::NetCheck::Ok) {
        AfxMessageBox(indicator_core::NetMessage(check), MB_OK);
        return;
    }
    CProperty_INDICA* record = selectedIndica();
    if (!record)
        return;
    indicator_core::ApplyNet(*record, start, end, step, indicator_core::CompactEditorNet());
    if (auto* grid = indica_controls::Item<CXListCtrl>(*this, IDC_MA_GRID))
        grid->DeleteAllItems();
    // The rows are read back from the record, so the grid shows what ApplyNet left there. The
    // check is derived from the style, and the thickness argument is 0 for every row.
    for (int k = 0; k < record->m_lines.size(); ++k) {
        const CProperty_INDICA::CProperty_INDICA_SubDB& line = record->m_lines[k];
        AddXListRowInfo(k, line.m_style != indicator_core::kHiddenStyle, line.m_lineName, line.m_color, 0);
    }
    raise(2);
}
