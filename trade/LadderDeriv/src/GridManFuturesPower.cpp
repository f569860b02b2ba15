// The domestic futures month matrix, and the matrix steps its overseas variant shares.
#include "LadderDeriv/GridManFutures.h"

#include "LadderGrid/DNCellBase.h"
#include "LadderGrid/GridPanelBase.h"

namespace {

const char16_t* const kMatrixTitles[] = {u"현재가", u"거래량", u"이론가", u"베이시스", u"괴리율"};

} // namespace

int CGridManJMFut_Power::GroupFirstColumn(int g) const
{
    return g >= 0 && g < GROUPS ? GetColIndex(COL_GROUP_VALUES + GROUP_WIDTH * g) : -1;
}

QString CGridManJMFut_Power::MonthLabel(const QString& code)
{
    if (code.size() < 5)
        return QString();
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
    const int n = GetColCount();
    if (CGridPanelBase* header = GetPanel(0)) {
        header->CreateCells(CDNCell_Base::Class(), 1, n);
        header->SetRowHeight(0, 20);
        header->SetRowBackColor(0, 0, n - 1, GetColor(CLR_HEADER_BACK));
    }
    if (CGridPanelBase* body = GetPanel(2)) {
        body->CreateCells(CDNCell_Base::Class(), 1, n);
        body->SetBorders(CGridPanelBase::BorderTop);
        body->SetResizeLines(FALSE);
    }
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
    const int strike = GetColIndex(PRICE_KIND);
    for (int r = 0; r < panel->GetRowCount(); ++r) {
        for (int c = 0; c < panel->GetColCount(); ++c) {
            CDNCell_Base* cell = panel->GetCell(r, c);
            if (!cell || c == strike)
                continue;
            cell->SetBackColor(GetColor(CLR_BODY_BACK));
            if (!IsRiseOrFall(cell->GetTextColor()))
                cell->SetTextColor(GetColor(CLR_NORMAL_TEXT));
        }
    }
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
    const int group = cell.m_nCol / count;
    if (group < 0 || group >= GROUPS)
        return;
    if (const CDNCell_Base* code = GetCellAt(2, cell.m_nRow, GetColIndex(COL_GROUP_CODE + group)))
        RaiseEvent(EVENT_SERIES_CLICK, code->GetText());
}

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
    for (int j = 0; j < GetValueColumnCount(); ++j)
        if (CDNCell_Base* cell = header->GetCell(0, first + j))
            cell->SetText(label, 0);
}

bool CGridManJMFut_Power::PlaceGroup(const SeriesRowInfo* info, const QString& label)
{
    if (!info || info->row < 0 || info->row >= GROUPS)
        return false;
    SetBodyText(0, GetColIndex(COL_GROUP_CODE + info->row), info->code);
    SetGroupLabel(info->row, label);
    SetBodyText(0, GetColIndex(COL_GROUP_REAL_CODE + info->row), info->realCode);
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
    for (int j = 0; j < values.size(); ++j)
        SetBodyText(0, first + j, values[j], color);
}

int CGridManJMFut_Power::OnSeriesData(int kind, const char* data, int length)
{
    if (kind != 3)
        return 0;
    const int count = RecordCount(data, length);
    const int fits = length >= 23 ? (length - 23) / 452 : 0;
    for (int i = 0; i < qMin(count, fits); ++i) {
        const int at = 23 + 452 * i;
        const auto field = [&](int offset, int width) { return FieldText(data, length, at + offset, width); };
        COLORREF color = GetSignColor(field(66, 8));
        SetGroupValues(RowOfCode(field(0, 12)), {field(57, 8), field(83, 9), field(361, 8), field(369, 8), field(377, 8)},
                       &color);
    }
    return count;
}

int CGridManJMFut_Power::OnRealRecord(int kind, const char* record, int length)
{
    // The record must reach its last field (the theoretical price, bytes 282 to 289).
    if (kind != 1 || length < 290)
        return 1;
    const auto field = [&](int offset, int width) { return FieldText(record, length, offset, width); };
    COLORREF color = GetSignColor(field(63, 9));
    SetGroupValues(RowOfCode(field(2, 12).mid(1)), {field(52, 9), field(87, 12), field(282, 8), field(206, 8), field(274, 8)},
                   &color);
    InvalidateBody();
    return 1;
}

void CGridManJMFut_Power::PaintSelection(int first, COLORREF color)
{
    if (CDNCell_Base* cell = GetCellAt(2, 0, first))
        cell->SetBackColor(color);
}

QString CGridManJMFut_Power::ShowNextValue()
{
    const int count = GetValueColumnCount();
    m_nValueIndex = m_nValueIndex + 1 >= count ? 0 : m_nValueIndex + 1;
    for (int g = 0; g < GROUPS; ++g) {
        for (int j = 0; j < count; ++j) {
            SetColumnVisible(COL_GROUP_VALUES + GROUP_WIDTH * g + j, FALSE);
            SetColWeight(COL_GROUP_VALUES + GROUP_WIDTH * g + j, 0);
        }
    }
    for (int g = 0; g < GROUPS; ++g) {
        SetColumnVisible(COL_GROUP_VALUES + GROUP_WIDTH * g + m_nValueIndex, TRUE);
        SetColWeight(COL_GROUP_VALUES + GROUP_WIDTH * g + m_nValueIndex, 36);
    }
    LayoutColumns();
    ApplyColumnWidths();
    return QString::fromUtf16(kMatrixTitles[m_nValueIndex]);
}
