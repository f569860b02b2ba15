// The mini chart's texts: grouped numbers and the tooltip of a candle or tick.
#include "MiniChartText.h"

#include "MiniChartRecords.h"
#include "Memory/MemoryImpl.h"
#include "TradeControls/MiniChart.h"

#include <QRegularExpression>

#include <cmath>

namespace minichart {

QString GroupedNumber(const QString& number, int decimals)
{
    bool ok = false;
    const double value = number.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return number;
    QString text = QString::number(std::fabs(value), 'f', decimals);
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    for (qsizetype at = (point < 0 ? text.size() : point) - 3; at > 0; at -= 3)
        text.insert(at, QLatin1Char(','));
    // A value that rounds to zero shows no sign.
    if (value < 0 && text.contains(QRegularExpression(QStringLiteral("[1-9]"))))
        text.prepend(QLatin1Char('-'));
    return text;
}

} // namespace minichart

namespace {

QString Label(const char* text)
{
    return CMemoryImpl::I18NScreen(QString::fromLatin1(text));
}

QString Padded(const char* text)
{
    return Label(text).leftJustified(10, QLatin1Char(' '));
}

// "(+1.23%)": the value against the previous one, when there is a previous one.
QString PercentText(double value, double previous, bool hasPrevious)
{
    if (!hasPrevious || previous == 0)
        return {};
    const double percent = (value - previous) / previous * 100;
    return QString::asprintf("(%s%.2f%%)", percent > 0 ? "+" : "", percent);
}

QString Grouped(double value)
{
    return minichart::GroupedNumber(QString::number(qlonglong(value)), 0);
}

} // namespace

QString CMiniChart::TooltipText(int index) const
{
    const minichart::CandleStore& s = *m_pStore;
    if (index < 0 || index >= minichart::kStoreCapacity)
        return {};
    const size_t i = size_t(index);
    const bool hasPrevious = index < s.loaded - 1 && index + 1 < minichart::kStoreCapacity;
    const double previousClose = hasPrevious ? s.close[i + 1] : 0;
    const QString date = s.date[i];
    const QString year = date.mid(0, 4), month = date.mid(4, 2);
    const QString marker = QString::fromUtf8(minichart::kChangeMarker);
    const QString rateSign = s.rate[i] >= 0 ? QStringLiteral("+") : QString();
    const QString volume = minichart::GroupedNumber(QString::number(s.volume[i]), 0)
                           + QLatin1Char(' ')
                           + PercentText(s.volume[i], hasPrevious ? s.volume[i + 1] : 0, hasPrevious);
    QString text = m_strName + QLatin1Char('\n');
    if (m_nChartType == TickChart) {
        if (m_bProduct0005)
            return {};
        // The time follows the date as the server's number; times before 10:00 have five
        // digits and are read with their leading zero restored.
        const QString time = date.mid(8).rightJustified(6, QLatin1Char('0'));
        text += QStringLiteral("%1\t%2/%3/%4-%5:%6:%7\n")
                    .arg(Padded("DateTime"), year, month, date.mid(6, 2), time.mid(0, 2), time.mid(2, 2),
                         time.mid(4, 2));
        text += QStringLiteral("%1\t%2\n").arg(Label("Last Price"), QString::asprintf("%.2f", s.close[i]));
        text += QStringLiteral("%1\t%2%3\n")
                    .arg(Padded("Chg."), marker, QString::asprintf("%.2f", std::fabs(s.change[i])));
        text += QStringLiteral("%1\t%2%3\n").arg(Padded("Chg.%"), rateSign, QString::asprintf("%.2f%%", s.rate[i]));
        text += QStringLiteral("%1\t%2\n").arg(Padded("Volume"), volume);
        return text;
    }
    text += QStringLiteral("%1\t%2/%3/%4\n").arg(Padded("DateTime"), year, month, date.right(2));
    const char* labels[4] = {"Open", "High", "Low", "Last Price"};
    const double prices[4] = {s.open[i], s.high[i], s.low[i], s.close[i]};
    const double divisor = m_bProduct0005 ? 100 : 1;
    for (int k = 0; k < 4; ++k) {
        const QString price = m_nChartType == PivotChart ? QString::asprintf("%.2f", prices[k])
                                                          : Grouped(std::trunc(prices[k] / divisor));
        text += QStringLiteral("%1\t%2 %3\n")
                    .arg(Padded(labels[k]), price, PercentText(prices[k], previousClose, hasPrevious));
    }
    if (m_nChartType == PivotChart) {
        text += QStringLiteral("%1\t%2%3\n")
                    .arg(Padded("Chg."), marker, QString::asprintf("%.2f", std::fabs(s.change[i])));
        text += QStringLiteral("%1\t%2%3\n").arg(Padded("Chg.%"), rateSign, QString::asprintf("%.2f%%", s.rate[i]));
    } else {
        text += QStringLiteral("%1\t%2%3\n")
                    .arg(Padded("Chg."), marker, Grouped(std::trunc(std::fabs(s.change[i]) / divisor)));
        text += QStringLiteral("%1\t%2%3\n")
                    .arg(Padded("Chg.%"), rateSign, QString::asprintf("%.2f%%", s.rate[i] / divisor));
    }
    text += QStringLiteral("%1\t%2\n").arg(Padded("Volume"), volume);
    if (m_nChartType == PivotChart) {
        text += Padded(" --- Pivot --- ") + QLatin1Char('\n');
        const char* levels[5] = {"2nd R-Line", "1st R-Line", "CenterLine", "1st S-Line", "2nd S-Line"};
        for (int k = 0; k < 5; ++k) {
            text += QStringLiteral("%1\t%2\n")
                        .arg(Label(levels[k]),
                             minichart::GroupedNumber(QString::asprintf("%.2f", m_dPivot[size_t(k)]),
                                                      m_nLabelDecimals));
        }
    }
    return text;
}
