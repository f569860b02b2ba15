// Formula texts compiled and calculated by the calculator over a small store of price bars
// made in code. Five leading bytes choose the set-up: the number of bars (0 to 255), the
// shape of the bars (the six daily bars of the tests repeated, a random walk, the stretches
// of zero and flat prices of the robustness tests, minute bars of several days with their
// daily rows), how the text's bytes are read (UTF-8, UTF-16LE, UTF-16BE or Latin-1), the
// bar period and one-tick side, the data parsing type, the start index, the formula's
// parameters, the breadth, open-interest and amount stores, the real-parsing mode, and what
// the rest is: the formula, the body of a user function that the formula calls, or bytes
// that choose an indicator and its arguments (a call the way the robustness tests write one).
// Checked:
// - a calculation either computes (a start index other than kNoValidStart, no errors) or
//   is refused (kNoValidStart and the error flag, with or without a message), never both;
// - calculated again after the reset the tests use (errors and assigned names cleared), the
//   same formula gives the same result, bit for bit, and the same errors;
// - with an unknown character on a line of its own after it ("\n*/#", which also closes a
//   comment left open), every text is refused: no part of a text goes unread (this or the
//   calculation again, one of the two an input as its size picks it);
// - a single indicator call whose arguments are prices, a price and a number, two prices or
//   numbers (as the robustness tests write them) writes no NaN or infinity.
// Seeds: formula texts of the FormulaCalc tests (statements, operators, comments, Korean
// names, assignments, user functions, base, math, time and candle functions and every
// indicator family) and indicator calls of the robustness tests, each behind a header,
// written by a short Python script.
#include "FuzzSupport.h"

#include "CalculatorFixture.h"

#include "ChartKernel/DBSubFUNCT.h"
#include "FormulaCalc/Calculator.h"
#include "core/CoreFunctionTable.h"
#include "platform/Archive.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr std::size_t kHeaderSize = 5;
// Longer than any formula the buffers take (2047 characters once blanks are removed).
constexpr std::size_t kMaxTextBytes = 8192;

using Row = std::vector<double>; // date-time, open, high, low, close, volume
using Rows = std::vector<Row>;

enum class Shape { DailyFixture, RandomWalk, FlatsAndZeros, MinuteBars };
// What the bytes after the header are: the formula, the body of a user function the formula
// calls, or the choice of an indicator and its arguments.
enum class Mode { Formula, UserFunction, Indicator };

struct SetUp {
    int bars = 0;
    Shape shape = Shape::DailyFixture;
    int decoding = 0;
    int periodVariant = 0;
    ENDataParsingType parsing = DPT_WHOLE;
    int start = 0;
    bool withParams = false;
    bool withOtherStores = false;
    bool realParsing = true;
    std::uint8_t seed = 0;
    Mode mode = Mode::Formula;
};

SetUp ReadSetUp(const std::uint8_t* header)
{
    SetUp setUp;
    setUp.bars = header[0];
    setUp.shape = static_cast<Shape>(header[1] & 3);
    setUp.decoding = (header[1] >> 2) & 3;
    setUp.periodVariant = (header[1] >> 4) & 3;
    setUp.parsing = static_cast<ENDataParsingType>((header[1] >> 6) & 3);
    setUp.start = header[2] & 15;
    setUp.withParams = header[2] & 16;
    setUp.withOtherStores = header[2] & 32;
    setUp.realParsing = !(header[2] & 64);
    setUp.seed = header[3];
    setUp.mode = static_cast<Mode>(header[4] % 3);
    return setUp;
}

QString DecodeText(const QByteArray& bytes, int decoding)
{
    switch (decoding) {
    case 1:
        return QStringDecoder(QStringConverter::Utf16LE).decode(bytes);
    case 2:
        return QStringDecoder(QStringConverter::Utf16BE).decode(bytes);
    case 3:
        return QString::fromLatin1(bytes);
    default:
        return QString::fromUtf8(bytes);
    }
}

double DateOf(int dayIndex)
{
    const QDate day = QDate(2024, 1, 2).addDays(dayIndex);
    return day.year() * 10000.0 + day.month() * 100.0 + day.day();
}

// The bars of a shape; minute bars come barsPerDay a day from 09:00.
Rows MakeRows(const SetUp& setUp, int barsPerDay)
{
    using B = FixtureBars;
    std::uint32_t state = 0x9e3779b9u ^ setUp.seed;
    const auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return static_cast<int>(state >> 24);
    };
    Rows rows;
    double close = 100.0;
    for (int i = 0; i < setUp.bars; ++i) {
        switch (setUp.shape) {
        case Shape::DailyFixture: {
            const int k = i % B::kCount;
            rows.push_back({DateOf(i), B::kOpen[k], B::kHigh[k], B::kLow[k], B::kClose[k], B::kVolume[k]});
            break;
        }
        case Shape::FlatsAndZeros: {
            const double c = i < 4 ? 10.0 + i : i < 8 ? 0.0 : i < 20 ? 7.0 : 5.0 + (i * 7) % 11;
            rows.push_back({DateOf(i), c, c + 1, c - 1, c, i % 3 == 0 ? 0.0 : 100.0});
            break;
        }
        case Shape::RandomWalk:
        case Shape::MinuteBars: {
            const double open = close + (next() % 5 - 2) * 0.5;
            close = open + (next() % 9 - 4) * 0.5;
            const double high = std::max(open, close) + (next() % 4) * 0.5;
            const double low = std::min(open, close) - (next() % 4) * 0.5;
            const double volume = 100 + next() * 10;
            if (setUp.shape == Shape::RandomWalk) {
                rows.push_back({DateOf(i), open, high, low, close, volume});
            } else {
                const int minute = i % barsPerDay;
                const double time = (9 + minute / 60) * 10000.0 + (minute % 60) * 100.0;
                rows.push_back({DateOf(i / barsPerDay) * 1000000 + time, open, high, low, close, volume});
            }
            break;
        }
        }
    }
    return rows;
}

// The daily rows of minute bars, the date in the extra column (as an intraday chart's
// daily store holds them).
std::unique_ptr<CPacketMemory> MakeDailyStore(const Rows& minutes)
{
    Rows days;
    for (const Row& bar : minutes) {
        const double date = std::floor(bar[0] / 1000000);
        if (days.empty() || days.back()[0] != date) {
            days.push_back({date, bar[1], bar[2], bar[3], bar[4], bar[5]});
            continue;
        }
        Row& day = days.back();
        day[2] = std::max(day[2], bar[2]);
        day[3] = std::min(day[3], bar[3]);
        day[4] = bar[4];
        day[5] += bar[5];
    }
    auto store = MakeStore(days, PST_OHLCV_EXTRA);
    for (std::size_t i = 0; i < days.size(); ++i)
        store->SetValue(PDT_EXTRA, static_cast<int>(i), days[i][0]);
    return store;
}

// Breadth rows (advancing, declining, unchanged issues, advancing and declining volume),
// open interest and trading amount for every bar, zeros among them.
std::unique_ptr<CPacketMemory> MakeSideStore(const Rows& prices, int kind)
{
    Rows rows;
    for (std::size_t i = 0; i < prices.size(); ++i) {
        const double k = static_cast<double>(i % 7);
        if (kind == 0)
            rows.push_back({prices[i][0], 100 * k, 700 - 100 * k, i % 5 == 0 ? 0 : 50.0, 30 * k, 200 - 30 * k});
        else
            rows.push_back({prices[i][0], 0, 0, 0, kind == 1 ? 700 + k : 900 * k, 0});
    }
    return MakeStore(rows);
}

// The user functions of the tests, and the folder that receives the body of the fuzzed one.
const QString& FunctionRoot()
{
    static QTemporaryDir root;
    static const QString path = [] {
        FUZZ_CHECK(root.isValid());
        FUZZ_CHECK(QDir(root.path()).mkpath(QStringLiteral("Logic/Function")));
        const struct {
            const char* file;
            const char* declaration;
            const char* formula;
        } functions[] = {
            {"MYF", "MYF(A, B)", "A+B"},
            {"INNER", "INNER(A)", "W = A * 2; W + 1"},
            {"ADDP", "ADDP(P)", "C + P"},
            {"LOOP", "LOOP(A)", "loop(A)"},
            {"ONE", "ONE(A)", "A"},
            {"ZERO", "ZERO", "1"},
            {"MixedCase", "MixedCase(A)", "A + 1"},
            {"outer", "Outer(A)", "MIXEDCASE(A) * 2"},
            {"BAD", "BAD(A)", "A + nosuchname"},
        };
        for (const auto& f : functions) {
            CDBSubFUNCT function;
            function.m_name = QString::fromLatin1(f.declaration);
            function.m_formula = QString::fromLatin1(f.formula);
            FUZZ_CHECK(WriteArchiveFile(root.path() + "/Logic/Function/" + f.file + ".bic", function));
        }
        return root.path();
    }();
    return path;
}

// Written as WriteArchiveFile writes it, without its wait for the disk on every input.
void WriteFuzzedFunction(const QString& body)
{
    CDBSubFUNCT function;
    function.m_name = QStringLiteral("FUZZBODY(A, B)");
    function.m_formula = body;
    CArchive archive;
    function.Serialize(archive);
    FUZZ_CHECK(archive.IsOk());
    QFile file(FunctionRoot() + "/Logic/Function/FUZZBODY.bic");
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(archive.Data()) == archive.Data().size());
}

// The stores of one input, bound to a calculator the way a chart pane binds them.
struct Bench {
    SetUp setUp;
    std::unique_ptr<CPacketMemory> prices;
    std::unique_ptr<CPacketMemory> daily;
    std::unique_ptr<CPacketMemory> breadth;
    std::unique_ptr<CPacketMemory> interest;
    std::unique_ptr<CPacketMemory> amount;
    tagFuctionParam params[3];

    explicit Bench(const SetUp& s) : setUp(s)
    {
        const Rows rows = MakeRows(setUp, 1 + setUp.seed % 8);
        prices = MakeStore(rows);
        if (setUp.shape == Shape::MinuteBars)
            daily = MakeDailyStore(rows);
        if (setUp.withOtherStores) {
            breadth = MakeSideStore(rows, 0);
            interest = MakeSideStore(rows, 1);
            amount = MakeSideStore(rows, 2);
        }
        // A period, a factor and a price kind (type 3: 0 close .. 5 typical).
        params[0] = {QStringLiteral("period"), 0, double(setUp.seed % 30), DBL_MAX, DBL_MAX, DBL_MAX};
        params[1] = {QStringLiteral("factor"), 0, 0.5 * (setUp.seed % 7), DBL_MAX, DBL_MAX, DBL_MAX};
        params[2] = {QStringLiteral("price"), 3, double(setUp.seed % 6), DBL_MAX, DBL_MAX, DBL_MAX};
    }

    void Prepare(CCalculator& calculator) const
    {
        calculator.SetPacketMemory(prices.get(), 0);
        calculator.SetPacketMemory(breadth.get(), 1);
        calculator.SetPacketMemory(daily.get(), 2);
        calculator.SetPacketMemory(interest.get(), 3);
        calculator.SetPacketMemory(amount.get(), 4);
        calculator.SetPacketMemory(daily.get(), 5);
        calculator.m_nDataCount = prices->GetPacketSize();
        calculator.SetPathChtSys(FunctionRoot());
        calculator.SetRealParingMode(setUp.realParsing ? 1 : 0);
        calculator.SetPacketPeriod(setUp.shape == Shape::MinuteBars ? PPT_MINUTE : PPT_DAY);
        switch (setUp.periodVariant) {
        case 1: // a one-tick chart: every price name reads the side's column
            calculator.SetPacketPeriod(PPT_TICK);
            calculator.Set1TickBuySell(setUp.seed & 1 ? FXBS_SELL : FXBS_BUY);
            break;
        case 2: // buy/sell drawing on a chart of another period
            calculator.Set1TickBuySellDraw(1);
            calculator.Set1TickBuySell(setUp.seed & 1 ? FXBS_SELL : FXBS_BUY);
            break;
        case 3:
            calculator.SetPacketPeriod(PPT_WEEK);
            break;
        default:
            break;
        }
        if (setUp.withParams)
            calculator.SetCalcInfoParam(3, params);
    }
};

// What a calculation left: the result and the calculator's error state.
struct Outcome {
    CPacket result;
    QStringList errors;
    int incorrect = 0;

    bool Failed() const { return result.GetStartIndex() == CCalculator::kNoValidStart; }
};

Outcome Calculate(CCalculator& calculator, const QString& formula, const SetUp& setUp)
{
    calculator.SetCalcInfoFormular(formula);
    // Initialised in place: a copy of a series without values drops its start index.
    Outcome outcome{calculator.Calculate(setUp.parsing, -1, setUp.start), {}, 0};
    for (int i = 0; i < calculator.GetParsingErrorCount(); ++i)
        outcome.errors << calculator.GetParsingErrorMsg(i);
    outcome.incorrect = calculator.IsInCorrectParsing();
    return outcome;
}

// The calculation computed or was refused, never both.
void CheckComputedOrRefused(const Outcome& outcome)
{
    if (!outcome.errors.isEmpty())
        FUZZ_CHECK(outcome.Failed() && outcome.incorrect == 1);
    if (outcome.incorrect)
        FUZZ_CHECK(outcome.Failed());
}

bool SameValues(const CPacket& a, const CPacket& b)
{
    if (a.GetPacketSize() != b.GetPacketSize())
        return false;
    if (a.GetPacketSize() == 0)
        return true;
    return std::memcmp(a.GetPacket(), b.GetPacket(), sizeof(double) * std::size_t(a.GetPacketSize())) == 0;
}

bool SameOutcome(const Outcome& a, const Outcome& b)
{
    return a.errors == b.errors && a.incorrect == b.incorrect && a.result.GetStartIndex() == b.result.GetStartIndex()
           && a.result.GetDayChangeSize() == b.result.GetDayChangeSize()
           && a.result.IsTurnUpDnReal() == b.result.IsTurnUpDnReal() && SameValues(a.result, b.result);
}

// One indicator call with the arguments of the robustness tests: prices, a price and a
// number, two prices, or numbers. Answers the indicator's name, or nothing.
QString PlainIndicatorCall(const QString& text)
{
    static const QRegularExpression call([] {
        const QString price = QStringLiteral("(?:c|o|h|l|v|close|open|high|low|volume|종가|시가|고가|저가|거래량)");
        const QString number = QStringLiteral("\\d{1,10}(?:\\.\\d{0,6})?");
        const QString argument =
                QStringLiteral("(?:-?%2|%1(?:\\s*[-+]\\s*(?:%2|%1))?)").arg(price, number);
        return QStringLiteral("^\\s*([a-z][a-z0-9_]*)\\s*\\(\\s*(?:%1(?:\\s*,\\s*%1)*)?\\s*\\)\\s*;?\\s*$").arg(argument);
    }(), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = call.match(text);
    return match.hasMatch() ? match.captured(1) : QString();
}

// An indicator call built from bytes: two choose the indicator, one each of its arguments
// (missing bytes read as 0). A series argument is a price, a price and a number or two prices;
// a number, a real number or a kind of average is one of the values far outside their sense
// that the robustness tests give, or a small whole number.
QString IndicatorCall(const QByteArray& bytes)
{
    static const char* const kSeries[] = {"c", "o", "h", "l", "v", "close", "종가", "거래량",
                                          "c-13", "o-12", "h-l", "c-7", "c+o", "l-h", "v-100", "h+0.5"};
    static const char* const kNumbers[] = {"0", "-1", "1", "2", "5", "0.5", "1000000000", "-2000000000"};
    const auto byte = [&bytes](qsizetype i) { return i < bytes.size() ? std::uint8_t(bytes[i]) : std::uint8_t(0); };
    const int number = ((byte(0) << 8) | byte(1)) % CORE_FUNCTION_COUNT;
    const formula::CoreFunctionRow& row = formula::CoreFunction(number);
    QStringList arguments;
    for (int k = 0; k < row.argumentCount; ++k) {
        const std::uint8_t choice = byte(2 + k);
        if (row.kinds[k] == 's')
            arguments << QString::fromUtf8(kSeries[choice % std::size(kSeries)]);
        else if (choice < 128)
            arguments << QString::fromLatin1(kNumbers[choice % std::size(kNumbers)]);
        else
            arguments << QString::number(choice - 128);
    }
    return QString::fromUtf16(row.name) + u'(' + arguments.join(u',') + u')';
}

// A name that the grammar resolves as an indicator: a core function and no name of a class
// it looks at first.
bool IsIndicator(const QString& name)
{
    CCalculator probe;
    return probe.IsCoreFunc(name) && !probe.IsConstParam(name) && !probe.IsDataVariable(name)
           && !probe.IsMAVariable(name) && !probe.IsMathFunc(name) && !probe.IsCandleFunc(name)
           && !probe.IsTimeFunc(name) && !probe.IsBaseFunc(name);
}

bool AllFinite(const CPacket& series)
{
    for (int i = std::max(series.GetStartIndex(), 0); i < series.GetPacketSize(); ++i) {
        if (!std::isfinite(series.GetValue(i)))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < kHeaderSize || size - kHeaderSize > kMaxTextBytes)
        return 0;
    const SetUp setUp = ReadSetUp(data);
    const QByteArray rest = FuzzBytes(data + kHeaderSize, size - kHeaderSize);
    const QString text = setUp.mode == Mode::Indicator ? IndicatorCall(rest) : DecodeText(rest, setUp.decoding);
    const Bench bench(setUp);

    // The text as the formula, or as the body of a user function that the formula calls.
    const bool inFunction = setUp.mode == Mode::UserFunction;
    const QString formula = inFunction ? QStringLiteral("fuzzbody(c, o)") : text;
    if (inFunction)
        WriteFuzzedFunction(text);

    CCalculator calculator;
    bench.Prepare(calculator);
    const Outcome first = Calculate(calculator, formula, setUp);
    CheckComputedOrRefused(first);

    if (!inFunction && !first.Failed()) {
        const QString indicator = PlainIndicatorCall(text);
        if (!indicator.isEmpty() && IsIndicator(indicator))
            FUZZ_CHECK(AllFinite(first.result));
    }

    // One more calculation an input, as the size picks it (a calculation is most of an
    // input's time): again on the same calculator, or the text with a tail no text computes
    // with.
    if (size % 2 == 0) {
        // Again on the same calculator, after the reset of the tests.
        calculator.InitErrorLists();
        calculator.m_strAssignNames.clear();
        calculator.m_AssignPackets.clear();
        const Outcome again = Calculate(calculator, formula, setUp);
        FUZZ_CHECK(SameOutcome(first, again));
        return 0;
    }

    // No text computes with a character that the language does not know after it. (An
    // indicator that refuses its input ends the calculation before, without a message.)
    const QString garbledText = text + QStringLiteral("\n*/#");
    CCalculator fresh;
    bench.Prepare(fresh);
    if (inFunction)
        WriteFuzzedFunction(garbledText);
    const Outcome garbled = Calculate(fresh, inFunction ? formula : garbledText, setUp);
    CheckComputedOrRefused(garbled);
    FUZZ_CHECK(garbled.Failed());
    return 0;
}
