#pragma once

#include "LogService/Log.h"

// The log source of the manager's records, shared by its files.
inline constexpr const char* kLiveUpdatesLogSource = "LiveUpdatesManager";

template <typename... Args>
void LiveUpdatesLog(int line, int level, const char* format, const Args&... args)
{
    CLog::SetInfo(line, kLiveUpdatesLogSource, level);
    CLog::Log(format, args...);
}
