/*
 * Paints a scroll bar from one set of bitmaps that the living bars share. DrawScrollBar takes the
 * part rectangles from m_layout, draws arrows, channels and thumb into an off-screen buffer and
 * copies the result to the target in one step. PartState gives the state of an arrow or the thumb,
 * and ImageOfState turns it into an image index. The bitmap set is created by the first
 * constructor and deleted by the last destructor, counted in g_instances.
 */
#include "LadderGrid/XeScrollBar.h"

#include "Memory/MemoryImpl.h"
#include "platform/GdiColor.h"
#include "platform/GdiMemoryDC.h"

#include <QPainter>

namespace {

XeScrollBitmaps* g_bitmaps = nullptr;
int g_instances = 0;

// Image index of a part state: normal 0, hot 1, pressed 2, disabled 3.
int ImageOfState(int state)
{
    // The state numbers come from PartState: 1 disabled, 3 pressed, 4 hot. Normal (2) and a part
    // without area (0) share the first image.
    switch (state) {
    case 1:
        return 3;
    case 3:
        return 2;
    case 4:
        return 1;
    default:
        return 0;
    }
}

// Segments of a thumb bitmap along the bar's axis, in design pixels.
constexpr int kCap = 5;
// The body lies on both sides of the grip, so a thumb bitmap reads cap, body, grip, body, cap: 5 +
// 4 + 9 + 4 + 5 = 27 pixels.
constexpr int kBody = 4;
constexpr int kGrip = 9;

} // namespace

CXeScrollBar::CXeScrollBar()
{
    if (g_instances++ == 0) {
        g_bitmaps = new XeScrollBitmaps;
        g_bitmaps->Load();
    }
}

CXeScrollBar::~CXeScrollBar()
{
    if (--g_instances == 0) {
        delete g_bitmaps;
        g_bitmaps = nullptr;
    }
}

const XeScrollBitmaps* CXeScrollBar::SharedBitmaps()
{
    return g_bitmaps;
}

int CXeScrollBar::InstanceCount()
{
    return g_instances;
}

void CXeScrollBar::ReloadBitmaps()
{
    // The set is shared, so this reload serves the other bars too, but only this bar is repainted
    // at once.
    if (g_bitmaps)
        g_bitmaps->LoadForTheme();
    Repaint();
}

void CXeScrollBar::DrawArrow(QPainter* dc, const QImage& image, const CRect& rect, int state) const
{
    if (image.isNull() || rect.IsRectEmpty())
        return;
    const int index = ImageOfState(state);
    QRect source;
    // Arrow images hold their four states along the bar's axis, unlike thumb images, which hold
    // them across it.
    if (m_bHorizontal) {
        const int w = image.width() / 4;
        source = QRect(index * w, 0, w, image.height());
    } else {
        const int h = image.height() / 4;
        source = QRect(0, index * h, image.width(), h);
    }
    dc->drawImage(rect.ToQRect(), image, source);
}

void CXeScrollBar::DrawChannel(QPainter* dc, const QImage& image, const CRect& rect) const
{
    if (image.isNull() || rect.IsRectEmpty())
        return;
    // The first line across the bar, repeated along it.
    const QRect source = m_bHorizontal ? QRect(0, 0, 1, image.height()) : QRect(0, 0, image.width(), 1);
    dc->drawImage(rect.ToQRect(), image, source);
}

void CXeScrollBar::DrawThumb(QPainter* dc, const QImage& image, const CRect& rect, int state) const
{
    if (image.isNull() || rect.IsRectEmpty())
        return;
    const double d = CMemoryImpl::m_fdpi;
    const int index = ImageOfState(state);
    const bool h = m_bHorizontal != 0;
    // One state image: the segments lie along the axis, the states across it.
    const int across = (h ? image.height() : image.width()) / 4;
    auto source = [&](int from, int length) {
        return h ? QRect(from, index * across, length, across) : QRect(index * across, from, across, length);
    };
    const int start = h ? rect.left : rect.top;
    const int end = h ? rect.right : rect.bottom;
    auto target = [&](int from, int to) {
        return h ? QRect(from, rect.top, to - from, rect.Height()) : QRect(rect.left, from, rect.Width(), to - from);
    };
    // The last piece is cut to fit, and its source with it, so the pattern keeps about the same
    // scale. At d = 1.5 a step is 6 pixels, and a rest of 3 takes 3 * 4 / 6 = 2 source pixels.
    auto tile = [&](int from, int to, int sourceFrom) {
        const int step = std::max(1, int(kBody * d));
        for (int p = from; p < to; p += step) {
            const int len = std::min(step, to - p);
            dc->drawImage(target(p, p + len), image, source(sourceFrom, std::max(1, len * kBody / step)));
        }
    };
    const int cap = int(kCap * d);
    const int grip = int(kGrip * d);
    const int length = end - start;
    dc->drawImage(target(start, start + std::min(cap, length)), image, source(0, kCap));
    // The grip needs room for both caps and itself, 19 pixels at d = 1. A 40-pixel thumb starting
    // at 0 then has its grip at 15 to 24 and body pieces at 5 to 15 and 24 to 35.
    if (length >= 2 * cap + grip && m_bEnabled && !m_bDisabledByRange) {
        const int gripStart = start + (length - grip) / 2;
        tile(start + cap, gripStart, kCap);
        dc->drawImage(target(gripStart, gripStart + grip), image, source(kCap + kBody, kGrip));
        tile(gripStart + grip, end - cap, kCap + kBody + kGrip);
    } else {
        tile(start + cap, end - cap, kCap);
    }
    // A thumb no longer than one cap is already filled by the first cap, squeezed to its length.
    if (length > cap)
        dc->drawImage(target(end - cap, end), image, source(kCap + kBody + kGrip + kBody, kCap));
}

void CXeScrollBar::DrawScrollBar(QPainter* dc)
{
    if (m_rectClient.IsRectEmpty())
        return;
    // Create marks the widget as opaque, so Qt erases nothing beforehand and the copy has to cover
    // the whole client area.
    CCompatibleDC memory(dc, m_rectClient.Size().ToQSize(), ColorFromRef(GetSysColor(COLOR_3DFACE)));
    if (g_bitmaps) {
        const bool h = m_bHorizontal != 0;
        const QImage* images = g_bitmaps->images;
        DrawArrow(memory, images[h ? XeScrollBitmaps::ArrowLeft : XeScrollBitmaps::ArrowUp], m_layout.arrow1,
                  PartState(PartArrow1));
        DrawArrow(memory, images[h ? XeScrollBitmaps::ArrowRight : XeScrollBitmaps::ArrowDown], m_layout.arrow2,
                  PartState(PartArrow2));
        const QImage& channel = images[h ? XeScrollBitmaps::ChannelHorz : XeScrollBitmaps::ChannelVert];
        DrawChannel(memory, channel, m_layout.channel1);
        DrawChannel(memory, channel, m_layout.channel2);
        DrawThumb(memory, images[h ? XeScrollBitmaps::ThumbHorz : XeScrollBitmaps::ThumbVert], m_layout.thumb,
                  PartState(PartThumb));
    }
    memory.CopyTo(dc, QPoint(0, 0));
}
