/*
 * Turns a map of texts into one line such as {'Code':'A1','ID':'00001'} and back. Nothing is
 * escaped, so IsStorableText tells which texts survive the round trip.
 */
#include "ConditionWatch/Dictionary.h"

namespace {

// A key or value loses its enclosing apostrophes (whatever the two characters are).
QString withoutEnds(const QString& text)
{
    return text.size() >= 2 ? text.mid(1, text.size() - 2) : QString();
}

} // namespace

void CDictionary::Merge(const CDictionary& other)
{
    for (auto it = other.m_map.cbegin(); it != other.m_map.cend(); ++it)
        m_map.insert(it.key(), it.value());
}

QString CDictionary::ToString() const
{
    // An empty map gives an empty text, not a pair of braces.
    if (m_map.isEmpty())
        return {};
    QString text = QStringLiteral("{");
    bool first = true;
    for (auto it = m_map.cbegin(); it != m_map.cend(); ++it) {
        if (!first)
            text += QLatin1Char(',');
        first = false;
        text += QLatin1Char('\'') + it.key() + QStringLiteral("':'") + it.value() + QLatin1Char('\'');
    }
    return text + QLatin1Char('}');
}

// Adds to what the map already holds, and leaves it unchanged if the braces are missing.
void CDictionary::FromString(const QString& text)
{
    if (!text.startsWith(QLatin1Char('{')) || !text.endsWith(QLatin1Char('}')) || text.size() < 2)
        return;
    QString rest = text.mid(1, text.size() - 2);
    while (rest.size() >= 2) {
        // Commas split first, then the first colon of the piece: 'ID':'00001' gives key ID and
        // value 00001. A piece without a colon is stored under the empty key; one that starts with
        // a colon is dropped.
        const qsizetype comma = rest.indexOf(QLatin1Char(','));
        const QString piece = comma < 0 ? rest : rest.left(comma);
        const qsizetype colon = piece.indexOf(QLatin1Char(':'));
        if (colon < 0) {
            m_map.insert(QString(), withoutEnds(piece));
        } else if (colon > 0) {
            const QString key = withoutEnds(piece.left(colon).trimmed());
            const QString value = withoutEnds(piece.mid(colon + 1).trimmed());
            m_map.insert(key, value);
        }
        if (comma < 0)
            break;
        rest = rest.mid(comma + 1);
    }
}

bool CDictionary::IsStorableText(const QString& text)
{
    // Apostrophes do not protect separators: a value a,b under K would come back as an empty text.
    return !text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char(':'));
}
