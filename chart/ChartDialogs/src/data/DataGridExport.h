#pragma once

#include "platform/Export.h"

#include <QString>
#include <QStringList>

// The data grid's table in the forms the user opens elsewhere: the old binary spreadsheet
// (".xls"), comma-separated (".csv") and tab-separated text in the ANSI code page (CP949),
// tab-separated text for the clipboard, and an HTML page with the chart's image. For
// intraday periods the first field of a row (date and time joined by "-") is written as two
// columns under the titles' first one and "시간", except in the page.
//
// Every file is written whole into a temporary file beside the target, which then replaces
// it: a failed export leaves an existing file as it was.
namespace data_grid {

struct GridTable {
    QStringList titles;
    QStringList rows;
    int periodType = 4;
    QString codeName;
    QString periodText;
    QString codeMarket;
    int viewSize = 0;
    int totalSize = 0;
};

enum class SpreadsheetForm { Xls, Csv, Unknown };
// By the text after the path's last ".", without regard to case.
KAVRA_EXPORT SpreadsheetForm SpreadsheetFormOf(const QString& path);

// Whether the path names the ".xls" form and the table has more rows than its one sheet
// holds (65,535 under the titles); the ".csv" form holds any number.
KAVRA_EXPORT bool IsTooLongForXls(const GridTable& table, const QString& path);

// The ".xls" or ".csv" form by the path's extension; false (nothing touched) for another
// extension or when the file cannot be written, with the reason in *error.
KAVRA_EXPORT bool WriteSpreadsheet(const GridTable& table, const QString& path, QString* error = nullptr);
// The tab-separated text file.
KAVRA_EXPORT bool WriteTabText(const GridTable& table, const QString& path, QString* error = nullptr);
// The page, which shows the image at imagePath.
KAVRA_EXPORT bool WriteHtmlPage(const GridTable& table, const QString& path, const QString& imagePath,
                   QString* error = nullptr);

// The texts the files hold (lines ended by CR LF).
KAVRA_EXPORT QString CsvText(const GridTable& table);
KAVRA_EXPORT QString TabText(const GridTable& table);
// Like the text file, but rows are not trimmed and empty rows stay as empty lines; mode 0
// separates by tabs, any other mode keeps the "@" separators.
KAVRA_EXPORT QString ClipboardText(const GridTable& table, int mode);
// The page with line feeds; every inserted text is escaped.
KAVRA_EXPORT QString HtmlDocument(const GridTable& table, const QString& imagePath);
// The style sheet of the page.
KAVRA_EXPORT QString HtmlStyleSheet();
// The image path of a page: every ".html" of its path replaced by ".jpg".
KAVRA_EXPORT QString HtmlImagePath(const QString& htmlPath);
// The page's width: 80 pixels a title and 60 more.
KAVRA_EXPORT int HtmlPageWidth(int titleCount);
// "코스피", "코스닥" or "기타시장".
KAVRA_EXPORT QString MarketName(const QString& codeMarket);

} // namespace data_grid
