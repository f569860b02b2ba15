/*
 * Implements CProperty_ANAL through the shared record macro, over its included field table.
 */
#include "ChartDialogs/PropertyANAL.h"

#include "fields/RecordSupport.h"
#include "records/ANALFields.h"

CHART_IMPLEMENT_PROPERTY_RECORD(CProperty_ANAL)
