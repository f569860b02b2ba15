/*
 * Fills and colours one page's grid and runs the timing of its flashing cells. SetupColumns
 * decides type and alignment per shown column and keeps them in two lists that the grid reads back
 * whenever it builds a cell. SetCell writes a text and records a flash with its tick, and repeated
 * FlashStep calls give expired cells their background back. Row and column numbers are grid
 * positions, not catalogue ids, so recorded flashes are dropped when the columns change.
 */
#include "WatchListCtrl/InterestPage.h"

#include "WatchListCtrl/InterestGrid.h"
#include "WatchListCtrl/WatchListCtrl.h"
#include "GridKit/UGCtrl.h"
#include "ResourceStore/FontRes.h"
#include "platform/WinStyles.h"

#include <QElapsedTimer>

namespace {

constexpr quint32 kFlashMs = 1000;
// Packs a cell into one int: row 3, column 2 gives 3 * 256 + 2 = 770, and 770 / 256 and 770 % 256
// give 3 and 2 back. This holds only while column numbers stay below 256.
constexpr int kFlashKeyRow = 256;

CInterestPage::TickSource& PageTickSource()
{
    static CInterestPage::TickSource source;
    return source;
}

} // namespace

CInterestPage::CInterestPage(CWatchListCtrl* owner, int index) : m_pOwner(owner), m_nIndex(index)
{
    m_clrBack.FromID(14);
    m_pGrid = new CInterestGrid(this);
    // The grid numbers them 7 and 8, the ids the column set-up gives the change and name
    // columns.
    m_pGrid->AddCellType(&m_diffType);
    m_pGrid->AddCellType(&m_symbolType);
}

CInterestPage::~CInterestPage()
{
    // The destructor body runs before the members are destroyed, so the grid goes first, while the
    // cell types it was given by address still exist.
    delete m_pGrid;
}

CInterestPage::TickSource CInterestPage::SetTickSource(TickSource source)
{
    TickSource previous = PageTickSource();
    PageTickSource() = std::move(source);
    return previous;
}

quint32 CInterestPage::Ticks()
{
    if (PageTickSource())
        return PageTickSource()();
    // Without a test source, one clock serves all pages and starts at the first call. The 32-bit
    // value wraps after about 49 days, so ticks may only be compared by subtraction.
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return quint32(clock.elapsed());
}

bool CInterestPage::CreateGrid(QWidget* parent, IFormCtrl* form, int id)
{
    if (!m_pGrid->CreateGrid(WS_CHILD | WS_VISIBLE | WS_BORDER, QRect(0, 0, 10, 10), parent, UINT(id)))
        return false;
    m_pGrid->SetFormCtrl(form);
    m_pGrid->SetTH_Height(18);
    m_pGrid->setAllowSort(QStringLiteral("0"));
    m_pGrid->setUseLiveUpdatesColor(QStringLiteral("1"));
    m_pGrid->setFullRowSelect(QStringLiteral("1"));
    m_pGrid->setHAnchor(QStringLiteral("2"));
    m_pGrid->setVAnchor(QStringLiteral("1"));
    m_pGrid->setHeadRows(QStringLiteral("2"));
    m_pGrid->setScrollBar(QStringLiteral("0"));
    m_pGrid->setRows(QStringLiteral("1"));
    m_pGrid->setTailRows(QStringLiteral("0"));
    m_pGrid->setIgnoreRMenu(QStringLiteral("0"));
    m_pGrid->setUseColsInitRMenu(QStringLiteral("0"));
    m_pGrid->setDblClickEditEnable(QStringLiteral("0"));
    m_pGrid->setUseDragAndDrop(QStringLiteral("1"));
    m_pGrid->SetMultiSelectMode(0);
    m_pGrid->SetHighlightRow(0, 0);
    m_pGrid->SetCurrentCellMode(1);
    m_pGrid->setUseOddColor(QStringLiteral("1"));
    ApplyColors();
    return true;
}

void CInterestPage::SetupColumns(const QList<const CColumn*>& columns)
{
    // The keys hold column positions, which would name other cells after the change.
    m_flash.clear();
    // Heading joins are undone over the old column count, before that count is lost.
    for (int col = 0; col < m_pGrid->GetNumberCols(); ++col) {
        m_pGrid->UnJoinCells(col, -2);
        m_pGrid->UnJoinCells(col, -1);
    }
    const int n = int(columns.size());
    // Both lists get their full size before the grid gets its columns, because OnGetCell may be
    // called as soon as columns exist and indexes them by column.
    m_colTypes = QList<int>(n, UGCT_NORMAL);
    m_colAligns = QList<int>(n, UG_ALIGNRIGHT | UG_ALIGNVCENTER);
    m_pGrid->SetNumberCols(0);
    m_pGrid->SetNumberCols(n, TRUE);
    m_pGrid->setCheckBoxColumn(QStringLiteral("-1"));
    for (int i = 0; i < n; ++i) {
        // The catalogue id, not the position i, chooses type and alignment, so the name and change
        // columns keep their drawing wherever they are shown.
        const int id = columns[i]->id;
        CUGCell cell;
        m_pGrid->GetColDefault(i, &cell);
        const int align = (id == 0 || id == watchlist::kNameColumn) ? (UG_ALIGNLEFT | UG_ALIGNVCENTER)
                                                                     : (UG_ALIGNRIGHT | UG_ALIGNVCENTER);
        const int type = id == watchlist::kChangeColumn ? m_diffType.GetID()
            : id == watchlist::kNameColumn               ? m_symbolType.GetID()
                                                         : UGCT_NORMAL;
        cell.SetAlignment(align);
        cell.SetReadOnly(true);
        cell.SetCellType(type);
        m_colTypes[i] = type;
        m_colAligns[i] = align;
        m_pGrid->SetColDefault(i, &cell);
    }
    // Group headings over the top heading row; a column without group spans both rows.
    QString group;
    int groupStart = -1;
    for (int i = 0; i < n; ++i) {
        const CColumn* column = columns[i];
        // A run of equal groups is joined when the next group differs. For groups A, A, none, B:
        // column 0 gets the text A, at column 2 the cells 0 to 1 are joined, column 2 is joined
        // downwards over both heading rows, and B starts at 3. A run of one column needs no join.
        if (column->group != group) {
            if (!group.isEmpty() && groupStart >= 0 && i - 1 > groupStart)
                m_pGrid->JoinCells(groupStart, -2, i - 1, -2);
            group = column->group;
            groupStart = -1;
            if (!group.isEmpty()) {
                m_pGrid->QuickSetText(i, -2, group);
                groupStart = i;
            }
        }
        if (column->group.isEmpty()) {
            m_pGrid->JoinCells(i, -2, i, -1);
            m_pGrid->QuickSetText(i, -2, column->header);
        }
        m_pGrid->QuickSetText(i, -1, column->header);
    }
    // The last run has no following column to close it, so it is joined here.
    if (!group.isEmpty() && groupStart >= 0 && n - 1 > groupStart)
        m_pGrid->JoinCells(groupStart, -2, n - 1, -2);
    // Taken once, before the fit below overwrites the width.
    if (m_nFirstColWidth == 0 && n > 0)
        m_nFirstColWidth = m_pGrid->GetColWidth(0);
    FitColumnWidths();
}

void CInterestPage::FitColumnWidths()
{
    const int n = m_pGrid->GetNumberCols();
    // The base rectangle is empty before the first layout; the column test also prevents a
    // division by zero.
    if (m_pGrid->m_rcBase.isEmpty() || n == 0)
        return;
    const int w = m_pGrid->m_rcBase.width();
    const int s = m_pGrid->GetVS_Width();
    const int each = w / n;
    for (int col = 0; col < n - 1; ++col)
        m_pGrid->SetColWidth(col, each);
    // The last column takes the rounding rest and gives up the scroll bar's width: with w = 500, n
    // = 6 and s = 16, five columns get 83 and the last 500 - 415 - 16 = 69.
    m_pGrid->SetColWidth(n - 1, w - (n - 1) * each - s);
}

void CInterestPage::SetRows(int rows)
{
    m_pGrid->SetNumberRows(rows, TRUE);
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < m_pGrid->GetNumberCols(); ++col)
            m_pGrid->QuickSetBackColor(col, row, m_clrBack);
}

void CInterestPage::EmptyAll()
{
    m_flash.clear();
    for (int row = 0; row < GetRowCount(); ++row)
        for (int col = 0; col < GetColCount(); ++col) {
            m_pGrid->QuickSetBackColor(col, row, m_clrBack);
            m_pGrid->QuickSetText(col, row, QString());
        }
    m_pGrid->RedrawAll();
}

void CInterestPage::EmptyRow(int row)
{
    for (int col = 0; col < GetColCount(); ++col) {
        m_pGrid->QuickSetText(col, row, QString());
        m_pGrid->QuickSetBackColor(col, row, m_clrBack);
        // Only queues the cell for drawing; PaintDrawHintsNow, as called in FlashStep, paints it.
        // Flash entries of the row stay until they expire and then just set the same background
        // again.
        m_pGrid->GetDrawHint().AddHint(col, row);
    }
}

void CInterestPage::SetCell(int column, int row, const QString& text, const CColorRes& color, bool flash, bool hint)
{
    m_pGrid->QuickSetTextColor(column, row, color);
    m_pGrid->QuickSetText(column, row, text);
    const int key = row * kFlashKeyRow + column;
    if (flash) {
        // A cell that changes again loses its old entry and goes to the end with a new tick. This
        // restarts its second, keeps one entry per cell and keeps the list oldest first, which
        // FlashStep relies on.
        for (qsizetype i = 0; i < m_flash.size(); ++i)
            if (m_flash[i].first == key) {
                m_flash.removeAt(i);
                break;
            }
        m_flash.append({key, Ticks()});
    } else if (!IsFlashing(column, row)) {
        // A text written without a flash shows on the normal background.
        m_pGrid->QuickSetBackColor(column, row, m_clrBack);
    }
    if (hint)
        m_pGrid->GetDrawHint().AddHint(column, row);
}

bool CInterestPage::IsFlashing(int column, int row) const
{
    const int key = row * kFlashKeyRow + column;
    for (const auto& entry : m_flash)
        if (entry.first == key)
            return true;
    return false;
}

int CInterestPage::FlashStep()
{
    // Paints what SetCell and EmptyRow have queued before looking for expired cells.
    m_pGrid->PaintDrawHintsNow();
    const quint32 now = Ticks();
    bool restored = false;
    // The list is ordered by age, so the loop can stop at the first young entry. Unsigned
    // subtraction survives the wrap of the clock: a tick of 4294967000 and a now of 704 differ by
    // 1000, so that flash ends.
    while (!m_flash.isEmpty() && now - m_flash.first().second >= kFlashMs) {
        const int key = m_flash.takeFirst().first;
        const int row = key / kFlashKeyRow;
        const int column = key % kFlashKeyRow;
        m_pGrid->QuickSetBackColor(column, row, m_clrBack);
        m_pGrid->GetDrawHint().AddHint(column, row);
        restored = true;
    }
    if (restored)
        m_pGrid->PaintDrawHintsNow();
    return int(m_flash.size());
}

void CInterestPage::ApplyColors()
{
    CUGCell heading;
    m_pGrid->GetHeadingDefault(&heading);
    CColorRes headBack;
    headBack.FromID(12);
    CColorRes headText;
    headText.FromID(13);
    heading.SetBackColor(headBack);
    heading.SetTextColor(headText);
    m_pGrid->SetHeadingDefault(&heading);
    CFontRes font;
    font.FromID(0);
    m_pGrid->SetDefFont(font.GetFont());
    // Reloaded before the loop below, so that blank rows take the current background; rows holding
    // any text are skipped, flashing cells among them.
    m_clrBack.FromID(14);
    m_pGrid->CUGridCtrl::OnThemeChanged();
    for (int row = 0; row < GetRowCount(); ++row)
        if (IsRowEmpty(row))
            for (int col = 0; col < GetColCount(); ++col)
                m_pGrid->QuickSetBackColor(col, row, m_clrBack);
}

void CInterestPage::SetZoom(CZoomRate& zoom)
{
    m_zoom = zoom;
    m_pGrid->OnParentZoom(zoom);
}

int CInterestPage::GetRowCount() const
{
    return int(m_pGrid->GetNumberRows());
}

int CInterestPage::GetColCount() const
{
    return m_pGrid->GetNumberCols();
}

int CInterestPage::GetRowHeight() const
{
    // Without rows there is no row 0 to measure, so the default height answers.
    return GetRowCount() > 0 ? m_pGrid->GetRowHeight(0) : m_pGrid->GetDefRowHeight();
}

bool CInterestPage::IsRowEmpty(int row) const
{
    // One filled cell makes the row count as filled; with no columns, every row counts as empty.
    for (int col = 0; col < GetColCount(); ++col)
        if (!m_pGrid->QuickGetText(col, row).isEmpty())
            return false;
    return true;
}
