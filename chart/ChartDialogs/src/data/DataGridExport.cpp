/*
 * Turns a GridTable, whose rows are strings of fields separated by "@", into spreadsheet, text and
 * page files and into clipboard text. WriteSpreadsheet chooses by the path's extension between
 * cells written through CXLSFile and the text of CsvText. The csv, tab and page writers end in
 * WriteAnsi, which converts the finished text to the Korean code page before the file is replaced.
 * ExportTitles adds the time column for intraday periods that JoinedRow and WriteXlsCells split
 * off a row's first field, so the three have to change together. No state is kept between calls.
 */
#include "data/DataGridExport.h"

#include "data/DataGridModel.h"

#include "ChartWidgets/XLSFile.h"

#include "platform/CodePage.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

#include <QFile>
#include <QFileInfo>

namespace data_grid {

// Empty rows count too, because row i is written at sheet row i + 1 even when rows before it were
// skipped. A table of exactly kLastRow rows still fits, its last row landing on kLastRow.
bool IsTooLongForXls(const GridTable& table, const QString& path)
{
    return SpreadsheetFormOf(path) == SpreadsheetForm::Xls && qsizetype(table.rows.size()) > qsizetype(CXLSFile::kLastRow);
}

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kTimeTitle = QStringLiteral("시간");

// Takes off one "@" only: "10@20@" gives "10@20", while "10@@" keeps its empty last field as
// "10@".
QString WithoutFinalAt(QString text)
{
    if (text.endsWith(u'@'))
        text.chop(1);
    return text;
}

// The titles and "시간" after the first one for intraday periods.
QStringList ExportTitles(const GridTable& table)
{
    QStringList titles;
    for (const QString& title : table.titles)
        titles.append(WithoutFinalAt(title));
    // Position 1 exists only when there is at least one title, hence the check for an empty list.
    if (IsIntraday(table.periodType) && !titles.isEmpty())
        titles.insert(1, kTimeTitle);
    return titles;
}

// A row's fields joined by the separator; the intraday first field split at its "-".
QString JoinedRow(const QString& row, const QString& separator, bool intraday)
{
    // An intraday "0102-0930@100@" with "," loses its final "@", its head becomes "0102,0930", and
    // the result is "0102,0930,100". Only the head is searched for "-", so minus signs in later
    // fields survive.
    QString text = WithoutFinalAt(row);
    if (intraday) {
        qsizetype first = text.indexOf(u'@');
        if (first < 0)
            first = text.size();
        QString head = text.left(first);
        text = head.replace(u'-', separator) + text.mid(first);
    }
    if (separator != QStringLiteral("@"))
        text.replace(u'@', separator);
    return text;
}

bool Fail(QString* error, const QString& reason)
{
    if (error)
        *error = reason;
    return false;
}

bool WriteAnsi(const QString& path, const QString& text, QString* error)
{
    if (path.trimmed().isEmpty())
        return Fail(error, QStringLiteral("no file name"));
    return WriteFileAtomically(path, ToAnsi(text, CP_KOREAN), error);
}

// The spreadsheet cells: the titles in row 0, then the rows, each field a cell.
bool WriteXlsCells(CXLSFile& xls, const GridTable& table)
{
    const bool intraday = IsIntraday(table.periodType);
    const QStringList titles = ExportTitles(table);
    for (int c = 0; c < titles.size(); ++c)
        xls.Write(0, unsigned(c), ToAnsi(titles.at(c)).constData());
    for (int i = 0; i < table.rows.size(); ++i) {
        // Trimming comes first: with a blank after it, the closing "@" would not be the last
        // character and would add an empty cell.
        QString text = WithoutFinalAt(table.rows.at(i).trimmed());
        if (text.isEmpty())
            continue;
        text.remove(u',');
        QStringList fields = text.split(u'@');
        if (intraday) {
            // Time is inserted first and date then put before it, giving date, time, values. A
            // first field without "-" gets an empty time cell, so the values stay under their
            // titles.
            const QString first = fields.takeFirst();
            const qsizetype dash = first.indexOf(u'-');
            fields.insert(0, dash >= 0 ? first.mid(dash + 1) : QString());
            fields.insert(0, dash >= 0 ? first.left(dash) : first);
        }
        for (int c = 0; c < fields.size(); ++c)
            xls.Write(unsigned(i + 1), unsigned(c), ToAnsi(fields.at(c)).constData());
    }
    return xls.CloseFile() != FALSE;
}

bool WriteXls(const GridTable& table, const QString& path, QString* error)
{
    // Checked before the file is opened, also for callers that did not ask IsTooLongForXls
    // themselves.
    if (IsTooLongForXls(table, path))
        return Fail(error, QStringLiteral("more rows than a sheet holds"));
    // The sheet replaces the old file only once every cell is written.
    CXLSFile xls;
    if (!xls.OpenFile(QFile::encodeName(ResolvePath(path)).constData()))
        return Fail(error, xls.GetLastErrorText());
    if (!WriteXlsCells(xls, table))
        return Fail(error, xls.GetLastErrorText());
    return true;
}

} // namespace

SpreadsheetForm SpreadsheetFormOf(const QString& path)
{
    // Only the text after the last dot counts: "a.xls.CSV" is Csv, and a path without a dot is
    // Unknown.
    const qsizetype dot = path.lastIndexOf(u'.');
    const QString extension = dot >= 0 ? path.mid(dot + 1) : QString();
    if (extension.compare(QStringLiteral("xls"), Qt::CaseInsensitive) == 0)
        return SpreadsheetForm::Xls;
    if (extension.compare(QStringLiteral("csv"), Qt::CaseInsensitive) == 0)
        return SpreadsheetForm::Csv;
    return SpreadsheetForm::Unknown;
}

QString CsvText(const GridTable& table)
{
    const bool intraday = IsIntraday(table.periodType);
    QString text = ExportTitles(table).join(u',') + kCrLf;
    for (const QString& row : table.rows) {
        QString line = row.trimmed();
        if (line.isEmpty())
            continue;
        // Commas inside values go before the separators are turned into commas; otherwise "1,234"
        // would fill two columns.
        line.remove(u',');
        text += JoinedRow(line, QStringLiteral(","), intraday) + kCrLf;
    }
    return text;
}

QString TabText(const GridTable& table)
{
    const bool intraday = IsIntraday(table.periodType);
    QString text;
    for (const QString& title : ExportTitles(table))
        text += title + u'\t';
    text += kCrLf;
    for (const QString& row : table.rows) {
        const QString line = row.trimmed();
        if (!line.isEmpty())
            text += JoinedRow(line, QStringLiteral("\t"), intraday) + kCrLf;
    }
    return text;
}

QString ClipboardText(const GridTable& table, int mode)
{
    const bool intraday = IsIntraday(table.periodType);
    // In the "@" mode JoinedRow leaves the separators alone but still turns the "-" of an intraday
    // first field into "@".
    const QString separator = mode == 0 ? QStringLiteral("\t") : QStringLiteral("@");
    QString text;
    for (const QString& title : ExportTitles(table))
        text += title + separator;
    text += kCrLf;
    for (const QString& row : table.rows)
        text += JoinedRow(row, separator, intraday) + kCrLf;
    return text;
}

bool WriteSpreadsheet(const GridTable& table, const QString& path, QString* error)
{
    switch (SpreadsheetFormOf(path)) {
    case SpreadsheetForm::Xls: return WriteXls(table, path, error);
    case SpreadsheetForm::Csv: return WriteAnsi(path, CsvText(table), error);
    case SpreadsheetForm::Unknown: break;
    }
    return Fail(error, QStringLiteral("neither an .xls nor a .csv name"));
}

bool WriteTabText(const GridTable& table, const QString& path, QString* error)
{
    return WriteAnsi(path, TabText(table), error);
}

bool WriteHtmlPage(const GridTable& table, const QString& path, const QString& imagePath, QString* error)
{
    QString page = HtmlDocument(table, imagePath);
    // HtmlDocument ends its lines with a bare line feed; text that already had CR LF would get a
    // second CR here.
    page.replace(u'\n', kCrLf);
    return WriteAnsi(path, page, error);
}

QString HtmlImagePath(const QString& htmlPath)
{
    QString image = htmlPath;
    return image.replace(QStringLiteral(".html"), QStringLiteral(".jpg"));
}

int HtmlPageWidth(int titleCount)
{
    // Five titles give 460, the sum of the data table's columns in HtmlDocument: 10 for the index,
    // 130 for the first title and 80 for each of the other four.
    return titleCount * 80 + 60;
}

QString MarketName(const QString& codeMarket)
{
    // Text that is not a number converts to 0 and so falls through to the last name.
    const int market = codeMarket.trimmed().toInt();
    if (market == 1001)
        return QStringLiteral("코스피");
    if (market == 1002)
        return QStringLiteral("코스닥");
    return QStringLiteral("기타시장");
}

} // namespace data_grid
