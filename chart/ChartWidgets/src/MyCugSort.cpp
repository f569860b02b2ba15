/*
 * Orders the grid's rows, shows the sort direction in the headings and gives cells their inner
 * border lines. SetDataSorting clears old heading marks, sorts, then marks the chosen heading,
 * while OnSortEvaluate supplies the order of two cells. The two border setters pass their row
 * range to SetCellBorders, which works out a border code from the place of each cell in that
 * range.
 */
#include "ChartWidgets/MyCug.h"

#include "ChartKernel/GdiObjects.h"

#include <QString>

namespace {

int CompareNumbers(double a, double b)
{
    // Compared rather than subtracted: 1.2 - 1.5 cut to an int would be 0 and make the two equal.
    return a < b ? -1 : (a > b ? 1 : 0);
}

int CompareTexts(const QString& a, const QString& b)
{
    const int order = a.compare(b);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

QString Without(QString text, const QString& characters)
{
    // Removes each listed character wherever it stands: "1,250%" without "%," becomes "1250".
    for (QChar c : characters)
        text.remove(c);
    return text;
}

double NumberOf(const QString& text)
{
    // Text that is no number counts as 0 and sorts among the zeros.
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? value : 0.0;
}

// Where a row or column lies among its neighbours, for the border tables.
enum Place { First, Middle, Last };

Place PlaceOf(long index, long count)
{
    // A single row or column counts as First, not Last. The results index the border table, so the
    // order of the enum must stay First, Middle, Last.
    return index == 0 ? First : (index == count - 1 ? Last : Middle);
}

} // namespace

// ---- sorting

void MyCug::InitSortingState(int redraw)
{
    // Heading rows have negative numbers: two of them are -2 and -1. The mark -1 is the value that
    // UGCTMulti::OnDraw also takes for a missing mark.
    for (long row = -GetTH_NumberRows(); row < 0; ++row)
        for (int col = 0; col < GetNumberCols(); ++col) {
            SetMultiCTMarkType(col, row, -1);
            if (redraw == 1)
                RedrawCell(col, row);
        }
}

void MyCug::SetDataSorting(int col, long row, int descending, int redraw)
{
    // Has to come before the new mark is set, since it wipes the marks of all heading cells.
    InitSortingState(redraw);
    SortBy(col, descending ? UG_SORT_DESCENDING : UG_SORT_ASCENDING);
    SetMultiCTMarkType(col, row, descending ? MULTICT_SORT_DESCENDING : MULTICT_SORT_ASCENDING);
    if (redraw == 1)
        RedrawAll();
}

int MyCug::OnSortEvaluate(CUGCell* cell1, CUGCell* cell2, int flags)
{
    // Missing cells are settled before the swap below, so they come last in both directions.
    if (!cell1)
        return cell2 ? 1 : 0;
    if (!cell2)
        return -1;
    // Descending order is the ascending comparison with the cells exchanged. Empty texts are
    // tested after it, so they come last when ascending and first when descending.
    if (flags & UG_SORT_DESCENDING)
        std::swap(cell1, cell2);
    const QString text1 = cell1->GetText();
    const QString text2 = cell2->GetText();
    const QString comma = QStringLiteral(",");
    // The first cell's type decides how both are read, so a column is expected to hold one data
    // type.
    switch (cell1->GetDataType()) {
    case UGCELLDATA_STRING: {
        if (text1.isEmpty() || text2.isEmpty())
            return text1.isEmpty() ? (text2.isEmpty() ? 0 : 1) : -1;
        const int type = cell1->GetCellType();
        // Strength and the second progress kind hold figures: compared as the decimals they
        // read as without their thousands separators ("1.5" is below "12", not 15 above it).
        if (type == m_nStrengthIndex || type == m_nAdvProgressIndex[1])
            return CompareNumbers(NumberOf(Without(text1, comma)), NumberOf(Without(text2, comma)));
        // Plain text order even for digits: "1,200" comes before "900" because '1' is below '9'.
        return CompareTexts(Without(text1, comma), Without(text2, comma));
    }
    case UGCELLDATA_NUMBER:
    case UGCELLDATA_BOOL:
    case UGCELLDATA_CURRENCY:
        // Uses the stored number, so the way the cell formats it has no influence.
        return CompareNumbers(cell1->GetNumber(), cell2->GetNumber());
    case UGCELLDATA_PERCENT: {
        const QString marks = QStringLiteral("%,");
        return CompareNumbers(NumberOf(Without(text1, marks)), NumberOf(Without(text2, marks)));
    }
    default:
        if (text1.isEmpty())
            return 1;
        if (text2.isEmpty())
            return -1;
        return CompareTexts(Without(text1, comma), Without(text2, comma));
    }
}

// ---- borders: only the inner lines are drawn, never the outer frame

void MyCug::SetCellBorders(CPen* pen, long firstRow, long lastRow, int kind, int once)
{
    if (!pen)
        return;
    // A border code is a sum of sides: 1 left, 2 top, 4 right, 8 bottom. The first cell of the
    // grid gets 12, right and bottom; the last gets 3, left and top.
    const long rows = lastRow - firstRow + 1;
    const int cols = GetNumberCols();
    // Whole-grid lines by the place of the row (first, middle, last) and of the column.
    static const short kGrid[3][3] = {{12, 13, 9}, {14, 15, 11}, {6, 7, 3}};
    const bool heading = firstRow < 0;
    for (long row = firstRow; row <= lastRow; ++row) {
        const Place rowPlace = PlaceOf(row - firstRow, rows);
        for (int col = 0; col < cols; ++col) {
            const Place colPlace = PlaceOf(col, cols);
            short border = 0;
            switch (kind) {
            // Lines between rows. Three heading rows get 0, 10 and 2, so the line below the first
            // one comes from the top side of the second.
            case 1:
                if (heading)
                    border = rowPlace == First ? 0 : (rowPlace == Middle ? 10 : 2);
                else if (once == 1)
                    border = rowPlace == First ? 0 : 2;
                else
                    border = rowPlace == First ? 8 : (rowPlace == Middle ? 10 : 2);
                break;
            // Lines between columns. With once set to 1, each line belongs to the cell on its
            // right; otherwise both neighbours carry it.
            case 2:
                if (once == 1 && !heading)
                    border = colPlace == First ? 0 : 1;
                else
                    border = colPlace == First ? 4 : (colPlace == Middle ? 5 : 1);
                break;
            case 3:
                border = 0;
                break;
            default:
                // With once, a cell has just its left and top lines: 0 in the corner, 1 along the
                // first row, 2 along the first column, 3 elsewhere.
                if (once == 1 && !heading)
                    border = (row == firstRow ? 0 : 2) | (col == 0 ? 0 : 1);
                else
                    border = kGrid[rowPlace][colPlace];
                break;
            }
            ChangeOwnCell(col, row, [pen, border](CUGCell& cell) {
                cell.SetBorderColor(pen->GetPen());
                cell.SetBorder(border);
            });
        }
    }
}

void MyCug::SetGridBorderColorAll(CPen* pen, int kind, int once)
{
    // Without data rows the range is 0 to -1 and no cell is touched.
    SetCellBorders(pen, 0, GetNumberRows() - 1, kind, once);
}

void MyCug::SetHeadBorderColorAll(CPen* pen, int kind)
{
    SetCellBorders(pen, -GetTH_NumberRows(), -1, kind, 0);
}
