/*
 * Formats a number with up to four decimals: 1.5 gives "1.5" and 10 gives "10".
 */
#include "ChartDialogs/IndicatorCore.h"

namespace indicator_core {

QString SpreadText(double value)
{
    QString text = QString::asprintf("%.4f", value);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

} // namespace indicator_core
