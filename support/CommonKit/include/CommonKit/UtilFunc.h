#pragma once

#include "platform/Export.h"

#include <QString>
#include <QStringList>

class KAVRA_EXPORT CUtilFunc {
public:
    // Splits the text at every separator character into `parts` (cleared first) and
    // answers the number of parts. Pieces are kept as they are, empty ones included; an
    // empty text gives no parts.
    static long GetArgs(const QString& text, QStringList* parts, QChar separator);
    // The decimal number at the start of the text: leading blanks and one sign are
    // allowed, reading stops at the first character that is not a digit, a text without
    // digits gives 0. Values beyond the int range are clamped.
    static int ToInt(const QString& text);
};
