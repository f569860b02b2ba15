/*
 * Places book levels at rows fixed by level instead of by price when m_nMode is 0 or 1; in mode 2
 * both PutLevel and PutMark fall back on the base class's placing by price. PutLevel looks the
 * price up in the map, writes at the row for its level and notes that row in the entry and in
 * m_fixedRow. PutMark reads the row back from the entry, so levels have to be put before the
 * marks. A price that leaves the book loses its noted row when its slot is next written.
 */
#include "LadderGrid/InHogaMan.h"

#include "CellPaintHelpers.h"
#include "CrtNumbers.h"
#include "LadderGrid/CellHost.h"
#include "LadderGrid/DNCellHoga.h"
#include "LadderGrid/MapHogaRow.h"

#include <cmath>
#include <cstring>

namespace {
constexpr double kCurPriceEpsilon = 5e-9;

bool isSellKind(int kind)
{
    return kind == 9 || kind == 11 || kind == 15;
}

bool isBuyKind(int kind)
{
    return kind == 10 || kind == 12 || kind == 16;
}
} // namespace

CInHogaManCurPrice::CInHogaManCurPrice()
{
    // The base constructor runs only its own Reset, so this array has to be filled here.
    std::memset(m_fixedRow, 0xFF, sizeof m_fixedRow);
}

void CInHogaManCurPrice::Reset()
{
    // Every slot -1, all bits set, as the rows the base forgets.
    std::memset(m_fixedRow, 0xFF, sizeof m_fixedRow);
    CInHogaMan::Reset();
}

int CInHogaManCurPrice::GetFixedRow(int level, int kind, int layer) const
{
    const int slot = Slot(level, kind, layer);
    return slot < 0 ? -1 : m_fixedRow[slot];
}

int CInHogaManCurPrice::FixedRow(int level, int kind) const
{
    const SHogaBook* book = m_pGridMan ? m_pGridMan->GetBook() : nullptr;
    const int depth = book ? book->m_nDepth : 0;
    // Sell levels run upwards from the middle and buy levels downwards: with a depth of 10, sell
    // level 0 is row 9, sell level 9 is row 0 and buy level 0 is row 10.
    if (isSellKind(kind))
        return depth - level - 1;
    if (isBuyKind(kind))
        return depth + level;
    return -1;
}

int CInHogaManCurPrice::MapKind(int kind) const
{
    if (m_nDirection != 1 && m_nDirection != 2)
        return kind;
    // The kinds come in pairs of sell and buy: 9/10, 11/12 and 15/16. Direction 1 sends both to
    // the sell kind, 2 to the buy kind: kind 16 becomes 15 under direction 1.
    for (int first : {9, 11, 15}) {
        if (kind == first || kind == first + 1)
            return m_nDirection == 1 ? first : first + 1;
    }
    return kind;
}

void CInHogaManCurPrice::ClearRowTexts(int row, bool priceToo)
{
    if (priceToo) {
        if (CDNCell_Base* price = CellAt(row, 19)) {
            price->SetText(QString(), 1);
            price->SetSubText(1, QString());
        }
    }
    for (int kind : {20, 11, 12}) {
        if (CDNCell_Base* cell = CellAt(row, kind))
            cell->SetText(QString(), 1);
    }
}

void CInHogaManCurPrice::PutLevel(int update, int level, int kind, int layer, double price, double quantity,
                                  COLORREF levelColour, COLORREF back, COLORREF text, const SHogaBook* book)
{
    if (m_nMode == 2) {
        PutQuantity(level, kind, layer, price, quantity, back, book);
        return;
    }
    const int slot = Slot(level, kind, layer);
    if ((m_nMode != 0 && m_nMode != 1) || !m_pMap || !m_pGridMan || slot < 0)
        return;
    book = BookOr(book);
    if (SHogaRowEntry* old = m_pMap->FindByRow(m_lastRow[slot])) {
        // With -1 the price is off the fixed rows, so PutMark finds no cell for it. This comes
        // before the lookup below, which sets the row anew if the same price is put again.
        if (CellAt(old->m_nRow, kind) && !InBook(book, old->m_dPrice))
            old->m_nFixedRow = -1;
    }
    const int qty = int(quantity);
    const QString qtyText = QString::number(qty);
    SHogaRowEntry* entry = m_pMap->FindByPrice(price);
    if (entry) {
        m_lastRow[slot] = entry->m_nRow;
        const int r = FixedRow(level, kind);
        m_fixedRow[slot] = r;
        entry->m_nFixedRow = r;
        CDNCell_Base* q = CellAt(r, MapKind(kind));
        if (!q)
            return;
        if (const CDNCell_Base* own = CellAt(r, kind)) {
            // The cell may be that of the other kind in the pair; it takes over the side of the
            // cell this kind would have had.
            q->SetAttr(7, m_nDirection);
            q->SetSide(own->IsRightSide());
        }
        q->SetBackColor(back);
        q->SetTextColor(text);
        CDNCell_Base* priceCell = CellAt(r, 19);
        // In mode 1 a quantity of 0 leaves the cell empty, while the price is still shown for
        // kinds 15 and 16. An update of 1 goes to the other branch, which keeps the text.
        if (qty == 0 && update != 1 && m_nMode == 1) {
            q->SetText(QString(), 1);
            if ((kind == 15 || kind == 16) && priceCell) {
                if (update == 0) {
                    const bool zero = kavra::fieldtypes::ReadLeadingDouble(entry->m_strPlain) == 0.0;
                    priceCell->SetText(zero ? QStringLiteral("0") : entry->m_strDisplay, 1);
                    priceCell->SetSubText(1, zero ? QString() : entry->m_strPlain);
                }
                priceCell->SetLayer(layer, levelColour, entry->m_color);
            }
        } else {
            // In this branch only update 0 writes texts; other values refresh colours and layers.
            if (update == 0)
                q->SetText(m_nMode == 0 && qty == 0 ? QString() : qtyText, 1);
            if (kind == 11 || kind == 12) {
                if (qty >= 1)
                    q->SetTextColor(ResourceColor(290));
                else if (qty < 0)
                    q->SetTextColor(ResourceColor(291));
            }
            if (priceCell) {
                if (update == 0) {
                    priceCell->SetAttr(8, m_nMode == 0 ? 1 : 0);
                    priceCell->SetText(entry->m_strDisplay, 1);
                    priceCell->SetSubText(1, entry->m_strPlain);
                }
                priceCell->SetLayer(layer, levelColour, entry->m_color);
            }
            if (CDNCell_Base* rate = CellAt(r, 20)) {
                if (update == 0)
                    rate->SetText(entry->m_strRate, 1);
                rate->SetTextColor(entry->m_color);
            }
        }
        if (q->GetAttr(0) && book)
            q->SetAttr(1, book->MaxQtyAttribute());
        return;
    }
    // A real price that the map does not know ends here without touching a cell.
    if (std::fabs(price) >= kCurPriceEpsilon)
        return;
    // A level without a price: the auction rows show "ATO" or "ATC" during the opening and
    // closing auctions; otherwise the row's texts are cleared.
    const int r = FixedRow(level, kind);
    m_fixedRow[slot] = r;
    if (CDNCell_Base* q = CellAt(r, MapKind(kind)))
        q->SetText(qty == 0 ? QString() : qtyText, 1);
    CDNCell_Base* priceCell = CellAt(r, 19);
    if (priceCell)
        priceCell->SetAttr(8, m_nMode == 0 ? 1 : 0);
    const QString phase = book ? book->m_strPhase.trimmed() : QString();
    const bool auction = level == 0 && (phase == QLatin1String("P") || phase == QLatin1String("A"));
    if (level == 0 && qty != 0) {
        if (auction) {
            if (priceCell) {
                priceCell->ReplaceText(phase == QLatin1String("P") ? QStringLiteral("ATO") : QStringLiteral("ATC"), 1);
                priceCell->SetLayer(layer, levelColour, ResourceColor(292));
            }
        } else if (kind == 15 || kind == 16) {
            // The quantity itself stays: the clearing covers kinds 19, 20, 11 and 12 only.
            ClearRowTexts(r, true);
        }
        return;
    }
    // The quantities decide an auction row: its count or change of 0, written after the
    // quantity, leaves the phase shown.
    if (auction && kind != 15 && kind != 16)
        return;
    ClearRowTexts(r, true);
}

void CInHogaManCurPrice::PutMark(int level, int kind, int layer, double price, COLORREF back, COLORREF text)
{
    if (m_nMode != 0 && m_nMode != 1) {
        CInHogaMan::PutMark(level, kind, layer, price, back, text);
        return;
    }
    const int slot = Slot(level, kind, layer);
    if (!m_pMap || !m_pGridMan || slot < 0)
        return;
    // The old mark goes first, even if the new price turns out to have no entry.
    if (CDNCell_Base* old = CellAt(m_fixedRow[slot], kind)) {
        if (layer == 4) {
            if (auto* hoga = dynamic_cast<CDNCell_Hoga*>(old))
                hoga->SetFrame(0);
        } else {
            old->ClearLayer(layer);
        }
    }
    const SHogaRowEntry* entry = m_pMap->FindByPrice(price);
    if (!entry)
        return;
    if (CDNCell_Base* cell = CellAt(entry->m_nFixedRow, kind)) {
        // Layer 4 is shown as a frame and not as colours, and the frame is set only while option 3
        // is on.
        if (layer == 4) {
            if (auto* hoga = dynamic_cast<CDNCell_Hoga*>(cell); hoga && m_pGridMan->GetOption(3))
                hoga->SetFrame(1);
        } else {
            cell->SetLayer(layer, back, entry->m_color);
        }
    }
    // May be -1 when the price holds no fixed row; the next call then has nothing to clear.
    m_fixedRow[slot] = entry->m_nFixedRow;
}
