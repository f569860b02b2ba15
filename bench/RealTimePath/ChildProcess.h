#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

// A program of the benchmark's run: started with the run's environment, spoken to by
// lines on its standard input and output, killed when the object goes.
class ChildProcess {
public:
    ChildProcess(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Started() const { return m_process.state() == QProcess::Running; }
    qint64 Pid() const { return m_process.processId(); }
    // The next output line that starts with the prefix (lines before it are dropped);
    // nothing when none comes within the time or the program ends.
    std::optional<QByteArray> WaitForLine(const QByteArray& prefix, int timeoutMs);
    void Send(const QByteArray& line);
    // The output that was skipped or not read yet, for a report of what went wrong.
    QByteArray Unread();

private:
    QProcess m_process;
    QByteArray m_skipped;
};

// CPU time used so far by every thread of a process, in nanoseconds; 0 when it is gone.
std::uint64_t ProcessCpuNs(qint64 pid);
