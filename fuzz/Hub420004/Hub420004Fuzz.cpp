// The data hub's decoder of TR 420004 answers (Parsing420004) over any bytes, as HubRecordsFuzzSupport.h says.
#include "HubRecordsFuzzSupport.h"

KAVRA_HUB_RECORDS_TARGET(Parsing420004)
