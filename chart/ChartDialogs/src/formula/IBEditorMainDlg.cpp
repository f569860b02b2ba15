/*
 * Runs the main dialog of the formula manager: a tree of item folders on the left, one editor page
 * per kind of item and the function catalogue. The tree reports through WindowProc; a folder
 * change brings up the page of that kind, and a selected node is loaded into the current page. The
 * command buttons act on that page, and enableButtons then moves between browsing and editing,
 * where only Save is on. Saving and deleting go through the page first and the tree second, and
 * m_changed notes the page whose list was altered. Paths, chart mode and preselected item must be
 * set before OnInitDialog, which builds tree and first page from them.
 */
#include "ChartDialogs/IBEditorMainDlg.h"

#include "ChartDialogs/DialogResources.h"
#include "ChartDialogs/FormulaManagerIds.h"
#include "ChartDialogs/IBEditorMainFrameDlg.h"
#include "ChartDialogs/IBEditorSubPage.h"
#include "ChartDialogs/ItemLibrary.h"
#include "ChartDialogs/MessageDlg.h"
#include "formula/FormulaPageFactory.h"
#include "formula/FormulaSampleSeries.h"

#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/ChartPaths.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartWidgets/OddColorListCtrl.h"
#include "ChartWidgets/TreeListCtrl.h"
#include "ChartWidgets/TreeListMessages.h"

#include "platform/Paths.h"
#include "platform/Profile.h"

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QTreeWidget>

using namespace formula_manager;

namespace {

// One folder of the tree: its caption, the item kind the tree and the pages know it by, and the
// function that turns a chart root into the folder's path. The last member drops the folder in
// trade-alert mode.
struct FolderSpec {
    const char* caption;
    int kind;
    QString (*folder)(const QString&);
    bool onlyWithoutTradeAlert;
};

// The order here is the order in the tree, but a row's index is not always its folder index: kind
// 13 is folder 6 normally and folder 1 in trade-alert mode, where only kinds 2 and 13 remain. Go
// through m_folderKinds to convert.
const FolderSpec kFolders[] = {
    {"지표", 2, GetPath_Logic_Indica, false},
    {"시스템트레이딩", 8, GetPath_Logic_Optimize, true},
    {"시그널", 9, GetPath_Logic_Signal, true},
    {"캔들패턴", 10, GetPath_Logic_Pattern, true},
    {"강세/약세", 11, GetPath_Logic_Region, true},
    {"채움", 12, GetPath_Logic_Fill, true},
    {"기본함수", 13, GetPath_Logic_Funct, false},
};

// The page index a folder kind stands for (0 for any other kind).
int PageOfKind(int kind)
{
    // FolderKindOf's -1 for an unknown folder also ends in the default case.
    switch (kind) {
    case 8: return PAGE_OPTIMIZE;
    case 9: return PAGE_SIGNAL;
    case 10: return PAGE_PATTERN;
    case 11: return PAGE_REGION;
    case 12: return PAGE_FILL;
    case 13: return PAGE_FUNCTION;
    default: return PAGE_INDICA;
    }
}


} // namespace

CIBEditorMainDlg::CIBEditorMainDlg(QWidget* parent) : TStackedDialog(IDC_IBEDITOR_PLACEHOLDER, IDD_IBEDITOR_MAIN, parent)
{
}

CIBEditorMainDlg::~CIBEditorMainDlg() = default;

// Takes effect only before OnInitDialog, since showFirstPage and CreatePage read these values
// while the dialog is built. A kind without a case of its own here, such as 13, is stored but
// leaves the current page alone.
void CIBEditorMainDlg::SetSelectedInfo(int kind, const QString& name)
{
    m_nSelectedKind = kind;
    m_strSelectedName = name;
    if (kind == 2 || (kind >= 8 && kind <= 12))
        m_nCurPage = PageOfKind(kind);
}

// The frame reads these flags when it closes; an index out of range counts as unchanged.
int CIBEditorMainDlg::GetItemListChanged(int page) const
{
    return page >= 0 && page < int(m_changed.size()) ? m_changed[page] : 0;
}

// The dialog keeps ownership. The stores exist from buildSampleStores until OnDestroy; outside
// that span, or for a bad index, the result is null.
CPacketMemory* CIBEditorMainDlg::GetSampleStore(int index) const
{
    return index >= 0 && index < kSampleStoreCount ? m_samples[index].get() : nullptr;
}

// Null for an index out of range and for a page that has not been opened yet, since showPage adds
// pages on demand.
CIBEditorSubPage* CIBEditorMainDlg::GetSubPage(int page) const
{
    if (page < 0 || page >= kPageCount)
        return nullptr;
    auto* self = const_cast<CIBEditorMainDlg*>(this);
    TStackedPageHelper* entry = self->GetPage(IDD_IBEDITOR_PAGE_FIRST + UINT(page));
    return entry ? dynamic_cast<CIBEditorSubPage*>(entry->GetPage()) : nullptr;
}

// The inverse of FolderOfPage; -1 when the tree has no such folder.
int CIBEditorMainDlg::FolderKindOf(int folder) const
{
    return folder >= 0 && folder < m_folderKinds.size() ? m_folderKinds.at(folder) : -1;
}

int CIBEditorMainDlg::FolderOfPage(int page) const
{
    // The folders are found by kind: in trade-alert mode the function folder is the second.
    return m_folderKinds.indexOf(FormulaPageKindOf(page).folderKind);
}

QPushButton* CIBEditorMainDlg::CommandButton(UINT id) const
{
    return qobject_cast<QPushButton*>(GetDlgItem(id));
}

// ---- opening ----

int CIBEditorMainDlg::DoModal()
{
    // Held until the modal loop returns, so it also covers pages that are created later while the
    // user works.
    chart_dialogs::DllInstanceSwitcher resources;
    return TStackedDialog::DoModal();
}

// The order matters: the tree must exist before buildTree fills it, the sample stores are filled
// before showFirstPage creates a page that may ask for them, and the catalogue controls are bound
// before initFuncLists connects them.
BOOL CIBEditorMainDlg::OnInitDialog()
{
    TStackedDialog::OnInitDialog();
    m_pMessage = std::make_unique<CMessageDlg>(this);
    m_pMessage->CreateMessageDlg(this);

    m_pCategoryTree = BindDlgItem<QTreeWidget>(IDC_IBEDITOR_FUNC_CATEGORY);
    m_pFuncList = BindDlgItem<COddColorListCtrl>(IDC_IBEDITOR_FUNC_LIST);
    m_pSampleBox = BindDlgItem<QPlainTextEdit>(IDC_IBEDITOR_SAMPLE);
    m_pMeaningBox = BindDlgItem<QPlainTextEdit>(IDC_IBEDITOR_MEANING);
    for (QPlainTextEdit* box : {m_pSampleBox, m_pMeaningBox}) {
        if (box)
            box->setReadOnly(true);
    }

    m_pTree = new CTreeListCtrl(this);
    m_pTree->setGeometry(0, 0, kTreeWidth, height());
    m_pTree->EnableDrag(0);
    // Makes this dialog the receiver of the tree's notifications, which WindowProc passes to
    // OnTreeListNotify.
    m_pTree->SetMsgTargetWnd(this);
    m_pTree->SetChtTRNumber(m_strChtTRNumber);
    m_pTree->SetFX_Order_Chart(m_nFXOrderChart);
    m_pTree->EnableCopy(1);
    m_pTree->EnableDelete(1);
    m_pTree->EnableRename(1);
    m_pTree->EnableAdd(1);
    m_pTree->EnableContextMenu(1);
    m_pTree->show();

    buildSampleStores();
    readSystemManager();
    buildTree();
    showFirstPage();
    initFuncLists();
    // The first call of each also measures its area, so it has to happen while the dialog still
    // has its full size.
    ChangeFUNCSize();
    ChangeVERFSize();
    applyButtonColours();

    // OnTreeListNotify ignores messages while the dialog is hidden, and showFirstPage leaves only
    // New enabled, so the buttons for a preselected item are set here. An ordinary user gets New,
    // Copy and Modify for an item of section 0, but neither Rename nor Delete.
    if (m_nSelectedKind >= 0 && m_pTree->GetCurNodeInfo()) {
        enableButtons(true, true, true, true, false, true);
        const tagOUTBARTREEINFO* node = m_pTree->GetCurNodeInfo();
        if (!IsSystemManager() && node->nSection == 0)
            enableButtons(true, true, false, true, false, false);
    }
    return TRUE;
}

// Loads the same sample bars into every store; the stores differ only in their packet type, which
// is set before the first bar goes in.
void CIBEditorMainDlg::buildSampleStores()
{
    const ENPacketStructType types[kSampleStoreCount] = {PST_OHLCV, PST_OHLCV, PST_CLOSE, PST_CLOSE};
    for (int i = 0; i < kSampleStoreCount; ++i) {
        m_samples[i] = std::make_unique<CPacketMemory>();
        m_samples[i]->SetPacketStructType(types[i]);
    }
    const char* const* rows = FormulaSampleRows();
    // The table ends at a null or empty row, or at kSampleRowRoom if neither comes first.
    for (int row = 0; row < kSampleRowRoom && rows[row] && rows[row][0]; ++row) {
        tagPacketCoreData bar;
        // A row may hold fewer than six numbers: the columns it lacks keep the value set here.
        // With four numbers only field(0) to field(3) are overwritten; a seventh number would be
        // ignored.
        bar.dDateTime = bar.dOpen = bar.dHigh = bar.dLow = bar.dClose = bar.dVolume = DBL_MAX;
        bar.dExtra = 1.0;
        const QStringList fields = QString::fromLatin1(rows[row]).split(QChar(u' '), Qt::SkipEmptyParts);
        for (int column = 0; column < fields.size() && column < 6; ++column)
            bar.field(column) = fields.at(column).toDouble();
        for (auto& store : m_samples)
            store->AddBasic(bar);
    }
}

// A missing file or key reads as 0.
void CIBEditorMainDlg::readSystemManager()
{
    m_nSystemManager = GetPrivateProfileInt(QStringLiteral("SysManager"), QStringLiteral("Mode"), 0,
                                            GetPath(m_strPathChtSys) + QStringLiteral("MainProperty.inf"));
}

// m_folderKinds grows in step with AddTree, so its index is the tree's folder index. A kind may be
// appended only when its folder really was added; otherwise FolderKindOf and FolderOfPage would
// point at the wrong folder.
void CIBEditorMainDlg::buildTree()
{
    m_folderKinds.clear();
    for (const FolderSpec& spec : kFolders) {
        if (spec.onlyWithoutTradeAlert && m_bTradeAlert)
            continue;
        // Both sections of the function folder come from the system chart folder.
        const QString user = spec.kind == 13 ? spec.folder(m_strPathChtSys) : spec.folder(m_strPathChtUser);
        m_pTree->AddTree(QString::fromUtf8(spec.caption), spec.folder(m_strPathChtSys), user, spec.kind, -1, 0);
        m_folderKinds.append(spec.kind);
    }
    m_pTree->InitializeOutBar();
}

// Opens the page of a preselected kind from 8 to 12 and the indicator page for everything else.
void CIBEditorMainDlg::showFirstPage()
{
    const int page = m_nSelectedKind >= 8 && m_nSelectedKind <= 12 ? PageOfKind(m_nSelectedKind) : PAGE_INDICA;
    m_nCurPage = page;
    // AddPage has to come first: it leads to CreatePage, and SetPage can only bring up a page that
    // was added.
    AddPage(IDD_IBEDITOR_PAGE_FIRST + UINT(page));
    SetPage(IDD_IBEDITOR_PAGE_FIRST + UINT(page));
    if (m_nSelectedKind >= 0 && !m_strSelectedName.isEmpty()) {
        // A kind that has no folder in the tree, such as 9 in trade-alert mode, gives -1 from
        // indexOf and falls back to folder 0.
        const int folder = std::max(0, int(m_folderKinds.indexOf(m_nSelectedKind)));
        m_pTree->SetCurFolder(folder);
        m_pTree->setFocus();
        m_pTree->FindTreeItemPos(m_strSelectedName);
    }
    enableButtons(true, false, false, false, false, false);
}

// The number of the chosen skin comes from the user's file if there is one, but the colours
// themselves are always read from the system file. The choice is made per file: a user file
// without a Select key means skin 0, not the system's selection.
void CIBEditorMainDlg::applyButtonColours()
{
    const QString userSkins = GetPath(m_strPathChtUser) + QStringLiteral("FrameSkins.inf");
    const QString sysSkins = GetPath(m_strPathChtSys) + QStringLiteral("FrameSkins.inf");
    const QString& skinFile = QFileInfo(ResolvePath(userSkins)).isFile() ? userSkins : sysSkins;
    const int skin = GetPrivateProfileInt(QStringLiteral("FRAMESKIN"), QStringLiteral("Select"), 0, skinFile);
    // The skin number becomes part of the key: with skin 3, "TASKNormalStart%1" is read as
    // TASKNormalStart3. A key the file lacks gives the fallback, a COLORREF with blue in the high
    // byte, so 0xCE966D is red 0x6D, green 0x96, blue 0xCE.
    const auto colour = [&](const char* key, COLORREF fallback) {
        return COLORREF(GetPrivateProfileInt(QStringLiteral("FRAMESKIN"), QString::fromLatin1(key).arg(skin),
                                             int(fallback), sysSkins));
    };
    m_pTree->InitButtonSkin(colour("TASKNormalStart%1", 0xCE966D), colour("TASKNormalEnd%1", 0xCE966D),
                            colour("TASKNormalText%1", 0xFFFFFF), colour("TASKHotStart%1", 0xCB7D69),
                            colour("TASKHotEnd%1", 0x915140), colour("TASKHotText%1", 0xFFFFFF));
}

// Page ids run on from IDD_IBEDITOR_PAGE_FIRST in the order of the page indices. The range is
// tested before the subtraction because UINT would wrap for a smaller id. The page gets its paths
// and chart settings before it is handed back to the stack.
TStackedPage* CIBEditorMainDlg::CreatePage(UINT id)
{
    if (id < IDD_IBEDITOR_PAGE_FIRST || id >= IDD_IBEDITOR_PAGE_FIRST + kPageCount)
        return nullptr;
    const int page = int(id - IDD_IBEDITOR_PAGE_FIRST);
    CIBEditorSubPage* sub = CreateFormulaPage(page, this);
    if (!sub)
        return nullptr;
    sub->SetMainDlg(this);
    sub->SetPathChtSys(m_strPathChtSys);
    sub->SetPathChtUser(m_strPathChtUser);
    sub->SetChtTRNumber(m_strChtTRNumber);
    if (page != PAGE_PATTERN)
        sub->SetFX_Order_Chart(m_nFXOrderChart);
    if (page != PAGE_FUNCTION)
        sub->SetSelectedName(m_strSelectedName);
    return sub;
}

// The tree is deleted here and not left to its Qt parent; the pointer is cleared because
// resizeEvent and OnDelete test it.
void CIBEditorMainDlg::OnDestroy()
{
    TStackedDialog::OnDestroy();
    for (auto& store : m_samples)
        store.reset();
    if (m_pMessage)
        m_pMessage->DestroyWindow();
    delete m_pTree;
    m_pTree = nullptr;
}

// ---- messages ----

void CIBEditorMainDlg::DisplayUserMessage(const QString& text, int milliseconds)
{
    if (!m_pMessage)
        return;
    // An empty text is the request to take the message down.
    if (text.isEmpty()) {
        if (m_pMessage->isVisible())
            m_pMessage->hide();
        return;
    }
    // A message on display is not replaced: the first one stays and a later one is dropped until
    // it has gone.
    if (m_pMessage->isVisible())
        return;
    m_pMessage->StartMessageDlg(text, QRect(), milliseconds);
    m_pMessage->show();
}

QString CIBEditorMainDlg::GetObjFileNameFromDBName(int kind, const QString& name) const
{
    return CItemLibrary(m_strPathChtSys, m_strPathChtUser).GetObjFileNameFromDBName(kind, name);
}

// Handles the tree's notifications and message requests from elsewhere; everything else goes on to
// the base dialog.
LRESULT CIBEditorMainDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_TREELIST_NOTIFY)
        return OnTreeListNotify(wParam, lParam);
    if (message == WM_CHART_USER_MESSAGE) {
        // A time of 0 or 1 means the default; 2000, for instance, is taken as it is. lParam points
        // to a zero-terminated wide text that is copied here and stays the sender's; null hides
        // the message.
        const int time = int(wParam) <= 1 ? kInputMessageTime : int(wParam);
        DisplayUserMessage(lParam ? QString::fromWCharArray(reinterpret_cast<const wchar_t*>(lParam)) : QString(), time);
        return 1;
    }
    return TStackedDialog::WindowProc(message, wParam, lParam);
}

void CIBEditorMainDlg::keyPressEvent(QKeyEvent* event)
{
    // Enter and Escape neither close the manager nor press a button.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Accepting the event also keeps Qt from passing the key on to the parent widget.
        event->accept();
        return;
    }
    TStackedDialog::keyPressEvent(event);
}

// Resizes can arrive before OnInitDialog has created the tree. Only its height follows the dialog;
// the width is fixed.
void CIBEditorMainDlg::resizeEvent(QResizeEvent* event)
{
    TStackedDialog::resizeEvent(event);
    if (m_pTree && event->size().width() > 0)
        m_pTree->setGeometry(0, 0, kTreeWidth, event->size().height());
}

void CIBEditorMainDlg::OnCommand(UINT id)
{
    switch (id) {
    case IDC_IBEDITOR_NEW: OnNew(); break;
    case IDC_IBEDITOR_COPY: OnCopy(); break;
    case IDC_IBEDITOR_MODIFY: OnModify(); break;
    case IDC_IBEDITOR_RENAME: OnRename(); break;
    case IDC_IBEDITOR_SAVE: OnSave(); break;
    case IDC_IBEDITOR_DELETE: OnDelete(); break;
    case IDC_IBEDITOR_EXIT: OnExit(); break;
    case IDC_IBEDITOR_FUNCWND: OnFunctionWindow(); break;
    default: break; // Enter and Escape end nothing here
    }
}

// ---- the tree ----

void CIBEditorMainDlg::showPage(int page)
{
    const UINT id = IDD_IBEDITOR_PAGE_FIRST + UINT(page);
    // A page is created on its first visit and then kept, so switching back finds it as it was
    // left.
    if (!GetPage(id)) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        AddPage(id);
        QApplication::restoreOverrideCursor();
    }
    SetPage(id);
}

// Returns 0 when a node was opened or the code is not handled, and -1 when there was nothing to
// open.
LRESULT CIBEditorMainDlg::OnTreeListNotify(WPARAM code, LPARAM lParam)
{
    // Selections that showFirstPage makes while the dialog is still hidden end here.
    if (!isVisible())
        return -1;
    if (code == TREELIST_NOTIFY_FOLDER) {
        const int folder = int(lParam);
        m_nCurPage = PageOfKind(FolderKindOf(folder));
        showPage(m_nCurPage);
        enableButtons(true, true, true, true, false, true);
        tagOUTBARTREEINFO* node = m_pTree->GetFirstNodeInfo();
        // The "System" and "User" headings and nodes without a parent are not items and have no
        // file to load.
        if (!node || node->strName.isEmpty() || node->strName == QLatin1String("System")
            || node->strName == QLatin1String("User") || !node->hParentItem)
            return -1;
        openNode(node);
        return 0;
    }
    if (code == TREELIST_NOTIFY_SELCHANGE) {
        auto* node = reinterpret_cast<tagOUTBARTREEINFO*>(lParam);
        if (!node || !node->hParentItem)
            return -1;
        enableButtons(true, true, true, true, false, true);
        // Overrides the line before it: without system manager rights, items of section 0 lose
        // Rename and Delete.
        if (!IsSystemManager() && node->nSection == 0)
            enableButtons(true, true, false, true, false, false);
        openNode(node);
        return 0;
    }
    return 0;
}

// Works on the current page, so a folder change must have gone through showPage first. The node
// can be gone on return; both callers leave it alone afterwards.
void CIBEditorMainDlg::openNode(tagOUTBARTREEINFO* node)
{
    CIBEditorSubPage* page = GetCurSubPage();
    if (!page)
        return;
    // The item's page reads the kind's list key by key (its scales), and a missing item's
    // entry is deleted from that list: each file read once, and again after a write.
    const ProfileFilesReading reading;
    // FALSE means that the item should leave the tree. The function page returns it only when the
    // file does not exist; for a file it cannot read it returns TRUE and the node stays.
    if (!page->LoadItem(node->strName, node->nSection)) {
        if (m_pTree->DeleteNode(node))
            setItemListChanged(m_nCurPage);
    }
}

// The arguments follow the order New, Copy, Rename, Modify, Save, Delete, and callers pass them by
// position. Only the fifth is true while an item is being edited.
void CIBEditorMainDlg::enableButtons(bool newOn, bool copyOn, bool renameOn, bool modifyOn, bool saveOn,
                                     bool deleteOn)
{
    const std::pair<UINT, bool> states[] = {{IDC_IBEDITOR_NEW, newOn},       {IDC_IBEDITOR_COPY, copyOn},
                                            {IDC_IBEDITOR_RENAME, renameOn}, {IDC_IBEDITOR_MODIFY, modifyOn},
                                            {IDC_IBEDITOR_SAVE, saveOn},     {IDC_IBEDITOR_DELETE, deleteOn}};
    for (const auto& [id, on] : states) {
        if (QPushButton* button = CommandButton(id))
            button->setEnabled(on);
    }
}

// ---- the commands ----

void CIBEditorMainDlg::OnNew()
{
    CIBEditorSubPage* page = GetCurSubPage();
    if (!page)
        return;
    // NewItem reports no result, so the buttons change without a test here; the three commands
    // below change them only when the page agrees.
    enableButtons(false, false, false, false, true, false);
    page->NewItem();
}

void CIBEditorMainDlg::OnCopy()
{
    if (CIBEditorSubPage* page = GetCurSubPage(); page && page->CopyItem())
        enableButtons(false, false, false, false, true, false);
}

void CIBEditorMainDlg::OnModify()
{
    if (CIBEditorSubPage* page = GetCurSubPage(); page && page->ModifyItem())
        enableButtons(false, false, false, false, true, false);
}

void CIBEditorMainDlg::OnRename()
{
    if (CIBEditorSubPage* page = GetCurSubPage(); page && page->RenameItem())
        enableButtons(false, false, false, false, true, false);
}

// The page deletes the file first; if it refuses, for example because the name shown differs, the
// node stays.
void CIBEditorMainDlg::OnDelete()
{
    CIBEditorSubPage* page = GetCurSubPage();
    tagOUTBARTREEINFO* node = m_pTree ? m_pTree->GetCurNodeInfo() : nullptr;
    if (!page || !node || !node->hParentItem)
        return;
    if (!page->DeleteItem(node->strName, node->nSection))
        return;
    if (m_pTree->DeleteNode(node)) {
        setItemListChanged(m_nCurPage);
        // With the node gone there is nothing to act on; the next notification from the tree
        // enables the buttons again.
        enableButtons(false, false, false, false, false, false);
    }
}

// Takes its course from the mode the page is in. Each early return leaves the buttons as they
// were, so Save stays on and the user can correct the input and try again.
void CIBEditorMainDlg::OnSave()
{
    CIBEditorSubPage* page = GetCurSubPage();
    if (!page)
        return;
    // 0 is the system section and 1 the user's. It is only a proposal for new items: SaveSection
    // may answer with another, as the function page does.
    int saveFlag = IsSystemManager() ? 0 : 1;
    const int folder = FolderOfPage(m_nCurPage);
    const int mode = page->GetOperationMode();
    bool saved = false;
    // The name a new, copied or renamed item is saved under; empty when refused.
    const auto freeName = [&]() -> QString {
        // With TRUE the page itself tells the user that the name is empty, so an empty name is
        // returned without a second message.
        const QString name = page->GetItemName(TRUE);
        if (name.isEmpty() || !m_pTree->CheckExist(folder, name))
            return name;
        DisplayUserMessage(QStringLiteral("이미 같은 이름의 파일이 존재합니다"), kInputMessageTime);
        return QString();
    };
    if (mode == CIBEditorSubPage::MODE_NEW || mode == CIBEditorSubPage::MODE_COPY) {
        const QString name = freeName();
        if (name.isEmpty())
            return;
        // The file is written before the node is added, so a refused save leaves no entry without
        // a file in the tree.
        if (!page->SaveItem())
            return;
        saveFlag = page->SaveSection(saveFlag);
        page->AddTreeNode(*m_pTree, folder, name, saveFlag);
        setItemListChanged(m_nCurPage);
        saved = true;
    } else if (mode == CIBEditorSubPage::MODE_MODIFY) {
        // A modified item keeps its name and node, so there is no check for duplicates; the list
        // counts as changed only if the page reports a new scale.
        if (tagOUTBARTREEINFO* node = m_pTree->GetCurNodeInfo(); node && page->UpdateTreeScale(*m_pTree, node))
            setItemListChanged(m_nCurPage);
        saved = page->SaveItem();
    } else if (mode == CIBEditorSubPage::MODE_RENAME) {
        const QString name = freeName();
        if (name.isEmpty())
            return;
        tagOUTBARTREEINFO* node = m_pTree->GetCurNodeInfo();
        // The node gets its new name only after the page has saved the item.
        if (!node || !page->SaveItem())
            return;
        if (m_pTree->RenameItem(node, name))
            setItemListChanged(m_nCurPage);
        saved = true;
    }
    if (!saved)
        return;
    const tagOUTBARTREEINFO* current = m_pTree->GetCurNodeInfo();
    // Decides Rename and Delete after a save. An ordinary user who modified an item of section 0
    // has saveFlag 1 and nSection 0 and gets neither; an item of section 1, or a save into section
    // 0, gets both.
    const bool renameDelete = saveFlag == 0 || (current && current->nSection == 1);
    enableButtons(true, true, renameDelete, true, false, renameDelete);
}

// Closes the surrounding window rather than this dialog. A CDialog is sent WM_CLOSE directly, so
// that its own closing code runs and the frame can collect the change flags.
void CIBEditorMainDlg::OnExit()
{
    if (QWidget* frame = m_pParentFrame ? m_pParentFrame : parentWidget()) {
        if (auto* dialog = dynamic_cast<CDialog*>(frame)) {
            dialog->WindowProc(WM_CLOSE, 0, 0);
            return;
        }
        frame->close();
    }
}

// ---- area sizes ----

void CIBEditorMainDlg::ChangeFUNCSize()
{
    // Negative means not measured yet. The width is taken once and reused, so that opening adds
    // exactly what closing removed: 800 wide with the list at 635 gives 160, so the dialog goes to
    // 640 and back to 800.
    if (m_nFuncWidth < 0) {
        const QWidget* list = m_pFuncList ? static_cast<QWidget*>(m_pFuncList) : GetDlgItem(IDC_IBEDITOR_FUNC_LIST);
        m_nFuncWidth = list ? std::max(0, width() - list->geometry().left() - 5) : 0;
    }
    resize(width() + (m_bFuncCollapsed ? m_nFuncWidth : -m_nFuncWidth), height());
    m_bFuncCollapsed = !m_bFuncCollapsed;
}

// The same toggle for the height: 600 high with the box at 458 gives 140, so the dialog switches
// between 600 and 460.
void CIBEditorMainDlg::ChangeVERFSize()
{
    if (m_nHelpHeight < 0) {
        const QWidget* box = m_pMeaningBox ? static_cast<QWidget*>(m_pMeaningBox) : GetDlgItem(IDC_IBEDITOR_MEANING);
        m_nHelpHeight = box ? std::max(0, height() - box->geometry().top() - 2) : 0;
    }
    resize(width(), height() + (m_bHelpCollapsed ? m_nHelpHeight : -m_nHelpHeight));
    m_bHelpCollapsed = !m_bHelpCollapsed;
}

void CIBEditorMainDlg::OnFunctionWindow()
{
    // Both toggles flip their own flag, so the flags are made equal first; otherwise one area
    // could open while the other closes.
    m_bHelpCollapsed = m_bFuncCollapsed;
    ChangeFUNCSize();
    ChangeVERFSize();
    // The frame takes its change from the sizes measured above, so it has to come after this
    // dialog's own toggles.
    if (auto* frame = dynamic_cast<CIBEditorMainFrameDlg*>(m_pParentFrame)) {
        frame->ChangeFUNCSize();
        frame->ChangeVERFSize();
    }
    if (QPushButton* button = CommandButton(IDC_IBEDITOR_FUNCWND))
        button->setText(m_bFuncCollapsed ? QStringLiteral("함수창▷") : QStringLiteral("함수창◁"));
    // The catalogue is filled when its area is first opened; a list that already has entries keeps
    // its category.
    if (!m_bFuncCollapsed && m_pFuncList && m_pFuncList->GetItemCount() == 0)
        SelectCategory(QStringLiteral("기본예약어"));
}
