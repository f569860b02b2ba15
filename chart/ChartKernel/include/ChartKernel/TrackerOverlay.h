#pragma once

#include "platform/Export.h"

#include <QWidget>

// The drag rectangle of a splitter over a window: a child of the window above its other
// children that inverts what lies under it, as a drag rectangle drawn with an inverting
// brush does. Drawn twice (shown, then hidden) the window looks as before.
class KAVRA_EXPORT CTrackerOverlay : public QWidget {
public:
    explicit CTrackerOverlay(QWidget* host);
    // Shows the rectangle (in the host's coordinates) in place of the one shown before.
    void ShowAt(const QRect& rect);
    QRect Shown() const { return isVisible() ? geometry() : QRect(); }

protected:
    void paintEvent(QPaintEvent* event) override;
};
