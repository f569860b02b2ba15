// The cross-hair value label: the pieces of the previous box a move uncovers, measuring
// and placing by position, the coloured runs of a price with its change, "@" lines, and
// what showing and hiding copy back from the chart's off-screen copy.
#include "ChartWidgets/MouseWnd.h"

#include "ChartKernel/GdiObjects.h"

#include "platform/GdiColor.h"
#include "platform/GdiFont.h"
#include "platform/GdiText.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <memory>

namespace {

// The label colours set in these tests all differ from this background colour, so counting its
// pixels tells restored chart from drawn label.
constexpr COLORREF kChartColour = RGB(200, 200, 120);

// An area shared by two pieces counts twice, so overlapping pieces push the sum above the
// uncovered area unless a gap elsewhere makes up for it.
long PiecesArea(const std::vector<CRect>& pieces)
{
    long area = 0;
    for (const CRect& piece : pieces)
        area += long(piece.Width()) * piece.Height();
    return area;
}

// Antialiasing is off because the colour counts below compare exact values: blended glyph edges
// would match neither the text nor the background colour. The negative lfHeight asks for a
// character height rather than a cell height.
std::unique_ptr<CFont> LabelSharpFont(int height)
{
    LOGFONT description{};
    description.lfHeight = -height;
    description.lfQuality = NONANTIALIASED_QUALITY;
    SetLogFontFaceName(description, QStringLiteral("DejaVu Sans"));
    auto font = std::make_unique<CFont>();
    font->CreateFontIndirect(&description);
    return font;
}

// How many pixels of the image inside the rectangle have the colour.
int LabelColourCount(const QImage& image, const CRect& rect, COLORREF colour)
{
    // The loops clip the rectangle to the image, so one that reaches outside is counted in part
    // and an empty one gives 0. The comparison masks off the alpha byte, leaving the 24 colour
    // bits to decide.
    int count = 0;
    const QRgb wanted = ColorFromRef(colour).rgb();
    for (int y = std::max(0, int(rect.top)); y < std::min(image.height(), int(rect.bottom)); ++y)
        for (int x = std::max(0, int(rect.left)); x < std::min(image.width(), int(rect.right)); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (wanted & 0xFFFFFF))
                ++count;
    return count;
}

// One flat colour over 300 by 200 pixels means that an untouched or fully restored picture counts
// 60000 pixels of it.
QImage LabelChartPicture()
{
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(ColorFromRef(kChartColour));
    return image;
}

TEST(MouseWnd, UncoveredPiecesOfThePreviousBox)
{
    struct Case {
        const char* what;
        CRect drawn, label;
        long area;     // of the pieces to restore
        int pieces;
    };
    // The expected area is the old box less its overlap with the new one. Moved right and down,
    // the boxes share x 14 to 60 and y 13 to 30, which is 46 * 17 = 782 of 1000 pixels, so 218
    // remain. That L shape is expected as three pieces, although two rectangles could cover it.
    const Case cases[] = {
        {"moved down by 3", {10, 10, 60, 30}, {10, 13, 60, 33}, 50 * 3, 1},
        {"moved right and down", {10, 10, 60, 30}, {14, 13, 64, 33}, 50 * 20 - 46 * 17, 3},
        {"moved apart", {10, 10, 60, 30}, {100, 100, 150, 120}, 50 * 20, 1},
        {"covered by a longer text", {10, 10, 60, 30}, {5, 10, 80, 30}, 0, 0},
        {"placed nowhere", {10, 10, 60, 30}, {0, 0, 0, 0}, 50 * 20, 1},
        {"the same place", {10, 10, 60, 30}, {10, 10, 60, 30}, 0, 0},
        {"nothing drawn yet", {0, 0, 0, 0}, {10, 10, 60, 30}, 0, 0},
    };
    for (const Case& c : cases) {
        const auto pieces = CMouseWnd::UncoveredPieces(c.drawn, c.label);
        EXPECT_EQ(PiecesArea(pieces), c.area) << c.what;
        EXPECT_EQ(int(pieces.size()), c.pieces) << c.what;
        for (const CRect& piece : pieces) {
            // Every piece lies in the old box and outside the new one.
            EXPECT_TRUE(piece.left >= c.drawn.left && piece.right <= c.drawn.right && piece.top >= c.drawn.top
                        && piece.bottom <= c.drawn.bottom)
                << c.what;
            // Right and bottom edges are exclusive, so a piece that merely touches the new box
            // does not overlap it. An empty label covers nothing and is excused from the check
            // below.
            const bool overlaps = piece.left < c.label.right && c.label.left < piece.right
                && piece.top < c.label.bottom && c.label.top < piece.bottom;
            EXPECT_FALSE(overlaps && !c.label.IsRectEmpty()) << c.what;
        }
    }
}

TEST(MouseWnd, MeasuresAndPlacesByPosition)
{
    QImage image = LabelChartPicture();
    QPainter dc(&image);
    CMouseWnd label;
    // Without a font the text is still stored, but the size stays at -1 by -1, so a caller has to
    // set the font before the text to get a usable size.
    label.SetLabelText(QStringLiteral("12,345"), DT_CENTER | DT_VCENTER, &dc);
    EXPECT_EQ(label.GetTextSize(), CSize(-1, -1)); // no font: nothing measured
    EXPECT_EQ(label.GetLabelText(), QStringLiteral("12,345"));

    const auto font = LabelSharpFont(12);
    label.SetLabelFont(font.get());
    label.SetLabelText(QStringLiteral("12,345"), DT_CENTER | DT_VCENTER, &dc);
    // The painter needs the label's own font here, or the extent would be measured in another one
    // and the comparison would mean nothing. The box adds 6 pixels to the text's width and 4 to
    // its height.
    dc.setFont(font->GetFont());
    const CSize extent = GetTextExtent(&dc, QStringLiteral("12,345"));
    EXPECT_EQ(label.GetLabelWidth(), extent.cx + 6);
    EXPECT_EQ(label.GetLabelHeight(), extent.cy + 4);

    // The "@" signs split the text into three lines, while GetTextExtent measures the same string
    // as one line, hence the factor of 3.
    label.SetLabelText(QStringLiteral("a@b@c"), DT_CENTER, &dc);
    EXPECT_EQ(label.GetTextSize().cy, GetTextExtent(&dc, QStringLiteral("a@b@c")).cy * 3);

    label.SetLabelText(QStringLiteral("1234"), DT_CENTER, &dc);
    const int height = label.GetLabelHeight();
    const int width = label.GetLabelWidth();
    struct Case {
        EN_LABELWND_POS pos;
        CRect rect;
    };
    // Left and right centre the box vertically on y and take the given width, but use the measured
    // height and ignore the 18. Bottom centres the measured width on x and takes the given height.
    // With a measured height of 19, the top is 100 - 9 = 91 and the bottom 91 + 19 = 110, so an
    // odd height loses no pixel. An unknown position must clear the rectangle left by the case
    // before it.
    const Case cases[] = {
        {LABELWND_LEFT, {40, 100 - height / 2, 40 + 70, 100 - height / 2 + height}},
        {LABELWND_RIGHT, {40, 100 - height / 2, 40 + 70, 100 - height / 2 + height}},
        {LABELWND_BOTTOM, {40 - width / 2, 100, 40 - width / 2 + width, 100 + 18}},
        {2, {}},
        {-1, {}},
    };
    for (const Case& c : cases) {
        label.SetLabelPos(c.pos);
        label.MoveLabelWnd(40, 100, 70, 18);
        EXPECT_EQ(label.GetLabelRect(), c.rect) << c.pos;
    }

    CMouseWnd copy(label);
    EXPECT_EQ(copy.GetLabelText(), QStringLiteral("1234"));
    EXPECT_EQ(copy.GetLabelHeight(), height);
}

TEST(MouseWnd, PriceAndChangeTakeTheirColours)
{
    constexpr COLORREF line = RGB(10, 10, 10);
    constexpr COLORREF text = RGB(0, 160, 0);
    constexpr COLORREF up = RGB(230, 0, 0);
    constexpr COLORREF down = RGB(0, 0, 230);
    const auto font = LabelSharpFont(16);
    struct Case {
        const char* text;
        COLORREF changeColour;
    };
    // The arrow picks the colour of the text between the brackets: up, down, or, with no arrow,
    // the same line colour as the price before it.
    const Case cases[] = {{"100(▲5)", up}, {"100(▼5)", down}, {"100(5)", line}};
    for (const Case& c : cases) {
        QImage image = LabelChartPicture();
        QPainter dc(&image);
        CMouseWnd label;
        label.CreateLabelWnd(LABELWND_RIGHT, text, 0xFFFFFF);
        label.SetLineColor(line);
        label.SetUpDownColor(up, down);
        label.SetLabelFont(font.get());
        // The arrow takes several bytes in UTF-8 but one position in a QString. So mid(4, size -
        // 5) drops "100(" and the closing bracket: for "100(▲5)" the size is 7 and two characters
        // remain.
        const QString value = QString::fromUtf8(c.text);
        label.SetLabelText(value, DT_LEFT | DT_VCENTER | DT_SINGLELINE, &dc);
        // The height of 0 has no effect, because a label at the right takes its measured height.
        label.MoveLabelWnd(10, 50, 200, 0);
        label.ShowLabelWnd(1, &dc, nullptr, 1);
        dc.setFont(font->GetFont());
        const CRect box = label.GetLabelRect();
        const int headEnd = box.left + GetTextExtent(&dc, QStringLiteral("100(")).cx + 1;
        const int innerEnd = headEnd + GetTextExtent(&dc, value.mid(4, value.size() - 5)).cx + 1;
        dc.end();
        // The box is checked in three vertical bands: the price with its opening bracket, the
        // change, and the closing bracket. The text colour may appear in the last band alone, so a
        // run that spills over into a neighbour fails.
        EXPECT_GT(LabelColourCount(image, CRect(box.left, box.top, headEnd, box.bottom), line), 0) << c.text;
        EXPECT_GT(LabelColourCount(image, CRect(headEnd, box.top, innerEnd, box.bottom), c.changeColour), 0) << c.text;
        EXPECT_EQ(LabelColourCount(image, CRect(headEnd, box.top, innerEnd, box.bottom), text), 0) << c.text;
        EXPECT_GT(LabelColourCount(image, CRect(innerEnd, box.top, box.right, box.bottom), text), 0) << c.text;
        EXPECT_EQ(LabelColourCount(image, CRect(box.left, box.top, innerEnd, box.bottom), text), 0) << c.text;
    }
}

TEST(MouseWnd, LinesAreDrawnOneBelowTheOther)
{
    const auto font = LabelSharpFont(14);
    QImage image = LabelChartPicture();
    QPainter dc(&image);
    CMouseWnd label;
    label.CreateLabelWnd(LABELWND_BOTTOM, 0x000000, 0xFFFFFF);
    label.SetLabelFont(font.get());
    label.SetLabelText(QStringLiteral("A@B@C"), DT_CENTER, &dc);
    // A label at the bottom takes the height it is given, so the measured height of all three
    // lines has to be passed in.
    label.MoveLabelWnd(150, 20, 0, label.GetLabelHeight());
    label.ShowLabelWnd(1, &dc, nullptr, 0);
    dc.end();
    const CRect box = label.GetLabelRect();
    const int lineHeight = label.GetTextSize().cy / 3;
    for (int line = 0; line < 3; ++line) {
        // The 2 is half of the 4 pixels the box adds to the text height, so the three bands fill
        // the text area exactly. Leaving out the outermost columns keeps the box's sides out of
        // the count.
        const int top = box.top + 2 + line * lineHeight;
        EXPECT_GT(LabelColourCount(image, CRect(box.left + 1, top, box.right - 1, top + lineHeight), 0x000000), 0)
            << line;
    }
}

TEST(MouseWnd, ShowingAndHidingRestoreFromTheBackContext)
{
    const auto font = LabelSharpFont(12);
    QImage back = LabelChartPicture();
    QPainter backDC(&back);
    // The chart starts as a separate copy of the same pixels, so what is drawn on it leaves the
    // back picture unchanged as the source for restoring.
    QImage chart = back.copy();
    QPainter dc(&chart);
    CMouseWnd label;
    label.CreateLabelWnd(LABELWND_LEFT, 0xFFFFFF, 0x008000);
    label.SetLabelFont(font.get());
    label.SetLabelText(QStringLiteral("5,000"), DT_CENTER | DT_VCENTER | DT_SINGLELINE, &dc);

    // Moving just sets the rectangle; showing restores what was uncovered and draws. The second
    // move is 4 pixels down, so the strip to restore is 4 rows of the box's width.
    label.MoveLabelWnd(20, 60, 60, 0);
    label.ShowLabelWnd(1, &dc, &backDC, 0);
    const CRect first = label.GetLabelRect();
    label.MoveLabelWnd(20, 64, 60, 0);
    label.ShowLabelWnd(1, &dc, &backDC, 0);
    const CRect second = label.GetLabelRect();
    EXPECT_EQ(label.GetDrawnRect(), second);
    // The strip the move uncovered shows the chart again; the new box is whole.
    EXPECT_EQ(LabelColourCount(chart, CRect(first.left, first.top, first.right, second.top), kChartColour),
              first.Width() * 4);
    EXPECT_GT(LabelColourCount(chart, second, 0x008000), 0);
    EXPECT_EQ(LabelColourCount(chart, second, kChartColour), 0);

    // Hiding copies the whole drawn box back and then empties the drawn rectangle, so a later show
    // has no old box to restore.
    label.ShowLabelWnd(0, &dc, &backDC, 0);
    EXPECT_TRUE(label.GetDrawnRect().IsRectEmpty());
    EXPECT_EQ(LabelColourCount(chart, CRect(0, 0, 300, 200), kChartColour), 300 * 200);
    label.ShowLabelWnd(0, &dc, &backDC, 0); // a second hide copies an empty rectangle
    EXPECT_EQ(LabelColourCount(chart, CRect(0, 0, 300, 200), kChartColour), 300 * 200);

    // After a full repaint the owner forgets the old box: nothing stale is restored.
    label.ShowLabelWnd(1, &dc, &backDC, 0);
    // The chart is deliberately not repainted here, so the old box stays visible as evidence. Had
    // the label still remembered it, the show at y 150 would have copied chart colour over it and
    // the count would not be 0.
    label.InitMouseLabelWnd();
    label.MoveLabelWnd(20, 150, 60, 0);
    label.ShowLabelWnd(1, &dc, &backDC, 0);
    EXPECT_EQ(LabelColourCount(chart, second, kChartColour), 0);
}

} // namespace
