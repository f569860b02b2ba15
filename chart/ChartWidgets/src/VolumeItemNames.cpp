/*
 * Supplies four fixed lists of item names, one each for indicators, signals, regions and
 * strategies. Each list is built on the first call and then returned by reference, so callers
 * share it. The tree list's filter hides the entries named here while the order-chart mode is on.
 */
#include "ChartWidgets/VolumeItemNames.h"

const QStringList& VolumeIndicatorNames()
{
    // The filter compares whole names, so punctuation counts: "HPI(HerrickPayoffIndex)" does not
    // match a plain "HerrickPayoffIndex". It looks here for system section indicators only.
    static const QStringList names{
        "EOM", "PVO", "VolumeOscillator", "VolumeROC", "Volume&PriceiceInSync", "EMV", "ArmsEMV",
        "AccumDistribution", "BPDL_RelativeVolumeIndex", "ChaikinMoneyFlow", "ChaikinOscillator",
        "DailyVolumeIndex", "DemandIndex", "ForceIndex", "HPI(HerrickPayoffIndex)", "KlingerOscillator",
        "MoneyFlowIndex", "Morris_IntradayAccumulator", "MovingBalanceIndicator", "NegativeVolumeIndex", "OBV",
        "PVT", QStringLiteral("가격거래결정분석"), QStringLiteral("가격거래공분산"), QStringLiteral("가격거래베타분석"),
        QStringLiteral("가격거래상관분석"), QStringLiteral("거래대금"), "SlopeOfVolume", "Volume&&PriceAccum"};
    return names;
}

const QStringList& VolumeSignalNames()
{
    // Compared with signals of section 1 only. The blank in the two EOM names is part of the name
    // and must match too.
    static const QStringList names{
        QStringLiteral("거래량급감"), QStringLiteral("거래량급증"), QStringLiteral("거래량최고치갱신"),
        QStringLiteral("거래량최저치갱신"), QStringLiteral("무거래종목"), QStringLiteral("EOM기준선 상향돌파"),
        QStringLiteral("EOM기준선 하향돌파"), QStringLiteral("N일평균거래량M주이상"), QStringLiteral("OBV-sig와 골든크로스"),
        QStringLiteral("OBV-sig와 데드크로스"), QStringLiteral("MFI과열권이탈"), QStringLiteral("MFI과열권진입"),
        QStringLiteral("MFI침체권이탈"), QStringLiteral("MFI침체권진입")};
    return names;
}

const QStringList& VolumeRegionNames()
{
    // Compared with regions of section 1. The Latin parts match in either case.
    static const QStringList names{
        QStringLiteral("Chaikin'sOscillator과열구간"), QStringLiteral("Chaikin'sOscillator침체구간"),
        QStringLiteral("EOM강세구간"), QStringLiteral("EOM약세구간"), QStringLiteral("MoneyFlowIndex과열구간"),
        QStringLiteral("MoneyFlowIndex침체구간"), QStringLiteral("NVI기준선강세구간"), QStringLiteral("NVI기준선약세구간"),
        QStringLiteral("PVI기준선강세구간"), QStringLiteral("PVI기준선약세구간"), QStringLiteral("VR강세구간"),
        QStringLiteral("VR약세구간"), QStringLiteral("MFI강세구간"), QStringLiteral("MFI약세구간")};
    return names;
}

const QStringList& VolumeStrategyNames()
{
    // Compared with strategies of section 1, again by the whole name.
    static const QStringList names{QStringLiteral("Chaikin'sOscillator전략"), QStringLiteral("EOM기준값돌파"),
                                   QStringLiteral("NVI기준선교차"), QStringLiteral("PVI기준선교차"),
                                   QStringLiteral("VR기준값돌파")};
    return names;
}
