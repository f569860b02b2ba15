/*
 * Runs the optimizer page where a strategy's variables get their values and, when m_nUse is 0, the
 * start, end and step of their ranges. Setup makes the list's columns and fills the tree; choosing
 * a strategy loads it into m_OptimizeLogic, and the boxes and the list are filled from that
 * record, so loading must come before showing. SaveLogicPropertyDlg goes the other way: it reads
 * the cells back into the same record and stops at the first one it refuses.
 */
#include "ChartDialogs/OptimizeStrategyPages.h"

#include "ChartDialogs/OptimizeCombinations.h"
#include "ChartDialogs/OptimizeIds.h"
#include "ChartDialogs/OptimizeRunConfig.h"

#include "ChartKernel/ChartPaths.h"

#include "ChartWidgets/ListCtrlEx.h"

#include "optimizer/SettingPageFields.h"

#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "platform/PreTranslateChain.h"
#include "platform/Sound.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QTreeWidget>

using namespace optimize_ids;

namespace {

// A cell read as a decimal number; ok false for an empty cell.
double CellNumber(const QString& text, bool& ok)
{
    // Spaces alone count as empty. The flag lets the caller tell a missing number from a typed 0,
    // since both return 0.0.
    ok = !text.trimmed().isEmpty();
    return ok ? optimize_config::DecimalOf(text) : 0.0;
}

} // namespace

COptimizeSubVariable::COptimizeSubVariable(QWidget* parent)
    : COptimizeStrategyPageBase(IDD_OPTIMIZE_SUB_VARIABLE, parent)
{
}

COptimizeSubVariable::~COptimizeSubVariable() = default;

BOOL COptimizeSubVariable::OnInitDialog()
{
    COptimizeStrategyPageBase::OnInitDialog();
    // The formula view: 7 pixels right of the tree's width, from 2 pixels below the shape
    // list to 2 pixels above the variable list, up to 2 pixels inside the page.
    const QWidget* shape = GetDlgItem(IDC_OPT_SIGNAL_SHAPE);
    // QRect's corner points are inclusive, hence 3 for a gap of 2: a shape list whose bottom() is
    // 59 ends before pixel 60, so the view starts at 62. If one of the four controls is missing,
    // the view keeps the place it had.
    if (m_pFormulaView && m_pTree && m_pVarList && shape)
        m_pFormulaView->setGeometry(QRect(QPoint(m_pTree->width() + 7, shape->geometry().bottom() + 3),
                                          QPoint(width() - 3, m_pVarList->geometry().top() - 3)));
    // Only the Input pass reaches PreTranslateMessage; the other passes answer false at once. The
    // handler captures this, so it must not run after the page is gone.
    CPreTranslateChain::Register(this, [this](QWidget*, QEvent* event, CPreTranslateChain::Pass pass) {
        return pass == CPreTranslateChain::Pass::Input && PreTranslateMessage(event);
    });
    // This page is filled as it is made, not when its tab is chosen.
    InitLogicProperty();
    return TRUE;
}

BOOL COptimizeSubVariable::PreTranslateMessage(QEvent* event)
{
    return optimize_pages::IsEnterOrEscapeDown(event) ? TRUE : FALSE;
}

void COptimizeSubVariable::InitLogicProperty()
{
    if (m_pVarList) {
        // The floor of 100 keeps the column widths positive for a list that has no real width yet.
        // At w = 500 both layouts come to 483: 103 + 4 * 95 with ranges, 260 + 223 without.
        const int w = std::max(100, m_pVarList->width());
        if (m_nUse == 0) {
            m_pVarList->InsertColumn(0, QStringLiteral("변수명"), 0, w / 5 + 3);
            m_pVarList->InsertColumn(1, QStringLiteral("설정값"), 0, w / 5 - 5);
            m_pVarList->InsertColumn(2, QStringLiteral("시작"), 0, w / 5 - 5);
            m_pVarList->InsertColumn(3, QStringLiteral("종료"), 0, w / 5 - 5);
            m_pVarList->InsertColumn(4, QStringLiteral("증감"), 0, w / 5 - 5);
        } else {
            m_pVarList->InsertColumn(0, QStringLiteral("변수명"), 0, w / 2 + 10);
            m_pVarList->InsertColumn(1, QStringLiteral("설정값"), 0, w / 2 - 27);
        }
        m_pVarList->SetListStatus(CListCtrlEx::LISTSTATUS_FIXED_NAMES);
    }
    // The name is kept aside before FillTree runs and put back below if m_strSelectedName is empty
    // afterwards.
    m_strCurName = m_strSelectedName;
    const int inserted = FillTree();
    if (m_strSelectedName.isEmpty())
        m_strSelectedName = m_strCurName;
    // In the variable-setting use the strategy is the chart object's.
    if (m_pTree)
        m_pTree->setEnabled(m_nUse == 0);
    // With nothing in the tree no strategy is loaded, and the list keeps its columns without rows.
    if (inserted > 0) {
        LoadLogicPropertyDB(m_strSelectedName, StrategyKindOf(m_strSelectedName));
        LoadLogicPropertyDlg(m_strSelectedName, 0);
    }
}

BOOL COptimizeSubVariable::LoadLogicPropertyDB(const QString& name, int kind)
{
    // The description already held outlives the base's load, whether that succeeds or fails; the
    // text shown is thus not replaced by a reload.
    const QString description = m_OptimizeLogic.strText;
    const BOOL loaded = COptimizeStrategyPageBase::LoadLogicPropertyDB(name, kind);
    m_OptimizeLogic.strText = description;
    return loaded;
}

BOOL COptimizeSubVariable::LoadLogicPropertyDB()
{
    QString name;
    int kind = 0;
    // Without a selection in the tree, the last chosen name is loaded instead, with its kind
    // looked up.
    if (!TreeSelection(name, kind)) {
        name = m_strSelectedName;
        kind = StrategyKindOf(name);
    }
    const BOOL loaded = LoadLogicPropertyDB(name, kind);
    m_OptimizeLogic.nUseAndOr = 0;
    return loaded;
}

void COptimizeSubVariable::OnTreeStrategy(const QString& name, int kind)
{
    m_strSelectedName = name;
    m_strCurName = name;
    LoadLogicPropertyDB(name, kind);
    LoadLogicPropertyDlg(name, 0);
}

void COptimizeSubVariable::LoadLogicPropertyDlg(const QString&, int signalOnly)
{
    // A signal-only refresh leaves the variable list alone, so values typed there but not yet
    // saved stay in their cells.
    if (signalOnly) {
        if (auto* nameBox = qobject_cast<QLineEdit*>(GetDlgItem(IDC_OPT_NAME)))
            nameBox->setText(m_OptimizeLogic.strLogicName);
        ShowSignal(m_nSignalKind);
        return;
    }
    // A strategy shown whole starts at the buy entry.
    ShowSignal(0);
    ShowFlags();
    if (auto* description = qobject_cast<QLineEdit*>(GetDlgItem(IDC_OPT_DESCRIPTION)))
        description->setText(m_OptimizeLogic.strText);
    if (!m_pVarList)
        return;
    m_pVarList->DeleteAllItems();
    m_pVarList->InitCellMA_PRCCombo();
    // The count comes from the loaded record and is held to 0..10 before it indexes FuncParam: 12
    // shows ten rows, -1 none.
    const int count = qBound(0, m_OptimizeLogic.nParamCount, 10);
    for (int row = 0; row < count; ++row) {
        const tagFuctionParam& param = m_OptimizeLogic.FuncParam[row];
        if (param.nType == 2 || param.nType == 3)
            m_pVarList->SetCellMA_PRCCombo(row, 1, param.nType == 2 ? 1 : 0);
        // A type that isn't stepped gets blank range cells. SaveLogicPropertyDlg relies on this,
        // because it refuses text in those cells for the unstepped types 0 to 3.
        const bool stepped = optimize_combos::IsStepped(param.nType);
        auto range = [&](double value) { return stepped ? optimize_combos::CellText(param.nType, value) : QString(); };
        SetVarListItem(row, param.strName, optimize_combos::CellText(param.nType, param.dValue), range(param.dStart),
                       range(param.dEnd), range(param.dIncrement));
    }
}

void COptimizeSubVariable::SetVarListItem(int row, const QString& name, const QString& value, const QString& start,
                                          const QString& end, const QString& step)
{
    if (!m_pVarList)
        return;
    m_pVarList->InsertItem(row, name);
    m_pVarList->SetItemText(row, 0, name);
    m_pVarList->SetItemText(row, 1, value);
    // The variable-setting use has no start, end and step columns.
    if (m_nUse != 0)
        return;
    m_pVarList->SetItemText(row, 2, start);
    m_pVarList->SetItemText(row, 3, end);
    m_pVarList->SetItemText(row, 4, step);
}

int COptimizeSubVariable::SaveLogicPropertyDlg()
{
    ReadFlags();
    tagOptimizeLogic& logic = m_OptimizeLogic;
    const int count = qBound(0, logic.nParamCount, 10);
    // Returns 0 so that a caller can tell the user and fail the save in one statement; the name
    // replaces %1 in the message.
    auto refuse = [this](const QString& format, const QString& name) {
        MessageBeep(0xFFFFFFFF);
        MessageBox(this, format.arg(name), QString(), MB_OK);
        return 0;
    };
    // Each row is stored as it is read, so a refusal at row 2 leaves rows 0 and 1 already changed
    // in m_OptimizeLogic. Without a list the loop is skipped and the save succeeds.
    for (int row = 0; m_pVarList && row < count && row < m_pVarList->GetItemCount(); ++row) {
        tagFuctionParam& param = logic.FuncParam[row];
        const QString name = m_pVarList->GetItemText(row, 0);
        if (!ReadValueCell(param, m_pVarList->GetItemText(row, 1)))
            return refuse(QStringLiteral("변수%1의 값을 입력하세요"), name);
        // This use has only the name and value columns, so the range members keep what they held.
        if (m_nUse != 0)
            continue;
        // The order must match columns 2, 3 and 4 and the message arrays: i = 1 reads column 3,
        // reports the end value and writes dEnd.
        double* const range[] = {&param.dStart, &param.dEnd, &param.dIncrement};
        if (optimize_combos::IsStepped(param.nType)) {
            const QString missing[] = {QStringLiteral("변수%1의 시작값을 입력하세요"),
                                       QStringLiteral("변수%1의 종료값을 입력하세요"),
                                       QStringLiteral("변수%1의 증가값을 입력하세요")};
            for (int i = 0; i < 3; ++i) {
                bool ok = false;
                const double number = CellNumber(m_pVarList->GetItemText(row, 2 + i), ok);
                if (!ok)
                    return refuse(missing[i], name);
                *range[i] = number;
            }
        } else if (param.nType >= 0 && param.nType <= 3) {
            const QString unused[] = {QStringLiteral("변수%1의 시작값은 적용되지 않습니다"),
                                      QStringLiteral("변수%1의 종료값은 적용되지 않습니다"),
                                      QStringLiteral("변수%1의 증가값은 적용되지 않습니다")};
            for (int i = 0; i < 3; ++i) {
                // The refused cell is cleared first, so the next save gets past it. With text in
                // both start and end, the first save refuses the start, the second the end, and
                // the third goes on.
                if (!m_pVarList->GetItemText(row, 2 + i).isEmpty()) {
                    m_pVarList->SetItemText(row, 2 + i, QString());
                    return refuse(unused[i], name);
                }
                *range[i] = 0;
            }
        }
    }
    return 1;
}
