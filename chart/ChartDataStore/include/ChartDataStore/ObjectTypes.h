#pragma once

#include "ChartKernel/ChartTypes.h"
#include "FormulaCalc/CalculatorTypes.h"

#include <cfloat>

// The enumerations a chart-object descriptor carries (EnFXBuySellType and
// ENMovingAvgCalcType are the kernel's and the calculator's). Their values are given meaning by the
// pane, the blocks and the renderers; the descriptor stores them unchanged.
using ENObjectKindType = int;    // 0 price ... 14 issue overlay
using ENPriceKindType = int;     // 0 candle ... 18 market profile
using ENObjectVolumeType = int;
using ENVolBarColorType = int;
using ENObjectIndicaType = int;
using ENCandleDataType = int;
using ENUSABarDataType = int;
using ENLineDataType = int;
using ENPatternCateType = int;
using ENTitleObjDspType = int;
using EnNADataFillType = int;
using EnObjectDataType = int;
using ENObjectOSCBaseType = int;
using ENObjectBARBaseType = int;
using ENRateModifyType = int;

// The object kinds the pane and its blocks test.
constexpr ENObjectKindType OBJECT_KIND_PRICE = 0;
constexpr ENObjectKindType OBJECT_KIND_VOLUME = 1;
constexpr ENObjectKindType OBJECT_KIND_INDICATOR = 2;
constexpr ENObjectKindType OBJECT_KIND_COMPARE = 3;
constexpr ENObjectKindType OBJECT_KIND_MARKET = 4;
constexpr ENObjectKindType OBJECT_KIND_CYCLE = 5;
constexpr ENObjectKindType OBJECT_KIND_COMPARE_ANALYSIS = 6;
constexpr ENObjectKindType OBJECT_KIND_SWING = 7;
constexpr ENObjectKindType OBJECT_KIND_STRATEGY = 8;
constexpr ENObjectKindType OBJECT_KIND_SIGNAL = 9;
constexpr ENObjectKindType OBJECT_KIND_PATTERN = 10;
constexpr ENObjectKindType OBJECT_KIND_REGION = 11;
constexpr ENObjectKindType OBJECT_KIND_FILL = 12;
constexpr ENObjectKindType OBJECT_KIND_ISSUE = 14;

// The value scale an object is drawn on (0-15, whose names are the sections of the
// indicator settings files); -1 none, or any scale where an operation searches. A type of
// its own, so that the overloads taking a scale and those taking block and object
// indexes stay apart.
enum ENObjectYScaleType : int {
    YSCALE_ANY = -1,
    YSCALE_PRICE = 0,
    YSCALE_VOLUME = 1,
    YSCALE_LOGIC = 2,
    // Compared series and compare analyses.
    YSCALE_COMPARE = 4,
    YSCALE_NEWS_NOTICE = 7,
};

// The start value of every running maximum: a range whose maximum is this is unset.
constexpr double CHART_UNSET_MAXIMUM = static_cast<double>(-1e30f);

// Line style 5 draws no pen: the element is hidden.
constexpr int LINE_STYLE_HIDDEN = 5;

// The room of a descriptor's formula lists.
constexpr int LOGIC_PARAM_ROOM = 10;
constexpr int LOGIC_PATTERN_ROOM = 10;
constexpr int LOGIC_BASE_ROOM = 20;
