#pragma once

#include "LogService/Log.h"

// The source name of the application object's log records.
constexpr const char* kAppLogSource = "Applmpl";

// One record of the application object at a level.
template <typename... Args>
void AppLog(int line, int level, const char* format, const Args&... args)
{
    CLog::SetInfo(line, kAppLogSource, level);
    CLog::Log(format, args...);
}
