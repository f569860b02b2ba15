#pragma once

#include "ChartDataStore/ObjectRecords.h"
#include "ChartKernel/RecordByValue.h"
#include "FormulaCalc/CalculatorTypes.h"
#include "platform/WinTypes.h"

#include <QString>

#include <array>

// An indicator's logic record: what the chart's pane reads from an indicator's settings and
// hands to its dialogs, and what the objects page starts its indicator controls from. Kept
// here, below the chart engine, so that the dialogs and the pane share one definition.

// One line of an indicator's logic record.
struct tagLogicIndicaLine {
    KAVRA_RECORD_BY_VALUE(tagLogicIndicaLine)
    QString strName;
    COLORREF crColor = 0;
    int nStyle = 5;
    int nWidth = 1;
    int nDrawType = 0;
    std::array<int, 5> nSubValues{0, 0, 0, 0, 0};
    int nOSCBase = 1;
    int nBARBase = 0;
    int nFurther = 0;
};

// The positions in tagLogicIndicaDB::nSettings of the settings a block applies to its
// object; the others are carried for the dialogs.
enum LogicIndicaSetting : int {
    LIS_YSCALE_TYPE = 0,
    LIS_DECIMALS = 1,
    LIS_SHOW_TITLE = 2,
    LIS_TITLE_MODE = 3,
    LIS_FILL_BAND = 4,
    LIS_UP_CLOUD = 5,
    LIS_DOWN_CLOUD = 6,
    LIS_PERIOD_SIGNAL = 8,
    LIS_PRICE_RATIO = 9,
    LIS_REGION_BOX = 10,
    // The moving-average set's first and last period and its step (the dialogs' defaults).
    LIS_MA_START = 11,
    LIS_MA_END = 12,
    LIS_MA_STEP = 13,
    LIS_SIGNAL_PERIOD = 14,
    LIS_SIGNAL_CALC = 15,
    LIS_SIGNAL_DRAW_TYPE = 16,
    LIS_SIGNAL_COLOR = 17,
    LIS_SIGNAL_STYLE = 18,
    LIS_SIGNAL_WIDTH = 19,
    LIS_SIGNAL_BUY_SELL = 20,
    LIS_SIGNAL_SUB_INFO1 = 21, // to LIS_SIGNAL_SUB_INFO1 + 4
    LIS_SIGNAL_OSC_BASE = 26,
    LIS_SIGNAL_BAR_BASE = 27,
    LIS_SIGNAL_LAST_VALUE = 28,
};

// An indicator's logic record as the pane reads it from its settings file.
struct tagLogicIndicaDB {
    KAVRA_RECORD_BY_VALUE(tagLogicIndicaDB)
    QString strName;
    std::array<int, 30> nSettings{-1, -1, 1, 0, 0, 0x0000FF, 0xFF0000, 1, 0, 0, -1, 9, 50, 2, 5,
                                  2,  0,  0, 0, 1, 0, 0x0000FF, 0xFF0000, 0, 0x0000FF, 0xFF0000, 1, 0, 0, 0};
    std::array<tagLogicIndicaLine, 25> lines;
    int nLineCount = 0;
    std::array<tagFuctionParam, 10> params;
    int nParamCount = 0;
    int nBaseCount = 0;
    std::array<tagBaseParam, 20> bases;
    QString strFormula;
};

// A market-data indicator's record (comparison, industry, spread, statistic series): what the
// market-data dialog edits and the pane applies.
struct tagLogicIndicaMarketDB {
    KAVRA_RECORD_BY_VALUE(tagLogicIndicaMarketDB)
    QString strName;
    int nYScaleType = -1;
    int nDecimal = -1;
    int bShowTitle = 1;
    int nTitleMode = 4;
    int nLineCount = 0;
    std::array<tagLogicIndicaLine, 5> lines;
    int nBaseCount = 0;
    std::array<tagBaseParam, 20> bases;
    double dSpread1 = 1.0;   // the compared item's weight, or a statistic's period value
    int nMarketOption = 1;   // a spread's operator (0 +, 1 -, 2 x, 3 /); a cycle's period
    double dSpread2 = 1.0;   // the pane's weight
    QString strExtra;
};
