// The bitmap-file button: the normal and the pressed file stretched over it, the toggle
// kept pushed, its size from the picture, and a missing file logged once with a
// placeholder drawn and no message box.
#include "ChartWidgets/DynamicBitmapLoadButton.h"
#include "WidgetTestSupport.h"

#include <QImage>
#include <QKeyEvent>
#include <QTemporaryDir>

namespace {

QString SolidBitmap(const QTemporaryDir& dir, const char* name, QColor colour, QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    const QString path = dir.filePath(QString::fromLatin1(name));
    picture.save(path, "BMP");
    return path;
}

TEST(DynamicBitmapButton, ShowsTheFileOfItsStateAndSizesToIt)
{
    QTemporaryDir dir;
    const QString normal = SolidBitmap(dir, "up.bmp", Qt::red, QSize(30, 12));
    const QString pressed = SolidBitmap(dir, "down.bmp", Qt::blue, QSize(30, 12));
    CDynamicBitmapLoadButton button;
    button.resize(60, 24);
    button.Load(normal.toUtf8().constData(), pressed.toUtf8().constData());
    EXPECT_EQ(button.grab().toImage().pixel(59, 23) & 0xFFFFFF, 0xFF0000u); // stretched over all
    EXPECT_EQ(button.PressedAtLastPaint(), 0);
    button.SetToggleState(true);
    EXPECT_TRUE(button.GetToggleState());
    EXPECT_EQ(button.grab().toImage().pixel(30, 12) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(button.PressedAtLastPaint(), 1);
    // A key released on the button keeps the toggle pushed.
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, {});
    QApplication::sendEvent(&button, &release);
    EXPECT_TRUE(button.isDown());
    button.SizeToContent();
    EXPECT_EQ(button.size(), QSize(30, 12));
    EXPECT_TRUE(button.MissingFiles().isEmpty());
}

TEST(DynamicBitmapButton, AMissingFileIsLoggedOnceAndAsksNothing)
{
    AnsweredMessageBoxes boxes;
    CDynamicBitmapLoadButton button;
    button.resize(40, 20);
    button.Load("", "/no/such/down.bmp");
    for (int paint = 0; paint < 3; ++paint)
        button.grab();
    button.SetToggleState(true);
    button.grab();
    EXPECT_TRUE(boxes.texts.isEmpty());
    EXPECT_EQ(button.MissingFiles().size(), 2);
    const QImage placeholder = button.grab().toImage();
    int marked = 0; // the cross through the middle
    for (int y = 8; y < 12; ++y)
        marked += placeholder.pixel(20, y) != placeholder.pixel(5, 10);
    EXPECT_GT(marked, 0);
    button.SizeToContent();
    EXPECT_EQ(button.size(), QSize(40, 20));
}

} // namespace
