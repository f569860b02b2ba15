// The spreadsheet link's control: creation, the protocol with SheetRtd and the script.
#include "SheetLink.h"

#include "LinkCopyData.h"

#include "LogService/Log.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IApplication.h"
#include "RuntimeInterfaces/IFormCtrl.h"

#include <QFile>

namespace {

constexpr const char* kSheetLogSource = "OVExcelLink";

enum : ULONG_PTR { kCodeServerStart = 0, kCodeSubscribe = 1, kCodeUnsubscribe = 2, kCodeServerEnd = 3, kCodeStopTimer = 5 };

// The code file: UTF-16 LE after a byte-order mark, CR LF lines of "|"-separated fields,
// the first field a code.
QStringList ReadCodeFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll().mid(2);
    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
    QStringList codes;
    for (QString line : text.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (QString(line).remove(QLatin1Char('|')).isEmpty())
            continue;
        codes << line.section(QLatin1Char('|'), 0, 0);
    }
    return codes;
}

} // namespace

CSheetLink::CSheetLink() : CLinkCtrlBase("ExcelLink", kSheetLogSource, "Cannot Create COVExcelLink")
{
    DefineClass(QStringLiteral("{42DEA561-3C66-4C84-85BA-7944AC42BF55}"), QStringLiteral("TradeControls.ExcelLink.1"));
    m_mapValues.reserve(40000);
}

CSheetLink::~CSheetLink()
{
    SendStopToServers();
}

int CSheetLink::Create(HWND parent, IFormCtrl* form, int id)
{
    if (!CLinkCtrlBase::Create(parent, form, id))
        return 0;
    // The spreadsheet server registers itself with the desktop on Windows; nothing here
    // stands for that step.
    if (IsRunMode()) {
        CLog::SetInfo(__LINE__, kSheetLogSource, CLog::LOG_INFO);
        CLog::Log("Spreadsheet server registration has no counterpart on this platform: nothing run");
    }
    return 1;
}

void CSheetLink::InitTypeLibrary()
{
    CCtrlBase::InitTypeLibrary();
    using C = CSheetLink;
    AddMethod("RefreshData", "(strData)", "s", &C::fnRefreshData, "Send Data to Excel RTD");
    AddMethod("StartRTDSvc", "()", "", &C::fnStartRTDSvc, "Start Excel RTD Service");
    AddMethod("StopRTDSvc", "()", "", &C::fnStopRTDSvc, "Stop Excel RTD Service");
    AddLinkEvents();
}

void CSheetLink::Fire(const char* event, const char* format, const QVariantList& args)
{
    if (IsRunMode())
        EventCallV(QString::fromLatin1(event), nullptr, QString::fromLatin1(format), args, true);
}

// ---- script members

int CSheetLink::fnRefreshData(void* args, const QString& format, void*& result)
{
    QVariantList v;
    if (!ParseArgs(args, format, v, kSheetLogSource, CLog::LOG_ERROR))
        return 0;
    RefreshData(v.value(0).toString());
    return SetResultText(QStringLiteral("1"), result);
}

int CSheetLink::fnStartRTDSvc(void* args, const QString& format, void*& result)
{
    QVariantList v;
    if (!ParseArgs(args, format, v, kSheetLogSource, CLog::LOG_ERROR))
        return 0;
    return SetResultText(StartRTDSvc() ? QStringLiteral("1") : QStringLiteral("0"), result);
}

int CSheetLink::fnStopRTDSvc(void* args, const QString& format, void*& result)
{
    QVariantList v;
    if (!ParseArgs(args, format, v, kSheetLogSource, CLog::LOG_ERROR))
        return 0;
    StopRTDSvc();
    return 1;
}

void CSheetLink::RefreshData(const QString& text)
{
    if (text.isEmpty())
        return;
    for (HWND server : QList<HWND>(m_arrServers))
        SendToServer(server, text);
}

QString CSheetLink::CodeFilePath() const
{
    return CMemoryImpl::GetPrivateUserDataDir() + QStringLiteral("/RTD_CODE.dat");
}

bool CSheetLink::StartRTDSvc()
{
    if (!m_mapCodeMarket.isEmpty())
        return false;
    m_nStockCodes = 0;
    m_nFuturesCodes = 0;
    IApplication* app = m_pFormCtrl ? m_pFormCtrl->GetApplication() : nullptr;
    for (const QString& code : ReadCodeFile(CodeFilePath())) {
        const bool futures = app && app->IsFuturesCode(code);
        ++(futures ? m_nFuturesCodes : m_nStockCodes);
        m_mapCodeMarket.insert(code, futures ? sheetlink::kFuturesMarket : sheetlink::kStockMarket);
    }
    for (auto it = m_mapCodeMarket.cbegin(); it != m_mapCodeMarket.cend(); ++it)
        CreateCodeKeys(it.key(), it.value());
    if (m_mapCodeMarket.isEmpty())
        return true;
    QStringList stocks;
    QStringList futures;
    for (auto it = m_mapCodeMarket.cbegin(); it != m_mapCodeMarket.cend(); ++it) {
        const QString code = it.key().trimmed();
        if (code.isEmpty())
            continue;
        (it.value() == sheetlink::kFuturesMarket ? futures : stocks) << code.leftJustified(sheetlink::kCodeWidth);
    }
    if (m_nStockCodes > 0)
        RequestCodes(sheetlink::kStockMarket, stocks);
    if (m_nFuturesCodes > 0)
        RequestCodes(sheetlink::kFuturesMarket, futures);
    return true;
}

void CSheetLink::StopRTDSvc()
{
    m_mapCodeMarket.clear();
    SendStopToServers();
}

void CSheetLink::SendStopToServers()
{
    for (HWND server : QList<HWND>(m_arrServers))
        linkcopy::SendText(server, m_hWnd, kCodeStopTimer, QString());
}

void CSheetLink::SendToServer(HWND server, const QString& text)
{
    if (!text.isEmpty() && server)
        linkcopy::SendText(server, m_hWnd, kCodeSubscribe, text);
}

// ---- messages from SheetRtd

LRESULT CSheetLink::OnCopyData(HWND sender, const COPYDATASTRUCT* data)
{
    if (!data)
        return 0;
    const QString text = linkcopy::ReadText(data);
    switch (data->dwData) {
    case kCodeServerStart: {
        const HWND server = HWND(text.toLongLong());
        m_arrServers.append(server);
        Fire("OnStartServer", "i", {qlonglong(server)});
        break;
    }
    case kCodeSubscribe: {
        const QStringList parts = text.split(QLatin1Char('.'));
        if (parts.size() >= 3)
            Subscribe(sender, parts[0], parts[1], parts[2]);
        break;
    }
    case kCodeUnsubscribe: {
        const QStringList parts = text.split(QLatin1Char('.'));
        if (parts.size() >= 3)
            Unsubscribe(text, parts);
        break;
    }
    case kCodeServerEnd: {
        const HWND server = HWND(text.toLongLong());
        m_arrServers.removeOne(server);
        Fire("OnTerminate", "i", {qlonglong(server)});
        break;
    }
    default:
        break;
    }
    return DefWindowProc(m_hWnd, WM_COPYDATA, WPARAM(sender), LPARAM(data));
}

void CSheetLink::Subscribe(HWND sender, const QString& market, const QString& code, const QString& field)
{
    const QString key = market + QLatin1Char('.') + code + QLatin1Char('.') + field;
    const auto value = m_mapValues.constFind(key);
    if (value != m_mapValues.cend()) {
        // The code is served already: a later subscriber counts and gets the value at once.
        if (auto counter = m_mapSubscribers.find(key); counter != m_mapSubscribers.end())
            ++counter.value();
        SendToServer(sender, key + QStringLiteral("=s") + value.value());
        return;
    }
    const QString trimmed = code.trimmed();
    if (trimmed.isEmpty())
        return;
    m_mapCodeMarket.insert(trimmed, market);
    CreateCodeKeys(trimmed, market);
    if (market == sheetlink::kStockMarket || market == sheetlink::kFuturesMarket)
        RequestCodes(market, {trimmed});
}

void CSheetLink::Unsubscribe(const QString& key, const QStringList& parts)
{
    const QString& market = parts[0];
    const QString& code = parts[1];
    if (auto counter = m_mapSubscribers.find(key); counter != m_mapSubscribers.end()) {
        counter.value() -= 1;
        if (counter.value() <= 0) {
            m_mapValues.remove(key);
            m_mapSubscribers.remove(key);
            if (!HasActiveKey(code)) {
                if (market == sheetlink::kStockMarket)
                    UnregisterReal("17", code, 1);
                else if (market == sheetlink::kFuturesMarket)
                    UnregisterReal("40", code, 1);
                RemoveCodeKeys(code);
            }
        }
    }
    Fire("OnDisconnectData", "sss", {market, code, parts[2]});
}
