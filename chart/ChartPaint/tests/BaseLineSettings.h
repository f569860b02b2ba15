#pragma once

#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/PaneRecords.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <cfloat>
#include <vector>

// The pane's base-line settings as the base-line tests of both kinds of block set them, and
// the moves of the close that both blocks tell as breakouts or not.

constexpr COLORREF kBaseLineRed = 0x0000FF;

// Entry i shown as a line of the kind at the value (user kinds only), in red.
inline tagBaseLineEntry& ShowBaseLine(tagBaseLineInfo& info, int i, int kind, double value = DBL_MAX, int width = 1)
{
    tagBaseLineEntry& e = info.lines[size_t(i)];
    e.nKind = kind;
    e.nOn = 1;
    e.crColor = kBaseLineRed;
    e.nWidth = width;
    e.dValue = value;
    return e;
}

// A user line (kind 20) at 100 in the entry, the closes drawn one after another and what the
// chart window is told of the pane's item "삼성전자".
struct BaseLineBreakoutCase {
    const char* what;
    int entry;
    std::vector<double> closes;
    QStringList told;
};

inline std::vector<BaseLineBreakoutCase> BaseLineBreakoutCases()
{
    const QString up = QStringLiteral("삼성전자 100위치 User1 상향돌파");
    const QString down = QStringLiteral("삼성전자 100위치 User1 하향돌파");
    return {
        {"downward", 20, {101, 99}, {down}},
        {"up and down: each crossing once", 20, {99, 101, 101, 99, 99}, {up, down}},
        {"from on the line upwards", 20, {100, 101}, {up}},
        {"within 0.00001 counts as on the line", 20, {100.000005, 101}, {up}},
        {"reaching the line is no breakout", 20, {99, 100.000005}, {}},
        {"0.0001 past the line is", 20, {99, 100.0001}, {up}},
        {"the first draw has nothing to compare", 20, {101}, {}},
        {"an empty close has crossed nothing", 20, {99, DBL_MAX}, {}},
        {"entry 7 never alerts", 7, {99, 101, 99}, {}},
        {"another entry of the same kind does", 8, {99, 101}, {up}},
    };
}

// Every case of the table, and alerts switched off, on a fresh fixture each: its Entry(i,
// kind, value) shows a line, DrawCloses(closes) draws them and answers all that was told,
// its sounds record the beeps.
template <class Alerting>
void ExpectBaseLineBreakouts()
{
    for (const BaseLineBreakoutCase& c : BaseLineBreakoutCases()) {
        Alerting f;
        f.Entry(c.entry, 20, 100);
        QStringList told;
        for (double close : c.closes)
            told = f.DrawCloses({close});
        EXPECT_EQ(told, c.told) << c.what;
        EXPECT_EQ(f.sounds.BeepCount(), c.told.size()) << c.what;
    }
    Alerting off;
    off.Entry(20, 20, 100);
    off.info.nCrossNotice = 0;
    EXPECT_TRUE(off.DrawCloses({99, 101}).isEmpty()) << "alerts switched off";
}

// The close of the data before a clear of the pane's main data or of all its blocks' data is
// no crossing of the lines of the data that follows; Refill() gives the pane a bar again.
template <class Alerting>
void ExpectClearedDataComparesAfresh()
{
    const struct {
        const char* what;
        void (*clear)(CBasicBlock&);
    } clears[] = {
        {"the main data cleared", [](CBasicBlock& pane) { pane.ClearAllMainData(0); }},
        {"every block's data cleared", [](CBasicBlock& pane) { pane.ClearAllBlockData(0, 0); }},
    };
    for (const auto& c : clears) {
        Alerting f;
        f.Entry(20, 20, 100);
        f.DrawCloses({99});
        c.clear(f.pane);
        f.Refill();
        EXPECT_TRUE(f.DrawCloses({101}).isEmpty()) << c.what;
        EXPECT_EQ(f.DrawCloses({99}).size(), 1) << c.what << ": the next move is compared again";
    }
}
