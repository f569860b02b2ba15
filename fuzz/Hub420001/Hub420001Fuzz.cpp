// The data hub's decoder of TR 420001 answers (Parsing420001) over any bytes, as HubRecordsFuzzSupport.h says.
#include "HubRecordsFuzzSupport.h"

KAVRA_HUB_RECORDS_TARGET(Parsing420001)
