// The market record decoder of real-time records of type 25 (ParseSise25) over any bytes, as MarketRecordsFuzzSupport.h says.
#include "MarketRecordsFuzzSupport.h"

KAVRA_MARKET_RECORDS_TARGET(Single(caller, ParseSise25))
