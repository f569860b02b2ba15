/*
 * Converts between the four side flags and their comma-separated text, with a hand-written scanner
 * for the reading.
 */
#include "RectSidesText.h"

// " 1,0,+2" sets left 1, top 0 and right 1 and returns 3, leaving bottom alone. "1 ,0" returns 1,
// since a blank before the comma stops the scan.
int ReadRectSides(const QString& text, RectSides& sides)
{
    int* values[4] = {&sides.left, &sides.top, &sides.right, &sides.bottom};
    int at = 0;
    const int length = int(text.size());
    for (int n = 0; n < 4; ++n) {
        if (n > 0) {
            if (at >= length || text[at] != QLatin1Char(','))
                return n;
            ++at;
        }
        while (at < length && text[at].isSpace())
            ++at;
        if (at < length && (text[at] == QLatin1Char('-') || text[at] == QLatin1Char('+')))
            ++at;
        const int digits = at;
        bool nonZero = false;
        while (at < length && text[at] >= QLatin1Char('0') && text[at] <= QLatin1Char('9')) {
            nonZero = nonZero || text[at] != QLatin1Char('0');
            ++at;
        }
        // No digit, even after a sign, ends the reading before this side is written.
        if (at == digits)
            return n;
        // Only zero or not matters, so a number too long for an int still reads.
        *values[n] = nonZero ? 1 : 0;
    }
    return 4;
}

QString WriteRectSides(const RectSides& sides)
{
    return QStringLiteral("%1,%2,%3,%4").arg(sides.left).arg(sides.top).arg(sides.right).arg(sides.bottom);
}
