/*
 * Implements CProperty_VOLUME through the bound-record macro, and gives its display name.
 */
#include "ChartDialogs/PropertyVOLUME.h"

#include "fields/RecordSupport.h"
#include "records/VOLUMEFields.h"

CHART_IMPLEMENT_BOUND_PROPERTY_RECORD(CProperty_VOLUME)

QString CProperty_VOLUME::GetName() const
{
    return QStringLiteral("거래량");
}
