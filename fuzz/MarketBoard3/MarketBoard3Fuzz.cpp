// The market record decoder of board pages of the third layout (ParseBoard3) over any bytes, as MarketRecordsFuzzSupport.h says.
#include "MarketRecordsFuzzSupport.h"

KAVRA_MARKET_RECORDS_TARGET(Board(caller, data, size, ParseBoard3))
