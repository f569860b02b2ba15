// The skinned button: the two-line caption rule, nothing drawn for an unknown skin kind,
// the gradient skin and the disabled face.
#include "ChartWidgets/NeoButton.h"

#include "platform/GdiColor.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

TEST(NeoButton, CaptionLinesByCharacterWidths)
{
    struct Case {
        const char* caption;
        QStringList lines;
    };
    const Case cases[] = {
        {"가나다라", {QStringLiteral("가나다라")}},
        {"가나다라마바", {QStringLiteral("가나다라"), QStringLiteral("마바")}},
        {"A가나다라", {QStringLiteral("A가나"), QStringLiteral("다라")}},        // one narrow: cut after 3
        {"ABC가나다", {QStringLiteral("ABC"), QStringLiteral("가나다")}},        // three narrow
        {"AB가나다라", {QStringLiteral("AB가나"), QStringLiteral("다라")}},      // two narrow: after 4
        {"가나다라마바사아자", {QStringLiteral("가나다라"), QStringLiteral("마바사아")}}, // the rest is cut again
        {"", {QString()}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CNeoButton::CaptionLines(QString::fromUtf8(c.caption)), c.lines) << c.caption;
}

TEST(NeoButton, SkinKindsDrawTheirFaces)
{
    CNeoButton button;
    button.resize(80, 24);
    button.setText(QStringLiteral("확인"));
    button.SetSkin(RGB(255, 0, 0), RGB(0, 0, 255), 0);
    QImage face = button.grab().toImage();
    EXPECT_GT(qRed(face.pixel(3, 12)), qRed(face.pixel(76, 12)));  // left to right
    EXPECT_LT(qBlue(face.pixel(3, 12)), qBlue(face.pixel(76, 12)));

    button.setEnabled(false);
    face = button.grab().toImage();
    EXPECT_EQ(face.pixel(40, 2) & 0xFFFFFF, ColorFromRef(0xDEDFDE).rgb() & 0xFFFFFF);
    EXPECT_EQ(face.pixel(0, 0) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(face.pixel(79, 23) & 0xFFFFFF, 0u);

    // An unknown skin kind paints nothing over the parent's background.
    QWidget host;
    host.resize(100, 40);
    host.setAutoFillBackground(true);
    QPalette green = host.palette();
    green.setColor(QPalette::Window, QColor(0, 200, 0));
    host.setPalette(green);
    auto* nothing = new CNeoButton(&host);
    nothing->setGeometry(10, 10, 80, 24);
    nothing->setText(QStringLiteral("확인"));
    nothing->SetSkinKind(2);
    const QImage hostPicture = host.grab().toImage();
    for (int x = 12; x < 88; x += 9)
        EXPECT_EQ(hostPicture.pixel(x, 22) & 0xFFFFFF, 0x00C800u) << x;
}

TEST(NeoButton, MaskKeepsTheBackgroundWhereItIsWhite)
{
    // A 4 x 1 picture over a grey background through a mask white, black, grey, black.
    QImage background(4, 1, QImage::Format_RGB32);
    background.fill(QColor(0x40, 0x80, 0xC0));
    QImage picture(4, 1, QImage::Format_RGB32);
    picture.fill(QColor(0xFF, 0x00, 0x00));
    QImage mask(4, 1, QImage::Format_RGB32);
    mask.setPixel(0, 0, 0xFFFFFFFF);
    mask.setPixel(1, 0, 0xFF000000);
    mask.setPixel(2, 0, 0xFF808080);
    mask.setPixel(3, 0, 0xFF000000);
    const QImage shown = CNeoButton::MaskedPicture(background, picture, mask);
    EXPECT_EQ(shown.pixel(0, 0) & 0xFFFFFF, 0x4080C0u); // white: background
    EXPECT_EQ(shown.pixel(1, 0) & 0xFFFFFF, 0xFF0000u); // black: picture
    // Grey keeps the top bit of each colour: ((bg ^ pic) & 0x80) ^ pic.
    EXPECT_EQ(shown.pixel(2, 0) & 0xFFFFFF, 0x7F8080u);

    // On the button: the stretched picture shows in the mask's black left half only.
    QWidget host;
    host.resize(100, 40);
    host.setAutoFillBackground(true);
    QPalette green = host.palette();
    green.setColor(QPalette::Window, QColor(0, 200, 0));
    host.setPalette(green);
    auto* button = new CNeoButton(&host);
    button->setGeometry(10, 10, 80, 24);
    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(Qt::red);
    QImage half(8, 8, QImage::Format_RGB32);
    half.fill(Qt::white);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 4; ++x)
            half.setPixel(x, y, 0xFF000000);
    button->SetSkin(&red, nullptr, nullptr, nullptr, &half, 1, 0);
    const QImage face = button->grab().toImage();
    EXPECT_EQ(face.pixel(20, 12) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(face.pixel(60, 12) & 0xFFFFFF, 0x00C800u);
    // Without a mask the whole face is the picture.
    button->SetSkin(&red, nullptr, nullptr, nullptr, nullptr, 1, 0);
    EXPECT_EQ(button->grab().toImage().pixel(60, 12) & 0xFFFFFF, 0xFF0000u);
}

} // namespace
