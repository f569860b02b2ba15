// The content tickers by type digit. The kinds that this build has are made here; a
// digit of a kind that is missing makes nothing, and its place in the line stays empty.
#include "ScreenShell/TickerCells.h"

#include "ScreenShell/IndexTicker.h"
#include "ScreenShell/MessageTicker.h"
#include "ScreenShell/OrderTicker.h"
#include "ScreenShell/WatchListTicker.h"

CTickerBase* CreateContentTicker(QChar digit, CTBDataTicker* container)
{
    switch (digit.unicode()) {
    case u'0':
        return new CIndexTicker(container);
    case u'1':
        return new CWatchListTicker(container);
    case u'2':
        return new CNewsTicker(container);
    case u'3':
        return new COrderTicker(container);
    case u'4':
        return new CMessageTicker(container);
    default:
        return nullptr;
    }
}
