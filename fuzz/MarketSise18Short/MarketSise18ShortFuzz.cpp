// The market record decoder of the short form of type 18 (ParseSise18Short) over any bytes, as MarketRecordsFuzzSupport.h says.
#include "MarketRecordsFuzzSupport.h"

KAVRA_MARKET_RECORDS_TARGET(Single(caller, ParseSise18Short))
