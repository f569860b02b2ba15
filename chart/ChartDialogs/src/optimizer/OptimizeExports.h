#pragma once

#include "platform/WinTypes.h"

#include <QList>
#include <QString>
#include <QStringList>

// What the optimizer's result list and its report share when they write files: the form
// a file name asks for, text in the ANSI code page with CR LF line ends, the binary
// spreadsheet, and the rules of the pages' style sheets.
namespace optimize_exports {

// A profit is red and a loss blue in the list, the report and the files.
inline constexpr COLORREF kProfitRed = RGB(255, 0, 0);
inline constexpr COLORREF kLossBlue = RGB(0, 0, 255);

// A cell's text as a number, its "," and "%" left out (0 when it is none).
double NumberOf(QString text);

// The extension after the last ".", in lower case (extensions compare without case).
QString ExtensionOf(const QString& path);

// The text with "\n" written as CR LF in CP949, replacing the file only when complete;
// false when it cannot be written.
bool WriteAnsiText(const QString& path, const QString& text);

struct XlsCell {
    unsigned row;
    unsigned col;
    QString text;
};
// The cells as text cells of a spreadsheet file, replacing the file only when complete.
bool WriteXlsCells(const QString& path, const QList<XlsCell>& cells);

// "selector {first;\n<8 tabs>second ...}" with a line end after "}" when asked.
QString StyleRule(const QString& selector, const QStringList& properties, bool lineEnd);
// The shadow properties of the title rules, in their order.
QStringList ShadowProperties();
// The text as it stands in the page (markup characters escaped).
QString HtmlText(const QString& text);

} // namespace optimize_exports
