// File transfer of the network data source: downloads asked for by name (GETF, answered
// with file packets), uploads in chunks (PUTF) and files the server pushes under an id.
// Every size a server announces is checked before any byte is copied.
#include "QuorixNetDataSource/QuorixNetDataSourceImpl.h"

#include "FileBlock.h"
#include "FormControls/CommonUtil.h"
#include "GZip.h"
#include "Memory/MemoryImpl.h"
#include "RecordLayout.h"
#include "RuntimeInterfaces/IBindable.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "WireProtocol/LocalPacketHeader.h"
#include "platform/TextFile.h"

#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QtEndian>

#include <new>

namespace {

constexpr qsizetype kBody = DeliveryBuffer::kBodyOffset; // 584
// A file packet's data starts after the block and ends before the body's trailing byte
// (n - 793 for a body delivered as received, whose n counts 4 bytes past the body).
constexpr qsizetype kFileDataOffset = kBody + fileblock::kSize; // 788
constexpr qsizetype kFileDataTrail = kFileDataOffset + 1;
// A pushed chunk's data starts at body byte 14.
constexpr qsizetype kPushDataOffset = 14;
constexpr int kNoMemory = -102;
// Room in front of unpacked data, as a delivered packet has its headers.
constexpr qsizetype kUnpackRoom = LocalPacketHeader::kSize;

const QString kPastAnnounced = QStringLiteral("File data exceeds the announced size.");
const QString kSizeTooLarge = QStringLiteral("Announced file size too large.");
const QString kShortOfAnnounced = QStringLiteral("File data falls short of the announced size.");

// Puts a chunk at its place in the file's data, which grows to hold it: a gap that chunks
// left is zeros, never whatever the memory held.
void placeAt(QByteArray& data, qint64 at, const char* bytes, qint64 count)
{
    if (data.size() < at + count)
        data.append(QByteArray(qsizetype(at + count - data.size()), '\0'));
    std::memcpy(data.data() + at, bytes, size_t(count));
}

qint32 bodyLong(const BYTE* p, qsizetype k)
{
    return qFromBigEndian<qint32>(p + kBody + k);
}

// Writes the file, making its folders: a download into a folder not made yet still lands,
// whole or not at all (the installed file stays as it was until the new one is complete).
bool writeFile(const QString& path, const QByteArray& data)
{
    CCommonUtil::GetInstance().CreateFolderPath(path);
    return WriteFileAtomically(path, data);
}

// The unpacked name of a received gzip file: the full path without its extension (its
// last three characters); empty when the file name is too short to lose them, so that
// the name never climbs into the folder above.
QString unpackedName(const QString& fullPath)
{
    if (QFileInfo(fullPath).fileName().size() <= 3)
        return {};
    return fullPath.left(fullPath.size() - 3);
}

// Unpacks a received gzip file beside it. False when it did not unpack; *written
// tells whether the target could be written.
bool unpackBeside(const QString& fullPath, QString* target, bool* written)
{
    *target = unpackedName(fullPath);
    *written = false;
    if (target->isEmpty()) {
        recordlayout::Log(__LINE__, CLog::LOG_ERROR, QStringLiteral("No name to unpack '%1' to.").arg(fullPath));
        return false;
    }
    const QByteArray unpacked =
        UnpackGzFile(fullPath, kUnpackRoom, CQuorixNetDataSourceImpl::kMaxTransferSize);
    if (unpacked.isEmpty())
        return false;
    *written = writeFile(*target, QByteArray::fromRawData(unpacked.constData() + kUnpackRoom,
                                                          unpacked.size() - kUnpackRoom));
    if (!*written)
        recordlayout::Log(__LINE__, CLog::LOG_ERROR, QStringLiteral("Failed to create file.('%1')").arg(*target));
    return true;
}

} // namespace

QStringList CQuorixNetDataSourceImpl::TransferKeys() const
{
    QStringList keys;
    for (const auto& entry : m_transfers)
        keys << entry.first;
    return keys;
}

void CQuorixNetDataSourceImpl::DropAllTransfers()
{
    m_transfers.clear();
}

// ---- GETF

bool CQuorixNetDataSourceImpl::RequestFile(const QString& serverPath, const QString& localPath)
{
    if (LocalFilePath(localPath).isEmpty()) {
        recordlayout::Log(__LINE__, CLog::LOG_ERROR, QStringLiteral("Refused local path '%1'.").arg(localPath));
        return false;
    }
    m_strRouting = QStringLiteral("GETF");
    m_bCompress = 0;
    m_bEncrypt = 0;
    const QByteArray block = fileblock::Make(serverPath);
    // Entered under the path as the block carries it (and the answers return it), before
    // the request goes: a synchronous answer is handled inside the send.
    _tag_file_down_info& transfer =
        m_transfers[fileblock::Text(block.constData(), fileblock::kPathOffset, fileblock::kPathSize)];
    transfer = _tag_file_down_info();
    transfer.localPath = localPath;
    SendCustomData(block.constData(), int(block.size()), QString());
    return true;
}

void CQuorixNetDataSourceImpl::EndFilePacket(BYTE* p)
{
    FreePacket(p);
    ReleaseFormWaitCursor();
    if (!m_nAsync)
        SignalCompletion();
}

void CQuorixNetDataSourceImpl::RefuseTransfer(const QString& key, BYTE* p, const QString& text)
{
    FreePacket(p);
    m_transfers.erase(key);
    recordlayout::Log(__LINE__, CLog::LOG_ERROR, QStringLiteral("%1 (%2)").arg(text, key));
    ReleaseFormWaitCursor();
    SetError(GetMsgType(), kNoMemory, text);
    const std::shared_ptr<bool> alive = m_alive;
    OnError();
    if (*alive && !m_nAsync)
        SignalCompletion();
}

void CQuorixNetDataSourceImpl::OnFileBlock(BYTE* p, qsizetype n)
{
    if (n < kFileDataOffset) {
        recordlayout::Log(__LINE__, CLog::LOG_WARNING,
                          QStringLiteral("A file packet of %1 bytes holds no file block.").arg(n));
        EndFilePacket(p);
        return;
    }
    const char* block = reinterpret_cast<const char*>(p) + kBody;
    const QString key = fileblock::Text(block, fileblock::kPathOffset, fileblock::kPathSize);
    const auto found = m_transfers.find(key);
    const std::shared_ptr<bool> alive = m_alive;

    if (block[fileblock::kErrorFlagOffset] == '1') {
        const QString local = found != m_transfers.end() ? found->second.localPath : QStringLiteral("Unknown File");
        const QString error = fileblock::Text(block, fileblock::kErrorTextOffset, fileblock::kErrorTextSize);
        ReleaseFormWaitCursor();
        EventCall(QStringLiteral("OnFile"), nullptr, QStringLiteral("issis"), 1, key, local, 1, error);
        if (*alive)
            EndFilePacket(p);
        return;
    }
    if (found == m_transfers.end()) {
        EndFilePacket(p);
        return;
    }
    _tag_file_down_info& transfer = found->second;
    const qint64 total = fileblock::Number(block, fileblock::kTotalOffset, fileblock::kTotalSize);
    if (!transfer.started) {
        if (total < 0 || total > kMaxTransferSize) {
            RefuseTransfer(key, p, kSizeTooLarge);
            return;
        }
        transfer.started = true;
        transfer.data.clear();
        transfer.capacity = total;
        transfer.length = 0;
    }
    const qint64 count = qint64(n) - kFileDataTrail;
    if (count < 0 || transfer.length + count > transfer.capacity) {
        RefuseTransfer(key, p, kPastAnnounced);
        return;
    }
    placeAt(transfer.data, transfer.length, reinterpret_cast<const char*>(p) + kFileDataOffset, count);
    transfer.length += count;

    if (QByteArray(block + fileblock::kSentOffset, fileblock::kSentSize)
        != QByteArray(block + fileblock::kTotalOffset, fileblock::kTotalSize)) {
        EndFilePacket(p); // more chunks follow
        return;
    }

    // The last chunk: the file, and for a packed one the unpacked file beside it.
    const QString local = transfer.localPath;
    const QString fullPath = LocalFilePath(local);
    const bool packed = block[fileblock::kGzipOffset] == '1';
    // A plain file has its announced size: the last chunk of one that came short of it is
    // refused rather than written with zeros for the bytes that never came.
    if (!packed && transfer.length != transfer.capacity) {
        RefuseTransfer(key, p, kShortOfAnnounced);
        return;
    }
    if (!writeFile(fullPath, transfer.data)) {
        recordlayout::Log(__LINE__, CLog::LOG_ERROR, QStringLiteral("Failed to create file.('%1')").arg(fullPath));
        m_transfers.erase(found);
        EndFilePacket(p);
        return;
    }
    if (packed) {
        QString target;
        bool written = false;
        if (unpackBeside(fullPath, &target, &written) && !written)
            SetError('U', 0, GetErrText());
    }
    m_transfers.erase(found);
    ReleaseFormWaitCursor();
    EventCall(QStringLiteral("OnFile"), nullptr, QStringLiteral("issis"), 1, key, local, 0, QString());
    if (!*alive)
        return;
    if (IBindable* target = GetUpdateFuncPtr()) {
        target->UpdateBinded();
        if (!*alive)
            return;
    }
    SetError(GetMsgType(), 0, GetErrText());
    EndFilePacket(p);
}

// ---- PUTF

int CQuorixNetDataSourceImpl::SendFile(const QString& localPath, const QString& serverPath)
{
    m_strRouting = QStringLiteral("PUTF");
    m_bCompress = 0;
    m_bEncrypt = 0;
    const QString fullPath = LocalFilePath(localPath);
    QFile file(fullPath);
    if (fullPath.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        recordlayout::Log(__LINE__, CLog::LOG_ERROR, QStringLiteral("File Open Error(%1)").arg(localPath));
        return 0;
    }
    const qint64 size = file.size();
    const qint64 fullChunks = size / kFileChunkSize;
    const qint64 rest = size % kFileChunkSize;
    const qint64 chunks = fullChunks + (rest > 0 ? 1 : 0);

    QByteArray buffer = fileblock::Make(serverPath);
    fileblock::PutTotal(buffer, size);
    // The file's time as the file system keeps it (UTC); now when it cannot be read.
    const QDateTime written = QFileInfo(file).lastModified().toUTC();
    fileblock::PutTime(buffer, written.isValid() ? written : QDateTime::currentDateTime());
    buffer[fileblock::kGzipOffset] = '0';
    buffer[fileblock::kErrorFlagOffset] = '0';

    const std::shared_ptr<bool> alive = m_alive;
    qint64 sent = 0;
    for (qint64 chunk = 1; chunk <= chunks; ++chunk) {
        const qint64 length = chunk <= fullChunks ? kFileChunkSize : rest;
        const QByteArray data = file.read(length);
        if (data.size() != length) {
            recordlayout::Log(__LINE__, CLog::LOG_ERROR, QStringLiteral("File Read error"));
            file.close();
            QByteArray error = buffer.left(fileblock::kSize);
            error[fileblock::kErrorFlagOffset] = '1';
            fileblock::Put(error, fileblock::kErrorTextOffset, fileblock::kErrorTextSize, "file read error ");
            SendCustomData(error.constData(), int(error.size()), QString());
            if (*alive)
                ReleaseFormWaitCursor();
            return 0;
        }
        sent += length;
        fileblock::PutSent(buffer, sent);
        fileblock::PutChunk(buffer, int(chunk));
        const QByteArray request = buffer.left(fileblock::kSize) + data;
        SendCustomData(request.constData(), int(request.size()), QString());
        if (!*alive)
            return 0;
        if (chunk < chunks)
            QThread::msleep(3);
    }
    file.close();
    StopResponseTimer();
    m_bBusy = 0;
    if (IFormCtrl* form = GetFormCtrl())
        form->ResetWaitCursor();
    SetError('U', 0, GetErrText());
    return 1;
}

// ---- pushed files

bool CQuorixNetDataSourceImpl::SetVersionFileMa(const QString& seqNo, const QString& localPath)
{
    if (LocalFilePath(localPath).isEmpty()) {
        recordlayout::Log(__LINE__, CLog::LOG_ERROR, QStringLiteral("Refused local path '%1'.").arg(localPath));
        return false;
    }
    _tag_file_down_info& transfer = m_transfers[seqNo.trimmed()];
    transfer = _tag_file_down_info();
    transfer.localPath = localPath;
    return true;
}

void CQuorixNetDataSourceImpl::OnPushFile(BYTE* p, qsizetype n)
{
    const char kind = char(p[kBody]);
    const qsizetype header = kind == 'y' ? 5 : 13;
    if (n < kBody + header) {
        recordlayout::Log(__LINE__, CLog::LOG_WARNING,
                          QStringLiteral("A pushed file record of %1 bytes is cut short.").arg(n));
        EndFilePacket(p);
        return;
    }
    const QString key = QString::number(bodyLong(p, 1));
    const auto found = m_transfers.find(key);
    if (found == m_transfers.end()) {
        // Nothing waits for this id.
        if (kind == 'r')
            FreePacket(p);
        else
            EndFilePacket(p);
        return;
    }
    _tag_file_down_info& transfer = found->second;

    if (kind == 'r') {
        const qint64 size = bodyLong(p, 5);
        if (size < 0 || size > kMaxTransferSize) {
            RefuseTransfer(key, p, kSizeTooLarge);
            return;
        }
        // A second begin starts the file again. The data grows as its chunks come.
        transfer.started = true;
        transfer.data.clear();
        transfer.capacity = size;
        transfer.length = 0;
        FreePacket(p);
        return;
    }

    if (kind == 's') {
        const qint64 index = bodyLong(p, 5);
        const qint64 length = bodyLong(p, 9);
        const qint64 at = (index - 1) * kFileChunkSize;
        if (!transfer.started || index < 1 || length < 0 || kBody + kPushDataOffset + length > n
            || at + length > transfer.capacity) {
            RefuseTransfer(key, p, kPastAnnounced);
            return;
        }
        placeAt(transfer.data, at, reinterpret_cast<const char*>(p) + kBody + kPushDataOffset, length);
        transfer.length += length;
        EndFilePacket(p);
        return;
    }

    // 'y': the end. The file is written as it came, then unpacked beside it.
    const QString local = transfer.localPath;
    const QString fullPath = LocalFilePath(local);
    // As many bytes as the chunks brought, at most the announced size: zeros where chunks
    // left a gap, and past the last chunk when some overlapped.
    QByteArray file = transfer.data;
    file.resize(qsizetype(std::min(transfer.length, transfer.capacity)));
    if (file.size() > transfer.data.size())
        std::memset(file.data() + transfer.data.size(), 0, size_t(file.size() - transfer.data.size()));
    const bool saved = writeFile(fullPath, file);
    if (!saved)
        recordlayout::Log(__LINE__, CLog::LOG_ERROR, QStringLiteral("Failed to create file.('%1')").arg(fullPath));
    const int result = saved ? bodyLong(p, 1) : -1;
    m_transfers.erase(found);
    QString target;
    bool written = false;
    const std::shared_ptr<bool> alive = m_alive;
    if (saved && unpackBeside(fullPath, &target, &written))
        EventCall(QStringLiteral("OnFile"), nullptr, QStringLiteral("issis"), 1, target, local, result,
                  QStringLiteral("y"));
    if (!*alive)
        return;
    FreePacket(p);
    ReleaseFormWaitCursor();
}
