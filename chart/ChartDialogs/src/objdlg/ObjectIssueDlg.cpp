/*
 * Edits the display settings of dated issue notes, and the notes themselves, for three kinds of
 * note: common, user and item. One set of controls serves the three kinds: ChangeIssueType loads a
 * kind's slots of m_Issue into them and picks its note file, and StoreTypeSettings copies them
 * back. The list rows are a working copy of the notes and reach the file only through OnSave,
 * while OK and Apply fill and send the settings record. m_nSelItem ties the input fields to the
 * row that a change or a deletion acts on; -1 means no row.
 */
#include "ChartDialogs/ObjectIssueDlg.h"

#include "compact/CompactControls.h"
#include "compact/SpinButtonCtrl.h"
#include "framework/UserOpacity.h"

#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/ChartPaths.h"
#include "ChartKernel/IssueNoteFiles.h"
#include "ChartKernel/TextUtil.h"

#include "ChartWidgets/ColourPicker.h"
#include "ChartWidgets/FlatDateTimeCtrl.h"
#include "ChartWidgets/ListNotify.h"
#include "ChartWidgets/ReportListCtrl.h"

#include "platform/MessageBox.h"
#include "platform/PreTranslateChain.h"
#include "platform/Profile.h"

#include <QComboBox>
#include <QDate>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTreeWidgetItem>

using namespace logic_dialog_ids;

namespace {

constexpr UINT kTypeRadios[3] = {IDC_ISSUE_RADIO_COMMON, IDC_ISSUE_RADIO_USER, IDC_ISSUE_RADIO_ITEM};
constexpr UINT kShowChecks[3] = {IDC_ISSUE_CHECK_SHOW_COMMON, IDC_ISSUE_CHECK_SHOW_USER, IDC_ISSUE_CHECK_SHOW_ITEM};
constexpr UINT kEditButtons[5] = {IDC_ISSUE_BUTTON_RESET, IDC_ISSUE_BUTTON_ADD, IDC_ISSUE_BUTTON_DEL,
                                  IDC_ISSUE_BUTTON_EDIT, IDC_ISSUE_BUTTON_SAVE};
// Upper bound of the string size, shared by the spin button's range and the clamp in
// SaveLogicProperty.
constexpr int kMostStringSize = 20;
// Pixels kept below the anchor control when ChangeDlgSize sets the dialog's height.
constexpr int kDetailMargin = 12;
constexpr int kBold = 700;
constexpr int kRegular = 400;
// Text form of a note's date. OnAdd compares dates in this form and OnClickRow splits it at the
// hyphens, so a change of format has to be carried into OnClickRow.
const char* const kDateFormat = "yyyy-MM-dd";

QString ChooseContentText()
{
    return QStringLiteral("내용을 입력해 주시기 바랍니다.");
}

void StopBox(QWidget* owner, const QString& text)
{
    MessageBox(owner, text, QString(), MB_OK | MB_ICONSTOP);
}

} // namespace

CObjectIssueDlg::CObjectIssueDlg(QWidget* parent) : CObjectDialog<CDialog>(IDD_OBJECT_ISSUE, parent) {}

BOOL CObjectIssueDlg::OnInitDialog()
{
    // InitLogicProperty and the button handlers work through these pointers, so the controls are
    // bound before the base class's OnInitDialog runs.
    m_back = BindDlgItem<CColourPicker>(IDC_ISSUE_COLOUR_BACK);
    m_text = BindDlgItem<CColourPicker>(IDC_ISSUE_COLOUR_TEXT);
    m_font = BindDlgItem<QComboBox>(IDC_ISSUE_COMBO_FONT);
    m_style = BindDlgItem<QComboBox>(IDC_ISSUE_COMBO_STYLE);
    m_size = BindDlgItem<QComboBox>(IDC_ISSUE_COMBO_SIZE);
    m_position = BindDlgItem<QComboBox>(IDC_ISSUE_COMBO_POS);
    m_date = BindDlgItem<CFlatDateTimeCtrl>(IDC_ISSUE_DATE);
    m_list = BindDlgItem<CReportListCtrl>(IDC_ISSUE_LIST);
    if (auto* spin = BindDlgItem<CSpinButtonCtrl>(IDC_ISSUE_SPIN_SIZE)) {
        spin->SetBuddy(qobject_cast<QLineEdit*>(GetDlgItem(IDC_ISSUE_EDIT_SIZE)));
        spin->SetRange(0, kMostStringSize);
    }
    compact::MakeRadioGroup(*this, kTypeRadios);
    if (m_date)
        m_date->setDisplayFormat(QLatin1String(kDateFormat));
    if (m_size)
        m_size->setEditable(true);
    if (m_list) {
        QObject::connect(m_list, &QTreeWidget::itemClicked, this,
                         [this](QTreeWidgetItem* item) { OnClickRow(m_list->RowOf(item)); });
    }
    CObjectDialog<CDialog>::OnInitDialog();
    // The opacity of the system folder's settings, the file that also says whether the
    // common list may be edited.
    setWindowOpacity(1.0);
    chart_dialogs::ApplyUserOpacity(*this, m_strPathChtSys, QString());
    // Escape returns true without any action, so it does not close the dialog, and both Enter keys
    // run OnOK. The cast to QKeyEvent holds only because the event type has been tested for
    // KeyPress first.
    CPreTranslateChain::Register(this, [this](QWidget*, QEvent* event, CPreTranslateChain::Pass pass) {
        if (pass != CPreTranslateChain::Pass::Input || event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<const QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape)
            return true;
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            OnOK();
            return true;
        }
        return false;
    });
    return TRUE;
}

void CObjectIssueDlg::InitLogicProperty()
{
    compact::SetChecked(*this, IDC_ISSUE_CHECK_DATETIME, m_Issue.DateTime != 0);
    compact::SetChecked(*this, IDC_ISSUE_CHECK_TITLE, m_Issue.Title != 0);
    compact::SetChecked(*this, IDC_ISSUE_CHECK_FULL, m_Issue.MaxMin != 0);
    compact::SetEditInt(*this, IDC_ISSUE_EDIT_SIZE, m_Issue.StringSize);
    // The entries have to be present before ChangeIssueType below sets an index in this combo. The
    // count test keeps a repeated run from adding them twice.
    if (m_position && m_position->count() == 0)
        m_position->addItems({QStringLiteral("Up"), QStringLiteral("Down"), QStringLiteral("Bottom")});
    // The kind indexes the per-kind arrays of m_Issue, so a stored value out of range is pulled in
    // before its first use; -1, for example, becomes 0.
    m_nIssueType = std::clamp(m_nIssueType, 0, ISSUE_KIND_COUNT - 1);
    ChangeIssueType(m_nIssueType);
    for (int i = 0; i < ISSUE_KIND_COUNT; ++i)
        compact::SetChecked(*this, kShowChecks[i], m_Issue.Show[size_t(i)] != 0);
    compact::SetRadioIndex(*this, kTypeRadios, m_nIssueType);
    if (m_font) {
        QStringList faces = QFontDatabase::families();
        faces.removeDuplicates();
        faces.sort(Qt::CaseInsensitive);
        m_font->addItems(faces);
        // A recorded face that is not found leaves the combo without a selection, which
        // SaveLogicProperty takes as the sign to keep FontName.
        m_font->setCurrentIndex(compact::PrefixSearch(m_font, m_Issue.FontName));
    }
    if (m_style) {
        m_style->addItems({QStringLiteral("보통"), QStringLiteral("굵게"), QStringLiteral("기울임"),
                           QStringLiteral("굵게기울임")});
        // The index combines weight and slant: 0 is regular, 1 bold, 2 italic and 3 both. Weight
        // 700 with the italic flag set gives 3, and SaveLogicProperty turns 3 back into 700 and 1.
        // The order of the entries above has to match.
        const bool italic = m_Issue.FontItalic != 0;
        int style = 0;
        if (m_Issue.FontWeight == kBold)
            style = italic ? 3 : 1;
        else if (m_Issue.FontWeight == kRegular)
            style = italic ? 2 : 0;
        m_style->setCurrentIndex(style);
    }
    if (m_size) {
        for (const int size : {6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72, 100, 120})
            m_size->addItem(QString::number(size));
        const QString text = QString::number(m_Issue.FontSize);
        // A size the list does not offer, such as 13, goes into the editable field as text, and
        // SaveLogicProperty reads the number from the text in either case.
        const int found = compact::PrefixSearch(m_size, text);
        if (found >= 0)
            m_size->setCurrentIndex(found);
        else
            m_size->setEditText(text);
    }
    if (m_list) {
        m_list->InsertColumn(0, QStringLiteral("날짜"), LVCFMT_CENTER, 90);
        // The text column gets what the 90 pixels of the date column and 17 more leave over: a
        // list 400 wide gives 293. The max keeps a very narrow list from producing a negative
        // width.
        m_list->InsertColumn(1, QStringLiteral("내용"), LVCFMT_LEFT, std::max(0, m_list->width() - 107));
        m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    }
    LoadIssueList();
    ChangeDlgSize();
}

// Decides whether the common notes may be edited. The value is read from the file under the system
// path on each call, and a missing key counts as 0, that is, no.
bool CObjectIssueDlg::GetSystemMode() const
{
    return GetPrivateProfileInt(QStringLiteral("SysManager"), QStringLiteral("Mode"), 0,
                                GetPath(m_strPathChtSys) + QStringLiteral("MainProperty.inf"))
           != 0;
}

// Makes the given kind current and overwrites the controls with its stored settings, so edits on
// screen have to be saved with StoreTypeSettings before the call. It sets the file and section
// that LoadIssueList and OnSave use, but does not reload the rows.
void CObjectIssueDlg::ChangeIssueType(int type)
{
    m_nIssueType = type;
    m_strIssueSection = IssueNoteSection(type);
    // The common notes are the installation's; the others the user's. An item code that
    // would leave the folder names no file.
    m_strIssueFile = IssueNoteFile(type, type == 0 ? m_strPathChtSys : m_strPathChtUser, m_strBaseCode);
    const size_t i = size_t(type);
    if (m_back)
        m_back->SetColour(m_Issue.BACK_Color[i]);
    if (m_text)
        m_text->SetColour(m_Issue.TEXT_Color[i]);
    compact::SetChecked(*this, IDC_ISSUE_CHECK_FILL, m_Issue.Fill[i] != 0);
    // A negative stored position is shown as the first entry.
    if (m_position)
        m_position->setCurrentIndex(std::max(0, m_Issue.DrawYPos[i]));
    // Only the common kind can be locked. For the other two the left side is already true, so the
    // settings file is not read.
    const bool editable = type != 0 || GetSystemMode();
    for (const UINT id : kEditButtons)
        compact::EnableItem(*this, id, editable);
    // The check-all toggle starts over with each kind, so the next press checks every row whatever
    // was pressed before.
    m_bAllChecked = 0;
    if (QWidget* button = GetDlgItem(IDC_ISSUE_BUTTON_ALLCHECK))
        button->setProperty("text", QStringLiteral("전체선택"));
}

// Copies the per-kind controls into the slot of m_nIssueType, so it must run while that member
// still names the kind on screen. A position combo without a selection leaves the stored position
// alone.
void CObjectIssueDlg::StoreTypeSettings()
{
    const size_t i = size_t(m_nIssueType);
    if (m_back)
        m_Issue.BACK_Color[i] = m_back->GetColour();
    if (m_text)
        m_Issue.TEXT_Color[i] = m_text->GetColour();
    m_Issue.Fill[i] = compact::IsChecked(*this, IDC_ISSUE_CHECK_FILL);
    if (m_position && m_position->currentIndex() >= 0)
        m_Issue.DrawYPos[i] = m_position->currentIndex();
}

// Adds a row whose check box in the date column carries the note's check state. The later calls
// use the index InsertItem returned rather than the one asked for. The caller makes sure that
// m_list is not null.
int CObjectIssueDlg::InsertRow(int row, const QString& date, const QString& text, bool checked)
{
    const int at = m_list->InsertItem(row, date);
    m_list->SetItemText(at, 1, text);
    if (QTreeWidgetItem* item = m_list->Row(at)) {
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
    }
    return at;
}

// Even rows black on a light orange, odd rows in the default colours.
void CObjectIssueDlg::PaintRows()
{
    // The shading follows the row number, so callers repaint after inserting or removing a row.
    // Odd rows are given empty brushes instead of being skipped, because a row that was even
    // before the change still carries its fill.
    for (int row = 0; row < m_list->GetItemCount(); ++row) {
        QTreeWidgetItem* item = m_list->Row(row);
        for (int column = 0; column < 2; ++column) {
            item->setBackground(column, row % 2 == 0 ? QBrush(QColor(0xDB, 0xEF, 0xFC)) : QBrush());
            item->setForeground(column, row % 2 == 0 ? QBrush(Qt::black) : QBrush());
        }
    }
}

// Replaces the rows with the notes of the current file and section, so row changes that were not
// saved are dropped. ChangeIssueType has to have set both names before.
void CObjectIssueDlg::LoadIssueList()
{
    if (!m_list)
        return;
    m_list->DeleteAllItems();
    // The dialog lists a note whose check was never saved unchecked.
    for (const tagIssueNote& note : ReadIssueNotes(m_strIssueFile, m_strIssueSection, 0))
        InsertRow(m_list->GetItemCount(), note.strDate, note.strText, note.nCheck != 0);
    PaintRows();
    InitInputCtrl();
    m_nSelItem = -1;
}

void CObjectIssueDlg::InitInputCtrl()
{
    if (m_date)
        m_date->setDate(QDate::currentDate());
    if (auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(IDC_ISSUE_EDIT_TEXT)))
        edit->clear();
}

QString CObjectIssueDlg::PickedDate() const
{
    return m_date ? m_date->date().toString(QLatin1String(kDateFormat)) : QString();
}

QString CObjectIssueDlg::Content() const
{
    const auto* edit = qobject_cast<const QLineEdit*>(GetDlgItem(IDC_ISSUE_EDIT_TEXT));
    return edit ? edit->text() : QString();
}

// Makes the row the target of OnEdit and OnDelete and copies its date and text into the input
// fields. A negative row is ignored and the earlier target stays.
void CObjectIssueDlg::OnClickRow(int row)
{
    if (row < 0)
        return;
    m_nSelItem = row;
    // A date such as 2024-03-05 splits into three parts and becomes QDate(2024, 3, 5). Text with
    // another number of parts leaves the picker's date as it was.
    const QStringList parts = m_list->GetItemText(row, 0).split(u'-');
    if (m_date && parts.size() == 3)
        m_date->setDate(QDate(parts[0].toInt(), parts[1].toInt(), parts[2].toInt()));
    if (auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(IDC_ISSUE_EDIT_TEXT)))
        edit->setText(m_list->GetItemText(row, 1));
}

// Adds a note only if no row has the picked date yet. On a duplicate the existing row becomes the
// target while the typed text stays in the field, so pressing the edit button next puts that text
// into the existing row.
void CObjectIssueDlg::OnAdd()
{
    const QString date = PickedDate();
    for (int row = 0; row < m_list->GetItemCount(); ++row) {
        if (m_list->GetItemText(row, 0).compare(date, Qt::CaseInsensitive) != 0)
            continue;
        m_nSelItem = row;
        m_list->EnsureVisible(row, FALSE);
        m_list->SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        StopBox(this, QStringLiteral("동일한 날짜가 이미 존재합니다."));
        return;
    }
    if (Content().isEmpty()) {
        StopBox(this, ChooseContentText());
        return;
    }
    // The new note goes to the top, already checked. The other rows move down by one, which is why
    // the shading is redone and m_nSelItem, which would now name a different note, is cleared
    // below.
    InsertRow(0, date, Content(), true);
    PaintRows();
    if (auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(IDC_ISSUE_EDIT_TEXT))) {
        edit->clear();
        edit->setFocus();
    }
    m_nSelItem = -1;
}

// Overwrites the date and text of the target row. Its place and check state stay, so no repaint is
// needed, and it remains the target for a further change. The range test also catches -1, when no
// row was picked.
void CObjectIssueDlg::OnEdit()
{
    if (m_nSelItem < 0 || m_nSelItem >= m_list->GetItemCount()) {
        StopBox(this, QStringLiteral("변경할 항목을 선택해 주시기 바랍니다."));
        return;
    }
    if (Content().isEmpty()) {
        StopBox(this, ChooseContentText());
        return;
    }
    m_list->SetItemText(m_nSelItem, 0, PickedDate());
    m_list->SetItemText(m_nSelItem, 1, Content());
    if (QWidget* edit = GetDlgItem(IDC_ISSUE_EDIT_TEXT))
        edit->setFocus();
}

void CObjectIssueDlg::OnDelete()
{
    if (m_nSelItem < 0 || m_nSelItem >= m_list->GetItemCount()) {
        StopBox(this, QStringLiteral("삭제할 항목을 선택해 주시기 바랍니다."));
        return;
    }
    m_list->DeleteItem(m_nSelItem);
    // Rows below the deleted one move up and change parity: after row 1 goes, the former row 2 is
    // row 1 and has to lose its fill.
    PaintRows();
    InitInputCtrl();
    m_nSelItem = -1;
}

// Empties the rows in the dialog only; the file keeps its notes until OnSave writes the empty
// list.
void CObjectIssueDlg::OnReset()
{
    m_list->DeleteAllItems();
    InitInputCtrl();
    m_nSelItem = -1;
}

void CObjectIssueDlg::OnCheckAll()
{
    m_bAllChecked = !m_bAllChecked;
    for (int row = 0; row < m_list->GetItemCount(); ++row)
        m_list->Row(row)->setCheckState(0, m_bAllChecked ? Qt::Checked : Qt::Unchecked);
    // The caption names what the next press will do, not the present state: it offers to clear
    // once all rows are checked.
    if (QWidget* button = GetDlgItem(IDC_ISSUE_BUTTON_ALLCHECK))
        button->setProperty("text", m_bAllChecked ? QStringLiteral("전체해제") : QStringLiteral("전체선택"));
}

// Collects all rows in their order on screen and passes them on as the complete set of notes for
// the current file and section.
void CObjectIssueDlg::OnSave()
{
    QList<tagIssueNote> notes;
    for (int row = 0; row < m_list->GetItemCount(); ++row) {
        tagIssueNote note;
        note.nCheck = m_list->Row(row)->checkState(0) == Qt::Checked ? 1 : 0;
        note.strDate = m_list->GetItemText(row, 0);
        note.strText = m_list->GetItemText(row, 1);
        notes.append(note);
    }
    // No file (an item code that would leave the folder) or one that cannot be written.
    if (!WriteIssueNotes(m_strIssueFile, m_strIssueSection, notes))
        StopBox(this, QStringLiteral("이슈목록을 저장할 수 없습니다."));
}

// Sizes the dialog for the state in m_bDetail and then flips the flag. Between calls the flag
// therefore tells what the next press will do: true means that the dialog is collapsed and the
// button offers the details. InitLogicProperty calls it once, which also flips the flag.
void CObjectIssueDlg::ChangeDlgSize()
{
    QWidget* anchor = GetDlgItem(m_bDetail ? IDC_ISSUE_GROUP_LIST : IDC_ISSUE_BUTTON_DETAIL);
    // QRect's bottom is one less than top plus height, hence the + 1: an anchor at 100 with height
    // 20 has its bottom at 119 and gives a height of 119 + 1 + 12 = 132.
    if (anchor)
        setFixedHeight(anchor->geometry().bottom() + 1 + kDetailMargin);
    m_bDetail = !m_bDetail;
    if (QWidget* button = GetDlgItem(IDC_ISSUE_BUTTON_DETAIL))
        button->setProperty("text", m_bDetail ? QStringLiteral("자세히▽") : QStringLiteral("간단히△"));
}

// The record is filled from the controls and sent before the dialog ends. Changed notes are not
// written here; that takes the save button.
void CObjectIssueDlg::OnOK()
{
    SaveLogicProperty();
    SendRecord(object_dialog::kOK);
    EndDialog(IDOK);
}

void CObjectIssueDlg::OnCommand(UINT id)
{
    // This dialog's ids are its own (its check "Global" is the frame's OK id): none goes
    // to the frame's buttons.
    switch (id) {
    case IDC_ISSUE_BUTTON_OK: OnOK(); return;
    case IDC_ISSUE_BUTTON_APPLY:
        SaveLogicProperty();
        SendRecord(object_dialog::kApply);
        return;
    case IDC_ISSUE_BUTTON_CLOSE: EndDialog(IDCANCEL); return;
    case IDC_ISSUE_BUTTON_DETAIL: ChangeDlgSize(); return;
    case IDC_ISSUE_BUTTON_ADD: OnAdd(); return;
    case IDC_ISSUE_BUTTON_EDIT: OnEdit(); return;
    case IDC_ISSUE_BUTTON_DEL: OnDelete(); return;
    case IDC_ISSUE_BUTTON_RESET: OnReset(); return;
    case IDC_ISSUE_BUTTON_ALLCHECK: OnCheckAll(); return;
    case IDC_ISSUE_BUTTON_SAVE: OnSave(); return;
    case IDC_ISSUE_RADIO_COMMON:
    case IDC_ISSUE_RADIO_USER:
    case IDC_ISSUE_RADIO_ITEM:
        // The order matters: the settings are stored while m_nIssueType still names the old kind,
        // then the kind and its file change, then the rows are read from that file. With the first
        // two swapped, ChangeIssueType would overwrite the old kind's edits before they were
        // stored.
        StoreTypeSettings();
        ChangeIssueType(compact::RadioIndex(*this, kTypeRadios));
        LoadIssueList();
        return;
    case IDC_ISSUE_CHECK_SHOW_COMMON:
    case IDC_ISSUE_CHECK_SHOW_USER:
    case IDC_ISSUE_CHECK_SHOW_ITEM: {
        // The id is one of the three case labels, so the search succeeds, and the position found
        // is the kind: the user check gives 1 and sets Show[1].
        const int i = int(std::find(std::begin(kShowChecks), std::end(kShowChecks), id) - std::begin(kShowChecks));
        m_Issue.Show[size_t(i)] = compact::IsChecked(*this, id);
        return;
    }
    default: CDialog::OnCommand(id); return;
    }
}

void CObjectIssueDlg::SaveLogicProperty()
{
    m_Issue.Title = compact::IsChecked(*this, IDC_ISSUE_CHECK_TITLE);
    m_Issue.DateTime = compact::IsChecked(*this, IDC_ISSUE_CHECK_DATETIME);
    m_Issue.MaxMin = compact::IsChecked(*this, IDC_ISSUE_CHECK_FULL);
    // The field can hold typed text beyond the spin button's range, so the number is clamped here:
    // 35 is stored as 20.
    if (const auto* edit = qobject_cast<const QLineEdit*>(GetDlgItem(IDC_ISSUE_EDIT_SIZE)))
        m_Issue.StringSize = std::clamp(int(GetLeadingNumber(edit->text())), 0, kMostStringSize);
    for (int i = 0; i < ISSUE_KIND_COUNT; ++i)
        m_Issue.Show[size_t(i)] = compact::IsChecked(*this, kShowChecks[i]);
    // Only the kind on screen is still pending; the others were stored when the user switched away
    // from them.
    StoreTypeSettings();
    const int style = m_style ? m_style->currentIndex() : 0;
    m_Issue.FontWeight = style == 1 || style == 3 ? kBold : kRegular;
    m_Issue.FontItalic = style == 2 || style == 3 ? 1 : 0;
    if (m_size)
        m_Issue.FontSize = int(GetLeadingNumber(m_size->currentText()));
    // A face that is not installed is kept as the record has it.
    if (m_font && m_font->currentIndex() >= 0)
        m_Issue.FontName = m_font->currentText();
}

UINT CObjectIssueDlg::ApplyMessage() const
{
    return WM_CHART_ISSUE_APPLY;
}
