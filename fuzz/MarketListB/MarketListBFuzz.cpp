// The market record decoder of list pages of the second form (ParseListB) over any bytes, as MarketRecordsFuzzSupport.h says.
#include "MarketRecordsFuzzSupport.h"

KAVRA_MARKET_RECORDS_TARGET(ListB(caller))
