/*
 * Writes one warning naming the language; the constructor keeps nothing else.
 */
#include "NoScriptEngine.h"

#include "LogService/Log.h"

CNoScriptEngine::CNoScriptEngine(const QString& language)
{
    CLog::SetInfo(__LINE__, "WshEngine", CLog::LOG_WARNING);
    CLog::Log("%s is not available in this version", language);
}
