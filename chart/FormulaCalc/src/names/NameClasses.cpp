/*
 * Holds the reserved words of the formula language as constant lookup tables and hands out
 * references to them. Each accessor builds its static object on the first call and returns the
 * same one from then on. Lists of bare names number their entries by position, while the price,
 * breadth and open-interest tables map several spellings to one column number. The moving average
 * kinds exist both as a QStringList and as a NameTable built from it, so the two share one order.
 * The name queries of CCalculator search these tables.
 */
#include "names/NameClasses.h"

#include "FormulaCalc/NameLists.h"

#include "FormulaCalc/CalculatorTypes.h"

#include "ChartKernel/ChartTypes.h"

using namespace Qt::StringLiterals;

namespace formula {

const NameTable& MathFunctionNames()
{
    // The numbers are positions, POW 0 to FLOOR 19, but IsMathFunc only asks whether a name is
    // present. Case is ignored, so ROUND and round both match the entry Round.
    static const NameTable names{u"POW",  u"ABS",  u"LOG",   u"LOG10", u"SQRT",    u"SIN",       u"COS",
                                 u"TAN",  u"ASIN", u"ACOS",  u"ATAN",  u"SINH",    u"COSH",      u"TANH",
                                 u"Round", u"RoundUp", u"RoundDown", u"SQUARE", u"CEIL", u"FLOOR"};
    return names;
}

const NameTable& TimeFunctionNames()
{
    // An English name and its Korean counterpart get different numbers here (CompressC 0, 종가압축 1),
    // so a position does not identify a function; the table serves for membership.
    static const NameTable names{u"CompressC", u"종가압축", u"CompressO", u"시가압축", u"CompressH",
                                 u"고가압축",  u"CompressL", u"저가압축", u"CompressV", u"거래량압축",
                                 u"CompressD", u"일시압축", u"DeCompress", u"분해"};
    return names;
}

const NameTable& BaseFunctionNames()
{
    // Names match as a whole, never by prefix: HIGHEST and HIGHESTPeriod are separate entries, and
    // a spelling that is to be accepted needs an entry of its own.
    static const NameTable names{
        u"IF",            u"만일",          u"SUM",           u"합계",          u"ACCUM",
        u"ESUM",          u"HIGHEST",       u"최고값",        u"LOWEST",        u"최저값",
        u"HIGHESTPeriod", u"기간최고값",    u"LOWESTPeriod",  u"기간최저값",    u"MIN",
        u"최대값",        u"MAX",           u"최소값",        u"SHIFT",         u"좌우이동",
        u"VSHIFT",        u"상하이동",      u"CROSSDN",       u"CROSSDOWN",     u"하향돌파",
        u"CROSSUP",       u"상향돌파",      u"TurnUp",        u"상승전환",      u"TurnDn",
        u"TurnDown",      u"하락전환",      u"Grow",          u"Shrink",        u"CountSince",
        u"DayIndex",      u"HighestSince",  u"LowestSince",   u"Ref",           u"SwingHigh",
        u"SwingLow",      u"ValueWhen",     u"ValuePos",      u"BarsSince",     u"DayOpen",
        u"DayHigh",       u"DayLow",        u"DayClose",      u"PreDayDate",    u"PreDayOpen",
        u"PreDayHigh",    u"PreDayLow",     u"PreDayClose",   u"NPreDayDate",   u"NPreDayOpen",
        u"NPreDayHigh",   u"NPreDayLow",    u"NPreDayClose",  u"DayHighest",    u"DayLowest",
        u"PreDayHighest", u"PreDayLowest",  u"NPreDayHighest", u"NPreDayLowest", u"Correlation",
        u"UpLimitCandle", u"상한가",        u"DnLimitCandle", u"DownLimitCandle", u"하한가",
        u"REC",           u"DaySum",        u"BarPos",        u"BarRegion",     u"BarIndex",
        u"Percentile",    u"HourOfDay",     u"DayOfWeek",     u"WeekOfMonth",   u"WeekOfYear",
        u"DayOfYear"};
    return names;
}

const NameTable& MovingAverageFunctionNames()
{
    static const NameTable names{u"AdaptMA", u"Avg",          u"SMA",  u"SimpleMA",   u"EAvg",   u"ExpMA",
                                 u"EMA",     u"HeometricMA",  u"GAvg", u"HAvg",       u"HarmonicMA",
                                 u"LstSqrMA", u"TMA",         u"TAvg", u"TriangularMA", u"VMA",  u"VariableMA",
                                 u"WMA",     u"WeightedMA",   u"WellesMA", u"ZeroLagExpMA"};
    return names;
}

const QStringList& MovingAverageKindNames()
{
    // The order is a contract: the position is the kind's number, from 0 for 지수이평 to 10 for 적합이평.
    // Inserting or moving a name renumbers the kinds behind it.
    static const QStringList names{u"지수이평"_s,     u"최소자승"_s, u"단순이평"_s, u"가중이평"_s,
                                   u"WELLES이평"_s,   u"삼각이평"_s, u"변동이평"_s, u"지체지수이평"_s,
                                   u"기하이평"_s,     u"조화이평"_s, u"적합이평"_s};
    return names;
}

namespace {

// The list's texts live as long as the program.
const char16_t* MovingAverageKindAt(int kind)
{
    // at() gives a reference to the list's own element, so the pointer does not belong to a
    // temporary string. utf16() ends the text with a null, which NameTable needs to find its
    // length.
    return reinterpret_cast<const char16_t*>(MovingAverageKindNames().at(kind).utf16());
}

} // namespace

const NameTable& MovingAverageKindTable()
{
    // The parentheses choose the constructor that takes a count and a function. Reading the size
    // first also makes sure that the list is built before the table that points into it.
    static const NameTable names(int(MovingAverageKindNames().size()), &MovingAverageKindAt);
    return names;
}

const NameTable& PriceColumnNames()
{
    // Three spellings share each column, so close, C and 종가 all give PDT_CLOSE. No value may be
    // -1, because find returns that for an unknown name.
    static const NameTable names{
        {u"O", PDT_OPEN},         {u"OPEN", PDT_OPEN},         {u"시가", PDT_OPEN},
        {u"H", PDT_HIGH},         {u"HIGH", PDT_HIGH},         {u"고가", PDT_HIGH},
        {u"L", PDT_LOW},          {u"LOW", PDT_LOW},           {u"저가", PDT_LOW},
        {u"C", PDT_CLOSE},        {u"CLOSE", PDT_CLOSE},       {u"종가", PDT_CLOSE},
        {u"V", PDT_VOLUME},       {u"VOLUME", PDT_VOLUME},     {u"거래량", PDT_VOLUME},
        {u"DT", PDT_DATETIME},    {u"DATETIME", PDT_DATETIME}, {u"날짜시간", PDT_DATETIME},
        {u"D", PDT_DATE},         {u"DATE", PDT_DATE},         {u"날짜", PDT_DATE},
        {u"T", PDT_TIME},         {u"TIME", PDT_TIME},         {u"시간", PDT_TIME}};
    return names;
}

const NameTable& BreadthColumnNames()
{
    static const NameTable names{
        {u"ADV", PIT_ADVANCE_ISSUES},   {u"ADVANCE", PIT_ADVANCE_ISSUES},   {u"상승종목수", PIT_ADVANCE_ISSUES},
        {u"DEC", PIT_DECLINE_ISSUES},   {u"DECLINE", PIT_DECLINE_ISSUES},   {u"하락종목수", PIT_DECLINE_ISSUES},
        {u"UNC", PIT_UNCHANGED_ISSUES}, {u"UNCHANGE", PIT_UNCHANGED_ISSUES}, {u"보합종목수", PIT_UNCHANGED_ISSUES},
        {u"UPV", PIT_ADVANCE_VOLUME},   {u"UPVOLUME", PIT_ADVANCE_VOLUME},  {u"상승거래량", PIT_ADVANCE_VOLUME},
        {u"DNV", PIT_DECLINE_VOLUME},   {u"DNVOLUME", PIT_DECLINE_VOLUME},  {u"하락거래량", PIT_DECLINE_VOLUME}};
    return names;
}

const NameTable& OpenInterestNames()
{
    // These names give the same number as the close price, so the number alone does not tell the
    // two apart; the caller has to remember that it asked GetOptionPacketType and not
    // GetBasicPacketType.
    static const NameTable names{{u"OI", PDT_CLOSE}, {u"OPENINTEREST", PDT_CLOSE}, {u"미결제약정", PDT_CLOSE}};
    return names;
}

const NameTable& AmountNames()
{
    static const NameTable names{u"AMOUNT", u"거래대금"};
    return names;
}

} // namespace formula
