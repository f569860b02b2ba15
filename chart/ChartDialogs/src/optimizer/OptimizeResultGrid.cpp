// The optimizer's result list: cells, highlight and sorting.
#include "ChartDialogs/OptimizeResultGrid.h"

#include "optimizer/OptimizeExports.h"

#include "ChartWidgets/MyCug.h"


#include <algorithm>

namespace {

using optimize_exports::kLossBlue;
using optimize_exports::kProfitRed;
using optimize_exports::NumberOf;

// The cell property that holds a row's place in the order of adding (it moves with the row).
constexpr int kAddedPlaceProperty = 100;

struct Column {
    const char* heading;
    int width;
};
// The position in this table is the column number that the rest of the class tests for, so
// inserting or moving a column means changing those tests and the print boundaries too.
const Column kColumnsOf[COptimizeResultGrid::kColumns] = {
    {"전략명(변수)", 104}, {"총손익", 80},   {"매매수(수익/손실)", 124}, {"총수익", 75},   {"총손실", 75},
    {"승률", 60},          {"평균수익", 80}, {"평균손실", 80},          {"참여비율", 70}, {"미청산손익", 80},
};

} // namespace

COptimizeResultGrid::COptimizeResultGrid() = default;

COptimizeResultGrid::~COptimizeResultGrid()
{
    delete m_pGrid;
}

// Stores the grid in m_pGrid only once its window exists. After a failure the member stays as it
// was, and the other methods test it for null before they touch the grid.
bool COptimizeResultGrid::Create(QWidget* parent, const QRect& rect)
{
    auto* grid = new MyCug;
    // A visible child with a tab stop.
    if (!grid->CreateGrid(0x50010000, rect, parent, 1001)) {
        delete grid;
        return false;
    }
    m_pGrid = grid;
    grid->SetTH_NumberRows(1);
    grid->SetTH_Height(20);
    grid->SetNumberCols(kColumns);
    grid->SetNumberRows(0);
    grid->SetHeadTextEdit(0);
    grid->SetMultiCTToolTipState(1);
    for (int c = 0; c < kColumns; ++c) {
        grid->SetColWidth(c, kColumnsOf[c].width);
        CUGCell cell;
        // The heading lives in row -1. The cell is read, changed and written back, so that
        // attributes not set here keep their values.
        grid->GetOwnCell(c, -1, &cell);
        cell.SetText(QString::fromUtf8(kColumnsOf[c].heading));
        cell.SetTextColor(CColorRes(COLORREF(0xFFFFFF)));
        cell.SetBackColor(CColorRes(RGB(112, 128, 144)));
        cell.SetAlignment(c == 0 ? (UG_ALIGNLEFT | UG_ALIGNVCENTER) : (UG_ALIGNCENTER | UG_ALIGNVCENTER));
        cell.SetReadOnly(true);
        // Columns 1 and 3 to 9 get the cell type that carries the sort parameter; the label and
        // the trade count keep a plain heading.
        if (c == 1 || c >= 3) {
            cell.SetCellType(grid->m_nMultiIndex);
            cell.SetParam(MYCUG_PARAM_SORT);
        }
        grid->SetCell(c, -1, &cell);
    }
    grid->SetHighLightType(0);
    grid->SetHighLightColor(RGB(144, 238, 144));
    grid->SetGridBackColor(RGB(255, 255, 255));
    grid->m_bReadOnlyNotify = 1;
    return true;
}

// Writes one cell and returns its row, or -1 when nothing was written. Only column 0 can create a
// row; the other columns need a row that exists, so the label has to be written first.
int COptimizeResultGrid::SetResultInfoItem(int row, int col, const QString& text)
{
    if (!m_pGrid || col < 0 || col >= kColumns)
        return -1;
    MyCug* grid = m_pGrid;
    // A negative row with column 0 means append: with three rows in the grid the new row is 3.
    if (row < 0 && col == 0)
        row = int(grid->GetNumberRows());
    if (row < 0)
        return -1;
    CUGCell cell;
    if (col == 0) {
        if (row >= grid->GetNumberRows())
            grid->SetNumberRows(row + 1, FALSE);
        grid->GetOwnCell(0, row, &cell);
        cell.SetText(text);
        cell.SetAlignment(UG_ALIGNLEFT | UG_ALIGNVCENTER);
        cell.SetReadOnly(true);
        // The place is the size of m_names before the append, so the first row after a Clear gets
        // 0. AddRow appends to m_values in step, which makes the place an index into that list as
        // well.
        cell.SetProperty(kAddedPlaceProperty, m_names.size());
        grid->SetCell(0, row, &cell);
        m_names.append(text);
        return row;
    }
    if (row >= grid->GetNumberRows())
        return -1;
    grid->GetOwnCell(col, row, &cell);
    const double number = NumberOf(text);
    QString shown = text;
    // The text -1 stands for a figure that does not exist in these three columns. The test is on
    // the exact text, so other negative values are shown as they come.
    if ((col == 2 || col == 5 || col == 8) && text == QStringLiteral("-1"))
        shown = QStringLiteral("N/A");
    if (col == 3 || col == 6)
        cell.SetTextColor(CColorRes(kProfitRed));
    if (col == 4 || col == 7)
        cell.SetTextColor(CColorRes(kLossBlue));
    // The loss comes without a sign and gets one here: 1500 is shown as -1500, while zero stays
    // unsigned.
    if (col == 4 && number != 0)
        shown = u'-' + text;
    // These two figures can go either way, so the sign picks the colour; at zero the cell keeps
    // the colour it had.
    if ((col == 1 || col == 9) && number != 0)
        cell.SetTextColor(CColorRes(number > 0 ? kProfitRed : kLossBlue));
    if (col != 2)
        cell.SetDataType(UGCELLDATA_PERCENT);
    cell.SetText(shown);
    cell.SetAlignment(UG_ALIGNCENTER | UG_ALIGNVCENTER);
    cell.SetReadOnly(true);
    grid->SetCell(col, row, &cell);
    return row;
}

// Adds a result as a new last row. cells.at(0) belongs to column 1, because column 0 takes the
// label; an empty text leaves its cell untouched and texts beyond the last column are ignored.
int COptimizeResultGrid::AddRow(const QString& label, const QStringList& cells, const ValueSet& values)
{
    const int row = SetResultInfoItem(-1, 0, label);
    if (row < 0)
        return row;
    // Appended only after the row was made, since a failed row would otherwise shift the value
    // sets of the rows that follow.
    m_values.append(values);
    for (int c = 1; c < kColumns && c - 1 < cells.size(); ++c)
        if (!cells.at(c - 1).isEmpty())
            SetResultInfoItem(row, c, cells.at(c - 1));
    return row;
}

// Empties the lists and the sort state even without a grid, so that places count from 0 again
// together with both lists.
void COptimizeResultGrid::Clear()
{
    m_names.clear();
    m_values.clear();
    m_nSortColumn = -1;
    m_nSortState = 2;
    if (!m_pGrid)
        return;
    m_pGrid->GridCellTextClearAll();
    m_pGrid->SetNumberRows(0);
    m_pGrid->SetHighLightRow(-1);
    m_pGrid->InitSortingState(0);
}

int COptimizeResultGrid::RowCount() const
{
    return m_pGrid ? int(m_pGrid->GetNumberRows()) : 0;
}

// Row -1 gives the heading text, which PrintList uses for the top line of its table.
QString COptimizeResultGrid::CellText(int row, int col) const
{
    return m_pGrid ? m_pGrid->QuickGetText(col, row) : QString();
}

int COptimizeResultGrid::AddedPlaceOfRow(int row) const
{
    if (!m_pGrid || row < 0 || row >= RowCount())
        return -1;
    CUGCell cell;
    m_pGrid->GetOwnCell(0, row, &cell);
    return int(cell.GetProperty(kAddedPlaceProperty, -1));
}

// Goes through the place of adding because sorting moves rows but not m_values: if the row added
// sixth now stands on top, row 0 yields m_values.at(5). A row without a valid place yields an
// empty set.
COptimizeResultGrid::ValueSet COptimizeResultGrid::ValueSetOfRow(int row) const
{
    const int place = AddedPlaceOfRow(row);
    return place >= 0 && place < m_values.size() ? m_values.at(place) : ValueSet{};
}

void COptimizeResultGrid::SelectRow(int row)
{
    if (!m_pGrid || row < 0 || row >= RowCount())
        return;
    m_pGrid->SetHighLightRow(row);
    m_pGrid->SetForceHighLightRow();
}

int COptimizeResultGrid::HighlightedRow() const
{
    return m_pGrid ? int(m_pGrid->GetHighLightRow()) : -1;
}

// Clicks on one heading run through state 1, state 0 and back to the order of adding. That last
// step also forgets the column, so a further click on it starts again at state 1.
void COptimizeResultGrid::OnHeadingClick(int col)
{
    if (!m_pGrid || RowCount() == 0 || col < 0 || col >= kColumns)
        return;
    if (col == m_nSortColumn)
        m_nSortState = m_nSortState == 1 ? 0 : m_nSortState == 0 ? 2 : 1;
    else {
        m_nSortColumn = col;
        m_nSortState = 1;
    }
    // The highlight is a row number, so it is dropped before the rows move; otherwise it would
    // mark a different result.
    m_pGrid->SetHighLightRow(-1);
    m_pGrid->DoRowHighLight(1);
    if (m_nSortState == 2)
        InitSortingStatus(1);
    else
        m_pGrid->SetDataSorting(col, -1, m_nSortState == 1, 1);
}

// Forgets the sort and puts the rows back in the order of adding; redraw 1 repaints the grid at
// the end. All cells are copied out before the first is written, since writing in place would
// overwrite rows still to be moved.
void COptimizeResultGrid::InitSortingStatus(int redraw)
{
    m_nSortColumn = -1;
    m_nSortState = 2;
    if (!m_pGrid)
        return;
    m_pGrid->InitSortingState(0);
    const int rows = RowCount();
    if (rows > 0) {
        // Every row back to its place of adding (the rows carry their place, so repeated
        // labels keep their own rows).
        std::vector<std::vector<CUGCell>> cells(rows, std::vector<CUGCell>(kColumns));
        std::vector<int> places(rows);
        for (int r = 0; r < rows; ++r) {
            places[r] = AddedPlaceOfRow(r);
            for (int c = 0; c < kColumns; ++c)
                m_pGrid->GetOwnCell(c, r, &cells[r][c]);
        }
        // order[r] is the present row whose cells belong in row r. Places 2, 0, 1 give the order
        // 1, 2, 0, so row 0 receives the cells of row 1.
        std::vector<int> order(rows);
        for (int r = 0; r < rows; ++r)
            order[r] = r;
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return places[a] < places[b]; });
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < kColumns; ++c)
                m_pGrid->SetCell(c, r, &cells[order[r]][c]);
    }
    if (redraw == 1)
        m_pGrid->RedrawAll();
}
