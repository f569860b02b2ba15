#include "LadderGrid/ParseProperty.h"

#include "TextPieces.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <atomic>

namespace {

const QChar kPairMark = QLatin1Char('#');
const QChar kValueMark = QLatin1Char(',');

// A text inside double quotes of the braced form, escaped by Qt's JSON writer, so that a
// value holding a quote or a line break still reads as one string.
// Escaped here as the writer escapes (a document made for every text was most of the
// time); a text holding a surrogate still goes through the writer itself.
void appendJsonString(QString& out, const QString& text)
{
    for (const QChar c : text) {
        if (c.isSurrogate()) {
            const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
            out += QString::fromUtf8(array.mid(1, array.size() - 2));
            return;
        }
    }
    static const char kHex[] = "0123456789abcdef";
    out += QLatin1Char('"');
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        switch (u) {
        case u'"': out += QLatin1String("\\\""); break;
        case u'\\': out += QLatin1String("\\\\"); break;
        case u'\b': out += QLatin1String("\\b"); break;
        case u'\f': out += QLatin1String("\\f"); break;
        case u'\n': out += QLatin1String("\\n"); break;
        case u'\r': out += QLatin1String("\\r"); break;
        case u'\t': out += QLatin1String("\\t"); break;
        default:
            if (u < 0x20) {
                out += QLatin1String("\\u00");
                out += QLatin1Char(kHex[u >> 4]);
                out += QLatin1Char(kHex[u & 15]);
            } else {
                out += c;
            }
        }
    }
    out += QLatin1Char('"');
}

} // namespace

CParseProperty::~CParseProperty() = default;

void CParseProperty::SetText(const QString& text)
{
    if (text.size() < 2 || text.front() != kPairMark)
        return;
    ForEachTextPiece(QStringView(text).mid(1), kPairMark, [this](QStringView item) {
        // Only the first comma separates; an item without one is a value of the empty key,
        // and one that starts with a comma names no key and is skipped.
        const qsizetype q = item.indexOf(kValueMark);
        if (q == 0)
            return;
        if (q < 0)
            SetValue(QString(), item.toString());
        else
            SetValue(item.left(q).toString(), item.mid(q + 1).toString());
    });
}

QString CParseProperty::GetText() const
{
    QString text;
    for (const Pair& pair : m_pairs) {
        text += kPairMark;
        text += pair.first;
        text += kValueMark;
        text += pair.second;
    }
    return text;
}

QString CParseProperty::GetJson() const
{
    if (m_pairs.isEmpty())
        return QString();
    QString text = QStringLiteral("{");
    for (const Pair& pair : m_pairs) {
        appendJsonString(text, pair.first);
        text += QLatin1Char(':');
        appendJsonString(text, pair.second);
        text += QLatin1Char(',');
    }
    text.chop(1);
    text += QLatin1Char('}');
    return text;
}

QString CParseProperty::GetValue(const QString& key, const QString& defaultValue)
{
    const auto found = m_index.constFind(key);
    if (found != m_index.constEnd() && !m_pairs[*found].second.isEmpty())
        return m_pairs[*found].second;
    SetValue(key, defaultValue);
    return defaultValue;
}

void CParseProperty::ReturnTo(const CParseProperty& kept)
{
    // The kept pairs must lead this bag's, key for key; otherwise the bag takes them all.
    // Texts copied from the kept bag share its data: those compare at once.
    const auto same = [](const QString& a, const QString& b) { return a.isSharedWith(b) || a == b; };
    const qsizetype count = kept.m_pairs.size();
    const Pair* const theirs = kept.m_pairs.constData();
    bool leads = m_pairs.size() >= count;
    for (qsizetype i = 0; leads && i < count; ++i)
        leads = same(m_pairs.constData()[i].first, theirs[i].first);
    if (!leads) {
        *this = kept;
        return;
    }
    for (qsizetype i = 0; i < count; ++i)
        if (!same(m_pairs.constData()[i].second, theirs[i].second))
            m_pairs[i].second = theirs[i].second;
    while (m_pairs.size() > count) {
        m_index.remove(m_pairs.constLast().first);
        m_pairs.removeLast();
    }
    m_revision = kept.m_revision;
}

void CParseProperty::SetValue(const QString& key, const QString& value)
{
    static std::atomic<quint64> revisions{0};
    const auto found = m_index.constFind(key);
    if (found != m_index.constEnd()) {
        QString& held = m_pairs[*found].second;
        if (held == value)
            return;
        held = value;
        m_revision = ++revisions;
        return;
    }
    m_index.insert(key, m_pairs.size());
    m_pairs.append(Pair(key, value));
    m_revision = ++revisions;
}
