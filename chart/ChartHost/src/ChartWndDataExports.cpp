// The chart window's data exports (through the data grid's writers) and user-data imports.
#include "ChartHostLog.h"
#include "ChartWnd.h"
#include "ChartWndWaitCursor.h"

#include "ChartDialogs/DataGridDlg.h"

#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/BlockChain.h"

#include "ChartKernel/ChartPaths.h"

#include "platform/Paths.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

#include <algorithm>

namespace {

// "name|pattern|...||" as the desktop dialog's "name (pattern);;..." list.
QString DesktopFilter(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'), Qt::SkipEmptyParts);
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2)
        filters.append(parts[i]);
    return filters.join(QStringLiteral(";;"));
}

// The desktop's file dialog with the kind's default extension, asking before it overwrites
// a file; an open dialog for one kind takes only a file that is there.
QString AskFileName(QFileDialog::AcceptMode mode, const QString& proposed, const QString& filter, const QString& ext)
{
    QFileDialog dialog(nullptr, QString(), proposed, DesktopFilter(filter));
    dialog.setAcceptMode(mode);
    dialog.setDefaultSuffix(ext);
    const bool oneKind = filter.count(QLatin1Char('|')) <= 3;
    dialog.setFileMode(mode == QFileDialog::AcceptOpen && oneKind ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

CChartWnd::ExportFileDialog& ExportDialog()
{
    static CChartWnd::ExportFileDialog dialog = [](const QString& proposed, const QString& filter, const QString& ext) {
        return AskFileName(QFileDialog::AcceptSave, proposed, filter, ext);
    };
    return dialog;
}

CChartWnd::ExportFileDialog& ImportDialog()
{
    static CChartWnd::ExportFileDialog dialog = [](const QString& proposed, const QString& filter, const QString& ext) {
        return AskFileName(QFileDialog::AcceptOpen, proposed, filter, ext);
    };
    return dialog;
}

// A name chosen without an extension takes the dialog's default one, as the system's dialogs
// add it: the proposed "item(5분)" is saved as "item(5분).csv". What follows the name's last
// dot is its extension only when it is letters and digits ("Fut. Mar(5분)" has none).
QString WithDefaultExtension(const QString& path, const QString& ext)
{
    if (path.isEmpty())
        return path;
    const QString suffix = QFileInfo(path).suffix();
    const bool hasExtension = !suffix.isEmpty() && std::all_of(suffix.cbegin(), suffix.cend(), [](QChar c) {
        return c.isLetterOrNumber() && c.unicode() < 0x80;
    });
    return hasExtension ? path : path + QLatin1Char('.') + ext;
}

} // namespace

CChartWnd::ExportFileDialog CChartWnd::SetExportFileDialog(ExportFileDialog dialog)
{
    ExportFileDialog old = ExportDialog();
    ExportDialog() = std::move(dialog);
    return old;
}

CChartWnd::ExportFileDialog CChartWnd::SetImportFileDialog(ExportFileDialog dialog)
{
    ExportFileDialog old = ImportDialog();
    ImportDialog() = std::move(dialog);
    return old;
}

QString CChartWnd::DefaultExportFileName() const
{
    return GetPath_Local_Data(m_strPathChtUser, m_strChtTRNumber) +
           ChangeVariableFileName(m_strItemName, QStringLiteral("_")) + QLatin1Char('(') + GetPeriodText() +
           QLatin1Char(')');
}

void CChartWnd::SaveChartData(int nMode, int nOption)
{
    if (!m_pBasicBlock)
        return;
    CBasicBlock& pane = *m_pBasicBlock;
    const int n = pane.GetPacketTotSize();
    const int v = pane.GetPacketViewSize();
    const bool marketMap = pane.GetPriceKind() == 42;
    if (n < 1 && !marketMap) {
        ShowChartMessage(QStringLiteral("저장할 데이터가 없습니다"), 1500);
        return;
    }
    QString path, ext;
    if (nMode >= -1 && nMode <= 2) {
        static const char* const filters[] = {
            "Excel Files(*.csv)|*.csv|Text Files(*.txt)|*.txt|Html Files(*.html)|*.html||",
            "Excel Files(*.csv)|*.csv||", "Text Files(*.txt)|*.txt||", "Html Files(*.html)|*.html||"};
        static const char* const extensions[] = {"csv", "csv", "txt", "html"};
        const QString defaultExtension = QString::fromLatin1(extensions[nMode + 1]);
        path = WithDefaultExtension(
            ExportDialog()(DefaultExportFileName(), QString::fromLatin1(filters[nMode + 1]), defaultExtension),
            defaultExtension);
        setFocus(Qt::OtherFocusReason);
        if (path.isEmpty())
            return;
        ext = QFileInfo(path).suffix();
        // Extensions are compared as they are written: "data.HTML" matches no writer, which
        // the user is told instead of nothing being written without a word.
        static const QStringList written{QStringLiteral("xls"), QStringLiteral("csv"), QStringLiteral("txt"),
                                         QStringLiteral("html")};
        if (nMode == -1 && !written.contains(ext)) {
            ShowChartMessage(QStringLiteral("%1 파일로는 저장할 수 없습니다 (csv, txt, html)").arg(ext), 1500);
            return;
        }
    }
    setFocus(Qt::OtherFocusReason);
    const chart_host::WaitCursor wait;
    // Without a grid window there is no writer: nothing is exported.
    if (!CreateDataGridDlg())
        return;
    CDataGridDlg& grid = *m_pDataGridDlg;
    if (!(m_bShowDataGrid == 1 && grid.isVisible())) {
        grid.SetPathChtSys(m_strPathChtSys);
        grid.SetPathChtUser(m_strPathChtUser);
        grid.SetChtTRNumber(m_strChtTRNumber);
        grid.ClearBlockObjDataList(1, 1);
        grid.SetPacketPeriod(m_nPeriodType);
        grid.SetPacketFreqValue(GetPeriodValue(m_nPeriodType));
        grid.SetBlockObjTitles(pane.GetBlockObjNameList());
        grid.SetPacketTotSize(n);
        grid.SetPacketViewSize(v);
        grid.SetBaseCodeName(m_strItemName, GetPeriodText());
        grid.SetBaseCodeMarket(pane.GetBaseCodeMarket());
        if (marketMap) {
            for (int i = 0; i < pane.GetMarketMapSize(); ++i)
                grid.AddBlockObjValueList(pane.GetBlockObjValueList(i), 0);
        } else if (m_bGridNewestFirst == 1) {
            for (int i = n - 1; i >= 0; --i)
                grid.AddBlockObjValueList(pane.GetBlockObjValueList(i), 0);
        } else {
            for (int i = 0; i < n; ++i)
                grid.AddBlockObjValueList(pane.GetBlockObjValueList(i), 0);
        }
    }
    // Extensions are compared as they are written: "data.HTML" matches no writer.
    if (nMode == 0 || ext == QLatin1String("xls") || ext == QLatin1String("csv")) {
        grid.SaveDataToExcel(path, nOption);
    } else if (nMode == 1 || ext == QLatin1String("txt")) {
        grid.SaveDataToText(path, nOption);
    } else if (nMode == 2 || ext == QLatin1String("html")) {
        if (marketMap)
            grid.SetBaseCodeName(QStringLiteral("마켓맵"), QStringLiteral("1일"));
        grid.SaveDataToHtml(path, nOption);
    } else if (nMode == 3) {
        if (n > 10000) {
            QApplication::beep();
            ShowChartMessage(QStringLiteral("대량의 데이터를 클립보드 저장시 많은 시간이 소요될수 있습니다"), 1500);
        }
        grid.SaveDataToClipBoard(0);
    }
}

void CChartWnd::LoadClipUserData()
{
    // The clipboard's text is read, not taken: what the user copied stays on the clipboard.
    const QString text = QApplication::clipboard()->text();
    if (text.isEmpty())
        return;
    LoadChartUserData(QString(), text, 3);
}

void CChartWnd::LoadFileUserData(int nMode)
{
    static const char* const filters[] = {"Excel Files(*.csv)|*.csv|Text Files(*.txt)|*.txt||",
                                          "Excel Files(*.csv)|*.csv||", "Text Files(*.txt)|*.txt||"};
    const int slot = nMode == -1 ? 0 : nMode == 0 ? 1 : nMode == 2 ? 2 : -1;
    if (slot < 0)
        return;
    const QString defaultExtension = QString::fromLatin1(slot == 2 ? "txt" : "csv");
    const QString path = WithDefaultExtension(
        ImportDialog()(DefaultExportFileName(), QString::fromLatin1(filters[slot]), defaultExtension), defaultExtension);
    setFocus(Qt::OtherFocusReason);
    if (path.isEmpty())
        return;
    // Extensions are compared as they are written: "data.CSV" is not imported.
    const QString ext = QFileInfo(path).suffix();
    if (ext == QLatin1String("csv"))
        LoadChartUserData(path, QString(), 0);
    else if (ext == QLatin1String("txt"))
        LoadChartUserData(path, QString(), 2);
}
