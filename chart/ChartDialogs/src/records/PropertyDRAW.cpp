/*
 * Implements CProperty_DRAW through the shared record macro, over its included field table.
 */
#include "ChartDialogs/PropertyDRAW.h"

#include "fields/RecordSupport.h"
#include "records/DRAWFields.h"

CHART_IMPLEMENT_PROPERTY_RECORD(CProperty_DRAW)
