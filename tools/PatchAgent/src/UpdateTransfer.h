#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

class QSaveFile;

// What a transfer may take: at most maxBytes (none when negative) within deadlineMs
// milliseconds (none when 0).
struct CTransferBounds {
    qint64 maxBytes = -1;
    int deadlineMs = 0;
};

// The engine's transfers on libcurl: one handle per server connection, so that the files
// of a group travel over one FTP login. HTTP answers count only with status 200 (the body
// of any other answer is not read); FTP runs passive with a 5-second connect time-out;
// HTTPS keeps the library's certificate checks. A transfer may be bounded by the most bytes
// it takes and by a deadline for the whole of it: a server that sends more, or too slowly,
// is cut off, so that neither an endless body nor a drip holds the updater.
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

    using Bounds = CTransferBounds;

    // Fetches the URL (HTTP) or the remote path (FTP, "/"-separated) into the local file,
    // which is replaced only when the whole answer arrived. 0, the library's error code,
    // or the HTTP status. `headers` are added to an HTTP request.
    int Fetch(const QByteArray& target, const QString& localPath, const QStringList& headers = {}, Bounds bounds = {});
    // The same into memory.
    int FetchBytes(const QByteArray& target, QByteArray* bytes, const QStringList& headers = {}, Bounds bounds = {});
    // The HTTP status of the last answer.
    long Status() const { return m_status; }
    // True when the last Fetch was stopped by the progress callback.
    bool Stopped() const { return m_stopped; }
    // True when the last Fetch was cut off because the server sent more than its bound.
    bool TooLarge() const { return m_tooLarge; }
    // True when the last Fetch was cut off by its deadline (or the server stalled).
    bool TimedOut() const { return m_timedOut; }
    // The FTP URL of a remote path (credentials are never part of it).
    QByteArray FtpUrl(const QString& remotePath) const;

private:
    int Perform(const QByteArray& target, QSaveFile* file, QByteArray* bytes, const QStringList& headers, Bounds bounds);

    void* m_curl = nullptr;
    Progress m_progress;
    bool m_ftp = false;
    QString m_host;
    int m_port = 0;
    QString m_user;
    QString m_password;
    long m_status = 0;
    bool m_stopped = false;
    bool m_tooLarge = false;
    bool m_timedOut = false;
};
