#include "CommonKit/UtilFunc.h"

long CUtilFunc::GetArgs(const QString& text, QStringList* parts, QChar separator)
{
    QStringList pieces;
    if (!text.isEmpty())
        pieces = text.split(separator, Qt::KeepEmptyParts);
    const long count = long(pieces.size());
    if (parts)
        *parts = std::move(pieces);
    return count;
}
