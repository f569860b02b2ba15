// The screen bitmap's reader of picture files (any format the image readers know), rendered
// at the screen's resolution.
//
// The first byte chooses the background (0 none, else a colour); the rest is the file.
// Checked: a picture is refused with the bitmap as it was, or loaded into a bitmap no wider
// or higher than 32767 pixels; the same bytes give the same answer and size twice.
//
// Seeds: small PNG, BMP and GIF pictures, with and without a resolution (one claims one dot
// per metre), and bytes that are no picture.
#include "FuzzSupport.h"

#include "ChartWidgets/ScreenBitmap.h"

#include <QApplication>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzApplication<QApplication>();
    if (size < 1 || size > (1 << 20))
        return 0;
    const COLORREF background = data[0] == 0 ? 0xFFFFFFFF : RGB(data[0], 255 - data[0], 128);
    const BYTE* file = data + 1;
    const int length = int(size - 1);

    CScreenBitmap bitmap;
    const BOOL loaded = bitmap.LoadFromMemory(file, length, background);
    FUZZ_CHECK(bool(loaded) == bitmap.IsLoaded());
    if (loaded) {
        FUZZ_CHECK(bitmap.GetBitmap().width() > 0 && bitmap.GetBitmap().width() <= 32767);
        FUZZ_CHECK(bitmap.GetBitmap().height() > 0 && bitmap.GetBitmap().height() <= 32767);
    }
    const QSize first = bitmap.GetBitmap().size();
    const BOOL again = bitmap.LoadFromMemory(file, length, background);
    FUZZ_CHECK(again == loaded);
    FUZZ_CHECK(bitmap.GetBitmap().size() == first);
    return 0;
}
