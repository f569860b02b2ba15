#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

// The engine's transfers on libcurl: one handle per server connection, so that the files
// of a group travel over one FTP login. HTTP answers count only with status 200; FTP runs
// passive with a 5-second connect time-out; HTTPS keeps the library's certificate checks.
class CUpdateTransfer {
public:
    // Called while a transfer runs; answering true stops it.
    using Progress = std::function<bool()>;
    // The longest escaped URL a request takes.
    static constexpr qsizetype kUrlLimit = 511;

    CUpdateTransfer(Progress progress);
    ~CUpdateTransfer();
    CUpdateTransfer(const CUpdateTransfer&) = delete;
    CUpdateTransfer& operator=(const CUpdateTransfer&) = delete;

    void SetFtp(const QString& host, int port, const QString& user, const QString& password);
    void SetHttp(int port);

    // Logs in to the FTP server (a no-op for HTTP); 0 or the error code.
    int Connect(const QString& remoteRoot);
    void Close();

    // Fetches the URL (HTTP) or the remote path (FTP, "/"-separated) into the local file,
    // which is replaced only when the whole answer arrived. 0, the library's error code,
    // or the HTTP status. `headers` are added to an HTTP request.
    int Fetch(const QByteArray& target, const QString& localPath, const QStringList& headers = {});
    // The HTTP status of the last answer.
    long Status() const { return m_status; }
    // True when the last Fetch was stopped by the progress callback.
    bool Stopped() const { return m_stopped; }
    // The FTP URL of a remote path (credentials are never part of it).
    QByteArray FtpUrl(const QString& remotePath) const;

private:
    void* m_curl = nullptr;
    Progress m_progress;
    bool m_ftp = false;
    QString m_host;
    int m_port = 0;
    QString m_user;
    QString m_password;
    long m_status = 0;
    bool m_stopped = false;
};
