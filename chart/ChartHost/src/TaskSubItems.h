#pragma once

// The item pages of the task bar: the user's watch-list groups (folder "관심종목"), the
// overseas futures watch-list groups ("해외선물관심종목"), item-search results ("종목검색")
// and the thirty quote-ranking categories ("시세분석"). The host fills the trees through the
// control; choosing an item (click, arrow key, drop on a chart window) asks the host to load
// it into a frame (0x827, event 4) with the item's code, name and the page's market.

#include "TaskPage.h"

#include <QHash>
#include <QString>

class QTreeWidget;
class QTreeWidgetItem;
struct tagCommRequest;

// The quote-ranking categories in their order (the root's item data is its index).
KAVRA_EXPORT const QStringList& SiseCategoryNames();

class KAVRA_EXPORT CTaskSubItemPage : public CTaskPage {
public:
    explicit CTaskSubItemPage(QWidget* parent = nullptr);

    // A root group with that item data; the host keeps it to add items.
    QTreeWidgetItem* AddGroup(const QString& name, int data);
    // An item under a group: -1 (nothing added) for an empty code or no group, else 1.
    int AddItem(QTreeWidgetItem* group, const QString& code, const QString& name);
    // Deletes every tree item and forgets the codes.
    void ResetPage();
    // The number of recorded item codes.
    int GetItemCount() const { return int(m_mapCodes.size()); }
    QString ItemCode(QTreeWidgetItem* item) const { return m_mapCodes.value(item); }
    QTreeWidget* Tree() const { return m_pTree; }

protected:
    // The tree placed by the page class (its margins are the class's own).
    void PlaceTree();
    // The market of a request by the way the item was chosen (-1 leaves the default).
    enum class Choice { Click, Key, Drop };
    virtual int RequestMarket(Choice how) const = 0;
    // The request's event value (-1 leaves the default).
    virtual int RequestEventValue(Choice how) const { return -1; }
    // Whether the arrow keys' release requests the selected item.
    virtual bool KeysRequest() const { return false; }
    void RequestItem(QTreeWidgetItem* item, Choice how, int frameId);
    void OnClickItem(QTreeWidgetItem* item) override;
    void OnDropItem(QTreeWidgetItem* item, ChartFrameWindow* target) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The focused frame's id, -1 without a control.
    int CurrentFrameId() const;
    // Sends the host a notice (0x827) with the frame id and the code; 0 without a host.
    LRESULT NotifyHost(int frameId, WORD code, LPARAM lParam) const;
    // Deletes a root's children (their codes stay, as the host's answer replaces them).
    static void DeleteChildren(QTreeWidgetItem* root);

    QTreeWidget* m_pTree = nullptr;
    QHash<QTreeWidgetItem*, QString> m_mapCodes;
};

class KAVRA_EXPORT CTaskSubItemConc : public CTaskSubItemPage {
    KAVRA_TASK_PAGE_MARGINS

public:
    explicit CTaskSubItemConc(QWidget* parent = nullptr);
    QString m_strCommonPath;
    void InitTaskPage(bool bFirst);

protected:
    int RequestMarket(Choice) const override { return -1; }
    // A click marks the request as the watch list's.
    int RequestEventValue(Choice how) const override { return how == Choice::Click ? 1000 : -1; }
    bool KeysRequest() const override { return true; }
};

class KAVRA_EXPORT CTaskSubItemConcF : public CTaskSubItemPage {
    KAVRA_TASK_PAGE_MARGINS

public:
    explicit CTaskSubItemConcF(QWidget* parent = nullptr);
    QString m_strCommonPath, m_strMainExePath;
    // The group files "OvsFIntr.%03d" (0-9) that open give their nodes "%02d"; their items
    // are not read (the records' format is not settled).
    void InitTaskPage(bool bFirst);
    // The group file: the folder two levels above the user path when it has it, else the
    // program's "Sys" folder.
    QString MakeGroupFileName(int group) const;
    // Whether the group file of group opens for reading (it is closed again at once).
    bool OpenGroupFile(int group) const;

protected:
    int RequestMarket(Choice) const override { return 111; }
};

class KAVRA_EXPORT CTaskSubItemFind : public CTaskSubItemPage {
    KAVRA_TASK_PAGE_MARGINS

public:
    explicit CTaskSubItemFind(QWidget* parent = nullptr);
    void InitTaskPage(bool bFirst);

protected:
    int RequestMarket(Choice) const override { return 1001; }
    // A root: its results are deleted and the host runs the condition again (event 51).
    void OnDblClickItem(QTreeWidgetItem* item) override;
};

class KAVRA_EXPORT CTaskSubItemSise : public CTaskSubItemPage {
    KAVRA_TASK_PAGE_MARGINS

public:
    explicit CTaskSubItemSise(QWidget* parent = nullptr);
    // The thirty category roots.
    void InitTaskPage(bool bFirst);
    // An item under the selected root when it is that category's; the selected root is
    // expanded; the number of recorded codes.
    int AddCodeList(int category, const QString& code, const QString& name);

protected:
    int RequestMarket(Choice) const override { return 1001; }
    bool KeysRequest() const override { return true; }
    // A root: its items are deleted and the control asks the host for the category (0x828).
    void OnDblClickItem(QTreeWidgetItem* item) override;
};
