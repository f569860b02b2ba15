/*
 * Implements CProperty_OPTIMIZE through the shared record macro, over its included field table.
 */
#include "ChartDialogs/PropertyOPTIMIZE.h"

#include "fields/RecordSupport.h"
#include "records/OPTIMIZEFields.h"

CHART_IMPLEMENT_PROPERTY_RECORD(CProperty_OPTIMIZE)
