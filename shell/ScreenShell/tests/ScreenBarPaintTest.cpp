/*
 * Checks how the bar paints itself by grabbing it into an image and comparing single pixels with
 * exact colours. One test draws without theme bitmaps; the other writes a small theme to the
 * install folder, loads it, and tells the strip to take it over before it adds pages and moves the
 * mouse. Probe points come from the bar's own page rectangles, so they follow the layout.
 */
#include "ScreenBarFixture.h"

#include "platform/GdiColor.h"

#include <QDir>
#include <QImage>
#include <QTest>

// What the screen bar draws, with and without the theme's page bitmaps.

namespace {

QColor screenBarPixel(QWidget* widget, const QPoint& at)
{
    // Each call grabs anew, so the pixel shows the state after the latest event and not an earlier
    // picture.
    return widget->grab().toImage().pixelColor(at);
}

} // namespace

TEST_F(ScreenBar, DrawsPlainPagesWithoutThemeBitmaps)
{
    AddPages(2); // 20 is active
    const CRect inactive = bar->GetPageRect(0);
    const CRect active = bar->GetPageRect(1);
    const QImage picture = bar->grab().toImage();
    // Below the caption, inside the page's frame.
    EXPECT_EQ(picture.pixelColor(inactive.left + 60, 24), QColor(218, 218, 218));
    EXPECT_EQ(picture.pixelColor(active.left + 60, 24), QColor(255, 255, 255));
    EXPECT_EQ(picture.pixelColor(600, 15), ColorFromRef(GetSysColor(COLOR_BTNFACE))) << "the bar behind the pages";
    // The close glyph's centre lies in the close rectangle.
    const CRect close = bar->GetPageCloseRect(0);
    // With page 0 at 57 to 201 this is x 186, midway across the close rectangle's 175 to 197.
    const QPoint glyph(inactive.right - 15, 14);
    ASSERT_TRUE(close.PtInRect(CPoint(glyph)));
    EXPECT_EQ(picture.pixelColor(glyph), QColor(110, 110, 110));
}

TEST_F(ScreenBar, DrawsEachPageWithTheBitmapsOfItsState)
{
    // Left parts (with the middle) and right parts of a page, normal, hover and active.
    struct Part {
        int id;
        int width;
        QColor color;
    };
    // Each image has a colour of its own, so a single pixel tells which bitmap was drawn; entry i
    // + 3 is the right part for the left part at entry i.
    const Part parts[] = {{251, 30, QColor(192, 0, 0)}, {249, 30, QColor(0, 192, 0)}, {250, 30, QColor(0, 0, 192)},
        {254, 22, QColor(192, 192, 0)}, {252, 22, QColor(0, 192, 192)}, {253, 22, QColor(192, 0, 192)}};
    ASSERT_TRUE(QDir().mkpath(install.path(QStringLiteral("Data"))));
    QByteArray theme = "<Theme><Color id=\"250\" name=\"BarBack\">#204060</Color>";
    for (const Part& part : parts) {
        QImage image(part.width, 24, QImage::Format_RGB32);
        image.fill(part.color);
        const QString name = QStringLiteral("page%1.bmp").arg(part.id);
        ASSERT_TRUE(image.save(install.path(QStringLiteral("Data/") + name)));
        theme += QStringLiteral("<Bitmap id=\"%1\" file=\"%2\"/>").arg(part.id).arg(name).toUtf8();
    }
    theme += "</Theme>";
    ASSERT_TRUE(install.writeFile(QStringLiteral("Data/screenbar.xml"), theme));
    ASSERT_TRUE(CResourceFactory::DoThemeChange(install.path(QStringLiteral("Data/screenbar.xml"))));
    // Loading the theme and handing it to the strip are separate steps, and the grabs below rely
    // on both.
    strip->ChangeTheme();

    AddPages(3); // 30 is active
    QTest::mouseMove(bar, PageBody(0));
    QCoreApplication::processEvents();
    ASSERT_EQ(bar->GetPageByIndex(0)->GetHover(), 1);

    struct Expected {
        const char* name;
        int page;
        QColor middle;
        QColor right;
    };
    const Expected pages[] = {{"hovered", 0, parts[1].color, parts[4].color},
        {"normal", 1, parts[0].color, parts[3].color}, {"active", 2, parts[2].color, parts[5].color}};
    const QImage picture = bar->grab().toImage();
    for (const Expected& e : pages) {
        SCOPED_TRACE(e.name);
        const CRect page = bar->GetPageRect(e.page);
        // 60 pixels in is past the 30-pixel left image, so this sees the filled middle; 10 from
        // the right edge falls within the 22-pixel right part.
        EXPECT_EQ(picture.pixelColor(page.left + 60, 24), e.middle);
        EXPECT_EQ(picture.pixelColor(page.right - 10, 24), e.right);
    }
    EXPECT_EQ(picture.pixelColor(600, 15), QColor(0x20, 0x40, 0x60));

    // Moving off the pages takes the hover look away.
    QTest::mouseMove(bar, QPoint(600, 15));
    QCoreApplication::processEvents();
    EXPECT_EQ(bar->GetPageByIndex(0)->GetHover(), 0);
    EXPECT_EQ(screenBarPixel(bar, QPoint(bar->GetPageRect(0).left + 60, 24)), parts[0].color);
}
