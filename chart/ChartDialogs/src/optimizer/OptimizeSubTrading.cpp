#include "ChartDialogs/OptimizeStrategyPages.h"

#include "ChartDialogs/OptimizeRunConfig.h"

#include "ChartDialogs/OptimizeIds.h"
#include "ChartDialogs/OptimizeMainDlg.h"

#include "ChartWidgets/ListCtrlEx.h"

#include <QComboBox>
#include <QListWidget>

using namespace optimize_ids;

COptimizeSubTrading::COptimizeSubTrading(QWidget* parent) : COptimizeStrategyPageBase(IDD_OPTIMIZE_SUB_TRADING, parent)
{
}

COptimizeSubTrading::~COptimizeSubTrading() = default;

BOOL COptimizeSubTrading::OnInitDialog()
{
    COptimizeStrategyPageBase::OnInitDialog();
    m_pSelList = BindDlgItem<QListWidget>(IDC_OPT_SEL_LIST);
    m_pListNames = BindDlgItem<QComboBox>(IDC_OPT_LIST_NAMES);
    if (m_pVarList) {
        const int w = std::max(100, m_pVarList->width());
        m_pVarList->InsertColumn(0, QStringLiteral("변수명"), 0, w / 2 - 6);
        m_pVarList->InsertColumn(1, QStringLiteral("설정값"), 0, w / 2 - 11);
        m_pVarList->SetListStatus(CListCtrlEx::LISTSTATUS_FIXED_NAMES);
    }
    if (m_pListNames)
        connect(m_pListNames, &QComboBox::activated, this, [this](int index) { SelectList(index); });
    return TRUE;
}

void COptimizeSubTrading::InitLogicProperty()
{
    if (m_bFilled)
        return;
    m_bFilled = true;
    FillTree();
    if (!m_pListNames)
        return;
    m_pListNames->clear();
    for (const optimize_config::TradingList& list : optimize_config::ReadTradingLists(ConfigFile()))
        m_pListNames->addItem(list.strName);
    if (m_pListNames->count() > 0)
        SelectList(0);
}

void COptimizeSubTrading::SelectList(int index)
{
    if (!m_pListNames || !m_pSelList || index < 0 || index >= m_pListNames->count())
        return;
    m_pListNames->setCurrentIndex(index);
    LoadSavedLogicList();
}

void COptimizeSubTrading::LoadSavedLogicList()
{
    m_pSelList->clear();
    m_arLogic.clear();
    const QList<optimize_config::TradingList> lists = optimize_config::ReadTradingLists(ConfigFile());
    const int index = m_pListNames->currentIndex();
    if (index < 0 || index >= lists.size())
        return;
    for (const optimize_config::ListedStrategy& entry : lists.at(index).items) {
        AppendRow(entry.strName, entry.nCheck != 0, 0);
        LoadLogicPropertyDB(entry.strName, 0);
        m_OptimizeLogic.nUseAndOr = 0;
        m_OptimizeLogic.strText.clear();
        m_arLogic.append(m_OptimizeLogic);
    }
    if (!m_arLogic.isEmpty()) {
        m_OptimizeLogic = m_arLogic.at(0);
        m_pSelList->setCurrentRow(0);
        ShowVariables(false);
    }
}

QString COptimizeSubTrading::GetTradingName() const
{
    return m_pListNames && m_pListNames->currentIndex() >= 0 ? m_pListNames->currentText() : QString();
}

tagOptimizeLogic COptimizeSubTrading::GetLogicTradingDB(int row) const
{
    tagOptimizeLogic logic = m_arLogic.value(row);
    logic.nUseAndOr = IsRowChecked(row) ? 1 : 0;
    return logic;
}

int COptimizeSubTrading::SaveLogicPropertyDlg()
{
    // This page has no signal-name or title boxes.
    m_OptimizeLogic.nShowSignalName = 0;
    m_OptimizeLogic.nShowTitle = 0;
    return 1;
}
