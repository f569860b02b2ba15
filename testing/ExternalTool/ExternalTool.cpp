#include "ExternalTool.h"

#include <QProcess>

ToolRun runExternalTool(const QString& program, const QStringList& args, const QByteArray& input, int timeoutMs)
{
    ToolRun run;
    QProcess process;
    process.start(program, args);
    if (!process.waitForStarted(timeoutMs))
        return run;
    if (!input.isEmpty())
        process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(5000);
        return run;
    }
    run.finished = process.exitStatus() == QProcess::NormalExit;
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}
