/*
 * Holds either the number of a theme colour or a fixed colour of its own. A number of 0 or more in
 * m_id wins and is looked up at each read, so such a colour follows a theme change; -1 means that
 * m_free counts. Every reader gives black when there is nothing to show.
 */
#include "ResourceStore/ColorRes.h"

#include "Theme.h"

using namespace kavra::resources;

CColorRes& CColorRes::operator=(COLORREF color)
{
    m_id = -1;
    m_free = ColorFromRef(color & 0xFFFFFF);
    return *this;
}

// Does not ask whether the theme has the number: an unknown one is kept and reads as black until a
// theme defines it. A negative number leaves the current colour in place.
BOOL CColorRes::FromID(int id)
{
    if (id < 0)
        return FALSE;
    m_id = id;
    m_free = QColor();
    return TRUE;
}

BOOL CColorRes::FromString(const QString& input)
{
    const QString text = input.trimmed();
    if (text.startsWith(kResourcePrefix, Qt::CaseInsensitive)) {
        bool ok = false;
        const int id = text.mid(kResourcePrefix.size()).trimmed().toInt(&ok);
        return ok ? FromID(id) : FALSE;
    }
    QColor color;
    if (!ParseColorText(text, &color))
        return FALSE;
    FromQColor(color);
    return TRUE;
}

void CColorRes::FromQColor(const QColor& color)
{
    m_id = -1;
    // Copies only the three channels, so any alpha is lost.
    m_free = QColor(color.red(), color.green(), color.blue());
}

QString CColorRes::ToPropertyString() const
{
    if (m_id >= 0)
        return kResourcePrefix + QString::number(m_id);
    const QColor c = GetQColor();
    // Two digits a channel, padded with zeros: 255, 128, 0 gives "#FF8000", which FromString reads
    // back.
    return QStringLiteral("#%1%2%3")
        .arg(c.red(), 2, 16, QLatin1Char('0'))
        .arg(c.green(), 2, 16, QLatin1Char('0'))
        .arg(c.blue(), 2, 16, QLatin1Char('0'))
        .toUpper();
}

QString CColorRes::GetLogicalName() const
{
    if (m_id >= 0) {
        ThemeColor color;
        // For number 7 the result is "Empty7" if the theme lacks it and "Color7" if it is there
        // without a name.
        if (!LookupColor(m_id, &color))
            return QStringLiteral("Empty%1").arg(m_id);
        return color.name.isEmpty() ? QStringLiteral("Color%1").arg(m_id) : color.name;
    }
    if (!m_free.isValid())
        return QStringLiteral("Empty");
    return ToPropertyString();
}

QColor CColorRes::GetQColor() const
{
    if (m_id >= 0) {
        QColor color;
        return LookupColorValue(m_id, &color) ? color : QColor(Qt::black);
    }
    return m_free.isValid() ? m_free : QColor(Qt::black);
}

COLORREF CColorRes::GetColor() const
{
    if (m_id >= 0) {
        COLORREF color;
        return LookupColorRef(m_id, &color) ? color : RefFromColor(QColor(Qt::black));
    }
    return RefFromColor(m_free.isValid() ? m_free : QColor(Qt::black));
}
