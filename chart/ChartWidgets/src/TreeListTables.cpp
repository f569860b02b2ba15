/*
 * Answers the tree list's lookups from constant tables: which file, caption and root nodes belong
 * to a kind, and which names a filter hides. KindOf and KindOfCaption scan the kind table, while
 * the other lookups build their string lists on first use in function-local statics and share them
 * afterwards. The scale codes tie the parts together: SystemRoots gives them to the indicator
 * roots, and IndicatorGroupName turns a code back into a group name. ScaleCodes and CodeOf read
 * such codes from text.
 */
#include "TreeListTables.h"

#include "ChartWidgets/VolumeItemNames.h"

#include <QList>

namespace TreeListTables {

namespace {

// KindFileName indexes by row position, so rows may be reordered freely. The last number is the
// record list and not the row: Patterns stands fourth here but has list 5.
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
// Indexed by scale code, in another order than the categories above: the volume group is code 1
// here but category 8 there.
const char16_t* const kGroups[] = {u"가격지표",   u"거래량지표", u"업종분석지표", u"파생분석지표", u"모멘텀지표",
                                   u"변동성지표", u"채널지표",   u"추세지표",     u"시장강도지표", u"기타지표"};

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

// The whole name must match; only the case of letters is ignored.
bool isOneOf(const QString& name, const QStringList& names)
{
    return names.contains(name, Qt::CaseInsensitive);
}

// Only 0 and 1 switch the order-chart mode on; every other value, -1 included, leaves it off.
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

const QString& KindFileName(const KindInfo& info)
{
    // Made once: every path of a list file is made with its name.
    static const QList<QString> names = [] {
        QList<QString> made;
        for (const KindInfo& kind : kKinds)
            made.append(QString::fromUtf16(kind.file));
        return made;
    }();
    // The row number comes from the address, so info must be a row of kKinds itself, as KindOf
    // returns it. A copied KindInfo would give a meaningless index.
    return names[&info - kKinds];
}

int KindOfCaption(const QString& caption)
{
    for (const KindInfo& info : kKinds) {
        if (QStringView(caption) == QStringView(info.caption))
            return info.kind;
    }
    return -1;
}

QList<Root> SystemRoots(int kind, bool globalScreen, int fxOrderChart)
{
    // The tables are made once and shared: a folder's load asks for its roots each time.
    switch (kind) {
    case Indicators: {
        const auto made = [](bool global, bool orderChart) {
            QList<Root> roots;
            for (int i = 1; i <= 11; ++i) {
                // Plain mode leaves nine roots (1, 3 to 9, 11). A global screen drops 11, and an
                // order chart drops both 8 and 11, with or without the global screen.
                if (i == 2 || i == 10 || (i == 11 && (global || orderChart)) || (i == 8 && orderChart))
                    continue;
                // These are positions in kGroups: category 1 is code 0, 8 is code 1 and 11 is code
                // 3. All the other categories share code 4.
                const int scale = i == 1 ? 0 : i == 8 ? 1 : i == 11 ? 3 : 4;
                roots.append({QString::fromUtf16(kCategories[i]), scale});
            }
            return roots;
        };
        static const QList<Root> byMode[4] = {made(false, false), made(false, true), made(true, false), made(true, true)};
        // The global screen counts 2 and the order chart 1, so the four lists above must stay in
        // this order: global without order chart is index 2, made(true, false).
        return byMode[(globalScreen ? 2 : 0) + (isOrderChart(fxOrderChart) ? 1 : 0)];
    }
    case Strategies: {
        static const QList<Root> roots{{QStringLiteral("시템트레이딩"), -1}};
        return roots;
    }
    case Signals: {
        static const QList<Root> roots{{QStringLiteral("기술적분석신호"), -1}, {QStringLiteral("전략매매신호"), -1}};
        return roots;
    }
    case Patterns: {
        static const QList<Root> roots{{QStringLiteral("상승반전패턴"), 0}, {QStringLiteral("상승지속패턴"), 1},
                                       {QStringLiteral("하락반전패턴"), 2}, {QStringLiteral("하락지속패턴"), 3},
                                       {QStringLiteral("횡보구간패턴"), 4}, {QStringLiteral("박스장세패턴"), 5},
                                       {QStringLiteral("추세패턴"), 6}};
        return roots;
    }
    case Regions: {
        static const QList<Root> roots{{QStringLiteral("강세/약세구간"), -1}};
        return roots;
    }
    case Fills: {
        static const QList<Root> roots{
            {QStringLiteral("가격분석"), 0}, {QStringLiteral("거래량분석"), 1}, {QStringLiteral("종목분석"), 4}};
        return roots;
    }
    case Functions: {
        static const QList<Root> roots{{QStringLiteral("내장함수"), -1}};
        return roots;
    }
    default:
        return {};
    }
}

QList<Root> UserRoots(int kind)
{
    static const QList<Root> functions{{QStringLiteral("기본함수"), -1}};
    static const QList<Root> others{{QStringLiteral("User"), -1}};
    // Every kind but Functions gets "User", even a kind outside the table.
    return kind == Functions ? functions : others;
}

QString IndicatorGroupName(int code)
{
    static const QList<QString> groups = [] {
        QList<QString> names;
        for (const char16_t* group : kGroups)
            names.append(QString::fromUtf16(group));
        // The ten group names fill codes 0 to 9, so this one lands on code 10. The range check
        // below relies on exactly eleven names.
        names.append(QString::fromUtf16(kCategories[12]));
        return names;
    }();
    return code >= 0 && code <= 10 ? groups[code] : QString();
}

bool IsFiltered(int kind, int section, const QString& name, int listMode, int fxOrderChart, bool globalScreen)
{
    const bool orderChart = isOrderChart(fxOrderChart);
    // Section 0 is the system section. The tests run in order and the first that applies decides.
    if (kind == Indicators && section == 0) {
        // (Made once: every system indicator of a load is looked up in them.)
        static const QStringList averages{QStringLiteral("가격이동평균"), QStringLiteral("거래량이동평균")};
        static const QStringList hidden{QStringLiteral("이평그물지표"), QStringLiteral("거래대금")};
        static const QStringList amounts{QStringLiteral("거래대금"), QStringLiteral("일간누적거래대금")};
        static const QStringList openInterest{QStringLiteral("미결제약정"), QStringLiteral("미결제증감")};
        if (listMode == 0 && isOneOf(name, averages))
            return true;
        if (isOneOf(name, hidden))
            return true;
        // In the order-chart mode the volume names decide alone; the two lists below are not
        // consulted.
        if (orderChart)
            return isOneOf(name, VolumeIndicatorNames());
        if (isOneOf(name, amounts))
            return true;
        return globalScreen && isOneOf(name, openInterest);
    }
    // Outside the order-chart mode nothing further is hidden. Within it, functions are filtered in
    // the system section, but signals, regions and strategies in section 1. Patterns and fills
    // pass in every mode.
    if (!orderChart)
        return false;
    if (kind == Functions && section == 0)
        return isOneOf(name, volumeFunctions());
    if (kind == Signals && section == 1)
        return isOneOf(name, VolumeSignalNames());
    if (kind == Regions && section == 1)
        return isOneOf(name, VolumeRegionNames());
    if (kind == Strategies && section == 1)
        return isOneOf(name, VolumeStrategyNames());
    return false;
}

int CodeOf(const QString& text)
{
    // Reads " -12abc" as -12 and "+7" as 7. Text without leading digits, such as "" or "abc",
    // gives 0, so a caller can't tell it from a real 0.
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        negative = text[i++] == u'-';
    long long value = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        value = value * 10 + (text[i].unicode() - u'0');
        // Capping at each digit keeps the next multiplication by ten well inside long long,
        // however many digits follow. The negated cap still fits an int.
        if (value > 0x7FFFFFFF)
            value = 0x7FFFFFFF; // beyond every table; no overflow
    }
    return int(negative ? -value : value);
}

QList<int> ScaleCodes(const QString& value)
{
    // A lone value is kept even when negative: "-1" gives {-1}, whereas "-1,2" takes the path
    // below and gives an empty list.
    if (!value.contains(u','))
        return {CodeOf(value)};
    QList<int> codes;
    for (const QString& piece : value.split(u',')) {
        // "3,-1,4" gives {3}, since the first negative code ends the list. An empty piece reads as
        // 0, so "1,,2" gives {1, 0, 2}.
        const int code = CodeOf(piece);
        if (code < 0)
            break;
        codes.append(code);
    }
    return codes;
}

} // namespace TreeListTables
