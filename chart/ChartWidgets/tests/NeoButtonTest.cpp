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

} // namespace
