// The image-list button: the image for each state, the push-like toggle, hover, its size
// from the first image, and the drag handle that clicks nothing and asks nothing.
#include "ChartWidgets/ImgButton.h"
#include "WidgetTestSupport.h"

#include <QSignalSpy>

namespace {

QList<QPixmap> ImgButtonImages()
{
    QList<QPixmap> images;
    for (const QColor& colour : {QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue), QColor(Qt::yellow)}) {
        QPixmap image(24, 16);
        image.fill(colour);
        images << image;
    }
    return images;
}

TEST(ImgButton, ImagesByStateAndThePushLikeToggle)
{
    const QList<QPixmap> images = ImgButtonImages();
    CImgButton button;
    EXPECT_EQ(button.CurrentImage(), -1);
    button.LoadImageList(nullptr, 0);
    EXPECT_EQ(button.CurrentImage(), -1);
    button.LoadImageList(&images, 0, 1, 2, 3);
    button.SizeToContent();
    EXPECT_EQ(button.size(), QSize(24, 16));
    EXPECT_EQ(button.CurrentImage(), 0);
    button.setDown(true);
    EXPECT_EQ(button.CurrentImage(), 1);
    button.setDown(false);
    button.setEnabled(false);
    EXPECT_EQ(button.CurrentImage(), 2);
    EXPECT_EQ(button.grab().toImage().pixel(5, 5) & 0xFFFFFF, 0x0000FFu);
    button.setEnabled(true);
    QEnterEvent enter(QPointF(3, 3), QPointF(3, 3), QPointF(3, 3));
    QApplication::sendEvent(&button, &enter);
    EXPECT_EQ(button.CurrentImage(), 3);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&button, &leave);
    EXPECT_EQ(button.CurrentImage(), 0);

    CImgButton defaults;
    defaults.LoadImageList(&images, 1);
    defaults.setDown(true);
    EXPECT_EQ(defaults.CurrentImage(), 1); // -1 indices take the normal image

    QWidget host;
    host.resize(100, 60);
    auto* pushLike = new CImgButton(&host);
    pushLike->LoadImageList(&images, 0, 1);
    pushLike->SizeToContent();
    pushLike->SetPushLike(TRUE);
    ShowActive(&host);
    EXPECT_EQ(pushLike->CurrentImage(), 1);
    QTest::mouseClick(pushLike, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(pushLike->GetPushStatus());
    EXPECT_EQ(pushLike->CurrentImage(), 0); // pushed shows the normal image
    QTest::mouseClick(pushLike, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(pushLike->GetPushStatus());
    EXPECT_EQ(pushLike->CurrentImage(), 1);
}

TEST(ImgButton, AsAHandleItClicksNothingAndShowsNoBox)
{
    AnsweredMessageBoxes boxes;
    const QList<QPixmap> images = ImgButtonImages();
    QWidget host;
    host.resize(100, 60);
    auto* handle = new CImgButton(&host);
    handle->LoadImageList(&images, 0);
    handle->SizeToContent();
    handle->SetMenuFlag(TRUE);
    ShowActive(&host);
    QSignalSpy clicks(handle, &QAbstractButton::clicked);
    QTest::mouseClick(handle, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(handle, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_TRUE(boxes.texts.isEmpty());
}

} // namespace
