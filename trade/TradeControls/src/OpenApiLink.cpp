#include "OpenApiLink.h"

#include "LinkCopyData.h"
#include "OpenApiRequest.h"

#include "LogService/Log.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IFormCtrl.h"

namespace {

constexpr const char* kOpenApiLogSource = "OVOpenAPI";
constexpr LPARAM kAnswerKindBase = 501000;

} // namespace

COpenApiLink::COpenApiLink() : CLinkCtrlBase("OpenAPILink", kOpenApiLogSource, "Cannot Create COVOpenAPI")
{
    DefineClass(QStringLiteral("{42DEA561-3C66-4C84-852A-79DC42AFF3}"), QStringLiteral("TradeControls.OpenAPI.1"));
}

COpenApiLink::~COpenApiLink() = default;

void COpenApiLink::InitTypeLibrary()
{
    CCtrlBase::InitTypeLibrary();
    using C = COpenApiLink;
    AddMethod("StartOpenAPISvc", "()", "", &C::fnStartOpenAPISvc, "Start OpenAPI Service");
    AddMethod("StopOpenAPISvc", "()", "", &C::fnStopOpenAPISvc, "Stop OpenAPI Service");
    AddLinkEvents();
}

int COpenApiLink::fnStartOpenAPISvc(void* args, const QString& format, void*&)
{
    QVariantList v;
    if (!ParseArgs(args, format, v, kOpenApiLogSource, CLog::LOG_ERROR))
        return 0;
    m_bServiceOn = true;
    return 1;
}

int COpenApiLink::fnStopOpenAPISvc(void* args, const QString& format, void*&)
{
    QVariantList v;
    if (!ParseArgs(args, format, v, kOpenApiLogSource, CLog::LOG_ERROR))
        return 0;
    m_bServiceOn = false;
    return 1;
}

bool COpenApiLink::IsFromClient(HWND sender) const
{
    if (!m_hClientWnd || sender != m_hClientWnd)
        return false;
    DWORD owner = 0;
    GetWindowThreadProcessId(m_hClientWnd, &owner);
    return owner != 0 && owner == GetMessageSenderProcessId();
}

LRESULT COpenApiLink::OnCopyData(HWND sender, const COPYDATASTRUCT* data)
{
    if (!m_bServiceOn || !data)
        return 0;
    if (data->dwData == kCodeAnnounce) {
        m_hClientWnd = HWND(linkcopy::ReadText(data).toLongLong());
    } else if (data->dwData == kCodeRequest) {
        // Only the announced client may trade through the terminal.
        const int result = IsFromClient(sender) ? SendTradeRequest(linkcopy::ReadText(data)) : -1;
        // The client's send returns now; the handler's own result no longer matters.
        ReplyMessage(result);
        return result;
    }
    return DefWindowProc(m_hWnd, WM_COPYDATA, WPARAM(sender), LPARAM(data));
}

int COpenApiLink::SendTradeRequest(const QString& text)
{
    IApplication* app = m_pFormCtrl ? m_pFormCtrl->GetApplication() : nullptr;
    const QString branch = CMemoryImpl::GetValue2(QStringLiteral("Login"), QStringLiteral("Branch"));
    const QByteArray record = openapi::BuildTradeRequest(text, app, branch, kOpenApiLogSource);
    if (record.isEmpty())
        return -1;
    return SendTr("501010", record);
}

LPARAM COpenApiLink::ResponseKind(const QString& trCode, int requestId)
{
    if (trCode != QLatin1String("501010") || requestId + kAnswerKindBase <= 0)
        return 0;
    return requestId + kAnswerKindBase;
}

void COpenApiLink::OnPostedResponse(LPARAM kind, const QByteArray& record)
{
    if (kind >= kAnswerKindBase && kind < kAnswerKindBase + 100)
        ForwardAnswer(record, int(kind % 100));
}

void COpenApiLink::ForwardAnswer(const QByteArray& record, int n)
{
    const QString text = openapi::ReadAnswerText(record);
    if (!text.isEmpty() && m_hClientWnd)
        linkcopy::SendText(m_hClientWnd, 0, kCodeAnswerBase + ULONG_PTR(n), text);
}
