/*
 * Supplies what the option pages share: the menu tree, the find row, the two-tree pick layout and
 * the key handling. The application pointer has to arrive through SetValuePtr before MakeMenuTree
 * runs, because the tree is filled once from the store that pointer leads to and stays empty
 * without it. OnFind and SelectScreenByName both move the tree's current item, the first by part
 * of a text, the second by the whole text.
 */
#include "OptionPage.h"

#include "DataKeeper/MenuStore.h"
#include "MenuTreeDrag.h"
#include "MenuTreeSearch.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IApplication.h"
#include "platform/MessageBox.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

COptionPage::COptionPage(UINT templateId, QWidget* parent) : CComDialogBase(templateId, parent) {}

int COptionPage::SetValuePtr(const QString&, void* value)
{
    // The cast back from void* is valid only if the caller converted an IApplication pointer, not
    // a pointer to some derived class.
    m_pApp = static_cast<IApplication*>(value);
    return 1;
}

int COptionPage::SetValueString(const QString& key, const QString& value)
{
    if (key == QLatin1String("Name"))
        m_strName = value;
    // Other names are ignored but still answered with 1.
    return 1;
}

QTreeWidget* COptionPage::GetMenuTree() const
{
    return m_treeMenu;
}

CMenuStore* COptionPage::MenuStore() const
{
    return m_pApp ? m_pApp->GetMenu() : nullptr;
}

void COptionPage::keyPressEvent(QKeyEvent* event)
{
    // Enter stays on the page (the find edit uses it); Escape ends the options dialog.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        return;
    case Qt::Key_Escape:
        // An ignored key event is passed on by Qt to the parent widget, which is how Escape leaves
        // the page.
        event->ignore();
        return;
    default:
        CComDialogBase::keyPressEvent(event);
    }
}

void COptionPage::MakeMenuTree()
{
    m_treeMenu = new CMenuDragTree(this);
    m_treeMenu->setHeaderHidden(true);
    m_treeMenu->setColumnCount(1);
    m_treeMenu->setSelectionMode(QAbstractItemView::SingleSelection);
    SetDlgCtrlID(m_treeMenu, IDC_TREE_MENU);
    MenuTreeSearch::FillMenuTree(m_treeMenu, MenuStore());
}

QTreeWidget* COptionPage::BuildPickControls(const QString& targetLabel, const QList<QPushButton*>& buttons)
{
    MakeMenuTree();
    auto* target = new QTreeWidget(this);
    target->setHeaderHidden(true);
    target->setColumnCount(1);
    target->setSelectionMode(QAbstractItemView::SingleSelection);
    // Needs the finished menu tree, whose icon size was set while it was filled.
    target->setIconSize(m_treeMenu->iconSize());
    SetDlgCtrlID(target, IDC_TREE_TARGET);
    m_editFind = new QLineEdit(this);
    SetDlgCtrlID(m_editFind, IDC_EDIT_FIND);
    connect(m_editFind, &QLineEdit::returnPressed, this, [this] { OnFind(); });

    auto* column = new QVBoxLayout;
    column->addStretch();
    for (QPushButton* button : buttons)
        column->addWidget(button);
    column->addStretch();
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("메뉴"), this), 0, 0, 1, 2);
    grid->addWidget(m_treeMenu, 1, 0, 1, 2);
    grid->addWidget(m_editFind, 2, 0);
    grid->addWidget(MakeButton(IDC_BTN_FIND, QStringLiteral("찾기"), &COptionPage::OnFind), 2, 1);
    grid->addLayout(column, 1, 2);
    grid->addWidget(new QLabel(targetLabel, this), 0, 3);
    // Spans rows 1 and 2, so the target tree ends level with the find row beside it.
    grid->addWidget(target, 1, 3, 2, 1);
    return target;
}

QPushButton* COptionPage::MakeButton(int id, const QString& text, void (COptionPage::*handler)())
{
    auto* button = new QPushButton(text, this);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in the find edit
    // could then press one.
    button->setAutoDefault(false);
    SetDlgCtrlID(button, id);
    // The handler may belong to a derived page, cast by the template overload; the call is valid
    // only while this object really is that page.
    connect(button, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
    return button;
}

QTreeWidgetItem* COptionPage::Selected(const QTreeWidget* tree)
{
    QTreeWidgetItem* item = tree ? tree->currentItem() : nullptr;
    // Qt keeps the current item apart from the selection, so a current item that is not selected
    // counts as none.
    return item && item->isSelected() ? item : nullptr;
}

void COptionPage::SelectScreenByName()
{
    if (!m_treeMenu || m_strName.isEmpty())
        return;
    QTreeWidgetItem* from = MenuTreeSearch::NextItem(m_treeMenu, Selected(m_treeMenu));
    // Null here means that the selection is the last item, or that the tree is empty; the search
    // then starts at the top.
    if (!from)
        from = MenuTreeSearch::NextItem(m_treeMenu, nullptr);
    for (QTreeWidgetItem* item = from; item; item = MenuTreeSearch::NextItem(m_treeMenu, item)) {
        if (item->text(0) == m_strName) {
            m_treeMenu->setCurrentItem(item);
            m_treeMenu->scrollToItem(item);
            return;
        }
    }
}

void COptionPage::OnFind()
{
    // A page that calls only MakeMenuTree has no find edit. Once the edit exists the menu tree
    // does too, since BuildPickControls makes the tree first.
    if (!m_editFind)
        return;
    m_strFind = m_editFind->text();
    MenuTreeSearch::FindAndSelect(m_treeMenu, m_strFind);
}

void COptionPage::Notify(const QString& text)
{
    MessageBox(this, I18N(text), windowTitle(), MB_OK);
}
