#include "TreeListTables.h"

#include <QList>

namespace TreeListTables {

namespace {

const KindInfo kKinds[] = {
    {Indicators, u"New_indica.dat", u"지표", 0},      {Strategies, u"New_optimize.dat", u"시스템트레이딩", 1},
    {Signals, u"New_signal.dat", u"시그널", 2},       {Patterns, u"New_pattern.dat", u"캔들패턴", 5},
    {Regions, u"New_region.dat", u"강세/약세", 3},    {Fills, u"New_fill.dat", u"채움", 4},
    {Functions, u"New_function.dat", u"기본함수", 6},
};

// The indicator categories, 0 to 12; the system section builds 1 to 11 but 2 and 10.
const char16_t* const kCategories[] = {u"즐겨찾기",   u"가격지표",     u"비교분석지표", u"모멘텀지표", u"변동성지표",
                                       u"채널지표",   u"추세지표",     u"시장강도지표", u"거래량지표", u"기타지표",
                                       u"업종분석지표", u"파생분석지표", u"User"};
const char16_t* const kGroups[] = {u"가격지표",   u"거래량지표", u"업종분석지표", u"파생분석지표", u"모멘텀지표",
                                   u"변동성지표", u"채널지표",   u"추세지표",     u"시장강도지표", u"기타지표"};

const QStringList& volumeIndicators()
{
    static const QStringList names{
        "EOM", "PVO", "VolumeOscillator", "VolumeROC", "Volume&PriceiceInSync", "EMV", "ArmsEMV",
        "AccumDistribution", "BPDL_RelativeVolumeIndex", "ChaikinMoneyFlow", "ChaikinOscillator",
        "DailyVolumeIndex", "DemandIndex", "ForceIndex", "HPI(HerrickPayoffIndex)", "KlingerOscillator",
        "MoneyFlowIndex", "Morris_IntradayAccumulator", "MovingBalanceIndicator", "NegativeVolumeIndex", "OBV",
        "PVT", QStringLiteral("가격거래결정분석"), QStringLiteral("가격거래공분산"), QStringLiteral("가격거래베타분석"),
        QStringLiteral("가격거래상관분석"), QStringLiteral("거래대금"), "SlopeOfVolume", "Volume&&PriceAccum"};
    return names;
}

const QStringList& volumeFunctions()
{
    static const QStringList names{
        "ABI", "ADIssues", "ADLine", "ADLineBreadth", "ADRatio", "ARMSIndex", "BoltonTremblay", "BreadthThrust",
        "CVI", "McClellanOscillator", "McClellanSummation", "MOBV", "Open10TRIN", "OverBoughtSold", "STIX", "TRIN",
        "UpDownRatio", "UpDownVolume", "AccumDist", "ArmsEMV", "ChaikinMoneyFlow", "ChaikinOscillator", "DemandIdx",
        "EMV", "ForceIndex", "HerrickPayoffIndex", "KO", "MFI", "MoneyFlowIndex", "NVI", "PVI", "OBV", "PVO",
        "PVRank", "VolAdjustedMA", "VR", "VAO"};
    return names;
}

const QStringList& volumeSignals()
{
    static const QStringList names{
        QStringLiteral("거래량급감"), QStringLiteral("거래량급증"), QStringLiteral("거래량최고치갱신"),
        QStringLiteral("거래량최저치갱신"), QStringLiteral("무거래종목"), QStringLiteral("EOM기준선 상향돌파"),
        QStringLiteral("EOM기준선 하향돌파"), QStringLiteral("N일평균거래량M주이상"), QStringLiteral("OBV-sig와 골든크로스"),
        QStringLiteral("OBV-sig와 데드크로스"), QStringLiteral("MFI과열권이탈"), QStringLiteral("MFI과열권진입"),
        QStringLiteral("MFI침체권이탈"), QStringLiteral("MFI침체권진입")};
    return names;
}

const QStringList& volumeRegions()
{
    static const QStringList names{
        QStringLiteral("Chaikin'sOscillator과열구간"), QStringLiteral("Chaikin'sOscillator침체구간"),
        QStringLiteral("EOM강세구간"), QStringLiteral("EOM약세구간"), QStringLiteral("MoneyFlowIndex과열구간"),
        QStringLiteral("MoneyFlowIndex침체구간"), QStringLiteral("NVI기준선강세구간"), QStringLiteral("NVI기준선약세구간"),
        QStringLiteral("PVI기준선강세구간"), QStringLiteral("PVI기준선약세구간"), QStringLiteral("VR강세구간"),
        QStringLiteral("VR약세구간"), QStringLiteral("MFI강세구간"), QStringLiteral("MFI약세구간")};
    return names;
}

const QStringList& volumeStrategies()
{
    static const QStringList names{QStringLiteral("Chaikin'sOscillator전략"), QStringLiteral("EOM기준값돌파"),
                                   QStringLiteral("NVI기준선교차"), QStringLiteral("PVI기준선교차"),
                                   QStringLiteral("VR기준값돌파")};
    return names;
}

bool isOneOf(const QString& name, const QStringList& names)
{
    return names.contains(name, Qt::CaseInsensitive);
}

bool isOrderChart(int fxOrderChart)
{
    return fxOrderChart == 0 || fxOrderChart == 1;
}

} // namespace

const KindInfo* KindOf(int kind)
{
    for (const KindInfo& info : kKinds) {
        if (info.kind == kind)
            return &info;
    }
    return nullptr;
}

int KindOfCaption(const QString& caption)
{
    for (const KindInfo& info : kKinds) {
        if (caption == QString::fromUtf16(info.caption))
            return info.kind;
    }
    return -1;
}

QList<Root> SystemRoots(int kind, bool globalScreen, int fxOrderChart)
{
    switch (kind) {
    case Indicators: {
        QList<Root> roots;
        for (int i = 1; i <= 11; ++i) {
            if (i == 2 || i == 10 || (i == 11 && (globalScreen || isOrderChart(fxOrderChart))) ||
                (i == 8 && isOrderChart(fxOrderChart)))
                continue;
            const int scale = i == 1 ? 0 : i == 8 ? 1 : i == 11 ? 3 : 4;
            roots.append({QString::fromUtf16(kCategories[i]), scale});
        }
        return roots;
    }
    case Strategies:
        return {{QStringLiteral("시템트레이딩"), -1}};
    case Signals:
        return {{QStringLiteral("기술적분석신호"), -1}, {QStringLiteral("전략매매신호"), -1}};
    case Patterns:
        return {{QStringLiteral("상승반전패턴"), 0}, {QStringLiteral("상승지속패턴"), 1}, {QStringLiteral("하락반전패턴"), 2},
                {QStringLiteral("하락지속패턴"), 3}, {QStringLiteral("횡보구간패턴"), 4}, {QStringLiteral("박스장세패턴"), 5},
                {QStringLiteral("추세패턴"), 6}};
    case Regions:
        return {{QStringLiteral("강세/약세구간"), -1}};
    case Fills:
        return {{QStringLiteral("가격분석"), 0}, {QStringLiteral("거래량분석"), 1}, {QStringLiteral("종목분석"), 4}};
    case Functions:
        return {{QStringLiteral("내장함수"), -1}};
    default:
        return {};
    }
}

QString UserRootName(int kind)
{
    return kind == Functions ? QStringLiteral("기본함수") : QStringLiteral("User");
}

QString IndicatorGroupName(int code)
{
    if (code >= 0 && code <= 9)
        return QString::fromUtf16(kGroups[code]);
    return code == 10 ? QString::fromUtf16(kCategories[12]) : QString();
}

bool IsFiltered(int kind, int section, const QString& name, int listMode, int fxOrderChart, bool globalScreen)
{
    const bool orderChart = isOrderChart(fxOrderChart);
    if (kind == Indicators && section == 0) {
        if (listMode == 0 && isOneOf(name, {QStringLiteral("가격이동평균"), QStringLiteral("거래량이동평균")}))
            return true;
        if (isOneOf(name, {QStringLiteral("이평그물지표"), QStringLiteral("거래대금")}))
            return true;
        if (orderChart)
            return isOneOf(name, volumeIndicators());
        if (isOneOf(name, {QStringLiteral("거래대금"), QStringLiteral("일간누적거래대금")}))
            return true;
        return globalScreen && isOneOf(name, {QStringLiteral("미결제약정"), QStringLiteral("미결제증감")});
    }
    if (!orderChart)
        return false;
    if (kind == Functions && section == 0)
        return isOneOf(name, volumeFunctions());
    if (kind == Signals && section == 1)
        return isOneOf(name, volumeSignals());
    if (kind == Regions && section == 1)
        return isOneOf(name, volumeRegions());
    if (kind == Strategies && section == 1)
        return isOneOf(name, volumeStrategies());
    return false;
}

int CodeOf(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        negative = text[i++] == u'-';
    long long value = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        value = value * 10 + (text[i].unicode() - u'0');
        if (value > 0x7FFFFFFF)
            value = 0x7FFFFFFF; // beyond every table; no overflow
    }
    return int(negative ? -value : value);
}

QList<int> ScaleCodes(const QString& value)
{
    if (!value.contains(u','))
        return {CodeOf(value)};
    QList<int> codes;
    for (const QString& piece : value.split(u',')) {
        const int code = CodeOf(piece);
        if (code < 0)
            break;
        codes.append(code);
    }
    return codes;
}

} // namespace TreeListTables
