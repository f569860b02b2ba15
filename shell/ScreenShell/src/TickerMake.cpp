// The content tickers by type digit. The kinds that this build has are made here; a
// digit of a kind that is missing makes nothing, and its place in the line stays empty.
#include "ScreenShell/TickerCells.h"

CTickerBase* CreateContentTicker(QChar, CTBDataTicker*)
{
    return nullptr;
}
