/*
 * Splits a text at its line feeds into property bags that this object owns in order, and joins
 * their JSON forms back into lines.
 */
#include "LadderGrid/ParseMulti.h"

#include "TextPieces.h"

#include <QStringList>

CParseMulti::CParseMulti() = default;

CParseMulti::~CParseMulti() = default;

// Items already held stay: a second text adds its items after those of the first.
void CParseMulti::SetText(const QString& text)
{
    // A carriage return before the line feed stays at the end of the line's last value,
    // as the lists were always read.
    ForEachTextPiece(QStringView(text), QLatin1Char('\n'),
                     [this](QStringView line) { AddItem()->SetText(line.toString()); });
}

QString CParseMulti::GetJson() const
{
    QStringList lines;
    lines.reserve(qsizetype(m_items.size()));
    for (const auto& item : m_items)
        lines.append(item->GetJson());
    return lines.join(QLatin1Char('\n'));
}

CParseProperty* CParseMulti::AddItem()
{
    m_items.push_back(std::make_unique<CParseProperty>());
    return m_items.back().get();
}

void CParseMulti::AddItems(int n)
{
    for (int i = 0; i < n; ++i)
        AddItem();
}

CParseProperty* CParseMulti::GetItem(int index) const
{
    if (index < 0 || std::size_t(index) >= m_items.size())
        return nullptr;
    // The pointer stays good while items are added, since the list moves only its owning pointers,
    // not the bags.
    return m_items[std::size_t(index)].get();
}

// Reading a key through GetValue also stores it, empty, in a bag that lacks it, so an empty value
// matches such a bag.
CParseProperty* CParseMulti::FindItem(const QString& key, const QString& value)
{
    for (const auto& item : m_items) {
        if (item->GetValue(key, QString()) == value)
            return item.get();
    }
    return nullptr;
}
