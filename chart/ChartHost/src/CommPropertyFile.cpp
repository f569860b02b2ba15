/*
 * Writes the counts and period values of a request record as six keyed text lines and reads such
 * text back. Writing joins the values with slashes in a fixed order of periods and reading relies
 * on the same order, so changing a period list shifts the meaning of text already stored. Reading
 * first collects the text for each key and only then fills the arrays; an array whose key does not
 * appear keeps what the record held.
 */
#include "ChartHost/CommPropertyFile.h"

#include <QStringList>

#include <climits>

namespace {

constexpr const int* kStoredPeriods = COMM_PROPERTY_PERIODS;
constexpr int kTodayPeriods[] = {0, 1, 2, 3};

QString Line(const char* key, const int* values, const int* periods, int count)
{
    QString line = QLatin1String(key);
    for (int i = 0; i < count; ++i)
        line += QStringLiteral("/%1").arg(values[periods[i]]);
    return line + QStringLiteral("\r\n");
}

// The decimal reader of the settings: leading blanks, a sign, digits up to the first other
// character; nothing numeric reads 0, a value beyond an int stops at its bound.
int ReadInt(const QString& field)
{
    qsizetype i = 0;
    while (i < field.size() && field.at(i).isSpace())
        ++i;
    bool negative = false;
    if (i < field.size() && (field.at(i) == QLatin1Char('-') || field.at(i) == QLatin1Char('+')))
        negative = field.at(i++) == QLatin1Char('-');
    qint64 value = 0;
    for (; i < field.size() && field.at(i) >= QLatin1Char('0') && field.at(i) <= QLatin1Char('9'); ++i) {
        value = value * 10 + (field.at(i).unicode() - '0');
        // Stopping here keeps a long run of digits from overflowing the 64-bit value. The limit is
        // one past INT_MAX so that -2147483648 still reads exactly; 99999999999 stops at
        // 9999999999 and is bounded to 2147483647.
        if (value > qint64(INT_MAX) + 1)
            break;
    }
    value = negative ? -value : value;
    return int(qBound(qint64(INT_MIN), value, qint64(INT_MAX)));
}

// The values after the key, one per period; the last one fills the periods left.
void Assign(const QString& values, int* target, const int* periods, int count)
{
    const QStringList fields = values.split(QLatin1Char('/'));
    // The split gives at least one field, so the index stays valid even for empty text, which sets
    // the periods to 0. With four periods, "100/200" gives 100, 200, 200, 200.
    for (int i = 0; i < count; ++i)
        target[periods[i]] = ReadInt(fields.at(qMin<qsizetype>(i, fields.size() - 1)));
}

} // namespace

QString CommPropertyText(const tagCommRequest& r)
{
    constexpr int n = int(std::size(COMM_PROPERTY_PERIODS));
    return Line("Tot", r.nTot, kStoredPeriods, n) + Line("TotUser", r.nTotUser, kStoredPeriods, n)
           + Line("View", r.nView, kStoredPeriods, n) + Line("ViewUser", r.nViewUser, kStoredPeriods, n)
           + Line("PrdValue", r.nPrdValue, kStoredPeriods, n)
           + Line("Today", r.nToday, kTodayPeriods, int(std::size(kTodayPeriods)));
}

CommPropertyLines ReadCommPropertyText(const QString& text, tagCommRequest& r)
{
    struct Kind {
        QLatin1String key;
        bool CommPropertyLines::*found;
    };
    // Tested in this order: "Tot/" first, then the others.
    static const Kind kKinds[] = {
        {QLatin1String("Tot/"), &CommPropertyLines::tot},           {QLatin1String("TotUser/"), &CommPropertyLines::totUser},
        {QLatin1String("View/"), &CommPropertyLines::view},         {QLatin1String("ViewUser/"), &CommPropertyLines::viewUser},
        {QLatin1String("PrdValue/"), &CommPropertyLines::prdValue}, {QLatin1String("Today/"), &CommPropertyLines::today},
    };
    QString values[std::size(kKinds)];
    CommPropertyLines found;
    for (QString line : text.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        for (size_t k = 0; k < std::size(kKinds); ++k) {
            // The key may stand anywhere in the line. Its slash is part of the match, so "Tot/"
            // does not hit "TotUser/500".
            const qsizetype at = line.indexOf(kKinds[k].key);
            if (at < 0)
                continue;
            // A later line of the same kind replaces an earlier one.
            values[k] = line.mid(at + kKinds[k].key.size());
            found.*kKinds[k].found = true;
            break;
        }
    }
    constexpr int n = int(std::size(COMM_PROPERTY_PERIODS));
    // Must keep the order of the first five kinds above, since k indexes both. Today, at index 5,
    // is assigned apart because it has its own period list.
    int* targets[] = {r.nTot, r.nTotUser, r.nView, r.nViewUser, r.nPrdValue};
    for (size_t k = 0; k < std::size(targets); ++k)
        if (found.*kKinds[k].found)
            Assign(values[k], targets[k], kStoredPeriods, n);
    if (found.today)
        Assign(values[5], r.nToday, kTodayPeriods, int(std::size(kTodayPeriods)));
    // Applies only after a PrdValue line was read: a record that already held 1 here and got no
    // such line keeps it.
    if (found.prdValue && r.nPrdValue[1] == 1)
        r.nPrdValue[1] = 30;
    return found;
}
