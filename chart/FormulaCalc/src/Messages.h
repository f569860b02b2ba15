/*
 * Holds the message texts as UTF-16 constants, which callers turn into a QString with fromUtf16
 * before filling the placeholders and passing the result to SetParsingError. The bracketed prefix
 * names the kind of error. Placeholder numbers fix the order of the arg calls, so changing them
 * means changing the callers as well.
 */
#pragma once

// The calculator's messages. "%1" .. "%3" are filled with QString::arg.
namespace formula::message {

// Says that the bit operation '&' is not supported; the next text says the same of '|'.
inline constexpr const char16_t* kBitAnd = u"[Syntax Error] '&' 비트 연산은 지원하지 않습니다";
inline constexpr const char16_t* kBitOr = u"[Syntax Error] '|' 비트 연산은 지원하지 않습니다";
inline constexpr const char16_t* kNeedOperator = u"[Syntax Error] need operator";
inline constexpr const char16_t* kIncorrectChar = u"[Syntax Error] Incorrect Chart %1";
inline constexpr const char16_t* kPrimaryExpected = u"[Syntax Error] primary expected";
inline constexpr const char16_t* kUnknownKeyword = u"[Syntax Error] Unknown Keyword %1";
inline constexpr const char16_t* kFunctionDefinition = u"[Syntax Error] 함수정의 오류";
inline constexpr const char16_t* kNeedParen = u"[Syntax Error] need ')'";
inline constexpr const char16_t* kFunctionNeedParen = u"[Syntax Error]%1 need ')'";
inline constexpr const char16_t* kMissingArgument = u"[Syntax Error]%1 argument missing before ')'";
// Says that %1 is not a function and shows a sample call, %2(5), beside a plain name, %3.
inline constexpr const char16_t* kNotAFunction = u"[Syntax Error] %1는 함수가 아닙니다.ex>%2(5),%3";
// Says that the name %1 cannot be used as an assignment variable.
inline constexpr const char16_t* kAssign = u"[Assign Error]%1명은 할당변수로 사용할수 없습니다";
// Asks the user to check the number of arguments of function %1; the next text does so without a
// name.
inline constexpr const char16_t* kArgumentCount = u"[Parameter Error] %1 함수의 변수 갯수를 확인하세요";
inline constexpr const char16_t* kArgumentCountNoName = u"[Parameter Error] 변수 갯수를 확인하세요";
inline constexpr const char16_t* kStoreMissing = u"[Packet Error] %1 Is NULL ";
inline constexpr const char16_t* kStoreNotFound = u"[Packet Error] %1 Is Not Found ";

// Input too large for the calculator's buffers.
inline constexpr const char16_t* kFormulaTooLong = u"[Syntax Error] Formula Is Longer Than %1 Characters";
// The position counts the characters of the text as given, from 1.
inline constexpr const char16_t* kFormulaHoldsNul = u"[Syntax Error] Formula Holds A NUL Character At Position %1";
inline constexpr const char16_t* kNameTooLong = u"[Syntax Error] Name Is Longer Than %1 Characters: %2";
inline constexpr const char16_t* kNumberTooLong = u"[Syntax Error] Number Is Longer Than %1 Characters";
inline constexpr const char16_t* kNestedTooDeeply = u"[Syntax Error] Formula Is Nested More Than %1 Levels Deep";
// The given count comes first and the limit second, as SetCalcInfoParam fills them; the pattern
// text below follows the same order.
inline constexpr const char16_t* kTooManyParams = u"[Syntax Error] %1 Parameters Given, At Most %2 Allowed";
inline constexpr const char16_t* kTooManyPatterns = u"[Syntax Error] %1 Pattern Candles Given, At Most %2 Allowed";

// A function whose evaluation is not built yet.
inline constexpr const char16_t* kRoutineNotBuilt = u"[Function Error] %1 is not built yet (%2)";
inline constexpr const char16_t* kRoutineMismatch = u"[Function Error] %1: %2 takes other arguments";

} // namespace formula::message
