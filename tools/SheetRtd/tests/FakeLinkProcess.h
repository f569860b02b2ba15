#pragma once

#include "BuildPaths.h"
#include "platform/WinTypes.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>

#include <utility>

// The terminal's spreadsheet link in another process (link/FakeSheetLink.cpp). While the
// test waits for its lines this thread keeps handling messages, so that the link's sends
// to the server's window, and the server's timer, get through.
class FakeLinkProcess {
public:
    explicit FakeLinkProcess(const QStringList& arguments = {})
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(ProgramFile(QStringLiteral("FakeSheetLink")), arguments);
        link = HWND(WaitFor(QStringLiteral("READY ")).section(u' ', 1, 1).toUInt());
    }
    ~FakeLinkProcess()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    // The link sends a copy-data to the server's window; its result.
    qlonglong Send(HWND to, int code, const QString& text = {})
    {
        m_process.write(QStringLiteral("send %1 %2 %3\n").arg(to).arg(code).arg(text).toUtf8());
        return WaitFor(QStringLiteral("REPLY ")).section(u' ', 2, 2).toLongLong();
    }
    // What the link received so far, as "<code> <text>", taken out of the list; waits for
    // at least `atLeast` of them.
    QStringList TakeReceived(int atLeast = 0)
    {
        QElapsedTimer clock;
        clock.start();
        while (m_received.size() < atLeast && clock.elapsed() < 10000)
            Pump();
        return std::exchange(m_received, {});
    }

    HWND link = 0;

private:
    QString WaitFor(const QString& prefix)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 10000) {
            for (qsizetype i = 0; i < m_lines.size(); ++i) {
                if (m_lines[i].startsWith(prefix))
                    return m_lines.takeAt(i);
            }
            Pump();
        }
        ADD_FAILURE() << "no line " << prefix.toStdString() << " from the fake link";
        return {};
    }
    void Pump()
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        m_process.waitForReadyRead(20);
        while (m_process.canReadLine()) {
            const QString line = QString::fromUtf8(m_process.readLine()).chopped(1);
            if (line.startsWith(QLatin1String("DATA ")))
                m_received << line.mid(5);
            else
                m_lines << line;
        }
    }

    QProcess m_process;
    QStringList m_lines;
    QStringList m_received;
};
