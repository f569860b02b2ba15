#include "MenuRightsManagement.h"

#include "DialogButtons.h"

#include "DataKeeper/MenuStore.h"
#include "DataKeeper/TreeItemData.h"
#include "GridKit/UGCtrl.h"
#include "LogService/Log.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IApplication.h"
#include "platform/MessageBox.h"
#include "platform/WinStyles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace {

const char kMenuRightsSource[] = "MenuRightsManagement";
constexpr int kRightsColumns = 6;
constexpr int kRightsRoleWidth = 150;
constexpr int kRightsBitWidth = 50;
constexpr int kRightsHeadingHeight = 18;
// The rights bits the grid shows, column 1 first; the two low bits are kept as they are.
constexpr BYTE kShownRightsBits = 0xFC;

BYTE RightsBit(int column)
{
    return BYTE(0x80 >> (column - 1));
}

const char* const kMenuItemTypes[] = {"NONE", "FORM", "DLL", "SEPERATOR", "EXEC", "SHELL", "WFORM", "FORMDLG"};

} // namespace

CMenuRightsManagement::CMenuRightsManagement(QWidget* parent) : CComDialogBase(IDD, parent) {}

CMenuRightsManagement::~CMenuRightsManagement() = default;

int CMenuRightsManagement::SetValuePtr(const QString& key, void* value)
{
    if (key == QLatin1String("Application"))
        m_pApplication = static_cast<IApplication*>(value);
    else if (key == QLatin1String("Array") && value)
        m_arrStrings = *static_cast<const QStringList*>(value);
    return 1;
}

int CMenuRightsManagement::GetValuePtr(const QString& key, void*& value)
{
    if (key == QLatin1String("Array"))
        value = &m_arrStrings;
    return 1;
}

QString CMenuRightsManagement::MenuFilePath()
{
    const QString language =
        CMemoryImpl::GetConfig(QStringLiteral("IPconfig"), QStringLiteral("SERVER_INFO::Language"), QStringLiteral("en"));
    return QStringLiteral("%1/MainMenu%2.xml").arg(CMemoryImpl::GetDataDir(), language);
}

BOOL CMenuRightsManagement::OnInitDialog()
{
    CComDialogBase::OnInitDialog();
    setWindowTitle(QStringLiteral("Rights Management"));
    if (m_pTree)
        return TRUE;

    m_pTree = new QTreeWidget(this);
    m_pTree->setHeaderHidden(true);
    SetDlgCtrlID(m_pTree, IDC_TREE);
    m_ImageList.FromID(0);
    m_pSearchEdit = new QLineEdit(this);
    SetDlgCtrlID(m_pSearchEdit, IDC_SEARCHTEXT);
    auto* search = new QPushButton(QStringLiteral("Search"), this);
    search->setAutoDefault(false);
    SetDlgCtrlID(search, IDC_SEARCH);
    connect(search, &QPushButton::clicked, this, [this] { OnSearch(); });

    m_pDisplayCheck = new QCheckBox(QStringLiteral("Display"), this);
    SetDlgCtrlID(m_pDisplayCheck, IDC_DISPLAY);
    m_pMultiCheck = new QCheckBox(QStringLiteral("Multi"), this);
    SetDlgCtrlID(m_pMultiCheck, IDC_MULTI);
    m_pTrCodeEdit = new QLineEdit(this);
    SetDlgCtrlID(m_pTrCodeEdit, IDC_TRCODE);
    m_pTypeCombo = new QComboBox(this);
    SetDlgCtrlID(m_pTypeCombo, IDC_TYPE);
    m_pTabGroupEdit = new QLineEdit(this);
    SetDlgCtrlID(m_pTabGroupEdit, IDC_TABGROUP);
    m_pFileEdit = new QLineEdit(this);
    SetDlgCtrlID(m_pFileEdit, IDC_FILE);

    m_pGrid = new CUGCtrl(this);
    m_pGrid->CreateGrid(WS_CHILD | WS_VISIBLE | WS_BORDER, QRect(QPoint(315, 30), QPoint(800, 370)), this, IDC_GRID);
    SetupGrid();
    LoadRoles();
    for (const char* type : kMenuItemTypes)
        m_pTypeCombo->addItem(QString::fromLatin1(type));

    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("All Menus"), this));
    left->addWidget(m_pTree, 1);
    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(m_pSearchEdit, 1);
    searchRow->addWidget(search);
    left->addLayout(searchRow);

    auto* properties = new QGroupBox(QStringLiteral("Properties"), this);
    auto* fields = new QGridLayout(properties);
    fields->addWidget(m_pDisplayCheck, 0, 0);
    fields->addWidget(m_pMultiCheck, 0, 1);
    fields->addWidget(new QLabel(QStringLiteral("TrCode"), properties), 1, 0);
    fields->addWidget(m_pTrCodeEdit, 1, 1);
    fields->addWidget(new QLabel(QStringLiteral("TYPE"), properties), 2, 0);
    fields->addWidget(m_pTypeCombo, 2, 1);
    fields->addWidget(new QLabel(QStringLiteral("TabGroup"), properties), 3, 0);
    fields->addWidget(m_pTabGroupEdit, 3, 1);
    fields->addWidget(new QLabel(QStringLiteral("FILE"), properties), 4, 0);
    fields->addWidget(m_pFileEdit, 4, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(m_pGrid, 1);
    right->addWidget(properties);

    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(right, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addWidget(MakeOkCancel(this, [this] { OnOK(); }, [this] { OnCancel(); }));

    m_pMenuStore = m_pApplication ? m_pApplication->GetMenu() : nullptr;
    if (m_pMenuStore) {
        for (const QString& text : std::as_const(m_arrStrings))
            m_pMenuStore->AddString(text);
        m_pMenuStore->FillTree(m_pTree, 1, 0, 1);
        for (QTreeWidgetItemIterator it(m_pTree); *it; ++it) {
            const IMenuItemData* entry = GetTreeItemPointer<IMenuItemData>(*it);
            (*it)->setIcon(0, m_ImageList.GetIcon(entry && entry->GetScreenNo().isEmpty() ? 0 : 2));
        }
    }
    connect(m_pTree, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current, QTreeWidgetItem* previous) { OnSelChanged(current, previous); });
    ShowItem(ItemOf(m_pTree->currentItem()));
    return TRUE;
}

void CMenuRightsManagement::SetupGrid()
{
    m_pGrid->SetDefFont(font());
    m_pGrid->SetTH_NumberRows(1);
    m_pGrid->SetTH_Height(kRightsHeadingHeight);
    CUGCell heading;
    CColorRes back, text;
    back.FromID(12);
    text.FromID(13);
    heading.SetBackColor(back);
    heading.SetTextColor(text);
    m_pGrid->SetHeadingDefault(&heading);
    CUGCell cell;
    cell.SetAlignment(UG_ALIGNLEFT | UG_ALIGNVCENTER);
    m_pGrid->SetGridDefault(&cell);

    m_pGrid->SetNumberCols(1 + kRightsColumns);
    m_pGrid->SetColWidth(0, kRightsRoleWidth);
    m_pGrid->QuickSetText(0, -1, QStringLiteral("Role"));
    const QStringList names = CMemoryImpl::GetValue2(QStringLiteral("AccessRight"), QStringLiteral("Type"))
                                  .split(QLatin1Char(','));
    for (int col = 1; col <= kRightsColumns; ++col) {
        m_pGrid->SetColWidth(col, kRightsBitWidth);
        m_pGrid->QuickSetText(col, -1, names.value(col - 1));
        CUGCell check;
        check.SetCellType(UGCT_CHECKBOX);
        check.SetAlignment(UG_ALIGNCENTER | UG_ALIGNVCENTER);
        m_pGrid->SetColDefault(col, &check);
    }
}

void CMenuRightsManagement::LoadRoles()
{
    const QList<CRoleRecord> roles = LoadRoleList(CMemoryImpl::GetDataDir() + QStringLiteral("/RoleList.xml"));
    for (const CRoleRecord& role : roles) {
        m_pGrid->AppendRow(FALSE);
        m_pGrid->QuickSetText(0, m_pGrid->GetNumberRows() - 1, role.name);
        m_mapRoles.insert(role.name, role);
    }
    m_pGrid->RedrawAll();
}

IMenuItemData* CMenuRightsManagement::ItemOf(QTreeWidgetItem* treeItem) const
{
    if (!treeItem && m_pTree)
        treeItem = m_pTree->topLevelItem(0);
    return GetTreeItemPointer<IMenuItemData>(treeItem);
}

void CMenuRightsManagement::OnSelChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous)
{
    SaveItem(ItemOf(previous));
    ShowItem(ItemOf(current));
}

void CMenuRightsManagement::ShowItem(IMenuItemData* item)
{
    if (!item)
        return;
    m_pDisplayCheck->setChecked(item->GetDisplayFlag() != 0);
    m_pMultiCheck->setChecked(item->GetMultiFlag() != 0);
    const long rows = qMin<long>(m_pGrid->GetNumberRows(), kShownRoles);
    for (long row = 0; row < rows; ++row) {
        const auto role = m_mapRoles.constFind(m_pGrid->QuickGetText(0, row));
        if (role == m_mapRoles.cend())
            continue;
        const BYTE rights = item->GetRights(role->value);
        for (int col = 1; col <= kRightsColumns; ++col)
            m_pGrid->QuickSetText(col, row, (rights & RightsBit(col)) ? QStringLiteral("1") : QStringLiteral("0"));
    }
    m_pTypeCombo->setCurrentIndex(item->GetType() >= 0 && item->GetType() < m_pTypeCombo->count() ? item->GetType() : -1);
    m_pFileEdit->setText(item->GetFormFile());
    m_pTrCodeEdit->setText(item->GetTrCode());
    m_pTabGroupEdit->setText(QString::asprintf("%03d", item->GetTabGroup()));
    m_pGrid->RedrawAll();
}

void CMenuRightsManagement::SaveItem(IMenuItemData* item)
{
    if (!item)
        return;
    item->SetDisplayFlag(m_pDisplayCheck->isChecked() ? 1 : 0);
    item->SetMultiFlag(m_pMultiCheck->isChecked() ? 1 : 0);
    const long rows = qMin<long>(m_pGrid->GetNumberRows(), kShownRoles);
    for (long row = 0; row < rows; ++row) {
        const auto role = m_mapRoles.constFind(m_pGrid->QuickGetText(0, row));
        if (role == m_mapRoles.cend())
            continue;
        // The low bits have no column; they keep what the item had.
        const BYTE old = item->GetRights(role->value);
        BYTE rights = old & BYTE(~kShownRightsBits);
        for (int col = 1; col <= kRightsColumns; ++col) {
            if (m_pGrid->QuickGetText(col, row) == QLatin1String("1"))
                rights |= RightsBit(col);
        }
        // An unchanged byte is not written: an item without rights bytes is open to
        // everyone, and merely looking at it must not close it.
        if (rights != old)
            item->SetRights(role->value, rights);
    }
    item->SetType(qMax(0, m_pTypeCombo->currentIndex()));
    item->SetFormFile(m_pFileEdit->text());
    item->SetTrCode(m_pTrCodeEdit->text());
    item->SetTabGroup(m_pTabGroupEdit->text().trimmed().toInt());
    m_pGrid->RedrawAll();
}

void CMenuRightsManagement::OnSearch()
{
    const QString text = m_pSearchEdit->text();
    if (text.isEmpty() || !m_pTree)
        return;
    QTreeWidgetItem* selected = m_pTree->currentItem();
    QTreeWidgetItemIterator it(m_pTree);
    if (selected) {
        QTreeWidgetItemIterator next(selected);
        ++next;
        // From the selected last item the search starts over at the first root item.
        if (*next)
            it = next;
    }
    for (; *it; ++it) {
        const IMenuItemData* entry = GetTreeItemPointer<IMenuItemData>(*it);
        const QString shown = entry ? entry->GetDisplayText() : (*it)->text(0);
        if (shown.contains(text)) {
            m_pTree->setCurrentItem(*it);
            return;
        }
    }
}

void CMenuRightsManagement::OnOK()
{
    SaveItem(ItemOf(m_pTree ? m_pTree->currentItem() : nullptr));
    if (m_pMenuStore) {
        const QString path = MenuFilePath();
        if (!m_pMenuStore->Save(path)) {
            // The dialog stays open: the edits are in the store and can be saved again.
            CLog::SetInfo(__LINE__, kMenuRightsSource, CLog::LOG_ERROR);
            CLog::Log("The menu file %s cannot be written", path);
            MessageBox(this, QStringLiteral("The menu file %1 cannot be written.").arg(path),
                       QStringLiteral("Rights Management"), MB_OK | MB_ICONERROR);
            return;
        }
    }
    CComDialogBase::OnOK();
}

void CMenuRightsManagement::OnDestroy()
{
    m_mapRoles.clear();
    CComDialogBase::OnDestroy();
}
