#pragma once

#include <QString>
#include <QTemporaryDir>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// The data folder every test of this program writes templates and guide lines into; the
// control registry names the standard controls.
QString TestDataDir();
