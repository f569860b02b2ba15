// Bulk downloads of the network data source: a file packet announces a server and a
// path, the data source fetches the gzip file over a connection of its own, and the data
// is handed on as an answer (or written to the BulkFile path).
#include "QuorixNetDataSource/QuorixNetDataSourceImpl.h"

#include "BulkSocket.h"
#include "FileBlock.h"
#include "FormControls/CommonUtil.h"
#include "GZip.h"
#include "Memory/MemoryImpl.h"
#include "RecordLayout.h"
#include "RuntimeInterfaces/DataSourceMessages.h"
#include "WireProtocol/LocalPacketHeader.h"
#include "platform/MessageBox.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTime>
#include <QtEndian>

#include <optional>

namespace {

constexpr qsizetype kAnnouncedBody = DeliveryBuffer::kBodyOffset; // 584
// The announcement's texts start at body byte 4.
constexpr qsizetype kAnnouncementOffset = 4;
constexpr int kBulkPathSize = 256;
constexpr int kBulkRequestSize = 277;
// Room in front of the unpacked data: the local header, the frame's 16 bytes and three
// body bytes, so that the data stands where an answer's records do.
constexpr qsizetype kBulkRoom = DeliveryBuffer::kBodyOffset + 3; // 587
// Body byte 2 of the re-injected answer: no message or error kind, so the records are
// read from body byte 3.
constexpr char kBulkDataMark = 0x01;

// The counted texts of an announcement: host, port, path, receive-buffer size, flag.
std::optional<QList<QByteArray>> announcement(const BYTE* p, qsizetype n)
{
    QList<QByteArray> texts;
    qsizetype at = kAnnouncedBody + kAnnouncementOffset;
    for (int i = 0; i < 5; ++i) {
        if (at + 2 > n)
            return std::nullopt;
        const qsizetype count = qFromBigEndian<quint16>(p + at);
        at += 2;
        if (at + count > n)
            return std::nullopt;
        texts << QByteArray(reinterpret_cast<const char*>(p) + at, count);
        at += count;
    }
    return texts;
}

int decimal(const QByteArray& text)
{
    return text.trimmed().toInt();
}

QByteArray bulkRequest(const QByteArray& path)
{
    QByteArray request(kBulkRequestSize, '\0');
    qToBigEndian<quint32>(quint32(kBulkRequestSize - 1), request.data());
    request[4] = char(0xD3);
    request[5] = char(0x7F);
    request.replace(8, 4, "1000");
    request.replace(16, path.size(), path);
    return request;
}

} // namespace

int CQuorixNetDataSourceImpl::BulkConnect(const QByteArray& host, int port)
{
    return CBulkSocket::Connect(host, port, m_nBulkConnectTimeoutMs);
}

void CQuorixNetDataSourceImpl::OnDsFilePacket(WPARAM wParam, BYTE* p)
{
    const qsizetype n = qsizetype(wParam);
    const std::optional<QList<QByteArray>> texts = p ? announcement(p, n) : std::nullopt;
    if (!texts) {
        recordlayout::Log(__LINE__, CLog::LOG_WARNING,
                          QStringLiteral("A bulk announcement of %1 bytes does not hold its five texts.").arg(n));
        FreePacket(p);
        return;
    }
    QByteArray prefix(reinterpret_cast<const char*>(p), kAnnouncedBody);
    FreePacket(p);
    const QByteArray& path = texts->at(2);
    if (path.size() > kBulkPathSize) {
        recordlayout::Log(__LINE__, CLog::LOG_ERROR,
                          QStringLiteral("A bulk path of %1 bytes is refused.").arg(path.size()));
        return;
    }
    if (decimal(texts->at(4)) == 1)
        LocalPacketHeader::writeInt(reinterpret_cast<BYTE*>(prefix.data()), LocalPacketHeader::kSelectorOffset, 1);
    if (m_pBulkSocket) {
        AfxMessageBox(QStringLiteral("You are currently receiving another bulk message."));
        return;
    }
    RunBulkDownload(texts->at(0), decimal(texts->at(1)), path, decimal(texts->at(3)), prefix);
}

void CQuorixNetDataSourceImpl::RunBulkDownload(const QByteArray& host, int port, const QByteArray& path,
                                               int receiveBuffer, const QByteArray& savedPrefix)
{
    CBulkSocket socket;
    const int fd = BulkConnect(host, port);
    if (fd < 0) {
        recordlayout::Log(__LINE__, CLog::LOG_ERROR,
                          QStringLiteral("Connection to server failed for bulk session.(%1: %2)")
                              .arg(QString::fromLatin1(host))
                              .arg(port));
        return;
    }
    m_pBulkSocket = &socket;
    socket.Attach(fd);
    const QTime now = QTime::currentTime();
    QString temp = CMemoryImpl::GetTempDir();
    if (temp.isEmpty())
        temp = QDir::tempPath();
    socket.m_strTempFile = temp
        + QString::asprintf("/BulkData_%02d-%02d-%02d.zip", now.hour(), now.minute(), now.second());
    QDir().mkpath(QFileInfo(socket.m_strTempFile).absolutePath());
    bool received = socket.Send(bulkRequest(path));
    if (received) {
        socket.SetReceiveBufferSize(receiveBuffer);
        received = socket.ReceiveToFile(socket.m_strTempFile, m_nBulkReceiveTimeoutMs, kMaxTransferSize);
    }
    socket.Close();
    if (!received)
        recordlayout::Log(__LINE__, CLog::LOG_ERROR,
                          QStringLiteral("The bulk session ended before its data was complete.(%1: %2)")
                              .arg(QString::fromLatin1(host))
                              .arg(port));
    QByteArray data;
    if (received && socket.m_bComplete)
        data = UnpackGzFile(socket.m_strTempFile, kBulkRoom, kMaxTransferSize);
    QFile::remove(socket.m_strTempFile);
    m_pBulkSocket = nullptr;

    if (data.isEmpty()) {
        ReleaseFormWaitCursor();
        return;
    }
    if (m_strBulkFile.isEmpty()) {
        // Handed on as an answer: the saved headers, marked as a result of type 'U', the
        // size in front of the frame header, and the data where an answer's records stand.
        data.replace(0, kAnnouncedBody, savedPrefix);
        data[24] = 'U';
        LocalPacketHeader::writeInt(reinterpret_cast<BYTE*>(data.data()), 28, 0);
        qToLittleEndian<quint32>(quint32(data.size()), data.data() + DeliveryBuffer::kPrefixOffset);
        data[kAnnouncedBody + 2] = kBulkDataMark;
        const qsizetype total = data.size();
        auto* packet = new (std::nothrow) BYTE[size_t(total) + 1];
        if (!packet) {
            ReleaseFormWaitCursor();
            return;
        }
        std::memcpy(packet, data.constData(), size_t(total));
        packet[total] = 0;
        m_pendingPackets.insert(packet);
        if (!PostMessage(m_hWnd, WM_DS_PACKET, WPARAM(total), reinterpret_cast<LPARAM>(packet)))
            FreePacket(packet);
        return;
    }
    // The data lands whole or not at all: the file there stays as it was until it is complete.
    const QString target = LocalFilePath(m_strBulkFile);
    if (target.isEmpty() || !CCommonUtil::GetInstance().CreateFolderPath(target)
        || !WriteFileAtomically(target, data.mid(kBulkRoom)))
        recordlayout::Log(__LINE__, CLog::LOG_ERROR,
                          QStringLiteral("Failed to create file to save Bulk Data.('%1')").arg(m_strBulkFile));
    SetError('U', 0, GetErrText());
    const std::shared_ptr<bool> alive = m_alive;
    OnError();
    if (*alive)
        ReleaseFormWaitCursor();
}
