#include "platform/GdiKeptDrawing.h"

#include "GdiDirectPixels.h"
#include "KeptGenerations.h"

#include <QImage>
#include <QPainter>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

// The largest box kept, and the room around it in which the drawing must set nothing.
constexpr int kLargestKept = 512;
constexpr int kRoomAround = 2;

// A row of set pixels relative to the box's top left corner, and where their values start.
struct KeptRun {
    int y;
    int left;
    int count;
    int offset;
};

} // namespace

struct KeptDrawings::Kept {
    bool pending = true; // seen once: drawn by itself, kept when it comes again
    bool usable = false; // false: the drawing blends or reaches past its box
    std::vector<KeptRun> runs;
    std::vector<std::uint32_t> values;
};

KeptDrawings::KeptDrawings(int most)
    : m_kept(std::make_unique<KeptGenerations<QString, std::shared_ptr<Kept>>>(most))
{
}

KeptDrawings::~KeptDrawings() = default;

namespace {

// The drawing on a picture of the box's size and the target's format (with room around it),
// every pixel `background` before.
QImage KeptDrawnOver(const QPainter& dc, const QImage& target, const QRect& box, std::uint32_t background,
                 const std::function<void(QPainter*)>& draw)
{
    QImage picture(box.width() + 2 * kRoomAround, box.height() + 2 * kRoomAround, target.format());
    picture.setDotsPerMeterX(target.dotsPerMeterX());
    picture.setDotsPerMeterY(target.dotsPerMeterY());
    picture.fill(background);
    QPainter p(&picture);
    p.setRenderHints(QPainter::RenderHints(~0), false);
    p.setRenderHints(dc.renderHints(), true);
    p.setLayoutDirection(dc.layoutDirection());
    p.setFont(dc.font());
    p.setPen(dc.pen());
    p.setBrush(dc.brush());
    p.setBackground(dc.background());
    p.setBackgroundMode(dc.backgroundMode());
    p.setCompositionMode(dc.compositionMode());
    p.translate(kRoomAround - box.x(), kRoomAround - box.y());
    draw(&p);
    return picture;
}

} // namespace

void KeptDrawings::Draw(QPainter* dc, const QString& key, const QRect& box, const std::function<void(QPainter*)>& draw,
                        const std::function<void(QPainter*)>& onDc)
{
    if (!dc || !dc->isActive())
        return;
    const std::function<void(QPainter*)>& itself = onDc ? onDc : draw;
    DirectPixels pixels;
    if (box.isEmpty() || box.width() > kLargestKept || box.height() > kLargestKept
        || std::llabs(static_cast<long long>(box.x())) > kDirectFarCoordinate
        || std::llabs(static_cast<long long>(box.y())) > kDirectFarCoordinate || !pixels.Begin(*dc)) {
        itself(dc);
        return;
    }
    const QImage& target = *static_cast<const QImage*>(dc->device());
    // What the pixels follow from besides the drawing's own key (the font's name asked for
    // only when the font changes: making it takes longer than the rest).
    if (!m_hasFont || !(m_font == dc->font()) || m_font.resolveMask() != dc->font().resolveMask()) {
        m_font = dc->font();
        m_fontKey = m_font.key();
        m_hasFont = true;
    }
    QString whole = key;
    whole.reserve(key.size() + m_fontKey.size() + 12);
    whole += QLatin1Char('\x1f');
    whole += m_fontKey;
    for (const long long value : {static_cast<long long>(target.format()), static_cast<long long>(dc->renderHints()),
                                  static_cast<long long>(target.dotsPerMeterX()),
                                  static_cast<long long>(target.dotsPerMeterY()),
                                  static_cast<long long>(dc->layoutDirection())}) {
        whole += QChar(char16_t(value & 0xFFFF));
        whole += QChar(char16_t((value >> 16) & 0xFFFF));
    }
    const std::shared_ptr<Kept>* found = m_kept->Find(whole);
    if (!found) {
        m_kept->Insert(whole, std::make_shared<Kept>());
        itself(dc);
        return;
    }
    const std::shared_ptr<Kept> held = *found;
    Kept& kept = *held;
    if (kept.pending) {
        kept.pending = false;
        constexpr std::uint32_t kBlack = 0xFF000000u, kWhite = 0xFFFFFFFFu;
        const QImage overBlack = KeptDrawnOver(*dc, target, box, kBlack, draw);
        const QImage overWhite = KeptDrawnOver(*dc, target, box, kWhite, draw);
        const int w = overBlack.width(), h = overBlack.height();
        bool usable = true;
        for (int y = 0; y < h && usable; ++y) {
            const auto* black = reinterpret_cast<const std::uint32_t*>(overBlack.constScanLine(y));
            const auto* white = reinterpret_cast<const std::uint32_t*>(overWhite.constScanLine(y));
            int run = -1;
            for (int x = 0; x <= w; ++x) {
                const bool set = x < w && black[x] == white[x];
                if (x < w && !set && (black[x] != kBlack || white[x] != kWhite)) {
                    usable = false; // a pixel that follows from the one under it
                    break;
                }
                if (set && (x < kRoomAround || x >= w - kRoomAround || y < kRoomAround || y >= h - kRoomAround)) {
                    usable = false; // past the box
                    break;
                }
                if (set && run < 0)
                    run = x;
                if (!set && run >= 0) {
                    kept.runs.push_back(KeptRun{y - kRoomAround, run - kRoomAround, x - run, int(kept.values.size())});
                    kept.values.insert(kept.values.end(), black + run, black + x);
                    run = -1;
                }
            }
        }
        kept.usable = usable;
        if (!usable) {
            kept.runs.clear();
            kept.values.clear();
        }
        KeepAtItsSize(kept.runs);
        KeepAtItsSize(kept.values);
    }
    if (!kept.usable) {
        itself(dc);
        return;
    }
    pixels.KeepWithin(box.left(), box.top(), box.right(), box.bottom());
    for (const KeptRun& run : kept.runs)
        pixels.Copy(box.x() + run.left, box.y() + run.y, kept.values.data() + run.offset, run.count);
}
