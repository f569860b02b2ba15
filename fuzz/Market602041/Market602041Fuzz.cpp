// The market record decoder of open-order pages of TR 602041 (Parse602041) over any bytes, as MarketRecordsFuzzSupport.h says.
#include "MarketRecordsFuzzSupport.h"

KAVRA_MARKET_RECORDS_TARGET(OrderList(caller, Parse602041))
