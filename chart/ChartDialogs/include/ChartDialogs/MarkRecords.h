#pragma once

#include "ChartKernel/RecordByValue.h"
#include "ChartKernel/SpecialPresets.h"

#include "platform/WinTypes.h"

#include <QString>

#include <array>
#include <cfloat>

// The records of a pane's swing points, issue marks, news notices and market map and of its
// special price charts, which the object dialogs edit and the chart window applies to the
// pane.

// Issue-mark settings, named after their keys in "IssueInfos.inf"; the groups of three are
// the issue kinds 0, 1 and 2.
struct tagIssueInfo {
    KAVRA_RECORD_BY_VALUE(tagIssueInfo)
    int Title = 1;
    int DateTime = 0;
    int MaxMin = 1;
    int StringSize = 10;
    std::array<int, 3> Show{1, 1, 1};
    std::array<COLORREF, 3> BACK_Color{0xB8F18D, 0xFFFF95, 0x007DFF};
    std::array<COLORREF, 3> TEXT_Color{0, 0, 0};
    std::array<int, 3> Fill{1, 1, 1};
    std::array<int, 3> DrawYPos{0, 1, 2};
    QString FontName = QStringLiteral("굴림");
    int FontSize = 9;
    int FontWeight = 400;
    int FontItalic = 0;
};

// Swing-point settings, named after their keys in "SwingPoints.inf".
struct tagSwingPointInfo {
    KAVRA_RECORD_BY_VALUE(tagSwingPointInfo)
    int CalcType = 0;
    int SwingTitle = 1;
    double SwingValue = DBL_MAX;
    COLORREF SwingColor1 = 0x0000FF;
    COLORREF SwingColor2 = 0xFF0000;
    int SwingDraw1 = 7;
    int SwingDraw2 = 3;
    int Value = 0;
    int Ratio = 0;
    int AutoTrend = 0;
    COLORREF LineColor1 = 0x00A5FF;
    COLORREF LineColor2 = 0x8B8B00;
    int LineStyle1 = 0;
    int LineStyle2 = 0;
    int SwingPeriod = 5; // bars on each side of a turning point
    int UserPeriod = -1;
    int Trend = 1;
    int HighLow = 1;
};

// The market map's drawing settings, fifteen ints in this order: the selection outline
// switch, the group-name mode, ellipse tiles, the outline colours, widths and styles of
// levels 0-2, and the selection pen's colour, width and style. A new record starts from the
// shared defaults (MARKET_MAP_CONFIG_DEFAULTS), which the market-map dialog shows too.
struct tagMarketMapConfigInfo {
    KAVRA_RECORD_BY_VALUE(tagMarketMapConfigInfo)
    int nSelectOutline = MARKET_MAP_CONFIG_DEFAULTS[0];
    int nGroupNameMode = MARKET_MAP_CONFIG_DEFAULTS[1];
    int nEllipse = MARKET_MAP_CONFIG_DEFAULTS[2];
    std::array<COLORREF, 3> crLevelColor{COLORREF(MARKET_MAP_CONFIG_DEFAULTS[3]), COLORREF(MARKET_MAP_CONFIG_DEFAULTS[4]),
                                         COLORREF(MARKET_MAP_CONFIG_DEFAULTS[5])};
    std::array<int, 3> nLevelWidth{MARKET_MAP_CONFIG_DEFAULTS[6], MARKET_MAP_CONFIG_DEFAULTS[7],
                                   MARKET_MAP_CONFIG_DEFAULTS[8]};
    std::array<int, 3> nLevelStyle{MARKET_MAP_CONFIG_DEFAULTS[9], MARKET_MAP_CONFIG_DEFAULTS[10],
                                   MARKET_MAP_CONFIG_DEFAULTS[11]};
    COLORREF crSelectColor = COLORREF(MARKET_MAP_CONFIG_DEFAULTS[12]);
    int nSelectWidth = MARKET_MAP_CONFIG_DEFAULTS[13];
    int nSelectStyle = MARKET_MAP_CONFIG_DEFAULTS[14];
};

// The news-notice object's record.
struct tagNewsNoticeInfo {
    KAVRA_RECORD_BY_VALUE(tagNewsNoticeInfo)
    QString strName;
    int bShowTitle = 1;
    int bShowCount = 0;
    int bFill = 1;
    COLORREF crColor = 0x008000;
    int nDrawType = 0;
};

// The calculation settings of a special price chart (three-line break, point and figure,
// counter-clockwise curve, Renko, Kagi swing, scatter) the price dialog sends. A field left
// unset (-1, DBL_MAX) leaves the pane's setting as it is.
struct tagComplexPriceInfo {
    KAVRA_RECORD_BY_VALUE(tagComplexPriceInfo)
    double CalcObjD_Info = DBL_MAX;  // P&F box value; Renko and Kagi ratio
    double CalcObjD_Value = DBL_MAX; // Renko and Kagi value
    int CalcObjI_Info = -1;          // line count, reversal boxes, period, or 0 value / 1 ratio
    int CalcObj_Type = -1;           // the preset or moving-average row
    int CalcObj_Scatter = -1;        // the scatter mark
    int CalcObj_KagiSwing = 1;       // 1 Kagi, 0 swing
};
