#include "ChartDialogs/OptimizeStrategyPages.h"

#include "ChartDialogs/OptimizeCombinations.h"
#include "ChartDialogs/OptimizeIds.h"
#include "ChartDialogs/OptimizeRunConfig.h"

#include "ChartKernel/ChartPaths.h"

#include "ChartWidgets/ListCtrlEx.h"

#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "platform/Sound.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QTreeWidget>

using namespace optimize_ids;

namespace {

// A cell read as a decimal number; ok false for an empty cell.
double CellNumber(const QString& text, bool& ok)
{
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
    if (m_pVarList) {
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
    // The tree is filled now, not when the tab is chosen.
    m_strCurName = m_strSelectedName;
    const int inserted = FillTree();
    if (m_strSelectedName.isEmpty())
        m_strSelectedName = m_strCurName;
    if (m_pTree)
        m_pTree->setEnabled(m_nUse == 0);
    if (inserted > 0) {
        const bool user = QFileInfo::exists(
            ResolvePath(GetPath_Logic_Optimize(m_strPathChtUser) + m_strSelectedName + QStringLiteral(".opt")));
        LoadLogicPropertyDB(m_strSelectedName, user ? 1 : 0);
        LoadLogicPropertyDlg(m_strSelectedName, 0);
    }
    return TRUE;
}

void COptimizeSubVariable::OnTreeStrategy(const QString& name, int kind)
{
    m_strSelectedName = name;
    LoadLogicPropertyDB(name, kind);
    LoadLogicPropertyDlg(name, 0);
}

void COptimizeSubVariable::LoadLogicPropertyDlg(const QString&, int signalOnly)
{
    if (signalOnly)
        ShowSignal(m_nSignalKind);
    else
        ShowVariables(m_nUse == 0);
}

int COptimizeSubVariable::SaveLogicPropertyDlg()
{
    ReadFlags();
    tagOptimizeLogic& logic = m_OptimizeLogic;
    const int count = qBound(0, logic.nParamCount, 10);
    auto refuse = [this](const QString& format, const QString& name) {
        MessageBeep(0xFFFFFFFF);
        MessageBox(this, format.arg(name), QString(), MB_OK);
        return 0;
    };
    for (int row = 0; m_pVarList && row < count && row < m_pVarList->GetItemCount(); ++row) {
        tagFuctionParam& param = logic.FuncParam[row];
        const QString name = m_pVarList->GetItemText(row, 0);
        if (!ReadValueCell(param, m_pVarList->GetItemText(row, 1)))
            return refuse(QStringLiteral("변수%1의 값을 입력하세요"), name);
        if (m_nUse != 0)
            continue;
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
