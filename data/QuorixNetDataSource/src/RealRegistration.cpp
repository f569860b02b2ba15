// Real-time registration packets: the keys of one real type, registered or released on
// the request socket through the LinkManager.
#include "QuorixNetDataSource/ParserQuorixNet.h"

#include "CommonKit/UtilFunc.h"
#include "Memory/MemoryImpl.h"
#include "RecordLayout.h"
#include "WireProtocol/LinkManagerMessages.h"
#include "WireProtocol/LocalPacketHeader.h"
#include "WireProtocol/RealTypeNames.h"
#include "platform/Window.h"

namespace {

constexpr LONG kRegistrationMark = 121;  // local header offset 32
constexpr BYTE kRegistrationCodeByte = 0x10;
constexpr WORD kRegistrationTrCode = 3010;
constexpr BYTE kRegister = 3;
constexpr BYTE kRelease = 4;
constexpr int kKeyWidth = 12;
constexpr int kShortKeyWidth = 4; // real types 25 and 37

int keyWidth(int realType)
{
    return realType == 25 || realType == 37 ? kShortKeyWidth : kKeyWidth;
}

} // namespace

QByteArray CParserQuorixNet::BuildRegRealPacket(HWND window, const QStringList& types, const QStringList& keys,
                                                int flag)
{
    if (keys.isEmpty())
        return {};
    const QString type = types.isEmpty() ? QString() : types.first();
    const int textNumber = RealTypeNames::TextTypeNumber(type);
    const int realType = textNumber >= 0 ? textNumber : CUtilFunc::ToInt(type);
    const BYTE typeByte = BYTE(realType < 0 ? 0 : std::min(realType, 255));

    CPacketData body;
    const char head[2] = {char(flag ? kRegister : kRelease), char(typeByte)};
    body.AddBinary(head, 2);
    body.AddLong(ULONG(types.size()));
    for (int i = 0; i < types.size(); ++i)
        body.AddString(i < keys.size() ? keys.at(i) : QString(), keyWidth(typeByte), '\0');

    WireHeader header;
    header.messageCode = WIRE_MSG_REAL;
    header.window = window;
    header.codeByte = kRegistrationCodeByte;
    header.trailingWord = kRegistrationTrCode;
    QByteArray packet = RequestBuffer::build(SOCKET_REQUEST, header, QByteArrayView(body.GetData(), body.GetLength()));
    // Not a data source's request: no marker, and the registration mark instead.
    auto* local = reinterpret_cast<BYTE*>(packet.data());
    LocalPacketHeader::writeInt(local, LocalPacketHeader::kMarkerOffset, 0);
    LocalPacketHeader::writeInt(local, LocalPacketHeader::kRealMarkOffset, kRegistrationMark);
    return packet;
}

HWND CParserQuorixNet::FindLinkManager()
{
    const QString title =
        CMemoryImpl::GetValue2(QStringLiteral("Application"), QStringLiteral("LinkManager"), QStringLiteral("LinkManager"));
    // An empty title would match any window.
    m_hLinkManager = title.isEmpty() ? 0 : FindWindow(QString(), title);
    return m_hLinkManager;
}

int CParserQuorixNet::SendRegRealPacket(HWND window, const QStringList& types, const QStringList& keys,
                                        const QStringList& servers, int flag)
{
    if (keys.isEmpty()) {
        recordlayout::Log(__LINE__, CLog::LOG_INFO, QStringLiteral("There is no real-time key to register."));
        return 1;
    }
    const HWND linkManager = FindLinkManager();
    if (!linkManager) {
        recordlayout::Log(__LINE__, CLog::LOG_ERROR,
                          QStringLiteral("LinkManager not found. The real-time registration was not sent."));
        return 1;
    }
    // A packet names one real type; a batch that collected several types (registrations
    // held back until a parser was known) goes out as one packet per run of one type.
    for (qsizetype start = 0; start < types.size();) {
        qsizetype end = start + 1;
        while (end < types.size() && types.at(end) == types.at(start))
            ++end;
        const QByteArray packet =
            BuildRegRealPacket(window, types.mid(start, end - start), keys.mid(start, end - start), flag);
        start = end;
        if (packet.isEmpty())
            continue;
        COPYDATASTRUCT copyData;
        copyData.dwData = LCD_CHANNEL_PACKET;
        copyData.cbData = DWORD(packet.size());
        copyData.lpData = const_cast<char*>(packet.constData());
        SendMessage(linkManager, WM_COPYDATA, WPARAM(window), reinterpret_cast<LPARAM>(&copyData));
    }
    return 1;
}
