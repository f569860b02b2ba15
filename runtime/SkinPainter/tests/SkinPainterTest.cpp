/*
 * Draws each control with a painter taken from the loaded module and compares pixels on small
 * canvases. The fixture loads the module and makes the painter before each test, then destroys
 * both in reverse order. One test runs the operations in turn on a single painter and checks that
 * its state comes back; the others look at one control each. The text tests compare columns of ink
 * with glyphs measured in the same run, so they don't depend on a particular font.
 */
#include "PixelCanvas.h"

#include "CommonKit/RealRect.h"
#include "Memory/MemoryImpl.h"
#include "SkinPainter/DrawHelpers.h"
#include "SkinPainter/SkinPainterImpl.h"
#include "platform/GdiRect.h"
#include "platform/GdiText.h"
#include "platform/Modules.h"
#include "platform/SystemMetrics.h"

#include <gtest/gtest.h>

#include <functional>

// Declared for the direct call in the null test; the fixture reaches the same function by its
// exported name.
KAVRA_EXTERN_C void DestroySkinPainter(ISkinPainter* painter);

namespace {

constexpr COLORREF kFace = RGB(200, 200, 200);
constexpr COLORREF kBorder = RGB(0, 0, 160);
constexpr COLORREF kBack = RGB(250, 240, 230);
// Equal to the painter's indicator colour, so counting it finds the check mark and the radio dot.
// The other colours differ from it and from each other, which lets one pixel tell which part was
// drawn.
constexpr COLORREF kGreen = RGB(33, 165, 33);

// The painter as the form container gets it: the module named by "File::SkinPainterDLL",
// made and destroyed through its two exports.
class SkinPainter : public ::testing::Test {
protected:
    // A failed ASSERT leaves SetUp at once. The test body is then skipped but TearDown still runs,
    // so the members start as null and are tested there.
    void SetUp() override
    {
        CMemoryImpl::SetValue(QStringLiteral("File::SkinPainterDLL"), QStringLiteral("SkinPainter.dll"));
        QString error;
        m_module = LoadLibrary(CMemoryImpl::GetValue(QStringLiteral("File::SkinPainterDLL")), 0, &error);
        ASSERT_TRUE(m_module) << error.toStdString();
        // GetProcAddress returns an untyped function pointer; the cast gives it the signature of
        // the export, which has to match exactly.
        m_create = reinterpret_cast<PFN_CreateSkinPainter>(GetProcAddress(m_module, "CreateSkinPainter"));
        m_destroy = reinterpret_cast<PFN_DestroySkinPainter>(GetProcAddress(m_module, "DestroySkinPainter"));
        ASSERT_TRUE(m_create && m_destroy);
        painter = m_create();
        ASSERT_TRUE(painter);
    }
    void TearDown() override
    {
        // The painter goes first, because the function that deletes it lives in the module that is
        // freed next. If creation failed, painter is null, which the destroy function accepts.
        if (m_destroy)
            m_destroy(painter);
        if (m_module)
            FreeLibrary(m_module);
    }

    ISkinPainter* painter = nullptr;
    // The drawing calls take the zoom by non-const reference, so it has to be a variable. At 1.0
    // the arrows have their basic size.
    CZoomRate zoom{1.0};

private:
    HMODULE m_module = nullptr;
    PFN_CreateSkinPainter m_create = nullptr;
    PFN_DestroySkinPainter m_destroy = nullptr;
};

} // namespace

TEST_F(SkinPainter, DestroyIgnoresNull)
{
    // Deleting a null pointer does nothing, so reaching the next line is the result being tested.
    DestroySkinPainter(nullptr);
    // The literals have blue in the high byte: 0x21, 0xA5, 0x21 are 33, 165, 33.
    EXPECT_EQ(CSkinPainterImpl::m_clrIndicate, COLORREF(0x0021A521));
    EXPECT_EQ(CSkinPainterImpl::m_clHotColor, COLORREF(0x0095B1FF));
}

TEST_F(SkinPainter, EveryOperationGivesThePainterStateBack)
{
    PixelCanvas c(40, 30);
    QPainter& p = c.painter;
    // Pen, brush, background mode and clip are all set to values other than a new painter's, so
    // that an operation which resets them to defaults fails as well as one which leaves its own
    // behind.
    const QPen pen(Qt::red, 2, Qt::DashLine);
    const QBrush brush(Qt::yellow);
    p.setPen(pen);
    p.setBrush(brush);
    p.setBackgroundMode(Qt::OpaqueMode);
    p.setClipRect(QRect(1, 1, 38, 28));
    const QRegion clip = p.clipRegion();
    CRect r(0, 0, 40, 30);
    // The operations run one after another on the same painter, with state values chosen to reach
    // the optional parts: 8 adds the focus frame, 0x20 the check mark and the dot. The long text
    // doesn't fit into 40 pixels and takes the squeezed path.
    const std::function<void()> operations[] = {
        [&] { painter->DrawButton(&p, r, kFace, kBorder, kBack, 1 | 8); },
        [&] { painter->DrawEdit(&p, r, kBack, kBorder, kFace, 1); },
        [&] { painter->DrawSpinButton(&p, r, 1, kFace, kBorder, kBorder, kBack, 1, zoom); },
        [&] { painter->DrawCombo(&p, r, kBack, kBorder, kFace, 1, zoom); },
        [&] { painter->DrawCheck(&p, r, kFace, kBorder, kBack, 0x20); },
        [&] { painter->DrawRadio(&p, r, kFace, kBorder, kBack, 0x20); },
        [&] { painter->DrawPanel(&p, r, kBack, kBorder, EDGE_SUNKEN); },
        [&] { painter->DrawTab(&p, r, kFace, kBorder, 0, 1); },
        [&] { painter->DrawTabEx(&p, r, kFace, kBorder, 0, 1); },
        [&] { painter->DrawTextTransparent(&p, r, QStringLiteral("a long text that does not fit"), DT_CENTER, 0); },
        [&] { painter->DrawTextOpaque(&p, r, QStringLiteral("text"), DT_LEFT, 0); },
        [&] { painter->DrawRoundHead(&p, r, kFace, 4); },
        [&] { painter->DrawTabHead(&p, r, kFace, 3); },
        [&] { painter->DrawComboArrow(&p, r, kBorder, 0, zoom, 0); },
    };
    int i = 0;
    for (const auto& operation : operations) {
        operation();
        // The number in the message is the position in the list, counted from 0, so operation 9 is
        // DrawTextTransparent. If one operation leaks its state, the following ones are reported
        // too, and the first number is the one to look at.
        EXPECT_EQ(p.pen(), pen) << "operation " << i;
        EXPECT_EQ(p.brush(), brush) << "operation " << i;
        EXPECT_EQ(p.backgroundMode(), Qt::OpaqueMode) << "operation " << i;
        EXPECT_EQ(p.clipRegion(), clip) << "operation " << i;
        EXPECT_EQ(p.compositionMode(), QPainter::CompositionMode_SourceOver) << "operation " << i;
        ++i;
    }
}

TEST_F(SkinPainter, ButtonFrameFocusAndPushedState)
{
    PixelCanvas normal(12, 10);
    PixelCanvas pushed(12, 10);
    PixelCanvas focused(12, 10);
    CRect r(0, 0, 12, 10);
    painter->DrawButton(&normal.painter, r, kFace, kBorder, kBack, 1);
    painter->DrawButton(&pushed.painter, r, kFace, kBorder, kBack, 4);
    painter->DrawButton(&focused.painter, r, kFace, kBorder, kBack, 1 | 8);
    // Compares the two complete images, so any difference in face or frame would show.
    EXPECT_EQ(normal.Done(), pushed.Done()) << "pushed draws as normal";
    EXPECT_EQ(normal.Row(0, kBorder), "############");
    EXPECT_EQ(normal.Row(5, kBorder), "#..........#");
    EXPECT_EQ(normal.Row(9, kBorder), "############");
    EXPECT_EQ(normal.At(2, 2), kFace);
    // The focus rectangle inverts every other pixel of the frame 2 pixels inside.
    const COLORREF inverted = RGB(255 - 200, 255 - 200, 255 - 200);
    // The focus frame runs from (2, 2) to (9, 7), and its dots start on the corner. The face is
    // 200 in each channel, so an inverted dot is 55, while (3, 2) is a gap and keeps the face.
    EXPECT_EQ(focused.At(2, 2), inverted);
    EXPECT_EQ(focused.At(3, 2), kFace);
    EXPECT_EQ(focused.At(9, 7), inverted);
    EXPECT_EQ(focused.At(5, 5), kFace);
    // The row between border and focus frame must stay clear of dots.
    EXPECT_EQ(focused.Row(1, inverted), "............");
}

TEST_F(SkinPainter, ButtonEdgeRoundsTheCorners)
{
    PixelCanvas c(8, 6);
    CRect r(0, 0, 8, 6);
    // The factory builds a CSkinPainterImpl, so this cast from the interface is valid. It gives
    // access to the edge method on the concrete class.
    auto* impl = static_cast<CSkinPainterImpl*>(painter);
    impl->DrawButtonEdge(&c.painter, r, RGB(100, 100, 100), RGB(1, 2, 3));
    const COLORREF light = CDrawHelpers::LightColor(RGB(100, 100, 100), 30);
    EXPECT_EQ(c.At(0, 0), RGB(1, 2, 3));
    EXPECT_EQ(c.At(7, 5), RGB(1, 2, 3));
    EXPECT_EQ(c.At(1, 1), light);
    EXPECT_EQ(c.At(6, 1), light);
    EXPECT_EQ(c.At(1, 4), light);
    // The inner pixel at the lower right gets the base colour and not the lighter one; the other
    // three inner pixels are checked above.
    EXPECT_EQ(c.At(6, 4), RGB(100, 100, 100));
}

TEST_F(SkinPainter, CheckBoxSitsAtFixedDeviceCoordinates)
{
    for (const int checked : {0, 0x20}) {
        PixelCanvas c(30, 20);
        CRect r(5, 0, 30, 20); // the box ignores the left edge
        painter->DrawCheck(&c.painter, r, kFace, kBorder, kBack, 1 | checked);
        // A height of 20 puts the box in rows 4 to 15 and columns 2 to 13. The rectangle starts at
        // column 5, so part of the frame lies to the left of it.
        EXPECT_EQ(c.Row(4, kBorder), "..############................");
        EXPECT_EQ(c.Row(15, kBorder), "..############................");
        EXPECT_EQ(c.Row(10, kBorder), "..#..........#................");
        // The first column to the right of the box still has the background.
        EXPECT_EQ(c.At(14, 10), kBack);
        // A vertical gradient inside, darker at the top.
        EXPECT_LT(GetRValue(c.At(7, 5)), GetRValue(c.At(7, 14)));
        if (!checked) {
            EXPECT_EQ(c.Count(kGreen), 0);
            continue;
        }
        // Three strokes from the left to the bottom and up to the right, each leaving out
        // its last point.
        EXPECT_EQ(c.At(4, 10), kGreen);
        EXPECT_EQ(c.At(6, 12), kGreen);
        EXPECT_EQ(c.At(6, 13), kGreen);
        EXPECT_EQ(c.At(11, 7), kGreen);
        EXPECT_NE(c.At(12, 6), kGreen);
        EXPECT_NE(c.At(12, 7), kGreen);
    }
}

TEST_F(SkinPainter, RadioIsARingWithADotWhenChecked)
{
    // The same checks run for both states; only the pixels inside the dot are expected to change.
    for (const int checked : {0, 0x20}) {
        PixelCanvas c(14, 14);
        CRect r(0, 0, 14, 14);
        painter->DrawRadio(&c.painter, r, kFace, kBorder, kBack, checked);
        // The corner lies outside the ellipse, so it keeps the background that fills the whole
        // rectangle first.
        EXPECT_EQ(c.At(0, 0), kBack);
        EXPECT_EQ(c.At(0, 7), RGB(0, 0, 0)) << "the ring";
        EXPECT_EQ(c.At(13, 6), RGB(0, 0, 0));
        EXPECT_EQ(c.At(1, 7), kWhite);
        EXPECT_EQ(c.At(7, 7), checked ? kGreen : kWhite);
        // The ring takes one pixel and the white gap two more: column 0 is black, 1 and 2 are
        // white, and the dot begins at 3.
        EXPECT_EQ(c.At(3, 7), checked ? kGreen : kWhite) << "the dot starts 3 pixels in";
        EXPECT_EQ(c.At(2, 7), kWhite);
        // Symmetric about both axes.
        for (int y = 0; y < 14; ++y)
            for (int x = 0; x < 14; ++x) {
                // Compares each pixel with its mirror image; for a width of 14, column x pairs
                // with 13 - x.
                EXPECT_EQ(c.At(x, y), c.At(13 - x, y));
                EXPECT_EQ(c.At(x, y), c.At(x, 13 - y));
            }
    }
}

TEST_F(SkinPainter, ComboDrawsItsDropButtonAtTheRight)
{
    PixelCanvas c(60, 20);
    CRect r(0, 0, 60, 20);
    painter->DrawCombo(&c.painter, r, kBack, kBorder, kFace, 1, zoom);
    // The field is 60 wide and the button sits 2 pixels inside it, so its right edge is 58. The
    // width is read from the system metric, as in DrawCombo, and not written as a number.
    const int buttonLeft = 58 - GetSystemMetrics(SM_CXHTHUMB);
    EXPECT_EQ(c.At(10, 10), kBack);
    EXPECT_EQ(c.At(buttonLeft - 1, 10), kBack);
    EXPECT_EQ(c.At(buttonLeft, 10), kBorder);
    EXPECT_EQ(c.At(buttonLeft + 2, 4), kBorder) << "face in the frame colour";
    // The arrow in the field's colour, centred on the button: 16 = 2 + 17/2 ... as Triangle.
    PixelCanvas arrow(60, 20, kBorder);
    CRect button(buttonLeft, 2, 58, 18);
    CDrawHelpers::Triangle(&arrow.painter, button, kBack, zoom, 0, 0);
    // Compares the inside of the button, without its frame, to an arrow drawn alone on a canvas in
    // the frame colour. A shift of one pixel in the button's place would move the arrow and fail
    // here.
    for (int y = 3; y < 17; ++y)
        for (int x = buttonLeft + 1; x < 57; ++x)
            EXPECT_EQ(c.At(x, y), arrow.At(x, y)) << x << "," << y;
}

TEST_F(SkinPainter, PanelTabsAndHeads)
{
    {
        PixelCanvas c(10, 10);
        CRect r(0, 0, 10, 10);
        painter->DrawPanel(&c.painter, r, kBack, kBorder, EDGE_SUNKEN);
        // A sunken edge has two rings: the shadow colour outside and the dark shadow one pixel
        // further in. The fill below starts to show inside them.
        EXPECT_EQ(c.At(0, 0), GetSysColor(COLOR_3DSHADOW));
        EXPECT_EQ(c.At(1, 1), GetSysColor(COLOR_3DDKSHADOW));
        EXPECT_EQ(c.At(5, 5), kBack);
    }
    {
        PixelCanvas c(10, 10);
        CRect r(0, 0, 10, 10);
        painter->DrawTabEx(&c.painter, r, kFace, kBorder, 0, 1);
        EXPECT_EQ(c.Row(0, kBorder), "##########");
        // The second line under the top edge, which makes it two pixels thick.
        EXPECT_EQ(c.Row(1, kBorder), "##########");
        EXPECT_EQ(c.Row(9, kBorder), "#.........")
            << "open at the bottom; the left side starts on the last row, the right side lies outside";
        EXPECT_EQ(c.At(0, 8), kBorder);
        EXPECT_EQ(c.At(1, 9), kFace);
    }
    {
        PixelCanvas c(10, 12);
        CRect r(0, 0, 10, 12);
        painter->DrawTab(&c.painter, r, kFace, kBorder, 0, 1);
        // The framed body starts 3 rows below the top, so this is its upper border and row 11 its
        // lower one.
        EXPECT_EQ(c.Row(3, kBorder), "##########");
        EXPECT_EQ(c.Row(11, kBorder), "##########");
        EXPECT_EQ(c.At(5, 1), kFace) << "the rounded head";
    }
    {
        PixelCanvas c(10, 12);
        CRect r(0, 0, 10, 12);
        painter->DrawTabHead(&c.painter, r, kFace, 4);
        // With an offset of 4 the rows 0 to 3 stay untouched and row 4 is the first one filled.
        EXPECT_EQ(c.At(5, 3), kWhite);
        EXPECT_EQ(c.At(5, 4), kFace);
    }
    {
        // 2 x radius not below the height: no cap, only the body from top + radius.
        PixelCanvas c(10, 8);
        CRect r(0, 0, 10, 8);
        painter->DrawRoundHead(&c.painter, r, kFace, 4);
        EXPECT_EQ(c.At(5, 3), kWhite);
        // The gradient's first row has the pure light shade, 211 for a face of 200, and the rows
        // below it get darker.
        EXPECT_EQ(c.At(5, 4), CDrawHelpers::LightColor(kFace, 20));
        EXPECT_LT(GetRValue(c.At(5, 7)), GetRValue(c.At(5, 4)));
    }
    {
        PixelCanvas c(10, 20);
        CRect r(0, 0, 10, 20);
        painter->DrawRoundHead(&c.painter, r, kFace, 4);
        // Two radii are 8, less than the height of 20, so the cap is drawn this time, and row 1
        // has its light colour.
        EXPECT_EQ(c.At(5, 1), CDrawHelpers::LightColor(kFace, 20)) << "the cap";
        // The rounding leaves the corner pixel unpainted.
        EXPECT_EQ(c.At(0, 0), kWhite);
    }
}

namespace {

// The first column with ink (non-white) of an image, or -1.
int FirstInkColumn(const QImage& image)
{
    // Goes column by column from the left and stops at the first pixel that isn't pure white, so a
    // faint edge pixel counts as ink too.
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return x;
    return -1;
}

int LastInkColumn(const QImage& image)
{
    // The same search from the right, so the first hit is the rightmost column with ink.
    for (int x = image.width() - 1; x >= 0; --x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return x;
    return -1;
}

} // namespace

TEST_F(SkinPainter, TransparentTextIsSqueezedWhenTooWide)
{
    const QString text = QStringLiteral("MMMMMMMMMMMM"); // 12 characters
    PixelCanvas reference(400, 30);
    reference.painter.setPen(Qt::black);
    const CSize extent = GetTextExtent(&reference.painter, text);
    // More than 24 pixels for 12 characters is over 2 pixels each on average, which leaves a
    // positive step after one pixel is taken off, and a rectangle 10 pixels narrower still has
    // some width.
    ASSERT_GT(extent.cx, 24);
    // Drawn at its natural place, the text starts its ink at `bearing`.
    ExtTextOut(&reference.painter, 0, 0, 0, nullptr, text, nullptr);
    // The distance from the origin to the first ink, which depends on the font. It is measured
    // here and added to the expected start, so the alignment can be checked to the pixel.
    const int bearing = FirstInkColumn(reference.Done());
    const int naturalLast = LastInkColumn(reference.image);

    // A rectangle 10 pixels too narrow: the start moves by (width - text + count) for
    // DT_RIGHT, half of it for DT_CENTER, and not at all otherwise.
    const int left = 30;
    // The start is left plus (-10 + 12), halved for the centred case: 0, 1 and 2 pixels to the
    // right.
    struct Case {
        int format;
        int start;
    } const cases[] = {{DT_LEFT, left}, {DT_CENTER, left + 1}, {DT_RIGHT, left + 2}};
    for (const Case& k : cases) {
        PixelCanvas c(400, 30);
        c.painter.setPen(Qt::black);
        CRect r(left, 0, left + extent.cx - 10, 30);
        painter->DrawTextTransparent(&c.painter, r, text, k.format, 0);
        const int first = FirstInkColumn(c.Done());
        // The first character stands at the start position itself, since the shortened advances
        // move only the ones after it.
        EXPECT_EQ(first, k.start + bearing) << k.format;
        EXPECT_LT(LastInkColumn(c.image), r.right) << "clipped to the rectangle";
    }

    // Wide enough: drawn as DrawText draws it, not squeezed.
    PixelCanvas wide(400, 30);
    wide.painter.setPen(Qt::black);
    CRect r(0, 0, 400, 30);
    painter->DrawTextTransparent(&wide.painter, r, text, DT_LEFT | DT_TOP, 0);
    // The last column of ink is the same as in the reference, so no advance was shortened.
    EXPECT_EQ(LastInkColumn(wide.Done()), naturalLast);

    // Squeezed, each character advances by its own width less one pixel: the last glyph
    // starts 11 such steps in.
    PixelCanvas roomy(400, 30);
    roomy.painter.setPen(Qt::black);
    // One pixel too narrow is enough to start the squeezing. The text then becomes about 12 pixels
    // shorter, so the rectangle's edge doesn't cut the last glyph.
    CRect narrow(0, 0, extent.cx - 1, 30);
    painter->DrawTextTransparent(&roomy.painter, narrow, text, DT_LEFT, 0);
    const int squeezedStartOfLast = 11 * (GetTextExtent(&roomy.painter, QStringLiteral("M")).cx - 1);
    PixelCanvas glyph(100, 30);
    glyph.painter.setPen(Qt::black);
    ExtTextOut(&glyph.painter, 0, 0, 0, nullptr, QStringLiteral("M"), nullptr);
    // The last M begins after 11 shortened advances, and a single M drawn at 0 tells how far its
    // ink reaches from there.
    EXPECT_EQ(LastInkColumn(roomy.Done()), squeezedStartOfLast + LastInkColumn(glyph.Done()));
    // The ink also has to end earlier than at the natural width, which rules out a run where
    // nothing was squeezed.
    EXPECT_LT(LastInkColumn(roomy.image), naturalLast);
}

TEST_F(SkinPainter, LongTextsAreSqueezedWhole)
{
    // Far more characters than a fixed table of advances would hold: every one of them
    // still advances by its width less one pixel.
    const int count = 1500;
    const QString text(count, QLatin1Char('M'));
    PixelCanvas probe(10, 10);
    // The advance expected for each character. It is measured on a small canvas first, because the
    // width of the large one depends on it.
    const int step = GetTextExtent(&probe.painter, QStringLiteral("M")).cx - 1;
    PixelCanvas glyph(100, 30);
    glyph.painter.setPen(Qt::black);
    ExtTextOut(&glyph.painter, 0, 0, 0, nullptr, QStringLiteral("M"), nullptr);
    const int glyphLast = LastInkColumn(glyph.Done());

    // Wide enough for 1500 squeezed steps, with 100 pixels to spare for the last glyph.
    PixelCanvas c(count * step + 100, 30);
    c.painter.setPen(Qt::black);
    const CSize extent = GetTextExtent(&c.painter, text);
    // One pixel less than the natural width forces the squeezed path, and the shortened text still
    // ends well inside the clip.
    CRect r(0, 0, extent.cx - 1, 30);
    painter->DrawTextTransparent(&c.painter, r, text, DT_LEFT, 0);
    // 1499 steps lead to the last character. A single wrong advance anywhere in the text would
    // move its ink away from this column.
    EXPECT_EQ(LastInkColumn(c.Done()), (count - 1) * step + glyphLast);
}

TEST_F(SkinPainter, OpaqueTextFillsItsCells)
{
    PixelCanvas c(100, 30);
    c.painter.setPen(Qt::black);
    // The opaque mode paints the cells behind the characters in this colour. The text is black and
    // the canvas white, so red can come only from there.
    c.painter.setBackground(QColor(255, 0, 0));
    CRect r(0, 0, 100, 30);
    painter->DrawTextOpaque(&c.painter, r, QStringLiteral("ab"), DT_LEFT | DT_NOPREFIX, 0);
    EXPECT_GT(c.Count(RGB(255, 0, 0)), 0);
    // The far corner of the rectangle stays white, so the background follows the text and doesn't
    // fill the whole rectangle.
    EXPECT_EQ(c.At(99, 29), kWhite) << "only behind the text";
}
