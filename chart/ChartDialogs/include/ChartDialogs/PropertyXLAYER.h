#pragma once

#include "ChartDialogs/PropertyRecord.h"

#include <QString>

// The X (date and time) axis of a chart: its divisions for daily and intraday data, font
// and colours, weekly marks, and the vertical grid and category lines.
class KAVRA_EXPORT CProperty_XLAYER : public CObject {
    CHART_DECLARE_PROPERTY_RECORD(CProperty_XLAYER)

public:
    static constexpr qint32 kCurrentVersion = 0;

    // 1 when any field but the version and the axis value differs.
    int CompareProperty(const CProperty_XLAYER* other) const;

    qint32 m_version = kCurrentVersion;
    qint32 m_dayDivision = 8;         // ENXLayerSectType for period type 4 (day)
    qint32 m_intradayDivision = 17;   // ENXLayerSectType for period type 2
    QString m_fontName = QStringLiteral("굴림");
    qint32 m_fontSize = 9;
    qint32 m_fontWeight = 400;
    BOOL m_italic = 0;
    COLORREF m_textColor = 0x000000;
    COLORREF m_backgroundColor = 0xFFFFFF;
    BOOL m_weeklyMarks = 1;           // "주단위 표시(일봉)"
    BOOL m_gridShown = 1;             // "세로격자"
    BOOL m_categoryLinesShown = 1;    // "년/일 구분선"
    qint32 m_gridStyle = 2;
    qint32 m_gridWeight = 1;
    COLORREF m_gridColor = 0xD3D3D3;
    COLORREF m_categoryColor = 0x0000FF;
    qint32 m_axisValue = -1;          // carried; not compared
};
