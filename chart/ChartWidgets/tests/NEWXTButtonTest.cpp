// The skinned caption button: the flat normal face and the hot gradient while pressed,
// focused or selected, the caption colours, the styles' borders, and the click message
// with the caption (two for a double click).
#include "ChartWidgets/NEWXTButton.h"
#include "ChartWidgets/TreeListMessages.h"
#include "WidgetTestSupport.h"

#include "platform/GdiColor.h"

#include <QMouseEvent>
#include <QTemporaryDir>

namespace {

// Keeps the caption each click message carries, read while the message is handled.
class CaptionRecorder : public RecordingWindow {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_TREELIST_NOTIFY && wParam == TREELIST_NOTIFY_CLICK)
            captions << QString::fromUtf16(reinterpret_cast<const char16_t*>(lParam));
        return RecordingWindow::WindowProc(message, wParam, lParam);
    }
    QStringList captions;
};

QRgb XTPixel(CNEWXTButton& button, int x, int y)
{
    return button.grab().toImage().convertToFormat(QImage::Format_RGB32).pixel(x, y);
}

TEST(NEWXTButton, NormalFaceIsFlatAndHotSkinShowsWhilePressedOrSelected)
{
    CaptionRecorder host;
    host.resize(200, 60);
    auto* button = new CNEWXTButton(QStringLiteral("시스템"), &host);
    button->setGeometry(10, 10, 120, 20);
    button->SetXButtonStyle(CNEWXTButton::STYLE_FLAT | CNEWXTButton::STYLE_CENTERED, FALSE);
    EXPECT_EQ(button->FaceTopColor(), 0xCE966Du);
    EXPECT_EQ(button->FaceBottomColor(), 0xCE966Du);
    EXPECT_EQ(button->CaptionColor(), 0xFFFFFFu);
    EXPECT_EQ(XTPixel(*button, 2, 1), ColorFromRef(0xCE966D).rgb());
    EXPECT_EQ(XTPixel(*button, 2, 18), ColorFromRef(0xCE966D).rgb());

    struct Case {
        const char* what;
        int stateX, select;
    };
    const Case cases[] = {{"pushed look", 1, 0}, {"selected", 0, 1}};
    for (const Case& c : cases) {
        button->SetStateX(c.stateX);
        button->SetSelectStatus(c.select, TRUE);
        EXPECT_EQ(button->FaceTopColor(), 0xCB7D69u) << c.what;
        EXPECT_EQ(button->FaceBottomColor(), 0x915140u) << c.what;
        const QImage face = button->grab().toImage();
        // A top-to-bottom gradient: the rows grow darker towards 0x915140.
        EXPECT_GT(qRed(face.pixel(60, 2)), qRed(face.pixel(60, 17))) << c.what;
        EXPECT_EQ(button->CaptionColor(), 0xFFFFFFu) << c.what;
        button->SetStateX(0);
        button->SetSelectStatus(0, TRUE);
    }
    button->SetButtonSkinHot(0x111111, 0x222222, 0x00FFFF);
    button->SetSelectStatus(1, TRUE);
    EXPECT_EQ(button->CaptionColor(), 0x00FFFFu); // the hot text colour stays while selected
    button->SetSelectStatus(0, TRUE);
    EXPECT_EQ(button->CaptionColor(), 0xFFFFFFu);
    button->setEnabled(false);
    EXPECT_EQ(button->CaptionColor(), GetSysColor(COLOR_GRAYTEXT));
}

TEST(NEWXTButton, EveryClickSendsTheCaptionAndADoubleClickTwo)
{
    CaptionRecorder host;
    host.resize(200, 60);
    auto* button = new CNEWXTButton(QStringLiteral("사용자"), &host);
    button->setGeometry(10, 10, 120, 20);
    ShowActive(&host);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(30, 10));
    ASSERT_EQ(host.captions, QStringList{QStringLiteral("사용자")});
    EXPECT_EQ(host.Count(WM_TREELIST_NOTIFY), 1);

    // A double click arrives as press, release, double click, release.
    const QPointF at(30, 10);
    const QPointF global = button->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, {});
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, {});
    QMouseEvent twice(QEvent::MouseButtonDblClick, at, global, Qt::LeftButton, Qt::LeftButton, {});
    QMouseEvent lastRelease(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, {});
    QApplication::sendEvent(button, &press);
    QApplication::sendEvent(button, &release);
    QApplication::sendEvent(button, &twice);
    QApplication::sendEvent(button, &lastRelease);
    EXPECT_EQ(host.Count(WM_TREELIST_NOTIFY), 3);
}

TEST(NEWXTButton, StylesAndCaptionAnswers)
{
    CNEWXTButton button(QStringLiteral("&Save && go"));
    button.resize(100, 24);
    EXPECT_EQ(button.GetXButtonStyle(), 5u);
    EXPECT_EQ(button.SetXButtonStyle(CNEWXTButton::STYLE_SEMIFLAT, FALSE), 5u);
    EXPECT_EQ(button.SetBorderGap(6), 4);
    EXPECT_EQ(button.SetImageGap(2), 8);
    EXPECT_EQ(button.GetButtonText(TRUE), QStringLiteral("Save & go"));
    EXPECT_EQ(button.GetButtonText(FALSE), QStringLiteral("&Save && go"));
    // Semi-flat: highlight at the top left, shadow at the bottom right; reversed pressed.
    EXPECT_EQ(XTPixel(button, 0, 5), ColorFromRef(GetSysColor(COLOR_3DHILIGHT)).rgb());
    EXPECT_EQ(XTPixel(button, 99, 5), ColorFromRef(GetSysColor(COLOR_3DSHADOW)).rgb());
    button.SetStateX(1);
    EXPECT_EQ(XTPixel(button, 0, 5), ColorFromRef(GetSysColor(COLOR_3DSHADOW)).rgb());
    // Flat: no border at rest.
    button.SetStateX(0);
    button.SetXButtonStyle(CNEWXTButton::STYLE_FLAT, FALSE);
    EXPECT_EQ(XTPixel(button, 0, 5), ColorFromRef(0xCE966D).rgb());
}

QImage Filled(QColor colour)
{
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

// The first column, from the left, that holds a pixel of the colour (-1: none).
int FirstColumnOf(const QImage& face, QRgb colour)
{
    for (int x = 0; x < face.width(); ++x)
        for (int y = 0; y < face.height(); ++y)
            if ((face.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF))
                return x;
    return -1;
}

TEST(NEWXTButton, IconsAndBitmapsStandBeforeTheCaptionAndFadeWhenDisabled)
{
    CNEWXTButton button(QStringLiteral("MACD"));
    button.resize(120, 24);
    button.SetXButtonStyle(CNEWXTButton::STYLE_FLAT, FALSE);
    const int captionAlone = FirstColumnOf(button.grab().toImage(), 0xFFFFFF);
    ASSERT_GE(captionAlone, 4);

    const QIcon red(QPixmap::fromImage(Filled(Qt::red)));
    const QIcon blue(QPixmap::fromImage(Filled(Qt::blue)));
    EXPECT_TRUE(button.SetIcon(CSize(16, 16), red, QIcon(), TRUE));
    QImage face = button.grab().toImage();
    EXPECT_EQ(FirstColumnOf(face, 0xFF0000), 4); // at the border gap, centred vertically
    EXPECT_EQ(face.pixel(10, 4) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(face.pixel(10, 3), ColorFromRef(0xCE966D).rgb());
    EXPECT_EQ(FirstColumnOf(face, 0xFFFFFF), captionAlone + 16 + 8) << "the caption follows the image gap";

    // The second icon is drawn instead of the first; centred, the image stands above.
    button.SetIcon(CSize(16, 16), red, blue, TRUE);
    face = button.grab().toImage();
    EXPECT_EQ(FirstColumnOf(face, 0xFF0000), -1);
    EXPECT_EQ(FirstColumnOf(face, 0x0000FF), 4);
    button.SetXButtonStyle(CNEWXTButton::STYLE_FLAT | CNEWXTButton::STYLE_CENTERED, TRUE);
    EXPECT_EQ(FirstColumnOf(button.grab().toImage(), 0x0000FF), (120 - 16) / 2);

    // Files: a missing one is refused and leaves no image.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("green.png"));
    ASSERT_TRUE(Filled(Qt::green).save(path));
    EXPECT_FALSE(button.SetIcon(CSize(16, 16), folder.filePath(QStringLiteral("none.png")), QString(), TRUE));
    EXPECT_FALSE(button.HasImage());
    EXPECT_FALSE(button.SetIcon(CSize(16, 16), path, folder.filePath(QStringLiteral("none.png")), TRUE));
    EXPECT_TRUE(button.SetIcon(CSize(16, 16), path, QString(), TRUE));
    EXPECT_FALSE(button.SetBitmap(CSize(16, 16), folder.filePath(QStringLiteral("none.bmp")), TRUE));
    EXPECT_FALSE(button.HasImage()) << "setting an image releases the one held";

    // A bitmap in colour while enabled, its monochrome form in grey while disabled.
    ASSERT_TRUE(Filled(QColor(0, 0, 0x80)).save(path));
    button.SetXButtonStyle(CNEWXTButton::STYLE_FLAT, FALSE);
    ASSERT_TRUE(button.SetBitmap(CSize(16, 16), path, TRUE));
    EXPECT_EQ(FirstColumnOf(button.grab().toImage(), 0x000080), 4);
    button.setEnabled(false);
    face = button.grab().toImage();
    EXPECT_EQ(FirstColumnOf(face, 0x000080), -1);
    EXPECT_EQ(face.pixel(10, 8) & 0xFFFFFF, ColorFromRef(GetSysColor(COLOR_GRAYTEXT)).rgb() & 0xFFFFFF);
    button.CleanUpGDI();
    EXPECT_FALSE(button.HasImage());
}

} // namespace
