// The market record decoder of TR 360010 answers (Parse360010) over any bytes, as MarketRecordsFuzzSupport.h says.
#include "MarketRecordsFuzzSupport.h"

KAVRA_MARKET_RECORDS_TARGET(Single(caller, Parse360010))
