#pragma once

#include <QString>

// Lengths of texts in bytes of the ANSI code page (949), as the edits count their limits.
namespace formcontrols {

int AnsiByteLength(const QString& text);

// The longest start of the text that takes at most maxBytes bytes. A character whose
// bytes the limit would split is left out whole.
QString CutToAnsiBytes(const QString& text, int maxBytes);

} // namespace formcontrols
