#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A chart's data as a spreadsheet workbook file (xlsx): one sheet whose first row holds
// the column keys in bold and whose rows below hold numbers, the first column a date.
// Used by the live sheet and by the sheet chart export.
struct SheetTable {
    QString sheetName;
    QStringList keys;
    // One list per row, one value per key; the first value a date serial (days since
    // 1899-12-30 with the time of day as the fraction).
    QList<QList<double>> rows;
    QString valueFormat;
    QString dateFormat;
    // The change-ratio column and its own format; -1 without one.
    int ratioColumn = -1;
    // The columns a price chart is drawn from (volume, open, high, low, close); -1: no chart.
    int volumeColumn = -1;
    int openColumn = -1;
};

// Writes the table to path through a temporary file that replaces the old one only when
// complete; false with the reason when it cannot.
bool WriteSheetWorkbook(const QString& path, const SheetTable& table, QString* error);

// A bar's date-time (yyyymmddhhmmss, yyyymmdd or hhmmss) as a date serial; with time 0
// the time of day is dropped.
double SheetDateSerial(double dateTime, bool withTime);
// "0" .. "0.00000" for 0 to 5 decimals, "0.00" otherwise.
QString SheetValueFormat(int floatingPoint);
// "%d%s" of the interval and the period's unit name ("1" "일").
QString SheetPeriodText(int interval, int periodType);
// A missing value (the empty marker) as 0.
double SheetValue(double value);

// Shows a written workbook through the chart area's sheet opener (BlockChainRealExcel.cpp).
void ShowSheetFile(const QString& file);
