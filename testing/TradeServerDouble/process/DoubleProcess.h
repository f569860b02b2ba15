#pragma once

#include <QByteArray>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

// The trading-server double as a child process, for tests: started with its arguments,
// it tells its ports, takes commands and its output is read line by line.
class DoubleProcess {
public:
    // What runs while a wait for output goes on (a test whose own threads need the event
    // loop turns it here); by default the wait only blocks on the process's output.
    explicit DoubleProcess(std::function<void()> idle = {});
    virtual ~DoubleProcess();

    bool Start(const QStringList& arguments);
    int Port(const QString& kind) const { return m_ports.value(kind); }
    void Command(const QString& line);
    // Waits for an output line starting with the prefix (after the ones already taken).
    std::optional<QString> WaitForLine(const QString& prefix, int timeoutMs = 10000);
    QStringList Lines();

private:
    void ReadLines();

    std::function<void()> m_idle;
    std::unique_ptr<QProcess> m_process;
    QStringList m_lines;
    qsizetype m_taken = 0;
    QByteArray m_partial;
    QMap<QString, int> m_ports;
};
