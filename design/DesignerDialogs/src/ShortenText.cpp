/*
 * Drops one character per pass and counts the width of the dots from the start, so that they still
 * fit when appended at the end.
 */
#include "ShortenText.h"

QString ShortenText(const QFontMetrics& metrics, const QString& text, int width, int offset)
{
    if (metrics.horizontalAdvance(text) + offset < width)
        return text;
    static const QString dots = QStringLiteral("...");
    const int dotsWidth = metrics.horizontalAdvance(dots);
    QString shortened = text.left(259);
    while (shortened.size() > 1 && metrics.horizontalAdvance(shortened) + dotsWidth + offset >= width)
        shortened.chop(1);
    return shortened + dots;
}
