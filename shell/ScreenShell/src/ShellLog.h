#pragma once

#include "LogService/Log.h"

// One log record of the main shell under the main frame's source name.
template <typename... Args>
void ShellLog(int line, int level, const char* format, const Args&... args)
{
    CLog::SetInfo(line, "MainFrm", level);
    CLog::Log(format, args...);
}
