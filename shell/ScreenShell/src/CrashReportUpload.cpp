// The crash report's HTTPS post. The body is built beforehand (the boundary is chosen by
// us, which a libcurl MIME post does not allow), so the request announces its exact length.
#include "CrashReportRecord.h"

#include <curl/curl.h>

#include <memory>

namespace {

constexpr char kCrashReportPath[] = "/http-svr-log/file-log/index.php";
constexpr long kCrashReportTimeoutSeconds = 60;

// Claims every byte as handled, because libcurl aborts the transfer on a smaller count. Without a
// callback it would write the reply to standard output.
size_t discardReply(char*, size_t size, size_t count, void*)
{
    return size * count;
}

struct CurlEasyDeleter {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct CurlListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

} // namespace

// Blocks until a reply, an error or the timeout. Failures come back as text in the result, with
// sent left false.
CrashUploadResult PostCrashReport(const CrashUploadTarget& target, const QByteArray& body, const QByteArray& boundary)
{
    CrashUploadResult result;
    if (target.host.isEmpty()) {
        result.error = QStringLiteral("no crash-report server is configured");
        return result;
    }
    curl_global_init(CURL_GLOBAL_DEFAULT);
    const std::unique_ptr<CURL, CurlEasyDeleter> curl(curl_easy_init());
    if (!curl) {
        result.error = QStringLiteral("the HTTP client cannot start");
        return result;
    }
    const QByteArray url = "https://" + target.host.toUtf8() + ":443" + kCrashReportPath;
    curl_slist* headers = nullptr;
    // libcurl copies the string into the list, so the temporary may die here.
    headers = curl_slist_append(headers, ("Content-Type: multipart/form-data; boundary=" + boundary).constData());
    headers = curl_slist_append(
        headers, "Accept: text/html,application/xhtml+xml,application/xml;q=0.9,image/webp,*/*;q=0.8");
    headers = curl_slist_append(headers, "Accept-Encoding: gzip, deflate, br");
    // The body goes at once: no "Expect: 100-continue" round trip first.
    headers = curl_slist_append(headers, "Expect:");
    // The request refers to the list without copying it, so it has to live until the transfer is
    // over.
    const std::unique_ptr<curl_slist, CurlListDeleter> headerList(headers);

    const QByteArray caFile = target.caFile.toLocal8Bit();
    const QByteArray connectTo = target.connectTo.toUtf8();
    curl_slist* connectList = nullptr;
    if (!connectTo.isEmpty())
        connectList = curl_slist_append(connectList, connectTo.constData());
    const std::unique_ptr<curl_slist, CurlListDeleter> connectToList(connectList);

    CURL* handle = curl.get();
    curl_easy_setopt(handle, CURLOPT_URL, url.constData());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(handle, CURLOPT_POST, 1L);
    // libcurl keeps only this pointer, so the body must outlive the transfer. The explicit size
    // below is needed because the record is sent as raw bytes, and a zero byte would otherwise end
    // it early.
    curl_easy_setopt(handle, CURLOPT_POSTFIELDS, body.constData());
    curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body.size()));
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headerList.get());
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile.isEmpty())
        curl_easy_setopt(handle, CURLOPT_CAINFO, caFile.constData());
    // This redirects the connection only; the URL and the certificate's host name check still use
    // the configured host.
    if (connectToList)
        curl_easy_setopt(handle, CURLOPT_CONNECT_TO, connectToList.get());
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, discardReply);
    // The limit covers the whole transfer, connecting included. The crashed process waits for the
    // reporter, so without it a silent server could hold both.
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, kCrashReportTimeoutSeconds);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);

    const CURLcode code = curl_easy_perform(handle);
    // Only transport failures land here. An HTTP error such as 500 is still CURLE_OK, so it counts
    // as sent and shows in the status alone.
    if (code != CURLE_OK) {
        result.error = QString::fromUtf8(curl_easy_strerror(code));
        return result;
    }
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &result.status);
    result.sent = true;
    return result;
}
