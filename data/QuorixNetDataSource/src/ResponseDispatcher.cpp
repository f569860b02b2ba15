// The response dispatcher of the network data source: every packet the channel delivered,
// posted to the object's own window, is sorted here into a TR answer, a server message or
// error, a server push or a file packet.
#include "QuorixNetDataSource/QuorixNetDataSourceImpl.h"

#include "LogService/LogDump.h"
#include "Memory/MemoryImpl.h"
#include "RecordLayout.h"
#include "RuntimeInterfaces/IBindable.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "WireProtocol/ChannelAnswers.h"
#include "WireProtocol/LocalPacketHeader.h"
#include "platform/MessageBox.h"

#include <QtEndian>

namespace {

// Where a delivered packet's parts lie.
constexpr qsizetype kMessageCodeOffset = DeliveryBuffer::kPrefixOffset + WirePacket::kLengthSize; // 572
constexpr qsizetype kBodyOffset = DeliveryBuffer::kBodyOffset;                                    // 584
constexpr int kSequenceDigits = 4;

// A server message that is not worth a message box.
const QString kRetryMessage = QStringLiteral("Please try again. (1010-1)");

bool isCode(const char* p, quint8 first, quint8 second)
{
    return quint8(p[kMessageCodeOffset]) == first && quint8(p[kMessageCodeOffset + 1]) == second;
}

} // namespace

// The bytes of one delivered packet, read only within its length.
class DeliveredPacket {
public:
    DeliveredPacket(const BYTE* p, qsizetype n)
        : m_bytes(reinterpret_cast<const char*>(p))
        , m_length(n)
    {
    }
    // Body byte k, -1 beyond the packet.
    int Body(qsizetype k) const
    {
        const qsizetype at = kBodyOffset + k;
        return at < m_length ? quint8(m_bytes[at]) : -1;
    }
    // The big-endian word at body byte k, 0 when it is not all there.
    int BodyWord(qsizetype k) const
    {
        const qsizetype at = kBodyOffset + k;
        return at + 2 <= m_length ? qFromBigEndian<quint16>(m_bytes + at) : 0;
    }
    // count bytes from body byte k (fewer when the packet ends first), up to a zero byte.
    QByteArray BodyText(qsizetype k, qsizetype count) const
    {
        const qsizetype at = kBodyOffset + k;
        if (at >= m_length || count <= 0)
            return {};
        QByteArray text(m_bytes + at, std::min(count, m_length - at));
        const qsizetype zero = text.indexOf('\0');
        if (zero >= 0)
            text.truncate(zero);
        return text;
    }
    // The decimal value of the sequence digits the channel wrote into the local header.
    int SequenceNumber() const
    {
        int value = 0;
        for (int i = 0; i < kSequenceDigits; ++i) {
            const char c = m_bytes[LocalPacketHeader::kCodeTextOffset + i];
            if (c < '0' || c > '9')
                break;
            value = value * 10 + (c - '0');
        }
        return value;
    }
    const char* Data() const { return m_bytes; }
    qsizetype Length() const { return m_length; }

private:
    const char* m_bytes;
    qsizetype m_length;
};

void CQuorixNetDataSourceImpl::ReleaseFormWaitCursor()
{
    if (IFormCtrl* form = GetFormCtrl())
        form->ReleaseWaitCursor();
}

void CQuorixNetDataSourceImpl::OnDsPacket(WPARAM n, BYTE* p)
{
    SetError(0, GetErrCode(), QString());
    SetNextKey(QString());
    SetPrevKey(QString());
    if (!p || n < WPARAM(kBodyOffset)) {
        recordlayout::Log(__LINE__, CLog::LOG_ERROR,
                          QStringLiteral("A delivered packet of %1 bytes is shorter than its headers (%2 bytes).")
                              .arg(qulonglong(n))
                              .arg(kBodyOffset));
        FreePacket(p);
        OnParseFailed();
        return;
    }
    // Read up to the body's end: a body delivered as received is counted 4 bytes longer.
    const DeliveredPacket packet(p, DeliveryBuffer::bodyEnd(p, qsizetype(n)));
    m_nRecvSeqNo = packet.SequenceNumber();
    const char* bytes = packet.Data();

    if (isCode(bytes, 0x7F, 0xF2) || isCode(bytes, 0xF7, 0x7F)) {
        // A server push.
        if (packet.Body(1) == 0x7F) {
            DropAllTransfers();
            OnServerMessage(p, packet.BodyText(2, packet.Length()));
        } else if (packet.Body(1) == 0x7E) {
            DropAllTransfers();
            OnServerMessage(p, QByteArray());
        } else if (packet.Body(0) == 'p' && packet.Body(2) == 0x0B) {
            FreePacket(p);
            const QString none;
            EventCall(QStringLiteral("OnRecvPush"), nullptr, QStringLiteral("sssss"), none, none, none, none, none);
        } else if (packet.Body(0) == 'r' || packet.Body(0) == 's' || packet.Body(0) == 'y') {
            OnPushFile(p, packet.Length());
        } else {
            OnDataPacket(p, packet.Length(), kBodyOffset);
        }
    } else if (isCode(bytes, 0x7F, 0xFA)) {
        const QString text = CMemoryImpl::I18NScreen(QStringLiteral("Certificate error"));
        AfxMessageBox(text);
        EndServerMessage(p, text);
    } else if (isCode(bytes, 0x7F, 0xD2)) {
        OnFileBlock(p, packet.Length());
    } else if (isCode(bytes, 0x7F, 0xF8) || isCode(bytes, 0x7F, 0xFC) || isCode(bytes, 0x7F, 0xFE)) {
        OnDataPacket(p, packet.Length(), kBodyOffset);
    } else {
        switch (packet.Body(2)) {
        case 0:
            if (packet.Body(3) == 1 || packet.Body(3) == 4) {
                // A message: its code (body bytes 4-5), the text's length and the text.
                OnServerMessage(p, packet.BodyText(8, packet.BodyWord(6)));
            } else {
                OnDataPacket(p, packet.Length(), kBodyOffset + 4);
            }
            break;
        case 2:
        case 5:
            // An error: the text's length at body byte 5, the text from body byte 7.
            OnServerMessage(p, packet.BodyText(7, packet.BodyWord(5)));
            break;
        default:
            OnDataPacket(p, packet.Length(), kBodyOffset + 3);
            break;
        }
    }
}

void CQuorixNetDataSourceImpl::OnServerMessage(BYTE* p, const QByteArray& utf8)
{
    const QString text = Utf8ToText(utf8.constData()).trimmed();
    if (ChannelAnswers::IsConnectionAnswer(text)) {
        // The channel's own answer for a lost connection: the terminal shows one notice for
        // the connection (the relogin form); each request's failure goes to the status line
        // and the log, and its owner still gets the error.
        recordlayout::Log(__LINE__, CLog::LOG_WARNING, CurrentTrCode() + QStringLiteral(" : ") + text);
        if (IFormCtrl* form = GetFormCtrl())
            form->AddLogMessage(CurrentTrCode() + QStringLiteral(" : ") + text, BYTE(GetMsgType()));
    } else if (!text.isEmpty() && text != kRetryMessage) {
        AfxMessageBox(text);
    }
    EndServerMessage(p, text);
}

void CQuorixNetDataSourceImpl::EndServerMessage(BYTE* p, const QString& text)
{
    FreePacket(p);
    SetError(GetMsgType(), -1, text);
    const std::shared_ptr<bool> alive = m_alive;
    OnError();
    if (*alive)
        ReleaseFormWaitCursor();
}

void CQuorixNetDataSourceImpl::OnDataPacket(BYTE* p, qsizetype n, qsizetype dataOffset)
{
    dataOffset = std::min(dataOffset, n);
    const char* bytes = reinterpret_cast<const char*>(p);
    const qsizetype frameLength = n - LocalPacketHeader::kSize;
    if (m_bDumpPacket)
        DumpToFile(QByteArray(bytes + LocalPacketHeader::kSize, frameLength), QStringLiteral("_outbuf.dat"));
    m_parser.m_nRecvBytes += int(frameLength);
    const std::shared_ptr<bool> alive = m_alive;

    if (m_nCustomParsing) {
        // The owner reads the answer itself, during UpdateBinded, through GetRecvBuffer.
        m_pCustomData = bytes + dataOffset;
        m_nCustomDataLength = int(n - dataOffset);
        if (IBindable* target = GetUpdateFuncPtr()) {
            SetIsUpdate(1);
            target->UpdateBinded();
            if (!*alive)
                return;
            SetIsUpdate(0);
        }
        ShowResult();
        ReleaseFormWaitCursor();
        m_pCustomData = nullptr;
        m_nCustomDataLength = 0;
        FreePacket(p);
        return;
    }

    // An empty body holds no records: there is nothing to read (a length of 0 would make
    // the codec read what it counted instead).
    m_parser.m_hOwner = m_hWnd;
    const qsizetype bodyLength = n - dataOffset;
    const bool decoded = bodyLength <= 0 || m_parser.ParseRecords(this, bytes + dataOffset, 0, int(bodyLength));
    FreePacket(p);
    if (!decoded) {
        OnParseFailed();
        return;
    }
    // An asynchronous answer counts only when it answers the last request sent; an
    // earlier one is stale.
    const bool accepted = !m_nAsync || m_bUseSeq || m_nSeqNo - 1 == m_nRecvSeqNo ||
                          (m_nSeqNo == 0 && m_nRecvSeqNo == 128);
    if (accepted) {
        // The result replaces the submit's "Loading..." before the screen's own handlers
        // run (which may submit again).
        ShowResult();
        OnReceived();
    } else
        ClearOutputRecord(1);
    if (!*alive)
        return;
    ReleaseFormWaitCursor();
    if (!m_nAsync)
        SignalCompletion();
}

void CQuorixNetDataSourceImpl::ShowResult()
{
    // A text that ends in " : " reads "Successfully processed" in the status line.
    IFormCtrl* form = GetFormCtrl();
    if (IsShowLogMessage() && form)
        form->AddLogMessage(CurrentTrCode() + QStringLiteral(" : ") + GetErrText(), BYTE(GetMsgType()));
}

void CQuorixNetDataSourceImpl::OnParseFailed()
{
    ClearOutputRecord(1);
    SetError(GetMsgType(), -1,
             CMemoryImpl::I18N(QStringLiteral(" : An error occurred while parsing the data.  The format is assumed "
                                              "to be different from the server.")));
    const std::shared_ptr<bool> alive = m_alive;
    OnError();
    if (!*alive)
        return;
    ReleaseFormWaitCursor();
    if (!m_nAsync)
        SignalCompletion();
}
