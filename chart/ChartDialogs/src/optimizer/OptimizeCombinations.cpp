#include "ChartDialogs/OptimizeCombinations.h"

#include "ChartWidgets/ListCtrlEx.h"

#include <climits>
#include <cmath>

namespace optimize_combos {

namespace {

int ValueCountOf(const tagFuctionParam& param)
{
    return ValueCount(param.dStart, param.dEnd, param.dIncrement);
}

int ParamCount(const tagOptimizeLogic& logic)
{
    return qBound(0, logic.nParamCount, 10);
}

// "%.<d>f" with the fewest decimals from two on that gives the value back, then trailing
// zeros and a trailing point cut: neighbouring values of a fine step get distinct texts.
QString RealText(double value)
{
    QString text;
    const double tolerance = 1e-9 * std::max(1.0, std::fabs(value));
    for (int decimals = 2; decimals <= 10; ++decimals) {
        text = QString::asprintf("%.*f", decimals, value);
        if (std::fabs(text.toDouble() - value) <= tolerance)
            break;
    }
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

QString NameAt(const QStringList& names, double value)
{
    const double rounded = std::floor(value + 0.5);
    if (std::isfinite(value) && rounded >= 0 && rounded < names.size())
        return names.at(int(rounded));
    return QString::asprintf("%.f", value);
}

} // namespace

int ValueCount(double start, double end, double step)
{
    if (step == 0 || (start > 0 && start >= end) || (step < 0 && end >= start))
        return 1;
    const double count = (end - start) / step + 1.0001;
    if (std::isnan(count) || count < 1)
        return 1;
    if (count >= double(INT_MAX))
        return INT_MAX;
    return int(count);
}

bool IsStepped(int type)
{
    return type == 4 || type == 5;
}

QList<int> SteppedCounts(const tagOptimizeLogic& logic)
{
    QList<int> counts;
    for (int i = 0; i < ParamCount(logic); ++i) {
        if (IsStepped(logic.FuncParam[i].nType))
            counts.append(ValueCountOf(logic.FuncParam[i]));
    }
    return counts;
}

qint64 CombinationTotal(const QList<int>& counts)
{
    qint64 total = 1;
    for (int count : counts) {
        total *= std::max(count, 1);
        if (total >= INT_MAX)
            return INT_MAX;
    }
    return total;
}

void ApplyCombination(tagOptimizeLogic& logic, qint64 k)
{
    qint64 divisor = 1;
    for (int i = 0; i < ParamCount(logic); ++i) {
        tagFuctionParam& param = logic.FuncParam[i];
        if (!IsStepped(param.nType))
            continue;
        const int count = ValueCountOf(param);
        const qint64 index = (k / divisor) % count;
        param.dValue = param.dStart + double(index) * param.dIncrement;
        divisor = std::min<qint64>(divisor * count, qint64(INT_MAX) + 1);
    }
}

QString ValueText(const tagFuctionParam& param)
{
    switch (param.nType) {
    case 0:
    case 4:
        // A stepped whole number with a fractional step keeps its fraction, or two values
        // would share a label.
        if (param.dValue == std::floor(param.dValue) || !std::isfinite(param.dValue))
            return QString::asprintf("%.f", param.dValue);
        return RealText(param.dValue);
    case 1:
    case 5:
        return RealText(param.dValue);
    case 2:
        return NameAt(CListCtrlEx::MovingAverageNames(), param.dValue);
    case 3:
        return NameAt(CListCtrlEx::PriceNames(), param.dValue);
    default:
        return RealText(param.dValue);
    }
}

QString CellText(int type, double value)
{
    switch (type) {
    case 1:
    case 5:
        return QString::asprintf("%.2f", value);
    case 2:
        return MovingAverageName(int(value));
    case 3:
        return PriceFieldName(int(value));
    default:
        return QString::asprintf("%.f", value);
    }
}

QString ValuesText(const tagOptimizeLogic& logic)
{
    QStringList texts;
    for (int i = 0; i < ParamCount(logic); ++i)
        texts.append(ValueText(logic.FuncParam[i]));
    return texts.join(u',');
}

tagVarParam1 ValueSet(const tagOptimizeLogic& logic)
{
    tagVarParam1 values;
    for (int i = 0; i < ParamCount(logic); ++i)
        values.dValue[i] = logic.FuncParam[i].dValue;
    return values;
}

QString MovingAverageName(int index)
{
    return CListCtrlEx::MovingAverageNames().value(index);
}

QString PriceFieldName(int index)
{
    return CListCtrlEx::PriceNames().value(index);
}

int MovingAverageIndex(const QString& name)
{
    return int(CListCtrlEx::MovingAverageNames().indexOf(name));
}

int PriceFieldIndex(const QString& name)
{
    return int(CListCtrlEx::PriceNames().indexOf(name));
}

} // namespace optimize_combos
