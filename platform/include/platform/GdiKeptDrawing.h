#pragma once

#include "platform/Export.h"

#include <QFont>
#include <QHash>
#include <QString>

#include <functional>
#include <memory>

class QPainter;
class QRect;
template <class Key, class Value>
class KeptGenerations;

// Small drawings drawn again from the pixels they set the first times. A drawing made of
// solid fills, one-colour lines and polygons and texts whose glyph edges are not blended sets
// every pixel it touches to a value that does not follow from the pixel under it: drawn once
// over black and once over white, the pixels the two pictures agree on are the drawing and
// every other pixel keeps its picture's own value; written again through the painter's clip,
// they are what drawing it again would give. A drawing that blends (or reaches past its box)
// is drawn by itself every time. A chart's last-value marks (a box, a pointer and the value's
// text) are drawn again on every tick, most often as they were.
class KAVRA_EXPORT KeptDrawings {
public:
    // At most `most` drawings in each of the two generations kept (KeptGenerations).
    explicit KeptDrawings(int most = 128);
    ~KeptDrawings();

    // Draws what draw(painter) draws on dc. `key` names the drawing wholly (its texts,
    // colours and places); `box` (dc's logical coordinates) holds every pixel it sets. The
    // pixels are kept the second time a key comes (a drawing seen once costs its own drawing
    // only) and written from then on; draw is then given a picture's painter prepared as dc
    // (font, pen, brush, background, hints, translated to the box) and must set on it the
    // state of its own it draws with (a text colour kept apart from the painter's). Where
    // the drawing is not written from kept pixels, onDc draws it on dc when given (the same
    // pixels by other means: parts of it kept apart), draw otherwise.
    void Draw(QPainter* dc, const QString& key, const QRect& box, const std::function<void(QPainter*)>& draw,
              const std::function<void(QPainter*)>& onDc = {});

private:
    struct Kept;
    std::unique_ptr<KeptGenerations<QString, std::shared_ptr<Kept>>> m_kept;
    bool m_hasFont = false;
    QFont m_font;
    QString m_fontKey;
};
