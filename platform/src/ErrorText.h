#pragma once

#include <QString>

// Hands the text of a failure to a caller that asked for it (errorText may be null).
inline void setError(QString* errorText, const QString& text)
{
    if (errorText)
        *errorText = text;
}
