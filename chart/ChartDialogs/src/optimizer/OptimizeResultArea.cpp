// The optimizer dialog's result area: the result grid and its buttons.
#include "ChartDialogs/OptimizeResultArea.h"

#include "ChartDialogs/OptimizeIds.h"
#include "ChartDialogs/OptimizeMainDlg.h"
#include "ChartDialogs/OptimizeOutput.h"
#include "ChartDialogs/OptimizeReportDlg.h"
#include "ChartDialogs/OptimizeResultGrid.h"
#include "ChartDialogs/OptimizeSettingPages.h"
#include "ChartDialogs/OptimizeStrategyPages.h"

#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/ChartPaths.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/ValueFormat.h"
#include "ChartWidgets/MyCug.h"

#include "platform/MessageBox.h"
#include "platform/Sound.h"
#include "platform/Window.h"

#include <QPushButton>

using namespace optimize_ids;

namespace {

const QString kBusy = QStringLiteral("작업 진행중입니다 잠시만 기다리세요");

COptimizeResultGrid::ValueSet ToValueSet(const tagVarParam1& values)
{
    COptimizeResultGrid::ValueSet set{};
    std::copy(std::begin(values.dValue), std::end(values.dValue), set.begin());
    return set;
}

} // namespace

struct COptimizeResultArea::Impl {
    COptimizeResultGrid grid;
    bool expanded = true;
    int heightDiff = -1;

    // A run is active: the beep and the message.
    static bool RefusedWhileRunning(const COptimizeMainDlg& dialog)
    {
        if (dialog.GetRunState() != COptimizeMainDlg::RUN_RUNNING)
            return false;
        MessageBeep(0xFFFFFFFF);
        AfxMessageBox(kBusy);
        return true;
    }
    // The highlighted row of an operation on one result; -1 after the message that refuses
    // it (a run active, no rows, no highlight).
    int ChosenRow(const COptimizeMainDlg& dialog) const
    {
        if (RefusedWhileRunning(dialog))
            return -1;
        const int row = grid.HighlightedRow();
        if (row >= 0 && row < grid.RowCount())
            return row;
        AfxMessageBox(grid.RowCount() == 0 ? QStringLiteral("결과 목록이 존재 하지 않습니다")
                                           : QStringLiteral("결과 행을 먼저 선택하세요"));
        return -1;
    }
};

COptimizeResultArea::COptimizeResultArea(COptimizeMainDlg& dialog) : m_dialog(dialog), m_pImpl(new Impl) {}

COptimizeResultArea::~COptimizeResultArea()
{
    delete m_pImpl;
}

void COptimizeResultArea::Create()
{
    QWidget* frame = m_dialog.GetDlgItem(IDC_OPT_RESULT_FRAME);
    if (frame && !m_pImpl->grid.Grid())
        m_pImpl->grid.Create(frame, QRect(QPoint(0, 0), frame->size()));
    // The dialog opens folded.
    if (m_pImpl->expanded)
        ChangeDlgSize();
}

int COptimizeResultArea::AddResultRow(const QString& label, const QStringList& cells, const tagVarParam1& values)
{
    return m_pImpl->grid.AddRow(label, cells, ToValueSet(values));
}

void COptimizeResultArea::Clear()
{
    m_pImpl->grid.Clear();
}

int COptimizeResultArea::RowCount() const
{
    return m_pImpl->grid.RowCount();
}

QString COptimizeResultArea::CellText(int row, int column) const
{
    return m_pImpl->grid.CellText(row, column);
}

tagVarParam1 COptimizeResultArea::GetValueSet(int row) const
{
    tagVarParam1 values;
    const COptimizeResultGrid::ValueSet set = m_pImpl->grid.ValueSetOfRow(row);
    std::copy(set.begin(), set.end(), std::begin(values.dValue));
    return values;
}

int COptimizeResultArea::HighlightedRow() const
{
    return m_pImpl->grid.HighlightedRow();
}

void COptimizeResultArea::InitSortingStatus(int redraw)
{
    m_pImpl->grid.InitSortingStatus(redraw);
}

void COptimizeResultArea::SetRedraw(bool on)
{
    if (MyCug* grid = m_pImpl->grid.Grid()) {
        grid->EnableUpdate(on ? TRUE : FALSE);
        if (on)
            grid->RedrawAll();
    }
}

void COptimizeResultArea::ChangeDlgSize()
{
    Impl& d = *m_pImpl;
    if (d.heightDiff < 0) {
        QWidget* mark = m_dialog.GetDlgItem(IDC_OPT_RESULT_MARK);
        d.heightDiff = mark ? std::max(0, m_dialog.height() - mark->geometry().top() - 2) : 0;
    }
    d.expanded = !d.expanded;
    m_dialog.resize(m_dialog.width(), m_dialog.height() + (d.expanded ? d.heightDiff : -d.heightDiff));
    if (auto* button = qobject_cast<QPushButton*>(m_dialog.GetDlgItem(IDC_OPT_DETAIL)); button && !m_dialog.m_nVariableSetting)
        button->setText(d.expanded ? QStringLiteral("간단히△") : QStringLiteral("자세히▽"));
    Resize();
}

bool COptimizeResultArea::IsExpanded() const
{
    return m_pImpl->expanded;
}

void COptimizeResultArea::Resize()
{
    QWidget* frame = m_dialog.GetDlgItem(IDC_OPT_RESULT_FRAME);
    if (MyCug* grid = m_pImpl->grid.Grid(); grid && frame)
        grid->setGeometry(QRect(QPoint(0, 0), frame->size()));
}

BOOL COptimizeResultArea::OnCommand(UINT id)
{
    switch (id) {
    case IDC_OPT_SYMBOL: OnLogicButtonSymbol(); return TRUE;
    case IDC_OPT_CLEAR: OnLogicButtonClear(); return TRUE;
    case IDC_OPT_REPORT: OnLogicButtonReport(); return TRUE;
    case IDC_OPT_SAVE: OnLogicButtonSave(); return TRUE;
    case IDC_OPT_PRINT: OnLogicButtonPrint(); return TRUE;
    default: return FALSE;
    }
}

LRESULT COptimizeResultArea::OnGridMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_MYCUG_READONLY_PRESSED && wParam == 1) {
        m_pImpl->grid.SelectRow(int(HIWORD(DWORD(lParam))));
        return 1;
    }
    if (message == WM_MYCUG_HEAD_RELEASED) {
        const int tab = m_dialog.GetSelectedTab();
        if ((tab == COptimizeMainDlg::TAB_VARIABLE || tab == COptimizeMainDlg::TAB_STRATEGY) && RowCount() > 0)
            m_pImpl->grid.OnHeadingClick(int(wParam));
        return 1;
    }
    return 0;
}

COptimizeResultGrid& COptimizeResultArea::Grid()
{
    return m_pImpl->grid;
}

void COptimizeResultArea::OnLogicButtonSymbol()
{
    const int row = m_pImpl->ChosenRow(m_dialog);
    if (row < 0)
        return;
    const QString label = CellText(row, 0);
    QString name = label;
    if (const qsizetype bracket = label.indexOf(u'('); bracket >= 0)
        name = label.left(bracket);
    tagOptimizeSymbolInd record;
    const int tab = m_dialog.GetSelectedTab();
    if (tab == COptimizeMainDlg::TAB_VARIABLE && m_dialog.VariablePage()) {
        name = label;
        static_cast<tagOptimizeLogic&>(record) = m_dialog.VariablePage()->m_OptimizeLogic;
    } else if (tab == COptimizeMainDlg::TAB_STRATEGY && m_dialog.StrategyPage()) {
        // A strategy whose file cannot be read is not shown (the page has said why).
        if (!m_dialog.StrategyPage()->LoadLogicPropertyDB(name, 0))
            return;
        static_cast<tagOptimizeLogic&>(record) = m_dialog.StrategyPage()->m_OptimizeLogic;
    }
    // The row's own value set, wherever sorting has put the row.
    const tagVarParam1 values = GetValueSet(row);
    for (int i = 0; i < std::clamp(record.nParamCount, 0, 10); ++i)
        record.FuncParam[i].dValue = values.dValue[i];
    if (m_dialog.ConfigPage())
        record.Setup = m_dialog.ConfigPage()->m_OptimizeSetup;
    if (m_dialog.StoplossPage())
        record.Payoff = m_dialog.StoplossPage()->m_OptimizePayoff;
    const std::u16string text = name.toStdU16String();
    SendMessage(m_dialog.GetChartWnd(), WM_CHART_OPTIMIZE_SHOW_SYMBOL, reinterpret_cast<WPARAM>(text.c_str()),
                reinterpret_cast<LPARAM>(&record));
}

void COptimizeResultArea::OnLogicButtonClear()
{
    if (Impl::RefusedWhileRunning(m_dialog))
        return;
    Clear();
    SendMessage(m_dialog.GetChartWnd(), WM_CHART_OPTIMIZE_CLEAR, 0, 0);
}

void COptimizeResultArea::OnLogicButtonReport()
{
    const int row = m_pImpl->ChosenRow(m_dialog);
    if (row < 0)
        return;
    const QString label = CellText(row, 0);
    const bool trading = m_dialog.GetSelectedTab() == COptimizeMainDlg::TAB_TRADING;
    COptimizeReportDlg report;
    report.SetPathChtSys(m_dialog.GetPathChtSys());
    report.SetPathChtUser(m_dialog.GetPathChtUser());
    report.SetChtTRNumber(m_dialog.GetChtTRNumber());
    const qsizetype bracket = label.indexOf(u'(');
    if (bracket > 0)
        report.m_strStrategyName = label.left(bracket);
    else if (m_dialog.m_strStrategyName.isEmpty() || trading)
        report.m_strStrategyName = label;
    else
        report.m_strStrategyName = m_dialog.m_strStrategyName;
    report.m_strResultKey = label;
    report.m_strPeriodText = m_dialog.m_strPeriodText;
    report.m_strItemName = trading ? label : m_dialog.m_strItemName;
    if (const CPacketMemory* store = m_dialog.m_pPacketMemory[0])
        report.m_strDateRange = GetXPacketStringOfFormat(store->GetFirstValue(PDT_DATETIME), 18, 0, 0) + u'~'
            + GetXPacketStringOfFormat(store->GetLastValue(PDT_DATETIME), 18, 0, 0);
    report.m_nPeriodType = m_dialog.m_nPeriodType == 0 ? 1 : m_dialog.m_nPeriodType;
    report.m_nPriceFormat = m_dialog.m_nPriceFormat;
    const tagOptimizeSetup setup = m_dialog.ConfigPage() ? m_dialog.ConfigPage()->m_OptimizeSetup : m_dialog.m_OptimizeSetup;
    report.m_nTradePosition = setup.TradePosition;
    report.m_strFeeText = QString::asprintf("%g", setup.TradeFeeType == 0 ? setup.TradeFee1 : setup.TradeFee2)
        + (setup.TradeFeeType == 0 ? QStringLiteral("%") : QString());
    report.m_strTaxText =
        QString::asprintf("%g%%", setup.TradeSlippageType == 0 ? setup.TradeSlippage1 : setup.TradeSlippage2);
    optimize_output::RunReport(report);
}

void COptimizeResultArea::OnLogicButtonSave()
{
    if (Impl::RefusedWhileRunning(m_dialog) || RowCount() == 0)
        return;
    const QString proposed =
        GetPath_Local_Result(m_dialog.GetPathChtUser(), m_dialog.GetChtTRNumber()) + QStringLiteral("OptResultList");
    const QString path = optimize_output::AskSaveFile(
        proposed,
        QStringLiteral("Text Files(*.txt)|*.txt|Excel Files(*.xls)|.xls|Excel Files(*.csv)|.csv|Html Files(*.html)|.html||"));
    if (!path.isEmpty() && m_pImpl->grid.ExportList(path, m_dialog.m_strStrategyName))
        optimize_output::OpenSavedFile(path);
}

bool COptimizeResultArea::OnLogicButtonPrint()
{
    if (Impl::RefusedWhileRunning(m_dialog) || RowCount() == 0)
        return false;
    QString title = QStringLiteral("다중 전략 시뮬레이션 결과");
    if (COptimizeSubVariable* page = m_dialog.VariablePage(); page && page->GetTreeItemCount() == 1)
        title = page->GetSelectedItemName();
    return m_pImpl->grid.PrintList(title, optimize_output::ListPrintFile());
}
