#pragma once

#include "platform/CodePage.h"
#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <QByteArray>
#include <QString>

#include <QtGlobal>

class CObject;

// The byte format of serialized objects, so that files written by the terminal on any
// system stay readable: integers and floating-point numbers little-endian in their own
// sizes, texts as length-prefixed strings.
//
// Text is written as UTF-16LE after the mark FF FE FF, then its length in characters: one
// byte below 255; else FF and a 16-bit length below 0xFFFE; else FF FF FF and a 32-bit
// length. A length without the mark introduces an 8-bit text in the archive's narrow code
// page (949 unless set), converted on reading.
//
// An archive either stores into memory or loads from bytes. Nothing throws: the first
// failure (the data ends early, a length or count that cannot be right, an operation of the
// wrong direction) is kept, every later read gives zero or an empty text, and IsOk() turns
// false. A caller reads a whole object and uses it only when IsOk() is still true.
class KAVRA_EXPORT CArchive {
public:
    enum Mode { store = 0, load = 1 };
    enum Status {
        ok = 0,
        endOfFile,  // the data ends before what is read
        badFormat,  // a length, count or version that the data cannot hold or the reader not know
        badMode,    // a read on a storing archive or a write on a loading one
    };

    // A storing archive: everything written is collected in Data().
    CArchive();
    // A loading archive over the given bytes.
    explicit CArchive(const QByteArray& bytes);

    bool IsLoading() const { return m_mode == load; }
    bool IsStoring() const { return m_mode == store; }
    bool IsOk() const { return m_status == ok; }
    Status GetStatus() const { return m_status; }
    // A sentence that says what went wrong; empty while nothing did.
    QString ErrorString() const;
    // Marks the archive failed (the first failure is kept); for readers that find a
    // value they cannot accept, such as an unknown version.
    void Fail(Status status, const QString& reason = QString());

    // The code page of 8-bit texts on reading.
    void SetNarrowCodePage(UINT codePage) { m_codePage = codePage; }

    // Storing: the bytes written so far. Loading: the bytes being read.
    const QByteArray& Data() const;
    // Storing: room for count more bytes made at once, nothing written (a writer that knows
    // about how much it stores saves the room's growing by steps, a new block each). Loading:
    // nothing.
    void Reserve(qsizetype count);
    // Loading: how many bytes are still to be read.
    qsizetype BytesLeft() const { return m_bytes.size() - position(); }

    // Checks a count of elements read from the data against what is left: each element
    // takes at least minimumBytesEach. A negative count or one that cannot fit fails the
    // archive (badFormat) and gives false.
    bool CheckCount(qint64 count, qsizetype minimumBytesEach);

    CArchive& operator<<(qint8 value);
    CArchive& operator<<(quint8 value);
    CArchive& operator<<(qint16 value);
    CArchive& operator<<(quint16 value);
    CArchive& operator<<(qint32 value);
    CArchive& operator<<(quint32 value);
    CArchive& operator<<(qint64 value);
    CArchive& operator<<(quint64 value);
    CArchive& operator<<(float value);
    CArchive& operator<<(double value);
    CArchive& operator<<(const QString& text);
    // A bool has no single stored size; write it as the integer the format wants.
    CArchive& operator<<(bool) = delete;

    CArchive& operator>>(qint8& value);
    CArchive& operator>>(quint8& value);
    CArchive& operator>>(qint16& value);
    CArchive& operator>>(quint16& value);
    CArchive& operator>>(qint32& value);
    CArchive& operator>>(quint32& value);
    CArchive& operator>>(qint64& value);
    CArchive& operator>>(quint64& value);
    CArchive& operator>>(float& value);
    CArchive& operator>>(double& value);
    CArchive& operator>>(QString& text);
    CArchive& operator>>(bool&) = delete;

    // Raw bytes. Read copies exactly count bytes or fails (the destination is then zeroed).
    void Write(const void* data, qsizetype count);
    bool Read(void* data, qsizetype count);

    CArchive(const CArchive& other);
    CArchive& operator=(const CArchive& other);

private:
    bool canWrite();
    // Room for count more bytes at the end of what is stored, for the caller to copy into.
    char* room(qsizetype count);
    // A number in its own size: the fast way, one look at the room and a step of the cursor,
    // when nothing else is to be done; else the full way, which grows the room or fails the
    // archive.
    template <typename T> CArchive& put(T value);
    template <typename T> CArchive& get(T& value);
    template <typename T> CArchive& putFully(T value);
    template <typename T> CArchive& getFully(T& value);
    // Loading: the next byte to read. Storing: how many bytes are stored.
    qsizetype position() const { return m_at - m_begin; }
    // Points the cursor at the given position of the bytes the archive holds now, and sets
    // where the fast ways may go from there.
    void setCursor(qsizetype position) const;
    // Reads the length prefix of a text: its length in characters and whether it is UTF-16.
    bool readTextLength(quint64& length, bool& wide);

    Mode m_mode;
    Status m_status = ok;
    QString m_reason;
    // Storing: the bytes hold room beyond the bytes stored, which Data() drops.
    mutable QByteArray m_bytes;
    UINT m_codePage = CP_KOREAN;
    // The bytes' start and the next byte to read or write, as pointers: a number moves the
    // cursor alone (a position added to the start for each number, with the checks a checked
    // build makes of that sum, was most of a number's cost). The fast ways go up to the ends:
    // loading while nothing failed, the read end is the bytes' end (nothing is written);
    // storing, the write end is the end of the room made, written in place (nothing is read).
    // An end the fast way may not use is the start.
    mutable char* m_begin = nullptr;
    mutable char* m_at = nullptr;
    mutable char* m_readEnd = nullptr;
    mutable char* m_writeEnd = nullptr;
};

// Files that hold exactly one serialized object and nothing else. Paths are in Windows
// form (ResolvePath). Reading loads into the object only when the whole object was read;
// on failure the object is unchanged and *errorText says why. *bytesRead, when asked for,
// says whether the file was there and its bytes were read (a damaged file's too): a caller
// that tells a damaged file from a missing one need not look at the path again. Writing goes
// through a temporary file that replaces the old one only when complete.
KAVRA_EXPORT bool ReadArchiveFile(const QString& path, CObject& object, QString* errorText = nullptr,
                                  bool* bytesRead = nullptr);
KAVRA_EXPORT bool WriteArchiveFile(const QString& path, CObject& object, QString* errorText = nullptr);
