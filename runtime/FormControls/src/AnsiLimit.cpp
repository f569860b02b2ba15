/*
 * Measures text in code page 949 bytes and cuts it by converting one character at a time.
 */
#include "AnsiLimit.h"

#include "platform/CodePage.h"

namespace formcontrols {

int AnsiByteLength(const QString& text)
{
    return int(ToAnsi(text, CP_KOREAN).size());
}

QString CutToAnsiBytes(const QString& text, int maxBytes)
{
    int bytes = 0;
    qsizetype end = 0;
    while (end < text.size()) {
        // One character: a surrogate pair counts as one.
        const qsizetype length = text.at(end).isHighSurrogate() && end + 1 < text.size() ? 2 : 1;
        const int size = AnsiByteLength(text.mid(end, length));
        // With maxBytes 3, two Hangul syllables of 2 bytes each stop here at 2 + 2 > 3, keeping
        // one.
        if (bytes + size > maxBytes)
            break;
        bytes += size;
        end += length;
    }
    return text.left(end);
}

} // namespace formcontrols
