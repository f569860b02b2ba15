#include "GdiTextMasks.h"

#include "GdiDirectPixels.h"

#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <vector>

namespace {

// The largest rectangle (and picture) a kept text is found in.
constexpr int kLargest = 4096;
constexpr int kFonts = 8;
constexpr qsizetype kTextsPerFont = 2048;

// A row of set pixels, relative to the rectangle's top left corner (both ends included).
struct Span {
    int y;
    int left;
    int right;
};

struct Mask {
    bool usable = false;
    int height = 0; // the height of the drawn text's bounding rectangle
    std::vector<Span> spans;
    // The box of the spans (empty: left > right).
    int left = 0, top = 0, right = -1, bottom = -1;
};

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

struct Font {
    QFont font;
    int dpiX = 0;
    int dpiY = 0;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    QPainter::RenderHints hints;
    quint64 used = 0;
    QHash<Key, Mask> masks;
};

// The text drawn on a black picture of the painter's resolution in white, with the painter's
// font, hints and direction, rectangles of room around it; its white pixels are the mask. Any
// other colour (an antialiased or coloured glyph) or a pixel at the picture's edge (a text that
// may run past it) makes the mask unusable.
Mask Find(const QPainter& dc, const QImage& target, const QRect& rect, int flags, const QString& text)
{
    Mask mask;
    const QFontMetrics metrics(dc.font(), dc.device());
    const qsizetype lines = text.count(QLatin1Char('\n')) + text.count(QChar::LineSeparator) + 1;
    const long long roomX = static_cast<long long>(metrics.horizontalAdvance(text)) + 4LL * metrics.height() + 16;
    const long long roomY = (lines + 2) * static_cast<long long>(metrics.lineSpacing()) + 16;
    const long long width = rect.width() + 2 * roomX, height = rect.height() + 2 * roomY;
    if (width > kLargest || height > kLargest)
        return mask;
    QImage scratch(int(width), int(height), QImage::Format_RGB32);
    scratch.setDotsPerMeterX(target.dotsPerMeterX());
    scratch.setDotsPerMeterY(target.dotsPerMeterY());
    scratch.fill(Qt::black);
    QRect drawn;
    {
        QPainter p(&scratch);
        p.setRenderHints(QPainter::RenderHints(~0), false);
        p.setRenderHints(dc.renderHints(), true);
        p.setLayoutDirection(dc.layoutDirection());
        p.setFont(dc.font());
        p.setPen(QPen(Qt::white));
        p.setBackgroundMode(Qt::TransparentMode);
        p.drawText(QRect(int(roomX), int(roomY), rect.width(), rect.height()), flags, text, &drawn);
    }
    for (int y = 0; y < scratch.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
        for (int x = 0; x < scratch.width();) {
            const QRgb pixel = row[x] & 0xFFFFFFu;
            if (pixel == 0) {
                ++x;
                continue;
            }
            if (pixel != 0xFFFFFFu || x == 0 || y == 0 || y == scratch.height() - 1)
                return mask;
            const int left = x;
            while (x < scratch.width() && (row[x] & 0xFFFFFFu) == 0xFFFFFFu)
                ++x;
            if (x == scratch.width() || (row[x] & 0xFFFFFFu) != 0)
                return mask;
            mask.spans.push_back(Span{y - int(roomY), left - int(roomX), x - 1 - int(roomX)});
        }
    }
    mask.usable = true;
    mask.height = drawn.height();
    for (const Span& span : mask.spans) {
        const bool first = mask.left > mask.right;
        mask.left = first ? span.left : std::min(mask.left, span.left);
        mask.right = first ? span.right : std::max(mask.right, span.right);
        mask.top = first ? span.y : std::min(mask.top, span.y);
        mask.bottom = first ? span.y : std::max(mask.bottom, span.y);
    }
    return mask;
}

class Cache {
public:
    const Mask& Get(const QPainter& dc, const QImage& target, const QRect& rect, int flags, const QString& text)
    {
        Font& font = FontOf(dc);
        Key key{text, flags, rect.width(), rect.height()};
        const auto found = font.masks.constFind(key);
        if (found != font.masks.constEnd())
            return *found;
        if (font.masks.size() >= kTextsPerFont)
            font.masks.clear();
        return *font.masks.insert(std::move(key), Find(dc, target, rect, flags, text));
    }

private:
    Font& FontOf(const QPainter& dc)
    {
        const QFont& wanted = dc.font();
        const QPaintDevice* device = dc.device();
        const int dpiX = device->logicalDpiX(), dpiY = device->logicalDpiY();
        ++m_clock;
        Font* oldest = nullptr;
        for (Font& f : m_fonts) {
            if (f.dpiX == dpiX && f.dpiY == dpiY && f.direction == dc.layoutDirection()
                && f.hints == dc.renderHints() && f.font == wanted && f.font.resolveMask() == wanted.resolveMask()) {
                f.used = m_clock;
                return f;
            }
            if (!oldest || f.used < oldest->used)
                oldest = &f;
        }
        Font& f = m_fonts.size() < kFonts ? m_fonts.emplace_back() : *oldest;
        f.font = wanted;
        f.dpiX = dpiX;
        f.dpiY = dpiY;
        f.direction = dc.layoutDirection();
        f.hints = dc.renderHints();
        f.used = m_clock;
        f.masks.clear();
        return f;
    }

    std::vector<Font> m_fonts;
    quint64 m_clock = 0;
};

} // namespace

bool TextMasks::Draw(QPainter* dc, const QRect& rect, int flags, const QString& text, int* height)
{
    if (dc->testRenderHint(QPainter::TextAntialiasing) || dc->backgroundMode() != Qt::TransparentMode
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
    const Mask& mask = cache.Get(*dc, *static_cast<const QImage*>(dc->device()), rect, flags, text);
    if (!mask.usable)
        return false;
    const std::uint32_t value = pixels.Value(pen.color());
    const int x = rect.x(), y = rect.y();
    *height = mask.height;
    // A text wholly outside what the clip shows (a partial redraw) writes nothing.
    if (!pixels.Touches(x + mask.left, y + mask.top, x + mask.right, y + mask.bottom))
        return true;
    pixels.KeepWithin(x + mask.left, y + mask.top, x + mask.right, y + mask.bottom);
    for (const Span& span : mask.spans)
        pixels.Fill(x + span.left, y + span.y, x + span.right, y + span.y, value);
    *height = mask.height;
    return true;
}
