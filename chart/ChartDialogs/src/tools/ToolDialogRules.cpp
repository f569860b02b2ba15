#include "ChartDialogs/ToolDialogRules.h"

#include "config/NumberSpinCtrl.h"

#include "ChartKernel/ChartTypes.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/TextUtil.h"

namespace tool_dialogs {

namespace {

// The digits of a whole-number date-time.
QString digitsOf(double value)
{
    return QString::asprintf("%.f", value);
}

bool isSet(double value)
{
    return value != CHART_EMPTY_VALUE && value > 0.0;
}

} // namespace

int SnapRadioIndex(int code)
{
    for (size_t i = 0; i < kSnapCodes.size(); ++i) {
        if (kSnapCodes[i] == code)
            return int(i);
    }
    return -1;
}

int GetXIndexFromValue(const CPacketMemory* packets, double value)
{
    if (!packets || value == CHART_EMPTY_VALUE || value < 0.0)
        return -1;
    const int size = packets->GetPacketSize();
    if (size <= 0)
        return -1;
    if (digitsOf(value).size() != digitsOf(packets->GetValue(PDT_DATETIME, 0)).size())
        return -1;
    double previous = -1.0;
    for (int i = 0; i < size; ++i) {
        const double current = packets->GetValue(PDT_DATETIME, i);
        if (previous <= value && value <= current)
            return i;
        previous = current;
    }
    return -1;
}

QString XDateTimeText(double value)
{
    if (!isSet(value))
        return QString();
    const QString digits = digitsOf(value);
    if (digits.size() < 14)
        return QString();
    return QStringLiteral("%1/%2/%3-%4:%5:%6")
        .arg(digits.mid(0, 4), digits.mid(4, 2), digits.mid(6, 2), digits.mid(8, 2), digits.mid(10, 2),
             digits.mid(12, 2));
}

QDate XDateOf(double value)
{
    if (!isSet(value))
        return QDate();
    const QString digits = digitsOf(value);
    if (digits.size() < 8)
        return QDate();
    return QDate(digits.mid(0, 4).toInt(), digits.mid(4, 2).toInt(), digits.mid(6, 2).toInt());
}

double XValueOfDate(const QDate& date)
{
    return QString::asprintf("%04d%02d%02d", date.year(), date.month(), date.day()).toDouble();
}

int FindPrefixWrapAround(const QStringList& items, const QString& text)
{
    if (text.isEmpty() || items.isEmpty())
        return -1;
    const qsizetype count = items.size();
    for (qsizetype step = 1; step <= count; ++step) {
        const qsizetype i = step % count;
        if (items.at(i).startsWith(text, Qt::CaseInsensitive))
            return int(i);
    }
    return -1;
}

const QStringList& ToolFontSizes()
{
    static const QStringList sizes = {
        QStringLiteral("6"),  QStringLiteral("7"),  QStringLiteral("8"),   QStringLiteral("9"),   QStringLiteral("10"),
        QStringLiteral("11"), QStringLiteral("12"), QStringLiteral("14"),  QStringLiteral("16"),  QStringLiteral("18"),
        QStringLiteral("20"), QStringLiteral("22"), QStringLiteral("24"),  QStringLiteral("26"),  QStringLiteral("28"),
        QStringLiteral("36"), QStringLiteral("48"), QStringLiteral("72"),  QStringLiteral("100"), QStringLiteral("120")};
    return sizes;
}

int ToolFontStyleIndex(int weight, int italic)
{
    if (weight == 400)
        return italic ? 2 : 0;
    if (weight == 700)
        return italic ? 3 : 1;
    return 0;
}

int ToolFontWeightOfStyle(int index)
{
    return index == 1 || index == 3 ? 700 : 400;
}

int ToolFontItalicOfStyle(int index)
{
    return index == 2 || index == 3 ? 1 : 0;
}

namespace {

bool isDashed(int style)
{
    return style != 0 && style != 5;
}

} // namespace

LineStyleWidth GuardPickedStyle(int style, int width)
{
    return {style, isDashed(style) && width > 1 ? 1 : width};
}

LineStyleWidth GuardPickedWidth(int style, int width)
{
    return {width > 1 && isDashed(style) ? 0 : style, width};
}

double EditDecimal(const QString& text)
{
    return GetLeadingNumber(text);
}

int EditWholeNumber(const QString& text)
{
    return chart_dialogs::LeadingWholeNumber(text);
}

} // namespace tool_dialogs
