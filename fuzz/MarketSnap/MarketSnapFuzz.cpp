// The market record decoder of quote snapshots (ParseSnap) over any bytes, as MarketRecordsFuzzSupport.h says.
#include "MarketRecordsFuzzSupport.h"

KAVRA_MARKET_RECORDS_TARGET(Single(caller, ParseSnap))
