/*
 * Turns a ticker's configured formats, show flags and column order into what is drawn: cells for
 * vertical scrolling, one joined line for horizontal scrolling, or a style for the list window.
 * ApplyColumns fills the caller's shown and order arrays that the layout functions read, so it has
 * to run before them. Column c pairs with formats[c + 1], because formats[0] belongs to the name.
 * Nothing is kept here between calls; the arrays, formats and colours stay with the caller.
 */
#include "TickerColumns.h"

#include "ScreenShell/NewsWnd.h"
#include "ScreenShell/TickerBase.h"
#include "ShellLog.h"

#include "ResourceStore/ColorRes.h"
#include "RuntimeInterfaces/IField.h"

namespace tickercolumns {

namespace {

constexpr int kUpColor = 432;
constexpr int kDownColor = 433;
constexpr int kFlatColor = 292;

} // namespace

QString FormatText(const QString& format, const QString& text)
{
    // Only the "%[-][width][.precision]s" forms of the tickers' formats; the rest is literal.
    const qsizetype percent = format.indexOf(QLatin1Char('%'));
    // The search starts at the percent sign, so an "s" in literal text before it does not end the
    // conversion.
    const qsizetype end = format.indexOf(QLatin1Char('s'), percent);
    if (percent < 0 || end < 0)
        return format;
    QStringView conversion = QStringView(format).mid(percent + 1, end - percent - 1);
    const bool left = conversion.startsWith(QLatin1Char('-'));
    if (left)
        conversion = conversion.mid(1);
    const qsizetype dot = conversion.indexOf(QLatin1Char('.'));
    const int width = (dot < 0 ? conversion : conversion.left(dot)).toInt();
    const int precision = dot < 0 ? -1 : conversion.mid(dot + 1).toInt();
    // The text is cut first and padded afterwards, as printf does: "%-8.3s" with "TEST" gives
    // "TES" and five blanks. The width is a minimum, so a longer text is not shortened by it.
    QString value = precision >= 0 ? text.left(precision) : text;
    value = left ? value.leftJustified(width) : value.rightJustified(width);
    return format.left(percent) + value + format.mid(end + 1);
}

bool ApplyColumns(const QStringList& fields, const QString* formats, int* shown, int* order, QString* sample)
{
    const QString flags = fields.value(0);
    const QString digits = fields.value(1);
    *sample = FormatText(formats[0], QStringLiteral("TEST"));
    for (int i = 0; i < 4; ++i) {
        shown[i] = i < flags.size() && flags.at(i) == QLatin1Char('1') ? 1 : 0;
        if (shown[i])
            *sample += FormatText(formats[i + 1], QStringLiteral("100.01"));
    }
    for (int i = 0; i < 4; ++i) {
        // A field shorter than four characters yields a null character here, which is below '1'
        // and takes the same way out as a wrong digit. Digits count from 1: "2134" gives the order
        // 1, 0, 2, 3.
        const QChar digit = i < digits.size() ? digits.at(i) : QChar();
        if (digit < QLatin1Char('1') || digit > QLatin1Char('4')) {
            // All four places are set again, since earlier digits may already have been stored.
            for (int k = 0; k < 4; ++k)
                order[k] = k;
            ShellLogFrom("TickerBar", __LINE__, CLog::LOG_ERROR,
                         "Invalid field order information. Ignore the order.('%s')\nPlease re - set the ticker bar!!!",
                         digits.toUtf8().constData());
            return false;
        }
        order[i] = digit.unicode() - '1';
    }
    return true;
}

QList<ColumnCell> ColumnCells(int width, int x, int limit, const int* order, const int* shown)
{
    QList<ColumnCell> cells;
    // Fixed before the loop, because x moves with each cell. The division drops the remainder:
    // width 240 and x 20 give 220 / 23 = 9, so the cells take 54, 45, 45 and 63, and 13 pixels
    // stay free.
    const int unit = (width - x) / kWeightSum;
    for (int p = 0; p < 4; ++p) {
        const int c = order[p];
        // The range test comes first, so that a bad order entry never indexes shown or kWeights.
        if (c < 0 || c > 3 || !shown[c])
            continue;
        const int right = qMin(x + unit * kWeights[c], limit);
        cells.append({c, x, right});
        x = right;
    }
    return cells;
}

COLORREF ChangeColor(float change, const CColorRes& up, const CColorRes& down, const CColorRes& flat)
{
    if (change < 0)
        return down;
    if (change == 0)
        return flat;
    return up;
}

void LoadChangeColors(CColorRes& up, CColorRes& down, CColorRes& flat)
{
    // Only the exact text "0" selects the ticker's own colours; an empty setting means the theme.
    if (CTickerBase::TickerConfig(QStringLiteral("UseThemeColor")) == QLatin1String("0")) {
        up.FromPropertyString(CTickerBase::TickerConfig(QStringLiteral("UpColor")));
        down.FromPropertyString(CTickerBase::TickerConfig(QStringLiteral("DownColor")));
        flat.FromPropertyString(CTickerBase::TickerConfig(QStringLiteral("FlatColor")));
    } else {
        up.FromID(kUpColor);
        down.FromID(kDownColor);
        flat.FromID(kFlatColor);
    }
}

QString ItemLine(const QString& name, IField* const* values, int row, const QString* formats, const int* shown,
                 const int* order)
{
    QString line = FormatText(formats[0], name);
    for (int p = 0; p < 4; ++p) {
        const int c = order[p];
        // A column without a field is left out together with its padding, so the columns after it
        // move up.
        if (c >= 0 && c < 4 && shown[c] && values[c])
            line += FormatText(formats[c + 1], values[c]->GetFmtAt(row));
    }
    return line;
}

void ApplyListStyle(CNewsWnd* popup, const QString* formats, const int* order, const int* shown, COLORREF up,
                    COLORREF down, COLORREF flat)
{
    CNewsWnd::QuoteStyle style;
    style.nameFormat = formats[0];
    for (int i = 0; i < 4; ++i) {
        style.order[i] = order[i];
        style.visible[i] = shown[i];
    }
    style.up = up;
    style.down = down;
    style.flat = flat;
    popup->SetQuoteStyle(style);
}

} // namespace tickercolumns
