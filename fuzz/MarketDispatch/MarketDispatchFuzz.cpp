// The market record decoder of the dispatch of five real types and five TR codes (DecodeRealRecord, DecodeTrResponse) and the empty decoder over any bytes, as MarketRecordsFuzzSupport.h says.
#include "MarketRecordsFuzzSupport.h"

KAVRA_MARKET_RECORDS_TARGET(Dispatch(caller))
