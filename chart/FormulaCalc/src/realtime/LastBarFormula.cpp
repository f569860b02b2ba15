/*
 * Turns a formula into a list of nodes that carry their state from bar to bar, so a new value of
 * the last bar needs no pass over the whole series. The reader appends children before parents,
 * which makes the list order the calculation order and its last node the result. Prime commits
 * every bar but the last; LastValue then works out that bar without committing it and can be
 * repeated as its prices change. Advance commits it once later bars exist. After a failed Prime or
 * Advance, values are refused until Prime succeeds.
 */
#include "FormulaCalc/LastBarFormula.h"

#include "realtime/LastBarNodes.h"

#include "FormulaCalc/Calculator.h"
#include "names/NameClasses.h"
#include "names/NameTable.h"

#include "ChartKernel/PacketMemory.h"

#include <algorithm>
#include <cmath>
#include <optional>

using namespace formula::lastbar;

namespace {

// Reads a formula of price columns, numbers, parameters and the followed functions, and
// builds its nodes, children first. Anything else stops it (ok false).
class FormulaReader {
public:
    // The text, calculator and node list are held by reference and must outlive the reader.
    FormulaReader(const QString& text, const CCalculator& calc, std::vector<std::unique_ptr<Node>>& nodes)
        : m_text(text), m_calc(calc), m_nodes(nodes)
    {
    }

    // The text has to be used up: in "SMA(C,5)+1" the call is read, but the rest makes the result
    // null.
    Node* ReadWhole()
    {
        Node* node = ReadSeries();
        SkipSpace();
        return ok && m_at == m_text.size() ? node : nullptr;
    }

    bool ok = true;

private:
    // Holds either a series or a number; a failed read leaves both empty.
    struct Argument {
        Node* series = nullptr;
        std::optional<double> number;
    };

    void SkipSpace()
    {
        while (m_at < m_text.size() && m_text[m_at].isSpace())
            ++m_at;
    }
    bool Take(QChar c)
    {
        SkipSpace();
        if (m_at < m_text.size() && m_text[m_at] == c) {
            ++m_at;
            return true;
        }
        return false;
    }
    QString Name()
    {
        SkipSpace();
        const qsizetype from = m_at;
        while (m_at < m_text.size() && (m_text[m_at].isLetterOrNumber() || m_text[m_at] == u'_'))
            ++m_at;
        return m_text.mid(from, m_at - from);
    }
    // The list owns the node. The returned pointer stays good as the list grows, because only the
    // owning pointers move. "SMA(RSI(C,14),5)" adds the column, then RSI, then SMA.
    Node* Add(std::unique_ptr<Node> node)
    {
        m_nodes.push_back(std::move(node));
        return m_nodes.back().get();
    }
    Node* Fail()
    {
        ok = false;
        return nullptr;
    }
    // A parameter's number, as the calculator looks it up; nothing for a price-kind parameter.
    std::optional<double> Parameter(QStringView name) const
    {
        for (int i = 0; i < m_calc.m_nParamCount && i < CCalculator::kMaxParamCount; ++i) {
            const tagFuctionParam& param = m_calc.m_FuncParam[i];
            if (formula::SameName(param.strName, name))
                return param.nType != 3 ? std::optional<double>(param.dValue) : std::nullopt;
            if (formula::SameName(param.strName, u"AVGCalc"))
                return param.dValue;
        }
        return std::nullopt;
    }
    // Must match names the way Parameter does. A parameter called AVGCalc answers to every name,
    // so ReadSeries then refuses any formula and Compile gives null.
    bool IsParameter(QStringView name) const
    {
        for (int i = 0; i < m_calc.m_nParamCount && i < CCalculator::kMaxParamCount; ++i) {
            if (formula::SameName(m_calc.m_FuncParam[i].strName, name)
                || formula::SameName(m_calc.m_FuncParam[i].strName, u"AVGCalc"))
                return true;
        }
        return false;
    }

    // The order decides what a name means: parameters come before average kinds, and kinds before
    // series. A sign is not read, so "-5" fails.
    Argument ReadArgument()
    {
        SkipSpace();
        if (m_at < m_text.size() && (m_text[m_at].isDigit() || m_text[m_at] == u'.')) {
            const qsizetype from = m_at;
            while (m_at < m_text.size() && (m_text[m_at].isDigit() || m_text[m_at] == u'.'))
                ++m_at;
            // The loop above also collects text such as "1.2.3"; the conversion turns it down.
            bool number = false;
            const double value = m_text.mid(from, m_at - from).toDouble(&number);
            if (!number)
                ok = false;
            return {nullptr, value};
        }
        const qsizetype from = m_at;
        const QString name = Name();
        if (name.isEmpty())
            return {Fail(), std::nullopt};
        if (m_calc.IsConstParam(name))
            return {Fail(), std::nullopt};
        if (IsParameter(name)) {
            const std::optional<double> value = Parameter(name);
            SkipSpace();
            if (!value || (m_at < m_text.size() && m_text[m_at] == u'('))
                return {Fail(), std::nullopt};
            return {nullptr, value};
        }
        const int kind = formula::MovingAverageKindTable().find(name);
        if (kind != -1 && formula::PriceColumnNames().find(name) == -1) {
            SkipSpace();
            if (m_at < m_text.size() && m_text[m_at] == u'(')
                return {Fail(), std::nullopt};
            return {nullptr, double(kind)};
        }
        // Steps back to the start of the name, because ReadSeries reads it again itself.
        m_at = from;
        return {ReadSeries(), std::nullopt};
    }

    // A whole number for a period argument.
    static std::optional<int> Count(const Argument& a)
    {
        // The limit keeps the cast to int in range. 20.0 gives 20 and 14.5 gives nothing; zero and
        // negative whole numbers pass.
        if (!a.number || !std::isfinite(*a.number) || *a.number != std::floor(*a.number) || std::fabs(*a.number) > 1e7)
            return std::nullopt;
        return int(*a.number);
    }

    // Calls itself through ReadArgument for nested functions, so the arguments' nodes are in the
    // list before Call adds the outer one.
    Node* ReadSeries()
    {
        const QString name = Name();
        if (name.isEmpty() || IsParameter(name) || m_calc.IsConstParam(name))
            return Fail();
        const int column = formula::PriceColumnNames().find(name);
        if (column != -1) {
            // A bar offset ("C(1)") or a column other than the prices and the volume.
            if (Take(u'(') || column < PDT_OPEN || column > PDT_VOLUME)
                return Fail();
            return Add(MakeColumn(column));
        }
        if (!Take(u'('))
            return Fail();
        std::vector<Argument> args;
        do {
            args.push_back(ReadArgument());
            if (!ok)
                return nullptr;
        } while (Take(u','));
        if (!Take(u')'))
            return Fail();
        return Call(name, args);
    }

    // A function is known by its name together with its exact number of arguments, and the first
    // must be a series. What matches no line ends in Fail.
    Node* Call(QStringView name, const std::vector<Argument>& a)
    {
        const auto is = [&](QStringView n, size_t count) { return formula::SameName(name, n) && a.size() == count; };
        if (a.empty() || !a[0].series)
            return Fail();
        Node* x = a[0].series;
        const auto any = [&](std::initializer_list<QStringView> names, size_t count) {
            return std::any_of(names.begin(), names.end(), [&](QStringView n) { return is(n, count); });
        };
        if (any({u"SMA", u"Avg", u"SimpleMA"}, 2) && Count(a[1]))
            return Add(MakeSma(x, *Count(a[1])));
        if (any({u"EMA", u"EAvg", u"ExpMA"}, 2) && Count(a[1]))
            return Add(MakeEma(x, *Count(a[1]), true));
        // An empty Count never equals a kind, so a missing or fractional third argument fails here
        // too. Only the simple and exponential kinds are followed.
        if (any({u"MA", u"MovingAverage"}, 3) && Count(a[1]) && Count(a[2]) == MACT_SIMPLE)
            return Add(MakeSma(x, *Count(a[1])));
        if (any({u"MA", u"MovingAverage"}, 3) && Count(a[1]) && Count(a[2]) == MACT_EXPONENTIAL)
            return Add(MakeEma(x, *Count(a[1]), true));
        if (is(u"Momentum", 2) && Count(a[1]))
            return Add(MakeLagRatio(x, *Count(a[1]), false, 100.0));
        // The period comes last here: ROC(C,100,10) passes the period 10 and the number 100.
        if (any({u"ROC", u"RateOfChange"}, 3) && a[1].number && Count(a[2]))
            return Add(MakeLagRatio(x, *Count(a[2]), true, *a[1].number));
        // The inner Add runs first, so the average stands before the disparity node that uses it.
        if (is(u"Disparity", 2) && Count(a[1]))
            return Add(MakeDisparity(x, Add(MakeSma(x, *Count(a[1])))));
        if (is(u"RSI", 2) && Count(a[1]))
            return Add(MakeRsi(x, *Count(a[1])));
        if (is(u"MACD", 3) && Count(a[1]) && Count(a[2]))
            return Add(MakeMacd(x, *Count(a[1]), *Count(a[2])));
        if (is(u"Bollinger_Mid", 3) && Count(a[1]) && Count(a[2]) == MACT_SIMPLE)
            return Add(MakeSma(x, *Count(a[1])));
        const bool up = is(u"Bollinger_Up", 4), down = is(u"Bollinger_Dn", 4);
        // Unlike Bollinger_Mid, the period is the third argument: with 2 and 20 the band gets the
        // number 2, the period 20 and a sign for its side.
        if ((up || down) && a[1].number && Count(a[2]) && Count(a[3]) == MACT_SIMPLE)
            return Add(MakeSimpleBand(x, *a[1].number, *Count(a[2]), up ? 1.0 : -1.0));
        return Fail();
    }

    const QString& m_text;
    const CCalculator& m_calc;
    std::vector<std::unique_ptr<Node>>& m_nodes;
    qsizetype m_at = 0;
};

} // namespace

CLastBarFormula::CLastBarFormula() = default;
// Defined here, where the nodes' header is included, since deleting a Node needs its full type.
CLastBarFormula::~CLastBarFormula() = default;

// Gives null for a formula it cannot follow. Parameters are built into the nodes as numbers, so a
// changed parameter needs a new Compile, and Prime has to run before values are read.
std::unique_ptr<CLastBarFormula> CLastBarFormula::Compile(const QString& formula, CCalculator& calc)
{
    // A one-tick chart reads its columns through the buy and sell settings.
    if (calc.m_nPacketFreq == 1 && calc.m_ePacketPeriod == PPT_TICK)
        return nullptr;
    std::unique_ptr<CLastBarFormula> compiled(new CLastBarFormula);
    FormulaReader reader(formula, calc, compiled->m_nodes);
    if (!reader.ReadWhole())
        return nullptr;
    // The result node has to keep as many values as ValueAt hands out.
    compiled->m_nodes.back()->KeepBack(kKeptValues);
    return compiled;
}

std::unique_ptr<CLastBarFormula> CLastBarFormula::ColumnAverage(int column, int period, ENMovingAvgCalcType kind)
{
    if (column < PDT_OPEN || column > PDT_VOLUME || (kind != MACT_SIMPLE && kind != MACT_EXPONENTIAL))
        return nullptr;
    std::unique_ptr<CLastBarFormula> compiled(new CLastBarFormula);
    compiled->m_nodes.push_back(MakeColumn(column));
    Node* x = compiled->m_nodes.back().get();
    compiled->m_nodes.push_back(kind == MACT_SIMPLE ? MakeSma(x, period) : MakeEma(x, period, false));
    compiled->m_nodes.back()->KeepBack(kKeptValues);
    return compiled;
}

// On false with commit set, the nodes ahead of the failing one have already moved on, so the state
// is half advanced and has to be primed again.
bool CLastBarFormula::Step(const CPacketMemory& store, int bar, bool commit)
{
    for (const std::unique_ptr<Node>& node : m_nodes) {
        const double v = node->Next(store, bar);
        // Set before the next node runs and even without commit, so the bar's value can be read
        // through At while it is still open.
        node->SetPending(v);
        if (node->failed || node->lost)
            return false;
        if (commit)
            node->Commit(bar, v);
    }
    return true;
}

bool CLastBarFormula::Prime(const CPacketMemory& store, int bars)
{
    // The state of another bar count is of no use: every node starts afresh.
    m_bars = 0;
    // Stays set until the walk is through, so an early return leaves the object refusing values.
    m_failed = true;
    for (const std::unique_ptr<Node>& node : m_nodes) {
        node->ResetValues();
        if (!node->Plan(bars))
            return false;
    }
    // With 5 bars, 0 to 3 are committed and bar 4 is left to LastValue.
    for (int i = 0; i + 1 < bars; ++i) {
        if (!Step(store, i, true))
            return false;
    }
    m_bars = bars;
    m_failed = false;
    return true;
}

bool CLastBarFormula::LastValue(const CPacketMemory& store, double* value)
{
    if (m_failed || m_bars < 1 || !Step(store, m_bars - 1, false))
        return false;
    *value = m_nodes.back()->At(m_bars - 1);
    return true;
}

double CLastBarFormula::ValueAt(int bar) const
{
    const Node& result = *m_nodes.back();
    // Only committed bars that are still kept: with m_bars at 100, that is bar 98 down to 99 -
    // kKeptValues.
    if (bar < 0 || bar + 1 >= m_bars || bar + 1 + kKeptValues < m_bars)
        return CHART_EMPTY_VALUE;
    return result.At(bar);
}

int CLastBarFormula::StartIndex() const
{
    return m_nodes.back()->start;
}

bool CLastBarFormula::Advance(const CPacketMemory& store, int added)
{
    if (m_failed || m_bars < 1 || added < 1)
        return false;
    // The former last bar is now final and is committed first. From 5 bars with 2 added, bars 4
    // and 5 are committed and bar 6 becomes the open one.
    for (int k = 0; k < added; ++k) {
        if (!Step(store, m_bars - 1, true)) {
            m_failed = true;
            return false;
        }
        ++m_bars;
    }
    return true;
}
