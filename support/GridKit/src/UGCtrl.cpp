/*
 * Stores the grid's cells, sizes, joins and cell types, and keeps two views in step with them: one
 * for heading rows, one for data rows. Heading rows have negative numbers, with -1 next to the
 * data. A cell is read by laying defaults and its own values over each other, while writes go to
 * its own values alone. Changed cells are collected as hints and painted together later.
 * Operations that move rows change the stored data first, then tell the model, then set spans and
 * heights again.
 */
#include "GridKit/UGCtrl.h"

#include "UGView.h"
#include "platform/FramePacer.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

CUGCtrl::CUGCtrl(QWidget* parent) : QFrame(parent)
{
    // These values lie beneath every cell, so GetCell finds a colour, alignment and type even for
    // a cell that sets nothing.
    m_gridDefault.SetTextColor(CColorRes(RGB(0, 0, 0)));
    m_gridDefault.SetBackColor(CColorRes(RGB(255, 255, 255)));
    m_gridDefault.SetAlignment(UG_ALIGNLEFT | UG_ALIGNVCENTER);
    m_gridDefault.SetCellType(UGCT_NORMAL);
    m_gridDefault.SetReadOnly(false);
    m_gridDefault.SetText(QString());
    // Laid over the grid default for heading rows, so only the differences are set here.
    m_headingDefault.SetBackColor(CColorRes(RGB(212, 208, 200)));
    m_headingDefault.SetAlignment(UG_ALIGNCENTER | UG_ALIGNVCENTER);
    m_oddColor = CColorRes(RGB(242, 242, 242));
    m_clickColor = CColorRes(RGB(49, 106, 197));
    m_clickTextColor = CColorRes(RGB(255, 255, 255));
    m_liveColor = CColorRes(RGB(255, 255, 160));
    m_lineColor = CColorRes(RGB(192, 192, 192));
    m_defFont = font();
    // One heading row until told otherwise.
    m_heading.emplace_back();
    // A height of 0 stands for the common heading height.
    m_thRowHeights.push_back(0);

    // The position in this list becomes the type's id, so the order must follow the UGCT_ numbers:
    // the check box is third and gets 2, the multi-line text sixth and gets 5.
    m_builtIn.push_back(std::make_unique<CUGCellType>());
    m_builtIn.push_back(std::make_unique<CUGDropListType>());
    m_builtIn.push_back(std::make_unique<CUGCheckBoxType>());
    m_builtIn.push_back(std::make_unique<CUGArrowType>());
    m_builtIn.push_back(std::make_unique<CUGButtonType>());
    m_builtIn.push_back(std::make_unique<CUGTextType>(true));
    m_builtIn.push_back(std::make_unique<CUGTextType>(false));
    for (auto& type : m_builtIn) {
        // The id is taken before the push, giving 0 to 6; the first type added later gets 7, which
        // is UGCT_FIRSTADDED.
        type->Attach(this, int(m_types.size()));
        m_types.push_back(type.get());
    }

    m_headModel = new CUGModel(this, true);
    m_bodyModel = new CUGModel(this, false);
    m_headView = new CUGView(this, true, this);
    m_bodyView = new CUGView(this, false, this);
    m_headView->setModel(m_headModel);
    m_bodyView->setModel(m_bodyModel);
    m_headModel->setParent(this);
    m_bodyModel->setParent(this);
    // The headings follow the data sideways, so that columns stay lined up.
    connect(m_bodyView->horizontalScrollBar(), &QScrollBar::valueChanged, m_headView->horizontalScrollBar(),
            &QScrollBar::setValue);
    setFrameShape(QFrame::NoFrame);
    ApplyRowHeights();
    LayoutViews();
}

CUGCtrl::~CUGCtrl()
{
    // The views read the grid's cells: they go before the cells do.
    delete m_headView;
    // Views are deleted before their models, so no view is left with a model already gone.
    // Deleting them here also takes them off the parent's child list, which prevents a second
    // delete.
    delete m_bodyView;
    delete m_headModel;
    delete m_bodyModel;
}

BOOL CUGCtrl::CreateGrid(DWORD style, const QRect& rect, QWidget* parent, UINT id)
{
    m_id = id;
    if (parent)
        setParent(parent);
    // Two bits of the style are used: this one chooses the frame, the one below the visibility.
    setFrameShape((style & 0x00800000) ? QFrame::Box : QFrame::NoFrame);
    setLineWidth(1);
    setGeometry(rect);
    // Setup runs with the geometry in place and before the grid is shown. Visibility is set last
    // also because setParent hides a widget.
    OnSetup();
    setVisible((style & 0x10000000) != 0);
    return TRUE;
}

// ---- columns and rows

int CUGCtrl::SetNumberCols(int cols, BOOL redraw)
{
    // Zero columns are allowed; only a negative count is refused.
    if (cols < 0)
        return UG_ERROR;
    m_cols = cols;
    // Cells in columns that remain are kept. Those cut off are lost, and growing again brings back
    // empty ones.
    for (Row& row : m_rows)
        row.resize(cols);
    for (Row& row : m_heading)
        row.resize(cols);
    m_colDefaults.resize(cols);
    // Existing columns keep their widths; only new ones get the default.
    m_colWidths.resize(cols, m_defColWidth);
    // A join reaching into a removed column goes as a whole: with 3 columns left, one over columns
    // 1 to 3 is dropped and one over 1 to 2 stays.
    m_joins.erase(std::remove_if(m_joins.begin(), m_joins.end(), [cols](const Join& j) { return j.endCol >= cols; }),
                  m_joins.end());
    // With no columns left this gives -1, meaning no current column.
    if (m_currentCol >= cols)
        m_currentCol = cols - 1;
    if (m_checkBoxCol >= 0 && m_checkBoxCol < cols)
        setCheckBoxColumn(QString::number(m_checkBoxCol));
    ResetViews();
    if (redraw)
        RedrawAll();
    return UG_SUCCESS;
}

int CUGCtrl::SetNumberRows(long rows, BOOL redraw)
{
    if (rows < 0)
        return UG_ERROR;
    // Rows that remain keep their cells; each new row must have m_cols cells, because OwnCell
    // indexes by column without looking at the row's size.
    m_rows.resize(size_t(rows), Row(size_t(m_cols)));
    m_rowHeights.resize(size_t(rows), 0);
    // Joins in the heading have negative rows and do not depend on the number of data rows.
    m_joins.erase(std::remove_if(m_joins.begin(), m_joins.end(),
                                 [rows](const Join& j) { return j.startRow >= 0 && j.endRow >= rows; }),
                  m_joins.end());
    m_liveCells.clear();
    // The last remaining row becomes current, or -1 when there is none.
    if (m_currentRow >= rows)
        m_currentRow = rows - 1;
    ResetViews();
    if (redraw)
        RedrawAll();
    return UG_SUCCESS;
}

// Nothing lies below the new row, so no join, live cell or current row has to be moved as in
// InsertRow.
int CUGCtrl::AppendRow(BOOL redraw)
{
    m_rows.emplace_back(size_t(m_cols));
    m_rowHeights.push_back(0);
    const int row = int(m_rows.size()) - 1;
    // The model is told once the row and its height exist, since the views may read them at once.
    m_bodyModel->RowsInserted(row, row);
    if (redraw)
        RedrawRow(row);
    return UG_SUCCESS;
}

int CUGCtrl::InsertRow(long row)
{
    // A row equal to the count is valid and adds the row at the end.
    if (row < 0 || row > GetNumberRows())
        return UG_ERROR;
    m_rows.insert(m_rows.begin() + row, Row(size_t(m_cols)));
    m_rowHeights.insert(m_rowHeights.begin() + row, 0);
    // Joins at or below the new row move down with their cells: inserting at 3 turns a join over
    // rows 5 to 6 into 6 to 7. Heading joins are negative and never match.
    for (Join& j : m_joins)
        if (j.startRow >= row) {
            ++j.startRow;
            ++j.endRow;
        }
    // Entries of a set cannot be changed in place, so the shifted ones go into a new set.
    QSet<QPair<int, long>> live;
    for (auto cell : m_liveCells) {
        if (cell.second >= row)
            ++cell.second;
        live.insert(cell);
    }
    m_liveCells = live;
    // The current row stays on the same data, not on the same number.
    if (m_currentRow >= row)
        ++m_currentRow;
    m_bodyModel->RowsInserted(int(row), int(row));
    ApplySpans();
    ApplyRowHeights();
    return UG_SUCCESS;
}

int CUGCtrl::DeleteRow(long row)
{
    if (row < 0 || row >= GetNumberRows())
        return UG_ERROR;
    m_rows.erase(m_rows.begin() + row);
    m_rowHeights.erase(m_rowHeights.begin() + row);
    QList<Join> kept;
    // A join containing the deleted row is dropped whole, and those below move up: deleting row 3
    // turns rows 5 to 6 into 4 to 5.
    for (Join j : m_joins) {
        if (j.startRow <= row && j.endRow >= row && j.startRow >= 0)
            continue;
        if (j.startRow > row) {
            --j.startRow;
            --j.endRow;
        }
        kept.append(j);
    }
    m_joins = kept;
    QSet<QPair<int, long>> live;
    for (auto cell : m_liveCells) {
        // The deleted row's entries go with it, or the row moving up would inherit its update
        // colouring.
        if (cell.second == row)
            continue;
        if (cell.second > row)
            --cell.second;
        live.insert(cell);
    }
    m_liveCells = live;
    // Deleting the current row leaves none current; a current row further down follows its data.
    if (m_currentRow == row)
        m_currentRow = -1;
    else if (m_currentRow > row)
        --m_currentRow;
    // Waiting hints name rows by their old numbers.
    m_hints.ClearHints();
    m_bodyModel->RowsRemoved(int(row), int(row));
    ApplySpans();
    ApplyRowHeights();
    return UG_SUCCESS;
}

int CUGCtrl::SetColWidth(int col, int width)
{
    if (col < 0 || col >= m_cols)
        return UG_ERROR;
    // A negative width is taken as 0 rather than refused.
    m_colWidths[size_t(col)] = qMax(width, 0);
    // The other columns are in the views already: setting them all again at every width
    // made a grid's widths cost the square of its columns.
    ApplyColumn(col);
    return UG_SUCCESS;
}

int CUGCtrl::GetColWidth(int col) const
{
    if (col < 0 || col >= m_cols)
        return 0;
    return m_colWidths[size_t(col)];
}

int CUGCtrl::SetDefRowHeight(int height)
{
    if (height < 1)
        return UG_ERROR;
    m_defRowHeight = height;
    ApplyRowHeights();
    return UG_SUCCESS;
}

int CUGCtrl::SetRowHeight(long row, int height)
{
    if (row < 0 || row >= GetNumberRows() || height < 0)
        return UG_ERROR;
    m_rowHeights[size_t(row)] = height;
    // The other rows' heights are in the view already (as ApplyRowHeights leaves them):
    // setting them all again at every row made a grid's rows cost the square of their count.
    if (height > 0)
        m_bodyView->setRowHeight(int(row), height);
    return UG_SUCCESS;
}

// An own height of 0 means none was set, so the common height applies. Heading rows are stored
// from the top: with two of them, row -2 is at index 0 and row -1 at index 1.
int CUGCtrl::GetRowHeight(long row) const
{
    if (row < 0) {
        if (row < -GetTH_NumberRows())
            return 0;
        const int own = m_thRowHeights[size_t(row + GetTH_NumberRows())];
        return own > 0 ? own : m_thHeight;
    }
    if (row >= GetNumberRows())
        return 0;
    const int own = m_rowHeights[size_t(row)];
    return own > 0 ? own : m_defRowHeight;
}

int CUGCtrl::SetTH_NumberRows(int rows)
{
    if (rows < 0)
        return UG_ERROR;
    // Rows are counted upward from the data: row -1 keeps its cells when rows are added
    // or removed above it.
    const int now = GetTH_NumberRows();
    if (rows > now) {
        // Index 0 is the topmost heading row, so rows are added and removed at the front to leave
        // those near the data in place.
        m_heading.insert(m_heading.begin(), size_t(rows - now), Row(size_t(m_cols)));
        m_thRowHeights.insert(m_thRowHeights.begin(), size_t(rows - now), 0);
    } else {
        m_heading.erase(m_heading.begin(), m_heading.begin() + (now - rows));
        m_thRowHeights.erase(m_thRowHeights.begin(), m_thRowHeights.begin() + (now - rows));
    }
    // Going from 3 heading rows to 1 drops joins that start at row -3 or -2; data joins start at 0
    // or later and stay.
    m_joins.erase(std::remove_if(m_joins.begin(), m_joins.end(), [rows](const Join& j) { return j.startRow < -rows; }),
                  m_joins.end());
    ResetViews();
    return UG_SUCCESS;
}

int CUGCtrl::SetTH_Height(int height)
{
    if (height < 0)
        return UG_ERROR;
    m_thHeight = height;
    ApplyRowHeights();
    LayoutViews();
    return UG_SUCCESS;
}

// Takes heading rows only, from -1 up to minus their count; 0 returns the row to the common
// height.
int CUGCtrl::SetTH_RowHeight(long row, int height)
{
    if (row >= 0 || row < -GetTH_NumberRows() || height < 0)
        return UG_ERROR;
    m_thRowHeights[size_t(row + GetTH_NumberRows())] = height;
    ApplyRowHeights();
    LayoutViews();
    return UG_SUCCESS;
}

// ---- cells

bool CUGCtrl::ValidCell(int col, long row) const
{
    if (col < 0 || col >= m_cols)
        return false;
    // With two heading rows, -2 and -1 are valid; with none, every negative row is refused.
    return row >= 0 ? row < GetNumberRows() : row >= -GetTH_NumberRows();
}

// Gives the stored cell without defaults, or null outside the grid. The pointer leads into the row
// storage, so it must not be kept across changes to the rows or columns.
CUGCell* CUGCtrl::OwnCell(int col, long row)
{
    if (!ValidCell(col, row))
        return nullptr;
    if (row >= 0)
        return &m_rows[size_t(row)][size_t(col)];
    return &m_heading[size_t(row + GetTH_NumberRows())][size_t(col)];
}

// The cast only reuses the lookup above; callers still get a const pointer.
const CUGCell* CUGCtrl::OwnCell(int col, long row) const
{
    return const_cast<CUGCtrl*>(this)->OwnCell(col, row);
}

void CUGCtrl::CellChanged(int col, long row)
{
    // While painting is suspended the whole grid is repainted when it resumes.
    if (!m_updating)
        return;
    m_hints.AddHint(col, row);
    ScheduleHints();
}

// Many changes before the event loop runs again share one timer. With this grid as its context the
// timer cannot fire after the grid is destroyed.
void CUGCtrl::ScheduleHints()
{
    if (m_hintsScheduled)
        return;
    m_hintsScheduled = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before painting, so a cell changed during the painting can schedule the next
        // round.
        m_hintsScheduled = false;
        // The changed cells (a record's, a flash's) repaint at the window's next frame: the
        // cells of many changes, and of the flash timers, are painted once a frame.
        const CPacedRepaints paced;
        // Painting may have been suspended after the timer was started.
        if (m_updating)
            PaintDrawHintsNow();
    });
}

int CUGCtrl::QuickSetText(int col, long row, const QString& text)
{
    CUGCell* cell = OwnCell(col, row);
    if (!cell)
        return UG_ERROR;
    // Compared before the text is stored, and against the cell's own text, not a default shown in
    // its place.
    const bool changed = cell->GetText() != text;
    cell->SetText(text);
    // Only a data cell whose text really changed gets the update colouring; writing the same text
    // again does not.
    if (changed && m_useLiveColor && row >= 0)
        m_liveCells.insert({col, row});
    CellChanged(col, row);
    return UG_SUCCESS;
}

// Returns the text as shown, defaults and OnGetCell included; outside the grid it is empty.
QString CUGCtrl::QuickGetText(int col, long row) const
{
    CUGCell cell;
    if (GetCell(col, row, &cell) != UG_SUCCESS)
        return {};
    return cell.GetText();
}

// The text is written on failure too, from the cleared cell, so the pointer must be valid.
int CUGCtrl::QuickGetText(int col, long row, QString* text) const
{
    CUGCell cell;
    const int result = GetCell(col, row, &cell);
    *text = cell.GetText();
    return result;
}

// A temporary cell does the formatting, so numbers written here read the same as those from
// CUGCell::SetNumber, and the live colouring compares texts as usual.
int CUGCtrl::QuickSetNumber(int col, long row, double value)
{
    CUGCell number;
    number.SetNumber(value);
    return QuickSetText(col, row, number.GetText());
}

int CUGCtrl::QuickSetTextColor(int col, long row, const CColorRes& color)
{
    CUGCell* cell = OwnCell(col, row);
    if (!cell)
        return UG_ERROR;
    cell->SetTextColor(color);
    CellChanged(col, row);
    return UG_SUCCESS;
}

int CUGCtrl::QuickSetBackColor(int col, long row, const CColorRes& color)
{
    CUGCell* cell = OwnCell(col, row);
    if (!cell)
        return UG_ERROR;
    cell->SetBackColor(color);
    // A background given by the owner ends the update colouring of the cell.
    m_liveCells.remove(QPair<int, long>(col, row));
    CellChanged(col, row);
    return UG_SUCCESS;
}

int CUGCtrl::QuickSetAlignment(int col, long row, int alignment)
{
    CUGCell* cell = OwnCell(col, row);
    if (!cell)
        return UG_ERROR;
    cell->SetAlignment(alignment);
    CellChanged(col, row);
    return UG_SUCCESS;
}

// The id is not checked here; GetCellType falls back to the normal type for an unknown one.
int CUGCtrl::QuickSetCellType(int col, long row, int type)
{
    CUGCell* cell = OwnCell(col, row);
    if (!cell)
        return UG_ERROR;
    cell->SetCellType(type);
    CellChanged(col, row);
    return UG_SUCCESS;
}

int CUGCtrl::QuickSetReadOnly(int col, long row, bool readOnly)
{
    CUGCell* cell = OwnCell(col, row);
    if (!cell)
        return UG_ERROR;
    cell->SetReadOnly(readOnly);
    return UG_SUCCESS;
}

// Later layers win: grid default, then heading or column default, then the cell's own values, and
// last whatever OnGetCell changes. A red text colour in the column default shows unless the cell
// sets another. Outside the grid the result is a cleared cell.
int CUGCtrl::GetCell(int col, long row, CUGCell* cell) const
{
    const CUGCell* own = OwnCell(col, row);
    if (!own) {
        cell->ClearAll();
        return UG_ERROR;
    }
    *cell = m_gridDefault;
    if (row < 0)
        cell->AddCellInfo(m_headingDefault);
    else
        cell->AddCellInfo(m_colDefaults[size_t(col)]);
    cell->AddCellInfo(*own);
    OnGetCell(col, row, cell);
    return UG_SUCCESS;
}

// Replaces the own values entirely, flags included. Passing back a cell from GetCell turns its
// defaults into own values, which then no longer follow later changes of the defaults; GetOwnCell
// avoids that.
int CUGCtrl::SetCell(int col, long row, const CUGCell* cell)
{
    CUGCell* own = OwnCell(col, row);
    if (!own)
        return UG_ERROR;
    *own = *cell;
    OwnCellChanged(col, row);
    return UG_SUCCESS;
}

int CUGCtrl::GetOwnCell(int col, long row, CUGCell* cell) const
{
    const CUGCell* own = OwnCell(col, row);
    if (!own) {
        cell->ClearAll();
        return UG_ERROR;
    }
    *cell = *own;
    return UG_SUCCESS;
}

void CUGCtrl::OwnCellChanged(int col, long row)
{
    const CUGCell* own = OwnCell(col, row);
    // As in QuickSetBackColor, an own background ends the update colouring.
    if (own && own->IsSet(UGCELL_BACKCOLOR_SET))
        m_liveCells.remove(QPair<int, long>(col, row));
    CellChanged(col, row);
}

int CUGCtrl::GetColDefault(int col, CUGCell* cell) const
{
    if (col < 0 || col >= m_cols)
        return UG_ERROR;
    *cell = m_colDefaults[size_t(col)];
    return UG_SUCCESS;
}

int CUGCtrl::SetColDefault(int col, const CUGCell* cell)
{
    if (col < 0 || col >= m_cols)
        return UG_ERROR;
    // Replaces the column's default as a whole, whereas the grid and heading defaults below are
    // merged into.
    m_colDefaults[size_t(col)] = *cell;
    m_bodyView->viewport()->update();
    return UG_SUCCESS;
}

int CUGCtrl::GetGridDefault(CUGCell* cell) const
{
    *cell = m_gridDefault;
    return UG_SUCCESS;
}

int CUGCtrl::SetGridDefault(const CUGCell* cell)
{
    // Merged, so properties the given cell does not set keep their values and the base layer stays
    // complete.
    m_gridDefault.AddCellInfo(*cell);
    if (cell->IsSet(UGCELL_FONT_SET))
        m_defFont = cell->GetFont();
    RedrawAll();
    return UG_SUCCESS;
}

int CUGCtrl::GetHeadingDefault(CUGCell* cell) const
{
    *cell = m_headingDefault;
    return UG_SUCCESS;
}

int CUGCtrl::SetHeadingDefault(const CUGCell* cell)
{
    m_headingDefault.AddCellInfo(*cell);
    m_headView->viewport()->update();
    return UG_SUCCESS;
}

// ---- joins

int CUGCtrl::JoinCells(int startCol, long startRow, int endCol, long endRow)
{
    // Any two opposite corners may be given; sorting them first lets the tests below rely on start
    // being no greater than end.
    if (startCol > endCol)
        std::swap(startCol, endCol);
    if (startRow > endRow)
        std::swap(startRow, endRow);
    if (!ValidCell(startCol, startRow) || !ValidCell(endCol, endRow))
        return UG_ERROR;
    // Heading rows and data rows are drawn apart; a join stays on one side.
    if ((startRow < 0) != (endRow < 0))
        return UG_ERROR;
    const Join join{startCol, startRow, endCol, endRow};
    const qsizetype before = m_joins.size();
    // Joins sharing even one cell with the new one are removed, so that no cell belongs to two:
    // new columns 1 to 3 meet old columns 3 to 4 at column 3, if their rows meet as well.
    m_joins.erase(std::remove_if(m_joins.begin(), m_joins.end(),
                                 [&](const Join& j) {
                                     return j.startCol <= join.endCol && j.endCol >= join.startCol &&
                                            j.startRow <= join.endRow && j.endRow >= join.startRow;
                                 }),
                  m_joins.end());
    // A single cell is not stored as a join; the call then only removes the joins over it.
    const bool spans = startCol != endCol || startRow != endRow;
    if (spans)
        m_joins.append(join);
    // Two joins of which one was overlapped end up as two again, not three, which shows that an
    // old span must go from the views.
    if (m_joins.size() != before + (spans ? 1 : 0)) {
        // A join it overlapped went: the views take the spans anew.
        ApplySpans();
    } else if (spans) {
        // Only the new span: setting every span again at each join cost the square of
        // their count.
        const bool heading = startRow < 0;
        (heading ? m_headView : m_bodyView)
            ->setSpan(DataRowToModel(startRow, heading), startCol, int(endRow - startRow + 1), endCol - startCol + 1);
    }
    RedrawAll();
    return UG_SUCCESS;
}

int CUGCtrl::UnJoinCells(int col, long row)
{
    for (int i = 0; i < m_joins.size(); ++i) {
        // JoinCells leaves no overlapping joins, so the first match is the one wanted.
        if (m_joins[i].Contains(col, row)) {
            m_joins.removeAt(i);
            ApplySpans();
            RedrawAll();
            return UG_SUCCESS;
        }
    }
    return UG_ERROR;
}

// Moves the position to the top left cell of its join. Outside a join it is left as it was and
// UG_ERROR is returned.
int CUGCtrl::GetJoinStartCell(int* col, long* row) const
{
    for (const Join& j : m_joins) {
        if (j.Contains(*col, *row)) {
            *col = j.startCol;
            *row = j.startRow;
            return UG_SUCCESS;
        }
    }
    return UG_ERROR;
}

// ---- cell types

int CUGCtrl::AddCellType(CUGCellType* type)
{
    if (!type)
        return -1;
    // Ids follow the order of adding. The pointer is kept for later use, so the type must live as
    // long as the grid uses it; the built-in ones are held by m_builtIn.
    const int id = int(m_types.size());
    type->Attach(this, id);
    m_types.push_back(type);
    return id;
}

CUGCellType* CUGCtrl::GetCellType(int id) const
{
    // An unknown id gives the normal type, so callers always get one they can draw with.
    if (id < 0 || id >= int(m_types.size()))
        return m_types[UGCT_NORMAL];
    return m_types[size_t(id)];
}

// ---- sorting

int CUGCtrl::SortBy(int col, int flag)
{
    if (col < 0 || col >= m_cols)
        return UG_ERROR;
    // Any flag other than UG_SORT_DESCENDING sorts upward.
    const bool ascending = flag != UG_SORT_DESCENDING;
    const int flags = ascending ? UG_SORT_ASCENDING : UG_SORT_DESCENDING;
    // Each row's cell of the column with the defaults under it, so that the hook sees whole
    // cells (data type included); the rows then move once, in the order found.
    CUGCell base = m_gridDefault;
    base.AddCellInfo(m_colDefaults[size_t(col)]);
    std::vector<CUGCell> cells(m_rows.size(), base);
    std::vector<size_t> order(m_rows.size());
    for (size_t row = 0; row < m_rows.size(); ++row) {
        cells[row].AddCellInfo(m_rows[row][size_t(col)]);
        order[row] = row;
    }
    // Only row numbers are sorted: texts 3, 1, 2 give the order 1, 2, 0. The stable sort keeps
    // equal rows in their former order, and downward as well, because the direction is applied in
    // the comparison rather than by reversing the result.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return OnSortEvaluate(&cells[a], &cells[b], flags) < 0; });
    std::vector<Row> rows;
    rows.reserve(m_rows.size());
    // Each old row is listed exactly once, so it can be moved out instead of copied.
    for (size_t from : order)
        rows.push_back(std::move(m_rows[from]));
    m_rows = std::move(rows);
    m_sortCol = col;
    m_sortAscending = ascending;
    // Live cells and hints name rows by their position before the sort.
    m_liveCells.clear();
    m_hints.ClearHints();
    // The model is reset only after the rows are in their new order; columns, spans and heights
    // are then given to the views again.
    m_bodyModel->Reset();
    ApplyColumns();
    ApplySpans();
    ApplyRowHeights();
    RedrawAll();
    return UG_SUCCESS;
}

// Negative puts the first cell ahead. A missing cell goes last in either direction.
int CUGCtrl::OnSortEvaluate(CUGCell* cell1, CUGCell* cell2, int flags)
{
    if (!cell1 || !cell2)
        return cell1 ? -1 : (cell2 ? 1 : 0);
    const QString ta = cell1->GetText(), tb = cell2->GetText();
    bool na = false, nb = false;
    const double da = ta.trimmed().toDouble(&na), db = tb.trimmed().toDouble(&nb);
    // Numbers compare by value only if both texts are numbers: "10" comes after "9", but before
    // "9a", where the texts are compared.
    const int order = (na && nb) ? (da < db ? -1 : (da > db ? 1 : 0)) : ta.compare(tb);
    return (flags & UG_SORT_DESCENDING) ? -order : order;
}
