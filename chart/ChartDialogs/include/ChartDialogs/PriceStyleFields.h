#pragma once

#include "ChartDialogs/PropertyPRICE.h"
#include "ChartKernel/PricePropertyKeys.h"

#include <array>

// The integer fields of a chart record's price part under their "PriceProperty.inf" keys:
// the one pairing of key and field that the pane's writer and the chart type page's reader
// both go by. The period keys keep their "%d" (PriceProperty::PeriodKey); "CalcRatio_%d" is
// the double m_calcRatio.
namespace PriceStyle {

class Field {
public:
    constexpr Field(const char* key, qint32 CProperty_PRICE::*number) : m_key(key), m_number(number) {}
    constexpr Field(const char* key, COLORREF CProperty_PRICE::*colour) : m_key(key), m_colour(colour) {}

    constexpr const char* Key() const { return m_key; }
    int Get(const CProperty_PRICE& price) const { return m_number ? price.*m_number : int(price.*m_colour); }
    void Set(CProperty_PRICE& price, int value) const
    {
        if (m_number)
            price.*m_number = value;
        else
            price.*m_colour = COLORREF(value);
    }

private:
    const char* m_key;
    qint32 CProperty_PRICE::*m_number = nullptr;
    COLORREF CProperty_PRICE::*m_colour = nullptr;
};

inline constexpr Field UpOut{PriceProperty::kUpOut, &CProperty_PRICE::m_upOutColor};
inline constexpr Field UpIn{PriceProperty::kUpIn, &CProperty_PRICE::m_upInColor};
inline constexpr Field UpFill{PriceProperty::kUpFill, &CProperty_PRICE::m_upFill};
inline constexpr Field DnOut{PriceProperty::kDnOut, &CProperty_PRICE::m_dnOutColor};
inline constexpr Field DnIn{PriceProperty::kDnIn, &CProperty_PRICE::m_dnInColor};
inline constexpr Field DnFill{PriceProperty::kDnFill, &CProperty_PRICE::m_dnFill};
inline constexpr Field UpDnOut{PriceProperty::kUpDnOut, &CProperty_PRICE::m_upDnOutColor};
inline constexpr Field UpDnIn{PriceProperty::kUpDnIn, &CProperty_PRICE::m_upDnInColor};
inline constexpr Field UpDnFill{PriceProperty::kUpDnFill, &CProperty_PRICE::m_upDnFill};
inline constexpr Field DnUpOut{PriceProperty::kDnUpOut, &CProperty_PRICE::m_dnUpOutColor};
inline constexpr Field DnUpIn{PriceProperty::kDnUpIn, &CProperty_PRICE::m_dnUpInColor};
inline constexpr Field DnUpFill{PriceProperty::kDnUpFill, &CProperty_PRICE::m_dnUpFill};
inline constexpr Field OffOut{PriceProperty::kOffOut, &CProperty_PRICE::m_offOutColor};
inline constexpr Field OffIn{PriceProperty::kOffIn, &CProperty_PRICE::m_offInColor};
inline constexpr Field OffFill{PriceProperty::kOffFill, &CProperty_PRICE::m_offFill};
inline constexpr Field LineColor{PriceProperty::kLineColor, &CProperty_PRICE::m_lineColor};
inline constexpr Field LineStyle{PriceProperty::kLineStyle, &CProperty_PRICE::m_lineStyle};
inline constexpr Field LineWeight{PriceProperty::kLineWeight, &CProperty_PRICE::m_lineWeight};
inline constexpr Field Gradation{PriceProperty::kGradation, &CProperty_PRICE::m_gradation};
inline constexpr Field DataType{PriceProperty::kDataType, &CProperty_PRICE::m_dataType};
inline constexpr Field ScatDraw{PriceProperty::kScatDraw, &CProperty_PRICE::m_scatterDraw};
inline constexpr Field AutoBand{PriceProperty::kAutoBand, &CProperty_PRICE::m_autoBand};
inline constexpr Field BandSize{PriceProperty::kBandSize, &CProperty_PRICE::m_bandSize};
inline constexpr Field MaxBand{PriceProperty::kMaxBand, &CProperty_PRICE::m_maxBand};
// One field under two keys: band values shown (kind 4) or Kagi drawing (kinds 14, 16).
inline constexpr Field ValueShow{PriceProperty::kValueShow, &CProperty_PRICE::m_valueShow};
inline constexpr Field KagiDraw{PriceProperty::kKagiDraw, &CProperty_PRICE::m_valueShow};
inline constexpr Field AngleSquare{PriceProperty::kAngleSquare, &CProperty_PRICE::m_angleSquare};
inline constexpr Field ChangeDate{PriceProperty::kChangeDate, &CProperty_PRICE::m_changeDate};
inline constexpr Field CalcType{PriceProperty::kCalcType, &CProperty_PRICE::m_calcType};
// The size of most calculated kinds, the period of the counter-clockwise curve.
inline constexpr Field CalcSize{PriceProperty::kCalcSize, &CProperty_PRICE::m_calcSize};
inline constexpr Field CalcPeriod{PriceProperty::kCalcPeriod, &CProperty_PRICE::m_calcSize};
inline constexpr Field MkTPO{PriceProperty::kMkTPO, &CProperty_PRICE::m_profileTPO};
inline constexpr Field MkVBand{PriceProperty::kMkVBand, &CProperty_PRICE::m_profileValueBand};
inline constexpr Field MkTime{PriceProperty::kMkTime, &CProperty_PRICE::m_profileTime};
inline constexpr Field MkStartEnd{PriceProperty::kMkStartEnd, &CProperty_PRICE::m_profileStartEnd};
inline constexpr Field MkTimeVRatio{PriceProperty::kMkTimeVRatio, &CProperty_PRICE::m_profileTimeVRatio};
inline constexpr Field MkTickChart{PriceProperty::kMkTickChart, &CProperty_PRICE::m_profileTickChart};
inline constexpr Field MkTPOColor{PriceProperty::kMkTPOColor, &CProperty_PRICE::m_profileTPOColor};
inline constexpr Field MkTPOLeft{PriceProperty::kMkTPOLeft, &CProperty_PRICE::m_profileTPOLeft};

// The twelve candle fields in file order: rising, falling, up-down and down-up, each as
// outline, body and fill.
inline constexpr std::array<Field, 12> kCandleFields{UpOut,   UpIn,   UpFill,   DnOut,   DnIn,   DnFill,
                                                     UpDnOut, UpDnIn, UpDnFill, DnUpOut, DnUpIn, DnUpFill};
// The market profile's eight options in file order.
inline constexpr std::array<Field, 8> kProfileFields{MkTPO,        MkVBand,      MkTime,     MkStartEnd,
                                                     MkTimeVRatio, MkTickChart, MkTPOColor, MkTPOLeft};

} // namespace PriceStyle
