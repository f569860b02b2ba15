#pragma once

#include "BuildPaths.h"
#include "platform/WinTypes.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>

#include <utility>

// A program outside the terminal (tests/links/LinkClientDouble.cpp): the spreadsheet
// server or the open-API client. While the test waits for its answers this thread keeps
// handling messages, so that the double's sends to the link get through.
class LinkPeer {
public:
    LinkPeer()
    {
        m_process.setProgram(ProgramFile(QStringLiteral("LinkClientDouble")));
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
        const QString ready = WaitFor(QStringLiteral("READY "));
        hwnd = HWND(ready.section(QLatin1Char(' '), 1, 1).toUInt());
    }
    ~LinkPeer()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    // Sends a command and returns the first line that starts with `answer`.
    QString Command(const QString& command, const QString& answer)
    {
        m_process.write(command.toUtf8() + '\n');
        return WaitFor(answer);
    }
    // The reply of a send: the link's result.
    qlonglong Send(qulonglong code, const QString& text, bool fromOther = false)
    {
        const QString reply = Command(QStringLiteral("%1 %2 %3")
                                          .arg(fromOther ? QStringLiteral("send-from-other") : QStringLiteral("send"))
                                          .arg(code)
                                          .arg(text),
                                      QStringLiteral("REPLY "));
        return reply.section(QLatin1Char(' '), 2, 2).toLongLong();
    }
    // The copy-data messages received so far, as "<code> <text>", taken out of the list.
    QStringList TakeData(int atLeast = 0)
    {
        QElapsedTimer clock;
        clock.start();
        while (m_data.size() < atLeast && clock.elapsed() < 10000)
            Pump(50);
        QStringList data;
        for (const QString& line : std::exchange(m_data, {}))
            data << line.section(QLatin1Char(' '), 1, 1) + QLatin1Char(' ') + line.section(QLatin1Char(' '), 3);
        return data;
    }

    HWND hwnd = 0;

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
            Pump(20);
        }
        ADD_FAILURE() << "no answer " << prefix.toStdString() << " from the link client double";
        return {};
    }
    void Pump(int ms)
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents, ms);
        m_process.waitForReadyRead(ms);
        while (m_process.canReadLine()) {
            const QString line = QString::fromUtf8(m_process.readLine()).chopped(1);
            (line.startsWith(QLatin1String("DATA ")) ? m_data : m_lines) << line;
        }
    }

    QProcess m_process;
    QStringList m_lines;
    QStringList m_data;
};

