#pragma once

#include "FormDialogs/ComDialogBase.h"

#include <QList>
#include <QString>

class CMenuDragTree;
class CMenuStore;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// A page of the environment options dialog: a child dialog embedded in the options
// dialog that shows the full screen menu as a tree and never ends by itself (OK and
// Cancel do nothing; Escape goes on to the options dialog). Its data is saved when its
// window is destroyed.
//
// Values: ptr with any name is the application object; string "Name" the display text
// of the current screen, which is selected in the menu tree when the page opens.
class KAVRA_EXPORT COptionPage : public CComDialogBase {
public:
    enum {
        IDC_TREE_TARGET = 21224,
        IDC_TREE_MENU = 21225,
        IDC_EDIT_FIND = 21226,
        IDC_BTN_FIND = 21213,
        IDC_BTN_ADD = 21265,
        IDC_BTN_DELETE = 21208,
        IDC_BTN_UP = 21386,
        IDC_BTN_DOWN = 21402,
        IDC_BTN_NEWGROUP = 21278,
        IDC_BTN_RENAME = 21210,
    };

    COptionPage(UINT templateId, QWidget* parent);

    int SetValuePtr(const QString& key, void* value) override;
    int SetValueString(const QString& key, const QString& value) override;

    QTreeWidget* GetMenuTree() const;
    const QString& GetScreenName() const { return m_strName; }

    void OnFind();

protected:
    void OnOK() override {}
    void OnCancel() override {}
    void keyPressEvent(QKeyEvent* event) override;

    CMenuStore* MenuStore() const;
    // The menu tree (filled from the menu store).
    void MakeMenuTree();
    // The controls of a page that picks screens for a target tree: the menu tree with
    // the find edit and button on the left, the buttons in the middle, the target tree
    // under its label on the right. Returns the target tree.
    QTreeWidget* BuildPickControls(const QString& targetLabel, const QList<QPushButton*>& buttons);
    QPushButton* MakeButton(int id, const QString& text, void (COptionPage::*handler)());
    template <class Page>
    QPushButton* MakeButton(int id, const QString& text, void (Page::*handler)())
    {
        return MakeButton(id, text, static_cast<void (COptionPage::*)()>(handler));
    }
    // Selects the first menu item after the selection whose text is the screen's name.
    void SelectScreenByName();
    // Shows the text, translated, with an OK button.
    void Notify(const QString& text);
    // The selected item of a tree; null when nothing is selected.
    static QTreeWidgetItem* Selected(const QTreeWidget* tree);

    CMenuDragTree* m_treeMenu = nullptr;
    QLineEdit* m_editFind = nullptr;
    QString m_strName;
    QString m_strFind;
};
