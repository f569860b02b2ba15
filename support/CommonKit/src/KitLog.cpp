#include "KitLog.h"

#include "LogService/Log.h"

void commonkit::WriteLog(int level, const char* source, int line, const QString& text)
{
    CLog::SetInfo(line, source, level);
    CLog::Write(text);
}
