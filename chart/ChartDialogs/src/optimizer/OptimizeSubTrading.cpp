/*
 * Manages several named lists of strategies, of which one is shown at a time. An entry's index in
 * m_pListNames is also the list's position in the config file, so both must change together. While
 * a new list is composed, m_nEditMode is 0 and nothing is written, because the name box still
 * points at the list chosen before; saving appends the new list, and cancelling returns to the old
 * one. Within the shown list, m_pSelList and m_arLogic run row by row in step, m_OptimizeLogic is
 * the working copy, and m_nCurRow its row or -1.
 */
#include "ChartDialogs/OptimizeStrategyPages.h"

#include "ChartDialogs/OptimizeRunConfig.h"

#include "ChartDialogs/OptimizeIds.h"
#include "ChartDialogs/OptimizeMainDlg.h"

#include "ChartWidgets/ListCtrlEx.h"

#include "ChartKernel/ChartPaths.h"

#include "platform/MessageBox.h"
#include "platform/Profile.h"

#include <QComboBox>
#include <QLineEdit>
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
    m_pNewName = qobject_cast<QLineEdit*>(GetDlgItem(IDC_OPT_LIST_NEW_NAME));
    if (m_pVarList) {
        // The two columns share the width less a margin: at the least width of 100 they get 44 and
        // 39.
        const int w = std::max(100, m_pVarList->width());
        m_pVarList->InsertColumn(0, QStringLiteral("변수명"), 0, w / 2 - 6);
        m_pVarList->InsertColumn(1, QStringLiteral("설정값"), 0, w / 2 - 11);
        m_pVarList->SetListStatus(CListCtrlEx::LISTSTATUS_FIXED_NAMES);
    }
    // The activated signal follows a user's choice, so the setCurrentIndex call inside SelectList
    // does not bring control back here.
    if (m_pListNames)
        connect(m_pListNames, &QComboBox::activated, this, [this](int index) { SelectList(index); });
    if (m_pSelList) {
        connect(m_pSelList, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
            // Check marks of a list being composed have no place in the file yet. Writing one now
            // would change the list still selected in the hidden name box.
            if (!IsComposing())
                ModifySelectedLogicList(m_pSelList->row(item));
        });
        ConnectRowChoice(m_arLogic, m_nCurRow, [this] { SaveLogicPropertyDlg(); });
    }
    InitSelectionList();
    return TRUE;
}

// Fills the tree and the list names once, then opens the first list. ShowListButtons comes last
// because it needs the final number of names.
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
    ShowListButtons();
}

// Composing leaves save and cancel on and shows the name edit in place of the list names.
// Otherwise add and delete are on, and save and cancel join them when there is no list at all.
void COptimizeSubTrading::ShowListButtons()
{
    const bool composing = IsComposing();
    const bool lists = m_pListNames && m_pListNames->count() > 0;
    auto enable = [this](UINT id, bool on) {
        if (QWidget* button = GetDlgItem(id))
            button->setEnabled(on);
    };
    enable(IDC_OPT_LIST_ADD, !composing);
    // "삭제" without a list tells that there is none to delete.
    enable(IDC_OPT_LIST_DELETE, !composing);
    enable(IDC_OPT_LIST_SAVE, composing || !lists);
    enable(IDC_OPT_LIST_CANCEL, composing || !lists);
    if (m_pNewName)
        m_pNewName->setVisible(composing);
    if (m_pListNames)
        m_pListNames->setVisible(!composing);
}

void COptimizeSubTrading::OnCommand(UINT id)
{
    QString name;
    int kind = 0;
    switch (id) {
    case IDC_OPT_LIST_ADD:
        OnSkingButtonAdd();
        return;
    case IDC_OPT_LIST_SAVE:
        OnSkingButtonSave();
        return;
    case IDC_OPT_LIST_DELETE:
        OnSkingButtonDel();
        return;
    case IDC_OPT_LIST_CANCEL:
        OnSkingButtonCancel();
        return;
    case IDC_OPT_ADD:
        if (TreeSelection(name, kind))
            AddStrategy(name, kind);
        return;
    case IDC_OPT_REMOVE:
        RemoveRow(SelectedRow());
        return;
    case IDC_OPT_REMOVE_ALL:
        OnBnClickedLogicButtonBasedelAll();
        return;
    default:
        COptimizeStrategyPageBase::OnCommand(id);
    }
}

// Starts a new list on an empty page. The file and the selection in m_pListNames stay as they are,
// which lets OnSkingButtonCancel go back to the list shown before.
void COptimizeSubTrading::OnSkingButtonAdd()
{
    m_nEditMode = 0;
    if (m_pNewName) {
        m_pNewName->clear();
        m_pNewName->setFocus();
    }
    if (m_pSelList) {
        const QSignalBlocker blocker(m_pSelList);
        m_pSelList->clear();
    }
    m_arLogic.clear();
    m_nCurRow = -1;
    ShowListButtons();
    if (m_pMainDlg)
        m_pMainDlg->EnableRunButton(0);
}

// The checks come before any change, so a refused name leaves the page composing with its rows in
// place. Outside composing, the rows are written into the chosen list.
BOOL COptimizeSubTrading::OnSkingButtonSave()
{
    if (GetSelListCount(0) <= 0) {
        MessageBox(this, QStringLiteral("저장할 전략 목록이 없습니다"), QString(), MB_OK);
        return FALSE;
    }
    QList<optimize_config::TradingList> lists = optimize_config::ReadTradingLists(ConfigFile());
    if (IsComposing()) {
        const QString name = m_pNewName ? m_pNewName->text().trimmed() : QString();
        if (name.isEmpty()) {
            MessageBox(this, QStringLiteral("전략명을 입력하세요"), QString(), MB_OK);
            return FALSE;
        }
        // The comparison takes case into account: "Abc" and "abc" count as two names.
        if (m_pListNames && m_pListNames->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0) {
            MessageBox(this, QStringLiteral("같은 전략명이 이미 존재합니다"), QString(), MB_OK);
            if (m_pNewName)
                m_pNewName->setFocus();
            return FALSE;
        }
        // A list's name becomes its result folder.
        if (!IsLogicFileName(name)) {
            MessageBox(this, QStringLiteral("사용할 수 없는 전략명입니다"), QString(), MB_OK);
            return FALSE;
        }
        // The new list is first written empty and selected in m_pListNames, because
        // SaveSelectedLogicList reads the file again and fills the list at the selected index.
        // With two lists in the file the new one gets index 2, which that method accepts only once
        // the file holds three.
        lists.append({name, {}});
        m_pListNames->addItem(name);
        m_pListNames->setCurrentIndex(m_pListNames->count() - 1);
        optimize_config::WriteTradingLists(ConfigFile(), lists);
        // Composing has to end before ShowListButtons runs, or the name edit would stay on show.
        m_nEditMode = -1;
    }
    SaveSelectedLogicList();
    ShowListButtons();
    if (m_pMainDlg && m_pListNames->count() > 0)
        m_pMainDlg->EnableRunButton(1);
    return TRUE;
}

void COptimizeSubTrading::OnSkingButtonCancel()
{
    m_nEditMode = -1;
    if (m_pNewName)
        m_pNewName->clear();
    if (m_pSelList) {
        const QSignalBlocker blocker(m_pSelList);
        m_pSelList->clear();
    }
    m_arLogic.clear();
    m_nCurRow = -1;
    // The chosen list is shown again: a strategy added to it next is written into that list,
    // which an empty page would have emptied.
    if (m_pListNames && m_pListNames->currentIndex() >= 0)
        LoadSavedLogicList();
    // Brings the list names back into view; the button states it sets for saving, cancelling and
    // deleting are then replaced below.
    ShowListButtons();
    // Nothing is composed now: there is nothing to save or give up, and a list to delete only
    // when there is one.
    for (UINT id : {IDC_OPT_LIST_SAVE, IDC_OPT_LIST_CANCEL, IDC_OPT_LIST_DELETE})
        if (QWidget* button = GetDlgItem(id))
            button->setEnabled(id == IDC_OPT_LIST_DELETE && m_pListNames && m_pListNames->count() > 0);
    if (m_pMainDlg && m_pListNames && m_pListNames->count() > 0)
        m_pMainDlg->EnableRunButton(1);
}

BOOL COptimizeSubTrading::OnSkingButtonDel()
{
    if (!m_pListNames || m_pListNames->count() <= 0) {
        MessageBox(this, QStringLiteral("더이상 삭제할수 없습니다"), QStringLiteral("오류"), MB_OK | MB_ICONSTOP);
        return FALSE;
    }
    // The index is read before the entry is removed, as removal moves the selection. DeleteOptInfo
    // counts from 1, hence the added one.
    const int index = m_pListNames->currentIndex();
    DeleteOptInfo(index + 1);
    if (m_pSelList) {
        const QSignalBlocker blocker(m_pSelList);
        m_pSelList->clear();
    }
    m_arLogic.clear();
    m_nCurRow = -1;
    // The file has already lost the list, so taking the name out here brings both back in step
    // before SelectList reads the file by index.
    m_pListNames->removeItem(index);
    if (m_pListNames->count() > 0) {
        SelectList(0);
    } else {
        m_pListNames->setCurrentIndex(-1);
        if (m_pMainDlg)
            m_pMainDlg->EnableRunButton(0);
    }
    ShowListButtons();
    return TRUE;
}

BOOL COptimizeSubTrading::AddStrategy(const QString& name, int kind)
{
    if (!m_pSelList || !m_pListNames)
        return FALSE;
    // With no list chosen and none being composed, the strategy would have nowhere to go. The page
    // starts a new list instead, and the strategy has to be added again.
    if (!IsComposing() && m_pListNames->currentIndex() < 0 && m_pSelList->count() == 0) {
        MessageBox(this, QStringLiteral("먼저 새 전략을 추가하세요"), QString(), MB_OK);
        OnSkingButtonAdd();
        return FALSE;
    }
    if (IsListed(name))
        return FALSE;
    SetElmSelListItem(GetSelListCount(0), name, true, 0);
    LoadLogicPropertyDB(name, kind);
    // On this page a row's check mark lives in the list widget. The record's flag is held at 0,
    // and GetLogicTradingDB fills it in when a record is asked for.
    m_OptimizeLogic.nUseAndOr = 0;
    m_OptimizeLogic.strText.clear();
    m_arLogic.append(m_OptimizeLogic);
    if (!IsComposing())
        SaveSelectedLogicList();
    return TRUE;
}

// The row and its record go together, and m_nCurRow follows its strategy. With row 3 current,
// removing row 1 makes it 2, removing row 5 leaves it at 3, and removing row 3 makes it -1.
void COptimizeSubTrading::RemoveRow(int row)
{
    if (!TakeRow(row))
        return;
    m_arLogic.removeAt(row);
    // The shown strategy stays; it is no row's record when its own row went.
    if (row == m_nCurRow)
        m_nCurRow = -1;
    else if (row < m_nCurRow)
        --m_nCurRow;
    if (!IsComposing())
        SaveSelectedLogicList();
}

// Empties the shown list but keeps the list itself: its name stays, and outside composing it is
// written with no items.
void COptimizeSubTrading::OnBnClickedLogicButtonBasedelAll()
{
    if (m_pSelList) {
        const QSignalBlocker blocker(m_pSelList);
        m_pSelList->clear();
    }
    m_arLogic.clear();
    m_nCurRow = -1;
    m_OptimizeLogic = tagOptimizeLogic();
    m_OptimizeLogic.nUseAndOr = 0;
    LoadLogicPropertyDlg(m_OptimizeLogic.strLogicName, 0);
    if (!IsComposing())
        SaveSelectedLogicList();
    if (m_pMainDlg)
        m_pMainDlg->EnableRunButton(0);
}

// Reads all lists, replaces the items of the chosen one and writes them all back, so the others
// keep their content. It does not test for composing; callers hold it back until the new list is
// in the file and selected.
void COptimizeSubTrading::SaveSelectedLogicList()
{
    const int index = m_pListNames ? m_pListNames->currentIndex() : -1;
    QList<optimize_config::TradingList> lists = optimize_config::ReadTradingLists(ConfigFile());
    if (index < 0 || index >= lists.size())
        return;
    lists[index].items.clear();
    for (int row = 0; row < GetSelListCount(0); ++row)
        lists[index].items.append({m_pSelList->item(row)->text(), IsRowChecked(row) ? 1 : 0});
    optimize_config::WriteTradingLists(ConfigFile(), lists);
}

void COptimizeSubTrading::SelectList(int index)
{
    if (!m_pListNames || !m_pSelList || index < 0 || index >= m_pListNames->count())
        return;
    m_pListNames->setCurrentIndex(index);
    LoadSavedLogicList();
}

// Needs both m_pSelList and m_pListNames to exist. The page is emptied before the index is tested,
// so an index with no list in the file leaves an empty page and not the rows of the list shown
// before.
void COptimizeSubTrading::LoadSavedLogicList()
{
    // Rows set from the file must not be reported as changes, or each would be written straight
    // back.
    const QSignalBlocker blocker(m_pSelList);
    m_pSelList->clear();
    m_arLogic.clear();
    m_nCurRow = -1;
    const QList<optimize_config::TradingList> lists = optimize_config::ReadTradingLists(ConfigFile());
    const int index = m_pListNames->currentIndex();
    if (index < 0 || index >= lists.size())
        return;
    for (const optimize_config::ListedStrategy& entry : lists.at(index).items) {
        // A strategy of the user's folder is read from there (the system's has the same name
        // only by chance).
        const int kind = StrategyKindOf(entry.strName);
        SetElmSelListItem(GetSelListCount(0), entry.strName, entry.nCheck != 0, kind);
        LoadLogicPropertyDB(entry.strName, kind);
        m_OptimizeLogic.nUseAndOr = 0;
        m_OptimizeLogic.strText.clear();
        m_arLogic.append(m_OptimizeLogic);
    }
    if (!m_arLogic.isEmpty()) {
        m_nCurRow = 0;
        // The loop leaves the last strategy in the working copy; the first row's record replaces
        // it before it is shown.
        m_OptimizeLogic = m_arLogic.at(0);
        m_pSelList->setCurrentRow(0);
        LoadLogicPropertyDlg(m_OptimizeLogic.strLogicName, 0);
    }
}

// Empty when no list is selected.
QString COptimizeSubTrading::GetTradingName() const
{
    return m_pListNames && m_pListNames->currentIndex() >= 0 ? m_pListNames->currentText() : QString();
}

// The check mark is read from the list at the time of the call, since the stored flag is kept at
// 0. A row outside m_arLogic starts from a default record.
tagOptimizeLogic COptimizeSubTrading::GetLogicTradingDB(int row) const
{
    tagOptimizeLogic logic = m_arLogic.value(row);
    logic.nUseAndOr = IsRowChecked(row) ? 1 : 0;
    return logic;
}

// The shown values enter m_OptimizeLogic even when no row takes them, and the result is 1 in
// either case.
int COptimizeSubTrading::SaveLogicPropertyDlg()
{
    // This page has no signal-name or title boxes: both read 0. The values are kept only for
    // the row whose strategy is shown (not for one shown from the tree).
    ReadShownValues();
    if (m_nCurRow >= 0 && m_nCurRow < m_arLogic.size()
        && m_arLogic.at(m_nCurRow).strLogicName == m_OptimizeLogic.strLogicName)
        m_arLogic[m_nCurRow] = m_OptimizeLogic;
    return 1;
}

// Takes the list's number counted from 1. Zero, which stands for no selection, and numbers past
// the end leave the file alone.
void COptimizeSubTrading::DeleteOptInfo(int listNumber)
{
    QList<optimize_config::TradingList> lists = optimize_config::ReadTradingLists(ConfigFile());
    if (listNumber < 1 || listNumber > lists.size())
        return;
    // The later lists move down whole, names and all.
    lists.removeAt(listNumber - 1);
    optimize_config::WriteTradingLists(ConfigFile(), lists);
}

// Writes one key instead of all lists. Both numbers count from 1: the first row of the second list
// is ItemCheck2_1, and it is written if ListCount2 is at least 1. A row not yet in the file, or an
// item not in the list (row -1), is passed over.
void COptimizeSubTrading::ModifySelectedLogicList(int row)
{
    const QString file = ConfigFile();
    const int list = m_pListNames ? m_pListNames->currentIndex() + 1 : 0;
    const QString section = QStringLiteral("OPT_TRADING");
    const int count = GetPrivateProfileInt(section, QStringLiteral("ListCount%1").arg(list), 0, file);
    if (list < 1 || row < 0 || row >= count)
        return;
    WritePrivateProfileString(section, QStringLiteral("ItemCheck%1_%2").arg(list).arg(row + 1),
                              QString::asprintf("%d", IsRowChecked(row) ? 1 : 0), file);
}
