// The event rule dialog's rule list, its named lists and the all-charts buttons.
#include "ChartDialogs/EventObserveDlg.h"

#include "ChartDialogs/EventObserveIds.h"
#include "ChartDialogs/EventRuleFiles.h"
#include "ChartDialogs/EventRules.h"

#include "ChartWidgets/ColorListCtrl.h"

#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "platform/Profile.h"
#include "platform/Sound.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>

using namespace event_observe;

namespace {

// The label of the entry at index 0. The handlers below recognise that entry by its index, not by
// this text.
const QString kCurrentSettings = QStringLiteral("현재이벤트설정");
// The prefixes exist only in the combo box texts. They are taken off before a name is compared
// with another or made into a file path.
const QString kSystemPrefix = QStringLiteral("<Sys>");
const QString kUserPrefix = QStringLiteral("<User>");

// Item data of the list-name entries: the current settings, a system list, a user list.
constexpr int kCurrentEntry = -1;
constexpr int kSystemEntry = 0;
constexpr int kUserEntry = 1;

// Takes the text by value because remove() edits in place. Both a shown text and a bare name may
// be passed: "<User>abc" and "abc" each give "abc".
QString WithoutPrefix(QString text)
{
    return text.remove(kSystemPrefix).remove(kUserPrefix);
}

// Each row carries the index its rule has among the selected chart's rules; addRuleItem sets it
// and OnButtonObservOut keeps it right after a removal. A null item gives -1.
int PositionOf(const QTreeWidgetItem* item)
{
    return item ? item->data(0, Qt::UserRole).toInt() : -1;
}

} // namespace

// ---- The rule list.

void CEventObserveDlg::addRuleItem(const tagEventHistoryInfo& rule, int position)
{
    if (!m_pRuleList)
        return;
    // The row goes in at the end, so calling this with rising positions keeps rows and stored
    // rules in the same order.
    const int row = m_pRuleList->InsertItem(m_pRuleList->GetItemCount(), MakeEventHistoryName(rule));
    if (QTreeWidgetItem* item = m_pRuleList->Row(row)) {
        item->setData(0, Qt::UserRole, position);
        // The box shows the tick; a click on it is the dialog's to handle.
        item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
        // Any nonzero nOrderCheck shows as ticked; toggling by click stores only 0 or 1.
        item->setCheckState(0, rule.nOrderCheck ? Qt::Checked : Qt::Unchecked);
    }
}

// Rebuilds the rows from the stored rules. The rows are cleared before the chart is checked, so
// with no chart selected the list ends up empty rather than showing another chart's rules.
void CEventObserveDlg::listChartRules()
{
    if (m_pRuleList)
        m_pRuleList->DeleteAllItems();
    const int chart = selectedChart();
    if (chart < 0)
        return;
    for (int n = 0; n < GetEventHistorySize(chart); ++n)
        addRuleItem(GetEventHistoryData(chart, n), n);
}

bool CEventObserveDlg::eventFilter(QObject* watched, QEvent* event)
{
    // Many kinds of event pass through the viewport, so mouse is read only after the type test in
    // each condition has matched.
    if (m_pRuleList && watched == m_pRuleList->viewport()) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // The release is handled here and still passed on to the base class, unlike the
        // double-click, which stops here. Qt sends a release before the double-click, so the click
        // handler has already run when the rule is taken out.
        if (event->type() == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton) {
            const QPoint at = mouse->position().toPoint();
            OnClickListObservSellists(m_pRuleList->HitTest(at), at.x());
        } else if (event->type() == QEvent::MouseButtonDblClick && mouse->button() == Qt::LeftButton) {
            OnButtonObservOut();
            return true;
        }
    }
    return CKDialog::eventFilter(watched, event);
}

// A click on the tick box toggles the rule's check; a click elsewhere in the row loads the rule
// into the edit controls. A row outside the list, as for a click below the last rule, does
// nothing.
void CEventObserveDlg::OnClickListObservSellists(int row, int x)
{
    const int chart = selectedChart();
    if (!m_pRuleList || chart < 0 || row < 0 || row >= m_pRuleList->GetItemCount())
        return;
    QTreeWidgetItem* item = m_pRuleList->Row(row);
    const int position = PositionOf(item);
    tagEventHistoryInfo rule = GetEventHistoryData(chart, position);
    // The tick box is told apart by the click's horizontal place in the viewport, both ends
    // included: x = 14 toggles, x = 15 loads the rule.
    if (x >= 2 && x <= 14) {
        rule.nOrderCheck = rule.nOrderCheck ? 0 : 1;
        item->setCheckState(0, rule.nOrderCheck ? Qt::Checked : Qt::Unchecked);
        // rule is a local copy, so without this write the tick on screen would differ from the
        // stored rule.
        SetEventHistoryData(position, rule);
        return;
    }
    LoadEventHistoryCtrl(rule);
}

// Removes one rule per call, the first of the selected rows, from both the stored rules and the
// list.
void CEventObserveDlg::OnButtonObservOut()
{
    const int chart = selectedChart();
    if (!m_pRuleList || chart < 0)
        return;
    const QList<QTreeWidgetItem*> selected = m_pRuleList->selectedItems();
    if (selected.isEmpty())
        return;
    // Row and position are both read before anything is removed, since the item is gone at the
    // end.
    const int row = m_pRuleList->RowOf(selected.first());
    const int position = PositionOf(selected.first());
    DelEventHistoryData(chart, position);
    // The stored rules behind the removed one move up by one, so the rows after it must follow.
    // With positions 0, 1, 2, 3 and row 1 removed, rows 2 and 3 change from 2 and 3 to 1 and 2.
    // Without this a later click would reach the wrong rule.
    for (int later = row + 1; later < m_pRuleList->GetItemCount(); ++later) {
        QTreeWidgetItem* item = m_pRuleList->Row(later);
        item->setData(0, Qt::UserRole, PositionOf(item) - 1);
    }
    // The row is deleted last because the loop above counts from its old place.
    m_pRuleList->DeleteItem(row);
}

// The common reset of rows, stored rules and edit controls. It empties the selected chart's stored
// rules, not just the display, so callers that still need those rules must copy them first.
void CEventObserveDlg::clearChartRules()
{
    if (m_pRuleList)
        m_pRuleList->DeleteAllItems();
    // Below 0 would name every chart.
    if (selectedChart() >= 0)
        InitEventHistoryData(selectedChart());
    InitEventHistoryCtrl();
    m_nLineCount = -1;
}

void CEventObserveDlg::OnButtonObservOutAll()
{
    clearChartRules();
}

// Shows another chart's rules without changing any stored rule: only the rows are cleared, and
// they are then read again for the newly selected chart.
void CEventObserveDlg::OnSelchangeComboChartFrame()
{
    if (m_pRuleList)
        m_pRuleList->DeleteAllItems();
    // The chart's rules need not match a named list, so none stays selected. selectedListSide()
    // then answers kCurrentEntry.
    if (QComboBox* lists = Combo(IDC_OBS_LIST_NAME))
        lists->setCurrentIndex(-1);
    m_nLineCount = -1;
    listChartRules();
    // The edit controls follow the first rule, or are reset when the chart has none, so they don't
    // keep values of the previous chart.
    const int chart = selectedChart();
    if (chart >= 0 && GetEventHistorySize(chart) > 0)
        LoadEventHistoryCtrl(GetEventHistoryData(chart, 0));
    else
        InitEventHistoryCtrl();
}

// ---- Named lists.

QString CEventObserveDlg::selectedListName() const
{
    const QComboBox* lists = Combo(IDC_OBS_LIST_NAME);
    return lists ? WithoutPrefix(lists->currentText()) : QString();
}

int CEventObserveDlg::selectedListSide() const
{
    const QComboBox* lists = Combo(IDC_OBS_LIST_NAME);
    // The index is tested first because the data of no entry would convert to 0, which is
    // kSystemEntry.
    return lists && lists->currentIndex() >= 0 ? lists->currentData().toInt() : kCurrentEntry;
}

// Fills the box in a fixed order: current settings, system lists, user lists. Other methods rely
// on the current settings being at index 0, so nothing may go in before them.
void CEventObserveDlg::LoadEventHistoryName()
{
    QComboBox* lists = Combo(IDC_OBS_LIST_NAME);
    if (!lists)
        return;
    lists->clear();
    lists->addItem(kCurrentSettings, kCurrentEntry);
    for (const QString& name : event_rules::ReadEventListNames(event_rules::EventCategoryFile(m_strPathChtSys)))
        lists->addItem(kSystemPrefix + name, kSystemEntry);
    for (const QString& name : event_rules::ReadEventListNames(event_rules::EventCategoryFile(m_strPathChtUser)))
        lists->addItem(kUserPrefix + name, kUserEntry);
    lists->setCurrentIndex(0);
}

// Records a new list's name in the user category file; the rules are written separately by
// SaveEventHistoryList. The result is 1 only if the name was added. 0 covers a refused name, a
// failed write and a name already listed, so saving an existing list again adds no second entry.
int CEventObserveDlg::SaveEventHistoryName(const QString& name)
{
    if (!event_rules::IsEventListName(name))
        return 0;
    if (const QComboBox* lists = Combo(IDC_OBS_LIST_NAME)) {
        for (int i = 0; i < lists->count(); ++i) {
            // Prefixes are ignored here, so a user list cannot take the name of a system list.
            if (WithoutPrefix(lists->itemText(i)) == name)
                return 0;
        }
    }
    return event_rules::AppendEventListName(event_rules::EventCategoryFile(m_strPathChtUser), name) ? 1 : 0;
}

// Removes a user list's name, its rule file and its combo box entry. It acts on the current
// selection, so the caller must not change that beforehand.
void CEventObserveDlg::DeleteEventHistory()
{
    QComboBox* lists = Combo(IDC_OBS_LIST_NAME);
    if (!lists || lists->currentIndex() < 0 || selectedListSide() != kUserEntry)
        return;
    const QString name = selectedListName();
    const QString category = event_rules::EventCategoryFile(m_strPathChtUser);
    // An existing category file that counts no names ends the deletion here. If there is no
    // category file at all, the rule file and the entry are still removed.
    if (GetPrivateProfileInt(QStringLiteral("EVENT"), QStringLiteral("Count"), 0, category) < 1
        && QFile::exists(ResolvePath(category)))
        return;
    event_rules::RemoveEventListName(category, name);
    const QString file = event_rules::EventListFile(m_strPathChtUser, name);
    // The path is empty when the name cannot serve as a file name; there is then no file to
    // remove.
    if (!file.isEmpty())
        QFile::remove(ResolvePath(file));
    lists->removeItem(lists->currentIndex());
}

// Adds the named list's rules to the stored ones and to the rows. Positions start at 0, so they
// are right only if the chart was emptied first, as OnSelchangePropFrameComboSkinList does.
void CEventObserveDlg::LoadEventHistoryList(const QString& listName, int where)
{
    const QString name = WithoutPrefix(listName);
    const int chart = selectedChart();
    if (chart < 0)
        return;
    const QString folder = where == kSystemEntry ? m_strPathChtSys : m_strPathChtUser;
    const QString path = event_rules::EventListFile(folder, name);
    QList<tagEventHistoryInfo> rules;
    // The reader puts this chart's index into each rule, since a list file is not tied to a chart.
    // It fails only for an empty path or one that is no file; a file with no rules loads as an
    // empty list without a message.
    if (!event_rules::ReadEventRuleList(path, chart, &rules)) {
        const QString shown = path.isEmpty() ? name : path;
        MessageBox(this, QStringLiteral("%1파일을 찾을수 없습니다").arg(shown), QString(), MB_OK);
        return;
    }
    for (int i = 0; i < int(rules.size()); ++i) {
        AddEventHistoryData(rules.at(i));
        addRuleItem(rules.at(i), i);
    }
}

// Writes to the user folder, whichever kind of list is selected.
void CEventObserveDlg::SaveEventHistoryList()
{
    const QLineEdit* newName = Edit(IDC_OBS_NEW_NAME);
    // The name field decides while it is not hidden, so a caller saving a new list must hide the
    // field only after this call.
    const QString name = newName && !newName->isHidden() ? newName->text() : selectedListName();
    const QString path = event_rules::EventListFile(m_strPathChtUser, name);
    const int chart = selectedChart();
    if (path.isEmpty() || chart < 0 || !m_pRuleList)
        return;
    QList<tagEventHistoryInfo> rules;
    // The list gives only the number of rules; their contents come from the stored rules, with row
    // i standing for rule i.
    for (int i = 0; i < m_pRuleList->GetItemCount(); ++i)
        rules << GetEventHistoryData(chart, i);
    event_rules::WriteEventRuleList(path, rules);
}

// Replaces the selected chart's rules by those of the chosen entry. The old rules are cleared
// first because both branches below only add.
void CEventObserveDlg::OnSelchangePropFrameComboSkinList()
{
    clearChartRules();
    const int chart = selectedChart();
    const QComboBox* lists = Combo(IDC_OBS_LIST_NAME);
    if (!lists || chart < 0)
        return;
    const int side = selectedListSide();
    if (lists->currentIndex() == 0) {
        // The first entry takes its rules from m_OrgEventHistoryCate, which clearChartRules leaves
        // alone, and not from a file.
        for (int n = 0; n < event_rules::GetEventHistorySize(m_OrgEventHistoryCate, chart); ++n) {
            const tagEventHistoryInfo rule = event_rules::GetEventHistoryData(m_OrgEventHistoryCate, chart, n);
            AddEventHistoryData(rule);
            addRuleItem(rule, n);
        }
    } else if (lists->currentIndex() > 0) {
        LoadEventHistoryList(lists->currentText(), side);
    }
    if (GetEventHistorySize(chart) > 0)
        LoadEventHistoryCtrl(GetEventHistoryData(chart, 0));
    // Only a user list can be overwritten or deleted; the current settings and system lists
    // disable both buttons.
    for (const UINT id : {IDC_OBS_SAVE, IDC_OBS_DELETE}) {
        if (QWidget* button = GetDlgItem(id))
            button->setEnabled(side == kUserEntry);
    }
}

// Starts the naming of a new list: the name field takes the combo box's place and the chart starts
// with no rules. m_bNewListMode is 0 while a name is being entered and -1 otherwise.
void CEventObserveDlg::OnButtonObservAdd()
{
    m_bNewListMode = 0;
    if (QLineEdit* name = Edit(IDC_OBS_NEW_NAME)) {
        name->clear();
        name->show();
        name->setFocus();
    }
    showControl(IDC_OBS_LIST_NAME, false);
    for (const UINT id : {IDC_OBS_ADD, IDC_OBS_DELETE}) {
        if (QWidget* button = GetDlgItem(id))
            button->setEnabled(false);
    }
    showControl(IDC_OBS_CANCEL, true);
    // Save may have been disabled by a system list or the current settings, but is needed to
    // finish the new list.
    if (QWidget* save = GetDlgItem(IDC_OBS_SAVE))
        save->setEnabled(true);
    clearChartRules();
}

// Leaves the naming state and puts the combo box back in the name field's place.
void CEventObserveDlg::OnButtonObservCancel()
{
    m_bNewListMode = -1;
    if (QLineEdit* name = Edit(IDC_OBS_NEW_NAME)) {
        name->clear();
        name->hide();
    }
    showControl(IDC_OBS_LIST_NAME, true);
    for (const UINT id : {IDC_OBS_ADD, IDC_OBS_DELETE}) {
        if (QWidget* button = GetDlgItem(id))
            button->setEnabled(true);
    }
    showControl(IDC_OBS_CANCEL, false);
}

// Saves the chart's rules under the typed name or, outside the naming state, under the selected
// list's name. Each check returns before anything is written and leaves the name field open for
// correction.
void CEventObserveDlg::OnButtonObservSelect()
{
    if (!m_pRuleList || m_pRuleList->GetItemCount() == 0) {
        MessageBox(this, QStringLiteral("Event 목록을 입력하세요"), QString(), MB_OK);
        return;
    }
    QComboBox* lists = Combo(IDC_OBS_LIST_NAME);
    QLineEdit* newName = Edit(IDC_OBS_NEW_NAME);
    QString name;
    if (m_bNewListMode == 0 && newName && !newName->isHidden()) {
        name = newName->text();
        if (name.isEmpty()) {
            MessageBox(this, QStringLiteral("Event명을 입력하세요"), QString(), MB_OK);
            return;
        }
        for (int i = 0; lists && i < lists->count(); ++i) {
            if (WithoutPrefix(lists->itemText(i)) == name) {
                MessageBox(this, QStringLiteral("같은 Skin명이 이미 존재합니다"), QString(), MB_OK);
                newName->setFocus();
                return;
            }
        }
        // The name becomes a file name in the event folder.
        if (!event_rules::IsEventListName(name)) {
            MessageBox(this, QStringLiteral("Event명에는 \\ / .. 를 쓸 수 없습니다"), QString(), MB_OK);
            newName->setFocus();
            return;
        }
        showControl(IDC_OBS_LIST_NAME, true);
    } else {
        name = selectedListName();
    }
    if (!name.isEmpty()) {
        // Only a newly recorded name gets an entry, which is also selected. For an existing list
        // the result is 0 and just its rule file is written again.
        if (SaveEventHistoryName(name) == 1 && lists) {
            lists->addItem(kUserPrefix + name, kUserEntry);
            lists->setCurrentIndex(lists->count() - 1);
        }
        // This must come before the name field is cleared and hidden below, because
        // SaveEventHistoryList reads the name from it.
        SaveEventHistoryList();
    }
    for (const UINT id : {IDC_OBS_ADD, IDC_OBS_DELETE}) {
        if (QWidget* button = GetDlgItem(id))
            button->setEnabled(true);
    }
    showControl(IDC_OBS_CANCEL, false);
    if (newName) {
        newName->clear();
        newName->hide();
    }
    m_bNewListMode = -1;
}

void CEventObserveDlg::OnButtonObservDel()
{
    QComboBox* lists = Combo(IDC_OBS_LIST_NAME);
    if (!lists || lists->currentIndex() < 0)
        return;
    const auto stop = [this](const char* text) {
        MessageBox(this, QString::fromUtf8(text), QStringLiteral("오류"), MB_OK | MB_ICONSTOP);
    };
    // A single entry means that only the current settings are left.
    if (lists->count() <= 1) {
        stop("더이상 삭제할수 없습니다");
        return;
    }
    if (lists->currentIndex() == 0) {
        stop("현재 설정은 삭제할수 없습니다");
        return;
    }
    if (selectedListSide() == kSystemEntry) {
        stop("시스템 제공 목록은 삭제할수  없습니다");
        return;
    }
    // The order matters: DeleteEventHistory works on the selected entry, so the selection moves to
    // the current settings only afterwards, and the last call loads their rules.
    clearChartRules();
    DeleteEventHistory();
    lists->setCurrentIndex(0);
    OnSelchangePropFrameComboSkinList();
}

// ---- All charts.

void CEventObserveDlg::OnButtonObservAll()
{
    const int chart = selectedChart();
    if (chart < 0 || GetEventHistorySize(chart) == 0) {
        MessageBox(this, QStringLiteral("적용할 이벤트가 없습니다!"), QString(), MB_OK);
        MessageBeep(0xFFFFFFFF);
        return;
    }
    const QString question =
        QStringLiteral("현재 이벤트 설정을 모든 차트에 동일 적용하시겠습니까?\n다른 차트의 이벤트 설정이 지워집니다.");
    if (MessageBox(this, question, QStringLiteral("경고"), MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    // The chart's own rules are gathered first, as the whole store is replaced at the end.
    QList<tagEventHistoryInfo> own;
    for (int n = 0; n < GetEventHistorySize(chart); ++n)
        own << GetEventHistoryData(chart, n);
    // The chart keeps its own rules and every other chart gets a copy of each. With 2 rules and 3
    // charts that makes 2 + 2 * 2 = 6 rules, and each chart has them in the same order.
    QList<tagEventHistoryInfo> all = own;
    for (const tagEventHistoryInfo& rule : std::as_const(own)) {
        for (int other = 0; other < GetChartFrameCount(); ++other) {
            if (other == chart)
                continue;
            tagEventHistoryInfo copy = rule;
            copy.nChartIndex = other;
            all << copy;
        }
    }
    // Assigning the complete list drops the rules the other charts had, as the question warned.
    m_EventHistoryCate.arEventHistory = all;
}

void CEventObserveDlg::OnButtonObservAllDel()
{
    const int chart = selectedChart();
    // The selected chart is left to the last call, which also resets the rows and controls. With
    // no chart selected the index is below 0, so the loop clears every chart.
    for (int other = 0; other < GetChartFrameCount(); ++other) {
        if (other != chart)
            InitEventHistoryData(other);
    }
    OnButtonObservOutAll();
}
