// The report's window: opening, header, layout, the hooks for files and printing, closing.
#include "ChartDialogs/OptimizeReportDlg.h"

#include "ChartDialogs/DialogResources.h"
#include "ChartDialogs/OptimizeOutput.h"
#include "ChartDialogs/OptimizeReportIds.h"
#include "ChartDialogs/PreviewChart.h"

#include "framework/DialogKeys.h"
#include "framework/UserOpacity.h"

#include "ChartKernel/ChartPaths.h"
#include "ChartWidgets/MyCug.h"

#include "platform/MessageBox.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QResizeEvent>

#include <cfloat>

using namespace optimize_report;

namespace {

// A grid fills its frame less 2 pixels on every side.
void FitToFrame(QWidget* grid, QWidget* frame, int topOffset = 0)
{
    if (!grid || !frame)
        return;
    // The position counts from the widget's parent, so the formula fits a widget that is a child
    // of its frame. The offset leaves room for a strip at the top and is taken off the height as
    // well: in a frame of 300 by 200 with offset 32 the widget stands at (2, 34) with size 296 by
    // 164, which again leaves 2 pixels below.
    grid->setGeometry(QRect(QPoint(2, 2 + topOffset), frame->size() - QSize(4, 4 + topOffset)));
}

} // namespace

COptimizeReportDlg::COptimizeReportDlg(QWidget* parent)
    : CKDialog(kTemplateId, parent)
    , m_dCumProfit(DBL_MAX)
{
}

// Defined here, where PreviewChart.h is included, because the owning pointer to the chart needs
// the complete type to delete it.
COptimizeReportDlg::~COptimizeReportDlg() = default;

// The switcher is a local object so that it stays in force until the modal loop has ended and is
// undone on every way out.
int COptimizeReportDlg::DoModal()
{
    chart_dialogs::DllInstanceSwitcher resources;
    return CKDialog::DoModal();
}

QString COptimizeReportDlg::ResultFolder() const
{
    return GetPath_Local_Result(m_strPathChtUser, m_strChtTRNumber) + m_strStrategyName;
}

QString COptimizeReportDlg::ResultFile(const QString& name) const
{
    return ResultFolder() + u'\\' + name;
}

// The parentheses come off the key because the text supplies its own: a key of (5,20) appears as
// 5,20. All seven strings are filled in by one call, so a percent sign in a name is not mistaken
// for a placeholder.
QString COptimizeReportDlg::HeaderText() const
{
    QString key = m_strResultKey;
    key.remove(u'(');
    key.remove(u')');
    return QStringLiteral("※ %1 - %2(주기:%3, 변수:%4), 기간:%5, 수수료:%6, 거래세:%7")
        .arg(m_strItemName, m_strStrategyName, m_strPeriodText, key, m_strDateRange, m_strFeeText, m_strTaxText);
}

// The order counts: the fonts are made before the grids and the chart title that use them, and the
// grids exist before ShowResult fills them. The chart comes after ShowResult, which therefore
// finds none at the opening; InitPreviewCtrl draws the first one itself.
BOOL COptimizeReportDlg::OnInitDialog()
{
    CKDialog::OnInitDialog();
    chart_dialogs::ApplyUserOpacity(*this, m_strPathChtUser, m_strChtTRNumber);
    chart_dialogs::KeepDialogKeys(this, {});
    InitFontSize();
    // The report stands on white (paintEvent); its statics are drawn on it, but for the
    // chart's title strip below.
    for (QLabel* label : findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        label->setAutoFillBackground(false);
    if (auto* header = qobject_cast<QLabel*>(GetDlgItem(IDC_REPORT_HEADER)))
        header->setFont(m_fontHeader);
    for (UINT id : {IDC_REPORT_CHART_STRIP, IDC_REPORT_CHART_TITLE}) {
        if (QWidget* strip = GetDlgItem(id)) {
            strip->setAutoFillBackground(true);
            QPalette palette = strip->palette();
            palette.setColor(QPalette::Window, QColor(112, 128, 144));
            palette.setColor(QPalette::WindowText, Qt::white);
            strip->setPalette(palette);
        }
    }
    InitUGridSummary();
    InitUGridHistory();
    ShowResult();
    InitPreviewCtrl();
    ApplyLayout();
    return TRUE;
}

// Shows the result that the dialog's members now describe. It clears what the previous result
// left, so it can also be called while the window is already open.
void COptimizeReportDlg::ShowResult()
{
    if (auto* header = qobject_cast<QLabel*>(GetDlgItem(IDC_REPORT_HEADER)))
        header->setText(HeaderText());
    // No row, trade or chart figure of an earlier result stays (a grid without rows is left
    // as it is: emptying it again lays its views out anew for nothing).
    for (MyCug* grid : {m_pSummaryGrid, m_pHistoryGrid})
        if (grid && grid->GetNumberRows() > 0)
            grid->SetNumberRows(0, FALSE);
    m_arLongTrades.clear();
    m_arShortTrades.clear();
    m_dCumProfit = DBL_MAX;
    LoadGridSummaryInfos();
    LoadGridHistoryInfos();
    // The chart (made once, at the opening) starts again from the profit chart of this
    // result; a result without trades shows it empty.
    if (m_pChart) {
        // Cleared here as well because LoadChartHistoryInfos returns before its own clearing when
        // the result has no history, and the old trades would stay in view.
        m_pChart->ClearAllChartData(0);
        if (m_pGraphType)
            m_pGraphType->setCurrentIndex(0);
        ChangePreviewCtrl(0);
    }
    // The new number of rows can change whether the history needs a scroll bar, and the column
    // widths depend on that.
    ApplyLayout();
}

void COptimizeReportDlg::InitFontSize()
{
    const auto make = [](int pixels, int weight) {
        QFont font(QStringLiteral("굴림"));
        font.setPixelSize(pixels);
        font.setWeight(QFont::Weight(weight));
        return font;
    };
    m_fontHeader = make(13, 600);
    m_fontTitle = make(14, 700);
    m_fontCell = make(13, 400);
    m_fontBlock = make(12, 700);
}

void COptimizeReportDlg::OnCommand(UINT id)
{
    switch (id) {
    case IDC_REPORT_CLOSE: OnCancel(); break;
    case IDC_REPORT_HELP: break;
    // Go by the ids and not by the handlers' names: in this window OnLogicButtonPause saves the
    // report and OnLogicButtonStop prints it.
    case IDC_REPORT_SAVE: OnLogicButtonPause(); break;
    case IDC_REPORT_PRINT: OnLogicButtonStop(); break;
    default: CKDialog::OnCommand(id); break;
    }
}

void COptimizeReportDlg::resizeEvent(QResizeEvent* event)
{
    CKDialog::resizeEvent(event);
    ApplyLayout();
}

// The white fill comes after the base class has painted and covers its background. The child
// widgets are painted later, on top of it.
void COptimizeReportDlg::paintEvent(QPaintEvent* event)
{
    CKDialog::paintEvent(event);
    QPainter painter(this);
    painter.fillRect(ClientRect(), Qt::white);
}

// Fits the grids and the chart into their frames and sets the column widths. It may run before
// these exist or after OnDestroy has removed them, so each one is tested first.
void COptimizeReportDlg::ApplyLayout()
{
    FitToFrame(m_pSummaryGrid, GetDlgItem(IDC_REPORT_SUMMARY_FRAME));
    FitToFrame(m_pHistoryGrid, GetDlgItem(IDC_REPORT_HISTORY_FRAME));
    if (m_pChart)
        FitToFrame(m_pChart->GetWindow(), GetDlgItem(IDC_REPORT_CHART_FRAME), 32);
    if (m_pSummaryGrid) {
        static const int kWidths[2][4] = {{137, 123, 137, 123}, {132, 120, 132, 120}};
        // The comparison serves as the row index: trade position 2 takes the second, narrower set
        // (504 pixels in total against 520).
        for (int c = 0; c < 4; ++c)
            m_pSummaryGrid->SetColWidth(c, kWidths[m_nTradePosition == 2][c]);
    }
    if (m_pHistoryGrid) {
        static const int kDaily[16] = {59, 65, 65, 59, 74, 35, 60, 70, 60, 60, 60, 70, 70, 85, 85, 59};
        static const int kIntraday[16] = {59, 100, 100, 59, 74, 27, 48, 60, 55, 55, 50, 65, 65, 80, 80, 59};
        // Period types below 4 need wider entry and exit time columns and save the space
        // elsewhere. Both sets add up to 1036 pixels, so widening a column means narrowing
        // another.
        const int* widths = m_nPeriodType < 4 ? kIntraday : kDaily;
        const long rows = m_pHistoryGrid->GetNumberRows();
        // When all rows fit with 50 pixels to spare, no space is needed for a scroll bar, and four
        // columns share 16 more pixels. With rows 20 high, 10 of them need a grid higher than 250.
        const bool noScrollBar = m_pHistoryGrid->height() > m_pHistoryGrid->GetRowHeight(0) * rows + 50;
        for (int c = 0; c < 16; ++c) {
            const bool wider = noScrollBar && (c == 6 || c == 7 || c == 13 || c == 14);
            m_pHistoryGrid->SetColWidth(c, widths[c] + (wider ? 4 : 0));
        }
    }
}

void COptimizeReportDlg::OnLogicButtonPause()
{
    if (!m_pSummaryGrid || m_pSummaryGrid->GetNumberRows() == 0)
        return;
    const QString path = optimize_output::AskSaveFile(
        ProposedExportName(),
        QStringLiteral("Text Files(*.txt)|*.txt|Excel Files(*.xls)|.xls|Excel Files(*.csv)|.csv|Html Files(*.html)|.html||"));
    // The file is opened only after a path was chosen and the export reported success; a cancelled
    // dialog ends quietly.
    if (!path.isEmpty() && ExportReport(path))
        optimize_output::OpenSavedFile(path);
}

QString COptimizeReportDlg::ProposedExportName() const
{
    return GetPath_Local_Result(m_strPathChtUser, m_strChtTRNumber) + m_strStrategyName + m_strResultKey
        + QStringLiteral("_Report");
}

void COptimizeReportDlg::OnLogicButtonStop()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool printed = optimize_output::PrintWindow(this, 1095, 992);
    // Each override cursor is stacked and needs its own restore. It is taken off before the
    // message box, which would otherwise appear under the wait cursor.
    QApplication::restoreOverrideCursor();
    if (printed)
        AfxMessageBox(QStringLiteral("인쇄가 완료되었습니다"));
}

// The chart and the grids go before the base class takes the window down. Deleting a grid also
// removes it from its Qt parent, so it is not deleted twice, and the null pointers keep a late
// resize or layout from touching it.
void COptimizeReportDlg::OnDestroy()
{
    chart_dialogs::ReleaseDialogKeys(this);
    m_pChart.reset();
    delete m_pSummaryGrid;
    m_pSummaryGrid = nullptr;
    delete m_pHistoryGrid;
    m_pHistoryGrid = nullptr;
    CKDialog::OnDestroy();
}
