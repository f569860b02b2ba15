/*
 * Keeps a copy of part of a picture's pixels and writes it back later. Begin fixes the box, size
 * and format, Keep copies regions into the store and adds them to m_kept, and Restore writes back
 * only what m_kept covers. A picture of another size or format is refused by Fits, so neither copy
 * runs on it.
 */
#include "BlockBackdrop.h"

#include <cstring>
#include <utility>

namespace {

// The copies below count four bytes a pixel, so only formats of that width may pass.
bool Is32Bit(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32
           || format == QImage::Format_ARGB32_Premultiplied;
}

} // namespace

// The emptied box alone makes Fits fail; m_pixels stays allocated for Begin to use again.
void BlockBackdrop::Forget()
{
    m_kept = QRegion();
    m_box = QRect();
    m_labels = Labels();
}

bool BlockBackdrop::Fits(const QImage& picture) const
{
    return !m_box.isEmpty() && picture.size() == m_pictureSize && picture.format() == m_pictureFormat;
}

void BlockBackdrop::Begin(const QRect& box, const QImage& picture, Labels labels)
{
    Forget();
    const QRect within = box.intersected(picture.rect());
    if (within.isEmpty() || !Is32Bit(picture.format()))
        return;
    m_box = within;
    m_pictureSize = picture.size();
    m_pictureFormat = picture.format();
    // A reused buffer still holds old pixels, but m_kept is empty by now, so Restore cannot reach
    // them before Keep replaces them.
    if (m_pixels.size() != m_box.size() || m_pixels.format() != picture.format())
        m_pixels = QImage(m_box.size(), picture.format());
    m_labels = std::move(labels);
}

void BlockBackdrop::Keep(const QImage& picture, const QRegion& region)
{
    if (!Fits(picture) || m_pixels.isNull())
        return;
    const QRegion within = region.intersected(m_box);
    // With the box at x 100, a rectangle at x 110 and 5 wide copies 20 bytes per row, from byte
    // 440 of the picture's row to byte 40 of the stored one.
    for (const QRect& rect : within) {
        const size_t bytes = size_t(rect.width()) * 4;
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            std::memcpy(m_pixels.scanLine(y - m_box.top()) + size_t(rect.left() - m_box.left()) * 4,
                        picture.constScanLine(y) + size_t(rect.left()) * 4, bytes);
    }
    m_kept += within;
}

void BlockBackdrop::Restore(QImage& picture, const QRegion& region) const
{
    if (!Fits(picture))
        return;
    // The picture's own pixels, written as a painter draws into them (without a copy of the
    // picture a painter is active on).
    uchar* bits = const_cast<uchar*>(picture.constBits());
    const qsizetype stride = picture.bytesPerLine();
    for (const QRect& rect : region.intersected(m_kept)) {
        const size_t bytes = size_t(rect.width()) * 4;
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            std::memcpy(bits + qsizetype(y) * stride + qsizetype(rect.left()) * 4,
                        m_pixels.constScanLine(y - m_box.top()) + size_t(rect.left() - m_box.left()) * 4, bytes);
    }
}

QRegion BlockBackdrop::LeftOver(const QRegion& part, const QRect& box, const QRegion& use, const QRegion& apart)
{
    return m_leftOver.Of([&] { return part.intersected(box).subtracted(use).subtracted(apart); }, part, box, use, apart);
}

// Device position is logical position plus offset, so the kept region moves back by it: device x
// 110 with offset 10 is logical x 100. m_kept is one of the remembered inputs, so a further Keep
// forces a new result.
QRegion BlockBackdrop::Held(const QRegion& part, QPoint offset, const QRegion& apart)
{
    return m_held.Of([&] { return part.intersected(m_kept.translated(-offset)).subtracted(apart); }, part, m_kept, offset,
                     apart);
}
