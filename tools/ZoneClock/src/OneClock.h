#pragma once

#include "ZoneClockFiles.h"

#include <QWidget>

class CZoneClockDlg;

// One clock window: a top-most frameless tool window drawn from the layout items with the
// time of its city. Its items are clicked (the city list, the hour mode, the colours,
// close); dragging any free place moves it, snapping to other clocks and the screen edges.
class COneClock : public QWidget {
public:
    COneClock(CZoneClockDlg* host, const CClockProperty& property);

    CClockProperty Property() const;
    void SetZone(int zone);
    // The item at a point of the window, or null ("Main" never is).
    const CClockItem* ItemAt(const QPoint& point) const;
    // What an item shows now (empty: nothing).
    QString ItemText(const CClockItem& item) const;
    void Click(const QString& itemName);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    CZoneClockDlg* m_host;
    CClockProperty m_property;
    const CClockItem* m_hover = nullptr;
    const CClockItem* m_pressed = nullptr;
    bool m_dragging = false;
    QPoint m_dragOffset;
};
