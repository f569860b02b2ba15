/*
 * Names the volume record's fields once for all visitors, so that archiving and comparing work
 * from one list. An archive visitor takes the fields in the order of the calls, so moving, adding
 * or removing an archived line changes the stored layout. The wrapper around a label marks fields
 * that are treated differently from the rest.
 */
#pragma once

#include "ChartDialogs/PropertyVOLUME.h"
#include "fields/FieldTable.h"
#include "records/ElementFields.h"

/* The pack holds one record for reading or writing and two for comparing: with records a and b,
   the second call becomes v(Field("volume option 1"), a.m_volumeOption1, b.m_volumeOption1). */
template <class Visitor, class... Records>
void CProperty_VOLUME::DescribeFields(Visitor& v, Records&... r)
{
    using namespace chart_properties;
    v(NotArchived("object name"), r.m_objectName...);
    v(Field("volume option 1"), r.m_volumeOption1...);
    v(Field("volume option 2"), r.m_volumeOption2...);
    v(Field("volume option 3"), r.m_volumeOption3...);
    v(Field("volume option 4"), r.m_volumeOption4...);
    v(Field("volume option 5"), r.m_volumeOption5...);
    v(Field("volume option 6"), r.m_volumeOption6...);
    v(Field("bar group 1 outline colour"), r.m_barGroup1OutlineColor...);
    v(Field("bar group 1 fill"), r.m_barGroup1Fill...);
    v(Field("bar group 1 inside colour"), r.m_barGroup1InsideColor...);
    v(Field("bar group 2 outline colour"), r.m_barGroup2OutlineColor...);
    v(Field("bar group 2 fill"), r.m_barGroup2Fill...);
    v(Field("bar group 2 inside colour"), r.m_barGroup2InsideColor...);
    v(Field("bar group 3 outline colour"), r.m_barGroup3OutlineColor...);
    v(Field("bar group 3 fill"), r.m_barGroup3Fill...);
    v(Field("bar group 3 inside colour"), r.m_barGroup3InsideColor...);
    v(Field("volume option 7"), r.m_volumeOption7...);
    v(Field("volume option 8"), r.m_volumeOption8...);
    v(Field("volume option 9"), r.m_volumeOption9...);
    v(Field("volume option 10"), r.m_volumeOption10...);
    v(Field("volume option 11"), r.m_volumeOption11...);
    v(Field("volume option 12"), r.m_volumeOption12...);
    v(Field("volume option 13"), r.m_volumeOption13...);
    v(Field("merge Y-scale type"), r.m_mergeYScaleType...);
    v(Field("merge Y-scale name"), r.m_mergeYScaleName...);
    v(Field("merge same index"), r.m_mergeSameIndex...);
    /* Bindings make two records differ only if the caller asks for them, through compareBindings
       in the layer's comparison. */
    v(ComparedOnRequest("data bindings", 1), r.m_bindings...);
    v(NotCompared("trailing value"), r.m_trailingValue...);
}
