#pragma once

#include "platform/Export.h"

#include <QSlider>

// A slider with its own fine tick marks (every third pixel, longer every sixth and
// twelfth) once its position is 3 or more; below that the usual ticks.
class KAVRA_EXPORT CSliderCtrlEx : public QSlider {
public:
    explicit CSliderCtrlEx(QWidget* parent = nullptr);
    // Whether the fine ticks are drawn now.
    bool DrawsFineTicks() const { return value() >= 3; }

protected:
    void paintEvent(QPaintEvent* event) override;
};
