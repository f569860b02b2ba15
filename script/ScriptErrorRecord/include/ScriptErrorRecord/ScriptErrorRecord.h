#pragma once

#include "platform/WinTypes.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

// The record through which script engines tell the main window about a script error:
// WM_COPYDATA with the code 8765 and 1148 bytes, little-endian, texts UTF-16 and
// zero-filled:
//   0    4     kind (4)
//   4    50    local time "yyyy-MM-dd HH:mm:ss", at most 24 characters
//   54   62    source, at most 30 characters
//   116  4     line (-1 where the engine knows none)
//   120  1028  the text, at most 512 characters
namespace scripterror {

constexpr ULONG_PTR kScriptErrorCode = 8765;
constexpr int kScriptErrorRecordSize = 1148;

QByteArray BuildScriptErrorRecord(const QDateTime& time, const QString& source, const QString& text,
                                  int line = -1);

// The main window of this process (the shell's frame, class "ZORA.ScreenHost.1"); 0
// while there is none.
HWND FindMainWindow();

// Sends the record to the window with WM_COPYDATA.
void SendScriptErrorRecord(HWND window, const QByteArray& record);

} // namespace scripterror
