#pragma once

#include "platform/WinTypes.h"

#include "BuildPaths.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QStringList>

// The test's second process (tests/probe/ShellProbe.cpp), run from a path of the test's
// choosing; it is ended (standard input closed, then killed) when the object goes.
class ShellProbeProcess {
public:
    static QString builtProbe() { return ProgramFile(QStringLiteral("ScreenShellProbe")); }

    // Copies the built probe to a path (an installed program of its own).
    static bool install(const QString& path)
    {
        QFile::remove(path);
        return QFile::copy(builtProbe(), path)
            && QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    ShellProbeProcess(const QString& program, const QStringList& arguments)
    {
        m_process.setProgram(program);
        m_process.setArguments(arguments);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
        m_process.waitForStarted(10000);
    }
    ~ShellProbeProcess() { End(); }

    // Lines printed until one starts with a prefix of the list (that line included); the
    // event loop keeps running meanwhile, so the probe may send to this process's windows.
    QStringList ReadUntil(const QStringList& prefixes, int timeoutMs = 20000)
    {
        QDeadlineTimer deadline(timeoutMs);
        QStringList lines;
        while (!deadline.hasExpired()) {
            while (m_process.canReadLine()) {
                const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
                lines.append(line);
                for (const QString& prefix : prefixes) {
                    if (line.startsWith(prefix))
                        return lines;
                }
            }
            if (m_process.state() == QProcess::NotRunning && !m_process.canReadLine())
                break;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            m_process.waitForReadyRead(20);
        }
        return lines;
    }

    void End()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    qint64 pid() const { return m_process.processId(); }

private:
    QProcess m_process;
};
