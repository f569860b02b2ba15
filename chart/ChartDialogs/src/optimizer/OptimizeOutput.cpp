/*
 * Asks for save paths, opens saved files, prints windows and runs the report for the optimizer's
 * dialogs. Each of these calls first looks for a replacement function in one shared set of hooks
 * and uses the real dialog, program or printer only when none is set. The path of the list's print
 * file is merely stored there and handed back. The hooks have no lock, so setting and using them
 * belongs on one thread.
 */
#include "ChartDialogs/OptimizeOutput.h"

#include "ChartDialogs/OptimizeReportDlg.h"

#include "framework/DesktopSaveDialog.h"
#include "optimizer/OptimizeExports.h"

#include "ChartKernel/OutsidePrograms.h"
#include "ChartWidgets/PrntScreen.h"

#include "platform/Paths.h"

#include <QImage>
#include <QPrinterInfo>

namespace optimize_output {

namespace {

struct Hooks {
    SaveFileDialog save;
    FileOpener opener;
    WindowPrinter printer;
    QString listPdf;
    ReportRunner report;
};

// The hooks are built at the first call, so a setter works even when it runs during the start-up
// of another source file's static objects.
Hooks& TheHooks()
{
    static Hooks hooks;
    return hooks;
}

} // namespace

void SetSaveFileDialog(SaveFileDialog dialog)
{
    TheHooks().save = std::move(dialog);
}

QString AskSaveFile(const QString& proposed, const QString& filter)
{
    if (TheHooks().save)
        return TheHooks().save(proposed, filter);
    return chart_dialogs::AskDesktopSavePath(proposed, filter, QStringLiteral("txt"));
}

void SetFileOpener(FileOpener opener)
{
    TheHooks().opener = std::move(opener);
}

void OpenSavedFile(const QString& path)
{
    const QString kind = optimize_exports::ExtensionOf(path);
    // Other kinds are dropped before the hook is asked, so a replacement opener sees just these
    // four.
    if (kind != QStringLiteral("txt") && kind != QStringLiteral("csv") && kind != QStringLiteral("xls")
        && kind != QStringLiteral("html"))
        return;
    if (TheHooks().opener) {
        TheHooks().opener(kind, path);
        return;
    }
    if (kind == QStringLiteral("txt"))
        RunTextFile(path);
    else if (kind == QStringLiteral("html"))
        RunHtmlFile(path);
    else
        RunExcelFile(path);
}

void SetWindowPrinter(WindowPrinter printer)
{
    TheHooks().printer = std::move(printer);
}

bool PrintWindow(QWidget* window, int width, int height)
{
    if (TheHooks().printer)
        return TheHooks().printer(window, width, height);
    CPrntScreen printer;
    printer.m_nCaptureWidth = width;
    printer.m_nCaptureHeight = height;
    // The printer object answers success also after its own error box (no printer at all);
    // a picture that cannot be taken prints nothing.
    const bool printerThere = !QPrinterInfo::defaultPrinter().isNull();
    // The steps run from left to right and stop at the first failure, so the second capture, which
    // proves that there was a picture, is taken only after a print that answered success with a
    // printer present.
    return printer.DoPrntScreen(window, 4, 1, false) && printerThere && !printer.Capture(window, 4).isNull();
}

void SetListPrintFile(const QString& pdfPath)
{
    TheHooks().listPdf = pdfPath;
}

QString ListPrintFile()
{
    return TheHooks().listPdf;
}

void SetReportRunner(ReportRunner runner)
{
    TheHooks().report = std::move(runner);
}

int RunReport(COptimizeReportDlg& report)
{
    return TheHooks().report ? TheHooks().report(report) : report.DoModal();
}

} // namespace optimize_output
