#pragma once

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>

namespace chartbox {

// The trades a chart box takes for its frames' compared items, besides its main item's: the
// codes each frame compares, with the real type of their trade records. A code is asked for
// once (the first frame that compares it) and let go once (when the last frame that compared
// it lets it go).
class ChartCompareFeed {
public:
    struct Key {
        QString code, realType;
        bool operator==(const Key&) const = default;
    };

    // A frame's compared item has its bars: true when no frame followed the code before (the
    // caller registers its trades then).
    bool Follow(int frameId, const Key& key);
    // The keys no frame follows any more once the frame lets go of the code (empty code: all
    // the frame's): the caller releases their trades.
    QList<Key> Release(int frameId, const QString& code = QString());
    // Every key followed (the box goes).
    QList<Key> ReleaseAll();
    // Whether a trade record of that real type and code is one of the compared items'.
    bool Follows(const QString& code, const QString& realType) const;
    bool IsEmpty() const { return m_frames.isEmpty(); }

private:
    // By frame, the keys it follows.
    QMap<int, QList<Key>> m_frames;
    int Followers(const Key& key) const;
};

} // namespace chartbox
