/*
 * Implements CProperty_XLAYER through the shared record macro, over its included field table.
 */
#include "ChartDialogs/PropertyXLAYER.h"

#include "fields/RecordSupport.h"
#include "records/XLAYERFields.h"

CHART_IMPLEMENT_PROPERTY_RECORD(CProperty_XLAYER)
