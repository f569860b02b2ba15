#include "LadderGrid/MapHogaRow.h"

#include "PriceTexts.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

namespace {
constexpr double kRowMapEpsilon = 5e-9;
bool g_textsOnDemandAllowed = true;
} // namespace

void CMapHogaRow::AllowTextsOnDemand(bool allowed)
{
    g_textsOnDemandAllowed = allowed;
}

CMapHogaRow::CMapHogaRow() = default;

CMapHogaRow::~CMapHogaRow()
{
    Clear();
}

void CMapHogaRow::Clear()
{
    // The slots past m_nSlots are never read: Init empties those it takes.
    m_entries.clear();
    // Only the rows in use hold slots: a map of a few hundred prices clears those, with one
    // fill of the bytes.
    std::memset(m_rows, 0, sizeof(m_rows[0]) * size_t(m_nRowsUsed));
    m_nRowsUsed = 0;
    m_bReversed = false;
    m_nSlots = 0;
    m_nCount = 0;
    m_nValid = 0;
}

int CMapHogaRow::Init(double low, double high, double tick, int decimals, double reference)
{
    Clear();
    m_dReference = reference > 0.0 ? reference : 0.0;
    m_bTextsOnDemand = g_textsOnDemandAllowed;
    m_dLow = low;
    m_dHigh = high;
    m_dTick = tick;
    m_nDecimals = decimals;
    m_dHalfUnit = std::pow(0.1, m_nDecimals) * 0.5;
    if (!CanHold(low, high, tick))
        return m_nValid;
    m_nSlots = int((high - low) / tick + kRowMapEpsilon) + 1;
    if (m_slots.size() < size_t(m_nSlots))
        m_slots.resize(size_t(m_nSlots));
    static_assert(std::is_trivially_copyable_v<SPriceSlot>);
    std::memset(static_cast<void*>(m_slots.data()), 0, sizeof(SPriceSlot) * size_t(m_nSlots));
    m_entries.reserve(size_t(m_nSlots));
    m_nValid = 1;
    return m_nValid;
}

int CMapHogaRow::CanHold(double low, double high, double tick) const
{
    if (tick < kRowMapEpsilon || high < low)
        return 0;
    const double steps = (high - low) / tick + kRowMapEpsilon;
    if (!std::isfinite(steps) || steps >= double(MAX_ROWS))
        return 0;
    return int(steps) + 1 <= MAX_ROWS - 2 * m_nMargin ? 1 : 0;
}

namespace {

// The slot of a price in a range from low to high in ticks, prices moved by half a unit of
// the last decimal first; -1 for none.
Q_ALWAYS_INLINE int SlotInRange(double price, double low, double high, double tick, double halfUnit)
{
    // A price read as NaN passes every comparison: it has no slot.
    if (!std::isfinite(price) || tick < kRowMapEpsilon || price < low - kRowMapEpsilon ||
        price > high + kRowMapEpsilon)
        return -1;
    const double slot = (halfUnit + price - low) / tick + kRowMapEpsilon;
    return std::isfinite(slot) && slot < double(CMapHogaRow::MAX_ROWS) ? int(slot) : -1;
}

} // namespace

int CMapHogaRow::SlotIndex(double price) const
{
    return SlotInRange(price, m_dLow, m_dHigh, m_dTick, m_dHalfUnit);
}

int CMapHogaRow::Add(double price)
{
    if (!m_nValid)
        return 0;
    const int index = SlotIndex(price);
    if (index < 0 || index >= m_nSlots)
        return 0;
    if (m_bReversed)
        TurnRows();
    PutPrice(index, price, m_dReference > 0.0, !m_bTextsOnDemand);
    return 1;
}

Q_ALWAYS_INLINE void CMapHogaRow::PutPrice(int index, double price, bool rates, bool textsNow)
{
    SPriceSlot& slot = m_slots[size_t(index)];
    if (!slot.Taken()) {
        const int row = m_nCount + m_nMargin;
        slot.price = price;
        slot.rowPlusOne = row + 1;
        m_rows[row] = index + 1;
        m_nRowsUsed = std::max(m_nRowsUsed, row + 1);
        ++m_nCount;
    }
    if (rates) {
        // The rate waits for the entry: a snapshot adds a thousand prices or more.
        slot.ratePrice = price;
        if (slot.entry) {
            slot.entry->m_dRate = RateOf(price);
            slot.entry->m_strRate = PriceText(slot.entry->m_dRate, 2, u'%');
        }
    }
    if (textsNow)
        EntryOf(&slot);
}

int CMapHogaRow::AddSteps(double* price, long long* units, long long step, double scale, int count, double high,
                          double epsilon, bool* ended)
{
    *ended = false;
    // What Add asks of the map at every price, asked once.
    const bool valid = m_nValid != 0;
    if (valid && m_bReversed)
        TurnRows();
    const bool rates = m_dReference > 0.0;
    const bool textsNow = !m_bTextsOnDemand;
    // The range and the walk in locals, read once and the walk written back at its end:
    // a snapshot's band may run over thousands of prices.
    const double low = m_dLow;
    const double top = m_dHigh;
    const double tick = m_dTick;
    const double halfUnit = m_dHalfUnit;
    const int slotCount = m_nSlots;
    double at = *price;
    long long atUnits = *units;
    int added = 0;
    while (added < count) {
        const int index = valid ? SlotInRange(at, low, top, tick, halfUnit) : -1;
        if (index >= 0 && index < slotCount)
            PutPrice(index, at, rates, textsNow);
        ++added;
        atUnits += step;
        at = atUnits == 0 ? 0.0 : double(atUnits) / scale;
        if (at - epsilon >= high) {
            *ended = true;
            break;
        }
    }
    *price = at;
    *units = atUnits;
    return added;
}

SHogaRowEntry* CMapHogaRow::EntryOf(SPriceSlot* slot) const
{
    if (!slot || !slot->Taken())
        return nullptr;
    if (!slot->entry) {
        // Within the slots' reservation: the entries before it stay in place.
        SHogaRowEntry* entry = &m_entries.emplace_back();
        entry->m_dPrice = slot->price;
        entry->m_nRow = ShownRow(slot->Row());
        entry->m_strPlain = PriceText(slot->price, m_nDecimals);
        entry->m_strDisplay = entry->m_strPlain;
        if (m_dReference > 0.0) {
            entry->m_dRate = RateOf(slot->ratePrice);
            entry->m_strRate = PriceText(entry->m_dRate, 2, u'%');
        }
        slot->entry = entry;
    }
    return slot->entry;
}

CMapHogaRow::SPriceSlot* CMapHogaRow::SlotOf(double price) const
{
    if (!m_nValid)
        return nullptr;
    const int index = SlotIndex(price);
    if (index < 0 || index >= m_nSlots)
        return nullptr;
    return &m_slots[size_t(index)];
}

SHogaRowEntry* CMapHogaRow::FindByPrice(double price) const
{
    return EntryOf(SlotOf(price));
}

SHogaRowEntry* CMapHogaRow::FindByRow(int row) const
{
    if (row < 0 || row >= MAX_ROWS)
        return nullptr;
    // Reversed, the rows from the total on hold no price, as the margins' rows.
    const int added = m_bReversed ? (row < m_nReversedTotal ? m_nReversedTotal - row - 1 : -1) : row;
    if (added < 0 || !m_rows[added])
        return nullptr;
    return EntryOf(&m_slots[size_t(m_rows[added] - 1)]);
}

int CMapHogaRow::RowOfPrice(double price) const
{
    // The row alone: the entry waits until the price is found.
    const SPriceSlot* slot = SlotOf(price);
    return slot ? ShownRow(slot->Row()) : -1;
}

void CMapHogaRow::Reverse()
{
    if (!m_nValid)
        return;
    if (m_bReversed)
        TurnRows();
    const int total = TotalRows();
    m_nRowsUsed = std::max(m_nRowsUsed, total);
    m_bReversed = true;
    m_nReversedTotal = total;
    // The entries made hold their rows: only they are turned now.
    for (SHogaRowEntry& entry : m_entries)
        entry.m_nRow = total - entry.m_nRow - 1;
}

void CMapHogaRow::TurnRows()
{
    if (!m_bReversed)
        return;
    const int total = m_nReversedTotal;
    m_bReversed = false;
    std::memset(m_rows, 0, sizeof(m_rows[0]) * size_t(m_nRowsUsed));
    for (int i = 0; i < m_nSlots; ++i) {
        SPriceSlot& slot = m_slots[size_t(i)];
        if (!slot.Taken())
            continue;
        const int row = total - slot.Row() - 1;
        slot.rowPlusOne = row + 1;
        m_rows[row] = i + 1;
    }
}
