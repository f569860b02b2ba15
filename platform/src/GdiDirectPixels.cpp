#include "GdiDirectPixels.h"

#include "platform/GdiDenseLines.h"
#include "platform/GdiShapes.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// n / d rounded down (d > 0). A line within a picture keeps both in 32 bits, where the
// division is several times quicker than at 64.
inline long long FloorDiv(long long n, long long d)
{
    if (n > INT_MIN && n <= INT_MAX && d <= INT_MAX) {
        const int n32 = int(n), d32 = int(d);
        const int q32 = n32 / d32;
        return (n32 % d32 < 0) ? q32 - 1 : q32;
    }
    const long long q = n / d;
    return (n % d < 0) ? q - 1 : q;
}

// n pixels of one value; wide rows (a picture's background) four pixels a store.
inline void FillRow(std::uint32_t* at, long long n, std::uint32_t value)
{
#ifdef __SSE2__
    if (n >= 16) {
        const __m128i four = _mm_set1_epi32(int(value));
        for (; n >= 4; n -= 4, at += 4)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(at), four);
    }
#endif
    std::fill_n(at, n, value);
}

} // namespace

// The inputs and the parts of the last Begin that worked them out (per thread: each
// painting thread draws with its own painters).
struct DirectClipParts {
    bool valid = false;
    bool clipped = false;
    int dx = 0, dy = 0;
    int width = 0, height = 0;
    QRegion clip;
    QRect part[64];
    int parts = 0;
    QRect bounds;
    // The painter a DirectClipHold keeps these parts for (its clip is not read again), and its
    // picture as the hold's Begin found it.
    const QPainter* heldBy = nullptr;
    const QPaintDevice* heldDevice = nullptr;
    std::uint32_t* bits = nullptr;
    qsizetype stride = 0;
    int format = 0;
};

namespace {

DirectClipParts& LastDirectClipParts()
{
    thread_local DirectClipParts last;
    return last;
}

} // namespace

bool DirectPixels::Begin(QPainter& dc)
{
    if (dc.testRenderHint(QPainter::Antialiasing) || dc.opacity() != 1.0)
        return false;
    const QPainter::CompositionMode mode = dc.compositionMode();
    if (mode != QPainter::CompositionMode_SourceOver && mode != QPainter::CompositionMode_Source)
        return false;
    // Under a hold on this painter, at the translation it had: its picture, engine and clip are
    // the ones the hold's Begin checked and read.
    if (const DirectClipParts& held = LastDirectClipParts(); held.valid && held.heldBy == &dc) {
        const QTransform& transform = dc.transform();
        if (transform.type() <= QTransform::TxTranslate && transform.dx() == held.dx && transform.dy() == held.dy
            && dc.device() == held.heldDevice) {
            TakeHeld(held);
            return true;
        }
    }
    QPaintDevice* device = dc.device();
    if (!device || device->devType() != QInternal::Image)
        return false;
    auto* image = static_cast<QImage*>(device);
    const QImage::Format format = image->format();
    if ((format != QImage::Format_RGB32 && format != QImage::Format_ARGB32
         && format != QImage::Format_ARGB32_Premultiplied)
        || image->devicePixelRatio() != 1.0 || image->isNull())
        return false;
    const QTransform& transform = dc.transform();
    if (transform.type() > QTransform::TxTranslate || transform.dx() != std::trunc(transform.dx())
        || transform.dy() != std::trunc(transform.dy()) || std::fabs(transform.dx()) > kDirectFarCoordinate
        || std::fabs(transform.dy()) > kDirectFarCoordinate)
        return false;
    const QPaintEngine* engine = dc.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || !engine->systemClip().isEmpty())
        return false;

    m_dx = int(transform.dx());
    m_dy = int(transform.dy());
    const QRect picture = image->rect();
    const bool clipped = dc.hasClipping();
    const QRegion clip = clipped ? dc.clipRegion() : QRegion();
    // The parts follow from the clip's rectangles, the translation and the picture's size
    // alone; a drawing's lines and fills mostly come one after another under the same clip
    // (a partial redraw's tens of rectangles), so the last ones worked out are taken again
    // when all of these are equal to theirs.
    DirectClipParts& last = LastDirectClipParts();
    static_assert(sizeof(DirectClipParts::part) / sizeof(QRect) == kMaxParts);
    if (!last.valid || last.clipped != clipped || last.dx != m_dx || last.dy != m_dy || last.width != picture.width()
        || last.height != picture.height() || last.clip != clip) {
        last.valid = false;
        last.heldBy = nullptr;
        if (clip.rectCount() > kMaxParts)
            return false;
        last.clipped = clipped;
        last.dx = m_dx;
        last.dy = m_dy;
        last.width = picture.width();
        last.height = picture.height();
        last.clip = clip;
        m_parts = 0;
        const auto Keep = [&](int left, int top, int right, int bottom) {
            left = std::max(left, 0);
            top = std::max(top, 0);
            right = std::min(right, picture.width() - 1);
            bottom = std::min(bottom, picture.height() - 1);
            if (left <= right && top <= bottom)
                m_part[m_parts++] = QRect(QPoint(left, top), QPoint(right, bottom));
        };
        if (clipped) {
            for (const QRect& rect : clip) {
                // Clip rectangles lie within the painter's coordinates (far from 2^31).
                Keep(rect.left() + m_dx, rect.top() + m_dy, rect.right() + m_dx, rect.bottom() + m_dy);
            }
        } else {
            Keep(0, 0, picture.width() - 1, picture.height() - 1);
        }
        SettleParts();
        std::copy_n(m_part, m_parts, last.part);
        last.parts = m_parts;
        last.bounds = m_bounds;
        last.valid = true;
    } else {
        TakeParts(last);
    }
    m_opaqueFormat = format == QImage::Format_RGB32;
    m_format = int(format);
    m_width = picture.width();
    m_height = picture.height();
    // The image's own pixels: the painter draws into them as they are, without a copy.
    m_bits = reinterpret_cast<std::uint32_t*>(const_cast<uchar*>(image->constBits()));
    m_stride = image->bytesPerLine() / 4;
    return true;
}

std::uint32_t DirectPixels::Value(const QColor& color) const
{
    std::uint32_t value = color.rgba64().premultiplied().toArgb32();
    if (m_opaqueFormat)
        value |= 0xFF000000u;
    return value;
}

void DirectPixels::Fill(int left, int top, int right, int bottom, std::uint32_t value) const
{
    if (m_parts > 1 && (static_cast<long long>(right) + m_dx < m_bounds.left() ||
                        static_cast<long long>(left) + m_dx > m_bounds.right() ||
                        static_cast<long long>(bottom) + m_dy < m_bounds.top() ||
                        static_cast<long long>(top) + m_dy > m_bounds.bottom()))
        return;
    for (int k = 0; k < m_parts; ++k) {
        const QRect& part = m_part[k];
        const long long l = std::max<long long>(static_cast<long long>(left) + m_dx, part.left());
        const long long r = std::min<long long>(static_cast<long long>(right) + m_dx, part.right());
        const long long t = std::max<long long>(static_cast<long long>(top) + m_dy, part.top());
        const long long b = std::min<long long>(static_cast<long long>(bottom) + m_dy, part.bottom());
        if (l > r || t > b)
            continue;
        for (long long y = t; y <= b; ++y)
            FillRow(m_bits + qsizetype(y) * m_stride + l, r - l + 1, value);
    }
}

namespace {

// Whether part (non-empty) and the device box l..r, t..b (both ends included) share a pixel.
inline bool Meets(const QRect& part, long long l, long long t, long long r, long long b)
{
    return l <= r && t <= b && part.left() <= r && part.right() >= l && part.top() <= b && part.bottom() >= t;
}

} // namespace

bool DirectPixels::Touches(int left, int top, int right, int bottom) const
{
    const long long l = static_cast<long long>(left) + m_dx, t = static_cast<long long>(top) + m_dy;
    const long long r = static_cast<long long>(right) + m_dx, b = static_cast<long long>(bottom) + m_dy;
    for (int k = 0; k < m_parts; ++k)
        if (Meets(m_part[k], l, t, r, b))
            return true;
    return false;
}

void DirectPixels::Copy(int left, int y, const std::uint32_t* values, int count) const
{
    const long long row = static_cast<long long>(y) + m_dy;
    const long long from = static_cast<long long>(left) + m_dx;
    for (int k = 0; k < m_parts; ++k) {
        const QRect& part = m_part[k];
        if (row < part.top() || row > part.bottom())
            continue;
        const long long l = std::max<long long>(from, part.left());
        const long long r = std::min<long long>(from + count - 1, part.right());
        if (l <= r)
            std::copy_n(values + (l - from), r - l + 1, m_bits + qsizetype(row) * m_stride + l);
    }
}

bool DirectPixels::RowValues(int left, int right, int y, std::uint32_t* values, int* count, int most) const
{
    const long long row = static_cast<long long>(y) + m_dy;
    const long long from = static_cast<long long>(left) + m_dx, to = static_cast<long long>(right) + m_dx;
    const std::uint32_t* at = m_bits + qsizetype(row) * m_stride;
    for (int k = 0; k < m_parts; ++k) {
        const QRect& part = m_part[k];
        if (row < part.top() || row > part.bottom())
            continue;
        const long long l = std::max<long long>(from, part.left());
        const long long r = std::min<long long>(to, part.right());
        for (long long x = l; x <= r; ++x) {
            // Runs of one value are the rule (a background, a line across).
            if (*count > 0 && at[x] == values[*count - 1])
                continue;
            if (std::find(values, values + *count, at[x]) != values + *count)
                continue;
            if (*count >= most)
                return false;
            values[(*count)++] = at[x];
        }
    }
    return true;
}

void DirectPixels::Read(int left, int y, std::uint32_t* values, int count) const
{
    const long long row = static_cast<long long>(y) + m_dy;
    if (row < 0 || row >= m_height)
        return;
    const long long from = static_cast<long long>(left) + m_dx;
    const long long l = std::max<long long>(from, 0);
    const long long r = std::min<long long>(from + count - 1, m_width - 1);
    if (l <= r)
        std::copy_n(m_bits + qsizetype(row) * m_stride + l, r - l + 1, values + (l - from));
}

void DirectPixels::KeepWithin(int left, int top, int right, int bottom)
{
    const long long l = static_cast<long long>(left) + m_dx, t = static_cast<long long>(top) + m_dy;
    const long long r = static_cast<long long>(right) + m_dx, b = static_cast<long long>(bottom) + m_dy;
    int kept = 0;
    for (int k = 0; k < m_parts; ++k)
        if (Meets(m_part[k], l, t, r, b))
            m_part[kept++] = m_part[k];
    m_parts = kept;
    SettleParts();
}

void DirectPixels::SettleParts()
{
    if (m_parts == 0) {
        m_bounds = QRect();
        m_left = m_top = 0;
        m_right = m_bottom = -1;
        return;
    }
    int left = m_part[0].left(), top = m_part[0].top(), right = m_part[0].right(), bottom = m_part[0].bottom();
    for (int k = 1; k < m_parts; ++k) {
        left = std::min(left, m_part[k].left());
        top = std::min(top, m_part[k].top());
        right = std::max(right, m_part[k].right());
        bottom = std::max(bottom, m_part[k].bottom());
    }
    m_bounds = QRect(QPoint(left, top), QPoint(right, bottom));
    SelectPart(0);
}

bool DirectLines::Begin(QPainter& dc, const POINT* points, int count)
{
    const QPen& pen = dc.pen();
    if (!pen.isSolid() || pen.color().alpha() != 255)
        return false;
    for (int i = 0; i < count; ++i) {
        if (std::llabs(points[i].x) > kDirectFarCoordinate || std::llabs(points[i].y) > kDirectFarCoordinate)
            return false;
    }
    if (!DirectPixels::Begin(dc))
        return false;
    m_columnBottom = m_columnTop - 1;
    m_color = Value(pen.color());
    m_on.clear();
    if (pen.style() != Qt::SolidLine) {
        const QList<qreal> pattern = pen.dashPattern();
        for (qsizetype k = 0; k < pattern.size(); ++k) {
            const int length = std::max(1, int(std::lround(pattern[k])));
            m_on.insert(m_on.end(), size_t(length), char(k % 2 == 0));
        }
    }
    return true;
}

void DirectLines::SetColor(const QColor& color)
{
    SetValue(Value(color));
}

void DirectLines::SetValue(std::uint32_t value)
{
    if (value != m_color)
        FlushColumn();
    m_color = value;
}

void DirectLines::FlushColumn()
{
    if (m_columnTop > m_columnBottom)
        return;
    std::uint32_t* at = m_bits + qsizetype(m_columnTop) * m_stride + m_columnX;
    for (int y = m_columnTop; y <= m_columnBottom; ++y, at += m_stride)
        *at = m_color;
    m_columnBottom = m_columnTop - 1;
}

void DirectLines::Line(QPoint from, QPoint to, long long& phase)
{
    if (m_parts == 1) {
        LineInPart(from, to, phase);
        return;
    }
    // Each part of the clip that the line's box meets takes the line's pixels that fall in
    // it, the dashes counted from the same first pixel. The parts lie in bands from the top
    // down (a region's rectangles): those below the line's box are not looked at.
    const long long base = phase;
    const long long steps = std::max(std::llabs(static_cast<long long>(to.x()) - from.x()),
                                     std::llabs(static_cast<long long>(to.y()) - from.y()));
    const long long l = static_cast<long long>(std::min(from.x(), to.x())) + m_dx;
    const long long r = static_cast<long long>(std::max(from.x(), to.x())) + m_dx;
    const long long t = static_cast<long long>(std::min(from.y(), to.y())) + m_dy;
    const long long b = static_cast<long long>(std::max(from.y(), to.y())) + m_dy;
    for (int k = 0; k < m_parts && m_part[k].top() <= b; ++k) {
        if (!Meets(m_part[k], l, t, r, b))
            continue;
        SelectPart(k);
        phase = base;
        LineInPart(from, to, phase);
    }
    if (m_parts > 1)
        SelectPart(m_parts - 1);
    phase = base + steps;
}

void DirectLines::Column(int x, int top, int bottom)
{
    if (!m_on.empty()) {
        long long phase = 0;
        Line(QPoint(x, top), QPoint(x, bottom + 1), phase);
        return;
    }
    const int cx = x + m_dx, t = top + m_dy, b = bottom + m_dy;
    if (m_parts == 1) {
        ColumnInPart(cx, t, b);
        return;
    }
    for (int k = 0; k < m_parts && m_part[k].top() <= b; ++k) {
        if (!Meets(m_part[k], cx, t, cx, b))
            continue;
        SelectPart(k);
        ColumnInPart(cx, t, b);
    }
    if (m_parts > 1)
        SelectPart(m_parts - 1);
}

void DirectLines::LineInPart(QPoint from, QPoint to, long long& phase)
{
    const int fx = from.x() + m_dx, fy = from.y() + m_dy;
    const int tx = to.x() + m_dx, ty = to.y() + m_dy;
    const long long ddx = static_cast<long long>(tx) - fx, ddy = static_cast<long long>(ty) - fy;
    const long long steps = std::max(std::llabs(ddx), std::llabs(ddy));
    if (steps == 0)
        return;
    const long long base = phase;
    phase += steps;
    // A line whose box misses the part has no pixel in it.
    if (std::max(fx, tx) < m_left || std::min(fx, tx) > m_right || std::max(fy, ty) < m_top ||
        std::min(fy, ty) > m_bottom)
        return;
    const bool xMajor = std::llabs(ddx) >= std::llabs(ddy);
    const int step = (xMajor ? ddx : ddy) > 0 ? 1 : -1;
    const int start = xMajor ? fx : fy;
    const int low = xMajor ? m_left : m_top, high = xMajor ? m_right : m_bottom;
    const int crossLow = xMajor ? m_top : m_left, crossHigh = xMajor ? m_bottom : m_right;
    // The steps whose major coordinate start + i * step lies among the writable pixels.
    long long first = step > 0 ? low - static_cast<long long>(start) : start - static_cast<long long>(high);
    long long last = step > 0 ? high - static_cast<long long>(start) : start - static_cast<long long>(low);
    first = std::max(first, 0LL);
    last = std::min(last, steps - 1);
    if (first > last)
        return;
    const long long crossDelta = xMajor ? ddy : ddx;
    if (crossDelta == 0) {
        const int c = xMajor ? fy : fx;
        if (c < crossLow || c > crossHigh)
            return;
        const int m0 = start + int(first) * step;
        const int n = int(last - first + 1);
        if (!xMajor && m_on.empty()) {
            const int top = step > 0 ? m0 : m0 - n + 1;
            Hold(c, top, top + n - 1);
            return;
        }
        FlushColumn();
        if (xMajor && m_on.empty()) {
            const int left = step > 0 ? m0 : m0 - n + 1;
            std::fill_n(m_bits + qsizetype(c) * m_stride + left, n, m_color);
            return;
        }
        size_t dash = DashIndex(base + first);
        for (int i = 0; i < n; ++i, NextDash(dash)) {
            if (!DashOnAt(dash))
                continue;
            const int m = m0 + i * step;
            xMajor ? Put(m, c) : Put(c, m);
        }
        return;
    }
    // The cross coordinate at major coordinate m is lowCross + floor((2 * cross * t + major - 1)
    // / (2 * major)) with t = m - lowMajor, measured from the end with the smaller major
    // coordinate (so that both directions round alike); stepped as a quotient and remainder.
    const bool fromLow = step > 0;
    const long long major = xMajor ? std::llabs(ddx) : std::llabs(ddy);
    const long long cross = fromLow ? crossDelta : -crossDelta;
    const long long lowMajor = fromLow ? start : static_cast<long long>(start) - major;
    const long long lowCross = fromLow ? (xMajor ? fy : fx) : (xMajor ? ty : tx);
    const long long d = 2 * major;
    const int m0 = start + int(first) * step;
    const long long n0 = 2 * cross * (m0 - lowMajor) + major - 1;
    long long q = FloorDiv(n0, d);
    long long r = n0 - q * d;
    const long long dr = fromLow ? 2 * cross : -2 * cross;
    if (m_on.empty() && !xMajor && (cross == 1 || cross == -1)) {
        // A steep line one column across (a dense line's step on to the next column): the
        // cross coordinate moves on once, at t = split (from the quotient above: 2t + major - 1
        // reaches 2 major, or -2t + major - 1 falls below 0), so its pixels are a run in each
        // of the two columns, held in the line's order.
        const long long split = cross > 0 ? major / 2 + 1 : (major + 1) / 2;
        const long long t0 = m0 - lowMajor, t1 = start + last * step - lowMajor; // first and last pixel
        const auto hold = [&](long long from, long long to, long long c) {
            if (from <= to && c >= crossLow && c <= crossHigh)
                Hold(int(c), int(lowMajor + from), int(lowMajor + to));
        };
        if (fromLow) {
            hold(t0, std::min(t1, split - 1), lowCross);
            hold(std::max(t0, split), t1, lowCross + cross);
        } else {
            hold(std::max(t1, split), t0, lowCross + cross);
            hold(t1, std::min(t0, split - 1), lowCross);
        }
        return;
    }
    if (m_on.empty() && !xMajor) {
        // A steep line of a solid pen: its pixels in each column are held as a run.
        for (long long i = first; i <= last; ++i) {
            const int m = start + int(i) * step;
            const long long c = lowCross + q;
            if (c >= crossLow && c <= crossHigh)
                Hold(int(c), m, m);
            r += dr;
            if (r >= d) {
                r -= d;
                ++q;
            } else if (r < 0) {
                r += d;
                --q;
            }
        }
        return;
    }
    FlushColumn();
    size_t dash = DashIndex(base + first);
    for (long long i = first; i <= last; ++i, NextDash(dash)) {
        const int m = start + int(i) * step;
        const long long c = lowCross + q;
        if (c >= crossLow && c <= crossHigh && DashOnAt(dash))
            xMajor ? Put(m, int(c)) : Put(int(c), m);
        r += dr;
        if (r >= d) {
            r -= d;
            ++q;
        } else if (r < 0) {
            r += d;
            --q;
        }
    }
}

DenseLines::DenseLines(QPainter* dc)
{
    if (!dc || !dc->isActive())
        return;
    const QPen& pen = dc->pen();
    const QPaintEngine* engine = dc->paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || pen.style() != Qt::SolidLine || pen.widthF() > 1.0
        || dc->transform().type() > QTransform::TxTranslate)
        return;
    auto lines = std::make_unique<DirectLines>();
    if (!lines->Begin(*dc, nullptr, 0))
        return;
    m_lines = std::move(lines);
    m_dc = dc;
    m_value = m_lines->Value(pen.color());
}

DenseLines::~DenseLines()
{
    Finish();
}

std::uint32_t DenseLines::Value(const QColor& color) const
{
    return m_lines ? m_lines->Value(color) : 0;
}

void DenseLines::SetValue(std::uint32_t value)
{
    if (m_lines)
        m_lines->SetValue(value);
    m_value = value;
}

namespace {

bool PointNearOrigin(QPoint p)
{
    return std::llabs(p.x()) <= kDirectFarCoordinate && std::llabs(p.y()) <= kDirectFarCoordinate;
}

} // namespace

void DenseLines::Line(QPoint from, QPoint to)
{
    if (!m_lines)
        return;
    if (!PointNearOrigin(from) || !PointNearOrigin(to)) {
        // Left to the painter's own line (what is held first, in the colour given).
        m_lines->Finish();
        const POINT ends[] = {{from.x(), from.y()}, {to.x(), to.y()}};
        const QColor colour = QColor::fromRgba(m_value);
        LineSegments(m_dc, ends, &colour, 1);
        return;
    }
    long long phase = 0;
    m_lines->Line(from, to, phase);
}

void DenseLines::Column(int x, int top, int bottom)
{
    if (!m_lines)
        return;
    if (!PointNearOrigin(QPoint(x, top)) || !PointNearOrigin(QPoint(x, bottom + 1))) {
        Line(QPoint(x, top), QPoint(x, bottom + 1));
        return;
    }
    m_lines->Column(x, top, bottom);
}

void DenseLines::Polyline(const QPoint* points, int count)
{
    for (int i = 0; i + 1 < count; ++i)
        Line(points[i], points[i + 1]);
}

void DenseLines::Finish()
{
    if (m_lines)
        m_lines->Finish();
}

void DirectPixels::HoldFor(const QPainter& dc) const
{
    DirectClipParts& last = LastDirectClipParts();
    last.heldBy = &dc;
    last.heldDevice = dc.device();
    last.bits = m_bits;
    last.stride = m_stride;
    last.format = m_format;
}

void DirectPixels::TakeParts(const DirectClipParts& last)
{
    std::copy_n(last.part, last.parts, m_part);
    m_parts = last.parts;
    m_bounds = last.bounds;
    if (m_parts == 0) {
        m_left = m_top = 0;
        m_right = m_bottom = -1;
    } else {
        SelectPart(0);
    }
}

void DirectPixels::TakeHeld(const DirectClipParts& held)
{
    m_dx = held.dx;
    m_dy = held.dy;
    TakeParts(held);
    m_bits = held.bits;
    m_stride = held.stride;
    m_format = held.format;
    m_opaqueFormat = held.format == QImage::Format_RGB32;
    m_width = held.width;
    m_height = held.height;
}

DirectClipHold::DirectClipHold(QPainter* dc)
{
    DirectPixels pixels;
    if (!dc || !dc->isActive() || !pixels.Begin(*dc))
        return;
    pixels.HoldFor(*dc);
    m_dc = dc;
}

DirectClipHold::~DirectClipHold()
{
    DirectClipParts& last = LastDirectClipParts();
    if (m_dc && last.heldBy == m_dc)
        last.heldBy = nullptr;
}
