// The workbook file of the live sheet and of the sheet chart export, written with
// libxlsxwriter.
#include "area/SheetWorkbook.h"

#include "ChartKernel/ChartTypes.h"

#include "platform/TextFile.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <array>
#include <cfloat>
#include <cmath>

namespace {

// Indexed by period type from 0, so the order is part of the meaning: 2 gives "분" and 4 gives "일".
const std::array<const char*, 9> kSheetPeriodUnits = {"틱", "초", "분", "시", "일", "주", "월", "분기", "년"};

// The chart of the sheet: the four prices as an open-high-low-close chart (no lines of
// their own, high-low lines and up-down bars) and the volume as a column chart beneath.
void AddPriceCharts(lxw_workbook* book, lxw_worksheet* sheet, const SheetTable& t, const QByteArray& name)
{
    // Row 0 holds the keys, so the last data row has the same index as the row count: 3 rows lie
    // in rows 1 to 3.
    const lxw_row_t last = lxw_row_t(t.rows.size());
    lxw_chart* prices = workbook_add_chart(book, LXW_CHART_LINE);
    lxw_chart_line none = {};
    none.none = LXW_TRUE;
    // The four prices must stand in adjacent columns in the order open, high, low, close. The
    // up-down bars span the first and the last series, so another order would draw wrong bodies.
    for (int c = t.openColumn; c < t.openColumn + 4; ++c) {
        lxw_chart_series* series = chart_add_series(prices, nullptr, nullptr);
        chart_series_set_categories(series, name.constData(), 1, 0, last, 0);
        chart_series_set_values(series, name.constData(), 1, lxw_col_t(c), last, lxw_col_t(c));
        chart_series_set_name_range(series, name.constData(), 0, lxw_col_t(c));
        chart_series_set_line(series, &none);
    }
    chart_set_high_low_lines(prices, nullptr);
    chart_set_up_down_bars(prices);
    chart_legend_set_position(prices, LXW_CHART_LEGEND_NONE);

    lxw_chart* volume = workbook_add_chart(book, LXW_CHART_COLUMN);
    lxw_chart_series* series = chart_add_series(volume, nullptr, nullptr);
    chart_series_set_categories(series, name.constData(), 1, 0, last, 0);
    chart_series_set_values(series, name.constData(), 1, lxw_col_t(t.volumeColumn), last, lxw_col_t(t.volumeColumn));
    chart_series_set_name_range(series, name.constData(), 0, lxw_col_t(t.volumeColumn));
    chart_legend_set_position(volume, LXW_CHART_LEGEND_NONE);

    // One column stays free between table and charts: 7 keys fill columns 0 to 6 and the charts
    // start at column 8.
    const lxw_col_t beside = lxw_col_t(t.keys.size() + 1);
    lxw_chart_options place = {};
    place.x_scale = 1.6;
    place.y_scale = 1.4;
    worksheet_insert_chart_opt(sheet, 1, beside, prices, &place);
    place.y_scale = 0.8;
    // At the library's default sizes (chart 288 pixels high, row 20 pixels) the price chart takes
    // about 403 pixels, some 20 rows from row 1, so row 23 lies below it.
    worksheet_insert_chart_opt(sheet, 23, beside, volume, &place);
}

// The width that shows a column's header and its widest number.
double ColumnWidth(const QString& key, bool date)
{
    // The length is counted in UTF-8 bytes, which gives Hangul, at 3 bytes a letter, more room
    // than Latin text: 5 such letters give 15 * 0.8 + 2 = 14, above the minimum of 12.
    return std::max<double>(date ? 20 : 12, key.toUtf8().size() * 0.8 + 2);
}

} // namespace

double SheetValue(double value)
{
    // NaN and infinity become 0 as well, since a number cell cannot hold them.
    return value == CHART_EMPTY_VALUE || !std::isfinite(value) ? 0.0 : value;
}

double SheetDateSerial(double dateTime, bool withTime)
{
    if (dateTime == CHART_EMPTY_VALUE || !std::isfinite(dateTime) || dateTime < 0)
        return 0.0;
    const long long v = std::llround(dateTime);
    long long ymd = 0, hms = 0;
    // The size of the number tells its form. 20240115093000 splits into 20240115 and 93000,
    // 20240115 is a date alone, and 93000, below eight digits, is a time alone.
    if (v >= 10000000000000LL) {
        ymd = v / 1000000;
        hms = v % 1000000;
    } else if (v >= 10000000) {
        ymd = v;
    } else {
        hms = v;
    }
    double serial = 0.0;
    if (ymd > 0) {
        const QDate date(int(ymd / 10000), int(ymd / 100 % 100), int(ymd % 100));
        // An impossible date such as 20240231 adds no days, and a time of day can still be added
        // to the 0.
        if (date.isValid())
            serial = double(date.toJulianDay() - QDate(1899, 12, 30).toJulianDay());
    }
    // 93000 is 9 * 3600 + 30 * 60 = 34200 seconds, or about 0.3958 of a day; with 2024-01-15 the
    // serial is about 45306.3958.
    if (withTime)
        serial += double(hms / 10000 * 3600 + hms / 100 % 100 * 60 + hms % 100) / 86400.0;
    return serial;
}

QString SheetValueFormat(int floatingPoint)
{
    if (floatingPoint < 0 || floatingPoint > 5)
        return QStringLiteral("0.00");
    // Zero decimals need their own case, as the general form would end in a bare point.
    return floatingPoint == 0 ? QStringLiteral("0") : QStringLiteral("0.") + QString(floatingPoint, u'0');
}

QString SheetPeriodText(int interval, int periodType)
{
    // A period type outside the table gives the number without a unit.
    const QString unit = periodType >= 0 && periodType < int(kSheetPeriodUnits.size())
                             ? QString::fromUtf8(kSheetPeriodUnits[std::size_t(periodType)])
                             : QString();
    return QString::number(interval) + unit;
}

bool WriteSheetWorkbook(const QString& path, const SheetTable& t, QString* error)
{
    const QString folder = QFileInfo(path).absolutePath();
    QDir().mkpath(folder);
    // The working folder lies beside the target and is deleted with its contents when work goes
    // out of scope, on the early returns too.
    QTemporaryDir work(folder + QStringLiteral("/.sheet-XXXXXX"));
    if (!work.isValid()) {
        if (error)
            *error = work.errorString();
        return false;
    }
    const QString temporary = work.filePath(QStringLiteral("sheet.xlsx"));
    lxw_workbook* book = workbook_new(QFile::encodeName(temporary).constData());
    if (!book) {
        if (error)
            *error = QStringLiteral("cannot create %1").arg(temporary);
        return false;
    }
    // A name the sheet cannot carry (too long, or with []:*?/\) gives the default name.
    QByteArray name = t.sheetName.toUtf8();
    if (workbook_validate_sheet_name(book, name.constData()) != LXW_NO_ERROR)
        name = "Sheet1";
    // The charts' ranges refer to the sheet by this same name, so it has to be settled before both
    // uses.
    lxw_worksheet* sheet = workbook_add_worksheet(book, name.constData());
    lxw_format* bold = workbook_add_format(book);
    format_set_bold(bold);
    lxw_format* values = workbook_add_format(book);
    format_set_num_format(values, t.valueFormat.toUtf8().constData());
    lxw_format* dates = workbook_add_format(book);
    format_set_num_format(dates, t.dateFormat.toUtf8().constData());
    lxw_format* ratio = workbook_add_format(book);
    format_set_num_format(ratio, "0.00");

    for (int c = 0; c < t.keys.size(); ++c) {
        worksheet_write_string(sheet, 0, lxw_col_t(c), t.keys.at(c).toUtf8().constData(), bold);
        lxw_format* format = c == 0 ? dates : c == t.ratioColumn ? ratio : values;
        // The column's format covers only cells without one of their own, so the value cells below
        // are given the same choice again. A ratioColumn of -1 matches no column.
        worksheet_set_column(sheet, lxw_col_t(c), lxw_col_t(c), ColumnWidth(t.keys.at(c), c == 0), format);
    }
    for (int r = 0; r < t.rows.size(); ++r) {
        const QList<double>& row = t.rows.at(r);
        // A row shorter than the keys leaves its last cells empty, and values beyond the keys are
        // dropped.
        for (int c = 0; c < t.keys.size() && c < row.size(); ++c) {
            lxw_format* format = c == 0 ? dates : c == t.ratioColumn ? ratio : values;
            worksheet_write_number(sheet, lxw_row_t(r + 1), lxw_col_t(c), row.at(c), format);
        }
    }
    // Without rows the charts' ranges would run from row 1 back to row 0.
    if (t.volumeColumn >= 0 && t.openColumn >= 0 && !t.rows.isEmpty())
        AddPriceCharts(book, sheet, t, name);
    // Closing is what writes the file, and it frees the book, sheet and formats even when it
    // fails, so none of them may be used afterwards.
    const lxw_error closed = workbook_close(book);
    if (closed != LXW_NO_ERROR) {
        if (error)
            *error = QString::fromUtf8(lxw_strerror(closed));
        return false;
    }
    QFile written(temporary);
    if (!written.open(QIODevice::ReadOnly)) {
        if (error)
            *error = written.errorString();
        return false;
    }
    // The target is touched only here, once the whole workbook could be read back.
    return WriteFileAtomically(path, written.readAll(), error);
}
