/*
 * Runs one child program and talks to it in lines, blocking the calling thread for each step. The
 * constructor waits for the start, Send and WaitForLine carry the exchange, and the destructor
 * kills whatever still runs. Lines passed over on the way to a match are kept for Unread.
 */
#include "ChildProcess.h"

#include <QDeadlineTimer>

#include <time.h>

ChildProcess::ChildProcess(const QString& program, const QStringList& arguments,
                           const QProcessEnvironment& environment)
{
    m_process.setProcessEnvironment(environment);
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    m_process.setStandardErrorFile(QProcess::nullDevice());
    m_process.start(program, arguments);
    m_process.waitForStarted(10000);
}

ChildProcess::~ChildProcess()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(10000);
    }
}

std::optional<QByteArray> ChildProcess::WaitForLine(const QByteArray& prefix, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        while (m_process.canReadLine()) {
            const QByteArray line = m_process.readLine().trimmed();
            if (line.startsWith(prefix))
                return line;
            m_skipped += line + '\n';
        }
        // Tested only after the buffered lines are used up, so a line printed just before the
        // program ended is still found.
        if (deadline.hasExpired() || m_process.state() == QProcess::NotRunning)
            return std::nullopt;
        m_process.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime())));
    }
}

void ChildProcess::Send(const QByteArray& line)
{
    m_process.write(line + '\n');
    m_process.waitForBytesWritten(5000);
}

QByteArray ChildProcess::Unread()
{
    return m_skipped + m_process.readAll();
}

std::uint64_t ProcessCpuNs(qint64 pid)
{
    clockid_t clock;
    timespec used {};
    // QProcess gives pid 0 when nothing runs, which ends here as 0 like a failed clock lookup.
    if (pid <= 0 || clock_getcpuclockid(pid_t(pid), &clock) != 0 || clock_gettime(clock, &used) != 0)
        return 0;
    return std::uint64_t(used.tv_sec) * 1000000000u + std::uint64_t(used.tv_nsec);
}
