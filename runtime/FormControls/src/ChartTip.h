#pragma once

#include "FormControls/StdBarChartCtrl.h"
#include "platform/Export.h"

#include <QRegion>
#include <QTimer>
#include <QWidget>

// The rounded pop-up of the bar chart: the first line of its text in an accent colour,
// the further lines below it. It hides on its timer, on a click and when the chart hides
// it, and keeps itself on the screen.
class KAVRA_EXPORT CChartTip : public QWidget, public CChartGCalc {
public:
    explicit CChartTip(QWidget* owner);

    // Shows the text near the screen point; nothing when it already shows that text or
    // the point is where it last showed.
    void ShowTip(const QString& text, const CPoint& screenPoint);
    void HideTip();
    const QString& Text() const { return m_strText; }
    // The hide delay in milliseconds.
    int m_nDelay = 4000;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // The tip's place at the point plus (10, 20), kept on the screen.
    QPoint PlaceFor(const CPoint& screenPoint) const;

    QString m_strText;
    CPoint m_ptLast{-1, -1};
    QTimer m_timer;
    CFontRes m_titleFont;
    CFontRes m_bodyFont;
    QRegion m_region;
};
