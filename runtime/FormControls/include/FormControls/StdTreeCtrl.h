#pragma once

#include "FormControls/CtrlBindableBase.h"
#include "ResourceStore/BitmapRes.h"
#include "ResourceStore/ColorRes.h"
#include "platform/Export.h"
#include "platform/Window.h"

#include <QHash>
#include <QPointer>
#include <QString>

class IField;
class QTreeWidget;
class QTreeWidgetItem;

// The tree view of the screens ("Standard.TreeCtrl.1"). Items come from script calls
// (folders and items, each with a record of type, key and value; the type "F" marks a
// folder), from bound fields giving a level and a text per row, from the market groups of
// the local stock master ("LoadMaster") or from the terminal's main menu
// ("LoadMainMenu"). Items cross the script interface as integer handles that stay the
// same for the item's life; 0 means none.
class KAVRA_EXPORT CStdTreeCtrl : public CCtrlBindableBase, public IWindowProc {
public:
    CStdTreeCtrl();
    ~CStdTreeCtrl() override;

    // ---- control base operations replaced
    void InitTypeLibrary() override;
    int Create(HWND parent, IFormCtrl* form, int id) override;
    void FindBindables() override;
    // Rebuilds the tree from the bound fields.
    int Update() override;
    int setBackColor(const QString& text) override;
    int setForeColor(const QString& text) override;
    void OnThemeChanged() override;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // ---- items and handles
    QTreeWidget* GetTreeWindow() const;
    // The item's handle (one is given on first use); 0 for null.
    int HandleOf(QTreeWidgetItem* item);
    // The item of a handle; null for 0 or a handle of a deleted item.
    QTreeWidgetItem* ItemOf(int handle) const;
    // Adds an item with a record under `parent` (null: the root) after `after` (null: last).
    // A null type adds an item without a record. The images are cells of the "NormalImage"
    // strip (-1 none; a negative selected image is the normal one).
    QTreeWidgetItem* AddItem(QTreeWidgetItem* parent, QTreeWidgetItem* after, const QString& type,
                             const QString& key, const QString& value, int image, int selectedImage = -1);
    void SetRecord(QTreeWidgetItem* item, const QString& type, const QString& key, const QString& value);
    static bool HasRecord(const QTreeWidgetItem* item);
    static QString TypeOf(const QTreeWidgetItem* item);
    static QString KeyOf(const QTreeWidgetItem* item);
    static QString ValueOf(const QTreeWidgetItem* item);
    void DeleteTreeItem(QTreeWidgetItem* item);
    void DeleteAllItems();
    int ItemCount() const;
    // Depth-first order, and its reverse that wraps from the first item to the last.
    QTreeWidgetItem* NextItem(QTreeWidgetItem* item) const;
    QTreeWidgetItem* PrevItem(QTreeWidgetItem* item) const;
    QTreeWidgetItem* FirstItem() const;
    QTreeWidgetItem* LastItem() const;
    void SelectTreeItem(QTreeWidgetItem* item);
    QTreeWidgetItem* SelectedItem() const;

    // ---- loading
    // Nests the bound rows by level under `parent`; returns the row it stopped at.
    int BuildFromFields(QTreeWidgetItem* parent, int first, int parentLevel);
    void LoadMaster();
    void LoadMainMenu();
    QString GetAllKeyList();
    void ExpandAll();
    // The check mark of an item changed (posted, so that it runs after the change).
    void OnCheckChanged(int handle);

    // ---- script methods
    int fnExpandAll(void* args, const QString& format, void*& result);
    int fnLoadMainMenu(void* args, const QString& format, void*& result);
    int fnFindItem(void* args, const QString& format, void*& result);
    int fnFindKey(void* args, const QString& format, void*& result);
    int fnFindAllItem(void* args, const QString& format, void*& result);
    int fnGetCurItemText(void* args, const QString& format, void*& result);
    int fnGetParentItemText(void* args, const QString& format, void*& result);
    int fnItemHasChildren(void* args, const QString& format, void*& result);
    int fnSelectItem(void* args, const QString& format, void*& result);
    int fnLoadMaster(void* args, const QString& format, void*& result);
    int fnFindOneItem(void* args, const QString& format, void*& result);
    int fnInsertFolder(void* args, const QString& format, void*& result);
    int fnInsertAdd(void* args, const QString& format, void*& result);
    int fnInsertBelow(void* args, const QString& format, void*& result);
    int fnInsertItem(void* args, const QString& format, void*& result);
    int fnGetParentItem(void* args, const QString& format, void*& result);
    int fnGetCurrentItem(void* args, const QString& format, void*& result);
    int fnSetItemData(void* args, const QString& format, void*& result);
    int fnDeleteItem(void* args, const QString& format, void*& result);
    int fnDeleteAll(void* args, const QString& format, void*& result);
    int fnGetAllKeyList(void* args, const QString& format, void*& result);
    int fnGetCurItemType(void* args, const QString& format, void*& result);
    int fnGetCurItemKey(void* args, const QString& format, void*& result);

    // ---- searches (the script methods' work)
    QString FindItem(const QString& text, bool down, bool select, bool startRoot);
    QString FindKey(const QString& key, bool down);
    int FindOneItem(const QString& text, bool select);
    QString FindAllItem(const QString& text);

    // ---- window events
    void OnSelChanged(QTreeWidgetItem* now, QTreeWidgetItem* before);
    void OnItemClicked(QTreeWidgetItem* item);
    void OnItemDblClicked(QTreeWidgetItem* item);
    void OnEnterKey();

    bool m_bMainMenu = false;
    int m_bCheckBox = 0;
    QString m_strNormalImage;
    // The image list: square cells side by side, as high as the picture.
    CBitmapRes m_NormalImage;
    CColorRes m_clrSelBack;
    CColorRes m_clrSelFore;
    IField* m_pLevels = nullptr;
    IField* m_pValues = nullptr;
    IField* m_pNormalImages = nullptr;
    IField* m_pSelectedImages = nullptr;
    // The start item of the last FindItem.
    int m_hFindStart = 0;

private:
    void DeleteWindow();
    void ApplyColors();
    void ApplyCheckBoxes();
    void LoadImageList();
    void ApplyImages(QTreeWidgetItem* item);
    void ForgetHandles(QTreeWidgetItem* item);
    // The compared text of FindItem and FindAllItem: the value, or the menu entry's title.
    QString SearchText(const QTreeWidgetItem* item) const;
    QString SearchKey(const QTreeWidgetItem* item) const;
    // The "iss" arguments of the item events.
    QVariantList ItemArgs(QTreeWidgetItem* item);
    void Fire(const char* event, const char* format, const QVariantList& args);
    QString ItemListOf(QTreeWidgetItem* item);
    int ReturnHandle(QTreeWidgetItem* item, void*& result);

    QPointer<QTreeWidget> m_pWindow;
    QHash<int, QTreeWidgetItem*> m_mapHandle;
    QHash<const QTreeWidgetItem*, int> m_mapItem;
    int m_nNextHandle = 1;
};
