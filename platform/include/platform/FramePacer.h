#pragma once

#include "platform/Export.h"

#include <QObject>

#include <memory>

class QWidget;

// Paces the repaints of the program's windows to display frames while it lives: a window
// that was repainted less than a frame ago is repainted again at the start of its next
// frame, once, for every change asked for meanwhile, instead of after each change. However
// many records change a screen, each of its controls paints at most once a frame and shows
// the newest value. A repaint asked to happen at once (QWidget::repaint) still happens at
// once. Made by a program that shows fast-changing data, after its application object.
class KAVRA_EXPORT CFramePacer : public QObject {
public:
    explicit CFramePacer(int framesPerSecond = 60);
    ~CFramePacer() override;

    // Repaints of top-level windows it let through, and those it held for a later frame.
    int Passed() const;
    int Held() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Window;
    struct State;
    void RepaintLater(QWidget* window, Window& state, qint64 dueNs);

    std::unique_ptr<State> m_state;
};
