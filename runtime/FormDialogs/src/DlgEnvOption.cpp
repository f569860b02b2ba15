#include "DlgEnvOption.h"

#include "FavoriteDlg.h"
#include "HotKeyDlg.h"
#include "Memory/MemoryImpl.h"
#include "StartScreenDlg.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The page titles in list order.
const char* const kPageTitles[DLGenvoption::PageCount] = {"My Favorities", "Hotkey", "Start Screen"};

} // namespace

DLGenvoption::DLGenvoption(QWidget* parent) : CComDialogBase(IDD, parent) {}

DLGenvoption::~DLGenvoption()
{
    // A dialog deleted with its window still up saves its pages all the same.
    DestroyPages();
}

int DLGenvoption::SetValuePtr(const QString&, void* value)
{
    m_pApp = static_cast<IApplication*>(value);
    return 1;
}

int DLGenvoption::GetValuePtr(const QString&, void*&)
{
    return 1;
}

int DLGenvoption::SetValueString(const QString&, const QString& value)
{
    m_strName = value;
    return 1;
}

int DLGenvoption::GetValueString(const QString&, QString&)
{
    return 1;
}

COptionPage* DLGenvoption::GetPage(int index) const
{
    return index >= 0 && index < PageCount ? m_pages[index].data() : nullptr;
}

BOOL DLGenvoption::OnInitDialog()
{
    CComDialogBase::OnInitDialog();
    setWindowTitle(QStringLiteral("Config"));
    BuildControls();
    for (const char* title : kPageTitles) {
        const QString english = QString::fromLatin1(title);
        const QString translated = I18N(english);
        m_listPages->addItem(translated.isEmpty() ? english : translated);
    }
    CreatePages();
    m_listPages->setCurrentRow(0);
    return TRUE;
}

void DLGenvoption::BuildControls()
{
    m_listPages = new QListWidget(this);
    m_listPages->setSortingEnabled(false);
    SetDlgCtrlID(m_listPages, IDC_LIST_PAGES);
    m_framePages = new QFrame(this);
    SetDlgCtrlID(m_framePages, IDC_STATIC_FRAME);
    new QGridLayout(m_framePages);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setAutoDefault(false);
    SetDlgCtrlID(ok, IDC_BTN_OK);
    connect(ok, &QPushButton::clicked, this, [this] { OnOK(); });

    auto* left = new QVBoxLayout;
    left->addWidget(m_listPages, 1);
    left->addWidget(ok);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addWidget(m_framePages, 1);
    m_listPages->setMaximumWidth(160);
    resize(860, 460);

    connect(m_listPages, &QListWidget::currentRowChanged, this, [this](int row) { ShowPage(row); });
    connect(m_listPages, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { ShowPage(m_listPages->row(item)); });
}

void DLGenvoption::CreatePages()
{
    m_pages[0] = new CFavoriteDlg(this);
    m_pages[1] = new CHotKeyDlg(this);
    m_pages[2] = new CStartScreenDlg(this);
    auto* grid = static_cast<QGridLayout*>(m_framePages->layout());
    for (int i = 0; i < PageCount; ++i) {
        COptionPage* page = m_pages[i];
        page->SetValuePtr(QString(), m_pApp);
        page->SetValueString(QStringLiteral("Name"), m_strName);
        page->Create(page->GetTemplateId(), m_framePages);
        // Embedded in the frame rather than a window of its own.
        page->setParent(m_framePages);
        grid->addWidget(page, 0, 0);
        page->setVisible(i == 0);
        page->setEnabled(true);
    }
}

void DLGenvoption::ShowPage(int index)
{
    if (index < 0 || index >= PageCount)
        return;
    for (int i = 0; i < PageCount; ++i) {
        if (m_pages[i])
            m_pages[i]->setVisible(i == index);
    }
}

void DLGenvoption::DestroyPages()
{
    for (QPointer<COptionPage>& page : m_pages) {
        if (page && page->GetHwnd())
            DestroyWindow(page->GetHwnd());
    }
}

void DLGenvoption::OnDestroy()
{
    DestroyPages();
    CComDialogBase::OnDestroy();
}
