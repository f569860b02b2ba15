/*
 * Turns a point's numeric date into display text, choosing the form by how many digits the number
 * has.
 */
#include "tools/MarkToolRules.h"

#include "ChartDialogs/ToolDialogRules.h"

#include "ChartKernel/ChartTypes.h"

namespace mark_rules {

QString InfoXDateTimeText(double value)
{
    if (value == CHART_EMPTY_VALUE || value <= 0.0)
        return QString();
    // No decimals are written, so 20240315.0 gives "20240315", which ends as
    // "2024/03/15-09:00:01".
    const QString digits = QString::asprintf("%.f", value);
    if (digits.size() > 8)
        return tool_dialogs::XDateTimeText(value);
    if (digits.size() < 8)
        return QString();
    return QStringLiteral("%1/%2/%3-09:00:01").arg(digits.mid(0, 4), digits.mid(4, 2), digits.mid(6, 2));
}

} // namespace mark_rules
