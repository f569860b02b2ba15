/*
 * Runs the dialog that lists, previews, opens, saves, renames and deletes chart workspaces, each a
 * ".lcw" file in the save folder with an optional ".jpg" preview of the same name in the image
 * folder. The dialog does the file moves and removals itself, but applying and writing a workspace
 * is left to the owner window, reached by messages. LoadWorkSpaceList rebuilds the whole state
 * from disk, both at start and after a failed file operation. The list rows carry the real file
 * name beside the shown text, and m_bTempPreview tells whether a temporary preview is still to be
 * taken over by a save.
 */
#include "ChartDialogs/FrameWorkSpaceDlg.h"

#include "ChartDialogs/CharTotProperty.h"
#include "ChartDialogs/DialogResources.h"
#include "ChartDialogs/FrameWorkSpaceIds.h"
#include "framework/UserOpacity.h"
#include "styles/ChartStyleFiles.h"

#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/ChartPaths.h"

#include "ChartWidgets/ListNotify.h"
#include "ChartWidgets/ReportListCtrl.h"

#include "platform/Archive.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "platform/Profile.h"
#include "platform/Window.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

using namespace frame_workspace;

namespace workspace_dialog {

// ListWorkspaceFiles leaves this file out, so it is neither shown in the list nor removed by the
// delete-all button.
const QString kLastWorkspace = QStringLiteral("LastChartWorkSpace.lcw");
const QString kExtension = QStringLiteral(".lcw");
const QString kTempPreview = QStringLiteral("TempWorkspace");
const QString kSection = QStringLiteral("WORKSPACE");

// Ties a check box to its key in the settings file.
struct Option {
    UINT id;
    const char* key;
};
// The order is part of the comment format: composedComment adds one flag per entry in this
// sequence, so reordering changes what the flags mean to the receiver.
constexpr Option kOptions[] = {
    {IDC_WORKSPACE_NAME_PERIOD, "NamePeriod"},
    {IDC_WORKSPACE_SAVE_REGION, "SaveRegion"},
    {IDC_WORKSPACE_SAVE_ANAL, "SaveANAL"},
};

// Characters a file name cannot hold become "_".
QString FileNameOf(QString name)
{
    for (QChar& c : name)
        if (QStringLiteral("\\/:*?\"<>|").contains(c) || c.unicode() < 0x20)
            c = QLatin1Char('_');
    return name;
}

QString LeftTrimmed(const QString& text)
{
    qsizetype start = 0;
    while (start < text.size() && text.at(start).isSpace())
        ++start;
    return text.mid(start);
}

} // namespace workspace_dialog

using namespace workspace_dialog;

// The order is whatever the file system gives, as nothing sorts it here. Names come back with
// their extension, spelled as on disk.
QStringList ListWorkspaceFiles(const QString& folder)
{
    QStringList names;
    const QStringList entries
        = QDir(ResolvePath(folder)).entryList({QStringLiteral("*.lcw")}, QDir::Files, QDir::Unsorted);
    for (const QString& entry : entries)
        if (!entry.isEmpty() && entry != kLastWorkspace)
            names.append(entry);
    return names;
}

CFrameWorkSpaceDlg::CFrameWorkSpaceDlg(QWidget* parent) : CDialog(IDD_FRAME_WORKSPACE_DLG, parent) {}

CFrameWorkSpaceDlg::~CFrameWorkSpaceDlg() = default;

int CFrameWorkSpaceDlg::DoModal()
{
    // The switcher lives until the modal loop has returned, so it covers everything the dialog
    // does while open.
    chart_dialogs::DllInstanceSwitcher switcher;
    return CDialog::DoModal();
}

BOOL CFrameWorkSpaceDlg::CreateWorkSpaceDlg(QWidget* parent)
{
    chart_dialogs::DllInstanceSwitcher switcher;
    return Create(IDD_FRAME_WORKSPACE_DLG, parent);
}

BOOL CFrameWorkSpaceDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    chart_dialogs::ApplyUserOpacity(*this, m_strPathChtUser, m_strChtTRNumber);
    m_pList = BindDlgItem<CReportListCtrl>(IDC_WORKSPACE_LIST);
    if (m_pList) {
        m_pList->InsertColumn(0, QStringLiteral("항목"), LVCFMT_CENTER, m_pList->viewport()->width() - 2);
        m_pList->setSelectionMode(QAbstractItemView::SingleSelection);
        m_pList->setSelectionBehavior(QAbstractItemView::SelectRows);
        connect(m_pList, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { OnClickList(item); });
        // The double-clicked item itself is not passed on; OnButtonOpen works from the selected
        // row.
        connect(m_pList, &QTreeWidget::itemDoubleClicked, this, [this] { OnButtonOpen(); });
    }
    m_pNameEdit = qobject_cast<QLineEdit*>(GetDlgItem(IDC_WORKSPACE_NAME));
    m_pCommentEdit = qobject_cast<QLineEdit*>(GetDlgItem(IDC_WORKSPACE_COMMENT));
    m_pPreview = qobject_cast<QLabel*>(GetDlgItem(IDC_WORKSPACE_PREVIEW));
    if (m_pPreview)
        m_pPreview->setScaledContents(false);
    // Comes last because it fills the controls looked up above.
    LoadWorkSpaceList();
    return TRUE;
}

void CFrameWorkSpaceDlg::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CFrameWorkSpaceDlg::OnCommand(UINT id)
{
    switch (id) {
    case IDC_WORKSPACE_OPEN: OnButtonOpen(); break;
    case IDC_WORKSPACE_SAVE: OnButtonSave(); break;
    case IDC_WORKSPACE_DELETE: OnButtonDelete(); break;
    case IDC_WORKSPACE_DELETE_ALL: OnButtonDeleteAll(); break;
    case IDC_WORKSPACE_SAVE_NEW_NAME: OnButtonSaveNewName(); break;
    case IDC_WORKSPACE_CLOSE: OnCancel(); break;
    case IDC_WORKSPACE_NAME_PERIOD: OnCheckNamePeriod(); break;
    case IDC_WORKSPACE_SAVE_REGION: OnCheckSaveRegion(); break;
    case IDC_WORKSPACE_SAVE_ANAL: OnCheckSaveANAL(); break;
    default: CDialog::OnCommand(id); break;
    }
}

QString CFrameWorkSpaceDlg::saveFolder() const
{
    return GetPath_Local_Save(m_strPathChtUser, m_strChtTRNumber);
}

QString CFrameWorkSpaceDlg::imageFolder() const
{
    return GetPath_Local_Image(m_strPathChtUser, m_strChtTRNumber);
}

QString CFrameWorkSpaceDlg::settingsFile() const
{
    return GetPath_Local(m_strPathChtUser, m_strChtTRNumber) + QStringLiteral("MainProperty.inf");
}

QString CFrameWorkSpaceDlg::workspaceFile(const QString& name) const
{
    // The folder text is joined as it stands, so it has to end with a separator.
    return saveFolder() + name + kExtension;
}

QString CFrameWorkSpaceDlg::previewFile(const QString& name) const
{
    return imageFolder() + name + QStringLiteral(".jpg");
}

void CFrameWorkSpaceDlg::enable(UINT id, bool on)
{
    if (QWidget* control = GetDlgItem(id))
        control->setEnabled(on);
}

// Puts the dialog back to its starting state from what is on disk: rows, suggested name, option
// boxes, preview and buttons. It also moves the dialog back over its owner.
void CFrameWorkSpaceDlg::LoadWorkSpaceList()
{
    if (m_pList)
        m_pList->DeleteAllItems();
    if (m_pCommentEdit)
        m_pCommentEdit->clear();
    int rows = 0;
    for (QString name : ListWorkspaceFiles(saveFolder())) {
        name.remove(kExtension, Qt::CaseInsensitive);
        // The row shows the lower-case name, while setRow keeps the real spelling for building
        // file paths.
        if (m_pList)
            setRow(InsertWorkSpaceItem(rows, name.toLower()), name);
        ++rows;
    }
    // Suggests the next number by count: two listed workspaces give "차트틀3". The name is not
    // checked against the files; OnButtonSave asks before replacing one.
    if (m_pNameEdit)
        m_pNameEdit->setText(QStringLiteral("차트틀%1").arg(rows + 1));
    // An option with no stored value counts as checked.
    for (const Option& option : kOptions)
        if (auto* box = qobject_cast<QAbstractButton*>(GetDlgItem(option.id)))
            box->setChecked(GetPrivateProfileInt(kSection, QString::fromLatin1(option.key), 1, settingsFile()) != 0);
    CenterOnOwner(m_pOwner);
    ShowPreviewImage(kTempPreview);
    // No row has been chosen yet, so the buttons that act on one are off until OnClickList turns
    // them on.
    enable(IDC_WORKSPACE_DELETE, false);
    enable(IDC_WORKSPACE_SAVE_NEW_NAME, false);
    enable(IDC_WORKSPACE_OPEN, false);
    enable(IDC_WORKSPACE_DELETE_ALL, rows > 0);
}

int CFrameWorkSpaceDlg::InsertWorkSpaceItem(int row, const QString& text)
{
    return m_pList ? m_pList->InsertItem(row, text) : -1;
}

void CFrameWorkSpaceDlg::CenterOnOwner(QWidget* ownerWindow)
{
    if (!ownerWindow)
        return;
    // frameGeometry of a child widget is relative to its parent, while move() needs screen
    // positions here. A child at (10, 20) in a parent whose origin is at (100, 100) maps to (110,
    // 120), so the shift is (100, 100).
    const QRect owner
        = ownerWindow->frameGeometry().translated(ownerWindow->mapToGlobal(QPoint(0, 0)) - ownerWindow->pos());
    const QSize size = frameGeometry().size();
    move((owner.left() + owner.right()) / 2 - size.width() / 2, (owner.top() + owner.bottom()) / 2 - size.height() / 2);
}

BOOL CFrameWorkSpaceDlg::IsWorkSpaceFile(const QString& fileName) const
{
    return chart_styles::FolderHasFile(saveFolder(), fileName) ? TRUE : FALSE;
}

// Finds the file whose name matches without regard to case and returns it as the folder spells it,
// or a null string if there is none. The name must include the extension.
QString CFrameWorkSpaceDlg::realFileName(const QString& fileName) const
{
    const QStringList entries = QDir(ResolvePath(saveFolder())).entryList(QDir::Files);
    for (const QString& entry : entries)
        if (entry.compare(fileName, Qt::CaseInsensitive) == 0)
            return entry;
    return QString();
}

QString CFrameWorkSpaceDlg::GetWorkSpaceComment(const QString& name)
{
    const QString file = workspaceFile(name);
    // A missing file gives an empty comment silently; one that cannot be opened or parsed is
    // reported to the user.
    if (!chart_styles::FileExists(file))
        return QString();
    QFile input(ResolvePath(file));
    CCharTotProperty header;
    if (!input.open(QIODevice::ReadOnly)) {
        tellUser(QStringLiteral("설정파일을 읽을수 없습니다"));
        return QString();
    }
    CArchive ar(input.readAll());
    if (!header.GetLCWComment(ar)) {
        tellUser(QStringLiteral("설정파일을 읽을수 없습니다"));
        return QString();
    }
    return header.m_comment;
}

void CFrameWorkSpaceDlg::ShowPreviewImage(const QString& name)
{
    // The JPEG is turned into the picture in memory: no bitmap is left in the folder.
    const QString file = previewFile(name);
    // With no preview file, or one that does not decode, the label keeps the picture it had.
    if (!m_pPreview || !chart_styles::FileExists(file))
        return;
    QImage image(ResolvePath(file));
    if (image.isNull())
        return;
    // Stretched to the fixed preview size without keeping the proportions.
    m_pPreview->setPixmap(QPixmap::fromImage(
        image.scaled(kPreviewWidth, kPreviewHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

bool CFrameWorkSpaceDlg::HasPreview() const
{
    return m_pPreview && !m_pPreview->pixmap().isNull();
}

void CFrameWorkSpaceDlg::clearPreview()
{
    if (m_pPreview)
        m_pPreview->setPixmap(QPixmap());
}

// Gives -1 for no selection, which rowName turns into an empty name.
int CFrameWorkSpaceDlg::firstSelectedRow() const
{
    if (!m_pList)
        return -1;
    const QList<QTreeWidgetItem*> selected = m_pList->selectedItems();
    return selected.isEmpty() ? -1 : m_pList->RowOf(selected.first());
}

QString CFrameWorkSpaceDlg::rowName(int row) const
{
    const QTreeWidgetItem* item = row < 0 || !m_pList ? nullptr : m_pList->Row(row);
    if (!item)
        return QString();
    // The row shows the name in lower case; its file keeps the name as the folder has it.
    const QString real = item->data(0, Qt::UserRole).toString();
    return real.isEmpty() ? LeftTrimmed(item->text(0)) : real;
}

void CFrameWorkSpaceDlg::setRow(int row, const QString& fileName)
{
    if (QTreeWidgetItem* item = m_pList ? m_pList->Row(row) : nullptr)
        item->setData(0, Qt::UserRole, fileName);
}

// Appends the option flags to the typed text, so "memo" with the first and third boxes checked
// becomes "memo@1@0@1". A missing box counts as 0.
QString CFrameWorkSpaceDlg::composedComment() const
{
    QString comment = m_pCommentEdit ? m_pCommentEdit->text() : QString();
    for (const Option& option : kOptions) {
        const auto* box = qobject_cast<QAbstractButton*>(GetDlgItem(option.id));
        comment += QStringLiteral("@%1").arg(box && box->isChecked() ? 1 : 0);
    }
    return comment;
}

void CFrameWorkSpaceDlg::OnClickList(QTreeWidgetItem* item)
{
    const QString shown = item ? LeftTrimmed(item->text(0)) : QString();
    if (shown.isEmpty())
        return;
    // The shown text may differ in case from the file, so the comment and preview are looked up by
    // the row's stored name.
    const QString name = rowName(m_pList->RowOf(item));
    if (m_pNameEdit)
        m_pNameEdit->setText(shown);
    const QString comment = GetWorkSpaceComment(name);
    // Shows the text before the first "@", which drops the flags added by composedComment.
    if (m_pCommentEdit)
        m_pCommentEdit->setText(comment.section(QLatin1Char('@'), 0, 0));
    // Save stays available while a temporary preview is waiting; once an open, save, rename or
    // delete has reset the flag, picking a row turns it off.
    if (m_bTempPreview == 0)
        enable(IDC_WORKSPACE_SAVE, false);
    enable(IDC_WORKSPACE_DELETE, true);
    enable(IDC_WORKSPACE_SAVE_NEW_NAME, true);
    enable(IDC_WORKSPACE_OPEN, true);
    ShowPreviewImage(name);
}

void CFrameWorkSpaceDlg::OnButtonOpen()
{
    const QString name = rowName(firstSelectedRow());
    // The file is looked up again, since it may have gone after the list was filled.
    if (name.isEmpty() || !IsWorkSpaceFile(name + kExtension)) {
        tellUser(QStringLiteral("차트틀이 존재 하지 않습니다"));
        return;
    }
    m_bTempPreview = 0;
    const QString comment = composedComment();
    // Both parameters point into strings local to this function, so the receiver must copy the
    // text if it needs it after the message returns.
    sendToOwner(WM_CHART_WORKSPACE_APPLY, WPARAM(name.utf16()), LPARAM(comment.utf16()));
}

void CFrameWorkSpaceDlg::OnButtonSave()
{
    // Counted before the insertion, so a new workspace becomes the last row.
    const int count = m_pList ? m_pList->GetItemCount() : 0;
    QString name = m_pNameEdit ? m_pNameEdit->text().trimmed() : QString();
    if (name.isEmpty()) {
        tellUser(QStringLiteral("차트틀 명을 입력하세요"));
        focusName(false);
        return;
    }
    // Replacing comes before the check, so "a:b" is saved as "a_b" rather than refused.
    name = FileNameOf(name);
    if (!chart_styles::IsStyleName(name)) {
        tellUser(QStringLiteral("차트틀 명으로 쓸 수 없는 이름입니다"));
        focusName(true);
        return;
    }
    const QString found = realFileName(name + kExtension);
    const bool existing = !found.isEmpty();
    // Takes over the spelling on disk: typing "ABC" over "abc.lcw" continues as "abc", so the same
    // file is replaced and no second one appears beside it.
    if (existing)
        name = found.chopped(kExtension.size());
    if (existing
        && MessageBox(this, QStringLiteral("동일 명의 차트틀이 존재 합니다.새로 저장하시겠습니까?"), QStringLiteral("경고"),
                      MB_OKCANCEL | MB_ICONQUESTION)
               != IDOK) {
        focusName(true);
        return;
    }
    if (!existing) {
        // Without a workspace of this name, a preview under it is a leftover and would otherwise
        // be shown for the new one.
        chart_styles::RemoveFile(previewFile(name));
        if (m_pList)
            setRow(InsertWorkSpaceItem(count, name), name);
    }
    // Over an existing name the old files stay until the owner has written the new ones:
    // the chart control replaces the workspace file whole, then the preview.
    const bool takeTempPreview = m_bTempPreview == 1;
    // Reset only after takeTempPreview has captured it, as the preview step below still needs the
    // old value.
    m_bTempPreview = 0;
    enable(IDC_WORKSPACE_SAVE, false);
    enable(IDC_WORKSPACE_DELETE_ALL, true);
    // The dialog stays shown: hiding a modal dialog would end it, and the chart's picture
    // was taken before it opened.
    const QString comment = composedComment();
    // The owner writes the workspace during this call, so the preview work has to come after it.
    sendToOwner(WM_CHART_WORKSPACE_SAVE, WPARAM(name.utf16()), LPARAM(comment.utf16()));
    update();
    const QString temp = previewFile(kTempPreview);
    if (existing && takeTempPreview && chart_styles::FileExists(temp)) {
        const QString preview = previewFile(name);
        // A preview that does not exist yet is no error. The move is tried only once the old
        // picture is out of the way.
        if ((chart_styles::FileExists(preview) && !chart_styles::RemoveFile(preview))
            || !chart_styles::MoveFile(temp, preview))
            tellUser(QStringLiteral("차트틀 그림을 바꿀 수 없습니다"));
    }
    ShowPreviewImage(name);
}

void CFrameWorkSpaceDlg::OnButtonSaveNewName()
{
    const QString newName = m_pNameEdit ? m_pNameEdit->text() : QString();
    if (newName.isEmpty()) {
        tellUser(QStringLiteral("차트틀 명을 입력하세요"));
        focusName(false);
        return;
    }
    // Unlike saving, renaming refuses unsuitable characters instead of replacing them, and it
    // refuses ".." anywhere in the name.
    if (!chart_styles::IsLeafName(newName) || newName.contains(QStringLiteral(".."))) {
        tellUser(QStringLiteral("차트틀 명으로 쓸 수 없는 이름입니다"));
        focusName(true);
        return;
    }
    if (IsWorkSpaceFile(newName + kExtension)) {
        tellUser(QStringLiteral("동일 명의 차트틀이 존재 합니다"));
        focusName(true);
        return;
    }
    m_bTempPreview = 0;
    const int row = firstSelectedRow();
    const QString oldName = rowName(row);
    if (row < 0 || oldName.isEmpty() || oldName == newName)
        return;
    // The workspace file moves first. If that fails, the preview is left alone and the list is
    // read again from disk.
    if (!chart_styles::MoveFile(workspaceFile(oldName), workspaceFile(newName))) {
        tellUser(QStringLiteral("차트틀 이름을 바꿀 수 없습니다"));
        LoadWorkSpaceList();
        return;
    }
    // A missing preview is fine, and a failed move is just reported: the workspace already has its
    // new name, so the row is updated either way.
    if (chart_styles::FileExists(previewFile(oldName))
        && !chart_styles::MoveFile(previewFile(oldName), previewFile(newName)))
        tellUser(QStringLiteral("차트틀 그림 이름을 바꿀 수 없습니다"));
    m_pList->SetItemText(row, 0, newName);
    // The stored name must follow the shown one, or later actions on this row would look for the
    // old file.
    setRow(row, newName);
}

void CFrameWorkSpaceDlg::OnButtonDelete()
{
    const int row = firstSelectedRow();
    if (!m_pList || m_pList->GetItemCount() == 0 || row < 0)
        return;
    const QString name = rowName(row);
    m_bTempPreview = 0;
    const QString file = workspaceFile(name);
    const QString preview = previewFile(name);
    // The preview is touched only when the workspace file is gone or was never there, so a failed
    // removal leaves the pair together. Files already missing count as deleted.
    if ((chart_styles::FileExists(file) && !chart_styles::RemoveFile(file))
        || (chart_styles::FileExists(preview) && !chart_styles::RemoveFile(preview))) {
        tellUser(QStringLiteral("차트틀을 삭제할 수 없습니다"));
        LoadWorkSpaceList();
        return;
    }
    m_pList->DeleteItem(row);
    if (m_pCommentEdit)
        m_pCommentEdit->clear();
    const int left = m_pList->GetItemCount();
    // The last remaining row becomes the selection: deleting one of three leaves two and selects
    // row 1. Selecting it from code emits no itemClicked, so OnClickList does not run; the preview
    // is set here and the comment stays empty.
    if (left > 0) {
        if (QTreeWidgetItem* last = m_pList->Row(left - 1)) {
            m_pList->setCurrentItem(last);
            last->setSelected(true);
        }
        m_pList->setFocus();
        ShowPreviewImage(rowName(left - 1));
    } else {
        clearPreview();
        enable(IDC_WORKSPACE_DELETE_ALL, false);
    }
    update();
}

void CFrameWorkSpaceDlg::OnButtonDeleteAll()
{
    if (!m_pList || m_pList->GetItemCount() == 0)
        return;
    if (MessageBox(this, QStringLiteral("저장된 전체 차트틀이 삭제됩니다.진행하시겠습니까?"), QStringLiteral("경고"),
                   MB_OKCANCEL | MB_ICONQUESTION)
        != IDOK)
        return;
    bool removed = true;
    // Works from the folder, not from the rows, so workspaces added since the list was filled go
    // too.
    for (const QString& file : ListWorkspaceFiles(saveFolder())) {
        QString name = file;
        name.remove(kExtension, Qt::CaseInsensitive);
        // RemoveFile stands before the && so that it still runs after an earlier failure; the flag
        // then remembers that something was left.
        removed = chart_styles::RemoveFile(saveFolder() + file) && removed;
        const QString preview = previewFile(name);
        if (chart_styles::FileExists(preview))
            removed = chart_styles::RemoveFile(preview) && removed;
    }
    // Some files may already be gone at this point, so the list is rebuilt from disk rather than
    // emptied.
    if (!removed) {
        tellUser(QStringLiteral("차트틀을 삭제할 수 없습니다"));
        LoadWorkSpaceList();
        return;
    }
    m_pList->DeleteAllItems();
    if (m_pCommentEdit)
        m_pCommentEdit->clear();
    for (const UINT id : {IDC_WORKSPACE_DELETE, IDC_WORKSPACE_DELETE_ALL, IDC_WORKSPACE_SAVE_NEW_NAME, IDC_WORKSPACE_OPEN})
        enable(id, false);
    clearPreview();
    update();
}

void CFrameWorkSpaceDlg::OnCheckNamePeriod() { writeOption(IDC_WORKSPACE_NAME_PERIOD); }

void CFrameWorkSpaceDlg::OnCheckSaveRegion() { writeOption(IDC_WORKSPACE_SAVE_REGION); }

void CFrameWorkSpaceDlg::OnCheckSaveANAL() { writeOption(IDC_WORKSPACE_SAVE_ANAL); }

// Stores the box state as 1 or 0 as soon as it is clicked, where LoadWorkSpaceList reads it back.
// An id outside kOptions writes nothing.
void CFrameWorkSpaceDlg::writeOption(UINT id)
{
    for (const Option& option : kOptions) {
        if (option.id != id)
            continue;
        const auto* box = qobject_cast<QAbstractButton*>(GetDlgItem(id));
        WritePrivateProfileString(kSection, QString::fromLatin1(option.key),
                                  QString::number(box && box->isChecked() ? 1 : 0), settingsFile());
    }
}

void CFrameWorkSpaceDlg::focusName(bool selectAll)
{
    if (!m_pNameEdit)
        return;
    m_pNameEdit->setFocus();
    if (selectAll)
        m_pNameEdit->selectAll();
}

// Without an owner window the message is dropped silently, so an open or save then has no effect
// on the chart.
void CFrameWorkSpaceDlg::sendToOwner(UINT message, WPARAM wParam, LPARAM lParam) const
{
    if (const HWND owner = WindowFromObject(m_pOwner))
        SendMessage(owner, message, wParam, lParam);
}

// The owner shows the text if there is one; otherwise a message box does, so the notice is not
// lost.
void CFrameWorkSpaceDlg::tellUser(const QString& text) const
{
    if (const HWND owner = WindowFromObject(m_pOwner))
        SendMessage(owner, WM_CHART_USER_MESSAGE, 1, LPARAM(text.utf16()));
    else
        AfxMessageBox(text);
}
