/*
 * Learns a pattern brush's 8 x 8 tile by painting it onto two small pictures, then writes areas of
 * any size from that tile without asking the painter again. Take must return true before Fill is
 * called: it records which tile pixels are written, their values and the device offset, and Fill
 * looks rows and columns up in them. The last tile taken is kept per thread, so another Take with
 * the same painter state only copies it.
 */
#include "GdiPatternTile.h"

#include <QImage>
#include <QPainter>

#include <cmath>

namespace {

// Stays in 0..7 for negative coordinates too, where % alone gives a negative remainder: -3 % 8 is
// -3, which becomes 5.
int TileIndex(long long deviceCoordinate)
{
    const int k = int(deviceCoordinate % PatternTile::kSize);
    return k < 0 ? k + PatternTile::kSize : k;
}

// What a tile follows from; the last one taken is kept (per painting thread).
struct TileKey {
    int style = -1;
    QRgb colour = 0;
    QPointF origin;
    int dx = 0, dy = 0;
    int backgroundMode = 0;
    QRgb background = 0;
    int composition = 0;
    int format = 0;
    bool operator==(const TileKey&) const = default;
};

struct KeptTile {
    bool valid = false;
    TileKey key;
    PatternTile tile;
};

KeptTile& LastTile()
{
    thread_local KeptTile last;
    return last;
}

// The scratch picture's pixels after the brush's fill over the whole of it, from the value
// `marker` everywhere.
QImage PaintedScratch(QPainter& dc, QImage::Format format, std::uint32_t marker)
{
    QImage scratch(PatternTile::kSize, PatternTile::kSize, format);
    scratch.fill(marker);
    QPainter on(&scratch);
    on.setTransform(dc.transform());
    on.setBrushOrigin(dc.brushOrigin());
    on.setBackgroundMode(dc.backgroundMode());
    on.setBackground(dc.background());
    on.setCompositionMode(dc.compositionMode());
    on.setPen(Qt::NoPen);
    on.setBrush(dc.brush());
    // The device's top left pixel in logical coordinates. The rectangle starts 8 before it and
    // spans 24, so under a translation it covers device pixels -8..15 and with them the whole
    // scratch picture.
    const QPoint logical = dc.transform().inverted().map(QPoint(0, 0));
    on.drawRect(QRect(logical - QPoint(PatternTile::kSize, PatternTile::kSize),
                      QSize(3 * PatternTile::kSize, 3 * PatternTile::kSize)));
    return scratch;
}

} // namespace

bool PatternTile::Take(QPainter& dc, const DirectPixels& pixels)
{
    const QBrush& brush = dc.brush();
    if (brush.style() < Qt::Dense1Pattern || brush.style() > Qt::DiagCrossPattern || !brush.transform().isIdentity()
        || brush.color().alpha() != 255)
        return false;
    TileKey key;
    key.style = int(brush.style());
    key.colour = brush.color().rgba();
    key.origin = dc.brushOrigin();
    key.dx = int(dc.transform().dx());
    key.dy = int(dc.transform().dy());
    key.backgroundMode = int(dc.backgroundMode());
    key.background = dc.background().color().rgba();
    key.composition = int(dc.compositionMode());
    key.format = pixels.Format();
    // The key holds only the background's colour, so a background with a pattern of its own is
    // refused before the kept tile is looked at.
    if (dc.backgroundMode() == Qt::OpaqueMode && dc.background().style() != Qt::SolidPattern)
        return false;
    KeptTile& last = LastTile();
    if (last.valid && last.key == key) {
        *this = last.tile;
        return true;
    }
    // Two scratch pictures from two markers: a pixel the brush writes holds the same value
    // in both; one it leaves out keeps its marker in both.
    const auto format = QImage::Format(pixels.Format());
    // The markers differ in every colour bit, so a brush that happens to write one marker's value
    // is still told apart: writing 0xFF123456 leaves that value in both pictures, and b then lacks
    // markerB.
    const std::uint32_t markerA = format == QImage::Format_RGB32 ? 0xFF123456u : 0x12345678u;
    const std::uint32_t markerB = format == QImage::Format_RGB32 ? 0xFFEDCBA9u : 0xEDCBA987u;
    const QImage a = PaintedScratch(dc, format, markerA);
    const QImage b = PaintedScratch(dc, format, markerB);
    for (int y = 0; y < kSize; ++y) {
        const auto* rowA = reinterpret_cast<const std::uint32_t*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const std::uint32_t*>(b.constScanLine(y));
        for (int x = 0; x < kSize; ++x) {
            const bool kept = rowA[x] == markerA && rowB[x] == markerB;
            if (!kept && rowA[x] != rowB[x])
                return false; // blended with what lay below: not a plain write
            m_set[y][x] = !kept;
            // A left-out pixel stores markerA here, so m_value may be read only where m_set is
            // true.
            m_value[y][x] = rowA[x];
        }
    }
    for (int y = 0; y < kSize; ++y) {
        m_rowWhole[y] = m_rowEmpty[y] = true;
        for (int x = 0; x < kSize; ++x) {
            m_rowWhole[y] = m_rowWhole[y] && m_set[y][x] && m_value[y][x] == m_value[y][0];
            m_rowEmpty[y] = m_rowEmpty[y] && !m_set[y][x];
        }
    }
    m_dx = key.dx;
    m_dy = key.dy;
    // Reached only with a complete tile; a blended brush returns earlier and leaves the previous
    // kept tile in place.
    last.key = key;
    last.tile = *this;
    last.valid = true;
    return true;
}

void PatternTile::Fill(const DirectPixels& pixels, int left, int top, int right, int bottom) const
{
    if (left > right || top > bottom || !pixels.Touches(left, top, right, bottom))
        return;
    for (int y = top; y <= bottom; ++y) {
        const int row = TileIndex(static_cast<long long>(y) + m_dy);
        if (m_rowEmpty[row])
            continue;
        if (m_rowWhole[row]) {
            pixels.Fill(left, y, right, y, m_value[row][0]);
            continue;
        }
        // Runs of neighbouring pixels the tile writes with one value.
        for (int x = left; x <= right;) {
            const int column = TileIndex(static_cast<long long>(x) + m_dx);
            if (!m_set[row][column]) {
                ++x;
                continue;
            }
            const std::uint32_t value = m_value[row][column];
            int end = x;
            // A run may cross the tile's edge, as column 7 is followed by column 0: where columns
            // 6, 7, 0 and 1 are alike, four pixels go out in one call.
            while (end < right) {
                const int next = TileIndex(static_cast<long long>(end + 1) + m_dx);
                if (!m_set[row][next] || m_value[row][next] != value)
                    break;
                ++end;
            }
            pixels.Fill(x, y, end, y, value);
            x = end + 1;
        }
    }
}
