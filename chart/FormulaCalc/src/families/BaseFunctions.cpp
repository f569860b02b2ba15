// The base functions of the formula language: the name decides the computation.
#include "FormulaCalc/Calculator.h"

#include "families/base/BaseComputations.h"
#include "names/NameTable.h"

using namespace formula;
using namespace formula::base;

namespace {

// The values only join the name table to the switch in Evaluate. A new function needs an
// enumerator here, at least one name in Computations and a case in Evaluate. The first enumerator
// is 0, so 0 is a real computation and can't stand for a name that was not found.
enum Computation : int {
    kIf, kSum, kESum, kMax, kMin, kHighest, kLowest, kHighestPeriod, kLowestPeriod, kPercentile,
    kShift, kVShift, kCrossUp, kCrossDown, kTurnUp, kTurnDown, kGrow, kShrink, kCountSince,
    kDayIndex, kHighestSince, kLowestSince, kRef, kSwingHigh, kSwingLow, kValueWhen, kValuePos,
    kBarsSince, kDayOpen, kDayHigh, kDayLow, kDayClose, kDayHighest, kDayLowest, kPreDayDate,
    kPreDayOpen, kPreDayHigh, kPreDayLow, kPreDayHighest, kPreDayLowest, kPreDayClose,
    kNPreDayDate, kNPreDayOpen, kNPreDayClose, kNPreDayHigh, kNPreDayLow, kNPreDayHighest,
    kNPreDayLowest, kCorrelation, kUpLimit, kDownLimit, kRec, kDaySum, kBarPos, kBarRegion,
    kBarIndex, kDayOfWeek, kWeekOfMonth, kWeekOfYear, kDayOfYear, kHourOfDay,
};

// Every name of the family with its computation; ASCII names match without regard to case.
const NameTable& Computations()
{
    // Built on the first call and shared by all later ones. Several spellings may lead to one
    // computation: SUM, 합계 and ACCUM all give kSum, so a change to that case reaches all three.
    static const NameTable names{
        {u"IF", kIf}, {u"만일", kIf},
        {u"SUM", kSum}, {u"합계", kSum}, {u"ACCUM", kSum},
        {u"ESUM", kESum},
        {u"MAX", kMax}, {u"최대값", kMax}, {u"MIN", kMin}, {u"최소값", kMin},
        {u"HIGHEST", kHighest}, {u"최고값", kHighest}, {u"LOWEST", kLowest}, {u"최저값", kLowest},
        {u"HIGHESTPERIOD", kHighestPeriod}, {u"기간최고값", kHighestPeriod},
        {u"LOWESTPERIOD", kLowestPeriod}, {u"기간최저값", kLowestPeriod},
        {u"Percentile", kPercentile},
        {u"SHIFT", kShift}, {u"좌우이동", kShift},
        {u"VSHIFT", kVShift}, {u"상하이동", kVShift},
        {u"CROSSUP", kCrossUp}, {u"상향돌파", kCrossUp},
        {u"CROSSDN", kCrossDown}, {u"CROSSDOWN", kCrossDown}, {u"하향돌파", kCrossDown},
        {u"TurnUp", kTurnUp}, {u"상승전환", kTurnUp},
        {u"TurnDn", kTurnDown}, {u"TurnDown", kTurnDown}, {u"하락전환", kTurnDown},
        {u"GROW", kGrow}, {u"SHRINK", kShrink},
        {u"CountSince", kCountSince},
        {u"DayIndex", kDayIndex},
        {u"HighestSince", kHighestSince}, {u"LowestSince", kLowestSince},
        {u"Ref", kRef},
        {u"SwingHigh", kSwingHigh}, {u"SwingLow", kSwingLow},
        {u"ValueWhen", kValueWhen}, {u"ValuePos", kValuePos},
        {u"BarsSince", kBarsSince},
        {u"DayOpen", kDayOpen}, {u"DayHigh", kDayHigh}, {u"DayLow", kDayLow}, {u"DayClose", kDayClose},
        {u"DayHighest", kDayHighest}, {u"DayLowest", kDayLowest},
        {u"PreDayDate", kPreDayDate}, {u"PreDayOpen", kPreDayOpen},
        {u"PreDayHigh", kPreDayHigh}, {u"PreDayLow", kPreDayLow},
        {u"PreDayHighest", kPreDayHighest}, {u"PreDayLowest", kPreDayLowest},
        {u"PreDayClose", kPreDayClose},
        {u"NPreDayDate", kNPreDayDate}, {u"NPreDayOpen", kNPreDayOpen}, {u"NPreDayClose", kNPreDayClose},
        {u"NPreDayHigh", kNPreDayHigh}, {u"NPreDayLow", kNPreDayLow},
        {u"NPreDayHighest", kNPreDayHighest}, {u"NPreDayLowest", kNPreDayLowest},
        {u"Correlation", kCorrelation},
        {u"UpLimitCandle", kUpLimit}, {u"상한가", kUpLimit},
        {u"DownLimitCandle", kDownLimit}, {u"DnLimitCandle", kDownLimit}, {u"하한가", kDownLimit},
        {u"REC", kRec},
        {u"DaySum", kDaySum},
        {u"BarPos", kBarPos}, {u"BarRegion", kBarRegion}, {u"BarIndex", kBarIndex},
        {u"DayOfWeek", kDayOfWeek}, {u"WeekOfMonth", kWeekOfMonth}, {u"WeekOfYear", kWeekOfYear},
        {u"DayOfYear", kDayOfYear}, {u"HourOfDay", kHourOfDay},
    };
    return names;
}

// Picks the evaluator and passes it the call, from which it reads its own arguments. Names that
// differ only in side or quantity share an evaluator and are told apart by its second parameter:
// "CROSSDN" gives kCrossDown, which runs Cross with Direction::Down.
CPacket Evaluate(FamilyCall& call, int computation)
{
    // The switch is over an int, not over Computation, so compilers that warn of unhandled
    // enumerators stay silent here; a forgotten case ends in the default branch.
    switch (computation) {
    case kIf: return If(call);
    case kSum: return Sum(call);
    case kESum: return ESum(call);
    // MAX and MIN go to MaxMin, whereas HIGHEST and LOWEST go to MovingExtreme: the names are
    // close but the computations are separate.
    case kMax: return MaxMin(call, Extreme::Highest);
    case kMin: return MaxMin(call, Extreme::Lowest);
    case kHighest: return MovingExtreme(call, Extreme::Highest);
    case kLowest: return MovingExtreme(call, Extreme::Lowest);
    // The two PERIOD names have an evaluator of their own, so a change to MovingExtreme does not
    // reach them through this switch.
    case kHighestPeriod: return BlockExtreme(call, Extreme::Highest);
    case kLowestPeriod: return BlockExtreme(call, Extreme::Lowest);
    case kPercentile: return Percentile(call);
    case kShift: return Shift(call);
    case kVShift: return VShift(call);
    case kCrossUp: return Cross(call, Direction::Up);
    case kCrossDown: return Cross(call, Direction::Down);
    case kTurnUp: return Turn(call, Direction::Up);
    case kTurnDown: return Turn(call, Direction::Down);
    // Direction::Up stands for growing here and Direction::Down for shrinking.
    case kGrow: return GrowShrink(call, Direction::Up);
    case kShrink: return GrowShrink(call, Direction::Down);
    case kCountSince: return CountSince(call);
    case kDayIndex: return DayIndex(call);
    case kHighestSince: return ExtremeSince(call, Extreme::Highest);
    case kLowestSince: return ExtremeSince(call, Extreme::Lowest);
    case kRef: return Ref(call);
    case kSwingHigh: return Swing(call, Extreme::Highest);
    case kSwingLow: return Swing(call, Extreme::Lowest);
    case kValueWhen: return ValueWhen(call);
    case kValuePos: return ValuePos(call);
    case kBarsSince: return BarsSince(call);
    // The day's open and close each have an evaluator of their own, while its high and low share
    // DayExtreme.
    case kDayOpen: return DayOpen(call);
    case kDayHigh: return DayExtreme(call, Extreme::Highest);
    case kDayLow: return DayExtreme(call, Extreme::Lowest);
    case kDayClose: return DayClose(call);
    // DayHighest and DayLowest use the running form, DayRunningExtreme, and must not be merged
    // with DayHigh and DayLow above.
    case kDayHighest: return DayRunningExtreme(call, Extreme::Highest);
    case kDayLowest: return DayRunningExtreme(call, Extreme::Lowest);
    // The seven PreDay names differ only in the quantity they ask for. High and Highest are
    // distinct quantities, as are Low and Lowest, so each needs its own case.
    case kPreDayDate: return PreviousDay(call, DayQuantity::Date);
    case kPreDayOpen: return PreviousDay(call, DayQuantity::Open);
    case kPreDayHigh: return PreviousDay(call, DayQuantity::High);
    case kPreDayLow: return PreviousDay(call, DayQuantity::Low);
    case kPreDayHighest: return PreviousDay(call, DayQuantity::Highest);
    case kPreDayLowest: return PreviousDay(call, DayQuantity::Lowest);
    case kPreDayClose: return PreviousDay(call, DayQuantity::Close);
    // The NPreDay names ask for the same seven quantities as the PreDay names but go to DaysBack;
    // a new DayQuantity offered in one group usually needs a case in the other too.
    case kNPreDayDate: return DaysBack(call, DayQuantity::Date);
    case kNPreDayOpen: return DaysBack(call, DayQuantity::Open);
    case kNPreDayClose: return DaysBack(call, DayQuantity::Close);
    case kNPreDayHigh: return DaysBack(call, DayQuantity::High);
    case kNPreDayLow: return DaysBack(call, DayQuantity::Low);
    case kNPreDayHighest: return DaysBack(call, DayQuantity::Highest);
    case kNPreDayLowest: return DaysBack(call, DayQuantity::Lowest);
    case kCorrelation: return Correlation(call);
    // The upper limit is Direction::Up and the lower one Direction::Down; the names
    // DownLimitCandle, DnLimitCandle and 하한가 all arrive at the second case.
    case kUpLimit: return LimitCandle(call, Direction::Up);
    case kDownLimit: return LimitCandle(call, Direction::Down);
    case kRec: return Rec(call);
    case kDaySum: return DaySum(call);
    case kBarPos: return BarPos(call);
    case kBarRegion: return BarRegion(call);
    case kBarIndex: return BarIndex(call);
    // The five calendar names share one evaluator and differ only in the field they select.
    case kDayOfWeek: return Calendar(call, CalendarField::DayOfWeek);
    case kWeekOfMonth: return Calendar(call, CalendarField::WeekOfMonth);
    case kWeekOfYear: return Calendar(call, CalendarField::WeekOfYear);
    case kDayOfYear: return Calendar(call, CalendarField::DayOfYear);
    case kHourOfDay: return Calendar(call, CalendarField::HourOfDay);
    // A number without a case gives a packet without values. No argument is read and no error is
    // recorded in this branch.
    default: return CPacket();
    }
}

} // namespace

// Entry point for the base family: looks the name up, then lets the chosen evaluator read the
// arguments from this calculator's current token.
CPacket CCalculator::ProcessBaseFunc(QStringView name)
{
    // Must live until the evaluator has returned: its destructor then reports an argument that was
    // asked for after the closing parenthesis, unless the evaluator has already recorded an error.
    FamilyCall call(*this, name);
    return Evaluate(call, Computations().find(name));
}
