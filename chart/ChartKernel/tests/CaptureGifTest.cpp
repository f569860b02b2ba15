// Window captures as BMP files and the GIF encoder, whose files Python's imaging library
// (PIL) decodes.
#include "ChartKernel/CaptureWndToFile.h"
#include "ExternalTool.h"
#include "GdiTestSupport.h"

#include "platform/Window.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>

#include <cstring>
#include <vector>

namespace {

// A window that paints its client area with a picture of its size.
class PictureWindow : public QWidget {
public:
    explicit PictureWindow(QSize size)
    {
        resize(size);
        handle = RegisterWindow(this, nullptr);
        picture = QImage(size, QImage::Format_RGB32);
        picture.fill(Qt::white);
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawImage(0, 0, picture);
    }
    QImage picture;
    HWND handle = 0;
};

// The colour of a capture's pixel (x, y counted from the top), as written: blue, green, red.
QRgb CapturedPixel(const CCaptureWndToFile& capture, int x, int y)
{
    const BITMAPINFOHEADER& header = capture.GetHeader();
    const DWORD stride = DibRowBytes(24, header.biWidth);
    const BYTE* p = capture.GetBits() + DWORD(header.biHeight - 1 - y) * stride + DWORD(x) * 3;
    return qRgb(p[2], p[1], p[0]);
}

// An indexed image of the depth: colour i is (i, 255 - i, i / 2), pixel (x, y) from the top
// has index (x + 3 * y) mod the colour count.
void FillIndexed(CCaptureWndToFile& image, int width, int height, int bits)
{
    ASSERT_NE(image.Create(DWORD(width), DWORD(height), WORD(bits), 0), nullptr);
    const int colours = 1 << bits;
    RGBQUAD* palette = image.GetPalette();
    for (int i = 0; i < colours; ++i)
        palette[i] = RGBQUAD{BYTE(i / 2), BYTE(255 - i), BYTE(i), 0};
    const DWORD stride = DibRowBytes(bits, width);
    for (int y = 0; y < height; ++y) {
        BYTE* row = image.GetBits() + DWORD(height - 1 - y) * stride;
        for (int x = 0; x < width; ++x) {
            const int index = (x + 3 * y) % colours;
            if (bits == 8)
                row[x] = BYTE(index);
            else if (bits == 4)
                row[x / 2] |= BYTE(x % 2 ? index : index << 4);
            else
                row[x / 8] |= BYTE(index << (7 - x % 8));
        }
    }
}

// Python decodes the GIF and prints its size, then each pixel's colour as hex.
QByteArray DecodedByPil(const QString& path)
{
    const QString script = QStringLiteral(
        "import sys\n"
        "from PIL import Image\n"
        "im = Image.open(sys.argv[1])\n"
        "print(im.format, im.size[0], im.size[1])\n"
        "rgb = im.convert('RGB')\n"
        "print(''.join('%02x%02x%02x' % rgb.getpixel((x, y)) for y in range(im.size[1]) for x in range(im.size[0])))\n");
    const ToolRun run = runExternalTool(QStringLiteral(KAVRA_PYTHON3), {QStringLiteral("-c"), script, path});
    EXPECT_TRUE(run.ok()) << run.err.toStdString();
    return run.out;
}

QByteArray ExpectedPixels(int width, int height, int bits)
{
    QByteArray hex;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int i = (x + 3 * y) % (1 << bits);
            hex += QByteArray::number((i << 16) | ((255 - i) << 8) | (i / 2), 16).rightJustified(6, '0');
        }
    return hex;
}

// The LZW data of a GIF written by the encoder (one image, no local colour table): its
// packets' lengths and their bytes joined.
struct LzwData {
    int codeSize = 0;
    QList<int> packets;
    QByteArray bytes;
};

LzwData LzwOf(const QByteArray& gif, int bits)
{
    LzwData data;
    int at = 13 + 3 * (1 << bits) + 8 + 10;
    data.codeSize = quint8(gif[at++]);
    while (at < gif.size() && gif[at] != 0) {
        const int length = quint8(gif[at++]);
        data.packets << length;
        data.bytes += gif.mid(at, length);
        at += length;
    }
    return data;
}

} // namespace

TEST(CaptureWnd, ATenByTenWindowGivesA374ByteBmp)
{
    PictureWindow window(QSize(10, 10));
    window.picture.setPixelColor(0, 0, QColor(255, 0, 0));   // top left
    window.picture.setPixelColor(9, 9, QColor(0, 0, 255));   // bottom right
    window.picture.setPixelColor(3, 4, QColor(10, 20, 30));
    window.show();
    CCaptureWndToFile capture;
    ASSERT_EQ(capture.Capture(window.handle, 0), 1);
    EXPECT_EQ(capture.GetSize(), 40 + 320);
    EXPECT_EQ(CapturedPixel(capture, 3, 4), qRgb(10, 20, 30));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("window.bmp"));
    ASSERT_TRUE(capture.SaveFile(path, CCaptureWndToFile::TypeBmp));
    const QByteArray bmp = ReadWholeFile(path);
    ASSERT_EQ(bmp.size(), 374);
    EXPECT_EQ(bmp.left(54).toHex(), QByteArray("424d76010000000000003600000028000000"
                                               "0a0000000a0000000100180000000000400100"
                                               "0000000000000000000000000000000000"));
    // Rows bottom-up, 30 bytes of pixels and 2 of padding each: the blue corner first.
    EXPECT_EQ(bmp.mid(54 + 27, 3).toHex(), QByteArray("ff0000"));
    EXPECT_EQ(bmp.mid(54 + 9 * 32, 3).toHex(), QByteArray("0000ff"));
    EXPECT_EQ(bmp.mid(54 + 30, 2), QByteArray(2, '\0'));
    EXPECT_EQ(QImage::fromData(bmp, "BMP").pixel(0, 0) & 0xFFFFFF, 0xFF0000u);
}

TEST(CaptureWnd, ModeOneIs800By600CopiedOrStretched)
{
    const struct {
        QSize window;
        QPoint marker;   // a black 8 x 8 block in the window
        QPoint expected; // where its middle is in the picture
    } cases[] = {
        {{1024, 768}, {400, 300}, {404, 304}},  // copied one to one from the top left
        {{640, 480}, {320, 240}, {405, 305}},   // stretched: 1.25 both ways
        {{1024, 500}, {400, 250}, {404, 303}},  // the left 800 x 500, stretched downwards
    };
    for (const auto& c : cases) {
        PictureWindow window(c.window);
        QPainter(&window.picture).fillRect(QRect(c.marker, QSize(8, 8)), Qt::black);
        window.show();
        CCaptureWndToFile capture;
        ASSERT_EQ(capture.Capture(window.handle, 1), 1);
        EXPECT_EQ(capture.GetHeader().biWidth, 800);
        EXPECT_EQ(capture.GetHeader().biHeight, 600);
        EXPECT_EQ(CapturedPixel(capture, c.expected.x(), c.expected.y()), qRgb(0, 0, 0)) << c.window.width();
        EXPECT_EQ(CapturedPixel(capture, 10, 10), qRgb(255, 255, 255)) << c.window.width();
    }
    // Beyond 800 x 600 nothing of the window is in the picture.
    PictureWindow large(QSize(1024, 768));
    QPainter(&large.picture).fillRect(QRect(800, 0, 224, 768), Qt::black);
    large.show();
    CCaptureWndToFile capture;
    ASSERT_EQ(capture.Capture(large.handle, 1), 1);
    EXPECT_EQ(CapturedPixel(capture, 799, 0), qRgb(255, 255, 255));
}

TEST(CaptureWnd, FailuresAnswerFalseAndWriteNoFile)
{
    QTemporaryDir dir;
    CCaptureWndToFile capture;
    EXPECT_EQ(capture.Capture(0, 0), 0);
    EXPECT_EQ(capture.Capture(0x7FFFFFF0, 0), 0);
    const QString bmp = dir.filePath(QStringLiteral("none.bmp"));
    EXPECT_FALSE(capture.SaveFile(bmp, CCaptureWndToFile::TypeBmp)) << "no image";
    EXPECT_FALSE(QFile::exists(bmp));

    PictureWindow window(QSize(12, 7));
    window.show();
    ASSERT_EQ(capture.Capture(window.handle, 0), 1);
    // A capture is 24 bits: its GIF is refused.
    const QString gif = dir.filePath(QStringLiteral("window.gif"));
    EXPECT_FALSE(capture.SaveFile(gif, CCaptureWndToFile::TypeGif));
    EXPECT_FALSE(QFile::exists(gif));
    EXPECT_EQ(capture.GetLastError(), QStringLiteral("GIF Images must be 8 bit or less"));
    EXPECT_FALSE(capture.SaveFile(dir.filePath(QStringLiteral("window.x")), 2));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("window.x"))));
    EXPECT_FALSE(capture.SaveFile(dir.filePath(QStringLiteral("missing/window.bmp")), 0));
    EXPECT_FALSE(capture.EncodeGIF(nullptr));
    EXPECT_EQ(capture.GetLastError(), QStringLiteral("Can't open GIF for writing"));
    // An older file stays as it was when a new one is refused.
    QFile old(gif);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    EXPECT_FALSE(capture.SaveFile(gif, CCaptureWndToFile::TypeGif));
    EXPECT_EQ(ReadWholeFile(gif), QByteArray("old"));

    // A device that takes no bytes: the BMP is not reported as written.
    QBuffer full;
    full.open(QIODevice::ReadOnly);
    EXPECT_FALSE(capture.EncodeBMP(&full));

    // New images start zeroed: colour table and rows.
    CCaptureWndToFile blank;
    ASSERT_NE(blank.Create(5, 3, 8, 0), nullptr);
    const BYTE* block = reinterpret_cast<const BYTE*>(blank.GetPalette());
    EXPECT_TRUE(std::all_of(block, block + blank.GetSize() - 40, [](BYTE b) { return b == 0; }));
    EXPECT_EQ(blank.GetPaletteSize(), 1024u);
    EXPECT_EQ(blank.GetPixelIndex(9, 9), 0);
    EXPECT_EQ(blank.Create(0, 3, 8, 0), nullptr);
    EXPECT_EQ(blank.GetBits(), nullptr);
}

TEST(GifWriter, PythonDecodesEveryDepthAndNoPacketPassesTheLimit)
{
    QTemporaryDir dir;
    const struct {
        int bits, width, height;
        char flags;
        int codeSize;
    } cases[] = {
        {8, 1, 1, char(0xF7), 8}, {8, 97, 61, char(0xF7), 8}, {4, 37, 13, char(0xB3), 4}, {1, 19, 5, char(0x80), 2},
    };
    for (const auto& c : cases) {
        CCaptureWndToFile image;
        FillIndexed(image, c.width, c.height, c.bits);
        const QString path = dir.filePath(QStringLiteral("image%1x%2.gif").arg(c.bits).arg(c.width));
        ASSERT_TRUE(image.SaveFile(path, CCaptureWndToFile::TypeGif)) << c.bits;
        const QByteArray gif = ReadWholeFile(path);
        EXPECT_EQ(gif.left(6), QByteArray("GIF87a"));
        EXPECT_EQ(quint8(gif[6]) | (quint8(gif[7]) << 8), c.width);
        EXPECT_EQ(gif[10], c.flags) << c.bits;
        const int controlAt = 13 + 3 * (1 << c.bits);
        EXPECT_EQ(gif.mid(controlAt, 8).toHex(), QByteArray("21f9040000 00ff00").replace(" ", ""));
        EXPECT_EQ(gif.right(2).toHex(), QByteArray("003b"));
        const LzwData lzw = LzwOf(gif, c.bits);
        EXPECT_EQ(lzw.codeSize, c.codeSize);
        for (int length : lzw.packets)
            EXPECT_LE(length, 254);

        const QList<QByteArray> lines = DecodedByPil(path).split('\n');
        ASSERT_GE(lines.size(), 2) << c.bits;
        EXPECT_EQ(lines[0], QByteArrayLiteral("GIF ") + QByteArray::number(c.width) + ' ' + QByteArray::number(c.height));
        EXPECT_EQ(lines[1], ExpectedPixels(c.width, c.height, c.bits)) << c.bits << " bits";
    }
}

TEST(GifWriter, OnePixelSendsClearPixelEndInFourBytes)
{
    CCaptureWndToFile image;
    ASSERT_NE(image.Create(1, 1, 8, 0), nullptr);
    image.GetBits()[0] = 0xA5;
    QByteArray gif;
    QBuffer buffer(&gif);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(image.EncodeGIF(&buffer));
    const LzwData lzw = LzwOf(gif, 8);
    ASSERT_EQ(lzw.packets, QList<int>{4});
    // Three 9-bit codes from the low bit up: the clear code 256, the pixel, the end 257.
    quint32 bits = 0;
    for (int i = 3; i >= 0; --i)
        bits = (bits << 8) | quint8(lzw.bytes[i]);
    EXPECT_EQ(bits & 0x1FF, 256u);
    EXPECT_EQ((bits >> 9) & 0x1FF, 0xA5u);
    EXPECT_EQ((bits >> 18) & 0x1FF, 257u);
    EXPECT_EQ(bits >> 27, 0u);
}

TEST(GifWriter, EncodersOnSeveralThreadsKeepTheirOwnTables)
{
    // Each image encoded alone, then all of them at once on their own threads: the same
    // bytes, since no table is shared.
    const int sizes[][2] = {{120, 90}, {64, 200}, {300, 17}, {45, 45}};
    std::vector<QByteArray> alone;
    const auto encode = [](int width, int height) {
        CCaptureWndToFile image;
        FillIndexed(image, width, height, 8);
        // Noise, so that the code table fills and is cleared.
        quint32 seed = quint32(width * 7919 + height);
        for (long i = 0; i < image.GetHeader().biSizeImage; ++i) {
            seed = seed * 1103515245u + 12345u;
            image.GetBits()[i] = BYTE(seed >> 24);
        }
        QByteArray gif;
        QBuffer buffer(&gif);
        buffer.open(QIODevice::WriteOnly);
        image.EncodeGIF(&buffer);
        return gif;
    };
    for (const auto& size : sizes)
        alone.push_back(encode(size[0], size[1]));
    std::vector<QByteArray> together(std::size(sizes));
    std::vector<QThread*> threads;
    for (size_t i = 0; i < std::size(sizes); ++i)
        threads.push_back(QThread::create([&, i] {
            for (int round = 0; round < 5; ++round)
                together[i] = encode(sizes[i][0], sizes[i][1]);
        }));
    for (QThread* thread : threads)
        thread->start();
    for (QThread* thread : threads) {
        EXPECT_TRUE(thread->wait(60000));
        delete thread;
    }
    for (size_t i = 0; i < std::size(sizes); ++i) {
        EXPECT_EQ(together[i], alone[i]) << sizes[i][0] << " x " << sizes[i][1];
        EXPECT_GT(LzwOf(alone[i], 8).packets.size(), 10);
    }
}
