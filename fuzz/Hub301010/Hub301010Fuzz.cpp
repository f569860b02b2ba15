// The data hub's decoder of TR 301010 answers (Parsing301010) over any bytes, as HubRecordsFuzzSupport.h says.
#include "HubRecordsFuzzSupport.h"

KAVRA_HUB_RECORDS_TARGET(Parsing301010)
