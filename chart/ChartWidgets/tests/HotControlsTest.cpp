// The hover label and hover edit: colour answers, the fill brush that only InitStatic or
// InitEdit remakes, the text centred on the label's middle, the label's own font, and the
// edit's highlight tinting its inside at every paint while the flag is set.
#include "ChartWidgets/HotEdit.h"
#include "ChartWidgets/HotStatic.h"

#include "platform/GdiColor.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

QImage HotControlPicture(QWidget& widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QRgb HotRgb(COLORREF colour)
{
    return ColorFromRef(colour).rgb();
}

// The first and last rows holding a pixel of the colour, (-1, -1) for none.
std::pair<int, int> HotRowsWith(const QImage& image, QRgb colour)
{
    int first = -1;
    int last = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour) {
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
    return {first, last};
}

TEST(HotStatic, ColoursAnswerThePreviousAndOnlyInitStaticRemakesTheFill)
{
    CHotStatic label;
    label.resize(120, 40);
    EXPECT_EQ(label.textColor(RGB(0, 0, 200)), 0x000000u);
    EXPECT_EQ(label.textColor(), RGB(0, 0, 200));
    EXPECT_EQ(label.backColor(RGB(250, 240, 0)), 0xFFFFFFu);
    EXPECT_EQ(label.backColor(), RGB(250, 240, 0));
    // The stored colour changed but the fill did not: no frame shows, only the old fill.
    EXPECT_EQ(HotControlPicture(label).pixel(60, 2), HotRgb(0xFFFFFF));
    EXPECT_EQ(HotControlPicture(label).pixel(0, 0), HotRgb(0xFFFFFF));
    label.InitStatic();
    EXPECT_EQ(label.BrushColor(), RGB(250, 240, 0));
    EXPECT_EQ(HotControlPicture(label).pixel(60, 2), HotRgb(RGB(250, 240, 0)));
}

TEST(HotStatic, TextIsCentredOnTheMiddleInItsOwnFont)
{
    struct Case {
        int height; // of the label
        long fontHeight;
    };
    const Case cases[] = {{60, -14}, {20, -30}}; // the second text is taller than the label
    for (const Case& c : cases) {
        CHotStatic label;
        label.resize(200, c.height);
        label.setText(QStringLiteral("ABC"));
        label.setFont(c.fontHeight, FW_BOLD, L"DejaVu Sans");
        EXPECT_TRUE(label.HasOwnFont());
        EXPECT_EQ(label.OwnFont().pixelSize(), int(-c.fontHeight));
        EXPECT_NE(label.font().pixelSize(), int(-c.fontHeight)); // the widget's font is kept
        const QImage picture = HotControlPicture(label);
        const auto [first, last] = HotRowsWith(picture, HotRgb(0x000000));
        ASSERT_GE(first, 0) << c.height;
        // The text band is centred on the middle: the glyphs lie around it.
        EXPECT_LE(first, c.height / 2) << c.height;
        EXPECT_GE(last, c.height / 2 - 1) << c.height;
    }
    CHotStatic label;
    const QFont before = label.font();
    label.setFont(static_cast<const LOGFONT*>(nullptr));
    EXPECT_FALSE(label.HasOwnFont());
    EXPECT_EQ(label.font(), before);
}

TEST(HotEdit, HighlightTintsTheInsideAtEveryPaintWhileSet)
{
    CHotEdit edit;
    edit.resize(120, 30);
    EXPECT_FALSE(edit.GetHighLight());
    EXPECT_EQ(edit.HighLightColor(), 0x0000FFu);
    const QPoint inside(100, 15);
    EXPECT_EQ(HotControlPicture(edit).pixel(inside), HotRgb(0xFFFFFF));
    edit.SetHighLight(true);
    EXPECT_EQ(HotControlPicture(edit).pixel(inside), HotRgb(0x0000FF));
    EXPECT_EQ(HotControlPicture(edit).pixel(inside), HotRgb(0x0000FF)); // every paint, not toggled
    edit.SetHighLight(false);
    EXPECT_EQ(HotControlPicture(edit).pixel(inside), HotRgb(0xFFFFFF));
    // A hidden box does not flash.
    edit.Changeflash(1);
    edit.Changeflash(0);
    EXPECT_EQ(HotControlPicture(edit).pixel(inside), HotRgb(0xFFFFFF));
}

TEST(HotEdit, BackgroundChangesOnlyThroughInitEdit)
{
    CHotEdit edit;
    edit.resize(120, 30);
    EXPECT_EQ(edit.backColor(RGB(0, 200, 200)), 0xFFFFFFu);
    EXPECT_EQ(edit.BrushColor(), 0xFFFFFFu);
    EXPECT_EQ(HotControlPicture(edit).pixel(100, 15), HotRgb(0xFFFFFF));
    edit.InitEdit();
    EXPECT_EQ(HotControlPicture(edit).pixel(100, 15), HotRgb(RGB(0, 200, 200)));
    EXPECT_EQ(edit.textColor(RGB(200, 0, 0)), 0x000000u);
    EXPECT_EQ(edit.palette().color(QPalette::Text), ColorFromRef(RGB(200, 0, 0)));
    edit.setFont(-20, FW_NORMAL, L"DejaVu Sans");
    EXPECT_EQ(edit.font().pixelSize(), 20);
}

} // namespace
