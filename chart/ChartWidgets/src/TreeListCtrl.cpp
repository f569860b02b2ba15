/*
 * A bar of folders, each a caption button with a tree, of which one tree is open at a time.
 * AddTree creates the pair and loads the system list and then the user list into it; SetCurFolder
 * opens a folder, lays the bar out again and reports the change through Notify. The nodes of the
 * trees are described by records, which this class owns in m_records, one list per group of kinds.
 * Records hold plain pointers to nodes, so whatever removes nodes has to drop their records as
 * well. Reloading a folder reuses its system nodes as long as nothing they were made from has
 * changed.
 */
#include "ChartWidgets/TreeListCtrl.h"

#include "ChartWidgets/NEWXTButton.h"
#include "ChartWidgets/TreeListMessages.h"

#include "Notify.h"
#include "TreeListNode.h"
#include "TreeListTables.h"

#include "ChartKernel/MarketCodes.h"

#include "platform/DlgCtrlId.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"

#include <QHeaderView>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollBar>
#include <QItemSelectionModel>
#include <QTreeWidget>

using namespace TreeListTables;

namespace {

// The nearest window with a handle at or above the widget.
HWND HandleAtOrAbove(const QWidget* widget)
{
    for (; widget; widget = widget->parentWidget()) {
        if (const HWND hWnd = WindowFromObject(widget))
            return hWnd;
    }
    return 0;
}

} // namespace

CTreeListCtrl::CTreeListCtrl(QWidget* parent) : QFrame(parent)
{
    // The client edge around the bar; the folders live inside it and are clipped by it.
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    m_pClient = new QWidget(this);
    m_pClient->setGeometry(contentsRect());
    m_hWnd.Create(this, this, {}, QStringLiteral("CTreeListCtrl"));
}

CTreeListCtrl::~CTreeListCtrl()
{
    DragImageClear();
    m_hWnd.Reset();
    for (QList<tagOUTBARTREEINFO*>& records : m_records) {
        qDeleteAll(records);
        records.clear();
    }
    // The trees go before the records' owner does, so that no record is asked for by a
    // tree's last signals.
    for (Folder& folder : m_folders) {
        if (folder.tree)
            folder.tree->disconnect(this);
        delete folder.tree;
        delete folder.button;
    }
}

// Null texts are taken as empty ones.
int CTreeListCtrl::AddTree(const wchar_t* caption, const wchar_t* systemPath, const wchar_t* userPath, int kind,
                           int rootScale, int listMode)
{
    return AddTree(QString::fromWCharArray(caption ? caption : L""), QString::fromWCharArray(systemPath ? systemPath : L""),
                   QString::fromWCharArray(userPath ? userPath : L""), kind, rootScale, listMode);
}

int CTreeListCtrl::AddTree(const QString& caption, const QString& systemPath, const QString& userPath, int kind,
                           int rootScale, int listMode)
{
    if (m_nFolderCount >= kMaxFolders) {
        MessageBox(this, QStringLiteral("더이상의 폴더를 추가할수 없습니다"), QString(), MB_OK);
        return 0;
    }
    // Folders are only ever appended, so an index stays valid for the life of the control. The new
    // folder becomes the current one although its tree is still hidden.
    const int i = m_nFolderCount++;
    m_nCurFolder = i;
    Folder& folder = m_folders[i];
    folder.systemPath = systemPath;
    folder.userPath = userPath;
    folder.kind = kind;
    folder.rootScale = rootScale;
    folder.listMode = listMode;

    auto* button = new CNEWXTButton(caption, m_pClient);
    SetDlgCtrlID(button, kButtonId);
    // The keys belong to the open tree; a focused caption would look open too (hot skin).
    button->setFocusPolicy(Qt::NoFocus);
    button->setGeometry(0, 0, 0, 0);
    button->SetXButtonStyle(30, TRUE);
    folder.button = button;

    auto* tree = new CTreeListTree(m_pClient);
    SetDlgCtrlID(tree, kTreeId);
    tree->setHeaderHidden(true);
    tree->setColumnCount(1);
    tree->setRootIsDecorated(true);
    tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    tree->setGeometry(0, 0, 300, 100);
    tree->setItemDelegate(new LabelDelegate(this, tree));
    // Both need the filter: keys arrive at the tree, mouse events at its viewport.
    tree->installEventFilter(this);
    tree->viewport()->installEventFilter(this);
    connect(tree, &QTreeWidget::currentItemChanged, this,
            [this, tree](QTreeWidgetItem* current) { onSelectionChanged(tree, current); });
    connect(tree, &QTreeWidget::itemDoubleClicked, this,
            [this, tree](QTreeWidgetItem* item) { onDoubleClick(tree, item); });
    // Set before the lists are loaded, because insertNode finds the tree through the folder.
    folder.tree = tree;

    AddNodeFromIniFile2(i, systemPath, 0, kind, rootScale, listMode);
    AddNodeFromIniFile2(i, userPath, 1, kind, rootScale, listMode);
    if (tree->topLevelItemCount() > 0) {
        tree->setGeometry(m_pClient->rect());
        tree->scrollToItem(tree->topLevelItem(0));
        tree->horizontalScrollBar()->setValue(0);
    }
    tree->hide();
    return 1;
}

// Opens the first folder once all have been added. After two or more AddTree calls the last one is
// current, so this counts as a change and is notified; with a single folder it is not.
int CTreeListCtrl::InitializeOutBar()
{
    if (m_nFolderCount > 0)
        SetCurFolder(0);
    return 1;
}

int CTreeListCtrl::SetCurFolder(int folder)
{
    if (!isFolder(folder))
        return 0;
    // Choosing the open folder again only repeats the layout. The new index is stored before
    // Notify, so a receiver that asks the control back already sees it.
    const bool changed = folder != m_nCurFolder;
    m_nCurFolder = folder;
    layoutFolders(folder);
    if (changed)
        Notify(TREELIST_NOTIFY_FOLDER, folder);
    return 1;
}

// The captions up to the open folder stack from the top, the others from the bottom, and the tree
// fills the gap. With 4 folders, folder 1 open and button height B, the buttons stand at 0, B,
// height - 2B and height - B, and the tree gets height - 4B from 2B on. The index must be valid;
// the callers check it.
void CTreeListCtrl::layoutFolders(int folder)
{
    m_pClient->setGeometry(contentsRect());
    const int width = m_pClient->width();
    const int height = m_pClient->height();
    const int count = m_nFolderCount;
    bool hadFocus = false;
    for (int i = 0; i < count; ++i) {
        if (i != folder && m_folders[i].tree) {
            // Asked before hide(), which takes the focus away from a focused tree.
            hadFocus = hadFocus || m_folders[i].tree->hasFocus();
            m_folders[i].tree->hide();
        }
    }
    for (int i = 0; i < count; ++i) {
        CNEWXTButton* button = m_folders[i].button;
        if (!button)
            continue;
        const int y = i <= folder ? kButtonHeight * i : height - kButtonHeight * (count - i);
        button->setGeometry(0, y, width, kButtonHeight);
        button->SetSelectStatus(i == folder ? 1 : 0, TRUE);
        button->show();
        button->update();
    }
    if (QTreeWidget* tree = m_folders[folder].tree) {
        // The tree is 2 pixels wider than the client on either side, so that its side edges are
        // clipped off.
        tree->setGeometry(-2, kButtonHeight * (folder + 1), width + 4, height - kButtonHeight * count);
        tree->show();
        // The keys stay with the open folder's tree.
        if (hadFocus)
            tree->setFocus();
    }
}

void CTreeListCtrl::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    m_pClient->setGeometry(contentsRect());
    // A width of 0 lays out nothing.
    if (event->size().width() > 0 && isFolder(m_nCurFolder) && m_folders[m_nCurFolder].button)
        layoutFolders(m_nCurFolder);
}

QTreeWidget* CTreeListCtrl::GetTreeCtrl(int folder) const
{
    return isFolder(folder) ? m_folders[folder].tree.data() : nullptr;
}

CNEWXTButton* CTreeListCtrl::GetFolderButton(int folder) const
{
    return isFolder(folder) ? m_folders[folder].button.data() : nullptr;
}

void CTreeListCtrl::InitButtonSkin(COLORREF normalStart, COLORREF normalEnd, COLORREF normalText, COLORREF hotStart,
                                   COLORREF hotEnd, COLORREF hotText)
{
    // Reaches only the folders added so far: the colours are not stored, and AddTree does not
    // apply them to later buttons.
    for (int i = 0; i < m_nFolderCount; ++i) {
        if (CNEWXTButton* button = m_folders[i].button) {
            button->SetButtonSkinNormal(normalStart, normalEnd, normalText);
            button->SetButtonSkinHot(hotStart, hotEnd, hotText);
        }
    }
}

// 15 sets the normal colours and 16 the hot ones; another number only repaints the buttons.
void CTreeListCtrl::ChangeButtonSkin(int which, COLORREF start, COLORREF end, COLORREF text)
{
    for (int i = 0; i < m_nFolderCount; ++i) {
        CNEWXTButton* button = m_folders[i].button;
        if (!button)
            continue;
        if (which == 15)
            button->SetButtonSkinNormal(start, end, text);
        else if (which == 16)
            button->SetButtonSkinHot(start, end, text);
        button->update();
    }
}

LRESULT CTreeListCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // For a click, lParam carries the address of the caption as zero-terminated UTF-16 text, which
    // is copied before use. Zero there answers 0.
    if (message == WM_TREELIST_NOTIFY && wParam == TREELIST_NOTIFY_CLICK)
        return lParam ? OnMsgBtnClick(QString::fromUtf16(reinterpret_cast<const char16_t*>(lParam))) : 0;
    return DefWindowProc(m_hWnd, message, wParam, lParam);
}

// The folder is found by its caption alone. The open one is passed over, so clicking it returns 0,
// and of several closed folders with the same caption the first opens.
int CTreeListCtrl::OnMsgBtnClick(const QString& caption)
{
    for (int i = 0; i < m_nFolderCount; ++i) {
        const CNEWXTButton* button = m_folders[i].button;
        if (button && i != m_nCurFolder && button->text() == caption) {
            SetCurFolder(i);
            return 1;
        }
    }
    return 0;
}

// An explicit target goes first, climbing to the nearest parent with a handle. SendMessage waits,
// so the result is the receiver's own answer, or 0 if there is no window to ask.
LRESULT CTreeListCtrl::Notify(WPARAM code, LPARAM lParam) const
{
    const HWND target = m_pMsgTarget ? HandleAtOrAbove(m_pMsgTarget) : NotifyTargetOf(this);
    return target && IsWindow(target) ? SendMessage(target, WM_TREELIST_NOTIFY, code, lParam) : 0;
}

// The kind follows from the position here: folder 2 is loaded as kind 11, whatever kind AddTree
// was given. ReloadFolder repeats the stored settings instead.
int CTreeListCtrl::ReloadTree(int folder)
{
    return reloadFolder(folder, folder + 9, -1, 0);
}

int CTreeListCtrl::ReloadFolder(int folder)
{
    if (!isFolder(folder))
        return 0;
    const Folder& added = m_folders[folder];
    return reloadFolder(folder, added.kind, added.rootScale, added.listMode);
}

int CTreeListCtrl::reloadFolder(int folder, int kind, int rootScale, int listMode)
{
    QTreeWidget* tree = GetTreeCtrl(folder);
    if (!tree)
        return 0;
    Folder& f = m_folders[folder];
    // The folder's old records go with their nodes, so that none keeps a node that is gone.
    // The system section's stay when its file and the settings are as its nodes were made
    // from (most reloads follow an edit of the user's list): its roots are taken out while
    // the tree is cleared and put back as they were, first, as a load puts them.
    if (keptSystemHolds(folder, kind, rootScale, listMode)) {
        // Section 1 is the user's list; the system records must survive, as their nodes do.
        dropFolderRecords(folder, 1);
        // No item is current while roots go (none takes the place of one taken), as clear()
        // leaves it.
        tree->selectionModel()->clear();
        // Taking index 0 repeatedly removes exactly the kept roots, since keptSystemHolds found
        // them at the front. Items taken out no longer belong to the tree, so clear() does not
        // delete them.
        for (qsizetype i = 0; i < f.system->roots.size(); ++i)
            tree->takeTopLevelItem(0);
        tree->clear();
        tree->addTopLevelItems(f.system->roots);
    } else {
        // Forgotten before clear() deletes the nodes its root pointers refer to.
        f.system.reset();
        dropFolderRecords(folder);
        tree->clear();
        AddNodeFromIniFile2(folder, f.systemPath, 0, kind, rootScale, listMode);
    }
    // Read again in both cases, and after the system list, so the user's nodes follow it.
    AddNodeFromIniFile2(folder, f.userPath, 1, kind, rootScale, listMode);
    return 1;
}

// Tells whether the system nodes in the tree can be used again. The settings are compared first,
// so the file is read only when everything else fits. The caller must have made sure that the
// folder has a tree.
bool CTreeListCtrl::keptSystemHolds(int folder, int kind, int rootScale, int listMode) const
{
    const std::optional<KeptSystem>& kept = m_folders[folder].system;
    if (!kept || kept->kind != kind || kept->rootScale != rootScale || kept->listMode != listMode
        || kept->fxOrderChart != m_nFXOrderChart
        || kept->globalScreen != (IsGlobalDUVScreen(m_strChtTRNumber.toInt()) != 0))
        return false;
    // Its roots are still the first of the tree (compared as pointers: a root gone is
    // never looked into).
    const QTreeWidget* tree = GetTreeCtrl(folder);
    if (tree->topLevelItemCount() < kept->roots.size())
        return false;
    for (qsizetype i = 0; i < kept->roots.size(); ++i) {
        if (tree->topLevelItem(int(i)) != kept->roots[i])
            return false;
    }
    // And the file reads as it did (read again: another program may have changed it).
    return CProfileFileReader(GetNodeIniPath(folder, 0, kind)).HoldsSameReading(*kept->file);
}

// Called before a change to system nodes or their file, so that the next reload builds that
// section from the file again.
void CTreeListCtrl::forgetKeptSystem(int folder)
{
    if (isFolder(folder))
        m_folders[folder].system.reset();
}

void CTreeListCtrl::forgetKeptSystem(const tagOUTBARTREEINFO* record)
{
    // A record of the user's section leaves the kept nodes valid, because they come from the
    // system file only.
    if (record && record->nSection != 1)
        forgetKeptSystem(record->nFolder);
}

QString CTreeListCtrl::GetIniFileName(int kind)
{
    const KindInfo* info = KindOf(kind);
    return info ? KindFileName(*info) : QString();
}

QString CTreeListCtrl::GetNodeIniPath(int folder, int section, int kind) const
{
    if (!isFolder(folder))
        return QString();
    // Section 0 takes the system path and any other number the user path. The file name is joined
    // on directly, so the stored path must already end in a separator. An unknown kind yields the
    // bare path.
    return (section == 0 ? m_folders[folder].systemPath : m_folders[folder].userPath) + GetIniFileName(kind);
}

QString CTreeListCtrl::GetNodeIniPath(const tagOUTBARTREEINFO* record) const
{
    return record ? GetNodeIniPath(record->nFolder, record->nSection, record->nKind) : QString();
}

const QList<tagOUTBARTREEINFO*>* CTreeListCtrl::RecordsOfKind(int kind) const
{
    const KindInfo* info = KindOf(kind);
    // Null for an unknown kind. The table decides which list a kind uses, so a list is not proof
    // of a record's kind; nKind is.
    return info ? &m_records[info->list] : nullptr;
}

QList<tagOUTBARTREEINFO*>* CTreeListCtrl::recordsOfKind(int kind)
{
    const KindInfo* info = KindOf(kind);
    return info ? &m_records[info->list] : nullptr;
}

const QList<tagOUTBARTREEINFO*>* CTreeListCtrl::folderRecords(int folder) const
{
    const CNEWXTButton* button = isFolder(folder) ? m_folders[folder].button.data() : nullptr;
    // The kind comes from the button's caption, not from the folder's stored kind, so another
    // caption leads to another list.
    return button ? RecordsOfKind(KindOfCaption(button->text())) : nullptr;
}

const QList<tagOUTBARTREEINFO*>* CTreeListCtrl::openFolderRecords() const
{
    return folderRecords(m_nCurFolder);
}

// The new record belongs to the list it is appended to and is freed by dropRecord,
// dropFolderRecords or the destructor. An unknown kind creates nothing and returns null. The tree
// is not touched: the node must exist already.
tagOUTBARTREEINFO* CTreeListCtrl::addRecord(int kind, HTREEITEM item, HTREEITEM parent, int folder, int section,
                                            int scale, const QString& name)
{
    QList<tagOUTBARTREEINFO*>* records = recordsOfKind(kind);
    if (!records)
        return nullptr;
    auto* record = new tagOUTBARTREEINFO;
    record->hItem = item;
    record->hParentItem = parent;
    record->nFolder = folder;
    record->nSection = section;
    record->nKind = kind;
    record->nScale = scale;
    record->strName = name;
    records->append(record);
    return record;
}

HTREEITEM CTreeListCtrl::insertNode(int folder, HTREEITEM parent, const QString& text, int image, int selectedImage,
                                    int data)
{
    QTreeWidget* tree = GetTreeCtrl(folder);
    if (!tree)
        return nullptr;
    // The node passes to its parent or to the tree, which deletes it from then on. Without a
    // parent it becomes the last root.
    auto* node = new CTreeListNode(text, image, selectedImage, data);
    if (parent)
        parent->addChild(node);
    else
        tree->addTopLevelItem(node);
    return node;
}

void CTreeListCtrl::sortChildren(HTREEITEM parent) const
{
    // A root has no parent, so passing its parent() here does nothing and the roots keep their
    // order.
    if (parent)
        parent->sortChildren(0, Qt::AscendingOrder);
}

void CTreeListCtrl::dropRecord(tagOUTBARTREEINFO* record)
{
    // Done while the record can still be read, as its section and folder decide what is forgotten.
    forgetKeptSystem(record);
    for (QList<tagOUTBARTREEINFO*>& records : m_records) {
        if (records.removeOne(record)) {
            delete record;
            return;
        }
    }
}

// A section below 0, as when the caller names none, drops the records of both. Call this while the
// nodes still exist: the checks below look into the items to find their tree.
void CTreeListCtrl::dropFolderRecords(int folder, int section)
{
    for (QList<tagOUTBARTREEINFO*>& records : m_records) {
        // Runs backwards, so that taking a record out does not shift those still to be visited.
        for (qsizetype i = records.size() - 1; i >= 0; --i) {
            if (records[i]->nFolder == folder && (section < 0 || records[i]->nSection == section))
                delete records.takeAt(i);
        }
    }
    const QTreeWidget* tree = GetTreeCtrl(folder);
    // The remembered drag, press and edit items are cleared for the whole tree, even if only one
    // section goes, so that none points to a node about to be deleted.
    const auto inTree = [tree](HTREEITEM item) { return item && item->treeWidget() == tree; };
    if (inTree(m_hDragItem))
        m_hDragItem = nullptr;
    if (inTree(m_hPressItem))
        m_hPressItem = nullptr;
    if (inTree(m_hEditItem)) {
        m_hEditItem = nullptr;
        m_bLabelEditing = false;
    }
}
