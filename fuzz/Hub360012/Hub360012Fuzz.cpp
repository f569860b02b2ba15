// The data hub's decoder of TR 360012 answers (Parsing360012) over any bytes, as HubRecordsFuzzSupport.h says.
#include "HubRecordsFuzzSupport.h"

KAVRA_HUB_RECORDS_TARGET(Parsing360012)
