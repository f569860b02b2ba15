/*
 * Holds a font with the theme number it came from and the zoom already applied to it. Loading by
 * number or by text fills all the fields together, and only after the input has been accepted, so
 * a failed load keeps the old font. The number and zoom decide how the font is written back as
 * text.
 */
#include "ResourceStore/FontRes.h"

#include "Theme.h"

#include <QFontMetrics>
#include <QPainter>

using namespace kavra::resources;

namespace {

// Scales whichever size the font was set with, as Qt reports -1 for the other one. 9 points at 150
// percent become 13.5; pixel sizes are cut to whole numbers, so 15 becomes 22. Neither goes below
// 1, and a percent of 0 or less changes nothing.
void scale(QFont& font, double percent)
{
    if (percent <= 0 || qFuzzyCompare(percent, 100.0))
        return;
    if (font.pointSizeF() > 0)
        font.setPointSizeF(std::max(1.0, font.pointSizeF() * percent / 100.0));
    else if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, int(font.pixelSize() * percent / 100.0)));
}

} // namespace

BOOL CFontRes::FromID(int id, double zoomPercent)
{
    QFont font;
    if (!LookupFont(id, &font))
        return FALSE;
    scale(font, zoomPercent);
    m_font = font;
    m_id = id;
    m_zoom = zoomPercent;
    m_set = true;
    return TRUE;
}

BOOL CFontRes::FromString(const QString& input)
{
    const QString text = input.trimmed();
    if (text.startsWith(kResourcePrefix, Qt::CaseInsensitive)) {
        bool ok = false;
        const int id = text.mid(kResourcePrefix.size()).toInt(&ok);
        return ok ? FromID(id) : FALSE;
    }
    // The order is face, points, weight, italic, underline, strikeout, and whatever is missing at
    // the end takes its default: "Arial,12,700" is bold and upright.
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.isEmpty() || parts[0].trimmed().isEmpty())
        return FALSE;
    QFont font(parts[0].trimmed());
    bool ok = true;
    const double points = parts.value(1, QStringLiteral("9")).toDouble(&ok);
    if (!ok || points <= 0 || points > 1000)
        return FALSE;
    font.setPointSizeF(points);
    const int weight = parts.value(2, QStringLiteral("400")).toInt(&ok);
    if (!ok)
        return FALSE;
    // A weight out of range is pulled into the range Qt accepts, while one that is not a number is
    // refused above.
    font.setWeight(QFont::Weight(std::clamp(weight, 1, 1000)));
    font.setItalic(parts.value(3).toInt() != 0);
    font.setUnderline(parts.value(4).toInt() != 0);
    font.setStrikeOut(parts.value(5).toInt() != 0);
    FromLogFont(font);
    return TRUE;
}

QString CFontRes::ToPropertyString() const
{
    // The number alone cannot carry a zoom, so a zoomed theme font is written out in full with its
    // scaled size.
    if (m_id >= 0 && qFuzzyCompare(m_zoom, 100.0))
        return kResourcePrefix + QString::number(m_id);
    return QStringLiteral("%1,%2,%3,%4,%5,%6")
        .arg(m_font.family())
        .arg(m_font.pointSizeF())
        .arg(int(m_font.weight()))
        .arg(m_font.italic() ? 1 : 0)
        .arg(m_font.underline() ? 1 : 0)
        .arg(m_font.strikeOut() ? 1 : 0);
}

void CFontRes::FromLogFont(const QFont& font)
{
    m_font = font;
    m_id = -1;
    m_zoom = 100.0;
    m_set = true;
}

void CFontRes::GetZoomFont(CFontRes& out, double percent) const
{
    QFont font = m_font;
    scale(font, percent);
    out.m_font = font;
    out.m_id = m_id;
    // Zooms multiply, since m_font is already scaled: 150 percent zoomed by 200 gives 300.
    out.m_zoom = percent > 0 ? m_zoom * percent / 100.0 : m_zoom;
    out.m_set = m_set;
}

void CFontRes::GetFontSize(QSize& size, const QString& text, QPainter* painter) const
{
    // Measuring for the painter's device uses that device's resolution, so sizes fit a printer as
    // well as the screen.
    const QFontMetrics metrics = painter && painter->device() ? QFontMetrics(m_font, painter->device())
                                                              : QFontMetrics(m_font);
    size = QSize(metrics.horizontalAdvance(text), metrics.height());
}
