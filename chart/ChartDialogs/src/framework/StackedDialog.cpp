#include "ChartDialogs/StackedDialog.h"

#include "ChartDialogs/DialogResources.h"

#include "platform/GdiColor.h"

#include <QPainter>

TStackedPageHelper::TStackedPageHelper(const TStackedPageHelper& other)
    : m_bCreated(other.m_bCreated), m_pPage(other.m_pPage), m_bActive(other.m_bActive), m_nId(other.m_nId),
      m_nValue1(other.m_nValue1), m_nValue2(other.m_nValue2), m_nValue3(other.m_nValue3)
{
}

TStackedPageHelper& TStackedPageHelper::operator=(const TStackedPageHelper& other)
{
    // The owner stays: the host sets it on the entry it keeps.
    m_bCreated = other.m_bCreated;
    m_pPage = other.m_pPage;
    m_bActive = other.m_bActive;
    m_nId = other.m_nId;
    m_nValue1 = other.m_nValue1;
    m_nValue2 = other.m_nValue2;
    m_nValue3 = other.m_nValue3;
    return *this;
}

void TStackedPageHelper::Activate()
{
    if (m_pOwner)
        m_pOwner->SetPage(m_nId);
}

void TStackedPageHelper::Deactivate()
{
    if (m_pOwner)
        m_pOwner->SetPage();
}

TStackedDialog::TStackedDialog(UINT placeholderId, UINT templateId, QWidget* parent) : CDialog(templateId, parent)
{
    init(placeholderId);
}

TStackedDialog::~TStackedDialog()
{
    // A host deleted without being destroyed first still ends its pages in order.
    flush();
}

BOOL TStackedDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Tab moves into the shown page's controls (Qt's focus chain takes the children in).
    chart_dialogs::ApplyControlBackgrounds(this, kBackground, Qt::CaseInsensitive);
    return TRUE;
}

void TStackedDialog::OnDestroy()
{
    flush();
    CDialog::OnDestroy();
}

TStackedPageHelper* TStackedDialog::AddPage(UINT id, unsigned long value1, unsigned long value2, unsigned long value3)
{
    TStackedPageHelper entry;
    entry.m_nId = id;
    entry.m_nValue1 = value1;
    entry.m_nValue2 = value2;
    entry.m_nValue3 = value3;
    m_pages.push_back(entry);
    TStackedPageHelper& stored = m_pages.back();
    stored.m_pOwner = this;
    stored.m_pPage = CreatePage(id);
    if (!stored.m_pPage || !stored.m_pPage->Create(id, this)) {
        // A page without a window is never listed: it is taken out and deleted.
        delete stored.m_pPage;
        m_pages.pop_back();
        return nullptr;
    }
    QWidget* placeholder = GetDlgItem(m_nPlaceholder);
    const QPoint corner = placeholder ? placeholder->geometry().topLeft() : QPoint(0, 0);
    stored.m_pPage->move(corner);
    stored.m_pPage->setEnabled(true);
    stored.m_pPage->OnCreatePage();
    stored.m_bCreated = 1;
    return &stored;
}

void TStackedDialog::DelPage(TStackedPageHelper* entry)
{
    if (!entry)
        return;
    destroyPageDialog(entry);
    for (auto it = m_pages.begin(); it != m_pages.end(); ++it) {
        if (&*it == entry) {
            m_pages.erase(it);
            return;
        }
    }
}

TStackedPageHelper* TStackedDialog::GetPage(UINT id)
{
    for (TStackedPageHelper& entry : m_pages) {
        if (entry.m_nId == id)
            return &entry;
    }
    return nullptr;
}

TStackedPageHelper* TStackedDialog::getCurrent()
{
    for (TStackedPageHelper& entry : m_pages) {
        if (entry.m_bActive)
            return &entry;
    }
    return nullptr;
}

TStackedPageHelper* TStackedDialog::getFirst()
{
    return m_pages.empty() ? nullptr : &m_pages.front();
}

TStackedPageHelper* TStackedDialog::getNext()
{
    for (auto it = m_pages.begin(); it != m_pages.end(); ++it) {
        if (it->m_bActive) {
            ++it;
            return it == m_pages.end() ? getFirst() : &*it;
        }
    }
    return getFirst();
}

void TStackedDialog::SetPage(UINT id)
{
    TStackedPageHelper* target = nullptr;
    TStackedPageHelper* current = nullptr;
    for (TStackedPageHelper& entry : m_pages) {
        if (!target && entry.m_nId == id)
            target = &entry;
        if (!current && entry.m_bActive)
            current = &entry;
    }
    if (current)
        deactivatePage(current);
    if (target)
        activatePage(target);
}

void TStackedDialog::SetPage()
{
    if (TStackedPageHelper* current = getCurrent())
        deactivatePage(current);
}

void TStackedDialog::SetFirstPage()
{
    if (TStackedPageHelper* first = getFirst())
        SetPage(first->m_nId);
}

void TStackedDialog::SetNextPage()
{
    if (TStackedPageHelper* next = getNext())
        SetPage(next->m_nId);
}

void TStackedDialog::activatePage(TStackedPageHelper* entry)
{
    // A page whose window is gone is never shown.
    if (!entry->m_bCreated || !entry->m_pPage)
        return;
    entry->m_pPage->show();
    entry->m_pPage->repaint();
    entry->m_pPage->OnSetActive();
    entry->m_bActive = 1;
    OnPageChanged(entry->m_nId, TRUE);
}

void TStackedDialog::deactivatePage(TStackedPageHelper* entry)
{
    if (entry->m_pPage) {
        entry->m_pPage->OnKillActive();
        entry->m_pPage->hide();
    }
    entry->m_bActive = 0;
    OnPageChanged(entry->m_nId, FALSE);
}

void TStackedDialog::destroyPageDialog(TStackedPageHelper* entry)
{
    if (!entry->m_bCreated)
        return;
    entry->m_bCreated = 0;
    entry->m_bActive = 0;
    TStackedPage* page = entry->m_pPage;
    page->OnKillActive();
    page->OnDestroyPage();
    page->DestroyWindow();
    delete page;
    entry->m_pPage = nullptr;
}

void TStackedDialog::flush()
{
    for (TStackedPageHelper& entry : m_pages)
        destroyPageDialog(&entry);
    m_pages.clear();
}

void TStackedDialog::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), ColorFromRef(kBackground));
}

TStackedPage::TStackedPage(UINT templateId, QWidget* parent)
    : TStackedPage(chart_dialogs::MakeIntResource(templateId), parent)
{
}

TStackedPage::TStackedPage(const wchar_t* templateName, QWidget* parent) : CDialog(templateName, parent) {}

TStackedPage::~TStackedPage() = default;

BOOL TStackedPage::OnInitDialog()
{
    CDialog::OnInitDialog();
    chart_dialogs::ApplyControlBackgrounds(this, kBackground, Qt::CaseInsensitive);
    return TRUE;
}

void TStackedPage::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), ColorFromRef(kBackground));
}
