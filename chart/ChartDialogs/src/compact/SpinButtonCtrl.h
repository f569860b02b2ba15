#pragma once

#include <QWidget>

#include <functional>

class QLineEdit;

// An up-down control beside a number edit (its buddy): the upper half steps the value up,
// the lower half down, as do the Up and Down keys, within the range; the buddy shows the
// value as a whole number. A step starts from the buddy's text, so a typed value counts.
class CSpinButtonCtrl : public QWidget {
public:
    explicit CSpinButtonCtrl(QWidget* parent = nullptr);

    void SetBuddy(QLineEdit* buddy) { m_pBuddy = buddy; }
    void SetRange(int lower, int upper);
    int Lower() const { return m_nLower; }
    int Upper() const { return m_nUpper; }
    // Puts the position, kept inside the range, into the buddy.
    void SetPos(int pos);
    int GetPos() const;
    void Step(int delta);
    // Told each step's delta before the position moves (as a spin tells its parent the
    // step it is about to make), for owners that move their own value by it.
    void SetDeltaHandler(std::function<void(int)> handler) { m_onDelta = std::move(handler); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLineEdit* m_pBuddy = nullptr;
    int m_nLower = 0;
    int m_nUpper = 100;
    int m_nPos = 0;
    std::function<void(int)> m_onDelta;
};
