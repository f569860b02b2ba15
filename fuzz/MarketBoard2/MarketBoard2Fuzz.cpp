// The market record decoder of board pages of the second layout, logged and quiet (ParseBoard2, ParseBoard2Quiet) over any bytes, as MarketRecordsFuzzSupport.h says.
#include "MarketRecordsFuzzSupport.h"

KAVRA_MARKET_RECORDS_TARGET(Board(caller, data, size, ParseBoard2); Board(caller, data, size, ParseBoard2Quiet))
