// The sample user's desktop: the terminal started from the sample installation paints its
// MDI area with the user's colour and the user's picture in the bottom-right corner, as
// the user's settings (MainConfig / Desktop) say.
#include "SampleRunSupport.h"

#include <QImage>
#include <QMdiArea>

namespace {

TEST(SampleDesktop, TheUsersColourAndPictureShowBehindTheScreens)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    QWidget* desktop = terminal.frame->GetMDIClient()->viewport();
    const QImage image = desktop->grab().toImage();
    const int right = image.width() - 1;
    const int bottom = image.height() - 1;
    ASSERT_GT(right, 200);
    ASSERT_GT(bottom, 100);

    // The slate fill RGB(40, 60, 80) away from the picture.
    EXPECT_EQ(image.pixelColor(5, 5), QColor(40, 60, 80));
    EXPECT_EQ(image.pixelColor(right - 64, bottom), QColor(40, 60, 80));
    // Image/Desktop.bmp (64 x 40): its frame RGB(40, 60, 90) in the corner and, inside,
    // the shade of its pixel (10, 20).
    EXPECT_EQ(image.pixelColor(right, bottom), QColor(40, 60, 90));
    EXPECT_EQ(image.pixelColor(right - 63, bottom - 39), QColor(40, 60, 90));
    EXPECT_EQ(image.pixelColor(right - 63 + 10, bottom - 39 + 20), QColor(100, 130, 140));
}

} // namespace
