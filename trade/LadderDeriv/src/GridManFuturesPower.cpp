// The domestic futures month matrix, and the matrix steps its overseas variant shares.
#include "LadderDeriv/GridManFutures.h"

#include "LadderGrid/DNCellBase.h"
#include "LadderGrid/GridPanelBase.h"

namespace {

// ShowNextValue indexes this with m_nValueIndex, so the order has to be that of the value columns,
// which is the order in which OnSeriesData lists its fields.
const char16_t* const kMatrixTitles[] = {u"현재가", u"거래량", u"이론가", u"베이시스", u"괴리율"};

} // namespace

// Groups start GROUP_WIDTH kinds apart. A group out of range gives -1, which SetGroupLabel and
// SetGroupValues test for.
int CGridManJMFut_Power::GroupFirstColumn(int g) const
{
    return g >= 0 && g < GROUPS ? GetColIndex(COL_GROUP_VALUES + GROUP_WIDTH * g) : -1;
}

QString CGridManJMFut_Power::MonthLabel(const QString& code)
{
    if (code.size() < 5)
        return QString();
    // The fifth character is the month, with C for December: in "101V9000" it is 9, which gives
    // "9월물". Other months get an empty label, as do codes too short to have this character.
    switch (code.at(4).unicode()) {
    case '3': return QStringLiteral("3월물");
    case '6': return QStringLiteral("6월물");
    case '9': return QStringLiteral("9월물");
    case 'C': return QStringLiteral("12월물");
    default: return QString();
    }
}

void CGridManJMFut_Power::BuildLayout(int reapply)
{
    CGridManJM::BuildLayout(reapply);
    if (CGridPanelBase* header = BuildHeader(1, 20))
        header->SetRowBackColor(0, 0, GetColCount() - 1, GetColor(CLR_HEADER_BACK));
    BuildBody(CDNCell_Base::Class(), 1, false);
}

void CGridManJMFut_Power::ApplyPanelColors(int index, int)
{
    if (index == 5) {
        ApplyPanelColors(2, 0);
        ColorHeaderRows(1);
        return;
    }
    CGridPanelBase* panel = GetPanel(index);
    if (!panel)
        return;
    PaintPlainCells(panel);
    // The volume of each group is drawn as a grouped number.
    for (int g = 0; g < GROUPS; ++g)
        panel->SetColumnAttr(COL_GROUP_VALUES + GROUP_WIDTH * g + 1, 5, 1);
}

void CGridManJMFut_Power::ApplyColumnWidths()
{
    FitSpareWidth(PRICE_KIND, false);
}

void CGridManJMFut_Power::OnCellClick(const CCellXY& cell)
{
    const int count = GetValueColumnCount();
    if (cell.m_nPanel != 2 || count <= 0)
        return;
    // Works because the value columns come first and lie group by group. With five per group,
    // column 7 gives 7 / 5 = group 1, and the code columns from 15 on give 3 or more, which the
    // next test refuses.
    const int group = cell.m_nCol / count;
    if (group < 0 || group >= GROUPS)
        return;
    if (const CDNCell_Base* code = GetCellAt(2, cell.m_nRow, GetColIndex(COL_GROUP_CODE + group)))
        RaiseEvent(EVENT_SERIES_CLICK, code->GetText());
}

// The row count is ignored because the matrix has one body row. The code map is emptied along with
// the cells, so an old code cannot lead a quote into the column of a new series.
void CGridManJMFut_Power::ResetSeriesRows(int)
{
    m_mapCodeRow.clear();
    m_arrRealCodes.clear();
    if (CGridPanelBase* body = GetPanel(2))
        body->CreateCells(CDNCell_Base::Class(), 1, GetColCount());
}

void CGridManJMFut_Power::SetGroupLabel(int group, const QString& label)
{
    CGridPanelBase* header = GetPanel(0);
    const int first = GroupFirstColumn(group);
    if (!header || first < 0)
        return;
    // The month is written above each value column of the group, since ShowNextValue shows one of
    // them at a time and the label has to be there whichever it is.
    for (int j = 0; j < GetValueColumnCount(); ++j)
        if (CDNCell_Base* cell = header->GetCell(0, first + j))
            cell->SetText(label, 0);
}

// Here info->row is the month group and not a body row; everything is written to row 0. False
// means that the group does not exist and nothing was written.
bool CGridManJMFut_Power::PlaceGroup(const SeriesRowInfo* info, const QString& label)
{
    if (!info || info->row < 0 || info->row >= GROUPS)
        return false;
    SetBodyText(0, GetColIndex(COL_GROUP_CODE + info->row), info->code);
    SetGroupLabel(info->row, label);
    SetBodyText(0, GetColIndex(COL_GROUP_REAL_CODE + info->row), info->realCode);
    // What is mapped is the first value column of the group, so in this grid RowOfCode returns a
    // column. OnSeriesData, OnRealRecord and PaintSelection depend on that.
    MapCode(info->code, info->realCode, GroupFirstColumn(info->row));
    return true;
}

void CGridManJMFut_Power::SetSeriesRow(const SeriesRowInfo* info)
{
    if (info)
        PlaceGroup(info, MonthLabel(info->code));
}

void CGridManJMFut_Power::SetGroupValues(int first, const QStringList& values, COLORREF* color)
{
    if (first < 0)
        return;
    // Values go into neighbouring columns from first on, so their order has to match the columns
    // of the group. A null colour leaves the text colour as it is.
    for (int j = 0; j < values.size(); ++j)
        SetBodyText(0, first + j, values[j], color);
}

int CGridManJMFut_Power::OnSeriesData(int kind, const char* data, int length)
{
    return ReadSeriesList(kind, 3, data, length, [this](const SeriesRecord& r) {
        // The colour comes from the change in bytes 66 to 73, which is not displayed itself but
        // colours all five values.
        COLORREF color = GetSignColor(r.Field(66, 8));
        SetGroupValues(RowOfCode(r.Field(0, 12)), {r.Field(57, 8), r.Field(83, 9), r.Field(361, 8), r.Field(369, 8),
                                                   r.Field(377, 8)},
                       &color);
    });
}

int CGridManJMFut_Power::OnRealRecord(int kind, const char* record, int length)
{
    // The record must reach its last field (the theoretical price, bytes 282 to 289).
    if (kind != 1 || !RecordReaches(kind, length, 290))
        return 1;
    // With a start of 0 the offsets count from the beginning of the record.
    const SeriesRecord r{record, length, 0};
    COLORREF color = GetSignColor(r.Field(63, 9));
    // The real-time code has one more character in front, which mid(1) drops: "A101V9000" is
    // looked up as "101V9000".
    SetGroupValues(RowOfCode(r.Field(2, 12).mid(1)),
                   {r.Field(52, 9), r.Field(87, 12), r.Field(282, 8), r.Field(206, 8), r.Field(274, 8)}, &color);
    InvalidateBody();
    return 1;
}

// The argument is the mapped column, so the highlight covers just the first value cell of the
// group.
void CGridManJMFut_Power::PaintSelection(int first, COLORREF color)
{
    if (CDNCell_Base* cell = GetCellAt(2, 0, first))
        cell->SetBackColor(color);
}

QString CGridManJMFut_Power::ShowNextValue()
{
    const int count = GetValueColumnCount();
    // Steps through the value columns and wraps round: with five of them, index 4 is followed by
    // 0.
    m_nValueIndex = m_nValueIndex + 1 >= count ? 0 : m_nValueIndex + 1;
    for (int g = 0; g < GROUPS; ++g) {
        for (int j = 0; j < count; ++j) {
            // All value columns are hidden and lose their weight before one per group is shown, so
            // the three months switch to the same value together and the hidden ones take no share
            // of the width.
            SetColumnVisible(COL_GROUP_VALUES + GROUP_WIDTH * g + j, FALSE);
            SetColWeight(COL_GROUP_VALUES + GROUP_WIDTH * g + j, 0);
        }
    }
    for (int g = 0; g < GROUPS; ++g) {
        SetColumnVisible(COL_GROUP_VALUES + GROUP_WIDTH * g + m_nValueIndex, TRUE);
        SetColWeight(COL_GROUP_VALUES + GROUP_WIDTH * g + m_nValueIndex, 36);
    }
    LayoutColumns();
    // Comes after LayoutColumns because FitSpareWidth measures the widths that the columns have by
    // then.
    ApplyColumnWidths();
    return QString::fromUtf16(kMatrixTitles[m_nValueIndex]);
}
