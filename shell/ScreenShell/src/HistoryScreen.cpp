/*
 * Keeps the code history bar's entries in one list per group, the latest added first, and works
 * out where they are drawn and hit. Positions are not stored: an entry's rectangle follows from
 * its index in the current group, so an entry added at the front moves the others right.
 * m_nVisibleCount caches how many entries fit; drawing, hit testing and the overflow menu rely on
 * it, so code that changes a list, the group or the size recounts before it calls CheckBtnState.
 * The bar owns its entries, and they are deleted through freePage.
 */
#include "ScreenShell/HistoryScreen.h"

#include "ScreenShell/NButton.h"

#include "Memory/MemoryImpl.h"

#include <QResizeEvent>

#include <algorithm>

// The code history bar's entries and geometry.

namespace {

// Entries keep this size in pixels at any scale, while the lengths below go through Scaled.
constexpr int kHistoryPageWidth = 100;
constexpr int kHistoryPageHeight = 29;
// Where the first entry starts: right of the group button.
constexpr int kHistoryPagesLeft = 24;
// What the right end keeps free of entries: the Page and the Close button.
constexpr int kHistoryPageRoom = 19;
constexpr int kHistoryCloseRoom = 30;
// The close glyph: a square of 7 whose right edge is 4 inside the entry, 12 from the top.
constexpr int kHistoryCloseSide = 7;
constexpr int kHistoryCloseInset = 4;
constexpr int kHistoryCloseTop = 12;

} // namespace

CHistoryPageScreen::CHistoryPageScreen(CHistoryScreen* owner, int id, const QString& code, const QString& name)
    : m_pOwner(owner)
    , m_nId(id)
    , m_strCode(code)
    , m_strName(name)
{
}

CHistoryScreen::CHistoryScreen(HWND owner, QWidget* parent)
    : QWidget(parent)
    , m_hOwner(owner)
{
    setMouseTracking(true);
    hide();
    // The buttons do not exist yet, which is why ChangeTheme tests them for null.
    ChangeTheme();
}

CHistoryScreen::~CHistoryScreen()
{
    // Freeing an entry still removes its tooltip, so the entries go before m_toolTips is cleared.
    DeleteAllPage();
    m_toolTips.Clear();
    m_hWnd.Reset();
}

// Cuts off the fraction: at a scale of 1.25 a length of 7 becomes 8, from 8.75.
int CHistoryScreen::Scaled(int length)
{
    return int(length * CMemoryImpl::m_fdpi);
}

// Works once: with a window already made, a further call returns FALSE before it touches parent or
// geometry.
BOOL CHistoryScreen::Create(QWidget* parent, const QRect& rect)
{
    if (m_hWnd)
        return FALSE;
    if (parent)
        setParent(parent);
    setGeometry(rect);
    if (!m_hWnd.Create(this, this, QString(), QStringLiteral("HistoryScreen")))
        return FALSE;
    // The buttons are created inside m_hWnd, so they come after it. The resize that setGeometry
    // can cause before this point finds no buttons and RepositionCtrls returns.
    m_pBtnGroup = CreateNButton(CRect(0, 0, 23, 23), kGroupFirst, "Group");
    m_pBtnClose = CreateNButton(CRect(0, 0, 30, 30), kCloseButton, "Close");
    m_pBtnPage = CreateNButton(CRect(0, 0, 19, 20), kPageButton, "Page");
    m_toolTips.SetActive(true);
    show();
    recountVisible();
    RepositionCtrls();
    CheckBtnState();
    return TRUE;
}

// Takes only the size from rect; RepositionCtrls sets the position later. Returns null if the
// button's window cannot be made, so users of the button pointers test them.
CNButton* CHistoryScreen::CreateNButton(const CRect& rect, UINT id, const char* name)
{
    auto* button = new CNButton(id, 0xD4D4D4, 1, true);
    // Unlike the screen bar's, these buttons keep their plain pixel size.
    if (!button->Create(this, m_hWnd, QRect(0, 0, rect.Width(), rect.Height()))) {
        delete button;
        return nullptr;
    }
    button->setObjectName(QString::fromLatin1(name));
    button->setAccessibleName(QString::fromLatin1(name));
    button->raise();
    button->set_Image(int(id), 2, -1);
    return button;
}

// Null for a group outside 0 to kGroups - 1. That includes -1: methods that accept -1 as the
// current group replace it before they call this.
CHistoryScreen::PageList* CHistoryScreen::pageList(int group)
{
    return group >= 0 && group < kGroups ? &m_arrPages[size_t(group)] : nullptr;
}

const CHistoryScreen::PageList* CHistoryScreen::pageList(int group) const
{
    return group >= 0 && group < kGroups ? &m_arrPages[size_t(group)] : nullptr;
}

// The caller has already taken the entry off its list. Dropping m_pHoverPage here keeps a later
// mouse move or group change from using the deleted entry.
void CHistoryScreen::freePage(CHistoryPageScreen* page)
{
    DeleteToolTipText(page->GetId());
    if (m_pHoverPage == page)
        m_pHoverPage = nullptr;
    delete page;
}

// Puts the code at the front of the group. With entries A, B, C, adding C again deletes the old C
// and gives C, A, B. The remaining entries become inactive, and callers follow up with
// SetActivePage. An empty name adds nothing.
void CHistoryScreen::AddPage(const QString& codeText, const QString& nameText, int group)
{
    // The texts may be those of the entry this replaces: copies outlive it.
    const QString code = codeText;
    const QString name = nameText;
    if (name.isEmpty())
        return;
    if (group == -1)
        group = m_nGroup;
    PageList* pages = pageList(group);
    if (!pages)
        return;
    if (GetPage(code, group))
        DeletePage(code, group);
    for (CHistoryPageScreen* page : std::as_const(*pages))
        page->SetState(CHistoryPageScreen::kInactive);
    // A replaced code gets a fresh id too: tooltips are keyed by id, so the new entry cannot be
    // mistaken for the deleted one.
    auto* page = new CHistoryPageScreen(this, m_nNextId++, code, name);
    pages->prepend(page);
    recountVisible();
    CheckBtnState();
    AddToolTipText(name, TRUE, page->GetId(), GetPageRect(0));
    update();
}

void CHistoryScreen::DeletePage(const QString& code, int group)
{
    if (code.isEmpty() || !m_hWnd)
        return;
    if (group == -1)
        group = m_nGroup;
    PageList* pages = pageList(group);
    if (!pages)
        return;
    // The code passed in may be the entry's own text, so it must not be read after freePage.
    if (CHistoryPageScreen* page = GetPage(code, group)) {
        pages->removeOne(page);
        freePage(page);
    }
    recountVisible();
    CheckBtnState();
    update();
}

void CHistoryScreen::DeletePagesByIndex(int group)
{
    PageList* pages = pageList(group);
    if (!pages)
        return;
    const PageList freed = *pages;
    // Emptying the list before the entries are deleted means it never holds a pointer to a deleted
    // one.
    pages->clear();
    for (CHistoryPageScreen* page : freed)
        freePage(page);
    recountVisible();
    CheckBtnState();
    update();
}

// Covers every group and leaves buttons and repainting alone, as it also runs from the destructor.
void CHistoryScreen::DeleteAllPage()
{
    for (PageList& pages : m_arrPages) {
        const PageList freed = pages;
        pages.clear();
        for (CHistoryPageScreen* page : freed)
            freePage(page);
    }
    m_nVisibleCount = 0;
}

// Looks at the current group only. A code that is not in it leaves the group without an active
// entry.
void CHistoryScreen::SetActivePage(const QString& code)
{
    if (const PageList* pages = pageList(m_nGroup)) {
        for (CHistoryPageScreen* page : *pages)
            page->SetState(page->GetCode() == code ? CHistoryPageScreen::kActive : CHistoryPageScreen::kInactive);
    }
    update();
}

CHistoryPageScreen* CHistoryScreen::GetActivePage() const
{
    const PageList* pages = pageList(m_nGroup);
    if (!pages)
        return nullptr;
    const auto found = std::find_if(pages->begin(), pages->end(), [](CHistoryPageScreen* p) { return p->IsActive(); });
    return found == pages->end() ? nullptr : *found;
}

CHistoryPageScreen* CHistoryScreen::GetPage(const QString& code, int group) const
{
    const PageList* pages = pageList(group);
    if (!pages)
        return nullptr;
    const auto found
        = std::find_if(pages->begin(), pages->end(), [&code](CHistoryPageScreen* p) { return p->GetCode() == code; });
    return found == pages->end() ? nullptr : *found;
}

CHistoryPageScreen* CHistoryScreen::GetPageByIndex(int index) const
{
    return GetPageByIndex2(index, m_nGroup);
}

CHistoryPageScreen* CHistoryScreen::GetPageByIndex2(int index, int group) const
{
    const PageList* pages = pageList(group);
    return pages && index >= 0 && index < pages->size() ? pages->at(index) : nullptr;
}

// An entry of another group, like null, gives -1; the rectangle methods that take an entry then
// return an empty rectangle.
int CHistoryScreen::GetPageIndex(const CHistoryPageScreen* page) const
{
    const PageList* pages = pageList(m_nGroup);
    return pages && page ? int(pages->indexOf(const_cast<CHistoryPageScreen*>(page))) : -1;
}

int CHistoryScreen::GetPageCount(int group) const
{
    const PageList* pages = pageList(group);
    return pages ? int(pages->size()) : 0;
}

int CHistoryScreen::GetCurPageCount() const
{
    return GetPageCount(m_nGroup);
}

void CHistoryScreen::GetPageArray(QList<CHistoryPageScreen*>& out) const
{
    const PageList* pages = pageList(m_nGroup);
    out = pages ? *pages : PageList();
}

// Both directions share one stepper, with 1 or -1 as the step and the entry's id, not its code, as
// the key.
CHistoryPageScreen* CHistoryScreen::GetNextPage(int* id, int group) const
{
    return barpages::Step(pageList(group), id, 1, [](const CHistoryPageScreen* p) { return p->GetId(); });
}

CHistoryPageScreen* CHistoryScreen::GetPrevPage(int* id, int group) const
{
    return barpages::Step(pageList(group), id, -1, [](const CHistoryPageScreen* p) { return p->GetId(); });
}

int CHistoryScreen::GetLastScreenKey() const
{
    return pageList(m_nGroup) ? m_nLastScreenKey[size_t(m_nGroup)] : -1;
}

void CHistoryScreen::SetVirtualScreen(int group)
{
    // The hovered entry belongs to the group being left, so its hover ends before m_nGroup
    // changes.
    if (m_pHoverPage) {
        m_pHoverPage->SetHover(0);
        m_pHoverPage = nullptr;
    }
    m_nGroup = group;
    recountVisible();
    CheckBtnState();
    update();
}

CRect CHistoryScreen::GetPageRect(int index) const
{
    if (index < 0)
        return CRect();
    // At scale 1, index 2 starts at 24 + 200 = 224 and ends at 324. Entries that do not fit get a
    // rectangle as well, which is how CheckBtnState detects the overflow.
    const int left = Scaled(kHistoryPagesLeft) + kHistoryPageWidth * index;
    return CRect(left, 0, left + kHistoryPageWidth, kHistoryPageHeight);
}

CRect CHistoryScreen::GetPageRect(const CHistoryPageScreen* page) const
{
    return GetPageRect(GetPageIndex(page));
}

CRect CHistoryScreen::GetPageCloseRect(int index) const
{
    const CRect page = GetPageRect(index);
    if (page.IsRectEmpty())
        return CRect();
    // For the entry from 224 to 324 at scale 1 this gives left 324 - 4 - 7 = 313 and top 12, so
    // the square ends at 320 and 19.
    const int side = Scaled(kHistoryCloseSide);
    const int left = page.right - Scaled(kHistoryCloseInset) - side;
    const int top = Scaled(kHistoryCloseTop);
    return CRect(left, top, left + side, top + side);
}

CRect CHistoryScreen::GetPageCloseRect(const CHistoryPageScreen* page) const
{
    return GetPageCloseRect(GetPageIndex(page));
}

// The strip open to entries: a bar 400 wide at scale 1 leaves 24 to 351, as 19 and 30 go to the
// buttons.
CRect CHistoryScreen::GetUpdateRect() const
{
    CRect update(rect());
    update.left = Scaled(kHistoryPagesLeft);
    update.right -= Scaled(kHistoryPageRoom) + Scaled(kHistoryCloseRoom);
    return update;
}

int CHistoryScreen::GetCountVisiblePage() const
{
    if (!m_hWnd)
        return 0;
    return barpages::CountVisible(GetCurPageCount(), GetUpdateRect().right,
                                  [this](int index) { return GetPageRect(index); });
}

void CHistoryScreen::recountVisible()
{
    m_nVisibleCount = GetCountVisiblePage();
}

// Entries beyond the visible count cannot be hit. The smaller of the two counts is used because
// m_nVisibleCount is cached and must not lead past the list's end.
CHistoryPageScreen* CHistoryScreen::GetPageFromPoint(const CPoint& point) const
{
    return barpages::FromPoint(
        std::min(m_nVisibleCount, GetCurPageCount()), point, [this](int index) { return GetPageByIndex(index); },
        [this](int index) { return GetPageRect(index); });
}

void CHistoryScreen::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    recountVisible();
    RepositionCtrls();
}
