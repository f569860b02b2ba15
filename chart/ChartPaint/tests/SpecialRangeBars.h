/*
 * Holds fixed test data, forty bars and a longer line, with the highest and lowest values expected
 * from them over one stretch, over all bars and over stretches that run on past its end. The
 * extremes are plain copies of values in the two tables, so changing a bar or line value can make
 * several constants stale at once.
 */
#pragma once
// Written by special_range_bars.py; the extremes are the script's, not the block's.

namespace specialrange {
constexpr int kBarCount = 40;
// The line has this many values more than there are bars, 46 against 40.
constexpr int kShift = 6;
// Indexes count from 0 and both ends belong to the stretch, which makes 20 bars.
constexpr int kStart = 10;
constexpr int kEnd = 29;
// open, high, low, close, volume
constexpr double kBars[kBarCount][5] = {
    {102.29, 105.79, 101.29, 104.79, 1000.0},
    {101.05, 104.1, 99.8, 102.6, 1200.0},
    {100.7, 102.7, 98.63, 100.13, 1400.0},
    {99.98, 100.98, 95.97, 97.72, 1050.0},
    {97.94, 99.44, 94.7, 95.7, 1250.0},
    {94.87, 96.87, 93.09, 94.34, 1450.0},
    {92.26, 94.85, 90.76, 93.85, 1100.0},
    {91.82, 95.82, 90.07, 94.32, 1300.0},
    {94.22, 97.74, 93.22, 95.74, 1500.0},
    {98.58, 99.58, 96.72, 97.97, 1150.0},
    {103.04, 104.54, 99.26, 100.76, 1350.0},
    {106.05, 108.05, 102.08, 103.83, 1000.0},
    {107.33, 108.33, 105.84, 106.84, 1200.0},
    {107.83, 110.95, 106.58, 109.45, 1400.0},
    {108.89, 113.39, 107.39, 111.39, 1050.0},
    {110.97, 113.46, 109.22, 112.46, 1250.0},
    {113.21, 114.71, 111.56, 112.56, 1450.0},
    {114.01, 116.01, 110.47, 111.72, 1100.0},
    {112.28, 113.28, 108.58, 110.08, 1300.0},
    {108.31, 109.81, 106.12, 107.87, 1500.0},
    {103.75, 107.4, 102.75, 105.4, 1150.0},
    {100.5, 104.0, 99.25, 103.0, 1350.0},
    {99.55, 102.5, 98.05, 101.0, 1000.0},
    {100.37, 102.37, 97.93, 99.68, 1200.0},
    {101.55, 102.55, 98.24, 99.24, 1400.0},
    {101.94, 103.44, 98.51, 99.76, 1050.0},
    {101.62, 103.62, 99.72, 101.22, 1250.0},
    {101.8, 104.48, 100.05, 103.48, 1450.0},
    {103.8, 107.79, 102.8, 106.29, 1100.0},
    {107.95, 111.37, 106.7, 109.37, 1300.0},
    {113.09, 114.09, 110.86, 112.36, 1500.0},
    {117.28, 118.78, 113.2, 114.95, 1150.0},
    {119.01, 121.01, 115.85, 116.85, 1350.0},
    {118.23, 119.23, 116.62, 117.87, 1000.0},
    {116.22, 119.43, 114.72, 117.93, 1200.0},
    {114.55, 119.04, 112.8, 117.04, 1400.0},
    {113.99, 116.37, 112.99, 115.37, 1050.0},
    {113.91, 115.41, 111.89, 113.14, 1250.0},
    {113.0, 115.0, 109.16, 110.66, 1450.0},
    {110.42, 111.42, 106.53, 108.28, 1100.0},
};
constexpr double kLine[kBarCount + kShift] = {
    95.0, 98.39, 97.55, 94.44, 94.35, 98.15, 101.0, 99.46,
    96.52, 97.21, 101.26, 103.46, 101.32, 98.71, 100.19, 104.32,
    105.79, 103.17, 101.04, 103.24, 107.29, 107.98, 105.04, 103.5,
    106.36, 110.15, 110.06, 106.95, 106.11, 109.5, 112.89, 112.04,
    108.93, 108.85, 112.65, 115.5, 113.95, 111.02, 111.72, 115.76,
    117.96, 115.82, 113.21, 114.69, 118.82, 120.29,
};
// Bar 17's open; the highest close alone is lower, 112.56 at bar 16.
constexpr double kOpenCloseMax = 114.01;
constexpr double kOpenCloseMin = 99.24;
constexpr double kCloseMax = 112.56;
constexpr double kCloseMin = 99.24;
// Counted from bar 0 of the table, not from kStart.
constexpr int kCloseMaxIdx = 16;
constexpr int kCloseMinIdx = 24;
constexpr double kHighMax = 116.01;
constexpr double kLowMin = 97.93;
// Bars 32 and 7 set these two, both outside kStart..kEnd.
constexpr double kWholeHighMax = 121.01;
constexpr double kWholeLowMin = 90.07;
constexpr double kWholeCloseMax = 117.93;
constexpr double kWholeCloseMin = 93.85;
constexpr double kVolumeMax = 1500.0;
constexpr double kVolumeMin = 1000.0;
// The high is bar 32's, beyond kEnd, while the low is still bar 23's.
constexpr double kBoxHighMax = 121.01;
constexpr double kBoxLowMin = 97.93;
constexpr double kBox19HighMax = 121.01;
constexpr double kBox19LowMin = 97.93;
constexpr double kBoxCloseOpenMax = 119.01;
constexpr double kBoxCloseOpenMin = 99.24;
constexpr double kLineMax = 110.15;
constexpr double kLineMin = 98.71;
// Line values 10..35, the end moved on by kShift: index 35 holds 115.5.
constexpr double kLeadMax = 115.5;
constexpr double kLeadMin = 98.71;
// Here the end moves back by kShift to 23, which leaves out the 110.15 at index 25.
constexpr double kLagMax = 107.98;
constexpr double kLagMin = 98.71;
} // namespace specialrange
