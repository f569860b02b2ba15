// Image files converted by their extensions: Qt's readers and writers, and the capture's
// own GIF encoder and a plain TGA writer where Qt has no writer.
#include "ChartKernel/CaptureWndToFile.h"
#include "ChartKernel/OutsidePrograms.h"

#include "gdi/BitmapFile.h"

#include "platform/AtomicFile.h"
#include "platform/Paths.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QSet>

#include <cstring>

namespace {

// An icon can be read but not written, so "ico" is missing from the second set.
const QSet<QString> kReadable = {"bmp", "tga", "jpg", "jpeg", "gif", "png", "tif", "tiff", "ico"};
const QSet<QString> kWritable = {"bmp", "tga", "jpg", "jpeg", "gif", "png", "tif", "tiff"};

QString ExtensionOf(const QString& path)
{
    return QFileInfo(path).suffix().toLower();
}

// Maps the short extensions to Qt's format names; the others already match.
QByteArray QtFormatOf(const QString& extension)
{
    if (extension == QLatin1String("jpg"))
        return "jpeg";
    if (extension == QLatin1String("tif"))
        return "tiff";
    return extension.toLatin1();
}

// At most 256 colours, as an 8-bit image of the capture's encoder.
QByteArray GifBytes(const QImage& image)
{
    const QImage indexed = image.convertToFormat(QImage::Format_Indexed8);
    CCaptureWndToFile gif;
    if (indexed.isNull() || !gif.Create(DWORD(indexed.width()), DWORD(indexed.height()), 8, 0))
        return {};
    RGBQUAD* palette = gif.GetPalette();
    const QList<QRgb> colours = indexed.colorTable();
    // The palette has 256 entries, and its RGBQUAD stores blue first, unlike QRgb, so the channels
    // are assigned by name.
    for (qsizetype i = 0; i < colours.size() && i < 256; ++i)
        palette[i] = RGBQUAD{BYTE(qBlue(colours[i])), BYTE(qGreen(colours[i])), BYTE(qRed(colours[i])), 0};
    const DWORD stride = DibRowBytes(8, indexed.width());
    // The encoder's bitmap is stored bottom-up, so in an image of 10 rows the top one goes to row
    // 9. Rows are placed by the padded stride, but just the width in pixels is copied, since
    // source and destination padding may differ.
    for (int y = 0; y < indexed.height(); ++y)
        std::memcpy(gif.GetBits() + DWORD(indexed.height() - 1 - y) * stride, indexed.constScanLine(y),
                    size_t(indexed.width()));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // An empty array signals failure, which SaveImageToFile tests before writing.
    return gif.EncodeGIF(&buffer) ? bytes : QByteArray();
}

// An uncompressed true-colour TGA: 18 header bytes, then rows bottom-up as blue, green,
// red and alpha.
QByteArray TgaBytes(const QImage& image)
{
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    QByteArray bytes(18, '\0');
    bytes[2] = 2; // uncompressed true colour
    // Sizes are 16-bit, low byte first: a width of 800 is stored as 0x20, 0x03.
    bytes[12] = char(pixels.width() & 0xFF);
    bytes[13] = char((pixels.width() >> 8) & 0xFF);
    bytes[14] = char(pixels.height() & 0xFF);
    bytes[15] = char((pixels.height() >> 8) & 0xFF);
    bytes[16] = 32;
    bytes[17] = 8; // eight alpha bits, origin at the bottom left
    // Starts at the last row to match the bottom-left origin declared in the header.
    for (int y = pixels.height() - 1; y >= 0; --y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            bytes.append(char(qBlue(line[x])));
            bytes.append(char(qGreen(line[x])));
            bytes.append(char(qRed(line[x])));
            bytes.append(char(qAlpha(line[x])));
        }
    }
    return bytes;
}

// The format is passed explicitly because the writer gets an open device rather than a file name.
// The target is completed by commit, and a failed write is cancelled first so that partial output
// doesn't become the file.
bool WriteWithQt(const QImage& image, const QString& path, const QByteArray& format, int quality)
{
    CAtomicFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&file, format);
    writer.setQuality(quality);
    if (!writer.write(image)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace

int SaveImageFileToNewFile(const QString& source, const QString& target)
{
    const QString from = ExtensionOf(source);
    const QString to = ExtensionOf(target);
    // Both extensions are checked before anything is read, so an unsupported target costs no
    // decoding.
    if (!kReadable.contains(from) || !kWritable.contains(to))
        return 0;
    QImageReader reader(ResolvePath(source), QtFormatOf(from));
    const QImage image = reader.read();
    if (image.isNull())
        return 0;
    // -1 asks Qt for its default quality.
    return SaveImageToFile(image, target, -1);
}

// Returns 1 when the file was written and 0 for a null image, an unsupported extension or a failed
// write. The extension of the target alone picks the encoder.
int SaveImageToFile(const QImage& image, const QString& target, int jpegQuality)
{
    const QString to = ExtensionOf(target);
    if (image.isNull() || !kWritable.contains(to))
        return 0;
    const QString path = ResolvePath(target);
    if (to == QLatin1String("gif") || to == QLatin1String("tga")) {
        const QByteArray bytes = to == QLatin1String("gif") ? GifBytes(image) : TgaBytes(image);
        // GIF and TGA headers hold 16-bit sizes; a width of 65536 would be stored as 0, so larger
        // images are refused.
        return !bytes.isEmpty() && image.width() <= 0xFFFF && image.height() <= 0xFFFF
                       && dib::WriteWholeFile(path, bytes)
                   ? 1
                   : 0;
    }
    // The caller's quality is meant for JPEG alone; Qt would also apply it to other formats, such
    // as PNG compression, so those get the default.
    const bool jpeg = to == QLatin1String("jpg") || to == QLatin1String("jpeg");
    return WriteWithQt(image, path, QtFormatOf(to), jpeg ? jpegQuality : -1) ? 1 : 0;
}
