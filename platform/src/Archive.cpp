#include "platform/Archive.h"

#include "platform/Object.h"
#include "platform/PathChecks.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

// The mark in front of a UTF-16 text: FF, then the 16-bit value FFFE.
constexpr quint8 kLongLength = 0xFF;
constexpr quint16 kWideMark = 0xFFFE;
constexpr quint16 kLongerLength = 0xFFFF;
constexpr quint32 kLongestLength = 0xFFFFFFFFu;

QString defaultReason(CArchive::Status status)
{
    switch (status) {
    case CArchive::ok:
        return {};
    case CArchive::endOfFile:
        return QStringLiteral("the data ends before the object does");
    case CArchive::badFormat:
        return QStringLiteral("the data is damaged or of an unknown format");
    case CArchive::badMode:
        return QStringLiteral("the archive was used in the wrong direction");
    }
    return {};
}

// A regular file's whole bytes through one open, one fstat and reads into a buffer of its
// size: QFile's opening and reading asked the file's size three times, most of reading a
// small record. False, with nothing said, for anything else or any failure.
bool readRegularFile(const QByteArray& name, QByteArray& bytes)
{
    const int file = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return false;
    struct stat info {};
    bool whole = ::fstat(file, &info) == 0 && S_ISREG(info.st_mode);
    if (whole) {
        // The size is a start: a file that grows meanwhile is read to its end.
        bytes.resize(qsizetype(info.st_size) + 1);
        qsizetype done = 0;
        for (;;) {
            if (done == bytes.size())
                bytes.resize(2 * bytes.size());
            const ssize_t got = ::read(file, bytes.data() + done, size_t(bytes.size() - done));
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0) {
                whole = got == 0;
                break;
            }
            done += got;
        }
        bytes.resize(done);
    }
    ::close(file);
    return whole;
}

// The path with "/" for "\\" when that is absolute, clean and names no folder by its ending,
// else an empty text. Where each of its parts is there as written, ResolvePath gives such a
// path back unchanged.
QString cleanAbsolutePath(const QString& path)
{
    QString asWritten = path;
    asWritten.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (asWritten.startsWith(QLatin1Char('/')) && !asWritten.endsWith(QLatin1Char('/'))
        && QDir::cleanPath(asWritten) == asWritten)
        return asWritten;
    return {};
}

} // namespace

CArchive::CArchive() : m_mode(store)
{
    setCursor(0);
}

CArchive::CArchive(const QByteArray& bytes) : m_mode(load), m_bytes(bytes)
{
    setCursor(0);
}

// A copy shares the bytes until either writes: the fast ways of both start again from the
// bytes they hold, so that neither writes into bytes the other holds too.
CArchive::CArchive(const CArchive& other)
    : m_mode(other.m_mode), m_status(other.m_status), m_reason(other.m_reason), m_bytes(other.m_bytes),
      m_codePage(other.m_codePage)
{
    other.setCursor(other.position());
    setCursor(other.position());
}

CArchive& CArchive::operator=(const CArchive& other)
{
    if (this != &other) {
        m_mode = other.m_mode;
        m_status = other.m_status;
        m_reason = other.m_reason;
        m_bytes = other.m_bytes;
        m_codePage = other.m_codePage;
        other.setCursor(other.position());
        setCursor(other.position());
    }
    return *this;
}

void CArchive::setCursor(qsizetype position) const
{
    // Loading, the bytes are only read: the start of shared bytes is taken as it is.
    m_begin = const_cast<char*>(m_bytes.constData());
    m_at = m_begin + position;
    m_readEnd = m_begin;
    m_writeEnd = m_begin;
    if (m_mode == load && m_status == ok)
        m_readEnd = m_begin + m_bytes.size();
    // Shared bytes (a copy kept of them) are copied by the next room made, not written.
    else if (m_mode == store && m_bytes.isDetached())
        m_writeEnd = m_begin + m_bytes.size();
}

const QByteArray& CArchive::Data() const
{
    if (m_mode == store) {
        const qsizetype stored = position();
        if (m_bytes.size() != stored)
            m_bytes.resize(stored);
        // The bytes handed out may be kept: the next write makes room of its own first.
        m_begin = const_cast<char*>(m_bytes.constData());
        m_at = m_begin + stored;
        m_writeEnd = m_begin;
    }
    return m_bytes;
}

// The bytes grow by room of their own, doubling, and only the count stored moves for each
// number: a resize of the bytes for every number (written a few bytes at a time) was most
// of storing a record.
char* CArchive::room(qsizetype count)
{
    const qsizetype stored = position();
    if (m_bytes.size() - stored < count)
        m_bytes.resize(std::max(2 * m_bytes.size(), stored + count + 256));
    // Bytes Data() gave and a caller kept are copied before a write changes them.
    char* const data = m_bytes.isDetached() ? const_cast<char*>(m_bytes.constData()) : m_bytes.data();
    m_begin = data;
    m_writeEnd = data + m_bytes.size();
    char* const at = data + stored;
    m_at = at + count;
    return at;
}

void CArchive::Reserve(qsizetype count)
{
    if (m_mode != store || count <= 0 || m_writeEnd - m_at >= count)
        return;
    // The room's making moves the cursor past it: back to where the next write goes.
    room(count);
    m_at -= count;
}

QString CArchive::ErrorString() const
{
    return m_reason;
}

void CArchive::Fail(Status status, const QString& reason)
{
    if (m_status != ok || status == ok)
        return;
    m_status = status;
    m_reason = reason.isEmpty() ? defaultReason(status) : reason;
    // Every later read goes the full way, which gives zero.
    m_readEnd = m_begin;
}

bool CArchive::CheckCount(qint64 count, qsizetype minimumBytesEach)
{
    if (!IsOk())
        return false;
    if (count < 0 || (minimumBytesEach > 0 && count > BytesLeft() / minimumBytesEach)) {
        Fail(badFormat, QStringLiteral("a count of %1 elements does not fit in the %2 bytes left")
                            .arg(count)
                            .arg(BytesLeft()));
        return false;
    }
    return true;
}

bool CArchive::canWrite()
{
    if (m_mode != store) {
        Fail(badMode);
        return false;
    }
    return true;
}

void CArchive::Write(const void* data, qsizetype count)
{
    if (count <= 0)
        return;
    // Into the room there, as a number goes, when it holds the block.
    if (m_writeEnd - m_at >= count) {
        std::memcpy(m_at, data, size_t(count));
        m_at += count;
        return;
    }
    if (canWrite())
        std::memcpy(room(count), data, size_t(count));
}

bool CArchive::Read(void* data, qsizetype count)
{
    if (count <= 0)
        return IsOk();
    // Loading, nothing failed and the bytes are there: as a number is read.
    if (m_readEnd - m_at >= count) {
        std::memcpy(data, m_at, size_t(count));
        m_at += count;
        return true;
    }
    if (m_mode != load)
        Fail(badMode);
    else if (IsOk() && BytesLeft() < count)
        Fail(endOfFile);
    if (!IsOk()) {
        std::memset(data, 0, size_t(count));
        return false;
    }
    std::memcpy(data, m_at, size_t(count));
    m_at += count;
    return true;
}

// Numbers are copied in their own size here rather than through Write and Read: records are
// written and read a number at a time, and a look at the mode, the state and the room for
// each (with a call to make the room) was most of storing or loading one. The fast ways go
// into the operators themselves: a call of its own for each number was a part of its cost.
template <typename T> Q_ALWAYS_INLINE CArchive& CArchive::put(T value)
{
    if (m_writeEnd - m_at >= qsizetype(sizeof(T))) {
        qToLittleEndian(value, m_at);
        m_at += sizeof(T);
        return *this;
    }
    return putFully(value);
}

template <typename T> Q_ALWAYS_INLINE CArchive& CArchive::get(T& value)
{
    if (m_readEnd - m_at >= qsizetype(sizeof(T))) {
        value = qFromLittleEndian<T>(m_at);
        m_at += sizeof(T);
        return *this;
    }
    return getFully(value);
}

// What the fast way cannot take: the room grows, or the archive fails as every short or
// wrong-direction read or write does. Never inlined into the fast way: the room's making
// would give every number written a stack frame of its own.
template <typename T> Q_NEVER_INLINE CArchive& CArchive::putFully(T value)
{
    if (!canWrite())
        return *this;
    qToLittleEndian(value, room(sizeof(T)));
    return *this;
}

template <typename T> Q_NEVER_INLINE CArchive& CArchive::getFully(T& value)
{
    T little;
    Read(&little, sizeof little);
    value = T();
    return *this;
}

CArchive& CArchive::operator<<(qint8 value) { return put(value); }
CArchive& CArchive::operator<<(quint8 value) { return put(value); }
CArchive& CArchive::operator<<(qint16 value) { return put(value); }
CArchive& CArchive::operator<<(quint16 value) { return put(value); }
CArchive& CArchive::operator<<(qint32 value) { return put(value); }
CArchive& CArchive::operator<<(quint32 value) { return put(value); }
CArchive& CArchive::operator<<(qint64 value) { return put(value); }
CArchive& CArchive::operator<<(quint64 value) { return put(value); }
CArchive& CArchive::operator<<(float value) { return put(value); }
CArchive& CArchive::operator<<(double value) { return put(value); }

CArchive& CArchive::operator>>(qint8& value) { return get(value); }
CArchive& CArchive::operator>>(quint8& value) { return get(value); }
CArchive& CArchive::operator>>(qint16& value) { return get(value); }
CArchive& CArchive::operator>>(quint16& value) { return get(value); }
CArchive& CArchive::operator>>(qint32& value) { return get(value); }
CArchive& CArchive::operator>>(quint32& value) { return get(value); }
CArchive& CArchive::operator>>(qint64& value) { return get(value); }
CArchive& CArchive::operator>>(quint64& value) { return get(value); }
CArchive& CArchive::operator>>(float& value) { return get(value); }
CArchive& CArchive::operator>>(double& value) { return get(value); }

CArchive& CArchive::operator<<(const QString& text)
{
    if (!canWrite())
        return *this;
    // The mark, the length in the fewest of its sizes and the units go into one piece of room.
    uchar head[10] = {kLongLength, uchar(kWideMark & 0xFF), uchar(kWideMark >> 8)};
    qsizetype headBytes = 3;
    const auto length = quint64(text.size());
    if (length < kLongLength) {
        head[headBytes++] = uchar(length);
    } else {
        head[headBytes++] = kLongLength;
        if (length < kWideMark) {
            qToLittleEndian(quint16(length), head + headBytes);
            headBytes += 2;
        } else {
            qToLittleEndian(kLongerLength, head + headBytes);
            qToLittleEndian(quint32(length), head + headBytes + 2);
            headBytes += 6;
        }
    }
    const qsizetype count = headBytes + 2 * text.size();
    char* at;
    if (m_writeEnd - m_at >= count) {
        at = m_at;
        m_at += count;
    } else {
        at = room(count);
    }
    std::memcpy(at, head, size_t(headBytes));
    if (length > 0)
        qToLittleEndian<quint16>(text.utf16(), text.size(), at + headBytes);
    return *this;
}

bool CArchive::readTextLength(quint64& length, bool& wide)
{
    wide = false;
    quint8 shortLength = 0;
    *this >> shortLength;
    if (shortLength < kLongLength) {
        length = shortLength;
        return IsOk();
    }
    quint16 wordLength = 0;
    *this >> wordLength;
    if (wordLength == kWideMark) {
        wide = true;
        *this >> shortLength;
        if (shortLength < kLongLength) {
            length = shortLength;
            return IsOk();
        }
        *this >> wordLength;
    }
    if (wordLength < kLongerLength) {
        length = wordLength;
        return IsOk();
    }
    quint32 longLength = 0;
    *this >> longLength;
    if (longLength < kLongestLength) {
        length = longLength;
        return IsOk();
    }
    *this >> length;
    return IsOk();
}

CArchive& CArchive::operator>>(QString& text)
{
    text.clear();
    quint64 length = 0;
    bool wide = false;
    if (!readTextLength(length, wide))
        return *this;
    const quint64 bytes = wide ? length * 2 : length;
    if (length > quint64(BytesLeft()) || bytes > quint64(BytesLeft())) {
        Fail(endOfFile, QStringLiteral("a text of %1 characters is longer than the %2 bytes left")
                            .arg(length)
                            .arg(BytesLeft()));
        return *this;
    }
    const char* start = m_at;
    if (wide) {
        text.resize(qsizetype(length));
        qFromLittleEndian<quint16>(start, qsizetype(length), text.data());
    } else if (length == 0) {
        // What decoding no bytes gives (an empty text, not a null one), without decoding.
        text.resize(0);
    } else {
        text = FromAnsi(start, qsizetype(length), m_codePage);
    }
    m_at += qsizetype(bytes);
    return *this;
}

bool ReadArchiveFile(const QString& path, CObject& object, QString* errorText, bool* bytesRead)
{
    if (bytesRead)
        *bytesRead = false;
    if (PathHoldsNul(path)) {
        if (errorText)
            *errorText = QStringLiteral("Cannot read %1: a file name holds no NUL").arg(path);
        return false;
    }
    QByteArray bytes;
    // A clean absolute path is read as written first: where its file is, ResolvePath gives it
    // back unchanged, after a look at the file of its own.
    const QString asWritten = cleanAbsolutePath(path);
    const bool read = !asWritten.isEmpty() && readRegularFile(QFile::encodeName(asWritten), bytes);
    const QString resolved = read ? asWritten : ResolvePath(path);
    if (!read && !readRegularFile(QFile::encodeName(resolved), bytes)) {
        // Anything but a regular file that opens, and every failure, as QFile reads it and
        // says what went wrong.
        QFile file(resolved);
        // Read whole at once: no read buffer to fill and copy again.
        if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
            if (errorText)
                *errorText = QStringLiteral("Cannot read %1: %2").arg(path, file.errorString());
            return false;
        }
        bytes = file.readAll();
        if (file.error() != QFileDevice::NoError) {
            if (errorText)
                *errorText = QStringLiteral("Cannot read %1: %2").arg(path, file.errorString());
            return false;
        }
    }
    if (bytesRead)
        *bytesRead = true;
    CArchive archive(bytes);
    object.Serialize(archive);
    if (!archive.IsOk()) {
        if (errorText)
            *errorText = QStringLiteral("Cannot read %1: %2").arg(path, archive.ErrorString());
        return false;
    }
    return true;
}

bool WriteArchiveFile(const QString& path, CObject& object, QString* errorText)
{
    CArchive archive;
    object.Serialize(archive);
    if (!archive.IsOk()) {
        if (errorText)
            *errorText = QStringLiteral("Cannot write %1: %2").arg(path, archive.ErrorString());
        return false;
    }
    return WriteFileAtomically(path, archive.Data(), errorText);
}
