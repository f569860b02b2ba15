// The style-word button: face, bump border at rest and black frame while held, the toggle
// colour and sunken border while on, the caption kept for a text differing only in case,
// and the truncated gradient rows.
#include "ChartWidgets/fxButton.h"
#include "WidgetTestSupport.h"

#include "platform/GdiColor.h"

namespace {

QRgb FxPixel(CfxButton& button, int x, int y)
{
    return button.grab().toImage().pixel(x, y) & 0xFFFFFF;
}

QRgb FxRgb(COLORREF colour)
{
    return ColorFromRef(colour).rgb() & 0xFFFFFF;
}

TEST(FxButton, DefaultFaceBorderAndHeldFrame)
{
    QWidget host;
    host.resize(200, 80);
    auto* button = new CfxButton(nullptr, &host);
    button->setGeometry(10, 10, 100, 30);
    button->Init(CfxButton::FXS_TEXT | CfxButton::FXS_FACE, QStringLiteral("OK"), QString(), RGB(200, 220, 240),
                 0x000000, RGB(250, 200, 0));
    ShowActive(&host);
    EXPECT_EQ(FxPixel(*button, 50, 5), FxRgb(RGB(200, 220, 240)));
    EXPECT_NE(FxPixel(*button, 0, 15), FxRgb(0x000000)); // bump border at rest
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(50, 15));
    EXPECT_TRUE(button->IsPressed());
    EXPECT_EQ(FxPixel(*button, 0, 15), FxRgb(0x000000));
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(50, 15));
    EXPECT_FALSE(button->IsPressed());

    button->SetText(QStringLiteral("ok"), true);
    EXPECT_EQ(button->GetText(), QStringLiteral("OK"));
    button->SetText(QStringLiteral("Go"), true);
    EXPECT_EQ(button->GetText(), QStringLiteral("Go"));
    button->SetBitmap(QStringLiteral("/no/such.bmp"), true);
    EXPECT_FALSE(button->HasBitmap());
}

TEST(FxButton, ToggleFlipsOnEachClickAndShowsItsColour)
{
    QWidget host;
    host.resize(200, 80);
    auto* button = new CfxButton(nullptr, &host);
    button->setGeometry(10, 10, 100, 30);
    button->Init(CfxButton::FXS_TEXT | CfxButton::FXS_FACE | CfxButton::FXS_TOGGLE, QStringLiteral("T"), QString(),
                 RGB(200, 220, 240), 0x000000, RGB(250, 200, 0));
    ShowActive(&host);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(50, 15));
    EXPECT_TRUE(button->GetToggleStatus());
    EXPECT_EQ(FxPixel(*button, 50, 5), FxRgb(RGB(250, 200, 0)));
    EXPECT_EQ(FxPixel(*button, 0, 15), FxRgb(GetSysColor(COLOR_3DSHADOW))); // sunken
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(50, 15));
    EXPECT_FALSE(button->GetToggleStatus());
    EXPECT_EQ(FxPixel(*button, 50, 5), FxRgb(RGB(200, 220, 240)));
}

TEST(FxButton, GradientRowsStepByTheTruncatedChange)
{
    // 255 to 0 over 10 rows: a change of 25 a row, so the last row is 30, not 0.
    EXPECT_EQ(CfxButton::GradientRowColour(RGB(255, 0, 0), RGB(0, 0, 0), 10, 0), RGB(255, 0, 0));
    EXPECT_EQ(CfxButton::GradientRowColour(RGB(255, 0, 0), RGB(0, 0, 0), 10, 9), RGB(30, 0, 0));
    EXPECT_EQ(CfxButton::GradientRowColour(RGB(0, 0, 0), RGB(0, 100, 0), 10, 9), RGB(0, 90, 0));
    EXPECT_EQ(CfxButton::GradientRowColour(RGB(1, 2, 3), RGB(9, 9, 9), 0, 0), RGB(1, 2, 3));
}

} // namespace
