#include "DoubleProcess.h"

#include "BuildPaths.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QtEndian>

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

bool DoubleProcess::Start(const QByteArray& fixtures, const QStringList& arguments)
{
    const QString file = m_folder.filePath(QStringLiteral("fixtures.txt"));
    QFile out(file);
    if (!m_folder.isValid() || !out.open(QIODevice::WriteOnly) || out.write(fixtures) != fixtures.size())
        return false;
    out.close();
    m_process = std::make_unique<QProcess>();
    m_process->setProgram(ProgramFile(QStringLiteral("TradeServerDouble")));
    m_process->setArguments(QStringList{QStringLiteral("--fixtures"), file} + arguments);
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process->start();
    if (!m_process->waitForStarted(10000))
        return false;
    const std::optional<QString> listening = WaitForLine(QStringLiteral("LISTENING"));
    if (!listening)
        return false;
    for (const QString& word : listening->split(QLatin1Char(' ')).mid(1)) {
        const QStringList pair = word.split(QLatin1Char('='));
        if (pair.size() == 2)
            m_ports.insert(pair[0], pair[1].toInt());
    }
    return m_ports.size() == 3;
}

void DoubleProcess::Command(const QString& line)
{
    m_process->write(line.toUtf8() + '\n');
    m_process->waitForBytesWritten(1000);
}

std::optional<QString> DoubleProcess::WaitForLine(const QString& prefix, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (true) {
        for (; m_taken < m_lines.size(); ++m_taken) {
            if (m_lines[m_taken].startsWith(prefix))
                return m_lines[m_taken++];
        }
        if (deadline.hasExpired() || m_process->state() == QProcess::NotRunning)
            return std::nullopt;
        m_process->waitForReadyRead(int(std::max<qint64>(1, std::min<qint64>(50, deadline.remainingTime()))));
        m_partial += m_process->readAllStandardOutput();
        qsizetype end;
        while ((end = m_partial.indexOf('\n')) >= 0) {
            m_lines << QString::fromUtf8(m_partial.left(end));
            m_partial.remove(0, end + 1);
        }
    }
}

bool FrameClient::Connect(quint16 port)
{
    m_socket.connectToHost(QStringLiteral("127.0.0.1"), port);
    return m_socket.waitForConnected(5000);
}

void FrameClient::Send(const WireHeader& header, const QByteArray& body)
{
    m_socket.write(WirePacket::build(header, body));
    m_socket.waitForBytesWritten(1000);
}

bool FrameClient::Fill(qsizetype size, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (m_pending.size() < size) {
        if (deadline.hasExpired())
            return false;
        if (m_socket.bytesAvailable() == 0 && !m_socket.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime()))))
            return false;
        m_pending += m_socket.readAll();
    }
    return true;
}

QByteArray FrameClient::ReadFrame(int timeoutMs)
{
    if (!Fill(4, timeoutMs))
        return {};
    const quint32 length = qFromBigEndian<quint32>(m_pending.constData());
    if (length < 4 || !Fill(length, timeoutMs))
        return {};
    const QByteArray frame = m_pending.left(length);
    m_pending.remove(0, length);
    return frame;
}

bool FrameClient::Silent(int timeoutMs)
{
    return m_pending.isEmpty() && !Fill(1, timeoutMs);
}

QByteArray RegistrationBody(bool on, int realType, const QStringList& keys, int width)
{
    QByteArray body;
    body += char(on ? 3 : 4);
    body += char(realType);
    char count[4];
    qToBigEndian<quint32>(quint32(keys.size()), count);
    body += QByteArray(count, 4);
    for (const QString& key : keys)
        body += key.toLatin1().leftJustified(width, '\0', true);
    return body;
}
