/*
 * Runs the server double as a child process and talks to it in lines over its standard input and
 * output. Start creates the process that Command, Lines and WaitForLine use, so it comes first.
 * Output is gathered in m_lines, where m_taken marks how far the waits have read.
 */
#include "DoubleProcess.h"

#include "BuildPaths.h"

#include <QDeadlineTimer>

#include <sys/prctl.h>
#include <csignal>

DoubleProcess::DoubleProcess(std::function<void()> idle)
    : m_idle(std::move(idle))
{
}

DoubleProcess::~DoubleProcess()
{
    if (m_process && m_process->state() != QProcess::NotRunning) {
        m_process->write("quit\n");
        if (!m_process->waitForFinished(3000)) {
            m_process->kill();
            m_process->waitForFinished(3000);
        }
    }
}

bool DoubleProcess::Start(const QStringList& arguments)
{
    m_process = std::make_unique<QProcess>();
    m_process->setProgram(ProgramFile(QStringLiteral("TradeServerDouble")));
    m_process->setArguments(arguments);
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The double goes with the test should the test die (no orphan holds its output open).
    m_process->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    m_process->start();
    if (!m_process->waitForStarted(10000))
        return false;
    const std::optional<QString> listening = WaitForLine(QStringLiteral("LISTENING"));
    if (!listening)
        return false;
    // For example, "LISTENING login=7001 request=7002" drops its first word and stores login as
    // 7001 and request as 7002.
    for (const QString& word : listening->split(QLatin1Char(' ')).mid(1)) {
        const QStringList pair = word.split(QLatin1Char('='));
        if (pair.size() == 2)
            m_ports.insert(pair[0], pair[1].toInt());
    }
    return m_ports.contains(QStringLiteral("login")) && m_ports.contains(QStringLiteral("request"))
        && m_ports.contains(QStringLiteral("realtime"));
}

void DoubleProcess::Command(const QString& line)
{
    m_process->write(line.toUtf8() + '\n');
    m_process->waitForBytesWritten(1000);
}

void DoubleProcess::ReadLines()
{
    m_partial += m_process->readAllStandardOutput();
    qsizetype end;
    // An unfinished line stays in m_partial: "ab\ncd" yields "ab" and keeps "cd" until its newline
    // arrives.
    while ((end = m_partial.indexOf('\n')) >= 0) {
        m_lines << QString::fromUtf8(m_partial.left(end));
        m_partial.remove(0, end + 1);
    }
}

QStringList DoubleProcess::Lines()
{
    ReadLines();
    return m_lines;
}

std::optional<QString> DoubleProcess::WaitForLine(const QString& prefix, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (true) {
        ReadLines();
        // Lines passed over are taken too, so a later wait does not find them; Lines() still
        // returns them.
        for (; m_taken < m_lines.size(); ++m_taken) {
            if (m_lines[m_taken].startsWith(prefix))
                return m_lines[m_taken++];
        }
        // Checked after reading, so what the process wrote before ending is still searched.
        if (deadline.hasExpired() || m_process->state() == QProcess::NotRunning)
            return std::nullopt;
        // The idle function has to turn the event loop, since QProcess takes in new output there.
        if (m_idle)
            m_idle();
        else
            m_process->waitForReadyRead(20);
    }
}
