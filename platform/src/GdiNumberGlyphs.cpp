#include "GdiNumberGlyphs.h"

#include "PainterFontTable.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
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

struct Font {
    QFont font;
    int dpiX = 0;
    int dpiY = 0;
    QPainter::RenderHints hints;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    quint64 used = 0;
    Proof widths = Proof::Unknown;
    Proof pixels = Proof::Unknown;
    std::array<qint64, kCharacters> advances{}; // in 1/64 pixel
    QHash<qint64, Layout> layouts;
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

// A picture of the target's resolution, black, with the text drawn on it in white as the
// painter draws it; the rows of the pixels it sets relative to `at`, false when a pixel is
// neither black nor white or lies at the picture's edge.
bool DrawnRows(const QPainter& dc, const QImage& target, QSize picture, const QRect& at, int flags, const QString& text,
               std::vector<Row>* rows, int* height)
{
    QImage scratch(picture, QImage::Format_RGB32);
    scratch.setDotsPerMeterX(target.dotsPerMeterX());
    scratch.setDotsPerMeterY(target.dotsPerMeterY());
    scratch.fill(0xFF000000u);
    QRect bounds;
    {
        QPainter p(&scratch);
        p.setRenderHints(QPainter::RenderHints(~0), false);
        p.setRenderHints(dc.renderHints(), true);
        p.setLayoutDirection(dc.layoutDirection());
        p.setFont(dc.font());
        p.setPen(QPen(Qt::white));
        p.setBackgroundMode(Qt::TransparentMode);
        p.drawText(at, flags, text, &bounds);
    }
    *height = bounds.height();
    rows->clear();
    const int w = scratch.width(), h = scratch.height();
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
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

// The composed rows of the text in a rectangle of the size given; false where Qt could lay it
// out or clip it otherwise than composed here (a text wider or higher than its rectangle).
bool Compose(Font& font, const QPainter& dc, const QImage& target, QSize size, int flags, const QString& text,
             std::vector<Row>* rows, int* height)
{
    const int horizontal = flags & int(Qt::AlignHorizontal_Mask);
    if ((flags & ~int(Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask) & ~kPlainFlags) != 0)
        return false;
    if (horizontal != 0 && horizontal != Qt::AlignLeft && horizontal != Qt::AlignRight
        && horizontal != Qt::AlignHCenter)
        return false;
    const bool left = horizontal == 0 || horizontal == Qt::AlignLeft;
    // Spaces at an end of a text aligned to the right or centred leave the measure of its line.
    if (!left && text.contains(QChar(kAlphabet[kSpace])))
        return false;
    const qint64 advance = AdvanceOf(font, text);
    const qint64 room = qint64(size.width()) * kSteps;
    if (text.isEmpty() || advance > room || size.width() < 0 || size.height() < 0)
        return false;
    const Layout& layout = LayoutOf(font, dc, target, flags, size.height());
    qint64 pen = horizontal == Qt::AlignRight ? room - advance : horizontal == Qt::AlignHCenter ? (room - advance) / 2 : 0;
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

// The samples drawn by Qt and composed, in each alignment, centred with room of both parities.
Proof ProvePixels(Font& font, const QPainter& dc, const QImage& target)
{
    // The font's height in whole pixels (rows of that height hold a line a fraction higher).
    const int lineHeight = QFontMetrics(font.font, dc.device()).height();
    std::vector<Row> drawn, composed;
    for (const QString& sample : kSamples)
        for (const int horizontal : {int(Qt::AlignLeft), int(Qt::AlignRight), int(Qt::AlignHCenter)})
            for (const int vertical : {int(Qt::AlignVCenter), int(Qt::AlignTop)})
                for (const int extra : {0, 1, 5, 6}) {
                    const int flags = horizontal | vertical | Qt::TextSingleLine;
                    if (horizontal != Qt::AlignLeft && sample.contains(QChar(kAlphabet[kSpace])))
                        continue;
                    // Room of both parities across and down.
                    const QSize size(int(FloorDiv(AdvanceOf(font, sample) + kSteps - 1, kSteps)) + extra,
                                     lineHeight + (extra & 1) + (extra & 4));
                    const int room = 2 * size.height() + 16;
                    int drawnHeight = 0, composedHeight = 0;
                    if (!DrawnRows(dc, target, QSize(size.width() + 2 * room, size.height() + 2 * room),
                                   QRect(QPoint(room, room), size), flags, sample, &drawn, &drawnHeight)
                        || !Compose(font, dc, target, size, flags, sample, &composed, &composedHeight))
                        return Proof::Fails;
                    const auto same = [](const Row& a, const Row& b) {
                        return a.y == b.y && a.left == b.left && a.right == b.right;
                    };
                    if (drawnHeight != composedHeight
                        || !std::equal(drawn.begin(), drawn.end(), composed.begin(), composed.end(), same))
                        return Proof::Fails;
                }
    return Proof::Holds;
}

// One table per thread: painting on images may happen on any thread.
Font* ProvenFont(const QPainter& dc, const QImage* target)
{
    // Numbers have no strong direction: an automatic one lays them out left to right.
    if (!dc.device() || dc.layoutDirection() == Qt::RightToLeft)
        return nullptr;
    thread_local PainterFontTable<Font, kFonts> fonts;
    Font& font = fonts.Of(dc);
    if (font.widths == Proof::Unknown)
        font.widths = ProveWidths(font, dc.device());
    if (font.widths != Proof::Holds)
        return nullptr;
    if (!target)
        return &font;
    if (dc.testRenderHint(QPainter::TextAntialiasing))
        return nullptr;
    if (font.pixels == Proof::Unknown)
        font.pixels = ProvePixels(font, dc, *target);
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

bool Composed(const QPainter& dc, const QImage& target)
{
    return ProvenFont(dc, &target) != nullptr;
}

} // namespace NumberGlyphs
