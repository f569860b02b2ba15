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
    if (m_pSlots) {
        delete[] m_pSlots;
        m_pSlots = nullptr;
    }
    // The entries' room stays for the next range: a ladder lays out its prices at every
    // snapshot.
    m_entries.clear();
    // Only the rows in use hold entries: a map of a few hundred prices clears those, with
    // one fill of the bytes (a null pointer is all zeros).
    std::memset(m_rows, 0, sizeof(m_rows[0]) * size_t(m_nRowsUsed));
    m_nRowsUsed = 0;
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
    m_nSlots = 0;
    if (!CanHold(low, high, tick))
        return m_nValid;
    m_nSlots = int((high - low) / tick + kRowMapEpsilon) + 1;
    m_pSlots = new SHogaRowEntry*[m_nSlots]();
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

int CMapHogaRow::SlotIndex(double price) const
{
    // A price read as NaN passes every comparison: it has no slot.
    if (!std::isfinite(price) || m_dTick < kRowMapEpsilon || price < m_dLow - kRowMapEpsilon ||
        price > m_dHigh + kRowMapEpsilon)
        return -1;
    const double slot = (m_dHalfUnit + price - m_dLow) / m_dTick + kRowMapEpsilon;
    return std::isfinite(slot) && slot < double(MAX_ROWS) ? int(slot) : -1;
}

SHogaRowEntry* CMapHogaRow::Add(double price)
{
    if (!m_nValid)
        return nullptr;
    const int slot = SlotIndex(price);
    if (slot < 0 || slot >= m_nSlots)
        return nullptr;
    SHogaRowEntry* entry = m_pSlots[slot];
    if (!entry) {
        // Within the slots' reservation: the entries before it stay in place.
        entry = &m_entries.emplace_back();
        entry->m_dPrice = price;
        entry->m_nRow = m_nCount + m_nMargin;
        m_pSlots[slot] = entry;
        m_rows[entry->m_nRow] = entry;
        m_nRowsUsed = std::max(m_nRowsUsed, entry->m_nRow + 1);
        ++m_nCount;
    }
    if (m_dReference > 0.0) {
        entry->m_dRate = (price - m_dReference) / m_dReference * 100.0;
        if (entry->m_bTextsMade)
            entry->m_strRate = PriceText(entry->m_dRate, 2, u'%');
    }
    if (!m_bTextsOnDemand)
        MakeTexts(*entry);
    return entry;
}

void CMapHogaRow::MakeTexts(SHogaRowEntry& entry) const
{
    if (entry.m_bTextsMade)
        return;
    entry.m_bTextsMade = true;
    entry.m_strPlain = PriceText(entry.m_dPrice, m_nDecimals);
    entry.m_strDisplay = entry.m_strPlain;
    if (m_dReference > 0.0)
        entry.m_strRate = PriceText(entry.m_dRate, 2, u'%');
}

SHogaRowEntry* CMapHogaRow::Made(SHogaRowEntry* entry) const
{
    if (entry)
        MakeTexts(*entry);
    return entry;
}

SHogaRowEntry* CMapHogaRow::EntryOf(double price) const
{
    if (!m_nValid)
        return nullptr;
    const int slot = SlotIndex(price);
    if (slot < 0 || slot >= m_nSlots)
        return nullptr;
    return m_pSlots[slot];
}

SHogaRowEntry* CMapHogaRow::FindByPrice(double price) const
{
    return Made(EntryOf(price));
}

SHogaRowEntry* CMapHogaRow::FindByRow(int row) const
{
    if (row < 0 || row >= MAX_ROWS)
        return nullptr;
    return Made(m_rows[row]);
}

int CMapHogaRow::RowOfPrice(double price) const
{
    // The row alone: the texts wait until the entry is found.
    const SHogaRowEntry* entry = EntryOf(price);
    return entry ? entry->m_nRow : -1;
}

void CMapHogaRow::Reverse()
{
    if (!m_pSlots)
        return;
    const int total = TotalRows();
    std::memset(m_rows, 0, sizeof(m_rows[0]) * size_t(m_nRowsUsed));
    m_nRowsUsed = std::max(m_nRowsUsed, total);
    for (int i = 0; i < m_nSlots; ++i) {
        SHogaRowEntry* entry = m_pSlots[i];
        if (!entry)
            continue;
        entry->m_nRow = total - entry->m_nRow - 1;
        m_rows[entry->m_nRow] = entry;
    }
}
