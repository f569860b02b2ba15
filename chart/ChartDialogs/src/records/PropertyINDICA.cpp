/*
 * Implements CProperty_INDICA through the bound-record macro, whose comparison takes a bindings
 * switch.
 */
#include "ChartDialogs/PropertyINDICA.h"

#include "fields/RecordSupport.h"
#include "records/INDICAFields.h"

CHART_IMPLEMENT_BOUND_PROPERTY_RECORD(CProperty_INDICA)
