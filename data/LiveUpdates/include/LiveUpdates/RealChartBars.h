#pragma once

#include "platform/Export.h"

#include <QString>

class IField;

// Compact times as integers: up to four digits MMSS, five or six HHMMSS, seven or more
// HHMMSS followed by two more digits. The count of seconds they stand for.
KAVRA_EXPORT long TimeToSeconds(long value);
// 2100000, 3100000 and 999999 mark bars that no bar computation moves.
KAVRA_EXPORT bool IsSpecialTime(long value);
// The price with at most two characters after its first '.', and without the '.': the
// form in which bars keep their prices.
KAVRA_EXPORT QString BarPriceText(const QString& price);

// The incoming fields of a trade record that bars are made from; null when the record
// has no such field.
struct CRealBarInput {
    IField* price = nullptr;
    IField* time = nullptr;
    IField* lastTick = nullptr;
    IField* money = nullptr;
};

// The chart's bar fields, newest bar at row 0; null when not bound.
struct CRealBarFields {
    IField* time = nullptr;
    IField* open = nullptr;
    IField* high = nullptr;
    IField* low = nullptr;
    IField* close = nullptr;
    IField* volume = nullptr;
    IField* money = nullptr;
};

// Keeps the price bars of a chart up to date from trade records: time bars of "Term"
// counted from "StartTime" (each bar carries the time of its end), or bars of "Term"
// trades each.
class KAVRA_EXPORT CRealChartBars {
public:
    enum { ActionTime = 0, ActionTick = 1 };

    CRealChartBars();

    void SetStartTime(int time);
    int GetStartTime() const { return m_nStartTime; }

    // The start of the bar t falls in (k = 0) or of the k-th bar after it, as HHMMSS.
    long BarTime(long t, int k) const;
    // Whether a trade at time a opens a bar after the bars already in fields.
    bool NeedNewBar(long a, const CRealBarFields& fields) const;

    // Applies one trade. 0 when time bars are asked for but no time field is bound (the
    // caller tells the user); else 1.
    int Apply(const CRealBarInput& input, const CRealBarFields& fields);

    int m_nTerm = 0;
    int m_nAction = ActionTime;
    int m_nRemains = 0;
    int m_bFillEmpty = 0;

private:
    void AppendTickBar(const CRealBarInput& input, const CRealBarFields& fields);
    void AppendTimeBar(const CRealBarInput& input, const CRealBarFields& fields);
    void FillEmptyBars(long a, const CRealBarInput& input, const CRealBarFields& fields) const;
    void InsertBar(const CRealBarInput& input, const CRealBarFields& fields) const;
    void UpdateBar(const CRealBarInput& input, const CRealBarFields& fields) const;

    int m_nStartTime = 93000;
    long m_nStartSeconds = 0;
};
