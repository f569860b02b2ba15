// The market record decoder of list pages of the first form (ParseListA) over any bytes, as MarketRecordsFuzzSupport.h says.
#include "MarketRecordsFuzzSupport.h"

KAVRA_MARKET_RECORDS_TARGET(ListA(caller))
