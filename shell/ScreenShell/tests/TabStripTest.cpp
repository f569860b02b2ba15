// The form tab strip's own painting, probed in its pixels: the band and the line under
// the tabs, the outline rule of the tab right of the selected one, and the selected
// caption drawn twice one pixel apart.
#include "ShellTestSupport.h"

#include "ScreenShell/ActiveWindowTab.h"
#include "SkinPainter/SkinPainterImpl.h"

#include "ThemeColours.h"

#include <QImage>

namespace {

const QColor kStripBack(0xF0, 0xF0, 0xF0);      // 2
const QColor kBand(0xC0, 0xD0, 0xE0);      // 9
const QColor kSelLine(0x20, 0x30, 0x40);   // 107
const QColor kSelText(0xFF, 0x00, 0x00);   // 108
const QColor kOutline(0x00, 0xA0, 0x00);   // 109
const QColor kText(0x00, 0x00, 0xFF);      // 10
const QColor kBaseLine(0x80, 0x40, 0x00);  // 423

class TabStrip : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        ASSERT_TRUE(ApplyThemeColours(install, QStringLiteral("tabs.xml"),
                                      {{2, kStripBack}, {9, kBand}, {107, kSelLine}, {108, kSelText}, {109, kOutline},
                                       {10, kText}, {423, kBaseLine}}));
        strip = std::make_unique<CActiveWindowTab>();
        for (const char* caption : {"MMM", "MMM", "MMM", "MMM"})
            strip->addTab(QString::fromLatin1(caption));
        strip->resize(600, 29);
    }
    void TearDown() override
    {
        strip.reset();
        ShellTest::TearDown();
    }

    QImage paint(int selected, bool withPainter = true)
    {
        strip->setCurrentIndex(selected);
        strip->SetPainter(withPainter ? &painter : nullptr);
        return strip->grab().toImage();
    }

    // The columns of a tab's inside (clear of its outline) that hold caption pixels: the
    // first and the last.
    static std::pair<int, int> captionColumns(const QImage& image, const CRect& tab, const QColor& background)
    {
        int first = -1;
        int last = -1;
        for (int x = tab.left + 3; x < tab.right - 2; ++x) {
            for (int y = CActiveWindowTab::kTabTop + 3; y < CActiveWindowTab::kTabBottom - 4; ++y) {
                if (image.pixelColor(x, y) != background) {
                    if (first < 0)
                        first = x;
                    last = x;
                    break;
                }
            }
        }
        return {first, last};
    }

    CSkinPainterImpl painter;
    std::unique_ptr<CActiveWindowTab> strip;
};

} // namespace

TEST_F(TabStrip, TheTabRightOfTheSelectedHasNoLeftEdge)
{
    const int probeY = 12;
    struct Case {
        const char* name;
        int selected;
        int tab;         // the tab whose left edge is probed
        bool edge;
    };
    const Case cases[] = {
        {"first tab, second selected", 1, 0, true},
        {"right neighbour of the selected", 1, 2, false},
        {"two right of the selected", 1, 3, true},
        {"right neighbour of the first", 0, 1, false},
        {"left of the selected", 2, 1, true},
    };
    for (const Case& c : cases) {
        const QImage image = paint(c.selected);
        // The first tab's outline stands 2 pixels left of its place, the others' at it.
        const int x = c.tab == 0 ? strip->GetItemRect(0).left - 2 : strip->GetItemRect(c.tab).left;
        EXPECT_EQ(image.pixelColor(x, probeY) == kOutline, c.edge) << c.name;
    }
    // The outline's top and right edge are there for every unselected tab.
    const QImage image = paint(1);
    const CRect neighbour = strip->GetItemRect(2);
    EXPECT_EQ(image.pixelColor(neighbour.left + 5, CActiveWindowTab::kTabTop), kOutline);
    EXPECT_EQ(image.pixelColor(neighbour.right, probeY), kOutline);
    // Where the neighbour's edge would be, the selected tab's own side shows.
    EXPECT_EQ(image.pixelColor(neighbour.left, probeY), kSelLine);
}

TEST_F(TabStrip, TheSelectedCaptionIsDrawnTwiceOnePixelApart)
{
    const QImage image = paint(1);
    const auto [selFirst, selLast] = captionColumns(image, strip->GetItemRect(1), kBand);
    const auto [first, last] = captionColumns(image, strip->GetItemRect(3), kBand);
    ASSERT_GE(selFirst, 0);
    ASSERT_GE(first, 0);
    // The same caption in tabs of the same width: one column wider, from the same start.
    EXPECT_EQ(selFirst - strip->GetItemRect(1).left, first - strip->GetItemRect(3).left);
    EXPECT_EQ(selLast - selFirst, last - first + 1);
    // In the colours of the selected and of the other tabs.
    bool selectedRed = false;
    bool otherBlue = false;
    for (int x = selFirst; x <= selLast; ++x) {
        for (int y = 4; y < 22; ++y) {
            const QColor pixel = image.pixelColor(x, y);
            selectedRed = selectedRed || (pixel.red() > 200 && pixel.blue() < 100 && pixel.green() < 100);
        }
    }
    for (int x = first; x <= last; ++x) {
        for (int y = 4; y < 22; ++y) {
            const QColor pixel = image.pixelColor(x, y);
            otherBlue = otherBlue || (pixel.blue() > 200 && pixel.red() < 100 && pixel.green() < 100);
        }
    }
    EXPECT_TRUE(selectedRed);
    EXPECT_TRUE(otherBlue);
}

TEST_F(TabStrip, WithoutAPainterOnlyTheBackgroundBandAndLineShow)
{
    const QImage image = paint(1, false);
    const CRect second = strip->GetItemRect(2);
    for (int x = 0; x < strip->width(); ++x) {
        // The band from the first tab's outline to the right end, the line under it.
        EXPECT_EQ(image.pixelColor(x, 12), kBand) << "x " << x;
        EXPECT_EQ(image.pixelColor(x, 25), kBaseLine) << "x " << x;
    }
    EXPECT_EQ(image.pixelColor(second.left + 5, 0), kStripBack);
    EXPECT_EQ(image.pixelColor(second.left + 5, 27), kStripBack);

    // With the painter the tabs come on top of the same band and line.
    const QImage drawn = paint(1);
    EXPECT_EQ(drawn.pixelColor(strip->width() - 3, 12), kBand);
    EXPECT_EQ(drawn.pixelColor(strip->width() - 3, 25), kBaseLine);
}
