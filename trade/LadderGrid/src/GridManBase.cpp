/*
 * Owns the ladder's grid window, the two managers for markers and quotes, and the queue of order
 * records, and keeps the layout that ties them together. Columns are addressed by kind and panels
 * by index; both are translated here before a cell is reached. Resizing flows from the grid's
 * geometry to the panel rectangles and then to the column widths, with panel 2 and the price
 * column absorbing what is left over. Lookups answer null, -1 or 0 for something that does not
 * exist, so callers test the result.
 */
#include "LadderGrid/GridManBase.h"

#include "LadderGrid/DNCellBase.h"
#include "LadderGrid/GridPanelBase.h"
#include "LadderGrid/HOGridBase.h"
#include "LadderGrid/InHogaMan.h"
#include "LadderGrid/InShowerMan.h"
#include "LadderGrid/LadderControl.h"
#include "LadderGrid/ParseProperty.h"
#include "LadderGrid/SetOrder.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IFormCtrl.h"

#include <QCoreApplication>
#include <QWidget>

CGridManBase::CGridManBase(ILadderControl* control, CInShowerMan* showerMan, CInHogaMan* hogaMan)
    : m_pShowerMan(showerMan), m_pHogaMan(hogaMan), m_pCtrl(control)
{
    // -1 means that the kind has no column yet; 0 would name the first column.
    for (int& index : m_nColIndex)
        index = -1;
    SInManInit record;
    record.m_pShowerMan = showerMan;
    record.m_pHogaMan = hogaMan;
    // Both managers are handed the address of this object's row map and of the object itself, so
    // they must not outlive it. Release deletes them.
    record.m_pMap = &m_mapRow;
    record.m_pGridMan = this;
    if (showerMan)
        showerMan->Init(record);
    if (hogaMan)
        hogaMan->Init(record);

    m_pGrid = new CHOGridBase(this);
    QWidget* parent = control ? control->GetControlWidget() : nullptr;
    m_pGrid->Create(parent, GRID_ID);
    if (parent) {
        m_rcClient = CRect(0, 0, parent->width(), parent->height());
        m_pGrid->setGeometry(0, 0, parent->width(), parent->height());
    }
    m_nWidth = m_rcClient.Width();
    m_nHeight = m_rcClient.Height();

    // Truncated, not rounded: a scale of 1.5 gives 25.5 and so 25.
    m_nRowHeight = int(17 * CMemoryImpl::m_fdpi);
    m_nDepth = 3;
    m_nDepthColA = m_nDepthColB = 19;
    m_nMarketMode = 1;
    for (int i = 0; i < COLORS; ++i)
        m_colors[i] = DefaultColor(i);
    InitLog(QCoreApplication::applicationDirPath());
}

CGridManBase::~CGridManBase()
{
    // In a destructor a virtual call stays in this class, so a derived class must let go of its
    // own resources in its own destructor.
    Release();
    ClearQueue();
}

// ---- base behaviour of the virtual operations

void CGridManBase::RecalcPanels()
{
    if (!m_pGrid)
        return;
    const CRect client(0, 0, m_pGrid->width(), m_pGrid->height());
    int others = 0;
    for (int i = 0; i < PANELS; ++i) {
        const CGridPanelBase* panel = GetPanel(i);
        // Panel 2 is left out of the sum because its height is the remainder.
        if (i != 2 && panel && panel->IsPanelVisible())
            others += m_nPanelHeight[i];
    }
    // A grid 600 high with 140 taken by the other visible panels leaves 460. A height given to
    // panel 2 through SetPanelHeight is therefore overwritten here.
    m_nPanelHeight[2] = client.Height() - others;
    int y = 0;
    for (int i = 0; i < PANELS; ++i) {
        CGridPanelBase* panel = GetPanel(i);
        if (!panel)
            continue;
        if (panel->IsPanelVisible()) {
            panel->SetRect(client.left, y, client.right, y + m_nPanelHeight[i]);
            y += m_nPanelHeight[i];
        } else {
            // A hidden panel gets a rectangle of zero height at the current position, so the next
            // one starts at the same y.
            panel->SetRect(client.left, y, client.right, y);
        }
    }
}

void CGridManBase::ApplyColumns()
{
    // Stays open until the method returns, so the width changes below fall within one batch.
    const CHOGridBase::ColumnWidthBatch batch(m_pGrid);
    for (int kind = 0; kind < KINDS; ++kind)
        ShowColumn(kind, m_nColVisible[kind]);
    CGridPanelBase* body = GetPanel(2);
    const int price = GetColIndex(PRICE_KIND);
    if (body && body->GetRowCount() > 0 && price >= 0 && price < body->GetColCount() && m_pGrid) {
        const int current = body->GetColumnWidth(price);
        const CRect& rect = body->GetRect();
        // The total already contains the price column's current width, so that is added back. With
        // a panel of 400, a total of 380, a scroll bar of 15 and a price column of 60, the new
        // width is 65 and the row fills the panel exactly.
        m_pGrid->SetGridColumnWidth(price, rect.right - rect.left - body->GetTotalWidth() - body->GetScrollBarWidth()
                                               + current);
    }
    // In panels 0 and 4 the last used column is made wider by SCROLL_WIDTH. A panel without rows
    // has no cell to measure and is passed over.
    for (int index : {0, 4}) {
        CGridPanelBase* panel = GetPanel(index);
        if (!panel || panel->GetRowCount() == 0)
            continue;
        const int last = panel->GetLastUsedColumn();
        if (last < 0)
            continue;
        const CDNCell_Base* cell = panel->CellOf(0, last);
        if (cell)
            panel->SetColumnWidth(last, cell->Width() + SCROLL_WIDTH);
    }
}

void CGridManBase::OnGridHeightChanged(int) {}

void CGridManBase::DistributeColumnWidths()
{
    const int width = m_pGrid ? m_pGrid->width() : m_rcClient.Width();
    // Hidden columns have flag 0 and drop out of the total, so the visible ones share the whole
    // width.
    long long total = 0;
    for (int kind = 0; kind < KINDS; ++kind)
        total += (long long)m_nColWeight[kind] * m_nColVisible[kind];
    int sum = 0;
    for (int kind = 0; kind < KINDS; ++kind) {
        // Nothing to share when every weight or flag is zero: every width is then 0.
        m_nColWidth[kind] = total > 0 ? m_nColVisible[kind] * int(m_nColWeight[kind] * double(width) / double(total)) : 0;
        sum += m_nColWidth[kind];
    }
    // Truncation can lose pixels, and the price column takes them: three equal weights over 400
    // give 133 each, 399 in all, and the price column becomes 134.
    if (total > 0)
        m_nColWidth[PRICE_KIND] += width - sum;
    // This size becomes the reference for GetScaledColWidth and for the differences in OnSize.
    m_nWidth = width;
    m_nHeight = m_pGrid ? m_pGrid->height() : m_rcClient.Height();
}

void CGridManBase::InitGrid(int reapply)
{
    LoadColors(reapply);
}

void CGridManBase::ApplyColors(int, int) {}

void CGridManBase::Release()
{
    delete m_pHogaMan;
    m_pHogaMan = nullptr;
    if (m_pGrid) {
        // The member is cleared before the delete, so a call that comes back during the
        // destruction finds no grid.
        CHOGridBase* grid = m_pGrid.data();
        m_pGrid = nullptr;
        delete grid;
    }
    // Deleted after the grid because order cells look up their markers here when they are removed.
    delete m_pShowerMan;
    m_pShowerMan = nullptr;
}

void CGridManBase::ClearData()
{
    ClearBandsAndMarkers();
    Invalidate();
}

void CGridManBase::ClearBandsAndMarkers()
{
    for (int index : {1, 3})
        if (CGridPanelBase* panel = GetPanel(index))
            panel->ClearRows();
    if (m_pHogaMan)
        m_pHogaMan->Reset();
    if (m_pShowerMan)
        m_pShowerMan->Reset();
}

void CGridManBase::OnSize(int cx, int cy)
{
    if (!m_pGrid)
        return;
    // The difference is taken from the stored reference size, which this method does not update:
    // GetScaledColWidth still needs it to work out the scale.
    const int dx = cx - m_nWidth;
    const int dy = cy - m_nHeight;
    m_nDeltaW += dx;
    m_nDeltaH += dy;
    // The geometry comes first: RecalcPanels reads the grid's size, and ApplyColumns then reads
    // the panel rectangles.
    m_pGrid->setGeometry(0, 0, cx, cy);
    RecalcPanels();
    if (dx != 0)
        ApplyColumns();
    if (dy != 0)
        OnGridHeightChanged(dy);
    m_rcClient = CRect(0, 0, m_pGrid->width(), m_pGrid->height());
}

void CGridManBase::InitOrderCell(CDNCell_Base* cell)
{
    if (!cell)
        return;
    cell->SetAttr(5, 1);
    cell->SetAttr(6, m_nMarketMode == 1 ? 0 : 2);
}

int CGridManBase::IsGroupOrder()
{
    return 0;
}

void CGridManBase::SetCodeMode(int) {}
void CGridManBase::OnPanelScrolled(int, int, int, int, int) {}
void CGridManBase::SetOptionV(int, int) {}
int CGridManBase::GetOptionV(int)
{
    return 0;
}
void CGridManBase::OnOrdersChanged() {}

// ---- columns

int CGridManBase::AddColumn(int kind, int weight)
{
    if (kind < 0 || kind >= KINDS)
        return 0;
    // Columns are numbered in the order they are added, and the two arrays are inverses: if kind 2
    // is added first, GetColIndex(2) is 0 and GetColKindAt(0) is 2. A kind should be added once,
    // since a second call redirects its index to the new column.
    m_nColIndex[kind] = int(m_arrColKinds.size());
    m_arrColKinds.append(unsigned(kind));
    m_nColVisible[kind] = 1;
    m_nColWidth[kind] = weight;
    m_nColWeight[kind] = weight;
    return weight;
}

int CGridManBase::GetColIndex(int kind) const
{
    return kind >= 0 && kind < KINDS ? m_nColIndex[kind] : -1;
}

int CGridManBase::GetColKindAt(int column) const
{
    // Callers may pass a column from a hit test or a search; outside the added ones the answer is
    // -1.
    return column >= 0 && column < m_arrColKinds.size() ? int(m_arrColKinds[column]) : -1;
}

int CGridManBase::GetColWeight(int kind) const
{
    return kind >= 0 && kind < KINDS ? m_nColWeight[kind] : 0;
}

void CGridManBase::SetColWeight(int kind, int weight)
{
    if (kind >= 0 && kind < KINDS)
        m_nColWeight[kind] = weight;
}

int CGridManBase::GetColWidth(int kind) const
{
    return kind >= 0 && kind < KINDS ? m_nColWidth[kind] : 0;
}

int CGridManBase::IsColVisible(int kind) const
{
    return kind >= 0 && kind < KINDS ? m_nColVisible[kind] : 0;
}

int CGridManBase::GetScaledColWidth(int kind) const
{
    if (kind < 0 || kind >= KINDS)
        return 0;
    const int client = m_pCtrl && m_pCtrl->GetControlWidget() ? m_pCtrl->GetControlWidget()->width()
                                                              : (m_pGrid ? m_pGrid->width() : 0);
    const int design = m_nWidth - SCROLL_WIDTH;
    // Scales by the widths without the scroll bar. If those are 400 by design and 600 now, the
    // scale is 1.5 and a column of 50 becomes 75. A design width of zero would divide by zero, so
    // the scale then stays 1.
    const double scale = design != 0 ? double(client - SCROLL_WIDTH) / double(design) : 1.0;
    return m_nColVisible[kind] * int(scale * m_nColWidth[kind]);
}

void CGridManBase::ShowColumn(int kind, int visible)
{
    if (kind < 0 || kind >= KINDS)
        return;
    // Reduced to 0 or 1 because the flag is used as a factor in the width calculations, where a
    // visible value of 2 would double the column.
    m_nColVisible[kind] = visible ? 1 : 0;
    const int column = m_nColIndex[kind];
    // The flag is kept even if the kind has no column, but a later AddColumn sets it back to 1.
    if (column < 0 || !m_pGrid)
        return;
    m_pGrid->SetGridColumnWidth(column, GetScaledColWidth(kind));
    Invalidate();
}

void CGridManBase::ShowColumns(int kind1, int kind2, int visible)
{
    // -1 stands for no kind, so one call can switch a pair or a single column.
    if (kind1 != -1)
        ShowColumn(kind1, visible);
    if (kind2 != -1)
        ShowColumn(kind2, visible);
}

// ---- panels and cells

void CGridManBase::AddPanel(int index, const CGridPanelClass* panelClass, int height)
{
    if (index < 0 || index >= PANELS)
        return;
    // Stored before the panel is made, since RecalcPanels reads it to place this panel and those
    // below it.
    m_nPanelHeight[index] = height;
    if (m_pGrid)
        m_pGrid->CreatePanel(index, panelClass);
    RecalcPanels();
}

void CGridManBase::SetPanelHeight(int index, int height)
{
    if (index < 0 || index >= PANELS)
        return;
    m_nPanelHeight[index] = height;
    RecalcPanels();
}

int CGridManBase::GetPanelHeight(int index) const
{
    return index >= 0 && index < PANELS ? m_nPanelHeight[index] : 0;
}

CGridPanelBase* CGridManBase::GetPanel(int index) const
{
    // The cell and colour methods go through this check, so without a grid they find null and do
    // nothing.
    return m_pGrid && index >= 0 && index < PANELS ? m_pGrid->GridPanel(index) : nullptr;
}

CDNCell_Base* CGridManBase::GetCell(CCellXY* address) const
{
    return address ? GetCellAt(address->m_nPanel, address->m_nRow, address->m_nCol) : nullptr;
}

CDNCell_Base* CGridManBase::GetCellAt(int panel, int row, int column) const
{
    const CGridPanelBase* p = GetPanel(panel);
    return p ? p->CellOf(row, column) : nullptr;
}

void CGridManBase::ForPriceRows(quint64 key, int from, int to, const std::function<void(int row)>& change)
{
    if (CGridPanelBase* body = GetPanel(2))
        body->ForRowsBetween(key, from, to, change);
}

CDNCell_Base* CGridManBase::GetCellAtPrice(int panel, double price, int kind) const
{
    // The row map turns the price into a row. A price that is not in it, or a kind without a
    // column, gives null.
    const SHogaRowEntry* entry = m_mapRow.FindByPrice(price);
    const int column = GetColIndex(kind);
    return entry && column >= 0 ? GetCellAt(panel, entry->m_nRow, column) : nullptr;
}

HWND CGridManBase::GetGridHwnd() const
{
    return m_pGrid ? m_pGrid->GetSafeHwnd() : HWND();
}

void CGridManBase::Invalidate()
{
    if (m_pGrid)
        m_pGrid->update();
}

void CGridManBase::InvalidatePanel(int panel)
{
    if (CGridPanelBase* p = GetPanel(panel))
        p->InvalidatePanel(0);
}

void CGridManBase::SetKindBackColor(int kind, COLORREF color)
{
    const int column = GetColIndex(kind);
    if (column < 0)
        return;
    // Only the three middle panels are coloured; panels 0 and 4 keep their own colours.
    for (int index : {1, 2, 3})
        if (CGridPanelBase* panel = GetPanel(index))
            panel->SetColumnBackColor(column, color);
}

void CGridManBase::SetKindTextColor(int kind, COLORREF color)
{
    const int column = GetColIndex(kind);
    if (column < 0)
        return;
    for (int index : {1, 2, 3})
        if (CGridPanelBase* panel = GetPanel(index))
            panel->SetColumnTextColor(column, color);
}

// ---- rows, marks and depth

int CGridManBase::GetRowMark(int index) const
{
    return index >= 0 && index < 3 ? m_nRowMark[index] : -1;
}

void CGridManBase::SetRowMark(int index, int value)
{
    if (index >= 0 && index < 3)
        m_nRowMark[index] = value;
}

void CGridManBase::SetDepth(int levels, int columnA, int columnB)
{
    // Held between 1 and MAX_DEPTH: 0 becomes 1, so at least one level is shown in GetBook.
    m_nDepth = qBound(1, levels, int(MAX_DEPTH));
    m_nDepthColA = columnA;
    m_nDepthColB = columnB;
}

// ---- state

void CGridManBase::SetMarketMode(int mode)
{
    m_nMarketMode = mode;
    // Only mode 1 writes this property; setting another mode leaves the bag as it is.
    if (mode == 1 && m_pCtrl)
        if (CParseProperty* bag = m_pCtrl->GetPropertyBag())
            bag->SetValue(QStringLiteral("_DISABLE_USESTOP_"), QStringLiteral("1"));
}

void CGridManBase::SetQuantity(int quantity)
{
    m_nOrderQty = quantity;
    // With exactly one account its own quantity follows. With none or several, only the common
    // quantity changes, so differing account quantities are not overwritten.
    if (m_accountInfo.GetCount() == 1)
        m_accountInfo.SetOwnQuantity(m_accountInfo.GetAccount(0), quantity);
}

int CGridManBase::GetOption(int index) const
{
    return index >= 0 && index < OPTIONS ? m_nOption[index] : 0;
}

void CGridManBase::SetOption(int index, int value)
{
    if (index >= 0 && index < OPTIONS)
        m_nOption[index] = value;
}

const QString& CGridManBase::GetSavedCode(int index) const
{
    // The method returns a reference, so an index out of range needs an empty string that outlives
    // the call.
    static const QString none;
    return index >= 0 && index < 6 ? m_strSavedCode[index] : none;
}

const QFont* const* CGridManBase::GetFontTable() const
{
    return m_pCtrl ? m_pCtrl->GetFontTable() : nullptr;
}

const SHogaBook* CGridManBase::GetBook() const
{
    // The book is refilled in place at each call. The pointer returned belongs to this object, and
    // its contents change with the next call.
    m_book.m_nDepth = m_nDepth;
    m_book.m_dMaxQty = 0.0;
    for (int i = 0; i < SItemInfo::LEVELS; ++i) {
        // Levels beyond the depth are zeroed so that prices from a deeper setting do not remain.
        // At depth 3 only levels 0 to 2 count: sells of 10, 40, 20 and buys of 30, 5, 15 give a
        // largest quantity of 40.
        const bool shown = i < m_nDepth;
        m_book.m_dSell[i] = shown ? m_itemInfo.m_dSellPrice[i] : 0.0;
        m_book.m_dBuy[i] = shown ? m_itemInfo.m_dBuyPrice[i] : 0.0;
        if (shown)
            m_book.m_dMaxQty = qMax(m_book.m_dMaxQty, qMax(m_itemInfo.m_dSellQty[i], m_itemInfo.m_dBuyQty[i]));
    }
    // The trading phase is the quote block's marker text: "P" during the opening
    // auction, "A" during the closing one.
    m_book.m_strPhase = m_itemInfo.m_strText4;
    return &m_book;
}

// ---- host events

QString CGridManBase::RaiseEvent(int event, const QString& text)
{
    IFormCtrl* form = m_pCtrl ? m_pCtrl->GetFormCtrl() : nullptr;
    // Without a control or form the event goes nowhere and the answer is an empty string.
    return form ? form->CallOnUserEvent(event, text) : QString();
}

void CGridManBase::QueueOrder(CSet_Order* record)
{
    // The queue takes ownership of the record, which ClearQueue deletes, so the caller must not
    // delete it as well.
    if (record)
        m_arrQueue.append(record);
}

void CGridManBase::ClearQueue()
{
    // The member is emptied before the first delete, so code running during a deletion sees an
    // empty queue and no pointer to a deleted record.
    const QVector<CSet_Order*> queue = std::exchange(m_arrQueue, {});
    for (CSet_Order* record : queue)
        delete record;
}
