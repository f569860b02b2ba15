// The channel commands of the network data source: copy-data messages to the LinkManager
// window that the LinkManager hands on to the network channel.
#include "QuorixNetDataSource/QuorixNetDataSourceImpl.h"

#include "CommonKit/UtilFunc.h"
#include "RecordLayout.h"
#include "WireProtocol/LinkManagerMessages.h"

#include <QtEndian>


namespace {

// The LinkManager reads the byte count of these commands as their value (a socket, a
// port, a flag); no command has a larger one.
constexpr long long kLargestCommandValue = 0xFFFF;

} // namespace

HWND CQuorixNetDataSourceImpl::FindLinkManagerFor(const char* command)
{
    const HWND linkManager = m_parser.FindLinkManager();
    if (!linkManager)
        recordlayout::Log(__LINE__, CLog::LOG_ERROR,
                          QStringLiteral("LinkManager not found. Do not perform %1().").arg(QLatin1String(command)));
    return linkManager;
}

int CQuorixNetDataSourceImpl::SendChannelCommand(DWORD kind, long long value, const char* command)
{
    if (value < 0 || value > kLargestCommandValue) {
        recordlayout::Log(__LINE__, CLog::LOG_ERROR,
                          QStringLiteral("%1(): the value %2 is out of range.").arg(QLatin1String(command)).arg(value));
        return 0;
    }
    const HWND linkManager = FindLinkManagerFor(command);
    if (!linkManager)
        return 0;
    // The data is the channel number; the byte count carries the value, so the data must
    // be as long as the count says, or the bytes after the number would be read from
    // whatever lies beyond it.
    QByteArray data(std::max<qsizetype>(sizeof(qint32), qsizetype(value)), '\0');
    qToLittleEndian<qint32>(CHANNEL_NET, data.data());
    COPYDATASTRUCT copyData;
    copyData.dwData = kind;
    copyData.cbData = DWORD(value);
    copyData.lpData = data.data();
    SendMessage(linkManager, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copyData));
    return 1;
}

int CQuorixNetDataSourceImpl::SendDisconnect(int server)
{
    return SendChannelCommand(DEF_IPINFO_DISCONNECT, server, "DisconnectServer");
}

int CQuorixNetDataSourceImpl::LoadProxyInfo(int use, const QString& port)
{
    return SendChannelCommand(LCD_PROXY_INFO, use ? CUtilFunc::ToInt(port) : 0, "LoadProxyInfo");
}

int CQuorixNetDataSourceImpl::SetLogState(int on)
{
    return SendChannelCommand(LCD_LOG_STATE, on, "SetLogState");
}

int CQuorixNetDataSourceImpl::SetSecurity(int state)
{
    return SendChannelCommand(LCD_SECURITY, state, "SetSecurity");
}

int CQuorixNetDataSourceImpl::SendCertInfo(const QString&, const QString&, const QString&)
{
    if (!FindLinkManagerFor("LoadCertInfo"))
        return 0;
    // The network channel signs nothing and drops the certificate record unread, so the
    // password, the DN and the private key are not handed to another process at all.
    recordlayout::Log(__LINE__, CLog::LOG_INFO,
                      QStringLiteral("LoadCertInfo(): the channel uses no certificate; nothing was sent."));
    return 1;
}
