#include "FormDownloadDlg.h"

#include "ReleaseTables/UpdateUrl.h"

#include "platform/AtomicFile.h"

#include <curl/curl.h>
#include <zlib.h>

#include <memory>
#include <mutex>

namespace {

// An escaped URL and its terminator must fit this buffer.
constexpr qsizetype kUrlBufferSize = 2048;
// The body is copied in blocks of at most this size.
constexpr long kTransferBufferSize = 10240;

struct CurlDeleter {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
template <class T>
using CurlPtr = std::unique_ptr<T, CurlDeleter>;

// The body goes to the temporary file while its CRC-32 and length are counted; a body
// of any status but 200 is dropped.
struct BodySink {
    CURL* curl = nullptr;
    CAtomicFile* file = nullptr;
    uLong crc = crc32(0L, Z_NULL, 0);
    qint64 length = 0;
    bool writeFailed = false;
};

size_t WriteBody(char* data, size_t size, size_t count, void* user)
{
    auto* sink = static_cast<BodySink*>(user);
    const size_t bytes = size * count;
    long status = 0;
    curl_easy_getinfo(sink->curl, CURLINFO_RESPONSE_CODE, &status);
    if (status != 200)
        return bytes;
    if (sink->file->write(data, qint64(bytes)) != qint64(bytes)) {
        sink->writeFailed = true;
        return 0;
    }
    sink->crc = crc32(sink->crc, reinterpret_cast<const Bytef*>(data), uInt(bytes));
    sink->length += qint64(bytes);
    return bytes;
}

// The URL split into its parts; null when it is no http(s) URL with a host.
CurlPtr<CURLU> ParseUrl(const QByteArray& url)
{
    if (url.isEmpty())
        return nullptr;
    CurlPtr<CURLU> parsed(curl_url());
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.constData(), 0) != CURLUE_OK)
        return nullptr;
    char* scheme = nullptr;
    char* host = nullptr;
    const bool ok = curl_url_get(parsed.get(), CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK
                    && curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0) == CURLUE_OK
                    && (qstricmp(scheme, "http") == 0 || qstricmp(scheme, "https") == 0) && host && *host;
    curl_free(scheme);
    curl_free(host);
    return ok ? std::move(parsed) : nullptr;
}

} // namespace

QByteArray CFormDownloadDlg::EscapeUrl(const QString& url)
{
    return EscapeUpdateUrl(url, kUrlBufferSize - 1);
}

bool CFormDownloadDlg::AcceptDownload(const QString& relativePath, const QString& savePath, quint32 crc,
                                      qint64 length, qint64 announced) const
{
    const FormDownloadTables& tables = FormDownloadTables::Get();
    const auto found = tables.versions.constFind(FormKey(relativePath));
    if (found != tables.versions.cend()) {
        if (crc == found.value())
            return true;
        FormDownloadLog(__LINE__, CLog::LOG_ERROR, "Received screen does not match its version: %08x : %08x (%s)",
                        crc, found.value(), savePath);
        return false;
    }
    // A form the version table does not list is taken only when it is complete.
    if (announced >= 0 && length == announced)
        return true;
    FormDownloadLog(__LINE__, CLog::LOG_ERROR, "Received screen is incomplete: %lld of %lld bytes (%s)", length,
                    announced, savePath);
    return false;
}

int CFormDownloadDlg::DownloadByHttp(const CDownloadServer& server, const QString& relativePath)
{
    QString path = relativePath;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QString url = server.server + server.root;
    if (!url.endsWith(QLatin1Char('/')))
        url += QLatin1Char('/');
    url += path;

    CurlPtr<CURLU> parsed = ParseUrl(EscapeUrl(url));
    if (!parsed) {
        FormDownloadLog(__LINE__, CLog::LOG_ERROR, "Screen path error.(%s)", relativePath);
        return 0;
    }

    static std::once_flag curlReady;
    std::call_once(curlReady, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    CurlPtr<CURL> curl(curl_easy_init());
    if (!curl) {
        FormDownloadLog(__LINE__, CLog::LOG_ERROR, "Screen download error: '%s'", "no transfer handle");
        return 0;
    }

    // The old form stays until a checked download replaces it.
    const QString savePath = LocalPath(path);
    CAtomicFile file(savePath);
    if (!file.open(QIODevice::WriteOnly)) {
        FormDownloadLog(__LINE__, CLog::LOG_ERROR, "Failed to save received screen.(%s)", relativePath);
        return 0;
    }

    BodySink sink;
    sink.curl = curl.get();
    sink.file = &file;
    char error[CURL_ERROR_SIZE] = {};
    CurlPtr<curl_slist> headers(curl_slist_append(nullptr, "Content-Type: text/html; charset=utf-8"));
    curl_slist* list = headers.release();
    list = curl_slist_append(list, "Cache-Control: no-cache");
    list = curl_slist_append(list, "Pragma: no-cache");
    headers.reset(list);

    CURL* h = curl.get();
    curl_easy_setopt(h, CURLOPT_CURLU, parsed.get());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(h, CURLOPT_USERAGENT, "Web Service Client");
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_BUFFERSIZE, kTransferBufferSize);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, 30L);
    // A server that stops sending must not hold the screen forever.
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, 60L);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &WriteBody);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &sink);

    const CURLcode result = curl_easy_perform(h);
    long status = 200;
    if (curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status) != CURLE_OK || status == 0)
        status = 200;
    if (result != CURLE_OK || sink.writeFailed) {
        file.cancelWriting();
        if (sink.writeFailed) {
            FormDownloadLog(__LINE__, CLog::LOG_ERROR, "Failed to save received screen.(%s)", relativePath);
        } else {
            const QString message = QString::fromUtf8(*error ? error : curl_easy_strerror(result)).left(260);
            FormDownloadLog(__LINE__, CLog::LOG_ERROR, "Screen download error: '%s'", message);
        }
        return 0;
    }
    if (status != 200) {
        file.cancelWriting();
        FormDownloadLog(__LINE__, CLog::LOG_ERROR, "The server does not have a Form File. (%s)", relativePath);
        return 0;
    }
    curl_off_t announced = -1;
    curl_easy_getinfo(h, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
    if (!AcceptDownload(relativePath, savePath, quint32(sink.crc), sink.length, qint64(announced))) {
        file.cancelWriting();
        return 0;
    }
    if (!file.commit()) {
        FormDownloadLog(__LINE__, CLog::LOG_ERROR, "Failed to save received screen.(%s)", relativePath);
        return 0;
    }
    FormDownloadLog(__LINE__, CLog::LOG_INFO, "UpdateFile OK!!: '%s'", savePath);
    return 1;
}
