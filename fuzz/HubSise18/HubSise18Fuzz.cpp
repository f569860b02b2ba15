// The data hub's decoder of real-time records of type 18 (ParsingSISE18) over any bytes, as HubRecordsFuzzSupport.h says.
#include "HubRecordsFuzzSupport.h"

KAVRA_HUB_RECORDS_TARGET(ParsingSISE18)
