// The network data source: construction, its window and the messages it handles, and the
// data-source operations it answers itself.
#include "QuorixNetDataSource/QuorixNetDataSourceImpl.h"

#include "CommonKit/UtilFunc.h"
#include "Memory/MemoryImpl.h"
#include "RecordLayout.h"
#include "RuntimeInterfaces/DataSourceMessages.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "RuntimeInterfaces/IScript.h"
#include "WireProtocol/LocalPacketHeader.h"

#include <QLabel>

#include <cstring>
#include <new>

namespace {

QString datePrefix(const QDate& date)
{
    return QString::asprintf("%04d-%02d-%02d_", date.year(), date.month(), date.day());
}

} // namespace

CQuorixNetDataSourceImpl::CQuorixNetDataSourceImpl()
{
    m_nTimeout = CUtilFunc::ToInt(
        CMemoryImpl::GetValue2(QStringLiteral("Application"), QStringLiteral("RQTIMEOUT"), QStringLiteral("10")));
    m_dumpDate = QDate::currentDate();
    m_strDumpDatePrefix = datePrefix(m_dumpDate);
    DefineClass(QStringLiteral("{77CBEA21-A31E-4D34-9CD3-BD72D781A3CF}"), QStringLiteral("DataSource.QuorixNet.1"));
}

CQuorixNetDataSourceImpl::~CQuorixNetDataSourceImpl()
{
    // A synchronous wait on the stack must not touch the object any more.
    *m_alive = false;
    if (m_pWaitLoop)
        m_pWaitLoop->quit();
    // The window goes first, so that no message reaches a half-destroyed object.
    if (m_nResponseTimer >= 0)
        KillTimer(m_hWnd, kResponseTimer);
    DetachWindow();
    delete m_pWindow.data();
    for (BYTE* packet : std::as_const(m_pendingPackets))
        delete[] packet;
    for (BYTE* packet : std::as_const(m_droppedPackets))
        delete[] packet;
}

void CQuorixNetDataSourceImpl::Reset()
{
    CDataSourceImpl::Reset();
    StopResponseTimer();
    m_bBusy = 0;
    m_bCompletion = false;
    m_strLastWaitError.clear();
    m_pCustomData = nullptr;
    m_nCustomDataLength = 0;
    m_nSeqNo = 0;
    m_nRecvSeqNo = 0;
    m_strLastRequest.clear();
    m_nLastSendTick = 0;
    m_strDSDataText.clear();
    m_transfers.clear();
    m_parser.m_nRecvBytes = 0;
    m_parser.m_strNextKey.clear();
    m_parser.SetNextPacket(nullptr, 0);
    m_parser.m_mapNamedText.clear();
    m_droppedPackets.unite(m_pendingPackets);
    m_pendingPackets.clear();
}

bool CQuorixNetDataSourceImpl::FreeDropped(BYTE* p)
{
    if (!m_droppedPackets.remove(p))
        return false;
    delete[] p;
    return true;
}

// ---- the window

int CQuorixNetDataSourceImpl::Create(HWND parent, IFormCtrl* form, int id)
{
    SetFormCtrl(form);
    m_hParentWnd = parent;
    SetControlId(short(id));
    if (form) {
        SetScript(form->GetScript());
        form->AdjustZoom(m_rcReal);
    }

    auto* window = new (std::nothrow) QLabel(WidgetOf(parent));
    const HWND handle = window ? AttachWindow(window, this, QStringLiteral("STATIC")) : 0;
    if (!handle) {
        delete window;
        CLog::SetInfo(__LINE__, "DataSourceQuorixNet", CLog::LOG_ERROR);
        CLog::Log("Cannot Create CDataSourceQuorixNet");
        return 0;
    }
    m_pWindow = window;
    window->setText(GetName());
    window->setAlignment(Qt::AlignCenter);
    window->setFrameShape(QFrame::Box);
    window->setGeometry(m_rcReal.Left(), m_rcReal.Top(), m_rcReal.Width(), m_rcReal.Height());
    if (!m_ZoomFont.IsEmpty())
        window->setFont(m_ZoomFont.GetFont());
    SetWindowText(handle, GetName());
    // A data source is seen only while the form is designed.
    window->setVisible(IsDesignMode());
    return 1;
}

int CQuorixNetDataSourceImpl::setName(const QString& text)
{
    const int result = CDataSourceImpl::setName(text);
    if (m_hWnd) {
        SetWindowText(m_hWnd, GetName());
        if (m_pWindow)
            m_pWindow->setText(GetName());
    }
    return result;
}

LRESULT CQuorixNetDataSourceImpl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COPYDATA: {
        // The data is valid only during this call: keep a copy and handle it from the queue.
        const auto* copyData = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        if (!copyData)
            break;
        const DWORD length = copyData->lpData ? copyData->cbData : 0;
        BYTE* packet = new (std::nothrow) BYTE[std::max<DWORD>(length, 1)];
        if (!packet)
            break;
        if (length)
            std::memcpy(packet, copyData->lpData, length);
        StopResponseTimer();
        const UINT posted = copyData->dwData == PKT_KIND_FILE ? WM_DS_FILE_PACKET : WM_DS_PACKET;
        m_pendingPackets.insert(packet);
        if (!PostMessage(m_hWnd, posted, length, reinterpret_cast<LPARAM>(packet)))
            FreePacket(packet);
        break;
    }
    case WM_TIMER:
        if (wParam == kResponseTimer)
            OnResponseTimeout();
        return 0;
    case WM_DS_PACKET:
        if (!FreeDropped(reinterpret_cast<BYTE*>(lParam)))
            OnDsPacket(wParam, reinterpret_cast<BYTE*>(lParam));
        return 0;
    case WM_DS_FILE_PACKET:
        if (!FreeDropped(reinterpret_cast<BYTE*>(lParam)))
            OnDsFilePacket(wParam, reinterpret_cast<BYTE*>(lParam));
        return 0;
    case WM_DS_NEXT_SUBMIT:
        OnNextSubmit();
        return 0;
    case WM_DS_SET_NEXT_KEY:
        SetNextKey(wParam && lParam ? QString::fromUtf16(reinterpret_cast<const char16_t*>(lParam)) : QString());
        return 0;
    default:
        break;
    }
    return DefWindowProc(m_hWnd, message, wParam, lParam);
}

void CQuorixNetDataSourceImpl::FreePacket(BYTE* p)
{
    if (p && m_pendingPackets.remove(p))
        delete[] p;
}

void CQuorixNetDataSourceImpl::StopResponseTimer()
{
    if (m_nResponseTimer < 0)
        return;
    KillTimer(m_hWnd, kResponseTimer);
    m_nResponseTimer = -1;
}

void CQuorixNetDataSourceImpl::OnResponseTimeout()
{
    StopResponseTimer();
    SetError('X', -1, CMemoryImpl::I18N(QStringLiteral("Request/Response time delayed.")));
    OnError();
    if (IFormCtrl* form = GetFormCtrl())
        form->ReleaseWaitCursor();
}

void CQuorixNetDataSourceImpl::OnNextSubmit()
{
    if (GetNextKey().isEmpty())
        return;
    BeforeSubmit();
    EventCall(QStringLiteral("OnBeforeSubmit"), nullptr, QString());
    SendAndReceive(1, 1);
}

// ---- data-source operations

int CQuorixNetDataSourceImpl::Open()
{
    IFormCtrl* form = GetFormCtrl();
    IScript* script = form ? form->GetScript() : nullptr;
    if (!script || !script->IsEnabled())
        return 0;
    m_bOpened = 1;
    return 1;
}

int CQuorixNetDataSourceImpl::Close()
{
    if (IFormCtrl* form = GetFormCtrl()) {
        form->QueryNotify(0);
        form->ReleaseWaitCursor();
    }
    m_bOpened = 0;
    if (!m_nAsync)
        SignalCompletion();
    return 1;
}

void CQuorixNetDataSourceImpl::SetNextKey(const QString& key)
{
    CDataSourceImpl::SetNextKey(key);
    m_parser.m_strNextKey = key;
}

void CQuorixNetDataSourceImpl::SetNextPacket(const char* data, int length)
{
    m_parser.SetNextPacket(data, length);
}

IParser* CQuorixNetDataSourceImpl::GetRealtimeParser()
{
    return &SharedRealtimeParser();
}

const char* CQuorixNetDataSourceImpl::GetRecvBuffer(int* length)
{
    if (length)
        *length = m_pCustomData ? m_nCustomDataLength : 0;
    return m_pCustomData;
}

QString CQuorixNetDataSourceImpl::Utf8ToText(const char* bytes)
{
    return bytes ? QString::fromUtf8(bytes) : QString();
}

QString CQuorixNetDataSourceImpl::ErrorCode()
{
    const char type = GetMsgType();
    // Without a result letter there is only the code (a zero character would end the text).
    return type ? QString::asprintf("%c%05d", type, GetErrCode()) : QString::asprintf("%05d", GetErrCode());
}
