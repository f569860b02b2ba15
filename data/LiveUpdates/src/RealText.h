#pragma once

#include <QString>

// The text without its trailing white space (keys and subscription names are compared
// that way; leading blanks are part of them).
inline QString TrimmedRight(QString text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    text.truncate(end);
    return text;
}
