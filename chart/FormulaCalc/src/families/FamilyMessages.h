/*
 * Gathers the error texts of the function families as UTF-16 constants, so that evaluators share
 * one wording. A text without placeholders can go straight to FamilyCall::Fail; one with
 * placeholders is first turned into a QString and filled in. Being inline, the constants can be
 * included by many source files without duplicate definitions.
 */
#pragma once

// Messages of the function families (base, mathematical, compression and user functions).
// "%1" .. "%2" are filled with QString::arg.
namespace formula::message {

// Series arithmetic
inline constexpr const char16_t* kSumPeriod = u"[Value Error]Sum의 기간값은 0 이상";
// Says that the period of ESum must be 0 or more.
inline constexpr const char16_t* kESumPeriod = u"[Value Error]ESum의 기간값은 0 이상";
inline constexpr const char16_t* kShiftArguments = u"[Syntax Error] 'Shift' variable count more<EX:Shift(C,-5)>";
inline constexpr const char16_t* kShiftTooFar = u"[Value Error] 'Shift' moves a series at most %1 bars ahead";
// Says that a Rec period of 0 would loop without end.
inline constexpr const char16_t* kRecEndless = u"Rec함수의 기간이 0이면 무한 루프가 됩니다";
// Says that there is no value to combine with Rec, and shows a valid formula.
inline constexpr const char16_t* kRecOperand = u"Rec함수와 연산할 값이 존재하지 않습니다<EX>A = (Rec(A(1))+Close)/2";

// Windows, crossings and conditions
inline constexpr const char16_t* kNeedPeriod = u"[Syntax Error] need period";
inline constexpr const char16_t* kPercentileArguments =
        u"[Syntax Error] 'Percentile' 변수는 4개입니다.(EX:Percentile(C,Period,Ratio,bINC))";
inline constexpr const char16_t* kPercentileRatio = u"[Syntax Error] 'Percentile' Ratio must be between 0.0 and 1.0";
// Says that Correlation needs a period of 1 or more.
inline constexpr const char16_t* kCorrelationPeriod = u"Correlation 함수는 최소기간이 1이상의 값을 사용하여야 합니다";
// Says that the first value must be 1 or more; it names no function, unlike the two texts below.
inline constexpr const char16_t* kValueWhenCount = u"첫번째 값은 1이상이어야 합니다";
inline constexpr const char16_t* kHighestSinceCount = u"HighestSince의 첫번째 값은 1이상이어야 합니다";
inline constexpr const char16_t* kLowestSinceCount = u"LowestSince 첫번째 값은 1이상이어야 합니다";
inline constexpr const char16_t* kNoData = u"[Syntax Error] %1 Function Data Param Size is 0 ";

// Day references
inline constexpr const char16_t* kDayCount = u"%1 함수의 기간에는 0이상의 정수를 사용하여야 합니다";
// Says that the upper price limit applies to daily candles only; the next text says the same of
// the lower limit.
inline constexpr const char16_t* kUpLimitDailyOnly = u"상한가는 일봉에만 적용가능합니다";
inline constexpr const char16_t* kDownLimitDailyOnly = u"하한가는 일봉에만 적용가능합니다";

// Mathematical functions
inline constexpr const char16_t* kRoundDigits = u"[Syntax Error]RoundUp's Parameter is not available<EX:RoundUp<5.2567,2>";

// Compression
inline constexpr const char16_t* kCompressCount = u"[Value Error] %1: the number of bars to compress must be 1 or more";

// User functions
inline constexpr const char16_t* kUserCallLimit = u"[Parsing Error]함수간의 호출이 50회를 초과 할수 없습니다";
// Says "endless loop"; recorded when the closing parenthesis does not come within
// kMaxSkippedTokens tokens after a user function's bound arguments.
inline constexpr const char16_t* kUserEndlessLoop = u"[Parsing Error]무한루프";
inline constexpr const char16_t* kUserFileUnreadable = u"[Function Error] %1: the function file cannot be read (%2)";
// %2 is the longest length accepted, kFormulaBufferSize - 1, not the length found.
inline constexpr const char16_t* kUserFormulaTooLong = u"[Syntax Error] %1: the function's formula is longer than %2 characters";
// %2 counts from 1: a NUL at index 0 is reported as position 1.
inline constexpr const char16_t* kUserFormulaHoldsNul =
        u"[Syntax Error] %1: the function's formula holds a NUL character at position %2";
// Takes three values in this order: name, declared count, limit.
inline constexpr const char16_t* kUserTooManyParams = u"[Syntax Error] %1: the function declares %2 parameters, at most %3 are allowed";

} // namespace formula::message
