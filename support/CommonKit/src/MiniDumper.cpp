#include "CommonKit/MiniDumper.h"

#include "LogService/Log.h"

#include <QMutex>
#include <QStringList>

namespace {

QMutex g_handlerLock;
CMiniDumper::ScriptErrorHandler g_handler;

QString LastLine(const QString& text)
{
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (auto it = lines.crbegin(); it != lines.crend(); ++it) {
        const QString line = it->trimmed();
        if (!line.isEmpty())
            return line;
    }
    return {};
}

} // namespace

void CMiniDumper::ScriptError(const QString& report)
{
    ScriptErrorHandler handler;
    {
        QMutexLocker lock(&g_handlerLock);
        handler = g_handler;
    }
    if (handler)
        handler(report);
    else
        CLog::SetStatusBar(LastLine(report));
}

CMiniDumper::ScriptErrorHandler CMiniDumper::SetScriptErrorHandler(ScriptErrorHandler handler)
{
    QMutexLocker lock(&g_handlerLock);
    std::swap(g_handler, handler);
    return handler;
}
