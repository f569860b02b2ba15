#pragma once

#include "families/FamilyCall.h"

// The computations of the base functions. Each is called with the current token on the first
// token of its first argument, reads its own arguments and returns with the current token on
// the delimiter after the last argument it read.
namespace formula::base {

enum class Extreme { Highest, Lowest };
enum class Direction { Up, Down };

// Series arithmetic
CPacket If(FamilyCall& call);
CPacket Sum(FamilyCall& call);
CPacket ESum(FamilyCall& call);
CPacket MaxMin(FamilyCall& call, Extreme extreme);
CPacket Shift(FamilyCall& call);
CPacket VShift(FamilyCall& call);
CPacket Ref(FamilyCall& call);
CPacket Rec(FamilyCall& call);

// Windows
CPacket MovingExtreme(FamilyCall& call, Extreme extreme);
CPacket BlockExtreme(FamilyCall& call, Extreme extreme);
CPacket Percentile(FamilyCall& call);
CPacket Correlation(FamilyCall& call);

// Crossings and turns
CPacket Cross(FamilyCall& call, Direction direction);
CPacket Turn(FamilyCall& call, Direction direction);
CPacket GrowShrink(FamilyCall& call, Direction direction);

// Conditions
CPacket CountSince(FamilyCall& call);
CPacket BarsSince(FamilyCall& call);
CPacket ValueWhen(FamilyCall& call);
CPacket ValuePos(FamilyCall& call);
CPacket ExtremeSince(FamilyCall& call, Extreme extreme);
CPacket Swing(FamilyCall& call, Extreme extreme);

// Day references
enum class DayQuantity { Date, Open, High, Low, Close, Highest, Lowest };
CPacket DayIndex(FamilyCall& call);
CPacket DayOpen(FamilyCall& call);
CPacket DayExtreme(FamilyCall& call, Extreme extreme);
CPacket DayClose(FamilyCall& call);
CPacket DayRunningExtreme(FamilyCall& call, Extreme extreme);
CPacket DaySum(FamilyCall& call);
// The previous day's quantity (PreDay...).
CPacket PreviousDay(FamilyCall& call, DayQuantity quantity);
// The quantity n days back (NPreDay...); reads n.
CPacket DaysBack(FamilyCall& call, DayQuantity quantity);
CPacket LimitCandle(FamilyCall& call, Direction direction);

// Bar position and calendar
enum class CalendarField { DayOfWeek, WeekOfMonth, WeekOfYear, DayOfYear, HourOfDay };
CPacket BarPos(FamilyCall& call);
CPacket BarRegion(FamilyCall& call);
CPacket BarIndex(FamilyCall& call);
CPacket Calendar(FamilyCall& call, CalendarField field);

} // namespace formula::base
