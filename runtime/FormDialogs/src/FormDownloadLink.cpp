#include "FormDownloadDlg.h"

#include "Memory/MemoryImpl.h"
#include "platform/CodePage.h"
#include "platform/MessageBox.h"
#include "platform/Window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <QtEndian>

namespace {

// LinkManager hands a WM_COPYDATA of this code to its file-transfer channel; the channel
// answers the window in wParam with kFormDownloadReply.
constexpr ULONG_PTR kFormDownloadRequest = 102;
constexpr ULONG_PTR kFormDownloadReply = 100;

// The request record: fields at their offsets, texts in the ANSI code page.
constexpr int kRequestSize = 668;
struct TextField {
    int offset;
    int size;
    const char* name;
};
constexpr TextField kServerField{0, 100, "server"};
constexpr TextField kIdField{100, 17, "id"};
constexpr TextField kPasswordField{117, 19, "password"};
constexpr int kPortOffset = 136;
constexpr TextField kRemoteField{140, 261, "remote path"};
constexpr TextField kLocalField{401, 263, "local path"};
constexpr int kFlagOffset = 664;

// The reply: at most this much is read, the result and the message at their offsets.
constexpr int kReplyMax = 568;
constexpr int kReplyResultOffset = 28;
constexpr int kReplyTextOffset = 48;

// A text fills its field, zero-padded; one that does not fit refuses the request, as a
// cut path would fetch or write another file.
bool PutText(QByteArray& record, const TextField& field, const QString& text)
{
    const QByteArray bytes = ToAnsi(text, CP_THREAD_ACP);
    if (bytes.size() > field.size) {
        FormDownloadLog(__LINE__, CLog::LOG_ERROR, "FormDownloadDlg: the %s is too long for the request (%d > %d): %s",
                        field.name, int(bytes.size()), field.size, text);
        return false;
    }
    std::copy(bytes.cbegin(), bytes.cend(), record.begin() + field.offset);
    return true;
}

} // namespace

QByteArray CFormDownloadDlg::PackRequest(const CDownloadServer& server, const QString& remotePath,
                                         const QString& localPath)
{
    QByteArray record(kRequestSize, '\0');
    if (!PutText(record, kServerField, server.server) || !PutText(record, kIdField, server.id)
        || !PutText(record, kPasswordField, server.password) || !PutText(record, kRemoteField, remotePath)
        || !PutText(record, kLocalField, localPath))
        return QByteArray();
    qToLittleEndian<qint32>(server.port, record.data() + kPortOffset);
    qToLittleEndian<qint32>(1, record.data() + kFlagOffset);
    return record;
}

int CFormDownloadDlg::DownloadByLink(const CDownloadServer& server, const QString& relativePath)
{
    const QString title = CMemoryImpl::GetValue2(QStringLiteral("Application"), QStringLiteral("LinkManager"),
                                                 QStringLiteral("LinkManager"));
    const HWND linkManager = FindWindow(QString(), title);
    if (!linkManager) {
        FormDownloadLog(__LINE__, CLog::LOG_ERROR, "FormDownloadDlg: Can't find LinkManager.");
        return 0;
    }
    const QString localPath = LocalPath(relativePath);
    QByteArray request = PackRequest(server, server.root + QLatin1Char('/') + relativePath, localPath);
    if (request.isEmpty())
        return 0;

    COPYDATASTRUCT copy;
    copy.dwData = kFormDownloadRequest;
    copy.cbData = DWORD(request.size());
    copy.lpData = request.data();
    // Cleared before sending: a peer may answer before SendMessage returns.
    m_bDone = false;
    SendMessage(linkManager, WM_COPYDATA, WPARAM(GetHwnd()), LPARAM(&copy));
    WaitForReply();
    // Whether answered or given up on, a form that is still missing cannot be opened.
    if (!QFile::exists(localPath)) {
        FormDownloadLog(__LINE__, CLog::LOG_ERROR, "FormDownloadDlg: the form did not arrive: '%s'", localPath);
        return 0;
    }
    return 1;
}

void CFormDownloadDlg::WaitForReply()
{
    if (m_bDone)
        return;
    // The reply arrives as a message inside this loop; the user's keys and clicks wait.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QElapsedTimer waited;
    waited.start();
    QEventLoop loop;
    QTimer step;
    step.setInterval(10);
    QObject::connect(&step, &QTimer::timeout, &loop, [&] {
        if (m_bDone || waited.elapsed() > m_nWaitMs)
            loop.quit();
    });
    step.start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    QApplication::restoreOverrideCursor();
}

LRESULT CFormDownloadDlg::OnDownloadReply(const COPYDATASTRUCT* copy)
{
    const QByteArray reply(static_cast<const char*>(copy->lpData), qMin<int>(int(copy->cbData), kReplyMax));
    // A reply too short to hold its result counts as a failed transfer.
    const qint32 result = reply.size() >= kReplyResultOffset + 4
                              ? qFromLittleEndian<qint32>(reply.constData() + kReplyResultOffset)
                              : -1;
    if (result >= 0) {
        m_bDone = true;
        return 1;
    }
    const QStringList& names = FormDownloadTables::Get().serverNames;
    if (m_nRetry + 1 < names.size()) {
        ++m_nRetry;
        m_strServerName = names.at(m_nRetry);
        // A started transfer sets the event with its own reply.
        if (!Download(m_strRelativePath))
            m_bDone = true;
        return 1;
    }
    QByteArray text = reply.mid(kReplyTextOffset);
    const qsizetype end = text.indexOf('\0');
    if (end >= 0)
        text.truncate(end);
    MessageBox(GetHwnd(), FromAnsi(text, CP_THREAD_ACP), QString(), MB_OK);
    m_bDone = true;
    return 1;
}

LRESULT CFormDownloadDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COPYDATA && lParam) {
        const auto* copy = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        if (copy->dwData == kFormDownloadReply)
            return OnDownloadReply(copy);
    }
    return CComDialogBase::OnMessage(message, wParam, lParam);
}
