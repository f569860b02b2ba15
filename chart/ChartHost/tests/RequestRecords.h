#pragma once

#include "ChartHost/CommRequest.h"

// A request record naming an item (its name the code with " name" and two blanks) on a
// period.
inline tagCommRequest ItemRecord(const QString& code, int market, int period)
{
    tagCommRequest r;
    r.strCode = code;
    r.strName = code + QStringLiteral(" name  ");
    r.nMarket = market;
    r.nGubun = 0;
    r.nPeriodType = period;
    return r;
}
