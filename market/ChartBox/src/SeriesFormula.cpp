/*
 * Turns a line's formula text into one value per bar. ExpandFormula puts a record's arguments,
 * method and data in place of the placeholders; EvaluateSeries has a Reader take plain text from
 * left to right, with Expr calling itself for nested calls and Average working out the means. The
 * Reader's steps share m_pos, so one Reader serves one text and one Read. An empty result means
 * that the formula was refused or that there are no bars, while NaN marks a bar without a value.
 */
#include "SeriesFormula.h"

#include "ChartBox/ScriptText.h"

#include <cmath>
#include <limits>

namespace chartbox {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// Averages longer than this are refused, so a wild argument cannot stall the chart.
constexpr int kMaxPeriod = 10000;

// The first n - 1 values of a run give NaN, and a NaN input starts the count anew, though the
// running ema carries on across the gap. With n = 3 the inputs 10, 20, 30 give k = 0.5 and an ema
// of 10, 15, 22.5, of which just the 22.5 is put out.
QVector<double> Average(const QVector<double>& x, int n, bool exponential)
{
    QVector<double> out(x.size(), kNaN);
    if (n < 1 || n > kMaxPeriod)
        return {};
    double sum = 0;
    int valid = 0;
    double ema = kNaN;
    const double k = 2.0 / (n + 1);
    for (int i = 0; i < x.size(); ++i) {
        const double v = x[i];
        if (std::isnan(v)) {
            sum = 0;
            valid = 0;
            continue;
        }
        if (exponential) {
            ema = std::isnan(ema) ? v : ema + k * (v - ema);
            if (++valid >= n)
                out[i] = ema;
            continue;
        }
        sum += v;
        ++valid;
        // More than n valid values in a row mean that x[i - n] is a number already in the sum, so
        // taking it off brings in no NaN. With n = 3 and 1, 2, 3, 4 the sum goes from 10 to 9 and
        // the mean is 3.
        if (valid > n) {
            sum -= x[i - n];
            valid = n;
        }
        if (valid == n)
            out[i] = sum / n;
    }
    return out;
}

// A tiny recursive reader of the formulas above.
class Reader {
public:
    Reader(const QString& text, const CDataSet& data) : m_text(text), m_data(data) {}

    bool Read(QVector<double>& out)
    {
        if (!Expr(out, 0))
            return false;
        Skip();
        return m_pos == m_text.size();
    }

private:
    void Skip()
    {
        while (m_pos < m_text.size() && m_text[m_pos].isSpace())
            ++m_pos;
    }
    bool Take(QChar c)
    {
        Skip();
        if (m_pos < m_text.size() && m_text[m_pos] == c) {
            ++m_pos;
            return true;
        }
        return false;
    }
    // The minus sign belongs to the word, so "-1.5" reads as one number and "high-low" as one
    // name, not as a subtraction.
    QString Word()
    {
        Skip();
        const int start = m_pos;
        while (m_pos < m_text.size() && (m_text[m_pos].isLetterOrNumber() || m_text[m_pos] == QLatin1Char('_') ||
                                         m_text[m_pos] == QLatin1Char('.') || m_text[m_pos] == QLatin1Char('-')))
            ++m_pos;
        return m_text.mid(start, m_pos - start);
    }
    bool Expr(QVector<double>& out, int depth)
    {
        if (depth > 16)
            return false;
        const QString word = Word();
        if (word.isEmpty())
            return false;
        bool isNumber = false;
        const double number = word.toDouble(&isNumber);
        if (isNumber) {
            out = QVector<double>(m_data.GetCount(), number);
            return true;
        }
        const QString name = word.toLower();
        if (!Take(QLatin1Char('('))) {
            out = m_data.Series(name);
            return !out.isEmpty() || m_data.GetCount() == 0;
        }
        QVector<QVector<double>> args;
        QStringList words;
        do {
            const int start = m_pos;
            QVector<double> arg;
            if (!Expr(arg, depth + 1)) {
                // A bare word that is no column (an average's type, "Simple") is taken as
                // a word; it is no series.
                m_pos = start;
                const QString bare = Word();
                Skip();
                const bool followedByCall = m_pos < m_text.size() && m_text[m_pos] == QLatin1Char('(');
                if (bare.isEmpty() || followedByCall)
                    return false;
                arg.clear();
            }
            args << arg;
            // A period such as "20" has also been read as a constant series; its text is kept here
            // because the period is taken from that.
            words << m_text.mid(start, m_pos - start).trimmed();
        } while (Take(QLatin1Char(',')));
        if (!Take(QLatin1Char(')')))
            return false;
        auto period = [&](int i) { return i < words.size() ? int(words[i].toDouble()) : 0; };
        if (!args.isEmpty() && args[0].size() != m_data.GetCount())
            return false;
        if ((name == QLatin1String("ma") || name == QLatin1String("ema")) && args.size() >= 2 && args.size() <= 3) {
            const QString type = words.value(2).toLower();
            const bool exponential = name == QLatin1String("ema") || type == QLatin1String("1") ||
                                     type.startsWith(QLatin1String("exp"));
            out = Average(args[0], period(1), exponential);
            return !out.isEmpty() || m_data.GetCount() == 0;
        }
        if (name == QLatin1String("macd") && args.size() == 3) {
            const QVector<double> fast = Average(args[0], period(1), true);
            const QVector<double> slow = Average(args[0], period(2), true);
            // One period out of range leaves its average empty, so the sizes differ. Where either
            // average is NaN the difference is NaN too.
            if (fast.size() != slow.size())
                return false;
            out = QVector<double>(fast.size(), kNaN);
            for (int i = 0; i < fast.size(); ++i)
                out[i] = fast[i] - slow[i];
            return true;
        }
        return false;
    }

    const QString& m_text;
    const CDataSet& m_data;
    int m_pos = 0;
};

} // namespace

QString FillArgumentPlaceholders(const QString& text, const QStringList& values)
{
    QString filled = text;
    // Highest first, so that a lower placeholder never eats into a longer one.
    for (qsizetype i = values.size() - 1; i >= 0; --i)
        filled.replace(QStringLiteral("__nArg%1").arg(i), values.at(i));
    return filled;
}

QString PrepareScriptText(const QString& text, const long* args, int count)
{
    QString prepared = text.trimmed();
    prepared.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QStringList values;
    for (int i = 0; i < count; ++i)
        values << QString::number(args[i]);
    return FillArgumentPlaceholders(prepared, values);
}

QString ExpandFormula(const QString& formula, const CChartPropData& prop)
{
    QStringList values;
    // Bit i of the mask picks the real argument: a mask of 2 takes m_dArgs[1] and whole numbers
    // for the other four.
    for (int i = 0; i < 5; ++i)
        values << ((prop.m_nRealMask >> i) & 1U ? QString::asprintf("%.2f", prop.m_dArgs[i])
                                                : QString::asprintf("%d", int(prop.m_lArgs[i])));
    QString text = FillArgumentPlaceholders(formula, values);
    text.replace(QLatin1String("__matype"), prop.m_strCpMethod.isEmpty() ? QStringLiteral("0") : prop.m_strCpMethod);
    text.replace(QLatin1String("__pricetype"),
                 prop.m_strCpData.isEmpty() ? QStringLiteral("close") : prop.m_strCpData);
    return text;
}

QVector<double> EvaluateSeries(const QString& formula, const CDataSet& data)
{
    QVector<double> out;
    Reader reader(formula, data);
    // Read can fail after out was filled, as with "close close", where the second word is left
    // over; that result is dropped.
    if (!reader.Read(out))
        return {};
    return out;
}

} // namespace chartbox
