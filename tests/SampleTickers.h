#pragma once

// The tickers of the sample terminal's ticker bar, for the tests that read what they show.
#include "ScreenShell/TickerBar.h"
#include "ScreenShell/TickerBase.h"

// The ticker of the kind on the bar's lines as they stand now (the bar is rebuilt after
// the login), or null.
inline CTickerBase* TickerOfKind(CTickerBar* bar, int kind)
{
    for (const auto& line : bar->DataCell().GetLines())
        for (CTickerBase* ticker : line)
            if (ticker->GetKind() == kind)
                return ticker;
    return nullptr;
}
