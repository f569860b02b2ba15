// The line and picture pickers: what the default fillings hold (values and texts), reading
// and setting by value (an unknown value keeps the selection, an empty list reads -1), the
// item heights, and item pictures drawn into images.
#include "ChartWidgets/DrawTypeComboBox.h"
#include "ChartWidgets/LineStyleComboBox.h"
#include "ChartWidgets/LineStyleWeightCombo.h"
#include "ChartWidgets/LineThickComboBox.h"
#include "ChartWidgets/RectStyleComboBox.h"
#include "ChartWidgets/RegionDrawComboBox.h"
#include "ChartWidgets/SignalTypeComboBox.h"

#include "platform/GdiColor.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <vector>

namespace {

// Fills each picker with its default entries, selects by value and reads the selection back, all
// without showing a window. ValuesOf and TextsOf list the entries, while ItemPicture calls a
// picker's DrawItem directly with a hand-made DRAWITEMSTRUCT. The counting helpers then look for
// exact colours in the resulting image. Values and item indexes are different things here:
// selection goes by value, pictures by index.
std::vector<int> ValuesOf(const CFlatComboBox& list)
{
    std::vector<int> values;
    for (int i = 0; i < list.count(); ++i)
        values.push_back(int(list.GetItemData(i)));
    return values;
}

QStringList TextsOf(const CFlatComboBox& list)
{
    QStringList texts;
    for (int i = 0; i < list.count(); ++i)
        texts << list.itemText(i);
    return texts;
}

// The item drawn alone into an image of its size, unselected or selected.
QImage ItemPicture(CFlatComboBox& list, int index, bool selected = false, QSize size = QSize(90, 15))
{
    QImage image(size, QImage::Format_RGB32);
    // Magenta is a colour no test looks for, so a pixel the picker leaves unpainted counts neither
    // as background nor as ink.
    image.fill(Qt::magenta);
    QPainter painter(&image);
    DRAWITEMSTRUCT item;
    item.itemAction = ODA_DRAWENTIRE;
    // The selected look comes only from this flag; the picker's current selection is left as it
    // is.
    item.itemState = selected ? ODS_SELECTED : 0;
    item.itemID = index;
    // The device context is a QPainter, so the picker paints straight into the image.
    item.hDC = &painter;
    item.rcItem = CRect(0, 0, size.width(), size.height());
    item.itemData = list.GetItemData(index);
    list.DrawItem(&item);
    // Painting has to be finished before the image is handed back and its pixels are read.
    painter.end();
    return image;
}

// Only exact matches count, so blended edge pixels are left out. That is why the callers mostly
// ask for a minimum and not an exact number.
int CountColour(const QImage& image, QColor colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == colour;
    return n;
}

// Rows of the column that are drawn in the colour.
int RowsInColour(const QImage& image, int x, QColor colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        n += image.pixelColor(x, y) == colour;
    return n;
}

// Set during static initialisation, before any test body runs, so GetSysColor must be able to
// answer that early.
const QColor kWindowText = ColorFromRef(GetSysColor(COLOR_WINDOWTEXT));

// Goes from an empty list to a filled one, then refills it with the extra entry 5, "Hide", which
// the first argument turns on.
TEST(LineStylePicker, StylesWithAndWithoutHide)
{
    CLineStyleComboBox list;
    EXPECT_EQ(list.GetCurLineStyle(), DWORD(-1)); // empty
    // Selecting in an empty list must leave the index at -1.
    list.SetCurLineStyle(2);
    EXPECT_EQ(list.currentIndex(), -1);
    list.SetDefaultLineStyles(0, 14);
    EXPECT_EQ(ValuesOf(list), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(list.GetCurLineStyle(), DWORD(-1)); // filled, nothing selected yet
    // The height is the given 14 plus 1, which is also the default height of ItemPicture.
    EXPECT_EQ(list.GetItemHeight(), 15);
    list.SetDefaultLineStyles(1, 14);
    // Six entries and not eleven: a second filling replaces the first.
    EXPECT_EQ(ValuesOf(list), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(TextsOf(list), (QStringList{"0", "1", "2", "3", "4", "5"}));
    list.SetCurLineStyle(5);
    EXPECT_EQ(list.GetCurLineStyle(), DWORD(5));
    list.SetCurLineStyle(9);
    EXPECT_EQ(list.GetCurLineStyle(), DWORD(5));

    // Solid draws a full line in the middle; "Hide" only its word, no line right of it.
    const QImage solid = ItemPicture(list, 0);
    const QImage hide = ItemPicture(list, 5);
    int solidLine = 0;
    int hideLine = 0;
    // Columns 40 to 79 at row 7, the middle of 15 rows, lie to the right of the word. All 40
    // pixels must be ink for the solid line and none for "Hide".
    for (int x = 40; x < 80; ++x) {
        solidLine += solid.pixelColor(x, 7) == kWindowText;
        hideLine += hide.pixelColor(x, 7) == kWindowText;
    }
    EXPECT_EQ(solidLine, 40);
    EXPECT_EQ(hideLine, 0);
    int dark = 0;
    // Text edges may be blended, so dark pixels are counted by lightness instead of by the exact
    // text colour.
    for (int y = 0; y < hide.height(); ++y)
        for (int x = 0; x < 30; ++x)
            dark += hide.pixelColor(x, y).lightness() < 128;
    EXPECT_GT(dark, 5); // the word
}

TEST(LineThickPicker, NineWidthsInPoints)
{
    CLineThickComboBox list;
    list.SetDefaultLineThicks(14);
    // The widths skip 8 and 10, which makes those two good values for the missing-entry check
    // below.
    EXPECT_EQ(ValuesOf(list), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 9, 11}));
    EXPECT_EQ(TextsOf(list).first(), QStringLiteral("1pt"));
    EXPECT_EQ(TextsOf(list).last(), QStringLiteral("11pt"));
    list.SetCurLineThick(7);
    for (const int missing : {8, 10, 0}) {
        list.SetCurLineThick(missing);
        EXPECT_EQ(list.GetCurLineThick(), 7) << missing;
    }
    // The sample line is as many pixels high as its width.
    for (const int index : {0, 2, 8}) {
        // Indexes 0, 2 and 8 hold the widths 1, 3 and 11. The picture is 20 high to leave room
        // around the thickest line, and column 60 is clear of the label.
        const QImage picture = ItemPicture(list, index, false, QSize(90, 20));
        EXPECT_EQ(RowsInColour(picture, 60, kWindowText), int(list.GetItemData(index))) << index;
    }
}

TEST(LineStyleWeightPicker, PairsReadBackAsStyleAndWidth)
{
    CLineStyleWeightCombo list;
    int style = -1;
    int width = -1;
    // The call answers false for an empty list but still fills in style 2 and width 1, replacing
    // the -1 set above.
    EXPECT_FALSE(list.GetCurLineIndex(style, width));
    EXPECT_EQ(style, 2);
    EXPECT_EQ(width, 1);
    list.SetDefaultLineIndex(14);
    struct Case {
        int index;
        int style;
        int width;
    };
    // Index 0 is style 2 with width 1; the other sampled entries are style 0 with a width equal to
    // their index.
    const Case cases[] = {{0, 2, 1}, {1, 0, 1}, {3, 0, 3}, {5, 0, 5}};
    for (const Case& c : cases) {
        list.SetCurLineIndex(c.index);
        ASSERT_TRUE(list.GetCurLineIndex(style, width));
        EXPECT_EQ(style, c.style) << c.index;
        EXPECT_EQ(width, c.width) << c.index;
        // Going back to entry 0 first means that setting by style and width really has to move the
        // selection, as from 0 to 3 for the pair (0, 3).
        list.SetCurLineIndex(0);
        list.SetCurLineIndex(c.style, c.width);
        EXPECT_EQ(list.GetCurLineIndex(), c.index);
    }
    // The pair is unknown, so entry 5, left by the last case, stays selected.
    list.SetCurLineIndex(0, 9); // not in the list
    EXPECT_EQ(list.GetCurLineIndex(), 5);
}

TEST(DrawTypePicker, DefaultFillingFollowsTheFlags)
{
    struct Case {
        BOOL cycle;
        BOOL news;
        // The highest type of the run that starts at 0; -1 leaves the run empty.
        int last;
        // Adds type 9 after the run, whatever the run's end. Like the last type, it has no effect
        // once the cycle or news flag is set.
        int with9;
        std::vector<int> values;
    };
    const Case cases[] = {
        {FALSE, FALSE, 5, 0, {0, 1, 2, 3, 4, 5}}, {FALSE, FALSE, 5, 1, {0, 1, 2, 3, 4, 5, 9}},
        {FALSE, FALSE, -1, 1, {9}},               {FALSE, TRUE, 5, 1, {1, 7}},
        {TRUE, FALSE, 5, 1, {0, 6}},              {TRUE, TRUE, 5, 0, {1, 7}}, // the news flag wins
        {FALSE, FALSE, 8, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (const Case& c : cases) {
        // A new list for each case keeps flags from carrying over. The flags are set before the
        // filling, which reads them to choose the entries.
        CDrawTypeComboBox list;
        list.SetDrawTypeCycle(c.cycle);
        list.SetDrawTypeNews(c.news);
        list.SetDefaultDrawTypes(c.last, c.with9);
        EXPECT_EQ(ValuesOf(list), c.values) << c.cycle << c.news << c.last << c.with9;
    }
    CDrawTypeComboBox list;
    EXPECT_EQ(list.GetCurDrawType(), -1);
    // This filling holds 0 to 9 without gaps, so below an item's index is also its draw type.
    list.SetDefaultDrawTypes(8, 1);
    list.SetCurDrawType(1);
    list.SetCurDrawType(42);
    EXPECT_EQ(list.GetCurDrawType(), 1);
    // Bars are green; type 8 draws nothing over the window colour.
    EXPECT_GT(CountColour(ItemPicture(list, 1), QColor(0, 128, 0)), 20);
    const QImage empty = ItemPicture(list, 8);
    // Every pixel must have the window colour, which also shows that the item paints its whole
    // background over the magenta.
    EXPECT_EQ(CountColour(empty, ColorFromRef(GetSysColor(COLOR_WINDOW))), empty.width() * empty.height());
    EXPECT_GT(CountColour(ItemPicture(list, 9), QColor(255, 165, 0)), 5); // orange bars
}

// Covers three pickers in turn: their default values, how they treat an unknown value, and what
// their items draw.
TEST(SignalRegionAndRectStylePickers, ValuesTextsAndMarks)
{
    CSignalTypeComboBox signal;
    signal.SetDefaultSignalStyles(14);
    EXPECT_EQ(ValuesOf(signal), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(signal.GetItemHeight(), 15);
    // Without a current selection the items are blank; the mark is white when selected.
    const QColor window = ColorFromRef(GetSysColor(COLOR_WINDOW));
    QImage blank = ItemPicture(signal, 6);
    EXPECT_EQ(CountColour(blank, window), blank.width() * blank.height());
    // Items are drawn with their marks only once the list has a current selection, so the same
    // item 6 is pictured before and after this call.
    signal.SetCurSignalStyle(6);
    EXPECT_GT(CountColour(ItemPicture(signal, 6), QColor(0, 0, 0)), 50);
    EXPECT_GT(CountColour(ItemPicture(signal, 6, true), QColor(255, 255, 255)), 50);

    CRegionDrawComboBox region;
    region.SetDefaultDrawTypes(14);
    EXPECT_EQ(ValuesOf(region), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(region.GetCurDrawType(), -1);
    region.SetCurDrawType(2);
    // The values end at 2, so 3 is ignored.
    region.SetCurDrawType(3);
    EXPECT_EQ(region.GetCurDrawType(), 2);
    EXPECT_GT(CountColour(ItemPicture(region, 0), QColor(255, 173, 91)), 50); // orange bands

    CRectStyleComboBox fill;
    fill.SetDefaultRectStyles(14);
    EXPECT_EQ(ValuesOf(fill), (std::vector<int>{-1, 0, 1, 2, 3, 4, 5, 100}));
    EXPECT_EQ(TextsOf(fill), (QStringList{QStringLiteral("영역채움"), "0", "1", "2", "3", "4", "5", QStringLiteral("영역비움")}));
    // In this list -1 is a real entry, the first one, and not the answer for no selection as in
    // the pickers above.
    fill.SetCurRectStyle(DWORD(-1));
    EXPECT_EQ(fill.GetCurRectStyle(), DWORD(-1));
    fill.SetCurRectStyle(100);
    EXPECT_EQ(fill.GetCurRectStyle(), DWORD(100));
    fill.SetCurRectStyle(6);
    EXPECT_EQ(fill.GetCurRectStyle(), DWORD(100));
    // A hatch leaves window-coloured gaps inside its box; the empty box is window inside.
    const QImage hatch = ItemPicture(fill, 5);
    const QImage emptyBox = ItemPicture(fill, 7);
    int hatchInk = 0;
    int emptyInk = 0;
    // The area of 50 by 7 pixels lies inside the box, clear of its outline. A solid fill would
    // give 350 ink pixels, so a hatch must stay below that, while the empty box must give none.
    for (int x = 20; x < 70; ++x) {
        for (int y = 4; y < 11; ++y) {
            hatchInk += hatch.pixelColor(x, y) == kWindowText;
            emptyInk += emptyBox.pixelColor(x, y) == kWindowText;
        }
    }
    EXPECT_GT(hatchInk, 20);
    EXPECT_LT(hatchInk, 50 * 7);
    EXPECT_EQ(emptyInk, 0);
}

} // namespace
