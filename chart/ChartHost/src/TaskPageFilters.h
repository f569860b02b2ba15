#pragma once

// The fixed name lists of the task pages, each as its page uses it. Lists that look alike
// differ on purpose (one page leaves out what another keeps); keep each one as it stands.

#include <QString>

#include <array>

namespace task_page_filters {

// Indicator names page: never listed.
inline constexpr std::array<const char16_t*, 2> kIndicaAlwaysSkipped{u"거래대금", u"일간누적거래대금"};
// Indicator names page: not listed on the overseas-derivative screens.
inline constexpr std::array<const char16_t*, 2> kIndicaGlobalSkipped{u"미결제약정", u"미결제증감"};
// Indicator names page: the volume-based indicators an FX chart (no volume data) leaves out.
inline constexpr std::array<const char16_t*, 29> kIndicaFxSkipped{
    u"EOM",
    u"PVO",
    u"VolumeOscillator",
    u"VolumeROC",
    u"Volume&PriceiceInSync",
    u"EMV",
    u"ArmsEMV",
    u"AccumDistribution",
    u"BPDL_RelativeVolumeIndex",
    u"ChaikinMoneyFlow",
    u"ChaikinOscillator",
    u"DailyVolumeIndex",
    u"DemandIndex",
    u"ForceIndex",
    u"HPI(HerrickPayoffIndex)",
    u"KlingerOscillator",
    u"MoneyFlowIndex",
    u"Morris_IntradayAccumulator",
    u"MovingBalanceIndicator",
    u"NegativeVolumeIndex",
    u"OBV",
    u"PVT",
    u"가격거래결정분석",
    u"가격거래공분산",
    u"가격거래베타분석",
    u"가격거래상관분석",
    u"거래대금",
    u"SlopeOfVolume",
    u"Volume&&PriceAccum",
};
// Indicator names page: names the sector folder does not take by a single (or last) scale.
inline constexpr std::array<const char16_t*, 8> kIndicaSectorSkipped{
    u"ArmsIndex", u"BoltonTremblay", u"BretzTRIN5", u"CVI", u"Open10TRIN", u"TRIN", u"UpDownRatio", u"UpDownVolume",
};

// Indicator names page: the fixed comparison-analysis entries and their numbers.
struct FixedEntry {
    const char16_t* name;
    int number;
};
inline constexpr std::array<FixedEntry, 7> kIndicaCompareEntries{{
    {u"Spread", 9},
    {u"상관계수", 10},
    {u"공분산", 11},
    {u"결정계수", 12},
    {u"베타계수", 13},
    {u"중간값", 14},
    {u"CrossRate", 15},
}};

// Market indicators page: series never listed (compared without case).
inline constexpr std::array<const char16_t*, 2> kMarketSkipped{u"스프래드", u"스프레드"};
// Market indicators page: the categories whose series carry the news number 7 (exact).
inline constexpr std::array<const char16_t*, 2> kMarketNewsCategories{u"뉴스공시", u"뉴스"};

// User items page: the screens that list the user's strategies.
inline constexpr std::array<int, 3> kUserStrategyScreens{1403, 1413, 3403};

// Search list and analysis pages (the task bar's own lists).
// Search list: the volume-based indicators an FX chart leaves out (its own list: it has "거래량" and "거래량이동평균", not "거래대금").
inline constexpr std::array<const char16_t*, 30> kSearchFxIndicators{
    u"거래량",
    u"거래량이동평균",
    u"EOM",
    u"PVO",
    u"VolumeOscillator",
    u"VolumeROC",
    u"Volume&PriceiceInSync",
    u"EMV",
    u"ArmsEMV",
    u"AccumDistribution",
    u"BPDL_RelativeVolumeIndex",
    u"ChaikinMoneyFlow",
    u"ChaikinOscillator",
    u"DailyVolumeIndex",
    u"DemandIndex",
    u"ForceIndex",
    u"HPI(HerrickPayoffIndex)",
    u"KlingerOscillator",
    u"MoneyFlowIndex",
    u"Morris_IntradayAccumulator",
    u"MovingBalanceIndicator",
    u"NegativeVolumeIndex",
    u"OBV",
    u"PVT",
    u"가격거래결정분석",
    u"가격거래공분산",
    u"가격거래베타분석",
    u"가격거래상관분석",
    u"SlopeOfVolume",
    u"Volume&&PriceAccum",
};
// Search list: the volume signals and regions an FX chart leaves out of folder "기술적신호".
inline constexpr std::array<const char16_t*, 28> kSearchFxSignals{
    u"거래량급감",
    u"거래량급증",
    u"거래량최고치갱신",
    u"거래량최저치갱신",
    u"무거래종목",
    u"EOM기준선 상향돌파",
    u"EOM기준선 하향돌파",
    u"N일평균거래량M주이상",
    u"OBV-sig와 골든크로스",
    u"OBV-sig와 데드크로스",
    u"MFI과열권이탈",
    u"MFI과열권진입",
    u"MFI침체권이탈",
    u"MFI침체권진입",
    u"Chaikin'sOscillator과열구간",
    u"Chaikin'sOscillator침체구간",
    u"EOM강세구간",
    u"EOM약세구간",
    u"MoneyFlowIndex과열구간",
    u"MoneyFlowIndex침체구간",
    u"NVI기준선강세구간",
    u"NVI기준선약세구간",
    u"PVI기준선강세구간",
    u"PVI기준선약세구간",
    u"VR강세구간",
    u"VR약세구간",
    u"MFI강세구간",
    u"MFI약세구간",
};
// Search list and strategy page: the volume strategies an FX chart leaves out.
inline constexpr std::array<const char16_t*, 5> kFxStrategies{
    u"Chaikin'sOscillator전략",
    u"EOM기준값돌파",
    u"NVI기준선교차",
    u"PVI기준선교차",
    u"VR기준값돌파",
};
// Region page: the volume regions an FX chart leaves out.
inline constexpr std::array<const char16_t*, 14> kRegionFxSkipped{
    u"Chaikin'sOscillator과열구간",
    u"Chaikin'sOscillator침체구간",
    u"EOM강세구간",
    u"EOM약세구간",
    u"MoneyFlowIndex과열구간",
    u"MoneyFlowIndex침체구간",
    u"NVI기준선강세구간",
    u"NVI기준선약세구간",
    u"PVI기준선강세구간",
    u"PVI기준선약세구간",
    u"VR강세구간",
    u"VR약세구간",
    u"MFI강세구간",
    u"MFI약세구간",
};
// Signal page: the volume signals an FX chart leaves out.
inline constexpr std::array<const char16_t*, 14> kSignalFxSkipped{
    u"거래량급감",
    u"거래량급증",
    u"거래량최고치갱신",
    u"거래량최저치갱신",
    u"무거래종목",
    u"EOM기준선 상향돌파",
    u"EOM기준선 하향돌파",
    u"N일평균거래량M주이상",
    u"OBV-sig와 골든크로스",
    u"OBV-sig와 데드크로스",
    u"MFI과열권이탈",
    u"MFI과열권진입",
    u"MFI침체권이탈",
    u"MFI침체권진입",
};
// Search list: never listed from a "System" section.
inline constexpr std::array<const char16_t*, 2> kSearchAlwaysSkipped{
    u"거래대금",
    u"일간누적거래대금",
};
// Search list: not listed on the overseas-derivative screens.
inline constexpr std::array<const char16_t*, 2> kSearchGlobalSkipped{
    u"미결제약정",
    u"미결제증감",
};

// Whether a list holds the text (compared as the caller says).
template <std::size_t N>
bool Contains(const std::array<const char16_t*, N>& list, const QString& text,
              Qt::CaseSensitivity cs = Qt::CaseInsensitive)
{
    for (const char16_t* entry : list)
        if (text.compare(QString::fromUtf16(entry), cs) == 0)
            return true;
    return false;
}

} // namespace task_page_filters
