#pragma once

#include "ChartDialogs/ConfigSubXYRegion.h"

// The XY axes page's values against the chart's records: reading them, keeping them within
// their ranges and writing them with the after-edit kind the writes call for (-1 nothing
// changed, 0 a setting changed, 1 the layout moved).
namespace xy_region_values {

using XValues = CConfigSubXYRegion::XValues;
using YValues = CConfigSubXYRegion::YValues;

constexpr int kDecimalsLow = -1;
constexpr int kDecimalsHigh = 6;
constexpr int kUnitStepLow = -6;
constexpr int kUnitStepHigh = 6;
constexpr int kTopMarginHigh = 1000;
constexpr int kLabelCountLow = 2;
constexpr int kLabelCountHigh = 20;
constexpr double kRatioLow = 1.0;
constexpr double kRatioHigh = 100.0;
// The day list's last item "전체" and what it stores on an intraday chart.
constexpr int kAllItem = 9;
constexpr int kAllFormat = 18;
constexpr int kFirstTimeFormat = 9;

XValues XValuesOf(const CProperty_XLAYER& xLayer, const CProperty_FRAME& frame);
YValues YValuesOf(const CProperty_YLAYER& layer);
XValues Clamped(XValues values);
YValues Clamped(YValues values);

// The list index of a stored date-label format; -1 for a value the list does not hold.
int DayFormatIndex(int dayFormat);
int TimeFormatIndex(int timeFormat);
// The day format "전체" is 18 on a chart of a day or longer and 9 on an intraday chart.
int SavedDayFormat(int dayFormat, bool intraday);

// Writes the X values (not the face) and the vertical font into the chart; the kind
// compares the chart with its reference copy.
int WriteXLayer(CProperty_BASE& chart, const XValues& values, const CProperty_BASE& reference);
// Writes the Y values (not the face; the bounds only withBounds) into the layer; the kind
// compares with what the layer held. A global market's price layer takes the default
// decimals and keeps its separator.
int WriteYLayer(CProperty_YLAYER& layer, const YValues& values, bool withBounds, bool globalPrice);

} // namespace xy_region_values
