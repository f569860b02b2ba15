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
// once, unless it is asked while real-time records are handled (CPacedRepaints). Made by a
// program that shows fast-changing data, after its application object.
class KAVRA_EXPORT CFramePacer : public QObject {
public:
    explicit CFramePacer(int framesPerSecond = 60);
    ~CFramePacer() override;

    // Repaints of top-level windows (of one, or of all) it let through, those among them
    // that were asked to happen at once (and were let through for that alone), and those it
    // held for a later frame.
    int Passed(const QWidget* window = nullptr) const;
    int PassedAtOnce(const QWidget* window = nullptr) const;
    int Held() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Window;
    struct State;
    void RepaintLater(QWidget* window, Window& state, qint64 dueNs);

    std::unique_ptr<State> m_state;
};

// While an object of this class lives on a thread, repaints that the thread asks to happen
// at once are paced like any other: records come faster than frames, and a control that
// paints each record at once (as the grids do) would hold the thread with repaints no one
// sees. Made around the handling of real-time records.
class KAVRA_EXPORT CPacedRepaints {
public:
    CPacedRepaints();
    ~CPacedRepaints();
    CPacedRepaints(const CPacedRepaints&) = delete;
    CPacedRepaints& operator=(const CPacedRepaints&) = delete;
    static bool Active();
};
