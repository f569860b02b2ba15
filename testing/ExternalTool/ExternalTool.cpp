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

QMap<QByteArray, QByteArray> runReferenceScript(const QString& script, QByteArray* error)
{
    QMap<QByteArray, QByteArray> cases;
    const ToolRun run = runExternalTool(QStringLiteral(KAVRA_PYTHON3), {script});
    if (error)
        *error = run.err;
    if (!run.ok())
        return cases;
    for (const QByteArray& line : run.out.split('\n')) {
        const QList<QByteArray> words = line.trimmed().split(' ');
        if (words.size() == 2)
            cases.insert(words[0], QByteArray::fromHex(words[1]));
    }
    return cases;
}
