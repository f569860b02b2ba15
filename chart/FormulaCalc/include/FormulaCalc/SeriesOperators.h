#pragma once

#include "ChartKernel/Packet.h"
#include "platform/Export.h"

// The operators of the formula language over whole series. A number in a formula is a
// one-value series that applies to every position of the other operand.
//
// They differ from CPacket's own operators (operator+ and the like): the result length
// follows the shift sizes (a lead combined with an unshifted series yields the shorter
// length), an empty operand yields the other operand, both operands are read through
// element access from the start index on, and the result's end index stays -1. They carry
// names of their own so that an expression never picks the member form by accident.
//
// Division and remainder by a divisor that is (or truncates to) 0 repeat the result just
// computed before it; at the first computed position that is the empty value. Comparisons
// and logic give 1.0 or 0.0; an empty value on either side gives the empty value.

KAVRA_EXPORT CPacket SeriesAdd(const CPacket& a, const CPacket& b);
KAVRA_EXPORT CPacket SeriesAdd(const CPacket& a, double b);
KAVRA_EXPORT CPacket SeriesAdd(double a, const CPacket& b);
KAVRA_EXPORT CPacket SeriesSubtract(const CPacket& a, const CPacket& b);
KAVRA_EXPORT CPacket SeriesSubtract(const CPacket& a, double b);
KAVRA_EXPORT CPacket SeriesSubtract(double a, const CPacket& b);
KAVRA_EXPORT CPacket SeriesMultiply(const CPacket& a, const CPacket& b);
KAVRA_EXPORT CPacket SeriesMultiply(const CPacket& a, double b);
KAVRA_EXPORT CPacket SeriesMultiply(double a, const CPacket& b);
KAVRA_EXPORT CPacket SeriesDivide(const CPacket& a, const CPacket& b);
KAVRA_EXPORT CPacket SeriesDivide(const CPacket& a, double b);
KAVRA_EXPORT CPacket SeriesDivide(double a, const CPacket& b);
KAVRA_EXPORT CPacket SeriesRemainder(const CPacket& a, const CPacket& b);
KAVRA_EXPORT CPacket SeriesRemainder(const CPacket& a, double b);
KAVRA_EXPORT CPacket SeriesRemainder(double a, const CPacket& b);

KAVRA_EXPORT CPacket SeriesEqual(const CPacket& a, const CPacket& b);
KAVRA_EXPORT CPacket SeriesNotEqual(const CPacket& a, const CPacket& b);
KAVRA_EXPORT CPacket SeriesLess(const CPacket& a, const CPacket& b);
KAVRA_EXPORT CPacket SeriesLessEqual(const CPacket& a, const CPacket& b);
KAVRA_EXPORT CPacket SeriesGreater(const CPacket& a, const CPacket& b);
KAVRA_EXPORT CPacket SeriesGreaterEqual(const CPacket& a, const CPacket& b);

KAVRA_EXPORT CPacket SeriesAnd(const CPacket& a, const CPacket& b);
KAVRA_EXPORT CPacket SeriesOr(const CPacket& a, const CPacket& b);
