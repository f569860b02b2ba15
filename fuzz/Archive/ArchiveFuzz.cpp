// The archive reader with arbitrary bytes, read as a tagged stream: a tag byte says what
// comes next (an integer or floating-point number of each size, a text, raw bytes, a count
// to check, a change of the narrow code page), and the stream is read until it ends or the
// archive fails. Checked: numbers are the little-endian bytes at their place, a text is
// what its length prefix and its bytes say (UTF-16LE or the narrow page), a count passes
// exactly when it fits in the bytes left, nothing is read past the input; after the first
// failure the status and the place stay and every read gives zero or an empty text. What
// was read, written again with the archive writer, reads back to the same values and the
// same bytes, and so does the file written with WriteArchiveFile; ReadArchiveFile agrees
// with the reading in memory.
// Seeds: tagged streams written with Python in the archive's byte format (numbers of each
// size, short, long and 64-bit-length texts, UTF-16 and 949 and 1258 texts, raw bytes and
// counts) and two cut short.
#include "FuzzSupport.h"

#include "platform/Archive.h"
#include "platform/Object.h"

#include <QFile>
#include <QList>
#include <QTemporaryDir>
#include <QtEndian>

#include <cstring>

namespace {

enum Tag : quint8 {
    Int8,
    UInt8,
    Int16,
    UInt16,
    Int32,
    UInt32,
    Int64,
    UInt64,
    Float,
    Double,
    Text,
    Raw,   // a length byte, then that many bytes
    Count, // a 32-bit count and the fewest bytes an element takes, for CheckCount
    Page,  // a byte choosing the narrow code page of the texts after it
    TagCount
};

const UINT kPages[] = {CP_KOREAN, CP_VIETNAMESE, CP_UTF8, CP_UTF16LE};

struct Value {
    quint8 tag = 0;
    quint64 bits = 0; // a number's bytes, the raw length, the count or the page choice
    quint8 extra = 0; // a count's element size
    QString text;
    QByteArray raw;
    bool operator==(const Value&) const = default;
};

qsizetype placeOf(const CArchive& ar)
{
    return ar.Data().size() - ar.BytesLeft();
}

quint64 littleEndianAt(const QByteArray& data, qsizetype at, int size)
{
    quint64 value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | uchar(data[at + i]);
    return value;
}

// A text's prefix as the format describes it: its size in bytes and the text's length and
// kind, or false when the data ends inside it.
bool parseTextPrefix(const QByteArray& data, qsizetype at, qsizetype& prefix, quint64& length, bool& wide)
{
    const auto have = [&](qsizetype n) { return at + prefix + n <= data.size(); };
    prefix = 0;
    wide = false;
    const auto take = [&](int size) {
        const quint64 v = littleEndianAt(data, at + prefix, size);
        prefix += size;
        return v;
    };
    if (!have(1))
        return false;
    length = take(1);
    if (length < 0xFF)
        return true;
    if (!have(2))
        return false;
    length = take(2);
    if (length == 0xFFFE) {
        wide = true;
        if (!have(1))
            return false;
        length = take(1);
        if (length < 0xFF)
            return true;
        if (!have(2))
            return false;
        length = take(2);
    }
    if (length < 0xFFFF)
        return true;
    if (!have(4))
        return false;
    length = take(4);
    if (length < 0xFFFFFFFFu)
        return true;
    if (!have(8))
        return false;
    length = take(8);
    return true;
}

template <typename T> quint64 bitsOf(T value)
{
    quint64 bits = 0;
    std::memcpy(&bits, &value, sizeof value);
    return bits;
}

template <typename T> Value readNumber(CArchive& ar, quint8 tag)
{
    const bool wasOk = ar.IsOk();
    const qsizetype at = placeOf(ar);
    T value;
    std::memset(&value, 0x5A, sizeof value);
    ar >> value;
    if (ar.IsOk()) {
        FUZZ_CHECK(placeOf(ar) == at + qsizetype(sizeof(T)));
        FUZZ_CHECK(bitsOf(value) == littleEndianAt(ar.Data(), at, int(sizeof(T))));
    } else {
        FUZZ_CHECK(bitsOf(value) == 0);
        FUZZ_CHECK(placeOf(ar) == at);
        if (wasOk)
            FUZZ_CHECK(ar.BytesLeft() < qsizetype(sizeof(T)));
    }
    return {tag, bitsOf(value), 0, {}, {}};
}

Value readText(CArchive& ar, UINT page)
{
    const bool wasOk = ar.IsOk();
    const qsizetype at = placeOf(ar);
    qsizetype prefix = 0;
    quint64 length = 0;
    bool wide = false;
    const bool prefixFits = parseTextPrefix(ar.Data(), at, prefix, length, wide);
    const quint64 left = prefixFits ? quint64(ar.Data().size() - at - prefix) : 0;
    const bool fits = prefixFits && length <= left && (!wide || length * 2 <= left);

    QString text = QStringLiteral("not read");
    ar >> text;
    if (!wasOk) {
        FUZZ_CHECK(text.isEmpty());
        FUZZ_CHECK(placeOf(ar) == at);
        return {Text, 0, 0, {}, {}};
    }
    FUZZ_CHECK(ar.IsOk() == fits);
    if (!fits) {
        FUZZ_CHECK(text.isEmpty());
        return {Text, 0, 0, {}, {}};
    }
    const qsizetype start = at + prefix;
    const QByteArray body = ar.Data().mid(start, qsizetype(wide ? length * 2 : length));
    FUZZ_CHECK(placeOf(ar) == start + body.size());
    if (wide) {
        FUZZ_CHECK(text.size() == qsizetype(length));
        for (qsizetype i = 0; i < text.size(); ++i)
            FUZZ_CHECK(text.at(i).unicode() == quint16(littleEndianAt(body, 2 * i, 2)));
    } else {
        FUZZ_CHECK(text == FromAnsi(body, page));
    }
    return {Text, 0, 0, text, {}};
}

Value readRaw(CArchive& ar)
{
    quint8 length = 0;
    ar >> length;
    const bool wasOk = ar.IsOk();
    const qsizetype at = placeOf(ar);
    QByteArray raw(length, char(0x5A));
    const bool read = ar.Read(raw.data(), raw.size());
    FUZZ_CHECK(read == ar.IsOk());
    if (read) {
        FUZZ_CHECK(raw == ar.Data().mid(at, length));
    } else {
        FUZZ_CHECK(raw.count('\0') == raw.size());
        FUZZ_CHECK(placeOf(ar) == at);
        if (wasOk)
            FUZZ_CHECK(ar.BytesLeft() < length);
    }
    return {Raw, length, 0, {}, read ? raw : QByteArray()};
}

Value readCount(CArchive& ar)
{
    qint32 count = 0;
    quint8 minimum = 0;
    ar >> count >> minimum;
    const bool wasOk = ar.IsOk();
    const qsizetype left = ar.BytesLeft();
    const bool passes = ar.CheckCount(count, minimum);
    if (!wasOk) {
        FUZZ_CHECK(!passes);
    } else {
        const bool fits = count >= 0 && (minimum == 0 || qint64(count) * minimum <= left);
        FUZZ_CHECK(passes == fits);
        FUZZ_CHECK(ar.IsOk() == fits);
        if (!fits)
            FUZZ_CHECK(ar.GetStatus() == CArchive::badFormat);
    }
    FUZZ_CHECK(ar.BytesLeft() == left);
    return {Count, quint64(quint32(count)), minimum, {}, {}};
}

// Reads the stream until its end or the first failure; the values read in full.
QList<Value> readStream(CArchive& ar)
{
    QList<Value> values;
    UINT page = CP_KOREAN;
    while (ar.IsOk() && ar.BytesLeft() > 0) {
        quint8 tag = 0;
        ar >> tag;
        tag %= TagCount;
        Value value;
        switch (Tag(tag)) {
        case Int8: value = readNumber<qint8>(ar, tag); break;
        case UInt8: value = readNumber<quint8>(ar, tag); break;
        case Int16: value = readNumber<qint16>(ar, tag); break;
        case UInt16: value = readNumber<quint16>(ar, tag); break;
        case Int32: value = readNumber<qint32>(ar, tag); break;
        case UInt32: value = readNumber<quint32>(ar, tag); break;
        case Int64: value = readNumber<qint64>(ar, tag); break;
        case UInt64: value = readNumber<quint64>(ar, tag); break;
        case Float: value = readNumber<float>(ar, tag); break;
        case Double: value = readNumber<double>(ar, tag); break;
        case Text: value = readText(ar, page); break;
        case Raw: value = readRaw(ar); break;
        case Count: value = readCount(ar); break;
        case Page: {
            quint8 choice = 0;
            ar >> choice;
            page = kPages[choice % std::size(kPages)];
            ar.SetNarrowCodePage(page);
            value = {Page, choice, 0, {}, {}};
            break;
        }
        case TagCount: break;
        }
        if (ar.IsOk())
            values.append(value);
    }
    return values;
}

// After a failure the archive stays as it is and every read gives nothing.
void checkFailedStaysFailed(CArchive& ar)
{
    const CArchive::Status status = ar.GetStatus();
    const QString reason = ar.ErrorString();
    const qsizetype left = ar.BytesLeft();
    FUZZ_CHECK(status != CArchive::ok);
    FUZZ_CHECK(!reason.isEmpty());
    readNumber<qint8>(ar, Int8);
    readNumber<quint16>(ar, UInt16);
    readNumber<qint32>(ar, Int32);
    readNumber<double>(ar, Double);
    readText(ar, CP_KOREAN);
    char byte = 'x';
    FUZZ_CHECK(!ar.Read(&byte, 1) && byte == '\0');
    FUZZ_CHECK(!ar.CheckCount(0, 1));
    ar.Fail(CArchive::badMode, QStringLiteral("a later failure"));
    FUZZ_CHECK(ar.GetStatus() == status);
    FUZZ_CHECK(ar.ErrorString() == reason);
    FUZZ_CHECK(ar.BytesLeft() == left);
}

template <typename T> void writeBits(CArchive& ar, quint64 bits)
{
    T value;
    std::memcpy(&value, &bits, sizeof value);
    ar << value;
}

void writeStream(CArchive& ar, const QList<Value>& values)
{
    for (const Value& value : values) {
        ar << value.tag;
        switch (Tag(value.tag)) {
        case Int8: writeBits<qint8>(ar, value.bits); break;
        case UInt8: writeBits<quint8>(ar, value.bits); break;
        case Int16: writeBits<qint16>(ar, value.bits); break;
        case UInt16: writeBits<quint16>(ar, value.bits); break;
        case Int32: writeBits<qint32>(ar, value.bits); break;
        case UInt32: writeBits<quint32>(ar, value.bits); break;
        case Int64: writeBits<qint64>(ar, value.bits); break;
        case UInt64: writeBits<quint64>(ar, value.bits); break;
        case Float: writeBits<float>(ar, value.bits); break;
        case Double: writeBits<double>(ar, value.bits); break;
        case Text: ar << value.text; break;
        case Raw:
            ar << quint8(value.raw.size());
            ar.Write(value.raw.constData(), value.raw.size());
            break;
        // The written stream is not as long as the one read: the count that passes in
        // every stream stands in for the one read.
        case Count: ar << qint32(0) << quint8(0); break;
        case Page: ar << quint8(value.bits); break;
        case TagCount: break;
        }
    }
}

// A count read from the input stands as zero in a written stream.
QList<Value> withCountsAsWritten(QList<Value> values)
{
    for (Value& value : values) {
        if (value.tag == Count)
            value = {Count, 0, 0, {}, {}};
    }
    return values;
}

// The stream as one serialized object, for the file functions.
class Stream : public CObject {
public:
    QList<Value> values;

    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring()) {
            writeStream(ar, values);
            return;
        }
        QList<Value> read = readStream(ar);
        if (ar.IsOk())
            values = read;
    }
};

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir folder;
    FUZZ_CHECK(folder.isValid());
    const QByteArray input = FuzzBytes(data, size);

    CArchive in(input);
    FUZZ_CHECK(in.IsLoading() && in.IsOk() && in.BytesLeft() == input.size());
    const QList<Value> values = readStream(in);
    const bool readWhole = in.IsOk();
    if (readWhole)
        FUZZ_CHECK(in.BytesLeft() == 0);
    else
        checkFailedStaysFailed(in);

    // What was read (all of it, or what came before the failure) written again reads back.
    CArchive out;
    writeStream(out, values);
    FUZZ_CHECK(out.IsStoring() && out.IsOk());
    CArchive again(out.Data());
    const QList<Value> reread = readStream(again);
    FUZZ_CHECK(again.IsOk() && again.BytesLeft() == 0);
    FUZZ_CHECK(reread == withCountsAsWritten(values));
    CArchive rewritten;
    writeStream(rewritten, reread);
    FUZZ_CHECK(rewritten.Data() == out.Data());

    // The same through files: reading answers as the archive in memory did and keeps the
    // object as it was on failure; what is written is what the archive wrote.
    const QString path = folder.filePath(QStringLiteral("stream.dat"));
    {
        QFile file(path);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        FUZZ_CHECK(file.write(input) == input.size());
    }
    Stream object;
    object.values = {Value{UInt8, 7, 0, {}, {}}};
    QString error;
    FUZZ_CHECK(ReadArchiveFile(path, object, &error) == readWhole);
    if (readWhole) {
        FUZZ_CHECK(object.values == values);
        FUZZ_CHECK(WriteArchiveFile(path, object, &error));
        FUZZ_CHECK(fileBytes(path) == out.Data());
    } else {
        FUZZ_CHECK(error.contains(path));
        FUZZ_CHECK(object.values.size() == 1 && object.values.first().bits == 7);
    }
    return 0;
}
