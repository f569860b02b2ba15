/*
 * Evaluates a chart formula by writing a script that holds helper functions, the bars as list
 * literals and the formula inside a function, then calling that function and parsing the text it
 * returns. All steps share the one script engine, so clearing the old function, loading the new
 * text and calling it must stay in this order.
 */
#include "GraphScript.h"

#include "RuntimeInterfaces/IScript.h"

#include <cmath>
#include <limits>

namespace chartbox {

namespace {

// The helpers a formula may call, in the engine's language.
constexpr const char* kPrelude = R"PY(
def __cb_avg(x, n, t=0):
    n = int(n)
    out = [float('nan')] * len(x)
    if n < 1:
        return out
    if t in (1, '1') or str(t).lower().startswith('exp'):
        k = 2.0 / (n + 1)
        e = None
        for i, v in enumerate(x):
            if v != v:
                continue
            e = v if e is None else e + k * (v - e)
            if i >= n - 1:
                out[i] = e
        return out
    s = 0.0
    for i, v in enumerate(x):
        s += v
        if i >= n:
            s -= x[i - n]
        if i >= n - 1:
            out[i] = s / n
    return out

def ma(x, n, t=0):
    return __cb_avg(x, n, t)

def ema(x, n):
    return __cb_avg(x, n, 1)

def macd(x, a, b):
    f = __cb_avg(x, a, 1)
    s = __cb_avg(x, b, 1)
    return [p - q for p, q in zip(f, s)]
)PY";

// Seventeen significant digits are enough for a finite double to come back unchanged from its
// text.
QString ListText(const QVector<double>& series)
{
    QStringList parts;
    parts.reserve(series.size());
    for (double v : series)
        parts << QString::number(v, 'g', 17);
    return QLatin1Char('[') + parts.join(QLatin1Char(',')) + QLatin1Char(']');
}

} // namespace

bool EvaluateWithScript(IScript& script, const QString& formula, const CDataSet& data, QVector<double>& values)
{
    // The formula is pasted into a single return line, so one with a line break is refused.
    if (!script.IsEnabled() || formula.contains(QLatin1Char('\n')))
        return false;
    QString text = QString::fromLatin1(kPrelude);
    for (const char* column : {"open", "high", "low", "close", "volume"})
        text += QLatin1String(column) + QStringLiteral(" = ") + ListText(data.Series(QLatin1String(column))) +
                QLatin1Char('\n');
    // The formula must give something that can be iterated, one number per bar. With closes 1 and
    // 2.5 the formula "close" returns the text "1.0,2.5"; repr keeps the full precision on the way
    // back.
    text += QStringLiteral("def __cb_formula():\n    return ','.join(repr(float(v)) for v in (") + formula +
            QStringLiteral("))\n");
    // The engine keeps what a text that does not compile could not replace: the function is
    // cleared first, so that such a text computes nothing rather than the formula before it.
    if (!script.SetScriptText(QStringLiteral("__cb_formula = None\n")) ||
        !script.Run(0, QStringLiteral("ChartFormula")))
        return false;
    if (!script.SetScriptText(text) || !script.Run(0, QStringLiteral("ChartFormula")))
        return false;
    void* result = nullptr;
    if (!script.CallFunction(QStringLiteral("__cb_formula"), QString(), result, u"") || !result)
        return false;
    // The text is taken out before the engine's value is freed, and freeing comes before the
    // checks below so that their early returns do not leak it.
    const QString answer = script.ValueToString(result);
    script.FreeValue(result);
    // Skipping empty parts makes an empty answer count as no values, which matches a data set
    // without bars.
    const QStringList parts = answer.split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (parts.size() != data.GetCount())
        return false;
    QVector<double> out;
    out.reserve(parts.size());
    for (const QString& part : parts) {
        bool ok = false;
        const double v = part.trimmed().toDouble(&ok);
        // A part that is no number becomes NaN, so the values after it keep their bars.
        out << (ok ? v : std::numeric_limits<double>::quiet_NaN());
    }
    // Assigned only here, so that the failures above leave the caller's values as they were.
    values = out;
    return true;
}

} // namespace chartbox
