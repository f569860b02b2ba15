#include "CurEditText.h"

namespace formcontrols {

CurEditClean NormaliseCurEditText(const QString& shown, int start, int end)
{
    CurEditClean clean;
    clean.start = start;
    clean.end = end;
    bool afterPoint = false;
    for (int i = 0; i < shown.size(); ++i) {
        const QChar c = shown.at(i);
        if (c == QLatin1Char(',')) {
            if (i < start) {
                --clean.start;
                --clean.end;
            } else if (i < end) {
                --clean.end;
            }
            continue;
        }
        const bool keep = c.isDigit() && c.unicode() < 0x80;
        if (keep) {
            if (afterPoint)
                ++clean.decimals;
        } else if (c == QLatin1Char('-')) {
            if (i != 0)
                continue;
        } else if (c == QLatin1Char('.')) {
            if (clean.point < 0)
                clean.point = int(clean.text.size());
            afterPoint = true;
        } else if (c == QLatin1Char('\'')) {
            if (clean.quote < 0)
                clean.quote = int(clean.text.size());
        } else {
            continue;
        }
        clean.text += c;
    }
    return clean;
}

QString GroupCurEditText(const QString& text, int& caret)
{
    QString integer = text;
    QString fraction;
    const int point = int(text.indexOf(QLatin1Char('.')));
    if (point > 0) {
        integer = text.left(point);
        fraction = text.mid(point);
    }
    integer.remove(QLatin1Char(','));
    QString sign;
    if (integer.startsWith(QLatin1Char('-'))) {
        sign = QStringLiteral("-");
        integer.remove(0, 1);
    }
    // A separator standing before the integer part's index i lies at i + sign in the text.
    QString grouped;
    int moved = 0;
    const int size = int(integer.size());
    for (int i = size - 1, counted = 0; i >= 0; --i) {
        grouped.prepend(integer.at(i));
        if (++counted % 3 == 0 && i > 0) {
            grouped.prepend(QLatin1Char(','));
            if (i + int(sign.size()) <= caret)
                ++moved;
        }
    }
    caret += moved;
    return sign + grouped + fraction;
}

QString CurEditZero(int decimals)
{
    return decimals > 0 ? QString::asprintf("%.*f", decimals, 0.0) : QStringLiteral("0");
}

} // namespace formcontrols
