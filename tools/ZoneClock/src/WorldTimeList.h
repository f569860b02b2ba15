#pragma once

#include "ZoneClockFiles.h"

#include <QBasicTimer>
#include <QWidget>

#include <functional>

// The drop-down city list of a clock: every city with its current time in 24-hour form,
// the clock's city selected; a click on a row chooses it, closing the list without one
// chooses -1.
class CWorldTime : public QWidget {
public:
    using Choice = std::function<void(int row)>;

    CWorldTime(const QList<CWorldList>& cities, const QFont& font, Choice choice);

    // Shows the list with its top-right corner at the point, the row selected.
    void Popup(const QPoint& topRight, int selected);
    int RowAt(const QPoint& point) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    QList<CWorldList> m_cities;
    Choice m_choice;
    int m_selected = -1;
    int m_hover = -1;
    bool m_chosen = false;
    QBasicTimer m_timer;
};
