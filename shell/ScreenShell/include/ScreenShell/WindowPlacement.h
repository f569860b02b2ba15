#pragma once

#include "platform/WinGeometry.h"
#include "platform/WinMessages.h"

#include <QString>

class CAtomicFile;

// A window's placement as the layout files keep it: flags, show command, minimized and
// maximized positions and the normal rectangle (right and bottom outside).
struct WindowPlacement {
    int flags = 0;
    int showCmd = 0;
    POINT minPosition{0, 0};
    POINT maxPosition{0, 0};
    RECT normalPosition{0, 0, 0, 0};
};

// Placement flag: a minimized window that comes back maximized.
constexpr int WPF_RESTORETOMAXIMIZED = 2;

// Reads the numbers of the layout files one after another: an optional '-', decimal
// digits, then every following character from the blank up to (not including) '0' except
// '-' is skipped. Any other character ends a number and is left where it is, so that the
// numbers after it read as 0.
class CLayoutIntScanner {
public:
    explicit CLayoutIntScanner(const QString& text) : m_text(text) {}
    long Next();
    bool AtEnd() const { return m_pos >= m_text.size(); }
    // Numbers 1 to 10 of a placement, in the order they are written.
    WindowPlacement NextPlacement();

private:
    QString m_text;
    qsizetype m_pos = 0;
};

// "%ld %ld (%ld,%ld) (%ld,%ld) (%ld,%ld,%ld,%ld)" of a placement.
QString FormatPlacement(const WindowPlacement& placement);

// Puts a file written through CAtomicFile in place when everything was written, else leaves
// the old file as it was; true when the new file is in place.
bool CommitWhole(CAtomicFile& file, bool written);
