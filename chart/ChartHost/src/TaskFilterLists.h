#pragma once

// The definitions an FX order chart leaves out, as each list of the task bar has them: the
// search list and the analysis pages keep lists of their own on purpose (the search's volume
// indicators and its longer signal list are not the pages'). Names are compared without
// regard to case.

#include <QString>
#include <QStringList>

namespace task_filters {

// The search list: indicators (folder "기술적지표") of volume.
inline const QStringList& SearchFxVolumeIndicators()
{
    static const QStringList names = {
        QStringLiteral("거래량"), QStringLiteral("거래량이동평균"), QStringLiteral("EOM"), QStringLiteral("PVO"),
        QStringLiteral("VolumeOscillator"), QStringLiteral("VolumeROC"), QStringLiteral("Volume&PriceiceInSync"),
        QStringLiteral("EMV"), QStringLiteral("ArmsEMV"), QStringLiteral("AccumDistribution"),
        QStringLiteral("BPDL_RelativeVolumeIndex"), QStringLiteral("ChaikinMoneyFlow"),
        QStringLiteral("ChaikinOscillator"), QStringLiteral("DailyVolumeIndex"), QStringLiteral("DemandIndex"),
        QStringLiteral("ForceIndex"), QStringLiteral("HPI(HerrickPayoffIndex)"), QStringLiteral("KlingerOscillator"),
        QStringLiteral("MoneyFlowIndex"), QStringLiteral("Morris_IntradayAccumulator"),
        QStringLiteral("MovingBalanceIndicator"), QStringLiteral("NegativeVolumeIndex"), QStringLiteral("OBV"),
        QStringLiteral("PVT"), QStringLiteral("가격거래결정분석"), QStringLiteral("가격거래공분산"),
        QStringLiteral("가격거래베타분석"), QStringLiteral("가격거래상관분석"), QStringLiteral("SlopeOfVolume"),
        QStringLiteral("Volume&&PriceAccum")};
    return names;
}

// The search list: signals, patterns, regions and fills (folders "기술적신호" and "기술적구간").
inline const QStringList& SearchFxVolumeSignals()
{
    static const QStringList names = {
        QStringLiteral("거래량급감"), QStringLiteral("거래량급증"), QStringLiteral("거래량최고치갱신"),
        QStringLiteral("거래량최저치갱신"), QStringLiteral("무거래종목"), QStringLiteral("EOM기준선 상향돌파"),
        QStringLiteral("EOM기준선 하향돌파"), QStringLiteral("N일평균거래량M주이상"),
        QStringLiteral("OBV-sig와 골든크로스"), QStringLiteral("OBV-sig와 데드크로스"), QStringLiteral("MFI과열권이탈"),
        QStringLiteral("MFI과열권진입"), QStringLiteral("MFI침체권이탈"), QStringLiteral("MFI침체권진입"),
        QStringLiteral("Chaikin'sOscillator과열구간"), QStringLiteral("Chaikin'sOscillator침체구간"),
        QStringLiteral("EOM강세구간"), QStringLiteral("EOM약세구간"), QStringLiteral("MoneyFlowIndex과열구간"),
        QStringLiteral("MoneyFlowIndex침체구간"), QStringLiteral("NVI기준선강세구간"), QStringLiteral("NVI기준선약세구간"),
        QStringLiteral("PVI기준선강세구간"), QStringLiteral("PVI기준선약세구간"), QStringLiteral("VR강세구간"),
        QStringLiteral("VR약세구간"), QStringLiteral("MFI강세구간"), QStringLiteral("MFI약세구간")};
    return names;
}

// Strategies: the search list and the strategy page leave out the same five.
inline const QStringList& FxVolumeStrategies()
{
    static const QStringList names = {QStringLiteral("Chaikin'sOscillator전략"), QStringLiteral("EOM기준값돌파"),
                                      QStringLiteral("NVI기준선교차"), QStringLiteral("PVI기준선교차"),
                                      QStringLiteral("VR기준값돌파")};
    return names;
}

// The region page.
inline const QStringList& PageFxVolumeRegions()
{
    static const QStringList names = {
        QStringLiteral("Chaikin'sOscillator과열구간"), QStringLiteral("Chaikin'sOscillator침체구간"),
        QStringLiteral("EOM강세구간"), QStringLiteral("EOM약세구간"), QStringLiteral("MoneyFlowIndex과열구간"),
        QStringLiteral("MoneyFlowIndex침체구간"), QStringLiteral("NVI기준선강세구간"), QStringLiteral("NVI기준선약세구간"),
        QStringLiteral("PVI기준선강세구간"), QStringLiteral("PVI기준선약세구간"), QStringLiteral("VR강세구간"),
        QStringLiteral("VR약세구간"), QStringLiteral("MFI강세구간"), QStringLiteral("MFI약세구간")};
    return names;
}

// The signal page.
inline const QStringList& PageFxVolumeSignals()
{
    static const QStringList names = {
        QStringLiteral("거래량급감"), QStringLiteral("거래량급증"), QStringLiteral("거래량최고치갱신"),
        QStringLiteral("거래량최저치갱신"), QStringLiteral("무거래종목"), QStringLiteral("EOM기준선 상향돌파"),
        QStringLiteral("EOM기준선 하향돌파"), QStringLiteral("N일평균거래량M주이상"),
        QStringLiteral("OBV-sig와 골든크로스"), QStringLiteral("OBV-sig와 데드크로스"), QStringLiteral("MFI과열권이탈"),
        QStringLiteral("MFI과열권진입"), QStringLiteral("MFI침체권이탈"), QStringLiteral("MFI침체권진입")};
    return names;
}

// The search list leaves these out of every "System" section; a global screen also the two
// open-interest indicators.
inline const QStringList& SearchAlwaysLeftOut()
{
    static const QStringList names = {QStringLiteral("거래대금"), QStringLiteral("일간누적거래대금")};
    return names;
}
inline const QStringList& SearchGlobalLeftOut()
{
    static const QStringList names = {QStringLiteral("미결제약정"), QStringLiteral("미결제증감")};
    return names;
}

inline bool Lists(const QStringList& names, const QString& name) { return names.contains(name, Qt::CaseInsensitive); }

} // namespace task_filters
