#pragma once

#include "axes/YLayer.h"

#include <QFont>
#include <QImage>
#include <QRect>
#include <QRegion>

#include <tuple>
#include <vector>

// Pixels of a block's strip at the newest bars as its drawing left them just before the right
// axis' last-value marks: the background, the grid, the axes' labels, ticks and frame. A tick
// on the last bar changes none of them while the view, the scale and the labels its marks
// leave out stay, so a tick writes them back with one copy instead of clearing the strip and
// drawing them again. Kept in device pixels of the picture, as a tick's drawing left them.
class BlockBackdrop {
public:
    // What the axis' labels under the kept pixels were drawn for: a drawing of the same scale
    // in the same font leaves out the same labels when its marks cover the same of them.
    struct Labels {
        YScale scale;
        QFont font;
        std::vector<LastValueMark> marks;
        std::vector<int> tops;
        int height = 0;
    };

    void Forget();
    bool IsEmpty() const { return m_kept.isEmpty(); }
    // Keeps nothing yet of the box (device pixels) of a picture like this one, whose labels
    // were drawn so.
    void Begin(const QRect& box, const QImage& picture, Labels labels);
    // Keeps the region (device pixels) of the picture as it is now, where it lies in the box.
    void Keep(const QImage& picture, const QRegion& region);
    // Writes the region (device pixels, kept before) back into the picture.
    void Restore(QImage& picture, const QRegion& region) const;
    // Whether the kept pixels can be written into this picture: its size and format.
    bool Fits(const QImage& picture) const;

    // What of part (logical pixels, offset from the device's) the kept pixels hold, less apart.
    QRegion Held(const QRegion& part, QPoint offset, const QRegion& apart);
    // What of part (device pixels) within box lies outside both use and apart (mostly nothing).
    QRegion LeftOver(const QRegion& part, const QRect& box, const QRegion& use, const QRegion& apart);

    const QRect& Box() const { return m_box; }
    const QRegion& Kept() const { return m_kept; }
    const Labels& LabelsDrawn() const { return m_labels; }

private:
    QRect m_box;
    QImage m_pixels;
    QRegion m_kept;
    Labels m_labels;
    // The region worked out from the inputs, taken again while they are the last ones asked
    // for: the ticks of a live chart ask the same of the same part.
    template <typename... Inputs>
    class Remembered {
    public:
        template <typename Make>
        const QRegion& Of(const Make& make, const Inputs&... inputs)
        {
            if (!m_valid || m_inputs != std::tie(inputs...)) {
                m_inputs = std::tuple<Inputs...>(inputs...);
                m_region = make();
                m_valid = true;
            }
            return m_region;
        }

    private:
        std::tuple<Inputs...> m_inputs;
        QRegion m_region;
        bool m_valid = false;
    };
    Remembered<QRegion, QRegion, QPoint, QRegion> m_held;
    Remembered<QRegion, QRect, QRegion, QRegion> m_leftOver;
    QSize m_pictureSize;
    QImage::Format m_pictureFormat = QImage::Format_Invalid;
};
