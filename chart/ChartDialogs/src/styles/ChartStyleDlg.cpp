/*
 * Runs the dialog that lists chart styles and applies, adds, renames and deletes them. The mode
 * selects the system or the user folder, and ReLoadTempleList fills the list and the style combo
 * from it in the same order. Applying and saving are left to the owner, reached by messages, while
 * renaming, deleting and the per-market copies are done on the files here. The combo starts with
 * an extra "None" entry, so list row r belongs to combo entry r + 1, and each change to one must
 * be matched in the other.
 */
#include "ChartDialogs/ChartStyleDlg.h"

#include "ChartDialogs/ChartFiles.h"
#include "ChartDialogs/ChartStyleDlgIds.h"
#include "ChartDialogs/DialogResources.h"
#include "framework/UserOpacity.h"
#include "styles/ChartStyleDlgTemplate.h"
#include "styles/ChartStyleFiles.h"

#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/ChartPaths.h"

#include "ChartWidgets/ListNotify.h"
#include "ChartWidgets/ReportListCtrl.h"

#include "platform/MessageBox.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

using namespace chart_style;

namespace {

const QString kNoStyle = QStringLiteral("None");

// Drops leading white space only; a text of nothing but spaces becomes empty, which callers take
// as no name.
QString leftTrimmed(const QString& text)
{
    qsizetype start = 0;
    while (start < text.size() && text.at(start).isSpace())
        ++start;
    return text.mid(start);
}

} // namespace

CChartStyleDlg::CChartStyleDlg(QWidget* parent) : CDialog(IDD_CHART_STYLE_DLG, parent) {}

CChartStyleDlg::~CChartStyleDlg() = default;

BOOL CChartStyleDlg::CreateStyleDlg(QWidget* owner)
{
    m_pOwner = owner;
    // Lives until the function returns, so it is in force throughout the Create call.
    chart_dialogs::DllInstanceSwitcher switcher;
    return Create(IDD_CHART_STYLE_DLG, owner);
}

BOOL CChartStyleDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Uses the user path and the TR number, so both have to be set before the dialog is created.
    chart_dialogs::ApplyUserOpacity(*this, m_strPathChtUser, m_strChtTRNumber);

    m_pList = BindDlgItem<CReportListCtrl>(IDC_STYLE_LIST);
    if (m_pList) {
        // One column fills the inside of the list, less 17 pixels: a list 217 wide with a frame of
        // 1 gets 217 - 2 - 17 = 198.
        const int width = m_pList->width() - 2 * m_pList->frameWidth() - 17;
        m_pList->InsertColumn(0, QStringLiteral("항목"), LVCFMT_CENTER, width);
        m_pList->setSelectionBehavior(QAbstractItemView::SelectRows);
        connect(m_pList, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { onItemClicked(item); });
        connect(m_pList, &QTreeWidget::itemDoubleClicked, this, [this] { OnApply(); });
        // Also fires when an item's text changes, as after a rename; onItemChanged then finds the
        // limit kept and does nothing.
        connect(m_pList, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) { onItemChanged(item); });
    }
    m_pCommentEdit = BindDlgItem<QPlainTextEdit>(IDC_STYLE_COMMENT);
    m_pNameEdit = qobject_cast<QLineEdit*>(GetDlgItem(IDC_STYLE_NAME));
    m_pMarketCombo = BindDlgItem<QComboBox>(IDC_STYLE_MARKET);
    m_pStyleCombo = BindDlgItem<QComboBox>(IDC_STYLE_MARKET_STYLE);
    if (m_pMarketCombo) {
        m_pMarketCombo->addItems(chart_dialogs::ChartStyleMarketNames());
        m_pMarketCombo->setCurrentIndex(0);
        m_pMarketCombo->setEnabled(false);
    }
    if (m_pStyleCombo) {
        m_pStyleCombo->addItem(kNoStyle);
        m_pStyleCombo->setCurrentIndex(0);
        m_pStyleCombo->setEnabled(false);
    }
    if (auto* system = qobject_cast<QRadioButton*>(GetDlgItem(IDC_STYLE_SYSTEM)))
        system->setChecked(true);
    // Sets the buttons only. The list stays empty until InitStyleInfo or a change of mode loads
    // it.
    SetMode(m_nMode);
    return TRUE;
}

void CChartStyleDlg::OnCommand(UINT id)
{
    switch (id) {
    case IDC_STYLE_SYSTEM:
        // The mode has to change before the reload, which reads the folder that the mode selects.
        SetMode(0);
        ReLoadTempleList();
        break;
    case IDC_STYLE_USER:
        SetMode(1);
        ReLoadTempleList();
        break;
    case IDC_STYLE_APPLY: OnApply(); break;
    case IDC_STYLE_ADD: OnAdd(); break;
    case IDC_STYLE_RENAME: OnRename(); break;
    case IDC_STYLE_DELETE: OnDelete(); break;
    case IDC_STYLE_CLOSE: OnClose(); break;
    default: CDialog::OnCommand(id); break;
    }
}

LRESULT CChartStyleDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CLOSE) {
        OnClose();
        // Handled here and not passed on, so that a close request hides the dialog and the owner
        // hears of it.
        return 0;
    }
    return CDialog::WindowProc(message, wParam, lParam);
}

void CChartStyleDlg::closeEvent(QCloseEvent* event)
{
    // Refusing the event keeps Qt from closing the window itself; OnClose hides it instead.
    event->ignore();
    OnClose();
}

void CChartStyleDlg::SetMode(int mode)
{
    // Every value but 1 means the system's styles: SetMode(5) sets 0. The three buttons that
    // change styles work in user mode alone.
    m_nMode = mode == 1 ? 1 : 0;
    for (const UINT id : {IDC_STYLE_ADD, IDC_STYLE_DELETE, IDC_STYLE_RENAME}) {
        if (QWidget* button = GetDlgItem(id))
            button->setEnabled(m_nMode == 1);
    }
}

QString CChartStyleDlg::modeFolder() const
{
    return GetPath_Templ(m_nMode == 1 ? m_strPathChtUser : m_strPathChtSys);
}

QString CChartStyleDlg::userFolder() const
{
    return GetPath_Templ(m_strPathChtUser);
}

// To be called once the dialog exists and its paths are set: fills the list, then centres the
// window on the owner.
void CChartStyleDlg::InitStyleInfo()
{
    ReLoadTempleList();
    CenterWindowOnOwner(m_pOwner);
}

void CChartStyleDlg::ReLoadTempleList()
{
    // The remembered row belongs to the list about to be emptied.
    m_nSelectItem = -1;
    if (m_pList)
        m_pList->DeleteAllItems();
    if (m_pStyleCombo) {
        m_pStyleCombo->clear();
        m_pStyleCombo->addItem(kNoStyle);
        m_pStyleCombo->setCurrentIndex(0);
    }
    if (m_pNameEdit)
        m_pNameEdit->clear();
    if (m_pCommentEdit)
        m_pCommentEdit->clear();
    int row = 0;
    for (const QString& name : chart_styles::ListStyleNames(modeFolder())) {
        if (m_pStyleCombo)
            m_pStyleCombo->addItem(name);
        // Styles are added unchecked on every reload; the folder's listing says nothing here about
        // tool bar marks.
        SetTemplListItem(row++, name, 0);
    }
}

void CChartStyleDlg::SetTemplListItem(int index, const QString& name, int check)
{
    if (!m_pList)
        return;
    // Setting the flags, check state and alignment would each emit itemChanged and run the limit
    // check on a half-made row.
    const QSignalBlocker quiet(m_pList);
    const int row = m_pList->InsertItem(index, name);
    if (QTreeWidgetItem* item = m_pList->Row(row)) {
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, check ? Qt::Checked : Qt::Unchecked);
        item->setTextAlignment(0, Qt::AlignCenter);
    }
}

void CChartStyleDlg::CenterWindowOnOwner(QWidget* owner)
{
    if (!owner)
        return;
    // Works in screen coordinates with the frame included: an owner centred at (800, 500) and a
    // dialog of 400 by 300 give the corner (600, 350).
    const QPoint centre = owner->mapToGlobal(owner->rect().center());
    const QSize size = frameGeometry().size();
    move(centre.x() - size.width() / 2, centre.y() - size.height() / 2);
}

void CChartStyleDlg::ShowDataWindow(int show)
{
    m_bShow = show ? 1 : 0;
    setVisible(m_bShow != 0);
}

// Looks in the current mode's folder and expects the full file name, so callers append ".tmp" to
// the style's name.
int CChartStyleDlg::CheckTemplDuplicate(const QString& fileName) const
{
    return chart_styles::FolderHasFile(modeFolder(), fileName) ? 1 : 0;
}

QString CChartStyleDlg::GetTemplComment(const QString& name)
{
    const QString file = chart_styles::StyleFile(modeFolder(), name);
    // A missing file gives an empty comment silently; a file that exists but cannot be read is
    // reported to the user.
    if (!chart_styles::FileExists(file))
        return QString();
    QString comment;
    if (!ReadChartStyleComment(file, &comment)) {
        tellUser(QStringLiteral("설정파일을 읽을수 없습니다"));
        return QString();
    }
    return comment;
}

// Gives -1 without a list or a selection, which callers must test before using the row.
int CChartStyleDlg::selectedRow() const
{
    if (!m_pList)
        return -1;
    const QList<QTreeWidgetItem*> selected = m_pList->selectedItems();
    return selected.isEmpty() ? -1 : m_pList->RowOf(selected.first());
}

QString CChartStyleDlg::selectedName() const
{
    const int row = selectedRow();
    // A row of 0 or more also proves that the list exists, so m_pList needs no test of its own
    // here.
    return row < 0 ? QString() : leftTrimmed(m_pList->GetItemText(row, 0));
}

int CChartStyleDlg::checkedCount() const
{
    int count = 0;
    for (int row = 0; m_pList && row < m_pList->GetItemCount(); ++row)
        count += m_pList->Row(row)->checkState(0) == Qt::Checked;
    return count;
}

void CChartStyleDlg::onItemClicked(QTreeWidgetItem* item)
{
    m_nSelectItem = m_pList->RowOf(item);
    const QString name = leftTrimmed(item->text(0));
    if (name.isEmpty())
        return;
    if (m_pNameEdit)
        m_pNameEdit->setText(name);
    // Read from the file on each click, so the text shown is the one stored at that moment.
    const QString comment = GetTemplComment(name);
    if (m_pCommentEdit)
        m_pCommentEdit->setPlainText(comment);
}

// The count already includes the item just checked: with seven allowed, the eighth check makes 8
// and is taken back, while the earlier ones stay.
void CChartStyleDlg::onItemChanged(QTreeWidgetItem* item)
{
    // However an item was checked, the tool bar has room for seven.
    if (item->checkState(0) != Qt::Checked || checkedCount() <= kMostCheckedStyles)
        return;
    {
        // Taking the check back changes the item again and would call this handler from within
        // itself.
        const QSignalBlocker quiet(m_pList);
        item->setCheckState(0, Qt::Unchecked);
    }
    AfxMessageBox(QStringLiteral("최대 7개까지 등록 가능합니다"));
}

void CChartStyleDlg::focusName(bool selectAll)
{
    if (!m_pNameEdit)
        return;
    m_pNameEdit->setFocus();
    if (selectAll)
        m_pNameEdit->selectAll();
}

// Returns the trimmed name, or an empty string after telling the user why and moving the focus to
// the name, so callers simply stop on an empty result.
QString CChartStyleDlg::typedStyleName()
{
    const QString name = m_pNameEdit ? m_pNameEdit->text().trimmed() : QString();
    if (name.isEmpty()) {
        tellUser(QStringLiteral("화면스타일 명을 입력하세요"));
        focusName(false);
        return QString();
    }
    if (!chart_styles::IsStyleName(name)) {
        tellUser(QStringLiteral("\\ / : * ? \" < > | 문자, \"..\", 앞뒤의 \".\" 과 제어문자는 지원 하지 않는 파일명입니다"));
        focusName(false);
        return QString();
    }
    return name;
}

// SendMessage returns only after the owner has handled the message. Callers rely on this when they
// pass pointers into local strings, which a posted message would outlive.
void CChartStyleDlg::sendToOwner(UINT message, WPARAM wParam, LPARAM lParam) const
{
    if (const HWND owner = WindowFromObject(m_pOwner))
        SendMessage(owner, message, wParam, lParam);
}

void CChartStyleDlg::tellUser(const QString& text) const
{
    // Without a chart control to show it, the dialog shows the text itself.
    if (const HWND owner = WindowFromObject(m_pOwner))
        SendMessage(owner, WM_CHART_USER_MESSAGE, 1, LPARAM(text.utf16()));
    else
        AfxMessageBox(text);
}

// Goes to the parent of the owner, not to the owner itself. The text is the style's name, "@" and
// a code: "A@0" after a delete, "A@2@B" after a rename from A to B.
void CChartStyleDlg::sendToolBarEvent(const QString& text) const
{
    QWidget* host = m_pOwner ? m_pOwner->parentWidget() : nullptr;
    if (const HWND window = WindowFromObject(host))
        SendMessage(window, WM_CHART_CTRL_EVENT, CHART_CTRL_TEMPL_TOOLBAR, LPARAM(text.utf16()));
}

void CChartStyleDlg::OnApply()
{
    const QString name = selectedName();
    // The file may have gone since the list was filled, so it is looked for again before the owner
    // is asked to apply it.
    if (chart_styles::FileExists(chart_styles::StyleFile(modeFolder(), name)))
        sendToOwner(WM_CHART_TEMPL_APPLY, 1, LPARAM(name.utf16()));
    else
        tellUser(QStringLiteral("화면스타일이 존재 하지 않습니다"));
}

void CChartStyleDlg::OnAdd()
{
    // The user's styles only (the buttons are disabled for the system's).
    if (m_nMode != 1)
        return;
    const QString name = typedStyleName();
    if (name.isEmpty())
        return;
    const QString comment = m_pCommentEdit ? m_pCommentEdit->toPlainText() : QString();
    const QString folder = userFolder();
    // A name not yet in the folder needs no question: the owner writes the file, and the name goes
    // to the end of both the combo and the list, which keeps their rows in step.
    if (!CheckTemplDuplicate(name + QStringLiteral(".tmp"))) {
        sendToOwner(WM_CHART_TEMPL_SAVE, WPARAM(name.utf16()), LPARAM(comment.utf16()));
        if (m_pStyleCombo)
            m_pStyleCombo->addItem(name);
        SetTemplListItem(m_pList ? m_pList->GetItemCount() : 0, name, 0);
        return;
    }
    // The name is already listed, so from here on only files change and no row is added.
    if (MessageBox(this, QStringLiteral("동일 명의 화면스타일이 존재 합니다.새로 저장하시겠습니까?"),
                   QStringLiteral("경고"), MB_OKCANCEL | MB_ICONQUESTION) != IDOK) {
        focusName(true);
        return;
    }
    const QString file = chart_styles::StyleFile(folder, name);
    // The old file goes before the owner is asked to save; if it cannot be removed, nothing is
    // sent and the market copies stay as they were.
    if (!chart_styles::RemoveFile(file)) {
        tellUser(QStringLiteral("화면스타일을 새로 저장할 수 없습니다"));
        return;
    }
    // Must come before the copying below, which reads the file that the owner writes while
    // handling this message.
    sendToOwner(WM_CHART_TEMPL_SAVE, WPARAM(name.utf16()), LPARAM(comment.utf16()));
    // The markets that start new charts with this style get the new one.
    bool copied = true;
    for (int market = 0; market < chart_styles::kMarketCount; ++market) {
        const QString copy = chart_styles::MarketCopyFile(folder, market, name);
        // The copy is made before the flag is tested, so one market's failure does not keep the
        // others from being updated.
        if (chart_styles::FileExists(copy))
            copied = chart_styles::CopyFile(file, copy) && copied;
    }
    if (!copied)
        tellUser(QStringLiteral("시장별 화면스타일을 새로 저장할 수 없습니다"));
}

void CChartStyleDlg::OnRename()
{
    if (m_nMode != 1)
        return;
    const QString newName = typedStyleName();
    if (newName.isEmpty())
        return;
    // Renaming a style to its own name normally ends here too, since its file is found.
    if (CheckTemplDuplicate(newName + QStringLiteral(".tmp"))) {
        tellUser(QStringLiteral("동일 명의 화면스타일이 존재 합니다"));
        focusName(true);
        return;
    }
    const int row = selectedRow();
    const QString oldName = selectedName();
    if (row < 0 || oldName.isEmpty() || oldName == newName)
        return;
    const QString folder = userFolder();
    // The file moves first; the list, the combo, the market copies and the tool bar follow only if
    // that succeeded.
    if (!chart_styles::MoveFile(chart_styles::StyleFile(folder, oldName), chart_styles::StyleFile(folder, newName))) {
        tellUser(QStringLiteral("화면스타일 이름을 바꿀 수 없습니다"));
        return;
    }
    m_pList->SetItemText(row, 0, newName);
    // One further for "None": list row 2 is combo entry 3. The bound covers a combo with fewer
    // entries than the list.
    if (m_pStyleCombo && row + 1 < m_pStyleCombo->count())
        m_pStyleCombo->setItemText(row + 1, newName);

    bool moved = true;
    for (int market = 0; market < chart_styles::kMarketCount; ++market) {
        const QString copy = chart_styles::MarketCopyFile(folder, market, oldName);
        // As in OnAdd, the move stands before the flag so that every market's copy is tried.
        if (chart_styles::FileExists(copy))
            moved = chart_styles::MoveFile(copy, chart_styles::MarketCopyFile(folder, market, newName)) && moved;
    }
    if (!moved)
        tellUser(QStringLiteral("시장별 화면스타일 이름을 바꿀 수 없습니다"));

    const QString toolBar = chart_styles::ToolBarFile(folder);
    // The tool bar's host is told only when the tool bar file holds the old name; the check mark
    // in the list is not consulted.
    if (chart_styles::FileExists(toolBar) && chart_styles::FindTemplateInToolBar(toolBar, oldName) == 1)
        sendToolBarEvent(QStringLiteral("%1@2@%2").arg(oldName, newName));
}

void CChartStyleDlg::OnDelete()
{
    if (m_nMode != 1)
        return;
    const int row = selectedRow();
    if (!m_pList || m_pList->GetItemCount() == 0 || row < 0)
        return;
    const QString name = selectedName();
    const QString folder = userFolder();
    const QString file = chart_styles::StyleFile(folder, name);
    if (chart_styles::FileExists(file)) {
        if (!chart_styles::RemoveFile(file)) {
            tellUser(QStringLiteral("화면스타일을 삭제할 수 없습니다"));
            return;
        }
        // The check state has to be read before the row is deleted.
        if (m_pList->Row(row)->checkState(0) == Qt::Checked)
            sendToolBarEvent(name + QStringLiteral("@0"));
        m_pList->DeleteItem(row);
        if (m_pStyleCombo && row + 1 < m_pStyleCombo->count())
            m_pStyleCombo->removeItem(row + 1);
        // The rows below have moved up, so the remembered number no longer fits.
        m_nSelectItem = -1;
    }
    // The market copies are removed even when the style's own file was already gone.
    bool removed = true;
    for (int market = 0; market < chart_styles::kMarketCount; ++market) {
        const QString copy = chart_styles::MarketCopyFile(folder, market, name);
        if (!chart_styles::FileExists(copy))
            continue;
        if (!chart_styles::RemoveFile(copy)) {
            // A copy that cannot be removed is noted and the loop goes on, so the user gets one
            // message at the end.
            removed = false;
            continue;
        }
        // The market now shown has lost its style, so the combo goes back to "None".
        if (m_pMarketCombo && m_pStyleCombo && m_pMarketCombo->currentIndex() == market)
            m_pStyleCombo->setCurrentIndex(0);
    }
    if (!removed)
        tellUser(QStringLiteral("시장별 화면스타일을 삭제할 수 없습니다"));
    if (m_pNameEdit)
        m_pNameEdit->clear();
    if (m_pCommentEdit)
        m_pCommentEdit->clear();
}

void CChartStyleDlg::OnClose()
{
    // The dialog is hidden and not destroyed, so its list and fields are still there when it is
    // shown again; the owner is told afterwards.
    ShowDataWindow(0);
    sendToOwner(WM_CHART_TEMPL_DLG_CLOSED, WPARAM(-1), 0);
}
