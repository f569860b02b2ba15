#include "UpdateDoubleProcess.h"

#include "BuildPaths.h"

#include <QDeadlineTimer>

#include <sys/prctl.h>
#include <csignal>

UpdateDoubleProcess::~UpdateDoubleProcess()
{
    if (m_process && m_process->state() != QProcess::NotRunning) {
        m_process->write("quit\n");
        if (!m_process->waitForFinished(3000)) {
            m_process->kill();
            m_process->waitForFinished(3000);
        }
    }
}

bool UpdateDoubleProcess::Start(const QString& releaseFolder, const QStringList& options)
{
    m_process = std::make_unique<QProcess>();
    m_process->setProgram(ProgramFile(QStringLiteral("UpdateServerDouble")));
    m_process->setArguments(QStringList{releaseFolder} + options);
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The double goes with the test should the test die (no orphan holds its output open).
    m_process->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    m_process->start();
    if (!m_process->waitForStarted(10000))
        return false;
    const auto listening = WaitForLine(QStringLiteral("LISTENING"));
    if (!listening)
        return false;
    for (const QString& word : listening->split(QLatin1Char(' ')).mid(1)) {
        const QStringList pair = word.split(QLatin1Char('='));
        if (pair.value(0) == QLatin1String("http"))
            m_http = pair.value(1).toInt();
        else if (pair.value(0) == QLatin1String("ftp"))
            m_ftp = pair.value(1).toInt();
    }
    return m_http > 0 && m_ftp > 0;
}

void UpdateDoubleProcess::Command(const QString& line)
{
    m_process->write(line.toUtf8() + '\n');
    m_process->waitForBytesWritten(1000);
}

QStringList UpdateDoubleProcess::Lines()
{
    // The double writes a request's line before it answers, so what a finished transfer
    // asked for is in the pipe already.
    while (m_process->waitForReadyRead(0)) {
    }
    m_partial += m_process->readAllStandardOutput();
    qsizetype end;
    while ((end = m_partial.indexOf('\n')) >= 0) {
        m_lines << QString::fromUtf8(m_partial.left(end));
        m_partial.remove(0, end + 1);
    }
    return m_lines;
}

QStringList UpdateDoubleProcess::TakeRequests()
{
    const QStringList lines = Lines();
    QStringList requests;
    for (; m_takenRequests < lines.size(); ++m_takenRequests) {
        if (lines[m_takenRequests].startsWith(QLatin1String("REQUEST ")))
            requests << lines[m_takenRequests].mid(8);
    }
    return requests;
}

std::optional<QString> UpdateDoubleProcess::WaitForLine(const QString& prefix, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (true) {
        m_partial += m_process->readAllStandardOutput();
        qsizetype end;
        while ((end = m_partial.indexOf('\n')) >= 0) {
            m_lines << QString::fromUtf8(m_partial.left(end));
            m_partial.remove(0, end + 1);
        }
        for (const QString& line : m_lines) {
            if (line.startsWith(prefix))
                return line;
        }
        if (deadline.hasExpired() || m_process->state() == QProcess::NotRunning)
            return std::nullopt;
        m_process->waitForReadyRead(20);
    }
}
