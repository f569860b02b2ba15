#pragma once

#include "platform/Export.h"
#include "platform/Window.h"

#include <QFrame>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

class CNEWXTButton;
class CProfileFileReader;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

// The chart library's indicator tree list is kept apart from the design dialogs' report
// tree list, which has the same class name: the inline namespace gives its symbols names of
// their own while the code writes CTreeListCtrl.
inline namespace ChartWidgetsTree {

// A node of one of the list's trees.
using HTREEITEM = QTreeWidgetItem*;

// The record of one tree node, owned by the record list of its kind.
struct KAVRA_EXPORT tagOUTBARTREEINFO {
    HTREEITEM hItem = nullptr;       // the node in its folder's tree
    HTREEITEM hParentItem = nullptr; // the root above it; null for a root (section or category)
    int nFolder = -1;
    int nSection = -1; // 0 system, 1 user
    int nKind = -1;    // 2, 8, 9, 10, 11, 12 or 13
    // Roots: the root's code; system fills: their category code; items added with AddNode:
    // the scale given; others -1.
    int nScale = -1;
    QString strScale; // the entry's "Scale%d" as read or written
    QString strName;
    // The further nodes an entry placed under other categories (a list of codes); the
    // record is theirs too.
    QList<HTREEITEM> otherItems;
};

// A folder bar in the manner of a mail program's navigation bar: up to seven folders, each
// a 20-pixel caption button (CNEWXTButton) and a tree, one folder open at a time. Each folder
// shows one kind of item of the chart's formula library from the kind's list file
// ("New_indica.dat" ...) in a system folder ([System]) and a user folder ([User]), with
// "Count", "Name%d" and "Scale%d" keys, as category roots with items under them. Editing
// writes the same keys. The host hears of what the user does through WM_TREELIST_NOTIFY
// (TreeListMessages.h) sent to the message target or, without one, to the parent window.
class KAVRA_EXPORT CTreeListCtrl : public QFrame, public IWindowProc {
public:
    static constexpr int kMaxFolders = 7;
    static constexpr int kButtonHeight = 20;
    static constexpr int kButtonId = 1234;
    static constexpr int kTreeId = 1235;

    explicit CTreeListCtrl(QWidget* parent = nullptr);
    ~CTreeListCtrl() override;

    HWND GetSafeHwnd() const { return m_hWnd; }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // Folders. The paths end with a path separator: a list file's path is the folder path
    // followed by its name. 1, or 0 when no folder was added (an eighth one is refused with
    // a message).
    int AddTree(const wchar_t* caption, const wchar_t* systemPath, const wchar_t* userPath, int kind, int rootScale,
                int listMode);
    int AddTree(const QString& caption, const QString& systemPath, const QString& userPath, int kind, int rootScale,
                int listMode);
    int InitializeOutBar();
    int SetCurFolder(int folder);
    int GetCurFolder() const { return m_nCurFolder; }
    int GetFolderCount() const { return m_nFolderCount; }
    QTreeWidget* GetTreeCtrl(int folder) const;
    CNEWXTButton* GetFolderButton(int folder) const;
    // Rebuilds a folder from both list files as the kind folder + 9.
    int ReloadTree(int folder);
    // Rebuilds a folder from both list files as AddTree loaded it (its kind, root scale and
    // list mode) with the settings of now; 0 for no such folder.
    int ReloadFolder(int folder); // test seam: a list kept by the fuzz target goes back to its files

    // Settings, used by the next load.
    void SetChtTRNumber(const QString& number) { m_strChtTRNumber = number; }
    void SetFX_Order_Chart(int mode) { m_nFXOrderChart = mode; }
    void SetMsgTargetWnd(QWidget* target) { m_pMsgTarget = target; }
    void EnableDrag(int flag) { m_bDrag = flag; }
    void EnableRename(int flag) { m_bRename = flag; }
    void EnableCopy(int flag) { m_bCopy = flag; }
    void EnableDelete(int flag) { m_bDelete = flag; }
    void EnableAdd(int flag) { m_bAdd = flag; }
    void EnableContextMenu(int flag) { m_bContextMenu = flag; }
    // While set, an add opens a label edit on the new item, whose end reports 2189.
    void SetEditNewItem(int flag) { m_bEditNewItem = flag; }
    void InitButtonSkin(COLORREF normalStart, COLORREF normalEnd, COLORREF normalText, COLORREF hotStart,
                        COLORREF hotEnd, COLORREF hotText);
    // which 15: the normal colours, 16: the hot colours.
    void ChangeButtonSkin(int which, COLORREF start, COLORREF end, COLORREF text);

    // Lookups in the open folder's record list (chosen by its caption).
    tagOUTBARTREEINFO* GetPosTreeInfo(const QString& name) const;
    tagOUTBARTREEINFO* GetPosTreeInfo(HTREEITEM item) const;
    tagOUTBARTREEINFO* GetCurNodeInfo() const;
    tagOUTBARTREEINFO* GetFirstNodeInfo() const;
    tagOUTBARTREEINFO* GetParentNodeInfo(const tagOUTBARTREEINFO* record) const;
    tagOUTBARTREEINFO* GetParentSectionInfo(int folder, int section, const QString& scale) const;
    HTREEITEM CheckExist(int folder, const QString& name) const;
    int FindTreeItemPos(const QString& name);
    QString GetNodeIniPath(int folder, int section, int kind) const;
    QString GetNodeIniPath(const tagOUTBARTREEINFO* record) const;

    // Editing. AddNode and AddNodeIndica answer 0 when added, 1 adding off, 2 the name
    // exists, 3 no root for the section and scale, 4 the tree refused the node, 5 the name
    // could not be written, 241 no such folder, 242 an empty name.
    int AddNode(int folder, const QString& name, int section, int kind, int scale, int checkDuplicates);
    int AddNodeIndica(int folder, const QString& name, int section, int kind, const QString& scale,
                      int checkDuplicates);
    // The copy's name, or empty when nothing was added.
    QString CopyNode(tagOUTBARTREEINFO* record);
    // The record is dropped once the host has heard of the delete (2190).
    int DeleteNode(tagOUTBARTREEINFO* record);
    int RenameItem(tagOUTBARTREEINFO* record, const QString& newName);
    int ResetYScale(tagOUTBARTREEINFO* record, int scale);
    int ResetYScale(tagOUTBARTREEINFO* record, const QString& scale);

    // Opens a label edit on the item when renaming is on and the item is a user item.
    bool EditLabel(HTREEITEM item);
    bool IsLabelEditing() const { return m_bLabelEditing; }
    bool IsDragging() const { return m_bDragging; }
    const QPixmap& DragBitmap() const { return m_dragBitmap; }

    // The kind's list file name, or empty.
    static QString GetIniFileName(int kind);
    // The record list of a kind (indicators, strategies, signals, regions, fills, patterns,
    // functions), or null for another kind.
    const QList<tagOUTBARTREEINFO*>* RecordsOfKind(int kind) const;

protected:
    int AddNodeFromIniFile2(int folder, const QString& path, int section, int kind, int rootScale, int listMode);
    int AddIndicaList(int folder, const QString& path, int section, int kind, int rootScale, int listMode);
    int AddTradeList(int folder, const QString& path, int section, int kind, int rootScale, int listMode);
    int AddSignalList(int folder, const QString& path, int section, int kind, int rootScale);
    int AddPatternList(int folder, const QString& path, int section, int kind, int rootScale);
    int AddRegionList(int folder, const QString& path, int section, int kind, int rootScale);
    int AddFillList(int folder, const QString& path, int section, int kind, int rootScale);
    int AddFunctionList(int folder, const QString& path, int section, int kind, int rootScale);
    BOOL MakeDragImage(const QString& text);
    void DragImageClear();

    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class LabelDelegate;
    friend class LabelDelegate;
    // The system section as its last load made it, for a reload to keep while nothing it was
    // made from changed: the reading of the list file it came from (a later reading of the
    // same bytes holds the same, see CProfileFileReader::HoldsSameReading), what the load was
    // asked for and the settings its filters read, and the roots it put first in the tree.
    struct KeptSystem {
        std::shared_ptr<const CProfileFileReader> file;
        int kind = -1;
        int rootScale = -1;
        int listMode = 0;
        int fxOrderChart = -1;
        bool globalScreen = false;
        QList<QTreeWidgetItem*> roots;
    };
    struct Folder {
        QPointer<CNEWXTButton> button;
        QPointer<QTreeWidget> tree;
        QString systemPath;
        QString userPath;
        int kind = -1;
        int rootScale = -1;
        int listMode = 0;
        // Dropped by every change to the system section's nodes or records.
        std::optional<KeptSystem> system;
    };

    LRESULT Notify(WPARAM code, LPARAM lParam) const;
    int OnMsgBtnClick(const QString& caption);
    void layoutFolders(int folder);
    QList<tagOUTBARTREEINFO*>* recordsOfKind(int kind);
    const QList<tagOUTBARTREEINFO*>* openFolderRecords() const;
    // The record of a node of that folder's tree, in the folder's record list.
    tagOUTBARTREEINFO* recordOfNode(int folder, HTREEITEM item) const;
    const QList<tagOUTBARTREEINFO*>* folderRecords(int folder) const;
    bool isFolder(int folder) const { return folder >= 0 && folder < m_nFolderCount; }
    tagOUTBARTREEINFO* addRecord(int kind, HTREEITEM item, HTREEITEM parent, int folder, int section, int scale,
                                 const QString& name);
    HTREEITEM insertNode(int folder, HTREEITEM parent, const QString& text, int image, int selectedImage, int data);
    void sortChildren(HTREEITEM parent) const;
    void showNew(int folder, HTREEITEM item);
    // The result code that refuses an add, 0 when it may go on.
    int checkAdd(int folder, const QString& name, int checkDuplicates);
    // Where a record's entry stands in its list file.
    struct ListPlace;
    ListPlace findListPlace(const tagOUTBARTREEINFO* record) const;
    // The same in the file as a reader holds it.
    ListPlace findListPlace(const tagOUTBARTREEINFO* record, const CProfileFileReader& file) const;
    // Appends an entry to the list file of the root's section: "Count" raised, the name
    // written (false when that failed) and, when asked, the scale.
    bool appendEntry(const tagOUTBARTREEINFO* root, const QString& name, bool withScale, const QString& scale);
    bool writeScale(const tagOUTBARTREEINFO* record, const QString& value);
    void dropRecord(tagOUTBARTREEINFO* record);
    // The folder's records of one section (0 or 1), or of both (-1).
    void dropFolderRecords(int folder, int section = -1);
    // Rebuilds a folder from both list files: its system section's nodes and records stay
    // when they are what a load of the system file would make now.
    int reloadFolder(int folder, int kind, int rootScale, int listMode);
    // Whether the folder's kept system section is what a load of its system file with these
    // arguments and the settings of now would make, its roots still first in the tree.
    bool keptSystemHolds(int folder, int kind, int rootScale, int listMode) const;
    // Forgets the kept system section of the folder (of the record's folder when the record
    // is a system one): a change to its nodes is coming.
    void forgetKeptSystem(int folder);
    void forgetKeptSystem(const tagOUTBARTREEINFO* record);
    // Forgets a node that is about to go (pressed, dragged or edited).
    void forgetNode(HTREEITEM item);
    // The loaders' shared steps: roots, entries, filters, placing, sorting.
    int loadSection(int folder, int section, int kind, int rootScale, int listMode);

    // Label edit, keys and dragging.
    void onSelectionChanged(QTreeWidget* tree, HTREEITEM current);
    void onDoubleClick(QTreeWidget* tree, HTREEITEM item);
    void onEndLabelEdit(HTREEITEM item, const QString* text);
    void onLabelEditClosed();
    bool onTreeKey(QTreeWidget* tree, int key);
    void onBeginDrag(QTreeWidget* tree, HTREEITEM item, QPoint viewportPos);
    void onDragMove(QPoint globalPos);
    void onDragEnd(QPoint globalPos);

    int m_nFolderCount = 0;
    Folder m_folders[kMaxFolders];
    QString m_strChtTRNumber;
    int m_nFXOrderChart = -1;
    QList<tagOUTBARTREEINFO*> m_records[kMaxFolders];
    int m_nCurFolder = -1;
    std::unique_ptr<QLabel> m_pDragImage;
    QPoint m_dragHotSpot;
    HTREEITEM m_hDragItem = nullptr;
    bool m_bDragging = false;
    int m_nDragFolder = -1;
    QPixmap m_dragBitmap;
    int m_bDrag = 1;
    int m_bRename = 1;
    int m_bCopy = 1;
    int m_bDelete = 1;
    int m_bAdd = 1;
    int m_bContextMenu = 1;
    QPointer<QWidget> m_pMsgTarget;
    int m_bEditNewItem = 0;
    bool m_bLabelEditing = false;
    HTREEITEM m_hEditItem = nullptr;
    // Where a press in a tree's view was, for the start of a drag.
    HTREEITEM m_hPressItem = nullptr;
    QPoint m_pressPos;
    QWidget* m_pClient = nullptr;
    CWindowHandle m_hWnd;
};

} // namespace ChartWidgetsTree
