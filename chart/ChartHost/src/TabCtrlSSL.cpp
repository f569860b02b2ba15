/*
 * Keeps a row of tabs and one dialog page per tab, with one page shown at a time. The pages, their
 * ids and their remembered focus widgets lie in three lists that share the tab bar's index, so an
 * insertion or removal has to touch all of them. A user's click arrives through the tab bar's
 * signal and runs OnSelChanging() and then OnSelChange(); the control's own changes block that
 * signal and do the switch themselves. Pages made from a template are destroyed by the control,
 * while a caller's page is merely detached.
 */
#include "ChartHost/TabCtrlSSL.h"

#include "ChartHostLog.h"

#include "ChartKernel/ChartMessages.h"

#include "platform/Window.h"

#include <QApplication>
#include <QPainter>
#include <QSignalBlocker>
#include <QTabBar>

CTabPageSSL::CTabPageSSL(UINT templateId, QWidget* parent) : CDialog(templateId, parent) {}

CTabPageSSL::~CTabPageSSL() = default;

void CTabPageSSL::OnCommand(UINT id)
{
    CDialog::OnCommand(id);
    if (!m_bRouteCommand)
        return;
    // The route works while the page is a direct child of the tab control, which AddPage() sees
    // to.
    if (auto* tabs = dynamic_cast<CTabCtrlSSL*>(parentWidget()))
        tabs->OnCommand(id);
}

// Passes a page's command on to the window that holds the tab control and waits for its answer;
// without a parent or a window the answer is 0.
LRESULT CTabCtrlSSL::OnCommand(UINT id)
{
    const HWND holder = parentWidget() ? WindowFromObject(parentWidget()) : HWND(0);
    return holder ? ::SendMessage(holder, WM_COMMAND, WPARAM(id), 0) : 0;
}

CTabCtrlSSL::CTabCtrlSSL(QWidget* parent, bool tabsAtBottom) : QWidget(parent), m_bBottom(tabsAtBottom)
{
    m_pTabs = new QTabBar(this);
    m_pTabs->setShape(tabsAtBottom ? QTabBar::RoundedSouth : QTabBar::RoundedNorth);
    m_pTabs->setDrawBase(false);
    m_pTabs->setExpanding(false);
    // A click on a tab leaves the focus where it is (in the page), as the tab buttons do.
    setFocusPolicy(Qt::TabFocus);
    connect(m_pTabs, &QTabBar::currentChanged, this, [this](int index) {
        OnSelChanging();
        OnSelChange(index);
    });
}

CTabCtrlSSL::~CTabCtrlSSL()
{
    // This must run before the base class deletes its children, or a caller's page would be
    // deleted with the control instead of being detached.
    DestroySSLPages();
}

int CTabCtrlSSL::InsertTabItem(int index, const QString& title)
{
    // The first tab inserted becomes current at once, and its signal would arrive before AddPage()
    // has filled the lists.
    const QSignalBlocker quiet(m_pTabs);
    return m_pTabs->insertTab(index, title);
}

int CTabCtrlSSL::AddTemplatePage(const QString& title, int pageId, UINT templateId, bool found)
{
    auto* page = new CTabPageSSL(templateId, nullptr);
    // The page's window is made as a child of this control; when that fails, or no template number
    // was found, the page object is discarded here because no list holds it yet.
    if (!found || !page->Create(templateId, this)) {
        qCWarning(lcChartHost) << "tab page" << title << ": its window could not be made";
        page->DestroyWindow();
        delete page;
        return -1;
    }
    return AddPage(title, pageId, TabDelete{page, true});
}

int CTabCtrlSSL::AddSSLPage(const QString& title, int pageId, const QString& templateName)
{
    // A template named by number ("#25100" or "25100"); the library's templates have no names.
    QString number = templateName;
    if (number.startsWith(u'#'))
        number.remove(0, 1);
    bool ok = false;
    const uint id = number.toUInt(&ok);
    // The number is read as decimal, so "#25100" gives 25100, and only its low 16 bits are used as
    // the id. A text that is not a number arrives as not found and ends in -1.
    return AddTemplatePage(title, pageId, UINT(id & 0xFFFF), ok);
}

int CTabCtrlSSL::AddSSLPage(const QString& title, int pageId, int templateId)
{
    return AddTemplatePage(title, pageId, UINT(templateId & 0xFFFF), true);
}

int CTabCtrlSSL::AddSSLPage(const QString& title, int pageId, CTabPageSSL* page)
{
    // Not owned: ReleasePage() will hide and detach this page but leave deleting it to the caller.
    return AddPage(title, pageId, TabDelete{page, false});
}

void CTabCtrlSSL::ReleasePage(const TabDelete& entry)
{
    if (!entry.page)
        return;
    if (entry.owned) {
        entry.page->DestroyWindow();
        delete entry.page.data();
        return;
    }
    // The caller's page keeps its object; its place in the control goes.
    entry.page->hide();
    entry.page->setParent(nullptr);
}

// Common end of the ways to add a page. The tab goes in first, and the three lists grow only once
// both tab and page are there, so a failure leaves them in step.
int CTabCtrlSSL::AddPage(const QString& title, int pageId, TabDelete entry)
{
    const int index = int(m_pages.size());
    if (InsertTabItem(index, title) < 0) {
        // The page would belong to nobody: one the control made is destroyed.
        qCWarning(lcChartHost) << "tab page" << title << ": its tab could not be inserted";
        if (entry.owned)
            ReleasePage(entry);
        return -1;
    }
    if (!entry.page) {
        const QSignalBlocker quiet(m_pTabs);
        m_pTabs->removeTab(index);
        return -1;
    }
    m_pages.append(entry);
    m_ids.append(pageId);
    m_focus.append(QPointer<QWidget>());
    entry.page->setParent(this);
    // Plain widget flags embed the dialog in the control instead of leaving it a window of its
    // own.
    entry.page->setWindowFlags(Qt::Widget);
    LayoutTabs();
    if (width() > 0 && height() > 0)
        ResizeDialog(index, width(), height());
    // Takes the first direct child that accepts focus, in the order the children were made or
    // added.
    QWidget* first = nullptr;
    for (QObject* child : entry.page->children())
        if (auto* widget = qobject_cast<QWidget*>(child); widget && widget->focusPolicy() != Qt::NoFocus) {
            first = widget;
            break;
        }
    // A true answer from OnInitPage() means the default focus is fine; a false one means the
    // widget that has the focus now is remembered instead.
    m_focus[index] = OnInitPage(index, pageId) ? first : QApplication::focusWidget();
    // The first page becomes the selected one without any notification, and later pages wait
    // hidden until they are chosen.
    if (index == 0) {
        m_nSelected = 0;
        entry.page->show();
    } else {
        entry.page->hide();
    }
    return index;
}

// Remembers where the focus stands in a page that is about to be hidden. If the focus is
// elsewhere, the page's own last focus widget is taken, and if there is none, the earlier memory
// stays.
void CTabCtrlSSL::KeepFocus(int index)
{
    if (!InRange(index) || !m_pages[index].page)
        return;
    QWidget* focus = QApplication::focusWidget();
    CTabPageSSL* page = m_pages[index].page;
    if (focus && page->isAncestorOf(focus))
        m_focus[index] = focus;
    else if (page->focusWidget())
        m_focus[index] = page->focusWidget();
}

void CTabCtrlSSL::ShowPage(int index)
{
    if (!InRange(index) || !m_pages[index].page)
        return;
    // Resizing the control lays out the selected page alone, so a page that was hidden meanwhile
    // may still have an old size.
    ResizeDialog(index, width(), height());
    m_pages[index].page->show();
    if (QWidget* focus = m_focus[index].data())
        focus->setFocus(Qt::OtherFocusReason);
}

void CTabCtrlSSL::OnSelChanging()
{
    // Only the user's changes arrive here: the control's own ones block the signal.
    const int old = m_nSelected;
    // The tab bar has already moved on, but m_nSelected still names the page being left, because
    // OnSelChange() updates it afterwards.
    if (!InRange(old))
        return;
    OnDeactivatePage(old, m_ids[old]);
    // This has to come before the page is hidden, since hiding takes the focus away from its
    // widgets.
    KeepFocus(old);
    if (m_pages[old].page)
        m_pages[old].page->hide();
}

void CTabCtrlSSL::OnSelChange(int index)
{
    // The tab bar reports -1 when it has no current tab; that is stored too, and the rest is
    // skipped.
    m_nSelected = index;
    if (!InRange(index))
        return;
    if (m_pages[index].page) {
        ShowPage(index);
        // The message is posted, not sent, so the receiver handles it after this switch has
        // finished.
        if (m_pNotifyWnd)
            if (const HWND notify = WindowFromObject(m_pNotifyWnd))
                ::PostMessage(notify, WM_CHART_TASK_TAB_CHANGED, WPARAM(index), 0);
    }
    OnActivatePage(index, m_ids[index]);
}

// Switches pages from code. Unlike a click, it calls neither OnDeactivatePage() nor
// OnActivatePage() and posts no message; choosing the page already selected changes nothing and
// still returns TRUE.
BOOL CTabCtrlSSL::ActivateSSLPage(int index)
{
    if (!InRange(index))
        return FALSE;
    if (index == m_nSelected)
        return TRUE;
    if (InRange(m_nSelected) && m_pages[m_nSelected].page) {
        KeepFocus(m_nSelected);
        m_pages[m_nSelected].page->hide();
    }
    m_nSelected = index;
    {
        const QSignalBlocker quiet(m_pTabs);
        m_pTabs->setCurrentIndex(index);
    }
    ShowPage(index);
    return TRUE;
}

BOOL CTabCtrlSSL::RemoveSSLPage(int index)
{
    if (!InRange(index))
        return FALSE;
    // The hook runs while the page and its id are still in the lists, so it can look them up.
    OnDestroyPage(index, m_ids[index]);
    const int count = int(m_pages.size());
    // The neighbour is selected before the removal: of three pages, removing selected page 1
    // activates 2, and removing selected page 2 activates 1.
    if (count > 1 && index == m_nSelected)
        ActivateSSLPage(index + 1 < count ? index + 1 : count - 2);
    // A copy is needed because the list entry is gone by the time the page is released.
    const TabDelete entry = m_pages[index];
    {
        const QSignalBlocker quiet(m_pTabs);
        m_pTabs->removeTab(index);
    }
    m_pages.removeAt(index);
    m_ids.removeAt(index);
    m_focus.removeAt(index);
    // Equality is left only when the sole page goes. Otherwise a selection behind the removed page
    // moves down by one, so the 2 activated above becomes 1 again.
    if (m_nSelected == index)
        m_nSelected = -1;
    else if (m_nSelected > index)
        --m_nSelected;
    ReleasePage(entry);
    update();
    return TRUE;
}

void CTabCtrlSSL::DestroySSLPages()
{
    // The lists are cleared after the loop, so each index given to OnDestroyPage() still matches
    // its id.
    for (int i = int(m_pages.size()) - 1; i >= 0; --i) {
        OnDestroyPage(i, m_ids[i]);
        ReleasePage(m_pages[i]);
    }
    m_pages.clear();
    m_ids.clear();
    m_focus.clear();
    m_nSelected = -1;
}

int CTabCtrlSSL::GetSSLActivePage() const
{
    return InRange(m_nSelected) ? m_nSelected : -1;
}

int CTabCtrlSSL::GetSSLPageCount() const
{
    return int(m_pages.size());
}

CTabPageSSL* CTabCtrlSSL::GetSSLPage(int index) const
{
    return InRange(index) ? m_pages[index].page : nullptr;
}

int CTabCtrlSSL::GetSSLPageID(int index) const
{
    return InRange(index) ? m_ids[index] : -1;
}

// Returns the id that was replaced, or -1 for an index out of range.
int CTabCtrlSSL::SetSSLPageID(int index, int pageId)
{
    if (!InRange(index))
        return -1;
    const int old = m_ids[index];
    m_ids[index] = pageId;
    return old;
}

int CTabCtrlSSL::GetSSLPageIndex(int pageId) const
{
    // With duplicate ids the first page is found; an unknown id gives -1.
    return int(m_ids.indexOf(pageId));
}

BOOL CTabCtrlSSL::GetSSLPageTitle(int index, QString& title) const
{
    if (!InRange(index))
        return FALSE;
    // At most 1023 characters of the title are handed out.
    title = m_pTabs->tabText(index).left(1023);
    return TRUE;
}

BOOL CTabCtrlSSL::SetSSLPageTitle(int index, const QString& title)
{
    if (!InRange(index))
        return FALSE;
    m_pTabs->setTabText(index, title);
    update();
    return TRUE;
}

QWidget* CTabCtrlSSL::GetPageFocus(int index) const
{
    return InRange(index) ? m_focus[index].data() : nullptr;
}

void CTabCtrlSSL::ResizeDialog(int index, int cx, int cy)
{
    if (!InRange(index) || !m_pages[index].page)
        return;
    // One row of tabs: the band is the height of the tab's item rectangle.
    const int band = m_pTabs->count() > 0 ? m_pTabs->tabRect(qMin(index, m_pTabs->count() - 1)).height() : 0;
    // Leaves a margin of 4 on each side. A 300 by 200 control with a band of 20 gives a page of
    // 292 by 172, placed at y 24 with tabs on top or y 4 with tabs at the bottom.
    const int y = m_bBottom ? 4 : band + 4;
    m_pages[index].page->setGeometry(4, y, qMax(cx - 8, 0), qMax(cy - band - 8, 0));
}

void CTabCtrlSSL::LayoutTabs()
{
    const int h = m_pTabs->sizeHint().height();
    m_pTabs->setGeometry(0, m_bBottom ? height() - h : 0, width(), h);
}

void CTabCtrlSSL::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    LayoutTabs();
    if (InRange(m_nSelected))
        ResizeDialog(m_nSelected, width(), height());
}

void CTabCtrlSSL::paintEvent(QPaintEvent*)
{
    // The band of the tabs in the button face, the strip right of the tabs in light grey.
    QPainter painter(this);
    const QRect client = rect();
    const QColor face = palette().color(QPalette::Button);
    painter.fillRect(client, palette().color(QPalette::Window));
    const QRect tabs = m_pTabs->geometry();
    // Finds the right edge of the widest reach of the tabs, where the grey strip begins after a
    // gap.
    int right = tabs.left();
    for (int i = 0; i < m_pTabs->count(); ++i)
        right = qMax(right, tabs.left() + m_pTabs->tabRect(i).right() + 1);
    painter.fillRect(QRect(client.left(), tabs.top(), client.width(), tabs.height()), face);
    painter.fillRect(QRect(right + 2, tabs.top(), client.right() - right - 1, tabs.height() + 2), QColor(0xDA, 0xDA, 0xDA));
}

void CTabCtrlSSL::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // When the control itself receives the focus, it hands it on to the widget remembered for the
    // selected page.
    if (InRange(m_nSelected))
        if (QWidget* focus = m_focus[m_nSelected].data())
            focus->setFocus(Qt::OtherFocusReason);
}
