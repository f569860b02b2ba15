// The market record decoder of open-order pages of TR 660020 (Parse660020) over any bytes, as MarketRecordsFuzzSupport.h says.
#include "MarketRecordsFuzzSupport.h"

KAVRA_MARKET_RECORDS_TARGET(OrderList(caller, Parse660020))
