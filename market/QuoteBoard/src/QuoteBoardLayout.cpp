// The two grid layouts, the column mask and widths, and the mouse on the board.
#include "QuoteBoard/QuoteBoardBase.h"

#include "QuoteBoard/BoardConfig.h"
#include "QuoteBoard/BoardLayout.h"
#include "GridKit/UGCell.h"
#include "Memory/MemoryImpl.h"
#include "ResourceStore/FontRes.h"
#include "platform/WinStyles.h"

namespace {

constexpr int kGridId = 200;
constexpr int kBoardFontId = 17;

CColorRes ColourOf(int id)
{
    CColorRes colour;
    colour.FromID(id);
    return colour;
}

// The fraction is cut off: 18 pixels at a scale of 1.25 give 22.
int Scaled(int pixels)
{
    return int(pixels * CMemoryImpl::m_fdpi);
}

} // namespace

void CQuoteBoardBase::CreateGrid()
{
    m_grid.CreateGrid(WS_CHILD | WS_VISIBLE | WS_BORDER, QRect(QPoint(0, 0), size()), this, kGridId);
    // The grid is a control of the board's form too: the property form reaches it by name.
    m_grid.SetFormCtrl(m_pForm);
}

void CQuoteBoardBase::ApplyGridColours(bool stockLayout)
{
    CUGCell cell;
    cell.SetBackColor(ColourOf(456));
    cell.SetTextColor(ColourOf(457));
    m_grid.SetGridDefault(&cell);
    CUGCtrl::ColorSet colours{};
    colours[0] = 455;
    m_grid.SetDefColorSet(colours);
    m_grid.SetTH_Height(Scaled(18));
    m_grid.SetDefRowHeight(Scaled(20));
    CUGCell heading;
    heading.SetBackColor(ColourOf(446));
    heading.SetTextColor(ColourOf(447));
    m_grid.SetHeadingDefault(&heading);
    m_grid.setAllowSort(QStringLiteral("0"));
    // The board flashes changed cells itself; the grid's own update colouring would keep
    // every rewritten cell coloured.
    m_grid.setUseLiveUpdatesColor(QStringLiteral("0"));
    m_grid.setBackColor(QStringLiteral("res:449"));
    m_grid.setFullRowSelect(QStringLiteral("0"));
    m_grid.setHAnchor(QStringLiteral("2"));
    m_grid.setVAnchor(QStringLiteral("1"));
    m_grid.setHeadRows(QStringLiteral("2"));
    m_grid.setRows(QStringLiteral("1"));
    m_grid.setTailRows(QStringLiteral("0"));
    m_grid.setUseColsInitRMenu(QStringLiteral("0"));
    m_grid.setDblClickEditEnable(QStringLiteral("0"));
    // Only a scroll board in the stock layout gets the scroll bar setting "1".
    m_grid.setScrollBar(stockLayout && m_bScrollBoard ? QStringLiteral("1") : QStringLiteral("0"));
    if (!stockLayout)
        m_grid.setTextColor(QStringLiteral("#e1e1e1"));
}

void CQuoteBoardBase::ApplyBoardFont(bool stockLayout)
{
    // The combined board takes the font of its configuration; the others resource 17.
    const int id = stockLayout && m_nBoardType == 0 && !m_bScrollBoard && m_nFontSetting > 0 ? m_nFontSetting
                                                                                             : kBoardFontId;
    CFontRes font;
    // The scale is passed as a percentage, 1.25 as 125. If the resource can't be loaded, the grid
    // keeps the font it had.
    if (font.FromID(id, CMemoryImpl::m_fdpi * 100))
        m_grid.SetDefFont(font.GetFont());
}

void CQuoteBoardBase::ApplyHeadings(bool stockLayout)
{
    // Any language other than "vi", including a missing setting, gives the other set of headings.
    const bool vietnamese =
        CMemoryImpl::GetConfig(QStringLiteral("IPconfig"), QStringLiteral("SERVER_INFO::Language"), QStringLiteral("en"))
        == QLatin1String("vi");
    for (const BoardHeading& heading : BoardHeadings(stockLayout, vietnamese)) {
        const QString text = heading.translate ? CMemoryImpl::I18NScreen(heading.text) : heading.text;
        m_grid.QuickSetText(heading.startCol, heading.startRow, text);
        m_grid.QuickSetAlignment(heading.startCol, heading.startRow, UG_ALIGNCENTER | UG_ALIGNVCENTER);
        // A heading over several cells keeps its text in the first one, and the range is then
        // joined; single cells need no join.
        if (heading.endCol != heading.startCol || heading.endRow != heading.startRow)
            m_grid.JoinCells(heading.startCol, heading.startRow, heading.endCol, heading.endRow);
    }
}

// The order matters: the scroll flag is read by the colours, font and widths, the configuration
// supplies font and mask, and the columns must exist before their defaults, headings and widths
// are set.
void CQuoteBoardBase::SetupStockLayout(int subType)
{
    m_bScrollBoard = subType == 1 ? 1 : 0;
    LoadBoardConfig();
    CreateGrid();
    ApplyGridColours(true);
    m_grid.SetNumberCols(kStockColumns);
    ApplyBoardFont(true);
    // A scroll board shows no check boxes and keeps a margin at its left instead.
    if (m_bScrollBoard) {
        m_grid.SetColWidth(0, 0);
        m_grid.SetLeftMargin(10);
    } else {
        m_grid.SetColWidth(0, 20);
        m_grid.SetLeftMargin(0);
    }
    m_grid.SetMargin(1);
    // The code in column 1 is left-aligned, the check box and the sign in column 13 are centred,
    // and the numbers are right-aligned. Even the check box is read-only: OnBoardClick changes the
    // pin and the refill sets the box.
    for (int col = 0; col < kStockColumns; ++col) {
        CUGCell cell;
        int alignment = UG_ALIGNRIGHT;
        if (col == 1)
            alignment = UG_ALIGNLEFT;
        else if (col == 0 || col == 13)
            alignment = UG_ALIGNCENTER;
        cell.SetAlignment(alignment | UG_ALIGNVCENTER);
        cell.SetReadOnly(true);
        if (col == 0)
            cell.SetCellType(UGCT_CHECKBOX);
        m_grid.SetColDefault(col, &cell);
    }
    SetColumnBackgrounds(false);
    ApplyHeadings(true);
    ApplyColumnMask();
}

void CQuoteBoardBase::SetupDerivativesLayout()
{
    // This layout reads no configuration, so the mask is filled with ones here.
    m_strColumnMask = QString(46, QLatin1Char('1'));
    CreateGrid();
    ApplyGridColours(false);
    m_grid.SetNumberCols(kFuturesColumns);
    ApplyBoardFont(false);
    for (int col = 0; col < kFuturesColumns; ++col) {
        CUGCell cell;
        cell.SetAlignment((col == 0 ? UG_ALIGNLEFT : UG_ALIGNRIGHT) | UG_ALIGNVCENTER);
        cell.SetReadOnly(true);
        m_grid.SetColDefault(col, &cell);
    }
    ApplyHeadings(false);
    ApplyColumnMask();
    SetColumnBackgrounds(false);
}

// Touches only columns whose visibility differs from the mask, then shares out the width.
void CQuoteBoardBase::ApplyColumnMask()
{
    const bool stock = IsStockLayout();
    const std::vector<bool> shown = BoardShownColumns(stock, m_strColumnMask);
    for (int col = 0; col < int(shown.size()) && col < m_grid.GetNumberCols(); ++col) {
        // Width 1 only marks the column as shown; DistributeWidths replaces it with the real
        // width.
        if (shown[size_t(col)] && m_grid.GetColWidth(col) == 0)
            m_grid.SetColWidth(col, 1);
        else if (!shown[size_t(col)] && m_grid.GetColWidth(col) > 0)
            m_grid.SetColWidth(col, -20);
    }
    DistributeWidths();
}

void CQuoteBoardBase::DistributeWidths()
{
    // A resize can come before the layout is set up, when there are no columns to size.
    const int columns = m_grid.GetNumberCols();
    if (columns == 0)
        return;
    std::vector<bool> shown(size_t(columns), false);
    // The present widths tell what is shown: 20, 0 and 60 mean shown, hidden, shown. Hidden
    // columns keep their width, so a resize doesn't bring them back.
    for (int col = 0; col < columns; ++col)
        shown[size_t(col)] = m_grid.GetColWidth(col) > 0;
    const std::vector<int> widths = BoardColumnWidths(IsStockLayout(), IsScrollBoard(), shown, width());
    for (int col = 0; col < columns; ++col) {
        if (shown[size_t(col)])
            m_grid.SetColWidth(col, widths[size_t(col)]);
    }
}

// Rebuilds each column default from its alignment, read-only state and cell type, because a copy
// of the old cell would carry its background along.
void CQuoteBoardBase::SetColumnBackgrounds(bool on)
{
    for (int col = 0; col < m_grid.GetNumberCols(); ++col) {
        CUGCell old;
        m_grid.GetColDefault(col, &old);
        // Off leaves the default without a background of its own.
        CUGCell cell;
        cell.SetAlignment(old.GetAlignment());
        cell.SetReadOnly(old.GetReadOnly());
        // The type is copied only where one was set, so other columns go on using the grid's
        // default.
        if (old.IsSet(UGCELL_CELLTYPE_SET))
            cell.SetCellType(old.GetCellType());
        const bool shaded = (col >= 2 && col <= 5) || col == 12 || col == 13 || (col >= 15 && col <= 17)
            || (col >= 29 && col <= 32);
        if (on)
            cell.SetBackColor(ColourOf(shaded ? 448 : 449));
        m_grid.SetColDefault(col, &cell);
    }
}

// A click does up to two things: it toggles the row selection, and in column 0 it also toggles the
// pin of the row's code.
void CQuoteBoardBase::OnBoardClick(int col, long row)
{
    if (!IsStockLayout())
        return;
    if (!m_bScrollBoard) {
        // A second click on the selected row removes the selection; -1 then stands for none.
        if (row == m_nSelectedRow) {
            m_grid.setFullRowSelect(QStringLiteral("0"));
            update();
            m_nSelectedRow = -1;
        } else {
            m_grid.setFullRowSelect(QStringLiteral("1"));
            m_nSelectedRow = int(row);
        }
    }
    if (row < 0 || col != 0)
        return;
    const QString code = m_grid.QuickGetText(1, row);
    if (code.isEmpty())
        return;
    // Rows above this count form the pinned block, so a click there unpins the code.
    if (row < PinnedRowCount()) {
        m_arrPinned.removeAll(code);
    } else if (!IsPinned(code)) {
        // Keeps the pins sorted: with AAA and CCC pinned, BBB goes in at position 1.
        qsizetype at = 0;
        while (at < m_arrPinned.size() && m_arrPinned.at(at) <= code)
            ++at;
        m_arrPinned.insert(at, code);
    } else {
        // Reached in list mode, where no row counts as pinned: clicking a code that is already
        // pinned changes nothing.
        return;
    }
    // Pinning moves rows, so the whole board is filled again to give each record its new row.
    FillStockBoard();
    SavePinnedCodes();
    m_grid.RedrawAll();
}

void CQuoteBoardBase::OnBoardDblClick(int col, long row)
{
    if (row < 0)
        return;
    // The message carries the address of this local string. SendMessage returns after the receiver
    // has handled it, so the receiver must copy the text to keep it.
    QString code = m_grid.QuickGetText(IsStockLayout() ? 1 : 0, row);
    SendMessage(m_hWrapper, WM_BOARD_SELECT_CODE, WPARAM(&code), 20);
}

void CQuoteBoardBase::SetCurRow(int row)
{
    if (row >= 0) {
        // The row is remembered as if it had been clicked, so a click on it removes the selection.
        // A negative row leaves the selection alone.
        m_grid.setFullRowSelect(QStringLiteral("1"));
        m_nSelectedRow = row;
    }
    m_grid.GotoRow(row);
}
