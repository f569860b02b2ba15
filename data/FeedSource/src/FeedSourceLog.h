#pragma once

#include "LogService/Log.h"

#include <QString>

namespace feedsource {

// One record of the data sources' log source.
inline void Log(int line, int level, const QString& text)
{
    CLog::SetInfo(line, "DataSource", level);
    CLog::Log("%s", text);
}

} // namespace feedsource
