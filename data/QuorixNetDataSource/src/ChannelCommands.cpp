// The channel commands of the network data source: copy-data messages to the LinkManager
// window that the LinkManager hands on to the network channel.
#include "QuorixNetDataSource/QuorixNetDataSourceImpl.h"

#include "CommonKit/UtilFunc.h"
#include "RecordLayout.h"
#include "WireProtocol/LinkManagerMessages.h"
#include "platform/CodePage.h"

#include <QtEndian>

#include <cstring>

namespace {

// The LinkManager reads the byte count of these commands as their value (a socket, a
// port, a flag); no command has a larger one.
constexpr long long kLargestCommandValue = 0xFFFF;

// Overwrites the bytes of a record that held secrets.
void wipe(QByteArray& bytes)
{
    volatile char* p = bytes.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        p[i] = 0;
}

// The text in the thread's ANSI page, at most size - 1 bytes, so that a zero follows it.
void putAnsi(QByteArray& record, int offset, int size, const QString& text)
{
    QByteArray ansi = ToAnsi(text, CP_THREAD_ACP);
    const qsizetype count = std::min<qsizetype>(ansi.size(), size - 1);
    std::memcpy(record.data() + offset, ansi.constData(), size_t(count));
    wipe(ansi);
}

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

int CQuorixNetDataSourceImpl::SendProxyInfo(int use, const QString& port)
{
    return SendChannelCommand(LCD_PROXY_INFO, use ? CUtilFunc::ToInt(port) : 0, "LoadProxyInfo");
}

int CQuorixNetDataSourceImpl::SendLogState(int on)
{
    return SendChannelCommand(LCD_LOG_STATE, on, "SetLogState");
}

int CQuorixNetDataSourceImpl::SendSecurity(int state)
{
    return SendChannelCommand(LCD_SECURITY, state, "SetSecurity");
}

int CQuorixNetDataSourceImpl::SendCertInfo(const QString& password, const QString& dn, const QString& privateKey)
{
    const HWND linkManager = FindLinkManagerFor("LoadCertInfo");
    if (!linkManager)
        return 0;
    QByteArray record(CertInfoRecord::kSize, '\0');
    qToLittleEndian<qint32>(CHANNEL_NET, record.data() + CertInfoRecord::kChannelOffset);
    putAnsi(record, CertInfoRecord::kPasswordOffset, CertInfoRecord::kPasswordSize, password);
    putAnsi(record, CertInfoRecord::kDnOffset, CertInfoRecord::kDnSize, dn);
    putAnsi(record, CertInfoRecord::kPrivateKeyOffset, CertInfoRecord::kPrivateKeySize, privateKey);
    COPYDATASTRUCT copyData;
    copyData.dwData = LCD_CERT_INFO;
    copyData.cbData = DWORD(record.size());
    copyData.lpData = record.data();
    SendMessage(linkManager, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copyData));
    wipe(record);
    return 1;
}
