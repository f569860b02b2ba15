/*
 * Holds the names of the formula language in two forms. The CScriptSyntax functions return ordered
 * lists with the spelling to show, and the script_names functions return lower-cased sets for
 * lookup, partly built from those lists. The tables are function-local statics, built on first use
 * and then shared, so the returned references stay valid while the program runs. A lookup in a set
 * must lower its word first, as ClassOf does.
 */
#include "editor/ScriptNameTables.h"

#include "ChartKernel/CoreFunctionNames.h"
#include "ChartKernel/ScriptSyntax.h"

#include <initializer_list>

namespace {

QStringList listOf(std::initializer_list<const char16_t*> names)
{
    QStringList list;
    for (const char16_t* name : names)
        list << QString::fromUtf16(name);
    return list;
}

// Names that differ just in case fall together here; Korean letters have no case, so WELLES이평
// becomes welles이평.
QSet<QString> lowered(const QStringList& names)
{
    QSet<QString> set;
    for (const QString& name : names)
        set.insert(name.toLower());
    return set;
}

} // namespace

const QStringList& CScriptSyntax::Keywords()
{
    // ClassOf tests keywords first, so a name added here wins over the same name in another table.
    static const QStringList names = listOf({u"false", u"true", u"if", u"만일", u"and", u"or", u"xor", u"not",
                                             u"equal", u"day", u"year", u"month", u"hour", u"null"});
    return names;
}

const QStringList& CScriptSyntax::MathFunctions()
{
    // A Korean name is an entry of its own, because lookups compare text and know nothing of
    // synonyms.
    static const QStringList names =
        listOf({u"abs", u"mod", u"max", u"최대값", u"min", u"최소값", u"sin", u"cos", u"tan", u"ceil", u"floor",
                u"round", u"roundUp", u"roundDown", u"log", u"log10", u"pow", u"square", u"sqrt"});
    return names;
}

const QStringList& CScriptSyntax::DataVariables()
{
    // The volume and open-interest names have to stand in VolumeDataVariables as well, or data
    // kinds 0 and 1 would colour them too.
    static const QStringList names = listOf({
        u"o", u"open", u"시가", u"h", u"high", u"고가", u"l", u"low", u"저가", u"c", u"close", u"종가", u"v",
        u"volume", u"거래량", u"oi", u"openinterest", u"미결제약정", u"d", u"date", u"날짜", u"t", u"time",
        u"시간", u"dt", u"datetime", u"날짜시간",
        // The moving-average kinds.
        u"지수이평", u"최소자승", u"단순이평", u"가중이평", u"WELLES이평", u"삼각이평", u"변동이평", u"지체지수이평",
        u"기하이평", u"조화이평", u"적합이평",
    });
    return names;
}

const QStringList& CScriptSyntax::BaseFunctions()
{
    // Spelling and case matter: InitBasicFunctionList offers these entries in the completion list,
    // and insertionText returns them as written after a case-sensitive test.
    static const QStringList names = listOf({
        u"accum", u"sum", u"합계", u"turnup", u"상승전환", u"turndn", u"turndown", u"하락전환", u"crossup",
        u"상향돌파", u"crossdn", u"crossdown", u"하향돌파", u"grow", u"shrink", u"highest", u"최고값", u"lowest",
        u"최저값", u"highestperiod", u"기간최고값", u"lowestperiod", u"기간최저값", u"shift", u"좌우이동",
        u"vshift", u"상하이동", u"CountSince", u"DayIndex", u"HighestSince", u"LowestSince", u"Ref",
        u"SwingHigh", u"SwingLow", u"ValueWhen", u"ValuePos", u"BarsSince", u"DayOpen", u"DayHigh", u"DayLow",
        u"DayClose", u"DayHighest", u"DayLowest", u"PreDayHighest", u"PreDayLowest", u"NPreDayHighest",
        u"NPreDayLowest", u"PreDayDate", u"PreDayOpen", u"PreDayHigh", u"PreDayLow", u"PreDayClose",
        u"NPreDayDate", u"NPreDayOpen", u"NPreDayHigh", u"NPreDayLow", u"NPreDayClose", u"Correlation",
        u"UpLimitCandle", u"상한가", u"DnLimitCandle", u"하한가", u"CompressC", u"종가압축", u"CompressH",
        u"고가압축", u"CompressL", u"저가압축", u"CompressO", u"시가압축", u"CompressV", u"거래량압축",
        u"CompressD", u"일시압축", u"DeCompress", u"분해", u"REC", u"esum", u"DaySum", u"BarPos", u"BarRegion",
        u"BarIndex", u"Percentile", u"HourOfDay", u"DayOfWeek", u"DayOfYear", u"WeekOfMonth", u"WeekOfYear",
    });
    return names;
}

namespace script_names {

const QSet<QString>& Keywords()
{
    static const QSet<QString> set = lowered(CScriptSyntax::Keywords());
    return set;
}

const QSet<QString>& MathFunctions()
{
    static const QSet<QString> set = lowered(CScriptSyntax::MathFunctions());
    return set;
}

const QSet<QString>& DataVariables()
{
    static const QSet<QString> set = lowered(CScriptSyntax::DataVariables());
    return set;
}

const QSet<QString>& BaseFunctions()
{
    static const QSet<QString> set = lowered(CScriptSyntax::BaseFunctions());
    return set;
}

const QSet<QString>& CoreFunctions()
{
    // The lambda fills a temporary list so that the set itself can be const;
    // kCoreFunctionNameCount bounds the loop, so it must not exceed the array.
    static const QSet<QString> set = [] {
        QStringList names;
        for (int i = 0; i < kCoreFunctionNameCount; ++i)
            names << QString::fromUtf16(kCoreFunctionNames[i]);
        return lowered(names);
    }();
    return set;
}

const QSet<QString>& VolumeDataVariables()
{
    static const QSet<QString> set = lowered(listOf({u"v", u"volume", u"거래량", u"oi", u"openinterest", u"미결제약정"}));
    return set;
}

const QSet<QString>& VolumeCoreFunctions()
{
    // This set just blocks names: isExcluded hides them from the data variables and core functions
    // for data kinds 0 and 1, though a name also in the editor's own function list still gets that
    // colour.
    static const QSet<QString> set = lowered(listOf({
        u"ABI", u"ADIssues", u"ADLine", u"ADLineBreadth", u"ADRatio", u"ARMSIndex", u"BoltonTremblay",
        u"BreadthThrust", u"CVI", u"McClellanOscillator", u"McClellanSummation", u"MOBV", u"Open10TRIN",
        u"OverBoughtSold", u"STIX", u"TRIN", u"UpDownRatio", u"UpDownVolume", u"AccumDist", u"ArmsEMV",
        u"ChaikinMoneyFlow", u"ChaikinOscillator", u"DemandIdx", u"EMV", u"ForceIndex", u"HerrickPayoffIndex",
        u"KO", u"MoneyFlowIndex", u"NVI", u"PVI", u"OBV", u"PVO", u"PVRank", u"VolAdjustedMA", u"VR", u"VAO",
    }));
    return set;
}

} // namespace script_names
