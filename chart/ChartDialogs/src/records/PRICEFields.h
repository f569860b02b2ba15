/*
 * Lists the price layer's own fields for a visitor: candle colours, bands, line style, calculation
 * settings, many numbered options and the profile settings. Most calls are plain fields that are
 * both stored and compared, and their order is the format. The first two fields are the exception
 * on the storing side, while the data bindings and the trailing value are the exceptions on the
 * comparing side. No field here carries a version tag.
 */
#pragma once

#include "ChartDialogs/PropertyPRICE.h"
#include "fields/FieldTable.h"
#include "records/ElementFields.h"

// The price layer's own fields in stored order, after the Y-layer image and the repeated
// version; the object name and price option 14 are compared but never stored.
template <class Visitor, class... Records>
void CProperty_PRICE::DescribeFields(Visitor& v, Records&... r)
{
    using namespace chart_properties;
    // A change to this field or the next makes two layers unequal, yet it does not survive storing
    // and loading through this list. As neither takes up room in the stored image, the stored
    // fields begin with the period type.
    v(NotArchived("object name"), r.m_objectName...);
    v(NotArchived("price option 14"), r.m_priceOption14...);
    v(Field("period type"), r.m_periodType...);
    v(Field("price option 1"), r.m_priceOption1...);
    v(Field("price option 2"), r.m_priceOption2...);
    v(Field("price option 3"), r.m_priceOption3...);
    v(Field("price option 4"), r.m_priceOption4...);
    v(Field("price option 5"), r.m_priceOption5...);
    v(Field("price option 6"), r.m_priceOption6...);
    v(Field("price option 7"), r.m_priceOption7...);
    v(Field("price option 8"), r.m_priceOption8...);
    // The candle colours come in groups of three, always outline, fill, inside: Up, UpDn, Dn and
    // DnUp. The fill of each group stands between its two colours.
    v(Field("UpOut"), r.m_upOutColor...);
    v(Field("UpFill"), r.m_upFill...);
    v(Field("UpIn"), r.m_upInColor...);
    v(Field("UpDnOut"), r.m_upDnOutColor...);
    v(Field("UpDnFill"), r.m_upDnFill...);
    v(Field("UpDnIn"), r.m_upDnInColor...);
    v(Field("DnOut"), r.m_dnOutColor...);
    v(Field("DnFill"), r.m_dnFill...);
    v(Field("DnIn"), r.m_dnInColor...);
    v(Field("DnUpOut"), r.m_dnUpOutColor...);
    v(Field("DnUpFill"), r.m_dnUpFill...);
    v(Field("DnUpIn"), r.m_dnUpInColor...);
    v(Field("AutoBand"), r.m_autoBand...);
    v(Field("BandSize"), r.m_bandSize...);
    v(Field("MaxBand"), r.m_maxBand...);
    // The Off group has the same three-part shape as the groups above but is cut off from them by
    // the three band fields, so a loop over five adjacent groups would not match the format.
    v(Field("OffOut"), r.m_offOutColor...);
    v(Field("OffFill"), r.m_offFill...);
    v(Field("OffIn"), r.m_offInColor...);
    // Options 9 and 10 have a colour between them, and the data type, gradation and line settings
    // follow before option 11.
    v(Field("price option 9"), r.m_priceOption9...);
    v(Field("price colour 1"), r.m_priceColor1...);
    v(Field("price option 10"), r.m_priceOption10...);
    v(Field("DataType"), r.m_dataType...);
    v(Field("Gradation"), r.m_gradation...);
    v(Field("LineColor"), r.m_lineColor...);
    v(Field("LineStyle"), r.m_lineStyle...);
    v(Field("LineWeight"), r.m_lineWeight...);
    v(Field("price option 11"), r.m_priceOption11...);
    v(Field("price option 12"), r.m_priceOption12...);
    v(Field("price option 13"), r.m_priceOption13...);
    v(Field("AngleSquare"), r.m_angleSquare...);
    v(Field("ChangeDate"), r.m_changeDate...);
    v(Field("CalcType"), r.m_calcType...);
    v(Field("CalcSize"), r.m_calcSize...);
    v(Field("CalcRatio"), r.m_calcRatio...);
    v(Field("price value 1"), r.m_priceValue1...);
    // Option 15 follows option 13 here because option 14 is named at the top of the list and is
    // not stored.
    v(Field("price option 15"), r.m_priceOption15...);
    v(Field("price option 16"), r.m_priceOption16...);
    v(Field("price option 17"), r.m_priceOption17...);
    v(Field("price option 18"), r.m_priceOption18...);
    v(Field("price option 19"), r.m_priceOption19...);
    v(Field("price value 2"), r.m_priceValue2...);
    v(Field("price text"), r.m_priceText...);
    v(Field("price option 20"), r.m_priceOption20...);
    v(Field("price option 21"), r.m_priceOption21...);
    v(Field("price value 3"), r.m_priceValue3...);
    v(Field("price option 23"), r.m_priceOption23...);
    v(Field("price option 24"), r.m_priceOption24...);
    v(Field("price option 25"), r.m_priceOption25...);
    v(Field("price option 26"), r.m_priceOption26...);
    v(Field("price option 27"), r.m_priceOption27...);
    v(Field("price option 28"), r.m_priceOption28...);
    v(Field("price option 29"), r.m_priceOption29...);
    v(Field("price option 30"), r.m_priceOption30...);
    v(Field("price option 31"), r.m_priceOption31...);
    // Option 22 comes after option 31, not between 21 and 23. Moving it to its numerical place
    // would make existing records load option 22 from the slot of price value 3 and shift the
    // fields from there to option 31 by one.
    v(Field("price option 22"), r.m_priceOption22...);
    v(Field("ScatDraw"), r.m_scatterDraw...);
    v(Field("ValueShow"), r.m_valueShow...);
    // The profile labels keep a short prefix while the members spell the word out, so a search for
    // a label will not find the member.
    v(Field("MK_TPO"), r.m_profileTPO...);
    v(Field("MK_VBand"), r.m_profileValueBand...);
    v(Field("MK_Time"), r.m_profileTime...);
    v(Field("MK_StartEnd"), r.m_profileStartEnd...);
    v(Field("MK_TimeVRatio"), r.m_profileTimeVRatio...);
    v(Field("MK_TickChart"), r.m_profileTickChart...);
    v(Field("MK_TPOColor"), r.m_profileTPOColor...);
    v(Field("MK_TPOLeft"), r.m_profileTPOLeft...);
    v(Field("price option 32"), r.m_priceOption32...);
    v(Field("price option 33"), r.m_priceOption33...);
    // By default the bindings are left out of a comparison, so a caller that cares about them must
    // ask for it.
    v(ComparedOnRequest("data bindings", 1), r.m_bindings...);
    // The trailing value closes the stored image even though it never makes two layers unequal, so
    // dropping the line would still change the format.
    v(NotCompared("trailing value"), r.m_priceTrailingValue...);
}
