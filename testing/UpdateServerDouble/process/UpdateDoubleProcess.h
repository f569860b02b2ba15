#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// The update-server double as a child process over a release folder: its two ports, its
// commands and the request lines it wrote.
class UpdateDoubleProcess {
public:
    ~UpdateDoubleProcess();

    bool Start(const QString& releaseFolder, const QStringList& options = {});
    int HttpPort() const { return m_http; }
    int FtpPort() const { return m_ftp; }
    void Command(const QString& line);
    // Every output line so far.
    QStringList Lines();
    // The request lines ("http GET /Map.xml", "ftp RETR /Map.xml") since the last call.
    QStringList TakeRequests();
    // Waits until an output line starts with the prefix.
    std::optional<QString> WaitForLine(const QString& prefix, int timeoutMs = 10000);

private:
    std::unique_ptr<QProcess> m_process;
    QStringList m_lines;
    QByteArray m_partial;
    qsizetype m_takenRequests = 0;
    int m_http = 0;
    int m_ftp = 0;
};
