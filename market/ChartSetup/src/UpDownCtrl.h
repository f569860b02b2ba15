#pragma once

#include <QElapsedTimer>
#include <QWidget>

#include <functional>

class QToolButton;

// A pair of arrows beside a number edit. Each press, and each repeat while an arrow is
// held, proposes a change: the upper arrow a negative one (which raises the number, as the
// host subtracts it), the lower a positive one; one step at first, steps of 20 once the
// arrow has been held for a second. The host keeps the number itself.
class CUpDownCtrl : public QWidget {
public:
    explicit CUpDownCtrl(QWidget* parent = nullptr);
    ~CUpDownCtrl() override;

    // The host's handler of a proposed change.
    void SetHandler(std::function<void(int delta)> handler) { m_handler = std::move(handler); }
    // Presses an arrow once, as held for `heldMs` milliseconds (up: the upper arrow).
    void Step(bool up, qint64 heldMs);

    static constexpr int kAccelAfterMs = 1000;
    static constexpr int kAccelStep = 20;

private:
    void OnPressed();
    void OnRepeat(bool up);

    QToolButton* m_pUp = nullptr;
    QToolButton* m_pDown = nullptr;
    QElapsedTimer m_held;
    std::function<void(int)> m_handler;
};
