#pragma once

#include "LogService/Log.h"

// Log records of the form dialog, under the source name "FormDialog".
template <typename... Args>
void FormDialogLog(int line, int level, const char* format, const Args&... args)
{
    CLog::SetInfo(line, "FormDialog", level);
    CLog::Log(format, args...);
}
