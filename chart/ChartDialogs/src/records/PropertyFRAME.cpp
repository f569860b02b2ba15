/*
 * Implements CProperty_FRAME through the shared record macro, over its included field table.
 */
#include "ChartDialogs/PropertyFRAME.h"

#include "fields/RecordSupport.h"
#include "records/FRAMEFields.h"

CHART_IMPLEMENT_PROPERTY_RECORD(CProperty_FRAME)
