#pragma once

#include "platform/Export.h"

#include <QString>
#include <QStringList>

// The number texts of the watch lists: thresholds and prices arrive as the user typed them
// or as a record carried them, with blanks, signs and thousands separators.
class KAVRA_EXPORT CWatchText {
public:
    // The pieces between "|" from the left; a text ending with "|" gives a last, empty
    // piece. Pieces are not trimmed. 1.
    static int SplitText(const QString& text, QStringList& pieces);
    // Groups the integer digits by three with ",": "0012345" gives "12,345", a zero value
    // stays as it came, and a sign or blank before the digits ends the dropping of leading
    // zeros ("-001234.50" gives "-001,234.50"). "-.5" gives "-0.5".
    static QString FormatThousands(const QString& text);
    // The leading number of the text after every "," is removed; leading blanks are
    // skipped and a text without a number gives 0.
    static int ToInt(const QString& text);
    static double ToDouble(const QString& text);
};
