#pragma once

#include "LogService/Log.h"

// Log lines of the channel and its sockets, announced with their level in one call.
template <typename... Args>
void ChannelLog(int line, int level, const char* format, const Args&... args)
{
    CLog::SetInfo(line, "QuorixNetChannel", level);
    CLog::Log(format, args...);
}
