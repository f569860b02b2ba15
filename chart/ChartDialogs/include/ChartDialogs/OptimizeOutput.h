#pragma once

#include "platform/Export.h"

#include <QString>

#include <functional>

class COptimizeReportDlg;
class QWidget;

// Where the optimizer's result list and report send what leaves the program: the save
// dialog, the programs that open saved files, the printer and the report's modal run. Each
// goes to the desktop unless a test put its own in place (an empty function restores the
// desktop's).
namespace optimize_output {

// The file to save to (the proposed name, the filter "Text Files(*.txt)|*.txt|..."); empty
// when cancelled.
using SaveFileDialog = std::function<QString(const QString& proposed, const QString& filter)>;
KAVRA_EXPORT void SetSaveFileDialog(SaveFileDialog dialog);
KAVRA_EXPORT QString AskSaveFile(const QString& proposed, const QString& filter);

// Opens a saved file with the program of its kind ("txt", "csv", "xls", "html"; compared
// without case); other kinds are not opened.
using FileOpener = std::function<void(const QString& kind, const QString& path)>;
KAVRA_EXPORT void SetFileOpener(FileOpener opener);
KAVRA_EXPORT void OpenSavedFile(const QString& path);

// Prints the window's top-left width by height; true on success.
using WindowPrinter = std::function<bool(QWidget* window, int width, int height)>;
KAVRA_EXPORT void SetWindowPrinter(WindowPrinter printer);
KAVRA_EXPORT bool PrintWindow(QWidget* window, int width, int height);

// Non-empty: the result list prints into this PDF file instead of asking for a printer.
KAVRA_EXPORT void SetListPrintFile(const QString& pdfPath);
KAVRA_EXPORT QString ListPrintFile();

// Runs the report modally; a test's runner looks at it instead.
using ReportRunner = std::function<int(COptimizeReportDlg& report)>;
KAVRA_EXPORT void SetReportRunner(ReportRunner runner);
KAVRA_EXPORT int RunReport(COptimizeReportDlg& report);

} // namespace optimize_output
