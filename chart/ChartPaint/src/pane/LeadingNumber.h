#pragma once

#include <QString>

// The decimal integer a market or division text begins with ("1193@..." gives 1193); 0
// when it begins with none.
inline int LeadingNumber(const QString& text)
{
    int i = 0;
    while (i < text.size() && text.at(i).isDigit())
        ++i;
    return text.left(i).toInt();
}
