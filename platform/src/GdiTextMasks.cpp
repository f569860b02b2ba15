#include "GdiTextMasks.h"

#include "platform/GdiText.h"

#include "GdiDirectPixels.h"
#include "GdiNumberGlyphs.h"
#include "KeptGenerations.h"
#include "PainterFontTable.h"
#include "TextAside.h"

#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// The largest rectangle (and picture) a kept text is found in.
constexpr int kLargest = 4096;
constexpr int kFonts = 8;
// The masks, blends and channel tables of every font are kept within the thread's one budget
// of bytes (KeptBudget, shared with the kept shapes): a chart whose labels change at every
// tick meets new texts all the time, and tables bound each by a count or by what one font
// holds filled for an hour towards bounds larger than what a frame needs.

// A row of set pixels, relative to the rectangle's top left corner (both ends included).
struct Span {
    int y;
    int left;
    int right;
};

struct Mask {
    // Seen once only: drawn by the painter, found when it comes again (a text that changes on
    // every draw, as a growing volume, costs no more than the painter's own drawing).
    bool pending = false;
    bool usable = false; // every pixel the text sets is the pen's colour: the spans
    bool blended = false; // glyph edges blended with the pixels under them: drawn per background
    int height = 0; // the height of the drawn text's bounding rectangle
    std::vector<Span> spans;
    // A blended mask's pixels the glyphs touch: the pixels under them decide what is drawn.
    std::vector<Span> support;
    // The box of the pixels the text sets (empty: left > right).
    int left = 0, top = 0, right = -1, bottom = -1;
};

qsizetype KeptBytes(const Mask& mask)
{
    return ::KeptBytes(mask.spans) + ::KeptBytes(mask.support);
}

struct Key {
    QString text;
    int flags;
    int width;
    int height;
    bool operator==(const Key& other) const
    {
        return flags == other.flags && width == other.width && height == other.height && text == other.text;
    }
};

size_t qHash(const Key& key, size_t seed = 0)
{
    return qHashMulti(seed, key.text, key.flags, key.width, key.height);
}

qsizetype KeptBytes(const Key& key)
{
    return ::KeptBytes(key.text);
}

// A blended text's pixels over one background value, in one colour and pixel format.
struct BlendKey {
    Key text;
    quint64 colour; // QRgba64
    std::uint32_t background;
    int format;
    bool operator==(const BlendKey& other) const
    {
        return colour == other.colour && background == other.background && format == other.format
            && text == other.text;
    }
};

size_t qHash(const BlendKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.text, key.colour, key.background, key.format);
}

qsizetype KeptBytes(const BlendKey& key)
{
    return KeptBytes(key.text);
}

// A row of pixels set: row, first column (relative to the rectangle's top left corner), count
// and where their values start.
struct Run {
    int y;
    int left;
    int count;
    int offset;
};

struct Blend {
    bool usable = false;
    std::vector<Run> runs;
    std::vector<std::uint32_t> values;
};

qsizetype KeptBytes(const Blend& blend)
{
    return ::KeptBytes(blend.runs) + ::KeptBytes(blend.values);
}

// A blended text in one colour and pixel format, over pixels of any values.
struct ChannelKey {
    Key text;
    quint64 colour; // QRgba64
    int format;
    bool operator==(const ChannelKey& other) const
    {
        return colour == other.colour && format == other.format && text == other.text;
    }
};

size_t qHash(const ChannelKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.text, key.colour, key.format);
}

qsizetype KeptBytes(const ChannelKey& key)
{
    return KeptBytes(key.text);
}

// What the text makes of each pixel its glyphs touch, channel by channel: the painter blends
// a glyph pixel's blue, green and red each with the same channel of the opaque pixel under it
// alone, so 256 values a channel give every pixel over any background. The pixels the glyphs
// touch (the mask's support, span by span from the left) share the tables of their class.
struct Channels {
    bool usable = false;
    std::vector<std::uint16_t> classOf; // per pixel the glyphs touch
    std::vector<std::uint8_t> tables; // per class: 256 blue, 256 green, 256 red
};

qsizetype KeptBytes(const Channels& channels)
{
    return ::KeptBytes(channels.classOf) + ::KeptBytes(channels.tables);
}

// The pixel the text's k-th touched pixel becomes over the opaque pixel `under`.
inline std::uint32_t BlendedByChannels(const Channels& channels, int k, std::uint32_t under)
{
    const std::uint8_t* table = channels.tables.data() + size_t(channels.classOf[size_t(k)]) * 768;
    return 0xFF000000u | std::uint32_t(table[under & 0xFFu]) | std::uint32_t(table[256 + ((under >> 8) & 0xFFu)]) << 8
        | std::uint32_t(table[512 + ((under >> 16) & 0xFFu)]) << 16;
}

struct Font {
    QFont font;
    int dpiX = 0;
    int dpiY = 0;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    QPainter::RenderHints hints;
    quint64 used = 0;
    // The tables stay where they were made while the font's entry moves (the table of fonts
    // grows) or makes room for another font.
    template <class K, class V>
    using Table = std::unique_ptr<KeptGenerations<K, V>>;
    template <class K, class V>
    static Table<K, V> Kept()
    {
        return std::make_unique<KeptGenerations<K, V>>(KeptBudget::OfThread());
    }
    Table<Key, Mask> masks = Kept<Key, Mask>();
    // Shared: a text over several background values holds one blend of each while it is drawn.
    Table<BlendKey, std::shared_ptr<const Blend>> blends = Kept<BlendKey, std::shared_ptr<const Blend>>();
    Table<ChannelKey, std::shared_ptr<const Channels>> channels =
        Kept<ChannelKey, std::shared_ptr<const Channels>>();
};

// A picture of the painter's resolution and the given format, filled with `background`, the
// text drawn on it in `colour` with the painter's font, hints and direction, rectangles of room
// around it; *origin is where the rectangle's top left corner lies in it. A null picture when
// the text and its room are too large.
template <class FillUnder>
QImage DrawAsideOver(const QPainter& dc, const QImage& target, const QRect& rect, int flags, const QString& text,
                     QImage::Format format, const FillUnder& fillUnder, const QColor& colour, QPoint* origin,
                     QRect* drawn)
{
    const QFontMetrics metrics(dc.font(), dc.device());
    const qsizetype lines = text.count(QLatin1Char('\n')) + text.count(QChar::LineSeparator) + 1;
    // A number's width from its glyphs' advances where they give Qt's (shaping it costs more
    // than drawing it).
    int advance = 0;
    if (!NumberGlyphs::Width(dc, text, &advance))
        advance = metrics.horizontalAdvance(text);
    const long long roomX = static_cast<long long>(advance) + 4LL * metrics.height() + 16;
    const long long roomY = (lines + 2) * static_cast<long long>(metrics.lineSpacing()) + 16;
    const long long width = rect.width() + 2 * roomX, height = rect.height() + 2 * roomY;
    if (width > kLargest || height > kLargest)
        return QImage();
    QImage scratch(int(width), int(height), format);
    scratch.setDotsPerMeterX(target.dotsPerMeterX());
    scratch.setDotsPerMeterY(target.dotsPerMeterY());
    fillUnder(scratch);
    {
        QPainter p(&scratch);
        DrawTextAs(p, dc, colour);
        p.drawText(QRect(int(roomX), int(roomY), rect.width(), rect.height()), flags, text, drawn);
    }
    *origin = QPoint(int(roomX), int(roomY));
    return scratch;
}

QImage DrawAside(const QPainter& dc, const QImage& target, const QRect& rect, int flags, const QString& text,
                 QImage::Format format, std::uint32_t background, const QColor& colour, QPoint* origin,
                 QRect* drawn)
{
    return DrawAsideOver(
        dc, target, rect, flags, text, format, [background](QImage& scratch) { scratch.fill(background); }, colour,
        origin, drawn);
}

// The text drawn in white on black; its white pixels are the mask. Other colours (an
// antialiased glyph) make it a blended mask: only its box is kept. A pixel at the picture's
// edge (a text that may run past it) makes the mask unusable.
// The mask of a text drawn in white on black on `scratch`, its rectangle's top left corner at
// origin.
Mask MaskOf(const QImage& scratch, QPoint origin, int height)
{
    Mask mask;
    if (scratch.isNull())
        return mask;
    bool gray = false;
    const int w = scratch.width(), h = scratch.height();
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
        // Most of the picture is the room around the text: its rows hold nothing.
        if (std::all_of(row, row + w, [](QRgb pixel) { return (pixel & 0xFFFFFFu) == 0; }))
            continue;
        int run = -1; // the first pixel of the white run going on
        int touched = -1; // the first pixel of the run of glyph pixels going on
        for (int x = 0; x <= w; ++x) {
            const QRgb pixel = x < w ? row[x] & 0xFFFFFFu : 0;
            if (pixel != 0) {
                if (x == 0 || x == w - 1 || y == 0 || y == h - 1)
                    return Mask();
                const bool first = mask.left > mask.right;
                const int px = x - origin.x(), py = y - origin.y();
                mask.left = first ? px : std::min(mask.left, px);
                mask.right = first ? px : std::max(mask.right, px);
                mask.top = first ? py : std::min(mask.top, py);
                mask.bottom = first ? py : std::max(mask.bottom, py);
                gray = gray || pixel != 0xFFFFFFu;
            }
            if (pixel == 0xFFFFFFu) {
                if (run < 0)
                    run = x;
            } else if (run >= 0) {
                mask.spans.push_back(Span{y - origin.y(), run - origin.x(), x - 1 - origin.x()});
                run = -1;
            }
            if (pixel != 0) {
                if (touched < 0)
                    touched = x;
            } else if (touched >= 0) {
                mask.support.push_back(Span{y - origin.y(), touched - origin.x(), x - 1 - origin.x()});
                touched = -1;
            }
        }
    }
    mask.usable = !gray;
    mask.blended = gray;
    if (gray)
        mask.spans.clear();
    else
        mask.support.clear();
    mask.height = height;
    return mask;
}

// A number composed of its glyphs where that gives the painter's pixels: a null picture
// otherwise.
QImage ComposedInWhite(const QPainter& dc, const QImage& target, const QRect& rect, int flags, const QString& text,
                       QPoint* origin, int* height)
{
    return NumberGlyphs::Picture(dc, target, rect.size(), flags, text, QImage::Format_RGB32, 0xFF000000u, Qt::white,
                                 origin, height);
}

// A mask of the rows of pixels a number's glyphs set (one colour: its spans) or touch
// (blended edges: the pixels under them decide), and their box.
Mask MaskOfRows(const std::vector<NumberGlyphs::Row>& rows, int height, bool blended)
{
    Mask mask;
    mask.usable = !blended;
    mask.blended = blended;
    mask.height = height;
    std::vector<Span>& spans = blended ? mask.support : mask.spans;
    spans.reserve(rows.size());
    for (const NumberGlyphs::Row& row : rows) {
        const bool first = mask.left > mask.right;
        mask.left = first ? row.left : std::min(mask.left, row.left);
        mask.right = first ? row.right : std::max(mask.right, row.right);
        mask.top = first ? row.y : std::min(mask.top, row.y);
        mask.bottom = first ? row.y : std::max(mask.bottom, row.y);
        spans.push_back(Span{row.y, row.left, row.right});
    }
    return mask;
}

// The mask of a number in a font of blended glyphs taken from its glyphs' pixels, as MaskOf
// finds it in the number composed in white (the pixels the glyphs touch, the box of them),
// where no two glyphs touch one pixel; false otherwise.
bool BlendedFromGlyphs(const QPainter& dc, const QImage& target, const QRect& rect, int flags, const QString& text,
                       Mask* mask)
{
    std::vector<NumberGlyphs::Row> rows;
    int height = 0;
    if (!NumberGlyphs::BlendedRows(dc, target, rect.size(), flags, text, &rows, &height))
        return false;
    *mask = MaskOfRows(rows, height, true);
    return true;
}

// An antialiased text's pixels blend with the pixels under them, however they came out in
// white on black: its mask is always a blended one, each background proven by its own
// drawing.
Mask Blended(Mask mask, const QPainter& dc)
{
    if (!mask.usable || !dc.testRenderHint(QPainter::TextAntialiasing))
        return mask;
    mask.usable = false;
    mask.blended = true;
    mask.support = std::move(mask.spans);
    mask.spans.clear();
    return mask;
}

Mask Found(const QPainter& dc, const QImage& target, const QRect& rect, int flags, const QString& text)
{
    QPoint origin;
    int height = 0;
    if (Mask blended; BlendedFromGlyphs(dc, target, rect, flags, text, &blended))
        return blended;
    if (QImage composed = ComposedInWhite(dc, target, rect, flags, text, &origin, &height); !composed.isNull())
        return MaskOf(composed, origin, height);
    QRect drawn;
    const QImage scratch =
        DrawAside(dc, target, rect, flags, text, QImage::Format_RGB32, 0xFF000000u, Qt::white, &origin, &drawn);
    return MaskOf(scratch, origin, drawn.height());
}

Mask Find(const QPainter& dc, const QImage& target, const QRect& rect, int flags, const QString& text)
{
    return Blended(Found(dc, target, rect, flags, text), dc);
}

bool Touched(const Mask& mask, int x, int y)
{
    const auto row = std::lower_bound(mask.support.begin(), mask.support.end(), y,
                                      [](const Span& span, int value) { return span.y < value; });
    for (auto at = row; at != mask.support.end() && at->y == y; ++at)
        if (x >= at->left && x <= at->right)
            return true;
    return false;
}

// The pixels a blended mask's text sets in `colour` over a picture of one background value:
// the painter blends each glyph pixel with the pixel under it alone, so over that background
// the same call sets the same values.
Blend FindBlend(const QPainter& dc, const QImage& target, const QRect& rect, int flags, const QString& text,
                const Mask& mask, const BlendKey& key)
{
    Blend blend;
    QPoint origin;
    QRect drawn;
    int height = 0;
    const QColor colour = QColor::fromRgba64(QRgba64::fromRgba64(key.colour));
    // A number whose glyphs each set their own pixels: those pixels at once, without a picture
    // to look through.
    if (std::vector<NumberGlyphs::BlendedPixel> pixels;
        NumberGlyphs::BlendedPixels(dc, target, rect.size(), flags, text, QImage::Format(key.format), key.background,
                                    colour, &pixels, &height)) {
        // Both in rows from the top, each from the left: the span a pixel lies in is found by
        // walking the spans along.
        auto span = mask.support.begin();
        for (const NumberGlyphs::BlendedPixel& pixel : pixels) {
            while (span != mask.support.end() && (span->y < pixel.y || (span->y == pixel.y && span->right < pixel.x)))
                ++span;
            if (span == mask.support.end() || span->y != pixel.y || span->left > pixel.x)
                return Blend();
            Run* last = blend.runs.empty() ? nullptr : &blend.runs.back();
            if (last && last->y == pixel.y && last->left + last->count == pixel.x)
                ++last->count;
            else
                blend.runs.push_back(Run{pixel.y, pixel.x, 1, int(blend.values.size())});
            blend.values.push_back(pixel.value);
        }
        blend.usable = true;
        KeepAtItsSize(blend.runs);
        KeepAtItsSize(blend.values);
        return blend;
    }
    QImage scratch = NumberGlyphs::Picture(dc, target, rect.size(), flags, text, QImage::Format(key.format),
                                           key.background, colour, &origin, &height);
    if (scratch.isNull())
        scratch = DrawAside(dc, target, rect, flags, text, QImage::Format(key.format), key.background, colour, &origin,
                            &drawn);
    if (scratch.isNull())
        return blend;
    const int w = scratch.width(), h = scratch.height();
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(scratch.constScanLine(y));
        if (std::all_of(row, row + w, [&](std::uint32_t pixel) { return pixel == key.background; }))
            continue;
        const int py = y - origin.y();
        int run = -1;
        for (int x = 0; x <= w; ++x) {
            const bool changed = x < w && row[x] != key.background;
            const int px = x - origin.x();
            // Every pixel the text changes is one the glyphs touch, under which the background
            // is checked.
            if (changed && !Touched(mask, px, py))
                return Blend();
            if (changed && run < 0)
                run = x;
            if (!changed && run >= 0) {
                blend.runs.push_back(Run{py, run - origin.x(), x - run, int(blend.values.size())});
                blend.values.insert(blend.values.end(), row + run, row + x);
                run = -1;
            }
        }
    }
    blend.usable = true;
    KeepAtItsSize(blend.runs);
    KeepAtItsSize(blend.values);
    return blend;
}

// The grey of value b (0..255) in every channel, opaque.
constexpr std::uint32_t Grey(int b)
{
    return 0xFF000000u | std::uint32_t(b) * 0x010101u;
}

// A blended text's channel tables in one colour and format: the text is drawn over each of the
// 256 greys, side by side in tiles of one picture (the pixels it touches relative to its
// rectangle do not depend on where the rectangle lies), which gives what every pixel the glyphs
// touch makes of each value of a channel. The tables are then proven: the text drawn over
// pictures of random opaque pixels changes none but the pixels its glyphs touch, each to what
// the tables give. Unusable where that fails, where the text changes a pixel of a tile other
// than those, or where a changed pixel is not opaque.
Channels FindChannels(const QPainter& dc, const QImage& target, const QRect& rect, int flags, const QString& text,
                      const Mask& mask, const ChannelKey& key)
{
    Channels channels;
    constexpr int kPad = 2, kTiles = 16;
    const int boxWidth = mask.right - mask.left + 1, boxHeight = mask.bottom - mask.top + 1;
    const int tileWidth = boxWidth + 2 * kPad, tileHeight = boxHeight + 2 * kPad;
    if (boxWidth <= 0 || boxHeight <= 0 || kTiles * tileWidth > kLargest || kTiles * tileHeight > kLargest)
        return channels;
    // Each pixel the glyphs touch, by its place in the box: its index along the support.
    std::vector<int> index(size_t(boxWidth) * size_t(boxHeight), -1);
    int touched = 0;
    for (const Span& span : mask.support)
        for (int x = span.left; x <= span.right; ++x) {
            int& at = index[size_t(span.y - mask.top) * size_t(boxWidth) + size_t(x - mask.left)];
            if (at >= 0)
                return channels;
            at = touched++;
        }
    const QImage::Format format = QImage::Format(key.format);
    const QColor colour = QColor::fromRgba64(QRgba64::fromRgba64(key.colour));
    QImage tiles(kTiles * tileWidth, kTiles * tileHeight, format);
    tiles.setDotsPerMeterX(target.dotsPerMeterX());
    tiles.setDotsPerMeterY(target.dotsPerMeterY());
    const auto tileOrigin = [&](int b) { return QPoint(b % kTiles * tileWidth, b / kTiles * tileHeight); };
    for (int b = 0; b < 256; ++b) {
        const QPoint at = tileOrigin(b);
        for (int y = 0; y < tileHeight; ++y)
            std::fill_n(reinterpret_cast<std::uint32_t*>(tiles.scanLine(at.y() + y)) + at.x(), tileWidth, Grey(b));
    }
    {
        QPainter p(&tiles);
        DrawTextAs(p, dc, colour);
        for (int b = 0; b < 256; ++b)
            p.drawText(QRect(tileOrigin(b) + QPoint(kPad - mask.left, kPad - mask.top), rect.size()), flags, text);
    }
    // Per pixel the glyphs touch: its blue, green and red tables one after another.
    std::vector<std::uint8_t> raw(size_t(touched) * 768);
    for (int b = 0; b < 256; ++b) {
        const QPoint at = tileOrigin(b);
        for (int y = 0; y < tileHeight; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(tiles.constScanLine(at.y() + y)) + at.x();
            const int by = y - kPad;
            for (int x = 0; x < tileWidth; ++x) {
                const int bx = x - kPad;
                const bool inBox = bx >= 0 && bx < boxWidth && by >= 0 && by < boxHeight;
                const int k = inBox ? index[size_t(by) * size_t(boxWidth) + size_t(bx)] : -1;
                const std::uint32_t pixel = row[x];
                if (k < 0) {
                    if (pixel != Grey(b))
                        return channels;
                    continue;
                }
                if ((pixel >> 24) != 0xFFu)
                    return channels;
                std::uint8_t* table = raw.data() + size_t(k) * 768;
                table[b] = std::uint8_t(pixel);
                table[256 + b] = std::uint8_t(pixel >> 8);
                table[512 + b] = std::uint8_t(pixel >> 16);
            }
        }
    }
    // Pixels of equal tables (equal coverage) share one.
    QHash<QByteArray, std::uint16_t> classes;
    channels.classOf.resize(size_t(touched));
    for (int k = 0; k < touched; ++k) {
        const QByteArray table(reinterpret_cast<const char*>(raw.data()) + qsizetype(k) * 768, 768);
        auto found = classes.constFind(table);
        if (found == classes.constEnd()) {
            if (classes.size() > 0xFFFF)
                return Channels();
            found = classes.insert(table, std::uint16_t(classes.size()));
            channels.tables.insert(channels.tables.end(), raw.data() + size_t(k) * 768,
                                   raw.data() + size_t(k + 1) * 768);
        }
        channels.classOf[size_t(k)] = *found;
    }
    // The proof: over random opaque pixels, the painter's text and the tables' agree.
    for (std::uint64_t seed : {0x9E3779B97F4A7C15ULL, 0xD1B54A32D192ED03ULL}) {
        QImage under;
        const auto fillRandom = [&seed, &under](QImage& scratch) {
            for (int y = 0; y < scratch.height(); ++y) {
                auto* row = reinterpret_cast<std::uint32_t*>(scratch.scanLine(y));
                for (int x = 0; x < scratch.width(); ++x) {
                    seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
                    row[x] = 0xFF000000u | std::uint32_t(seed >> 40);
                }
            }
            under = scratch.copy();
        };
        QPoint origin;
        QRect drawn;
        const QImage drawnOver = DrawAsideOver(dc, target, rect, flags, text, format, fillRandom, colour, &origin,
                                               &drawn);
        if (drawnOver.isNull())
            return Channels();
        for (int y = 0; y < drawnOver.height(); ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(drawnOver.constScanLine(y));
            const auto* below = reinterpret_cast<const std::uint32_t*>(under.constScanLine(y));
            const int by = y - origin.y() - mask.top;
            for (int x = 0; x < drawnOver.width(); ++x) {
                const int bx = x - origin.x() - mask.left;
                const bool inBox = bx >= 0 && bx < boxWidth && by >= 0 && by < boxHeight;
                const int k = inBox ? index[size_t(by) * size_t(boxWidth) + size_t(bx)] : -1;
                const std::uint32_t expected =
                    k < 0 ? below[x] : BlendedByChannels(channels, k, below[x]);
                if (row[x] != expected)
                    return Channels();
            }
        }
    }
    channels.usable = true;
    KeepAtItsSize(channels.classOf);
    KeepAtItsSize(channels.tables);
    return channels;
}

// The mask of a number composed from its glyphs, where that gives the painter's pixels.
bool Composed(const QPainter& dc, const QImage& target, const QRect& rect, int flags, const QString& text, Mask* mask)
{
    std::vector<NumberGlyphs::Row> rows;
    int height = 0;
    if (!NumberGlyphs::Draw(dc, target, rect.size(), flags, text, &rows, &height))
        return false;
    *mask = MaskOfRows(rows, height, false);
    return true;
}

class Cache {
public:
    const Mask& Get(const QPainter& dc, const QImage& target, const QRect& rect, int flags, const QString& text)
    {
        Font& font = FontOf(dc);
        Key key{text, flags, rect.width(), rect.height()};
        if (Mask* found = font.masks->Find(key)) {
            if (found->pending)
                return font.masks->Replace(found, AtItsSize(Find(dc, target, rect, flags, text)));
            return *found;
        }
        // A number new at this draw (a growing volume) is written from its glyphs at once.
        Mask composed;
        if (Composed(dc, target, rect, flags, text, &composed))
            return Keep(font, key, std::move(composed));
        // A number in a font of blended glyphs: its mask found at once from its glyphs, without
        // a picture where each pixel is one glyph's.
        if (BlendedFromGlyphs(dc, target, rect, flags, text, &composed))
            return Keep(font, key, std::move(composed));
        QPoint origin;
        int height = 0;
        if (QImage picture = ComposedInWhite(dc, target, rect, flags, text, &origin, &height); !picture.isNull())
            return Keep(font, key, Blended(MaskOf(picture, origin, height), dc));
        Mask seen;
        seen.pending = true;
        return Keep(font, key, std::move(seen));
    }

    std::shared_ptr<const Blend> GetBlend(const QPainter& dc, const QImage& target, const QRect& rect, int flags,
                                          const QString& text, const Mask& mask, quint64 colour,
                                          std::uint32_t background, int format)
    {
        Font& font = FontOf(dc);
        const BlendKey key{Key{text, flags, rect.width(), rect.height()}, colour, background, format};
        return KeptOrFound(*font.blends, key, [&] { return FindBlend(dc, target, rect, flags, text, mask, key); });
    }

    std::shared_ptr<const Channels> GetChannels(const QPainter& dc, const QImage& target, const QRect& rect, int flags,
                                                const QString& text, const Mask& mask, quint64 colour, int format)
    {
        Font& font = FontOf(dc);
        const ChannelKey key{Key{text, flags, rect.width(), rect.height()}, colour, format};
        return KeptOrFound(*font.channels, key,
                           [&] { return FindChannels(dc, target, rect, flags, text, mask, key); });
    }

private:
    Font& FontOf(const QPainter& dc) { return m_fonts.Of(dc); }

    // What is kept under key, or what find() gives kept there.
    template <class K, class V, class Find>
    static std::shared_ptr<const V> KeptOrFound(KeptGenerations<K, std::shared_ptr<const V>>& kept, const K& key,
                                                const Find& find)
    {
        if (const std::shared_ptr<const V>* found = kept.Find(key))
            return *found;
        auto shared = std::make_shared<const V>(find());
        kept.Insert(key, shared);
        return shared;
    }

    static Mask AtItsSize(Mask mask)
    {
        KeepAtItsSize(mask.spans);
        KeepAtItsSize(mask.support);
        return mask;
    }

    static const Mask& Keep(Font& font, const Key& key, Mask mask)
    {
        return font.masks->Insert(key, AtItsSize(std::move(mask)));
    }

    PainterFontTable<Font, kFonts> m_fonts;
};

// A blended text over pixels of more values than a few (marks drawn on every bar of a dense
// chart, over candles and over one another): each pixel its glyphs touch written from its
// channel tables and the pixel under it. False (nothing written) where the tables are not
// usable or a pixel under the text is not opaque.
bool DrawByChannels(Cache& cache, const QPainter& dc, const QImage& target, const DirectPixels& pixels,
                    const QRect& rect, int flags, const QString& text, const Mask& mask, int* height)
{
    const std::shared_ptr<const Channels> channels =
        cache.GetChannels(dc, target, rect, flags, text, mask, quint64(dc.pen().color().rgba64()), pixels.Format());
    if (!channels->usable)
        return false;
    // Every row read first: a pixel that is not opaque leaves the whole text to the painter.
    thread_local std::vector<std::uint32_t> under;
    under.assign(channels->classOf.size(), 0xFF000000u);
    // Each span's row of pixels: where it lies in the picture and in `under`.
    const auto eachSpan = [&](const auto& row) {
        size_t at = 0;
        for (const Span& span : mask.support) {
            const int n = span.right - span.left + 1;
            row(rect.x() + span.left, rect.y() + span.y, under.data() + at, n);
            at += size_t(n);
        }
    };
    eachSpan([&](int left, int row, std::uint32_t* values, int n) { pixels.Read(left, row, values, n); });
    if (!std::all_of(under.begin(), under.end(), [](std::uint32_t pixel) { return (pixel >> 24) == 0xFFu; }))
        return false;
    for (size_t k = 0; k < under.size(); ++k)
        under[k] = BlendedByChannels(*channels, int(k), under[k]);
    eachSpan([&](int left, int row, const std::uint32_t* values, int n) { pixels.Copy(left, row, values, n); });
    *height = mask.height;
    return true;
}

} // namespace

namespace {
thread_local bool t_keepTexts = true;
thread_local long long t_drawnByChannels = 0;
} // namespace

void KeepDrawnTexts(bool keep)
{
    t_keepTexts = keep;
}

long long TextsDrawnByChannels()
{
    return t_drawnByChannels;
}

long long KeptDrawingBytes()
{
    return KeptBudget::OfThread().Held();
}

long long KeptDrawingBudget()
{
    return KeptBudget::OfThread().Most();
}

void SetKeptDrawingBudget(long long bytes)
{
    KeptBudget& budget = KeptBudget::OfThread();
    budget.SetMost(bytes > 0 ? qsizetype(bytes) : kKeptBudgetBytes);
    budget.Clear();
}

bool TextMasks::Draw(QPainter* dc, const QRect& rect, int flags, const QString& text, int* height)
{
    if (!t_keepTexts || dc->backgroundMode() != Qt::TransparentMode
        || (flags & Qt::TextWordWrap) || dc->compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    if (rect.width() < 0 || rect.height() < 0 || rect.width() > kLargest || rect.height() > kLargest
        || std::abs(rect.x()) > kDirectFarCoordinate || std::abs(rect.y()) > kDirectFarCoordinate)
        return false;
    const QPen& pen = dc->pen();
    if (pen.style() == Qt::NoPen || !pen.isSolid() || pen.color().alpha() != 255)
        return false;
    DirectPixels pixels;
    if (!pixels.Begin(*dc))
        return false;
    // One cache per thread: painting on images may happen on any thread.
    thread_local Cache cache;
    // Nothing this draw finds is let go while it draws.
    KeptBudget::OfThread().MakeRoom();
    const QImage& target = *static_cast<const QImage*>(dc->device());
    const Mask& mask = cache.Get(*dc, target, rect, flags, text);
    if (!mask.usable && !mask.blended)
        return false;
    const int x = rect.x(), y = rect.y();
    const int left = x + mask.left, top = y + mask.top, right = x + mask.right, bottom = y + mask.bottom;
    // A text wholly outside what the clip shows (a partial redraw) writes nothing.
    if (!pixels.Touches(left, top, right, bottom)) {
        *height = mask.height;
        return true;
    }
    if (mask.usable) {
        const std::uint32_t value = pixels.Value(pen.color());
        pixels.KeepWithin(left, top, right, bottom);
        for (const Span& span : mask.spans)
            pixels.Fill(x + span.left, y + span.y, x + span.right, y + span.y, value);
        *height = mask.height;
        return true;
    }
    // A blended text over pixels of one value (a title row over the pane's background) or of
    // a few (a grid line or an indicator's line under it): each glyph pixel's value follows
    // from the pen's colour and the one pixel under it, so the text drawn over each of those
    // values alone gives every pixel.
    constexpr int kBackgrounds = 6;
    std::uint32_t backgrounds[kBackgrounds];
    int count = 0;
    // The clip's rectangles that meet the text's box alone are looked at, for each of its rows.
    pixels.KeepWithin(left, top, right, bottom);
    for (const Span& span : mask.support)
        if (!pixels.RowValues(x + span.left, x + span.right, y + span.y, backgrounds, &count, kBackgrounds))
        {
            if (!DrawByChannels(cache, *dc, target, pixels, rect, flags, text, mask, height))
                return false;
            ++t_drawnByChannels;
            return true;
        }
    // None of the glyphs' pixels is one the clip shows: nothing to write.
    if (count == 0) {
        *height = mask.height;
        return true;
    }
    const QRgba64 colour = pen.color().rgba64();
    std::shared_ptr<const Blend> blends[kBackgrounds];
    for (int i = 0; i < count; ++i) {
        blends[i] = cache.GetBlend(*dc, target, rect, flags, text, mask, quint64(colour), backgrounds[i],
                                   pixels.Format());
        if (!blends[i]->usable)
            return false;
    }
    if (count == 1) {
        for (const Run& run : blends[0]->runs)
            pixels.Copy(x + run.left, y + run.y, blends[0]->values.data() + run.offset, run.count);
        *height = mask.height;
        return true;
    }
    // Every pixel of the text's box over each value: that value where the text leaves the
    // pixel as it was, the blend's where it changes it.
    const int boxWidth = mask.right - mask.left + 1;
    const size_t boxSize = size_t(boxWidth) * size_t(mask.bottom - mask.top + 1);
    std::vector<std::uint32_t> boxes(boxSize * size_t(count));
    for (int i = 0; i < count; ++i) {
        std::uint32_t* box = boxes.data() + boxSize * size_t(i);
        std::fill_n(box, boxSize, backgrounds[i]);
        for (const Run& run : blends[i]->runs)
            std::copy_n(blends[i]->values.data() + run.offset, run.count,
                        box + size_t(run.y - mask.top) * size_t(boxWidth) + size_t(run.left - mask.left));
    }
    std::vector<std::uint32_t> row;
    for (const Span& span : mask.support) {
        const int n = span.right - span.left + 1;
        // Pixels outside the picture are not written: any value of the ones found will do.
        row.assign(size_t(n), backgrounds[0]);
        pixels.Read(x + span.left, y + span.y, row.data(), n);
        const size_t at = size_t(span.y - mask.top) * size_t(boxWidth) + size_t(span.left - mask.left);
        // A pixel the clip does not show may hold another value: it is not written.
        for (int k = 0; k < n; ++k) {
            int i = 0;
            while (i < count && backgrounds[i] != row[size_t(k)])
                ++i;
            if (i < count)
                row[size_t(k)] = boxes[boxSize * size_t(i) + at + size_t(k)];
        }
        pixels.Copy(x + span.left, y + span.y, row.data(), n);
    }
    *height = mask.height;
    return true;
}
