/*
 * Holds what all ladder markers share (key, type, links, counters and cell) and the lookups and
 * label drawing their kinds build on. The registry and the price rows are reached through the
 * marker's cell and its grid manager, so a marker without a cell finds neither. Links keep a key
 * and a type instead of a pointer and are looked up in the registry at each use.
 */
#include "LadderGrid/ShowerBase.h"

#include "LadderGrid/DNCellBase.h"
#include "LadderGrid/InShowerMan.h"
#include "LadderGrid/MapHogaRow.h"

CShowerBase::CShowerBase()
{
    // A slot's type starts as its own index, so slot 8 looks for type 8 until SetLink changes it.
    for (int i = 0; i < LINKS; ++i)
        m_links[i].m_nType = i;
}

CShowerBase::~CShowerBase() = default;

void CShowerBase::Draw(QPainter*, const CRect&) {}

void CShowerBase::SetKeyType(int type, const QString& key)
{
    m_nType = type;
    m_strKey = key;
}

void CShowerBase::SetLink(int type, const QString& key)
{
    if (type >= 0 && type < LINKS)
        m_links[type] = {key, type};
}

const SHWKEYANDTYPE& CShowerBase::GetLink(int type) const
{
    static const SHWKEYANDTYPE none;
    return type >= 0 && type < LINKS ? m_links[type] : none;
}

void CShowerBase::SetCounter(int index, int value)
{
    if (index >= 0 && index < COUNTERS)
        m_counters[index] = value;
}

int CShowerBase::GetCounter(int index) const
{
    return index >= 0 && index < COUNTERS ? m_counters[index] : 0;
}

void CShowerBase::SetDisplayText(const QString& text)
{
    m_strText = text;
    // Drops every hyphen, not just a leading sign: "-12" shows as "12".
    m_strText.remove(QLatin1Char('-'));
}

CInShowerMan* CShowerBase::Registry() const
{
    const ICellGridManager* manager = m_pCell ? m_pCell->GetGridManager() : nullptr;
    return manager ? manager->GetShowerMan() : nullptr;
}

int CShowerBase::PriceText(QString& text) const
{
    const ICellGridManager* manager = m_pCell ? m_pCell->GetGridManager() : nullptr;
    const CMapHogaRow* map = manager ? manager->GetMapHogaRow() : nullptr;
    // A map can only have come through the cell, so the cell is not null here.
    const SHogaRowEntry* entry = map ? map->FindByRow(m_pCell->GetAddress().m_nRow) : nullptr;
    if (!entry)
        return 0;
    text = entry->m_strPlain;
    return 1;
}

CShowerBase* CShowerBase::FindLinked(int index) const
{
    const CInShowerMan* registry = Registry();
    if (!registry || index < 0 || index >= LINKS)
        return nullptr;
    return registry->FindMarker(m_links[index].m_strKey, m_links[index].m_nType);
}

void CShowerBase::DropLegs()
{
    CInShowerMan* registry = Registry();
    if (!registry)
        return;
    // Only legs filed under this marker's own key go; a link to another key leaves its marker in
    // place.
    for (int leg : {8, 9}) {
        const SHWKEYANDTYPE link = m_links[leg];
        if (link.m_strKey == m_strKey && registry->FindMarker(link.m_strKey, link.m_nType))
            registry->RemoveMarker(0, link.m_strKey, link.m_nType);
    }
}

COLORREF CShowerBase::SideColor() const
{
    return m_pCell && m_pCell->SideCode() == 2 ? RGB(230, 55, 60) : RGB(35, 100, 230);
}

void CShowerBase::DrawLabel(QPainter* dc, const CRect& cell, const QString& text, COLORREF color, int sizeIndex,
                            int weight, int format) const
{
    if (!m_pCell)
        return;
    // A negative format asks for the side's own: 2 for side 2, otherwise 0.
    if (format < 0)
        format = m_pCell->SideCode() == 2 ? 2 : 0;
    m_pCell->DrawTextIn(dc, text, cell, sizeIndex, weight, UINT(format), color);
}
