#pragma once

#include "FormDialogs/ComDialogBase.h"

#include <QString>
#include <QStringList>

class CMenuStore;
class CUserFormLinks;
class IMenuItemData;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

// The linked-screen dialog ("Runtime.LinkFormDlg.1"): edits an ordered list of screen
// ids. The full menu stands on the left, the chosen screens on the right under one root
// item; screens are added (button or double-click), removed and moved up and down.
//
// Values: ptr "Application" (IApplication*), ptr "Array" (QStringList*: copied in; read
// back as a pointer to the dialog's list). On OK the edited list is also written to the
// array given with "Array", and, when the dialog has a TR code (SetTrCode or string
// "TrCode"), kept in the user's form-link table as that screen's links. Without an
// "Array" the list starts from that screen's links in the table. Cancel changes nothing.
class CLinkFormDlg : public CComDialogBase {
public:
    // Control ids of the dialog.
    enum {
        IDD = 5002,
        IDC_TREE_LINKED = 21224,
        IDC_TREE_MENU = 21225,
        IDC_EDIT_FIND = 21226,
        IDC_BTN_FIND = 21213,
        IDC_BTN_ADD = 21265,
        IDC_BTN_DELETE = 21208,
        IDC_BTN_UP = 21386,
        IDC_BTN_DOWN = 21402,
    };

    explicit CLinkFormDlg(QWidget* parent);

    int GetValuePtr(const QString& key, void*& value) override;
    int SetValuePtr(const QString& key, void* value) override;
    int GetValueString(const QString& key, QString& value) override;
    int SetValueString(const QString& key, const QString& value) override;

    const QStringList& GetList() const { return m_arrList; }

    // The handlers of the buttons.
    void OnFind();
    void OnAdd();
    void OnDelete();
    void OnUp();
    void OnDown();

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void BuildControls();
    void FillLinkedTree();
    CMenuStore* MenuStore() const;
    CUserFormLinks* FormLinks() const;
    IMenuItemData* NodeOf(const QString& screenId) const;
    // The first list entry whose menu node shows the text; -1 when none does.
    int IndexOfText(const QString& text) const;
    // The selected chosen-screens item and its list entry; false for the root, for no
    // selection and for an item no entry matches.
    bool SelectedEntry(QTreeWidgetItem*& item, int& index) const;
    // Where an entry moving one item up (step -1) or down (+1) goes in the list: past the
    // next entry that has an item, so that the list keeps the order of the tree; past
    // the neighbour itself when no entry on that side has one.
    int NeighbourShown(int index, int step) const;
    void OnMenuDoubleClick(QTreeWidgetItem* item);
    void Notify(const QString& text);

    QStringList m_arrList;
    QStringList* m_pCallerList = nullptr;
    QString m_strFind;
    QTreeWidget* m_treeMenu = nullptr;
    QTreeWidget* m_treeLinked = nullptr;
    QTreeWidgetItem* m_hRoot = nullptr;
    QLineEdit* m_editFind = nullptr;
};
