// The domestic option value board, and the value-board steps the overseas board shares.
#include "LadderDeriv/GridManOptions.h"

#include "LadderGrid/DNCellButton.h"
#include "LadderGrid/GridPanelBase.h"
#include "LadderGrid/SetOrder.h"

namespace {

constexpr COLORREF kValueHeaderText = 0xFFFFFF;

} // namespace

// Calls the layout of CGridManJM directly, passing over the one in CGridManJMOpt, because this
// board has a header of one row and no order or position titles.
void CGridManJMOpt_Power::BuildLayout(int reapply)
{
    CGridManJM::BuildLayout(reapply);
    if (CGridPanelBase* header = BuildHeader(1, 21)) {
        if (CDNCell_Base* strike = header->ReplaceCell(0, GetColIndex(COL_STRIKE), CDNCell_Button::Class()))
            strike->SetText(QStringLiteral("행사가"), 0);
        // The value columns of a side have consecutive kinds, so the offset j reaches each of
        // them. The header names only the side; the title of the value on show is what
        // ShowNextValue returns.
        for (int j = 0; j < GetValueColumnCount(); ++j) {
            SetHeaderText(0, COL_CALL_VALUE + j, QStringLiteral("콜"));
            SetHeaderText(0, COL_PUT_VALUE + j, QStringLiteral("풋"));
        }
        header->SetRowBackColor(0, 0, GetColCount() - 1, GetColor(CLR_HEADER_BACK));
    }
    BuildBody(CDNCell_Base::Class(), 10, true);
}

// True asks for number formatting of the values. The overseas board passes false, since its prices
// are texts already converted to their own notation.
void CGridManJMOpt_Power::ApplyPanelColors(int panel, int)
{
    ColorValueBoard(panel, true);
}

// Index 5 colours the body and then the header, index 2 the body alone, and other indexes do
// nothing.
void CGridManJMOpt_Power::ColorValueBoard(int index, bool numbers)
{
    if (index == 5) {
        ColorValueBoard(2, numbers);
        // Has to come before the loop below, which puts the rise and fall colours of the two sides
        // on top of the plain header row.
        ColorHeaderRows(1);
        CGridPanelBase* header = GetPanel(0);
        if (!header)
            return;
        for (int j = 0; j < GetValueColumnCount(); ++j) {
            const QPair<int, COLORREF> sides[] = {{COL_CALL_VALUE + j, kRiseColor}, {COL_PUT_VALUE + j, kFallColor}};
            for (const auto& [kind, back] : sides) {
                if (CDNCell_Base* cell = header->GetCell(0, GetColIndex(kind))) {
                    cell->SetBackColor(back);
                    cell->SetTextColor(kValueHeaderText);
                }
            }
        }
        return;
    }
    CGridPanelBase* panel = index == 2 ? GetPanel(2) : nullptr;
    if (!panel)
        return;
    const int strike = GetColIndex(COL_STRIKE);
    // The theme's colours, looked up once for every cell.
    const COLORREF bodyBack = GetColor(CLR_BODY_BACK);
    const COLORREF normalText = GetColor(CLR_NORMAL_TEXT);
    for (int r = 0; r < panel->GetRowCount(); ++r) {
        for (int c = 0; c < panel->GetColCount(); ++c) {
            CDNCell_Base* cell = panel->GetCell(r, c);
            if (!cell || c == strike)
                continue;
            const int kind = GetColKindAt(c);
            cell->SetAttr(2, 38);
            // Codes stay texts: a code of digits only must not be drawn as a number.
            const bool code = kind == COL_CALL_CODE || kind == COL_CALL_REAL_CODE || kind == COL_PUT_CODE
                              || kind == COL_PUT_REAL_CODE;
            if (numbers && !code) {
                cell->SetAttr(5, 1);
                // Offset 1 is the volume on both sides, and it goes without attribute 6. The price
                // at offset 0 and the values from offset 2 on receive it.
                if (kind != COL_CALL_VALUE + 1 && kind != COL_PUT_VALUE + 1)
                    cell->SetAttr(6, 2);
            }
            cell->SetBackColor(bodyBack);
            // The background is reset in each cell, but a rise or fall text colour stays, so the
            // direction of the last quote is still visible after a theme change.
            if (!IsRiseOrFall(cell->GetTextColor()))
                cell->SetTextColor(normalText);
        }
    }
}

// Besides the codes, the price cell receives two sub texts, which PriceInNotation later hands to
// ConvertPrice. The row therefore has to be set before overseas prices arrive. Without a price
// cell the codes are not written either.
void CGridManJMOpt_Power::PlaceCodes(const SeriesRowInfo* info, int isCall)
{
    CDNCell_Base* price = GetCellAt(2, info->row, GetColIndex(isCall ? COL_CALL_VALUE : COL_PUT_VALUE));
    if (!price)
        return;
    CGridManJMOpt::PlaceCodes(info, isCall);
    price->SetSubText(0, info->extra1);
    price->SetSubText(1, info->extra2);
}

// This board has no quantity columns, so a record is tied to the code cell of its series, whatever
// its side or kind.
CDNCell_Base* CGridManJMOpt_Power::GetOrderCell(const CSet_Order* record)
{
    const int row = record ? RowOfCode(record->m_strCode) : -1;
    if (row < 0)
        return nullptr;
    return GetCellAt(2, row, GetColIndex(IsCallSeries(record->m_strCode) ? COL_CALL_CODE : COL_PUT_CODE));
}

QVector<int> CGridManJMOpt_Power::SelectionColumns(int isCall) const
{
    // The braces make a list that holds this one kind, not a list of that length.
    return {isCall ? COL_CALL_VALUE : COL_PUT_VALUE};
}

// Writes consecutive values into one side of a series' row. The argument first is the offset of
// the first value: 5 with five values fills offsets 5 to 9. The columns of a side must lie next to
// each other, because positions are counted up from the price column. A null colour leaves the
// text colours alone. Nothing is repainted here; that is up to the caller.
bool CGridManJMOpt_Power::SetSideValues(const QString& code, int first, const QStringList& values, const COLORREF* color)
{
    const int row = RowOfCode(code);
    if (row < 0)
        return false;
    const int value0 = GetColIndex(IsCallSeries(code) ? COL_CALL_VALUE : COL_PUT_VALUE);
    if (value0 < 0)
        return false;
    for (int j = 0; j < values.size(); ++j) {
        if (CDNCell_Base* cell = GetCellAt(2, row, value0 + first + j)) {
            cell->SetText(values[j], 1);
            if (color)
                cell->SetTextColor(*color);
        }
    }
    return true;
}

int CGridManJMOpt_Power::OnSeriesData(int kind, const char* data, int length)
{
    return ReadSeriesList(kind, 3, data, length, [this](const SeriesRecord& record) {
        // The list must match the order of the value columns. Price and volume come first, then
        // eight fields of 8 characters from offset 385 to 441, which makes ten values.
        QStringList values{record.Field(57, 8), record.Field(83, 9)};
        for (int offset = 385; offset <= 441; offset += 8)
            values << record.Field(offset, 8);
        const COLORREF color = GetSignColor(record.Field(66, 8));
        SetSideValues(record.Field(0, 12), 0, values, &color);
    });
}

// Kind 1 is a quote and fills offsets 0 and 1; kind 3 is a sensitivity record and fills offsets 5
// to 9. That record holds delta, theta, vega, gamma and rho in this order, so the fields are
// picked out of sequence to suit the columns. A record that is too short or of another kind
// changes no cell, and the result is 1 in each case.
int CGridManJMOpt_Power::OnRealRecord(int kind, const char* record, int length)
{
    const auto field = [r = SeriesRecord{record, length, 0}](int offset, int width) { return r.Field(offset, width); };
    // Each record must reach its last field: the volume (bytes 87 to 98) of a quote, the
    // rho (bytes 50 to 58) of a sensitivity record.
    if (kind == 1 && RecordReaches(kind, length, 99)) {
        const COLORREF color = GetSignColor(field(63, 9));
        // The code field has one character in front of the code the rows know. It must be dropped,
        // or the row would not be found and the side would be read from the wrong character.
        SetSideValues(field(2, 12).mid(1), 0, {field(52, 9), field(87, 12)}, &color);
        InvalidateBody();
    } else if (kind == 3 && RecordReaches(kind, length, 59)) {
        // Delta, gamma, vega, theta, rho are values 5 to 9.
        SetSideValues(field(2, 12).mid(1), 5, {field(14, 9), field(41, 9), field(32, 9), field(23, 9), field(50, 9)},
                      nullptr);
    }
    return 1;
}

// Moves both sides on to the next value and returns its title, which the script receives. With ten
// values, index 8 goes to 9 and index 9 back to 0.
QString CGridManJMOpt_Power::ShowNextValue()
{
    const int count = GetValueColumnCount();
    m_nValueIndex = m_nValueIndex + 1 >= count ? 0 : m_nValueIndex + 1;
    // All value columns are hidden first, so exactly one per side is visible afterwards, whatever
    // was shown before.
    for (int j = 0; j < count; ++j) {
        for (int kind : {COL_CALL_VALUE + j, COL_PUT_VALUE + j}) {
            SetColumnVisible(kind, FALSE);
            SetColWeight(kind, 0);
        }
    }
    for (int kind : {COL_CALL_VALUE + m_nValueIndex, COL_PUT_VALUE + m_nValueIndex}) {
        SetColumnVisible(kind, TRUE);
        SetColWeight(kind, 50);
    }
    // The columns are laid out once, after all visibility and weight changes, and the widths are
    // adjusted on the result.
    LayoutColumns();
    ApplyColumnWidths();
    return ValueTitle(m_nValueIndex);
}
