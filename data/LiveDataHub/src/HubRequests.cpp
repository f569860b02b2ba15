// The hub's request path: TR and file requests through the query source, each under a
// sequence number that routes its response back to the window that asked.
#include "LiveDataHub/OpenDataWnd.h"

#include "QuorixNetDataSource/QuorixNetDataSourceImpl.h"
#include "platform/CodePage.h"

namespace {

// Sequence numbers run 0 .. kLastHubSeq and round (129 values).
constexpr int kLastHubSeq = 128;

void* TextValue(const QString& text)
{
    return const_cast<char16_t*>(reinterpret_cast<const char16_t*>(text.utf16()));
}

void* NumberValue(qintptr value)
{
    return reinterpret_cast<void*>(value);
}

} // namespace

int COpenDataWnd::IncSeq()
{
    const int seq = m_nSeq;
    m_nSeq = seq < kLastHubSeq ? seq + 1 : 0;
    return seq;
}

int COpenDataWnd::DoRequest(HWND owner, int server, const char* trCode, const char* data, int length,
                            const char* extra, const char* clientArea)
{
    if (!m_pQueryDataCtrl)
        return -1;
    const QString code = FromAnsi(trCode);
    m_pQueryDataCtrl->m_strTrCode = code;
    const int seq = InitDataSource(code, server, clientArea);
    // A request that reuses a number replaces the older one's entries.
    m_mapRQTrCode.insert(seq, code);
    m_mapRQWnd.insert(seq, owner);
    m_pQueryDataCtrl->SendCustomData(data, length, FromAnsi(extra));
    return seq;
}

int COpenDataWnd::InitDataSource(const QString& trCode, int server, const char* clientArea)
{
    CQuorixNetDataSourceImpl* source = m_pQueryDataCtrl;
    if (!source)
        return -1;
    const bool commonHeader = server == -1;
    // Each value is copied or converted by the data source during its call.
    source->SetDSData(QStringLiteral("customparsing"), NumberValue(1));
    source->SetDSData(QStringLiteral("routing"), TextValue(trCode));
    source->SetDSData(QStringLiteral("ProcID"), TextValue(trCode.left(3)));
    source->SetDSData(QStringLiteral("SvcID"), TextValue(trCode.right(3)));
    source->SetDSData(QStringLiteral("service"), TextValue(QStringLiteral("SERV")));
    source->SetDSData(QStringLiteral("usecomhead"), NumberValue(commonHeader ? 1 : 0));
    if (commonHeader) {
        m_strRQUserArea = clientArea ? QByteArray(clientArea) : QByteArray();
        source->Parser().m_mapNamedText.insert(QStringLiteral("ClientArea"), FromAnsi(m_strRQUserArea));
    }
    source->Parser().m_nRecvBytes = 0;
    source->SetDSData(QStringLiteral("exchange"), TextValue(QString()));
    source->SetDSData(QStringLiteral("server"), NumberValue(commonHeader ? 0 : server));
    // A new request is accepted while an older one is still open.
    source->SetDSData(QStringLiteral("busy"), NumberValue(0));
    int seq = IncSeq();
    source->SetDSData(QStringLiteral("seqno"), &seq);
    return seq;
}

int COpenDataWnd::GetFile(HWND owner, int, const char* remoteName, const char* localPath)
{
    if (!m_pQueryDataCtrl)
        return -1;
    int seq = IncSeq();
    const QString local = FromAnsi(localPath);
    m_mapRQTrCode.insert(seq, local);
    m_mapRQWnd.insert(seq, owner);
    m_pQueryDataCtrl->SetDSData(QStringLiteral("seqno"), &seq);
    m_pQueryDataCtrl->SetSeqNo(seq);
    // As with TR requests, a file request is not refused because an older request of the
    // hub is still open.
    m_pQueryDataCtrl->SetDSData(QStringLiteral("busy"), NumberValue(0));
    m_pQueryDataCtrl->RequestFile(FromAnsi(remoteName), local);
    return seq;
}

int COpenDataWnd::Update()
{
    if (!m_pQueryDataCtrl)
        return 0;
    int length = -1;
    const char* buffer = m_pQueryDataCtrl->GetRecvBuffer(&length);
    const int seq = m_pQueryDataCtrl->GetSeqNo();
    if (seq < 0)
        return 0;
    m_nRecvRQSeq = seq;
    const auto wparam = reinterpret_cast<WPARAM>(buffer);
    const auto it = m_mapRQWnd.constFind(seq);
    if (it != m_mapRQWnd.cend()) {
        // The receiver reads the request's TR code while it handles the message; the
        // entries go afterwards.
        if (const HWND wnd = it.value())
            SendMessage(wnd, WM_HUB_RQ_DATA, wparam, LPARAM(length));
        m_mapRQTrCode.remove(seq);
        m_mapRQWnd.remove(seq);
    } else if (!m_mapRQWnd.isEmpty()) {
        // An answer no request recorded goes to the first window that still exists.
        const HWND wnd = m_mapRQWnd.cbegin().value();
        if (IsWindow(wnd))
            SendMessage(wnd, WM_HUB_RQ_DATA, wparam, LPARAM(length));
    }
    return 0;
}

QString COpenDataWnd::GetReceiveRQTrCode()
{
    return GetMapTrCode(m_nRecvRQSeq);
}

int COpenDataWnd::GetTrCodeArray(QStringList& out)
{
    out.clear();
    if (m_mapRQTrCode.isEmpty())
        return 0;
    for (const QString& code : std::as_const(m_mapRQTrCode)) {
        if (!code.isEmpty())
            out.append(code);
    }
    return 1;
}

QString COpenDataWnd::GetRQUserArea()
{
    if (!m_pQueryDataCtrl)
        return {};
    return FromAnsi(m_strRQUserArea).left(20).rightJustified(20, QLatin1Char(' '));
}

QString COpenDataWnd::GetErrorCode()
{
    if (!m_pQueryDataCtrl)
        return {};
    if (m_pQueryDataCtrl->GetErrCode() == -1)
        return QStringLiteral("-1:") + m_pQueryDataCtrl->GetErrorMsg();
    return m_pQueryDataCtrl->ErrorCode();
}

QString COpenDataWnd::GetNextKey()
{
    return m_pQueryDataCtrl ? m_pQueryDataCtrl->GetNextKey() : QString();
}
