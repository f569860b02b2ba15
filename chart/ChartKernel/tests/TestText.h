#pragma once

#include <QString>

#include <string>

// A text as std::string, so that a failing expectation prints it readably.
inline std::string s(const QString& text)
{
    return text.toStdString();
}
