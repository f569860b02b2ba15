/*
 * Moves one remote file at a time over FTP or HTTP(S) into a local file or a byte array. SetFtp or
 * SetHttp picks the protocol and drops the old handle, then Fetch and FetchBytes both run through
 * Perform, which creates the curl handle on demand. The handle outlives a request, so libcurl can
 * reuse its connection for the next one. Body bytes pass through WriteBody, which checks status
 * and size, while OnProgress lets the caller stop. Each Perform overwrites the outcome fields, so
 * read them before the next fetch.
 */
#include "UpdateTransfer.h"

#include "ReleaseTables/UpdateUrl.h"

#include <QSaveFile>

#include <curl/curl.h>

#include <mutex>

namespace {

constexpr long kFtpConnectTimeout = 5;
constexpr long kHttpConnectTimeout = 15;
// A transfer that moves nothing for this long has stalled.
constexpr long kStallSeconds = 60;

// State of one transfer, living on Perform's stack and filled by position there, so the order of
// the first five fields matters. Exactly one of file and bytes is set.
struct Sink {
    CURL* curl = nullptr;
    bool http = false;
    QSaveFile* file = nullptr; // or
    QByteArray* bytes = nullptr;
    qint64 maxBytes = -1;
    qint64 taken = 0;
    bool failed = false;
    bool tooLarge = false;
    bool errorAnswer = false;
};

// Returning fewer bytes than offered makes libcurl end the transfer with CURLE_WRITE_ERROR. The
// flags tell Perform which of the reasons it was.
size_t WriteBody(char* data, size_t size, size_t count, void* user)
{
    auto* sink = static_cast<Sink*>(user);
    const size_t bytes = size * count;
    if (sink->http) {
        long status = 0;
        curl_easy_getinfo(sink->curl, CURLINFO_RESPONSE_CODE, &status);
        if (status != 200) {
            // The body of an error answer is not read: it might never end.
            sink->errorAnswer = true;
            return 0;
        }
    }
    // Checked before anything is stored, and by subtraction so that the sum cannot overflow. With
    // maxBytes 46 and 40 taken, a block of 6 still fits and one of 7 is refused.
    if (sink->maxBytes >= 0 && qint64(bytes) > sink->maxBytes - sink->taken) {
        sink->tooLarge = true;
        return 0;
    }
    sink->taken += qint64(bytes);
    if (sink->bytes) {
        sink->bytes->append(data, qsizetype(bytes));
        return bytes;
    }
    if (sink->file->write(data, qint64(bytes)) != qint64(bytes)) {
        sink->failed = true;
        return 0;
    }
    return bytes;
}

// A non-zero answer makes libcurl stop with CURLE_ABORTED_BY_CALLBACK. An empty std::function
// would throw when called, so it is tested first.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    auto* transfer = static_cast<CUpdateTransfer::Progress*>(user);
    return (*transfer && (*transfer)()) ? 1 : 0;
}

} // namespace

CUpdateTransfer::CUpdateTransfer(Progress progress) : m_progress(std::move(progress))
{
    static std::once_flag ready;
    std::call_once(ready, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CUpdateTransfer::~CUpdateTransfer()
{
    Close();
}

void CUpdateTransfer::SetFtp(const QString& host, int port, const QString& user, const QString& password)
{
    Close();
    m_ftp = true;
    m_host = host;
    if (m_host.startsWith(QLatin1String("ftp://"), Qt::CaseInsensitive))
        m_host = m_host.mid(6);
    while (m_host.endsWith(QLatin1Char('/')))
        m_host.chop(1);
    m_port = port;
    m_user = user;
    m_password = password;
}

void CUpdateTransfer::SetHttp(int port)
{
    Close();
    m_ftp = false;
    m_port = port;
}

QByteArray CUpdateTransfer::FtpUrl(const QString& remotePath) const
{
    QString path = remotePath;
    if (!path.startsWith(QLatin1Char('/')))
        path.prepend(QLatin1Char('/'));
    return QByteArray("ftp://") + m_host.toUtf8() + ':' + QByteArray::number(m_port)
           + EscapeUpdateUrl(path, kUrlLimit);
}

int CUpdateTransfer::Connect(const QString& remoteRoot)
{
    if (!m_ftp)
        return 0;
    if (!m_curl)
        m_curl = curl_easy_init();
    CURL* curl = static_cast<CURL*>(m_curl);
    if (!curl)
        return CURLE_FAILED_INIT;
    QString folder = remoteRoot;
    // The closing slash makes the URL name a directory instead of a file.
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    const QByteArray url = FtpUrl(folder);
    curl_easy_reset(curl);
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    const QByteArray user = m_user.toUtf8();
    const QByteArray password = m_password.toUtf8();
    // Without a user name libcurl logs in as anonymous.
    if (!user.isEmpty()) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
    }
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "ftp,ftps");
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kFtpConnectTimeout);
    // The login alone: a directory request would open a data connection for nothing.
    curl_easy_setopt(curl, CURLOPT_CONNECT_ONLY, 1L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    return int(curl_easy_perform(curl));
}

// May be called repeatedly: the null handle makes the next Connect or Perform create a fresh one.
void CUpdateTransfer::Close()
{
    if (m_curl)
        curl_easy_cleanup(static_cast<CURL*>(m_curl));
    m_curl = nullptr;
}

int CUpdateTransfer::Fetch(const QByteArray& target, const QString& localPath, const QStringList& headers, Bounds bounds)
{
    QSaveFile file(localPath);
    if (!file.open(QIODevice::WriteOnly))
        return CURLE_WRITE_ERROR;
    const int result = Perform(target, &file, nullptr, headers, bounds);
    if (result != 0) {
        file.cancelWriting();
        return result;
    }
    // QSaveFile writes to a temporary file. Only commit puts it in place, and it can still fail
    // after a complete download.
    return file.commit() ? 0 : CURLE_WRITE_ERROR;
}

int CUpdateTransfer::FetchBytes(const QByteArray& target, QByteArray* bytes, const QStringList& headers, Bounds bounds)
{
    bytes->clear();
    const int result = Perform(target, nullptr, bytes, headers, bounds);
    if (result != 0)
        bytes->clear();
    return result;
}

int CUpdateTransfer::Perform(const QByteArray& target, QSaveFile* file, QByteArray* bytes, const QStringList& headers,
                             Bounds bounds)
{
    // Cleared before the early returns, so that a request that never starts does not show the
    // previous one's outcome.
    m_status = 0;
    m_stopped = false;
    m_tooLarge = false;
    m_timedOut = false;
    if (target.isEmpty())
        return CURLE_URL_MALFORMAT;
    if (!m_curl)
        m_curl = curl_easy_init();
    CURL* curl = static_cast<CURL*>(m_curl);
    if (!curl)
        return CURLE_FAILED_INIT;

    // Reset clears the options, among them the CONNECT_ONLY set by Connect, but keeps live
    // connections.
    curl_easy_reset(curl);
    Sink sink{curl, !m_ftp, file, bytes, bounds.maxBytes};
    curl_slist* list = nullptr;
    for (const QString& header : headers)
        list = curl_slist_append(list, header.toUtf8().constData());
    const QByteArray user = m_user.toUtf8();
    const QByteArray password = m_password.toUtf8();
    curl_easy_setopt(curl, CURLOPT_URL, target.constData());
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, WriteBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &m_progress);
    // Less than one byte a second for kStallSeconds counts as a time-out. A steady drip gets past
    // this, and only the deadline ends it.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
    // libcurl takes 0 as no limit here, but WriteBody still refuses the first byte under a bound
    // of 0.
    if (bounds.maxBytes >= 0)
        curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(bounds.maxBytes)); // an announced length
    if (bounds.deadlineMs > 0)
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(bounds.deadlineMs));
    if (m_ftp) {
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "ftp,ftps");
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kFtpConnectTimeout);
        curl_easy_setopt(curl, CURLOPT_FTP_USE_EPSV, 1L);
        // Changes to the file's folder with one CWD instead of one for each path level.
        curl_easy_setopt(curl, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_SINGLECWD));
        if (!user.isEmpty()) {
            curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
            curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
        }
    } else {
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kHttpConnectTimeout);
        // CURLOPT_PORT overrides a port in the URL, so 0 and FTP's 21 leave the URL's own port in
        // force.
        if (m_port > 0 && m_port != 21)
            curl_easy_setopt(curl, CURLOPT_PORT, long(m_port));
        if (list)
            curl_easy_setopt(curl, CURLOPT_HTTPHEADER, list);
    }
    const CURLcode result = curl_easy_perform(curl);
    // The handle keeps only a pointer to the list, so it must live until the transfer is over.
    curl_slist_free_all(list);
    m_stopped = result == CURLE_ABORTED_BY_CALLBACK;
    m_tooLarge = sink.tooLarge || result == CURLE_FILESIZE_EXCEEDED;
    m_timedOut = result == CURLE_OPERATION_TIMEDOUT;
    if (!m_ftp)
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &m_status);
    // A 404 with a body ends as CURLE_WRITE_ERROR because WriteBody refused it, and one without a
    // body as CURLE_OK. Both return 404.
    if (!m_ftp && m_status != 0 && m_status != 200 && (result == CURLE_OK || sink.errorAnswer))
        return int(m_status);
    // Tested before the plain result, since a cut made by WriteBody would otherwise be reported as
    // a write error.
    if (m_tooLarge)
        return CURLE_FILESIZE_EXCEEDED;
    if (result != CURLE_OK)
        return int(result);
    if (sink.failed)
        return CURLE_WRITE_ERROR;
    return 0;
}
