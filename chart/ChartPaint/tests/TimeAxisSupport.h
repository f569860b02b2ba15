#pragma once

#include "AxisTestSupport.h"
#include "axes/XLayer.h"

#include <ctime>

// A time axis along the bottom of a pane `width` pixels wide and 300 high, drawing on the
// recording device with the fixed-metrics font.
struct XAxis : AxisCanvas {
    explicit XAxis(int width = 400)
    {
        // Dates and times are calendar values; the machine's zone must not matter.
        qputenv("TZ", "UTC");
        tzset();
        axis.m_pDrawOverride = &painter;
        axis.SetMemDC(&memDC);
        axis.m_pPane = &pane;
        axis.m_strFontName = FixedMetricsFontFamily();
        axis.m_rcLayer = CRect(0, 300, width, 320);
        pane.region = CRect(0, 0, width, 300);
    }
    QStringList Draw()
    {
        axis.DrawXLayer(axis.m_rcLayer);
        return Done().Texts();
    }
    CXLayer axis;
};
