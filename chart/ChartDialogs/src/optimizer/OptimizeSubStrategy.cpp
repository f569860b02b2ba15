/*
 * Keeps the list of strategies chosen for an optimize run, together with the values edited for
 * each. Row n of m_pSelList and entry n of m_arLogic describe the same strategy, so rows are added
 * and removed in both. m_OptimizeLogic is the working copy of the strategy on show and m_nCurRow
 * the row it belongs to, or -1; SaveLogicPropertyDlg copies it back into that row. Names and check
 * marks go to the config file as the list changes, while edited values stay in m_arLogic.
 */
#include "ChartDialogs/OptimizeStrategyPages.h"

#include "ChartDialogs/OptimizeRunConfig.h"

#include "ChartDialogs/OptimizeIds.h"
#include "ChartDialogs/OptimizeMainDlg.h"

#include "ChartKernel/ChartPaths.h"

#include "ChartWidgets/ListCtrlEx.h"

#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "platform/Profile.h"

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
        // The two columns share the width less a margin, with 100 as the least: that width gives
        // columns of 45 and 37.
        const int w = std::max(100, m_pVarList->width());
        m_pVarList->InsertColumn(0, QStringLiteral("변수명"), 0, w / 2 - 5);
        m_pVarList->InsertColumn(1, QStringLiteral("설정값"), 0, w / 2 - 13);
        m_pVarList->SetListStatus(CListCtrlEx::LISTSTATUS_FIXED_NAMES);
    }
    if (m_pSelList) {
        connect(m_pSelList, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
            const int row = m_pSelList->row(item);
            // AddStrategy puts a row into the list before its record joins m_arLogic; a change
            // reported in between has no record yet and is passed over.
            if (row >= 0 && row < m_arLogic.size()) {
                // The shown row's working record takes the state too, or keeping its edits
                // would bring the old one back.
                m_arLogic[row].nUseAndOr = item->checkState() == Qt::Checked ? 1 : 0;
                if (row == m_nCurRow)
                    m_OptimizeLogic.nUseAndOr = m_arLogic.at(row).nUseAndOr;
                ModifySelectedLogicList(row, m_arLogic.at(row).nUseAndOr);
            }
        });
        ConnectRowChoice(m_arLogic, m_nCurRow, [this] { SaveLogicPropertyDlg(); });
    }
    InitSelectionList();
    return TRUE;
}

// Fills the page once. A second call returns at the flag, so coming back to the page does not
// replace the edited records with what the file holds.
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
    // Without the blocker, filling the rows would report item changes and write check marks back
    // to the file while it is being loaded.
    const QSignalBlocker blocker(m_pSelList);
    m_pSelList->clear();
    m_arLogic.clear();
    for (const optimize_config::ListedStrategy& row : optimize_config::ReadStrategyList(ConfigFile())) {
        SetElmSelListItem(GetSelListCount(0), row.strName, row.nCheck != 0, StrategyKindOf(row.strName));
        // LoadLogicPropertyDB leaves its result in m_OptimizeLogic, which is then copied to the
        // end of m_arLogic, in step with the row just added.
        LoadLogicPropertyDB(GetSelListCount(0) - 1);
        m_arLogic.append(m_OptimizeLogic);
    }
    // After the loop the working copy is that of the last row, so it is set back to the first. The
    // list's signals are still blocked, hence the explicit call to show the values.
    if (!m_arLogic.isEmpty()) {
        m_nCurRow = 0;
        m_OptimizeLogic = m_arLogic.at(0);
        m_pSelList->setCurrentRow(0);
        LoadLogicPropertyDlg(m_OptimizeLogic.strLogicName, 0);
    }
}

void COptimizeSubStrategy::SaveSelectedLogicList()
{
    QList<optimize_config::ListedStrategy> rows;
    for (int row = 0; m_pSelList && row < m_pSelList->count(); ++row)
        rows.append({m_pSelList->item(row)->text(), m_pSelList->item(row)->checkState() == Qt::Checked ? 1 : 0});
    optimize_config::WriteStrategyList(ConfigFile(), rows);
}

// Refuses a name that is already listed. The new row and its record both go to the end, and the
// new row becomes the current one.
BOOL COptimizeSubStrategy::AddStrategy(const QString& name, int kind)
{
    if (!m_pSelList || IsListed(name))
        return FALSE;
    SetElmSelListItem(GetSelListCount(0), name, true, 0);
    LoadLogicPropertyDB(name, kind);
    m_arLogic.append(m_OptimizeLogic);
    m_nCurRow = int(m_arLogic.size()) - 1;
    SaveSelectedLogicList();
    if (m_pMainDlg)
        m_pMainDlg->EnableRunButton(1);
    return TRUE;
}

// When the last strategy goes, m_nCurRow becomes -1 and the run button is turned off; otherwise
// the first row is shown, whichever row was removed.
void COptimizeSubStrategy::RemoveRow(int row)
{
    if (!TakeRow(row))
        return;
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
    LoadLogicPropertyDlg(m_OptimizeLogic.strLogicName, 0);
}

void COptimizeSubStrategy::OnBnClickedLogicButtonBasedelAll()
{
    if (m_pSelList) {
        const QSignalBlocker blocker(m_pSelList);
        m_pSelList->clear();
    }
    m_arLogic.clear();
    m_nCurRow = -1;
    SaveSelectedLogicList();
    m_OptimizeLogic = tagOptimizeLogic();
    LoadLogicPropertyDlg(m_OptimizeLogic.strLogicName, 0);
    if (m_pMainDlg)
        m_pMainDlg->EnableRunButton(0);
}

void COptimizeSubStrategy::OnCommand(UINT id)
{
    QString name;
    int kind = 0;
    if (id == IDC_OPT_ADD) {
        if (TreeSelection(name, kind))
            AddStrategy(name, kind);
    } else if (id == IDC_OPT_REMOVE) {
        RemoveRow(SelectedRow());
    } else if (id == IDC_OPT_REMOVE_ALL) {
        OnBnClickedLogicButtonBasedelAll();
    } else {
        COptimizeStrategyPageBase::OnCommand(id);
    }
}

// A row outside the list gives a default record, as QList::value does.
tagOptimizeLogic COptimizeSubStrategy::GetLogicStrategyDB(int row) const
{
    return m_arLogic.value(row);
}

// Returns 0 and stores nothing when there is no current row or when the strategy on show has
// another name than that row's, as when one was picked in the tree. Without the name test its
// values would overwrite the row's record.
int COptimizeSubStrategy::SaveLogicPropertyDlg()
{
    if (m_nCurRow < 0 || m_nCurRow >= m_arLogic.size()
        || m_arLogic.at(m_nCurRow).strLogicName != m_OptimizeLogic.strLogicName)
        return 0;
    ReadShownValues();
    m_arLogic[m_nCurRow] = m_OptimizeLogic;
    return 1;
}

// Rewrites a single key instead of the whole list. Keys count from 1, so row 2 is ListCheck3. A
// row at or beyond the stored Count is not in the file yet and is left alone.
void COptimizeSubStrategy::ModifySelectedLogicList(int row, int check)
{
    const QString file = ConfigFile();
    const int count = GetPrivateProfileInt(QStringLiteral("OPT_STRATEGY"), QStringLiteral("Count"), 0, file);
    if (row >= 0 && row < count)
        WritePrivateProfileString(QStringLiteral("OPT_STRATEGY"), QStringLiteral("ListCheck%1").arg(row + 1),
                                  QString::asprintf("%d", check), file);
}
