// The market record decoder of real-time records of type 41 for futures (ParseSise41F) over any bytes, as MarketRecordsFuzzSupport.h says.
#include "MarketRecordsFuzzSupport.h"

KAVRA_MARKET_RECORDS_TARGET(Single(caller, ParseSise41F))
