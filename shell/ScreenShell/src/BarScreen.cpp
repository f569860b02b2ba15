#include "ScreenShell/BarScreen.h"

#include "ScreenShell/NButton.h"

#include "Memory/MemoryImpl.h"

#include <QResizeEvent>

#include <algorithm>

namespace {

// Width of a page in each caption mode; every page is 27 pixels high.
constexpr int kScreenBarPageWidths[3] = {84, 134, 144};
constexpr int kScreenBarPageHeight = 27;
// Where the first page starts: right of the Toolbar button.
constexpr int kScreenBarPagesLeft = 57;
// What the right end of the bar keeps free of pages: the Page and the Quick button.
constexpr int kScreenBarPageRoom = 19;
constexpr int kScreenBarQuickRoom = 70;

} // namespace

CPageScreen::CPageScreen(CBarScreen* owner, int key, const QString& number, const QString& title)
    : m_pOwner(owner)
    , m_nKey(key)
    , m_strCaptions{
          QLatin1Char('[') + number + QLatin1Char(']'), title, QLatin1Char('[') + number + QStringLiteral("] ") + title}
{
}

QString CPageScreen::GetCaption(int mode) const
{
    return mode >= 0 && mode < int(m_strCaptions.size()) ? m_strCaptions[size_t(mode)] : QString();
}

QString CPageScreen::GetCaption() const
{
    return GetCaption(m_pOwner ? m_pOwner->GetDisplayMode() : 2);
}

CBarScreen::CBarScreen(HWND owner, QWidget* parent)
    : QWidget(parent)
    , m_hOwner(owner)
{
    m_nLastScreenKey.fill(-1);
    SetMaxVirtualScreen(kMaxVirtualScreens);
    setMouseTracking(true);
    hide();
    // The colours, bitmaps and caption font of the current theme.
    ChangeTheme();
}

CBarScreen::~CBarScreen()
{
    DeleteAllPage();
    m_toolTips.Clear();
    m_hWnd.Reset();
}

int CBarScreen::Scaled(int length)
{
    return int(length * CMemoryImpl::m_fdpi);
}

BOOL CBarScreen::Create(QWidget* parent, const QRect& rect)
{
    if (m_hWnd)
        return FALSE;
    if (parent)
        setParent(parent);
    setGeometry(rect);
    if (!m_hWnd.Create(this, this, QString(), QStringLiteral("BarScreen")))
        return FALSE;
    m_pBtnToolbar = CreateNButton(CRect(0, 0, 57, 27), kToolbarShown, "Toolbar");
    m_pBtnQuick = CreateNButton(CRect(0, 0, 70, 27), kQuickShow, "Quick");
    m_pBtnPage = CreateNButton(CRect(0, 0, 70, 27), kPageButton, "Page");
    m_pBtnRestore = CreateNButton(CRect(0, 0, 22, 20), kRestoreButton, "Restore");
    m_pBtnMinimize = CreateNButton(CRect(0, 0, 22, 20), kMinimizeButton, "Minimize");
    m_toolTips.SetActive(true);
    show();
    recountVisible();
    RepositionCtrls();
    return TRUE;
}

CNButton* CBarScreen::CreateNButton(const CRect& rect, UINT id, const char* name)
{
    auto* button = new CNButton(id, 0xD4D4D4, 1, true);
    const QRect scaled(0, 0, Scaled(rect.Width()), Scaled(rect.Height()));
    if (!button->Create(this, m_hWnd, scaled)) {
        delete button;
        return nullptr;
    }
    button->setObjectName(QString::fromLatin1(name));
    button->setAccessibleName(QString::fromLatin1(name));
    button->raise();
    button->set_Image(int(id), 2, -1);
    return button;
}

CBarScreen::PageList* CBarScreen::pageList(int virtualScreen)
{
    if (virtualScreen < 0 || virtualScreen >= kMaxVirtualScreens)
        return nullptr;
    return &m_arrPages[size_t(virtualScreen)];
}

const CBarScreen::PageList* CBarScreen::pageList(int virtualScreen) const
{
    if (virtualScreen < 0 || virtualScreen >= kMaxVirtualScreens)
        return nullptr;
    return &m_arrPages[size_t(virtualScreen)];
}

void CBarScreen::AddPage(int key, const QString& number, const QString& title, int virtualScreen)
{
    if (key < 0)
        return;
    if (virtualScreen == -1)
        virtualScreen = m_nVirtualScreen;
    PageList* pages = pageList(virtualScreen);
    if (!pages || GetPage(key, virtualScreen))
        return;
    for (CPageScreen* page : *pages)
        page->SetState(CPageScreen::kInactive);
    auto* page = new CPageScreen(this, key, number, title);
    pages->append(page);
    recountVisible();
    CheckBtnState();
    const QString caption = page->GetCaption();
    if (!caption.isEmpty() && !m_toolTips.Contains(key))
        AddToolTipText(caption, TRUE, key, GetPageRect(page));
    update();
}

void CBarScreen::DeletePage(int key, int virtualScreen)
{
    if (key == -1 || !m_hWnd)
        return;
    if (virtualScreen == -1)
        virtualScreen = m_nVirtualScreen;
    PageList* pages = pageList(virtualScreen);
    if (!pages)
        return;
    if (CPageScreen* page = GetPage(key, virtualScreen)) {
        DeleteToolTipText(key);
        if (m_pHoverPage == page)
            m_pHoverPage = nullptr;
        pages->removeOne(page);
        delete page;
    }
    recountVisible();
    if (pages->isEmpty())
        m_nMaxMode = 0;
    CheckBtnState();
    update();
}

void CBarScreen::DeletePagesByIndex(int virtualScreen)
{
    PageList* pages = pageList(virtualScreen);
    if (!pages)
        return;
    for (CPageScreen* page : std::as_const(*pages)) {
        // A freed page's tool would otherwise stay until a page takes its place.
        DeleteToolTipText(page->GetKey());
        if (m_pHoverPage == page)
            m_pHoverPage = nullptr;
        delete page;
    }
    pages->clear();
}

void CBarScreen::DeleteAllPage()
{
    for (int virtualScreen = 0; virtualScreen < kMaxVirtualScreens; ++virtualScreen)
        DeletePagesByIndex(virtualScreen);
    if (!m_hWnd)
        return;
    recountVisible();
    CheckBtnState();
    update();
}

void CBarScreen::SetActivePage(int key)
{
    if (const PageList* pages = pageList(m_nVirtualScreen)) {
        for (CPageScreen* page : *pages)
            page->SetState(page->GetKey() == key ? CPageScreen::kActive : CPageScreen::kInactive);
        m_nLastScreenKey[size_t(m_nVirtualScreen)] = key;
    }
    update();
}

CPageScreen* CBarScreen::GetActivePage() const
{
    const PageList* pages = pageList(m_nVirtualScreen);
    if (!pages)
        return nullptr;
    const auto found = std::find_if(pages->begin(), pages->end(), [](CPageScreen* p) { return p->IsActive(); });
    return found == pages->end() ? nullptr : *found;
}

void CBarScreen::SetPageKey(int oldKey, int newKey)
{
    if (CPageScreen* page = GetPage(oldKey, m_nVirtualScreen))
        page->SetKey(newKey);
}

CPageScreen* CBarScreen::GetPage(int key, int virtualScreen) const
{
    const PageList* pages = pageList(virtualScreen);
    if (!pages)
        return nullptr;
    const auto found = std::find_if(pages->begin(), pages->end(), [key](CPageScreen* p) { return p->GetKey() == key; });
    return found == pages->end() ? nullptr : *found;
}

CPageScreen* CBarScreen::GetPageByIndex(int index) const
{
    return GetPageByIndex2(index, m_nVirtualScreen);
}

CPageScreen* CBarScreen::GetPageByIndex2(int index, int virtualScreen) const
{
    const PageList* pages = pageList(virtualScreen);
    return pages && index >= 0 && index < pages->size() ? pages->at(index) : nullptr;
}

int CBarScreen::GetPageIndex(const CPageScreen* page) const
{
    const PageList* pages = pageList(m_nVirtualScreen);
    return pages && page ? int(pages->indexOf(const_cast<CPageScreen*>(page))) : -1;
}

int CBarScreen::GetPageCount(int virtualScreen) const
{
    const PageList* pages = pageList(virtualScreen);
    return pages ? int(pages->size()) : 0;
}

int CBarScreen::GetCurPageCount() const
{
    return GetPageCount(m_nVirtualScreen);
}

void CBarScreen::GetPageArray(QList<CPageScreen*>& out) const
{
    const PageList* pages = pageList(m_nVirtualScreen);
    out = pages ? *pages : PageList();
}

CPageScreen* CBarScreen::GetNextPage(int* key, int virtualScreen) const
{
    return barpages::Step(pageList(virtualScreen), key, 1, [](const CPageScreen* p) { return p->GetKey(); });
}

CPageScreen* CBarScreen::GetPrevPage(int* key, int virtualScreen) const
{
    return barpages::Step(pageList(virtualScreen), key, -1, [](const CPageScreen* p) { return p->GetKey(); });
}

void CBarScreen::SetNextPage(int key, int)
{
    if (CPageScreen* page = GetNextPage(&key, m_nVirtualScreen))
        bringPage(page);
}

void CBarScreen::SetPrevPage(int key, int)
{
    if (CPageScreen* page = GetPrevPage(&key, m_nVirtualScreen))
        bringPage(page);
}

int CBarScreen::GetLastScreenKey() const
{
    return pageList(m_nVirtualScreen) ? m_nLastScreenKey[size_t(m_nVirtualScreen)] : -1;
}

void CBarScreen::SetVirtualScreen(int virtualScreen)
{
    if (m_pHoverPage) {
        m_pHoverPage->SetHover(0);
        m_pHoverPage = nullptr;
    }
    m_nVirtualScreen = virtualScreen;
    recountVisible();
    CheckBtnState();
    update();
}

void CBarScreen::SetDisplayMode(int mode)
{
    m_nDisplayMode = mode;
    recountVisible();
    CheckBtnState();
}

QSize CBarScreen::pageSize() const
{
    const int mode = m_nDisplayMode >= 0 && m_nDisplayMode < 3 ? m_nDisplayMode : 2;
    return QSize(kScreenBarPageWidths[mode], kScreenBarPageHeight);
}

CRect CBarScreen::GetPageRect(int index) const
{
    if (index < 0)
        return CRect();
    const QSize size = pageSize();
    const int left = Scaled(kScreenBarPagesLeft) + size.width() * index;
    return CRect(left, 0, left + size.width(), size.height());
}

CRect CBarScreen::GetPageRect(const CPageScreen* page) const
{
    return GetPageRect(GetPageIndex(page));
}

CRect CBarScreen::GetPageCloseRect(int index) const
{
    const CRect page = GetPageRect(index);
    if (page.IsRectEmpty())
        return CRect();
    CRect close(0, 0, 22, 24);
    close.OffsetRect(page.right, page.top);
    close.OffsetRect(-26, 9);
    return close;
}

CRect CBarScreen::GetPageCloseRect(const CPageScreen* page) const
{
    return GetPageCloseRect(GetPageIndex(page));
}

CRect CBarScreen::GetUpdateRect() const
{
    CRect update(rect());
    update.left = Scaled(kScreenBarPagesLeft);
    update.right -= Scaled(kScreenBarPageRoom) + Scaled(kScreenBarQuickRoom);
    return update;
}

int CBarScreen::GetCountVisiblePage() const
{
    if (!m_hWnd)
        return 0;
    return barpages::CountVisible(GetCurPageCount(), GetUpdateRect().right,
                                  [this](int index) { return GetPageRect(index); });
}

void CBarScreen::recountVisible()
{
    m_nVisibleCount = GetCountVisiblePage();
}

CPageScreen* CBarScreen::GetPageFromPoint(const CPoint& point) const
{
    return barpages::FromPoint(
        std::min(m_nVisibleCount, GetCurPageCount()), point, [this](int index) { return GetPageByIndex(index); },
        [this](int index) { return GetPageRect(index); });
}

void CBarScreen::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The number of pages that fit follows the width, not only the page list.
    recountVisible();
    RepositionCtrls();
}
