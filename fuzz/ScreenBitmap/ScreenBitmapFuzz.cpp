// The screen bitmap's reader of picture files (any format the image readers know), rendered
// at the screen's resolution.
//
// The first byte chooses the background (0 none, else a colour); the rest is the file.
// Checked: a picture is refused with the bitmap as it was, or loaded into a bitmap no wider
// or higher than 32767 pixels; the same bytes give the same answer and size twice. A picture
// whose bitmap would have more than 262,144 pixels (a low resolution claimed in a few
// bytes makes tens of millions) is checked by the size the bitmap would get, not rendered:
// the work of an input stays in proportion to its bytes, not to what they claim.
//
// Seeds: small PNG, BMP and GIF pictures, with and without a resolution (one claims one dot
// per metre), and bytes that are no picture.
#include "FuzzSupport.h"

#include "ChartWidgets/ScreenBitmap.h"

#include <QApplication>
#include <QImage>

namespace {

constexpr double kMostRenderedPixels = 1 << 18;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzApplication<QApplication>();
    if (size < 1 || size > (1 << 20))
        return 0;
    const COLORREF background = data[0] == 0 ? 0xFFFFFFFF : RGB(data[0], 255 - data[0], 128);
    const BYTE* file = data + 1;
    const int length = int(size - 1);

    const QSize screen = CScreenBitmap::ScreenSize(CScreenBitmap::LoadFromBuffer(file, length));
    if (double(screen.width()) * screen.height() > kMostRenderedPixels) {
        FUZZ_CHECK(screen.width() <= 32767 && screen.height() <= 32767);
        FUZZ_CHECK(CScreenBitmap::ScreenSize(CScreenBitmap::LoadFromBuffer(file, length)) == screen);
        return 0;
    }

    CScreenBitmap bitmap;
    const BOOL loaded = bitmap.LoadFromMemory(file, length, background);
    FUZZ_CHECK(bool(loaded) == bitmap.IsLoaded());
    FUZZ_CHECK(bool(loaded) == !screen.isEmpty());
    if (loaded) {
        FUZZ_CHECK(bitmap.GetBitmap().width() > 0 && bitmap.GetBitmap().width() <= 32767);
        FUZZ_CHECK(bitmap.GetBitmap().height() > 0 && bitmap.GetBitmap().height() <= 32767);
        FUZZ_CHECK(bitmap.GetBitmap().size() == screen);
    }
    const QSize first = bitmap.GetBitmap().size();
    const BOOL again = bitmap.LoadFromMemory(file, length, background);
    FUZZ_CHECK(again == loaded);
    FUZZ_CHECK(bitmap.GetBitmap().size() == first);
    return 0;
}
