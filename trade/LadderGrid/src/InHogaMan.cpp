/*
 * Writes book quantities and price marks into the cells of panel 2, at the row the map gives for a
 * price. For each level, kind and layer, m_lastRow keeps the row written last, so the next write
 * first cleans up there and then writes at the new row. The band between the marks of layers 5 and
 * 7 is painted from those same stored rows. Reset sets each row to -1, which the cell lookup takes
 * as no cell.
 */
#include "LadderGrid/InHogaMan.h"

#include "LadderGrid/CellHost.h"
#include "LadderGrid/DNCellBase.h"
#include "LadderGrid/Drawer.h"
#include "LadderGrid/MapHogaRow.h"

#include <cmath>
#include <cstring>

namespace {
constexpr double kHogaEpsilon = 5e-9;
constexpr int kPriceKind = 19;
constexpr int kRateKind = 20;
// The key of the high-to-low band's changes among the price panel's kept changes.
constexpr quint64 kBandLayerKey = quint64(0xB7) << 56;
} // namespace

CInHogaMan::CInHogaMan()
{
    Reset();
}

CInHogaMan::~CInHogaMan() = default;

// Layers of one kind lie next to each other, then kinds, then levels. An index out of range gives
// -1, which must not be used on the array.
int CInHogaMan::Slot(int level, int kind, int layer)
{
    if (level < 0 || level >= LEVELS || kind < 0 || kind >= KINDS || layer < 0 || layer >= LAYERS)
        return -1;
    return (level * KINDS + kind) * LAYERS + layer;
}

void CInHogaMan::Reset()
{
    // Every slot -1, all bits set: one fill of the 8,190 slots, which each snapshot clears.
    std::memset(m_lastRow, 0xFF, sizeof m_lastRow);
    m_nRangePainted = 0;
}

int CInHogaMan::GetLastRow(int level, int kind, int layer) const
{
    const int slot = Slot(level, kind, layer);
    return slot < 0 ? -1 : m_lastRow[slot];
}

CDNCell_Base* CInHogaMan::CellAt(int row, int kind) const
{
    // Callers may pass a row of -1 or a kind that has no column; both give null.
    if (!m_pGridMan || row < 0)
        return nullptr;
    const int col = m_pGridMan->GetColIndex(kind);
    return col < 0 ? nullptr : m_pGridMan->GetPanelCell(2, row, col);
}

const SHogaBook* CInHogaMan::BookOr(const SHogaBook* book) const
{
    return book ? book : (m_pGridMan ? m_pGridMan->GetBook() : nullptr);
}

bool CInHogaMan::InBook(const SHogaBook* book, double price)
{
    if (!book)
        return false;
    // The depth is held to 0..10 whatever the book says, so a depth of 12 compares ten levels.
    const int depth = qBound(0, book->m_nDepth, 10);
    for (int i = 0; i < depth; ++i) {
        if (std::fabs(book->m_dSell[i] - price) < kHogaEpsilon || std::fabs(book->m_dBuy[i] - price) < kHogaEpsilon)
            return true;
    }
    return false;
}

void CInHogaMan::PutQuantity(int level, int kind, int layer, double price, double quantity, COLORREF back,
                             const SHogaBook* book)
{
    const int slot = Slot(level, kind, layer);
    if (!m_pMap || !m_pGridMan || slot < 0)
        return;
    book = BookOr(book);
    if (const SHogaRowEntry* old = m_pMap->FindByRow(m_lastRow[slot])) {
        CDNCell_Base* cell = CellAt(old->m_nRow, kind);
        // If the old price is still in the book, it has only changed level and its cell belongs to
        // another slot's write; wiping it could erase a quantity just put there.
        if (cell && !InBook(book, old->m_dPrice)) {
            cell->SetBackColor(m_pGridMan->GetColor(22));
            cell->SetText(QString(), 1);
        }
    }
    const SHogaRowEntry* entry = m_pMap->FindByPrice(price);
    CDNCell_Base* cell = entry ? CellAt(entry->m_nRow, kind) : nullptr;
    if (!cell)
        return;
    cell->SetBackColor(m_nLevelColours ? back : m_pGridMan->GetColor(22));
    // The fraction is cut off, not rounded: 12.9 shows as 12.
    cell->SetText(QString::number(static_cast<long long>(quantity)), 1);
    if (cell->GetAttr(0) && book)
        cell->SetAttr(1, book->MaxQtyAttribute());
    // Stored only when a cell was written; a price without a row returns earlier and leaves the
    // former row here.
    m_lastRow[slot] = entry->m_nRow;
}

void CInHogaMan::PutMark(int level, int kind, int layer, double price, COLORREF back, COLORREF text)
{
    const int slot = Slot(level, kind, layer);
    if (!m_pMap || !m_pGridMan || slot < 0)
        return;
    if (const SHogaRowEntry* old = m_pMap->FindByRow(m_lastRow[slot])) {
        if (CDNCell_Base* cell = CellAt(old->m_nRow, kind))
            cell->ClearLayer(layer);
        if (CDNCell_Base* rate = CellAt(old->m_nRow, kRateKind))
            rate->ClearLayer(layer);
    }
    const SHogaRowEntry* entry = m_pMap->FindByPrice(price);
    CDNCell_Base* cell = entry ? CellAt(entry->m_nRow, kind) : nullptr;
    if (!cell)
        return;
    // Painted before the slot is updated, because PaintRange compares the new row with the stored
    // one.
    if (m_nRangeHighlight) {
        const COLORREF shade = COLORREF(m_pGridMan->GetOption(0));
        if (layer == 5)
            PaintRange(entry->m_nRow, m_lastRow[Slot(level, kind, 7)], shade, text);
        else if (layer == 7)
            PaintRange(m_lastRow[Slot(level, kind, 5)], entry->m_nRow, shade, text);
    }
    cell->SetLayer(layer, back, text);
    if (CDNCell_Base* rate = CellAt(entry->m_nRow, kRateKind))
        rate->SetLayer(layer, back, text);
    m_lastRow[slot] = entry->m_nRow;
}

void CInHogaMan::LayerRows(int from, int to, COLORREF back, COLORREF text, bool clear)
{
    if (!m_pGridMan)
        return;
    // The rows may come in either order; from 10 to 8 covers 8 to 10.
    if (from > to)
        std::swap(from, to);
    // Each change writes the whole band layer of its rows, set or cleared: a later one
    // stands for an earlier one over the same rows. Rows out of view take it when made.
    m_pGridMan->ForPriceRows(kBandLayerKey, std::max(from, 0), to, [this, back, text, clear](int row) {
        for (int kind : {kPriceKind, kRateKind}) {
            CDNCell_Base* cell = CellAt(row, kind);
            if (!cell)
                continue;
            if (clear)
                cell->ClearLayer(2);
            else
                cell->SetLayer(2, back, text);
        }
    });
}

void CInHogaMan::PaintRange(int from, int to, COLORREF back, COLORREF text)
{
    if (from < 0 || to < 0 || !m_pMap || !m_pGridMan)
        return;
    // The first painting covers the whole band. Until both marks have a row the check above
    // returns, so the flag stays 0.
    if (!m_nRangePainted) {
        LayerRows(from, to, back, text, false);
        m_nRangePainted = 1;
        return;
    }
    // Afterwards only the stretch between a mark's stored row and its new row is
    // painted, whichever way the rows run.
    const int low = m_lastRow[Slot(0, kPriceKind, 7)];
    const int high = m_lastRow[Slot(0, kPriceKind, 5)];
    if (low >= 0 && low != to)
        LayerRows(low, to, back, text, false);
    if (high >= 0 && high != from)
        LayerRows(high, from, back, text, false);
}

void CInHogaMan::ClearRange()
{
    const int low = m_lastRow[Slot(0, kPriceKind, 7)];
    const int high = m_lastRow[Slot(0, kPriceKind, 5)];
    if (low >= 0 && high >= 0)
        LayerRows(high, low, 0, 0, true);
}

void CInHogaMan::SetRangeHighlight(int on)
{
    m_nRangeHighlight = on;
    // With the flag at 0 the next painting covers the whole band again, whether now or with a
    // later mark.
    m_nRangePainted = 0;
    if (!m_pGridMan)
        return;
    if (on)
        PaintRange(m_lastRow[Slot(0, kPriceKind, 5)], m_lastRow[Slot(0, kPriceKind, 7)],
                   COLORREF(m_pGridMan->GetOption(0)), CDrawer::PASS);
    else
        ClearRange();
}
