// The data hub's decoder of TR 360010 answers (Parsing360010) over any bytes, as HubRecordsFuzzSupport.h says.
#include "HubRecordsFuzzSupport.h"

KAVRA_HUB_RECORDS_TARGET(Parsing360010)
