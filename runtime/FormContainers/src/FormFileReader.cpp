#include "FormContainers/FormFileReader.h"

#include "CommonKit/XmlParser.h"
#include "PackCodec/ICompress.h"
#include "platform/Paths.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace formcontainers {

namespace {

constexpr char kPackedMagic[] = "kelvaXML";
constexpr qsizetype kPackedMagicSize = 8;
// The bytes a packed file replaces: the bzip2 stream head with block size 1 and the
// magic of the first block.
constexpr char kBzip2Head[] = "BZh11AY&SY";
constexpr qsizetype kHeadSize = 10;
// Form files are small; a packed file beyond this is not read into memory at all.
constexpr qint64 kMaxPackedSize = 64 * 1024 * 1024;

void SetError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

// The unpacked bytes after the byte-order mark, as UTF-16 little-endian text.
QString UnpackedText(const BYTE* data, UINT size)
{
    if (size <= 2)
        return {};
    QStringDecoder decoder(QStringDecoder::Utf16LE, QStringDecoder::Flag::Stateless);
    return decoder(QByteArrayView(reinterpret_cast<const char*>(data) + 2, qsizetype(size) - 2));
}

FormFileRead ReadPacked(QFile& file, const QString& path, ICompress* compress, CXmlParser& parser, QString* error)
{
    const qint64 length = file.size();
    if (length < kHeadSize) {
        SetError(error, QStringLiteral("%1 is too short for a packed form file").arg(path));
        return FormFileRead::Failed;
    }
    if (length > kMaxPackedSize) {
        SetError(error, QStringLiteral("%1 is too large for a packed form file").arg(path));
        return FormFileRead::Failed;
    }
    QByteArray buffer(qsizetype(length), '\0');
    const qint64 rest = length - kHeadSize;
    if (file.read(buffer.data() + kHeadSize, rest) != rest) {
        SetError(error, QStringLiteral("%1 could not be read to its end").arg(path));
        return FormFileRead::Failed;
    }
    file.close();
    std::memcpy(buffer.data(), kBzip2Head, kHeadSize);
    if (!compress) {
        SetError(error, QStringLiteral("%1 is packed and no decompressor is available").arg(path));
        return FormFileRead::Failed;
    }
    BYTE* unpacked = nullptr;
    UINT unpackedSize = 0;
    if (!compress->Decompress(&unpacked, &unpackedSize, reinterpret_cast<const BYTE*>(buffer.constData()),
                              UINT(buffer.size())) ||
        !unpacked) {
        std::free(unpacked);
        SetError(error, QStringLiteral("%1 is not a valid packed form file").arg(path));
        return FormFileRead::Failed;
    }
    const QString text = UnpackedText(unpacked, unpackedSize);
    std::free(unpacked);
    if (!parser.loadXML(text))
        SetError(error, parser.GetError());
    return FormFileRead::Read;
}

} // namespace

FormFileRead ReadFormFile(const QString& path, ICompress* compress, CXmlParser& parser, QString* error)
{
    parser.Close();
    QFile file(ResolvePath(path));
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        SetError(error, QStringLiteral("cannot open %1: %2").arg(path, file.errorString()));
        return FormFileRead::NotOpened;
    }
    // A short file reads as zeros after its end.
    char head[kHeadSize] = {};
    const qint64 got = std::max<qint64>(file.read(head, kHeadSize), 0);
    if (std::memcmp(head, kPackedMagic, kPackedMagicSize) == 0)
        return ReadPacked(file, path, compress, parser, error);
    // A plain file is parsed from the bytes of this open (the parser's own open of the path
    // would look it up and read it again).
    const QByteArray bytes = QByteArray(head, qsizetype(got)) + file.readAll();
    file.close();
    if (!parser.OpenBytes(bytes, path)) {
        SetError(error, parser.GetError());
        return FormFileRead::Failed;
    }
    return FormFileRead::Read;
}

} // namespace formcontainers
