#pragma once

#include "ChartKernel/GlobalMemDC.h"

#include <QStringList>
#include <QWidget>

// A price chart drawn off screen through the memory device context, as the chart painters
// draw: candles, a moving average, grid lines and the names of the indicators dropped on it,
// then copied to the window.
class CChartPane : public QWidget {
public:
    explicit CChartPane(QWidget* parent);

    void AddIndicator(const QString& name);
    QStringList Indicators() const { return m_indicators; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void drawChart();

    CGlobalMemDC m_mem;
    QStringList m_indicators;
};
