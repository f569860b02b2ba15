#include "ChartDialogs/OptimizeStrategyPages.h"

#include "optimizer/OptimizeRunConfig.h"

#include "ChartDialogs/OptimizeIds.h"
#include "ChartDialogs/OptimizeMainDlg.h"

#include "ChartKernel/ChartPaths.h"

#include "ChartWidgets/ListCtrlEx.h"

#include "platform/MessageBox.h"
#include "platform/Paths.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QTreeWidget>

using namespace optimize_ids;

COptimizeSubStrategy::COptimizeSubStrategy(QWidget* parent)
    : COptimizeStrategyPageBase(IDD_OPTIMIZE_SUB_STRATEGY, parent)
{
}

COptimizeSubStrategy::~COptimizeSubStrategy() = default;

BOOL COptimizeSubStrategy::OnInitDialog()
{
    COptimizeStrategyPageBase::OnInitDialog();
    m_pSelList = BindDlgItem<QListWidget>(IDC_OPT_SEL_LIST);
    if (m_pVarList) {
        const int w = std::max(100, m_pVarList->width());
        m_pVarList->InsertColumn(0, QStringLiteral("변수명"), 0, w / 2 - 5);
        m_pVarList->InsertColumn(1, QStringLiteral("설정값"), 0, w / 2 - 13);
        m_pVarList->SetListStatus(CListCtrlEx::LISTSTATUS_FIXED_NAMES);
    }
    if (m_pSelList) {
        connect(m_pSelList, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
            const int row = m_pSelList->row(item);
            if (row >= 0 && row < m_arLogic.size()) {
                m_arLogic[row].nUseAndOr = item->checkState() == Qt::Checked ? 1 : 0;
                SaveSelectedLogicList();
            }
        });
        connect(m_pSelList, &QListWidget::currentRowChanged, this, [this](int row) {
            if (row < 0 || row >= m_arLogic.size() || row == m_nCurRow)
                return;
            SaveLogicPropertyDlg();
            m_nCurRow = row;
            m_OptimizeLogic = m_arLogic.at(row);
            ShowVariables(false);
        });
    }
    return TRUE;
}

void COptimizeSubStrategy::InitLogicProperty()
{
    if (m_bFilled)
        return;
    m_bFilled = true;
    FillTree();
    LoadSavedLogicList();
}

void COptimizeSubStrategy::LoadSavedLogicList()
{
    if (!m_pSelList)
        return;
    const QSignalBlocker blocker(m_pSelList);
    m_pSelList->clear();
    m_arLogic.clear();
    for (const optimize_config::ListedStrategy& row : optimize_config::ReadStrategyList(ConfigFile())) {
        const bool user = IsLogicFileName(row.strName)
                          && QFileInfo::exists(ResolvePath(GetPath_Logic_Optimize(m_strPathChtUser) + row.strName
                                                           + QStringLiteral(".opt")));
        auto* item = new QListWidgetItem(row.strName, m_pSelList);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(row.nCheck ? Qt::Checked : Qt::Unchecked);
        item->setData(Qt::UserRole, user ? 1 : 0);
        LoadLogicPropertyDB(row.strName, user ? 1 : 0);
        m_OptimizeLogic.nUseAndOr = row.nCheck;
        m_arLogic.append(m_OptimizeLogic);
    }
    if (!m_arLogic.isEmpty()) {
        m_nCurRow = 0;
        m_OptimizeLogic = m_arLogic.at(0);
        m_pSelList->setCurrentRow(0);
        ShowVariables(false);
    }
}

void COptimizeSubStrategy::SaveSelectedLogicList()
{
    QList<optimize_config::ListedStrategy> rows;
    for (int row = 0; m_pSelList && row < m_pSelList->count(); ++row)
        rows.append({m_pSelList->item(row)->text(), m_pSelList->item(row)->checkState() == Qt::Checked ? 1 : 0});
    optimize_config::WriteStrategyList(ConfigFile(), rows);
}

BOOL COptimizeSubStrategy::AddStrategy(const QString& name, int kind)
{
    if (!m_pSelList)
        return FALSE;
    for (int row = 0; row < m_pSelList->count(); ++row) {
        if (m_pSelList->item(row)->text() == name) {
            MessageBox(this, QStringLiteral("이미 존재하는 전략식입니다"), QString(), MB_OK);
            return FALSE;
        }
    }
    {
        const QSignalBlocker blocker(m_pSelList);
        auto* item = new QListWidgetItem(name, m_pSelList);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
        item->setData(Qt::UserRole, 0);
    }
    LoadLogicPropertyDB(name, kind);
    m_arLogic.append(m_OptimizeLogic);
    m_nCurRow = int(m_arLogic.size()) - 1;
    SaveSelectedLogicList();
    if (m_pMainDlg)
        m_pMainDlg->EnableRunButton(1);
    return TRUE;
}

void COptimizeSubStrategy::RemoveRow(int row)
{
    if (!m_pSelList || row < 0 || row >= m_pSelList->count())
        return;
    {
        const QSignalBlocker blocker(m_pSelList);
        delete m_pSelList->takeItem(row);
    }
    m_arLogic.removeAt(row);
    SaveSelectedLogicList();
    if (m_arLogic.isEmpty()) {
        m_nCurRow = -1;
        if (m_pMainDlg)
            m_pMainDlg->EnableRunButton(0);
        return;
    }
    m_nCurRow = 0;
    m_OptimizeLogic = m_arLogic.at(0);
    ShowVariables(false);
}

void COptimizeSubStrategy::SetRowCheck(int row, bool check)
{
    if (m_pSelList && row >= 0 && row < m_pSelList->count())
        m_pSelList->item(row)->setCheckState(check ? Qt::Checked : Qt::Unchecked);
}

int COptimizeSubStrategy::GetSelListCount(int checkedOnly) const
{
    if (!m_pSelList)
        return 0;
    if (checkedOnly != 1)
        return m_pSelList->count();
    int count = 0;
    for (int row = 0; row < m_pSelList->count(); ++row)
        count += IsRowChecked(row) ? 1 : 0;
    return count;
}

bool COptimizeSubStrategy::IsRowChecked(int row) const
{
    return m_pSelList && row >= 0 && row < m_pSelList->count() && m_pSelList->item(row)->checkState() == Qt::Checked;
}

tagOptimizeLogic COptimizeSubStrategy::GetLogicStrategyDB(int row) const
{
    return m_arLogic.value(row);
}

int COptimizeSubStrategy::SaveLogicPropertyDlg()
{
    if (m_nCurRow < 0 || m_nCurRow >= m_arLogic.size()
        || m_arLogic.at(m_nCurRow).strLogicName != m_OptimizeLogic.strLogicName)
        return 0;
    for (int row = 0; m_pVarList && row < m_OptimizeLogic.nParamCount && row < m_pVarList->GetItemCount(); ++row) {
        tagFuctionParam& param = m_OptimizeLogic.FuncParam[row];
        const QString text = m_pVarList->GetItemText(row, 1);
        if (param.nType == 2 || param.nType == 3) {
            const int index = int((param.nType == 2 ? CListCtrlEx::MovingAverageNames() : CListCtrlEx::PriceNames())
                                      .indexOf(text));
            if (index >= 0)
                param.dValue = index;
        } else {
            param.dValue = std::strtod(text.trimmed().toLatin1().constData(), nullptr);
        }
    }
    m_arLogic[m_nCurRow] = m_OptimizeLogic;
    return 1;
}
