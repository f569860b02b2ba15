/*
 * Turns a pane's texts into what the data grid and its edit panel show, and turns the panel's rows
 * back into a bar record. Titles split by ParseBlockObjTitles give column indexes, and the same
 * indexes pick the "@"-ended fields of a row. FindPanelColumns maps titles to roles,
 * BuildSidePanel uses that map to fill a record and the panel's rows, and ReadPanel later finds
 * those rows by name and compares them with the record. Nothing is remembered between calls, so
 * callers hold the titles, rows and record themselves.
 */
#include "data/DataGridModel.h"

#include "ChartKernel/TextUtil.h"

#include <QDate>
#include <QDateTime>

#include <cmath>

namespace data_grid {

namespace {

const QString kAt = QStringLiteral("@");

// The whole number a date-time double holds.
qint64 Digits(double value)
{
    // Rounds instead of truncating, so a stamp a hair below its whole number still splits into the
    // right digits.
    return qint64(std::llround(value));
}

double NumberOf(QString text)
{
    // "1,234" reads as 1234; empty text reads as 0, the same as a real zero.
    text.remove(u',');
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? value : 0.0;
}

QString WholeNumberText(double value)
{
    // Fixed notation keeps all eight digits of a date such as 20240102, which the default format
    // would write with an exponent.
    return QString::number(value, 'f', 0);
}

// The date of a title: "[일시]" reads "일시".
QString DateRowName(QString title)
{
    // ReadPanel looks for the bare name, so the brackets and whatever follows them must go before
    // the title becomes a row name.
    title.remove(u'[');
    const qsizetype close = title.indexOf(u']');
    return close >= 0 ? title.left(close) : title;
}

} // namespace

QStringList ParseBlockObjTitles(const QString& text)
{
    QStringList titles;
    qsizetype start = 0;
    bool first = true;
    while (true) {
        const qsizetype end = text.indexOf(u'\n', start);
        if (end < 0)
            break;
        const QString group = text.mid(start, end - start);
        start = end + 1;
        // The first group is written as a heading followed by "\n@".
        if (first && start < text.size() && text.at(start) == u'@')
            ++start;
        // "일시@시가@\n@종가@\n" gives 일시, 시가, 종가. In a later group a leading "@" is not skipped and
        // yields an empty title, which keeps its place in the list.
        first = false;
        QStringList names = group.split(u'@');
        names.removeLast(); // the text after the group's last "@"
        for (QString& name : names)
            titles.append(name.replace(u',', u'/'));
    }
    return titles;
}

QString ColumnHeading(const QString& title)
{
    return title.contains(QStringLiteral("[일시]")) ? title.left(4) : title;
}

QString RowField(const QString& row, int column)
{
    if (column < 0)
        return QString();
    // "a@b@" splits into a, b and an empty piece: column 1 gives b, column 2 nothing.
    const QStringList pieces = row.split(kAt);
    // The piece after the last "@" is no field.
    return column < pieces.size() - 1 ? pieces.at(column) : QString();
}

CellLook CellFor(const QStringList& rows, int itemCount, int row, int column)
{
    CellLook look;
    if (rows.isEmpty() || itemCount <= 0)
        return look;
    // The list has rows from here on, so even a row out of range is answered 0, with empty text
    // and no background.
    look.answer = 0;
    if (row < 0 || row >= rows.size())
        return look;
    look.text = RowField(rows.at(row), column);
    // Row 0 is even too, so it is tested first; row 2 turns grey and row 1 keeps -1.
    if (row == 0)
        look.background = kNewestRowColour;
    else if (row % 2 == 0)
        look.background = kEvenRowColour;
    return look;
}

CellLook TitleValueCellFor(const QStringList& titles, const QStringList& rows, int row, int column)
{
    CellLook look;
    if (titles.isEmpty())
        return look;
    look.answer = 0;
    if (row < 0 || row >= titles.size())
        return look;
    // With fewer texts than titles, the title still shows and its value stays empty.
    if (column == 0)
        look.text = titles.at(row);
    else if (column == 1 && row < rows.size())
        look.text = rows.at(row);
    return look;
}

PanelColumns FindPanelColumns(const QStringList& titles)
{
    PanelColumns c;
    for (int i = 0; i < titles.size(); ++i) {
        const QString& title = titles.at(i);
        if (c.date < 0 && title.contains(QStringLiteral("일시"))) {
            c.date = i;
            continue;
        }
        // Prices go by position after the date: only the first name is checked, and high, low and
        // close are taken as the next three columns. 일시, 시가, 고가, 저가, 종가, 거래량 gives date 0, open 1,
        // high 2, low 3, close 4, and the loop goes on at volume 5.
        if (c.date >= 0 && i == c.date + 1) {
            const QString lower = title.toLower();
            if (lower.contains(QStringLiteral("시가"))) {
                c.open = i;
                c.high = i + 1;
                c.low = i + 2;
                c.close = i + 3;
                c.hasOHLC = true;
                i += 3;
            } else if (lower.contains(QStringLiteral("종가"))) {
                c.close = i;
            }
            continue;
        }
        if (title.contains(QStringLiteral("거래량")))
            c.volume = i;
        // Matched whole, unlike the titles above, so a longer title holding this word is not taken
        // for the change.
        if (title == QStringLiteral("대비"))
            c.change = i;
    }
    return c;
}

SidePanel BuildSidePanel(const QStringList& titles, const QString& row, int periodType, int frequency, bool newBar)
{
    SidePanel panel;
    const PanelColumns c = FindPanelColumns(titles);
    panel.hasOHLC = c.hasOHLC;
    // A column of -1 reads as empty text, which NumberOf turns into 0.
    const auto field = [&](int column) {
        return column < 0 ? QString() : GetKeyStringValue(row, kAt, column, 0).remove(u',');
    };
    const auto title = [&](int column) { return column < titles.size() ? titles.at(column) : QString(); };
    const bool intraday = IsIntraday(periodType);

    QString dateText = field(c.date);
    QString timeText;
    // "20240102-093000" splits at the dash, and the record's stamp becomes 20240102 * 1000000 +
    // 93000 = 20240102093000.
    if (intraday) {
        const qsizetype dash = dateText.indexOf(u'-');
        timeText = dash >= 0 ? dateText.mid(dash + 1) : QString();
        dateText = dash >= 0 ? dateText.left(dash) : dateText;
    }
    const double close = NumberOf(field(c.close));
    tagPacketCoreData& r = panel.record;
    r.dDateTime = intraday ? NumberOf(dateText) * 1000000.0 + NumberOf(timeText) : NumberOf(dateText);
    // A close-only series has its close as the whole bar.
    r.dOpen = c.hasOHLC ? NumberOf(field(c.open)) : close;
    r.dHigh = c.hasOHLC ? NumberOf(field(c.high)) : close;
    r.dLow = c.hasOHLC ? NumberOf(field(c.low)) : close;
    r.dClose = close;
    // A missing volume is marked empty, not 0, and gets no row below.
    r.dVolume = c.volume >= 0 ? NumberOf(field(c.volume)) : CHART_EMPTY_VALUE;
    r.dExtra = 1.0;

    // The new bar keeps the given row's prices. Its date is worked out from dDateTime, so that
    // must be emptied last.
    if (newBar) {
        if (intraday) {
            const double next = NextIntradayDateTime(r.dDateTime, periodType, frequency);
            dateText = WholeNumberText(std::floor(next / 1000000.0));
            // Six digits keep the leading zero: 90500 shows as 090500.
            timeText = QString::asprintf("%06lld", Digits(next) % 1000000);
        } else {
            dateText = WholeNumberText(GetPostSpanDateTime(r.dDateTime, periodType));
        }
        r.dDateTime = CHART_EMPTY_VALUE;
    }

    if (c.date >= 0) {
        panel.rows.append({DateRowName(title(c.date)), dateText});
        if (intraday)
            panel.rows.append({QStringLiteral("시간"), timeText});
    }
    if (c.hasOHLC) {
        panel.rows.append({title(c.open), field(c.open)});
        panel.rows.append({title(c.high), field(c.high)});
        panel.rows.append({title(c.low), field(c.low)});
    }
    if (c.close >= 0)
        panel.rows.append({title(c.close), field(c.close)});
    if (c.volume >= 0)
        panel.rows.append({QStringLiteral("거래량"), field(c.volume)});

    // A close of 105 with a change of 5 gives a previous close of 100 and a range of 85 to 115,
    // widened when the bar's own high or low lies outside it.
    panel.prevClose = c.change >= 0 ? close - NumberOf(field(c.change)) : close;
    panel.maxValue = std::max(r.dHigh, panel.prevClose * 1.15);
    panel.minValue = std::min(r.dLow, panel.prevClose * 0.85);
    return panel;
}

double GetPostSpanDateTime(double date, int periodType)
{
    if (date == CHART_EMPTY_VALUE || date < 10000.0)
        return date;
    const qint64 v = Digits(date);
    QDate day(int(v / 10000), int(v / 100 % 100), int(v % 100));
    if (!day.isValid())
        return date;
    switch (periodType) {
    case kPeriodWeek: day = day.addDays(7); break;
    case kPeriodMonth: day = day.addDays(30); break;
    // QDate falls back to the last day of a shorter month: 20231130 becomes 20240229.
    case kPeriodQuarter: day = day.addMonths(3); break;
    case kPeriodYear: day = day.addYears(1); break;
    default: day = day.addDays(1); break;
    }
    return double(day.year()) * 10000.0 + day.month() * 100 + day.day();
}

double NextIntradayDateTime(double dateTime, int periodType, int frequency)
{
    if (dateTime == CHART_EMPTY_VALUE || dateTime < 0.0)
        return dateTime;
    const qint64 v = Digits(dateTime);
    const qint64 date = v / 1000000;
    const qint64 time = v % 1000000;
    const QDate day(int(date / 10000), int(date / 100 % 100), int(date % 100));
    const QTime clock(int(time / 10000), int(time / 100 % 100), int(time % 100));
    if (!day.isValid() || !clock.isValid())
        return dateTime;
    // A frequency of 0 or less counts as 1, so the stamp still moves forward.
    const int count = std::max(frequency, 1);
    qint64 seconds = 1;
    switch (periodType) {
    case kPeriodSecond: seconds = count; break;
    case kPeriodMinute: seconds = qint64(count) * 60; break;
    case kPeriodHour: seconds = qint64(count) * 3600; break;
    default: break; // a tick bar follows by one second
    }
    // Qt carries over midnight and month ends: 20240229235930 plus one minute is 20240301000030.
    // UTC has no daylight saving shift to disturb the clock time.
    const QDateTime next = QDateTime(day, clock, Qt::UTC).addSecs(seconds);
    const QDate d = next.date();
    const QTime t = next.time();
    return (double(d.year()) * 10000.0 + d.month() * 100 + d.day()) * 1000000.0 + t.hour() * 10000 +
           t.minute() * 100 + t.second();
}

int PanelFieldOf(const QString& name)
{
    // The order is the field numbering: index 0 becomes field 1.
    static const QStringList kNames = {QStringLiteral("시가"), QStringLiteral("고가"), QStringLiteral("저가"),
                                       QStringLiteral("종가"), QStringLiteral("거래량")};
    const qsizetype i = kNames.indexOf(name.trimmed());
    return i < 0 ? -1 : int(i) + 1;
}

PanelReading ReadPanel(const QList<PanelRow>& rows, const tagPacketCoreData& edited, int periodType)
{
    PanelReading reading;
    // Starts as a copy of the edited bar, so a field without a row keeps its value.
    reading.record = edited;
    tagPacketCoreData& r = reading.record;
    bool hasDate = false;
    bool hasTime = false;
    double date = 0.0;
    double time = 0.0;
    for (const PanelRow& row : rows) {
        const QString name = row.name.trimmed();
        const double value = NumberOf(row.value);
        if (name == QStringLiteral("일시")) {
            hasDate = true;
            date = value;
        } else if (name == QStringLiteral("시간")) {
            hasTime = true;
            time = value;
        } else if (const int f = PanelFieldOf(name); f > 0 && r.field(f) != value) {
            r.field(f) = value;
            reading.changed = true;
        }
    }
    // Date and time are joined after the loop, since their rows may come in either order. An
    // intraday stamp without a time row is left alone.
    if (hasDate) {
        double dateTime = r.dDateTime;
        if (!IsIntraday(periodType))
            dateTime = date;
        else if (hasTime)
            dateTime = date * 1000000.0 + time;
        if (dateTime != r.dDateTime) {
            r.dDateTime = dateTime;
            reading.changed = true;
        }
    }
    return reading;
}

bool AcceptsTypedValue(int field, double value, const tagPacketCoreData& candle, double maxValue, double minValue)
{
    if (field < 1 || field > 5 || value == candle.field(field))
        return false;
    // Volume has no range. Both price limits are included: with 85 to 115, 115 passes and 116 is
    // refused.
    return field == 5 || (value <= maxValue && value >= minValue);
}

int ClickedRowAfterDelete(int clickedRow, int rowCount)
{
    // Tested first, so row 0 stays even when no rows are left. With rowCount 10, row 8 stays and
    // row 9 gives -1.
    if (clickedRow == 0)
        return 0;
    return clickedRow >= rowCount - 1 ? -1 : clickedRow;
}

} // namespace data_grid
