#pragma once

#include "LogService/Log.h"

// One log record of the main shell under a source name ("MainFrm", "ChildFrm" ...).
template <typename... Args>
void ShellLogFrom(const char* source, int line, int level, const char* format, const Args&... args)
{
    CLog::SetInfo(line, source, level);
    CLog::Log(format, args...);
}

// One log record under the main frame's source name.
template <typename... Args>
void ShellLog(int line, int level, const char* format, const Args&... args)
{
    ShellLogFrom("MainFrm", line, level, format, args...);
}

// One log record under the screen frames' source name.
template <typename... Args>
void ChildLog(int line, int level, const char* format, const Args&... args)
{
    ShellLogFrom("ChildFrm", line, level, format, args...);
}
