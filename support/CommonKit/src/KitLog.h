#pragma once

#include <QString>

namespace commonkit {
// Levels of the system's log.
enum LogLevel { LogInfo = 1, LogWarning = 2, LogError = 4 };
// The one place where CommonKit writes to the log. The text is data, never a format.
void WriteLog(int level, const char* source, int line, const QString& text);
}
