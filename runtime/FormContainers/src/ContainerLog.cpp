/*
 * Remembers the reported operations in a mutex-guarded set keyed by the operation alone, so the
 * same operation reported again under another source is not logged.
 */
#include "ContainerLog.h"

#include "LogService/Log.h"

#include <QMutex>
#include <QSet>
#include <QString>

namespace formcontainers {

void LogNotAvailable(const char* source, const char* operation)
{
    static QMutex mutex;
    static QSet<QString> logged;
    const QString key = QString::fromLatin1(operation);
    {
        QMutexLocker lock(&mutex);
        if (logged.contains(key))
            return;
        logged.insert(key);
    }
    CLog::SetInfo(__LINE__, source, CLog::LOG_WARNING);
    CLog::Log("%s is not available yet", key);
}

} // namespace formcontainers
