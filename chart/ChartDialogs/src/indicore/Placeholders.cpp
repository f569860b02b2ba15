/*
 * Replaces %name% marks in a text with the values of an indicator's variables.
 * PlaceholderVariables pairs names and types with values, ExpandPlaceholders finds the marks, and
 * VariableText turns a value into text by its type. A variable without a usable value leaves its
 * mark in the text.
 */
#include "ChartDialogs/IndicatorCore.h"
#include "ChartDialogs/ObjectTables.h"

#include <climits>
#include <cmath>

namespace indicator_core {

QList<PlaceholderVariable> PlaceholderVariables(const QList<CDBSubINDICA_VAR>& definition,
                                                const QList<CProperty_FORMULA_Param>& record, PlaceholderValues values)
{
    QList<PlaceholderVariable> variables;
    variables.reserve(definition.size());
    for (qsizetype j = 0; j < definition.size(); ++j) {
        // The value starts empty and stays so when the record is shorter than the definition.
        PlaceholderVariable variable{definition[j].m_name, definition[j].m_type, {}};
        if (values == PlaceholderValues::Definition)
            variable.value = definition[j].m_value;
        else if (j < record.size())
            variable.value = record[j].m_value;
        variables.append(variable);
    }
    return variables;
}

std::optional<int> WholePart(double value)
{
    const double whole = std::trunc(value);
    // Converting NaN or a number outside int is undefined in C++, so both are refused first; 2.9
    // gives 2 and -2.9 gives -2.
    if (!std::isfinite(whole) || whole < double(INT_MIN) || whole > double(INT_MAX))
        return std::nullopt;
    return int(whole);
}

std::optional<QString> VariableText(int type, double value)
{
    // Strategies number their whole and real variables 4 and 5.
    switch (type) {
    case 0:
    case 4: {
        const std::optional<int> whole = WholePart(value);
        return whole ? std::optional<QString>(QString::number(*whole)) : std::nullopt;
    }
    case 1:
    case 5:
        return std::isfinite(value) ? std::optional<QString>(QString::asprintf("%.2f", value)) : std::nullopt;
    case 2:
    case 3: {
        const std::optional<int> index = WholePart(value);
        QString text;
        if (!index || !ObjectTableText(type == 2 ? ObjectTable::MovingAverages : ObjectTable::PriceFields, *index, text))
            return std::nullopt;
        return text;
    }
    default:
        return std::nullopt;
    }
}

namespace {

const PlaceholderVariable* Find(const QList<PlaceholderVariable>& variables, const QString& name)
{
    for (const PlaceholderVariable& variable : variables) {
        // The first match wins, whatever the case of the letters.
        if (variable.name.compare(name, Qt::CaseInsensitive) == 0)
            return &variable;
    }
    return nullptr;
}

QString Cut(QString text, int maxLength)
{
    if (maxLength >= 0 && text.size() > maxLength)
        text.truncate(maxLength);
    return text;
}

} // namespace

Expansion ExpandPlaceholders(const QString& text, const QList<PlaceholderVariable>& variables, int maxLength)
{
    Expansion result{text};
    const QChar mark = QLatin1Char('%');
    // An odd number of marks cannot be paired, so "50% of %P%" comes back unexpanded, at most cut
    // to length.
    if (text.size() < 2 || text.count(mark) == 0 || text.count(mark) % 2 != 0) {
        result.text = Cut(text, maxLength);
        return result;
    }
    result.expanded = true;
    // The pairs are taken from the template; the replacements go into the output.
    for (qsizetype p = text.indexOf(mark); p >= 0;) {
        const qsizetype q = text.indexOf(mark, p + 1);
        if (q < 0)
            break;
        const QString name = text.mid(p + 1, q - p - 1);
        const QString placeholder = mark + name + mark;
        // The next pair is looked up in the template, not in the output, so a % brought in by a
        // value cannot start a pair.
        p = text.indexOf(mark, q + 1);
        const PlaceholderVariable* variable = Find(variables, name);
        const std::optional<QString> value =
            variable && variable->value ? VariableText(variable->type, *variable->value) : std::nullopt;
        if (value) {
            // Replaces every mark with this exact spelling at once; a later identical pair then
            // finds nothing left.
            result.text.replace(placeholder, *value, Qt::CaseSensitive);
            result.matched = true;
        } else if (!variable && name.isEmpty()) {
            // An empty pair stands for one %: "MA %P% %%" with a whole P of 5 becomes "MA 5 %".
            result.text.replace(placeholder, QString(mark));
        }
    }
    result.text = Cut(result.text, maxLength);
    return result;
}

} // namespace indicator_core
