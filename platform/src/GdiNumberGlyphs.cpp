#include "GdiNumberGlyphs.h"

#include "KeptGenerations.h"

#include "PainterFontTable.h"
#include "TextAside.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QCoreApplication>
#include <QPainter>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace NumberGlyphs {

namespace {

constexpr int kCharacters = 16;
constexpr char16_t kAlphabet[kCharacters + 1] = u"0123456789,.-+% ";
constexpr int kSpace = kCharacters - 1;
constexpr int kFonts = 8;
// Qt lays text out in 1/64 pixel steps.
constexpr int kSteps = 64;
// The flags a composed text may carry besides its alignment (the others change the layout).
constexpr int kPlainFlags = Qt::TextSingleLine | Qt::TextShowMnemonic | Qt::TextDontClip | Qt::TextExpandTabs;

int IndexOf(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    for (int i = 10; i < kCharacters; ++i)
        if (kAlphabet[i] == u)
            return i;
    return -1;
}

// Numbers of every shape the chart draws: each digit, signs, separators, a trailing space.
const QString kSamples[] = {
    QStringLiteral("0123456789"), QStringLiteral("-1,234,567.89%"), QStringLiteral("+98,765.43 "),
    QStringLiteral("1.5%"),       QStringLiteral("-0.07"),          QStringLiteral("4,808"),
    QStringLiteral("11"),         QStringLiteral("+-%,. 7"),        QStringLiteral("9"),
};

// A glyph drawn alone, pen at the rectangle's left edge: its rows relative to the rectangle.
struct Glyph {
    bool plain = false; // one colour, within its picture: composable
    std::vector<Row> rows;
    int height = 0; // the drawn text's bounding height
};

// The glyphs in one vertical layout: the flags without their horizontal alignment and the
// rectangle's height.
using Layout = std::array<Glyph, kCharacters>;

enum class Proof { Unknown, Holds, Fails };

// The steps of one proof: the next to run and how many compared a composed sample with Qt's.
struct ProofSteps {
    int next = 0;
    int compared = 0;
};

// A pixel a glyph changes, relative to its pen's whole pixel and its rectangle's top.
struct Pixel {
    int x;
    int y;
    std::uint32_t value;
};

// A glyph drawn alone, its pen at a fraction of a pixel, over one background value in one
// colour and pixel format.
struct Painted {
    bool plain = false; // within its picture
    std::vector<Pixel> pixels;
    int height = 0; // the drawn text's bounding height
};

qsizetype KeptBytes(const Painted& painted)
{
    return ::KeptBytes(painted.pixels);
}

struct PaintedKey {
    int index;
    int fraction; // of the pen's position, in 1/64 pixel
    int vertical; // the flags but the horizontal alignment
    int rectHeight;
    int format;
    std::uint32_t background;
    quint64 colour; // QRgba64
    bool operator==(const PaintedKey&) const = default;
};

size_t qHash(const PaintedKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.index, key.fraction, key.vertical, key.rectHeight, key.format, key.background,
                      key.colour);
}

qsizetype KeptBytes(const PaintedKey&)
{
    return 0;
}

struct Font {
    QFont font;
    int dpiX = 0;
    int dpiY = 0;
    QPainter::RenderHints hints;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    quint64 used = 0;
    Proof widths = Proof::Unknown;
    Proof pixels = Proof::Unknown;
    Proof blends = Proof::Unknown;
    // Where the pixels' and the blends' proofs stopped (they run in steps).
    ProofSteps pixelSteps;
    ProofSteps blendSteps;
    // A proof a drawing asked for goes on between the event loop's events too, on a picture
    // of the target's resolution (what the proof reads of the target) with this font.
    bool pixelsWanted = false;
    bool blendsWanted = false;
    QImage standIn;
    std::array<qint64, kCharacters> advances{}; // in 1/64 pixel
    QHash<qint64, Layout> layouts;
    // Within the thread's budget of what it keeps for drawing again, with the kept texts.
    KeptGenerations<PaintedKey, std::shared_ptr<const Painted>> painted{KeptBudget::OfThread()};
};

qint64 AdvanceOf(const Font& font, const QString& text)
{
    qint64 sum = 0;
    for (const QChar c : text)
        sum += font.advances[size_t(IndexOf(c))];
    return sum;
}

int RoundedWidth(qint64 advance)
{
    return qRound(double(advance) / kSteps);
}

qint64 FloorDiv(qint64 value, qint64 by)
{
    return value >= 0 ? value / by : -((-value + by - 1) / by);
}

// Every character's advance in whole 1/64 steps, every pair laid out on the two advances,
// and Qt's widths of the samples those of their advances.
Proof ProveWidths(Font& font, const QPaintDevice* device)
{
    const QFontMetricsF metrics(font.font, device);
    for (int i = 0; i < kCharacters; ++i) {
        const qreal steps = metrics.horizontalAdvance(QChar(kAlphabet[i])) * kSteps;
        if (steps != std::floor(steps) || steps < 0)
            return Proof::Fails;
        font.advances[size_t(i)] = qint64(steps);
    }
    for (int a = 0; a < kCharacters; ++a)
        for (int b = 0; b < kCharacters; ++b) {
            const QString pair = QString(QChar(kAlphabet[a])) + QChar(kAlphabet[b]);
            if (metrics.horizontalAdvance(pair) * kSteps != qreal(font.advances[size_t(a)] + font.advances[size_t(b)]))
                return Proof::Fails;
        }
    const QFontMetrics whole(font.font, device);
    for (const QString& sample : kSamples)
        if (whole.horizontalAdvance(sample) != RoundedWidth(AdvanceOf(font, sample)))
            return Proof::Fails;
    return Proof::Holds;
}

// A picture of the target's resolution, every pixel `background`.
QImage Scratch(QSize size, QImage::Format format, const QImage& target, std::uint32_t background)
{
    QImage scratch(size, format);
    scratch.setDotsPerMeterX(target.dotsPerMeterX());
    scratch.setDotsPerMeterY(target.dotsPerMeterY());
    scratch.fill(background);
    return scratch;
}

// As Scratch, for a picture read and left within the call: the proofs draw a few thousand
// glyphs and samples alone, mostly on pictures of a few sizes, and take each picture again
// instead of a new one each time. A taker that puts back the pixels it changed marks the
// picture clean, and the next taker of it at that background is spared its fill.
struct KeptPicture {
    QImage image;
    std::uint32_t background = 0;
    bool clean = false; // every pixel `background`, as its taker left it
};

KeptPicture& KeptPictureOf(QSize size, QImage::Format format, const QImage& target, std::uint32_t background)
{
    thread_local std::array<KeptPicture, 8> kept;
    thread_local size_t next = 0;
    KeptPicture* scratch = nullptr;
    for (KeptPicture& picture : kept)
        if (picture.image.size() == size && picture.image.format() == format)
            scratch = &picture;
    if (!scratch) {
        scratch = &kept[next];
        next = (next + 1) % kept.size();
        scratch->image = QImage(size, format);
        scratch->clean = false;
    }
    scratch->image.setDotsPerMeterX(target.dotsPerMeterX());
    scratch->image.setDotsPerMeterY(target.dotsPerMeterY());
    if (!scratch->clean || scratch->background != background)
        scratch->image.fill(background);
    scratch->background = background;
    scratch->clean = false;
    return *scratch;
}

QImage& KeptScratch(QSize size, QImage::Format format, const QImage& target, std::uint32_t background)
{
    return KeptPictureOf(size, format, target, background).image;
}

// Whether the first `width` pixels of a row are all `value`: most rows of a glyph's or a
// sample's picture are its room around it, compared whole instead of pixel by pixel (each
// pixel with the next, after the first with the value).
bool RowIsAll(const std::uint32_t* row, int width, std::uint32_t value)
{
    return width <= 0
        || (row[0] == value && std::memcmp(row, row + 1, size_t(width - 1) * sizeof(std::uint32_t)) == 0);
}

// A picture of the target's resolution, black, with the text drawn on it in white as the
// painter draws it; the rows of the pixels it sets relative to `at`, false when a pixel is
// neither black nor white or lies at the picture's edge.
bool DrawnRows(const QPainter& dc, const QImage& target, QSize picture, const QRect& at, int flags, const QString& text,
               std::vector<Row>* rows, int* height)
{
    QImage& scratch = KeptScratch(picture, QImage::Format_RGB32, target, 0xFF000000u);
    QRect bounds;
    {
        QPainter p(&scratch);
        DrawTextAs(p, dc, Qt::white);
        p.drawText(at, flags, text, &bounds);
    }
    *height = bounds.height();
    rows->clear();
    const int w = scratch.width(), h = scratch.height();
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
        if (RowIsAll(row, w, 0xFF000000u))
            continue;
        int run = -1;
        for (int x = 0; x <= w; ++x) {
            const QRgb pixel = x < w ? row[x] & 0xFFFFFFu : 0;
            if (pixel != 0 && pixel != 0xFFFFFFu)
                return false;
            if (pixel != 0 && (x == 0 || x == w - 1 || y == 0 || y == h - 1))
                return false;
            if (pixel != 0 && run < 0)
                run = x;
            if (pixel == 0 && run >= 0) {
                rows->push_back(Row{y - at.y(), run - at.x(), x - 1 - at.x()});
                run = -1;
            }
        }
    }
    return true;
}

const Layout& LayoutOf(Font& font, const QPainter& dc, const QImage& target, int flags, int rectHeight)
{
    const int vertical = flags & ~int(Qt::AlignHorizontal_Mask);
    const qint64 key = (qint64(vertical) << 32) | quint32(rectHeight);
    if (const auto found = font.layouts.constFind(key); found != font.layouts.constEnd())
        return *found;
    if (font.layouts.size() >= 64)
        font.layouts.clear();
    Layout layout;
    for (int i = 0; i < kCharacters; ++i) {
        Glyph& glyph = layout[size_t(i)];
        const int advance = int(font.advances[size_t(i)] / kSteps) + 1;
        const int room = 2 * rectHeight + 16;
        const QRect at(room, room, advance, rectHeight);
        // Unclipped: what of it falls outside the text's rectangle is seen by Compose.
        glyph.plain = DrawnRows(dc, target, QSize(advance + 2 * room, rectHeight + 2 * room), at,
                                vertical | Qt::AlignLeft | Qt::TextDontClip, QString(QChar(kAlphabet[i])), &glyph.rows,
                                &glyph.height);
    }
    return *font.layouts.insert(key, layout);
}

// Where Qt puts the pen for the text's first character, in 1/64 pixel from the rectangle's
// left; false where it could lay the text out otherwise than on its characters' advances
// (other flags, a text wider than its rectangle, spaces at an end of a text not aligned left:
// they leave the measure of its line).
bool PenStart(const Font& font, QSize size, int flags, const QString& text, qint64* pen)
{
    const int horizontal = flags & int(Qt::AlignHorizontal_Mask);
    if ((flags & ~int(Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask) & ~kPlainFlags) != 0)
        return false;
    if (horizontal != 0 && horizontal != Qt::AlignLeft && horizontal != Qt::AlignRight
        && horizontal != Qt::AlignHCenter)
        return false;
    const bool left = horizontal == 0 || horizontal == Qt::AlignLeft;
    if (!left && text.contains(QChar(kAlphabet[kSpace])))
        return false;
    const qint64 advance = AdvanceOf(font, text);
    const qint64 room = qint64(size.width()) * kSteps;
    if (text.isEmpty() || advance > room || size.width() < 0 || size.height() < 0)
        return false;
    *pen = horizontal == Qt::AlignRight ? room - advance : horizontal == Qt::AlignHCenter ? (room - advance) / 2 : 0;
    return true;
}

// The composed rows of the text in a rectangle of the size given; false where Qt could lay it
// out or clip it otherwise than composed here (a text wider or higher than its rectangle).
bool Compose(Font& font, const QPainter& dc, const QImage& target, QSize size, int flags, const QString& text,
             std::vector<Row>* rows, int* height)
{
    qint64 pen = 0;
    if (!PenStart(font, size, flags, text, &pen))
        return false;
    const Layout& layout = LayoutOf(font, dc, target, flags, size.height());
    rows->clear();
    for (const QChar c : text) {
        const int index = IndexOf(c);
        const Glyph& glyph = layout[size_t(index)];
        if (!glyph.plain)
            return false;
        const int x = int(FloorDiv(pen, kSteps));
        for (const Row& row : glyph.rows)
            rows->push_back(Row{row.y, row.left + x, row.right + x});
        pen += font.advances[size_t(index)];
        *height = glyph.height;
    }
    std::sort(rows->begin(), rows->end(),
              [](const Row& a, const Row& b) { return a.y != b.y ? a.y < b.y : a.left < b.left; });
    // Glyphs that meet or touch make one row of pixels.
    size_t kept = 0;
    for (size_t i = 0; i < rows->size(); ++i) {
        Row& row = (*rows)[i];
        if (kept > 0 && (*rows)[kept - 1].y == row.y && row.left <= (*rows)[kept - 1].right + 1)
            (*rows)[kept - 1].right = std::max((*rows)[kept - 1].right, row.right);
        else
            (*rows)[kept++] = row;
    }
    rows->resize(kept);
    // Qt clips a text its rectangle does not hold (a line higher than it) to the rectangle:
    // composed pixels all inside it are the same either way, one outside is left to Qt.
    return std::all_of(rows->begin(), rows->end(), [&](const Row& row) {
        return row.y >= 0 && row.y < size.height() && row.left >= 0 && row.right < size.width();
    });
}

// A proof runs in steps, one sample layout each, from where it stopped: a font new to a live
// chart is proven in slices, within its draws and between the event loop's events, instead of
// holding one draw for tens of milliseconds, and its numbers are drawn by the painter itself
// meanwhile (as where a proof fails). A proof takes at most kProofSliceNs of a thread's time
// in every kProofPeriodNs.
constexpr qint64 kProofSliceNs = 1000000;
constexpr qint64 kProofPeriodNs = 4000000;

qint64 MonotonicNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Runs the steps left (step(i) Holds: passed or left out, counted in `compared` by the step),
// all of them where `whole`, else within the thread's proving time: Unknown while steps are left.
template <class Step>
Proof RunProof(ProofSteps& steps, int count, bool whole, Step step)
{
    thread_local qint64 periodStart = 0, spent = 0;
    while (steps.next < count) {
        const qint64 start = MonotonicNs();
        if (start - periodStart >= kProofPeriodNs) {
            periodStart = start;
            spent = 0;
        }
        if (!whole && spent >= kProofSliceNs)
            return Proof::Unknown;
        const Proof proof = step(steps.next);
        spent += MonotonicNs() - start;
        if (proof == Proof::Fails)
            return Proof::Fails;
        ++steps.next;
    }
    return Proof::Holds;
}

// A proof's sample layout: step i of kSampleLayouts (sample, horizontal and vertical
// alignment, room of both parities across and down).
constexpr int kExtras[] = {0, 1, 5, 6};
constexpr int kHorizontals[] = {int(Qt::AlignLeft), int(Qt::AlignRight), int(Qt::AlignHCenter)};
constexpr int kVerticals[] = {int(Qt::AlignVCenter), int(Qt::AlignTop)};
constexpr int kSampleLayouts = int(std::size(kSamples) * std::size(kHorizontals) * std::size(kVerticals) * std::size(kExtras));

struct SampleLayout {
    const QString& sample;
    int horizontal;
    int flags;
    QSize size;
};

SampleLayout SampleLayoutOf(const Font& font, int lineHeight, int step)
{
    const int extra = kExtras[step % int(std::size(kExtras))];
    step /= int(std::size(kExtras));
    const int vertical = kVerticals[step % int(std::size(kVerticals))];
    step /= int(std::size(kVerticals));
    const int horizontal = kHorizontals[step % int(std::size(kHorizontals))];
    const QString& sample = kSamples[step / int(std::size(kHorizontals))];
    return {sample, horizontal, horizontal | vertical | Qt::TextSingleLine,
            QSize(int(FloorDiv(AdvanceOf(font, sample) + kSteps - 1, kSteps)) + extra,
                  lineHeight + (extra & 1) + (extra & 4))};
}

// The samples drawn by Qt and composed, in each alignment, centred with room of both parities.
Proof ProvePixels(Font& font, const QPainter& dc, const QImage& target, bool whole)
{
    // The font's height in whole pixels (rows of that height hold a line a fraction higher).
    const int lineHeight = QFontMetrics(font.font, dc.device()).height();
    return RunProof(font.pixelSteps, kSampleLayouts, whole, [&](int step) {
        const SampleLayout layout = SampleLayoutOf(font, lineHeight, step);
        if (layout.horizontal != Qt::AlignLeft && layout.sample.contains(QChar(kAlphabet[kSpace])))
            return Proof::Holds;
        const QSize size = layout.size;
        const int room = 2 * size.height() + 16;
        std::vector<Row> drawn, composed;
        int drawnHeight = 0, composedHeight = 0;
        if (!DrawnRows(dc, target, QSize(size.width() + 2 * room, size.height() + 2 * room), QRect(QPoint(room, room), size),
                       layout.flags, layout.sample, &drawn, &drawnHeight)
            || !Compose(font, dc, target, size, layout.flags, layout.sample, &composed, &composedHeight))
            return Proof::Fails;
        const auto same = [](const Row& a, const Row& b) { return a.y == b.y && a.left == b.left && a.right == b.right; };
        return drawnHeight == composedHeight
                       && std::equal(drawn.begin(), drawn.end(), composed.begin(), composed.end(), same)
                   ? Proof::Holds
                   : Proof::Fails;
    });
}

// The pixels a glyph changes, drawn alone with its pen that fraction of a pixel right of a
// whole one (Qt places a blended glyph at a fraction of a pixel and blends each of its pixels
// with the one pixel under it).
std::shared_ptr<const Painted> PaintGlyph(Font& font, const QPainter& dc, const QImage& target, const PaintedKey& key)
{
    if (const std::shared_ptr<const Painted>* found = font.painted.Find(key))
        return *found;
    auto painted = std::make_shared<Painted>();
    const int advance = int(font.advances[size_t(key.index)] / kSteps) + 2;
    const int room = 2 * key.rectHeight + 16;
    // One picture size for every glyph of the font at that height, so that the pictures are
    // taken again instead of a new one for each glyph's width.
    const int widest = int(*std::max_element(font.advances.begin(), font.advances.end()) / kSteps) + 2;
    KeptPicture& kept = KeptPictureOf(QSize(widest + 2 * room, key.rectHeight + 2 * room), QImage::Format(key.format),
                                      target, key.background);
    QImage& scratch = kept.image;
    QRectF bounds;
    {
        QPainter p(&scratch);
        DrawTextAs(p, dc, QColor::fromRgba64(QRgba64::fromRgba64(key.colour)));
        // Unclipped: what of it falls outside the text's rectangle is seen by ComposePicture.
        p.drawText(QRectF(room + qreal(key.fraction) / kSteps, room, advance, key.rectHeight),
                   key.vertical | Qt::AlignLeft | Qt::TextDontClip, QString(QChar(kAlphabet[key.index])), &bounds);
    }
    painted->height = bounds.toAlignedRect().height();
    painted->plain = true;
    const int w = scratch.width(), h = scratch.height();
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(scratch.constScanLine(y));
        if (RowIsAll(row, w, key.background))
            continue;
        for (int x = 0; x < w; ++x)
            if (row[x] != key.background) {
                painted->plain = painted->plain && x > 0 && x < w - 1 && y > 0 && y < h - 1;
                painted->pixels.push_back(Pixel{x - room, y - room, row[x]});
            }
    }
    // Its pixels put back, the picture is left all background for the next glyph.
    for (const Pixel& pixel : painted->pixels)
        reinterpret_cast<std::uint32_t*>(scratch.scanLine(pixel.y + room))[pixel.x + room] = key.background;
    kept.clean = true;
    KeepAtItsSize(painted->pixels);
    return font.painted.Insert(key, std::move(painted));
}

// A glyph's value at a pixel (relative to its pen's whole pixel), or `under` where it leaves
// the pixel as it is; the pixels are in rows from the top, each row from the left.
std::uint32_t ValueAt(const Painted& painted, int x, int y, std::uint32_t under)
{
    const auto at = std::lower_bound(painted.pixels.begin(), painted.pixels.end(), std::pair(y, x),
                                     [](const Pixel& p, const std::pair<int, int>& v) {
                                         return p.y != v.first ? p.y < v.first : p.x < v.second;
                                     });
    return at != painted.pixels.end() && at->y == y && at->x == x ? at->value : under;
}

// A glyph of a text placed at its pen: the pixels it changes over black in white (those it
// touches) and over the text's background in its colour, relative to its pen's whole pixel.
struct Placed {
    std::shared_ptr<const Painted> mask;
    std::shared_ptr<const Painted> painted;
    int index;
    int fraction;
    int x;
};

struct Placement {
    std::vector<Placed> glyphs;
    std::vector<qint64> touched; // (row << 32) | column of each pixel a glyph touches, sorted
    bool overlapping = false; // two glyphs touch one pixel
    int left = 0, top = 0, right = -1, bottom = -1; // the box of the touched pixels
    int height = 0; // the drawn text's bounding height
};

// The text's glyphs placed as Qt places them in a rectangle of the size given; false where Qt
// could lay it out otherwise, a glyph leaves its picture, a pixel it touches lies outside the
// rectangle (Qt may clip it) or none is touched.
bool PlaceGlyphs(Font& font, const QPainter& dc, const QImage& target, QSize size, int flags, const QString& text,
                 QImage::Format format, std::uint32_t background, const QColor& colour, Placement* placement)
{
    qint64 pen = 0;
    if (QImage::toPixelFormat(format).bitsPerPixel() != 32 || !PenStart(font, size, flags, text, &pen))
        return false;
    const int vertical = flags & ~int(Qt::AlignHorizontal_Mask);
    const quint64 white = quint64(QColor(Qt::white).rgba64());
    const quint64 drawn = quint64(colour.rgba64());
    Placement& placed = *placement;
    placed.left = size.width();
    placed.top = size.height();
    for (const QChar c : text) {
        const int index = IndexOf(c);
        const int x = int(FloorDiv(pen, kSteps));
        const int fraction = int(pen - qint64(x) * kSteps);
        pen += font.advances[size_t(index)];
        // The pixels it touches: those it changes over black in white.
        const std::shared_ptr<const Painted> mask = PaintGlyph(
            font, dc, target, PaintedKey{index, fraction, vertical, size.height(), int(QImage::Format_RGB32), 0xFF000000u, white});
        const std::shared_ptr<const Painted> painted = PaintGlyph(
            font, dc, target, PaintedKey{index, fraction, vertical, size.height(), int(format), background, drawn});
        if (!mask->plain || !painted->plain)
            return false;
        for (const Pixel& pixel : mask->pixels) {
            const int px = pixel.x + x;
            if (px < 0 || px >= size.width() || pixel.y < 0 || pixel.y >= size.height())
                return false;
            placed.touched.push_back((qint64(pixel.y) << 32) | quint32(px));
            placed.left = std::min(placed.left, px);
            placed.right = std::max(placed.right, px);
            placed.top = std::min(placed.top, pixel.y);
            placed.bottom = std::max(placed.bottom, pixel.y);
        }
        placed.glyphs.push_back(Placed{mask, painted, index, fraction, x});
        placed.height = mask->height;
    }
    if (placed.touched.empty())
        return false;
    std::sort(placed.touched.begin(), placed.touched.end());
    placed.overlapping = std::adjacent_find(placed.touched.begin(), placed.touched.end()) != placed.touched.end();
    return true;
}

// A margin around the pixels of a composed picture, as the room around a text drawn by Qt.
constexpr int kMargin = 2;

// The text over one background value, composed of its glyphs drawn alone, each over what the
// glyphs before it left (Qt blends a glyph's pixels with the pixels under them alone, one glyph
// after the other: where two glyphs touch one pixel, the later one is taken as drawn alone
// over the value the earlier one left there); a null picture where a glyph leaves its picture
// or a pixel lies outside the text's rectangle (Qt may clip it).
QImage ComposePicture(Font& font, const QPainter& dc, const QImage& target, QSize size, int flags, const QString& text,
                      QImage::Format format, std::uint32_t background, const QColor& colour, QPoint* origin, int* height)
{
    Placement placement;
    if (!PlaceGlyphs(font, dc, target, size, flags, text, format, background, colour, &placement))
        return QImage();
    const std::vector<Placed>& placed = placement.glyphs;
    const bool overlapping = placement.overlapping;
    const int left = placement.left, top = placement.top, right = placement.right, bottom = placement.bottom;
    const int vertical = flags & ~int(Qt::AlignHorizontal_Mask);
    const quint64 drawn = quint64(colour.rgba64());
    *height = placement.height;
    QImage picture =
        Scratch(QSize(right - left + 1 + 2 * kMargin, bottom - top + 1 + 2 * kMargin), format, target, background);
    *origin = QPoint(kMargin - left, kMargin - top);
    const int w = picture.width(), h = picture.height();
    const auto inside = [&](const Placed& glyph, const Pixel& pixel, int* px, int* py) {
        *px = pixel.x + glyph.x + origin->x();
        *py = pixel.y + origin->y();
        return *px >= 0 && *px < w && *py >= 0 && *py < h;
    };
    if (!overlapping) {
        for (const Placed& glyph : placed)
            for (const Pixel& pixel : glyph.painted->pixels) {
                int px, py;
                if (!inside(glyph, pixel, &px, &py))
                    return QImage();
                reinterpret_cast<std::uint32_t*>(picture.scanLine(py))[px] = pixel.value;
            }
        return picture;
    }
    // How many glyphs touch each pixel of the picture (a glyph changes only pixels it touches).
    std::vector<std::uint8_t> glyphsAt(size_t(w) * size_t(h), 0);
    for (const Placed& glyph : placed)
        for (const Pixel& pixel : glyph.mask->pixels) {
            int px, py;
            inside(glyph, pixel, &px, &py);
            glyphsAt[size_t(py) * size_t(w) + size_t(px)] += 1;
        }
    for (const Placed& glyph : placed) {
        // The pixels no other glyph touches: over the background.
        for (const Pixel& pixel : glyph.painted->pixels) {
            int px, py;
            if (!inside(glyph, pixel, &px, &py))
                return QImage();
            if (glyphsAt[size_t(py) * size_t(w) + size_t(px)] < 2)
                reinterpret_cast<std::uint32_t*>(picture.scanLine(py))[px] = pixel.value;
        }
        // Those of several: the glyph drawn alone over the value the glyphs before it left.
        const auto over = [&](const Pixel& pixel) {
            int px, py;
            inside(glyph, pixel, &px, &py);
            if (glyphsAt[size_t(py) * size_t(w) + size_t(px)] < 2)
                return true;
            std::uint32_t& at = reinterpret_cast<std::uint32_t*>(picture.scanLine(py))[px];
            const std::shared_ptr<const Painted> drawnOver =
                at == background ? glyph.painted
                                 : PaintGlyph(font, dc, target,
                                              PaintedKey{glyph.index, glyph.fraction, vertical, size.height(), int(format),
                                                         at, drawn});
            if (!drawnOver->plain)
                return false;
            at = ValueAt(*drawnOver, pixel.x, pixel.y, at);
            return true;
        };
        for (const Pixel& pixel : glyph.mask->pixels)
            if (!over(pixel))
                return QImage();
    }
    return picture;
}

// The pixels the text's glyphs touch, as ComposePicture's picture in white over black shows
// them, where no two glyphs touch one pixel and some glyph pixel is blended (not white):
// every glyph's pixels over black are its own there, so no picture is needed. False
// otherwise (ComposePicture gives them then).
bool ComposeTouched(Font& font, const QPainter& dc, const QImage& target, QSize size, int flags, const QString& text,
                    std::vector<Row>* rows, int* height)
{
    Placement placement;
    if (!PlaceGlyphs(font, dc, target, size, flags, text, QImage::Format_RGB32, 0xFF000000u, Qt::white, &placement)
        || placement.overlapping)
        return false;
    const bool blended = std::any_of(placement.glyphs.begin(), placement.glyphs.end(), [](const Placed& glyph) {
        return std::any_of(glyph.mask->pixels.begin(), glyph.mask->pixels.end(),
                           [](const Pixel& pixel) { return (pixel.value & 0xFFFFFFu) != 0xFFFFFFu; });
    });
    if (!blended)
        return false;
    rows->clear();
    for (const qint64 pixel : placement.touched) {
        const int y = int(pixel >> 32), x = int(pixel & 0xFFFFFFFF);
        if (!rows->empty() && rows->back().y == y && rows->back().right + 1 == x)
            rows->back().right = x;
        else
            rows->push_back(Row{y, x, x});
    }
    *height = placement.height;
    return true;
}

// The pixels ComposePicture's picture changes from its background, relative to the
// rectangle, in rows from the top, each row from the left, without composing the picture:
// where no two glyphs touch one pixel each changed pixel is one glyph's own over the
// background. False where two glyphs touch one pixel or the picture would be null.
bool ComposeChanged(Font& font, const QPainter& dc, const QImage& target, QSize size, int flags, const QString& text,
                    QImage::Format format, std::uint32_t background, const QColor& colour,
                    std::vector<BlendedPixel>* changed, int* height)
{
    Placement placement;
    if (!PlaceGlyphs(font, dc, target, size, flags, text, format, background, colour, &placement)
        || placement.overlapping)
        return false;
    changed->clear();
    for (const Placed& glyph : placement.glyphs)
        for (const Pixel& pixel : glyph.painted->pixels) {
            // Within the composed picture: the pixels' box and its margin.
            if (pixel.x + glyph.x < placement.left - kMargin || pixel.x + glyph.x > placement.right + kMargin
                || pixel.y < placement.top - kMargin || pixel.y > placement.bottom + kMargin)
                return false;
            changed->push_back(BlendedPixel{pixel.x + glyph.x, pixel.y, pixel.value});
        }
    std::sort(changed->begin(), changed->end(),
              [](const BlendedPixel& a, const BlendedPixel& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    *height = placement.height;
    return true;
}

std::vector<Pixel> ChangedPixels(const QImage& picture, std::uint32_t background, QPoint origin)
{
    std::vector<Pixel> changed;
    const int w = picture.width(), h = picture.height();
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(picture.constScanLine(y));
        if (RowIsAll(row, w, background))
            continue;
        for (int x = 0; x < w; ++x)
            if (row[x] != background)
                changed.push_back(Pixel{x - origin.x(), y - origin.y(), row[x]});
    }
    return changed;
}

// The samples drawn by Qt and composed over a background in white and over white in a
// colour, in each alignment, with room of both parities, those whose glyphs touch one pixel
// among them. Holds when every composed one is Qt's and some were composed.
Proof ProveBlends(Font& font, const QPainter& dc, const QImage& target, bool whole)
{
    const int lineHeight = QFontMetrics(font.font, dc.device()).height();
    struct Over {
        QColor colour;
        std::uint32_t background;
    };
    const Over overs[] = {{QColor(Qt::white), 0xFF000000u}, {QColor(17, 130, 200), 0xFFFFFFFFu}};
    const int count = kSampleLayouts * int(std::size(overs));
    const Proof proof = RunProof(font.blendSteps, count, whole, [&](int step) {
        const Over& over = overs[step % int(std::size(overs))];
        const SampleLayout layout = SampleLayoutOf(font, lineHeight, step / int(std::size(overs)));
        const QSize size = layout.size;
        QPoint origin;
        int composedHeight = 0;
        const QImage composed = ComposePicture(font, dc, target, size, layout.flags, layout.sample, QImage::Format_RGB32,
                                               over.background, over.colour, &origin, &composedHeight);
        if (composed.isNull())
            return Proof::Holds;
        const int room = 2 * size.height() + 16;
        QImage& drawn =
            KeptScratch(QSize(size.width() + 2 * room, size.height() + 2 * room), QImage::Format_RGB32, target, over.background);
        QRect bounds;
        {
            QPainter p(&drawn);
            DrawTextAs(p, dc, over.colour);
            p.drawText(QRect(QPoint(room, room), size), layout.flags, layout.sample, &bounds);
        }
        const std::vector<Pixel> qt = ChangedPixels(drawn, over.background, QPoint(room, room));
        const std::vector<Pixel> ours = ChangedPixels(composed, over.background, origin);
        const auto same = [](const Pixel& a, const Pixel& b) { return a.x == b.x && a.y == b.y && a.value == b.value; };
        if (bounds.height() != composedHeight || !std::equal(qt.begin(), qt.end(), ours.begin(), ours.end(), same))
            return Proof::Fails;
        ++font.blendSteps.compared;
        return Proof::Holds;
    });
    return proof == Proof::Holds && font.blendSteps.compared == 0 ? Proof::Fails : proof;
}

// One table per thread: painting on images may happen on any thread.
PainterFontTable<Font, kFonts>& FontTable()
{
    thread_local PainterFontTable<Font, kFonts> fonts;
    return fonts;
}

void ProveAside();

// On the application's thread a proof a drawing asked for also goes on from a timer, a slice
// every proving period, so that it ends within a few of them however seldom the font is drawn.
void ContinueProofsAside()
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || QThread::currentThread() != application->thread())
        return;
    static QPointer<QTimer> timer;
    if (!timer) {
        timer = new QTimer(application);
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
        timer->setInterval(int(kProofPeriodNs / 1000000));
        QObject::connect(timer, &QTimer::timeout, [] { ProveAside(); });
    }
    if (!timer->isActive())
        timer->start();
}

void ProveAside()
{
    bool pending = false;
    FontTable().ForEach([&](Font& font) {
        if (font.standIn.isNull() || !(font.pixelsWanted || font.blendsWanted))
            return;
        QPainter dc(&font.standIn);
        dc.setRenderHints(QPainter::RenderHints(~0), false);
        dc.setRenderHints(font.hints, true);
        dc.setLayoutDirection(font.direction);
        dc.setFont(font.font);
        if (font.pixelsWanted && font.pixels == Proof::Unknown)
            font.pixels = ProvePixels(font, dc, font.standIn, false);
        if (font.blendsWanted && font.blends == Proof::Unknown)
            font.blends = ProveBlends(font, dc, font.standIn, false);
        pending = pending || (font.pixelsWanted && font.pixels == Proof::Unknown)
                  || (font.blendsWanted && font.blends == Proof::Unknown);
    });
    if (pending)
        ContinueProofsAside();
}

// Notes the proof a drawing asks for and runs a slice of it; Unknown while steps are left.
Proof AskProof(Font& font, const QPainter& dc, const QImage& target, bool blends, bool whole)
{
    bool& wanted = blends ? font.blendsWanted : font.pixelsWanted;
    if (!wanted) {
        wanted = true;
        font.standIn = QImage(1, 1, QImage::Format_RGB32);
        font.standIn.setDotsPerMeterX(target.dotsPerMeterX());
        font.standIn.setDotsPerMeterY(target.dotsPerMeterY());
    }
    const Proof proof = blends ? ProveBlends(font, dc, target, whole) : ProvePixels(font, dc, target, whole);
    if (proof == Proof::Unknown)
        ContinueProofsAside();
    return proof;
}

// A font whose proof has steps left is not proven yet: its numbers are the painter's until it
// is; `whole` runs the proof to its end.
Font* ProvenFont(const QPainter& dc, const QImage* target, bool blends = false, bool whole = false)
{
    // Numbers have no strong direction: an automatic one lays them out left to right.
    if (!dc.device() || dc.layoutDirection() == Qt::RightToLeft)
        return nullptr;
    Font& font = FontTable().Of(dc);
    if (font.widths == Proof::Unknown)
        font.widths = ProveWidths(font, dc.device());
    if (font.widths != Proof::Holds)
        return nullptr;
    if (!target)
        return &font;
    if (dc.testRenderHint(QPainter::TextAntialiasing))
        return nullptr;
    if (blends) {
        if (font.blends == Proof::Unknown)
            font.blends = AskProof(font, dc, *target, true, whole);
        return font.blends == Proof::Holds ? &font : nullptr;
    }
    if (font.pixels == Proof::Unknown)
        font.pixels = AskProof(font, dc, *target, false, whole);
    return font.pixels == Proof::Holds ? &font : nullptr;
}

} // namespace

bool IsNumberText(const QString& text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return IndexOf(c) >= 0; });
}

bool Width(const QPainter& dc, const QString& text, int* width)
{
    if (!IsNumberText(text))
        return false;
    const Font* font = ProvenFont(dc, nullptr);
    if (!font)
        return false;
    *width = RoundedWidth(AdvanceOf(*font, text));
    return true;
}

bool Draw(const QPainter& dc, const QImage& target, QSize size, int flags, const QString& text, std::vector<Row>* rows,
          int* height)
{
    if (!IsNumberText(text))
        return false;
    Font* font = ProvenFont(dc, &target);
    return font && Compose(*font, dc, target, size, flags, text, rows, height);
}

QImage Picture(const QPainter& dc, const QImage& target, QSize size, int flags, const QString& text,
               QImage::Format format, std::uint32_t background, const QColor& colour, QPoint* origin, int* height)
{
    if (!IsNumberText(text))
        return QImage();
    Font* font = ProvenFont(dc, &target, true);
    return font ? ComposePicture(*font, dc, target, size, flags, text, format, background, colour, origin, height)
                : QImage();
}

bool BlendedRows(const QPainter& dc, const QImage& target, QSize size, int flags, const QString& text,
                 std::vector<Row>* rows, int* height)
{
    if (!IsNumberText(text))
        return false;
    Font* font = ProvenFont(dc, &target, true);
    return font && ComposeTouched(*font, dc, target, size, flags, text, rows, height);
}

bool BlendedPixels(const QPainter& dc, const QImage& target, QSize size, int flags, const QString& text,
                   QImage::Format format, std::uint32_t background, const QColor& colour,
                   std::vector<BlendedPixel>* pixels, int* height)
{
    if (!IsNumberText(text))
        return false;
    Font* font = ProvenFont(dc, &target, true);
    return font && ComposeChanged(*font, dc, target, size, flags, text, format, background, colour, pixels, height);
}

bool Composed(const QPainter& dc, const QImage& target)
{
    return ProvenFont(dc, &target, false, true) != nullptr || ProvenFont(dc, &target, true, true) != nullptr;
}

} // namespace NumberGlyphs
