#include "LinkFormDlg.h"

#include "DataKeeper/MenuStore.h"
#include "DataKeeper/TreeItemData.h"
#include "DataKeeper/UserFormLinks.h"
#include "MenuTreeSearch.h"
#include "Memory/MemoryImpl.h"
#include "ResourceStore/BitmapRes.h"
#include "RuntimeInterfaces/IApplication.h"
#include "platform/MessageBox.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Images of list 0: the root of the chosen screens and a screen.
constexpr int kRootImage = 0;
constexpr int kScreenImage = 2;

QTreeWidget* makeTree(QWidget* parent, const CImageListRes& images)
{
    auto* tree = new QTreeWidget(parent);
    tree->setHeaderHidden(true);
    tree->setColumnCount(1);
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    tree->setIconSize(images.GetImageSize());
    return tree;
}

} // namespace

CLinkFormDlg::CLinkFormDlg(QWidget* parent) : CComDialogBase(IDD, parent) {}

// ---- values

int CLinkFormDlg::SetValuePtr(const QString& key, void* value)
{
    if (key == QLatin1String("Application")) {
        m_pApp = static_cast<IApplication*>(value);
    } else if (key == QLatin1String("Array")) {
        m_pCallerList = static_cast<QStringList*>(value);
        m_arrList = m_pCallerList ? *m_pCallerList : QStringList();
    }
    return 1;
}

int CLinkFormDlg::GetValuePtr(const QString& key, void*& value)
{
    if (key == QLatin1String("Array"))
        value = &m_arrList;
    else if (key == QLatin1String("Application"))
        value = m_pApp;
    return 1;
}

int CLinkFormDlg::SetValueString(const QString& key, const QString& value)
{
    if (key != QLatin1String("TrCode"))
        return 0;
    SetTrCode(value.trimmed());
    return 1;
}

int CLinkFormDlg::GetValueString(const QString& key, QString& value)
{
    if (key != QLatin1String("TrCode"))
        return 0;
    value = m_strTrCode;
    return 1;
}

CMenuStore* CLinkFormDlg::MenuStore() const
{
    return m_pApp ? m_pApp->GetMenu() : nullptr;
}

CUserFormLinks* CLinkFormDlg::FormLinks() const
{
    return m_pApp && !m_strTrCode.isEmpty() ? m_pApp->GetUserFormLinks() : nullptr;
}

IMenuItemData* CLinkFormDlg::NodeOf(const QString& screenId) const
{
    const CMenuStore* store = MenuStore();
    return store ? store->FindNode(screenId) : nullptr;
}

// ---- the window

BOOL CLinkFormDlg::OnInitDialog()
{
    CComDialogBase::OnInitDialog();
    setWindowTitle(QStringLiteral("연결화면 선택"));
    // A screen's own links when the caller handed no list.
    if (!m_pCallerList) {
        if (const CUserFormLinks* links = FormLinks())
            m_arrList = links->GetLinks(m_strTrCode);
    }
    BuildControls();
    MenuTreeSearch::FillMenuTree(m_treeMenu, MenuStore());
    FillLinkedTree();
    LoadI18NResource(QStringLiteral("CLinkFormDlg"));
    return TRUE;
}

void CLinkFormDlg::BuildControls()
{
    CImageListRes images;
    images.FromID(0);
    m_treeMenu = makeTree(this, images);
    m_treeLinked = makeTree(this, images);
    m_editFind = new QLineEdit(this);
    SetDlgCtrlID(m_treeMenu, IDC_TREE_MENU);
    SetDlgCtrlID(m_treeLinked, IDC_TREE_LINKED);
    SetDlgCtrlID(m_editFind, IDC_EDIT_FIND);

    const auto button = [this](int id, const QString& text, void (CLinkFormDlg::*handler)()) {
        auto* pushButton = new QPushButton(text, this);
        pushButton->setAutoDefault(false);
        SetDlgCtrlID(pushButton, id);
        connect(pushButton, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
        return pushButton;
    };
    QPushButton* find = button(IDC_BTN_FIND, QStringLiteral("찾기"), &CLinkFormDlg::OnFind);
    auto* moves = new QVBoxLayout;
    moves->addStretch();
    moves->addWidget(button(IDC_BTN_ADD, QStringLiteral("추가"), &CLinkFormDlg::OnAdd));
    moves->addWidget(button(IDC_BTN_DELETE, QStringLiteral("삭제"), &CLinkFormDlg::OnDelete));
    moves->addWidget(button(IDC_BTN_UP, QStringLiteral("위로"), &CLinkFormDlg::OnUp));
    moves->addWidget(button(IDC_BTN_DOWN, QStringLiteral("아래로"), &CLinkFormDlg::OnDown));
    moves->addStretch();

    auto* ends = new QDialogButtonBox(this);
    QPushButton* ok = ends->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    QPushButton* cancel = ends->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    SetDlgCtrlID(ok, IDOK);
    SetDlgCtrlID(cancel, IDCANCEL);
    connect(ends, &QDialogButtonBox::accepted, this, [this] { OnOK(); });
    connect(ends, &QDialogButtonBox::rejected, this, [this] { OnCancel(); });

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("메뉴"), this), 0, 0, 1, 2);
    grid->addWidget(m_treeMenu, 1, 0, 1, 2);
    grid->addWidget(m_editFind, 2, 0);
    grid->addWidget(find, 2, 1);
    grid->addLayout(moves, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("연결화면"), this), 0, 3);
    grid->addWidget(m_treeLinked, 1, 3, 2, 1);
    grid->addWidget(ends, 3, 0, 1, 4);
    resize(560, 420);

    connect(m_treeMenu, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { OnMenuDoubleClick(item); });
}

void CLinkFormDlg::FillLinkedTree()
{
    CImageListRes images;
    images.FromID(0);
    m_hRoot = new QTreeWidgetItem(m_treeLinked, {I18N(QStringLiteral("Linked Screen"))});
    m_hRoot->setIcon(0, images.GetPixmap(kRootImage));
    for (const QString& id : std::as_const(m_arrList)) {
        // Ids the menu does not know stay in the list without an item.
        if (const IMenuItemData* node = NodeOf(id)) {
            auto* item = new QTreeWidgetItem(m_hRoot, {node->GetDisplayName()});
            item->setIcon(0, images.GetPixmap(kScreenImage));
        }
    }
    m_hRoot->setExpanded(true);
}

void CLinkFormDlg::Notify(const QString& text)
{
    MessageBox(this, I18N(text), windowTitle(), MB_OK);
}

// ---- editing

int CLinkFormDlg::IndexOfText(const QString& text) const
{
    for (int i = 0; i < m_arrList.size(); ++i) {
        const IMenuItemData* node = NodeOf(m_arrList.at(i));
        if (node && node->GetDisplayName() == text)
            return i;
    }
    return -1;
}

bool CLinkFormDlg::SelectedEntry(QTreeWidgetItem*& item, int& index) const
{
    item = m_treeLinked ? m_treeLinked->currentItem() : nullptr;
    if (!item || item == m_hRoot || !item->isSelected())
        return false;
    index = IndexOfText(item->text(0));
    return index >= 0;
}

void CLinkFormDlg::OnFind()
{
    m_strFind = m_editFind->text();
    MenuTreeSearch::FindAndSelect(m_treeMenu, m_strFind);
}

void CLinkFormDlg::OnAdd()
{
    if (!m_treeMenu || !m_hRoot)
        return;
    QTreeWidgetItem* target = m_treeLinked->currentItem();
    if (!target || !target->isSelected())
        target = m_hRoot;
    QTreeWidgetItem* source = m_treeMenu->currentItem();
    const IMenuItemData* node = source ? GetTreeItemPointer<IMenuItemData>(source) : nullptr;
    if (!node)
        return;
    const QString text = node->GetDisplayName();
    const QString id = node->GetScreenNo();
    if (!id.isEmpty()) {
        for (QTreeWidgetItem* item = target; item; item = MenuTreeSearch::NextItem(m_treeLinked, item)) {
            if (item != m_hRoot && item->text(0) == text) {
                m_treeLinked->setCurrentItem(item);
                Notify(QStringLiteral("Already added screen"));
                return;
            }
        }
    }
    if (id.isEmpty() || !node->GetChildren().isEmpty()) {
        Notify(QStringLiteral("Can not add folder"));
        return;
    }

    CImageListRes images;
    images.FromID(0);
    auto* item = new QTreeWidgetItem(QStringList{text});
    item->setIcon(0, images.GetPixmap(kScreenImage));
    if (target == m_hRoot) {
        m_hRoot->addChild(item);
        m_arrList.append(id);
    } else {
        // Right after the target, in the tree and in the list alike.
        QTreeWidgetItem* parent = target->parent();
        parent->insertChild(parent->indexOfChild(target) + 1, item);
        const int at = IndexOfText(target->text(0));
        m_arrList.insert(at < 0 ? m_arrList.size() : at + 1, id);
    }
    target->setExpanded(true);
}

void CLinkFormDlg::OnMenuDoubleClick(QTreeWidgetItem* item)
{
    const IMenuItemData* node = GetTreeItemPointer<IMenuItemData>(item);
    if (node && !node->GetScreenNo().isEmpty())
        OnAdd();
}

void CLinkFormDlg::OnDelete()
{
    QTreeWidgetItem* item = nullptr;
    int index = -1;
    if (!SelectedEntry(item, index))
        return;
    m_arrList.removeAt(index);
    delete item;
}

int CLinkFormDlg::NeighbourShown(int index, int step) const
{
    for (int at = index + step; at >= 0 && at < m_arrList.size(); at += step) {
        if (NodeOf(m_arrList.at(at)))
            return at;
    }
    return index + step;
}

void CLinkFormDlg::OnUp()
{
    QTreeWidgetItem* item = nullptr;
    int index = -1;
    if (!SelectedEntry(item, index) || index == 0)
        return;
    m_arrList.move(index, NeighbourShown(index, -1));
    QTreeWidgetItem* parent = item->parent();
    const int row = parent->indexOfChild(item);
    parent->takeChild(row);
    parent->insertChild(qMax(0, row - 1), item);
    m_treeLinked->setCurrentItem(item);
}

void CLinkFormDlg::OnDown()
{
    QTreeWidgetItem* item = nullptr;
    int index = -1;
    if (!SelectedEntry(item, index) || index >= m_arrList.size() - 1)
        return;
    m_arrList.move(index, NeighbourShown(index, 1));
    QTreeWidgetItem* parent = item->parent();
    const int row = parent->indexOfChild(item);
    parent->takeChild(row);
    parent->insertChild(qMin(parent->childCount(), row + 1), item);
    m_treeLinked->setCurrentItem(item);
}

void CLinkFormDlg::OnOK()
{
    if (m_pCallerList)
        *m_pCallerList = m_arrList;
    if (CUserFormLinks* links = FormLinks()) {
        links->SetLinks(m_strTrCode, m_arrList);
        links->Save();
    }
    CComDialogBase::OnOK();
}
