#pragma once

#include "ChartDialogs/KDialog.h"

#include "FormulaCalc/OptimizeRecords.h"

#include "platform/Export.h"

#include <QFont>
#include <QList>
#include <QString>

#include <memory>

class IPreviewChart;
class MyCug;
class QComboBox;

// The trading-result report of one optimizer result: the summary of the result read from
// "OptimizeSummary.ors", its trades from "OptimizeHistory.oth" (both in the run's folder
// below the user's result folder), seven analysis charts of the trades and the export of
// both grids. The opener sets the paths and the public fields, then runs it modally; the
// report never writes the result files.
class KAVRA_EXPORT COptimizeReportDlg : public CKDialog {
public:
    static constexpr UINT kTemplateId = 25046;

    explicit COptimizeReportDlg(QWidget* parent = nullptr);
    ~COptimizeReportDlg() override;

    void SetPathChtSys(const QString& path) { m_strPathChtSys = path; }
    void SetPathChtUser(const QString& path) { m_strPathChtUser = path; }
    void SetChtTRNumber(const QString& trNumber) { m_strChtTRNumber = trNumber; }

    int DoModal() override;
    BOOL OnInitDialog() override;
    void OnCommand(UINT id) override;
    void OnDestroy() override;

    // ---- what the report shows
    // Shows the result the public fields name (key, trade position) from the files: the
    // header, both grids, the trades and the profit chart, as the report opens with them;
    // nothing of the result shown before stays.
    void ShowResult();
    // The header line "※ item - strategy(주기:period, 변수:key without brackets), 기간:...".
    QString HeaderText() const;
    void InitFontSize();
    void InitUGridSummary();
    void InitUGridHistory();
    void LoadGridSummaryInfos();
    void LoadGridHistoryInfos();
    void AddSummaryData2Grid(tagOptimizeSummary summary);
    // A trade in the history grid's row (-1: a new last row; rows up to it made as needed).
    void AddHistoryData2Grid(tagOptResultSubHistory trade, long row = -1);
    // The grids' column widths for the frames' sizes.
    void ApplyLayout();

    // ---- the analysis chart
    void InitPreviewCtrl();
    void OnSelchangeComboGraphType();
    void ChangePreviewCtrl(int type);
    void InitGraphProperty(int kind, const QString& title, int barMargin, int decimals, int yLayerA, int yLayerB);
    void ChangeGraphData(int type);
    void LoadChartHistoryInfos();
    void AddHistoryData2Chart(tagOptResultSubHistory trade, int pnlBlock, int pnlObject, int cumBlock, int cumObject);

    // ---- the buttons
    // "저장": asks for a file and writes both grids in the form of its extension.
    void OnLogicButtonPause();
    // "인쇄": prints the window; "인쇄가 완료되었습니다" only when the printing succeeded.
    void OnLogicButtonStop();
    // Writes both grids to path in the form its extension names ("xls", "html", "csv",
    // "txt", any other: text without separators; the extension compared without case);
    // false when the file could not be written.
    bool ExportReport(const QString& path) const;
    // The text forms (separator "," for csv, a tab, or none) and the page, as written.
    QString ReportText(const QString& separator, bool csv) const;
    QString ReportHtml() const;
    // The proposed file name "%s%s%s_Report" of the result folder, strategy and key.
    QString ProposedExportName() const;

    // The run's folder and its files.
    QString ResultFolder() const;
    QString ResultFile(const QString& name) const;

    MyCug* SummaryGrid() const { return m_pSummaryGrid; } // test seam
    MyCug* HistoryGrid() const { return m_pHistoryGrid; } // test seam
    IPreviewChart* Chart() const { return m_pChart.get(); } // test seam
    QComboBox* GraphTypeList() const { return m_pGraphType; } // test seam
    const QList<tagOptResultSubHistory>& LongTrades() const { return m_arLongTrades; } // test seam
    const QList<tagOptResultSubHistory>& ShortTrades() const { return m_arShortTrades; } // test seam
    double RunningCumProfit() const { return m_dCumProfit; } // test seam

    // ---- set by the opener
    QString m_strStrategyName;  // the run's folder name
    QString m_strResultKey;     // the result's label
    QString m_strPeriodText;
    QString m_strItemName;
    QString m_strDateRange;
    int m_nPeriodType = 4;      // below 4 intraday
    int m_nPriceFormat = 1;
    int m_nTradePosition = 0;   // 0 long, 1 short, 2 both
    QString m_strFeeText;
    QString m_strTaxText;

protected:
    void resizeEvent(QResizeEvent* event) override;
    // The skinned frame, and white inside it.
    void paintEvent(QPaintEvent* event) override;

private:
    // A grid over the frame, with its heading rows and columns and no rows; null when it
    // cannot be made.
    MyCug* MakeReportGrid(UINT frameId, UINT gridId, int headingRows, int columns);
    // A cell of the summary.
    void SetSectionTitle(long row, const QString& text);
    void SetBlockTitle(long row, const QString& text);
    void SetLabel(int col, long row, const QString& text, const QString& description);
    void SetSigned(int col, long row, double value, const QString& text);
    void SetPlain(int col, long row, const QString& text);
    void JoinEmpty(long row);
    // One section of 20 rows from its first row; side 0 long, 1 short, 2 both.
    void AddSummarySection(long first, int side, const tagOptimizeSummary& s);
    QString MoneyText(double value) const;
    QString DateText(double value) const;

    QString m_strPathChtSys;
    QString m_strPathChtUser;
    QString m_strChtTRNumber;

    std::unique_ptr<IPreviewChart> m_pChart;
    double m_dCumProfit;
    MyCug* m_pSummaryGrid = nullptr;
    MyCug* m_pHistoryGrid = nullptr;
    QComboBox* m_pGraphType = nullptr;
    QFont m_fontHeader;
    QFont m_fontTitle;
    QFont m_fontCell;
    QFont m_fontBlock;
    QList<tagOptResultSubHistory> m_arLongTrades;
    QList<tagOptResultSubHistory> m_arShortTrades;
};
