#pragma once

#include "platform/WinGeometry.h"

#include <QString>
#include <QTemporaryDir>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const CRect& rect, std::ostream* out)
{
    *out << '(' << rect.left << ',' << rect.top << ',' << rect.right << ',' << rect.bottom << ')';
}

// The data folder every test of this program writes templates and guide lines into; the
// control registry names the standard controls.
QString TestDataDir();
