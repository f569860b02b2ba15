#pragma once

#include "FormulaCalc/CalculatorTypes.h"
#include "FormulaCalc/OptimizeRecords.h"

#include "ChartKernel/RecordByValue.h"
#include "platform/WinTypes.h"

#include <QString>

#include <array>

// The settings of the chart's logic objects as plain records: the object dialogs and the
// configuration pages fill them (a default record gives their controls' defaults) and hand
// them to the chart window, whose panes apply them to their signal, region, fill and
// pattern objects. A strategy's record is tagOptimizeLogic. The variables of a new record
// hold no value (DBL_MAX) until set.

// A signal object.
struct tagSignalInfo {
    KAVRA_RECORD_BY_VALUE(tagSignalInfo)
    QString strName;
    int bShowTitle = 1;
    COLORREF crColor = 255;
    int nSignalStyle = 3; // the mark's type
    int nPosition = 0;    // 0 above ("Up"), 1 below ("Down"), 2 at the bottom ("Bottom")
    int bShowName = 0;
    int nVarCount = 0;
    std::array<tagFuctionParam, 10> Vars;
    QString strExtra;
};

// A region object.
struct tagRegionInfo {
    KAVRA_RECORD_BY_VALUE(tagRegionInfo)
    QString strName;
    int bShowTitle = 1;
    COLORREF crColor = 255;
    int nDrawType = 0;
    int nRectStyle = 0;
    int nLineStyle = 0;
    int nLineWidth = 1;
    int bShowName = 0;
    int nVarCount = 0;
    std::array<tagFuctionParam, 10> Vars;
    QString strExtra;
};

// A fill object.
struct tagFillInfo {
    KAVRA_RECORD_BY_VALUE(tagFillInfo)
    QString strName;
    int bShowTitle = 1;
    COLORREF crColor = 255;
    int nRectStyle = 0;
    int nLineStyle = 0;
    int nLineWidth = 1;
    int bShowName = 0;
    int nVarCount = 0;
    std::array<tagFuctionParam, 10> Vars;
    QString strExtra;
};

// A candle-pattern object.
struct tagPatternInfo {
    KAVRA_RECORD_BY_VALUE(tagPatternInfo)
    QString strName;
    int bShowTitle = 1;
    COLORREF crColor = 255;
    int nMark = 3;      // the mark symbol's index ("↗")
    int nPosition = 0;  // 0 above, 1 below, 2 at the bottom
    int bShowName = 0;
    QString strExtra;
};
