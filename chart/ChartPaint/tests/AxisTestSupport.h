#pragma once

#include "AxisFakes.h"
#include "FixedMetricsFont.h"
#include "PaintRecorder.h"

#include "ChartKernel/GlobalMemDC.h"

#include <QPainter>

// A memory DC, a recording device the axis draws on instead, the fake pane and block, and
// the fixed-metrics font (9 points at 96 pixels per inch: 12 pixels high, 6 wide a
// character).
struct AxisCanvas {
    AxisCanvas() : memDC(nullptr, CRect(0, 0, 500, 340)), device(QSize(500, 340)), painter(&device)
    {
        pane.block = &block;
    }
    ~AxisCanvas()
    {
        if (painter.isActive())
            painter.end();
    }
    // The records once drawing is over.
    RecordingPaintDevice& Done()
    {
        if (painter.isActive())
            painter.end();
        return device;
    }

    FakeBlock block;
    FakePane pane;
    CGlobalMemDC memDC;
    RecordingPaintDevice device;
    QPainter painter;
};
