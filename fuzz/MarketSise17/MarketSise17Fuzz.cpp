// The market record decoder of real-time records of type 17 (ParseSise17) over any bytes, as MarketRecordsFuzzSupport.h says.
#include "MarketRecordsFuzzSupport.h"

KAVRA_MARKET_RECORDS_TARGET(Single(caller, ParseSise17))
